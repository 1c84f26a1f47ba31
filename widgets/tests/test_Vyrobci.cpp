/*
 * Checks how a maker is looked up by key, what its information dialog shows, and which addresses
 * may be opened. The fixture puts a recorder in place of the real program launcher, so both the
 * direct calls and the dialog's clicks end up in one list of opened addresses that the tests
 * compare. Nothing is really launched while a test runs.
 */
#include "widgets/InformaceOVyrobciForm.h"
#include "widgets/Vyrobci.h"

#include "core/SystemoveSluzby.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/tests/ZaznamSpousteni.h"

namespace {

class Vyrobci : public ::testing::Test {
protected:
  void SetUp() override { NastavSpousteniProgramu(&fZaznam); }
  // The recorder is a member of the fixture, so it is unhooked before the fixture is destroyed;
  // otherwise later launches would go to a dead object.
  void TearDown() override { NastavSpousteniProgramu(nullptr); }
  tZaznamSpousteni fZaznam;
};

}  // namespace

TEST_F(Vyrobci, KeysNamesAndDialogs) {
  const struct {
    const char* Klic;
    const char* Nazev;
    const char* Kratky;
    // Kept apart from the names because the dialog title follows no single rule: the first maker's
    // title carries the full name, the others' the short one.
    const char* Titulek;
  } pripady[] = {
      {"diton", "DITON s.r.o.", "Diton", "Informace o výrobci - DITON s.r.o."},
      {"Diton", "DITON s.r.o.", "Diton", "Informace o výrobci - DITON s.r.o."},
      {"DITON", "DITON s.r.o.", "Diton", "Informace o výrobci - DITON s.r.o."},
      {"herold", "HEROLD Dětský svět a zahrada, s.r.o.", "Herold", "Informace o výrobci - Herold"},
      {"Saternus", "SATERNUS DĚTSKÁ HŘIŠTĚ s.r.o.", "Saternus", "Informace o výrobci - Saternus"},
  };
  for (const auto& p : pripady) {
    const auto v = VyrobciFactory().DejInterface(QString::fromUtf8(p.Klic));
    // Stops the test here for an unknown key, as the next lines dereference the result.
    ASSERT_TRUE(v) << p.Klic;
    EXPECT_EQ(v->NazevVyrobce(), QString::fromUtf8(p.Nazev));
    EXPECT_EQ(v->NazevVyrobceKratky(), QString::fromUtf8(p.Kratky));
    const auto dialog = VyrobciFactory().VytvorFormularSInformacemi(QString::fromUtf8(p.Klic));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(p.Titulek));
  }
  // Letter case is ignored, but the whole key must match: a full company name, an empty text or a
  // key with a trailing space finds neither a class nor a dialog.
  for (const char* neznamy : {"DITON s.r.o.", "", "Diton "}) {
    EXPECT_EQ(VyrobciFactory().DejTridu(QString::fromUtf8(neznamy)), nullptr) << neznamy;
    EXPECT_FALSE(VyrobciFactory().VytvorFormularSInformacemi(QString::fromUtf8(neznamy))) << neznamy;
  }
}

// Addresses come with data: only web links ever leave the program.
TEST_F(Vyrobci, OnlyWebLinksOpen) {
  const struct {
    const char* Adresa;
    bool Otevre;
  } pripady[] = {{"https://www.diton.example/dlazba", true}, {" http://herold.example ", true},
                 {"HTTPS://SATERNUS.EXAMPLE/", true},         {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},              {"/usr/bin/xterm", false},
                 {"ftp://diton.example/", false},             {"", false},
                 {"http://", false},                          {"smb://server/share", false}};
  for (const auto& p : pripady) {
    // Emptied for each address, so the count below is 0 or 1 for this case alone.
    fZaznam.Otevrene.clear();
    EXPECT_EQ(OtevriWebovouStranku(QString::fromUtf8(p.Adresa)), p.Otevre) << p.Adresa;
    EXPECT_EQ(fZaznam.Otevrene.size(), p.Otevre ? 1 : 0) << p.Adresa;
  }
}

TEST_F(Vyrobci, InformationDialogLinks) {
  TInformaceOVyrobciForm f(InformaceHerold());
  f.show();
  QTest::mouseClick(f.eWeb, Qt::LeftButton);
  QTest::mouseClick(f.imgLogo, Qt::LeftButton);
  QTest::mouseClick(f.eEmail, Qt::LeftButton);
  EXPECT_EQ(fZaznam.Otevrene, (QStringList{"https://www.herold.example/", "https://www.herold.example/",
                                           "mailto:info@herold.example"}));
  // An empty e-mail does nothing; a web label that is no web link opens nothing.
  fZaznam.Otevrene.clear();
  // The texts are replaced after the dialog is shown, so this also proves that a click uses the
  // label's current text.
  f.eEmail->setText("  ");
  f.eWeb->setText("file:///etc/passwd");
  QTest::mouseClick(f.eEmail, Qt::LeftButton);
  QTest::mouseClick(f.eWeb, Qt::LeftButton);
  EXPECT_TRUE(fZaznam.Otevrene.isEmpty());
  EXPECT_EQ(f.size(), QSize(767, 483));
  EXPECT_FALSE(f.btnOk->isVisible());
  EXPECT_EQ(f.btnStorno->text(), "Zavřít");
}
