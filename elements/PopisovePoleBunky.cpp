/*
 * Holds the four fixed arrangements of the title block as constant tables, and fills, saves and
 * loads the records they place. A layout entry names a record by field and order, and Bunka turns
 * that pair into the stored text and formatting. The line tables use the same grid, but count
 * boundaries instead of cells. A field's number is at once its index in Data, in both caption
 * tables and in the saved stream, so renumbering the fields in one place breaks the others.
 */
#include "elements/PopisovePoleBunky.h"

#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using D = tPopisovePole_DefiniceBunky;
// Each entry reads field, order (1 caption, 2 value), first column, first row, columns spanned,
// rows spanned. {9, 2, 0, 7, 4, 2} puts the value of field 9 over columns 0 to 3 and rows 7 and 8,
// so it ends on row boundary 9, the bottom of this type.
constexpr D Rozlozeni0[] = {
    {0, 1, 0, 0, 1, 1},  {0, 2, 0, 1, 1, 1},  {1, 1, 1, 0, 1, 1},  {1, 2, 1, 1, 1, 1},  {2, 1, 2, 0, 1, 1},
    {2, 2, 2, 1, 1, 1},  {3, 1, 3, 0, 1, 1},  {3, 2, 3, 1, 1, 1},  {10, 2, 4, 0, 2, 2}, {11, 1, 4, 2, 1, 1},
    {11, 2, 5, 2, 1, 1}, {4, 1, 0, 3, 1, 1},  {4, 2, 1, 3, 1, 1},  {5, 1, 2, 3, 1, 1},  {5, 2, 3, 3, 1, 1},
    {12, 1, 4, 3, 1, 1}, {12, 2, 5, 3, 1, 1}, {6, 1, 0, 4, 1, 1},  {6, 2, 1, 4, 3, 1},  {13, 1, 4, 4, 1, 1},
    {13, 2, 5, 4, 1, 1}, {7, 1, 0, 5, 1, 1},  {7, 2, 1, 5, 3, 1},  {14, 1, 4, 5, 1, 1}, {14, 2, 5, 5, 1, 1},
    {8, 1, 0, 6, 1, 1},  {8, 2, 1, 6, 3, 1},  {15, 1, 4, 6, 1, 1}, {15, 2, 5, 6, 1, 1}, {9, 2, 0, 7, 4, 2},
    {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 1}, {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 1}};
// Fields without an entry here are not placed in this type, though their records still exist in
// Data. Fields 6, 8, 9 and 10 have only their value placed, with no caption.
constexpr D Rozlozeni1[] = {{10, 2, 0, 0, 4, 2}, {9, 2, 4, 0, 2, 1},  {1, 1, 4, 1, 1, 1},  {1, 2, 5, 1, 1, 1},
                            {6, 2, 0, 2, 4, 2},  {2, 1, 4, 2, 1, 1},  {2, 2, 5, 2, 1, 1},  {11, 1, 4, 3, 1, 1},
                            {11, 2, 5, 3, 1, 1}, {8, 2, 0, 4, 4, 2},  {12, 1, 4, 4, 1, 1}, {12, 2, 5, 4, 1, 1},
                            {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1}};
// The closing entry is the logo area over columns 0 and 1 and all six rows. Its pair (100, 0) is
// no index into Data, so whoever walks the table must test for PoleLogo before calling Bunka.
constexpr D Rozlozeni2[] = {{8, 1, 2, 0, 1, 1},  {8, 2, 3, 0, 3, 1},  {9, 1, 2, 1, 1, 1},   {9, 2, 3, 1, 3, 1},
                            {5, 1, 2, 2, 1, 1},  {5, 2, 3, 2, 3, 1},  {6, 1, 2, 3, 1, 1},   {6, 2, 3, 3, 3, 1},
                            {1, 1, 2, 4, 1, 1},  {1, 2, 3, 4, 3, 1},  {11, 1, 2, 5, 1, 1},  {11, 2, 3, 5, 1, 1},
                            {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1}, {PoleLogo, 0, 0, 0, 2, 6}};
// Captions mostly stand above their values here, while fields 6 and 7 have the caption beside the
// value, both two rows high.
constexpr D Rozlozeni3[] = {
    {0, 1, 0, 0, 2, 1},  {0, 2, 0, 1, 2, 1},  {1, 1, 2, 0, 2, 1},  {1, 2, 2, 1, 2, 3},  {3, 1, 0, 2, 2, 1},
    {3, 2, 0, 3, 2, 1},  {10, 2, 4, 0, 2, 4}, {6, 1, 0, 4, 1, 2},  {6, 2, 1, 4, 3, 2},  {12, 1, 4, 4, 1, 1},
    {12, 2, 5, 4, 1, 1}, {13, 1, 4, 5, 1, 1}, {13, 2, 5, 5, 1, 1}, {7, 1, 0, 6, 1, 2},  {7, 2, 1, 6, 3, 2},
    {11, 1, 4, 6, 1, 1}, {11, 2, 5, 6, 1, 1}, {9, 2, 0, 8, 4, 2},  {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 2},
    {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 2}};

