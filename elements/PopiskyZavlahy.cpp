/*
 * Keeps the settings of irrigation labels with their defaults, copying and storage, and a table of
 * section colours. The table is looked up by bisection, so adding a colour replaces the entry of
 * an equal name and sorts again. Put and Get must go through the fields in the same order, with
 * Get passing over those that the stream's version does not have.
 */
#include "elements/PopiskyZavlahy.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "resources/Katalogy.h"

#include <algorithm>

namespace {
// Put writes these flags as Boolean, so Boolean has to be one byte long for the two to match.
Boolean NactiB(TStream& s) { return s.ReadValue<Byte>() != 0; }

// Section colours are an Int32 from this version on, a palette index byte before.
constexpr int32_t VerzeBgraBarevSekci = 5085;
// The smallest entry: an empty name and a palette byte.
constexpr int64_t NejmensiBarvaSekce = 4 + 1;
}  // namespace

// Sorting, bisection and the test for duplicates all use this comparison; if one of them compared
// differently, names in the table could be missed.
int tOznaceniZavlahBarvaSekce::CompareWithSekce(const QString& aSekce) const {
  return PorovnejNazvyKatalogu(Sekce, aSekce);
}

// The hatching object must exist before the defaults are set, because they write its colour
// through the pointer. Assign, Put and Get also use it without a null test.
tOznaceniZavlah::tOznaceniZavlah() : PostrikovacSrafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
  NastavVychoziParametry();
}

// Defined here because the header only declares tSrafovaniVPudoryseObj, and unique_ptr needs the
// complete type to delete it.
tOznaceniZavlah::~tOznaceniZavlah() = default;

// The section colours themselves stay in the table; only the switch that shows them is set.
void tOznaceniZavlah::NastavVychoziParametry() {
  PostrikovacSekce = false;
  PostrikovacModel = true;
  PostrikovacUhel = false;
  PostrikovacPrutok = false;
  PostrikovacDosah = true;
  PostrikovacVysrafovat = false;
  PostrikovacSrafovani->NastavPlnouBarvuRGB(128, 204, 255, 0.15f);
  PotrubiSekce = false;
  PotrubiPrumer = true;
  PotrubiDelka = true;
  Pismo = QStringLiteral("Arial");
  VelikostPisma = 0.7;
  ZobrazitBarvySekci = true;
}

void tOznaceniZavlah::Assign(const tOznaceniZavlah* aSource) {
  // Without the test for itself, clearing BarvySekci below would empty the source before it is
  // copied.
  if (!aSource || aSource == this) return;
  const tOznaceniZavlah& z = *aSource;
  PostrikovacSekce = z.PostrikovacSekce;
  PostrikovacModel = z.PostrikovacModel;
  PostrikovacUhel = z.PostrikovacUhel;
  PostrikovacPrutok = z.PostrikovacPrutok;
  PostrikovacDosah = z.PostrikovacDosah;
  PostrikovacVysrafovat = z.PostrikovacVysrafovat;
  PostrikovacSrafovani->Assign(z.PostrikovacSrafovani.get());
  PotrubiSekce = z.PotrubiSekce;
  PotrubiPrumer = z.PotrubiPrumer;
  PotrubiDelka = z.PotrubiDelka;
  Pismo = z.Pismo;
  VelikostPisma = z.VelikostPisma;
  ZobrazitBarvySekci = z.ZobrazitBarvySekci;
  BarvySekci.clear();
  // Each entry is created anew, so the two objects share none, and the copy comes out sorted.
  for (const auto& b : z.BarvySekci) PridejBarvuSekce(b->Sekce, b->BarvaBgra);
}

// Writes the newest layout only; a field added here needs the same place in Get, behind a version
// test.
void tOznaceniZavlah::Put(TStream& s) const {
  s.WriteValue<Boolean>(PostrikovacSekce);
  s.WriteValue<Boolean>(PostrikovacModel);
  s.WriteValue<Boolean>(PostrikovacUhel);
  s.WriteValue<Boolean>(PostrikovacPrutok);
  s.WriteValue<Boolean>(PostrikovacDosah);
  s.WriteValue<Boolean>(PostrikovacVysrafovat);
  PostrikovacSrafovani->Put(s);
  s.WriteValue<Boolean>(PotrubiSekce);
  s.WriteValue<Boolean>(PotrubiPrumer);
  s.WriteValue<Boolean>(PotrubiDelka);
  ZapisString(s, Pismo);
  s.WriteValue<Double>(VelikostPisma);
  s.WriteValue<Boolean>(ZobrazitBarvySekci);
  s.WriteValue<Integer>(static_cast<Integer>(BarvySekci.size()));
  for (const auto& b : BarvySekci) {
    ZapisString(s, b->Sekce);
    s.WriteValue<TAlphaColor>(b->BarvaBgra);
  }
}

