// One colour scheme of the work area: six swatches (surface, selected elements, points,
// points only for moving, the selected point, guide lines) and a button that puts the
// scheme's factory colours back into the swatches. The configuration changes only when
// the dialog that holds the frame takes the swatches with Ziskej.
#pragma once

#include <QGroupBox>
#include <array>
#include <QCoreApplication>

struct tConfigBarvy;
class QAction;
class tBarva;

class TfrBarevneSchemaFrame : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TfrBarevneSchemaFrame)
public:
  TfrBarevneSchemaFrame(const QString& aNadpis, QWidget* aParent = nullptr);

  void Nastav(const tConfigBarvy& aBarvy);
  void Ziskej(tConfigBarvy& aBarvy) const;
  // Which factory colours the button restores: those of the light surface or the dark one.
  void NastavVychoziSchema(bool aSvetle) { fVychoziSchemaSvetle = aSvetle; }
  void aTovarniNastaveniExecute();

  tBarva *eBarvaPlochy, *eBarvaVybranych, *eBarvaBodu, *eBarvaBodu1, *eBarvaAktBodu, *eBarvaVodicichCar;
  QAction* aTovarniNastaveni;

private:
  // The swatches in the order of the scheme's fields.
  std::array<tBarva*, 6> Vzorky() const;

  bool fVychoziSchemaSvetle = false;
};
