// One texture of the catalogue: its pictures, loaded when first asked for at the size
// needed, the preview cache and the substitute colour.
#include "resources/Textury.h"

#include "canvas/Kresleni2DBitmapy.h"
#include "core/Bajty.h"
#include "core/HsvUtil.h"
#include "core/Konfigurace.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/KodovaniDat.h"
#include "resources/Obrazky.h"
#include "resources/VlastniTextury.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace {

// Stands in when there is no pixel to average.
constexpr TColor SedaBarva = 0x808080;
const char ZnackaNahledu[4] = {'T', 'D', 'I', 0x1A};

// Replaces only the last suffix and keeps the folder as written: "a/b.c.png" with ".webp" gives
// "a/b.c.webp".
QString ZmenPriponu(const QString& aSoubor, const QString& aPripona) {
  const QFileInfo f(aSoubor);
  const QString slozka = aSoubor.left(aSoubor.size() - f.fileName().size());
  return slozka + f.completeBaseName() + aPripona;
}

// The suffix with its dot, in upper case, so "x.png" gives ".PNG"; empty for a name without a dot.
QString PriponaVelka(const QString& aSoubor) {
  const QString jmeno = QFileInfo(aSoubor).fileName();
  const qsizetype t = jmeno.lastIndexOf(QLatin1Char('.'));
  return t < 0 ? QString() : jmeno.mid(t).toUpper();
}

// Stores the pixel size of the original picture beside its cached preview. The mark takes 4 bytes
// and the next fields 2, 1 and 3, so the width lies at offset 10 and the height at 14;
// NactiInfoNahledu relies on these offsets.
void UlozInfoNahledu(const QString& aSoubor, int32_t aSirka, int32_t aVyska) {
  TFileStream s(aSoubor, TFileStream::fmCreate);
  s.WriteBuffer(ZnackaNahledu, 4);
  s.WriteValue<uint16_t>(625);
  s.WriteValue<uint8_t>(0);
  const uint8_t nuly[3] = {};
  s.WriteBuffer(nuly, 3);
  s.WriteValue<int32_t>(aSirka);
  s.WriteValue<int32_t>(aVyska);
}

// Answers 0 × 0 when the file is missing, too short or has another mark. Both numbers are read
// before either is assigned, so a file cut off after the width does not leave half a size.
void NactiInfoNahledu(const QString& aSoubor, int32_t& aSirka, int32_t& aVyska) {
  aSirka = 0;
  aVyska = 0;
  try {
    TFileStream s(aSoubor, TFileStream::fmOpenRead);
    char znacka[4];
    s.ReadBuffer(znacka, 4);
    if (std::memcmp(znacka, ZnackaNahledu, 4) != 0) return;
    s.SetPosition(10);
    const int32_t w = s.ReadValue<int32_t>();
    const int32_t h = s.ReadValue<int32_t>();
    aSirka = w;
    aVyska = h;
  } catch (const Exception&) {
  }
}

// Red and blue change places for OpenGL: Qt formats name the order they hold.
QImage DoPoradiOpenGL(const QImage& aBitmapa) {
  return JeBitmapa24(aBitmapa) ? aBitmapa : aBitmapa.convertToFormat(QImage::Format_RGBA8888);
}

// A picture of a user texture carried by a project: its data identify their format.
QImage CtiDataObrazku(TMemoryStream& aData, int32_t aVelikost, int32_t& aSirka, int32_t& aVyska) {
  QImage b;
  const uint8_t* p = aData.Memory();
  const int64_t n = aData.Size();
  // JPEG data start with FF D8. WebP has "RIFF" at 0 and "WEBP" at 8, hence the minimum of 12
  // bytes; the lengths are tested first so that short data are not read past their end.
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xD8) {
    NactiJpgZeStreamu(&aData, b, aVelikost, aVelikost, aSirka, aVyska);
  } else if (n >= 12 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0) {
    NactiWebpZeStreamu(aData, b, aSirka, aVyska);
  } else {
    NactiObrazekVeSvemFormatu(QByteArray(reinterpret_cast<const char*>(p), n), b, aSirka, aVyska);
  }
  return b;
}

}  // namespace

