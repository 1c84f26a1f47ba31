// The grown tree models of the default databank: every woody plant of the shipped list
// gets the kind of tree its leaves, growth form and crown ask for, faults in the list
// name their line and column, and the kinds grow into trees of their shapes.
#include "tools/ModelyStromu.h"

#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/SnimekModeluStromu.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "resources/VestaveneTextury.h"
#include "testing/TestSupport.h"
#include "tools/HodnotyDrevin.h"
#include "tools/VychoziDreviny.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

// The sources are read from the data folder three levels above the test data, and cleanPath folds
// the steps up into a plain path.
QString Zdroj(const char* aSoubor) {
  return QDir::cleanPath(SlozkaTestovacichDat() + QStringLiteral("../../../data/") + QLatin1String(aSoubor));
}

// Converted on the first call and kept to the end of the run, so the pointers VyberDruhModelu
// picks from this list stay valid between calls and across tests.
const std::vector<tDruhModelu>& DodaneDruhy() {
  static const std::vector<tDruhModelu> druhy = PrevedDruhyModelu(NactiCsv(Zdroj("ModelyStromu/ModelyStromu.csv")));
  return druhy;
}

// Read once and shared by the tests; DrevinaModelu hands out references into this list, so it must
// not be changed or rebuilt.
const std::vector<tVychoziDrevina>& DodaneDreviny() {
  static const std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(Zdroj("Dreviny/Dreviny.csv"));
  return dreviny;
}

// Takes the first plant whose scientific name matches exactly, cultivar and quotes included. An
// unknown name throws, so a plant renamed in the list fails the test with its name instead of
// giving an empty result.
const tDrevina& DrevinaModelu(const char* aNazev) {
  for (const tVychoziDrevina& v : DodaneDreviny())
    if (v.Drevina.DejNazevVedecky() == QString::fromUtf8(aNazev)) return v.Drevina;
  throw Exception(QStringLiteral("no plant %1").arg(QString::fromUtf8(aNazev)));
}

