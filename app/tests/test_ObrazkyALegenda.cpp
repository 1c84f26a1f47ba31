// Pictures and the plant legend as a user puts them into a project: a photo of the
// garden inserted from a JPEG file and calibrated by two marked points of known
// distance in its dialog, plants set on it, and a legend of those plants inserted into
// a print layout. The pictures are left in the test folder for a look.
#include "app/PosilaniPrikazu.h"
#include "app/tests/OknoRozvrzeniTestu.h"
#include "app/tests/PudorysTestu.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "editors/ImportPdfForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/frObrazek.h"
#include "editors/oObrazekVProjektu.h"
#include "elements/ObrazekVProjektu.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/VlozenaLegenda.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "exchange/tests/PdfTestu.h"
#include "platform/ModalniBeh.h"
#include "printing/RozvrzeniTisku.h"
#include "project/RozhraniOkna.h"
#include "project/UndoZaznamy.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An aerial photo of 1600 × 1000 pixels: lawn, a path, a house and two red marks
// 1200 pixels apart on the path, which the surveyor measured at 12 m.
QString FotografieZahrady() {
  QImage o(1600, 1000, QImage::Format_RGB32);
  QPainter p(&o);
  p.fillRect(o.rect(), QColor(96, 150, 70));
  p.fillRect(QRect(0, 470, 1600, 60), QColor(170, 170, 160));
  p.fillRect(QRect(1000, 100, 420, 300), QColor(150, 90, 60));
  p.setPen(QPen(Qt::red, 6));
  for (const QPoint c : {QPoint(200, 500), QPoint(1400, 500)}) {
    p.drawLine(c + QPoint(-25, 0), c + QPoint(25, 0));
    p.drawLine(c + QPoint(0, -25), c + QPoint(0, 25));
  }
  p.end();
  const QString soubor = DocasnaSlozkaTestu() + "zahrada.jpg";
  EXPECT_TRUE(o.save(soubor, "JPG", 90));
  return soubor;
}

class ObrazkyALegenda : public ::testing::Test {
protected:
  void SetUp() override {
    NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
    std::vector<tDrevina> rostliny;
    for (const auto& [lat, ces, typ] : std::initializer_list<std::tuple<const char*, const char*, Byte>>{
             {"Acer campestre", "javor babyka", 1},
             {"Betula pendula", "bříza bělokorá", 1},
             {"Carpinus betulus", "habr obecný", 1},
             {"Taxus baccata", "tis červený", 0}}) {
      rostliny.push_back(RostlinaZeVzoru({lat, tpDrevina1, typ, 0, 1500, 800, 60}, 0));
      rostliny.back().NastavNazevCesky(QString::fromUtf8(ces));
    }
    Dreviny = DatabankaSRostlinami(rostliny);
  }
  void TearDown() override {
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
    Dreviny = std::move(fPuvodni);
  }

  std::unique_ptr<tDreviny> fPuvodni = std::move(Dreviny);
  tCeskeRazeni fRazeni;
  tPudorysTestu t;
};

}  // namespace

