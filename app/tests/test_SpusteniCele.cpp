// The whole start-up as the program runs it: folders from Config.dat, the main window,
// the databanks and catalogues of the data folder the build made, the first showing
// from the event loop, and quitting.
#include "app/MainForm.h"
#include "app/Spusteni.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SlozkaProgramuTestu.h"
#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "elements/PouziteSrafy.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "resources/DruhyCar.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <filesystem>
#include <vector>

namespace {

class SpusteniCele : public tSlozkaProgramuTestu {
protected:
  void SetUp() override {
    tSlozkaProgramuTestu::SetUp();
    ZaznamDialogu().Vymaz();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\MainForm"));
    n.Uloz();
  }

  void TearDown() override {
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
};

TZobrazeniForm* Form(iZobrazeniOkna* aOkno) { return dynamic_cast<TZobrazeniForm*>(aOkno); }

// The messages shown, less the notice that depends on the day the test runs: a version
// older than 300 days recommends its updates.
QStringList Zpravy() {
  QStringList texty = ZaznamDialogu().Texty();
  texty.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Verze Tarvolin, kterou používáte")); });
  return texty;
}

}  // namespace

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
  EXPECT_FALSE(hlavni.ZobrazitUvodniObrazovku);
  EXPECT_TRUE(hlavni.close());
}
