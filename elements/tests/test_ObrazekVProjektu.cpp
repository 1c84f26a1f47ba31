// The picture holder and the inserted picture: what they store and read back, how the
// cache and its lock behave, what the element draws, how dragging its points sizes it,
// and how metafile pictures and linked files are brought up to date after reading.
#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/MezObrazku.h"
#include "canvas/Obrazek.h"
#include "canvas/tests/MetafileTestu.h"
#include "core/tests/CekaciHlaseniTestu.h"
#include "core/Proudy.h"
#include "elements/ObrazekVProjektu.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamPrvkuTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"
#include "testing/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QElapsedTimer>
#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Png(int w, int h) {
  QImage o(w, h, QImage::Format_RGB32);
  o.fill(qRgb(30, 120, 200));
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  o.save(&buf, "PNG");
  return {b.begin(), b.end()};
}

std::vector<uint8_t> Bajty(const QByteArray& b) { return {b.begin(), b.end()}; }

class ObrazekVProjektu : public tZaznamovyPohled {
protected:
  ObrazekVProjektu() {
    Platno.ChybyPriVykreslovani = std::make_unique<tPlatnoChybyPriVykreslovani>();
    ZaznamDialogu().Vymaz();
  }
};

}  // namespace

TEST(VlozenyObrazek, LockNewHolderAndAnEmptyStoredPicture) {
  tVlozenyObrazek novy;
  EXPECT_FALSE(novy.UlozitDoProjektu());
  novy.SetUlozitDoProjektu(true);  // no file to read: stays off
  EXPECT_FALSE(novy.UlozitDoProjektu());
  TMemoryStream s;
  novy.Put(s);
  EXPECT_EQ(s.Data().size(), 4u + 1 + 1 + 1 + 1 + 4 + 4);

  tVlozenyObrazek h;
  h.NastavRawData(tvoRastr, Png(4, 2));
  tObrazek* o = h.DejObrazekAZamkni(false, nullptr, {});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->Width(), 4);
  EXPECT_EQ(h.DejObrazekAZamkni(false, nullptr, {}), nullptr) << "locked";
  h.OdemkniObrazek(nullptr);  // not the picture handed out
  EXPECT_TRUE(h.Zamceno());
  h.OdemkniObrazek(o);
  EXPECT_FALSE(h.Zamceno());
  h.SetUlozitDoProjektu(false);  // bytes handed in cannot be given up
  EXPECT_TRUE(h.UlozitDoProjektu());

  // Stored bytes of length 0: a failed picture, reported once and kept until dropped.
  TMemoryStream prazdny;
  ZapisString(prazdny, QString());
  for (uint8_t b : {1, 0, 1, 1}) prazdny.WriteValue<uint8_t>(b);
  for (int32_t v : {0, 0, 0}) prazdny.WriteValue<int32_t>(v);
  prazdny.SetPosition(0);
  tVlozenyObrazek p;
  p.Get(prazdny);
  EXPECT_EQ(prazdny.Zbyva(), 0);
  tPlatnoChybyPriVykreslovani chyby;
  tObrazek* chybny = p.DejObrazekAZamkni(false, &chyby, {});
  ASSERT_TRUE(chybny);
  EXPECT_TRUE(chybny->Chyba());
  p.OdemkniObrazek(chybny);
  EXPECT_EQ(p.DejObrazekAZamkni(false, &chyby, {.Invertovat = true}), chybny) << "not tried again";
  p.OdemkniObrazek(chybny);
  EXPECT_EQ(chyby.size(), 1);
  TMemoryStream zpet;
  p.Put(zpet);
  EXPECT_EQ(zpet.Data(), prazdny.Data()) << "an empty stored picture stays one";
}

