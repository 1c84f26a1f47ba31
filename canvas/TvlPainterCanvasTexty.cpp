// Texts and gradient fills of the painter canvas.
#include <QPainter>
#include <QTextLayout>
#include <numbers>
#include <unordered_map>

#include "canvas/Pisma.h"
#include "canvas/Platno.h"
#include "canvas/StetceAPera.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Barvy.h"
#include "core/StalaVlakna.h"

// --- text layout ---

namespace {

// zlNouzove breaks inside a word only when the word does not fit on a line by itself; values not
// listed wrap at words.
QTextOption::WrapMode Zalamovani(tZalamovaniTextu a) {
  switch (a) {
    case zlNezalamovat: return QTextOption::NoWrap;
    case zlNouzove: return QTextOption::WrapAtWordBoundaryOrAnywhere;
    case zlZnaky: return QTextOption::WrapAnywhere;
    default: return QTextOption::WordWrap;
  }
}

Qt::Alignment ZarovnaniX(Byte a) {
  switch (a) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    case 3: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

// The font a text is laid out in, with the line height and baseline asked for.
struct tPismoRozvrzeni {
  // Refers into the thread's font table, which a later PismoRozvrzeni call may clear or rearrange,
  // so it must be used or copied before the next call.
  const QFont& Pismo;
  double Vyska, Uctari;
};

// Height, underline and strikeout are left out of the key, because one face serves them all.
struct tRez {
  QString Jmeno;
  bool Tucne, Kurziva;
  bool operator==(const tRez&) const = default;
};

// Has to hash the same fields that operator== compares, or equal faces would not be found.
struct tHashRezu {
  size_t operator()(const tRez& r) const { return qHashMulti(0, r.Jmeno, r.Tucne, r.Kurziva); }
};

// The font of a text of this thread. A plan's texts come in a few faces and sizes: the
// face is looked up in the font data once per name and style, and the font of a size is
// made once, for the layout's device, so that every layout of it shares it with the
// engines Qt found for it (made anew, a layout's font would look them up again under a
// lock all threads share).
tPismoRozvrzeni PismoRozvrzeni(const QString& aJmeno, Single aVyska, bool aTucne, bool aKurziva, bool aPodtrzene,
                               bool aSkrtnute) {
  thread_local std::unordered_map<tRez, tPainterFont, tHashRezu> rezy;
  thread_local QHash<QFont, QFont> pisma;
  // Zooming through many scales asks for ever new sizes.
  constexpr qsizetype kNejvic = 256;
  auto rez = rezy.find({aJmeno, aTucne, aKurziva});
  if (rez == rezy.end()) {
    // A full table is emptied whole, which ends every iterator into it; rez is set anew by the
    // emplace that follows.
    if (rezy.size() >= kNejvic) rezy.clear();
    rez = rezy.emplace(tRez{aJmeno, aTucne, aKurziva}, tPainterFont(aJmeno, aVyska, aTucne, aKurziva)).first;
  }
  tPainterFont& tvar = rez->second;
  QFont f = PismoVCelychPixelech(tvar.HandleOfHeight(aVyska));
  // Underline and strikeout count in the comparison of fonts, so they are set before the lookup;
  // otherwise plain and underlined texts would share an entry.
  f.setUnderline(aPodtrzene);
  f.setStrikeOut(aSkrtnute);
  auto i = pisma.constFind(f);
  if (i == pisma.cend()) {
    // Clearing also ends the references handed out earlier in this thread.
    if (pisma.size() >= kNejvic) pisma.clear();
    i = pisma.insert(f, QFont(f, PainterTextDevice()));
  }
  const double vyska = aVyska;
  // Height and baseline come from the height asked for, not from the size of the font found, so
  // line spacing follows the zoom exactly. A height of 12.5 with a baseline ratio of 0.8 puts the
  // baseline at 10.
  return {*i, vyska, vyska * tvar.Baseline()};
}

}  // namespace

// Lays the text out in device pixels relative to the top-left corner of its box. The position,
// angle and horizontal stretch are added only at drawing, by TransformaceTextu.
tUniCanvasTextLayout_Qt::tUniCanvasTextLayout_Qt(
    tPlatno* aPlatno, Double x1, Double y1, Double aSirkaPole, Double aVyskaPole,
    Double aVelikostPisma, Double aUhelRad, Byte aAlignX, Byte aAlignY, const QString& aPismo,
    Boolean aTucne, Boolean aKurziva, Boolean aPodtrzene, Boolean aSkrtnute, const QString& aText,
    Boolean aOriznout, tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient)
    : tUniCanvasTextLayout(aPlatno, x1, y1, aSirkaPole, aVyskaPole, aUhelRad),
      fAlignY(aAlignY),
      fOriznout(aOriznout) {
  // A size of zero or less becomes a tiny positive height, so no font of zero height is asked for.
  const tPismoRozvrzeni pismo =
      PismoRozvrzeni(aPismo, aVelikostPisma > 0 ? aPlatno->TransMonXSingle(aVelikostPisma) : 0.01f, aTucne,
                     aKurziva, aPodtrzene, aSkrtnute);
  // The y conversion may come out negative, while a box needs positive sides.
  fBox = QSizeF(std::abs(aPlatno->TransMonXSingle(aSirkaPole)),
                std::abs(aPlatno->TransMonYSingle(aVyskaPole)));

  // A text layout breaks lines only at the Unicode line separator; the program's texts
  // break them with CR, LF or both.
  QString text = aText;
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
    // The pair goes first: replaced one by one, CR and LF would give two separators and an empty
    // line between them.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator).replace(QLatin1Char('\n'), QChar::LineSeparator);
  }
  fTextLayout = std::make_unique<QTextLayout>(text, pismo.Pismo, PainterTextDevice());
  QTextOption volby(ZarovnaniX(aAlignX));
  volby.setWrapMode(Zalamovani(aZalamovani));
  fTextLayout->setTextOption(volby);
  // Keeps the shaped glyphs after the layout ends, so repeated drawing does not shape the text
  // again.
  fTextLayout->setCacheEnabled(true);

