// A main window with one plan window that records the commands sent to it, for the
// tests of the bars and panels along the main window's edges.
#pragma once

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/tests/OknaTestu.h"

#include <utility>
#include <vector>

class tOknoSeZaznamem : public tTestOknoZobrazeni, public iPrijemcePrikazu {
public:
  using tTestOknoZobrazeni::tTestOknoZobrazeni;
  void ZpracujPrikaz(Integer aCislo, Integer aParametr) override { Prikazy.emplace_back(aCislo, aParametr); }
  std::vector<std::pair<Integer, Integer>> Prikazy;
};

struct tHlavniSOknem {
  tHlavniSOknem() : Projekt(&Hlavni.PridejProjekt(std::make_unique<tProjekt>())), Okno(new tOknoSeZaznamem(*Projekt, toPudorys)) {
    Hlavni.AktivujOkno(Okno);
  }
  ~tHlavniSOknem() {
    if (!Hlavni.SeznamOken.empty()) Okno->Uvolni();
  }
  TMainForm Hlavni;
  tProjekt* Projekt;
  tOknoSeZaznamem* Okno;
};
