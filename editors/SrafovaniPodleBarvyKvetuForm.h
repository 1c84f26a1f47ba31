// "Šrafování podle barvy kvetení": how opaque the solid fill in the flower colour is and
// how much white lightens it. The project remembers the values confirmed last.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class tProjekt;
class TfrKrytiFrame;
class TfrMichaniBarevFrame;

class TSrafovaniPodleBarvyKvetuForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TSrafovaniPodleBarvyKvetuForm)
public:
  explicit TSrafovaniPodleBarvyKvetuForm(QWidget* aParent = nullptr);

  // aProjekt may be none; aBarvaProUkazku (BGRA, 0 none) colours the sliders.
  void Nastav(tProjekt* aProjekt, TAlphaColor aBarvaProUkazku);
  void aOkExecute() override;

  TfrKrytiFrame* frKryti;
  TfrMichaniBarevFrame* frMichaniBarev;
  // After OK: 0 to 1.
  Single vyb_Kryti = 0;
  Single vyb_PomerBile = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tProjekt* fProjekt = nullptr;
  TColor fBarvaProUkazku = 255;
};

// The flower colour lightened by the share of white, every channel and alpha alike;
// 0 (no flower colour) stays 0.
TAlphaColor BarvaSrafovaniPodleKvetu(TAlphaColor aBarvaKvetu, Single aPomerBile);