  // Uniform line spacing: every line takes the font height times the coefficient, its
  // baseline at the font's own baseline ratio.
  const double vyska = pismo.Vyska;
  // With height 10, coefficient 1.2 and the baseline at 8, the baselines fall at 8, 20 and 32.
  const double rozestup = vyska * aRadkovaniKoeficient;
  const double uctari = pismo.Uctari;
  int radku = 0;
  fTextLayout->beginLayout();
  for (;;) {
    QTextLine radek = fTextLayout->createLine();
    // An invalid line is Qt's sign that the whole text has been placed.
    if (!radek.isValid()) break;
    radek.setLineWidth(fBox.width());
    // A line is positioned by its top, so its own ascent is taken off to bring the baseline to the
    // wanted height. A line with a taller substitute font thus does not push the lines below it.
    radek.setPosition(QPointF(0, radku * rozestup + uctari - radek.ascent()));
    ++radku;
  }
  fTextLayout->endLayout();

  // The last line adds its height, not a full step: three lines of height 10 at step 12 take 34.
  const double celkem = radku > 0 ? (radku - 1) * rozestup + vyska : 0;
  double dy = 0;
  // 1 aligns to the bottom, 2 to the middle, other values to the top. Text taller than its box
  // gives a negative shift and sticks out above: 34 in a box of 30 moves by -4 or -2.
  if (aAlignY == 1) dy = fBox.height() - celkem;
  if (aAlignY == 2) dy = (fBox.height() - celkem) / 2;
  double vlevo = 1e300, vpravo = -1e300, vpravoSMezerami = -1e300;
  // A second pass is needed because the shift depends on the number of lines, known only after the
  // first.
  for (int i = 0; i < radku; ++i) {
    QTextLine radek = fTextLayout->lineAt(i);
    radek.setPosition(radek.position() + QPointF(0, dy));
    const QRectF r = radek.naturalTextRect();
    vlevo = std::min(vlevo, r.left());
    vpravo = std::max(vpravo, r.left() + radek.naturalTextWidth());
    vpravoSMezerami = std::max(vpravoSMezerami, r.left() + radek.horizontalAdvance());
  }
  // Without lines both rectangles stay empty; the starting values of 1e300 must not get into them.
  if (radku > 0) {
    fObsah = QRectF(vlevo, dy, vpravo - vlevo, celkem);
    fObsahSMezerami = QRectF(vlevo, dy, vpravoSMezerami - vlevo, celkem);
  }
}

