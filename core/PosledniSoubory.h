// The most recently used project files, kept in the settings store under a key
// (File1..FileN and Count) and shown as numbered menu items.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QAction;

class tRecentFiles {
public:
  // aMenu: the items that show the list, owned by the caller's form; may be empty.
  tRecentFiles(const QString& aKlicRegistru, int32_t aMaxPocet, std::vector<QAction*> aMenu = {});

  void Load();
  void Save() const;
  void InsertFile(const QString& aFileName);
  void NastavMenu();

  // The entries, most recent first.
  int32_t Count() const { return static_cast<int32_t>(fSoubory.size()); }
  const QString& Get(int32_t aIndex) const { return fSoubory.at(aIndex); }
  const QStringList& Soubory() const { return fSoubory; }

private:
  QString fKlicRegistru;
  int32_t fMaxPocet;
  std::vector<QAction*> fMenu;
  QStringList fSoubory;
};
