/*
 * Saves, loads and sizes a grown tree, a recursive forest in which a node owns its children. Put
 * and Get walk the fields in the same order, and reading checks depth and node count before
 * building a list. Diameters are not in the stream; NastavVelikost derives them in two passes,
 * first combining them from the tips down to the roots, then multiplying them by one common
 * factor. Both passes skip a node over the size limit together with its subtree, so they cover the
 * same nodes.
 */
#include "plantlook/ModelStromuJedinec.h"

#include "core/Bajty.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <cmath>
#include <QCoreApplication>

namespace {

constexpr Cardinal VerzeProudu = 1;
// Four singles and the children flag.
constexpr int64_t NejmensiUzel = 17;
// A grown tree is never deeper than its growth steps (and its base node); a deeper stream
// is damage, and reading it would exhaust the stack, most of all a worker thread's.
constexpr int NejvetsiHloubka = tModelStromuPripravaJedince::NejvicKroku + 1;

void ZapisUzly(const tModelStromuUzly& u, TStream& s) {
  s.WriteValue<Integer>(u.Pocet());
  for (const auto& n : u.Uzly) {
    for (Single x : {n->PoziceX, n->PoziceY, n->PoziceZ, n->Velikost}) s.WriteValue<Single>(x);
    s.WriteValue<Byte>(n->PocetPotomku() > 0 ? 1 : 0);
    if (n->PocetPotomku() > 0) ZapisUzly(n->Potomci, s);
  }
}

void CtiUzly(tModelStromuUzly& u, TStream& s, int aHloubka) {
  if (aHloubka > NejvetsiHloubka)
    throw EReadError(
        QCoreApplication::translate("ModelStromuJedinec", "Chyba při čtení vypočítaného modelu rostliny."));
  u.Clear();
  const Integer n = s.ReadValue<Integer>();
  if (n < 1) return;
  // Must precede reserve, because n comes from the stream and sets the size of the allocation.
  s.OverZbyvajici(n, NejmensiUzel);
  u.Uzly.reserve(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) {
    auto uzel = std::make_unique<tModelStromuUzel>();
    for (Single* x : {&uzel->PoziceX, &uzel->PoziceY, &uzel->PoziceZ, &uzel->Velikost}) *x = s.ReadFinite<Single>();
    if (s.ReadValue<Byte>() == 1) CtiUzly(uzel->Potomci, s, aHloubka + 1);
    u.PridejUzel(std::move(uzel));
  }
}

void UpravPrumer(tModelStromuUzly& u, Single aFaktor, Single aLimit) {
  for (auto& n : u.Uzly)
    if (n->Velikost <= aLimit) {
      n->Prumer *= aFaktor;
      UpravPrumer(n->Potomci, aFaktor, aLimit);
    }
}

}  // namespace

void tModelStromuUzly::PridejUzel(std::unique_ptr<tModelStromuUzel> aUzel) {
  if (aUzel) Uzly.push_back(std::move(aUzel));
}

tModelStromuUzel* tModelStromuUzly::DejUzel(Integer i) const {
  return i >= 0 && i < Pocet() ? Uzly[static_cast<size_t>(i)].get() : nullptr;
}

std::unique_ptr<tModelStromuUzel> tModelStromuUzly::OdeberUzel(Integer i) {
  if (i < 0 || i >= Pocet()) return nullptr;
  auto odebrany = std::move(Uzly[static_cast<size_t>(i)]);
  // Order is not kept: removing index 1 from A, B, C, D leaves A, D, C, so stored indices go
  // stale.
  if (i != Pocet() - 1) Uzly[static_cast<size_t>(i)] = std::move(Uzly.back());
  Uzly.pop_back();
  return odebrany;
}

Integer tModelStromuUzly::DejCelkovyPocetUzlu() const {
  Integer n = 0;
  for (const auto& u : Uzly) n += u->DejCelkovyPocetUzlu();
  return n;
}

