/*
 * Draws a project's plan or one of its print layouts into a new DXF drawing and saves it.
 * NakresliDoDxf creates the drawing with its layer table, puts a DXF canvas into a local drawing
 * context, and then lets the display code of the elements, terrain and attached drawings paint
 * through that context. The layers have to exist before painting starts, because elements choose
 * theirs by number. The S-JTSK turn and shift belong to the canvas and are used for the plan
 * alone, not for a layout.
 */
#include "exchange/ExportDxf.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfPlatno.h"
#include "exchange/SouradniceJtsk.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupStranky.h"
#include "project/PripojeneDxf.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"

#include <QSet>

std::unique_ptr<tDxf> VytvorDxfProExport(const tProjekt& aProjekt, tDxfVersion aVerze) {
  auto dxf = std::make_unique<tDxf>();
  dxf->CreateStandardValues();
  const tVrstvySeznam& vrstvy = *aProjekt.Vrstvy;
  QSet<QString> pouzite;
  for (Integer i = 0; i < vrstvy.Count(); ++i) {
    const tVrstvaObj& v = *vrstvy.GetItem(i);
    QString nazev = tDxfLayer::NormalizeLayerName(v.Nazev);
    // A name that normalises to nothing is replaced by V and the layer's index, so the fourth
    // layer becomes V3.
    if (nazev.isEmpty()) nazev = QStringLiteral("V%1").arg(i);
    // Two layers whose names normalise alike would give one name twice in the table,
    // which readers refuse; the later one is told apart by its number.
    if (pouzite.contains(nazev.toUpper())) nazev = QStringLiteral("%1_%2").arg(nazev).arg(i);
    // Names are compared in upper case because DXF layer names do not distinguish case: after
    // Stromy, a layer STROMY at index 5 is stored as STROMY_5.
    pouzite.insert(nazev.toUpper());
    PridejHladinuExportu(*dxf, nazev, PrevedBgraNaBarvu(v.CaraBgra.BarvaBgra), v.Vis);
  }
  dxf->Layers.CreateLayer0();
  dxf->Header.SetDxfVersion(aVerze);
  return dxf;
}

void PridejHladinuExportu(tDxf& aDxf, const QString& aNazev, TColor aBarva, Boolean aViditelna) {
  auto l = std::make_unique<tDxfLayer>(&aDxf.Layers, &aDxf);
  l->Name = tDxfLayer::NormalizeLayerName(aNazev);
  const SmallInt barva = Barva2AciColor(aBarva);
  // A negative colour is how DXF keeps a layer switched off.
  l->Color = aViditelna ? barva : static_cast<SmallInt>(-barva);
  aDxf.Layers.Add(std::move(l));
}

tDxfCanvas* PripravPlatnoExportuDxf(tPlatno& P, tProjekt& aProjekt, tDxf& aDxf, Double aKoef) {
  P.Projekt = &aProjekt;
  P.Meritko = 1;
  P.fKX = P.fKY = P.fKoef = aKoef;
  P.dpiX = P.dpiY = 300;
  P.BezierNLQ1 = 0.0001;
  P.BezierNLQ0 = 0.0004;
  P.LimX1 = P.LimY1 = -1000000;
  P.LimX2 = P.LimY2 = 1000000;
  P.NastavBarvyBgra(0xFFFFFFFFu);
  P.RastrKrat = 1;
  // The plan's coordinates go out as they are, in metres; readers scale what they
  // insert by the unit named.
  if (aKoef == 1000) aDxf.Header.InsUnits = tDxfHeader::kDxfMetry;
  // The context owns the canvas, so the returned pointer is good only while P lives. The canvas is
  // handed aDxf as well, which therefore has to outlive P.
  auto* canvas = new tDxfCanvas(&aDxf, &P);
  P.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
  return canvas;
}

void NastavExportDoJtsk(tDxfCanvas& aCanvas, const tProjekt& aProjekt) {
  tBod jtsk;
  if (!PrevedWgs84NaJtsk(aProjekt.Vykres->GpsPoziceSirka, aProjekt.Vykres->GpsPoziceDelka, jtsk)) return;
  aCanvas.SetOtoceniRad(-DejKonvergenciJtsk(jtsk));
  aCanvas.SetPosunX(-jtsk.xx);
  aCanvas.SetPosunY(-jtsk.yy);
}

