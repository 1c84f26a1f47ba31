#include "printing/PdfDokument.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_objects.h>
#include <hpdf_pdfa.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

void ZaznamenejChybu(HPDF_STATUS aChyba, HPDF_STATUS aPodrobnosti, void* aData) {
  auto* chyba = static_cast<HPDF_STATUS*>(aData);
  if (*chyba == HPDF_OK) *chyba = aChyba;
}

// An image stream holds data compressed by us; the dictionary names the filter itself,
// since libharu drops a Filter entry of a stream it did not compress.
HPDF_STATUS ZapisFiltrFlate(HPDF_Dict aDict, HPDF_Stream aProud) {
  return HPDF_Stream_WriteStr(aProud, "/Filter /FlateDecode\012");
}
HPDF_STATUS ZapisFiltrDct(HPDF_Dict aDict, HPDF_Stream aProud) {
  return HPDF_Stream_WriteStr(aProud, "/Filter /DCTDecode\012");
}

// One picture's compressed data in the document's spill file, read back when the file
// is saved; libharu reads it through the callbacks below.
struct tUsekOdkladani {
  int Soubor;
  off_t Zacatek;
  HPDF_UINT32 Delka;
  HPDF_UINT32 Pozice = 0;
};

HPDF_STATUS CtiUsek(HPDF_Stream aProud, HPDF_BYTE* aKam, HPDF_UINT* aKolik) {
  auto* u = static_cast<tUsekOdkladani*>(aProud->attr);
  const HPDF_UINT chtel = *aKolik;
  const HPDF_UINT zbyva = u->Delka - u->Pozice;
  const HPDF_UINT n = std::min(chtel, zbyva);
  HPDF_UINT precteno = 0;
  while (precteno < n) {
    const ssize_t r = pread(u->Soubor, aKam + precteno, n - precteno, u->Zacatek + u->Pozice + precteno);
    if (r <= 0) {
      *aKolik = precteno;
      return HPDF_FILE_IO_ERROR;
    }
    precteno += static_cast<HPDF_UINT>(r);
  }
  u->Pozice += n;
  *aKolik = n;
  return n < chtel ? HPDF_STREAM_EOF : HPDF_OK;
}

HPDF_STATUS PresunVUseku(HPDF_Stream aProud, HPDF_INT aPozice, HPDF_WhenceMode aOdkud) {
  auto* u = static_cast<tUsekOdkladani*>(aProud->attr);
  const int64_t od = aOdkud == HPDF_SEEK_SET ? 0 : aOdkud == HPDF_SEEK_CUR ? u->Pozice : u->Delka;
  const int64_t kam = od + aPozice;
  if (kam < 0 || kam > u->Delka) return HPDF_FILE_IO_ERROR;
  u->Pozice = static_cast<HPDF_UINT32>(kam);
  return HPDF_OK;
}

HPDF_INT32 PoziceVUseku(HPDF_Stream aProud) {
  return static_cast<HPDF_INT32>(static_cast<tUsekOdkladani*>(aProud->attr)->Pozice);
}

HPDF_UINT32 DelkaUseku(HPDF_Stream aProud) { return static_cast<tUsekOdkladani*>(aProud->attr)->Delka; }

// A text of the document information in UTF-16BE with its byte order mark.
HPDF_Binary TextPdf(HPDF_MMgr aMmgr, const QString& aText) {
  std::vector<HPDF_BYTE> bajty = {0xFE, 0xFF};
  for (const QChar z : aText) {
    bajty.push_back(static_cast<HPDF_BYTE>(z.unicode() >> 8));
    bajty.push_back(static_cast<HPDF_BYTE>(z.unicode() & 0xFF));
  }
  return HPDF_Binary_New(aMmgr, bajty.data(), static_cast<HPDF_UINT>(bajty.size()));
}

HPDF_Date DatumPdf(const QDateTime& aCas) {
  HPDF_Date d{};
  d.year = aCas.date().year();
  d.month = aCas.date().month();
  d.day = aCas.date().day();
  d.hour = aCas.time().hour();
  d.minutes = aCas.time().minute();
  d.seconds = aCas.time().second();
  d.ind = 'Z';
  return d;
}

}  // namespace

struct tPdfDokument::tData {
  HPDF_STATUS Chyba = HPDF_OK;
  HPDF_Doc Pdf = nullptr;
  HPDF_Page Stranka = nullptr;
  // The compressed pictures wait on disk, not in memory, so a document of many large
  // pages needs no more memory than one tile. Unnamed: it goes when closed.
  std::FILE* Odkladani = nullptr;
  off_t Konec = 0;
  std::vector<std::unique_ptr<tUsekOdkladani>> Useky;

