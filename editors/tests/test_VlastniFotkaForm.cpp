// The user's own photos of a plant: the list shows only the plant's photos, the dialog
// refuses an empty file name, asks before linking a missing file, refuses a photo it
// cannot show, stores trimmed texts, and cancelling changes nothing.
#include "editors/VlastniFotkaForm.h"

#include "databanks/PripojeneFotky.h"
#include "editors/tests/ObrazkyKOdmitnuti.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts with one foreign photo already in FotkyVlastni, so Count() is 1 before anything
// is added and a photo added through the page is found at index 1. fFrame is a member, so it is
// built before SetUp and destroyed after TearDown, outside the span in which the photo collections
// are set up.
class VlastniFotkaTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    VytvorPripojeneFotky();
    // A photo of another plant, which the page must not offer.
    auto cizi = std::make_unique<tFotkaVlastni>(FotkyVlastni.get());
    cizi->NastavVlastnosti(QStringLiteral("/cizi.jpg"), QStringLiteral("cizí"), tfKura);
    // Number 8 differs from the 7 passed to NASTAV below. The photo stays off the page but still
    // counts in the collection.
    cizi->fRostlinaCislo = 8;
    FotkyVlastni->AddItem(std::move(cizi));
    // Runs after the foreign photo is added, so the page is filled while there is something to
    // leave out. The 10 and 7 come back as RostlinaSkupina and fRostlinaCislo of an added photo.
    fFrame.NASTAV(10, 7, 0, QStringLiteral("Aster alpinus"), QStringLiteral("hvězdnice alpská"));
  }
  void TearDown() override {
    ZrusModalniKroky();
    UvolniPripojeneFotky();
  }

  // A cell without an item reads as an empty text, so a missing item and a blank one compare
  // alike. Row 0 is the header.
  QStringList Radek(int r) const {
    QStringList t;
    for (int s = 0; s < 3; ++s) t << (fFrame.Grid->item(r, s) ? fFrame.Grid->item(r, s)->text() : QString());
    return t;
  }

  TfrVlastniFotkaFrame fFrame;
};

}  // namespace

// An empty list still has two rows, the header and a blank one. The row count therefore cannot
// tell no photo from one photo; the enabled state of the edit and remove actions does.
TEST_F(VlastniFotkaTest, NoPhotosShowHeaderAndAnEmptyRow) {
  EXPECT_EQ(fFrame.Grid->rowCount(), 2);
  EXPECT_EQ(Radek(0), QStringList({"Číslo", "Popis fotografie", "Soubor s fotografií"}));
  EXPECT_EQ(Radek(1), QStringList({"", "", ""}));
  EXPECT_FALSE(fFrame.aUpravit->isEnabled());
  EXPECT_FALSE(fFrame.aOdstranit->isEnabled());
  EXPECT_TRUE(fFrame.aPridat->isEnabled());
}

TEST_F(VlastniFotkaTest, AddingAsksForAMissingFileAndStoresTrimmedTexts) {
  const QString soubor = DocasnaSlozkaTestu() + "hvezdnice.jpg";
  struct tPokus {
    QString Soubor;
    bool Odpoved;       // the answer to the question about a missing file
    bool ZustavaOtevren;
  };
  std::vector<bool> otevreno;
  // Only the last of the four attempts may store a photo: two names are empty after trimming, the
  // third gets No to the question and the fourth gets Yes.
  for (const tPokus& p : {tPokus{QString(), false, true}, tPokus{"   ", false, true},
                          tPokus{" " + soubor + "  ", false, true}, tPokus{" " + soubor + "  ", true, false}}) {
    ZaznamDialogu().Vymaz();
    if (!p.Soubor.trimmed().isEmpty()) ZaznamDialogu().NastavOdpovedi({p.Odpoved ? tTlacitko::Ano : tTlacitko::Ne});
    // The step has to be planned before the trigger, which returns only after the dialog has
    // ended. For the same reason the visibility is noted inside the step, right after OK.
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = static_cast<ToVlastniFotkaForm&>(d);
      f.eSoubor->setText(p.Soubor);
      f.ePopis->setText(QStringLiteral("  u zídky "));
      f.eTyp->setCurrentIndex(tfKvety);
      f.OK->click();
      otevreno.push_back(d.isVisible());
    });
    fFrame.aPridat->trigger();
    EXPECT_EQ(otevreno.back(), p.ZustavaOtevren) << p.Soubor.toStdString();
    // An empty name is refused without any message, while a missing file costs exactly one
    // question.
    EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), p.Soubor.trimmed().isEmpty() ? 0u : 1u);
  }
  // The record is cleared in each round, so this is the question of the last one. It quotes the
  // path already trimmed, though the box held spaces around it.
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{"Soubor " + soubor + " neexistuje. Chcete přesto pokračovat a záznam uložit?"});
  ASSERT_EQ(FotkyVlastni->Count(), 2);
  EXPECT_TRUE(FotkyVlastni->Ulozit());
  auto* f = static_cast<tFotkaVlastni*>(FotkyVlastni->Fotka(1));
  EXPECT_EQ(f->fSoubor, soubor);
  EXPECT_EQ(f->fPopis, "u zídky");
  EXPECT_EQ(f->fTyp, tfKvety);
  EXPECT_EQ(f->RostlinaSkupina, 10);
  EXPECT_EQ(f->fRostlinaCislo, 7);
  // The photo takes the place of the blank row, so the count stays at 2.
  EXPECT_EQ(fFrame.Grid->rowCount(), 2);
  EXPECT_EQ(Radek(1), QStringList({"1", "u zídky", soubor}));
  EXPECT_TRUE(fFrame.aUpravit->isEnabled());
}

