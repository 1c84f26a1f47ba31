/*
 * Checks how typed text becomes a number, first through conversions that need no widget, then
 * through line edits and a combo box in a shown window. Refused input shows itself in two ways:
 * the text of the thrown exception, and the focus and selection left on the offending box. The
 * fixture tests expect comma decimals, while the two table tests at the end set the shared
 * FormatSettings() for each row and put back the saved copy when the loop is done.
 */
#include "core/CislaZEditu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "core/Vyrazy.h"
#include "core/tests/CeskeNastaveni.h"

namespace {

// A window with the box under test and another control that holds the focus first,
// so a test sees the focus move to the offending box.
struct tOkno {
  // Must stay the first member: members are initialised in declaration order, and both line edits
  // take this window as their parent. The window then owns them, so the raw pointers are not
  // deleted here.
  std::unique_ptr<QWidget> Okno = std::make_unique<QWidget>();
  QLineEdit* Jiny = new QLineEdit(Okno.get());
  QLineEdit* Edit = new QLineEdit(Okno.get());

  explicit tOkno(const QString& aText) {
    auto* rozvrzeni = new QVBoxLayout(Okno.get());
    rozvrzeni->addWidget(Jiny);
    rozvrzeni->addWidget(Edit);
    Okno->show();
    // Edit has to start without the focus, or a later check that the focus is on it would pass
    // even if the reader had moved nothing.
    Jiny->setFocus();
    Edit->setText(aText);
  }
};

using Vyrazy = CeskeNastaveni;
using CislaZEditu = CeskeNastaveni;

TEST_F(Vyrazy, ReadsTheUsersNotationAndArithmetic) {
  // The thousands gap may be a plain or a no-break space, and empty or blank text counts as 0
  // instead of failing. The arguments of max are split by a semicolon because the comma is the
  // decimal mark.
  const struct {
    const char16_t* Text;
    double Hodnota;
  } pripady[] = {
      {u"1 234,5", 1234.5},  {u"1\u00A0234,5", 1234.5}, {u"2*1,5", 3},      {u"", 0},
      {u"  ", 0},            {u"(1+2)^2", 9},           {u"-0,25", -0.25},   {u"sqrt(16)", 4},
      {u"2*PI", 6.283185307179586}, {u"max(1;4)", 4},
  };
  for (const auto& p : pripady) {
    const QString text = QString::fromUtf16(p.Text);
    EXPECT_DOUBLE_EQ(VyhodnotVyraz(text), p.Hodnota) << text.toStdString();
  }
}

TEST_F(Vyrazy, FailuresNameTheExpressionAndGiveZeroWhereAsked) {
  // Division by zero is refused like a syntax error, so no infinity reaches the caller.
  for (const char* text : {"2*/3", "1/0", "abc", "1,2,3", "(1"}) {
    try {
      VyhodnotVyraz(QString::fromUtf8(text));
      // ADD_FAILURE lets the loop go on to the next text, where FAIL would return from the whole
      // test.
      ADD_FAILURE() << text << " was accepted";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Chyba při zpracování matematického výrazu \"")))
          << e.Message.toStdString();
    }
    // The variant without exceptions turns the same bad texts into 0, so its caller cannot tell
    // them from a real zero.
    EXPECT_EQ(TextNaCisloBezChyby(QString::fromUtf8(text)), 0) << text;
  }
}

TEST_F(Vyrazy, StrictAndTolerantConversions) {
  EXPECT_DOUBLE_EQ(TextNaDouble(QStringLiteral(" 2,5 ")), 2.5);
  EXPECT_EQ(TextNaDouble(QString()), 0);
  // The strict conversion trims spaces and takes empty text as 0, but it accepts only the decimal
  // mark of the current notation. The tolerant one below also takes a dot and grouped thousands,
  // yet still refuses a stray letter.
  EXPECT_THROW(TextNaDouble(QStringLiteral("2.5")), EConvertError);
  EXPECT_DOUBLE_EQ(TextNaDoubleTolerantni(QStringLiteral("2.5")), 2.5);
  EXPECT_DOUBLE_EQ(TextNaDoubleTolerantni(QStringLiteral("1 002,5")), 1002.5);
  EXPECT_THROW(TextNaDoubleTolerantni(QStringLiteral("2x")), EConvertError);
}

