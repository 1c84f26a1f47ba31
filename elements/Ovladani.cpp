/*
 * Checks before focusing; isVisible is also false while the window is unshown.
 */
#include "elements/Ovladani.h"

#include <QWidget>

void ZkusNastavitFokus(QWidget* aOvladani) {
  if (!aOvladani || !aOvladani->isVisible() || !aOvladani->isEnabled() || aOvladani->focusPolicy() == Qt::NoFocus)
    return;
  aOvladani->setFocus();
}
