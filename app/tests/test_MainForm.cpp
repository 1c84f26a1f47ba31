/*
 * Drives a real main form through start, opening, autosave recovery and closing, and checks the
 * list of open windows, the recorded dialog texts and the stored settings. Each test works in a
 * temporary folder that the global folder variables are pointed at, and project windows come from
 * a test factory. Dialogs run modally inside the tested call, so answers and steps must be queued
 * before the call that raises them. The folder variables and settings outlive a test, so the
 * fixture puts them back to what later tests expect.
 */
#include "app/MainForm.h"
#include "app/tests/OknaTestu.h"
#include "core/Slozky.h"
#include "platform/MaximalizaceOkna.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <array>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <memory>

namespace {

// A project file with a plan window and, when asked, a perspective window.
QString UlozProjekt(const QString& aSoubor, bool aSPerspektivou = false) {
  const auto projekt = std::make_unique<tProjekt>();
  tProjekt* p = projekt.get();
  // The new window is not kept here: it is reached again through the project's list of windows,
  // which is also how it is released below.
  new tTestOknoZobrazeni(*p, toPudorys);
  if (aSPerspektivou) new tTestOknoZobrazeni(*p, toPerspektiva);
  {
    // The inner scope closes the stream, so the file is complete before a caller opens it by the
    // returned name.
    TFileStream s(aSoubor, TFileStream::fmCreate);
    ZapisProjekt(*p, s);
  }
  const std::vector<iZobrazeniOkna*> okna = p->Okna();
  // Walks a copy of the list, so releasing a window cannot upset the loop, and runs while the
  // project still exists, since the project goes at the return.
  for (auto it = okna.rbegin(); it != okna.rend(); ++it) (*it)->Uvolni();
  return aSoubor;
}

// Gives names in the order of each project's first window. A project with a plan and a perspective
// window counts once; two projects of equal name would merge too.
QStringList NazvyProjektu(const TMainForm& f) {
  QStringList nazvy;
  for (iZobrazeniOkna* o : f.SeznamOken) {
    const QString nazev = DejStavOkna(o)->Projekt()->NazevSouboru;
    if (!nazvy.contains(nazev)) nazvy << nazev;
  }
  return nazvy;
}

class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    // Esc is the fallback for a dialog that no test step was planned for; without it a modal loop
    // would wait for a user.
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Slozka = DocasnaSlozkaTestu();
    // TearDown restores by index, so this order must match: 0 autosave, 1 projects, 2 data.
    fPuvodniSlozky = {SlozkaAutomatickehoUkladani, SlozkaProjektu, SlozkaDat};
    SlozkaAutomatickehoUkladani = Slozka + QStringLiteral("auto/");
    SlozkaProjektu = Slozka;
    SlozkaDat = Slozka;
    QDir().mkpath(SlozkaAutomatickehoUkladani);
    tNastaveni n;
    // Both keys go before the form is built, so each test starts with no stored placement and the
    // welcome screen at its default, which is on.
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\MainForm"));
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"));
    n.Uloz();
    Hlavni = std::make_unique<TMainForm>();
    // The stand-in windows, not the main window's own.
    NastavTovarnuOkenProjektu(&Tovarna);
  }
  void TearDown() override {
    // The form goes first, while its folders and the window factory are still those it worked
    // with.
    Hlavni.reset();
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
    // The tests after run with the program's own folders, not with these of a test's
    // temporary folder (whose autosaved projects a later start would offer back).
    SlozkaAutomatickehoUkladani = fPuvodniSlozky[0];
    SlozkaProjektu = fPuvodniSlozky[1];
    SlozkaDat = fPuvodniSlozky[2];
    // The suite's user again: no welcome screen.
    tNastaveni n;
    n.ZapisCislo(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"), QStringLiteral("Enabled"), 0);
    n.Uloz();
  }
  tTestTovarnaOken Tovarna;
  QString Slozka;
  std::array<QString, 3> fPuvodniSlozky;
  std::unique_ptr<TMainForm> Hlavni;
};

