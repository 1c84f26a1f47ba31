// Scrambled data files: the keystream scrambler of the .TVTX1 texture files and the
// values both scrambling schemes take from the program's settings.
//
// The key texts, the mixing constant and the JPEG table are not part of the program:
// they come from the settings file that is shipped with the scrambled files, and a
// file scrambled with other values stays unreadable (its decoder reports the damage).
// They are never written to a log or a message.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct tNastaveniKodovani {
  QByteArray KlicTextur;    // ASCII key text of the texture files
  QByteArray NahradniKlic;  // used when a key text is empty
  uint64_t KonstantaMichani = 0;
  std::array<uint8_t, 64> TabulkaJpg{};  // 4 rows of 16 bytes

  // Reads the group "Kodovani" of an INI file; values that are missing or malformed
  // stay empty or zero.
  static tNastaveniKodovani Nacti(const QString& aSoubor);
  void Uloz(const QString& aSoubor) const;
};

// The settings file beside the scrambled files of the texture folder.
inline constexpr const char* SouborNastaveniKodovani = "Kodovani.ini";

class tKodovaniDat1 {
public:
  static constexpr int DelkaKlice = 4096;

  tKodovaniDat1(const QString& aDataProKlic, const tNastaveniKodovani& aNastaveni);

  // XORs the bytes with the keystream; every call starts again at key byte 0.
  void ProvedTransformaciDat(void* aData, int64_t aDelka) const;

  const std::array<uint8_t, DelkaKlice>& Klic() const { return fKlic; }

private:
  std::array<uint8_t, DelkaKlice> fKlic{};
};

// The program's scramblers: set once at start-up from the texture folder's settings
// file (NastavKodovaniTextur), used by every reader of scrambled files afterwards.
void NastavKodovaniTextur(const tNastaveniKodovani& aNastaveni);
const tNastaveniKodovani& NastaveniKodovani();
const tKodovaniDat1& KodovaniTextur();
