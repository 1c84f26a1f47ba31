// The plan or a print layout of a project exported as a DXF drawing: the project's
// layers become DXF layers, and everything is drawn through the DXF canvas as it is
// drawn on paper, in the plan's metres (optionally turned and shifted into S-JTSK) or
// in the layout's millimetres.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfVerze.h"

#include <QString>
#include <memory>

class tDxf;
class tDxfCanvas;
class tPlatno;
class tProjekt;
class tRozvrzeniTisku;

// The choices of the export dialog.
struct tVolbyExportuDxf {
  Boolean PouzitJtsk = false;
  // 0 every element, 1 the elements now shown, 2 those of the working layer.
  Integer ExportovatPrvky = 0;
  Boolean ExportovatVlozeneDxf = true;
  Boolean ExportovatPrvkyTerenu = true;
  // The drawing context's hatching setting: 0 hatched, −1 not.
  Integer Srafovani = 0;
  Boolean CislovaniRostlin = true;
};

// A new drawing with the standard tables, a layer per project layer in the project's
// order (so a layer number is the index of its DXF layer), then layer "0".
std::unique_ptr<tDxf> VytvorDxfProExport(const tProjekt& aProjekt, tDxfVersion aVerze);
// A layer of the name (made valid for DXF) in the nearest indexed colour, switched off
// for a hidden one.
void PridejHladinuExportu(tDxf& aDxf, const QString& aNazev, TColor aBarva, Boolean aViditelna = true);

// The drawing context of an export at scale 1, 300 dpi, on white, with a DXF canvas on
// aDxf; aKoef is the number of drawing units per plan metre (1000: sizes given in
// millimetres come out right). The canvas is owned by the context.
tDxfCanvas* PripravPlatnoExportuDxf(tPlatno& P, tProjekt& aProjekt, tDxf& aDxf, Double aKoef);
// Turns the canvas by minus the meridian convergence at the plot and shifts the plot's
// S-JTSK point to the origin; nothing when the project's GPS position does not convert.
void NastavExportDoJtsk(tDxfCanvas& aCanvas, const tProjekt& aProjekt);

// The plan, or aRT when given, drawn into a new drawing. aPlatnoOkna is the plan
// window's context: the viewports are centred on its pan point. S-JTSK applies only
// when the project's GPS position converts (the dialog offers the choice only then).
std::unique_ptr<tDxf> NakresliDoDxf(tProjekt& aProjekt, const tVolbyExportuDxf& aVolby, const tRozvrzeniTisku* aRT,
                                    const tPlatno* aPlatnoOkna, tDxfVersion aVerze);
// NakresliDoDxf, saved in the version.
void ExportujDoDxf(tProjekt& aProjekt, const tVolbyExportuDxf& aVolby, const tRozvrzeniTisku* aRT,
                   const tPlatno* aPlatnoOkna, const QString& aSoubor, tDxfVersion aVerze);
