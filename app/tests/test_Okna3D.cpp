// The axonometric and perspective windows on their own: the keys and the wheel that
// walk the view, the mouse tools, and a frame rendered through OpenGL.
#include "app/PrikazyPohledu.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "editors/PohledForm.h"
#include "editors/RozmerObrazkuForm.h"
#include "editors/TiskAxonForm.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "platform/Kurzor.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

template <class T>
class tOkno3DTestu {
public:
  tOkno3DTestu() {
    fProjekt->Vykres->OblohaTyp = 0;
    fProjekt->Vykres->OblohaBarvaBgra = 0xFF3070E0;
    fProjekt->Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
    Okno = new T(*fProjekt);
    Okno->NastavProjekt(*fProjekt, 1);
    if constexpr (std::is_same_v<T, TZobrazeniPerspForm>)
      Okno->NastavOkno_Persp(nullptr);
    else
      Okno->NastavOkno_Axon(nullptr);
    Okno->resize(320, 240);
    Okno->show();
  }
  ~tOkno3DTestu() { delete Okno; }
  tOkno3DTestu(const tOkno3DTestu&) = delete;
  tOkno3DTestu& operator=(const tOkno3DTestu&) = delete;

  void Klavesa(Qt::Key aKlavesa, Qt::KeyboardModifiers aModifikatory = Qt::NoModifier) {
    QTest::keyClick(Okno, aKlavesa, aModifikatory);
  }

private:
  std::unique_ptr<tProjekt> fProjekt = std::make_unique<tProjekt>();

public:
  T* Okno;
};

// Notes the pointer each time the scene draws it in 3D.
class tSnimacKurzoru : public tObjektTV {
public:
  explicit tSnimacKurzoru(std::vector<TKurzor>& aKurzory) : tObjektTV(nullptr), fKurzory(aKurzory) {}
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tSnimacKurzoru>(fKurzory); }
  void Zobraz(tPlatno&, Double, Double, Double) override {}
  Double HowFar(Double, Double) override { return 1e20; }
  void Move(Double, Double) override {}
  Word WhoAmI(tWhoAmi*, iDokumentPrvku*) const override { return 0; }
  void Zobraz_GL(tPlatno&) override { fKurzory.push_back(KurzorObrazovky()); }

private:
  std::vector<TKurzor>& fKurzory;
};

// The pixels in which two pictures of one size differ.
Integer RozdilnychPixelu(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  Integer n = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) n += x.pixel(c, r) != y.pixel(c, r);
  return n;
}

// A drag with the mouse in a 3D window that looks at the window between the press and
// the release as the user does: the view must not be drawn anew, and the tool's glyph
// must show over the last picture; after the release the view is drawn once more and
// nothing of the glyph is left.
template <class T>
class tTazeni3D {
public:
  // aSnimky outlives the window's project, which draws into it: one entry a frame.
  tTazeni3D(tOkno3DTestu<T>& aOkno, std::vector<TKurzor>& aSnimky) : fOkno(*aOkno.Okno), fSnimky(aSnimky) {
    fOkno.Projekt()->VsechnyPrvky->Pridej(std::make_unique<tSnimacKurzoru>(fSnimky));
    // The window has its size and its first picture before the drag.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fOkno));
    QApplication::processEvents();
    ObrazovkaOkna();
  }
  tTazeni3D(const tTazeni3D&) = delete;
  tTazeni3D& operator=(const tTazeni3D&) = delete;

  QImage ObrazovkaOkna() { return fOkno.PaintBox->grab().toImage(); }

