/*
 * Keeps a terrain's points, lines and triangles in one mixed list, Prvky, stores them together
 * with the display settings, and answers geometric questions about them. Pole is the single field
 * list for both reading and writing, and copying a terrain runs through the same path by way of a
 * memory stream. After a load the height limits are worked out again from the points and the
 * palette is prepared. The queries about lines and triangles ask fIndexSite when there is one and
 * otherwise walk Prvky, picking elements by dynamic_cast.
 */
#include "terrain3d/Teren.h"

#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/TerenVykopy.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

namespace {
// Red sits in the lowest byte and blue in the third, so Rgb(0, 180, 0) is 180 << 8 = 46080. Each
// part must be within 0 to 255, or it spills into its neighbour.
constexpr TColor Rgb(Integer r, Integer g, Integer b) { return r | (g << 8) | (b << 16); }
}  // namespace

// Three colour stops at indices 0, 152 and 254. Get also uses them in place of the stops read from
// streams older than version 264.
tBarvyTerenu VychoziBarvyTerenu() {
  tBarvyTerenu b{};
  b[0] = {0, Rgb(0, 180, 0)};
  b[1] = {152, Rgb(230, 140, 10)};
  b[2] = {254, Rgb(128, 60, 0)};
  return b;
}

// Writes eleven bytes, one per switch. Their order has to match the groups in Get, so a new switch
// goes at the end here and into a new version group there.
void tTerenZobrazit::Put(TStream& s) const {
  for (Boolean b : {ZobrazitPrvkyVykresu, ZobrazitBody, ZobrazitUsecky, ZobrazitPricky, ZobrazitPrechody,
                    ZobrazitVrstevnice, ZobrazitMrizku, ZobrazitVykopy, ZobrazitCislaBodu, ZobrazitVyskuBodu,
                    ZobrazitPoznamkuBodu})
    s.WriteValue<Byte>(b ? 1 : 0);
}

// The set of switches grew with the file version. A version 300 stream holds the first seven
// bytes, so two groups are read and the other four switches keep the values they had.
void tTerenZobrazit::Get(TStream& s) {
  const Integer v = s.VerzeSouboru();
  const auto cti = [&](std::initializer_list<Boolean*> aPrepinace) {
    for (Boolean* b : aPrepinace) *b = s.ReadValue<Byte>() != 0;
  };
  if (v >= 259) cti({&ZobrazitPrvkyVykresu, &ZobrazitBody, &ZobrazitUsecky, &ZobrazitPricky, &ZobrazitPrechody});
  if (v >= 267) cti({&ZobrazitVrstevnice, &ZobrazitMrizku});
  if (v >= 3501) cti({&ZobrazitVykopy});
  if (v >= 4621) cti({&ZobrazitCislaBodu, &ZobrazitVyskuBodu, &ZobrazitPoznamkuBodu});
}

void tPismoPopisku::Put(TStream& s) const {
  ZapisString(s, Pismo);
  s.WriteValue<Double>(Velikost);
  for (Boolean b : {Tucne, Kurziva, Podtrzene, Skrtnute, VsechnaVelka}) s.WriteValue<Byte>(b ? 1 : 0);
}

void tPismoPopisku::Get(TStream& s) {
  Pismo = NactiString(s);
  Velikost = s.ReadFinite<Double>();
  for (Boolean* b : {&Tucne, &Kurziva, &Podtrzene, &Skrtnute, &VsechnaVelka}) *b = s.ReadValue<Byte>() != 0;
}

