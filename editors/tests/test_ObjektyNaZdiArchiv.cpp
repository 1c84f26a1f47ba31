// The archive of ready-made windows and doors: its file read back as written, the
// silent cases of an empty archive, a damaged item reported with the file's path, and
// the archive window's choice.
#include "editors/ObjektyNaZdiArchiv.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test works with its own file in the temporary folder and, where the window is involved,
// with the global archive that ArchivObjektuNaZdi returns.
class ArchivObjektu : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    Soubor = DocasnaSlozkaTestu() + QStringLiteral("Onz1.dat");
    // A file left by an earlier test must not be read as this test's own.
    QFile::remove(Soubor);
  }
  // The global archive outlives the test, so items put there for the window are dropped.
  void TearDown() override { ArchivObjektuNaZdi().Polozky.clear(); }

  // Builds a new pair of items at each call. The order numbers 3 and 7 differ from the positions 0
  // and 1, so a mix-up of the two would show.
  static tObjektyNaZdiArchiv Dvojice() {
    tObjektyNaZdiArchiv a;
    for (const auto& [poradi, nazev] : {std::pair{3, "Okno dvoukřídlé"}, {7, "Dveře"}}) {
      auto p = std::make_unique<tObjektNaZdiArchiv>();
      p->fPoradi = poradi;
      p->fObjektNaZdi.Nazev = QString::fromUtf8(nazev);
      a.Polozky.push_back(std::move(p));
    }
    return a;
  }
  // Replaces the whole file with the given bytes. The QFile closes at the end of the method, so
  // the data is on hand for the next reader.
  void Zapis(const QByteArray& aData) {
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aData);
  }
  // A file that can't be opened reads as empty, so a comparison with expected bytes fails.
  QByteArray Precti() {
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString Soubor;
};

}  // namespace

