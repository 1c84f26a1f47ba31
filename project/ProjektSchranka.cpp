// The clipboard and duplication: elements travel as the element list's stream (the
// program's own clipboard format), and copies that come into a list take fresh ids
// with the references among them following through one id map.
#include "project/Projekt.h"

#include "canvas/Platno.h"
#include "core/SchrankaProudy.h"
#include "elements/ObjektTV.h"
#include "elements/Precislovani.h"
#include "elements/StavProgramu.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <algorithm>
#include <vector>

namespace {

tVlastnenePrvky& SeznamOkna(tProjekt& p, tOkno* aOkno) {
  return aOkno && aOkno->Prvky() ? *aOkno->Prvky() : static_cast<tVlastnenePrvky&>(*p.VsechnyPrvky);
}

// Each copy, in order, takes the list's next free id; the map carries the old ids to
// the new ones, so a copy that refers to another copy refers to its new id.
tPrecislovani NovaId(tVlastnenePrvky& aCil, const std::vector<tObjektTV*>& aKopie) {
  tPrecislovani mapa;
  mapa.Rezervuj(aKopie.size());
  for (const tObjektTV* p : aKopie) mapa.Pridej(p->IdPrvku(), aCil.DejVolneIdPrvku());
  return mapa;
}

// The copies come into the list renumbered, are told so and noted by the operation.
std::vector<tObjektTV*> PridejKopie(tVlastnenePrvky& aCil, std::vector<std::unique_ptr<tObjektTV>> aKopie,
                                    tOperace* aOperace) {
  std::vector<tObjektTV*> kopie;
  kopie.reserve(aKopie.size());
  for (const auto& p : aKopie) {
    // Out of the list they were read into, they tell no list of their new ids.
    p->SetRodic(nullptr);
    kopie.push_back(p.get());
  }
  const tPrecislovani mapa = NovaId(aCil, kopie);
  for (tObjektTV* p : kopie) p->Precisluj(mapa);
  for (auto& p : aKopie) {
    tObjektTV* novy = aCil.Pridej(std::move(p));
    if (aOperace) aOperace->Pridal(novy);
  }
  return kopie;
}

std::vector<std::unique_ptr<tObjektTV>> KopieBezChranenych(const tPrvky& aZdroj) {
  std::vector<std::unique_ptr<tObjektTV>> kopie;
  kopie.reserve(static_cast<size_t>(aZdroj.GetCount()));
  for (Integer i = 0; i < aZdroj.GetCount(); ++i) {
    const tObjektTV* p = aZdroj.GetItem(i);
    if (!p || p->OchranaProtiKopirovani()) continue;
    std::unique_ptr<tObjektTV> k = p->Klonuj();
    k->Select(nullptr, false);
    kopie.push_back(std::move(k));
  }
  return kopie;
}

void VyberVlozene(tProjekt& pr, tOkno* aOkno, const std::vector<tObjektTV*>& aVlozene) {
  for (tObjektTV* p : aVlozene) p->Changed(chVlozil, 0, 0);
  tPrvky vlozene(pr.Vyber.get());
  for (tObjektTV* p : aVlozene) vlozene.Add(p, false);
  pr.SelectVyber(&vlozene, aOkno, true);
  for (tObjektTV* p : aVlozene) p->Changed(chPresunBodu, 0, 0);
}

// The largest of 1, 0.1, 0.01 and 0.001 not above half the smaller side of the view.
Double OdsazeniKopii(tOkno* aOkno) {
  Double a = 1;
  const tPlatno* platno = aOkno ? aOkno->Platno() : nullptr;
  if (!platno) return a;
  const Double h = std::min(platno->LimY2 - platno->LimY1, platno->LimX2 - platno->LimX1) / 2;
  while (a > h && a > 0.001) a /= 10;
  return a;
}

// Registered when the program starts; copying before that (tests, tools) registers it.
uint32_t FormatPrvku() {
  if (CFPrvky == 0) CFPrvky = ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin"));
  return CFPrvky;
}

}  // namespace

void tProjekt::CopyToClipboard() {
  if (Vyber->GetCount() == 0) return;
  TMemoryStream s;
  Vyber->Put(s, false);
  ZkopirujProudDoSchranky(FormatPrvku(), s);
}

void tProjekt::CutToClipboard(tOkno* aOkno) {
  // With nothing selected nothing is copied, and nothing changes either.
  if (Vyber->GetCount() == 0) return;
  CopyToClipboard();
  ZrusPrvky(aOkno, *Vyber);
}

void tProjekt::PasteFromClipboard(tOkno* aOkno) {
  TMemoryStream s;
  if (!NactiZeSchranky(FormatPrvku(), s) || s.Size() == 0) return;
  VlozPrvky(aOkno, s);
}

void tProjekt::VlozPrvky(tOkno* aOkno, TStream& s) {
  tVlastnenePrvky& cil = SeznamOkna(*this, aOkno);
  const tTypOkna typ = aOkno ? aOkno->TypOkna() : toPudorys;
  // Read aside first: a damaged block fails before anything changed.
  tVlastnenePrvky docasne(&cil);
  docasne.Get(s);
  tPrvky nepatri(&docasne);
  for (Integer i = 0; i < docasne.GetCount(); ++i)
    if (tObjektTV* p = docasne.GetItem(i); p && !p->JeVlozeniPovoleno(typ)) nepatri.Add(p, false);
  docasne.OdstranVsechny(nepatri);
  if (docasne.GetCount() == 0) return;

  tOperace operace(*this, aOkno);
  Deselect(aOkno);
  const std::vector<tObjektTV*> vlozene = PridejKopie(cil, docasne.VyjmiVse(), &operace);
  VyberVlozene(*this, aOkno, vlozene);
  operace.Potvrd();
  SetZmeneno(true);
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  HlavniOkno().ObnovStatus(this, aOkno);
}

void tProjekt::Duplikovat(tOkno* aOkno) {
  if (Vyber->GetCount() == 0) return;
  tVlastnenePrvky& cil = SeznamOkna(*this, aOkno);
  std::vector<std::unique_ptr<tObjektTV>> kopie = KopieBezChranenych(*Vyber);
  if (kopie.empty()) return;
  tOperace operace(*this, aOkno);
  Deselect(aOkno);
  const std::vector<tObjektTV*> nove = PridejKopie(cil, std::move(kopie), &operace);
  const Double a = OdsazeniKopii(aOkno);
  for (tObjektTV* p : nove) p->Move(p->GetX() + a, p->GetY() - a);
  VyberVlozene(*this, aOkno, nove);
  operace.Potvrd();
  SetZmeneno(true);
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  HlavniOkno().ObnovStatus(this, aOkno);
}

void tProjekt::DuplikovatPrvkyVeVrstve(tVlastnenePrvky& aPrvky, Integer aPuvodniVrstva, Integer aNovaVrstva) {
  tPrvky veVrstve(&aPrvky);
  aPrvky.DejPrvkyVeVrstve(aPuvodniVrstva, veVrstve);
  std::vector<std::unique_ptr<tObjektTV>> kopie = KopieBezChranenych(veVrstve);
  if (kopie.empty()) return;
  for (auto& p : kopie) p->Vrstva = static_cast<SmallInt>(aNovaVrstva);
  PridejKopie(aPrvky, std::move(kopie), nullptr);
  SetZmeneno(true);
}
