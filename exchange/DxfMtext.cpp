/*
 * Reads, writes and draws multi-line texts and block attributes, filling their fields group by
 * group from DXF or all at once from the internal cache. A multi-line text keeps its inline codes
 * in the stored string, so saving gives them back; they are parsed again at each drawing, which
 * uses one font and one width factor for the whole text. Attributes reuse the same fields but take
 * several groups differently and draw a single line. Cache reads and writes must list the same
 * fields in the same order.
 */
#include "exchange/DxfMtext.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/Zarizeni.h"
#include "core/Uhly.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfTabulky.h"
#include "exchange/DxfText.h"
#include "exchange/DxfZapis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A chunk of an MTEXT string: 250 characters, one less where that would split a
// surrogate pair.
constexpr qsizetype DelkaKusu = 250;

// Horizontal and vertical alignment of the canvas for an attachment point.
Byte ZarovnaniX(Byte a) {
  if (a == 2 || a == 5 || a == 8) return 1;
  if (a == 3 || a == 6 || a == 9) return 2;
  return 0;
}

// The default 0 of AttachmentPoint falls to the bottom here and to the left in ZarovnaniX, so a
// text without group 71 stands on its insertion point. Number 5 gives 1 across and 2 down, the
// centre both ways.
Byte ZarovnaniY(Byte a) {
  if (a >= 4 && a <= 6) return 2;
  if ((a >= 7 && a <= 9) || a == 0) return 1;
  return 0;
}

}  // namespace

// One pass over the string, where i always rests on the last character consumed. For example
// {\fX|b1|i0;Ab\Pcd} gives the text Ab, character 13, cd, with font X in bold.
tFormatMtext RozeberFormatMtext(const QString& s) {
  tFormatMtext r;
  QString& t = r.Text;
  t.reserve(s.size());
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = s[i];
    // Groups are not tracked, so a font or width set inside braces holds for the whole text.
    // Escaped braces arrive through the backslash branch and are kept.
    if (c == u'{' || c == u'}') continue;
    if (c == u'^') {
      if (++i >= n) break;
      const QChar d = s[i];
      if (d == u'I')
        t += QString(8, u' ');
      else if (d != u'J' && d != u'M')
        t += d;
      continue;
    }
    if (c != u'\\') {
      t += c;
      continue;
    }
    if (++i >= n) break;
    const char16_t d = s[i].unicode();
    if (d == u'P') {
      t += QChar(13);
    } else if (d == u'~') {
      t += QChar(160);
    } else if (QStringView(u"LlOoKk").contains(QChar(d))) {
    } else if (QStringView(u"pSfFCHW").contains(QChar(d))) {
      // These codes run to the next semicolon and their parameter never reaches the text. Without
      // a semicolon the rest of the string is the parameter and the loop ends.
      const qsizetype konec = s.indexOf(u';', i + 1);
      const QString parametr = s.mid(i + 1, (konec < 0 ? n : konec) - i - 1);
      i = konec < 0 ? n : konec;
      if (d == u'f' && !r.FontGiven) {
        r.FontGiven = true;
        const QStringList casti = parametr.split(u'|');
        r.FontName = casti.first();
        for (qsizetype j = 1; j < casti.size(); ++j) {
          if (casti[j] == u"b1") r.Bold = true;
          if (casti[j] == u"i1") r.Italic = true;
        }
      } else if (d == u'W' && !r.WidthGiven) {
        bool ok = false;
        const Double w = parametr.toDouble(&ok);
        if (ok && std::isfinite(w)) {
          // A factor that does not parse leaves WidthGiven false, so a later \W can still set it.
          // A parsed 0 becomes 0.01, which keeps the division by the factor in Zobraz defined.
          r.WidthFactor = std::clamp(w, 0.01, 100.0);
          r.WidthGiven = true;
        }
      }
    } else {
      t += QChar(d);
    }
  }
  return r;
}

