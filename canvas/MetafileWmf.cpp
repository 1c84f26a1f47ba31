// The records of placeable Windows metafiles. Parameters are 16-bit words; points are
// mostly stored y before x.
#include "canvas/Metafile.h"
#include "canvas/MetafilePrehravac.h"
#include "core/Proudy.h"

#include <QByteArray>
#include <QImage>
#include <vector>

namespace {

enum : Word {
  wmfEof = 0x0000, wmfSaveDc = 0x001E, wmfSetBkMode = 0x0102, wmfSetMapMode = 0x0103, wmfSetPolyFillMode = 0x0106,
  wmfRestoreDc = 0x0127, wmfSelectObject = 0x012D, wmfSetTextAlign = 0x012E, wmfDeleteObject = 0x01F0,
  wmfSetBkColor = 0x0201, wmfSetTextColor = 0x0209, wmfSetWindowOrg = 0x020B, wmfSetWindowExt = 0x020C,
  wmfLineTo = 0x0213, wmfMoveTo = 0x0214, wmfCreatePen = 0x02FA, wmfCreateFont = 0x02FB, wmfCreateBrush = 0x02FC,
  wmfPolygon = 0x0324, wmfPolyline = 0x0325, wmfEllipse = 0x0418, wmfRectangle = 0x041B, wmfTextOut = 0x0521,
  wmfPolyPolygon = 0x0538, wmfDibBitBlt = 0x0940, wmfExtTextOut = 0x0A32, wmfDibStretchBlt = 0x0B41,
  wmfStretchDib = 0x0F43,
  // Objects this player does not draw; they still take their place in the table.
  wmfCreatePalette = 0x00F7, wmfCreatePatternBrush = 0x01F9, wmfDibCreatePatternBrush = 0x0142,
  wmfCreateRegion = 0x06FF
};

// Parameter i (a 16-bit word) of the record.
Integer P(tCteniZaznamu& r, int64_t i) { return r.I16(6 + 2 * i); }
Cardinal Barva(tCteniZaznamu& r, int64_t i) { return Cardinal(Word(P(r, i))) | (Cardinal(Word(P(r, i + 1))) << 16); }

std::vector<QPointF> Body(tCteniZaznamu& r, int64_t i, Integer aPocet) {
  std::vector<QPointF> body;
  if (aPocet <= 0 || !r.Ma(6 + 2 * i, int64_t(aPocet) * 4)) return body;
  for (Integer k = 0; k < aPocet; ++k) body.emplace_back(P(r, i + 2 * k), P(r, i + 2 * k + 1));
  return body;
}

QRectF Obdelnik(tCteniZaznamu& r) { return QRectF(QPointF(P(r, 3), P(r, 2)), QPointF(P(r, 1), P(r, 0))); }

void PolyPolygon(tCteniZaznamu& r, tPrehravacGdi& g) {
  const Integer n = P(r, 0);
  if (n <= 0 || !r.Ma(8, int64_t(n) * 2)) return;
  QPainterPath c;
  int64_t i = 1 + n;
  for (Integer k = 0; k < n; ++k) {
    const auto body = Body(r, i, P(r, 1 + k));
    if (body.empty()) return;
    c.addPolygon(QPolygonF(QList<QPointF>(body.begin(), body.end())));
    c.closeSubpath();
    i += 2 * int64_t(body.size());
  }
  g.Kresli(c, true, true);
}

void Text(tCteniZaznamu& r, tPrehravacGdi& g, int64_t iText, Integer aPocet, QPointF aBod) {
  if (aPocet <= 0 || !r.Ma(6 + 2 * iText, aPocet)) return;
  g.Text(aBod, PrevedZ1250(r.Data(6 + 2 * iText), aPocet));
}

void ExtText(tCteniZaznamu& r, tPrehravacGdi& g) {
  const Integer pocet = P(r, 2), volby = P(r, 3);
  Text(r, g, (volby & 0x06) ? 8 : 4, pocet, QPointF(P(r, 1), P(r, 0)));
}

// A DIB after i words of parameters, filling the rest of the record.
QImage Dib(tCteniZaznamu& r, int64_t i) {
  const int64_t p = 6 + 2 * i;
  if (!r.Ma(p, 4)) return {};
  const int64_t info = r.U32(p);
  if (info < 12 || !r.Ma(p, info)) return {};
  return DekodujDib(QByteArray(r.Data(p), r.Delka() - p));
}

void Blit(tCteniZaznamu& r, tPrehravacGdi& g, Word aFunkce) {
  // StretchDib: rop (2), usage, source h, w, y, x, target h, w, y, x; DibStretchBlt
  // the same without the usage; DibBitBlt: rop, source y, x, h, w, target y, x.
  if (aFunkce == wmfDibBitBlt) {
    const QImage o = Dib(r, 8);
    const Double w = P(r, 5), h = P(r, 4);
    g.Obrazek(QRectF(P(r, 7), P(r, 6), w, h), o, QRectF(P(r, 3), P(r, 2), w, h));
    return;
  }
  const int64_t z = aFunkce == wmfStretchDib ? 3 : 2;
  const QImage o = Dib(r, z + 8);
  const QRectF zdroj(P(r, z + 3), P(r, z + 2), P(r, z + 1), P(r, z));
  g.Obrazek(QRectF(P(r, z + 7), P(r, z + 6), P(r, z + 5), P(r, z + 4)), o,
            QRectF(zdroj.x(), o.height() - zdroj.y() - zdroj.height(), zdroj.width(), zdroj.height()));
}

void Zaznam(tCteniZaznamu& r, tPrehravacGdi& g, Word f) {
  auto& dc = g.Dc;
  switch (f) {
    case wmfSaveDc: return g.Uloz();
    case wmfRestoreDc: return g.Obnov(P(r, 0));
    case wmfSetBkMode: dc.Nepruhledne = P(r, 0) == 2; return;
    case wmfSetMapMode: dc.MapMode = P(r, 0); return;
    case wmfSetPolyFillMode: dc.Vyplnovani = P(r, 0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; return;
    case wmfSelectObject: return g.Vyber(Word(P(r, 0)));
    case wmfDeleteObject: return g.Smaz(Word(P(r, 0)));
    case wmfSetTextAlign: dc.ZarovnaniTextu = Word(P(r, 0)); return;
    case wmfSetBkColor: dc.BarvaPozadi = BarvaGdi(Barva(r, 0)); return;
    case wmfSetTextColor: dc.BarvaTextu = BarvaGdi(Barva(r, 0)); return;
    case wmfSetWindowOrg: dc.OknoPocatek = QPointF(P(r, 1), P(r, 0)); return;
    case wmfSetWindowExt: dc.OknoRozsah = QSizeF(P(r, 1), P(r, 0)); return;
    case wmfMoveTo: return g.MoveTo(QPointF(P(r, 1), P(r, 0)));
    case wmfLineTo: return g.LineTo(QPointF(P(r, 1), P(r, 0)));
    case wmfCreatePen: return g.VytvorNaVolne(PeroGdi(Word(P(r, 0)), P(r, 1), Barva(r, 3)));
    case wmfCreateBrush: return g.VytvorNaVolne(StetecGdi(Word(P(r, 0)), Barva(r, 1), Word(P(r, 3))));
    case wmfCreateFont: {
      QByteArray nazev;
      if (r.Ma(6 + 18, 1)) nazev = QByteArray(r.Data(6 + 18), std::min<qsizetype>(32, r.Delka() - 24));
      nazev.truncate(nazev.indexOf('\0') < 0 ? nazev.size() : nazev.indexOf('\0'));
      const Word kurziva = Word(P(r, 5));
      return g.VytvorNaVolne(PismoGdi(P(r, 0), P(r, 2), P(r, 4), kurziva & 0xFF, kurziva >> 8, P(r, 6) & 0xFF,
                                      PrevedZ1250(nazev)));
    }
    case wmfCreatePalette: case wmfCreatePatternBrush: case wmfDibCreatePatternBrush: case wmfCreateRegion:
      return g.VytvorNaVolne(tObjektGdi{});
    case wmfPolygon: case wmfPolyline: {
      const auto body = Body(r, 1, P(r, 0));
      if (!body.empty()) g.Lomenice(body, f == wmfPolygon);
      return;
    }
    case wmfPolyPolygon: return PolyPolygon(r, g);
    case wmfEllipse: return g.Elipsa(Obdelnik(r));
    case wmfRectangle: return g.Obdelnik(Obdelnik(r));
    case wmfTextOut: {
      const Integer n = P(r, 0);
      const int64_t konec = 1 + (int64_t(std::max(n, 0)) + 1) / 2;
      return Text(r, g, 1, n, QPointF(P(r, konec + 1), P(r, konec)));
    }
    case wmfExtTextOut: return ExtText(r, g);
    case wmfDibBitBlt: case wmfDibStretchBlt: case wmfStretchDib: return Blit(r, g, f);
    default: return;
  }
}

}  // namespace

void PrehrajWmf(const QByteArray& aData, tPrehravacGdi& aGdi) {
  qsizetype p = 40;
  while (p <= aData.size() - 6) {
    tCteniZaznamu hlava(aData.constData() + p, 6);
    const int64_t delka = int64_t(hlava.U32(0)) * 2;
    const Word f = hlava.U16(4);
    if (delka < 6 || delka > aData.size() - p || f == wmfEof) return;
    tCteniZaznamu r(aData.constData() + p, delka);
    if (!r.Chyba) Zaznam(r, aGdi, f);
    p += delka;
  }
}
