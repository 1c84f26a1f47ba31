/*
 * Checks the way of survey points between text and terrain in both directions. Text is first
 * parsed into plain point and line records, which the import then turns into terrain points, lines
 * and triangles as one undo step. The export writes the points back as text, and a round trip
 * shows that both sides agree on columns and heights. Waypoints from GPX are only read here, not
 * imported.
 */
#include "platform/Vyjimky.h"
#include "project/UndoZaznamy.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/ExportBodu.h"
#include "terrain3d/GpxBody.h"
#include "terrain3d/ImportBodu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Returns the points read and sets aChybnych to the number of faulty lines. The default columns
// are number, y, x, height and note.
std::vector<tJtskBodObj> Body(const QByteArray& aText, Integer& aChybnych, const tSloupceBodu& aSloupce = {}) {
  std::vector<tJtskBodObj> body;
  NactiBodyZTextu(aText, aSloupce, body, aChybnych);
  return body;
}

TEST(ImportBodu, RadkyTextovehoSouboru) {
  Integer chybnych = -1;
  // The text mixes the line ends CR LF, LF and a lone CR. The blank line gives neither a point nor
  // an error.
  std::vector<tJtskBodObj> b = Body("1;x y z\r\n\r\n5 -745,5 -1043,25 312,5 a  b c\n"
                                    "6 1 2 3,x pozn\r7 1 2 3 pozn\u00edmka\n",
                                    chybnych);
  EXPECT_EQ(chybnych, 1);  // a letter in the height
  ASSERT_EQ(b.size(), 3u);
  // Everything after ";" is a comment; columns the line does not reach read 0.
  EXPECT_EQ(b[0].n, 1);
  EXPECT_EQ(b[0].y, 0);
  EXPECT_EQ(b[0].x, 0);
  EXPECT_EQ(b[0].z, 0);
  EXPECT_EQ(b[1].n, 5);
  EXPECT_EQ(b[1].y, -745.5);
  EXPECT_EQ(b[1].x, -1043.25);
  EXPECT_EQ(b[1].z, 312.5);
  EXPECT_EQ(b[1].Poznamka, QStringLiteral("a b c"));
  // A letter in the note does not matter.
  EXPECT_EQ(b[2].n, 7);
  // Tabs: the note is one field; two tabs in a row count as one.
  std::vector<tJtskBodObj> t = Body("5\t-745,5\t\t-1043,25\t312,5\ta b c\n", chybnych);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].x, -1043.25);
  EXPECT_EQ(t[0].Poznamka, QStringLiteral("a b c"));
  // The note stops before the next chosen column to its right.
  tSloupceBodu sloupce;
  // The note starts in column 2 and Y is in column 6, so the note takes the four words of columns
  // 2 to 5. The word in column 9 belongs to no chosen column and is dropped.
  sloupce.Poznamka = 2;
  sloupce.SloupecY = 6;
  sloupce.SloupecX = 7;
  sloupce.Vyska = 8;
  std::vector<tJtskBodObj> p = Body("3 stary dub u plotu 10 20 30 navic", chybnych, sloupce);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Poznamka, QStringLiteral("stary dub u plotu"));
  EXPECT_EQ(p[0].z, 30);
}

TEST(ImportBodu, SloupceNad100Odmitnuty) {
  struct tPripad {
    tSloupceBodu Sloupce;
    const char* Zprava;
  };
  tSloupceBodu moc;
  moc.Poznamka = 101;
  tSloupceBodu bezY;
  // Column 0 means that the value is not in the file, which Y and X do not allow. An empty message
  // means the columns are accepted.
  bezY.SloupecY = 0;
  for (const tPripad& p : {tPripad{moc, "Importovaný soubor nemůže obsahovat více než 100 položek na jednom řádku."},
                           tPripad{bezY, "Souřadnice X a Y musí být zadány."}, tPripad{tSloupceBodu{}, ""}})
    EXPECT_EQ(OverSloupceImportu(p.Sloupce), QString::fromUtf8(p.Zprava));
}

