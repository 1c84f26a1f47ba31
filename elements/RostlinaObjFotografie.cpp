/*
 * Copies, stores and searches the photo references of a plan element. An entry's Put and Get
 * mirror each other field by field, and the list is stored as a 32-bit count followed by its
 * entries, so a change of order in one must be made in the other.
 */
#include "elements/RostlinaObjFotografie.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

void tFotografieKPrvku::Assign(const tFotografieKPrvku* Zdroj) {
  if (!Zdroj) return;
  CisloSouboru = Zdroj->CisloSouboru;
  Datum = Zdroj->Datum;
  Popis = Zdroj->Popis;
  NazevSouboru = Zdroj->NazevSouboru;
}

void tFotografieKPrvku::Put(TStream& s) const {
  s.WriteValue<int32_t>(CisloSouboru);
  s.WriteValue<double>(Datum);
  ZapisString(s, Popis);
  ZapisString(s, NazevSouboru);
}

void tFotografieKPrvku::Get(TStream& s) {
  CisloSouboru = s.ReadValue<int32_t>();
  Datum = s.ReadValue<double>();
  Popis = NactiString(s);
  NazevSouboru = NactiString(s);
}

// A null source empties the list but keeps PrefixNazvu. Entries are cleared before copying, so the
// source must not be this list; operator= checks that.
void tFotografieKPrvkuSeznam::Assign(const tFotografieKPrvkuSeznam* Zdroj) {
  fPolozky.clear();
  if (!Zdroj) return;
  PrefixNazvu = Zdroj->PrefixNazvu;
  for (const auto& f : Zdroj->fPolozky) {
    auto kopie = std::make_unique<tFotografieKPrvku>();
    kopie->Assign(f.get());
    fPolozky.push_back(std::move(kopie));
  }
}

void tFotografieKPrvkuSeznam::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& f : fPolozky) f->Put(s);
}

void tFotografieKPrvkuSeznam::Get(TStream& s) {
  fPolozky.clear();
  // A count of 0 or less gives an empty list. Otherwise the check asks for 20 bytes an entry, so 3
  // entries need at least 60 remaining.
  const int32_t n = s.ReadValue<int32_t>();
  // An entry is at least its number, date and two string lengths.
  if (n > 0) s.OverZbyvajici(n, 4 + 8 + 4 + 4);
  for (int32_t i = 0; i < n; ++i) {
    auto f = std::make_unique<tFotografieKPrvku>();
    f->Get(s);
    fPolozky.push_back(std::move(f));
  }
}

Integer tFotografieKPrvkuSeznam::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                                   Boolean aIgnorovatVelikostPismen) const {
  const Qt::CaseSensitivity cs = aIgnorovatVelikostPismen ? Qt::CaseInsensitive : Qt::CaseSensitive;
  Integer n = 0;
  for (const auto& f : fPolozky)
    if (f->NazevSouboru.compare(aNazevSouboru, cs) == 0) ++n;
  return n;
}
