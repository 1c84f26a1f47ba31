// The actions of a form built in code: named (tests and buttons find them by name), with
// caption, hint and key; the form owns them and takes their keys.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QPushButton;
class QWidget;

QAction* VytvorAkci(QWidget* aFormular, const char* aJmeno, const QString& aText, const QString& aNapoveda = {},
                    const QKeySequence& aKlavesa = {});

// A button that runs the action, named aPredpona and the action's name without its "a",
// showing the action's caption, hint, state and visibility as they change.
QPushButton* TlacitkoAkce(QAction* aAkce, QWidget* aRodic, const char* aPredpona = "btn");
