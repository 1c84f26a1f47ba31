// The hatch catalogue: the patterns elements are filled with, read from the PAT files
// of the folder "Srafy" in the texture folder, grouped into named categories.
#pragma once

#include "resources/Srafovani.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class tSrafovaniSeznam {
  Q_DECLARE_TR_FUNCTIONS(tSrafovaniSeznam)

public:
  int32_t Count() const { return static_cast<int32_t>(fSeznam.size()); }
  tSrafovaniKompletni* GetItem(int32_t aIndex) const { return fSeznam.at(static_cast<size_t>(aIndex)).get(); }

  // Loads aSoubor from the folder "Srafy" of the texture folder. A missing file is
  // skipped; an error is shown once and ends the file, keeping what was read.
  void NactiDefiniceZeSouboru(const QString& aSoubor, const QString& aKategorie, double aNasobit,
                              bool aNastavitJakoVychoziKategorii);
  // Loads the patterns of PAT text lines; nothing for no lines. An error ends the
  // loading (the list stays sorted) and is passed on.
  void NactiDefinice(const QStringList* aVstup, const QString& aKategorie, double aNasobit,
                     bool aNastavitJakoVychoziKategorii);

  // Case-insensitive in the user's locale; -1 or nullptr when there is no such name.
  int32_t NajdiIndexPodleJmena(const QString& aJmeno) const;
  tSrafovaniKompletni* NajdiPodleJmena(const QString& aJmeno) const;

  // -1 for an unknown category.
  int32_t DejIdKategorie(const QString& aKategorie) const;
  // "?" for an id out of range.
  QString DejKategorii(int32_t aIdKategorie) const;
  int32_t DejPocetKategorii() const { return static_cast<int32_t>(fNazvyKategorii.size()); }
  int32_t IdVychoziKategorie() const { return fIdVychoziKategorie; }

private:
  void Serad();

  std::vector<std::unique_ptr<tSrafovaniKompletni>> fSeznam;
  // What the search by name gives for each pattern's exact name, without comparing in
  // the locale.
  QHash<QString, int32_t> fPresneJmeno;
  QStringList fNazvyKategorii;
  int32_t fIdVychoziKategorie = 0;
};

// The program's catalogue; the start-up fills it (NactiZakladniSrafovani).
extern tSrafovaniSeznam SrafovaniSeznam;

// The 47 shipped PAT files, each with its category and scale; "00.pat" holds the
// default category.
void NactiZakladniSrafovani(tSrafovaniSeznam& aSeznam);
