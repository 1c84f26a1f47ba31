// Every property dialog the program has, opened as the user opens it (F2 on the element
// in a plan window), fits the work area of a 1366 × 768 screen with its buttons on it,
// and its labels name their controls instead of showing an ampersand. The dialogs of the
// main window's commands are walked by the test of all actions.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "app/tests/VadyDialogu.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class VsechnyDialogy : public tSpusteniTestu {};

}  // namespace

TEST_F(VsechnyDialogy, VlastnostiKazdehoPrvkuSeVejdouAPopiskyPojmenujiOvladace) {
  TMainForm hlavni;
  Spust(hlavni, {});
  hlavni.NovyProjekt();
  QApplication::processEvents();
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(okno, nullptr);
  tProjekt& p = *okno->Projekt();
  QStringList vady, otevrene;
  NastavVychoziModalniKrok([&](QDialog& d) {
    otevrene << d.windowTitle();
    vady << VadyDialogu(d);
    StiskniEsc(d);
  });
  for (SmallInt kod = 1; kod <= kpTrojuhelnikTerenu; ++kod) {
    std::unique_ptr<tObjektTV> prvek;
    try {
      prvek = VytvorPrvekDleKodu(kod, &p);
    } catch (const Exception&) {
      continue;
    }
    if (!prvek || !VytvorEditorPrvku(kod)) continue;
    tObjektTV* vlozeny = prvek.get();
    Boolean ok = false;
    p.PridejPrvek(*p.VsechnyPrvky, std::move(prvek), true, ok);
    if (!ok) continue;
    p.EndOp();
    p.Deselect(okno);
    p.Select(vlozeny, okno, true);
    PosliPrikazOknu(okno, 1008);
    QApplication::processEvents();
    p.Deselect(okno);
  }
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_GT(otevrene.size(), 60) << otevrene.join(u'\n').toStdString();
  EXPECT_TRUE(vady.isEmpty()) << vady.join(u'\n').toStdString();
  p.SetZmeneno(false);
}
