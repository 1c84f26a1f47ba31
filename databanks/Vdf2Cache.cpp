// The cache of perennials' VD2 drawings by plant number, and the file names it tries.
#include "databanks/Vdf2Kresba.h"

#include "databanks/Dreviny.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

namespace {

// A drawing that cannot be read is no drawing: the plant is drawn another way.
std::unique_ptr<tVdf2Kresba> ZkusNacistKresbuVdf2(const QString& aSoubor) {
  // NactiAlias answers with an empty name when it finds nothing, so that case ends here without a
  // file being opened.
  if (aSoubor.isEmpty() || !QFileInfo::exists(aSoubor)) return nullptr;
  try {
    return NactiKresbuVdf2(aSoubor);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Sorts by plant number, then by project with the null project first. std::less is used because
// plain < gives no guaranteed order for pointers to unrelated objects, and the binary searches in
// DejKresbu need a strict, consistent one.
bool PredPolozkouVdf2(const tVdf2CachePolozka& a, Integer aRostlina, const tDrevinyMale* aProjekt) {
  if (a.Rostlina != aRostlina) return a.Rostlina < aRostlina;
  if (a.Projekt == aProjekt) return false;
  return !a.Projekt || (aProjekt && std::less<const tDrevinyMale*>()(a.Projekt, aProjekt));
}

// Bit 15 is masked off, so the result has four digits: 0x802A gives "002A".
QString Kod4Vdf2(Word aCislo) { return QStringLiteral("%1").arg(aCislo & 0x7FFF, 4, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

tVdf2CachePolozka::tVdf2CachePolozka(Integer aRostlina, const tDrevinyMale* aProjekt, const QString& aSlozka,
                                     const QString& aNazev, Word aRostlinaCislo, Word aRostlinaZadal,
                                     Cardinal aKresbaId)
    : Rostlina(aRostlina), Projekt(aProjekt), Nazev(aNazev) {
  // Without a drawing id the name joins both numbers, Zadal first: Zadal 1 and Cislo 0x2A give
  // "0001002A".
  const QString kod = aKresbaId != 0 ? KodKresbyVdf2(aKresbaId) : Kod4Vdf2(aRostlinaZadal) + Kod4Vdf2(aRostlinaCislo);
  QString soubor = aSlozka + kod + QStringLiteral(".vd2");
  if (!QFileInfo::exists(soubor)) {
    const QString podleNazvu = aSlozka + aNazev + QStringLiteral(".vd2");
    // The alias is tried last and belongs to the code's file name, not to the plant's name.
    soubor = QFileInfo::exists(podleNazvu) ? podleNazvu : tVdf2Cache::NactiAlias(soubor);
  }
  Kresba = ZkusNacistKresbuVdf2(soubor);
  AktualizujPosledniPristup();
}

tVdf2CachePolozka::tVdf2CachePolozka(Integer aRostlina, const tDrevinyMale* aProjekt)
    : Rostlina(aRostlina), Projekt(aProjekt) {
  AktualizujPosledniPristup();
}

void tVdf2Cache::NastavSlozku(const QString& aSlozkaSKresbami) {
  fSlozkaSKresbami = aSlozkaSKresbami;
  // File names are appended to the folder by plain concatenation, so it must end in a slash unless
  // it is empty.
  if (!fSlozkaSKresbami.isEmpty() && !fSlozkaSKresbami.endsWith(QLatin1Char('/'))) fSlozkaSKresbami += QLatin1Char('/');
}

// The returned pointer survives later insertions, because the vector moves only the owning
// pointers; removing the plant's entries ends its life.
const tVdf2Kresba* tVdf2Cache::DejKresbu(Integer aRostlina, const tDrevinyMale* aProjekt) {
  if (aRostlina < 0) return nullptr;
  auto najdi = [&](const tDrevinyMale* aKde) {
    const auto i = std::lower_bound(fCache.begin(), fCache.end(), aKde, [&](const auto& p, const tDrevinyMale* k) {
      return PredPolozkouVdf2(*p, aRostlina, k);
    });
    return i != fCache.end() && (*i)->Rostlina == aRostlina && (*i)->Projekt == aKde ? i : fCache.end();
  };
  auto i = najdi(nullptr);
  if (i == fCache.end() && aProjekt) i = najdi(aProjekt);
  if (i != fCache.end()) return (*i)->Kresba.get();

  // Stays null when the databank knows the plant, so that all projects share one entry; only a
  // plant found in the project's list is filed under that project.
  const tDrevinyMale* projekt = nullptr;
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRostlina) : nullptr;
  if (!d && aProjekt && Dreviny) {
    d = Dreviny->RStrom_P(aRostlina, aProjekt);
    projekt = aProjekt;
  }
  auto polozka = d ? std::make_unique<tVdf2CachePolozka>(aRostlina, projekt, fSlozkaSKresbami, d->DejNazevVedecky(),
                                                         Word(d->Cislo & 0x7FFF), Word(d->Zadal & 0x7FFF),
                                                         d->TrvKresba.IdKresby)
                   : std::make_unique<tVdf2CachePolozka>(aRostlina, aProjekt);
  // Searches again with the entry's own project, which may differ from aProjekt, to keep fCache
  // sorted.
  const auto kam = std::lower_bound(fCache.begin(), fCache.end(), polozka->Projekt, [&](const auto& p, const tDrevinyMale* k) {
    return PredPolozkouVdf2(*p, aRostlina, k);
  });
  return (*fCache.insert(kam, std::move(polozka)))->Kresba.get();
}

// Reads the file anew on each call and hands it to the caller; fCache is neither searched nor
// filled.
std::unique_ptr<tVdf2Kresba> tVdf2Cache::DejKresbuPrimo(Cardinal aKresbaId) const {
  QString soubor = KresbyVdf2().SlozkaSKresbami() + KodKresbyVdf2(aKresbaId) + QStringLiteral(".vd2");
  if (!QFileInfo::exists(soubor)) soubor = NactiAlias(soubor);
  return ZkusNacistKresbuVdf2(soubor);
}

void tVdf2Cache::OdstranPolozkyProRostlinu(Integer aRostlina) {
  // Drops the entries of this plant under every project, so the next DejKresbu looks for its file
  // again. Pointers it returned for the plant earlier dangle from here on.
  std::erase_if(fCache, [aRostlina](const auto& p) { return p->Rostlina == aRostlina; });
}

QString tVdf2Cache::NactiAlias(const QString& aPuvodniNazev) {
  const QFileInfo puvodni(aPuvodniNazev);
  // For "0001002A.vd2" the alias is "0001002A$.vd2" in the same folder.
  const QString alias = puvodni.path() + QLatin1Char('/') + puvodni.completeBaseName() + QStringLiteral("$.vd2");
  QFile f(alias);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray kod = f.read(8);
  // A shorter code is filled up with zeros on the right: "1F" becomes "1F000000".
  kod += QByteArray(8 - kod.size(), '0');
  // Anything but digits and capitals turns into '0', so the code cannot bring a path separator
  // into the file name; "1f" ends up as "10000000".
  for (char& c : kod)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) c = '0';
  const QString cil = puvodni.path() + QLatin1Char('/') + QString::fromLatin1(kod) + QStringLiteral(".vd2");
  return QFileInfo::exists(cil) ? cil : QString();
}

tVdf2Cache& KresbyVdf2() {
  static tVdf2Cache kresby;
  return kresby;
}
