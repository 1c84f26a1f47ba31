#include "printing/ExportPdf.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "printing/VystupRozvrzeni.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <QCoreApplication>

QString NazevSouboruPdf(const tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam, size_t aIndex,
                        Boolean aJednotlive, const QString& aPredmet) {
  QString nazev = aProjekt.ZadalNazevSouboru ? QFileInfo(aProjekt.NazevSouboru).completeBaseName() : QString();
  if (nazev.isEmpty()) nazev = QCoreApplication::translate("ExportPdf", "projekt", "the file name of an unsaved project");
  if (aJednotlive && aIndex < aSeznam.size())
    nazev += QStringLiteral(" - ") + NahradNepovoleneZnaky(aSeznam[aIndex]->Nazev);
  else if (!aJednotlive && aSeznam.size() == 1 && !aPredmet.isEmpty())
    nazev += QStringLiteral(" - ") + NahradNepovoleneZnaky(aPredmet);
  return nazev + QStringLiteral(".pdf");
}

QString SlozkaExportuPdf(const tProjekt& aProjekt) {
  if (aProjekt.Slozky && !aProjekt.Slozky->SlozkaExportPdf.isEmpty()) return aProjekt.Slozky->SlozkaExportPdf;
  if (aProjekt.ZadalNazevSouboru) return QFileInfo(aProjekt.NazevSouboru).absolutePath();
  return SlozkaProjektu;
}

tVysledekExportuPdf ExportujRozvrzeniDoPdf(tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam,
                                           Boolean aJednotlive, const tVolbyExportuPdf& aVolby,
                                           const tVyberSouboruPdf& aVyberSouboru,
                                           const tPrubehExportuPdf& aPrubeh) {
  tVysledekExportuPdf vysledek;
  if (aSeznam.empty()) return vysledek;
  QString slozka = SlozkaExportuPdf(aProjekt);
  if (!QDir(slozka).exists()) slozka = SlozkaProjektu;
  auto vyber = [&](size_t aIndex, QString& aSoubor) {
    if (!aVyberSouboru(slozka, NazevSouboruPdf(aProjekt, aSeznam, aIndex, aJednotlive, aVolby.Pdf.Predmet), aSoubor))
      return false;
    slozka = QFileInfo(aSoubor).absolutePath();
    if (aProjekt.Slozky) aProjekt.Slozky->SlozkaExportPdf = slozka;
    return true;
  };
  QString soubor;
  if (!vyber(0, soubor)) return vysledek;

  Boolean prepsatVse = false;
  std::unique_ptr<tPdfDokument> pdf;
  for (size_t i = 0; i < aSeznam.size(); ++i) {
    if (aPrubeh) aPrubeh(static_cast<Integer>(i), static_cast<Integer>(aSeznam.size()));
    if (!pdf) {
      if (aJednotlive && i > 0)
        soubor = QDir(slozka).filePath(NazevSouboruPdf(aProjekt, aSeznam, i, aJednotlive, aVolby.Pdf.Predmet));
      while (!prepsatVse && QFile::exists(soubor)) {
        const Integer odpoved = OtazkaAnoNeAnoVse(
            Format(QCoreApplication::translate("ExportPdf", "Soubor %s již existuje. Chcete jej přepsat?"), {soubor}));
        if (odpoved == 1) break;
        if (odpoved == 2) {
          prepsatVse = true;
        } else if (odpoved != 0 || !vyber(i, soubor)) {
          return vysledek;
        }
      }
      pdf = std::make_unique<tPdfDokument>(aVolby.Pdf);
    }
    VytiskniRozvrzeniDoPdf(*aSeznam[i], &aProjekt, *pdf, aVolby.OkrajLevyMm, aVolby.OkrajHorniMm,
                           aVolby.OkrajPravyMm, aVolby.OkrajDolniMm, aVolby.Rozliseni);
    ++vysledek.PocetStranek;
    if (aJednotlive || i + 1 == aSeznam.size()) {
      pdf->Uloz(soubor);
      pdf.reset();
      vysledek.Soubory << soubor;
    }
  }
  return vysledek;
}
