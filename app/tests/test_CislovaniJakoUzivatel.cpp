// A designer numbers the plants of his plan in the whole program: three trees of the
// shipped databank, "Číslování rostlin" from the Projekt menu with the numbers switched
// on and a larger font, the numbers drawn beside the trees; then the garden values of the
// last selected tree, and its number placed with the numbering panel's actions. With
// TVL_SNIMEK set the dialogs and the plan are saved as pictures.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "editors/CislovaniRostlinForm.h"
#include "editors/frCislovani.h"
#include "elements/CislaRostlin.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "inventory/SadHodnotyForm.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "widgets/NastaveniCaryForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

#include <gtest/gtest.h>

namespace {

class CislovaniJakoUzivatel : public tSpusteniTestu {};

void Snimek(QWidget& aOkno, const char* aKonec) {
  if (qEnvironmentVariableIsEmpty("TVL_SNIMEK")) return;
  QApplication::processEvents();
  aOkno.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QString::fromLatin1(aKonec));
}

}  // namespace

TEST_F(CislovaniJakoUzivatel, CislaNaPlanuASadovnickeHodnoty) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();
  ASSERT_TRUE(Dreviny && Dreviny->PocetPolozekCelkem() >= 3);
  std::vector<tRostlina*> stromy;
  for (SmallInt i = 0; i < 3; ++i) {
    auto p = std::make_unique<tRostlina>(&pr);
    p->r->Rost = i;
    p->r->Vek = 10;
    p->SetX(4.0 * (i - 1));
    Boolean ok = false;
    stromy.push_back(static_cast<tRostlina*>(pr.PridejPrvek(*pr.VsechnyPrvky, std::move(p), true, ok)));
  }
  okno->Prekresli();
  QApplication::processEvents();
  const QImage bezCisel = okno->PaintBox->grab().toImage();

  // Projekt → "Číslování rostlin...": numbers shown, new plants labelled "č. *" a metre high.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TCislovaniRostlinForm&>(d);
    f.ePovolitZobrazeni->click();
    f.frCislovaniNove->eOznaceni->setText(QStringLiteral("č. *"));
    f.frCislovaniNove->eVelikostPisma->setText(QStringLiteral("1"));
    f.frCislovaniNove->aTucne->trigger();
    Snimek(d, "-cislovani.png");
    f.pcStranky->setCurrentWidget(f.tsPodrobne);
    Snimek(d, "-cislovani-kategorie.png");
    f.pcStranky->setCurrentWidget(f.tsCislovani);
    Snimek(d, "-cislovani-vlastni.png");
    f.pcStranky->setCurrentWidget(f.tsZkratky);
    Snimek(d, "-cislovani-zkratky.png");
    f.pcStranky->setCurrentWidget(f.tsPrirazeni);
    Snimek(d, "-cislovani-prirazeni.png");
    f.btnOk->click();
  });
  hlavni.findChild<QAction*>(QStringLiteral("aCislovani"))->trigger();
  EXPECT_TRUE(pr.Zmeneno());
  ASSERT_EQ(pr.Cisla->Count(), 3);
  for (SmallInt i = 0; i < 3; ++i) EXPECT_GE(pr.Cisla->DejCisloRostliny(i), 1) << i;
  okno->Prekresli();
  QApplication::processEvents();
  Snimek(*okno, "-plan.png");
  EXPECT_NE(okno->PaintBox->grab().toImage(), bezCisel) << "the numbers are drawn on the plan";

  // Projekt → "Sadovnické hodnoty...": the last selected tree's grade is shown first.
  stromy[1]->r->SadHodnota = 4;
  pr.Select(stromy[1], okno, true);
  Integer radek = -2;
  NaplanujModalniKrok([&radek](QDialog& d) {
    auto& f = dynamic_cast<TSadHodnotyForm&>(d);
    radek = f.VybranyStupen();
    f.eZobrazit->click();
    Snimek(d, "-sadovnicke-hodnoty.png");
    f.btnOk->click();
  });
  hlavni.findChild<QAction*>(QStringLiteral("aSadovnickeHodnoty"))->trigger();
  EXPECT_EQ(radek, 4);
  EXPECT_TRUE(pr.SadHodnotyObj->Zobrazit);

  // The placement of the selected tree's number from the numbering panel's actions: over
  // the trunk and always inside its crown, then beside the tree aligned to the left.
  const tRostlinaObj& r = *stromy[1]->r;
  for (const char* jmeno : {"aCislovaniRostlinPresKmen1", "aCislovaniRostlinVzdyDovnitr1",
                            "aCislovaniRostlinKotaVynesenaSCarami", "aCislovaniRostlinZarovnaniVlevo"}) {
    QAction* a = hlavni.Akce(QLatin1String(jmeno));
    ASSERT_TRUE(a && a->isEnabled()) << jmeno;
    a->trigger();
  }
  EXPECT_TRUE(r.KotaPresKmen);
  EXPECT_TRUE(r.KotaVzdyDovnitr);
  EXPECT_TRUE(r.Par & rpVynesenaKota);
  EXPECT_EQ(r.Kota.Zarovnani, 1);
}

