#include "printing/RozvrzeniTisku.h"

#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/SchrankaProudy.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "elements/StavProgramu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/OblastTiskuVTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <algorithm>
#include <QCoreApplication>

tRozvrzeniTisku::tRozvrzeniTisku(iDokumentPrvku* pr)
    : tPrvekPudorysu(pr),
      fProjekt(dynamic_cast<tProjekt*>(pr)) {
  Prvky = std::make_unique<tVlastnenePrvky>(fProjekt, nullptr, this);
}

tRozvrzeniTisku::tRozvrzeniTisku(const tRozvrzeniTisku& aZdroj)
    : tPrvekPudorysu(aZdroj),
      iRozvrzeniTiskuList(aZdroj),
      iRozvrzeniVrstvy(aZdroj),
      iVodiciCaryRozvrzeni(aZdroj),
      iObsahOkna(aZdroj),
      Nazev(aZdroj.Nazev),
      Sirka(aZdroj.Sirka),
      Vyska(aZdroj.Vyska),
      TisknoutRamecek(aZdroj.TisknoutRamecek),
      RamecekBarvaBgra(aZdroj.RamecekBarvaBgra),
      TisknoutHraniceA4(aZdroj.TisknoutHraniceA4),
      ZobrazithraniceA4(aZdroj.ZobrazithraniceA4),
      HraniceA4BarvaBgra(aZdroj.HraniceA4BarvaBgra),
      MinHorni(aZdroj.MinHorni),
      MinDolni(aZdroj.MinDolni),
      MinLevy(aZdroj.MinLevy),
      MinPravy(aZdroj.MinPravy),
      AzKeKrajum(aZdroj.AzKeKrajum),
      ZarovnaniX(aZdroj.ZarovnaniX),
      ZarovnaniY(aZdroj.ZarovnaniY),
      PresahX(aZdroj.PresahX),
      PresahY(aZdroj.PresahY),
      PresahZnacky(aZdroj.PresahZnacky),
      PresahZnackyBarvaBgra(aZdroj.PresahZnackyBarvaBgra),
      ZobrazitPrvkyVykresu(aZdroj.ZobrazitPrvkyVykresu),
      Prvky(std::make_unique<tVlastnenePrvky>(aZdroj.fProjekt, nullptr, this)),
      ViditelneVrstvyPouzit(aZdroj.ViditelneVrstvyPouzit),
      ViditelneVrstvy(aZdroj.ViditelneVrstvy),
      Poradi(aZdroj.Poradi),
      Oznaceno(aZdroj.Oznaceno),
      BarevneOdliseni(aZdroj.BarevneOdliseni),
      fProjekt(aZdroj.fProjekt) {
  // Through the stream, so that the copies belong to this layout's list.
  TMemoryStream s;
  aZdroj.Prvky->Put(s, true);
  s.SetPosition(0);
  Prvky->Get(s);
  VodiciCary.Assign(&aZdroj.VodiciCary);
}

tRozvrzeniTisku::~tRozvrzeniTisku() = default;

std::unique_ptr<tObjektTV> tRozvrzeniTisku::Klonuj() const { return std::make_unique<tRozvrzeniTisku>(*this); }

template <class P>
void tRozvrzeniTisku::Pole(P& p) {
  p(Nazev, Sirka, Vyska, TisknoutRamecek);
  p.OdJinak(5079, RamecekBarvaBgra, NactiBarvuIndexem);
  p(TisknoutHraniceA4);
  p.OdJinak(5079, HraniceA4BarvaBgra, NactiBarvuIndexem);
  p.Od(270, ZobrazithraniceA4);
  p(MinHorni, MinDolni, MinLevy, MinPravy, ZarovnaniX, ZarovnaniY, PresahX, PresahY, PresahZnacky);
  p.OdJinak(5079, PresahZnackyBarvaBgra, NactiBarvuIndexem);
  p(AzKeKrajum);
  p.Od(256, ZobrazitPrvkyVykresu);
  p.Od(4602, ViditelneVrstvyPouzit, ViditelneVrstvy);
  p.Od(4611, VodiciCary);
  // Items that are kept out of copies of the plan belong to the layout all the same.
  if (p.Cte())
    Prvky->Get(p.Proud());
  else
    Prvky->Put(p.Proud(), true);
  p.Od(6171, Poradi);
  p.Od(6172, Oznaceno);
  p.Od(6089, BarevneOdliseni);
}

