#include "elements/PrvkySOkrajem.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QCoreApplication>

namespace {

constexpr Integer TypObrysu = 0xF00B;

void CtvercovyObrys(tLomenice& e, Byte aPriznak) {
  e.OdstranCary();
  const tVrchol v[] = {{-1.5, -1.5, aPriznak}, {-1.5, 1.5, aPriznak}, {1.5, 1.5, aPriznak}, {1.5, -1.5, aPriznak}};
  e.VytvorCaru(4, v, TypObrysu);
}

// Line 0 and, when asked, its inner edge SirkaOkraje inside.
void KresliObrysAOkraj(tLomenice& e, tPlatno& Kde, Double ax, Double ay, Double au, Double aSirkaOkraje,
                       Boolean aVnitrni, Double aTolerance) {
  // An element without lines draws nothing; DejLomenouCaru(0) below relies on this check.
  if (e.DejPocetCar() < 1) return;
  const tLomenaCara& c = e.DejLomenouCaru(0);
  // The element's own Uhel is added here, so callers pass only the extra turn au.
  ProjdiCaru(&Kde, nullptr, 0, ax, ay, e.Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
             KresliUsek, aTolerance);
  // The same walk with a negative offset gives the inner edge: the default fountain's corners at
  // ±1.5 with a rim of 0.3 yield an inner square at ±1.2.
  if (aVnitrni)
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, e.Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, -aSirkaOkraje,
               false, true, KresliUsek, aTolerance);
}

// A null info is accepted, so WhoAmI can be called for the type code alone.
void InfoObrysu(tLomenice& e, tWhoAmi* info, Byte aKat, SmallInt aKKat) {
  if (!info) return;
  info->Kat = aKat;
  info->KKat = aKKat;
  info->Info1 = Format(QCoreApplication::translate("PrvkySOkrajem", "plocha %.2f m², obvod %.2f m"),
                       {e.SpocitejPlochu(), e.SpocitejDelku(false)});
}

}  // namespace

tBazen::tBazen(iDokumentPrvku* pr) : tLomenice(pr) {
  tBazen::VratitVychoziTvar();
  MaterialOkraje->SetTextInt(9);
  MaterialPlochy->SetTextInt(10);
}

tBazen::~tBazen() = default;

void tBazen::VratitVychoziTvar() { CtvercovyObrys(*this, 1); }

// The list runs for writing as well as reading, so its order is the order in the file.
// MaterialPlochy belongs only to records from version 3392 on.
template <class P>
void tBazen::Pole(P& p) {
  p(SirkaOkraje, *MaterialOkraje);
  p.Od(3392, *MaterialPlochy);
}

void tBazen::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tBazen::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tBazen::Klonuj() const { return std::make_unique<tBazen>(*this); }

void tBazen::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 47, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // The inner edge is traced whatever the width, while the fountain and the sandpit leave it out
  // when SirkaOkraje is 0.
  KresliObrysAOkraj(*this, Kde, ax, ay, au, SirkaOkraje, true, Kde.BezierNLQ1);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tBazen::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  InfoObrysu(const_cast<tBazen&>(*this), info, 5, 47);
  return kpBazen;
}

void tBazen::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  // Records before 130 end here for the pool, and the rim material set by the constructor stays.
  if (ii.OpeningVer < 130) return;
  MaterialOkraje->SetTextInt(NactiStaryByte(s));
  // These three values are read only to move the stream past them; leaving one out would shift
  // everything read afterwards.
  NactiStaryByte(s);
  NactiStarySmallInt(s);
  NactiStarySmallInt(s);
}

void tBazen::ImportZeStareVerze_Loading() {
  if (DejPocetCar() > 0) SirkaOkraje = DejLomenouCaru(0).Shift1;
}

tKasna::tKasna(iDokumentPrvku* pr) : tLomenice(pr) {
  tKasna::VratitVychoziTvar();
  MaterialSten->SetBarva(7, 0, 0);
  MaterialHladiny->SetBarva(1, 0, 0);
}

tKasna::~tKasna() = default;

void tKasna::VratitVychoziTvar() { CtvercovyObrys(*this, 0); }

template <class P>
void tKasna::Pole(P& p) {
  p(Vyska, SirkaOkraje, OdKraje);
  p.Od(3392, *MaterialSten, *MaterialHladiny);
}

void tKasna::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tKasna::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKasna::Klonuj() const { return std::make_unique<tKasna>(*this); }

void tKasna::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 20, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  KresliObrysAOkraj(*this, Kde, ax, ay, au, SirkaOkraje, SirkaOkraje > 0, Kde.BezierNLQ1);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tKasna::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  InfoObrysu(const_cast<tKasna&>(*this), info, 5, 20);
  return kpKasna;
}

void tKasna::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Vyska = ii.sy * ii.mul / 10000;
  if (ii.OpeningVer >= 130) {
    NactiStaryByte(s);
    NactiStaryByte(s);
    OdKraje = NactiStarySmallInt(s) * ii.mul / 10000;
    Base = NactiStarySmallInt(s) * ii.mul / 10000;
  }
  // Must follow the assignment from ii.sy, which it overrides. Version 123 gets 0.8, version 124
  // keeps the computed height, and both keep the default OdKraje because that is read only from
  // 130.
  if (ii.OpeningVer <= 123) Vyska = 0.8;
}

tPiskoviste::tPiskoviste(iDokumentPrvku* pr) : tLomenice(pr) {
  tPiskoviste::VratitVychoziTvar();
  MaterialOkraje->SetTextInt(5);
  MaterialPlochy->SetTextInt(1);
}

tPiskoviste::~tPiskoviste() = default;

void tPiskoviste::VratitVychoziTvar() { CtvercovyObrys(*this, 0); }

template <class P>
void tPiskoviste::Pole(P& p) {
  p.Od(3392, SirkaOkraje, *MaterialOkraje, *MaterialPlochy);
  // Older sandpits had no walls: they lie flat on the ground.
  if (p.Cte() && p.Verze() < 4032) Vyska = OdKraje = 0;
  // The zeroing above is limited to reading so that saving never changes the element, and it comes
  // before this line so that stored values win: version 4031 ends with both at 0, version 4032
  // reads both.
  p.Od(4032, Vyska, OdKraje);
}

void tPiskoviste::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPiskoviste::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPiskoviste::Klonuj() const { return std::make_unique<tPiskoviste>(*this); }

void tPiskoviste::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 17, nullptr, 0);
  KresliObrysAOkraj(*this, Kde, ax, ay, au, SirkaOkraje, SirkaOkraje > 0, Sel ? Kde.BezierNLQ0 : Kde.BezierNLQ1);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tPiskoviste::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  InfoObrysu(const_cast<tPiskoviste&>(*this), info, 9, 17);
  return kpPiskoviste;
}