  // aMeniPohled: the release changes the view, which is then drawn once.
  void Tahni(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers aKlavesy, QPoint aOd, QPoint aDo,
             Boolean aMeniPohled = true) {
    QWidget* box = fOkno.PaintBox;
    const size_t snimku = fSnimky.size();
    const QImage obraz = fOkno.Obraz().copy();
    QTest::mousePress(box, aTlacitko, aKlavesy, aOd);
    QTest::mouseMove(box, (aOd + aDo) / 2);
    QTest::mouseMove(box, aDo);
    BehemTazeni = ObrazovkaOkna();
    EXPECT_EQ(fSnimky.size(), snimku) << "the view was drawn during the drag";
    EXPECT_EQ(fOkno.Obraz(), obraz);
    ZnackaPixelu = RozdilnychPixelu(BehemTazeni, obraz);
    KurzorBehemTazeni = KurzorObrazovky();
    QTest::mouseRelease(box, aTlacitko, aKlavesy, aDo);
    EXPECT_FALSE(fOkno.ObsluhaAktivni());
    const QImage po = ObrazovkaOkna();
    EXPECT_EQ(fSnimky.size(), snimku + (aMeniPohled ? 1 : 0)) << "frames drawn at the release";
    EXPECT_EQ(RozdilnychPixelu(po, fOkno.Obraz()), 0) << "the glyph stayed";
  }

  QImage BehemTazeni;
  Integer ZnackaPixelu = 0;
  TKurzor KurzorBehemTazeni = Qt::ArrowCursor;

private:
  T& fOkno;
  std::vector<TKurzor>& fSnimky;
};

}  // namespace

TEST(OknoPerspektivy, KlavesyChodiPoZahrade) {
  tOkno3DTestu<TZobrazeniPerspForm> t;
  tParPerspektivaObj& p = t.Okno->Persp();
  const struct {
    Qt::Key Klavesa;
    Qt::KeyboardModifiers Modifikatory;
    Double Otoceni, Vyska, ZornyUhel, Sklon, Horizont;  // before the key
    Double NoveOtoceni, NovaVyska, NovyZornyUhel, NovySklon, NovyHorizont;
  } pripady[] = {
      {Qt::Key_Left, Qt::ControlModifier, 5, 1.8, 60, 0, 50, 355, 1.8, 60, 0, 50},
      {Qt::Key_Right, Qt::ControlModifier, 355, 1.8, 60, 0, 50, 5, 1.8, 60, 0, 50},
      {Qt::Key_Right, Qt::ControlModifier, 0, 1.8, 120, 0, 50, 20, 1.8, 120, 0, 50},
      {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 0, 1.8, 60, 0, 50, 1, 1.8, 60, 0, 50},
      {Qt::Key_PageDown, Qt::NoModifier, 0, 0.5, 60, 0, 50, 0, 0, 60, 0, 50},
      {Qt::Key_PageUp, Qt::NoModifier, 0, 199.5, 60, 0, 50, 0, 200, 60, 0, 50},
      {Qt::Key_PageUp, Qt::ShiftModifier, 0, 1, 60, 0, 50, 0, 1.1, 60, 0, 50},
      {Qt::Key_Home, Qt::NoModifier, 0, 1.8, 20, 0, 50, 0, 1.8, 15, 0, 50},
      {Qt::Key_End, Qt::NoModifier, 0, 1.8, 115, 0, 50, 0, 1.8, 120, 0, 50},
      {Qt::Key_Home, Qt::ControlModifier, 0, 1.8, 33, 0, 50, 0, 1.8, 60, 0, 50},
      {Qt::Key_PageDown, Qt::AltModifier, 0, 1.8, 60, 85, 50, 0, 1.8, 60, 90, 50},
      {Qt::Key_PageUp, Qt::AltModifier | Qt::ShiftModifier, 0, 1.8, 60, 0, 50, 0, 1.8, 60, -1, 50},
      {Qt::Key_PageUp, Qt::ControlModifier, 0, 1.8, 60, 0, 15, 0, 1.8, 60, 0, 10},
      {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 0, 1.8, 60, 0, 50, 0, 1.8, 60, 0, 51},
  };
  for (const auto& c : pripady) {
    p.Otoceni = c.Otoceni;
    p.StredZ = c.Vyska;
    p.SetZornyUhel(c.ZornyUhel);
    p.SetSklonPohledu(c.Sklon);
    p.SetHorizont(c.Horizont);
    t.Klavesa(c.Klavesa, c.Modifikatory);
    const QString k = QKeySequence(int(c.Modifikatory) | c.Klavesa).toString();
    EXPECT_NEAR(p.Otoceni, c.NoveOtoceni, 1e-9) << k.toStdString();
    EXPECT_NEAR(p.StredZ, c.NovaVyska, 1e-9) << k.toStdString();
    EXPECT_NEAR(p.ZornyUhel(), c.NovyZornyUhel, 1e-9) << k.toStdString();
    EXPECT_NEAR(p.SklonPohledu(), c.NovySklon, 1e-9) << k.toStdString();
    EXPECT_NEAR(p.Horizont(), c.NovyHorizont, 1e-9) << k.toStdString();
  }
}

