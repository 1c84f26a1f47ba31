// The makers' catalogue of ready-made objects: its files, the search, the drawings
// prepared for the plan and 3D and their cache; and the plan element that places one.
#include "DxfTestu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/VlozenyPrvekDxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfHotoveObjekty.h"
#include "gl3d/KontextGl.h"
#include "gl3d/tests/ZpetnaVazbaGl.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// A catalogue line: the columns by number, the rest "0"; 26 columns unless told.
QString Radek(std::initializer_list<std::pair<int, const char*>> aSloupce, int aPocet = 26) {
  QStringList s;
  for (int i = 0; i < aPocet; ++i) s << QStringLiteral("0");
  // Set before the caller's columns go in, so a test can override it: SK-0 passes "0" here and
  // does not become an object. aPocet must therefore exceed 23.
  s[23] = QStringLiteral("1");
  for (const auto& [i, text] : aSloupce) s[i] = QString::fromUtf8(text);
  return s.join(u'\t');
}

// Each test gets an emptied data folder with both makers registered but no catalogue read. A test
// first writes its .dat files and models, then calls NaplnDatabazi.
class DxfHotoveObjekty : public ::testing::Test {
protected:
  DxfHotoveObjekty() : Slozka(DocasnaSlozkaTestu() + QStringLiteral("data/")) {
    QDir(Slozka).removeRecursively();
    QDir().mkpath(Slozka + QStringLiteral("Saternus"));
    QDir().mkpath(Slozka + QStringLiteral("Herold"));
    K.PridejVyrobce(QStringLiteral("Saternus"), Slozka + QStringLiteral("Saternus"), &DejWebVyrobce_Saternus);
    K.PridejVyrobce(QStringLiteral("Herold"), Slozka + QStringLiteral("Herold"), &DejWebVyrobce_Herold);
    // The record of dialogs outlives a single test, so it is emptied here; the tests that expect
    // exactly one message count from zero.
    ZaznamDialogu().Vymaz();
  }

  // The ASSERT leaves only this helper, not the calling test. The file is closed when f goes out
  // of scope, so the content is on disk before the catalogue is read.
  void Zapis(const QString& aSoubor, const QByteArray& aObsah) {
    QFile f(Slozka + aSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
  }

  // A drawing in centimetres: a line from (400, 300) to (700, 500) on layer "OBRYS",
  // one on "KOTY" and one on "Dopad" reaching to (900, 300).
  void Model(const QString& aSoubor) {
    tDxf d;
    d.Layers.CreateLayer0();
    // The layer is found or created by name, and ownership of the finished line passes to the
    // drawing's entity list.
    auto cara = [&](const char* aHladina, tDxfVector a, tDxfVector b) {
      auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
      l->Layer = d.Layers.DejNeboVytvor(QString::fromLatin1(aHladina));
      l->St = a;
      l->En = b;
      d.Entities.Add(std::move(l));
    };
    // Only the outline leaves the ground plane, rising to 250 cm, so it alone can show whether
    // heights survive. It is also added first, which the 3D test relies on when it takes piece 0.
    cara("OBRYS", {400, 300, 0}, {700, 500, 250});
    cara("KOTY", {400, 310, 0}, {700, 310, 0});
    cara("Dopad", {600, 300, 0}, {900, 300, 0});
    d.InternalSaveToFile(Slozka + aSoubor);
  }

  // Ends with a slash, because file names are appended to it directly.
  QString Slozka;
  tDxfHotoveObjekty K;
};

}  // namespace

