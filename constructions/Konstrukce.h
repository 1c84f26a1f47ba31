// What the constructions share: the terrain height under an element, the hatching rule
// of their plan symbols, and the factory that names their classes by type code.
#pragma once

#include "core/Typy.h"

#include <memory>

class iDokumentPrvku;
class tMaterial;
class tObjektTV;
class tPlatno;
class tProjekt;
class tSrafovaniVPudoryseObj;
class TStream;
struct tBod;

// The terrain height under an element and the triangle found last; refreshed by every
// 3D drawing and never stored.
struct tTrCache {
  Double Vyska = 0;
  Integer LastTroj = 0;
};

// The construction of the type code, nullptr for another code.
std::unique_ptr<tObjektTV> VytvorPrvekKonstrukci(SmallInt aKod, iDokumentPrvku* pr);

// The body or the shadow pass of a 3D picture.
Boolean JePruchodTeles(const tPlatno& Kde);
// Tr.Vyska = the terrain height at (x, y) plus aPridat, 0 without a terrain; false when
// the terrain holds no triangle there.
Boolean VyskaNaTerenu(const tPlatno& Kde, Double x, Double y, tTrCache& Tr, Double aPridat);
// Hatches the closed area when the hatching has a type, the view allows hatching and a
// selected element shows hatching, dimmed for a selected element; the brush is clear after.
void VysrafujPudorys(tPlatno& Kde, const tSrafovaniVPudoryseObj& Sr, tObjektTV* Prvek, Integer Pocet,
                     const tBod* Body);
// A material of a palette colour.
tMaterial MaterialBarvy(Byte aBarva);
// The older form of a material: one palette-colour byte.
tMaterial NactiMaterialBarvou(TStream& s);
// The project the element is made for, nullptr for none.
tProjekt* ProjektPrvku(iDokumentPrvku* pr);
