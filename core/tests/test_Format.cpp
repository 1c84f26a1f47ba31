/*
 * Pins the text form of numbers in both directions: patterns filled with arguments, reals and
 * integers written out, and text parsed back. Where separators matter, the settings are passed in
 * explicitly, so the expected strings do not hang on the shared settings. Most tests walk a table
 * of input and expected result, and parsing is tried both through the variants that return a flag
 * and those that throw.
 */
#include "core/Format.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The values are the decimal, thousands and list separators, in that order. The two sets differ in
// all three, so a swapped or ignored separator changes the result.
const TFormatSettings Tecka{u'.', u',', u','};
const TFormatSettings Carka{u',', QChar(0x00A0), u';'};

TEST(Format, CeskyLokalDavaCarkuANezlomitelnouMezeru) {
  TFormatSettings cs = TFormatSettings::ZLokalu(QLocale(QStringLiteral("cs_CZ")));
  EXPECT_EQ(cs.DecimalSeparator, u',');
  EXPECT_EQ(cs.ThousandSeparator, QChar(0x00A0));
  EXPECT_EQ(cs.ListSeparator, u';');
  // Without a precision %n writes two decimals, hence 1234,50 for 1234.5.
  EXPECT_EQ(Format("%n", {1234.5}, cs), QString::fromUtf8("1\u00A0234,50"));

  TFormatSettings en = TFormatSettings::ZLokalu(QLocale(QStringLiteral("en_US")));
  EXPECT_EQ(en.DecimalSeparator, u'.');
  EXPECT_EQ(en.ListSeparator, u',');

  EXPECT_EQ(FormatCiselInvariantni.DecimalSeparator, u'.');
  EXPECT_EQ(FormatCiselInvariantni.ThousandSeparator, u' ');
  EXPECT_EQ(Format("%.3n", {-1234567.0}, FormatCiselInvariantni), "-1 234 567.000");
}

