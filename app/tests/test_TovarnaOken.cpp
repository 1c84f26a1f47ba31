/*
 * Tests how a project's windows are created, numbered, titled, written to a file and opened again.
 * The first two tests put window records through a memory stream, the third passes such a record
 * to the window factory without a main window, and the fixture tests drive a real main window. A
 * typical file test builds windows, writes the project with ZapisProjekt, opens the file and
 * compares the new windows with the values set before. Commands that show modal dialogs run to
 * their end inside one call, so the steps that answer the dialogs have to be queued first.
 */
#include "app/MainForm.h"
#include "app/IkonyOken.h"
#include "app/TovarnaOken.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/VerzeSouboru.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "editors/TerenCfgForm.h"
#include "terrain3d/SpravaTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QJsonArray>
#include <QListWidget>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabBar>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The MDI frame is the parent widget of the form and holds the maximised state and the geometry,
// so tests ask it for those. aOkno must be a TZobrazeniForm, since the cast result is used
// unchecked; the frame is null if the parent is no QMdiSubWindow.
QMdiSubWindow* Ramec(iZobrazeniOkna* aOkno) {
  return qobject_cast<QMdiSubWindow*>(dynamic_cast<TZobrazeniForm*>(aOkno)->parentWidget());
}

// Gives null when the window is of another class, which is why tests compare the result or read
// the form's properties through it.
TZobrazeniForm* FormOkna(iZobrazeniOkna* aOkno) { return dynamic_cast<TZobrazeniForm*>(aOkno); }

// The real windows in a main window, with the settings and folders of a test.
class TovarnaOken : public ::testing::Test {
protected:
  // The order matters: dialog handling and folders are set and the stored MainForm settings
  // deleted before the main window is constructed, so it cannot start from what an earlier test
  // left there.
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    // A dialog with no queued step of its own gets Esc, so that it does not leave the test waiting
    // for a user.
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Slozka = DocasnaSlozkaTestu();
    SlozkaAutomatickehoUkladani = Slozka + QStringLiteral("auto/");
    SlozkaProjektu = Slozka;
    SlozkaDat = Slozka;
    QDir().mkpath(SlozkaAutomatickehoUkladani);
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\MainForm"));
    n.Uloz();
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1000, 700);
    Hlavni->show();
  }
  // The main window goes first, while the default Esc step still stands, so a dialog raised during
  // its destruction would still be answered.
  void TearDown() override {
    Hlavni.reset();
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
  }

  // The index counts windows, not projects: two windows of one project give the same project for
  // both indexes. An index past the end throws from at().
  tProjekt* Projekt(size_t aIndex) { return DejStavOkna(Hlavni->SeznamOken.at(aIndex))->Projekt(); }
  // Opens the file in a fresh main window, so nothing of the first one's windows is reused.
  void OtevriVNovemHlavnimOkne(const QString& aSoubor) {
    // The old main window is destroyed before the new one is constructed; assigning make_unique
    // alone would let both exist for a moment. Window pointers taken earlier are dangling from
    // here on.
    Hlavni.reset();
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1000, 700);
    Hlavni->show();
    Hlavni->FileOpen0(aSoubor, false);
  }

  // File names are appended directly, so the path has to end with a separator.
  QString Slozka;
  // Owns the main window; the tests hold plain pointers to its windows, valid no longer than it.
  std::unique_ptr<TMainForm> Hlavni;
};

}  // namespace

