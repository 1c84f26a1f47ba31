#include "elements/SrafovaniVPudorysu.h"

#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "core/VerzeSouboru.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <array>
#include <thread>
#include <vector>
#include <QImage>
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <set>

namespace {

tSrafovaniVPudoryseObj Vzor(const QString& aNazev) {
  tSrafovaniVPudoryseObj s;
  s.Typ = srVzor;
  s.NazevSrafy = aNazev;
  return s;
}

// The program's catalogue holds the shipped patterns for as long as this lives.
struct tDodanySeznamSraf {
  tDodanySeznamSraf() {
    const QString slozka = SlozkaTextur;
    SlozkaTextur = QDir::cleanPath(SlozkaTestovacichDat() + "../../../data") + u'/';
    NactiZakladniSrafovani(fPuvodni);
    SlozkaTextur = slozka;
    std::swap(SrafovaniSeznam, fPuvodni);
  }
  ~tDodanySeznamSraf() { std::swap(SrafovaniSeznam, fPuvodni); }
  tSrafovaniSeznam fPuvodni;
};

}  // namespace

TEST(SrafovaniVPudorysu, DifferenceComparesOnlyWhatShows) {
  tSrafovaniVPudoryseObj plnaA, plnaB;
  plnaA.NastavPlneSrafovani();
  plnaB.NastavPlneSrafovani();
  plnaB.BarvaBgra = 0xFF00FF00u;  // not used without an own colour

  tSrafovaniVPudoryseObj nic;
  tSrafovaniVPudoryseObj vzorA = Vzor("ANSI31"), vzorB = Vzor("ANSI31");
  vzorB.Kryti = 1.0f - 5e-6f;
  vzorB.PodlozeniBarvaBgra = 0xFF0000FFu;  // no background in use
  tSrafovaniVPudoryseObj jinyNazev = Vzor("ANSI32");
  tSrafovaniVPudoryseObj jineKryti = Vzor("ANSI31");
  jineKryti.Kryti = 0.9f;
  tSrafovaniVPudoryseObj sPodlozenim = Vzor("ANSI31");
  sPodlozenim.PodlozeniPouzit = true;
  tSrafovaniVPudoryseObj vlastniBarva;
  vlastniBarva.NastavPlnouBarvu(0xFF112233u, 1);

  struct {
    const tSrafovaniVPudoryseObj *a, *b;
    Boolean Odlisne;
  } pripady[] = {
      {&nic, &nic, true},          {&plnaA, &plnaB, false}, {&vzorA, &vzorB, false},
      {&vzorA, &jinyNazev, true},  {&vzorA, &jineKryti, true}, {&vzorA, &sPodlozenim, true},
      {&plnaA, &vlastniBarva, true}, {&vzorA, nullptr, true},  {&plnaA, &vzorA, true},
  };
  for (size_t i = 0; i < std::size(pripady); ++i)
    EXPECT_EQ(pripady[i].a->JeOdlisne(pripady[i].b), pripady[i].Odlisne) << "case " << i;

  tSrafovaniVPudoryseObj omezena;
  omezena.NastavPlnouBarvuRGB(1, 2, 3, 7);
  EXPECT_EQ(omezena.BarvaBgra, 0xFF010203u);
  EXPECT_EQ(omezena.Kryti, 1.0f);
}

TEST(SrafovaniVPudorysu, CombiningTakesOnlyWhatTheDialogChanged) {
  tSrafovaniVPudoryseObj prvni = Vzor("A"), dalsi = Vzor("A");
  dalsi.Meritko = 3;
  dalsi.Kryti = 1.0f - 1e-6f;  // within the tolerance: not a change
  tSrafovaniVPudoryseObj cil = Vzor("B");
  cil.Kryti = 0.3f;
  cil.Kombinuj(prvni, dalsi);
  EXPECT_EQ(cil.NazevSrafy, "B");
  EXPECT_EQ(cil.Meritko, 3);
  EXPECT_EQ(cil.Kryti, 0.3f);
}

