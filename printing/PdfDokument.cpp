#include "printing/PdfDokument.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_objects.h>
#include <hpdf_pdfa.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <unistd.h>
#include <vector>
#include <QCoreApplication>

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
// is saved; libharu reads it through the callbacks below. Pictures are compressed side
// by side, so the data of one may lie in several runs of the file, in order.
struct tUsekOdkladani {
  int Soubor = -1;
  // Where each run starts in the spill file and where in the picture's data.
  std::vector<off_t> Zacatky;
  std::vector<HPDF_UINT32> Od;
  HPDF_UINT32 Delka = 0;
  HPDF_UINT32 Pozice = 0;
};

HPDF_STATUS CtiUsek(HPDF_Stream aProud, HPDF_BYTE* aKam, HPDF_UINT* aKolik) {
  auto* u = static_cast<tUsekOdkladani*>(aProud->attr);
  const HPDF_UINT chtel = *aKolik;
  const HPDF_UINT n = std::min(chtel, u->Delka - u->Pozice);
  HPDF_UINT precteno = 0;
  while (precteno < n) {
    const size_t i = static_cast<size_t>(std::upper_bound(u->Od.begin(), u->Od.end(), u->Pozice) - u->Od.begin()) - 1;
    const HPDF_UINT32 konecBehu = i + 1 < u->Od.size() ? u->Od[i + 1] : u->Delka;
    const HPDF_UINT kolik = std::min<HPDF_UINT>(n - precteno, konecBehu - u->Pozice);
    const ssize_t r = pread(u->Soubor, aKam + precteno, kolik, u->Zacatky[i] + (u->Pozice - u->Od[i]));
    if (r <= 0) {
      *aKolik = precteno;
      return HPDF_FILE_IO_ERROR;
    }
    precteno += static_cast<HPDF_UINT>(r);
    u->Pozice += static_cast<HPDF_UINT32>(r);
  }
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

// The document information once more as XMP, which is what PDF/A readers take: the same
// title, author, subject, keywords, program and dates, and the part and level it keeps.
QByteArray XmpPdfA(const tNastaveniPdf& n, const QString& aProgram, const QDateTime& aCas) {
  const auto xml = [](const QString& aText) { return aText.toHtmlEscaped(); };
  const auto vychozi = [&](const char* aPole, const QString& aText) {
    return aText.isEmpty() ? QString()
                           : QStringLiteral("<dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:%1>")
                                 .arg(QLatin1String(aPole), xml(aText));
  };
  QString dc = QStringLiteral("<dc:format>application/pdf</dc:format>") + vychozi("title", n.Titul) +
               vychozi("description", n.Predmet);
  if (!n.Autor.isEmpty())
    dc += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>").arg(xml(n.Autor));
  const QString klicova =
      n.KlicovaSlova.isEmpty() ? QString() : QStringLiteral("<pdf:Keywords>%1</pdf:Keywords>").arg(xml(n.KlicovaSlova));
  const QString cas = aCas.toString(Qt::ISODate);
  return QStringLiteral(
             "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
             "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
             "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">"
             "<pdfaid:part>1</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance></rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">"
             "<pdf:Producer>%2</pdf:Producer>%3</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
             "<xmp:CreatorTool>%2</xmp:CreatorTool><xmp:CreateDate>%4</xmp:CreateDate>"
             "<xmp:ModifyDate>%4</xmp:ModifyDate></rdf:Description>\n"
             "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>")
      .arg(dc, xml(aProgram), klicova, cas)
      .toUtf8();
}

}  // namespace

struct tPdfDokument::tData {
  HPDF_STATUS Chyba = HPDF_OK;
  HPDF_Doc Pdf = nullptr;
  HPDF_Page Stranka = nullptr;
  // The compressed pictures wait on disk, not in memory, so a document of many large
  // pages needs no more memory than the tiles being compressed. Unnamed: it goes when
  // closed.
  std::FILE* Odkladani = nullptr;
  off_t Konec = 0;
  std::vector<std::unique_ptr<tUsekOdkladani>> Useky;

  // Pictures are compressed on the thread pool; the spill file, the runs and the first
  // failure are shared under the lock.
  std::mutex Zamek;
  std::condition_variable Dokonceno;
  Integer Rozpracovano = 0;
  QString ChybaKomprese;

