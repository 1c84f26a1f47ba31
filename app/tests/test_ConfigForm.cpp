// The program settings dialog driven as a user drives it: built, controls set, OK or Esc,
// the configuration in force read back.
#include "app/ConfigForm.h"
#include "databanks/NoveKresbyCache.h"
#include "app/MainForm.h"
#include "app/Spusteni.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "core/UlozisteHesel.h"
#include "core/tests/PametHesel.h"
#include "core/tests/ZaznamSpousteni.h"
#include "gl3d/TexturyCacheGl.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"
#include "web/Udrzba.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OdkazPopisek.h"
#include "widgets/frBarevneSchema.h"
#include "widgets/frKryti.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Serialises the settings with Put so that two states can be compared as whole byte arrays instead
// of field by field. Put runs on a copy, so k stays untouched, and the returned array holds its
// own copy of the bytes because the stream's memory goes away on return.
QByteArray ZapsanaKonfigurace(const tConfig& k) {
  TMemoryStream proud;
  tConfig kopie = k;
  kopie.Put(proud);
  return QByteArray(reinterpret_cast<const char*>(proud.Memory()), static_cast<qsizetype>(proud.Size()));
}

// Presses OK with a real mouse event, so a disabled button would ignore it just as it does for a
// user. The caller must already be inside the step that Spust has scheduled.
void KlikniOkNastaveni(TConfigForm& f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }

// Stands in for the maintenance module and only records: the argument of each clean-up request in
// order, and how many times Init was called.
class tUdrzbaTestu : public iUdrzba {
public:
  void ProvedUdrzbu(bool aProvestIhned) override { Uklidy << aProvestIhned; }
  void Init() override { ++Inicializace; }
  QList<bool> Uklidy;
  int Inicializace = 0;
};

// Each test starts from the factory settings, with Config.dat going to a folder of its
// own; the settings of the program are put back afterwards.
class ConfigForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    // The folder and the INI values are kept before they are replaced. The settings are kept as a
    // copy, because NahradKonfiguraci takes ownership of the object that comes into force.
    fSlozkaKonfigurace = SlozkaKonfigurace;
    fIni = NastaveniIni;
    SlozkaKonfigurace = DocasnaSlozkaTestu();
    fPuvodni = std::make_unique<tConfig>();
    fPuvodni->Assign(&Konfigurace());
    auto nova = std::make_unique<tConfig>();
    // With saving on every change off, OK puts values in force without writing Config.dat. Tests
    // about the file switch it on in the dialog.
    nova->AutoSaveCfg = false;
    NahradKonfiguraci(std::move(nova));
  }
  // Runs after a fatal failure in the test body too, so the globals are put back either way.
  // fPuvodni is handed over here and is empty afterwards.
  void TearDown() override {
    ZrusModalniKroky();
    NahradKonfiguraci(std::move(fPuvodni));
    SlozkaKonfigurace = fSlozkaKonfigurace;
    NastaveniIni = fIni;
    // One test registers the address of a local object, so the pointer must not be carried over
    // into the next test.
    NastavUdrzbu(nullptr);
  }

  // Builds the dialog, lets aKrok play the user inside it, answers how it closed.
  TModalResult Spust(const std::function<void(TConfigForm&)>& aKrok, TMainForm* aHlavni = nullptr) {
    TConfigForm f(aHlavni);
    // The step has to be scheduled before ShowModal, which returns only once the dialog is closed.
    // The step itself must therefore close it, by OK or Esc, and both captured references are
    // still alive while it runs.
    NaplanujModalniKrok([&](QDialog&) { aKrok(f); });
    return f.ShowModal();
  }

  // Joined without a separator, so SlozkaKonfigurace must end with one.
  QString SouborKonfigurace() const { return SlozkaKonfigurace + QStringLiteral("Config.dat"); }

  std::unique_ptr<tConfig> fPuvodni;
  QString fSlozkaKonfigurace;
  tTvlIni fIni;
};

