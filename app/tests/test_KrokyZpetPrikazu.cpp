// The commands that change a project through a dialog, each taken back by one Ctrl+Z:
// the file is then what it was before the command, byte for byte, and Ctrl+Y gives the
// file the command left. A command confirmed without a change records no step.
#include "app/tests/PodkladDxfTestu.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "editors/CislovaniRostlinForm.h"
#include "editors/PohledyForm.h"
#include "editors/PripojeneDxfFrmForm.h"
#include "editors/RozvrzeniTiskuForm.h"
#include "editors/TerenForm.h"
#include "editors/TerenCelyForm.h"
#include "elements/KodyPrvku.h"
#include "elements/PrvekPudorysu.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "project/ProjektSoubor.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Pohled.h"
#include "widgets/NastaveniVrstvyForm.h"
#include "widgets/SpravceVrstevForm.h"
#include "app/RastrForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

// The project as ZapisProjekt writes it, held in memory. The tests compare these bytes instead of
// objects, so a value the writer leaves out is not compared.
std::vector<uint8_t> SouborKroku(tProjekt& p) {
  TMemoryStream s;
  ZapisProjekt(p, s);
  return s.Data();
}

// Where two files first differ, for the message.
size_t PrvniRozdilKroku(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // If one file is the start of the other, the result is the length of the shorter: {1,2,3} and
  // {1,2} give 2. Equal files give their full length.
  size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return k;
}

void StiskniOkKroku(QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); }

// An element's dialog has a button OK of its own.
void StiskniOkPrvku(QDialog& d) {
  // The button is looked up by object name, and a dialog without "OK" falls back to btnOk, so one
  // helper serves both kinds of dialog.
  if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("OK")))
    ok->click();
  else
    StiskniOkKroku(d);
}

// A plant of the databank's first taxon, not selected.
tObjektTV* RostlinaKroku(tProjekt& pr, Double x) {
  // The plant's values are set before the project takes ownership. After the move p is empty, and
  // the caller goes on with the returned pointer, which owns nothing.
  auto p = std::make_unique<tRostlina>(&pr);
  p->r->Rost = 0;
  p->r->Vek = 10;
  p->SetX(x);
  Boolean ok = false;
  tObjektTV* r = pr.PridejPrvek(*pr.VsechnyPrvky, std::move(p), true, ok);
  pr.EndOp();
  return r;
}

class KrokyZpetPrikazu : public tScenyHlavnihoOkna {
protected:
  // Runs a command by its action name, as a menu click would. The menu is refreshed first because
  // the enabled state is asserted next. The trigger returns only when the command's dialogs are
  // closed, so their steps must be planned before this call. A failed ASSERT leaves this helper
  // only, not the test that called it.
  void Spust(const char* aAkce) {
    Hlavni->UpravMenu();
    QAction* a = Hlavni->Akce(QLatin1String(aAkce));
    ASSERT_TRUE(a && a->isEnabled()) << aAkce;
    a->trigger();
    ZpracujUdalosti();
  }
};

}  // namespace

