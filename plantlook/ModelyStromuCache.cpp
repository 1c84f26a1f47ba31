/*
 * Keeps tree definitions and grown individuals in memory, and the individuals also on disk. Both
 * caches are vectors sorted by key, guarded by a mutex and searched by bisection; they own their
 * entries and hand out plain pointers. A missing individual is first looked for in its file, then
 * grown from the definition and written for the next time. Definitions are read under the lock,
 * individuals are made outside it.
 */
#include "plantlook/ModelyStromuCache.h"

#include "core/VlastniData.h"
#include "core/Bajty.h"
#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <tuple>
#include <QCoreApplication>

namespace {

constexpr char HlavickaJedince[4] = {'M', 'C', '0', 0x1A};
// Four bytes of signature followed by six zero bytes; the tree's own data start at offset 10.
constexpr int DelkaHlavickyCache = 10;

// This tuple is the sort order of the definition cache, so the searches and the insertions must
// all use it.
auto KlicDefinice(Word aZadal, Word aCislo, const void* aProjekt) {
  return std::make_tuple(aZadal, aCislo, reinterpret_cast<uintptr_t>(aProjekt));
}
auto KlicDefinice(const tModelyStromuDefiniceCachePolozka& p) { return KlicDefinice(p.Zadal, p.Cislo, p.Projekt); }

// The order of the comparisons is the sort order of the individuals. The crown shape is compared
// byte by byte, so every byte of it is part of the key.
int PorovnejJedince(const TBytes& aHash, Cardinal aSeminko, Integer aPomer, const tTvar& aTvar,
                    const tModelyStromuJedinecCachePolozka& p) {
  if (const int c = PorovnejPoleBytu(aHash, p.DefiniceHash)) return c;
  if (aSeminko != p.Seminko) return aSeminko < p.Seminko ? -1 : 1;
  if (aPomer != p.PomerStran) return aPomer < p.PomerStran ? -1 : 1;
  return PorovnejBajty(&aTvar, &p.TvarKoruny, sizeof(tTvar));
}

int Porovnej(const tPozadavekJedince& a, const tModelyStromuJedinecCachePolozka& p) {
  return PorovnejJedince(a.DefiniceHash, a.Seminko, a.PomerStran, a.TvarKoruny, p);
}

}  // namespace

// ---- Definitions -------------------------------------------------------------------

tModelyStromuDefiniceCachePolozka::tModelyStromuDefiniceCachePolozka(Word aZadal, Word aCislo, const void* aProjekt)
    : Zadal(aZadal), Cislo(aCislo), Projekt(aProjekt) {}

tModelyStromuDefiniceCachePolozka::~tModelyStromuDefiniceCachePolozka() = default;

Boolean tModelyStromuDefiniceCachePolozka::AktualniVerze() const {
  return Definice && Definice->fNactenaVerze == tModelStromuDefinice::AktualniVerze;
}

Boolean tModelyStromuDefiniceCachePolozka::NactiZeSouboru(Boolean aVynutit) {
  // False means that nothing was read now, not that there is no model. A search already made is
  // not repeated unless it is forced.
  if (!aVynutit && (Stav == msExistujeNacten || Stav == msNeexistuje || fHledano)) return false;
  // Set before the reading, so a file that throws is not read again by each later request. Its
  // state then stays at found but not loaded.
  fHledano = true;
  // A forced reading destroys the old definition at once, and pointers to it become invalid.
  Definice.reset();
  DefiniceHash.clear();
  const QString nazev = tModelStromuDefinice::NazevSouboruSModelem(Zadal, Cislo);
  const QString soubor = tModelStromuDefinice::SouborModeluKeCteni(nazev);
  if (!QFileInfo::exists(soubor)) {
    Stav = msNeexistuje;
    return false;
  }
  Stav = msExistujeNenacten;
  auto d = std::make_unique<tModelStromuDefinice>();
  d->NactiZeSouboru(soubor);
  DefiniceHash = d->Hash();
  Definice = std::move(d);
  Stav = msExistujeNacten;
  return true;
}

tModelyStromuDefiniceCachePolozka* tModelyStromuDefiniceCache::DejPolozku(Word aZadal, Word aCislo,
                                                                          const void* aProjekt, Boolean aNacist) {
  // Held during the reading as well, so two threads asking for the same plant read its file once.
  const QMutexLocker zamek(&fZamek);
  const auto klic = KlicDefinice(aZadal, aCislo, aProjekt);
  auto misto = std::lower_bound(fPolozky.begin(), fPolozky.end(), klic,
                                [](const auto& p, const auto& k) { return KlicDefinice(*p) < k; });
  // The entry is created even when nothing is to be loaded. Entries are allocated one by one, so
  // pointers to them survive later insertions.
  if (misto == fPolozky.end() || KlicDefinice(**misto) != klic)
    misto = fPolozky.insert(misto, std::make_unique<tModelyStromuDefiniceCachePolozka>(aZadal, aCislo, aProjekt));
  tModelyStromuDefiniceCachePolozka* p = misto->get();
  if (aNacist) p->NactiZeSouboru(false);
  return p;
}

