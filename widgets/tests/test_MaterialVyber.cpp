/*
 * Drives the material dialog, its inner frame and the small sample frame against a texture
 * catalogue built anew for each test. The dialog is given a material, the frame edits a working
 * copy of it called Prac, and OK writes the copy back and puts it at the head of the recent
 * materials. The catalogue, the own texture definitions, the recent list and the texture folders
 * are global, so the fixture fills them before a test and clears or restores them after it.
 * Dialogs opened by a click are played by steps planned beforehand.
 */
#include "widgets/MaterialVyberForm.h"
#include "widgets/frMaterial.h"

#include "core/tests/CeskeNastaveni.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"
#include "resources/PouziteMaterialy.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A catalogue of its own: built-in textures in two categories and two user textures.
class MaterialVyber : public CeskeNastaveni {
protected:
  void SetUp() override {
    // The base class goes first, as the tests expect Czech number texts such as "200,00".
    CeskeNastaveni::SetUp();
    fPuvodni = SlozkyTextur;
    // Each test gets a folder of its own through the counter, so files deleted or written by one
    // test cannot be met by another.
    SlozkyTextur.Dat = DocasnaSlozkaTestu() + QString::number(++fCitac) + "/";
    SlozkyTextur.Textury = SlozkyTextur.Dat + "Textury/";
    QDir().mkpath(SlozkyTextur.Textury);
    QDir().mkpath(SlozkyTextur.VlastniTextury());
    Textury().Clear();
    const struct {
      int Index;
      const char* Kategorie;
      const char* Nazev;
      QRgb Barva;
    } vestavene[] = {{0, "Trávníky", "Trávník", qRgb(60, 150, 50)},
                     {1, "Dlažby", "Žulová kostka", qRgb(120, 120, 120)},
                     {2, "Dlažby", "Betonová dlažba", qRgb(190, 180, 170)}};
    for (const auto& v : vestavene) {
      const QString soubor = QStringLiteral("t%1.png").arg(v.Index);
      Ulozeny(SlozkyTextur.Textury + soubor, v.Barva);
      Textury().Pridej3(v.Index, soubor, QString::fromUtf8(v.Kategorie), QString::fromUtf8(v.Nazev), 1, -1);
    }
    // Only texture 1 has a page and a manufacturer, which lets a test see the matching actions
    // switch on and off with the selection.
    Textury().Dej(1)->SetUrl("https://www.diton.example/kostka");
    Textury().Dej(1)->SetVyrobce("DITON");
    DefiniceVlastnichTextur().Clear();
    for (const char* nazev : {"Kůra", "Mulč"}) {
      const QString soubor = QString::fromUtf8(nazev) + ".bmp";
      // Comparing the first byte is enough here, because K and M are single bytes in UTF-8.
      Ulozeny(SlozkyTextur.VlastniTextury() + soubor, nazev[0] == 'K' ? qRgb(100, 60, 30) : qRgb(80, 50, 20));
      DefiniceVlastnichTextur().Pridej(
          std::make_unique<tDefiniceVlastniTextury>("Moje", QString::fromUtf8(nazev), soubor, 1, 1));
    }
    // The own textures join the catalogue only now, after all their definitions exist and the
    // built-in ones are in place.
    DefiniceVlastnichTextur().DoplnDoTextur(Textury());
    PouziteMaterialy().Clear();
    // Clearing is followed by setting the length again; the list is expected to hold 60 entries
    // even after a material is added.
    PouziteMaterialy().UpravDelku();
    ZaznamDialogu().Vymaz();
  }
  // The globals are emptied before the folders are put back, and the base class is torn down last,
  // in the reverse order of SetUp.
  void TearDown() override {
    ZrusModalniKroky();
    DefiniceVlastnichTextur().Clear();
    Textury().Clear();
    SlozkyTextur = fPuvodni;
    CeskeNastaveni::TearDown();
  }

  // A failed ASSERT leaves only this helper, not SetUp that called it. The 16 x 16 size shows up
  // later in the caption of the texture.
  static void Ulozeny(const QString& aSoubor, QRgb aBarva) {
    QImage o(16, 16, QImage::Format_RGB888);
    o.fill(aBarva);
    ASSERT_TRUE(o.save(aSoubor));
  }

