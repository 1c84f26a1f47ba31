/*
 * Turns world primitives into QPainter calls. A typical call leaves early when there is no painter
 * or the pen is clear, culls in world units, transforms to device units, sets pen and brush on the
 * painter and draws. Where the painter's state allows, lines, dots and unfilled ellipses bypass
 * QPainter and go straight into the picture's pixels; the ordinary Qt call remains as the
 * fallback. Changes of XXPen and Brush reach the device objects through their OnChange handlers,
 * and a hatch's pixels can be noted while drawn and replayed later.
 */
#include "canvas/TvlPainterCanvas.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <array>
#include <atomic>
#include <numbers>
#include <utility>

#include "canvas/DataSrafovani.h"
#include "canvas/Pisma.h"
#include "canvas/Platno.h"
#include "canvas/StetceAPera.h"
#include "canvas/VlasoveCary.h"
#include "canvas/Zarizeni.h"
#include "core/Barvy.h"

tTvlPainterCanvas::tTvlPainterCanvas(QPaintDevice* aDevice, tPlatno* aPlatno, const QRect& aRect)
    : tUniCanvas(aPlatno), fPainterMain(std::make_unique<tPainterMain>()), fRect(aRect) {
  fPainterMain->CreateRenderTargetOnly_Dc(aDevice, aRect);
  Inicializuj();
}

tTvlPainterCanvas::tTvlPainterCanvas(QPainter* aRenderTarget, tPlatno* aPlatno, const QRect& aRect)
    : tUniCanvas(aPlatno), fPainterMain(std::make_unique<tPainterMain>()), fRect(aRect) {
  fPainterMain->AssignRenderTarget(aRenderTarget);
  Inicializuj();
}

// Runs after the constructor has given fPainterMain its painter, because the device pen and
// brushes are built on the pointer fetched here.
void tTvlPainterCanvas::Inicializuj() {
  fRenderTarget = fPainterMain->RenderTarget();
  VyhlazovaniZapnout();
  CreateD2Objects();
}

tTvlPainterCanvas::~tTvlPainterCanvas() {
  // The handlers capture this canvas, so they are unhooked before the objects they update go away.
  // The clips are then undone while the painter still exists, since putting one back needs the
  // painter it was set on; the device resources are given up last.
  XXPen.OnChange = nullptr;
  Brush.OnChange = nullptr;
  if (fD2CacheRenderTarget && fD2CacheRenderTarget->isActive()) fD2CacheRenderTarget->end();
  while (!fClipStack.empty()) ClipReset();
  ReleaseD2Objects();
  fPainterMain->DiscardDeviceResources();
}

void tTvlPainterCanvas::BindDC(QPaintDevice* aDevice, const QRect& aRect) {
  fRect = aRect;
  fPainterMain->BindDC(aDevice, aRect);
}

void tTvlPainterCanvas::CreateD2Objects() {
  ReleaseD2Objects();
  if (!fRenderTarget) return;
  fD2Pen = std::make_unique<tPainterPen>(fRenderTarget);
  fD2Brush = std::make_unique<tPainterBrush>(fRenderTarget);
  fD2FontBrush = std::make_unique<tPainterBrush>(fRenderTarget);
  // The handlers fire on later changes only, so both are also run once by hand below; otherwise
  // the new device pen and brush would miss the settings XXPen and Brush already have.
  XXPen.OnChange = [this](TObject*) { PeroZmeneno(); };
  Brush.OnChange = [this](TObject*) { StetecZmenen(); };
  PeroZmeneno();
  StetecZmenen();
}

// Only the objects: the painter itself lives as long as the canvas.
void tTvlPainterCanvas::ReleaseD2Objects() {
  fD2Pen.reset();
  fD2Brush.reset();
  fD2FontBrush.reset();
}

void tTvlPainterCanvas::PeroZmeneno() {
  if (!fD2Pen) return;
  fD2Pen->SetColorBgra(PrevedBarvuNaBgraAlfa(XXPen.Color(), fOpacity));
  fD2Pen->SetWidth(XXPen.Width());
  fD2Pen->SetStyle(XXPen.Style());
  fD2Pen->SetLineJoinsRounded(XXPen.LineJoinsRounded());
  fD2Pen->SetDashCapsRounded(XXPen.DashCapsRounded());
  // User dashes go over for psUserStyle alone; any other style hands over an empty set, which
  // replaces the dashes of an earlier user style.
  fD2Pen->SetUserDashes(XXPen.Style() == psUserStyle ? XXPen.UserDashes() : tPainterUserDashes{});
}

void tTvlPainterCanvas::StetecZmenen() {
  if (!fD2Brush) return;
  fD2Brush->SetColorBgra(PrevedBarvuNaBgraAlfa(Brush.Color(), fOpacity));
  fD2Brush->SetStyle(Brush.Style());
}

