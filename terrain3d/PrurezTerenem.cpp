#include "terrain3d/PrurezTerenem.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "core/Konfigurace.h"
#include "core/Obdelnik.h"
#include "core/PoleZaznamu.h"
#include "core/Primka.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "terrain3d/TerenPrurez.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>

namespace {

// The label font: the configured one where the screen has it.
QString VychoziPismoPrurezu() {
  // The font database can only be queried while a QGuiApplication exists, so the cast has to stand
  // before hasFamily. A run without a GUI, an empty setting and an unknown family all end in
  // Arial.
  const QString pismo = Konfigurace().PismoPrurezTerenem;
  const Boolean ma = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !pismo.isEmpty() &&
                     QFontDatabase::hasFamily(pismo);
  return ma ? pismo : QStringLiteral("Arial");
}

// A filled arrow 1.2 long with its tip at T pointing along v: a head 0.54 long and 0.24
// wide, and the shaft behind it.
void KresliSipkuPrurezu(tUniCanvas& c, tBod T, Double vx, Double vy) {
  constexpr Double delka = 1.2, hlava = 0.45, sirka = 0.2;
  const Double d = std::hypot(vx, vy);
  // A zero vector falls back to (0, 1), straight up, instead of dividing by zero.
  const Double ux = d > 0 ? vx / d : 0, uy = d > 0 ? vy / d : 1;
  const tBod B{T.xx - hlava * delka * ux, T.yy - hlava * delka * uy};
  c.Line(B.xx, B.yy, T.xx - delka * ux, T.yy - delka * uy);
  // Half the width of the head, 1.2 * 0.2 / 2 = 0.12, laid off to both sides of B along the normal
  // (-uy, ux).
  const Double p = delka * sirka / 2;
  const tDoublePoint hrot[3] = {{T.xx, T.yy}, {B.xx - p * uy, B.yy + p * ux}, {B.xx + p * uy, B.yy - p * ux}};
  c.Polygon(hrot, 3);
}

// The stroke pattern of one end of a segment, from A towards B (pattern lengths in 0.2).
void KresliVzorKonce(tUniCanvas& c, tBod A, tBod B, Double L, std::initializer_list<Integer> aVzor) {
  // L is the distance from A to B; the guard keeps the divisions by L below valid.
  if (L <= 0) return;
  Double soucet = 0;
  Integer i = 0;
  for (const Integer delka : aVzor) {
    if (soucet >= L) break;
    const Double od = soucet;
    // Even entries are strokes and odd ones gaps: {5, 1, 1, 1, 5} draws 0 to 1, 1.2 to 1.4 and 1.6
    // to 2.6. Clamping to L stops the last stroke at B.
    soucet = std::min(soucet + delka * 0.2, L);
    if (i++ % 2 == 0)
      c.Line(A.xx + (B.xx - A.xx) * od / L, A.yy + (B.yy - A.yy) * od / L, A.xx + (B.xx - A.xx) * soucet / L,
             A.yy + (B.yy - A.yy) * soucet / L);
  }
}

}  // namespace

tPrurezTerenem::tPrurezTerenem(iDokumentPrvku* pr) : tLomenice(pr), Pismo(VychoziPismoPrurezu()) {
  // During construction the virtual call runs this class's version, even when a derived class
  // overrides it.
  VratitVychoziTvar();
}

void tPrurezTerenem::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol body[2] = {{0, -2, 0}, {0, 2, 0}};
  VytvorCaru(2, body, 0xF001);
}

void tPrurezTerenem::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisString(s, Oznaceni);
  ZapisString(s, Pismo);
  s.WriteValue<Double>(VelikostPisma);
}

void tPrurezTerenem::Get(TStream& s) {
  tLomenice::Get(s);
  Oznaceni = NactiString(s);
  // Older files hold no font or size here, so both keep the values they had before the read.
  if (s.VerzeSouboru() > 4670) {
    Pismo = NactiString(s);
    VelikostPisma = s.ReadFinite<Double>();
  }
}

std::unique_ptr<tObjektTV> tPrurezTerenem::Klonuj() const { return std::make_unique<tPrurezTerenem>(*this); }

Word tPrurezTerenem::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 71;
    info->Info1 = Oznaceni;
    info->Info2.clear();
  }
  return kpPrurezTerenem;
}

QString tPrurezTerenem::DejCeleOznaceni(const QString& aTextNadpis) const {
  QString s = aTextNadpis;
  return s.replace(u'*', Oznaceni.isEmpty() ? QString() : Oznaceni + u'-' + Oznaceni + u'\'');
}

std::unique_ptr<tTerenPrurezCely> tPrurezTerenem::PripravCelyPrurez(tTeren* aTeren) const {
  auto prurez = std::make_unique<tTerenPrurezCely>(aTeren);
  const Integer n = PocetCar() > 0 ? DejPocetBodu(0) : 0;
  Double pozice = 0;
  for (Integer i = 0; i + 1 < n; ++i) {
    const tBod a = DejAbsBodCary(0, i), b = DejAbsBodCary(0, i + 1);
    // The position is the running length along the line: segments of 3 and 4 start at 0 and 3. One
    // that yields no segment adds nothing, so the next starts at the same position.
    if (const tTerenPrurezSegment* s = prurez->PridejSegment(i, pozice, a.xx, a.yy, b.xx, b.yy)) pozice += s->fDelka;
  }
  prurez->Casti().Serad();
  prurez->Casti().SpojStejneSklony();
  return prurez;
}

