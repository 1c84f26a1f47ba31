// A small plan element for the tests of the base classes and the element lists: one
// line of vertices, with its code, Param and line type chosen by the test.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <vector>

class tTestovaciPrvek : public tPrvekPudorysu {
public:
  explicit tTestovaciPrvek(iDokumentPrvku* pr = nullptr, Word aKod = 1) : tPrvekPudorysu(pr), Kod(aKod) {}

  Word Kod;
  Integer Parametry = prmBodVlozeni | prmEditovatelneCary;
  Integer TypCary = tcEditovatelna | tcGeometrie;
  Boolean Chraneny = false;
  Integer Rostlina = -1;
  std::vector<tVrchol> Vrcholy;

  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    NakresliStdCaru(Kde, 0, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }
  void PripravObalku() override {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
  }
  // The distance from the position.
  Double HowFar(Double ax, Double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override { return Kod; }
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tTestovaciPrvek>(*this); }
  Integer Param() const override { return Parametry; }
  Boolean OchranaProtiKopirovani() const override { return Chraneny; }
  SmallInt DejPocetCar() const override { return Vrcholy.empty() ? 0 : 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return static_cast<Integer>(Vrcholy.size()); }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override {
    return {Vrcholy.at(static_cast<size_t>(poradi)), 0};
  }
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) override {
    Vrcholy.at(static_cast<size_t>(Poradi)) = NewW;
  }
  Integer DejTypCary(SmallInt Cara) const override { return TypCary; }
  Integer DejRostlinu(tRostlinaObj*& r, Integer& Pocet) override {
    r = nullptr;
    Pocet = 0;
    return Rostlina;
  }
};
