// "Podklady pro rozpočet" as a user meets it: command 1088 of a plan window opens one
// window per project that follows the plan, assigns price-list items, shows and finds
// plants, docks into the main window, hands the documents to the clipboard, the
// spreadsheet and the preview, and closes with its plan window keeping its options.
#include "app/MainForm.h"
#include "app/PodkladyProRozpocetForm.h"
#include "app/ZobrazeniForm.h"
#include "app/frPodkladyProRozpocet.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/tests/OknoRozvrzeniTestu.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/CenikyForm.h"
#include "platform/ModalniBeh.h"
#include "printing/NahledReportu.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "project/tests/PlanSRozpoctem.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The window as the user sees it into the PNG named by TVL_SNIMEK and aKonec, when set.
void Snimek(QWidget& aOkno, const char* aKonec) {
  // Without the variable the window is neither resized nor shown here, so an ordinary run keeps
  // the geometry that the test itself gave it.
  if (qEnvironmentVariableIsEmpty("TVL_SNIMEK")) return;
  // The size can grow but not shrink, and it is not put back: a window of 700 x 400 leaves here as
  // 1000 x 700, while one of 1400 x 900 stays as it is.
  aOkno.resize(std::max(aOkno.width(), 1000), std::max(aOkno.height(), 700));
  aOkno.show();
  // A round of events lets the layout and the first painting finish before the picture is taken.
  QApplication::processEvents();
  aOkno.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QString::fromLatin1(aKonec));
}

class PodkladyProRozpocet : public tHlavniOknoSPlanem {
protected:
  // The order of insertion matters, because the tests address these elements by index: 0 to 2 are
  // the maples of 120 cm, 3 and 4 the birches of 220 and 300 cm, and 5 the birch that must stay
  // out of the tree. A plant added here belongs at the end, and the expected row counts change
  // with it.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(tHlavniOknoSPlanem::SetUp());
    Pr().Cislovani->PoSkupinach = false;
    for (int i = 0; i < 3; ++i) PridejRostlinuRozpoctu(Pr(), 0, 120);
    PridejRostlinuRozpoctu(Pr(), 1, 220);
    PridejRostlinuRozpoctu(Pr(), 1, 300);
    PridejRostlinuRozpoctu(Pr(), 1, 400, false);  // already standing: not in the documents
  }

  tProjekt& Pr() { return *Plan->Projekt(); }
  // Read from the project at each call, so it turns null once the project gives its window up, and
  // that is how the tests recognise a closed window. Fr() goes through this pointer and may be
  // called only while the window is open.
  TPodkladyProRozpocetForm* Okno() { return dynamic_cast<TPodkladyProRozpocetForm*>(Pr().fPodklady); }
  TfrPodkladyProRozpocetFrame& Fr() { return *Okno()->frPodklady; }
  TPodkladyProRozpocetForm& Otevri() {
    Plan->ZpracujPrikaz(1088, 0);
    EXPECT_NE(Okno(), nullptr);
    return *Okno();
  }
  // Lets the window's timer see the project's last edit.
  void PockejNaStrom() {
    // The two seconds bound the wait: if the window does not catch up, the loop ends and the
    // expectation after it fails instead of the test hanging. Tests that add plants themselves
    // call EndOp() first.
    const QDeadlineTimer konec(2000);
    while (Fr().PosledniOp != Pr().CisloPosledniOperace && !konec.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Plant nodes and their row counts: "Acer campestre 3".
  QStringList Strom() {
    QStringList s;
    for (int i = 0; i < Fr().eTree->topLevelItemCount(); ++i)
      s << Fr().eTree->topLevelItem(i)->text(0) + QStringLiteral(" ") +
               QString::number(Fr().eTree->topLevelItem(i)->childCount());
    return s;
  }
  // Both indexes are places in the tree as it is sorted now. Once an aster is added and the order
  // is by name, plant 1 is the aster and no longer the birch.
  QTreeWidgetItem* Radek(int aRostlina, int aRadek) { return Fr().eTree->topLevelItem(aRostlina)->child(aRadek); }
  // The picker: OK on the only list, then OK on row aPolozka of its items.
  static void VyberPolozku(int aPolozka) {
    // The step for the second dialog is scheduled inside the first one's step and before its OK is
    // clicked, so it is already waiting when that click brings up the list of items.
    NaplanujModalniKrok([aPolozka](QDialog& katalog) {
      NaplanujModalniKrok([aPolozka](QDialog& seznam) {
        dynamic_cast<TCenikForm&>(seznam).grPolozky->setCurrentCell(aPolozka, 0);
        StiskniTlacitko(seznam, QStringLiteral("btnOk"));
      });
      StiskniTlacitko(katalog, QStringLiteral("btnOk"));
    });
  }

  // A member is constructed before SetUp() and destroyed after TearDown(), so the data outlast the
  // plants that SetUp() adds.
  tDataRozpoctu Data;
};

}  // namespace

