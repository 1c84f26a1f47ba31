// The windows of the user's plant symbols, driven as a user would: the list (adding,
// copying, deleting, choosing), the description and kind dialogs, the three editors
// and the project's standard symbols.
#include "core/Nahoda.h"
#include "core/Slozky.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "plantlook/NahledZnacky.h"
#include "plantlook/ZnackaDialogy.h"
#include "plantlook/ZnackaFraktForm.h"
#include "plantlook/ZnackaNormForm.h"
#include "plantlook/ZnackaObrazkovaForm.h"
#include "plantlook/ZnackyForm.h"
#include "plantlook/ZnackyRostlin.h"
#include "plantlook/ZnackyStandardniForm.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The dialog record and the user's symbol list are shared by the whole program, so each test
// starts and ends with an empty, unmodified list. A test queues its modal steps before the call
// that opens a dialog, because that call returns only when the dialog is closed. Steps run in the
// order they were queued, one for each dialog opened, and a step may queue more steps for the
// dialogs it opens itself.
class ZnackyForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    UzivatelskeZnacky().Vymaz();
    UzivatelskeZnacky().Zmenen = false;
  }
  void TearDown() override {
    // Drops steps that were queued but never met a dialog; otherwise the next test's first dialog
    // would receive them.
    ZrusModalniKroky();
    UzivatelskeZnacky().Vymaz();
    UzivatelskeZnacky().Zmenen = false;
  }
  // The list owns the symbol, so the returned pointer is good only while the symbol stays in the
  // list. UpravKoef comes after Vetve is set because it works from the symbol's parameters.
  static tFraktalniZnacka* PridejFraktalni(SmallInt aId, SmallInt aVetve = 4) {
    auto z = std::make_unique<tFraktalniZnacka>();
    z->id = aId;
    z->Vetve = aVetve;
    z->UpravKoef();
    tFraktalniZnacka* p = z.get();
    UzivatelskeZnacky().Pridej(std::move(z));
    return p;
  }
};

template <class F>
F& Okno(QDialog& d) {
  // The pointer form of the cast yields null on a mismatch, so the exception can carry the title
  // of the window that really came up. This is how a wrong order of queued steps shows itself.
  F* f = dynamic_cast<F*>(&d);
  if (!f) throw std::runtime_error("another window than expected: " + d.windowTitle().toStdString());
  return *f;
}

}  // namespace

TEST_F(ZnackyForm, TheGridFitsItsWidthAndKeepsTheSelection) {
  // Cells are 101 wide: 353 holds three (303) but not four (404), and seven symbols in threes need
  // three rows. At exactly 404 the fourth column fits and two rows are enough. A width below one
  // cell and an empty list still give one column and one row, never zero.
  EXPECT_EQ(RozmeryMrizky(3 * 101 + 50, 7).Sloupcu, 3);
  EXPECT_EQ(RozmeryMrizky(3 * 101 + 50, 7).Radku, 3);
  EXPECT_EQ(RozmeryMrizky(4 * 101, 7).Radku, 2);
  EXPECT_EQ(RozmeryMrizky(20, 0).Sloupcu, 1);
  EXPECT_EQ(RozmeryMrizky(20, 0).Radku, 1);

  for (SmallInt i = 1; i <= 7; ++i) PridejFraktalni(i);
  TZnackyForm f;
  f.show();
  f.NastavVybrany(5);
  for (const int sirka : {380, 520}) {
    f.resize(sirka + 200, 400);
    // Lets the resize reach the window before the selection is read.
    QApplication::processEvents();
    EXPECT_EQ(f.Vybrany(), 5) << sirka;
  }
}

