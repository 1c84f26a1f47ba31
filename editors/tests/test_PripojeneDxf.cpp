// The dialogs of attached DXF backgrounds: one background's settings and the project's
// list of them.
#include "editors/PripojeneDxfFrmForm.h"
#include "editors/oPripojeneDxf.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "exchange/SouradniceJtsk.h"
#include "widgets/HledaniVSeznamu.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the two dialogs of DXF backgrounds through their widgets and actions and checks what
// reaches the drawing, the project and the recorded messages. The constructor installs the factory
// of DXF lists before a test body creates its project, and the destructor takes it away and drops
// modal steps left unused, so that a failed test does not answer a dialog of the next one. Vykres
// supplies the sample drawing, used directly or saved to a file first, and Hladina finds a layer's
// item in the dialog. Steps for file choices and nested dialogs are queued before the call that
// opens them, because that call returns only after the dialog has closed.
class PripojeneDxf : public ::testing::Test {
protected:
  PripojeneDxf() {
    PripravTestovaciProstredi();
    NastavTovarnuPripojenychDxf(&VytvorDxfList);
  }
  ~PripojeneDxf() override {
    NastavTovarnuPripojenychDxf(nullptr);
    ZrusModalniKroky();
  }

  // A drawing in millimetres: points around (1234567, 2000) on three layers, two of
  // them red.
  static std::unique_ptr<tDxf> Vykres() {
    // The order of the layers matters to the tests: index 0 is ZELEŇ, 1 is Cesty and 2 is Budovy,
    // and all three points lie on ZELEŇ.
    auto d = std::make_unique<tDxf>();
    const std::pair<const char*, SmallInt> hladiny[] = {{"ZELEŇ", 1}, {"Cesty", 1}, {"Budovy", 5}};
    for (const auto& [nazev, barva] : hladiny) d->Layers.DejNeboVytvor(QString::fromUtf8(nazev))->Color = barva;
    for (Double x : {1234000.0, 1234567.0, 1235000.0}) {
      auto p = std::make_unique<tDxfPoint>(&d->Entities, d.get());
      p->Center = {x, 2000, 0};
      p->Layer = d->Layers.GetItem(0);
      d->Entities.Add(std::move(p));
    }
    return d;
  }

  // Compares the whole text of an item, which works because the entity count is kept in a separate
  // data role. Returns null for a layer not in the list, and most callers use the result
  // unchecked, so the name must match exactly.
  static QListWidgetItem* Hladina(ToPripojeneDXFForm& f, const QString& aNazev) {
    for (int i = 0; i < f.eHladiny->count(); ++i)
      if (f.eHladiny->item(i)->text() == aNazev) return f.eHladiny->item(i);
    return nullptr;
  }
};

}  // namespace

TEST_F(PripojeneDxf, OkStoresTheSettingsInTheDrawing) {
  auto d = Vykres();
  // The choice box does not offer 200, hence the index -1 below. OK with nothing chosen must leave
  // the 200 in the drawing instead of overwriting it.
  d->pZobrazeni.MinTloustkaCary2D = 200;
  tProjekt pr;
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, &pr);
  EXPECT_EQ(f.eMinTloustkaCary2D->currentIndex(), -1);
  EXPECT_EQ(f.eHladiny->count(), 3);
  f.eJine->click();
  f.eDelitel->setText(QStringLiteral("0"));
  // Numbers are typed with a decimal comma, so this has to be stored as 12.5.
  f.ePosunX->setText(QStringLiteral("12,5"));
  f.eKomentar->setText(QStringLiteral("Zaměření"));
  Hladina(f, QStringLiteral("Cesty"))->setCheckState(Qt::Unchecked);
  f.aOkExecute();
  ASSERT_EQ(f.ModalResult(), mrOk);
  // A zero divisor would put the drawing at infinity.
  EXPECT_EQ(d->pZobrazeni.Delitel, 1);
  EXPECT_EQ(d->pZobrazeni.PosunX, 12.5);
  EXPECT_EQ(d->pZobrazeni.MinTloustkaCary2D, 200);
  EXPECT_EQ(d->pFile.Komentar, QStringLiteral("Zaměření"));
  EXPECT_TRUE(d->Layers.GetItem(0)->Visible2D);
  EXPECT_FALSE(d->Layers.GetItem(1)->Visible2D);
}

