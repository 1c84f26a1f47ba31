/*
 * Checks how a databank orders its plants by Latin and by Czech name. LatKey and CesKey hold
 * record indexes in sorted order, and UseKey points to the one that the current list follows.
 * Writing a plant makes both out of date until Serad runs, and Seradit tells whether that is still
 * due. The last test covers the comparison the order rests on.
 */
#include "databanks/RazeniDrevin.h"

#include "databanks/tests/DatabankaProHledani.h"

#include <gtest/gtest.h>

namespace {

// Lists the names in the order of the given keys: aKlice[p] is the index of the record at sorted
// position p. With aCes the Latin name is appended, so that the order of plants with equal Czech
// names can be seen.
QStringList Nazvy(const tDreviny& aDreviny, const tRazeniDrevin& aKlice, bool aCes) {
  QStringList nazvy;
  for (Integer p = 0; p < aDreviny.PocetPolozekCelkem(); ++p) {
    const tDrevina* d = aDreviny.RStrom_P(aKlice[static_cast<size_t>(p)]);
    nazvy << (aCes ? d->DejNazevCesky() + u'/' + d->DejNazevVedecky() : d->DejNazevVedecky());
  }
  return nazvy;
}

}  // namespace

TEST(RazeniDrevin, UpravNazevProRazeni) {
  // A lone x goes only when it stands between spaces, and repeated ones go together; at the end,
  // or joined to a word, it stays. Apostrophes turn into \x1F except one at the very start. In new
  // rows the letter after \x1F must not be a hex digit, or C++ would read it as part of the
  // escape.
  const struct {
    const char* nazev;
    QString vysledek;
  } pripady[] = {
      {"Abies x koreana", "Abies koreana"},
      {"Ulmus x x hollandica", "Ulmus hollandica"},
      {"Rosa 'Queen' x", "Rosa \x1FQueen\x1F x"},
      {"'Nevada'", "'Nevada\x1F"},
      {"xAbies x", "xAbies x"},
  };
  for (const auto& p : pripady) EXPECT_EQ(UpravNazevProRazeni(QString::fromUtf8(p.nazev)), p.vysledek) << p.nazev;
}

TEST(RazeniDrevin, ObePoradiPodleCeskehoRazeni) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({
      RostlinaHledani("Chamaecyparis lawsoniana", "cypříšek Lawsonův"),
      RostlinaHledani("Hedera helix", "břečťan popínavý"),
      RostlinaHledani("Abies x koreana", "jedle korejská"),
      RostlinaHledani("Abies lasiocarpa", "jedle plstnatoplodá"),
      RostlinaHledani("Abies homolepis", "jedle"),
      RostlinaHledani("Abies alba", "jedle"),
      RostlinaHledani("Cedrus atlantica", "cedr atlaský"),
      RostlinaHledani("Chaenomeles japonica", "kdoulovec japonský"),
      RostlinaHledani("Zelkova serrata", "zelkova pilovitá"),
      RostlinaHledani("Ilex aquifolium", "cesmína ostrolistá"),
      RostlinaHledani("Cornus mas", "dřín obecný"),
      RostlinaHledani("Cotinus coggygria", "čechrovník vlasatý"),
      RostlinaHledani("Rosa canina", "růže šípková"),
      RostlinaHledani("Ribes rubrum", "rybíz červený"),
  });
  // The helper hands the databank over already sorted, so the keys can be read straight away.
  EXPECT_FALSE(dreviny->Seradit());
  // "ch" follows "h"; the hybrid sign is left out.
  EXPECT_EQ(Nazvy(*dreviny, dreviny->LatKey, false),
            QStringList({"Abies alba", "Abies homolepis", "Abies x koreana", "Abies lasiocarpa", "Cedrus atlantica",
                         "Cornus mas", "Cotinus coggygria", "Hedera helix", "Chaenomeles japonica",
                         "Chamaecyparis lawsoniana", "Ilex aquifolium", "Ribes rubrum", "Rosa canina",
                         "Zelkova serrata"}));
  // Equal national names keep the Latin order; "č" after "c", "ř" after "r".
  EXPECT_EQ(Nazvy(*dreviny, dreviny->CesKey, true),
            QStringList::fromList({QStringLiteral("břečťan popínavý/Hedera helix"), QStringLiteral("cedr atlaský/Cedrus atlantica"),
                                   QStringLiteral("cesmína ostrolistá/Ilex aquifolium"),
                                   QStringLiteral("cypříšek Lawsonův/Chamaecyparis lawsoniana"),
                                   QStringLiteral("čechrovník vlasatý/Cotinus coggygria"),
                                   QStringLiteral("dřín obecný/Cornus mas"), QStringLiteral("jedle/Abies alba"),
                                   QStringLiteral("jedle/Abies homolepis"),
                                   QStringLiteral("jedle korejská/Abies x koreana"),
                                   QStringLiteral("jedle plstnatoplodá/Abies lasiocarpa"),
                                   QStringLiteral("kdoulovec japonský/Chaenomeles japonica"),
                                   QStringLiteral("růže šípková/Rosa canina"), QStringLiteral("rybíz červený/Ribes rubrum"),
                                   QStringLiteral("zelkova pilovitá/Zelkova serrata")}));
}

