// The dialogs of annotations and drawing primitives, driven as a user would.
#include "editors/oKotaVykresu.h"
#include "editors/oKresleni.h"
#include "editors/oMerickaPrimka.h"
#include "editors/oPopisovePole.h"
#include "editors/oSeverka.h"
#include "editors/frObrazek.h"
#include "editors/oText.h"
#include "editors/TovarnaEditoru.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/KotaVykresu.h"
#include "elements/MeritkoVykresu.h"
#include "elements/MerickaPrimka.h"
#include "elements/PopisovePole.h"
#include "elements/Severka.h"
#include "elements/VolnyText.h"
#include "elements/Vykres.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <vector>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Joins the gtest fixture to the shared plan helpers, so each test works on its own Projekt, with
// Vyber as the dialog's selection and Okno as its window.
class Anotace : public ::testing::Test, public tRostlinyTestu {
protected:
  // Messages are recorded outside the fixture, so they are cleared first; tests that count or
  // index the texts would otherwise see those of an earlier test.
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  // A new element of the class in the plan, selected for the dialog.
  template <class T>
  T* Pridej() { return PridejDoVyberu(new T(Projekt)); }
};

}  // namespace

// Checks the two pure mappings first, then sends a text through the dialog to show that item
// numbers, line ends and the angle are converted on the way in and out.
TEST_F(Anotace, TextDialSnapsToItsDotsAndTheVerticalAlignmentMapsToItsItems) {
  // The dial is 113 pixels wide with its centre at (56, 56); angles run anticlockwise from the
  // right while y grows downwards. Near the rim the angle snaps: (96, 47) lies 40 right and 9 up,
  // about 12.7 degrees, and gives 15. Nearer the centre it stays free: (86, 36) is 30 right and 20
  // up, so atan(20/30), about 33.7 degrees, comes back unrounded.
  struct {
    int x, y;
    Double Uhel;
  } const pripady[] = {
      {102, 58, 0}, {96, 47, 15}, {56, 0, 90}, {56, 112, 270}, {86, 36, std::atan(20.0 / 30) * 180 / std::numbers::pi},
      {26, 56 + 20, 180 + std::atan(20.0 / 30) * 180 / std::numbers::pi},
  };
  for (const auto& p : pripady) EXPECT_NEAR(UhelNaKotouci(113, 113, p.x, p.y), p.Uhel, 1e-9) << p.x << " " << p.y;
  // Stored values and items are in a different order: 2 is item 1 and 1 is item 2. The unknown
  // value 7 falls back to item 0, so it has no way back to check.
  for (const auto [hodnota, polozka] : {std::pair{0, 0}, {2, 1}, {1, 2}, {7, 0}}) {
    EXPECT_EQ(PolozkaZarovnaniY(static_cast<Byte>(hodnota)), polozka);
    if (hodnota != 7) EXPECT_EQ(ZarovnaniYZPolozky(polozka), hodnota);
  }

  tVolnyText* t = Pridej<tVolnyText>();
  // Value 2 must tick button 1, and ticking button 2 below must store 1; a dialog that mixed up
  // the value and the item number would fail both.
  t->ZarovnaniY = 2;
  TTextForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("eZarovnaniY1"))->isChecked());
  EXPECT_EQ(f.eUhel->text(), Cislo("0.00"));
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    d.findChild<QRadioButton*>(QStringLiteral("eZarovnaniY2"))->setChecked(true);
                    d.findChild<QPlainTextEdit*>(QStringLiteral("eText"))->setPlainText(QStringLiteral("a\nb"));
                    // The typed angle is stored in radians without taking off the whole turn,
                    // whereas the dial of the reopened dialog shows 370 - 360 = 10.
                    Edit(d, "eUhel")->setText(QStringLiteral("370"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(t->ZarovnaniY, 1);
  EXPECT_EQ(t->Text, QStringLiteral("a\r\nb"));
  EXPECT_NEAR(t->Uhel, 370 * std::numbers::pi / 180, 1e-12);
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_NEAR(f.Rotace->Uhel, 10, 1e-9);
}

// The value box has three duties here: one value for lengths that agree, nothing written when it
// is left alone, and a resize when a new value is typed.
TEST_F(Anotace, DimensionValueBoxShowsAgreeingValuesAndResizesWhenTyped) {
  // The third length decides each case: a difference of 1e-12 still counts as agreement and shows
  // 4, while 4.01 against 4 leaves the box empty.
  const Double delky[][3] = {{4, 4, 4.000000000001}, {4, 4, 4.01}};
  for (const auto& d : delky) {
    Vyber.Clear();
    // The length less 2 as the end's x counts on a new dimension having its other end at x = -2,
    // so xx = 2 measures 4.
    for (const Double delka : d) Pridej<tKotaVykresu>()->BodyKoty[2].xx = delka - 2;
    TKotaVykresuForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(f.eHodnota->text(), d[2] < 4.001 ? QStringLiteral("4") : QString());
  }

  Vyber.Clear();
  tKotaVykresu* k = Pridej<tKotaVykresu>();
  // From (0, 0) to (2.4, 3.2) the length is 4, as 5.76 + 10.24 = 16. The end is compared exactly
  // after an untouched OK, so even a rounding error from a needless resize would show.
  k->BodyKoty[1] = {0, 0};
  k->BodyKoty[2] = {2.4, 3.2};
  TKotaVykresuForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(k->BodyKoty[2], (tBod{2.4, 3.2})) << "a value left as shown resizes nothing";
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    Edit(d, "eHodnota")->setText(QStringLiteral("5"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_NEAR(k->HodnotaKoty(0, false), 5, 1e-12);

  f.Nastav(&Vyber, &Okno, false);
  // Setting the index from code does not emit Qt's activated signal, which stands for a user's
  // choice; the direct call runs the handler whichever signal it is tied to.
  f.eDruh->setCurrentIndex(dkSklonSvahu);
  f.eDruhChange();
  EXPECT_EQ(f.eJednotka->currentText(), QStringLiteral("% - procenta"));
  EXPECT_EQ(f.eUvadetJednotku->checkState(), Qt::Checked);
  // The slope kind locks the value box, and going back to dkSikma must unlock it and return the
  // unit to the first item.
  EXPECT_FALSE(f.eHodnota->isEnabled());
  f.eDruh->setCurrentIndex(dkSikma);
  f.eDruhChange();
  EXPECT_EQ(f.eJednotka->currentIndex(), 0);
  EXPECT_TRUE(f.eHodnota->isEnabled());
}

TEST_F(Anotace, NorthAngleIsReducedByWholeTurnsAndAnEmptyBoxKeepsIt) {
  Pridej<tSeverka>();
  TSeverkaForm f;
  // The order of the cases matters: the empty box keeps the 10 left by the 370 before it. A
  // negative angle keeps its sign, so -30 does not become 330.
  for (const auto& [zadano, sever] : {std::pair{"370", 10.0}, {"", 10.0}, {"-30", -30.0}}) {
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f,
                    [z = zadano](QDialog& d) {
                      Edit(d, "eUhel")->setText(QString::fromLatin1(z));
                      KlikniOk(d);
                    }),
              mrOk);
    // The angle is read from the drawing, not from the arrow element.
    EXPECT_EQ(Projekt->DejVykres().Sever, sever) << zadano;
  }
}

// Covers the range check on OK, the size box of the cells, and the switch of the block's type when
// a logo is opened.
TEST_F(Anotace, TitleBlockEditorChecksLineRangesAndReadsPercentSizes) {
  tPopisovePole* p = Pridej<tPopisovePole>();
  TPopisovePoleForm f;
  // The cases sit on both sides of the limits: a first column line of 2.9 is refused and 3 taken;
  // a first row line of 3.9 is refused, 4 and 68 are taken and 68.1 is refused.
  const struct {
    const char* Sloupec1;
    const char* Radek1;
    Boolean Prijato;
  } pripady[] = {{"2.9", "", false}, {"3", "4", true}, {"85", "68", true}, {"", "3.9", false}, {"", "68.1", false}};
  for (const auto& c : pripady) {
    // Cleared for each case, because exactly one message is expected for a refusal and none for an
    // accepted entry.
    ZaznamDialogu().Vymaz();
    f.Nastav(&Vyber, &Okno, false);
    Boolean otevreny = false;
    Spust(f, [&](QDialog& d) {
      Edit(d, "ePoziceSloupcu1")->setText(Cislo(c.Sloupec1));
      // The other column lines are emptied so that only the first one is judged.
      for (int i = 2; i <= 5; ++i) Edit(d, QStringLiteral("ePoziceSloupcu%1").arg(i).toLatin1().constData())->clear();
      Edit(d, "ePoziceRadku1")->setText(Cislo(c.Radek1));
      KlikniOk(d);
      // A refused OK leaves the dialog open, so its visibility tells the outcome; it must then be
      // rejected, or the modal run would not end.
      otevreny = d.isVisible();
      if (otevreny) d.reject();
    });
    EXPECT_EQ(otevreny, !c.Prijato) << c.Sloupec1 << " " << c.Radek1;
    EXPECT_EQ(ZaznamDialogu().Texty().size(), c.Prijato ? 0 : 1);
    if (!c.Prijato) EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("mimo povolený rozsah")));
  }
  // 85 and 68 come from the third case. The two refused cases after it must not have written
  // anything.
  EXPECT_EQ(p->PoziceSloupcu[1], 85);
  EXPECT_EQ(p->PoziceRadku[0][1], 68);
  // Pushed apart after OK: each line at least 3 right of the one before.
  EXPECT_EQ(p->PoziceSloupcu[2], 88);

  // Each size is read only after another cell has been selected, so the working copy must have
  // taken it by then. "150 %" is kept as 150 with the percent flag, a bare 4 without it.
  f.Nastav(&Vyber, &Okno, false);
  f.VyberBunku(16, 2);
  f.ePoleVelikostPisma->setText(QStringLiteral("150 %"));
  f.VyberBunku(17, 2);
  f.ePoleVelikostPisma->setText(QStringLiteral("4"));
  f.VyberBunku(0, 1);
  EXPECT_EQ(f.BunkyPracovniObj.Bunka(16, 2).Velikost, 150);
  EXPECT_TRUE(f.BunkyPracovniObj.Bunka(16, 2).VelikostVProcentech);
  EXPECT_FALSE(f.BunkyPracovniObj.Bunka(17, 2).VelikostVProcentech);
  EXPECT_EQ(f.ePoleOznaceni->text(), QStringLiteral("Autoriz. proj. (nadpis pole)"));

  f.findChild<QRadioButton*>(QStringLiteral("eTyp1"))->click();
  const QString logo = DocasnaSlozkaTestu() + QStringLiteral("logo.png");
  QImage(16, 8, QImage::Format_RGB32).save(logo);
  // Opening a picture selects type 2 by itself, although type 1 was clicked just before.
  f.frLogo->OtevriSoubor(logo);
  EXPECT_EQ(f.eTyp->checkedId(), 2);
  EXPECT_TRUE(f.pPoziceRadku->isHidden()) << "another type than the block's";
}