TEST_F(MainFormTest, StartWithNothingMakesProjekt1AndAsksForWelcome) {
  Hlavni->SpustPrvniZobrazeni({});
  EXPECT_EQ(NazvyProjektu(*Hlavni), QStringList{QStringLiteral("Projekt 1")});
  EXPECT_EQ(Hlavni->Oblast()->subWindowList().size(), 1);
  EXPECT_TRUE(Hlavni->ZobrazitUvodniObrazovku);
  EXPECT_TRUE(Hlavni->PlneInicializovano);
  EXPECT_FALSE(DejStavOkna(Hlavni->SeznamOken.front())->Projekt()->Zmeneno());
  // No stored placement: maximised, also where no window manager makes it so (the bare
  // X server of the tests).
  EXPECT_TRUE(Hlavni->windowState() & Qt::WindowMaximized);
  // With a window manager the exact rectangle is the manager's decision, so the geometry is
  // compared just without one.
  if (!BeziSpravceOken()) EXPECT_EQ(Hlavni->geometry(), Hlavni->screen()->availableGeometry());
}

TEST_F(MainFormTest, CommandLineFileOpensWithoutEmptyProjectAndSkipsSwitchValues) {
  const QString soubor = UlozProjekt(Slozka + QStringLiteral("zahrada.prj"));
  // This file really exists, so a switch value mistaken for a project name would open and show up
  // as a second name.
  UlozProjekt(Slozka + QStringLiteral("data.prj"));
  // Relative names are taken in the projects folder; the value of /D or -D is a folder.
  Hlavni->SpustPrvniZobrazeni({QStringLiteral("-D"), QStringLiteral("data.prj"), QStringLiteral(" zahrada.prj "),
                               QStringLiteral("/d"), QStringLiteral("data.prj")});
  EXPECT_EQ(NazvyProjektu(*Hlavni), QStringList{soubor});
  EXPECT_FALSE(Hlavni->ZobrazitUvodniObrazovku);
  EXPECT_EQ(Hlavni->PocetNovychProjektu, 1);
  // Opening counts too: the next new project is the second number after it.
  Hlavni->NovyProjekt();
  EXPECT_EQ(NazvyProjektu(*Hlavni), (QStringList{soubor, QStringLiteral("Projekt 2")}));
}

TEST_F(MainFormTest, OpeningAFileReplacesTheUntouchedEmptyProjectOnly) {
  Hlavni->SpustPrvniZobrazeni({});
  const QString a = UlozProjekt(Slozka + QStringLiteral("a.prj"));
  Hlavni->FileOpen0(a, false);
  EXPECT_EQ(NazvyProjektu(*Hlavni), QStringList{a});
  Hlavni->NovyProjekt();
  // The start took number 1 and opening a.prj took 2, although its project bears the file's name,
  // so this one is 3.
  EXPECT_EQ(NazvyProjektu(*Hlavni).last(), QStringLiteral("Projekt 3"));
  // A changed new project stays when another file opens.
  DejStavOkna(Hlavni->SeznamOken.back())->Projekt()->SetZmeneno(true);
  const QString b = UlozProjekt(Slozka + QStringLiteral("b.prj"));
  Hlavni->FileOpen0(b, false);
  EXPECT_EQ(NazvyProjektu(*Hlavni), (QStringList{a, QStringLiteral("Projekt 3"), b}));
}

TEST_F(MainFormTest, OpenFailuresRaiseAndLeaveNothingHalfMade) {
  try {
    Hlavni->FileOpen0(Slozka + QStringLiteral("nic.prj"), false);
    // Reached when nothing was thrown; it ends the test at once. The try block is used instead of
    // a throw macro so that the message can be compared.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Soubor %1nic.prj nebyl nalezen.").arg(Slozka));
  }
  QFile vadny(Slozka + QStringLiteral("vadny.prj"));
  ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
  // The length is explicit because the literal holds zero bytes, where a plain C string would end:
  // 4 bytes and 3 letters make 7.
  vadny.write(QByteArray("\x0a\x00\x00\x00xyz", 7));
  vadny.close();
  EXPECT_ANY_THROW(Hlavni->FileOpen0(vadny.fileName(), false));
  EXPECT_TRUE(Hlavni->SeznamOken.empty());
  // A missing file is refused before a project is made; the damaged one counted.
  EXPECT_EQ(Hlavni->PocetNovychProjektu, 1);
}

