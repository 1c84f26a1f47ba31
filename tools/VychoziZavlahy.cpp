/*
 * Turns the rows of the sprinkler list into databank records and streams them into one file. The
 * header row must match the expected column list exactly, because every row is then read by
 * position and not by column name. The text is converted completely before the output file is
 * created, so a fault in it leaves an earlier databank file untouched.
 */
#include "tools/VychoziZavlahy.h"

#include "databanks/ZavlahyDb.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "tools/CsvSoubor.h"

#include <QDir>

namespace {

const QStringList SloupceZavlah = {QStringLiteral("Typ"),      QStringLiteral("Vyrobce"),   QStringLiteral("Model"),
                             QStringLiteral("Popis"),    QStringLiteral("PrumerPotrubi"), QStringLiteral("Zavit"),
                             QStringLiteral("TlakOd"),   QStringLiteral("TlakDo"),    QStringLiteral("PrutokOd"),
                             QStringLiteral("PrutokDo"), QStringLiteral("VysuvOd"),   QStringLiteral("VysuvDo"),
                             QStringLiteral("PolomerOd"), QStringLiteral("PolomerDo"), QStringLiteral("UhelOd"),
                             QStringLiteral("UhelDo"),   QStringLiteral("Sirka"),     QStringLiteral("Delka"),
                             QStringLiteral("Cena")};

[[noreturn]] void Chyba(const tRadekCsv& aRadek, const QString& aCo) {
  throw Exception(QStringLiteral("Zavlahy.csv, řádek %1: %2").arg(aRadek.Cislo).arg(aCo));
}

Double Cislo(const tRadekCsv& aRadek, int aSloupec, Double aNezadano) {
  const QString text = aRadek.Pole.value(aSloupec).trimmed();
  if (text.isEmpty()) return aNezadano;
  bool ok = false;
  const Double d = text.toDouble(&ok);
  if (!ok) Chyba(aRadek, QStringLiteral("„%1“ není číslo").arg(text));
  return d;
}

}  // namespace

void NactiVychoziZavlahy(const QString& aCsv, tZavlahyDbPostrikovace& aCil) {
  const std::vector<tRadekCsv> radky = NactiCsv(aCsv);
  if (radky.empty() || radky[0].Pole != SloupceZavlah) throw Exception(QStringLiteral("Zavlahy.csv: neznámé sloupce"));
  aCil.Polozky.clear();
  for (size_t i = 1; i < radky.size(); ++i) {
    const tRadekCsv& r = radky[i];
    // The exact count keeps the fixed indexes used below inside the row.
    if (r.Pole.size() != SloupceZavlah.size()) Chyba(r, QStringLiteral("počet polí není %1").arg(SloupceZavlah.size()));
    auto p = std::make_unique<tZavlahyDbPostrikovac>();
    if (r.Pole[0] == QStringLiteral("obdelnik"))
      p->Typ = tpPostrikovacObdelnik;
    else if (r.Pole[0] != QStringLiteral("kruh"))
      Chyba(r, QStringLiteral("neznámý typ „%1“").arg(r.Pole[0]));
    p->Vyrobce = r.Pole[1];
    p->Model = r.Pole[2];
    p->Popis = r.Pole[3];
    p->PrumerPotrubi = Cislo(r, 4, -1);
    const Double zavit = Cislo(r, 5, 0);
    // Checked before the cast, which would cut 1.5 down to 1 without a word.
    if (zavit != 0 && zavit != 1 && zavit != 2) Chyba(r, QStringLiteral("závit je 0, 1 nebo 2"));
    p->Zavit = static_cast<tZavlahyTypZavitu>(zavit);
    // s walks the columns from 6: eight values end at 13, the angles take 14 and 15, the last
    // three 16 to 18. The pointer lists must therefore keep the column order.
    int s = 6;
    for (Double* d : {&p->TlakOd, &p->TlakDo, &p->PrutokOd, &p->PrutokDo, &p->VysuvOd, &p->VysuvDo, &p->PolomerOd,
                      &p->PolomerDo})
      *d = Cislo(r, s++, -1);
    // Angles go through setters, so they cannot join the pointer lists, and a blank one is 0
    // instead of -1.
    p->SetUhelOd(Cislo(r, s++, 0));
    p->SetUhelDo(Cislo(r, s++, 0));
    for (Double* d : {&p->Sirka, &p->Delka, &p->Cena}) *d = Cislo(r, s++, -1);
    aCil.Polozky.push_back(std::move(p));
  }
}

Integer VytvorVychoziZavlahy(const QString& aCsv, const QString& aSlozkaDat) {
  tZavlahyDbPostrikovace db;
  NactiVychoziZavlahy(aCsv, db);
  QDir().mkpath(aSlozkaDat);
  TFileStream s(QDir(aSlozkaDat).filePath(SouborZavlahyDb), TFileStream::fmCreate);
  db.ZapisSoubor(s);
  return db.Count();
}