tUniCanvasTextLayout_Qt::~tUniCanvasTextLayout_Qt() = default;

tUniCanvasTextMetrics tUniCanvasTextLayout_Qt::GetMetrics() {
  // Computed at the first call and kept, so the scale in force at that call decides the values.
  if (fMetrics.Ready) return fMetrics;
  if (!fTextLayout || !fPlatno) return fMetrics;
  fMetrics.Left = X1 + fPlatno->TransPrjXSingle(static_cast<Single>(fObsah.left()));
  fMetrics.Top = Y1 + fPlatno->TransPrjYSingle(static_cast<Single>(fObsah.top()));
  fMetrics.Width = fPlatno->TransPrjXSingle(static_cast<Single>(fObsah.width()));
  fMetrics.WidthIncludingWhiteSpace =
      fPlatno->TransPrjXSingle(static_cast<Single>(fObsahSMezerami.width()));
  // A height is reported as positive whatever the direction of the y axis, while Top above keeps
  // the sign of its conversion.
  fMetrics.Height = std::abs(fPlatno->TransPrjYSingle(static_cast<Single>(fObsah.height())));
  fMetrics.LineCount = fTextLayout->lineCount();
  fMetrics.Ready = true;
  return fMetrics;
}

bool tUniCanvasTextLayout_Qt::KresliZRazitek(QPainter& aPainter, const QPointF& aPocatek, QRgb aBarva,
                                             bool aKdekoliVPixelu) {
  // False means nothing was drawn and the caller has to use Kresli. A clipped text always takes
  // that way, since the clip is set only there.
  return !fOriznout && Razitka().Kresli(aPainter, *fTextLayout, aPocatek, aBarva, aKdekoliVPixelu);
}

bool tUniCanvasTextLayout_Qt::KresliZVzatychRazitek(QPainter& aPainter, const QPointF& aPocatek, QRgb aBarva,
                                                    bool aKdekoliVPixelu) const {
  // The const counterpart of KresliZRazitek, which asks for stamps through KresliVzate;
  // DrawTextLayout chooses it when fPas is set.
  return !fOriznout && Razitka().KresliVzate(aPainter, *fTextLayout, aPocatek, aBarva, aKdekoliVPixelu);
}

bool tUniCanvasTextLayout_Qt::VezmiRazitka(QPainter::RenderHints aHinty, QImage::Format aFormat,
                                           const QTransform& aSvet, const QPointF& aPocatek, bool aBezPisem) {
  // A clipped text reports success at once, because it is drawn without stamps and has none to
  // take.
  return fOriznout || Razitka().Vezmi(aHinty, aFormat, aSvet, *fTextLayout, aPocatek, aBezPisem);
}

void tUniCanvasTextLayout_Qt::Kresli(QPainter& aPainter, const QPointF& aPocatek) const {
  if (fOriznout) {
    aPainter.save();
    // The clip is set under the painter's current transform, so it turns and stretches with the
    // text. It narrows a clip already in force, and restore removes it before the next drawing.
    aPainter.setClipRect(QRectF(aPocatek, fBox), Qt::IntersectClip);
    fTextLayout->draw(&aPainter, aPocatek);
    aPainter.restore();
  } else {
    fTextLayout->draw(&aPainter, aPocatek);
  }
}

std::unique_ptr<tUniCanvasTextLayout> tTvlPainterCanvas::CreateTextLayout(
    Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel,
    Byte AlignX, Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva,
    Boolean Podtrzene, Boolean Skrtnute, const QString& Text, Boolean aOriznout,
    tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) {
  // Written as a negation so that NaN is refused together with zero and negative sizes.
  if (!(VelikostPisma > 0)) return nullptr;
  return std::make_unique<tUniCanvasTextLayout_Qt>(
      fPlatno, x1, y1, SirkaPole, VyskaPole, VelikostPisma, Uhel, AlignX, AlignY, Pismo, Tucne,
      Kurziva, Podtrzene, Skrtnute, Text, aOriznout, aZalamovani, aRadkovaniKoeficient);
}