// The bounding box of the opaque pixels.
QRect Obrys(const QImage& aObrazek) {
  // Starts as a null rectangle, which a union ignores, so the box begins at the first opaque
  // pixel. Pixels less than half opaque, such as soft edges, do not widen it.
  QRect r;
  for (int y = 0; y < aObrazek.height(); ++y)
    for (int x = 0; x < aObrazek.width(); ++x)
      if (aObrazek.pixelColor(x, y).alpha() >= 128) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace

TEST(ModelyStromu, EveryShippedWoodyPlantGetsTheKindItsShapeAsksFor) {
  int drevin = 0;
  std::map<QString, int> podleDruhu;
  for (const tVychoziDrevina& v : DodaneDreviny()) {
    // Item types above 9 are not counted as woody here; the second loop below uses the same limit,
    // and the two have to agree.
    if (v.Drevina.TypPolozky > 9) continue;
    ++drevin;
    const tDruhModelu* druh = VyberDruhModelu(DodaneDruhy(), v.Drevina);
    ASSERT_TRUE(druh) << v.Radek;
    // A kind met for the first time starts from zero. The lookup below works the same way: a kind
    // no plant chose reads as 0 and fails.
    ++podleDruhu[druh->Nazev];
  }
  EXPECT_GT(drevin, 400);
  for (const char* druh : {"listnatý kulovitý", "listnatý vejčitý", "listnatý sloupovitý", "listnatý převislý",
                           "listnatý rozložitý", "jehličnan kuželovitý", "jehličnan sloupovitý", "keř"})
    EXPECT_GT(podleDruhu[QString::fromUtf8(druh)], 0) << druh;
  // Fixed pairs of plant and kind, which catch a change in the choosing that still leaves each
  // kind some plants.
  const struct {
    const char* Rostlina;
    const char* Druh;
  } pripady[] = {{"Acer campestre", "listnatý kulovitý"},
                 {"Acer platanoides", "listnatý vejčitý"},
                 {"Populus nigra 'Italica'", "listnatý sloupovitý"},
                 {"Salix x sepulcralis 'Chrysocoma'", "listnatý převislý"},
                 {"Quercus robur", "listnatý rozložitý"},
                 {"Alnus cordata", "listnatý kulovitý"}};
  for (const auto& p : pripady)
    EXPECT_EQ(VyberDruhModelu(DodaneDruhy(), DrevinaModelu(p.Rostlina))->Nazev, QString::fromUtf8(p.Druh)) << p.Rostlina;
  // Conifers grow as conifers, but creeping ones as shrubs; broadleaved shrubs and
  // climbers as shrubs.
  const tTvar plaziva = *TvarKorunyPodleNazvu(QStringLiteral("plazivá"));
  for (const tVychoziDrevina& v : DodaneDreviny()) {
    const tDrevina& d = v.Drevina;
    if (d.TypPolozky > 9) continue;
    const QString druh = VyberDruhModelu(DodaneDruhy(), d)->Nazev;
    // The crown is tested before the leaf type, because a creeping conifer would otherwise be
    // expected among the conifers. The crown is compared as raw bytes, so it must equal the named
    // shape exactly.
    if (std::memcmp(&d.Cha.Koruna, &plaziva, sizeof plaziva) == 0)
      EXPECT_EQ(druh, QStringLiteral("keř")) << v.Radek;
    else if (d.Cha.Typ == 0)
      EXPECT_TRUE(druh.startsWith(QStringLiteral("jehličnan"))) << v.Radek;
    else if (d.Cha.Vzrust != 0)
      EXPECT_EQ(druh, QStringLiteral("keř")) << v.Radek;
  }
}

TEST(ModelyStromu, FaultsNameTheLineAndColumn) {
  const QString hlavicka = QStringLiteral("Nazev,Listy,Vzrust,Koruny,MaterialListu,Prirustek\n");
  const struct {
    const char* Radek;
    const char* Chyba;
  } pripady[] = {{"strom,1,0,*,204,0.5", "line 2, column Prirustek"},
                 {"strom,3,0,*,204,0.01", "line 2, column Listy"},
                 {"strom,1,0,hranatá,204,0.01", "line 2, column Koruny"},
                 {"strom,1,0,*,300,0.01", "line 2, column MaterialListu"},
                 {"strom,1,0,*,204,x", "line 2, column Prirustek"},
                 {",1,0,*,204,0.01", "line 2, column Nazev"},
                 {"strom,1,0,*,204", "line 2: 5 fields"}};
  for (const auto& p : pripady) {
    try {
      PrevedDruhyModelu(RozdelCsv(hlavicka + QString::fromUtf8(p.Radek)));
      // Reached only when the faulty row was accepted. It records the failure without leaving the
      // loop, so the remaining rows are still tried.
      ADD_FAILURE() << p.Radek;
    } catch (const Exception& e) {
      // Only the start of the message is fixed, meaning the place of the fault; the wording after
      // it may change.
      EXPECT_TRUE(e.Message.startsWith(QLatin1String(p.Chyba))) << e.Message.toStdString();
    }
  }
  // A column the reader does not know is refused, not skipped.
  EXPECT_THROW(PrevedDruhyModelu(RozdelCsv(QStringLiteral("Nazev,Neznamy\nstrom,1\n"))), Exception);
  // A sound row: the star for growth is stored as -1, and the two crown names parted by a space
  // become two entries.
  const auto druhy = PrevedDruhyModelu(RozdelCsv(hlavicka + QStringLiteral("strom,1,*,vejčitá kulovitá,204,0.02\n")));
  ASSERT_EQ(druhy.size(), 1u);
  EXPECT_FLOAT_EQ(druhy[0].Definice->fPrirustek, 0.02F);
  EXPECT_EQ(druhy[0].Koruny.size(), 2u);
  EXPECT_EQ(druhy[0].Vzrust, -1);
}

TEST(ModelyStromu, TheBuildWritesAModelForEveryWoodyPlant) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Modely00");
  QDir().mkpath(slozka);
  // A leftover file put in the target folder before the build. If it survived, the folder would
  // hold one file more than the build reports.
  QFile stary(slozka + QStringLiteral("/stary.dat"));
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.close();
  const Integer pocet = VytvorModelyStromu(Zdroj("Dreviny/Dreviny.csv"), Zdroj("ModelyStromu/ModelyStromu.csv"), slozka);
  const QStringList soubory = QDir(slozka).entryList(QDir::Files);
  // Equality also shows that no two models were written under one file name, as the later would
  // replace the earlier and leave fewer files than counted.
  EXPECT_EQ(soubory.size(), pocet) << "the old folder is replaced";
  const tDrevina& vrba = DrevinaModelu("Salix x sepulcralis 'Chrysocoma'");
  tModelStromuDefinice d;
  d.NactiZeSouboru(slozka + u'/' + tModelStromuDefinice::NazevSouboruSModelem(vrba));
  // The hash has to match although the leaf size checked next differs, so the leaf size must stay
  // out of the hash.
  EXPECT_EQ(d.Hash(), VyberDruhModelu(DodaneDruhy(), vrba)->Definice->Hash());
  // The leaf size follows the plant's height: 15 m against 10 m gives the factor 1.5.
  EXPECT_FLOAT_EQ(d.fVelikostListuMetry, VyberDruhModelu(DodaneDruhy(), vrba)->Definice->fVelikostListuMetry * 1.5F)
      << "a willow of 15 m has leaves half as large again as the kind's tree of 10 m";
  EXPECT_TRUE(d.fPouzitMaterialKmene);
}

