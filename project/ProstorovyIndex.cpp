#include "project/ProstorovyIndex.h"

#include "elements/ObjektTV.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Integer KapacitaUzlu = 16;
// Changed elements are tested one by one until there are this many, or one in this many
// of the list; then the tree is built again. Testing a few hundred costs less than a
// tenth of a millisecond, a build of a large plan far more.
constexpr Integer NejvyseZmenenych = 32;
constexpr size_t ZmenenychNaPrvky = 256;
constexpr size_t VzdalenostPredcteni = 16;

// Single precision rounds a coordinate by at most 2^-24 of its size; the margin covers
// that many times over, and the rounding of the distances measured in double.
Double OkrajZaokrouhleni(const tBoundingBox& b) {
  const Double m = std::max({std::fabs(Double{b.x1}), std::fabs(Double{b.y1}), std::fabs(Double{b.x2}),
                             std::fabs(Double{b.y2}), 1.0});
  return m * 1e-6;
}

// Bits of a 16-bit number spread to the even bits.
uint32_t Rozprostri(uint32_t v) {
  v = (v | (v << 8)) & 0x00FF00FFu;
  v = (v | (v << 4)) & 0x0F0F0F0Fu;
  v = (v | (v << 2)) & 0x33333333u;
  v = (v | (v << 1)) & 0x55555555u;
  return v;
}

// Position on the Z curve: neighbours on the plan mostly end up near each other.
uint32_t PoradiNaKrivce(Double x, Double y) {
  const auto slozka = [](Double t) { return static_cast<uint32_t>(std::clamp(t, 0.0, 1.0) * 65535); };
  return Rozprostri(slozka(x)) | Rozprostri(slozka(y)) << 1;
}

// Sorts the places on the curve (high half) with their positions (low half, ascending as
// pushed) by the place, equal places in position order: the same as sorting the whole
// numbers, in three stable passes of 11 bits instead of comparing. The buffer keeps its
// memory from sort to sort.
template <class tPole>
void SeradPodleKrivky(tPole& aPoradi, tPole& aPomocne) {
  constexpr unsigned kBitu = 11;
  constexpr size_t kPrihradek = size_t{1} << kBitu;
  aPomocne.resize(aPoradi.size());
  for (unsigned posun = 32; posun < 64; posun += kBitu) {
    std::vector<size_t> zacatky(kPrihradek + 1, 0);
    for (const uint64_t p : aPoradi) ++zacatky[((p >> posun) & (kPrihradek - 1)) + 1];
    for (size_t k = 1; k <= kPrihradek; ++k) zacatky[k] += zacatky[k - 1];
    for (const uint64_t p : aPoradi) aPomocne[zacatky[(p >> posun) & (kPrihradek - 1)]++] = p;
    aPoradi.swap(aPomocne);
  }
}

// A box holding the element's vertices wherever they stand in the plan: that of the
// circle around its position through the farthest of them, which holds them at any
// turn and costs no sine; false for an element without any.
Boolean BoxVrcholu(const tObjektTV& aPrvek, Double& x1, Double& y1, Double& x2, Double& y2) {
  Double r2 = -1;
  for (SmallInt cara = 0, car = aPrvek.DejPocetCar(); cara < car; ++cara)
    for (Integer b = 0, n = aPrvek.DejPocetBodu(cara); b < n; ++b) {
      const tVrchol v = aPrvek.DejBodCary(cara, b).v;
      r2 = std::max(r2, v.xx * v.xx + v.yy * v.yy);
    }
  if (r2 < 0) return false;
  const Double r = std::sqrt(r2), x = aPrvek.GetX(), y = aPrvek.GetY();
  x1 = x - r;
  y1 = y - r;
  x2 = x + r;
  y2 = y + r;
  return true;
}

}  // namespace

