// "Zvětšený vzhled rostliny": a plant's drawn appearance shown large, on a background
// colour of the user's choice.
#pragma once

#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <QCoreApplication>

class tBarva;
class tGlCanvas;
class tVDFtvar;

class TVzhledVelkyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TVzhledVelkyForm)
public:
  explicit TVzhledVelkyForm(QWidget* aParent = nullptr);
  ~TVzhledVelkyForm() override;

  void Nastav(const tTvar& aTvarKoruny, tVDFtvar* aVDFTvar, Double aSirka, Double aVyska, Byte aBarvaListu,
              Byte aBarvaKmene);

  tTvar TvarKoruny{};
  tVDFtvar* VDFTvar = nullptr;
  Double Sirka = 0, Vyska = 0;
  Byte BarvaListu = 0, BarvaKmene = 0;

  tBarva* Pozadi;
  QWidget* pTvar;
  QWidget* pxTvar;
  // The off-screen canvas kept between paints.
  std::unique_ptr<tGlCanvas> GlPlatnoDreviny;
  Integer GlPlatnoDrevinySirka = 0, GlPlatnoDrevinyVyska = 0;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

public:
  // Closing frees the off-screen canvas.
  void done(int aVysledek) override;
};

// Shows the shape large, modally, as the plant with this crown outline, size and colours.
void UkazVelkyNahled(tVDFtvar* aTvar, const tTvar& TvarKoruny, Double aSirka, Double aVyska, Byte BarvaListu,
                     Byte BarvaKmene, QWidget* aOwner);
