/*
 * Holds the steps shared by programs that write seed files: checking the arguments, filling a
 * project with one element per known code, saving it to bytes and storing those in the folder.
 * ZacniZarodky has to come first, as it sets up the element factory and makes the folder that
 * UlozZarodek writes to. A kind that throws is skipped without ending the rest.
 */
#include "fuzz/cile/ZarodkyFuzz.h"

#include "fuzz/cile/ProstrediFuzz.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

void PridejPrvkyVsechDruhu(tProjekt& aProjekt, int aPocetDrevin) {
  int drevina = 0;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    try {
      auto prvek = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), &aProjekt);
      // Only plants advance drevina, so with aPocetDrevin at 3 they get 0, 1, 2, 0. At 0 Rost
      // stays as made and the % is not reached.
      if (auto* r = dynamic_cast<tRostlina*>(prvek.get()); r && aPocetDrevin > 0)
        r->r->Rost = static_cast<SmallInt>(drevina++ % aPocetDrevin);
      Boolean ok = false;
      aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(prvek), true, ok);
    } catch (const Exception&) {
      // A kind the program does not make yet.
    }
  }
}

QByteArray ZapisProjektu(tProjekt& aProjekt) {
  TMemoryStream s;
  ZapisProjekt(aProjekt, s);
  return s.DejByteArray();
}

void UlozZarodek(const QString& aSlozka, const QString& aNazev, const QByteArray& aData) {
  TMemoryStream s(aData);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}

QString ZacniZarodky(int argc, char** argv, int aDalsi, const char* aPopisDalsich) {
  if (argc != 2 + aDalsi) {
    std::fprintf(stderr, "usage: %s <corpus folder> %s\n", argv[0], aPopisDalsich);
    std::exit(2);
  }
  PripravProstrediFuzz();
  const QString slozka = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
  QDir().mkpath(slozka);
  return slozka;
}