TEST_F(ConfigForm, OpensOnTheFirstOfTwelvePagesWithTheFactoryValues) {
  Spust([](TConfigForm& f) {
    QStringList stranky;
    for (int i = 0; i < f.pg->count(); ++i) stranky << f.pg->tabText(i);
    EXPECT_EQ(stranky.join(u'|'), QStringLiteral("&Zobrazení|&Barvy|Písma|Úp&ravy|Vodicí čáry|Různé|&Umístění "
                                                 "souborů|Propojení|OpenGL|3D|Jazyky|Web"));
    EXPECT_EQ(f.pg->currentIndex(), 0);
    EXPECT_EQ(f.SirkaMonitoru->text(), QStringLiteral("370"));
    EXPECT_EQ(f.d2->checkedId(), 2);
    EXPECT_EQ(f.d3->checkedId(), 1);
    EXPECT_EQ(f.frSrafyVybranychPrvkuKryti->Hodnota(), 30);
    // The expected text goes through the same Format call, so the check does not depend on which
    // decimal separator is in force.
    EXPECT_EQ(f.eNejmensiTloustkaCaryPx->text(), Format(QStringLiteral("%.3f"), {0.1}));
    EXPECT_EQ(f.eBarevneSchemaPudorys->currentIndex(), 0);
    EXPECT_EQ(f.eBarevneSchemaRozvrzeni->currentIndex(), 1);
    // The sliders count thousandths of a pixel: 50000 is 50 px, 10000 is 10 px and 5000 is 5 px.
    EXPECT_EQ(f.tbVzdalenostProVyberPrvkuPx->value(), 50000);
    EXPECT_EQ(f.tbVzdalenostProVyberBoduPx->value(), 10000);
    EXPECT_EQ(f.tbZakladniVelikostSymboluPx->value(), 5000);
    EXPECT_EQ(f.eLeve3D->checkedId(), 2);
    EXPECT_EQ(f.eTiskWmsRozliseni->currentText(), QStringLiteral("250"));
    EXPECT_EQ(f.eTiskRozliseni->currentText(), QStringLiteral("600"));
    EXPECT_TRUE(f.eAutoSave->isChecked());
    // The check box and this interval are both stored in the one number AutoSave, where 0 means
    // unchecked.
    EXPECT_EQ(f.eAutoSaveDelay->value(), 5);
    EXPECT_EQ(f.eStdCenik->currentText(), QStringLiteral("---"));
    EXPECT_EQ(f.eTexturyMaxSize->currentText(), QStringLiteral("1024 x 1024 bodů"));
    EXPECT_EQ(f.eNoveKresbySize->currentText(), QStringLiteral("1024 x 1024 bodů"));
    EXPECT_EQ(f.eTexturyCacheSize->value(), 200);
    EXPECT_EQ(f.eHttpCacheVelikostMB->text(), QStringLiteral("2000"));
    EXPECT_EQ(f.eHttpProxyPassword->echoMode(), QLineEdit::Password);
    StiskniEsc(f);
  });
}