void tTvlPainterCanvas::SetOpacity(Single aValue) {
  if (aValue == fOpacity) return;
  tUniCanvas::SetOpacity(aValue);
  // Opacity is mixed into the device colours rather than set on the painter, so both colours are
  // worked out again, after the base call because the handlers read fOpacity.
  PeroZmeneno();
  StetecZmenen();
}

// --- pass ---

void tTvlPainterCanvas::BeginDraw() {
  EndDrawResult = fPainterMain->BeginDraw();
  // A QPainter starts with default render hints each time it is opened, and VyhlazovaniAplikovat
  // skips a closed one, so the setting in force is put on it here, after opening.
  VyhlazovaniAplikovat();
  tUniCanvas::BeginDraw();
}

void tTvlPainterCanvas::EndDraw() {
  EndDrawResult = fPainterMain->EndDraw();
  tUniCanvas::EndDraw();
}

// Views show their image themselves; nothing is presented here.
void tTvlPainterCanvas::Present() {}

uint64_t tTvlPainterCanvas::DalsiCisloProPasy() {
  static std::atomic<uint64_t> cislo{0};
  // Counts from 1, so 0 is not handed out; the counter is atomic so that canvases made on
  // different threads at once still get different numbers.
  return ++cislo;
}

void tTvlPainterCanvas::Clear(TAlphaColor aColor) {
  if (!fRenderTarget || !fRenderTarget->isActive()) return;
  const auto rezim = fRenderTarget->compositionMode();
  // Source mode overwrites the pixels together with their alpha. Under the usual SourceOver a
  // transparent aColor would leave the old picture standing. The previous mode is put back
  // afterwards.
  fRenderTarget->setCompositionMode(QPainter::CompositionMode_Source);
  const QPaintDevice* d = fRenderTarget->device();
  fRenderTarget->fillRect(QRect(0, 0, d->width(), d->height()), PainterColorFromAlphaColor(aColor));
  fRenderTarget->setCompositionMode(rezim);
}

// --- antialiasing ---

Boolean tTvlPainterCanvas::VyhlazovaniVypnout() { return VyhlazovaniNastavit(false); }
Boolean tTvlPainterCanvas::VyhlazovaniZapnout() { return VyhlazovaniNastavit(true); }

// Returns the setting that was in force, so a caller can switch for a while and hand the result
// back here to restore it, as PolyPoints and PointBuffered_Flush do.
Boolean tTvlPainterCanvas::VyhlazovaniNastavit(Boolean aHodnota) {
  const Boolean predchozi = fAntiAliasing;
  if (aHodnota != predchozi) {
    fAntiAliasing = aHodnota;
    VyhlazovaniAplikovat();
  }
  return predchozi;
}

void tTvlPainterCanvas::VyhlazovaniAplikovat() {
  if (fRenderTarget && fRenderTarget->isActive())
    fRenderTarget->setRenderHint(QPainter::Antialiasing, fAntiAliasing);
}

QImage* tTvlPainterCanvas::ObrazProPasy() const {
  if (!fRenderTarget || !fRenderTarget->isActive() || !fClipStack.empty()) return nullptr;
  QPaintDevice* zarizeni = fRenderTarget->device();
  // The cast below is valid for an image alone, so the device type is checked before it.
  if (!zarizeni || zarizeni->devType() != QInternal::Image) return nullptr;
  auto* obraz = static_cast<QImage*>(zarizeni);
  // Clipping is asked of the painter too, besides fClipStack, since a clip may have been set on it
  // without ClipSet.
  if (obraz->depth() != 32 || obraz->devicePixelRatio() != 1 || fRenderTarget->hasClipping() || !fRenderTarget->deviceTransform().isIdentity() ||
      fRenderTarget->opacity() != 1 || fRenderTarget->compositionMode() != QPainter::CompositionMode_SourceOver)
    return nullptr;
  return obraz;
}

// --- primitives ---

QPointF tTvlPainterCanvas::Dev(Double x, Double y) const {
  Single nx, ny;
  fPlatno->TransMonXySingle(x, y, nx, ny);
  return {nx, ny};
}

