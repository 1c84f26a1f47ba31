/*
 * Checks how line styles of categories travel between a scheme file, the category form and the
 * project. Saving and loading are static calls on a stream and a style object, so they are tested
 * without a form, with scheme bytes either written by the saver or put together by hand. The form
 * edits a working copy, Pracovni, and hands it to the project on OK. Questions are answered from a
 * queue in the shared dialog log, so an answer has to be queued before the action that asks.
 */
#include "widgets/KategorieForm.h"

#include "core/Barvy.h"
#include "elements/ParametryPohleduCary.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class KategorieForm : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  // The header of a scheme of that version followed by the body bytes.
  static TMemoryStream Schema(uint16_t aVerze, uint8_t aPodverze, const QByteArray& aTelo) {
    // The header takes 10 bytes: four of signature, the version, two zeros, the sub-version and
    // one more zero. The length is given explicitly to QByteArray.
    QByteArray b("SCH\x1A", 4);
    // The version goes low byte first, so 625 (0x0271) is stored as 71 02.
    b += char(aVerze & 0xFF);
    b += char(aVerze >> 8);
    b += QByteArray(2, 0);
    b += char(aPodverze);
    b += char(0);
    return TMemoryStream(b + aTelo);
  }
};

}  // namespace

TEST_F(KategorieForm, FactoryStylesSavedAndLoadedBack) {
  tCaryKategoriiObj tovarni;
  TMemoryStream s;
  TKategorieForm::UlozSchema(tovarni, s);
  ASSERT_EQ(s.Size(), 1327);
  const QByteArray zacatek = s.DejByteArray().left(14);
  EXPECT_EQ(zacatek, QByteArray::fromHex("5343481a710200000000" "65000000"));

  tCaryKategoriiObj nactene;
  // A fresh object already has the factory colours, so they are spoiled first; otherwise the
  // comparison would pass even if nothing was loaded.
  for (tCaraBgra& c : nactene.Cary) c.BarvaBgra = 0xFF123456u;
  // Saving leaves the position behind the written bytes, and loading reads from the current
  // position.
  s.SetPosition(0);
  TKategorieForm::NactiSchema(nactene, s, QStringLiteral("a.sch"));
  for (int k = 0; k < PocetKategoriiCar; ++k) {
    EXPECT_EQ(nactene.Cary[k].BarvaBgra, tovarni.Cary[k].BarvaBgra) << k;
    EXPECT_EQ(nactene.Cary[k].Tloustka, tovarni.Cary[k].Tloustka) << k;
    EXPECT_EQ(nactene.Cary[k].TypCary, tovarni.Cary[k].TypCary) << k;
  }
}

// An old scheme: 21 bytes to skip, then pairs of width and palette index from category
// 1 on; category 81 takes the style of 34.
TEST_F(KategorieForm, OldSchemeOfPaletteIndexes) {
  QByteArray telo(21, 0);
  // The top three indexes are codes and come out as colours 0, 1 and 2; index 3 is looked up in
  // the palette.
  const uint8_t indexy[] = {255, 254, 253, 3};
  // Step i writes category i + 1. The last one, i = 33, is category 34 and gets width 7 instead of
  // 2, so that its copy in category 81 can be told from the others.
  for (int i = 0; i < 34; ++i) {
    telo += char(i == 33 ? 7 : 2);
    telo += char(indexy[i % 4]);
  }
  TMemoryStream s = Schema(235, 0, telo);
  tCaryKategoriiObj cary;
  TKategorieForm::NactiSchema(cary, s, QStringLiteral("stare.sch"));
  EXPECT_EQ(cary.Cary[1].BarvaBgra, 0u);
  EXPECT_EQ(cary.Cary[2].BarvaBgra, 1u) << "by layer";
  EXPECT_EQ(cary.Cary[3].BarvaBgra, 2u) << "by category";
  EXPECT_EQ(cary.Cary[4].BarvaBgra, StandardniPaletaBgra[3]);
  EXPECT_EQ(cary.Cary[1].Tloustka, 2);
  EXPECT_EQ(cary.Cary[34].Tloustka, 7);
  EXPECT_EQ(cary.Cary[81].Tloustka, 7);
  EXPECT_EQ(cary.Cary[81].BarvaBgra, cary.Cary[34].BarvaBgra);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

// A file of another kind and a cut-off one leave the styles as they were.
TEST_F(KategorieForm, ForeignOrTruncatedFileChangesNothing) {
  tCaryKategoriiObj cary;
  cary.Cary[5].BarvaBgra = 0xFF0000FFu;
  TMemoryStream cizi(QByteArray("PK\x03\x04 nothing"));
  TKategorieForm::NactiSchema(cary, cizi, QStringLiteral("cizi.zip"));
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor 'cizi.zip' neobsahuje schéma čar (definici barev a tlouštěk čar).")});

  TMemoryStream cele;
  TKategorieForm::UlozSchema(tCaryKategoriiObj(), cele);
  // The cut leaves the header whole, so the file is recognised and the end comes while the styles
  // are read. That throws, whereas a foreign file only shows a message.
  TMemoryStream useknute(cele.DejByteArray().left(600));
  EXPECT_ANY_THROW(TKategorieForm::NactiSchema(cary, useknute, QStringLiteral("useknute.sch")));
  EXPECT_EQ(cary.Cary[5].BarvaBgra, 0xFF0000FFu);
}

// The project changes only on OK; blackening asks first and covers the hidden
// categories too; the last selected element's category is the selected row.
TEST_F(KategorieForm, ProjectChangesOnlyOnOk) {
  tProjekt pr;
  pr.CaryObj->Cary[90].BarvaBgra = 0xFF00FF00u;
  const TAlphaColor puvodni60 = pr.CaryObj->Cary[60].BarvaBgra;
  {
    TKategorieForm f;
    f.Nastav(&pr, 60);
    // Categories count from 1 in the grid and rows from 0, so category 60 is row 59.
    EXPECT_EQ(f.Grid->currentRow(), 59);
    EXPECT_EQ(f.Grid->item(59, 2)->text(), QStringLiteral("Sušák na prádlo"));
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
    f.aCernobileExecute();
    EXPECT_EQ(f.Pracovni->Cary[60].BarvaBgra, puvodni60);
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.aCernobileExecute();
    EXPECT_EQ(f.Pracovni->Cary[90].BarvaBgra, 0xFF000000u);
    f.aStornoExecute();
  }
  EXPECT_EQ(pr.CaryObj->Cary[90].BarvaBgra, 0xFF00FF00u);

  TKategorieForm f;
  // Category 0 has no row, so nothing is selected.
  f.Nastav(&pr, 0);
  EXPECT_TRUE(f.Grid->selectedRanges().isEmpty());
  f.aTovarniExecute();
  f.aOkExecute();
  EXPECT_EQ(f.ModalResult(), mrOk);
  // The factory styles also have to replace the green set on category 90 above.
  EXPECT_EQ(pr.CaryObj->Cary[90].BarvaBgra, tCaryKategoriiObj().Cary[90].BarvaBgra);
}
