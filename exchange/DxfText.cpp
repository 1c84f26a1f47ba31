/*
 * Reads, stores, measures and draws single-line texts. A string passes the control-code decoder
 * once, when its group is read, and is kept decoded. To draw it, the entity hands its fields to a
 * free function that picks the anchor, transforms it together with a point one text height above,
 * and takes size and angle on the canvas from the two. The style, looked up in the drawing on the
 * canvas, chooses the font, whose ratios turn the height of capitals into a font size and the
 * vertical justification into an offset.
 */
#include "exchange/DxfText.h"

#include "canvas/Pisma.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Uhly.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"

#include <QHash>
#include <QStringDecoder>
#include <cmath>
#include <numbers>

namespace {

// Four hexadecimal digits from i; false when they are none.
Boolean CtiHex4(const QString& s, qsizetype i, ushort& n) {
  // Reads s[i] to s[i + 3] without a length check, so the caller must know they exist. On false, n
  // may hold the digits read so far.
  n = 0;
  for (qsizetype j = i; j < i + 4; ++j) {
    const int c = s[j].unicode();
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return false;
    n = static_cast<ushort>(n * 16 + d);
  }
  return true;
}

// The two bytes of a "\M+" code in the East Asian code page its digit names.
QString ZnakKodoveStranky(int k, ushort n) {
  static const char* const stranky[] = {"Shift_JIS", "Big5", "EUC-KR", "Johab", "GBK"};
  if (k < 1 || k > 5) return {};
  QStringDecoder d(stranky[k - 1]);
  if (!d.isValid()) return {};
  const char b[2] = {static_cast<char>(n >> 8), static_cast<char>(n & 0xFF)};
  return d(QByteArrayView(b, 2));
}

// Looks two characters past i, so the caller checks the length first. The letter matches in either
// case, provided a is upper case.
Boolean ZacinaNa(const QString& s, qsizetype i, char a, char b) {
  return s[i] == u'\\' && s[i + 1].toUpper() == QLatin1Char(a) && s[i + 2] == QLatin1Char(b);
}

}  // namespace

QString DekodujTextDxf(QString s) {
  if (s.contains(u'\\')) {
    for (qsizetype i = 0; i < s.size(); ++i) {
      if (s[i] != u'\\' || i + 1 >= s.size()) continue;
      // A doubled backslash stays as it is; stepping over its second half keeps that from starting
      // a code.
      if (s[i + 1] == u'\\') {
        ++i;
      } else if (i + 3 < s.size() && (s[i + 1] == u'A' || s[i + 1] == u'C') && s[i + 3] == u';') {
        // Stepping back makes the loop look at the same place again, so that "\A1;\C2;x" loses
        // both codes.
        s.remove(i, 4);
        --i;
      } else if (i + 6 < s.size() && ZacinaNa(s, i, 'U', '+')) {
        ushort n;
        if (CtiHex4(s, i + 3, n)) {
          // The code has seven characters: six go and the seventh is overwritten by the result.
          // Bad digits leave the text untouched.
          s.remove(i, 6);
          s[i] = QChar(n);
        }
      } else if (i + 7 < s.size() && ZacinaNa(s, i, 'M', '+')) {
        ushort n;
        const QChar k = s[i + 3];
        if (k.isDigit() && k.unicode() < 128 && CtiHex4(s, i + 4, n)) {
          s.remove(i, 8);
          s.insert(i, ZnakKodoveStranky(k.unicode() - '0', n));
        }
      }
    }
  }
  if (s.contains(QLatin1String("%%"))) {
    for (qsizetype i = 0; i + 2 < s.size(); ++i) {
      if (s[i] != u'%' || s[i + 1] != u'%') continue;
      const QChar c = s[i + 2];
      const char16_t m = c.toLower().unicode();
      if (m == u'k' || m == u'o' || m == u'u') {
        s.remove(i, 3);
        continue;
      }
      // Dropping the two percent signs leaves the code character at i, where a symbol may replace
      // it: "%%c20" gives "Ø20", while "%%%" gives "%".
      s.remove(i, 2);
      if (m == u'p')
        s[i] = QChar(0xB1);
      else if (m == u'c')
        s[i] = QChar(0xD8);
      else if (m == u'd')
        s[i] = QChar(0xB0);
    }
  }
  return s;
}

Boolean DxfTextJePrazdny(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > u' ') return false;
  return true;
}

void tDxfPismo::PodleStylu(const tDxfStyle* aStyl) {
  if (!aStyl) return;
  Nazev = aStyl->FontName_Pouzit();
  Tucne = aStyl->Bold;
  Kurziva = aStyl->Italic;
}

tDxfMetrikyPisma tDxfPismo::Metriky() const {
  // Texts of a drawing use a handful of fonts; building a font for every text would
  // cost more than drawing it.
  static QHash<QString, tDxfMetrikyPisma> pamet;
  // The flags are always the last two characters, so no two fonts share a key: bold Arial is
  // "Arial10".
  const QString klic = Nazev + QChar(u'0' + Tucne) + QChar(u'0' + Kurziva);
  if (const auto i = pamet.constFind(klic); i != pamet.cend()) return *i;
  tPainterFont f;
  f.SetName(Nazev);
  f.SetHeight(1);
  f.SetStyle(Tucne, Kurziva);
  const tPainterFontMetrics& m = f.Metrics();
  const tDxfMetrikyPisma r{m.CoefficientForCapHeight, m.OffsetForBaseline, m.OffsetForMiddle, m.OffsetForCapHeight};
  pamet.insert(klic, r);
  return r;
}

Double tDxfPismo::Velikost(Double aVyska) const {
  const Double c = Metriky().CoefficientForCapHeight;
  return c != 0 ? aVyska / c : aVyska;
}

