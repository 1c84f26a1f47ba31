// The two factories of the type codes: a new element of the code's class, and the
// property dialog of the code.
#pragma once

#include "core/Typy.h"

#include <memory>

class tObjektTV;
class tProjekt;
class TVzorBezPaneluOkForm;

// A new element with its defaults (on the project's working layer when given); an
// unknown code raises "Neznámý prvek (kód: %d)" and creates nothing.
std::unique_ptr<tObjektTV> VytvorPrvekDleKodu(SmallInt aKod, tProjekt* pr);

// Makes the property dialogs; the editors install theirs at start-up.
class tTovarnaEditoruPrvku {
public:
  virtual ~tTovarnaEditoruPrvku() = default;
  // The dialog of a code that has one, without an owner; nullptr when it has none yet.
  virtual std::unique_ptr<TVzorBezPaneluOkForm> VytvorEditor(Word aKod) = 0;
};

// Not owned; nullptr uninstalls.
void NastavTovarnuEditoruPrvku(tTovarnaEditoruPrvku* aTovarna);
// nullptr for codes without a dialog and for unknown codes; the caller shows it,
// hands it the element or the selection and frees it.
std::unique_ptr<TVzorBezPaneluOkForm> VytvorEditorPrvku(SmallInt aKod);