tTextura::tTextura(int32_t aInterniTexturaId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                   double aSirkaM, double aVyskaM)
    : fID(utVestavena, aInterniTexturaId) {
  fSoubor = aSoubor;
  // A bare file name is taken from the texture folder; a name that already has a folder stays.
  if (!fSoubor.isEmpty() && !tSlozkyTextur::MaSlozku(fSoubor)) fSoubor = SlozkyTextur.Textury + fSoubor;
  fNazev = aNazev.isEmpty() ? aSoubor : aNazev;
  const QString pripona = PriponaVelka(fNazev);
  // The suffix was taken before the loop, so at most one is removed: "a.png.jpg" becomes "a.png".
  for (const char* p : {".BMP", ".JPG", ".JPEG", ".PNG", ".WEBP"})
    if (pripona == QLatin1String(p)) fNazev.chop(pripona.size());
  fKategorie = aKategorie;
  fSirkaM = fOrigSirkaM = aSirkaM;
  // A height of zero or less means a square texture.
  fVyskaM = fOrigVyskaM = aVyskaM <= 0 ? aSirkaM : aVyskaM;
  // Without a category the part of the name before the first dash is used: "Dub - tmavý" gives
  // "Dub". A name without a dash becomes its own category.
  if (fKategorie.isEmpty()) fKategorie = fNazev.section(QLatin1Char('-'), 0, 0).trimmed();
  NastavDelitelnost(1, 1, 1, 1, 64, 64);
}

// A texture of the user: with aProjekt it belongs to that project and its picture comes from the
// project's data, without it from a file in the user's texture folder. Unlike a built-in texture,
// it keeps the suffix in its name.
tTextura::tTextura(const TBytes& aExterniTexturaUid, const tDefiniceVlastnichTextur* aProjekt, const QString& aSoubor,
                   const QString& aKategorie, const QString& aNazev, double aSirkaM, double aVyskaM)
    : fID(aProjekt ? utVlastniProjektu : utVlastni, aExterniTexturaUid, aProjekt) {
  fSoubor = aSoubor;
  if (!fSoubor.isEmpty() && !tSlozkyTextur::MaSlozku(fSoubor)) fSoubor = SlozkyTextur.VlastniTextury() + fSoubor;
  fNazev = aNazev.isEmpty() ? aSoubor : aNazev;
  fKategorie = aKategorie;
  fSirkaM = fOrigSirkaM = aSirkaM;
  fVyskaM = fOrigVyskaM = aVyskaM <= 0 ? aSirkaM : aVyskaM;
  if (fKategorie.isEmpty()) fKategorie = fNazev.section(QLatin1Char('-'), 0, 0).trimmed();
  NastavDelitelnost(1, 1, 1, 1, 64, 64);
}

// Sets into how many tiles the picture divides in each direction, how many must at least remain,
// and the smallest tile in pixels. The counts of the loaded pictures go back to 1 and nothing is
// reloaded, so this belongs before the first load.
void tTextura::NastavDelitelnost(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                                 int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY) {
  fOrigDelitelnostX = aDelitelnostX;
  fOrigDelitelnostY = aDelitelnostY;
  fMinDelitelnostX = aMinDelitelnostX;
  fMinDelitelnostY = aMinDelitelnostY;
  fMinVelikostDilkuPxX = aMinVelikostDilkuPxX;
  fMinVelikostDilkuPxY = aMinVelikostDilkuPxY;
  fImgDelitelnostX = fNahledDelitelnostX = 1;
  fImgDelitelnostY = fNahledDelitelnostY = 1;
}

// The pointer leads to the member itself, so it must not be used for the picture after UvolniImg.
// After a failed load the answer is nullptr with no new attempt.
const QImage* tTextura::ImageBmp() {
  if (fChyba) return nullptr;
  NactiObrazekTextury(false);
  return fImg.isNull() ? nullptr : &fImg;
}

