#include "platform/Vyjimky.h"
#include "printing/InfoOStrance.h"
#include "printing/PdfDokument.h"
#include "printing/VystupRozvrzeni.h"
#include "printing/VystupStranky.h"
#include "testing/NastrojePdf.h"
#include "printing/tests/ProjektSPlanem.h"
#include "project/VlastnenePrvky.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QThreadPool>

namespace {

// The page rendered by poppler at aDpi.
QImage Stranka(const QString& aPdf, Integer aStranka, Integer aDpi) {
  const QString koren = DocasnaSlozkaTestu() + QStringLiteral("strana");
  Spust(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(aDpi), QStringLiteral("-f"),
                                     QString::number(aStranka), QStringLiteral("-l"), QString::number(aStranka),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), aPdf, koren});
  return QImage(koren + QStringLiteral(".png"));
}

}  // namespace

TEST(PdfDokument, LayoutPageHasTheSizeTheInformationAndTheTilesOfThePlan) {
  tProjektSPlanem t;
  tNastaveniPdf n;
  n.Titul = QStringLiteral("Zahrada Nováků");
  n.Autor = QStringLiteral("Jiří Šťastný");
  n.Predmet = QStringLiteral("Plán");
  n.KlicovaSlova = QStringLiteral("osázení, trávník");
  n.PdfA = true;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("projekt - Plán.pdf");
  {
    tPdfDokument pdf(n);
    // 10 mm round a 200 × 250 layout at 150 dpi: 1300 × 1595 pixels in tiles of 4096.
    VytiskniRozvrzeniDoPdf(*t.RT, &t.Projekt, pdf, 10, 10, 10, 10, 150);
    // A second page at 600 dpi: 5198 × 6378 pixels, four tiles meeting edge to edge.
    VytiskniRozvrzeniDoPdf(*t.RT, &t.Projekt, pdf, 10, 10, 10, 10, 600);
    EXPECT_EQ(pdf.PocetObrazku(), 5);
    pdf.Uloz(soubor);
  }
  const QString info = Spust(QStringLiteral("pdfinfo"), {soubor});
  EXPECT_EQ(Radek(info, QStringLiteral("Page size")), QStringLiteral("623.622 x 765.354 pts"));
  EXPECT_EQ(Radek(info, QStringLiteral("Pages")), QStringLiteral("2"));
  EXPECT_EQ(Radek(info, QStringLiteral("Title")), n.Titul);
  EXPECT_EQ(Radek(info, QStringLiteral("Author")), n.Autor);
  EXPECT_EQ(Radek(info, QStringLiteral("Subject")), n.Predmet);
  EXPECT_EQ(Radek(info, QStringLiteral("Keywords")), n.KlicovaSlova);
  EXPECT_EQ(Radek(info, QStringLiteral("Creator")), QStringLiteral("Tarvolin 6.25"));

  const QStringList obrazky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), soubor})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
  ASSERT_EQ(obrazky.size(), 5);
  for (const QString& r : obrazky) {
    const QStringList pole = r.simplified().split(QLatin1Char(' '));
    EXPECT_LE(pole[3].toInt(), 4096) << r.toStdString();
    EXPECT_LE(pole[4].toInt(), 4096) << r.toStdString();
  }
  Spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor});

  // The plan's line across the middle of the sheet, the sheet's frame 10 mm in.
  for (Integer strana : {1, 2}) {
    const QImage obraz = Stranka(soubor, strana, 300);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_NEAR(obraz.width(), 2598, 1);
    EXPECT_NEAR(obraz.height(), 3189, 1);
    EXPECT_TRUE(JeTmaveMisto(obraz, MmNaPx(100, 134, 20, 2, 300))) << strana;
    EXPECT_TRUE(JeKreslenoMisto(obraz, MmNaPx(9.5, 100, 1, 5, 300))) << strana;
    EXPECT_FALSE(JeKreslenoMisto(obraz, MmNaPx(100, 40, 20, 20, 300))) << strana;
    EXPECT_FALSE(JeKreslenoMisto(obraz, MmNaPx(0, 0, 8, 8, 300))) << strana;
  }
}

