// The shipped new-style drawings: every registered id is painted at its four sizes and
// loads, the files are what a fresh run paints, every woody plant of the databank gets
// the drawing of its kind, and a contact sheet of them coloured as plants shows each,
// with no crown between the crown's bottom and the stem's foot.
#include "tools/NoveKresby.h"

#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/TvarKorunyVdf.h"
#include "platform/Vyjimky.h"
#include "resources/VopaBitmap.h"
#include "testing/TestSupport.h"
#include "tools/VychoziDreviny.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString ZdrojKreseb(const char* aSoubor) {
  return QDir::cleanPath(SlozkaTestovacichDat() + QStringLiteral("../../../data/") + QLatin1String(aSoubor));
}

QString SlozkaDodanychKreseb() { return SlozkaDatSestaveni() + QStringLiteral("../Textury/"); }

const std::vector<tDruhNoveKresby>& DodaneDruhyKreseb() {
  static const std::vector<tDruhNoveKresby> druhy = PrevedDruhyNovychKreseb(NactiCsv(ZdrojKreseb("NoveKresby/NoveKresby.csv")));
  return druhy;
}

}  // namespace

TEST(NoveKresby, EveryRegisteredIdIsPaintedAtFourSizesAsAFreshRunPaintsIt) {
  std::vector<Integer> idy;
  for (const tDruhNoveKresby& d : DodaneDruhyKreseb()) idy.push_back(d.Id);
  EXPECT_EQ(idy, IdyDodavanychNovychKreseb());
  tNoveKresbyCache c;
  c.NastavZakladniSlozku(SlozkaDodanychKreseb());
  for (Integer id : IdyDodavanychNovychKreseb()) c.DefinujKresbu(id);
  // Every size is there; the middle one loads as the program loads it.
  for (Integer velikost : {256, 512, 1024, 2048}) {
    c.SetNacitatVelikost(velikost);
    for (Integer id : IdyDodavanychNovychKreseb())
      EXPECT_EQ(QImageReader(c.DejKresbu(id, false)->SouborKresba()).size(), QSize(velikost, 5 * velikost)) << id;
  }
  c.SetNacitatVelikost(512);
  for (Integer id : IdyDodavanychNovychKreseb()) {
    const tNovaKresbaCache* k = c.DejKresbu(id, true);
    ASSERT_NE(k, nullptr) << id;
    EXPECT_EQ(k->Kresba()->PocetSlozek(), 5);
    EXPECT_TRUE(k->KresbaParametry()->Pouzitelne()) << id;
  }
  // The shipped bytes are those of a fresh painting.
  const tDruhNoveKresby& druh = DodaneDruhyKreseb()[5];
  QByteArray znovu;
  QBuffer b(&znovu);
  b.open(QIODevice::WriteOnly);
  NamalujNovouKresbu(druh, 256).Obraz.save(&b, "PNG");
  QFile dodany(SlozkaDodanychKreseb() + QStringLiteral("Vdn0256/n%1.png").arg(druh.Id, 2, 10, QLatin1Char('0')));
  ASSERT_TRUE(dodany.open(QIODevice::ReadOnly));
  EXPECT_TRUE(dodany.readAll() == znovu);
}

TEST(NoveKresby, EveryWoodyPlantGetsTheDrawingOfItsKind) {
  const auto pravidla = PrevedPrirazeniNovychKreseb(NactiCsv(ZdrojKreseb("NoveKresby/PrirazeniKreseb.csv")));
  std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(ZdrojKreseb("Dreviny/Dreviny.csv"));
  PriradNoveKresby(dreviny, pravidla);
  QSet<Integer> pouzite;
  for (const tVychoziDrevina& v : dreviny) {
    const Integer id = v.Drevina.Tva.NovyLetni3D;
    if (v.Drevina.JeTrvalka()) {
      EXPECT_EQ(id, 0) << v.Radek;
      continue;
    }
    EXPECT_NE(std::find(IdyDodavanychNovychKreseb().begin(), IdyDodavanychNovychKreseb().end(), id),
              IdyDodavanychNovychKreseb().end()) << v.Radek;
    pouzite.insert(id);
  }
  EXPECT_EQ(pouzite.size(), qsizetype(IdyDodavanychNovychKreseb().size()));
  // Below a crown that ends above the ground the drawing's rows from its crown's bottom to
  // its trunk's foot stand up the trunk: a drawing whose crown reaches its foot would
  // stretch one picture row down the whole trunk.
  for (const tVychoziDrevina& v : dreviny) {
    if (v.Drevina.JeTrvalka() || PosledniVyskaObrysu(v.Drevina.Cha.Koruna) >= 100) continue;
    tNovaKresbaParametry p;
    p.NactiZeSouboru(SlozkaDodanychKreseb() + QStringLiteral("Vdn/n%1.dat").arg(v.Drevina.Tva.NovyLetni3D, 2, 10, QLatin1Char('0')));
    EXPECT_LT(p.KorunaSpodek, p.KmenY - 0.02) << v.Radek << " " << v.Drevina.DejNazevVedecky().toStdString() << " drawing "
                                                << int(v.Drevina.Tva.NovyLetni3D);
  }
  struct tPripad {
    const char* Nazev;
    Integer Id;
  };
  const tPripad pripady[] = {
      {"Malus domestica", 21},          {"Picea abies", 11},         {"Pinus sylvestris", 20},
      {"Salix x sepulcralis 'Chrysocoma'", 17}, {"Betula pendula", 2}, {"Taxus baccata 'Fastigiata'", 12},
      {"Catalpa bignonioides", 3},
  };
  for (const tPripad& p : pripady) {
    const auto d = std::find_if(dreviny.begin(), dreviny.end(), [&](const tVychoziDrevina& v) {
      return v.Drevina.DejNazevVedecky() == QString::fromUtf8(p.Nazev);
    });
    ASSERT_NE(d, dreviny.end()) << p.Nazev;
    EXPECT_EQ(d->Drevina.Tva.NovyLetni3D, p.Id) << p.Nazev;
  }
  // The shipped databank holds them.
  tDreviny databanka(SlozkaDatSestaveni() + QStringLiteral("Dreviny.dat"));
  for (const tVychoziDrevina& v : dreviny) {
    const tDrevina* d = databanka.RStrom_P(databanka.Najdi2(v.Drevina.Zadal, v.Drevina.Cislo));
    ASSERT_NE(d, nullptr) << v.Radek;
    EXPECT_EQ(d->Tva.NovyLetni3D, v.Drevina.Tva.NovyLetni3D) << v.Radek;
  }

  // A plant no rule fits is named.
  try {
    PriradNoveKresby(dreviny, {});
    FAIL() << "no rule fitted";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("no new-style drawing fits"))) << e.Message.toStdString();
  }
}

