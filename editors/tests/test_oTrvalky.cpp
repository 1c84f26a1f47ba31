// The dialogs of flower beds and solitary flowers: what a perennial's record proposes,
// the limits of the density and the width, the mulched circle's radius and question,
// and values in which several edited elements differ.
#include "editors/oKvetina.h"
#include "editors/oZahon.h"

#include "core/Barvy.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "editors/frCena.h"
#include "editors/frMulcovani.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/Kvetina.h"
#include "elements/Zahon.h"
#include "elements/tests/ZaznamPrvkuTestu.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

namespace {

// A perennial record: heights and plants per m² from and to, flower-share shift,
// leaf and flower colour indexes.
tDrevina Trvalka(SmallInt aVyskaOd, SmallInt aVyskaDo, SmallInt aKsOd, SmallInt aKsDo, int8_t aPosun,
                 std::array<Byte, 5> aKvety, Boolean aKombinovat = false) {
  // The pattern supplies a plain perennial record, and the TrvCha fields set below then override
  // it. The upper height goes into the pattern as well as into VyskaDo.
  tDrevina d = RostlinaZeVzoru({"Aster amellus", tpTrvalka, 0, 0, aVyskaDo, 0, 0}, 3);
  d.TrvCha.VyskaOd = aVyskaOd;
  d.TrvCha.VyskaDo = aVyskaDo;
  d.TrvCha.KsMOd = aKsOd;
  d.TrvCha.KsMDo = aKsDo;
  d.TrvCha.KvetyIntenzita = aPosun;
  d.TrvCha.BarvaOlisteni = 2;
  d.TrvCha.Stalezel = 2;
  d.TrvCha.KvetyKombinovatBarvy = aKombinovat;
  // Copies exactly five indexes, so KvetyBarvy must have room for at least five. A shorter braced
  // list is padded with zeros, as with the empty one in the density checks.
  std::copy(aKvety.begin(), aKvety.end(), d.TrvCha.KvetyBarvy);
  return d;
}

// Each test gets a fresh fixture with an emptied dialog log, so the messages a test counts are its
// own.
class Trvalky : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  // Creates an element of the wanted kind in the test's project and adds it to the selection the
  // dialogs are set from. Calling it twice therefore gives the dialog two elements to edit at
  // once.
  template <class T>
  T* PridejPrvek() { return PridejDoVyberu(new T(Projekt)); }
};

}  // namespace

