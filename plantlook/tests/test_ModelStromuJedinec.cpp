// A grown tree's stream, its shape key and its sizing for a young plant.
#include "plantlook/ModelStromuJedinec.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<tModelStromuUzel> Uzel(Single x, Single y, Single z, Single v) {
  auto u = std::make_unique<tModelStromuUzel>();
  u->PoziceX = x;
  u->PoziceY = y;
  u->PoziceZ = z;
  u->Velikost = v;
  return u;
}

// A trunk of two nodes that forks into two tips.
tModelStromuJedinec Vidlice() {
  tModelStromuJedinec j;
  auto koren = Uzel(0, 0, 0, 0);
  auto kmen = Uzel(0, 0, 0.4F, 40);
  kmen->Potomci.PridejUzel(Uzel(-0.2F, 0, 0.8F, 80));
  kmen->Potomci.PridejUzel(Uzel(0.2F, 0.1F, 0.9F, 90));
  koren->Potomci.PridejUzel(std::move(kmen));
  j.PridejUzelKeKoreni(std::move(koren));
  j.Seminko = 42;
  j.AktualniTvarKoruny = {3, {40, 100, 60}, {0, 50, 90}};
  j.AktualniSirkaMetru = 6;
  j.AktualniVyskaMetru = 8;
  j.AktualniDelitelVelikosti = 8;
  return j;
}

void Porovnej(const tModelStromuUzly& a, const tModelStromuUzly& b) {
  ASSERT_EQ(a.Pocet(), b.Pocet());
  for (Integer i = 0; i < a.Pocet(); ++i) {
    const tModelStromuUzel &x = *a.DejUzel(i), &y = *b.DejUzel(i);
    EXPECT_EQ(x.PoziceX, y.PoziceX);
    EXPECT_EQ(x.PoziceY, y.PoziceY);
    EXPECT_EQ(x.PoziceZ, y.PoziceZ);
    EXPECT_EQ(x.Velikost, y.Velikost);
    Porovnej(x.Potomci, y.Potomci);
  }
}

}  // namespace

TEST(ModelStromuJedinec, RatioAndKey) {
  EXPECT_EQ(tModelStromuJedinec::SpocitejPomerStran(3, 4), 75);
  EXPECT_EQ(tModelStromuJedinec::SpocitejPomerStran(3, 0), 100);
  EXPECT_EQ(tModelStromuJedinec::SpocitejPomerStran(1, 8), 12) << "12.5 rounds to even";
  const tModelStromuJedinec j = Vidlice();
  EXPECT_EQ(j.PomerStran(), 75);
  EXPECT_EQ(j.Hash().size(), 20u);
  tTvar jiny = j.AktualniTvarKoruny;
  jiny.y[2] = 91;
  EXPECT_NE(tModelStromuJedinec::SpocitejHash(42, 75, jiny), j.Hash());
  EXPECT_NE(tModelStromuJedinec::SpocitejHash(43, 75, j.AktualniTvarKoruny), j.Hash());
}

TEST(ModelStromuJedinec, TheStreamKeepsNodesAndSizesButNoDiameters) {
  tModelStromuJedinec a = Vidlice();
  a.NastavVelikost(0.3F, 2, 100);
  TMemoryStream s;
  a.Put(s);
  // Version, seed, crown, three singles, then the nodes: 17 bytes each and the counts.
  EXPECT_EQ(s.Size(), 4 + 4 + 11 + 12 + (4 + 17) + 4 + 17 + 4 + 2 * 17);
  s.SetPosition(0);
  tModelStromuJedinec b;
  b.Get(s);
  Porovnej(a.Koren, b.Koren);
  EXPECT_EQ(b.Hash(), a.Hash());
  EXPECT_EQ(b.DejCelkovyPocetUzlu(), 4);
  EXPECT_EQ(b.Koren.DejUzel(0)->Prumer, 0);
  EXPECT_EQ(b.MinulaVelikost, -1);

  // Every cut of the stream fails cleanly and leaves the tree empty.
  std::vector<uint8_t> data(s.Memory(), s.Memory() + s.Size());
  for (size_t delka = 0; delka < data.size(); ++delka) {
    TMemoryStream kratky(std::vector<uint8_t>(data.begin(), data.begin() + long(delka)));
    tModelStromuJedinec c = Vidlice();
    EXPECT_THROW(c.Get(kratky), EReadError) << delka;
    EXPECT_FALSE(c.JeZadany());
  }
  // A count of a billion nodes in a short stream is refused before anything is made.
  std::vector<uint8_t> obri = data;
  const int32_t miliarda = 1000000000;
  std::memcpy(obri.data() + 31, &miliarda, 4);
  TMemoryStream o(obri);
  EXPECT_THROW(b.Get(o), EReadError);
}

TEST(ModelStromuJedinec, ADeepChainIsRefusedNotFollowedOffTheStack) {
  TMemoryStream s;
  tModelStromuJedinec().Put(s);
  s.SetSize(s.Size() - 4);
  s.SetPosition(s.Size());
  for (int i = 0; i < 100000; ++i) {
    s.WriteValue<int32_t>(1);
    for (int k = 0; k < 4; ++k) s.WriteValue<float>(0);
    s.WriteValue<uint8_t>(1);
  }
  s.WriteValue<int32_t>(0);
  s.SetPosition(0);
  tModelStromuJedinec j;
  EXPECT_THROW(j.Get(s), EReadError);
}

TEST(ModelStromuJedinec, SizingCutsAtTheLimitAndGivesTheTrunkItsDiameter) {
  tModelStromuJedinec j = Vidlice();
  // Full size: tips 1, the fork (1² + 1²)^½, the trunk root the same; scaled so that the
  // root is 0.4 m / 8 m per unit.
  j.NastavVelikost(0.4F, 2, 100);
  const tModelStromuUzel& koren = *j.Koren.DejUzel(0);
  const tModelStromuUzel& kmen = *koren.Potomci.DejUzel(0);
  EXPECT_FLOAT_EQ(koren.Prumer, 0.05F);
  EXPECT_FLOAT_EQ(kmen.Prumer, 0.05F);
  EXPECT_FLOAT_EQ(kmen.Potomci.DejUzel(0)->Prumer, 0.05F / std::sqrt(2.0F));
  EXPECT_EQ(j.MinulaVelikost, 100);
  // Limit 85: the tip of size 90 takes no part, so the fork carries one tip.
  j.NastavVelikost(0.4F, 2, 85);
  EXPECT_FLOAT_EQ(kmen.Potomci.DejUzel(0)->Prumer, 0.05F);
  // A divisor of 0 leaves the plain diameters from 0.001.
  j.AktualniDelitelVelikosti = 0;
  j.NastavVelikost(0.4F, 2, 100);
  EXPECT_FLOAT_EQ(kmen.Potomci.DejUzel(1)->Prumer, 0.001F);
  EXPECT_FLOAT_EQ(koren.Prumer, 0.001F * std::sqrt(2.0F));
}
