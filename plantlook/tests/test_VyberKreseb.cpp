// The choosers of a plant's 3D drawing: new-style drawings shown as the plant with its
// colours, and flowers' VD2 drawings of the drawing folder in cells of a chosen size.
#include "databanks/Drevina.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/Vdf2Kresba.h"
#include "databanks/tests/KvetinaVd2Testu.h"
#include "plantlook/NahledNoveKresby.h"
#include "plantlook/NoveKresbyVyberForm.h"
#include "plantlook/VzhledKvetinyForm.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Flowers in June (pink) and August (white), fruit in September (red) and October (black).
tDrevina KvetouciDrevina() {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = tpDrevina;
  d.Cha.Vyska = 600;
  d.Cha.Sirka = 400;
  d.Cha.Koruna = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};
  // The leaves have one colour in all months, so the expected leaf colour does not depend on which
  // month a preview picks.
  for (Byte& b : d.Cha.kListy) b = 46;
  d.Cha.Kura = 136;
  // Months are counted from zero, so index 5 is June and index 9 below is October. A zero means
  // that the month has no flowers or fruit.
  d.Cha.kKvety[5] = 212;
  d.Cha.kKvety[7] = 255;
  d.Cha.kPlody[8] = 196;
  d.Cha.kPlody[9] = 16;
  d.Tva.NovyLetni3D = 7;
  return d;
}

class VyberKreseb : public ::testing::Test {
protected:
  // The drawings are held in a store shared by the whole process. A loading size of 256 keeps
  // these tests light, and each supplied drawing has to be defined before a form can list it.
  void SetUp() override {
    NoveKresby().NastavZakladniSlozku(SlozkaDatSestaveni() + QStringLiteral("../Textury/"));
    NoveKresby().SetNacitatVelikost(256);
    for (Integer id : IdyDodavanychNovychKreseb()) NoveKresby().DefinujKresbu(id);
  }
  void TearDown() override {
    // The size goes back to 1024, and the drawings loaded at 256 are thrown away, or later tests
    // would get the small ones.
    NoveKresby().SetNacitatVelikost(1024);
    NoveKresby().OdstranNacteneKresby();
  }
};

// Nothing is saved unless the environment variable names a folder, so a normal run leaves no
// pictures behind.
void UlozSnimekVyberu(QWidget& aOkno, const char* aJmeno) {
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    aOkno.grab().save(QString::fromLocal8Bit(slozka) + u'/' + QLatin1String(aJmeno) + QStringLiteral(".png"));
}

}  // namespace

TEST_F(VyberKreseb, PreviewsTintFlowersAndFruitByTheFirstOrLastMonthThatHasThem) {
  const tDrevina d = KvetouciDrevina();
  // With the last argument false the first month counts: flowers take 212 from June and fruit 196
  // from September. With true, as in the editor case below, the last month counts and fruit takes
  // 16 from October.
  const tSlozkyNahledu vyber = SlozkyNahleduRostliny(d, true, true, true, true, false);
  EXPECT_EQ(vyber.Barvy[3], uint32_t(StandardniPaleta[212]));
  EXPECT_EQ(vyber.Barvy[4], uint32_t(StandardniPaleta[196]));
  EXPECT_EQ(vyber.Barvy[0], uint32_t(StandardniPaleta[46]));
  EXPECT_EQ(vyber.Barvy[1], uint32_t(StandardniPaleta[136]));
  const tSlozkyNahledu editor = SlozkyNahleduRostliny(d, true, true, true, true, true);
  EXPECT_EQ(editor.Barvy[4], uint32_t(StandardniPaleta[16]));
  tDrevina bezPlodu = d;
  std::fill(std::begin(bezPlodu.Cha.kPlody), std::end(bezPlodu.Cha.kPlody), Byte(0));
  // Fruit is asked for, but no month has a colour for it, so the part is switched off. The next
  // line is the opposite case: the plant has flowers, and the caller does not want them.
  EXPECT_FALSE(SlozkyNahleduRostliny(bezPlodu, true, true, true, true, false).Povolene[4]);
  EXPECT_FALSE(SlozkyNahleduRostliny(d, true, true, false, true, false).Povolene[3]);

  // The record editor's picture: the plant, or the background alone for a perennial.
  QLabel obrazek;
  obrazek.resize(120, 120);
  ZobrazNahledNoveKresbyRostliny(&d, &obrazek, true, true, false, false, clWhite);
  const QImage strom = obrazek.pixmap().toImage();
  EXPECT_NE(strom.pixelColor(60, 60), QColor(Qt::white));
  tDrevina trvalka = d;
  trvalka.TypPolozky = tpTrvalka;
  ZobrazNahledNoveKresbyRostliny(&trvalka, &obrazek, true, true, false, false, clWhite);
  const QImage jenPozadi = obrazek.pixmap().toImage();
  // A sample of every seventh pixel is enough to find a drawing on the white ground. ASSERT stops
  // at the first wrong pixel instead of reporting hundreds.
  for (int y = 0; y < jenPozadi.height(); y += 7)
    for (int x = 0; x < jenPozadi.width(); x += 7) ASSERT_EQ(jenPozadi.pixelColor(x, y), QColor(Qt::white));
  // A missing label must be accepted, and the check is simply that the call returns.
  ZobrazNahledNoveKresbyRostliny(&d, nullptr, true, true, true, true, clWhite);
}

