// The whole program started in a program folder of the test's own: Config.dat, the main
// window, the databanks and catalogues of the data folder the build made, and the first
// showing from the event loop. Dialogs nobody scripted close as by Esc.
#pragma once

#include "app/MainForm.h"
#include "app/Spusteni.h"
#include "app/tests/SlozkaProgramuTestu.h"
#include "core/PrikazovyRadek.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>

class tSpusteniTestu : public tSlozkaProgramuTestu {
protected:
  void SetUp() override {
    tSlozkaProgramuTestu::SetUp();
    ZaznamDialogu().Vymaz();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\MainForm"));
    // A new user: the welcome screen comes after the start (and Esc closes it).
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"));
    n.Uloz();
  }

  void TearDown() override {
    tNastaveni n;
    n.ZapisCislo(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"), QStringLiteral("Enabled"), 0);
    n.Uloz();
    NastavVychoziModalniKrok(nullptr);
    tSlozkaProgramuTestu::TearDown();
  }

  // The program's steps up to its message loop, which runs until start-up has ended.
  void Spust(TMainForm& aHlavni, const QStringList& aParametry) {
    ParametryProgramu = aParametry;
    PripravBehProgramu();
    NactiDatabankyAKatalogy();
    aHlavni.show();
    const QDeadlineTimer limit(20000);
    while (!aHlavni.PlneInicializovano && !limit.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(aHlavni.PlneInicializovano);
    QApplication::processEvents();
  }

  // Starts the disabled test aTest ("Suite.DISABLED_Name") of this test program as a
  // process of its own, with the test's program folder in the variable aPromenna.
  void SpustPotomka(QProcess& aPotomek, const char* aPromenna, const QString& aTest) {
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QString::fromLatin1(aPromenna), fKoren);
    // Run as one shard of several, this program would hand its share to the child too, and
    // the child's one test might not be in it.
    prostredi.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    prostredi.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    aPotomek.setProcessEnvironment(prostredi);
    aPotomek.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + aTest});
  }
};
