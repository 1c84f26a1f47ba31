/*
 * Reads and writes bytes in memory, in files, through a block over another stream, or into a
 * stream that only counts them. Read and Write return how much was done, and ReadBufferVolanim and
 * WriteBufferVolanim turn a short count into an exception that names the file where there is one.
 * The streams share NovaPozice for working out where a Seek leads. TFileStream gathers small
 * writes in a block, so it empties the block before it reads, moves or tells its size.
 */
#include "platform/Proud.h"

#include "platform/ChybySouboru.h"

#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <QCoreApplication>

namespace {

// Below zero it stops at 0, so -25 from position 10 gives 0; past the end is allowed, and the
// readers must cope with that.
int64_t NovaPozice(int64_t aPos, int64_t aSize, int64_t aOffset, TSeekOrigin aOrigin) {
  int64_t base = aOrigin == TSeekOrigin::soBeginning ? 0 : aOrigin == TSeekOrigin::soCurrent ? aPos : aSize;
  return std::max<int64_t>(0, base + aOffset);
}

// The file behind a stream, named in its errors; empty for streams in memory.
QString NazevSouboru(const TStream& aProud) {
  const auto* soubor = dynamic_cast<const TFileStream*>(&aProud);
  return soubor ? soubor->FileName() : QString();
}

[[noreturn]] void ChybaCteni(const TStream& aProud) {
  const QString soubor = NazevSouboru(aProud);
  throw EReadError(soubor.isEmpty()
                       ? QCoreApplication::translate("Proud", "Chyba při čtení dat: data jsou zkrácená nebo poškozená.")
                       : QCoreApplication::translate("Proud", "Chyba při čtení souboru \"%1\": soubor je zkrácený nebo poškozený.").arg(soubor));
}

[[noreturn]] void ChybaZapisu(const TStream& aProud) {
  const QString soubor = NazevSouboru(aProud);
  throw EWriteError(soubor.isEmpty() ? QCoreApplication::translate("Proud", "Chyba při zápisu dat.")
                                     : QCoreApplication::translate("Proud", "Do souboru \"%1\" nelze zapisovat.").arg(soubor));
}

}  // namespace

void TStream::NeplatneCislo() const { ChybaCteni(*this); }

void TStream::ReadBufferVolanim(void* aBuffer, int64_t aCount) {
  if (aCount <= 0) return;
  if (Read(aBuffer, aCount) != aCount) ChybaCteni(*this);
}

void TStream::WriteBufferVolanim(const void* aBuffer, int64_t aCount) {
  if (aCount <= 0) return;
  if (Write(aBuffer, aCount) != aCount) ChybaZapisu(*this);
}

void TStream::OverZbyvajici(int64_t aCount, int64_t aItemSize) {
  // Divides rather than multiplies, so a huge count cannot overflow: with 10 bytes left and items
  // of 4, two pass and three throw. Asked before memory is taken for the items, it refuses a count
  // the data cannot hold.
  if (aCount < 0 || (aItemSize > 0 && aCount > Zbyva() / aItemSize)) ChybaCteni(*this);
}

int64_t TStream::CopyFrom(TStream& aSource, int64_t aCount) {
  // Zero means the whole source from its start; a positive count copies from where the source
  // stands.
  if (aCount == 0) {
    aSource.SetPosition(0);
    aCount = aSource.Size();
  }
  std::vector<uint8_t> buf(static_cast<size_t>(std::min<int64_t>(aCount, 1 << 16)));
  int64_t left = aCount;
  while (left > 0) {
    int64_t n = std::min<int64_t>(left, static_cast<int64_t>(buf.size()));
    aSource.ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    left -= n;
  }
  return aCount;
}

TMemoryStream::TMemoryStream(const QByteArray& aData)
    : fData(reinterpret_cast<const uint8_t*>(aData.constData()),
            reinterpret_cast<const uint8_t*>(aData.constData()) + aData.size()) {}

int64_t TMemoryStream::Read(void* aBuffer, int64_t aCount) {
  // After a Seek past the end Size() - fPos is negative and the clamp makes it 0; the inner max
  // keeps the upper bound from falling below the lower one.
  int64_t n = std::clamp<int64_t>(Size() - fPos, 0, std::max<int64_t>(aCount, 0));
  if (n > 0) std::memcpy(aBuffer, fData.data() + fPos, static_cast<size_t>(n));
  fPos += n;
  return n;
}

int64_t TMemoryStream::Write(const void* aBuffer, int64_t aCount) {
  if (aCount <= 0) return 0;
  int64_t end = fPos + aCount;
  if (end > Size()) {
    // At least doubles the capacity, so many small writes do not each move the data: at capacity
    // 100 an end of 101 reserves 200.
    if (static_cast<size_t>(end) > fData.capacity()) fData.reserve(std::max<size_t>(end, fData.capacity() * 2));
    fData.resize(static_cast<size_t>(end));
  }
  std::memcpy(fData.data() + fPos, aBuffer, static_cast<size_t>(aCount));
  fPos = end;
  return aCount;
}

