/*
 * Turns the newly planted elements of a project into the rows of a budget table, with counts,
 * prices and weights, and sums the mulch by material. Nastav stores the project and the options,
 * and Priprav then rebuilds the rows: it picks and sorts the elements through PrvkyPodkladu and
 * merges neighbours that agree. Hodnoty works out a row's figures on demand from the stored price
 * list entry, so nothing calculated is kept in the row. GetAsString runs Priprav itself and
 * returns the table as tab-separated text.
 */
#include "project/PodkladyProRozpocet.h"

#include "core/Format.h"
#include "core/Zaokrouhlovani.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/RazeniDrevin.h"
#include "databanks/Specifikace.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>
#include <QCoreApplication>

namespace {

// Only the letters a to z: accented letters stay as they are.
QString VelkaAscii(const QString& aText) {
  QString t = aText;
  // Works on the copy, so the caller's text stays. The distance is 32: 'k' (107) becomes 'K' (75).
  for (QChar& z : t)
    if (z >= u'a' && z <= u'z') z = QChar(z.unicode() - (u'a' - u'A'));
  return t;
}

// Returns nullptr when the plant list is not loaded or the number is negative, so callers check
// the result before using it.
const tDrevina* Zaznam(const tProjekt& aProjekt, SmallInt aRost) {
  return Dreviny && aRost >= 0 ? Dreviny->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
}

QString KodSpecifikace(SmallInt aSpec) { return Specifikace().DejZkratku(aSpec); }

// The budget order's keys of one element, found once before sorting: category, number
// (or abbreviation), the rank of the scientific name, height, specification code,
// element kind and id.
struct tKlicPodkladu {
  // The keys that depend on the plant alone, worked out once per Rost and shared by its elements.
  struct tRostlina {
    Integer Kategorie = 0, Cislo = 0, PoradiNazvu = 0;
    QString Zkratka, Nazev;
  };
  // Points into the map in SeradPodleKlicu, so a key must not outlive that map.
  const tRostlina* Rostlina;
  SmallInt Vyska;
  QString Spec;
  Integer Druh, Id;
  tObjektTV* Prvek;
};

// Reorders aPrvky in place. Each element must have a plant, since r is used below without a check;
// the selection in PrvkyPodkladu ensures it.
void SeradPodleKlicu(const tProjekt& aProjekt, std::vector<tObjektTV*>& aPrvky, Boolean aRaditSkupiny,
                     Boolean aPodleCisla) {
  const Boolean zkratky = aProjekt.Cislovani && aProjekt.Cislovani->PouzivatZkratky;
  const tCislaRostlin& cisla = aProjekt.DejCislaRostlin();
  // A std::map keeps its nodes in place when others are inserted, so the pointers stored in klice
  // stay valid while it grows.
  std::map<SmallInt, tKlicPodkladu::tRostlina> rostliny;
  std::vector<tKlicPodkladu> klice;
  klice.reserve(aPrvky.size());
  for (tObjektTV* p : aPrvky) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    p->DejRostlinu(r, pocet);
    auto [it, nova] = rostliny.try_emplace(r->Rost);
    // Runs for the first element of each plant; a hundred elements of one plant cost one lookup.
    if (nova) {
      const tDrevina* d = Zaznam(aProjekt, r->Rost);
      it->second.Kategorie = d ? d->DejKlicKategorie() : 0;
      it->second.Cislo = cisla.DejCisloRostliny(r->Rost);
      if (zkratky) it->second.Zkratka = cisla.DejZkratkuRostliny(r->Rost);
      it->second.Nazev = d ? UpravNazevProRazeni(d->DejNazevVedecky()).toUpper() : QString();
    }
    klice.push_back({&it->second, r->Vyska, KodSpecifikace(r->Spec).toUpper(), p->WhoAmI(nullptr, nullptr),
                     p->IdPrvku(), p});
  }
  // The names are compared by the user's locale once per plant; equal names share a rank.
  std::vector<tKlicPodkladu::tRostlina*> podleNazvu;
  for (auto& [rost, k] : rostliny) podleNazvu.push_back(&k);
  std::stable_sort(podleNazvu.begin(), podleNazvu.end(),
                   [](auto* a, auto* b) { return QString::localeAwareCompare(a->Nazev, b->Nazev) < 0; });
  // Equal names take the rank of the one before them: sorted names A, A, B get 0, 0, 2. Comparing
  // ranks below thus gives the same order as comparing names, without the locale.
  for (size_t i = 0; i < podleNazvu.size(); ++i)
    podleNazvu[i]->PoradiNazvu =
        i > 0 && QString::localeAwareCompare(podleNazvu[i - 1]->Nazev, podleNazvu[i]->Nazev) == 0
            ? podleNazvu[i - 1]->PoradiNazvu
            : static_cast<Integer>(i);