// Put writes the current form, so the older one is made by hand: two more Integers at the end, 55
// + 8 = 63 bytes. The cases sit on both sides of each change: 222.0 is without them, 223.0 and
// 501.0 have them, 501.1 is without them again.
TEST(ZaznamOkna, DveCislaNavicJenVeStarsichVerzich) {
  const struct {
    uint16_t Verze;
    uint8_t Podverze;
    bool Navic;
  } pripady[] = {{222, 0, false}, {223, 0, true}, {501, 0, true}, {501, 1, false}, {625, 0, false}};
  for (const auto& p : pripady) {
    // The trace number joins version and subversion: 501.1 is reported as 5011.
    SCOPED_TRACE(p.Verze * 10 + p.Podverze);
    tZaznamOkna z;
    z.CisloOkna = 4;
    z.Meritko = 250;
    z.Info.NastavRozvrzeniTisku(nullptr, 6);
    z.PosunX = 12.5;
    z.PosunY = -3;
    z.Stav = StavOknaIkona;
    z.Left = 10;
    z.Top = 20;
    z.Width = 300;
    z.Height = 200;
    TMemoryStream s;
    z.Put(s);
    // Written in the current form: 4 + 8 + (1 + 4 + 4) + 16 + 2 + 16 bytes.
    EXPECT_EQ(s.Size(), 55);
    if (p.Navic) {
      s.WriteValue<Integer>(-1);
      s.WriteValue<Integer>(-1);
    }
    const int64_t konec = s.Size();
    // Four bytes follow the record, so a Get that reads too far does not fail at the end of the
    // stream but is caught by the position check against konec.
    s.WriteValue<Integer>(0x5A5A5A5A);
    s.SetPosition(0);
    // Get takes no version argument and learns it from the stream, so it must be set before
    // reading.
    NastavVerziSouboru(s, p.Verze, p.Podverze);
    tZaznamOkna n;
    n.Get(s);
    EXPECT_EQ(s.Position(), konec);
    EXPECT_EQ(n.CisloOkna, 4u);
    EXPECT_EQ(n.Meritko, 250);
    EXPECT_EQ(n.Info.TypOkna(), toRozvrzeniTisku);
    EXPECT_EQ(n.Info.CisloRozvrzeni(), 6);
    EXPECT_EQ(n.Info.Ident(), 8198);
    EXPECT_EQ(n.PosunX, 12.5);
    EXPECT_EQ(n.PosunY, -3);
    EXPECT_EQ(n.Stav, StavOknaIkona);
    EXPECT_EQ(QRect(n.Left, n.Top, n.Width, n.Height), QRect(10, 20, 300, 200));
  }
}

// A scale that is NaN, infinite, zero or negative is replaced by a default for the window kind,
// 100 for a plan and 1 for a print layout, and a NaN shift becomes 0. Damaged values are mended
// one by one: in the first case the scale changes while the shift of 5 stays.
TEST(ZaznamOkna, PoskozenyZaznamNedaNepouzitelnePohled) {
  // NaN appears only among the inputs. It is not equal even to itself, so EXPECT_EQ could never
  // confirm it as a result.
  const Double nan = std::numeric_limits<Double>::quiet_NaN();
  // The last four: bounds whose far edge overflows, or beyond any window's size, are
  // not applied.
  const struct {
    tTypOkna Typ;
    Double Meritko, PosunX;
    Double OcekavaneMeritko, OcekavanyPosunX;
    Integer Left, Top, Width, Height;
    // False means that both Width and Height must be read as 0. In the first such case the right
    // edge would be 1802201963 + 1802201963 = 3604403926, above the 32-bit limit of 2147483647. A
    // small negative Top such as -20 is still accepted.
    bool MezePlati;
  } pripady[] = {
      {toPudorys, nan, 5, 100, 5, 10, -20, 300, 200, true},
      {toPudorys, -20, nan, 100, 0, 10, -20, 300, 200, true},
      {toRozvrzeniTisku, 0, 5, 1, 5, 10, -20, 300, 200, true},
      {toPudorys, std::numeric_limits<Double>::infinity(), 7, 100, 7, 10, -20, 300, 200, true},
      {toPudorys, 100, 0, 100, 0, 1802201963, 0, 1802201963, 100, false},
      {toPudorys, 100, 0, 100, 0, 0, -16777216, 100, 100, false},
      {toPudorys, 100, 0, 100, 0, 0, 0, 16777216, 100, false},
      {toPudorys, 100, 0, 100, 0, 0, 0, 100, -1, false},
  };
  for (const auto& p : pripady) {
    tZaznamOkna z;
    z.Info.fTypOkna = p.Typ;
    z.Meritko = p.Meritko;
    z.PosunX = p.PosunX;
    z.Left = p.Left;
    z.Top = p.Top;
    z.Width = p.Width;
    z.Height = p.Height;
    TMemoryStream s;
    z.Put(s);
    s.SetPosition(0);
    tZaznamOkna n;
    n.Get(s);
    EXPECT_EQ(n.Meritko, p.OcekavaneMeritko);
    EXPECT_EQ(n.PosunX, p.OcekavanyPosunX);
    EXPECT_EQ(n.Width, p.MezePlati ? p.Width : 0) << p.Left << " " << p.Top << " " << p.Width;
    EXPECT_EQ(n.Height, p.MezePlati ? p.Height : 0) << p.Left << " " << p.Top << " " << p.Width;
  }

  // The second half cuts a whole record short after each possible number of bytes, from an empty
  // stream to one byte too few. Every cut must throw, so no half-read record passes for a good
  // one.
  tZaznamOkna z;
  z.Info.NastavAxonometrii(nullptr, nullptr);
  TMemoryStream cely;
  z.Put(cely);
  for (int64_t delka = 0; delka < cely.Size(); ++delka) {
    TMemoryStream kratky;
    kratky.WriteBuffer(cely.Memory(), delka);
    kratky.SetPosition(0);
    tZaznamOkna n;
    EXPECT_THROW(n.Get(kratky), EReadError) << delka;
  }
}