TEST_F(PripojeneDxf, AShiftLikeSJtskGetsARecommendedTurn) {
  auto d = Vykres();
  tProjekt pr;
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, &pr);
  f.ePosunX->setText(QStringLiteral("-600000"));
  f.ePosunY->setText(QStringLiteral("-900000"));
  // The shift has the right X already, but -900000 in Y is not taken for S-JTSK; changing Y alone
  // to -1100000 below switches the estimate on.
  EXPECT_FALSE(f.PosunOdhadnutNaJtsk);
  EXPECT_TRUE(f.eRotaceDoporucena->text().isEmpty());
  EXPECT_FALSE(f.aPouzitDoporuceneOtoceni->isEnabled());
  f.ePosunY->setText(QStringLiteral("-1100000"));
  ASSERT_TRUE(f.PosunOdhadnutNaJtsk);
  EXPECT_TRUE(f.aPouzitDoporuceneOtoceni->isEnabled());
  EXPECT_TRUE(f.aNastavitGpsPozici->isEnabled());
  const Double doporuceno = f.eRotaceDoporucena->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  // With the numbers put in: 600000 * 8.257e-6 = 4.9542 and 600000 * 2.373 / 1100000 = 1.2944, so
  // the recommended turn is about -6.2486 degrees.
  EXPECT_NEAR(doporuceno, -(600000 * 8.257e-6 + 600000 * 2.373 / 1100000), 1e-5);

  // OK asks to turn north up (No keeps the turn) and to place the plot (Yes sets it).
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
  f.aOkExecute();
  ASSERT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 2u);
  EXPECT_EQ(d->pZobrazeni.Rotace, 0);
  EXPECT_TRUE(pr.Vykres->JeGpsPoziceZadana());
  Double sirka = 0, delka = 0;
  // The plot's position is the shift with its signs turned round: -600000 and -1100000 give the
  // point (600000, 1100000). The same conversion is run here, so the stored values can be compared
  // exactly.
  ASSERT_TRUE(PrevedJtskNaWgs84({600000, 1100000}, sirka, delka));
  EXPECT_EQ(pr.Vykres->GpsPoziceSirka, sirka);
  EXPECT_EQ(pr.Vykres->GpsPoziceDelka, delka);
}

TEST_F(PripojeneDxf, TheShiftButtonsTakeTheDrawingsCentre) {
  auto d = Vykres();
  tProjekt pr;
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, &pr);
  f.eMilimetry->click();
  EXPECT_EQ(f.eDelitel->text(), QStringLiteral("1000"));
  // The three ways find different centres in X: the median is 1234567, the mean about 1234522 and
  // the middle of the extremes 1234500. Divided by 1000 they are 1234.567, 1234.522 and 1234.5,
  // and since the fraction is cut off and not rounded, each shows 1234.
  struct {
    ToPripojeneDXFForm::tDruhPosunu Druh;
    const char* X;
  } const druhy[] = {{ToPripojeneDXFForm::dpMedian, "1234"},
                     {ToPripojeneDXFForm::dpPrumer, "1234"},
                     {ToPripojeneDXFForm::dpExtremy, "1234"}};
  for (const auto& p : druhy) {
    // A wrong value is put in before each pass, so that the 0 expected below must have been
    // written by NastavPosun and not left from the pass before.
    f.ePosunZ->setText(QStringLiteral("7"));
    f.NastavPosun(p.Druh);
    EXPECT_EQ(f.ePosunX->text(), QString::fromLatin1(p.X)) << p.Druh;
    EXPECT_EQ(f.ePosunY->text(), QStringLiteral("2")) << p.Druh;
    // The drawing lies flat at z 0.
    EXPECT_EQ(f.ePosunZ->text(), QStringLiteral("0")) << p.Druh;
  }
}

TEST_F(PripojeneDxf, LayersKeepTheirChecksAndAreFoundWithoutDiacritics) {
  auto d = Vykres();
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, nullptr);
  // With no layer selected there is no colour to compare with, so hiding the layers of the same
  // colour must be disabled.
  f.eHladiny->setCurrentRow(-1);
  f.AktualizujAkce();
  EXPECT_FALSE(f.aSkrytStejnouBarvu->isEnabled());
  // Unchecked before sorting: the check has to move with its layer when the items change places.
  Hladina(f, QStringLiteral("Budovy"))->setCheckState(Qt::Unchecked);
  f.aSeradit->setChecked(true);
  EXPECT_EQ(f.eHladiny->item(0)->text().left(6), QStringLiteral("Budovy"));
  EXPECT_EQ(Hladina(f, QStringLiteral("Budovy"))->checkState(), Qt::Unchecked);
  EXPECT_EQ(Hladina(f, QStringLiteral("Cesty"))->checkState(), Qt::Checked);

  f.eHledanyNazevHladiny->setText(QStringLiteral("zelen"));
  ASSERT_NE(f.eHladiny->currentItem(), nullptr);
  EXPECT_TRUE(f.eHladiny->currentItem()->text().startsWith(QStringLiteral("ZELEŇ")));
  // ZELEŇ and Cesty are both red.
  f.aSkrytStejnouBarvu->trigger();
  EXPECT_EQ(Hladina(f, QStringLiteral("Cesty"))->checkState(), Qt::Unchecked);
  EXPECT_EQ(Hladina(f, QStringLiteral("ZELEŇ"))->checkState(), Qt::Unchecked);
}

