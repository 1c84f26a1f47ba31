/*
 * Keeps the data of one plant in a drawing and moves it between memory and project streams.
 * Vynuluj sets the defaults, and the constructor and Get both start from it, so a field that an
 * older stream lacks keeps its default. Put writes the newest layout without any version tests,
 * while Get follows the same order and tests the stream's version before the later fields. Assign
 * makes a deep copy, because several parts are separate objects owned through pointers. OldGet
 * reads a different, older record and relies on flags already in Par. A new field therefore has to
 * be added to Vynuluj, Assign, Put and Get together.
 */
#include "databanks/RostlinaObj.h"

#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/RostlinaObjFotografie.h"
#include "databanks/RostlinaObjSeznamy.h"
#include "elements/ObjektTV.h"
#include "elements/SymbolyRostlin.h"
#include "elements/VerzeSouboru.h"
#include "platform/Proud.h"
#include "project/Material.h"

#include <QComboBox>
#include <cstring>

namespace {
// The built-in texture of mulch.
constexpr SmallInt TexturaMulce = 74;

// A byte of 0 is false and any other value is true, so a stored 2 or 255 never ends up as the raw
// value of a Boolean.
Boolean NactiBoolean(TStream& s) { return s.ReadValue<uint8_t>() != 0; }
}  // namespace

// The order x1, y1, x2, y2, par, Zarovnani is the file format; Get has to read the same sequence.
void tKota::Put(TStream& s) const {
  for (Double d : {x1, y1, x2, y2}) s.WriteValue<double>(d);
  s.WriteValue<uint8_t>(par);
  s.WriteValue<uint8_t>(Zarovnani);
}

void tKota::Get(TStream& s) {
  for (Double* d : {&x1, &y1, &x2, &y2}) *d = s.ReadValue<double>();
  par = s.ReadValue<uint8_t>();
  // Streams before 6191 end after par. Zarovnani then stays as it was, so the caller has to reset
  // the object first, as tRostlinaObj::Get does through Vynuluj.
  if (s.VerzeSouboru() >= 6191) Zarovnani = s.ReadValue<uint8_t>();
}

// The owned objects have to exist before the body runs, because Vynuluj calls into each of them.
tRostlinaObj::tRostlinaObj()
    : KotaUpresneni(std::make_unique<tCislovaniRostlinUPrvku>()),
      Zasahy(std::make_unique<tRostlinaInventarizaceZasahy>()),
      MulcovaniMaterial(std::make_unique<tMaterial>()),
      FotografieKPrvkuSeznam(std::make_unique<tFotografieKPrvkuSeznam>()) {
  Vynuluj();
}

// Defined here because the unique_ptr members can delete their objects only where the full types
// are known, and this file includes them.
tRostlinaObj::~tRostlinaObj() = default;

// Resets the owned objects in place and never replaces them. Since Get starts here, a default
// changed in this method also changes what older streams load as, for every field they do not
// contain.
void tRostlinaObj::Vynuluj() {
  Rost = -1;
  Vek = 2;
  Vyska = 0;
  Sirka = 0;
  Par = rpNovaVysadba | rpKontrolovat;
  Znacka = 0;
  Kacet = -1;
  OmezenaVyska = 0;
  // A percentage-like neutral value; Get also puts 100 in place of a stored 0.
  KoeficientRustu = 100;
  Kota.Vynuluj();
  KotaUhel = 0;
  KotaUpresneni->Vynuluj();
  KotaUpresneni->Zapnuto = true;
  KotaPresKmen = false;
  KotaVzdyDovnitr = false;
  // Tvar is handled as plain bytes here and in the streams, so it must stay a trivially copyable
  // type without pointers or strings.
  std::memset(&Tvar, 0, sizeof Tvar);
  NeuvadetMnozstvi = false;
  InvKod.clear();
  ObvodKmene.clear();
  NasazeniKoruny.clear();
  PrumerKorunyM.clear();
  FyziologickeStariKod = 0;
  SadHodnota = 0;
  DidaktickaHodnota = 0;
  FunkcniVyznamKod = 0;
  EstetickyVyznamKod = 0;
  PoskozeniKorenu = PoskozeniKmene = PoskozeniKoruny = false;
  ProvozniBezpecnost.clear();
  ZdravotniStavKod = 0;
  ZdravotniStavPoznamka.clear();
  PoznamkaKInventarizaci.clear();
  Zasahy->Vymaz();
  DoporucenyZasah.clear();
  GpsPoziceAutomaticky = true;
  GpsPoziceSirkaRucne = 0;
  GpsPoziceDelkaRucne = 0;
  // The default comes from the configuration at the moment of the reset. Zero and negative
  // settings both give 0.
  const int16_t stdCenik = Konfigurace().StdCenik;
  Cenik = stdCenik > 0 ? static_cast<Byte>(stdCenik) : 0;
  Spec = 0;
  MulcovaniTloustka = 0;
  MulcovaniPolomer = 0;
  MulcovaniNazevMaterialu.clear();
  MulcovaniMaterial->SetTextInt(TexturaMulce);
  FotografieKPrvkuSeznam->Vymaz();
}