// A 3D record opens its window; a record whose description is of another kind, and an
// unknown tag, are damaged files and leave no window.
TEST(TovarnaOkenKody, TrojrozmerneOknoSeOtevreNeznameJeChyba) {
  tProjekt p;
  tTovarnaOken tovarna;
  tZaznamOkna z;
  z.Info.NastavPerspektivu(nullptr, nullptr);
  z.Info.ParPerspObj()->StredZ = 7.5;
  TMemoryStream s;
  z.Put(s);
  // This word stands right behind the record. Reading it back after the window is loaded shows
  // that NactiOkno consumed the record exactly.
  s.WriteValue<Word>(KodZobrazeniForm);
  s.SetPosition(0);
  // The tag is passed as an argument and is not in the stream, which starts with the record
  // itself. The returned window belongs to the caller.
  std::unique_ptr<iZobrazeniOkna> okno(tovarna.NactiOkno(KodZobrazeniPerspForm, p, s));
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(okno.get());
  ASSERT_NE(persp, nullptr);
  EXPECT_EQ(persp->Persp().StredZ, 7.5);
  EXPECT_EQ(tovarna.KodOkna(*persp), KodZobrazeniPerspForm);
  EXPECT_EQ(s.ReadValue<Word>(), KodZobrazeniForm);
  EXPECT_EQ(p.Okna().size(), 1u);
  // Destroying the window must also take it off the project's list; the last check of an empty
  // list relies on that.
  okno.reset();
  EXPECT_TRUE(p.Okna().empty());

  // Both failing loads start again from the same intact perspective record, so it is the tag alone
  // that makes them fail: first the axonometric one, then 953, which the factory does not know.
  s.SetPosition(0);
  EXPECT_THROW(tovarna.NactiOkno(KodZobrazeniAxonForm, p, s), EReadError);
  s.SetPosition(0);
  EXPECT_THROW(tovarna.NactiOkno(953, p, s), EReadError);
  EXPECT_TRUE(p.Okna().empty());
}

TEST_F(TovarnaOken, NovyProjektMaMaximalizovaneOknoPudorysu) {
  Hlavni->NovyProjekt();
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  TZobrazeniForm* okno = FormOkna(Hlavni->SeznamOken.front());
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Projekt 1 - půdorys"));
  EXPECT_EQ(okno->CisloOkna(), 1u);
  EXPECT_EQ(okno->Meritko, 100);
  EXPECT_EQ(okno->TypOkna(), toPudorys);
  EXPECT_TRUE(Ramec(okno)->isMaximized());
  EXPECT_EQ(Hlavni->AktivniOkno(), okno);
  EXPECT_FALSE(okno->Projekt()->Zmeneno());

  // A second plan window has the next number, keeps the normal state and leaves the
  // project unchanged: another view is nothing to save. (A frame showing a maximised
  // child would show every child maximised.)
  Ramec(okno)->showNormal();
  tProjekt* p = okno->Projekt();
  p->VytvorNoveOkno_Pudorys();
  ASSERT_EQ(p->Okna().size(), 2u);
  EXPECT_EQ(p->Okna().back()->CisloOkna(), 2u);
  EXPECT_FALSE(Ramec(p->Okna().back())->isMaximized());
  EXPECT_FALSE(p->Zmeneno());
}

// The windows are numbered 1 to 4 and index 2 holds number 3. The next window takes the gap and
// not 5, yet goes to the end of the list, so list order and number order differ afterwards.
TEST_F(TovarnaOken, CisloZavrenehoOknaDostaneDalsiNove) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  for (int i = 0; i < 3; ++i) p->VytvorNoveOkno_Pudorys();
  p->Okna().at(2)->Uvolni();
  p->VytvorNoveOkno_Pudorys();
  EXPECT_EQ(p->Okna().back()->CisloOkna(), 3u);
}