// The dynamic_cast leaves fProjekt null when the document is not a tProjekt, which DejNulovyBod
// allows for. Colours start from entries of the standard palette and stay so where an old file has
// none to read.
tTeren::tTeren(iDokumentPrvku* pr)
    : tObjektTV(pr),
      Prvky(std::make_unique<tPrvkyOptimalizovane>(dynamic_cast<tProjekt*>(pr), this)),
      PrvkyBarvaNejtmavsiBgra(StandardniPaletaBgra[8]),
      PrvkyBarvaNejsvetlejsiBgra(StandardniPaletaBgra[7]),
      BarvaVrstevniceBgra(StandardniPaletaBgra[0]),
      BarvaVrstevniceZvyraznenaBgra(StandardniPaletaBgra[0]),
      BarvaMrizkaBgra(StandardniPaletaBgra[237]),
      BarvaUsecky3DBgra(StandardniPaletaBgra[10]),
      BarvaDulUsecky3DBgra(StandardniPaletaBgra[0]),
      BarvaOdkopBgra(StandardniPaletaBgra[9]),
      BarvaNasypBgra(StandardniPaletaBgra[12]),
      BarvaTerenBezeZmenyBgra(StandardniPaletaBgra[15]),
      Vykopy(std::make_unique<tTerenVykopy>(this)),
      fProjekt(dynamic_cast<tProjekt*>(pr)) {
  Zobrazit2D.ZobrazitPrvkyVykresu = Zobrazit2D.ZobrazitBody = Zobrazit2D.ZobrazitUsecky =
      Zobrazit2D.ZobrazitPrechody = true;
  Zobrazit3D.ZobrazitPrvkyVykresu = Zobrazit3D.ZobrazitMrizku = true;
  Vysky.Pismo = Poznamky.Pismo = Konfigurace().PismoText;
  Vysky.Velikost = 1.0;
  Poznamky.Velikost = 0.7;
}

// Through the stream, so that the copies belong to this terrain's list.
tTeren::tTeren(const tTeren& aZdroj) : tTeren(aZdroj.fProjekt) {
  TMemoryStream s;
  aZdroj.Put(s);
  s.SetPosition(0);
  Get(s);
  // Set after Get, so reading the stream cannot overwrite it.
  Sel = aZdroj.Sel;
  for (Integer i = 0; i < Prvky->GetCount(); ++i) Prvky->GetItem(i)->Inicializace(fProjekt);
}

tTeren::~tTeren() {
  // The triangles are freed with the list; the sorted list goes first.
  for (tTrojuhelnikTerenu* t : fSerazene) t->TerenSeznamu = nullptr;
  fSerazene.clear();
  // The wedges refer to the triangles.
  Vykopy.reset();
  Prvky.reset();
}

std::unique_ptr<tObjektTV> tTeren::Klonuj() const { return std::make_unique<tTeren>(*this); }

// Reads four layouts by version: nothing before 268, four palette indices up to 5090, four full
// colours up to 6011, and five from 6012 on. Reading the wrong count would shift every field that
// follows.
void tTeren::NactiBarvy(TStream& s, Integer aVerze) {
  if (aVerze < 268) return;
  if (aVerze < 5091) {
    for (TAlphaColor* b : {&BarvaVrstevniceBgra, &BarvaMrizkaBgra, &BarvaUsecky3DBgra, &BarvaDulUsecky3DBgra})
      *b = NactiBarvuIndexem(s);
  } else if (aVerze < 6012) {
    for (TAlphaColor* b : {&BarvaVrstevniceBgra, &BarvaMrizkaBgra, &BarvaUsecky3DBgra, &BarvaDulUsecky3DBgra})
      *b = s.ReadValue<TAlphaColor>();
    // These versions stored no separate colour for highlighted contours, so they take the ordinary
    // one.
    BarvaVrstevniceZvyraznenaBgra = BarvaVrstevniceBgra;
  } else {
    for (TAlphaColor* b : {&BarvaVrstevniceBgra, &BarvaVrstevniceZvyraznenaBgra, &BarvaMrizkaBgra,
                           &BarvaUsecky3DBgra, &BarvaDulUsecky3DBgra})
      *b = s.ReadValue<TAlphaColor>();
  }
}

