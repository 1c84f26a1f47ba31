// The photos of the plant list: the bands laid out under the plants in rows with their
// gaps, shadows and limits, printed at 300 dpi into the PDF, and the window's photo
// column and strip, where plants and single photos are left out of the print.
#include "databanks/PripojeneFotky.h"
#include "elements/RostlinaObjSeznamy.h"
#include "platform/ModalniBeh.h"
#include "printing/FotkyVSeznamuRostlin.h"
#include "printing/LegendaZobrazForm.h"
#include "printing/SeznamRostlinRep.h"
#include "printing/tests/ProjektSRostlinami.h"
#include "resources/Obrazky.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"
#include "widgets/frFotografieRostliny.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Own photos of the plants of the planting, as JPEG files of a given size, installed as
// the program's own collection for the test's lifetime.
class FotkySeznamu : public ::testing::Test, public tProjektSRostlinami {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    fPuvodni = std::move(FotkyVlastni);
    FotkyVlastni = std::make_unique<tFotkyVlastni>(QStringLiteral("Vlastní fotografie"), QStringLiteral("Fotky2"), fSlozka);
    Legenda.TisknoutFotky = true;
  }
  void TearDown() override { FotkyVlastni = std::move(fPuvodni); }

  // A photo of databank plant aRost (its number is aRost + 1); "cut" writes a damaged file.
  QString Fotka(SmallInt aRost, int aSirka, int aVyska, const char* aStav = "") {
    const QString soubor = fSlozka + QStringLiteral("foto%1.jpg").arg(FotkyVlastni->Count());
    QImage obraz(aSirka, aVyska, QImage::Format_RGB888);
    obraz.fill(QColor(40, 90 + 20 * FotkyVlastni->Count(), 60));
    UlozJpgDoSouboru(obraz, soubor, 85);
    if (QByteArray(aStav) == "cut") QFile::resize(soubor, 20);
    auto f = std::make_unique<tFotkaVlastni>(FotkyVlastni.get());
    f->NastavVlastnosti(soubor, QString(), tfHabitus);
    f->fRostlinaCislo = static_cast<Word>(aRost + 1);
    FotkyVlastni->AddItem(std::move(f));
    return soubor;
  }

  // The images of the printed list as pdfimages lists them: width × height each.
  QStringList ObrazkyPdf() {
    TSeznamRostlinRep report;
    report.Priprav(Legenda, Projekt);
    report.frxSeznamRostlin.Priprav();
    const QString pdf = fSlozka + QStringLiteral("seznam.pdf");
    report.frxSeznamRostlin.UlozPdf(pdf);
    if (!qEnvironmentVariableIsEmpty("TVL_SNIMEK"))
      QFile::copy(pdf, qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-seznam-%1.pdf").arg(++fTisku));
    QStringList obrazky;
    const QStringList radky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    for (const QString& r : radky.mid(2)) {
      const QStringList pole = r.simplified().split(u' ');
      if (pole.size() > 4) obrazky << pole[3] + u'x' + pole[4];
    }
    return obrazky;
  }

  QString fSlozka = DocasnaSlozkaTestu();
  std::unique_ptr<tFotkyVlastni> fPuvodni;
  int fTisku = 0;
};

// Photos named by their proportions ("4x3"); "x" fails to load.
tPasFotek PasZProporci(const QStringList& aNazvy, double aSirkaMm, Integer aLimitFotek, Integer aLimitRadku,
                       std::vector<int32_t>* aVysky = nullptr) {
  tFotkyVlastni sbirka(QStringLiteral("Vlastní"), QStringLiteral("Fotky2"), QStringLiteral("/fotky/"));
  tListOfFotka fotky;
  for (const QString& n : aNazvy) {
    auto f = std::make_unique<tFotkaVlastni>(&sbirka);
    f->NastavVlastnosti(n, QString(), tfHabitus);
    fotky.push_back(f.get());
    sbirka.AddItem(std::move(f));
  }
  return SestavPasFotek(fotky, 20, aSirkaMm, aLimitFotek, aLimitRadku, [&](const QString& aSoubor, int32_t aVyskaPx) {
    if (aVysky) aVysky->push_back(aVyskaPx);
    const QStringList p = QFileInfo(aSoubor).fileName().split(u'x');
    if (p.size() != 2 || p[0].isEmpty()) return QImage();
    return QImage(aVyskaPx * p[0].toInt() / p[1].toInt(), aVyskaPx, QImage::Format_RGB32);
  });
}

}  // namespace

