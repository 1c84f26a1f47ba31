/*
 * Turns numbers, dates and Format patterns into text and reads numbers back, with the separators
 * passed in as settings. Finite reals take one path: PresneCislice expands the double into exact
 * decimal digits, Zaokrouhli shortens them, and PevnyTvar or VedeckyTvar lays them out, so
 * rounding works on decimal digits. TFormatovac walks a pattern and sends its real specifiers down
 * the same path through FloatToStrF. The TryStrTo functions return false on bad text and leave the
 * output untouched, where StrToFloat and StrToInt throw.
 */
#include "core/Format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

const TFormatSettings FormatCiselInvariantni{u'.', u' ', u','};

TFormatSettings TFormatSettings::ZLokalu(const QLocale& aLokal) {
  TFormatSettings n;
  QString desetinny = aLokal.decimalPoint();
  QString skupiny = aLokal.groupSeparator();
  if (!desetinny.isEmpty()) n.DecimalSeparator = desetinny.at(0);
  if (!skupiny.isEmpty()) n.ThousandSeparator = skupiny.at(0);
  n.ListSeparator = n.DecimalSeparator == u',' ? u';' : u',';
  // The lookarounds match yy only where it stands alone, so "d.M.yy" becomes "d.M.yyyy" and a year
  // already written yyyy stays as it is.
  static const QRegularExpression dvaRoky(QStringLiteral("(?<!y)yy(?!y)"));
  n.ShortDateFormat = aLokal.dateFormat(QLocale::ShortFormat).replace(dvaRoky, QStringLiteral("yyyy"));
  n.ShortTimeFormat = aLokal.timeFormat(QLocale::ShortFormat);
  return n;
}

QString DateToStr(const QDate& aDatum, const TFormatSettings& aNastaveni) {
  return aDatum.toString(aNastaveni.ShortDateFormat);
}

QString TimeToStr(const QTime& aCas, const TFormatSettings& aNastaveni) { return aCas.toString(aNastaveni.ShortTimeFormat); }

QString DateTimeToStr(const QDateTime& aCas, const TFormatSettings& aNastaveni) {
  const QString datum = DateToStr(aCas.date(), aNastaveni);
  return aCas.time() == QTime(0, 0) ? datum : datum + u' ' + TimeToStr(aCas.time(), aNastaveni);
}

TFormatSettings FormatSettingsSystemu() { return TFormatSettings::ZLokalu(QLocale::system()); }

TFormatSettings& FormatSettings() {
  static TFormatSettings uzivatelske = TFormatSettings::ZLokalu(QLocale());
  return uzivatelske;
}

