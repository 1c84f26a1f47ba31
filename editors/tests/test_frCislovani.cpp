// The label-style frame: the pattern repair, enabling by the "Povolit" switch, and the
// style's trip through the clipboard, also from a block another program put there.
#include "editors/frCislovani.h"

#include "databanks/CislovaniRostlin.h"
#include "elements/StavProgramu.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// The program registers its formats at start-up; the test program does it here.
class frCislovani : public ::testing::Test {
protected:
  void SetUp() override { CFCislovaniRostlin = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - číslování rostlin")); }
};

QByteArray Bajty(const tCislovaniRostlinUpresneni0& aStyl) {
  TMemoryStream s;
  aStyl.Put(s);
  return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
}

QByteArray Styl(TfrCislovaniFrame& aRamec) {
  tCislovaniRostlinUpresneni0 s;
  aRamec.ZiskejData(&s);
  return Bajty(s);
}

void VlozDoSchranky(const QByteArray& aData) {
  auto* m = new QMimeData;
  m->setData(MimeTypFormatuSchranky(CFCislovaniRostlin), aData);
  QApplication::clipboard()->setMimeData(m);
}

tCislovaniRostlinUpresneni0 VzorovyStyl() {
  tCislovaniRostlinUpresneni0 s;
  s.Vynuluj(true, false);
  s.Zapnuto = true;
  s.Oznaceni = QStringLiteral("č. *'s");
  s.BarvaPismaBgra = 0xFF1020C0u;
  s.BarvaCaryBgra = 0xFF00A000u;
  s.Kurziva = s.Skrtnute = true;
  s.VelikostPisma = 0.75;
  s.Pismo = QStringLiteral("DejaVu Serif");
  return s;
}

}  // namespace

TEST_F(frCislovani, PatternRepairForExistingAndNewPlants) {
  struct {
    const char* Popis;
    bool Stavajici;
    const char* Vysledek;
  } const pripady[] = {
      {"*", true, "*'s"},           {"*'s", false, "*"},         {"", true, "*'s"},
      {"", false, "*"},             {"  č. * ", true, "č. *'s"}, {"č.", false, "*č."},
      {"*'s", true, "*'s"},         {"(*)'x", false, "(*)"},     {"nr", true, "*nr's"},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(TfrCislovaniFrame::OpravenyPopis(QString::fromUtf8(p.Popis), p.Stavajici), QString::fromUtf8(p.Vysledek))
        << p.Popis << " " << p.Stavajici;

  TfrCislovaniFrame novy;
  novy.Nastav(false, true, false, 2);
  novy.NastavData(nullptr, true);
  novy.ePovolit->click();
  novy.eOznaceni->setText(QStringLiteral("*'s"));
  novy.aOpravaPopisu->trigger();
  EXPECT_EQ(novy.eOznaceni->text(), QStringLiteral("*"));
}

// A category frame switched off greys its controls; a general frame counts as on and
// hides its switch.
TEST_F(frCislovani, SwitchEnablesTheStyle) {
  TfrCislovaniFrame kategorie;
  kategorie.Nastav(false, true, true, 1);
  EXPECT_EQ(kategorie.title(), QStringLiteral("Jehličnan, strom, stávající:"));
  kategorie.NastavData(nullptr, true);
  EXPECT_FALSE(kategorie.ePovolit->isChecked());
  EXPECT_EQ(kategorie.eOznaceni->text(), QStringLiteral("*'s"));
  EXPECT_FALSE(kategorie.eOznaceni->isEnabled());
  EXPECT_FALSE(kategorie.aTucne->isEnabled());
  EXPECT_TRUE(kategorie.aKopirovat->isEnabled());
  kategorie.ePovolit->click();
  EXPECT_TRUE(kategorie.eOznaceni->isEnabled());
  EXPECT_TRUE(kategorie.aTucne->isEnabled());

  TfrCislovaniFrame obecny;
  obecny.Nastav(true, false, false, -1);
  obecny.NastavData(nullptr, false);
  EXPECT_FALSE(obecny.ePovolit->isEnabled());
  EXPECT_TRUE(obecny.eOznaceni->isEnabled());
  EXPECT_EQ(obecny.eOznaceni->text(), QStringLiteral("*"));
}

// Copy from one category, paste into another: the target is switched on and takes
// pattern, colours, styles, size and font exactly; a general frame takes it too. The
// block is exactly the style's record, and "Vložit" follows the clipboard.
TEST_F(frCislovani, ClipboardRoundTrip) {
  QApplication::clipboard()->clear();
  TfrCislovaniFrame zdroj, cil, obecny;
  zdroj.Nastav(false, true, true, 1);
  cil.Nastav(false, true, true, 7);
  obecny.Nastav(true, false, false, -1);
  const tCislovaniRostlinUpresneni0 vzor = VzorovyStyl();
  zdroj.NastavData(&vzor, true);
  cil.NastavData(nullptr, true);
  obecny.NastavData(nullptr, true);
  EXPECT_FALSE(cil.aVlozit->isEnabled());

  zdroj.aKopirovat->trigger();
  const QByteArray blok = QApplication::clipboard()->mimeData()->data(MimeTypFormatuSchranky(CFCislovaniRostlin));
  EXPECT_EQ(blok, Bajty(vzor));
  EXPECT_EQ(blok.size(), 1 + 4 + 2 * 6 + 4 + 4 + 4 + 8 + 4 + 2 * 12);
  EXPECT_TRUE(cil.aVlozit->isEnabled());

  cil.aVlozit->trigger();
  EXPECT_TRUE(cil.ePovolit->isChecked());
  EXPECT_EQ(Styl(cil), Bajty(vzor));
  obecny.aVlozit->trigger();
  tCislovaniRostlinUpresneni0 s;
  obecny.ZiskejData(&s);
  EXPECT_EQ(s.Oznaceni, vzor.Oznaceni);
  EXPECT_EQ(s.Pismo, vzor.Pismo);
  EXPECT_EQ(s.BarvaCaryBgra, vzor.BarvaCaryBgra);

  QApplication::clipboard()->clear();
  EXPECT_FALSE(cil.aVlozit->isEnabled());
}

// Another program's block: bytes after the record are ignored; a short block raises the
// read error and leaves the frame as it was.
TEST_F(frCislovani, ForeignClipboardBlockIsCheckedAgainstItsSize) {
  TfrCislovaniFrame ramec;
  ramec.Nastav(false, true, false, 2);
  ramec.NastavData(nullptr, true);
  const QByteArray pred = Styl(ramec);
  const QByteArray zaznam = Bajty(VzorovyStyl());

  VlozDoSchranky(zaznam.left(zaznam.size() - 3));
  EXPECT_THROW(ramec.aVlozitExecute(), EReadError);
  EXPECT_EQ(Styl(ramec), pred);
  EXPECT_FALSE(ramec.ePovolit->isChecked());

  QByteArray dlouhy = zaznam.left(5);
  dlouhy[1] = '\xFF';
  dlouhy[4] = '\x7F';
  VlozDoSchranky(dlouhy);
  EXPECT_THROW(ramec.aVlozitExecute(), EReadError) << "a length beyond the block";
  EXPECT_EQ(Styl(ramec), pred);

  VlozDoSchranky(zaznam + QByteArray(16, '\x55'));
  ramec.aVlozitExecute();
  EXPECT_EQ(Styl(ramec), zaznam);
  QApplication::clipboard()->clear();
}
