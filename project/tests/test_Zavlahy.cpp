// The irrigation network in a project: pipe ends attaching to sprinklers and couplings,
// the limits of a sprinkler's pattern, the labels, couplings shown by their pipes, and
// the records read back or refused when cut.
#include "canvas/Platno.h"
#include "databanks/ZavlahySouhrny.h"
#include "elements/IngSite.h"
#include "elements/KodyPrvku.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A drawing context of the project, one unit to a pixel, whose canvas records.
struct tZaznamovyPohledProjektu {
  // The recorder is given the address of Platno and is then owned by it, so Canvas is only a
  // borrowed pointer and has to be fetched before the move. The wide limits keep elements near the
  // origin from being skipped as outside the view. The project must outlive this object.
  explicit tZaznamovyPohledProjektu(tProjekt& aProjekt) {
    auto c = std::make_unique<tZaznamovePlatno>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
    Platno.Projekt = &aProjekt;
    Platno.LimX1 = Platno.LimY1 = -1e6;
    Platno.LimX2 = Platno.LimY2 = 1e6;
  }
  tPlatno Platno;
  tZaznamovePlatno* Canvas;
};

class Zavlahy : public testing::Test {
protected:
  // The project's list takes ownership and the caller gets a reference, which stays usable only
  // while the element is in the list. Position is set before Changed so that the notice sees the
  // final place; chNovy by itself attaches nothing, so the tests send chPresun afterwards.
  template <class T>
  T& Pridej(Double x, Double y) {
    Boolean ok = false;
    auto* p = static_cast<T*>(Projekt.PridejPrvek(*Projekt.VsechnyPrvky, std::make_unique<T>(&Projekt), true, ok));
    p->X = x;
    p->Y = y;
    p->Changed(chNovy, 0, 0);
    return *p;
  }
  // A straight pipe of the default shape whose first end lies at (x, y).
  tZavlahaPotrubi& PridejPotrubi(Double x, Double y) { return Pridej<tZavlahaPotrubi>(x, y + 1.5); }
  // Gives each link as the pipe's id and the index of its end, 0 or 1, in stored order. Comparing
  // whole vectors therefore checks the order and the absence of extra links too.
  static std::vector<std::pair<Integer, Integer>> Odkazy(const tZavlahaNapojovanyPrvek0& p) {
    std::vector<std::pair<Integer, Integer>> r;
    for (const tPripojenePotrubi& o : p.Potrubi.Polozky) r.emplace_back(o.Cislo, o.Konec);
    return r;
  }

  tProjekt Projekt;
};

}  // namespace

TEST_F(Zavlahy, APipeEndWithinReachAttachesAtItsNextChangeAndKeepsItsVertex) {
  const struct {
    Double Vzdalenost;
    Boolean Pripojeno;
  } pripady[] = {{1.2, true}, {1.5, true}, {1.5 + 1e-9, false}};
  // The reach is 1.5 and includes its limit: 1.5 attaches and a billionth more does not.
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Vzdalenost);
    tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(0, 0);
    tZavlahaPotrubi& p = PridejPotrubi(0, c.Vzdalenost);
    EXPECT_TRUE(s.Potrubi.Polozky.empty()) << "not on creation";
    EXPECT_EQ(p.Propojeni[0], 0);

    p.Changed(chPresun, 0, 0);
    if (!c.Pripojeno) {
      EXPECT_TRUE(s.Potrubi.Polozky.empty());
      EXPECT_EQ(p.Propojeni[0], 0);
      // An unattached pipe is measured between its own vertices, 1.5 to either side of its
      // position, which makes 3.
      EXPECT_DOUBLE_EQ(p.SpocitejDelku(false), 3);
      // Both elements leave the project before the next case; a sprinkler left at the origin would
      // compete for the next pipe's end.
      Projekt.VsechnyPrvky->Vyjmi(&p);
      Projekt.VsechnyPrvky->Vyjmi(&s);
      continue;
    }
    EXPECT_EQ(Odkazy(s), (std::vector<std::pair<Integer, Integer>>{{p.IdPrvku(), 0}}));
    EXPECT_EQ(p.Propojeni[0], s.IdPrvku());
    // The second end lies 3 further on, 4.2 or more from the sprinkler, and so stays free.
    EXPECT_EQ(p.Propojeni[1], 0);
    // The link does not move the vertex. Only length and drawing reach on to the centre: at
    // distance 1.2 the length is 3 + 1.2 = 4.2.
    EXPECT_EQ(p.DejRelSouradniceKonce(0), (tBod{0, -1.5}));
    // Drawn and measured to the sprinkler's centre.
    EXPECT_DOUBLE_EQ(p.SpocitejDelku(false), 3 + c.Vzdalenost);
    Projekt.VsechnyPrvky->Vyjmi(&p);
    Projekt.VsechnyPrvky->Vyjmi(&s);
  }
}

TEST_F(Zavlahy, TheNearerElementWinsTheEarlierSprinklerATieAndASprinklerACoupling) {
  // All three elements are exactly 1 from the pipe end at the origin. The coupling is added first
  // on purpose, so its loss shows that kind is weighed before order, and order then decides
  // between the two sprinklers.
  tZavlahaSpojka& spojkaPred = Pridej<tZavlahaSpojka>(0, 1);
  tZavlahaPostrikovac& prvni = Pridej<tZavlahaPostrikovac>(-1, 0);
  tZavlahaPostrikovac& druhy = Pridej<tZavlahaPostrikovac>(1, 0);
  tZavlahaPotrubi& p = PridejPotrubi(0, 0);
  p.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], prvni.IdPrvku());
  EXPECT_TRUE(Odkazy(druhy).empty());
  EXPECT_TRUE(Odkazy(spojkaPred).empty());

  // A coupling strictly nearer takes the end over and the sprinkler lets it go.
  spojkaPred.Y = 0.5;
  // The coupling's new position is read when the pipe's own change is handled; no notice from the
  // coupling is sent here.
  p.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], spojkaPred.IdPrvku());
  EXPECT_TRUE(Odkazy(prvni).empty());
  // One link and not two: the pipe's other end at (0, 3) is 2.5 away from the coupling.
  EXPECT_EQ(Odkazy(spojkaPred).size(), 1u);
}

