#include "project/VlastnenePrvky.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "project/Operace.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

tVlastnenePrvky::~tVlastnenePrvky() {
  Vyprazdni();
}

tObjektTV* tVlastnenePrvky::Pridej(std::unique_ptr<tObjektTV> aPrvek) {
  if (!aPrvek) return nullptr;
  tObjektTV* p = aPrvek.get();
  Add(p, true);
  aPrvek.release();
  return p;
}

tObjektTV* tVlastnenePrvky::Vloz(Integer aIndex, std::unique_ptr<tObjektTV> aPrvek) {
  tObjektTV* p = aPrvek.get();
  Insert(aIndex, p);
  aPrvek.release();
  if (p) p->SetRodic(this);
  return p;
}

tObjektTV* tVlastnenePrvky::Nahrad(Integer aIndex, std::unique_ptr<tObjektTV> aNovy) {
  std::unique_ptr<tObjektTV> stary(GetItem(aIndex));
  Delete(aIndex);
  Opousti(stary, true);
  return Vloz(aIndex, std::move(aNovy));
}

void tVlastnenePrvky::Opousti(std::unique_ptr<tObjektTV>& aPrvek, Boolean aUvolni) {
  if (aPrvek && OtevrenaOperace && !Obnovuje) OtevrenaOperace->Opousti(aPrvek, aUvolni);
}

std::unique_ptr<tObjektTV> tVlastnenePrvky::VyjmiBezOznameni(tObjektTV* aPrvek) {
  if (!aPrvek || Remove(aPrvek) < 0) return nullptr;
  return std::unique_ptr<tObjektTV>(aPrvek);
}

std::unique_ptr<tObjektTV> tVlastnenePrvky::Vyjmi(tObjektTV* aPrvek) {
  std::unique_ptr<tObjektTV> p = VyjmiBezOznameni(aPrvek);
  Opousti(p, false);
  return p;
}

void tVlastnenePrvky::Odstran(tObjektTV* aPrvek) {
  std::unique_ptr<tObjektTV> p = VyjmiBezOznameni(aPrvek);
  Opousti(p, true);
}

void tVlastnenePrvky::OdstranVsechny(const tPrvky& aJine) {
  // Freed once out of the list, so that nothing they do on the way finds them in it.
  for (std::unique_ptr<tObjektTV>& p : VyjmiVsechnyBezOznameni(aJine)) Opousti(p, true);
}

std::vector<std::unique_ptr<tObjektTV>> tVlastnenePrvky::VyjmiVsechnyBezOznameni(const tPrvky& aJine) {
  if (JsouToVsechny(aJine)) return VyjmiVseBezOznameni();
  tMnozinaPrvku odebrat = MnozinaPrvku(aJine);
  std::vector<std::unique_ptr<tObjektTV>> vyjmute;
  vyjmute.reserve(odebrat.Pocet());
  for (tObjektTV* p : fPolozky)
    if (bool* vyjmuty = p ? odebrat.Najdi(p) : nullptr; vyjmuty && !*vyjmuty) {
      *vyjmuty = true;
      vyjmute.emplace_back(p);
    }
  OdeberPrvky(odebrat);
  return vyjmute;
}

std::vector<std::unique_ptr<tObjektTV>> tVlastnenePrvky::VyjmiVsechny(const tPrvky& aJine) {
  std::vector<std::unique_ptr<tObjektTV>> vyjmute = VyjmiVsechnyBezOznameni(aJine);
  for (std::unique_ptr<tObjektTV>& p : vyjmute) Opousti(p, false);
  return vyjmute;
}

std::vector<std::unique_ptr<tObjektTV>> tVlastnenePrvky::VyjmiVseBezOznameni() {
  std::vector<std::unique_ptr<tObjektTV>> prvky;
  prvky.reserve(fPolozky.size());
  for (tObjektTV* p : fPolozky) prvky.emplace_back(p);
  Clear();
  return prvky;
}

std::vector<std::unique_ptr<tObjektTV>> tVlastnenePrvky::VyjmiVse() {
  std::vector<std::unique_ptr<tObjektTV>> prvky = VyjmiVseBezOznameni();
  for (std::unique_ptr<tObjektTV>& p : prvky) Opousti(p, false);
  return prvky;
}

void tVlastnenePrvky::Vyprazdni() {
  for (std::unique_ptr<tObjektTV>& p : VyjmiVseBezOznameni()) Opousti(p, true);
}

void tVlastnenePrvky::MeniSeSeznam() {
  if (OtevrenaOperace && !Obnovuje) OtevrenaOperace->MeniSeznam();
}

