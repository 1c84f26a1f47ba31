// VD2 drawings of perennials: the file format with its damaged forms, the shape chosen
// for a way of drawing, colours following the plant's, and the cache by plant number
// with its file names and aliases.
#include "canvas/Platno.h"
#include "core/HsvUtil.h"
#include "databanks/Dreviny.h"
#include "databanks/DrevinyMale.h"
#include "databanks/Vdf2Kresba.h"
#include "databanks/tests/SouboryTestu.h"
#include "gl3d/KontextGl.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// Geometry of one group: colour aBarva, one triangle fan of the given points.
QByteArray GeometrieVdf2(int32_t aBarva, std::initializer_list<float> aBody, bool aUkoncit = true) {
  TMemoryStream s;
  s.WriteValue(aBarva);
  s.WriteValue<int32_t>(GL_TRIANGLE_FAN);
  // The count is of vertices, two floats apiece, so a list of eight floats is written as 4.
  s.WriteValue<int32_t>(int32_t(aBody.size() / 2));
  for (float f : aBody) s.WriteValue(f);
  if (aUkoncit) {
    // The first -1 stands where another mode would begin and ends the group. The second stands
    // where the next group's colour index would be and ends the geometry.
    s.WriteValue<int32_t>(-1);
    s.WriteValue<int32_t>(-1);
  }
  return s.DejByteArray();
}

// Fills the colour entry 0 that a new shape already has, so index 0 is valid in the geometry given
// and index 1 is not.
std::unique_ptr<tVdf2Tvar> TvarVdf2(Byte aSvgCast, const QByteArray& aGeometrie) {
  auto t = std::make_unique<tVdf2Tvar>();
  t->Barvy[0].SvgCast = aSvgCast;
  // Pure green reads the same in either byte order, and the pixel count in the drawing test looks
  // at the green channel.
  t->Barvy[0].Barva = 0x00FF00;
  t->Data = aGeometrie;
  return t;
}

// A square from -0.5 to 0.5 and 0 to 1 in the foliage shape only.
QByteArray KresbaJenOlisteni() {
  tVdf2Kresba k;
  k.TvarOlisteni = TvarVdf2(0, GeometrieVdf2(0, {-0.5F, 0, 0.5F, 0, 0.5F, 1, -0.5F, 1}));
  TMemoryStream s;
  k.SaveToStream(s);
  return s.DejByteArray();
}

// An exception from LoadFromStream passes on to the caller, and the half-read drawing is freed
// with its unique_ptr.
std::unique_ptr<tVdf2Kresba> PrectiVdf2(const QByteArray& aData) {
  TMemoryStream s(aData);
  auto k = std::make_unique<tVdf2Kresba>();
  k->LoadFromStream(s);
  return k;
}

}  // namespace

// The cases start from one good file and damage it in one place, so a refusal can be put down to
// that place. The geometry begins at byte 186: its colour index is there, the mode at 190 and the
// vertex count at 194.
TEST(Vdf2Kresba, DamagedFilesAreRefusedWithTheMessageAndNothingIsReadOutOfBounds) {
  const QByteArray dobra = KresbaJenOlisteni();
  QByteArray vd3 = dobra;
  vd3[2] = '3';
  // The geometry starts after the count, one colour (24 bytes), extent and size.
  const int geometrie = 10 + 128 + 4 + 24 + 16 + 4;
  // Overwrites four bytes in a copy, so dobra stays whole for the next case.
  auto zmen = [&](int aPosun, int32_t aHodnota) {
    QByteArray d = dobra;
    std::memcpy(d.data() + aPosun, &aHodnota, 4);
    return d;
  };
  // The cuts fall in different parts: 9 bytes is one short of the header, and 100 ends inside the
  // 128-byte directory that begins at byte 10. The colour count 1 << 28 at 24 bytes a colour comes
  // to 6442450944 bytes, more than 32 bits hold, so the check against the file's length cannot be
  // made on a 32-bit product.
  const struct {
    const char* Popis;
    QByteArray Data;
  } pripady[] = {
      {"9 bytes", dobra.left(9)},
      {"VD3", vd3},
      {"cut directory", dobra.left(100)},
      {"cut shape", dobra.left(dobra.size() - 10)},
      {"colour index outside the table", zmen(geometrie, 1)},
      {"negative colour index", zmen(geometrie, -2)},
      {"vertex count beyond the bytes", zmen(geometrie + 8, 1000)},
      {"unknown primitive", zmen(geometrie + 4, 77)},
      {"colour count beyond the file", zmen(10 + 128, 1 << 28)},
      {"shape beyond the file", zmen(14, 1 << 20)},
  };
  for (const auto& p : pripady) {
    // A plain try block is used because the text of the exception is compared too, which
    // EXPECT_THROW does not do.
    try {
      PrectiVdf2(p.Data);
      // FAIL returns from the whole test, so the cases after the first accepted file are not
      // tried.
      FAIL() << p.Popis;
    } catch (const eChybaVdf2& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen."))
          << p.Popis;
    }
  }
  // Terminators missing from a geometry otherwise whole.
  tVdf2Kresba bez;
  // The vertices are complete and the stored size agrees with them, so just the two missing -1
  // values are left to be refused. Saving does not object to such a geometry; loading must.
  bez.TvarOlisteni = TvarVdf2(0, GeometrieVdf2(0, {0, 0, 1, 0, 1, 1}, false));
  TMemoryStream s;
  bez.SaveToStream(s);
  EXPECT_THROW(PrectiVdf2(s.DejByteArray()), eChybaVdf2);
}

