// The tree model editor: its state without a plant, edits and sliders in step, the
// transfer into a definition stopping at unreadable text, the offer to save only growth
// changes, the model files of the data and program folders, the memory slots, the
// displayed size below real growth, the view's limits, the debounced regeneration that
// any key stops, and frames with foliage.
#include "plantlook/ModelStromuForm.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "elements/RustDrevin.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

tDrevina StromEditoru() {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = tpDrevina;
  d.Cislo = 4321;
  d.NastavNazevVedecky(QStringLiteral("Acer editorum"));
  d.Cha.Vyska = 800;
  d.Cha.Sirka = 600;
  d.Cha.Vek = 60;
  // Five outline points: the widths, then their distances down from the top of the tree, which
  // must rise.
  d.Cha.Koruna = {5, {30, 80, 100, 80, 30}, {2, 20, 45, 68, 78}};
  d.Cha.Kura = 136;
  // The growth curve climbs evenly in ten steps, from 10 at index 0 to 100 at index 9.
  for (int i = 0; i < 10; ++i) d.Cha.Rust[i] = static_cast<Byte>(10 * (i + 1));
  return d;
}

// A definition that grows in a fraction of a second.
void RychlyModel(TModelStromuForm& f) {
  // The values go in through the edits, as a user would type them, so this also starts the
  // regeneration timer. A test that cannot wait for it calls tmObnovTimer itself.
  f.Edit("eAtraktoryPocet")->setText(QStringLiteral("150"));
  // FloatToStr writes the number in the form StrToFloat reads back, so the test does not depend on
  // a fixed decimal separator.
  f.Edit("ePrirustek")->setText(FloatToStr(0.03));
  f.Edit("eOdumreniMin")->setText(FloatToStr(0.04));
  f.Edit("eOdumreniMax")->setText(FloatToStr(0.05));
}

double Cislo(const QLineEdit* e) { return StrToFloat(e->text()); }

class ModelStromuForm : public ::testing::Test {
protected:
  // The data and program folders are globals. Their old values are kept in the fixture while
  // temporary folders take their place, so the tests write nothing into real user data.
  void SetUp() override {
    fDat = std::exchange(SlozkaDat, DocasnaSlozkaTestu());
    fProgram = std::exchange(SlozkaProgramu, DocasnaSlozkaTestu());
    ZaznamDialogu().Vymaz();
  }
  void TearDown() override {
    SlozkaDat = fDat;
    SlozkaProgramu = fProgram;
    // The memory slots outlive the forms, so a model stored by one test would otherwise turn up in
    // the next.
    for (auto& p : PametModelu()) p.reset();
  }

private:
  QString fDat, fProgram;
};

// Saves a picture of the window for viewing by eye, and only when the environment variable names a
// folder. Nothing is compared, and a failed save goes unnoticed.
void UlozSnimekEditoru(QWidget& aOkno, const char* aJmeno) {
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    aOkno.grab().save(QString::fromLocal8Bit(slozka) + u'/' + QLatin1String(aJmeno) + QStringLiteral(".png"));
}

}  // namespace

