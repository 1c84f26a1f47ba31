// The outputs of a print layout: the chosen sheets on a printer, one sheet as a PDF
// page, one sheet on a preview painter and the whole composition as a picture. Each
// renders through the tiled page output at the page's resolution (10 … 10000 dpi, 600
// when none is set). A sheet that cannot be drawn raises, so that no output reports
// success with a page left blank.
#pragma once

#include "core/Typy.h"

class QImage;
class QPainter;
class QPrinter;
class tInfoOStrance;
class tPdfDokument;
class tProjekt;
class tRozvrzeniTisku;
class tSeznamStranek;

// Every sheet of aStranky on aTiskarna, one printer page each; the painter covers the
// whole paper.
void VytiskniNove(tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                  const tSeznamStranek& aStranky, QPrinter& aTiskarna);
// Sheet aCisloStranky (from 1) onto the current page of aCil, the composition at the
// page's offset; false when the layout has no such sheet.
Boolean VytiskniJednuStrankuNaPdf(tRozvrzeniTisku& aRT, Integer aCisloStranky, const tInfoOStrance& aStranka,
                                  tProjekt* aProjekt, tPdfDokument& aCil);
// Sheet aCisloStranky stretched onto aCil, whose resolution aStranka.DpiX and DpiY give.
Boolean VytiskniJednuStrankuNaCanvas(tRozvrzeniTisku& aRT, QPainter& aCil, Integer aCisloStranky,
                                     const tInfoOStrance& aStranka, tProjekt* aProjekt, Boolean aJenNahled);
// The whole composition into aCil, stretched to its size, white or transparent behind.
void ExportujNove(tRozvrzeniTisku& aRT, tProjekt* aProjekt, QImage& aCil, Boolean aNastavitBilePozadi);

// One layout as a PDF page: the layout with the margins round it at aRozliseni dpi.
void VytiskniRozvrzeniDoPdf(tRozvrzeniTisku& aRT, tProjekt* aProjekt, tPdfDokument& aCil, Double aOkrajLevyMm,
                            Double aOkrajHorniMm, Double aOkrajPravyMm, Double aOkrajDolniMm, Integer aRozliseni);
