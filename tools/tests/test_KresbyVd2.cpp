// The shipped VD2 drawings of perennials: every perennial of the list finds the drawing
// of its kind through its alias, the files are what a fresh run draws, and a contact
// sheet of every kind's four shapes shows foliage, buds, flowers and fruit.
#include "tools/KresbyVd2.h"

#include "core/Barvy.h"
#include "databanks/Vdf2Kresba.h"
#include "gl3d/KontextGl.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"
#include "tools/VychoziDreviny.h"

#include <GL/gl.h>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Callers append a bare file name to this path, so the closing slash has to stay.
QString SlozkaDodanychVd2() { return SlozkaDatSestaveni() + QStringLiteral("../Textury/"); }

}  // namespace

TEST(KresbyVd2, EveryPerennialFindsTheDrawingOfItsKind) {
  const std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(
      QDir::cleanPath(SlozkaTestovacichDat() + QStringLiteral("../../../data/Dreviny/Dreviny.csv")));
  // Counted so that the check after the loop can tell a full pass from a list in which no
  // perennial was met.
  int trvalek = 0;
  for (const tVychoziDrevina& v : dreviny) {
    const tDrevina& d = v.Drevina;
    if (!d.JeTrvalka()) continue;
    ++trvalek;
    // The low 15 bits of the number go both into this lookup and into the file name below, so the
    // two speak of the same plant.
    const tVdf2CachePolozka p(0, nullptr, SlozkaDodanychVd2(), d.DejNazevVedecky(), d.Cislo & 0x7FFF, d.Zadal & 0x7FFF, 0);
    ASSERT_TRUE(p.Kresba) << v.Radek;
    // The expected kind comes from the plant's type and height class alone, independently of the
    // alias file it is compared with.
    const tDruhKresbyVd2& druh = DruhKresbyVd2(d.TrvCha.Typ, TridaVyskyTrvalky(d.TrvCha.VyskaDo));
    // The shipped plants are entered by no user: their code is 0000 and their number.
    const QString kod = KodKresbyVdf2(d.Cislo & 0x7FFF);
    // The plant's own .vd2 file has to lead to the file named after the Id of its kind, so
    // renumbering a kind calls for new aliases too.
    EXPECT_EQ(tVdf2Cache::NactiAlias(SlozkaDodanychVd2() + kod + QStringLiteral(".vd2")),
              SlozkaDodanychVd2() + KodKresbyVdf2(druh.Id) + QStringLiteral(".vd2"))
        << v.Radek;
  }
  EXPECT_GT(trvalek, 300);
  // The shipped bytes are those of a fresh drawing.
  for (const tDruhKresbyVd2& druh : DruhyKresebVd2()) {
    // Whole files are compared, so a change in how a kind is drawn fails here until the shipped
    // drawings are written anew.
    TMemoryStream s;
    NakresliKresbuVd2(druh)->SaveToStream(s);
    QFile f(SlozkaDodanychVd2() + KodKresbyVdf2(druh.Id) + QStringLiteral(".vd2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << druh.Nazev.toStdString();
    EXPECT_TRUE(f.readAll() == s.DejByteArray()) << druh.Nazev.toStdString();
  }
}

// Green foliage (palette 46), magenta flowers (palette 201).
TEST(KresbyVd2, ContactSheetShowsEveryKindsFoliageBudsFlowersAndFruit) {
  const std::vector<tDruhKresbyVd2> druhy = DruhyKresebVd2();
  const int bunka = 96, popis = 16, sloupcu = 3;
  // The division drops a remainder: the sheet holds all the kinds only while their number is a
  // multiple of three.
  const int radku = int(druhy.size()) / sloupcu;
  const int sirka = sloupcu * 4 * bunka, vyska = radku * (bunka + popis);
  tObjektOpengl gl(sirka, vyska);
  ASSERT_TRUE(gl.Pripraveno());
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Byte list = 46, kvet = 201;
  for (size_t i = 0; i < druhy.size(); ++i) {
    TMemoryStream s;
    NakresliKresbuVd2(druhy[i])->SaveToStream(s);
    // Writing left the stream at its end; loading has to start from the first byte.
    s.SetPosition(0);
    tVdf2Kresba k;
    k.LoadFromStream(s);
    for (int cast = 1; cast <= 4; ++cast) {
      // OpenGL counts y from the bottom. For the first kind y is vyska - 112 + 16, so its cells
      // fill the top 96 rows and the 16 below them stay free for the name.
      const int x = int(i % sloupcu) * 4 * bunka + (cast - 1) * bunka, y = vyska - (int(i / sloupcu) + 1) * (bunka + popis) + popis;
      glViewport(x, y, bunka, bunka);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      // The view is 1.2 units each way, like the square cell, so shapes keep their proportions at
      // 80 pixels a unit.
      glOrtho(-0.6, 0.6, -0.05, 1.15, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      k.GlVykresli(cast, list, kvet, true);
    }
  }
  QImage arch;
  gl.StahniVysledekRgba(arch, false);
  const TColor barvaKvetu = StandardniPaleta[kvet];
  for (size_t i = 0; i < druhy.size(); ++i)
    for (int cast = 1; cast <= 4; ++cast) {
      const QRect r(int(i % sloupcu) * 4 * bunka + (cast - 1) * bunka, int(i / sloupcu) * (bunka + popis), bunka, bunka);
      int zelenych = 0, kvetu = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
          const QRgb c = arch.pixel(x, y);
          // Each comparison adds 0 or 1. The margin of 30 keeps the white background and greys out
          // of the count.
          zelenych += qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30;
          // A TColor holds red in its lowest byte and blue in its third, hence the mask and the
          // shift by 16.
          kvetu += std::abs(qRed(c) - (barvaKvetu & 0xFF)) < 40 && std::abs(qBlue(c) - ((barvaKvetu >> 16) & 0xFF)) < 40 &&
                   qGreen(c) < 100;
        }
      // Foliage is asked of all four shapes, at least 151 of the 9216 pixels of a cell.
      EXPECT_GT(zelenych, 150) << druhy[i].Nazev.toStdString() << " " << cast;
      // Flowers in the flower shape; a fern has none.
      if (cast == 3 && druhy[i].Typ != 3) EXPECT_GT(kvetu, 20) << druhy[i].Nazev.toStdString();
    }
  QPainter p(&arch);
  p.setPen(Qt::black);
  for (size_t i = 0; i < druhy.size(); ++i)
    p.drawText(QRect(int(i % sloupcu) * 4 * bunka, int(i / sloupcu) * (bunka + popis) + bunka, 4 * bunka, popis),
               Qt::AlignCenter, druhy[i].Nazev);
  p.end();
  const QByteArray snimky = qgetenv("TVL_GL_SNIMKY");
  // The folder from the variable gets a slash added; the test's temporary folder is used as it
  // stands.
  EXPECT_TRUE(arch.save((snimky.isEmpty() ? DocasnaSlozkaTestu() : QString::fromLocal8Bit(snimky) + QLatin1Char('/')) +
                        QStringLiteral("KresbyVd2.png")));
}