// With foliage as the one shape present, ways 1 to 4 all fall back to it, while 0 and 5 lie
// outside the range and give null. Saving what was loaded must give the same bytes again.
TEST(Vdf2Kresba, AShapeIsChosenByTheWayOfDrawingAndRoundTrips) {
  const auto k = PrectiVdf2(KresbaJenOlisteni());
  ASSERT_TRUE(k->TvarOlisteni);
  EXPECT_FALSE(k->TvarKvet);
  for (Integer zpusob : {1, 2, 3, 4}) EXPECT_EQ(k->DejTvar(zpusob), k->TvarOlisteni.get()) << zpusob;
  EXPECT_EQ(k->DejTvar(0), nullptr);
  EXPECT_EQ(k->DejTvar(5), nullptr);
  TMemoryStream znovu;
  k->SaveToStream(znovu);
  EXPECT_EQ(znovu.DejByteArray(), KresbaJenOlisteni());

  // The context has to exist before the first gl call below and stay alive through the last one.
  tObjektOpengl gl(32, 32);
  ASSERT_TRUE(gl.Pripraveno());
  // Counts the clearly green pixels after one drawing. Buffers and both matrices are set anew on
  // each call, so a count does not depend on what was drawn before.
  auto svetlych = [&](Integer aZpusob, const tVdf2Kresba& aKresba) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -0.5, 1.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    aKresba.GlVykresli(aZpusob, 46, 196, true);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) n += qGreen(o.pixel(x, y)) > 100;
    return n;
  };
  // The view is 2 by 2 units on 32 by 32 pixels, so the square of 1 by 1 covers about 16 by 16, or
  // 256 pixels. The limit of 100 leaves room for differences at the edges.
  EXPECT_GT(svetlych(3, *k), 100);
  EXPECT_EQ(svetlych(0, *k), 0);
  // A geometry of size 0 draws nothing.
  tVdf2Kresba prazdna;
  // Size 0 is a legal shape although it has no terminators, unlike the geometry above that has
  // vertices and lacks them. After loading the shape is still there, with empty data.
  prazdna.TvarOlisteni = TvarVdf2(0, QByteArray());
  TMemoryStream s;
  prazdna.SaveToStream(s);
  const auto p = PrectiVdf2(s.DejByteArray());
  EXPECT_TRUE(p->TvarOlisteni->Data.isEmpty());
  EXPECT_EQ(svetlych(1, *p), 0);
}

