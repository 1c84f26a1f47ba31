// A small front garden drawn end to end in the whole program, as a new user does it: the
// plot, a house, a terrace, a path, a pond, a fence, seven plants and a clipped hedge from
// the databank, a dimension and a text come from the plan's insertion commands with their
// dialogs confirmed; an A3 layout gets a north arrow and the plant legend and goes to PDF;
// the garden is seen in axonometry and perspective and exported as pictures; saved,
// closed and opened again it is the same project. The files stay in the test folder
// (TVL_SNIMKY names another folder) for a look.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyPohledu.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/PixelyObrazu.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "editors/ExportPdfForm.h"
#include "editors/PrikazyRozvrzeni.h"
#include "editors/RozmerObrazkuForm.h"
#include "editors/RozvrzeniTiskuForm.h"
#include "editors/VecForm.h"
#include "editors/oText.h"
#include "editors/oVysadby.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "platform/ModalniBeh.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PredniZahradaJakoUzivatel : public tSpusteniTestu {
protected:
  void SetUp() override {
    fTexturySestaveni = true;
    tSpusteniTestu::SetUp();
    fSlozka = qEnvironmentVariableIsEmpty("TVL_SNIMKY") ? DocasnaSlozkaTestu()
                                                         : qEnvironmentVariable("TVL_SNIMKY") + u'/';
  }
  void TearDown() override {
    fHlavni.reset();
    tSpusteniTestu::TearDown();
  }
  TZobrazeniForm* Aktivni() const { return dynamic_cast<TZobrazeniForm*>(fHlavni->AktivniOkno()); }

  // OK of whichever dialog of the program's own shows.
  static void PotvrdDialog(QDialog& d) {
    if (auto* v = dynamic_cast<TVecForm*>(&d)) return v->OK->click();
    if (auto* v = dynamic_cast<TVzorBezPaneluOkForm*>(&d)) return v->btnOk->click();
    UkonciModalne(d, mrOk);
  }

  // The command inserts an element at plan point (x, y), the middle of the view the user
  // scrolled to; aVDialogu fills its dialog before OK.
  void Vloz(TZobrazeniForm& aOkno, Integer aPrikaz, Double x, Double y,
            std::function<void(QDialog&)> aVDialogu = nullptr) {
    NaplanujModalniKrok([aVDialogu](QDialog& d) {
      if (aVDialogu) aVDialogu(d);
      PotvrdDialog(d);
    });
    aOkno.Platno()->PosunX = x;
    aOkno.Platno()->PosunY = y;
    const Integer pred = aOkno.Prvky() ? aOkno.Prvky()->GetCount() : aOkno.Projekt()->VsechnyPrvky->GetCount();
    PosliPrikazOknu(&aOkno, aPrikaz);
    EXPECT_EQ(PocetModalnichKroku(), 0) << aPrikaz;
    ZrusModalniKroky();
    const Integer po = aOkno.Prvky() ? aOkno.Prvky()->GetCount() : aOkno.Projekt()->VsechnyPrvky->GetCount();
    EXPECT_EQ(po, pred + 1) << "command " << aPrikaz;
  }

  // A plant or a row: its dialog opens the databank's picker at once, which finds aTaxon.
  void VlozRostlinu(TZobrazeniForm& aOkno, Integer aPrikaz, Double x, Double y, const char* aTaxon,
                    std::function<void(QDialog&)> aVDialogu = nullptr) {
    NaplanujModalniKrok([aVDialogu](QDialog& d) {
      QApplication::processEvents();
      if (aVDialogu) aVDialogu(d);
      PotvrdDialog(d);
    });
    NaplanujModalniKrok([aTaxon](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QString::fromUtf8(aTaxon));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    aOkno.Platno()->PosunX = x;
    aOkno.Platno()->PosunY = y;
    const Integer pred = aOkno.Projekt()->VsechnyPrvky->GetCount();
    PosliPrikazOknu(&aOkno, aPrikaz);
    EXPECT_EQ(PocetModalnichKroku(), 0) << aTaxon;
    ZrusModalniKroky();
    EXPECT_EQ(aOkno.Projekt()->VsechnyPrvky->GetCount(), pred + 1) << aTaxon;
  }

  // The 3D window's picture command, named and sized as proposed; the picture read back.
  QImage ExportujObrazek(TZobrazeniForm& aOkno, const QString& aNazev) {
    const QString soubor = fSlozka + aNazev;
    NaplanujModalniKrok([&](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      dialog.selectNameFilter(dialog.nameFilters().value(2));
      dialog.selectFile(soubor);
      UkonciModalne(dialog, mrOk);
    });
    NaplanujModalniKrok([](QDialog& d) { static_cast<TRozmerObrazkuForm&>(d).btnOk->click(); });
    ExportObrazku3D(*aOkno.Projekt(), aOkno);
    EXPECT_EQ(PocetModalnichKroku(), 0) << aNazev.toStdString();
    ZrusModalniKroky();
    return QImage(soubor + QStringLiteral(".png"));
  }

  // Each element of the plan and of the layouts by its kind and the rectangle it covers.
  static QStringList Prvky(tProjekt& p) {
    QStringList prvky;
    const auto pridej = [&](tVlastnenePrvky& aSeznam) {
      for (Integer i = 0; i < aSeznam.GetCount(); ++i) {
        tObjektTV* o = aSeznam.GetItem(i);
        o->PripravObalku();
        const tObalka& b = o->Obalka;
        prvky << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(o->WhoAmI(nullptr, &p))
                     .arg(b.x1)
                     .arg(b.y1)
                     .arg(b.x2)
                     .arg(b.y2);
      }
    };
    pridej(*p.VsechnyPrvky);
    for (Integer i = 0; i < p.Rozvrzeni->GetCount(); ++i)
      pridej(*static_cast<tRozvrzeniTisku*>(p.Rozvrzeni->GetItem(i))->Prvky);
    return prvky;
  }

  // Pixels of neither the sky's nor the ground's colour: what stands in the garden.
  static int PixeluZahrady(const QImage& aObraz) {
    int n = 0;
    const QRgb nebe = aObraz.pixel(aObraz.width() / 2, 0), zeme = aObraz.pixel(aObraz.width() / 2, aObraz.height() - 1);
    for (int y = 0; y < aObraz.height(); ++y)
      for (int x = 0; x < aObraz.width(); ++x) n += aObraz.pixel(x, y) != nebe && aObraz.pixel(x, y) != zeme;
    return n;
  }


  // The A3 sheet's point (x, y) mm, from its middle, as a pixel of its page at 600 dpi.
  static QPoint StrankaPx(Double x, Double y) {
    return QPoint(static_cast<int>((x + 210) / 25.4 * 600), static_cast<int>((148.5 - y) / 25.4 * 600));
  }

  // The page's pixels from aOd to aDo rendered at 600 dpi by poppler's pdftoppm.
  QImage VyrezStranky(const QString& aPdf, QPoint aOd, QPoint aDo, bool aSede) const {
    const QString koren = fSlozka + QStringLiteral("vyrez");
    QStringList parametry = {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-singlefile"),
                             QStringLiteral("-x"), QString::number(aOd.x()), QStringLiteral("-y"),
                             QString::number(aOd.y()), QStringLiteral("-W"), QString::number(aDo.x() - aOd.x()),
                             QStringLiteral("-H"), QString::number(aDo.y() - aOd.y())};
    if (aSede) parametry << QStringLiteral("-gray");
    ::Spust(QStringLiteral("pdftoppm"), parametry << aPdf << koren);
    return QImage(koren + (aSede ? QStringLiteral(".pgm") : QStringLiteral(".ppm")));
  }

  // Rows from aOd to aDo where the columns round page column x differ from the equal
  // columns three pixels either side of it: a thin vertical line drawn over the page.
  int SvislychCar(const QString& aPdf, int x, int aOd, int aDo) const {
    const QImage pruh = VyrezStranky(aPdf, QPoint(x - 4, aOd), QPoint(x + 4, aDo), true);
    EXPECT_EQ(pruh.width(), 8);
    int n = 0;
    for (int y = 0; y < pruh.height(); ++y) {
      const QRgb okoli = pruh.pixel(0, y);
      if (pruh.pixel(7, y) != okoli) continue;
      for (int i = 2; i <= 5; ++i)
        if (pruh.pixel(i, y) != okoli) {
          ++n;
          break;
        }
    }
    return n;
  }

  std::unique_ptr<TMainForm> fHlavni;
  QString fSlozka;
};

}  // namespace

