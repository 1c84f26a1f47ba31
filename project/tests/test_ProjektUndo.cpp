#include "project/Projekt.h"

#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/SeznamIDs.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Operace.h"
#include "project/VlastnenePrvky.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>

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
    return Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok);
  }
  std::vector<Integer> Id() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < Pr.VsechnyPrvky->GetCount(); ++i) v.push_back(Pr.VsechnyPrvky->GetItem(i)->IdPrvku());
    return v;
  }
  // One operation that moves the element to x.
  void Posun(tObjektTV* aPrvek, Double x) {
    tOperace operace(Pr, &Okno);
    operace.Meni(aPrvek);
    aPrvek->SetX(x);
    operace.Potvrd();
  }
  std::vector<Integer> VybranaId() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < Pr.Vyber->GetCount(); ++i) v.push_back(Pr.Vyber->GetItem(i)->IdPrvku());
    return v;
  }
};
}  // namespace

// An operation closed, or confirmed, while one opened after it is still open stops the
// program there and then: the later one would go on pointing at it.
TEST(ProjektUndoDeathTest, OperaceZavrenaPodPozdejsiOtevrenouSkonciHned) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto pod = [](Boolean aPotvrdit) {
    tPudorys t;
    auto prvni = std::make_unique<tOperace>(t.Pr, &t.Okno);
    const tOperace druha(t.Pr, &t.Okno);
    if (aPotvrdit) prvni->Potvrd();
    prvni.reset();
  };
  EXPECT_DEATH(pod(false), "opened after it is still open");
  EXPECT_DEATH(pod(true), "opened after it is still open");
  // In order, and confirmed or not, they close quietly.
  tPudorys t;
  tOperace vnejsi(t.Pr, &t.Okno);
  {
    tOperace vnitrni(t.Pr, &t.Okno);
    vnitrni.Meni(t.Pridej(1));
  }
  tOperace vnitrni(t.Pr, &t.Okno);
  vnitrni.Potvrd();
  vnejsi.Potvrd();
  EXPECT_EQ(t.Pr.VsechnyPrvky->OtevrenaOperace, nullptr);
}

TEST(ProjektUndo, PadesatKrokuZpetAPakPipnuti) {
  tPudorys t;
  tObjektTV* p = t.Pridej(0);
  for (int i = 1; i <= 51; ++i) t.Posun(t.Pr.VsechnyPrvky->NajdiPrvek(p->IdPrvku()), i);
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

TEST(ProjektUndo, ZpetPresunuVratiPolohuNaSvemMisteVybraneAZmenene) {
  tPudorys t;
  t.Pridej(1);
  t.Pridej(2);
  tObjektTV* a = t.Pr.VsechnyPrvky->GetItem(0);
  t.Posun(a, 10);
  // Saved after the move: undoing it makes the document differ from the file again.
  t.Pr.SetZmeneno(false);
  t.Zaznam.clear();
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2})) << "drawn under the other as before";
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