  ~tData() {
    Pockej(0);
    if (Odkladani) std::fclose(Odkladani);
  }
  // Waits until no more than aNejvyse pictures are being compressed.
  void Pockej(Integer aNejvyse) {
    std::unique_lock zamek(Zamek);
    Dokonceno.wait(zamek, [&] { return Rozpracovano <= aNejvyse; });
  }
  // Raises the first failure of a compression.
  void OverKompresi() {
    const std::lock_guard zamek(Zamek);
    if (!ChybaKomprese.isEmpty()) throw Exception(ChybaKomprese);
  }
  // Appends a run of aUsek's data to the spill file; raises when the disk refuses.
  void Odloz(tUsekOdkladani& aUsek, const void* aData, size_t aDelka) {
    if (aDelka == 0) return;
    const std::lock_guard zamek(Zamek);
    if (!Odkladani) Odkladani = std::tmpfile();
    if (!Odkladani || std::fwrite(aData, 1, aDelka, Odkladani) != aDelka)
      throw Exception(
          QCoreApplication::translate("PdfDokument", "Obrázek stránky se nepodařilo uložit do dočasného souboru."));
    if (aUsek.Delka + aDelka > 0x7FFFFFFF)
      throw Exception(QCoreApplication::translate("PdfDokument", "Obrázek stránky je pro PDF příliš velký."));
    aUsek.Soubor = fileno(Odkladani);
    aUsek.Zacatky.push_back(Konec);
    aUsek.Od.push_back(aUsek.Delka);
    aUsek.Delka += static_cast<HPDF_UINT32>(aDelka);
    Konec += static_cast<off_t>(aDelka);
  }
  void Zkomprimuj(QImage aDilek, Boolean aJpg, Integer aKvalita, tUsekOdkladani& aUsek);
};

namespace {

// A tile's pixels as the PDF wants them, 8-bit RGB, a band of rows at a time, so that no
// second copy of the whole tile is made.
constexpr int RadkuPasu = 32;

QImage PasRgb(const QImage& aDilek, int aOd) {
  const int n = std::min(RadkuPasu, aDilek.height() - aOd);
  const QImage pas(aDilek.constScanLine(aOd), aDilek.width(), n, aDilek.bytesPerLine(), aDilek.format());
  return pas.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

void tPdfDokument::tData::Zkomprimuj(QImage aDilek, Boolean aJpg, Integer aKvalita, tUsekOdkladani& aUsek) {
  if (aDilek.colorCount() > 0) aDilek = aDilek.convertToFormat(QImage::Format_RGB888);
  if (aJpg) {
    QByteArray jpg;
    QBuffer buffer(&jpg);
    buffer.open(QIODevice::WriteOnly);
    if (!aDilek.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", std::clamp(aKvalita, 1, 100)))
      throw Exception(QCoreApplication::translate("PdfDokument", "Obrázek stránky se nepodařilo zkomprimovat do JPG."));
    Odloz(aUsek, jpg.constData(), static_cast<size_t>(jpg.size()));
    return;
  }
  z_stream z{};
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Exception(QCoreApplication::translate("PdfDokument", "Obrázek stránky se nepodařilo zkomprimovat."));
  // Written out in runs of 1 MB, so that a tile seldom needs more than one or two.
  std::vector<Bytef> vystup(1 << 20);
  size_t plno = 0;
  try {
    QImage pas;
    for (int r = 0; r <= aDilek.height(); ++r) {
      const bool posledni = r == aDilek.height();
      if (!posledni && r % RadkuPasu == 0) pas = PasRgb(aDilek, r);
      z.next_in = posledni ? nullptr : const_cast<Bytef*>(pas.constScanLine(r % RadkuPasu));
      z.avail_in = posledni ? 0 : static_cast<uInt>(aDilek.width() * 3);
      int stav;
      do {
        z.next_out = vystup.data() + plno;
        z.avail_out = static_cast<uInt>(vystup.size() - plno);
        stav = deflate(&z, posledni ? Z_FINISH : Z_NO_FLUSH);
        plno = vystup.size() - z.avail_out;
        if (plno == vystup.size() || (posledni && stav == Z_STREAM_END)) {
          Odloz(aUsek, vystup.data(), plno);
          plno = 0;
        }
      } while (z.avail_out == 0 || (posledni && stav != Z_STREAM_END && stav != Z_STREAM_ERROR));
      if (stav == Z_STREAM_ERROR)
        throw Exception(QCoreApplication::translate("PdfDokument", "Obrázek stránky se nepodařilo zkomprimovat."));
    }
  } catch (...) {
    deflateEnd(&z);
    throw;
  }
  deflateEnd(&z);
}

tPdfDokument::tPdfDokument(const tNastaveniPdf& aNastaveni) : fData(std::make_unique<tData>()), fNastaveni(aNastaveni) {
  fData->Pdf = HPDF_New(ZaznamenejChybu, &fData->Chyba);
  if (!fData->Pdf) throw Exception(QCoreApplication::translate("PdfDokument", "Pro dokument PDF není dost paměti."));
  HPDF_Doc pdf = fData->Pdf;
  // libharu takes the conformance only before the document is otherwise touched.
  if (aNastaveni.PdfA) HPDF_PDFA_SetPDFAConformance(pdf, HPDF_PDFA_1B);
  HPDF_SetCompressionMode(pdf, HPDF_COMP_TEXT | HPDF_COMP_METADATA);
  HPDF_SetPageMode(pdf, HPDF_PAGE_MODE_USE_NONE);
  HPDF_SetViewerPreference(pdf, HPDF_FIT_WINDOW);
  const char* const program = "Tarvolin 6.25";
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, program);
  HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, program);
  const QDateTime ted = QDateTime::currentDateTimeUtc();
  HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, DatumPdf(ted));
  HPDF_SetInfoDateAttr(pdf, HPDF_INFO_MOD_DATE, DatumPdf(ted));
  Over(QT_TRANSLATE_NOOP("PdfDokument", "info"));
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
    // Readers find the metadata as plain XML: PDF/A-1 allows no filter on it.
    const QByteArray xmp = XmpPdfA(aNastaveni, QString::fromLatin1(program), ted);
    HPDF_Dict metadata = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
    HPDF_Dict_AddName(metadata, "Type", "Metadata");
    HPDF_Dict_AddName(metadata, "Subtype", "XML");
    metadata->filter = HPDF_STREAM_FILTER_NONE;
    HPDF_Stream_Write(metadata->stream, reinterpret_cast<const HPDF_BYTE*>(xmp.constData()),
                      static_cast<HPDF_UINT>(xmp.size()));
    HPDF_Dict_Add(pdf->catalog, "Metadata", metadata);
  }
  Over(QT_TRANSLATE_NOOP("PdfDokument", "nastavení"));
}

