// The plant identification quiz and the start panel: which plants and names are drawn,
// the score, the time limit, closing during an exam, answers locked by immediate
// evaluation, the large photo's zoom and scrolling, and what the start panel opens.
#include "editors/ZkouseniForm.h"

#include "core/Konfigurace.h"
#include "core/Nahoda.h"
#include "databanks/PodobnostNazvu.h"
#include "databanks/PripojeneFotky.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/PrepinaciPanelForm.h"
#include "editors/tests/DatabankaOkna.h"
#include "widgets/frFotografieRostliny.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>
#include <gtest/gtest.h>

namespace {

// Four plants get a photo and the others none, which limits what the quiz can draw: all four
// without a taxa list, two for "Tilia*", none for "Quercus*".
class ZkouseniTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    VytvorPripojeneFotky();
    // Konfigurace() is shared by the whole program, so it is copied before the next line changes
    // it and put back in TearDown. Otherwise the setting would leak into later tests.
    fKonfigurace = Konfigurace();
    Konfigurace().Propojeni_FotkyTvl = true;
    QImage obraz(120, 90, QImage::Format_RGB888);
    obraz.fill(Qt::darkGreen);
    fSoubor = DocasnaSlozkaTestu() + "rostlina.jpg";
    obraz.save(fSoubor);
    for (Integer r : {roAcer, roTilia, roTiliaGreen, roBetulaVlastni}) PridejFotku(r);
  }
  void TearDown() override {
    ZrusModalniKroky();
    Konfigurace() = fKonfigurace;
    UvolniPripojeneFotky();
  }

  // Links the shared picture to a plant through Cislo and Zadal, each cut to its low 15 bits:
  // 0x8005 would be stored as 5. fSoubor must be set beforehand, and aRostlina must be a plant the
  // databank holds, since the pointer is used unchecked.
  void PridejFotku(Integer aRostlina) {
    const tDrevina* d = Dreviny->RStrom_P(aRostlina);
    auto f = std::make_unique<tFotkaVlastni>(FotkyProgramu.get());
    f->NastavVlastnosti(fSoubor, QString(), tfHabitus);
    f->fRostlinaCislo = d->Cislo & 0x7FFF;
    f->fRostlinaZadal = d->Zadal & 0x7FFF;
    FotkyProgramu->AddItem(std::move(f));
  }

  // An exam of the plants of the taxa list, with the form's other settings as given.
  void SpustZkouseni(TZkouseniForm& f, const QStringList& aTaxony) {
    // Nastav comes before the taxa are filled in. Values a test has put into the other boxes
    // earlier survive it, as the results panel in the one-plant test shows.
    f.Nastav(true);
    f.eJenZadaneTaxony->setChecked(true);
    f.VybraneTaxony = aTaxony;
    f.show();
    f.aStartExecute();
  }
  // The answer row that offers aRostlina.
  static int RadekVarianty(const TZkouseniForm& f, Integer aRostlina) {
    // The index into Varianty of the current plant is also the index into fOdpovediRadio. For a
    // plant that is not offered the result is the number of variants, which is no valid row, so
    // ask only for offered ones.
    const auto& v = f.Varianty[static_cast<size_t>(f.AktPolozka)];
    return static_cast<int>(std::find(v.begin(), v.end(), aRostlina) - v.begin());
  }

  tDatabankaOkna Databanka;
  tConfig fKonfigurace;
  QString fSoubor;
};

}  // namespace

TEST_F(ZkouseniTest, TaxaLinesTakePrefixesWithAStarAndWholeNamesOtherwise) {
  struct tPripad {
    const char* Nazev;
    QStringList Taxony;
    bool Ocekavano;
  };
  // " PICEA* " shows that spaces and letter case are ignored. Without a star the whole name must
  // agree, so "picea abies" does not take the cultivar 'Nidiformis'. In the last case the first
  // two lines do not fit, and the third still decides.
  for (const tPripad& p : {tPripad{"Picea abies", {"picea*"}, true}, tPripad{"Picea omorika 'Nana'", {" PICEA* "}, true},
                           tPripad{"Pinus nigra", {"picea*"}, false}, tPripad{"Picea abies", {"Picea abies"}, true},
                           tPripad{"Picea abies 'Nidiformis'", {"picea abies"}, false},
                           tPripad{"Picea", {"", "Tilia*", "picea"}, true}})
    EXPECT_EQ(TaxonVyhovuje(QString::fromUtf8(p.Nazev), p.Taxony), p.Ocekavano) << p.Nazev;
}

