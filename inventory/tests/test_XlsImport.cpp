// The old binary workbook (.xls) through the workbook reader: the cells of its first
// sheet as an .xlsx gives them, and encrypted, cut, foreign and hostile files refused by
// name, the hostile ones before FreeXL sees them.
#include "core/tests/CeskeNastaveni.h"
#include "inventory/XlsxImport.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class XlsImport : public CeskeNastaveni {};

const QJsonArray RadkyXls{
    QJsonArray{"Název", "Obvod", "Datum", "Dvojnásobek"},
    QJsonArray{"Javor mléč", 1.5, QJsonObject{{"datum", "2024-05-17"}}, QJsonObject{{"vzorec", "B2*2"}}},
    QJsonArray{"Lípa; \"srdčitá\"", 120, QJsonValue(), -0.25},
};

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
      // xlwt stores no computed value with its formulas: the cell gives what the file holds, never the formula.
      {4, 2, ""},      {1, 3, "Lípa; \"srdčitá\""}, {2, 3, "120"}, {3, 3, ""}, {4, 3, "-0,25"}, {5, 1, ""}, {1, 4, ""},
  };
  for (const auto& b : bunky) EXPECT_EQ(t.Bunka(b.Sloupec, b.Radek), QString::fromUtf8(b.Text)) << b.Sloupec << ":" << b.Radek;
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
