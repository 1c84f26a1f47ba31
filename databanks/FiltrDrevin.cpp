// The plant filter and the current list of the databank form.
#include "databanks/Dreviny.h"

#include "core/Barvy.h"

#include <QLocale>
#include <QStringList>

namespace {

// A 0 in the filter asks for nothing; an unknown (0) value of the record passes only
// when the filter accepts unknown values.
class tTestFiltru {
public:
  explicit tTestFiltru(const tDrevinaFiltr& aFiltr) : fNejiste(aFiltr.Nejiste), fTolerance(aFiltr.ToleranceBarev) {}

  bool Rovno(Integer f, Integer r) const { return f == 0 || (r == 0 ? fNejiste : r == f); }
  bool Alespon(Integer f, Integer r) const { return f == 0 || (r == 0 ? fNejiste : r >= f); }
  bool Nejvyse(Integer f, Integer r) const { return f == 0 || (r == 0 ? fNejiste : r <= f); }
  // Both values are bit sets and one shared bit is enough: f = 6 accepts r = 2 but not r = 1.
  bool NekteryBit(Integer f, Integer r) const { return f == 0 || (f & r) != 0 || (r == 0 && fNejiste); }
  // The value lies within the record's range [od, do].
  bool VRozsahu(Integer f, Integer od, Integer do_) const { return Nejvyse(f, od) && Alespon(f, do_); }

  // A record index of 0 or 255 holds no colour, so no colour is near it.
  bool BarvaBlizko(Byte f, Byte r) const {
    if (f == 0) return true;
    // Unlike the number tests, this ignores fNejiste: once a colour is asked for, a record without
    // one fails even if unknown values are accepted.
    if (r == 0 || r == 255) return false;
    const TColor a = StandardniPaleta[f], b = StandardniPaleta[r];
    const Integer dr = (a & 0xFF) - (b & 0xFF), dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF),
                  db = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
    // The distance is compared squared, which saves the root. With a tolerance of 0 the limit is 3
    // * 40 * 40 = 4800, so two colours may differ by 40 in each of the three channels and still
    // match.
    const Integer t = fTolerance + 40;
    return dr * dr + dg * dg + db * db <= 3 * t * t;
  }
  bool MesiceBlizko(const Byte (&f)[12], const Byte (&r)[12]) const {
    for (int m = 0; m < 12; ++m)
      if (!BarvaBlizko(f[m], r[m])) return false;
    return true;
  }
  // Only the presence of a value counts here, not its colour: each month set in the filter must be
  // set in the record, and further months of the record do no harm.
  static bool VsechnyMesice(const Byte (&f)[12], const Byte (&r)[12]) {
    for (int m = 0; m < 12; ++m)
      if (f[m] != 0 && r[m] == 0) return false;
    return true;
  }
  static bool VsechnyOkruhy(const tStanovisteTrvalky& f, const tStanovisteTrvalky& r) {
    for (Integer i = 0; i < PocetOkruhuTrvalek; ++i)
      if (f.Okruh(i) && !r.Okruh(i)) return false;
    return true;
  }
  // Kinds 0..2 need their bit 1, 2 or 4; any other kind passes.
  static bool DruhOznacen(Byte f, Byte aDruh) { return f == 0 || aDruh > 2 || (f & (1 << aDruh)) != 0; }

private:
  bool fNejiste;
  Integer fTolerance;
};

// Every word of the filter's text occurs in the name (both upper-cased). Runs of spaces
// make no empty words.
bool ObsahujeSlova(const tShortString<50>& aFiltr, const QString& aNazev) {
  const QLocale lokal;
  const QString hledane = lokal.toUpper(aFiltr.Text()).trimmed();
  if (hledane.isEmpty()) return true;
  const QString nazev = lokal.toUpper(aNazev);
  // Words may come in any order and match inside a longer word: "alba ros" finds "Rosa alba".
  for (const QString& slovo : hledane.split(u' ', Qt::SkipEmptyParts))
    if (!nazev.contains(slovo)) return false;
  return true;
}

