// What the inventory tests share: a databank of three plants, plants with inventory data
// placed at known points, and workbooks made by openpyxl.
#pragma once

#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include <memory>

inline std::vector<tDrevina> StromyInventarizace() {
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 1500, 800, 40}, 1);
  lipa.NastavNazevCesky(QStringLiteral("lípa srdčitá"));
  tDrevina javor = RostlinaZeVzoru({"Acer campestre", tpDrevina, 1, 0, 1000, 600, 30}, 2);
  javor.NastavNazevCesky(QStringLiteral("javor babyka"));
  tDrevina svida = RostlinaZeVzoru({"Cornus alba", tpDrevina, 1, 1, 200, 200, 5}, 3);
  return {lipa, javor, svida};
}

// An existing (not newly planted) single plant of databank record aRost at (x, y) with
// the code, added to the plan.
inline tRostlina* PridejStrom(tProjekt& aProjekt, SmallInt aRost, const QString& aKod, double x = 0, double y = 0) {
  auto r = std::make_unique<tRostlina>(&aProjekt);
  r->r->Rost = aRost;
  r->r->InvKod = aKod;
  r->r->Par &= ~rpNovaVysadba;
  r->X = x;
  r->Y = y;
  Boolean ok = false;
  return static_cast<tRostlina*>(aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(r), true, ok));
}

// Writes the rows (each a list of texts, numbers or nulls) as the first sheet of a new
// workbook, made by openpyxl as a spreadsheet program would.
inline void VytvorSesit(const QString& aSoubor, const QJsonArray& aRadky) {
  static const char* skript = R"(
import json, sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
for r in json.loads(sys.argv[2]):
    ws.append(r)
wb.create_sheet("Druhý").append(["nic"])
wb.save(sys.argv[1])
)";
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromLatin1(skript), aSoubor,
           QString::fromUtf8(QJsonDocument(aRadky).toJson(QJsonDocument::Compact))});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}

// The same for the old binary workbook (.xls), made by xlwt; a cell may also be
// {"datum": "2024-05-17"} (with a date style) or {"vzorec": "B2*2"}. aHeslo adds the
// record by which Excel marks an encrypted workbook, moving the sheets' offsets.
inline void VytvorSesitXls(const QString& aSoubor, const QJsonArray& aRadky, bool aHeslo = false) {
  static const char* skript = R"(
import datetime, io, json, struct, sys, xlwt
from xlwt import CompoundDoc
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Stromy")
for r, radek in enumerate(json.loads(sys.argv[2])):
    for s, v in enumerate(radek):
        if isinstance(v, dict) and "datum" in v:
            ws.write(r, s, datetime.date.fromisoformat(v["datum"]), xlwt.easyxf(num_format_str="DD.MM.YYYY"))
        elif isinstance(v, dict):
            ws.write(r, s, xlwt.Formula(v["vzorec"]))
        elif v is not None:
            ws.write(r, s, v)
wb.add_sheet("Druhý").write(0, 0, "nic")
biff = bytearray(wb.get_biff_data())
if sys.argv[3] == "1":
    filepass = struct.pack("<HHHHH", 0x2F, 54, 1, 1, 1) + bytes(48)
    konecBof = 4 + struct.unpack_from("<H", biff, 2)[0]
    biff[konecBof:konecBof] = filepass
    i = 0
    while i + 4 <= len(biff):
        kod, n = struct.unpack_from("<HH", biff, i)
        if kod == 0x85:
            struct.pack_into("<I", biff, i + 4, struct.unpack_from("<I", biff, i + 4)[0] + len(filepass))
        i += 4 + n
f = io.BytesIO()
CompoundDoc.XlsDoc().save(f, bytes(biff))
open(sys.argv[1], "wb").write(f.getvalue())
)";
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromLatin1(skript), aSoubor,
           QString::fromUtf8(QJsonDocument(aRadky).toJson(QJsonDocument::Compact)),
           aHeslo ? QStringLiteral("1") : QStringLiteral("0")});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}
