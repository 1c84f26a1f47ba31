#include "canvas/MetafilePrehravac.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Shapes mapped this far out of any page are damage, not drawings: the raster engine
// would spend its time on them.
constexpr Double MezSouradnic = 1e7;
// Object tables larger than this are refused.
constexpr Cardinal MaxObjektu = 65536;

Boolean JeRozumny(const QRectF& r) {
  return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
         std::isfinite(r.bottom()) && std::fabs(r.left()) < MezSouradnic && std::fabs(r.right()) < MezSouradnic &&
         std::fabs(r.top()) < MezSouradnic && std::fabs(r.bottom()) < MezSouradnic;
}

Double Meritko(const QTransform& t) { return std::sqrt(std::fabs(t.determinant())); }

// Millimetres per logical unit of the metric mapping modes 2..6.
Double MmNaJednotku(Integer aMapMode) {
  switch (aMapMode) {
    case 2: return 0.1;
    case 3: return 0.01;
    case 4: return 0.254;
    case 5: return 0.0254;
    case 6: return 25.4 / 1440;
    default: return 0;
  }
}

Double Neprazdne(Double v) { return v == 0 || !std::isfinite(v) ? 1 : v; }

}  // namespace

QColor BarvaGdi(Cardinal c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

tObjektGdi PeroGdi(Cardinal aStyl, Double aSirka, Cardinal aBarva) {
  tObjektGdi o;
  o.Druh = tObjektGdi::ogPero;
  static constexpr Qt::PenStyle Styly[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
  const Cardinal s = aStyl & 0x0F;
  o.Pero = QPen(BarvaGdi(aBarva));
  o.Pero.setStyle(s < 7 ? Styly[s] : Qt::SolidLine);
  o.Pero.setWidthF(std::isfinite(aSirka) ? std::fabs(aSirka) : 0);
  const Cardinal konec = aStyl & 0x0F00, spoj = aStyl & 0xF000;
  o.Pero.setCapStyle(konec == 0x100 ? Qt::SquareCap : konec == 0x200 ? Qt::FlatCap : Qt::RoundCap);
  o.Pero.setJoinStyle(spoj == 0x1000 ? Qt::BevelJoin : spoj == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
  return o;
}

tObjektGdi StetecGdi(Cardinal aStyl, Cardinal aBarva, Cardinal aSrafa) {
  tObjektGdi o;
  o.Druh = tObjektGdi::ogStetec;
  static constexpr Qt::BrushStyle Srafy[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  switch (aStyl) {
    case 0: o.Stetec = QBrush(BarvaGdi(aBarva)); break;
    case 1: o.Stetec = QBrush(Qt::NoBrush); break;
    case 2: o.Stetec = QBrush(BarvaGdi(aBarva), aSrafa < 6 ? Srafy[aSrafa] : Qt::SolidPattern); break;
    // Pattern brushes: their bitmap is not kept, a mid grey stands in.
    default: o.Stetec = QBrush(QColor(128, 128, 128)); break;
  }
  return o;
}

tObjektGdi PismoGdi(Integer aVyska, Integer aNatoceni, Integer aTloustka, Boolean aKurziva, Boolean aPodtrzene,
                    Boolean aPreskrtnute, const QString& aNazev) {
  tObjektGdi o;
  o.Druh = tObjektGdi::ogPismo;
  o.Pismo = QFont(aNazev.isEmpty() ? QStringLiteral("Arial") : aNazev);
  if (aTloustka > 0) o.Pismo.setWeight(QFont::Weight(std::clamp(aTloustka, 1, 1000)));
  o.Pismo.setItalic(aKurziva);
  o.Pismo.setUnderline(aPodtrzene);
  o.Pismo.setStrikeOut(aPreskrtnute);
  o.VyskaPisma = aVyska;
  o.Natoceni = aNatoceni;
  return o;
}

tPrehravacGdi::tPrehravacGdi(QPainter& aPainter, const QTransform& aZarizeniNaCil, Double aPxNaMmX,
                             Double aPxNaMmY, Cardinal aPocetObjektu)
    : fPainter(aPainter),
      fZarizeniNaCil(aZarizeniNaCil * aPainter.worldTransform()),
      fPxNaMmX(aPxNaMmX),
      fPxNaMmY(aPxNaMmY),
      fObjekty(std::min(aPocetObjektu, MaxObjektu)) {
  fPainter.save();
  fPainter.resetTransform();
  fPainter.setRenderHint(QPainter::Antialiasing);
  Dc.Pero = PeroGdi(0, 0, 0);
  Dc.Stetec = StetecGdi(0, 0xFFFFFF, 0);
  Dc.Pismo = PismoGdi(0, 0, 400, false, false, false, QString());
}

tPrehravacGdi::~tPrehravacGdi() { fPainter.restore(); }

void tPrehravacGdi::Vytvor(Cardinal aIndex, tObjektGdi aObjekt) {
  if (aIndex < fObjekty.size()) fObjekty[aIndex] = std::move(aObjekt);
}

void tPrehravacGdi::VytvorNaVolne(tObjektGdi aObjekt) {
  auto volne = std::find_if(fObjekty.begin(), fObjekty.end(), [](const auto& o) { return !o; });
  if (volne != fObjekty.end()) *volne = std::move(aObjekt);
}

void tPrehravacGdi::Vyber(Cardinal aIndex) {
  if (aIndex & 0x80000000u) return VyberStandardni(aIndex & 0x7FFFFFFFu);
  if (aIndex >= fObjekty.size() || !fObjekty[aIndex]) return;
  const tObjektGdi& o = *fObjekty[aIndex];
  switch (o.Druh) {
    case tObjektGdi::ogPero: Dc.Pero = o; break;
    case tObjektGdi::ogStetec: Dc.Stetec = o; break;
    case tObjektGdi::ogPismo: Dc.Pismo = o; break;
    default: break;
  }
}

void tPrehravacGdi::VyberStandardni(Cardinal aCislo) {
  static constexpr Cardinal SedeStetce[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0};
  if (aCislo <= 4) Dc.Stetec = StetecGdi(0, SedeStetce[aCislo], 0);
  else if (aCislo == 5) Dc.Stetec = StetecGdi(1, 0, 0);
  else if (aCislo == 6) Dc.Pero = PeroGdi(0, 0, 0xFFFFFF);
  else if (aCislo == 7 || aCislo == 19) Dc.Pero = PeroGdi(0, 0, 0);
  else if (aCislo == 8) Dc.Pero = PeroGdi(5, 0, 0);
  else if (aCislo >= 10 && aCislo <= 17) Dc.Pismo = PismoGdi(0, 0, 400, false, false, false, QString());
  else if (aCislo == 18) Dc.Stetec = StetecGdi(0, 0xFFFFFF, 0);
}

void tPrehravacGdi::Smaz(Cardinal aIndex) {
  if (aIndex < fObjekty.size()) fObjekty[aIndex].reset();
}

void tPrehravacGdi::Uloz() {
  // A metafile that only saves would grow the stack without end.
  if (fZasobnik.size() < 4096) fZasobnik.push_back(Dc);
}

void tPrehravacGdi::Obnov(Integer aKolik) {
  // Negative: that many states back; positive: the state of that number.
  const int64_t n = static_cast<int64_t>(fZasobnik.size());
  const int64_t cil = aKolik < 0 ? n + aKolik : int64_t(aKolik) - 1;
  if (cil < 0 || cil >= n) return;
  Dc = fZasobnik[static_cast<size_t>(cil)];
  fZasobnik.resize(static_cast<size_t>(cil));
}

QTransform tPrehravacGdi::Transformace() const {
  QTransform strana;
  const QPointF wo = Dc.OknoPocatek, vo = Dc.PohledPocatek;
  const Double wx = Neprazdne(Dc.OknoRozsah.width()), wy = Neprazdne(Dc.OknoRozsah.height());
  if (OknoNaRamec) {
    strana = QTransform::fromTranslate(-wo.x(), -wo.y()) *
             QTransform::fromScale(Ramec.width() / wx, Ramec.height() / wy) *
             QTransform::fromTranslate(Ramec.left(), Ramec.top());
  } else if (const Double mm = MmNaJednotku(Dc.MapMode); mm > 0 && fPxNaMmX > 0 && fPxNaMmY > 0) {
    strana = QTransform::fromTranslate(-wo.x(), -wo.y()) * QTransform::fromScale(mm * fPxNaMmX, -mm * fPxNaMmY) *
             QTransform::fromTranslate(vo.x(), vo.y());
  } else if (Dc.MapMode == 7 || Dc.MapMode == 8) {
    Double sx = Dc.PohledRozsah.width() / wx, sy = Dc.PohledRozsah.height() / wy;
    if (Dc.MapMode == 7) {
      const Double s = std::min(std::fabs(sx), std::fabs(sy));
      sx = std::copysign(s, sx);
      sy = std::copysign(s, sy);
    }
    strana = QTransform::fromTranslate(-wo.x(), -wo.y()) * QTransform::fromScale(sx, sy) *
             QTransform::fromTranslate(vo.x(), vo.y());
  } else {
    strana = QTransform::fromTranslate(vo.x() - wo.x(), vo.y() - wo.y());
  }
  return Dc.Svet * strana * fZarizeniNaCil;
}

void tPrehravacGdi::NastavSvet(const QTransform& aSvet) {
  const Double m[] = {aSvet.m11(), aSvet.m12(), aSvet.m21(), aSvet.m22(), aSvet.dx(), aSvet.dy()};
  for (Double v : m)
    if (!std::isfinite(v) || std::fabs(v) > MezSouradnic) return;
  Dc.Svet = aSvet;
}

QPen tPrehravacGdi::PeroCile() const {
  QPen p = Dc.Pero.Pero;
  const Double sirka = p.widthF() * Meritko(Transformace());
  p.setWidthF(std::isfinite(sirka) ? std::min(sirka, 1e4) : 0);
  return p;
}

void tPrehravacGdi::Kresli(const QPainterPath& aCesta, Boolean aVyplnit, Boolean aObrys) {
  if (fVCeste) {
    fCesta.addPath(aCesta);
    return;
  }
  const QPainterPath c = Transformace().map(aCesta);
  if (!JeRozumny(c.controlPointRect())) return;
  QPainterPath v = c;
  v.setFillRule(Dc.Vyplnovani);
  fPainter.setPen(aObrys ? PeroCile() : QPen(Qt::NoPen));
  fPainter.setBrush(aVyplnit ? Dc.Stetec.Stetec : QBrush(Qt::NoBrush));
  fPainter.drawPath(v);
}

void tPrehravacGdi::Lomenice(std::span<const QPointF> aBody, Boolean aUzavrena) {
  if (aBody.empty()) return;
  QPainterPath c(aBody[0]);
  for (size_t i = 1; i < aBody.size(); ++i) c.lineTo(aBody[i]);
  if (aUzavrena) c.closeSubpath();
  Kresli(c, aUzavrena, true);
}

void tPrehravacGdi::Bezier(std::span<const QPointF> aBody, Boolean aOdPolohy) {
  size_t i = aOdPolohy ? 0 : 1;
  if (aBody.empty() || (!aOdPolohy && aBody.size() < 4)) return;
  QPainterPath c(aOdPolohy ? Dc.Poloha : aBody[0]);
  for (; i + 2 < aBody.size(); i += 3) c.cubicTo(aBody[i], aBody[i + 1], aBody[i + 2]);
  Dc.Poloha = c.currentPosition();
  Kresli(c, false, true);
}

void tPrehravacGdi::MoveTo(QPointF aBod) {
  Dc.Poloha = aBod;
  if (fVCeste) fCesta.moveTo(aBod);
}

void tPrehravacGdi::LineTo(QPointF aBod) {
  if (fVCeste) {
    if (fCesta.elementCount() == 0 || fCesta.currentPosition() != Dc.Poloha) fCesta.moveTo(Dc.Poloha);
    fCesta.lineTo(aBod);
    Dc.Poloha = aBod;
    return;
  }
  QPainterPath c(Dc.Poloha);
  c.lineTo(aBod);
  Dc.Poloha = aBod;
  Kresli(c, false, true);
}

void tPrehravacGdi::Obdelnik(const QRectF& aObdelnik, QSizeF aZaobleni) {
  QPainterPath c;
  if (aZaobleni.isEmpty())
    c.addRect(aObdelnik.normalized());
  else
    c.addRoundedRect(aObdelnik.normalized(), aZaobleni.width() / 2, aZaobleni.height() / 2);
  Kresli(c, true, true);
}

void tPrehravacGdi::Elipsa(const QRectF& aObdelnik) {
  QPainterPath c;
  c.addEllipse(aObdelnik.normalized());
  Kresli(c, true, true);
}

void tPrehravacGdi::Text(QPointF aBod, const QString& aText) {
  if (aText.isEmpty() || fVCeste) return;
  const QTransform t = Transformace();
  const QPointF bod = t.map(Dc.ZarovnaniTextu & 1 ? Dc.Poloha : aBod);
  if (!JeRozumny(QRectF(bod, QSizeF(1, 1)))) return;
  const QPointF osaY = t.map(QPointF(0, 1)) - t.map(QPointF(0, 0));
  const QPointF osaX = t.map(QPointF(1, 0)) - t.map(QPointF(0, 0));
  const Double vyska = Dc.Pismo.VyskaPisma == 0 ? 12 : std::fabs(Dc.Pismo.VyskaPisma) * std::hypot(osaY.x(), osaY.y());
  if (!std::isfinite(vyska) || vyska < 0.5) return;
  QFont f = Dc.Pismo.Pismo;
  f.setPixelSize(std::clamp(static_cast<int>(std::lround(vyska)), 1, 5000));
  const QFontMetricsF m(f, fPainter.device());
  const Cardinal a = Dc.ZarovnaniTextu;
  const Double w = m.horizontalAdvance(aText);
  const Double dx = (a & 6) == 6 ? -w / 2 : (a & 2) ? -w : 0;
  const Double dy = (a & 24) == 24 ? 0 : (a & 8) ? -m.descent() : m.ascent();
  // The text turns with the mapped x axis; a mirrored y axis turns the escapement back.
  const Boolean zrcadli = t.determinant() < 0;
  const Double uhel = std::atan2(osaX.y(), osaX.x()) * 180 / M_PI +
                      (zrcadli ? 1 : -1) * Dc.Pismo.Natoceni / 10.0 * (osaX.x() < 0 ? -1 : 1);
  fPainter.save();
  fPainter.translate(bod);
  fPainter.rotate(std::isfinite(uhel) ? uhel : 0);
  fPainter.setFont(f);
  fPainter.setPen(Dc.BarvaTextu);
  fPainter.drawText(QPointF(dx, dy), aText);
  fPainter.restore();
}

void tPrehravacGdi::Obrazek(const QRectF& aCil, const QImage& aObrazek, const QRectF& aZdroj) {
  if (aObrazek.isNull() || fVCeste || aZdroj.width() == 0 || aZdroj.height() == 0) return;
  const QTransform t = QTransform::fromTranslate(-aZdroj.left(), -aZdroj.top()) *
                       QTransform::fromScale(aCil.width() / aZdroj.width(), aCil.height() / aZdroj.height()) *
                       QTransform::fromTranslate(aCil.left(), aCil.top()) * Transformace();
  if (!JeRozumny(t.mapRect(aZdroj))) return;
  fPainter.save();
  fPainter.setTransform(t);
  fPainter.setRenderHint(QPainter::SmoothPixmapTransform);
  fPainter.drawImage(aZdroj, aObrazek, aZdroj);
  fPainter.restore();
}

void tPrehravacGdi::Vypln(const QRectF& aCil) {
  QPainterPath c;
  c.addRect(aCil.normalized());
  Kresli(c, true, false);
}

void tPrehravacGdi::ZacniCestu() {
  fCesta = QPainterPath();
  fVCeste = true;
}

void tPrehravacGdi::KresliCestu(Boolean aVyplnit, Boolean aObrys) {
  fVCeste = false;
  Kresli(fCesta, aVyplnit, aObrys);
  fCesta = QPainterPath();
}