TEST_F(CislaZEditu, BadDecimalReportsOneMessageAndSelectsTheBox) {
  tOkno o(QStringLiteral("2*/3"));
  try {
    DesetinneCisloZEditu(o.Edit);
    FAIL() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
  }
  // focusWidget() on the window names the child holding its focus even if the platform never
  // activates the window.
  EXPECT_EQ(o.Okno->focusWidget(), o.Edit);
  // The selection must cover the full text, so that the next keystroke replaces the bad entry.
  EXPECT_EQ(o.Edit->selectedText(), QStringLiteral("2*/3"));
}

TEST_F(CislaZEditu, ComboBoxTextIsReadTheSameWay) {
  // Braces are needed: with round brackets this line would declare a function named o.
  tOkno o{QString()};
  auto* combo = new QComboBox(o.Okno.get());
  // lineEdit() returns null for a combo box that is not editable, and the selection check below
  // goes through it.
  combo->setEditable(true);
  // A child created after its window was shown stays hidden until it is shown itself.
  combo->show();
  combo->setCurrentText(QStringLiteral("1 000,5+1"));
  EXPECT_DOUBLE_EQ(DesetinneCisloZComboBoxu(combo), 1001.5);
  combo->setCurrentText(QStringLiteral("2*/3"));
  EXPECT_THROW(DesetinneCisloZComboBoxu(combo), Exception);
  EXPECT_EQ(o.Okno->focusWidget(), combo);
  EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("2*/3"));
}

TEST_F(CislaZEditu, EmptyBoxesAndIntegers) {
  tOkno o{QString()};
  EXPECT_EQ(DesetinneCisloZEditu(o.Edit), 0);
  EXPECT_EQ(CeleCisloZPrvku(o.Edit), 0);
  // With false as the second argument an empty box is an error and takes the focus, although
  // CeleCisloZPrvku has just read the same box as 0.
  EXPECT_THROW(CeleCisloZEditu(o.Edit, false), Exception);
  EXPECT_EQ(o.Okno->focusWidget(), o.Edit);

  o.Edit->setText(QStringLiteral(" 007 "));
  EXPECT_EQ(CeleCisloZEditu(o.Edit, true), 7);
  // Reading also rewrites the box: the spaces and leading zeros of " 007 " are gone.
  EXPECT_EQ(o.Edit->text(), QStringLiteral("7"));
  o.Edit->setText(QStringLiteral("1,5"));
  try {
    CeleCisloZPrvku(o.Edit);
    FAIL() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Hodnota (celé číslo) je chybně zadána."));
  }
}

TEST_F(CislaZEditu, RangeCheckAndEmptyAllowed) {
  tOkno o{QString()};
  // With true as the last argument an empty box gives 0 although 0 lies below the lower limit 1.
  // With false it is still read as 0 but then fails the range, which is why the message quotes
  // 0,00.
  EXPECT_EQ(DesetinneCisloVRozsahu(o.Edit, 1, 5, true), 0);
  try {
    DesetinneCisloVRozsahu(o.Edit, 1, 5, false);
    FAIL() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Vámi zadaná hodnota (0,00) je mimo povolený rozsah (1,00 - 5,00)."));
  }
  o.Edit->setText(QStringLiteral("2*2"));
  // The expression is evaluated before the range check: 2*2 gives 4, which lies within 1 to 5.
  EXPECT_EQ(DesetinneCisloVRozsahu(o.Edit, 1, 5, false), 4);
  o.Edit->setText(QStringLiteral("1 500"));
  try {
    DesetinneCisloVRozsahu(o.Edit, 1, 1000, false);
    FAIL() << "accepted";
  } catch (const Exception& e) {
    // The message is formatted from the number and not copied from the box, so the plain space
    // typed in "1 500" comes back as a no-break space.
    EXPECT_EQ(e.Message, QStringLiteral("Vámi zadaná hodnota (1\u00A0500,00) je mimo povolený rozsah (1,00 - 1\u00A0000,00)."));
  }
}

