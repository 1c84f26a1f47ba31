// Photos of an element: the numbers and names of new photo files, saving and removing
// them, and the frame of the plant dialog that adds photos from files, removes them and
// tells a missing file.
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjFotografie.h"
#include "inventory/FotografieKPrvku.h"
#include "inventory/frFotografieKPrvku.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

tFotografieKPrvkuSeznam SeznamSCisly(std::initializer_list<Integer> aCisla) {
  tFotografieKPrvkuSeznam s;
  for (const Integer c : aCisla) {
    auto f = std::make_unique<tFotografieKPrvku>();
    f->CisloSouboru = c;
    s.Pridej(std::move(f));
  }
  return s;
}

QString UlozJpg(const QString& aSoubor) {
  QImage obrazek(32, 24, QImage::Format_RGB32);
  obrazek.fill(Qt::darkGreen);
  EXPECT_TRUE(obrazek.save(aSoubor, "JPEG"));
  return aSoubor;
}

}  // namespace

TEST(FotografieKPrvku, NumbersAndNamesOfNewPhotos) {
  const struct {
    std::initializer_list<Integer> Cisla;
    Integer Volne;
  } pripady[] = {{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}, {{1, 1}, 2}};
  for (const auto& p : pripady) EXPECT_EQ(DejVolneCisloSouboru(SeznamSCisly(p.Cisla)), p.Volne);
  EXPECT_EQ(SestavNazevSouboru(QStringLiteral(" Buk "), 12), QStringLiteral("Buk_12.jpg"));
  EXPECT_EQ(ProcistiPrefix(QStringLiteral(" A/B:c\x01 ")), QStringLiteral("AxBxcx"));
}

TEST(FotografieKPrvku, SavingTakesTheNextFreeNameAndLeavesNothingOnFailure) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Fotky");
  const QString zdroj = UlozJpg(DocasnaSlozkaTestu() + QStringLiteral("zdroj.jpg"));
  tFotografieKPrvkuSeznam s;
  s.PrefixNazvu = QStringLiteral("Dub");
  PridejAUlozFotkuZeSouboru(s, slozka, zdroj, 45000.5, QStringLiteral("  u plotu "));
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s.GetItem(0)->NazevSouboru, QStringLiteral("Dub_1.jpg"));
  EXPECT_EQ(s.GetItem(0)->Popis, QStringLiteral("u plotu"));
  EXPECT_FALSE(QImage(slozka + QStringLiteral("/Dub_1.jpg")).isNull());

  // Dub_2.jpg is there from another element: the photo becomes Dub_3.jpg.
  QFile::copy(zdroj, slozka + QStringLiteral("/Dub_2.jpg"));
  PridejAUlozFotkuZeSouboru(s, slozka + u'/', zdroj, 45000.5, QString());
  EXPECT_EQ(s.GetItem(1)->CisloSouboru, 3);
  EXPECT_EQ(s.GetItem(1)->NazevSouboru, QStringLiteral("Dub_3.jpg"));

  // A file that is no picture: an error, no entry, no file.
  EXPECT_THROW(PridejAUlozFotkuZeSouboru(s, slozka, slozka + QStringLiteral("/chybi.jpg"), 0, QString()), Exception);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_FALSE(QFileInfo::exists(slozka + QStringLiteral("/Dub_4.jpg")));

  // Removing out of range removes no entry but deletes the file when asked.
  OdstranAVymazFotku(s, 5, slozka + QStringLiteral("/Dub_2.jpg"), true);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_FALSE(QFileInfo::exists(slozka + QStringLiteral("/Dub_2.jpg")));
  OdstranAVymazFotku(s, 0, slozka + QStringLiteral("/Dub_1.jpg"), false);
  EXPECT_EQ(s.Count(), 1);
  EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("/Dub_1.jpg")));
}

class FotografieKPrvkuFrame : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  // A plant of the project with an empty photo list.
  tRostlina* PridejRostlinu() {
    Boolean ok = false;
    return static_cast<tRostlina*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::make_unique<tRostlina>(&Pr), true, ok));
  }
  tProjekt Pr;
};