TEST(NavrhTrvalky, TheRecordProposesColoursWeightsHeightAndDensity) {
  // Without a shift the weights are 60 for leaves and 40 for flowers. A shift of 10 makes that 50
  // and 50: the leaves keep their 55 to 5 ratio (45.8 and 4.2 become 46 and 4), and three combined
  // colours get 16 each, since 50 / 3 is cut down. At -70 the flower share stops at 0 and the
  // leaves take 92 and 8. At 80 the leaves drop to 0, and with index 0 as the first, uncombined
  // colour the flowers get no weight either.
  const struct {
    int8_t Posun;
    std::array<Byte, 5> Kvety;
    Boolean Kombinovat;
    std::array<Byte, 2> VahyListu;
    std::array<Byte, 5> VahyKvetu;
  } pripady[] = {
      {0, {12, 0, 0, 0, 0}, false, {55, 5}, {40, 0, 0, 0, 0}},
      {10, {12, 14, 0, 15, 0}, true, {46, 4}, {16, 16, 0, 16, 0}},
      {10, {12, 14, 0, 15, 0}, false, {46, 4}, {50, 0, 0, 0, 0}},
      {-70, {12, 14, 0, 0, 0}, false, {92, 8}, {0, 0, 0, 0, 0}},
      {80, {0, 14, 0, 0, 0}, false, {0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(int(p.Posun));
    const tNavrhTrvalky n = NavrhTrvalky(Trvalka(30, 50, 5, 8, p.Posun, p.Kvety, p.Kombinovat));
    EXPECT_EQ(n.VahyListu, p.VahyListu);
    EXPECT_EQ(n.VahyKvetu, p.VahyKvetu);
    EXPECT_EQ(n.BarvyKvetu[0], StandardniPaletaBgra[p.Kvety[0]]);
    // The mean of 30 and 50 is 40 in the record's units, which the proposal gives as 0.4.
    EXPECT_DOUBLE_EQ(n.Vyska, 0.4);
    // (5 + 8) / 2 = 6.5 rounds to the even 6.
    EXPECT_EQ(n.KsNaM2, 6);
    EXPECT_TRUE(n.Stalezeleny);
  }
  // The mean 7.5 goes up to the even 8, whereas 6.5 above goes down to 6. Only the two together
  // tell rounding to even from plain rounding up or cutting off.
  EXPECT_EQ(NavrhTrvalky(Trvalka(30, 50, 7, 8, 0, {})).KsNaM2, 8);
  // An upper count of 0 counts as not given: the lower 3 is used alone, not the mean 1.5.
  EXPECT_EQ(NavrhTrvalky(Trvalka(30, 50, 3, 0, 0, {})).KsNaM2, 3);
}

TEST_F(Trvalky, ABedKeepsItsDensityBetweenAHundredthAndAThousand) {
  tZahon* z = PridejPrvek<tZahon>();
  TZahonForm f;
  // The cases run in this order on the same bed. The empty text expects 6 only because the case
  // before it stored 2*3, so moving or removing that case changes what the last one must expect.
  const struct {
    const char* Text;
    Double KsNaM2;
  } pripady[] = {{"0", 0.01}, {"5000", 1000}, {"2*3", 6}, {"", 6}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Text);
    // Sets the form from the selection again in each round, so a case starts from what the
    // previous one wrote to the bed.
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      // Types into the combo box's edit field instead of picking an entry, which
                      // lets the test enter values outside the limits and a product to be
                      // calculated.
                      d.findChild<QComboBox*>(QStringLiteral("eKsNaM2"))->setEditText(QString::fromLatin1(p.Text));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_DOUBLE_EQ(z->KsNaM2, p.KsNaM2);
  }
}

TEST_F(Trvalky, BedsThatDifferInOneWeightKeepItAndTakeTheRest) {
  tZahon* a = PridejPrvek<tZahon>();
  tZahon* b = PridejPrvek<tZahon>();
  // The other bed keeps its initial 5 here, so this is the one flower weight in which the two
  // differ.
  b->KvetyV[1] = 30;
  TZahonForm f;
  f.Nastav(&Vyber, &Okno, false);
  // The sliders in eVahy start with the two leaf weights, so index 3 belongs to KvetyV[1] and
  // index 2 to KvetyV[0]. A slider is hidden when the selected beds disagree on its weight.
  EXPECT_TRUE(JePosuvnikSkryty(f.eVahy[3]));
  EXPECT_FALSE(JePosuvnikSkryty(f.eVahy[2]));
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    d.findChild<QSlider*>(QStringLiteral("eKvetyV0"))->setValue(70);
                    Edit(d, "eVyska")->setText(Cislo("0.3"));
                    KlikniOk(d);
                  }),
            mrOk);
  // The hidden slider is not written back, so the beds keep 5 and 30, while the visible one gives
  // both of them 70.
  EXPECT_EQ(a->KvetyV[1], 5);
  EXPECT_EQ(b->KvetyV[1], 30);
  EXPECT_EQ(a->KvetyV[0], 70);
  EXPECT_EQ(b->KvetyV[0], 70);
  // The height typed as 0.3 is held in the record as 30, in hundredths.
  EXPECT_EQ(b->r->Vyska, 30);
}

TEST_F(Trvalky, AFlowerWidthStaysWithinFiveMetresAndTheRadiusIsPositive) {
  // The texts below are written with a decimal comma, so this object has to live until the end of
  // the test.
  const tDesetinnaCarka carka;
  tKvetina* k = PridejPrvek<tKvetina>();
  TKvetinaForm f;
  // A width of 7 is cut to 5 and -1 is raised to 0, while a negative radius only loses its sign:
  // -0,4 becomes 0.4. The empty radius in the last case keeps the 0.25 stored by the case before,
  // so the order matters here too.
  const struct {
    const char* Sirka;
    const char* Polomer;
    Double Prumer, Kruh;
  } pripady[] = {{"7", "-0,4", 5, 0.4}, {"-1", "0,25", 0, 0.25}, {"1,5", "", 1.5, 0.25}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Sirka);
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      Edit(d, "ePrumerRostliny")->setText(QString::fromLatin1(p.Sirka));
                      f.frMulc->eMulcovaniPolomer->setText(QString::fromUtf8(p.Polomer));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_DOUBLE_EQ(k->PrumerRostliny, p.Prumer);
    EXPECT_DOUBLE_EQ(k->r->MulcovaniPolomer, p.Kruh);
  }
}