TEST_F(CislaZEditu, ShowingAndCanonicalForm) {
  tOkno o(QStringLiteral("x"));
  // Zero is shown as an empty box, matching the readers that take an empty box as 0. The initial
  // "x" proves that the old text is really cleared.
  ZobrazDesetinneCislo(o.Edit, 0);
  EXPECT_EQ(o.Edit->text(), QString());
  ZobrazDesetinneCislo(o.Edit, 0.5);
  EXPECT_EQ(o.Edit->text(), QStringLiteral("0,5"));
  ZobrazCeleCislo(o.Edit, 0);
  EXPECT_EQ(o.Edit->text(), QString());

  o.Edit->setText(QStringLiteral("3/4"));
  EXPECT_DOUBLE_EQ(DesetinneCisloZEdituSUpravou(o.Edit, true), 0.75);
  EXPECT_EQ(o.Edit->text(), QStringLiteral("0,75"));
  o.Edit->setText(QString());
  // Here the empty box is filled with "0", unlike the display function above, which leaves zero
  // blank.
  EXPECT_EQ(DesetinneCisloZEdituSUpravou(o.Edit, true), 0);
  EXPECT_EQ(o.Edit->text(), QStringLiteral("0"));
}

// A separator is a thousands separator only between groups of three digits; a single
// decimal mark of the other notation is read as a decimal mark, and any other separator
// inside a number is refused with the number message, never read as a larger number.
TEST(CislaZEdituVNotaci, SeparatorsNeverMakeALargerNumber) {
  // A copy, not a reference, because each row below overwrites the shared settings.
  const TFormatSettings puvodni = FormatSettings();
  // In the C locale "1,250" has three digits after the comma and is 1250, while "1,25" has two and
  // is 1.25. In Czech "12 34" fails because its last group is too short.
  const struct {
    const char* Lokal;
    const char16_t* Text;
    double Hodnota;  // NaN: refused
  } pripady[] = {
      {"C", u"1,5", 1.5},          {"C", u"1,25", 1.25},        {"C", u"1.5", 1.5},
      {"C", u"1,250", 1250},       {"C", u"1,234,567.5", 1234567.5}, {"C", u"2*1,5", 3},
      {"C", u"12,34,5", NAN},      {"C", u"1,5.2", NAN},        {"C", u"1 5", NAN},
      {"C", u"1 000", 1000},       {"C", u"0.5,5", NAN},
      {"cs_CZ", u"1,5", 1.5},      {"cs_CZ", u"1.5", 1.5},      {"cs_CZ", u"1 234,5", 1234.5},
      {"cs_CZ", u"1 234", 1234}, {"cs_CZ", u"12 34", NAN},  {"cs_CZ", u"1.234,5", NAN},
      {"cs_CZ", u"1,2,3", NAN},
  };
  for (const auto& p : pripady) {
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QString::fromLatin1(p.Lokal)));
    const QString text = QString::fromUtf16(p.Text);
    tOkno o(text);
    const std::string popis = std::string(p.Lokal) + " " + text.toStdString();
    // NaN never equals itself, so a row that expects refusal can only be recognised with isnan.
    if (std::isnan(p.Hodnota)) {
      try {
        DesetinneCisloZEditu(o.Edit);
        ADD_FAILURE() << popis << " was accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")) << popis;
      }
    } else {
      EXPECT_DOUBLE_EQ(DesetinneCisloZEditu(o.Edit), p.Hodnota) << popis;
    }
  }
  FormatSettings() = puvodni;
}

// A number typed where only a number goes (no arithmetic): either decimal mark in either
// notation, but never two marks or groups.
TEST(CislaZEdituVNotaci, ATypedNumberTakesEitherDecimalMark) {
  const TFormatSettings puvodni = FormatSettings();
  const struct {
    const char* Lokal;
    const char* Text;
    double Hodnota;  // NaN: refused
  } pripady[] = {
      {"en_GB", "2,5", 2.5}, {"en_GB", "2.5", 2.5}, {"en_GB", "-0,25", -0.25}, {"en_GB", "1,2.5", NAN},
      {"en_GB", "1,2,5", NAN}, {"en_GB", "", NAN},  {"cs_CZ", "2,5", 2.5},     {"cs_CZ", "2.5", 2.5},
      {"cs_CZ", "1.2,5", NAN}, {"cs_CZ", "2x", NAN},
  };
  for (const auto& p : pripady) {
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QString::fromLatin1(p.Lokal)));
    double v = -1;
    const bool precteno = TryZadaneCislo(QString::fromLatin1(p.Text), v);
    // Empty text is refused here, whereas the expression readers take it as 0.
    EXPECT_EQ(precteno, !std::isnan(p.Hodnota)) << p.Lokal << " " << p.Text;
    if (precteno) EXPECT_DOUBLE_EQ(v, p.Hodnota) << p.Lokal << " " << p.Text;
  }
  FormatSettings() = puvodni;
}

}  // namespace