  ~tData() {
    if (Odkladani) std::fclose(Odkladani);
  }
  // Appends to the spill file; raises when the disk refuses.
  void Odloz(const void* aData, size_t aDelka) {
    if (!Odkladani) Odkladani = std::tmpfile();
    if (!Odkladani || std::fwrite(aData, 1, aDelka, Odkladani) != aDelka)
      throw Exception(QStringLiteral("Obrázek stránky se nepodařilo uložit do dočasného souboru."));
    Konec += static_cast<off_t>(aDelka);
  }
};

tPdfDokument::tPdfDokument(const tNastaveniPdf& aNastaveni) : fData(std::make_unique<tData>()), fNastaveni(aNastaveni) {
  fData->Pdf = HPDF_New(ZaznamenejChybu, &fData->Chyba);
  if (!fData->Pdf) throw Exception(QStringLiteral("Pro dokument PDF není dost paměti."));
  HPDF_Doc pdf = fData->Pdf;
  // libharu takes the conformance only before the document is otherwise touched.
  if (aNastaveni.PdfA) HPDF_PDFA_SetPDFAConformance(pdf, HPDF_PDFA_1B);
  HPDF_SetCompressionMode(pdf, HPDF_COMP_TEXT | HPDF_COMP_METADATA);
  HPDF_SetPageMode(pdf, HPDF_PAGE_MODE_USE_NONE);
  HPDF_SetViewerPreference(pdf, HPDF_FIT_WINDOW);
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Tarvolin 6.25");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, "Tarvolin 6.25");
  const QDateTime ted = QDateTime::currentDateTimeUtc();
  HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, DatumPdf(ted));
  HPDF_SetInfoDateAttr(pdf, HPDF_INFO_MOD_DATE, DatumPdf(ted));
  Over("info");
  const std::pair<const char*, const QString*> texty[] = {{"Title", &aNastaveni.Titul},
                                                           {"Author", &aNastaveni.Autor},
                                                           {"Subject", &aNastaveni.Predmet},
                                                           {"Keywords", &aNastaveni.KlicovaSlova}};
  for (const auto& [klic, text] : texty)
    if (!text->isEmpty()) HPDF_Dict_Add(pdf->info, klic, TextPdf(pdf->mmgr, *text));
  if (aNastaveni.PdfA) {
    // The colours of the pictures are sRGB; PDF/A wants the profile as output intent.
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    HPDF_Dict profil = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
    HPDF_Dict_AddNumber(profil, "N", 3);
    profil->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    HPDF_Stream_Write(profil->stream, reinterpret_cast<const HPDF_BYTE*>(icc.constData()),
                      static_cast<HPDF_UINT>(icc.size()));
    HPDF_PDFA_AppendOutputIntents(pdf, "sRGB IEC61966-2.1", profil);
  }
  Over("nastavení");
}

tPdfDokument::~tPdfDokument() {
  if (fData->Pdf) HPDF_Free(fData->Pdf);
}

void tPdfDokument::Over(const char* aCo) const {
  if (fData->Chyba == HPDF_OK && HPDF_GetError(fData->Pdf) == HPDF_OK) return;
  throw Exception(Format(QStringLiteral("Dokument PDF se nepodařilo vytvořit (%s, chyba 0x%x)."),
                         {QString::fromLatin1(aCo), static_cast<Integer>(fData->Chyba != HPDF_OK
                                                                             ? fData->Chyba
                                                                             : HPDF_GetError(fData->Pdf))}));
}

void tPdfDokument::PridejStranku(Double aSirka, Double aVyska) {
  fData->Stranka = HPDF_AddPage(fData->Pdf);
  Over("stránka");
  HPDF_Page_SetWidth(fData->Stranka, static_cast<HPDF_REAL>(aSirka));
  HPDF_Page_SetHeight(fData->Stranka, static_cast<HPDF_REAL>(aVyska));
  Over("velikost stránky");
  ++fPocetStranek;
}

Boolean tPdfDokument::MaStranku() const { return fData->Stranka != nullptr; }

Double tPdfDokument::VyskaStranky() const {
  if (!fData->Stranka) throw Exception(QStringLiteral("Dokument PDF nemá stránku, na kterou by se kreslilo."));
  return HPDF_Page_GetHeight(fData->Stranka);
}

