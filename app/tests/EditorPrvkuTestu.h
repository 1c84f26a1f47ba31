// An element property dialog for the tests of inserting and editing elements: it notes
// what it was handed, and the editor factory serves it for every code that has a dialog.
#pragma once

#include "elements/EditorPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "project/Prvky.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <vector>

struct tZaznamEditoru {
  // One entry per dialog set up: how many elements, and whether as a new element.
  std::vector<std::pair<Integer, Boolean>> Nastaveni;
};

class tTestEditorPrvku : public TVzorBezPaneluOkForm, public iEditorPrvku {
public:
  explicit tTestEditorPrvku(tZaznamEditoru& aZaznam) : fZaznam(aZaznam) {}
  void Nastav(tPrvky* aVyber, tOkno*, Boolean aNovy) override {
    fZaznam.Nastaveni.emplace_back(aVyber ? aVyber->GetCount() : -1, aNovy);
  }
  void NastavDalsiParametryPrvku(tDalsiParametryPrvku*) override {}
  TModalResult Zobraz() override { return ShowModal(); }

private:
  tZaznamEditoru& fZaznam;
};

class tTestTovarnaEditoru : public tTovarnaEditoruPrvku {
public:
  tTestTovarnaEditoru() { NastavTovarnuEditoruPrvku(this); }
  ~tTestTovarnaEditoru() override { NastavTovarnuEditoruPrvku(nullptr); }
  tTestTovarnaEditoru(const tTestTovarnaEditoru&) = delete;
  tTestTovarnaEditoru& operator=(const tTestTovarnaEditoru&) = delete;

  std::unique_ptr<iEditorPrvku> VytvorEditor(Word) override {
    return std::make_unique<tTestEditorPrvku>(Zaznam);
  }

  tZaznamEditoru Zaznam;
};