TEST_F(KrokyZpetPrikazu, JedenKrokZpetVratiSoubor) {
  SpustHlavni();
  const QString dxf = SouborDxfTestu();
  // Each row is one command, run in a scene of its own. A new command needs only a row here; the
  // loop below does the snapshots, the undo and the redo.
  const struct {
    const char* Co;
    tScena Scena;
    // Runs before the first snapshot, so what it adds belongs to the state that undo must return
    // to. It is null where the scene is enough.
    std::function<void(tProjekt&, TZobrazeniForm&)> Priprava;
    const char* Akce;
    // The user's part in the dialogs the action opens, in the order they show.
    std::vector<tModalniKrok> Kroky;
    // Confirmed without a change: no step, and the file stays.
    Boolean BezZmeny = false;
  } pripady[] = {
      {"Rastr", tScena::Pudorys, nullptr, "aRastr",
       {[](QDialog& d) {
         dynamic_cast<TRastrForm&>(d).Krok->setText(QStringLiteral("2,5"));
         StiskniOkKroku(d);
       }}},
      {"Číslování rostlin", tScena::Pudorys, [](tProjekt& pr, TZobrazeniForm&) { RostlinaKroku(pr, 0); },
       "aCislovani",
       {[](QDialog& d) {
         // A click flips the box from whatever state it has, so the dialog is confirmed with a
         // change.
         dynamic_cast<TCislovaniRostlinForm&>(d).ePovolitZobrazeni->click();
         StiskniOkKroku(d);
       }}},
      {"Ručně zadat číslo rostliny", tScena::Pudorys,
       [](tProjekt& pr, TZobrazeniForm& o) { pr.Select(RostlinaKroku(pr, 0), &o, true); }, "aRucneZadatCislo",
       {[](QDialog& d) { UkonciModalne(d, mrOk); }}},
      {"Vrstvy: Přidat kopii", tScena::PudorysSVyberem, nullptr, "aVrstvy",
       {[](QDialog& d) {
          // PridatKopii opens a second dialog while this step is still running. The next step in
          // the list confirms it, and only then does this one press OK.
          auto& f = dynamic_cast<TVrstvyForm&>(d);
          f.VyberRadekVrstvy(0);
          f.PridatKopii();
          StiskniOkKroku(d);
        },
        StiskniOkKroku}},
      {"Ctrl+W do nové vrstvy", tScena::PudorysSVyberem, nullptr, "aVrstva",
       {[](QDialog& d) {
          auto& f = dynamic_cast<TVrstvyForm&>(d);
          f.Pridat();
          // The new layer is the last one once Pridat has returned: with two layers, Count() - 1
          // selects row 1.
          f.VyberRadekVrstvy(f.pr->Vrstvy->Count() - 1);
          StiskniOkKroku(d);
        },
        [](QDialog& d) {
          dynamic_cast<TVrstvaForm&>(d).eNazev->setText(QStringLiteral("Trvalky"));
          StiskniOkKroku(d);
        }}},
      {"Připojit podklad DXF", tScena::Pudorys, nullptr, "aPripojenePodkladyDxf",
       KrokyPripojeniDxf(
           [](QDialog& d) {
             dynamic_cast<TPripojeneDxfFrmForm&>(d).aPridat->trigger();
             UkonciModalne(d, mrOk);
           },
           dxf)},
      {"Přenést navrch", tScena::PudorysSVyberem,
       [](tProjekt& pr, TZobrazeniForm&) { RostlinaKroku(pr, 9); }, "aPrenestDoPopredi", {}},
      {"Přenést dospod", tScena::PudorysSVyberem,
       [](tProjekt& pr, TZobrazeniForm& o) {
         // The selection moves to the new plant alone, so the command has another element to pass.
         // With nothing to pass, the file would stay the same and the row would fail as "changed
         // nothing".
         tObjektTV* r = RostlinaKroku(pr, 9);
         pr.Deselect(&o);
         pr.Select(r, &o, true);
       },
       "aPrenestDoPozadi", {}},
      {"Vlastnosti prvku: OK beze změny", tScena::PudorysSVyberem, nullptr, "aUpravitVlastnosti",
       {StiskniOkPrvku}, true},
      {"Vrstvy: zobrazit, zamknout, pořadí prvků", tScena::PudorysSVyberem,
       [](tProjekt& pr, TZobrazeniForm&) {
         // The first circle in a layer of its own: the drawing order by layers puts it last.
         pr.PridejVrstvu(std::make_unique<tVrstvaObj>(), -1);
         // Written straight to the field before the first snapshot, so the assignment is part of
         // the starting state and not of the step under test.
         static_cast<tPrvekPudorysu*>(pr.VsechnyPrvky->GetItem(0))->Vrstva = 1;
       },
       "aVrstvy",
       {[](QDialog& d) {
         auto& f = dynamic_cast<TVrstvyForm&>(d);
         f.VyberRadekVrstvy(1);
         f.PrepniZobrazeni();
         f.PrepniZamceni();
         // The answer must be waiting before PoradiPrvku asks its question.
         ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
         f.PoradiPrvku(false);
         // The question's text is dropped here because the loop later expects that no message was
         // logged.
         ZaznamDialogu().Vymaz();
         StiskniOkKroku(d);
       }}},
      {"Rozvržení tisku: Přizpůsobit rozměry", tScena::Rozvrzeni,
       [](tProjekt& pr, TZobrazeniForm& o) {
         // The text goes into the window's own list of elements, not into VsechnyPrvky, and gives
         // the layout something to be fitted to.
         std::unique_ptr<tObjektTV> text = VytvorPrvekDleKodu(kpVolnyText, &pr);
         text->Move(40, 25);
         Boolean ok = false;
         pr.PridejPrvek(*o.Prvky(), std::move(text), true, ok);
         pr.EndOp();
       },
       "aRTPrizpusobitRozmery", {StiskniOkKroku}},
      {"Rozvržení tisku: Zobrazit prvky výkresu", tScena::Rozvrzeni, nullptr, "aRTZobrazitPrvkyPudorysu", {}},
      {"Rozvržení tisku: Upravit parametry", tScena::Rozvrzeni, nullptr, "aRTUpravitParametry",
       {[](QDialog& d) {
         dynamic_cast<TRozvrzeniTiskuForm&>(d).eNazev->setText(QStringLiteral("Zahrada A3"));
         StiskniOkKroku(d);
       }}},
      {"Vlastnosti modelace terénu", tScena::Teren, nullptr, "aTerenNastavitVlastnosti",
       {[](QDialog& d) {
         auto& f = dynamic_cast<TTerenForm&>(d);
         f.eNazev->setText(QStringLiteral("Stav po úpravě"));
         f.eKrokVrstevnic->setText(QStringLiteral("0,25"));
         StiskniOkKroku(d);
       }}},
      {"Pohledy: upravit uložený pohled", tScena::Pudorys,
       [](tProjekt& pr, TZobrazeniForm&) {
         Boolean ok = false;
         pr.PridejPrvek(*pr.VsechnyPrvky, VytvorPrvekDleKodu(kpPohledAxonometrie, &pr), true, ok);
         pr.EndOp();
       },
       "aPohledyPudorys",
       {[](QDialog& d) {
          auto& f = dynamic_cast<TPohledyForm&>(d);
          // The view added in the preparation is expected as element 0. Upravit then opens the
          // view's own dialog, which the second step confirms, so the change is made there and
          // this dialog is merely closed.
          f.VyberPohled(dynamic_cast<const tPohled*>(f.pProjekt->VsechnyPrvky->GetItem(0)));
          f.Upravit();
          f.Zavrit();
        },
        [](QDialog& d) {
          d.findChild<QLineEdit*>(QStringLiteral("eJmeno"))->setText(QStringLiteral("Nad domem"));
          StiskniOkPrvku(d);
        }}},
      {"Hromadná změna výšky", tScena::Teren,
       [](tProjekt& pr, TZobrazeniForm& o) {
         // Three points with X 0, 10, 20 and Z 0, 1, 2, closed by a single EndOp after the loop.
         for (int i = 0; i < 3; ++i) {
           auto* b = new tBodTerenu(&pr);
           b->X = 10 * i;
           b->Z = i;
           Boolean ok = false;
           pr.PridejPrvek(*o.Prvky(), std::unique_ptr<tObjektTV>(b), true, ok);
         }
         pr.EndOp();
       },
       "aTerenHromadnaZmenaVysky",
       {[](QDialog& d) {
         dynamic_cast<TTerenZmenaVyskyForm&>(d).eZmena->setText(QStringLiteral("-0,5"));
         StiskniOkKroku(d);
       }}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Co);
    // The window and the project are fetched again after each new scene; pointers from the
    // previous row are not carried over.
    PripravScenu(p.Scena);
    TZobrazeniForm* okno = Pohled();
    tProjekt& pr = *okno->Projekt();
    if (p.Priprava) p.Priprava(pr, *okno);
    ZpracujUdalosti();
    // Ids are kept instead of pointers, so the comparison holds even if undo or redo puts other
    // objects in place of these.
    const std::vector<Integer> vybrane = [&] {
      std::vector<Integer> id;
      for (const tObjektTV* v : pr.Vyber->DejPrvky()) id.push_back(v->IdPrvku());
      return id;
    }();
    const std::vector<uint8_t> pred = SouborKroku(pr);
    const tUndoZaznamy& kroky = *pr.UndoData;
    // AktPozice is one past the last applied record: at 2 the last is GetItem(1), at 0 there is
    // none and the pointer is null.
    const tUndoZaznam* posledni = kroky.AktPozice > 0 ? kroky.GetItem(kroky.AktPozice - 1) : nullptr;
    for (const tModalniKrok& k : p.Kroky) NaplanujModalniKrok(k);
    Spust(p.Akce);
    // A step left over means that fewer dialogs opened than the row expects. The rest are
    // cancelled so that they cannot answer a dialog of the next row.
    EXPECT_EQ(PocetModalnichKroku(), 0);
    ZrusModalniKroky();
    const std::vector<uint8_t> po = SouborKroku(pr);
    const Boolean zaznamenal = (kroky.AktPozice > 0 ? kroky.GetItem(kroky.AktPozice - 1) : nullptr) != posledni;
    // The row ends before the undo, which would otherwise take back a step older than the command.
    if (p.BezZmeny) {
      EXPECT_FALSE(zaznamenal) << "an empty step";
      EXPECT_EQ(po, pred);
      continue;
    }
    if (po == pred || !zaznamenal) {
      ADD_FAILURE() << (po == pred ? "the command changed nothing" : "the command recorded no step");
      continue;
    }
    // One undo must reach the first snapshot, so a command that splits its change into two steps
    // fails here.
    Spust("aUndo");
    EXPECT_EQ(SouborKroku(pr), pred) << "after undo, from byte " << PrvniRozdilKroku(SouborKroku(pr), pred);
    Spust("aRedo");
    EXPECT_EQ(SouborKroku(pr), po) << "after redo, from byte " << PrvniRozdilKroku(SouborKroku(pr), po);
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
    // A step of the drawing order keeps the selection, for the next command to work on.
    if (!QByteArray(p.Akce).startsWith("aPrenest")) continue;
    // Both lists are sorted, so the same elements selected in another order still pass.
    std::vector<Integer> nyni;
    for (const tObjektTV* v : pr.Vyber->DejPrvky()) nyni.push_back(v->IdPrvku());
    std::sort(nyni.begin(), nyni.end());
    std::vector<Integer> ocekavane = vybrane;
    std::sort(ocekavane.begin(), ocekavane.end());
    EXPECT_EQ(nyni, ocekavane) << "the selection after redo";
  }
}