// The .prj ending is dropped whatever its case, another ending is kept, and a name that is just
// "prj" without a dot stays whole. No file is needed, as the title comes from the name alone.
TEST_F(TovarnaOken, TitulekZNazvuSouboru) {
  const struct {
    const char* Soubor;
    const char* Titulek;
  } pripady[] = {
      {"/zahrady/garden.PRJ", "garden - půdorys"},
      {"/zahrady/garden.Prj", "garden - půdorys"},
      {"/zahrady/garden.zal", "garden.zal - půdorys"},
      {"/zahrady/prj", "prj - půdorys"},
  };
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  for (const auto& pripad : pripady) {
    p->NazevSouboru = QString::fromUtf8(pripad.Soubor);
    p->POJMENUJOKNA();
    EXPECT_EQ(FormOkna(p->Okna().front())->windowTitle(), QString::fromUtf8(pripad.Titulek));
  }
}

TEST_F(TovarnaOken, OknaProjektuPrejdouPresSoubor) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  TZobrazeniForm* prvni = FormOkna(p->Okna().front());
  prvni->NastavMeritko(250);
  prvni->Platno()->PosunX = 12.5;
  prvni->Platno()->PosunY = -3;
  p->VytvorNoveOkno_Pudorys();
  TZobrazeniForm* druhe = FormOkna(p->Okna().back());
  // Restored before the geometry is set, so that the rectangle belongs to the normal state and not
  // to a maximised frame.
  Ramec(druhe)->showNormal();
  Ramec(druhe)->setGeometry(10, 20, 300, 200);
  druhe->NastavMeritko(1000);
  const QString soubor = Slozka + QStringLiteral("okna.prj");
  {
    // The inner block ends the stream's life, so the file is closed before it is opened for
    // reading.
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*p, s);
  }
  OtevriVNovemHlavnimOkne(soubor);

  ASSERT_EQ(Hlavni->SeznamOken.size(), 2u);
  TZobrazeniForm* a = FormOkna(Hlavni->SeznamOken[0]);
  TZobrazeniForm* b = FormOkna(Hlavni->SeznamOken[1]);
  EXPECT_EQ(a->CisloOkna(), 1u);
  EXPECT_EQ(a->Meritko, 250);
  EXPECT_EQ(a->Platno()->PosunX, 12.5);
  EXPECT_EQ(a->Platno()->PosunY, -3);
  EXPECT_TRUE(Ramec(a)->isMaximized());
  EXPECT_EQ(b->CisloOkna(), 2u);
  EXPECT_EQ(b->Meritko, 1000);
  EXPECT_FALSE(Ramec(b)->isMaximized());
  EXPECT_EQ(Ramec(b)->geometry(), QRect(10, 20, 300, 200));
  EXPECT_EQ(a->windowTitle(), QStringLiteral("okna - půdorys"));
  EXPECT_EQ(Hlavni->AktivniOkno(), a);
  EXPECT_FALSE(a->Projekt()->Zmeneno());
}

// The opened file uses up a project number although its own name shows none: Projekt 1, then
// zahrada.prj as the second, then Projekt 3.
TEST_F(TovarnaOken, PoProjektu1AOtevrenemSouboruJeDalsiProjekt3) {
  Hlavni->SpustPrvniZobrazeni({});
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  EXPECT_EQ(Projekt(0)->NazevSouboru, QStringLiteral("Projekt 1"));
  const QString soubor = Slozka + QStringLiteral("zahrada.prj");
  {
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*Projekt(0), s);
  }
  Hlavni->FileOpen0(soubor, false);
  // The untouched Projekt 1 made room for the file.
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  EXPECT_EQ(Projekt(0)->NazevSouboru, soubor);
  Hlavni->NovyProjekt();
  // The new project is added beside the opened file and does not take its place, unlike the
  // untouched Projekt 1 before.
  ASSERT_EQ(Hlavni->SeznamOken.size(), 2u);
  EXPECT_EQ(Projekt(1)->NazevSouboru, QStringLiteral("Projekt 3"));
  EXPECT_EQ(FormOkna(Hlavni->SeznamOken[1])->windowTitle(), QStringLiteral("Projekt 3 - půdorys"));
}

