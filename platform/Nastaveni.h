// The user's settings store, kept where the Windows build used the registry keys
// SOFTWARE\TVL\...: an INI file in the user's config folder with the same key paths.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <QCoreApplication>

class QSettings;

class tNastaveni {
  Q_DECLARE_TR_FUNCTIONS(tNastaveni)
public:
  // The program's store: "TVL/Tvl.conf" in the user's config folder.
  tNastaveni();
  // A store in the given file (tests, tools).
  explicit tNastaveni(const QString& aSoubor);
  ~tNastaveni();
  tNastaveni(const tNastaveni&) = delete;
  tNastaveni& operator=(const tNastaveni&) = delete;

  // Keys are the registry paths, "\" or "/" between their parts ("SOFTWARE\\TVL\\RecentFiles").
  bool ExistujeKlic(const QString& aKlic) const;
  bool ExistujeHodnota(const QString& aKlic, const QString& aHodnota) const;
  QStringList Hodnoty(const QString& aKlic) const;

  QString CtiRetezec(const QString& aKlic, const QString& aHodnota, const QString& aVychozi = {}) const;
  int32_t CtiCislo(const QString& aKlic, const QString& aHodnota, int32_t aVychozi = 0) const;
  void ZapisRetezec(const QString& aKlic, const QString& aHodnota, const QString& aData);
  void ZapisCislo(const QString& aKlic, const QString& aHodnota, int32_t aData);
  void SmazHodnotu(const QString& aKlic, const QString& aHodnota);
  void SmazKlic(const QString& aKlic);

  // Writes pending changes (through a temporary file and a rename); raises EWriteError
  // when the file cannot be written.
  void Uloz();

  QString Soubor() const;

private:
  std::unique_ptr<QSettings> fSettings;
};

// Path of the program's settings file.
QString SouborNastaveniProgramu();
