// The recovery of autosave files left by a run that did not end normally: the user
// chooses which to open, deletes those not wanted, or postpones the choice.
#pragma once

#include "app/MainForm.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TAutoLoadForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAutoLoadForm)
public:
  explicit TAutoLoadForm(QWidget* aParent = nullptr);

  // Works on aZdroj in place (not owned): its texts fill the list, marked entries
  // are checked.
  void Nastav(tAutoLoaded& aZdroj);

  // Asks before ending with OK; the checked items become the marked entries.
  void aPokracovatExecute();
  // Deletes the selected item's file after asking; it leaves the list and the source.
  void aVymazatExecute();
  void aStornoExecute();

  QLabel* eSlozka;
  QListWidget* eSeznam;
  QPushButton* btnPokracovat;
  QPushButton* btnVymazat;
  QPushButton* btnStorno;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NastavTlacitka();

  tAutoLoaded* fZdroj = nullptr;
};

// The plain file name of an entry: its text before the first " * (".
QString SouborAutoLoaded(const QString& aText);
