#include "exchange/DxfSeznam.h"

#include "canvas/Platno.h"
#include "core/Zpravy.h"
#include "exchange/Dxf.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

tDxfList::tDxfList() = default;

tDxfList::~tDxfList() = default;

void tDxfList::Add(std::unique_ptr<tDxf> aDxf) { fList.push_back(std::move(aDxf)); }

std::unique_ptr<tDxf> tDxfList::Extract(tDxf* aDxf) {
  const auto i = std::find_if(fList.begin(), fList.end(), [aDxf](const auto& d) { return d.get() == aDxf; });
  if (i == fList.end()) return nullptr;
  std::unique_ptr<tDxf> d = std::move(*i);
  fList.erase(i);
  return d;
}

void tDxfList::Put(TStream& s) {
  s.WriteValue<Boolean>(fPovolitZobrazeni);
  s.WriteValue<Integer>(Count());
  for (auto& d : fList) d->Put(s);
}

void tDxfList::Get(TStream& s) {
  if (s.VerzeSouboru() > 6196) fPovolitZobrazeni = s.ReadValue<Byte>() != 0;
  fList.clear();
  const Integer n = s.ReadValue<Integer>();
  // Five numbers, two flags and two texts at the least per drawing.
  s.OverZbyvajici(n, 5 * 8 + 2 + 2 * 4);
  for (Integer i = 0; i < n; ++i) {
    auto d = std::make_unique<tDxf>();
    d->Get(s);
    fList.push_back(std::move(d));
  }
}

// Each drawing in turn: one that fails to load is reported and the others still draw.
template <class F>
void tDxfList::ZobrazKazdy(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil, F aZobraz) {
  TObject* const puvodni = Kde.AktDxf;
  for (auto& d : fList) {
    try {
      aZobraz(*d);
    } catch (const Exception& e) {
      ZobrazZpravu(e.Message);
    }
    if (aZnackaPreruseni && Prerusil) break;
  }
  Kde.AktDxf = puvodni;
}

void tDxfList::ZOBRAZ_SPEC(tPlatno& Kde, Boolean aNadPrvky, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) {
  ZobrazKazdy(Kde, aZnackaPreruseni, Prerusil, [&](tDxf& d) {
    if (d.pZobrazeni.ZobrazitVPoprediVe2D == aNadPrvky) d.Zobraz(Kde, 0, 0, 0, aZnackaPreruseni, Prerusil);
  });
}

void tDxfList::ZOBRAZ_GL(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) {
  ZobrazKazdy(Kde, aZnackaPreruseni, Prerusil, [&](tDxf& d) { d.Zobraz_GL(Kde, aZnackaPreruseni, Prerusil); });
}

void tDxfList::Posun(Double dx, Double dy) {
  for (auto& d : fList) {
    // The offset is taken before the drawing is turned, so a turned drawing (any one in
    // S-JTSK) needs the move turned back into its own axes to follow the elements.
    tDxfZobrazeni& z = d->pZobrazeni;
    const Double u = z.Rotace * std::numbers::pi / 180;
    const Double c = z.Rotace != 0 ? std::cos(u) : 1, s = z.Rotace != 0 ? std::sin(u) : 0;
    z.PosunX -= dx * c - dy * s;
    z.PosunY -= dx * s + dy * c;
  }
}

void tDxfList::ZmenMeritko(Double k) {
  for (auto& d : fList) {
    tDxfZobrazeni& z = d->pZobrazeni;
    z.Delitel /= k;
    z.PosunX *= k;
    z.PosunY *= k;
    z.PosunZ *= k;
  }
}

std::unique_ptr<iPripojeneDxf> VytvorDxfList() { return std::make_unique<tDxfList>(); }