tModelyStromuDefiniceCacheStav tModelyStromuDefiniceCache::StavPolozky(Word aZadal, Word aCislo, const void* aProjekt) {
  return DejPolozku(aZadal, aCislo, aProjekt, false)->Stav;
}

// Destroys the entry together with its definition; pointers obtained for it earlier must no longer
// be used.
void tModelyStromuDefiniceCache::OdstranPolozku(Word aZadal, Word aCislo, const void* aProjekt) {
  const QMutexLocker zamek(&fZamek);
  const auto klic = KlicDefinice(aZadal, aCislo, aProjekt);
  std::erase_if(fPolozky, [&](const auto& p) { return KlicDefinice(*p) == klic; });
}

void tModelyStromuDefiniceCache::PridejPolozku(std::unique_ptr<tModelyStromuDefiniceCachePolozka> aPolozka) {
  if (!aPolozka) return;
  const QMutexLocker zamek(&fZamek);
  const auto klic = KlicDefinice(*aPolozka);
  const auto misto = std::lower_bound(fPolozky.begin(), fPolozky.end(), klic,
                                      [](const auto& p, const auto& k) { return KlicDefinice(*p) < k; });
  // The entry already in the cache wins and the new one is destroyed, which keeps the handed out
  // pointers valid.
  if (misto != fPolozky.end() && KlicDefinice(**misto) == klic) return;
  fPolozky.insert(misto, std::move(aPolozka));
}

Integer tModelyStromuDefiniceCache::Count() const {
  const QMutexLocker zamek(&fZamek);
  return static_cast<Integer>(fPolozky.size());
}

// ---- Individuals -------------------------------------------------------------------

tModelyStromuJedinecCachePolozka::tModelyStromuJedinecCachePolozka(const tPozadavekJedince& p,
                                                                   const std::function<Boolean(Boolean&)>& aTest,
                                                                   const std::function<void(Single)>& aOnProgress)
    : DefiniceHash(p.DefiniceHash), Seminko(p.Seminko), PomerStran(p.PomerStran), TvarKoruny(p.TvarKoruny) {
  // With a usable file the request may come without a definition; it is needed only for growing.
  if (NactiZeSouboru()) return;
  if (!p.Definice) throw Exception(QCoreApplication::translate("ModelyStromuCache", "Model rostliny chybí."));
  // An interruption throws from here, so the writing below is not reached and no unfinished tree
  // gets to disk.
  VypocitejJedince(*p.Definice, aTest, aOnProgress);
  ZapisDoSouboru();
}

tModelyStromuJedinecCachePolozka::~tModelyStromuJedinecCachePolozka() = default;

// The folder comes from the hash of the definition and the file name from the seed, ratio and
// crown shape. A changed definition therefore gets a new folder and its old trees are not picked
// up.
QString tModelyStromuJedinecCachePolozka::CestaKSouboru(const tPozadavekJedince& p) {
  return QDir(SlozkaMistnichDat()).filePath(
      QStringLiteral("Modely-c/%1/%2.dat")
          .arg(HashNaText(p.DefiniceHash), HashNaText(tModelStromuJedinec::SpocitejHash(p.Seminko, p.PomerStran, p.TvarKoruny))));
}

QString tModelyStromuJedinecCachePolozka::CestaKSouboru() const {
  return CestaKSouboru({nullptr, DefiniceHash, Seminko, PomerStran, TvarKoruny});
}

Boolean tModelyStromuJedinecCachePolozka::NactiZeSouboru() {
  QFile f(CestaKSouboru());
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  // The length is tested first, because both the comparison and the copy below need the whole
  // header. Each refusal here just leads to growing the tree again.
  if (data.size() < DelkaHlavickyCache || std::memcmp(data.constData(), HlavickaJedince, 4) != 0) return false;
  auto j = std::make_unique<tModelStromuJedinec>();
  try {
    TMemoryStream s(std::vector<uint8_t>(data.begin() + DelkaHlavickyCache, data.end()));
    j->Get(s);
  } catch (const Exception&) {
    return false;
  }
  // A file of another key (a digest collision, a copied file) is not this tree.
  if (!j->JeZadany() || j->Seminko != Seminko || std::memcmp(&j->AktualniTvarKoruny, &TvarKoruny, sizeof TvarKoruny) != 0)
    return false;
  Jedinec = std::move(j);
  return true;
}

