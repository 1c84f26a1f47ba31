/*
 * Writes the points of a terrain as rows of separated text. All points are gathered first, because
 * the counter for unnumbered points can only start once the lowest and highest given numbers are
 * known. Each point is then converted to its output coordinates, set into a row of fields by
 * column number and appended to the result in list order.
 */
#include "terrain3d/ExportBodu.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>
#include <QCoreApplication>

QString OverSloupceExportu(const tVolbyExportuBodu& aVolby) {
  for (Integer s : {aVolby.Cislo, aVolby.SloupecY, aVolby.SloupecX, aVolby.Vyska})
    if (s > 100)
      return Format(QCoreApplication::translate("ExportBodu", "Exportovaný soubor nemůže obsahovat více než %d položek na jednom řádku."), {100});
  if (aVolby.SloupecX <= 0 || aVolby.SloupecY <= 0) return QCoreApplication::translate("ExportBodu", "Souřadnice X a Y musí být zadány.");
  return {};
}

QByteArray ExportujBody(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, const tPrevodNaJtsk& aAutomaticky) {
  std::vector<const tBodTerenu*> body;
  for (Integer i = 0; i < aTeren.Prvky->GetCount(); ++i)
    if (const auto* b = dynamic_cast<const tBodTerenu*>(aTeren.Prvky->GetItem(i))) body.push_back(b);
  // Points without a number are counted on; with numbers given by hand the counter
  // continues after the highest, unless there are fewer points than the lowest number.
  Integer citac = 0, nejmensi = 0, nejvetsi = 0;
  for (const tBodTerenu* b : body)
    if (b->CisloBodu > 0) {
      nejmensi = nejmensi == 0 ? b->CisloBodu : std::min(nejmensi, b->CisloBodu);
      nejvetsi = std::max(nejvetsi, b->CisloBodu);
    }
  // Five points of which two carry 3 and 8 pass the test, as 5 >= 3, so the others get 9, 10 and
  // 11. Two points, one of them numbered 101, fail it, and the other one gets 1.
  if (aVolby.PouzitCislaBodu && nejmensi > 0 && static_cast<Integer>(body.size()) >= nejmensi) citac = nejvetsi;
  // Columns 1, 2, 3 and 6 make rows of six fields, of which the fourth and fifth keep the "0" they
  // start with.
  const Integer sloupcu = std::min(100, std::max({aVolby.Cislo, aVolby.SloupecY, aVolby.SloupecX, aVolby.Vyska, 0}));
  const auto cislo = [&](Double v) {
    return FloatToStr(v, FormatCiselInvariantni).replace(u'.', aVolby.OddelovacDesetin);
  };
  QByteArray vysledek;
  for (const tBodTerenu* b : body) {
    Double Y = 0, X = 0;
    if (aAutomaticky) {
      Double jy = 0, jx = 0;
      if (aAutomaticky(b->X, b->Y, jy, jx)) {
        // The converter returns a positive pair, so the sign is turned here; the plan origin is
        // not added on this path.
        Y = -jy * aVolby.SigVodorovne;
        X = -jx * aVolby.SigSvisle;
      }
    } else {
      Y = b->X * aVolby.SigVodorovne + aVolby.PocatekVodorovne;
      X = b->Y * aVolby.SigSvisle + aVolby.PocatekSvisle;
    }
    QStringList sloupce(sloupcu, QStringLiteral("0"));
    const auto dosad = [&](Integer aSloupec, const QString& aText) {
      if (aSloupec > 0 && aSloupec <= sloupcu) sloupce[aSloupec - 1] = aText;
    };
    dosad(aVolby.Cislo, QString::number(b->CisloBodu > 0 ? b->CisloBodu : ++citac));
    dosad(aVolby.SloupecY, cislo(Y));
    dosad(aVolby.SloupecX, cislo(X));
    dosad(aVolby.Vyska, cislo(b->Z + aVolby.PocatekVyska));
    QString radek = sloupce.join(aVolby.Oddelovac);
    // Separators are removed from the note so that it stays one field.
    if (aVolby.PridatPoznamku) radek += aVolby.Oddelovac + QString(b->Poznamka).remove(aVolby.Oddelovac);
    vysledek += PrevedNa1250(radek + QStringLiteral("\r\n"));
  }
  return vysledek;
}