// A null source or the object itself leaves everything unchanged. The objects behind pointers are
// copied by their own Assign, so the two plants share nothing afterwards and each can be changed
// or destroyed alone.
void tRostlinaObj::Assign(const tRostlinaObj* Zdroj) {
  if (!Zdroj || Zdroj == this) return;
  Rost = Zdroj->Rost;
  Vek = Zdroj->Vek;
  Vyska = Zdroj->Vyska;
  Sirka = Zdroj->Sirka;
  Par = Zdroj->Par;
  Znacka = Zdroj->Znacka;
  Kacet = Zdroj->Kacet;
  OmezenaVyska = Zdroj->OmezenaVyska;
  KoeficientRustu = Zdroj->KoeficientRustu;
  Tvar = Zdroj->Tvar;
  NeuvadetMnozstvi = Zdroj->NeuvadetMnozstvi;
  Kota = Zdroj->Kota;
  KotaUhel = Zdroj->KotaUhel;
  KotaUpresneni->Assign(Zdroj->KotaUpresneni.get());
  KotaPresKmen = Zdroj->KotaPresKmen;
  KotaVzdyDovnitr = Zdroj->KotaVzdyDovnitr;
  InvKod = Zdroj->InvKod;
  ObvodKmene = Zdroj->ObvodKmene;
  NasazeniKoruny = Zdroj->NasazeniKoruny;
  PrumerKorunyM = Zdroj->PrumerKorunyM;
  FyziologickeStariKod = Zdroj->FyziologickeStariKod;
  SadHodnota = Zdroj->SadHodnota;
  DidaktickaHodnota = Zdroj->DidaktickaHodnota;
  FunkcniVyznamKod = Zdroj->FunkcniVyznamKod;
  EstetickyVyznamKod = Zdroj->EstetickyVyznamKod;
  PoskozeniKorenu = Zdroj->PoskozeniKorenu;
  PoskozeniKmene = Zdroj->PoskozeniKmene;
  PoskozeniKoruny = Zdroj->PoskozeniKoruny;
  ProvozniBezpecnost = Zdroj->ProvozniBezpecnost;
  ZdravotniStavKod = Zdroj->ZdravotniStavKod;
  ZdravotniStavPoznamka = Zdroj->ZdravotniStavPoznamka;
  PoznamkaKInventarizaci = Zdroj->PoznamkaKInventarizaci;
  Zasahy->Assign(Zdroj->Zasahy.get());
  DoporucenyZasah = Zdroj->DoporucenyZasah;
  GpsPoziceAutomaticky = Zdroj->GpsPoziceAutomaticky;
  GpsPoziceSirkaRucne = Zdroj->GpsPoziceSirkaRucne;
  GpsPoziceDelkaRucne = Zdroj->GpsPoziceDelkaRucne;
  Cenik = Zdroj->Cenik;
  Spec = Zdroj->Spec;
  MulcovaniTloustka = Zdroj->MulcovaniTloustka;
  MulcovaniPolomer = Zdroj->MulcovaniPolomer;
  MulcovaniNazevMaterialu = Zdroj->MulcovaniNazevMaterialu;
  MulcovaniMaterial->Assign(Zdroj->MulcovaniMaterial.get());
  FotografieKPrvkuSeznam->Assign(Zdroj->FotografieKPrvkuSeznam.get());
}

