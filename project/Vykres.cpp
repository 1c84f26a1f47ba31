/*
 * Holds the settings of a drawing and carries them to and from a stream and between objects. The
 * constructor creates the owned materials, colour modes and plant settings, and the other methods
 * use them without a null test. Put writes a single, current layout; Get walks the same sequence
 * and lets the stream's version decide which fields are present. The fields carry no tags, so
 * their order and widths in the two methods must agree, and a field added to Put needs a version
 * condition at the same place in Get.
 */
#include "project/Vykres.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "project/Material.h"
#include "project/NastaveniRostlinAPasem.h"
#include "project/RezimBarev.h"

namespace {
// Any nonzero byte is true; a bool read straight from a damaged file could hold another value.
Boolean NactiB(TStream& s) { return s.ReadValue<Byte>() != 0; }

// Colours are 4-byte BGRA from this version on, a palette index byte before.
constexpr int32_t VerzeBgraBarev = 5083;

TAlphaColor NactiBarvu(TStream& s, int32_t v) {
  return v >= VerzeBgraBarev ? s.ReadValue<TAlphaColor>() : NactiBarvuIndexem(s);
}
}  // namespace

// The base colours come from fixed entries of the standard palette, and the two ground materials
// get different texts. These values remain in force when Get reads a stream too old to contain
// them.
tVykres::tVykres()
    : PodkladLetoBarvaBgra(StandardniPaletaBgra[71]),
      PodkladZimaBarvaBgra(StandardniPaletaBgra[245]),
      OblohaBarvaBgra(StandardniPaletaBgra[116]),
      PodkladLetoMaterial(std::make_unique<tMaterial>()),
      PodkladZimaMaterial(std::make_unique<tMaterial>()),
      BarvyRostliny(std::make_unique<tRezimBarev>()),
      BarvyOstatni(std::make_unique<tRezimBarev>()),
      BarvyTeren(std::make_unique<tRezimBarev>()),
      ZaokrouhlovaniRostlin(std::make_unique<tZaokrouhlovaniRostlin>()),
      OchrannaPasma(std::make_unique<tOchrannaPasma>()) {
  PodkladLetoMaterial->SetTextInt(67);
  PodkladZimaMaterial->SetTextInt(11);
}

// Defined here because destroying the owned objects through unique_ptr needs their complete types,
// which this file includes.
tVykres::~tVykres() = default;

