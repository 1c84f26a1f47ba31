/*
 * Keeps the defaults and the stream forms of the plant record. One field list, Pole, serves both
 * writing and reading, so the two directions share a single order, and version gates in it skip
 * what an older file does not hold. Get resets the record first, which leaves such skipped fields
 * at their defaults. The old binary format is read separately: the element sets Par, and its bits
 * then tell OldGet which values follow.
 */
#include "elements/RostlinaObj.h"

#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObjFotografie.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QComboBox>
#include <cstring>

namespace {
// The built-in texture of mulch.
constexpr SmallInt TexturaMulce = 74;

}  // namespace

// Alignment is gated by version 6191. Get does not reset the label, so for an older stream the
// value set before the call remains.
template <class P>
void tKota::Pole(P& p) {
  p(x1, y1, x2, y2, par);
  p.Od(6191, Zarovnani);
}

void tKota::Put(TStream& s) const { ZapisPole(s, *this); }

void tKota::Get(TStream& s) { NactiPole(s, *this); }

// Many scalar members have no initialiser in the class, so a newly added one must get its value in
// Vynuluj.
tRostlinaObj::tRostlinaObj() { Vynuluj(); }

tRostlinaObj::tRostlinaObj(const tRostlinaObj&) = default;
tRostlinaObj& tRostlinaObj::operator=(const tRostlinaObj&) = default;
tRostlinaObj::~tRostlinaObj() = default;

void tRostlinaObj::Vynuluj() {
  Rost = -1;
  Vek = 2;
  Vyska = 0;
  Sirka = 0;
  Par = rpNovaVysadba | rpKontrolovat;
  Znacka = 0;
  Kacet = -1;
  OmezenaVyska = 0;
  KoeficientRustu = 100;
  Kota.Vynuluj();
  KotaUhel = 0;
  KotaUpresneni->Vynuluj();
  KotaUpresneni->Zapnuto = true;
  KotaPresKmen = false;
  KotaVzdyDovnitr = false;
  // Clears the outline as one block, matching the stream, which holds it as raw bytes; Pocet
  // becomes 0.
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
  const int16_t stdCenik = Konfigurace().StdCenik;
  Cenik = stdCenik > 0 ? static_cast<Byte>(stdCenik) : 0;
  Spec = 0;
  MulcovaniTloustka = 0;
  MulcovaniPolomer = 0;
  MulcovaniNazevMaterialu.clear();
  MulcovaniMaterial->SetTextInt(TexturaMulce);
  FotografieKPrvkuSeznam->Vymaz();
}

// The order of the stream, which is not the order of the declaration.
template <class P>
void tRostlinaObj::Pole(P& p) {
  // Par must be read before the label and the outline, since its bits decide whether those two are
  // in the stream at all.
  p(Rost, Vek, Vyska, Sirka, Par, Znacka, Kacet, OmezenaVyska, KoeficientRustu);
  // A stored growth of 0 percent becomes 100, on reading only.
  if (p.Cte() && KoeficientRustu == 0) KoeficientRustu = 100;
  if (Par & rpVynesenaKota) p(Kota);
  p.Od(5041, KotaUhel);
  p.Od(6146, *KotaUpresneni);
  p.Od(6193, KotaPresKmen);
  p.Od(6194, KotaVzdyDovnitr);
  p(PoznamkaKInventarizaci);
  if (Par & rpVlastniTvar) p.Bajty(Tvar);
  p.Od(4703, NeuvadetMnozstvi);
  p(SadHodnota);
  // Files before version 4803 hold the code as a short string, read with length 10.
  p.OdJinak(4803, InvKod, [](TStream& s) { return NactiShortString(s, 10); });
  p(Cenik, Spec);
  p.Od(3326, MulcovaniTloustka, MulcovaniPolomer);
  p.Od(3382, ObvodKmene, NasazeniKoruny, DidaktickaHodnota, ZdravotniStavPoznamka, DoporucenyZasah);
  p.Od(4571, MulcovaniNazevMaterialu);
  p.Od(4573, *MulcovaniMaterial);
  p.Od(4804, PrumerKorunyM, FyziologickeStariKod, FunkcniVyznamKod, EstetickyVyznamKod);
  p.Od(4804, PoskozeniKorenu, PoskozeniKmene, PoskozeniKoruny, ProvozniBezpecnost, ZdravotniStavKod);
  p.Od(5254, GpsPoziceAutomaticky);
  // The gates do not rise with the order: 4804 follows 5254 here. Sorting them by version would
  // break the reading of existing files.
  p.Od(4804, GpsPoziceSirkaRucne, GpsPoziceDelkaRucne, *Zasahy);
  p.Od(6177, *FotografieKPrvkuSeznam);
}

void tRostlinaObj::Put(TStream& s) const { ZapisPole(s, *this); }

void tRostlinaObj::Get(TStream& s) {
  Vynuluj();
  NactiPole(s, *this);
}

// Only the low bytes are replaced. From version 153 on, Par 0x12345 with a stored word 0x00F0
// gives 0x100F0.
void tRostlinaObj::NactiStaryPar(TStream& s, const tImportInfo& ii) {
  if (ii.OpeningVer >= 153)
    Par = (Par & ~0xFFFF) | NactiStaryWord(s);
  else
    Par = (Par & ~0xFF) | NactiStaryByte(s);
}

void tRostlinaObj::OldGet(TStream& s, const tImportInfo& ii) {
  constexpr Integer Bity = rpVlastniTvar | 16 | 32 | rpVynesenaKota | 128 | 256;
  // With none of these bits set the old file has no extra block, so nothing may be read.
  if (!(Par & Bity)) return;
  // Two values are read and dropped, only to move the stream on to the optional ones. Those must
  // then be taken in exactly this order.
  NactiStaryWord(s);
  NactiStarySmallInt(s);
  if (Par & 128) Kacet = NactiStarySmallInt(s);
  if (Par & 32) OmezenaVyska = NactiStarySmallInt(s);
  if (Par & rpVynesenaKota) {
    Double k[4];
    // With ii.mul 2 a stored 5000 becomes 1. The y values change sign below, as the old format's y
    // axis points the other way.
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

// Qt reports index -1 when nothing is chosen; the code then keeps its value.
void tRostlinaObj::NactiFyziologickeStari(const QComboBox* aZdroj) {
  if (aZdroj && aZdroj->currentIndex() >= 0) FyziologickeStariKod = static_cast<Byte>(aZdroj->currentIndex());
}

Integer tRostlinaObj::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                       Boolean aIgnorovatVelikostPismen) const {
  return FotografieKPrvkuSeznam->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}

namespace {

// One hook shared by all records; while it is null UkazFoto does nothing.
tUkazFotoRostliny UkazovaniFotek = nullptr;

}  // namespace

void NastavUkazFotoRostliny(tUkazFotoRostliny aUkaz) { UkazovaniFotek = aUkaz; }

void tRostlinaObj::UkazFoto(iDokumentPrvku* aProjekt) const {
  if (Rost >= 0 && UkazovaniFotek) UkazovaniFotek(aProjekt, Rost);
}
