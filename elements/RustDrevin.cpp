/*
 * Turns a growth curve of ten points into a height share for an age, and that share into the
 * metres a plant is drawn with. SpoctiRozmery asks DejVyskuVeVeku twice: once with the drawing's
 * settings for the share to show, once without them to judge the element's stated size against its
 * own age.
 */
#include "elements/RustDrevin.h"

#include "core/Zaokrouhlovani.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/Vykres.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Integer NejmensiZadanyRozmer = 5;  // centimetres; smaller sizes are not stated

// A curve of zeros at the plant's age says nothing about how the element's own size
// compares with it, so the ratio takes its upper bound, as it would tend to.
Double PomerKRustu(Double aPomer, Integer aRust, Double aMax) {
  if (aRust <= 0) return aMax;
  return std::clamp(aPomer / aRust, 0.3, aMax);
}
}  // namespace

Integer DejVyskuVeVeku(const tDrevina& aDrevina, Integer aVek, Boolean aVlastniKrivka, const iDokumentPrvku* aProjekt) {
  const tCharakt& cha = aDrevina.Cha;
  if (!aVlastniKrivka && aProjekt) {
    const tVykres& vykres = aProjekt->DejVykres();
    if (!vykres.Realna) return cha.Vzrust != 0 ? 1000 : vykres.PomVelikost * 10;
    aVek += vykres.Stari;
  }
  // A negative age shift may take the age below zero.
  aVek = std::max(aVek, 0);
  const tVekyRustoveKrivky veky = DejVekyRustoveKrivky(aDrevina);
  if (aVek >= cha.Vek) return cha.Rust[9] * 10;
  // Before the first point the plant grows evenly from nothing.
  if (aVek <= veky[0]) return NasobADel(cha.Rust[0] * 10, aVek, veky[0]);
  Integer k = 1;
  while (k < 9 && veky[k] < aVek) ++k;
  const Integer odVeku = veky[k - 1];
  // Two points of equal age would otherwise divide by zero. Normally the height is interpolated:
  // 40 at age 10 and 60 at age 20 give 400 + 200 × 5 / 10 = 500 at age 15.
  const Integer delitel = veky[k] == odVeku ? 1 : veky[k] - odVeku;
  return cha.Rust[k - 1] * 10 + NasobADel((cha.Rust[k] - cha.Rust[k - 1]) * 10, aVek - odVeku, delitel);
}

Single SpoctiRozmery(const tDrevina& aDrevina, Integer aVek, Integer aVyska, Integer aSirka,
                     Integer aOmezenaVyska, Integer aKoeficientRustu, const iDokumentPrvku* aProjekt,
                     Single& aVyskaM, Single& aSirkaM) {
  const Double v = aDrevina.Cha.Vyska;
  const Double s = aDrevina.Cha.Sirka;
  const Double omezeni = aOmezenaVyska;
  const Integer f = DejVyskuVeVeku(aDrevina, aVek, false, aProjekt);
  const Double c = aKoeficientRustu > 10 ? aKoeficientRustu : 100;
  const Double m = f / 1000.0 * c / 100;
  // Below the age of 5 the stated size is ignored and the record's size is used.
  const Boolean mlada = aVek < NejmensiZadanyRozmer;
  // The plant's own curve at the element's age, without the drawing's settings.
  const Integer r = mlada ? 0 : DejVyskuVeVeku(aDrevina, aVek, true, nullptr);

  Double vyska;
  if (mlada || aVyska < NejmensiZadanyRozmer || v < NejmensiZadanyRozmer) {
    vyska = v * m;
  } else {
    // Stated height as thousandths of the record's, with the growth coefficient taken out, against
    // the curve. For a record of 1000 cm, 600 cm stated, c = 100 and r = 500, t is 1.2; with f
    // also 500 the result is 600 cm again.
    const Double t = PomerKRustu((aVyska * 1000 / v) * 100 / c, r, 1.5);
    vyska = v * (f * t / 1000) * c / 100;
  }
  if (omezeni > 0) vyska = std::min(vyska, omezeni);

  Double sirka;
  if (mlada || aSirka < NejmensiZadanyRozmer || s < NejmensiZadanyRozmer) {
    sirka = s * m;
    // The width shrinks in the record's proportions: a limit of 300 for a plant 800 high and 400
    // wide allows 150.
    if (omezeni > 0 && v > 0) sirka = std::min(sirka, omezeni * s / v);
  } else {
    const Double t = PomerKRustu((aSirka * 1000 / s) * 100 / c, r, 2.5);
    sirka = s * (f * t / 1000) * c / 100;
    if (omezeni > 0 && aVyska > 0) sirka = std::min(sirka, static_cast<Double>(aSirka) * omezeni / aVyska);
  }

  aVyskaM = static_cast<Single>(vyska / 100);
  aSirkaM = static_cast<Single>(sirka / 100);
  return aSirkaM;
}

Integer DejVekNejvetsiVysky(const tDrevina* aDrevina) {
  if (!aDrevina) return 0;
  const Byte* rust = aDrevina->Cha.Rust;
  const auto nejvetsi = std::max_element(rust, rust + 10);  // the first of equal maxima
  return DejVekyRustoveKrivky(*aDrevina)[nejvetsi - rust];
}