// Taking back a move of the whole selected plan: a drag, which notes only where the
// elements stood, moves the same elements back; a command, which copies them, trades
// them for the copies in place, the selection passing to those that come back and each
// keeping the drawing box it had. Either way the elements are found where they stand,
// also when the selection is not the whole list, and forward again.
TEST(ProjektUndo, ZpetPresunuVsehoVratiPolohyVyberABoxy) {
  constexpr Integer pocet = 600;
  for (const Boolean tazenim : {true, false})
    for (const Boolean jedenNevybrany : {false, true}) {
      SCOPED_TRACE(testing::Message() << "drag " << tazenim << ", one unselected " << jedenNevybrany);
      tPudorys t;
      for (Integer i = 0; i < pocet; ++i) t.Pridej(i)->SetY(10.0 * i);
      tPrvky& s = *t.Pr.VsechnyPrvky;
      // A search builds the spatial index, and with it every element's box.
      const auto najde = [&](tObjektTV* p) {
        Integer index = -1;
        Double d = 0;
        return s.NajdiNejblizsi(p->GetX(), p->GetY(), 0.01, 0, false, false, &t.Pr, index, d, nullptr) &&
               s.GetItem(index) == p;
      };
      EXPECT_TRUE(najde(s.GetItem(0)));
      t.Pr.Select_Viditelne(&t.Okno);
      {
        tOperace operace(t.Pr, &t.Okno);
        if (tazenim)
          operace.MeniPolohu(*t.Pr.Vyber);
        else
          operace.Meni(*t.Pr.Vyber);
        for (tObjektTV* p : t.Pr.Vyber->DejPrvky()) p->Move(p->GetX() + 1000, p->GetY());
        t.Pr.Vyber->ChangedAll(chPresun, 1000, 0);
        operace.Potvrd();
      }
      EXPECT_TRUE(najde(s.GetItem(1)));
      if (jedenNevybrany) t.Pr.Select(s.GetItem(0), &t.Okno, false);
      const std::vector<tObjektTV*> presunute = s.DejPrvky();
      for (const Boolean zpet : {true, false}) {
        SCOPED_TRACE(zpet);
        if (zpet)
          t.Pr.Undo(t.Okno);
        else
          t.Pr.Redo(t.Okno);
        ASSERT_EQ(s.GetCount(), pocet);
        ASSERT_EQ(t.Pr.Vyber->GetCount(), pocet);
        for (Integer i = 0; i < pocet; ++i) {
          tObjektTV* p = s.GetItem(i);
          ASSERT_EQ(p->GetX(), i + (zpet ? 0 : 1000)) << i;
          ASSERT_TRUE(p->Sel && t.Pr.Vyber->Obsahuje(p)) << i;
          ASSERT_EQ(s.NajdiPrvek(p->IdPrvku()), p) << i;
          if (tazenim) {
            ASSERT_EQ(p, presunute[static_cast<size_t>(i)]) << i;
            continue;
          }
          ASSERT_EQ(t.Pr.Vyber->GetItem(i), p) << i;
          // The copies were taken with the boxes the search had made; the moved elements
          // had none, being selected.
          if (zpet) ASSERT_EQ(p->BBox2DState, bbsReady) << i;
          if (p->BBox2DState != bbsReady) continue;
          const tBoundingBox drzeny = p->BBox2D;
          p->VymazBBox2D();
          p->PripravBBox2D();
          ASSERT_TRUE(drzeny.x1 == p->BBox2D.x1 && drzeny.y1 == p->BBox2D.y1 && drzeny.x2 == p->BBox2D.x2 &&
                      drzeny.y2 == p->BBox2D.y2)
              << i;
        }
        if (zpet && !tazenim)
          for (tObjektTV* p : presunute) ASSERT_FALSE(p->Sel || t.Pr.Vyber->Obsahuje(p));
        for (Integer i = 0; i < pocet; i += 97) EXPECT_TRUE(najde(s.GetItem(i))) << i;
      }
    }
}

TEST(ProjektUndo, VlozeniASmazaniTamAZpet) {
  tPudorys t;
  t.Pridej(1);
  // Inserting: no copies before, the new element's id after.
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Pridal(t.Pridej(2));
    operace.Potvrd();
  }
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), std::vector<Integer>{1});
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2}));

  // Deleting two: their copies before, nothing after.
  t.Pr.Deselect(&t.Okno);
  tVyber mazane(t.Pr.VsechnyPrvky.get());
  mazane.Add(t.Pr.VsechnyPrvky->GetItem(0), false);
  mazane.Add(t.Pr.VsechnyPrvky->GetItem(1), false);
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Rusi(mazane);
    t.Pr.Delete(mazane);
    operace.Potvrd();
  }
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2}));
  EXPECT_EQ(t.VybranaId(), (std::vector<Integer>{1, 2}));
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  EXPECT_EQ(t.Pr.Vyber->GetCount(), 0);
}