TEST_F(Zavlahy, InALargePlanTheSpatialIndexFindsTheNearest) {
  // The 400 couplings stand in a grid from (20, 20) to (77, 77), far out of reach, and only make
  // the plan large.
  for (int i = 0; i < 400; ++i) Pridej<tZavlahaSpojka>(20 + (i % 20) * 3, 20 + (i / 20) * 3);
  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(0, 0);
  // This coupling is about 0.54 from the end at (0, 1), the sprinkler exactly 1, so the coupling
  // wins until it is moved away.
  tZavlahaSpojka& blizka = Pridej<tZavlahaSpojka>(0.5, 1.2);
  tZavlahaPotrubi& p = PridejPotrubi(0, 1);
  p.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], blizka.IdPrvku());
  blizka.X = 30.5;
  // The moved coupling announces its new place before the pipe searches again; a lookup still
  // holding the old position would offer it at (0.5, 1.2).
  blizka.Changed(chPresun, 0, 0);
  p.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], s.IdPrvku());
  EXPECT_EQ(p.Propojeni[1], 0);
}

TEST_F(Zavlahy, SprinklersTakeFreeEndsButNeverThoseThatMustNotAttach) {
  tZavlahaPotrubi& p = PridejPotrubi(0, 0);
  // At (5, 5) the sprinkler is more than 5 from both pipe ends, so the link below can come only
  // from its move.
  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(5, 5);
  // Moved onto the free end: the sprinkler attaches it itself.
  s.X = 0.5;
  s.Y = 0;
  s.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], s.IdPrvku());
  // Another sprinkler nearby does not take an attached end over.
  tZavlahaPostrikovac& druhy = Pridej<tZavlahaPostrikovac>(0, 0.1);
  // At 0.1 this sprinkler is nearer than the attached one at 0.5, yet its own change takes only
  // free ends. The pipe's change, by contrast, compares distances afresh, which is why the same
  // sprinkler wins further down.
  druhy.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], s.IdPrvku());

  // Setting the flag does nothing until Changed runs; that call drops the existing link on both
  // sides, and the two sprinklers' notices afterwards must not restore it.
  p.Neprichytavat[0] = true;
  p.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(p.Propojeni[0], 0);
  EXPECT_TRUE(Odkazy(s).empty());
  s.Changed(chPresun, 0, 0);
  druhy.Changed(chPresun, 0, 0);
  EXPECT_EQ(p.Propojeni[0], 0);
  EXPECT_TRUE(Odkazy(s).empty() && Odkazy(druhy).empty());

  // Deleting releases both sides.
  p.Neprichytavat[0] = false;
  p.Changed(chVlastnosti, 0, 0);
  ASSERT_EQ(p.Propojeni[0], druhy.IdPrvku());
  // Only the notice of deletion is sent and the element stays in the list, so the test sees the
  // release of links separately from the removal.
  druhy.Changed(chMazani, 0, 0);
  EXPECT_EQ(p.Propojeni[0], 0);
  // The sprinkler takes the freed end through its own notice, without any change of the pipe.
  s.Changed(chPresun, 0, 0);
  ASSERT_EQ(p.Propojeni[0], s.IdPrvku());
  p.Changed(chMazani, 0, 0);
  EXPECT_TRUE(Odkazy(s).empty());
}

TEST_F(Zavlahy, PastedElementsForgetTheLinksOfTheirOriginals) {
  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(0, 0);
  tZavlahaPotrubi& p = PridejPotrubi(0, 1);
  p.Changed(chPresun, 0, 0);
  ASSERT_EQ(Odkazy(s).size(), 1u);

  auto kopie = s.Klonuj();
  EXPECT_EQ(Odkazy(static_cast<tZavlahaPostrikovac&>(*kopie)).size(), 1u) << "a copy keeps every stored field";
  // The copy was never added to the list; its links must go because they name a pipe that is
  // linked to the original.
  kopie->Changed(chVlozil, 0, 0);
  EXPECT_TRUE(Odkazy(static_cast<tZavlahaPostrikovac&>(*kopie)).empty());

  // A pasted pipe drops the ids and attaches by distance.
  Boolean ok = false;
  auto* vlozena = static_cast<tZavlahaPotrubi*>(Projekt.PridejPrvek(*Projekt.VsechnyPrvky, p.Klonuj(), true, ok));
  // Made-up ids stand in for links carried over from elsewhere. After pasting, the first end holds
  // the id of the sprinkler 1 away and the second holds 0, so neither number survived.
  vlozena->Propojeni = {77, 78};
  vlozena->Changed(chVlozil, 0, 0);
  EXPECT_EQ(vlozena->Propojeni, (std::array<Integer, 2>{s.IdPrvku(), 0}));
  // The original pipe and the pasted one lie in the same place and are both linked to the
  // sprinkler.
  EXPECT_EQ(Odkazy(s).size(), 2u);
}

