#include "core/Texty.h"

#include "core/Format.h"

#include <QCollator>
#include <QLabel>
#include <QLocale>
#include <QCoreApplication>

QString PocetLetText(int32_t n) {
  int64_t a = n < 0 ? -static_cast<int64_t>(n) : n;
  const QString vzor = a == 1 ? QCoreApplication::translate("Texty", "%d rok")
                                : (a >= 2 && a <= 4 ? QCoreApplication::translate("Texty", "%d roky")
                                                    : QCoreApplication::translate("Texty", "%d let"));
  return Format(vzor, {n});
}

QString FormatujPocetLet(int16_t n) { return PocetLetText(n); }

QString AnoNeText(bool aHodnota) {
  return aHodnota ? QCoreApplication::translate("Texty", "Ano") : QCoreApplication::translate("Texty", "Ne");
}

QString OpakujZnak(int n, QChar aZnak) { return n > 0 ? QString(n, aZnak) : QString(); }

QString OddelPrvniCast(QString& aText, QChar aOddelovac) {
  int i = aText.indexOf(aOddelovac);
  QString cast;
  if (i < 0) {
    cast = aText;
    aText.clear();
  } else {
    cast = aText.left(i);
    aText.remove(0, i + 1);
  }
  return cast;
}

QString TextPredZavorkou(const QString& aText) {
  int i = aText.indexOf(QStringLiteral(" ("));
  return i < 0 ? aText : aText.left(i);
}

QString NastavTextVZavorce(const QString& aText, const QString& aVZavorce) {
  QString r = TextPredZavorkou(aText);
  if (!aVZavorce.isEmpty()) r += QStringLiteral(" (") + aVZavorce + u')';
  return r;
}

QString NeprazdnyNeboVychozi(const QString& aText, const QString& aVychozi) {
  return aText.isEmpty() ? aVychozi : aText;
}

QString SpojNeprazdne(const QStringList& aCasti, const QString& aOddelovac) {
  QString r;
  for (const QString& c : aCasti) {
    if (c.isEmpty()) continue;
    if (!r.isEmpty()) r += aOddelovac;
    r += c;
  }
  return r;
}

QString OdstranKoncoveCislice(const QString& aText) {
  int n = static_cast<int>(aText.size());
  while (n > 0 && aText.at(n - 1).unicode() >= u'0' && aText.at(n - 1).unicode() <= u'9') --n;
  return aText.left(n).trimmed();
}

double PodobnostTextu(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty() ? 1 : 0;
  QLocale lokal;
  QString A = lokal.toUpper(a), B = lokal.toUpper(b);
  int spolecne = 0;
  while (spolecne < A.size() && spolecne < B.size() && A.at(spolecne) == B.at(spolecne)) ++spolecne;
  return static_cast<double>(spolecne) / std::max(A.size(), B.size());
}

namespace {

const QCollator& Razeni() {
  static QCollator razeni = [] {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return razeni;
}

int Znamenko(int x) { return (x > 0) - (x < 0); }

int PorovnejText(QStringView a, QStringView b) { return Znamenko(Razeni().compare(a, b)); }

}  // namespace

int PorovnejPrirozene(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return PorovnejText(a, b);
  const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
  int i = 0, j = 0;
  while (i < na && j < nb) {
    if (a.at(i).isNumber() && b.at(j).isNumber()) {
      int ki = i, kj = j;
      while (ki < na && a.at(ki).isNumber()) ++ki;
      while (kj < nb && b.at(kj).isNumber()) ++kj;
      QStringView ba = QStringView(a).mid(i, ki - i), bb = QStringView(b).mid(j, kj - j);
      if (ba != bb) {
        // A run that is no 64-bit number counts as 0.
        bool ok;
        qlonglong x = ba.toLongLong(&ok);
        if (!ok) x = 0;
        qlonglong y = bb.toLongLong(&ok);
        if (!ok) y = 0;
        if (x != y) return x < y ? -1 : 1;
      }
      i = ki;
      j = kj;
      continue;
    }
    int r = PorovnejText(QStringView(a).mid(i, 1), QStringView(b).mid(j, 1));
    if (r != 0) return r;
    ++i;
    ++j;
  }
  return PorovnejText(QStringView(a).mid(i), QStringView(b).mid(j));
}

QString OdstranDiakritiku(const QString& aText) {
  QString rozlozeny = aText.normalized(QString::NormalizationForm_D);
  QString r;
  r.reserve(rozlozeny.size());
  for (QChar c : rozlozeny) {
    QChar::Category k = c.category();
    if (k != QChar::Mark_NonSpacing && k != QChar::Mark_SpacingCombining) r += c;
  }
  return r;
}

QString FormatujCisloSTeckou(const QString& aFormat, double x) {
  const TFormatSettings& s = FormatSettings();
  QString r = Format(aFormat, {x}, s);
  r.remove(s.ThousandSeparator);
  r.replace(s.DecimalSeparator, u'.');
  return r;
}

namespace {

// Delphi's TrimRight: drops spaces and control characters.
QString OrizniVpravo(const QString& aText) {
  int n = static_cast<int>(aText.size());
  while (n > 0 && aText.at(n - 1).unicode() <= u' ') --n;
  return aText.left(n);
}

}  // namespace

void NastavJednotkuPopisku(QLabel* aPopisek, bool aMilimetry) {
  if (!aPopisek) return;
  QString t = OrizniVpravo(aPopisek->text());
  QString dvojtecka;
  if (t.endsWith(u':')) {
    dvojtecka = QStringLiteral(":");
    t = OrizniVpravo(t.chopped(1));
  }
  if (t.endsWith(u']')) {
    int z = t.lastIndexOf(u'[');
    t = OrizniVpravo(t.left(std::max(z, 0)));
  }
  if (!t.isEmpty()) t += u' ';
  t += aMilimetry ? QStringLiteral("[mm]") : QStringLiteral("[m]");
  aPopisek->setText(t + dvojtecka);
}
