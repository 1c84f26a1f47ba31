/*
 * Turns the rows of a CSV plant list into plant records and stops at the first fault with a
 * message naming where it lies. The first row becomes a map from column name to position, and each
 * later row is wrapped with that map in a reader that fetches, range-checks and converts single
 * cells. Fields common to both kinds of plant are filled first, then cells foreign to the plant's
 * kind are refused, and only then does the woody or the perennial routine fill the rest. Ids and
 * scientific names are tracked across the whole list, so one bad or repeated row means no list is
 * returned at all.
 */
#include "tools/VychoziDreviny.h"

#include "core/Datumy.h"
#include "platform/Vyjimky.h"
#include "tools/HodnotyDrevin.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Which kind of plant may fill a column; a filled cell of the other kind is a fault, not something
// to ignore.
enum class tPlati { Vsem, Drevinam, Trvalkam };

struct tSloupec {
  const char* Nazev;
  tPlati Plati;
};

// Serves both the header check and the per-row check of foreign cells. A name added here becomes
// mandatory in the header of the list, though its order there is free.
constexpr tSloupec Sloupce[] = {
    {"Cislo", tPlati::Vsem},         {"TypPolozky", tPlati::Vsem},       {"NazevVedecky", tPlati::Vsem},
    {"NazevCesky", tPlati::Vsem},    {"NazevSlovensky", tPlati::Vsem},   {"Autor", tPlati::Vsem},
    {"Puvod", tPlati::Vsem},         {"Puvod2", tPlati::Vsem},           {"Sortiment", tPlati::Vsem},
    {"Typ", tPlati::Vsem},           {"Stalezel", tPlati::Vsem},         {"Vzrust", tPlati::Drevinam},
    {"Vyska", tPlati::Drevinam},     {"Sirka", tPlati::Drevinam},        {"Vek", tPlati::Drevinam},
    {"Koruna", tPlati::Drevinam},    {"Rust", tPlati::Drevinam},         {"Listy", tPlati::Vsem},
    {"ListyPodzim", tPlati::Drevinam}, {"Kvety", tPlati::Vsem},          {"KvetyMesice", tPlati::Vsem},
    {"KvetyVune", tPlati::Drevinam}, {"Plody", tPlati::Drevinam},        {"PlodyMesice", tPlati::Drevinam},
    {"Kura", tPlati::Drevinam},      {"Svetlo", tPlati::Drevinam},       {"Stanoviste", tPlati::Drevinam},
    {"ZimniPrikr", tPlati::Drevinam}, {"Rez", tPlati::Drevinam},         {"HodneCa", tPlati::Drevinam},
    {"Jedovatost", tPlati::Drevinam}, {"AtraktJed", tPlati::Drevinam},   {"Trnitost", tPlati::Drevinam},
    {"Lecivy", tPlati::Drevinam},    {"Krehkost", tPlati::Drevinam},     {"Odnozovani", tPlati::Drevinam},
    {"OdZasoleni", tPlati::Drevinam}, {"Pouziti", tPlati::Drevinam},     {"VyskaOd", tPlati::Trvalkam},
    {"VyskaDo", tPlati::Trvalkam},   {"KsMOd", tPlati::Trvalkam},        {"KsMDo", tPlati::Trvalkam},
    {"Okruhy", tPlati::Trvalkam},
};

// The position of a code is the habitat index passed to NastavOkruh, so "G" is 0 and "Fr2" is 3.
// Reordering the entries would silently change what existing lists mean.
const char* const KodyOkruhu[PocetOkruhuTrvalek] = {"G",  "GR", "Fr1", "Fr2", "Fr3", "SH",  "H",  "FS", "M",
                                                    "SF", "A",  "B",   "WR1", "WR2", "W1", "W2", "W3"};

// One row of the list with the header's column positions; every fault names the
// line and the column.
class tRadekDreviny {
public:
  // Keeps references only, so the row and the column map must outlive this object.
  tRadekDreviny(const tRadekCsv& aRadek, const QHash<QString, int>& aSloupce)
      : fRadek(aRadek), fSloupce(aSloupce) {}