// What the user types, and what OK puts in force.
TEST_F(ConfigForm, OkChecksAndClampsTheValues) {
  // Each row names the case, enters values in the open dialog and checks the settings after OK.
  // Values out of range are moved to the nearest limit, such as 20000 to 10000 for the PDF
  // resolution, and an empty cache size becomes the lower limit 1. Text that is no number in a
  // pick distance box gives 50.
  const struct {
    const char* Co;
    std::function<void(TConfigForm&)> Zadej;
    std::function<void(const tConfig&)> Over;
  } pripady[] = {
      {"thinnest line 0.01", [](TConfigForm& f) { f.eNejmensiTloustkaCaryPx->setText(QStringLiteral("0")); },
       [](const tConfig& k) { EXPECT_FLOAT_EQ(k.NejmensiTloustkaCaryPx, 0.05f); }},
      {"thinnest line 5", [](TConfigForm& f) { f.eNejmensiTloustkaCaryPx->setText(QStringLiteral("5")); },
       [](const tConfig& k) { EXPECT_FLOAT_EQ(k.NejmensiTloustkaCaryPx, 3.0f); }},
      {"print resolution 5", [](TConfigForm& f) { f.eTiskRozliseni->setCurrentText(QStringLiteral("5")); },
       [](const tConfig& k) { EXPECT_EQ(k.TiskRozliseni, 10); }},
      {"PDF resolution 20000", [](TConfigForm& f) { f.ePdfRozliseni->setCurrentText(QStringLiteral("20000")); },
       [](const tConfig& k) { EXPECT_EQ(k.PdfRozliseni, 10000); }},
      {"WMS resolution from the list", [](TConfigForm& f) { f.eTiskWmsRozliseni->setCurrentIndex(0); },
       [](const tConfig& k) { EXPECT_EQ(k.TiskWmsRozliseni, 100); }},
      {"cache size empty", [](TConfigForm& f) { f.eHttpCacheVelikostMB->clear(); },
       [](const tConfig& k) { EXPECT_EQ(k.HttpCacheVelikostMB, 1); }},
      {"cache size 200000", [](TConfigForm& f) { f.eHttpCacheVelikostMB->setText(QStringLiteral("200000")); },
       [](const tConfig& k) { EXPECT_EQ(k.HttpCacheVelikostMB, 100000); }},
      {"cache age 0, interval 99999",
       [](TConfigForm& f) {
         // The two boxes test opposite ends: 0 is raised to 1 and 99999 is lowered to 10000.
         f.eHttpCacheMaxStariDni->setText(QStringLiteral("0"));
         f.eHttpCacheIntervalUkliduHodiny->setText(QStringLiteral("99999"));
       },
       [](const tConfig& k) {
         EXPECT_EQ(k.HttpCacheMaxStariDni, 1);
         EXPECT_EQ(k.HttpCacheIntervalUkliduHodiny, 10000);
       }},
      {"pick distance x", [](TConfigForm& f) { f.eVzdalenostProVyberPrvkuPx->setText(QStringLiteral("x")); },
       [](const tConfig& k) { EXPECT_EQ(k.VzdalenostProVyberPrvkuPx, 50); }},
      {"pick distance 700", [](TConfigForm& f) { f.eVzdalenostProVyberPrvkuPx->setText(QStringLiteral("700")); },
       [](const tConfig& k) { EXPECT_EQ(k.VzdalenostProVyberPrvkuPx, 600); }},
      {"point pick 0, symbol 300",
       [](TConfigForm& f) {
         // Again both ends at once: 0 is raised to 1 and 300 is lowered to 200.
         f.eVzdalenostProVyberBoduPx->setText(QStringLiteral("0"));
         f.eZakladniVelikostSymboluPx->setText(QStringLiteral("300"));
       },
       [](const tConfig& k) {
         EXPECT_EQ(k.VzdalenostProVyberBoduPx, 1);
         EXPECT_EQ(k.ZakladniVelikostSymboluPx, 200);
       }},
      {"autosave unchecked", [](TConfigForm& f) { f.eAutoSave->setChecked(false); },
       [](const tConfig& k) { EXPECT_EQ(k.AutoSave, 0); }},
      {"photo folder with a colon",
       [](TConfigForm& f) { f.eProjekty_SlozkaFotografieKPrvku->setText(QStringLiteral(" a:b ")); },
       [](const tConfig& k) { EXPECT_EQ(k.Projekty_SlozkaFotografieKPrvku, QStringLiteral("a_b")); }},
      {"folders trimmed", [](TConfigForm& f) { f.eSlozka_Data->setText(QStringLiteral("  /data/tvl  ")); },
       [](const tConfig& k) { EXPECT_EQ(k.Slozka_Data, QStringLiteral("/data/tvl")); }},
      {"radio groups and lists",
       [](TConfigForm& f) {
         // The radio buttons are looked up by their id in the group, and that id is the number
         // stored; for the lists it is the index of the chosen line.
         f.d2->button(0)->click();
         f.eLevePudorys->button(3)->click();
         f.eBarevneSchemaTeren->setCurrentIndex(1);
         f.eJazykSestavy->setCurrentIndex(1);
         f.eTexturyMaxSize->setCurrentIndex(6);
       },
       [](const tConfig& k) {
         EXPECT_EQ(k.DalsiOkna2D, 0);
         EXPECT_EQ(k.LevePudorys, 3);
         EXPECT_EQ(k.BarevneSchemaTeren, 1);
         EXPECT_EQ(k.JazykSestavy, 1);
         EXPECT_EQ(k.TexturyMaxSize, 6);
       }},
      {"hatching opacity 0 turns it off", [](TConfigForm& f) { f.frSrafyVybranychPrvkuKryti->NastavHodnota(0); },
       [](const tConfig& k) { EXPECT_FALSE(k.SrafyVybranychPrvkuZobrazit()); }},
      {"proxy trimmed", [](TConfigForm& f) { f.eHttpProxyServer->setText(QStringLiteral(" proxy.example ")); },
       [](const tConfig& k) { EXPECT_EQ(k.HttpProxyServer, QStringLiteral("proxy.example")); }},
  };
  for (const auto& p : pripady) {
    // Each row starts from factory settings, so a value put in force by the row before cannot make
    // this one pass.
    NahradKonfiguraci(std::make_unique<tConfig>());
    Konfigurace().AutoSaveCfg = false;
    const TModalResult r = Spust([&](TConfigForm& f) {
      f.eAutoSaveCfg->setChecked(false);
      p.Zadej(f);
      KlikniOkNastaveni(f);
    });
    EXPECT_EQ(r, mrOk) << p.Co;
    p.Over(Konfigurace());
    // Corrections are made silently: a message here would mean the value was refused rather than
    // clamped.
    EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << p.Co;
  }
}

