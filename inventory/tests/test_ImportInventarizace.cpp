// The import of a tree survey: a workbook made by openpyxl with good and bad rows goes
// into a plan with a measuring line as single plants, a row planting and groups, with
// the protocol saying what became of every row, the line getting its measured points,
// and one undo step taking everything back; the helpers that read the sheet's texts.
#include "core/tests/CeskeNastaveni.h"
#include "elements/MerickaPrimka.h"
#include "elements/RadovaVysadba.h"
#include "elements/Skupina.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "inventory/ImportInventarizace.h"
#include "inventory/XlsxImport.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "project/UndoZaznamy.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs the survey import from end to end on a small plan: the fixture's tests write rows into a
// workbook, read it back and let ImportujInventarizaci() turn them into elements, then check the
// plan and, where it matters, the protocol, the change flag and the undo record. The project
// starts with one measuring line at index 0, so imported elements follow from index 1 in the order
// of the sheet. The last two tests need no workbook and check how headings and sizes are read.
class ImportInventarizace : public CeskeNastaveni {
protected:
  void SetUp() override {
    CeskeNastaveni::SetUp();
    auto mp = std::make_unique<tMerickaPrimka>(&Pr);
    mp->Nazev = QStringLiteral("mp1");
    mp->SetX(100);
    mp->SetY(50);
    // The end is relative to the start: the line runs from (100, 50) to (100, 80), so a station of
    // 10 adds 10 to y and a perpendicular of 2 adds 2 to x.
    mp->KonecX = 0;
    mp->KonecY = 30;
    Boolean ok = false;
    Primka = static_cast<tMerickaPrimka*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(mp), true, ok));
    // Adding the line belongs to the set-up, so the flag is cleared; afterwards Zmeneno() tells
    // only what the import did.
    Pr.SetZmeneno(false);
  }

  // Imports the rows under the headings into the plan; answers the protocol.
  QStringList Importuj(const QJsonArray& aRadky, tSloupceInventarizace aSloupce, tVolbyImportuInventarizace aVolby = {},
                       Boolean aOcekavano = true) {
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("inventura.xlsx");
    VytvorSesit(soubor, aRadky);
    tXlsxImport t(soubor);
    t.Pripoj();
    QStringList protokol;
    std::vector<Integer> prubeh;
    EXPECT_EQ(ImportujInventarizaci(Pr, &Okno, t, aSloupce, aVolby, [&](const QString& r) { protokol << r; },
                                    [&](Integer r) { prubeh.push_back(r); }),
              aOcekavano);
    // One progress call is due per data row; PocetRadku() counts the heading row too, hence the
    // minus one. A refused import is not held to this.
    if (aOcekavano) EXPECT_EQ(static_cast<int>(prubeh.size()), t.PocetRadku() - 1);
    return protokol;
  }
  tObjektTV* Prvek(Integer i) const { return Pr.VsechnyPrvky->GetItem(i); }
  static std::vector<tBod> Obrys(tObjektTV* aPrvek) {
    std::vector<tBod> v;
    for (Integer i = 0; i < aPrvek->DejPocetBodu(0); ++i) v.push_back(aPrvek->DejAbsBodCary(0, i));
    return v;
  }

  tTestovaciDatabanka Databanka{StromyInventarizace()};
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  // Binds to Pr, its element list and Zaznam, so it has to stay declared after them: members are
  // built in this order and destroyed in reverse.
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};
  // Not owned here: the element belongs to the project's list, and the pointer is good only while
  // it stays there.
  tMerickaPrimka* Primka = nullptr;
};

// The order must agree with the indexes in SloupceNadpisu() and with the cells of the rows written
// under these headings.
const QJsonArray Nadpisy{"Poř. č.", "Název taxonu", "Obvod kmene", "Výška", "Průměr koruny", "Věk", "Plocha", "Počet",
                         "Sad. hodnota", "Měřická přímka", "Kolmice", "Staničení", "Zdravotní stav", "Poznámka"};

tSloupceInventarizace SloupceNadpisu() {
  tSloupceInventarizace s;
  s.InvKod = 0;
  s.Lat = 1;
  s.Kmen = 2;
  s.Vyska = 3;
  s.Sirka = 4;
  s.Vek = 5;
  s.Plocha = 6;
  s.Pocet = 7;
  s.SadHodnota = 8;
  s.Primka = 9;
  s.SouradniceX = 10;
  s.SouradniceY = 11;
  s.ZdravotniStav = 12;
  s.Poznamka = 13;
  return s;
}

void OcekavejBod(const tBod& a, double x, double y, const char* aCo) {
  EXPECT_NEAR(a.xx, x, 1e-9) << aCo;
  EXPECT_NEAR(a.yy, y, 1e-9) << aCo;
}

}  // namespace