  // Since this never returns, callers may use a value straight after the check that reports it
  // missing.
  [[noreturn]] void Chyba(const char* aSloupec, const QString& aText) const {
    throw Exception(QStringLiteral("line %1, column %2: %3").arg(fRadek.Cislo).arg(QLatin1String(aSloupec), aText));
  }
  [[noreturn]] void Chyba(const QString& aText) const {
    throw Exception(QStringLiteral("line %1: %2").arg(fRadek.Cislo).arg(aText));
  }

  // Expects a name from Sloupce and a row with as many fields as the header. A name absent from
  // the map would yield position 0 and quietly read the first column.
  QString Text(const char* aSloupec) const { return fRadek.Pole.at(fSloupce.value(QLatin1String(aSloupec))).trimmed(); }
  bool Prazdny(const char* aSloupec) const { return Text(aSloupec).isEmpty(); }

  // An empty cell is 0 unless the value is required.
  int Cislo(const char* aSloupec, int aMin, int aMax, bool aPovinne = false) const {
    const QString text = Text(aSloupec);
    if (text.isEmpty()) {
      if (aPovinne) Chyba(aSloupec, QStringLiteral("a value is required"));
      // Returned without the range test, so a column with a minimum of 1 must also be marked as
      // required if 0 is not acceptable.
      return 0;
    }
    bool ok = false;
    // A number too large for int also clears ok, so it ends in the same message as plain text.
    const int hodnota = text.toInt(&ok);
    if (!ok || hodnota < aMin || hodnota > aMax)
      Chyba(aSloupec, QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(text).arg(aMin).arg(aMax));
    return hodnota;
  }

  // Takes the text separately so that one cell can hold several colours; the column is needed only
  // for the message.
  Byte Barva(const char* aSloupec, const QString& aText) const {
    const std::optional<Byte> barva = BarvaPodleNazvu(aText);
    if (!barva) Chyba(aSloupec, QStringLiteral("unknown colour \"%1\"").arg(aText));
    return *barva;
  }
  Byte Barva(const char* aSloupec) const { return Prazdny(aSloupec) ? 0 : Barva(aSloupec, Text(aSloupec)); }

  // "5", or a range "3-4" that may run over the new year ("11-3").
  std::array<bool, 12> Mesice(const char* aSloupec) const {
    // Index 0 is January; an empty cell leaves all twelve months false.
    std::array<bool, 12> mesice{};
    const QString text = Text(aSloupec);
    if (text.isEmpty()) return mesice;
    const QStringList meze = text.split(u'-');
    bool ok1 = false, ok2 = false;
    const int od = meze.value(0).trimmed().toInt(&ok1);
    // A single month serves as both ends of the range, and ok2 takes over the result of ok1. Three
    // or more parts also land here but are refused by the size test below.
    const int doMesice = meze.size() == 2 ? meze[1].trimmed().toInt(&ok2) : (ok2 = ok1, od);
    if (meze.size() > 2 || !ok1 || !ok2 || od < 1 || od > 12 || doMesice < 1 || doMesice > 12)
      Chyba(aSloupec, QStringLiteral("\"%1\" is no month 1..12 nor a range of them").arg(text));
    // The end is tested after marking, so "5" marks just May and "4-3" marks the whole year. For
    // "11-3" m runs 11, 12, 1, 2, 3, as 12 % 12 + 1 is 1. The loop ends only because both limits
    // were checked to lie within 1..12.
    for (int m = od;; m = m % 12 + 1) {
      mesice[m - 1] = true;
      if (m == doMesice) break;
    }
    return mesice;
  }

