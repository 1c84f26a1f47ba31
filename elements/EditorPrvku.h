// What an element's property dialog is handed before it is shown: the elements it edits
// (one new element, or a selection), the window, and the extra parameters of a new
// element. The dialogs made by the editor factory (TovarnaPrvku.h) implement it.
#pragma once

#include "core/Typy.h"
#include "platform/ModalniBeh.h"

class tOkno;
class tPrvky;
struct tDalsiParametryPrvku;

class iEditorPrvku {
public:
  virtual ~iEditorPrvku() = default;
  virtual void Nastav(tPrvky* aVyber, tOkno* aOkno, Boolean aNovy) = 0;
  // nullptr when the insertion has none.
  virtual void NastavDalsiParametryPrvku(tDalsiParametryPrvku* aParametry) = 0;
  // Shows the dialog modally; the dialog's result.
  virtual TModalResult Zobraz() = 0;
};