// An element new to the list may be noted as changed before it is declared added (its
// own change notice, or a link, comes first): undoing, or leaving the operation
// unconfirmed, removes it all the same, and redo brings it back as it was added.
TEST(ProjektUndo, PridanyPrvekZaznamenanyNejprveJakoZmenenyZpetOdejde) {
  for (const Boolean potvrdit : {true, false}) {
    SCOPED_TRACE(potvrdit ? "confirmed and undone" : "left unconfirmed");
    tPudorys t;
    t.Pridej(1);
    {
      tOperace operace(t.Pr, &t.Okno);
      tObjektTV* novy = t.Pridej(2);
      operace.Meni(novy);
      novy->SetX(7);
      operace.Pridal(novy);
      if (potvrdit) operace.Potvrd();
    }
    if (potvrdit) {
      EXPECT_EQ(t.Id(), (std::vector<Integer>{1, 2}));
      t.Pr.Undo(t.Okno);
    }
    EXPECT_EQ(t.Id(), std::vector<Integer>{1});
    if (!potvrdit) continue;
    t.Pr.Redo(t.Okno);
    ASSERT_EQ(t.Id(), (std::vector<Integer>{1, 2}));
    EXPECT_EQ(t.Pr.VsechnyPrvky->NajdiPrvek(2)->GetX(), 7);
  }
}

TEST(ProjektUndo, KrokZJinehoOknaSeOdmitne) {
  tPudorys t;
  t.Pridej(1);
  t.Posun(t.Pr.VsechnyPrvky->GetItem(0), 5);
  tVlastnenePrvky rozvrzeni(&t.Pr);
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
  for (int i = 0; i < 4; ++i) t.Posun(t.Pr.VsechnyPrvky->GetItem(0), i);
  for (int i = 0; i < 3; ++i) t.Pr.Undo(t.Okno);
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Meni(*t.Pr.Vyber);
    operace.Potvrd();
  }
  EXPECT_EQ(t.Pr.UndoData->Count(), 2);
  ZaznamDialogu().Vymaz();
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);

  // An operation that did not take place leaves no record, and the records that can
  // be undone and redone stay.
  t.Pr.Undo(t.Okno);
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Meni(t.Pr.VsechnyPrvky->GetItem(0));
  }
  EXPECT_EQ(t.Pr.UndoData->Count(), 2);
  EXPECT_EQ(t.Pr.UndoData->AktPozice, 1);

  // The ids after an operation are those of the elements it changed.
  t.Pr.VymazUndoRedo();
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Meni(*t.Pr.VsechnyPrvky);
    operace.Potvrd();
  }
  ASSERT_EQ(t.Pr.UndoData->GetItem(0)->PoOperaci.Count(), 1);
  EXPECT_EQ(t.Pr.UndoData->GetItem(0)->PoOperaci.DEJ(0), 1);
}

namespace {
// A segment whose flip moves it half-way and then fails.
class tVadnaUsecka : public tKresleniUsecka {
public:
  using tKresleniUsecka::tKresleniUsecka;
  void PreklopPrvekVodorovne(Double aStredX, Double aStredY) override {
    SetX(GetX() + 100);
    throw Exception(QStringLiteral("vada"));
  }
};

QByteArray Plan(const tProjekt& aProjekt) {
  TMemoryStream s;
  aProjekt.VsechnyPrvky->Put(s, true);
  return s.DejByteArray();
}
}  // namespace

TEST(ProjektUndo, VyjimkaUprostredOperaceNechaProjektIKrokyJakByly) {
  tPudorys t;
  t.Pridej(1);
  auto vadna = std::make_unique<tVadnaUsecka>(&t.Pr);
  vadna->SetX(2);
  Boolean ok = false;
  tObjektTV* b = t.Pr.PridejPrvek(*t.Pr.VsechnyPrvky, std::move(vadna), true, ok);
  t.Pridej(3);
  // One step to undo and one to redo, both must survive.
  t.Posun(t.Pr.VsechnyPrvky->GetItem(2), 4);
  t.Posun(t.Pr.VsechnyPrvky->GetItem(2), 5);
  t.Pr.Undo(t.Okno);
  // The first one flips, the second fails half-way.
  tObjektTV* a = t.Pr.VsechnyPrvky->GetItem(0);
  const Integer idA = a->IdPrvku(), idB = b->IdPrvku();
  t.Pr.Deselect(&t.Okno);
  t.Pr.Select(a, &t.Okno, true);
  t.Pr.Select(b, &t.Okno, true);
  t.Pr.SetZmeneno(false);
  const QByteArray pred = Plan(t.Pr);
  const std::vector<Integer> id = t.Id();

  EXPECT_THROW(t.Pr.PreklopitVodorovne(&t.Okno), Exception);

  EXPECT_EQ(Plan(t.Pr), pred);
  EXPECT_EQ(t.Id(), id);
  EXPECT_EQ(t.VybranaId(), (std::vector<Integer>{idA, idB}));
  EXPECT_TRUE(t.Pr.VsechnyPrvky->NajdiPrvek(idA)->Sel);
  EXPECT_TRUE(t.Pr.VsechnyPrvky->NajdiPrvek(idB)->Sel);
  EXPECT_FALSE(t.Pr.Zmeneno());
  EXPECT_EQ(t.Pr.UndoData->Count(), 2);
  EXPECT_EQ(t.Pr.UndoData->AktPozice, 1);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->NajdiPrvek(id[2])->GetX(), 5);
}

