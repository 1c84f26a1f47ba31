#include "canvas/Platno.h"
#include "elements/KotaVykresu.h"
#include "elements/Vykres.h"
#include "gl3d/VyskaTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

namespace {

// Height and slope dimensions ask the project, which asks its active terrain model.
TEST(VyskyProjektu, KotyVyskyASklonuZAktivnihoTerenu) {
  tSitTerenuTestu s;
  // The plane z = 1 + y / 2.
  s.Uzavri(s.Bod(0, 0, 1), s.Bod(10, 0, 1), s.Bod(0, 10, 6));
  s.T->SeradTrojuhelniky();
  s.Pr.Vykres->NadmorskaVyskaNuly = 300;
  // In the plan: a dimension asks the project of its list.
  auto& k = *static_cast<tKotaVykresu*>(s.Pr.VsechnyPrvky->Pridej(std::make_unique<tKotaVykresu>(&s.Pr)));
  const auto hodnota = [&](tDruhKoty aDruh, Double x, Double y) {
    k.Druh = aDruh;
    k.BodyKoty[1] = {x, y};
    return k.HodnotaKoty(0, false);
  };
  EXPECT_DOUBLE_EQ(hodnota(dkVyskaRelativni, 2, 2), 2);
  EXPECT_DOUBLE_EQ(hodnota(dkVyskaNadmorska, 2, 2), 302);
  EXPECT_DOUBLE_EQ(hodnota(dkSklonSvahu, 2, 2), 0.5);
  // Outside the model, or with no model active, the ground gives 0.
  EXPECT_EQ(hodnota(dkVyskaNadmorska, 50, 50), 0);
  EXPECT_EQ(hodnota(dkSklonSvahu, 50, 50), 0);
  s.Pr.Vykres->AktTerenIndex = 1;
  EXPECT_EQ(hodnota(dkVyskaRelativni, 2, 2), 0);
  EXPECT_EQ(s.Pr.AktivniTeren(), nullptr);
  s.Pr.Vykres->AktTerenIndex = 0;
  tKotaVykresu mimoSeznam(&s.Pr);
  mimoSeznam.Druh = dkVyskaRelativni;
  mimoSeznam.BodyKoty[1] = {2, 2};
  EXPECT_EQ(mimoSeznam.HodnotaKoty(0, false), 0);
}

// Elements standing on the ground find the terrain model of the drawing context.
TEST(VyskyProjektu, TerenKontextuOdpovidaPrvkum) {
  tSitTerenuTestu s;
  s.Uzavri(s.Bod(0, 0, 1), s.Bod(10, 0, 1), s.Bod(0, 10, 6));
  s.T->SeradTrojuhelniky();
  s.T->ZjistiMeze();
  tPlatno kde;
  EXPECT_EQ(VyskaTerenu(kde), nullptr);
  EXPECT_EQ(NejnizsiVyskaTerenu(kde), 0);
  kde.AktTeren = s.T;
  const iVyskaTerenu* teren = VyskaTerenu(kde);
  ASSERT_NE(teren, nullptr);
  Double z = 0;
  EXPECT_TRUE(teren->ZjistiVysku(2, 2, z));
  EXPECT_DOUBLE_EQ(z, 2);
  EXPECT_FALSE(teren->ZjistiVysku(20, 20, z));
  EXPECT_EQ(NejnizsiVyskaTerenu(kde), s.T->MinZ);
}

}  // namespace
