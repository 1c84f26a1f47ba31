// Snapping a point to nearby features of elements: their insertion point, vertices,
// curve control vertices and the nearest point of straight edges. tPrichytavani says
// which kinds are active; the project keeps its own (stored in the project file) and
// one global instance serves dragging a point onto the grips of the selection.
#pragma once

#include "core/Typy.h"

class TStream;
class tObjektTV;

// The kind of feature a snap found; one byte.
enum tPrichytavaniCil : Byte { pcNic, pcBodVlozeni, pcVrchol, pcOblouk, pcCara };

class tPrichytavani : public TObject {
public:
  // aProPresun: for dragging onto grips, where insertion points and edges stay off.
  explicit tPrichytavani(Boolean aProPresun);

  Boolean PrichytavatVrcholy = true;
  Boolean PrichytavatOblouky = true;
  Boolean PrichytavatBodyVlozeni = false;
  Boolean PrichytavatCaru = false;

  // Nothing for nullptr.
  void Assign(const tPrichytavani* Source);
  // The four switches, one byte each.
  void Put(TStream& s) const;
  void Get(TStream& s);
};

// The settings for dragging a point onto the grips of the selected elements.
extern tPrichytavani PrichytavaniProPresun;

// Offers the element's insertion point: when it is nearer than MinVzdalenostSqr (plan
// units squared), it becomes the result.
void PrichytKPrvku_BodVlozeni(const tObjektTV& Prvek, Double PuvodniX, Double PuvodniY,
                              Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                              tPrichytavaniCil& Cil);

// Offers the element's nearest feature that aPrichytavani allows (nothing for nullptr).
// The caller starts with Cil = pcNic and MinVzdalenostSqr the square of its tolerance,
// then asks the elements in turn; a feature wins only when strictly nearer, and an edge
// point only when 1.5 times its squared distance is nearer, so corners beat the edges
// that meet in them.
void PrichytKPrvku(const tObjektTV& Prvek, const tPrichytavani* aPrichytavani, Double PuvodniX,
                   Double PuvodniY, Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                   tPrichytavaniCil& Cil);