  // Own textures start at PrvniVlastni and a slot may be empty, hence the null check. Null is also
  // the answer for an unknown name, which the removal test relies on.
  static tTextura* Vlastni(const QString& aNazev) {
    for (int i = tTextury::PrvniVlastni; i < Textury().Count(); ++i)
      if (Textury().Dej(i) && Textury().Dej(i)->Nazev() == aNazev) return Textury().Dej(i);
    return nullptr;
  }

  tSlozkyTextur fPuvodni;
  // The counter is static because the test framework creates a new fixture object for every test.
  static inline int fCitac = 0;
};

}  // namespace

TEST_F(MaterialVyber, ScaleRotationAndConfirmation) {
  tMaterial m;
  m.SetBarva(12, 4, 0);
  m.Natoceni = -30;
  TMaterialVyberForm f;
  f.Nastav(&m);
  // The form has to be shown, as isVisible is false for the children of a hidden window.
  f.show();
  TfrMaterialFrame& r = *f.MatFrame;
  EXPECT_TRUE(r.MatBarva->isChecked());
  EXPECT_TRUE(r.pBarvy->isVisible());
  EXPECT_FALSE(r.pUpravy->isVisible());
  // The slider shows the angle as a positive one: -30 + 360 = 330.
  EXPECT_EQ(r.eNatoceni->value(), 330);
  EXPECT_EQ(r.eNatoceniHodnota->text(), "330");

  // The old text is selected so that the typed keys replace it. Slider position 10 stands for
  // twice the size, and -10, reached below through the 50 % action, for half.
  r.eMeritkoHodnota->selectAll();
  QTest::keyClicks(r.eMeritkoHodnota, "200");
  EXPECT_EQ(r.eMeritko->value(), 10);
  EXPECT_EQ(r.xMeritko->text(), "200,00 % (2,00 x)");
  EXPECT_EQ(r.eMeritkoHodnota->text(), "200") << "the typed text stays";
  r.findChild<QAction*>("a50")->trigger();
  EXPECT_EQ(r.eMeritkoHodnota->text(), "50,00");
  // The signal is called directly, so the exception from the broken expression reaches the test
  // instead of passing through the event loop. The slider keeps the -10 of the previous action.
  EXPECT_THROW(r.eMeritkoHodnota->textEdited("2*/"), Exception);
  EXPECT_EQ(r.eMeritko->value(), -10);
  r.eNatoceniHodnota->textEdited("45");
  EXPECT_EQ(r.eNatoceni->value(), 45);
  r.eNatoceniHodnota->textEdited("nesmysl");
  EXPECT_EQ(r.eNatoceni->value(), 0) << "invalid rotation text counts as 0, without a message";

  // A hatch box, then OK: the material takes the controls and heads the recent list.
  QTest::mouseClick(r.Sraf[6], Qt::LeftButton);
  r.eNatoceni->setValue(330);
  QTest::mouseClick(f.btnOk, Qt::LeftButton);
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(m.Typ, tmBarva);
  EXPECT_EQ(m.Srafy, 6);
  EXPECT_EQ(m.Meritko, -10);
  EXPECT_EQ(m.Natoceni, 330);
  EXPECT_EQ(m.Barva1Bgra, StandardniPaletaBgra[12]);
  EXPECT_FALSE(PouziteMaterialy().Dej(0)->JeOdlisny(&m));
  // The list keeps its length when a material is put at its head.
  EXPECT_EQ(PouziteMaterialy().Count(), 60);
}