// PDF/A names itself and repeats the document information in XMP metadata, which qpdf
// finds through the catalogue as a stream without a filter; without PDF/A there is none.
TEST(PdfDokument, PdfAHasXmpMetadataMatchingTheDocumentInformation) {
  const char* const Cteni = R"(
import base64, json, subprocess, sys
import xml.etree.ElementTree as ET
j = json.loads(subprocess.run(["qpdf", "--json=2", "--json-stream-data=inline", "--decode-level=none", sys.argv[1]],
                              check=True, capture_output=True).stdout)["qpdf"][1]
koren = j["trailer"]["value"]["/Root"]
katalog = j["obj:" + koren]["value"]
if "/Metadata" not in katalog:
    print(json.dumps({"xmp": False})); sys.exit()
proud = j["obj:" + katalog["/Metadata"]]["stream"]
x = ET.fromstring(base64.b64decode(proud["data"]))
ns = {"rdf": "http://www.w3.org/1999/02/22-rdf-syntax-ns#", "dc": "http://purl.org/dc/elements/1.1/",
      "pdf": "http://ns.adobe.com/pdf/1.3/", "xmp": "http://ns.adobe.com/xap/1.0/",
      "pdfaid": "http://www.aiim.org/pdfa/ns/id/"}
def t(cesta):
    u = x.find(".//" + cesta, ns)
    return u.text if u is not None else None
info = j["obj:" + j["trailer"]["value"]["/Info"]]["value"]
datum = info["/CreationDate"]
datum = datum[2:] if datum.startswith("u:") else datum
print(json.dumps({"xmp": True, "filter": "/Filter" in proud["dict"], "type": proud["dict"].get("/Type"),
                  "part": t("pdfaid:part"), "conformance": t("pdfaid:conformance"),
                  "title": t("dc:title/rdf:Alt/rdf:li"), "creator": t("dc:creator/rdf:Seq/rdf:li"),
                  "description": t("dc:description/rdf:Alt/rdf:li"), "keywords": t("pdf:Keywords"),
                  "producer": t("pdf:Producer"), "tool": t("xmp:CreatorTool"), "created": t("xmp:CreateDate"),
                  "modified": t("xmp:ModifyDate"), "infoCreated": datum}))
)";
  tNastaveniPdf n;
  n.Titul = QStringLiteral("Zahrada <Nováků> & spol.");
  n.Autor = QStringLiteral("Jiří Šťastný");
  n.Predmet = QStringLiteral("Plán");
  n.KlicovaSlova = QStringLiteral("osázení, trávník");
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("pdfa.pdf");
  auto uloz = [&](Boolean aPdfA) {
    n.PdfA = aPdfA;
    tPdfDokument pdf(n);
    pdf.PridejStranku(100, 100);
    QImage dilek(8, 8, QImage::Format_RGB32);
    dilek.fill(Qt::green);
    pdf.VlozObrazek(dilek, 0, 0, 100, 100);
    pdf.Uloz(soubor);
    return SpustPythonJson(Cteni, {soubor});
  };
  EXPECT_FALSE(uloz(false)[QStringLiteral("xmp")].toBool());
  const QJsonObject x = uloz(true);
  ASSERT_TRUE(x[QStringLiteral("xmp")].toBool());
  EXPECT_FALSE(x[QStringLiteral("filter")].toBool());
  EXPECT_EQ(x[QStringLiteral("type")].toString(), QStringLiteral("/Metadata"));
  EXPECT_EQ(x[QStringLiteral("part")].toString(), QStringLiteral("1"));
  EXPECT_EQ(x[QStringLiteral("conformance")].toString(), QStringLiteral("B"));
  EXPECT_EQ(x[QStringLiteral("title")].toString(), n.Titul);
  EXPECT_EQ(x[QStringLiteral("creator")].toString(), n.Autor);
  EXPECT_EQ(x[QStringLiteral("description")].toString(), n.Predmet);
  EXPECT_EQ(x[QStringLiteral("keywords")].toString(), n.KlicovaSlova);
  EXPECT_EQ(x[QStringLiteral("producer")].toString(), QStringLiteral("Tarvolin 6.25"));
  EXPECT_EQ(x[QStringLiteral("tool")].toString(), QStringLiteral("Tarvolin 6.25"));
  // "D:20261216071258Z" and "2026-12-16T07:12:58Z" name the same second.
  const QString datum = x[QStringLiteral("created")].toString();
  EXPECT_EQ(x[QStringLiteral("modified")].toString(), datum);
  EXPECT_EQ(QString(datum).remove(QRegularExpression(QStringLiteral("[-:T]"))),
            x[QStringLiteral("infoCreated")].toString().mid(2, 14) + QLatin1Char('Z'))
      << x[QStringLiteral("infoCreated")].toString().toStdString();
  Spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor});
}