void tTvlPainterCanvas::DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva,
                                       Double aXScale) {
  auto* layout = dynamic_cast<tUniCanvasTextLayout_Qt*>(aTextLayout);
  if (!layout || !fRenderTarget) return;
  // Texts are drawn opaque whatever the canvas opacity.
  fD2FontBrush->SetColorBgra(PrevedBarvuNaBgra(Barva));
  const QBrush& stetec = *fD2FontBrush->Handle();
  // QTextLayout draws with the painter's pen, so the text colour goes there and not into the
  // brush.
  fRenderTarget->setPen(QPen(stetec, 1));
  fRenderTarget->setBrush(Qt::NoBrush);
  QPointF o;
  const std::optional<QTransform> t = TransformaceTextu(*layout, aXScale, o);
  // A text neither turned nor stretched is drawn by Qt directly; stamps are tried only for the
  // others.
  if (!t) {
    layout->Kresli(*fRenderTarget, o);
    return;
  }
  const QTransform ulozena = fRenderTarget->transform();
  fRenderTarget->setTransform(*t * ulozena);
  // A plain colour; 0 (transparent) leaves the text to Qt.
  const QRgb barva = stetec.style() == Qt::SolidPattern ? stetec.color().rgba() : 0;
  const bool tazene = fPlatno && fPlatno->ObrazTazenych;
  // When the stamps refuse the text, it is drawn by Kresli under the same transform, so both ways
  // put it in the same place.
  if (!(fPas ? layout->KresliZVzatychRazitek(*fRenderTarget, o, barva, tazene)
             : layout->KresliZRazitek(*fRenderTarget, o, barva, tazene)))
    layout->Kresli(*fRenderTarget, o);
  fRenderTarget->setTransform(ulozena);
}

// aPocatek is filled in every case, also when no transform is returned.
std::optional<QTransform> tTvlPainterCanvas::TransformaceTextu(const tUniCanvasTextLayout_Qt& aLayout, Double aXScale,
                                                               QPointF& aPocatek) const {
  aPocatek = Dev(aLayout.X1, aLayout.Y1);
  // Smaller angles count as level: 1e-6 radians moves the end of a 1000 pixel line by 0.001 pixel.
  const bool otocit = std::abs(aLayout.UhelRad) > 1e-6;
  // A scale of zero or less is treated like 1, so it cannot flatten or mirror the text.
  const bool meritko = aXScale > 0 && aXScale != 1;
  if (!otocit && !meritko) return std::nullopt;
  QTransform t;
  t.translate(aPocatek.x(), aPocatek.y());
  if (otocit) t.rotate(-aLayout.UhelRad * 180.0 / std::numbers::pi);
  // Called after rotate, so it acts before it: the text is stretched along its own baseline and
  // then turned. The other order would skew it.
  if (meritko) t.scale(aXScale, 1);
  t.translate(-aPocatek.x(), -aPocatek.y());
  return t;
}

// Takes the stamps of a turned or stretched text before DrawTextLayout needs them, with the same
// origin and transform, so that they match. True also covers texts with nothing to take: no
// layout, no painter, a target that is not an image, or a level text.
Boolean tTvlPainterCanvas::PripravKresleniTextu(tUniCanvasTextLayout* aTextLayout, Double aXScale,
                                                Boolean aBezPisem) const {
  auto* layout = dynamic_cast<tUniCanvasTextLayout_Qt*>(aTextLayout);
  // A dragged selection is drawn from what is kept for its place before, which stays.
  if (!layout || !fRenderTarget || (fPlatno && fPlatno->ObrazTazenych) || !fRenderTarget->device() || fRenderTarget->device()->devType() != QInternal::Image)
    return true;
  QPointF o;
  const std::optional<QTransform> t = TransformaceTextu(*layout, aXScale, o);
  // The text's transform stands before the painter's complete mapping to the device, as it will
  // when the text is drawn.
  return !t || layout->VezmiRazitka(fRenderTarget->renderHints(),
                                    static_cast<const QImage&>(*fRenderTarget->device()).format(),
                                    *t * fRenderTarget->deviceTransform(), o, aBezPisem);
}