// Writes no version of its own; the reader takes it from the stream. Widths and order are fixed by
// the format, so a new field needs a new version number and a matching test in Get.
void tRostlinaObj::Put(TStream& s) const {
  s.WriteValue<int16_t>(Rost);
  s.WriteValue<int16_t>(Vek);
  s.WriteValue<int16_t>(Vyska);
  s.WriteValue<int16_t>(Sirka);
  s.WriteValue<int32_t>(Par);
  s.WriteValue<int16_t>(Znacka);
  s.WriteValue<int16_t>(Kacet);
  s.WriteValue<int16_t>(OmezenaVyska);
  s.WriteValue<uint8_t>(KoeficientRustu);
  // Optional block: Get decides by the same bit of Par, which is written earlier. The bit and the
  // block must agree, or everything after it is read from the wrong position.
  if (Par & rpVynesenaKota) Kota.Put(s);
  s.WriteValue<double>(KotaUhel);
  KotaUpresneni->Put(s);
  s.WriteValue<uint8_t>(KotaPresKmen);
  s.WriteValue<uint8_t>(KotaVzdyDovnitr);
  ZapisString(s, PoznamkaKInventarizaci);
  // Written as raw memory, so the size and member layout of Tvar are part of the file format.
  if (Par & rpVlastniTvar) s.WriteBuffer(&Tvar, sizeof Tvar);
  s.WriteValue<uint8_t>(NeuvadetMnozstvi);
  s.WriteValue<uint8_t>(SadHodnota);
  ZapisString(s, InvKod);
  s.WriteValue<uint8_t>(Cenik);
  s.WriteValue<uint8_t>(Spec);
  s.WriteValue<int16_t>(MulcovaniTloustka);
  s.WriteValue<double>(MulcovaniPolomer);
  ZapisString(s, ObvodKmene);
  ZapisString(s, NasazeniKoruny);
  s.WriteValue<uint8_t>(DidaktickaHodnota);
  ZapisString(s, ZdravotniStavPoznamka);
  ZapisString(s, DoporucenyZasah);
  ZapisString(s, MulcovaniNazevMaterialu);
  MulcovaniMaterial->Put(s);
  ZapisString(s, PrumerKorunyM);
  for (Byte b : {FyziologickeStariKod, FunkcniVyznamKod, EstetickyVyznamKod}) s.WriteValue<uint8_t>(b);
  for (Boolean b : {PoskozeniKorenu, PoskozeniKmene, PoskozeniKoruny}) s.WriteValue<uint8_t>(b);
  ZapisString(s, ProvozniBezpecnost);
  s.WriteValue<uint8_t>(ZdravotniStavKod);
  s.WriteValue<uint8_t>(GpsPoziceAutomaticky);
  s.WriteValue<double>(GpsPoziceSirkaRucne);
  s.WriteValue<double>(GpsPoziceDelkaRucne);
  Zasahy->Put(s);
  FotografieKPrvkuSeznam->Put(s);
}

