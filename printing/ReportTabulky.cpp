#include "printing/ReportTabulky.h"

#include <QColor>

#include <algorithm>

const QString PismoReportu = QStringLiteral("Arial");

namespace {

QString NazevBarvy(TColor aBarva) { return QColor(aBarva & 0xFF, (aBarva >> 8) & 0xFF, (aBarva >> 16) & 0xFF).name(); }

// A font family as a quoted CSS value; a name from a project file cannot end the attribute.
QString StylPisma(const QString& aPismo) {
  QString nazev = aPismo.toHtmlEscaped();
  nazev.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
  return QStringLiteral("font-family: '%1'").arg(nazev);
}

QString TextBunky(const QString& aText) {
  return aText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString Bunka(const QString& aZnacka, const tBunkaReportu& aBunka, const tSloupecReportu& aSloupec) {
  QString atributy = aSloupec.Vpravo ? QStringLiteral(" align=\"right\"") : QString();
  if (aBunka.Sloupcu > 1)
    atributy += QStringLiteral(" colspan=\"%1\" align=\"left\"").arg(aBunka.Sloupcu);
  else if (aSloupec.Sirka > 0)
    atributy += QStringLiteral(" width=\"%1%\"").arg(aSloupec.Sirka);
  if (aBunka.Pozadi >= 0) atributy += QStringLiteral(" bgcolor=\"%1\"").arg(NazevBarvy(aBunka.Pozadi));
  QString text = TextBunky(aBunka.Text);
  if (!aBunka.Obrazek.isEmpty())
    text += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                .arg(aBunka.Obrazek.toHtmlEscaped())
                .arg(aBunka.VelikostObrazku.width())
                .arg(aBunka.VelikostObrazku.height());
  if (aBunka.Pismo >= 0) text = QStringLiteral("<font color=\"%1\">%2</font>").arg(NazevBarvy(aBunka.Pismo), text);
  const QString znacka = aBunka.Nadpis ? QStringLiteral("th") : aZnacka;
  return QStringLiteral("<%1%2>%3</%1>").arg(znacka, atributy, text);
}

QString Radek(const QString& aZnacka, const tRadekReportu& aRadek, const std::vector<tSloupecReportu>& aSloupce) {
  QString html = QStringLiteral("<tr>");
  size_t sloupec = 0;
  for (size_t i = 0; sloupec < aSloupce.size(); ++i) {
    const tBunkaReportu bunka = i < aRadek.size() ? aRadek[i] : tBunkaReportu{};
    html += Bunka(aZnacka, bunka, aSloupce[sloupec]);
    sloupec += static_cast<size_t>(std::max(bunka.Sloupcu, 1));
  }
  return html + QStringLiteral("</tr>");
}

}  // namespace

QString HtmlTitulReportu(const QString& aTitul, const QString& aPismo) {
  return QStringLiteral("<h2 align=\"center\" style=\"%1\">%2</h2>").arg(StylPisma(aPismo), aTitul.toHtmlEscaped());
}

QString HtmlNadpisReportu(const QString& aNadpis, const QString& aPismo) {
  return QStringLiteral("<h3 style=\"%1\">%2</h3>").arg(StylPisma(aPismo), aNadpis.toHtmlEscaped());
}

QString HtmlOdstavecReportu(const QString& aText, const QString& aPismo) {
  return QStringLiteral("<p style=\"%1\">%2</p>").arg(StylPisma(aPismo), TextBunky(aText));
}

QString HtmlTabulkaReportu(const std::vector<tSloupecReportu>& aSloupce, const std::vector<tRadekReportu>& aRadky,
                           const tRadekReportu& aSouhrn, const QString& aPismo) {
  tRadekReportu nadpisy;
  bool nadpis = false;
  for (const tSloupecReportu& s : aSloupce) {
    nadpisy.push_back({s.Nadpis});
    nadpis = nadpis || !s.Nadpis.isEmpty();
  }
  QString html = QStringLiteral(
                     "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                     "style=\"border-collapse: collapse; %1; font-size: 9pt\">")
                     .arg(StylPisma(aPismo));
  if (nadpis) html += QStringLiteral("<thead>") + Radek(QStringLiteral("th"), nadpisy, aSloupce) + QStringLiteral("</thead>");
  for (const tRadekReportu& r : aRadky) html += Radek(QStringLiteral("td"), r, aSloupce);
  if (!aSouhrn.empty()) html += Radek(QStringLiteral("th"), aSouhrn, aSloupce);
  return html + QStringLiteral("</table>");
}

tBunkaReportu BunkaBarvyBgra(TAlphaColor aBarva) {
  if (aBarva == 0) return {};
  return {QString(), PrevedBgraNaBarvu(aBarva)};
}