// Does not stop at fChyba: a preview loaded earlier is still given when the full picture failed
// later.
const QImage* tTextura::DejNahled() {
  NactiObrazekTextury(true);
  const QImage& n = fImgJakoNahled ? fImg : fImgNahled;
  return n.isNull() ? nullptr : &n;
}

// A single preview load is enough, since loading settles the colour even when it fails.
TColor tTextura::NahradniBarva() {
  if (!fNahradniBarvaSpocitana) NactiObrazekTextury(true);
  return fNahradniBarva;
}

// Loads the full picture. The format decides, so a 32-bit picture counts as transparent even if
// all its pixels are opaque.
bool tTextura::TexturaJePruhledna() {
  const QImage* b = ImageBmp();
  return b && JeBitmapa32(*b);
}

bool tTextura::JeStejnaExterniTextura(const TBytes& aExterniTexturaUid) const {
  return fID.Umisteni() != utVestavena && fID.ExterniTexturaUid() == aExterniTexturaUid;
}

void tTextura::SpocitejNahradniBarvu(const QImage& aZdroj) {
  fNahradniBarva = SedaBarva;
  // Set before the early returns, so an unusable picture keeps the grey and is not tried again.
  fNahradniBarvaSpocitana = true;
  const bool je24 = JeBitmapa24(aZdroj);
  if (aZdroj.isNull() || (!je24 && !JeBitmapa32(aZdroj))) return;
  const QImage b = je24 ? aZdroj : aZdroj.convertToFormat(QImage::Format_ARGB32);
  uint64_t r = 0, g = 0, m = 0, pocet = 0;
  for (int y = 0; y < b.height(); ++y) {
    const uint8_t* p = b.constScanLine(y);
    for (int x = 0; x < b.width(); ++x) {
      if (je24) {
        r += p[0], g += p[1], m += p[2], p += 3;
      } else {
        // ARGB32 lies in memory as blue, green, red, alpha on little-endian machines, while the
        // 24-bit branch reads red first. Pixels with alpha up to 128 are left out, so hidden
        // colours do not tint the average.
        if (p[3] > 128) r += p[2], g += p[1], m += p[0], ++pocet;
        p += 4;
        continue;
      }
      ++pocet;
    }
  }
  if (pocet == 0) return;
  auto prumer = [pocet](uint64_t s) { return static_cast<TColor>(std::nearbyint(double(s) / double(pocet))); };
  // Red goes into the lowest byte: averages of 200, 100 and 50 give 0x3264C8.
  fNahradniBarva = prumer(r) | (prumer(g) << 8) | (prumer(m) << 16);
}

// The cache name joins the preview size with a SHA-1 of the upper-cased path, two bytes per UTF-16
// unit. Letter case therefore makes no difference, and each preview size has its own file. Empty
// when the texture has no file.
QString tTextura::DejSouborNahledu(int32_t aVelikost) const {
  if (fSoubor.isEmpty()) return {};
  const QString velke = fSoubor.toUpper();
  const TBytes h = Sha1ZBufferu(velke.utf16(), static_cast<int>(velke.size() * 2));
  return SlozkyTextur.Nahledy() + QString::number(aVelikost) + QLatin1Char('-') + BajtyNaHex(h, 20) +
         QStringLiteral(".webp");
}