TEST(ZavlahaPostrikovac, LimitsOfTheTypeHoldTheRadiusAngleAndRectangle) {
  const struct {
    Double Od, Do, Polomer, Vysledek;
  } polomery[] = {{8, 12, 4, 8}, {8, 12, 20, 12}, {10, -1, 4, 10}, {10, -1, 30, 10}, {-1, -1, 4, 4}};
  // A limit of -1 is not set. With both set the radius is held between them, 4 becoming 8 and 20
  // becoming 12; with only the lower one set, that is the single radius allowed, so 4 and 30 both
  // become 10.
  for (const auto& c : polomery) {
    tZavlahaPostrikovac s(nullptr);
    s.PolomerOd = c.Od;
    s.PolomerDo = c.Do;
    s.Polomer = c.Polomer;
    s.ZkontrolujDataPodleLimitu();
    EXPECT_EQ(s.Polomer, c.Vysledek) << c.Od << ".." << c.Do << " " << c.Polomer;
  }
  const struct {
    Double Od, Do, Uhel, Vysledek;
  } uhly[] = {{-1, -1, 725, 5},  {-1, -1, 359, 360}, {-1, -1, 1, 360}, {-1, -1, -30, -30},
              {20, 360, 725, 20}, {20, 360, -30, 20}, {20, 360, 400, 40}, {20, 360, 359, 360}};
  // Whole turns come off before the limits apply: 725 becomes 5 and is then raised to 20, whereas
  // limiting first would give 360. Angles within a degree of a full circle, 1 and 359, become 360.
  // A negative angle stays as it is unless a lower limit raises it.
  for (const auto& c : uhly) {
    tZavlahaPostrikovac s(nullptr);
    s.UhelOd = c.Od;
    s.UhelDo = c.Do;
    s.UhelPostrikovace = c.Uhel;
    s.ZkontrolujDataPodleLimitu();
    EXPECT_EQ(s.UhelPostrikovace, c.Vysledek) << c.Od << ".." << c.Do << " " << c.Uhel;
  }
  tZavlahaPostrikovac s(nullptr);
  s.Sirka = 0;
  s.Delka = -3;
  // Zero and negative sides are both raised to 0.01, so the rectangle keeps a positive area.
  s.ZkontrolujDataPodleLimitu();
  EXPECT_EQ(s.Sirka, 0.01);
  EXPECT_EQ(s.Delka, 0.01);
}

TEST(ZavlahaPostrikovac, HandlesTurnAndSizeThePattern) {
  tZavlahaPostrikovac s(nullptr);
  EXPECT_EQ(s.DejPocetBodu(0), 2) << "a full circle: end and middle";
  s.UhelPostrikovace = 90;
  EXPECT_EQ(s.DejPocetBodu(0), 3);
  // Dragging point 1 sets the radius to its distance from the centre, rounded to hundredths: 3.456
  // gives 3.46.
  s.ZmenBodCary(0, 1, {}, {0, 3.456, 0});
  EXPECT_EQ(s.Polomer, 3.46);
  s.ZmenBodCary(0, 1, {}, {0, 0.2, 0});
  EXPECT_EQ(s.Polomer, 1) << "the type's smallest radius";
  // The start handle turns the sprinkler and leaves angle and radius alone.
  s.ZmenBodCary(0, 2, {}, {0, 2, 0});
  EXPECT_NEAR(s.Uhel, M_PI / 2, 1e-12);
  EXPECT_EQ(s.UhelPostrikovace, 90);
  // The result is the square of the distance, 3 * 3 = 9, and is taken from the centre even though
  // the pattern's radius is 1 by now.
  EXPECT_EQ(s.HowFar(s.X + 3, s.Y), 9);
}

TEST_F(Zavlahy, LabelsReadAsTheSettingsSay) {
  // Kept alive for the whole test, since the expected texts are written with a decimal comma.
  tCeskeCislo cesky;
  tOznaceniZavlah& o = *Projekt.OznaceniZavlah;
  o.PotrubiSekce = o.PotrubiPrumer = o.PotrubiDelka = true;
  tZavlahaPotrubi& p = PridejPotrubi(0, 0);
  p.Sekce = QStringLiteral("A");
  EXPECT_EQ(p.DejTextPopisku(o), QStringLiteral("A: 0,75\", 3,0 m"));
  // A diameter of 0 counts as not given, and its separator disappears along with it. The section
  // is followed by a colon, the other parts are joined by commas.
  p.PrumerPotrubi = 0;
  EXPECT_EQ(p.DejTextPopisku(o), QStringLiteral("A: 3,0 m"));

  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(10, 10);
  s.Model = QStringLiteral("R-4");
  o.PostrikovacSekce = o.PostrikovacUhel = o.PostrikovacPrutok = true;
  s.UhelPostrikovace = 180;
  EXPECT_EQ(s.DejTextPopisku(o), QStringLiteral("R-4, 180°")) << "no flow given, no section";
  s.Prutok = 0.5;
  // The angle is still switched on in the settings and still 180; the rectangular type alone
  // removes it from the text.
  s.Typ = tpPostrikovacObdelnik;
  s.Sekce = QStringLiteral("B");
  EXPECT_EQ(s.DejTextPopisku(o), QStringLiteral("B: R-4, 0,5 m3/h")) << "a rectangle has no angle";
}

TEST_F(Zavlahy, ALabelIsDrawnOnlyWhenItsFontIsMoreThanAPixelHigh) {
  tZaznamovyPohledProjektu pohled(Projekt);
  tZavlahaPotrubi& p = PridejPotrubi(0, 0);
  // With one unit to a pixel the font size is also its height in pixels, so 0.7 is too small and 2
  // is enough.
  Projekt.OznaceniZavlah->VelikostPisma = 0.7;
  p.Zobraz(pohled.Platno, p.X, p.Y, 0);
  EXPECT_TRUE(pohled.Canvas->Texty.empty());
  Projekt.OznaceniZavlah->VelikostPisma = 2;
  p.Zobraz(pohled.Platno, p.X, p.Y, 0);
  // The recorded texts are not cleared between the two drawings, so a single entry also confirms
  // that the first one wrote nothing.
  ASSERT_EQ(pohled.Canvas->Texty.size(), 1u);
  // At the end of the leader from the first vertex.
  EXPECT_EQ(pohled.Canvas->Texty[0].x, 2);
  EXPECT_EQ(pohled.Canvas->Texty[0].y, 2);
}

