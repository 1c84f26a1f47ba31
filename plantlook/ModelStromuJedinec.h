// One grown tree: a forest of nodes (one root per trunk) with positions, size values and
// diameters, its stream (the payload of "MC0" files), its sizing for a young plant and
// its OpenGL drawing as bark tubes and leaf quads. Model coordinates: X and Y
// horizontal, Z up; OpenGL receives (X, Z, Y).
#pragma once

#include "core/Proudy.h"
#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <memory>
#include <vector>

class TStream;
class tGeneralizedCylinders3D;

class tModelStromuUzel;

// An owning list of nodes.
class tModelStromuUzly {
public:
  std::vector<std::unique_ptr<tModelStromuUzel>> Uzly;

  Integer Pocet() const { return static_cast<Integer>(Uzly.size()); }
  void PridejUzel(std::unique_ptr<tModelStromuUzel> aUzel);
  // The node at aPoradi or nullptr.
  tModelStromuUzel* DejUzel(Integer aPoradi) const;
  // Moves the last node into the slot and gives the removed one back.
  std::unique_ptr<tModelStromuUzel> OdeberUzel(Integer aPoradi);
  void Clear() { Uzly.clear(); }
  Integer DejCelkovyPocetUzlu() const;
};

class tModelStromuUzel {
public:
  virtual ~tModelStromuUzel() = default;

  tModelStromuUzly Potomci;
  Single PoziceX = 0, PoziceY = 0, PoziceZ = 0;
  // 0 at a root, rising toward 100 along the branches.
  Single Velikost = 0;
  // Model units; not stored.
  Single Prumer = 0;

  Integer PocetPotomku() const { return Potomci.Pocet(); }
  Integer DejCelkovyPocetUzlu() const { return 1 + Potomci.DejCelkovyPocetUzlu(); }
};

// The settings of one drawing of an individual; short-lived.
class tModelStromuVykreslovani {
public:
  tGeneralizedCylinders3D* Cylindry = nullptr;
  // Nodes whose size value exceeds it are not shown.
  Single MaxVelikost = 0;
  Single MinVelikostProOlisteni = 0;
  const tModelStromuUzel* MinulyUzel = nullptr;
  Single RozestupOlisteni = 0.02F, VelikostOlisteni = 0.05F;
  Single OsaListuZplosteniVodorovnych = 0.8F;
  Single OsaListuSvisleZaklad = -2, OsaListuSvisleRozptyl = 0;
  Single OsaListuSmerVetveZaklad = 2, OsaListuSmerVetveRozptyl = 0;
  Single NormalaListuSmerVetveZaklad = 0.2F, NormalaListuSmerVetveRozptyl = 0;
  Single NormalaListuSvisleZaklad = 3, NormalaListuSvisleRozptyl = 0;
  Single NormalaListuOdKmeneZaklad = 0.4F, NormalaListuOdKmeneRozptyl = 0;
};

class tModelStromuJedinec {
public:
  tModelStromuUzly Koren;
  Cardinal fVerze = 1;
  Cardinal Seminko = 0;
  Single AktualniSirkaMetru = 1, AktualniVyskaMetru = 1;
  tTvar AktualniTvarKoruny{};
  // Metres per model unit.
  Single AktualniDelitelVelikosti = 1;
  // The size limit of the last sizing.
  Single MinulaVelikost = -1;

  Boolean JeZadany() const { return Koren.Pocet() > 0; }
  void Clear() { Koren.Clear(); }
  void PridejUzelKeKoreni(std::unique_ptr<tModelStromuUzel> aUzel) { Koren.PridejUzel(std::move(aUzel)); }
  Integer DejCelkovyPocetUzlu() const { return Koren.DejCelkovyPocetUzlu(); }

  Integer PomerStran() const { return SpocitejPomerStran(AktualniSirkaMetru, AktualniVyskaMetru); }
  TBytes Hash() const { return SpocitejHash(Seminko, PomerStran(), AktualniTvarKoruny); }

  // Width in percent of the height, rounded; 100 for a height of 0 or less.
  static Integer SpocitejPomerStran(Single aSirka, Single aVyska);
  // SHA-1 of seed, ratio and crown shape (19 bytes).
  static TBytes SpocitejHash(Cardinal aSeminko, Integer aPomerStran, const tTvar& aTvarKoruny);

  void Put(TStream& s) const;
  // Replaces the nodes; a short or damaged stream raises its read error and leaves the
  // individual empty. Diameters are 0 until NastavVelikost.
  void Get(TStream& s);

  // Diameters for the size limit aNovaVelikost (0 to 100): the roots together get
  // aAktualniPrumerKmene metres.
  void NastavVelikost(Single aAktualniPrumerKmene, Single aSpojovaniVetviKoeficient, Single aNovaVelikost);

  // Branches as tubes through the context's builder, cut at its size limit.
  void GlVykresli(tModelStromuVykreslovani& v) const;
  // Leaf quads along the outer branches; the random draws come from the program's
  // generator, which the caller seeds for a steady picture.
  void GlVykresliOlisteni(tModelStromuVykreslovani& v) const;
  // Every node as a vertex, inside the caller's glBegin(GL_POINTS).
  void GlVykresliUzlyFast() const;
};

// The combined diameter of a node list: each node taking part (size value up to aLimit)
// gets aZaklad at a tip, else its children's combined diameter; several nodes combine
// as (Σ dᵏ)^(1/k). aZaklad when none takes part.
Single SpocitejCelkovyPrumer(tModelStromuUzly& aUzly, Single aZaklad, Single aKoeficient, Single aLimit);
