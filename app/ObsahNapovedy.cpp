/*
 * Reads the heads of the HTML help pages and turns them into a sorted table of contents and a
 * keyword index, both as HTML lists. NactiStrankyNapovedy parses a folder through
 * CtiStrankuNapovedy and sorts the pages; HtmlObsahu relies on that order to group them under
 * headings. RejstrikNapovedy inverts the pages' keywords into entries that point back into the
 * page vector, and HtmlRejstriku prints them.
 */
#include "app/ObsahNapovedy.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// The order here is the order of the sections in the contents. The macro only marks the texts for
// translation; OddilyNapovedy looks them up at run time, so its context must stay the same as
// here.
const char* const Oddily[] = {
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Projekt a soubory"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Výkres a zobrazení"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Rostliny a databanky"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Prvky výkresu"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Stavby, cesty a voda"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Terén a 3D"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Tisk a výstupy"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Podklady a výměna dat"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Inventarizace dřevin"),
    QT_TRANSLATE_NOOP("ObsahNapovedy", "Nastavení"),
};

// Resolves entities and collapses white space, so "Trees &amp;amp;" followed by a line break and
// "shrubs" becomes "Trees & shrubs" on one line.
QString ProstyText(const QString& aHtml) {
  return QTextDocumentFragment::fromHtml(aHtml).toPlainText().simplified();
}

// Numeric mode compares runs of digits by value, so "Part 2" comes before "Part 10".
QCollator Razeni(const QString& aJazyk) {
  QCollator razeni{QLocale(aJazyk)};
  razeni.setCaseSensitivity(Qt::CaseInsensitive);
  razeni.setNumericMode(true);
  return razeni;
}

// Both values go into one arg call, so a "%1" or "%2" inside a file name or title is not taken for
// a placeholder.
QString Odkaz(const tStrankaNapovedy& aStranka) {
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(aStranka.Soubor.toHtmlEscaped(), aStranka.Titulek.toHtmlEscaped());
}

}  // namespace

