// The user's own textures: pictures in the folder "Textury2" of the data folder,
// described in "Textury2.dat" (signature "VT1") and put into the catalogue from 512
// on. A project can carry the ones it uses, pictures included; what a project brings
// never names a file outside that folder.
#pragma once

#include "core/Proudy.h"
#include "platform/Proud.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class tTextury;

class tDefiniceVlastniTextury {
  Q_DECLARE_TR_FUNCTIONS(tDefiniceVlastniTextury)

public:
  tDefiniceVlastniTextury() = default;
  tDefiniceVlastniTextury(QString aKategorie, QString aNazev, QString aSoubor, double aSirkaM, double aVyskaM);

  QString Kategorie, Nazev;
  // The picture's name inside "Textury2" (a name with a folder is used as it is).
  QString Soubor;
  double SirkaM = 0, VyskaM = 0;

  // The definition record; with aUlozitObrazek the picture data follow.
  void Put(TStream& s, bool aUlozitObrazek);
  // aVerze: the file version of the stream (version × 10 + sub-version).
  void Get(TStream& s, int32_t aVerze);
  // A new stream at 0 with the picture data (the loaded ones, else the file); nullptr
  // when there are none or they cannot be read.
  std::unique_ptr<TMemoryStream> DejNactenaDataObrazku() const;
  // aVelikost bytes from the source's position; 0: the whole source from its start.
  void NahrajObrazek(TStream* aZdroj, int64_t aVelikost);
  bool MaNacteneData() const { return fObrazek != nullptr; }
  // The SHA-1 digest of the picture, computed when first asked for.
  const TBytes& Uid();
  TBytes AktualniUid() const;

private:
  std::unique_ptr<TMemoryStream> fObrazek;
  TBytes fUid;
};

class tVlastniTexturyPouziteVProjektu {
  Q_DECLARE_TR_FUNCTIONS(tVlastniTexturyPouziteVProjektu)

public:
  void PridejTexturu(const TBytes& aTexturaUid);
  int DejIndex(const TBytes& aHledaneUid) const;
  bool JizUlozeno(int Index) const;
  void NastavUlozeno(int Index);
  int Count() const { return static_cast<int>(fPolozky.size()); }

private:
  struct tPolozka {
    TBytes TexturaUid;
    bool JizUlozeno = false;
  };
  const tPolozka& Polozka(int Index) const;
  std::vector<tPolozka> fPolozky;  // sorted by the identifier bytes
};

class tDefiniceVlastnichTextur {
  Q_DECLARE_TR_FUNCTIONS(tDefiniceVlastnichTextur)

public:
  // aProjektu: the list a project carries; the program has one list of its own.
  explicit tDefiniceVlastnichTextur(bool aProjektu = false) : fProjektu(aProjektu) {}
  // A project's list takes its textures out of the catalogue it put them into.
  ~tDefiniceVlastnichTextur();
  tDefiniceVlastnichTextur(const tDefiniceVlastnichTextur&) = delete;
  tDefiniceVlastnichTextur& operator=(const tDefiniceVlastnichTextur&) = delete;

  bool Projektu() const { return fProjektu; }
  int Count() const { return static_cast<int>(fPolozky.size()); }
  tDefiniceVlastniTextury* operator[](int i) const { return fPolozky[i].get(); }
  void Pridej(std::unique_ptr<tDefiniceVlastniTextury> d) { fPolozky.push_back(std::move(d)); }
  // Removes and frees the definition; one not in the list changes nothing.
  void Odstran(const tDefiniceVlastniTextury* d);
  void Clear() { fPolozky.clear(); }

  // A name without a folder is taken from "Textury2"; a missing file leaves the list empty.
  void Nacti(const QString& aSoubor);
  void Uloz(const QString& aSoubor);
  void Put(TStream& s);
  void Get(TStream& s, int32_t aVerze);
  // A section of a project stream: the used definitions not written yet, then the byte 0.
  void PutUsed(TStream& s, tVlastniTexturyPouziteVProjektu& Pouzite);
  // Reads a section; a definition that aSmazatDefinice already holds is dropped.
  void GetUsed(TStream& s, int32_t aVerze, const tDefiniceVlastnichTextur* aSmazatDefinice);
  void DoplnDoTextur(tTextury& aTextury);
  tDefiniceVlastniTextury* NajdiPodleUid(const TBytes& aHledaneUid) const;
  void DejKategorie(QStringList* aCil) const;

private:
  bool fProjektu;
  tTextury* fKatalog = nullptr;
  std::vector<std::unique_ptr<tDefiniceVlastniTextury>> fPolozky;
};

// The program's own list.
tDefiniceVlastnichTextur& DefiniceVlastnichTextur();

inline constexpr const char* SouborVlastnichTextur = "Textury2.dat";

bool ExistujeSouborSLibovolnouPriponou(const QString& aSoubor);
// A free name in "Textury2" for a new picture: the name, else name-2, name-3, ...
QString DejVolneJmenoVlastniTextury(const QString& aSoubor);
// The name itself when it is a bare file name, else empty: names that a project brings
// stay inside "Textury2".
QString BezpecneJmenoVlastniTextury(const QString& aSoubor);