TEST_F(Zavlahy, ACouplingShowsByTheNumberOfItsPipes) {
  tZaznamovyPohledProjektu pohled(Projekt);
  const struct {
    int Potrubi;
    Boolean Zvyraznit, Vybrana, Kreslena;
  } pripady[] = {{0, false, false, true}, {1, false, false, true}, {2, true, false, true}, {2, false, false, false},
                 {3, true, false, false}, {3, true, true, true}};
  // With no pipe or one the coupling is drawn. With two its Zvyraznit2Potrubi decides, and with
  // three that flag no longer counts and only selection shows it.
  for (const auto& c : pripady) {
    tZavlahaSpojka s(&Projekt);
    // The ids belong to no pipe in the project; the drawing depends on the number of links alone.
    for (int i = 0; i < c.Potrubi; ++i) s.Potrubi.Polozky.push_back({100 + i, 0});
    s.Zvyraznit2Potrubi = c.Zvyraznit;
    s.Sel = c.Vybrana;
    // The canvas serves all cases, so lines from the previous one have to be cleared or a hidden
    // coupling would seem drawn.
    pohled.Canvas->Useky.clear();
    s.Zobraz(pohled.Platno, 0, 0, 0);
    EXPECT_EQ(!pohled.Canvas->Useky.empty(), c.Kreslena) << c.Potrubi << c.Zvyraznit << c.Vybrana;
  }
}

TEST_F(Zavlahy, TheListComesBackWithItsLinksAndCutRecordsAreRefused) {
  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(0, 0);
  s.Sekce = QStringLiteral("Trávník");
  s.Kota.par = 3;
  tZavlahaSpojka& k = Pridej<tZavlahaSpojka>(0, 4.2);
  k.Sekce = QStringLiteral("Záhon");
  tZavlahaPotrubi& p = PridejPotrubi(0, 1);
  p.Changed(chPresun, 0, 0);
  ASSERT_EQ(p.Propojeni, (std::array<Integer, 2>{s.IdPrvku(), k.IdPrvku()}));
  // Set after attaching and without a notice, so the record holds a link and its prohibition at
  // once. Reading must return both as stored and not settle the conflict.
  p.Neprichytavat[1] = true;

  TMemoryStream m1;
  Projekt.VsechnyPrvky->Put(m1, true);
  m1.SetPosition(0);
  tVlastnenePrvky kopie(&Projekt);
  kopie.Get(m1);
  TMemoryStream m2;
  kopie.Put(m2, true);
  // Equal bytes cover fields that are not compared singly, but a field that Put leaves out would
  // go unnoticed; the links and the section are therefore checked as well.
  EXPECT_EQ(m2.Data(), m1.Data());
  const auto& s2 = dynamic_cast<const tZavlahaPostrikovac&>(*kopie.GetItem(0));
  EXPECT_EQ(Odkazy(s2), Odkazy(s));
  EXPECT_EQ(s2.Sekce, s.Sekce);

  for (tObjektTV* prvek : {static_cast<tObjektTV*>(&s), static_cast<tObjektTV*>(&k), static_cast<tObjektTV*>(&p)}) {
    TMemoryStream cely;
    prvek->Put(cely);
    const std::vector<uint8_t> data = cely.Data();
    // Each proper prefix has to throw, including the empty one. The complete record is excluded
    // because it reads without error.
    for (size_t delka = 0; delka < data.size(); ++delka) {
      TMemoryStream kratky(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(delka)));
      // Cloning gives a target of the right type for each record and leaves the original untouched
      // by a read that fails halfway.
      auto novy = prvek->Klonuj();
      EXPECT_THROW(novy->Get(kratky), EReadError) << prvek->WhoAmI(nullptr, nullptr) << " cut at " << delka;
    }
  }
}