// A picture of 24 megapixels is decoded ahead on a thread of its own (the interface's
// timers run meanwhile); painting then finds its raster, and so does a copy of the holder
// (undo keeps copies) wherever the display options make the same raster.
TEST(VlozenyObrazek, ALargePictureIsPreparedAsideAndPaintingFindsItsRaster) {
  tVlozenyObrazek h;
  const QByteArray jpg = JpgSeLzivymiRozmery(6000, 4000, false);
  h.NastavRawData(tvoRastr, std::vector<uint8_t>(jpg.begin(), jpg.end()));
  tHlavickaObrazku hlavicka;
  int64_t bajtu = 0;
  h.DejHlavicku(hlavicka, bajtu);
  EXPECT_EQ(hlavicka.Sirka, 6000);
  EXPECT_EQ(hlavicka.Vyska, 4000);
  EXPECT_EQ(bajtu, jpg.size());
  EXPECT_TRUE(h.DekodujeChvili());
  int tiku = 0;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&] { ++tiku; });
  tik.start(5);
  h.PripravSCekanim({.Premultiply = true});
  EXPECT_GT(tiku, 0);
  tik.stop();
  tObrazek* o = h.DejObrazekAZamkni(false, nullptr, {.Premultiply = true});
  ASSERT_TRUE(o && o->JePlatny());
  EXPECT_EQ(o->Width(), 6000);
  h.OdemkniObrazek(o);
  tVlozenyObrazek kopie(h);
  // Opaque: premultiplied or not, one raster.
  EXPECT_EQ(kopie.DejObrazekAZamkni(false, nullptr, {}), o);
  kopie.OdemkniObrazek(o);
  tObrazek* inverzni = kopie.DejObrazekAZamkni(false, nullptr, {.Invertovat = true});
  EXPECT_NE(inverzni, o);
  kopie.OdemkniObrazek(inverzni);
  EXPECT_EQ(h.DejObrazekAZamkni(true, nullptr, {}), o) << "the holder keeps its own";
  h.OdemkniObrazek(o);
}

TEST(VlozenyObrazek, OlderStreamsLackTheKindAndTheGivenSize) {
  for (int32_t verze : {4660, 5030, 5031}) {
    TMemoryStream s;
    ZapisString(s, QString());  // the same in the 8-bit form of older files
    for (uint8_t b : {0, 0, 1}) s.WriteValue<uint8_t>(b);
    if (verze > 4660) s.WriteValue<uint8_t>(tvoRastr);
    if (verze > 5030) {
      s.WriteValue<int32_t>(300);
      s.WriteValue<int32_t>(200);
    }
    s.NastavVerziSouboru(verze);
    s.SetPosition(0);
    tVlozenyObrazek h;
    h.Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << verze;
    EXPECT_EQ(h.TypVlozenehoObrazku(), verze > 4660 ? tvoRastr : tvoZadny);
    EXPECT_EQ(h.ZadanaPuvodniSirka(), verze > 5030 ? 300 : 0);
  }
}

TEST(VlozenyObrazek, RecordsReadBackAsWrittenAndCutOnesFailAsReadErrors) {
  tObrazekVProjektu p(nullptr);
  p.Sirka = 12.5;
  p.InverzeTiskarna = true;
  p.NovaBarvaBgra = 0xFF102030u;
  p.JasMinimalni = 20;
  p.ZadanaUprava = 70;
  p.ZadanyBod2 = {0.7, 0.1};
  p.ZadanaDelka = 6;
  p.VlozenyObrazek.NastavRawData(tvoRastr, Png(3, 3));
  p.VlozenyObrazek.NastavPuvodniRozmery(100, 50);
  OverZaznamPrvku(p);

  // Version 4801: the colour as a palette index, no scale, no marked points.
  TMemoryStream stara;
  ZapisZakladVeVerzi(stara, 4801);
  stara.WriteValue<double>(8);
  stara.WriteValue<double>(2);
  for (uint8_t b : {1, 0, 1, 0}) stara.WriteValue<uint8_t>(b);
  stara.WriteValue<uint8_t>(1);  // palette entry 1
  stara.WriteValue<uint8_t>(10);
  stara.WriteValue<uint8_t>(250);
  ZapisString(stara, QString());
  for (uint8_t b : {0, 0, 1, 0}) stara.WriteValue<uint8_t>(b);
  stara.SetPosition(0);
  tObrazekVProjektu o(nullptr);
  o.Get(stara);
  EXPECT_EQ(stara.Zbyva(), 0);
  EXPECT_EQ(o.Sirka, 8);
  EXPECT_TRUE(o.InverzeTiskarna);
  TMemoryStream index(std::vector<uint8_t>{1});
  EXPECT_EQ(o.NovaBarvaBgra, NactiBarvuIndexem(index));
  EXPECT_EQ(o.JasMaximalni, 250);
  EXPECT_EQ(o.ZadaneMeritko, 100);
  EXPECT_EQ(o.ZadanyBod2.xx, 0.8);
}