// Crops a picture of repeated tiles to fewer of them, so that each stays legible after shrinking
// to about aVelikost squared. For 4 × 4 tiles, size 128 and a smallest tile of 64, 128 / 64 leaves
// 2 × 2, and a picture of 1000 × 1000 is cut to 500 × 500. One that already fits the area is left
// whole.
void tTextura::UpravDelitelnost(QImage& aBitmapa, int32_t aVelikost, int32_t aDx, int32_t aDy, int32_t& aNx,
                                int32_t& aNy) const {
  aNx = aDx;
  aNy = aDy;
  if ((aDx <= 1 && aDy <= 1) || int64_t(aVelikost) * aVelikost >= int64_t(aBitmapa.width()) * aBitmapa.height())
    return;
  const int32_t hx = std::min(fMinVelikostDilkuPxX > 0 ? aVelikost / fMinVelikostDilkuPxX : aDx, aDx);
  const int32_t hy = std::min(fMinVelikostDilkuPxY > 0 ? aVelikost / fMinVelikostDilkuPxY : aDy, aDy);
  if (hx >= aDx && hy >= aDy) return;
  // The lower bound lies between 1 and the present count. It matters for small previews: 48 / 64
  // gives 0 tiles, which is raised to at least 1.
  auto nejmene = [](int32_t aMin, int32_t d) { return std::max(std::min(aMin, d), 1); };
  aNx = std::max(hx, nejmene(fMinDelitelnostX, aDx));
  aNy = std::max(hy, nejmene(fMinDelitelnostY, aDy));
  if (aNx == aDx && aNy == aDy) return;
  aBitmapa = aBitmapa.copy(0, 0, int(int64_t(aBitmapa.width()) * aNx / aDx), int(int64_t(aBitmapa.height()) * aNy / aDy));
}

void tTextura::NactiObrazekTextury(bool aNahled) {
  // Each picture is loaded once, and after a failure neither is tried again.
  if (fChyba || (!aNahled && !fImg.isNull()) || (aNahled && (!fImgNahled.isNull() || fImgJakoNahled))) return;
  int32_t s;
  QString p;
  bool vCache = false;
  if (!aNahled) {
    // The setting doubles the side with each step, from 64 at 0 to 4096 at 6, where it is capped.
    s = 64 << std::min<int>(Konfigurace().TexturyMaxSize, 6);
  } else {
    s = fKatalog ? std::max(fKatalog->VelikostNahleduPx(), 48) : 64;
    p = DejSouborNahledu(s);
    vCache = !p.isEmpty() && QFileInfo(p).isFile();
  }
  // With no cached file, a full picture already in memory saves reading the source again.
  if (aNahled && !vCache && !fImg.isNull()) {
    NahledZPlnehoObrazku(s);
    return;
  }
  NactiZeZdroje(aNahled, s, p, vCache);
}

// Reads the unprocessed picture and stores its pixel size in fOrigSirkaPx and fOrigVyskaPx.
// Missing project data or an unknown suffix give a null image, which the caller turns into a
// failure; a missing file leaves through Abort.
QImage tTextura::NactiZdroj(bool aNahled, const QString& aSouborNahledu, bool aVCache, int32_t aVelikost) {
  QImage b;
  if (fID.Umisteni() == utVlastniProjektu) {
    const tDefiniceVlastniTextury* d = fID.Projekt() ? fID.Projekt()->NajdiPodleUid(fID.ExterniTexturaUid()) : nullptr;
    std::unique_ptr<TMemoryStream> data = d ? d->DejNactenaDataObrazku() : nullptr;
    if (data) b = CtiDataObrazku(*data, aVelikost, fOrigSirkaPx, fOrigVyskaPx);
    return b;
  }
  QString f = aNahled && aVCache ? aSouborNahledu : fSoubor;
  // A missing file may exist under the same name as WebP or JPEG, tried in that order; the reader
  // is then chosen by the suffix actually found.
  if (!QFileInfo(f).isFile()) {
    const QString webp = ZmenPriponu(f, QStringLiteral(".webp"));
    const QString jpg = ZmenPriponu(f, QStringLiteral(".jpg"));
    if (QFileInfo(webp).isFile())
      f = webp;
    else if (QFileInfo(jpg).isFile())
      f = jpg;
    else
      Abort();
  }
  const QString pripona = PriponaVelka(f);
  if (pripona == QLatin1String(".PNG")) {
    NactiBitmapuZeSouboru(f, b, fOrigSirkaPx, fOrigVyskaPx);
  } else if (pripona == QLatin1String(".BMP")) {
    NactiObrazekVeSvemFormatu(NactiCelySoubor(f), b, fOrigSirkaPx, fOrigVyskaPx);
  } else if (pripona == QLatin1String(".WEBP")) {
    NactiWebpZeSouboru(f, b, fOrigSirkaPx, fOrigVyskaPx);
  } else if (pripona == QLatin1String(".JPG") || pripona == QLatin1String(".JPEG")) {
    NactiJpg(f, b, aVelikost, aVelikost, fOrigSirkaPx, fOrigVyskaPx);
    if (b.isNull()) Abort();
  } else if (pripona == QLatin1String(".TVTX1")) {
    NactiTvtx1(f, KodovaniTextur(), b, fOrigSirkaPx, fOrigVyskaPx);
  }
  return b;
}

