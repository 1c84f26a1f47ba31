/*
 * Keeps the pipe links of an irrigation element in step with its position. Changed drives it:
 * OdpojVse first releases the linked pipes, then PripojVolneKonce looks through the owning list
 * for free pipe ends that fit. Both go through PripojPotrubi and OdpojPotrubi, which change the
 * element's list and the pipe's end together, so links should not be edited in the list alone. The
 * rest stores the links, renumbers them and gives the drawing box.
 */
#include "elements/ZavlahaNapojovanyPrvek.h"

#include "core/PoleZaznamu.h"
#include "elements/DokumentPrvku.h"
#include "elements/Precislovani.h"
#include "elements/ZavlahaPotrubi.h"
#include "platform/Proud.h"

#include <algorithm>

namespace {
// A link in the stream: the pipe id and the end.
constexpr int64_t VelikostOdkazu = 4 + 1;
}  // namespace

Integer tPripojenaPotrubi::NajdiPotrubi(Integer aCislo, int8_t aKonec) const {
  for (size_t i = 0; i < Polozky.size(); ++i)
    if (Polozky[i].Porovnej(aCislo, aKonec) == 0) return static_cast<Integer>(i);
  return -1;
}

void tPripojenaPotrubi::Put(TStream& s) const {
  s.WriteValue<Integer>(static_cast<Integer>(Polozky.size()));
  for (const tPripojenePotrubi& p : Polozky) {
    s.WriteValue<Integer>(p.Cislo);
    s.WriteValue<int8_t>(p.Konec);
  }
}

void tPripojenaPotrubi::Get(TStream& s) {
  Polozky.clear();
  const Integer n = s.ReadValue<Integer>();
  // The count is checked against five bytes per link before anything is allocated, so a damaged
  // count cannot ask for a huge vector.
  s.OverZbyvajici(n, VelikostOdkazu);
  std::vector<tPripojenePotrubi> nove(static_cast<size_t>(n));
  for (tPripojenePotrubi& p : nove) {
    p.Cislo = s.ReadValue<Integer>();
    p.Konec = s.ReadValue<int8_t>();
  }
  // The records are taken over only once all are read; a failed read leaves the list empty, not
  // half filled.
  Polozky = std::move(nove);
}

template <class P>
void tZavlahaNapojovanyPrvek0::Pole(P& p) {
  p(Dosah, Potrubi);
}

void tZavlahaNapojovanyPrvek0::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tZavlahaNapojovanyPrvek0::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

void tZavlahaNapojovanyPrvek0::Precisluj(const tPrecislovani& aMapa) {
  tPrvekPudorysu::Precisluj(aMapa);
  // The links hold element ids, so they must follow the same renumbering as the pipes or they
  // would point at other elements.
  for (tPripojenePotrubi& p : Potrubi.Polozky) p.Cislo = aMapa.Nove(p.Cislo);
}

void tZavlahaNapojovanyPrvek0::PripravBBox2D() {
  // At least 0.5 each way, so an element with zero reach still has a box 1 m across.
  const Single r = static_cast<Single>(std::max(DejDosahKresleni(), 0.5));
  const Single x = static_cast<Single>(X), y = static_cast<Single>(Y);
  BBox2D = {x - r, y - r, x + r, y + r};
  BBox2DState = bbsReady;
}

void tZavlahaNapojovanyPrvek0::PripojPotrubi(Integer Cislo, int8_t Konec, tObjektTV* co, Boolean Propocist) {
  ZaznamenejStrany(co);
  if (Potrubi.NajdiPotrubi(Cislo, Konec) < 0) {
    Potrubi.Polozky.push_back({Cislo, Konec});
    if (Propocist) Propocti();
  }
  if (auto* potrubi = dynamic_cast<tZavlahaPotrubi*>(co)) potrubi->Pripojeno(Konec, IdPrvku());
}

void tZavlahaNapojovanyPrvek0::OdpojPotrubi(Integer Cislo, int8_t Konec, tObjektTV* co, Boolean Propocist) {
  ZaznamenejStrany(co);
  // Only the first matching record is removed.
  if (const Integer i = Potrubi.NajdiPotrubi(Cislo, Konec); i >= 0) {
    Potrubi.Polozky.erase(Potrubi.Polozky.begin() + i);
    if (Propocist) Propocti();
  }
  if (auto* potrubi = dynamic_cast<tZavlahaPotrubi*>(co)) potrubi->Odpojeno(Konec);
}

Boolean tZavlahaNapojovanyPrvek0::OdpojVse(iSeznamPrvku& aSeznam) {
  Boolean zmena = false;
  // A record whose pipe is gone from the list stays; the walk steps over it.
  for (size_t i = 0; i < Potrubi.Polozky.size();) {
    // A copy, because the erase in OdpojPotrubi would leave a reference pointing at the next
    // record.
    const tPripojenePotrubi odkaz = Potrubi.Polozky[i];
    tObjektTV* potrubi = aSeznam.NajdiPrvek(odkaz.Cislo);
    if (!potrubi) {
      ++i;
      continue;
    }
    OdpojPotrubi(odkaz.Cislo, odkaz.Konec, potrubi, false);
    zmena = true;
    // After the erase the next record has moved to this index, so the index stays put unless that
    // record is the same link again, which is stepped over.
    if (i < Potrubi.Polozky.size() && Potrubi.Polozky[i].Porovnej(odkaz.Cislo, odkaz.Konec) == 0) ++i;
  }
  return zmena;
}

Boolean tZavlahaNapojovanyPrvek0::PripojVolneKonce(iSeznamPrvku& aSeznam, iDokumentPrvku* aProjekt) {
  Boolean zmena = false;
  for (Integer i = 0; i < aSeznam.PocetPrvkuSeznamu(); ++i) {
    auto* potrubi = dynamic_cast<tZavlahaPotrubi*>(aSeznam.PrvekSeznamu(i));
    // Without a project visibility is not tested and every pipe qualifies.
    if (!potrubi || (aProjekt && !potrubi->JeViditelny(aProjekt, nullptr))) continue;
    for (int8_t konec = 0; konec <= 1; ++konec)
      if (potrubi->Propojeni[konec] < 1 && potrubi->PripojKNapojovanemuPrvku(konec, this)) {
        PripojPotrubi(potrubi->IdPrvku(), konec, potrubi, false);
        zmena = true;
      }
  }
  return zmena;
}

void tZavlahaNapojovanyPrvek0::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  // Put back by an undo step together with the pipes it was linked with.
  if (ObnovujeSe()) return;
  if (TypZmeny == chVlozil) {
    // The ids are those of the elements it was copied from.
    Potrubi.Polozky.clear();
    return;
  }
  iSeznamPrvku* seznam = Rodic();
  if (TypZmeny == chNovy || !seznam) return;
  iDokumentPrvku* projekt = seznam->DokumentPrvku();
  Boolean zmena = false;
  // Redraw also when a link walk fails half way: what changed stays changed.
  struct tPrekresleni {
    iDokumentPrvku* Projekt;
    Boolean& Zmena;
    ~tPrekresleni() {
      if (Zmena && Projekt) Projekt->PrekresliOdNevybranych();
    }
  } prekresleni{projekt, zmena};
  // Releasing comes first because only free ends are attached again: a pipe still in reach is
  // linked anew, one left behind stays free.
  zmena = OdpojVse(*seznam);
  // Deletion and the start of a change only release. The call stands left of the "or" so that it
  // runs even when links were already released.
  if (TypZmeny != chMazani && TypZmeny != chZacinaMenit) zmena = PripojVolneKonce(*seznam, projekt) || zmena;
}