TEST_F(TovarnaOken, OknoRozvrzeniKtereUzNeniSeZavre) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  p->VytvorNoveOkno_Pudorys();
  // Changed, so that opening the file keeps this project open beside it.
  p->SetZmeneno(true);
  // The second window stood for a print layout the file no longer holds.
  FormOkna(p->Okna().back())->Info.NastavRozvrzeniTisku(nullptr, 7);
  const QString soubor = Slozka + QStringLiteral("bez-rozvrzeni.prj");
  {
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*p, s);
  }
  Hlavni->FileOpen0(soubor, false);
  // Two windows of the changed project and one from the file. The file has two window records, but
  // the second refers to layout 7, which the file does not contain. Index 2 is therefore the first
  // window of the opened project.
  ASSERT_EQ(Hlavni->SeznamOken.size(), 3u);
  tProjekt* otevreny = Projekt(2);
  EXPECT_EQ(otevreny->NazevSouboru, soubor);
  ASSERT_EQ(otevreny->Okna().size(), 1u);
  EXPECT_EQ(FormOkna(otevreny->Okna().front())->TypOkna(), toPudorys);
  // Counting the frames as well shows that the closed window left no empty frame behind, and the
  // dialog log shows that it went without a message.
  EXPECT_EQ(Hlavni->Oblast()->subWindowList().size(), 3);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
}

// Axonometric and perspective windows are stored with the project and open again with
// their views; closed, they hand their view to the next window of their kind.
TEST_F(TovarnaOken, ProstorovaOknaPrejdouPresSoubor) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  // The flag chooses the kind: false gives an axonometric window, true a perspective one. The plan
  // has number 1, so these two get 2 and 3.
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(VytvorNoveOkno3D(*p, false));
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(VytvorNoveOkno3D(*p, true));
  ASSERT_TRUE(axon && persp);
  EXPECT_EQ(axon->windowTitle(), QStringLiteral("Projekt 1 - axonometrie"));
  EXPECT_EQ(persp->CisloOkna(), 3u);
  axon->OtocAxonometrii(45, false);
  axon->Axon().SetNadhled(60);
  persp->Persp().StredX = 4;
  persp->Persp().StredZ = 2.5;
  persp->Persp().SetZornyUhel(40);
  const QString soubor = Slozka + QStringLiteral("okna3d.prj");
  {
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*p, s);
  }
  OtevriVNovemHlavnimOkne(soubor);
  ASSERT_EQ(Hlavni->SeznamOken.size(), 3u);
  auto* a = dynamic_cast<TZobrazeniAxonForm*>(Hlavni->SeznamOken[1]);
  auto* b = dynamic_cast<TZobrazeniPerspForm*>(Hlavni->SeznamOken[2]);
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->Axon().Otoceni, 45);
  EXPECT_DOUBLE_EQ(a->Axon().Nadhled(), 60);
  EXPECT_DOUBLE_EQ(b->Persp().StredX, 4);
  EXPECT_DOUBLE_EQ(b->Persp().StredZ, 2.5);
  EXPECT_DOUBLE_EQ(b->Persp().ZornyUhel(), 40);
  EXPECT_EQ(b->windowTitle(), QStringLiteral("okna3d - perspektiva"));

  // Taken before the window is closed, because b must not be used afterwards.
  tProjekt* q = b->Projekt();
  Ramec(b)->close();
  // Qt carries out deleteLater when control returns to an event loop, which this test does not do.
  // Sending the deferred deletions by hand completes the closing before the project is asked for
  // the view.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(q->LastPerspektiva);
  // LastPerspektiva tells which kind was closed last and goes straight in as the kind of the new
  // window, which must then start with the closed one's centre and angle.
  auto* nove = dynamic_cast<TZobrazeniPerspForm*>(VytvorNoveOkno3D(*q, q->LastPerspektiva));
  ASSERT_NE(nove, nullptr);
  EXPECT_DOUBLE_EQ(nove->Persp().StredX, 4);
  EXPECT_DOUBLE_EQ(nove->Persp().ZornyUhel(), 40);
}

