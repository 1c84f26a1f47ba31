// A stand-in view window that records the commands the main window sends it.
#pragma once

#include "app/PosilaniPrikazu.h"
#include "app/tests/OknaTestu.h"

#include <utility>
#include <vector>

class tPrijimaciOkno : public tTestOknoZobrazeni, public iPrijemcePrikazu {
public:
  using tTestOknoZobrazeni::tTestOknoZobrazeni;

  void ZpracujPrikaz(Integer aCislo, Integer aParametr) override { Prikazy.emplace_back(aCislo, aParametr); }

  std::vector<std::pair<Integer, Integer>> Prikazy;
};