TEST_F(ArchivObjektu, TheFileReadsBackAsWrittenBehindItsHeader) {
  Dvojice().ZapisDoSouboru(Soubor);
  const QByteArray data = Precti();
  // The header is 14 bytes long and ends with the number of items, lowest byte first: 02000000 is
  // 2.
  EXPECT_EQ(data.left(14), QByteArray::fromHex("4f6e5a1a71020000000002000000"));
  tObjektyNaZdiArchiv a;
  a.NactiZeSouboru(Soubor);
  ASSERT_EQ(a.Count(), 2);
  EXPECT_EQ(a.Polozky[1]->fPoradi, 7);
  EXPECT_EQ(a.Polozky[0]->fObjektNaZdi.Nazev, QStringLiteral("Okno dvoukřídlé"));
  // Written again over it: the same bytes, the old file kept as a backup.
  a.ZapisDoSouboru(Soubor);
  EXPECT_EQ(Precti(), data);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(ArchivObjektu, NoFileAWrongSignatureOrNoItemsGiveAnEmptyArchiveSilently) {
  Dvojice().ZapisDoSouboru(Soubor);
  // A valid file serves as the base, so the first three cases below each spoil one thing: the four
  // bytes of the signature, or the count at offset 10. There ffffffff stands for -1 with the items
  // still following it.
  QByteArray data = Precti();
  const struct {
    const char* Co;
    QByteArray Data;
  } pripady[] = {
      {"signature", QByteArray("OnZ!") + data.mid(4)},
      {"count 0", data.left(10) + QByteArray::fromHex("00000000")},
      {"negative count", data.left(10) + QByteArray::fromHex("ffffffff") + data.mid(14)},
      {"short header", QByteArray("On")},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Co);
    Zapis(p.Data);
    // Loading starts from an archive of two items, so a count of 0 proves that the old content was
    // dropped and not merely that nothing was read.
    tObjektyNaZdiArchiv a = Dvojice();
    a.NactiZeSouboru(Soubor);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  }
  QFile::remove(Soubor);
  tObjektyNaZdiArchiv a = Dvojice();
  a.NactiZeSouboru(Soubor);
  EXPECT_EQ(a.Count(), 0);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(ArchivObjektu, ACutItemIsReportedWithThePathAndTheItemsBeforeItStay) {
  Dvojice().ZapisDoSouboru(Soubor);
  // The cut falls in the second item, as it is the last one in the file. The first, with order
  // number 3, is still whole and has to survive.
  Zapis(Precti().chopped(5));
  tObjektyNaZdiArchiv a;
  a.NactiZeSouboru(Soubor);
  ASSERT_EQ(a.Count(), 1);
  EXPECT_EQ(a.Polozky[0]->fPoradi, 3);
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  const QString zprava = ZaznamDialogu().Texty().front();
  EXPECT_TRUE(zprava.startsWith(QStringLiteral("Při načítání archivu oken, dveří atd. ze souboru ") + Soubor))
      << zprava.toStdString();
}

TEST_F(ArchivObjektu, TheWindowReturnsTheChosenItemAndHasNothingToChooseWhenEmpty) {
  {
    TObjektyNaZdiArchivFrmForm f;
    // An empty archive still leaves one row in the grid, so the disabled button is what tells that
    // there is nothing to choose.
    EXPECT_EQ(f.Grid->rowCount(), 1);
    EXPECT_FALSE(f.btnOk->isEnabled());
  }
  ArchivObjektuNaZdi() = Dvojice();
  TObjektyNaZdiArchivFrmForm f;
  // Planned before SpustModalne, which does not return until the window closes. Column 1 of the
  // first row is the second item, hence index 1.
  NaplanujModalniKrok([&](QDialog&) {
    f.Grid->setCurrentCell(0, 1);
    f.aPouzitExecute();
  });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(f.vyb_Index, 1);
}

TEST_F(ArchivObjektu, AClickOnAnEmptyCellKeepsTheItemChosenAndThePopupOffersOnlyUse) {
  ArchivObjektuNaZdi() = Dvojice();
  TObjektyNaZdiArchivFrmForm f;
  f.show();
  // The clicks below are aimed at cell rectangles on screen, so the window has to be exposed
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Two items fill columns 0 and 1, so a third column is needed for an empty cell to click on.
  ASSERT_GE(f.Grid->columnCount(), 3);
  QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, {}, f.Grid->visualRect(f.Grid->model()->index(0, 1)).center());
  ASSERT_EQ(f.Grid->currentColumn(), 1);
  QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, {}, f.Grid->visualRect(f.Grid->model()->index(0, 2)).center());
  EXPECT_EQ(f.Grid->currentColumn(), 1);
  const QModelIndexList vybrane = f.Grid->selectionModel()->selectedIndexes();
  ASSERT_EQ(vybrane.size(), 1) << "only the chosen item is drawn selected";
  EXPECT_EQ(vybrane.front().column(), 1);
  EXPECT_TRUE(f.btnOk->isEnabled());
  // A click below the cells leaves the chosen item marked too.
  QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, {}, QPoint(5, f.Grid->viewport()->height() - 3));
  ASSERT_EQ(f.Grid->selectionModel()->selectedIndexes().size(), 1) << "the chosen item stays marked";
  EXPECT_EQ(f.Grid->selectionModel()->selectedIndexes().front().column(), 1);
  // Items lie on white, the empty cells keep the grid's colour of buttons.
  const QImage obraz = f.Grid->viewport()->grab().toImage();
  // Item 0 is sampled because item 1 is the selected one, and the selection could colour its
  // background.
  EXPECT_EQ(obraz.pixelColor(f.Grid->visualRect(f.Grid->model()->index(0, 0)).topLeft() + QPoint(2, 2)), QColor(Qt::white));
  EXPECT_EQ(obraz.pixelColor(f.Grid->visualRect(f.Grid->model()->index(0, 2)).center()),
            f.palette().color(QPalette::Button));

  // Under this policy Qt builds the popup from the widget's own actions, so checking the grid's
  // actions checks the popup without opening it.
  ASSERT_EQ(f.Grid->contextMenuPolicy(), Qt::ActionsContextMenu);
  const QList<QAction*> nabidka = f.Grid->actions();
  ASSERT_EQ(nabidka.size(), 3);
  EXPECT_EQ(nabidka[0]->text(), QStringLiteral("&Použít"));
  EXPECT_TRUE(nabidka[0]->isEnabled());
  EXPECT_TRUE(nabidka[1]->isSeparator());
  EXPECT_EQ(nabidka[2]->text(), QStringLiteral("O&dstranit"));
  EXPECT_FALSE(nabidka[2]->isVisible());
  // The item was chosen by the first click, before the two clicks that missed, and Use must still
  // return it.
  NaplanujModalniKrok([&](QDialog&) { nabidka[0]->trigger(); });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(f.vyb_Index, 1);
}

TEST_F(ArchivObjektu, TheShippedArchiveOffersWindowsDoorsAndABand) {
  tObjektyNaZdiArchiv a;
  a.NactiZeSouboru(SlozkaDatSestaveni() + QStringLiteral("Onz1.dat"));
  ASSERT_GE(a.Count(), 5);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  // An opening style other than zodZadne marks a door, so one such item is enough to show that the
  // archive offers doors.
  EXPECT_TRUE(std::any_of(a.Polozky.begin(), a.Polozky.end(), [](const auto& p) {
    return p->fObjektNaZdi.PudorysZpusobOteviraniDveri != zodZadne;
  }));
}