TEST_F(PodkladyProRozpocet, Command1088OpensOneWindowThatFollowsThePlan) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1088));
  TPodkladyProRozpocetForm& okno = Otevri();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_FALSE(okno.isModal());
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Podklady pro rozpočet - ") + Pr().NazevSouboru);
  EXPECT_EQ(Strom(), (QStringList{"Acer campestre 3", "Betula pendula 2"}));
  Snimek(okno, "-rozpocet-okno.png");
  Plan->ZpracujPrikaz(1088, 0);
  EXPECT_EQ(Okno(), &okno) << "the project's window gets the focus instead of a second one";

  // An edit of the plan shows within the timer's tick; a collapsed plant stays collapsed
  // and the selected row stays selected.
  Fr().eTree->topLevelItem(0)->setExpanded(false);
  // The selected row is remembered by the element's id, which stays comparable even if the update
  // replaces the tree's items; a kept item pointer would not.
  const int vybraneId = Radek(1, 1)->data(0, Qt::UserRole).toInt();
  Fr().eTree->setCurrentItem(Radek(1, 1));
  PridejRostlinuRozpoctu(Pr(), 0, 130);
  PridejRostlinuRozpoctu(Pr(), 2, 15);
  Pr().EndOp();
  PockejNaStrom();
  EXPECT_EQ(Strom(), (QStringList{"Acer campestre 4", "Betula pendula 2", "Aster amellus 1"}))
      << "grouped by category: the perennial last";
  EXPECT_FALSE(Fr().eTree->topLevelItem(0)->isExpanded());
  // The aster had no node before the edit: a plant that is new to the tree arrives expanded, while
  // the collapsed maple keeps its state.
  EXPECT_TRUE(Fr().eTree->topLevelItem(2)->isExpanded());
  ASSERT_NE(Fr().eTree->currentItem(), nullptr);
  EXPECT_EQ(Fr().eTree->currentItem()->data(0, Qt::UserRole).toInt(), vybraneId);

  // Ordered by name without the categories; only displayed layers when asked.
  Fr().eRaditSkupiny->click();
  // There is no wait after these clicks: the controls reorder the tree at once, and the timer is
  // needed just for edits of the plan.
  Fr().eRaditPodle->button(1)->click();
  EXPECT_EQ(Strom(), (QStringList{"Acer campestre 4", "Aster amellus 1", "Betula pendula 2"}));
}

TEST_F(PodkladyProRozpocet, RowsShowSizeSpecificationListAndPricesOfTheElement) {
  auto* bezCeniku = PridejRostlinuRozpoctu(Pr(), 0, 120);
  bezCeniku->r->Cenik = 0;
  auto* ztraceny = PridejRostlinuRozpoctu(Pr(), 0, 120);
  // List 7 and specification 9 do not exist, which must look different from no list at all: a list
  // of 0 gives "-", a missing one "!" and a missing specification "?". Both plants are changed
  // before the window opens, so its first filling already sees them.
  ztraceny->r->Cenik = 7;
  ztraceny->r->Spec = 9;
  Otevri();
  const auto texty = [&](tObjektTV* p) { return Fr().TextyRadku(*p).join(u'|'); };
  // Prices in the crowns of the price lists, in any language of the interface.
  const QString cena200 = QStringLiteral("200,00 Kč"), cena250 = QStringLiteral("250,00 Kč");
  // One arg() call replaces both places marked %1, so the same price is expected in the fifth and
  // the last column, with the 1 between them.
  EXPECT_EQ(texty(Pr().VsechnyPrvky->GetItem(0)), QStringLiteral("|120|K10|ŠL|%1|1|%1").arg(cena200));
  EXPECT_EQ(texty(Pr().VsechnyPrvky->GetItem(3)), QStringLiteral("|220|K10|ŠL|%1|1|%1").arg(cena250));
  EXPECT_EQ(texty(Pr().VsechnyPrvky->GetItem(4)), QStringLiteral("|300|K10|ŠL|-|1|-")) << "no item for 300 cm";
  EXPECT_EQ(texty(bezCeniku), QStringLiteral("|120|K10|-|-|1|-"));
  EXPECT_EQ(texty(ztraceny), QStringLiteral("|120|?|!|-|1|-")) << "a list and a specification not there";
  // Painting the tree runs its drawing over the incomplete rows as well; nothing is compared, the
  // call just has to get through.
  Fr().eTree->grab();
}