namespace {
// What each element writes with its id, in the drawing order.
using tZapsanePrvky = std::vector<std::pair<Integer, std::vector<uint8_t>>>;
tZapsanePrvky ZapsanePrvky(const tPrvky& aSeznam) {
  tZapsanePrvky r;
  for (Integer i = 0; i < aSeznam.GetCount(); ++i) {
    const tObjektTV& p = *aSeznam.GetItem(i);
    TMemoryStream s;
    s.WriteValue<Word>(p.WhoAmI(nullptr, nullptr));
    p.Put(s);
    r.emplace_back(p.IdPrvku(), s.Data());
  }
  return r;
}
}  // namespace

// Ten thousand steps of every kind of mass edit and of drags on a plan of segments,
// circles and curves, undone and redone at random: after every undo each element writes
// what it wrote before the step, in its place in the drawing order, after every redo what
// it wrote after it, and the bounded list of steps keeps
// its last fifty.
TEST(ProjektUndo, DesetTisicKrokuTamAZpetPresne) {
  tPudorys t;
  std::mt19937 nahoda(53);
  const auto cislo = [&](int aMax) { return static_cast<int>(nahoda() % static_cast<unsigned>(aMax)); };
  const Word druhy[] = {kpKresleniUsecka, kpKresleniKruznice, kpKresleniKrivka};
  const auto pridej = [&] {
    std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(druhy[cislo(3)], &t.Pr);
    p->Move(cislo(100), cislo(100));
    if (auto* k = dynamic_cast<tKresleniKrivka*>(p.get())) {
      tVrchol v[3] = {{0, 0, 0}, {2, 1, 1}, {4, 0, 0}};
      k->VytvorCaru(3, v, 0);
    }
    Boolean ok = false;
    return t.Pr.PridejPrvek(*t.Pr.VsechnyPrvky, std::move(p), true, ok);
  };
  for (int i = 0; i < 40; ++i) pridej();
  const auto vyberNahodne = [&] {
    t.Pr.Deselect(&t.Okno);
    tPrvky& plan = *t.Pr.VsechnyPrvky;
    for (Integer i = 0; i < plan.GetCount(); ++i)
      if (cislo(4) == 0) t.Pr.Select(plan.GetItem(i), &t.Okno, true);
  };
  // stavy[k]: the elements after the k-th step that the list still holds.
  std::vector<tZapsanePrvky> stavy{ZapsanePrvky(*t.Pr.VsechnyPrvky)};
  tUndoZaznamy& kroky = *t.Pr.UndoData;
  int zpet = 0, vpred = 0;
  for (int krok = 0; krok < 10'000; ++krok) {
    const int co = cislo(10);
    if (co >= 6) {
      if ((co < 8 || kroky.AktPozice == kroky.Count()) && kroky.AktPozice > 0) {
        t.Pr.Undo(t.Okno);
        ++zpet;
      } else if (kroky.AktPozice < kroky.Count()) {
        t.Pr.Redo(t.Okno);
        ++vpred;
      } else {
        continue;
      }
      ASSERT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), stavy[static_cast<size_t>(kroky.AktPozice)]) << "step " << krok;
      continue;
    }
    const Integer aktPred = kroky.AktPozice, pocetPred = kroky.Count();
    const tUndoZaznam* posledniPred = aktPred > 0 ? kroky.GetItem(aktPred - 1) : nullptr;
    vyberNahodne();
    // A drag notes only where the elements stand; an element it changes otherwise or
    // deletes on the way is copied as it stood; one left unconfirmed puts all back.
    const auto tahni = [&](Boolean aOtocit, int aNavic) {
      tOperace operace(t.Pr, &t.Okno);
      operace.MeniPolohu(*t.Pr.Vyber);
      const std::vector<tObjektTV*> tazene = t.Pr.Vyber->DejPrvky();
      for (tObjektTV* p : tazene) {
        if (aOtocit)
          p->XXRotate(50, 50, 0.3, false);
        else
          p->Move(p->GetX() + 3, p->GetY() - 1);
        p->Changed(aOtocit ? chRotace : chPresun, 0, 0);
      }
      if (aNavic == 1 && !tazene.empty()) {
        operace.Meni(tazene.front());
        tazene.front()->ZmenVelikost(2, false);
      } else if (aNavic == 2 && !tazene.empty()) {
        tVyber mazany(t.Pr.VsechnyPrvky.get());
        mazany.Add(tazene.back(), false);
        operace.Rusi(mazany);
        t.Pr.Delete(mazany);
      }
      if (aNavic != 3) operace.Potvrd();
    };
    switch (t.Pr.VsechnyPrvky->GetCount() < 25 ? 0 : co) {
      case 0: {
        tOperace operace(t.Pr, &t.Okno);
        for (int i = cislo(3); i >= 0; --i) operace.Pridal(pridej());
        operace.Potvrd();
        break;
      }
      case 1: t.Pr.PosunPrvku(&t.Okno, 1 + cislo(3), cislo(7) - 3, false); break;
      case 2: t.Pr.OtoceniPrvku(&t.Okno, 1 + cislo(359), 50, 50); break;
      case 3: t.Pr.ZmenaVelikostiPrvku(&t.Okno, cislo(2) ? 0.5 : 2, false); break;
      case 4: t.Pr.PrenestDoPopredi(&t.Okno); break;
      case 5:
        if (cislo(2) == 0) {
          tahni(cislo(2) == 0, cislo(4));
          break;
        }
        [[fallthrough]];
      default: t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber); break;
    }
    // A record was added when the position moved, or the list was full and the last
    // record is another one (the one before it is still held, so not at its address).
    const Boolean novy = kroky.AktPozice != aktPred || kroky.Count() != pocetPred ||
                         (kroky.AktPozice > 0 && kroky.GetItem(kroky.AktPozice - 1) != posledniPred);
    if (!novy) {
      ASSERT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), stavy[static_cast<size_t>(kroky.AktPozice)]) << "step " << krok;
      continue;
    }
    stavy.resize(static_cast<size_t>(aktPred) + 1);
    stavy.push_back(ZapsanePrvky(*t.Pr.VsechnyPrvky));
    if (stavy.size() > static_cast<size_t>(kroky.Count()) + 1) stavy.erase(stavy.begin());
    ASSERT_EQ(stavy.size(), static_cast<size_t>(kroky.Count()) + 1) << "step " << krok;
  }
  EXPECT_GT(zpet, 1000);
  EXPECT_GT(vpred, 300);
}

