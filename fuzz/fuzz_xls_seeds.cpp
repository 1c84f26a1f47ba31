// Writes the starting corpus of fuzz_xls into the folder given: a workbook of texts,
// numbers, a date and a formula made by xlwt, the same marked encrypted and cut short.
#include "fuzz/cile/ZarodkyFuzz.h"

#include <QFile>
#include <QProcess>

namespace {

const char* SkriptXls = R"(
import datetime, io, struct, sys, xlwt
from xlwt import CompoundDoc
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Stromy")
for r, radek in enumerate([["Kód", "Název", "Obvod"], ["1", "Javor mléč", 1.5], ["2", "Lípa", 120]]):
    for s, v in enumerate(radek):
        ws.write(r, s, v)
ws.write(1, 3, datetime.date(2024, 5, 17), xlwt.easyxf(num_format_str="DD.MM.YYYY"))
ws.write(2, 3, xlwt.Formula("C2*2"))
biff = bytearray(wb.get_biff_data())
def uloz(nazev, data):
    f = io.BytesIO()
    CompoundDoc.XlsDoc().save(f, bytes(data))
    open(sys.argv[1] + nazev, "wb").write(f.getvalue())
uloz("sesit.xls", biff)
konecBof = 4 + struct.unpack_from("<H", biff, 2)[0]
biff[konecBof:konecBof] = struct.pack("<HHHHH", 0x2F, 54, 1, 1, 1) + bytes(48)
uloz("heslo.xls", biff)
)";

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(SkriptXls), slozka});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return 1;
  QFile f(slozka + QStringLiteral("sesit.xls"));
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("sesit-pulka.xls"), f.readAll().left(2600));
  return 0;
}