// Of the five Saternus lines only SK-1 and HOU-1 become objects: SK-0 has "0" in column 23, SK-25
// has 25 columns, one fewer than the shortest line accepted here, and one line is empty.
TEST_F(DxfHotoveObjekty, CatalogueLinesBecomeObjects) {
  QStringList radky = {
      Radek({{0, "skluz2d"}, {1, "10"}, {2, "20"}, {3, " mm "}, {4, "KOTY"}, {5, "Dopad"}, {6, "skluz3d"},
             {7, "110"}, {8, "220"}, {9, "CM"}, {11, "SK-1"}, {12, "Skluzavka"}, {20, "nerezová"},
             {22, "pro děti od 3 let"}, {24, "500,5"}, {25, "300"}}),
      QStringLiteral("  ") + Radek({{11, "SK-0"}, {23, "0"}}),
      Radek({{11, "SK-25"}}, 25),
      QString(),
      Radek({{3, "m"}, {9, "dm"}, {11, "HOU-1"}, {12, "Houpačka"}, {24, "1"}, {25, "2"}}, 27) + QStringLiteral(",5"),
  };
  // The appended ",5" has turned the last column into "0,5"; this makes it 7,5, the height
  // expected below as 7.5. No other column of the line contains that text, so nothing else
  // changes.
  radky[4].replace(QStringLiteral("\t0,5"), QStringLiteral("\t7,5"));
  Zapis(QStringLiteral("Saternus/Saternus01.dat"), "\xEF\xBB\xBF" + radky.join(QStringLiteral("\r\n")).toUtf8());
  // The Windows code page without a byte-order mark; a number that does not parse ends
  // the file, the object before it stays.
  QStringEncoder cp1250("windows-1250");
  // H-2 fails on "pět" and H-3 is never reached, so this file adds only H-1 and the total is
  // three.
  Zapis(QStringLiteral("Herold/Herold01.dat"),
        cp1250.encode(Radek({{11, "H-1"}, {12, "Věž"}, {24, "0"}, {25, "0"}}) + u'\n' +
                      Radek({{11, "H-2"}, {24, "pět"}}) + u'\n' + Radek({{11, "H-3"}, {24, "0"}, {25, "0"}})));
  K.NaplnDatabazi(Slozka);

  ASSERT_EQ(K.Count(), 3);
  const tDxfHotovyObjekt& a = K.GetItem(0);
  EXPECT_EQ(a.IdVyrobce, QStringLiteral("Saternus"));
  EXPECT_EQ(a.IdVyrobku, QStringLiteral("SK-1"));
  EXPECT_EQ(a.Soubor2D, QStringLiteral("skluz2d"));
  // The unit is matched after trimming and without regard to case: " mm " gives 1000 and "CM"
  // gives 100, the number of units in a metre.
  EXPECT_EQ(a.Delitel2D, 1000);
  EXPECT_EQ(a.Delitel3D, 100);
  EXPECT_EQ(a.VrstvaKoty2D, QStringLiteral("KOTY"));
  EXPECT_EQ(a.Podrobnosti, QStringLiteral("pro děti od 3 let"));
  EXPECT_EQ(a.RefBod2D_X, 500.5);
  // The catalogue gives the reference point for the plan drawing only. The model's point is the
  // model's origin plus the reference point less the plan's origin: 110 + 500.5 - 10 = 600.5 and
  // 220 + 300 - 20 = 500.
  EXPECT_EQ(a.RefBod3D_X, 110 + 500.5 - 10);
  EXPECT_EQ(a.RefBod3D_Y, 220 + 300 - 20);
  EXPECT_EQ(a.RefBod3D_Z, 0) << "26 columns: the height pads with 0";
  const tDxfHotovyObjekt& b = K.GetItem(1);
  EXPECT_EQ(b.IdVyrobku, QStringLiteral("HOU-1"));
  EXPECT_EQ(b.Delitel2D, 1);
  EXPECT_EQ(b.Delitel3D, 10);
  EXPECT_EQ(b.RefBod3D_Z, 7.5);
  EXPECT_EQ(K.GetItem(2).Nazev, QStringLiteral("Věž"));
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << "the bad number, once";

  QStringList kody;
  // An empty filter lets every product of the maker through, in file order.
  K.DejKodyVyrobku(QStringLiteral("saternus"), QString(), kody);
  EXPECT_EQ(kody, (QStringList{QStringLiteral("SK-1"), QStringLiteral("HOU-1")}));
  // Maker and code are both compared without regard to case, and the result points at the stored
  // object itself, not at a copy. A code is looked up only within its maker, so Herold has no
  // SK-1.
  EXPECT_EQ(K.DejHotovyObjekt(QStringLiteral("SATERNUS"), QStringLiteral("sk-1")), &a);
  EXPECT_EQ(K.DejHotovyObjekt(QStringLiteral("Herold"), QStringLiteral("SK-1")), nullptr);
}

