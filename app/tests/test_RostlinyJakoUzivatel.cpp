// A designer at work in the whole program with the data folder the build made: places
// three maples chosen from the databank in their dialog, sees them drawn, then selects
// all three and changes their age at once.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "databanks/Dreviny.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/oRostlina.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

class RostlinyJakoUzivatel : public tSpusteniTestu {};

// How many pixels of the view differ from the empty plan.
// The whole screen into the PNG named by TVL_SNIMEK and aKonec, when that is set.
void Snimek(const char* aKonec) {
  if (qEnvironmentVariableIsEmpty("TVL_SNIMEK")) return;
  QApplication::processEvents();
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                               qEnvironmentVariable("TVL_SNIMEK") + QString::fromLatin1(aKonec)});
}

int ZmenenychBodu(const QImage& aPred, const QImage& aPo) {
  int n = 0;
  for (int y = 0; y < aPo.height(); ++y)
    for (int x = 0; x < aPo.width(); ++x) n += aPred.pixel(x, y) != aPo.pixel(x, y);
  return n;
}

}  // namespace

TEST_F(RostlinyJakoUzivatel, JavorZDatabankyAVekTriRostlinNaraz) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();
  const QImage prazdny = okno->PaintBox->grab().toImage();

  std::vector<tRostlina*> javory;
  for (int i = 0; i < 3; ++i) {
    QString nabidka, taxon, vyska;
    NaplanujModalniKrok([&](QDialog& d) {
      // The picker of the databank plant opens as soon as the dialog is on screen.
      QApplication::processEvents();
      auto& f = dynamic_cast<TRostlinaForm&>(d);
      taxon = f.eLat->text();
      vyska = f.eVyska->text();
      if (i == 0) Snimek("-dialog.png");
      f.OK->click();
    });
    NaplanujModalniKrok([&](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QStringLiteral("Acer platanoides"));
      const SmallInt vybrana = dynamic_cast<TDbfDrevinyForm&>(d).AktTaxon();
      if (vybrana >= 0) nabidka = Dreviny->RStrom_P(vybrana)->DejNazevVedecky();
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    // Each plant a little to the right of the last one.
    okno->Platno()->PosunX = -6 + 6 * i;
    PosliPrikazOknu(okno, 2001);
    ASSERT_EQ(PocetModalnichKroku(), 0);
    EXPECT_TRUE(nabidka.startsWith(QStringLiteral("Acer platanoides"))) << nabidka.toStdString();
    EXPECT_EQ(taxon, QStringLiteral("Acer platanoides"));
    EXPECT_FALSE(vyska.isEmpty()) << "the size follows the growth curve at the default age";
    ASSERT_EQ(pr.VsechnyPrvky->GetCount(), i + 1);
    javory.push_back(dynamic_cast<tRostlina*>(pr.VsechnyPrvky->GetItem(i)));
    ASSERT_TRUE(javory.back());
  }
  QApplication::processEvents();
  EXPECT_GT(ZmenenychBodu(prazdny, okno->PaintBox->grab().toImage()), 1000) << "three maples on the plan";

  for (tRostlina* p : javory) pr.Select(p, okno, true);
  QString titulek, vyska;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TRostlinaForm&>(d);
    titulek = f.windowTitle();
    f.eVek->setText(QStringLiteral("30"));
    vyska = f.eVyska->text();
    Snimek("-vek.png");
    f.OK->click();
  });
  PosliPrikazOknu(okno, 1008);
  EXPECT_EQ(titulek, QStringLiteral("Rostlina [3]"));
  ASSERT_FALSE(vyska.isEmpty());
  for (const tRostlina* p : javory) {
    EXPECT_EQ(p->r->Vek, 30);
    EXPECT_EQ(p->r->Vyska, std::lround(TextNaDouble(vyska) * 100));
  }
  Snimek("-plan.png");
  pr.Deselect(okno);
  Snimek("-nevybrane.png");
  EXPECT_TRUE(pr.Zmeneno());
}