Boolean tTvlPainterCanvas::DrziRozvrzeniTextu() const { return tStalaVlakna::Cislo() >= 0; }

Boolean tTvlPainterCanvas::ObdelnikJeMimo(Double MinX, Double MinY, Double MaxX, Double MaxY) const {
  return fPlatno->ObdelnikMinMaxJeMimoLimity(MinX, MinY, MaxX, MaxY);
}

// --- gradients ---

tUniCanvasLinearGradientBrush_Qt::tUniCanvasLinearGradientBrush_Qt(
    tPlatno* aPlatno, Double aStartX, Double aStartY, Double aEndX, Double aEndY,
    tUniCanvasGradientStopCollection* aGradientStopCollection)
    : tUniCanvasLinearGradientBrush(aPlatno, aStartX, aStartY, aEndX, aEndY, aGradientStopCollection) {
  if (aGradientStopCollection)
    for (const auto& s : aGradientStopCollection->Stops())
      fStops.append({s.Position, PainterColorFromAlphaColor(s.ColorBgra)});
}

// The brush is built at the first request and kept. The canvas opacity of that moment is worked
// into its colours, so a later change of opacity does not reach it.
const QBrush& tUniCanvasLinearGradientBrush_Qt::LinearGradientBrush() {
  if (!fLinearGradientBrush) {
    const Single opacity = fPlatno && fPlatno->UniCanvas ? fPlatno->UniCanvas->Opacity() : 1.0f;
    // Works on a copy, so fStops keeps the colours as given: a stop of alpha 0.8 at opacity 0.5
    // goes into the brush as 0.4.
    QGradientStops zastavky = fStops;
    for (auto& z : zastavky) z.second.setAlphaF(z.second.alphaF() * opacity);
    QLinearGradient g;
    g.setStops(zastavky);
    // Beyond the start and the end the outermost colours go on.
    g.setSpread(QGradient::PadSpread);
    fLinearGradientBrush = std::make_unique<QBrush>(g);
    // Must follow the creation of the brush, as ChangeDirection returns before setting the points
    // when there is none.
    ChangeDirection(fStartX, fStartY, fEndX, fEndY);
  }
  return *fLinearGradientBrush;
}

// May be called before the brush exists; the points then reach it when LinearGradientBrush builds
// it.
void tUniCanvasLinearGradientBrush_Qt::ChangeDirection(Double aStartX, Double aStartY, Double aEndX,
                                                       Double aEndY) {
  tUniCanvasLinearGradientBrush::ChangeDirection(aStartX, aStartY, aEndX, aEndY);
  if (!fLinearGradientBrush || !fPlatno) return;
  // A brush gives its gradient only for reading, so a copy with the same stops and spread gets the
  // new points, converted from world to device, and replaces the whole brush.
  QLinearGradient g(*static_cast<const QLinearGradient*>(fLinearGradientBrush->gradient()));
  Single sx, sy, ex, ey;
  fPlatno->TransMonXySingle(aStartX, aStartY, sx, sy);
  fPlatno->TransMonXySingle(aEndX, aEndY, ex, ey);
  g.setStart(sx, sy);
  g.setFinalStop(ex, ey);
  *fLinearGradientBrush = QBrush(g);
}

std::unique_ptr<tUniCanvasLinearGradientBrush> tTvlPainterCanvas::CreateLinearGradientBrush(
    Double StartX, Double StartY, Double EndX, Double EndY,
    tUniCanvasGradientStopCollection* GradientStopCollection) {
  return std::make_unique<tUniCanvasLinearGradientBrush_Qt>(fPlatno, StartX, StartY, EndX, EndY,
                                                            GradientStopCollection);
}

void tTvlPainterCanvas::ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush) {
  if (!fD2Brush) return;
  // Null or a brush of another kind fails the cast and takes back the gradient set before.
  if (auto* g = dynamic_cast<tUniCanvasLinearGradientBrush_Qt*>(aLinearGradientBrush))
    fD2Brush->SetHandle(g->LinearGradientBrush());
  else
    fD2Brush->DiscardHandle();
}