TEST(PdfDokument, FailuresLeaveNoFileAndAnEmptyDocumentIsRefused) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("prazdny.pdf");
  tPdfDokument pdf({});
  EXPECT_THROW(pdf.Uloz(soubor), Exception);
  EXPECT_FALSE(QFile::exists(soubor));
  EXPECT_THROW(pdf.VyskaStranky(), Exception);
  pdf.PridejStranku(100, 100);
  const QString nepristupny = DocasnaSlozkaTestu() + QStringLiteral("neni/x.pdf");
  EXPECT_THROW(pdf.Uloz(nepristupny), Exception);
  EXPECT_TRUE(QDir(DocasnaSlozkaTestu() + QStringLiteral("neni")).entryList(QDir::Files).isEmpty());
}

TEST(PdfDokument, PrintingToAPdfFileGivesTheSamePage) {
  tProjektSPlanem t;
  QPrinter tiskarna(QPrinter::HighResolution);
  tiskarna.setOutputFormat(QPrinter::PdfFormat);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("tisk.pdf");
  tiskarna.setOutputFileName(soubor);
  tiskarna.setPageSize(QPageSize(QPageSize::A4));
  tiskarna.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  tInfoOStrance s;
  PripravInfoOStranceZTiskarny(s, tiskarna);
  EXPECT_EQ(s.StrSirkaMm, MmNaDelku(210));
  EXPECT_EQ(s.OkrajLevyMm, MmNaDelku(5));
  SpocitejStrankyRozvrzeni(s, *t.RT);
  EXPECT_EQ(s.PocetX * s.PocetY, 1);
  s.PouzitRozliseni = 150;
  tSeznamStranek stranky;
  stranky.NastavStranky(QStringLiteral("1"), 1);
  VytiskniNove(*t.RT, s, &t.Projekt, stranky, tiskarna);

  const QString info = Spust(QStringLiteral("pdfinfo"), {soubor});
  EXPECT_EQ(Radek(info, QStringLiteral("Pages")), QStringLiteral("1"));
  const QImage obraz = Stranka(soubor, 1, 300);
  ASSERT_FALSE(obraz.isNull());
  // The sheet starts 5 mm in; the line lies 130 mm down the paper.
  EXPECT_TRUE(JeTmaveMisto(obraz, MmNaPx(95, 129, 20, 2, 300)));
  EXPECT_TRUE(JeKreslenoMisto(obraz, MmNaPx(4.5, 100, 1, 5, 300)));
}

TEST(PdfDokument, GardenAt1To200OnA3AsTheDesignerSeesIt) {
  tProjektSPlanem t;
  // A 60 × 40 m garden: the frame round it, a bed in the middle, a path along the south.
  t.Ramec->X = 0;
  t.Ramec->Y = 40;
  t.Ramec->Sirka = 60;
  t.Ramec->Vyska = 40;
  t.Cara->X = 30;
  t.Cara->Y = 5;
  t.Cara->ZacatekX = -25;
  t.Cara->KonecX = 25;
  auto zahon = std::make_unique<tKresleniKruznice>(&t.Projekt);
  zahon->X = 30;
  zahon->Y = 25;
  zahon->Polomer = 8;
  zahon->CaraBgra.BarvaBgra = 0xFF008000;
  zahon->CaraBgra.Tloustka = 10;
  zahon->SetIdPrvku(t.Projekt.VsechnyPrvky->DejVolneIdPrvku());
  t.Projekt.VsechnyPrvky->Pridej(std::move(zahon));
  // A3 lying; the area at 1:200 is 300 × 200 mm, its corner 60 mm in from the left and
  // 48.5 mm down from the top of the sheet.
  t.RT->Sirka = MmNaDelku(420);
  t.RT->Vyska = MmNaDelku(297);
  t.Oblast->Meritko = 200;
  t.Oblast->X = -150;
  t.Oblast->Y = 100;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zahrada.pdf");
  {
    tPdfDokument pdf({});
    VytiskniRozvrzeniDoPdf(*t.RT, &t.Projekt, pdf, 0, 0, 0, 0, 300);
    pdf.Uloz(soubor);
  }
  EXPECT_EQ(Radek(Spust(QStringLiteral("pdfinfo"), {soubor}), QStringLiteral("Page size")),
            QStringLiteral("1190.55 x 841.89 pts (A3)"));
  const QImage obraz = Stranka(soubor, 1, 100);
  ASSERT_FALSE(obraz.isNull());
  // The path: plan y 5 → 48.5 + 175 mm down; plan x 5..55 → 85..335 mm.
  EXPECT_TRUE(JeTmaveMisto(obraz, MmNaPx(150, 222.5, 40, 2, 100)));
  // The bed: a green ring round plan (30, 25), 40 mm across on paper.
  const QRect stred = MmNaPx(210 - 2, 48.5 + 75 - 2, 4, 4, 100);
  const QRect okraj = MmNaPx(210 + 40 - 1, 48.5 + 75 - 1, 2, 2, 100);
  EXPECT_FALSE(JeKreslenoMisto(obraz, stred));
  EXPECT_TRUE(JeKreslenoMisto(obraz, okraj));
  EXPECT_GT(obraz.pixelColor(okraj.center()).green(), obraz.pixelColor(okraj.center()).red());
}

