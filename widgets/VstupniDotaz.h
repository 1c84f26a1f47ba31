// The program's input box: a caption, a prompt and one line of text, shown through the
// modal runner; F1 in it opens the help topic its caller gives.
#pragma once

#include <QString>

class QWidget;

// True after OK, with the text in aHodnota; aHodnota stays as it was after Storno.
bool VstupniDotaz(QWidget* aRodic, const QString& aNadpis, const QString& aVyzva, QString& aHodnota,
                  int aKontextNapovedy);