  // The first key that differs decides. Category counts only with aRaditSkupiny, and number or
  // abbreviation only with aPodleCisla; otherwise the name leads. Height, specification, kind and
  // finally id settle the rest, which keeps the order repeatable between runs.
  std::stable_sort(klice.begin(), klice.end(), [&](const tKlicPodkladu& a, const tKlicPodkladu& b) {
    const tKlicPodkladu::tRostlina &ra = *a.Rostlina, &rb = *b.Rostlina;
    if (aRaditSkupiny && ra.Kategorie != rb.Kategorie) return ra.Kategorie < rb.Kategorie;
    if (aPodleCisla && zkratky && ra.Zkratka != rb.Zkratka) return ra.Zkratka < rb.Zkratka;
    if (aPodleCisla && !zkratky && ra.Cislo != rb.Cislo) return ra.Cislo < rb.Cislo;
    if (ra.PoradiNazvu != rb.PoradiNazvu) return ra.PoradiNazvu < rb.PoradiNazvu;
    return std::tie(a.Vyska, a.Spec, a.Druh, a.Id) < std::tie(b.Vyska, b.Spec, b.Druh, b.Id);
  });
  for (size_t i = 0; i < klice.size(); ++i) aPrvky[i] = klice[i].Prvek;
}

}  // namespace

// Constructor and destructor stand here because creating and deleting the tRostlinaObj needs its
// full definition, which this file includes.
tPolozkaPodkladu::tPolozkaPodkladu() : fRostlinaObj(std::make_unique<tRostlinaObj>()) {}
tPolozkaPodkladu::~tPolozkaPodkladu() = default;

void tMulcovaniPolozka::Pricti(Double aPlocha, Double aObjem) {
  fPlocha += aPlocha;
  fObjem += aObjem;
  ++fPocet;
}

// Compares in ASCII capitals, so "kůra" finds "Kůra", but "KŮRA" does not, as the accented letter
// is left alone. The list keeps ownership of the result; nullptr means the material is new.
tMulcovaniPolozka* tMulcovaniPolozky::NajdiMaterial(const QString& aMaterial) const {
  const QString hledany = VelkaAscii(aMaterial);
  for (const auto& p : fPolozky)
    if (VelkaAscii(p->Material()) == hledany) return p.get();
  return nullptr;
}

// The first element of a material creates its entry and sets the spelling shown; later ones add to
// its sums and count.
void tMulcovaniPolozky::Pridej(const QString& aMaterial, Double aPlocha, Double aObjem) {
  if (tMulcovaniPolozka* p = NajdiMaterial(aMaterial))
    p->Pricti(aPlocha, aObjem);
  else
    fPolozky.push_back(std::make_unique<tMulcovaniPolozka>(aMaterial, aPlocha, aObjem));
}

// Drops the rows and mulch sums but keeps the project and options, so Priprav can start with it.
void tPolozkyPodkladu::Clear() {
  fPolozky.clear();
  Mulcovani.Clear();
}

// Stores the pointer without taking ownership and leaves the rows as they are until Priprav runs.
void tPolozkyPodkladu::Nastav(tProjekt* aProjekt, const tPodkladyProRozpocet_Nastaveni& aNastaveni) {
  Projekt = aProjekt;
  Volby.Assign(aNastaveni);
}

// Leaves out elements without a plant and those whose plant lacks the rpNovaVysadba flag. Both the
// mulch loop and this one apply the visibility test on their own.
std::vector<tObjektTV*> PrvkyPodkladu(tProjekt& aProjekt, Boolean aJenViditelne, Boolean aRaditSkupiny,
                                      Boolean aPodleCisla) {
  std::vector<tObjektTV*> vyber;
  const tPrvky& prvky = *aProjekt.VsechnyPrvky;
  for (Integer i = 0; i < prvky.GetCount(); ++i) {
    tObjektTV* p = prvky.GetItem(i);
    if (aJenViditelne && !p->JeViditelny(&aProjekt, nullptr)) continue;
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    // DejRostlinu reports failure by a negative result; r is tested before its flags are read.
    if (p->DejRostlinu(r, pocet) >= 0 && r && (r->Par & rpNovaVysadba)) vyber.push_back(p);
  }
  SeradPodleKlicu(aProjekt, vyber, aRaditSkupiny, aPodleCisla);
  return vyber;
}

