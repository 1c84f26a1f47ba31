// The two factories of the type codes: a new element of the code's class, and the
// property dialog of the code. Only the libraries above every element family know all
// the classes and dialogs, so they install both at start-up (editors/TovarnaVsechPrvku.h);
// test programs below them install the elements' own factory.
#pragma once

#include "core/Typy.h"

#include <memory>

class iDokumentPrvku;
class iEditorPrvku;
class tObjektTV;

class iTovarnaPrvku {
public:
  virtual ~iTovarnaPrvku() = default;
  // A new element with its defaults; nullptr for a code whose class it does not know.
  virtual std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) = 0;
};

// The families of this library: the plant, the drawing elements and the slope hatching.
class tTovarnaZakladnichPrvku : public iTovarnaPrvku {
public:
  std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) override;
};

// Not owned; nullptr uninstalls.
void NastavTovarnuPrvku(iTovarnaPrvku* aTovarna);
// A new element with its defaults (on the project's working layer when given); a code
// the installed factory does not know raises "Neznámý prvek (kód: %d)" and creates nothing.
std::unique_ptr<tObjektTV> VytvorPrvekDleKodu(SmallInt aKod, iDokumentPrvku* pr);

// Makes the property dialogs.
class tTovarnaEditoruPrvku {
public:
  virtual ~tTovarnaEditoruPrvku() = default;
  // The dialog of a code that has one, without an owner; nullptr when it has none yet.
  virtual std::unique_ptr<iEditorPrvku> VytvorEditor(Word aKod) = 0;
};

// Not owned; nullptr uninstalls.
void NastavTovarnuEditoruPrvku(tTovarnaEditoruPrvku* aTovarna);
// nullptr for codes without a dialog and for unknown codes; the caller shows it,
// hands it the element or the selection and frees it.
std::unique_ptr<iEditorPrvku> VytvorEditorPrvku(SmallInt aKod);