void tDxfMtext::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 1:
    case 3:
      // Chunks are appended in the order they come, so nothing may reset Text between them.
      Text += DekodujTextDxf(r.ValueAsString());
      break;
    case 7:
      StyleName = r.ValueAsString();
      break;
    case 40:
      Height = r.ValueAsDouble();
      break;
    case 41:
      ReferenceRectangleWidth = r.ValueAsDouble();
      break;
    case 44:
      LineSpacingFactor = r.ValueAsDouble();
      break;
    case 50: {
      const Double u = r.ValueAsDouble() * std::numbers::pi / 180;
      // Group 11 sets the same field, so whichever comes later wins. An angle of 90 gives about
      // (0, 1, 0).
      AxisDirection = {std::cos(u), std::sin(u), 0};
      break;
    }
    case 71:
      AttachmentPoint = static_cast<Byte>(r.ValueAsInteger());
      break;
    default:
      if (!DxfCtiBod(r, 10, InsertionPoint) && !DxfCtiBod(r, 11, AxisDirection)) tDxfEntity::ProcessValue(r);
  }
}

void tDxfMtext::Save(tDxfWriter& w) const {
  w.WriteString(0, "MTEXT");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbMText");
  DxfZapisBod(w, 10, InsertionPoint);
  w.WriteDouble(40, Height);
  w.WriteInteger(71, AttachmentPoint);
  DxfZapisBod(w, 11, AxisDirection);
  // A text of 600 characters goes out as two groups 3 of 250 and a closing group 1 of 100; one of
  // exactly 250 is a single group 1.
  for (qsizetype i = 0; i < Text.size();) {
    if (Text.size() - i <= DelkaKusu) {
      w.WriteString(1, Text.mid(i));
      break;
    }
    const qsizetype n = Text[i + DelkaKusu - 1].isHighSurrogate() ? DelkaKusu - 1 : DelkaKusu;
    w.WriteString(3, Text.mid(i, n));
    i += n;
  }
  // A factor never read is no factor: 0 would squeeze the lines into one.
  if (LineSpacingFactor > 0 && LineSpacingFactor != 1) w.WriteDouble(44, LineSpacingFactor);
}

void tDxfMtext::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0 || DxfTextJePrazdny(Text)) return;
  Limits->PridejSouradnice(InsertionPoint, Matrix);
}

void tDxfMtext::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  Double dx = 1, dy = 0;
  // A zero direction, as when none was read, keeps the x axis. One along z has no direction in the
  // plane and is not drawn.
  if (const Double l = VectorLength(AxisDirection); l != 0) {
    dx = AxisDirection.x / l;
    dy = AxisDirection.y / l;
  }
  if (std::abs(dx) < 1e-12 && std::abs(dy) < 1e-12) return;
  const tDxfVector& A = InsertionPoint;
  const tDxfVector a = TransformPoint(A, Matrix);
  // The angle comes from a point one Height above the baseline, turned back by a quarter. With
  // direction (1, 0) and an identity matrix that point lies straight up, so fi is 0.
  const tDxfVector u = TransformPoint({A.x - Height * dy, A.y + Height * dx, A.z}, Matrix);
  const Double fi = UhelVektoru(u.x - a.x, u.y - a.y) - std::numbers::pi / 2;
  const tFormatMtext f = RozeberFormatMtext(Text);
  const tDxfStyle* styl = DxfStylKresby(Kde, StyleName);
  Double sirka = f.WidthFactor;
  if (!f.WidthGiven && styl) sirka = styl->WidthFactor;
  tDxfPismo pismo;
  if (f.FontGiven) {
    pismo.Nazev = f.FontName;
    pismo.Tucne = f.Bold;
    pismo.Kurziva = f.Italic;
  } else {
    pismo.PodleStylu(styl);
  }
  // The negated test also catches NaN. The factor must be positive because the wrapping width is
  // divided by it.
  if (!(sirka > 0)) sirka = 1;
  const Double s = pismo.Velikost(TransformLength(Height, Matrix));
  // Lines are wrapped before they are scaled by the factor, so a width of 100 at factor 0.8 wraps
  // at 125 and is drawn 100 wide.
  const Double pole = TransformLength(ReferenceRectangleWidth, Matrix) / sirka;
  const tZalamovaniTextu zalamovani = ReferenceRectangleWidth > 0 ? PainterWordWrappingWholeWord : zlNezalamovat;
  tUniCanvas& c = *Kde.UniCanvas;
  if (auto l = c.CreateTextLayout(a.x, a.y, pole, 0, s, fi, ZarovnaniX(AttachmentPoint), ZarovnaniY(AttachmentPoint),
                                  pismo.Nazev, pismo.Tucne, pismo.Kurziva, false, false, f.Text, false, zalamovani, 1))
    c.DrawTextLayout(l.get(), c.XXPen.Color(), sirka);
}

