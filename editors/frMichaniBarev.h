// The share of a second colour in percent, typed or set with a slider whose track runs
// from the first colour to the second.
#pragma once

#include "widgets/frKryti.h"

#include <QCoreApplication>

class TfrMichaniBarevFrame : public TfrKrytiFrame {
  Q_DECLARE_TR_FUNCTIONS(TfrMichaniBarevFrame)
public:
  explicit TfrMichaniBarevFrame(QWidget* aParent = nullptr);

  void PripravPosuvnik(TColor aBarva1, TColor aBarva2);

private:
  TColor fBarva1 = clBlue;
  TColor fBarva2 = clWhite;
};
