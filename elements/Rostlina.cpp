/*
 * Draws a single plant on the plan, stores it, describes it and tests it against the protection
 * zones. Zobraz finds the databank plant, works out its size and draws the symbol and then the
 * number, while KresliSeVPasech foretells from the same data whether that drawing stays within a
 * box. Changed runs Zkontroluj, whose result is kept as a bit in r->Par and so influences later
 * painting and descriptions.
 */
#include "elements/Rostlina.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Texty.h"
#include "core/VerzeSouboru.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/PrevodDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PopisekRostliny.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjFotografie.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/RostlinaOchrannaPasma.h"
#include "elements/RustDrevin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"

#include <cmath>
#include <numbers>

tRostlina::tRostlina(iDokumentPrvku* pr) : tRostlinaVBode(pr) {}

tRostlina::~tRostlina() = default;

template <class P>
void tRostlina::Pole(P& p) {
  // The plant data come first and are in every record; the other two fields exist only from their
  // versions on, and their order must stay.
  p(*r);
  p.Od(4003, Kreslit);
  p.Od(6180, *Srafovani);
}

void tRostlina::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tRostlina::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tRostlina::Klonuj() const { return std::make_unique<tRostlina>(*this); }

// Zobraz and KresliSeVPasech both ask here, so they cannot disagree about the number. Either of
// the two bits in Par is enough to hide it, and so is a missing project.
Boolean tRostlina::CisloSeKresli(const tPlatno& Kde, iDokumentPrvku* pr) const {
  return pr && Kde.PovolitCislovaniRostlin && pr->DejCislovani() && pr->DejCislovani()->JeCislovaniAktivni() &&
         !(r->Par & (rpMimoSeznamy | rpSkrytaKota));
}

void tRostlina::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  Boolean obrys = true;
  if (JeVykacena(pr, *r)) {
    // 0 hides a felled plant, 1 leaves only the centre mark of a built-in symbol.
    const Byte vykacene = pr->DejVykres().Vykacene;
    if (vykacene == 0) return;
    // Any setting other than 0 and 1 draws the felled plant with its full outline.
    obrys = vykacene != 1;
  }
  // A negative Rost means that no plant is assigned, so there is nothing to look up or draw.
  if (r->Rost < 0) return;
  const tDrevina* d = DejDrevinu();
  if (!d) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.XXPen.SetWidth(1);
  uc.XXPen.SetStyle(psSolid);

  const tCaraBgra sadHodnota = CaraSadHodnoty(pr, *r);
  // The pen takes the category asked for with true, as WhoAmI does; the symbol and the number use
  // the one asked for with false.
  UniBarvaBgra(Kde, DejKategoriiRostliny(pr, d, *r, true), &sadHodnota, 0);
  const SmallInt kategorie = DejKategoriiRostliny(pr, d, *r, false);
  uc.Brush.SetStyle(bsClear);

  Single vyska = 0, prumer = 0;
  SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, pr, vyska, prumer);
  KresliSymbolRostliny(this, static_cast<Word>(std::max<SmallInt>(r->Znacka, 0)), Kde, ax, ay, prumer, d, kategorie,
                       obrys, pr ? pr->DejVykres().NLQ_Pudorys : true, Sel, Srafovani.get(), &PixelySymbolu);

  if (CisloSeKresli(Kde, pr))
    KresliCisloRostliny(Kde, Sel, *r, kategorie, ax, ay, ax, ay, Uhel + au, prumer, nullptr, false);

  // Unlike the row planting, a selected plant calls the base drawing only when its label is drawn
  // out.
  if (Sel && (r->Par & rpVynesenaKota)) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Has to be kept in step with Zobraz: anything that paints outside the symbol's reach must lead to