// A notch with Ctrl narrows the view by 3°; without, the wheel walks: under 40 nothing,
// −240 six steps forward.
TEST(OknoPerspektivy, KoleckoZuziPohledNeboKraci) {
  tOkno3DTestu<TZobrazeniPerspForm> t;
  auto otoc = [&](int aDelta, Qt::KeyboardModifiers aModifikatory) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, aDelta), Qt::NoButton, aModifikatory,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(t.Okno->PaintBox, &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(otoc(120, Qt::ControlModifier));
  EXPECT_DOUBLE_EQ(t.Okno->Persp().ZornyUhel(), 57);
  const int pred = t.Okno->VertScroll->value();
  EXPECT_TRUE(otoc(30, Qt::NoModifier));
  EXPECT_EQ(t.Okno->VertScroll->value(), pred);
  otoc(-240, Qt::NoModifier);
  EXPECT_GT(t.Okno->VertScroll->value(), pred);
}

// Dragging with the right button raises the observer; with Ctrl and the left button
// the view tilts.
TEST(OknoPerspektivy, MysZvedaPozorovateleANaklapi) {
  tOkno3DTestu<TZobrazeniPerspForm> t;
  QWidget* box = t.Okno->PaintBox;
  const int h2 = box->height() / 2;
  QTest::mousePress(box, Qt::RightButton, Qt::NoModifier, QPoint(50, h2));
  QTest::mouseMove(box, QPoint(50, 0));
  QTest::mouseRelease(box, Qt::RightButton, Qt::NoModifier, QPoint(50, 0));
  EXPECT_NEAR(t.Okno->Persp().StredZ, 1.8 + 5, 1e-9);
  QTest::mousePress(box, Qt::LeftButton, Qt::ControlModifier, QPoint(50, h2));
  QTest::mouseRelease(box, Qt::LeftButton, Qt::ControlModifier, QPoint(50, h2 + h2 / 2));
  EXPECT_NEAR(t.Okno->Persp().SklonPohledu(), 22.5, 0.5);
  EXPECT_FALSE(t.Okno->ObsluhaAktivni());
}