TEST_F(PripojeneDxf, TheLayerPageSearchesStepsAndKeepsItsKeys) {
  auto d = Vykres();
  // Set before Nastav2, which fills the list and with it the count shown beside the name.
  d->Layers.GetItem(0)->PocetEntit = 3;
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, nullptr);
  // Each item carries its colour square and, after the name, its count.
  EXPECT_EQ(Hladina(f, QStringLiteral("ZELEŇ"))->data(rhDoplnek).toString(), QStringLiteral("  (3)"));
  EXPECT_EQ(Hladina(f, QStringLiteral("Budovy"))->data(rhDoplnek).toString(), QStringLiteral("  (0)"));
  EXPECT_EQ(Hladina(f, QStringLiteral("Budovy"))->data(rhBarvaVzorku).value<QColor>(), QColor(Qt::blue));

  f.show();
  f.activateWindow();
  // Keyboard focus is reliable only in an active window, so the test waits here before it sets
  // focus or sends keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.Stranky->setCurrentIndex(1);
  f.eHladiny->setFocus();
  // F4 with a modifier is not the search key.
  QTest::keyClick(f.eHladiny, Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(f.focusWidget(), f.eHladiny);
  QTest::keyClick(f.eHladiny, Qt::Key_F4);
  EXPECT_EQ(f.focusWidget(), f.eHledanyNazevHladiny);
  // The list runs ZELEŇ, Cesty, Budovy, and only the first two contain an "e". That is why the
  // steps below move from ZELEŇ to Cesty and stay there, then go back to ZELEŇ and stay again.
  QTest::keyClicks(f.eHledanyNazevHladiny, QStringLiteral("E"));
  EXPECT_EQ(f.eHladiny->currentItem()->text(), QStringLiteral("ZELEŇ"));
  // Pictures are saved only when the variable is set; its value is the beginning of the file name.
  if (qEnvironmentVariableIsSet("TVL_SNIMEK"))
    f.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-dxf-hladiny.png"));
  // Forward and back from the selected layer, without wrapping round.
  const struct {
    QAction* Akce;
    const char* Vybrana;
  } kroky[] = {{f.aNajitNasledujici, "Cesty"}, {f.aNajitNasledujici, "Cesty"}, {f.aNajitPredchozi, "ZELEŇ"},
               {f.aNajitPredchozi, "ZELEŇ"}};
  for (const auto& k : kroky) {
    k.Akce->trigger();
    EXPECT_EQ(f.eHladiny->currentItem()->text(), QString::fromUtf8(k.Vybrana));
  }
  // Enter in the search goes to the list and leaves the dialog open; F4 selects the text again.
  QTest::keyClick(f.eHledanyNazevHladiny, Qt::Key_Return);
  EXPECT_EQ(f.focusWidget(), f.eHladiny);
  EXPECT_EQ(f.ModalResult(), mrNone);
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(f.eHladiny, Qt::Key_F4);
  EXPECT_EQ(f.eHledanyNazevHladiny->selectedText(), QStringLiteral("E"));
  // F4 belongs to the layer page only.
  f.Stranky->setCurrentIndex(0);
  f.eRotace->setFocus();
  QTest::keyClick(f.eRotace, Qt::Key_F4);
  EXPECT_EQ(f.focusWidget(), f.eRotace);
}