TEST_F(Trvalky, AMulchWithoutARadiusIsQuestionedForOneFlowerOnly) {
  const tDesetinnaCarka carka;
  tKvetina* k = PridejPrvek<tKvetina>();
  TKvetinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Yes (correct it) keeps the dialog open with nothing written; No goes on.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ne});
  // Both clicks on OK happen in a single run of the dialog. The first uses up the answer Yes and
  // the second the answer No, after which the dialog closes with mrOk.
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.frMulc->eMulcovaniTloustka->setText(QStringLiteral("0,05"));
                    f.frMulc->eMulcovaniPolomer->setText(QStringLiteral("0"));
                    KlikniOk(d);
                    EXPECT_TRUE(d.isVisible());
                    // The thickness was already typed when the question came, so a record still at
                    // 0 shows that the question is asked before this value is written.
                    EXPECT_EQ(k->r->MulcovaniTloustka, 0);
                    KlikniOk(d);
                  }),
            mrOk);
  // One question for each click. The size is asserted because the next line reads the first text
  // by index.
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Chcete-li zadat mulčování")));
  // 0,05 is stored as 50, so the record counts the thickness in thousandths.
  EXPECT_EQ(k->r->MulcovaniTloustka, 50);
  EXPECT_EQ(k->r->MulcovaniPolomer, 0);

  // Empties the log of the two questions above, so that the check for no texts covers the next run
  // alone.
  ZaznamDialogu().Vymaz();
  // The first flower stays selected, so the dialog now edits two flowers and writes the thickness
  // without asking.
  tKvetina* druha = PridejPrvek<tKvetina>();
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.frMulc->eMulcovaniTloustka->setText(QStringLiteral("0,08"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_EQ(druha->r->MulcovaniTloustka, 80);
}

TEST_F(Trvalky, TheFlowerTakesTheDatabankColourThatAClickPicks) {
  TKvetinaForm f;
  f.eKvety[0]->NastavBarvaBgra(BarvaIndexuDb(12));
  f.eKvety[1]->NastavBarvaBgra(BarvaIndexuDb(0));
  f.eBarvaKvetu->NastavBarvaBgra(0xFF010203);
  // Swatch 1 holds the colour of index 0, and a click on it must leave the flower's own colour
  // alone. This comes before the click on swatch 0, while the colour set by hand is still there to
  // be kept.
  f.eKvetyClick(1);
  EXPECT_EQ(f.eBarvaKvetu->BarvaBgra(), 0xFF010203u);
  f.eKvetyClick(0);
  EXPECT_EQ(f.eBarvaKvetu->BarvaBgra(), StandardniPaletaBgra[12]);
}

namespace {

// One price list "S - Školka" and a second specification for the page "Cena".
class tCenikTrvalek {
public:
  tCenikTrvalek() {
    Specifikace().Pridej({QStringLiteral("K9"), QStringLiteral("kontejner"), 0});
    auto c = std::make_unique<tCenik>(&Ceniky());
    c->Zkratka = QStringLiteral("S");
    c->Jmeno = QStringLiteral("Školka");
    Ceniky().Pridej(std::move(c));
  }
  // The price lists and specifications are shared by the whole test program. Restoring the default
  // specification here, even when a test leaves early, gives the following tests the state they
  // expect.
  ~tCenikTrvalek() {
    Ceniky().Clear();
    Specifikace().Clear();
    Specifikace().PridejVychoziSpecifikaci();
  }
  // A copy would empty the shared lists in its own destructor while the first object still needs
  // them.
  tCenikTrvalek(const tCenikTrvalek&) = delete;
  tCenikTrvalek& operator=(const tCenikTrvalek&) = delete;
};

// Two plantings of the dialog's kind, the first of the maple with the list and the
// specification set, the second without; the page shows no item while they differ, OK
// leaves both, and one planting chosen alone takes the choice into its record.
template <class Prvek, class Form>
void OverCenuTrvalky(tRostlinyTestu& t, const std::function<Prvek*()>& aPridej) {
  // Must exist before the form is set, so that the page has the list and the specification to
  // offer, and must last until the end of the function.
  const tCenikTrvalek cenik;
  Prvek* a = aPridej();
  Prvek* b = aPridej();
  // Both plantings use the same plant, so its name is shown although their price list and
  // specification differ.
  a->r->Rost = b->r->Rost = 0;
  a->r->Cenik = 1;
  a->r->Spec = 1;
  Form f;
  f.Nastav(&t.Vyber, &t.Okno, false);
  EXPECT_EQ(f.Pages->tabText(3), QStringLiteral("Cena"));
  // An index of -1 means no current entry in a combo box, which is how the page shows a value that
  // differs.
  EXPECT_EQ(f.frCena->eCenik->currentIndex(), -1);
  EXPECT_EQ(f.frCena->eSpecifikace->currentIndex(), -1);
  EXPECT_EQ(f.frCena->xTaxon->text(), QStringLiteral("Acer platanoides"));
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // The lambda captures nothing and reaches the form through the dialog it is
                    // given. A cast of a reference throws if the dialog is of another type, so a
                    // mistake cannot pass unnoticed.
                    auto& s = dynamic_cast<Form&>(d);
                    s.Pages->setCurrentIndex(3);
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(a->r->Cenik, 1);
  EXPECT_EQ(a->r->Spec, 1);
  EXPECT_EQ(b->r->Cenik, 0);
  EXPECT_EQ(b->r->Spec, 0);

  // Leaves only the second planting selected, the one whose list and specification are still 0.
  t.Vyber.Clear();
  t.Vyber.Add(b, false);
  f.Nastav(&t.Vyber, &t.Okno, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    auto& s = dynamic_cast<Form&>(d);
                    s.frCena->VyberCenik(1);
                    s.frCena->VyberSpecifikaci(1);
                    KlikniOk(d);
                  }),
            mrOk);
  // The choice travels with the element's record in the project file.
  TMemoryStream zaznam(ZapisPrvku(*b));
  // An element without a project is enough here, as it only receives the stored record. Reading
  // both numbers back shows that writing and reading agree.
  Prvek nacteny(nullptr);
  nacteny.Get(zaznam);
  EXPECT_EQ(nacteny.r->Cenik, 1);
  EXPECT_EQ(nacteny.r->Spec, 1);
}