namespace {

// Maximum significant digits a real is shown with, whatever the requested precision.
constexpr int MaxCislic = 18;

// A finite value as 0.c1c2c3... x 10^Exponent; no leading or trailing zeros in
// Cislice, which is empty for zero.
struct TDesetinne {
  // 12.5 is held as "125" with Exponent 2, and 0.0625 as "625" with Exponent -1.
  std::string Cislice;
  int Exponent = 0;
  bool Zaporne = false;
};

// The exact decimal expansion of the binary value, so that rounding sees true ties only.
TDesetinne PresneCislice(double x) {
  TDesetinne d;
  d.Zaporne = std::signbit(x);
  x = std::fabs(x);
  if (x == 0) return d;
  int e2;
  std::frexp(x, &e2);
  // x = m * 2^q with m below 2^53; enough digits to print it exactly.
  int q = e2 - 53;
  // Each halving adds about 0.699 of a significant digit and each doubling about 0.301, so 7/10
  // and 31/100 err on the long side. For 0.5, q is -53 and 56 decimals are printed.
  int potreba = 18 + (q < 0 ? (-q * 7 + 9) / 10 : (q * 31 + 99) / 100);
  // The 16 spare characters hold the first digit, the point, an exponent such as e+308 and the
  // terminating null.
  std::string buf(static_cast<size_t>(potreba) + 16, '\0');
  int n = std::snprintf(buf.data(), buf.size(), "%.*e", potreba, x);
  buf.resize(static_cast<size_t>(n));
  size_t e = buf.find('e');
  std::string mantisa = buf.substr(0, e);
  int exp10 = std::atoi(buf.c_str() + e + 1);
  // Keeping digits only also drops the decimal point, whichever character the C locale prints for
  // it.
  for (char c : mantisa)
    if (c >= '0' && c <= '9') d.Cislice += c;
  while (!d.Cislice.empty() && d.Cislice.back() == '0') d.Cislice.pop_back();
  // printf puts one digit before the point and this form puts none, so 1.25e+01 becomes 0.125 x
  // 10^2.
  d.Exponent = exp10 + 1;
  return d;
}

// Keeps aPocet leading digits, rounding half away from zero.
void Zaokrouhli(TDesetinne& d, int aPocet) {
  if (static_cast<int>(d.Cislice.size()) <= aPocet) return;
  // A negative count means the value is under a tenth of the last place shown, so it rounds to
  // zero: 0.004 with one decimal has Exponent -2 and a count of -1.
  if (aPocet < 0) {
    d.Cislice.clear();
    return;
  }
  // The digits are exact, so the first one dropped decides alone, whatever follows it.
  bool nahoru = d.Cislice[static_cast<size_t>(aPocet)] >= '5';
  d.Cislice.resize(static_cast<size_t>(aPocet));
  if (nahoru) {
    int i = aPocet - 1;
    // The carry runs left through the nines. They would turn into trailing zeros, which this form
    // does not keep, so they are removed.
    while (i >= 0 && d.Cislice[static_cast<size_t>(i)] == '9') {
      d.Cislice.pop_back();
      --i;
    }
    if (i < 0) {
      // All kept digits were nines, or none was kept. 9.96 cut to two digits goes from "99" with
      // Exponent 1 to "1" with Exponent 2, which is 10.
      d.Cislice = "1";
      ++d.Exponent;
    } else {
      ++d.Cislice[static_cast<size_t>(i)];
    }
  }
  while (!d.Cislice.empty() && d.Cislice.back() == '0') d.Cislice.pop_back();
}

// A position outside the stored digits reads as zero, both before the first digit and after the
// last, so callers need no bounds checks.
QChar Cislice(const TDesetinne& d, int i) {
  return i >= 0 && i < static_cast<int>(d.Cislice.size()) ? QChar(d.Cislice[static_cast<size_t>(i)]) : QChar(u'0');
}

// A value rounded to nothing loses its sign: -0.001 with two decimals gives 0.00, not -0.00.
QString Znamenko(const TDesetinne& d) { return d.Zaporne && !d.Cislice.empty() ? QStringLiteral("-") : QString(); }

// Integer part (with separators when asked) and aDesetin decimals.
QString PevnyTvar(const TDesetinne& d, int aDesetin, bool aSkupiny, const TFormatSettings& s) {
  QString cela;
  // At least one integer digit is written, so a value below 1 starts with 0.
  int pocetCelych = std::max(d.Exponent, 1);
  for (int i = 0; i < pocetCelych; ++i) {
    // In 1234567 a separator goes before i = 1 and i = 4, where 6 and 3 digits remain.
    if (aSkupiny && i > 0 && (pocetCelych - i) % 3 == 0) cela += s.ThousandSeparator;
    cela += d.Exponent > 0 ? Cislice(d, i) : QChar(u'0');
  }
  QString r = Znamenko(d) + cela;
  if (aDesetin > 0) {
    r += s.DecimalSeparator;
    // With a negative Exponent the first indexes are negative too and give the zeros after the
    // point: 0.0625 reads index -1 first, then 6.
    for (int i = 0; i < aDesetin; ++i) r += Cislice(d, d.Exponent + i);
  }
  return r;
}

QString ExponentText(int aExponent, int aMinCislic, bool aPlus) {
  QString r = QStringLiteral("E");
  if (aExponent < 0)
    r += u'-';
  else if (aPlus)
    r += u'+';
  r += QString::number(std::abs(aExponent)).rightJustified(std::clamp(aMinCislic, 0, 4), u'0');
  return r;
}

QString VedeckyTvar(const TDesetinne& d, int aDesetin, int aMinCislic, bool aPlus, const TFormatSettings& s) {
  QString r = Znamenko(d) + Cislice(d, 0);
  if (aDesetin > 0) {
    r += s.DecimalSeparator;
    for (int i = 1; i <= aDesetin; ++i) r += Cislice(d, i);
  }
  // One digit stands before the point here, so the exponent is one less than in TDesetinne.
  // Without digits Exponent has no meaning and 0 is written.
  return r + ExponentText(d.Cislice.empty() ? 0 : d.Exponent - 1, aMinCislic, aPlus);
}

QString NekonecnoNeboNan(double x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString ObecnyTvar(TDesetinne d, int aPresnost, int aMinCislic, const TFormatSettings& s) {
  // Rounding comes before the choice of form because it can raise Exponent: 999.6 at precision 3
  // becomes 1000 with Exponent 4, and is then written 1E3.
  Zaokrouhli(d, aPresnost);
  if (d.Cislice.empty()) return QStringLiteral("0");
  int pocet = static_cast<int>(d.Cislice.size());
  // 0.0001 has Exponent -3 and stays in fixed form, while 0.00001 has -4 and is written 1E-5.
  if (d.Exponent > aPresnost || d.Exponent < -3) return VedeckyTvar(d, pocet - 1, aMinCislic, false, s);
  return PevnyTvar(d, std::max(pocet - d.Exponent, 0), false, s);
}

}  // namespace

QString FloatToStrF(double aHodnota, TFloatFormat aFormat, int aPresnost, int aCislice, const TFormatSettings& s) {
  // Infinities and NaN have no decimal digits to expand, so they leave before PresneCislice.
  if (!std::isfinite(aHodnota)) return NekonecnoNeboNan(aHodnota);
  int presnost = std::clamp(aPresnost, 1, MaxCislic);
  TDesetinne d = PresneCislice(aHodnota);
  switch (aFormat) {
    case ffGeneral:
      return ObecnyTvar(d, presnost, aCislice, s);
    case ffExponent:
      Zaokrouhli(d, presnost);
      return VedeckyTvar(d, presnost - 1, aCislice, true, s);
    case ffFixed:
    case ffNumber: {
      int desetin = std::clamp(aCislice, 0, MaxCislic);
      // An integer part longer than the precision cannot be written out in known digits, so 1E20
      // with Exponent 21 goes to the general form even here.
      if (d.Exponent > presnost) return ObecnyTvar(d, presnost, 0, s);
      // Exponent + desetin counts the digits up to the last decimal shown: 12.345 with two
      // decimals keeps 4. Taking the smaller limit first means the value is rounded once, not
      // twice.
      Zaokrouhli(d, std::min(presnost, d.Exponent + desetin));
      return PevnyTvar(d, desetin, aFormat == ffNumber, s);
    }
  }
  return QString();
}

QString FloatToStr(double aHodnota, const TFormatSettings& s) { return FloatToStrF(aHodnota, ffGeneral, 15, 0, s); }

QString IntToStr(int64_t aHodnota) { return QString::number(aHodnota); }

namespace {

[[noreturn]] void ChybnyFormat(const QString& aFormat) {
  throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(aFormat));
}

class TFormatovac {
public:
  TFormatovac(const QString& aFormat, const TFormatArg* aArgumenty, size_t aPocet, const TFormatSettings& s)
      : fFormat(aFormat), fArg(aArgumenty), fPocet(aPocet), fNastaveni(s) {}