TEST(PasFotek, PhotosFillRowsWithTheirGapsAndTheLimits) {
  // 20 mm: pictures 19 mm high (a 4:3 one 25.27 mm wide with its frame), 2.5 mm apart,
  // the shadow's 1 mm kept free at the row's end; decoded at 236 px (20 mm at 300 dpi).
  std::vector<int32_t> vysky;
  const tPasFotek radky = PasZProporci({"4x3", "4x3", "4x3", "4x3"}, 100, -1, -1, &vysky);
  EXPECT_EQ(vysky, std::vector<int32_t>(4, 236));
  ASSERT_EQ(radky.Fotky.size(), 4u);
  // The picture's width follows the resampled photo, 314 × 236 px.
  const double sirka = 18.8 * 314 / 236 + 0.2;
  EXPECT_NEAR(radky.Fotky[0].Misto.width(), sirka, 1e-9);
  EXPECT_DOUBLE_EQ(radky.Fotky[0].Misto.height(), 19);
  EXPECT_NEAR(radky.Fotky[1].Misto.left(), sirka + 2.5, 1e-9);
  EXPECT_EQ(radky.Fotky[3].Misto.topLeft(), QPointF(0, 21.5));
  EXPECT_DOUBLE_EQ(radky.VyskaMm, 43);
  EXPECT_EQ(radky.Fotky[0].Obrazek.size(), QSize(314, 236));

  const struct {
    QStringList Nazvy;
    double Sirka;
    Integer LimitFotek, LimitRadku;
    size_t Umisteno;
    double Vyska;
  } pripady[] = {
      // One row: the too wide photo is left out, the narrow one after it still fits...
      {{"4x3", "4x3", "4x3", "16x3", "1x3"}, 100, -1, 1, 4, 21.5},
      // ...unless less than 10 mm were left, which ends the walk.
      {{"4x3", "4x3", "4x3", "16x3", "1x3"}, 92, -1, 1, 3, 21.5},
      // A photo that does not load takes no place and does not count.
      {{"x", "4x3", "4x3", "4x3"}, 200, 2, -1, 2, 21.5},
      {{"x"}, 100, -1, -1, 0, 0},
  };
  for (const auto& p : pripady) {
    const tPasFotek pas = PasZProporci(p.Nazvy, p.Sirka, p.LimitFotek, p.LimitRadku);
    EXPECT_EQ(pas.Fotky.size(), p.Umisteno) << p.Nazvy.join(u' ').toStdString() << " " << p.Sirka;
    EXPECT_DOUBLE_EQ(pas.VyskaMm, p.Vyska) << p.Nazvy.join(u' ').toStdString();
  }
}

TEST_F(FotkySeznamu, ThePrintedListCarriesEachAllowedPhotoAt300Dpi) {
  Fotka(Lipa, 800, 600);
  Fotka(Lipa, 800, 600, "cut");
  Fotka(Lipa, 600, 800);
  const QString blokovana = Fotka(Liska, 900, 300);
  Fotka(Liska, 300, 600);
  Fotka(Smrk, 800, 600);
  Legenda.FotoTypLimitu = 1;
  Legenda.FotoMaxPocetFotek = 2;
  Legenda.FotoPotlacitFotky->Add(Liska, blokovana);
  Legenda.FotoPotlacitTaxony->Add(Smrk);
  // The lime's damaged second photo is not replaced by its third; the hazel's blocked
  // photo and the whole spruce stay out.
  EXPECT_EQ(ObrazkyPdf(), QStringList({QStringLiteral("314x236"), QStringLiteral("118x236")}));

  Legenda.FotoPotlacitTaxony->Remove(Smrk);
  Legenda.FotoTypLimitu = 0;
  EXPECT_EQ(ObrazkyPdf().size(), 4);
  Legenda.TisknoutFotky = false;
  EXPECT_TRUE(ObrazkyPdf().isEmpty());
}