TEST_F(ImportInventarizace, GoodRowsBecomePlantsBadRowsOnlyProtocolLinesAndOneUndoTakesAllBack) {
  const QJsonValue n;
  // The first row finds the line "mp1" through " MP1 ", so neither case nor outer blanks count.
  // The second gives three points, with slashes in one column and semicolons in the other.
  const QStringList protokol = Importuj(
      {Nadpisy,
       QJsonArray{1, "Tilia cordata", 120, "10 - 20", 8, 40, n, n, "4,5", " MP1 ", 2, 10, "dutina", "dvoják"},
       QJsonArray{2, "Cornus alba", n, "abc", n, n, n, 5, n, "mp1", "1/1/1", "0;10;20", n, n},
       QJsonArray{3, "Acer campestre", n, n, n, n, 12, n, "6", "MP1", "0", "0", n, n},
       QJsonArray{4, "Quercus robur", n, n, n, n, n, n, n, "MP1", 1, 1, n, n},
       QJsonArray{5, "Tilia cordata", n, n, n, n, n, n, n, "MP1", "x1", 1, n, n},
       QJsonArray{6, "Tilia cordata", n, n, n, n, n, n, n, "MP1", n, n, n, n},
       QJsonArray{7, "Tilia cordata", n, n, n, n, "velká", "pár", n, "MP9", 3, 4, n, n},
       QJsonArray{8, "Tilia cordata", n, n, n, n, n, n, n, "MP9", 3, 4, n, n}},
      SloupceNadpisu());
  // The numbers are sheet rows, one above the survey number because of the headings. An error
  // drops the row, a warning does not: the unknown "MP9" alone still gives a plant in row 9, while
  // row 8 fails on its area and count. Checking goes on after such an error, so one row can have
  // several lines.
  const QStringList ocekavano = {
      "    2 - OK - Rostlina přidána (Tilia cordata -> Tilia cordata)",
      "    3 - Upozornění: Nesprávně zadaná výška \"abc\"",
      "    3 - OK - Rostlina přidána (Cornus alba -> Cornus alba)",
      "    4 - Upozornění: Neznámá sadovnická hodnota \"6\"",
      "    4 - OK - Rostlina přidána (Acer campestre -> Acer campestre)",
      "    5 - CHYBA - Název \"Quercus robur\" nenalezen v databance",
      "    6 - CHYBA - Špatně zadaná souřadnice X (kótování) \"x1\"",
      "    6 - CHYBA - Chybí souřadnice i GPS pozice",
      "    7 - CHYBA - Chybí souřadnice i GPS pozice",
      "    8 - CHYBA - Špatně zadaná plocha \"velká\"",
      "    8 - CHYBA - Špatně zadaný počet rostlin \"pár\"",
      "    8 - Upozornění: Měřická přímka s označením \"MP9\" nenalezena",
      "    9 - Upozornění: Měřická přímka s označením \"MP9\" nenalezena",
      "    9 - OK - Rostlina přidána (Tilia cordata -> Tilia cordata)",
  };
  EXPECT_EQ(protokol.join(u'\n').toStdString(), ocekavano.join(u'\n').toStdString());
  // The measuring line and survey rows 1, 2, 3 and 8.
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 5);

  auto* lipa = dynamic_cast<tRostlina*>(Prvek(1));
  ASSERT_NE(lipa, nullptr);
  OcekavejBod({lipa->GetX(), lipa->GetY()}, 102, 60, "2 m right of the line, 10 m along it");
  const tRostlinaObj& r = *lipa->r;
  EXPECT_EQ(r.Rost, 0);
  EXPECT_EQ(r.InvKod, QStringLiteral("1"));
  EXPECT_EQ(r.ObvodKmene, QStringLiteral("120"));
  // Sizes come in metres and are stored in centimetres: "10 - 20" averages to 15 m, so 1500, and
  // the crown of 8 m gives 800.
  EXPECT_EQ(r.Vyska, 1500);
  EXPECT_EQ(r.Sirka, 800);
  EXPECT_EQ(r.Vek, 40);
  EXPECT_EQ(r.SadHodnota, 2);
  EXPECT_EQ(r.Par, rpKontrolovat) << "an existing tree, checked against protection zones, in the lists";
  EXPECT_EQ(r.ZdravotniStavPoznamka, QStringLiteral("dutina"));
  EXPECT_EQ(r.PoznamkaKInventarizaci, QStringLiteral("dvoják"));

  auto* svidy = dynamic_cast<tRadovaVysadba*>(Prvek(2));
  ASSERT_NE(svidy, nullptr);
  EXPECT_EQ(svidy->Typ, 2) << "a shrub makes a hedge";
  // The spacing counts gaps, not plants: 5 plants over 20 m leave 4 gaps of 5 m, so 500 cm.
  EXPECT_EQ(svidy->Spon, 500) << "20 m for 5 plants";
  const std::vector<tBod> rada = Obrys(svidy);
  ASSERT_EQ(rada.size(), 3u);
  for (size_t i = 0; i < 3; ++i) OcekavejBod(rada[i], 101, 50 + 10.0 * i, "the row");
  // The height "abc" was only warned about; the plant is made with zero instead.
  EXPECT_EQ(svidy->r->Vyska, 0);

  auto* skupina = dynamic_cast<tSkupina*>(Prvek(3));
  ASSERT_NE(skupina, nullptr);
  const std::vector<tBod> kruh = Obrys(skupina);
  ASSERT_EQ(kruh.size(), 16u);
  // A group with an area but a single point becomes a circle around it: the radius is sqrt(12 /
  // pi), about 1.954 m.
  EXPECT_NEAR(std::hypot(kruh[4].xx - 100, kruh[4].yy - 50), 1.954, 1e-3);
  // The wide tolerance is for the 16 corners lying on the circle: with straight sides they enclose
  // about 11.69, not 12.
  EXPECT_NEAR(std::fabs(skupina->SpocitejPlochu()), 12, 0.5);

  OcekavejBod({Prvek(4)->GetX(), Prvek(4)->GetY()}, 3, 4, "without its line, the pair as plan coordinates");

  ASSERT_EQ(Primka->Body.size(), 5u) << "the single plant, three of the row and the group's point";
  // The stations arrive as 10, 0, 10, 20 and 0, so without sorting the lime's point would be
  // first. The group's point is at station 0 too, but the row was imported before it.
  EXPECT_EQ(Primka->Body[0].Poznamka, QStringLiteral("Cornus alba"));
  EXPECT_EQ(Primka->Body[0].Y, 0) << "sorted by station";
  EXPECT_TRUE(Pr.Zmeneno());

  ASSERT_EQ(Pr.UndoData->Count(), 1);
  Pr.Undo(Okno);
  EXPECT_EQ(Pr.VsechnyPrvky->GetCount(), 1);
  // Taken from the list again, so the check does not rely on Undo() having kept the object Primka
  // points to.
  auto* primka = dynamic_cast<tMerickaPrimka*>(Prvek(0));
  ASSERT_NE(primka, nullptr);
  EXPECT_TRUE(primka->Body.empty());
}

