// A window, a canvas and an element for the tests of the redraw and the selection: they
// write down, in one shared log, what the project asked of them.
#pragma once

#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QStringList>

#include <functional>
#include <memory>

// Records the cache operations next to the primitives.
class tZaznamCacheCanvas : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;

  void SetTargetToCache() override {
    tZaznamovyCanvas::SetTargetToCache();
    Zaznam << QStringLiteral("do cache");
  }
  void SetTargetToMain() override {
    tZaznamovyCanvas::SetTargetToMain();
    Zaznam << QStringLiteral("na hlavni");
  }
  void DrawCacheBitmap() override { Zaznam << QStringLiteral("cache"); }
  void DeleteCache() override {
    tZaznamovyCanvas::DeleteCache();
    Zaznam << QStringLiteral("smaz cache");
  }
};

// Draws nothing but its id into the log ("N" unselected, "V" selected); a box of ±1
// around its position unless the test takes the box away.
class tZaznamovyPrvek : public tTestovaciPrvek {
public:
  tZaznamovyPrvek(QStringList& aZaznam, Integer aId, Double x, Double y, Word aKod = 1)
      : tTestovaciPrvek(nullptr, aKod), Zaznam(aZaznam) {
    SetIdPrvku(aId);
    X = x;
    Y = y;
  }

  QStringList& Zaznam;
  Boolean MaBox = true;
  // Runs while the element draws (a test presses a key from here).
  std::function<void()> PriKresleni;

  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    Zaznam << QStringLiteral("%1%2").arg(Sel ? 'V' : 'N').arg(IdPrvku());
    if (PriKresleni) PriKresleni();
  }
  void PripravBBox2D() override {
    if (!MaBox) {
      BBox2DState = bbsUnableToCompute;
      return;
    }
    BBox2D = {static_cast<Single>(X - 1), static_cast<Single>(Y - 1), static_cast<Single>(X + 1),
              static_cast<Single>(Y + 1)};
    BBox2DState = bbsReady;
  }
};

class tTestOkno : public tOkno {
public:
  tTestOkno(tProjekt& aProjekt, tPlatno& aPlatno, tVlastnenePrvky* aPrvky, tTypOkna aTyp = toPudorys, Integer aIdent = 1)
      : fProjekt(aProjekt), fPlatno(aPlatno), fPrvky(aPrvky), fTyp(aTyp), fIdent(aIdent) {}

  // "prekresli <part>" for every redraw request.
  QStringList Pozadavky;
  const tZobrazitCastiObrazu* Casti = nullptr;
  std::function<void(tPlatno&)> Obsluha;

  tProjekt* Projekt() const override { return &fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fPrvky; }
  tPlatno* Platno() const override { return &fPlatno; }
  tTypOkna TypOkna() const override { return fTyp; }
  Integer Ident() const override { return fIdent; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return Casti; }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override {
    Pozadavky << QStringLiteral("prekresli %1").arg(int(aOdCasti));
  }
  void ZobrazObsluhu(tPlatno& Kde) override {
    if (Obsluha) Obsluha(Kde);
  }
  void PrepocitejPlatno(Boolean aPrekreslit) override { Pozadavky << QStringLiteral("prepocitej"); }
  void Prekresli() override { Pozadavky << QStringLiteral("prekresli"); }

private:
  tProjekt& fProjekt;
  tPlatno& fPlatno;
  tVlastnenePrvky* fPrvky;
  tTypOkna fTyp;
  Integer fIdent;
};

// A 100 x 100 pixel view of the world square (0, 0)-(100, 100), y up.
inline void NastavPlatnoTestu(tPlatno& Kde, tProjekt& aProjekt) {
  Kde.Projekt = &aProjekt;
  Kde.fKX = Kde.fKoef = 1;
  Kde.fKY = -1;
  Kde.PlusY = 100;
  Kde.LimX1 = Kde.LimY1 = 0;
  Kde.LimX2 = Kde.LimY2 = 100;
  Kde.NastavUniCanvas(std::make_unique<tZaznamCacheCanvas>(&Kde));
}

inline QStringList& ZaznamPlatna(tPlatno& Kde) { return static_cast<tZaznamCacheCanvas*>(Kde.UniCanvas)->Zaznam; }
