/*
 * Reads and writes the basic values of the binary streams. Counted data has an Int32 count first,
 * and its readers run OverZbyvajici on that count before they allocate. The UTF-16 and 8-bit
 * string readers share NactiDelkuRetezce for the length, and the two short-string readers share
 * NactiPoleShortStringu and differ only in the code page. Values follow each other without
 * separators, so a reader that took a byte more or less than was written would shift everything
 * after it.
 */
#include "core/Proudy.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

QString TextCteniZaKoncemProudu() {
  return QCoreApplication::translate("Proudy", "Soubor končí předčasně, uprostřed textu: je zkrácený nebo poškozený.");
}

namespace {

// The length word of a string; a word cut short by the end of the stream has its
// own message, the bytes read so far stay consumed.
int32_t NactiDelkuRetezce(TStream& aProud) {
  int32_t n = 0;
  if (aProud.Read(&n, sizeof n) != sizeof n) throw EReadError(TextCteniZaKoncemProudu());
  return qFromLittleEndian(n);
}

}  // namespace

void ZapisString(TStream& aProud, const QString& aText) {
  const int32_t n = static_cast<int32_t>(aText.size());
  if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
    // One write for the length and the code units: short strings dominate project files.
    char buf[256];
    // Four bytes of length plus two per code unit: up to 126 units fit the 256-byte buffer, longer
    // text takes two writes.
    const qsizetype bajtu = sizeof n + 2 * qsizetype(n);
    if (bajtu <= qsizetype(sizeof buf)) {
      std::memcpy(buf, &n, sizeof n);
      std::memcpy(buf + sizeof n, aText.utf16(), 2 * size_t(n));
      aProud.WriteBuffer(buf, bajtu);
      return;
    }
    aProud.WriteValue<int32_t>(n);
    aProud.WriteBuffer(aText.utf16(), 2 * int64_t(n));
  } else {
    aProud.WriteValue<int32_t>(n);
    for (QChar c : aText) aProud.WriteValue<uint16_t>(c.unicode());
  }
}

void ZapisAnsiString(TStream& aProud, const QString& aText) {
  const QByteArray b = PrevedNa1250(aText);
  aProud.WriteValue<int32_t>(static_cast<int32_t>(b.size()));
  aProud.WriteBuffer(b.constData(), b.size());
}

QString NactiString(TStream& aProud, bool aAnsi) {
  if (aAnsi) return NactiAnsiString(aProud);
  const int32_t n = NactiDelkuRetezce(aProud);
  // Must come before the QString is built: n is unchecked until here, and each unit takes two
  // bytes.
  aProud.OverZbyvajici(n, 2);
  QString r(n, Qt::Uninitialized);
  aProud.ReadBuffer(r.data(), 2 * int64_t(n));
  if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
    for (QChar& c : r) c = QChar(qFromLittleEndian(c.unicode()));
  }
  return r;
}

// The whole number, not its low 16 bits: a version number of 65536 or more must not
// pass for an old 8-bit one.
bool MaSouborAnsiRetezce(const TStream& aProud) { return aProud.VerzeSouboru() < 4900; }

QString NactiString(TStream& aProud) { return NactiString(aProud, MaSouborAnsiRetezce(aProud)); }

QString NactiAnsiString(TStream& aProud) {
  const int32_t n = NactiDelkuRetezce(aProud);
  aProud.OverZbyvajici(n);
  QByteArray b(n, Qt::Uninitialized);
  aProud.ReadBuffer(b.data(), n);
  return PrevedZ1250(b);
}

namespace {

// The field's bytes after the length byte, cut to the text's length.
QByteArray NactiPoleShortStringu(TStream& aProud, int32_t aKapacita) {
  // Widened to 64 bits before the length byte is added, so the largest int32_t capacity cannot
  // overflow.
  aProud.OverZbyvajici(int64_t(aKapacita) + 1);
  const uint8_t delka = aProud.ReadValue<uint8_t>();
  QByteArray b(aKapacita, Qt::Uninitialized);
  aProud.ReadBuffer(b.data(), aKapacita);
  // The whole field is consumed whatever the length says: capacity 10 and length 3 take 11 bytes
  // and give 3 of them; a length of 200 gives 10.
  b.truncate(std::min<int32_t>(delka, aKapacita));
  return b;
}

}  // namespace