TEST(ImportBodu, SpojnicePspADmh) {
  std::vector<tJtskSpojniceObj> psp;
  // A line starts at .L in either case, and the unreadable xx does not break it, so 12 joins 13.
  // The point after .X is still joined, 5 to 6, but the line ends there and 7 stays alone.
  NactiSpojnicePsp(".L\n12\nxx\n13\n.l\n5\n.X\n6\n7\n", psp);
  ASSERT_EQ(psp.size(), 2u);
  EXPECT_EQ(psp[0].CisloBodu1, 12);
  EXPECT_EQ(psp[0].CisloBodu2, 13);
  EXPECT_EQ(psp[1].CisloBodu1, 5);
  EXPECT_EQ(psp[1].CisloBodu2, 6);
  std::vector<tJtskSpojniceObj> dmh;
  // A line needs two different numbers: "7 7" and the single 7 give nothing. Of 7, 8 and 9 only
  // the first two are used.
  NactiSpojniceDmh("7 7\n7\n7\t 8 9\n\n", dmh);
  ASSERT_EQ(dmh.size(), 1u);
  EXPECT_EQ(dmh[0].CisloBodu2, 8);
}

TEST(ImportBodu, ImportJeJedenKrokZpet) {
  tSitTerenuTestu s;
  tBodTerenu* puvodni = s.Bod(50, 50, 1);
  Integer chybnych = 0;
  const std::vector<tJtskBodObj> body =
      Body("12 0 0 1\n13 10 0 2\n14 0 10 3\n12 5 5 4\n15 8 8 0,00005\n", chybnych);
  // Only the first three lines can be made: point 15 becomes auxiliary for its height of 0.00005,
  // and no point has the number 99.
  std::vector<tJtskSpojniceObj> spojnice = {{12, 13}, {13, 14}, {14, 12}, {12, 15}, {12, 99}};
  tVolbyImportuBodu volby;
  volby.PosunVyska = 0.5;
  // The file's y becomes the terrain's X and its x the terrain's Y.
  const auto prevod = [](const tJtskBodObj& b, Double& x, Double& y) {
    x = b.y;
    y = b.x;
    return true;
  };
  const Integer krokuPred = s.Pr.UndoData->Count();
  EXPECT_EQ(ImportujBody(s.Pr, nullptr, *s.T, body, spojnice, volby, prevod), 5);
  const auto vsechny = s.Prvky<tBodTerenu>();
  ASSERT_EQ(vsechny.size(), 6u);
  // The existing point keeps index 0, so the imported ones start at 1. The height offset is
  // subtracted: 1 - 0.5 = 0.5.
  EXPECT_EQ(vsechny[1]->CisloBodu, 12);
  EXPECT_EQ(vsechny[1]->Z, 0.5);
  // Height 0 means no height: an auxiliary point at 0, which takes no lines.
  EXPECT_TRUE(vsechny[5]->Pomocny);
  EXPECT_EQ(vsechny[5]->Z, 0);
  // The first point numbered 12 is the end of the lines; the second 12 lies inside the
  // triangle and keeps it from forming.
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 3u);
  EXPECT_TRUE(s.Prvky<tTrojuhelnikTerenu>().empty());
  // The highest imported point has 4 in the file, less the offset of 0.5.
  EXPECT_EQ(s.T->MaxZ, 3.5);
  EXPECT_EQ(s.Pr.UndoData->Count(), krokuPred + 1);
  EXPECT_EQ(puvodni->SeznamHran.Count(), 0);
}

