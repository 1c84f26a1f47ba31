// Writes the starting corpus of fuzz_prj into the folder given: an empty project, one
// with an element of every kind the factory makes, and the same cut short.
#include "ProstrediFuzz.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QDir>

#include <cstdio>

namespace {
void Uloz(const QString& aSlozka, const QString& aNazev, const QByteArray& aData) {
  TMemoryStream s(aData);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}

QByteArray Zapis(tProjekt& p) {
  TMemoryStream s;
  ZapisProjekt(p, s);
  return s.DejByteArray();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_prj_seeds <folder>\n");
    return 2;
  }
  PripravProstrediFuzz();
  const QString slozka = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(slozka);

  tProjekt prazdny;
  Uloz(slozka, QStringLiteral("prazdny.prj"), Zapis(prazdny));

  tProjekt plny;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    try {
      auto prvek = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), &plny);
      Boolean ok = false;
      plny.PridejPrvek(*plny.VsechnyPrvky, std::move(prvek), true, ok);
    } catch (const Exception&) {
      // A kind the program does not make yet.
    }
  }
  const QByteArray data = Zapis(plny);
  Uloz(slozka, QStringLiteral("plny.prj"), data);
  Uloz(slozka, QStringLiteral("plny-pulka.prj"), data.left(data.size() / 2));

  QByteArray stary(8 + 1080, '\0');
  stary[0] = 'P';
  stary[1] = 'R';
  stary[2] = 0x1A;
  stary[3] = char((8 + 1080) & 0xFF);
  stary[4] = char((8 + 1080) >> 8);
  stary[5] = char(200);
  stary.append(QByteArray("\x38\x00\x0a\x00" "\x07\x00\x00\x00\x00\x0a\x00\x05\x00\x63" "\xff\xff", 16));
  Uloz(slozka, QStringLiteral("stary.prj"), stary);
  return 0;
}