namespace {

// Dev and the limits, for the loops over a hatch's dashes and dots, handed over by the
// million: taken into locals once, they are not read again after every pixel written.
// The doubles stay unrounded: GCC 12 at -O2 turns both of Dev's coordinates in one vector
// register and leaves their rounding to float out, and the hatches have always been drawn
// through that Dev.
struct tNaPixely {
  // Copies the context's values as they are now, so an instance serves one call and must not
  // outlive a change of the transformation or limits.
  explicit tNaPixely(const tPlatno& p)
      : PosunX(p.PosunX), PosunY(p.PosunY), KX(p.fKX), KY(p.fKY), PlusX(p.PlusX), PlusY(p.PlusY),
        LimX1(p.LimX1), LimY1(p.LimY1), LimX2(p.LimX2), LimY2(p.LimY2) {}
  // With PosunX 100, KX 2 and PlusX 10, a world x of 105 lands at (105 - 100) * 2 + 10 = 20.
  QPointF operator()(const tDoublePoint& b) const { return {(b.x - PosunX) * KX + PlusX, (b.y - PosunY) * KY + PlusY}; }
  // tPlatno::ObdelnikJeMimoLimity of the line from a to b.
  bool MimoLimity(const tDoublePoint& a, const tDoublePoint& b) const {
    // Rejects a line only when both ends lie beyond the same limit; an end exactly on a limit
    // counts as inside. With limits 0 to 100 across, ends at -5 and 120 are kept, for the line may
    // cross the view. One that merely passes a corner outside is kept as well, which costs time
    // but loses nothing.
    return (a.x < LimX1 && b.x < LimX1) || (a.x > LimX2 && b.x > LimX2) || (a.y < LimY1 && b.y < LimY1) ||
           (a.y > LimY2 && b.y > LimY2);
  }
  Double PosunX, PosunY, KX, KY, PlusX, PlusY, LimX1, LimY1, LimX2, LimY2;
};

}  // namespace

namespace {

// A clear pen draws no strokes at all, as with every platform pen.
bool PeroKresli(const tUniPen& aPero) { return aPero.Style() != psClear; }

// Made once: a plan sets the painter's brush twice per element.
const QBrush& ZadnyStetec() {
  static const QBrush zadny(Qt::NoBrush);
  return zadny;
}

}  // namespace

void tTvlPainterCanvas::Line(Double x1, Double y1, Double x2, Double y2) {
  if (!fRenderTarget || !PeroKresli(XXPen) || fPlatno->ObdelnikJeMimoLimity(x1, y1, x2, y2)) return;
  fRenderTarget->setPen(fD2Pen->QtPen());
  // Straight into the picture where that gives the painter's pixels, as hatch pieces are: a
  // band of a picture painted in bands then lights its rows as the whole picture does.
  if (const std::optional<tVlasoveCary> vlasove = Vlasove(tVlasoveCary::ProCary))
    vlasove->Usek(Dev(x1, y1), Dev(x2, y2));
  else
    fRenderTarget->drawLine(Dev(x1, y1), Dev(x2, y2));
}

void tTvlPainterCanvas::PridejCary(const tDoublePoint* Body, Integer PocetBodu) {
  // Appends to fUsekyCary without clearing it, so callers clear it first and can gather several
  // polylines for one draw. Four points give three lines; fewer than two give none.
  if (PocetBodu < 2 || fPlatno->KlasifikujBody(Body, PocetBodu).Celkova() != 0) return;
  QPointF a = Dev(Body[0].x, Body[0].y);
  for (Integer i = 1; i < PocetBodu; ++i) {
    const QPointF b = Dev(Body[i].x, Body[i].y);
    fUsekyCary.emplace_back(a, b);
    a = b;
  }
}

bool tTvlPainterCanvas::KresliCaryJednotlive(const QPen& aPero) const {
  // QTransform's types rise from none through translation to scaling and beyond, so this
  // comparison admits a painter that is at most shifted.
  return aPero.widthF() <= 1 && fRenderTarget->combinedTransform().type() <= QTransform::TxTranslate;
}

void tTvlPainterCanvas::PolyLine(const tDoublePoint* Body, Integer PocetBodu) {
  if (!fRenderTarget || !Body || PocetBodu < 2 || !PeroKresli(XXPen)) return;
  fUsekyCary.clear();
  const QPen pero = fD2Pen->QtPen();
  // The frames of a large selection's texts: edge by edge as the pieces of a hatch, each
  // edge outside the view left out as they are.
  if (pero.style() == Qt::SolidLine) {
    // Each edge goes in as a polyline of two points, which makes PridejCary cull edge by edge
    // instead of the whole line at once.
    for (Integer i = 0; i + 1 < PocetBodu; ++i) PridejCary(Body + i, 2);
    KresliUsekyCary(pero);
    return;
  }
  PridejCary(Body, PocetBodu);
  // Separate lines, so that a dash pattern starts again at every vertex.
  fRenderTarget->setPen(pero);
  for (const QLineF& c : fUsekyCary) fRenderTarget->drawLine(c);
}

