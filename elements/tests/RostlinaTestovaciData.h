// What the plant tests share: a small databank of hand-made records installed as the
// program's databank for the test's lifetime, and a canvas that also counts circles.
#pragma once

#include "canvas/Platno.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "testing/TestSupport.h"

#include <memory>
#include <vector>

struct tVzorRostliny {
  const char* Nazev;
  Byte TypPolozky;
  Byte Typ;     // 0 conifer, 1 deciduous
  Byte Vzrust;  // 0 tree, 1 shrub, 2 climber
  SmallInt Vyska, Sirka, Vek;  // cm, cm, years
};

inline tDrevina RostlinaZeVzoru(const tVzorRostliny& v, Word aCislo) {
  tDrevina d = PrazdnaDrevina();
  d.Cislo = aCislo;
  d.TypPolozky = v.TypPolozky;
  d.NastavNazevVedecky(QString::fromUtf8(v.Nazev));
  if (d.JeTrvalka()) {
    d.TrvCha.VyskaOd = v.Vyska / 2;
    d.TrvCha.VyskaDo = v.Vyska;
    return d;
  }
  d.Cha.Typ = v.Typ;
  d.Cha.Vzrust = v.Vzrust;
  d.Cha.Vyska = v.Vyska;
  d.Cha.Sirka = v.Sirka;
  d.Cha.Vek = v.Vek;
  d.Cha.Koruna = VychoziTvarKoruny();
  VychoziRustovaKrivka(d.Cha.Rust);
  return d;
}

// Installs a databank of the records as the program's one and puts the previous back.
class tTestovaciDatabanka {
public:
  explicit tTestovaciDatabanka(const std::vector<tDrevina>& aRostliny) : fPuvodni(std::move(Dreviny)) {
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Dreviny.dat");
    ZalozDatabankuDrevin(soubor, 0);
    Dreviny = std::make_unique<tDreviny>(soubor);
    for (size_t i = 0; i < aRostliny.size(); ++i) Dreviny->WStrom(static_cast<Integer>(i), aRostliny[i]);
  }
  ~tTestovaciDatabanka() { Dreviny = std::move(fPuvodni); }
  tTestovaciDatabanka(const tTestovaciDatabanka&) = delete;
  tTestovaciDatabanka& operator=(const tTestovaciDatabanka&) = delete;

private:
  std::unique_ptr<tDreviny> fPuvodni;
};

class tPocitaciPlatno : public tZaznamovePlatno {
public:
  using tZaznamovePlatno::tZaznamovePlatno;

  struct tKruh {
    Double x, y, r;
  };
  std::vector<tKruh> Kruhy;

  void Ellipse(Double x1, Double y1, Double x2, Double y2) override {
    Kruhy.push_back({(x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2});
  }
  void Vymaz() {
    Useky.clear();
    Kruhy.clear();
    Polygony.clear();
  }
};

// A context one unit per pixel over a wide area, drawing into a counting canvas.
template <class C = tPocitaciPlatno>
struct tKontextSPlatnem {
  tPlatno Platno;
  C* Canvas;

  tKontextSPlatnem() {
    auto c = std::make_unique<C>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
    Platno.LimX1 = Platno.LimY1 = -1000;
    Platno.LimX2 = Platno.LimY2 = 1000;
  }
};
using tPocitaciKontext = tKontextSPlatnem<>;