void tProstorovyIndex::Zaznamenej(tObjektTV& aPrvek, tZaznam& aZaznam) const {
  aZaznam.Prvek = &aPrvek;
  aZaznam.X = aPrvek.GetX();
  aZaznam.Y = aPrvek.GetY();
  aZaznam.U = aPrvek.GetU();
  aZaznam.PocetZmen = aPrvek.PocetZmen();
  aZaznam.Umisteni = umMimoStrom;
  aZaznam.BezKresby = fObsah == tObsah::Uchopy || (fObsah == tObsah::KresbaAUchopy && aPrvek.Sel);
  tObdelnik& o = aZaznam.Obdelnik;
  if (!aZaznam.BezKresby) {
    if (aPrvek.BBox2DState == bbsNull) aPrvek.PripravBBox2D();
    aZaznam.Box = aPrvek.BBox2D;
    aZaznam.Stav = aPrvek.BBox2DState;
    if (aZaznam.Stav != bbsReady) return;
    aPrvek.PripravObalku();
    const tObalka& ob = aPrvek.Obalka;
    const tBoundingBox& b = aZaznam.Box;
    const Double m = OkrajZaokrouhleni(b);
    // Both corners of the envelope on each side: a turned-round envelope still counts whole.
    o = {std::min({b.x1 - m, ob.x1, ob.x2}), std::min({b.y1 - m, ob.y1, ob.y2}), std::max({b.x2 + m, ob.x1, ob.x2}),
         std::max({b.y2 + m, ob.y1, ob.y2})};
  }
  if (SUchopy()) {
    tObdelnik v{};
    if (BoxVrcholu(aPrvek, v.x1, v.y1, v.x2, v.y2)) {
      // The vertices are placed as the measuring places them, rounding aside.
      const Double m = std::max({std::fabs(v.x1), std::fabs(v.y1), std::fabs(v.x2), std::fabs(v.y2), 1.0}) * 1e-6;
      v = {v.x1 - m, v.y1 - m, v.x2 + m, v.y2 + m};
      o = aZaznam.BezKresby ? v
                            : tObdelnik{std::min(o.x1, v.x1), std::min(o.y1, v.y1), std::max(o.x2, v.x2),
                                        std::max(o.y2, v.y2)};
    } else if (aZaznam.BezKresby) {
      aZaznam.Umisteni = umBezBodu;
      return;
    }
  }
  if (std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2) && o.x1 <= o.x2 &&
      o.y1 <= o.y2)
    aZaznam.Umisteni = umVeStromu;
}

Boolean tProstorovyIndex::Odpovida(tObjektTV& aPrvek, const tZaznam& aZaznam) const {
  if (aPrvek.GetX() != aZaznam.X || aPrvek.GetY() != aZaznam.Y) return false;
  if (SUchopy()) {
    tZaznam novy;
    Zaznamenej(aPrvek, novy);
    const tObdelnik &a = novy.Obdelnik, &b = aZaznam.Obdelnik;
    const Boolean stejnaKresba = novy.BezKresby || (novy.Stav == aZaznam.Stav && novy.Box.x1 == aZaznam.Box.x1 &&
                                                    novy.Box.y1 == aZaznam.Box.y1 && novy.Box.x2 == aZaznam.Box.x2 &&
                                                    novy.Box.y2 == aZaznam.Box.y2);
    const Boolean jeVeStromu = aZaznam.Umisteni == umVeStromu || aZaznam.Umisteni == umCekaNaStrom;
    return novy.BezKresby == aZaznam.BezKresby && stejnaKresba &&
           (novy.Umisteni == umVeStromu) == jeVeStromu && (novy.Umisteni == umBezBodu) == (aZaznam.Umisteni == umBezBodu) &&
           (novy.Umisteni != umVeStromu || (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2));
  }
  if (aPrvek.BBox2DState == bbsNull) aPrvek.PripravBBox2D();
  const tBoundingBox& b = aPrvek.BBox2D;
  return aPrvek.BBox2DState == aZaznam.Stav && b.x1 == aZaznam.Box.x1 && b.y1 == aZaznam.Box.y1 &&
         b.x2 == aZaznam.Box.x2 && b.y2 == aZaznam.Box.y2;
}

Boolean tProstorovyIndex::Plati(tObjektTV& aPrvek, const tZaznam& aZaznam) const {
  // The drawing of a deselected element counts again.
  if (fObsah == tObsah::KresbaAUchopy && aZaznam.BezKresby && !aPrvek.Sel) return false;
  if (aPrvek.PocetZmen() == aZaznam.PocetZmen && aPrvek.GetX() == aZaznam.X && aPrvek.GetY() == aZaznam.Y &&
      aPrvek.GetU() == aZaznam.U)
    return true;
  // A changed selected element is taken in again by its vertices, which costs less than
  // comparing its drawing.
  if (fObsah == tObsah::KresbaAUchopy && aPrvek.Sel) return false;
  return Odpovida(aPrvek, aZaznam);
}

