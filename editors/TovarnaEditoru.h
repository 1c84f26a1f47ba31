// The property dialogs of the program by type code. The start-up installs it
// (NastavTovarnuEditoruPrvku); a code without a dialog yet gives none.
#pragma once

#include "elements/TovarnaPrvku.h"

class tTovarnaVsechEditoru : public tTovarnaEditoruPrvku {
public:
  std::unique_ptr<iEditorPrvku> VytvorEditor(Word aKod) override;
};

// The one the program installs.
tTovarnaVsechEditoru& TovarnaVsechEditoru();
