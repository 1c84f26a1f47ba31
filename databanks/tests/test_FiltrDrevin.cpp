/*
 * Checks which plants pass a filter and what the current list of a databank then holds. The table
 * tests run each case through OverPripady, which edits a fresh filter and a copy of a base plant,
 * and Splnuje, which gets the verdict from a databank of one plant. The later tests use whole
 * databanks, where PrepniFiltry and ZapniFiltr decide what is listed and NastavRaditCes in which
 * order.
 */
#include "databanks/Dreviny.h"

#include "databanks/tests/DatabankaProHledani.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Palette indexes: the colour cube is 16 + 36r + 6g + b over the levels 0, 51 ... 255,
// the greys 232 + i are 17i.
constexpr Byte Cervena = 196, TmaveCervena = 160, CervenaDoZluta = 166, Cerna = 16, Bila = 15;
constexpr Byte SedaNula = 232, Seda51 = 235;

// Both groups start switched on because the criteria of a group that is off are skipped, and cases
// expecting a refusal would then fail.
tDrevinaFiltr FiltrDrevin() {
  tDrevinaFiltr f = PrazdnyFiltrDrevin();
  f.AktivniDr = f.AktivniTr = true;
  return f;
}

// The perennial block is zeroed so that the cases start from known values: kind 0, empty flower
// colours, no months, height 0.
tDrevina Trvalka(const char* aLat = "Aster amellus") {
  tDrevina d = RostlinaHledani(aLat, "", tpTrvalka);
  std::memset(&d.TrvCha, 0, sizeof d.TrvCha);
  return d;
}

// The plant is alone in its databank, so its index is 0. The filter goes straight into Filtr,
// without a call to ZapniFiltr.
bool Splnuje(const tDrevina& aDrevina, const tDrevinaFiltr& aFiltr) {
  auto dreviny = DatabankaSRostlinami({aDrevina});
  dreviny->Filtr = aFiltr;
  return dreviny->SplnujeFiltr(0);
}

struct tPripad {
  const char* popis;
  std::function<void(tDrevinaFiltr&)> filtr;
  std::function<void(tDrevina&)> rostlina;
  bool splnuje;
};

// Filter and plant are made anew for each row, so a criterion set by one row cannot leak into the
// next and the rows may be reordered.
void OverPripady(const tDrevina& aZaklad, std::initializer_list<tPripad> aPripady) {
  for (const tPripad& p : aPripady) {
    tDrevinaFiltr f = FiltrDrevin();
    p.filtr(f);
    tDrevina d = aZaklad;
    p.rostlina(d);
    EXPECT_EQ(Splnuje(d, f), p.splnuje) << p.popis;
  }
}

}  // namespace

// An unknown height has nothing to compare, so Nejiste alone decides about it. A known height is
// judged by its value in both rounds: 500 passes a lower limit of 100 and fails an upper limit of
// 400 even when uncertain plants are let in.
TEST(FiltrDrevin, NeznamaHodnotaProjdeJenSNejistymi) {
  tDrevina nezname = RostlinaHledani("Acer campestre");
  tDrevina vysoka = nezname;
  vysoka.Cha.Vyska = 500;
  for (bool nejiste : {false, true}) {
    tDrevinaFiltr f = FiltrDrevin();
    f.Nejiste = nejiste;
    f.Cha.VyskaOd = 100;
    EXPECT_EQ(Splnuje(nezname, f), nejiste);
    EXPECT_TRUE(Splnuje(vysoka, f));
    // Zero switches the lower limit off, so the upper one is tested alone.
    f.Cha.VyskaOd = 0;
    f.Cha.VyskaDo = 400;
    EXPECT_EQ(Splnuje(nezname, f), nejiste);
    EXPECT_FALSE(Splnuje(vysoka, f));
  }
}

// Colours match when their squared RGB distance is at most 3 × (40 + tolerance)². Tolerance 0
// gives 4800, so 2601 matches and 5202 does not. Tolerance 11 gives 7803, which the two greys
// reach exactly, so the limit itself still matches. At -40 the limit is 0.
TEST(FiltrDrevin, BlizkostBarevPodleTolerance) {
  const struct {
    Byte filtr, rostlina;
    SmallInt tolerance;
    bool blizko;
  } pripady[] = {
      {Cervena, TmaveCervena, 0, true},      // d² = 2601
      {Cervena, CervenaDoZluta, 0, false},   // d² = 5202 > 4800
      {SedaNula, Seda51, 11, true},          // d² = 7803 = 3 × 51²
      {SedaNula, Seda51, 10, false},         // 3 × 50² = 7500
      {Cervena, Cervena, -40, true},
      {Bila, 255, 0, false},                 // 255 is no colour, not white
      {Cerna, 0, 0, false},                  // 0 is no colour, not black
  };
  for (const auto& p : pripady) {
    tDrevina d = RostlinaHledani("Betula pendula");
    d.Cha.Kura = p.rostlina;
    tDrevinaFiltr f = FiltrDrevin();
    f.ToleranceBarev = p.tolerance;
    f.Cha.Kura = p.filtr;
    EXPECT_EQ(Splnuje(d, f), p.blizko) << int(p.filtr) << " " << int(p.rostlina) << " t=" << p.tolerance;
  }
}

