// One tree, shrub or climber placed on the plan (type code 1). It refers to a databank
// plant through its plant data and draws the plant's symbol at the size the plant has at
// the drawing's age, with its number label.
#pragma once

#include "core/Soucast.h"
#include "elements/PrvekPudorysu.h"

#include <memory>

class tRostlinaObj;
class tSrafovaniVPudoryseObj;
struct tDrevina;

class tRostlina : public tPrvekPudorysu {
public:
  explicit tRostlina(iDokumentPrvku* pr);
  ~tRostlina() override;

  const tSoucast<tRostlinaObj> r;
  // How the 3D views draw this plant; kr_DleNastaveni follows the project.
  tKresleniRostlin Kreslit = kr_DleNastaveni;
  const tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  // The label's leader is the one editable line.
  SmallInt DejPocetCar() const override;
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4201; }
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override { return false; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override;
  // Every change but a deletion re-checks the protection zones.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) override;
  void PrevedRostliny(tPrevodDrevin& PrevodDrevin) override;
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override;
  void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  void Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) override;
  // Always the square of 100 m around the plant, whatever its size.
  void PripravBBox2D() override;
  Boolean VyhovujeHledani(const tNajitTextData& aHledani) override;
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                           Boolean aIgnorovatVelikostPismen) override;
  tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override;

  // The databank record of the plant, or nullptr.
  const tDrevina* DejDrevinu() const;

  template <class P>
  void Pole(P& p);
};