// Words are separated by spaces, commas or semicolons and may match in different texts: "sk-1;
// NEREZ" finds the first in the code and the second in the description. "skluz hrad" fails on its
// second word alone, and a filter without words accepts everything.
TEST_F(DxfHotoveObjekty, EveryWordOfTheFilterMustStandInSomeText) {
  tDxfHotovyObjekt o;
  o.IdVyrobku = QStringLiteral("SK-1");
  o.Nazev = QStringLiteral("Skluzavka");
  o.Popis = QStringLiteral("nerezová");
  o.Podrobnosti = QStringLiteral("pro děti");
  const struct {
    const char* Filtr;
    bool Splnuje;
  } pripady[] = {{"", true},           {"  ", true},         {"skluz", true},         {"sk-1; NEREZ", true},
                 {"skluz,děti", true}, {"skluz hrad", false}, {"houpačka", false}};
  for (const auto& p : pripady) EXPECT_EQ(o.SplnujeFiltr(QString::fromUtf8(p.Filtr)), p.Splnuje) << p.Filtr;
}

TEST_F(DxfHotoveObjekty, TheDrawingsArePlacedAtTheirReferencePointAndLoadedOnce) {
  Zapis(QStringLiteral("Saternus/Saternus02.dat"),
        Radek({{0, "s2d"}, {1, "0"}, {2, "0"}, {3, "cm"}, {4, "koty"}, {5, "DOPAD"}, {6, "s3d"}, {7, "100"},
               {8, "0"}, {9, "cm"}, {11, "SK-2"}, {24, "500"}, {25, "300"}}, 27)
            .toUtf8());
  Model(QStringLiteral("Saternus/s2d.dxfints"));
  Model(QStringLiteral("Saternus/s3d.dxfints"));
  K.NaplnDatabazi(Slozka);
  const tDxfHotovyObjekt* o = K.DejHotovyObjekt(QStringLiteral("Saternus"), QStringLiteral("SK-2"));
  ASSERT_NE(o, nullptr);

  tDxfLimitsWithSum l;
  tDxf* d = K.DejDxfPro2D(o, false, l);
  ASSERT_NE(d, nullptr);
  // The shift is the reference point in metres, 500 / 100 = 5 and 300 / 100 = 3. The layers to
  // hide are found although the catalogue writes "koty" and "DOPAD" in another case.
  EXPECT_EQ(d->pZobrazeni.PosunX, 5);
  EXPECT_EQ(d->pZobrazeni.PosunY, 3);
  EXPECT_FALSE(d->Layers.GetItem(d->Layers.GetLayerNr(QStringLiteral("KOTY")))->Visible2D);
  EXPECT_FALSE(d->Layers.GetItem(d->Layers.GetLayerNr(QStringLiteral("Dopad")))->Visible2D);
  // From 400 / 100 - 5 = -1 to 900 / 100 - 5 = 4. The 900 belongs to the line on "Dopad", so the
  // extent includes that layer even while it is hidden.
  EXPECT_NEAR(l.x1, -1, 1e-9);
  EXPECT_NEAR(l.x2, 4, 1e-9);
  EXPECT_NEAR(l.y1, 0, 1e-9);
  EXPECT_NEAR(l.y2, 2, 1e-9);
  EXPECT_EQ(l.z2, 0) << "only the extent in the plan";
  // The cached drawing is shared, and each request sets the visibility of the impact layer on it
  // anew. A caller must ask again before drawing rather than rely on an earlier setting.
  EXPECT_EQ(K.DejDxfPro2D(o, true, l), d) << "loaded once";
  EXPECT_TRUE(d->Layers.GetItem(d->Layers.GetLayerNr(QStringLiteral("Dopad")))->Visible2D);

  tDxf* m = K.DejDxfPro3D(o);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, d);
  // (100 + 500 - 0) / 100 = 6, the model's own origin included.
  EXPECT_EQ(m->pZobrazeni.PosunX, 1 + 5);
  EXPECT_TRUE(m->pZobrazeni.Zobrazovat3D);
  EXPECT_EQ(K.NajdiVyrobce(QStringLiteral("Saternus"))->PocetNactenych(), 2);

  // Without a list of used products everything is dropped, so d and m must not be used after this
  // call.
  K.OdstranZCacheNepouziteDxf(nullptr);
  EXPECT_EQ(K.NajdiVyrobce(QStringLiteral("Saternus"))->PocetNactenych(), 0);
  EXPECT_EQ(K.DejDxfPro2D(nullptr, true, l), nullptr);
}

