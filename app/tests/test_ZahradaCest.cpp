// A garden laid out as a user does it in a plan window: each element comes from the
// view's insertion command with its dialog confirmed, and is put in place by dragging
// it and its vertices with the mouse. A path runs from a paved terrace through a
// junction on to a pond, stepping stones and steps leave the junction and the terrace.
// The picture is left in the test folder for a look.
#include "app/PosilaniPrikazu.h"
#include "app/tests/PudorysTestu.h"
#include "editors/TovarnaEditoru.h"
#include "editors/VecForm.h"
#include "elements/Cesta.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "elements/Schody.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ZahradaCest : public ::testing::Test {
protected:
  void SetUp() override { NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru()); }
  void TearDown() override {
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
  }

  // The command inserts the element where the view is and opens its dialog; aVDialogu
  // fills it before OK.
  template <class T>
  T& Vloz(Integer aPrikaz, std::function<void(QDialog&)> aVDialogu = nullptr) {
    NaplanujModalniKrok([aVDialogu](QDialog& d) {
      if (aVDialogu) aVDialogu(d);
      dynamic_cast<TVecForm&>(d).OK->click();
    });
    const Integer pred = t.Pr().VsechnyPrvky->GetCount();
    PosliPrikazOknu(t.Okno, aPrikaz);
    EXPECT_EQ(PocetModalnichKroku(), 0);
    EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), pred + 1);
    auto* p = dynamic_cast<T*>(t.Pr().VsechnyPrvky->GetItem(t.Pr().VsechnyPrvky->GetCount() - 1));
    EXPECT_TRUE(p);
    return *p;
  }

  // A drag of the left button from one plan point to another.
  void Tahni(Double x1, Double y1, Double x2, Double y2) {
    QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(x1, y1));
    for (int i = 1; i <= 4; ++i)
      QTest::mouseEvent(QTest::MouseMove, t.Okno->PaintBox, Qt::NoButton, {},
                        t.Pixel(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4));
    QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(x2, y2));
  }

  // A new line element's ends, (0, ±1.5) from where it was inserted, dragged to their places.
  void PolozKomunikaci(tLomenice& k, Double x1, Double y1, Double x2, Double y2) {
    const Double x = k.X, y = k.Y;
    Tahni(x, y - 1.5, x1, y1);
    Tahni(x, y + 1.5, x2, y2);
  }

  tPudorysTestu t;
};

}  // namespace

TEST_F(ZahradaCest, APathFromATerraceThroughAJunctionToAPondWithStonesAndSteps) {
  t.Okno->resize(900, 700);
  t.Okno->NastavMeritko(250);
  t.Okno->show();
  t.Pr().Rastr->Prichyt = false;

  // The terrace stays where it comes, 3 × 3 m round the insertion point (x0, y0).
  auto& terasa = Vloz<tZpevnenaPlocha>(2028);
  const Double x0 = terasa.X, y0 = terasa.Y;
  auto& kri = Vloz<tKrizovatka>(2029);
  Tahni(x0, y0, x0 + 7, y0);
  EXPECT_NEAR(kri.X, x0 + 7, 0.05);
  auto& jezirko = Vloz<tJezirko>(2033);
  Tahni(x0, y0 + 1.4, x0 + 13, y0 + 5.4);
  EXPECT_NEAR(jezirko.X, x0 + 13, 0.05);

  // From the terrace's edge to the junction, and from the junction up to the pond.
  auto& k1 = Vloz<tCesta>(2027);
  PolozKomunikaci(k1, x0 + 2, y0, x0 + 6, y0);
  auto& k2 = Vloz<tCesta>(2027);
  PolozKomunikaci(k2, x0 + 7.7, y0 + 0.8, x0 + 11, y0 + 3.6);
  // Stepping stones leave the junction to the south-east, steps the terrace to the south.
  auto& slapaky = Vloz<tCesta>(2027, [](QDialog& d) { d.findChild<QRadioButton*>("eTyp2")->setChecked(true); });
  PolozKomunikaci(slapaky, x0 + 7.6, y0 - 1, x0 + 9, y0 - 4.3);
  auto& schody = Vloz<tSchody>(2040);
  PolozKomunikaci(schody, x0, y0 - 1.6, x0, y0 - 5);

  // What the user sees joined is joined.
  EXPECT_EQ(k1.kr[0], terasa.IdPrvku());
  EXPECT_EQ(k1.kr[1], kri.IdPrvku());
  EXPECT_EQ(k2.kr[0], kri.IdPrvku());
  EXPECT_EQ(k2.kr[1], 0) << "a path does not join a pond";
  EXPECT_EQ(slapaky.Typ, tcSlapakyKulate);
  EXPECT_EQ(slapaky.kr, (std::array<Integer, 2>{0, 0})) << "stepping stones never join";
  EXPECT_EQ(kri.Cesty.size(), 2u);
  EXPECT_EQ(kri.DejPocetCar(), 2);
  EXPECT_EQ(terasa.Cesty.size(), 1u);
  EXPECT_EQ(terasa.DejPocetCar(), 2) << "the terrace cuts the path's mouth out of its outline";
  EXPECT_EQ(slapaky.DejPocetSlapaku(), 5);
  tWhoAmi info;
  schody.WhoAmI(&info, &t.Pr());
  EXPECT_FALSE(info.Info2.isEmpty());
  // One undo step a command and a drag; the steps' top end, pulled 10 cm, less than the
  // drag threshold, was only clicked and recorded nothing.
  EXPECT_EQ(t.PocetUndo(), 7 + 2 + 4 * 2 - 1);

  // Deselected, the plan shows every element; look at the picture.
  t.Pr().Deselect(t.Okno);
  t.Okno->VyvolejPrekresleni(coPozadi);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QImage obraz = t.Okno->PaintBox->grab().toImage();
  obraz.save(DocasnaSlozkaTestu() + "zahrada_cest.png");
  const QRgb pozadi = obraz.pixel(2, 2);
  const auto kresleno = [&](Double x, Double y) {
    const QPoint p = t.Pixel(x, y);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (obraz.pixel(p.x() + dx, p.y() + dy) != pozadi) return true;
    return false;
  };
  // The path's edges, the junction's fillets and the terrace's cut outline show; the
  // middle of the path and the gap between two stones stay empty.
  EXPECT_TRUE(kresleno(x0 + 4, y0 + 0.5));
  EXPECT_TRUE(kresleno(x0 + 4, y0 - 0.5));
  EXPECT_TRUE(kresleno(x0 + 1.5, y0 + 1));
  EXPECT_FALSE(kresleno(x0 + 4, y0));
}