TEST(SrafovaniVPudorysu, StreamVersions) {
  tSrafovaniVPudoryseObj s = Vzor(QString::fromUtf8("Šrafa"));
  s.UhelSrafDeg = 12.5;
  s.Meritko = 2;
  s.VlastniBarva = true;
  s.BarvaBgra = 0x80123456u;
  s.Cara = 5;
  s.Kryti = 0.5f;
  s.PodlozeniPouzit = true;
  s.PodlozeniKryti = 0.25f;
  TMemoryStream m;
  s.Put(m);
  EXPECT_EQ(m.Size(), 1 + 8 + 8 + 1 + 4 + 1 + 4 + 2 * 5 + 4 + 1 + 1 + 4 + 4);
  m.SetPosition(0);
  tSrafovaniVPudoryseObj n;
  n.Get(m);
  EXPECT_FALSE(n.JeOdlisne(&s));
  EXPECT_EQ(n.NazevSrafy, s.NazevSrafy);

  for (int64_t delka = 0; delka < m.Size(); delka += 5) {
    TMemoryStream kratky(std::vector<uint8_t>(m.Data().begin(), m.Data().begin() + delka));
    tSrafovaniVPudoryseObj x;
    EXPECT_THROW(x.Get(kratky), EReadError) << delka;
  }

  {
    // Old type 3 below 4814: a named pattern at twice the stored scale.
    TMemoryStream stary;
    stary.WriteValue<uint8_t>(3);
    stary.WriteValue<int16_t>(45);
    stary.WriteValue<double>(1.5);
    stary.WriteValue<uint8_t>(1);
    stary.WriteValue<uint8_t>(255);  // palette index: no colour
    stary.SetPosition(0);
    NastavVerziSouboru(stary, 481, 3);
    tSrafovaniVPudoryseObj o;
    o.Get(stary);
    EXPECT_EQ(stary.Zbyva(), 0);
    EXPECT_EQ(o.Typ, srVzor);
    EXPECT_EQ(o.NazevSrafy, "TVL3");
    EXPECT_EQ(o.Meritko, 3);
    EXPECT_EQ(o.UhelSrafDeg, 45);
    EXPECT_TRUE(o.VlastniBarva);
  }
  {
    // 6100 has the opacity but not the background.
    TMemoryStream m6100(std::vector<uint8_t>(m.Data().begin(), m.Data().end() - 10));
    NastavVerziSouboru(m6100, 610, 0);
    tSrafovaniVPudoryseObj o;
    o.Get(m6100);
    EXPECT_EQ(m6100.Zbyva(), 0);
    EXPECT_EQ(o.Kryti, 0.5f);
    EXPECT_FALSE(o.PodlozeniPouzit);
    EXPECT_EQ(o.PodlozeniKryti, 1.0f);
  }
}

class SrafovaniKresleni : public ::testing::Test {
protected:
  void SetUp() override {
    fZaznam = new tZaznamovePlatno(&fPlatno);
    fPlatno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(fZaznam));
  }
  tPlatno fPlatno;
  tZaznamovePlatno* fZaznam;
  const tBod fCtverec[4] = {{0.5, 0.5}, {3.5, 0.5}, {3.5, 2.5}, {0.5, 2.5}};
};

TEST_F(SrafovaniKresleni, FillOpacityMultipliesAndIsRestored) {
  fZaznam->SetOpacity(0.5f);
  fZaznam->XXPen.SetColorBgra(0xFF102030u);
  tSrafovaniVPudoryseObj s;
  s.NastavPlneSrafovani();
  s.Kryti = 0.5f;
  s.VysrafujZadanouOblast(fPlatno, 4, fCtverec, nullptr, 0);
  ASSERT_EQ(fZaznam->Polygony.size(), 1u);
  EXPECT_FLOAT_EQ(fZaznam->Polygony[0].Opacity, 0.25f);
  EXPECT_EQ(fZaznam->Polygony[0].StylPera, psClear);
  EXPECT_EQ(fZaznam->Polygony[0].Barva, fZaznam->XXPen.Color()) << "the element's colour";
  EXPECT_FLOAT_EQ(fZaznam->Opacity(), 0.5f);
  EXPECT_EQ(fZaznam->XXPen.Style(), psSolid);

  // An own colour without an element goes straight onto the pen, which comes back.
  s.NastavPlnouBarvu(0xFF0000FFu, 1);
  s.VysrafujZadanouOblast(fPlatno, 4, fCtverec, nullptr, 0);
  EXPECT_EQ(fZaznam->Polygony.back().Barva, 0xFF0000);
  EXPECT_EQ(fZaznam->XXPen.ColorBgra(), 0xFF102030u);

  // A background at opacity 0 is not drawn even when switched on.
  fZaznam->Polygony.clear();
  tSrafovaniVPudoryseObj p = Vzor("TVL1");
  p.PodlozeniPouzit = true;
  p.PodlozeniKryti = 0;
  p.VysrafujZadanouOblast(fPlatno, 4, fCtverec, nullptr, 0xFF00FF00u);
  EXPECT_TRUE(fZaznam->Polygony.empty());
}

