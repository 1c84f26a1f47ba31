/*
 * Resets a project's numbering settings to their defaults and moves them between memory and a
 * stream. Writing uses one layout, the newest; reading follows the stream's file version, so its
 * version tests must stay at their exact places in the byte order. The two project styles and the
 * category refinements read and write themselves and come last. For streams older than the styles,
 * the shared values are gathered in local variables and copied into both styles near the end.
 */
#include "databanks/CislovaniRostlin.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

namespace {
// Versions that changed the stream of the numbering settings.
constexpr int32_t VerzeDefaultZkratek = 3533;
constexpr int32_t VerzeDlouheRetezce = 4651;
constexpr int32_t VerzeStyly = 4694;
constexpr int32_t VerzeUpresneni = 4696;
constexpr int32_t VerzeDelkaDalsi = 5033;
constexpr int32_t VerzeNazvyKultivaru = 5032;
constexpr int32_t VerzeDruhoveNazvy = 5223;
// Marks two limits: the flag for spaces is present from 6144 on, while the two extra bytes before
// each style are still there in 6144 itself and gone from 6145.
constexpr int32_t VerzeMezery = 6144;
constexpr int32_t VerzePovolitZobrazeni = 6196;

Boolean NactiBoolean(TStream& s) { return s.ReadValue<Byte>() != 0; }

QString NactiStaryText(TStream& s, int32_t aKapacita) {
  if (s.VerzeSouboru() < VerzeDlouheRetezce) return NactiShortString(s, aKapacita);
  return NactiString(s);
}
}  // namespace

// Needed although the fields have initialisers: a style by itself starts with the pattern "*", and
// this call gives the one for existing plants "*'s".
tCislovaniRostlin::tCislovaniRostlin() { NulujCislovani(); }

void tCislovaniRostlin::NulujCislovani() {
  PovolitZobrazeni = false;
  DruhCislovani = dcCisla;
  PoSkupinach = true;
  CislovatOd = 1;
  ZkratkyDelka1 = 2;
  ZkratkyDelka2 = 1;
  ZkratkyDelkaDalsi = 1;
  ZkratkyPridatZnaku = 2;
  ZkratkyPotlacitApostrofy = false;
  ZkratkyPotlacitMezery = false;
  PotlacitNazvyKultivaru = false;
  PotlacitDruhoveNazvy = false;
  ZkratkyNarodniDoplnitOKultivary = true;
  CislovaniStavajici.Vynuluj(true, false);
  CislovaniNove.Vynuluj(false, false);
}

// The order must equal what Get reads from version 6196 on; a field added here needs a version
// test there.
void tCislovaniRostlin::Put(TStream& s) const {
  s.WriteValue<Boolean>(NejprveViditelne);
  s.WriteValue<Boolean>(PoSkupinach);
  ZapisInteger(s, CislovatOd);
  s.WriteValue<Boolean>(VlastniCislovani);
  s.WriteValue<Boolean>(PovolitZobrazeni);
  s.WriteValue<Byte>(DruhCislovani);
  s.WriteValue<Boolean>(NeuvadetMnozstvi);
  s.WriteValue<Boolean>(PouzivatZkratky);
  s.WriteValue<Byte>(ZkratkyDelka1);
  s.WriteValue<Byte>(ZkratkyDelka2);
  s.WriteValue<Byte>(ZkratkyDelkaDalsi);
  s.WriteValue<Byte>(ZkratkyPridatZnaku);
  s.WriteValue<Boolean>(ZkratkyPotlacitApostrofy);
  s.WriteValue<Boolean>(ZkratkyPotlacitMezery);
  s.WriteValue<Boolean>(ZkratkyNezkracovat);
  s.WriteValue<Boolean>(ZkratkyNarodniNazvy);
  s.WriteValue<Boolean>(ZkratkyNarodniDoplnitOKultivary);
  s.WriteValue<Boolean>(PotlacitNazvyKultivaru);
  s.WriteValue<Boolean>(PotlacitDruhoveNazvy);
  CislovaniStavajici.Put(s);
  CislovaniNove.Put(s);
  CislovaniUpresneni.Put(s);
}

