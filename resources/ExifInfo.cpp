// Photo information from EXIF data through libexif.
#include "resources/Obrazky.h"

#include "platform/Proud.h"

#include <cmath>
#include <libexif/exif-data.h>
#include <vector>

namespace {

// libexif frees what it loaded when the last reference goes.
struct tExif {
  // May be null when the allocation fails, so check d before use. Do not copy the struct: each
  // copy would release the same reference.
  ExifData* d = exif_data_new();
  ~tExif() {
    if (d) exif_data_unref(d);
  }
};

// Answers null when the directory has no such tag; the readers below accept null. The entry
// belongs to d and must not be used after it is released.
ExifEntry* Polozka(ExifData* d, ExifIfd aIfd, int aTag) {
  return exif_content_get_entry(d->ifd[aIfd], static_cast<ExifTag>(aTag));
}

ExifByteOrder Poradi(ExifData* d) { return exif_data_get_byte_order(d); }

// Answers 0 for a missing entry, an index past the last component, another format or a zero
// denominator. Where a real 0 must be told from a missing value, ask MaJmenovatel first.
double Racionalni(ExifData* d, ExifEntry* e, unsigned aIndex = 0) {
  if (!e || e->components <= aIndex) return 0;
  // A rational takes 8 bytes, so index 2 starts at byte 16.
  const unsigned char* p = e->data + aIndex * exif_format_get_size(e->format);
  if (e->format == EXIF_FORMAT_RATIONAL) {
    ExifRational r = exif_get_rational(p, Poradi(d));
    return r.denominator == 0 ? 0 : double(r.numerator) / r.denominator;
  }
  if (e->format == EXIF_FORMAT_SRATIONAL) {
    ExifSRational r = exif_get_srational(p, Poradi(d));
    return r.denominator == 0 ? 0 : double(r.numerator) / r.denominator;
  }
  return 0;
}

bool MaJmenovatel(ExifData* d, ExifEntry* e) {
  if (!e || e->components < 1 || (e->format != EXIF_FORMAT_RATIONAL && e->format != EXIF_FORMAT_SRATIONAL))
    return false;
  // Reading a signed rational as unsigned is enough here, since only a comparison of the
  // denominator with zero is made.
  return exif_get_rational(e->data, Poradi(d)).denominator != 0;
}

// Formats other than these three give 0, the same as a missing entry. The byte order matters only
// for the values longer than one byte.
long Cele(ExifData* d, ExifEntry* e) {
  if (!e || e->components < 1) return 0;
  switch (e->format) {
    case EXIF_FORMAT_SHORT: return exif_get_short(e->data, Poradi(d));
    case EXIF_FORMAT_LONG: return static_cast<long>(exif_get_long(e->data, Poradi(d)));
    case EXIF_FORMAT_BYTE: return e->data[0];
    default: return 0;
  }
}

QString Text(ExifEntry* e) {
  if (!e || !e->data || e->size == 0) return {};
  // The length comes from the entry because the data need not end with a zero byte; when there is
  // one, the text is cut at the first.
  QByteArray b(reinterpret_cast<const char*>(e->data), static_cast<qsizetype>(e->size));
  const qsizetype nula = b.indexOf('\0');
  if (nula >= 0) b.truncate(nula);
  return QString::fromLatin1(b).trimmed();
}

QDateTime Datum(ExifEntry* aDatum, ExifEntry* aZlomky) {
  QDateTime t = QDateTime::fromString(Text(aDatum), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  const QString zlomky = Text(aZlomky);
  if (t.isValid() && !zlomky.isEmpty()) {
    bool ok = false;
    // The digits are a decimal fraction, not a count of milliseconds: "25" becomes 0.25 and adds
    // 250 ms, "05" adds 50 ms.
    const double s = (QStringLiteral("0.") + zlomky).toDouble(&ok);
    if (ok) t = t.addMSecs(static_cast<qint64>(std::lround(s * 1000)));
  }
  return t;
}

// Degrees, minutes and seconds as three rationals.
double Stupne(ExifData* d, ExifEntry* e) {
  // 50, 30 and 36 give 50 + 0.5 + 0.01 = 50.51. A missing part counts as 0.
  return Racionalni(d, e, 0) + Racionalni(d, e, 1) / 60 + Racionalni(d, e, 2) / 3600;
}

// The 35 mm equivalent from the sensor size that the focal-plane resolution gives.
double Ohnisko35mm(ExifData* d, double aOhnisko) {
  // The sensor side is pixels divided by resolution, and the focal length grows by the ratio of
  // the diagonals. 3000 x 2000 pixels at 125 per millimetre make 24 x 16 mm, so a focal length of
  // 50 becomes 75.
  const long sirkaPx = Cele(d, Polozka(d, EXIF_IFD_EXIF, 0xa002));
  const long vyskaPx = Cele(d, Polozka(d, EXIF_IFD_EXIF, 0xa003));
  const double rozlX = Racionalni(d, Polozka(d, EXIF_IFD_EXIF, 0xa20e));
  const double rozlY = Racionalni(d, Polozka(d, EXIF_IFD_EXIF, 0xa20f));
  double mm;
  // Length of the resolution unit in millimetres. A missing entry reads as 0 and falls to the
  // default, an inch.
  switch (Cele(d, Polozka(d, EXIF_IFD_EXIF, 0xa210))) {
    case 3: mm = 10; break;
    case 4: mm = 1; break;
    case 5: mm = 0.001; break;
    default: mm = 25.4; break;
  }
  // Missing entries read as 0, so this guards the divisions below and answers 0 for unknown.
  if (aOhnisko <= 0 || sirkaPx <= 0 || vyskaPx <= 0 || rozlX <= 0 || rozlY <= 0) return 0;
  const double w = sirkaPx / rozlX * mm;
  const double h = vyskaPx / rozlY * mm;
  return std::round(aOhnisko * std::hypot(36.0, 24.0) / std::hypot(w, h));
}

void Vypln(ExifData* d, tTvlExifInfo& aInfo) {
  ExifContent* hlavni = d->ifd[EXIF_IFD_0];
  // Without entries in the main directory nothing is filled and HasExifInfo keeps its default.
  if (!hlavni || hlavni->count == 0) return;
  aInfo.HasExifInfo = true;
  aInfo.Orientation = static_cast<uint8_t>(Cele(d, Polozka(d, EXIF_IFD_0, 274)));
  aInfo.ExifVersion = Text(Polozka(d, EXIF_IFD_EXIF, 0x9000)).left(4);
  aInfo.CameraMaker = Text(Polozka(d, EXIF_IFD_0, 271));
  aInfo.CameraModel = Text(Polozka(d, EXIF_IFD_0, 272));
  aInfo.DateTime = Datum(Polozka(d, EXIF_IFD_0, 306), Polozka(d, EXIF_IFD_EXIF, 37520));
  aInfo.FocalLength = Racionalni(d, Polozka(d, EXIF_IFD_EXIF, 37386));
  ExifEntry* ekv = Polozka(d, EXIF_IFD_EXIF, 41989);
  // A stored equivalent wins, even when it reads as 0; the calculation is used only when the tag
  // is absent.
  aInfo.FocalLength35mm = ekv ? double(Cele(d, ekv)) : Ohnisko35mm(d, aInfo.FocalLength);
  aInfo.DigitalZoom = Racionalni(d, Polozka(d, EXIF_IFD_EXIF, 41988));
  // 0 also stands for a missing entry; a factor of 1 means no digital zoom.
  if (aInfo.DigitalZoom == 0) aInfo.DigitalZoom = 1;

  ExifEntry* sirka = Polozka(d, EXIF_IFD_GPS, 2);
  ExifEntry* delka = Polozka(d, EXIF_IFD_GPS, 4);
  // Without both coordinates the altitude and the view direction are not read either.
  if (!sirka || !delka) return;
  aInfo.GpsPoziceVyplnena = true;
  aInfo.GpsDelka = Stupne(d, delka);
  // West is negative. Negating the absolute value keeps a number that is already negative from
  // turning positive.
  if (Text(Polozka(d, EXIF_IFD_GPS, 3)).startsWith(QLatin1Char('W'))) aInfo.GpsDelka = -std::abs(aInfo.GpsDelka);
  aInfo.GpsSirka = Stupne(d, sirka);
  if (Text(Polozka(d, EXIF_IFD_GPS, 1)).startsWith(QLatin1Char('S'))) aInfo.GpsSirka = -std::abs(aInfo.GpsSirka);
  ExifEntry* vyska = Polozka(d, EXIF_IFD_GPS, 6);
  // An altitude of 0/1 is a real zero and is recorded; 0/0 counts as not given.
  if (MaJmenovatel(d, vyska)) {
    aInfo.NadmorskaVyskaVyplnena = true;
    aInfo.NadmorskaVyska = Racionalni(d, vyska);
  }
  ExifEntry* smer = Polozka(d, EXIF_IFD_GPS, 17);
  // Only a direction marked as relative to true north is kept; one relative to magnetic north is
  // left out.
  if (MaJmenovatel(d, smer) && Text(Polozka(d, EXIF_IFD_GPS, 16)).startsWith(QLatin1Char('T'))) {
    aInfo.SmerPohleduVyplnen = true;
    aInfo.SmerPohledu = Racionalni(d, smer);
  }
}

}  // namespace

void NactiExifInfoZDat(const uint8_t* aData, int64_t aDelka, tTvlExifInfo& aInfo) {
  // Cleared before any check, so values of an earlier picture do not survive an early return.
  aInfo = tTvlExifInfo();
  if (!aData || aDelka <= 0) return;
  tExif exif;
  if (!exif.d) return;
  // Values are kept as read: no tags are added or corrected.
  exif_data_unset_option(exif.d, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  // The option above has to be cleared before the loading, which applies it. The length is capped
  // so that it fits the parameter's type.
  exif_data_load_data(exif.d, aData, static_cast<unsigned int>(std::min<int64_t>(aDelka, 0x7fffffff)));
  Vypln(exif.d, aInfo);
}

// Reads from the current position to the end and puts the position back on success and on an
// exception, so the caller can go on to decode the same stream.
void NactiExifInfoZeStreamu(TStream* aProud, tTvlExifInfo& aInfo) {
  aInfo = tTvlExifInfo();
  if (!aProud) return;
  const int64_t pozice = aProud->Position();
  try {
    std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(aProud->Zbyva(), 0)));
    aProud->ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
    NactiExifInfoZDat(data.data(), static_cast<int64_t>(data.size()), aInfo);
  } catch (...) {
    aProud->SetPosition(pozice);
    throw;
  }
  aProud->SetPosition(pozice);
}

void NactiExifInfo(const QString& aSoubor, tTvlExifInfo& aInfo) {
  // Cleared before the file is read, so an exception from the reading leaves no old values behind.
  aInfo = tTvlExifInfo();
  const QByteArray data = NactiCelySoubor(aSoubor);
  NactiExifInfoZDat(reinterpret_cast<const uint8_t*>(data.constData()), data.size(), aInfo);
}