// false here. When the answer is false, aBox is left untouched.
Boolean tRostlina::KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) {
  iDokumentPrvku* pr = DokumentPrvku(aKde);
  // A dimension line drawn out reaches anywhere.
  if (r->Rost < 0 || (Sel && (r->Par & rpVynesenaKota))) return false;
  const tDrevina* d = DejDrevinu();
  if (!d) return false;
  // A plant's number is a text; a symbol of the user's draws with the program's random
  // sequence.
  if (CisloSeKresli(aKde, pr) ||
      ZnackaSymboluRostliny(static_cast<Word>(std::max<SmallInt>(r->Znacka, 0)), aKde,
                            DejKategoriiRostliny(pr, d, *r, false), Sel))
    return false;
  Single vyska = 0, prumer = 0;
  SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, pr, vyska, prumer);
  // The absolute value keeps the box's minimum below its maximum even for a negative width. A
  // plant at (10, 20) with a reach of 3 gets the box 7, 17 to 13, 23.
  const Double dosah = DosahVestavenehoSymbolu * std::abs(prumer);
  aBox = {static_cast<Single>(GetX() - dosah), static_cast<Single>(GetY() - dosah),
          static_cast<Single>(GetX() + dosah),
          static_cast<Single>(GetY() + dosah)};
  return true;
}

Word tRostlina::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    // A caller may pass no project; the plant's own one then decides the category.
    if (!pr) pr = DejProjekt();
    const tDrevina* d = DejDrevinu();
    info->Kat = (r->Par & rpNovaVysadba) ? 1 : 2;
    info->KKat = DejKategoriiRostliny(pr, d, *r, true);
    // When the databank plant is not found the name stays empty, and the text starts with the
    // comma before the age.
    info->Info1 = (d ? d->DejNazevVedecky() : QString()) + QStringLiteral(", ") + FormatujPocetLet(r->Vek);
    if (info->KKat == katVykacena)
      info->Info1 += tr(", vykáceno");
    else if (info->KKat == katChybneUmistena)
      info->Info1 += tr(", porušuje ochranná pásma");
  }
  return kpRostlina;
}

void tRostlina::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  // A deletion, the start of an edit and a restore skip the check, so the stored mark stays as it
  // was.
  if (TypZmeny == chMazani || TypZmeny == chZacinaMenit || ObnovujeSe()) return;
  if (iDokumentPrvku* pr = DejProjekt()) {
    Boolean puvodne = false, chyba = false;
    Zkontroluj(pr, nullptr, puvodne, chyba);
  }
}

// Hands back the mark before and after the check, so the caller can tell whether it changed.
void tRostlina::Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) {
  PuvodneChyba = (r->Par & rpChybneUmistena) != 0;
  Chyba = false;
  // With checking off for the plant or the drawing, or without a project, Chyba stays false, and a
  // mark left from earlier is therefore cleared below.
  if ((r->Par & rpKontrolovat) && aProjekt && aProjekt->DejVykres().OdlisitChybne)
    Chyba = aProjekt->PorusujeOchrannaPasma(VybranePrvky, X, Y);
  // The exclusive or flips the bit, which is right only when the two states differ: 1 with no
  // violation becomes 0, 0 with a violation becomes 1.
  if (Chyba != PuvodneChyba) r->Par ^= rpChybneUmistena;
}

// Reads must follow the old layout exactly, including the 4 bytes passed over. Unlike the row's
// record, this one holds no width after the height.
void tRostlina::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  r->Rost = NactiStarySmallInt(s);
  r->Vek = NactiStarySmallInt(s);
  r->NactiStaryPar(s, ii);
  PreskocStareBajty(s, 4);
  r->Vyska = NactiStarySmallInt(s);
  r->Spec = NactiStaryByte(s);
  r->Znacka = NactiStaryByte(s);
  r->Cenik = NactiStaryByte(s);
  if (ii.OpeningVer >= 210) r->SadHodnota = NactiStaryByte(s);
}

void tRostlina::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) { r->OldGet(s, ii); }

TAlphaColor tRostlina::DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) {
  const tDrevina* d = DejDrevinu();
  // A plant missing from the databank gives colour 0.
  return d ? d->Cha.DejHlavniBarvuKveteniBgra() : 0;
}

Integer tRostlina::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, Boolean aIgnorovatVelikostPismen) {
  return r->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}

// The list still belongs to the plant data; the caller gets a plain pointer and must not delete
// it.
tFotografieKPrvkuSeznam* tRostlina::DejFotografieKPrvkuSeznam() { return r->FotografieKPrvkuSeznam.get(); }
