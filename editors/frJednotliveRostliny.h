// The plan marks of the single plants of a row or group planting: none, small or large
// slanted or upright crosses, small or large circles.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>

class QComboBox;

class TfrJednotliveRostlinyFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrJednotliveRostlinyFrame)
public:
  explicit TfrJednotliveRostlinyFrame(QWidget* aParent = nullptr);

  // The item index; -1 when none is chosen (the edited elements differ).
  Integer Hodnota() const;
  void NastavHodnotu(Integer aHodnota);

  QComboBox* eZnacka;
};