TEST_F(ZkouseniTest, DifficultyDrawsWrongAnswersFromTheMostSimilarPlants) {
  // The plants sorted by their likeness to Tilia cordata, the most alike first.
  std::vector<Integer> podobne;
  for (Integer j = 0; j < roPocet; ++j) podobne.push_back(j);
  const tDrevina* tilia = Dreviny->RStrom_P(roTilia);
  // A stable sort leaves equally similar plants in index order, so the first three are the same in
  // every run.
  std::stable_sort(podobne.begin(), podobne.end(), [&](Integer a, Integer b) {
    return PodobnostRostlin(tilia, Dreviny->RStrom_P(a)) > PodobnostRostlin(tilia, Dreviny->RStrom_P(b));
  });
  // Three, because three variants are requested below, and the sorted list includes Tilia cordata
  // itself.
  const std::set<Integer> nejpodobnejsi(podobne.begin(), podobne.begin() + 3);
  std::set<Integer> lehke;
  for (int32_t seminko = 1; seminko <= 30; ++seminko) {
    // A fixed seed makes each round repeatable. Both calls draw from the same sequence, the second
    // continuing where the first stopped.
    RandSeed = seminko;
    const std::vector<Integer> tezke = PripravVarianty(roTilia, 3, 10);
    EXPECT_EQ(std::set<Integer>(tezke.begin(), tezke.end()), nejpodobnejsi);
    const std::vector<Integer> v = PripravVarianty(roTilia, 3, 0);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(std::count(v.begin(), v.end(), roTilia), 1);
    // Gathers the easy variants of all 30 rounds. One round gives only three plants, so more than
    // three in the union means that the choice varies.
    lehke.insert(v.begin(), v.end());
  }
  EXPECT_GT(lehke.size(), nejpodobnejsi.size()) << "difficulty 0 draws from the whole databank";
}

TEST_F(ZkouseniTest, NoPlantFoundTellsAndStaysInTheSettings) {
  TZkouseniForm f;
  SpustZkouseni(f, {"Quercus*"});
  // The phases seen in these tests are 0 for the settings, 1 for teaching, 2 for a running exam
  // and 3 for the results.
  EXPECT_EQ(f.Faze, 0);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{"Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše podmínky. Prosím zadejte "
                        "podmínky jinak."});
  EXPECT_TRUE(f.aStart->isEnabled());
}

TEST_F(ZkouseniTest, OnePlantScoresAllOrNothing) {
  for (bool spravne : {true, false}) {
    ZaznamDialogu().Vymaz();
    TZkouseniForm f;
    f.ePocetVariant->setValue(3);
    f.eObtiznost->setValue(7);
    f.eCas->setValue(25);
    SpustZkouseni(f, {"acer campestre"});
    ASSERT_EQ(f.Faze, 2);
    ASSERT_EQ(f.VybraneRostliny.size(), 1u);
    EXPECT_EQ(f.Pages->tabText(1), "Zkoušení");
    const auto& v = f.Varianty[0];
    // Takes the first offered plant other than the right one. The iterator is used unchecked,
    // which relies on the three variants set above containing a wrong answer.
    const Integer odpoved = spravne ? roAcer : *std::find_if(v.begin(), v.end(), [](Integer r) { return r != roAcer; });
    f.fOdpovediRadio[static_cast<size_t>(RadekVarianty(f, odpoved))]->click();
    EXPECT_EQ(f.OdpovediVybrane[0], odpoved);
    // Answers the question about ending the exam. The result message follows it, hence two
    // recorded texts.
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.aKonecZkouseni->trigger();
    EXPECT_EQ(f.Faze, 3);
    EXPECT_EQ(f.Uspesnost, spravne ? 100.0 : 0.0);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 2);
    EXPECT_EQ(ZaznamDialogu().Texty()[0], "Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?");
    EXPECT_EQ(ZaznamDialogu().Texty()[1],
              spravne ? "Úspěšnost při poznávání rostlin: 100,0 %\r\rPočet správných odpovědí: 1\r\rPočet špatných "
                        "odpovědí: 0"
                      : "Úspěšnost při poznávání rostlin: 0,0 %\r\rPočet správných odpovědí: 0\r\rPočet špatných "
                        "odpovědí: 1");
    EXPECT_FALSE(f.fOdpovediRadio[0]->isEnabled()) << "results are only browsed";
    // The results panel shows the settings the test ran with: difficulty, plants, minutes.
    EXPECT_TRUE(f.pProhlizeniVysledku->isVisibleTo(&f));
    EXPECT_EQ(f.pHodnoceniProcenta->text(), spravne ? "100,0 %" : "0,0 %");
    EXPECT_EQ((QStringList{f.eObtiznostVysl->text(), f.ePocetVysl->text(), f.eCasVysl->text()}),
              (QStringList{"7", "1", "25"}));
    // Closing the results asks too, and without a Yes the window would stay open.
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.close();
  }
}

