/*
 * Rounds view parameters, turns them into a key and stores the picture in a file named by that
 * key. The order is Sjednot, SpocitejHash, NazevSouboru, then Nacti or Uloz; hashing unrounded
 * values would give nearly equal views separate files. Uloz writes the header and lets Put add the
 * record, while Nacti tests the header and lets Get read the record, so each pair has to change
 * together.
 */
#include "plantlook/SnimekModeluStromu.h"

#include "core/Bajty.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr char Hlavicka[4] = {'M', 'C', 'C', 0x1A};
constexpr uint16_t VerzeSouboru = 6250;
// 4 bytes of signature, 2 of version and 4 of a zero number, as Uloz writes them.
constexpr int DelkaHlavickySnimku = 10;

// Copies the value as it lies in memory, so the width of T is part of the key: another type means
// other file names.
template <class T>
void Pridej(TBytes& b, T x) {
  const auto* p = reinterpret_cast<const uint8_t*>(&x);
  b.insert(b.end(), p, p + sizeof x);
}

}  // namespace

// The limits lie about halfway between neighbouring classes: 37 still gives 26, 38 gives 47.
SmallInt tModelStromuSnimek::SjednotNadhled(SmallInt n) {
  if (n <= 37) return 26;
  if (n <= 53) return 47;
  if (n <= 66) return 60;
  if (n <= 79) return 73;
  return 85;
}

SmallInt tModelStromuSnimek::SjednotVysku(SmallInt v) {
  if (v <= 0) return 0;
  // b is the position of the highest set bit. For 300 it is 8, and 256 × 14142 / 10000 gives 362,
  // as for all heights from 256 to 511.
  const int b = std::bit_width(static_cast<uint16_t>(v)) - 1;
  return static_cast<SmallInt>((Integer{1} << b) * 14142 / 10000);
}

SmallInt tModelStromuSnimek::SjednotVelikostProcent(SmallInt v) {
  if (v <= 5) return 5;
  if (v >= 100) return 100;
  // 15 to 24 give 20: for 24, 19 / 10 is 1, so 10 + 10. Values from 95 up reach 100.
  return static_cast<SmallInt>((v - 5) / 10 * 10 + 10);
}

SmallInt tModelStromuSnimek::SjednotPomerStran(SmallInt v, SmallInt aStd) {
  // Tested first so that a standard ratio such as 87 is not rounded to 90.
  if (v == aStd) return v;
  if (v <= 5) return 5;
  if (v <= 100) return static_cast<SmallInt>((v - 5) / 10 * 10 + 10);
  // 110 to 129 give 120, while 101 to 109 fall back to 100.
  return static_cast<SmallInt>((v - 10) / 20 * 20 + 20);
}

tParametrySnimku tModelStromuSnimek::Sjednot(const tParametrySnimku& p) {
  tParametrySnimku s = p;
  s.BarvaKvetu = s.BarvaPlodu = 0;
  s.Nadhled = SjednotNadhled(p.Nadhled);
  s.MaximalniVyskaCm = SjednotVysku(p.MaximalniVyskaCm);
  s.VelikostProcent = SjednotVelikostProcent(p.VelikostProcent);
  s.PomerStran = SjednotPomerStran(static_cast<SmallInt>(p.PomerStran), static_cast<SmallInt>(p.StdPomerStran));
  return s;
}

// The order and widths of these fields decide the file name, so changing them orphans the
// snapshots already stored. An empty definition key adds nothing, not even a zero length.
TBytes tModelStromuSnimek::SpocitejHash(const tParametrySnimku& p) {
  TBytes b;
  if (!p.DefiniceHash.empty()) {
    Pridej<int32_t>(b, static_cast<int32_t>(p.DefiniceHash.size()));
    b.insert(b.end(), p.DefiniceHash.begin(), p.DefiniceHash.end());
  }
  Pridej<int32_t>(b, p.Seminko);
  Pridej(b, p.TvarKoruny);
  Pridej<int16_t>(b, p.Nadhled);
  Pridej<int16_t>(b, p.VelikostProcent);
  Pridej<int32_t>(b, p.PomerStran);
  for (Byte c : {p.BarvaOlisteni, p.BarvaKvetu, p.BarvaPlodu, p.BarvaKury}) b.push_back(c);
  return b;
}

QString tModelStromuSnimek::NazevSouboru(const QString& aSlozkaDat, const TBytes& aHash) {
  const QString t = HashNaText(Sha1ZPoleBytu(aHash));
  return QDir(aSlozkaDat).filePath(QStringLiteral("Snimky-c/%1/%2.dat").arg(t.left(2), t));
}

void tModelStromuSnimek::Put(TStream& s) const {
  s.WriteValue<int32_t>(1);
  s.WriteValue<int32_t>(static_cast<int32_t>(Hash.size()));
  s.WriteBuffer(Hash.data(), static_cast<int64_t>(Hash.size()));
  for (Single x : {BazeKmeneX, BazeKmeneY, SirkaVObrazku, VyskaVObrazku}) s.WriteValue<Single>(x);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  Obrazek.convertToFormat(QImage::Format_ARGB32).save(&buffer, "BMP");
  // The picture must stay last: its length is not written, and Get takes all the remaining bytes
  // for it.
  s.WriteBuffer(bmp.constData(), bmp.size());
}

void tModelStromuSnimek::Get(TStream& s) {
  s.ReadValue<int32_t>();
  const int32_t delka = s.ReadValue<int32_t>();
  s.OverZbyvajici(delka);
  Hash.assign(static_cast<size_t>(delka), 0);
  s.ReadBuffer(Hash.data(), delka);
  for (Single* x : {&BazeKmeneX, &BazeKmeneY, &SirkaVObrazku, &VyskaVObrazku}) *x = s.ReadFinite<Single>();
  QByteArray bmp(static_cast<qsizetype>(s.Zbyva()), Qt::Uninitialized);
  s.ReadBuffer(bmp.data(), bmp.size());
  Obrazek = QImage::fromData(bmp, "BMP");
}

Boolean tModelStromuSnimek::Nacti(const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  if (data.size() < DelkaHlavickySnimku || std::memcmp(data.constData(), Hlavicka, 4) != 0) return false;
  try {
    TMemoryStream s(std::vector<uint8_t>(data.begin() + DelkaHlavickySnimku, data.end()));
    Get(s);
  } catch (const Exception&) {
    // Get may throw before it reaches the picture, and one held from earlier would then still pass
    // JePlatny.
    Obrazek = QImage();
  }
  if (!JePlatny()) Obrazek = QImage();
  return JePlatny();
}

Boolean tModelStromuSnimek::Uloz(const QString& aSoubor) const {
  if (Obrazek.isNull()) return false;
  QDir().mkpath(QFileInfo(aSoubor).path());
  TMemoryStream s;
  s.WriteBuffer(Hlavicka, 4);
  s.WriteValue<uint16_t>(VerzeSouboru);
  s.WriteValue<int32_t>(0);
  Put(s);
  QSaveFile f(aSoubor);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(reinterpret_cast<const char*>(s.Memory()), static_cast<qint64>(s.Size()));
  // QSaveFile remembers a failed write, so commit answers for it too and then leaves an existing
  // file as it was.
  return f.commit();
}
