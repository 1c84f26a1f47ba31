/*
 * Checks how plant names are normalised, compared word by word and looked up in a databank, and
 * how two plants are scored for likeness. The expected lookup results are record indexes, not
 * places in the sorted order. One table of names goes through both the free function and a reused
 * search object, so the two must agree on each row.
 */
#include "databanks/PodobnostNazvu.h"

#include "databanks/tests/DatabankaProHledani.h"

#include <gtest/gtest.h>

TEST(PodobnostNazvu, NormalniTvar) {
  // Bracketed parts, quotes and the words x, var., f. and ssp. vanish and runs of spaces shrink to
  // one. A dot glued to the next word gets a space, so "P.mugo" becomes two words, and a star
  // becomes a word of its own. Brackets in the wrong order enclose nothing and stay.
  const struct {
    const char *nazev, *tvar;
  } pripady[] = {
      {"Pinus mugo var. pumilio (Haenke)", "PINUS MUGO PUMILIO"},
      {"Abies x koreana", "ABIES KOREANA"},
      {"Acer palmatum 'Atropurpureum'", "ACER PALMATUM ATROPURPUREUM"},
      {"Betula pendula f. youngii", "BETULA PENDULA YOUNGII"},
      {"Salix ssp. alba", "SALIX ALBA"},
      {"Rosa \u00B4Nevada\u00B4", "ROSA NEVADA"},
      {"P.mugo", "P. MUGO"},
      {"Pinus*", "PINUS *"},
      {"  Taxus   (L.) baccata (x) ", "TAXUS BACCATA"},
      {"Taxus baccata )(", "TAXUS BACCATA )("},
      // Only a..z are upper-cased, as in the names the search compares with.
      {"Šeřík", "ŠEříK"},
      {"(Haenke)", ""},
  };
  for (const auto& p : pripady) EXPECT_EQ(NormalizujNazevRostliny(QString::fromUtf8(p.nazev)), QString::fromUtf8(p.tvar)) << p.nazev;
}

TEST(PodobnostNazvu, ShodaPoSlovech) {
  // A word ending in a dot matches on its prefix: "AB." agrees with "A." but not with "AC.". A
  // star accepts whatever follows on either side, which is why the X after it is not compared.
  // Without a star both names need the same number of words.
  const struct {
    const char *a, *b;
    bool shoda;
  } pripady[] = {
      {"P. MUGO", "PINUS MUGO", true},
      {"PINUS MUGO", "P. MUGO", true},
      {"PINUS *", "PINUS MUGO PUMILIO", true},
      {"PINUS MUGO PUMILIO", "* X", true},
      {"PINUS", "PINUS MUGO", false},
      {"PINUS MUGO", "PINUS", false},
      {"PINUS MUGO", "PINUS MUGO", true},
      {"PINUS MUG", "PINUS MUGO", false},
      {"AB. ALBA", "A. ALBA", true},
      {"AB. ALBA", "AC. ALBA", false},
      {"ABIES ALBA", "PICEA ALBA", false},
  };
  for (const auto& p : pripady) EXPECT_EQ(NazvyRostlinOdpovidaji(QString::fromUtf8(p.a), QString::fromUtf8(p.b)), p.shoda) << p.a << " / " << p.b;
}

