#include "project/Projekt.h"

#include "core/Slozky.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
std::vector<uint8_t> ObsahSouboru(const QString& aSoubor) {
  TMemoryStream m;
  m.LoadFromFile(aSoubor);
  return m.Data();
}

std::vector<uint8_t> ZapsanyProjekt(tProjekt& aProjekt) {
  TMemoryStream m;
  ZapisProjekt(aProjekt, m);
  return m.Data();
}

void PridejUsecku(tProjekt& aProjekt, Double x) {
  std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(kpKresleniUsecka, &aProjekt);
  p->SetX(x);
  Boolean ok = false;
  aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(p), true, ok);
}

// Points the autosave folder elsewhere for one test.
struct tSlozkaAutosave {
  QString Puvodni = SlozkaAutomatickehoUkladani;
  explicit tSlozkaAutosave(const QString& aSlozka) { SlozkaAutomatickehoUkladani = aSlozka; }
  ~tSlozkaAutosave() { SlozkaAutomatickehoUkladani = Puvodni; }
};
}  // namespace

TEST(ProjektUlozeni, NovyProjektSeUkladaAzPoVyberuSouboru) {
  tTestHlavniOkno hlavni;
  const QString slozka = DocasnaSlozkaTestu();
  const QString puvodniSlozka = SlozkaProjektu;
  SlozkaProjektu = slozka;
  tProjekt pr;
  pr.NazevSouboru = QStringLiteral("Nový projekt.prj");
  pr.SetZmeneno(true);
  // Cancelled: nothing written, still changed.
  pr.Uloz(false);
  EXPECT_EQ(hlavni.Dialogy, QStringList{slozka + QStringLiteral("|Nový projekt.prj")});
  EXPECT_TRUE(pr.Zmeneno());
  EXPECT_FALSE(pr.ZadalNazevSouboru);
  EXPECT_TRUE(QDir(slozka).isEmpty());

  const QString soubor = slozka + QStringLiteral("zahrada.prj");
  hlavni.Soubory = {soubor};
  pr.Uloz(false);
  EXPECT_FALSE(pr.Zmeneno());
  EXPECT_TRUE(pr.ZadalNazevSouboru);
  EXPECT_EQ(pr.NazevSouboru, soubor);
  EXPECT_EQ(ObsahSouboru(soubor), ZapsanyProjekt(pr));
  SlozkaProjektu = puvodniSlozka;
}

TEST(ProjektUlozeni, PrepsaniNechaZalohuASouborJenProCteniNabidneDialog) {
  tTestHlavniOkno hlavni;
  const QString slozka = DocasnaSlozkaTestu();
  const QString garden = slozka + QStringLiteral("garden.prj");
  tProjekt pr;
  pr.NazevSouboru = garden;
  pr.ZadalNazevSouboru = true;
  PridejUsecku(pr, 1);
  pr.Uloz(false);
  const std::vector<uint8_t> prvni = ObsahSouboru(garden);
  PridejUsecku(pr, 2);
  pr.Uloz(false);
  EXPECT_EQ(ObsahSouboru(slozka + QStringLiteral("garden.bak")), prvni);
  EXPECT_EQ(ObsahSouboru(garden), ZapsanyProjekt(pr));
  EXPECT_EQ(QDir(slozka).entryList(QDir::Files), (QStringList{QStringLiteral("garden.bak"), QStringLiteral("garden.prj")}));
  EXPECT_TRUE(hlavni.Dialogy.isEmpty());

  const std::vector<uint8_t> druhy = ObsahSouboru(garden);
  ASSERT_EQ(::chmod(QFile::encodeName(garden).constData(), 0444), 0);
  pr.SetZmeneno(true);
  hlavni.Soubory = {garden, slozka + QStringLiteral("jiny.prj")};
  ZaznamDialogu().Vymaz();
  pr.Uloz(false);
  const QString zprava = QStringLiteral("Soubor \"%1\" je určen pouze ke čtení, není možné jej přepsat.\n\n"
                                        "Projekt prosím uložte do jiného souboru.")
                             .arg(garden);
  // The file itself, then the read-only file chosen again in the dialog.
  EXPECT_EQ(ZaznamDialogu().Texty(), (QStringList{zprava, zprava}));
  EXPECT_EQ(hlavni.Dialogy.size(), 2);
  EXPECT_EQ(pr.NazevSouboru, slozka + QStringLiteral("jiny.prj"));
  EXPECT_FALSE(pr.Zmeneno());
  EXPECT_EQ(ObsahSouboru(garden), druhy);
}

TEST(ProjektUlozeni, ChybaZapisuNechaProjektZmenenyAPredchoziSoubor) {
  tProjekt pr;
  pr.NazevSouboru = DocasnaSlozkaTestu() + QStringLiteral("chybi/garden.prj");
  pr.ZadalNazevSouboru = true;
  pr.SetZmeneno(true);
  EXPECT_THROW(pr.Uloz(false), EStreamError);
  EXPECT_TRUE(pr.Zmeneno());
}