  // A short-string field must hold the whole text, every character of it.
  template <int N>
  void NastavText(tShortString<N>& aPole, const char* aSloupec, bool aPovinne) const {
    const QString text = Text(aSloupec);
    if (aPovinne && text.isEmpty()) Chyba(aSloupec, QStringLiteral("a value is required"));
    // Length is checked before storing, so that a difference found when reading the field back can
    // be put down to the encoding.
    if (text.size() > N) Chyba(aSloupec, QStringLiteral("\"%1\" is longer than %2 characters").arg(text).arg(N));
    aPole.Nastav(text);
    if (aPole.Text() != text)
      Chyba(aSloupec, QStringLiteral("\"%1\" has characters that Windows-1250 cannot hold").arg(text));
  }

  // Any text counts as filled, even "0": a woody plant with 0 in VyskaOd is refused.
  void KontrolujPlatnost(bool aTrvalka) const {
    for (const tSloupec& s : Sloupce) {
      const bool neplati = (s.Plati == tPlati::Drevinam && aTrvalka) || (s.Plati == tPlati::Trvalkam && !aTrvalka);
      if (neplati && !Prazdny(s.Nazev))
        Chyba(s.Nazev, aTrvalka ? QStringLiteral("does not apply to a perennial")
                                : QStringLiteral("does not apply to a woody plant"));
    }
  }

private:
  const tRadekCsv& fRadek;
  const QHash<QString, int>& fSloupce;
};