TEST_F(MaterialVyber, TexturesCategoriesAndManufacturer) {
  tMaterial m;
  m.SetTextInt(2);
  // One adjustment that is not 0 is enough for the check box to come up checked.
  m.SetUpravyTextury(0, 0, 30, 0, 0);
  TMaterialVyberForm f;
  f.Nastav(&m);
  f.show();
  TfrMaterialFrame& r = *f.MatFrame;
  EXPECT_TRUE(r.MatTextInt->isChecked());
  EXPECT_TRUE(r.pUpravy->isVisible());
  EXPECT_TRUE(r.cbUpravy->isChecked());
  // This has to be an ASSERT, since the following lines dereference the item.
  ASSERT_TRUE(r.eKategorieInt->currentItem());
  EXPECT_EQ(r.eKategorieInt->currentItem()->text(0), "Dlažby");
  EXPECT_EQ(r.eKategorieInt->topLevelItem(1)->text(0), "Trávníky") << "categories sorted";
  // Sorted by name: "Betonová dlažba" (2) before "Žulová kostka" (1).
  EXPECT_EQ(r.TexturaVBunce(r.GridTextInt, 0, 0), Textury().Dej(2));
  EXPECT_EQ(r.TexturaVBunce(r.GridTextInt, 0, 1), Textury().Dej(1));
  EXPECT_EQ(r.GridTextInt->currentColumn(), 0);
  EXPECT_TRUE(r.eTextIntNazev->text().startsWith("Betonová dlažba (textura 1,00 x 1,00 m, 16 x 16 px)"))
      << r.eTextIntNazev->text().toStdString();
  EXPECT_FALSE(r.aWebVyrobku->isEnabled());

  // Choosing the manufacturer's texture enables its page and information.
  r.GridTextInt->setCurrentCell(0, 1);
  EXPECT_EQ(r.Prac->TextInt, 1);
  EXPECT_EQ(r.VybranaTexturaVyrobce, "DITON");
  EXPECT_TRUE(r.aWebVyrobku->isEnabled());
  EXPECT_TRUE(r.aInformaceOVyrobci->isEnabled());
  // Planned before the trigger, because the action does not return until the information dialog is
  // closed.
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Informace o výrobci - DITON s.r.o.");
    StiskniEsc(d);
  });
  r.aInformaceOVyrobci->trigger();
  // No step left proves that the dialog really opened; its checks would otherwise be skipped
  // silently.
  EXPECT_EQ(PocetModalnichKroku(), 0);
  // An empty cell refuses the selection.
  r.GridTextInt->setCurrentCell(5, 0);
  EXPECT_EQ(r.Prac->TextInt, 1);

  // Another category selects its first texture; a cleared check box drops the adjustments.
  r.eKategorieInt->setCurrentItem(r.eKategorieInt->topLevelItem(1));
  EXPECT_EQ(r.Prac->TextInt, 0);
  r.cbUpravy->setChecked(false);
  QTest::mouseClick(f.btnOk, Qt::LeftButton);
  EXPECT_EQ(m.Typ, tmTextInt);
  EXPECT_EQ(m.TextInt, 0);
  EXPECT_EQ(m.Odstin, 0);
}

TEST_F(MaterialVyber, AdjustmentsRecentGridAndUnsetMaterial) {
  tMaterial m;
  TMaterialVyberForm f;
  f.Nastav(&m);
  f.show();
  TfrMaterialFrame& r = *f.MatFrame;
  // A default material has no type, so none of the three choices is checked.
  for (QRadioButton* b : {r.MatBarva, r.MatTextInt, r.MatTextExt}) EXPECT_FALSE(b->isChecked());

  // A slider moves its edit and the check box; the edit moves the slider.
  r.MatTextInt->setChecked(true);
  r.eJas->setValue(-40);
  EXPECT_EQ(r.udJas->value(), -40);
  EXPECT_TRUE(r.cbUpravy->isChecked());
  r.udSytost->setValue(25);
  EXPECT_EQ(r.eSytost->value(), 25);
  EXPECT_EQ(r.Prac->Sytost, 25);
  r.findChild<QAction*>("eJasNula")->trigger();
  r.findChild<QAction*>("eSytostNula")->trigger();
  EXPECT_EQ(r.Prac->Jas, 0);
  // The check box goes off once no adjustment is left: both values set above are back at 0.
  EXPECT_FALSE(r.cbUpravy->isChecked());

  // A click on the recent grid copies the material in once the click is over.
  tMaterial hneda;
  hneda.SetTextExt(Vlastni("Kůra")->ID().ExterniTexturaUid());
  // The newest material goes to the front of the list, so it is the one clicked in cell 0.
  PouziteMaterialy().PridejPouzity(&hneda);
  r.grMinule->update();
  QTest::mouseClick(r.grMinule, Qt::LeftButton, {}, r.grMinule->BunkaNa(0).center());
  // Nothing has changed right after the click; the short wait lets the event loop run the
  // postponed copy.
  EXPECT_FALSE(r.MatTextExt->isChecked());
  QTest::qWait(20);
  EXPECT_TRUE(r.MatTextExt->isChecked());
  EXPECT_EQ(r.eKategorieExt->currentItem()->text(0), "Moje");
  f.reject();
  EXPECT_EQ(m.Typ, tmNezadany) << "Storno leaves the material";

  // OK on an unset material keeps it unset but still records it.
  tMaterial nezadany;
  // The angle serves as a mark by which the material is recognised in the recent list.
  nezadany.Natoceni = 7;
  TMaterialVyberForm g;
  g.Nastav(&nezadany);
  g.aOkExecute();
  EXPECT_EQ(nezadany.Typ, tmNezadany);
  EXPECT_EQ(PouziteMaterialy().Dej(0)->Natoceni, 7);
}

