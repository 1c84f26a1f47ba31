// The actions of a form built in code: named (tests and buttons find them by name), with
// caption, hint and key; the form owns them and takes their keys.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

QAction* VytvorAkci(QWidget* aFormular, const char* aJmeno, const QString& aText, const QString& aNapoveda = {},
                    const QKeySequence& aKlavesa = {});