// Expects d to start as an empty plant, because months without foliage, flowers or fruit are not
// written here and keep what d came with.
void NactiDrevinu(const tRadekDreviny& r, tDrevina& d) {
  tCharakt& c = d.Cha;
  c.Sortiment = static_cast<Byte>(r.Cislo("Sortiment", 0, 7));
  c.Puvod2 = static_cast<Byte>(r.Cislo("Puvod2", 0, 4));
  // Required because 0 is itself a valid choice, which an empty cell would otherwise pick
  // unnoticed. The same holds for Vzrust.
  c.Typ = static_cast<Byte>(r.Cislo("Typ", 0, 2, true));
  c.Stalezel = static_cast<Byte>(r.Cislo("Stalezel", 0, 2));
  c.Vzrust = static_cast<Byte>(r.Cislo("Vzrust", 0, 2, true));
  c.Vyska = static_cast<SmallInt>(r.Cislo("Vyska", 1, 32767, true));
  c.Sirka = static_cast<SmallInt>(r.Cislo("Sirka", 1, 32767, true));
  c.Vek = static_cast<SmallInt>(r.Cislo("Vek", 1, 5000, true));

  const std::optional<tTvar> koruna = TvarKorunyPodleNazvu(r.Text("Koruna"));
  if (!koruna) r.Chyba("Koruna", QStringLiteral("unknown crown shape \"%1\"").arg(r.Text("Koruna")));
  c.Koruna = *koruna;
  c.Koruna0 = *koruna;
  // An empty cell means medium growth; any other text must be a known name. The result is ten
  // points of a curve, copied whole.
  const std::optional<std::array<Byte, 10>> rust =
      RustovaKrivkaPodleNazvu(r.Prazdny("Rust") ? QStringLiteral("střední") : r.Text("Rust"));
  if (!rust) r.Chyba("Rust", QStringLiteral("unknown growth \"%1\"").arg(r.Text("Rust")));
  std::copy(rust->begin(), rust->end(), c.Rust);
  c.Plnost = 50;

  // Evergreens keep their foliage all year; the others from April, October showing
  // the autumn colour when there is one.
  const Byte listy = r.Barva("Listy");
  // An empty Stalezel reads as 0 and so takes the branch with seasonal foliage, as does 1.
  if (c.Stalezel == 2) {
    if (!r.Prazdny("ListyPodzim")) r.Chyba("ListyPodzim", QStringLiteral("an evergreen has no autumn colour"));
    std::fill(std::begin(c.kListy), std::end(c.kListy), listy);
  } else {
    for (int m = 4; m <= 10; ++m) c.kListy[m - 1] = listy;
    // Index 9 is October, so this replaces the leaf colour the loop has just written there.
    if (!r.Prazdny("ListyPodzim")) c.kListy[9] = r.Barva("ListyPodzim");
  }

  // Comparing the two flags lets through both cells empty or both filled; a colour without months
  // would never show, and months without a colour would have nothing to show.
  if (r.Prazdny("Kvety") != r.Prazdny("KvetyMesice"))
    r.Chyba("KvetyMesice", QStringLiteral("flower colour and flowering months go together"));
  // Tested before the colour lookup, so that "a+b" gets this message and not one about an unknown
  // colour.
  if (r.Text("Kvety").contains(u'+')) r.Chyba("Kvety", QStringLiteral("a woody plant has one flower colour"));
  const Byte kvety = r.Barva("Kvety");
  const std::array<bool, 12> kveteni = r.Mesice("KvetyMesice");
  if (r.Prazdny("Plody") != r.Prazdny("PlodyMesice"))
    r.Chyba("PlodyMesice", QStringLiteral("fruit colour and fruit months go together"));
  const Byte plody = r.Barva("Plody");
  const std::array<bool, 12> plodeni = r.Mesice("PlodyMesice");
  // Flowers and fruit have separate monthly arrays, so a month may carry both.
  for (int m = 0; m < 12; ++m) {
    if (kveteni[m]) c.kKvety[m] = kvety;
    if (plodeni[m]) c.kPlody[m] = plody;
  }
  c.Kura = r.Barva("Kura");
  c.KvetyVune = static_cast<Byte>(r.Cislo("KvetyVune", 0, 3));

  tNaroky& n = d.Nar;
  // Light and soil moisture decide where a plant can go, so every plant states them.
  n.Svetlo = static_cast<Byte>(r.Cislo("Svetlo", 1, 7, true));
  n.Stanoviste = static_cast<Byte>(r.Cislo("Stanoviste", 1, 31, true));
  n.ZimniPrikr = static_cast<Byte>(r.Cislo("ZimniPrikr", 0, 2));
  n.Rez = static_cast<Byte>(r.Cislo("Rez", 0, 3));
  n.HodneCa = static_cast<Byte>(r.Cislo("HodneCa", 0, 4));

  tVlastnosti& v = d.Vla;
  v.Jedovatost = static_cast<Byte>(r.Cislo("Jedovatost", 0, 4));
  v.AtraktJed = static_cast<Byte>(r.Cislo("AtraktJed", 0, 3));
  v.Trnitost = static_cast<Byte>(r.Cislo("Trnitost", 0, 2));
  v.Lecivy = static_cast<Byte>(r.Cislo("Lecivy", 0, 2));
  v.Krehkost = static_cast<Byte>(r.Cislo("Krehkost", 0, 3));
  v.Odnozovani = static_cast<Byte>(r.Cislo("Odnozovani", 0, 3));
  v.OdZasoleni = static_cast<Byte>(r.Cislo("OdZasoleni", 0, 3));

  // A list of use numbers separated by spaces, such as "3 12"; an empty cell sets no use. Each
  // number is checked before it serves as an index.
  for (const QString& pouziti : r.Text("Pouziti").split(u' ', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int k = pouziti.toInt(&ok);
    if (!ok || k < 0 || k >= PocetPouziti)
      r.Chyba("Pouziti", QStringLiteral("\"%1\" is no use 0..%2").arg(pouziti).arg(PocetPouziti - 1));
    d.Pou.Nastav(k, 2);
  }
}

// Fills the perennial's own parts of the record, TrvCha and TrvStan. Unlike a woody plant, it has
// one foliage colour for the year, and its flower colours are kept apart from the months, which
// are mere flags.
void NactiTrvalku(const tRadekDreviny& r, tDrevina& d) {
  tCharaktTrvalky& c = d.TrvCha;
  c.Sortiment = static_cast<Byte>(r.Cislo("Sortiment", 0, 7));
  c.Puvod2 = static_cast<Byte>(r.Cislo("Puvod2", 0, 4));
  c.Typ = static_cast<Byte>(r.Cislo("Typ", 0, 5, true));
  c.Stalezel = static_cast<Byte>(r.Cislo("Stalezel", 0, 3));
  c.VyskaOd = static_cast<SmallInt>(r.Cislo("VyskaOd", 0, 32767, true));
  // The lower height is the minimum here, so 40 to 40 passes and 40 to 30 is refused. This needs
  // VyskaOd to be read first; KsMOd and KsMDo work the same way.
  c.VyskaDo = static_cast<SmallInt>(r.Cislo("VyskaDo", c.VyskaOd, 32767, true));
  c.KsMOd = static_cast<SmallInt>(r.Cislo("KsMOd", 0, 1000));
  c.KsMDo = static_cast<SmallInt>(r.Cislo("KsMDo", c.KsMOd, 1000));
  c.BarvaOlisteni = r.Barva("Listy");

  const QStringList barvy = r.Text("Kvety").split(u'+', Qt::SkipEmptyParts);
  // Must come before the loop, which writes one entry of KvetyBarvy per colour.
  if (barvy.size() > 5) r.Chyba("Kvety", QStringLiteral("at most five flower colours"));
  for (int i = 0; i < barvy.size(); ++i) c.KvetyBarvy[i] = r.Barva("Kvety", barvy[i].trimmed());
  // Looks at the split list, not at the cell, so a lone "+" counts as no colour.
  if (barvy.isEmpty() != r.Prazdny("KvetyMesice"))
    r.Chyba("KvetyMesice", QStringLiteral("flower colours and flowering months go together"));
  const std::array<bool, 12> kveteni = r.Mesice("KvetyMesice");
  for (int m = 0; m < 12; ++m) c.KvetyMesice[m] = kveteni[m] ? 1 : 0;

  // The habitat classes are all a perennial says about light and soil.
  if (r.Prazdny("Okruhy")) r.Chyba("Okruhy", QStringLiteral("a value is required"));
  for (QString kod : r.Text("Okruhy").split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)) {
    // Codes may be separated by spaces, commas or both, as in "Fr1, M". The comparison is
    // case-sensitive, so "fr1" is unknown.
    const auto k = std::find_if(std::begin(KodyOkruhu), std::end(KodyOkruhu),
                                [&](const char* aKod) { return kod == QLatin1String(aKod); });
    if (k == std::end(KodyOkruhu)) r.Chyba("Okruhy", QStringLiteral("unknown habitat \"%1\"").arg(kod));
    d.TrvStan.NastavOkruh(static_cast<Integer>(k - std::begin(KodyOkruhu)), true);
  }
}

