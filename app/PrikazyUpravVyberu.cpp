/*
 * Asks for values and applies them to the selected elements through the project's own operations.
 * The move, turn, scale and text commands go through SDialogemVyberu, which refuses an empty
 * selection, shows the dialog and calls the given lambda only after OK. Three of those lambdas
 * then call STereny to carry whole terrain models along. The other commands check the selection
 * themselves, and the GPS move also brings the view to the element.
 */
#include "app/PrikazyUpravVyberu.h"

#include "app/MainForm.h"
#include "canvas/Platno.h"
#include "core/Format.h"
#include "core/Uhly.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Teren.h"
#include "widgets/CekaciKurzor.h"
#include "widgets/MnohoUhelnikForm.h"
#include "widgets/PosunOtoceniPrvkuForm.h"
#include "widgets/VstupniDotaz.h"
#include "widgets/ZmenaVelikostiForm.h"

#include <QCursor>

#include <cmath>
#include <QCoreApplication>

namespace {

// True means that the caller has to stop; the user has then already been told why.
Boolean NicNevybrano(const tProjekt& aProjekt) {
  if (aProjekt.Vyber->GetCount() > 0) return false;
  ZobrazZpravu(QCoreApplication::translate("PrikazyUpravVyberu", "Nejsou vybrané žádné prvky."));
  return true;
}

// The dialog of the selection; after OK the command runs with its values.
template <class F, class P>
void SDialogemVyberu(tProjekt& aProjekt, P aProvedeni) {
  if (NicNevybrano(aProjekt)) return;
  tCekaciKurzor kurzor;
  F dialog(TMainForm::Instance());
  // Only a dialog class that has a Nastav taking the selection is filled from it. For a class
  // without one the call is left out at compile time, so both kinds can use this template.
  if constexpr (requires { dialog.Nastav(aProjekt.Vyber.get()); }) dialog.Nastav(aProjekt.Vyber.get());
  if (dialog.ShowModal() == mrOk) aProvedeni(dialog);
}

// Whole terrain models go along with the elements when the user asks; their points are
// not part of the selection's undo step, as the dialogs warn.
template <class F>
void STereny(tProjekt& aProjekt, Boolean aZaroven, F aUprava) {
  // Without the user's wish or without any terrain this returns early, so the project is not
  // marked or redrawn a second time. Items that are not a tTeren are passed over in the loop
  // below.
  if (!aZaroven || !aProjekt.Teren || aProjekt.Teren->GetCount() == 0) return;
  for (Integer i = 0; i < aProjekt.Teren->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTeren*>(aProjekt.Teren->GetItem(i))) aUprava(*t);
  aProjekt.SetZmeneno(true);
  aProjekt.PrekresliVsechny(false);
}

}  // namespace

void PosunPrvku(tProjekt& aProjekt, tOkno* aOkno) {
  SDialogemVyberu<TPosunPrvkuForm>(aProjekt, [&](const TPosunPrvkuForm& d) {
    aProjekt.PosunPrvku(aOkno, d.PosunX, d.PosunY, d.PosunoutDxf);
    STereny(aProjekt, d.PosunoutTeren, [&](tTeren& t) { t.PosunCelyTeren0(d.PosunX, d.PosunY); });
  });
}

void OtoceniPrvku(tProjekt& aProjekt, tOkno* aOkno) {
  SDialogemVyberu<TOtoceniPrvkuForm>(aProjekt, [&](const TOtoceniPrvkuForm& d) {
    aProjekt.OtoceniPrvku(aOkno, d.UhelStupnu, d.StredX, d.StredY);
    // The dialog gives degrees, which the project's turn takes as they are, while the terrain's
    // turn gets radians: 90 becomes about 1.5708. Both turn around the same centre.
    STereny(aProjekt, d.OtocitTeren,
            [&](tTeren& t) { t.OtocCelyTeren0(d.StredX, d.StredY, d.UhelStupnu * M_PI / 180); });
  });
}

void TextKPrvkum(tProjekt& aProjekt, tOkno* aOkno) {
  SDialogemVyberu<TTextKPrvkumForm>(aProjekt, [&](const TTextKPrvkumForm& d) {
    aProjekt.PridejTextKPrvkum(aOkno, d.vyb_Text, d.vyb_VelikostPisma);
  });
}