// Hatching hands over thousands of short pieces at once; one drawLines call is far cheaper
// than a call per piece.
void tTvlPainterCanvas::PolyPolyLine(const tDoublePoint* Body, const Cardinal* PoctyBoduVSegmentech,
                                     Cardinal PocetSegmentu) {
  // Counted before any early return, so a call that ends up drawing nothing is counted too;
  // Usecky, Ellipse and PolyPoints do the same.
  if (fZapisSrafy) ++fZapisSrafy->Predano;
  if (!fRenderTarget || !Body || !PoctyBoduVSegmentech || !PeroKresli(XXPen)) return;
  const QPen pero = fD2Pen->QtPen();
  if (pero.style() != Qt::SolidLine) {
    tUniCanvas::PolyPolyLine(Body, PoctyBoduVSegmentech, PocetSegmentu);
    return;
  }
  // The buffers of a hatch hand over their counts of two points each: not read through.
  if (PoctyBoduVSegmentech == PoctyBoduUsecek.data() ||
      std::all_of(PoctyBoduVSegmentech, PoctyBoduVSegmentech + PocetSegmentu, [](Cardinal n) { return n == 2; })) {
    KresliUsecky(Body, static_cast<Integer>(PocetSegmentu), pero);
    return;
  }
  fUsekyCary.clear();
  const tDoublePoint* p = Body;
  // The step moves p past the segment just handled and only then raises s. With counts 3 and 2,
  // the segments start at Body and Body + 3. A segment of one point adds no line but is still
  // stepped over.
  for (Cardinal s = 0; s < PocetSegmentu; p += PoctyBoduVSegmentech[s++])
    PridejCary(p, static_cast<Integer>(PoctyBoduVSegmentech[s]));
  KresliUsekyCary(pero);
}

void tTvlPainterCanvas::NastavPas(Integer aOd, Integer aDo, Integer aPrvni, Integer aVyskaCelku) {
  fPas = true;
  // The picture is remembered along with the rows, because the limits apply to it alone. Without a
  // painter it stays null and Vlasove limits nothing.
  fDrzenyObraz = fRenderTarget ? fRenderTarget->device() : nullptr;
  fDrzeneOd = aOd;
  fDrzeneDo = aDo;
  fPrvniRadekPasu = aPrvni;
  fVyskaCelku = aVyskaCelku;
}

std::optional<tVlasoveCary> tTvlPainterCanvas::Vlasove(tProVlasove aPro) const {
  std::optional<tVlasoveCary> c = aPro(*fRenderTarget);
  // When the painter at hand draws on some other picture than the band's, the row numbers mean
  // nothing there, so the drawing is left unlimited. An empty result from aPro passes through and
  // sends the caller to the Qt call.
  if (c && fDrzenyObraz && fRenderTarget->device() == fDrzenyObraz) {
    c->JakoCastCelku(fPrvniRadekPasu, fVyskaCelku);
    c->DrzRadky(fDrzeneOd, fDrzeneDo);
  }
  return c;
}

void tTvlPainterCanvas::KresliUsekyCary(const QPen& aPero) {
  if (fUsekyCary.empty()) return;
  // The pen goes on the painter before Vlasove, whose finder is given nothing but the painter to
  // judge by. The other callers keep the same order.
  fRenderTarget->setPen(aPero);
  if (const std::optional<tVlasoveCary> vlasove = Vlasove(tVlasoveCary::ProCary))
    vlasove->Cary(fUsekyCary.data(), static_cast<int>(fUsekyCary.size()));
  else
    fRenderTarget->drawLines(fUsekyCary.data(), static_cast<int>(fUsekyCary.size()));
}

// Without noting, aKresli draws directly. With noting it runs once on a copy that writes into
// fZapisSrafy, and the places from od to the end of the list are then blended into the picture.
// Starting at od keeps the batches noted earlier from being blended a second time.
template <class F>
void tTvlPainterCanvas::KresliDavku(const tVlasoveCary& aVlasove, Boolean aBody, F aKresli) {
  if (!fZapisSrafy) {
    aKresli(aVlasove);
    return;
  }
  const uint32_t od = fZapisSrafy->ZacniDavku(aBody);
  tVlasoveCary zapis = aVlasove;
  zapis.Zapisuj(fZapisSrafy);
  aKresli(std::as_const(zapis));
  aVlasove.Prehraj(fZapisSrafy->Mista.data(), fZapisSrafy->Zabaleno ? nullptr : fZapisSrafy->Kryti.data(), od,
                   static_cast<uint32_t>(fZapisSrafy->Mista.size()));
}

std::optional<tVlasoveCary> tTvlPainterCanvas::VlasoveDavky(Boolean aBody) {
  fRenderTarget->setPen(aBody ? PeroBodu() : fD2Pen->QtPen());
  return Vlasove(aBody ? tVlasoveCary::ProBody : tVlasoveCary::ProCary);
}

std::optional<tPohledSrafy> tTvlPainterCanvas::PohledSrafy(tDoublePoint aPosun) {
  // Dashed and clear pens get no view, and neither does a painter whose lines cannot go straight
  // into the picture.
  if (!fRenderTarget || !PeroKresli(XXPen) || fD2Pen->QtPen().style() != Qt::SolidLine) return std::nullopt;
  const std::optional<tVlasoveCary> vlasove = VlasoveDavky(false);
  if (!vlasove) return std::nullopt;
  const tNaPixely n(*fPlatno);
  return vlasove->PohledSrafy({n.PosunX, n.PosunY, n.KX, n.KY, n.PlusX, n.PlusY, n.LimX1, n.LimY1, n.LimX2, n.LimY2},
                              {aPosun.x, aPosun.y});
}