void tVlastnenePrvky::MeniSeVazbou(tObjektTV* aPrvek) {
  if (OtevrenaOperace && !Obnovuje) OtevrenaOperace->Meni(aPrvek);
}

void tVlastnenePrvky::PridalSeVazbou(const tObjektTV* aPrvek) {
  if (OtevrenaOperace && !Obnovuje) OtevrenaOperace->Pridal(aPrvek);
}

std::vector<Integer> tVlastnenePrvky::DejPoradiId() const {
  std::vector<Integer> id;
  id.reserve(fPolozky.size());
  for (const tObjektTV* p : fPolozky) id.push_back(p ? p->IdPrvku() : 0);
  return id;
}

void tVlastnenePrvky::SeradPodleId(const std::vector<Integer>& aPoradi) {
  std::unordered_map<Integer, tObjektTV*> podleId;
  podleId.reserve(fPolozky.size());
  for (tObjektTV* p : fPolozky)
    if (p) podleId.emplace(p->IdPrvku(), p);
  std::vector<tObjektTV*> nove;
  nove.reserve(fPolozky.size());
  std::unordered_set<const tObjektTV*> zarazene;
  for (Integer id : aPoradi)
    if (const auto it = podleId.find(id); it != podleId.end() && zarazene.insert(it->second).second)
      nove.push_back(it->second);
  for (tObjektTV* p : fPolozky)
    if (!zarazene.contains(p)) nove.push_back(p);
  for (Integer i = 0; i < static_cast<Integer>(nove.size()); ++i) SetItem(i, nove[static_cast<size_t>(i)]);
}

void tVlastnenePrvky::VymenKonec(tVlastnenePrvky& aJine) {
  const size_t n = aJine.fPolozky.size(), od = fPolozky.size() - n;
  const std::vector<tObjektTV*> tyto(fPolozky.begin() + static_cast<std::ptrdiff_t>(od), fPolozky.end());
  std::vector<tObjektTV*> jine = aJine.fPolozky;
  std::copy(jine.begin(), jine.end(), fPolozky.begin() + static_cast<std::ptrdiff_t>(od));
  std::copy(tyto.begin(), tyto.end(), aJine.fPolozky.begin());
  // The elements lie all over memory: those a few steps ahead are fetched meanwhile.
  constexpr size_t predem = 8;
  for (size_t k = 0; k < n; ++k) {
    if (k + predem < n) {
      __builtin_prefetch(jine[k + predem]);
      __builtin_prefetch(tyto[k + predem]);
    }
    if (jine[k]) jine[k]->SetRodic(this);
    if (tyto[k]) tyto[k]->SetRodic(&aJine);
  }
  NahrazenyNaMiste(static_cast<Integer>(od), tyto);
  aJine.NahrazenyNaMiste(0, jine);
  ZmenilSeSeznam();
  aJine.ZmenilSeSeznam();
}

void tVlastnenePrvky::PredejVse(tVlastnenePrvky& aKam) {
  for (std::unique_ptr<tObjektTV>& p : VyjmiVse()) aKam.Pridej(std::move(p));
}

void tVlastnenePrvky::Zkopiruj(const tPrvky& aJiny) {
  Vyprazdni();
  PrevezmiPuvod(aJiny);
  TMemoryStream m;
  aJiny.Put(m, true);
  m.SetPosition(0);
  Get(m);
}

void tVlastnenePrvky::PridelTrvalaId() {
  Integer nejvyssi = 0;
  for (const tObjektTV* p : fPolozky)
    if (p && p->IdPrvku() < PrvniDocasneId) nejvyssi = std::max(nejvyssi, p->IdPrvku());
  for (tObjektTV* p : fPolozky)
    if (p && p->IdPrvku() >= PrvniDocasneId) p->SetIdPrvku(++nejvyssi);
}

void tVlastnenePrvky::Get(TStream& s) {
  const Integer pocet = s.ReadValue<Integer>();
  // Every entry holds at least its code.
  if (pocet > 0) {
    s.OverZbyvajici(pocet, sizeof(Word));
    Rezervuj(static_cast<size_t>(pocet));
  }
  Integer docasneId = PrvniDocasneId;
  try {
    for (Integer i = 0; i < pocet; ++i) {
      const SmallInt kod = s.ReadValue<SmallInt>();
      if (kod == 0) continue;
      std::unique_ptr<tObjektTV> prvek = VytvorPrvekDleKodu(kod, DokumentPrvku());
      prvek->Get(s);
      if (prvek->IdPrvku() <= 0) prvek->SetIdPrvku(docasneId++);
      Pridej(std::move(prvek));
    }
  } catch (...) {
    if (docasneId != PrvniDocasneId) PridelTrvalaId();
    throw;
  }
  if (docasneId != PrvniDocasneId) PridelTrvalaId();
  OpravDuplicitniId();
}

