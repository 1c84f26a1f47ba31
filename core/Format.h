// The one number and text formatter of the program: Format with Delphi's format
// specifiers, FloatToStr and its family, and the strict text-to-number conversions,
// all driven by a set of separators (the user's locale or the invariant one).
#pragma once

#include "platform/Vyjimky.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QDate;
class QDateTime;
class QLocale;
class QTime;

// Bad text for a number, or a format pattern that does not fit its arguments.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

struct TFormatSettings {
  QChar DecimalSeparator = u'.';
  QChar ThousandSeparator = u',';
  // ";" where the decimal separator is ",", else ",".
  QChar ListSeparator = u',';
  // The short forms of a date and a time as QDate and QTime write them ("dd.MM.yyyy", "H:mm").
  QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");  // NOI18N: a format
  QString ShortTimeFormat = QStringLiteral("HH:mm:ss");  // NOI18N: a format

  // Separators and short date and time forms of a locale (its first group-separator
  // character; a two-digit year widened to four, as tables of trees span centuries).
  static TFormatSettings ZLokalu(const QLocale& aLokal);
};

// Decimal point "." and thousands separator " ": for text formats other programs read.
extern const TFormatSettings FormatCiselInvariantni;

// The program's settings, taken from the default QLocale (the program's Czech one) on
// first use. Code that changes the default locale afterwards (tests) assigns the new
// settings here.
TFormatSettings& FormatSettings();
// The settings of the system's locale, for text that other programs of this computer
// read as the user's own (tables on the clipboard for a spreadsheet).
TFormatSettings FormatSettingsSystemu();

// One argument of Format: an integer, a real number, a text or character, a pointer.
class TFormatArg {
public:
  enum TDruh { dCele32, dCele64, dRealne, dText, dUkazatel };

  TFormatArg(int aHodnota) : fDruh(dCele32), fCele(aHodnota) {}
  TFormatArg(unsigned aHodnota) : fDruh(dCele32), fCele(static_cast<int64_t>(aHodnota)) {}
  TFormatArg(short aHodnota) : fDruh(dCele32), fCele(aHodnota) {}
  TFormatArg(unsigned short aHodnota) : fDruh(dCele32), fCele(aHodnota) {}
  TFormatArg(signed char aHodnota) : fDruh(dCele32), fCele(aHodnota) {}
  TFormatArg(unsigned char aHodnota) : fDruh(dCele32), fCele(aHodnota) {}
  TFormatArg(long aHodnota) : fDruh(dCele64), fCele(aHodnota) {}
  TFormatArg(unsigned long aHodnota) : fDruh(dCele64), fCele(static_cast<int64_t>(aHodnota)) {}
  TFormatArg(long long aHodnota) : fDruh(dCele64), fCele(aHodnota) {}
  TFormatArg(unsigned long long aHodnota) : fDruh(dCele64), fCele(static_cast<int64_t>(aHodnota)) {}
  TFormatArg(double aHodnota) : fDruh(dRealne), fRealne(aHodnota) {}
  TFormatArg(float aHodnota) : fDruh(dRealne), fRealne(aHodnota) {}
  TFormatArg(const QString& aHodnota) : fDruh(dText), fText(aHodnota) {}
  TFormatArg(const char* aHodnota) : fDruh(dText), fText(QString::fromUtf8(aHodnota)) {}
  TFormatArg(QChar aHodnota) : fDruh(dText), fText(aHodnota) {}
  TFormatArg(char aHodnota) : fDruh(dText), fText(QChar::fromLatin1(aHodnota)) {}
  TFormatArg(char16_t aHodnota) : fDruh(dText), fText(QChar(aHodnota)) {}
  TFormatArg(const void* aHodnota) : fDruh(dUkazatel), fUkazatel(aHodnota) {}
  // A Boolean is no format argument; this keeps it from passing as 0 or 1.
  TFormatArg(bool) = delete;

  TDruh Druh() const { return fDruh; }
  int64_t Cele() const { return fCele; }
  double Realne() const { return fRealne; }
  const QString& Text() const { return fText; }
  const void* Ukazatel() const { return fUkazatel; }

private:
  TDruh fDruh;
  int64_t fCele = 0;
  double fRealne = 0;
  QString fText;
  const void* fUkazatel = nullptr;
};

// Delphi's Format: "%" [index ":"] ["-"] [width] ["." precision] type, where type is
// d u x e f g n s p (any case), width and precision may be "*" (taken from the
// arguments) and "%%" is a percent sign. Reals round half away from zero on their
// exact binary value; %f, %n and %e default to 2, 2 and 15 digits. A pattern that does
// not fit its arguments raises EConvertError. Integers are accepted by the real types.
QString Format(const QString& aFormat, std::initializer_list<TFormatArg> aArgumenty,
               const TFormatSettings& aNastaveni = FormatSettings());
QString Format(const QString& aFormat, const std::vector<TFormatArg>& aArgumenty,
               const TFormatSettings& aNastaveni = FormatSettings());

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// ffGeneral: aPresnost significant digits, shortest form, scientific ("1.5E20") when
// the integer part has more digits than aPresnost or the value is below 0.0001, with
// at least aCislice exponent digits; ffExponent: aPresnost digits, "E+" and at least
// aCislice exponent digits; ffFixed/ffNumber: aCislice decimals (ffNumber with
// thousands separators). Precision is limited to 18 significant digits.
QString FloatToStrF(double aHodnota, TFloatFormat aFormat, int aPresnost, int aCislice,
                    const TFormatSettings& aNastaveni = FormatSettings());
// General format with 15 significant digits ("2,5", "0,1", "1E-5", "1.5E20").
QString FloatToStr(double aHodnota, const TFormatSettings& aNastaveni = FormatSettings());

QString IntToStr(int64_t aHodnota);

// A date, a time, and both (the time left out at midnight), in the settings' short forms.
QString DateToStr(const QDate& aDatum, const TFormatSettings& aNastaveni = FormatSettings());
QString TimeToStr(const QTime& aCas, const TFormatSettings& aNastaveni = FormatSettings());
QString DateTimeToStr(const QDateTime& aCas, const TFormatSettings& aNastaveni = FormatSettings());

// Strict conversions: optional spaces around, a sign, digits with the settings' decimal
// separator, an optional exponent; no thousands separators. StrToFloat and StrToInt
// raise EConvertError on bad text. StrToInt also reads hexadecimal "$1F" and "0x1F".
bool TryStrToFloat(const QString& aText, double& aHodnota, const TFormatSettings& aNastaveni = FormatSettings());
double StrToFloat(const QString& aText, const TFormatSettings& aNastaveni = FormatSettings());
bool TryStrToInt(const QString& aText, int32_t& aHodnota);
int32_t StrToInt(const QString& aText);