TEST_F(ObrazkyALegenda, APhotoCalibratedByTwoMarkersAndALegendOfThePlantsOnALayout) {
  t.Okno->resize(900, 700);
  t.Okno->show();
  const QString foto = FotografieZahrady();

  // Insert the photo, open the file, mark the two red crosses and type their distance.
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TObrazekVProjektuForm&>(d);
    f.frObrazek->OtevriSoubor(foto);
    f.aZadaniVzdalenostiPanel->trigger();
    QApplication::processEvents();
    const QSize n = f.pNahled->size();
    f.PresunBod(0, QPoint(qRound(n.width() * 200.0 / 1600), qRound(n.height() * 0.5)));
    f.PresunBod(1, QPoint(qRound(n.width() * 1400.0 / 1600), qRound(n.height() * 0.5)));
    f.eVzdalenostBodu->setText(QStringLiteral("12"));
    QApplication::processEvents();
    f.grab().save(DocasnaSlozkaTestu() + "dialog_obrazku.png");
    f.OK->click();
  });
  PosliPrikazOknu(t.Okno, 2044);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  auto* foto_ = dynamic_cast<tObrazekVProjektu*>(t.Pr().VsechnyPrvky->GetItem(t.Pr().VsechnyPrvky->GetCount() - 1));
  ASSERT_TRUE(foto_);
  // The preview's pixels round the marks a little: within 1 %.
  EXPECT_NEAR(foto_->Sirka, 16, 0.16);
  EXPECT_NEAR(foto_->Vyska, foto_->Sirka * 1000 / 1600, 1e-9);
  EXPECT_EQ(foto_->ZadanaDelka, 12);
  EXPECT_EQ(foto_->VlozenyObrazek.Soubor(), foto);

  // Plants on the lawn, two hornbeams among them.
  const Double x0 = foto_->X, y0 = foto_->Y;
  for (const auto& [rost, dx, dy] : std::initializer_list<std::tuple<SmallInt, Double, Double>>{
           {0, -5, 2}, {1, -2, 3}, {2, 2, -3}, {2, 4, -3}, {3, 6, 2}}) {
    auto* r = t.Pridej(new tRostlina(&t.Pr()), x0 + dx, y0 + dy);
    r->r->Rost = rost;
    r->r->Par |= rpNovaVysadba;
    r->r->Vek = 10;
  }
  t.Pr().Precislovat();
  t.Pr().Deselect(t.Okno);
  t.Okno->VyvolejPrekresleni(coPozadi);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QImage plan = t.Okno->PaintBox->grab().toImage();
  plan.save(DocasnaSlozkaTestu() + "plan_s_fotografii.png");
  // The path of the photo shows where the picture lies: grey, not the window's white.
  const QPoint cesta = t.Pixel(x0 - 7, y0 - 0.15);
  EXPECT_LT(qAbs(qRed(plan.pixel(cesta)) - 170), 25);
  EXPECT_LT(qAbs(qGreen(plan.pixel(cesta)) - 170), 25);
  // The plants stand on it: the bright mark of the maple's trunk on the lawn.
  const QPoint javor = t.Pixel(x0 - 5, y0 + 2);
  int kmen = 0;
  for (int dx = -30; dx <= 30; ++dx)
    for (int dy = -30; dy <= 30; ++dy) kmen += qGreen(plan.pixel(javor + QPoint(dx, dy))) > 200;
  EXPECT_GT(kmen, 20);

  // A print layout of its own window; the legend is offered there and not in the plan.
  tRozvrzeniTisku* rt = nullptr;
  TZobrazeniForm* list = OtevriNoveRozvrzeni(t.Pr(), rt);
  NaplanujModalniKrok([](QDialog& d) { dynamic_cast<TVecForm&>(d).OK->click(); });
  PosliPrikazOknu(list, 2053);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  ASSERT_EQ(rt->Prvky->GetCount(), 1);
  auto* legenda = dynamic_cast<tVlozenaLegenda*>(rt->Prvky->GetItem(0));
  ASSERT_TRUE(legenda);
  // Moved to the left edge of the window, where all of it shows.
  legenda->Move(-60, 40);
  t.Pr().Deselect(list);
  list->VyvolejPrekresleni(coPozadi);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  list->PaintBox->grab().toImage().save(DocasnaSlozkaTestu() + "rozvrzeni_s_legendou.png");
  ASSERT_TRUE(legenda->Leg());
  ASSERT_EQ(legenda->Leg()->Radky.size(), 4u);
  // Numbered by groups: the yew (a conifer) first, then the broadleaves by name.
  EXPECT_EQ(legenda->Leg()->Radky[0].Lat, QStringLiteral("Taxus baccata"));
  EXPECT_EQ(legenda->Leg()->Radky[3].Ces, QStringLiteral("habr obecný"));
  EXPECT_EQ(legenda->TextBunky(legenda->Leg()->Radky[3], 4, false), QStringLiteral("2 ks"));
  EXPECT_GT(legenda->Casti[0].SpocitanaVyska, 8.9 + 5 * 4.8 - 1e-9);
  delete list;
}