TEST_F(ImportInventarizace, GpsPositionsWinWhenTheProjectHasItsPosition) {
  const QJsonValue n;
  const QJsonArray radky = {QJsonArray{"Název", "GPS N", "GPS E", "Kolmice", "Staničení", "Počet"},
                            QJsonArray{"Tilia cordata", "49.2001/49.2002", "16.6001", 1, 2, 2},
                            QJsonArray{"Tilia cordata", n, n, 5, 6, n}};
  tSloupceInventarizace s;
  s.Lat = 0;
  s.GpsSirka = 1;
  s.GpsDelka = 2;
  s.SouradniceX = 3;
  s.SouradniceY = 4;
  s.Pocet = 5;
  s.Primka = 6;  // an empty column: the lines' names are looked up empty
  // With an empty name the line matches the empty cells, so both coordinate columns are offsets
  // from (100, 50): 1 and 2 give (101, 52).
  Primka->Nazev.clear();
  Importuj(radky, s);
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 3);
  OcekavejBod({Prvek(1)->GetX(), Prvek(1)->GetY()}, 101, 52, "no project position: the GPS columns count for nothing");

  Pr.Vykres->GpsPoziceSirka = 49.2;
  Pr.Vykres->GpsPoziceDelka = 16.6;
  // The same sheet once more: its two elements are added behind the earlier ones, at indexes 3 and
  // 4.
  Importuj(radky, s);
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 5);
  auto* rada = dynamic_cast<tRadovaVysadba*>(Prvek(3));
  ASSERT_NE(rada, nullptr);
  const std::vector<tBod> body = Obrys(rada);
  ASSERT_EQ(body.size(), 2u);
  // The two latitudes share the single longitude, and two points with a count of 2 make a row. The
  // 1 and 2 in the same row's line columns are passed over.
  for (size_t i = 0; i < 2; ++i) {
    double v = 0, sv = 0;
    ASSERT_TRUE(PrevedGpsNaLokalniSouradnice(49.2, 16.6, 49.2001 + 0.0001 * i, 16.6001, v, sv));
    OcekavejBod(body[i], v, sv, "a GPS point");
  }
  OcekavejBod({Prvek(4)->GetX(), Prvek(4)->GetY()}, 105, 56, "a row without GPS uses its line");
}