TEST_F(ModelStromuForm, WithoutAPlantOnlyThePlantsActionsAreOffAndOkAsksNothing) {
  TModelStromuForm f;
  // The step has to be planned before ShowModal, which does not return until the dialog closes;
  // the checks run inside its event loop.
  NaplanujModalniKrok([](QDialog& d) {
    auto& e = static_cast<TModelStromuForm&>(d);
    EXPECT_EQ(e.Pages->tabText(e.Pages->currentIndex()), QStringLiteral("Růst"));
    EXPECT_TRUE(e.eRostlinaNazev->text().isEmpty());
    EXPECT_TRUE(e.eRostlinaInfo->text().isEmpty());
    EXPECT_FALSE(e.tbZobrazitStari->isEnabled());
    EXPECT_EQ(e.tbZobrazitStari->maximum(), 100);
    EXPECT_EQ(e.tbZobrazitStari->value(), 100);
    EXPECT_FALSE(e.aNacistZDatabanky->isEnabled());
    EXPECT_FALSE(e.aUlozitDoDatabanky->isEnabled());
    EXPECT_FALSE(e.aZobrazitMrizku->isEnabled());
    EXPECT_TRUE(e.aJinaRostlina->isEnabled());
    // The attractor count belongs to growth, so with a plant this edit would lead to saving.
    // Without one, OK must close with no dialog and make no model folder.
    e.Edit("eAtraktoryPocet")->setText(QStringLiteral("4000"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_FALSE(QDir(SlozkaDat + QStringLiteral("Modely01")).exists());
}

TEST_F(ModelStromuForm, SlidersAndEditsMapBothWays) {
  TModelStromuForm f;
  // The thickness scale has two halves that meet at position 0, value 1: above it the value is 1 +
  // p / 100, so 900 gives 10; below it 1 / (1 + |p| / 100), so -900 gives 0.1. The points for the
  // leaf angles fit p³ / 10000 with the sign kept: 50 gives 12.5. The others are linear, such as
  // thousandths for eDosahMin.
  struct {
    const char* Edit;
    double Hodnota;
    int Pozice;
  } const edity[] = {
      {"eKmenyTloustka", 0.5, -100}, {"eKmenyTloustka", 10, 900},    {"eKmenyTloustka", 1, 0},
      {"eKmenyTloustka", 0.1, -900}, {"eListOsaSvisleMin", 12.5, 50}, {"eListOsaSvisleMin", -12.5, -50},
      {"eDosahMin", 1.234, 1234},    {"ePrirustek", 0.009, 90},     {"eListZplosteni", 80, 80},
  };
  for (const auto& c : edity) {
    f.Edit(c.Edit)->setText(FloatToStr(c.Hodnota));
    EXPECT_EQ(f.Posuvnik(c.Edit)->value(), c.Pozice) << c.Edit << " " << c.Hodnota;
  }
  struct {
    const char* Edit;
    int Pozice;
    double Hodnota;
  } const posuvniky[] = {
      {"eKmenyTloustka", 450, 5.5}, {"eKmenyTloustka", 900, 10},     {"eKmenyTloustka", 0, 1},
      {"eKmenyTloustka", -100, 0.5}, {"eListOsaSvisleMin", 50, 12.5}, {"eListNormalaOdKmeneMax", -100, -100},
      {"eOpravdovyRust", 305, 30.5},
  };
  for (const auto& c : posuvniky) {
    // QSlider signals only a real change of value, so it is first moved one step off; otherwise a
    // slider already at the position would leave the edit unwritten.
    f.Posuvnik(c.Edit)->setValue(c.Pozice + 1);
    f.Posuvnik(c.Edit)->setValue(c.Pozice);
    EXPECT_DOUBLE_EQ(Cislo(f.Edit(c.Edit)), c.Hodnota) << c.Edit << " " << c.Pozice;
  }
  // The test slider writes the geotropism from its slider.
  f.Posuvnik("eTropismusZ")->setValue(-250);
  // Programove keeps the edit from moving its slider, so the text says 0 while the slider stays at
  // -250. The -0.25 expected below can then come only from the slider.
  f.Programove = true;
  f.Edit("eTropismusZ")->setText(QStringLiteral("0"));
  f.Programove = false;
  f.btTest->setValue(10);
  EXPECT_DOUBLE_EQ(Cislo(f.Edit("eTropismusZ")), -0.25);
}

TEST_F(ModelStromuForm, TextThatIsNoNumberKeepsItsSliderAndEndsTheTransfer) {
  TModelStromuForm f;
  const int pred = f.Posuvnik("eDosahMin")->value();
  f.Edit("eAtraktoryPocet")->setText(QStringLiteral("2500"));
  f.Edit("eDosahMax")->setText(FloatToStr(1.5));
  f.Edit("ePrirustek")->setText(FloatToStr(0.02));
  f.Edit("eListVelikost")->setText(QStringLiteral("40"));
  // The transfer reads the attractor count before this field and the other three after it, so the
  // count arrives and the rest keep the defaults.
  f.Edit("eDosahMin")->setText(QStringLiteral("abc"));
  EXPECT_EQ(f.Posuvnik("eDosahMin")->value(), pred);

  tModelStromuDefinice d;
  // Unreadable text ends the transfer without an exception, so the caller gets a partly filled
  // definition: 2500 attractors, but still the default step of 0.009 and not the typed 0.02.
  f.FormularDoDefinice(d);
  EXPECT_EQ(d.fAtraktoryPocet, 2500);
  EXPECT_FLOAT_EQ(d.fDosahMin, 0.7F);
  EXPECT_FLOAT_EQ(d.fDosahMax, 1);
  EXPECT_FLOAT_EQ(d.fPrirustek, 0.009F);
  EXPECT_FLOAT_EQ(d.fVelikostListuMetry, 0.15F);

  // Out of range: clamped by the definition without a word; per cent fields divided.
  f.Edit("eDosahMin")->setText(QStringLiteral("5"));
  f.Edit("eKorunaNepravidelnost")->setText(QStringLiteral("20"));
  f.FormularDoDefinice(d);
  EXPECT_FLOAT_EQ(d.fDosahMin, 2);
  EXPECT_FLOAT_EQ(d.fKorunaNepravidelnost, 0.2F);
  // The 40 typed earlier gets through only now, once eDosahMin can be read again.
  EXPECT_FLOAT_EQ(d.fVelikostListuMetry, 0.4F);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(ModelStromuForm, OnlyAChangedGrowthIsOfferedForSavingAndCancelKeepsTheEditor) {
  const tDrevina d = StromEditoru();
  {
    // First case: leaf size and bark are changed, but neither enters the growth hash, so leaving
    // the editor asks nothing.
    TModelStromuForm f;
    f.Nastav(&d);
    EXPECT_EQ(f.eStavModelu->text(), QStringLiteral("Model nenalezen."));
    EXPECT_FALSE(f.aJinaRostlina->isEnabled());
    f.show();
    f.Edit("eListVelikost")->setText(QStringLiteral("30"));
    f.ePouzitMaterialKmene->setChecked(true);
    f.aStornoExecute();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  }
  TModelStromuForm f;
  f.Nastav(&d);
  f.show();
  f.Edit("eAtraktoryPocet")->setText(QStringLiteral("3000"));
  // Answers are queued before the call that opens the dialog. Storno here answers the question
  // itself, so nothing is saved and the editor stays open.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  f.aStornoExecute();
  ASSERT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině Acer editorum?")});
  EXPECT_TRUE(f.isVisible());

  // Yes saves into the user's data folder; the program's shipped model stays as it was.
  const QString program = SlozkaProgramu + QStringLiteral("Modely00/") + tModelStromuDefinice::NazevSouboruSModelem(d);
  QDir().mkpath(QFileInfo(program).path());
  tModelStromuDefinice dodany;
  dodany.UlozDoSouboru(program);
  // The shipped file's bytes are taken before the save, to show afterwards that the save did not
  // touch it.
  const QByteArray dodanyObsah = [&] {
    QFile s(program);
    s.open(QIODevice::ReadOnly);
    return s.readAll();
  }();
  ZaznamDialogu().Vymaz();
  // Two dialogs follow each other: Ano answers the question and OK closes the notice of success,
  // whose text is therefore at index 1.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::OK});
  f.aStornoExecute();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(ZaznamDialogu().Texty().value(1), QStringLiteral("Model rostliny \"Acer editorum\" úspěšně uložen."));
  const QString ulozeny = SlozkaDat + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(d);
  ASSERT_TRUE(QFileInfo::exists(ulozeny));
  QFile s(program);
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  EXPECT_EQ(s.readAll(), dodanyObsah);

  // The user's model wins over the shipped one at the next opening, and asks nothing.
  ZaznamDialogu().Vymaz();
  TModelStromuForm g;
  g.Nastav(&d);
  // The shipped file holds the default model, so 3000 can come only from the user's folder.
  EXPECT_EQ(g.Edit("eAtraktoryPocet")->text(), QStringLiteral("3000"));
  EXPECT_EQ(g.eStavModelu->text(), QStringLiteral("Model úspěšně načten."));
  g.show();
  // Unlike leaving by Storno, OK saves straight away; the notice of success is the one dialog
  // shown.
  g.aOkExecute();
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Model rostliny \"Acer editorum\" úspěšně uložen.")});
}

TEST_F(ModelStromuForm, DamagedOrNewerModelFilesAreRefusedWithTheirMessage) {
  const tDrevina d = StromEditoru();
  const QString soubor = SlozkaDat + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(d);
  QDir().mkpath(QFileInfo(soubor).path());
  tModelStromuDefinice novy;
  novy.UlozDoSouboru(soubor);
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray b = f.readAll();
  // One byte of a valid file is replaced in each case. Position 0 breaks the header; position 10
  // is the first byte after the ten header bytes, the low byte of the version.
  struct {
    int Pozice;
    char Bajt;
    QString Zprava;
  } const pripady[] = {
      {0, 'X', Format(QStringLiteral("Soubor %0:s neobsahuje model rostliny, nebo je soubor poškozený."), {soubor})},
      {10, 9, QStringLiteral("Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít.")},
  };
  for (const auto& c : pripady) {
    // Each case starts from the undamaged bytes, so the broken header of the first does not hide
    // the version of the second.
    QByteArray vadny = b;
    vadny[c.Pozice] = c.Bajt;
    f.seek(0);
    f.write(vadny);
    // The file stays open here, so the bytes must leave the buffer before the form reads it by
    // name.
    f.flush();
    ZaznamDialogu().Vymaz();
    TModelStromuForm e;
    EXPECT_THROW(e.Nastav(&d), EAbort);
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{c.Zprava});
  }
}

TEST_F(ModelStromuForm, SlotsKeepWholeModelsAcrossOpenings) {
  {
    TModelStromuForm f;
    f.show();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("777"));
    f.Edit("eListRozestup")->setText(QStringLiteral("12"));
    f.eOpravitMaterialKmene->setChecked(false);
    f.mList->SetBarva(40, 0, 0);
    // The slots are 27 pixels wide, so x = 59 falls into the third. VybranaPamet counts from 1,
    // while PametModelu counts from 0 and holds the same slot at index 2.
    QTest::mouseClick(f.ePamet, Qt::LeftButton, {}, QPoint(2 * 27 + 5, 5));
    EXPECT_EQ(f.VybranaPamet, 3);
    EXPECT_FALSE(f.aNacistZPameti->isEnabled());
    // The form is destroyed at the end of this block, so what the second form finds can come only
    // from the shared slot.
    f.aUlozitDoPameti->trigger();
    EXPECT_TRUE(f.aNacistZPameti->isEnabled());
  }
  TModelStromuForm f;
  f.show();
  QTest::mouseClick(f.ePamet, Qt::LeftButton, {}, QPoint(2 * 27 + 5, 5));
  ASSERT_TRUE(f.aNacistZPameti->isEnabled());
  // Loading replaces the model being edited, so it asks first.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aNacistZPameti->trigger();
  EXPECT_EQ(f.Edit("eAtraktoryPocet")->text(), QStringLiteral("777"));
  EXPECT_DOUBLE_EQ(Cislo(f.Edit("eListRozestup")), 12);
  EXPECT_FALSE(f.eOpravitMaterialKmene->isChecked());
  tModelStromuDefinice d;
  f.FormularDoDefinice(d);
  EXPECT_FALSE(d.fMaterialListu->JeOdlisny(PametModelu()[2]->fMaterialListu.get()));
  // Without this check, a slot that lost the leaf material and fell back to the default would go
  // unnoticed.
  EXPECT_TRUE(d.fMaterialListu->JeOdlisny(tModelStromuDefinice().fMaterialListu.get()));
  EXPECT_TRUE(f.tmObnov->isActive());
}