// No version is tested here: whatever version the object was read from, it is written in the
// newest layout, with colours as four bytes.
void tVykres::Put(TStream& s) const {
  s.WriteValue<Word>(PomVelikost);
  s.WriteValue<Boolean>(Realna);
  s.WriteValue<Boolean>(OdlisitChybne);
  s.WriteValue<Boolean>(SkupinyJednoduse);
  s.WriteValue<Word>(Stari);
  s.WriteValue<Boolean>(NLQ_Pudorys);
  s.WriteValue<Boolean>(NLQ_Tahne);
  s.WriteValue<Double>(Sever);
  s.WriteValue<Word>(AktDen);
  s.WriteValue<Word>(AktMesic);
  s.WriteValue<Byte>(Vykacene);
  // A placeholder that Get reads and throws away. Leaving it out would shift every later field by
  // one byte.
  s.WriteValue<Byte>(0);
  s.WriteValue<Boolean>(ZobrazitKvety);
  s.WriteValue<Boolean>(ZobrazitPlody);
  s.WriteValue<Byte>(KreslitSolitery);
  s.WriteValue<Byte>(KreslitSkupiny);
  s.WriteValue<Boolean>(DelkyPriNavrhu);
  s.WriteValue<Boolean>(PrubehTerenuTroj);
  s.WriteValue<Boolean>(PrubehTerenuVrst);
  s.WriteValue<Boolean>(PrubehTerenuBody);
  s.WriteValue<Boolean>(Dratene3D);
  s.WriteValue<TAlphaColor>(BarvaObrysu3DBgra);
  s.WriteValue<Double>(TloustkaObrysu3D);
  s.WriteValue<Boolean>(Bleskove3D);
  s.WriteValue<Boolean>(VybarvitHranicePozemku);
  s.WriteValue<Byte>(PodkladTyp);
  s.WriteValue<TAlphaColor>(PodkladLetoBarvaBgra);
  s.WriteValue<TAlphaColor>(PodkladZimaBarvaBgra);
  s.WriteValue<Byte>(OblohaTyp);
  s.WriteValue<TAlphaColor>(OblohaBarvaBgra);
  s.WriteValue<Byte>(OblohaNebe);
  s.WriteValue<Boolean>(SilneCaryObr);
  s.WriteValue<Boolean>(SilneCaryPrn);
  s.WriteValue<Boolean>(TexturyBarvou);
  // The second placeholder, skipped in Get right after TexturyBarvou.
  s.WriteValue<Byte>(0);
  s.WriteValue<Boolean>(NLQ_D3);
  s.WriteValue<Double>(SilneCaryNepouzivatPod);
  s.WriteValue<Integer>(ZobrazeneSrafovaniXXX);
  s.WriteValue<Boolean>(ZobrazitBezpecnostniZony);
  s.WriteValue<Boolean>(Teren3D);
  s.WriteValue<SmallInt>(AktTerenIndex);
  s.WriteValue<SmallInt>(VychoziTerenIndex);
  BarvyRostliny->Put(s);
  BarvyOstatni->Put(s);
  BarvyTeren->Put(s);
  // Only the values are written, without a count, so the number of entries is itself part of the
  // format.
  for (Word z : StdZnacky) s.WriteValue<Word>(z);
  PodkladLetoMaterial->Put(s);
  PodkladZimaMaterial->Put(s);
  ZaokrouhlovaniRostlin->Put(s);
  s.WriteValue<Boolean>(VlastniTexturyUlozit);
  OchrannaPasma->Put(s);
  s.WriteValue<Double>(GpsPoziceSirka);
  s.WriteValue<Double>(GpsPoziceDelka);
  s.WriteValue<Double>(NadmorskaVyskaNuly);
  s.WriteValue<Byte>(FormatSouradnic);
  ZapisString(s, Poznamky);
  s.WriteValue<Boolean>(PoznamkyZobrazitPoOtevreni);
}

