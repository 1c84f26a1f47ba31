/*
 * Turns brush and pen settings into the QBrush and QPen the painter draws with. A pen owns its
 * brush and is not told when it changes; instead the brush counts its changes, and QtPen compares
 * that count with the one its last pen was built at. The pen's own setters reset the built objects
 * they affect. QtPen then looks for equal settings among its recent pens before building from
 * Handle and StrokeStyle.
 */
#include "canvas/StetceAPera.h"

#include <QColor>
#include <algorithm>

#include "canvas/Zarizeni.h"
#include <QCoreApplication>

namespace {

QString StejnyVlastnik() { return QCoreApplication::translate("StetceAPera", "Zdroj i cíl požaduje stejného vlastníka"); }

bool JeJednobarevny(const QBrush& aBrush) { return aBrush.style() == Qt::SolidPattern; }

// A dot is a dash of no length. Flat caps leave nothing of it to see, and Qt drops a
// pattern of nothing but such dots even with round caps. So each dot takes a little of
// the gap after it, one width with flat caps (a square dot), a sliver with round ones
// (the caps make it round), and the pattern keeps its period.
void ViditelneTecky(QList<qreal>& aCarky, bool aPlocheZakonceni) {
  // In multiples of the width. With flat caps {0, 2} becomes {1, 1}; with round ones {1/64, 2 -
  // 1/64}. Both still repeat every 2.
  const qreal delka = aPlocheZakonceni ? 1.0 : 1.0 / 64;
  for (qsizetype i = 0; i + 1 < aCarky.size(); i += 2) {
    if (aCarky[i] > 0) continue;
    // At most half the gap is taken, so a narrow gap never closes: with flat caps {0, 1} becomes
    // {0.5, 0.5}.
    const qreal tecka = std::min<qreal>(delka, aCarky[i + 1] / 2);
    aCarky[i] = tecka;
    aCarky[i + 1] -= tecka;
  }
}

}  // namespace

// 0x80FF0000 gives red 255, green and blue 0, alpha 128.
QColor PainterColorFromAlphaColor(TAlphaColor aBarva) {
  return QColor(static_cast<int>((aBarva >> 16) & 0xFF), static_cast<int>((aBarva >> 8) & 0xFF),
                static_cast<int>(aBarva & 0xFF), static_cast<int>(aBarva >> 24));
}

// --- brush ---

const QBrush* tPainterBrush::Handle() {
  // Building here counts as no change, because the colour it comes from was already counted when
  // it was set.
  if (!FBrush && FBitmap.isNull()) FBrush = QBrush(PainterColorFromAlphaColor(FColorBgra));
  return FBrush ? &*FBrush : nullptr;
}

void tPainterBrush::SetHandle(const QBrush& aBrush) {
  if (JeJednobarevny(aBrush)) {
    // Channels come back as 0..1 values; truncate them as the colour was made.
    const QColor c = aBrush.color();
    auto kanal = [](float v) { return static_cast<TAlphaColor>(std::trunc(v * 255.0f)); };
    FColorBgra = (kanal(c.alphaF()) << 24) | (kanal(c.redF()) << 16) | (kanal(c.greenF()) << 8) |
                 kanal(c.blueF());
    FStyle = bsSolid;
  }
  FBrush = aBrush;
  // Counted even for an equal brush, so a pen holding this brush builds anew after each call.
  ZmenaDruhu();
}

TAlphaColor tPainterBrush::ColorBgra() const {
  if (FBrush && !JeJednobarevny(*FBrush)) throw EPainterException(QCoreApplication::translate("StetceAPera", "Chybná barva štětce"));
  return FColorBgra;
}

// Counts a change only when the result of Handle or the pen's fallback colour can differ. A new
// colour of a solid brush moves FZmena alone, which lets a pen find its earlier QPen when a colour
// returns.
void tPainterBrush::SetColorBgra(TAlphaColor aBarva) {
  const TAlphaColor puvodni = FColorBgra;
  FColorBgra = aBarva;
  if (FBrush && JeJednobarevny(*FBrush)) {
    const QColor barva = PainterColorFromAlphaColor(aBarva);
    if (FBrush->color() == barva) return;
    FBrush->setColor(barva);
  } else if (!FBrush) {
    // A brush built from the colour it already had would be the same.
    if (aBarva == puvodni) return;
  } else {
    // A gradient or other pattern gives way to the plain colour. That is a change of kind, so both
    // counters move.
    FBrush.reset();
    ++FZmenaKromeBarvy;
  }
  ++FZmena;
}