// A whole network through the project file: every element comes back with the same
// record (its links included), the two sides of each link agree, the label settings and
// section colours are kept, and the loaded network still attaches.
TEST_F(Zavlahy, ANetworkComesBackFromTheProjectFile) {
  tZavlahaPostrikovac& s = Pridej<tZavlahaPostrikovac>(0, 0);
  s.Typ = tpPostrikovacKruh;
  s.Vyrobce = QStringLiteral("Aqua");
  s.Model = QStringLiteral("R-4 „ř“");
  s.Prutok = 0.42;
  s.Polomer = 5.5;
  s.UhelPostrikovace = 270;
  s.Cena = 125.5;
  s.Sekce = QStringLiteral("Trávník");
  tZavlahaSpojka& k = Pridej<tZavlahaSpojka>(0, 4.2);
  k.Sekce = QStringLiteral("Záhon");
  k.Zvyraznit2Potrubi = false;
  tZavlahaPotrubi& p = PridejPotrubi(0, 1);
  p.PrumerPotrubi = 1.25;
  p.Sekce = QStringLiteral("Trávník");
  p.Changed(chPresun, 0, 0);
  tZavlahaPotrubi& volne = PridejPotrubi(0.8, -0.2);
  // The first end is about 0.82 from the sprinkler and would attach without this flag. The second,
  // at (0.8, 2.8), is about 1.61 from the coupling, just beyond the reach of 1.5.
  volne.Neprichytavat = {true, false};
  volne.VynesenaKota = false;
  volne.Changed(chPresun, 0, 0);
  ASSERT_EQ(p.Propojeni, (std::array<Integer, 2>{s.IdPrvku(), k.IdPrvku()}));
  ASSERT_EQ(volne.Propojeni, (std::array<Integer, 2>{0, 0})) << "an end that must not attach, one out of reach";
  tIngSite& sit = Pridej<tIngSite>(20, 0);
  sit.Typ = 3;
  sit.Nadzemni = true;
  sit.StdOchrPasmo = false;
  sit.OchrPasmo = 2.5;
  sit.MeritkoCar = 0.5;
  tOznaceniZavlah& o = *Projekt.OznaceniZavlah;
  o.PostrikovacSekce = true;
  o.PostrikovacVysrafovat = true;
  o.PostrikovacSrafovani->NastavPlnouBarvuRGB(10, 20, 30, 0.4f);
  o.PotrubiDelka = false;
  o.Pismo = QStringLiteral("DejaVu Sans");
  o.VelikostPisma = 1.25;
  o.ZobrazitBarvySekci = false;
  o.PridejBarvuSekce(QStringLiteral("Trávník"), 0xFFFF0000u);
  o.PridejBarvuSekce(QStringLiteral("okraj"), 0xFF00FF00u);

  TMemoryStream soubor;
  ZapisProjekt(Projekt, soubor);
  tProjekt n;
  TMemoryStream cteni(soubor.DejByteArray());
  NactiProjekt(n, cteni, false);

  // Asserted, because the loop below indexes both lists by the first one's count.
  ASSERT_EQ(n.VsechnyPrvky->GetCount(), Projekt.VsechnyPrvky->GetCount());
  for (Integer i = 0; i < Projekt.VsechnyPrvky->GetCount(); ++i) {
    TMemoryStream puvodni, nacteny;
    Projekt.VsechnyPrvky->GetItem(i)->Put(puvodni);
    n.VsechnyPrvky->GetItem(i)->Put(nacteny);
    EXPECT_EQ(nacteny.Data(), puvodni.Data()) << "element " << i;
    // Links are stored as ids, so an element given a new id on loading would leave its partners
    // pointing at nothing.
    EXPECT_EQ(n.VsechnyPrvky->GetItem(i)->IdPrvku(), Projekt.VsechnyPrvky->GetItem(i)->IdPrvku());
  }
  // The indexes rely on the file keeping the order of insertion: sprinkler, coupling, two pipes,
  // then the utility line. A reference dynamic_cast throws if the type at an index is another one.
  auto& s2 = dynamic_cast<tZavlahaPostrikovac&>(*n.VsechnyPrvky->GetItem(0));
  auto& k2 = dynamic_cast<tZavlahaSpojka&>(*n.VsechnyPrvky->GetItem(1));
  auto& p2 = dynamic_cast<tZavlahaPotrubi&>(*n.VsechnyPrvky->GetItem(2));
  auto& volne2 = dynamic_cast<tZavlahaPotrubi&>(*n.VsechnyPrvky->GetItem(3));
  EXPECT_EQ(p2.Propojeni, (std::array<Integer, 2>{s2.IdPrvku(), k2.IdPrvku()}));
  EXPECT_EQ(Odkazy(s2), (std::vector<std::pair<Integer, Integer>>{{p2.IdPrvku(), 0}}));
  EXPECT_EQ(Odkazy(k2), (std::vector<std::pair<Integer, Integer>>{{p2.IdPrvku(), 1}}));
  EXPECT_EQ(s2.Model, s.Model);
  // Measured from the centre at 0 to the coupling at 4.2, although the pipe's own vertices are 3
  // apart; this works only if the loaded links are resolved in the new project.
  EXPECT_DOUBLE_EQ(p2.SpocitejDelku(false), 4.2);
  EXPECT_EQ(volne2.Neprichytavat, (std::array<Boolean, 2>{true, false}));
  const auto& sit2 = dynamic_cast<const tIngSite&>(*n.VsechnyPrvky->GetItem(4));
  EXPECT_EQ(sit2.Typ, 3);
  EXPECT_TRUE(sit2.Nadzemni);
  EXPECT_DOUBLE_EQ(sit2.OchrannePasmo(&n), 2.5);

  TMemoryStream oPuvodni, oNactene;
  o.Put(oPuvodni);
  n.OznaceniZavlah->Put(oNactene);
  EXPECT_EQ(oNactene.Data(), oPuvodni.Data());
  // Section names are matched without regard to case, accented letters included.
  EXPECT_EQ(n.OznaceniZavlah->DejBarvuSekceBgra(QStringLiteral("TRÁVNÍK")), 0xFFFF0000u);
  EXPECT_EQ(n.OznaceniZavlah->DejBarvuSekceBgra(QStringLiteral("Okraj")), 0xFF00FF00u);
  EXPECT_DOUBLE_EQ(n.OznaceniZavlah->VelikostPisma, 1.25);

  // The loaded network attaches as the drawn one did: the coupling moved away lets the
  // pipe end go, moved back it takes it again.
  k2.Y = 9;
  // At 9 the coupling is 5 from the pipe end at (0, 4). Its own notice goes first, then the
  // pipe's.
  k2.Changed(chPresun, 0, 0);
  p2.Changed(chPresun, 0, 0);
  EXPECT_EQ(p2.Propojeni[1], 0);
  EXPECT_TRUE(Odkazy(k2).empty());
  k2.Y = 4.2;
  k2.Changed(chPresun, 0, 0);
  p2.Changed(chPresun, 0, 0);
  EXPECT_EQ(p2.Propojeni[1], k2.IdPrvku());
}