TEST_F(ZnackyForm, ACopyStartsFromItsSourceAndGetsANewId) {
  PridejFraktalni(3, 7);
  PridejFraktalni(5, 2);
  TZnackyForm f;
  int vetve = 0;
  // Row 0 is the symbol with id 3 and seven branches. The description and editor steps must be
  // queued before the action is triggered, since trigger returns only after both dialogs have
  // closed; Esc then closes the list itself.
  NaplanujModalniKrok([&](QDialog& d) {
    Okno<TZnackyForm>(d).NastavVybrany(0);
    NaplanujModalniKrok([](QDialog& popis) {
      Okno<TZnackaPopisForm>(popis).eNazev->setText(QStringLiteral("kopie"));
      StiskniTlacitko(popis, QStringLiteral("btnOk"));
    });
    NaplanujModalniKrok([&](QDialog& editor) {
      // Slider 3 holds the number of branches. It is read before OK, which shows that the editor
      // already opens with the source's values.
      vetve = Okno<TZnackaFraktForm>(editor).eParametry[3]->value();
      StiskniTlacitko(editor, QStringLiteral("btnOk"));
    });
    Okno<TZnackyForm>(d).aPridatKopii->trigger();
    StiskniEsc(d);
  });
  f.ShowModal();
  EXPECT_EQ(vetve, 7);
  ASSERT_EQ(UzivatelskeZnacky().Pocet(), 3);
  const auto* kopie = dynamic_cast<tFraktalniZnacka*>(UzivatelskeZnacky().Znacka(2));
  ASSERT_TRUE(kopie);
  // The copy goes to the end of the list and takes the largest id plus one, 5 + 1 = 6, not the id
  // of its source plus one.
  EXPECT_EQ(kopie->id, 6);
  EXPECT_EQ(kopie->Vetve, 7);
  EXPECT_EQ(kopie->Popis, QStringLiteral("kopie"));
  EXPECT_TRUE(UzivatelskeZnacky().Zmenen);
}

// Deleting the last symbol frees its id for the next; a cancelled kind, description or
// editor leaves the list as it was.
TEST_F(ZnackyForm, AddingAndDeleting) {
  PridejFraktalni(1);
  PridejFraktalni(2);
  TZnackyForm f;
  f.show();
  // Selections are zero-based positions, not ids: 1 is the symbol with id 2. The answer has to be
  // set before the delete command, which asks its question while it runs.
  f.NastavVybrany(1);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranitExecute();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Opravdu chcete trvale odstranit")));
  ASSERT_EQ(UzivatelskeZnacky().Pocet(), 1);

  // Cancelled at each of the three steps.
  for (int zrusit = 0; zrusit < 3; ++zrusit) {
    SCOPED_TRACE(zrusit);
    NaplanujModalniKrok([&](QDialog& typ) {
      Okno<TZnackaVyberTypuForm>(typ).eFraktalni->setChecked(true);
      if (zrusit == 0) return StiskniEsc(typ);
      StiskniTlacitko(typ, QStringLiteral("btnOk"));
    });
    // Only the dialogs that will really open get a step: one when the kind is cancelled, two for
    // the description, three for the editor. A surplus step would be left for the first dialog of
    // the next round.
    if (zrusit >= 1)
      NaplanujModalniKrok([&](QDialog& popis) {
        StiskniTlacitko(popis, zrusit == 1 ? QStringLiteral("btnStorno") : QStringLiteral("btnOk"));
      });
    if (zrusit == 2) NaplanujModalniKrok([](QDialog& editor) { StiskniEsc(editor); });
    f.aPridatExecute();
    EXPECT_EQ(UzivatelskeZnacky().Pocet(), 1);
  }

  NaplanujModalniKrok([](QDialog& typ) {
    Okno<TZnackaVyberTypuForm>(typ).eFraktalni->setChecked(true);
    StiskniTlacitko(typ, QStringLiteral("btnOk"));
  });
  NaplanujModalniKrok([](QDialog& popis) { StiskniTlacitko(popis, QStringLiteral("btnOk")); });
  NaplanujModalniKrok([](QDialog& editor) { StiskniTlacitko(editor, QStringLiteral("btnOk")); });
  f.aPridatExecute();
  ASSERT_EQ(UzivatelskeZnacky().Pocet(), 2);
  // With id 2 deleted, the largest id left is 1, so the new symbol gets 2 again. The cancelled
  // attempts used up no ids.
  EXPECT_EQ(UzivatelskeZnacky().Znacka(1)->id, 2);
  EXPECT_EQ(UzivatelskeZnacky().Znacka(1)->TypZnacky, zn_Fraktalni);
}