  QString Proved() {
    QString vysledek;
    const int n = static_cast<int>(fFormat.size());
    int i = 0;
    while (i < n) {
      QChar c = fFormat.at(i);
      if (c != u'%') {
        vysledek += c;
        ++i;
        continue;
      }
      ++i;
      if (i < n && fFormat.at(i) == u'%') {
        vysledek += u'%';
        ++i;
        continue;
      }
      vysledek += Specifikace(i);
    }
    return vysledek;
  }

private:
  // Stars and values draw on the same counter, so the order of calls is the order of the
  // arguments: "%*.*f" takes the width, the precision and then the value.
  const TFormatArg& DalsiArgument() {
    if (fDalsi >= fPocet) throw EConvertError(QStringLiteral("No argument for format '%1'").arg(fFormat));
    return fArg[fDalsi++];
  }

  // Digits or "*" (an integer argument); -1 when neither is there.
  int Cislo(int& i) {
    const int n = static_cast<int>(fFormat.size());
    if (i < n && fFormat.at(i) == u'*') {
      ++i;
      const TFormatArg& a = DalsiArgument();
      if (a.Druh() != TFormatArg::dCele32 && a.Druh() != TFormatArg::dCele64) ChybnyFormat(fFormat);
      // A negative star argument counts as 0. The upper bound limits how long a field a pattern
      // can ask for.
      return static_cast<int>(std::clamp<int64_t>(a.Cele(), 0, 1 << 20));
    }
    int r = -1;
    // isDigit accepts digits of other scripts as well, and subtracting '0' is right only for the
    // ASCII ones.
    while (i < n && fFormat.at(i).isDigit() && fFormat.at(i).unicode() < 128) {
      // Capping at each digit also keeps r * 10 from overflowing an int on a long run of digits.
      r = std::min((r < 0 ? 0 : r * 10) + (fFormat.at(i).unicode() - u'0'), 1 << 20);
      ++i;
    }
    return r;
  }