TEST_F(ZkouseniTest, TimeOutEvaluatesAndClosingMidExamAsksFirst) {
  TZkouseniForm f;
  SpustZkouseni(f, {"Tilia*"});
  ASSERT_EQ(f.Faze, 2);
  EXPECT_EQ(f.VybraneRostliny.size(), 2u) << "Tilia cordata and 'Greenspire' have photos";
  // No must leave the exam running: same phase, window still visible, nothing evaluated.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.close();
  EXPECT_EQ(f.Faze, 2);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{"Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?"});

  // Moves the deadline one second into the past and runs the countdown by hand, so the test need
  // not wait for real time. No answer is queued, as running out of time evaluates without asking.
  f.KonecZkouseni = QDateTime::currentDateTime().addSecs(-1);
  f.OdpocetCasu();
  EXPECT_EQ(f.Faze, 3);
  EXPECT_EQ(f.Uspesnost, 0.0) << "unanswered plants count as wrong";
  EXPECT_EQ(f.eZbyvajiciCas->text(), "-");
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.close();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(ZaznamDialogu().Texty().back(), "Opravdu chcete zavřít okno s výsledky zkoušení?");
}

TEST_F(ZkouseniTest, ImmediateEvaluationLocksGivenAnswers) {
  TZkouseniForm f;
  f.eVyhodnotitOkamzite->setChecked(true);
  SpustZkouseni(f, {"Tilia*"});
  ASSERT_EQ(f.VybraneRostliny.size(), 2u);
  // The plants are drawn in an order the test does not fix, so the right answer is read from the
  // form.
  const Integer prvni = f.VybraneRostliny[0].Rostlina;
  f.fOdpovediRadio[static_cast<size_t>(RadekVarianty(f, prvni))]->click();
  // Leaving the plant is what evaluates it: PosledniVyhodnoceny becomes 0, the index of the plant
  // just left, and the panel about the previous answer appears.
  f.aDalsiRostlina->trigger();
  EXPECT_EQ(f.PosledniVyhodnoceny, 0);
  EXPECT_TRUE(f.pHodnoceniMinuleho->isVisibleTo(&f));
  f.aPredchoziRostlina->trigger();
  // The plant shows a moment after the move, once the timer that gathers quick moves runs.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.tmNactiPolozku->isActive(); }, 5000));
  EXPECT_EQ(f.AktPolozka, 0);
  for (QRadioButton* r : f.fOdpovediRadio) EXPECT_FALSE(r->isEnabled());
  EXPECT_TRUE(f.fOdpovediRadio[static_cast<size_t>(RadekVarianty(f, prvni))]->isChecked());
  // Two answers cover both questions met in the time-out test, ending the exam and closing the
  // results.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ano});
  f.close();
}

// Needs monitors of two resolutions: ctest runs it on Qt's offscreen platform with the
// three monitors of tests/data/tri-monitory.json (tvl_editors_tests_monitory).
TEST_F(ZkouseniTest, AnExamMovedToAMonitorOfAnotherResolutionTakesItsRoomAgain) {
  const QList<QScreen*> monitory = QGuiApplication::screens();
  // The first monitor must differ in size from the second, and the second must equal the third.
  // Moves between a and b then change the resolution and a move from b to c does not.
  if (monitory.size() < 3 || monitory[0]->size() == monitory[1]->size() || monitory[1]->size() != monitory[2]->size())
    GTEST_SKIP() << "needs a monitor and two others of another resolution";
  QScreen *a = monitory[0], *b = monitory[1], *c = monitory[2];
  QWidget hlavni;
  hlavni.setGeometry(QRect(a->availableGeometry().topLeft() + QPoint(100, 80), QSize(1200, 800)));
  hlavni.show();
  TZkouseniForm f(&hlavni);
  // The move is complete only when Qt reports the new screen, so the lambda waits for it. A failed
  // ASSERT here leaves the lambda, not the test.
  const auto presun = [&](QScreen* aKam) {
    f.move(aKam->availableGeometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.screen() == aKam; }, 5000));
  };
  f.show();
  const QSize mala = f.minimumSize();
  f.resize(mala);
  presun(b);
  EXPECT_EQ(f.size(), mala) << "the settings page keeps its size";
  presun(a);

  SpustZkouseni(f, {"Tilia*"});
  ASSERT_EQ(f.Faze, 2);
  // The exam window lies 25 pixels inside the main window on every side, so 1200 x 800 gives 1150
  // x 750.
  const QRect uHlavniho(hlavni.x() + 25, hlavni.y() + 25, hlavni.width() - 50, hlavni.height() - 50);
  EXPECT_EQ(f.geometry(), uHlavniho);
  presun(b);
  EXPECT_EQ(f.geometry(), b->availableGeometry()) << "another monitor: its whole work area";
  // Shrunk first, so that a window wrongly spread over the work area of c would show as a changed
  // size.
  f.resize(f.minimumSize());
  const QSize zmenseny = f.size();
  presun(c);
  EXPECT_EQ(f.size(), zmenseny) << "the same resolution changes nothing";
  presun(a);
  EXPECT_EQ(f.geometry(), uHlavniho) << "back beside the main window, narrower and lower than it";
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ano});
  f.close();
}