TEST_F(PodkladyProRozpocet, AnAssignedItemMovesTheHeightIntoItsRangeAsOneUndoStep) {
  tRostlina& javor = *PridejRostlinuRozpoctu(Pr(), 0, 137);
  javor.r->Cenik = 0;
  // Age and width get known values so that the later checks can tell that they were recalculated
  // together with the height.
  javor.r->Vek = 3;
  javor.r->Sirka = 50;
  javor.r->KoeficientRustu = 100;
  Pr().EndOp();
  Otevri();
  QTreeWidgetItem* radek = nullptr;
  // The row is searched for by the element's id, because its place among the other maples depends
  // on the sorting.
  for (QTreeWidgetItemIterator u(Fr().eTree); *u && !radek; ++u)
    if ((*u)->data(0, Qt::UserRole).toInt() == javor.IdPrvku()) radek = *u;
  ASSERT_NE(radek, nullptr);
  Fr().eTree->setCurrentItem(radek);
  // The count taken here serves both halves: the cancelled picker must leave it unchanged, and the
  // assignment must raise it by exactly one although list, specification, height, age and width
  // all change.
  const Integer kroky = Pr().UndoData->Count();

  NaplanujModalniKrok([](QDialog& katalog) { StiskniEsc(katalog); });
  Fr().aPridat->trigger();
  EXPECT_EQ(javor.r->Cenik, 0) << "cancelled: nothing changes";
  EXPECT_EQ(Pr().UndoData->Count(), kroky);

  VyberPolozku(1);  // Acer 151-200 cm
  Fr().aPridat->trigger();
  // Zero steps left proves that both dialogs really appeared; a leftover step would act on the
  // next dialog that opens.
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(javor.r->Cenik, 1);
  EXPECT_EQ(javor.r->Spec, 1);
  // The old 137 lies below the item's 151 to 200 cm, so it is replaced: (151 + 200) / 2 is 175.5,
  // kept as the whole number 175.
  EXPECT_EQ(javor.r->Vyska, 175) << "the middle of the range";
  EXPECT_NE(javor.r->Vek, 3);
  EXPECT_NE(javor.r->Sirka, 50);
  EXPECT_EQ(Pr().UndoData->Count(), kroky + 1);
  EXPECT_TRUE(Pr().Zmeneno());
  PockejNaStrom();
  Pr().Undo(*Plan);
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  // The element is looked up again by its id, so the check holds whether or not undo keeps the
  // same plant object.
  Pr().VsechnyPrvky->NajdiPrvek(javor.IdPrvku())->DejRostlinu(r, pocet);
  EXPECT_EQ(r->Vyska, 137);
  EXPECT_EQ(r->Cenik, 0);

  // A height within the item's range stays.
  tRostlina& druhy = *PridejRostlinuRozpoctu(Pr(), 0, 120);
  Pr().EndOp();
  PockejNaStrom();
  for (QTreeWidgetItemIterator u(Fr().eTree); *u; ++u)
    if ((*u)->data(0, Qt::UserRole).toInt() == druhy.IdPrvku()) Fr().eTree->setCurrentItem(*u);
  VyberPolozku(0);
  Fr().aPridat->trigger();
  EXPECT_EQ(druhy.r->Vyska, 120);
}

