// Photo collections of plant species: the conifer atlas (photo folders and a photo list),
// the two HTML atlases, the user's own photos and the program's own pictures. Each is one
// global object made at start-up; a photo names its plant by author id and number.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;
class tPripojeneFotky;
struct tDrevina;

// "Habitus", "Květ", ...
QString NazevTypuFotky(tTypyFotek aTyp);

class tFotka {
public:
  explicit tFotka(tPripojeneFotky* aFotky) : fFotky(aFotky) {}
  virtual ~tFotka() = default;

  // The full path of the photo file.
  virtual QString Soubor() const = 0;
  virtual bool PatriKTaxonu(Byte aSkupina, Word aRostlinaZadal, Word aRostlinaCislo) const;
  tPripojeneFotky* Fotky() const { return fFotky; }
  // The description as the program shows it: those of the program's own pictures in the
  // interface's language, any other as its collection has it.
  QString PopisProZobrazeni() const;

  tTypyFotek fTyp = tfRuzne;
  Word fRostlinaZadal = 0;
  Word fRostlinaCislo = 0;
  QString fPopis;

private:
  tPripojeneFotky* fFotky;
};

using tListOfFotka = std::vector<tFotka*>;

class tFotkaJehlicnany : public tFotka {
public:
  using tFotka::tFotka;
  // The atlas folder of the photo's type and the file name; empty without such a folder.
  QString Soubor() const override;
  void Get(TStream& aProud, int32_t aVerze);
  void Put(TStream& aProud) const;

  Word fRadek = 0;
  QString fNazev;
  Byte fAdresar = 0;
  bool fZobrazovat = false;
  Word fRez = 0;
};

class tFotkaVlastni : public tFotka {
public:
  using tFotka::tFotka;
  // A rooted name as it is, any other inside the collection's folder (the program folder
  // when it has none).
  QString Soubor() const override;
  bool PatriKTaxonu(Byte aSkupina, Word aRostlinaZadal, Word aRostlinaCislo) const override;
  void NastavVlastnosti(const QString& aSoubor, const QString& aPopis, tTypyFotek aTyp);
  void Get(TStream& aProud);
  void Put(TStream& aProud) const;

  QString fSoubor;
  Byte RostlinaSkupina = 0;
};

struct tAdresarFotekObj {
  Byte Kod = 0;
  Byte Typ = 0;
  QString Cesta;
};

// The photo folders of the conifer atlas ("FO1").
class tAdresareFotek {
public:
  // The first folder of Kod aTyp - 1, or -1.
  Integer NajdiPoradi(Byte aTyp) const;
  tAdresarFotekObj* NajdiAdresar(Byte aTyp) const;
  void Put(TStream& aProud) const;
  // A stream without the signature leaves the folders as they are.
  void Get(TStream& aProud);
  void CopyFrom(const tAdresareFotek* aOrig);

  std::vector<std::unique_ptr<tAdresarFotekObj>> Polozky;
};

class tPripojeneFotky {
public:
  tPripojeneFotky(const QString& aJmeno, const QString& aSoubor, const QString& aCopyright);
  virtual ~tPripojeneFotky();

  // The collection's photo folder; empty when it has none.
  virtual QString Cesta() const { return {}; }
  virtual void Load() = 0;
  // Writes the index into the data folder; a failure is shown and the collection stays
  // changed, with the old index whole.
  virtual void Save() = 0;

  void Clear() { fList.clear(); }
  void Zmeneno() { fUlozit = true; }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  tFotka* Fotka(Integer aPoradi) const { return fList[static_cast<size_t>(aPoradi)].get(); }
  // Appends, in collection order, the photos of the plant.
  void DejFotografie(Byte aSkupina, Word aCislo, Word aZadal, tListOfFotka& aSeznamFotek,
                     bool aVyprazdnitSeznam) const;
  Integer DejPocetFotografii(Byte aSkupina, Word aCislo, Word aZadal) const;

  bool Ulozit() const { return fUlozit; }
  const QString& Jmeno() const { return fJmeno; }
  const QString& Copyright() const { return fCopyright; }
  // The base name of the index file.
  const QString& SouborIndexu() const { return fSoubor; }

  bool Zobrazovat = true;

protected:
  // The index file with that ending in the program's data: the user's copy or the shipped
  // one to read, the user's to save; empty while there is no data folder.
  QString SouborDat(const QString& aPripona, bool aKUlozeni) const;

  std::vector<std::unique_ptr<tFotka>> fList;
  bool fUlozit = false;
  QString fJmeno;
  QString fCopyright;
  QString fSoubor;
};

class tFotkyJehlicnany : public tPripojeneFotky {
public:
  using tPripojeneFotky::tPripojeneFotky;
  // The folder list ("A.DAT"), then the photo list ("B.DAT", read only).
  void Load() override;
  void Save() override;

  tAdresareFotek Adresare;
};

class tFotkyVlastni : public tPripojeneFotky {
public:
  tFotkyVlastni(const QString& aJmeno, const QString& aSoubor, const QString& aCesta);

  QString Cesta() const override { return fCesta; }
  // The data's index when there is one (it holds what was saved), else the program
  // folder's. A missing index is an empty collection.
  void Load() override;
  void Save() override;
  void AddItem(std::unique_ptr<tFotkaVlastni> aFotka);
  void DeleteItem(tFotka* aFotka);
  // Where Load reads and Save writes.
  QString SouborKCteni() const;
  QString SouborKZapisu() const;

  void Put(TStream& aProud) const;
  void Get(TStream& aProud);

private:
  QString fCesta;
};

// An HTML atlas on a CD or its copy: pages of the species under "lesvir/rody/".
class tFotkyIE : public tPripojeneFotky {
public:
  tFotkyIE(const QString& aJmeno, const QString& aSoubor, const QString& aCopyright, const QString& aMaska);

  // The atlas folder from its file; an unreadable one is the start-up INI's DirLesvir or
  // none.
  void Load() override;
  void Save() override;
  // Where Save writes the atlas folder.
  QString SouborIndexuAtlasu() const;
  // The page of the species; empty outside the mask or, with aMusiExistovat, when no page
  // exists. Folder and file names of copies are found without regard to letter case.
  QString DejHtmlSouborProDrevinu(const QString& aNazev, bool aMusiExistovat) const;

  QString Adresar;
  QString Maska;
};

extern std::unique_ptr<tFotkyJehlicnany> FotkyJehlicnany;
extern std::unique_ptr<tFotkyIE> FotkyAtlasJavoru;
extern std::unique_ptr<tFotkyIE> FotkyAtlasLesvir;
extern std::unique_ptr<tFotkyVlastni> FotkyVlastni;
extern std::unique_ptr<tFotkyVlastni> FotkyProgramu;

// The five collections, empty; the program folder's "TvlFoto.ini" names the folder of the
// program's own pictures.
void VytvorPripojeneFotky();
// Loads them in the start-up order.
void NactiPripojeneFotky();
// Saves those that changed (at exit).
void UlozZmenenePripojeneFotky();
void UvolniPripojeneFotky();

// The plant's photos from the own, the program's and the conifer collections (each only
// when allowed here and, for the last two, by the program settings), in that order.
struct tZdrojeFotek {
  bool Vlastni = true;
  bool Tvl = true;
  bool Jehlicnany = true;
};
tListOfFotka DejFotografieRostliny(const tDrevina& aDrevina, tZdrojeFotek aZdroje = {});
