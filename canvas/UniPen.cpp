/*
 * Keeps the settings of a fill brush and a pen and tells a listener through OnChange when they
 * change. Most setters return early on an equal value, so a listener is not called for nothing.
 * The new value is stored before the call, so the handler reads the current state.
 */
#include "canvas/UniPen.h"

#include "core/Barvy.h"

void TBrush::Changed() {
  if (OnChange) OnChange(this);
}

void TBrush::SetColor(TColor aValue) {
  if (aValue == fColor) return;
  fColor = aValue;
  Changed();
}

void TBrush::SetStyle(TBrushStyle aValue) {
  if (aValue == fStyle) return;
  fStyle = aValue;
  Changed();
}

void TBrush::Assign(const TBrush& aSource) {
  fColor = aSource.fColor;
  fStyle = aSource.fStyle;
  Changed();
}

tUniPen::tUniPen() { SetDefaults(); }

void tUniPen::Changed() {
  if (OnChange) OnChange(this);
}

void tUniPen::SetColorBgra(TAlphaColor aValue) {
  if (aValue == fColorBgra) return;
  fColorBgra = aValue;
  Changed();
}

TColor tUniPen::Color() const { return PrevedBgraNaBarvu(fColorBgra); }

void tUniPen::SetColor(TColor aValue) { SetColorBgra(PrevedBarvuNaBgraAlfa(aValue, 1)); }

void tUniPen::SetWidth(Single aValue) {
  // Raised before the comparison: with width and minimum both 1, asking for 0.5 gives 1 and
  // notifies nobody.
  if (aValue < fMinWidth) aValue = fMinWidth;
  if (aValue == fWidth) return;
  fWidth = aValue;
  Changed();
}

void tUniPen::SetLineJoinsRounded(Boolean aValue) {
  if (aValue == fLineJoinsRounded) return;
  fLineJoinsRounded = aValue;
  Changed();
}

void tUniPen::SetDashCapsRounded(Boolean aValue) {
  if (aValue == fDashCapsRounded) return;
  fDashCapsRounded = aValue;
  Changed();
}

void tUniPen::SetStyle(TPenStyle aValue) {
  if (aValue == fStyle) return;
  fStyle = aValue;
  Changed();
}

void tUniPen::SetUserDashes(const tDruhyCarCarky& aValue) {
  fUserDashes = aValue;
  Changed();
}

void tUniPen::SetMinWidth(Single aValue) {
  if (aValue == fMinWidth) return;
  fMinWidth = aValue;
  // The new minimum is already stored, so SetWidth accepts it. Raising it to 3 over a width of 1
  // widens the pen with one notification, sent by SetWidth.
  if (fMinWidth > fWidth)
    SetWidth(fMinWidth);
  else
    Changed();
}

void tUniPen::SetDefaults() {
  fColorBgra = 0xFF000000u;
  fWidth = 1;
  fLineJoinsRounded = true;
  fDashCapsRounded = true;
  fStyle = psSolid;
  fUserDashes.clear();
  fMinWidth = 1;
  Changed();
}

void tUniPen::Assign(const TObject* aSource) {
  const auto* zdroj = dynamic_cast<const tUniPen*>(aSource);
  // The cast also gives nullptr for a null source.
  if (zdroj == nullptr || zdroj == this) return;
  fColorBgra = zdroj->fColorBgra;
  // Width and minimum are copied directly, as SetWidth would clamp to the old minimum and notify
  // early. OnChange stays each pen's own.
  fWidth = zdroj->fWidth;
  fLineJoinsRounded = zdroj->fLineJoinsRounded;
  fDashCapsRounded = zdroj->fDashCapsRounded;
  fStyle = zdroj->fStyle;
  fUserDashes = zdroj->fUserDashes;
  fMinWidth = zdroj->fMinWidth;
  Changed();
}

// The stored copy has no listener, so saving is silent; restoring notifies the pen's listener, and
// the pen must outlive this object.
TUniPenRecall::TUniPenRecall(tUniPen& aRPen) : fReference(aRPen) { fStorage.Assign(&aRPen); }

TUniPenRecall::~TUniPenRecall() { fReference.Assign(&fStorage); }