  // A number read first is a width unless a colon follows, which makes it an argument index:
  // "%1:5d" takes argument 1 with width 5. On return i stands just after the type letter.
  QString Specifikace(int& i) {
    const int n = static_cast<int>(fFormat.size());
    int sirka = Cislo(i);
    if (i < n && fFormat.at(i) == u':') {
      ++i;
      if (sirka < 0) ChybnyFormat(fFormat);
      // The index moves the shared counter, so later specifiers go on from there: "%1:s %s" uses
      // arguments 1 and 2. DalsiArgument checks the range.
      fDalsi = static_cast<size_t>(sirka);
      sirka = Cislo(i);
    }
    bool vlevo = false;
    if (sirka < 0 && i < n && fFormat.at(i) == u'-') {
      vlevo = true;
      ++i;
      sirka = Cislo(i);
    }
    int presnost = -1;
    if (i < n && fFormat.at(i) == u'.') {
      ++i;
      // A point with no digits after it means precision 0, which differs from the -1 of no point
      // at all.
      presnost = std::max(Cislo(i), 0);
    }
    // A pattern that ends inside a specifier, such as "50%", is refused here.
    if (i >= n) ChybnyFormat(fFormat);
    char16_t typ = fFormat.at(i).toUpper().unicode();
    ++i;
    QString text = Hodnota(typ, presnost, DalsiArgument());
    // The width only pads. Without one sirka is -1 and the test fails, and a longer text is kept
    // whole.
    if (sirka > text.size()) text = vlevo ? text.leftJustified(sirka) : text.rightJustified(sirka);
    return text;
  }

  QString Hodnota(char16_t aTyp, int aPresnost, const TFormatArg& a) {
    const bool cele = a.Druh() == TFormatArg::dCele32 || a.Druh() == TFormatArg::dCele64;
    switch (aTyp) {
      case u'D':
      case u'U':
      case u'X': {
        if (!cele) ChybnyFormat(fFormat);
        int64_t v = a.Cele();
        QString cislice;
        bool zaporne = false;
        if (aTyp == u'D') {
          zaporne = v < 0;
          // Negating in unsigned arithmetic gives the right magnitude even for the smallest
          // int64_t, which has no positive counterpart.
          cislice = QString::number(zaporne ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        } else {
          // Negative values show their two's complement in the argument's own width.
          uint64_t u = a.Druh() == TFormatArg::dCele32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
          cislice = aTyp == u'U' ? QString::number(u) : QString::number(u, 16).toUpper();
        }
        // The zeros are added before the sign, so "%.5d" of -42 gives -00042.
        if (aPresnost > cislice.size()) cislice = cislice.rightJustified(aPresnost, u'0');
        return zaporne ? u'-' + cislice : cislice;
      }
      case u'E':
      case u'F':
      case u'G':
      case u'N': {
        if (!cele && a.Druh() != TFormatArg::dRealne) ChybnyFormat(fFormat);
        double x = cele ? static_cast<double>(a.Cele()) : a.Realne();
        // For E and G the precision counts significant digits; F and N take it as decimals and
        // leave the significant digits at their maximum.
        if (aTyp == u'E') return FloatToStrF(x, ffExponent, aPresnost < 0 ? 15 : aPresnost, 3, fNastaveni);
        if (aTyp == u'G') return FloatToStrF(x, ffGeneral, aPresnost < 0 ? 15 : aPresnost, 3, fNastaveni);
        return FloatToStrF(x, aTyp == u'F' ? ffFixed : ffNumber, MaxCislic, aPresnost < 0 ? 2 : aPresnost,
                           fNastaveni);
      }
      case u'S': {
        if (a.Druh() != TFormatArg::dText) ChybnyFormat(fFormat);
        return aPresnost >= 0 ? a.Text().left(aPresnost) : a.Text();
      }
      case u'P': {
        if (a.Druh() != TFormatArg::dUkazatel) ChybnyFormat(fFormat);
        return QString::number(reinterpret_cast<quintptr>(a.Ukazatel()), 16)
            .toUpper()
            .rightJustified(static_cast<int>(sizeof(void*) * 2), u'0');
      }
      default:
        ChybnyFormat(fFormat);
    }
  }

  // The pattern, arguments and settings are borrowed, not copied, so the object must not outlive
  // the Format call that creates it.
  const QString& fFormat;
  const TFormatArg* fArg;
  size_t fPocet;
  const TFormatSettings& fNastaveni;
  size_t fDalsi = 0;
};

}  // namespace

QString Format(const QString& aFormat, std::initializer_list<TFormatArg> aArgumenty, const TFormatSettings& s) {
  return TFormatovac(aFormat, aArgumenty.begin(), aArgumenty.size(), s).Proved();
}

QString Format(const QString& aFormat, const std::vector<TFormatArg>& aArgumenty, const TFormatSettings& s) {
  return TFormatovac(aFormat, aArgumenty.data(), aArgumenty.size(), s).Proved();
}

// Copies the text into c as an ASCII number while checking its form, with a point for the
// settings' separator, so "-2,5" becomes "-2.5" under a decimal comma. strtod sees it only once
// the whole text has matched.
bool TryStrToFloat(const QString& aText, double& aHodnota, const TFormatSettings& s) {
  QString t = aText.trimmed();
  std::string c;
  int i = 0;
  const int n = static_cast<int>(t.size());
  auto cislice = [&](int& pocet) {
    while (i < n && t.at(i).unicode() >= u'0' && t.at(i).unicode() <= u'9') {
      c += static_cast<char>(t.at(i).unicode());
      ++i;
      ++pocet;
    }
  };
  if (i < n && (t.at(i) == u'+' || t.at(i) == u'-')) c += static_cast<char>(t.at(i++).unicode());
  int mantisa = 0;
  cislice(mantisa);
  if (i < n && t.at(i) == s.DecimalSeparator) {
    c += '.';
    ++i;
    cislice(mantisa);
  }
  // Digits on one side of the separator are enough: with a decimal point "5." and ".5" pass and
  // "." fails.
  if (mantisa == 0) return false;
  if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
    c += 'e';
    ++i;
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-')) c += static_cast<char>(t.at(i++).unicode());
    int exponent = 0;
    cislice(exponent);
    if (exponent == 0) return false;
  }
  if (i != n) return false;
  double v = std::strtod(c.c_str(), nullptr);
  // Text of the right form can still be too large: 1E999 gives infinity and is refused.
  if (!std::isfinite(v)) return false;
  aHodnota = v;
  return true;
}