// Primitives are joined into triangles, lines or points for drawing; every mode must
// still cover the pixels OpenGL covers drawing it as it stands, drawn once or many times
// from display lists, and a later group must still cover an earlier one.
TEST(Vdf2Kresba, EveryPrimitiveModeCoversWhatOpenGlCovers) {
  // Some modes get more points than they can use: eight points make two triangles with two left
  // over, and nine make two quads with one left over. OpenGL drops the incomplete rest, so joining
  // must drop it too, or the vertices of the next primitive would shift.
  const std::vector<float> pas = {-0.8F, 0, -0.8F, 1, -0.3F, 0.1F, -0.3F, 0.9F, 0.2F, 0, 0.3F, 1, 0.8F, 0.2F, 0.7F, 0.9F};
  // The ring is convex, because OpenGL defines GL_POLYGON for convex outlines alone.
  const std::vector<float> kruh = {0, 0, 0.8F, 0.3F, 0.7F, 0.9F, 0, 1.2F, -0.6F, 1, -0.8F, 0.4F, -0.5F, -0.1F};
  const std::vector<float> ctyruhelniky = {-0.8F, 0, -0.2F, 0.1F, -0.3F, 0.8F, -0.9F, 0.7F,
                                           0.1F, 0.2F, 0.8F, 0, 0.9F, 1, 0.2F, 0.9F, 0.5F, 0.5F};
  const struct {
    GLenum Rezim;
    const std::vector<float>& Body;
  } pripady[] = {{GL_POINTS, pas},       {GL_LINES, pas},          {GL_LINE_LOOP, kruh},      {GL_LINE_STRIP, pas},
                 {GL_TRIANGLES, pas},    {GL_TRIANGLE_STRIP, pas}, {GL_TRIANGLE_FAN, kruh},   {GL_QUADS, ctyruhelniky},
                 {GL_QUAD_STRIP, pas},   {GL_POLYGON, kruh}};
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  // Clears colour and depth and sets the same view before aKresli runs, so images from different
  // ways of drawing can be compared pixel by pixel.
  auto vykresli = [&](const std::function<void()>& aKresli) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -0.2, 1.3, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    aKresli();
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return o;
  };
  // Red in the mode, then a green triangle over the middle: the later group covers it.
  const std::vector<float> pres = {-0.2F, 0.2F, 0.2F, 0.2F, 0, 0.6F};
  for (const auto& p : pripady) {
    TMemoryStream g;
    // The first tuple is the mode under test with colour 0, the second the green triangle with
    // colour 1. The order in the geometry is the order of covering.
    for (const auto& [barva, rezim, body] : {std::tuple{0, p.Rezim, &p.Body}, std::tuple{1, GLenum(GL_TRIANGLES), &pres}}) {
      g.WriteValue<int32_t>(barva);
      // The mode twice, so that joined primitives must not run into each other.
      for (int kolikrat = 0; kolikrat < (barva ? 1 : 2); ++kolikrat) {
        g.WriteValue<int32_t>(int32_t(rezim));
        g.WriteValue<int32_t>(int32_t(body->size() / 2));
        // The second copy is turned about the origin, so (0.8, 0.2) becomes (-0.8, -0.2). A strip
        // or loop joined to the first copy by mistake would show as extra pixels between them.
        for (float f : *body) g.WriteValue(kolikrat ? -f : f);
      }
      g.WriteValue<int32_t>(-1);
    }
    g.WriteValue<int32_t>(-1);
    tVdf2Kresba k;
    k.TvarOlisteni = TvarVdf2(0, g.DejByteArray());
    // Red is in the low byte of the colour, so 0x0000FF matches glColor3ub(255, 0, 0) in the
    // reference drawing.
    k.TvarOlisteni->Barvy[0].Barva = 0x0000FF;
    // Copying entry 0 keeps its SvgCast and shifts, so the two groups differ in colour alone.
    // Without a second entry, index 1 in the geometry would be refused.
    k.TvarOlisteni->Barvy.push_back(k.TvarOlisteni->Barvy[0]);
    k.TvarOlisteni->Barvy[1].Barva = 0x00FF00;
    // The drawing goes through a stream and back, so the images below show what loading made of
    // the geometry, with its checks passed.
    const auto nacteny = PrectiVdf2([&] {
      TMemoryStream s;
      k.SaveToStream(s);
      return s.DejByteArray();
    }());
    const QImage vzor = vykresli([&] {
      // All vertices lie at the same depth. With the default GL_LESS the green triangle would fail
      // the depth test wherever red is already drawn, and the reference would show the earlier
      // group on top.
      glDepthFunc(GL_LEQUAL);
      glEnableClientState(GL_VERTEX_ARRAY);
      const std::vector<float> zrcadlo = [&] {
        std::vector<float> z(p.Body.size());
        std::transform(p.Body.begin(), p.Body.end(), z.begin(), [](float f) { return -f; });
        return z;
      }();
      glColor3ub(255, 0, 0);
      for (const std::vector<float>* b : {&p.Body, &zrcadlo}) {
        glVertexPointer(2, GL_FLOAT, 0, b->data());
        glDrawArrays(p.Rezim, 0, GLsizei(b->size() / 2));
      }
      glColor3ub(0, 255, 0);
      glVertexPointer(2, GL_FLOAT, 0, pres.data());
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glDisableClientState(GL_VERTEX_ARRAY);
    });
    // The two colours passed are black. Both groups have SvgCast 0 and keep their own colours, so
    // no black may appear in place of red or green.
    const QImage primo = vykresli([&] { nacteny->GlVykresli(1, 0, 0, true); });
    const QImage opakovane = vykresli([&] {
      // The shape belongs to nacteny, which outlives this object. Drawing it twice must leave the
      // same image as drawing it once.
      const tVdf2KresleniOpakovane tvar(nacteny->DejTvar(1));
      tvar.GlVykresliBgra(0xFF000000, 0xFF000000);
      tvar.GlVykresliBgra(0xFF000000, 0xFF000000);
    });
    int cervenych = 0;
    for (int y = 0; y < vzor.height(); ++y)
      for (int x = 0; x < vzor.width(); ++x) cervenych += qRed(vzor.pixel(x, y)) > 128;
    // Guards against an empty reference, which an empty drawing would match. The limit is low
    // because GL_POINTS lights about one pixel a point, and some may lie under the green triangle.
    EXPECT_GT(cervenych, 4) << p.Rezim;
    // QImage compares all pixels, so one pixel more or less along an edge is a failure.
    EXPECT_EQ(primo, vzor) << p.Rezim;
    EXPECT_EQ(opakovane, vzor) << p.Rezim;
  }
}

