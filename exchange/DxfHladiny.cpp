/*
 * Holds a drawing's layer table and moves it between DXF group codes, the compact internal format
 * and a tab-separated visibility text. Layer pointers stay valid while the table grows, because it
 * owns each layer separately; Clear, which InternalRead calls first, ends them. Color2 is derived
 * and goes into neither saved form, so PrepareColor2 has to run once the colours have been read.
 */
#include "exchange/DxfHladiny.h"

#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfZapis.h"

void tDxfLayer::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 2:
      Name = r.ValueAsString();
      break;
    case 62:
      Color = static_cast<SmallInt>(r.ValueAsInteger());
      // Group 70 may come before or after 62: the frozen flag is honoured here and case 70 clears
      // the visibility itself, so both orders hide a frozen layer. A negative colour number marks
      // a layer switched off.
      Visible2D = Color >= 0 && !IsFrozen;
      break;
    case 70:
      if (r.ValueAsInteger() & 1) {
        IsFrozen = true;
        Visible2D = false;
      }
      break;
    case 370:
      LineWeight = static_cast<SmallInt>(r.ValueAsInteger());
      break;
    case 420:
      ColorRgb = r.ValueAsTrueColor();
      break;
    default:
      tDxfObject::ProcessValue(r);
  }
}

void tDxfLayer::Save(tDxfWriter& w) const {
  w.WriteString(0, "LAYER");
  tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
  w.TryWriteSubclassMarker("AcDbLayerTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(62, Color);
  w.WriteInteger(70, 0);
  w.WriteString(6, "CONTINUOUS");
  if (w.DxfVersion() >= Dxf2004) w.WriteString(390, "F");
}

void tDxfLayer::InternalRead(tDxfInternalReader& aReader) {
  // The calls pass no field names, so their order must match InternalWrite.
  aReader.ReadString(Name);
  aReader.ReadSmallint(Color);
  aReader.ReadBoolean(IsFrozen);
  aReader.ReadBoolean(Visible2D);
}

void tDxfLayer::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteString(Name);
  aWriter.WriteSmallint(Color);
  aWriter.WriteBoolean(IsFrozen);
  aWriter.WriteBoolean(Visible2D);
}

void tDxfLayer::PrepareColor2() { Color2 = AciColor(Color, ColorRgb); }

QString tDxfLayer::NormalizeLayerName(const QString& aName) {
  static const QString zakazane = QStringLiteral("!\"'()*,./:<=>?\\`|\u00A7");
  QString r = aName;
  // One character replaces one, so only the cut below changes the length: "A/B 1" becomes "A_B_1".
  // Spaces and control characters are replaced too.
  for (QChar& c : r)
    if (c.unicode() <= 0x20 || zakazane.contains(c)) c = u'_';
  return r.left(31);
}

void tDxfLayers::Add(std::unique_ptr<tDxfLayer> aLayer) { fList.push_back(std::move(aLayer)); }

Integer tDxfLayers::GetLayerNr(const QString& SrName) const {
  for (size_t i = 0; i < fList.size(); ++i)
    if (fList[i]->Name.compare(SrName, Qt::CaseInsensitive) == 0) return static_cast<Integer>(i);
  return -1;
}

tDxfLayer* tDxfLayers::DejNeboVytvor(const QString& aName) {
  const Integer i = GetLayerNr(aName);
  if (i >= 0) return GetItem(i);
  auto l = std::make_unique<tDxfLayer>(this, RootDxf);
  l->Name = aName;
  // A layer made after the table's own PrepareColor2 pass would otherwise keep Color2 at 0.
  l->PrepareColor2();
  fList.push_back(std::move(l));
  return fList.back().get();
}

void tDxfLayers::CreateLayer0() { DejNeboVytvor(QStringLiteral("0")); }

void tDxfLayers::PrepareColor2() {
  for (auto& l : fList) l->PrepareColor2();
}

void tDxfLayers::VynulujPocetEntit() {
  for (auto& l : fList) l->PocetEntit = 0;
}

QString tDxfLayers::GetVisibilityString() const {
  QStringList casti;
  for (const auto& l : fList) casti << (l->Visible2D ? u'1' : u'0') + l->Name;
  return casti.join(u'\t');
}

void tDxfLayers::UseVisibilityString(const QString& Visibility) {
  // Skipping empty parts guarantees that kus[0] exists; the part "0AXES" hides the layer AXES.
  for (const QString& kus : Visibility.split(u'\t', Qt::SkipEmptyParts))
    SetVisibilityByName(kus.mid(1), kus[0] == u'1');
}

void tDxfLayers::SetVisibilityByName(const QString& aLayerName, Boolean aVisible) {
  const Integer i = GetLayerNr(aLayerName);
  if (i >= 0) GetItem(i)->Visible2D = aVisible;
}

void tDxfLayers::Save(tDxfWriter& w) const {
  w.WriteString(2, "LAYER");
  tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbSymbolTable");
  w.WriteInteger(70, Count());
  for (const auto& l : fList) l->Save(w);
}

void tDxfLayers::InternalRead(tDxfInternalReader& aReader) {
  Clear();
  Integer n = 0;
  aReader.ReadInteger(n);
  // The end test stops a count larger than the data from filling the table with default layers.
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) {
    auto l = std::make_unique<tDxfLayer>(this, aReader.Dxf());
    l->InternalRead(aReader);
    fList.push_back(std::move(l));
  }
}

void tDxfLayers::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteInteger(Count());
  for (const auto& l : fList) l->InternalWrite(aWriter);
}