tPdfDokument::~tPdfDokument() {
  if (fData->Pdf) HPDF_Free(fData->Pdf);
}

void tPdfDokument::Over(const char* aCo) const {
  if (fData->Chyba == HPDF_OK && HPDF_GetError(fData->Pdf) == HPDF_OK) return;
  throw Exception(
      Format(QCoreApplication::translate("PdfDokument", "Dokument PDF se nepodařilo vytvořit (%s, chyba 0x%x)."),
             {QCoreApplication::translate("PdfDokument", aCo),
              static_cast<Integer>(fData->Chyba != HPDF_OK ? fData->Chyba : HPDF_GetError(fData->Pdf))}));
}

void tPdfDokument::PridejStranku(Double aSirka, Double aVyska) {
  fData->Stranka = HPDF_AddPage(fData->Pdf);
  Over(QT_TRANSLATE_NOOP("PdfDokument", "stránka"));
  HPDF_Page_SetWidth(fData->Stranka, static_cast<HPDF_REAL>(aSirka));
  HPDF_Page_SetHeight(fData->Stranka, static_cast<HPDF_REAL>(aVyska));
  Over(QT_TRANSLATE_NOOP("PdfDokument", "velikost stránky"));
  ++fPocetStranek;
}

Boolean tPdfDokument::MaStranku() const { return fData->Stranka != nullptr; }

Double tPdfDokument::VyskaStranky() const {
  if (!fData->Stranka)
    throw Exception(QCoreApplication::translate("PdfDokument", "Dokument PDF nemá stránku, na kterou by se kreslilo."));
  return HPDF_Page_GetHeight(fData->Stranka);
}