TEST(ModelyStromu, TheKindsGrowIntoTreesOfTheirShapes) {
  // Both folders are globals shared with other tests; exchange sets the new value and keeps the
  // old one, which is put back at the end.
  const QString dat = std::exchange(SlozkaDat, DocasnaSlozkaTestu());
  const QString textury = std::exchange(SlozkaTextur, SlozkaDatSestaveni() + QStringLiteral("../Textury/"));
  // The texture list is shared by the whole process, so it is filled only if nothing has filled it
  // yet.
  if (Textury().Count() == 0) NaplnVestaveneTextury(Textury());
  // A dozen plants of the shipped list, each grown from its kind.
  const char* rostliny[] = {"Tilia cordata",
                            "Acer platanoides",
                            "Populus nigra 'Italica'",
                            "Salix x sepulcralis 'Chrysocoma'",
                            "Quercus robur",
                            "Gleditsia triacanthos",
                            "Betula pendula 'Youngii'",
                            "Fagus sylvatica 'Dawyck'",
                            "Picea abies",
                            "Thuja occidentalis 'Smaragd'",
                            "Corylus avellana",
                            "Cornus controversa"};
  constexpr int Strana = tModelStromuSnimek::Strana;
  // Six columns and two rows for the twelve plants: number 7, counted from 0, lands in column 1 of
  // row 1. Another plant in the list needs the sheet and the loop's limit changed too.
  QImage lesik(6 * Strana, 2 * Strana, QImage::Format_ARGB32);
  lesik.fill(QColor(200, 225, 245));
  QPainter malir(&lesik);
  std::map<QString, double> pomer;
  for (int i = 0; i < 12; ++i) {
    const tDrevina& d = DrevinaModelu(rostliny[i]);
    const tDruhModelu* druh = VyberDruhModelu(DodaneDruhy(), d);
    ASSERT_TRUE(druh) << rostliny[i];
    tParametrySnimku p;
    // The parameters below take only a bare pointer to this definition, so it has to live until
    // the picture is drawn.
    const auto definice = DefiniceProRostlinu(*druh, d);
    EXPECT_EQ(definice->Hash(), druh->Definice->Hash()) << "plants of a kind share their grown trees";
    p.Definice = definice.get();
    p.DefiniceHash = p.Definice->Hash();
    // A fixed seed, so that the measured proportions do not depend on a changing one.
    p.Seminko = 1;
    p.MaximalniVyskaCm = d.Cha.Vyska;
    p.TvarKoruny = d.Cha.Koruna;
    p.Nadhled = 26;
    p.VelikostProcent = 100;
    // Width as a percentage of height: 400 wide and 1000 high gives 40.
    p.PomerStran = p.StdPomerStran = d.Cha.Sirka * 100 / d.Cha.Vyska;
    p.BarvaOlisteni = d.Cha.kListy[5];
    p.BarvaKury = d.Cha.Kura;
    tModelStromuSnimek s;
    ASSERT_TRUE(VykresliSnimekModeluStromu(p, s)) << rostliny[i];
    malir.drawImage((i % 6) * Strana, (i / 6) * Strana, s.Obrazek);
    const QRect r = Obrys(s.Obrazek);
    // The cast comes before the division; whole numbers would turn the ratio of a narrow tree into
    // 0.
    pomer[QString::fromUtf8(rostliny[i])] = double(r.width()) / r.height();
  }
  malir.end();
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    lesik.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/ModelyStromu.png"));
  // Narrow columns, broad oaks and limes.
  EXPECT_LT(pomer["Populus nigra 'Italica'"], 0.4);
  // The limits are loose, since they judge the outline of a grown tree and not the exact ratio in
  // the list.
  EXPECT_LT(pomer["Fagus sylvatica 'Dawyck'"], 0.5);
  EXPECT_GT(pomer["Quercus robur"], 0.6);
  EXPECT_GT(pomer["Tilia cordata"], 0.55);
  // Compared with the lime and not with a number: a spruce only has to come out narrower than a
  // broad crown.
  EXPECT_LT(pomer["Picea abies"], pomer["Tilia cordata"]);
  SlozkaDat = dat;
  SlozkaTextur = textury;
}
