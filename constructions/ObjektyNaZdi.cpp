/*
 * Holds the objects placed on a building's walls: their record form, the text form of bar
 * positions, the spacing of glazing bars and the list that owns them. Pole names the fields of one
 * object, and the list writes a count followed by its objects, which Get reads back in the same
 * order. Bar positions are kept as percentages and become lengths in SpocitejPozicePricek when a
 * view is drawn, so bars move in proportion when an object is resized. KonceStrany finds the side
 * an object stands on, and KopieSeVejde decides which of its repeated copies appear in 3D.
 */
#include "constructions/ObjektyNaZdi.h"

#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/Vyrazy.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <algorithm>

namespace {

void NastavBarvu(tMaterial& m, Byte aBarva) { m.SetBarva(aBarva, 0, 0); }

QString PoziceNaText(const std::vector<Double>& aPozice) {
  QStringList casti;
  for (const Double d : aPozice) casti << FloatToStr(d);
  return casti.join(QString(FormatSettings().ListSeparator) + u' ');
}

std::vector<Double> TextNaPozice(QString aText) {
  aText.remove(u' ');
  std::vector<Double> pozice;
  // Splitting an empty text would give one empty piece and so one entry. An empty list is what
  // leaves the bars evenly spaced.
  if (aText.isEmpty()) return pozice;
  for (const QString& kus : aText.split(FormatSettings().ListSeparator)) {
    Double d = 0;
    try {
      d = VyhodnotVyraz(kus);
    } catch (const Exception&) {
      // A failed piece keeps its place as 0, because entry k belongs to bar k and dropping it
      // would shift the later ones.
      d = 0;
    }
    pozice.push_back(d);
  }
  return pozice;
}

// An array of doubles as a record field: its count, then the values.
struct tPolePozic {
  // A reference, so reading through this wrapper fills the object's own vector.
  std::vector<Double>& Hodnoty;
  void Put(TStream& s) const { ZapisPoleDouble(s, Hodnoty); }
  void Get(TStream& s) { Hodnoty = NactiPoleDouble(s); }
};

}  // namespace

// The bars' own widths are taken off first and the percentages apply to what is left, so bar k
// starts after k earlier widths plus its share of the rest. With l = 1.1, n = 2, t = 0.05 and P =
// {70, 30}, the rest is 1.0, the starts are 0.70 and 0.05 + 0.30 = 0.35, and the result is {0.35,
// 0.70, 1.1}. Percentages are held to 0 to 100, and a negative n counts as no bars.
std::vector<Double> SpocitejPozicePricek(Double l, Integer n, Double t, const std::vector<Double>& P) {
  n = std::max(n, 0);
  const Double f = l - n * t;
  std::vector<Double> v;
  v.reserve(static_cast<size_t>(n) + 1);
  for (Integer k = 0; k < n; ++k) {
    const Double podil = static_cast<size_t>(k) < P.size() ? std::clamp(P[static_cast<size_t>(k)], 0.0, 100.0) / 100
                                                            : Double(k + 1) / (n + 1);
    v.push_back(k * t + f * podil);
  }
  // The far end closes the list, so the last pane has an end like the others and a field without
  // bars still yields one pane.
  v.push_back(l);
  std::sort(v.begin(), v.end());
  return v;
}

tObjektNaZdi::tObjektNaZdi() {
  NastavBarvu(*VyplnMaterial, 152);
  for (tMaterial* m : {RamMaterialVlevo.get(), RamMaterialVpravo.get(), RamMaterialNahore.get(), RamMaterialDole.get()})
    NastavBarvu(*m, 15);
  for (tMaterial* m :
       {VnitrekMaterialVlevo.get(), VnitrekMaterialVpravo.get(), VnitrekMaterialNahore.get(), VnitrekMaterialDole.get()})
    NastavBarvu(*m, 7);
  NastavBarvu(*PrickyMaterialVnejsi, 94);
  NastavBarvu(*PrickyMaterialVnitrni, 136);
}

tObjektNaZdi::tObjektNaZdi(const tObjektNaZdi&) = default;
tObjektNaZdi& tObjektNaZdi::operator=(const tObjektNaZdi&) = default;
tObjektNaZdi::~tObjektNaZdi() = default;