struct tTvlPainterCanvas::tPrehravani {
  tVlasoveCary Vlasove;
  std::array<uint32_t, 256> Odstiny;
  Boolean VlastniOdstiny;
  std::shared_ptr<tUlozenePixelySrafy::tPamet[]> Pamet;
  // May point into this very object, so the result must not be used after the object is moved or
  // destroyed.
  const uint32_t* OdstinyKroku() const { return VlastniOdstiny ? Odstiny.data() : Vlasove.Odstiny(); }
};

std::optional<tTvlPainterCanvas::tPrehravani> tTvlPainterCanvas::PripravPrehravani(
    const tUlozenePixelySrafy& aPixely) {
  // Both kinds' pens before anything is blended, the last batch's set last as drawing the
  // batches leaves it.
  std::array<std::optional<tVlasoveCary>, 2> vlasove;
  // If the last batch was dots, this visits lines and then dots, otherwise dots and then lines; a
  // kind the hatch does not contain is skipped and its pen is not set.
  for (const Boolean body : {!aPixely.PosledniBody, aPixely.PosledniBody}) {
    if (!(body ? aPixely.Body : aPixely.Cary)) continue;
    vlasove[body] = VlasoveDavky(body);
    // One kind that cannot be drawn directly gives up the whole replay. No pixel has been touched
    // yet, so the hatch is not left half drawn.
    if (!vlasove[body]) return std::nullopt;
  }
  // The last batch's kind must be flagged as present in aPixely, since its entry is dereferenced
  // unchecked.
  tPrehravani p{*vlasove[aPixely.PosledniBody], {}, aPixely.Body, nullptr};
  // A dot blends as a line covering its pixel wholly, in the dots' pen.
  if (aPixely.Body) {
    // The lines' shades are copied first and the dots' entry written over them; the reverse order
    // would lose it. With no lines, the remaining entries stay zero.
    if (vlasove[false]) std::copy_n(vlasove[false]->Odstiny(), p.Odstiny.size(), p.Odstiny.begin());
    p.Odstiny[tUlozenePixelySrafy::kBod] = vlasove[true]->Odstiny()[255];
  }
  // The memory is looked up by the shades of both pens, with 0 standing in for a kind that is
  // absent.
  p.Pamet = aPixely.Pamet(
      {vlasove[false] ? vlasove[false]->KlicOdstinu() : 0, vlasove[true] ? vlasove[true]->KlicOdstinu() : 0});
  return p;
}

Boolean tTvlPainterCanvas::PrehrajPixelySrafy(const tUlozenePixelySrafy& aPixely) {
  if (!fRenderTarget) return false;
  // An empty hatch counts as replayed: true tells the caller that nothing is left to draw, while
  // false means that no pixel was blended.
  if (aPixely.Mista.empty()) return true;
  const std::optional<tPrehravani> p = PripravPrehravani(aPixely);
  if (!p) return false;
  p->Vlasove.Prehraj(aPixely, p->OdstinyKroku(), p->Pamet.get());
  return true;
}

void tTvlPainterCanvas::ZapamatujPixelySrafy(const tUlozenePixelySrafy& aPixely, const std::vector<uint32_t>& aPred) {
  if (!fRenderTarget || aPixely.Mista.empty()) return;
  if (const std::optional<tPrehravani> p = PripravPrehravani(aPixely); p && p->Pamet)
    p->Vlasove.Zapamatuj(aPixely, aPred.data(), p->Pamet.get());
}

void tTvlPainterCanvas::KresliUsecky(const tDoublePoint* Body, Integer PocetUsecek, const QPen& aPero) {
  fRenderTarget->setPen(aPero);
  if (const std::optional<tVlasoveCary> vlasove = Vlasove(tVlasoveCary::ProCary)) {
    // Piece by piece as they come, with nothing gathered first.
    const tNaPixely naPixely(*fPlatno);
    // The lambda draws through the c it is given, not through vlasove, because KresliDavku may
    // hand it the noting copy.
    KresliDavku(*vlasove, false, [&](const tVlasoveCary& c) {
      for (const tDoublePoint* u = Body; u != Body + 2 * PocetUsecek; u += 2)
        if (!naPixely.MimoLimity(u[0], u[1])) c.Usek(naPixely(u[0]), naPixely(u[1]));
    });
    return;
  }
  fUsekyCary.clear();
  for (Integer i = 0; i < PocetUsecek; ++i) PridejCary(Body + 2 * i, 2);
  KresliUsekyCary(aPero);
}

// The outlines of symbols come as hundreds of short segments each.
void tTvlPainterCanvas::Usecky(const tDoublePoint* Body, Integer PocetUsecek) {
  if (fZapisSrafy) ++fZapisSrafy->Predano;
  if (!fRenderTarget || !Body || !PeroKresli(XXPen)) return;
  const QPen pero = fD2Pen->QtPen();
  // With a wider or scaled pen, lines drawn in one call may differ from lines drawn singly, so
  // such pens take the base canvas's way.
  if (!KresliCaryJednotlive(pero)) {
    tUniCanvas::Usecky(Body, PocetUsecek);
    return;
  }
  KresliUsecky(Body, PocetUsecek, pero);
}