TEST_F(FotografieKPrvkuFrame, PhotosAreAddedFromFilesAndRemovedWithTheirLastReference) {
  TfrFotografieKPrvkuFrame f;
  EXPECT_FALSE(f.btnPridatZeSouboru->isEnabled());
  EXPECT_FALSE(f.btnOdstranit->isEnabled());

  tRostlina* prvni = PridejRostlinu();
  tRostlina* druha = PridejRostlinu();
  tFotografieKPrvkuSeznam& seznam = *prvni->DejFotografieKPrvkuSeznam();
  int povoleni = 0;
  f.Nastav(&Pr, &seznam, [](Boolean) { return QStringLiteral("T/12"); }, [&] { ++povoleni; });
  EXPECT_TRUE(f.btnPridatZeSouboru->isEnabled());
  EXPECT_GT(povoleni, 0);
  const QString zdroj = UlozJpg(DocasnaSlozkaTestu() + QStringLiteral("strom.jpg"));

  // A project never saved has no folder for photos.
  EXPECT_THROW(f.PridejZeSouboru(zdroj), Exception);
  EXPECT_EQ(seznam.Count(), 0);

  const QString slozkaProjektu = DocasnaSlozkaTestu();
  Pr.NazevSouboru = slozkaProjektu + QStringLiteral("zahrada.prj");
  Pr.ZadalNazevSouboru = true;
  Pr.SlozkaFotografieKPrvku = QStringLiteral("zahrada_foto");
  f.PridejZeSouboru(zdroj);
  f.PridejZeSouboru(zdroj);
  ASSERT_EQ(seznam.Count(), 2);
  EXPECT_EQ(seznam.GetItem(1)->NazevSouboru, QStringLiteral("Tx12_2.jpg"));
  EXPECT_EQ(f.eFotky->topLevelItemCount(), 2);
  EXPECT_TRUE(Pr.Zmeneno());
  const QString soubor = slozkaProjektu + QStringLiteral("zahrada_foto/Tx12_1.jpg");
  ASSERT_TRUE(QFileInfo::exists(soubor));
  // A thumbnail smaller than its cell sits in the middle of it.
  const QImage ikona = f.eFotky->topLevelItem(0)->icon(0).pixmap(f.eFotky->iconSize()).toImage();
  const QColor stred = ikona.pixelColor(ikona.width() / 2, ikona.height() / 2);
  EXPECT_GT(stred.green(), stred.red() + 60) << "the photo in the middle";
  EXPECT_EQ(ikona.pixelColor(2, ikona.height() / 2).alpha(), 0) << "nothing at the cell's left edge";
  // The hand over a thumbnail tells that a click shows the photo; not over the texts.
  f.resize(640, 420);
  f.show();
  const auto kurzorNad = [&](QPoint aMisto) {
    QMouseEvent pohyb(QEvent::MouseMove, aMisto, f.eFotky->viewport()->mapToGlobal(aMisto), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.eFotky->viewport(), &pohyb);
    return f.eFotky->viewport()->cursor().shape();
  };
  const int stredRadku = f.eFotky->visualItemRect(f.eFotky->topLevelItem(0)).center().y();
  EXPECT_EQ(kurzorNad({20, stredRadku}), Qt::PointingHandCursor);
  EXPECT_EQ(kurzorNad({f.eFotky->columnViewportPosition(1) + 20, stredRadku}), Qt::ArrowCursor);
  EXPECT_EQ(kurzorNad({20, stredRadku}), Qt::PointingHandCursor);
  EXPECT_EQ(kurzorNad({20, f.eFotky->viewport()->height() - 2}), Qt::ArrowCursor) << "below the last row";
  if (!qEnvironmentVariableIsEmpty("TVL_SNIMEK")) {
    f.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-fotografie.png"));
  }

  // The other plant refers to the first photo too: removing it keeps the file.
  auto kopie = std::make_unique<tFotografieKPrvku>();
  kopie->Assign(seznam.GetItem(0));
  druha->DejFotografieKPrvkuSeznam()->Pridej(std::move(kopie));
  f.eFotky->setCurrentItem(f.eFotky->topLevelItem(0));
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranitExecute();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("(celkem 1)")));
  EXPECT_EQ(seznam.Count(), 1);
  EXPECT_TRUE(QFileInfo::exists(soubor));

  // The second plant's is the last reference: the file goes with it.
  f.Nastav(&Pr, druha->DejFotografieKPrvkuSeznam(), [](Boolean) { return QStringLiteral("T"); }, {});
  f.eFotky->setCurrentItem(f.eFotky->topLevelItem(0));
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranitExecute();
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("zároveň smazat soubor")));
  EXPECT_EQ(druha->DejFotografieKPrvkuSeznam()->Count(), 0);
  EXPECT_FALSE(QFileInfo::exists(soubor));

  // The first plant still lists its second photo; with its file gone the row says so.
  QFile::remove(slozkaProjektu + QStringLiteral("zahrada_foto/Tx12_2.jpg"));
  f.Nastav(&Pr, &seznam, [](Boolean) { return QStringLiteral("T"); }, {});
  ASSERT_EQ(f.eFotky->topLevelItemCount(), 1);
  EXPECT_EQ(f.eFotky->topLevelItem(0)->text(0), QStringLiteral("Soubor chybí"));
}
