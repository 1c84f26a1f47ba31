/*
 * Edits many points of one terrain in a single call. Both functions gather the matching points
 * into a vector through one shared helper and then work on that vector instead of the terrain's
 * list. Making auxiliary points regular asks first and runs inside an undoable operation; the
 * height change opens no operation itself and tells by its result whether a point moved.
 */
#include "terrain3d/UpravyBoduTerenu.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "project/PrekresleniOkno.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"

#include <vector>
#include <QCoreApplication>

namespace {

std::vector<tBodTerenu*> BodyTerenu(const tTeren& aTeren, const tVyber* aJen) {
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < aTeren.Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(aTeren.Prvky->GetItem(i)); b && (!aJen || aJen->Obsahuje(b)))
      body.push_back(b);
  return body;
}

}  // namespace

void PomocneBodyNaPlatne(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren) {
  std::vector<tBodTerenu*> pomocne;
  for (tBodTerenu* b : BodyTerenu(aTeren, nullptr))
    if (b->Pomocny) pomocne.push_back(b);
  if (pomocne.empty()) {
    ZobrazZpravu(QCoreApplication::translate("UpravyBoduTerenu", "Výkres neobsahuje žádné pomocné body terénu."));
    return;
  }
  if (OtazkaAnoNe(Format(QCoreApplication::translate("UpravyBoduTerenu", "Počet pomocných bodů terénu: %d. Chcete je všechny převést na platné body?"),
                         {static_cast<Integer>(pomocne.size())})) != 1)
    return;
  tOperace operace(aProjekt, aOkno);
  // Every point is noted before the first one changes, so a failure halfway can be taken back for
  // the whole group.
  for (tBodTerenu* b : pomocne) operace.Meni(b);
  Boolean prevedeno = true;
  try {
    for (tBodTerenu* b : pomocne) {
      b->Pomocny = false;
      b->Changed(chVlastnosti, 0, 0);
    }
  } catch (const std::exception&) {
    // Left unconfirmed, the operation puts every point back.
    prevedeno = false;
  }
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  if (!prevedeno) return;
  operace.Potvrd();
  aProjekt.SetZmeneno(true);
}

Boolean ZmenVyskuBodu(tTeren& aTeren, const tVyber* aJen, Double aZmena) {
  if (aZmena == 0) return false;
  const std::vector<tBodTerenu*> body = BodyTerenu(aTeren, aJen);
  // The heights are set directly, without calling Changed, and the limits are found once after the
  // loop. With aZmena -0.5 a height of 210 becomes 209.5.
  for (tBodTerenu* b : body) b->Z += aZmena;
  if (body.empty()) return false;
  aTeren.ZjistiMeze();
  return true;
}
