// A designer draws his own plant symbol in the whole program: designs a fractal symbol in
// the list of user symbols, gives it to a maple in the maple's dialog and to every new
// deciduous tree of the project as its standard symbol, sees both drawn with it, and finds
// the symbol in its file after closing the program.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "editors/oRostlina.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "elements/Vykres.h"
#include "plantlook/ZnackaDialogy.h"
#include "plantlook/ZnackaFraktForm.h"
#include "plantlook/ZnackyForm.h"
#include "plantlook/ZnackyRostlin.h"
#include "plantlook/ZnackySoubor.h"
#include "plantlook/ZnackyStandardniForm.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ZnackyJakoUzivatel : public tSpusteniTestu {
protected:
  void TearDown() override {
    UzivatelskeZnacky().Vymaz();
    UzivatelskeZnacky().Zmenen = false;
    tSpusteniTestu::TearDown();
  }
};

void Snimek(const char* aKonec) {
  if (qEnvironmentVariableIsEmpty("TVL_SNIMEK")) return;
  QApplication::processEvents();
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                               qEnvironmentVariable("TVL_SNIMEK") + QString::fromLatin1(aKonec)});
}

// The part of the view within aPolomer pixels of the plan point (x, y).
QImage Vyrez(TZobrazeniForm& aOkno, Double x, Double y, int aPolomer) {
  Integer px, py;
  aOkno.Platno()->TransMonXy(x, y, px, py);
  return aOkno.PaintBox->grab().toImage().copy(px - aPolomer, py - aPolomer, 2 * aPolomer, 2 * aPolomer);
}

// Places a maple at the view's centre through its dialog; aVDialogu runs in the dialog.
tRostlina* VlozJavor(TZobrazeniForm& aOkno, tProjekt& aPr, const std::function<void(TRostlinaForm&)>& aVDialogu) {
  NaplanujModalniKrok([&](QDialog& d) {
    QApplication::processEvents();
    auto& f = dynamic_cast<TRostlinaForm&>(d);
    f.eVek->setText(QStringLiteral("20"));
    aVDialogu(f);
    f.OK->click();
  });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QStringLiteral("Acer platanoides"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  const Integer pred = aPr.VsechnyPrvky->GetCount();
  PosliPrikazOknu(&aOkno, 2001);
  if (aPr.VsechnyPrvky->GetCount() != pred + 1) return nullptr;
  return dynamic_cast<tRostlina*>(aPr.VsechnyPrvky->GetItem(pred));
}

}  // namespace

TEST_F(ZnackyJakoUzivatel, VlastniZnackaJavoruAStandardniZnackaProjektu) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();
  EXPECT_EQ(UzivatelskeZnacky().Pocet(), 0) << "the build ships no symbol file";

  // Data → "Uživatelské značky...": a new fractal symbol of a random design.
  NaplanujModalniKrok([](QDialog& seznam) {
    NaplanujModalniKrok([](QDialog& typ) {
      dynamic_cast<TZnackaVyberTypuForm&>(typ).eFraktalni->setChecked(true);
      StiskniTlacitko(typ, QStringLiteral("btnOk"));
    });
    NaplanujModalniKrok([](QDialog& popis) {
      dynamic_cast<TZnackaPopisForm&>(popis).eNazev->setText(QStringLiteral("Můj javor"));
      dynamic_cast<TZnackaPopisForm&>(popis).eZobrazitStred->setChecked(true);
      StiskniTlacitko(popis, QStringLiteral("btnOk"));
    });
    NaplanujModalniKrok([](QDialog& editor) {
      auto& f = dynamic_cast<TZnackaFraktForm&>(editor);
      f.aNavrhnoutExecute();
      f.eParametry[2]->setValue(60);  // a thick trunk
      QApplication::processEvents();
      Snimek("-editor.png");
      StiskniTlacitko(editor, QStringLiteral("btnOk"));
    });
    StiskniTlacitko(seznam, QStringLiteral("btnPridat"));
    QApplication::processEvents();
    Snimek("-seznam.png");
    StiskniEsc(seznam);
  });
  hlavni.findChild<QAction*>(QStringLiteral("aUzivatelskeZnacky"))->trigger();
  ASSERT_EQ(UzivatelskeZnacky().Pocet(), 1);
  const SmallInt id = UzivatelskeZnacky().Znacka(0)->id;
  EXPECT_EQ(id, 1);

  // A maple with the built-in symbol, then one with the user symbol chosen in its dialog.
  okno->Platno()->PosunX = 5;
  tRostlina* obycejny = VlozJavor(*okno, pr, [](TRostlinaForm&) {});
  ASSERT_TRUE(obycejny);
  okno->Platno()->PosunX = -5;
  tRostlina* vlastni = VlozJavor(*okno, pr, [](TRostlinaForm& f) {
    NaplanujModalniKrok([](QDialog& seznam) {
      dynamic_cast<TZnackyForm&>(seznam).NastavVybrany(0);
      StiskniTlacitko(seznam, QStringLiteral("btnOk"));
    });
    StiskniTlacitko(f, QStringLiteral("aVybrat"));
  });
  ASSERT_TRUE(vlastni);
  EXPECT_EQ(vlastni->r->Znacka, id);
  EXPECT_EQ(obycejny->r->Znacka, 0);
  okno->Platno()->PosunX = 0;
  pr.Deselect(okno);
  okno->Prekresli();
  QApplication::processEvents();
  Snimek("-plan.png");
  const int r = static_cast<int>(okno->Platno()->TransMonXDouble(vlastni->r->Sirka / 200.0)) + 4;
  const QImage sVlastni = Vyrez(*okno, vlastni->GetX(), vlastni->GetY(), r);
  const QImage sObycejnou = Vyrez(*okno, obycejny->GetX(), obycejny->GetY(), r);
  EXPECT_NE(sVlastni, sObycejnou) << "the user symbol draws instead of the built-in one";

  // View → "Standardní značky rostlin...": the symbol for new deciduous trees; the plain
  // maple now looks like the other one.
  NaplanujModalniKrok([](QDialog& d) {
    // Deciduous trees, existing and new.
    for (const int slot : {4, 5}) {
      NaplanujModalniKrok([](QDialog& seznam) {
        dynamic_cast<TZnackyForm&>(seznam).NastavVybrany(0);
        StiskniTlacitko(seznam, QStringLiteral("btnOk"));
      });
      dynamic_cast<TZnackyStandardniForm&>(d).NahledClick(slot);
    }
    QApplication::processEvents();
    Snimek("-standardni.png");
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  PosliPrikazOknu(okno, 1113);
  EXPECT_EQ(pr.Vykres->StdZnacky[5], id);
  QApplication::processEvents();
  EXPECT_NE(Vyrez(*okno, obycejny->GetX(), obycejny->GetY(), r), sObycejnou);
  Snimek("-plan-standardni.png");

  // Closing the program writes the changed list into the data folder.
  pr.SetZmeneno(false);
  hlavni.close();
  QApplication::processEvents();
  ASSERT_TRUE(QFileInfo::exists(SouborZnacek()));
  tZnacky nactene;
  NactiZnacky(nactene, SouborZnacek());
  ASSERT_EQ(nactene.Pocet(), 1);
  EXPECT_EQ(nactene.Znacka(0)->Popis, QStringLiteral("Můj javor"));
}