void tOznaceniZavlah::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  PostrikovacSekce = NactiB(s);
  PostrikovacModel = NactiB(s);
  PostrikovacUhel = NactiB(s);
  PostrikovacPrutok = NactiB(s);
  // A field that an older stream lacks keeps the value the object already has, which is the
  // default in a new object.
  if (v > 4692) PostrikovacDosah = NactiB(s);
  if (v > 6104) {
    PostrikovacVysrafovat = NactiB(s);
    PostrikovacSrafovani->Get(s);
  }
  PotrubiSekce = NactiB(s);
  PotrubiPrumer = NactiB(s);
  PotrubiDelka = NactiB(s);
  Pismo = NactiString(s);
  VelikostPisma = s.ReadValue<Double>();
  // These streams end here, so the colour table and its switch stay as they were.
  if (v <= 4108) return;
  ZobrazitBarvySekci = NactiB(s);
  const Integer n = s.ReadValue<Integer>();
  // The count is checked before it drives the loop: 1000 entries need at least 5000 bytes. Entries
  // with the longer colour are larger, so the bound holds for both forms.
  s.OverZbyvajici(n, NejmensiBarvaSekce);
  BarvySekci.clear();
  for (Integer i = 0; i < n; ++i) {
    auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
    b->Sekce = NactiString(s);
    b->BarvaBgra = v >= VerzeBgraBarevSekci ? s.ReadValue<TAlphaColor>() : NactiBarvuIndexem(s);
    BarvySekci.push_back(std::move(b));
  }
}

void tOznaceniZavlah::PridejBarvuSekce(const QString& aSekce, TAlphaColor aBarvaBgra) {
  // A linear search, which finds an equal name even if the table is not sorted at this point.
  const auto stara = std::find_if(BarvySekci.begin(), BarvySekci.end(),
                                  [&aSekce](const auto& b) { return b->CompareWithSekce(aSekce) == 0; });
  if (stara != BarvySekci.end()) BarvySekci.erase(stara);
  auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
  b->Sekce = aSekce;
  b->BarvaBgra = aBarvaBgra;
  BarvySekci.push_back(std::move(b));
  SeradBarvySekci();
}

Integer tOznaceniZavlah::DejIndexSekce(const QString& aSekce) const {
  // Needs the table sorted by CompareWith. Among A, B, C a search for C tests index 1, moves lo to
  // 2 and finds it there; an empty table starts with hi = -1 and gives -1.
  Integer lo = 0, hi = static_cast<Integer>(BarvySekci.size()) - 1;
  while (lo <= hi) {
    const Integer stred = (lo + hi) / 2;
    const int c = BarvySekci[static_cast<size_t>(stred)]->CompareWithSekce(aSekce);
    if (c == 0) return stred;
    if (c < 0)
      lo = stred + 1;
    else
      hi = stred - 1;
  }
  return -1;
}

TAlphaColor tOznaceniZavlah::DejBarvuSekceBgra(const QString& aSekce) const {
  const Integer i = DejIndexSekce(aSekce);
  // An entry whose stored colour is 0 looks the same as a missing one; DejIndexSekce tells them
  // apart.
  return i >= 0 ? BarvySekci[static_cast<size_t>(i)]->BarvaBgra : 0;
}

void tOznaceniZavlah::SeradBarvySekci() {
  std::stable_sort(BarvySekci.begin(), BarvySekci.end(),
                   [](const auto& a, const auto& b) { return a->CompareWith(*b) < 0; });
}

tCaraBgra tOznaceniZavlah::SekceZavlahCara(const QString& aSekce) const {
  tCaraBgra c;
  c.Init_Nevim();
  if (ZobrazitBarvySekci) c.BarvaBgra = DejBarvuSekceBgra(aSekce);
  return c;
}
