#include "project/Projekt.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/SeznamIDs.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Vyjimky.h"
#include "project/Prvky.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// A project with a plan window over real segments, so that the undo copies go through
// the element factory like the project's own.
struct tPudorys {
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};

  tObjektTV* Pridej(Double x) {
    std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(kpKresleniUsecka, &Pr);
    p->SetX(x);
    Boolean ok = false;
    Pr.PridejPrvek(*Pr.VsechnyPrvky, p.get(), true, ok);
    return p.release();
  }
  std::vector<Integer> Id() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < Pr.VsechnyPrvky->GetCount(); ++i) v.push_back(Pr.VsechnyPrvky->GetItem(i)->IdPrvku());
    return v;
  }
  std::vector<Integer> VybranaId() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < Pr.Vyber->GetCount(); ++i) v.push_back(Pr.Vyber->GetItem(i)->IdPrvku());
    return v;
  }
};
}  // namespace

TEST(ProjektUndo, PadesatKrokuZpetAPakPipnuti) {
  tPudorys t;
  tObjektTV* p = t.Pridej(0);
  for (int i = 1; i <= 51; ++i) {
    t.Pr.Backup1(&t.Okno, t.Pr.VsechnyPrvky->NajdiPrvek(p->IdPrvku()));
    t.Pr.VsechnyPrvky->NajdiPrvek(p->IdPrvku())->SetX(i);
  }
  ZaznamDialogu().Vymaz();
  for (int i = 0; i < 50; ++i) t.Pr.Undo(t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 0);
  EXPECT_EQ(t.Pr.VsechnyPrvky->NajdiPrvek(p->IdPrvku())->GetX(), 1);  // the first change is gone
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);
  for (int i = 0; i < 50; ++i) t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->NajdiPrvek(p->IdPrvku())->GetX(), 51);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 2);
}

TEST(ProjektUndo, ZpetPresunuVratiPolohuNahoruVybraneAZmenene) {
  tPudorys t;
  t.Pridej(1);
  t.Pridej(2);
  tObjektTV* a = t.Pr.VsechnyPrvky->GetItem(0);
  t.Pr.Backup1(&t.Okno, a);
  a->SetX(10);
  // Saved after the move: undoing it makes the document differ from the file again.
  t.Pr.SetZmeneno(false);
  t.Zaznam.clear();
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{2, 1}));
  tObjektTV* obnoveny = t.Pr.VsechnyPrvky->NajdiPrvek(1);
  EXPECT_EQ(obnoveny->GetX(), 1);
  EXPECT_TRUE(obnoveny->Sel);
  EXPECT_EQ(t.VybranaId(), std::vector<Integer>{1});
  EXPECT_EQ(obnoveny->Rodic(), t.Pr.VsechnyPrvky.get());
  EXPECT_TRUE(t.Pr.Zmeneno());
  EXPECT_TRUE(t.Zaznam.contains(QStringLiteral("P prekresli %1").arg(coPrvkyNevybrane)));
  EXPECT_EQ(t.Hlavni.StavovyProjekt, &t.Pr);

  t.Pr.SetZmeneno(false);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->NajdiPrvek(1)->GetX(), 10);
  EXPECT_TRUE(t.Pr.Zmeneno());
}

TEST(ProjektUndo, VlozeniASmazaniTamAZpet) {
  tPudorys t;
  t.Pridej(1);
  // Inserting: no copies before, the new element's id after.
  t.Pr.Backup(&t.Okno, nullptr, nullptr, false);
  tObjektTV* novy = t.Pridej(2);
  t.Pr.BACKUP_DOPLNJEDEN(novy);
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), std::vector<Integer>{1});
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2}));

  // Deleting two: their copies before, nothing after.
  t.Pr.Deselect(&t.Okno);
  tVyber mazane(t.Pr.VsechnyPrvky.get());
  mazane.Add(t.Pr.VsechnyPrvky->GetItem(0), false);
  mazane.Add(t.Pr.VsechnyPrvky->GetItem(1), false);
  t.Pr.Backup(&t.Okno, &mazane, nullptr, false);
  t.Pr.Delete(mazane);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2}));
  EXPECT_EQ(t.VybranaId(), (std::vector<Integer>{1, 2}));
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  EXPECT_EQ(t.Pr.Vyber->GetCount(), 0);
}

TEST(ProjektUndo, KrokZJinehoOknaSeOdmitne) {
  tPudorys t;
  t.Pridej(1);
  t.Pr.Backup1(&t.Okno, t.Pr.VsechnyPrvky->GetItem(0));
  t.Pr.VsechnyPrvky->GetItem(0)->SetX(5);
  tPrvky rozvrzeni(&t.Pr);
  tTestOknoProjektu okno(t.Pr, &rozvrzeni, toRozvrzeniTisku, t.Zaznam, QStringLiteral("R"));
  ZaznamDialogu().Vymaz();
  EXPECT_THROW(t.Pr.Undo(okno), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně "
                                       "(půdorys). Prosím přepněte se nejprve do tohoto okna.")});
  EXPECT_EQ(t.Pr.UndoData->AktPozice, 1);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(0)->GetX(), 5);
}

TEST(ProjektUndo, NovyZaznamZahodiKrokyVpredAZrusenyZaznamZmizi) {
  tPudorys t;
  t.Pridej(1);
  for (int i = 0; i < 4; ++i) t.Pr.Backup1(&t.Okno, t.Pr.VsechnyPrvky->GetItem(0));
  for (int i = 0; i < 3; ++i) t.Pr.Undo(t.Okno);
  t.Pr.Backup(&t.Okno, t.Pr.Vyber.get(), nullptr, false);
  EXPECT_EQ(t.Pr.UndoData->Count(), 2);
  ZaznamDialogu().Vymaz();
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);

  // An operation that did not take place leaves no record; with none left nothing happens.
  t.Pr.BACKUP_CANCEL();
  t.Pr.BACKUP_CANCEL();
  t.Pr.BACKUP_CANCEL();
  EXPECT_EQ(t.Pr.UndoData->Count(), 0);
  EXPECT_EQ(t.Pr.UndoData->AktPozice, 0);

  // The ids after an operation may come from its copies.
  t.Pr.Backup(&t.Okno, t.Pr.VsechnyPrvky.get(), nullptr, false);
  EXPECT_EQ(t.Pr.UndoData->GetItem(0)->PoOperaci.Count(), 0);
  t.Pr.BACKUP_DOPLNAUTO();
  ASSERT_EQ(t.Pr.UndoData->GetItem(0)->PoOperaci.Count(), 1);
  EXPECT_EQ(t.Pr.UndoData->GetItem(0)->PoOperaci.DEJ(0), 1);
}