// The manager opens a model in a terrain window of its own, which shows the model's list
// and comes back with the project file.
TEST_F(TovarnaOken, OknoTerenuZeSpravceAZeSouboru) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  PridejTeren(*p, nullptr, QStringLiteral("Stav"));
  TZobrazeniForm* plan = FormOkna(p->Okna().front());
  EXPECT_FALSE(plan->ZnaPrikaz(1090));
  EXPECT_FALSE(plan->ZnaPrikaz(1202));
  // Queued before command 1106, which opens the manager and returns only when the dialog has
  // ended. The row has to be selected before the button is pressed, so that the button has a model
  // to work on.
  NaplanujModalniKrok([](QDialog& d) {
    static_cast<TTerenCfgForm&>(d).eSeznam->setCurrentRow(0);
    StiskniTlacitko(d, QStringLiteral("aUpravit"));
  });
  plan->ZpracujPrikaz(1106, 0);
  ASSERT_EQ(p->Okna().size(), 2u);
  TZobrazeniForm* teren = FormOkna(p->Okna().back());
  EXPECT_EQ(teren->TypOkna(), toTeren);
  // Pointers are compared, not contents: the window must work on the model's own list, so that
  // edits reach the model. The same is checked after the file is reopened.
  EXPECT_EQ(teren->Prvky(), static_cast<tTeren*>(p->Teren->GetItem(0))->Prvky.get());
  EXPECT_EQ(teren->windowTitle(), QStringLiteral("Projekt 1 - terén Stav"));
  for (const Integer c : {1082, 1090, 1103, 1141, 1142, 1070, 1071, 1202}) EXPECT_TRUE(teren->ZnaPrikaz(c)) << c;
  // Contours switched on from the menu land in the model's own display.
  teren->ZpracujPrikaz(1071, 0);
  EXPECT_TRUE(static_cast<tTeren*>(p->Teren->GetItem(0))->Zobrazit2D.ZobrazitVrstevnice);
  // Draws the window into an image that is thrown away, just to run the painting with contours
  // switched on.
  teren->grab();

  const QString soubor = Slozka + QStringLiteral("teren.prj");
  {
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*p, s);
  }
  OtevriVNovemHlavnimOkne(soubor);
  ASSERT_EQ(Hlavni->SeznamOken.size(), 2u);
  TZobrazeniForm* znovu = FormOkna(Hlavni->SeznamOken[1]);
  EXPECT_EQ(znovu->TypOkna(), toTeren);
  EXPECT_EQ(znovu->Prvky(), static_cast<tTeren*>(znovu->Projekt()->Teren->GetItem(0))->Prvky.get());
}

// The terrain export from a terrain window's menu: the options, then the file; a model
// without triangles still gives a drawing with the four layers of a terrain.
TEST_F(TovarnaOken, ExportTerenuZOknaTerenu) {
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  PridejTeren(*p, nullptr, QStringLiteral("Stav"));
  NaplanujModalniKrok([](QDialog& d) {
    static_cast<TTerenCfgForm&>(d).eSeznam->setCurrentRow(0);
    StiskniTlacitko(d, QStringLiteral("aUpravit"));
  });
  FormOkna(p->Okna().front())->ZpracujPrikaz(1106, 0);
  TZobrazeniForm* teren = FormOkna(p->Okna().back());
  ASSERT_EQ(teren->TypOkna(), toTeren);
  const QString soubor = Slozka + QStringLiteral("teren-export.dxf");
  // The two steps are used in the order they are queued, so the options dialog must come before
  // the file dialog; swapped, the cast to QFileDialog would meet the wrong form.
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  NaplanujModalniKrok([&](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(soubor);
    UkonciModalne(d, mrOk);
  });
  teren->ZpracujPrikaz(1202, 0);
  // An independent reader, ezdxf, opens the exported file and returns the sorted names of layers
  // beginning with "Ter" and the number of entities in model space.
  const QJsonObject dxf = SpustPythonJson(R"(
import json, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print(json.dumps({"layers": sorted(l.dxf.name for l in doc.layers if l.dxf.name.startswith("Ter")),
                  "entities": len(doc.modelspace())}))
)",
                                          {soubor});
  // The default of -1 keeps a missing or non-numeric value from passing as zero entities.
  EXPECT_EQ(dxf[QStringLiteral("entities")].toInt(-1), 0);
  QStringList hladiny;
  for (const QJsonValue& h : dxf[QStringLiteral("layers")].toArray()) hladiny << h.toString();
  // Python sorts by code point, so the name with "ú" comes after those with plain "b", "t" and
  // "v".
  EXPECT_EQ(hladiny.join(u'|').toStdString(), "Terén_body|Terén_trojúhelníky|Terén_vrstevnice|Terén_úsečky");
}

