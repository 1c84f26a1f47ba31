/*
 * Gives paths and streams their storage, summary texts, plan drawing and the search for a partner
 * at an end. Both build on the same base and add their own categories and partner codes. A path's
 * Typ steers much of its behaviour: a continuous surface is hatched, outlined and may be joined,
 * while a row of stones is drawn separately and refuses joins. The search goes through the list
 * that holds the element, so an element outside a list finds nobody.
 */
#include "elements/Cesta.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>

namespace {

// A path end looks for partners within ten end widths, a stream end within five.
constexpr Double NasobekHledaniCesty = 100;
// Both factors multiply a squared width, so 25 stands for five widths and 100 for ten.
constexpr Double NasobekHledaniPotoka = 25;

// The nearest visible element of the code in reach of the end that the way accepts.
template <class T, class F>
T* NajdiVDosahu(const tKomunikace0& k, Byte kon, Double aNasobek, Word aKod, Double& d2, F aPrijme) {
  if (!k.Rodic()) return nullptr;
  tBod L, P, M;
  StredKonceKomunikace(k, kon, L, P, M);
  // The limit is a squared distance, like d2: a path end 1.2 wide gives 1.44 * 100 = 144, a reach
  // of 12.
  const Double limit = ((P.xx - L.xx) * (P.xx - L.xx) + (P.yy - L.yy) * (P.yy - L.yy)) * aNasobek;
  auto* t = dynamic_cast<T*>(k.Rodic()->NajdiNejblizsiViditelny(M.xx, M.yy, limit, aKod, d2));
  // The candidate's own Dosah narrows the reach further, and is compared with the plain distance.
  // When the nearest element is refused here, the next nearest is not tried.
  if (!t || std::sqrt(d2) > t->Dosah || !aPrijme(*t)) return nullptr;
  return t;
}

QString InfoPlochaObvod(tKomunikace0& k) {
  return Format(QCoreApplication::translate("Cesta", "plocha %.2f m², obvod %.2f m"),
                {k.SpocitejPlochu(), k.SpocitejDelku(false)});
}

}  // namespace

tCesta::tCesta(iDokumentPrvku* pr) : tKomunikace0(pr) {
  if (const tMaterial* m = pr ? pr->DejMaterialCesty() : nullptr)
    Material->Assign(m);
  else
    Material->SetBarva(6, 0, 0);
}

// One field list serves both writing and reading, so its order is the file layout; append new
// fields with the version they start from.
template <class P>
void tCesta::Pole(P& p) {
  p(Typ, SlapSirka, SlapDelka, SlapVyoseni, SlapRoztec);
  p.Od(4012, Vyska);
  // The negated comparison also catches NaN, which would pass a plain "less than 0.1" test.
  if (p.Cte() && !(SlapRoztec >= 0.1)) SlapRoztec = 0.1;
}

void tCesta::Put(TStream& s) const {
  tKomunikace0::Put(s);
  ZapisPole(s, *this);
}

void tCesta::Get(TStream& s) {
  tKomunikace0::Get(s);
  // Files older than 4012 carry no height, so without this reset an object read again would keep
  // its previous one.
  Vyska = 0;
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tCesta::Klonuj() const { return std::make_unique<tCesta>(*this); }

Word tCesta::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 3;
    info->KKat = 18;
    auto& k = const_cast<tCesta&>(*this);
    info->Info1 = Typ != tcSouvisla ? Format(tr("Počet šlapáků: %d"), {DejPocetSlapaku()}) : InfoPlochaObvod(k);
    info->Info2 = Typ != tcSouvisla || !DveStrany ? Format(tr("délka %.2f m"), {k.SpocitejDelku(true)}) : QString();
  }
  return kpCesta;
}

Boolean tCesta::PRIPOJITKEKRIZOVATCE(Byte kon, const tKrizovatka& kri) const {
  return Typ == tcSouvisla && tKomunikace0::PRIPOJITKEKRIZOVATCE(kon, kri);
}

Boolean tCesta::PRIPOJITKPLOSE(Byte kon, tPlocha0& plo) const {
  return Typ == tcSouvisla && tKomunikace0::PRIPOJITKPLOSE(kon, plo);
}

Integer tCesta::Srafy_ProdluzujiciPrvek() const { return kpZpevnenaPlocha; }

// Both predicates refuse stepping stones, so a row of stones ends up with no partner.
tLomenice* tCesta::NajdiPartnera(Byte kon) const {
  Double dK = 0, dP = 0;
  tKrizovatka* kri = NajdiVDosahu<tKrizovatka>(*this, kon, NasobekHledaniCesty, kpKrizovatka, dK,
                                               [&](const tKrizovatka& k) { return PRIPOJITKEKRIZOVATCE(kon, k); });
  tPlocha0* plo = NajdiVDosahu<tPlocha0>(*this, kon, NasobekHledaniCesty, kpZpevnenaPlocha, dP,
                                         [&](tPlocha0& p) { return PRIPOJITKPLOSE(kon, p); });
  // A tie goes to the junction.
  if (kri && plo) return dK > dP ? static_cast<tLomenice*>(plo) : kri;
  // The cast gives both branches a common type; with neither found, plo is null and so is the
  // result.
  return kri ? static_cast<tLomenice*>(kri) : plo;
}

void tCesta::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 18, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // Stones leave here, so the hatching, the sides and the selected drawing below belong to the
  // continuous surface.
  if (Typ != tcSouvisla) {
    ZobrazSlapaky(Kde, ax, ay, au);
    return;
  }
  KresliSrafyPodlePravidla(Kde);
  KresliStrany(Kde, ax, ay, au, kpZpevnenaPlocha);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tCesta::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tKomunikace0::ImportZeStareVerze_Get(s, ii);
  // Old types 0 and 1 both become 0, 2 becomes 1; without the special case, 0 - 1 would wrap to
  // 255 in a Byte.
  Typ = ii.typ == 0 ? 0 : static_cast<Byte>(ii.typ - 1);
  Material->SetTextInt(NactiStaryByte(s));
  if (ii.OpeningVer > 140)
    for (Double* d : {&SlapSirka, &SlapDelka, &SlapVyoseni, &SlapRoztec}) *d = NactiStarySmallInt(s) * ii.mul / 10000;
}

tPotok::tPotok(iDokumentPrvku* pr) : tKomunikace0(pr) { Material->SetTextInt(2); }

void tPotok::Get(TStream& s) {
  tKomunikace0::Get(s);
  // Older files get the same value as a newly built stream, whatever the base has just read.
  if (s.VerzeSouboru() < 3392) Material->SetTextInt(2);
}

std::unique_ptr<tObjektTV> tPotok::Klonuj() const { return std::make_unique<tPotok>(*this); }

Word tPotok::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 4;
    info->KKat = 32;
    auto& k = const_cast<tPotok&>(*this);
    info->Info1 = InfoPlochaObvod(k);
    info->Info2 = DveStrany ? QString() : Format(tr("délka %.2f m"), {k.SpocitejDelku(true)});
  }
  return kpPotok;
}

Integer tPotok::Srafy_ProdluzujiciPrvek() const { return kpJezirko; }

tLomenice* tPotok::NajdiPartnera(Byte kon) const {
  Double d = 0;
  return NajdiVDosahu<tPlocha0>(*this, kon, NasobekHledaniPotoka, kpJezirko, d,
                                [&](tPlocha0& p) { return PRIPOJITKPLOSE(kon, p); });
}

void tPotok::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 32, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  KresliSrafyPodlePravidla(Kde);
  KresliStrany(Kde, ax, ay, au, kpJezirko);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