template <class P>
void tObjektNaZdi::Pole(P& p) {
  // The order of these calls is the order of the fields, so moving one would make records already
  // stored read wrongly.
  p(Bod, Tvar, Nazev, Sirka, Vyska, LevyDolniX, LevyDolniY, KrokX, KrokY, PocetX, PocetY, *VyplnMaterial);
  p(RamSirkaVlevo, RamSirkaVpravo, RamSirkaNahore, RamSirkaDole, RamTloustka);
  p(*RamMaterialVlevo, *RamMaterialVpravo, *RamMaterialNahore, *RamMaterialDole);
  p(VnitrekHloubka, VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo, VnitrekDleStavbyNahore, VnitrekDleStavbyDole);
  p(*VnitrekMaterialVlevo, *VnitrekMaterialVpravo, *VnitrekMaterialNahore, *VnitrekMaterialDole);
  p(PrickyTloustkaVlevo, PrickyTloustkaVpravo, PrickyTloustkaSvisle, PrickyPocetSvislych);
  p(PrickyTloustkaNahore, PrickyTloustkaDole, PrickyTloustkaVodorovne, PrickyPocetVodorovnych);
  p(*PrickyMaterialVnejsi, *PrickyMaterialVnitrni);
  tPolePozic svisle{PrickyPoziceSvisle}, vodorovne{PrickyPoziceVodorovne};
  p.Od(4015, svisle, vodorovne);
  p(PudorysZnazornit);
  p.Od(4663, PudorysSmerOteviraniDveri, PudorysZpusobOteviraniDveri);
}

void tObjektNaZdi::Put(TStream& s) const { ZapisPole(s, *this); }

void tObjektNaZdi::Get(TStream& s) { NactiPole(s, *this); }

QString tObjektNaZdi::PrickyPoziceSvisleText() const { return PoziceNaText(PrickyPoziceSvisle); }
QString tObjektNaZdi::PrickyPoziceVodorovneText() const { return PoziceNaText(PrickyPoziceVodorovne); }
void tObjektNaZdi::SetPrickyPoziceSvisleText(const QString& aText) { PrickyPoziceSvisle = TextNaPozice(aText); }
void tObjektNaZdi::SetPrickyPoziceVodorovneText(const QString& aText) { PrickyPoziceVodorovne = TextNaPozice(aText); }

std::vector<const tMaterial*> tObjektNaZdi::Materialy() const {
  // The order of the materials is written down once, in the other overload. The cast lends out
  // pointers that are read here and returned as const.
  const std::vector<tMaterial*> m = const_cast<tObjektNaZdi*>(this)->Materialy();
  return {m.begin(), m.end()};
}

std::vector<tMaterial*> tObjektNaZdi::Materialy() {
  return {VyplnMaterial.get(),        RamMaterialVlevo.get(),      RamMaterialVpravo.get(),
          RamMaterialNahore.get(),    RamMaterialDole.get(),       VnitrekMaterialVlevo.get(),
          VnitrekMaterialVpravo.get(), VnitrekMaterialNahore.get(), VnitrekMaterialDole.get(),
          PrickyMaterialVnejsi.get(), PrickyMaterialVnitrni.get()};
}

// Counts the materials of parts with zero width too, so a transparent frame material matters even
// where no frame is drawn.
Boolean tObjektNaZdi::JePruhledny() const {
  const std::vector<const tMaterial*> m = Materialy();
  return std::any_of(m.begin(), m.end(), [](const tMaterial* x) { return x->JePruhledny(); });
}

// The whole width and height, frame included, must fit. A 1.2 m wide object at x0 = 1.0 ends at
// 2.2: it fits a side of 2.198 m, whose limit is 2.203, but not one of 2.19 m.
Boolean tObjektNaZdi::KopieSeVejde(Double x0, Double y0, Double DelkaStrany, Double MinVyskaStrany,
                                   Double MaxVyskaStrany) const {
  constexpr Double Tolerance = 0.005;
  return x0 >= -Tolerance && x0 + SirkaObjektuCelkem() <= DelkaStrany + Tolerance &&
         y0 >= MinVyskaStrany - Tolerance && y0 + VyskaObjektuCelkem() <= MaxVyskaStrany + Tolerance;
}

Boolean KonceStrany(const tObjektTV& Prvek, Integer s, tBod& A, tBod& B) {
  if (Prvek.DejPocetCar() < 1) return false;
  const Integer n = Prvek.DejPocetBodu(0);
  if (n < 2 || s < 0 || s >= n) return false;
  // The last side wraps to the first vertex: with four vertices, side 3 gives A from vertex 0 and
  // B from vertex 3.
  const Integer t = (s + 1) % n;
  if (Prvek.DejBodCary(0, s).v.zp != 0 || Prvek.DejBodCary(0, t).v.zp != 0) return false;
  A = Prvek.DejAbsBodCary(0, t);
  B = Prvek.DejAbsBodCary(0, s);
  return true;
}

