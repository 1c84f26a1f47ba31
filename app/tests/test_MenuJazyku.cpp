// The language menu: the translations beside the program, the choice for the next start,
// and a start in the chosen language. The translation is the test one the build makes,
// which turns a few menu titles German.
#include "app/MainForm.h"
#include "app/MenuJazyku.h"
#include "core/Slozky.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/PracovniProces.h"
#include "platform/Vyjimky.h"
#include "platform/ZvolenyJazyk.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QtEndian>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString Zprava = QStringLiteral(
    "Změna se projeví při příštím spuštění programu.\n\n"
    "This change takes effect the next time you start the program.");

class MenuJazyku : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    fSlozkaProgramu = SlozkaProgramu;
    SlozkaProgramu = DocasnaSlozkaTestu();
    ASSERT_TRUE(QDir().mkpath(SlozkaProgramu + QStringLiteral("bin")));
    fProgram = SlozkaProgramu + QStringLiteral("bin/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Hlavni = std::make_unique<TMainForm>();
  }
  void TearDown() override {
    Hlavni.reset();
    tNastaveni n;
    n.SmazKlic(QStringLiteral("Software\\Borland"));
    n.Uloz();
    // Back to the program's own language for the tests after.
    NactiZvolenyPreklad(fProgram);
    SlozkaProgramu = fSlozkaProgramu;
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
  }
  void Soubor(const QString& aJmeno) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TVL_TESTOVACI_PREKLAD), SlozkaProgramu + QStringLiteral("bin/") + aJmeno));
  }
  void Preklad(const QString& aZkratka) {
    Soubor(QFileInfo(fProgram).fileName() + u'_' + aZkratka + QStringLiteral(".qm"));
  }
  // The item "&Jazyk" of the main window's Tools menu, as the user opens the menu.
  QMenu* Jazyk() {
    auto* nastroje = qobject_cast<QMenu*>(Hlavni->Ovladac(QStringLiteral("mNastroje")));
    if (!nastroje) return nullptr;
    emit nastroje->aboutToShow();
    for (QAction* a : nastroje->actions())
      if (a->menu() && a->menu()->objectName() == QLatin1String("Jazyky")) return a->menu();
    return nullptr;
  }
  void Zvol(const char* aPolozka) {
    QMenu* jazyk = Jazyk();
    ASSERT_TRUE(jazyk);
    auto* a = jazyk->findChild<QAction*>(QLatin1String(aPolozka));
    ASSERT_TRUE(a) << aPolozka;
    a->trigger();
  }
  // The items of the language menu that carry the mark.
  QStringList Zaskrtnute() {
    QStringList jmena;
    if (QMenu* jazyk = Jazyk())
      for (QAction* a : jazyk->actions())
        if (a->isChecked()) jmena << a->objectName();
    return jmena;
  }
  QString Ulozeny() const {
    return tNastaveni().CtiRetezec(QStringLiteral("Software\\Borland\\Locales"), fProgram, QStringLiteral("?"));
  }
  // A new start: the chosen translation loaded, then the main window built.
  bool NovyStart() {
    Hlavni.reset();
    const bool nacten = NactiZvolenyPreklad(fProgram);
    Hlavni = std::make_unique<TMainForm>();
    return nacten;
  }
  QStringList Nabidky() const {
    QStringList texty;
    for (QAction* a : Hlavni->menuBar()->actions()) texty << a->text();
    return texty;
  }
  static QString Zrusit() {
    QDialogButtonBox tlacitka(QDialogButtonBox::Cancel);
    return tlacitka.button(QDialogButtonBox::Cancel)->text();
  }

  std::unique_ptr<TMainForm> Hlavni;
  QString fSlozkaProgramu, fProgram;
};

