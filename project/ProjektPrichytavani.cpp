// Snapping of the points the views give, and the project's guide-line commands.
#include "core/Uhly.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "elements/Prichytavani.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"
#include "project/Vyber.h"
#include "project/VodiciCary.h"

#include <QDialog>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace {

// The layout's own list when a layout is given, else the project's.
tVodiciCary* DejSeznam(tProjekt& p, TObject* aRozvrzeniTisku) {
  if (!aRozvrzeniTisku) return p.VodiciCary.get();
  auto* r = dynamic_cast<iVodiciCaryRozvrzeni*>(aRozvrzeniTisku);
  // Null when the given object keeps no guide lines; the commands then do nothing and do not fall
  // back to the project's list.
  return r ? &r->VodiciCaryRozvrzeni() : nullptr;
}

// To a multiple of the step, halves away from zero.
float ZaokrouhliNaKrok(float v, Double s) {
  // With step 5, 7.4 gives q 1.48 and lands on 5, while -7.5 gives q -1.5 and lands on -10. The
  // step must not be zero.
  const Double q = v / s;
  return static_cast<float>((q >= 0 ? std::trunc(q + 0.5) : std::trunc(q - 0.5)) * s);
}

}  // namespace

// A layout window uses the lines of its layout. Every other window, and a layout window whose
// layout cannot be reached, gets the project's list.
tVodiciCary* tProjekt::DejVodiciCaryOkna(tOkno* aOkno) const {
  if (aOkno && aOkno->TypOkna() == toRozvrzeniTisku)
    if (auto* f = dynamic_cast<iZobrazeniOkna*>(aOkno))
      if (const tInfoOknaObj* info = f->InfoOkna())
        if (auto* r = dynamic_cast<iVodiciCaryRozvrzeni*>(info->fRozvrzeniTisku_RT)) return &r->VodiciCaryRozvrzeni();
  return VodiciCary.get();
}

// Prefers the active point, then the position of the last selected element. With nothing selected
// it gives 0, 0 and sets Nasel to false, even if an active point is still stored.
void tProjekt::ZjistiAktualniPozici(Double& x, Double& y, Boolean& Nasel) const {
  x = y = 0;
  Nasel = Vyber->GetCount() > 0;
  if (!Nasel) return;
  const tObjektTV* p = BodPrvek;
  // The stored indices are checked against the element's present counts, the line before the
  // point, because DejPocetBodu is asked about that very line.
  if (p && BodCara >= 0 && BodBod >= 0 && BodCara < p->DejPocetCar() && BodBod < p->DejPocetBodu(BodCara)) {
    const tBod b = p->DejAbsBodCary(BodCara, BodBod);
    x = b.xx;
    y = b.yy;
    return;
  }
  const tObjektTV* posledni = Vyber->PosledniPrvek();
  x = posledni->GetX();
  y = posledni->GetY();
}

// Works as two commands: one puts the grid's origin at the current position, the other turns the
// grid along the vector from that origin to the current position. Without a selection the origin
// goes to 0, 0 and the rotation to 0.
void tProjekt::PosunRastr(Boolean aPosunPocatek) {
  Double x = 0, y = 0;
  Boolean nasel = false;
  ZjistiAktualniPozici(x, y, nasel);
  if (aPosunPocatek) {
    Rastr->PlusX = x;
    Rastr->PlusY = y;
  } else {
    // The factor is 180/π, since OtoceniStupne is kept in degrees.
    Rastr->OtoceniStupne = nasel ? UhelVektoru(x - Rastr->PlusX, y - Rastr->PlusY) * 57.29577951308232 : 0;
  }
  PrekresliVsechny(true);
  SetZmeneno(true);
}

void tProjekt::PrekresliVsechny(Boolean Prepocitej) {
  // Goes through a copy of the list, so a change of fOkna during the redraw does not invalidate
  // the iteration.
  for (iZobrazeniOkna* o : std::vector<iZobrazeniOkna*>(fOkna)) {
    tOkno* okno = DejStavOkna(o);
    if (!okno) continue;
    if (Prepocitej) okno->PrepocitejPlatno(true);
    okno->Prekresli();
  }
}