// A background picked for one cell is kept in the small panel beside the swatch, which a
// click gives, opaque, to the next selected cell; moving between cells does not change it.
TEST_F(Anotace, TitleBlockLastChosenColourGoesToTheNextCell) {
  tPopisovePole* p = Pridej<tPopisovePole>();
  TPopisovePoleForm f;
  f.Nastav(&Vyber, &Okno, false);
  const auto panel = [&] { return f.pMinulaBarva->palette().color(QPalette::Window).rgba(); };
  EXPECT_EQ(panel(), 0xFFFFFFFFu);
  EXPECT_FALSE(f.pMinulaBarva->toolTip().isEmpty());
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.VyberBunku(3, 2);
                    f.ePoleBarvaPozadi->NastavBarvaBgra(0x80123456);  // as the colour picker leaves it
                    f.VyberBunku(4, 2);
                    // The box shows the new cell's own empty background, not the colour of the
                    // cell just left, while the panel already holds that colour with its alpha
                    // raised from 0x80 to 0xFF.
                    EXPECT_EQ(f.ePoleBarvaPozadi->BarvaBgra(), 0u);
                    EXPECT_EQ(panel(), 0xFF123456u);
                    QTest::mouseClick(f.pMinulaBarva, Qt::LeftButton);
                    EXPECT_EQ(f.ePoleBarvaPozadi->BarvaBgra(), 0xFF123456u);
                    KlikniOk(d);
                  }),
            mrOk);
  // The first cell keeps its half-transparent colour; only the copy given by the panel is opaque,
  // and a cell that was never selected stays at 0.
  EXPECT_EQ(p->BunkyObj.Bunka(3, 2).BarvaPozadiBgra, 0x80123456u);
  EXPECT_EQ(p->BunkyObj.Bunka(4, 2).BarvaPozadiBgra, 0xFF123456u);
  EXPECT_EQ(p->BunkyObj.Bunka(5, 2).BarvaPozadiBgra, 0u);
}