void tPainterBrush::SetStyle(TBrushStyle aStyl) {
  if (aStyl == bsSolid || aStyl == bsClear) FStyle = aStyl;
}

void tPainterBrush::SetBitmap(const QImage& aBitmap) {
  FBitmap = aBitmap;
  FBrush.reset();
  ZmenaDruhu();
}

// The counters are not copied but moved on: a pen compares them with values seen on this very
// brush, and the source's count might match by chance.
void tPainterBrush::Assign(const tPainterBrush& aSource) {
  if (aSource.RenderTarget() != RenderTarget()) throw EPainterException(StejnyVlastnik());
  FBitmap = aSource.FBitmap;
  FColorBgra = aSource.FColorBgra;
  FStyle = aSource.FStyle;
  FBrush = aSource.FBrush;
  ZmenaDruhu();
}

// --- pen ---

tPainterPen::tPainterPen(QPainter* aRenderTarget)
    : tPainterGraphicsObject(aRenderTarget), FBrush(std::make_unique<tPainterBrush>(aRenderTarget)) {
  // A brush starts opaque white, a pen opaque black.
  FBrush->SetColorBgra(0xFF000000);
}

// Copies the settings into the pen's own brush and keeps no pointer to aBrush. The brush's count
// moves, so the last QPen needs no reset here.
void tPainterPen::SetBrush(const tPainterBrush* aBrush) {
  if (!aBrush || aBrush->RenderTarget() != RenderTarget()) throw EPainterException(StejnyVlastnik());
  FBrush->Assign(*aBrush);
}

// The result is const and may be shared with other pens through Assign, so setters drop it and a
// new one is built rather than changing it in place.
std::shared_ptr<const tPainterStrokeStyle> tPainterPen::StrokeStyle() {
  if (FStrokeStyle) return FStrokeStyle;
  auto s = std::make_shared<tPainterStrokeStyle>();
  s->Cap = FDashCapsRounded ? Qt::RoundCap : Qt::FlatCap;
  s->Join = FLineJoinsRounded ? Qt::RoundJoin : Qt::MiterJoin;
  s->MiterLimit = 10.0;
  switch (FStyle & 0x0F) {
    case psSolid:
    case psClear:
    case psInsideFrame:
      break;
    // The classic dash shapes, in multiples of the width.
    case psDash:
      s->Style = Qt::CustomDashLine;
      s->Dashes = {2, 2};
      break;
    case psDot:
      s->Style = Qt::CustomDashLine;
      s->Dashes = {0, 2};
      break;
    case psDashDot:
      s->Style = Qt::CustomDashLine;
      s->Dashes = {2, 2, 0, 2};
      break;
    case psDashDotDot:
      s->Style = Qt::CustomDashLine;
      s->Dashes = {2, 2, 0, 2, 0, 2};
      break;
    case psUserStyle: {
      // Dashes and gaps go in pairs, so an odd last entry is dropped: 5 entries give 4. With no
      // pair left the line stays solid.
      const size_t n = FUserDashes.size() & ~size_t{1};
      if (n == 0) break;
      // Qt takes dashes in multiples of the width, so absolute lengths are divided by it: 6 at
      // width 2 becomes 3.
      const bool delit = FUserDashesAbsolute && FWidth != 1.0f;
      s->Style = Qt::CustomDashLine;
      for (size_t i = 0; i < n; ++i) s->Dashes.append(delit ? FUserDashes[i] / FWidth : FUserDashes[i]);
      break;
    }
    default:  // alternate: no style of its own
      return nullptr;
  }
  ViditelneTecky(s->Dashes, s->Cap == Qt::FlatCap);
  FStrokeStyle = std::move(s);
  return FStrokeStyle;
}

void tPainterPen::SetStyle(TPenStyle aStyl) {
  if (aStyl == FStyle) return;
  FPero.reset();
  FStrokeStyle.reset();
  FStyle = aStyl;
}

