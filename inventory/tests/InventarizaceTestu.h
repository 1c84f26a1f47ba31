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
