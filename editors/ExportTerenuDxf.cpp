/*
 * Turns a terrain model into a DXF drawing held in memory and, through the second function, into a
 * file. The drawing gets its layers and version first, then a canvas is bound to it, and each
 * chosen kind of element is drawn by selecting its layer and colour and walking the terrain's one
 * mixed list. The height shift is added while drawing, so the terrain keeps its own coordinates.
 * The canvas lives for one call; the caller receives just the drawing.
 */
#include "editors/ExportTerenuDxf.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "exchange/DxfPlatno.h"
#include "exchange/ExportDxf.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/KresleniTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <vector>

namespace {

// The layers in the order of their numbers on the canvas.
enum : SmallInt { hBody, hUsecky, hVrstevnice, hTrojuhelniky };

// The category of the terrain's connecting lines in the project's line styles.
constexpr size_t KategorieUsecekTerenu = 51;

const TColor Cerna = 0x000000, Stribrna = 0xC0C0C0;

// Calls aKresli for every element of the kind in the terrain's list.
template <class K, class F>
void ProKazdy(const tTeren& aTeren, F aKresli) {
  // The list mixes kinds of elements, so the cast gives null for the others and they are passed
  // over. Each call walks the whole list again, which keeps one kind together on its layer.
  for (Integer i = 0; i < aTeren.Prvky->GetCount(); ++i)
    if (const auto* p = dynamic_cast<const K*>(aTeren.Prvky->GetItem(i))) aKresli(*p);
}

}  // namespace

std::unique_ptr<tDxf> NakresliTerenDoDxf(tProjekt& aProjekt, const tTeren& aTeren,
                                         const tExportTerenu_Nastaveni& aNastaveni, tDxfVersion aVerze) {
  // With NadmorskaVyskaNuly 250, a point of Z 1.5 is written at 251.5; without the option dz is 0
  // and it stays 1.5.
  const Double dz = aNastaveni.PouzitNadmorskeVysky ? aProjekt.Vykres->NadmorskaVyskaNuly : 0;
  const TColor barvaUsecek = PrevedBgraNaBarvu(aProjekt.CaryObj->Cary[KategorieUsecekTerenu].BarvaBgra);
  const TColor barvaVrstevnic = PrevedBgraNaBarvu(aTeren.BarvaVrstevniceBgra);

  auto dxf = std::make_unique<tDxf>();
  dxf->CreateStandardValues();
  // The order of these four calls must match the enum above, because SetVrstva gets those numbers.
  // A new layer needs the same place in both.
  PridejHladinuExportu(*dxf, QStringLiteral("Terén body"), Cerna);                 // NOI18N: a DXF layer
  PridejHladinuExportu(*dxf, QStringLiteral("Terén úsečky"), barvaUsecek);         // NOI18N: a DXF layer
  PridejHladinuExportu(*dxf, QStringLiteral("Terén vrstevnice"), barvaVrstevnic);  // NOI18N: a DXF layer
  PridejHladinuExportu(*dxf, QStringLiteral("Terén trojúhelníky"), Stribrna);      // NOI18N: a DXF layer
  // Added after the terrain layers, so that they keep the positions 0 to 3.
  dxf->Layers.CreateLayer0();
  dxf->Header.SetDxfVersion(aVerze);

  tPlatno P;
  tDxfCanvas& c = *PripravPlatnoExportuDxf(P, aProjekt, *dxf, 1000);
  c.BarvaDleHladiny = true;
  if (aNastaveni.PouzitJtsk) NastavExportDoJtsk(c, aProjekt);
  P.SpocitejTloustkyCar(true, 0);
  // AktTeren takes a pointer to a non-const terrain, hence the cast; no statement here writes to
  // the terrain.
  P.AktTeren = const_cast<tTeren*>(&aTeren);

  if (aNastaveni.ExportovatBody) {
    c.SetVrstva(hBody);
    c.XXPen.SetColor(Cerna);
    ProKazdy<tBodTerenu>(aTeren, [&](const tBodTerenu& b) { c.Point3D(b.X, b.Y, b.Z + dz); });
  }
  if (aNastaveni.ExportovatUsecky) {
    c.SetVrstva(hUsecky);
    c.XXPen.SetColor(barvaUsecek);
    ProKazdy<tUseckaTerenu>(aTeren, [&](const tUseckaTerenu& u) {
      const tBodTerenu *a = u.Bod1(), *b = u.Bod2();
      if (a && b) c.Line3D(a->X, a->Y, a->Z + dz, b->X, b->Y, b->Z + dz);
    });
  }
  if (aNastaveni.ExportovatVrstevnice) {
    c.SetVrstva(hVrstevnice);
    c.XXPen.SetColor(barvaVrstevnic);
    // Declared outside the lambda so that its memory is reused from triangle to triangle; clearing
    // it each time keeps the previous triangle's pieces from being drawn again.
    std::vector<tBodTrojuhelnikaD> kusy;
    ProKazdy<tTrojuhelnikTerenu>(aTeren, [&](const tTrojuhelnikTerenu& t) {
      tTriBodyTrojuhelnikaD vrcholy;
      if (!t.VyplnTriBodyTrojuhelnika(vrcholy)) return;
      kusy.clear();
      SpoctiVrstevniceTrojuhelniku(aTeren, vrcholy, kusy);
      for (size_t k = 1; k < kusy.size(); k += 2)
        c.Line3D(kusy[k - 1].x, kusy[k - 1].y, kusy[k - 1].z + dz, kusy[k].x, kusy[k].y, kusy[k].z + dz);
    });
  }
  if (aNastaveni.ExportovatTrojuhelniky) {
    c.SetVrstva(hTrojuhelniky);
    c.Brush.SetColor(Stribrna);
    ProKazdy<tTrojuhelnikTerenu>(aTeren, [&](const tTrojuhelnikTerenu& t) {
      tTriBodyTrojuhelnikaD v;
      if (t.VyplnTriBodyTrojuhelnika(v))
        c.Triangle3D(v[0].x, v[0].y, v[0].z + dz, v[1].x, v[1].y, v[1].z + dz, v[2].x, v[2].y, v[2].z + dz);
    });
  }
  return dxf;
}

void ExportujTerenDoDxf(tProjekt& aProjekt, const tTeren& aTeren, const tExportTerenu_Nastaveni& aNastaveni,
                        const QString& aSoubor, tDxfVersion aVerze) {
  // The same version goes into the header and into the writer. The temporary drawing is freed
  // after SaveToFile returns.
  NakresliTerenDoDxf(aProjekt, aTeren, aNastaveni, aVerze)->SaveToFile(aSoubor, aVerze);
}