TEST_F(ZkouseniTest, TeachingShowsNamesAndTheLargePhotoZoomsWithinLimits) {
  TZkouseniForm f;
  // Teaching mode, with no taxa list, so every plant that has a photo is taken.
  f.Nastav(false);
  f.show();
  f.aStartExecute();
  ASSERT_EQ(f.Faze, 1);
  EXPECT_EQ(f.VybraneRostliny.size(), 4u);
  EXPECT_EQ(f.Pages->tabText(1), "Výuka");
  EXPECT_FALSE(f.eVedecky->text().isEmpty());
  // The photo arrives some time after the start, and zooming is tested only once it is there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.imgVelkeFoto->MaObrazek(); }, 5000)) << "the first photo shows large";
  struct tKrok {
    QAction* Akce;
    int Kolikrat;
    double Ocekavano;
  };
  // Starts the steps below from a known scale of 1.0.
  f.aLupa100->trigger();
  // Each step multiplies or divides the scale by 1.2, and the scales carry over from row to row.
  // Twenty more enlargements would reach about 46 but stop at 2.0; after the reset and one
  // reduction to 0.833, forty more would fall below 0.001 but stop at 0.05.
  for (const tKrok& k : {tKrok{f.aZvetsit, 1, 1.2}, tKrok{f.aZvetsit, 20, 2.0}, tKrok{f.aLupa100, 1, 1.0},
                         tKrok{f.aZmensit, 1, 1 / 1.2}, tKrok{f.aZmensit, 40, 0.05}}) {
    for (int i = 0; i < k.Kolikrat; ++i) k.Akce->trigger();
    EXPECT_NEAR(f.imgVelkeFoto->Meritko(), k.Ocekavano, 1e-9);
  }
  EXPECT_EQ(f.eLupa->text(), "5,0 %");

  // A picture larger than the view: the arrows scroll it by a tenth of the view, never past its edges.
  f.imgVelkeFoto->setFixedSize(100, 80);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.imgVelkeFoto->size() == QSize(100, 80); }, 2000));
  f.aLupa100->trigger();
  f.activateWindow();
  f.imgVelkeFoto->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // At 100 % the 120 x 90 picture in a 100 x 80 view starts centred at (-10, -5). An arrow moves
  // it by 10 across or 8 down, within -20 to 0 and -10 to 0. Up would thus give -5 + 8 = 3 and is
  // held at 0; the second Down would give -16 and is held at -10.
  for (auto [klavesa, poloha] : {std::pair{Qt::Key_Left, QPointF(0, -5)}, std::pair{Qt::Key_Right, QPointF(-10, -5)},
                                 std::pair{Qt::Key_Right, QPointF(-20, -5)}, std::pair{Qt::Key_Up, QPointF(-20, 0)},
                                 std::pair{Qt::Key_Down, QPointF(-20, -8)}, std::pair{Qt::Key_Down, QPointF(-20, -10)}}) {
    QTest::keyClick(f.imgVelkeFoto, klavesa);
    EXPECT_EQ(f.imgVelkeFoto->Poloha(), poloha) << klavesa;
  }
  // No answer is queued, because leaving the teaching mode asks nothing.
  f.close();
  EXPECT_FALSE(f.isVisible());
}