void tPdfDokument::VlozObrazek(const QImage& aDilek, Double x, Double y, Double w, Double h) {
  if (!fData->Stranka) throw Exception(QStringLiteral("Dokument PDF nemá stránku, na kterou by se kreslilo."));
  HPDF_Doc pdf = fData->Pdf;
  const QImage rgb = aDilek.convertToFormat(QImage::Format_RGB888);
  const off_t zacatek = fData->Konec;
  if (fNastaveni.JpgPouzit) {
    QByteArray jpg;
    QBuffer buffer(&jpg);
    buffer.open(QIODevice::WriteOnly);
    if (!rgb.save(&buffer, "JPG", std::clamp(fNastaveni.JpgKvalita, 1, 100)))
      throw Exception(QStringLiteral("Obrázek stránky se nepodařilo zkomprimovat do JPG."));
    fData->Odloz(jpg.constData(), static_cast<size_t>(jpg.size()));
  } else {
    // Row by row, so no second copy of the whole tile is made.
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
      throw Exception(QStringLiteral("Obrázek stránky se nepodařilo zkomprimovat."));
    std::vector<Bytef> vystup(1 << 16);
    const int radek = rgb.width() * 3;
    try {
      for (int r = 0; r <= rgb.height(); ++r) {
        const bool posledni = r == rgb.height();
        z.next_in = posledni ? nullptr : const_cast<Bytef*>(rgb.constScanLine(r));
        z.avail_in = posledni ? 0 : static_cast<uInt>(radek);
        int stav;
        do {
          z.next_out = vystup.data();
          z.avail_out = static_cast<uInt>(vystup.size());
          stav = deflate(&z, posledni ? Z_FINISH : Z_NO_FLUSH);
          const size_t hotovo = vystup.size() - z.avail_out;
          if (hotovo) fData->Odloz(vystup.data(), hotovo);
        } while (z.avail_out == 0 || (posledni && stav != Z_STREAM_END && stav != Z_STREAM_ERROR));
      }
    } catch (...) {
      deflateEnd(&z);
      throw;
    }
    deflateEnd(&z);
  }
  const off_t delka = fData->Konec - zacatek;
  if (delka > 0x7FFFFFFF) throw Exception(QStringLiteral("Obrázek stránky je pro PDF příliš velký."));
  auto usek = std::make_unique<tUsekOdkladani>(
      tUsekOdkladani{fileno(fData->Odkladani), zacatek, static_cast<HPDF_UINT32>(delka)});

  HPDF_Dict d = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
  Over("obrázek");
  HPDF_Stream_Free(d->stream);
  d->stream = HPDF_CallbackReader_New(pdf->mmgr, CtiUsek, PresunVUseku, PoziceVUseku, DelkaUseku, usek.get());
  fData->Useky.push_back(std::move(usek));
  Over("obrázek");
  d->header.obj_class |= HPDF_OSUBCLASS_XOBJECT;
  HPDF_Dict_AddName(d, "Type", "XObject");
  HPDF_Dict_AddName(d, "Subtype", "Image");
  HPDF_Dict_AddName(d, "ColorSpace", "DeviceRGB");
  HPDF_Dict_AddNumber(d, "Width", rgb.width());
  HPDF_Dict_AddNumber(d, "Height", rgb.height());
  HPDF_Dict_AddNumber(d, "BitsPerComponent", 8);
  d->write_fn = fNastaveni.JpgPouzit ? ZapisFiltrDct : ZapisFiltrFlate;
  Over("obrázek");
  HPDF_Page_DrawImage(fData->Stranka, d, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
                      static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
  Over("kreslení obrázku");
  ++fPocetObrazku;
}

void tPdfDokument::Uloz(const QString& aSoubor) {
  if (fPocetStranek == 0) throw Exception(QStringLiteral("Dokument PDF nemá žádnou stránku."));
  const QString docasny = aSoubor + QStringLiteral(".~tmp");
  const QByteArray jmeno = QFile::encodeName(docasny);
  if (fData->Odkladani && std::fflush(fData->Odkladani) != 0)
    throw Exception(Format(QStringLiteral("Soubor %s se nepodařilo zapsat."), {aSoubor}));
  HPDF_SaveToFile(fData->Pdf, jmeno.constData());
  if (fData->Chyba != HPDF_OK || HPDF_GetError(fData->Pdf) != HPDF_OK) {
    QFile::remove(docasny);
    throw Exception(Format(QStringLiteral("Soubor %s se nepodařilo zapsat."), {aSoubor}));
  }
  if (std::rename(jmeno.constData(), QFile::encodeName(aSoubor).constData()) != 0) {
    QFile::remove(docasny);
    throw Exception(Format(QStringLiteral("Soubor %s se nepodařilo zapsat."), {aSoubor}));
  }
}
