// The small window that asks the user to wait while a long operation runs on the
// user-interface thread. The user cannot close it; the code that opened it frees it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <memory>

class QLabel;

// Makes this window the wait message of the lower layers (ZobrazCekaciHlaseni).
void InstalujCekaciHlaseni();

class THlaseniOPrubehuForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(THlaseniOPrubehuForm)
public:
  explicit THlaseniOPrubehuForm(QWidget* aParent = nullptr);

  // Shown at once without being modal, over the main window when it is visible, else
  // in the middle of the screen. nullptr when that fails; the work goes on without it.
  static std::unique_ptr<THlaseniOPrubehuForm> ZobrazHlaseniADejFormular(const QString& aText);
  // The caller repaints afterwards: it works without processing events.
  void NastavText(const QString& aText);

  QLabel* Image1;
  QLabel* eText;

protected:
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;
};
