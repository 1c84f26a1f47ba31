// The pen and the fill brush of the abstract canvas. Back ends watch OnChange to keep
// their device objects in step.
#pragma once

#include "core/Typy.h"

#include <functional>
#include <vector>

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Platform pen styles, in their original order.
enum TPenStyle : Byte {
  psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate
};

// Platform brush styles, in their original order.
enum TBrushStyle : Byte {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

// Dash and gap lengths of a user-defined line style.
using tDruhyCarCarky = std::vector<Single>;

// Fill brush: colour and style; white and solid when created.
class TBrush : public TObject {
public:
  TColor Color() const { return fColor; }
  void SetColor(TColor aValue);
  TBrushStyle Style() const { return fStyle; }
  void SetStyle(TBrushStyle aValue);
  void Assign(const TBrush& aSource);

  TNotifyEvent OnChange;

private:
  void Changed();

  TColor fColor = 0xFFFFFF;
  TBrushStyle fStyle = bsSolid;
};

class tUniPen : public TObject {
public:
  tUniPen();

  // Opaque BGRA.
  TAlphaColor ColorBgra() const { return fColorBgra; }
  void SetColorBgra(TAlphaColor aValue);
  // The colour without its alpha; setting it makes the pen opaque.
  TColor Color() const;
  void SetColor(TColor aValue);
  // Device units, never below MinWidth.
  Single Width() const { return fWidth; }
  void SetWidth(Single aValue);
  Boolean LineJoinsRounded() const { return fLineJoinsRounded; }
  void SetLineJoinsRounded(Boolean aValue);
  Boolean DashCapsRounded() const { return fDashCapsRounded; }
  void SetDashCapsRounded(Boolean aValue);
  TPenStyle Style() const { return fStyle; }
  void SetStyle(TPenStyle aValue);
  // Used with psUserStyle.
  const tDruhyCarCarky& UserDashes() const { return fUserDashes; }
  void SetUserDashes(const tDruhyCarCarky& aValue);
  Single MinWidth() const { return fMinWidth; }
  void SetMinWidth(Single aValue);

  void SetDefaults();
  // Copies another pen's settings with one change notification; other objects are ignored.
  void Assign(const TObject* aSource);

  TNotifyEvent OnChange;

private:
  void Changed();

  TAlphaColor fColorBgra = 0xFF000000u;
  Single fWidth = 1;
  Boolean fLineJoinsRounded = true;
  Boolean fDashCapsRounded = true;
  TPenStyle fStyle = psSolid;
  tDruhyCarCarky fUserDashes;
  Single fMinWidth = 1;
};

// Keeps a copy of a pen's settings and puts them back when it goes out of scope.
class TUniPenRecall {
public:
  explicit TUniPenRecall(tUniPen& aRPen);
  ~TUniPenRecall();
  TUniPenRecall(const TUniPenRecall&) = delete;
  TUniPenRecall& operator=(const TUniPenRecall&) = delete;

private:
  tUniPen& fReference;
  tUniPen fStorage;
};
