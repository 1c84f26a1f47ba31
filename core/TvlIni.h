// The start-up INI "Tvl.ini" beside the program: folders and switches that an
// installation fixes for every user. Its folders win over the user's configuration.
#pragma once

#include <QString>

struct tTvlIni {
  // [Directories]; empty means the INI does not fix that folder.
  QString DirProjects;
  QString DirAutoSave;
  QString DirTextures;
  QString DirData;
  QString DirLesvir;
  // [Misc]
  bool BufferedWrite = false;
  bool VersionInfoInProjectDir = false;
  // [Diagnostika]: where the diagnostics report goes and the access token its server
  // expects; without an address nothing is sent.
  QString DiagnostikaAdresa;
  QString DiagnostikaToken;

  // Reads the file when it exists; otherwise the record keeps what it holds.
  void NactiZIniSouboru(const QString& aSoubor);
};

// One value of an INI file written by hand (sections and keys without regard to letter
// case); aVychozi when the file or the key is missing.
QString CtiZIniSouboru(const QString& aSoubor, const QString& aSekce, const QString& aKlic, const QString& aVychozi);

// The one start-up INI of the run, read by the start-up from SlozkaProgramu + "Tvl.ini".
extern tTvlIni NastaveniIni;
