/*
 * Holds the small lists that go with plants: inventory interventions, plain plant numbers and
 * blocked photos. Each is stored as a 32-bit count followed by its entries. Reading empties the
 * list, takes a count of 0 or less as empty, and checks the bytes remaining before it builds any
 * entry. For a renumbering of plants, DejRostlinyKPrevodu hands a list's numbers to the converter
 * and PrevedRostliny replaces them with the new ones.
 */
#include "elements/RostlinaObjSeznamy.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/PrevodDrevin.h"
#include "platform/Proud.h"

#include <algorithm>

// The converter's result is wider than the stored number. A result of 40000 becomes
// NeznamaRostlina, where a plain cast would wrap to -25536 and name a wrong plant.
SmallInt PrevedCisloRostliny(const tPrevodDrevin& PrevodDrevin, SmallInt aRost) {
  const Integer n = PrevodDrevin.DejNoveCislo(aRost);
  return n >= INT16_MIN && n <= INT16_MAX ? static_cast<SmallInt>(n) : static_cast<SmallInt>(NeznamaRostlina);
}

void tRostlinaInventarizaceZasah::Vynuluj() {
  ZasahKod = 0;
  NalehavostZasahuKod = 0;
  Poznamka.clear();
}

// A null source leaves the entry unchanged.
void tRostlinaInventarizaceZasah::Assign(const tRostlinaInventarizaceZasah* Zdroj) {
  if (!Zdroj) return;
  ZasahKod = Zdroj->ZasahKod;
  NalehavostZasahuKod = Zdroj->NalehavostZasahuKod;
  Poznamka = Zdroj->Poznamka;
}

void tRostlinaInventarizaceZasah::Put(TStream& s) const {
  s.WriteValue<int16_t>(ZasahKod);
  s.WriteValue<uint8_t>(NalehavostZasahuKod);
  ZapisString(s, Poznamka);
}

void tRostlinaInventarizaceZasah::Get(TStream& s) {
  ZasahKod = s.ReadValue<int16_t>();
  NalehavostZasahuKod = s.ReadValue<uint8_t>();
  Poznamka = NactiString(s);
}

// A null source leaves this list as it was, unlike the photo list, which is emptied. Entries are
// cleared before copying, so the source must not be this list itself.
void tRostlinaInventarizaceZasahy::Assign(const tRostlinaInventarizaceZasahy* Zdroj) {
  if (!Zdroj) return;
  fPolozky.clear();
  for (const auto& z : Zdroj->fPolozky) {
    auto kopie = std::make_unique<tRostlinaInventarizaceZasah>();
    kopie->Assign(z.get());
    fPolozky.push_back(std::move(kopie));
  }
}

void tRostlinaInventarizaceZasahy::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& z : fPolozky) z->Put(s);
}

void tRostlinaInventarizaceZasahy::Get(TStream& s) {
  fPolozky.clear();
  const int32_t n = s.ReadValue<int32_t>();
  if (n <= 0) return;
  // An entry takes at least 7 bytes: code, urgency and the text's length. A count of 100 therefore
  // needs 700 bytes remaining.
  s.OverZbyvajici(n, 2 + 1 + 4);
  for (int32_t i = 0; i < n; ++i) {
    auto z = std::make_unique<tRostlinaInventarizaceZasah>();
    z->Get(s);
    fPolozky.push_back(std::move(z));
  }
}

// Removes the first match only, so a number held twice stays once; a missing number changes
// nothing.
void tRostlinaSeznamCisel::Remove(SmallInt aRost) {
  const auto it = std::find(fCisla.begin(), fCisla.end(), aRost);
  if (it != fCisla.end()) fCisla.erase(it);
}

// Zero-based position of the first match, -1 when there is none.
Integer tRostlinaSeznamCisel::IndexOf(SmallInt aRost) const {
  const auto it = std::find(fCisla.begin(), fCisla.end(), aRost);
  return it != fCisla.end() ? static_cast<Integer>(it - fCisla.begin()) : -1;
}

void tRostlinaSeznamCisel::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (SmallInt c : fCisla) s.WriteValue<int16_t>(c);
}

void tRostlinaSeznamCisel::Get(TStream& s) {
  fCisla.clear();
  const int32_t n = s.ReadValue<int32_t>();
  if (n <= 0) return;
  // Must come before the reserve, so that a damaged count cannot ask for a huge block of memory.
  s.OverZbyvajici(n, 2);
  fCisla.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) fCisla.push_back(s.ReadValue<int16_t>());
}

