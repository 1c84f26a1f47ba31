// Seekable little-endian byte streams: the base every Put and Get writes to and reads
// from, a memory stream, a file stream and a null stream that only counts.
#pragma once

#include <QtEndian>
#include <QString>
#include <cmath>
#include <cstdint>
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
  void ReadBuffer(void* aBuffer, int64_t aCount);
  void WriteBuffer(const void* aBuffer, int64_t aCount);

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

private:
  int32_t fVerzeSouboru = AktualniVerzeSouboru;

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

// A file on disk. Opening failures raise EFOpenError naming the file.
class TFileStream : public TStream {
public:
  enum TRezim { fmOpenRead, fmCreate, fmOpenReadWrite };
  TFileStream(const QString& aFileName, TRezim aRezim);
  ~TFileStream() override;

  int64_t Read(void* aBuffer, int64_t aCount) override;
  int64_t Write(const void* aBuffer, int64_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override;

  const QString& FileName() const { return fFileName; }

private:
  QString fFileName;
  std::unique_ptr<QFile> fFile;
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