// Undoing deletes the lines with their triangles before the points, which would take
// the lines along while the step still holds them; redoing brings the network back.
TEST(ImportBodu, JedenKrokZpetSUseckamiATrojuhelniky) {
  tSitTerenuTestu s;
  QStringList zaznam;
  tTestOknoProjektu okno(s.Pr, s.T->Prvky.get(), toTeren, zaznam, QStringLiteral("teren"));
  Integer chybnych = 0;
  const std::vector<tJtskBodObj> body = Body("1 0 0 1\n2 10 0 2\n3 0 10 3\n4 10 10 4\n", chybnych);
  const auto prevod = [](const tJtskBodObj& b, Double& x, Double& y) {
    x = b.y;
    y = b.x;
    return true;
  };
  // The five lines form a square with the diagonal 2 to 3, which closes two triangles.
  EXPECT_EQ(ImportujBody(s.Pr, &okno, *s.T, body, {{1, 2}, {2, 3}, {3, 1}, {2, 4}, {4, 3}}, {}, prevod), 4);
  const auto pocty = [&] {
    return std::array<size_t, 3>{s.Prvky<tBodTerenu>().size(), s.Prvky<tUseckaTerenu>().size(),
                                 s.Prvky<tTrojuhelnikTerenu>().size()};
  };
  EXPECT_EQ(pocty(), (std::array<size_t, 3>{4, 5, 2}));
  s.Pr.Undo(okno);
  EXPECT_EQ(pocty(), (std::array<size_t, 3>{0, 0, 0}));
  s.Pr.Redo(okno);
  EXPECT_EQ(pocty(), (std::array<size_t, 3>{4, 5, 2}));
  // After the redo the points must list their lines again: the corners 1 and 4 have two each, the
  // ends of the diagonal three.
  for (const tBodTerenu* b : s.Prvky<tBodTerenu>()) EXPECT_GE(b->SeznamHran.Count(), 2) << b->CisloBodu;
}

TEST(Gpx, RozpoznaniAVyskyBodu) {
  // The waypoint inside trk is passed over, while the upper case tag and the decimal comma are
  // accepted. Three points come back, so neither the waypoint without a latitude nor the one after
  // it is among them.
  const QByteArray gpx =
      "<?xml version=\"1.0\"?><gpx><wpt lat=\"50.1\" lon=\"14.4\"><ele>312.4</ele><name>A</name>"
      "<cmt>u branky</cmt></wpt><trk><wpt lat=\"1\" lon=\"1\"/></trk><WPT lat=\"50,2\" lon=\"14.5\">"
      "<ele>318.9</ele></WPT><wpt lat=\"50.3\" lon=\"14.6\"/><wpt lon=\"14\"/><wpt lat=\"1\" lon=\"2\"/></gpx>";
  EXPECT_TRUE(JeGpx(gpx));
  // A UTF-8 byte order mark before the text does not matter, but the start of an XML declaration
  // alone is not enough.
  EXPECT_TRUE(JeGpx("\xEF\xBB\xBF" + gpx));
  EXPECT_FALSE(JeGpx("12 1 2 3"));
  EXPECT_FALSE(JeGpx("<?x"));
  const std::vector<tGpxBod> b = NactiGpx("\xEF\xBB\xBF" + gpx);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].Vyska, 312.4);
  EXPECT_EQ(b[0].Jmeno, QStringLiteral("A"));
  EXPECT_EQ(b[0].Komentar, QStringLiteral("u branky"));
  EXPECT_EQ(b[1].Sirka, 50.2);
  EXPECT_FALSE(b[2].VyskaZadana);
  // A coordinate that is not a number raises, and so does a file cut off inside a tag.
  EXPECT_THROW(NactiGpx("<?xml version=\"1.0\"?><gpx><wpt lat=\"a\" lon=\"1\"/></gpx>"), EReadError);
  EXPECT_THROW(NactiGpx("<?xml version=\"1.0\"?><gpx><wpt"), EReadError);
}

}  // namespace