// A layer deleted in the manager clears the steps, and nothing else edited in the same
// session may bring a step back that reaches across the deletion.
TEST_F(KrokyZpetPrikazu, VrstvaOdstranenaVeSpravciNenechaKrok) {
  SpustHlavni();
  PripravScenu(tScena::Pudorys);
  tProjekt& pr = *Pohled()->Projekt();
  // This addition is itself a recorded step. The assertion that one exists gives the later count
  // of 0 its meaning: the deletion cleared it.
  pr.PridejVrstvu(std::make_unique<tVrstvaObj>(), -1);
  ASSERT_EQ(pr.UndoData->Count(), 1);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVrstvyForm&>(d);
    f.VyberRadekVrstvy(0);
    // Locking the remaining layer is the other edit of the session. It must survive in the
    // project, yet leave no step.
    f.PrepniZamceni();
    f.VyberRadekVrstvy(1);
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.Odstranit();
    StiskniOkKroku(d);
  });
  Spust("aVrstvy");
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(pr.Vrstvy->Count(), 1);
  EXPECT_TRUE(pr.Vrstvy->GetItem(0)->Zamcena);
  EXPECT_EQ(pr.UndoData->Count(), 0);
  // With the steps cleared the project must still count as changed, so an empty undo list does not
  // stand for an unchanged project.
  EXPECT_TRUE(pr.Zmeneno());
}