// Maps each column name to its position. Since unknown, repeated and missing names are all
// refused, the map ends up with exactly the names in Sloupce, and its size can be compared with
// the field count of each row.
QHash<QString, int> NactiHlavicku(const tRadekCsv& aHlavicka) {
  QHash<QString, int> sloupce;
  for (int i = 0; i < aHlavicka.Pole.size(); ++i) {
    const QString nazev = aHlavicka.Pole[i].trimmed();
    const bool znamy = std::any_of(std::begin(Sloupce), std::end(Sloupce),
                                   [&](const tSloupec& s) { return nazev == QLatin1String(s.Nazev); });
    if (!znamy) throw Exception(QStringLiteral("line %1: unknown column \"%2\"").arg(aHlavicka.Cislo).arg(nazev));
    if (sloupce.contains(nazev))
      throw Exception(QStringLiteral("line %1: column \"%2\" given twice").arg(aHlavicka.Cislo).arg(nazev));
    sloupce.insert(nazev, i);
  }
  for (const tSloupec& s : Sloupce)
    if (!sloupce.contains(QLatin1String(s.Nazev)))
      throw Exception(QStringLiteral("line %1: column \"%2\" is missing").arg(aHlavicka.Cislo).arg(QLatin1String(s.Nazev)));
  return sloupce;
}

}  // namespace

