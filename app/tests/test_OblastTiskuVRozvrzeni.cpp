// "Přidat oblast tisku" in a print layout: without a print-area frame in the plan it says
// where to draw one first and adds nothing; with one, the new area lies on the sheet,
// centred where the view looks, or from the sheet's upper left corner when it is larger.
#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "canvas/Platno.h"
#include "editors/OblastTiskuForm.h"
#include "printing/InfoOStrance.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

class OblastTiskuVRozvrzeni : public tScenyHlavnihoOkna {
protected:
  tOblastTiskuVTisku* Oblast() const {
    const tVlastnenePrvky& seznam = *Pohled()->Prvky();
    for (Integer i = 0; i < seznam.GetCount(); ++i)
      if (auto* o = dynamic_cast<tOblastTiskuVTisku*>(seznam.GetItem(i))) return o;
    return nullptr;
  }
};

}  // namespace

TEST_F(OblastTiskuVRozvrzeni, BezRamceZpravaSRamcemOblastNaListu) {
  SpustHlavni();
  PripravScenu(tScena::Rozvrzeni);
  if (HasFatalFailure()) return;
  QAction* pridat = Hlavni->Akce(QStringLiteral("aRTPridatOblastTisku"));
  Hlavni->UpravMenu();
  ASSERT_TRUE(pridat->isEnabled());
  pridat->trigger();
  ZpracujUdalosti();
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("V půdorysu zatím není žádná oblast pro tisk. Nejprve do půdorysu umístěte "
                                       "prvek \"Oblast pro tisk\" (obdélníkovou nebo nepravidelnou) a vymezte jím, co "
                                       "chcete tisknout; potom ji sem přidejte.")});
  EXPECT_EQ(fDialogy, 0);
  EXPECT_EQ(Oblast(), nullptr);

  // 15 × 10 m at 1 : 100 fits the sheet; 80 × 50 m does not.
  for (const auto& [sirka, vyska] : {std::pair{15.0, 10.0}, std::pair{80.0, 50.0}}) {
    PripravScenu(tScena::Rozvrzeni);
    if (HasFatalFailure()) return;
    tProjekt& pr = *Pohled()->Projekt();
    auto* ramec = new tRamec(&pr);
    ramec->Sirka = sirka;
    ramec->Vyska = vyska;
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(ramec), true, ok);
    ASSERT_TRUE(ok);
    NaplanujModalniKrok([](QDialog& d) {
      auto& f = dynamic_cast<TOblastTiskuForm&>(d);
      f.eRamec->setCurrentIndex(0);
      f.OK->click();
    });
    Hlavni->UpravMenu();
    pridat->trigger();
    ZpracujUdalosti();
    const tOblastTiskuVTisku* o = Oblast();
    ASSERT_NE(o, nullptr) << sirka;
    const auto& rt = *dynamic_cast<const tRozvrzeniTisku*>(Pohled()->Platno()->AktRT);
    const Double sx = DelkaNaMm(rt.Sirka) / 2, sy = DelkaNaMm(rt.Vyska) / 2;
    Double w = 0, h = 0;
    o->DejRozmeryVRozvrzeniMm(w, h);
    EXPECT_NEAR(w, sirka * 10, 1e-9);
    if (w <= 2 * sx && h <= 2 * sy) {
      // Centred where the view looks, and on the sheet.
      EXPECT_NEAR(o->X + w / 2, Pohled()->Platno()->PosunX, 1e-6);
      EXPECT_NEAR(o->Y - h / 2, Pohled()->Platno()->PosunY, 1e-6);
      EXPECT_GE(o->X, -sx);
      EXPECT_LE(o->X + w, sx);
      EXPECT_LE(o->Y, sy);
      EXPECT_GE(o->Y - h, -sy);
    } else {
      EXPECT_EQ(o->X, -sx);
      EXPECT_EQ(o->Y, sy);
    }
  }
}