void tTvlPainterCanvas::KresliCestu(const QPainterPath& aCesta) {
  KresliPeremAStetcem([&] { fRenderTarget->drawPath(aCesta); });
}

// The brush is taken off again at the end, so that a later shape meant as a bare outline is not
// filled. A clear pen becomes Qt::NoPen here, leaving the fill alone to be drawn.
template <class F>
void tTvlPainterCanvas::KresliPeremAStetcem(F aKresli) {
  const QBrush* stetec = Brush.Style() != bsClear ? fD2Brush->Handle() : nullptr;
  fRenderTarget->setBrush(stetec ? *stetec : ZadnyStetec());
  fRenderTarget->setPen(PeroKresli(XXPen) ? fD2Pen->QtPen() : QPen(Qt::NoPen));
  aKresli();
  fRenderTarget->setBrush(ZadnyStetec());
}

void tTvlPainterCanvas::Polygon(const tDoublePoint* Body, Integer PocetBodu) {
  if (!fRenderTarget || !Body || PocetBodu < 3) return;
  if (fPlatno->KlasifikujBody(Body, PocetBodu).Celkova() != 0) return;
  std::vector<QPointF> body(static_cast<size_t>(PocetBodu));
  for (Integer i = 0; i < PocetBodu; ++i) body[static_cast<size_t>(i)] = Dev(Body[i].x, Body[i].y);
  const QBrush* stetec = Brush.Style() != bsClear ? fD2Brush->Handle() : nullptr;
  fRenderTarget->setBrush(stetec ? *stetec : ZadnyStetec());
  fRenderTarget->setPen(PeroKresli(XXPen) ? fD2Pen->QtPen() : QPen(Qt::NoPen));
  // Under the odd-even rule an area that a self-crossing outline encloses twice stays unfilled.
  fRenderTarget->drawPolygon(body.data(), PocetBodu, Qt::OddEvenFill);
  fRenderTarget->setBrush(ZadnyStetec());
}

void tTvlPainterCanvas::PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                                         std::span<const Integer> PocetBodu) {
  if (!fRenderTarget) return;
  const size_t kruhu = std::min(Body.size(), PocetBodu.size());
  QPainterPath cesta;
  cesta.setFillRule(Qt::OddEvenFill);
  // One ring in view is enough to draw them all. A ring outside the view still goes into the path,
  // because under the odd-even rule leaving it out would change what the others fill: with an
  // outer ring from 0 to 100 and a hole from 40 to 60, a point at 50 is enclosed twice and stays
  // empty.
  bool viditelny = false;
  for (size_t k = 0; k < kruhu; ++k) {
    const tDoublePoint* b = Body[k];
    const Integer n = PocetBodu[k];
    if (!b || n < 3) continue;
    if (fPlatno->KlasifikujBody(b, n).Celkova() == 0) viditelny = true;
    cesta.moveTo(Dev(b[0].x, b[0].y));
    for (Integer i = 1; i < n; ++i) cesta.lineTo(Dev(b[i].x, b[i].y));
    cesta.closeSubpath();
  }
  if (viditelny) KresliCestu(cesta);
}

void tTvlPainterCanvas::Ellipse(Double x1, Double y1, Double x2, Double y2) {
  if (fZapisSrafy) ++fZapisSrafy->Predano;
  if (!fRenderTarget) return;
  const QPointF stred = Dev((x1 + x2) / 2, (y1 + y2) / 2);
  // The absolute value allows for corners given in either order and for a negative scale. For x1 =
  // 10, x2 = 30 and fKX = 2 the radius is 20 pixels and the box 40 wide.
  const double rx = std::abs((x2 - x1) / 2 * fPlatno->fKX);
  const double ry = std::abs((y2 - y1) / 2 * fPlatno->fKY);
  // The painter's own ellipse: the raster engine draws it without building an outline,
  // which matters for the thousands of vertex marks of a large selection. Unsmoothed, it
  // does so only for a box on whole pixels, where such an ellipse lands anyway.
  QRectF box(stred.x() - rx, stred.y() - ry, 2 * rx, 2 * ry);
  // Smoothed outlines (plants' centre marks and small plants): straight into the picture,
  // as hatch pieces are.
  if (fAntiAliasing && Brush.Style() == bsClear && PeroKresli(XXPen)) {
    fRenderTarget->setBrush(ZadnyStetec());
    fRenderTarget->setPen(fD2Pen->QtPen());
    if (const std::optional<tVlasoveCary> vlasove = Vlasove(tVlasoveCary::ProElipsy)) {
      KresliDavku(*vlasove, false, [&](const tVlasoveCary& c) { c.Elipsa(box); });
      return;
    }
  }
  if (!fAntiAliasing) {
    const QRect celyBox = box.toRect();
    // Where fRazitka declines, the same rounded box is drawn by the painter below.
    if (Brush.Style() == bsClear && PeroKresli(XXPen) && fRazitka.Kresli(*fRenderTarget, tRazitkaZnacek::tTvar::Elipsa, celyBox, fD2Pen->QtPen()))
      return;
    box = QRectF(celyBox);
  }
  KresliPeremAStetcem([&] { fRenderTarget->drawEllipse(box); });
}