TEST_F(Zavlahy, AnIrrigatedLawnOnThePlan) {
  tCeskeCislo cesky;
  Projekt.OznaceniZavlah->PridejBarvuSekce(QStringLiteral("Trávník"), 0xFF2060C0u);
  Projekt.OznaceniZavlah->PostrikovacSekce = true;
  Projekt.OznaceniZavlah->PotrubiSekce = true;
  // A lawn of 12 x 9 m: quarter circles in the corners, half circles on the long sides.
  const struct {
    Double x, y, Uhel, Vysec;
  } postrikovace[] = {{0, 0, 0, 90}, {6, 0, 0, 180}, {12, 0, 90, 90}, {12, 9, 180, 90}, {6, 9, 180, 180}, {0, 9, 270, 90}};
  for (const auto& p : postrikovace) {
    auto& s = Pridej<tZavlahaPostrikovac>(p.x, p.y);
    // The direction is kept in radians and the opening angle in degrees. The sector runs from the
    // direction counterclockwise, so the corner at (12, 0) with 90 and 90 covers 90 to 180
    // degrees, inside the lawn.
    s.Uhel = p.Uhel * M_PI / 180;
    s.UhelPostrikovace = p.Vysec;
    s.Polomer = 6;
    s.Model = QStringLiteral("AT-S10");
    s.Sekce = QStringLiteral("Trávník");
  }
  tZavlahaSpojka& spojka = Pridej<tZavlahaSpojka>(6, 4.5);
  const auto potrubi = [&](Double x1, Double y1, Double x2, Double y2) {
    auto& p = Pridej<tZavlahaPotrubi>(x1, y1);
    // The default line is replaced by one whose vertices are relative to the pipe's position: the
    // first is zero, the second the difference of the two points.
    p.OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {x2 - x1, y2 - y1, 0}};
    p.VytvorCaru(2, v, 0xF003);
    p.Sekce = QStringLiteral("Trávník");
    p.Kota.x1 = 1.5;
    p.Kota.x2 = 2.5;
    // The notice sent by Pridej saw the default shape, so another is needed once the real ends are
    // in place.
    p.Changed(chPresun, 0, 0);
    return &p;
  };
  potrubi(0.3, 0.4, 5.6, 0.3);
  potrubi(6.4, 0.3, 11.8, 0.2);
  potrubi(0.2, 8.6, 5.7, 8.7);
  potrubi(6.3, 8.8, 11.6, 8.6);
  tZavlahaPotrubi* stred = potrubi(6.1, 0.6, 6.0, 8.5);
  ASSERT_NE(stred->Propojeni[0], 0);
  // The pipe passes close by the coupling at (6, 4.5), but its ends are about 3.9 and 4 away, and
  // only ends attach.
  EXPECT_EQ(Odkazy(spojka).size(), 0u) << "a pipe passing over it attaches nothing";

  QImage obraz(640, 520, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  // 640 pixels over 16 m make 40 a metre, and the height of 520 then covers 13 m, from 11 down to
  // -2. The limits below describe the same rectangle.
  platno.QuickInit(640, 16, -2, 11, 0, 0);
  platno.Projekt = &Projekt;
  platno.LimX1 = -2;
  platno.LimX2 = 14;
  platno.LimY1 = -2;
  platno.LimY2 = 11;
  // The pen widths follow the zoom and the project's heavy-line setting, both set just now.
  platno.SpocitejTloustkyCar(false, 0);
  platno.UniCanvas->BeginDraw();
  platno.UniCanvas->Clear(0xFFFFFFFFu);
  for (Integer i = 0; i < Projekt.VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* p = Projekt.VsechnyPrvky->GetItem(i);
    p->Zobraz(platno, p->GetX(), p->GetY(), 0);
  }
  platno.UniCanvas->EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "zavlahy.png");
  // 40 pixels a metre from (-2, 11): the pipe along the bottom edge runs between the
  // sprinklers' centres, a sprinkler's symbol sits at (0, 0), the middle of the lawn is empty.
  const auto pixel = [&](Double x, Double y) { return obraz.pixelColor(static_cast<int>((x + 2) * 40), static_cast<int>((11 - y) * 40)); };
  // Drawn in the section's colour at full strength, not a faint trace: the darkest pixel
  // about the point is nearly as dark as the colour's red part.
  const auto syte = [&](Double x, Double y) {
    // The darkest of 5 by 5 pixels is taken, which allows for rounding and smoothed edges. The
    // section's red part is 0x20 and white is 0xFF, so the bound of 0x60 rejects a pale line.
    int nejtmavsi = 255;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        nejtmavsi = std::min(nejtmavsi, obraz.pixelColor(static_cast<int>((x + 2) * 40) + dx,
                                                         static_cast<int>((11 - y) * 40) + dy).red());
    return nejtmavsi < 0x60;
  };
  // The pipe's own vertices lie 0.4 and 0.3 m up, about 14 pixels from the row probed here.
  EXPECT_TRUE(syte(3, 0)) << "the pipe along the bottom edge, drawn to the centres";
  // The point at 45 degrees on a radius of 6, about (4.24, 4.24).
  EXPECT_TRUE(syte(6 * M_SQRT1_2, 6 * M_SQRT1_2)) << "the reach of the corner sprinkler";
  EXPECT_NE(pixel(0, 0), QColor(Qt::white));
  // This point is about 5.41 from four sprinklers, within their radius of 6, so white also shows
  // that the patterns are not filled.
  EXPECT_EQ(pixel(3, 4.5), QColor(Qt::white));
}

