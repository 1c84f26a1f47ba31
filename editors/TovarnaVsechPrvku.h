// The element factory of the program: every family by name. The start-up installs it
// (NastavTovarnuPrvku); a family library above the elements adds its codes here.
#pragma once

#include "elements/TovarnaPrvku.h"

class tTovarnaVsechPrvku : public iTovarnaPrvku {
public:
  std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) override;

private:
  tTovarnaZakladnichPrvku fZakladni;
};

// The one the program installs.
tTovarnaVsechPrvku& TovarnaVsechPrvku();