TEST_F(ModelStromuForm, BelowRealGrowthTheModelIsAScaledCopy) {
  // Here a is the displayed size and b the real growth. Below b the tree is grown to the mean of
  // the two and drawn smaller: 30 and 50 give e = 40 and s = 30 / 40 = 0.75. From b upwards e is a
  // itself and the scale is 1.
  struct {
    double a, b, e, s;
  } const pripady[] = {{30, 50, 40, 0.75}, {60, 50, 60, 1}, {0, 50, 25, 0}, {50, 50, 50, 1}};
  for (const auto& c : pripady) {
    double e, s;
    SpocitejZobrazeniVelikosti(c.a, c.b, e, s);
    EXPECT_DOUBLE_EQ(e, c.e) << c.a;
    EXPECT_DOUBLE_EQ(s, c.s) << c.a;
  }
  // The age slider follows the plant's growth curve.
  const tDrevina d = StromEditoru();
  TModelStromuForm f;
  f.Nastav(&d);
  EXPECT_TRUE(f.tbZobrazitStari->isEnabled());
  EXPECT_EQ(f.tbZobrazitStari->maximum(), 60);
  // Moved away first, so that the step to 60 is a real change and the size slider is set from the
  // growth curve.
  f.tbZobrazitStari->setValue(10);
  f.tbZobrazitStari->setValue(60);
  EXPECT_EQ(f.tbZobrazitVelikost->value(), DejVyskuVeVeku(d, 60, false, nullptr));
  // The slider counts tenths: 300 is a size of 30, which against a real growth of 50 is the first
  // row of the table above.
  f.tbZobrazitVelikost->setValue(300);
  f.Edit("eOpravdovyRust")->setText(QStringLiteral("50"));
  RychlyModel(f);
  // Runs the regeneration at once instead of waiting for the timer. The last size and scale are
  // read only after a frame has been drawn.
  f.tmObnovTimer();
  ASSERT_FALSE(f.VykresliSnimek(QSize(200, 200)).isNull());
  EXPECT_DOUBLE_EQ(f.PosledniVelikost, 40);
  EXPECT_DOUBLE_EQ(f.PosledniMeritko, 0.75);
}

