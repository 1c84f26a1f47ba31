// Small readers of GML, the geometry of the cadastral exchange files: the list of numbers
// of a coordinate text and a point. Positions stay as the file gives them until they are
// converted to the plan by a function the caller supplies.
#pragma once

#include "core/Typy.h"

#include <QString>

#include <functional>
#include <vector>

namespace pugi {
class xml_node;
}

// A grid position as the file gives it (its horizontal and vertical value) to plan
// coordinates; false when it cannot be converted.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<Boolean(Double VstupVodorovne, Double VstupSvisle, Double& VystupX, Double& VystupY)>;

// The numbers of a GML coordinate text ("pos", "posList").
class tGmlSeznamHodnot {
public:
  void Clear();
  void Add(Double aValue);
  // Gives back the room beyond the count.
  void Trim();
  // Numbers separated by blanks, TABs and line ends, with a decimal point; a token that
  // is no number raises EConvertError and leaves the numbers before it.
  void NactiHodnoty(const QString& aZdroj);
  // Raises for an index outside 0 .. Count - 1.
  Double GetValues(Integer aIndex) const;
  Integer Count() const { return fCount; }
  Integer Kapacita() const { return static_cast<Integer>(fValues.size()); }

private:
  // Its length is the capacity; the first fCount values are the list.
  std::vector<Double> fValues;
  Integer fCount = 0;
};

class tGmlAbstractGeometry {
public:
  virtual ~tGmlAbstractGeometry() = default;

  QString id;

  // Nothing for an empty node.
  virtual void NactiZXml(const pugi::xml_node& Zdroj);
  virtual Boolean PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod);
};

class tGmlPoint : public tGmlAbstractGeometry {
public:
  Double x = 0, y = 0;

  // The first two numbers of its "pos"; fewer than two leave the point where it is.
  void NactiZXml(const pugi::xml_node& Zdroj) override;
  // Without a function the point stays as read.
  Boolean PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod) override;
};