void tVlastnenePrvky::PrevezmiPrvky(std::vector<std::unique_ptr<tObjektTV>> aPrvky, Boolean aRuznaId) {
  const Boolean bezDuplicit = aRuznaId && GetCount() == 0;
  Integer docasneId = PrvniDocasneId;
  for (std::unique_ptr<tObjektTV>& p : aPrvky) {
    if (p->IdPrvku() <= 0) p->SetIdPrvku(docasneId++);
    Pridej(std::move(p));
  }
  if (docasneId != PrvniDocasneId) PridelTrvalaId();
  if (!bezDuplicit) OpravDuplicitniId();
}

void tVlastnenePrvky::Oprav(Boolean& aZmeneno) {
  Boolean dalsiKolo = true;
  while (dalsiKolo) {
    dalsiKolo = false;
    for (Integer i = 0; i < GetCount(); ++i) {
      tObjektTV* p = GetItem(i);
      if (!p) continue;
      Boolean opravil = false, odstranit = false;
      p->Oprav(opravil, odstranit);
      if (opravil) aZmeneno = true;
      if (odstranit) {
        Odstran(p);
        aZmeneno = true;
        dalsiKolo = true;
        break;
      }
    }
  }
}

void tVlastnenePrvky::OdstranNeplatneRostliny() {
  // The plant index of a plant that the databank does not hold.
  constexpr SmallInt ChybiVDatabance = -3;
  tPrvky neplatne(this);
  for (Integer i = 0; i < GetCount(); ++i)
    if (tObjektTV* p = GetItem(i); p && static_cast<SmallInt>(p->DejRostlinu()) == ChybiVDatabance)
      neplatne.Add(p, false);
  if (neplatne.GetCount() == 0) return;
  const QString otazka = Format(
      tr("Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme "
                     "tyto rostliny (celkem %d) z projektu odstranit, aby nezpůsobovaly chyby při další "
                     "práci.\n\nSouhlasíte s odstraněním těchto rostlin z projektu?"),
      {neplatne.GetCount()});
  if (OtazkaAnoNe(otazka) != 1) return;
  OdstranVsechny(neplatne);
}

tPrvkyOptimalizovane::~tPrvkyOptimalizovane() {
  // Freed while the index still knows them, as the list's own Clear expects.
  Vyprazdni();
}

Integer tPrvkyOptimalizovane::Hledej(Integer aId, Integer* aKam) const {
  // A plan being read or built gets ever higher ids: past the last one, nothing to search.
  if (fSerazenaId.empty() || aId > fSerazenaId.back()) {
    if (aKam) *aKam = static_cast<Integer>(fSerazenaId.size());
    return -1;
  }
  // The ids side by side: the search reads no element.
  const auto it = std::lower_bound(fSerazenaId.begin(), fSerazenaId.end(), aId);
  const auto i = static_cast<Integer>(it - fSerazenaId.begin());
  if (it != fSerazenaId.end() && *it == aId) return i;
  if (aKam) *aKam = i;
  return -1;
}

void tPrvkyOptimalizovane::ZaradDoIndexu(tObjektTV* aPrvek) {
  if (!aPrvek) return;
  Integer kam = 0;
  if (Hledej(aPrvek->IdPrvku(), &kam) >= 0) return;
  fSerazenySeznam.insert(fSerazenySeznam.begin() + kam, aPrvek);
  fSerazenaId.insert(fSerazenaId.begin() + kam, aPrvek->IdPrvku());
}

void tPrvkyOptimalizovane::VyradZPozice(Integer aPozice) {
  fSerazenySeznam.erase(fSerazenySeznam.begin() + aPozice);
  fSerazenaId.erase(fSerazenaId.begin() + aPozice);
}

void tPrvkyOptimalizovane::VyradZIndexu(Integer aId) {
  if (const Integer i = Hledej(aId); i >= 0) VyradZPozice(i);
}

void tPrvkyOptimalizovane::Rezervuj(size_t aPocet) {
  tVlastnenePrvky::Rezervuj(aPocet);
  fSerazenySeznam.reserve(fSerazenySeznam.size() + aPocet);
  fSerazenaId.reserve(fSerazenaId.size() + aPocet);
}