void tTextura::NactiZeZdroje(bool aNahled, int32_t s, const QString& aSouborNahledu, bool aVCache) {
  try {
    fSirkaPx = 0;
    fVyskaPx = 0;
    QImage w = NactiZdroj(aNahled, aSouborNahledu, aVCache, s);
    const bool zCache = aNahled && aVCache && fID.Umisteni() != utVlastniProjektu;
    if (!aNahled) {
      fImgDelitelnostX = fOrigDelitelnostX;
      fImgDelitelnostY = fOrigDelitelnostY;
    } else if (zCache) {
      fNahledDelitelnostX = fNahledDelitelnostY = 1;
    } else {
      fNahledDelitelnostX = fOrigDelitelnostX;
      fNahledDelitelnostY = fOrigDelitelnostY;
    }
    // Runs before cropping, so the colour averages the picture as read, and before the null test,
    // so a failed picture gets the grey.
    if (!fNahradniBarvaSpocitana) SpocitejNahradniBarvu(w);
    if (w.isNull()) {
      fChyba = true;
      return;
    }
    if (aNahled && !zCache) {
      // The counts go in by value and come back by reference, so the same fields can serve as
      // input and result.
      UpravDelitelnost(w, s, fNahledDelitelnostX, fNahledDelitelnostY, fNahledDelitelnostX, fNahledDelitelnostY);
    } else if (!aNahled) {
      int32_t nx, ny;
      UpravDelitelnost(w, s, fImgDelitelnostX, fImgDelitelnostY, nx, ny);
      if (nx != fImgDelitelnostX || ny != fImgDelitelnostY) {
        // Fewer tiles cover less ground: 2 of 4 columns turn a width of 2 m into 1 m, which keeps
        // the pattern's real scale.
        fSirkaM = fOrigSirkaM * nx / fOrigDelitelnostX;
        fVyskaM = fOrigVyskaM * ny / fOrigDelitelnostY;
      }
      fImgDelitelnostX = nx;
      fImgDelitelnostY = ny;
    }
    const double plocha = double(w.width()) * w.height();
    // The limit is on area, not on the longer side: 1024 × 256 with s = 256 gives k = 0.5 and 512
    // × 128. Pictures are never enlarged.
    const double k = plocha > 0 ? std::sqrt(double(s) * s / plocha) : 1;
    if (k < 1) ZmensiBitmapu(&w, k);
    // Only a source larger than the preview area is worth caching; a smaller one is read directly
    // each time.
    if (aNahled && !zCache && int64_t(s) * s < int64_t(fOrigSirkaPx) * fOrigVyskaPx) {
      QDir().mkpath(QFileInfo(aSouborNahledu).absolutePath());
      UlozWebpDoSouboru(w, aSouborNahledu, true, 0);
      UlozInfoNahledu(ZmenPriponu(aSouborNahledu, QStringLiteral(".dat")), fOrigSirkaPx, fOrigVyskaPx);
    } else if (zCache) {
      // Reading the cached file left the preview's own size in these fields; the stored size of
      // the original replaces it.
      NactiInfoNahledu(ZmenPriponu(aSouborNahledu, QStringLiteral(".dat")), fOrigSirkaPx, fOrigVyskaPx);
    }
    w = DoPoradiOpenGL(w);
    fSirkaPx = w.width();
    fVyskaPx = w.height();
    if (aNahled) {
      fImgNahled = std::move(w);
      fImgJakoNahled = false;
    } else {
      fImg = std::move(w);
    }
  } catch (const EAbort&) {
    // Caught ahead of the general handler, so a missing file marks the texture as failed without a
    // message, while other errors are shown.
    fChyba = true;
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
    fChyba = true;
  }
  // A picture that could not be read stands in grey, not in the black of no colour yet.
  if (fChyba && !fNahradniBarvaSpocitana) SpocitejNahradniBarvu(QImage());
}