// A missing title gives an empty capture and so the file name. Without a body tag indexOf returns
// -1, for which left returns the whole text, so such a page is still searched.
tStrankaNapovedy CtiStrankuNapovedy(const QByteArray& aHtml, const QString& aSoubor) {
  static const QRegularExpression titulek(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression meta(QStringLiteral("<meta\\s([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
  // Matches name and value pairs in any order, but only values in double quotes.
  static const QRegularExpression atribut(QStringLiteral("(\\w+)\\s*=\\s*\"([^\"]*)\""));
  const QString text = QString::fromUtf8(aHtml);
  // Only the head names the page; a body that shows markup as text must not.
  const QString hlava = text.left(text.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive));
  tStrankaNapovedy stranka{aSoubor, ProstyText(titulek.match(hlava).captured(1)), {}, {}};
  if (stranka.Titulek.isEmpty()) stranka.Titulek = aSoubor;
  for (const QRegularExpressionMatch& m : meta.globalMatch(hlava)) {
    QString jmeno, obsah;
    for (const QRegularExpressionMatch& a : atribut.globalMatch(m.captured(1))) {
      if (a.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) jmeno = a.captured(2).toLower();
      // Entities are decoded before the keywords are split at ";" below. Otherwise the semicolon
      // that ends an entity would cut a word in two.
      if (a.captured(1).compare(QLatin1String("content"), Qt::CaseInsensitive) == 0) obsah = ProstyText(a.captured(2));
    }
    if (jmeno == QLatin1String("section")) stranka.Oddil = obsah;
    if (jmeno == QLatin1String("keywords"))
      for (const QString& slovo : obsah.split(u';', Qt::SkipEmptyParts))
        if (!slovo.trimmed().isEmpty()) stranka.KlicovaSlova << slovo.trimmed();
  }
  return stranka;
}

QStringList OddilyNapovedy() {
  QStringList oddily;
  for (const char* oddil : Oddily) oddily << QCoreApplication::translate("ObsahNapovedy", oddil);
  return oddily;
}

// A page that cannot be opened is left out of the result without an error.
std::vector<tStrankaNapovedy> NactiStrankyNapovedy(const QString& aSlozka, const QString& aJazyk) {
  std::vector<tStrankaNapovedy> stranky;
  for (const QString& soubor : QDir(aSlozka).entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile f(QDir(aSlozka).filePath(soubor));
    if (f.open(QIODevice::ReadOnly)) stranky.push_back(CtiStrankuNapovedy(f.readAll(), soubor));
  }
  const QStringList oddily = OddilyNapovedy();
  // A section the list does not know comes after the known ones.
  const auto poradi = [&](const tStrankaNapovedy& s) {
    // Ranks run from -2 for obsah.html and -1 for other pages without a section, through 0 to 9
    // for the known sections, to 10 for every unknown one.
    if (s.Oddil.isEmpty()) return s.Soubor == QLatin1String("obsah.html") ? -2 : -1;
    const auto i = oddily.indexOf(s.Oddil);
    return i < 0 ? int(oddily.size()) : int(i);
  };
  const QCollator razeni = Razeni(aJazyk);
  std::stable_sort(stranky.begin(), stranky.end(), [&](const tStrankaNapovedy& a, const tStrankaNapovedy& b) {
    if (poradi(a) != poradi(b)) return poradi(a) < poradi(b);
    // Pages of equal rank differ in section only when it is unknown or empty. Comparing the names
    // keeps each unknown section together, as HtmlObsahu needs.
    if (a.Oddil != b.Oddil) return razeni.compare(a.Oddil, b.Oddil) < 0;
    return razeni.compare(a.Titulek, b.Titulek) < 0;
  });
  return stranky;
}

// The entries hold pointers into aStranky, so that vector must stay alive and unchanged as long as
// the index is used. Words differing only in case share one entry, shown in the spelling met
// first.
std::vector<tHesloRejstriku> RejstrikNapovedy(const std::vector<tStrankaNapovedy>& aStranky, const QString& aJazyk) {
  std::vector<tHesloRejstriku> rejstrik;
  QHash<QString, size_t> podleSlova;
  for (const tStrankaNapovedy& s : aStranky)
    for (const QString& slovo : s.KlicovaSlova) {
      const QString klic = slovo.toLower();
      if (!podleSlova.contains(klic)) {
        podleSlova.insert(klic, rejstrik.size());
        rejstrik.push_back({slovo, {}});
      }
      // Taken after the push_back above, which may move the entries. The search below keeps a page
      // that repeats a word from being listed twice.
      auto& stranky = rejstrik[podleSlova.value(klic)].Stranky;
      if (std::find(stranky.begin(), stranky.end(), &s) == stranky.end()) stranky.push_back(&s);
    }
  const QCollator razeni = Razeni(aJazyk);
  for (tHesloRejstriku& h : rejstrik)
    std::sort(h.Stranky.begin(), h.Stranky.end(),
              [&](const tStrankaNapovedy* a, const tStrankaNapovedy* b) { return razeni.compare(a->Titulek, b->Titulek) < 0; });
  // Sorting makes the positions in podleSlova stale, so it has to come after the last lookup.
  std::sort(rejstrik.begin(), rejstrik.end(),
            [&](const tHesloRejstriku& a, const tHesloRejstriku& b) { return razeni.compare(a.Heslo, b.Heslo) < 0; });
  return rejstrik;
}

// Opens a heading and list whenever the section changes and closes the previous list first.
// Sections A, A, B give two headings, while A, B, A would give three, so the pages must come
// grouped.
QString HtmlObsahu(const std::vector<tStrankaNapovedy>& aStranky) {
  QString html;
  QString oddil;
  for (const tStrankaNapovedy& s : aStranky) {
    if (s.Oddil.isEmpty()) continue;
    if (s.Oddil != oddil) {
      if (!oddil.isEmpty()) html += QStringLiteral("</ul>\n");
      oddil = s.Oddil;
      html += QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(oddil.toHtmlEscaped());
    }
    html += QStringLiteral("<li>") + Odkaz(s) + QStringLiteral("</li>\n");
  }
  if (!oddil.isEmpty()) html += QStringLiteral("</ul>\n");
  return html;
}

QString HtmlRejstriku(const std::vector<tHesloRejstriku>& aRejstrik) {
  QString html = QStringLiteral("<ul class=\"rejstrik\">\n");
  for (const tHesloRejstriku& h : aRejstrik) {
    QStringList odkazy;
    for (const tStrankaNapovedy* s : h.Stranky) odkazy << Odkaz(*s);
    html += QStringLiteral("<li>%1 – %2</li>\n").arg(h.Heslo.toHtmlEscaped(), odkazy.join(QStringLiteral(", ")));
  }
  return html + QStringLiteral("</ul>\n");
}