namespace {
// Plain drawing elements of every kind, and last a closed curve with its line marked to
// be turned should it run the other way.
std::vector<tObjektTV*> PridejKresleni(tPudorys& t) {
  std::vector<tObjektTV*> prvky;
  for (const Word kod : {kpKresleniUsecka, kpKresleniKruznice, kpKresleniKruhovyOblouk, kpKresleniKrivka,
                         kpKresleniKrivka}) {
    std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(kod, &t.Pr);
    p->Move(static_cast<Double>(prvky.size()), 1);
    Boolean ok = false;
    prvky.push_back(t.Pr.PridejPrvek(*t.Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  auto& otoceny = dynamic_cast<tKresleniKrivka&>(*prvky.back());
  tVrchol v[4] = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
  otoceny.OdstranCary();
  otoceny.VytvorCaru(4, v, tcUzavrena | tcEditovatelna | tcOtocitProtiSmeru);
  if (otoceny.SpocitejPlochu() < 0) {
    std::reverse(std::begin(v), std::end(v));
    otoceny.OdstranCary();
    otoceny.VytvorCaru(4, v, tcUzavrena | tcEditovatelna | tcOtocitProtiSmeru);
  }
  return prvky;
}
}  // namespace

// Deleting keeps the plain drawing elements themselves in the undo step and undo puts
// those very elements back as they were.
TEST(ProjektUndo, SmazanePrvkyVraciSamyNeboJakByly) {
  tPudorys t;
  const std::vector<tObjektTV*> prvky = PridejKresleni(t);
  ASSERT_GE(static_cast<tLomenice*>(prvky.back())->SpocitejPlochu(), 0);
  const tZapsanePrvky pred = ZapsanePrvky(*t.Pr.VsechnyPrvky);
  for (tObjektTV* p : prvky) t.Pr.Select(p, &t.Okno, true);
  t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber);
  ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  for (int kolo = 0; kolo < 2; ++kolo) {
    t.Pr.Undo(t.Okno);
    EXPECT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), pred);
    for (size_t i = 0; i < prvky.size(); ++i) EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(static_cast<Integer>(i)), prvky[i]);
    t.Pr.Redo(t.Okno);
    EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 0);
  }
}