bool TrvalkaSplnuje(const tDrevinaFiltr& f, const tDrevina& d) {
  const tTestFiltru t(f);
  const tCharaktTrvalkyFiltr& fc = f.TrvCha;
  const tCharaktTrvalky& c = d.TrvCha;
  // The filter holds a bit for each type and the record a type number: fc.Typ = 5 lets types 0 and
  // 2 through. Types above 5 are not tested and pass.
  if (fc.Typ != 0 && c.Typ <= 5 && (fc.Typ & (1 << c.Typ)) == 0) return false;
  if (!t.Rovno(fc.Stalezel, c.Stalezel)) return false;
  // The record's whole range has to lie within the filter's, the reverse of VRozsahu: a filter of
  // 20 to 60 takes a plant of 30 to 50 and refuses one of 30 to 80.
  if (!t.Alespon(fc.VyskaOd, c.VyskaOd) || !t.Nejvyse(fc.VyskaDo, c.VyskaDo)) return false;
  if (!t.Alespon(fc.KsMOd, c.KsMOd) || !t.Nejvyse(fc.KsMDo, c.KsMDo)) return false;
  if (!t.BarvaBlizko(fc.BarvaOlisteni, c.BarvaOlisteni)) return false;
  if (fc.BarvaKvetu != 0) {
    bool nektera = false;
    for (Byte barva : c.KvetyBarvy) nektera = nektera || t.BarvaBlizko(fc.BarvaKvetu, barva);
    if (!nektera) return false;
  }
  if (!tTestFiltru::VsechnyMesice(fc.KvetyMesice, c.KvetyMesice)) return false;
  return tTestFiltru::VsechnyOkruhy(f.TrvStan, d.TrvStan);
}

// For the ranges the filter gives one value that the record must enclose: Nadm 400 fits a record
// of 200 to 600. Each end is tested on its own, so an end of 0 counts as unknown and passes only
// when unknown values are accepted.
bool NarokySplnuje(const tTestFiltru& t, const tNarokyFiltr& f, const tNaroky& r) {
  return t.VRozsahu(f.Nadm, r.NadmOd, r.NadmDo) && t.VRozsahu(f.RocniT, r.RocniTOd, r.RocniTDo) &&
         t.Nejvyse(f.MinT, r.MinT) && t.VRozsahu(f.RocniS, r.RocniSOd, r.RocniSDo) &&
         t.VRozsahu(f.VegSt, r.VegStOd, r.VegStDo) && t.NekteryBit(f.Svetlo, r.Svetlo) &&
         t.Rovno(f.ZimniPrikr, r.ZimniPrikr) && t.Rovno(f.Rez, r.Rez) && t.NekteryBit(f.Puda, r.Puda) &&
         t.NekteryBit(f.Stanoviste, r.Stanoviste) && t.NekteryBit(f.Ziviny, r.Ziviny) &&
         t.Rovno(f.HodneCa, r.HodneCa) && t.VRozsahu(f.Ph, r.PhOd, r.PhDo);
}

// The direction follows the scale: where Nejvyse is used a smaller number also satisfies the
// filter, where Alespon is used a larger one does, and Rovno wants the same number.
bool VlastnostiSplnuje(const tTestFiltru& t, const tVlastnosti& f, const tVlastnosti& r) {
  return t.Nejvyse(f.OdEmise, r.OdEmise) && t.Alespon(f.OdZasoleni, r.OdZasoleni) &&
         t.Alespon(f.OdChAS, r.OdChAS) && t.Nejvyse(f.Okus, r.Okus) && t.Alespon(f.OdVyvraty, r.OdVyvraty) &&
         t.Rovno(f.KorSystem, r.KorSystem) && t.Rovno(f.Odnozovani, r.Odnozovani) &&
         t.Alespon(f.RegSchopnost, r.RegSchopnost) && t.Alespon(f.SnasRezu, r.SnasRezu) &&
         t.Alespon(f.Presaz, r.Presaz) && t.Nejvyse(f.Krehkost, r.Krehkost) && t.Rovno(f.Lecivy, r.Lecivy) &&
         t.Nejvyse(f.Alergeny, r.Alergeny) && t.Nejvyse(f.Jedovatost, r.Jedovatost) &&
         t.Nejvyse(f.AtraktJed, r.AtraktJed) && t.Rovno(f.Trnitost, r.Trnitost);
}

