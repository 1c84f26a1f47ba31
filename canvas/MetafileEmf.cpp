// The records of enhanced metafiles that pictures from drawing and office programs use.
#include "canvas/Metafile.h"
#include "canvas/MetafilePrehravac.h"

#include <QByteArray>
#include <QImage>
#include <vector>

namespace {

// Names without a number continue from the one before. The order of the first five 16-bit kinds
// (85 to 89) must match that of the 32-bit ones (2 to 6), because Lomenice converts between them
// by subtraction.
enum : Cardinal {
  emrHeader = 1, emrPolyBezier, emrPolygon, emrPolyline, emrPolyBezierTo, emrPolylineTo, emrPolyPolyline,
  emrPolyPolygon, emrSetWindowExtEx, emrSetWindowOrgEx, emrSetViewportExtEx, emrSetViewportOrgEx, emrEof = 14,
  emrSetMapMode = 17, emrSetBkMode, emrSetPolyFillMode, emrSetTextAlign = 22, emrSetTextColor = 24,
  emrSetBkColor, emrMoveToEx = 27, emrSaveDc = 33, emrRestoreDc, emrSetWorldTransform, emrModifyWorldTransform,
  emrSelectObject, emrCreatePen, emrCreateBrushIndirect, emrDeleteObject, emrEllipse = 42, emrRectangle,
  emrRoundRect, emrLineTo = 54, emrBeginPath = 59, emrEndPath, emrCloseFigure, emrFillPath, emrStrokeAndFillPath,
  emrStrokePath, emrBitBlt = 76, emrStretchBlt, emrStretchDiBits = 81, emrExtCreateFontIndirectW,
  emrExtTextOutW = 84, emrPolyBezier16, emrPolygon16, emrPolyline16, emrPolyBezierTo16, emrPolylineTo16,
  emrPolyPolyline16, emrPolyPolygon16, emrExtCreatePen = 95
};

QRectF Obdelnik(tCteniZaznamu& r, int64_t p) {
  // The record holds two corners, not a size; swapped corners give a negative width or height.
  const Double x1 = r.I32(p), y1 = r.I32(p + 4), x2 = r.I32(p + 8), y2 = r.I32(p + 12);
  return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// aPocet points from p: 32-bit pairs, or 16-bit with aKratke. None when they do not fit.
std::vector<QPointF> Body(tCteniZaznamu& r, int64_t p, Cardinal aPocet, Boolean aKratke) {
  const int64_t velikost = aKratke ? 4 : 8;
  std::vector<QPointF> body;
  // The count is checked against the record before anything is reserved, so a damaged count cannot
  // ask for gigabytes. The product is taken in 64 bits, where it cannot overflow.
  if (!r.Ma(p, int64_t(aPocet) * velikost)) {
    r.Chyba = true;
    return body;
  }
  body.reserve(aPocet);
  for (Cardinal i = 0; i < aPocet; ++i, p += velikost)
    body.emplace_back(aKratke ? r.I16(p) : r.I32(p), aKratke ? r.I16(p + 2) : r.I32(p + 4));
  return body;
}

void Lomenice(tCteniZaznamu& r, tPrehravacGdi& g, Cardinal typ) {
  const Boolean kratke = typ >= emrPolyBezier16;
  const auto body = Body(r, 28, r.U32(24), kratke);
  if (r.Chyba || body.empty()) return;
  // A 16-bit kind is shifted onto its 32-bit twin, so one switch serves both: emrPolygon16 is 86,
  // and 86 - 85 + 2 gives 3, emrPolygon.
  switch (kratke ? typ - emrPolyBezier16 + emrPolyBezier : typ) {
    case emrPolygon: g.Lomenice(body, true); break;
    case emrPolyline: g.Lomenice(body, false); break;
    case emrPolyBezier: g.Bezier(body, false); break;
    case emrPolyBezierTo: g.Bezier(body, true); break;
    case emrPolylineTo:
      for (const QPointF& b : body) g.LineTo(b);
      break;
  }
}

void PolyLomenice(tCteniZaznamu& r, tPrehravacGdi& g, Boolean aKratke, Boolean aUzavrene) {
  // The record gives the number of figures, the total of points, one count for each figure, and
  // then the points of all figures in one row.
  const Cardinal n = r.U32(24), celkem = r.U32(28);
  if (r.Chyba || !r.Ma(32, int64_t(n) * 4)) return;
  const auto body = Body(r, 32 + int64_t(n) * 4, celkem, aKratke);
  if (r.Chyba) return;
  // All figures go into one path and are painted together, so that the fill mode can make one
  // polygon a hole in another; painted singly, the inner one would be filled over.
  QPainterPath c;
  size_t j = 0;
  for (Cardinal i = 0; i < n; ++i) {
    const Cardinal pocet = r.U32(32 + int64_t(i) * 4);
    // j never exceeds body.size(), so the unsigned difference cannot wrap. With 5 points and
    // counts of 3 and 3, the second figure finds only 2 left and the whole record is dropped
    // undrawn.
    if (pocet > body.size() - j) return;
    if (pocet == 0) continue;
    c.moveTo(body[j]);
    for (Cardinal k = 1; k < pocet; ++k) c.lineTo(body[j + k]);
    if (aUzavrene) c.closeSubpath();
    j += pocet;
  }
  g.Kresli(c, aUzavrene, true);
}

// A bitmap that a blit record carries at the offsets given there.
QImage Bitmapa(tCteniZaznamu& r, int64_t pInfo) {
  // Header and bits may lie apart in the record, each with its own offset and length. Both ranges
  // must fit in the record before they are joined into the packed form that DekodujDib expects.
  const Cardinal offInfo = r.U32(pInfo), cbInfo = r.U32(pInfo + 4), offBity = r.U32(pInfo + 8),
                 cbBity = r.U32(pInfo + 12);
  if (r.Chyba || cbInfo == 0 || !r.Ma(offInfo, cbInfo) || !r.Ma(offBity, cbBity)) return {};
  return DekodujDib(QByteArray(r.Data(offInfo), cbInfo) + QByteArray(r.Data(offBity), cbBity));
}

// The source rectangle in the picture's top-down rows: a bottom-up bitmap counts its
// source rows from the bottom.
QRectF ZdrojShora(const QImage& aObrazek, Double x, Double y, Double w, Double h, Boolean aZdola) {
  // In a bottom-up bitmap 100 rows high, 20 rows starting at row 10 from the bottom begin at row
  // 100 - 10 - 20 = 70 from the top.
  return QRectF(x, aZdola ? aObrazek.height() - y - h : y, w, h);
}

Boolean ZdolaNahoru(tCteniZaznamu& r, int64_t pInfo) {
  const Cardinal offInfo = r.U32(pInfo);
  // The height is the third field of the info header, 8 bytes in; a positive one means that the
  // rows are stored from the bottom up.
  return r.I32(int64_t(offInfo) + 8) > 0;
}

void Blit(tCteniZaznamu& r, tPrehravacGdi& g, Cardinal typ) {
  if (typ == emrStretchDiBits) {
    // This record keeps the target's size apart from its position, behind the source rectangle and
    // the bitmap's offsets.
    const QRectF cil(r.I32(24), r.I32(28), r.I32(72), r.I32(76));
    const QImage o = Bitmapa(r, 48);
    if (!r.Chyba && !o.isNull())
      g.Obrazek(cil, o, ZdrojShora(o, r.I32(32), r.I32(36), r.I32(40), r.I32(44), ZdolaNahoru(r, 48)));
    return;
  }
  // BitBlt and StretchBlt: the bitmap's offsets follow the source transform and
  // colour; without a bitmap the brush fills the target.
  const QRectF cil(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
  const Cardinal cbInfo = r.U32(88);
  if (r.Chyba) return;
  if (cbInfo == 0) return g.Vypln(cil);
  const QImage o = Bitmapa(r, 84);
  if (r.Chyba || o.isNull()) return;
  // Only StretchBlt carries a source size of its own. BitBlt copies without scaling, so the
  // target's size serves for the source as well.
  const Double w = typ == emrStretchBlt ? r.I32(100) : cil.width(), h = typ == emrStretchBlt ? r.I32(104) : cil.height();
  g.Obrazek(cil, o, ZdrojShora(o, r.I32(44), r.I32(48), w, h, ZdolaNahoru(r, 84)));
}

void Text(tCteniZaznamu& r, tPrehravacGdi& g) {
  const QPointF bod(r.I32(36), r.I32(40));
  const Cardinal pocet = r.U32(44), off = r.U32(48);
  // The offset counts from the start of the record and the length is in 16-bit characters, hence
  // the doubling for the range check.
  if (r.Chyba || !r.Ma(off, int64_t(pocet) * 2)) return;
  g.Text(bod, QString::fromUtf16(reinterpret_cast<const char16_t*>(r.Data(off)), qsizetype(pocet)));
}

void Pismo(tCteniZaznamu& r, tPrehravacGdi& g) {
  const Cardinal index = r.U32(8);
  QString nazev;
  // The font description starts at byte 12 and its name 28 bytes further on: 32 characters of 16
  // bits, ended by a zero only when the name is shorter than the field.
  if (r.Ma(12 + 28, 64)) {
    nazev = QString::fromUtf16(reinterpret_cast<const char16_t*>(r.Data(12 + 28)), 32);
    nazev.truncate(nazev.indexOf(QChar(0)) < 0 ? 32 : nazev.indexOf(QChar(0)));
  }
  const auto o = PismoGdi(r.I32(12), r.I32(20), r.I32(28), r.Cti<uint8_t>(32), r.Cti<uint8_t>(33),
                          r.Cti<uint8_t>(34), nazev);
  if (!r.Chyba) g.Vytvor(index, o);
}

void Svet(tCteniZaznamu& r, tPrehravacGdi& g, Cardinal aRezim) {
  // The six numbers are stored in the order in which QTransform takes them, the shift last.
  const QTransform x(r.F32(8), r.F32(12), r.F32(16), r.F32(20), r.F32(24), r.F32(28));
  if (r.Chyba) return;
  switch (aRezim) {
    case 1: g.NastavSvet(QTransform()); break;
    // Qt applies the left factor first, so modes 2 and 3 differ. With a world that doubles and a
    // record that shifts by 10, the point 1 goes to 22 in mode 2 (shift, then double) and to 12 in
    // mode 3.
    case 2: g.NastavSvet(x * g.Dc.Svet); break;
    case 3: g.NastavSvet(g.Dc.Svet * x); break;
    case 4: g.NastavSvet(x); break;
  }
}

// Carries out one record: some only change the state in g.Dc, which later drawing works with,
// others draw or manage objects through g. Offsets count from the start of the record, whose type
// and length take the first 8 bytes. Kinds not listed, the header among them, do nothing.
void Zaznam(tCteniZaznamu& r, tPrehravacGdi& g, Cardinal typ) {
  auto& dc = g.Dc;
  switch (typ) {
    case emrPolyBezier: case emrPolygon: case emrPolyline: case emrPolyBezierTo: case emrPolylineTo:
    case emrPolyBezier16: case emrPolygon16: case emrPolyline16: case emrPolyBezierTo16: case emrPolylineTo16:
      return Lomenice(r, g, typ);
    case emrPolyPolyline: return PolyLomenice(r, g, false, false);
    case emrPolyPolygon: return PolyLomenice(r, g, false, true);
    case emrPolyPolyline16: return PolyLomenice(r, g, true, false);
    case emrPolyPolygon16: return PolyLomenice(r, g, true, true);
    case emrSetWindowExtEx: dc.OknoRozsah = QSizeF(r.I32(8), r.I32(12)); return;
    case emrSetWindowOrgEx: dc.OknoPocatek = QPointF(r.I32(8), r.I32(12)); return;
    case emrSetViewportExtEx: dc.PohledRozsah = QSizeF(r.I32(8), r.I32(12)); return;
    case emrSetViewportOrgEx: dc.PohledPocatek = QPointF(r.I32(8), r.I32(12)); return;
    case emrSetMapMode: dc.MapMode = r.I32(8); return;
    case emrSetBkMode: dc.Nepruhledne = r.U32(8) == 2; return;
    case emrSetPolyFillMode: dc.Vyplnovani = r.U32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill; return;
    case emrSetTextAlign: dc.ZarovnaniTextu = r.U32(8); return;
    case emrSetTextColor: dc.BarvaTextu = BarvaGdi(r.U32(8)); return;
    case emrSetBkColor: dc.BarvaPozadi = BarvaGdi(r.U32(8)); return;
    case emrMoveToEx: return g.MoveTo(QPointF(r.I32(8), r.I32(12)));
    case emrLineTo: return g.LineTo(QPointF(r.I32(8), r.I32(12)));
    case emrSaveDc: return g.Uloz();
    case emrRestoreDc: return g.Obnov(r.I32(8));
    // Setting the transform outright is the same as mode 4 of the modifying record, which replaces
    // the old one.
    case emrSetWorldTransform: return Svet(r, g, 4);
    case emrModifyWorldTransform: return Svet(r, g, r.U32(32));
    case emrSelectObject: return g.Vyber(r.U32(8));
    case emrDeleteObject: return g.Smaz(r.U32(8));
    // The width is stored as a pair of numbers of which only the first, at 16, is used; the colour
    // therefore follows at 24.
    case emrCreatePen: return g.Vytvor(r.U32(8), PeroGdi(r.U32(12), r.I32(16), r.U32(24)));
    // Here four fields about a pattern bitmap stand between the index and the style; they are
    // passed over, and the pen gets its style, width and colour alone.
    case emrExtCreatePen: return g.Vytvor(r.U32(8), PeroGdi(r.U32(28), r.U32(32), r.U32(40)));
    case emrCreateBrushIndirect: return g.Vytvor(r.U32(8), StetecGdi(r.U32(12), r.U32(16), r.U32(20)));
    case emrExtCreateFontIndirectW: return Pismo(r, g);
    case emrEllipse: return g.Elipsa(Obdelnik(r, 8));
    case emrRectangle: return g.Obdelnik(Obdelnik(r, 8));
    case emrRoundRect: return g.Obdelnik(Obdelnik(r, 8), QSizeF(r.I32(24), r.I32(28)));
    case emrBeginPath: return g.ZacniCestu();
    case emrEndPath: return g.UkonciCestu();
    case emrCloseFigure: return g.UzavriObrazec();
    case emrFillPath: return g.KresliCestu(true, false);
    case emrStrokeAndFillPath: return g.KresliCestu(true, true);
    case emrStrokePath: return g.KresliCestu(false, true);
    case emrBitBlt: case emrStretchBlt: case emrStretchDiBits: return Blit(r, g, typ);
    case emrExtTextOutW: return Text(r, g);
    default: return;
  }
}

}  // namespace

void PrehrajEmf(const QByteArray& aData, tPrehravacGdi& aGdi) {
  qsizetype p = 0;
  // The size is signed, so data shorter than 8 bytes makes the limit negative and the loop does
  // not start.
  while (p <= aData.size() - 8) {
    tCteniZaznamu hlava(aData.constData() + p, 8);
    const Cardinal typ = hlava.U32(0), delka = hlava.U32(4);
    // The records were checked when the metafile was made; this only guards the walk.
    if (delka < 8 || delka > aData.size() - p) return;
    // The reader spans this record alone, so the range checks made through it also keep a damaged
    // offset from reaching into the next record.
    tCteniZaznamu r(aData.constData() + p, delka);
    // The check in TMetafile stops at this same record, so whatever follows it was never examined
    // and must not be played.
    if (typ == emrEof) return;
    Zaznam(r, aGdi, typ);
    p += delka;
  }
}
