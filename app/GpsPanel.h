// The floating GPS panel of the main window: the current position from the location
// service with its accuracy, a symbol coloured by the accuracy, and the buttons of the
// GPS actions. The location service runs from the first check of "GPS" until it is
// unchecked again; closing the panel only hides it.
#pragma once

#include "app/StavovyRadekPanely.h"
#include "core/Poloha.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QColor>

class QHBoxLayout;
class QLabel;
class TMainForm;
class tMyLocationObject;

// The accuracy colour: up to 5 m lime, 10 m yellow, 15 m orange, else (and unknown) red.
QColor BarvaPresnostiGps(Double aChybaM);

class TGpsPanel : public TPlovouciPanel {
  Q_DECLARE_TR_FUNCTIONS(TGpsPanel)
public:
  explicit TGpsPanel(TMainForm& aHlavni);

  // The panel of that main window; nullptr before it is made.
  static TGpsPanel* Panel(const TMainForm& aHlavni);

  // "GPS": switches the service as the action's check says (a service that cannot start
  // is reported and the check goes off again), then the main window shows the panel.
  void aGpsPanelExecute(Boolean aZaskrtnuto);
  // "Zavřít panel GPS": hides the panel, the service goes on.
  void aGpsPanelZavritExecute();
  // The service's new position: the labels, the accuracy colour and, when the position
  // appeared or went, the main window's actions.
  void GpsPolohaZmenena(const tMyLocationData& aLastCoords, const tMyLocationData& aNewLocation);

  tMyLocationObject* LocationObject;
  QLabel* eGpsPozice;
  QLabel* eGpsPresnost;
  QFrame* eGpsPresnostSymbol;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  // Buttons of the GPS actions once these exist.
  void PripojAkce();

  TMainForm& fHlavni;
  // 0 until the panel is placed for the first time.
  Integer fUmisten = 0;
  QHBoxLayout* fHlava;
  QHBoxLayout* fTlacitka;
};

// The last position of the main window's location service; a cleared record without one.
tMyLocationData DejAktualniGpsLocation(const TMainForm& aHlavni);
