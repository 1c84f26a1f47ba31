#include "project/Projekt.h"

#include "elements/Vykres.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

TEST(Projekt, SeverSeZkratiDoJednohoKruhuSeZnamenkem) {
  tProjekt pr;
  QStringList zaznam;
  tTestOknoProjektu okno(pr, pr.VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("A"));
  struct Pripad {
    Double Zadany, Cekany;
  };
  for (const Pripad& p : {Pripad{370, 10}, Pripad{-30, -30}, Pripad{720, 0}, Pripad{-725, -5}}) {
    pr.ZMENASEVERU(nullptr, p.Zadany);
    EXPECT_DOUBLE_EQ(pr.Vykres->Sever, p.Cekany) << p.Zadany;
  }
  EXPECT_TRUE(zaznam.isEmpty());
  pr.ZMENASEVERU(&okno, 90);
  EXPECT_EQ(zaznam, QStringList{QStringLiteral("A prekresli %1").arg(coPrvkyNevybrane)});
}

TEST(Projekt, StavovyRadekSlysiJenSkutecnouZmenuAOperaceSePocitaji) {
  tTestHlavniOkno hlavni;
  tProjekt pr;
  pr.SetZmeneno(true);
  pr.SetZmeneno(true);
  pr.SetZmeneno(false);
  EXPECT_EQ(hlavni.Zmeneno, (QList<Boolean>{true, false}));
  pr.EndOp();
  pr.EndOp();
  EXPECT_EQ(pr.CisloPosledniOperace, 2);
  EXPECT_EQ(hlavni.UpravMenuPocet, 2);
}

TEST(Projekt, PridaniPrvkuDavaRostouciIdAMulcPametujeNeprazdnyNazev) {
  tProjekt pr;
  std::vector<Integer> id;
  for (int i = 0; i < 3; ++i) {
    auto* p = new tTestovaciPrvek(&pr);
    p->SetIdPrvku(i == 0 ? 7 : 0);
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(p), i > 0, ok);
    ASSERT_TRUE(ok);
    id.push_back(p->IdPrvku());
  }
  EXPECT_EQ(id, (std::vector<Integer>{7, 8, 9}));
  Boolean ok = true;
  pr.PridejPrvek(*pr.VsechnyPrvky, nullptr, true, ok);
  EXPECT_FALSE(ok);

  pr.PouzilMulcovaciMaterial(QStringLiteral("kůra"));
  pr.PouzilMulcovaciMaterial({});
  EXPECT_EQ(pr.MinulyMulcovaciMaterial, QStringLiteral("kůra"));
}