TEST_F(MenuJazyku, TheMenuListsTheTranslationsBesideTheProgramAndStoresTheChoice) {
  // Neither a file whose abbreviation names no language or an unknown country, nor another
  // program's translation.
  Soubor(QFileInfo(fProgram).fileName() + QStringLiteral("_xyz.qm"));
  Soubor(QFileInfo(fProgram).fileName() + QStringLiteral("_de_XY.qm"));
  Soubor(QStringLiteral("jiny_de.qm"));
  ASSERT_TRUE(Jazyk());
  EXPECT_TRUE(Jazyk()->actions().isEmpty());
  EXPECT_FALSE(Jazyk()->menuAction()->isEnabled());

  Preklad(QStringLiteral("pt_BR"));
  Preklad(QStringLiteral("de"));
  QMenu* jazyk = Jazyk();
  ASSERT_TRUE(jazyk);
  QStringList polozky;
  for (QAction* a : jazyk->actions()) polozky << a->objectName() + u'=' + a->text();
  EXPECT_EQ(polozky, (QStringList{QStringLiteral("Dflt1=[výchozí/default]"), QStringLiteral("de1=German"),
                                  QStringLiteral("pt_BR1=Portuguese (Brazil)")}));
  EXPECT_TRUE(jazyk->menuAction()->isEnabled());
  // The program runs in its own language.
  EXPECT_EQ(Zaskrtnute(), QStringList{QStringLiteral("Dflt1")});

  Zvol("pt_BR1");
  EXPECT_EQ(Ulozeny(), QStringLiteral("pt_BR"));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{Zprava});
  Zvol("Dflt1");
  EXPECT_EQ(Ulozeny(), QString());
  EXPECT_EQ(ZaznamDialogu().Texty(), (QStringList{Zprava, Zprava}));
}

// The choice takes effect at the next start: the program's texts and Qt's own come in the
// chosen language, texts the translation leaves out stay Czech; the default brings the
// Czech back.
TEST_F(MenuJazyku, TheNextStartSpeaksTheChosenLanguage) {
  Preklad(QStringLiteral("de"));
  Zvol("de1");
  EXPECT_EQ(Nabidky().mid(0, 3), (QStringList{QStringLiteral("&Soubor"), QStringLiteral("Úpr&avy"),
                                              QStringLiteral("P&rvek")}));

  ASSERT_TRUE(NovyStart());
  EXPECT_EQ(Nabidky().mid(0, 3), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                              QStringLiteral("P&rvek")}));
  EXPECT_TRUE(Nabidky().contains(QStringLiteral("&Hilfe")));
  ASSERT_TRUE(Jazyk());
  EXPECT_EQ(Jazyk()->title(), QStringLiteral("&Sprache"));
  auto* panel = Hlavni->findChild<QToolBar*>(QStringLiteral("tbEditacePrvku"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("Element bearbeiten"));
  EXPECT_EQ(Zrusit(), QStringLiteral("Abbrechen"));

  Zvol("Dflt1");
  EXPECT_FALSE(NovyStart());
  EXPECT_EQ(Nabidky().mid(0, 2), (QStringList{QStringLiteral("&Soubor"), QStringLiteral("Úpr&avy")}));
  EXPECT_EQ(Zrusit(), QStringLiteral("Zrušit"));
}

// The English translation the program ships, chosen in the menu: the next start and every
// start after it speak English, Qt's own buttons too, until the default is chosen again.
TEST_F(MenuJazyku, TheShippedEnglishIsChosenForEveryStartUntilTheDefault) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(TVL_ANGLICKY_PREKLAD), fProgram + QStringLiteral("_en.qm")));
  ASSERT_TRUE(Jazyk());
  QStringList polozky;
  for (QAction* a : Jazyk()->actions()) polozky << a->objectName() + u'=' + a->text();
  EXPECT_EQ(polozky, (QStringList{QStringLiteral("Dflt1=[výchozí/default]"), QStringLiteral("en1=English")}));
  Zvol("en1");

  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(NovyStart());
    EXPECT_EQ(Nabidky().mid(0, 2), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit")}));
    ASSERT_TRUE(Jazyk());
    EXPECT_EQ(Jazyk()->title(), QStringLiteral("&Language"));
    EXPECT_EQ(Zaskrtnute(), QStringList{QStringLiteral("en1")}) << start;
    EXPECT_EQ(Zrusit(), QStringLiteral("Cancel"));
  }

  Zvol("Dflt1");
  EXPECT_FALSE(NovyStart());
  EXPECT_EQ(Nabidky().mid(0, 2), (QStringList{QStringLiteral("&Soubor"), QStringLiteral("Úpr&avy")}));
  EXPECT_EQ(Zrusit(), QStringLiteral("Zrušit"));
  EXPECT_EQ(Zaskrtnute(), QStringList{QStringLiteral("Dflt1")});
}

// A translation chosen once and deleted since: the program starts in its own language,
// without a word about it.
TEST_F(MenuJazyku, AChosenTranslationThatIsGoneFallsBackToTheDefault) {
  Preklad(QStringLiteral("de"));
  Zvol("de1");
  ASSERT_TRUE(QFile::remove(fProgram + QStringLiteral("_de.qm")));
  ZaznamDialogu().Vymaz();
  EXPECT_FALSE(NovyStart());
  EXPECT_EQ(Nabidky().constFirst(), QStringLiteral("&Soubor"));
  EXPECT_EQ(Zrusit(), QStringLiteral("Zrušit"));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_FALSE(Jazyk()->menuAction()->isEnabled());
}

