/*
 * Fills the hatch catalogue from PAT text and answers searches by name and category. A file's
 * lines are cut into blocks at the header lines, each block becomes one pattern, and the list is
 * sorted once at the end of the load. Sorting moves patterns, so an index obtained before a load
 * may mean another pattern after it; the name index is rebuilt for the same reason.
 */
#include "resources/SrafovaniSeznam.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"

#include <QFileInfo>
#include <algorithm>

tSrafovaniSeznam SrafovaniSeznam;

void tSrafovaniSeznam::NactiDefiniceZeSouboru(const QString& aSoubor, const QString& aKategorie, double aNasobit,
                                              bool aNastavitJakoVychoziKategorii) {
  const QString cesta = SlozkaTextur + QStringLiteral("Srafy/") + aSoubor;
  NactiSouborKatalogu(
      cesta, tr("Při načítání šraf ze souboru %0:s došlo k chybě: %1:s."),
      [&](const QStringList& aRadky) { NactiDefinice(&aRadky, aKategorie, aNasobit, aNastavitJakoVychoziKategorii); });
}

void tSrafovaniSeznam::NactiDefinice(const QStringList* aVstup, const QString& aKategorie, double aNasobit,
                                     bool aNastavitJakoVychoziKategorii) {
  if (!aVstup) return;
  int32_t idKategorie = DejIdKategorie(aKategorie);
  const QStringList& radky = *aVstup;
  // The test looks at the untrimmed line.
  auto jeHlavicka = [&](qsizetype i) { return radky[i].startsWith(u'*'); };

  try {
    qsizetype i = 0;
    while (i < radky.size()) {
      if (!jeHlavicka(i)) {
        ++i;
        continue;
      }
      // A block runs from its header to the line before the next one; lines ahead of the first
      // header belong to no pattern and are skipped.
      const qsizetype zacatek = i++;
      while (i < radky.size() && !jeHlavicka(i)) ++i;

      auto vzor = std::make_unique<tSrafovaniKompletni>();
      // The category is created only once a header is found, so text without patterns adds no
      // empty category.
      if (idKategorie == -1 && !aKategorie.isEmpty()) {
        fNazvyKategorii.append(aKategorie);
        idKategorie = DejPocetKategorii() - 1;
      }
      if (aNastavitJakoVychoziKategorii) fIdVychoziKategorie = idKategorie;
      vzor->NactiDefinici(radky.mid(zacatek, i - zacatek), idKategorie, aNasobit);
      // Reached only when the whole block was parsed, so a pattern with a bad line stays out of
      // the list.
      fSeznam.push_back(std::move(vzor));
    }
  } catch (...) {
    // Patterns added before the error remain, and the searches need them sorted and indexed.
    Serad();
    throw;
  }
  Serad();
}

void tSrafovaniSeznam::Serad() {
  SeradKatalog(fSeznam);
  fPresneJmeno.clear();
  // The stored index is the search's own answer, not the loop position, so both ways agree when
  // two patterns share a name.
  for (const auto& vzor : fSeznam) fPresneJmeno.insert(vzor->Jmeno(), NajdiVKatalogu(fSeznam, vzor->Jmeno()));
}

// A stored index is used only while it is in range and its pattern has exactly the name asked for;
// otherwise the catalogue search decides.
int32_t tSrafovaniSeznam::NajdiIndexPodleJmena(const QString& aJmeno) const {
  // Every paint of a hatched area asks by the pattern's own name.
  if (const auto i = fPresneJmeno.constFind(aJmeno); i != fPresneJmeno.cend() && *i < Count() && GetItem(*i)->Jmeno() == aJmeno)
    return *i;
  return NajdiVKatalogu(fSeznam, aJmeno);
}

tSrafovaniKompletni* tSrafovaniSeznam::NajdiPodleJmena(const QString& aJmeno) const {
  const int32_t i = NajdiIndexPodleJmena(aJmeno);
  return i < 0 ? nullptr : GetItem(i);
}

int32_t tSrafovaniSeznam::DejIdKategorie(const QString& aKategorie) const {
  for (int32_t i = 0; i < DejPocetKategorii(); ++i)
    if (PorovnejNazvyKatalogu(fNazvyKategorii[i], aKategorie) == 0) return i;
  return -1;
}

QString tSrafovaniSeznam::DejKategorii(int32_t aIdKategorie) const {
  if (aIdKategorie < 0 || aIdKategorie >= DejPocetKategorii()) return QStringLiteral("?");
  return fNazvyKategorii[aIdKategorie];
}