// Old projects name the patterns TVL1 to TVL3 and an unknown name falls back to TVL1: all
// of them must draw with the catalogue the program ships.
TEST_F(SrafovaniKresleni, ShippedCatalogueHasTheOldAndTheFallbackPatterns) {
  const tDodanySeznamSraf dodany;
  const auto useky = [&](const QString& aNazev) {
    fZaznam->Useky.clear();
    Vzor(aNazev).VysrafujZadanouOblast(fPlatno, 4, fCtverec, nullptr, 0);
    std::vector<std::array<Double, 4>> u;
    for (const auto& s : fZaznam->Useky) u.push_back({s.x1, s.y1, s.x2, s.y2});
    return u;
  };
  for (const char* nazev : {"TVL1", "TVL2", "TVL3"}) {
    ASSERT_NE(SrafovaniSeznam.NajdiPodleJmena(nazev), nullptr) << nazev;
    EXPECT_FALSE(useky(nazev).empty()) << nazev;
  }
  const auto tvl1 = useky("TVL1");
  EXPECT_EQ(useky("NEZNAMY_VZOR"), tvl1);
  EXPECT_NE(useky("TVL3"), tvl1);
}

TEST_F(SrafovaniKresleni, PatternStaysFixedToThePlan) {
  tSrafovaniSeznam& katalog = SrafovaniSeznam;
  const QStringList definice = {"*TVLTEST_H,lines", "0, 0,0, 0,1"};
  katalog.NactiDefinice(&definice, "test", 1, false);
  ASSERT_NE(katalog.NajdiPodleJmena("TVLTEST_H"), nullptr);

  tSrafovaniVPudoryseObj s = Vzor("TVLTEST_H");
  s.UhelSrafDeg = 90;
  for (const Double posun : {0.0, 0.25}) {
    fZaznam->Useky.clear();
    tBod body[4];
    for (int i = 0; i < 4; ++i) body[i] = {fCtverec[i].xx + posun, fCtverec[i].yy};
    s.VysrafujZadanouOblast(fPlatno, 4, body, nullptr, 0);
    std::set<long> xs;
    for (const auto& u : fZaznam->Useky) {
      EXPECT_NEAR(u.x1, u.x2, 1e-9);
      EXPECT_NEAR(std::abs(u.y2 - u.y1), 2, 1e-9);
      xs.insert(std::lround(u.x1 * 1000));
    }
    EXPECT_EQ(xs, (std::set<long>{1000, 2000, 3000})) << "shift " << posun;
  }
}

// A thread works out the hatch lines of one area after another with what it keeps from
// the last: every area gets the dashes and dots it gets hatched first on a fresh thread,
// whatever pattern, angle or outline came before it.
TEST_F(SrafovaniKresleni, AnAreaHatchedAfterOthersGetsTheLinesItGetsAlone) {
  const tDodanySeznamSraf dodany;
  struct tPlocha {
    const char* Vzor;
    Double Uhel;
    std::vector<tBod> Obrys;
  };
  const std::vector<tBod> ctverec(std::begin(fCtverec), std::end(fCtverec));
  const std::vector<tBod> trojuhelnik = {{-3, -1}, {9, 0.25}, {2.5, 7.75}};
  const tPlocha plochy[] = {{"STERK", 0, trojuhelnik},  {"TRAVA", 15, ctverec},       {"KURA_MULC", 45, trojuhelnik},
                            {"ZAHRADA", 30, ctverec},   {"DLAZBA_30X30", 0, trojuhelnik}};
  // Each area's dashes and dots, drawn straight after the areas before it on one thread.
  const auto vysrafuj = [&](size_t aOd, size_t aDo) {
    std::vector<std::pair<std::vector<std::array<Double, 4>>, std::vector<tDoublePoint>>> cary;
    std::thread([&] {
      for (size_t i = aOd; i < aDo; ++i) {
        fZaznam->Useky.clear();
        fZaznam->Body.clear();
        tSrafovaniVPudoryseObj s = Vzor(QString::fromLatin1(plochy[i].Vzor));
        s.UhelSrafDeg = plochy[i].Uhel;
        s.VysrafujZadanouOblast(fPlatno, static_cast<Integer>(plochy[i].Obrys.size()), plochy[i].Obrys.data(),
                                nullptr, 0);
        std::vector<std::array<Double, 4>> useky;
        for (const auto& u : fZaznam->Useky) useky.push_back({u.x1, u.y1, u.x2, u.y2});
        cary.emplace_back(std::move(useky), fZaznam->Body);
      }
    }).join();
    return cary;
  };
  const auto poSobe = vysrafuj(0, std::size(plochy));
  for (size_t i = 0; i < std::size(plochy); ++i) {
    ASSERT_FALSE(poSobe[i].first.empty() && poSobe[i].second.empty()) << plochy[i].Vzor;
    EXPECT_EQ(poSobe[i], vysrafuj(i, i + 1)[0]) << plochy[i].Vzor;
  }
}

