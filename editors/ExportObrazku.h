// The picture export of a 3D view or a print layout: the file name and type, the image
// settings dialog, the overwrite question, the rendering and the writing as JPEG, BMP or
// PNG (a layout's PNG also with a transparent background). A series of exports shares
// its answers through a settings record.
#pragma once

#include "core/Typy.h"

#include <QString>

class QImage;
class QProgressBar;
class tPar3D0Obj;
class tProjekt;
class tRozvrzeniTisku;

// The answers of the first export of a series.
struct tExportovanyObrazekInfo {
  Boolean Nastaveno = false;
  Integer SizeX = 0, SizeY = 0;
  // The folder of the last file, ending with "/".
  QString Cesta;
  SmallInt JpgQ = 92;
  Boolean Cernobily = false;
  Boolean BezPozadi = false;
  Boolean PngPruhlednePozadi = false;
  // The type chosen last in the save dialog: 1 JPG, 2 BMP, 3 PNG.
  Integer Typ = 1;
};

enum class tVysledekExportu { Ulozeno, Preskoceno, Zruseno };

// Exports the view aData3D (perspective or axonometric parameters by aPerspektiva) as a
// picture of OrgX × OrgY pixels proposed; an axonometry spans aSirkaSkut metres across.
// Skipped when the size dialog is cancelled or overwriting refused; cancelled when the
// save dialog is.
tVysledekExportu ExportObrazku(tProjekt& aProjekt, tPar3D0Obj& aData3D, Boolean aPerspektiva, Double aSirkaSkut,
                               Integer OrgX, Integer OrgY, const QString& aJmenoSouboru, const QString& aPopis,
                               Boolean PtatNaJmeno, Boolean PtatNaVelikost, Boolean PtatNaPrepsani,
                               tExportovanyObrazekInfo* pInfo, QProgressBar* aProgressBar);

// The print layout as a picture of OrgX × OrgY pixels proposed, PNG offered first.
tVysledekExportu ExportObrazkuRozvrzeni(tProjekt& aProjekt, tRozvrzeniTisku& aRT, Integer OrgX, Integer OrgY);
// The size a print layout's picture is proposed at: 200 dpi and one pixel more.
void VelikostObrazkuRozvrzeni(const tRozvrzeniTisku& aRT, Integer& aSirka, Integer& aVyska);

// Writes the picture as aTyp (1 JPEG with aJpgQ and in grey with aCernobily, 2 BMP,
// 3 PNG naming this program and the user's id as its creator, or with aPruhledne its
// alpha and no creator); a file that cannot be written raises.
void UlozObrazek(const QImage& aObraz, const QString& aSoubor, Integer aTyp, Integer aJpgQ, Boolean aCernobily,
                 Boolean aPruhledne = false);
// The extension of the type: ".jpg", ".bmp" or ".png".
QString PriponaObrazku(Integer aTyp);