// The order of the calls is the file format. Fields added later are tied to the version that
// introduced them, and colours older than 5091 go through NactiBarvuIndexem because they were
// stored as palette indices.
template <class P>
void tTeren::Pole(P& p) {
  p(Nazev, ChceMinZ, ChceMaxZ);
  // Present only in streams up to version 6141 and no longer written; it must still be read to
  // keep the following fields aligned.
  if (p.Cte() && p.Verze() <= 6141) StaryNulovyBod = p.Proud().template ReadFinite<Double>();
  if (p.Verze() >= 263) PoleBodu(p);
  p(KrokVrstevnic, KrokMrizky);
  for (tBarvyTerenu0& b : BarvyListy) p(b.ind, b.Barva);
  p.Od(259, PrvkyPrevadetBarvy);
  p.OdJinak(5091, PrvkyBarvaNejtmavsiBgra, NactiBarvuIndexem);
  p.OdJinak(5091, PrvkyBarvaNejsvetlejsiBgra, NactiBarvuIndexem);
  p(Zobrazit2D);
  p.Od(328, Zobrazit3D);
  // Reading needs NactiBarvy for its several old layouts. The written order below must stay equal
  // to that method's newest branch.
  if (p.Cte())
    NactiBarvy(p.Proud(), p.Verze());
  else
    p(BarvaVrstevniceBgra, BarvaVrstevniceZvyraznenaBgra, BarvaMrizkaBgra, BarvaUsecky3DBgra, BarvaDulUsecky3DBgra);
  if (p.Verze() >= 3503) {
    p.OdJinak(5091, BarvaOdkopBgra, NactiBarvuIndexem);
    p.OdJinak(5091, BarvaNasypBgra, NactiBarvuIndexem);
    p.OdJinak(5091, BarvaTerenBezeZmenyBgra, NactiBarvuIndexem);
    p(KrokCarVykopu);
  }
  p.Od(4622, Vysky, Poznamky);
  p.Od(6012, TloustkaVrstevnicZakladni, TloustkaVrstevnicZvyraznena, ZvyrazneniVrstevnicPo);
  // Lines and triangles, kept out of copies of the plan, belong to the terrain.
  if (p.Cte())
    Prvky->Get(p.Proud());
  else
    Prvky->Put(p.Proud(), true);
}

// Shared by the file format and by the snapshots of StavBodu and NastavStavBodu, so a change here
// alters both.
template <class P>
void tTeren::PoleBodu(P& p) {
  p(MinZ, MaxZ, LastZ);
}

std::vector<uint8_t> tTeren::StavBodu() const {
  TMemoryStream s;
  tZapisPoli p(s);
  // PoleBodu is not const because it also serves reading; with the writing helper the fields are
  // only read, so the cast changes nothing.
  const_cast<tTeren*>(this)->PoleBodu(p);
  return s.Data();
}

// Expects the bytes StavBodu returned, since both go through PoleBodu in the same order.
void tTeren::NastavStavBodu(const std::vector<uint8_t>& aStav) {
  TMemoryStream s(aStav);
  tCteniPoli p(s);
  PoleBodu(p);
}

void tTeren::Put(TStream& s) const {
  tObjektTV::Put(s);
  ZapisPole(s, *this);
}

void tTeren::Get(TStream& s) {
  // A terrain holds no terrains; a record that nests them is damaged, and nesting
  // without end would exhaust the stack.
  static thread_local Integer cteni = 0;
  // The outer terrain raises the counter to 1 before its elements are read, so a terrain found
  // among them meets 1 here and is refused. The counter is per thread, so loads on different
  // threads do not block each other.
  if (cteni > 0) throw EReadError(tr("Model terénu nemůže obsahovat další model terénu."));
  ++cteni;
  try {
    tObjektTV::Get(s);
    NactiPole(s, *this);
  } catch (...) {
    // Without this a single failed read would leave the counter raised, and later loads on this
    // thread would all be refused.
    --cteni;
    throw;
  }
  --cteni;
  if (s.VerzeSouboru() < 264) BarvyListy = VychoziBarvyTerenu();
  // Replaces the MinZ and MaxZ just read with limits derived from the loaded points.
  ZjistiMeze();
  PripravPaletuTerenu(BarvyListy, nullptr, TexturaTerenu, &GradientVysek, &GradientVykopu);
}

Word tTeren::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 48;
    info->Info1.clear();
  }
  return kpTeren;
}