// Counts the paints of one widget.
class tPocitadloKresleni : public QObject {
public:
  int Pocet = 0;
  // Returns false so that the widget still handles the event and really paints.
  bool eventFilter(QObject*, QEvent* aUdalost) override {
    if (aUdalost->type() == QEvent::Paint) ++Pocet;
    return false;
  }
};

// The share of the preview's pixels of each colour.
std::map<QRgb, double> PodilyBarev(QWidget* aNahled) {
  // Grabbing makes the widget paint itself, which an installed paint counter would count too. Read
  // the counter before calling this on the same widget.
  const QImage obraz = aNahled->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, double> podily;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) podily[obraz.pixel(x, y) | 0xFF000000u] += 1;
  // The shares add up to about 1. An image without pixels gives an empty map, so nothing is
  // divided by zero.
  for (auto& [barva, podil] : podily) podil /= obraz.width() * obraz.height();
  return podily;
}

}  // namespace

TEST_F(Trvalky, ThePricePageOfBedsAndFlowersKeepsWhatDiffersAndWritesAChoice) {
  {
    SCOPED_TRACE("záhon");
    OverCenuTrvalky<tZahon, TZahonForm>(*this, [this] { return PridejPrvek<tZahon>(); });
  }
  // The first check leaves a bed selected, and the flower dialog must get flowers only.
  Vyber.Clear();
  {
    SCOPED_TRACE("květina");
    OverCenuTrvalky<tKvetina, TKvetinaForm>(*this, [this] { return PridejPrvek<tKvetina>(); });
  }
}