void tPdfDokument::VlozObrazek(const QImage& aDilek, Double x, Double y, Double w, Double h) {
  if (!fData->Stranka)
    throw Exception(QCoreApplication::translate("PdfDokument", "Dokument PDF nemá stránku, na kterou by se kreslilo."));
  fData->OverKompresi();
  HPDF_Doc pdf = fData->Pdf;
  tUsekOdkladani* u = fData->Useky.emplace_back(std::make_unique<tUsekOdkladani>()).get();
  // The tile goes to the pool's threads while the next one is drawn; a tile from
  // tZasobnikDilku keeps its buffer out until compressed. At most one tile per thread
  // waits, so that tiles made faster than compressed do not pile up in memory.
  QThreadPool& vlakna = *QThreadPool::globalInstance();
  fData->Pockej(std::max(vlakna.maxThreadCount(), 1));
  {
    const std::lock_guard zamek(fData->Zamek);
    ++fData->Rozpracovano;
  }
  tData* data = fData.get();
  vlakna.start([data, dilek = aDilek, jpg = fNastaveni.JpgPouzit, kvalita = fNastaveni.JpgKvalita, u]() mutable {
    QString chyba;
    try {
      data->Zkomprimuj(std::move(dilek), jpg, kvalita, *u);
    } catch (const Exception& e) {
      chyba = e.Message;
    } catch (const std::bad_alloc&) {
      chyba = QCoreApplication::translate("PdfDokument", "Pro obrázek stránky není dost paměti.");
    }
    dilek = QImage();
    {
      const std::lock_guard zamek(data->Zamek);
      if (!chyba.isEmpty() && data->ChybaKomprese.isEmpty()) data->ChybaKomprese = chyba;
      --data->Rozpracovano;
    }
    data->Dokonceno.notify_all();
  });

  HPDF_Dict d = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
  Over(QT_TRANSLATE_NOOP("PdfDokument", "obrázek"));
  HPDF_Stream_Free(d->stream);
  d->stream = HPDF_CallbackReader_New(pdf->mmgr, CtiUsek, PresunVUseku, PoziceVUseku, DelkaUseku, u);
  Over(QT_TRANSLATE_NOOP("PdfDokument", "obrázek"));
  d->header.obj_class |= HPDF_OSUBCLASS_XOBJECT;
  HPDF_Dict_AddName(d, "Type", "XObject");
  HPDF_Dict_AddName(d, "Subtype", "Image");
  HPDF_Dict_AddName(d, "ColorSpace", "DeviceRGB");
  HPDF_Dict_AddNumber(d, "Width", aDilek.width());
  HPDF_Dict_AddNumber(d, "Height", aDilek.height());
  HPDF_Dict_AddNumber(d, "BitsPerComponent", 8);
  d->write_fn = fNastaveni.JpgPouzit ? ZapisFiltrDct : ZapisFiltrFlate;
  Over(QT_TRANSLATE_NOOP("PdfDokument", "obrázek"));
  HPDF_Page_DrawImage(fData->Stranka, d, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
                      static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
  Over(QT_TRANSLATE_NOOP("PdfDokument", "kreslení obrázku"));
  ++fPocetObrazku;
}

void tPdfDokument::Uloz(const QString& aSoubor) {
  if (fPocetStranek == 0)
    throw Exception(QCoreApplication::translate("PdfDokument", "Dokument PDF nemá žádnou stránku."));
  fData->Pockej(0);
  fData->OverKompresi();
  const QString docasny = aSoubor + QStringLiteral(".~tmp");
  const QByteArray jmeno = QFile::encodeName(docasny);
  if (fData->Odkladani && std::fflush(fData->Odkladani) != 0)
    throw Exception(Format(QCoreApplication::translate("PdfDokument", "Soubor %s se nepodařilo zapsat."), {aSoubor}));
  HPDF_SaveToFile(fData->Pdf, jmeno.constData());
  if (fData->Chyba != HPDF_OK || HPDF_GetError(fData->Pdf) != HPDF_OK) {
    QFile::remove(docasny);
    throw Exception(Format(QCoreApplication::translate("PdfDokument", "Soubor %s se nepodařilo zapsat."), {aSoubor}));
  }
  if (std::rename(jmeno.constData(), QFile::encodeName(aSoubor).constData()) != 0) {
    QFile::remove(docasny);
    throw Exception(Format(QCoreApplication::translate("PdfDokument", "Soubor %s se nepodařilo zapsat."), {aSoubor}));
  }
}