// Without a project the result is an empty table. Pointers to earlier rows are invalid after this
// call.
void tPolozkyPodkladu::Priprav() {
  Clear();
  if (!Projekt) return;
  // Must come before the sorting and the row loop, which both read the plant numbers.
  Projekt->PrepocitejCislaRostlin();
  Projekt->PrekresliVsechny(false);
  const tPrvky& prvky = *Projekt->VsechnyPrvky;
  for (Integer i = 0; i < prvky.GetCount(); ++i) {
    tObjektTV* p = prvky.GetItem(i);
    if (Volby.JenViditelne && !p->JeViditelny(Projekt, nullptr)) continue;
    QString material;
    Double plocha = 0, objem = 0;
    p->DejVlastnostiMulce(material, plocha, objem);
    // An element with an area but no volume adds nothing, so its area is missing from the sums
    // too.
    if (objem > 0) Mulcovani.Pridej(material, plocha, objem);
  }
  const std::vector<tObjektTV*> vyber = PrvkyPodkladu(*Projekt, Volby.JenViditelne, Volby.RaditSkupiny, Volby.Razeni == 0);

  const tCislaRostlin& cisla = Projekt->DejCislaRostlin();
  const Boolean zkratky = Projekt->Cislovani && Projekt->Cislovani->PouzivatZkratky;
  // The last row added. Elements are compared with this row alone, so merging depends on the sort
  // having put equal ones side by side.
  tPolozkaPodkladu* minula = nullptr;
  for (tObjektTV* p : vyber) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    p->DejRostlinu(r, pocet);
    auto n = std::make_unique<tPolozkaPodkladu>();
    n->r() = *r;
    n->Cislo = static_cast<SmallInt>(cisla.DejCisloRostliny(r->Rost));
    if (zkratky) n->Zkratka = cisla.DejZkratkuRostliny(r->Rost);
    // Without a price list, or when the search finds no entry, Ocenen is not set here and the row
    // carries a count but no prices.
    if (const tCenik* cenik = CenikRostliny(r->Cenik)) {
      const tDrevina* d = Zaznam(*Projekt, r->Rost);
      n->Ocenen = cenik->Vyhledej(r->Rost, r->Spec, r->Vyska, d && d->JeTrvalka(), n->ZCeniku) >= 0;
    }
    n->Pocet = pocet;
    // With CenikoveVelikosti the size is the price list's range, so priced plants of 85 and 95 in
    // a range 80-100 can share a row; without it their heights must be equal.
    const auto stejne = [&](const tPolozkaPodkladu& a, const tPolozkaPodkladu& b) {
      const tRostlinaObj &x = a.r(), &y = b.r();
      if (x.Rost != y.Rost || x.Cenik != y.Cenik || x.Spec != y.Spec || a.Cislo != b.Cislo || a.Ocenen != b.Ocenen)
        return false;
      return Volby.CenikoveVelikosti ? a.ZCeniku.vOd == b.ZCeniku.vOd && a.ZCeniku.vDo == b.ZCeniku.vDo
                                     : x.Vyska == y.Vyska;
    };
    // Merging adds the count to the earlier row and drops the new one: 3 and 5 pieces become one
    // row of 8.
    if (minula && stejne(*minula, *n)) {
      minula->Pocet += n->Pocet;
      minula->ObjemMulce += n->ObjemMulce;
      continue;
    }
    // The pointer is taken before the move, which leaves n empty.
    minula = n.get();
    Pridej(std::move(n));
  }
}

// Price lists are numbered from 1: number 1 is index 0, Count() is the last valid one, and 0 gives
// nullptr.
const tCenik* CenikRostliny(Integer aCenik) {
  return aCenik > 0 && aCenik <= Ceniky().Count() ? &Ceniky()[aCenik - 1] : nullptr;
}

// Specifications count from 0, unlike price lists, so Count() itself is already out of range.
const tSpecifikaceObj* SpecifikaceRostliny(Integer aSpec) {
  return aSpec >= 0 && aSpec < Specifikace().Count() ? &Specifikace()[aSpec] : nullptr;
}

