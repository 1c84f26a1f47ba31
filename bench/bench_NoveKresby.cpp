// Plant drawings in 3D: a 1024 new-style drawing loaded from its file and composed in a
// plant's colours; an axonometric frame of 500 trees drawn as new drawings beside the
// same trees as old drawings; a flower bed of 2,000 perennials as VD2 drawings beside the
// same bed as balls; the 24 previews of the drawing chooser, the drawings loaded and
// already loaded. Reads the drawings and the databank the build made (build/Textury,
// build/Data).
#include "bench/SpusteniBenchmarku.h"
#include "bench/StromyVRadach.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/Vdf2Kresba.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TvaryVdf.h"
#include "plantlook/NoveKresbyVyberForm.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/VopaBitmap.h"
#include "terrain3d/Scena3D.h"

#include <GL/gl.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString SouborKresby1024() {
  return SlozkaTextur + tNoveKresbyCache::SlozkaDleVelikosti(1024) + QStringLiteral("/n07.png");
}

void NacteniKresby1024(benchmark::State& state) {
  if (!QFileInfo::exists(SouborKresby1024())) return state.SkipWithError("no drawings: build tvl_nove_kresby");
  for (auto _ : state) {
    tNovaKresba k;
    k.Nacti(SouborKresby1024(), 1024);
    benchmark::DoNotOptimize(k.ObrazovaData().data());
  }
}
BENCHMARK(NacteniKresby1024)->Unit(benchmark::kMillisecond);

void SlozeniKresby1024(benchmark::State& state) {
  if (!QFileInfo::exists(SouborKresby1024())) return state.SkipWithError("no drawings: build tvl_nove_kresby");
  tNovaKresba k;
  k.Nacti(SouborKresby1024(), 1024);
  const tNovaKresbaPovoleneSlozky vse = {true, true, true, true, true};
  const tNovaKresbaBarvySlozek barvy = {0x3C8C32, 0x5A4632, 0x50A03C, 0xF0E0F0, 0xC83228};
  for (auto _ : state) benchmark::DoNotOptimize(k.PripravBitmapuZeSlozek2(vse, barvy));
}
BENCHMARK(SlozeniKresby1024)->Unit(benchmark::kMillisecond);

// A databank of the run holding a tree of the shipped databank that has a new drawing,
// given an old drawing as well, and a perennial of it that has a VD2 drawing.
struct tDatabankaKreseb {
  QTemporaryDir Slozka;
  Boolean Ok = false;
  tDatabankaKreseb() {
    const tDreviny dodana(SlozkaDat + QStringLiteral("Dreviny.dat"));
    std::optional<tDrevina> strom, trvalka;
    for (Integer i = 0; i < dodana.PocetPolozekCelkem() && !(strom && trvalka); ++i) {
      const tDrevina* d = dodana.RStrom_P(i);
      if (!d) continue;
      if (!strom && d->TypPolozky < tpTrvalka && NoveKresby().DejKresbu(d->Tva.NovyLetni3D, true) &&
          d->DejNazevVedecky().startsWith(QStringLiteral("Tilia")))
        strom = *d;
      if (!trvalka && d->JeTrvalka() && d->Cha.Vyska > 0) trvalka = *d;
    }
    Integer stary = 1;
    while (stary < VDFtvary().Count() && !VDFtvary().DejTvar(stary)) ++stary;
    if (!strom || !trvalka || stary >= VDFtvary().Count()) return;
    strom->Tva.Letni3D = static_cast<Byte>(stary);
    const QString soubor = Slozka.filePath(QStringLiteral("Dreviny.dat"));
    ZalozDatabankuDrevin(soubor, 0);
    Dreviny = std::make_unique<tDreviny>(soubor);
    Dreviny->WStrom(0, *strom);
    Dreviny->WStrom(1, *trvalka);
    Ok = KresbyVdf2().DejKresbu(1, nullptr) != nullptr;
  }
  ~tDatabankaKreseb() { Dreviny.reset(); }
};

tDatabankaKreseb& DatabankaKreseb() {
  static tDatabankaKreseb databanka;
  return databanka;
}