void tRostlinaObj::Get(TStream& s) {
  // Has to come before any reading: it clears what the object held and supplies the values for the
  // blocks skipped below.
  Vynuluj();
  const int32_t v = s.VerzeSouboru();
  // Decided once for the whole record: whether its strings are 8-bit or in the newer form.
  const bool ansi = MaSouborAnsiRetezce(s);
  Rost = s.ReadValue<int16_t>();
  Vek = s.ReadValue<int16_t>();
  Vyska = s.ReadValue<int16_t>();
  Sirka = s.ReadValue<int16_t>();
  Par = s.ReadValue<int32_t>();
  Znacka = s.ReadValue<int16_t>();
  Kacet = s.ReadValue<int16_t>();
  OmezenaVyska = s.ReadValue<int16_t>();
  KoeficientRustu = s.ReadValue<uint8_t>();
  // A stored 0 is taken as not set and becomes the default 100.
  if (KoeficientRustu == 0) KoeficientRustu = 100;
  if (Par & rpVynesenaKota) Kota.Get(s);
  if (v >= 5041) KotaUhel = s.ReadValue<double>();
  if (v >= 6146) KotaUpresneni->Get(s);
  if (v >= 6193) KotaPresKmen = NactiBoolean(s);
  if (v >= 6194) KotaVzdyDovnitr = NactiBoolean(s);
  PoznamkaKInventarizaci = NactiString(s, ansi);
  if (Par & rpVlastniTvar) {
    s.ReadBuffer(&Tvar, sizeof Tvar);
  }
  if (v >= 4703) NeuvadetMnozstvi = NactiBoolean(s);
  SadHodnota = s.ReadValue<uint8_t>();
  // Before 4803 the code was a short string with room for 10 characters; later streams hold it
  // like the other strings.
  InvKod = v < 4803 ? NactiShortString(s, 10) : NactiString(s, ansi);
  Cenik = s.ReadValue<uint8_t>();
  Spec = s.ReadValue<uint8_t>();
  // The tests from here on follow the order of the data, not of the versions. A stream of version
  // 4600 passes those for 3326, 3382, 4571 and 4573 but fails 4804, so it brings MulcovaniMaterial
  // while PrumerKorunyM and the GPS values keep their defaults.
  if (v >= 3326) {
    MulcovaniTloustka = s.ReadValue<int16_t>();
    MulcovaniPolomer = s.ReadValue<double>();
  }
  if (v >= 3382) {
    ObvodKmene = NactiString(s, ansi);
    NasazeniKoruny = NactiString(s, ansi);
    DidaktickaHodnota = s.ReadValue<uint8_t>();
    ZdravotniStavPoznamka = NactiString(s, ansi);
    DoporucenyZasah = NactiString(s, ansi);
  }
  if (v >= 4571) MulcovaniNazevMaterialu = NactiString(s, ansi);
  if (v >= 4573) MulcovaniMaterial->Get(s);
  if (v >= 4804) {
    PrumerKorunyM = NactiString(s, ansi);
    FyziologickeStariKod = s.ReadValue<uint8_t>();
    FunkcniVyznamKod = s.ReadValue<uint8_t>();
    EstetickyVyznamKod = s.ReadValue<uint8_t>();
    PoskozeniKorenu = NactiBoolean(s);
    PoskozeniKmene = NactiBoolean(s);
    PoskozeniKoruny = NactiBoolean(s);
    ProvozniBezpecnost = NactiString(s, ansi);
    ZdravotniStavKod = s.ReadValue<uint8_t>();
  }
  // This flag was put in front of older fields, which is why the 4804 block is split in two.
  // Versions 4804 to 5253 have the coordinates but no flag, and it stays true from Vynuluj.
  if (v >= 5254) GpsPoziceAutomaticky = NactiBoolean(s);
  if (v >= 4804) {
    GpsPoziceSirkaRucne = s.ReadValue<double>();
    GpsPoziceDelkaRucne = s.ReadValue<double>();
    Zasahy->Get(s);
  }
  if (v >= 6177) FotografieKPrvkuSeznam->Get(s);
}

// Par must already hold the flags of the old record, and the other fields their defaults, as
// nothing is reset here. Each set bit announces one part, and the parts follow in the order of the
// tests below, not in the order of the bits.
void tRostlinaObj::OldGet(TStream& s, const tImportInfo& ii) {
  constexpr Integer Bity = rpVlastniTvar | 16 | 32 | rpVynesenaKota | 128 | 256;
  // Without any of these bits the record has no such block at all, not even the two leading
  // values, so nothing may be read.
  if (!(Par & Bity)) return;
  // The next two values are read only to move past them.
  NactiStaryWord(s);
  NactiStarySmallInt(s);
  if (Par & 128) Kacet = NactiStarySmallInt(s);
  if (Par & 32) OmezenaVyska = NactiStarySmallInt(s);
  if (Par & rpVynesenaKota) {
    Double k[4];
    // Old coordinates are 16-bit whole numbers scaled by ii.mul / 10000: with mul 20000 a stored
    // 150 becomes 300. The y values then change sign, because the old vertical axis runs the other
    // way.
    for (Double& d : k) d = NactiStarySmallInt(s) * ii.mul / 10000;
    Kota.x1 = k[0];
    Kota.y1 = -k[1];
    Kota.x2 = k[2];
    Kota.y2 = -k[3];
  }
  if (Par & rpVlastniTvar) s.ReadBuffer(&Tvar, sizeof Tvar);
  if (Par & 256) KoeficientRustu = static_cast<Byte>(NactiStarySmallInt(s));
  if (Par & 16) PoznamkaKInventarizaci = NactiStaryShortString(s, true);
}

// The code is the position in the combo box, so the order of its items matters. With no box or no
// selection (index -1) the old code stays.
void tRostlinaObj::NactiFyziologickeStari(const QComboBox* aZdroj) {
  if (aZdroj && aZdroj->currentIndex() >= 0) FyziologickeStariKod = static_cast<Byte>(aZdroj->currentIndex());
}

Integer tRostlinaObj::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                       Boolean aIgnorovatVelikostPismen) const {
  return FotografieKPrvkuSeznam->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}