// A bad number keeps the dialog open on its box and the settings in force unchanged;
// the boxes are checked in the order of the pages.
TEST_F(ConfigForm, ABadNumberKeepsTheDialogOpenOnItsBox) {
  // Box is the object name of the widget expected to get the focus. Where Zprava is null the
  // wording is not checked, only that exactly one message appeared.
  const struct {
    std::function<void(TConfigForm&)> Zadej;
    const char* Box;
    const char* Zprava;
  } pripady[] = {
      {[](TConfigForm& f) {
         // Two boxes are wrong at once and only the one checked first may be reported, so this row
         // also tests the order of checking.
         f.SirkaMonitoru->setText(QStringLiteral("12a"));
         f.eTiskRozliseni->setCurrentText(QStringLiteral("abc"));
       },
       "SirkaMonitoru", "Hodnota (celé číslo) je chybně zadána."},
      {[](TConfigForm& f) {
         // Here too the second bad box must stay unreported, because checking stops at the first
         // one.
         f.eNejmensiTloustkaCaryPx->setText(QStringLiteral("1+"));
         f.eHttpCacheVelikostMB->setText(QStringLiteral("abc"));
       },
       "eNejmensiTloustkaCaryPx", nullptr},
      {[](TConfigForm& f) { f.eTiskRozliseni->setCurrentText(QStringLiteral("abc")); }, "eTiskRozliseni",
       "Hodnota (celé číslo) je chybně zadána."},
      {[](TConfigForm& f) { f.ePdfRozliseni->setCurrentText(QStringLiteral("6OO")); }, "ePdfRozliseni",
       "Hodnota (celé číslo) je chybně zadána."},
      {[](TConfigForm& f) { f.eHttpCacheIntervalUkliduHodiny->setText(QStringLiteral("30h")); },
       "eHttpCacheIntervalUkliduHodiny", "Hodnota (celé číslo) je chybně zadána."},
  };
  for (const auto& p : pripady) {
    // Cleared for each row, so that the count of one message below belongs to this row alone.
    ZaznamDialogu().Vymaz();
    const QByteArray pred = ZapsanaKonfigurace(Konfigurace());
    QString fokus;
    bool otevreny = false;
    const TModalResult r = Spust([&](TConfigForm& f) {
      // Shown explicitly, so that isVisible() after the click tells whether OK has closed the
      // dialog.
      f.show();
      p.Zadej(f);
      KlikniOkNastaveni(f);
      // Visibility and focus are read before Esc, which closes the dialog and would hide the
      // answer.
      otevreny = f.isVisible();
      // Asking the dialog for its focus widget works even when its window is not the active one,
      // which QApplication::focusWidget() would require.
      fokus = f.focusWidget() ? f.focusWidget()->objectName() : QString();
      StiskniEsc(f);
    });
    EXPECT_EQ(r, mrCancel) << p.Box;
    EXPECT_TRUE(otevreny) << p.Box;
    EXPECT_EQ(fokus, QString::fromLatin1(p.Box));
    // Fatal on purpose, because the next check takes the first message from the list.
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u) << p.Box;
    if (p.Zprava) EXPECT_TRUE(ZaznamDialogu().Texty().constFirst().contains(QString::fromUtf8(p.Zprava))) << p.Box;
    EXPECT_EQ(ZapsanaKonfigurace(Konfigurace()), pred) << p.Box;
  }
}

// Unchecking only disables the interval box and leaves its 12 in place, so checking it again
// stores 12 and not the factory 5.
TEST_F(ConfigForm, UncheckingAutosaveKeepsTheIntervalForLater) {
  Spust([](TConfigForm& f) {
    f.eAutoSaveDelay->setValue(12);
    f.eAutoSave->setChecked(false);
    EXPECT_FALSE(f.eAutoSaveDelay->isEnabled());
    f.eAutoSave->setChecked(true);
    EXPECT_TRUE(f.eAutoSaveDelay->isEnabled());
    EXPECT_EQ(f.eAutoSaveDelay->value(), 12);
    KlikniOkNastaveni(f);
  });
  EXPECT_EQ(Konfigurace().AutoSave, 12);
}

