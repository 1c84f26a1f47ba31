/*
 * Builds construction elements from their type codes and holds the small helpers their drawing and
 * loading share. The furniture's 3D drawing asks JePruchodTeles first and VyskaNaTerenu second,
 * and draws nothing when either says no. Plan symbols call VysrafujPudorys before their outline,
 * so the lines lie over the hatching. The material helpers serve as fallback readers for materials
 * that streams keep as a palette colour.
 */
#include "constructions/Konstrukce.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/VyskaTerenu.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "resources/Material.h"

#include "constructions/Hriste.h"
#include "constructions/JinaStavba.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/Stavby.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"

// The element comes back with its constructor's values and nothing read from a stream. An unknown
// code raises no error, so the caller has to handle nullptr.
std::unique_ptr<tObjektTV> VytvorPrvekKonstrukci(SmallInt aKod, iDokumentPrvku* pr) {
  switch (aKod) {
    case kpLavicka: return std::make_unique<tLavicka>(pr);
    case kpKos: return std::make_unique<tKos>(pr);
    case kpLampa: return std::make_unique<tLampa>(pr);
    case kpObloukProRostliny: return std::make_unique<tObloukProRostliny>(pr);
    case kpKolotoc: return std::make_unique<tKolotoc>(pr);
    case kpHoupacka: return std::make_unique<tHoupacka>(pr);
    case kpProlezacka: return std::make_unique<tProlezacka>(pr);
    case kpSusak: return std::make_unique<tSusak>(pr);
    case kpSlunecnik: return std::make_unique<tSlunecnik>(pr);
    case kpPraporek: return std::make_unique<tPraporek>(pr);
    case kpPodezdenyPlot: return std::make_unique<tPodezdenyPlot>(pr);
    case kpTrelaz: return std::make_unique<tTrelaz>(pr);
    case kpHranice: return std::make_unique<tHranice>(pr);
    case kpPalisada: return std::make_unique<tPalisada>(pr);
    case kpPlot: return std::make_unique<tPlot>(pr);
    case kpZidka: return std::make_unique<tZidka>(pr);
    case kpStavba: return std::make_unique<tStavba>(pr);
    case kpPergola: return std::make_unique<tPergola>(pr);
    case kpAltan: return std::make_unique<tAltan>(pr);
    case kpJinaStavba: return std::make_unique<tJinaStavba>(pr);
    default: return nullptr;
  }
}

Boolean JePruchodTeles(const tPlatno& Kde) { return Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin); }

Boolean VyskaNaTerenu(const tPlatno& Kde, Double x, Double y, tTrCache& Tr, Double aPridat) {
  // Reset first, so a failed lookup leaves 0 and not the height of an earlier drawing. Without a
  // terrain aPridat is not added either.
  Tr.Vyska = 0;
  const iVyskaTerenu* teren = VyskaTerenu(Kde);
  if (!teren) return true;
  Boolean chyba = false;
  const Double v = teren->ZjistiVysku(x, y, Tr.LastTroj, chyba);
  if (chyba) return false;
  Tr.Vyska = v + aPridat;
  return true;
}

void VysrafujPudorys(tPlatno& Kde, const tSrafovaniVPudoryseObj& Sr, tObjektTV* Prvek, Integer Pocet,
                     const tBod* Body) {
  // Leaving here keeps the caller's brush as it was; only a finished hatching clears it.
  if (Sr.Typ == 0 || Kde.PovoleneSrafovani < 0 || (Prvek->Sel && !Konfigurace().SrafyVybranychPrvkuZobrazit()))
    return;
  tUniCanvas& c = *Kde.UniCanvas;
  // Saved before the dimming and put back after it, or the outline drawn next would be dimmed too.
  const Single kryti = c.Opacity();
  if (Prvek->Sel) c.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
  Sr.VysrafujZadanouOblast(Kde, Pocet, Body, Prvek, 0);
  c.SetOpacity(kryti);
  c.Brush.SetStyle(bsClear);
}

tMaterial MaterialBarvy(Byte aBarva) {
  tMaterial m;
  m.SetBarva(aBarva, 0, 0);
  return m;
}

tMaterial NactiMaterialBarvou(TStream& s) { return MaterialBarvy(s.ReadValue<uint8_t>()); }

// A null pr and a document of another class both give nullptr.
tProjekt* ProjektPrvku(iDokumentPrvku* pr) { return dynamic_cast<tProjekt*>(pr); }