// The conditions follow the position of the fields, not the age of the versions, since later
// fields were also inserted in the middle. A field the stream lacks keeps the value the object
// already had, unless a line below sets it explicitly.
void tVykres::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  PomVelikost = s.ReadValue<Word>();
  Realna = NactiB(s);
  OdlisitChybne = NactiB(s);
  // A stream of version 3321 goes from OdlisitChybne straight to Stari; from 3322 on there is one
  // more byte between them.
  if (v > 3321) SkupinyJednoduse = NactiB(s);
  Stari = s.ReadValue<Word>();
  NLQ_Pudorys = NactiB(s);
  NLQ_Tahne = NactiB(s);
  Sever = s.ReadValue<Double>();
  // Streams up to version 226 end with Sever, so reading on would take bytes that belong to
  // whatever follows.
  if (v <= 226) return;

  AktDen = s.ReadValue<Word>();
  AktMesic = s.ReadValue<Word>();
  Vykacene = s.ReadValue<Byte>();
  // Takes the placeholder byte written after Vykacene, to stay in step with the stream.
  s.ReadValue<Byte>();
  ZobrazitKvety = NactiB(s);
  ZobrazitPlody = NactiB(s);
  Byte solitery = s.ReadValue<Byte>();
  Byte skupiny = s.ReadValue<Byte>();
  // Older files knew only shaded (0) and old drawings (1).
  if (v <= 4121) {
    // Moves the old codes up by one: 0 becomes 1 and 1 becomes 2. The mask keeps only the lowest
    // bit, so a stray 6 also ends as 1.
    solitery = 1 + (solitery & 1);
    skupiny = 1 + (skupiny & 1);
  }
  KreslitSolitery = static_cast<tKresleniRostlin>(solitery);
  KreslitSkupiny = static_cast<tKresleniRostlin>(skupiny);
  DelkyPriNavrhu = NactiB(s);
  PrubehTerenuTroj = NactiB(s);
  // The two flags came at different times: version 4000 has PrubehTerenuVrst but not
  // PrubehTerenuBody.
  if (v > 3302) PrubehTerenuVrst = NactiB(s);
  if (v > 5011) PrubehTerenuBody = NactiB(s);
  Dratene3D = NactiB(s);
  // Colour and thickness arrived together in version 3323. The colour's width still depends on the
  // version, which NactiBarvu settles.
  if (v > 3322) {
    BarvaObrysu3DBgra = NactiBarvu(s, v);
    TloustkaObrysu3D = s.ReadValue<Double>();
  }
  Bleskove3D = NactiB(s);
  VybarvitHranicePozemku = NactiB(s);
  // This limit is one higher than that of the two sky bytes below: a stream of version 3331 has
  // OblohaTyp and OblohaNebe but not PodkladTyp.
  if (v > 3331) PodkladTyp = s.ReadValue<Byte>();
  PodkladLetoBarvaBgra = NactiBarvu(s, v);
  PodkladZimaBarvaBgra = NactiBarvu(s, v);
  if (v > 3330) OblohaTyp = s.ReadValue<Byte>();
  OblohaBarvaBgra = NactiBarvu(s, v);
  if (v > 3330) OblohaNebe = s.ReadValue<Byte>();
  // Both flags are read in every version that gets this far, even where the first is then
  // overridden, because their bytes are in the stream.
  SilneCaryObr = NactiB(s);
  SilneCaryPrn = NactiB(s);
  // Heavy lines on screen became a fixed default; older files may have them off.
  if (v <= 6093) SilneCaryObr = true;
  if (v > 227) {
    TexturyBarvou = NactiB(s);
    s.ReadValue<Byte>();
  }
  // Streams of versions 228 to 3322 do contain the flag, but its value is replaced by false; for
  // version 227 this line sets it without any read.
  if (v < 3323) TexturyBarvou = false;
  if (v > 228) NLQ_D3 = NactiB(s);
  if (v > 253) SilneCaryNepouzivatPod = s.ReadValue<Double>();
  if (v > 3353) {
    // Versions 3354 to 6045 stored a yes or no byte, which is turned into the later number:
    // nonzero gives 0 and zero gives -1. From 6046 on the Integer is taken as it is.
    if (v >= 6046)
      ZobrazeneSrafovaniXXX = s.ReadValue<Integer>();
    else
      ZobrazeneSrafovaniXXX = s.ReadValue<Byte>() != 0 ? 0 : -1;
  }
  if (v > 4824) ZobrazitBezpecnostniZony = NactiB(s);
  if (v > 264) Teren3D = NactiB(s);
  if (v > 3354) AktTerenIndex = s.ReadValue<SmallInt>();
  if (v > 3500) VychoziTerenIndex = s.ReadValue<SmallInt>();
  if (v > 3323) {
    BarvyRostliny->Get(s);
    BarvyOstatni->Get(s);
    BarvyTeren->Get(s);
  }
  // Reads as many words as the object has entries, matching the loop in Put.
  if (v > 3532)
    for (Word& z : StdZnacky) z = s.ReadValue<Word>();
  if (v > 3629) {
    PodkladLetoMaterial->Get(s);
    PodkladZimaMaterial->Get(s);
  }
  if (v > 3661) ZaokrouhlovaniRostlin->Get(s);
  if (v > 4034) VlastniTexturyUlozit = NactiB(s);
  if (v > 4111) OchrannaPasma->Get(s);
  // The three position values start with version 4502 and the format byte with 4504, so versions
  // 4502 and 4503 have a position without a format.
  if (v > 4501) {
    GpsPoziceSirka = s.ReadValue<Double>();
    GpsPoziceDelka = s.ReadValue<Double>();
    NadmorskaVyskaNuly = s.ReadValue<Double>();
  }
  if (v > 4503) FormatSouradnic = static_cast<tFormatSouradnic>(s.ReadValue<Byte>());
  // Version 5022 has the notes but not the flag that follows them, which starts with 5023.
  if (v > 5021) Poznamky = NactiString(s);
  if (v > 5022) PoznamkyZobrazitPoOtevreni = NactiB(s);
}