// What the irrigation reports total: sprinklers by section and model, pipes by section
// and diameter measured to the centres of their elements, sections with their flow; all
// elements, the visible ones or those of the working layer.
TEST_F(Zavlahy, TheSummariesTotalTheNetworkBySectionInTheirScope) {
  while (Projekt.Vrstvy->Count() < 2) Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  // Hiding the second layer separates the scopes: the sprinkler of the Záhon section is put there
  // and must drop out of all but the widest one.
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  const auto postrikovac = [&](Double x, const char* aSekce, Double aPrutok, SmallInt aVrstva) {
    auto& s = Pridej<tZavlahaPostrikovac>(x, 0);
    s.Sekce = QString::fromUtf8(aSekce);
    s.Vyrobce = QStringLiteral("Aqua");
    s.Model = QStringLiteral("R-4");
    s.Prutok = aPrutok;
    s.Vrstva = aVrstva;
    return &s;
  };
  postrikovac(0, "Trávník", 0.5, 0);
  // The name differs only in case, so both sprinklers fall into one row, which keeps the spelling
  // met first and adds the flows to 0.5 + 0.25 = 0.75.
  postrikovac(10, "trávník", 0.25, 0);
  // A flow of -1 means none is given: the sprinkler counts in the column without flow and adds 0
  // to the total, not -1.
  postrikovac(20, "Záhon", -1, 1);
  // The section used only by a coupling is missing from the reports but does appear in the list of
  // names at the end.
  Pridej<tZavlahaSpojka>(30, 0).Sekce = QStringLiteral("Spojky");
  tZavlahaPotrubi& p = PridejPotrubi(0, 1);
  p.Sekce = QStringLiteral("Trávník");
  p.Changed(chPresun, 0, 0);
  ASSERT_EQ(p.Propojeni[0], Projekt.VsechnyPrvky->GetItem(0)->IdPrvku());

  const struct {
    Integer Rozsah;
    Boolean IgnorovatSekce;
    std::vector<QString> Postrikovace;  // "section count"
    std::vector<QString> Sekce;         // "section count without-flow flow pipe-length"
  } pripady[] = {
      {0, false, {"Trávník 2", "Záhon 1"}, {"Trávník 2 0 0.75 4", "Záhon 1 1 0 0"}},
      {1, false, {"Trávník 2"}, {"Trávník 2 0 0.75 4"}},
      {2, false, {"Trávník 2"}, {"Trávník 2 0 0.75 4"}},
      {0, true, {" 3"}, {" 3 1 0.75 4"}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Rozsah);
    tZavlahySouhrnPostrikovacu postrikovace;
    tZavlahySouhrnVsechPotrubi potrubi;
    tZavlahySouhrnVsechSekci sekce;
    // With sections ignored everything joins one row under an empty name, hence the leading space
    // in the expected texts.
    postrikovace.IgnorovatSekce = potrubi.IgnorovatSekce = sekce.IgnorovatSekce = c.IgnorovatSekce;
    // The summaries are new for each case, so no totals carry over from the scope before.
    Projekt.VsechnyPrvky->SestavSouhrnZavlah(postrikovace, potrubi, sekce, c.Rozsah);
    std::vector<QString> radky;
    for (const auto& r : postrikovace.Polozky) radky.push_back(QStringLiteral("%1 %2").arg(r.Sekce).arg(r.Pocet));
    EXPECT_EQ(radky, c.Postrikovace);
    radky.clear();
    for (const auto& r : sekce.Polozky)
      radky.push_back(QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(r.Sekce)
                          .arg(r.PocetPostrikovacuCelkem)
                          .arg(r.PocetPostrikovacuBezPrutoku)
                          .arg(r.PrutokCelkem)
                          .arg(r.DelkaPotrubi));
    EXPECT_EQ(radky, c.Sekce);
    ASSERT_EQ(potrubi.Polozky.size(), 1u) << "couplings are not counted";
    EXPECT_EQ(potrubi.Polozky[0].PrumerPotrubi, 0.75);
    // The pipe's 3 plus the 1 from its first vertex to the sprinkler.
    EXPECT_EQ(potrubi.Polozky[0].Delka, 4) << "to the sprinkler's centre";
    EXPECT_EQ(potrubi.Polozky[0].CenaZaMetr, -1);
  }

  // The sections in use, each once whatever its letter case, then the coloured ones.
  Projekt.OznaceniZavlah->PridejBarvuSekce(QStringLiteral("Okraj"), 0xFF00FF00u);
  QStringList nazvy;
  Projekt.DejNazvySekciZavlah(nazvy, false);
  EXPECT_EQ(nazvy, (QStringList{"Trávník", "Záhon", "Spojky"}));
  // The same list is passed again and the names do not double; the flag only adds the coloured
  // section that no element uses.
  Projekt.DejNazvySekciZavlah(nazvy, true);
  EXPECT_EQ(nazvy, (QStringList{"Trávník", "Záhon", "Spojky", "Okraj"}));
}