// "Vložit PDF...": the second page of a PDF of our own export chosen in its dialog
// becomes an inserted picture of the page's size in one undo step.
TEST_F(ObrazkyALegenda, ThePageOfAPdfChosenInItsDialogIsInsertedAsAPicture) {
  t.Okno->resize(900, 700);
  t.Okno->show();
  const QString pdf = VytvorTestovaciPdf(QStringLiteral("vykresy.pdf"));
  const Integer prvku = t.Pr().VsechnyPrvky->GetCount(), kroku = t.Pr().UndoData->Count();
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TImportPdfForm&>(d);
    // The file dialog opens at once and takes the next step.
    for (int i = 0; i < 20 && PocetModalnichKroku() > 1; ++i) QApplication::processEvents();
    f.eStranka->setText(QStringLiteral("2"));
    QElapsedTimer cas;
    cas.start();
    while ((f.AktualniNahled != 2 || !f.imgNahled->isVisible()) && cas.elapsed() < 20000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(f.AktualniNahled, 2);
    f.grab().save(DocasnaSlozkaTestu() + "dialog_pdf_stranka.png");
    f.eFormatAutomaticky->setChecked(true);
    f.btnOk->click();
  });
  NaplanujModalniKrok([&](QDialog& d) {
    dynamic_cast<QFileDialog&>(d).selectFile(pdf);
    UkonciModalne(d, mrOk);
  });
  NaplanujModalniKrok([](QDialog& d) {
    // The dialog takes the page once it is on screen.
    auto& f = dynamic_cast<TObrazekVProjektuForm&>(d);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.frObrazek->Obrazek().MaRawData(); }, 10000));
    f.OK->click();
  });
  PosliPrikazOknu(t.Okno, 2063);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  ASSERT_EQ(t.Pr().VsechnyPrvky->GetCount(), prvku + 1);
  EXPECT_EQ(t.Pr().UndoData->Count(), kroku + 1);
  auto* stranka = dynamic_cast<tObrazekVProjektu*>(t.Pr().VsechnyPrvky->GetItem(prvku));
  ASSERT_TRUE(stranka);
  const tVlozenyObrazek& o = stranka->VlozenyObrazek;
  EXPECT_EQ(o.TypVlozenehoObrazku(), tvoRastr);
  EXPECT_EQ(o.ZadanaPuvodniSirka(), 21000);
  EXPECT_EQ(o.ZadanaPuvodniVyska(), 29700);
  // The photo page is kept as the smaller JPEG, at the 300 dpi of the dialog.
  const QByteArray data(reinterpret_cast<const char*>(o.RawData().data()), static_cast<qsizetype>(o.RawData().size()));
  EXPECT_TRUE(data.startsWith("\xFF\xD8"));
  EXPECT_EQ(QImage::fromData(data).size(), QSize(2480, 3508));
  // The element is the portrait page at the dialog's 1:100, not the default landscape box
  // the page was fitted into: nothing of it lies where that box's sides were.
  EXPECT_NEAR(stranka->Sirka, 21, 1e-3);
  EXPECT_NEAR(stranka->Vyska, 29.7, 1e-3);
  EXPECT_GT(stranka->HowFar(stranka->X + 3, stranka->Y), 1);
  EXPECT_LT(stranka->HowFar(stranka->X + 10.5, stranka->Y), 1e-6);
  // Zoomed out, so that the whole page shows with a margin.
  t.Okno->NastavMeritko(200);
  t.Okno->VyvolejPrekresleni(coPozadi);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  t.Okno->PaintBox->grab().save(DocasnaSlozkaTestu() + "plan_se_strankou_pdf.png");
}
