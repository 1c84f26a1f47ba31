// The old binary workbook (.xls) through the workbook reader: the cells of its first
// sheet as an .xlsx gives them, formulas as their text, and encrypted, cut, foreign and hostile files refused by
// name, the hostile ones before FreeXL sees them.
#include "core/tests/CeskeNastaveni.h"
#include "inventory/XlsxImport.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class XlsImport : public CeskeNastaveni {};

const QJsonArray RadkyXls{
    QJsonArray{"Název", "Obvod", "Datum", "Dvojnásobek"},
    QJsonArray{"Javor mléč", 1.5, QJsonObject{{"datum", "2024-05-17"}}, QJsonObject{{"vzorec", "B2*2"}}},
    QJsonArray{"Lípa; \"srdčitá\"", 120, QJsonValue(), -0.25},
};

// A sheet whose formulas are as Excel leaves them: with their stored values, one shared
// down column D (its first cell holds the tokens, the next points to them), and three in
// column E that name a defined name, so that only their stored number, text and truth
// value can be read.
void VytvorSesitSeVzorci(const QString& aSoubor) {
  static const char* skript = R"(
import io, struct, sys, xlwt
from xlwt import CompoundDoc
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Stromy")
for r, radek in enumerate([["Název", "Obvod", "Popis", "Dvojnásobek", "Jinde"], ["Javor mléč", 1.5], ["Lípa", 120]]):
    for s, v in enumerate(radek):
        ws.write(r, s, v)
ws.write(1, 2, xlwt.Formula('ROUND(SUM($B$2:B3)/-2,1)&" cm ""x"""'))
ws.write(1, 3, xlwt.Formula("B2*2"))
ws.write(2, 3, xlwt.Formula("B3*2"))
for r in (1, 2, 3):
    ws.write(r, 4, xlwt.Formula("B%d+1" % (r + 1)))
biff = bytes(wb.get_biff_data())
zaznamy, i = [], 0
while i + 4 <= len(biff):
    kod, n = struct.unpack_from("<HH", biff, i)
    zaznamy.append((kod, bytearray(biff[i + 4:i + 4 + n])))
    i += 4 + n
odkazNaSdileny = struct.pack("<HBHH", 5, 0x01, 1, 3)
vystup = []
for kod, d in zaznamy:
    if kod == 0x020B:
        continue  # the sheet's row index would point past the records added
    if kod == 0x06:
        r, s = struct.unpack_from("<HH", d, 0)
        if s == 3:
            d[6:14] = struct.pack("<d", 3.0 if r == 1 else 240.0)
            d[20:] = odkazNaSdileny
        if s == 4:
            d[22] = 0x43
            d[6:14] = {1: struct.pack("<d", 2.5), 2: bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF]),
                       3: bytes([1, 0, 1, 0, 0, 0, 0xFF, 0xFF])}[r]
    vystup.append((kod, d))
    if kod == 0x06 and (r, s) == (1, 3):
        # B of the row times 2: the reference's column two to the left, its row the cell's.
        tokeny = struct.pack("<BHH", 0x4C, 0, 0xC000 | 0xFE) + struct.pack("<BH", 0x1E, 2) + b"\x05"
        vystup.append((0x04BC, struct.pack("<HHBBBBH", 1, 2, 3, 3, 0, 2, len(tokeny)) + tokeny))
    if kod == 0x06 and (r, s) == (2, 4):
        vystup.append((0x0207, struct.pack("<HB", 12, 1) + "mnoho stromů".encode("utf-16-le")))
data = bytearray(b"".join(struct.pack("<HH", k, len(d)) + bytes(d) for k, d in vystup))
o, bofy = 0, []
while o + 4 <= len(data):
    k, n = struct.unpack_from("<HH", data, o)
    if k == 0x0809:
        bofy.append(o)
    if k == 0x85:
        listy = o
    o += 4 + n
struct.pack_into("<I", data, listy + 4, bofy[1])
f = io.BytesIO()
CompoundDoc.XlsDoc().save(f, bytes(data))
open(sys.argv[1], "wb").write(f.getvalue())
)";
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), aSoubor});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}