// The popup of the dialog copies the settings, as lines for a text editor; the layer
// search has room for a name beside its buttons.
TEST_F(PripojeneDxf, ThePopupOffersOnlyTheCopyOfTheSettingsAndTheSearchHasRoom) {
  auto d = Vykres();
  ToPripojeneDXFForm f;
  f.Nastav2(d.get(), false, nullptr);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.eRotace->setText(QStringLiteral("12,5"));
  // The event goes straight to the visible page, with the global position worked out from the same
  // point, so the real mouse plays no part.
  QWidget* kam = f.Stranky->currentWidget();
  QContextMenuEvent klik(QContextMenuEvent::Mouse, QPoint(5, 5), kam->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(kam, &klik);
  // The menu is still open when sendEvent returns, which is what lets the test find it here as the
  // active popup.
  auto* nabidka = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(nabidka, nullptr) << "a right click shows the popup";
  QStringList polozky;
  for (const QAction* a : nabidka->actions())
    if (a->isVisible()) polozky << a->text();
  EXPECT_EQ(polozky, QStringList{QStringLiteral("Zkopírovat nastavení do schránky")});
  // front() takes the first action whether it is visible or not, so the copy has to stay first in
  // the menu.
  nabidka->actions().front()->trigger();
  nabidka->close();
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nOtočení podkladu [°]: 12,5\r\n"))) << text.toStdString();
  // Eight line ends, the last of them closing the text, make eight lines with the turn as the last
  // one.
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 8);

  f.Stranky->setCurrentIndex(1);
  // Lets the newly shown page be laid out; the width read before that could be an old one.
  QApplication::processEvents();
  EXPECT_GE(f.eHledanyNazevHladiny->width(), 150);
}

TEST_F(PripojeneDxf, CancellingTheFirstFileChoiceCancelsTheNewBackground) {
  tDxf d;
  ToPripojeneDXFForm f;
  f.Nastav2(&d, true, nullptr);
  // Nothing has been chosen yet for this new background, so giving up the file choice ends the
  // whole dialog with mrCancel.
  NaplanujModalniKrok([](QDialog& dialog) { StiskniEsc(dialog); });
  EXPECT_FALSE(f.VyberSoubor());
  EXPECT_EQ(f.ModalResult(), mrCancel);

  ToPripojeneDXFForm g;
  g.Nastav2(&d, true, nullptr);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zamereni.dxf");
  Vykres()->SaveToFile(soubor, Dxf2000);
  NaplanujModalniKrok([&](QDialog& dialog) {
    static_cast<QFileDialog&>(dialog).selectFile(soubor);
    UkonciModalne(dialog, mrOk);
  });
  EXPECT_TRUE(g.VyberSoubor());
  EXPECT_EQ(g.eSoubor->text(), soubor);
  // Only a lower bound, as a saved and reread drawing may hold layers beyond the three of the
  // sample.
  EXPECT_GE(g.eHladiny->count(), 3);
  // The same Esc as above, but now a file is already chosen: the choice is refused and the dialog
  // stays open, with mrNone.
  NaplanujModalniKrok([](QDialog& dialog) { StiskniEsc(dialog); });
  EXPECT_FALSE(g.VyberSoubor());
  EXPECT_EQ(g.ModalResult(), mrNone);
}

// Another file tried in the dialog of an attached drawing and given up with Storno:
// the plan shows the drawing's own file again, with the layers the user had hidden.
TEST_F(PripojeneDxf, StornoAfterTryingAnotherFileKeepsTheDrawingsOwnFile) {
  const QString vlastni = DocasnaSlozkaTestu() + QStringLiteral("vlastni.dxf");
  const QString jiny = DocasnaSlozkaTestu() + QStringLiteral("jiny.dxf");
  Vykres()->SaveToFile(vlastni, Dxf2000);
  {
    // This drawing differs from the sample in both things checked at the end: its only point lies
    // at -5 and its layer is Jiná. Either one found after Storno would mean that the wrong file is
    // loaded.
    tDxf j;
    j.CreateStandardValues();
    auto p = std::make_unique<tDxfPoint>(&j.Entities, &j);
    p->Center = {-5, -5, 0};
    p->Layer = j.Layers.DejNeboVytvor(QStringLiteral("Jiná"));
    j.Entities.Add(std::move(p));
    j.SaveToFile(jiny, Dxf2000);
  }
  tDxf d;
  d.pFile.Soubor = vlastni;
  d.NeedLoadedFile();
  ASSERT_TRUE(d.Loaded());
  // Hidden only after the file is loaded, since the layers come from it.
  d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("Cesty")))->Visible2D = false;

  // Both passes work on the same drawing, so the second also depends on the first Storno having
  // put everything back.
  for (const bool znovu : {false, true}) {
    SCOPED_TRACE(znovu ? "reopened" : "another file");
    ToPripojeneDXFForm f;
    f.Nastav2(&d, false, nullptr);
    if (znovu) {
      f.aZnovuOtevrit->trigger();
    } else {
      NaplanujModalniKrok([&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(jiny);
        UkonciModalne(dialog, mrOk);
      });
      f.aSoubor->trigger();
      // Makes sure the other file really was read into the dialog; otherwise the Storno below
      // would have nothing to undo.
      ASSERT_NE(Hladina(f, QStringLiteral("Jiná")), nullptr);
    }
    f.btnStorno->click();
    EXPECT_EQ(f.ModalResult(), mrCancel);
    EXPECT_EQ(d.pFile.Soubor, vlastni);

    // Storno need not leave the drawing loaded, so the file named in pFile is asked for before the
    // limits and layers are read.
    d.NeedLoadedFile();
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    EXPECT_EQ(l.x1, 1234000) << "the drawing's own points";
    EXPECT_EQ(d.Layers.GetLayerNr(QStringLiteral("Jiná")), -1);
    // The layer is looked up by name again, because reading the file anew may change its index; a
    // missing name gives -1, which must not reach GetItem.
    const Integer cesty = d.Layers.GetLayerNr(QStringLiteral("Cesty"));
    ASSERT_GE(cesty, 0);
    EXPECT_FALSE(d.Layers.GetItem(cesty)->Visible2D);
    EXPECT_TRUE(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("Budovy")))->Visible2D);
  }
}

