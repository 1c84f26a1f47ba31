// The program as a new user meets it: the welcome screen after the start, an example
// garden opened from it, the plan switched to the light scheme in the settings, the
// About window and the help. Pictures of each step are taken as the user would see them
// (into the test's temporary folder). Also: every shipped example opens, saves and opens again unchanged.
#include "app/AboutForm.h"
#include "app/ConfigForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "app/tests/TemataNapovedy.h"
#include "core/ArchivZip.h"
#include "core/tests/ZaznamSpousteni.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QString ArchivUkazek() { return SlozkaDatSestaveni() + QStringLiteral("../Ukazky/Ukazky.zip"); }

class UkazkyJakoUzivatel : public tSpusteniTestu {
protected:
  void SetUp() override {
    tSpusteniTestu::SetUp();
    // A new user has opened no project yet, whatever the tests before saved.
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"));
    n.Uloz();
    fZdroj = TUvodniObrazovkaForm::ZdrojUkazek;
    TUvodniObrazovkaForm::ZdrojUkazek = ArchivUkazek();
    fObrazky = DocasnaSlozkaTestu();
  }
  void TearDown() override {
    TUvodniObrazovkaForm::ZdrojUkazek = fZdroj;
    tSpusteniTestu::TearDown();
  }
  void Vyfot(QWidget& aOkno, const char* aNazev) {
    QApplication::processEvents();
    const QImage obraz = aOkno.grab().toImage();
    EXPECT_FALSE(obraz.isNull());
    obraz.save(fObrazky + QLatin1String(aNazev));
  }
  static QByteArray Zapis(tProjekt& p) {
    TMemoryStream s;
    ZapisProjekt(p, s);
    return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
  }

  QString fZdroj, fObrazky;
};

TEST_F(UkazkyJakoUzivatel, ANewUserOpensAnExampleLightensThePlanAndReadsAboutAndHelp) {
  tZaznamSpousteniVeHre spousteni;
  QString nabidnuto;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& uvodni = dynamic_cast<TUvodniObrazovkaForm&>(d);
    d.resize(760, 640);
    Vyfot(d, "uvodni-obrazovka.png");
    EXPECT_FALSE(uvodni.eZobrazovatPoSpusteni->isChecked());
    for (QPushButton* b : uvodni.Tlacitka)
      nabidnuto += b->parentWidget()->findChild<QLabel*>(QStringLiteral("xTitulek"))->text() + u';';
    // Nový projekt, then the examples A to G: C is the fourth item.
    uvodni.Tlacitka.at(3)->click();
  });
  TMainForm hlavni;
  hlavni.resize(1200, 800);
  Spust(hlavni, {});
  EXPECT_EQ(nabidnuto, QStringLiteral("Nový projekt;Ukázka A.prj;Ukázka B.prj;Ukázka C.prj;Ukázka D.prj;"
                                      "Ukázka E.prj;Ukázka F.prj;Ukázka G.prj;"));
  auto* plan = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(plan, nullptr);
  tProjekt* ukazka = plan->Projekt();
  // Under its own name, as it was: closing it asks nothing, saving it asks where.
  EXPECT_FALSE(ukazka->ZadalNazevSouboru);
  EXPECT_EQ(ukazka->NazevSouboru, QStringLiteral("Ukázka C.prj"));
  EXPECT_EQ(plan->windowTitle(), QStringLiteral("Ukázka C - půdorys"));
  EXPECT_GT(ukazka->VsechnyPrvky->GetCount(), 8);
  EXPECT_EQ(ukazka->Rozvrzeni->GetCount(), 1);
  EXPECT_EQ(ukazka->Teren->GetCount(), 1);
  // The untouched empty project of the start went when the example came.
  EXPECT_EQ(hlavni.SeznamOken.size(), 1u);

  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TConfigForm&>(d);
    f.pg->setCurrentIndex(1);
    d.resize(900, 640);
    Vyfot(d, "moznosti-barvy.png");
    f.eBarevneSchemaPudorys->setCurrentIndex(1);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  hlavni.Akce(QStringLiteral("aMoznosti"))->trigger();
  EXPECT_EQ(Konfigurace().BarevneSchemaPudorys, 1);
  plan->Vykresli();
  EXPECT_EQ(QColor(plan->Obraz().pixel(2, 2)), QColor(Qt::white));
  Vyfot(hlavni, "svetly-plan.png");

  NaplanujModalniKrok([&](QDialog& d) {
    EXPECT_NE(dynamic_cast<TAboutForm*>(&d), nullptr);
    Vyfot(d, "o-programu.png");
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  hlavni.Akce(QStringLiteral("HelpAboutItem"))->trigger();
  SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
  hlavni.Akce(QStringLiteral("HelpContentsItem"))->trigger();
  TNapovedaForm* napoveda = OknoNapovedy();
  ASSERT_TRUE(napoveda);
  EXPECT_EQ(napoveda->Stranka(), QStringLiteral("obsah.html"));
  EXPECT_TRUE(spousteni.Otevrene.isEmpty());
  Vyfot(*napoveda, "napoveda-obsah.png");
  napoveda->close();
  EXPECT_FALSE(ukazka->Zmeneno());
  EXPECT_TRUE(hlavni.close());
}

TEST_F(UkazkyJakoUzivatel, EveryExampleOpensSavesAndOpensAgainUnchanged) {
  QFile soubor(ArchivUkazek());
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray zip = soubor.readAll();
  const std::vector<tUvodniObrazovkaUkazka> ukazky = TUvodniObrazovkaForm::NactiUkazky(zip);
  ASSERT_EQ(ukazky.size(), 7u);
  tArchivZip archiv(&zip);
  TMainForm hlavni;
  Spust(hlavni, {});
  for (size_t i = 0; i < ukazky.size(); ++i) {
    const tUvodniObrazovkaUkazka& u = ukazky[i];
    EXPECT_EQ(u.Soubor, QStringLiteral("Ukázka %1.prj").arg(QChar(u'A' + int(i))));
    EXPECT_GT(u.Popis.size(), 60) << u.Soubor.toStdString();
    QByteArray bajty;
    ASSERT_EQ(archiv.PrectiPolozku(u.PoradiVZipu, 64 << 20, bajty), tArchivZip::tStav::Ok);
    // The file holds the project's name; the example's is its own, the opened one is a
    // new "Projekt N" that the user names when saving.
    const QString nazev = u.Soubor.chopped(4);
    hlavni.FileOpen0({}, false, bajty);
    tProjekt* p = DejStavOkna(hlavni.AktivniOkno())->Projekt();
    EXPECT_TRUE(p->NazevSouboru.startsWith(QStringLiteral("Projekt ")));
    p->NazevSouboru = nazev;
    const QByteArray ulozeny = Zapis(*p);
    hlavni.FileOpen0({}, false, ulozeny);
    tProjekt* znovu = DejStavOkna(hlavni.AktivniOkno())->Projekt();
    EXPECT_NE(znovu, p);
    znovu->NazevSouboru = nazev;
    EXPECT_EQ(Zapis(*znovu), ulozeny) << u.Soubor.toStdString();
    // Only the plan window's place on the screen differs from what the tool saved.
    EXPECT_EQ(ulozeny.size(), bajty.size()) << u.Soubor.toStdString();
    p->SetZmeneno(false);
    znovu->SetZmeneno(false);
  }
  QStringList zpravy = ZaznamDialogu().Texty();
  zpravy.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Verze Tarvolin, kterou používáte")); });
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  EXPECT_TRUE(hlavni.close());
}

}  // namespace