TEST_F(PredniZahradaJakoUzivatel, AFrontGardenFromPlotToPdfAnd3DSavedAndReopened) {
  fHlavni = std::make_unique<TMainForm>();
  fHlavni->resize(1400, 900);
  Spust(*fHlavni, {});
  TZobrazeniForm* plan = Aktivni();
  ASSERT_NE(plan, nullptr);
  tProjekt& pr = *plan->Projekt();
  plan->NastavMeritko(100);

  // The plot's boundary, the fence along the street, the house, the terrace before it, a
  // path from the gate and the pond beside the lawn.
  Vloz(*plan, 2012, 0, 0);
  Vloz(*plan, 2016, 0, -8);
  Vloz(*plan, 2024, 0, 8);
  Vloz(*plan, 2028, 0, 3);
  Vloz(*plan, 2027, 0, -4);
  Vloz(*plan, 2033, 6, -2);
  // Seven plants round the lawn and a hornbeam hedge clipped 0.6 m wide along the side.
  const char* rostliny[] = {"Acer platanoides", "Acer campestre", "Betula pendula", "Carpinus betulus",
                            "Acer platanoides", "Betula pendula", "Acer campestre"};
  for (int i = 0; i < 7; ++i) VlozRostlinu(*plan, 2001, -8 + 2.5 * i, i % 2 ? -6 : 6, rostliny[i]);
  Integer typVysadby = -1;
  VlozRostlinu(*plan, 2005, -10, 0, "Carpinus betulus", [&](QDialog& d) {
    auto& f = dynamic_cast<TRadovaVysadbaForm&>(d);
    f.eTypVysadby->setCurrentText(QStringLiteral("stříhaný živý plot"));
    typVysadby = f.eTypVysadby->currentIndex();
    f.eOmezSirka->setText(QStringLiteral("0,6"));
    // Clipped to 0.84 m: the limit of its growth on the page of details.
    f.eMaxVyska->setText(QStringLiteral("0,84"));
  });
  EXPECT_GE(typVysadby, 0);
  // A dimension across the plot and a text naming the garden.
  Vloz(*plan, 2043, 0, -9);
  Vloz(*plan, 2021, -6, 9, [](QDialog& d) {
    dynamic_cast<TTextForm&>(d).eText->setPlainText(QStringLiteral("Předzahrádka"));
  });
  const Integer prvkuPudorysu = pr.VsechnyPrvky->GetCount();
  EXPECT_EQ(prvkuPudorysu, 6 + 7 + 1 + 2);
  Integer rostlin = 0, plotu = 0;
  for (Integer i = 0; i < prvkuPudorysu; ++i) {
    rostlin += dynamic_cast<tRostlina*>(pr.VsechnyPrvky->GetItem(i)) != nullptr;
    if (auto* r = dynamic_cast<tRadovaVysadba*>(pr.VsechnyPrvky->GetItem(i))) {
      plotu += 1;
      EXPECT_EQ(r->Typ, 3) << "a clipped hedge";
      EXPECT_EQ(r->OmezSirka, 60);
      // In 3D a block of foliage of the height typed, whatever size the drawing shows its
      // plants at.
      Single vyska = 0, sirka = 0;
      ASSERT_NE(r->DejDrevinu(), nullptr);
      SpoctiRozmery(*r->DejDrevinu(), r->r->Vek, r->r->Vyska, r->r->Sirka, r->r->OmezenaVyska,
                    r->r->KoeficientRustu, &pr, vyska, sirka);
      EXPECT_NEAR(vyska, 0.84, 0.005);
    }
  }
  EXPECT_EQ(rostlin, 7);
  EXPECT_EQ(plotu, 1);
  pr.Deselect(plan);
  QApplication::processEvents();
  plan->PaintBox->grab().toImage().save(fSlozka + QStringLiteral("predni-zahrada-pudorys.png"));

  // A new A3 layout on its side, with a north arrow and the plant legend.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TRozvrzeniTiskuForm&>(d);
    f.aFormat[3]->trigger();
    f.aFormatNaSirku->trigger();
    f.btnOk->click();
  });
  PosliPrikazOknu(plan, 1031);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  TZobrazeniForm* list = Aktivni();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->TypOkna(), toRozvrzeniTisku);
  auto* rt = static_cast<tRozvrzeniTisku*>(list->Info.fRozvrzeniTisku_RT);
  ASSERT_NE(rt, nullptr);
  // A new element lands at the middle of the view: the user scrolls to the sheet's upper
  // right corner for the north arrow and to its upper left for the legend.
  Vloz(*list, 2022, 170, 100);
  Vloz(*list, 2053, -190, 125);
  ASSERT_EQ(rt->Prvky->GetCount(), 2);
  tObjektTV* severka = rt->Prvky->GetItem(0);
  tObjektTV* legenda = rt->Prvky->GetItem(1);
  severka->PripravObalku();
  legenda->PripravObalku();
  EXPECT_FALSE(severka->Obalka.ObalkySeProtinaji(legenda->Obalka)) << "the north arrow stands clear of the legend";
  EXPECT_TRUE(legenda->Sel) << "exported with the legend still selected, as after its insertion";
  const QString pdf = fSlozka + QStringLiteral("predni-zahrada.pdf");
  QFile::remove(pdf);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TExportPdfForm&>(d);
    f.ePoExportuOtevrit->setChecked(false);
    f.aExport->trigger();
  });
  Export_Pdf1(pr, *rt, [&](const QString&, const QString&, QString& aVybrany) {
    aVybrany = pdf;
    return true;
  });
  EXPECT_EQ(PocetModalnichKroku(), 0);
  const QString stranka = Radek(::Spust(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Page size"));
  EXPECT_TRUE(stranka == QStringLiteral("1190.55 x 841.89 pts (A3)") ||
              stranka == QStringLiteral("841.89 x 1190.55 pts (A3)"))
      << stranka.toStdString();
  // The legend prints in black with no frame of its selection, and no line runs down
  // the page where the page's tiles meet or along the legend's left edge.
  const QImage listLegendy = VyrezStranky(pdf, StrankaPx(-190, 125), StrankaPx(-10, 60), false);
  ASSERT_FALSE(listLegendy.isNull());
  EXPECT_EQ(Pixelu(listLegendy, [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 120; }), 0);
  EXPECT_GT(Pixelu(listLegendy, [](QRgb c) { return qGray(c) < 80; }), 500) << "its text";
  const QPoint levyOkraj = StrankaPx(-190, 0);
  EXPECT_EQ(SvislychCar(pdf, levyOkraj.x(), StrankaPx(0, 90).y(), levyOkraj.y()), 0);
  EXPECT_EQ(SvislychCar(pdf, 4096, 0, StrankaPx(0, -148).y()), 0);

  // The garden in axonometry and in perspective from the plan, both as pictures.
  fHlavni->AktivujOkno(plan);
  QApplication::processEvents();
  PosliPrikazOknu(plan, 1043);
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  const QImage axonometrie = ExportujObrazek(*axon, QStringLiteral("predni-zahrada-axonometrie"));
  ASSERT_FALSE(axonometrie.isNull());
  EXPECT_GT(PixeluZahrady(axonometrie), axonometrie.width() * axonometrie.height() / 20);
  EXPECT_GT(Pixelu(axonometrie, [](QRgb c) { return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 10; }), 2000)
      << "the pond's water";
  fHlavni->AktivujOkno(plan);
  QApplication::processEvents();
  PosliPrikazOknu(plan, 1092);
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  const QImage perspektiva = ExportujObrazek(*persp, QStringLiteral("predni-zahrada-perspektiva"));
  ASSERT_FALSE(perspektiva.isNull());
  EXPECT_GT(PixeluZahrady(perspektiva), perspektiva.width() * perspektiva.height() / 50);

  // Saved under a name of the user's, closed and opened again: the same project.
  const QString soubor = fSlozka + QStringLiteral("predni-zahrada.prj");
  QFile::remove(soubor);
  NaplanujModalniKrok([&](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(soubor);
    UkonciModalne(d, mrOk);
  });
  pr.Uloz(true);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  ASSERT_FALSE(pr.Zmeneno());
  const QStringList prvky = Prvky(pr);
  const size_t oken = fHlavni->SeznamOken.size();
  pr.Zavri();
  for (int i = 0; i < 20 && !fHlavni->SeznamOken.empty(); ++i) QTest::qWait(10);
  ASSERT_TRUE(fHlavni->SeznamOken.empty());
  fHlavni->FileOpen0(soubor, false);
  ASSERT_NE(Aktivni(), nullptr);
  tProjekt& znovu = *Aktivni()->Projekt();
  EXPECT_EQ(znovu.VsechnyPrvky->GetCount(), prvkuPudorysu);
  ASSERT_EQ(znovu.Rozvrzeni->GetCount(), 1);
  EXPECT_EQ(fHlavni->SeznamOken.size(), oken) << "every window comes back";
  EXPECT_EQ(Prvky(znovu), prvky);
}