Boolean tProstorovyIndex::TestovanVzdy(const tObjektTV& aPrvek, const tZaznam& aZaznam) const {
  if (aZaznam.Umisteni == umMimoStrom || aZaznam.Umisteni == umZmeneny || aZaznam.Umisteni == umCekaNaStrom)
    return true;
  // A selected element is tested anyway by the drawing's index; whatever a drag did to it
  // shows once it is deselected, so dragging a large selection never rebuilds the tree.
  return fObsah != tObsah::Uchopy && aPrvek.Sel;
}

void tProstorovyIndex::NastavUmisteni(tZaznam& aZaznam, tUmisteni aUmisteni) {
  fPocetZmenenych += static_cast<Integer>(aUmisteni == umZmeneny) - static_cast<Integer>(aZaznam.Umisteni == umZmeneny);
  fPocetCekajicich +=
      static_cast<Integer>(aUmisteni == umCekaNaStrom) - static_cast<Integer>(aZaznam.Umisteni == umCekaNaStrom);
  aZaznam.Umisteni = aUmisteni;
}

void tProstorovyIndex::ZaradCekajici() {
  for (tZaznam& z : fZaznamy)
    if (z.Umisteni == umCekaNaStrom) z.Umisteni = umVeStromu;
  fPocetCekajicich = 0;
  std::erase_if(fMimoStrom, [this](Integer i) { return fZaznamy[static_cast<size_t>(i)].Umisteni == umVeStromu; });
  PostavStromZeZaznamu();
}

void tProstorovyIndex::Zarad(Integer aPozice, Boolean aVzdy, Boolean aMimoStrom) {
  const auto zarad = [aPozice](std::vector<Integer>& v, Boolean aAno) {
    const auto misto = std::lower_bound(v.begin(), v.end(), aPozice);
    const Boolean uvnitr = misto != v.end() && *misto == aPozice;
    if (aAno && !uvnitr) v.insert(misto, aPozice);
    if (!aAno && uvnitr) v.erase(misto);
  };
  zarad(fVzdy, aVzdy);
  if (fObsah == tObsah::KresbaAUchopy) zarad(fMimoStrom, aMimoStrom);
}

void tProstorovyIndex::Sestav(const std::vector<tObjektTV*>& aPrvky) {
  ++fPocetSestaveni;
  fPrecteno = ZmenyPrvku::Konec();
  fPrectenoOznaceni = ZmenyPrvku::KonecOznaceni();
  // Elements that stay as they were keep their boxes: a deletion does not make every
  // element measure itself again. The box of the handles costs no more to make than to
  // check.
  tPlochaTabulka<const tObjektTV*, const tZaznam*> puvodni;
  if (fObsah != tObsah::Uchopy) {
    puvodni.Vycisti(fZaznamy.size());
    for (const tZaznam& z : fZaznamy)
      if (z.Prvek && (z.Umisteni == umVeStromu || z.Umisteni == umCekaNaStrom || z.Umisteni == umBezBodu))
        puvodni.Vloz(z.Prvek, &z);
  }
  // The handles' records are made anew in the place of the old ones, whose memory stays.
  tPole<tZaznam> zaznamy;
  tPole<tZaznam>& nove = fObsah == tObsah::Uchopy ? fZaznamy : zaznamy;
  nove.resize(aPrvky.size());
  fPocetZmenenych = fPocetCekajicich = 0;
  fVzdy.clear();
  fMimoStrom.clear();
  for (size_t i = 0; i < aPrvky.size(); ++i) {
    tZaznam& z = nove[i];
    tObjektTV* p = aPrvky[i];
    z = {};
    if (!p) continue;
    const tZaznam* const* stary = puvodni.Prazdna() ? nullptr : puvodni.Najdi(p);
    if (stary && Plati(*p, **stary)) {
      z = **stary;
      if (z.Umisteni == umCekaNaStrom) z.Umisteni = umVeStromu;
    } else {
      Zaznamenej(*p, z);
    }
    if (TestovanVzdy(*p, z)) fVzdy.push_back(static_cast<Integer>(i));
    if (fObsah == tObsah::KresbaAUchopy && z.Umisteni == umMimoStrom) fMimoStrom.push_back(static_cast<Integer>(i));
  }
  if (fObsah != tObsah::Uchopy) fZaznamy = std::move(zaznamy);
  fSeznam.assign(aPrvky.begin(), aPrvky.end());
  fPozice.Vycisti(0);
  fDvojiPozice = false;
  PostavStromZeZaznamu();
}

