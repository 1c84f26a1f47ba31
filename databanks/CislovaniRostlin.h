// How a project numbers its plants on the plan: the project-wide settings, the label
// styles (pattern, font, colours), the styles refined per plant category and what one
// plant element sets for its own label.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class TStream;
class tCislovaniRostlinUPrvku;

// A one-byte Boolean that may also be undetermined (a multiple selection that
// disagrees, or an element that leaves the value to the project).
class tNullableBoolean {
public:
  static constexpr Byte Nezadano = 255;

  constexpr tNullableBoolean() = default;

  constexpr Boolean IsFalse() const { return fValue == 0; }
  constexpr Boolean IsTrue() const { return fValue == 1; }
  constexpr Boolean IsNull() const { return fValue == Nezadano; }
  // Any byte from 2 up counts as undetermined.
  constexpr Boolean IsSet() const { return fValue < 2; }
  void SetBoolean(Boolean aNewValue) { fValue = aNewValue ? 1 : 0; }
  void Clear() { fValue = Nezadano; }

  // True only for 1.
  constexpr explicit operator Boolean() const { return fValue == 1; }
  constexpr Byte Hodnota() const { return fValue; }
  // A value kept in a pointer-sized slot (control tags, list objects): 0, 1, else null.
  static constexpr tNullableBoolean ZHodnoty(intptr_t aHodnota) {
    tNullableBoolean n;
    n.fValue = aHodnota == 0 ? 0 : aHodnota == 1 ? 1 : Nezadano;
    return n;
  }

  constexpr bool operator==(const tNullableBoolean&) const = default;

  void Put(TStream& s) const;
  void Get(TStream& s);

private:
  Byte fValue = Nezadano;
};

// One label style.
class tCislovaniRostlinUpresneni0 : public TObject {
public:
  tCislovaniRostlinUpresneni0() { Vynuluj(false, false); }

  // Only per-category entries look at it; the project's two styles apply regardless.
  Boolean Zapnuto = false;
  // One "*" stands for the plant's number, "**" for a literal asterisk.
  QString Oznaceni;
  TAlphaColor BarvaPismaBgra = 0;
  TAlphaColor BarvaCaryBgra = 0;
  Boolean Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
  // In plan units (metres).
  Double VelikostPisma = 0;
  QString Pismo;

  // Switches off and clears the styles; aPrazdne empties the pattern, font, size and
  // colours, otherwise the defaults ("*'s" for existing plants, else "*").
  void Vynuluj(Boolean aStavajici, Boolean aPrazdne);
  void Assign(const tCislovaniRostlinUpresneni0* aZdroj);
  // Takes every field in which Dalsi differs from Prvni (multiple selections).
  void Kombinuj(const tCislovaniRostlinUpresneni0& Prvni, const tCislovaniRostlinUpresneni0& Dalsi);
  // Lays the element's own settings over this style; the switch stays as it is.
  void UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku* aVstup);

  void Put(TStream& s) const;
  void Get(TStream& s);
};

// The label settings one plant element sets for itself; 0, empty and undetermined
// leave the value to the project's style.
class tCislovaniRostlinUPrvku : public TObject {
public:
  Boolean Zapnuto = false;
  QString Oznaceni;
  TAlphaColor BarvaPismaBgra = 0;
  TAlphaColor BarvaCaryBgra = 0;
  tNullableBoolean Tucne, Kurziva, Podtrzene, Skrtnute;
  Double VelikostPisma = 0;
  QString Pismo;

  void Vynuluj();
  void Assign(const tCislovaniRostlinUPrvku* aZdroj);
  void Kombinuj(const tCislovaniRostlinUPrvku& Prvni, const tCislovaniRostlinUPrvku& Dalsi);

  void Put(TStream& s) const;
  void Get(TStream& s);
};

// Label styles refined per plant category code (1 to 10, 34 and 81).
class tCislovaniRostlinUpresneni : public TObject {
public:
  // Adds or replaces the entry; a replaced style is freed.
  void ZapisPolozku(SmallInt aKategorie, std::unique_ptr<tCislovaniRostlinUpresneni0> aPolozka);
  // The entry or nullptr.
  tCislovaniRostlinUpresneni0* DejCislovaniProKategorii(SmallInt aKategorie) const;
  Integer Pocet() const { return static_cast<Integer>(fSeznam.size()); }

  void Put(TStream& s) const;
  // Clears first; entries read before a failure stay.
  void Get(TStream& s);

private:
  std::map<SmallInt, std::unique_ptr<tCislovaniRostlinUpresneni0>> fSeznam;
};

// What a plant label shows (DruhCislovani).
constexpr Byte dcCisla = 1;
constexpr Byte dcInventarniKody = 2;
constexpr Byte dcCisloAKod = 3;
constexpr Byte dcKodACislo = 4;

// The project's numbering settings.
class tCislovaniRostlin : public TObject {
public:
  tCislovaniRostlin();

  Boolean NejprveViditelne = false;
  Boolean PoSkupinach = true;
  Integer CislovatOd = 1;
  Boolean VlastniCislovani = false;
  Boolean PovolitZobrazeni = false;
  Byte DruhCislovani = dcCisla;
  tCislovaniRostlinUpresneni0 CislovaniStavajici;
  tCislovaniRostlinUpresneni0 CislovaniNove;
  tCislovaniRostlinUpresneni CislovaniUpresneni;
  Boolean NeuvadetMnozstvi = false;
  Boolean PouzivatZkratky = false;
  Byte ZkratkyDelka1 = 2;
  Byte ZkratkyDelka2 = 1;
  Byte ZkratkyDelkaDalsi = 1;
  Byte ZkratkyPridatZnaku = 2;
  Boolean ZkratkyPotlacitApostrofy = false;
  Boolean ZkratkyPotlacitMezery = false;
  Boolean ZkratkyNezkracovat = false;
  Boolean ZkratkyNarodniNazvy = false;
  Boolean ZkratkyNarodniDoplnitOKultivary = true;
  Boolean PotlacitNazvyKultivaru = false;
  Boolean PotlacitDruhoveNazvy = false;

  // Back to the defaults; the order, own numbering, quantities, abbreviation choices
  // and the per-category styles stay.
  void NulujCislovani();
  Boolean JeCislovaniAktivni() const { return PovolitZobrazeni && DruhCislovani != 0; }

  void Put(TStream& s) const;
  // Reads the fields the stream's file version holds; the others keep their values.
  void Get(TStream& s);
};
