// The plant overview of a project as a user meets it: command 1109 of a plan window
// lists the plan's plants, follows its edits, filters them by sizes and name lists,
// shows them selected in the plan, copies them, docks, and refuses what it cannot do.
#include "app/MainForm.h"
#include "app/RostlinyFiltrForm.h"
#include "app/RostlinyPrehledForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/tests/OknoRozvrzeniTestu.h"
#include "project/Vyber.h"
#include "core/Format.h"
#include "core/Slozky.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "resources/Vrstvy.h"
#include "project/tests/PlanSRozpoctem.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class RostlinyPrehled : public tHlavniOknoSPlanem {
protected:
  // The dialog log may hold messages from before, so it is emptied here and the tests can compare
  // the whole list with what they expect.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(tHlavniOknoSPlanem::SetUp());
    ZaznamDialogu().Vymaz();
  }
  // Adds three Acer campestre of 120 cm, one Betula pendula of 300 cm and one Aster amellus of 40
  // cm, then closes the operation. The expected names, counts and filter results below rest on
  // exactly this mix.
  void Pridej5() {
    for (int i = 0; i < 3; ++i) PridejRostlinuRozpoctu(Pr(), 0, 120);
    PridejRostlinuRozpoctu(Pr(), 1, 300);
    PridejRostlinuRozpoctu(Pr(), 2, 40);
    Pr().EndOp();
  }
  tProjekt& Pr() { return *Plan->Projekt(); }
  // Looked up in the project on each call; the cast gives null when fPrehled is empty or another
  // kind of window.
  TRostlinyPrehledForm* Okno() { return dynamic_cast<TRostlinyPrehledForm*>(Pr().fPrehled); }
  TRostlinyPrehledForm& Otevri() {
    Plan->ZpracujPrikaz(1109, 0);
    EXPECT_NE(Okno(), nullptr);
    return *Okno();
  }
  // Rows count from 1 but the cells of a row from 0, so value(1) is the scientific name.
  QStringList Nazvy() {
    QStringList n;
    for (Integer r = 1; r <= static_cast<Integer>(Okno()->Vybrane.size()); ++r) n << Okno()->TextyRadku(r).value(1);
    return n;
  }

  tDataRozpoctu Data;
};

}  // namespace

