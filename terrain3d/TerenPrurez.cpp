/*
 * Cuts the straight segments of a plan polyline by the triangles of a terrain model and holds the
 * resulting pieces with their heights and slopes. Each PridejSegment call appends its pieces in
 * triangle order, so the list needs Serad before SpojStejneSklony, which compares neighbours only.
 * Piece positions count from their own segment's start; chainage along the whole section comes
 * from adding fPoziceZacatku, which DoplnPocatecniPozice can refill from the segment lengths. The
 * triangles are prepared once and shared by all segments of a section. The drawing parameters live
 * here too, with their defaults and their stream form.
 */
#include "terrain3d/TerenPrurez.h"

#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "gl3d/DrapovaniCar.h"
#include "platform/Vyjimky.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

Double DelkaUsecky(Double x1, Double y1, Double x2, Double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Positions equal within a relative 1e-12 (absolute near zero).
int PorovnejPozice(Double a, Double b) {
  // At 500 the tolerance is 5e-10; below 1 the floor of 1e-12 takes over.
  if (std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12)) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

tTerenPrurezSegment::tTerenPrurezSegment(Integer aSegmentId, Double aPozicePocatku, Double x1, Double y1, Double x2,
                                         Double y2)
    : fSegmentId(aSegmentId),
      fX1(x1),
      fY1(y1),
      fX2(x2),
      fY2(y2),
      fPoziceZacatku(aPozicePocatku),
      fDelka(DelkaUsecky(x1, y1, x2, y2)) {}

Double tTerenPrurezSegmenty::CelkovaDelka() const {
  Double d = 0;
  for (const auto& [id, s] : *this) d += s->fDelka;
  return d;
}

void tTerenPrurezSegmenty::DoplnPocatecniPozice() {
  Double pozice = 0;
  for (auto& [id, s] : *this) {
    // Map order gives the sequence: segments 1, 2 and 5 with lengths 10, 4 and 6 start at 0, 10
    // and 14. Gaps between identifiers do not matter.
    s->fPoziceZacatku = pozice;
    pozice += s->fDelka;
  }
}

const tTerenPrurezSegment* tTerenPrurezSegmenty::Najdi(Integer aSegmentId) const {
  const auto it = find(aSegmentId);
  return it == end() ? nullptr : it->second.get();
}

tTerenPrurezCast::tTerenPrurezCast(Integer aSegmentId, Double aPoziceOd, Double aVyskaOd, Double aPoziceDo,
                                   Double aVyskaDo, Double aX1, Double aY1, Double aX2, Double aY2)
    : fSegmentId(aSegmentId),
      fPoziceOd(aPoziceOd),
      fVyskaOd(aVyskaOd),
      fPoziceDo(aPoziceDo),
      fVyskaDo(aVyskaDo),
      fX1(aX1),
      fY1(aY1),
      fX2(aX2),
      fY2(aY2) {
  SpocitejSklon();
}

void tTerenPrurezCast::SpocitejSklon() {
  fDelka = DelkaUsecky(fX1, fY1, fX2, fY2);
  // Pieces up to 1e-5 long in plan count as flat; dividing by such a length would give a
  // meaningless slope or a division by zero.
  if (fDelka <= 1e-5) {
    fSklonProcent = 0;
    fSklonZnamenko = 0;
    return;
  }
  // A rise from 10 to 10.5 over 20 in plan gives 2.5 % with sign 1; the same fall gives 2.5 % with
  // sign -1.
  const Double s = (fVyskaDo - fVyskaOd) * 100 / fDelka;
  fSklonZnamenko = static_cast<int8_t>(s > 0 ? 1 : s < 0 ? -1 : 0);
  fSklonProcent = std::abs(s);
}

void tTerenPrurezCast::PripojDalsiCast(const tTerenPrurezCast* aDruhaCast) {
  if (!aDruhaCast) return;
  // Only the end moves; the start and the segment stay. The slope is then taken anew between the
  // outer ends, so it also spans a gap between the two parts.
  fPoziceDo = aDruhaCast->fPoziceDo;
  fVyskaDo = aDruhaCast->fVyskaDo;
  fX2 = aDruhaCast->fX2;
  fY2 = aDruhaCast->fY2;
  SpocitejSklon();
}

void tTerenPrurezCasti::Serad() {
  // Stable, so parts whose positions compare equal keep the order in which they were added.
  std::stable_sort(begin(), end(), [](const auto& a, const auto& b) {
    if (a->fSegmentId != b->fSegmentId) return a->fSegmentId < b->fSegmentId;
    if (const int od = PorovnejPozice(a->fPoziceOd, b->fPoziceOd)) return od < 0;
    return PorovnejPozice(a->fPoziceDo, b->fPoziceDo) < 0;
  });
}

void tTerenPrurezCasti::SpojStejneSklony() {
  // In one pass: a part joins the last one kept when their slopes match.
  if (empty()) return;
  // Index of the last part kept; it never overtakes i, so the list is compacted in place. With
  // slopes 2, 2 and 3 the second part merges into the first, the third moves to index 1 and two
  // parts remain.
  size_t posledni = 0;
  for (size_t i = 1; i < size(); ++i) {
    tTerenPrurezCast& a = *(*this)[posledni];
    const tTerenPrurezCast& b = *(*this)[i];
    // The percentage is an absolute value, so the sign is compared as well; otherwise a 2 % rise
    // would merge with a 2 % fall over the ridge. The left side is the part as already extended,
    // not its original piece.
    if (a.fSegmentId == b.fSegmentId && std::abs(a.fSklonProcent - b.fSklonProcent) <= 1e-4 &&
        a.fSklonZnamenko == b.fSklonZnamenko)
      a.PripojDalsiCast(&b);
    else
      (*this)[++posledni] = std::move((*this)[i]);
  }
  // Drops the tail, which holds parts already merged and pointers emptied by the moves.
  resize(posledni + 1);
}

void tTerenPrurezCasti::DejNejmensiANejvetsiVysku(Double& aNejmensi, Double& aNejvetsi) const {
  aNejmensi = aNejvetsi = 0;
  for (size_t i = 0; i < size(); ++i) {
    const tTerenPrurezCast& c = *(*this)[i];
    const auto [min, max] = std::minmax(c.fVyskaOd, c.fVyskaDo);
    // The first part replaces the initial zeros; otherwise a terrain lying at 300 would report a
    // minimum of 0.
    aNejmensi = i == 0 ? min : std::min(aNejmensi, min);
    aNejvetsi = i == 0 ? max : std::max(aNejvetsi, max);
  }
}

// The constructor relies on this to give every field a value, since the fields have no
// initialisers of their own; a new field needs its default here.
void tTerenPrurezParametryZobrazeni::VychoziHodnoty() {
  VnitrniOkraj = 2.0;
  PouzitNadmorskouVysku = false;
  PevneMeritkoDelka = true;
  MeritkoDelka = 200;
  PevneMeritkoVyska = true;
  MeritkoVyska = 50;
  // The configured text font where it is installed.
  const QString text = Konfigurace().PismoText;
  // QFontDatabase needs a QGuiApplication, so without one the query is skipped and Arial is used.
  const Boolean nainstalovano = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !text.isEmpty() &&
                                QFontDatabase::hasFamily(text);
  Pismo = nainstalovano ? text : QStringLiteral("Arial");
  VelikostPisma = 2.5;
  BarvaPismaBgra = 0;
  Tucne = Kurziva = false;
  Nadpis = QCoreApplication::translate("TerenPrurez", "Průřez *");
  NadpisVelikostPisma = 4.0;
  NadpisZarovnani = 1;
  PopisKotaTerenu = QCoreApplication::translate("TerenPrurez", "Kóta terénu [m]");
  PopisSrovnavaciRovina = QCoreApplication::translate("TerenPrurez", "Srovnávací rovina");
  PopisStaniceni = QCoreApplication::translate("TerenPrurez", "Staničení [m]");
  PopisDelkaUseku = QCoreApplication::translate("TerenPrurez", "Délka úseku [m]");
  PopisSklonVProcentech = QCoreApplication::translate("TerenPrurez", "Sklon úseku [%]");
  ZobrazitBarevnyPrechod = true;
  PrechodKryti = 50;
  HlavniCaraBarvaBgra = 0xFF000000;
  OstatniCaryBarvaBgra = 0xFF808080;
  ZobrazitVyskuNaKoncich = ZobrazitKotyTerenu = ZobrazitSrovnavaciRovinu = ZobrazitStaniceni =
      ZobrazitSklonVProcentech = ZobrazitDelkyUseku = true;
}

void tTerenPrurezParametryZobrazeni::Assign(const tTerenPrurezParametryZobrazeni* aZdroj) {
  // A null source leaves the current values as they are.
  if (aZdroj) *this = *aZdroj;
}

template <class P>
void tTerenPrurezParametryZobrazeni::Pole(P& p) {
  // Put and Get both walk this one list, so its order is the layout of the stream. Moving a field
  // would misread sections already stored; fields tied to a version go through Od with its number.
  p(VnitrniOkraj, PouzitNadmorskouVysku, PevneMeritkoDelka, MeritkoDelka, PevneMeritkoVyska, MeritkoVyska, Pismo,
    VelikostPisma);
  p.Od(6008, BarvaPismaBgra);
  p(Tucne, Kurziva);
  p.Od(6008, Nadpis, NadpisVelikostPisma);
  p.Od(6009, NadpisZarovnani);
  p(PopisKotaTerenu, PopisSrovnavaciRovina, PopisStaniceni, PopisDelkaUseku, PopisSklonVProcentech,
    ZobrazitBarevnyPrechod, PrechodKryti, HlavniCaraBarvaBgra);
  p.Od(6008, OstatniCaryBarvaBgra);
  p(ZobrazitVyskuNaKoncich, ZobrazitKotyTerenu, ZobrazitSrovnavaciRovinu, ZobrazitStaniceni, ZobrazitSklonVProcentech,
    ZobrazitDelkyUseku);
}

void tTerenPrurezParametryZobrazeni::Put(TStream& s) const { ZapisPole(s, *this); }

void tTerenPrurezParametryZobrazeni::Get(TStream& s) { NactiPole(s, *this); }

tTerenPrurezCely::tTerenPrurezCely(tTeren* aTeren) : fTeren(aTeren) {}

tTerenPrurezCely::~tTerenPrurezCely() = default;

const tTerenPrurezSegment* tTerenPrurezCely::PridejSegment(Integer aSegmentId, Double aPozicePocatku, Double x1,
                                                           Double y1, Double x2, Double y2) {
  if (!fTeren) return nullptr;
  // Checked before anything changes, so a refused duplicate leaves the segments, the total length
  // and the parts untouched.
  if (fSegmenty.contains(aSegmentId))
    throw Exception(QCoreApplication::translate("TerenPrurez", "Úsek průřezu %1 je zadán dvakrát.").arg(aSegmentId));
  auto& segment = fSegmenty[aSegmentId];
  segment = std::make_unique<tTerenPrurezSegment>(aSegmentId, aPozicePocatku, x1, y1, x2, y2);
  fCelkovaDelkaSegmentu += segment->fDelka;
  const std::vector<tBod> usecka{{x1, y1}, {x2, y2}};
  // Triangles whose box the segment's box misses are passed over: the cutting accepts
  // points at most a hair outside either.
  const Double okraj = 1e-6 + 1e-9 * std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)});
  // The margin grows with the coordinates: around 1,000,000 it is about 0.001, near the origin
  // 0.000001.
  const Double sx1 = std::min(x1, x2) - okraj, sx2 = std::max(x1, x2) + okraj;
  const Double sy1 = std::min(y1, y2) - okraj, sy2 = std::max(y1, y2) + okraj;
  for (const tTrojuhelnikPrurezu& tp : Trojuhelniky()) {
    if (tp.x1 > sx2 || tp.x2 < sx1 || tp.y1 > sy2 || tp.y2 < sy1) continue;
    tTrojuhelnikTerenu* t = tp.Trojuhelnik;
    const auto& b = t->BodyCache;
    RozdelCaruTrojuhelnikem(usecka, {tBod{b[0].x, b[0].y}, tBod{b[1].x, b[1].y}, tBod{b[2].x, b[2].y}},
                            [&](const tKusCary& k) {
                              Boolean chybaOd = false, chybaDo = false;
                              // Heights come from the triangle's plane at both ends of the piece.
                              // If either lookup reports an error the piece is dropped, which
                              // leaves a gap in the terrain line.
                              const Double vyskaOd = t->ZjistiVysku(k.x1, k.y1, chybaOd);
                              const Double vyskaDo = t->ZjistiVysku(k.x2, k.y2, chybaDo);
                              if (chybaOd || chybaDo) return;
                              // Both positions are distances from the segment's start point, not
                              // from the start of the section.
                              PridejCast(aSegmentId, DelkaUsecky(x1, y1, k.x1, k.y1), vyskaOd,
                                         DelkaUsecky(x1, y1, k.x2, k.y2), vyskaDo, k.x1, k.y1, k.x2, k.y2);
                            });
  }
  // The section owns the segment; the pointer stays valid while the section lives, even as more
  // segments are added.
  return segment.get();
}

