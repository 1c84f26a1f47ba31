/*
 * Keeps the drawing parameters' defaults, their stream record and their copying. One field walk,
 * Pole, serves both directions: Put and Get run it through ZapisPole and NactiPole, so the order
 * of its calls is the order of the data in the file. Version tests decide which fields a file
 * holds, and conversions of old values are limited to reading.
 */
#include "elements/Vykres.h"

#include "core/Barvy.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/RezimBarev.h"
#include "platform/Proud.h"
#include "resources/Material.h"

tVykres::tVykres()
    : PodkladLetoBarvaBgra(StandardniPaletaBgra[71]),
      PodkladZimaBarvaBgra(StandardniPaletaBgra[245]),
      OblohaBarvaBgra(StandardniPaletaBgra[116]) {
  PodkladLetoMaterial->SetTextInt(67);
  PodkladZimaMaterial->SetTextInt(11);
}

// Defaulted here, where the headers of the owned parts are included; the class header only
// declares those types.
tVykres::tVykres(const tVykres&) = default;
tVykres& tVykres::operator=(const tVykres&) = default;
tVykres::~tVykres() = default;

// Up to 226 the record ends after the north; from 227 on every field follows.
template <class P>
void tVykres::Pole(P& p) {
  p(PomVelikost, Realna, OdlisitChybne);
  p.Od(3322, SkupinyJednoduse);
  p(Stari, NLQ_Pudorys, NLQ_Tahne, Sever);
  if (p.Verze() <= 226) return;

  p(AktDen, AktMesic, Vykacene);
  p.Rezerva(1);
  p(ZobrazitKvety, ZobrazitPlody, KreslitSolitery, KreslitSkupiny);
  // Older files knew only shaded (0) and old drawings (1).
  if (p.Cte() && p.Verze() <= 4121) {
    // The mask keeps the lowest bit and the 1 moves it into the present numbering: a stored 0
    // becomes 1 and a stored 1 becomes 2.
    KreslitSolitery = static_cast<tKresleniRostlin>(1 + (KreslitSolitery & 1));
    KreslitSkupiny = static_cast<tKresleniRostlin>(1 + (KreslitSkupiny & 1));
  }
  p(DelkyPriNavrhu, PrubehTerenuTroj);
  p.Od(3303, PrubehTerenuVrst);
  p.Od(5012, PrubehTerenuBody);
  p(Dratene3D);
  if (p.Verze() >= 3323) {
    // Before 5083 a colour goes through NactiBarvuIndexem instead of being read as a BGRA value.
    p.OdJinak(5083, BarvaObrysu3DBgra, NactiBarvuIndexem);
    p(TloustkaObrysu3D);
  }
  p(Bleskove3D, VybarvitHranicePozemku);
  p.Od(3332, PodkladTyp);
  p.OdJinak(5083, PodkladLetoBarvaBgra, NactiBarvuIndexem);
  p.OdJinak(5083, PodkladZimaBarvaBgra, NactiBarvuIndexem);
  p.Od(3331, OblohaTyp);
  p.OdJinak(5083, OblohaBarvaBgra, NactiBarvuIndexem);
  p.Od(3331, OblohaNebe);
  p(SilneCaryObr, SilneCaryPrn);
  // Heavy lines on screen became a fixed default; older files may have them off.
  if (p.Cte() && p.Verze() <= 6093) SilneCaryObr = true;
  if (p.Verze() >= 228) {
    p(TexturyBarvou);
    p.Rezerva(1);
  }
  // The value is still read above from version 228 on, to keep the following fields in step, and
  // only then dropped: a file of version 300 ends with false whatever it stored.
  if (p.Cte() && p.Verze() < 3323) TexturyBarvou = false;
  p.Od(229, NLQ_D3);
  p.Od(254, SilneCaryNepouzivatPod);
  if (p.Verze() >= 3354)
    p.OdJinak(6046, ZobrazeneSrafovaniXXX, [](TStream& s) { return s.ReadValue<Byte>() != 0 ? 0 : -1; });
  p.Od(4825, ZobrazitBezpecnostniZony);
  // The version numbers do not rise down the list. Position in the record counts, so a field must
  // not be moved to sort them.
  p.Od(265, Teren3D);
  p.Od(3355, AktTerenIndex);
  p.Od(3501, VychoziTerenIndex);
  p.Od(3324, *BarvyRostliny, *BarvyOstatni, *BarvyTeren);
  p.Od(3533, StdZnacky);
  p.Od(3630, *PodkladLetoMaterial, *PodkladZimaMaterial);
  p.Od(3662, *ZaokrouhlovaniRostlin);
  p.Od(4035, VlastniTexturyUlozit);
  p.Od(4112, *OchrannaPasma);
  p.Od(4502, GpsPoziceSirka, GpsPoziceDelka, NadmorskaVyskaNuly);
  p.Od(4504, FormatSouradnic);
  p.Od(5022, Poznamky);
  p.Od(5023, PoznamkyZobrazitPoOtevreni);
}

void tVykres::Put(TStream& s) const { ZapisPole(s, *this); }

void tVykres::Get(TStream& s) { NactiPole(s, *this); }

void tVykres::Assign(const tVykres* aSource) {
  if (!aSource || aSource == this) return;
  // These four are set aside because the assignment below overwrites the whole object, then put
  // back. A new field is therefore copied unless it is added here.
  const tFormatSouradnic format = FormatSouradnic;
  const SmallInt aktTeren = AktTerenIndex, vychoziTeren = VychoziTerenIndex;
  const std::array<Word, 40> znacky = StdZnacky;
  *this = *aSource;
  FormatSouradnic = format;
  AktTerenIndex = aktTeren;
  VychoziTerenIndex = vychoziTeren;
  StdZnacky = znacky;
}