void tRozvrzeniTisku::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tRozvrzeniTisku::Get(TStream& s) {
  // A layout holds no layouts; a record that nests them is damaged, and nesting without
  // end would exhaust the stack.
  static thread_local Integer cteni = 0;
  if (cteni > 0)
    throw EReadError(
        QCoreApplication::translate("RozvrzeniTisku", "Rozvržení tisku nemůže obsahovat další rozvržení tisku."));
  ++cteni;
  try {
    tPrvekPudorysu::Get(s);
    NactiPole(s, *this);
  } catch (...) {
    --cteni;
    throw;
  }
  --cteni;
}

Word tRozvrzeniTisku::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 48;
  }
  return kpRozvrzeniTisku;
}

void tRozvrzeniTisku::Inicializace(iDokumentPrvku* pr) {
  tPrvekPudorysu::Inicializace(pr);
  for (Integer i = 0; i < Prvky->GetCount(); ++i) Prvky->GetItem(i)->Inicializace(pr);
}

void tRozvrzeniTisku::Oprav(Boolean& Opravil, Boolean& Odstranil) {
  Boolean zmeneno = false;
  Prvky->Oprav(zmeneno);
  Opravil = Opravil || zmeneno;
}

void tRozvrzeniTisku::NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva) {
  tPrvekPudorysu::NahradVrstvu(PuvodniVrstva, NovaVrstva);
  ViditelneVrstvy.NahradVrstvu(PuvodniVrstva, NovaVrstva);
  Prvky->NahradVrstvu(PuvodniVrstva, NovaVrstva);
}

void tRozvrzeniTisku::OdstranVrstvuZViditelnosti(int32_t aCisloVrstvy) {
  ViditelneVrstvy.NastavViditelnost(aCisloVrstvy, false);
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* o = dynamic_cast<tOblastTiskuVTisku*>(Prvky->GetItem(i)))
      o->ViditelneVrstvy.NastavViditelnost(aCisloVrstvy, false);
}

void tRozvrzeniTisku::AktualizovatSeznamRostlin() {
  tPrvekPudorysu::AktualizovatSeznamRostlin();
  Prvky->AktualizovatSeznamRostlin();
}

void tRozvrzeniTisku::DejPouziteVlozeneDxf(QStringList& aKam) { Prvky->DejPouziteVlozeneDxf(aKam); }

const tViditelnostVrstev* tRozvrzeniTisku::DejViditelneVrstvy() const {
  return ViditelneVrstvyPouzit && ViditelneVrstvy.Count() > 0 ? &ViditelneVrstvy : nullptr;
}

tOblastTiskuVTisku* tRozvrzeniTisku::DejNejvetsiOblastTisku() const {
  tOblastTiskuVTisku* nejvetsi = nullptr;
  Double nejvetsiPlocha = 0;
  for (Integer i = 0; i < Prvky->GetCount(); ++i) {
    auto* o = dynamic_cast<tOblastTiskuVTisku*>(Prvky->GetItem(i));
    if (!o) continue;
    Double w = 0, h = 0;
    o->DejRozmeryVRozvrzeniMm(w, h);
    if (w * h > nejvetsiPlocha) {
      nejvetsiPlocha = w * h;
      nejvetsi = o;
    }
  }
  return nejvetsi;
}

Double tRozvrzeniTisku::DejMeritkoNejvetsiOblasti() const {
  const tOblastTiskuVTisku* o = DejNejvetsiOblastTisku();
  if (!o) return 100;
  Double m = 0;
  o->DejMeritkoVRozvrzeni(m);
  return m;
}

Double tRozvrzeniTisku::DejUhelOtoceniProSeverkuRad() const {
  const tOblastTiskuVTisku* o = DejNejvetsiOblastTisku();
  return o ? o->Uhel : 0;
}

