// "Podklady pro rozpočet": the budget documents of a plan window in a window of their
// own, beside the drawing, or docked as a panel at the bottom of the main window. One
// per project; it closes with its plan window and keeps its options in the project.
#pragma once

#include "app/DokovaniOkna.h"
#include "core/Typy.h"
#include "project/RozhraniHlavnihoOkna.h"

#include <QCoreApplication>
#include <QRect>
#include <QWidget>

class TZobrazeniForm;
class TfrPodkladyProRozpocetFrame;
class tProjekt;

class TPodkladyProRozpocetForm : public QWidget, public iPomocneOknoProjektu, public tDokovaniOkna {
  Q_DECLARE_TR_FUNCTIONS(TPodkladyProRozpocetForm)
public:
  explicit TPodkladyProRozpocetForm(QWidget* aParent = nullptr);
  ~TPodkladyProRozpocetForm() override;

  // The plan window; the caption gets the project's file name.
  void Nastav(TZobrazeniForm* aOkno);
  Boolean StejneOkno(const tOkno* aOkno) const override;
  // Undocks, stores the options in the project and goes; the project is not touched
  // afterwards.
  void Zavri() override;
  // Docks into the main window's bottom panel, or floats again.
  void frPodkladyaDockExecute();

  TfrPodkladyProRozpocetFrame* frPodklady;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;

private:
  void Odpoj();
  void NastavOkraje();
  void frPodkladyTimerTimer();

  tProjekt* fProjekt = nullptr;
};

// Gives the project's budget window the focus, or opens one for the plan window.
void PodkladyProRozpocet(tProjekt& aProjekt, TZobrazeniForm& aOkno);
