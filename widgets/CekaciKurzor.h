// The hourglass while a command works or prepares its dialog; the normal cursor after,
// also on an error.
#pragma once

#include <QApplication>

class tCekaciKurzor {
public:
  tCekaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~tCekaciKurzor() { QApplication::restoreOverrideCursor(); }
  tCekaciKurzor(const tCekaciKurzor&) = delete;
  tCekaciKurzor& operator=(const tCekaciKurzor&) = delete;
};