Boolean tProstorovyIndex::OdeberOdebrane(const std::vector<tObjektTV*>& aPrvky) {
  const size_t n = aPrvky.size(), m = fSeznam.size();
  // Where each element of the last query's list stands now, -1 when it left; what is
  // not found in order counts as appended.
  std::vector<Integer> nove(m, -1);
  size_t zustalo = 0;
  for (size_t j = 0; j < m && zustalo < n; ++j)
    if (fSeznam[j] == aPrvky[zustalo]) nove[j] = static_cast<Integer>(zustalo++);
  if (n - zustalo > std::max(static_cast<size_t>(NejvyseZmenenych), n / ZmenenychNaPrvky)) return false;

  // The places only fall, so the records move down in place.
  for (size_t j = 0; j < m; ++j) {
    if (nove[j] < 0) {
      if (fZaznamy[j].Prvek) NastavUmisteni(fZaznamy[j], umMimoStrom);
    } else if (static_cast<size_t>(nove[j]) != j) {
      fZaznamy[static_cast<size_t>(nove[j])] = fZaznamy[j];
    }
  }
  fZaznamy.resize(zustalo);
  fSeznam.assign(aPrvky.begin(), aPrvky.begin() + static_cast<std::ptrdiff_t>(zustalo));
  for (std::vector<Integer>* vzdy : {&fVzdy, &fMimoStrom})
    std::erase_if(*vzdy, [&](Integer& i) {
      i = nove[static_cast<size_t>(i)];
      return i < 0;
    });
  fPozice.Vycisti(0);
  fDvojiPozice = false;
  if (fKonceUrovni.empty()) return true;
  for (size_t list = 0; list < fKonceUrovni[0]; ++list) {
    Integer& odkaz = fOdkazy[list];
    if (odkaz < 0) continue;
    odkaz = nove[static_cast<size_t>(odkaz)];
    if (odkaz >= 0) continue;
    // The nodes above keep their boxes: too large now, never too small.
    constexpr Double nekonecno = std::numeric_limits<Double>::infinity();
    fUzly[list] = {nekonecno, nekonecno, -nekonecno, -nekonecno};
    ++fMrtveListy;
  }
  if (2 * fMrtveListy > fKonceUrovni[0]) PostavStromZeZaznamu();
  return true;
}

void tProstorovyIndex::PostavStromZeZaznamu() {
  fUzly.clear();
  fOdkazy.clear();
  fKonceUrovni.clear();
  fMrtveListy = 0;
  const auto veStromu = [this](const tZaznam& z) { return z.Prvek && z.Umisteni == umVeStromu; };
  Double minX = 0, minY = 0, maxX = 0, maxY = 0;
  Boolean prvni = true;
  for (const tZaznam& z : fZaznamy) {
    if (!veStromu(z)) continue;
    const tObdelnik& o = z.Obdelnik;
    const Double cx = (o.x1 + o.x2) / 2, cy = (o.y1 + o.y2) / 2;
    if (prvni) {
      minX = maxX = cx;
      minY = maxY = cy;
      prvni = false;
    }
    minX = std::min(minX, cx);
    minY = std::min(minY, cy);
    maxX = std::max(maxX, cx);
    maxY = std::max(maxY, cy);
  }
  if (prvni) return;
  const Double sx = maxX > minX ? 1 / (maxX - minX) : 0, sy = maxY > minY ? 1 / (maxY - minY) : 0;
  // The place on the curve above the record's position: sorted, the leaves in curve
  // order, equal places in list order. The buffers keep their memory from build to build.
  fPoradi.clear();
  for (size_t i = 0; i < fZaznamy.size(); ++i) {
    if (!veStromu(fZaznamy[i])) continue;
    const tObdelnik& o = fZaznamy[i].Obdelnik;
    const uint64_t klic = PoradiNaKrivce(((o.x1 + o.x2) / 2 - minX) * sx, ((o.y1 + o.y2) / 2 - minY) * sy);
    fPoradi.push_back(klic << 32 | i);
  }
  SeradPodleKrivky(fPoradi, fPoradiPomocne);
  // Every level but the leaves holds one node per KapacitaUzlu below, rounded up.
  fUzly.reserve(fPoradi.size() + fPoradi.size() / (KapacitaUzlu - 1) + 2 * 32);
  fOdkazy.reserve(fUzly.capacity());
  for (const uint64_t p : fPoradi) {
    const auto i = static_cast<size_t>(p & 0xFFFFFFFFu);
    fUzly.push_back(fZaznamy[i].Obdelnik);
    fOdkazy.push_back(static_cast<Integer>(i));
  }
  fKonceUrovni.push_back(fUzly.size());
  size_t zacatek = 0;
  while (fKonceUrovni.back() - zacatek > 1) {
    const size_t konec = fKonceUrovni.back();
    for (size_t j = zacatek; j < konec; j += KapacitaUzlu) {
      tObdelnik u = fUzly[j];
      for (size_t k = j + 1; k < std::min(j + KapacitaUzlu, konec); ++k) {
        const tObdelnik& o = fUzly[k];
        u = {std::min(u.x1, o.x1), std::min(u.y1, o.y1), std::max(u.x2, o.x2), std::max(u.y2, o.y2)};
      }
      fUzly.push_back(u);
      fOdkazy.push_back(static_cast<Integer>(j));
    }
    zacatek = konec;
    fKonceUrovni.push_back(fUzly.size());
  }
}

