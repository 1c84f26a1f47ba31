// The budget documents as a workbook: one row per budget row, the price and weight
// totals as formulas of the row, and a bold sum row one row below the last.
#include "core/Format.h"
#include "core/XlsxExport.h"
#include "elements/CislaRostlin.h"
#include "elements/RostlinaObj.h"
#include "databanks/Dreviny.h"
#include "project/PodkladyProRozpocet.h"
#include "project/Projekt.h"

namespace {

// The workbook's rows from 1 and columns from 'A'.
QString Bunka(char aSloupec, Integer aRadek) { return QChar::fromLatin1(aSloupec) + QString::number(aRadek); }

tVzorecBunky Soucin(char a, char b, Integer aRadek, Double aVysledek) {
  // For row 2 with 'F' and 'H' the formula reads =F2*H2. aVysledek is the result stored with it,
  // so it has to equal the product of the two cells.
  return {QLatin1Char('=') + Bunka(a, aRadek) + QLatin1Char('*') + Bunka(b, aRadek), aVysledek};
}

}  // namespace

// Priprav comes first because Count, Dej and Hodnoty work on the rows it builds. Hodnoty is asked
// for unrounded values, as the formulas multiply the cells in floating point.
QString tPolozkyPodkladu::ExportujDoExcelu(const QString& aSoubor) {
  Priprav();
  tRadekBunek zahlavi;
  for (const QString& n : ZahlaviPodkladu()) zahlavi.emplace_back(n);
  tXlsxExport xls(aSoubor, 11, QStringLiteral("NTTTTNTNNNN"), std::move(zahlavi));
  xls.Pripoj();
  Double cena = 0, hmotnost = 0;
  for (Integer i = 0; Projekt && i < Count(); ++i) {
    const tPolozkaPodkladu& p = Dej(i);
    const tRostlinaObj& r = p.r();
    const tDrevina* d = Drevina(p);
    const tSpecifikaceObj* spec = SpecifikaceRostliny(r.Spec);
    const tHodnotyPolozky h = Hodnoty(i, false);
    // The header takes row 1, so item 0 is in row 2; the formulas need this number to point at
    // their own row.
    const Integer radek = i + 2;
    tRadekBunek b{PouzivaZkratky() ? tBunkaTabulky(Projekt->DejCislaRostlin().DejZkratkuRostliny(r.Rost))
                                   : tBunkaTabulky(static_cast<double>(p.Cislo)),
                  d ? d->DejNazevVedecky() : QString(),
                  d ? d->DejNazevCesky() : QString(),
                  Velikost(p),
                  spec ? spec->Zkratka : QStringLiteral("?"),
                  h.Pocet,
                  {},
                  {},
                  Soucin('F', 'H', radek, h.Cena),
                  {},
                  Soucin('F', 'J', radek, h.Hmotnost)};
    if (p.Ocenen) {
      const tCenik* cenik = CenikRostliny(r.Cenik);
      b[6] = cenik ? cenik->Zkratka : QStringLiteral("?");
      b[7] = h.JednCena;
      b[9] = h.JednHmotnost;
    }
    xls.ZapisRadek(b);
    cena += h.Cena;
    hmotnost += h.Hmotnost;
  }
  const Integer posledni = Count() + 1;
  xls.DalsiRadek();
  tFormatBunky tucne;
  tucne.Tucne = true;
  xls.ZapisBunku(2, tr("Součet"), tucne);
  xls.ZapisBunku(9, tVzorecBunky{QStringLiteral("=SUM(I2:") + Bunka('I', posledni) + QLatin1Char(')'), cena}, tucne);
  xls.ZapisBunku(11, tVzorecBunky{QStringLiteral("=SUM(K2:") + Bunka('K', posledni) + QLatin1Char(')'), hmotnost}, tucne);
  xls.DalsiRadek();
  return xls.Odpoj();
}
