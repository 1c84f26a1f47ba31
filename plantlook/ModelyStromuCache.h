// The caches between the plants of a project and their grown trees. The definition
// cache finds and loads a plant's model definition once ("Modely01" of the user's data
// first, then of the data folder; then "Modely00" of the program, those shipped) and remembers a
// plant that has none. The individual cache keeps grown trees in memory and in "MC0"
// files of "Modely-c" in the caches' folder, keyed by everything that decides their shape; growing one takes
// seconds. The interface thread and worker threads share each cache under its lock.
#pragma once

#include "core/Proudy.h"
#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class tModelStromuDefinice;
class tModelStromuJedinec;

enum tModelyStromuDefiniceCacheStav : Byte { msNeznamy, msNeexistuje, msExistujeNenacten, msExistujeNacten };

class tModelyStromuDefiniceCachePolozka {
public:
  tModelyStromuDefiniceCachePolozka(Word aZadal, Word aCislo, const void* aProjekt);
  ~tModelyStromuDefiniceCachePolozka();

  Word Zadal, Cislo;
  // The project whose plant list the plant comes from; nullptr for the databank.
  const void* Projekt;
  tModelyStromuDefiniceCacheStav Stav = msNeznamy;
  std::unique_ptr<tModelStromuDefinice> Definice;
  TBytes DefiniceHash;

  Boolean AktualniVerze() const;
  Boolean ModelExistuje() const { return Stav == msExistujeNenacten || Stav == msExistujeNacten; }
  // Looks for the file and reads it; true when a definition was loaded now. Unless
  // forced, a plant looked for once is not looked for again, also when its file was
  // damaged (the reader has shown its message; redrawing would show it forever).
  Boolean NactiZeSouboru(Boolean aVynutitNoveNacteni);

private:
  Boolean fHledano = false;
};

class tModelyStromuDefiniceCache {
public:
  // The entry of the plant, made when missing; with aNacist its file is read once.
  // Failures of reading propagate.
  tModelyStromuDefiniceCachePolozka* DejPolozku(Word aZadal, Word aCislo, const void* aProjekt, Boolean aNacist);
  tModelyStromuDefiniceCacheStav StavPolozky(Word aZadal, Word aCislo, const void* aProjekt);
  void OdstranPolozku(Word aZadal, Word aCislo, const void* aProjekt);
  void PridejPolozku(std::unique_ptr<tModelyStromuDefiniceCachePolozka> aPolozka);
  Integer Count() const;

private:
  mutable QMutex fZamek;
  std::vector<std::unique_ptr<tModelyStromuDefiniceCachePolozka>> fPolozky;
};

// One tree to grow: a definition and the key of its shape.
struct tPozadavekJedince {
  const tModelStromuDefinice* Definice = nullptr;
  TBytes DefiniceHash;
  Cardinal Seminko = 0;
  Integer PomerStran = 100;
  tTvar TvarKoruny{};
};

class tModelyStromuJedinecCachePolozka {
public:
  TBytes DefiniceHash;
  Cardinal Seminko = 0;
  Integer PomerStran = 100;
  tTvar TvarKoruny{};
  std::unique_ptr<tModelStromuJedinec> Jedinec;

  // Reads the disk file or grows the tree and writes the file, telling the growth's
  // progress in per cent. An interruption ends with the silent abort and leaves no file.
  tModelyStromuJedinecCachePolozka(const tPozadavekJedince& p, const std::function<Boolean(Boolean&)>& aTestPreruseni = {},
                                   const std::function<void(Single)>& aOnProgress = {});
  ~tModelyStromuJedinecCachePolozka();

  QString CestaKSouboru() const;
  // Modely-c / definition hash / hash of seed, ratio and crown ".dat" in the caches' folder.
  static QString CestaKSouboru(const tPozadavekJedince& p);
  // False for a missing file, a foreign or damaged one (which is then grown again and
  // overwritten, so it costs one growth, not a message at every request).
  Boolean NactiZeSouboru();
  // Through a temporary file renamed into place: a reader never sees half a file.
  void ZapisDoSouboru() const;
  void VypocitejJedince(const tModelStromuDefinice& aDefinice, const std::function<Boolean(Boolean&)>& aTestPreruseni,
                        const std::function<void(Single)>& aOnProgress = {});
};

class tModelyStromuJedinecCache {
public:
  // The grown tree of the key; with aNacist made from its file or grown when missing.
  // Any failure gives nullptr and keeps no entry, so the next request tries again. The
  // tree is shared: only the interface thread sizes and draws it.
  tModelStromuJedinec* DejPolozku(const tPozadavekJedince& p, Boolean aNacist);
  // Grows the missing trees of the list on aVlaken threads at once (files and memory).
  // Answers how many failed.
  Integer Priprav(std::span<const tPozadavekJedince> aPozadavky, Integer aVlaken);
  Integer Count() const;
  void Clear();

private:
  mutable QMutex fZamek;
  std::vector<std::unique_ptr<tModelyStromuJedinecCachePolozka>> fPolozky;
};

tModelyStromuDefiniceCache& DefiniceModeluStromu();
tModelyStromuJedinecCache& JedinciModeluStromu();
