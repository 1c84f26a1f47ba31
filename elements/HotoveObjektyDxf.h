// What the elements that place a maker's ready-made object ask of the makers' catalogue,
// which lives in the exchange library above them: the product's texts and its drawings
// for the plan and the 3D views. The application installs the catalogue at start;
// without one the elements draw their placeholder.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

#include <QString>

class tPlatno;

class iHotoveObjektyDxf {
public:
  virtual ~iHotoveObjektyDxf() = default;
  // Whether the catalogue holds the product (letter case ignored); its name and
  // description then.
  virtual Boolean DejPopisVyrobku(const QString& aIdVyrobce, const QString& aIdVyrobku, QString& aNazev,
                                  QString& aPopis) = 0;
  // Draws the product's 2D drawing with its reference point at (ax, ay) turned by au
  // radians, in the current pen; false when there is no drawing to draw.
  virtual Boolean Zobraz2D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku,
                           Boolean aDopadovaPlocha, Double ax, Double ay, Double au) = 0;
  // The 2D drawing's extent around the reference point in metres, impact area shown;
  // false without a drawing.
  virtual Boolean Limity2D(const QString& aIdVyrobce, const QString& aIdVyrobku, tDoubleRect& aLimity) = 0;
  // Draws the 3D model with its reference point at the GL origin; false without one.
  virtual Boolean Zobraz3D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku) = 0;
};

void NastavHotoveObjektyDxf(iHotoveObjektyDxf* aKatalog);
iHotoveObjektyDxf* HotoveObjektyDxf();
