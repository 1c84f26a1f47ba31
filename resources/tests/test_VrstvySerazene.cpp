/*
 * Checks a sorted view over a layer list. Each item of the view keeps the layer's original number,
 * a pointer to the layer and an element count, so sorting leaves the source list alone and later
 * changes to a layer show through the view. The list must therefore outlive the view.
 * PoznamenejPoradi is the way back: it writes the current positions into the layers themselves.
 */
#include "resources/Vrstvy.h"
#include "resources/VrstvySerazene.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct PopisVrstvy {
  const char* nazev;
  int32_t poradi;
  bool uspana;
};

tVrstvySeznam Seznam(std::initializer_list<PopisVrstvy> aVrstvy) {
  tVrstvySeznam seznam;
  for (const PopisVrstvy& p : aVrstvy) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString::fromUtf8(p.nazev);
    v->Poradi = p.poradi;
    v->Uspana = p.uspana;
    seznam.Add(std::move(v));
  }
  return seznam;
}

// Reduces the view to original layer numbers, the form in which the tests state the expected
// order.
std::vector<int32_t> Cisla(const tVrstvySeznamSerazeny& s) {
  std::vector<int32_t> cisla;
  for (int32_t i = 0; i < s.Count(); ++i) cisla.push_back(s[i]->PuvodniCisloVrstvy);
  return cisla;
}

class CeskyLokalVrstev {
public:
  // fPuvodni is constructed before this body runs, and a default QLocale takes the current
  // default, so it holds the earlier locale for the destructor to restore.
  CeskyLokalVrstev() { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); }
  ~CeskyLokalVrstev() { QLocale::setDefault(fPuvodni); }

private:
  QLocale fPuvodni;
};

}  // namespace

TEST(VrstvySerazene, PodlePoradi) {
  // Files older than the order field give every layer order 0.
  const tVrstvySeznam stejne = Seznam({{"a", 0, true}, {"b", 0, false}, {"c", 0, true}, {"d", 0, false}});
  tVrstvySeznamSerazeny s;
  s.PripravSeznam(stejne, false);
  // With equal orders the awake layers 1 and 3 come first, then the sleeping ones, each group by
  // original number. Descending order reverses the groups inside but not their sequence.
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{1, 3, 0, 2}));
  s.PripravSeznam(stejne, true);
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{3, 1, 2, 0}));

  const tVrstvySeznam vlastni = Seznam({{"a", 2, false}, {"b", 0, false}, {"c", 1, true}, {"d", 1, false}});
  s.PripravSeznam(vlastni, false);
  // The order value weighs more than sleeping: c and d share 1, so awake d goes first, yet a with
  // order 2 follows the sleeping c.
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{1, 3, 2, 0}));
  s.Serad(true);
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{0, 3, 2, 1}));
  for (int32_t i = 0; i < s.Count(); ++i) {
    EXPECT_EQ(s[i]->PocetPrvku, 0);
    EXPECT_EQ(s[i]->Vrstva, vlastni[s[i]->PuvodniCisloVrstvy]);
  }
}

TEST(VrstvySerazene, AbecedneVCeskemLokalu) {
  CeskyLokalVrstev lokal;
  const tVrstvySeznam seznam = Seznam({{"dub", 0, false},
                                       {"Zahrada", 0, false},
                                       {"čtverce", 0, false},
                                       {"Altán", 0, true},
                                       {"Cesta", 0, false},
                                       {"chodník", 0, false}});
  tVrstvySeznamSerazeny s;
  s.PripravSeznam(seznam, false);
  s.SeradAbecedne(false);
  // Czech order: c, č, d, ..., ch after h; sleeping layers last.
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{4, 2, 0, 5, 1, 3}));
  // Only the awake layers are reversed; the sleeping "Altán" stays last.
  s.SeradAbecedne(true);
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{1, 5, 0, 2, 4, 3}));
}

TEST(VrstvySerazene, UspaneNaKonecAPoznamenaniPoradi) {
  tVrstvySeznam seznam =
      Seznam({{"a", 0, true}, {"b", 1, false}, {"c", 2, true}, {"d", 3, false}, {"e", 4, true}, {"f", 5, false}});
  tVrstvySeznamSerazeny s;
  s.PripravSeznam(seznam, true);
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
  // Moves the sleeping layers behind the others but keeps the sequence within both groups.
  s.DejUspaneNaKonec();
  EXPECT_EQ(Cisla(s), (std::vector<int32_t>{5, 3, 1, 4, 2, 0}));

  s.PoznamenejPoradi();
  // Each value is the layer's position in the view: layer 5 stands first and gets 0, layer 0
  // stands last and gets 5.
  const int32_t ocekavane[] = {5, 2, 4, 1, 3, 0};
  for (int32_t i = 0; i < seznam.Count(); ++i) EXPECT_EQ(seznam[i]->Poradi, ocekavane[i]) << i;
  EXPECT_EQ(s.NejvyssiPoradi(), 5);
  // The stored order gives the same view again.
  tVrstvySeznamSerazeny znovu;
  znovu.PripravSeznam(seznam, false);
  EXPECT_EQ(Cisla(znovu), Cisla(s));
}

TEST(VrstvySerazene, HledaniPoradiOdliseniAPocty) {
  tVrstvySeznamSerazeny prazdny;
  EXPECT_EQ(prazdny.NejvyssiPoradi(), 0);
  EXPECT_FALSE(prazdny.ObsahujeBarevneOdliseni());

  tVrstvySeznam seznam = Seznam({{"a", -4, false}, {"b", -2, false}, {"c", -9, false}});
  tVrstvySeznamSerazeny s;
  s.PripravSeznam(seznam, false);
  EXPECT_EQ(s.NejvyssiPoradi(), 0);  // never below 0
  // Ascending orders -9, -4, -2 give the view 2, 0, 1, so layer 1 sits at position 2.
  EXPECT_EQ(s.NajdiVrstvu(1), 2);
  EXPECT_EQ(s.NajdiVrstvu(3), -1);
  EXPECT_EQ(s.NajdiVrstvu(seznam[2]), 0);
  const tVrstvaObj cizi;
  EXPECT_EQ(s.NajdiVrstvu(&cizi), -1);

  EXPECT_FALSE(s.ObsahujeBarevneOdliseni());
  // Highlight 0 counts as set, unlike the default 255. The view sees the change without being
  // prepared again.
  seznam[1]->BarevneOdliseni = 0;
  EXPECT_TRUE(s.ObsahujeBarevneOdliseni());

  tVrstvyPocetPrvku pocty;
  // Layer 7 does not exist in the view; its element must not disturb the counts of the others.
  for (int16_t vrstva : {0, 2, 2, 7, 2}) pocty.PridejPrvek(vrstva);
  EXPECT_EQ(pocty[2], 3);
  s.DoplnPoctyPrvku(&pocty);
  EXPECT_EQ(s[s.NajdiVrstvu(0)]->PocetPrvku, 1);
  EXPECT_EQ(s[s.NajdiVrstvu(1)]->PocetPrvku, 0);
  EXPECT_EQ(s[s.NajdiVrstvu(2)]->PocetPrvku, 3);
  s.DoplnPoctyPrvku(nullptr);
  EXPECT_EQ(s[s.NajdiVrstvu(2)]->PocetPrvku, 3);
}