TEST_F(DxfHotoveObjekty, EmptyingTheCacheKeepsTheDrawingsOfTheNamedProducts) {
  Zapis(QStringLiteral("Herold/Herold03.dat"), (Radek({{0, "a2d"}, {6, "a3d"}, {11, "A"}, {24, "0"}, {25, "0"}}) +
                                                u'\n' + Radek({{0, "b2d"}, {6, "b3d"}, {11, "B"}, {24, "0"}, {25, "0"}}))
                                                   .toUtf8());
  for (const char* s : {"a2d", "a3d", "b2d", "b3d"}) Model(QStringLiteral("Herold/%1.dxfints").arg(s));
  K.NaplnDatabazi(Slozka);
  tDxfLimitsWithSum l;
  for (const char* kod : {"A", "B"}) {
    const tDxfHotovyObjekt* o = K.DejHotovyObjekt(QStringLiteral("Herold"), QString::fromLatin1(kod));
    K.DejDxfPro2D(o, true, l);
    K.DejDxfPro3D(o);
  }
  tDxfInterniPolozkyJedenVyrobce& herold = *K.NajdiVyrobce(QStringLiteral("herold"));
  EXPECT_EQ(herold.PocetNactenych(), 4);
  // A key is the maker and the code joined by a tab, compared without regard to case; it protects
  // both the plan drawing and the model of that product.
  const QStringList pouzivane = {QStringLiteral("HEROLD\ta")};
  K.OdstranZCacheNepouziteDxf(&pouzivane);
  EXPECT_EQ(herold.PocetNactenych(), 2);
  // Had A's plan drawing been dropped, this request would load it again and raise the count to
  // three.
  tDxf* d = K.DejDxfPro2D(K.DejHotovyObjekt(QStringLiteral("Herold"), QStringLiteral("A")), true, l);
  EXPECT_EQ(herold.PocetNactenych(), 2) << "A's drawings stayed loaded";
  EXPECT_NE(d, nullptr);
}

