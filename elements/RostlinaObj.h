// The plant data of a plant element: which databank plant it is and what the designer or
// a tree inventory records about the planted specimen or stand (age, size, own crown
// outline, felling, number label, inventory data, pricing, mulch, photos). Every plant
// element (single plant, solitary flower, row and group planting, flower bed) owns one
// and stores it in the project stream.
#pragma once

#include "core/Soucast.h"
#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <QString>
#include <memory>

class TStream;
class iDokumentPrvku;
class QComboBox;
class tMaterial;
class tCislovaniRostlinUPrvku;
class tRostlinaInventarizaceZasahy;
class tFotografieKPrvkuSeznam;
struct tImportInfo;

// Placement of the number label: the two points of its leader relative to the element
// (metres), par bit 1 no leader line, bit 2 no underline, and the text alignment
// (0 automatic, 1 left, 2 centre, 3 right).
struct tKota {
  Double x1 = 0.5, y1 = 0.5, x2 = 2, y2 = 2;
  Byte par = 0;
  Byte Zarovnani = 0;

  void Vynuluj() { *this = tKota{}; }
  void Put(TStream& s) const;
  void Get(TStream& s);

  template <class P>
  void Pole(P& p);
};

class tRostlinaObj : public TObject {
public:
  tRostlinaObj();
  // Deep copies: every part is the copy's own.
  tRostlinaObj(const tRostlinaObj&);
  tRostlinaObj& operator=(const tRostlinaObj&);
  ~tRostlinaObj() override;

  // Databank plant index; -1 none chosen.
  SmallInt Rost;
  SmallInt Vek;
  // Centimetres as stated for the element; below 5 the databank growth curve decides.
  SmallInt Vyska;
  SmallInt Sirka;
  // Bits rp... of SymbolyRostlin.h.
  Integer Par;
  // User symbol; 0 the built-in one.
  SmallInt Znacka;
  // Age at which the plant is felled; -1 never.
  SmallInt Kacet;
  // Centimetres; 0 not limited.
  SmallInt OmezenaVyska;
  // Percent of the databank growth curve.
  Byte KoeficientRustu;
  tTvar Tvar;
  Boolean NeuvadetMnozstvi;
  tKota Kota;
  Double KotaUhel;
  tSoucast<tCislovaniRostlinUPrvku> KotaUpresneni;
  Boolean KotaPresKmen;
  Boolean KotaVzdyDovnitr;
  QString InvKod;
  QString ObvodKmene;
  QString NasazeniKoruny;
  QString PrumerKorunyM;
  Byte FyziologickeStariKod;
  // Garden value class; 0 not given.
  Byte SadHodnota;
  Byte DidaktickaHodnota;
  Byte FunkcniVyznamKod;
  Byte EstetickyVyznamKod;
  Boolean PoskozeniKorenu;
  Boolean PoskozeniKmene;
  Boolean PoskozeniKoruny;
  QString ProvozniBezpecnost;
  Byte ZdravotniStavKod;
  QString ZdravotniStavPoznamka;
  QString PoznamkaKInventarizaci;
  tSoucast<tRostlinaInventarizaceZasahy> Zasahy;
  QString DoporucenyZasah;
  Boolean GpsPoziceAutomaticky;
  Double GpsPoziceSirkaRucne;
  Double GpsPoziceDelkaRucne;
  Byte Cenik;
  Byte Spec;
  // Millimetres; 0 no mulch.
  SmallInt MulcovaniTloustka;
  // Metres around a plant, or half the width of a mulch strip.
  Double MulcovaniPolomer;
  QString MulcovaniNazevMaterialu;
  tSoucast<tMaterial> MulcovaniMaterial;
  tSoucast<tFotografieKPrvkuSeznam> FotografieKPrvkuSeznam;

  void Vynuluj();
  void Put(TStream& s) const;
  // Starts from Vynuluj; reads what the stream's file version holds.
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
  // The plant fields of the old binary project format, after the element has set Par.
  void OldGet(TStream& s, const tImportInfo& ii);
  // Par as the old format's plant elements hold it: two bytes from version 153 on, one
  // before, into its low bytes.
  void NactiStaryPar(TStream& s, const tImportInfo& ii);
  // Multiple selections: every field in which Dalsi differs from Prvni takes Dalsi's
  // value; bit sets bit by bit; a differing crown outline clears Tvar.Pocet.
  void Kombinuj(const tRostlinaObj& Prvni, const tRostlinaObj& Dalsi);
  // Takes the combo box's item index when one is chosen.
  void NactiFyziologickeStari(const QComboBox* aZdroj);
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, Boolean aIgnorovatVelikostPismen) const;
  // The photo window of the databank plant; nothing without one.
  void UkazFoto(iDokumentPrvku* aProjekt) const;
};

// The photo window lives above the elements: the program installs what opens it, with
// the project (may be none) and the databank plant index. nullptr uninstalls.
using tUkazFotoRostliny = void (*)(iDokumentPrvku* aProjekt, SmallInt aRostlina);
void NastavUkazFotoRostliny(tUkazFotoRostliny aUkaz);
