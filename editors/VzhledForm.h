// "Vzhled rostliny": picks a plant's old-style appearance shape from the shape
// catalogue, every shape drawn as a small picture of the plant, seven to a row.
#pragma once

#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

class QAction;
class tGlCanvas;
class tKresliciPanel;

class TVzhledForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TVzhledForm)
public:
  static constexpr Integer Sloupcu = 7, VelikostBunky = 100;

  explicit TVzhledForm(QWidget* aParent = nullptr);
  ~TVzhledForm() override;

  // Selects the first shape of id i (else the selection stays); the rest draws the pictures.
  void Nastav(Integer i, const tTvar& aTvarKoruny, Single aSirka, Single aVyska, Byte aBarvaListu, Byte aBarvaKmene);
  Integer Radku() const;
  // The shape id of the cell, -1 for an empty cell.
  Integer IdBunky(Integer aSloupec, Integer aRadek) const;
  void VyberBunku(Integer aSloupec, Integer aRadek);
  void aPouzitExecute();
  void aVelkyExecute();

  // The ids of the catalogue's existing shapes, in catalogue order.
  std::vector<Integer> Seznam;
  tTvar TvarKoruny{};
  Single Sirka = 0, Vyska = 0;
  Byte BarvaListu = 0, BarvaKmene = 0;
  Integer AktSloupec = 0, AktRadek = 0;
  Word vyb_id = 0;
  // Every picture renders through this one canvas.
  std::unique_ptr<tGlCanvas> GlPlatno;
  Integer GlPlatnoSirka = 0, GlPlatnoVyska = 0;

  tKresliciPanel* Grid;
  QAction *aPouzit, *aVelky;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

public:
  void done(int aVysledek) override;

private:
  void Kresli(QPainter& aCanvas);
};
