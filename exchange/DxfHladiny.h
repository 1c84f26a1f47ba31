// The layers of a DXF drawing with their colour and their visibility in the plan.
// Names compare without regard to letter case; the first layer of a name wins.
#pragma once

#include "exchange/DxfObjekt.h"

#include <QStringList>

class tDxfLayer : public tDxfObject {
public:
  tDxfLayer(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {}

  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;
  // Color2 from the true colour, else the palette colour, else the fallback.
  void PrepareColor2();
  // A name other programs accept: separators and punctuation become "_", at most 31
  // characters.
  static QString NormalizeLayerName(const QString& aName);

  QString Name;
  SmallInt Color = 7;
  TColor ColorRgb = -1;
  TColor Color2 = 0;
  Boolean IsFrozen = false;
  Boolean Visible2D = true;
  SmallInt LineWeight = -3;
  Int64 PocetEntit = 0;
};

class tDxfLayers : public tDxfObject {
public:
  tDxfLayers(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {}

  void Add(std::unique_ptr<tDxfLayer> aLayer);
  void Clear() { fList.clear(); }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  tDxfLayer* GetItem(Integer i) const { return fList.at(static_cast<size_t>(i)).get(); }
  // −1 when no layer has the name.
  Integer GetLayerNr(const QString& SrName) const;
  // The layer of the name, appended (visible, default colour) when missing.
  tDxfLayer* DejNeboVytvor(const QString& aName);
  void CreateLayer0();
  void PrepareColor2();
  void VynulujPocetEntit();

  // "1" or "0" and the name per layer, TAB between layers.
  QString GetVisibilityString() const;
  // Names the table lacks are ignored; layers the text does not name keep their state.
  void UseVisibilityString(const QString& Visibility);
  void SetVisibilityByName(const QString& aLayerName, Boolean aVisible);

  // From the table's group 2 on; the caller writes TABLE and ENDTAB.
  void Save(tDxfWriter& w) const override;
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

private:
  std::vector<std::unique_ptr<tDxfLayer>> fList;
};
