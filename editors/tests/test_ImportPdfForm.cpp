// The PDF page dialog as the user meets it: the file dialog at once, the page's size and
// preview, OK only with the wanted page's preview shown, the resolution typed, a page
// beyond the document, bad and hostile files, and a close while previews are being
// rendered, which never waits for them.
#include "core/Zpravy.h"
#include "editors/ImportPdfForm.h"
#include "exchange/tests/PdfTestu.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Until the preview of the wanted page shows, at most 90 s: the worker starts a process of
// its own, which a busy machine may take long to run.
bool PockejNaNahled(TImportPdfForm& f) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 90000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (f.PotrebujiNahled > 0 && f.AktualniNahled == f.PotrebujiNahled) return true;
  }
  return false;
}

class ImportPdfForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    ZaznamDialogu().Vymaz();
  }
  void TearDown() override { ZrusModalniKroky(); }
};

}  // namespace

TEST_F(ImportPdfForm, APageShowsItsSizeAndPreviewAndOkMakesItAtTheTypedResolution) {
  const QString soubor = VytvorTestovaciPdf(QStringLiteral("dialog.pdf"));
  TImportPdfForm f;
  f.resize(760, 560);
  f.show();
  f.OtevriSoubor(soubor);
  EXPECT_EQ(f.ePocetStranek->text(), QStringLiteral("3"));
  EXPECT_EQ(f.eSirka->text(), QStringLiteral("210"));
  EXPECT_EQ(f.eVyska->text(), QStringLiteral("297"));
  EXPECT_TRUE(f.eStranka->isEnabled());
  EXPECT_FALSE(f.btnOk->isEnabled()) << "no preview yet";
  ASSERT_TRUE(PockejNaNahled(f));
  EXPECT_TRUE(f.btnOk->isEnabled());
  EXPECT_FALSE(f.imgNahled->pixmap().isNull());
  // The whole A4 page, though the least resolution of a preview makes it taller, as large
  // as the panel lets it be: its height or its width (in a narrow panel) fills the panel.
  const QSize nahled = f.imgNahled->pixmap().size(), misto = f.imgNahled->contentsRect().size();
  EXPECT_LE(nahled.height(), misto.height());
  EXPECT_LE(nahled.width(), misto.width());
  EXPECT_TRUE(nahled.height() > misto.height() * 9 / 10 || nahled.width() > misto.width() * 9 / 10)
      << nahled.width() << " x " << nahled.height() << " in " << misto.width() << " x " << misto.height();
  f.grab().save(DocasnaSlozkaTestu() + QStringLiteral("dialog_pdf.png"));

  // Beyond the document: the preview stays, the size is unknown and OK does nothing.
  f.eStranka->setText(QStringLiteral("7"));
  EXPECT_EQ(f.eSirka->text(), QStringLiteral("-"));
  EXPECT_EQ(f.AktualniNahled, 1);
  EXPECT_FALSE(f.imgNahled->pixmap().isNull());
  f.btnOk->click();
  EXPECT_EQ(f.ModalResult(), mrNone);
  EXPECT_FALSE(f.vyb_Vystup);

  // The 1 cm page: what the typed resolution becomes, seen in the picture's pixels.
  f.eStranka->setText(QStringLiteral("3"));
  ASSERT_TRUE(PockejNaNahled(f));
  EXPECT_NEAR(f.vyb_PuvodniSirkaMm, 10, 0.01);
  const struct {
    const char* Text;
    int Pixelu;
  } rozliseni[] = {{"abc", 118}, {"20000", 3937}, {"10", 20}, {"300", 118}};
  for (const auto& r : rozliseni) {
    SCOPED_TRACE(r.Text);
    f.ePouzitRozliseni->setCurrentText(QString::fromLatin1(r.Text));
    f.eFormatPng->setChecked(true);
    f.btnOk->click();
    ASSERT_TRUE(f.vyb_Vystup);
    EXPECT_FALSE(f.vyb_Vystup->Obrazek.Jpeg);
    EXPECT_EQ(QImage::fromData(f.vyb_Vystup->Obrazek.Data).width(), r.Pixelu);
    f.vyb_Vystup.reset();
  }
}

TEST_F(ImportPdfForm, TheFileDialogOpensAtOnceAndAgainByF3) {
  const QString jedna = VytvorTestovaciPdf(QStringLiteral("jedna.pdf"), 1);
  TImportPdfForm f;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& dialog = dynamic_cast<TImportPdfForm&>(d);
    NaplanujModalniKrok([](QDialog& o) { StiskniEsc(o); });  // the file dialog that opens at once
    for (int i = 0; i < 10 && PocetModalnichKroku() > 0; ++i) QApplication::processEvents();
    EXPECT_EQ(PocetModalnichKroku(), 0);
    EXPECT_EQ(dialog.ePocetStranek->text(), QStringLiteral("-"));
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    NaplanujModalniKrok([&](QDialog& o) {
      dynamic_cast<QFileDialog&>(o).selectFile(jedna);
      UkonciModalne(o, mrOk);
    });
    EXPECT_EQ(dialog.aOtevrit->shortcut(), QKeySequence(Qt::Key_F3));
    dialog.aOtevrit->trigger();
    EXPECT_EQ(PocetModalnichKroku(), 0);
    EXPECT_FALSE(dialog.eStranka->isEnabled()) << "one page";
    ASSERT_TRUE(PockejNaNahled(dialog));
    dialog.btnOk->click();
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  ASSERT_TRUE(f.vyb_Vystup);
  EXPECT_TRUE(f.vyb_Vystup->Obrazek.Jpeg) << "JPG is the first choice";
  EXPECT_EQ(QImage::fromData(f.vyb_Vystup->Obrazek.Data).size(), QSize(2480, 3508));
}

