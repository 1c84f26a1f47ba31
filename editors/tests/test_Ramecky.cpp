/*
 * Small editor parts are tested on their own: a yes/no combo with an unset state, frames for
 * material, 3D drawing and numbering, and the progress window. The tests fill a part from values,
 * change its controls and read the result back through the part's own methods, so reading and
 * writing are checked against each other. In the combo and in the numbering frame 255 stands
 * beside 0 and 1 as the unset value. The last test also installs a wait-message hook that outlives
 * its locals, and takes it down itself.
 */
#include "editors/HlaseniOPrubehu.h"
#include "editors/VecForm.h"
#include "editors/frCislovaniUPrvku.h"
#include "editors/frKreslitVe3dVyber.h"
#include "editors/frMulcovani.h"

#include "core/CekaciHlaseni.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/tests/RostlinyTestu.h"
#include "resources/Material.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

TEST(Ramecky, ComboNullableBoolean) {
  QComboBox c;
  // A and B are the two values being compared. Both 1/0 and 255/255 read back as 255, so Zadano is
  // what tells "leave alone" from "set to nothing". With Vice false there is no item for a mixed
  // pair, and the text stays empty.
  const struct {
    Boolean Vice;
    Byte A, B;
    const char* Text;
    Byte Hodnota;
    Boolean Zadano;
  } pripady[] = {
      {true, 1, 0, "- neměnit -", 255, false}, {true, 255, 255, "- nenastaveno -", 255, true},
      {true, 1, 1, "Ano", 1, true},            {false, 0, 0, "Ne", 0, true},
      {false, 1, 0, "", 255, false},
  };
  for (const auto& p : pripady) {
    // The same combo serves all rows, so the count of 4 or 3 also shows that preparing it again
    // replaces the items instead of adding to them.
    PripravComboNullableBoolean(&c, p.Vice);
    EXPECT_EQ(c.count(), p.Vice ? 4 : 3);
    NastavComboNullableBoolean(&c, p.A, p.B);
    EXPECT_EQ(c.currentText(), QString::fromUtf8(p.Text)) << p.Text;
    EXPECT_EQ(DejComboNullableBoolean(&c), p.Hodnota) << p.Text;
    EXPECT_EQ(JeComboNullableBooleanZadano(&c), p.Zadano) << p.Text;
  }
}

TEST(Ramecky, MulcovaniSpinyADruhy) {
  TfrMulcovaniFrame f;
  // One step is 0.01 and unreadable text counts as 0, so "x" gives 0.01 upwards and 0 downwards.
  // The ends hold: 0.995 + 0.01 gives 1, and 0.005 - 0.01 gives 0.
  const struct {
    const char* Pred;
    Integer Smer;
    const char* Po;
  } tloustky[] = {{"0.995", 1, "1"}, {"1", 1, "1"}, {"x", 1, "0.01"}, {"0.005", -1, "0"}, {"x", -1, "0"}};
  for (const auto& t : tloustky) {
    f.eMulcovaniTloustka->setText(Cislo(t.Pred));
    f.SpinTloustky(t.Smer);
    EXPECT_EQ(f.eMulcovaniTloustka->text(), Cislo(t.Po)) << t.Pred;
  }
  f.eMulcovaniPolomer->setText(Cislo("99.95"));
  f.SpinPolomeru(1);
  EXPECT_EQ(f.eMulcovaniPolomer->text(), QStringLiteral("100"));

  // The data 0 marks a name without a kind. It is chosen after the other name, so that there is a
  // filled-in material for it to keep.
  f.eMulcovaniNazevMaterialu->addItem(QStringLiteral("z projektu"), 0);
  f.eMulcovaniNazevMaterialu->setCurrentText(QStringLiteral("kačírek"));
  f.DoplnTexturuPodleNazvuMulcovani();
  EXPECT_EQ(f.mMulcovaciMaterial->Typ, tmTextInt);
  EXPECT_EQ(f.mMulcovaciMaterial->TextInt, 105);
  EXPECT_EQ(f.mMulcovaciMaterial->Meritko, -10);
  f.eMulcovaniNazevMaterialu->setCurrentText(QStringLiteral("z projektu"));
  f.DoplnTexturuPodleNazvuMulcovani();
  EXPECT_EQ(f.mMulcovaciMaterial->TextInt, 105) << "a name without a kind keeps the material";
  EXPECT_FALSE(f.aPouzitMinulyMaterial->isEnabled());
}