// Small unsmoothed outlines (vertex marks) are stamped on whole pixels; the rest are the
// closed polyline of the base canvas.
void tTvlPainterCanvas::Rectangle(Double x1, Double y1, Double x2, Double y2) {
  if (fRenderTarget && !fAntiAliasing && Brush.Style() == bsClear && PeroKresli(XXPen)) {
    // The transformation may swap left with right or top with bottom, so the box is normalized
    // before rounding.
    const QRect box = QRectF(Dev(x1, y1), Dev(x2, y2)).normalized().toRect();
    if (fRazitka.Kresli(*fRenderTarget, tRazitkaZnacek::tTvar::Obdelnik, box, fD2Pen->QtPen())) return;
  }
  tUniCanvas::Rectangle(x1, y1, x2, y2);
}

void tTvlPainterCanvas::Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY,
                            Double StartAngle, Double EndAngle) {
  if (!fRenderTarget || !PeroKresli(XXPen)) return;
  const QPointF c = Dev(CenterX, CenterY);
  const double rx = std::abs(RadiusX * fPlatno->fKX);
  const double ry = std::abs(RadiusY * fPlatno->fKY);
  Single s = static_cast<Single>(EndAngle - StartAngle);
  // A negative span means that the arc passes the zero angle: from 5.5 to 1.0 the difference is
  // -4.5, and a full turn added gives about 1.78 radians. Equal angles give 0 and draw nothing,
  // while 0 to a full turn draws the whole ellipse.
  if (s < 0) s += static_cast<Single>(2 * std::numbers::pi);
  if (s <= 0) return;
  const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  const double stupne = 180.0 / std::numbers::pi;
  QPainterPath cesta;
  // Moves to the arc's start first; arcTo would otherwise join it by a line to the path's origin.
  // Qt takes degrees, so a span of 1.78 radians becomes about 102.
  cesta.arcMoveTo(box, StartAngle * stupne);
  cesta.arcTo(box, StartAngle * stupne, s * stupne);
  fRenderTarget->setBrush(ZadnyStetec());
  fRenderTarget->setPen(fD2Pen->QtPen());
  fRenderTarget->drawPath(cesta);
}

QPen tTvlPainterCanvas::PeroBodu() const {
  const QBrush* b = fD2Pen->Brush().Handle();
  // The flat cap keeps a line one unit long from reaching beyond its ends. The pen's style is not
  // consulted, so points are drawn with a clear pen too.
  return QPen(b ? *b : QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::FlatCap);
}

void tTvlPainterCanvas::Point(Double x1, Double y1) {
  if (!fRenderTarget) return;
  fRenderTarget->setPen(PeroBodu());
  const QPointF p = Dev(x1, y1);
  fRenderTarget->drawLine(p, p + QPointF(1, 0));
}

void tTvlPainterCanvas::PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) {
  if (fZapisSrafy) ++fZapisSrafy->Predano;
  if (!fRenderTarget || !Body) return;
  const Boolean predchozi = VyhlazovaniVypnout();
  // A hatch of dots gives hundreds at a time: one pen and one call for all, each point the
  // short line Point draws.
  const QPen pero = PeroBodu();
  fRenderTarget->setPen(pero);
  // PeroBodu is one unit wide, so the width test passes and it is the painter's transformation
  // that decides here.
  if (KresliCaryJednotlive(pero)) {
    // That line lights the pixel its start rounds to across and lies in downwards, which
    // the painter's own point, several times cheaper, lights half a pixel lower.
    if (const std::optional<tVlasoveCary> vlasove = Vlasove(tVlasoveCary::ProBody)) {
      const tNaPixely naPixely(*fPlatno);
      KresliDavku(*vlasove, true, [&](const tVlasoveCary& c) {
        // A dot at y = 7.8 is moved to 7.3, which rounds to row 7, the row it lies in; unmoved it
        // would round to row 8.
        for (Cardinal i = 0; i < PocetBodu; ++i) c.Bod(naPixely(Body[i]) - QPointF(0, 0.5));
      });
    } else {
      fBody.resize(PocetBodu);
      for (Cardinal i = 0; i < PocetBodu; ++i) fBody[i] = Dev(Body[i].x, Body[i].y) - QPointF(0, 0.5);
      fRenderTarget->drawPoints(fBody.data(), static_cast<int>(fBody.size()));
    }
  } else {
    // Resized rather than cleared, as every entry is overwritten below and the memory of earlier
    // calls is reused.
    fUsekyCary.resize(PocetBodu);
    for (Cardinal i = 0; i < PocetBodu; ++i) {
      const QPointF p = Dev(Body[i].x, Body[i].y);
      fUsekyCary[i] = QLineF(p, p + QPointF(1, 0));
    }
    fRenderTarget->drawLines(fUsekyCary.data(), static_cast<int>(fUsekyCary.size()));
  }
  VyhlazovaniNastavit(predchozi);
}