void tRostlinaSeznamCisel::DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) const {
  for (SmallInt c : fCisla) PrevodDrevin.PridejRostlinu(c);
}

// Positions and count stay the same. Several numbers may turn into NeznamaRostlina, so the list
// can hold duplicates afterwards.
void tRostlinaSeznamCisel::PrevedRostliny(const tPrevodDrevin& PrevodDrevin) {
  for (SmallInt& c : fCisla) c = PrevedCisloRostliny(PrevodDrevin, c);
}

// Null sorts before any entry, and two nulls are equal. Plant number decides first, then the file
// name without regard to case, reduced to -1, 0 or 1.
Integer tBlokovanaFotografie::Compare(const tBlokovanaFotografie* Prvek1, const tBlokovanaFotografie* Prvek2) {
  if (!Prvek1 || !Prvek2) return Prvek1 ? 1 : Prvek2 ? -1 : 0;
  if (Prvek1->fRostlina != Prvek2->fRostlina) return Prvek1->fRostlina < Prvek2->fRostlina ? -1 : 1;
  const int c = Prvek1->fSouborSFotografii.compare(Prvek2->fSouborSFotografii, Qt::CaseInsensitive);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Takes ownership. Null is dropped, which lets the other methods dereference every entry without a
// test.
void tSeznamBlokovanychFotografii::Add(std::unique_ptr<tBlokovanaFotografie> aBlokovanaFotografie) {
  if (aBlokovanaFotografie) fPolozky.push_back(std::move(aBlokovanaFotografie));
}

// Does not look for an existing equal entry; a caller that wants none twice must ask IndexOf
// first.
void tSeznamBlokovanychFotografii::Add(SmallInt aRostlina, const QString& aSouborSFotografii) {
  auto f = std::make_unique<tBlokovanaFotografie>();
  f->fRostlina = aRostlina;
  f->fSouborSFotografii = aSouborSFotografii;
  fPolozky.push_back(std::move(f));
}

Integer tSeznamBlokovanychFotografii::IndexOf(SmallInt aRostlina, const QString& aSouborSFotografii) const {
  for (size_t i = 0; i < fPolozky.size(); ++i)
    if (fPolozky[i]->fRostlina == aRostlina &&
        fPolozky[i]->fSouborSFotografii.compare(aSouborSFotografii, Qt::CaseInsensitive) == 0)
      return static_cast<Integer>(i);
  return -1;
}

// Removes every match, not just the first, using the same case-blind comparison as IndexOf.
void tSeznamBlokovanychFotografii::Delete(SmallInt aRostlina, const QString& aSouborSFotografii) {
  std::erase_if(fPolozky, [&](const auto& f) {
    return f->fRostlina == aRostlina && f->fSouborSFotografii.compare(aSouborSFotografii, Qt::CaseInsensitive) == 0;
  });
}

void tSeznamBlokovanychFotografii::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& f : fPolozky) {
    s.WriteValue<int16_t>(f->fRostlina);
    ZapisString(s, f->fSouborSFotografii);
  }
}

void tSeznamBlokovanychFotografii::Get(TStream& s) {
  fPolozky.clear();
  const int32_t n = s.ReadValue<int32_t>();
  if (n <= 0) return;
  // At least 6 bytes an entry: the plant number and the length of the file name.
  s.OverZbyvajici(n, 2 + 4);
  for (int32_t i = 0; i < n; ++i) {
    auto f = std::make_unique<tBlokovanaFotografie>();
    f->fRostlina = s.ReadValue<int16_t>();
    f->fSouborSFotografii = NactiString(s);
    fPolozky.push_back(std::move(f));
  }
}

void tSeznamBlokovanychFotografii::DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) const {
  for (const auto& f : fPolozky) PrevodDrevin.PridejRostlinu(f->fRostlina);
}

void tSeznamBlokovanychFotografii::PrevedRostliny(const tPrevodDrevin& PrevodDrevin) {
  // The reference is const only for the owning pointer; the entry behind it is changed in place.
  for (const auto& f : fPolozky) f->fRostlina = PrevedCisloRostliny(PrevodDrevin, f->fRostlina);
}