TEST_F(DxfHotoveObjekty, PreviewsAddressesAndADamagedModel) {
  // The catalogue is still empty and no picture exists: the path is composed from the maker's
  // folder and the code alone. Only an unknown maker gives an empty result.
  EXPECT_EQ(K.DejSouborSNahledem(QStringLiteral("Saternus"), QStringLiteral("SK-1")),
            Slozka + QStringLiteral("Saternus/Preview/SK-1.jpg"));
  EXPECT_TRUE(K.DejWebVyrobce(QStringLiteral("Saternus"), QStringLiteral("SK-1")).endsWith(u"/cz/nabidka/,SK-1"));
  EXPECT_TRUE(K.DejWebVyrobce(QStringLiteral("herold"), QStringLiteral("X")).endsWith(u"/-X"));
  EXPECT_TRUE(K.DejSouborSNahledem(QStringLiteral("Nikdo"), QStringLiteral("X")).isEmpty());
  EXPECT_TRUE(K.DejWebVyrobce(QStringLiteral("Nikdo"), QStringLiteral("X")).isEmpty());

  Zapis(QStringLiteral("Saternus/Saternus03.dat"), Radek({{0, "vadny"}, {11, "V"}, {24, "0"}, {25, "0"}}).toUtf8());
  Zapis(QStringLiteral("Saternus/vadny.dxfints"), "TVLDXF\x07\x07garbage");
  K.NaplnDatabazi(Slozka);
  const tDxfHotovyObjekt* o = K.DejHotovyObjekt(QStringLiteral("Saternus"), QStringLiteral("V"));
  tDxfLimitsWithSum l;
  // A failed load still returns a drawing, marked by ErrorLoading, and that drawing stays in the
  // cache. The second request therefore gets it without another attempt and another message.
  for (int i = 0; i < 2; ++i) {
    tDxf* d = K.DejDxfPro2D(o, true, l);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ErrorLoading());
  }
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1) << "reported once";
}

TEST_F(DxfHotoveObjekty, ThePlacedObjectDrawsTheProductAtItsPlaceAndKeepsOnlyItsCode) {
  Zapis(QStringLiteral("Saternus/Saternus01.dat"),
        Radek({{0, "s2d"}, {3, "cm"}, {4, "KOTY"}, {5, "Dopad"}, {11, "SK-2"}, {12, "Skluzavka"}, {20, "nerez"},
               {24, "400"}, {25, "300"}})
            .toUtf8());
  Model(QStringLiteral("Saternus/s2d.dxfints"));
  K.NaplnDatabazi(Slozka);
  tHotoveObjektyDxfProPrvky katalog(K);
  // Placed elements reach the catalogue through this global setting. It refers to a local object,
  // so the end of the test sets it back to null.
  NastavHotoveObjektyDxf(&katalog);

  tVlozenyPrvekDxf_Saternus p(nullptr);
  p.IdVyrobku = QStringLiteral("sk-2");
  p.X = 10;
  p.Y = 20;
  p.Uhel = std::numbers::pi / 2;
  // The value 1 hides the impact area when the element is drawn; a record without the value leaves
  // 0.
  p.DopadovaPlocha = 1;
  tKresbaDxf k;
  p.Zobraz(k.Platno, p.X, p.Y, 0);
  ASSERT_EQ(k.Zaznam->Useky.size(), 1u) << "the outline only: dimensions and impact area hidden";
  const auto& u = k.Zaznam->Useky[0];
  // The outline's end (700, 500) cm is (7, 5) m, less the reference point (4, 3) gives (3, 2), a
  // quarter turn makes it (-2, 3), and the place (10, 20) moves it to (8, 23).
  EXPECT_NEAR(u.x1, 10, 1e-9);
  EXPECT_NEAR(u.y1, 20, 1e-9);
  EXPECT_NEAR(u.x2, 10 - 2, 1e-9) << "turned a quarter counter-clockwise";
  EXPECT_NEAR(u.y2, 20 + 3, 1e-9);
  EXPECT_FALSE(k.Platno.DxfNemenitBarvy) << "the flags come back";

  tWhoAmi info;
  EXPECT_EQ(p.WhoAmI(&info, nullptr), 54);
  EXPECT_EQ(info.KKat, 74);
  EXPECT_EQ(info.Info1, QStringLiteral("Herní prvky Saternus - výrobce: \"Saternus\", kód výrobku: \"sk-2\""));
  EXPECT_EQ(info.Info2, QStringLiteral("Skluzavka. nerez"));
  QStringList klice;
  p.DejPouziteVlozeneDxf(klice);
  // The same form of key that OdstranZCacheNepouziteDxf takes, with the code as the element stores
  // it.
  EXPECT_EQ(klice, QStringList{QStringLiteral("Saternus\tsk-2")});
  p.PripravBBox2D();
  EXPECT_NEAR(p.BBox2D.x1, 10 - 2, 1e-4);
  EXPECT_NEAR(p.BBox2D.x2, 10, 1e-4);
  // The impact line ends 5 m from the reference point, which the turn points along y: 20 + 5. The
  // box counts it although DopadovaPlocha hides it in the drawing.
  EXPECT_NEAR(p.BBox2D.y2, 20 + 5, 1e-4) << "with the impact area";

  TMemoryStream s;
  p.Put(s);
  s.SetPosition(0);
  // Reading into the other maker's class shows that the maker comes from the record and not from
  // the class.
  tVlozenyPrvekDxf_Herold h(nullptr);
  h.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(h.IdVyrobce, QStringLiteral("Saternus"));
  EXPECT_EQ(h.IdVyrobku, QStringLiteral("sk-2"));
  EXPECT_EQ(h.DopadovaPlocha, 1);
  // Before 6104 the record ends before the impact area.
  std::vector<uint8_t> b = s.Data();
  // The impact area is the last thing written and takes one byte, so cutting that byte leaves a
  // record as the older version had it.
  b.pop_back();
  TMemoryStream stary(b);
  NastavVerziSouboru(stary, 610, 3);
  tVlozenyPrvekDxf_Saternus st(nullptr);
  st.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_EQ(st.DopadovaPlocha, 0);

  p.IdVyrobku = QStringLiteral("neni");
  tKresbaDxf krizek;
  p.Zobraz(krizek.Platno, 1, 2, 0);
  EXPECT_EQ(krizek.Zaznam->Useky.size(), 2u) << "an unknown product shows as a cross";
  NastavHotoveObjektyDxf(nullptr);
}

