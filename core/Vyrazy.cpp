#include "core/Vyrazy.h"

#include <muParser.h>

#include <QStringList>

#include <cmath>
#include <numbers>

#include "core/Format.h"
#include <QCoreApplication>

namespace {

bool JeOddelovacTisicu(QChar c, const TFormatSettings& aNastaveni) {
  return c == u' ' || c == QChar(0x00A0) || (c == aNastaveni.ThousandSeparator && c != aNastaveni.DecimalSeparator);
}

// The decimal mark of the other notation: "," where the user's is ".", and the reverse.
bool JeCiziDesetinna(QChar c, const TFormatSettings& aNastaveni) {
  return (c == u',' || c == u'.') && c != aNastaveni.DecimalSeparator;
}

// Digit groups joined by separators: thousands separators count only between groups of
// three ("12 345", "1,234,567"), so "1,5" under an English notation is never 15. A single
// foreign decimal mark is read as the user's one ("1,5" or "1.5" both give one and a half);
// anything else is refused rather than guessed.
QString BezOddelovacuTisicu(const QString& aText, const TFormatSettings& aNastaveni) {
  QString vysledek;
  qsizetype i = 0;
  const qsizetype n = aText.size();
  while (i < n) {
    if (!aText[i].isDigit()) {
      if (aText[i] != u' ' && aText[i] != QChar(0x00A0)) vysledek += aText[i];
      ++i;
      continue;
    }
    // One number: digit runs with single separator characters between them.
    QStringList skupiny;
    QString oddelovace;
    qsizetype j = i;
    for (;;) {
      qsizetype k = j;
      while (k < n && aText[k].isDigit()) ++k;
      skupiny << aText.mid(j, k - j);
      if (k + 1 < n && aText[k + 1].isDigit() &&
          (JeOddelovacTisicu(aText[k], aNastaveni) || JeCiziDesetinna(aText[k], aNastaveni))) {
        oddelovace += aText[k];
        j = k + 1;
        continue;
      }
      i = k;
      break;
    }
    if (oddelovace.isEmpty()) {
      vysledek += skupiny.front();
      continue;
    }
    // A fraction part ("0,5 1" or ".123 456") is not a place for groups.
    const bool zaDesetinnou = !vysledek.isEmpty() && vysledek.back() == aNastaveni.DecimalSeparator;
    bool tisice = !zaDesetinnou && skupiny.front().size() <= 3;
    for (qsizetype g = 0; g < oddelovace.size(); ++g)
      tisice = tisice && JeOddelovacTisicu(oddelovace[g], aNastaveni) && oddelovace[g] == oddelovace[0] &&
               skupiny[g + 1].size() == 3;
    if (tisice) {
      vysledek += skupiny.join(QString());
    } else if (oddelovace.size() == 1 && JeCiziDesetinna(oddelovace[0], aNastaveni) && !zaDesetinnou &&
               !(i < n && aText[i] == aNastaveni.DecimalSeparator)) {
      vysledek += skupiny[0] + aNastaveni.DecimalSeparator + skupiny[1];
    } else {
      throw Exception(Format(QCoreApplication::translate("Vyrazy", "Chyba při zpracování matematického výrazu \"%0:s\": %1:s"),
                             {aText, QCoreApplication::translate("Vyrazy", "oddělovač uvnitř čísla není na místě")}));
    }
  }
  return vysledek;
}

}  // namespace

double VyhodnotVyraz(const QString& aText) {
  const TFormatSettings& nastaveni = FormatSettings();
  const QString cisty = BezOddelovacuTisicu(aText, nastaveni);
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
    if (!std::isfinite(vysledek)) chyba = QCoreApplication::translate("Vyrazy", "výsledek není konečné číslo (dělení nulou nebo přetečení)");
  } catch (const mu::Parser::exception_type& e) {
    chyba = QString::fromStdString(e.GetMsg());
  } catch (const std::exception& e) {
    chyba = QString::fromUtf8(e.what());
  }
  if (!chyba.isNull())
    throw Exception(Format(QCoreApplication::translate("Vyrazy", "Chyba při zpracování matematického výrazu \"%0:s\": %1:s"), {cisty, chyba}));
  return vysledek;
}

double TextNaCisloBezChyby(const QString& aText) {
  try {
    return VyhodnotVyraz(aText.trimmed());
  } catch (...) {
    return 0;
  }
}

bool TryZadaneCislo(const QString& aText, double& aHodnota) {
  const TFormatSettings& s = FormatSettings();
  QString t = aText;
  const QChar cizi = s.DecimalSeparator == u',' ? u'.' : u',';
  if (t.count(cizi) == 1 && !t.contains(s.DecimalSeparator)) t.replace(cizi, s.DecimalSeparator);
  return TryStrToFloat(t, aHodnota, s);
}

double TextNaDouble(const QString& aText) {
  QString text = aText.trimmed();
  if (text.isEmpty()) return 0;
  return StrToFloat(text);
}

double TextNaDoubleTolerantni(const QString& aText) {
  QString text = aText.trimmed();
  text.remove(QChar(u' '));
  text.replace(QChar(u'.'), FormatSettings().DecimalSeparator).replace(QChar(u','), FormatSettings().DecimalSeparator);
  if (text.isEmpty()) return 0;
  return StrToFloat(text);
}