TEST_F(ConfigForm, PixelBoxesAndSlidersFollowEachOther) {
  // The format settings are global and the fixture does not restore them, so the test keeps a
  // copy. The comma is set because the numbers below are typed with one.
  const TFormatSettings puvodni = FormatSettings();
  FormatSettings().DecimalSeparator = u',';
  Spust([](TConfigForm& f) {
    // The box holds pixels and the slider thousandths of them, so 7,5 becomes 7500.
    f.eZakladniVelikostSymboluPx->setText(QStringLiteral("7,5"));
    EXPECT_EQ(f.tbZakladniVelikostSymboluPx->value(), 7500);
    // 99 px would be 99000, beyond the slider's end at 30000, which is 30 px.
    f.eVzdalenostProVyberBoduPx->setText(QStringLiteral("99"));
    EXPECT_EQ(f.tbVzdalenostProVyberBoduPx->value(), 30000) << "clamped to the slider";
    // A number still being typed, with nothing after the comma, already counts as 1 and moves the
    // slider to 1000.
    f.eVzdalenostProVyberBoduPx->setText(QStringLiteral("1,"));
    EXPECT_EQ(f.tbVzdalenostProVyberBoduPx->value(), 1000);
    // The other direction: 12000 on the slider is written into the box, and into the slider's
    // hint, as 12 without decimals.
    f.tbVzdalenostProVyberPrvkuPx->setValue(12000);
    EXPECT_EQ(f.eVzdalenostProVyberPrvkuPx->text(), QStringLiteral("12"));
    EXPECT_EQ(f.tbVzdalenostProVyberPrvkuPx->toolTip(), QStringLiteral("12"));
    KlikniOkNastaveni(f);
  });
  FormatSettings() = puvodni;
  EXPECT_DOUBLE_EQ(Konfigurace().ZakladniVelikostSymboluPx, 7.5);
  EXPECT_DOUBLE_EQ(Konfigurace().VzdalenostProVyberPrvkuPx, 12);
}