// Each drawing coloured as a plant with flowers and fruit: green foliage over most of
// the crown, brown wood at the foot, pink flowers and red fruit in the crown.
TEST(NoveKresby, ContactSheetShowsEachDrawingAsThePlantItNames) {
  const int bunka = 256, sloupcu = 6;
  const int pocet = int(DodaneDruhyKreseb().size());
  QImage arch(sloupcu * bunka, (pocet + sloupcu - 1) / sloupcu * (bunka + 20), QImage::Format_ARGB32);
  arch.fill(QColor(235, 240, 250));
  QPainter p(&arch);
  // 0x00aabbcc gives aa to the first channel: blue, green, red in the bitmap's order.
  const tNovaKresbaBarvySlozek barvy = {0x206B2A, 0x2A4A6E, 0x206B2A, 0xC070F0, 0x1010D8};
  for (int i = 0; i < pocet; ++i) {
    const tDruhNoveKresby& d = DodaneDruhyKreseb()[size_t(i)];
    tNovaKresba k;
    k.Nacti(SlozkaDodanychKreseb() + QStringLiteral("Vdn0256/n%1.png").arg(d.Id, 2, 10, QLatin1Char('0')), 256);
    const auto bmp = k.PripravBitmapuZeSlozek2({true, true, true, true, true}, barvy);
    const QRect kam((i % sloupcu) * bunka, (i / sloupcu) * (bunka + 20), bunka, bunka);
    bmp->Draw(p, kam);
    p.setPen(Qt::black);
    p.drawText(QRect(kam.left(), kam.bottom(), bunka, 20), Qt::AlignCenter, QStringLiteral("%1 %2").arg(d.Id).arg(d.Druh));
    // The rows between the crown's bottom and the stem's foot are stretched down the
    // plant's stem: a leaf, flower or fruit in them would streak to the ground.
    tNovaKresbaParametry par;
    par.NactiZeSouboru(SlozkaDodanychKreseb() + QStringLiteral("Vdn/n%1.dat").arg(d.Id, 2, 10, QLatin1Char('0')));
    const int podKorunou = int(std::ceil(par.KorunaSpodek * 256)), pata = int(par.KmenY * 256);
    int zelenych = 0, ruzovych = 0, cervenych = 0, hnedychDole = 0, korunyNadPatou = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        tVopaRGBA c;
        bmp->GetPixel(x, y, c);
        if (c.rgbAlpha < 128) continue;
        const bool zeleny = c.rgbGreen > c.rgbRed + 20 && c.rgbGreen > c.rgbBlue + 20;
        const bool ruzovy = c.rgbRed > 120 && c.rgbBlue > 120 && c.rgbGreen < c.rgbRed - 40;
        const bool cerveny = c.rgbRed > 120 && c.rgbGreen < 60 && c.rgbBlue < 60;
        zelenych += zeleny;
        ruzovych += ruzovy;
        cervenych += cerveny;
        hnedychDole += y < 40 && std::abs(x - 128) < 40 && c.rgbRed > c.rgbBlue + 20 && c.rgbRed > c.rgbGreen;
        const int radekShora = 255 - y;
        korunyNadPatou += radekShora >= podKorunou && radekShora <= pata && (zeleny || ruzovy || cerveny);
      }
    EXPECT_GT(zelenych, 256 * 256 / 25) << d.Druh.toStdString();
    EXPECT_GT(ruzovych, 20) << d.Druh.toStdString();
    EXPECT_GT(cervenych, 20) << d.Druh.toStdString();
    EXPECT_GT(hnedychDole, 10) << d.Druh.toStdString();
    EXPECT_EQ(korunyNadPatou, 0) << d.Druh.toStdString();
  }
  p.end();
  const QByteArray snimky = qgetenv("TVL_GL_SNIMKY");
  const QString cil = snimky.isEmpty() ? DocasnaSlozkaTestu() : QString::fromLocal8Bit(snimky) + QLatin1Char('/');
  EXPECT_TRUE(arch.save(cil + QStringLiteral("NoveKresby.png")));
}
