// The enabled, visible and checked states of the main window's controls follow the
// active view, its project and the project's selection (TMainForm::NastavOvladaciPrvky).
// The rules are kept as data here so that they can be read and tested apart from the
// window.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <vector>

class tVrstvaObj;

// What the rules look at, computed once per call.
struct tStavOvladacu {
  Boolean W = false;   // a view window is active
  Boolean P = false;   // it has a project
  Boolean S = false;   // the project's selection is not empty
  Boolean S2 = false;  // at least two elements are selected
  Byte K = 0;          // the window kind; 0 without a window
  Boolean L = false;   // a print-layout window with its layout
  Boolean Teren3D = false;
  Boolean Schranka = false;  // the clipboard holds something to paste
};

// The names of the actions a rule covers and whether they are enabled in a state.
struct tPravidloPovoleni {
  Boolean (*Plati)(const tStavOvladacu&);
  std::vector<const char*> Akce;
};
const std::vector<tPravidloPovoleni>& PravidlaPovoleni();

// Controls whose visibility follows the state.
struct tPravidloViditelnosti {
  const char* Jmeno;
  Boolean (*Plati)(const tStavOvladacu&);
};
const std::vector<tPravidloViditelnosti>& PravidlaViditelnosti();

// The layer box's text of a layer: the name, U+0001, one mark for each of visible,
// locked and sleeping (U+0001 yes, U+0002 no) and the highlight as two or more
// hexadecimal digits.
QString TextPolozkyVrstvy(const tVrstvaObj& aVrstva);