// Each button of the observer tool, with and without Ctrl: the view follows at the
// release only, the glyph of its kind shows meanwhile under the sizing cursor of the drag.
TEST(OknoPerspektivy, PozorovatelSeMeniAzPoPusteniAMeziTimUkazujeZnacku) {
  struct tPripad {
    const char* Nazev;
    Qt::MouseButton Tlacitko;
    Qt::KeyboardModifiers Klavesy;
    // The release point in quarters of the window from its middle.
    Integer CtvrtinX, CtvrtinY;
    TKurzor Kurzor;
    std::function<Double(const tParPerspektivaObj&)> Hodnota;
    // From the width, the height and the press point's value.
    std::function<Double(Integer, Integer, Double)> Ocekavana;
  };
  const tPripad pripady[] = {
      {"direction of view", Qt::LeftButton, Qt::NoModifier, 1, 0, Qt::SizeHorCursor,
       [](const tParPerspektivaObj& p) { return p.Otoceni; },
       [](Integer w, Integer, Double) { return 10 + static_cast<Double>(w / 4) * 60 / w; }},
      {"observer's height", Qt::RightButton, Qt::NoModifier, 0, -2, Qt::SizeVerCursor,
       [](const tParPerspektivaObj& p) { return p.StredZ; },
       [](Integer, Integer h, Double v) { return v + static_cast<Double>(2 * (h / 4)) * 5 / (h / 2); }},
      {"tilt", Qt::LeftButton, Qt::ControlModifier, 0, 1, Qt::SizeVerCursor,
       [](const tParPerspektivaObj& p) { return p.SklonPohledu(); },
       [](Integer, Integer h, Double v) { return v + static_cast<Double>(h / 4) * 45 / (h / 2); }},
      {"horizon", Qt::RightButton, Qt::ControlModifier, 0, -1, Qt::SizeVerCursor,
       [](const tParPerspektivaObj& p) { return p.Horizont(); },
       [](Integer, Integer h, Double) { return static_cast<Double>(h / 2 - h / 4) * 50 / (h / 2); }},
  };
  for (const tPripad& c : pripady) {
    std::vector<TKurzor> snimky;
    tOkno3DTestu<TZobrazeniPerspForm> t;
    t.Okno->Persp().Otoceni = 10;
    tTazeni3D<TZobrazeniPerspForm> tazeni(t, snimky);
    const Integer w = t.Okno->PaintBox->width(), h = t.Okno->PaintBox->height();
    const Double pred = c.Hodnota(t.Okno->Persp());
    const QPoint stred(w / 2, h / 2);
    tazeni.Tahni(c.Tlacitko, c.Klavesy, stred, stred + QPoint(c.CtvrtinX * (w / 4), c.CtvrtinY * (h / 4)));
    EXPECT_NEAR(c.Hodnota(t.Okno->Persp()), c.Ocekavana(w, h, pred), 1e-9) << c.Nazev;
    EXPECT_GT(tazeni.ZnackaPixelu, 100) << c.Nazev;
    EXPECT_EQ(tazeni.KurzorBehemTazeni, c.Kurzor) << c.Nazev;
    EXPECT_EQ(KurzorObrazovky(), Qt::ArrowCursor) << c.Nazev;
  }
}

// The horizon's glyph is a thick line at the cursor's height with an X in its middle.
TEST(OknoPerspektivy, HorizontUkazujeCaruSKrizkem) {
  std::vector<TKurzor> snimky;
  tOkno3DTestu<TZobrazeniPerspForm> t;
  tTazeni3D<TZobrazeniPerspForm> tazeni(t, snimky);
  const Integer w = t.Okno->PaintBox->width(), h = t.Okno->PaintBox->height();
  const QImage obraz = t.Okno->Obraz().copy();
  tazeni.Tahni(Qt::RightButton, Qt::ControlModifier, QPoint(w / 2, h / 2), QPoint(w / 2, h / 3));
  const Integer y = static_cast<Integer>(std::lround(2.0 * (h / 2) * t.Okno->Persp().Horizont() / 100));
  const auto zmeneny = [&](Integer x, Integer yy) { return tazeni.BehemTazeni.pixel(x, yy) != obraz.pixel(x, yy); };
  for (const Integer x : {w / 2 - w / 4 + 3, w / 2 + w / 4 - 3}) EXPECT_TRUE(zmeneny(x, y)) << x;
  EXPECT_FALSE(zmeneny(w / 2 - w / 4 - 6, y));
  // The X's arms, away from the line.
  for (const Integer d : {-20, 20}) {
    EXPECT_TRUE(zmeneny(w / 2 + d, y + d));
    EXPECT_TRUE(zmeneny(w / 2 - d, y + d));
  }
}

// A level view: sky above the horizon in the middle, the summer ground below it.
TEST(OknoPerspektivy, SnimekMaOblohuAZemi) {
  tOkno3DTestu<TZobrazeniPerspForm> t;
  ASSERT_TRUE(t.Okno->Vykresli());
  const QImage& o = t.Okno->Obraz();
  ASSERT_EQ(o.size(), t.Okno->PaintBox->size());
  EXPECT_EQ(QColor(o.pixel(o.width() / 2, 5)), QColor(0x30, 0x70, 0xE0));
  EXPECT_EQ(QColor(o.pixel(o.width() / 2, o.height() - 5)), QColor(0x40, 0xA0, 0x40));
  EXPECT_TRUE(t.Okno->Statistika.contains(QStringLiteral(" s (hotovo), tex: ")));
}

