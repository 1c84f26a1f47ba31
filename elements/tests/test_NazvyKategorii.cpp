/*
 * Checks two lookups that turn a numeric code into a Czech caption, one for categories and one for
 * element types. Both answer a question mark for codes they do not know.
 */
#include "elements/NazvyKategorii.h"

#include "elements/StavProgramu.h"

#include <gtest/gtest.h>

TEST(NazvyKategorii, CaptionsByCodeWithNetworksFromTheLoadedNames) {
  InicializujStavProgramu({});
  // Here -1 gives an empty caption, while its neighbours 0 and -2 give the question mark.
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

TEST(NazvyKategorii, CaptionsOfElementTypes) {
  // Two codes may share a caption, as 51 and 52 do. Unlike with categories, -1 has no special
  // meaning and gives the question mark.
  const struct {
    SmallInt kod;
    const char* nazev;
  } pripady[] = {
      {1, "Rostlina"},          {21, "Květinový záhon"},  {43, "Květina"},
      {51, "Průřez terénem"},   {52, "Průřez terénem"},   {62, "Šrafování svahu"},
      {893, "Oblast pro tisk (nepravidelná)"},            {900, "Oblast pro tisk (obdélníková)"},
      {906, "Trojúhelník terénu"}, {0, "?"},              {63, "?"},
      {895, "?"},               {897, "?"},               {-1, "?"},
  };
  for (const auto& p : pripady) EXPECT_EQ(NazevTypuPrvku(p.kod), QString::fromUtf8(p.nazev)) << p.kod;
}
