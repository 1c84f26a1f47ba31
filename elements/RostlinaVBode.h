// What the plants placed at one point share, the single plant and the solitary flower:
// the plant data and a hatching they own, and the number label whose leader, when the
// label is placed by hand, is the element's one editable line.
#pragma once

#include "core/Soucast.h"
#include "elements/PrvekPudorysu.h"

class tRostlinaObj;
class tSrafovaniVPudoryseObj;
struct tDrevina;

class tRostlinaVBode : public tPrvekPudorysu {
public:
  explicit tRostlinaVBode(iDokumentPrvku* pr);
  ~tRostlinaVBode() override;

  const tSoucast<tRostlinaObj> r;
  const tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override;
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4201; }
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override { return false; }
  Integer Param() const override;
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) override;
  void PrevedRostliny(tPrevodDrevin& PrevodDrevin) override;
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) override;
  // The databank's photos of the plant.
  void UkazFoto(iDokumentPrvku* aProjekt) override;
  // A woody plant; the flower adds itself as a perennial.
  void ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean aSmiTrvalky) override;
  // A disc of the mulch radius round the plant.
  void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  Boolean VyhovujeHledani(const tNajitTextData& aHledani) override;

  // The databank record of the plant, or nullptr.
  const tDrevina* DejDrevinu() const;

protected:
  tRostlinaVBode(const tRostlinaVBode&);
  // The index box: a square of the half side round the plant, whatever its size.
  void PripravBBoxCtverec(Single aPolovina);
};