void tModelyStromuJedinecCachePolozka::ZapisDoSouboru() const {
  if (!Jedinec) return;
  const QString cesta = CestaKSouboru();
  QDir().mkpath(QFileInfo(cesta).path());
  TMemoryStream s;
  s.WriteBuffer(HlavickaJedince, 4);
  const char nuly[DelkaHlavickyCache - 4] = {};
  s.WriteBuffer(nuly, sizeof nuly);
  Jedinec->Put(s);
  // A cache that cannot be written is only slower the next time.
  QSaveFile f(cesta);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(reinterpret_cast<const char*>(s.Memory()), static_cast<qint64>(s.Size()));
  // The data reach the final name only with this commit, so a reader does not meet a half-written
  // file.
  f.commit();
}

void tModelyStromuJedinecCachePolozka::VypocitejJedince(const tModelStromuDefinice& aDefinice,
                                                        const std::function<Boolean(Boolean&)>& aTest,
                                                        const std::function<void(Single)>& aOnProgress) {
  Jedinec.reset();
  auto j = std::make_unique<tModelStromuJedinec>();
  tModelStromuPripravaJedince g;
  // The ratio is kept as a whole percentage, so 125 is passed as 1.25.
  g.PripravCelyModel(aDefinice, *j, TvarKoruny, static_cast<Single>(PomerStran) / 100, 1,
                     static_cast<Integer>(Seminko), aOnProgress, aTest);
  if (g.ByloPreruseno) Abort();
  // Only plain nodes stay: the growth nodes carry their attractor lists.
  TMemoryStream s;
  j->Put(s);
  // Back to the start, since the tree just written is read again from the same stream.
  s.SetPosition(0);
  Jedinec = std::make_unique<tModelStromuJedinec>();
  Jedinec->Get(s);
}

tModelStromuJedinec* tModelyStromuJedinecCache::DejPolozku(const tPozadavekJedince& p, Boolean aNacist) {
  // Must be called with the lock held, and its result is good only until the lock is released.
  const auto najdi = [&] {
    return std::lower_bound(fPolozky.begin(), fPolozky.end(), p,
                            [](const auto& a, const tPozadavekJedince& k) { return Porovnej(k, *a) > 0; });
  };
  {
    const QMutexLocker zamek(&fZamek);
    const auto misto = najdi();
    if (misto != fPolozky.end() && Porovnej(p, **misto) == 0) return (*misto)->Jedinec.get();
  }
  if (!aNacist) return nullptr;
  // Grown without the lock: other plants are served meanwhile.
  std::unique_ptr<tModelyStromuJedinecCachePolozka> nova;
  try {
    nova = std::make_unique<tModelyStromuJedinecCachePolozka>(p);
  } catch (const Exception&) {
    // A failure is not remembered, so the next request for the same tree tries again.
    return nullptr;
  }
  if (!nova->Jedinec) return nullptr;
  const QMutexLocker zamek(&fZamek);
  // Searched again because the vector may have changed meanwhile. If another thread has added the
  // same tree, this copy is dropped and both get the same pointer.
  const auto misto = najdi();
  if (misto != fPolozky.end() && Porovnej(p, **misto) == 0) return (*misto)->Jedinec.get();
  return fPolozky.insert(misto, std::move(nova))->get()->Jedinec.get();
}

Integer tModelyStromuJedinecCache::Priprav(std::span<const tPozadavekJedince> aPozadavky, Integer aVlaken) {
  std::atomic<size_t> dalsi = 0;
  std::atomic<Integer> chyb = 0;
  const auto prace = [&] {
    // The atomic counter gives each request to exactly one thread. The order in which they finish
    // is not fixed.
    for (size_t i; (i = dalsi++) < aPozadavky.size();)
      if (!DejPolozku(aPozadavky[i], true)) ++chyb;
  };
  std::vector<std::jthread> vlakna;
  // The calling thread works too, so 4 threads mean 3 new ones, and 0 or less leaves the work to
  // the caller.
  for (Integer i = 1; i < std::max(aVlaken, 1); ++i) vlakna.emplace_back(prace);
  prace();
  // Destroying the threads joins them, so the count of failures is final when it is read.
  vlakna.clear();
  return chyb;
}

Integer tModelyStromuJedinecCache::Count() const {
  const QMutexLocker zamek(&fZamek);
  return static_cast<Integer>(fPolozky.size());
}

// Frees the trees in memory, and pointers to them become invalid; the files on disk stay.
void tModelyStromuJedinecCache::Clear() {
  const QMutexLocker zamek(&fZamek);
  fPolozky.clear();
}

// One cache for the whole program, created at the first call, so the preparing dialog and the 3D
// views share the definitions.
tModelyStromuDefiniceCache& DefiniceModeluStromu() {
  static tModelyStromuDefiniceCache cache;
  return cache;
}

tModelyStromuJedinecCache& JedinciModeluStromu() {
  static tModelyStromuJedinecCache cache;
  return cache;
}
