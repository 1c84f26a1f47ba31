// The crown outline editor: points hit, added, removed and dragged within their limits,
// OK writes the outline with the unused slots cleared, Storno leaves it.
#include "editors/DrevinyTvarForm.h"

#include "editors/oRostlina.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/SymbolyRostlin.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Outlines are built from short point lists, given to the editor together with a second outline to
// copy from, changed by mouse handlers and actions, and compared after the dialog closes. The
// editor changes its working copy w, and only OK carries that back into the outline passed by
// reference. The form numbers points from 1 while the arrays start at 0, so point 3 is x[2]. This
// helper starts from a zeroed record, so unused slots are 0, and the caller must not list more
// points than the record has slots.
tTvar Tvar(std::initializer_list<std::pair<Byte, Byte>> aBody) {
  tTvar t{};
  for (const auto& [x, y] : aBody) {
    t.x[t.Pocet] = x;
    t.y[t.Pocet] = y;
    ++t.Pocet;
  }
  return t;
}

class DrevinyTvar : public ::testing::Test {
 protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }
};

}  // namespace

TEST_F(DrevinyTvar, BodyPridatOdebratTahnout) {
  tTvar puvodni = Tvar({{20, 0}, {80, 30}, {90, 60}, {40, 100}});
  TDrevinyTvarForm f;
  f.NASTAV(puvodni, Tvar({{10, 0}, {50, 100}}), 1000, 500);
  EXPECT_EQ(f.x2, 267);
  EXPECT_EQ(f.y2, 251);
  EXPECT_EQ(f.xs, 136);
  const QPoint b3 = f.BodNaPixel(3);
  // Reach is measured by the squared distance: 6 * 6 + 1 * 1 = 37 hits the point, 6 * 6 + 3 * 3 =
  // 45 misses it.
  EXPECT_EQ(f.NajdiBod(b3.x() + 6, b3.y() + 1), 3) << "37 is within reach";
  EXPECT_EQ(f.NajdiBod(b3.x() + 6, b3.y() + 3), -1) << "45 is beyond it";

  // A click away from every point clears the selection.
  QTest::mouseClick(f.pxTvar, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(f.oznaceny, -1);
  f.aOdstranitBodExecute();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0], QStringLiteral("Nejprve označte bod, který chcete odstranit."));

  QTest::mouseClick(f.pxTvar, Qt::LeftButton, {}, b3);
  EXPECT_EQ(f.oznaceny, 3);
  // The new point goes halfway between the selected point and the one before it: (80 + 90) / 2 =
  // 85 and (30 + 60) / 2 = 45.
  f.aPridatBodExecute();
  ASSERT_EQ(f.w.Pocet, 5);
  EXPECT_EQ(f.w.x[2], 85);
  EXPECT_EQ(f.w.y[2], 45);
  EXPECT_EQ(f.w.y[3], 60) << "the old third point moved on";
  // Five points are the limit, so a further one is refused with a message.
  f.aPridatBodExecute();
  EXPECT_EQ(ZaznamDialogu().Texty().back(), QStringLiteral("Více bodů již není možné zadat."));

  // Dragging stays between the neighbours' depths and right of the axis.
  f.MysStisk(f.BodNaPixel(2));
  // The target lies left of the axis and above the top, so x stops at 0 and y at the depth of
  // point 1, which is also 0.
  f.MysPohyb(QPoint(f.x1, f.y1 - 20));
  EXPECT_EQ(f.w.x[1], 0);
  EXPECT_EQ(f.w.y[1], 0) << "not above point 1";
  f.MysUvolneni();
  f.MysStisk(f.BodNaPixel(5));
  // The last point has no lower neighbour, so both coordinates stop at the end of their range,
  // 100.
  f.MysPohyb(QPoint(f.x2 + 40, f.y2 + 40));
  EXPECT_EQ(f.w.x[4], 100);
  EXPECT_EQ(f.w.y[4], 100);
  f.MysUvolneni();

  f.oznaceny = 2;
  f.aOdstranitBodExecute();
  // Removing a point clears the selection, so the second call only shows the message and four
  // points remain. The selection is therefore set again before the next removal.
  f.aOdstranitBodExecute();
  EXPECT_EQ(ZaznamDialogu().Texty().back(), QStringLiteral("Nejprve označte bod, který chcete odstranit."));
  f.oznaceny = 1;
  f.aOdstranitBodExecute();
  ASSERT_EQ(f.w.Pocet, 3);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(puvodni.Pocet, 3);
  // Slot 3 held the point (40, 100) before; a shorter outline must not leave such remains behind.
  for (int i : {3, 4}) EXPECT_EQ(puvodni.x[i] + puvodni.y[i], 0) << "slot " << i;
}

TEST_F(DrevinyTvar, KopirovatAStornoNechaPuvodni) {
  tTvar puvodni = Tvar({{20, 0}, {80, 50}, {40, 100}});
  const tTvar kopie = puvodni;
  TDrevinyTvarForm f;
  f.NASTAV(puvodni, Tvar({{10, 0}, {50, 100}}), 0, 0);
  // Replaces the working copy with the second outline given to NASTAV, which has two points.
  f.aKopirovatExecute();
  EXPECT_EQ(f.w.Pocet, 2);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(std::memcmp(&puvodni, &kopie, sizeof(tTvar)), 0);
  // Obnovit goes back to the outline as it was given, so the three points return even after the
  // copy and Esc.
  f.aObnovitExecute();
  EXPECT_EQ(f.w.Pocet, 3);
}

// The plant dialog's own outline: switched on it starts from the databank's, edited in
// the editor it goes to the plant on OK; switched off it is cleared.
TEST_F(DrevinyTvar, VlastniTvarRostliny) {
  // Declared before the form, so the plant, selection and window that the form is given pointers
  // to outlive it.
  tRostlinyTestu t;
  tRostlina* p = t.Pridej(0, 100);
  TRostlinaForm f;
  f.Nastav(&t.Vyber, &t.Okno, false);
  EXPECT_FALSE(f.aUpravitTvarKoruny->isEnabled());
  f.eVlastniTvar->click();
  ASSERT_GE(f.RostlinaPracovni->Tvar.Pocet, 2) << "the databank's outline";
  EXPECT_TRUE(f.aUpravitTvarKoruny->isEnabled());
  // Queued before the click below, because that click opens the editor modally and returns only
  // when it has closed.
  NaplanujModalniKrok([](QDialog& d) {
    auto& e = dynamic_cast<TDrevinyTvarForm&>(d);
    e.MysStisk(e.BodNaPixel(1));
    // Halfway between the axis xs and the right edge x2 is 50 on the scale of 0 to 100; y1 keeps
    // the point at the top.
    e.MysPohyb(QPoint(e.xs + (e.x2 - e.xs) / 2, e.y1));
    e.MysUvolneni();
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.aUpravitTvarKoruny->click();
  // The editor's OK reaches only the dialog's working plant; the plant in the drawing gets the
  // outline when the dialog itself is confirmed.
  EXPECT_EQ(f.RostlinaPracovni->Tvar.x[0], 50);
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_TRUE(p->r->Par & rpVlastniTvar);
  EXPECT_EQ(p->r->Tvar.x[0], 50);

  f.Nastav(&t.Vyber, &t.Okno, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    d.findChild<QCheckBox*>(QStringLiteral("eVlastniTvar"))->click();
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_FALSE(p->r->Par & rpVlastniTvar);
  EXPECT_EQ(p->r->Tvar.Pocet, 0);
}
