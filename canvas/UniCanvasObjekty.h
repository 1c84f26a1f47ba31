// Objects a canvas makes for texts and gradient fills. The caller that asked for one
// owns it.
#pragma once

#include "core/Typy.h"

#include <vector>

class tPlatno;
class tRazitkaTextu;

class tUniCanvasBasicObject : public TObject {
public:
  explicit tUniCanvasBasicObject(tPlatno* aPlatno) : fPlatno(aPlatno) {}
  // The drawing context of the canvas that made the object.
  tPlatno* Platno() const { return fPlatno; }

protected:
  tPlatno* fPlatno;
};

// World units.
struct tUniCanvasTextMetrics {
  Boolean Ready = false;
  Double Left = 0, Top = 0, Width = 0, WidthIncludingWhiteSpace = 0, Height = 0;
  Integer LineCount = 0;
};

// A prepared text anchored at the top-left corner of its box.
class tUniCanvasTextLayout : public tUniCanvasBasicObject {
public:
  tUniCanvasTextLayout(tPlatno* aPlatno, Double aX1, Double aY1, Double aSirkaPole,
                       Double aVyskaPole, Double aUhelRad);

  virtual tUniCanvasTextMetrics GetMetrics();
  virtual void MoveTo(Double aNewX1, Double aNewY1);
  // The new anchor turned by the text's own angle about (aStredX, aStredY).
  virtual void MoveToWithRotation(Double aStredX, Double aStredY, Double aNewX1, Double aNewY1);

  tUniCanvasTextMetrics Metrics() { return GetMetrics(); }
  // The glyphs to draw from, kept by the caller for the layouts of the same text on all
  // threads; nullptr: those of the layout's own.
  virtual void SdilejRazitka(tRazitkaTextu* aRazitka) {}

  // Draws the box of the text, not the text: the caller draws that with DrawTextLayout.
  void Zobraz(TColor aBarvaVyplne, Boolean aVyplnit, TColor aBarvaOhraniceni, Boolean aOhranicit,
              Single aOpacity);

  Double X1, Y1, SirkaPole, VyskaPole, UhelRad;

protected:
  tUniCanvasTextMetrics fMetrics;
};

struct tUniCanvasGradientStop {
  Single Position = 0;  // 0..1
  TAlphaColor ColorBgra = 0;
};
using tUniCanvasGradientStops = std::vector<tUniCanvasGradientStop>;

class tUniCanvasGradientStopCollection : public tUniCanvasBasicObject {
public:
  using tUniCanvasBasicObject::tUniCanvasBasicObject;

  const tUniCanvasGradientStops& Stops() const { return fStops; }
  void AddStop(const tUniCanvasGradientStop& aStop) { fStops.push_back(aStop); }
  void SetStops(const tUniCanvasGradientStops& aStops) { fStops = aStops; }
  void Clear() { fStops.clear(); }

private:
  tUniCanvasGradientStops fStops;
};

// A linear gradient between two world points; the stop collection is not owned.
class tUniCanvasLinearGradientBrush : public tUniCanvasBasicObject {
public:
  tUniCanvasLinearGradientBrush(tPlatno* aPlatno, Double aStartX, Double aStartY, Double aEndX,
                                Double aEndY,
                                tUniCanvasGradientStopCollection* aGradientStopCollection);

  Double StartX() const { return fStartX; }
  Double StartY() const { return fStartY; }
  Double EndX() const { return fEndX; }
  Double EndY() const { return fEndY; }
  tUniCanvasGradientStopCollection* GradientStopCollection() const {
    return fGradientStopCollection;
  }

  virtual void ChangeDirection(Double aStartX, Double aStartY, Double aEndX, Double aEndY);

protected:
  Double fStartX, fStartY, fEndX, fEndY;
  tUniCanvasGradientStopCollection* fGradientStopCollection;
};