TEST_F(ModelStromuForm, ViewStopsAtItsLimits) {
  TModelStromuForm f;
  f.NastavZoom(100);
  EXPECT_EQ(f.NahledZoom, 10);
  f.NastavZoom(0.001);
  EXPECT_EQ(f.NahledZoom, 0.1);
  f.NahledZoom = 1;
  f.aZvetsit->trigger();
  EXPECT_DOUBLE_EQ(f.NahledZoom, 1.2);

  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QPoint stred = f.pxNahled->rect().center();
  QTest::mousePress(f.pxNahled, Qt::RightButton, {}, stred);
  // The drag of 40 pixels sideways leaves a turn of 20, while the 100 pixels down run into the
  // upper tilt limit of 90.
  QTest::mouseMove(f.pxNahled, stred + QPoint(40, 100));
  EXPECT_EQ(f.NahledNaklon, 90);
  EXPECT_EQ(f.NahledOtoceni, 20);
  // The release comes 200 pixels higher with no move event between, so its own position has to
  // count: the tilt falls to the lower limit of 0.
  QTest::mouseRelease(f.pxNahled, Qt::RightButton, {}, stred + QPoint(40, -100));
  EXPECT_EQ(f.NahledNaklon, 0);
  EXPECT_FALSE(f.NaklapiNahled);

  // The turn wraps past a full circle.
  RychlyModel(f);
  f.tmObnovTimer();
  ASSERT_TRUE(f.AktModelJedinec->JeZadany());
  f.activateWindow();
  // Some platforms never make a test window active; the turning check is then skipped and does not
  // fail.
  if (QTest::qWaitForWindowActive(&f)) {
    f.NahledOtoceni = 359.8;
    f.OtocNahled();
    // One turn adds 0.4, so 359.8 becomes 360.2 and wraps to 0.2; the tolerance covers the
    // rounding of the subtraction.
    EXPECT_NEAR(f.NahledOtoceni, 0.2, 1e-9);
  }
}

