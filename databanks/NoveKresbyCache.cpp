/*
 * Keeps a list of drawings sorted by id and loads each one's files when they are first asked for.
 * An entry remembers success or failure, so repeated requests cost no file access until it is
 * cleared. Previews may come from a smaller picture that is held beside the entry's own. The base
 * folder and size are copied into an entry when it is defined; a later size change is passed on to
 * existing entries, a later folder change is not.
 */
#include "databanks/NoveKresbyCache.h"

#include "core/Format.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace {

// Drawing 7 at size 256 gives Vdn0256/n07.png below the base folder.
QString SouborKresbyProVelikost(const QString& aZakladniSlozka, Integer aIdKresby, Integer aVelikost) {
  return aZakladniSlozka + tNoveKresbyCache::SlozkaDleVelikosti(aVelikost) + QLatin1Char('/') +
         Format(QStringLiteral("n%.2d.png"), {aIdKresby});
}

// The picture and its parameter file together, or neither; a failure is silent.
bool NactiKresbuAParametry(const QString& aSouborKresba, const QString& aSouborParametry, Integer aVelikost,
                           std::unique_ptr<tNovaKresba>& aKresba, std::unique_ptr<tNovaKresbaParametry>& aParametry) {
  try {
    auto kresba = std::make_unique<tNovaKresba>();
    kresba->Nacti(aSouborKresba, aVelikost);
    auto parametry = std::make_unique<tNovaKresbaParametry>();
    parametry->NactiZeSouboru(aSouborParametry);
    // The results are handed over only after both files have been read, so a failure leaves the
    // caller's pointers as they were.
    aKresba = std::move(kresba);
    aParametry = std::move(parametry);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The parameter file is shared by all sizes, which is why SetNacistVelikost replaces only the
// picture's path.
tNovaKresbaCache::tNovaKresbaCache(Integer aIdKresby, const QString& aZakladniSlozka, Integer aVelikost)
    : fIdKresby(aIdKresby),
      fZakladniSlozka(aZakladniSlozka),
      fNacistSouborKresba(SouborKresbyProVelikost(aZakladniSlozka, aIdKresby, aVelikost)),
      fNacistSouborParametry(aZakladniSlozka + QStringLiteral("Vdn/") + Format(QStringLiteral("n%.2d.dat"), {aIdKresby})),
      fNacistVelikost(aVelikost) {}

void tNovaKresbaCache::SetNacistVelikost(Integer aVelikost) {
  if (aVelikost == fNacistVelikost) return;
  Clear();
  fNacistVelikost = aVelikost;
  // The pictures of each size lie in a folder of their own.
  fNacistSouborKresba = SouborKresbyProVelikost(fZakladniSlozka, fIdKresby, aVelikost);
}

// Forgetting the failure as well lets the next request try the files again. Pointers obtained
// earlier from Kresba, KresbaParametry or their preview counterparts become invalid.
void tNovaKresbaCache::Clear() {
  fOk = false;
  fChyba = false;
  fKresba.reset();
  fKresbaParametry.reset();
  fNahledZkousen = false;
  fKresbaNahledu.reset();
  fParametryNahledu.reset();
}

void tNovaKresbaCache::NactiKresbu() {
  if (fOk || fChyba) return;
  // A drawing that fails is drawn another way; nothing to tell the user.
  fOk = NactiKresbuAParametry(fNacistSouborKresba, fNacistSouborParametry, fNacistVelikost, fKresba, fKresbaParametry);
  fChyba = !fOk;
}

Boolean tNovaKresbaCache::NactiNahled() {
  if (!fNahledZkousen) {
    // Set before the attempt, so a small file that is missing or fails is not tried again; later
    // calls fall back to the entry's own drawing.
    fNahledZkousen = true;
    constexpr Integer maly = tNoveKresbyCache::VelikostNahledu;
    const QString souborMaly = SouborKresbyProVelikost(fZakladniSlozka, fIdKresby, maly);
    // A preview is only offered for a drawing whose own file is there for the 3D view.
    if (fNacistVelikost > maly && !fChyba && QFileInfo::exists(fNacistSouborKresba) && QFileInfo::exists(souborMaly))
      NactiKresbuAParametry(souborMaly, fNacistSouborParametry, maly, fKresbaNahledu, fParametryNahledu);
  }
  if (fKresbaNahledu) return true;
  NactiKresbu();
  return fOk;
}

// Builds the texture key from everything that changes the composed image: id, picture size,
// enabled layers and colours. The size is included only once the drawing is loaded, so load it
// first, as GlNahrajTexturu does.
QString tNovaKresbaCache::SestavHash(const tNovaKresbaPovoleneSlozky& PovoleneSlozky,
                                     const tNovaKresbaBarvySlozek& BarvySlozek) const {
  QString h(QChar(char16_t(fIdKresby & 0xFFFF)));
  if (fKresba) h += QString::number(fKresba->Vyska()) + QString::number(fKresba->Sirka());
  for (Boolean b : PovoleneSlozky) h += QChar(char16_t(b ? 1 : 0));
  // A QChar holds 16 bits, so each colour takes two: 0x00123456 is stored as 0x3456 and 0x0012.
  for (uint32_t c : BarvySlozek) h += QChar(char16_t(c & 0xFFFF)), h += QChar(char16_t(c >> 16));
  return h;
}

void tNoveKresbyCache::NastavZakladniSlozku(const QString& aZakladniSlozka) {
  fZakladniSlozka = aZakladniSlozka;
  // Paths are joined by plain concatenation, so a folder needs its closing slash. An empty one
  // stays empty and gives relative paths.
  if (!fZakladniSlozka.isEmpty() && !fZakladniSlozka.endsWith(QLatin1Char('/'))) fZakladniSlozka += QLatin1Char('/');
}

QString tNoveKresbyCache::SlozkaDleVelikosti(Integer aVelikost) {
  return QStringLiteral("Vdn") + Format(QStringLiteral("%.4d"), {aVelikost});
}

Integer tNoveKresbyCache::NajdiKresbu(Integer aIdKresby) const {
  // The binary search relies on the ascending order that DefinujKresbu maintains.
  const auto i = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                                  [](const auto& p, Integer id) { return p->IdKresby() < id; });
  return i != fSeznam.end() && (*i)->IdKresby() == aIdKresby ? Integer(i - fSeznam.begin()) : -1;
}

void tNoveKresbyCache::DefinujKresbu(Integer aIdKresby) {
  // Defining an id again replaces its entry: the loaded drawing is lost and pointers to the old
  // entry become invalid. Other entries stay at their addresses, because the list holds only
  // pointers to them.
  if (const Integer i = NajdiKresbu(aIdKresby); i >= 0) fSeznam.erase(fSeznam.begin() + i);
  auto polozka = std::make_unique<tNovaKresbaCache>(aIdKresby, fZakladniSlozka, fNacitatVelikost);
  const auto kam = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                                    [](const auto& p, Integer id) { return p->IdKresby() < id; });
  fSeznam.insert(kam, std::move(polozka));
}