bool DrevinaSplnuje(const tDrevinaFiltr& f, const tDrevina& d) {
  const tTestFiltru t(f);
  const tCharaktFiltr& fc = f.Cha;
  const tCharakt& c = d.Cha;
  // A record with no bits fails here even when unknown values are accepted, which sets this test
  // apart from NekteryBit.
  if (fc.Sortiment != 0 && (fc.Sortiment & c.Sortiment) == 0) return false;
  if (!t.Rovno(fc.Puvod2, c.Puvod2)) return false;
  if (!tTestFiltru::DruhOznacen(fc.Typ, c.Typ)) return false;
  if (!t.Rovno(fc.Stalezel, c.Stalezel)) return false;
  if (!tTestFiltru::DruhOznacen(fc.Vzrust, c.Vzrust)) return false;
  if (!t.Alespon(fc.VyskaOd, c.Vyska) || !t.Nejvyse(fc.VyskaDo, c.Vyska)) return false;
  if (!t.Alespon(fc.SirkaOd, c.Sirka) || !t.Nejvyse(fc.SirkaDo, c.Sirka)) return false;
  if (!t.Alespon(fc.VekOd, c.Vek) || !t.Nejvyse(fc.VekDo, c.Vek)) return false;
  if (!t.MesiceBlizko(fc.kListy, c.kListy) || !t.MesiceBlizko(fc.kKvety, c.kKvety) ||
      !t.MesiceBlizko(fc.kPlody, c.kPlody))
    return false;
  if (!t.BarvaBlizko(fc.Kura, c.Kura)) return false;
  if (!t.Alespon(fc.aListy, c.aListy) || !t.Alespon(fc.aKvety, c.aKvety) || !t.Alespon(fc.aPlody, c.aPlody))
    return false;
  if (!t.Rovno(fc.KvetyVune, c.KvetyVune) || !t.Nejvyse(fc.KvetyOd, c.KvetyOd)) return false;
  if (!NarokySplnuje(t, f.Nar, d.Nar) || !VlastnostiSplnuje(t, f.Vla, d.Vla)) return false;
  for (Integer k = 0; k < PocetPouziti; ++k)
    if (!t.Rovno(f.Pou.Dej(k), d.Pou.Dej(k))) return false;
  return true;
}

bool JeVlastni(const tDrevina& d) { return (d.Zadal & 0x7FFF) != 0; }

}  // namespace

// The record's type picks the half of the filter that applies, and a plant whose half is switched
// off passes. The switches are read from Filtr, so they must be set before Prefiltruj calls this.
bool tDreviny::SplnujeFiltr(Integer aIndex) const {
  tDrevina d;
  RStrom(aIndex, d);
  const bool trvalka = d.TypPolozky == tpTrvalka;
  if (!(trvalka ? Filtr.AktivniTr : Filtr.AktivniDr)) return true;
  if (!ObsahujeSlova(Filtr.Lat, d.DejNazevVedecky()) || !ObsahujeSlova(Filtr.Ces, d.DejNazevCesky())) return false;
  return trvalka ? TrvalkaSplnuje(Filtr, d) : DrevinaSplnuje(Filtr, d);
}