// A sheet of aBunek cells (31 columns once past one column's rows) all naming the one
// shared text of aDelka characters; aPoskozeny states the text longer than the table.
void VytvorSesitSdilenychTextu(const QString& aSoubor, int aBunek, int aDelka, bool aPoskozeny) {
  static const char* skript = R"(
import io, struct, sys
from xlwt import CompoundDoc
soubor, bunek, delka, poskozeny = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "1"
def zaznam(kod, data):
    return struct.pack("<HH", kod, len(data)) + data
# The shared strings: one text of delka characters, one byte each, in records of 8224 bytes.
sst = struct.pack("<II", bunek, 1) + struct.pack("<HB", 0x7FFF if poskozeny else delka, 0)
text = b"x" * delka
prvni = 8224 - len(sst)
tabulka = zaznam(0xFC, sst + text[:prvni])
for i in range(prvni, len(text), 8223):
    tabulka += zaznam(0x3C, b"\0" + text[i:i + 8223])
sloupcu = 31 if bunek > 65536 else 1
radku = (bunek + sloupcu - 1) // sloupcu
bof = lambda typ: zaznam(0x809, struct.pack("<HHHHII", 0x600, typ, 0x0DBB, 0x07CC, 0, 6))
list_ = bof(0x10) + zaznam(0x200, struct.pack("<IIHHH", 0, radku, 0, sloupcu, 0))
bunka = struct.Struct("<HHHHHI")
list_ += b"".join(bunka.pack(0xFD, 10, i // sloupcu, i % sloupcu, 15, 0) for i in range(bunek))
list_ += zaznam(0x0A, b"")
def globalni(posun):
    return bof(0x5) + zaznam(0x85, struct.pack("<IBBBB", posun, 0, 0, 1, 0) + b"A") + tabulka + zaznam(0x0A, b"")
g = globalni(0)
data = globalni(len(g)) + list_
f = io.BytesIO()
CompoundDoc.XlsDoc().save(f, data)
open(soubor, "wb").write(f.getvalue())
)";
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(skript), aSoubor,
                                                QString::number(aBunek), QString::number(aDelka),
                                                aPoskozeny ? QStringLiteral("1") : QStringLiteral("0")});
  ASSERT_TRUE(p.waitForFinished(120000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}

QByteArray ObsahSouboru(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(XlsImport, FirstSheetCellsAsFromAnXlsx) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("stromy.xls");
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(soubor, RadkyXls));
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 3);
  EXPECT_EQ(t.PocetSloupcu(), 4);
  const struct {
    Integer Sloupec, Radek;
    const char* Text;
  } bunky[] = {
      {1, 1, "Název"}, {1, 2, "Javor mléč"}, {2, 2, "1,5"}, {3, 2, "17.05.2024"},
      {4, 2, "=B2*2"}, {1, 3, "Lípa; \"srdčitá\""}, {2, 3, "120"}, {3, 3, ""}, {4, 3, "-0,25"}, {5, 1, ""}, {1, 4, ""},
  };
  for (const auto& b : bunky) EXPECT_EQ(t.Bunka(b.Sloupec, b.Radek), QString::fromUtf8(b.Text)) << b.Sloupec << ":" << b.Radek;
}

TEST_F(XlsImport, FormulaCellsGiveTheirFormulaOrElseTheirStoredValue) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("vzorce.xls");
  ASSERT_NO_FATAL_FAILURE(VytvorSesitSeVzorci(soubor));
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 4);
  EXPECT_EQ(t.PocetSloupcu(), 5);
  QStringList radek;
  t.NactiHodnoty(2, 5, radek);
  EXPECT_EQ(radek, (QStringList{QStringLiteral("Javor mléč"), QStringLiteral("1,5"),
                                QStringLiteral("=ROUND(SUM($B$2:B3)/-2,1)&\" cm \"\"x\"\"\""), QStringLiteral("=B2*2"),
                                QStringLiteral("2,5")}));
  EXPECT_EQ(t.Bunka(4, 3), QStringLiteral("=B3*2"));
  EXPECT_EQ(t.Bunka(5, 3), QStringLiteral("mnoho stromů"));
  EXPECT_EQ(t.Bunka(5, 4), QStringLiteral("PRAVDA"));
  EXPECT_EQ(t.Bunka(4, 4), QString());
}