void tDxfMtext::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.Cti(InsertionPoint, AxisDirection, Height, AttachmentPoint, Text, LineSpacingFactor);
}

void tDxfMtext::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.Zapis(InsertionPoint, AxisDirection, Height, AttachmentPoint, Text, LineSpacingFactor);
}

void tDxfAttrib::ProcessValue(tDxfReader& r) {
  // Must come before the base class, which would store group 11 as the direction. Group 41 is
  // likewise taken here, before it could become a wrapping width.
  if (DxfCtiBod(r, 11, AlignmentPoint)) return;
  switch (r.GroupCode()) {
    case 2:
      Tag = r.ValueAsString();
      break;
    case 70:
      Flag = static_cast<Byte>(r.ValueAsInteger() & 0xFF);
      break;
    case 41:
      XScaleFactor = r.ValueAsDouble();
      break;
    case 72:
      JustHor = static_cast<Byte>(r.ValueAsInteger());
      break;
    case 74:
      JustVert = static_cast<Byte>(r.ValueAsInteger());
      break;
    default:
      tDxfMtext::ProcessValue(r);
  }
}

void tDxfAttrib::UlozAtribut(tDxfWriter& w, const char* aTyp, const char* aZnacka, const QString* aPrompt) const {
  w.WriteString(0, aTyp);
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbText");
  DxfZapisBod(w, 10, InsertionPoint);
  w.WriteDouble(40, Height);
  w.WriteString(1, Text);
  // A zero vector has no angle, so the rotation is left out.
  if (AxisDirection.x != 0 || AxisDirection.y != 0)
    w.WriteDouble(50, UhelVektoru(AxisDirection.x, AxisDirection.y) * 180 / std::numbers::pi);
  if (XScaleFactor != 1) w.WriteDouble(41, XScaleFactor);
  if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
  if (JustHor != 0) w.WriteInteger(72, JustHor);
  if (JustHor != 0 || JustVert != 0) DxfZapisBod(w, 11, AlignmentPoint);
  w.TryWriteSubclassMarker(aZnacka);
  if (aPrompt) w.WriteString(3, *aPrompt);
  w.WriteString(2, Tag);
  w.WriteInteger(70, Flag);
  if (JustVert != 0) w.WriteInteger(74, JustVert);
}

// The first Parent is the attribute list, the second the insert; if either is null the handle is
// 0.
uint64_t tDxfAttrib::HandleVlastnika() const { return Parent && Parent->Parent ? Parent->Parent->Handle : 0; }

void tDxfAttrib::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if ((Flag & 1) || !IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  const Double otoceni = AxisDirection.x != 0 || AxisDirection.y != 0
                             ? UhelVektoru(AxisDirection.x, AxisDirection.y) * 180 / std::numbers::pi
                             : 0;
  // Text is passed on as stored, without RozeberFormatMtext.
  ZobrazRadekTextu(Kde, GetExtrudedMatrix(Matrix, 0),
                   {InsertionPoint, AlignmentPoint, Height, XScaleFactor, otoceni, JustHor, JustVert, Text, StyleName});
}

void tDxfAttrib::InternalRead(tDxfInternalReader& aReader) {
  tDxfMtext::InternalRead(aReader);
  aReader.Cti(Tag, Flag);
}

void tDxfAttrib::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfMtext::InternalWrite(aWriter);
  aWriter.Zapis(Tag, Flag);
}

void tDxfAttDef::ProcessValue(tDxfReader& r) {
  // Without this the base class would append the prompt to Text.
  if (r.GroupCode() == 3)
    Prompt = r.ValueAsString();
  else
    tDxfAttrib::ProcessValue(r);
}

void tDxfAttDef::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (Konstantni()) tDxfAttrib::Zobraz(DxfDisplayInfo, Matrix, Kde);
}

// Skips tDxfAttrib's version to store a changed flag: 0 is written as 1, 2 stays 2. The fields
// must still match tDxfAttrib::InternalRead, and the cast keeps the flag a Byte as it is read
// back.
void tDxfAttDef::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfMtext::InternalWrite(aWriter);
  aWriter.Zapis(Tag, static_cast<Byte>(Konstantni() ? Flag : Flag | 1));
}
