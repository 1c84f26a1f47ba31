// The dialogs of terrain points and lines, driven as a user would.
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "editors/oBodTerenu.h"
#include "editors/tests/RostlinyTestu.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Gives each test a terrain of its own within the project, with a separate window, canvas and
// selection, because the dialogs work on the terrain's elements rather than the plan's.
class BodTerenu : public ::testing::Test, public tRostlinyTestu {
protected:
  BodTerenu()
      : Teren(static_cast<tTeren*>(Projekt->Teren->Pridej(std::make_unique<tTeren>(Projekt)))),
        OknoTerenu(*Projekt, Teren->Prvky.get(), toTeren, Zaznam, QStringLiteral("teren")),
        VyberTerenu(Projekt) {
    Platno.AktTeren = Teren;
    OknoTerenu.NastavPlatno(&Platno);
  }
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  // The list takes over the point, so the returned pointer is only borrowed from it.
  tBodTerenu* Bod(Double x, Double y, Double z) {
    auto b = std::make_unique<tBodTerenu>(Projekt);
    b->X = x;
    b->Y = y;
    b->Z = z;
    Boolean ok = false;
    return static_cast<tBodTerenu*>(Projekt->PridejPrvek(*Teren->Prvky, std::move(b), true, ok));
  }
  // The line refers to its points by id, so both must already be in the project. The change notice
  // and the filling in of triangles follow the insertion, when the line is part of the terrain;
  // three calls around three points close a triangle.
  void Spoj(tBodTerenu* a, tBodTerenu* b) {
    auto u = std::make_unique<tUseckaTerenu>(Projekt);
    u->b1 = a->IdPrvku();
    u->b2 = b->IdPrvku();
    Boolean ok = false;
    auto* p = static_cast<tUseckaTerenu*>(Projekt->PridejPrvek(*Teren->Prvky, std::move(u), true, ok));
    p->Changed(chVlozil, 0, 0);
    p->DoplnTrojuhelniky();
  }

  // Members are initialised in this order, and the window's initialiser reads Teren->Prvky, so
  // Teren has to stay ahead of OknoTerenu.
  tTeren* Teren;
  tTestOknoProjektu OknoTerenu;
  tPlatno Platno;
  tVyber VyberTerenu;
};

// The three corners lie on the plane z = 100 + x + 2y, so at (2, 3) the dialog must offer 100 + 2
// + 6 = 108. The point itself starts at 0 and cannot be the source of that number.
TEST_F(BodTerenu, NabizenaVyskaUvnitrANeznamaVenku) {
  tBodTerenu *A = Bod(0, 0, 100), *B = Bod(10, 0, 110), *C = Bod(0, 10, 120);
  Spoj(A, B);
  Spoj(B, C);
  Spoj(C, A);
  tBodTerenu* uvnitr = Bod(2, 3, 0);
  VyberTerenu.Add(uvnitr, false);
  TBodTerenuForm f;
  f.Nastav(&VyberTerenu, &OknoTerenu, true);
  EXPECT_TRUE(f.AktVyskaEx);
  EXPECT_EQ(f.eAkt->text(), QStringLiteral("V = ") + FloatToStrF(108, ffNumber, 12, Konfigurace().DesMistaSouradnic));
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    d.findChild<QPushButton*>(QStringLiteral("eAkt"))->click();
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_DOUBLE_EQ(uvnitr->Z, 108);
  // Confirming also leaves the height in the terrain as its last one.
  EXPECT_DOUBLE_EQ(Teren->LastZ, 108);

  // The triangle ends at x + y = 10, so (20, 20) is outside and no height can be offered.
  tBodTerenu* venku = Bod(20, 20, 0);
  VyberTerenu.Clear();
  VyberTerenu.Add(venku, false);
  TBodTerenuForm g;
  g.Nastav(&VyberTerenu, &OknoTerenu, true);
  EXPECT_EQ(g.eAkt->text(), QStringLiteral("V = ?"));
  EXPECT_FALSE(g.AktVyskaEx);
}

TEST_F(BodTerenu, NedotceneOkKeepsTheExactValues) {
  tBodTerenu* b = Bod(743512.37, -1043210.129, 312.456789);
  b->CisloBodu = 15;
  b->Poznamka = QStringLiteral("roh");
  VyberTerenu.Add(b, false);
  TBodTerenuForm f;
  f.Nastav(&VyberTerenu, &OknoTerenu, false);
  // Six significant digits show about 743512, so writing the shown text back on OK would lose the
  // .37. The exact comparisons below prove that untouched boxes write nothing.
  EXPECT_EQ(f.eX->text(), Format(QStringLiteral("%.6g"), {743512.37}));
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(b->X, 743512.37);
  EXPECT_EQ(b->Y, -1043210.129);
  EXPECT_EQ(b->Z, 312.456789);
  EXPECT_EQ(b->CisloBodu, 15);
  // A single point's emptied note and number are cleared.
  f.Nastav(&VyberTerenu, &OknoTerenu, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    Edit(d, "ePoznamka")->clear();
                    Edit(d, "eCisloBodu")->clear();
                    Edit(d, "eVyska")->setText(QStringLiteral("-7"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(b->Poznamka, QString());
  EXPECT_EQ(b->CisloBodu, 0);
  EXPECT_EQ(b->Z, -7);
  // The terrain's lowest height must follow the change to -7.
  EXPECT_EQ(Teren->MinZ, -7);
}

TEST_F(BodTerenu, SmiseneUseckyADvojklik) {
  tBodTerenu *A = Bod(0, 0, 0), *B = Bod(1, 0, 0), *C = Bod(0, 1, 0);
  Spoj(A, B);
  Spoj(B, C);
  std::vector<tUseckaTerenu*> u;
  // The list holds points and lines together, so the cast picks out the lines.
  for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
    if (auto* p = dynamic_cast<tUseckaTerenu*>(Teren->Prvky->GetItem(i))) u.push_back(p);
  ASSERT_EQ(u.size(), 2u);
  u[1]->Vyhladit = true;
  VyberTerenu.Add(u[0], false);
  VyberTerenu.Add(u[1], false);
  TUseckaTerenuForm f;
  f.Nastav(&VyberTerenu, &OknoTerenu, false);
  // The lines disagree, so neither button is ticked, and OK in that state must leave each line its
  // own setting.
  EXPECT_FALSE(f.eVyhladitAno->isChecked());
  EXPECT_FALSE(f.eVyhladitNe->isChecked());
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_FALSE(u[0]->Vyhladit);
  EXPECT_TRUE(u[1]->Vyhladit);
  f.Nastav(&VyberTerenu, &OknoTerenu, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // A double click both chooses the option and confirms the dialog; OK is not
                    // pressed here.
                    QTest::mouseDClick(d.findChild<QRadioButton*>(QStringLiteral("eVyhladitAno")), Qt::LeftButton);
                  }),
            mrOk);
  EXPECT_TRUE(u[0]->Vyhladit);
}

}  // namespace