// For leaf type the filter holds a mask and the plant a number: 2 is 1 << 1, so type 1 passes,
// type 0 fails, and type 3, outside the bits, is not refused. Assortment and light are masks on
// both sides and one shared bit is enough: 4 & 6 = 4 passes, 1 & 4 = 0 fails. An unknown
// assortment is refused even with Nejiste on.
TEST(FiltrDrevin, TestyDreviny) {
  tDrevina zaklad = RostlinaHledani("Abies alba");
  zaklad.Cha.Typ = 1;
  // For MinT the lower value in the plant is the hardier one: -2500 passes for -2000, -1500 does
  // not. Month arrays count from 0, so index 4 is May, and 255 there means no flowers, which does
  // not match white.
  OverPripady(
      zaklad,
      {
          {"name words, runs of spaces", [](tDrevinaFiltr& f) { f.Lat.Nastav(QStringLiteral(" ab  ALBA ")); },
           [](tDrevina&) {}, true},
          {"a name word missing", [](tDrevinaFiltr& f) { f.Lat.Nastav(QStringLiteral("abies nigra")); },
           [](tDrevina&) {}, false},
          {"leaf type bit set", [](tDrevinaFiltr& f) { f.Cha.Typ = 2; }, [](tDrevina& d) { d.Cha.Typ = 1; }, true},
          {"leaf type bit missing", [](tDrevinaFiltr& f) { f.Cha.Typ = 2; }, [](tDrevina& d) { d.Cha.Typ = 0; }, false},
          {"leaf type outside the bits", [](tDrevinaFiltr& f) { f.Cha.Typ = 2; }, [](tDrevina& d) { d.Cha.Typ = 3; }, true},
          {"growth form bit missing", [](tDrevinaFiltr& f) { f.Cha.Vzrust = 1; }, [](tDrevina& d) { d.Cha.Vzrust = 2; }, false},
          {"assortment shares a bit", [](tDrevinaFiltr& f) { f.Cha.Sortiment = 4; }, [](tDrevina& d) { d.Cha.Sortiment = 6; }, true},
          {"assortment unknown", [](tDrevinaFiltr& f) { f.Cha.Sortiment = 4; f.Nejiste = true; }, [](tDrevina&) {}, false},
          {"light shares a bit", [](tDrevinaFiltr& f) { f.Nar.Svetlo = 1; }, [](tDrevina& d) { d.Nar.Svetlo = 3; }, true},
          {"light in other bits", [](tDrevinaFiltr& f) { f.Nar.Svetlo = 1; }, [](tDrevina& d) { d.Nar.Svetlo = 4; }, false},
          {"altitude within the range", [](tDrevinaFiltr& f) { f.Nar.Nadm = 500; },
           [](tDrevina& d) { d.Nar.NadmOd = 200; d.Nar.NadmDo = 800; }, true},
          {"altitude below the range", [](tDrevinaFiltr& f) { f.Nar.Nadm = 500; },
           [](tDrevina& d) { d.Nar.NadmOd = 600; d.Nar.NadmDo = 800; }, false},
          {"altitude above the range", [](tDrevinaFiltr& f) { f.Nar.Nadm = 500; },
           [](tDrevina& d) { d.Nar.NadmOd = 200; d.Nar.NadmDo = 400; }, false},
          {"hardy enough", [](tDrevinaFiltr& f) { f.Nar.MinT = -2000; }, [](tDrevina& d) { d.Nar.MinT = -2500; }, true},
          {"not hardy enough", [](tDrevinaFiltr& f) { f.Nar.MinT = -2000; }, [](tDrevina& d) { d.Nar.MinT = -1500; }, false},
          {"emissions at most", [](tDrevinaFiltr& f) { f.Vla.OdEmise = 2; }, [](tDrevina& d) { d.Vla.OdEmise = 3; }, false},
          {"salt at least", [](tDrevinaFiltr& f) { f.Vla.OdZasoleni = 2; }, [](tDrevina& d) { d.Vla.OdZasoleni = 3; }, true},
          {"use equal", [](tDrevinaFiltr& f) { f.Pou.Nastav(21, 2); }, [](tDrevina& d) { d.Pou.Nastav(21, 2); }, true},
          {"use differs", [](tDrevinaFiltr& f) { f.Pou.Nastav(21, 2); }, [](tDrevina& d) { d.Pou.Nastav(21, 1); }, false},
          {"flowers red in May", [](tDrevinaFiltr& f) { f.Cha.kKvety[4] = Cervena; },
           [](tDrevina& d) { d.Cha.kKvety[4] = TmaveCervena; }, true},
          {"no flowers in May", [](tDrevinaFiltr& f) { f.Cha.kKvety[4] = Bila; }, [](tDrevina& d) { d.Cha.kKvety[4] = 255; },
           false},
          {"flowers later than asked", [](tDrevinaFiltr& f) { f.Cha.KvetyOd = 5; }, [](tDrevina& d) { d.Cha.KvetyOd = 8; }, false},
      });
}

