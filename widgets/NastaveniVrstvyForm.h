// "Nastavení vrstvy": the name, the three flags and the default line of one layer. The
// dialog edits a working copy; the layer changes only on OK.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class tVrstvaObj;

class TVrstvaForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVrstvaForm(QWidget* aParent = nullptr);
  ~TVrstvaForm() override;

  void Nastav(tVrstvaObj* aVrstva);
  // Refuses an empty name; otherwise copies the working layer into the edited one.
  void aOkExecute() override;
  // The line settings of the working copy: by layer not offered, no line-type scale.
  void aUpravitCaruExecute();

  tVrstvaObj* CilVrstva = nullptr;
  std::unique_ptr<tVrstvaObj> TmpVrstva;

  QLineEdit* eNazev;
  QCheckBox* Zobrazit;
  QCheckBox* Zamcena;
  QCheckBox* Uspana;
  QPushButton* btnUpravitCaru;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