void tTvlPainterCanvas::FillRectangle(Double x1, Double y1, Double x2, Double y2) {
  if (!fRenderTarget || Brush.Style() == bsClear) return;
  const QBrush* b = fD2Brush->Handle();
  if (b) fRenderTarget->fillRect(QRectF(Dev(x1, y1), Dev(x2, y2)).normalized(), *b);
}

// --- buffered segments ---

void tTvlPainterCanvas::PointBuffered_Start(TColor aBarva, Boolean aVyhlazovani) {
  // Whatever the active buffer still holds is dropped undrawn, so flush before starting again.
  // Colour and smoothing are merely noted here and take effect at the flush.
  fPointBufPocetBodu[fActiveBuffer] = 0;
  fPointBufBarvy[fActiveBuffer] = aBarva;
  fPointBufVyhlazovani[fActiveBuffer] = aVyhlazovani;
}

// Does not check for room: the caller must have left space for two more points.
void tTvlPainterCanvas::PridejDoBufferu(const QPointF& a, const QPointF& b) {
  auto& buf = fPointBuf[fActiveBuffer];
  Integer& n = fPointBufPocetBodu[fActiveBuffer];
  buf[n++] = a;
  buf[n++] = b;
}

void tTvlPainterCanvas::PointBuffered_Point(Double x, Double y) {
  // A point takes two entries, stored as a segment with equal ends. Entries come in pairs, so with
  // 798 of the 800 used the last pair still fits, and at 800 the buffer is flushed first.
  if (fPointBufPocetBodu[fActiveBuffer] >= kBodyBufferu - 1) PointBuffered_Flush();
  const QPointF p = Dev(x, y);
  PridejDoBufferu(p, p);
}

void tTvlPainterCanvas::PointBuffered_Point5(Double x, Double y) {
  // The cross takes four entries: at 796 it just fits, at 798 the buffer is flushed first. Its
  // arms are a device unit long, so its size does not follow the zoom.
  if (fPointBufPocetBodu[fActiveBuffer] >= kBodyBufferu - 3) PointBuffered_Flush();
  const QPointF p = Dev(x, y);
  PridejDoBufferu(p - QPointF(1, 0), p + QPointF(1, 0));
  PridejDoBufferu(p - QPointF(0, 1), p + QPointF(0, 1));
}

void tTvlPainterCanvas::LineBuffered(Double x1, Double y1, Double x2, Double y2) {
  if (fPlatno->ObdelnikJeMimoLimity(x1, y1, x2, y2)) return;
  if (fPointBufPocetBodu[fActiveBuffer] >= kBodyBufferu - 1) PointBuffered_Flush();
  PridejDoBufferu(Dev(x1, y1), Dev(x2, y2));
}

void tTvlPainterCanvas::PointBuffered_Flush() {
  Integer& n = fPointBufPocetBodu[fActiveBuffer];
  if (n == 0 || !fRenderTarget) return;
  const Boolean vyhlazovani = VyhlazovaniNastavit(fPointBufVyhlazovani[fActiveBuffer]);
  const TAlphaColor barva = XXPen.ColorBgra();
  struct tObnova {
    tTvlPainterCanvas* c;
    TAlphaColor barva;
    Boolean vyhlazovani;
    // Puts back the pen colour and smoothing however the function is left, even by an exception
    // from the drawing.
    ~tObnova() {
      c->XXPen.SetColorBgra(barva);
      c->VyhlazovaniNastavit(vyhlazovani);
    }
  } obnova{this, barva, vyhlazovani};
  XXPen.SetColor(fPointBufBarvy[fActiveBuffer]);
  // Read after the colour is set, because the new colour reaches fD2Pen through XXPen's OnChange
  // handler.
  const QPen pero = fD2Pen->QtPen();
  fRenderTarget->setPen(pero);
  const auto* body = fPointBuf[fActiveBuffer].data();
  if (pero.style() == Qt::SolidLine) {
    // drawLines takes a count of lines, not points: a full buffer of 800 points is 400 lines.
    fRenderTarget->drawLines(body, n / 2);
  } else {
    // Dashed lines go one call each, so that the pattern starts afresh on every one.
    for (Integer i = 0; i + 1 < n; i += 2) fRenderTarget->drawLine(body[i], body[i + 1]);
  }
  // The buffer can be filled again at once in the same colour, without another
  // PointBuffered_Start.
  n = 0;
}