TEST_F(ObrazekVProjektu, APictureWithoutDataDrawsACrossAndAFailedOneItsFrame) {
  tObrazekVProjektu p(nullptr);
  p.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Useky.size(), 2u);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].x1, -3);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].y1, 2);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].x2, 3);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].y2, -2);

  // Bytes that are no picture: nothing of it, the frame at the full size, a message.
  Canvas->Useky.clear();
  p.VlozenyObrazek.NastavRawData(tvoRastr, {1, 2, 3});
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_EQ(Canvas->Useky.size(), 4u);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].x1, -3);
  EXPECT_EQ(Platno.ChybyPriVykreslovani->size(), 1);

  // A wide picture in a tall rectangle: the frame takes the width and is centred.
  Canvas->Useky.clear();
  p.Sirka = 4;
  p.Vyska = 10;
  p.VlozenyObrazek.NastavRawData(tvoRastr, Png(200, 100));
  p.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Useky.size(), 4u);
  EXPECT_DOUBLE_EQ(Canvas->Useky[0].y1, 1);
  EXPECT_DOUBLE_EQ(Canvas->Useky[1].x2, 2);
  EXPECT_DOUBLE_EQ(Canvas->Useky[2].y2, -1);
  // The hit test reaches the picture's own edge inside the rectangle.
  EXPECT_NEAR(p.HowFar(0, 1.5), 0.25, 1e-12);
}

TEST_F(ObrazekVProjektu, DraggingCornersEdgesAndMarkedPoints) {
  tObrazekVProjektu p(nullptr);
  p.X = 10;
  p.Y = 20;
  // Corner 1 (top right) dragged past corner 3: 0.01 wide and high, corner 3 unmoved.
  const tBod roh3 = p.DejAbsBodCary(0, 3);
  p.ZmenBodCary(0, 1, {}, {-5, -4, 0});
  EXPECT_DOUBLE_EQ(p.Sirka, 0.01);
  EXPECT_DOUBLE_EQ(p.Vyska, 0.01);
  EXPECT_NEAR(p.DejAbsBodCary(0, 3).xx, roh3.xx, 1e-12);
  EXPECT_NEAR(p.DejAbsBodCary(0, 3).yy, roh3.yy, 1e-12);

  // The left edge of a turned picture: the right edge stays.
  tObrazekVProjektu t(nullptr);
  t.Uhel = M_PI / 2;
  const tBod vpravo = t.DejAbsBodCary(2, 1);
  t.ZmenBodCary(2, 3, {}, {-5, 0, 0});
  EXPECT_DOUBLE_EQ(t.Sirka, 8);
  EXPECT_NEAR(t.DejAbsBodCary(2, 1).xx, vpravo.xx, 1e-12);
  EXPECT_NEAR(t.DejAbsBodCary(2, 1).yy, vpravo.yy, 1e-12);

  // A marked point dragged to twice the distance at a right angle: the picture doubles
  // and turns, the other point stays where it was on the plan.
  tObrazekVProjektu m(nullptr);
  m.ZadanyBod2 = {0.8, 0.2};
  const tBod prvni = m.DejAbsBodCary(1, 0);
  const tBodCary b1 = m.DejBodCary(1, 0);
  m.ZmenBodCary(1, 1, {}, {b1.v.xx, b1.v.yy + 7.2, 0});
  EXPECT_NEAR(m.Sirka, 12, 1e-9);
  EXPECT_NEAR(m.Vyska, 8, 1e-9);
  EXPECT_NEAR(m.Uhel, M_PI / 2, 1e-12);
  EXPECT_NEAR(m.ZadanaDelka, 7.2, 1e-12);
  EXPECT_NEAR(m.DejAbsBodCary(1, 0).xx, prvni.xx, 1e-9);
  EXPECT_NEAR(m.DejAbsBodCary(1, 0).yy, prvni.yy, 1e-9);
  EXPECT_NEAR(m.DejAbsBodCary(1, 1).yy, prvni.yy + 7.2, 1e-9);
  // Onto the other point: nothing changes.
  const std::vector<uint8_t> pred = ZapisPrvku(m);
  const tBodCary jiny = m.DejBodCary(1, 0);
  m.ZmenBodCary(1, 1, {}, {jiny.v.xx + 5e-5, jiny.v.yy, 0});
  EXPECT_EQ(ZapisPrvku(m), pred);
}

