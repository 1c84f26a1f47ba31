#include "core/Vyrazy.h"

#include <muParser.h>

#include <cmath>
#include <numbers>

#include "core/Format.h"

double VyhodnotVyraz(const QString& aText) {
  const TFormatSettings& nastaveni = FormatSettings();
  QString cisty = aText;
  cisty.remove(QChar(u' ')).remove(QChar(0x00A0)).remove(nastaveni.ThousandSeparator);
  if (cisty.isEmpty()) return 0;

  double vysledek = 0;
  QString chyba;
  try {
    mu::Parser parser;
    const char desetinna = nastaveni.DecimalSeparator.toLatin1();
    if (desetinna != 0) parser.SetDecSep(desetinna);
    // With a decimal comma the arguments of a function are separated by ";".
    parser.SetArgSep(desetinna == ',' ? ';' : ',');
    parser.DefineConst("PI", std::numbers::pi);
    parser.DefineConst("pi", std::numbers::pi);
    parser.SetExpr(cisty.toStdString());
    vysledek = parser.Eval();
    if (!std::isfinite(vysledek)) chyba = QStringLiteral("výsledek není konečné číslo (dělení nulou nebo přetečení)");
  } catch (const mu::Parser::exception_type& e) {
    chyba = QString::fromStdString(e.GetMsg());
  } catch (const std::exception& e) {
    chyba = QString::fromUtf8(e.what());
  }
  if (!chyba.isNull())
    throw Exception(Format(QStringLiteral("Chyba při zpracování matematického výrazu \"%0:s\": %1:s"), {cisty, chyba}));
  return vysledek;
}

double TextNaCisloBezChyby(const QString& aText) {
  try {
    return VyhodnotVyraz(aText.trimmed());
  } catch (...) {
    return 0;
  }
}

double TextNaDouble(const QString& aText) {
  QString text = aText.trimmed();
  if (text.isEmpty()) return 0;
  return StrToFloat(text);
}

double TextNaDoubleTolerantni(const QString& aText) {
  QString text = aText.trimmed();
  text.remove(QChar(u' '));
  text.replace(QChar(u'.'), FormatSettings().DecimalSeparator);
  if (text.isEmpty()) return 0;
  return StrToFloat(text);
}
