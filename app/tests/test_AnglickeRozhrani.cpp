// The interface in the language the user chose. Run with TVL_TEST_JAZYK set to a language's
// abbreviation (ctest's tvl_app_tests_en), the test program starts as the program does after
// the user chose that language: the choice is in the user's settings and the translation
// beside the program is loaded before any window exists. Then the main window's menus,
// tool bars and status bar (and, through VadyDialogu, every dialog) must show no Czech. Run
// without it, they are Czech as the program's own language.
#include "app/MainForm.h"
#include "app/PopisyUkazek.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/CeskeTexty.h"
#include "app/tests/SpusteniTestu.h"
#include "core/Format.h"
#include "platform/Nastaveni.h"
#include "platform/ZvolenyJazyk.h"
#include "project/Projekt.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class tZvolenyJazyk : public ::testing::Environment {
public:
  void SetUp() override {
    const QString zkratka = JazykTestu();
    if (zkratka.isEmpty()) return;
    // The program beside whose file the shipped translations lie.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tvl");
    tNastaveni nastaveni;
    nastaveni.ZapisRetezec(KlicZvolenehoJazyka(), program, zkratka);
    nastaveni.Uloz();
    ASSERT_TRUE(NactiZvolenyPreklad(program)) << zkratka.toStdString();
    FormatSettings() = TFormatSettings::ZLokalu(QLocale());
  }
};

[[maybe_unused]] ::testing::Environment* const ZvolenyJazyk = ::testing::AddGlobalTestEnvironment(new tZvolenyJazyk);

class AnglickeRozhrani : public tSpusteniTestu {};

}  // namespace

TEST_F(AnglickeRozhrani, MenusToolBarsAndStatusBarSpeakTheChosenLanguage) {
  TMainForm hlavni;
  Spust(hlavni, {});
  hlavni.NovyProjekt();
  QApplication::processEvents();

  QStringList ceske;
  QStringList nabidky;
  for (QAction* a : hlavni.menuBar()->actions()) {
    nabidky << a->text();
    if (a->menu()) ceske << CeskeTextyNabidky(*a->menu(), QStringLiteral("menu"));
  }
  for (QToolBar* panel : hlavni.findChildren<QToolBar*>()) {
    const QString kde = QStringLiteral("tool bar ") + panel->objectName();
    if (JeCesky(panel->windowTitle())) ceske << kde + QStringLiteral(": \"") + panel->windowTitle() + u'"';
    for (QAction* a : panel->actions())
      for (const QString& t : {a->text(), a->toolTip()})
        if (JeCesky(t)) ceske << kde + QStringLiteral(": \"") + t + u'"';
  }
  ceske << CeskeTextyOkna(*hlavni.statusBar(), QStringLiteral("status bar"));
  ceske.removeDuplicates();

  if (JazykTestu().isEmpty()) {
    EXPECT_EQ(nabidky.mid(0, 2), (QStringList{QStringLiteral("&Soubor"), QStringLiteral("Úpr&avy")}));
    EXPECT_GT(ceske.size(), 100);
  } else {
    EXPECT_FALSE(nabidky.contains(QStringLiteral("&Soubor")));
    EXPECT_TRUE(ceske.isEmpty()) << ceske.size() << " Czech texts:\n" << ceske.join(u'\n').toStdString();
  }
  if (auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno())) okno->Projekt()->SetZmeneno(false);
}

// The welcome screen after the start describes the shipped examples in the chosen
// language, and in Czech as they were written.
TEST_F(AnglickeRozhrani, TheWelcomeScreenDescribesTheExamplesInTheChosenLanguage) {
  const QString zdroj = TUvodniObrazovkaForm::ZdrojUkazek;
  TUvodniObrazovkaForm::ZdrojUkazek = SlozkaDatSestaveni() + QStringLiteral("../Ukazky/Ukazky.zip");
  QStringList popisy;
  NaplanujModalniKrok([&](QDialog& d) {
    for (QPushButton* b : dynamic_cast<TUvodniObrazovkaForm&>(d).Tlacitka)
      if (b->parentWidget()->findChild<QLabel*>(QStringLiteral("xTitulek"))->text().endsWith(QStringLiteral(".prj")))
        popisy << b->parentWidget()->findChild<QLabel*>(QStringLiteral("xPopis"))->text();
    StiskniEsc(d);
  });
  TMainForm hlavni;
  Spust(hlavni, {});
  TUvodniObrazovkaForm::ZdrojUkazek = zdroj;
  ASSERT_EQ(popisy.size(), 7);
  for (qsizetype i = 0; i < popisy.size(); ++i) {
    if (JazykTestu().isEmpty())
      EXPECT_EQ(popisy[i], QString::fromUtf8(PopisyUkazek[i].Popis));
    else
      EXPECT_FALSE(JeCesky(popisy[i])) << popisy[i].toStdString();
  }
}
