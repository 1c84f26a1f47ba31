// The sun of a project's date, time and place, and the steps of the shadow animation.
#include "canvas/Slunce.h"
#include "core/PolohaSlunce.h"
#include "elements/Vykres.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"

#include <cmath>
#include <numbers>

void tProjekt::DejZemepisnouPolohuProStiny(Double& Sirka, Double& Delka) const {
  if (Vykres->JeGpsPoziceZadana()) {
    Sirka = Vykres->GpsPoziceSirka;
    Delka = Vykres->GpsPoziceDelka;
    return;
  }
  Sirka = Stiny.ZSirka.Stupne + Stiny.ZSirka.Minuty / 60.0;
  Delka = Stiny.ZDelka.Stupne + Stiny.ZDelka.Minuty / 60.0;
}

void tProjekt::PrepocitejPolohuSlunce(tSlunce& Slunce) const {
  Slunce.ZobrazitStiny = false;
  if (Stiny.Akt) {
    Double sirka = 0, delka = 0;
    DejZemepisnouPolohuProStiny(sirka, delka);
    const Double t = Stiny.Cas.Hodiny * 60.0 + Stiny.Cas.Minuty -
                     PosunSlunecnihoCasu(Stiny.CasovySystem, delka, Stiny.LetniCas, static_cast<SmallInt>(Vykres->AktDen),
                                         static_cast<SmallInt>(Vykres->AktMesic));
    SpoctiPolohuSlunce(sirka, Vykres->AktDen, Vykres->AktMesic, t, Slunce.VerUhel, Slunce.HorUhel);
    const Double a = -std::numbers::pi / 2 - Slunce.HorUhel + Vykres->Sever / 57.295779513;
    Slunce.SinStiny = std::sin(a);
    Slunce.CosStiny = std::cos(a);
    Slunce.DelStinu = std::sin(Slunce.VerUhel) < 0.2 ? 5 : 1 / std::sin(Slunce.VerUhel);
    Slunce.CtgStinu = Slunce.VerUhel < 0.19739555 ? 5 : 1 / std::tan(Slunce.VerUhel);
    Slunce.ZobrazitStiny = Slunce.VerUhel > -0.014835298641973116;
  }
  if (Slunce.ZobrazitStiny) {
    const Single e = static_cast<Single>(Slunce.VerUhel);
    const Single b = static_cast<Single>(Vykres->Sever / 57.295779513 - Slunce.HorUhel);
    Slunce.SluncePos = {-500 * std::cos(e) * std::sin(b), 500 * std::sin(e), 500 * std::cos(e) * std::cos(b), 0};
  } else {
    Slunce.SluncePos = {-100, 150, 200, 0};
  }
}

Boolean tProjekt::MaOtevrene3D() const {
  for (iZobrazeniOkna* o : fOkna)
    if (const tOkno* stav = DejStavOkna(o); stav && (stav->TypOkna() == toAxonometrie || stav->TypOkna() == toPerspektiva))
      return true;
  return false;
}

void tProjekt::AnimaceStinuDalsiKrok() {
  if (!AnimaceStinuAktivni) return;
  if (Stiny.AnimaceKrok == 0 || !MaOtevrene3D()) {
    AnimaceStinuAktivni = false;
  } else {
    const QDateTime ted = QDateTime::currentDateTime();
    if (ted < AnimaceStinuMinulyKrok.addSecs(Stiny.AnimaceCekani)) return;
    Integer minuty = (Stiny.Cas.Hodiny * 60 + Stiny.Cas.Minuty + Stiny.AnimaceKrok) % 1440;
    if (minuty < 0) minuty += 1440;
    Stiny.Cas.Hodiny = static_cast<Word>(minuty / 60);
    Stiny.Cas.Minuty = static_cast<Word>(minuty % 60);
    tSlunce slunce;
    PrepocitejPolohuSlunce(slunce);
    // The step that carries the sun below the horizon is still drawn; then it stops.
    if (!slunce.ZobrazitStiny) AnimaceStinuAktivni = false;
    for (iZobrazeniOkna* o : fOkna)
      if (tOkno* stav = DejStavOkna(o); stav && (stav->TypOkna() == toAxonometrie || stav->TypOkna() == toPerspektiva))
        stav->Prekresli();
    AnimaceStinuMinulyKrok = ted;
  }
  HlavniOkno().UkazCas(*this);
}
