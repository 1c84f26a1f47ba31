/*
 * Encodes and decodes the primitive values of the binary drawing cache. Reader and writer mirror
 * each other: a value carries no tag, so fields must be read in exactly the order and type in
 * which they were written. The signature comes first, then the packed integers, singles, strings
 * and colours that the entities request. CreateEntity turns a stored type code into an empty
 * entity, which then reads its own fields.
 */
#include "exchange/DxfInterni.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfMtext.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfSpline.h"
#include "exchange/DxfText.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <cstdlib>
#include <cstring>

// On false the target may hold part of the data, so callers read into a local variable or preset
// the value.
Boolean tDxfInternalReader::Cti(void* aCil, int64_t aPocet) {
  return fVstup.Read(aCil, aPocet) == aPocet;
}

Boolean tDxfInternalReader::NaKonci() { return fVstup.Zbyva() <= 0; }

// In the first byte bit 7 says that more follows, bit 6 is the sign and six bits are the lowest
// part of the magnitude. Bytes AC 04 give 44 + (4 << 6) = 300; EC 04 gives -300.
void tDxfInternalReader::ReadPackedInteger(Integer& aHodnota) {
  uint8_t b = 0;
  Cti(&b, 1);
  const Boolean zaporne = b & 0x40;
  uint32_t v = b & 0x3F;
  int posun = 6;
  // The shifts run 6, 13, 20, 27, so at most five bytes are read even if the data keep setting the
  // continuation bit.
  while ((b & 0x80) && posun < 32) {
    // Cleared before each read so that the end of the stream also ends the loop.
    b = 0;
    Cti(&b, 1);
    v |= static_cast<uint32_t>(b & 0x7F) << posun;
    posun += 7;
  }
  aHodnota = zaporne ? static_cast<Integer>(0u - v) : static_cast<Integer>(v);
}

void tDxfInternalReader::ReadBoolean(Boolean& aHodnota) {
  uint8_t b;
  if (Cti(&b, 1)) aHodnota = b != 0;
}

void tDxfInternalReader::ReadByte(Byte& aHodnota) { Cti(&aHodnota, 1); }

void tDxfInternalReader::ReadSmallint(SmallInt& aHodnota) {
  Integer v = 0;
  ReadPackedInteger(v);
  aHodnota = static_cast<SmallInt>(v);
}

void tDxfInternalReader::ReadNumber(Double& aHodnota) {
  float f;
  if (Cti(&f, 4)) aHodnota = f;
}

void tDxfInternalReader::ReadVector(tDxfVector& aHodnota) {
  ReadNumber(aHodnota.x);
  ReadNumber(aHodnota.y);
  ReadNumber(aHodnota.z);
}

void tDxfInternalReader::ReadString(QString& aHodnota) {
  Integer n = 0;
  ReadPackedInteger(n);
  if (n <= 0) {
    aHodnota.clear();
    return;
  }
  // The length counts bytes, not characters. It is cut to what the stream still holds, so a
  // corrupt length cannot force a huge allocation, and the buffer then shrinks to what was really
  // read.
  QByteArray b(static_cast<qsizetype>(std::min<int64_t>(n, std::max<int64_t>(fVstup.Zbyva(), 0))), '\0');
  b.resize(static_cast<qsizetype>(fVstup.Read(b.data(), b.size())));
  aHodnota = PrevedZ1250(b);
}

void tDxfInternalReader::ReadAlphaColor(TAlphaColor& aHodnota) {
  uint32_t c;
  if (Cti(&c, 4)) aHodnota = c;
}

void tDxfInternalReader::ReadBarva2AlphaColor(TAlphaColor& aHodnota) {
  uint8_t b;
  if (Cti(&b, 1)) aHodnota = b == 255 ? 0 : StandardniPaletaBgra[b];
}

void tDxfInternalReader::ReadAndCheckFileSignature() {
  uint8_t h[DelkaHlavickyDxfInterni];
  if (!Cti(h, sizeof h) || std::memcmp(h, "DIS\x1a", 4) != 0)
    throw Exception(tr("Soubor neobsahuje očekávaná data"));
  // The version is kept for NacitanaVerze and not compared here; the last four header bytes are
  // ignored.
  std::memcpy(&fNacitanaVerze, h + 4, 2);
}

