#include "printing/Report.h"

#include "core/Format.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QCoreApplication>

namespace {

// The document is laid out at 96 units an inch whatever the device, so a report has the
// same pages on the screen, on a printer and in a PDF.
constexpr double JednotekNaPalec = 96;
constexpr double VyskaZapatiMm = 7;

double MmNaJednotky(double aMm) { return aMm / 25.4 * JednotekNaPalec; }

}  // namespace

tReport::tReport()
    : Rozvrzeni(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
      Zapati(QCoreApplication::translate("Report", "Strana %1 z %2")) {
  Dokument.setDocumentMargin(0);
}

void tReport::Priprav() {
  if (!Sestav) return;
  Dokument.clear();
  FormatCisel = FormatSettings();
  Sestav(*this);
}

QSizeF tReport::VelikostTela() const {
  const QRectF telo = Rozvrzeni.paintRect(QPageLayout::Millimeter);
  const double zapati = Zapati.isEmpty() ? 0 : VyskaZapatiMm;
  return {MmNaJednotky(telo.width()), MmNaJednotky(telo.height() - zapati)};
}

Integer tReport::PocetStran() {
  Dokument.setPageSize(VelikostTela());
  return Dokument.pageCount();
}

void tReport::Vykresli(QPagedPaintDevice& aZarizeni) {
  aZarizeni.setPageLayout(Rozvrzeni);
  const Integer pocet = PocetStran();
  const QSizeF telo = VelikostTela();
  QPainter p(&aZarizeni);
  // The painter's origin is the printable area's corner, which the device puts at the margins.
  const double meritko = aZarizeni.logicalDpiX() / JednotekNaPalec;
  QFont pismoZapati = Dokument.defaultFont();
  pismoZapati.setPointSizeF(8);
  for (Integer i = 0; i < pocet; ++i) {
    if (i > 0) aZarizeni.newPage();
    p.save();
    p.scale(meritko, meritko);
    p.translate(0, -i * telo.height());
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = QRectF(0, i * telo.height(), telo.width(), telo.height());
    p.setClipRect(kontext.clip);
    Dokument.documentLayout()->draw(&p, kontext);
    p.restore();
    if (Zapati.isEmpty()) continue;
    p.save();
    p.scale(meritko, meritko);
    p.setFont(pismoZapati);
    p.drawText(QRectF(0, telo.height(), telo.width(), MmNaJednotky(VyskaZapatiMm)), Qt::AlignRight | Qt::AlignBottom,
               Zapati.arg(i + 1).arg(pocet));
    p.restore();
  }
}

void tReport::UlozPdf(const QString& aSoubor) {
  QFile soubor(aSoubor);
  if (!soubor.open(QIODevice::WriteOnly))
    throw EFOpenError(Format(QCoreApplication::translate("Report", "Soubor %s nelze vytvořit: %s"),
                             {aSoubor, PopisChybySouboru(soubor)}));
  QPdfWriter pdf(&soubor);
  pdf.setTitle(Nazev);
  pdf.setCreator(QStringLiteral("Tarvolin"));
  Vykresli(pdf);
}

void NastavPromennouReportu(tReport& aReport, const QString& aJmeno, const QString& aText) {
  QString hodnota = aText;
  hodnota.replace(QLatin1Char('\''), QStringLiteral("''"));
  aReport.Promenne[aJmeno] = QLatin1Char('\'') + hodnota + QLatin1Char('\'');
}

void NastavPromennouReportuAnoNe(tReport& aReport, const QString& aJmeno, Boolean aHodnota) {
  NastavPromennouReportu(aReport, aJmeno, aHodnota ? QStringLiteral("y") : QStringLiteral("n"));
}

QString DejPromennouReportu(const tReport& aReport, const QString& aJmeno) {
  const auto it = aReport.Promenne.find(aJmeno);
  if (it == aReport.Promenne.end() || it->second.size() < 2) return {};
  return it->second.mid(1, it->second.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

tLokalizaceReportu& LokalizaceReportu() {
  static tLokalizaceReportu lokalizace;
  return lokalizace;
}

void NastavJazykReportu(tLokalizaceReportu* aLokalizace, const QString& aKod) {
  if (!aLokalizace) return;
  static const std::map<QString, QString> jazyky = {
      {QStringLiteral("DE"), QStringLiteral("German")},   {QStringLiteral("PL"), QStringLiteral("Polish")},
      {QStringLiteral("RO"), QStringLiteral("Romanian")}, {QStringLiteral("HU"), QStringLiteral("Hungarian")},
      {QStringLiteral("EN"), QStringLiteral("English")},  {QStringLiteral("GB"), QStringLiteral("English")},
      {QStringLiteral("SK"), QStringLiteral("Slovak")}};
  const auto it = jazyky.find(aKod.toUpper());
  aLokalizace->Jazyk = it == jazyky.end() ? QStringLiteral("Czech") : it->second;
}
