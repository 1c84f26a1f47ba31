#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDialogButtonBox>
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
