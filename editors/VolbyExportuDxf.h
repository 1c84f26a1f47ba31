// The controls the DXF export dialogs share: choices and the notes under them, under
// the names by which the forms' code and tests find them, and the S-JTSK choice that the
// plot's GPS position allows.
#pragma once

#include "core/Typy.h"

#include <QString>

class QLabel;
class QRadioButton;
class QWidget;
class tProjekt;

// A note indented under its choice, word-wrapped, in the style given (or the dialog's).
QLabel* Poznamka(QWidget* aRodic, const char* aJmeno, const QString& aText, const char* aStyl = nullptr);

// A radio button or check box.
template <class T>
T* Volba(QWidget* aRodic, const char* aJmeno, const QString& aText) {
  auto* v = new T(aText, aRodic);
  v->setObjectName(QString::fromLatin1(aJmeno));
  return v;
}

// The S-JTSK choice of an export with its notes: what it is good for, that the plot's
// GPS position is missing, and that it is given.
struct tVolbaJtsk {
  QRadioButton* Volba;
  QLabel *Poznamka, *Nelze, *Lze;
  // Whether the project has a GPS position that converts to S-JTSK.
  static Boolean Existuje(const tProjekt* aProjekt);
  // The choice and its note enabled only when S-JTSK exists; the note that says why shown.
  void Povol(Boolean aExistuje) const;
};
tVolbaJtsk VytvorVolbuJtsk(QWidget* aRodic, const char* aJmeno, const QString& aText, const char* aJmenoPoznamky,
                           const char* aJmenoNelze, const char* aJmenoLze);
