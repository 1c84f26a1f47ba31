/*
 * Covers the rock as an element of the plan: its default outline, its record, copying and the flat
 * drawing. The height fields and the outline mask are never stored; loading, copying and changes
 * of shape or properties drop them, and the body is later grown again from the saved seed.
 */
#include "elements/Kamen.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Nahoda.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "elements/PravidloSrafovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

tKamen::tKamen(iDokumentPrvku* pr) : tLomenice(pr) {
  tKamen::VratitVychoziTvar();
  // The seed goes into the record, so the rock looks the same after loading.
  RndSeed = Random(1000000);
  Material->SetBarva(7, 0, 0);
}

tKamen::~tKamen() = default;

void tKamen::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[] = {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 1.0, 1}, {0.5, -0.5, 1}};
  VytvorCaru(4, v, 0xF00B);
}

template <class P>
void tKamen::Pole(P& p) {
  p(Vyska, RndBase, RndRozsah, RndSeed, Vyhlazeni, ProfilHorni, ProfilDolni, RelUmisteniStredu, *Material);
  // Records up to 4000 do not hold this flag, and for them it has to be true although the member
  // starts as false.
  if (p.Cte() && p.Verze() <= 4000) PovolitDratene3D = true;
  p.Od(4001, PovolitDratene3D);
  p.Od(4872, *Srafovani);
}

void tKamen::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tKamen::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
  BitmapaData.clear();
  VymazPredpocitaneHodnoty();
}

std::unique_ptr<tObjektTV> tKamen::Klonuj() const {
  // The copy keeps the seed, so its body grows the same from the same outline and settings.
  auto k = std::make_unique<tKamen>(*this);
  k->BitmapaData.clear();
  k->VymazPredpocitaneHodnoty();
  return k;
}

Word tKamen::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 10;
    info->KKat = 55;
    info->Info1 = Format(tr("Výška %.2f"), {Vyska});
  }
  return kpKamen;
}

void tKamen::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  if (TypZmeny == chPresunBodu || TypZmeny == chZmenaBodu || TypZmeny == chVlastnosti || TypZmeny == chVlozil) {
    BitmapaData.clear();
    VymazPredpocitaneHodnoty();
  }
}

void tKamen::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 55, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, 0, 0, *Srafovani); });
  // An unselected rock shows just its first line; a selected one shows them all.
  const SmallInt n = Sel ? DejPocetCar() : std::min<SmallInt>(1, DejPocetCar());
  for (SmallInt i = 0; i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
               KresliUsek);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