void tTeren::Inicializace(iDokumentPrvku* pr) {
  tObjektTV::Inicializace(pr);
  for (Integer i = 0; i < Prvky->GetCount(); ++i) Prvky->GetItem(i)->Inicializace(pr);
}

// Opravil is only ever raised, so a true from the caller survives, and it reports repairs made by
// the list alone. Neighbours and the triangle order are redone even when nothing was repaired.
// Odstranit is left as it came.
void tTeren::Oprav(Boolean& Opravil, Boolean& Odstranit) {
  Boolean zmeneno = false;
  Prvky->Oprav(zmeneno);
  Opravil = Opravil || zmeneno;
  SpocitejSousedy();
  SeradTrojuhelniky();
}

// Prefers the terrain's own project, then the document it belongs to; without either the zero
// level is 0.
Double tTeren::DejNulovyBod() const {
  const iDokumentPrvku* pr = fProjekt ? fProjekt : DejProjekt();
  return pr ? pr->DejVykres().NadmorskaVyskaNuly : 0;
}

void tTeren::ZjistiMezePodleBodu(Double& MinVyska, Double& MaxVyska) const {
  Boolean nejaky = false;
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (const auto* b = dynamic_cast<const tBodTerenu*>(Prvky->GetItem(i))) {
      // The first point sets both limits, so the values passed in do not matter.
      MinVyska = nejaky ? std::min(MinVyska, b->Z) : b->Z;
      MaxVyska = nejaky ? std::max(MaxVyska, b->Z) : b->Z;
      nejaky = true;
    }
  // Without points the requested range stands in, which makes ZjistiMeze return exactly that
  // range.
  if (!nejaky) {
    MinVyska = ChceMinZ;
    MaxVyska = ChceMaxZ;
  }
}

// The points can widen the requested range but not narrow it: a request of 0 to 10 with points
// from 3 to 14 gives 0 to 14. The comparison comes before the assignment, as the result tells
// whether the limits changed.
Boolean tTeren::ZjistiMeze() {
  Double nejnizsi = 0, nejvyssi = 0;
  ZjistiMezePodleBodu(nejnizsi, nejvyssi);
  const Double min = std::min(ChceMinZ, nejnizsi), max = std::max(ChceMaxZ, nejvyssi);
  const Boolean zmena = min != MinZ || max != MaxZ;
  MinZ = min;
  MaxZ = max;
  return zmena;
}

// Vzdalenost is the squared distance: a point 3 and 4 away gives 25, not 5. Among equally near
// points the first in the list wins. With no point found the result is 0, Bod is null and
// Vzdalenost stays 1e20.
Integer tTeren::NajdiBod(Double xx, Double yy, tBodTerenu*& Bod, Double& Vzdalenost) const {
  Bod = nullptr;
  Vzdalenost = 1e20;
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(Prvky->GetItem(i))) {
      const Double d = (b->X - xx) * (b->X - xx) + (b->Y - yy) * (b->Y - yy);
      if (d < Vzdalenost) {
        Vzdalenost = d;
        Bod = b;
      }
    }
  return Bod ? Bod->IdPrvku() : 0;
}

// A line is allowed between two different points, neither of them auxiliary, when no line joins
// them yet and none crosses the way.
Boolean tTeren::MuzeUsecku(const tBodTerenu* Bod1, const tBodTerenu* Bod2) const {
  if (!Bod1 || !Bod2 || Bod1 == Bod2 || Bod1->Pomocny || Bod2->Pomocny) return false;
  if (fIndexSite) {
    // Dohon comes before each index query in these methods; keep that order when adding another.
    fIndexSite->Dohon();
    return fIndexSite->IdUsecky(Bod1->IdPrvku(), Bod2->IdPrvku()) < 0 &&
           !fIndexSite->CaraKriziUsecku(Bod1->X, Bod1->Y, Bod2->X, Bod2->Y, nullptr);
  }
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (const auto* u = dynamic_cast<const tUseckaTerenu*>(Prvky->GetItem(i)))
      if (u->JsemToJa(Bod1->IdPrvku(), Bod2->IdPrvku()) || u->ProtinaSeS(Bod1->X, Bod1->Y, Bod2->X, Bod2->Y))
        return false;
  return true;
}

