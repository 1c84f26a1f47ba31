/*
 * Builds a text dialog on the stack for each call, starts it with the caller's value, runs it
 * modally and copies the edited text back only when it was confirmed.
 */
#include "widgets/VstupniDotaz.h"

#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"

#include <QInputDialog>
#include <QCoreApplication>

bool VstupniDotaz(QWidget* aRodic, const QString& aNadpis, const QString& aVyzva, QString& aHodnota,
                  int aKontextNapovedy) {
  QInputDialog dialog(aRodic);
  dialog.setObjectName(QStringLiteral("VstupniDotaz"));
  NastavKontextNapovedy(dialog, aKontextNapovedy);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(aNadpis);
  dialog.setLabelText(aVyzva);
  dialog.setTextValue(aHodnota);
  dialog.setOkButtonText(QCoreApplication::translate("VstupniDotaz", "OK"));
  dialog.setCancelButtonText(QCoreApplication::translate("VstupniDotaz", "Storno"));
  // Any result other than mrOk leaves here, before aHodnota is written.
  if (SpustModalne(dialog) != mrOk) return false;
  aHodnota = dialog.textValue();
  return true;
}