// Whatever order the elements were selected in, and whether all or some of them go,
// deleting keeps the elements themselves and undo and redo give back the plan exactly.
TEST(ProjektUndo, SmazaniVKteremkoliPoradiTamAZpet) {
  const std::vector<std::pair<const char*, std::vector<size_t>>> pripady = {
      {"all in order", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"all reversed", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"all mixed", {3, 0, 9, 1, 8, 2, 7, 4, 6, 5}},
      {"some in order", {1, 2, 5, 8}},
      {"some mixed", {8, 1, 5, 2}},
  };
  for (const auto& [nazev, vybrane] : pripady) {
    SCOPED_TRACE(nazev);
    tPudorys t;
    std::vector<tObjektTV*> prvky = PridejKresleni(t);
    for (const std::vector<tObjektTV*> dalsi = PridejKresleni(t); tObjektTV* p : dalsi) prvky.push_back(p);
    const tZapsanePrvky pred = ZapsanePrvky(*t.Pr.VsechnyPrvky);
    for (size_t i : vybrane) t.Pr.Select(prvky[i], &t.Okno, true);
    t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber);
    const tZapsanePrvky po = ZapsanePrvky(*t.Pr.VsechnyPrvky);
    ASSERT_EQ(po.size(), prvky.size() - vybrane.size());
    for (int kolo = 0; kolo < 2; ++kolo) {
      t.Pr.Undo(t.Okno);
      EXPECT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), pred);
      for (size_t i : vybrane) EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(static_cast<Integer>(i)), prvky[i]) << i;
      t.Pr.Redo(t.Okno);
      EXPECT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), po);
    }
  }
}

// An operation left unconfirmed puts back what it removed, whether the list freed it or
// gave it to the caller, which keeps its own.
TEST(ProjektUndo, NepotvrzeneSmazaniVratiOdstraneneIVyjmute) {
  tPudorys t;
  const std::vector<tObjektTV*> prvky = PridejKresleni(t);
  const tZapsanePrvky pred = ZapsanePrvky(*t.Pr.VsechnyPrvky);
  std::unique_ptr<tObjektTV> vyjmuty;
  {
    tOperace operace(t.Pr, &t.Okno);
    tPrvky vse(t.Pr.VsechnyPrvky.get());
    for (tObjektTV* p : prvky) vse.Add(p, false);
    operace.Rusi(vse);
    vyjmuty = t.Pr.VsechnyPrvky->Vyjmi(prvky[0]);
    t.Pr.VsechnyPrvky->Odstran(prvky[1]);
    t.Pr.VsechnyPrvky->Odstran(prvky[4]);
  }
  EXPECT_EQ(ZapsanePrvky(*t.Pr.VsechnyPrvky), pred);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(1), prvky[1]);
  EXPECT_NE(t.Pr.VsechnyPrvky->GetItem(0), vyjmuty.get());
  EXPECT_EQ(t.Pr.UndoData->Count(), 0);
}