TEST_F(VlastniFotkaTest, CancelChangesNothingAndRemovingAsksFirst) {
  const QString soubor = DocasnaSlozkaTestu() + "existuje.jpg";
  // A real picture on disk keeps the missing-file question away and lets the preview load.
  QImage(40, 30, QImage::Format_RGB888).save(soubor);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = static_cast<ToVlastniFotkaForm&>(d);
    f.eSoubor->setText(soubor);
    // Read straight after setText, so the picture must be loaded by the text change itself, not
    // later by OK.
    EXPECT_TRUE(f.NacteniOK);
    f.Storno->click();
  });
  fFrame.aPridat->trigger();
  EXPECT_EQ(FotkyVlastni->Count(), 1);
  // Ulozit() is false after a cancelled dialog, whereas the previous test expects true after an
  // added photo.
  EXPECT_FALSE(FotkyVlastni->Ulozit());

  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = static_cast<ToVlastniFotkaForm&>(d);
    f.eSoubor->setText(soubor);
    f.OK->click();
  });
  fFrame.aPridat->trigger();
  ASSERT_EQ(FotkyVlastni->Count(), 2);
  // Editing shows the stored link; cancelling keeps it.
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = static_cast<ToVlastniFotkaForm&>(d);
    EXPECT_EQ(f.eSoubor->text(), soubor);
    f.eSoubor->setText("/jinam.jpg");
    f.Storno->click();
  });
  fFrame.aUpravit->trigger();
  EXPECT_EQ(static_cast<tFotkaVlastni*>(FotkyVlastni->Fotka(1))->fSoubor, soubor);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  fFrame.aOdstranit->trigger();
  EXPECT_EQ(FotkyVlastni->Count(), 2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  fFrame.aOdstranit->trigger();
  EXPECT_EQ(FotkyVlastni->Count(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty().back(), "Opravdu chcete odstranit odkaz na fotografii?");
  EXPECT_FALSE(fFrame.aOdstranit->isEnabled());
}

// A photo the program refuses (too large to decode) or cannot read (cut short): choosing
// it says why, the preview says so in place of the picture, and OK says it again and
// links nothing.
TEST_F(VlastniFotkaTest, APhotoThatFailsIsExplainedAndNotLinked) {
  for (const tOdmitnutyObrazek& o : OdmitnuteObrazky()) {
    SCOPED_TRACE(o.Nazev);
    const QString soubor = DocasnaSlozkaTestu() + QLatin1String(o.Nazev);
    QFile z(soubor);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(o.Data);
    // Closed before the dialog opens, so that all bytes are on disk when the photo is read.
    z.close();
    ZaznamDialogu().Vymaz();
    bool otevren = false;
    QString nahled;
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = static_cast<ToVlastniFotkaForm&>(d);
      // Planned from inside the outer step, because triggering aNajitSoubor opens a second modal
      // dialog on top of the first.
      NaplanujModalniKrok([&](QDialog& v) {
        static_cast<QFileDialog&>(v).selectFile(soubor);
        UkonciModalne(v, mrOk);
      });
      f.findChild<QAction*>(QStringLiteral("aNajitSoubor"))->trigger();
      EXPECT_EQ(f.eSoubor->text(), soubor);
      // Copied while the dialog is still open and before OK, so it holds what choosing the file
      // alone put into the preview.
      nahled = f.imgNahled->text();
      f.OK->click();
      otevren = d.isVisible();
      f.Storno->click();
    });
    fFrame.aPridat->trigger();
    EXPECT_TRUE(otevren);
    EXPECT_TRUE(nahled.contains(o.Proc)) << nahled.toStdString();
    // One message comes from choosing the file and one from OK; both must name the file and the
    // reason.
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 2u);
    for (const tZpravaDialogu& z : ZaznamDialogu().Zobrazene)
      EXPECT_TRUE(z.Text.contains(soubor) && z.Text.contains(o.Proc)) << z.Text.toStdString();
    EXPECT_EQ(FotkyVlastni->Count(), 1);
  }
}
