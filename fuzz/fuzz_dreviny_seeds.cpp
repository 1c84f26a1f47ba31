// Writes the starting corpus of fuzz_dreviny into the folder given: an empty databank,
// one of the first plants of the shipped list and the same cut short.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/Dreviny.h"
#include "tools/VychoziDreviny.h"

#include <QFile>

namespace {

void Kopiruj(const QString& aZdroj, const QString& aCil, qint64 aDelka = -1) {
  QFile f(aZdroj);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray data = f.readAll();
  QFile cil(aCil);
  if (cil.open(QIODevice::WriteOnly)) cil.write(aDelka < 0 ? data : data.left(aDelka));
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<plant list Dreviny.csv>");
  const QString prace = SlozkaFuzz();
  ZalozDatabankuDrevin(prace + QStringLiteral("prazdna.dat"), 0);
  Kopiruj(prace + QStringLiteral("prazdna.dat"), slozka + QStringLiteral("prazdna.dat"));

  // A few plants of each kind keep the records small enough for the fuzzer to change.
  std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(QString::fromLocal8Bit(argv[2]));
  std::vector<tVychoziDrevina> vyber;
  for (size_t i = 0; i < dreviny.size(); i += dreviny.size() / 6 + 1) vyber.push_back(dreviny[i]);
  ZapisVychoziDatabanku(vyber, prace);
  Kopiruj(prace + QStringLiteral("Dreviny.dat"), slozka + QStringLiteral("male.dat"));
  Kopiruj(prace + QStringLiteral("Dreviny.dat"), slozka + QStringLiteral("male-pulka.dat"),
          VelikostHlavickyDrevin + 305 * 3 / 2);
  return 0;
}
