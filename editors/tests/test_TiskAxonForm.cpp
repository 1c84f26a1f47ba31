// Printing a 3D view: the print dialog's size, scale and centring, and the picture put on
// the page at the printer's resolution.
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "editors/Tisk3D.h"
#include "editors/TiskAxonForm.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// An A4 page with the printable area of 201.5 × 288.6 mm.
tInfoOStrance StrankaA4() {
  tInfoOStrance s;
  s.StrSirkaMm = MmNaDelku(210);
  s.StrVyskaMm = MmNaDelku(297);
  s.PotisknutelnaSirkaMm = MmNaDelku(201.5);
  s.PotisknutelnaVyskaMm = MmNaDelku(288.6);
  s.DpiX = s.DpiY = 600;
  return s;
}

class TiskAxonForm : public ::testing::Test {
protected:
  TiskAxonForm() {
    PripravTestovaciProstredi();
    Tiskarna.setOutputFormat(QPrinter::PdfFormat);
    Tiskarna.setOutputFileName(DocasnaSlozkaTestu() + QStringLiteral("3d.pdf"));
  }
  void Nastav(Double aSirka, Double aVyska, Double aMeritko, Boolean aPerspektiva) {
    F.Nastav(Pr, Axon, MmNaDelku(aSirka), MmNaDelku(aVyska), 0, 0, MmNaDelku(aMeritko), aPerspektiva, Tiskarna);
    F.stranka = StrankaA4();
    F.NastavStranku();
  }

  tProjekt Pr;
  tParAxonometrieObj Axon;
  QPrinter Tiskarna{QPrinter::HighResolution};
  TTiskAxonForm F;
};

}  // namespace

// 300 × 200 mm at 1:100 on A4: shrunk to the printable width, which the up-down limits to
// whole millimetres, the height following; the scale is that of the printed width;
// the picture in the middle of the paper.
TEST_F(TiskAxonForm, VelikostSeVejdeNaPapir) {
  Nastav(300, 200, 100, false);
  EXPECT_EQ(F.windowTitle(), QStringLiteral("Tisk axonometrie"));
  EXPECT_EQ(F.eSirka->value(), 201);
  EXPECT_EQ(F.eVyska->value(), 134);
  EXPECT_EQ(F.eMeritko->text(), QStringLiteral("149,3"));
  EXPECT_EQ(F.xPlocha->text(), QStringLiteral("201,5 x 288,6 mm"));
  EXPECT_EQ(F.eVlevo->value(), 4);
  EXPECT_EQ(F.eNahore->value(), 82);
  // Typing a scale sizes the print.
  F.eMeritko->setText(QStringLiteral("200"));
  EXPECT_EQ(F.eSirka->value(), 150);
  EXPECT_EQ(F.eVyska->value(), 100);
  F.eMeritko->setText(QStringLiteral("20x"));
  EXPECT_EQ(F.eSirka->value(), 150);
  // Off the centre the offset is the user's; back on it is centred again.
  F.eVodorovneCentrovat->setChecked(false);
  EXPECT_TRUE(F.eVlevo->isEnabled());
  F.eVlevo->setValue(12);
  F.eSirka->setValue(120);
  EXPECT_EQ(F.eVlevo->value(), 12);
  F.eVodorovneCentrovat->setChecked(true);
  EXPECT_FALSE(F.eVlevo->isEnabled());
  EXPECT_EQ(F.eVlevo->value(), 45);
}

// A small view is printed as large as on the screen, never enlarged; a perspective has no
// scale to show.
TEST_F(TiskAxonForm, MalyPohledAPerspektiva) {
  Nastav(100, 50, 250, false);
  EXPECT_EQ(F.eSirka->value(), 100);
  EXPECT_EQ(F.eVyska->value(), 50);
  EXPECT_EQ(F.eMeritko->text(), QStringLiteral("250,0"));
  TTiskAxonForm g;
  tParPerspektivaObj persp;
  g.Nastav(Pr, persp, MmNaDelku(100), MmNaDelku(50), 0, 0, MmNaDelku(100), true, Tiskarna);
  g.stranka = StrankaA4();
  g.NastavStranku();
  EXPECT_EQ(g.windowTitle(), QStringLiteral("Tisk perspektivy"));
  EXPECT_TRUE(g.eMeritko->isHidden());
  EXPECT_TRUE(g.eZiveMeritko->isHidden());
  g.eSirka->setValue(80);
  EXPECT_EQ(g.eVyska->value(), 40);
  EXPECT_EQ(g.eMeritko->text(), QStringLiteral("0"));
}

// The picture lands at its offset on the page at the page's resolution: sky above the
// horizon, ground below, the paper white around it.
TEST(Tisk3D, ObrazekNaStrance) {
  tProjekt pr;
  pr.Vykres->OblohaTyp = 0;
  pr.Vykres->OblohaBarvaBgra = 0xFF3070E0;
  pr.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  tParPerspektivaObj persp;
  tInfoOStrance s = StrankaA4();
  s.DpiX = s.DpiY = 100;
  s.xOffsetPx = s.yOffsetPx = 10;
  QImage stranka(827, 1169, QImage::Format_RGB32);
  stranka.fill(Qt::white);
  tTisk3D t;
  t.Sirka = MmNaDelku(127);
  t.Vyska = MmNaDelku(63.5);
  t.Vlevo = MmNaDelku(25.4);
  t.Nahore = MmNaDelku(50.8);
  t.Perspektiva = true;
  t.BezPozadi = false;
  {
    QPainter malir(&stranka);
    VykresliTisk3D(pr, malir, s, persp, t, nullptr);
  }
  // 500 × 250 pixels from (90, 190).
  EXPECT_EQ(stranka.pixel(85, 250), qRgb(255, 255, 255));
  EXPECT_EQ(QColor(stranka.pixel(300, 195)).blue(), 0xE0);
  EXPECT_EQ(QColor(stranka.pixel(300, 435)).green(), 0xA0);
  EXPECT_EQ(stranka.pixel(300, 445), qRgb(255, 255, 255));
  EXPECT_EQ(stranka.pixel(595, 300), qRgb(255, 255, 255));
}

// The print dialog prints into the printer's document and closes; going back to the
// printer dialog closes it with Cancel.
TEST_F(TiskAxonForm, TiskDoSouboruAZpet) {
  Tiskarna.setPageSize(QPageSize(QPageSize::A6));
  Pr.Vykres->OblohaTyp = 0;
  Pr.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  Axon.SetNadhled(20);
  F.Nastav(Pr, Axon, MmNaDelku(60), MmNaDelku(40), 0, 0, MmNaDelku(100), false, Tiskarna);
  EXPECT_EQ(F.eVlevo->value(), 22);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TTiskAxonForm&>(d);
    f.eBezPozadi->setChecked(false);
    f.btnOk->click();
  });
  EXPECT_EQ(SpustModalne(F), mrOk);
  QFile pdf(Tiskarna.outputFileName());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    QFile::copy(pdf.fileName(), QString::fromLocal8Bit(slozka) + QStringLiteral("/tisk3d.pdf"));
  EXPECT_FALSE(F.vyb_Zpet);
  TTiskAxonForm g;
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("bZpet")); });
  EXPECT_EQ(SpustModalne(g), mrCancel);
  EXPECT_TRUE(g.vyb_Zpet);
}
