// Multi-line DXF text (MTEXT), a paragraph with inline format codes placed by an
// attachment point and wrapped at a reference width, and the attribute values of
// inserted blocks (ATTRIB), which are drawn the same way.
#pragma once

#include "exchange/DxfObjekt.h"

// An MTEXT string without its format codes, and the font and width factor its first
// \f and \W codes choose.
struct tFormatMtext {
  QString Text;
  Boolean FontGiven = false;
  QString FontName;
  Boolean Bold = false, Italic = false;
  Boolean WidthGiven = false;
  Double WidthFactor = 1;
};
tFormatMtext RozeberFormatMtext(const QString& s);

class tDxfMtext : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  // Groups 3 and 1 are the text in chunks; group 50 gives the direction too.
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 8; }
  // The insertion point; nothing for an empty text.
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  // Neither the reference width nor the style is cached.
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector InsertionPoint;
  tDxfVector AxisDirection;
  Double Height = 0;
  // 0: the text does not wrap.
  Double ReferenceRectangleWidth = 0;
  // 1..9: top, middle, bottom rows of left, centre, right.
  Byte AttachmentPoint = 0;
  QString Text;
  QString StyleName = QStringLiteral("STANDARD");  // NOI18N: DXF's own name
  Double LineSpacingFactor = 0;
};

// An attribute is one line of text placed as a TEXT is: its width factor (41),
// justification (72, 74) and alignment point (11) are its own, as are Tag and Flag; the
// other groups take their MTEXT meanings.
class tDxfAttrib : public tDxfMtext {
public:
  using tDxfMtext::tDxfMtext;
  void ProcessValue(tDxfReader& r) override;
  // Written after its insert.
  void Save(tDxfWriter& w) const override { UlozAtribut(w, "ATTRIB", "AcDbAttribute", nullptr); }
  Integer GetInternalEntityType() const override { return 9; }
  // Nothing for an invisible attribute.
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  QString Tag;
  // Bit 0: invisible.
  Byte Flag = 0;
  // The justification as a TEXT's; the cache keeps none of these, so a cached
  // attribute stands left on its insertion point.
  tDxfVector AlignmentPoint;
  Double XScaleFactor = 1;
  Byte JustHor = 0, JustVert = 0;

protected:
  // As a TEXT of the attribute's direction, then tag and flags; with a prompt for a
  // definition.
  void UlozAtribut(tDxfWriter& w, const char* aTyp, const char* aZnacka, const QString* aPrompt) const;
  // The insert, for which the attribute list stands in.
  uint64_t HandleVlastnika() const override;
};

// An attribute definition inside a block. Its value is the default the inserts
// replace with their own attributes, so only a constant one (flag bit 1), which the
// inserts carry no attribute for, is drawn. The cache keeps it as an attribute,
// invisible unless constant.
class tDxfAttDef : public tDxfAttrib {
public:
  using tDxfAttrib::tDxfAttrib;
  // Group 3 is the prompt, not text.
  void ProcessValue(tDxfReader& r) override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;
  void Save(tDxfWriter& w) const override { UlozAtribut(w, "ATTDEF", "AcDbAttributeDefinition", &Prompt); }
  uint64_t HandleVlastnika() const override { return tDxfObject::HandleVlastnika(); }

  QString Prompt;

private:
  Boolean Konstantni() const { return Flag & 2; }
};