// The newer fields of the irrigation records come last, the section before the label and
// the free ends: an older record is the base of its version, the current fields up to the
// section, the section in the version's strings (8-bit before 4900) when it has one, and
// what follows the section as far as the version reaches.
TEST(ZavlahyZaznamy, OlderFilesLackTheSectionTheLabelAndTheFreeEnds) {
  // The base as the current writer writes it: a coupling less its reach, its empty list
  // of links, its flag and its empty section.
  TMemoryStream zaklad;
  tZavlahaSpojka(nullptr).Put(zaklad);
  // The bytes taken off are a double of 8, a list count of 4, a flag of 1 and the length of an
  // empty string, 4. A field added to the coupling's record changes this sum.
  const size_t delkaZakladu = zaklad.Data().size() - (8 + 4 + 1 + 4);
  TMemoryStream kota;
  tKota{}.Put(kota);
  // The label is followed by two one-byte flags, VynesenaKota and PotlacitKotu, and the three are
  // present or absent together.
  const size_t delkaKoty = kota.Data().size(), popisek = delkaKoty + 2;
  const QString sekce = QStringLiteral("AB");
  // A current string is a 4-byte length and two bytes per character, so AB takes 8.
  const size_t delkaSekce = 4 + 2 * static_cast<size_t>(sekce.size());
  // aPoSekci: the bytes after the section in the current record; aZbyva: those of them
  // the version holds, in the current layout.
  const auto precti = [&](const tObjektTV& aZdroj, tObjektTV& aCil, int32_t aVerze, size_t aPoSekci,
                          Boolean aSekce, size_t aZbyva) {
    TMemoryStream m;
    aZdroj.Put(m);
    const std::vector<uint8_t> data = m.Data();
    // The section is found by counting back from the end, so the source must have exactly the text
    // AB; another length would shift the cuts.
    const size_t konecSekce = data.size() - aPoSekci, zacatekSekce = konecSekce - delkaSekce;
    TMemoryStream stary;
    ZapisZakladVeVerzi(stary, aVerze);
    // Only the base differs in layout here; the element's own fields between it and the section
    // are copied unchanged.
    stary.Write(data.data() + delkaZakladu, static_cast<int64_t>(zacatekSekce - delkaZakladu));
    if (aSekce && aVerze < 4900) {
      // The old form is a length and one byte per character, 6 bytes for AB in place of 8.
      stary.WriteValue<Integer>(static_cast<Integer>(sekce.size()));
      stary.Write(sekce.toLatin1().constData(), sekce.size());
    } else if (aSekce) {
      stary.Write(data.data() + zacatekSekce, static_cast<int64_t>(delkaSekce));
    }
    // The label's alignment came in 6191, as the last byte of its record.
    const size_t bezZarovnani = aVerze < 6191 && aZbyva >= delkaKoty ? delkaKoty - 1 : aZbyva;
    stary.Write(data.data() + konecSekce, static_cast<int64_t>(bezZarovnani));
    // When the label was cut by a byte, copying resumes after its full current length. For a pipe
    // of 6101 that is all but the last byte of the label, then the four flags behind it.
    if (bezZarovnani < aZbyva)
      stary.Write(data.data() + konecSekce + delkaKoty, static_cast<int64_t>(aZbyva - delkaKoty));
    stary.SetPosition(0);
    aCil.Get(stary);
    // A reader that took a field the version lacks, or missed one it has, would throw or leave
    // bytes over.
    EXPECT_EQ(stary.Zbyva(), 0) << aVerze;
  };

  tZavlahaPotrubi p(nullptr);
  p.Sekce = sekce;
  p.Kota.x1 = 3;
  p.Kota.par = 3;
  // Both label flags are set against their defaults, so a missing label can be told from one that
  // was read.
  p.VynesenaKota = false;
  p.PotlacitKotu = true;
  p.Neprichytavat = {true, true};
  p.PrumerPotrubi = 1.25;
  const struct {
    int32_t Verze;
    Boolean Sekce, Popisek, Neprichytavat;
  } potrubi[] = {{6101, true, true, true},    {6100, true, true, false},   {4107, true, true, false},
                 {4106, true, false, false},  {4103, true, false, false},  {4102, false, false, false}};
  // The versions stand on both sides of each change: free ends are present from 6101, the label
  // from 4107 and the section from 4103. A new pipe is read each time, so absent fields show the
  // constructor's values.
  for (const auto& c : potrubi) {
    SCOPED_TRACE(c.Verze);
    tZavlahaPotrubi n(nullptr);
    // For a pipe the two flags of the free ends come after the label, so they add 2 both to what
    // follows the section and to what the version holds.
    precti(p, n, c.Verze, popisek + 2, c.Sekce, (c.Popisek ? popisek : 0) + (c.Neprichytavat ? 2 : 0));
    EXPECT_EQ(n.PrumerPotrubi, 1.25);
    EXPECT_EQ(n.Sekce, c.Sekce ? sekce : QString());
    EXPECT_EQ(n.Kota.x1, c.Popisek ? 3 : 0.5);
    EXPECT_EQ(n.VynesenaKota, !c.Popisek) << "without the fields the leader is shown";
    EXPECT_EQ(n.PotlacitKotu, c.Popisek);
    EXPECT_EQ(n.Neprichytavat, (std::array<Boolean, 2>{c.Neprichytavat, c.Neprichytavat}));
  }

  tZavlahaPostrikovac s(nullptr);
  s.Sekce = sekce;
  s.Polomer = 7.5;
  s.Kota.y2 = 7;
  s.VynesenaKota = true;
  s.Dosah = 2.5;
  const struct {
    int32_t Verze;
    Boolean Sekce, Popisek;
  } postrikovace[] = {{4106, true, true}, {4105, true, false}, {4101, false, false}};
  // For a sprinkler the label is already present in 4106, one version earlier than for a pipe, so
  // the two limits must not be merged.
  for (const auto& c : postrikovace) {
    SCOPED_TRACE(c.Verze);
    tZavlahaPostrikovac n(nullptr);
    precti(s, n, c.Verze, popisek, c.Sekce, c.Popisek ? popisek : 0);
    EXPECT_EQ(n.Polomer, 7.5);
    EXPECT_EQ(n.Dosah, 2.5);
    EXPECT_EQ(n.Sekce, c.Sekce ? sekce : QString());
    EXPECT_EQ(n.Kota.y2, c.Popisek ? 7 : 2);
    // Without the label fields a sprinkler's leader is off, the opposite of a pipe's.
    EXPECT_EQ(n.VynesenaKota, c.Popisek);
  }

  tZavlahaSpojka k(nullptr);
  k.Sekce = sekce;
  k.Zvyraznit2Potrubi = false;
  // Nothing follows the section in a coupling, so both sizes passed are 0. 6250 takes the wide
  // string, 4103 the 8-bit one, and 4102 has no section; the flag before it is read in all three.
  for (const int32_t verze : {6250, 4103, 4102}) {
    tZavlahaSpojka n(nullptr);
    precti(k, n, verze, 0, verze > 4102, 0);
    EXPECT_FALSE(n.Zvyraznit2Potrubi);
    EXPECT_EQ(n.Sekce, verze > 4102 ? sekce : QString()) << verze;
  }
}
