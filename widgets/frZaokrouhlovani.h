// One rounding rule: round to multiples of a number, in one of four ways.
#pragma once

#include "core/Zaokrouhlovani.h"

#include <QWidget>
#include <QCoreApplication>

class QComboBox;

class TfrZaokrouhlovaniFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrZaokrouhlovaniFrame)
public:
  explicit TfrZaokrouhlovaniFrame(QWidget* aParent = nullptr);
  void Nastav(const tZaokrouhlovani& aZaokr);
  // A multiple that is empty, unreadable, 0 or less is 1; no way chosen is "5 to even".
  tZaokrouhlovani Dej() const;

  QComboBox* eNaNasobky;
  QComboBox* eSmer;
};