TEST_F(MaterialVyber, OwnTexturesModeAndRemoval) {
  tMaterial m;
  // The colour matters at the end: in this mode the form switches to own textures although the
  // material is a colour.
  m.SetBarva(7, 0, 0);
  TMaterialVyberForm f;
  // The mode is set before the material, so that Nastav already works in it.
  f.NastavRezim(true);
  f.Nastav(&m);
  f.show();
  TfrMaterialFrame& r = *f.MatFrame;
  EXPECT_EQ(f.windowTitle(), "Správa vlastních textur");
  EXPECT_FALSE(f.btnOk->isVisible());
  EXPECT_EQ(f.btnStorno->text(), "Zavřít");
  EXPECT_TRUE(r.MatTextExt->isChecked());
  EXPECT_FALSE(r.MatBarva->isEnabled());
  EXPECT_FALSE(r.MatTextInt->isEnabled());
  // Choosing a category also takes its first texture into the working material, which therefore
  // becomes tmTextExt.
  r.eKategorieExt->setCurrentItem(r.eKategorieExt->topLevelItem(0));
  EXPECT_EQ(r.TexturaVBunce(r.GridTextExt, 0, 0)->Nazev(), "Kůra");
  EXPECT_EQ(r.Prac->Typ, tmTextExt);
  // A double-click does not close the dialog in this mode.
  emit r.GridTextExt->cellDoubleClicked(0, 0);
  EXPECT_EQ(f.ModalResult(), mrNone);

  // Removing the working material's texture: question, file, definition, and the
  // material becomes palette colour 7.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  r.aOdstranit->trigger();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0],
            "Opravdu chcete odstranit vlastní texturu (soubor Kůra.bmp bude smazán)? Textura je v kategorii \"Moje\" "
            "pod názvem \"Kůra\".");
  EXPECT_FALSE(QFile::exists(SlozkyTextur.VlastniTextury() + "Kůra.bmp"));
  EXPECT_TRUE(QFile::exists(SlozkyTextur.VlastniTextury() + "Mulč.bmp"));
  EXPECT_EQ(DefiniceVlastnichTextur().Count(), 1);
  // The remaining definitions are saved as part of the removal.
  EXPECT_TRUE(QFile::exists(SlozkyTextur.VlastniTextury() + "Textury2.dat"));
  EXPECT_EQ(Vlastni("Kůra"), nullptr);
  EXPECT_EQ(r.Prac->Barva1Bgra, StandardniPaletaBgra[7]);
  EXPECT_TRUE(r.MatTextExt->isChecked());
  EXPECT_EQ(r.TexturaVBunce(r.GridTextExt, 0, 0)->Nazev(), "Mulč");
  // No answer: nothing is removed.
  r.GridTextExt->setCurrentCell(0, 0);
  r.aOdstranit->trigger();
  EXPECT_EQ(DefiniceVlastnichTextur().Count(), 1);
}

TEST_F(MaterialVyber, SampleFramePaintsAndOpensTheDialog) {
  tMaterial m;
  // The digits after the alpha are red, green and blue, so this is opaque blue.
  m.SetBarvaBgra(0xFF0000FFu, 0, 0);
  TfrMaterialUkazkaFrame u;
  u.resize(200, 30);
  u.Nastav(&m);
  int zmeny = 0;
  // Counts the notifications: one after OK, and still one after the second dialog is left by Esc.
  u.PoZmene = [&] { ++zmeny; };
  u.show();
  QImage o = u.pbUkazka->grab().toImage();
  EXPECT_EQ(o.pixelColor(o.width() / 2, o.height() / 2), QColor(0, 0, 255));
  NaplanujModalniKrok([](QDialog& d) {
    // The cast holds because the step runs for the first modal dialog to open, and the button
    // opens this form.
    auto& f = static_cast<TMaterialVyberForm&>(d);
    f.MatFrame->MatTextInt->setChecked(true);
    f.MatFrame->GridTextInt->setCurrentCell(0, 1);
    f.aOkExecute();
  });
  QTest::mouseClick(u.btnMaterial, Qt::LeftButton);
  EXPECT_EQ(m.Typ, tmTextInt);
  EXPECT_EQ(zmeny, 1);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  QTest::mouseClick(u.pbUkazka, Qt::LeftButton);
  EXPECT_EQ(zmeny, 1);
}
