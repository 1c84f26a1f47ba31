#include "printing/ReportTabulky.h"

#include <QColor>

namespace {

QString Bunka(const QString& aZnacka, const tBunkaReportu& aBunka, const tSloupecReportu& aSloupec) {
  QString atributy = aSloupec.Vpravo ? QStringLiteral(" align=\"right\"") : QString();
  if (aSloupec.Sirka > 0) atributy += QStringLiteral(" width=\"%1%\"").arg(aSloupec.Sirka);
  if (aBunka.Pozadi >= 0) {
    const QColor barva(aBunka.Pozadi & 0xFF, (aBunka.Pozadi >> 8) & 0xFF, (aBunka.Pozadi >> 16) & 0xFF);
    atributy += QStringLiteral(" bgcolor=\"%1\"").arg(barva.name());
  }
  QString text = aBunka.Text.toHtmlEscaped();
  if (aBunka.Pismo >= 0)
    text = QStringLiteral("<font color=\"%1\">%2</font>")
               .arg(QColor(aBunka.Pismo & 0xFF, (aBunka.Pismo >> 8) & 0xFF, (aBunka.Pismo >> 16) & 0xFF).name(), text);
  return QStringLiteral("<%1%2>%3</%1>").arg(aZnacka, atributy, text);
}

QString Radek(const QString& aZnacka, const tRadekReportu& aRadek, const std::vector<tSloupecReportu>& aSloupce) {
  QString html = QStringLiteral("<tr>");
  for (size_t i = 0; i < aSloupce.size(); ++i)
    html += Bunka(aZnacka, i < aRadek.size() ? aRadek[i] : tBunkaReportu{}, aSloupce[i]);
  return html + QStringLiteral("</tr>");
}

}  // namespace

QString HtmlTitulReportu(const QString& aTitul) {
  return QStringLiteral("<h2 align=\"center\" style=\"font-family: Arial\">%1</h2>").arg(aTitul.toHtmlEscaped());
}

QString HtmlNadpisReportu(const QString& aNadpis) {
  return QStringLiteral("<h3 style=\"font-family: Arial\">%1</h3>").arg(aNadpis.toHtmlEscaped());
}

QString HtmlTabulkaReportu(const std::vector<tSloupecReportu>& aSloupce, const std::vector<tRadekReportu>& aRadky,
                           const tRadekReportu& aSouhrn) {
  tRadekReportu nadpisy;
  for (const tSloupecReportu& s : aSloupce) nadpisy.push_back({s.Nadpis});
  QString html = QStringLiteral(
                     "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                     "style=\"border-collapse: collapse; font-family: Arial; font-size: 9pt\"><thead>") +
                 Radek(QStringLiteral("th"), nadpisy, aSloupce) + QStringLiteral("</thead>");
  for (const tRadekReportu& r : aRadky) html += Radek(QStringLiteral("td"), r, aSloupce);
  if (!aSouhrn.empty()) html += Radek(QStringLiteral("th"), aSouhrn, aSloupce);
  return html + QStringLiteral("</table>");
}

tBunkaReportu BunkaBarvyBgra(TAlphaColor aBarva) {
  if (aBarva == 0) return {};
  return {QString(), PrevedBgraNaBarvu(aBarva)};
}