void tPrurezTerenem::KresliOznaceni(tPlatno& Kde) {
  const Integer n = DejPocetBodu(0);
  // The direction at each end needs a neighbouring point, so with fewer than two points the
  // indexes 1 and n - 2 would be out of range.
  if (Oznaceni.isEmpty() || VelikostPisma <= 0 || n < 2) return;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  const TColor barva = c.XXPen.Color();
  // The labels are drawn fully opaque; the opacity found here is put back after the loop.
  const Single kryti = c.Opacity();
  c.SetOpacity(1);
  for (const Boolean zacatek : {true, false}) {
    const QString text = zacatek ? u' ' + Oznaceni + u' ' : u' ' + Oznaceni + QStringLiteral("' ");
    auto t = c.CreateTextLayout(0, 0, 0, 0, VelikostPisma, 0, 0, 0, Pismo, false, false, false, false, text, false,
                                zlNezalamovat, 1);
    if (!t) continue;
    const tBod P = DejAbsBodCary(0, zacatek ? 0 : n - 1), Q = DejAbsBodCary(0, zacatek ? 1 : n - 2);
    const Double W = t->Metrics().Width, H = VelikostPisma;
    Double sx = 0, sy = 0;
    // The ray from the box centre towards the neighbour Q leaves the box at (sx, sy). Putting the
    // centre at P minus that point makes the box touch P from outside the line. For P (0, -2), Q
    // (0, 2) and H 1.2 the exit is (0, 0.6), so the centre lands at (0, -2.6) and the top edge at
    // -2.
    PrusecikPaprskuSObdelnikem(-W / 2, -H / 2, W / 2, H / 2, Q.xx - P.xx, Q.yy - P.yy, sx, sy);
    t->MoveTo(P.xx - sx - W / 2, P.yy - sy + H / 2);
    c.DrawTextLayout(t.get(), barva, 1);
  }
  c.SetOpacity(kryti);
}

void tPrurezTerenem::KresliUsek(tPlatno& Kde, Integer i, Double ax, Double ay, Boolean aCara, Boolean aZacatek,
                                Boolean aKonec) {
  tUniCanvas& c = *Kde.UniCanvas;
  const Integer n = DejPocetBodu(0);
  tBod P0 = DejAbsBodCary(0, i), P1 = DejAbsBodCary(0, i + 1);
  // The points are absolute for the element at (X, Y); this moves them to the requested position
  // (ax, ay).
  for (tBod* p : {&P0, &P1}) {
    p->xx += ax - X;
    p->yy += ay - Y;
  }
  const Double L = std::hypot(P1.xx - P0.xx, P1.yy - P0.yy);
  if (aCara) {
    // Strokes of 13 x 0.2 at the ends of the section, 8 x 0.2 at inner vertices.
    const Boolean konecZacatku = i == 0, konecKonce = i == n - 2;
    const Integer r0 = konecZacatku ? 13 : 8, r1 = konecKonce ? 13 : 8;
    // Both patterns and a gap of at least 0.2 must fit, otherwise the segment is drawn solid. A
    // line of one segment needs (13 + 13 + 1) * 0.2 = 5.4, so the default line of 4 is solid.
    if (L < (r0 + r1 + 1) * 0.2) {
      c.Line(P0.xx, P0.yy, P1.xx, P1.yy);
    } else {
      const auto vzor = [&](tBod A, tBod B, Boolean aKonecCelku) {
        if (aKonecCelku)
          KresliVzorKonce(c, A, B, L, {5, 1, 1, 1, 5});
        else
          KresliVzorKonce(c, A, B, L, {8});
      };
      vzor(P0, P1, konecZacatku);
      // Each pattern starts at its own vertex, so the strokes of two neighbouring segments meet at
      // an inner corner.
      vzor(P1, P0, konecKonce);
    }
  }
  // The arrow tips sit 0.6 in from the ends, or a third of a short segment: for L = 1.2 that is
  // 0.4, which keeps the two tips of a single segment apart.
  const Double d = std::min(L / 3, 0.6);
  // The left-hand normal of the direction of travel: the default line, running up from (0, -2) to
  // (0, 2), gives (-4, 0), so both arrows point left. Reversing the order of the points turns the
  // arrows round.
  const Double nx = -(P1.yy - P0.yy), ny = P1.xx - P0.xx;
  if (aZacatek) {
    tBod Q = P0;
    PosunBodVeSmeru(P1.xx - P0.xx, P1.yy - P0.yy, Q.xx, Q.yy, d);
    KresliSipkuPrurezu(c, Q, nx, ny);
  }
  if (aKonec) {
    tBod Q = P1;
    PosunBodVeSmeru(P0.xx - P1.xx, P0.yy - P1.yy, Q.xx, Q.yy, d);
    KresliSipkuPrurezu(c, Q, nx, ny);
  }
}

void tPrurezTerenem::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (PocetCar() < 1 || !Kde.UniCanvas) return;
  UniBarvaBgra(Kde, 71, nullptr, 0);
  KresliOznaceni(Kde);
  const Integer n = DejPocetBodu(0);
  if (!Sel) {
    for (Integer i = 0; i + 1 < n; ++i) KresliUsek(Kde, i, ax, ay, true, i == 0, i == n - 2);
    return;
  }
  const tLomenaCara& cara = DejLomenouCaru(0);
  tArrayOfBod body;
  ProjdiCaru(&Kde, &body, 0, ax, ay, Uhel + au, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, 0, false, false,
             PridejUsekDoBodu);
  tArrayOfDoublePoint cary;
  for (const tBod& b : body) cary.push_back({b.xx, b.yy});
  if (!cary.empty()) Kde.UniCanvas->PolyLine(cary.data(), static_cast<Integer>(cary.size()));
  // With two points the only segment carries both arrows; the next call is limited to n > 2 so
  // that the end arrow isn't drawn twice.
  if (n >= 2) KresliUsek(Kde, 0, ax, ay, false, true, n == 2);
  if (n > 2) KresliUsek(Kde, n - 2, ax, ay, false, false, true);
  tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
