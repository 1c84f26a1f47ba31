// The small settings records a project carries: the grid, the plant filter, the
// settings of the budget documents, the flowering overview and the element list
// report, the remembered folders, the terrain export choices and the element counter
// by type code.
#pragma once

#include "core/Typy.h"

#include <QString>

#include <bitset>
#include <glm/mat4x4.hpp>
#include <map>

class TStream;

// Grid to plan and back, single precision like the drawing code that uses it.
using tMaticeRastru = glm::mat4;

class tRastrObj : public TObject {
public:
  tRastrObj() { Nuluj(); }

  // 0 off, 1 dots, 2 dashed lines, any other value solid lines.
  Byte Zobr;
  Boolean Prichyt;
  Double Velikost;
  TAlphaColor BarvaBgra;
  TAlphaColor Barva2Bgra;
  // Emphasis: 0 none, 1 every 5th, 2 every 10th line or dot.
  Byte Odlisit;
  Double PlusX, PlusY;
  Double OtoceniStupne;
  Boolean OdlisitVelikosti;
  TAlphaColor TiskBarvaBgra, TiskBarva2Bgra;
  // Micrometres.
  Word TiskPrumerTecek, TiskPrumerTecek2;
  Word TiskTloustkaCaryMikron, TiskTloustkaCary2Mikron;
  Boolean ZobrazitVPopredi;
  Single Kryti;

  void Nuluj();
  void Assign(const tRastrObj* aSource);
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);

  Boolean JeZapnuty() const { return Zobr != 0 && Velikost != 0; }
  // Rotation about the origin by OtoceniStupne, then the shift to (PlusX, PlusY).
  void PripravMaticiRastr2Projekt(tMaticeRastru& aMatice) const;
  void PripravMaticiProjekt2Rastr(tMaticeRastru& aMatice) const;
  void PripravMatice(tMaticeRastru& aRastr2Projekt, tMaticeRastru& aProjekt2Rastr) const;
};

// Lives only in memory; the plant filter and overview windows edit and apply it.
class tRostlinyFiltr : public TObject {
public:
  // 0 means no bound.
  Word VyskaOd = 0, VyskaDo = 0, SirkaOd = 0, SirkaDo = 0, VekOd = 0, VekDo = 0;
  // Accepted garden values and further plant values; empty accepts any.
  std::bitset<256> SadHodnoty, DidHodnoty;
  QString Nazvy;
};

class tPodkladyProRozpocet_Nastaveni : public TObject {
public:
  Boolean JenViditelne = false;
  Boolean PorizNaklady = false;
  Boolean Ztratne = false;
  Boolean CenikoveVelikosti = false;
  Boolean Cisla = true;
  Boolean Cesky = true;
  Boolean Cenik = true;
  Boolean Hmotnosti = true;
  Boolean Nazev = true;
  // 0 by plant number first.
  Integer Razeni = 0;
  Boolean RaditSkupiny = true;

  void Assign(const tPodkladyProRozpocet_Nastaveni& aSource) { *this = aSource; }
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

class tPrehledKveteni_Nastaveni : public TObject {
public:
  enum tZpracovat : Byte { zVybrane, zPracovniVrstva, zViditelneVrstvy, zVsechnyVProjektu };
  enum tRazeni : Byte { rPodleAbecedy, rPodleCisla, rPodlePocatku };

  tPrehledKveteni_Nastaveni() { Nuluj(); }

  tZpracovat Zpracovat;
  Boolean UvadetCislo, UvadetVysku, UvadetStanovistniOkruhy;
  Boolean ZahrnoutDreviny, ZahrnoutKvetiny;
  tRazeni Razeni;
  TAlphaColor BarvaTabulkyBgra, BarvaOhraniceniBgra;
  // The mark put into flowering months.
  QString ZnakKveteni;

  void Nuluj();
  void Assign(const tPrehledKveteni_Nastaveni* aSource);
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

class tSeznamPrvku_Nastaveni : public TObject {
public:
  enum tZpracovat : Byte { szVybrane, szPracovniVrstva, szViditelneVrstvy, szVsechnyVProjektu };
  enum tRazeni : Byte { srPodleAbecedy, srPodleSouradnic };

  tSeznamPrvku_Nastaveni() { Nuluj(); }

  tZpracovat Zpracovat;
  tRazeni Razeni;

  void Nuluj();
  void Assign(const tSeznamPrvku_Nastaveni* aSource);
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

class tProjektSlozky : public TObject {
public:
  QString SlozkaExportPdf;
  QString SlozkaNacistFotografieKPrvku;

  void Init();
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

// The choices of one terrain export (not stored): what goes into the file and how;
// everything by default.
struct tExportTerenu_Nastaveni {
  Boolean ExportovatBody = true;
  Boolean ExportovatUsecky = true;
  Boolean ExportovatTrojuhelniky = true;
  Boolean ExportovatVrstevnice = true;
  // Applies only when the project's GPS position converts (the dialog offers it only then).
  Boolean PouzitJtsk = true;
  // The project's altitude of zero added to every height.
  Boolean PouzitNadmorskeVysky = true;

  void Vynuluj() { *this = {}; }
  void Assign(const tExportTerenu_Nastaveni& aSource) { *this = aSource; }
};

// Two choices of the tree-inventory overview.
class tInventarizaceNastaveni : public TObject {
public:
  Boolean VcetneNoveVysadby = false;
  // Item index of the chosen sort order.
  Integer Razeni = 0;

  void NulujNastaveni() { *this = tInventarizaceNastaveni(); }
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

// Number of elements per type code.
class tSeznamKategoriiPrvku : public TObject {
public:
  std::map<Word, Integer> Pocty;

  void Pridej(Word aKod) { ++Pocty[aKod]; }
  // The first code in the enumeration order, -1 when empty.
  Integer PrvniKategorie() const { return Pocty.empty() ? -1 : Pocty.begin()->first; }
};