// ---- the list ----

tObjektyNaZdi::tObjektyNaZdi() = default;
tObjektyNaZdi::tObjektyNaZdi(const tObjektyNaZdi& aZdroj) { KopirujOd(aZdroj); }
tObjektyNaZdi& tObjektyNaZdi::operator=(const tObjektyNaZdi& aZdroj) {
  if (this != &aZdroj) KopirujOd(aZdroj);
  return *this;
}
tObjektyNaZdi::~tObjektyNaZdi() = default;

void tObjektyNaZdi::Get(TStream& s) {
  const int32_t pocet = s.ReadValue<int32_t>();
  // Every object holds more than a byte: a count beyond what remains is damage.
  if (pocet > 0) s.OverZbyvajici(pocet);
  for (int32_t i = 0; i < pocet; ++i) {
    auto o = std::make_unique<tObjektNaZdi>();
    // Read before it joins the list, so a half-read object never becomes an element.
    o->Get(s);
    Objekty.push_back(std::move(o));
  }
}

void tObjektyNaZdi::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& o : Objekty) o->Put(s);
}

void tObjektyNaZdi::KopirujOd(const tObjektyNaZdi& aZdroj) {
  // The copy is built aside and moved in at the end, so a failure while copying leaves the old
  // list whole.
  std::vector<std::unique_ptr<tObjektNaZdi>> kopie;
  kopie.reserve(aZdroj.Objekty.size());
  for (const auto& o : aZdroj.Objekty) kopie.push_back(std::make_unique<tObjektNaZdi>(*o));
  Objekty = std::move(kopie);
}

void tObjektyNaZdi::Pridej(std::unique_ptr<tObjektNaZdi> Obj, Integer aDruh) {
  if (!Obj) return;
  if (Obj->Nazev.isEmpty()) ZmenNazevPodleDruhu(Obj.get(), aDruh);
  Objekty.push_back(std::move(Obj));
}

// Names compare without regard to case, and gaps are not refilled: beside "Okno 2" and "okno 7"
// the next window is "Okno 8". The object's own old name is left out of the count.
void tObjektyNaZdi::ZmenNazevPodleDruhu(tObjektNaZdi* Obj, Integer aDruh) const {
  if (!Obj) return;
  const QString slovo = aDruh == 0   ? tr("Okno")
                        : aDruh == 1 ? tr("Dveře")
                        : aDruh == 2 ? tr("Pruh")
                                     : tr("Objekt");
  const QString velke = slovo.toUpper();
  int32_t nejvyssi = 0;
  for (const auto& o : Objekty) {
    if (o.get() == Obj || !o->Nazev.toUpper().startsWith(velke)) continue;
    int32_t cislo = 0;
    // A tail that is not a number, as in a bare "Okno", counts as 0, so such a name does not raise
    // the next number.
    if (!TryStrToInt(o->Nazev.mid(slovo.size()).trimmed(), cislo)) cislo = 0;
    nejvyssi = std::max(nejvyssi, cislo);
  }
  Obj->Nazev = slovo + u' ' + QString::number(nejvyssi + 1);
}

void tObjektyNaZdi::Serad() {
  std::stable_sort(Objekty.begin(), Objekty.end(), [](const auto& a, const auto& b) {
    if (a->Bod != b->Bod) return a->Bod < b->Bod;
    if (a->LevyDolniX != b->LevyDolniX) return a->LevyDolniX < b->LevyDolniX;
    return a->LevyDolniY < b->LevyDolniY;
  });
}

Boolean tObjektyNaZdi::JePruhledny() const {
  return std::any_of(Objekty.begin(), Objekty.end(), [](const auto& o) { return o->JePruhledny(); });
}

// Hands ownership to the caller, or returns null when Obj is not in the list. Obj is compared by
// address and never dereferenced.
std::unique_ptr<tObjektNaZdi> tObjektyNaZdi::Vyjmi(const tObjektNaZdi* Obj) {
  const auto it = std::find_if(Objekty.begin(), Objekty.end(), [&](const auto& o) { return o.get() == Obj; });
  if (it == Objekty.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object along with its slot.
  std::unique_ptr<tObjektNaZdi> o = std::move(*it);
  Objekty.erase(it);
  return o;
}
