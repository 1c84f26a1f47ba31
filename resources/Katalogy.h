// What the catalogues read from text files share: the comparison of their names and
// the reading of a catalogue file into lines.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

// Case-insensitive order in the user's locale: negative, 0 or positive.
int PorovnejNazvyKatalogu(const QString& a, const QString& b);

// Sorts a catalogue (a vector of owning pointers to items with Jmeno()) by name; items
// of equal names keep their order.
template <typename tSeznam>
void SeradKatalog(tSeznam& aSeznam) {
  std::stable_sort(aSeznam.begin(), aSeznam.end(),
                   [](const auto& a, const auto& b) { return PorovnejNazvyKatalogu(a->Jmeno(), b->Jmeno()) < 0; });
}

// Index of the item of that name in a catalogue sorted by SeradKatalog, -1 when none.
template <typename tSeznam>
int32_t NajdiVKatalogu(const tSeznam& aSeznam, const QString& aJmeno) {
  const auto it = std::lower_bound(aSeznam.begin(), aSeznam.end(), aJmeno, [](const auto& a, const QString& j) {
    return PorovnejNazvyKatalogu(a->Jmeno(), j) < 0;
  });
  if (it == aSeznam.end() || PorovnejNazvyKatalogu((*it)->Jmeno(), aJmeno) != 0) return -1;
  return static_cast<int32_t>(it - aSeznam.begin());
}

// aText in the interface's language when it is one of aZname, texts a shipped data
// file holds, marked for the translation in the context aKontext; any other text as
// it is.
QString PrelozZnamyText(const char* aKontext, std::span<const char* const> aZname, const QString& aText);

// The lines of a text file whose encoding comes from its byte-order mark, else
// Windows-1250. Raises EFOpenError or EReadError when the file cannot be read.
QStringList NactiRadkyKatalogu(const QString& aCesta);

// Reads one catalogue file: a missing file is skipped silently; an error while reading
// or in aNacti is shown once with aZprava (%0:s the file, %1:s the error), ends the
// file and keeps what was read. The silent abort passes through.
void NactiSouborKatalogu(const QString& aCesta, const QString& aZprava,
                         const std::function<void(const QStringList&)>& aNacti);