TEST_F(ConfigForm, StornoLeavesTheSettingsAsTheyWere) {
  const QByteArray pred = ZapsanaKonfigurace(Konfigurace());
  const TModalResult r = Spust([](TConfigForm& f) {
    f.SirkaMonitoru->setText(QStringLiteral("500"));
    f.frBarevneSchema0->eBarvaPlochy->NastavBarvaBgra(0xFF123456);
    f.eBarevneSchemaPudorys->setCurrentIndex(1);
    f.eHttpProxyPassword->setText(QStringLiteral("tajne"));
    // If Esc let this setting through, Config.dat would be written, so the missing file at the end
    // shows that nothing was saved.
    f.eAutoSaveCfg->setChecked(true);
    StiskniEsc(f);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(ZapsanaKonfigurace(Konfigurace()), pred);
  // Checked on its own, because the password is kept out of Config.dat and the comparison of bytes
  // may not reveal it.
  EXPECT_TRUE(Konfigurace().HttpProxyPassword.isEmpty());
  EXPECT_FALSE(QFile::exists(SouborKonfigurace()));
}

// The factory colours of each frame, shown at once and in force only after OK.
TEST_F(ConfigForm, FactoryColoursOfEachScheme) {
  // Splits a colour into red, green and blue and drops the alpha, which is therefore not compared:
  // 0xFFFF3300 gives 255, 51, 0.
  const auto Rgb = [](TAlphaColor c) { return std::make_tuple(int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)); };
  using tRgb = std::tuple<int, int, int>;
  // The six colours stand in the same order as the array read from the frame below: background,
  // selected, point, point 1, active point, guide lines. Positions 0 and 4 are used again after
  // OK.
  const struct {
    bool Svetle;
    std::array<tRgb, 6> Barvy;
  } pripady[] = {
      {true, {tRgb{255, 255, 255}, {255, 51, 0}, {255, 51, 0}, {0, 0, 255}, {0, 153, 255}, {51, 153, 255}}},
      {false, {tRgb{0, 0, 0}, {255, 0, 0}, {255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {51, 153, 255}}},
  };
  for (const auto& p : pripady) {
    NahradKonfiguraci(std::make_unique<tConfig>());
    Konfigurace().AutoSaveCfg = false;
    const int s = p.Svetle ? 1 : 0;
    // Grey occurs in neither factory scheme, so the reset must visibly change both colours, and
    // the snapshot taken next holds the grey ones.
    Konfigurace().BarevnaSchemata[s].BarvaPlochyBgra = 0xFF808080;
    Konfigurace().BarevnaSchemata[s].BarvaAktBoduBgra = 0xFF808080;
    const QByteArray pred = ZapsanaKonfigurace(Konfigurace());
    // The cancelled pass comes first: the second one expects to find the grey still in force,
    // which holds only if Esc discarded the reset.
    for (bool ok : {false, true}) {
      Spust([&](TConfigForm& f) {
        TfrBarevneSchemaFrame* ramec = p.Svetle ? f.frBarevneSchema1 : f.frBarevneSchema0;
        EXPECT_EQ(ramec->eBarvaPlochy->BarvaBgra(), 0xFF808080u);
        ramec->aTovarniNastaveni->trigger();
        tConfigBarvy b;
        // Reads the colours the frame is working with, not those in force, which are still the
        // grey ones at this point.
        ramec->Ziskej(b);
        const std::array<TAlphaColor, 6> barvy = {b.BarvaPlochyBgra,  b.BarvaVybranychBgra,
                                                  b.BarvaBoduBgra,    b.BarvaBodu1Bgra,
                                                  b.BarvaAktBoduBgra, b.BarvaVodicichCarBgra};
        for (size_t i = 0; i < barvy.size(); ++i) EXPECT_EQ(Rgb(barvy[i]), p.Barvy[i]) << p.Svetle << i;
        if (ok)
          KlikniOkNastaveni(f);
        else
          StiskniEsc(f);
      });
      if (!ok) EXPECT_EQ(ZapsanaKonfigurace(Konfigurace()), pred);
    }
    EXPECT_EQ(Rgb(Konfigurace().BarevnaSchemata[s].BarvaPlochyBgra), p.Barvy[0]);
    EXPECT_EQ(Rgb(Konfigurace().BarevnaSchemata[s].BarvaAktBoduBgra), p.Barvy[4]);
  }
}

TEST_F(ConfigForm, ConfigDatIsWrittenOnlyWhenSettingsAreSavedOnEveryChange) {
  // The pass that saves comes last, so its file is still there to be loaded after the loop. The
  // file is removed before each pass, so its presence is that pass's doing.
  for (bool ukladat : {false, true}) {
    QFile::remove(SouborKonfigurace());
    Spust([&](TConfigForm& f) {
      f.eAutoSaveCfg->setChecked(ukladat);
      f.SirkaMonitoru->setText(QStringLiteral("420"));
      KlikniOkNastaveni(f);
    });
    EXPECT_EQ(QFile::exists(SouborKonfigurace()), ukladat);
  }
  tConfig nactena;
  nactena.NactiZeSouboru({SlozkaKonfigurace}, QStringLiteral("Config.dat"), true);
  EXPECT_EQ(nactena.SirkaMonitoru, 420);
}

// The proxy password is shown masked and goes to the keyring, never into Config.dat.
TEST_F(ConfigForm, TheProxyPasswordGoesToTheKeyring) {
  auto pamet = std::make_unique<tPametHesel>();
  // Ownership moves to NastavUlozisteHesel, so this plain pointer is the only way to look inside
  // afterwards. It must not be used once the store is replaced at the end of the test.
  tPametHesel* hesla = pamet.get();
  NastavUlozisteHesel(std::move(pamet));
  Spust([](TConfigForm& f) {
    f.eAutoSaveCfg->setChecked(true);
    f.eHttpProxyPassword->setText(QStringLiteral("Heslo-123"));
    EXPECT_EQ(f.eHttpProxyPassword->displayText(), QString(9, u'*'));
    KlikniOkNastaveni(f);
  });
  EXPECT_EQ(Konfigurace().HttpProxyPassword, QStringLiteral("Heslo-123"));
  EXPECT_TRUE(hesla->Hesla.values().contains(QStringLiteral("Heslo-123")));
  QFile soubor(SouborKonfigurace());
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray obsah = soubor.readAll();
  const QString heslo = QStringLiteral("Heslo-123");
  // Looks for the password as UTF-16, two bytes for each of its nine characters, so 18 bytes; the
  // next check looks for it as 8-bit text.
  EXPECT_FALSE(obsah.contains(QByteArray(reinterpret_cast<const char*>(heslo.utf16()), heslo.size() * 2)));
  EXPECT_FALSE(obsah.contains("Heslo-123"));
  NastavUlozisteHesel(nullptr);
}

// The adjusted-texture cache is emptied only when the texture size changed or its budget
// got smaller; its budget follows the setting.
TEST_F(ConfigForm, TheAdjustedTextureCacheIsClearedOnlyWhenItMust) {
  // Measured against the factory state of size index 4 and 200 MB: a larger budget of 300 keeps
  // the cache, a smaller one of 64 empties it, another size index empties it even with the budget
  // unchanged, and no change keeps it.
  const struct {
    int MaxSize;
    int CacheMB;
    bool Vymazat;
  } pripady[] = {{4, 300, false}, {4, 64, true}, {5, 200, true}, {4, 200, false}};
  QImage obraz(64, 64, QImage::Format_RGB32);
  obraz.fill(Qt::darkGreen);
  for (const auto& p : pripady) {
    // Puts the factory size and budget back as the starting point, since the decision depends on
    // the difference between the old and new values.
    NahradKonfiguraci(std::make_unique<tConfig>());
    Konfigurace().AutoSaveCfg = false;
    UpraveneTextury().ClearAll();
    // Puts a single entry into the cache, so that the count after OK is either 1, kept, or 0,
    // emptied.
    UpraveneTextury().GetTextureBmp(tTexturaId(utVestavena, 1), obraz, 20, 0, 0);
    ASSERT_EQ(UpraveneTextury().Count(), 1);
    Spust([&](TConfigForm& f) {
      f.eTexturyMaxSize->setCurrentIndex(p.MaxSize);
      f.eTexturyCacheSize->setValue(p.CacheMB);
      KlikniOkNastaveni(f);
    });
    EXPECT_EQ(UpraveneTextury().Count(), p.Vymazat ? 0 : 1) << p.MaxSize << " " << p.CacheMB;
  }
  // The cache is shared and outlives the test, so the entry is dropped and the limit set back to
  // the one for the factory 200 MB.
  UpraveneTextury().ClearAll();
  UpraveneTextury().SetMaxSize(LimitUpravenychTextur(200));
}

// The size chosen for new-style plant drawings is the size they load at from then on.
TEST_F(ConfigForm, NewPlantDrawingsLoadAtTheChosenSize) {
  // The size is 256 doubled index times, so index 3 gives 2048. Index 2 comes last and leaves the
  // factory size of 1024 in force.
  for (const auto& [index, velikost] : {std::pair{0, 256}, std::pair{3, 2048}, std::pair{2, 1024}}) {
    Konfigurace().AutoSaveCfg = false;
    Spust([&](TConfigForm& f) {
      f.eNoveKresbySize->setCurrentIndex(index);
      KlikniOkNastaveni(f);
    });
    EXPECT_EQ(NoveKresby().NacitatVelikost(), velikost) << index;
  }
}

TEST_F(ConfigForm, HintsFollowTheSetting) {
  // Going through both values means that at least one pass really changes the state, whatever it
  // was before.
  for (bool zobrazit : {false, true}) {
    Spust([&](TConfigForm& f) {
      f.eBublinkovaNapoveda->setChecked(zobrazit);
      KlikniOkNastaveni(f);
    });
    EXPECT_EQ(ZobrazujeBublinkovouNapovedu(), zobrazit);
  }
}

// A folder the start-up INI fixes cannot be edited; the labels open the folders in use.
TEST_F(ConfigForm, FoldersFixedByTheStartUpIniAreLocked) {
  // Set before the dialog is built. The fixture puts NastaveniIni back, but the two folder
  // variables below are restored by the test itself.
  NastaveniIni.DirData = QStringLiteral("/srv/tvl/data");
  const QString puvodniData = SlozkaDat, puvodniTextury = SlozkaTextur;
  SlozkaDat = QStringLiteral("/srv/tvl/data/");
  SlozkaTextur.clear();
  // Must exist while the labels are clicked, as it records what would be opened.
  tZaznamSpousteniVeHre spousteni;
  Spust([](TConfigForm& f) {
    f.show();
    EXPECT_TRUE(f.eSlozka_Data->isReadOnly());
    // isHidden() tells whether the lock itself was hidden, whereas isVisible() would also be false
    // when its page is not the current one. Lock 3 belongs to the data folder and lock 0 to the
    // projects.
    EXPECT_FALSE(f.imgZamky[3]->isHidden());
    EXPECT_EQ(f.imgZamky[3]->toolTip(),
              QStringLiteral("Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru."));
    EXPECT_FALSE(f.eSlozka_Projekty->isReadOnly());
    EXPECT_TRUE(f.imgZamky[0]->isHidden());
    EXPECT_EQ(f.lSlozky[2]->text(), QStringLiteral("-"));
    // The textures folder is empty, so its label shows a dash and this click must open nothing.
    QTest::mouseClick(f.lSlozky[2], Qt::LeftButton);
    QTest::mouseClick(f.lSlozky[3], Qt::LeftButton);
    StiskniEsc(f);
  });
  SlozkaDat = puvodniData;
  SlozkaTextur = puvodniTextury;
  // Exactly one address is expected, with the closing slash of SlozkaDat, the folder in use, and
  // not the INI's form without it.
  EXPECT_EQ(spousteni.Otevrene, QStringList{QStringLiteral("file:///srv/tvl/data/")});
}

// The clean-up of the disk caches is offered once a maintenance module is there; OK lets
// it plan again.
TEST_F(ConfigForm, TheCacheCleanUpRunsThroughTheMaintenanceModule) {
  Spust([](TConfigForm& f) {
    EXPECT_FALSE(f.aHttpUklid->isEnabled());
    StiskniEsc(f);
  });
  tUdrzbaTestu udrzba;
  // Only the address is registered, so the object has to outlive the dialog; TearDown unregisters
  // it.
  NastavUdrzbu(&udrzba);
  Spust([](TConfigForm& f) {
    EXPECT_TRUE(f.aHttpUklid->isEnabled());
    f.aHttpUklid->trigger();
    KlikniOkNastaveni(f);
  });
  // One clean-up, requested to run at once, comes from the action. OK adds a single Init call and
  // no clean-up of its own.
  EXPECT_EQ(udrzba.Uklidy, QList<bool>{true});
  EXPECT_EQ(udrzba.Inicializace, 1);
}

// Runs the dialog over a main window with an open plan. The base class sets up first and is torn
// down first, so the windows are taken down while the test's settings are still in force.
class ConfigFormSOkny : public tHlavniOknoSPlanem {
protected:
  void SetUp() override {
    tHlavniOknoSPlanem::SetUp();
    fPuvodni = std::make_unique<tConfig>();
    fPuvodni->Assign(&Konfigurace());
    auto nova = std::make_unique<tConfig>();
    nova->AutoSaveCfg = false;
    NahradKonfiguraci(std::move(nova));
  }
  void TearDown() override {
    tHlavniOknoSPlanem::TearDown();
    NahradKonfiguraci(std::move(fPuvodni));
  }
  std::unique_ptr<tConfig> fPuvodni;
};

// "světlá pracovní plocha" for plans repaints the open plan white; the active view hears 1097.
TEST_F(ConfigFormSOkny, ALightPlanSchemeRepaintsTheOpenPlan) {
  // The pixel near the corner of this small picture shows the bare background: black in scheme 0,
  // which is the factory choice for plans, and white in scheme 1.
  Plan->resize(200, 150);
  Plan->Vykresli();
  EXPECT_EQ(QColor(Plan->Obraz().pixel(5, 5)), QColor(Qt::black));
  TConfigForm f(Hlavni.get());
  NaplanujModalniKrok([&](QDialog&) {
    f.eBarevneSchemaPudorys->setCurrentIndex(1);
    KlikniOkNastaveni(f);
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  Plan->Vykresli();
  EXPECT_EQ(QColor(Plan->Obraz().pixel(5, 5)), QColor(Qt::white));

  // Takes the plan's place as the active window to record the commands sent to it. The second
  // dialog changes nothing, so the command must come from OK alone.
  tPrijimaciOkno prijemce(*Plan->Projekt(), toPudorys);
  Hlavni->NastavAktivniOkno(&prijemce);
  TConfigForm g(Hlavni.get());
  NaplanujModalniKrok([&](QDialog&) { KlikniOkNastaveni(g); });
  g.ShowModal();
  // Fatal on purpose, because the next line reads the last element.
  ASSERT_FALSE(prijemce.Prikazy.empty());
  EXPECT_EQ(prijemce.Prikazy.back().first, 1097);
  // The receiver is a local object, so the plan has to become the active window again before it
  // goes out of scope.
  Hlavni->NastavAktivniOkno(Plan);
}

// "Nastavit propojení..." is offered as the main window offers its atlas action.
TEST_F(ConfigFormSOkny, AtlasLinksFollowTheMainWindowsActions) {
  QAction* atlas = Hlavni->Akce(QStringLiteral("aAtlasJavoru"));
  ASSERT_NE(atlas, nullptr);
  for (bool povolena : {false, true}) {
    atlas->setEnabled(povolena);
    int spusteno = 0;
    const auto spojeni = QObject::connect(atlas, &QAction::triggered, [&] { ++spusteno; });
    // Built only after the atlas action has been switched, since the dialog's own action is
    // expected to match that state at once.
    TConfigForm f(Hlavni.get());
    EXPECT_EQ(f.aPropojeniAtlasJavoru->isEnabled(), povolena);
    // Triggering a disabled QAction does nothing, so the count stays 0 in the first pass and
    // reaches 1 in the second.
    f.aPropojeniAtlasJavoru->trigger();
    EXPECT_EQ(spusteno, povolena ? 1 : 0);
    // The connected function refers to this pass's counter, so it must not stay connected into the
    // next pass.
    QObject::disconnect(spojeni);
  }
}

}  // namespace