TEST_F(ZnackyForm, ChoosingASymbol) {
  PridejFraktalni(4);
  PridejFraktalni(9);
  // The id goes in as the current choice and comes out as the new one: 9 preselects position 1,
  // and confirming position 0 changes it to 4.
  SmallInt id = 9;
  int vybrany = -1;
  NaplanujModalniKrok([&](QDialog& d) {
    vybrany = Okno<TZnackyForm>(d).Vybrany();
    EXPECT_TRUE(Okno<TZnackyForm>(d).btnOk->isEnabled());
    Okno<TZnackyForm>(d).NastavVybrany(0);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_TRUE(VyberUzivatelskouZnacku(nullptr, id));
  EXPECT_EQ(vybrany, 1);
  EXPECT_EQ(id, 4);
  // An id no symbol has: the previous selection; Esc chooses nothing.
  id = 77;
  NaplanujModalniKrok([&](QDialog& d) {
    vybrany = Okno<TZnackyForm>(d).Vybrany();
    StiskniEsc(d);
  });
  EXPECT_FALSE(VyberUzivatelskouZnacku(nullptr, id));
  // Position 0 was chosen in the previous window, so the selection outlives the window that made
  // it. Cancelling also leaves the caller's id alone, even though no symbol has it.
  EXPECT_EQ(vybrany, 0);
  EXPECT_EQ(id, 77);
  // Outside choosing mode there is nothing to use.
  TZnackyForm sprava;
  NaplanujModalniKrok([&](QDialog& d) {
    // Checked inside the step because Qt reports a button as not visible whenever its window is
    // hidden; outside, the test would pass for the wrong reason.
    EXPECT_FALSE(Okno<TZnackyForm>(d).btnOk->isVisible());
    StiskniEsc(d);
  });
  sprava.ShowModal();
}

TEST_F(ZnackyForm, TheDescriptionAndTheKind) {
  tFraktalniZnacka z;
  TZnackaPopisForm f;
  f.NASTAV(&z);
  EXPECT_TRUE(f.eVhodnaPro[4]->isChecked());
  NaplanujModalniKrok([](QDialog& d) {
    auto& p = Okno<TZnackaPopisForm>(d);
    p.eNazev->setText(QString());
    p.eVhodnaPro[0]->setChecked(false);
    p.eVhodnaPro[3]->setChecked(false);
    p.eZobrazitStred->setChecked(true);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  // The test only clears boxes 0 and 3, so the three flags left here were set from the start. OK
  // writes them straight into the symbol given to NASTAV.
  EXPECT_EQ(z.VhodnaPro, znListnace | znStromy | znPopinave);
  EXPECT_TRUE(z.ZobrazitStred);
  EXPECT_TRUE(z.Popis.isEmpty());

  TZnackaVyberTypuForm t;
  EXPECT_TRUE(t.eKreslena->isChecked());
  NaplanujModalniKrok([](QDialog& d) {
    Okno<TZnackaVyberTypuForm>(d).eObrazkova->setChecked(true);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(t.ShowModal(), mrOk);
  EXPECT_EQ(t.vyb_typ, zn_Obrazkova);
}

TEST_F(ZnackyForm, TheFractalEditorDesignsAndAsksBeforeDiscarding) {
  tFraktalniZnacka z;
  // With turning off, the grabbed picture can serve as a fixed reference for the comparison below.
  z.Otaceni = false;
  TZnackaFraktForm f;
  f.resize(700, 500);
  f.Nastav(&z);
  const auto obraz = [&] {
    f.show();
    return f.Nahled->grab().toImage();
  };
  const QImage puvodni = obraz();
  f.aJinaVariantaExecute();
  EXPECT_EQ(f.ZnackaPracovni->DejData(), z.DejData()) << "the same parameters";
  f.eOtaceni->setChecked(true);
  EXPECT_NE(obraz(), puvodni) << "another variant";
  // Off again, so that the check of Otaceni after the design proves the design itself switches it
  // on.
  f.eOtaceni->setChecked(false);

  f.aNavrhnoutExecute();
  // The editor works on its own copy, and the symbol passed to Nastav changes only on OK. The
  // design gives exactly three branches against the symbol's four, which lets the check after
  // closing tell the two apart.
  const tFraktalniZnacka& p = *f.ZnackaPracovni;
  EXPECT_TRUE(p.Plochost >= 70 && p.Plochost <= 88);
  EXPECT_TRUE(p.Vetve >= 3 && p.Vetve <= 3);
  EXPECT_TRUE(p.Urovne >= 6 && p.Urovne <= 8);
  EXPECT_TRUE(p.Nahoda >= 20 && p.Nahoda <= 48);
  EXPECT_TRUE(p.Otaceni);
  // The grabs left the window open without being modal; it is hidden so that ShowModal opens it
  // anew.
  f.hide();

  // A changed symbol asks; No keeps the editor open, Yes closes it and keeps the symbol.
  NaplanujModalniKrok([](QDialog& d) {
    // The question appears and is answered within the key press, so each answer is set just before
    // its Esc. Two recorded texts then mean that both presses asked.
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
    StiskniEsc(d);
    EXPECT_TRUE(d.isVisible());
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    StiskniEsc(d);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_EQ(z.Vetve, 4);

  // Unchanged: no question. OK writes the parameters.
  ZaznamDialogu().Vymaz();
  // Takes a fresh working copy from the symbol. Without it the designed parameters would still
  // differ and Esc would ask again.
  f.Nastav(&z);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  NaplanujModalniKrok([](QDialog& d) {
    Okno<TZnackaFraktForm>(d).eParametry[4]->setValue(11);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(z.Urovne, 11);
}

TEST_F(ZnackyForm, ThePictureEditorTakesATransparentPictureAndMovesItsHandles) {
  // The data folder is a global setting; it points to a temporary folder during the test so that
  // pictures are not copied into the real one, and is put back at the end.
  const QString puvodni = SlozkaDat;
  SlozkaDat = DocasnaSlozkaTestu();
  const QString slozka = DocasnaSlozkaTestu();
  QImage pruhledny(40, 20, QImage::Format_ARGB32);
  pruhledny.fill(Qt::transparent);
  ASSERT_TRUE(pruhledny.save(slozka + QStringLiteral("p.png")));
  QImage plny(40, 20, QImage::Format_RGB32);
  plny.fill(Qt::red);
  ASSERT_TRUE(plny.save(slozka + QStringLiteral("plny.png")));

  tObrazkovaZnacka z;
  TZnackaObrazkovaForm f;
  f.resize(600, 600);
  f.Nastav(&z);
  f.show();
  EXPECT_FALSE(f.btnOk->isEnabled());
  // The opaque picture raises a question, and No refuses it: the working copy keeps no file name
  // and OK stays disabled.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.OtevriObrazek(slozka + QStringLiteral("plny.png"));
  EXPECT_TRUE(f.ZnackaPracovni->SouborSObrazkem().isEmpty());
  EXPECT_FALSE(f.btnOk->isEnabled());
  f.OtevriObrazek(slozka + QStringLiteral("p.png"));
  // The name is 47 characters long instead of "p.png", so the symbol refers to a picture taken
  // over under a new name.
  EXPECT_EQ(f.ZnackaPracovni->SouborSObrazkem().size(), 47);
  EXPECT_TRUE(f.btnOk->isEnabled());

  // Drag the centre handle to the frame's top-right corner.
  const Double k = f.AktKoef();
  auto* n = f.Nahled;
  const QPoint stred(n->width() / 2, n->height() / 2);
  QTest::mousePress(n, Qt::LeftButton, {}, stred);
  QTest::mouseMove(n, stred + QPoint(20, -20));
  // The event is built by hand because k need not be a whole number and the QTest helpers take
  // whole pixels only.
  QMouseEvent pohyb(QEvent::MouseMove, QPointF(stred) + QPointF(k, -k), n->mapToGlobal(QPointF(stred) + QPointF(k, -k)),
                    Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(n, &pohyb);
  QTest::mouseRelease(n, Qt::LeftButton, {}, stred + QPoint(static_cast<int>(k), -static_cast<int>(k)));
  EXPECT_NEAR(f.PracovniStredX, 1, 0.01);
  EXPECT_NEAR(f.PracovniStredY, 1, 0.01);
  f.hide();
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(z.SouborSObrazkem(), f.ZnackaPracovni->SouborSObrazkem());
  EXPECT_NEAR(z.StredX, 1, 0.01);

  // Grabbing and releasing a handle in place changes nothing: no question on closing.
  ZaznamDialogu().Vymaz();
  f.Nastav(&z);
  NaplanujModalniKrok([](QDialog& d) {
    auto& o = Okno<TZnackaObrazkovaForm>(d);
    const Double kk = o.AktKoef();
    // The stored centre is now 1, 1, so its handle lies k pixels right of and above the middle.
    // Cutting k to whole pixels can make the press miss the exact point slightly, and that must
    // not shift the handle.
    const QPoint h(o.Nahled->width() / 2 + static_cast<int>(kk), o.Nahled->height() / 2 - static_cast<int>(kk));
    QTest::mousePress(o.Nahled, Qt::LeftButton, {}, h);
    QTest::mouseRelease(o.Nahled, Qt::LeftButton, {}, h);
    StiskniEsc(d);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  SlozkaDat = puvodni;
}

TEST_F(ZnackyForm, TheDrawnSymbolEditor) {
  tNormalniZnacka z;
  TZnackaNormForm f;
  f.resize(800, 600);
  f.Nastav(&z);
  f.show();
  QApplication::processEvents();
  // Snapping is off so that the vertices get exactly the coordinates given.
  f.ePrichytavatKeStredu->setChecked(false);
  f.ePrichytavatKCaram->setChecked(false);
  // A line: a press and a drag make its two vertices, clicks add more at the nearer end.
  f.LevyStisk(0, 0);
  f.Tah(0.5, 0);
  f.Uvolneni();
  // This click is 0.5 from the end 0.5, 0 and about 0.71 from the start, so it goes to the end.
  // The next is about 0.51 from the start and 1.08 from the new end, so it goes to the front.
  f.LevyStisk(0.5, 0.5);
  f.Uvolneni();
  f.LevyStisk(-0.5, 0.1);
  f.Uvolneni();
  auto* cara = dynamic_cast<tElementCara*>(f.Elem.Element(0));
  ASSERT_TRUE(cara);
  ASSERT_EQ(cara->PocetBodu(), 4);
  EXPECT_EQ(cara->Body[0].xx, -0.5);
  EXPECT_EQ(cara->Body[3].yy, 0.5);
  f.aPotvrditExecute();
  // Dropping the second vertex on the first merges them.
  f.PravyStisk(0, 0);
  ASSERT_EQ(f.AktElem, cara);
  f.LevyStisk(0, 0);
  EXPECT_EQ(f.AktBod, 2);
  f.Tah(-0.5, 0.1);
  f.Uvolneni();
  EXPECT_EQ(cara->PocetBodu(), 3);
  f.aPotvrditExecute();

  // A circle of radius 0 is invisible and goes with the command; the message counts it.
  f.eKruznice->setChecked(true);
  // A press and release without a drag leaves the radius at 0.
  f.LevyStisk(0.8, 0.8);
  f.Uvolneni();
  f.aPotvrditExecute();
  ASSERT_EQ(f.Elem.Count(), 2);
  EXPECT_EQ(f.eElementy->topLevelItem(0)->text(0), QStringLiteral("Kružnice (uzavřený)")) << "the last drawn on top";
  f.aOdstranitNeviditelneExecute();
  EXPECT_EQ(f.Elem.Count(), 1);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0], QStringLiteral("Počet odstraněných neviditelných prvků: 1"));

  // Snapping: the centre wins over a farther line end when both are within reach.
  f.ePrichytavatKeStredu->setChecked(true);
  f.ePrichytavatKCaram->setChecked(true);
  // One pixel in symbol units. The point is 3 pixels from the centre and 5 from the line's end,
  // which lies at 8.
  const Double px = 1 / f.AktKoef();
  Double x = 3 * px, y = 0;
  f.Elem.Polozky.push_back(std::make_unique<tElementCara>());
  static_cast<tElementCara*>(f.Elem.Polozky.back().get())->Body = {{8 * px, 0}, {1, 1}};
  f.Prichyt(x, y);
  EXPECT_EQ(x, 0);
  // The helper line was put into the list directly and must go before OK, or the symbol would end
  // up with two parts.
  f.Elem.Polozky.pop_back();
  f.hide();

  // Changed: Storno asks; OK writes the parts into the symbol.
  NaplanujModalniKrok([](QDialog& d) {
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
    StiskniEsc(d);
    EXPECT_TRUE(d.isVisible());
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(z.Elementy.Count(), 1);
}

TEST(ZnackyRostlinEditace, PartsOfADrawnSymbol) {
  tElementCara c;
  c.Body = {{0, 0}, {1, 0}};
  Integer bod = 0;
  // The point is about 0.51 from the vertex 1, 0 and 1.03 from 0, 0. The position returned counts
  // from one, so the third vertex gives 3.
  c.Kliknul(0.9, 0.5, 0.01, bod);  // nearer the end: appended after it
  ASSERT_EQ(c.PocetBodu(), 3);
  EXPECT_EQ(bod, 3);
  c.Kliknul(0.1, 0.5, 0.01, bod);  // nearer the start: put before it
  EXPECT_EQ(bod, 1);
  EXPECT_EQ(c.Body[0].xx, 0.1);
  // A vertex beats the nearest point of a segment when less than three times as far.
  tElementCara l;
  l.Body = {{0, 0}, {10, 0}};
  // The vertex 0, 0 is about 1.12 away and the segment 1, so the vertex wins. From 4, 1 the vertex
  // is about 4.12 away, more than 3 × 1, and the point drops onto the segment at 4, 0.
  Double x = 0.5, y = 1;
  l.PrichytBod(x, y, -1);
  EXPECT_EQ(x, 0);
  x = 4, y = 1;  // the vertex is more than three times as far as the segment
  l.PrichytBod(x, y, -1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 0);
  tElementKruznice k;
  k.Data = {0, 0, 0};
  EXPECT_TRUE(k.JeDegenerovany());
  tElementCara body;
  // A line is degenerate when its vertices all coincide, however many there are.
  body.Body = {{1, 1}, {1, 1}, {1, 1}};
  EXPECT_TRUE(body.JeDegenerovany());
}

TEST_F(ZnackyForm, StandardSymbolsOfAProject) {
  PridejFraktalni(3);
  tProjekt pr;
  // A slot holds a symbol's id, and 0 stands for the standard symbol. Ids without a symbol in the
  // list, here 50 and 7, must be kept and not silently reset.
  pr.Vykres->StdZnacky[0] = 3;
  pr.Vykres->StdZnacky[1] = 50;  // no longer exists
  pr.Vykres->StdZnacky[39] = 7;
  const auto puvodni = pr.Vykres->StdZnacky;
  TZnackyStandardniForm f;
  f.Nastav(&pr);
  EXPECT_EQ(f.Nahled[1]->Id, 50);
  // Cancelling the chooser leaves the slot; choosing writes it.
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  // The click opens the chooser and returns when it closes, so its step has to be queued first.
  // Choices go into Prac, not into the project.
  f.NahledClick(4);
  EXPECT_EQ(f.Prac[4], 0);
  NaplanujModalniKrok([](QDialog& d) {
    Okno<TZnackyForm>(d).NastavVybrany(0);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.NahledClick(4);
  EXPECT_EQ(f.Prac[4], 3);
  f.aStandardniExecute(0);
  EXPECT_EQ(f.Prac[0], 0);
  // Storno keeps the project's ids; OK without a change writes the same 40 back.
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  NastavStdZnacky(pr, nullptr);
  EXPECT_EQ(pr.Vykres->StdZnacky, puvodni);
  EXPECT_FALSE(pr.Zmeneno());
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  NastavStdZnacky(pr, nullptr);
  EXPECT_EQ(pr.Vykres->StdZnacky, puvodni);
  // OK marks the project as changed even when the ids are the same; Storno above did not.
  EXPECT_TRUE(pr.Zmeneno());
  NaplanujModalniKrok([](QDialog& d) {
    auto& s = Okno<TZnackyStandardniForm>(d);
    s.aStandardniExecute(0);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  NastavStdZnacky(pr, nullptr);
  EXPECT_EQ(pr.Vykres->StdZnacky[0], 0);
  // Resetting slot 0 leaves the others alone, including the id 7 that no symbol in the list has.
  EXPECT_EQ(pr.Vykres->StdZnacky[39], 7);
}