// Added points go straight into the element, which has three of them before any OK, so cancelling
// has to put back the list as it was when the dialog was set up.
TEST_F(Anotace, MeasuringLineCancelGivesBackThePoints) {
  tMerickaPrimka* m = Pridej<tMerickaPrimka>();
  m->PridejOrtoBod(1, 2, QStringLiteral("dub"));
  TMerickaPrimkaForm f;
  f.Nastav(&Vyber, &Okno, false);
  for (int i = 0; i < 2; ++i) {
    // The step is planned before the call, as aPridatExecute opens a modal dialog and returns only
    // once that is closed. The box also takes a sum: "2+3" gives 5.
    NaplanujModalniKrok([](QDialog& d) {
      Edit(d, "eY")->setText(QStringLiteral("2+3"));
      d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    f.aPridatExecute();
  }
  ASSERT_EQ(m->Body.size(), 3u);
  EXPECT_EQ(m->Body[2].Y, 5);
  EXPECT_EQ(Spust(f, [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Storno"))->click(); }), mrCancel);
  ASSERT_EQ(m->Body.size(), 1u);
  EXPECT_EQ(m->Body[0].Poznamka, QStringLiteral("dub"));
}

TEST_F(Anotace, MeasuringLineGridShowsAnEmptyRowWithoutPointsAndTheNoteWidest) {
  tMerickaPrimka* m = Pridej<tMerickaPrimka>();
  m->PridejOrtoBod(1, 2, QStringLiteral("dub"));
  TMerickaPrimkaForm f;
  f.Nastav(&Vyber, &Okno, false);
  const QTableWidget& g = *f.grBody;
  EXPECT_EQ(g.rowCount(), 1);
  ASSERT_TRUE(g.item(0, 3));
  EXPECT_EQ(g.item(0, 3)->text(), QStringLiteral("dub"));
  // The widths add up to 40 + 72 + 72 + 299 = 483 pixels, and the scroll bar check below confirms
  // that they fit in the shown table.
  EXPECT_EQ((std::vector{g.columnWidth(0), g.columnWidth(1), g.columnWidth(2), g.columnWidth(3)}),
            (std::vector{40, 72, 72, 299}));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0) << "all four columns fit";
  // The answer must be queued before the action is triggered, because removing all points asks
  // first.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranitVse->trigger();
  ASSERT_TRUE(m->Body.empty());
  EXPECT_EQ(g.rowCount(), 1) << "one empty row stays under the headers";
  // An empty cell may have no item at all or an item without text; both pass.
  EXPECT_FALSE(g.item(0, 0) && !g.item(0, 0)->text().isEmpty());
  EXPECT_FALSE(g.item(0, 3) && !g.item(0, 3)->text().isEmpty());
}

// The second segment is 5e-11 longer than 3. The box treats the two as equal and shows 3, and OK
// then writes exactly that length to it, while the first keeps its start.
TEST_F(Anotace, SegmentLengthsWithinATolerenceShowOneValueWhichOkMakesExact) {
  tKresleniUsecka* a = Pridej<tKresleniUsecka>();
  tKresleniUsecka* b = Pridej<tKresleniUsecka>();
  a->ZacatekX = -1.5, a->KonecX = 1.5;
  b->ZacatekX = -1.5, b->KonecX = 1.50000000005;
  TKresleniUseckaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.eDelka->text(), QStringLiteral("3"));
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_NEAR(b->SpocitejDelku(false), 3, 1e-14);
  EXPECT_EQ(a->ZacatekX, -1.5);

  // Now the lengths are 3 and 4, too far apart for a common value, so the box is empty.
  b->KonecX = 2.5;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.eDelka->text(), QString());
}

TEST_F(Anotace, PlantTextListsTheSelectedPlantsByNameWithTheirCounts) {
  // The base class must be named, since the fixture's own Pridej template hides the helper that
  // adds plants.
  for (int i = 0; i < 3; ++i) tRostlinyTestu::Pridej(1, 100)->X = 5 + i;
  tRostlinyTestu::Pridej(0, 100);
  Rostliny[0]->Y = -4;
  tVolnyText t(Projekt);
  std::vector<tObjektTV*> vybrane(Rostliny.begin(), Rostliny.end());
  PripravTextProRostliny(t, vybrane, Projekt);
  // The names are sorted: the plant added last comes first. A count is written only for the
  // species with three plants, and each line, the last one too, ends with a line break.
  EXPECT_EQ(t.Text, QStringLiteral("Acer platanoides\r\nBez sirky / 3\r\n"));
  EXPECT_FALSE(t.Vynaseci);
  EXPECT_EQ(t.X, 6);
  EXPECT_EQ(t.Y, -5);

  tVolnyText bez(Projekt);
  bez.X = 9;
  // A selection without plants must leave both the text and the position alone.
  std::vector<tObjektTV*> zadne{Pridej<tVolnyText>()};
  PripravTextProRostliny(bez, zadne, Projekt);
  EXPECT_TRUE(bez.Text.isEmpty());
  EXPECT_EQ(bez.X, 9);
}

// The type list shows each arrow as the plan draws it: six different pictures, north up.
TEST_F(Anotace, NorthArrowTypesArePicturesOfTheArrows) {
  TSeverkaForm f;
  ASSERT_EQ(f.eTyp->count(), 6);
  std::vector<QImage> obrazky;
  for (int i = 0; i < f.eTyp->count(); ++i) {
    const QImage obraz =
        f.eTyp->itemIcon(i).pixmap(f.eTyp->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    // The starting values lie outside the picture, so if no dark pixel is found dolni stays -1 and
    // the blank type is caught below.
    int horni = obraz.height(), dolni = -1;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (qGray(obraz.pixel(x, y)) < 128) horni = std::min(horni, y), dolni = std::max(dolni, y);
    ASSERT_GE(dolni, 0) << "type " << i << " is blank";
    // Dark pixels must reach at least as far above the middle as below it. In a picture 32 high
    // with dark rows 2 to 20, that would be 14 against 4.
    EXPECT_GE(obraz.height() / 2 - horni, dolni - obraz.height() / 2) << "type " << i << " points down";
    for (const QImage& drivejsi : obrazky) EXPECT_NE(obraz, drivejsi) << "type " << i << " repeats";
    obrazky.push_back(obraz);
  }
}

// Text pasted onto the plan becomes a new free text: its dialog opens with the
// clipboard's text; a text that is not new, or inserted otherwise, keeps its own.
TEST_F(Anotace, NovyTextZeSchrankyPrevezmeJehoText) {
  QApplication::clipboard()->setText(QStringLiteral("Z mé schránky"));
  tVolnyText* t = Pridej<tVolnyText>();
  t->Text = QStringLiteral("puvodni");
  const struct {
    Boolean Novy;
    Boolean ZeSchranky;
    const char* Text;
  } pripady[] = {{true, true, "Z mé schránky"}, {true, false, "puvodni"}, {false, true, "puvodni"}};
  // The loop only looks at the opened dialogs and never confirms them, so the element still holds
  // "puvodni" for each case and for the final OK.
  for (const auto& p : pripady) {
    tDalsiParametryPrvku parametry;
    parametry.VlozitZeSchranky = p.ZeSchranky;
    TTextForm f;
    f.Nastav(&Vyber, &Okno, p.Novy);
    // Called after Nastav, when the dialog already knows the element and whether it is new; both
    // that and the clipboard flag are needed to replace the text.
    f.NastavDalsiParametryPrvku(&parametry);
    EXPECT_EQ(f.findChild<QPlainTextEdit*>(QStringLiteral("eText"))->toPlainText(), QString::fromUtf8(p.Text))
        << p.Novy << p.ZeSchranky;
  }
  tDalsiParametryPrvku parametry;
  parametry.VlozitZeSchranky = true;
  TTextForm f;
  f.Nastav(&Vyber, &Okno, true);
  f.NastavDalsiParametryPrvku(&parametry);
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(t->Text, QStringLiteral("Z mé schránky"));
}

// A new north arrow, scale bar or measuring line opens with its first box ready to type
// in: the size, the width and the name.
TEST_F(Anotace, DialogsOpenWithTheFocusInTheirFirstBox) {
  const struct {
    Word Kod;
    tObjektTV* Prvek;
    const char* Pole;
  } pripady[] = {{kpSeverka, new tSeverka(Projekt), "ePrumer"},
                 {kpMeritko, new tMeritko(Projekt), "eSirka"},
                 {kpMerickaPrimka, new tMerickaPrimka(Projekt), "eNazev"}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Pole);
    Vyber.Clear();
    PridejDoVyberu(p.Prvek);
    // The editor comes from the factory by its element code, so this also checks that each code
    // leads to a dialog form.
    std::unique_ptr<iEditorPrvku> e = TovarnaVsechEditoru().VytvorEditor(p.Kod);
    auto* f = dynamic_cast<TVecForm*>(e.get());
    ASSERT_TRUE(f);
    f->Nastav(&Vyber, &Okno, true);
    QString fokus;
    Spust(*f, [&](QDialog& d) {
      // The focus is read while the dialog is running; with no focused widget the name stays empty
      // and the comparison fails without a crash.
      fokus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
      StiskniEsc(d);
    });
    EXPECT_EQ(fokus, QString::fromLatin1(p.Pole));
  }
}