TEST_F(ModelStromuForm, RegenerationWaitsForTheLastChangeAndAnyKeyStopsIt) {
  TModelStromuForm f;
  f.show();
  RychlyModel(f);
  ASSERT_TRUE(f.tmObnov->isActive());
  EXPECT_EQ(f.tmObnov->interval(), 400);
  // After 250 of the 400 ms about 150 would remain. More than 300 after the next edit shows that
  // the edit restarted the timer.
  QTest::qWait(250);
  f.Edit("eKmenyPocet")->setText(QStringLiteral("2"));
  EXPECT_GT(f.tmObnov->remainingTime(), 300);
  const Integer seminko = f.Seminko;
  // qWaitFor keeps the event loop running, which the timer needs in order to fire.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.AktModelPripravaJedince != nullptr; }, 5000));
  EXPECT_NE(f.Seminko, seminko);
  EXPECT_TRUE(f.AktModelPripravaJedince->Ukoncil);
  EXPECT_EQ(f.pUkoncil->text(), QString::number(f.AktModelPripravaJedince->GenerovaniPoradi));
  EXPECT_TRUE(f.pUkoncil->styleSheet().contains(QStringLiteral("#00c000")));
  EXPECT_TRUE(f.eInfo->toPlainText().startsWith(QStringLiteral("Původní počet uzlů: ")));
  EXPECT_FALSE(f.tmObnov->isActive());

  // A key pressed while it grows ends the growth, which is tried again later.
  f.Edit("eAtraktoryPocet")->setText(QStringLiteral("20000"));
  bool stisknuto = false;
  // tmObnovTimer does not return until the growth ends, so the key has to be pressed from inside,
  // on a progress signal. A value of 0 is passed over, since it may be just the bar being reset,
  // and the flag keeps it to one key press.
  QObject::connect(f.ePrubeh, &QProgressBar::valueChanged, &f, [&](int aHodnota) {
    if (stisknuto || aHodnota == 0) return;
    stisknuto = true;
    // The key goes to a child widget and not to the form, since a key must stop the growth
    // wherever the focus is.
    QTest::keyClick(f.eInfo, Qt::Key_A);
  });
  f.tmObnovTimer();
  EXPECT_TRUE(stisknuto);
  EXPECT_TRUE(f.AktModelPripravaJedince->ByloPreruseno);
  EXPECT_TRUE(f.eInfo->toPlainText().startsWith(QStringLiteral("Výpočet přerušen!")));
  EXPECT_TRUE(f.pUkoncil->styleSheet().contains(QStringLiteral("#e00000")));
  // An interrupted growth starts the timer again, so the tree still gets finished once the user
  // stops typing.
  EXPECT_TRUE(f.tmObnov->isActive());
  EXPECT_FALSE(f.ProbihaVypocet);
  EXPECT_TRUE(f.ePrubeh->isHidden());

  // A crown the growth cannot use is told once; the growth waits for the next change.
  f.TvarKoruny = {};
  EXPECT_THROW(f.tmObnovTimer(), Exception);
  // A timer left running would bring the same error up again, as the crown has not changed.
  EXPECT_FALSE(f.tmObnov->isActive());
  EXPECT_FALSE(f.AktModelPripravaJedince);
  EXPECT_FALSE(f.ProbihaVypocet);
}

