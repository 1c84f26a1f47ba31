/*
 * Makes an element from its type code by asking one family after another. Two codes are matched
 * directly, then the print, terrain and construction makers are tried; a null from one of them
 * passes the code on to the next.
 */
#include "editors/TovarnaVsechPrvku.h"

#include "constructions/Konstrukce.h"
#include "editors/PohledVTisku.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "exchange/VlozenyPodkladShp.h"
#include "printing/PrvkyTisku.h"
#include "terrain3d/PrvkyTerenu.h"

std::unique_ptr<tObjektTV> tTovarnaVsechPrvku::Vytvor(SmallInt aKod, iDokumentPrvku* pr) {
  // The families of the libraries above the elements get their cases before this.
  if (aKod == kpPohledVTisku) return std::make_unique<tPohledVTisku>(pr);
  if (aKod == kpVlozenyPodkladShp) return std::make_unique<tVlozenyPodkladShp>(pr);
  if (std::unique_ptr<tObjektTV> p = VytvorPrvekTisku(aKod, pr)) return p;
  if (std::unique_ptr<tObjektTV> p = VytvorPrvekTerenu(aKod, pr)) return p;
  if (std::unique_ptr<tObjektTV> p = VytvorPrvekKonstrukci(aKod, pr)) return p;
  // The basic factory comes last, so a family above wins when both know a code.
  return fZakladni.Vytvor(aKod, pr);
}

tTovarnaVsechPrvku& TovarnaVsechPrvku() {
  static tTovarnaVsechPrvku tovarna;
  return tovarna;
}
