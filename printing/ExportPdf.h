// PDF export of print layouts: one page per layout, the layout with margins round it at
// the chosen resolution, into one file or one file per layout. A cancelled question
// ends the export silently (files already finished stay); a failure of a file removes
// it and passes on.
#pragma once

#include "printing/PdfDokument.h"

#include <QStringList>
#include <functional>

class tProjekt;
class tRozvrzeniTiskuSeznamSerazeny;

struct tVolbyExportuPdf {
  Double OkrajLevyMm = 0, OkrajHorniMm = 0, OkrajPravyMm = 0, OkrajDolniMm = 0;
  Integer Rozliseni = 600;
  tNastaveniPdf Pdf;
};

// Asks for the file to write, starting in aSlozka with aNazev proposed; false cancels.
using tVyberSouboruPdf = std::function<Boolean(const QString& aSlozka, const QString& aNazev, QString& aVybrany)>;
// Told before each layout: its index and the count.
using tPrubehExportuPdf = std::function<void(Integer aHotovo, Integer aCelkem)>;

struct tVysledekExportuPdf {
  Integer PocetStranek = 0;
  QStringList Soubory;
};

// The file name of the file that begins with layout aIndex: the project's name (or
// "projekt"), with " - " and the layout's name for one file per layout, or the subject
// for a single layout in one file; characters not allowed in names become "_".
QString NazevSouboruPdf(const tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam, size_t aIndex,
                        Boolean aJednotlive, const QString& aPredmet);

// The folder the export starts in: the project's last PDF folder, else the project
// file's folder, else the projects folder.
QString SlozkaExportuPdf(const tProjekt& aProjekt);

tVysledekExportuPdf ExportujRozvrzeniDoPdf(tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam,
                                           Boolean aJednotlive, const tVolbyExportuPdf& aVolby,
                                           const tVyberSouboruPdf& aVyberSouboru,
                                           const tPrubehExportuPdf& aPrubeh = {});