TEST(Format, Specifikatory) {
  struct Pripad {
    // Precision means something different for each type: minimum digits for %d, where the sign is
    // not counted (-5 with %.4d gives -0005), maximum length for %s, decimals for %f and
    // significant digits for %e.
    const char* vzor;
    // The C++ type of an argument matters: -1 under %x gives eight digits as an int and sixteen as
    // an int64_t. A star takes its width or precision from this list, ahead of the value. An
    // explicit index also moves the position, so "%1:s %s" goes on with the third argument.
    std::vector<TFormatArg> argumenty;
    const char* ocekavano;
  };
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The stored binary value
  // decides: 1.005 is held slightly below the half and gives 1.00, while 0.125 is exact and gives
  // 0.13. A negative number that rounds to zero loses its sign.
  const Pripad pripady[] = {
      {"%d", {42}, "42"},
      {"%d", {-7}, "-7"},
      {"%.2d", {5}, "05"},
      {"%.4d", {-5}, "-0005"},
      {"Nebe%.2d.jpg", {3}, "Nebe03.jpg"},
      {"%5d|%-5d|", {12, 12}, "   12|12   |"},
      {"%*d", {4, 7}, "   7"},
      {"%u", {-1}, "4294967295"},
      {"%x", {255}, "FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%x", {int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
      {"%.4x", {26}, "001A"},
      {"%d", {int64_t(-9223372036854775807LL - 1)}, "-9223372036854775808"},
      {"%s (%d)", {"Buk", 3}, "Buk (3)"},
      {"%.2s", {"abcdef"}, "ab"},
      {"%0:s-%1:s-%0:s", {"a", "b"}, "a-b-a"},
      {"%1:s %s", {"a", "b", "c"}, "b c"},
      {"%0:5s %1:-4s|", {"ab", "cd"}, "   ab cd  |"},
      {"100%%", {}, "100%"},
      {"%f", {1.0}, "1.00"},
      {"%.3f", {-0.0004}, "0.000"},
      {"%.0f", {2.5}, "3"},
      {"%.0f", {-2.5}, "-3"},
      {"%.2f", {0.125}, "0.13"},
      {"%.2f", {1.005}, "1.00"},
      {"%.1f", {0.05}, "0.1"},
      {"%.1f", {9.96}, "10.0"},
      {"%.2f", {3}, "3.00"},
      {"%.*f %s", {3, 1.5, "m"}, "1.500 m"},
      {"%n", {1234567.891}, "1,234,567.89"},
      {"%.0n", {999.5}, "1,000"},
      {"%.1n", {-12.34}, "-12.3"},
      {"%e", {1.5}, "1.50000000000000E+000"},
      {"%.3e", {-12345.0}, "-1.23E+004"},
      {"%.2e", {0.000123}, "1.2E-004"},
      {"%g", {90.0}, "90"},
      {"%g", {0.1 + 0.2}, "0.3"},
      {"%8.3f|", {3.14159}, "   3.142|"},
  };
  for (const Pripad& p : pripady)
    EXPECT_EQ(Format(QString::fromUtf8(p.vzor), p.argumenty, Tecka), QString::fromUtf8(p.ocekavano)) << p.vzor;

  EXPECT_EQ(Format("%.2f", {2.25}, Carka), "2,25");
  // A pointer is written with two digits for each byte and no prefix, so a null pointer is 16
  // zeros in a 64-bit build and 8 in a 32-bit one.
  EXPECT_EQ(Format("%p", {static_cast<const void*>(nullptr)}, Tecka),
            QString(static_cast<int>(sizeof(void*) * 2), u'0'));
}

TEST(Format, ChybnyVzorVyvolaChybuPrevodu) {
  struct Pripad {
    const char* vzor;
    std::vector<TFormatArg> argumenty;
  };
  // Conversion goes one way only: %d refuses a real, although %.2f accepts the integer 3 in the
  // table above.
  const Pripad pripady[] = {
      {"%d", {1.5}},       // a real is no integer
      {"%s", {5}},         // nor is a number a text
      {"%d %d", {1}},      // too few arguments
      {"%3:d", {1, 2}},    // index past the end
      {"%", {1}},          // unfinished
      {"%k", {1}},         // unknown type
      {"%f", {"text"}},
  };
  for (const Pripad& p : pripady)
    EXPECT_THROW(Format(QString::fromUtf8(p.vzor), p.argumenty, Tecka), EConvertError) << p.vzor;
}

TEST(Format, FloatToStr) {
  struct Pripad {
    double hodnota;
    const char* ocekavano;
  };
  // At most 15 significant digits are written, which hides the binary error of 0.1 + 0.2. The
  // plain form holds up to 1e14 and down to 0.0001; 1e15 and 0.00001 switch to an exponent.
  const Pripad pripady[] = {
      {0, "0"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {28.6478897565412, "28.6478897565412"},
      {-1234.5, "-1234.5"},
      {100, "100"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.25e-7, "-1.25E-7"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NAN"},
      {5e-324, "4.94065645841247E-324"},
      {1.7976931348623157e308, "1.79769313486232E308"},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(FloatToStr(p.hodnota, Tecka), QString::fromUtf8(p.ocekavano)) << p.ocekavano;
  EXPECT_EQ(FloatToStr(2.5, Carka), "2,5");
}

TEST(Format, FloatToStrF) {
  EXPECT_EQ(FloatToStrF(1.0 / 3, ffGeneral, 7, 0, Tecka), "0.3333333");
  // With ffGeneral the third argument limits the significant digits. Eight digits before the
  // decimal mark do not fit into 7, so the exponent form is used.
  EXPECT_EQ(FloatToStrF(12345678.0, ffGeneral, 7, 0, Tecka), "1.234568E7");
  EXPECT_EQ(FloatToStrF(2.0 * M_PI, ffGeneral, 3, 0, Tecka), "6.28");
  EXPECT_EQ(FloatToStrF(1234.5, ffFixed, 15, 1, Carka), "1234,5");
  // For ffFixed and ffNumber the fourth argument gives the decimals. With none, 1234.5 goes up to
  // 1235, where rounding to even would give 1234.
  EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 0, Carka), QString::fromUtf8("1\u00A0235"));
  // Here the 4 counts significant digits and the 2 is the least number of exponent digits.
  EXPECT_EQ(FloatToStrF(1.0, ffExponent, 4, 2, Tecka), "1.000E+00");
}

TEST(Format, PrevodTextuNaCislo) {
  struct Pripad {
    const char* text;
    bool ok;
    double hodnota;
  };
  // Spaces around the number are ignored, but a group space inside it is refused. One side of the
  // decimal mark may be empty, not both, and an overflow such as 1e999 fails instead of giving
  // infinity.
  const Pripad pripady[] = {
      {"2,5", true, 2.5},      {" -0,125 ", true, -0.125}, {"1e3", true, 1000},  {"1,5E-2", true, 0.015},
      {",5", true, 0.5},       {"3,", true, 3},            {"+7", true, 7},      {"2.5", false, 0},
      {"1 234,5", false, 0},   {"", false, 0},             {"-", false, 0},      {"1e", false, 0},
      {"abc", false, 0},       {"1,5x", false, 0},         {"1e999", false, 0},  {",", false, 0},
  };
  for (const Pripad& p : pripady) {
    // The value is compared only after a success, so the table makes no promise about the output
    // of a failed conversion.
    double v = -99;
    EXPECT_EQ(TryStrToFloat(QString::fromUtf8(p.text), v, Carka), p.ok) << p.text;
    if (p.ok) {
      EXPECT_DOUBLE_EQ(v, p.hodnota) << p.text;
    }
  }
  EXPECT_THROW(StrToFloat("2.5", Carka), EConvertError);
  EXPECT_EQ(StrToFloat("2.5", Tecka), 2.5);
}

TEST(Format, PrevodTextuNaCeleCislo) {
  struct Pripad {
    const char* text;
    bool ok;
    int32_t hodnota;
  };
  // Hexadecimal text may fill all 32 bits and is taken as a bit pattern, so $FFFFFFFF is -1.
  // Decimal text must fit the signed range, so 2147483648 is refused.
  const Pripad pripady[] = {
      {"42", true, 42},          {" -17 ", true, -17},       {"$1F", true, 31},
      {"0x10", true, 16},        {"$FFFFFFFF", true, -1},    {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0}, {"1.5", false, 0},
      {"", false, 0},            {"12a", false, 0},          {"$", false, 0},
  };
  for (const Pripad& p : pripady) {
    int32_t v = -99;
    EXPECT_EQ(TryStrToInt(QString::fromUtf8(p.text), v), p.ok) << p.text;
    if (p.ok) {
      EXPECT_EQ(v, p.hodnota) << p.text;
    }
  }
  EXPECT_THROW(StrToInt("x"), EConvertError);
  EXPECT_EQ(IntToStr(-123), "-123");
}

}  // namespace