// Makes the preview from the full picture in memory. The copy starts from the counts left after
// the full picture was cropped, and cropping may lower them again.
void tTextura::NahledZPlnehoObrazku(int32_t s) {
  if (s < fImg.width()) {
    QImage n = fImg.copy();
    UpravDelitelnost(n, s, fImgDelitelnostX, fImgDelitelnostY, fNahledDelitelnostX, fNahledDelitelnostY);
    const double k = std::sqrt(double(s) * s / (double(n.width()) * n.height()));
    if (k < 1) ZmensiBitmapu(&n, k);
    fImgNahled = std::move(n);
  } else {
    // The full picture is small enough to serve as the preview too; the flag shares it instead of
    // holding a second copy.
    fImgJakoNahled = true;
    fNahledDelitelnostX = fImgDelitelnostX;
    fNahledDelitelnostY = fImgDelitelnostY;
  }
}

void tTextura::UvolniImg() {
  fImg = QImage();
  fSirkaPx = 0;
  fVyskaPx = -1;
  // A load may have cropped tiles and reduced the real size, so both return to the original values
  // before the next one. Clearing the shared flag makes DejNahled load a preview again if it has
  // none of its own.
  fSirkaM = fOrigSirkaM;
  fVyskaM = fOrigVyskaM;
  fImgDelitelnostX = fOrigDelitelnostX;
  fImgDelitelnostY = fOrigDelitelnostY;
  fImgJakoNahled = false;
}

void tTextura::UvolniNahled() {
  fImgNahled = QImage();
  // A shared preview is the full picture, so releasing one releases both.
  if (fImgJakoNahled) UvolniImg();
}

void tTextura::FillRect(QPainter& aPainter, const QRect& aRect, int32_t aHShift, int32_t aSShift, int32_t aVShift) {
  const QImage* nahled = DejNahled();
  if (!nahled) return;
  // The colour shift works on a copy, so the stored preview stays as loaded.
  QImage w = nahled->copy();
  UpravHsvBitmapy(w, aHShift, aSShift, aVShift);
  if (w.isNull() || w.width() <= 0 || w.height() <= 0) return;
  const bool pruhledny = JeBitmapa32(w);
  for (int y = aRect.top(); y <= aRect.bottom(); y += w.height())
    for (int x = aRect.left(); x <= aRect.right(); x += w.width()) {
      // QRect's right and bottom are inclusive, hence the + 1. In a rectangle of x 0 to 99,
      // 64-pixel tiles start at 0 and 64, and the second is clipped to 36.
      const QRect cil(x, y, std::min(w.width(), aRect.right() + 1 - x), std::min(w.height(), aRect.bottom() + 1 - y));
      const QRect zdroj(0, 0, cil.width(), cil.height());
      if (!pruhledny) {
        aPainter.drawImage(cil, w, zdroj);
        continue;
      }
      // Transparent parts show the checkerboard; half-transparent pixels count as transparent.
      QImage dilek(cil.size(), QImage::Format_RGB888);
      VyplnVzoremPozadi(dilek);
      const QImage z = w.convertToFormat(QImage::Format_ARGB32);
      for (int i = 0; i < cil.height(); ++i)
        for (int j = 0; j < cil.width(); ++j) {
          const int r = std::min(zdroj.top() + i * (zdroj.height() - 1) / cil.height(), z.height() - 1);
          const int c = std::min(zdroj.left() + j * (zdroj.width() - 1) / cil.width(), z.width() - 1);
          const QRgb px = z.pixel(c, r);
          if (qAlpha(px) > 128) dilek.setPixel(j, i, px | 0xFF000000u);
        }
      aPainter.drawImage(cil, dilek);
    }
}