// Kind is a mask in the filter and a number in the plant, as leaf type is for woody plants. One
// matching flower colour is enough, but marked months and habitats must all be present in the
// plant; extra ones, such as habitat 16, do no harm.
TEST(FiltrDrevin, TestyTrvalky) {
  // The last row leaves the plant at kind 0, which the same mask refuses in the second row, so it
  // passes only because AktivniTr is off. In the row about black, the colour slots left at 0 must
  // be read as empty.
  OverPripady(
      Trvalka(),
      {
          {"kind bit set", [](tDrevinaFiltr& f) { f.TrvCha.Typ = 1 << 1; }, [](tDrevina& d) { d.TrvCha.Typ = 1; }, true},
          {"kind bit missing", [](tDrevinaFiltr& f) { f.TrvCha.Typ = 1 << 1; }, [](tDrevina& d) { d.TrvCha.Typ = 0; }, false},
          {"kind above 5", [](tDrevinaFiltr& f) { f.TrvCha.Typ = 1 << 1; }, [](tDrevina& d) { d.TrvCha.Typ = 6; }, true},
          {"one of five flower colours", [](tDrevinaFiltr& f) { f.TrvCha.BarvaKvetu = Cervena; },
           [](tDrevina& d) { d.TrvCha.KvetyBarvy[2] = TmaveCervena; }, true},
          {"empty flower colours are not black", [](tDrevinaFiltr& f) { f.TrvCha.BarvaKvetu = Cerna; },
           [](tDrevina& d) { d.TrvCha.KvetyBarvy[0] = Bila; }, false},
          {"flowers in every marked month",
           [](tDrevinaFiltr& f) { f.TrvCha.KvetyMesice[4] = f.TrvCha.KvetyMesice[5] = 1; },
           [](tDrevina& d) { d.TrvCha.KvetyMesice[4] = d.TrvCha.KvetyMesice[5] = d.TrvCha.KvetyMesice[6] = 1; }, true},
          {"a marked month missing", [](tDrevinaFiltr& f) { f.TrvCha.KvetyMesice[4] = f.TrvCha.KvetyMesice[5] = 1; },
           [](tDrevina& d) { d.TrvCha.KvetyMesice[4] = 1; }, false},
          {"every marked habitat",
           [](tDrevinaFiltr& f) { f.TrvStan.NastavOkruh(3, true); f.TrvStan.NastavOkruh(10, true); },
           [](tDrevina& d) { d.TrvStan.NastavOkruh(3, true); d.TrvStan.NastavOkruh(10, true); d.TrvStan.NastavOkruh(16, true); },
           true},
          {"a marked habitat missing", [](tDrevinaFiltr& f) { f.TrvStan.NastavOkruh(3, true); f.TrvStan.NastavOkruh(10, true); },
           [](tDrevina& d) { d.TrvStan.NastavOkruh(3, true); }, false},
          {"height from at least", [](tDrevinaFiltr& f) { f.TrvCha.VyskaOd = 30; }, [](tDrevina& d) { d.TrvCha.VyskaOd = 20; },
           false},
          {"filter of perennials off",
           [](tDrevinaFiltr& f) { f.AktivniTr = false; f.TrvCha.Typ = 1 << 1; }, [](tDrevina&) {}, true},
      });
}

