/*
 * Implements the label styles: their defaults, merging for multiple selections, overriding by one
 * element, and streaming. A project or category style holds definite values, while an element's
 * settings can leave a field open with 0, an empty text or an undetermined flag.
 * UpravPodleCislovaniUPrvku joins the two by copying just the fields the element has set. The
 * category list owns its styles and streams them as a count followed by pairs of category code and
 * style.
 */
#include "databanks/CislovaniRostlin.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

namespace {
constexpr TAlphaColor CernaBgra = 0xFF000000;
// Colours were palette indexes before these versions.
constexpr int32_t VerzeBarvaPismaBgra = 5084;
// The two colours changed form separately: in version 5085 the text colour is already BGRA while
// the line colour is still an index, hence a limit for each.
constexpr int32_t VerzeBarvaCaryBgra = 5086;
// Smallest stream of one refinement: the category code and an ANSI style.
constexpr int64_t NejmensiPolozkaUpresneni = 2 + 1 + 4 + 1 + 4 + 1 + 8 + 4;

TAlphaColor NactiBarvu(TStream& s, int32_t aVerzeBgra) {
  if (s.VerzeSouboru() < aVerzeBgra) return NactiBarvuIndexem(s);
  return s.ReadValue<uint32_t>();
}

template <typename T>
void Prevezmi(T& aCil, const T& aPrvni, const T& aDalsi) {
  if (!(aPrvni == aDalsi)) aCil = aDalsi;
}

// The label style that a category refinement and an element's own settings share: a field
// on which the two merged items differ takes the later one's value.
template <typename T>
void KombinujStyl(T& aCil, const T& Prvni, const T& Dalsi) {
  Prevezmi(aCil.Zapnuto, Prvni.Zapnuto, Dalsi.Zapnuto);
  Prevezmi(aCil.Oznaceni, Prvni.Oznaceni, Dalsi.Oznaceni);
  Prevezmi(aCil.BarvaPismaBgra, Prvni.BarvaPismaBgra, Dalsi.BarvaPismaBgra);
  Prevezmi(aCil.Tucne, Prvni.Tucne, Dalsi.Tucne);
  Prevezmi(aCil.Kurziva, Prvni.Kurziva, Dalsi.Kurziva);
  Prevezmi(aCil.Podtrzene, Prvni.Podtrzene, Dalsi.Podtrzene);
  Prevezmi(aCil.Skrtnute, Prvni.Skrtnute, Dalsi.Skrtnute);
  Prevezmi(aCil.BarvaCaryBgra, Prvni.BarvaCaryBgra, Dalsi.BarvaCaryBgra);
  Prevezmi(aCil.VelikostPisma, Prvni.VelikostPisma, Dalsi.VelikostPisma);
  Prevezmi(aCil.Pismo, Prvni.Pismo, Dalsi.Pismo);
}
}  // namespace

void tNullableBoolean::Put(TStream& s) const { s.WriteValue<Byte>(fValue); }

// The byte is kept as read. A 7 is neither true, false nor IsNull, so IsSet is the test for a
// usable value.
void tNullableBoolean::Get(TStream& s) { fValue = s.ReadValue<Byte>(); }

// With aPrazdne set, aStavajici has no effect.
void tCislovaniRostlinUpresneni0::Vynuluj(Boolean aStavajici, Boolean aPrazdne) {
  Zapnuto = false;
  Tucne = Kurziva = Podtrzene = Skrtnute = false;
  if (aPrazdne) {
    Oznaceni.clear();
    Pismo.clear();
    VelikostPisma = 0;
    BarvaPismaBgra = BarvaCaryBgra = 0;
  } else {
    Oznaceni = aStavajici ? QStringLiteral("*'s") : QStringLiteral("*");
    VelikostPisma = 0.5;
    Pismo = QStringLiteral("Arial");
    // Opaque black is not 0, so it stays distinct from the empty colour.
    BarvaPismaBgra = BarvaCaryBgra = CernaBgra;
  }
}

void tCislovaniRostlinUpresneni0::Assign(const tCislovaniRostlinUpresneni0* aZdroj) {
  if (aZdroj) *this = *aZdroj;
}

void tCislovaniRostlinUpresneni0::Kombinuj(const tCislovaniRostlinUpresneni0& Prvni,
                                           const tCislovaniRostlinUpresneni0& Dalsi) {
  KombinujStyl(*this, Prvni, Dalsi);
}

// Changes this style in place, so a caller that still needs the original must work on a copy. An
// element with size 0.8 and no font, laid over Arial 0.5, gives Arial 0.8.
void tCislovaniRostlinUpresneni0::UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku* aVstup) {
  if (!aVstup || !aVstup->Zapnuto) return;
  if (!aVstup->Oznaceni.isEmpty()) Oznaceni = aVstup->Oznaceni;
  if (aVstup->BarvaPismaBgra != 0) BarvaPismaBgra = aVstup->BarvaPismaBgra;
  // The third state lets an element switch bold off as well as on: a set false overrides a bold
  // style, an undetermined value leaves it.
  if (aVstup->Tucne.IsSet()) Tucne = aVstup->Tucne.IsTrue();
  if (aVstup->Kurziva.IsSet()) Kurziva = aVstup->Kurziva.IsTrue();
  if (aVstup->Podtrzene.IsSet()) Podtrzene = aVstup->Podtrzene.IsTrue();
  if (aVstup->Skrtnute.IsSet()) Skrtnute = aVstup->Skrtnute.IsTrue();
  if (aVstup->BarvaCaryBgra != 0) BarvaCaryBgra = aVstup->BarvaCaryBgra;
  if (aVstup->VelikostPisma > 0) VelikostPisma = aVstup->VelikostPisma;
  if (!aVstup->Pismo.isEmpty()) Pismo = aVstup->Pismo;
}