// The previews draw dots of the set colours only, in their weights' shares, and only
// while every colour and weight they take is determined.
TEST_F(Trvalky, ABedsPreviewsMixTheirColoursByWeight) {
  tZahon* a = PridejPrvek<tZahon>();
  tZahon* b = PridejPrvek<tZahon>();
  const std::array<TAlphaColor, 7> barvy{0xFF00FF00, 0xFF008000, 0xFFFF0000, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF};
  // The leaf weights and the flower weights each add up to 100, so in the mixed preview a colour's
  // share is its weight out of 200: 75 / 200 = 0.375 for the first leaf colour.
  const std::array<Byte, 7> vahy{75, 25, 40, 30, 20, 10, 0};
  for (tZahon* z : {a, b}) {
    std::copy(barvy.begin(), barvy.begin() + 2, z->BarvyListuBgra.begin());
    std::copy(barvy.begin() + 2, barvy.end(), z->BarvyKvetuBgra.begin());
    std::copy(vahy.begin(), vahy.begin() + 2, z->ListyV.begin());
    std::copy(vahy.begin() + 2, vahy.end(), z->KvetyV.begin());
  }
  b->KvetyV[1] = 31;
  TZahonForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    QTest::qWait(100);
                    const QRgb pozadi = f.palette().color(QPalette::Window).rgb();
                    // The beds differ in one flower weight: only the foliage is drawn.
                    EXPECT_EQ(PodilyBarev(f.pxKvety), (std::map<QRgb, double>{{pozadi, 1.0}}));
                    EXPECT_EQ(PodilyBarev(f.pxVse), (std::map<QRgb, double>{{pozadi, 1.0}}));
                    const std::map<QRgb, double> listy = PodilyBarev(f.pxListy);
                    EXPECT_EQ(listy.size(), 2u);
                    EXPECT_NEAR(listy.at(0xFF00FF00), 0.75, 0.03);
                    EXPECT_NEAR(listy.at(0xFF008000), 0.25, 0.03);

                    // Pressing the weight shows it again; the previews of the flowers follow.
                    ZobrazPosuvnik(f.eVahy[3], 30);
                    // That change's own repaint is over before the counting starts, however
                    // late a busy machine fires its timer.
                    QTest::qWait(100);
                    while (f.TimerKvety->isActive()) QTest::qWait(10);
                    // Delivers paints that are still queued, so that the counter installed below
                    // starts with none pending.
                    QApplication::processEvents();
                    tPocitadloKresleni kresleni;
                    f.pxKvety->installEventFilter(&kresleni);
                    int prekresleni = 0;
                    // The counter object is also the context of this connection, so the connection
                    // ends with it and the lambda never touches prekresleni after this step is
                    // over.
                    QObject::connect(f.TimerKvety, &QTimer::timeout, &kresleni, [&] { ++prekresleni; });
                    // Sets 31 to 40, ten changes in quick succession. The 40 set after the loop is
                    // already the slider's value and brings no further change; it states the
                    // weight that the shares below rely on.
                    for (int i = 0; i < 10; ++i) f.eVahy[2]->setValue(31 + i % 10);
                    f.eVahy[2]->setValue(40);
                    EXPECT_EQ(kresleni.Pocet, 0) << "no change repaints at once";
                    QTest::qWait(200);
                    // The window system may paint the preview again whenever it likes; the
                    // preview itself asks once.
                    EXPECT_EQ(prekresleni, 1) << "a run of changes repaints once";
                    EXPECT_GE(kresleni.Pocet, 1);
                    const std::map<QRgb, double> kvety = PodilyBarev(f.pxKvety);
                    // Exactly four colours also means that no pixel of the background is left
                    // between the dots.
                    EXPECT_EQ(kvety.size(), 4u) << "no dots of a colour weighing 0";
                    const double dily[] = {40, 30, 20, 10};
                    for (size_t k = 0; k < 4; ++k)
                      EXPECT_NEAR(kvety.at(barvy[k + 2]), dily[k] / 100, 0.03) << k;
                    const std::map<QRgb, double> vse = PodilyBarev(f.pxVse);
                    EXPECT_NEAR(vse.at(0xFF00FF00), 75.0 / 200, 0.03);
                    EXPECT_NEAR(vse.at(0xFFFF0000), 40.0 / 200, 0.03);
                    f.grab().save(DocasnaSlozkaTestu() + QStringLiteral("zahon_nahledy.png"));
                    StiskniEsc(d);
                  }),
            mrCancel);
}