const std::vector<tTerenPrurezCely::tTrojuhelnikPrurezu>& tTerenPrurezCely::Trojuhelniky() {
  if (fTrojuhelnikyPripraveny) return fTrojuhelniky;
  // A separate flag rather than a test for an empty list, so a terrain without triangles is not
  // searched again for each segment.
  fTrojuhelnikyPripraveny = true;
  for (Integer i = 0; i < fTeren->Prvky->GetCount(); ++i) {
    auto* t = dynamic_cast<tTrojuhelnikTerenu*>(fTeren->Prvky->GetItem(i));
    if (!t) continue;
    // The plane has to be ready before PridejSegment asks the triangle for heights.
    t->PripravRovniciRoviny();
    const auto& b = t->BodyCache;
    const auto [x1, x2] = std::minmax({b[0].x, b[1].x, b[2].x});
    const auto [y1, y2] = std::minmax({b[0].y, b[1].y, b[2].y});
    fTrojuhelniky.push_back({t, x1, y1, x2, y2});
  }
  return fTrojuhelniky;
}

void tTerenPrurezCely::PridejCast(Integer aSegmentId, Double aPoziceOd, Double aVyskaOd, Double aPoziceDo,
                                  Double aVyskaDo, Double aX1, Double aY1, Double aX2, Double aY2) {
  // Appended without sorting or looking up the segment; the drawing passes over parts whose
  // segment it cannot find.
  fCasti.push_back(std::make_unique<tTerenPrurezCast>(aSegmentId, aPoziceOd, aVyskaOd, aPoziceDo, aVyskaDo, aX1, aY1,
                                                      aX2, aY2));
}
