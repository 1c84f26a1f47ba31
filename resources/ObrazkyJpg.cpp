// JPEG through libjpeg(-turbo): scaled decoding at 1/2, 1/4 and 1/8, the EXIF
// orientation, the scrambled container, and encoding for the tools.
#include "resources/Obrazky.h"

#include "canvas/Platno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/SimpleCrypto.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
#include <utility>
#include <vector>

namespace {

QString TextChybaJpg() {
  return QCoreApplication::translate("ObrazkyJpg", "Chyba při zpracování obrázku ve formátu JPEG.");
}

// libjpeg reports errors by calling error_exit, which must not return; the jump leaves
// the C code without unwinding through it.
struct tChybaJpg {
  // Must stay the first member: libjpeg hands the callbacks a pointer to this part only, and
  // ChybaJpg casts it back to the whole tChybaJpg to reach Skok.
  jpeg_error_mgr Spravce;
  std::jmp_buf Skok;
};

[[noreturn]] void ChybaJpg(j_common_ptr aInfo) { std::longjmp(reinterpret_cast<tChybaJpg*>(aInfo->err)->Skok, 1); }

// A file cut short only warns and is filled with grey; a damaged picture is a failure here.
void ZpravaJpg(j_common_ptr aInfo, int aUroven) {
  // Negative levels are warnings, the rest trace messages. Apart from the premature end of data
  // they are dropped, and decoding goes on with what libjpeg could recover.
  if (aUroven < 0 && aInfo->err->msg_code == JWRN_JPEG_EOF) ChybaJpg(aInfo);
}

void ZadnyVypis(j_common_ptr) {}

// jpeg_std_error fills in the whole manager, so the three replacements have to come after it. Skok
// is not set here: the caller must run setjmp on it before its first call that can fail.
void NastavChyby(tChybaJpg& aChyba) {
  jpeg_std_error(&aChyba.Spravce);
  aChyba.Spravce.error_exit = ChybaJpg;
  aChyba.Spravce.emit_message = ZpravaJpg;
  aChyba.Spravce.output_message = ZadnyVypis;
}

// The strongest reduction that still gives at least the wanted size.
int Delitel(int32_t w, int32_t h, int32_t aChciSirku, int32_t aChciVysku) {
  // Zero on either side means no wanted size, so full size. For 4000 × 3000 and a wanted 900 ×
  // 700, an eighth gives only 500 × 375, a quarter gives 1000 × 750, and the result is 4. The
  // division rounds down while libjpeg rounds the reduced size up, so the picture never comes out
  // smaller than tested.
  if (aChciSirku == 0 || aChciVysku == 0) return 1;
  for (int d : {8, 4, 2})
    if (w / d >= aChciSirku && h / d >= aChciVysku) return d;
  return 1;
}

// libjpeg does not convert CMYK to RGB itself. Each colour is what the ink lets through times what
// black lets through: inverted 200 with black 128 gives 200 * 128 / 255 = 100, and plain 55 with
// black 127 gives the same.
void CmykNaRgb(const uint8_t* aCmyk, uint8_t* aRgb, int aPocet, bool aInverzni) {
  for (int i = 0; i < aPocet; ++i, aCmyk += 4, aRgb += 3) {
    int k = aCmyk[3];
    for (int j = 0; j < 3; ++j) {
      int c = aCmyk[j];
      // Adobe's files hold the inks inverted.
      aRgb[j] = static_cast<uint8_t>(aInverzni ? c * k / 255 : (255 - c) * (255 - k) / 255);
    }
  }
}

enum tVysledekDekodovani { vdHotovo, vdChyba, vdPrilisVelky, vdPrilisMnohoPameti };

// What the decoding takes: a progressive picture's coefficients of every sample at full
// size (two bytes each), and the reduced picture it gives.
int64_t PametJpg(const jpeg_decompress_struct& aInfo) {
  // Counted in double and capped at 2^62, so that huge dimensions cannot overflow the conversion
  // to int64_t. A three-component 4000 × 3000 picture at one half takes 9,000,000 bytes, and
  // 72,000,000 more if progressive. The output size must have been computed before the call.
  const double koeficienty =
      aInfo.progressive_mode ? 2.0 * aInfo.image_width * aInfo.image_height * aInfo.num_components : 0;
  const double vysledek = 3.0 * aInfo.output_width * aInfo.output_height;
  return static_cast<int64_t>(std::min(koeficienty + vysledek, 0x1p62));
}

// Decodes into aBitmapa. Only plain data live in this frame, since the jump after a
// libjpeg failure skips destructors.
tVysledekDekodovani Dekoduj(const uint8_t* aData, int64_t aDelka, int32_t& aChciSirku, int32_t& aChciVysku,
                            bool aPrehodit, int64_t aMaxPixelu, int32_t& aSirka, int32_t& aVyska, int64_t& aPamet,
                            QImage& aBitmapa, std::vector<uint8_t>& aRadek) {
  jpeg_decompress_struct info;
  tChybaJpg chyba;
  info.err = &chyba.Spravce;
  NastavChyby(chyba);
  // Set before jpeg_create_decompress, which can itself fail. Every later libjpeg error lands
  // here; the picture and the row buffer belong to the caller, so the jump leaks neither.
  if (setjmp(chyba.Skok)) {
    jpeg_destroy_decompress(&info);
    return vdChyba;
  }
  jpeg_create_decompress(&info);
  // Beyond this the decoder fails instead of asking for more.
  info.mem->max_memory_to_use = MaxPametiJpg;
  // libjpeg reads straight from aData, which must stay valid until the decoding ends.
  jpeg_mem_src(&info, aData, static_cast<unsigned long>(aDelka));
  jpeg_read_header(&info, TRUE);
  const int32_t w = static_cast<int32_t>(info.image_width);
  const int32_t h = static_cast<int32_t>(info.image_height);
  // Handed out before the limits are checked, because the caller puts the size into its error
  // messages.
  aSirka = w;
  aVyska = h;
  if (int64_t(w) * h > aMaxPixelu) {
    jpeg_destroy_decompress(&info);
    return vdPrilisVelky;
  }
  // The wanted size is meant for the upright picture, while w and h are those of the stored one.
  // The swap must precede the ratio computation and the choice of the divisor.
  if (aPrehodit) std::swap(aChciSirku, aChciVysku);
  // A negative side is derived from the other by the aspect ratio: for a 4000 × 3000 picture, -1 ×
  // 600 becomes 800 × 600.
  if (aChciSirku < 0 && aChciVysku > 0 && h > 0) aChciSirku = static_cast<int32_t>(int64_t(aChciVysku) * w / h);
  if (aChciVysku < 0 && aChciSirku > 0 && w > 0) aChciVysku = static_cast<int32_t>(int64_t(aChciSirku) * h / w);
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned>(Delitel(w, h, aChciSirku, aChciVysku));
  // libjpeg can turn YCCK into CMYK but not into RGB, so both are taken as CMYK and finished by
  // CmykNaRgb.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  // Gives the reduced size without starting the decoding, so the memory limit is checked before
  // jpeg_start_decompress, which reads in all scans of a progressive picture.
  jpeg_calc_output_dimensions(&info);
  aPamet = PametJpg(info);
  if (aPamet > MaxPametiObrazku) {
    jpeg_destroy_decompress(&info);
    return vdPrilisMnohoPameti;
  }
  jpeg_start_decompress(&info);
  aBitmapa = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
  // Takes the same way out as a libjpeg error: the jump to setjmp above, which cleans up and
  // returns vdChyba.
  if (aBitmapa.isNull()) ChybaJpg(reinterpret_cast<j_common_ptr>(&info));
  aRadek.resize(size_t(info.output_width) * 4);
  while (info.output_scanline < info.output_height) {
    uint8_t* cil = aBitmapa.scanLine(static_cast<int>(info.output_scanline));
    // RGB rows are decoded directly into the bitmap; CMYK rows need four bytes a pixel and go
    // through aRadek.
    JSAMPROW radek = cmyk ? aRadek.data() : cil;
    jpeg_read_scanlines(&info, &radek, 1);
    if (cmyk) CmykNaRgb(aRadek.data(), cil, static_cast<int>(info.output_width), info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return vdHotovo;
}

// Expects a Format_RGB888 picture and a null aVystup, for which libjpeg allocates the buffer with
// malloc; the caller frees it. Pointer and length are final only after jpeg_finish_compress.
bool Koduj(const QImage& aBitmapa, int aKvalita, unsigned char*& aVystup, unsigned long& aDelka) {
  jpeg_compress_struct info;
  tChybaJpg chyba;
  info.err = &chyba.Spravce;
  NastavChyby(chyba);
  if (setjmp(chyba.Skok)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &aVystup, &aDelka);
  info.image_width = static_cast<JDIMENSION>(aBitmapa.width());
  info.image_height = static_cast<JDIMENSION>(aBitmapa.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set, and must precede jpeg_set_quality, whose tables it would
  // otherwise overwrite.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, aKvalita, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW radek = const_cast<uint8_t*>(aBitmapa.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &radek, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

// Reads from the stream's current position to its end. aSirka and aVyska receive the full size of
// the upright picture, not that of the possibly reduced bitmap. A failed decoding throws and
// leaves aBitmapa empty, since the result is moved there only at the end.
void NactiJpgZeStreamu(TStream* aProud, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku,
                       int32_t& aSirka, int32_t& aVyska, int64_t aMaxPixelu) {
  aBitmapa = QImage();
  if (!aProud) return;
  aSirka = 0;
  aVyska = 0;
  std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(aProud->Zbyva(), 0)));
  aProud->ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  tTvlExifInfo exif;
  NactiExifInfoZDat(data.data(), static_cast<int64_t>(data.size()), exif);
  const bool prehodit = ExifPrehazujeRozmery(exif.Orientation);
  std::vector<uint8_t> radek;
  int32_t w = 0, h = 0;
  int64_t pamet = 0;
  QImage vysledek;
  const tVysledekDekodovani v =
      data.empty() ? vdChyba
                   : Dekoduj(data.data(), static_cast<int64_t>(data.size()), aChciSirku, aChciVysku, prehodit, aMaxPixelu,
                             w, h, pamet, vysledek, radek);
  // Comes before the throws so that it also runs after a failure; pamet is still 0 if decoding
  // ended before the estimate.
  VratPametPoDekodovani(pamet);
  if (v == vdPrilisVelky) throw EReadError(TextObrazekPrilisVelky(w, h));
  if (v == vdPrilisMnohoPameti) throw EReadError(TextObrazekPrilisVelkyProPamet(w, h, pamet));
  if (v != vdHotovo) throw Exception(TextChybaJpg());
  if (exif.Orientation != 0) PouzijExifOrientaci(vysledek, exif.Orientation);
  // The reported size follows the turned picture: a stored 4000 × 3000 with orientation 6 is
  // reported as 3000 × 4000.
  if (prehodit) std::swap(w, h);
  aBitmapa = std::move(vysledek);
  aSirka = w;
  aVyska = h;
}

void NactiJpg(const QString& aSoubor, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku, int32_t& aSirka,
              int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  if (!QFileInfo(aSoubor).isFile()) return;
  TMemoryStream soubor(NactiCelySoubor(aSoubor));
  if (JeZakodovanyJpg(soubor)) {
    TMemoryStream prosty;
    DekodujJpg(soubor, prosty);
    // NactiJpgZeStreamu reads from the current position, so the unscrambled data must be rewound.
    prosty.SetPosition(0);
    NactiJpgZeStreamu(&prosty, aBitmapa, aChciSirku, aChciVysku, aSirka, aVyska);
  } else {
    NactiJpgZeStreamu(&soubor, aBitmapa, aChciSirku, aChciVysku, aSirka, aVyska);
  }
}

void InitD3Fotografie(tPlatno& aPlatno, const QString& aSoubor, int32_t aPotrebnaSirka, int32_t aPotrebnaVyska,
                      bool aObnovit) {
  // A photograph already held is kept, even if another file or size is asked for, unless aObnovit
  // drops it first.
  if (aObnovit) aPlatno.D3Fotografie.reset();
  if (aPlatno.D3Fotografie || aSoubor.isEmpty()) return;
  QImage obraz;
  int32_t w = 0, h = 0;
  NactiJpg(aSoubor, obraz, aPotrebnaSirka, aPotrebnaVyska, w, h);
  if (!obraz.isNull()) aPlatno.D3Fotografie = std::make_unique<QImage>(std::move(obraz));
}

void UlozJpgDoStreamu(const QImage& aBitmapa, TStream& aProud, int aKvalita) {
  const QImage rgb = aBitmapa.convertToFormat(QImage::Format_RGB888);
  unsigned char* vystup = nullptr;
  unsigned long delka = 0;
  const bool ok = !rgb.isNull() && Koduj(rgb, aKvalita, vystup, delka);
  if (ok) aProud.WriteBuffer(vystup, static_cast<int64_t>(delka));
  // The buffer came from malloc inside libjpeg, and is released before a failure is reported.
  std::free(vystup);
  if (!ok) throw Exception(TextChybaJpg());
}

void UlozJpgDoSouboru(const QImage& aBitmapa, const QString& aSoubor, int aKvalita) {
  TFileStream soubor(aSoubor, TFileStream::fmCreate);
  UlozJpgDoStreamu(aBitmapa, soubor, aKvalita);
}

QByteArray NactiCelySoubor(const QString& aSoubor, int64_t aNejvic) {
  const QFileInfo info(aSoubor);
  // Folders, devices and pipes are refused before opening; a path that does not exist is left to
  // TFileStream.
  if (info.exists() && !info.isFile())
    throw EFOpenError(QCoreApplication::translate("ObrazkyJpg", "Soubor \"%1\" nelze načíst: %2")
                          .arg(aSoubor, info.isDir()
                                            ? QCoreApplication::translate("ObrazkyJpg", "je to složka, ne soubor.")
                                            : QCoreApplication::translate(
                                                  "ObrazkyJpg", "není to běžný soubor, ale zařízení nebo roura.")));
  TFileStream soubor(aSoubor, TFileStream::fmOpenRead);
  // Checked before the buffer is allocated. The message shows whole megabytes: 67108864 >> 20 is
  // 64.
  if (soubor.Size() > aNejvic)
    throw EFOpenError(QCoreApplication::translate("ObrazkyJpg", "Soubor \"%1\" nelze načíst: je větší než %2 MB.")
                          .arg(aSoubor)
                          .arg(aNejvic >> 20));
  QByteArray data(static_cast<qsizetype>(soubor.Size()), Qt::Uninitialized);
  soubor.ReadBuffer(data.data(), data.size());
  return data;
}