// A translation damaged after its header would end the program at its first translated
// text, before the language menu could be reached: the start goes on in Czech and says
// why. The damage: 2,000 bytes changed, a message's offset past the messages, a length
// past the file, a table of contexts of no size.
TEST_F(MenuJazyku, ADamagedTranslationStartsTheProgramInCzechWithAMessage) {
  const QString soubor = fProgram + QStringLiteral("_en.qm");
  ASSERT_TRUE(QFile::copy(QStringLiteral(TVL_ANGLICKY_PREKLAD), soubor));
  Zvol("en1");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray cely = f.readAll();
  f.close();
  // The blocks by their tag: the contexts (0x2f), the hashes with the offsets (0x42), the messages (0x69).
  const auto blok = [&](char aZnacka) {
    for (qsizetype p = 16; p + 5 <= cely.size();) {
      const qsizetype delka = qFromBigEndian<quint32>(cely.constData() + p + 1);
      if (cely[p] == aZnacka) return p + 5;
      p += 5 + delka;
    }
    return qsizetype{-1};
  };
  const qsizetype odkazy = blok(0x42), zpravy = blok(0x69), kontexty = blok(0x2f);
  ASSERT_GT(odkazy, 0);
  ASSERT_GT(zpravy, 0);
  QByteArray zmenene = cely, odkaz = cely, delka = cely, kontext = cely;
  QRandomGenerator nahoda(71);
  for (int i = 0; i < 2000; ++i)
    zmenene[16 + nahoda.bounded(cely.size() - 16)] = static_cast<char>(nahoda.bounded(256));
  qToBigEndian<quint32>(0x7FFFFF00, odkaz.data() + odkazy + 4);
  // The first message's first field with a length: its length past the file.
  qToBigEndian<quint32>(0xFFFFFFF0, delka.data() + zpravy + 1);
  std::vector<const QByteArray*> poskozene{&zmenene, &odkaz, &delka};
  // lrelease writes the table of contexts only when asked to compress.
  if (kontexty > 0) {
    qToBigEndian<quint16>(0, kontext.data() + kontexty);
    poskozene.push_back(&kontext);
  }
  for (const QByteArray* poskozeny : poskozene) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*poskozeny);
    f.close();
    Hlavni.reset();
    QString zprava;
    EXPECT_FALSE(NactiZvolenyPreklad(fProgram, &zprava));
    EXPECT_EQ(zprava, QStringLiteral("Překlad programu (soubor \"%1\") je poškozený, program proto běží v češtině. "
                                     "Jiný jazyk lze zvolit v nabídce Nástroje - Jazyk.")
                          .arg(soubor));
    Hlavni = std::make_unique<TMainForm>();
    EXPECT_EQ(Nabidky().mid(0, 2), (QStringList{QStringLiteral("&Soubor"), QStringLiteral("Úpr&avy")}));
    EXPECT_EQ(Zrusit(), QStringLiteral("Zrušit"));
  }
  // The whole file again: English, and no message.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(cely);
  f.close();
  QString zprava;
  EXPECT_TRUE(NactiZvolenyPreklad(fProgram, &zprava));
  EXPECT_TRUE(zprava.isEmpty());
}

// The worker that reads PDF pages and old workbooks for the program answers in the
// language chosen for the program beside it.
TEST(PracovnikVZvolenemJazyce, TheWorkersMessagesComeInTheChosenLanguage) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tvl");
  const auto zprava = [] {
    try {
      SpustPracovnika({QStringLiteral("?")}, {}, QString(), QStringLiteral("x"));
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  EXPECT_EQ(zprava(), QStringLiteral("Neznámá úloha pomocného programu."));
  // The worker is not in Qt's test mode: it reads the settings from the user's own folder.
  tNastaveni n(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/TVL/Tvl.conf"));
  n.ZapisRetezec(KlicZvolenehoJazyka(), program, QStringLiteral("en"));
  n.Uloz();
  EXPECT_EQ(zprava(), QStringLiteral("Unknown task of the helper program."));
  n.SmazHodnotu(KlicZvolenehoJazyka(), program);
  n.Uloz();
}

}  // namespace