TEST_F(PodkladyProRozpocet, ShowSelectsTheRowsPlantsAndFindGoesToTheSelectedPlant) {
  Otevri();
  // The command acts on the main window's active window, so the plan has to be made active before
  // Show is triggered.
  Hlavni->NastavAktivniOkno(Plan);
  Fr().eTree->clearSelection();
  Radek(0, 0)->setSelected(true);
  Radek(1, 1)->setSelected(true);
  Fr().aZobrazit->trigger();
  EXPECT_EQ(Pr().Vyber->GetCount(), 2);

  // From a print layout the user is asked to go to the plan first; nothing changes.
  tRozvrzeniTisku* rozvrzeni = nullptr;
  TZobrazeniForm* tisk = OtevriNoveRozvrzeni(Pr(), rozvrzeni);
  Hlavni->NastavAktivniOkno(tisk);
  ZaznamDialogu().Vymaz();
  // With a third row selected, a command that ran after all would change the selection, and the
  // count below would no longer be two.
  Radek(0, 1)->setSelected(true);
  Fr().aZobrazit->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{"Nejprve se přepněte do okna s půdorysem."});
  EXPECT_EQ(Pr().Vyber->GetCount(), 2);
  delete tisk;
  Hlavni->NastavAktivniOkno(Plan);

  Pr().Deselect(Plan);
  tObjektTV* briza = Pr().VsechnyPrvky->GetItem(3);
  // Here the selection travels the other way, from the plan to the tree: Find makes the row of the
  // selected birch both current and selected.
  Pr().Select(briza, Plan, true);
  Fr().aNajit->trigger();
  ASSERT_NE(Fr().eTree->currentItem(), nullptr);
  EXPECT_TRUE(Fr().eTree->currentItem()->isSelected());
  EXPECT_EQ(Fr().eTree->currentItem()->data(0, Qt::UserRole).toInt(), briza->IdPrvku());

  Pr().Deselect(Plan);
  Pr().Select(Pr().VsechnyPrvky->GetItem(5), Plan, true);  // not to buy: not in the tree
  // The counter of beeps keeps adding up, so the test compares it with its value just before the
  // command.
  const int pipnuti = ZaznamDialogu().Pipnuti;
  Fr().aNajit->trigger();
  EXPECT_EQ(ZaznamDialogu().Pipnuti, pipnuti + 1);
  // The row found a moment ago must not stay selected, or it would pass for the answer to this
  // search.
  EXPECT_TRUE(Fr().eTree->selectedItems().isEmpty());
}

TEST_F(PodkladyProRozpocet, DocumentsTakeTheOptionsOfTheControls) {
  Otevri();
  Fr().eZtratne->click();
  Fr().ePorizovaciNaklady->button(1)->click();
  Fr().aKopirovat->trigger();
  // Lines end with CR LF and cells are parted by tabs. Splitting keeps empty parts, so the column
  // indexes below hold even where a cell is empty, and the last line end yields one empty piece.
  const QStringList radky = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 5) << "the header, three rows, the empty end";
  // The three equal maples share one row, and the loss option raises their number: 3 x 1.05 =
  // 3.15.
  EXPECT_EQ(radky[1].split(u'\t')[5], QStringLiteral("3.15")) << "three plants and 5 %";
  EXPECT_EQ(radky[1].split(u'\t')[7], QStringLiteral("220"));

  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("podklady.xlsx");
  EXPECT_EQ(Fr().aExcelExecute(soubor), soubor);
  EXPECT_EQ(PrectiXlsx(soubor)[QStringLiteral("rows")].toArray().size(), 6);

  QString nahledu;
  // The step may capture the local string by reference, since the preview runs and closes before
  // trigger() returns.
  NaplanujModalniKrok([&](QDialog& d) {
    auto& nahled = dynamic_cast<TNahledReportuForm&>(d);
    nahledu = nahled.windowTitle();
    if (!qEnvironmentVariableIsEmpty("TVL_SNIMEK")) nahled.aCelaStrana->trigger();
    Snimek(nahled, "-rozpocet-nahled.png");
    StiskniEsc(d);
  });
  Fr().aTiskFR->trigger();
  EXPECT_EQ(nahledu, QStringLiteral("Podklady pro rozpočet"));
  EXPECT_EQ(PocetModalnichKroku(), 0);
  // The documents above already used the changed options, so they read the controls and not the
  // project; the test that closes the plan window checks the moment when the project takes them
  // over.
  EXPECT_FALSE(Pr().PodkladyRozpoctu->Ztratne) << "the project keeps its options until the window closes";
}

