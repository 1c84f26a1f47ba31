// The whole start-up as the program runs it: folders from Config.dat, the main window,
// the databanks and catalogues of the data folder the build made, the first showing
// from the event loop, and quitting.
#include "app/CasovaceHlavnihoOkna.h"
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/Spusteni.h"
#include "app/StavovyRadek.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "elements/JednoduchePrvky.h"
#include "databanks/Dreviny.h"
#include "elements/PouziteSrafy.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "resources/DruhyCar.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QKeySequence>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTimer>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

class SpusteniCele : public tSpusteniTestu {};

TZobrazeniForm* Form(iZobrazeniOkna* aOkno) { return dynamic_cast<TZobrazeniForm*>(aOkno); }

// The messages shown, less the notice that depends on the day the test runs: a version
// older than 300 days recommends its updates.
QStringList Zpravy() {
  QStringList texty = ZaznamDialogu().Texty();
  texty.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Verze Tarvolin, kterou používáte")); });
  return texty;
}

}  // namespace

// The reminder to update counts from the day this build's sources were committed, so a
// fresh build is never "old".
TEST(DatumVerze, JeDnemPoslednihoCommituNeVDavnoMinulosti) {
  const QDate verze = DatumVerze();
  ASSERT_TRUE(verze.isValid());
  EXPECT_LE(verze, QDate::currentDate());
  EXPECT_GT(verze, QDate(2025, 6, 30));
}

TEST_F(SpusteniCele, BezParametruProjekt1VMaximalizovanemOknuPudorysu) {
  TMainForm hlavni;
  Spust(hlavni, {});
  EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
  ASSERT_TRUE(Dreviny);

  ASSERT_EQ(hlavni.SeznamOken.size(), 1u);
  TZobrazeniForm* okno = Form(hlavni.SeznamOken.front());
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Projekt 1 - půdorys"));
  EXPECT_EQ(okno->TypOkna(), toPudorys);
  EXPECT_EQ(okno->Meritko, 100);
  EXPECT_EQ(hlavni.AktivniOkno(), okno);
  EXPECT_EQ(hlavni.Oblast()->subWindowList().size(), 1);
  EXPECT_TRUE(hlavni.Oblast()->subWindowList().front()->isMaximized());
  EXPECT_TRUE(okno->isVisible());
  EXPECT_FALSE(okno->Projekt()->Zmeneno());
  EXPECT_TRUE(hlavni.ZobrazitUvodniObrazovku);

  // The plan window fills the frame and shows the empty plan in its surface colour.
  EXPECT_GT(okno->PaintBox->width(), hlavni.width() / 2);
  EXPECT_GT(okno->PaintBox->height(), hlavni.height() / 3);
  const QImage obraz = okno->PaintBox->grab().toImage();
  EXPECT_EQ(obraz.pixel(obraz.width() / 2, obraz.height() / 2) | 0xFF000000u,
            Konfigurace().DejBarevneSchema(TypOknaPudorys).BarvaPlochyBgra | 0xFF000000u);
  // Menus and tool bars to work with.
  EXPECT_FALSE(hlavni.menuBar()->actions().isEmpty());
  EXPECT_FALSE(hlavni.findChildren<QToolBar*>().isEmpty());

  // Quitting closes the untouched project without a question.
  EXPECT_TRUE(hlavni.close());
  EXPECT_TRUE(hlavni.SeznamOken.empty());
  EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
}

TEST_F(SpusteniCele, ProjektZPrikazoveRadkyMistoPrazdneho) {
  // A project with two plan windows, saved by a first run.
  QString soubor;
  {
    TMainForm hlavni;
    Spust(hlavni, {});
    tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
    p->VytvorNoveOkno_Pudorys();
    Form(p->Okna().back())->NastavMeritko(500);
    soubor = SlozkaProjektu + QStringLiteral("zahrada.prj");
    {
      TFileStream s(soubor, TFileStream::fmCreate);
      ZapisProjekt(*p, s);
    }
    p->SetZmeneno(false);
    ASSERT_TRUE(hlavni.close());
    Dreviny.reset();
    SrafovaniSeznam = tSrafovaniSeznam();
    DruhyCarSeznam = tDruhyCarSeznam();
  }

  TMainForm hlavni;
  // Names are taken in the projects folder.
  Spust(hlavni, {QStringLiteral("zahrada.prj")});
  EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
  ASSERT_EQ(hlavni.SeznamOken.size(), 2u);
  EXPECT_EQ(DejStavOkna(hlavni.SeznamOken[0])->Projekt()->NazevSouboru, soubor);
  EXPECT_EQ(Form(hlavni.SeznamOken[0])->windowTitle(), QStringLiteral("zahrada - půdorys"));
  EXPECT_EQ(Form(hlavni.SeznamOken[1])->Meritko, 500);
  EXPECT_EQ(Form(hlavni.SeznamOken[1])->CisloOkna(), 2u);
  // The status bar shows the scale of the window in front.
  auto* aktivni = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(aktivni, nullptr);
  EXPECT_EQ(TStavovyRadek::Instance()->xMeritko->text(), TextMeritka(aktivni->Meritko));
  EXPECT_FALSE(hlavni.ZobrazitUvodniObrazovku);
  EXPECT_TRUE(hlavni.close());
}