TEST_F(ImportPdfForm, ABadFileLeavesNoPagesAndAClosePendingPreviewsEnds) {
  const QString spatny = DocasnaSlozkaTestu() + QStringLiteral("spatny.pdf");
  {
    QFile z(spatny);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write("%PDF-1.4\nto je vše");
  }
  const QString sest = VytvorTestovaciPdf(QStringLiteral("sest.pdf"), 6);
  {
    TImportPdfForm f;
    f.show();
    f.OtevriSoubor(sest);
    // Five more pages asked for before any preview arrives: only the last one wanted renders.
    for (const char* s : {"2", "4", "5", "6", "1"}) f.eStranka->setText(QString::fromLatin1(s));
    EXPECT_EQ(f.BeziciNahledy(), 1);
    ASSERT_TRUE(PockejNaNahled(f));
    EXPECT_EQ(f.AktualniNahled, 1);
    NaplanujModalniKrok([&](QDialog& o) {
      dynamic_cast<QFileDialog&>(o).selectFile(spatny);
      UkonciModalne(o, mrOk);
    });
    f.aOtevrit->trigger();
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("poškozený"))) << ZaznamDialogu().Texty()[0].toStdString();
    EXPECT_EQ(f.ePocetStranek->text(), QStringLiteral("-"));
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.OtevriSoubor(sest);
    for (const char* s : {"2", "3", "4", "5", "6"}) f.eStranka->setText(QString::fromLatin1(s));
  }
  // Closed with the previews pending: nothing hangs, nothing is delivered to the closed window.
  QApplication::processEvents();
  SUCCEED();
}

TEST_F(ImportPdfForm, AHostileFileIsRefusedAndAPageRenderingForMinutesNeitherBlocksNorHoldsTheClose) {
  auto f = std::make_unique<TImportPdfForm>();
  f->show();
  const QString smycka = VstupRegreseFuzz(QStringLiteral("pdf/strom-stranek-obsahuje-sam-sebe"));
  NaplanujModalniKrok([&](QDialog& o) {
    dynamic_cast<QFileDialog&>(o).selectFile(smycka);
    UkonciModalne(o, mrOk);
  });
  f->aOtevrit->trigger();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("obsahuje sám sebe")))
      << ZaznamDialogu().Texty()[0].toStdString();
  EXPECT_EQ(f->ePocetStranek->text(), QStringLiteral("-"));

  f->OtevriSoubor(PdfVnorenychFormularu());
  EXPECT_EQ(f->ePocetStranek->text(), QStringLiteral("1"));
  EXPECT_EQ(f->BeziciNahledy(), 1);
  // The window answers while the page renders.
  QElapsedTimer cas;
  cas.start();
  while (cas.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(f->BeziciNahledy(), 1);
  EXPECT_FALSE(f->btnOk->isEnabled());
  f->eStranka->setFocus();
  cas.restart();
  f.reset();
  EXPECT_LT(cas.elapsed(), 500) << "the close waited for the preview";
}

// A plan drawn 200 × 200 m on one page: its preview shows, rendered far below any
// resolution the user can choose; OK at the least one the user can choose says the page
// cannot be inserted at all, and for a page of 1 m which resolution would still do.
TEST_F(ImportPdfForm, APageOf200MetresShowsItsPreviewAndOkNamesWhatWouldDo) {
  const auto stranka = [](const char* aNazev, int aBodu) {
    const QByteArray box = QByteArray::number(aBodu);
    return UlozPdfTestu(QLatin1String(aNazev),
                        PdfZObjektu({"1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj",
                                     "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj",
                                     "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box + " " + box +
                                         "] >>\nendobj"}));
  };
  const struct {
    const char* Soubor;
    int Bodu;
    const char* Rozliseni;
    const char* Zprava;
  } pripady[] = {
      {"plan-200m.pdf", 566929, "50", "Stránka je tak velká, že ji nelze vložit ani při nejmenším rozlišení 50 dpi."},
      {"plan-1m.pdf", 2835, "10000", "Zvolte prosím rozlišení nejvýše 416 dpi."},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Soubor);
    TImportPdfForm f;
    f.resize(760, 560);
    f.show();
    f.OtevriSoubor(stranka(p.Soubor, p.Bodu));
    ASSERT_TRUE(PockejNaNahled(f)) << f.imgNahled->text().toStdString();
    EXPECT_FALSE(f.imgNahled->pixmap().isNull());
    ZaznamDialogu().Vymaz();
    f.ePouzitRozliseni->setCurrentText(QString::fromLatin1(p.Rozliseni));
    f.btnOk->click();
    EXPECT_FALSE(f.vyb_Vystup);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].endsWith(QString::fromUtf8(p.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();
    EXPECT_FALSE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("menší rozlišení")));
  }
}
