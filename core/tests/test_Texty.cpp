/*
 * Checks the text helpers: Czech year counts, splitting and joining, similarity, natural order,
 * accents, numbers with a dot and units in labels. Most tests run a table of inputs through
 * functions that return a new text. OddelPrvniCast and NastavJednotkuPopisku change what they are
 * given instead, so there the argument itself is checked. The number test switches the global
 * FormatSettings and has to put it back.
 */
#include "core/Texty.h"

#include "core/Format.h"

#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(Texty, PocetLet) {
  struct Pripad {
    int n;
    const char* text;
  };
  // The absolute value picks the word: 1 takes "rok", 2 to 4 "roky", everything else including 0
  // "let". So -2 gives "-2 roky".
  const Pripad pripady[] = {{1, "1 rok"},   {3, "3 roky"}, {4, "4 roky"},  {5, "5 let"},
                            {0, "0 let"},   {-2, "-2 roky"}, {-1, "-1 rok"}, {12, "12 let"}};
  for (const Pripad& p : pripady) {
    EXPECT_EQ(FormatujPocetLet(static_cast<int16_t>(p.n)), QString::fromUtf8(p.text));
    EXPECT_EQ(PocetLetText(p.n), QString::fromUtf8(p.text));
  }
  // The smallest int has no positive counterpart, so simply negating it would overflow. It is
  // written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(PocetLetText(-2147483647 - 1), "-2147483648 let");
}

TEST(Texty, CastiTextu) {
  QString s = "a;b;c";
  // The part before the separator is returned and s keeps the rest without the separator. If there
  // is none, the whole text is returned and s ends up empty.
  EXPECT_EQ(OddelPrvniCast(s, u';'), "a");
  EXPECT_EQ(s, "b;c");
  s = "abc";
  EXPECT_EQ(OddelPrvniCast(s, u';'), "abc");
  EXPECT_EQ(s, "");

  // An empty replacement removes the bracket together with the space before it. A bracket with no
  // space in front, as in "Buk(x)" below, is not treated as one.
  EXPECT_EQ(NastavTextVZavorce(QString::fromUtf8("Buk (lesní)"), ""), "Buk");
  EXPECT_EQ(NastavTextVZavorce(QString::fromUtf8("Buk (lesní)"), "x"), "Buk (x)");
  EXPECT_EQ(TextPredZavorkou("Buk(x)"), "Buk(x)");
  EXPECT_EQ(SpojNeprazdne({"a", "", "b", ""}, ", "), "a, b");
  EXPECT_EQ(OdstranKoncoveCislice(" Strom 12"), "Strom");
  EXPECT_EQ(OpakujZnak(3, u'x'), "xxx");
  EXPECT_EQ(OpakujZnak(-1, u'x'), "");
  EXPECT_EQ(NeprazdnyNeboVychozi("", "v"), "v");
}

TEST(Texty, Podobnost) {
  // Case is ignored and the match is measured against the longer text: "ab" out of three letters
  // gives 2/3, "žluť" out of nine gives 4/9. Two empty texts count as equal.
  EXPECT_DOUBLE_EQ(PodobnostTextu("abc", "ABD"), 2.0 / 3);
  EXPECT_DOUBLE_EQ(PodobnostTextu("", ""), 1);
  EXPECT_DOUBLE_EQ(PodobnostTextu("a", ""), 0);
  EXPECT_DOUBLE_EQ(PodobnostTextu(QString::fromUtf8("žluť"), QString::fromUtf8("ŽLUŤOUČKÝ")), 4.0 / 9);
}

TEST(Texty, PrirozenePoradi) {
  struct Pripad {
    const char* a;
    const char* b;
    int znamenko;
  };
  // Runs of digits compare by value, so 2 comes before 10 and leading zeros do not matter. In
  // "a007b" and "a7c" the numbers tie and the letters after them decide.
  const Pripad pripady[] = {
      {"item2", "item10", -1}, {"a10", "a9", 1},        {"a01", "a1", 0},         {"Plan 3a", "plan 3A", 0},
      {"a007b", "a7c", -1},    {"", "a", -1},           {"abc", "abd", -1},       {"x2", "x", 1},
      // A run too long for 64 bits counts as 0.
      {"a99999999999999999999", "a1", -1},
  };
  for (const Pripad& p : pripady) {
    int r = PorovnejPrirozene(p.a, p.b);
    EXPECT_EQ((r > 0) - (r < 0), p.znamenko) << p.a << " / " << p.b;
    // Swapping the texts must flip the sign. std::sort, used below, depends on such a consistent
    // order.
    int opacne = PorovnejPrirozene(p.b, p.a);
    EXPECT_EQ((opacne > 0) - (opacne < 0), -p.znamenko) << p.b << " / " << p.a;
  }

  QStringList seznam = {"item10", "Item1", "item2", "item 3"};
  std::sort(seznam.begin(), seznam.end(), [](const QString& a, const QString& b) { return PorovnejPrirozene(a, b) < 0; });
  // "item 3" comes first because a space sorts before a digit.
  EXPECT_EQ(seznam, QStringList({"item 3", "Item1", "item2", "item10"}));
}

TEST(Texty, Diakritika) {
  EXPECT_EQ(OdstranDiakritiku(QString::fromUtf8("Žluťoučký kůň úpěl ďábelské ódy")),
            "Zlutoucky kun upel dabelske ody");
  EXPECT_EQ(OdstranDiakritiku(""), "");
  // "Ä" is a letter plus a mark that can be dropped, while "ß" has no such parts and stays.
  EXPECT_EQ(OdstranDiakritiku(QString::fromUtf8("Ärger ß")), QString::fromUtf8("Arger ß"));
}

TEST(Texty, CisloSTeckouNezavisleNaLokalu) {
  TFormatSettings puvodni = FormatSettings();
  FormatSettings() = TFormatSettings::ZLokalu(QLocale(QStringLiteral("cs_CZ")));
  EXPECT_EQ(FormatujCisloSTeckou("%.8f", 49.5), "49.50000000");
  // No thousands separators appear, although "n" normally adds them, and the exact half .125
  // rounds away from zero to .13.
  EXPECT_EQ(FormatujCisloSTeckou("%.2n", -1234567.125), "-1234567.13");
  // German uses the dot for thousands, so this shows that the dot in the result is the decimal
  // one.
  FormatSettings() = TFormatSettings::ZLokalu(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(FormatujCisloSTeckou("%.1n", 1234.5), "1234.5");
  FormatSettings() = puvodni;
}

TEST(Texty, JednotkaPopisku) {
  struct Pripad {
    const char* puvodni;
    bool mm;
    const char* novy;
  };
  // An existing unit is replaced and a missing one is added before the colon. Spaces around the
  // colon go, so "Výška [mm] :  " becomes "Výška [m]:".
  const Pripad pripady[] = {
      {"Šířka [m]:", true, "Šířka [mm]:"}, {"Výška", false, "Výška [m]"},   {"Výška [mm] :  ", false, "Výška [m]:"},
      {"", true, "[mm]"},                  {":", false, "[m]:"},           {"Délka [m]", true, "Délka [mm]"},
  };
  QLabel popisek;
  for (const Pripad& p : pripady) {
    popisek.setText(QString::fromUtf8(p.puvodni));
    NastavJednotkuPopisku(&popisek, p.mm);
    EXPECT_EQ(popisek.text(), QString::fromUtf8(p.novy)) << p.puvodni;
  }
  // Without a label the call must simply return.
  NastavJednotkuPopisku(nullptr, true);
}

}  // namespace