// The order is the one Get reads; the 32-bit colours match its layout from version 5086 on.
void tCislovaniRostlinUpresneni0::Put(TStream& s) const {
  s.WriteValue<Boolean>(Zapnuto);
  ZapisString(s, Oznaceni);
  s.WriteValue<uint32_t>(BarvaPismaBgra);
  s.WriteValue<Boolean>(Tucne);
  s.WriteValue<Boolean>(Kurziva);
  s.WriteValue<Boolean>(Podtrzene);
  s.WriteValue<Boolean>(Skrtnute);
  s.WriteValue<uint32_t>(BarvaCaryBgra);
  s.WriteValue<Double>(VelikostPisma);
  ZapisString(s, Pismo);
}

void tCislovaniRostlinUpresneni0::Get(TStream& s) {
  Zapnuto = s.ReadValue<Byte>() != 0;
  Oznaceni = NactiString(s);
  BarvaPismaBgra = NactiBarvu(s, VerzeBarvaPismaBgra);
  Tucne = s.ReadValue<Byte>() != 0;
  Kurziva = s.ReadValue<Byte>() != 0;
  Podtrzene = s.ReadValue<Byte>() != 0;
  Skrtnute = s.ReadValue<Byte>() != 0;
  BarvaCaryBgra = NactiBarvu(s, VerzeBarvaCaryBgra);
  VelikostPisma = s.ReadValue<Double>();
  Pismo = NactiString(s);
}

// A fresh object has its four flags undetermined, not false, so nothing overrides the project's
// style.
void tCislovaniRostlinUPrvku::Vynuluj() { *this = tCislovaniRostlinUPrvku(); }

void tCislovaniRostlinUPrvku::Assign(const tCislovaniRostlinUPrvku* aZdroj) {
  if (aZdroj) *this = *aZdroj;
}

void tCislovaniRostlinUPrvku::Kombinuj(const tCislovaniRostlinUPrvku& Prvni,
                                       const tCislovaniRostlinUPrvku& Dalsi) {
  KombinujStyl(*this, Prvni, Dalsi);
}

// Same field order as the style's Put, but the four flag bytes may also hold 255 for undetermined.
void tCislovaniRostlinUPrvku::Put(TStream& s) const {
  s.WriteValue<Boolean>(Zapnuto);
  ZapisString(s, Oznaceni);
  s.WriteValue<uint32_t>(BarvaPismaBgra);
  Tucne.Put(s);
  Kurziva.Put(s);
  Podtrzene.Put(s);
  Skrtnute.Put(s);
  s.WriteValue<uint32_t>(BarvaCaryBgra);
  s.WriteValue<Double>(VelikostPisma);
  ZapisString(s, Pismo);
}

void tCislovaniRostlinUPrvku::Get(TStream& s) {
  Zapnuto = s.ReadValue<Byte>() != 0;
  Oznaceni = NactiString(s);
  BarvaPismaBgra = s.ReadValue<uint32_t>();
  Tucne.Get(s);
  Kurziva.Get(s);
  Podtrzene.Get(s);
  Skrtnute.Get(s);
  BarvaCaryBgra = s.ReadValue<uint32_t>();
  VelikostPisma = s.ReadValue<Double>();
  Pismo = NactiString(s);
}

// The list takes ownership. The style must not be null, because Put dereferences each entry.
void tCislovaniRostlinUpresneni::ZapisPolozku(SmallInt aKategorie,
                                              std::unique_ptr<tCislovaniRostlinUpresneni0> aPolozka) {
  fSeznam[aKategorie] = std::move(aPolozka);
}

// The list still owns the result; the pointer ends with the entry's replacement or the next Get.
tCislovaniRostlinUpresneni0* tCislovaniRostlinUpresneni::DejCislovaniProKategorii(SmallInt aKategorie) const {
  const auto it = fSeznam.find(aKategorie);
  return it == fSeznam.end() ? nullptr : it->second.get();
}

void tCislovaniRostlinUpresneni::Put(TStream& s) const {
  ZapisInteger(s, static_cast<int32_t>(fSeznam.size()));
  // The map iterates by ascending category code, so equal lists give equal streams whatever the
  // order of insertion.
  for (const auto& [kategorie, styl] : fSeznam) {
    s.WriteValue<SmallInt>(kategorie);
    styl->Put(s);
  }
}

void tCislovaniRostlinUpresneni::Get(TStream& s) {
  fSeznam.clear();
  const int32_t n = NactiInteger(s);
  if (n <= 0) return;
  // Checks the count against the bytes left before the loop allocates anything; at 25 bytes an
  // entry, 1000 entries need at least 25000.
  s.OverZbyvajici(n, NejmensiPolozkaUpresneni);
  for (int32_t i = 0; i < n; ++i) {
    const SmallInt kategorie = s.ReadValue<SmallInt>();
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    styl->Get(s);  // a failure frees the half-read entry on the way out
    // A category code that occurs twice keeps its later style, so Pocet can be lower than the
    // stored count.
    ZapisPolozku(kategorie, std::move(styl));
  }
}