TEST(PodobnostNazvu, NejpodobnejsiRostlina) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({
      RostlinaHledani("Taxus baccata"),
      RostlinaHledani("Pinus mugo var. pumilio"),
      RostlinaHledani("Abies alba"),
      RostlinaHledani("Pinus mugo"),
      RostlinaHledani("Picea abies"),
      RostlinaHledani("Pinus mugo 'Mops'"),
      RostlinaHledani("Pinus nigra"),
  });
  // Several plants can match, and the first one in Latin order wins: "Pinus *" also fits records
  // 1, 5 and 6 but gives 3, the plain Pinus mugo.
  const struct {
    const char* nazev;
    Integer index;
  } pripady[] = {
      {"Pinus mugo var. pumilio (Haenke)", 1},
      {"pinus mugo", 3},
      {"P. mugo", 3},
      {"Pinus mugo 'Mops'", 5},
      {"Pinus *", 3},
      {"T. baccata", 0},
      // Past every name: only the last plant in Latin order is tried.
      {"Zelkova serrata", -1},
      {"X. baccata", -1},
      {"Pinus sylvestris", -1},
      {"", -1},
      {"(Haenke)", -1},
  };
  // Kept for the whole loop, so what it remembers from one name must not spoil the answer for the
  // next.
  tHledaniPodobnychDrevin hledani(*dreviny);
  for (const auto& p : pripady) {
    const QString nazev = QString::fromUtf8(p.nazev);
    EXPECT_EQ(NajdiNejpodobnejsi(*dreviny, nazev), p.index) << p.nazev;
    EXPECT_EQ(hledani.NajdiNejpodobnejsi(nazev), p.index) << p.nazev;
  }
  // A plant written meanwhile is found: the search sorts and forgets what it knew.
  dreviny->WStrom(7, RostlinaHledani("Zelkova serrata"));
  // This same name gave -1 in the loop above, so a remembered answer would fail here.
  EXPECT_EQ(hledani.NajdiNejpodobnejsi(QStringLiteral("Zelkova serrata")), 7);
  EXPECT_FALSE(dreviny->Seradit());
}

TEST(PodobnostNazvu, PrazdnaDatabanka) {
  auto dreviny = DatabankaSRostlinami({});
  EXPECT_EQ(NajdiNejpodobnejsi(*dreviny, QStringLiteral("Abies alba")), -1);
}

TEST(PodobnostNazvu, PodobnostRostlin) {
  tDrevina babyka = RostlinaHledani("Acer campestre");
  babyka.Cha.Stalezel = 1;
  babyka.Cha.Vyska = 1000;
  babyka.Cha.Sirka = 500;
  babyka.Cha.Vek = 100;
  tDrevina mlec = babyka;
  mlec.NastavNazevVedecky(QStringLiteral("Acer platanoides"));
  mlec.Cha.Vyska = 3000;
  mlec.Cha.Vek = 0;
  tDrevina trava = RostlinaHledani("Acer campestre", "", tpTrvalka);
  // Cleared before trava2 is copied from it, so the two differ just in the fields set afterwards.
  std::memset(&trava.TrvCha, 0, sizeof trava.TrvCha);
  trava.TrvCha.VyskaOd = 30;
  tDrevina trava2 = trava;
  trava2.NastavNazevVedecky(QStringLiteral("Carex pendula"));
  trava2.TrvCha.Typ = 1;
  trava2.TrvCha.VyskaDo = 60;
  tDrevina jina = babyka;
  jina.TypPolozky = 5;

  // Scores are in millionths. The names share "Acer ", 5 of the 16 characters of the longer one;
  // heights 1000 and 3000 give 2 × 1000/4000 = 0.5. The sum 9.0625 / 14 gives 647321. For the
  // perennials the height limits add up to 30 and 90, hence 30/120. Two null plants score 0,
  // although they are equal pointers.
  const struct {
    const tDrevina *a, *b;
    Integer podobnost;
  } pripady[] = {
      {&babyka, &babyka, 1000000},
      {&trava, &trava, 1000000},
      // 5 × 5/16 + 5 + 1 + 2 × 1000/4000 + 1 + 0, out of 14
      {&babyka, &mlec, 647321},
      // 0 + 0 + 1 + 2 × 30/120, out of 12
      {&trava, &trava2, 125000},
      {&babyka, &trava, 0},
      {&babyka, &jina, 0},
      {&babyka, nullptr, 0},
      {nullptr, nullptr, 0},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(PodobnostRostlin(p.a, p.b), p.podobnost);
    // The score must not depend on the order of the arguments.
    EXPECT_EQ(PodobnostRostlin(p.b, p.a), p.podobnost);
  }
}
