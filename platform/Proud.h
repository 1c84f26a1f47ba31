// Seekable little-endian byte streams: the base every Put and Get writes to and reads
// from, a memory stream, a file stream and a null stream that only counts.
#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

class QFile;

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// Number of the program's own file format (version 625, sub-version 0).
constexpr int32_t AktualniVerzeSouboru = 6250;

class TStream {
public:
  virtual ~TStream() = default;

  // Raw access: answer how many bytes were moved, like the platform's streams.
  virtual int64_t Read(void* aBuffer, int64_t aCount) = 0;
  virtual int64_t Write(const void* aBuffer, int64_t aCount) = 0;
  virtual int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) = 0;
  virtual int64_t Size() = 0;

  int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t aPosition) { Seek(aPosition, TSeekOrigin::soBeginning); }
  int64_t Zbyva() { return Size() - Position(); }

  // The format version of what the stream holds, which readers gate newer fields on. A
  // new stream holds the current format; a file reader sets the one from the header.
  int32_t VerzeSouboru() const { return fVerzeSouboru; }
  void NastavVerziSouboru(int32_t aVerze) { fVerzeSouboru = aVerze; }

  // Exact transfers: a short read raises EReadError, a short write EWriteError.
  void ReadBuffer(void* aBuffer, int64_t aCount) {
    if (aCount > 0 && aCount <= fCteniKonec - fCteni) {
      std::memcpy(aBuffer, fCteni, static_cast<size_t>(aCount));
      fCteni += aCount;
      return;
    }
    ReadBufferVolanim(aBuffer, aCount);
  }
  void WriteBuffer(const void* aBuffer, int64_t aCount) {
    if (aCount > 0 && aCount <= fZapisKonec - fZapis) {
      std::memcpy(fZapis, aBuffer, static_cast<size_t>(aCount));
      fZapis += aCount;
      return;
    }
    WriteBufferVolanim(aBuffer, aCount);
  }

  // Raises EReadError unless aCount items of aItemSize bytes remain; for counts and
  // lengths read from the stream, before anything is allocated for them.
  void OverZbyvajici(int64_t aCount, int64_t aItemSize = 1);

  // Copies aCount bytes from aSource (all of it from its start when aCount is 0).
  int64_t CopyFrom(TStream& aSource, int64_t aCount);

  template <typename T>
  T ReadValue() {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    T v;
    ReadBuffer(&v, sizeof v);
    return FromLe(v);
  }
  // A coordinate or a size: nothing stores one infinite or undefined, so such a value
  // is a damaged file (a flipped bit in an exponent), refused before it reaches any
  // geometry with the error of damaged data.
  template <typename T>
  T ReadFinite() {
    static_assert(std::is_floating_point_v<T>);
    const T v = ReadValue<T>();
    if (!std::isfinite(v)) NeplatneCislo();
    return v;
  }
  template <typename T>
  void WriteValue(T aValue) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    T v = FromLe(aValue);
    WriteBuffer(&v, sizeof v);
  }

protected:
  // A stream that holds its bytes in memory lends them to the exact transfers, which then
  // move a field of a few bytes without a call of Read or Write: the bytes to be read
  // next are [fCteni, fCteniKonec), the room for the next written ones [fZapis,
  // fZapisKonec). Empty in streams that lend nothing; a stream that lends keeps its
  // position in step with them.
  const uint8_t* fCteni = nullptr;
  const uint8_t* fCteniKonec = nullptr;
  uint8_t* fZapis = nullptr;
  uint8_t* fZapisKonec = nullptr;

private:
  int32_t fVerzeSouboru = AktualniVerzeSouboru;

  void ReadBufferVolanim(void* aBuffer, int64_t aCount);
  void WriteBufferVolanim(const void* aBuffer, int64_t aCount);
  [[noreturn]] void NeplatneCislo() const;

  template <typename T>
  static T FromLe(T v) {
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian || sizeof(T) == 1) {
      return v;
    } else {
      return qFromLittleEndian(v);
    }
  }
};

// A growable block of memory.
class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> aData) : fData(std::move(aData)) {}
  explicit TMemoryStream(const QByteArray& aData);

  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void* aBuffer, int64_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return static_cast<int64_t>(fData.size()); }

  void SetSize(int64_t aSize);
  void Clear();
  const uint8_t* Memory() const { return fData.data(); }
  const std::vector<uint8_t>& Data() const { return fData; }
  QByteArray DejByteArray() const;
  void LoadFromFile(const QString& aFileName);
  // Holds the rest of aZdroj from its position, read in one piece into memory sized once.
  void LoadFromStream(TStream& aZdroj);
  void SaveToFile(const QString& aFileName) const;

private:
  std::vector<uint8_t> fData;
  int64_t fPos = 0;
};

// The rest of another stream, from its position, read into memory at once for reading
// only: what a reader of a whole file goes through. The memory is not cleared first, and
// fields are read without a call each. Bytes already in memory are read where they are,
// and must outlive the stream.
class TCteniZPameti : public TStream {
public:
  explicit TCteniZPameti(TStream& aZdroj);
  explicit TCteniZPameti(QByteArrayView aData);

  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fVelikost; }

private:
  std::unique_ptr<uint8_t[]> fVlastni;
  const uint8_t* fData;
  int64_t fVelikost;
  // How far a seek went past the end, which reads nothing, as in TMemoryStream.
  int64_t fZaKoncem = 0;
};

// The rest of another stream, from its position, read a block at a time for reading
// only: what a reader going through a whole file, however large, reads from, holding
// one block in memory. The block is lent to the exact transfers; seeks within it cost no
// read, and one past the end reads nothing, as in TMemoryStream.
class TCteniPoBlocich : public TStream {
public:
  static constexpr int64_t VelikostBloku = 1 << 20;
  explicit TCteniPoBlocich(TStream& aZdroj, int64_t aVelikostBloku = VelikostBloku);

  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fVelikost; }

private:
  int64_t Pozice() const { return fZacatekBloku + (fCteni - fBlok.get()); }
  // The block from the position on; false, with an empty block, at the end.
  bool NactiBlok();

  TStream& fZdroj;
  int64_t fPocatek;
  int64_t fVelikost;
  int64_t fVelikostBloku;
  std::unique_ptr<uint8_t[]> fBlok;
  // Where the block starts, from the start of the rest read.
  int64_t fZacatekBloku = 0;
};

// A file on disk. Opening failures raise EFOpenError naming the file. What is written
// waits in a block of VelikostBloku bytes and goes to the file in one piece; reading,
// seeking and closing hand it over first. A failure to hand it over raises EWriteError,
// except on closing, which has no one to tell (as closing the file itself).
class TFileStream : public TStream {
public:
  enum TRezim { fmOpenRead, fmCreate, fmOpenReadWrite };
  static constexpr int64_t VelikostBloku = 1 << 16;

  TFileStream(const QString& aFileName, TRezim aRezim);
  ~TFileStream() override;

  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void* aBuffer, int64_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override;

  const QString& FileName() const { return fFileName; }

private:
  // The written bytes not yet handed to the file.
  int64_t Cekajici() const { return fZapis - fBlok.get(); }
  void Vyprazdni();

  QString fFileName;
  std::unique_ptr<QFile> fFile;
  // Only for a file open for writing.
  std::unique_ptr<uint8_t[]> fBlok;
};

// Swallows what is written and counts it; reads nothing. Measures what a writer
// would write without keeping it.
class TNullStream : public TStream {
public:
  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void* aBuffer, int64_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fSize; }

private:
  int64_t fSize = 0;
  int64_t fPos = 0;
};