using C = tCaraPopPole;
// Coordinates are boundary numbers, so they run one further than cells: 0 to 6 across and 0 to 9
// down in this type. The outer frame is not listed in any of these tables.
constexpr C Hlavni0[] = {{4, 0, 4, 9}, {0, 3, 6, 3}, {0, 7, 6, 7}, {5, 7, 5, 9}};
// One boundary can be split between the two weights: column boundary 5 is an ordinary line from
// row 2 to row 7 and a main one from 7 to 9. Above row 2 it is left out, because the value of
// field 10 spans both columns there.
constexpr C Ostatni0[] = {{0, 1, 4, 1}, {0, 2, 6, 2}, {0, 4, 6, 4}, {0, 5, 6, 5}, {4, 6, 6, 6},
                          {1, 0, 1, 3}, {2, 0, 2, 4}, {3, 0, 3, 3}, {5, 2, 5, 7}};
constexpr C Hlavni1[] = {{4, 0, 4, 6}};
constexpr C Ostatni1[] = {{4, 1, 6, 1}, {0, 2, 6, 2}, {4, 3, 6, 3}, {0, 4, 6, 4}, {4, 5, 6, 5}, {5, 1, 5, 6}};
constexpr C Hlavni2[] = {{2, 0, 2, 6}};
constexpr C Ostatni2[] = {{2, 1, 6, 1}, {2, 2, 6, 2}, {2, 3, 6, 3}, {2, 4, 6, 4}, {2, 5, 6, 5}, {4, 5, 4, 6}};
constexpr C Hlavni3[] = {{0, 2, 2, 2}, {0, 4, 6, 4}, {0, 6, 4, 6}, {4, 7, 6, 7},
                         {0, 8, 4, 8}, {2, 0, 2, 4}, {4, 0, 4, 10}, {5, 7, 5, 10}};
constexpr C Ostatni3[] = {{0, 1, 4, 1}, {0, 3, 2, 3}, {4, 5, 6, 5}, {4, 6, 6, 6}, {4, 8, 6, 8}, {1, 4, 1, 8}, {5, 4, 5, 7}};

// The macro only marks the texts for translation. The lookup happens in DejNazevBunky, whose
// context string must stay the same as the one written here.
const char* const NazvyBunek[PocetBunekPopPole] = {
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Autoriz. proj."), QT_TRANSLATE_NOOP("PopisovePoleBunky", "Projektoval"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Kreslil"),        QT_TRANSLATE_NOOP("PopisovePoleBunky", "Kontroloval"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Okres"),          QT_TRANSLATE_NOOP("PopisovePoleBunky", "Místo"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Investor"),       QT_TRANSLATE_NOOP("PopisovePoleBunky", "Stavba"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Objekt"),         QT_TRANSLATE_NOOP("PopisovePoleBunky", "Obsah"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Firma"),          QT_TRANSLATE_NOOP("PopisovePoleBunky", "Datum"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Formát"),         QT_TRANSLATE_NOOP("PopisovePoleBunky", "Stupeň"),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Zakázkové č."),   QT_TRANSLATE_NOOP("PopisovePoleBunky", "Archivní č."),
    QT_TRANSLATE_NOOP("PopisovePoleBunky", "Měřítko"),        QT_TRANSLATE_NOOP("PopisovePoleBunky", "Číslo přílohy")};

// Slovak reports keep their own captions whatever the interface's language.
const char16_t* const NazvyBunekSk[PocetBunekPopPole] = {
    u"Autoriz. proj.", u"Projektoval", u"Kreslil", u"Kontroloval",  u"Kraj",  u"Mesto",                        // NOI18N
    u"Investor",       u"Stavba",      u"Objekt",  u"Obsah",        u"Firma", u"Dátum", u"Formát", u"Stupeň",  // NOI18N
    u"Zákazkové č.",   u"Archívne č.", u"Mierka",  u"Číslo prílohy"};                                          // NOI18N

}  // namespace

// The spans point at constant tables that live as long as the program, so callers may keep them. A
// new type needs a case here, in both line functions, and in the column and row counts.
std::span<const tPopisovePole_DefiniceBunky> RozlozeniPopPole(Integer aTyp) {
  switch (aTyp) {
    case 0: return Rozlozeni0;
    case 1: return Rozlozeni1;
    case 2: return Rozlozeni2;
    case 3: return Rozlozeni3;
    default: return {};
  }
}

std::span<const tCaraPopPole> HlavniCaryPopPole(Integer aTyp) {
  switch (aTyp) {
    case 0: return Hlavni0;
    case 1: return Hlavni1;
    case 2: return Hlavni2;
    case 3: return Hlavni3;
    default: return {};
  }
}