// The first row must be the header; a header with no rows after it gives an empty list.
std::vector<tVychoziDrevina> PrevedVychoziDreviny(const std::vector<tRadekCsv>& aRadky) {
  if (aRadky.empty()) throw Exception(QStringLiteral("the plant list is empty"));
  const QHash<QString, int> sloupce = NactiHlavicku(aRadky.front());
  // Read once, so that all plants of one run carry the same date even past midnight.
  const Word dnes = DnesniDatum();

  std::vector<tVychoziDrevina> dreviny;
  QSet<int> cisla;
  QSet<QString> nazvy;
  for (size_t i = 1; i < aRadky.size(); ++i) {
    const tRadekCsv& radek = aRadky[i];
    // Has to precede any reading of cells, since the reader looks fields up by header position
    // without checking the row's length.
    if (radek.Pole.size() != sloupce.size())
      throw Exception(QStringLiteral("line %1: %2 fields where the header names %3")
                          .arg(radek.Cislo).arg(radek.Pole.size()).arg(sloupce.size()));
    const tRadekDreviny r(radek, sloupce);
    // Each row starts from a fresh empty plant, so nothing carries over from the row before. The
    // line number travels along with the result.
    tVychoziDrevina v{PrazdnaDrevina(), r.Text("NazevSlovensky"), radek.Cislo};
    tDrevina& d = v.Drevina;

    // Projects keep plants by id, so an id once shipped must never change or return.
    const int cislo = r.Cislo("Cislo", 1, 0x7FFF, true);
    if (cisla.contains(cislo)) r.Chyba("Cislo", QStringLiteral("id %1 is used twice").arg(cislo));
    cisla.insert(cislo);
    d.Cislo = static_cast<Word>(cislo);
    d.Zadal = 0;
    d.ZadalDne = dnes;

    // The range still lets 2 to 9 through; the test after it narrows the choice to the three known
    // types.
    const int typ = r.Cislo("TypPolozky", 0, tpTrvalka, true);
    if (typ != tpDrevina && typ != tpDrevina1 && typ != tpTrvalka)
      r.Chyba("TypPolozky", QStringLiteral("%1 is neither 0, 1 (woody plant) nor 10 (perennial)").arg(typ));
    d.TypPolozky = static_cast<Byte>(typ);

    r.NastavText(d.Lat_Win1250, "NazevVedecky", true);
    r.NastavText(d.Ces_Win1250, "NazevCesky", true);
    // A scratch field: the Slovak name was already taken from the cell above, and this only
    // applies the same checks of presence, length (50) and encoding to it.
    tShortString<50> slovensky;
    r.NastavText(slovensky, "NazevSlovensky", true);
    r.NastavText(d.Autor_Win1250, "Autor", false);
    r.NastavText(d.Puvod_Win1250, "Puvod", false);
    // Compares the name as the record gives it back, so it must follow the storing of
    // NazevVedecky.
    if (nazvy.contains(d.DejNazevVedecky()))
      r.Chyba("NazevVedecky", QStringLiteral("\"%1\" is listed twice").arg(d.DejNazevVedecky()));
    nazvy.insert(d.DejNazevVedecky());

    // Comes before the two readers because neither looks at the other kind's columns, and a value
    // put there would otherwise be lost without a word.
    r.KontrolujPlatnost(d.JeTrvalka());
    if (d.JeTrvalka())
      NactiTrvalku(r, d);
    else
      NactiDrevinu(r, d);
    dreviny.push_back(v);
  }
  return dreviny;
}

std::vector<tVychoziDrevina> NactiVychoziDreviny(const QString& aSoubor) {
  try {
    return PrevedVychoziDreviny(NactiCsv(aSoubor));
  } catch (const Exception& e) {
    throw Exception(QStringLiteral("%1, %2").arg(aSoubor, e.Message));
  }
}