// "Sadovnické hodnoty" with the values shown and the selected tree's grade set to red
// 2,00 mm: the tree and a row of the same grade are drawn in it, an ungraded tree keeps
// its own pen, and with the values hidden the plan is as before.
TEST_F(CislovaniJakoUzivatel, SadovnickeHodnotyNaPlanu) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  okno->resize(800, 600);
  tProjekt& pr = *okno->Projekt();
  ASSERT_TRUE(Dreviny && Dreviny->PocetPolozekCelkem() >= 1);
  const auto pridej = [&](std::unique_ptr<tObjektTV> p) {
    Boolean ok = false;
    return pr.PridejPrvek(*pr.VsechnyPrvky, std::move(p), true, ok);
  };
  std::vector<tRostlina*> stromy;
  for (SmallInt i = 0; i < 2; ++i) {
    auto p = std::make_unique<tRostlina>(&pr);
    p->r->Rost = 0;
    p->r->Vek = 10;
    p->r->SadHodnota = i == 0 ? 4 : 0;
    p->SetX(-5 + 10.0 * i);
    p->SetY(5);
    stromy.push_back(static_cast<tRostlina*>(pridej(std::move(p))));
  }
  auto rada = std::make_unique<tRadovaVysadba>(&pr);
  rada->r->Rost = 0;
  rada->r->Vek = 10;
  rada->r->SadHodnota = 4;
  rada->DejLomenouCaru(0).Vrcholy = {{-6, -7, 0}, {6, -7, 0}};
  pridej(std::move(rada));
  // Red pixels of the plan: the upper half's left and right, and the lower half.
  const auto cervene = [&] {
    okno->Prekresli();
    QApplication::processEvents();
    const QImage o = okno->PaintBox->grab().toImage();
    Integer stredX = 0, stredY = 0;
    okno->ProjektNaPixel(0, -1, stredX, stredY);
    std::array<int, 3> n{};  // the graded tree, the other tree, the row
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const QColor c = o.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++n[y > stredY ? 2 : x < stredX ? 0 : 1];
      }
    return n;
  };
  const std::array<int, 3> pred = cervene();

  pr.Select(stromy[0], okno, true);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TSadHodnotyForm&>(d);
    EXPECT_EQ(f.VybranyStupen(), 4);
    f.eZobrazit->click();
    NaplanujModalniKrok([](QDialog& c) {
      auto& cara = dynamic_cast<TNastaveniCaryForm&>(c);
      cara.CaraPracovni.BarvaBgra = 0xFFFF0000u;
      cara.CaraPracovni.Tloustka = 10;  // 2,00 mm
      cara.aOkExecute();
    });
    f.aUpravit->trigger();
    f.btnOk->click();
  });
  hlavni.findChild<QAction*>(QStringLiteral("aSadovnickeHodnoty"))->trigger();
  pr.Deselect(okno);
  const std::array<int, 3> ukazane = cervene();
  Snimek(*okno, "-sadovnicke-hodnoty-plan.png");
  EXPECT_GT(ukazane[0], pred[0] + 200) << "the graded tree in thick red";
  EXPECT_EQ(ukazane[1], pred[1]) << "the tree without a grade";
  EXPECT_GT(ukazane[2], pred[2] + 400) << "the row of the same grade";

  pr.SadHodnotyObj->Zobrazit = false;
  EXPECT_EQ(cervene(), pred);
}