TEST_F(ObrazekVProjektu, MetafilesAreConvertedAndAnUndecodableOneKeepsItsElement) {
  tZaznamCekacichHlaseni hlaseni;
  tEmfTestu e(5000, 2500);
  e.Stetec(1, 0x0000FF);
  e.Vyber(1);
  e.Obdelnik(10, 10, 80, 40);
  tObrazekVProjektu p(nullptr);
  p.VlozenyObrazek.NastavRawData(tvoMetafile, Bajty(e.Hotovo()));
  Boolean opravil = false, odstranil = false;
  p.Oprav(opravil, odstranil);
  EXPECT_TRUE(opravil);
  EXPECT_FALSE(odstranil);
  EXPECT_EQ(p.VlozenyObrazek.TypVlozenehoObrazku(), tvoRastr);
  // 50 mm at 300 dpi.
  EXPECT_EQ(p.VlozenyObrazek.PuvodniSirka(), 591);
  EXPECT_EQ(p.VlozenyObrazek.PuvodniVyska(), 295);

  tObrazekVProjektu s(nullptr);
  const std::vector<uint8_t> poskozeny{1, 0, 0, 0, 88, 0, 0, 0, 9};
  s.VlozenyObrazek.NastavRawData(tvoMetafile, poskozeny);
  opravil = odstranil = false;
  s.Oprav(opravil, odstranil);
  EXPECT_FALSE(opravil);
  EXPECT_FALSE(odstranil) << "the element and its bytes stay";
  EXPECT_EQ(s.VlozenyObrazek.RawData(), poskozeny);
  s.Zobraz(Platno, 0, 0, 0);
  EXPECT_EQ(Canvas->Useky.size(), 2u) << "the placeholder cross";
  ASSERT_EQ(Platno.ChybyPriVykreslovani->size(), 1);
  EXPECT_EQ(Platno.ChybyPriVykreslovani->at(0), ZpravaNeprevedenyMetafile);
  // The conversion asked the user to wait and the message went afterwards; the bytes that
  // no metafile reads from were not converted at all.
  const QString cekani = QStringLiteral(
      "Prosím počkejte, probíhá převod vloženého obrázku z formátu Windows Metafile do formátu JPG nebo PNG...");
  EXPECT_EQ(hlaseni.Texty, QStringList{cekani});
  EXPECT_EQ(hlaseni.Otevrena, 0);
}

TEST_F(ObrazekVProjektu, ALinkedPictureIsRefreshedOnlyFromADecodableFileAndSaysFromWhich) {
  const QString soubor = DocasnaSlozkaTestu() + "odkaz.png";
  const std::vector<uint8_t> puvodni = Png(2, 2), novy = Png(5, 5);
  const auto zapisSoubor = [&](const std::vector<uint8_t>& aData) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(aData.data()), qint64(aData.size()));
  };
  zapisSoubor(puvodni);
  tObrazekVProjektu p(nullptr);
  p.VlozenyObrazek.SetSoubor(soubor);
  p.VlozenyObrazek.SetUlozitDoProjektu(true);
  p.VlozenyObrazek.AktualizovatPriOtevreni = true;
  const std::vector<uint8_t> zaznam = ZapisPrvku(p);

  // Reads the record back as opening the project does, with the repair pass.
  const auto precti = [&] {
    TMemoryStream s(zaznam);
    tObrazekVProjektu k(nullptr);
    k.Get(s);
    Boolean opravil = false, odstranil = false;
    k.Oprav(opravil, odstranil);
    return k.VlozenyObrazek.RawData();
  };
  // The file now holds something else than a picture: the stored copy stays, silently.
  zapisSoubor({'#', '!', '/', 'b', 'i', 'n'});
  EXPECT_EQ(precti(), puvodni);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  // No regular file (a device that never ends, a pipe nobody writes, a folder) or one
  // too large is read at all, and a picture whose header claims 30000 × 30000 pixels is not
  // decoded: the stored copy stays, silently and at once.
  const QByteArray cesta = QFile::encodeName(soubor);
  const std::function<void()> nahrady[] = {
      [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), soubor)); },
      [&] { ASSERT_EQ(::mkfifo(cesta.constData(), 0600), 0); },
      [&] { ASSERT_TRUE(QDir().mkdir(soubor)); },
      [&] {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(NejvetsiSouborObrazku + 1));  // sparse: no disk is filled
      },
      [&] {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpgSeLzivymiRozmery(30000, 30000, false));
      },
  };
  for (const auto& nahrad : nahrady) {
    QFile::remove(soubor);
    QDir().rmdir(soubor);
    nahrad();
    QElapsedTimer cas;
    cas.start();
    EXPECT_EQ(precti(), puvodni);
    EXPECT_LT(cas.elapsed(), 2000);
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  }
  QFile::remove(soubor);
  zapisSoubor(novy);
  EXPECT_EQ(precti(), novy);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(soubor));
}
