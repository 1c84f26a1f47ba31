// Single-line DXF text (TEXT) and what every DXF text shares: the decoding of the
// control codes in its string, the font of its style and the size that gives capital
// letters the text's height. Texts are drawn in the plan only.
#pragma once

#include "exchange/DxfObjekt.h"

class tDxfStyle;

// The string of a TEXT or MTEXT as read: "\U+XXXX" and "\M+nXXXX" become their
// characters, alignment and colour codes with a one-character value disappear,
// "%%p", "%%c" and "%%d" become "±", "Ø" and "°", the "%%" toggles disappear.
QString DekodujTextDxf(QString s);

// Nothing but spaces and control characters.
Boolean DxfTextJePrazdny(const QString& s);

// Ratios of a font to its size: the capital height (0 when the font has no metrics) and
// the baseline, the middle and the cap line below the top of a line.
struct tDxfMetrikyPisma {
  Double CoefficientForCapHeight = 0, OffsetForBaseline = 0, OffsetForMiddle = 0, OffsetForCapHeight = 0;
};

// Font of a DXF text: Arial unless its style names another.
struct tDxfPismo {
  QString Nazev = QStringLiteral("Arial");  // NOI18N: a font
  Boolean Tucne = false, Kurziva = false;

  void PodleStylu(const tDxfStyle* aStyl);
  // Looked up once per font.
  tDxfMetrikyPisma Metriky() const;
  // The font size whose capitals are aVyska high; aVyska itself without metrics.
  Double Velikost(Double aVyska) const;
};

// The style of the drawing being drawn on Kde; nullptr when it has none of the name.
const tDxfStyle* DxfStylKresby(const tPlatno& Kde, const QString& aStyleName);

// One line of text as TEXT and ATTRIB place it: from the first point, or from the
// alignment point when justified, at a height of capital letters.
struct tDxfRadekTextu {
  const tDxfVector& St;
  const tDxfVector& En;
  Double Height, XScaleFactor;
  // Degrees counter-clockwise.
  Double Rotation;
  Byte JustHor, JustVert;
  const QString& Text;
  const QString& StyleName;
};

// Drawn with the pen as set, through the OCS matrix m.
void ZobrazRadekTextu(tPlatno& Kde, const tDxfMatrix& m, const tDxfRadekTextu& t);

class tDxfText : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 7; }
  // The alignment points the justification uses; nothing for an empty text.
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  // Fitted and aligned texts are drawn from their first point at their own height.
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  // Neither the width factor nor the style is cached.
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector St, En;
  Double Height = 0;
  Double XScaleFactor = 1;
  QString Text;
  // Degrees counter-clockwise.
  Double Rotation = 0;
  // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit.
  Byte JustHor = 0;
  // 0 baseline, 1 bottom, 2 middle, 3 top.
  Byte JustVert = 0;
  QString StyleName = QStringLiteral("STANDARD");  // NOI18N: DXF's own name
};