Integer tPrvkyOptimalizovane::Add(tObjektTV* aPrvek, Boolean PridelitRodice) {
  const Integer i = tPrvky::Add(aPrvek, PridelitRodice);
  if (i >= 0) ZaradDoIndexu(aPrvek);
  return i;
}

void tPrvkyOptimalizovane::Insert(Integer aIndex, tObjektTV* aPrvek) {
  tPrvky::Insert(aIndex, aPrvek);
  ZaradDoIndexu(aPrvek);
}

void tPrvkyOptimalizovane::Delete(Integer aIndex) {
  tObjektTV* p = GetItem(aIndex);
  tPrvky::Delete(aIndex);
  if (p) VyradZIndexu(p->IdPrvku());
}

Integer tPrvkyOptimalizovane::Remove(tObjektTV* aPrvek) {
  if (!aPrvek) return -1;
  const Integer i = tPrvky::Remove(aPrvek);
  if (i >= 0) {
    const Integer v = Hledej(aPrvek->IdPrvku());
    if (v >= 0 && fSerazenySeznam[static_cast<size_t>(v)] == aPrvek) VyradZPozice(v);
  }
  return i;
}

Integer tPrvkyOptimalizovane::IndexOf(const tObjektTV* aPrvek) const {
  if (!aPrvek) return -1;
  const Integer i = Hledej(aPrvek->IdPrvku());
  return i >= 0 && fSerazenySeznam[static_cast<size_t>(i)] == aPrvek ? i : -1;
}

void tPrvkyOptimalizovane::Clear() {
  tPrvky::Clear();
  fSerazenySeznam.clear();
  fSerazenaId.clear();
}

tObjektTV* tPrvkyOptimalizovane::NajdiPrvek(Integer aId) const {
  const Integer i = Hledej(aId);
  return i >= 0 ? fSerazenySeznam[static_cast<size_t>(i)] : nullptr;
}

void tPrvkyOptimalizovane::ZmenilCisloPrvku(Integer aStareId, tObjektTV* aPrvek) {
  tPrvky::ZmenilCisloPrvku(aStareId, aPrvek);
  const Integer i = Hledej(aStareId);
  if (i >= 0 && fSerazenySeznam[static_cast<size_t>(i)] == aPrvek) VyradZPozice(i);
  ZaradDoIndexu(aPrvek);
}

void tPrvkyOptimalizovane::OdeberPrvky(const tMnozinaPrvku& aOdebrat) {
  tPrvky::OdeberPrvky(aOdebrat);
  std::erase_if(fSerazenySeznam, [&](const tObjektTV* p) { return aOdebrat.Obsahuje(p); });
  fSerazenaId.clear();
  for (const tObjektTV* p : fSerazenySeznam) fSerazenaId.push_back(p->IdPrvku());
}

void tPrvkyOptimalizovane::NahrazenyNaMiste(Integer aOd, const std::vector<tObjektTV*>& aStare) {
  // Elements are mostly listed in the order of their ids, so the place after the last
  // one found is tried before a search: where the old element stands there, the new one
  // with its id takes the place without being read.
  size_t misto = 0;
  for (size_t k = 0; k < aStare.size(); ++k) {
    tObjektTV* novy = fPolozky[static_cast<size_t>(aOd) + k];
    if (!novy) continue;
    if (misto < fSerazenySeznam.size() && fSerazenySeznam[misto] == aStare[k]) {
      fSerazenySeznam[misto++] = novy;
      continue;
    }
    if (misto >= fSerazenaId.size() || fSerazenaId[misto] != novy->IdPrvku()) {
      const Integer i = Hledej(novy->IdPrvku());
      if (i < 0) continue;
      misto = static_cast<size_t>(i);
    }
    if (fSerazenySeznam[misto] == aStare[k]) fSerazenySeznam[misto] = novy;
    ++misto;
  }
}

void tPrvkyOptimalizovane::OpravDuplicitniId() {
  for (Integer i = GetCount() - 1; i >= 0; --i) {
    tObjektTV* p = GetItem(i);
    if (!p) continue;
    // In a list drawn in the order of its ids an element stands at its own place in the
    // index, which is looked at before a search.
    const auto u = static_cast<size_t>(i);
    if (u < fSerazenySeznam.size() && fSerazenySeznam[u] == p && fSerazenaId[u] == p->IdPrvku()) continue;
    const Integer v = Hledej(p->IdPrvku());
    if (v >= 0 && fSerazenySeznam[static_cast<size_t>(v)] == p) continue;
    if (v >= 0) p->SetIdPrvku(DejVolneIdPrvku());
    ZaradDoIndexu(p);
  }
}