TEST(ProjektUlozeni, AutoUlozeniPoIntervaluDoJednohoSouboru) {
  const QString slozka = DocasnaSlozkaTestu();
  tSlozkaAutosave autosave(slozka);
  QString soubor;
  {
    tProjekt pr;
    pr.NazevSouboru = QStringLiteral("/nekde/plan.prj");
    const QDateTime ted = QDateTime::currentDateTime();
    pr.fAutoSave.Cas = ted.addSecs(-9 * 60);
    pr.AutoUloz(10);
    pr.AutoUloz(0);
    EXPECT_TRUE(QDir(slozka).isEmpty());

    pr.fAutoSave.Cas = ted.addSecs(-11 * 60);
    pr.AutoUloz(10);
    const QStringList soubory = QDir(slozka).entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{8} - plan\\.!prj$")).match(soubory[0]).hasMatch())
        << soubory[0].toStdString();
    soubor = slozka + soubory[0];
    EXPECT_EQ(pr.fAutoSave.Soubor, soubor);
    EXPECT_EQ(ObsahSouboru(soubor), ZapsanyProjekt(pr));
    EXPECT_GE(pr.fAutoSave.Cas, ted);

    // The next one overwrites the same file.
    PridejUsecku(pr, 3);
    pr.fAutoSave.Cas = ted.addSecs(-11 * 60);
    pr.AutoUloz(10);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{soubory[0]});
    EXPECT_EQ(ObsahSouboru(soubor), ZapsanyProjekt(pr));
  }
  EXPECT_FALSE(QFile::exists(soubor));
}

TEST(ProjektUlozeni, ZavreniOknaSePtaJenUPoslednihoOkna) {
  tTestHlavniOkno hlavni;
  struct Pripad {
    tTlacitko Odpoved;
    Boolean MuzeZavrit;
  };
  // Yes with no file name yet opens the save dialog, which the user cancels.
  for (const Pripad& p : {Pripad{tTlacitko::Storno, false}, Pripad{tTlacitko::Ne, true}, Pripad{tTlacitko::Ano, false}}) {
    tProjekt pr;
    pr.NazevSouboru = QStringLiteral("Nový projekt.prj");
    pr.SetZmeneno(true);
    QStringList zaznam;
    tTestOknoProjektu a(pr, pr.VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("A"));
    auto b = std::make_unique<tTestOknoProjektu>(pr, pr.VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("B"));
    ZaznamDialogu().Vymaz();
    EXPECT_TRUE(pr.MOHUZAVRITOKNO());
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
    b.reset();

    ZaznamDialogu().NastavOdpovedi({p.Odpoved});
    hlavni.Dialogy.clear();
    EXPECT_EQ(pr.MOHUZAVRITOKNO(), p.MuzeZavrit);
    EXPECT_EQ(ZaznamDialogu().Texty(),
              QStringList{QStringLiteral("Projekt »Nový projekt.prj« není uložen. Chcete jej uložit?")});
    EXPECT_EQ(hlavni.Dialogy.size(), p.Odpoved == tTlacitko::Ano ? 1 : 0);
    // Once declined, the project goes without a second question.
    EXPECT_EQ(pr.MamNejprveUlozit(), p.Odpoved == tTlacitko::Ne ? idNeukladat : idStorno);
    EXPECT_EQ(ZaznamDialogu().Texty().size(), p.Odpoved == tTlacitko::Ne ? 1 : 2);
  }
}

TEST(ProjektUlozeni, ZavriUvolniOknaOdPoslednihoAProjektSNimi) {
  tTestHlavniOkno hlavni;
  const QString autosave = DocasnaSlozkaTestu() + QStringLiteral("ABCDEFGH - a.!prj");
  QStringList zaznam;
  auto* pr = new tProjekt;
  pr->NazevSouboru = QStringLiteral("/projekty/a.prj");
  pr->ZadalNazevSouboru = true;
  pr->SetZmeneno(true);
  tTestOknoProjektu a(*pr, pr->VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("A"));
  tTestOknoProjektu b(*pr, pr->VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("B"));
  hlavni.StavovyProjekt = pr;

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  EXPECT_THROW(pr->Zavri(), EAbort);
  EXPECT_TRUE(zaznam.isEmpty());
  EXPECT_EQ(pr->Okna().size(), 2u);

  {
    QFile f(autosave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  pr->fAutoSave.Soubor = autosave;
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  pr->Zavri();
  EXPECT_EQ(zaznam, (QStringList{QStringLiteral("B uvolneno"), QStringLiteral("A uvolneno")}));
  // The project went with its last window: its autosave copy with it, its file into the
  // recent files, and the status panel no longer shows it.
  EXPECT_FALSE(QFile::exists(autosave));
  EXPECT_EQ(hlavni.Naposledy, QStringList{QStringLiteral("/projekty/a.prj")});
  EXPECT_EQ(hlavni.StavovyProjekt, nullptr);
}