// An area keeps its hatch lines only while its pattern's lines are what they were worked
// out from: a pattern edited in its catalogue under the same name hatches the area anew,
// as it hatches an area that kept nothing, whichever of a family's values changed.
TEST_F(SrafovaniKresleni, AnEditedPatternHatchesTheAreaAnew) {
  const QStringList definice = {"*TVLTEST_UPRAVA,lines", "0, 0,0, 0,1, 0.5,-0.25"};
  SrafovaniSeznam.NactiDefinice(&definice, "test", 1, false);
  tSrafovaniJednaCara& rodina = *SrafovaniSeznam.NajdiPodleJmena("TVLTEST_UPRAVA")->GetItem(0);
  const auto definuj = [&](const QString& aRadek) {
    rodina.Clear();
    rodina.NactiDefinici(aRadek, 1);
  };
  const auto useky = [&](const tSrafovaniVPudoryseObj& s) {
    fZaznam->Useky.clear();
    fZaznam->Body.clear();
    s.VysrafujZadanouOblast(fPlatno, 4, fCtverec, nullptr, 0);
    std::vector<std::array<Double, 4>> u;
    for (const auto& z : fZaznam->Useky) u.push_back({z.x1, z.y1, z.x2, z.y2});
    return std::pair(u, fZaznam->Body);
  };
  for (const char* zmena : {"30, 0,0, 0,1, 0.5,-0.25", "0, 0.3,0, 0,1, 0.5,-0.25", "0, 0,0.2, 0,1, 0.5,-0.25",
                            "0, 0,0, 0.2,1, 0.5,-0.25", "0, 0,0, 0,0.7, 0.5,-0.25", "0, 0,0, 0,1, 0.3,-0.25",
                            "0, 0,0, 0,1, 0.5,-0.25,0,-0.1"}) {
    definuj(definice[1]);
    const tSrafovaniVPudoryseObj drzici = Vzor("TVLTEST_UPRAVA");
    const auto puvodni = useky(drzici);
    definuj(QString::fromLatin1(zmena));
    const auto upravene = useky(drzici);
    EXPECT_NE(upravene, puvodni) << zmena;
    EXPECT_EQ(upravene, useky(Vzor("TVLTEST_UPRAVA"))) << zmena;
  }
}

TEST(SrafovaniVPudorysu, SampleShowsFillPatternAndFrame) {
  QImage obraz(40, 20, QImage::Format_ARGB32_Premultiplied);
  tSrafovaniVPudoryseObj plna;
  plna.NastavPlneSrafovani();
  plna.VytvorUkazku(&obraz, 0x0000FF, 0x00FF00, 0);
  EXPECT_EQ(obraz.pixelColor(20, 10), QColor(255, 0, 0)) << "the hatch colour fills";
  EXPECT_EQ(obraz.pixelColor(0, 0), QColor(0, 255, 0)) << "the frame";
  EXPECT_EQ(obraz.pixelColor(39, 19), QColor(0, 255, 0));

  // A pattern over its own background colour: both colours show inside the frame.
  const QStringList definice = {"*TVLTEST_UKAZKA,lines", "0, 0,0, 0,4"};
  SrafovaniSeznam.NactiDefinice(&definice, "test", 1, false);
  tSrafovaniVPudoryseObj vzor = Vzor("TVLTEST_UKAZKA");
  vzor.PodlozeniPouzit = true;
  vzor.VytvorUkazku(&obraz, 0x000000, 0x00FF00, 0xFF0000FFu);
  // Lines between pixel rows are smoothed over two rows.
  int cerne = 0, modre = 0;
  for (int y = 1; y < 19; ++y) {
    const QColor c = obraz.pixelColor(20, y);
    cerne += c.red() < 100 && c.blue() < 200;
    modre += c.blue() > 200 && c.red() < 100;
  }
  EXPECT_GT(cerne, 0);
  EXPECT_GT(modre, 0);
  EXPECT_EQ(obraz.pixelColor(0, 10), QColor(0, 255, 0));
  plna.VytvorUkazku(nullptr, 0, 0, 0);
}