TEST_F(RostlinyPrehled, Command1109ListsThePlantsAndFollowsThePlan) {
  TRostlinyPrehledForm& prazdne = Otevri();
  EXPECT_EQ(prazdne.eProslo->text(), QStringLiteral("0 / 0"));
  EXPECT_EQ(prazdne.Grid->model()->rowCount(), 1);
  // With no plants the grid still keeps one row, made of eight empty cells.
  EXPECT_EQ(prazdne.TextyRadku(1), QStringList(8, QString()));
  Pridej5();
  // The overview may catch up with the plan only later, so events are processed until all five
  // plants arrive, for about 2 seconds at most.
  const QDeadlineTimer konec(2000);
  while (prazdne.Vybrane.size() < 5 && !konec.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  // Ordered by name, not by insertion: Aster was added last but stands before Betula.
  EXPECT_EQ(Nazvy(), QStringList({"Acer campestre", "Acer campestre", "Acer campestre", "Aster amellus",
                                  "Betula pendula"}));
  // The width the element does not state is the one the plan draws, not 0.
  QStringList prvni = prazdne.TextyRadku(1);
  EXPECT_NE(prvni.value(5), Format(QStringLiteral("%.2n"), {0.0}));
  EXPECT_GT(StrToFloat(prvni.value(5)), 0.5) << prvni.value(5).toStdString();
  // The width was checked by range above and is blanked here, so the rest of the row can be
  // compared exactly.
  prvni[5].clear();
  EXPECT_EQ(prvni, QStringList({"1", "Acer campestre", "javor babyka", "1", Format(QStringLiteral("%.2n"), {1.2}), "", "",
                                Pr().DejVrstvy().NazevVrstvy(Pr().VsechnyPrvky->GetItem(0)->Vrstva)}));
  Plan->ZpracujPrikaz(1109, 0);
  EXPECT_EQ(Okno(), &prazdne) << "one overview per project";

  // Copy: the header and every row, TAB separated, CR LF ended.
  prazdne.aKopirovatExecute();
  const QStringList radky = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  // One header, five plants and the empty piece after the last CR LF.
  ASSERT_EQ(radky.size(), 7);
  EXPECT_EQ(radky[0], QStringLiteral("Číslo\tVědecký název\tNárodní název\tPočet\tVýška\tŠířka\tTyp\tVrstva"));
  EXPECT_TRUE(radky[6].isEmpty());
}

TEST_F(RostlinyPrehled, FilterNarrowsByNamesAndSizesAndCountsStayTotal) {
  Pridej5();
  PridejRostlinuRozpoctu(Pr(), 1, 300)->r->Par |= rpMimoSeznamy;
  Pr().EndOp();
  TRostlinyPrehledForm& okno = Otevri();
  EXPECT_EQ(okno.eProslo->text(), QStringLiteral("5 / 5")) << "an element left out of plant lists is not counted";
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TRostlinyFiltrForm&>(d);
    // Bet matches Betula by its beginning, and Ast. am. matches Aster amellus word by word. The
    // line with the semicolon selects nothing: Acer, 1.2 m high, would pass the height limit and
    // yet is missing from the result.
    f.eNazvy->setPlainText(QStringLiteral("--- moje ---\nBet\n; Acer\nAst. am."));
    f.eVyskaDo->setText(QStringLiteral("2,5"));
    f.aOkExecute();
  });
  okno.aFiltrExecute();
  EXPECT_EQ(Pr().RostlinyFiltr->VyskaDo, 250);
  EXPECT_EQ(okno.eProslo->text(), QStringLiteral("5 / 5")) << "stored but not applied until Filtrovat";
  okno.eFiltrovat->click();
  EXPECT_EQ(Nazvy(), QStringList({"Aster amellus"})) << "Betula is 3 m high";
  EXPECT_EQ(okno.eProslo->text(), QStringLiteral("1 / 5"));
  EXPECT_EQ(okno.eProslo->palette().color(QPalette::WindowText), QColor(Qt::blue));
  // A bad number keeps the dialog open and the filter as it was.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TRostlinyFiltrForm&>(d);
    f.eVekOd->setText(QStringLiteral("x"));
    f.btnOk->click();
    EXPECT_TRUE(f.isVisible());
  });
  okno.aFiltrExecute();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList({QStringLiteral("Hodnota (celé číslo) je chybně zadána.")}));
  EXPECT_EQ(Pr().RostlinyFiltr->VyskaDo, 250);
}