void tProstorovyIndex::Aktualizuj(const std::vector<tObjektTV*>& aPrvky, Boolean aSOznacenim) {
  const size_t n = aPrvky.size();
  const Boolean stejnyZacatek =
      fPocetSestaveni > 0 && n >= fSeznam.size() && std::equal(fSeznam.begin(), fSeznam.end(), aPrvky.begin());
  if (!stejnyZacatek && !(fPocetSestaveni > 0 && OdeberOdebrane(aPrvky))) {
    Sestav(aPrvky);
    return;
  }
  const size_t m = fSeznam.size();
  if (n > m) {
    // Elements appended since: tested by every query until the next build.
    fZaznamy.resize(n);
    fSeznam.insert(fSeznam.end(), aPrvky.begin() + static_cast<std::ptrdiff_t>(m), aPrvky.end());
    for (size_t i = m; i < n; ++i) {
      fZaznamy[i] = {};
      fZaznamy[i].Prvek = aPrvky[i];
      if (!aPrvky[i]) continue;
      NastavUmisteni(fZaznamy[i], umZmeneny);
      fVzdy.push_back(static_cast<Integer>(i));
      if (fObsah == tObsah::KresbaAUchopy) fMimoStrom.push_back(static_cast<Integer>(i));
      if (!fPozice.Prazdna() && !fPozice.Vloz(aPrvky[i], i)) fDvojiPozice = true;
    }
  }
  const auto prilis = [&](Integer aPocet) {
    return aPocet > std::max(NejvyseZmenenych, static_cast<Integer>(n / ZmenenychNaPrvky));
  };
  // The handles do not depend on what is selected.
  for (const Boolean oznacene : {false, true}) {
    if (oznacene && (!aSOznacenim || fObsah == tObsah::Uchopy)) break;
    std::vector<size_t> zmenene;
    if (PoziceZmenenych(oznacene, zmenene)) {
      for (size_t i : zmenene) {
        Prover(*aPrvky[i], i);
        // The rest is looked at by the build.
        if (prilis(fPocetZmenenych)) break;
      }
    } else if (fObsah == tObsah::Uchopy) {
      // Checking every handle box costs as much as making the index anew.
      Sestav(aPrvky);
      return;
    } else {
      ProverVse(aPrvky);
    }
    if (prilis(fPocetZmenenych)) break;
  }
  if (prilis(fPocetZmenenych))
    Sestav(aPrvky);
  else if (prilis(fPocetZmenenych + fPocetCekajicich))
    // Elements taken in again (a large selection dragged): their records hold, only the
    // tree is made anew.
    ZaradCekajici();
}

Boolean tProstorovyIndex::PoziceZmenenych(Boolean aOznacene, std::vector<size_t>& aKam) {
  fZmenene.clear();
  if (!(aOznacene ? ZmenyPrvku::PrectiOznaceni(fPrectenoOznaceni, fZmenene) : ZmenyPrvku::Precti(fPrecteno, fZmenene)))
    return false;
  if (fZmenene.empty()) return true;
  if (fPozice.Prazdna() && !fDvojiPozice) {
    fPozice.Vycisti(fSeznam.size());
    for (size_t i = 0; i < fSeznam.size(); ++i)
      if (fSeznam[i] && !fPozice.Vloz(fSeznam[i], i)) fDvojiPozice = true;
  }
  if (fDvojiPozice) return false;
  for (const tObjektTV* p : fZmenene)
    if (const size_t* i = fPozice.Najdi(p)) aKam.push_back(*i);
  return true;
}