TEST(OknoAxonometrie, KlavesyOtaciANaklapi) {
  tOkno3DTestu<TZobrazeniAxonForm> t;
  tParAxonometrieObj& a = t.Okno->Axon();
  a.Otoceni = 355;
  a.RezZapnout = true;
  t.Klavesa(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_NEAR(a.Otoceni, 5, 1e-9);
  EXPECT_FALSE(a.RezZapnout);
  t.Klavesa(Qt::Key_Left, Qt::ControlModifier);
  t.Klavesa(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_NEAR(a.Otoceni, 345, 1e-9);
  a.SetNadhled(85);
  t.Klavesa(Qt::Key_PageUp);
  EXPECT_EQ(a.Nadhled(), 90);
  t.Klavesa(Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(a.Nadhled(), 89);
}

// Turned, the picture keeps the plan point at its centre; from the side (elevation 0)
// only the centre's x turns.
TEST(OknoAxonometrie, OtoceniDrziStred) {
  tOkno3DTestu<TZobrazeniAxonForm> t;
  tParAxonometrieObj& a = t.Okno->Axon();
  a.SetNadhled(90);
  a.Otoceni = 0;
  a.StredX = 10;
  a.StredY = 0;
  t.Okno->OtocAxonometrii(90, true);
  EXPECT_NEAR(a.StredX, 0, 1e-9);
  EXPECT_NEAR(a.StredY, -10, 1e-9);
  a.SetNadhled(0);
  a.Otoceni = 0;
  a.StredX = 10;
  a.StredY = 3;
  t.Okno->OtocAxonometrii(180, false);
  EXPECT_NEAR(a.StredX, -10, 1e-9);
  EXPECT_EQ(a.StredY, 3);
  EXPECT_EQ(a.Otoceni, 180);
}

// The right button's drag turns by 234° over half the window's width and tilts by 90°
// over half its height; the turned square shows meanwhile, the picture follows at the
// release.
TEST(OknoAxonometrie, OtaceniMysiUkazujeCtverecAOtociPoPusteni) {
  std::vector<TKurzor> snimky;
  tOkno3DTestu<TZobrazeniAxonForm> t;
  tParAxonometrieObj& a = t.Okno->Axon();
  a.Otoceni = 30;
  a.SetNadhled(30);
  tTazeni3D<TZobrazeniAxonForm> tazeni(t, snimky);
  const Integer w2 = t.Okno->PaintBox->width() / 2, h2 = t.Okno->PaintBox->height() / 2;
  tazeni.Tahni(Qt::RightButton, Qt::NoModifier, QPoint(w2 / 2, h2), QPoint(w2 / 2 + w2, h2 - h2 / 3));
  EXPECT_NEAR(a.Otoceni, 264, 1e-9);
  EXPECT_NEAR(a.Nadhled(), 30 + static_cast<Double>(h2 / 3) * 90 / h2, 1e-9);
  EXPECT_GT(tazeni.ZnackaPixelu, 200);
  // The line from the middle of the square's first edge to the window's middle.
  const Double dx = a.Sin3D, dy = -a.Cos3D * a.PlochaCos, d = std::hypot(dx, dy);
  const QPoint naCare(w2 + static_cast<int>(std::lround(8 * dx / d)), h2 + static_cast<int>(std::lround(8 * dy / d)));
  EXPECT_NE(tazeni.BehemTazeni.pixel(naCare), t.Okno->Obraz().pixel(naCare));
}

// The middle button's drag moves the picture by the dragged distance at the release: the
// point under the press is then under the release.
TEST(OknoAxonometrie, PosunMysiAzPoPusteni) {
  std::vector<TKurzor> snimky;
  tOkno3DTestu<TZobrazeniAxonForm> t;
  tTazeni3D<TZobrazeniAxonForm> tazeni(t, snimky);
  Double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  t.Okno->PixelNaProjekt(100, 60, x0, y0);
  tazeni.Tahni(Qt::MiddleButton, Qt::NoModifier, QPoint(100, 60), QPoint(160, 100));
  t.Okno->PixelNaProjekt(160, 100, x1, y1);
  const Double pixel = 1 / t.Okno->Platno()->fKX;
  EXPECT_NEAR(x1, x0, pixel / 100);
  EXPECT_NEAR(y1, y0, pixel / 100);
  // A dotted line with a dot and an arrowhead.
  EXPECT_GT(tazeni.ZnackaPixelu, 60);
}

// "Zvětšení měřítka podle výřezu": the rectangle keeps the window's proportions, its
// centre becomes the picture's and its width the window's; one under 10 pixels is a slip.
TEST(OknoAxonometrie, ZvetseniPodleVyrezu) {
  for (const Integer sirka : {80, 9}) {
    std::vector<TKurzor> snimky;
    tOkno3DTestu<TZobrazeniAxonForm> t;
    t.Okno->ZpracujPrikaz(1084, 0);
    tTazeni3D<TZobrazeniAxonForm> tazeni(t, snimky);
    const Integer w = t.Okno->PaintBox->width(), h = t.Okno->PaintBox->height();
    const Double meritko = t.Okno->Meritko, stredX = t.Okno->Axon().StredX;
    Double cx = 0, cy = 0;
    t.Okno->PixelNaProjekt(60 + sirka / 2, 40 + sirka * h / w / 2, cx, cy);
    const QImage pred = tazeni.ObrazovkaOkna();
    tazeni.Tahni(Qt::LeftButton, Qt::NoModifier, QPoint(60, 40), QPoint(60 + sirka, 45), sirka >= 10);
    if (sirka < 10) {
      EXPECT_EQ(t.Okno->Meritko, meritko);
      EXPECT_EQ(t.Okno->Axon().StredX, stredX);
      continue;
    }
    EXPECT_NEAR(t.Okno->Meritko, meritko * sirka / w, meritko / 500);
    EXPECT_NEAR(t.Okno->Axon().StredX, cx, 1.5 * meritko / 1000 / t.Okno->Platno()->fKoef);
    EXPECT_NEAR(t.Okno->Axon().StredY, cy, 1.5 * meritko / 1000 / t.Okno->Platno()->fKoef);
    // A white rectangle 3 pixels wide, drawn in XOR: its corner inverts the picture.
    const QRgb p = pred.pixel(60, 40), z = tazeni.BehemTazeni.pixel(60, 40);
    EXPECT_EQ(z & 0xFFFFFF, ~p & 0xFFFFFF);
    EXPECT_EQ(tazeni.BehemTazeni.pixel(60 + sirka / 2, 40 + 10), pred.pixel(60 + sirka / 2, 40 + 10));
  }
}

// The scale of the window is the view's, and the picture shows the ground of the season.
TEST(OknoAxonometrie, MeritkoOknaJeMeritkemPohledu) {
  tOkno3DTestu<TZobrazeniAxonForm> t;
  t.Okno->NastavMeritko(250);
  EXPECT_EQ(t.Okno->Axon().Meritko(), 250);
  ASSERT_TRUE(t.Okno->Vykresli());
  EXPECT_EQ(QColor(t.Okno->Obraz().pixel(10, 10)), QColor(0x40, 0xA0, 0x40));
  EXPECT_EQ(t.Okno->Platno()->Par3D, &t.Okno->Axon());
}

// The picture command: the save dialog names the file and its type, the image settings
// dialog proposes the window's size in its proportion; the file is read back by Qt's own
// decoders.
TEST(OknoPerspektivy, ExportObrazku) {
  tOkno3DTestu<TZobrazeniPerspForm> t;
  const QString slozka = DocasnaSlozkaTestu();
  const QSize okno = t.Okno->PaintBox->size();
  for (const auto& [format, pripona] : {std::pair{0, "jpg"}, {1, "bmp"}, {2, "png"}}) {
    const QString soubor = slozka + QStringLiteral("pohled");
    NaplanujModalniKrok([&, format = format](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      dialog.selectNameFilter(dialog.nameFilters().value(format));
      dialog.selectFile(soubor);
      UkonciModalne(dialog, mrOk);
    });
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = static_cast<TRozmerObrazkuForm&>(d);
      EXPECT_EQ(f.xSirka->value(), okno.width());
      EXPECT_EQ(f.xVyska->value(), okno.height());
      // Half the width, half the height.
      f.xSirka->setValue(okno.width() / 2);
      EXPECT_EQ(f.xVyska->value(), okno.height() / 2);
      f.btnOk->click();
    });
    ExportObrazku3D(*t.Okno->Projekt(), *t.Okno);
    const QImage o(soubor + QStringLiteral(".") + QLatin1String(pripona));
    ASSERT_EQ(o.size(), okno / 2) << pripona;
    // Sky above, ground below, as in the window.
    EXPECT_GT(QColor(o.pixel(o.width() / 2, 5)).blue(), 180) << pripona;
    EXPECT_GT(QColor(o.pixel(o.width() / 2, o.height() - 5)).green(), 120) << pripona;
    EXPECT_LT(QColor(o.pixel(o.width() / 2, o.height() - 5)).blue(), 100) << pripona;
  }
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// The print command of a 3D window starts with the printer dialog, and going back from
// the view's print dialog shows the printer dialog again; cancelling it ends the command.
TEST(OknoAxonometrie, TiskZacinaDialogemTiskarny) {
  tOkno3DTestu<TZobrazeniAxonForm> t;
  t.Okno->NastavMeritko(250);
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
    UkonciModalne(d, mrOk);
  });
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TTiskAxonForm&>(d);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tisk axonometrie"));
    EXPECT_EQ(DelkaNaMm(f.OrigMeritko), 250);
    EXPECT_GT(f.OrigSirka, f.OrigVyska);
    f.aZpet->trigger();
  });
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
    StiskniEsc(d);
  });
  t.Okno->ZpracujPrikaz(1049, 0);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// The window's own view dialog changes its view; the axonometry's scale becomes the