TEST_F(RostlinyPrehled, PreparedListsLoadAndAMissingOneIsReported) {
  const QString puvodni = SlozkaProgramu;
  // Points the program folder at a temporary one, so that Listnáče.txt is the one list on offer.
  // The variable is shared beyond this test, hence the old value put back at the end.
  SlozkaProgramu = DocasnaSlozkaTestu() + QStringLiteral("program/");
  QDir().mkpath(SlozkaProgramu + QStringLiteral("Filtry"));
  QFile f(SlozkaProgramu + QStringLiteral("Filtry/Listnáče.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("Acer\r\nBetula\r\n"));
  f.close();
  TRostlinyFiltrForm d;
  d.Nastav(&Pr());
  ASSERT_EQ(d.eSeznamy->count(), 1);
  d.eNazvy->setPlainText(QStringLiteral("Tilia"));
  d.NactiSeznam(QStringLiteral("Listnáče"));
  // Loading replaces the text, so Tilia is gone; it puts the list's name on the first line and
  // turns CR LF into plain line ends.
  EXPECT_EQ(d.eNazvy->toPlainText(), QStringLiteral("--- Listnáče ---\nAcer\nBetula"));
  d.NactiSeznam(QStringLiteral("x"));
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({QStringLiteral("Soubor s filtrem \"") + SlozkaProgramu + QStringLiteral("Filtry/x.txt\" nebyl nalezen.")}));
  EXPECT_EQ(d.eNazvy->toPlainText(), QStringLiteral("--- Listnáče ---\nAcer\nBetula"));
  SlozkaProgramu = puvodni;
}

TEST_F(RostlinyPrehled, ShowsInThePlanOnlyFromAPlanAndDocksOnce) {
  Pridej5();
  TRostlinyPrehledForm& okno = Otevri();
  Hlavni->NastavAktivniOkno(Plan);
  okno.aZobrazitExecute(true);
  EXPECT_EQ(Pr().Vyber->GetCount(), 5);
  tRozvrzeniTisku* rozvrzeni = nullptr;
  TZobrazeniForm* tisk = OtevriNoveRozvrzeni(Pr(), rozvrzeni);
  Hlavni->NastavAktivniOkno(tisk);
  // The refusal comes as EAbort along with a message, and leaves the five selected plants as they
  // were.
  EXPECT_THROW(okno.aZobrazitExecute(false), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList({QStringLiteral("Nejprve se přepněte do okna s půdorysem.")}));
  EXPECT_EQ(Pr().Vyber->GetCount(), 5);
  delete tisk;
  Hlavni->NastavAktivniOkno(Plan);

  // QIcon has no equality operator, so icons are compared as 16 pixel images. The null checks keep
  // two empty images from passing as equal.
  const auto obrazek = [](const QIcon& aIkona) { return aIkona.pixmap(16).toImage(); };
  ASSERT_FALSE(obrazek(tDokovaniOkna::IkonaPrepnuti(false)).isNull());
  ASSERT_FALSE(obrazek(tDokovaniOkna::IkonaPrepnuti(true)).isNull());
  EXPECT_EQ(obrazek(okno.aDock->icon()), obrazek(tDokovaniOkna::IkonaPrepnuti(false)));
  okno.aDockExecute();
  ASSERT_TRUE(okno.Dokovan);
  EXPECT_EQ(obrazek(okno.aDock->icon()), obrazek(tDokovaniOkna::IkonaPrepnuti(true)));
  EXPECT_NE(obrazek(okno.aDock->icon()), obrazek(tDokovaniOkna::IkonaPrepnuti(false)));
  ZaznamDialogu().Vymaz();
  tDokovaniOkna druhe;
  QWidget jine;
  // The panel is already taken by okno, so this second window is refused with a message and stays
  // undocked.
  druhe.Prepni(jine, 100);
  EXPECT_FALSE(druhe.Dokovan);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList({QStringLiteral("Jako panel může být zobrazeno nejvýše jedno okno.")}));
  okno.aDockExecute();
  EXPECT_FALSE(okno.Dokovan);
}

TEST_F(RostlinyPrehled, DocksItselfOnceBelowATallMainWindowWhenThePanelIsFree) {
  // The limit is 740 at 96 dpi and grows with the resolution: at 120 dpi it is 740 * 120 / 96 =
  // 925. A window of exactly this height does not dock the overview yet, one 60 higher does.
  const int hranice = 740 * Hlavni->logicalDpiY() / 96;
  const struct {
    int Vyska;
    bool PanelObsazen, Dokuje;
  } pripady[] = {{hranice, false, false}, {hranice + 60, false, true}, {hranice + 60, true, false}};
  for (const auto& p : pripady) {
    Hlavni->resize(1000, p.Vyska);
    QWidget jine;
    tDokovaniOkna druhe;
    if (p.PanelObsazen) druhe.Prepni(jine, 100);
    TRostlinyPrehledForm& okno = Otevri();
    QApplication::processEvents();
    EXPECT_EQ(okno.Dokovan, p.Dokuje) << p.Vyska;
    // When the overview docks by itself, a taken panel is passed over silently, unlike the refusal
    // of an explicit Prepni.
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
    if (okno.Dokovan && !qEnvironmentVariableIsEmpty("TVL_SNIMEK"))
      Hlavni->grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-prehled-panel.png"));
    // Floated again by the user, it stays a window when shown again.
    if (okno.Dokovan) okno.aDockExecute();
    okno.hide();
    okno.show();
    QApplication::processEvents();
    EXPECT_FALSE(okno.Dokovan);
    okno.aZavrit->trigger();
    QApplication::processEvents();
    // Gives the panel up before jine and druhe go out of scope, so the next round starts with it
    // free.
    if (druhe.Dokovan) druhe.Prepni(jine, 100);
  }
}
