// The sun of a project's date, time and place, and the steps of the shadow animation.
#include "canvas/ParAxonometrie.h"
#include "canvas/Slunce.h"
#include "core/PolohaSlunce.h"
#include "elements/Vykres.h"
#include "project/PrekresleniOkno.h"
#include "project/DatumACas.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupnuNaRadian = 57.295779513;

Boolean JeOkno3D(const tOkno* aOkno) {
  return aOkno && (aOkno->TypOkna() == toAxonometrie || aOkno->TypOkna() == toPerspektiva);
}

// Elevation and azimuth of the sun at the project's place, date and clock time.
void SpoctiUhlySlunce(const tProjekt& aProjekt, tSlunce& aSlunce) {
  const tStiny& st = aProjekt.Stiny;
  const tVykres& v = *aProjekt.Vykres;
  Double sirka = 0, delka = 0;
  aProjekt.DejZemepisnouPolohuProStiny(sirka, delka);
  const Double t = st.Cas.Hodiny * 60.0 + st.Cas.Minuty -
                   PosunSlunecnihoCasu(st.CasovySystem, delka, st.LetniCas, static_cast<SmallInt>(v.AktDen),
                                       static_cast<SmallInt>(v.AktMesic));
  SpoctiPolohuSlunce(sirka, v.AktDen, v.AktMesic, t, aSlunce.VerUhel, aSlunce.HorUhel);
}

}  // namespace

void PrekresliVsechny3D(tProjekt& aProjekt) {
  for (iZobrazeniOkna* o : std::vector<iZobrazeniOkna*>(aProjekt.Okna()))
    if (tOkno* stav = DejStavOkna(o); JeOkno3D(stav)) stav->Prekresli();
}

void ZmenDatum(tProjekt& aProjekt, Integer aZmRok, Integer aZmMesic) {
  if (aZmRok == 0 && aZmMesic == 0) return;
  tVykres& v = *aProjekt.Vykres;
  // The age is a signed number of years kept in the drawing's 16-bit field.
  const Integer stareStari = static_cast<SmallInt>(v.Stari);
  const Integer staryMesic = v.AktMesic;
  Integer stari = stareStari;
  Integer mesic = staryMesic + aZmMesic;
  if (mesic > 12) {
    if (v.Realna) ++stari;
    mesic = 1;
  } else if (mesic < 1) {
    if (v.Realna) --stari;
    mesic = 12;
  }
  stari += aZmRok;
  if (aZmRok != 0) v.Realna = true;
  stari = std::clamp(stari, -500, 500);
  v.AktMesic = static_cast<Word>(mesic);
  v.Stari = static_cast<Word>(static_cast<SmallInt>(stari));
  if (stari == stareStari && mesic == staryMesic) return;
  // The age and the month are saved with the drawing.
  aProjekt.SetZmeneno(true);
  aProjekt.PrekresliVsechny(v.Realna && stari != stareStari);
  if (stari != stareStari) HlavniOkno().UkazStari(aProjekt);
  if (mesic != staryMesic) HlavniOkno().UkazMesic(aProjekt);
}

void ZmenCas(tProjekt& aProjekt, Integer aZmMin) {
  if (aZmMin == 0) return;
  tCas& cas = aProjekt.Stiny.Cas;
  const tCas stary = cas;
  Integer hodiny = cas.Hodiny;
  Integer minuty = cas.Minuty + aZmMin;
  if (minuty < 0 || minuty > 59) {
    const Integer celych = static_cast<Integer>(std::floor(minuty / 60.0));
    hodiny += celych;
    minuty -= 60 * celych;
  }
  // One step past midnight comes round to the other end of the day.
  if (hodiny < 0) hodiny = 23;
  if (hodiny > 23) hodiny = 0;
  cas.Hodiny = static_cast<Word>(hodiny);
  cas.Minuty = static_cast<Word>(minuty);
  if (cas.Hodiny == stary.Hodiny && cas.Minuty == stary.Minuty) return;
  aProjekt.SetZmeneno(true);
  HlavniOkno().UkazCas(aProjekt);
  if (aProjekt.Stiny.Akt) PrekresliVsechny3D(aProjekt);
}

Boolean JeZima(const tProjekt& aProjekt) { return aProjekt.Vykres->AktMesic < 3 || aProjekt.Vykres->AktMesic > 11; }

void NastavStinySlunce(tSlunce& aSlunce, Double aSever) {
  const Double a = -std::numbers::pi / 2 - aSlunce.HorUhel + aSever / StupnuNaRadian;
  aSlunce.SinStiny = std::sin(a);
  aSlunce.CosStiny = std::cos(a);
  // A low sun would throw endless shadows: they stop at five times the height.
  aSlunce.DelStinu = std::sin(aSlunce.VerUhel) < 0.2 ? 5 : 1 / std::sin(aSlunce.VerUhel);
  aSlunce.CtgStinu = aSlunce.VerUhel < 0.19739555 ? 5 : 1 / std::tan(aSlunce.VerUhel);
  // Until the sun's disc has gone 0.85 degrees below the horizon.
  aSlunce.ZobrazitStiny = aSlunce.VerUhel > -0.014835298641973116;
}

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
    SpoctiUhlySlunce(*this, Slunce);
    NastavStinySlunce(Slunce, Vykres->Sever);
  }
  if (Slunce.ZobrazitStiny) {
    const Single e = static_cast<Single>(Slunce.VerUhel);
    const Single b = static_cast<Single>(Vykres->Sever / StupnuNaRadian - Slunce.HorUhel);
    Slunce.SluncePos = {-500 * std::cos(e) * std::sin(b), 500 * std::sin(e), 500 * std::cos(e) * std::cos(b), 0};
  } else {
    Slunce.SluncePos = {-100, 150, 200, 0};
  }
}

void tProjekt::PrepocitejAxon(tParAxonometrieObj& Axon) const {
  const Double e = Axon.Nadhled() * std::numbers::pi / 180;
  Axon.PlochaCos = std::sin(e);
  Axon.PlochaSin = std::cos(e);
  Axon.VyskaCos = Axon.PlochaSin;
  Axon.VyskaSin = Axon.PlochaCos;
  const Double o = Axon.Otoceni * std::numbers::pi / 180;
  Axon.Sin3D = std::sin(o);
  Axon.Cos3D = std::cos(o);
  tSlunce& s = Axon.Slunce;
  if (!Stiny.Akt) {
    s.ZobrazitStiny = false;
    return;
  }
  // The axonometric view turns the sun a quarter turn for its shadows; the light
  // position is left as the last redraw set it.
  SpoctiUhlySlunce(*this, s);
  s.HorUhel += std::numbers::pi / 2;
  NastavStinySlunce(s, Vykres->Sever);
}

Boolean tProjekt::MaOtevrene3D() const {
  return std::any_of(fOkna.begin(), fOkna.end(), [](iZobrazeniOkna* o) { return JeOkno3D(DejStavOkna(o)); });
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
    PrekresliVsechny3D(*this);
    AnimaceStinuMinulyKrok = ted;
  }
  HlavniOkno().UkazCas(*this);
}