std::span<const tCaraPopPole> OstatniCaryPopPole(Integer aTyp) {
  switch (aTyp) {
    case 0: return Ostatni0;
    case 1: return Ostatni1;
    case 2: return Ostatni2;
    case 3: return Ostatni3;
    default: return {};
  }
}

// The range check comes first because both tables are indexed directly. Report language 1 bypasses
// the translator; any other value goes through it.
QString DejNazevBunky(Integer aIndex) {
  if (aIndex < 0 || aIndex >= PocetBunekPopPole) return {};
  if (Konfigurace().JazykSestavy == 1) return QString::fromUtf16(NazvyBunekSk[aIndex]);
  return QCoreApplication::translate("PopisovePoleBunky", NazvyBunek[aIndex]);
}

Integer DejPocetSloupcu(Integer aTyp) { return aTyp >= 0 && aTyp <= 3 ? 6 : 0; }

// Each count must equal the furthest row its layout reaches: in type 3 the value of field 16
// starts at row 8 and spans 2, which gives 10.
Integer DejPocetRadku(Integer aTyp) {
  constexpr Integer radky[] = {9, 6, 6, 10};
  return aTyp >= 0 && aTyp <= 3 ? radky[aTyp] : 0;
}

// Size 0 means the block's standard size and AlignY 2 centres vertically. With aSmazatText false
// the text survives, which NastavVychoziParametry relies on.
void tBunkaPopPoleNova0::Init(Boolean aSmazatText) {
  if (aSmazatText) Text.clear();
  Velikost = 0;
  VelikostVProcentech = Tucne = Kurziva = Podtrzene = Skrtnute = false;
  BarvaPozadiBgra = 0;
  AlignX = 0;
  AlignY = 2;
}

void tBunkaPopPoleNova0::Put(TStream& s) const {
  tZapisPoli p(s);
  p(Text, Velikost, VelikostVProcentech, Tucne, Kurziva, Podtrzene, Skrtnute, BarvaPozadiBgra, AlignX, AlignY);
}

// Takes the fields in exactly the order Put writes them. Those passed to Od are tied to a file
// version number, so they must keep both their number and their place in the sequence.
void tBunkaPopPoleNova0::Get(TStream& s) {
  tCteniPoli p(s);
  p(Text, Velikost);
  p.Od(6087, VelikostVProcentech);
  p(Tucne, Kurziva, Podtrzene, Skrtnute, BarvaPozadiBgra);
  p.Od(6086, AlignX, AlignY);
}

void tBunkyPopPoleObj::Put(TStream& s) const {
  s.WriteValue<Integer>(PocetBunekPopPole);
  for (const auto& bunka : Data)
    for (const tBunkaPopPoleNova0& zaznam : bunka) zaznam.Put(s);
}

// The stored count limits the loop together with the array size. A file with fewer fields leaves
// the remaining records as they were, since nothing is reset beforehand.
void tBunkyPopPoleObj::Get(TStream& s) {
  const Integer pocet = s.ReadValue<Integer>();
  for (Integer i = 0; i < std::min(pocet, PocetBunekPopPole); ++i) {
    auto& bunka = Data[static_cast<size_t>(i)];
    if (s.VerzeSouboru() > 6002) {
      bunka[0].Get(s);
      bunka[1].Get(s);
    } else {
      // The older form keeps the two texts together, then two integers, then the two sizes. The
      // integers are not used, but must be read so that the sizes are taken from the right
      // position. All other formatting keeps its current value.
      bunka[0].Text = NactiString(s);
      bunka[1].Text = NactiString(s);
      s.ReadValue<Integer>();
      s.ReadValue<Integer>();
      bunka[0].Velikost = s.ReadFinite<Double>();
      bunka[1].Velikost = s.ReadFinite<Double>();
    }
  }
}

void tBunkyPopPoleObj::NastavVychoziParametry(Byte aTypPole, Boolean aNastavitNazvy) {
  for (Integer i = 0; i < PocetBunekPopPole; ++i) {
    if (aNastavitNazvy) Bunka(i, 1).Text = DejNazevBunky(i);
    for (tBunkaPopPoleNova0& z : Data[static_cast<size_t>(i)]) {
      z.Init(false);
      z.AlignX = aTypPole == 3 ? 1 : 0;
    }
  }
  // This has to follow the loop, because Init would wipe these settings. Type 3 centres everything
  // first, then the values of 6, 7 and 9 return to the left, while their captions stay centred.
  if (aTypPole == 3) {
    for (const Integer i : {6, 7, 9}) Bunka(i, 2).AlignX = 0;
    for (const Integer i : {9, 16, 17}) {
      Bunka(i, 2).Velikost = 162;
      Bunka(i, 2).VelikostVProcentech = true;
    }
    Bunka(17, 2).Tucne = true;
  }
}