TEST(Ramecky, KresleniVe3D) {
  TfrKreslitVe3dVyberFrame f;
  f.NastavHodnotu(kr_3dModely);
  f.NastavSmiDleNastaveni(false);
  EXPECT_EQ(f.Hodnota(), kr_3dModely);
  f.NastavHodnotu(kr_DleNastaveni);
  // When this choice is not allowed, setting it leaves the frame without a value; the concrete
  // values before and after it survive either setting.
  EXPECT_EQ(f.Hodnota(), kr_Nezadano);
  EXPECT_FALSE(f.JeNastaveno());
  f.NastavHodnotu(kr_Stinovane);
  f.NastavSmiDleNastaveni(true);
  EXPECT_EQ(f.Hodnota(), kr_Stinovane);
}

TEST(Ramecky, CislovaniUPrvku) {
  tCislovaniRostlinUPrvku a, b;
  a.Oznaceni = QStringLiteral("*a");
  b.Oznaceni = QStringLiteral("*b");
  a.Tucne.SetBoolean(true);
  b.Tucne.SetBoolean(false);
  TfrCislovaniUPrvkuFrame f;
  f.Nastav(&a, &b, true);
  EXPECT_TRUE(f.eOznaceni->text().isEmpty());
  EXPECT_EQ(f.eTucne->currentText(), QStringLiteral("- neměnit -"));
  f.eKurziva->setCurrentIndex(f.eKurziva->findData(255));
  f.PrevezmiNastaveni();
  // The copy has Kurziva switched on so that the 255 written from the combo shows as a change,
  // while Oznaceni and Tucne show what a mixed field keeps.
  tCislovaniRostlinUPrvku c = a;
  c.Kurziva.SetBoolean(true);
  f.ZapisNastaveniDoPrvku(&c);
  EXPECT_EQ(c.Oznaceni, QStringLiteral("*a")) << "a mixed pattern left empty stays";
  EXPECT_TRUE(c.Tucne.IsTrue());
  EXPECT_TRUE(c.Kurziva.IsNull()) << "\"- nenastaveno -\" writes 255";

  f.Nastav(&a, nullptr, false);
  f.eOznaceni->clear();
  f.eVelikostPisma->setText(QStringLiteral("x"));
  // The same frame is used again after the exception: once the bad size is emptied, the values can
  // be taken over.
  EXPECT_THROW(f.PrevezmiNastaveni(), Exception);
  f.eVelikostPisma->clear();
  f.PrevezmiNastaveni();
  f.ZapisNastaveniDoPrvku(&c);
  EXPECT_TRUE(c.Oznaceni.isEmpty()) << "one element: an emptied pattern clears it";
}

TEST(Ramecky, HlaseniOPrubehuNejdeZavrit) {
  const QString dlouhy = QStringLiteral("Probíhá export do DXF, prosím počkejte na jeho dokončení...").repeated(4);
  std::unique_ptr<THlaseniOPrubehuForm> h = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(dlouhy);
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(h->eText->text(), dlouhy);
  // QWidget::close returns false when the window refuses the close event.
  EXPECT_FALSE(h->close());
  StiskniEsc(*h);
  EXPECT_TRUE(h->isVisible());
  EXPECT_LE(h->eText->width(), h->width()) << "a long text wraps within the window";
  h->NastavText(QStringLiteral("Prosím počkejte..."));
  EXPECT_EQ(h->eText->text(), QStringLiteral("Prosím počkejte..."));
}

// The lower layers' wait message is this window once the editors have installed it.
TEST(Ramecky, HlaseniOPrubehuJeCekacimHlasenimNizsichVrstev) {
  InstalujCekaciHlaseni();
  // The guard resets the hook however the test ends. Locals are destroyed in reverse order, so
  // hlaseni is released before the hook goes.
  struct tUklid {
    ~tUklid() { NastavCekaciHlaseni(nullptr); }
  } uklid;
  // topLevelWidgets also returns hidden windows, hence the test for visibility.
  const auto zobrazena = [] {
    QStringList texty;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = dynamic_cast<THlaseniOPrubehuForm*>(w); h && h->isVisible()) texty << h->eText->text();
    return texty;
  };
  std::shared_ptr<void> hlaseni = ZobrazCekaciHlaseni(QStringLiteral("Prosím počkejte..."));
  EXPECT_EQ(zobrazena(), QStringList{QStringLiteral("Prosím počkejte...")});
  hlaseni.reset();
  EXPECT_TRUE(zobrazena().isEmpty());
}