TEST_F(MainFormTest, ProjectFromBytesIsNewAndModified) {
  const QString soubor = UlozProjekt(Slozka + QStringLiteral("ukazka.prj"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // With an empty name the content comes from the bytes, so the project gets a numbered name and
  // counts as unsaved, even though the bytes were read from a file.
  Hlavni->FileOpen0({}, false, f.readAll());
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  tProjekt* p = DejStavOkna(Hlavni->SeznamOken.front())->Projekt();
  EXPECT_EQ(p->NazevSouboru, QStringLiteral("Projekt 1"));
  EXPECT_FALSE(p->ZadalNazevSouboru);
  EXPECT_TRUE(p->Zmeneno());
}

TEST_F(MainFormTest, AlreadyOpenFileIsReportedAndNotOpenedTwice) {
  const QString a = UlozProjekt(Slozka + QStringLiteral("a.prj"));
  const QString b = UlozProjekt(Slozka + QStringLiteral("b c.prj"));
  Hlavni->FileOpen0(a, false);
  Hlavni->FileOpen0(b, false);
  iZobrazeniOkna* prvni = Hlavni->SeznamOken.front();
  ZaznamDialogu().Vymaz();
  // The name differs from the open file in case alone: the match ignores case, while the message
  // repeats the name as passed. The window of a.prj, opened first, becomes active again in place
  // of b's.
  Hlavni->OtevriPredaneSoubory({Slozka + QStringLiteral("A.prj")});
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor %1A.prj je již otevřen").arg(Slozka)});
  EXPECT_EQ(Hlavni->AktivniOkno(), prvni);
  EXPECT_EQ(Hlavni->SeznamOken.size(), 2u);
  // A failing name shows its message and skips the names after it.
  ZaznamDialogu().Vymaz();
  // Neither file exists, so going on after the first failure would record a second message.
  Hlavni->OtevriPredaneSoubory({Slozka + QStringLiteral("nic.prj"), Slozka + QStringLiteral("x.prj")});
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor %1nic.prj nebyl nalezen.").arg(Slozka)});
}

TEST_F(MainFormTest, AutosaveRecoveryOpensMarkedPlanWindowsAndDeletesAtExit) {
  // Saved with both windows, so that the single plan window found after recovery shows the
  // perspective was left out.
  const QString autosave = UlozProjekt(SlozkaAutomatickehoUkladani + QStringLiteral("p.!prj"), true);
  UlozProjekt(Slozka + QStringLiteral("a.prj"));
  QString nabidnuto;
  // The step runs inside SpustPrvniZobrazeni and writes to a local by reference. It queues the Yes
  // before pressing the button, because the question comes up during that press.
  NaplanujModalniKrok([&](QDialog& d) {
    nabidnuto = d.findChild<QListWidget*>(QStringLiteral("eSeznam"))->item(0)->text();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    StiskniTlacitko(d, QStringLiteral("aPokracovat"));
  });
  // a.prj exists and is asked for, yet recovery takes its place: one window remains at the end.
  Hlavni->SpustPrvniZobrazeni({QStringLiteral("a.prj")});
  EXPECT_TRUE(nabidnuto.startsWith(autosave + QStringLiteral(" * (")));
  EXPECT_FALSE(Hlavni->ZobrazitUvodniObrazovku);
  // Only the recovered project, with its plan window, marked modified.
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  EXPECT_EQ(DejStavOkna(Hlavni->SeznamOken.front())->TypOkna(), toPudorys);
  EXPECT_TRUE(DejStavOkna(Hlavni->SeznamOken.front())->Projekt()->Zmeneno());
  // The autosave outlives its recovery until the close, so the work is still on disk while the
  // project is unsaved.
  EXPECT_TRUE(QFile::exists(autosave));
  // Closing asks to save; No closes, and the recovered file goes with the program.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  EXPECT_TRUE(Hlavni->close());
  EXPECT_FALSE(QFile::exists(autosave));
}

TEST_F(MainFormTest, PostponedRecoveryOpensAndDeletesNothing) {
  const QString autosave = UlozProjekt(SlozkaAutomatickehoUkladani + QStringLiteral("p.!prj"));
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aStorno")); });
  Hlavni->SpustPrvniZobrazeni({});
  EXPECT_EQ(NazvyProjektu(*Hlavni), QStringList{QStringLiteral("Projekt 1")});
  // The new project is unchanged, so this close needs no answer queued.
  EXPECT_TRUE(Hlavni->close());
  EXPECT_TRUE(QFile::exists(autosave));
}

TEST_F(MainFormTest, ClosingWithUnsavedChangesAsksAndCancelKeepsEverything) {
  Hlavni->SpustPrvniZobrazeni({});
  tProjekt* p = DejStavOkna(Hlavni->SeznamOken.front())->Projekt();
  p->SetZmeneno(true);
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  EXPECT_FALSE(Hlavni->close());
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Projekt »Projekt 1« není uložen. Chcete jej uložit?")});
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  // Comparing the pointer shows that the same project stayed open, not one made again under the
  // same name.
  EXPECT_EQ(DejStavOkna(Hlavni->SeznamOken.front())->Projekt(), p);
  EXPECT_TRUE(p->Zmeneno());
}

TEST_F(MainFormTest, PlacementIsStoredAtExitAndRestoredAtStart) {
  Hlavni->SpustPrvniZobrazeni({});
  // The start maximised the form for want of a stored placement; the state is cleared first so
  // that the rectangle set next is the normal one.
  Hlavni->setWindowState(Qt::WindowNoState);
  Hlavni->setGeometry(40, 50, 700, 500);
  ASSERT_TRUE(Hlavni->close());
  {
    const tNastaveni n;
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(n.CtiCislo(QStringLiteral("SOFTWARE\\TVL\\MainForm"), QStringLiteral("Maximized"), -1), 0);
    EXPECT_EQ(n.CtiCislo(QStringLiteral("SOFTWARE\\TVL\\MainForm"), QStringLiteral("Width"), -1), 700);
  }
  // Without this the new form would be built before the assignment destroyed the old one, and two
  // main forms would exist at once.
  Hlavni.reset();
  Hlavni = std::make_unique<TMainForm>();
  NastavTovarnuOkenProjektu(&Tovarna);
  Hlavni->SpustPrvniZobrazeni({});
  EXPECT_FALSE(Hlavni->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Hlavni->geometry(), QRect(40, 50, 700, 500));
}

TEST_F(MainFormTest, WelcomeScreenSwitchedOffInSettings) {
  {
    tNastaveni n;
    // Written after the form was built and still obeyed, so the setting has to be read during the
    // first display, not in the constructor.
    n.ZapisCislo(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"), QStringLiteral("Enabled"), 0);
    n.Uloz();
  }
  Hlavni->SpustPrvniZobrazeni({});
  EXPECT_FALSE(Hlavni->ZobrazitUvodniObrazovku);
}

TEST_F(MainFormTest, MaximiseQuestionOnlyForSmallWindowsAndOnlyUntilAnswered) {
  Hlavni->setWindowState(Qt::WindowNoState);
  Hlavni->resize(1024, 768);
  Hlavni->MelByMaximalizovat();
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  Hlavni->resize(1024, 500);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  EXPECT_THROW(Hlavni->MelByMaximalizovat(), EAbort);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  Hlavni->MelByMaximalizovat();
  Hlavni->MelByMaximalizovat();
  // Texts add up over the test: none at height 768, one for the cancelled question at 500, one for
  // the No, and none for the last call. Cancelling aborts the caller and does not count as an
  // answer, so the question returns once.
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2);
}

}  // namespace
