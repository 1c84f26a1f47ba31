/*
 * Site elements are written with Put and read back with Get on memory streams, in three tests. The
 * first makes each kind through the factory and compares whole byte records instead of fields, so
 * it needs no list of what an element stores. The second builds records of earlier versions value
 * by value with the Zapis helpers, whose order and widths are the record's layout, and loads them
 * into concrete elements. The third checks a limit put on a value by the trip through a record.
 */
#include "elements/Cesta.h"
#include "elements/Kamen.h"
#include "elements/KodyPrvku.h"
#include "elements/Krizovatka.h"
#include "elements/Mustek.h"
#include "elements/Plocha0.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/Schody.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/TovarnaPrvku.h"
#include "elements/tests/AnotaceTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <gtest/gtest.h>

#include <functional>

// The records of ways, water and ground in the project stream: every field comes back,
// what an older file lacks is filled as the older program had it, a cut record fails.
namespace {

// The bytes Put writes serve as the element's fingerprint in the comparisons below. A field that
// Put leaves out cannot make two fingerprints differ.
std::vector<uint8_t> ZapisObjektTV(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.Data();
}

// Kod is what the factory gets and what WhoAmI must return; Nastav fills in the fields before the
// element is written.
struct tPripadZaznamu {
  Word Kod;
  std::function<void(tObjektTV&)> Nastav;
};

// Wraps a setter for one concrete class so that the cases fit in one array. T has to be named, as
// it cannot be deduced from a lambda; the reference cast throws std::bad_cast if the factory made
// another class for the code.
template <class T>
std::function<void(tObjektTV&)> NastavObjektTV(std::function<void(T&)> f) {
  return [f](tObjektTV& p) { f(dynamic_cast<T&>(p)); };
}

TEST(ZaznamyCestAVody, EveryFamilyRoundTripsByteForByteAndRefusesACutRecord) {
  const tPripadZaznamu pripady[] = {
      {kpCesta, NastavObjektTV<tCesta>([](tCesta& c) {
         c.Typ = tcSlapakyNepravidelne;
         c.Vyska = 0.2;
         c.SlapRoztec = 0.7;
         c.Sirka = 1.7;
         c.kr = {3, 4};
         c.Neprichytavat = {true, false};
         c.Srafovani->NastavPlneSrafovani();
         c.ZMENASTRAN(true);
       })},
      {kpPotok, NastavObjektTV<tPotok>([](tPotok& c) { c.Sirka = 0.4; })},
      {kpKrizovatka, NastavObjektTV<tKrizovatka>([](tKrizovatka& k) {
         k.Dosah = 3;
         k.Vyska = 0.1;
         k.Cesty = {{5, 1, 2.5}, {6, 0, 4}};
       })},
      {kpZpevnenaPlocha, NastavObjektTV<tZpevnenaPlocha>([](tZpevnenaPlocha& p) {
         p.Vyska = 0.1;
         p.Mulcovani = true;
         // A name outside ASCII takes the text encoding through the round trip too.
         p.MulcovaniNazevMaterialu = QStringLiteral("štěrk");
         p.Cesty = {{5, 1, 0.5}};
       })},
      {kpJezirko, NastavObjektTV<tJezirko>([](tJezirko& p) { p.Dosah = 2; })},
      {kpBazen, NastavObjektTV<tBazen>([](tBazen& p) { p.SirkaOkraje = 0.5; })},
      {kpKasna, NastavObjektTV<tKasna>([](tKasna& p) { p.OdKraje = 0.3; })},
      {kpPiskoviste, NastavObjektTV<tPiskoviste>([](tPiskoviste& p) { p.Vyska = 0.4; })},
      {kpMustek, NastavObjektTV<tMustek>([](tMustek& m) {
         m.ZabradliVlevo = 2;
         m.SirkaMezery = 0.01;
       })},
      {kpSchody, NastavObjektTV<tSchody>([](tSchody& m) {
         m.PodestaPo = 4;
         m.SirkaSchoduNaKonci = 2;
       })},
      {kpKamen, NastavObjektTV<tKamen>([](tKamen& k) {
         k.RndSeed = 1234;
         k.ProfilHorni = 4;
         k.PovolitDratene3D = true;
       })},
  };
  tTovarnaZakladnichPrvku tovarna;
  for (const tPripadZaznamu& p : pripady) {
    std::unique_ptr<tObjektTV> prvek = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
    ASSERT_TRUE(prvek) << p.Kod;
    EXPECT_EQ(prvek->WhoAmI(nullptr, nullptr), p.Kod);
    p.Nastav(*prvek);
    const std::vector<uint8_t> data = ZapisObjektTV(*prvek);
    TMemoryStream s(data);
    std::unique_ptr<tObjektTV> kopie = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
    kopie->Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << p.Kod;
    // Writing the copy again must give the same bytes, so a value that Get drops or puts in the
    // wrong field shows up here.
    EXPECT_EQ(ZapisObjektTV(*kopie), data) << p.Kod;
    EXPECT_EQ(ZapisObjektTV(*prvek->Klonuj()), data) << p.Kod;
    // Nothing, half and one byte short: a record of 101 bytes is cut to 0, 50 and 100. The last
    // cut shows that even the final value is read in full.
    for (int64_t delka : {int64_t(0), static_cast<int64_t>(data.size()) / 2, static_cast<int64_t>(data.size()) - 1}) {
      TMemoryStream kratky(std::vector<uint8_t>(data.begin(), data.begin() + delka));
      std::unique_ptr<tObjektTV> jiny = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
      EXPECT_THROW(jiny->Get(kratky), EReadError) << p.Kod << " " << delka;
    }
  }
}

// The outline part as version aVerze wrote it: the base at the origin, one line.
void ZapisLomeniciVeVerzi(TMemoryStream& s, int32_t aVerze, Integer aTyp) {
  ZapisZakladVeVerzi(s, aVerze);
  s.WriteValue<SmallInt>(1);
  s.WriteValue<Integer>(2);
  s.WriteValue<Integer>(aTyp);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(0);
  // Two vertices on the y axis, 3 apart, each as two Doubles and a Byte.
  for (const Double y : {-1.5, 1.5}) {
    s.WriteValue<Double>(0);
    s.WriteValue<Double>(y);
    s.WriteValue<Byte>(0);
  }
}

// An unset material and an empty hatching as versions between 3361 and 4806 wrote them.
void ZapisMaterial(TMemoryStream& s, int32_t aVerze) {
  s.WriteValue<Byte>(tmNezadany);
  s.WriteValue<Byte>(0);
  s.WriteValue<int8_t>(0);
  // The record grows by this value from 3631 on: the pond and stream of 3392 go without it, the
  // sandpit of 4031 has it.
  if (aVerze >= 3631) s.WriteValue<SmallInt>(0);
}

void ZapisSrafovani(TMemoryStream& s) {
  s.WriteValue<Byte>(0);
  s.WriteValue<SmallInt>(0);
  s.WriteValue<Double>(1);
}

TEST(ZaznamyCestAVody, OlderFilesGetWhatTheOlderProgramHad) {
  {
    // A pond of 3392 takes the water texture; a stream of that version keeps its own.
    TMemoryStream s;
    ZapisLomeniciVeVerzi(s, 3392, 0xF00B);
    s.WriteValue<Double>(5);
    s.WriteValue<Integer>(0);
    ZapisMaterial(s, 3392);
    ZapisSrafovani(s);
    // Get reads from the current position, so each hand-made record is rewound first. Nothing left
    // over afterwards means that Get took exactly the fields of that version.
    s.SetPosition(0);
    tJezirko j(nullptr);
    // The colour set beforehand must give way: the record holds an unset material, yet the pond
    // ends up with a texture.
    j.Material->SetBarva(3, 0, 0);
    j.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(j.Material->Typ, tmTextInt);
    EXPECT_EQ(j.Material->TextInt, 2);
  }
  {
    TMemoryStream s;
    ZapisLomeniciVeVerzi(s, 3392, 0xF003);
    s.WriteValue<Byte>(0);
    s.WriteValue<Double>(0.8);
    s.WriteValue<Integer>(0);
    s.WriteValue<Integer>(0);
    s.WriteValue<Byte>(0);
    s.WriteValue<Byte>(0);
    ZapisMaterial(s, 3392);
    ZapisSrafovani(s);
    s.SetPosition(0);
    tPotok p(nullptr);
    p.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(p.Material->Typ, tmNezadany);
    EXPECT_EQ(p.Sirka, 0.8);
  }
  {
    // A sandpit before 4032 had no walls: it lies flat.
    TMemoryStream s;
    ZapisLomeniciVeVerzi(s, 4031, 0xF00B);
    s.WriteValue<Double>(0.25);
    ZapisMaterial(s, 4031);
    ZapisMaterial(s, 4031);
    s.SetPosition(0);
    tPiskoviste p(nullptr);
    p.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(p.SirkaOkraje, 0.25);
    // The record has no value for Vyska or OdKraje; its one Double after the outline is the 0.25
    // of SirkaOkraje.
    EXPECT_EQ(p.Vyska, 0);
    EXPECT_EQ(p.OdKraje, 0);
  }
}

// The 0.05 shows that 0.1 is a lower limit and not just a substitute for zero and negative values.
TEST(ZaznamyCestAVody, AStonePitchOfZeroLoadsAsATenth) {
  for (const Double roztec : {0.0, -1.0, 0.05}) {
    tCesta c(nullptr);
    c.SlapRoztec = roztec;
    TMemoryStream s(ZapisObjektTV(c));
    tCesta k(nullptr);
    k.Get(s);
    EXPECT_EQ(k.SlapRoztec, 0.1) << roztec;
  }
}

}  // namespace