// A key that two actions of one window share fires neither; with a plan window open
// (whose frame brings Qt's own window menu), every key has one owner.
TEST_F(SpusteniCele, JednaKlavesaJednaAkce) {
  TMainForm hlavni;
  Spust(hlavni, {});
  ASSERT_FALSE(hlavni.SeznamOken.empty());
  QMap<QString, QStringList> vlastnici;
  for (QAction* a : hlavni.findChildren<QAction*>())
    for (const QKeySequence& k : a->shortcuts())
      vlastnici[k.toString(QKeySequence::PortableText)] << (a->objectName().isEmpty() ? a->text() : a->objectName());
  QStringList dvakrat;
  for (auto it = vlastnici.cbegin(); it != vlastnici.cend(); ++it)
    if (it.value().size() > 1) dvakrat << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  EXPECT_TRUE(dvakrat.isEmpty()) << dvakrat.join(QStringLiteral("; ")).toStdString();
  EXPECT_EQ(vlastnici.value(QStringLiteral("Ctrl+W")), QStringList{QStringLiteral("aVrstva")});
  EXPECT_TRUE(hlavni.close());
}

// ---- automatic saving and what it is for

namespace {

const char* const PromennaKorene = "TVL_TEST_KOREN_PADU";

// Waits in the event loop until the condition holds, at most aMs.
bool Pockej(const std::function<bool()>& aPodminka, int aMs = 20000) {
  const QDeadlineTimer limit(aMs);
  while (!aPodminka() && !limit.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return aPodminka();
}

QStringList AutomatickaUlozeni() {
  return QDir(SlozkaAutomatickehoUkladani).entryList({QStringLiteral("*.!prj")}, QDir::Files);
}

}  // namespace

TEST_F(SpusteniCele, AutomatickeUkladaniJednouZaProjektAPodleNastaveni) {
  TMainForm hlavni;
  Spust(hlavni, {});
  tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  p->VytvorNoveOkno_Pudorys();
  ASSERT_EQ(hlavni.SeznamOken.size(), 2u);
  tCasovaceHlavnihoOkna* casovace = tCasovaceHlavnihoOkna::Okna(hlavni);
  ASSERT_NE(casovace, nullptr);
  EXPECT_TRUE(casovace->AutoUkladani->isActive());
  EXPECT_EQ(casovace->AutoUkladani->interval(), 60000);

  // Interval 0 in the settings: never, however long ago the last save was.
  Konfigurace().AutoSave = 0;
  p->fAutoSave.Cas = QDateTime::currentDateTime().addDays(-1);
  casovace->AutomatickeUkladani();
  EXPECT_TRUE(AutomatickaUlozeni().isEmpty());

  // Two windows of the project offer it twice; only the first offer saves.
  Konfigurace().AutoSave = 5;
  p->fAutoSave.Cas = QDateTime::currentDateTime().addSecs(-6 * 60);
  const QDateTime pred = QDateTime::currentDateTime();
  casovace->AutomatickeUkladani();
  EXPECT_EQ(AutomatickaUlozeni().size(), 1);
  EXPECT_GE(p->fAutoSave.Cas, pred);
  p->SetZmeneno(false);
  EXPECT_TRUE(hlavni.close());
  EXPECT_TRUE(AutomatickaUlozeni().isEmpty()) << "a project closed normally takes its autosave file along";
}

// The animation timer gives every open project its step; without a 3D window the
// animation ends at once.
TEST_F(SpusteniCele, AnimaceStinuDostaneKazdyOtevrenyProjekt) {
  TMainForm hlavni;
  Spust(hlavni, {});
  tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  tCasovaceHlavnihoOkna* casovace = tCasovaceHlavnihoOkna::Okna(hlavni);
  ASSERT_NE(casovace, nullptr);
  EXPECT_TRUE(casovace->tmAnimaceStinu->isActive());
  EXPECT_EQ(casovace->tmAnimaceStinu->interval(), 200);
  p->AnimaceStinuAktivni = true;
  casovace->AnimaceStinu();
  EXPECT_FALSE(p->AnimaceStinuAktivni);
  EXPECT_TRUE(hlavni.close());
}

// The other side of the crash test below: a program with a circle that the timer saves,
// then waits to be killed. Run only by that test, as a process of its own.
TEST(AutomatickeUkladaniPotomek, DISABLED_KruzniceUlozenaACekaNaSmrt) {
  const QString koren = qEnvironmentVariable(PromennaKorene);
  ASSERT_FALSE(koren.isEmpty());
  SlozkaProgramu = koren;
  SlozkaKonfigurace = koren + QStringLiteral("cfg/");
  PripravBehProgramu();
  NactiDatabankyAKatalogy();
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  TMainForm hlavni;
  hlavni.show();
  // A machine busy with other builds and tests may take long to start the program.
  ASSERT_TRUE(Pockej([&] { return hlavni.PlneInicializovano; }, 150000));
  tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  auto* kruznice = new tKresleniKruznice(p);
  kruznice->Polomer = 2.5;
  kruznice->SetX(3);
  kruznice->SetY(4);
  Boolean ok = false;
  p->PridejPrvek(*p->VsechnyPrvky, std::unique_ptr<tObjektTV>(kruznice), true, ok);
  p->SetZmeneno(true);
  // Minutes pass: the interval of the settings is over, and the timer comes round soon.
  p->fAutoSave.Cas = QDateTime::currentDateTime().addSecs(-(Konfigurace().AutoSave + 1) * 60);
  tCasovaceHlavnihoOkna::Okna(hlavni)->AutoUkladani->setInterval(50);
  ASSERT_TRUE(Pockej([] { return !AutomatickaUlozeni().isEmpty(); }, 150000));
  std::printf("ULOZENO\n");
  std::fflush(stdout);
  Pockej([] { return false; }, 60000);
}

TEST_F(SpusteniCele, PoZabitiProgramuNabidneObnovuAKresbaJeZpet) {
  QProcess potomek;
  potomek.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  SpustPotomka(potomek, PromennaKorene, QStringLiteral("AutomatickeUkladaniPotomek.DISABLED_KruzniceUlozenaACekaNaSmrt"));
  ASSERT_TRUE(potomek.waitForStarted());
  QByteArray vystup;
  const QDeadlineTimer limit(180000);
  // The events keep flowing meanwhile: the child asks this process for the clipboard that
  // earlier tests left here, and would wait for the answer.
  while (!vystup.contains("ULOZENO") && potomek.state() == QProcess::Running && !limit.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (potomek.waitForReadyRead(50)) vystup += potomek.readAllStandardOutput();
  }
  ASSERT_TRUE(vystup.contains("ULOZENO")) << vystup.toStdString();
  // kill -9: nothing of the program runs any more, its autosave file stays behind.
  potomek.kill();
  ASSERT_TRUE(potomek.waitForFinished());
  EXPECT_EQ(potomek.exitStatus(), QProcess::CrashExit);

  QString nabidnuto;
  NaplanujModalniKrok([&](QDialog& d) {
    if (auto* seznam = d.findChild<QListWidget*>(QStringLiteral("eSeznam")); seznam && seznam->count() > 0)
      nabidnuto = seznam->item(0)->text();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    StiskniTlacitko(d, QStringLiteral("aPokracovat"));
  });
  TMainForm hlavni;
  Spust(hlavni, {});
  const QStringList soubory = AutomatickaUlozeni();
  ASSERT_EQ(soubory.size(), 1);
  EXPECT_TRUE(nabidnuto.startsWith(QDir(SlozkaAutomatickehoUkladani).absoluteFilePath(soubory[0]) + " * ("))
      << nabidnuto.toStdString();
  ASSERT_EQ(hlavni.SeznamOken.size(), 1u);
  tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  EXPECT_TRUE(p->Zmeneno());
  ASSERT_EQ(p->VsechnyPrvky->GetCount(), 1);
  auto* kruznice = dynamic_cast<tKresleniKruznice*>(p->VsechnyPrvky->PosledniPrvek());
  ASSERT_NE(kruznice, nullptr);
  EXPECT_EQ(kruznice->Polomer, 2.5);
  EXPECT_EQ(kruznice->GetX(), 3);
  EXPECT_EQ(kruznice->GetY(), 4);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  EXPECT_TRUE(hlavni.close());
}

// A second plan window and closing one of the two: the other fills the frame as the
// closed one did, the project is no more "changed" than before, and the status bar
// shows nothing of a project once the last window has gone.
TEST_F(SpusteniCele, DruhePudorysneOknoAZavreniJednohoZNich) {
  TMainForm hlavni;
  Spust(hlavni, {});
  tProjekt* p = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  PosliPrikazOknu(hlavni.AktivniOkno(), 1006);
  QApplication::processEvents();
  ASSERT_EQ(hlavni.SeznamOken.size(), 2u);
  EXPECT_FALSE(p->Zmeneno()) << "another view changes nothing to save";
  auto* druhe = qobject_cast<QMdiSubWindow*>(Form(hlavni.SeznamOken.back())->parentWidget());
  ASSERT_NE(druhe, nullptr);
  hlavni.Oblast()->setActiveSubWindow(druhe);
  druhe->showMaximized();
  QApplication::processEvents();
  druhe->close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  ASSERT_EQ(hlavni.SeznamOken.size(), 1u);
  TZobrazeniForm* zbyle = Form(hlavni.SeznamOken.front());
  auto* ramec = qobject_cast<QMdiSubWindow*>(zbyle->parentWidget());
  ASSERT_NE(ramec, nullptr);
  EXPECT_TRUE(ramec->isVisible());
  EXPECT_TRUE(ramec->isMaximized());
  EXPECT_GT(zbyle->PaintBox->height(), hlavni.height() / 3);
  EXPECT_EQ(hlavni.AktivniOkno(), zbyle);

  // Closing the project: the status bar forgets it.
  hlavni.UkazZmeneno(true);
  PosliPrikazOknu(hlavni.AktivniOkno(), 1022);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(hlavni.SeznamOken.empty());
  for (const char* panel : {"xZmeneno", "xMeritko"}) {
    auto* l = hlavni.findChild<QLabel*>(QLatin1String(panel));
    ASSERT_NE(l, nullptr) << panel;
    EXPECT_TRUE(l->text().isEmpty()) << panel << ": " << l->text().toStdString();
  }
  EXPECT_EQ(hlavni.InfoPrj(), nullptr);
}

// The lists of recent colours and hatches are the user's: written to the user's data
// folder and read from there at the next start, never into the shipped data folder; a
// run that changed none of them writes none (the home folder may well be read only).
TEST_F(SpusteniCele, SeznamyUzivateleVeSlozceUzivatele) {
  {
    TMainForm hlavni;
    Spust(hlavni, {});
    ASSERT_TRUE(hlavni.close());
  }
  for (const char* soubor : {"Barvy.dat", "Srafy.dat", "Materialy.dat"})
    EXPECT_FALSE(QFile::exists(SlozkaUzivatele + QLatin1String(soubor))) << soubor;
  EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
  VyprazdniKatalogy();
  {
    TMainForm hlavni;
    Spust(hlavni, {});
    SeznamPouzitychBarev().PridejBarvu(0xFF112233);
    tMaterial m;
    m.SetTextInt(3);
    PouziteMaterialy().PridejPouzity(&m);
    tSrafovaniVPudoryseObj srafy;
    srafy.Typ = 2;
    PouziteSrafy.PridejPouziteSrafy(&srafy);
    ASSERT_TRUE(hlavni.close());
  }
  for (const char* soubor : {"Barvy.dat", "Srafy.dat", "Materialy.dat"})
    EXPECT_TRUE(QFile::exists(SlozkaUzivatele + QLatin1String(soubor))) << soubor;
  for (const char* soubor : {"Barvy.dat", "Srafy.dat", "Materialy.dat", "Hlaseni.log"})
    EXPECT_FALSE(QFile::exists(fData + QLatin1String(soubor))) << soubor;
  EXPECT_FALSE(QFileInfo::exists(fKoren + QStringLiteral("Projekty")));

  SeznamPouzitychBarev().Clear();
  VyprazdniKatalogy();
  TMainForm hlavni;
  Spust(hlavni, {});
  EXPECT_EQ(SeznamPouzitychBarev().Count(), 1);
  EXPECT_EQ(PouziteMaterialy().Dej(0)->TextInt, 3);
  EXPECT_TRUE(hlavni.close());
}