QString NactiShortString(TStream& aProud, int32_t aKapacita) {
  if (aKapacita <= 0) return {};
  return PrevedZ1250(NactiPoleShortStringu(aProud, aKapacita));
}

QString NactiShortStringKamenicky(TStream& aProud, int32_t aKapacita) {
  if (aKapacita <= 0) return {};
  return PrevedKamenickyNaString(NactiPoleShortStringu(aProud, aKapacita));
}

void ZapisInteger(TStream& aProud, int32_t aHodnota) { aProud.WriteValue<int32_t>(aHodnota); }

int32_t NactiInteger(TStream& aProud) { return aProud.ReadValue<int32_t>(); }

void ZapisPoleDouble(TStream& aProud, const std::vector<double>& aHodnoty) {
  aProud.WriteValue<int32_t>(static_cast<int32_t>(aHodnoty.size()));
  for (double d : aHodnoty) aProud.WriteValue<double>(d);
}

std::vector<double> NactiPoleDouble(TStream& aProud) {
  const int32_t n = aProud.ReadValue<int32_t>();
  aProud.OverZbyvajici(n, sizeof(double));
  // A negative n has been refused by now; cast to size_t it would become a huge size.
  std::vector<double> r(static_cast<size_t>(n));
  for (double& d : r) d = aProud.ReadValue<double>();
  return r;
}

void ZapisPoleBytu(TStream& aProud, const TBytes& aData) {
  aProud.WriteValue<int32_t>(static_cast<int32_t>(aData.size()));
  aProud.WriteBuffer(aData.data(), static_cast<int64_t>(aData.size()));
}

TBytes NactiPoleBytu(TStream& aProud) {
  const int32_t n = aProud.ReadValue<int32_t>();
  aProud.OverZbyvajici(n);
  TBytes r(static_cast<size_t>(n));
  aProud.ReadBuffer(r.data(), n);
  return r;
}

TAlphaColor NactiBarvuIndexem(TStream& aProud) {
  const uint8_t b = aProud.ReadValue<uint8_t>();
  switch (b) {
    case 255: return 0;
    case 254: return 1;
    case 253: return 2;
    default: return StandardniPaletaBgra[b];
  }
}

void NactiBlok(TStream& aProud, void* aBuffer, int32_t aVelikost, int32_t aUlozeno) {
  // A negative buffer size is passed on as -1, so the same check refuses it as refuses a bad
  // stored size.
  aProud.OverZbyvajici(aVelikost < 0 ? -1 : aUlozeno);
  // Twelve stored bytes for a buffer of eight read 8 and skip 4; five stored bytes read 5 and
  // clear the last 3.
  const int32_t cist = std::min(aVelikost, aUlozeno);
  aProud.ReadBuffer(aBuffer, cist);
  if (aUlozeno > aVelikost)
    aProud.Seek(aUlozeno - aVelikost, TSeekOrigin::soCurrent);
  else
    std::memset(static_cast<uint8_t*>(aBuffer) + cist, 0, static_cast<size_t>(aVelikost - cist));
}

void PreskocBajty(TStream& aProud, int32_t aPocet) {
  if (aPocet <= 0) return;
  // Checked before seeking, so a count past the end raises an error instead of moving the
  // position.
  aProud.OverZbyvajici(aPocet);
  aProud.Seek(aPocet, TSeekOrigin::soCurrent);
}

int32_t PorovnejPoleBytu(const TBytes& aA, const TBytes& aB) {
  const size_t n = std::min(aA.size(), aB.size());
  // memcmp is not called when either array is empty, as its data() may be null. Only the sign of
  // the result is defined, hence the mapping to -1 and 1 below.
  const int c = n ? std::memcmp(aA.data(), aB.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  if (aA.size() == aB.size()) return 0;
  return aA.size() < aB.size() ? -1 : 1;
}
