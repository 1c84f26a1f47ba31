// The compact cache of a DXF drawing (".dxfints"): layers, blocks, model space and the
// display settings in a dense binary form that loads without parsing text. Integers
// are packed (six bits in the first byte, seven in every further one), numbers are
// 4-byte singles, text is Windows-1250. A stream that ends early raises nothing: packed
// integers read 0, other values stay as they were.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfGeometrie.h"

#include <QString>
#include <memory>
#include <QCoreApplication>

class TStream;
class tDxf;
class tDxfObject;
class tDxfEntity;

// "DIS", 0x1A, the version word and four bytes nobody checks.
constexpr Integer DelkaHlavickyDxfInterni = 10;
constexpr SmallInt VerzeDxfInterni = 6250;

class tDxfInternalReader {
  Q_DECLARE_TR_FUNCTIONS(tDxfInternalReader)
public:
  tDxfInternalReader(TStream& aVstup, tDxf* aDxf) : fVstup(aVstup), fDxf(aDxf) {}

  void ReadPackedInteger(Integer& aHodnota);
  void ReadBoolean(Boolean& aHodnota);
  void ReadByte(Byte& aHodnota);
  void ReadSmallint(SmallInt& aHodnota);
  void ReadInteger(Integer& aHodnota) { ReadPackedInteger(aHodnota); }
  void ReadNumber(Double& aHodnota);
  void ReadVector(tDxfVector& aHodnota);
  void ReadString(QString& aHodnota);
  void ReadAlphaColor(TAlphaColor& aHodnota);
  // One palette byte; 255 gives no colour.
  void ReadBarva2AlphaColor(TAlphaColor& aHodnota);
  void ReadEntityType(Integer& aHodnota) { ReadPackedInteger(aHodnota); }
  // The fields in order, each by the encoding of its type.
  template <class... T>
  void Cti(T&... aPole) {
    (CtiPole(aPole), ...);
  }
  // Raises "Soubor neobsahuje očekávaná data" for a short or foreign header.
  void ReadAndCheckFileSignature();
  // The entity of a compact type code, or nullptr.
  static std::unique_ptr<tDxfEntity> CreateEntity(Integer aEntityType, tDxfObject* aParent, tDxf* aRootDxf);

  Boolean NaKonci();
  tDxf* Dxf() const { return fDxf; }
  SmallInt NacitanaVerze() const { return fNacitanaVerze; }
  // Layer number of the previous entity: an entity on the same layer stores none.
  SmallInt fMinuleCisloVrstvy = 0;

private:
  void CtiPole(Boolean& v) { ReadBoolean(v); }
  void CtiPole(Byte& v) { ReadByte(v); }
  void CtiPole(SmallInt& v) { ReadSmallint(v); }
  void CtiPole(Integer& v) { ReadInteger(v); }
  void CtiPole(Double& v) { ReadNumber(v); }
  void CtiPole(tDxfVector& v) { ReadVector(v); }
  void CtiPole(QString& v) { ReadString(v); }
  // Copies what the stream still holds, up to aPocet bytes.
  Boolean Cti(void* aCil, int64_t aPocet);

  TStream& fVstup;
  tDxf* fDxf;
  SmallInt fNacitanaVerze = 0;
};

class tDxfInternalWriter {
public:
  tDxfInternalWriter(TStream& aVystup, tDxf* aDxf) : fVystup(aVystup), fDxf(aDxf) {}

  void WritePackedInteger(Integer aHodnota);
  void WriteBoolean(Boolean aHodnota);
  void WriteByte(Byte aHodnota);
  void WriteSmallint(SmallInt aHodnota) { WritePackedInteger(aHodnota); }
  void WriteInteger(Integer aHodnota) { WritePackedInteger(aHodnota); }
  void WriteNumber(Double aHodnota);
  void WriteVector(const tDxfVector& aHodnota);
  void WriteString(const QString& aHodnota);
  void WriteAlphaColor(TAlphaColor aHodnota);
  void WriteEntityType(Integer aHodnota) { WritePackedInteger(aHodnota); }
  void WriteFileSignature();
  // The fields in order, as tDxfInternalReader::Cti reads them.
  template <class... T>
  void Zapis(const T&... aPole) {
    (ZapisPole(aPole), ...);
  }

  tDxf* Dxf() const { return fDxf; }
  SmallInt fMinuleCisloVrstvy = 0;

private:
  void ZapisPole(Boolean v) { WriteBoolean(v); }
  void ZapisPole(Byte v) { WriteByte(v); }
  void ZapisPole(SmallInt v) { WriteSmallint(v); }
  void ZapisPole(Integer v) { WriteInteger(v); }
  void ZapisPole(Double v) { WriteNumber(v); }
  void ZapisPole(const tDxfVector& v) { WriteVector(v); }
  void ZapisPole(const QString& v) { WriteString(v); }

  TStream& fVystup;
  tDxf* fDxf;
};