Integer tModelStromuJedinec::SpocitejPomerStran(Single aSirka, Single aVyska) {
  if (aVyska <= 0) return 100;
  return static_cast<Integer>(std::nearbyint(static_cast<Double>(aSirka) * 100 / aVyska));
}

TBytes tModelStromuJedinec::SpocitejHash(Cardinal aSeminko, Integer aPomerStran, const tTvar& aTvar) {
  TMemoryStream s;
  s.WriteValue<Cardinal>(aSeminko);
  s.WriteValue<Integer>(aPomerStran);
  s.WriteBuffer(&aTvar, sizeof aTvar);
  return Sha1ZBufferu(s.Memory(), static_cast<int>(s.Size()));
}

void tModelStromuJedinec::Put(TStream& s) const {
  s.WriteValue<Cardinal>(VerzeProudu);
  s.WriteValue<Cardinal>(Seminko);
  s.WriteBuffer(&AktualniTvarKoruny, sizeof AktualniTvarKoruny);
  for (Single x : {AktualniSirkaMetru, AktualniVyskaMetru, AktualniDelitelVelikosti}) s.WriteValue<Single>(x);
  ZapisUzly(Koren, s);
}

void tModelStromuJedinec::Get(TStream& s) {
  Clear();
  // -1 lies outside the sizes 0 to 100 and marks the loaded tree as not yet sized.
  MinulaVelikost = -1;
  try {
    fVerze = s.ReadValue<Cardinal>();
    Seminko = s.ReadValue<Cardinal>();
    s.ReadBuffer(&AktualniTvarKoruny, sizeof AktualniTvarKoruny);
    for (Single* x : {&AktualniSirkaMetru, &AktualniVyskaMetru, &AktualniDelitelVelikosti})
      *x = s.ReadFinite<Single>();
    CtiUzly(Koren, s, 0);
  } catch (...) {
    Clear();
    throw;
  }
}

// With base 1 and exponent 2, a fork of two tips gets (1 + 1)^(1/2) = 1.41.
Single SpocitejCelkovyPrumer(tModelStromuUzly& aUzly, Single aZaklad, Single aKoeficient, Single aLimit) {
  Double soucet = 0;
  Integer ucastnich = 0;
  Single posledni = aZaklad;
  for (auto& n : aUzly.Uzly) {
    if (n->Velikost > aLimit) continue;
    n->Prumer = n->PocetPotomku() == 0 ? aZaklad : SpocitejCelkovyPrumer(n->Potomci, aZaklad, aKoeficient, aLimit);
    soucet += std::pow(static_cast<Double>(n->Prumer), static_cast<Double>(aKoeficient));
    posledni = n->Prumer;
    ++ucastnich;
  }
  // A lone child passes its diameter on unchanged, without a round trip through the power and its
  // root.
  if (aUzly.Pocet() == 1) return ucastnich == 1 ? posledni : aZaklad;
  // A node whose children all lie beyond the limit counts as a tip; the sum of 0 would give it no
  // thickness.
  if (ucastnich == 0) return aZaklad;
  return static_cast<Single>(std::pow(soucet, 1.0 / aKoeficient));
}

// Scaling each diameter by one factor scales the combined one equally, so tips can start at 1 and
// be corrected afterwards. A trunk of 0.3 m at 6 m per unit needs 0.05 units; if the tips add up
// to 10, the factor is 0.005.
void tModelStromuJedinec::NastavVelikost(Single aPrumerKmene, Single aKoeficient, Single aNovaVelikost) {
  if (AktualniDelitelVelikosti != 0) {
    const Single cil = aPrumerKmene / AktualniDelitelVelikosti;
    const Single celkem = SpocitejCelkovyPrumer(Koren, 1, aKoeficient, aNovaVelikost);
    if (celkem > 0) UpravPrumer(Koren, cil / celkem, aNovaVelikost);
  } else {
    SpocitejCelkovyPrumer(Koren, 0.001F, aKoeficient, aNovaVelikost);
  }
  MinulaVelikost = aNovaVelikost;
}