namespace {

TEST(ExportBodu, RadekBoduAJehoCislovani) {
  tSitTerenuTestu s;
  tBodTerenu* b = s.Bod(10, 20, 1.5);
  b->CisloBodu = 7;
  b->Poznamka = QStringLiteral("note");
  tVolbyExportuBodu volby;
  volby.PocatekVyska = 300;
  // The starting height is added on export: 300 + 1.5 = 301.5.
  EXPECT_EQ(ExportujBody(*s.T, volby, {}), QByteArray("7\t10\t20\t301.5\tnote\r\n"));
  volby.Oddelovac = u';';
  volby.OddelovacDesetin = QStringLiteral(",");
  // With the height in column 5, nothing is assigned to column 4, which is filled with 0. Column 1
  // gets 0 as well because the number is switched off. The separator is taken out of the note, so
  // that it cannot split the field.
  volby.Vyska = 5;
  volby.Cislo = 0;
  b->Poznamka = QStringLiteral("a;b");
  EXPECT_EQ(ExportujBody(*s.T, volby, {}), QByteArray("0;10;20;0;301,5;ab\r\n"));
  struct tPripad {
    Integer Prvni, Druhe;
    Boolean Pouzit;
    const char* Vysledek;
  };
  // The last two points have no number. Beside 5 and 6 they get 1 and 2; when 1 is taken they
  // continue after the highest, with 7 and 8. Without PouzitCislaBodu they count from 1 even if
  // that repeats a number.
  for (const tPripad& p : {tPripad{5, 6, true, "5 6 1 2 "}, tPripad{1, 6, true, "1 6 7 8 "},
                           tPripad{1, 6, false, "1 6 1 2 "}}) {
    tSitTerenuTestu c;
    c.Bod(0, 0)->CisloBodu = p.Prvni;
    c.Bod(1, 0)->CisloBodu = p.Druhe;
    c.Bod(2, 0);
    c.Bod(3, 0);
    tVolbyExportuBodu v;
    // Y, X and the height share column 1 and the number has column 2, so the second field of each
    // row is the number.
    v.SloupecY = v.SloupecX = v.Vyska = 1;
    v.Cislo = 2;
    v.PouzitCislaBodu = p.Pouzit;
    v.PridatPoznamku = false;
    v.Oddelovac = u' ';
    QByteArray cisla;
    for (const QByteArray& r : ExportujBody(*c.T, v, {}).split('\n'))
      if (!r.isEmpty()) cisla += r.split(' ')[1].trimmed() + ' ';
    EXPECT_EQ(cisla, QByteArray(p.Vysledek)) << p.Prvni << p.Druhe;
  }
}

TEST(ExportBodu, ExportSeNactePoImportuStejne) {
  tSitTerenuTestu s;
  tBodTerenu* a = s.Bod(10.25, -20.5, 1.5);
  a->CisloBodu = 3;
  a->Poznamka = QStringLiteral("roh plotu");
  s.Bod(-1e-3, 123456.789, -2.125);
  tVolbyExportuBodu volby;
  volby.PocatekVyska = 300;
  const QByteArray soubor = ExportujBody(*s.T, volby, {});
  tSitTerenuTestu cil;
  Integer chybnych = 0;
  std::vector<tJtskBodObj> body;
  NactiBodyZTextu(soubor, tSloupceBodu{}, body, chybnych);
  tVolbyImportuBodu vi;
  // The import subtracts the 300 that the export added. The sums 301.5 and 297.875 are exact in
  // binary, so the heights can be compared for equality.
  vi.PosunVyska = 300;
  ImportujBody(cil.Pr, nullptr, *cil.T, body, {}, vi, [](const tJtskBodObj& b, Double& x, Double& y) {
    x = b.y;
    y = b.x;
    return true;
  });
  const auto puvodni = s.Prvky<tBodTerenu>(), nove = cil.Prvky<tBodTerenu>();
  ASSERT_EQ(nove.size(), puvodni.size());
  for (size_t i = 0; i < nove.size(); ++i) {
    EXPECT_EQ(nove[i]->X, puvodni[i]->X);
    EXPECT_EQ(nove[i]->Y, puvodni[i]->Y);
    EXPECT_EQ(nove[i]->Z, puvodni[i]->Z);
    EXPECT_EQ(nove[i]->Poznamka, puvodni[i]->Poznamka);
  }
  // The second point had no number of its own, so only the first one's is compared.
  EXPECT_EQ(nove[0]->CisloBodu, 3);
}

}  // namespace