// Tolerance and Nejiste only change how other criteria are judged, so a filter with nothing else
// counts as not set and PrepniFiltry cannot turn it on.
TEST(FiltrDrevin, SamotnaToleranceNeniFiltr) {
  auto dreviny = DatabankaSRostlinami({RostlinaHledani("Acer campestre")});
  tDrevinaFiltr f = PrazdnyFiltrDrevin();
  f.ToleranceBarev = 25;
  f.Nejiste = true;
  dreviny->Filtr = f;
  EXPECT_FALSE(dreviny->FiltrNastaven());
  dreviny->PrepniFiltry(true, true, true, true, true, true);
  EXPECT_FALSE(dreviny->FiltrZapnuty());

  dreviny->Filtr.Ces.Nastav(QStringLiteral("javor"));
  EXPECT_TRUE(dreviny->FiltrNastaven());
  dreviny->PrepniFiltry(true, false, true, true, true, true);
  EXPECT_TRUE(dreviny->Filtr.AktivniDr);
  EXPECT_FALSE(dreviny->Filtr.AktivniTr);
}

// The last argument of RostlinaHledani decides the origin: 0, or leaving it out, puts the plant
// under puvodni, the other values used here under vlastni. 0x8002 would be negative as a signed
// 16-bit number, so a test for values above zero would lose it.
TEST(FiltrDrevin, PrepinaceDruhuAPuvoduRostlin) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({
      RostlinaHledani("Tilia cordata", "", tpDrevina1, 3),
      RostlinaHledani("Aster amellus", "", tpTrvalka),
      RostlinaHledani("Quercus robur", "", tpDrevina, 0),
      RostlinaHledani("Buxus sempervirens", "", tpDrevina1, 0x8002),
      RostlinaHledani("Iris sibirica", "", tpTrvalka, 5),
  });
  // A plant is listed when both its kind and its origin are switched on; tpDrevina and tpDrevina1
  // both follow the dreviny switch.
  const struct {
    bool dreviny, trvalky, vlastni, puvodni;
    QStringList nazvy;
  } pripady[] = {
      {true, true, true, false, {"Buxus sempervirens", "Iris sibirica", "Tilia cordata"}},
      {true, true, false, true, {"Aster amellus", "Quercus robur"}},
      {false, true, true, true, {"Aster amellus", "Iris sibirica"}},
      {true, false, true, true, {"Buxus sempervirens", "Quercus robur", "Tilia cordata"}},
      {true, true, true, true, {"Aster amellus", "Buxus sempervirens", "Iris sibirica", "Quercus robur", "Tilia cordata"}},
  };
  for (const auto& p : pripady) {
    dreviny->PrepniFiltry(false, false, p.dreviny, p.trvalky, p.vlastni, p.puvodni);
    EXPECT_EQ(NazvyAktualnihoSeznamu(*dreviny), p.nazvy);
  }
}

TEST(FiltrDrevin, ZapnutyFiltrZuziAktualniSeznamVeZvolenemPoradi) {
  tCeskeRazeni cesky;
  std::vector<tDrevina> rostliny;
  // The first element names std::tuple and so fixes the element type for the braced rows after it.
  for (const auto& [lat, ces, vyska] : {std::tuple{"Tilia cordata", "lípa srdčitá", 2500}, {"Acer campestre", "javor babyka", 1500},
                                        {"Cornus mas", "dřín obecný", 500}, {"Betula pendula", "bříza bělokorá", 2000}}) {
    tDrevina d = RostlinaHledani(lat, ces);
    d.Cha.Vyska = static_cast<SmallInt>(vyska);
    rostliny.push_back(d);
  }
  // The perennial has no Czech name, so it comes first, as an empty string, in the Czech order
  // below.
  rostliny.push_back(Trvalka());
  auto dreviny = DatabankaSRostlinami(rostliny);
  tDrevinaFiltr f = PrazdnyFiltrDrevin();
  f.AktivniDr = true;
  f.Cha.VyskaOd = 1000;
  dreviny->ZapniFiltr(f);
  // The filter of woody plants leaves perennials alone.
  EXPECT_EQ(dreviny->PocetPolozekAkt(), 4);
  EXPECT_EQ(NazvyAktualnihoSeznamu(*dreviny), QStringList({"Acer campestre", "Aster amellus", "Betula pendula", "Tilia cordata"}));
  dreviny->NastavRaditCes(true);
  EXPECT_EQ(NazvyAktualnihoSeznamu(*dreviny, true),
            QStringList({"", QStringLiteral("bříza bělokorá"), QStringLiteral("javor babyka"), QStringLiteral("lípa srdčitá")}));
  // With both filters off all 5 plants are back, and the order chosen earlier stays, as UseKey
  // shows.
  dreviny->PrepniFiltry(false, false, true, true, true, true);
  EXPECT_EQ(dreviny->PocetPolozekAkt(), 5);
  EXPECT_EQ(dreviny->UseKey, &dreviny->CesKey);
}
