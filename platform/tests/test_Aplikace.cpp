#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

// Throws what the test sets from its event handler, as a command would.
class tVadnyPrijemce : public QObject {
public:
  std::function<void()> Vyhod;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) Vyhod();
    return QObject::event(e);
  }
};

QStringList gHlaseni;
bool gHlaseniSelze = false;

void ZapisDoTestovacihoHlaseni(const QString& aText) {
  if (gHlaseniSelze) throw EFOpenError("Hlaseni.log nelze otevřít");
  gHlaseni << aText;
}

class Aplikace : public ::testing::Test {
protected:
  void SetUp() override {
    gHlaseni.clear();
    gHlaseniSelze = false;
    NastavZapisDoHlaseni(ZapisDoTestovacihoHlaseni);
  }
  void TearDown() override { NastavZapisDoHlaseni(nullptr); }

  void Doruc(std::function<void()> aVyhod) {
    tVadnyPrijemce p;
    p.Vyhod = std::move(aVyhod);
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&p, &e);
  }
};

}  // namespace

TEST_F(Aplikace, NotifySwallowsSilentAbort) {
  Doruc([] { Abort(); });
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_TRUE(gHlaseni.isEmpty());
}

TEST_F(Aplikace, NotifyShowsAndLogsEveryOtherException) {
  struct {
    std::function<void()> Vyhod;
    QString Text;
  } pripady[] = {
      {[] { throw EReadError(QStringLiteral("Soubor je poškozený.")); }, QStringLiteral("Soubor je poškozený.")},
      {[] { throw std::runtime_error("bad thing"); }, QStringLiteral("bad thing")},
      {[] { throw 42; }, QStringLiteral("Neznámá chyba.")},
  };
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    gHlaseni.clear();
    Doruc(p.Vyhod);
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u) << p.Text.toStdString();
    EXPECT_EQ(ZaznamDialogu().Zobrazene[0].Text, p.Text);
    EXPECT_EQ(ZaznamDialogu().Zobrazene[0].Ikona, tIkona::Chyba);
    EXPECT_EQ(gHlaseni, QStringList{p.Text});
  }
}

TEST_F(Aplikace, FailingLogIsIgnoredAfterTheMessage) {
  gHlaseniSelze = true;
  EXPECT_NO_THROW(Doruc([] { throw Exception(QStringLiteral("Chyba")); }));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{"Chyba"});
}

// Qt's own buttons speak Czech under any system language; another language of the
// program replaces the Czech, and one Qt has no translation of leaves Qt's English.
TEST(AplikaceCesky, QtTextsAreCzech) {
  NactiPrekladyQt(QStringLiteral("cs"));
  QDialogButtonBox tlacitka(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(tlacitka.button(QDialogButtonBox::Yes)->text(), "&Ano");
  EXPECT_EQ(tlacitka.button(QDialogButtonBox::Cancel)->text(), "Zrušit");
  for (const auto& [jazyk, ano] : {std::pair{"de", "&Ja"}, {"xx", "&Yes"}, {"cs", "&Ano"}}) {
    NactiPrekladyQt(QLatin1String(jazyk));
    QDialogButtonBox dalsi(QDialogButtonBox::Yes);
    EXPECT_EQ(dalsi.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8(ano)) << jazyk;
  }
}

// What Qt's Czech leaves in English reads Czech in the program's Czech, and only there: the
// type of a folder in the file dialogs and the Enter key in the menus' shortcuts.
TEST(AplikaceCesky, FileDialogsAndKeyNamesAreCzechToo) {
  const QTemporaryDir slozka;
  const QFileInfo info(slozka.path());
  const struct {
    const char *Jazyk, *Slozka, *Klavesa;
  } pripady[] = {{"cs", "Složka", "Alt+Enter"}, {"en", "Folder", "Alt+Return"}, {"cs", "Složka", "Alt+Enter"}};
  for (const auto& p : pripady) {
    NactiPrekladyQt(QLatin1String(p.Jazyk));
    EXPECT_EQ(QFileIconProvider().type(info), QString::fromUtf8(p.Slozka)) << p.Jazyk;
    EXPECT_EQ(QKeySequence(Qt::ALT | Qt::Key_Return).toString(QKeySequence::NativeText), QLatin1String(p.Klavesa))
        << p.Jazyk;
  }
}

// The locale follows the language: numbers, month names and the names of file types as the
// user of the language reads them; Czech again after another language.
TEST(AplikaceCesky, TheLocaleIsThatOfTheLanguage) {
  const struct {
    const char *Jazyk, *Cislo, *Mesic, *Pdf;
  } pripady[] = {{"en", "1,234.5", "December", "PDF document"},
                 {"", "1 234,5", "prosinec", "dokument PDF"},
                 {"cs", "1 234,5", "prosinec", "dokument PDF"}};
  for (const auto& p : pripady) {
    NastavLokalJazyka(QLatin1String(p.Jazyk));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1).replace(QChar(0x00A0), u' '), QLatin1String(p.Cislo)) << p.Jazyk;
    EXPECT_EQ(QLocale().standaloneMonthName(12), QLatin1String(p.Mesic)) << p.Jazyk;
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment(), QString::fromUtf8(p.Pdf))
        << p.Jazyk;
  }
}