// Moves the point into the grid's own coordinates, rounds it there and moves it back, which makes
// snapping work for a shifted or turned grid too. x and y stay as they were when snapping is off.
void tProjekt::PrichytKRastru(Double NasobekRastru, Double& x, Double& y) const {
  if (!Rastr || !Rastr->Prichyt || Rastr->Velikost <= 0.0001) return;
  // Velikost 5 with NasobekRastru 2 snaps to every 10 units. The test above covers only Velikost,
  // so the multiple must not be zero.
  const Double s = NasobekRastru * Rastr->Velikost;
  tMaticeRastru doProjektu, doRastru;
  Rastr->PripravMatice(doProjektu, doRastru);
  glm::vec4 v = doRastru * glm::vec4(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
  v.x = ZaokrouhliNaKrok(v.x, s);
  v.y = ZaokrouhliNaKrok(v.y, s);
  const glm::vec4 b = doProjektu * v;
  x = b.x;
  y = b.y;
}

// MinVzdalenostSqr is the limit on entry and the squared distance found on return. It and the new
// position are written only on a success, so an earlier, closer find of the caller survives.
void tProjekt::PrichytKVodicimCaram(tOkno* AktOkno, Double BodX, Double BodY, Double& NoveX, Double& NoveY,
                                    Double& MinVzdalenostSqr) const {
  if (!AktOkno) return;
  const tVodiciCary* cary = DejVodiciCaryOkna(AktOkno);
  if (!cary || !cary->Prichytavat) return;
  Double x = BodX, y = BodY, d = 0;
  cary->ZkusPrichytitKPrusecikuCar(BodX, BodY, x, y, d);
  // A crossing within reach wins even over a nearer line.
  if (MinVzdalenostSqr <= d) {
    cary->ZkusPrichytitKCaram(BodX, BodY, x, y, d);
    // A find has to be strictly closer than the limit; at an equal distance the earlier result
    // stays.
    if (MinVzdalenostSqr <= d) return;
  }
  NoveX = x;
  NoveY = y;
  MinVzdalenostSqr = d;
}

void tProjekt::PrichytKPrvkum(tOkno* AktOkno, Double PuvodniX, Double PuvodniY, Double& NoveX, Double& NoveY,
                              Double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
  // Reset before the early returns, so the caller does not read a target left from the last call.
  Cil = pcNic;
  if (!AktOkno) return;
  const tPrvky* s = AktOkno->Prvky();
  if (!s) return;
  // Only the stretch of the list that holds unselected elements: with everything dragged,
  // nothing is walked at every move.
  const tPrvky::tOznaceni oznaceni = s->DejOznaceni();
  // A negative PrvniNevybrany ends the loop before its first step.
  for (Integer i = oznaceni.PrvniNevybrany; i >= 0 && i <= oznaceni.PosledniNevybrany; ++i) {
    tObjektTV* p = s->GetItem(i);
    // The dragged elements are selected: never snap onto themselves.
    if (!p || p->Sel || !p->JeViditelny(this, nullptr)) continue;
    p->PrichytKPrvku(Prichytavani.get(), PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
  }
}

// The counterpart of PrichytKPrvkum: it asks the selected elements themselves, with the separate
// settings in PrichytavaniProPresun.
void tProjekt::PrichytUchopeni(tOkno* AktOkno, Double PuvodniX, Double PuvodniY, Double& NoveX, Double& NoveY,
                               Double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
  Cil = pcNic;
  if (!AktOkno) return;
  const Integer n = Vyber->GetCount();
  for (Integer i = 0; i < n; ++i)
    if (tObjektTV* p = Vyber->GetItem(i))
      p->PrichytKPrvku(&PrichytavaniProPresun, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}

// The new line belongs to this function until the dialog is confirmed. Abort() leaves by an
// exception, so a cancelled dialog frees the line and leaves the list and the project untouched.
void tProjekt::PridejVodiciCaru(tOkno* AktOkno, TObject* AktRozvrzeniTisku, Integer DruhCary) {
  tVodiciCary* seznam = DejSeznam(*this, AktRozvrzeniTisku);
  if (!seznam) return;
  // Noted before the dialog: the key is read when the command comes.
  const Boolean shift = JeStisknutShift();
  std::unique_ptr<tVodiciCara> cara = VytvorVodiciCaru(DruhCary);
  if (!cara) return;
  Double x, y;
  Boolean nasel;
  ZjistiAktualniPozici(x, y, nasel);
  cara->NastavStred(x, y);
  std::unique_ptr<QDialog> formular = cara->DejFormularProEditaci();
  auto* editace = dynamic_cast<iEditaceVodiciCary*>(formular.get());
  if (!editace) Abort();
  editace->Nastav(cara.get(), this);
  if (SpustModalne(*formular) != mrOk) Abort();
  // The dialog was given a plain pointer to the line, so it is destroyed before the list takes
  // ownership.
  formular.reset();
  // Without Shift the new line replaces the older ones of its kind. This has to precede Add, or
  // the new line would be among those released.
  if (!shift) seznam->UvolniStareCary(DruhCary);
  seznam->Add(std::move(cara));
  SetZmeneno(true);
  PrekresliVsechny(true);
}

void tProjekt::OtocVodiciCaru(tOkno* AktOkno, TObject* AktRozvrzeniTisku) {
  tVodiciCary* seznam = DejSeznam(*this, AktRozvrzeniTisku);
  if (!seznam) return;
  // Searches from the end, so of several slanted lines and circles only the last in the list is
  // changed. Its second point goes to the current position, which is 0, 0 without a selection.
  for (Integer i = seznam->Count() - 1; i >= 0; --i) {
    tVodiciCara* c = seznam->Items(i);
    if (c->DejDruh() != vCaraSikmaPrimka && c->DejDruh() != vCaraKruznice) continue;
    Double x, y;
    Boolean nasel;
    ZjistiAktualniPozici(x, y, nasel);
    c->NastavDruhyBod(x, y);
    SetZmeneno(true);
    PrekresliVsechny(true);
    return;
  }
}

void tProjekt::OdstranVodiciCary(tOkno* AktOkno, TObject* AktRozvrzeniTisku) {
  tVodiciCary* seznam = DejSeznam(*this, AktRozvrzeniTisku);
  if (!seznam) return;
  seznam->Clear();
  SetZmeneno(true);
  PrekresliVsechny(true);
}

void tProjekt::VodiciCaryPrepniPrichytavani(tOkno* AktOkno, TObject* AktRozvrzeniTisku) {
  // A switch of the session: the file keeps the guide lines, not whether they snap.
  if (tVodiciCary* seznam = DejSeznam(*this, AktRozvrzeniTisku)) seznam->Prichytavat = !seznam->Prichytavat;
}

void tProjekt::PrichytavatVrcholPrepni() { PrepniUlozenouVolbu(Prichytavani->PrichytavatVrcholy); }

void tProjekt::PrichytavatObloukPrepni() { PrepniUlozenouVolbu(Prichytavani->PrichytavatOblouky); }

void tProjekt::PrichytavatBodVlozeniPrepni() { PrepniUlozenouVolbu(Prichytavani->PrichytavatBodyVlozeni); }

void tProjekt::PrichytavatCaruPrepni() { PrepniUlozenouVolbu(Prichytavani->PrichytavatCaru); }
