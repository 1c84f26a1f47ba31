// The main window's timer work for every open project: automatic saving once a minute,
// each project as often as the autosave interval of the settings asks, and the steps of
// the shadow animation.
#pragma once

#include <QObject>

class QTimer;
class TMainForm;

class tCasovaceHlavnihoOkna : public QObject {
public:
  // Runs from the window's creation to its end.
  explicit tCasovaceHlavnihoOkna(TMainForm& aHlavni);

  // The timers of that main window; nullptr before they are made.
  static tCasovaceHlavnihoOkna* Okna(const TMainForm& aHlavni);

  // One tick of AutoUkladani: every view window offers its project; a project shown in
  // several windows saves at most once, since its interval starts again with the save.
  void AutomatickeUkladani();
  // One tick of tmAnimaceStinu: each open project once takes its animation step.
  void AnimaceStinu();

  QTimer* AutoUkladani;
  QTimer* tmAnimaceStinu;
  // Trims the memory cache of web map pictures.
  QTimer* tmSpravaCache;
  // Once a minute: the clean-ups of the disk caches that are due.
  QTimer* tmUdrzba;

private:
  TMainForm& fHlavni;
};