// window's.
TEST(OknoAxonometrie, NastaveniPohleduOkna) {
  tOkno3DTestu<TZobrazeniAxonForm> t;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledAxonometrieForm&>(d);
    f.eOtoceni->setText(QStringLiteral("45"));
    f.eMeritko->setText(QStringLiteral("500"));
    f.OK->click();
  });
  t.Okno->ZpracujPrikaz(1095, 0);
  EXPECT_EQ(t.Okno->Axon().Otoceni, 45);
  EXPECT_EQ(t.Okno->Axon().Meritko(), 500);
  EXPECT_EQ(t.Okno->Meritko, 500);
}

// "Během přípravy 3D zobrazení skrýt myš": while the window prepares its picture the
// pointer is hidden when the setting is on, and afterwards it is as it was.
TEST(OknoAxonometrie, MysSeBehemPripravySkryvaPodleNastaveni) {
  const Boolean puvodni = Konfigurace().SkryvatMys3D;
  for (const Boolean skryt : {false, true}) {
    Konfigurace().SkryvatMys3D = skryt;
    // Outlives the window and its project, which draw into it.
    std::vector<TKurzor> kurzory;
    tOkno3DTestu<TZobrazeniAxonForm> t;
    t.Okno->Projekt()->VsechnyPrvky->Pridej(std::make_unique<tSnimacKurzoru>(kurzory));
    const TKurzor predtim = KurzorObrazovky();
    ASSERT_TRUE(t.Okno->Vykresli());
    ASSERT_FALSE(kurzory.empty());
    for (const TKurzor k : kurzory) EXPECT_EQ(k, skryt ? Qt::BlankCursor : predtim) << skryt;
    EXPECT_EQ(KurzorObrazovky(), predtim) << skryt;
  }
  Konfigurace().SkryvatMys3D = puvodni;
}