// A working layer chosen in the layer box is a step of its own: taking back the layer
// manager's step before it does not take the choice along unseen, and redo gives both.
TEST_F(KrokyZpetPrikazu, PracovniVrstvaZBoxuJeKrokem) {
  SpustHlavni();
  PripravScenu(tScena::Pudorys);
  TZobrazeniForm* okno = Pohled();
  tProjekt& pr = *okno->Projekt();
  NaplanujModalniKrok([](QDialog& d) {
    dynamic_cast<TVrstvyForm&>(d).Pridat();
    StiskniOkKroku(d);
  });
  // Answers the dialog that Pridat opens from within the step above, so it has to be queued
  // second.
  NaplanujModalniKrok([](QDialog& d) {
    dynamic_cast<TVrstvaForm&>(d).eNazev->setText(QStringLiteral("Trvalky"));
    StiskniOkKroku(d);
  });
  Spust("aVrstvy");
  ASSERT_EQ(pr.Vrstvy->Count(), 2);
  const std::vector<uint8_t> poSpravci = SouborKroku(pr);
  // The box is refilled first, so that it holds the new layer. The entry is then found by its
  // stored value 1, not by its position in the list.
  Hlavni->NastavOvladaciPrvky(okno);
  QComboBox& box = *Hlavni->eVrstvy;
  box.setCurrentIndex(box.findData(1));
  ZpracujUdalosti();
  ASSERT_EQ(pr.PracovniVrstva, 1);
  const std::vector<uint8_t> poVyberu = SouborKroku(pr);
  const auto jako = [&](const std::vector<uint8_t>& aSoubor) {
    const std::vector<uint8_t> nyni = SouborKroku(pr);
    // Comparing inside EXPECT_TRUE makes a failure report the first differing byte instead of the
    // contents of both vectors.
    EXPECT_TRUE(nyni == aSoubor) << "differs from byte " << PrvniRozdilKroku(nyni, aSoubor);
  };
  // The first undo takes back only the choice in the box, the second the manager's step. The redos
  // then replay them in the original order, manager first.
  Spust("aUndo");
  jako(poSpravci);
  Spust("aUndo");
  // No snapshot was taken before the manager ran, so the layer count stands in for the file here.
  EXPECT_EQ(pr.Vrstvy->Count(), 1);
  Spust("aRedo");
  jako(poSpravci);
  Spust("aRedo");
  jako(poVyberu);
}