// SvgCast picks the colour to follow: 0 keeps the group's own, 1 takes the leaf colour and 4 the
// flower colour. The shifts are then applied to the colour taken.
TEST(Vdf2Kresba, ColoursFollowTheLeafAndFlowerColoursByTheirShifts) {
  const TColor list = 0x20A040, kvet = 0x3030E0;
  tVdf2Barva b;
  b.Barva = 0x123456;
  b.SvgCast = 0;
  EXPECT_EQ(PosunutaBarvaVdf2(b, list, kvet), 0x123456);
  b.SvgCast = 1;
  // The expected value also goes to HSV and back, because that conversion may round and need not
  // return the leaf colour exactly.
  EXPECT_EQ(PosunutaBarvaVdf2(b, list, kvet), PrevedHsvNaRgb(PrevedRgbNaHsv(list)));
  b.SvgCast = 4;
  // The shift is larger than the saturation it is taken from, so the result must stop at 0 and not
  // wrap round to a strong colour.
  b.ShiftSaturation = -300;
  EXPECT_EQ(HsvS(PrevedRgbNaHsv(PosunutaBarvaVdf2(b, list, kvet))), 0);
  // A grey has no hue to compare, so the saturation has to be restored before the hue is turned.
  b.ShiftSaturation = 0;
  b.ShiftHue = 32768;
  const tHsvPixel puvodni = PrevedRgbNaHsv(kvet);
  const tHsvPixel otoceny = PrevedRgbNaHsv(PosunutaBarvaVdf2(b, list, kvet));
  // Half a turn is 32768 of 65536, and it gives the same distance whichever way round it is
  // measured. The tolerance of 400 takes up the rounding to 8-bit channels.
  EXPECT_NEAR(std::abs(int(HsvH(otoceny)) - int(HsvH(puvodni))), 32768, 400);
}