TEST_F(XlsImport, EncryptedCutAndForeignFilesAreRefusedByName) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString dobry = slozka + QStringLiteral("dobry.xls"), heslo = slozka + QStringLiteral("heslo.xls");
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(dobry, RadkyXls));
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(heslo, RadkyXls, true));
  const QByteArray data = ObsahSouboru(dobry);
  QByteArray bezListu = data;
  // The workbook's stream renamed in the compound file's directory: a compound file, but no workbook.
  const QByteArray jmeno = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
  ASSERT_GE(bezListu.indexOf(jmeno), 0);
  bezListu.replace(jmeno, QByteArray("X\0o\0r\0k\0b\0o\0o\0k\0", 16));
  const struct {
    const char* Nazev;
    QByteArray Obsah;
    const char* Zprava;
  } pripady[] = {
      {"heslo.xls", ObsahSouboru(heslo), "chráněn heslem"},
      {"pulka.xls", data.left(data.size() / 2), "nelze přečíst"},
      {"hlavicka.xls", data.left(512), "nelze přečíst"},
      {"dokument.xls", bezListu, "nelze přečíst"},
      // FreeXL reads past its buffers on records longer than the format allows...
      {"zaznam.xls", ObsahSouboru(VstupRegreseFuzz(QStringLiteral("xls/zaznam-delsi-nez-format"))),
       "delší, než formát dovoluje"},
      // ...and allocates every cell a sheet declares: 5.6 KB declaring 16.7 million cells.
      {"rozmery.xls", ObsahSouboru(VstupRegreseFuzz(QStringLiteral("xls/rozmery-65536x256"))),
       "list udává 65536 × 256 buněk"},
  };
  for (const auto& p : pripady) {
    const QString soubor = slozka + QStringLiteral("spatny-") + QString::fromLatin1(p.Nazev);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(p.Obsah);
    f.close();
    ASSERT_FALSE(p.Obsah.isEmpty()) << p.Nazev;
    tXlsxImport t(soubor);
    QElapsedTimer cas;
    cas.start();
    try {
      t.Pripoj();
      ADD_FAILURE() << p.Nazev << " was read";
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.Message.contains(soubor)) << e.what();
      EXPECT_TRUE(e.Message.contains(QString::fromUtf8(p.Zprava))) << e.what();
    }
    EXPECT_EQ(t.PocetRadku(), 0) << p.Nazev;
    EXPECT_LT(cas.elapsed(), 5000) << p.Nazev;
  }
}

// A table of shared strings damaged (a text longer than the table) leaves FreeXL without
// a sheet; the workbook is refused for what it is. 2,031,616 cells naming one text of 100
// characters take 28 MB of workbook but would take gigabytes of texts here: refused too,
// before this process decodes any of them.
TEST_F(XlsImport, SharedStringsDamagedOrTooCostlyAreRefusedForWhatTheyAre) {
  const QString slozka = DocasnaSlozkaTestu();
  const struct {
    const char* Nazev;
    int Bunek, Delka;
    bool Poskozeny;
    const char* Zprava;
  } pripady[] = {
      {"poskozene.xls", 10, 100, true, "tabulka sdílených textů je poškozená"},
      {"sdilene.xls", 2031616, 100, false, "texty jeho buněk mají dohromady více než 30 milionů znaků"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = slozka + QLatin1String(p.Nazev);
    ASSERT_NO_FATAL_FAILURE(VytvorSesitSdilenychTextu(soubor, p.Bunek, p.Delka, p.Poskozeny));
    tXlsxImport t(soubor);
    QElapsedTimer cas;
    cas.start();
    try {
      t.Pripoj();
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Sešit \"%1\" nelze přečíst: %2.").arg(soubor, QString::fromUtf8(p.Zprava)));
    }
    EXPECT_LT(cas.elapsed(), 30000);
    EXPECT_EQ(t.PocetRadku(), 0);
  }
  // The same text in a few cells is read as it stands.
  const QString dobry = slozka + QStringLiteral("dobry.xls");
  ASSERT_NO_FATAL_FAILURE(VytvorSesitSdilenychTextu(dobry, 10, 100, false));
  tXlsxImport t(dobry);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 10);
  EXPECT_EQ(t.Bunka(1, 10), QString(100, u'x'));
}