TEST_F(VyberKreseb, TheNewDrawingChooserShowsEveryDrawingAsThePlantAndPreselectsItsOwn) {
  const tDrevina d = KvetouciDrevina();
  TNoveKresbyVyberForm f;
  f.Nastav(7, -1, &d);
  f.show();
  ASSERT_EQ(f.Nahledy.size(), IdyDodavanychNovychKreseb().size());
  EXPECT_EQ(f.Radku(), 5);
  // Drawing 7 is the fourth.
  EXPECT_EQ(f.AktSloupec, 3);
  EXPECT_EQ(f.AktRadek, 0);
  EXPECT_TRUE(f.aPouzit->isEnabled());
  UlozSnimekVyberu(f, "NoveKresbyVyber");
  // The cell in column 4 of row 4 would be drawing 4 * 5 + 4 = 24, which does not exist. An empty
  // cell can be selected, but it cannot be used.
  f.VyberBunku(4, 4);
  EXPECT_FALSE(f.aPouzit->isEnabled());
  f.VyberBunku(0, 1);
  f.aPouzitExecute();
  EXPECT_EQ(f.ModalResult(), mrOk);
  // Column 0 of row 1 is index 1 * 5 + 0 = 5, so the chosen id is the sixth in the list.
  EXPECT_EQ(f.vyb_id, IdyDodavanychNovychKreseb()[5]);

  tDrevina trvalka = d;
  trvalka.TypPolozky = tpTrvalka;
  TNoveKresbyVyberForm prazdny;
  prazdny.Nastav(7, -1, &trvalka);
  prazdny.show();
  EXPECT_TRUE(prazdny.Nahledy.empty());
  // A perennial is offered no drawings, yet the grid keeps one row, and nothing can be confirmed.
  EXPECT_EQ(prazdny.Radku(), 1);
  EXPECT_FALSE(prazdny.aPouzit->isEnabled());
}

TEST(VzhledKvetiny, OnlyFilesNamedByAnIdAreOfferedAndNothingMissingIsPreselected) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("kvetiny/");
  QDir().mkpath(slozka);
  ZapisKvetinuVd2(slozka + QStringLiteral("0000002A.vd2"));
  ZapisKvetinuVd2(slozka + QStringLiteral("Rosa canina.vd2"));
  QFile alias(slozka + QStringLiteral("0000002A$.vd2"));
  ASSERT_TRUE(alias.open(QIODevice::WriteOnly));
  alias.write("0000002A");
  alias.close();
  KresbyVdf2().NastavSlozku(slozka);
  TVzhledKvetinyForm f;
  // Drawing 0x99 has no file in the folder, so the form must open with nothing selected rather
  // than fall back to the one drawing there is.
  f.Nastav(46, 212, 0x99);
  f.show();
  // The name 0000002A is read as hexadecimal, which gives 42. The file with a plant's name and the
  // one with "$" after the id are both passed over.
  ASSERT_EQ(f.KresbyId, (std::vector<Cardinal>{42}));
  EXPECT_EQ(f.AktualniIndex(), -1);
  EXPECT_FALSE(f.aOK->isEnabled());
  EXPECT_EQ(f.VychoziKresba, 0u);
  // Showing the form a second time must not select a drawing either.
  f.hide();
  f.show();
  EXPECT_EQ(f.AktualniIndex(), -1);
  // The folder is a setting shared by the process, so it is cleared before the next test.
  KresbyVdf2().NastavSlozku(QString());
}

TEST(VzhledKvetiny, SmallerCellsReflowAndKeepTheCurrentDrawing) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("deset/");
  QDir().mkpath(slozka);
  for (int i = 1; i <= 10; ++i) ZapisKvetinuVd2(slozka + KodKresbyVdf2(Cardinal(i)) + QStringLiteral(".vd2"));
  KresbyVdf2().NastavSlozku(slozka);
  TVzhledKvetinyForm f;
  f.Nastav(46, 212, 7);
  f.show();
  // The width is fixed and the layout called directly, so the number of columns does not depend on
  // the window that the platform gives.
  f.Posuv->setFixedWidth(618);
  f.Rozvrhni();
  ASSERT_EQ(f.KresbyKDispozici.size(), 10u);
  EXPECT_EQ(f.KresbyId[size_t(f.AktualniIndex())], 7u);
  UlozSnimekVyberu(f, "VzhledKvetiny");
  const int pruh = f.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &f);
  f.eVelikost->setValue(50);
  // Each cell takes 50 pixels and a gap of 1, and the last gap is not needed, hence the added 1.
  // The scroll bar and 4 pixels go off first: with a bar of 16 that is 599 / 51, so 11 columns.
  EXPECT_EQ(f.Sloupcu(), (618 + 1 - pruh - 4) / 51);
  // The drawing moves to another row and column when the cells shrink, so the selection has to
  // follow its id and not its place on the screen.
  EXPECT_EQ(f.KresbyId[size_t(f.AktualniIndex())], 7u);
  f.aOKExecute();
  EXPECT_EQ(f.VybralKresbu, 7u);
  KresbyVdf2().NastavSlozku(QString());
}