TEST_F(ModelStromuForm, FramesWithFoliageAreSteady) {
  const tDrevina d = StromEditoru();
  TModelStromuForm f;
  f.Nastav(&d);
  RychlyModel(f);
  f.Edit("eListVelikost")->setText(QStringLiteral("40"));
  f.aZobrazitOlisteni->setChecked(true);
  f.aZobrazitKorunu->setChecked(true);
  f.aZobrazitMrizku->setChecked(true);
  f.tmObnovTimer();
  const QImage a = f.VykresliSnimek(QSize(320, 400));
  const QImage b = f.VykresliSnimek(QSize(320, 400));
  // Two null images would also compare equal.
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a, b);
  // Something besides the background: the tree and the grids.
  const QRgb pozadi = a.pixel(2, 2);
  // Every fourth pixel both ways gives 80 × 100 = 8000 samples, of which more than 200 must differ
  // from the colour near the corner.
  int jinych = 0;
  for (int y = 0; y < a.height(); y += 4)
    for (int x = 0; x < a.width(); x += 4) jinych += a.pixel(x, y) != pozadi;
  EXPECT_GT(jinych, 200);
  EXPECT_NE(f.eCasVykresleni->text(), QStringLiteral("-"));
  // A new size makes a new canvas.
  EXPECT_EQ(f.VykresliSnimek(QSize(200, 150)).size(), QSize(200, 150));
  f.resize(1100, 750);
  f.show();
  UlozSnimekEditoru(f, "editor_modelu");
}