// These codes are part of the stored format: changing a number would make existing caches create
// the wrong entity. An unknown code gives nullptr, which the caller must handle.
std::unique_ptr<tDxfEntity> tDxfInternalReader::CreateEntity(Integer aEntityType, tDxfObject* aParent,
                                                             tDxf* aRootDxf) {
  switch (aEntityType) {
    case 1: return tDxfEntity::VytvorVeVykresu<tDxfLine>(aParent, aRootDxf);
    case 2: return tDxfEntity::VytvorVeVykresu<tDxfCircle>(aParent, aRootDxf);
    case 3: return tDxfEntity::VytvorVeVykresu<tDxfEllipse>(aParent, aRootDxf);
    case 4: return tDxfEntity::VytvorVeVykresu<tDxfSolid>(aParent, aRootDxf);
    case 5: return tDxfEntity::VytvorVeVykresu<tDxfPoint>(aParent, aRootDxf);
    case 6: return tDxfEntity::VytvorVeVykresu<tDxfLwPolyLine>(aParent, aRootDxf);
    case 7: return tDxfEntity::VytvorVeVykresu<tDxfText>(aParent, aRootDxf);
    case 8: return tDxfEntity::VytvorVeVykresu<tDxfMtext>(aParent, aRootDxf);
    case 9: return tDxfEntity::VytvorVeVykresu<tDxfAttrib>(aParent, aRootDxf);
    case 10: return tDxfEntity::VytvorVeVykresu<tDxfInsert>(aParent, aRootDxf);
    case 11: return tDxfEntity::VytvorVeVykresu<tDxf3DFace>(aParent, aRootDxf);
    case 12: return tDxfEntity::VytvorVeVykresu<tDxfSpline>(aParent, aRootDxf);
    case 13: return tDxfEntity::VytvorVeVykresu<tDxfVertex>(aParent, aRootDxf);
    case 14: return tDxfEntity::VytvorVeVykresu<tDxfPolyLine>(aParent, aRootDxf);
    case 15: return tDxfEntity::VytvorVeVykresu<tDxfArc>(aParent, aRootDxf);
    default: return nullptr;
  }
}

void tDxfInternalWriter::WritePackedInteger(Integer aHodnota) {
  // Negating in unsigned arithmetic also covers the lowest Integer, whose magnitude has no signed
  // counterpart.
  uint32_t v = aHodnota < 0 ? 0u - static_cast<uint32_t>(aHodnota) : static_cast<uint32_t>(aHodnota);
  uint8_t b = static_cast<uint8_t>((v & 0x3F) | (aHodnota < 0 ? 0x40 : 0));
  v >>= 6;
  // A byte is held back until it is known whether another follows, and gets bit 7 only then. 64
  // leaves six zero bits and a rest of 1, so 80 01 is written; -5 fits in the single byte 45.
  while (v) {
    fVystup.WriteValue<uint8_t>(b | 0x80);
    b = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  }
  fVystup.WriteValue<uint8_t>(b);
}

void tDxfInternalWriter::WriteBoolean(Boolean aHodnota) { fVystup.WriteValue<uint8_t>(aHodnota ? 1 : 0); }

void tDxfInternalWriter::WriteByte(Byte aHodnota) { fVystup.WriteValue<uint8_t>(aHodnota); }

// Narrowing to a single keeps about seven significant digits, so a coordinate may come back
// slightly changed.
void tDxfInternalWriter::WriteNumber(Double aHodnota) { fVystup.WriteValue<float>(static_cast<float>(aHodnota)); }

void tDxfInternalWriter::WriteVector(const tDxfVector& aHodnota) {
  WriteNumber(aHodnota.x);
  WriteNumber(aHodnota.y);
  WriteNumber(aHodnota.z);
}

void tDxfInternalWriter::WriteString(const QString& aHodnota) {
  // Conversion comes first because the stored length is that of the converted bytes.
  const QByteArray b = PrevedNa1250(aHodnota);
  WritePackedInteger(static_cast<Integer>(b.size()));
  if (!b.isEmpty()) fVystup.WriteBuffer(b.constData(), b.size());
}

void tDxfInternalWriter::WriteAlphaColor(TAlphaColor aHodnota) { fVystup.WriteValue<uint32_t>(aHodnota); }

void tDxfInternalWriter::WriteFileSignature() {
  fVystup.WriteBuffer("DIS\x1a", 4);
  fVystup.WriteValue<SmallInt>(VerzeDxfInterni);
  fVystup.WriteValue<uint32_t>(0);
}