int64_t TMemoryStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  fPos = NovaPozice(fPos, Size(), aOffset, aOrigin);
  return fPos;
}

void TMemoryStream::SetSize(int64_t aSize) {
  fData.resize(static_cast<size_t>(std::max<int64_t>(aSize, 0)));
  fPos = std::min(fPos, Size());
}

void TMemoryStream::Clear() {
  fData.clear();
  fPos = 0;
}

QByteArray TMemoryStream::DejByteArray() const {
  return QByteArray(reinterpret_cast<const char*>(fData.data()), static_cast<qsizetype>(fData.size()));
}

void TMemoryStream::LoadFromFile(const QString& aFileName) {
  TFileStream f(aFileName, TFileStream::fmOpenRead);
  LoadFromStream(f);
}

void TMemoryStream::LoadFromStream(TStream& aZdroj) {
  Clear();
  // Takes what is left from the source's position on, not the whole source.
  SetSize(aZdroj.Zbyva());
  aZdroj.ReadBuffer(fData.data(), Size());
  fPos = 0;
}

void TMemoryStream::SaveToFile(const QString& aFileName) const {
  TFileStream f(aFileName, TFileStream::fmCreate);
  f.WriteBuffer(fData.data(), static_cast<int64_t>(fData.size()));
}

// Copies the rest of the source at once. fVlastni has to be declared before fData, which is set
// from it, and Zbyva() is asked before the read moves the source.
TCteniZPameti::TCteniZPameti(TStream& aZdroj)
    : fVlastni(std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(std::max<int64_t>(aZdroj.Zbyva(), 1)))),
      fData(fVlastni.get()),
      fVelikost(std::max<int64_t>(aZdroj.Zbyva(), 0)) {
  aZdroj.ReadBuffer(fVlastni.get(), fVelikost);
  fCteni = fData;
  fCteniKonec = fCteni + fVelikost;
}

// Only refers to the bytes: the caller keeps them alive while this stream is used.
TCteniZPameti::TCteniZPameti(QByteArrayView aData)
    : fData(reinterpret_cast<const uint8_t*>(aData.data())), fVelikost(aData.size()) {
  fCteni = fData;
  fCteniKonec = fCteni + fVelikost;
}

int64_t TCteniZPameti::Read(void* aBuffer, int64_t aCount) {
  const int64_t n = std::clamp<int64_t>(fCteniKonec - fCteni, 0, std::max<int64_t>(aCount, 0));
  if (n > 0) std::memcpy(aBuffer, fCteni, static_cast<size_t>(n));
  fCteni += n;
  return n;
}

int64_t TCteniZPameti::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  const int64_t pozice = NovaPozice(fCteni - fData + fZaKoncem, fVelikost, aOffset, aOrigin);
  // A pointer may not go further than the end, so the excess is kept aside: with 10 bytes,
  // position 15 is fCteni at the end and fZaKoncem 5.
  fZaKoncem = std::max<int64_t>(pozice - fVelikost, 0);
  fCteni = fData + (pozice - fZaKoncem);
  return pozice;
}

TCteniPoBlocich::TCteniPoBlocich(TStream& aZdroj, int64_t aVelikostBloku)
    : fZdroj(aZdroj),
      fPocatek(aZdroj.Position()),
      fVelikost(std::max<int64_t>(aZdroj.Zbyva(), 0)),
      fVelikostBloku(std::max<int64_t>(aVelikostBloku, 1)),
      fBlok(std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(fVelikostBloku))) {
  fCteni = fCteniKonec = fBlok.get();
}

bool TCteniPoBlocich::NactiBlok() {
  const int64_t pozice = Pozice();
  fZacatekBloku = pozice;
  fCteni = fCteniKonec = fBlok.get();
  if (pozice >= fVelikost) return false;
  // Sought anew for each block, so the source may be moved by others in between.
  fZdroj.Seek(fPocatek + pozice, TSeekOrigin::soBeginning);
  // Does not ask past the size taken at the start: 10 bytes in blocks of 4 come as 4, 4 and 2.
  const int64_t n = fZdroj.Read(fBlok.get(), std::min(fVelikostBloku, fVelikost - pozice));
  if (n <= 0) return false;
  fCteniKonec = fBlok.get() + n;
  return true;
}

