// "Fotografie rostlin / Zobrazit 3D pohled" of the element tool bar, with a plant element
// selected, opens the strip of photos of its databank plant, whatever kind of plant
// element it is; for an element without a databank plant it is not offered.
#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "databanks/Dreviny.h"
#include "databanks/PripojeneFotky.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/TovarnaPrvku.h"
#include "inventory/ListaFotografiiForm.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class FotografieRostlin : public tSpusteniTestu {};

}  // namespace

// One databank plant, index 0, serves all five element kinds, so the expected title is built once.
// Each kind is added twice, with that plant and then with Rost -1, and the tool bar action must
// follow the selection both ways.
TEST_F(FotografieRostlin, NastrojovaListaUkazeFotkyKazdehoDruhuRostliny) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();
  ASSERT_TRUE(Dreviny);
  const SmallInt rostlina = 0;
  const tDrevina* drevina = Dreviny->RStrom_P(rostlina);
  ASSERT_TRUE(drevina);
  const QString titulek = QStringLiteral("Obrázky - ") + drevina->DejNazevVedecky();
  QAction* foto = hlavni.Akce(QStringLiteral("aFotoNeboPohled"));
  ASSERT_TRUE(foto);

  const struct {
    SmallInt Kod;
    const char* Druh;
  } druhy[] = {{kpRostlina, "strom nebo keř"},   {kpKvetina, "květina"}, {kpRadovaVysadba, "řadová výsadba"},
               {kpSkupina, "skupinová výsadba"}, {kpZahon, "záhon"}};
  for (const auto& d : druhy) {
    for (const SmallInt rost : {rostlina, SmallInt(-1)}) {
      std::unique_ptr<tObjektTV> novy = VytvorPrvekDleKodu(d.Kod, &pr);
      tRostlinaObj* r = nullptr;
      Integer pocet = 0;
      novy->DejRostlinu(r, pocet);
      ASSERT_TRUE(r) << d.Druh;
      // Set through r while novy still owns the element; the move into the project below leaves
      // novy empty, so from there on p is used.
      r->Rost = rost;
      Boolean ok = false;
      tObjektTV* p = pr.PridejPrvek(*pr.VsechnyPrvky, std::move(novy), true, ok);
      ASSERT_TRUE(ok) << d.Druh;
      // Elements of earlier rounds stay in the plan, so the previous selection is dropped to leave
      // the new element as the one the action judges.
      pr.Deselect(okno);
      pr.Select(p, okno, true);
      hlavni.UpravMenu();
      ASSERT_EQ(foto->isEnabled(), rost >= 0) << d.Druh;
      if (rost < 0) continue;
      QString otevrene;
      // Set before the trigger, since the strip is handled while it is open. Esc closes whatever
      // dialog comes, and otevrene stays empty if none was the strip, which fails the title check
      // below.
      NastavVychoziModalniKrok([&](QDialog& dialog) {
        if (dynamic_cast<TListaFotografiiForm*>(&dialog)) otevrene = dialog.windowTitle();
        StiskniEsc(dialog);
      });
      foto->trigger();
      QApplication::processEvents();
      EXPECT_TRUE(otevrene.startsWith(titulek)) << d.Druh << ": " << otevrene.toStdString();
    }
  }
}

// A plant the databank has no pictures of opens a strip that stays open with its close
// button alone, instead of closing at once as if the user had closed it.
TEST_F(FotografieRostlin, RostlinaBezFotekMaListuJenSeZavrenim) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno && Dreviny);
  tProjekt& pr = *okno->Projekt();
  SmallInt bezFotek = -1;
  // Takes the first plant without pictures and skips indexes that give no plant. If there is none,
  // bezFotek stays -1 and the assertion below stops the test.
  for (Integer i = 0; i < Dreviny->PocetPolozekCelkem() && bezFotek < 0; ++i)
    if (const tDrevina* d = Dreviny->RStrom_P(SmallInt(i)); d && DejFotografieRostliny(*d).empty()) bezFotek = SmallInt(i);
  ASSERT_GE(bezFotek, 0) << "every plant of the databank has pictures";
  std::unique_ptr<tObjektTV> novy = VytvorPrvekDleKodu(kpRostlina, &pr);
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  novy->DejRostlinu(r, pocet);
  ASSERT_TRUE(r);
  r->Rost = bezFotek;
  Boolean ok = false;
  tObjektTV* p = pr.PridejPrvek(*pr.VsechnyPrvky, std::move(novy), true, ok);
  pr.Select(p, okno, true);
  hlavni.UpravMenu();
  QAction* foto = hlavni.Akce(QStringLiteral("aFotoNeboPohled"));
  ASSERT_TRUE(foto && foto->isEnabled());
  bool otevrena = false, zustalaOtevrena = false;
  QStringList tlacitka;
  NastavVychoziModalniKrok([&](QDialog& dialog) {
    auto* lista = dynamic_cast<TListaFotografiiForm*>(&dialog);
    if (!lista) return StiskniEsc(dialog);
    otevrena = true;
    // Events run for 100 ms, so a strip that closes itself from a queued event is already hidden
    // when isVisible is read.
    QTest::qWait(100);
    zustalaOtevrena = lista->isVisible();
    // The tips are read while the strip still exists. Actions shown by something other than a tool
    // button, such as separators, are left out.
    for (QAction* a : lista->findChild<QToolBar*>()->actions())
      if (auto* b = qobject_cast<QToolButton*>(lista->findChild<QToolBar*>()->widgetForAction(a))) tlacitka << b->toolTip();
    StiskniEsc(dialog);
  });
  foto->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(otevrena);
  EXPECT_TRUE(zustalaOtevrena);
  // The whole list is compared, so one more button or a missing close button fails as well.
  EXPECT_EQ(tlacitka, QStringList{QStringLiteral("Zavřít lištu s obrázky")});
}
