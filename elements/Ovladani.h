// Small helpers for controls of the element dialogs.
#pragma once

class QWidget;

// Gives the control the focus; nothing happens for no control or one that cannot take
// it (hidden, disabled).
void ZkusNastavitFokus(QWidget* aOvladani);
