/*
 * Checks texts and orders computed from small inputs: line width captions, lists of months and the
 * vertices of a triangle sorted by height. Each test runs a table of inputs and expected results.
 * The caption test changes the shared format settings and restores them at the end.
 */
#include "core/BodTrojuhelnika.h"
#include "core/Format.h"
#include "core/Popisy.h"
#include "testing/TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Popisy, LineWidthCaptionsInCzechLocale) {
  // FormatSettings() gives access to shared settings, so a copy is kept and put back on the last
  // line.
  TFormatSettings puvodni = FormatSettings();
  FormatSettings() = TFormatSettings::ZLokalu(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // The width follows the square root of 100 / scale: code 12 is 4 mm at 100, and 4 * sqrt(100 /
  // 1) = 40 mm at 1. A zero or negative scale leaves the base width.
  struct {
    uint8_t Kod;
    double Meritko;
    QString Popis;
  } pripady[] = {
      {4, 100, "0,25 mm"},  {6, 400, "0,25 mm"}, {4, 0, "0,25 mm"},      {4, -5, "0,25 mm"},
      {1, 100, "0,09 mm"},  {12, 100, "4,00 mm"}, {12, 1, "40,00 mm"},   {0, 100, "vlasová"},
      {254, 100, "dle vrstvy"}, {253, 0, "dle prvku"}, {252, 100, ""},   {252, 0, ""},
      {13, 100, "vlasová"}, {251, 100, "vlasová"},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(PopisTloustkyCary(p.Kod, p.Meritko), p.Popis) << int(p.Kod) << " at 1:" << p.Meritko;
  FormatSettings() = TFormatSettings::ZLokalu(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(PopisTloustkyCary(12, 0.0001), "4,000.00 mm") << "thousands separator of the locale";
  FormatSettings() = puvodni;
}

TEST(Popisy, MonthsAsRunsAndLists) {
  auto m = [](std::initializer_list<int> aMesice) {
    std::array<bool, 12> v{};
    for (int i : aMesice) v[i - 1] = true;
    return v;
  };
  // Two neighbouring months already form a run, but December and January do not join across the
  // year's end.
  struct {
    std::array<bool, 12> Mesice;
    QString Text;
  } pripady[] = {
      {m({5, 6, 7, 9}), "V.-VII., IX."},
      {m({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "I.-XII."},
      {m({1, 12}), "I., XII."},
      {m({}), ""},
      {m({3}), "III."},
      {m({11, 12}), "XI.-XII."},
      {m({1, 2, 4, 5, 6, 8}), "I.-II., IV.-VI., VIII."},
  };
  for (const auto& p : pripady) EXPECT_EQ(TextMesicu(p.Mesice, "-", ", "), p.Text);
}

TEST(Popisy, TriangleVerticesByRisingHeight) {
  // Equal heights keep their index order: 2, 1, 2 gives 1, 0, 2.
  struct {
    double Z0, Z1, Z2;
    tTriIndexy Poradi;
  } pripady[] = {
      {3, 2, 1, {2, 1, 0}}, {3, 1, 2, {1, 2, 0}}, {2, 1, 3, {1, 0, 2}}, {2, 3, 1, {2, 0, 1}},
      {1, 3, 2, {0, 2, 1}}, {1, 2, 3, {0, 1, 2}}, {5, 5, 5, {0, 1, 2}}, {2, 1, 2, {1, 0, 2}},
      {1, 2, 1, {0, 2, 1}}, {2, 2, 1, {2, 0, 1}}, {1, 1, 0, {2, 0, 1}}, {0, 1, 1, {0, 1, 2}},
  };
  for (const auto& p : pripady) {
    tTriBodyTrojuhelnikaD body{{{9, 9, p.Z0}, {8, 8, p.Z1}, {7, 7, p.Z2}}};
    tTriIndexy indexy{};
    tBodTrojuhelnikaD_RazeniPodleZ::Serad(body, indexy);
    EXPECT_EQ(indexy, p.Poradi) << p.Z0 << " " << p.Z1 << " " << p.Z2;
  }
}
