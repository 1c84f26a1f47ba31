// What the plantings laid out by an outline share: the row planting, the group and the
// flower bed. Each owns the plant data of its one taxon and a hatching, counts its
// plants from its outline, and shows its number label with a leader that is one more
// editable line after the outline's lines.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <cmath>

class tRostlinaObj;
class tSrafovaniVPudoryseObj;
struct tDrevina;

// The old format's zoom, of which the import's mul is the hundredth.
inline Integer ZoomF(const tImportInfo& ii) { return static_cast<Integer>(std::lround(ii.mul * 100)); }

class tVysadba : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tVysadba)

public:
  explicit tVysadba(iDokumentPrvku* pr);
  ~tVysadba() override;

  const tSoucast<tRostlinaObj> r;
  const tSoucast<tSrafovaniVPudoryseObj> Srafovani;
  // Kept by Changed from the outline.
  Integer PocetRostlin = 0;

  SmallInt DejPocetCar() const override;
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Integer Param() const override { return prmEditovatelneCary | prmPridavaBod | prmPevnyZacatekKoty; }
  // Its count follows its outline and its check its place.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) override;
  void PrevedRostliny(tPrevodDrevin& PrevodDrevin) override;
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) override;
  // The databank's photos of the plant.
  void UkazFoto(iDokumentPrvku* aProjekt) override;
  // A woody plant; the flower bed adds itself as a perennial.
  void ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean aSmiTrvalky) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  Boolean VyhovujeHledani(const tNajitTextData& aHledani) override;
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                           Boolean aIgnorovatVelikostPismen) override;
  tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override;

  // The databank record of the taxon, or nullptr.
  const tDrevina* DejDrevinu() const;

protected:
  tVysadba(const tVysadba&);

  // The label leader is the line after the outline's lines while the label is placed by hand.
  Boolean JeCaraKoty(SmallInt aCara) const;
  // The row planting's leader starts from its first vertex, the areas' from the origin.
  virtual tBod PosunKoty() const { return {0, 0}; }
  // A computed count rounded by the drawing's rule when the element is in a project;
  // aPriChybe when the count is no number an Integer holds.
  Integer ZaokrouhliPocet(Double aPocet, Integer aPriChybe) const;
  // The label with the quantity suffix, when the canvas and the project's numbering show it.
  void KresliCislo(tPlatno& Kde, SmallInt aKategorie, Double ax, Double ay, Double kx, Double ky, Double au,
                   Boolean aKvetina);
  // Whether the first line crosses the protection zone of a utility line of VybranePrvky
  // (all elements when nullptr); the fault bit of the plant data follows the answer.
  void ZkontrolujPasma(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba);
  // Sets the pen of a woody planting for the plan; its record, or nullptr when nothing is
  // drawn (felled and hidden, no taxon, no record). aObrys is false for felled plants
  // drawn without their outline; aKategorie is the category without the state. With
  // aSadHodnota the plants show their garden value in its line style.
  const tDrevina* PripravPeroDreviny(tPlatno& Kde, Boolean& aObrys, SmallInt& aKategorie, Boolean aSadHodnota);
  // Kat, KKat and Info1 of a woody planting: name, age and state.
  void VyplnInfoDreviny(tWhoAmi& info, iDokumentPrvku* pr) const;
  // A woody plant of the planting standing on the terrain at the plan point (skipped
  // where the terrain has no height), drawn as the element's and the project's choice say.
  void KresliRostlinuNaPozici(tPlatno& Kde, const tDrevina& d, Double x, Double y, tKresleniRostlin aKreslit,
                              Integer aMaxSirkaCm);
  // The first outline in plan points, placed where the element stands.
  tArrayOfBod DejObrys() const;
  // The element's own outline drawn as plain segments at the given place.
  void KresliCary(tPlatno& Kde, Double ax, Double ay, Double au);
};