void tProstorovyIndex::ProverVse(const std::vector<tObjektTV*>& aPrvky) {
  const size_t n = aPrvky.size();
  fVzdy.clear();
  fMimoStrom.clear();
  for (size_t i = 0; i < n; ++i) {
    // The elements lie all over the heap: fetching ahead hides most of the waiting.
    if (i + VzdalenostPredcteni < n) {
      const char* dalsi = reinterpret_cast<const char*>(aPrvky[i + VzdalenostPredcteni]);
      __builtin_prefetch(dalsi);
      __builtin_prefetch(dalsi + 64);
    }
    if (tObjektTV* p = aPrvky[i]) Prover(*p, i);
  }
}

void tProstorovyIndex::Prover(tObjektTV& aPrvek, size_t aIndex) {
  tZaznam& z = fZaznamy[aIndex];
  // The drawing alone: a selected element is tested always and checked once deselected.
  const Boolean zkontrolovat = fObsah != tObsah::Kresba || !aPrvek.Sel;
  const Boolean zaznamenany = z.Umisteni == umVeStromu || z.Umisteni == umBezBodu || z.Umisteni == umCekaNaStrom;
  if (zkontrolovat && zaznamenany && !Plati(aPrvek, z)) {
    if (fObsah == tObsah::KresbaAUchopy && aPrvek.Sel) {
      const tUmisteni bylo = z.Umisteni;
      Zaznamenej(aPrvek, z);
      const tUmisteni nove = z.Umisteni == umVeStromu ? umCekaNaStrom : z.Umisteni;
      z.Umisteni = bylo;
      NastavUmisteni(z, nove);
    } else {
      NastavUmisteni(z, umZmeneny);
    }
  } else if (zkontrolovat && zaznamenany) {
    // The same shape: the count of changes catches up, so that it is not compared again.
    z.PocetZmen = aPrvek.PocetZmen();
    z.U = aPrvek.GetU();
  }
  const Boolean mimoStrom = z.Umisteni == umMimoStrom || z.Umisteni == umZmeneny || z.Umisteni == umCekaNaStrom;
  Zarad(static_cast<Integer>(aIndex), TestovanVzdy(aPrvek, z), mimoStrom);
}

void tProstorovyIndex::Kandidati(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const {
  Kandidati(x1, y1, x2, y2, fVzdy, aKam);
}

void tProstorovyIndex::KandidatiUchopu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const {
  Kandidati(x1, y1, x2, y2, fObsah == tObsah::KresbaAUchopy ? fMimoStrom : fVzdy, aKam);
}

void tProstorovyIndex::Kandidati(Double x1, Double y1, Double x2, Double y2, const std::vector<Integer>& aVzdy,
                                 std::vector<Integer>& aKam) const {
  aKam.clear();
  if (!fUzly.empty()) {
    std::vector<std::pair<size_t, size_t>> zasobnik;
    zasobnik.reserve(KapacitaUzlu * fKonceUrovni.size());
    zasobnik.push_back({fUzly.size() - 1, fKonceUrovni.size() - 1});
    while (!zasobnik.empty()) {
      const auto [uzel, uroven] = zasobnik.back();
      zasobnik.pop_back();
      const tObdelnik& o = fUzly[uzel];
      if (o.x1 > x2 || x1 > o.x2 || o.y1 > y2 || y1 > o.y2) continue;
      if (uroven == 0) {
        aKam.push_back(fOdkazy[uzel]);
        continue;
      }
      const size_t prvni = static_cast<size_t>(fOdkazy[uzel]);
      const size_t konec = std::min(prvni + KapacitaUzlu, fKonceUrovni[uroven - 1]);
      for (size_t c = prvni; c < konec; ++c) zasobnik.push_back({c, uroven - 1});
    }
    std::sort(aKam.begin(), aKam.end());
  }
  const size_t zStromu = aKam.size();
  aKam.insert(aKam.end(), aVzdy.begin(), aVzdy.end());
  std::inplace_merge(aKam.begin(), aKam.begin() + static_cast<std::ptrdiff_t>(zStromu), aKam.end());
  aKam.erase(std::unique(aKam.begin(), aKam.end()), aKam.end());
}

Double tProstorovyIndex::DolniMezVzdalenosti(Integer aPozice, Double x, Double y) const {
  const tZaznam& z = fZaznamy[static_cast<size_t>(aPozice)];
  if (z.Umisteni != umVeStromu || !z.Prvek || TestovanVzdy(*z.Prvek, z)) return 0;
  const tObdelnik& o = z.Obdelnik;
  const Double dx = std::max({o.x1 - x, 0.0, x - o.x2}), dy = std::max({o.y1 - y, 0.0, y - o.y2});
  return dx * dx + dy * dy;
}
