// The line width chooser of the hatching picker: "vlasová" and the twelve heavy widths,
// captioned at the drawing scale 1:100.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>

class QComboBox;
class QLabel;

class TfrTloustkaCary : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrTloustkaCary)
public:
  explicit TfrTloustkaCary(QWidget* aParent = nullptr);

  QLabel* lTloustkaCary;
  QComboBox* eTloustkaCary;
  Double fMeritko = 100;

  // A code outside the list selects nothing; the list is not rebuilt.
  void Nastav(Integer aHodnota, Double aMeritko);
  Integer AktHodnota() const;
  Boolean JeVyplneno() const { return AktHodnota() >= 0; }

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
};
