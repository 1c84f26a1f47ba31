// The irrigation network: sprinklers and couplings that pipes connect to. A link is kept
// on both sides: the connectable element lists the (pipe, end) pairs attached to it and
// the pipe keeps, for each end, the id of the element that end is attached to. Links
// form and break only in the change notifications; nothing connects by hand.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <vector>

// Sprinklers, couplings and pipes belong to an irrigation section by name.
class ISekceZavlah {
public:
  virtual ~ISekceZavlah() = default;
  virtual QString DejNazevSekce() const = 0;
};

// One pipe end attached to the element whose list holds the record.
struct tPripojenePotrubi {
  Integer Cislo = 0;
  // 0 the first vertex of the pipe, 1 its last.
  int8_t Konec = 0;

  // 0 for the same link.
  Integer Porovnej(Integer aCislo, int8_t aKonec) const {
    return aCislo != Cislo ? aCislo - Cislo : aKonec - Konec;
  }
};

class tPripojenaPotrubi {
public:
  std::vector<tPripojenePotrubi> Polozky;

  // The index of the first record of that link; -1 none.
  Integer NajdiPotrubi(Integer aCislo, int8_t aKonec) const;
  void Put(TStream& s) const;
  // Replaces the list; a count beyond what the stream holds is refused.
  void Get(TStream& s);
};

class tZavlahaNapojovanyPrvek0 : public tPrvekPudorysu {
public:
  explicit tZavlahaNapojovanyPrvek0(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  tPripojenaPotrubi Potrubi;
  // A pipe end within this distance of X, Y attaches here.
  Double Dosah = 1.5;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // The pipes it reaches attach to it.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Precisluj(const tPrecislovani& aMapa) override;
  // The box of what it draws about its position, so that the spatial index finds it.
  void PripravBBox2D() override;
  // How far its drawing reaches from the position.
  virtual Double DejDosahKresleni() const { return Dosah; }

  // Adds the link unless it is there; a pipe given learns its end's element either way.
  void PripojPotrubi(Integer Cislo, int8_t Konec, tObjektTV* co, Boolean Propocist);
  // Removes the link when it is there; a pipe given frees its end either way.
  void OdpojPotrubi(Integer Cislo, int8_t Konec, tObjektTV* co, Boolean Propocist);
  // Recalculation after a link change: nothing yet.
  void Propocti() {}

  template <class P>
  void Pole(P& p);

private:
  // Releases every pipe of the list that the owning list still holds; true when any.
  Boolean OdpojVse(iSeznamPrvku& aSeznam);
  // Attaches the free ends of the visible pipes within reach; true when any.
  Boolean PripojVolneKonce(iSeznamPrvku& aSeznam, iDokumentPrvku* aProjekt);
};