// With aNaMenu each figure is rounded to 0.0001 as soon as it is found, otherwise none is.
tHodnotyPolozky tPolozkyPodkladu::Hodnoty(Integer i, Boolean aNaMenu) const {
  const tPolozkaPodkladu& p = Dej(i);
  const auto zaokrouhli = [aNaMenu](Double x) { return aNaMenu ? ZaokrouhliNaNasobek(x, 0.0001, szNaSudou) : x; };
  const tSpecifikaceObj* spec = SpecifikaceRostliny(p.r().Spec);
  // Ztratne is in hundredths of a percent: 500 / 10000 = 0.05, so 100 pieces are counted as 105.
  const Double ztratne = Volby.Ztratne && spec ? spec->Ztratne / 10000.0 : 0;
  tHodnotyPolozky h;
  h.Pocet = zaokrouhli(p.Pocet * (1 + ztratne));
  // A row without a price returns with its count alone.
  if (!p.Ocenen) return h;
  const tCenik* cenik = CenikRostliny(p.r().Cenik);
  const Double naklady = Volby.PorizNaklady && cenik ? cenik->PorizNaklady / 10000.0 : 0;
  // The stored price is in hundredths, and the surcharge works like the one above: 12500 gives
  // 125, and PorizNaklady of 1000 raises it to 137.5.
  h.JednCena = zaokrouhli(p.ZCeniku.Cena / 100.0 * (1 + naklady));
  // Multiplies the values already rounded and the count already raised: 137.5 * 105 = 14437.5. The
  // weight below follows the same way, from tenths: 25 is 2.5 a piece.
  h.Cena = zaokrouhli(h.JednCena * h.Pocet);
  h.JednHmotnost = zaokrouhli(p.ZCeniku.Hmotnost / 10.0);
  h.Hmotnost = zaokrouhli(h.JednHmotnost * h.Pocet);
  return h;
}

const tDrevina* tPolozkyPodkladu::Drevina(const tPolozkaPodkladu& aPolozka) const {
  return Projekt ? Zaznam(*Projekt, aPolozka.r().Rost) : nullptr;
}

// Gives a range such as "80-100" for a priced row when the option is on, otherwise the plant's own
// height.
QString tPolozkyPodkladu::Velikost(const tPolozkaPodkladu& p) const {
  return p.Ocenen && Volby.CenikoveVelikosti ? Format(QStringLiteral("%d-%d"), {p.ZCeniku.vOd, p.ZCeniku.vDo})
                                             : QString::number(p.r().Vyska);
}

Boolean tPolozkyPodkladu::PouzivaZkratky() const {
  return Projekt && Projekt->Cislovani && Projekt->Cislovani->PouzivatZkratky;
}

// The order of these eleven names is the column order of GetAsString, so a change has to be made
// in both. The macro only marks the texts for translation; translate looks them up on each call,
// under the same context name.
QStringList ZahlaviPodkladu() {
  static constexpr const char* Nazvy[] = {
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Číslo"),          QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Vědecký název"),
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Národní název"),  QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Velikost"),
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Specifikace"),    QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Počet"),
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Ceník"),          QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Jedn. cena"),
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Cena celkem"),    QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Jedn. hmotnost"),
      QT_TRANSLATE_NOOP("PodkladyProRozpocet", "Hmotnost celkem")};
  QStringList zahlavi;
  for (const char* nazev : Nazvy) zahlavi << QCoreApplication::translate("PodkladyProRozpocet", nazev);
  return zahlavi;
}

// Rebuilds the rows first, so the text matches the project as it is now. Without a project it
// holds just the heading line.
QString tPolozkyPodkladu::GetAsString() {
  Priprav();
  // A spreadsheet reads the numbers in the system's notation.
  const TFormatSettings system = FormatSettingsSystemu();
  const auto cislo = [&system](Double aHodnota) { return FloatToStr(aHodnota, system); };
  QStringList radky{ZahlaviPodkladu().join(u'\t')};
  for (Integer i = 0; Projekt && i < Count(); ++i) {
    const tPolozkaPodkladu& p = Dej(i);
    const tRostlinaObj& r = p.r();
    const tDrevina* d = Drevina(p);
    const tSpecifikaceObj* spec = SpecifikaceRostliny(r.Spec);
    // False asks for unrounded figures.
    const tHodnotyPolozky h = Hodnoty(i, false);
    QStringList pole{PouzivaZkratky() ? Projekt->DejCislaRostlin().DejZkratkuRostliny(r.Rost) : QString::number(p.Cislo),
                     d ? d->DejNazevVedecky() : QString(),
                     d ? d->DejNazevCesky() : QString(),
                     Velikost(p),
                     spec ? spec->Zkratka : QStringLiteral("?"),
                     cislo(h.Pocet)};
    if (p.Ocenen) {
      const tCenik* cenik = CenikRostliny(r.Cenik);
      pole << (cenik ? cenik->Zkratka : QStringLiteral("?")) << cislo(h.JednCena) << cislo(h.Cena)
           << cislo(h.JednHmotnost) << cislo(h.Hmotnost);
    } else {
      // Five empty fields stand in for the price columns, so the row still has eleven.
      pole << QString() << QString() << QString() << QString() << QString();
    }
    radky << pole.join(u'\t');
  }
  // Lines are joined with CR LF, and the last one is closed with it as well.
  return radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