TEST_F(PodkladyProRozpocet, OneWindowDocksAtATimeAndEscClosesOnlyAFloatingOne) {
  TPodkladyProRozpocetForm& okno = Otevri();
  // A distinctive geometry is set before docking so that undocking can be shown to restore exactly
  // this rectangle.
  okno.setGeometry(100, 120, 700, 400);
  Fr().aDock->trigger();
  ASSERT_TRUE(okno.Dokovan);
  auto* panel = Hlavni->findChild<QDockWidget*>(QStringLiteral("DockPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->widget(), &okno);
  EXPECT_FALSE(okno.isWindow());
  Snimek(*Hlavni, "-rozpocet-panel.png");
  // The panel is low: its tree keeps its height beside the option pages, not three rows under them.
  QCoreApplication::processEvents();
  // sizeHintForRow() gives -1 when there is no such row, hence the fallback of 18 pixels; with it
  // the tree must show at least 8 x 18 = 144 pixels.
  const int radek = Fr().eTree->sizeHintForRow(0) > 0 ? Fr().eTree->sizeHintForRow(0) : 18;
  EXPECT_GE(Fr().eTree->viewport()->height(), 8 * radek) << panel->height();
  EXPECT_GE(Fr().eTree->height(), panel->height() * 2 / 3) << panel->height();

  // The budget window of another project cannot dock while this one is there.
  Hlavni->NovyProjekt();
  // The new project's plan is taken from the end of the window list, while Pr() and Okno() go on
  // meaning the first project.
  auto* druhyPlan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.back());
  druhyPlan->ZpracujPrikaz(1088, 0);
  auto* druhe = dynamic_cast<TPodkladyProRozpocetForm*>(druhyPlan->Projekt()->fPodklady);
  ASSERT_NE(druhe, nullptr);
  ZaznamDialogu().Vymaz();
  druhe->frPodklady->aDock->trigger();
  EXPECT_FALSE(druhe->Dokovan);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{"Jako panel může být zobrazeno nejvýše jedno okno."});

  // The same key is sent twice in this test, docked here and floating at the end, so the
  // difference in outcome comes from the docking alone.
  QTest::keyClick(&okno, Qt::Key_Escape);
  EXPECT_EQ(Okno(), &okno) << "Esc leaves a docked window";
  EXPECT_FALSE(okno.isHidden());
  Fr().aDock->trigger();
  EXPECT_FALSE(okno.Dokovan);
  EXPECT_TRUE(okno.isWindow());
  EXPECT_EQ(okno.geometry(), QRect(100, 120, 700, 400));
  // The panel is hidden and not destroyed, so the pointer found earlier can still be asked.
  EXPECT_FALSE(panel->isVisible());
  QCoreApplication::processEvents();
  EXPECT_LT(Fr().Pages->geometry().bottom(), Fr().eTree->geometry().top()) << "the pages above the tree again";
  QTest::keyClick(&okno, Qt::Key_Escape);
  EXPECT_EQ(Okno(), nullptr) << "a floating window closes on Esc";
}

TEST_F(PodkladyProRozpocet, ClosingThePlanWindowClosesItsWindowAndKeepsTheOptions) {
  // A second plan window keeps the project alive when the first one closes; otherwise its options
  // could not be read afterwards.
  Pr().VytvorNoveOkno_Pudorys();
  ASSERT_EQ(Pr().Okna().size(), 2u);
  TPodkladyProRozpocetForm& okno = Otevri();
  // Pr() reaches the project through Plan, which is about to close, so the reference is taken
  // beforehand.
  tProjekt& pr = Pr();
  Fr().eZtratne->click();
  Fr().eVelikosti->button(1)->click();
  // The window is docked so that closing the plan has to clear the panel too.
  Fr().aDock->trigger();
  ASSERT_TRUE(okno.StejneOkno(Plan));
  Plan->close();
  EXPECT_EQ(pr.fPodklady, nullptr);
  EXPECT_TRUE(pr.PodkladyRozpoctu->Ztratne);
  EXPECT_TRUE(pr.PodkladyRozpoctu->CenikoveVelikosti);
  EXPECT_FALSE(Hlavni->findChild<QDockWidget*>(QStringLiteral("DockPanel"))->isVisible()) << "undocked first";
}

TEST_F(PodkladyProRozpocet, TreeKeysRunTheirCommands) {
  Otevri();
  Hlavni->NastavAktivniOkno(Plan);
  QTreeWidget* strom = Fr().eTree;
  const auto rozbalene = [&] {
    int n = 0;
    for (int i = 0; i < strom->topLevelItemCount(); ++i) n += strom->topLevelItem(i)->isExpanded();
    return n;
  };
  // Qt marks keys of the numeric keypad with KeypadModifier, which is what separates this key from
  // the ordinary minus tried below.
  QTest::keyClick(strom, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(rozbalene(), 0);
  QTest::keyClick(strom, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(rozbalene(), 2);
  QTest::keyClick(strom, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(rozbalene(), 2) << "only the numeric keypad's minus collapses";

  strom->setCurrentItem(Radek(1, 0));
  QTest::keyClick(strom, Qt::Key_Space);
  EXPECT_EQ(Pr().Vyber->GetCount(), 1);
  // The step has to be scheduled before the key is sent, because the key press does not return
  // until the picker is closed.
  NaplanujModalniKrok([](QDialog& katalog) { StiskniEsc(katalog); });
  QTest::keyClick(strom, Qt::Key_Insert);
  EXPECT_EQ(PocetModalnichKroku(), 0) << "Insert opened the price lists";
  QTest::keyClick(strom, Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(Okno()->Dokovan);
}