tUseckaTerenu* tTeren::CaraKriziUsecku(Double x1, Double y1, Double x2, Double y2,
                                       const tBodTerenu* KromeBodu) const {
  if (fIndexSite) {
    fIndexSite->Dohon();
    return fIndexSite->CaraKriziUsecku(x1, y1, x2, y2, KromeBodu);
  }
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* u = dynamic_cast<tUseckaTerenu*>(Prvky->GetItem(i))) {
      // Lines ending in the excepted point are passed over, so a segment drawn from that point is
      // not stopped by its own neighbours.
      if (KromeBodu && u->ObsahujeBod(KromeBodu->IdPrvku())) continue;
      if (u->ProtinaSeS(x1, y1, x2, y2)) return u;
    }
  return nullptr;
}

Boolean tTeren::NejakyBodVTrojuhelniku(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) const {
  if (fIndexSite) {
    fIndexSite->Dohon();
    return fIndexSite->NejakyBodVTrojuhelniku(A, B, C);
  }
  for (Integer i = 0; i < Prvky->GetCount(); ++i) {
    const auto* b = dynamic_cast<const tBodTerenu*>(Prvky->GetItem(i));
    // The corners are recognised by address, so A, B and C must be the list's own elements, not
    // copies. Auxiliary points and points being removed do not count.
    if (!b || b == &A || b == &B || b == &C || b->Pomocny || b->JeOdstranovan) continue;
    if (BodVTrojuhelniku(b->X, b->Y, A.X, A.Y, B.X, B.Y, C.X, C.Y)) return true;
  }
  return false;
}

tTrojuhelnikTerenu* tTeren::NajdiTrojuhelnik(Integer b1, Integer b2, Integer b3) const {
  if (fIndexSite) {
    fIndexSite->Dohon();
    return fIndexSite->NajdiTrojuhelnik(b1, b2, b3);
  }
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i)))
      if (t->JsemToJa3(b1, b2, b3)) return t;
  return nullptr;
}

// The vector holds borrowed pointers; the triangles stay owned by Prvky.
std::vector<tTrojuhelnikTerenu*> tTeren::TrojuhelnikySUseckou(Integer b1, Integer b2) const {
  if (fIndexSite) {
    fIndexSite->Dohon();
    return fIndexSite->TrojuhelnikySUseckou(b1, b2);
  }
  std::vector<tTrojuhelnikTerenu*> v;
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i)))
      if (t->JsemToJa2(b1, b2)) v.push_back(t);
  return v;
}

// Turns the points about the centre by an angle in radians. Around (0, 0) a quarter turn takes (2,
// 0) to (0, 2). Only points are moved, because lines and triangles name their ends by point id.
void tTeren::OtocCelyTeren0(Double aStredX, Double aStredY, Double aUhel) {
  if (aUhel == 0) return;
  const Double c = std::cos(aUhel), s = std::sin(aUhel);
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(Prvky->GetItem(i))) {
      // Both differences are taken before X is overwritten, since the new Y needs the old X as
      // well.
      const Double dx = b->X - aStredX, dy = b->Y - aStredY;
      if (dx == 0 && dy == 0) continue;
      b->X = aStredX + dx * c - dy * s;
      b->Y = aStredY + dy * c + dx * s;
    }
}

// Shifts the plan position only; heights stay, so the height limits remain valid.
void tTeren::PosunCelyTeren0(Double aPosunX, Double aPosunY) {
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(Prvky->GetItem(i))) {
      b->X += aPosunX;
      b->Y += aPosunY;
    }
}

// Each point scales itself through ZmenVelikost; lines and triangles are not touched here.
void tTeren::ZmenaVelikostiCelyTeren0(Double aKoeficient) {
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(Prvky->GetItem(i))) b->ZmenVelikost(aKoeficient, true);
}
