// What follows the reading of a project in either format.
#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/ProjektSouborKroky.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"

#include <algorithm>
#include <vector>
#include <QCoreApplication>

namespace {

constexpr size_t MnohoOken = 5;

void PripravOkna(tProjekt& p, tTovarnaOkenProjektu& aTovarna) {
  const auto& okna = p.Okna();
  if (std::none_of(okna.begin(), okna.end(), [&](iZobrazeniOkna* o) { return aTovarna.JeOknoPudorysu(*o); }))
    aTovarna.VytvorOknoPudorysu(p);
  // A window that cannot be used frees itself and leaves the list.
  const std::vector<iZobrazeniOkna*> kopie = p.Okna();
  for (iZobrazeniOkna* o : kopie)
    if (aTovarna.InicializujOkno(*o)) o->Uvolni();
  p.POJMENUJOKNA();
  try {
    aTovarna.ZobrazPrvniOkno(p);
  } catch (const std::exception&) {
    // Showing is a convenience; the project is open all the same.
  }
  if (p.Okna().size() > MnohoOken)
    ZobrazZpravu(Format(QCoreApplication::translate("ProjektSouborPoNacteni", "Projekt, který právě otevíráte, obsahuje velké množství otevřených oken "
                                       "(%d), jejich seznam najdete v hlavní nabídce pod položkou Okno.") +
                            QCoreApplication::translate("ProjektSouborPoNacteni", "\n\nDoporučujeme většinu z nich zavřít a projekt znovu uložit (zvýšíte "
                                           "tím výkon programu, navíc některé starší verze operačního systému "
                                           "nemusí tak velké množství otevřených oken snést)."),
                        {static_cast<Integer>(p.Okna().size())}));
}

}  // namespace

void KrokyPoNacteniProjektu(tProjekt& p) {
  for (tVlastnenePrvky* seznam : {static_cast<tVlastnenePrvky*>(p.VsechnyPrvky.get()), p.Rozvrzeni.get(), p.Teren.get()})
    for (Integer i = 0; i < seznam->GetCount(); ++i) seznam->GetItem(i)->Inicializace(&p);
  // A terrain's repair also finds the neighbours of its triangles and sorts them.
  for (tVlastnenePrvky* seznam : {static_cast<tVlastnenePrvky*>(p.VsechnyPrvky.get()), p.Rozvrzeni.get(), p.Teren.get()}) {
    Boolean zmeneno = false;
    seznam->Oprav(zmeneno);
  }
  p.PrepocitejCislaRostlin();
  p.ZkontrolujVsechnyPrvky();
  for (tVlastnenePrvky* seznam : {static_cast<tVlastnenePrvky*>(p.VsechnyPrvky.get()), p.Rozvrzeni.get(), p.Teren.get()})
    seznam->AktualizovatSeznamRostlin();
  // Part of the opening: the first move of the mouse over a large plan finds it ready.
  p.VsechnyPrvky->PripravProstorovyIndex();
  if (tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu()) PripravOkna(p, *tovarna);
}