TEST_F(ZkouseniTest, TaxaListTakesPlantsChosenInTheDatabank) {
  // The picker scripted by typing into its search box and pressing Enter, or by Esc.
  const auto vyber = [](const char* aHledat, Integer* aNabidnuta = nullptr) {
    // The step runs after vyber has returned, so it captures its arguments by value. The variable
    // behind aNabidnuta must live until the picker has been closed.
    NaplanujModalniKrok([=](QDialog& d) {
      auto& okno = dynamic_cast<TDbfDrevinyForm&>(d);
      EXPECT_TRUE(okno.eZobrDreviny->isChecked() && okno.eZobrTrvalky->isChecked());
      // Read before anything is typed, so it is the plant the picker opened on.
      if (aNabidnuta) *aNabidnuta = okno.AktTaxon();
      if (aHledat) {
        okno.eHledat->setText(QString::fromUtf8(aHledat));
        QTest::keyClick(okno.eHledat, Qt::Key_Return);
      } else {
        StiskniEsc(d);
      }
    });
  };
  TZkouseniForm f;
  f.VybraneTaxony = {"tilia cordata", "Picea*"};
  QStringList texty;
  Integer nabidnuta = -1;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& taxony = dynamic_cast<TZkouseniTaxonyForm&>(d);
    // The button opens the picker, so each call needs a vyber planned just before it. The list is
    // noted after the picker has closed.
    const auto pridej = [&] {
      StiskniTlacitko(d, QStringLiteral("btnPridatZDatabanky"));
      texty << taxony.eTaxony->toPlainText();
    };
    vyber("Tilia c");  // already listed in other letter case
    pridej();
    vyber("Aster");  // perennials are offered too
    pridej();
    vyber(nullptr, &nabidnuta);
    pridej();
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.aZadatTaxony->trigger();
  // The first pick adds nothing because "tilia cordata" already covers it in another letter case,
  // the second appends a line, and Esc in the third leaves the list alone.
  EXPECT_EQ(texty, QStringList({"tilia cordata\nPicea*", "tilia cordata\nPicea*\nAster alpinus",
                                "tilia cordata\nPicea*\nAster alpinus"}));
  EXPECT_EQ(nabidnuta, roAster) << "the picker opens on the plant chosen last";
  EXPECT_EQ(f.VybraneTaxony, QStringList({"tilia cordata", "Picea*", "Aster alpinus"}));

  // Storno of the taxa list keeps the quiz's taxa whatever was picked.
  NaplanujModalniKrok([&](QDialog& d) {
    vyber("Acer");
    StiskniTlacitko(d, QStringLiteral("btnPridatZDatabanky"));
    EXPECT_TRUE(dynamic_cast<TZkouseniTaxonyForm&>(d).eTaxony->toPlainText().endsWith("\nAcer campestre"));
    StiskniTlacitko(d, QStringLiteral("btnStorno"));
  });
  f.aZadatTaxony->trigger();
  EXPECT_EQ(f.VybraneTaxony, QStringList({"tilia cordata", "Picea*", "Aster alpinus"}));
  // No step is left over, so every dialog planned for really opened.
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

TEST_F(ZkouseniTest, StartPanelOpensWhatWasChosen) {
  struct tPripad {
    const char* Tlacitko;  // none: Esc
    // Only the sign is used below, to tell whether a quiz should open; the value is not compared
    // with the form's own phase.
    int Faze;              // -1: no quiz
    bool Zkouseni;
  };
  for (const tPripad& p : {tPripad{"btnProjektovat", -1, false}, tPripad{nullptr, -1, false},
                           tPripad{"btnUcitSe", 0, false}, tPripad{"btnZkouseni", 0, true}}) {
    int otevreno = 0;
    bool zkouseni = false;
    // The steps are used in the order planned, the panel first and the quiz second. Both must be
    // ready before UkazPrepinaciPanel, which returns after the dialogs are done.
    NaplanujModalniKrok([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Tarvolin");
      if (p.Tlacitko) StiskniTlacitko(d, QString::fromLatin1(p.Tlacitko));
      else StiskniEsc(d);
    });
    if (p.Faze >= 0)
      NaplanujModalniKrok([&](QDialog& d) {
        // A reference cast throws when the dialog is of another type, so a wrong window cannot
        // pass for the quiz.
        auto& quiz = dynamic_cast<TZkouseniForm&>(d);
        ++otevreno;
        zkouseni = quiz.eRezimZkouseni->isChecked();
        quiz.close();
      });
    UkazPrepinaciPanel(nullptr);
    EXPECT_EQ(otevreno, p.Faze >= 0 ? 1 : 0) << (p.Tlacitko ? p.Tlacitko : "Esc");
    if (p.Faze >= 0) EXPECT_EQ(zkouseni, p.Zkouseni);
    // Drops a quiz step that was never used, so it cannot act on the panel of the next round.
    ZrusModalniKroky();
  }
}