namespace {

// A value other than 1 or 2 selects every element, so an unknown choice leaves nothing out.
Boolean ExportovatPrvek(tProjekt& aProjekt, tObjektTV& p, Integer aVyber) {
  switch (aVyber) {
    case 1: return p.JeViditelny(&aProjekt, nullptr);
    case 2: return p.Vrstva == aProjekt.PracovniVrstva;
    default: return true;
  }
}

// Called with false before the elements are drawn and with true after them, so what belongs to
// each pass lands beneath or over the elements in drawing order.
void KresliPripojeneDxf(tProjekt& aProjekt, const tVolbyExportuDxf& aVolby, tPlatno& P, Boolean aNadPrvky) {
  if (!aVolby.ExportovatVlozeneDxf || !aProjekt.PripojeneDXF || !aProjekt.PripojeneDXF->PovolitZobrazeni()) return;
  Boolean prerusil = false;
  aProjekt.PripojeneDXF->ZOBRAZ_SPEC(P, aNadPrvky, nullptr, prerusil);
}

}  // namespace

std::unique_ptr<tDxf> NakresliDoDxf(tProjekt& aProjekt, const tVolbyExportuDxf& aVolby, const tRozvrzeniTisku* aRT,
                                    const tPlatno* aPlatnoOkna, tDxfVersion aVerze) {
  std::unique_ptr<tDxf> dxf = VytvorDxfProExport(aProjekt, aVerze);
  // Declared after dxf so that it is destroyed first, together with the canvas that refers to the
  // drawing.
  tPlatno P;
  // Millimetres per metre in the plan, so that sizes given on paper come out right.
  tDxfCanvas* canvas = PripravPlatnoExportuDxf(P, aProjekt, *dxf, aRT ? 1 : 1000);
  P.PovoleneSrafovani = aVolby.Srafovani;
  P.PovolitCislovaniRostlin = aVolby.CislovaniRostlin;
  if (aVolby.PouzitJtsk && !aRT) NastavExportDoJtsk(*canvas, aProjekt);
  if (aRT) {
    canvas->SetUpravyPlatno(true);
  } else if (aPlatnoOkna) {
    Double x = 0, y = 0;
    // The pan point goes through the canvas's own conversion, so the S-JTSK turn and shift have to
    // be set before this call.
    canvas->UpravSouradnice(aPlatnoOkna->PosunX, aPlatnoOkna->PosunY, x, y);
    dxf->SetViewportsOrigin(x, y);
  }

  if (aRT) {
    P.AktRT = const_cast<tRozvrzeniTisku*>(aRT);
    ZobrazPrvkyRozvrzeni(*aRT, P, nullptr);
  } else {
    P.SpocitejTloustkyCar(true, 0);
    KresliPripojeneDxf(aProjekt, aVolby, P, false);
    if (aVolby.ExportovatPrvkyTerenu)
      for (const tCastiObrazu cast : {coTerenTrojuhelniky, coTerenVrstevnice, coTerenBody})
        KresliPrubehTerenu(aProjekt, P, cast);
    const tVlastnenePrvky& prvky = *aProjekt.VsechnyPrvky;
    for (Integer i = 0; i < prvky.GetCount(); ++i) {
      tObjektTV* p = prvky.GetItem(i);
      if (!p || !ExportovatPrvek(aProjekt, *p, aVolby.ExportovatPrvky)) continue;
      // The project's layer number is passed on unchanged. This works only because
      // VytvorDxfProExport adds a DXF layer for each project layer, hidden ones included, and puts
      // layer 0 last.
      canvas->SetVrstva(p->Vrstva);
      p->Zobraz(P, p->GetX(), p->GetY(), 0);
    }
    KresliPripojeneDxf(aProjekt, aVolby, P, true);
  }
  return dxf;
}

void ExportujDoDxf(tProjekt& aProjekt, const tVolbyExportuDxf& aVolby, const tRozvrzeniTisku* aRT,
                   const tPlatno* aPlatnoOkna, const QString& aSoubor, tDxfVersion aVerze) {
  // The version is needed twice: NakresliDoDxf stores it in the header and SaveToFile writes by
  // it, so both must get the same value.
  NakresliDoDxf(aProjekt, aVolby, aRT, aPlatnoOkna, aVerze)->SaveToFile(aSoubor, aVerze);
}
