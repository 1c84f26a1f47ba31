/*
 * Tests the search for a plant by a typed name. UpravHledanyText brings the text to the form of
 * the stored names, then NajdiPrvni or NajdiObecny looks it up, and NajdiKultivar walks the list
 * for a cultivar. They return a position in the current list, not a record index: UseKey leads
 * from one to the other, and -1 means not found.
 */
#include "databanks/HledaniDrevin.h"

#include "databanks/tests/DatabankaProHledani.h"

#include <gtest/gtest.h>

// Words are compared pair by pair, and a typed word matches when the name's word begins with it,
// whatever the case. Otherwise the sign says where the text sorts: orientalis comes before
// sylvatica, so -1. Running out of name words gives 1, as with the extra x.
TEST(HledaniDrevin, PorovnejZacatkySlov) {
  tCeskeRazeni cesky;
  const struct {
    const char *text, *nazev;
    int vysledek;
  } pripady[] = {
      {"Fagus sy", "Fagus sylvatica", 0},
      {"Fagus", "Fagus sylvatica", 0},
      {"Fagus sylvatica x", "Fagus sylvatica", 1},
      {"fagus SYLV", "Fagus sylvatica 'Purpurea'", 0},
      // A word that differs only in case does not end the comparison.
      {"Fagus Sylvatica x", "Fagus sylvatica", 1},
      {"Fagus  orientalis", "Fagus sylvatica", -1},
      {"Fagus tortuosa", "Fagus sylvatica", 1},
      {"Acer", "Fagus sylvatica", -1},
      {"", "Fagus", 0},
      {"Fagus", "", 1},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(PorovnejZacatkySlov(QString::fromUtf8(p.text), QString::fromUtf8(p.nazev)), p.vysledek)
        << p.text << " / " << p.nazev;
}

// The first quote is set off by a space when a word precedes it, so acer'bl gives Acer 'bl, but
// later ones are not, which keeps paul's whole. The first letter is raised only in Latin text, and
// not after leading spaces, where acer stays small.
TEST(HledaniDrevin, UpravHledanyText) {
  const struct {
    const char* text;
    bool ces;
    const char* vysledek;
  } pripady[] = {
      {"FAGUS  SYLVATICA", false, "Fagus Sylvatica"},
      {"FAGUS  SYLVATICA", true, "Fagus Sylvatica"},
      {"fagus sylvatica", false, "Fagus sylvatica"},
      {"buk lesní", true, "buk lesní"},
      {"  acer", false, "acer"},
      {"acer PALMATUM\"ATRO", false, "Acer Palmatum 'Atro"},
      {"acer `Bl", false, "Acer 'Bl"},
      {"acer\u00B4bl", false, "Acer 'bl"},
      {"'Nevada", false, "'Nevada"},
      {"acer campestre 'elsrijk'", false, "Acer campestre 'elsrijk'"},
      {"rosa\"nevada\"x\"", false, "Rosa 'nevada'x'"},
      {"crataegus 'paul's scarlet'", false, "Crataegus 'paul's scarlet'"},
      {"acer'bl", false, "Acer 'bl"},
  };
  for (const auto& p : pripady) EXPECT_EQ(UpravHledanyText(QString::fromUtf8(p.text), p.ces), QString::fromUtf8(p.vysledek)) << p.text;
}

// The records are in neither Latin nor Czech order, so mixing up positions and record indexes
// would show.
class HledaniDrevin_ : public ::testing::Test {
protected:
  void SetUp() override {
    fDreviny = DatabankaSRostlinami({
        RostlinaHledani("Fagus sylvatica 'Purpurea'", "buk lesní"),
        RostlinaHledani("Acer palmatum 'Atropurpureum'", "javor dlanitolistý"),
        RostlinaHledani("Fagus sylvatica", "buk lesní"),
        RostlinaHledani("Abies x koreana", "jedle korejská"),
        RostlinaHledani("Acer campestre", "javor babyka"),
        RostlinaHledani("Fagus orientalis", "buk východní"),
        RostlinaHledani("Chamaecyparis pisifera 'Boulevard'", "cypřišek hrachonosný"),
        RostlinaHledani("Hedera helix", "břečťan popínavý"),
        RostlinaHledani("Acer palmatum 'Bloodgood'", "javor dlanitolistý"),
        RostlinaHledani("Cedrus libani", "cedr libanonský"),
    });
  }
  // The position is valid only in the order it was found in. A negative one gives an empty string,
  // which the table below uses for not found.
  QString Lat(Integer aPozice) const {
    return aPozice < 0 ? QString() : fDreviny->RStrom_P((*fDreviny->UseKey)[static_cast<size_t>(aPozice)])->DejNazevVedecky();
  }

  // Declared before the databank, so it exists before SetUp fills that and outlives it.
  tCeskeRazeni fCesky;
  std::unique_ptr<tDreviny> fDreviny;
};

// The two searches differ in one row: for Acer pa 'Bl only NajdiObecny accepts the shortened
// middle word and reaches the cultivar. Where several names fit, the first in the order is taken,
// so Fagus gives orientalis. The x of a hybrid may be left out.
TEST_F(HledaniDrevin_, NajdiPrvniANajdiObecny) {
  const struct {
    const char* text;
    bool ces;
    const char *prvni, *obecny;
  } pripady[] = {
      {"Fagus", false, "Fagus orientalis", "Fagus orientalis"},
      {"Fagus sy", false, "Fagus sylvatica", "Fagus sylvatica"},
      {"fa", false, "Fagus orientalis", "Fagus orientalis"},
      {"Abies ko", false, "Abies x koreana", "Abies x koreana"},
      {"Abies x koreana", false, "Abies x koreana", "Abies x koreana"},
      {"abies X ko", false, "Abies x koreana", "Abies x koreana"},
      // "Ch" is a letter after "H": the word search must not stop at "C" or "F".
      {"Ch", false, "Chamaecyparis pisifera 'Boulevard'", "Chamaecyparis pisifera 'Boulevard'"},
      {"Chamaecyparis pi", false, "Chamaecyparis pisifera 'Boulevard'", "Chamaecyparis pisifera 'Boulevard'"},
      {"C", false, "Cedrus libani", "Cedrus libani"},
      {"Hedera", false, "Hedera helix", "Hedera helix"},
      {"Quercus", false, "", ""},
      {"Acer pa 'Bl", false, "", "Acer palmatum 'Bloodgood'"},
      {"Acer palmatum 'Bloodgood'", false, "Acer palmatum 'Bloodgood'", "Acer palmatum 'Bloodgood'"},
      {"buk v", true, "Fagus orientalis", "Fagus orientalis"},
      {"javor dl", true, "Acer palmatum 'Atropurpureum'", "Acer palmatum 'Atropurpureum'"},
      {"cy", true, "Chamaecyparis pisifera 'Boulevard'", "Chamaecyparis pisifera 'Boulevard'"},
      {"ce", true, "Cedrus libani", "Cedrus libani"},
  };
  for (const auto& p : pripady) {
    // The order must be set first, because the positions returned below are read through UseKey.
    fDreviny->NastavRaditCes(p.ces);
    // As the form searches: the typed text brought to the form of the names first.
    const QString text = UpravHledanyText(QString::fromUtf8(p.text), p.ces);
    EXPECT_EQ(Lat(fDreviny->NajdiPrvni(text, p.ces)), QString::fromUtf8(p.prvni)) << p.text;
    EXPECT_EQ(Lat(fDreviny->NajdiObecny(text, p.ces)), QString::fromUtf8(p.obecny)) << p.text;
  }
}

// After the text come the starting position, the direction (true is down the list), the flag that
// skips the start, and the order to walk.
TEST_F(HledaniDrevin_, NajdiKultivarObemaSmery) {
  const Integer pocet = fDreviny->PocetPolozekAkt();
  const tRazeniDrevin& klice = *fDreviny->UseKey;
  const Integer bloodgood = fDreviny->NajdiKultivar(QStringLiteral("'Bl"), 0, true, false, klice);
  EXPECT_EQ(Lat(bloodgood), QStringLiteral("Acer palmatum 'Bloodgood'"));
  // From the match itself, the skip flag moves on; there is no further 'Bl... downwards.
  EXPECT_EQ(fDreviny->NajdiKultivar(QStringLiteral("'Bl"), bloodgood, true, true, klice), -1);
  EXPECT_EQ(fDreviny->NajdiKultivar(QStringLiteral("'Bl"), bloodgood, true, false, klice), bloodgood);
  EXPECT_EQ(Lat(fDreviny->NajdiKultivar(QStringLiteral("'Pu"), pocet - 1, false, false, klice)),
            QStringLiteral("Fagus sylvatica 'Purpurea'"));
  // A start past the end going down, or before the beginning going up, has nothing left to visit.
  EXPECT_EQ(fDreviny->NajdiKultivar(QStringLiteral("'Pu"), pocet, true, true, klice), -1);
  EXPECT_EQ(fDreviny->NajdiKultivar(QStringLiteral("'Pu"), -5, false, false, klice), -1);
}

TEST_F(HledaniDrevin_, NajdiRostlinuVAktualnimSeznamu) {
  const Integer hedera = 7;
  const Integer pozice = fDreviny->NajdiRostlinu(hedera);
  ASSERT_GE(pozice, 0);
  EXPECT_EQ((*fDreviny->UseKey)[static_cast<size_t>(pozice)], hedera);
  // The last switch hides plants without an origin number, and Hedera was created without one.
  fDreviny->PrepniFiltry(false, false, true, true, true, false);
  EXPECT_EQ(fDreviny->NajdiRostlinu(hedera), -1);
}

// Writing at the index equal to the count appends a record. Seradit returns true when it had
// something to sort, so the second call gives false and the position found in between stays valid.
TEST_F(HledaniDrevin_, HledaniPoZapisuSeradiAObnoviSeznam) {
  fDreviny->NastavRaditCes(true);
  fDreviny->WStrom(fDreviny->PocetPolozekCelkem(), RostlinaHledani("Taxus baccata", "tis červený"));
  ASSERT_TRUE(fDreviny->Seradit());
  const Integer pozice = fDreviny->NajdiPrvni(QStringLiteral("tis"), true);
  EXPECT_FALSE(fDreviny->Seradit());
  EXPECT_EQ(fDreviny->UseKey, &fDreviny->CesKey);
  EXPECT_EQ(Lat(pozice), QStringLiteral("Taxus baccata"));
}

// Compared by its x, the hybrid comes after Abies l; compared by koreana, before it. The halving
// has to use koreana, or it would go on in the half without lasiocarpa, record 0.
TEST(HledaniDrevinKrizence, PulenimPresKrizenecKSpravneRostline) {
  tCeskeRazeni cesky;
  // Three names: the first probe of the halving meets the hybrid.
  auto dreviny = DatabankaSRostlinami({RostlinaHledani("Abies lasiocarpa"), RostlinaHledani("Abies x koreana"),
                                       RostlinaHledani("Abies homolepis")});
  const Integer pozice = dreviny->NajdiPrvni(QStringLiteral("Abies l"), false);
  ASSERT_GE(pozice, 0);
  EXPECT_EQ((*dreviny->UseKey)[static_cast<size_t>(pozice)], 0);
}

TEST(HledaniDrevinPrazdne, PrazdnaDatabankaNicNenajde) {
  auto dreviny = DatabankaSRostlinami({});
  EXPECT_EQ(dreviny->NajdiPrvni(QStringLiteral("A"), false), -1);
  EXPECT_EQ(dreviny->NajdiObecny(QStringLiteral("Acer"), false), -1);
  EXPECT_EQ(dreviny->NajdiKultivar(QStringLiteral("'A"), 0, true, false, dreviny->LatKey), -1);
  EXPECT_EQ(dreviny->NajdiRostlinu(0), -1);
}