TEST(RazeniDrevin, ZapisZastaraPoradiASeraditJeObnovi) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({RostlinaHledani("Tilia cordata", "lípa"), RostlinaHledani("Acer campestre", "javor")});
  // Index 2 is just past the two records, so this appends a plant whose place in Latin order is in
  // the middle.
  dreviny->WStrom(2, RostlinaHledani("Betula pendula", "bříza"));
  // The write alone does not sort; reading the keys at this point would give the old order.
  EXPECT_TRUE(dreviny->Seradit());
  dreviny->Serad();
  EXPECT_FALSE(dreviny->Seradit());
  EXPECT_EQ(Nazvy(*dreviny, dreviny->LatKey, false), QStringList({"Acer campestre", "Betula pendula", "Tilia cordata"}));
  // Entries past the records stay the identity, so every entry is a valid index.
  EXPECT_EQ(dreviny->LatKey[3], 3);
  // MaxDrevin itself is a valid position, so the key array has at least MaxDrevin + 1 entries.
  EXPECT_EQ(dreviny->LatKey[MaxDrevin], MaxDrevin);
  // Latin order is in use until NastavRaditCes changes it.
  EXPECT_EQ(dreviny->UseKey, &dreviny->LatKey);
}

TEST(RazeniDrevin, RaditCesPrepinaAktualniSeznam) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({RostlinaHledani("Tilia cordata", "lípa srdčitá"),
                                       RostlinaHledani("Acer campestre", "javor babyka"),
                                       RostlinaHledani("Betula pendula", "bříza bělokorá")});
  dreviny->NastavRaditCes(true);
  EXPECT_TRUE(dreviny->RaditCes());
  // Switching only has to redirect the pointer: both orders exist side by side, and UseKey holds
  // the address of one of them.
  EXPECT_EQ(dreviny->UseKey, &dreviny->CesKey);
  EXPECT_EQ(NazvyAktualnihoSeznamu(*dreviny, true),
            QStringList({QStringLiteral("bříza bělokorá"), QStringLiteral("javor babyka"), QStringLiteral("lípa srdčitá")}));
  dreviny->NastavRaditCes(false);
  // Switching back needs no Serad, since no plant was written in between.
  EXPECT_EQ(NazvyAktualnihoSeznamu(*dreviny), QStringList({"Acer campestre", "Betula pendula", "Tilia cordata"}));
}

// Hyphens and apostrophes weigh only between names that are otherwise equal.
TEST(RazeniDrevin, PomlckyAApostrofySkoroBezVahy) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({
      RostlinaHledani("Ribes uvad", "a"),
      RostlinaHledani("Picea abies", "b"),
      RostlinaHledani("Ribes uva-crispa", "c"),
      RostlinaHledani("'Nevada'", "d"),
      RostlinaHledani("Malus domestica", "e"),
      RostlinaHledani("Ribes uvab", "f"),
  });
  // With the hyphen skipped, uva-crispa is compared as uvacrispa and falls between uvab and uvad.
  // Likewise 'Nevada' is sorted under N, between Malus and Picea, and not in front of all the
  // letters.
  EXPECT_EQ(Nazvy(*dreviny, dreviny->LatKey, false),
            QStringList({"Malus domestica", "'Nevada'", "Picea abies", "Ribes uvab", "Ribes uva-crispa", "Ribes uvad"}));
  // Here b against c decides. If the hyphen counted as a character lower than the letters, the
  // result would be the opposite.
  EXPECT_GT(PorovnejNazvyDrevin(u"Ribes uva-crispa", u"Ribes uvab"), 0);
  EXPECT_LT(PorovnejNazvyDrevin(u"'Nevada'", u"Picea"), 0);
  EXPECT_GT(PorovnejNazvyDrevin(u"'Nevada'", u"Malus"), 0);
  // Names equal but for a hyphen still differ, and the comparison stays antisymmetric.
  EXPECT_EQ(PorovnejNazvyDrevin(u"uva-crispa", u"uvacrispa"), -PorovnejNazvyDrevin(u"uvacrispa", u"uva-crispa"));
  // A zero would make two different names equal, and their order in the list would then not be
  // decided by the names.
  EXPECT_NE(PorovnejNazvyDrevin(u"uva-crispa", u"uvacrispa"), 0);
}