tNovaKresbaCache* tNoveKresbyCache::DejKresbu(Integer aIdKresby, Boolean aVratitJenSpravneNactene) {
  const Integer i = NajdiKresbu(aIdKresby);
  if (i < 0) return nullptr;
  tNovaKresbaCache* p = Items(i);
  if (!aVratitJenSpravneNactene) return p;
  p->NactiKresbu();
  return p->Ok() ? p : nullptr;
}

void tNoveKresbyCache::SetNacitatVelikost(Integer aValue) {
  // Other values are ignored without an error, and the current size stays.
  if (aValue != 256 && aValue != 512 && aValue != 1024 && aValue != 2048) return;
  fNacitatVelikost = aValue;
  for (const auto& p : fSeznam) p->SetNacistVelikost(aValue);
}

// The entries stay registered and load again on demand, including those that failed before.
void tNoveKresbyCache::OdstranNacteneKresby() {
  for (const auto& p : fSeznam) p->Clear();
}

void tNoveKresbyCache::NactiVsechnyNahledy() {
  std::vector<tNovaKresbaCache*> nacist;
  for (const auto& p : fSeznam)
    if (!p->NahledZkousen()) nacist.push_back(p.get());
  // Each entry reads only its own files and keeps its own failure.
  std::atomic<size_t> dalsi{0};
  const auto nacitej = [&] {
    // Taking the next index from the atomic counter gives each entry to exactly one thread, so
    // entries need no lock of their own here.
    for (size_t i = dalsi++; i < nacist.size(); i = dalsi++) nacist[i]->NactiNahled();
  };
  QThreadPool vlakna;
  // Counting starts at 1 because the calling thread works too: 8 threads and 24 entries start 7
  // helpers, and a single entry starts none.
  for (int i = 1; i < std::min<int>(QThread::idealThreadCount(), int(nacist.size())); ++i) vlakna.start(nacitej);
  nacitej();
  // The helpers use local variables by reference, so they must finish before this method returns.
  vlakna.waitForDone();
}

tNoveKresbyCache& NoveKresby() {
  // Created on the first call and shared by all callers afterwards.
  static tNoveKresbyCache kresby;
  return kresby;
}

const std::vector<Integer>& IdyDodavanychNovychKreseb() {
  static const std::vector<Integer> idy = {1,  2,  3,  7,  11, 12, 17, 18, 19, 20, 21, 23,
                                           31, 32, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60};
  return idy;
}