void tPainterPen::SetWidth(Single aSirka) {
  if (aSirka == FWidth) return;
  FPero.reset();
  // The built-in shapes scale with the width, so going from 2 to 3 keeps them, while user dashes
  // may have been divided by the old width.
  if (FStyle == psUserStyle || ((FWidth == 1.0f) != (aSirka == 1.0f))) FStrokeStyle.reset();
  FWidth = aSirka;
}

void tPainterPen::SetLineJoinsRounded(bool aHodnota) {
  if (aHodnota == FLineJoinsRounded) return;
  FPero.reset();
  FStrokeStyle.reset();
  FLineJoinsRounded = aHodnota;
}

void tPainterPen::SetDashCapsRounded(bool aHodnota) {
  if (aHodnota == FDashCapsRounded) return;
  FPero.reset();
  FStrokeStyle.reset();
  FDashCapsRounded = aHodnota;
}

void tPainterPen::SetUserDashes(const tPainterUserDashes& aCarky) {
  if (aCarky == FUserDashes) return;
  FPero.reset();
  if (FStyle == psUserStyle) FStrokeStyle.reset();
  FUserDashes = aCarky;
}

void tPainterPen::SetUserDashesAbsolute(bool aHodnota) {
  if (aHodnota == FUserDashesAbsolute) return;
  FPero.reset();
  if (FStyle == psUserStyle) FStrokeStyle.reset();
  FUserDashesAbsolute = aHodnota;
}

// The key under which QtPen remembers a pen. A brush that is not solid has no colour to ask for,
// as ColorBgra would throw, so it enters as 0 and is told apart by its change count.
tPainterPen::tNastaveni tPainterPen::Nastaveni() const {
  // Without a brush of its own, the colour is all the brush gives.
  return {FStyle,
          FWidth,
          FLineJoinsRounded,
          FDashCapsRounded,
          FUserDashesAbsolute,
          FUserDashes,
          FBrush->ZmenaKromeBarvy(),
          FBrush->HasHandle() && FBrush->Handle()->style() != Qt::SolidPattern ? 0 : FBrush->ColorBgra()};
}

const QPen& tPainterPen::QtPen() {
  if (FPero && FPeroZmena == FBrush->Zmena()) return *FPero;
  const tNastaveni nastaveni = Nastaveni();
  for (const auto& [n, pero] : FNedavnaPera)
    if (n == nastaveni) {
      // The copy shares its data with the remembered pen, so code that compares pens by their
      // data, as tRazitkaZnacek::Razi does, sees the same pen again.
      FPero = pero;
      FPeroZmena = FBrush->Zmena();
      return *FPero;
    }
  const QBrush* b = FBrush->Handle();
  // A brush that carries only a bitmap has no handle; the pen then draws with its colour.
  QPen pero(b ? *b : QBrush(PainterColorFromAlphaColor(FBrush->ColorBgra())), FWidth);
  if (auto s = StrokeStyle()) {
    pero.setCapStyle(s->Cap);
    pero.setJoinStyle(s->Join);
    pero.setMiterLimit(s->MiterLimit);
    if (s->Style == Qt::CustomDashLine) pero.setDashPattern(s->Dashes);
  } else {
    pero.setCapStyle(Qt::FlatCap);
    pero.setJoinStyle(Qt::MiterJoin);
  }
  // Once four are kept, the one built longest ago is replaced, however recently it was used: slots
  // 0, 1, 2, 3, then 0 again.
  constexpr size_t kNedavnych = 4;
  if (FNedavnaPera.size() < kNedavnych)
    FNedavnaPera.emplace_back(nastaveni, pero);
  else
    FNedavnaPera[FDalsiNahrazovane++ % kNedavnych] = {nastaveni, pero};
  FPero = std::move(pero);
  FPeroZmena = FBrush->Zmena();
  return *FPero;
}

void tPainterPen::Assign(const tPainterPen& aSource) {
  // Goes first because it throws for another painter's pen, leaving this one unchanged.
  FBrush->Assign(*aSource.FBrush);
  FStyle = aSource.FStyle;
  FStrokeStyle = aSource.FStrokeStyle;
  FWidth = aSource.FWidth;
  FUserDashes = aSource.FUserDashes;
  FUserDashesAbsolute = aSource.FUserDashesAbsolute;
  FLineJoinsRounded = aSource.FLineJoinsRounded;
  FDashCapsRounded = aSource.FDashCapsRounded;
  FPero.reset();
}