double StrToFloat(const QString& aText, const TFormatSettings& s) {
  double v;
  if (!TryStrToFloat(aText, v, s))
    throw EConvertError(QCoreApplication::translate("Format", "„%1“ není platné desetinné číslo.").arg(aText));
  return v;
}

bool TryStrToInt(const QString& aText, int32_t& aHodnota) {
  QString t = aText.trimmed();
  bool zaporne = false;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    zaporne = t.at(0) == u'-';
    // The sign goes before the base prefix is looked for, so "-$10" reads as -16.
    t.remove(0, 1);
  }
  int zaklad = 10;
  if (t.startsWith(u'$')) {
    zaklad = 16;
    t.remove(0, 1);
  } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    zaklad = 16;
    t.remove(0, 2);
  }
  // A lone sign or prefix, such as "-" or "$", leaves nothing to convert.
  if (t.isEmpty()) return false;
  // toULongLong itself skips spaces and takes a sign, so without this check "- 5" would pass. The
  // ASCII test comes first because isxdigit is defined only for values of an unsigned char.
  for (QChar c : t)
    if (c.unicode() > 127 || !std::isxdigit(c.unicode()) || (zaklad == 10 && !c.isDigit())) return false;
  bool ok = false;
  uint64_t v = t.toULongLong(&ok, zaklad);
  if (!ok) return false;
  // Hexadecimal text may spell a negative value in its 32 bits, as "$FFFFFFFF".
  if (zaklad == 16 && !zaporne && v <= 0xFFFFFFFFu) {
    aHodnota = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  // The negative range reaches one further: -2147483648 is accepted and 2147483648 is not.
  if (v > (zaporne ? 0x80000000u : 0x7FFFFFFFu)) return false;
  // The negation is done in 64 bits because 2147483648 does not fit an int32_t before its sign is
  // changed.
  aHodnota = zaporne ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const QString& aText) {
  int32_t v;
  if (!TryStrToInt(aText, v)) throw EConvertError(QCoreApplication::translate("Format", "„%1“ není platné celé číslo.").arg(aText));
  return v;
}