void tCislovaniRostlin::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  NejprveViditelne = NactiBoolean(s);
  PoSkupinach = NactiBoolean(s);
  CislovatOd = NactiInteger(s);

  // Before the styles existed the stream held two patterns and one set of colours and
  // font shared by existing and new plants.
  QString staryVzor[2];
  if (v < VerzeStyly) {
    for (auto& vzor : staryVzor) vzor = NactiStaryText(s, 15);
  }

  VlastniCislovani = NactiBoolean(s);
  if (v >= VerzePovolitZobrazeni) PovolitZobrazeni = NactiBoolean(s);
  DruhCislovani = s.ReadValue<Byte>();
  // Kind 0 used to mean that nothing is shown, so the switch is derived before the next line
  // replaces the 0. A stored 0 ends as switched off with kind 1, a stored 3 as switched on with
  // kind 3.
  if (v < VerzePovolitZobrazeni) PovolitZobrazeni = DruhCislovani != 0;
  if (DruhCislovani == 0) DruhCislovani = dcCisla;

  TAlphaColor staryText[2]{}, staraCara[2]{};
  Double staraVelikost = 0;
  QString stareRezPisma;
  if (v < VerzeStyly) {
    staryText[0] = NactiBarvuIndexem(s);
    staryText[1] = NactiBarvuIndexem(s);
    staraCara[0] = NactiBarvuIndexem(s);
    staraCara[1] = NactiBarvuIndexem(s);
    staraVelikost = s.ReadValue<Double>();
    stareRezPisma = NactiStaryText(s, 30);
  }

  NeuvadetMnozstvi = NactiBoolean(s);
  PouzivatZkratky = NactiBoolean(s);
  ZkratkyDelka1 = s.ReadValue<Byte>();
  ZkratkyDelka2 = s.ReadValue<Byte>();
  if (v >= VerzeDelkaDalsi) ZkratkyDelkaDalsi = s.ReadValue<Byte>();
  ZkratkyPridatZnaku = s.ReadValue<Byte>();
  ZkratkyPotlacitApostrofy = NactiBoolean(s);
  if (v >= VerzeMezery) ZkratkyPotlacitMezery = NactiBoolean(s);
  ZkratkyNezkracovat = NactiBoolean(s);
  // Passing over the two bytes keeps the later fields aligned; the national-name settings retain
  // their values.
  if (v < VerzeDlouheRetezce) {
    PreskocBajty(s, 2);
  } else {
    ZkratkyNarodniNazvy = NactiBoolean(s);
    ZkratkyNarodniDoplnitOKultivary = NactiBoolean(s);
  }
  if (v >= VerzeNazvyKultivaru) PotlacitNazvyKultivaru = NactiBoolean(s);
  if (v >= VerzeDruhoveNazvy) PotlacitDruhoveNazvy = NactiBoolean(s);
  // The stored bytes had to be read to keep the position; here the defaults replace them.
  if (v < VerzeDefaultZkratek) {
    ZkratkyPridatZnaku = 2;
    ZkratkyDelka1 = 2;
    ZkratkyDelka2 = 1;
    ZkratkyDelkaDalsi = 1;
  }

  if (v < VerzeStyly) {
    // In the old pairs, index 0 is existing plants and 1 new ones. Switch, bold, italic, underline
    // and strikeout were not stored and stay as they were.
    tCislovaniRostlinUpresneni0* styly[2] = {&CislovaniStavajici, &CislovaniNove};
    for (int i = 0; i < 2; ++i) {
      styly[i]->Oznaceni = staryVzor[i];
      styly[i]->BarvaPismaBgra = staryText[i];
      styly[i]->BarvaCaryBgra = staraCara[i];
      styly[i]->VelikostPisma = staraVelikost;
      styly[i]->Pismo = stareRezPisma;
    }
  } else {
    if (v <= VerzeMezery) PreskocBajty(s, 2);
    CislovaniStavajici.Get(s);
    if (v <= VerzeMezery) PreskocBajty(s, 2);
    CislovaniNove.Get(s);
  }
  if (v >= VerzeUpresneni) CislovaniUpresneni.Get(s);
}