TEST(Vdf2Cache, DrawingsAreFoundByIdCodeNameOrAliasAndReadOnce) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("vd2/");
  QDir().mkpath(slozka);
  const QByteArray kresba = KresbaJenOlisteni();
  Zapis(slozka + QStringLiteral("00010070.vd2"), kresba);
  Zapis(slozka + QStringLiteral("0000002A$.vd2"), QByteArray("0001ab7c"));
  // NactiAlias is asked with the plain name and reads the file with $ before the extension. The
  // answer is a full path, or an empty string when there is no such alias file.
  EXPECT_EQ(tVdf2Cache::NactiAlias(slozka + QStringLiteral("0000002A.vd2")), slozka + QStringLiteral("00010070.vd2"));
  EXPECT_EQ(tVdf2Cache::NactiAlias(slozka + QStringLiteral("0000002B.vd2")), QString());
  Zapis(slozka + QStringLiteral("Rosa canina.vd2"), kresba);

  // Plant 0: drawing id 0x2A through the alias; plant 1: the code of its Zadal and Cislo;
  // plant 2: its name; plant 3: nothing.
  std::vector<tDrevina> rostliny;
  for (int i = 0; i < 4; ++i) {
    tDrevina d = PrazdnaDrevina();
    d.TypPolozky = tpTrvalka;
    d.Cislo = Word(5 + i);
    d.Zadal = 3;
    d.NastavNazevVedecky(i == 2 ? QStringLiteral("Rosa canina") : QStringLiteral("Rostlina %1").arg(i));
    if (i == 0) d.TrvKresba.IdKresby = 0x2A;
    rostliny.push_back(d);
  }
  const QString databanka = DocasnaSlozkaTestu() + QStringLiteral("Dreviny.dat");
  ZalozDatabankuDrevin(databanka, 0);
  // The global databank is set aside and put back on the last line. Keep to EXPECT in between,
  // because an ASSERT would return early and leave the test databank in place for later tests.
  auto puvodni = std::move(Dreviny);
  Dreviny = std::make_unique<tDreviny>(databanka);
  for (size_t i = 0; i < rostliny.size(); ++i) Dreviny->WStrom(Integer(i), rostliny[i]);
  // The databank stamps the record with the user who wrote it.
  const tDrevina* druha = Dreviny->RStrom_P(1);
  // The code is the low 15 bits of Zadal and then Cislo, four hexadecimal digits each. With Zadal
  // 3 and Cislo 6 the file would be 00030006.vd2; the record is read back because Zadal may have
  // changed on writing.
  const QString kod = QStringLiteral("%1%2").arg(druha->Zadal & 0x7FFF, 4, 16, QLatin1Char('0')).arg(druha->Cislo, 4, 16, QLatin1Char('0'));
  const QString podleKodu = slozka + kod.toUpper() + QStringLiteral(".vd2");
  Zapis(podleKodu, kresba);

  tVdf2Cache c;
  c.NastavSlozku(slozka);
  EXPECT_NE(c.DejKresbu(0, nullptr), nullptr);
  EXPECT_NE(c.DejKresbu(1, nullptr), nullptr);
  EXPECT_NE(c.DejKresbu(2, nullptr), nullptr);
  EXPECT_EQ(c.DejKresbu(3, nullptr), nullptr);
  EXPECT_EQ(c.DejKresbu(-1, nullptr), nullptr);
  EXPECT_EQ(c.DejKresbu(99, nullptr), nullptr);
  EXPECT_EQ(c.Count(), 5);

  // Read once: a file removed afterwards still gives the drawing, until the plant's
  // entries go.
  const tVdf2Kresba* prvni = c.DejKresbu(1, nullptr);
  QFile::remove(podleKodu);
  // The same pointer, with the file already gone, shows that the answer came from the cache.
  EXPECT_EQ(c.DejKresbu(1, nullptr), prvni);
  c.OdstranPolozkyProRostlinu(1);
  EXPECT_EQ(c.DejKresbu(1, nullptr), nullptr);
  // A damaged file is no drawing, silently.
  Zapis(podleKodu, kresba.left(50));
  // The entries are dropped once more so that the damaged file is really tried and the answer is
  // not left over from the question above.
  c.OdstranPolozkyProRostlinu(1);
  EXPECT_EQ(c.DejKresbu(1, nullptr), nullptr);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  // Direct loading by id, through the alias too.
  KresbyVdf2().NastavSlozku(slozka);
  EXPECT_TRUE(c.DejKresbuPrimo(0x2A));
  EXPECT_TRUE(c.DejKresbuPrimo(0x00010070));
  EXPECT_FALSE(c.DejKresbuPrimo(0x2B));
  KresbyVdf2().NastavSlozku(QString());
  Dreviny = std::move(puvodni);
}

// The number 20000 leads to the one plant of whichever tDrevinyMale is passed with it, so the
// number alone cannot serve as the key of an entry.
TEST(Vdf2Cache, TwoProjectsSharingAPlantNumberKeepTheirOwnDrawings) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("vd2p/");
  QDir().mkpath(slozka);
  Zapis(slozka + QStringLiteral("Aster A.vd2"), KresbaJenOlisteni());
  Zapis(slozka + QStringLiteral("Aster B.vd2"), KresbaJenOlisteni());
  const QString databanka = DocasnaSlozkaTestu() + QStringLiteral("Prazdne.dat");
  ZalozDatabankuDrevin(databanka, 0);
  auto puvodni = std::move(Dreviny);
  Dreviny = std::make_unique<tDreviny>(databanka);
  tDrevinyMale a, b;
  for (auto [male, nazev] : {std::pair{&a, "Aster A"}, std::pair{&b, "Aster B"}}) {
    tDrevina d = PrazdnaDrevina();
    d.TypPolozky = tpTrvalka;
    d.NastavNazevVedecky(QString::fromLatin1(nazev));
    male->PridejPolozku(d);
  }
  tVdf2Cache c;
  c.NastavSlozku(slozka);
  const tVdf2Kresba* ka = c.DejKresbu(20000, &a);
  const tVdf2Kresba* kb = c.DejKresbu(20000, &b);
  EXPECT_NE(ka, nullptr);
  EXPECT_NE(kb, nullptr);
  // Both files hold the same bytes, so separate objects are what tells the entries apart. A cache
  // keyed by number alone would return ka for both.
  EXPECT_NE(ka, kb);
  EXPECT_EQ(c.Count(), 2);
  // Asking for the first project after the second must still find its own entry.
  EXPECT_EQ(c.DejKresbu(20000, &a), ka);
  Dreviny = std::move(puvodni);
}
