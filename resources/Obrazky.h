// Raster picture files: JPEG (plain or in the scrambled container, reduced inside the
// decoder, turned upright by its EXIF orientation), PNG and the other formats Qt reads,
// WebP (libwebp) and the scrambled WebP texture files (.TVTX1); EXIF photo information,
// turning and mirroring, pixel density.
//
// Pictures are QImages: 24-bit ones Format_RGB888, 32-bit ones Format_ARGB32 with
// straight alpha. A reader leaves a null image and sizes 0 when it fails; failures are
// exceptions with the message the catalogue shows, and the readers show nothing.
#pragma once

#include "canvas/MezObrazku.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <cstdint>

class TStream;
class tKodovaniDat1;
class tPlatno;

struct tTvlExifInfo {
  bool HasExifInfo = false;
  QString ExifVersion;
  QString CameraMaker;
  QString CameraModel;
  QDateTime DateTime;
  double FocalLength = 0;
  double FocalLength35mm = 0;
  double DigitalZoom = 0;
  int32_t Size = 0;
  uint8_t Orientation = 0;
  bool GpsPoziceVyplnena = false;
  double GpsDelka = 0;  // west negative
  double GpsSirka = 0;  // south negative
  bool NadmorskaVyskaVyplnena = false;
  double NadmorskaVyska = 0;
  bool SmerPohleduVyplnen = false;
  double SmerPohledu = 0;
};

bool JeBitmapa24(const QImage& aBitmapa);
bool JeBitmapa32(const QImage& aBitmapa);

// The memory the JPEG decoder may take for its own buffers (a progressive picture keeps
// all its coefficients, more of them with more colour components).
constexpr int64_t MaxPametiJpg = 1ll << 30;

// JPEG. The wanted size is that of the upright picture; a negative dimension follows
// the aspect of the other, 0 decodes at full size. The out sizes are the upright
// picture's full size. A missing file gives a null image without an exception.
void NactiJpg(const QString& aSoubor, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku,
              int32_t& aSirka, int32_t& aVyska);
// Any number of pixels, as far as the memory of their decoding goes.
constexpr int64_t LibovolnePixelu = INT64_MAX;

// Decodes from the stream's current position. A picture saying it has more than
// aMaxPixelu pixels is refused with TextObrazekPrilisVelky before it is decoded, one whose
// decoding would take more than MaxPametiObrazku with TextObrazekPrilisVelkyProPamet.
void NactiJpgZeStreamu(TStream* aProud, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku,
                       int32_t& aSirka, int32_t& aVyska, int64_t aMaxPixelu = LibovolnePixelu);
// The perspective background photograph of a drawing context, loaded once at the size
// needed; aObnovit drops the one it holds first. A missing file leaves none.
void InitD3Fotografie(tPlatno& aPlatno, const QString& aSoubor, int32_t aPotrebnaSirka, int32_t aPotrebnaVyska,
                      bool aObnovit);
void UlozJpgDoStreamu(const QImage& aBitmapa, TStream& aProud, int aKvalita);
void UlozJpgDoSouboru(const QImage& aBitmapa, const QString& aSoubor, int aKvalita);

bool ExifPrehazujeRozmery(uint8_t aOrientace);
void PouzijExifOrientaci(QImage& aBitmapa, uint8_t aOrientace);
void NactiExifInfo(const QString& aSoubor, tTvlExifInfo& aInfo);
// The stream's position is kept.
void NactiExifInfoZeStreamu(TStream* aProud, tTvlExifInfo& aInfo);
void NactiExifInfoZDat(const uint8_t* aData, int64_t aDelka, tTvlExifInfo& aInfo);

// Density into the JFIF header of encoded JPEG data; data without a JFIF segment
// right after the start marker are left as they are.
void NastavDpiJpg(QByteArray& aJpg, uint16_t aDpiX, uint16_t aDpiY);
// Density into the pHYs chunk of encoded PNG data, added when missing.
void NastavDpiPng(QByteArray& aPng, int32_t aDpi);

// Any picture Qt reads, as a 32-bit bitmap; an empty picture ends in the silent abort.
void NactiBitmapuZeStreamu(TStream& aProud, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska);
void NactiBitmapuZeSouboru(const QString& aSoubor, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska);
// The same, but 24-bit when the picture has no alpha channel (Windows bitmaps).
void NactiObrazekVeSvemFormatu(const QByteArray& aData, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska);

// WebP: with alpha a 32-bit bitmap, without a 24-bit one.
void NactiWebpZeStreamu(TStream& aProud, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska);
void NactiWebpZeSouboru(const QString& aSoubor, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska);
void NactiWebpZDat(const uint8_t* aData, int64_t aDelka, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska,
                   int64_t aMaxPixelu = LibovolnePixelu);
// Appends the encoding; a null bitmap writes nothing, a failed encoding writes nothing
// silently, a bitmap of another pixel format raises.
void UlozWebpDoStreamu(const QImage& aBitmapa, TStream& aProud, bool aBezeZtrat, float aKvalita);
void UlozWebpDoSouboru(const QImage& aBitmapa, const QString& aSoubor, bool aBezeZtrat, float aKvalita);
// A scrambled WebP texture file, descrambled whole from its first byte.
void NactiTvtx1(const QString& aSoubor, const tKodovaniDat1& aKodovani, QImage& aBitmapa, int32_t& aSirka,
                int32_t& aVyska);

void OtocVpravo(QImage& aBitmapa);
void OtocVlevo(QImage& aBitmapa);
void Otoc180(QImage& aBitmapa);
void OtocVpravoDo(const QImage& aZdroj, QImage& aCil);
void OtocVlevoDo(const QImage& aZdroj, QImage& aCil);
void Otoc180Do(const QImage& aZdroj, QImage& aCil);
void ZrcadlitVodorovne(QImage& aBitmapa);
void ZrcadlitSvisle(QImage& aBitmapa);

// The largest picture file read whole.
constexpr int64_t NejvetsiSouborObrazku = int64_t{512} << 20;

// The whole file in memory. Only a regular file of at most aNejvic bytes is read: a
// device, a pipe or a folder would never end or is no file at all. Raises EFOpenError
// with the cause in Czech when the file is such, larger, or cannot be read.
QByteArray NactiCelySoubor(const QString& aSoubor, int64_t aNejvic = NejvetsiSouborObrazku);