TEST_F(PripojeneDxf, TheListSwitchesCopiesAndPastesBackgrounds) {
  InicializujStavProgramu({});
  tProjekt pr;
  TPripojeneDxfFrmForm f;
  f.Nastav(&pr, nullptr);
  // Row 0 is the heading and an empty list still keeps one blank row, hence 2. Background i
  // therefore sits in row i + 1.
  EXPECT_EQ(f.Grid->rowCount(), 2);
  for (QAction* a : {f.aNastavit, f.aOdstranit, f.aZobrazit2D, f.aZobrazit2DVse, f.aKopirovat})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(f.aPridat->isEnabled());

  auto d = Vykres();
  d->pFile.Soubor = QStringLiteral("/podklady/Plot.dxf");
  d->pZobrazeni.Delitel = 1000;
  d->Layers.GetItem(1)->Visible2D = false;
  f.PrDxf->Add(std::move(d));
  f.ObnovSeznam();
  // The list shows the path in small letters, while the stored one keeps its capital P, as the
  // check after pasting confirms.
  EXPECT_EQ(f.Grid->item(1, 0)->text(), QStringLiteral("Podklad ve formátu DXF (/podklady/plot.dxf)"));
  // The background is shown in 2D already, so showing all changes nothing and must not mark the
  // list as changed. The same goes for the switch on row 0 below, which belongs to no background.
  f.aZobrazit2DVse->trigger();
  EXPECT_FALSE(f.Zmeneno);
  f.PrepniZobrazeni2D(0);
  EXPECT_FALSE(f.Zmeneno);
  f.PrepniZobrazeni3D(1);
  EXPECT_TRUE(f.PrDxf->GetItem(0)->pZobrazeni.Zobrazovat3D);
  // The common switch is separate from the switches of the backgrounds: it goes off while the
  // drawing keeps its own 2D display on.
  f.ePovolitZobrazeni->click();
  EXPECT_FALSE(f.PrDxf->PovolitZobrazeni());
  EXPECT_TRUE(f.PrDxf->GetItem(0)->pZobrazeni.Zobrazovat2D);

  f.Grid->setCurrentCell(1, 0);
  f.aKopirovat->trigger();
  tProjekt jiny;
  TPripojeneDxfFrmForm g;
  g.Nastav(&jiny, nullptr);
  ASSERT_TRUE(g.aVlozit->isEnabled());
  g.aVlozit->trigger();
  ASSERT_EQ(g.PrDxf->Count(), 1);
  // Refers to an object owned by the list of g, so it must not be used once the background is
  // removed at the end of the test.
  const tDxf& v = *g.PrDxf->GetItem(0);
  EXPECT_EQ(v.pFile.Soubor, QStringLiteral("/podklady/Plot.dxf"));
  EXPECT_EQ(v.pZobrazeni.Delitel, 1000);
  EXPECT_TRUE(v.pZobrazeni.Zobrazovat3D);
  // The layer switches arrive as the visibility string of the source's layers, in which Cesty is
  // off.
  EXPECT_EQ(v.pLastLayerVisibility, f.PrDxf->GetItem(0)->Layers.GetVisibilityString());
  EXPECT_TRUE(g.Zmeneno);
  EXPECT_TRUE(jiny.PouzityRozsireneFunkce);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  g.aOdstranit->trigger();
  EXPECT_EQ(g.PrDxf->Count(), 0);
}