const tDxfStyle* DxfStylKresby(const tPlatno& Kde, const QString& aStyleName) {
  const auto* d = dynamic_cast<const tDxf*>(Kde.AktDxf);
  return d ? d->Styles.GetStyle(aStyleName) : nullptr;
}

void tDxfText::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 1:
      Text = DekodujTextDxf(r.ValueAsString());
      break;
    case 7:
      StyleName = r.ValueAsString();
      break;
    case 40:
      Height = r.ValueAsDouble();
      break;
    case 41:
      XScaleFactor = r.ValueAsDouble();
      break;
    case 50:
      Rotation = r.ValueAsDouble();
      break;
    case 72:
      JustHor = static_cast<Byte>(r.ValueAsInteger());
      break;
    case 73:
      JustVert = static_cast<Byte>(r.ValueAsInteger());
      break;
    default:
      if (!DxfCtiBod(r, 10, St) && !DxfCtiBod(r, 11, En)) tDxfEntity::ProcessValue(r);
  }
}

void tDxfText::Save(tDxfWriter& w) const {
  w.WriteString(0, "TEXT");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbText");
  DxfZapisBod(w, 10, St);
  w.WriteDouble(40, Height);
  w.WriteDouble(50, Rotation);
  DxfZapisBod(w, 11, En);
  w.WriteString(1, Text);
  if (!StyleName.isEmpty()) w.WriteString(7, StyleName);
  w.WriteInteger(72, JustHor);
  // The marker comes a second time because TEXT keeps group 73 in a subclass section of its own.
  w.TryWriteSubclassMarker("AcDbText");
  w.WriteInteger(73, JustVert);
}

void tDxfText::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0 || DxfTextJePrazdny(Text)) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  // Anchor points count here, not the extent of the letters: left on the baseline adds St, fit
  // adds both points.
  if ((JustHor == 0 && JustVert == 0) || JustHor == 5) Limits->PridejSouradnice(St, &m);
  if (JustHor != 0 || JustVert != 0) Limits->PridejSouradnice(En, &m);
}

void ZobrazRadekTextu(tPlatno& Kde, const tDxfMatrix& m, const tDxfRadekTextu& t) {
  const Byte JustHor = t.JustHor, JustVert = t.JustVert;
  const tDxfVector& A = (JustHor == 0 && JustVert == 0) || JustHor == 3 || JustHor == 5 ? t.St : t.En;
  const Double r = t.Rotation * std::numbers::pi / 180;
  const tDxfVector a = TransformPoint(A, m);
  // u lies one text height above the anchor in the text's own up direction. Measuring after the
  // transformation brings the scale and turn of m into h and fi: at rotation 0, height 2 and a
  // scale of 3, h is 6 and fi is 90 less 90 degrees, that is 0.
  const tDxfVector u = TransformPoint({A.x - t.Height * std::sin(r), A.y + t.Height * std::cos(r), A.z}, m);
  const Double h = std::hypot(u.x - a.x, u.y - a.y);
  const Double fi = UhelVektoru(u.x - a.x, u.y - a.y) - std::numbers::pi / 2;
  const Byte zarovnani = JustHor == 1 || JustHor == 4 ? 1 : JustHor == 2 ? 2 : 0;
  QString text = t.Text;
  text.replace(QLatin1String("%%c"), QLatin1String("O"));
  text.remove(QLatin1String("%%u"));
  text.replace(QLatin1String("%%p"), QStringLiteral("±"));
  text.replace(QLatin1String("%%d"), QStringLiteral("°"));
  tDxfPismo pismo;
  pismo.PodleStylu(DxfStylKresby(Kde, t.StyleName));
  // The top of the layout lies so far above the anchor that the line the
  // justification names passes through it.
  Double s = h, v = 0;
  // Without metrics the height itself serves as size and the layout's top lies on the anchor.
  // Otherwise, with h 7 and a coefficient of 0.7, s is 10: bottom moves the top up by 10, JustHor
  // 4 on JustVert 0 by 5.
  if (const tDxfMetrikyPisma mp = pismo.Metriky(); mp.CoefficientForCapHeight != 0) {
    s = h / mp.CoefficientForCapHeight;
    switch (JustVert) {
      case 0:
        v = JustHor == 4 ? s * 0.5 : s * mp.OffsetForBaseline;
        break;
      case 1:
        v = s;
        break;
      case 2:
        v = s * mp.OffsetForMiddle;
        break;
      case 3:
        v = s * mp.OffsetForCapHeight;
        break;
      default:
        break;
    }
  }
  Double dx = 0, dy = v;
  OtocBod(dx, dy, fi);
  tUniCanvas& c = *Kde.UniCanvas;
  if (auto l = c.CreateTextLayout(a.x + dx, a.y + dy, 0, 0, s, fi, zarovnani, 0, pismo.Nazev, pismo.Tucne,
                                  pismo.Kurziva, false, false, text, false, zlNezalamovat, 1))
    c.DrawTextLayout(l.get(), c.XXPen.Color(), t.XScaleFactor);
}

void tDxfText::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // The row holds references to this object's fields, so it may not be kept past the call.
  ZobrazRadekTextu(Kde, GetExtrudedMatrix(Matrix, 0),
                   {St, En, Height, XScaleFactor, Rotation, JustHor, JustVert, Text, StyleName});
}

void tDxfText::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  // Must list the fields in the order InternalWrite does. XScaleFactor and StyleName keep the
  // values the object has, 1 and "STANDARD" in a new one.
  aReader.Cti(St, En, Height, Text, Rotation, JustHor, JustVert);
}

void tDxfText::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.Zapis(St, En, Height, Text, Rotation, JustHor, JustVert);
}