void tDreviny::Prefiltruj() {
  // Bits are only ever set below, so old results must be cleared first. Record 19 has bit 3 of
  // byte 2.
  Filtrovane.fill(0);
  const Integer n = PocetPolozekCelkem();
  for (Integer i = 0; i < n; ++i)
    if (SplnujeFiltr(i)) Filtrovane[static_cast<size_t>(i / 8)] |= static_cast<Byte>(1 << (i % 8));
}

// The order matters: Prefiltruj judges the records by Filtr, and PripravAktKey reads the bits that
// Prefiltruj sets.
void tDreviny::ZapniFiltr(const tDrevinaFiltr& aFiltr) {
  Filtr = aFiltr;
  Prefiltruj();
  PripravAktKey();
}

bool tDreviny::FiltrNastaven(const tDrevinaFiltr* aFiltr) const {
  const auto* bajty = reinterpret_cast<const Byte*>(aFiltr ? aFiltr : &Filtr);
  // Looks at raw bytes from Lat to the end, padding included, so an empty filter has to be
  // zero-filled; what lies before Lat does not count.
  for (size_t i = offsetof(tDrevinaFiltr, Lat); i < sizeof(tDrevinaFiltr); ++i)
    if (bajty[i] != 0) return true;
  return false;
}

void tDreviny::PrepniFiltry(bool aFiltrDr, bool aFiltrTr, bool aSmiDreviny, bool aSmiTrvalky, bool aSmiVlastni,
                            bool aSmiPuvodni) {
  // A blank filter cannot be switched on: both halves go off.
  if ((!aFiltrDr && !aFiltrTr) || !FiltrNastaven()) aFiltrDr = aFiltrTr = false;
  Filtr.AktivniDr = aFiltrDr;
  Filtr.AktivniTr = aFiltrTr;
  SmiDreviny = aSmiDreviny;
  SmiTrvalky = aSmiTrvalky;
  SmiVlastni = aSmiVlastni;
  SmiPuvodni = aSmiPuvodni;
  PripravAktKey();
}

Integer tDreviny::PocetPolozekAkt() const {
  // Has to be the same condition as in PripravAktKey, which points UseKey at AktKey exactly when
  // it holds; otherwise the count and the order would not belong together.
  const bool omezeno = FiltrZapnuty() || !SmiDreviny || !SmiTrvalky || !SmiVlastni || !SmiPuvodni;
  return omezeno ? UseKeyPocet : PocetPolozekCelkem();
}

void tDreviny::PripravAktKey() {
  UseKey = fRaditCes ? &CesKey : &LatKey;
  const Integer n = PocetPolozekCelkem();
  UseKeyPocet = n;
  const bool vsechnySmi = SmiDreviny && SmiTrvalky && SmiVlastni && SmiPuvodni;
  if (!FiltrZapnuty() && vsechnySmi) return;

  // Bound to the full order before UseKey moves to AktKey at the end, so the plants keep their
  // sorting in the shortened list.
  const tRazeniDrevin& poradi = *UseKey;
  AktKey.fill(0);
  UseKeyPocet = 0;
  for (Integer pozice = 0; pozice < n; ++pozice) {
    const SmallInt p = poradi[static_cast<size_t>(pozice)];
    const tDrevina* d = RStrom_P(p);
    if (!d) continue;
    if (!vsechnySmi) {
      if (d->TypPolozky <= 9 && !SmiDreviny) continue;
      if (d->TypPolozky == tpTrvalka && !SmiTrvalky) continue;
      if (JeVlastni(*d) ? !SmiVlastni : !SmiPuvodni) continue;
    }
    const bool filtrovat = (Filtr.AktivniDr && d->TypPolozky < tpTrvalka) || (Filtr.AktivniTr && d->TypPolozky == tpTrvalka);
    // The bit belongs to the record index p, not to the position in the order.
    if (filtrovat && (Filtrovane[static_cast<size_t>(p / 8)] & (1 << (p % 8))) == 0) continue;
    AktKey[static_cast<size_t>(UseKeyPocet++)] = p;
  }
  UseKey = &AktKey;
}
