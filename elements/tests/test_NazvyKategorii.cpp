#include "elements/NazvyKategorii.h"

#include "elements/StavProgramu.h"

#include <gtest/gtest.h>

TEST(NazvyKategorii, CaptionsByCodeWithNetworksFromTheLoadedNames) {
  InicializujStavProgramu({});
  const struct {
    SmallInt kod;
    const char* nazev;
  } pripady[] = {
      {6, "Listnáč, strom, nový"}, {1, "Jehličnan, strom, stávající"}, {25, "Prolézačka"},
      {26, "Vodovod"},             {31, "Teplovod"},                    {32, "Potok"},
      {66, "Spojka potrubí"},      {67, "Drenážní potrubí"},           {68, "Praporek"},
      {83, "Šrafování svahu"},     {-1, ""},                            {0, "?"},
      {84, "?"},                   {-2, "?"},
  };
  for (const auto& p : pripady) EXPECT_EQ(NazevKategoriePrvku(p.kod), QString::fromUtf8(p.nazev)) << p.kod;
}