void ZmenaVelikostiPrvku(tProjekt& aProjekt, tOkno* aOkno) {
  SDialogemVyberu<TZmenaVelikostiPrvkuForm>(aProjekt, [&](const TZmenaVelikostiPrvkuForm& d) {
    aProjekt.ZmenaVelikostiPrvku(aOkno, d.Koeficient, d.ZmenaVelikostiDxf);
    STereny(aProjekt, d.ZmenaVelikostiTeren, [&](tTeren& t) { t.ZmenaVelikostiCelyTeren0(d.Koeficient); });
  });
}

void ZmenVelikostPrvku(tProjekt& aProjekt, tOkno* aOkno) {
  // In the two 3D window types the command does nothing, without a message. aOkno may be null,
  // which counts as not 3D.
  const Boolean ve3D = aOkno && (aOkno->TypOkna() == toAxonometrie || aOkno->TypOkna() == toPerspektiva);
  if (aProjekt.Vyber->GetCount() == 0 || ve3D) return;
  TZmenaVelikostiForm dialog(TMainForm::Instance());
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.ZmenVelikostPrvku(aOkno, dialog.ZmenaProcent);
}

void MnohoUhelnik(tProjekt& aProjekt, tOkno* aOkno) {
  if (aProjekt.Vyber->GetCount() == 0) return;
  TMnohoUhelnikForm dialog(TMainForm::Instance());
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.MnohoUhelnik(aOkno, dialog.Tvar);
}

void EditUhel(tProjekt& aProjekt, tOkno* aOkno) {
  if (NicNevybrano(aProjekt)) return;
  const tVyber& v = *aProjekt.Vyber;
  Boolean stejny = true;
  // Compares each angle with the first one exactly; a single element skips the loop and counts as
  // common. When the angles differ, the input box opens empty.
  for (Integer i = 1; i < v.GetCount(); ++i) stejny = stejny && v.GetItem(i)->GetU() == v.GetItem(0)->GetU();
  QString text;
  // Rounded to ten decimals to hide the noise of the conversion from radians: 29.999999999999996
  // is offered as 30.
  if (stejny) text = FloatToStr(std::round(v.GetItem(0)->GetU() * 180 / M_PI * 1e10) / 1e10);
  if (!VstupniDotaz(TMainForm::Instance(), QCoreApplication::translate("PrikazyUpravVyberu", "Úhel natočení prvků"),
                    QCoreApplication::translate("PrikazyUpravVyberu", "Zadejte úhel [°]:"), text, 452))
    return;
  Double stupne = 0;
  try {
    stupne = VyhodnotVyraz(text);
  } catch (...) {
    ZobrazZpravuAPrerus(
        QCoreApplication::translate("PrikazyUpravVyberu", "Hodnota (desetinné číslo) je chybně zadána."));
  }
  aProjekt.EditUhel(aOkno, NormalizujUhelRad(stupne * M_PI / 180));
}

void PresunPrvekDleGps(tProjekt& aProjekt, tOkno* aOkno, Double aSirka, Double aDelka) {
  if (aProjekt.Vyber->GetCount() == 0) return;
  if (aProjekt.Vyber->GetCount() > 1) {
    ZobrazZpravu(QCoreApplication::translate("PrikazyUpravVyberu",
                                             "Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek."));
    return;
  }
  if (!aOkno || !std::isfinite(aSirka) || !std::isfinite(aDelka)) return;
  // Measured from a plot at latitude and longitude 0 the element would go thousands of
  // kilometres away.
  if (!aProjekt.Vykres->JeGpsPoziceZadana()) {
    ZobrazZpravu(QCoreApplication::translate("PrikazyUpravVyberu",
                                             "Přesun pomocí GPS lze použít, jen když je zadaná GPS pozice pozemku."));
    return;
  }
  Double x = 0, y = 0;
  // If the position cannot be converted, the element stays where it is.
  if (!PrevedGpsNaLokalniSouradnice(aProjekt.Vykres->GpsPoziceSirka, aProjekt.Vykres->GpsPoziceDelka, aSirka, aDelka,
                                    x, y))
    return;
  aProjekt.PresunPrvekNa(aOkno, x, y);
  // The view follows an element that went out of it.
  if (tPlatno* platno = aOkno->Platno(); platno && platno->BodJeMimoLimity(x, y)) {
    platno->PosunX = x;
    platno->PosunY = y;
    aOkno->PrepocitejPlatno(true);
  }
}