int64_t TCteniPoBlocich::Read(void* aBuffer, int64_t aCount) {
  auto* kam = static_cast<uint8_t*>(aBuffer);
  int64_t precteno = 0;
  while (precteno < aCount) {
    if (fCteni == fCteniKonec && !NactiBlok()) break;
    const int64_t n = std::min(aCount - precteno, static_cast<int64_t>(fCteniKonec - fCteni));
    std::memcpy(kam + precteno, fCteni, static_cast<size_t>(n));
    fCteni += n;
    precteno += n;
  }
  return precteno;
}

int64_t TCteniPoBlocich::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  const int64_t pozice = NovaPozice(Pozice(), fVelikost, aOffset, aOrigin);
  // A target in the loaded block, its end included, only moves the pointer: with 50 bytes loaded
  // from 100, 150 keeps the block and 151 drops it.
  if (pozice >= fZacatekBloku && pozice <= fZacatekBloku + (fCteniKonec - fBlok.get())) {
    fCteni = fBlok.get() + (pozice - fZacatekBloku);
  } else {
    // The block is read when something is read there.
    fZacatekBloku = pozice;
    fCteni = fCteniKonec = fBlok.get();
  }
  return pozice;
}

TFileStream::TFileStream(const QString& aFileName, TRezim aRezim)
    : fFileName(aFileName), fFile(std::make_unique<QFile>(aFileName)) {
  QIODevice::OpenMode mode = aRezim == fmOpenRead   ? QIODevice::ReadOnly
                             : aRezim == fmCreate   ? QIODevice::ReadWrite | QIODevice::Truncate
                                                    : QIODevice::ReadWrite | QIODevice::ExistingOnly;
  if (!fFile->open(mode)) {
    QString text = aRezim == fmCreate ? QCoreApplication::translate("Proud", "Nelze vytvořit soubor \"%1\". %2")
                                      : QCoreApplication::translate("Proud", "Nelze otevřít soubor \"%1\". %2");
    throw EFOpenError(text.arg(aFileName, PopisChybySouboru(*fFile)));
  }
  // A read-only stream has no block; its Write goes to QFile, which refuses it, and so returns 0.
  if (aRezim != fmOpenRead) {
    fBlok = std::make_unique_for_overwrite<uint8_t[]>(VelikostBloku);
    fZapis = fBlok.get();
    fZapisKonec = fZapis + VelikostBloku;
  }
}

TFileStream::~TFileStream() {
  try {
    // An exception leaving a destructor would end the program.
    Vyprazdni();
  } catch (const Exception&) {
  }
}

void TFileStream::Vyprazdni() {
  const int64_t n = Cekajici();
  if (n == 0) return;
  // Reset before the write, so that after a failure the same bytes are not sent again by the
  // destructor.
  fZapis = fBlok.get();
  if (fFile->write(reinterpret_cast<const char*>(fBlok.get()), n) != n) ChybaZapisu(*this);
}

int64_t TFileStream::Read(void* aBuffer, int64_t aCount) {
  if (aCount <= 0) return 0;
  Vyprazdni();
  return std::max<int64_t>(0, fFile->read(static_cast<char*>(aBuffer), aCount));
}

int64_t TFileStream::Write(const void* aBuffer, int64_t aCount) {
  if (aCount <= 0) return 0;
  if (fBlok) {
    // What does not fit in the room left sends the block on; what is smaller than a block waits.
    if (aCount > fZapisKonec - fZapis) Vyprazdni();
    if (aCount < VelikostBloku) {
      std::memcpy(fZapis, aBuffer, static_cast<size_t>(aCount));
      fZapis += aCount;
      return aCount;
    }
  }
  // A block, if there is one, holds nothing here: a piece this large either found it empty or made
  // it empty above, so the bytes keep their order.
  return std::max<int64_t>(0, fFile->write(static_cast<const char*>(aBuffer), aCount));
}

int64_t TFileStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  // Asking for the position need not empty the block; the waiting bytes are just added.
  if (aOrigin == TSeekOrigin::soCurrent && aOffset == 0) return fFile->pos() + Cekajici();
  Vyprazdni();
  fFile->seek(NovaPozice(fFile->pos(), fFile->size(), aOffset, aOrigin));
  return fFile->pos();
}

int64_t TFileStream::Size() {
  Vyprazdni();
  return fFile->size();
}

int64_t TNullStream::Read(void*, int64_t) { return 0; }

int64_t TNullStream::Write(const void*, int64_t aCount) {
  if (aCount <= 0) return 0;
  fPos += aCount;
  // Overwriting does not grow the size: 10 bytes, a Seek to 4 and 3 more leave position 7 and size
  // 10.
  fSize = std::max(fSize, fPos);
  return aCount;
}

int64_t TNullStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  fPos = NovaPozice(fPos, fSize, aOffset, aOrigin);
  return fPos;
}