void tRozvrzeniTisku::DejSouradniceRohu(Double& x1, Double& y1, Double& x2, Double& y2) const {
  x1 = -DelkaNaMm(Sirka) / 2;
  y1 = -DelkaNaMm(Vyska) / 2;
  x2 = DelkaNaMm(Sirka) / 2;
  y2 = DelkaNaMm(Vyska) / 2;
}

void tRozvrzeniTisku::PrizpusobVelikost(tDelkaMm aMinOkraj, Boolean aPrizpusobitVodorovne,
                                        Boolean aPrizpusobitSvisle) {
  if (!aPrizpusobitVodorovne && !aPrizpusobitSvisle) return;
  if (Prvky->GetCount() == 0) {
    ZobrazZpravu(QCoreApplication::translate("RozvrzeniTisku", "Rozvržení tisku je prázdné."));
    return;
  }
  Double x1 = 1e10, y1 = 1e10, x2 = -1e10, y2 = -1e10;
  for (Integer i = 0; i < Prvky->GetCount(); ++i) {
    auto* p = dynamic_cast<tPrvekPudorysu*>(Prvky->GetItem(i));
    if (!p) continue;
    p->PripravObalku();
    x1 = std::min(x1, p->Obalka.x1);
    y1 = std::min(y1, p->Obalka.y1);
    x2 = std::max(x2, p->Obalka.x2);
    y2 = std::max(y2, p->Obalka.y2);
  }
  if (x1 > x2 || y1 > y2) return;
  // Whole millimetres, rounded up unless the excess is within a thousandth.
  auto celeMm = [aMinOkraj](Double aDelka) {
    return static_cast<tDelkaMm>(std::nearbyint((aDelka * JedenMm + 2.0 * aMinOkraj + 4990) / JedenMm));
  };
  for (Integer i = 0; i < Prvky->GetCount(); ++i) {
    tObjektTV* p = Prvky->GetItem(i);
    if (aPrizpusobitVodorovne) p->SetX(p->GetX() - (x1 + x2) / 2);
    if (aPrizpusobitSvisle) p->SetY(p->GetY() - (y1 + y2) / 2);
  }
  if (aPrizpusobitVodorovne) Sirka = celeMm(x2 - x1) * JedenMm;
  if (aPrizpusobitSvisle) Vyska = celeMm(y2 - y1) * JedenMm;
}

void tRozvrzeniTisku::KopirujDoSchranky() const {
  TMemoryStream s;
  Put(s);
  ZkopirujProudDoSchranky(CFRozvrzeniTisku, s);
}

Boolean tRozvrzeniTisku::VlozZeSchranky() {
  TMemoryStream s;
  if (!NactiZeSchranky(CFRozvrzeniTisku, s)) return false;
  Get(s);
  return true;
}

void tRozvrzeniTisku::VytvorJedinecnyNazev(const tPrvky* aNadrazenePrvky, const QString& aTextKopie) {
  if (!aNadrazenePrvky) return;
  auto obsazeny = [&](const QString& aNazev) {
    const QString velky = aNazev.toUpper();
    for (Integer i = 0; i < aNadrazenePrvky->GetCount(); ++i) {
      auto* r = dynamic_cast<const tRozvrzeniTisku*>(aNadrazenePrvky->GetItem(i));
      if (r && r != this && r->Nazev.toUpper() == velky) return true;
    }
    return false;
  };
  if (!obsazeny(Nazev)) return;
  if (!aTextKopie.isEmpty() && !Nazev.contains(aTextKopie)) {
    Nazev += aTextKopie;
    if (!obsazeny(Nazev)) return;
  }
  const QString zaklad = OdstranKoncoveCislice(Nazev);
  for (Integer n = 2; n <= 1000; ++n) {
    const QString kandidat = zaklad + QStringLiteral(" ") + QString::number(n);
    if (!obsazeny(kandidat)) {
      Nazev = kandidat;
      return;
    }
  }
}

tRozvrzeniTisku* RozvrzeniSeznamu(const tPrvky* aSeznam) {
  return aSeznam ? dynamic_cast<tRozvrzeniTisku*>(aSeznam->RozvrzeniTisku()) : nullptr;
}