// With nullptr the target stays unchanged.
void tVykres::Assign(const tVykres* aSource) {
  if (!aSource) return;
  const tVykres& z = *aSource;
  PomVelikost = z.PomVelikost;
  Realna = z.Realna;
  OdlisitChybne = z.OdlisitChybne;
  SkupinyJednoduse = z.SkupinyJednoduse;
  AktDen = z.AktDen;
  AktMesic = z.AktMesic;
  Stari = z.Stari;
  GpsPoziceSirka = z.GpsPoziceSirka;
  GpsPoziceDelka = z.GpsPoziceDelka;
  NadmorskaVyskaNuly = z.NadmorskaVyskaNuly;
  NLQ_Pudorys = z.NLQ_Pudorys;
  NLQ_Tahne = z.NLQ_Tahne;
  NLQ_D3 = z.NLQ_D3;
  Vykacene = z.Vykacene;
  Sever = z.Sever;
  ZobrazitKvety = z.ZobrazitKvety;
  ZobrazitPlody = z.ZobrazitPlody;
  KreslitSolitery = z.KreslitSolitery;
  KreslitSkupiny = z.KreslitSkupiny;
  DelkyPriNavrhu = z.DelkyPriNavrhu;
  PrubehTerenuTroj = z.PrubehTerenuTroj;
  PrubehTerenuVrst = z.PrubehTerenuVrst;
  PrubehTerenuBody = z.PrubehTerenuBody;
  Dratene3D = z.Dratene3D;
  BarvaObrysu3DBgra = z.BarvaObrysu3DBgra;
  TloustkaObrysu3D = z.TloustkaObrysu3D;
  Bleskove3D = z.Bleskove3D;
  VybarvitHranicePozemku = z.VybarvitHranicePozemku;
  PodkladLetoBarvaBgra = z.PodkladLetoBarvaBgra;
  PodkladZimaBarvaBgra = z.PodkladZimaBarvaBgra;
  PodkladTyp = z.PodkladTyp;
  OblohaTyp = z.OblohaTyp;
  OblohaBarvaBgra = z.OblohaBarvaBgra;
  OblohaNebe = z.OblohaNebe;
  // The owned objects are copied by content through their own Assign, so the two drawings keep
  // separate instances and a later change in one does not reach the other.
  PodkladLetoMaterial->Assign(z.PodkladLetoMaterial.get());
  PodkladZimaMaterial->Assign(z.PodkladZimaMaterial.get());
  SilneCaryObr = z.SilneCaryObr;
  SilneCaryPrn = z.SilneCaryPrn;
  SilneCaryNepouzivatPod = z.SilneCaryNepouzivatPod;
  ZobrazeneSrafovaniXXX = z.ZobrazeneSrafovaniXXX;
  ZobrazitBezpecnostniZony = z.ZobrazitBezpecnostniZony;
  TexturyBarvou = z.TexturyBarvou;
  Teren3D = z.Teren3D;
  BarvyRostliny->Assign(z.BarvyRostliny.get());
  BarvyOstatni->Assign(z.BarvyOstatni.get());
  BarvyTeren->Assign(z.BarvyTeren.get());
  ZaokrouhlovaniRostlin->Assign(z.ZaokrouhlovaniRostlin.get());
  VlastniTexturyUlozit = z.VlastniTexturyUlozit;
  OchrannaPasma->Assign(z.OchrannaPasma.get());
  Poznamky = z.Poznamky;
  PoznamkyZobrazitPoOtevreni = z.PoznamkyZobrazitPoOtevreni;
}