TEST(PdfDokument, JpegTilesOfSeveralLayoutsAllReachTheFile) {
  tProjektSPlanem t;
  tNastaveniPdf n;
  n.JpgPouzit = true;
  n.JpgKvalita = 90;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("jpeg.pdf");
  {
    tPdfDokument pdf(n);
    for (Integer i = 0; i < 3; ++i) VytiskniRozvrzeniDoPdf(*t.RT, &t.Projekt, pdf, 10, 10, 10, 10, 150);
    pdf.Uloz(soubor);
  }
  Spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor});
  const QStringList obrazky = Spust(QStringLiteral("pdfimages"), {QStringLiteral("-list"), soubor})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
  ASSERT_EQ(obrazky.size(), 3);
  for (const QString& r : obrazky) EXPECT_EQ(r.simplified().split(QLatin1Char(' '))[8], QStringLiteral("jpeg"));
  for (Integer strana : {1, 3}) {
    const QImage obraz = Stranka(soubor, strana, 100);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_TRUE(JeTmaveMisto(obraz, MmNaPx(100, 134, 20, 2, 100))) << strana;
  }
}

// Tiles are compressed on the pool's threads and their buffers reused once compressed:
// the file is the same whether one thread or eight compress, and each picture in it
// holds exactly the pixels of its tile as drawn one by one onto a canvas.
TEST(PdfDokument, TilesCompressedOnSeveralThreadsGiveTheSameFileAndPixels) {
  tProjektSPlanem t;
  constexpr Integer dpi = 600;
  const QString slozka = DocasnaSlozkaTestu();
  QThreadPool& vlakna = *QThreadPool::globalInstance();
  const int puvodne = vlakna.maxThreadCount();
  QByteArray soubory[2];
  for (const int pocet : {1, 8}) {
    vlakna.setMaxThreadCount(pocet);
    const QString soubor = slozka + QStringLiteral("vlakna%1.pdf").arg(pocet);
    {
      tPdfDokument pdf({});
      VytiskniRozvrzeniDoPdf(*t.RT, &t.Projekt, pdf, 0, 0, 0, 0, dpi);
      pdf.Uloz(soubor);
    }
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the times of creation may differ.
    soubory[pocet > 1] = QString::fromLatin1(f.readAll())
                             .replace(QRegularExpression(QStringLiteral("\\(D:\\d+Z[^)]*\\)")), QStringLiteral("()"))
                             .toLatin1();
  }
  vlakna.setMaxThreadCount(puvodne);
  EXPECT_TRUE(soubory[0] == soubory[1]);


  // The canvas puts the sheet where the layout's margins say, the PDF page at its corner;
  // edge to edge both start at the corner.
  t.RT->AzKeKrajum = true;
  tInfoOStrance s;
  s.PripravInfoOStranceProExport(200, 250, 0, 0, dpi);
  QImage platno(VelikostStrankyPx(s.StrSirkaMmPresne, dpi), VelikostStrankyPx(s.StrVyskaMmPresne, dpi),
                QImage::Format_ARGB32_Premultiplied);
  platno.fill(Qt::black);
  {
    QPainter malir(&platno);
    // The tiles' own pixels, edges drawn half-transparent included.
    malir.setCompositionMode(QPainter::CompositionMode_Source);
    ASSERT_TRUE(VytiskniJednuStrankuNaCanvas(*t.RT, malir, 1, s, &t.Projekt, false));
  }
  const QString koren = slozka + QStringLiteral("dilek");
  Spust(QStringLiteral("pdfimages"), {QStringLiteral("-png"), slozka + QStringLiteral("vlakna8.pdf"), koren});
  const std::vector<QRect> dilky = DejDilkyStranky(platno.width(), platno.height(), 4096);
  ASSERT_EQ(dilky.size(), 4u);
  for (size_t i = 0; i < dilky.size(); ++i) {
    const QImage dilek(koren + QStringLiteral("-%1.png").arg(i, 3, 10, QLatin1Char('0')));
    ASSERT_EQ(dilek.size(), dilky[i].size()) << i;
    EXPECT_TRUE(dilek.convertToFormat(QImage::Format_RGB888) ==
                platno.copy(dilky[i]).convertToFormat(QImage::Format_RGB888))
        << i;
  }
}