// 500 trees in rows, or a bed of 250 m² at 8 plants a square metre, in June.
std::unique_ptr<tProjekt> Vysadba(Boolean aStromy, tKresleniRostlin aStromyJako) {
  auto p = std::make_unique<tProjekt>();
  p->Vykres->AktMesic = 6;
  p->Vykres->KreslitSolitery = aStromyJako;
  if (aStromy) {
    VysadStromyVRadach(*p);
    return p;
  }
  auto z = std::make_unique<tZahon>(p.get());
  z->r->Rost = 1;
  z->r->Vyska = 40;
  z->KsNaM2 = 8;
  z->DejLomenouCaru(0).Vrcholy = {{-10, -6.25, 0}, {10, -6.25, 0}, {10, 6.25, 0}, {-10, 6.25, 0}};
  Boolean ok = false;
  p->PridejPrvek(*p->VsechnyPrvky, std::move(z), true, ok);
  return p;
}

// One axonometric frame of 1280 × 720 on the software rasteriser, after a first one that
// builds the textures.
void SnimekVysadby(benchmark::State& state, tProjekt& aProjekt, Double aMeritko) {
  tObjektOpengl gl(1280, 720);
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  tPlatno Kde;
  Kde.Projekt = &aProjekt;
  Kde.Meritko = aMeritko;
  tParAxonometrieObj axon;
  aProjekt.PrepocitejAxon(axon);
  const QRect r = gl.GlRect();
  auto snimek = [&] {
    Boolean prerusil = false;
    Prekresli_GL_Axon(aProjekt, Kde, r, r, 0.3, r, axon, false, prerusil, 24, nullptr, false);
    glFinish();
  };
  snimek();
  for (auto _ : state) snimek();
}

void StromySnimek(benchmark::State& state) {
  if (!DatabankaKreseb().Ok) return state.SkipWithError("no tree or perennial with drawings in the databank");
  const auto jako = static_cast<tKresleniRostlin>(state.range(0));
  const std::unique_ptr<tProjekt> p = Vysadba(true, jako);
  SnimekVysadby(state, *p, 500);
  state.SetLabel(jako == kr_NoveKresby ? "nove kresby" : "stare kresby");
}
BENCHMARK(StromySnimek)->Arg(kr_StareKresby)->Arg(kr_NoveKresby)->Unit(benchmark::kMillisecond);

void ZahonSnimek(benchmark::State& state) {
  if (!DatabankaKreseb().Ok) return state.SkipWithError("no tree or perennial with drawings in the databank");
  const Boolean kresby = state.range(0) != 0;
  // Without the drawing folder the perennials are balls.
  const QString slozka = KresbyVdf2().SlozkaSKresbami();
  if (!kresby) KresbyVdf2().NastavSlozku(DatabankaKreseb().Slozka.path());
  KresbyVdf2().OdstranPolozkyProRostlinu(1);
  const std::unique_ptr<tProjekt> p = Vysadba(false, kr_NoveKresby);
  Integer pocet = 0;
  dynamic_cast<const tZahon&>(*p->VsechnyPrvky->GetItem(0)).RozptylTrvalky(0.3, kresby, {}, [&](const tTrvalkaZahonu&) {
    ++pocet;
  });
  SnimekVysadby(state, *p, 100);
  KresbyVdf2().NastavSlozku(slozka);
  KresbyVdf2().OdstranPolozkyProRostlinu(1);
  state.counters["rostlin"] = pocet;
  state.SetLabel(kresby ? "VD2" : "koule");
}
BENCHMARK(ZahonSnimek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The chooser's previews of every shipped drawing for the tree: with the drawings read
// from their files first (the chooser opened for the first time), or already loaded.
void NahledyVyberu(benchmark::State& state) {
  if (!DatabankaKreseb().Ok) return state.SkipWithError("no tree or perennial with drawings in the databank");
  const Boolean nacist = state.range(0) != 0;
  TNoveKresbyVyberForm f;
  f.Nastav(0, 0, nullptr);
  f.PripravNahledy();
  for (auto _ : state) {
    if (nacist) NoveKresby().OdstranNacteneKresby();
    f.PripravNahledy();
  }
  state.counters["nahledu"] = static_cast<double>(f.Nahledy.size());
  state.SetLabel(nacist ? "s nactenim" : "nactene");
}
BENCHMARK(NahledyVyberu)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    const QString sestaveni = QCoreApplication::applicationDirPath() + QStringLiteral("/../");
    SlozkaDat = sestaveni + QStringLiteral("Data/");
    SlozkaTextur = sestaveni + QStringLiteral("Textury/");
    VDFtvary().Nacti(SlozkaTextur);
    KresbyVdf2().NastavSlozku(SlozkaTextur);
    NoveKresby().NastavZakladniSlozku(SlozkaTextur);
    for (Integer id : IdyDodavanychNovychKreseb()) NoveKresby().DefinujKresbu(id);
  });
}
