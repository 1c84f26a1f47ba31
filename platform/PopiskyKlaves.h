// Labels with an access key ("Na&hoře:") stand for the control beside them: Qt shows the
// ampersand of a label that names no control, so each window, as it shows, gives every
// such label the control it labels, and a label that labels nothing loses the ampersand.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// The letter of an access key: an "&" before a letter or a digit ("&&" is an ampersand).
bool MaKlavesuPristupu(const QString& aText);
// The control a label stands for in its layout: the next one on its row of a grid or a
// form, else the one under it in a grid, else the next one in a box; nullptr for none.
QWidget* OvladacPopisku(const QLabel& aPopisek);
// Buddies for the labels of the window that have an access key and none yet; a message
// box keeps its text as it is.
void PripojPopiskyKOvladacum(QWidget& aOkno);
// Done for every window as it shows; the application installs it once.
void SledujPopiskyOken();
