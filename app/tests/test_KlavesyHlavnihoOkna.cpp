// The main window's keys as the user presses them with the focus in a plan: a letter with
// Alt opens its menu or runs its action instead of the view's letter command, F9 switches
// into 3D and out again, F4 opens the views and F8 the 3D settings, Ctrl+Z and
// Ctrl+Shift+Z undo and redo as on the desktop, F2 edits a selection of several kinds,
// Ctrl+E sets the drawing's parameters and the status bar shows them at once.
#include "app/StavovyRadek.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "elements/Vykres.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

class KlavesyHlavnihoOkna : public tScenyHlavnihoOkna {
protected:
  void SetUp() override {
    tScenyHlavnihoOkna::SetUp();
    SpustHlavni();
    PripravScenu(tScena::Pudorys);
    Pohled()->PaintBox->setFocus();
    QApplication::setActiveWindow(Hlavni.get());
    ZpracujUdalosti();
  }
  void PriDialogu(QDialog& d) override { Dialogy << d.windowTitle(); }
  // Through the window system, as the X server delivers the key to the focused window.
  void Stiskni(int aKlavesa, Qt::KeyboardModifiers aModifikatory = {}) {
    QTest::keyClick(Hlavni->windowHandle(), static_cast<Qt::Key>(aKlavesa), aModifikatory);
    ZpracujUdalosti();
  }
  QStringList Dialogy;
};

}  // namespace

TEST_F(KlavesyHlavnihoOkna, AltSPismenemPatriNabidkam) {
  // Alt+D opens the "Data" menu; the guide circle of D is not asked for.
  QMenu* data = qobject_cast<QMenu*>(Hlavni->Ovladac(QStringLiteral("mData")));
  ASSERT_TRUE(data);
  Stiskni(Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), data);
  ZavriNabidky();
  EXPECT_EQ(fDialogy, 0);
  // The plain letter still is the view's.
  Pohled()->PaintBox->setFocus();
  Stiskni(Qt::Key_D);
  EXPECT_EQ(fDialogy, 1);
  // Alt+X quits.
  Pohled()->PaintBox->setFocus();
  Stiskni(Qt::Key_X, Qt::AltModifier);
  EXPECT_FALSE(Hlavni->isVisible());
  EXPECT_EQ(fDialogy, 1);
}

TEST_F(KlavesyHlavnihoOkna, F9DoProstoruAZpetF4PohledyF8Nastaveni) {
  const size_t oken = Hlavni->SeznamOken.size();
  Stiskni(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Hlavni->SeznamOken.size(), oken) << "Shift+F9 does nothing";
  Stiskni(Qt::Key_F9);
  ASSERT_EQ(Hlavni->SeznamOken.size(), oken + 1);
  ASSERT_TRUE(Pohled());
  const tTypOkna typ = Pohled()->TypOkna();
  EXPECT_TRUE(typ == toAxonometrie || typ == toPerspektiva);
  // F8 opens the settings of the 3D view, F9 closes it.
  fDialogy = 0;
  Stiskni(Qt::Key_F8);
  EXPECT_EQ(fDialogy, 1);
  Stiskni(Qt::Key_F9);
  EXPECT_EQ(Hlavni->SeznamOken.size(), oken);
  // F4 in the plan: the views.
  fDialogy = 0;
  Pohled()->PaintBox->setFocus();
  Stiskni(Qt::Key_F4);
  EXPECT_EQ(fDialogy, 1);
}

TEST_F(KlavesyHlavnihoOkna, CtrlZVraciACtrlShiftZOpakuje) {
  PripravScenu(tScena::PudorysSVyberem);
  Pohled()->PaintBox->setFocus();
  tProjekt& p = *Pohled()->Projekt();
  ASSERT_EQ(p.VsechnyPrvky->GetCount(), 2);
  Stiskni(Qt::Key_Delete);
  ASSERT_EQ(p.VsechnyPrvky->GetCount(), 0);
  Stiskni(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(p.VsechnyPrvky->GetCount(), 2);
  Stiskni(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(p.VsechnyPrvky->GetCount(), 0);
}

TEST_F(KlavesyHlavnihoOkna, F2SeSmisenymVyberemNabidneDruhKUprave) {
  PripravScenu(tScena::PudorysSVyberem);
  TZobrazeniForm* o = Pohled();
  tProjekt& p = *o->Projekt();
  // A line beside the two circles.
  auto* cara = new tKresleniUsecka(&p);
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(cara), true, ok);
  p.Select(cara, o, true);
  p.EndOp();
  ZpracujUdalosti();
  ASSERT_EQ(p.Vyber->GetCount(), 3);
  EXPECT_TRUE(Hlavni->Akce(QStringLiteral("aUpravitVlastnosti"))->isEnabled());
  o->PaintBox->setFocus();
  Dialogy.clear();
  Stiskni(Qt::Key_F2);
  EXPECT_EQ(Dialogy.value(0), QStringLiteral("Výběr prvků pro úpravu"));
}

TEST_F(KlavesyHlavnihoOkna, CtrlEZmeniMesicAStavovyRadekHoUkazeHned) {
  for (const tScena scena : {tScena::Pudorys, tScena::Axonometrie, tScena::Teren}) {
    PripravScenu(scena);
    Pohled()->PaintBox->setFocus();
    tProjekt& p = *Pohled()->Projekt();
    const int novy = p.Vykres->AktMesic % 12 + 1;
    NaplanujModalniKrok([novy](QDialog& d) {
      d.findChild<QComboBox*>(QStringLiteral("xAktMesic"))->setCurrentIndex(novy - 1);
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Stiskni(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(p.Vykres->AktMesic, novy) << NazevSceny(scena);
    EXPECT_EQ(TStavovyRadek::Instance()->xMesic->text().toStdString(), TextMesice(novy).toStdString()) << NazevSceny(scena);
  }
}
