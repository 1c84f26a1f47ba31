// The vertices and outlines of a large selection under the mouse in the main window's
// plan: the pointer shows the cross over a vertex of a selected element, the hand over
// its outline and the cross to add a vertex elsewhere, wherever the elements were
// dragged, however the selection was made again, after a deletion taken back and after
// a vertex was dragged.
#include "app/VstupZobrazeni.h"
#include "app/tests/HlavniOknoTestu.h"
#include "canvas/Platno.h"
#include "elements/JednoduchePrvky.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>

namespace {

// Squares of a metre, three metres apart: more than a selection searches one by one.
constexpr int Strana = 20;
constexpr Double Rozestup = 3;

class UchopyVelkehoVyberu : public tKresbaVHlavnimOkne {
protected:
  void SetUp() override {
    tKresbaVHlavnimOkne::SetUp();
    tProjekt& p = *Plan->Projekt();
    for (int i = 0; i < Strana; ++i)
      for (int j = 0; j < Strana; ++j) {
        auto* ctverec = new tKresleniKrivka(&p);
        ctverec->Uzavrit = true;
        ctverec->VratitVychoziTvar();
        ctverec->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        ctverec->SetX(i * Rozestup);
        ctverec->SetY(j * Rozestup);
        Boolean ok = false;
        p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(ctverec), true, ok);
      }
    p.EndOp();
    Spust("aVybratVse");
    Spust("aZobrazitVybrane");
    Spust("aVybratNic");
    // The middle of it at 1:100, where the vertices lie far apart on the screen.
    const tPlatno& k = *Plan->Platno();
    const Double stredX = (k.LimX1 + k.LimX2) / 2, stredY = (k.LimY1 + k.LimY2) / 2;
    Plan->NastavMeritko(100);
    Plan->PosunZobrazeni(stredX - (k.LimX1 + k.LimX2) / 2, stredY - (k.LimY1 + k.LimY2) / 2);
  }
  tKurzorZobrazeni KurzorNad(Double x, Double y) const {
    Mys(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
    return Plan->Vstup().Kurzor();
  }
  struct tMisto {
    Double X, Y;
    tKurzorZobrazeni Kurzor;
  };
  // The pointer over each of the places.
  void OverKurzory(const char* aKdy, std::initializer_list<tMisto> aMista) const {
    SCOPED_TRACE(aKdy);
    for (const tMisto& m : aMista) EXPECT_EQ(static_cast<int>(KurzorNad(m.X, m.Y)), static_cast<int>(m.Kurzor)) << m.X << ", " << m.Y;
  }
};

// Over a vertex, an outline, nothing.
constexpr tKurzorZobrazeni V = kzKriz, O = kzRuka, N = kzKrizPlus;

TEST_F(UchopyVelkehoVyberu, KrizNadVrcholyPoTazeniVyberuZnovuAZpet) {
  tProjekt& p = *Plan->Projekt();
  const Integer pocet = p.VsechnyPrvky->GetCount();
  Spust("aVybratVse");
  ASSERT_EQ(p.Vyber->GetCount(), pocet);
  OverKurzory("everything selected", {{27, 27, V}, {31, 31, V}, {33, 34, V}, {30.5, 31, O}, {28.5, 28.5, N}});

  // Gripped on an edge between its corners and moved by a metre and a half.
  Tahni(30.5, 30, 32, 31.5);
  ASSERT_EQ(p.UndoData->AktPozice, 1);
  OverKurzory("dragged", {{28.5, 28.5, V}, {32.5, 32.5, V}, {32, 32.5, O}, {30, 30, N}, {31, 31, N}});

  // Selected anew, the elements are found where the drag left them.
  Spust("aVybratNic");
  Spust("aVybratVse");
  OverKurzory("selected again", {{28.5, 28.5, V}, {31.5, 31.5, V}, {27, 27, N}, {33, 33, N}});

  // One square deleted, the deletion taken back.
  Spust("aVybratNic");
  Mys(QEvent::MouseButtonPress, 32, 31.5, Qt::RightButton, Qt::RightButton);
  Mys(QEvent::MouseButtonRelease, 32, 31.5, Qt::RightButton, Qt::NoButton);
  ASSERT_EQ(p.Vyber->GetCount(), 1);
  Spust("aOdstranit");
  ASSERT_EQ(p.VsechnyPrvky->GetCount(), pocet - 1);
  Spust("aVybratVse");
  OverKurzory("one deleted", {{34.5, 34.5, V}, {31.5, 31.5, N}, {32, 31.5, N}});
  Spust("aUndo");
  ASSERT_EQ(p.VsechnyPrvky->GetCount(), pocet);
  Spust("aVybratVse");
  OverKurzory("the deletion undone", {{31.5, 31.5, V}, {32.5, 32.5, V}, {32, 31.5, O}, {30, 30, N}});

  // A vertex of one square dragged away; the others stay.
  Tahni(32.5, 32.5, 33.3, 33.3);
  OverKurzory("a vertex dragged", {{33.3, 33.3, V}, {31.5, 31.5, V}, {34.5, 34.5, V}});
  Spust("aUndo");
  OverKurzory("the vertex back", {{32.5, 32.5, V}, {33.3, 33.3, N}});
  Spust("aUndo");
  OverKurzory("the drag undone", {{30, 30, V}, {31, 31, V}, {31.5, 31.5, N}, {32.5, 32.5, N}});
}

}  // namespace
