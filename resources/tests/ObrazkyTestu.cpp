/*
 * Builds pictures for tests and writes bytes to disk. The JPEG builder encodes the image, turns
 * each described record into a libexif entry, lets libexif serialise them and splices the result
 * in as a segment behind the start marker. Numbers are stored in the byte order of the EXIF data
 * object, so that order is set before the first entry is made.
 */
#include "ObrazkyTestu.h"

#include "platform/Proud.h"
#include "resources/Obrazky.h"

#include <QFile>
#include <cstring>
#include <libexif/exif-data.h>

namespace {

// The caller receives one reference to the entry and must release it. The value comes from calloc
// because libexif frees it together with the entry.
ExifEntry* Zaznam(ExifData* d, const tExifZaznam& z) {
  ExifEntry* e = exif_entry_new();
  e->tag = static_cast<ExifTag>(z.Tag);
  const ExifByteOrder o = exif_data_get_byte_order(d);
  switch (z.Typ) {
    case tExifZaznam::Kratke:
      e->format = EXIF_FORMAT_SHORT;
      e->components = z.Hodnoty.size();
      e->size = 2 * e->components;
      e->data = static_cast<unsigned char*>(calloc(e->size, 1));
      for (size_t i = 0; i < z.Hodnoty.size(); ++i)
        exif_set_short(e->data + 2 * i, o, static_cast<ExifShort>(z.Hodnoty[i]));
      break;
    case tExifZaznam::Text:
      e->format = EXIF_FORMAT_ASCII;
      // One byte more than the text: calloc leaves the closing zero, which the ASCII format
      // counts.
      e->components = z.Retezec.size() + 1;
      e->size = e->components;
      e->data = static_cast<unsigned char*>(calloc(e->size, 1));
      std::memcpy(e->data, z.Retezec.constData(), z.Retezec.size());
      break;
    case tExifZaznam::Racionalni:
      e->format = EXIF_FORMAT_RATIONAL;
      // Two numbers make one rational of 8 bytes: {50, 1, 5, 1} gives 2 components and 16 bytes.
      e->components = z.Hodnoty.size() / 2;
      e->size = 8 * e->components;
      e->data = static_cast<unsigned char*>(calloc(e->size, 1));
      for (size_t i = 0; i < e->components; ++i)
        exif_set_rational(e->data + 8 * i, o, ExifRational{z.Hodnoty[2 * i], z.Hodnoty[2 * i + 1]});
      break;
  }
  return e;
}

}  // namespace

QByteArray JpgSExifem(const QImage& aObraz, const std::vector<tExifZaznam>& aZaznamy, int aKvalita) {
  TMemoryStream s;
  UlozJpgDoStreamu(aObraz, s, aKvalita);
  QByteArray jpg(reinterpret_cast<const char*>(s.Memory()), s.Size());
  if (aZaznamy.empty()) return jpg;
  ExifData* d = exif_data_new();
  // Stops libexif from adding, correcting or removing entries to suit the specification, since the
  // records are chosen freely.
  exif_data_unset_option(d, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_set_byte_order(d, EXIF_BYTE_ORDER_INTEL);
  const ExifIfd ifd[3] = {EXIF_IFD_0, EXIF_IFD_EXIF, EXIF_IFD_GPS};
  for (const tExifZaznam& z : aZaznamy) {
    ExifEntry* e = Zaznam(d, z);
    exif_content_add_entry(d->ifd[ifd[z.Ifd]], e);
    // The directory took its own reference when the entry was added, so the entry lives on until
    // the data object goes.
    exif_entry_unref(e);
  }
  unsigned char* data = nullptr;
  unsigned int delka = 0;
  exif_data_save_data(d, &data, &delka);
  exif_data_unref(d);
  // The APP0 segment that follows the start marker is replaced by the EXIF one.
  const int app0 = (uchar(jpg[2]) == 0xFF && uchar(jpg[3]) == 0xE0) ? 2 + (uchar(jpg[4]) << 8 | uchar(jpg[5])) : 0;
  QByteArray segment("\xFF\xE1", 2);
  // The length field counts its own two bytes but not the marker, high byte first: 300 bytes of
  // EXIF give 302, stored as 01 2E.
  const unsigned d2 = delka + 2;
  segment.append(char(d2 >> 8)).append(char(d2 & 0xFF)).append(reinterpret_cast<const char*>(data), delka);
  free(data);
  // An APP0 with a stated length of 16 gives app0 = 18, so the picture resumes at byte 20.
  return jpg.left(2) + segment + jpg.mid(2 + app0);
}

QImage Jednobarevny(int w, int h, QRgb aBarva, QImage::Format aFormat) {
  QImage o(w, h, aFormat);
  o.fill(QColor::fromRgba(aBarva));
  return o;
}

void UlozData(const QString& aSoubor, const QByteArray& aData) {
  QFile f(aSoubor);
  f.open(QIODevice::WriteOnly);
  f.write(aData);
}
