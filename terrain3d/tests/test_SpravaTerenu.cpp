/*
 * Checks adding, copying and removing terrain models in a project. A copy must get its own id,
 * settings and network, able to give heights at once. After a removal the drawing's active and
 * default indexes are compared with a table, because positions in the model list shift while the
 * chosen model should not.
 */
#include "elements/Vykres.h"
#include "terrain3d/SpravaTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

namespace {

TEST(SpravaTerenu, KopieSeVsim) {
  tSitTerenuTestu s;
  s.T->Nazev = QStringLiteral("Stav");
  s.T->KrokVrstevnic = 0.25;
  s.Uzavri(s.Bod(0, 0, 1), s.Bod(4, 0, 2), s.Bod(0, 4, 3));
  EXPECT_EQ(NavrhNazvuTerenu(s.T), QStringLiteral("Stav - kopie"));
  EXPECT_EQ(NavrhNazvuTerenu(nullptr), QStringLiteral("Modelace terénu"));
  tTeren* kopie = PridejTeren(s.Pr, s.T, NavrhNazvuTerenu(s.T));
  ASSERT_EQ(s.Pr.Teren->GetCount(), 2);
  EXPECT_EQ(s.Pr.Teren->GetItem(1), kopie);
  EXPECT_NE(kopie->IdPrvku(), s.T->IdPrvku());
  EXPECT_EQ(kopie->Nazev, QStringLiteral("Stav - kopie"));
  EXPECT_EQ(kopie->KrokVrstevnic, 0.25);
  EXPECT_EQ(kopie->Prvky->GetCount(), s.T->Prvky->GetCount());
  // Its own network, with its index ready.
  Boolean chyba = true;
  // The points give z = 1 + x/4 + y/2, so (1, 1) yields 1 + 0.25 + 0.5 = 1.75. The flag starts
  // true to show that the call clears it.
  EXPECT_DOUBLE_EQ(kopie->ZjistiVysku(1, 1, nullptr, true, chyba), 1.75);
  EXPECT_FALSE(chyba);
  tTeren* prazdny = PridejTeren(s.Pr, nullptr, QStringLiteral("Nový"));
  EXPECT_EQ(prazdny->Prvky->GetCount(), 0);
}

TEST(SpravaTerenu, OdstraneniNechavaAktivniModel) {
  struct tPripad {
    Integer Odstraneny, Aktivni, NoveAktivni;
  };
  // Before the active one: the same model stays active; the active one itself: the first.
  for (const tPripad& p : {tPripad{0, 2, 1}, tPripad{2, 2, 0}, tPripad{2, 1, 1}, tPripad{1, 2, 1}}) {
    tProjekt pr;
    for (Integer i = 0; i < 3; ++i) PridejTeren(pr, nullptr, QString::number(i));
    pr.Vykres->AktTerenIndex = static_cast<SmallInt>(p.Aktivni);
    pr.Vykres->VychoziTerenIndex = static_cast<SmallInt>(p.Aktivni);
    // Taken before the removal, since afterwards the old index may name another model. It is
    // compared only when the active model itself survives.
    const auto* aktivni = pr.Teren->GetItem(p.Aktivni);
    OdstranTeren(pr, p.Odstraneny);
    EXPECT_EQ(pr.Teren->GetCount(), 2);
    EXPECT_EQ(pr.Vykres->AktTerenIndex, p.NoveAktivni) << p.Odstraneny << " " << p.Aktivni;
    EXPECT_EQ(pr.Vykres->VychoziTerenIndex, p.NoveAktivni) << p.Odstraneny << " " << p.Aktivni;
    if (p.Odstraneny != p.Aktivni) EXPECT_EQ(pr.Teren->GetItem(p.NoveAktivni), aktivni);
  }
  tProjekt pr;
  PridejTeren(pr, nullptr, QStringLiteral("jediny"));
  pr.Vykres->Teren3D = true;
  // With no model left there is nothing to show in 3D, so the mode must switch off too.
  OdstranTeren(pr, 0);
  EXPECT_FALSE(pr.Vykres->Teren3D);
  EXPECT_EQ(pr.Teren->GetCount(), 0);
}

}  // namespace