TEST_F(FotkySeznamu, TheWindowSwitchesPlantsAndSinglePhotosOutOfThePrint) {
  const QString prvni = Fotka(Lipa, 400, 300);
  Fotka(Lipa, 400, 300);
  const int radekLipy = 1;
  ASSERT_EQ(Legenda.Radky[radekLipy].Rost, Lipa);
  Legenda.FotoPotlacitTaxony->Add(Smrk);
  TLegendaZobrazForm okno;
  okno.Nastav(&Projekt, &Legenda);
  NaplanujModalniKrok([&](QDialog&) {
    // The photo column: a click switches the plant's photos off and on again.
    const QRect bunka = okno.Grid->visualRect(okno.Grid->model()->index(radekLipy, 5));
    QTest::mouseClick(okno.Grid->viewport(), Qt::LeftButton, {}, bunka.center());
    EXPECT_EQ(Legenda.FotoPotlacitTaxony->IndexOf(Lipa), 1);
    EXPECT_EQ(okno.Grid->model()->index(radekLipy, 5).data(Qt::UserRole + 1), QVariant(true));
    QTest::mouseClick(okno.Grid->viewport(), Qt::LeftButton, {}, bunka.center());
    EXPECT_EQ(Legenda.FotoPotlacitTaxony->Count(), 1);

    // The strip follows the row only after the timer.
    okno.Grid->setCurrentCell(radekLipy, 1);
    EXPECT_TRUE(okno.tmObnovitFotkyDb->isActive());
    EXPECT_EQ(okno.frFotky->PocetNahledu(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.frFotky->PocetNahledu() == 2 && !okno.frFotky->NacitaSe(); }, 10000));
    // A photo clicked is left out with its mark, clicked again printed.
    QTest::mouseClick(okno.frFotky->Nahled(0), Qt::LeftButton);
    EXPECT_EQ(Legenda.FotoPotlacitFotky->IndexOf(Lipa, prvni), 0);
    EXPECT_FALSE(okno.frFotky->Overlay(0).isNull());
    EXPECT_TRUE(okno.frFotky->Overlay(1).isNull());
    if (!qEnvironmentVariableIsEmpty("TVL_SNIMEK"))
      okno.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-seznam-okno.png"));
    QTest::mouseClick(okno.frFotky->Nahled(0), Qt::LeftButton);
    EXPECT_EQ(Legenda.FotoPotlacitFotky->Count(), 0);
    EXPECT_TRUE(okno.frFotky->Overlay(0).isNull());

    // A blocked photo shows its mark when the strip loads again; the strip switched off
    // empties.
    Legenda.FotoPotlacitFotky->Add(Lipa, prvni);
    okno.tmObnovitFotkyDbTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.frFotky->PocetNahledu() == 2 && !okno.frFotky->NacitaSe(); }, 10000));
    EXPECT_FALSE(okno.frFotky->Overlay(0).isNull());
    okno.eFoto->click();
    EXPECT_FALSE(okno.pFoto->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.frFotky->PocetNahledu() == 0; }, 2000));
  });
  EXPECT_EQ(SpustModalne(okno), mrCancel);
  EXPECT_TRUE(Projekt.Zmeneno());
}

// The window opens on the first plant, and keeps the plant it shows when its settings change,
// so the photo strip is never blank while the list has rows.
TEST_F(FotkySeznamu, TheWindowAlwaysHasACurrentPlant) {
  Fotka(Lipa, 400, 300);
  Fotka(Lipa, 400, 300);
  const int radekLipy = 1;
  TLegendaZobrazForm okno;
  okno.Nastav(&Projekt, &Legenda);
  NaplanujModalniKrok([&](QDialog&) {
    EXPECT_EQ(okno.Grid->currentRow(), 0);
    okno.Grid->setCurrentCell(radekLipy, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.frFotky->PocetNahledu() == 2 && !okno.frFotky->NacitaSe(); }, 10000));
    // What OK in the settings does after building the list again.
    okno.RozvrhniMrizku();
    EXPECT_EQ(okno.Grid->currentRow(), radekLipy);
    okno.tmObnovitFotkyDbTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.frFotky->PocetNahledu() == 2 && !okno.frFotky->NacitaSe(); }, 10000));
  });
  EXPECT_EQ(SpustModalne(okno), mrCancel);
}