namespace {

// QIcon has no comparison of its own, so icons are rendered at one fixed size and compared as
// images.
QImage ObrazIkony(const QIcon& aIkona) { return aIkona.pixmap(16, 16).toImage(); }

}  // namespace

// A window of every kind carries the icon of its kind on its frame and on its tab; the
// cascade leaves each of them a size to work in.
TEST_F(TovarnaOken, OknaNesouIkonuSvehoDruhuAKaskadaJimNechaVelikost) {
  // The configuration is shared beyond this test, so the old value is kept and put back on the
  // last line.
  const Boolean zalozky = Konfigurace().ZalozkyProPrepinaniOken;
  Konfigurace().ZalozkyProPrepinaniOken = true;
  Hlavni->NovyProjekt();
  tProjekt* p = Projekt(0);
  // Answers the dialog of the next action with OK, so that a print layout window is created. With
  // the plan, terrain, axonometric and perspective windows that makes five.
  NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrOk); });
  SpustAkci(*Hlavni, "aRTNove");
  TovarnaOkenProjektu()->VytvorOknoTerenu(*p, PridejTeren(*p, nullptr, QStringLiteral("Stav")));
  VytvorNoveOkno3D(*p, false);
  VytvorNoveOkno3D(*p, true);
  QCoreApplication::processEvents();
  ASSERT_EQ(Hlavni->SeznamOken.size(), 5u);

  const auto* zalozka = Hlavni->Oblast()->findChild<QTabBar*>();
  ASSERT_NE(zalozka, nullptr);
  ASSERT_EQ(zalozka->count(), 5);
  // Collects the kinds met; five different ones among five windows prove that no kind is repeated
  // or left out.
  QSet<int> druhy;
  for (iZobrazeniOkna* o : Hlavni->SeznamOken) {
    TZobrazeniForm* okno = FormOkna(o);
    druhy.insert(okno->TypOkna());
    SCOPED_TRACE(okno->windowTitle().toStdString());
    const QImage ikona = ObrazIkony(IkonaOkna(okno->TypOkna()));
    EXPECT_EQ(ObrazIkony(Ramec(o)->windowIcon()), ikona);
    // The tab is looked up by title, so nothing depends on tab order. If no title matches, i ends
    // equal to count() and the assertion below stops the test before an invalid tab is read.
    int i = 0;
    while (i < zalozka->count() && zalozka->tabText(i) != okno->windowTitle()) ++i;
    ASSERT_LT(i, zalozka->count());
    EXPECT_EQ(ObrazIkony(zalozka->tabIcon(i)), ikona);
  }
  EXPECT_EQ(druhy.size(), 5);

  Konfigurace().ZalozkyProPrepinaniOken = false;
  // The setting is changed directly in the configuration, so the main window is told to take it
  // over, and pending events are handled before the cascade is measured.
  Hlavni->UpravMenu();
  QCoreApplication::processEvents();
  // Remembered before the cascade, which must rearrange the windows without changing which one is
  // active.
  QMdiSubWindow* aktivni = Hlavni->Oblast()->activeSubWindow();
  SpustAkci(*Hlavni, "Cascade1");
  QCoreApplication::processEvents();
  const QRect oblast = Hlavni->Oblast()->viewport()->rect();
  for (QMdiSubWindow* podokno : Hlavni->Oblast()->subWindowList()) {
    SCOPED_TRACE(podokno->windowTitle().toStdString());
    EXPECT_FALSE(podokno->isMaximized() || podokno->isMinimized());
    EXPECT_GE(podokno->width(), oblast.width() / 2);
    EXPECT_GE(podokno->height(), oblast.height() / 2);
    EXPECT_TRUE(oblast.contains(podokno->geometry()));
  }
  EXPECT_EQ(Hlavni->Oblast()->activeSubWindow(), aktivni);
  // In stacking order Qt lists the topmost window last, hence back().
  EXPECT_EQ(Hlavni->Oblast()->subWindowList(QMdiArea::StackingOrder).back(), aktivni) << "the active one on top";
  Konfigurace().ZalozkyProPrepinaniOken = zalozky;
}