TEST_F(ImportInventarizace, TwoPointGroupsAsRectangles) {
  // No row names this line, so X and Y are plan coordinates and the corners below are not shifted
  // by (100, 50).
  Primka->Nazev = QStringLiteral("jiná");
  const QJsonArray radky = {QJsonArray{"Název", "X", "Y", "Plocha"}, QJsonArray{"Acer campestre", "0;4", "0;3", 12},
                            QJsonArray{"Acer campestre", "0;4", "0;0", 12}};
  tSloupceInventarizace s;
  s.Lat = 0;
  s.SouradniceX = 1;
  s.SouradniceY = 2;
  s.Plocha = 3;
  Importuj(radky, s);
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 3);
  const std::vector<tBod> rovnobezny = Obrys(Prvek(1)), stredy = Obrys(Prvek(2));
  ASSERT_EQ(rovnobezny.size(), 4u);
  ASSERT_EQ(stredy.size(), 4u);
  // The points (0, 0) and (4, 3) are opposite corners; a rectangle along the axes through them has
  // just the 12 m² asked for.
  const tBod r[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  // The points (0, 0) and (4, 0) span no such rectangle. They become the centres of two opposite
  // sides 4 m apart, each 12 / 4 = 3 m long, so 1.5 m to either side.
  const tBod s2[] = {{0, -1.5}, {0, 1.5}, {4, 1.5}, {4, -1.5}};
  for (size_t i = 0; i < 4; ++i) {
    // The outline may start at any corner and run either way; four points and four different
    // corners found are enough.
    EXPECT_TRUE(std::ranges::any_of(rovnobezny, [&](const tBod& b) { return std::hypot(b.xx - r[i].xx, b.yy - r[i].yy) < 1e-9; }))
        << "parallel rectangle corner " << i;
    EXPECT_TRUE(std::ranges::any_of(stredy, [&](const tBod& b) { return std::hypot(b.xx - s2[i].xx, b.yy - s2[i].yy) < 1e-9; }))
        << "a flat pair falls back to the rectangle on the centres of two sides, corner " << i;
  }
}

TEST_F(ImportInventarizace, WithoutNameOrPositionColumnsNothingChanges) {
  tSloupceInventarizace s = SloupceNadpisu();
  s.SouradniceY = -1;
  // One coordinate column without the other is not a position. The explicit QJsonValue makes a
  // table of one row; bare braces around Nadpisy could be taken for a copy of it.
  EXPECT_TRUE(Importuj(QJsonArray{QJsonValue(Nadpisy)}, s, {}, false).isEmpty());
  s = SloupceNadpisu();
  s.Lat = -1;
  Importuj(QJsonArray{QJsonValue(Nadpisy)}, s, {}, false);
  EXPECT_EQ(Pr.VsechnyPrvky->GetCount(), 1);
  EXPECT_EQ(Pr.UndoData->Count(), 0);
  EXPECT_FALSE(Pr.Zmeneno());
}

TEST(ImportInventarizaceTexty, HeadingsProposeColumns) {
  const QStringList nadpisy = {"Poř.", "VÝŠKA", "Výška stromu", "Obvod kmene", "Průměr", "Průměr koruny", "Na-saz."};
  // "Výška" is to give column 2 although "VÝŠKA" stands in column 1, and "Průměr koruny" column 5
  // despite the shorter "Průměr" in column 4. "Poř" serves when "Kód" finds nothing, the hyphen in
  // "Na-saz." does not count, and -1 means no column.
  const struct {
    std::vector<const char16_t*> Zlomky;
    Integer Sloupec;
  } pripady[] = {{{u"Výška"}, 2},           {{u"Kmen"}, 3},  {{u"Průměr koruny", u"Průměr"}, 5},
                 {{u"Kód", u"Poř"}, 0},     {{u"Nasaz"}, 6}, {{u"Věk"}, -1}};
  for (const auto& p : pripady) EXPECT_EQ(PriradSloupec(nadpisy, p.Zlomky), p.Sloupec) << QString::fromUtf16(*p.Zlomky.begin()).toStdString();
}

TEST_F(CeskeNastaveni, ValuesAndRangesOfSizes) {
  // Two numbers are averaged, so "2,5-3,5" gives 3. A dash is never a sign here: "-5" is 5. Words
  // around a number are skipped, and a text without digits gives 0.
  const struct {
    const char* Text;
    double Hodnota;
  } pripady[] = {{"14", 14}, {"10 - 20", 15}, {"cca 8 m", 8}, {"-5", 5}, {"1.5", 1.5}, {"2,5-3,5", 3}, {"abc", 0}, {"", 0}};
  for (const auto& p : pripady) EXPECT_DOUBLE_EQ(PrevedRozpetiNaCislo(QString::fromUtf8(p.Text)), p.Hodnota) << p.Text;
}
