// "Novinky v Tarvolin": the changes of the program from the file Novinky.txt in the
// program folder, newest version first. Versions the user has already seen are left out
// unless "Zobrazit všechny změny" is ticked.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class TNovinkyForm : public QDialog {
  Q_OBJECT
public:
  // Reads the file; a failure is shown and leaves the list empty.
  explicit TNovinkyForm(QWidget* aParent = nullptr);

  // The last version the user has seen, as version × 100 + minor; 0 for none (every
  // change is listed and the switch is not offered).
  void Nastav(Integer aVidel) { Videl = aVidel; }
  // Lists the versions newer than the last one seen, or all of them with the switch on.
  // A version header whose number cannot be read raises.
  void NaplnSeznam();

  QCheckBox* eVse;
  QPlainTextEdit* eSeznam;
  QPushButton* btnZavrit;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  QByteArray Data;
  Integer Videl = 0;
};
