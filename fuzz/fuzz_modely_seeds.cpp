// Writes the starting corpus of fuzz_modely into the folder given: a model definition
// of each stream version and a grown tree.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/Proud.h"

#include <QByteArray>

namespace {

QByteArray Bajty(TMemoryStream& s) {
  return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tModelStromuDefinice d;
  d.SetAtraktoryPocet(60);
  d.SetPrirustek(0.05F);
  TMemoryStream s;
  d.Put(s, false);
  const QByteArray hlavicka("MO1\x1A\0\0\0\0\0\0", 10);
  UlozZarodek(slozka, QStringLiteral("definice4"), hlavicka + Bajty(s));
  QByteArray v2 = hlavicka + Bajty(s).left(4 + 108 + 2);
  v2[10] = 2;
  UlozZarodek(slozka, QStringLiteral("definice2"), v2);

  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  g.PripravCelyModel(d, j, {3, {40, 100, 60}, {0, 50, 90}}, 4, 5, 1);
  TMemoryStream t;
  j.Put(t);
  UlozZarodek(slozka, QStringLiteral("jedinec"), QByteArray("MC0\x1A\0\0\0\0\0\0", 10) + Bajty(t));
  return 0;
}
