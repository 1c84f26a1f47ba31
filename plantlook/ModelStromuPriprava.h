// The growth of one tree individual by space colonisation: attractor points fill the
// crown; every node with attractors within reach grows one new node toward them each
// step; an attractor dies when a node comes within its kill distance. Then the tree gets
// its size values and diameters, is smoothed and thinned out. A run keeps its random
// sequence to itself, so runs on several threads give the same trees as one after
// another, and the program's generator is not touched.
#pragma once

#include "core/Nahoda.h"
#include "core/Typy.h"
#include "core/Vektory3D.h"
#include "databanks/Drevina.h"
#include "plantlook/ModelStromuJedinec.h"

#include <functional>
#include <vector>

class tModelStromuDefinice;
class tModelStromuUzelVystavba;

class tModelStromuAtraktor {
public:
  Single PoziceX = 0, PoziceY = 0, PoziceZ = 0;
  // Squared reach and kill distance.
  Single Vliv = 1, Odumreni = 0.1F;
  Boolean Odumrel = false;
  // The step it wakes in; 0 = active from the start.
  Integer Probuzeni = 0;
  tModelStromuAtraktor *PredchoziAtraktor = nullptr, *NasledujiciAtraktor = nullptr;
  tModelStromuUzelVystavba* NejblizsiUzel = nullptr;
  Single NejblizsiUzelVzdalenost = 1e20F;

  void ZaradDoSeznamu(tModelStromuAtraktor* aZaraditZa);
  void VyjmiZeSeznamu();
  // Leaves the near attractors of the old nearest node and joins those of the new one.
  void NastavNejblizsiUzel(tModelStromuUzelVystavba* aNejblizsiUzel, Single aVzdalenost);
};

// A node while growing: the attractors whose nearest node it is.
class tModelStromuUzelVystavba : public tModelStromuUzel {
public:
  std::vector<tModelStromuAtraktor*> BlizkeAtraktory;
  Word PoradiOdKonce = 0;
  // In the list of growing nodes.
  Boolean Roste = false;

  Boolean JeVDosahuAtraktoru() const { return !BlizkeAtraktory.empty(); }
  void PridejBlizkyAtraktor(tModelStromuAtraktor* a) { BlizkeAtraktory.push_back(a); }
  void OdstranBlizkyAtraktor(tModelStromuAtraktor* a);
};

class tModelStromuPripravaJedince {
public:
  using tOnProgress = std::function<void(Single aHotovoProcent)>;
  // Answers true to stop; sets ByloPreruseno.
  using tTestPreruseni = std::function<Boolean(Boolean& ByloPreruseno)>;

  static constexpr Integer NejvicKroku = 3001;

  Integer PocetPasu = 25, PocetDilku = 20;
  Single Sirka = 1, Vyska = 1;
  std::vector<Single> KorunaY;
  std::vector<std::vector<Single>> KorunaX;
  std::vector<std::vector<Single>> PravdepodobnostDilku;
  Double PravdepodobnostDilkuCelkem = 0;
  std::vector<Cardinal> PravdepodobnostiSkalovane;
  Cardinal PravdepodobnostiSkala = 0;
  std::vector<tModelStromuAtraktor> Atraktory;
  Integer GenerovaniPoradi = 0;
  Integer PocetAktivnich = 0, PocetCekajicich = 0;
  Boolean Ukoncil = false, ByloPreruseno = false;
  Cardinal PuvodniPocetUzlu = 0, OptimalizovanyPocetUzlu = 0;

  tModelStromuPripravaJedince();
  tModelStromuPripravaJedince(const tModelStromuPripravaJedince&) = delete;
  tModelStromuPripravaJedince& operator=(const tModelStromuPripravaJedince&) = delete;

  // Grows the whole individual into aVyslednyJedinec. A crown shape that gives no crown
  // (no points, no width, the top at the foot) raises an Exception.
  void PripravCelyModel(const tModelStromuDefinice& aDefinice, tModelStromuJedinec& aVyslednyJedinec,
                        const tTvar& aTvarKoruny, Single aSirkaMetru, Single aVyskaMetru, Integer aSeminko,
                        const tOnProgress& aOnProgress = {}, const tTestPreruseni& aTestPreruseni = {});
  Single DejPostupVProcentech() const;

  // The crown's outline as a grid of its bands and segments in the palette colour
  // aBarva (255: nothing), and the attractors still alive as points; model units, the
  // caller sets the point size and colour.
  void GlVykresliMrizku(Byte aBarva) const;
  void GlVykresliAtraktory() const;

private:
  Single U() { return static_cast<Single>(fNahoda.Random()); }

  void PripravNaGenerovani();
  void PripravPasyADilkyKoruny();
  void PripravNepravidelnostiKoruny();
  void Rozdel(std::vector<std::vector<Single>>& G, Integer r1, Integer r2, Integer c1, Integer c2, Single s, Single a);
  void PripravPravdepodobnosti();
  void PripravAtraktory();
  void PridejZakladniUzly();
  void GenerovaniStart();
  void GenerovaniKrok();
  void NajdiAtraktoryKNovymUzlum();
  // The new nodes that attractors found start growing; waiting attractors wake.
  void NajdiAtraktoryKNovymUzlumAProbud();
  void PridejRostouci(tModelStromuUzelVystavba* u);
  void ProbudCekajiciAtraktory();
  void AktualizujNejblizsiUzel(tModelStromuAtraktor& a, Boolean aAktivni);
  TVector3f DejVektorKAtraktorum(const tModelStromuUzelVystavba& u);
  void PosunUzlyZpet();
  void OptimalizujUzly();
  void SpocitejPrumery();

  const tModelStromuDefinice* fDefinice = nullptr;
  tModelStromuJedinec* fCil = nullptr;
  tTvar fTvar{};
  tGeneratorNahody fNahoda;
  tModelStromuAtraktor fAktivni, fCekajici;
  std::vector<tModelStromuUzelVystavba*> fNoveUzly, fUzlySAtraktory;
};