TEST_F(DxfHotoveObjekty, ThePlacedObjectStandsItsModelInTheViewsTurnedWithIt) {
  Zapis(QStringLiteral("Herold/Herold01.dat"),
        Radek({{0, "h2d"}, {6, "h3d"}, {9, "cm"}, {11, "H"}, {24, "400"}, {25, "300"}}).toUtf8());
  // Only the model is written; the plan drawing h2d named in the catalogue line has no file, and
  // the 3D view is drawn without it.
  Model(QStringLiteral("Herold/h3d.dxfints"));
  K.NaplnDatabazi(Slozka);
  tHotoveObjektyDxfProPrvky katalog(K);
  NastavHotoveObjektyDxf(&katalog);
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D};
  tVlozenyPrvekDxf_Herold p(nullptr);
  p.IdVyrobku = QStringLiteral("H");
  p.Uhel = std::numbers::pi / 2;
  std::vector<tUsekZpetneVazby> useky;
  PolygonyZpetneVazby([&] { p.Zobraz_GL(kde); }, false, &useky);
  ASSERT_EQ(useky.size(), 3u) << "every line of the model, dimensions too";
  // Piece 0 is the outline and its second vertex the far end, (3, 2) at height 2.5 m. The plan's y
  // runs along negative z in the view, hence the changed sign below.
  const tVrcholZpetneVazby& konec = useky[0][1];
  EXPECT_NEAR(konec.x, -2, 1e-3) << "(3, 2) m turned a quarter";
  EXPECT_NEAR(-konec.z, 3, 1e-3);
  EXPECT_NEAR(konec.vyska, 2.5, 1e-3);
  p.Zobrazit3D = false;
  // Emptied so that pieces from the first capture cannot be taken for new ones.
  useky.clear();
  PolygonyZpetneVazby([&] { p.Zobraz_GL(kde); }, false, &useky);
  EXPECT_TRUE(useky.empty());
  NastavHotoveObjektyDxf(nullptr);
}