// A file that is no drawing (a picture, a text named .dxf) is refused with a message that
// names it: a new background is not attached, an attached one keeps its own file, and OK
// with such a file typed in keeps the dialog open.
TEST_F(PripojeneDxf, AFileThatIsNoDxfIsRefusedAndNothingIsAttached) {
  InicializujStavProgramu({});
  tProjekt pr;
  TPripojeneDxfFrmForm f;
  f.Nastav(&pr, nullptr);
  const QString slozka = DocasnaSlozkaTestu();
  const QString obrazek = slozka + QStringLiteral("fotka.png"), text = slozka + QStringLiteral("poznamky.dxf"),
                vykres = slozka + QStringLiteral("plan.dxf");
  // The length 16 is given because the picture's header contains zero bytes, at which a plain C
  // string would end. The second file has the right extension and wrong contents, so the name
  // alone must not decide.
  for (const auto& [soubor, obsah] : {std::pair{obrazek, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                                      std::pair{text, QByteArray("Zasadit lípu u branky.\n")}}) {
    QFile s(soubor);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(obsah);
  }
  Vykres()->SaveToFile(vykres, Dxf2000);
  // A list of exactly one text: comparing it with the record also proves that the message came
  // only once.
  const auto zprava = [](const QString& aSoubor) {
    return QStringList{QStringLiteral("Soubor \"%1\" není ve formátu DXF.").arg(aSoubor)};
  };
  const auto vyber = [](const QString& aSoubor) {
    // The path is captured by value, since the step runs after this lambda has returned and its
    // parameter is gone.
    NaplanujModalniKrok([aSoubor](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(aSoubor);
      UkonciModalne(d, mrOk);
    });
  };

  for (const QString& soubor : {obrazek, text}) {
    ZaznamDialogu().Vymaz();
    // The file is chosen as soon as the dialog of the new background shows.
    NaplanujModalniKrok([](QDialog&) { QApplication::processEvents(); });
    // Steps are used in the order they are queued: the one above meets the background dialog, and
    // while it processes events the file dialog opens and takes this one.
    vyber(soubor);
    f.aPridat->trigger();
    EXPECT_EQ(ZaznamDialogu().Texty(), zprava(soubor));
    EXPECT_EQ(f.PrDxf->Count(), 0);
    EXPECT_FALSE(f.Zmeneno);
  }

  // A drawing is attached; a picture typed in its place afterwards is refused by OK.
  ZaznamDialogu().Vymaz();
  Boolean zustalOtevreny = false;
  NaplanujModalniKrok([&](QDialog& d) {
    // Lets the file dialog open and be answered with the drawing, so that the background has a
    // valid file before the picture is typed over it.
    QApplication::processEvents();
    auto& g = dynamic_cast<ToPripojeneDXFForm&>(d);
    g.eSoubor->setText(obrazek);
    g.btnOk->click();
    zustalOtevreny = g.isVisible();
    // A valid file is typed back so that the second OK closes the dialog; if it stayed open, the
    // trigger that opened it would not return.
    g.eSoubor->setText(vykres);
    g.btnOk->click();
  });
  vyber(vykres);
  f.aPridat->trigger();
  EXPECT_TRUE(zustalOtevreny);
  EXPECT_EQ(ZaznamDialogu().Texty(), zprava(obrazek));
  ASSERT_EQ(f.PrDxf->Count(), 1);
  EXPECT_EQ(f.PrDxf->GetItem(0)->pFile.Soubor, vykres);

  // The attached drawing is offered another file that is no drawing: it keeps its own.
  ZaznamDialogu().Vymaz();
  f.Grid->setCurrentCell(1, 0);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& g = dynamic_cast<ToPripojeneDXFForm&>(d);
    // Opens the file dialog from inside this step, so the choice queued next, the text file,
    // answers it before trigger returns.
    g.aSoubor->trigger();
    EXPECT_EQ(g.eSoubor->text(), vykres);
    g.btnOk->click();
  });
  vyber(text);
  f.aNastavit->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty(), zprava(text));
  tDxf& d = *f.PrDxf->GetItem(0);
  EXPECT_EQ(d.pFile.Soubor, vykres);
  d.NeedLoadedFile();
  tDxfLimitsWithSum l;
  d.GetLimits(l);
  EXPECT_EQ(l.x1, 1234000) << "the drawing's own points";
}
