// The inserted-picture dialog and the picture frame, driven as a user would: sizing a
// picture by the scanned drawing's scale and by the real distance of two marked points.
#include "canvas/Obrazek.h"
#include "editors/TovarnaEditoru.h"
#include "editors/VelikostObrazku.h"
#include "editors/frObrazek.h"
#include "editors/oObrazekVProjektu.h"
#include "editors/tests/ObrazkyKOdmitnuti.h"
#include "platform/Vyjimky.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/KodyPrvku.h"
#include "elements/ObrazekVProjektu.h"
#include "exchange/StrankyPdf.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(oObrazekVProjektu, SizeByScaleAndByTheDistanceOfTwoMarkedPoints) {
  struct {
    Integer W, H;
    Double PxNaCm, Meritko, Uprava;
    Boolean Vysledek;
    Double Sirka, Vyska;
  } const meritko[] = {
      {2000, 1000, 40, 100, 1, true, 50, 25},
      {2000, 1000, 40, 100, 0.7, true, 71.42857142857143, 35.714285714285715},
      {2000, 1000, 0, 100, 1, false, 0, 0},  // no resolution in the file
      {2000, 1000, 40, 0, 1, false, 0, 0},
      {2000, 1000, 40, 100, -1, false, 0, 0},
  };
  for (const auto& p : meritko) {
    Double w = 0, h = 0;
    EXPECT_EQ(VelikostPodleMeritka(p.W, p.H, p.PxNaCm, p.PxNaCm, p.Meritko, p.Uprava, w, h), p.Vysledek) << p.Uprava;
    EXPECT_NEAR(w, p.Sirka, 1e-9);
    EXPECT_NEAR(h, p.Vyska, 1e-9);
  }

  struct {
    tBod B1, B2;
    Double Delka;
    Boolean Vysledek;
    Double Sirka, Vyska;
  } const body[] = {
      {{0.2, 0.2}, {0.8, 0.2}, 6, true, 10, 5},
      // Vertical markers solve the height first: 0.5 of 500 px is the distance.
      {{0.5, 0.1}, {0.5, 0.6}, 5, true, 20, 10},
      // Diagonal: 300 px across and 150 px down on 1000 × 500 is √(0.09 + 0.0225) of the width.
      {{0.1, 0.1}, {0.4, 0.4}, 3.3541019662496847, true, 10, 5},
      {{0.3, 0.3}, {0.3, 0.3}, 6, false, 0, 0},
      {{0.2, 0.2}, {0.8, 0.2}, 0, false, 0, 0},
  };
  for (const auto& p : body) {
    Double w = 0, h = 0;
    EXPECT_EQ(VelikostPodleVzdalenosti(p.Delka, 1000, 500, p.B1, p.B2, w, h), p.Vysledek) << p.Delka;
    EXPECT_NEAR(w, p.Sirka, 1e-9);
    EXPECT_NEAR(h, p.Vyska, 1e-9);
  }
}

namespace {

class ObrazekVProjektuForm : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  tObrazekVProjektu* Pridej() { return PridejDoVyberu(new tObrazekVProjektu(Projekt)); }
  // A scan of 1000 × 500 pixels at 40 px/cm.
  QString Sken() {
    QImage o(1000, 500, QImage::Format_RGB32);
    o.fill(Qt::white);
    o.setDotsPerMeterX(4000);
    o.setDotsPerMeterY(4000);
    const QString soubor = Slozka.filePath(QStringLiteral("sken.png"));
    EXPECT_TRUE(o.save(soubor));
    return soubor;
  }
  QTemporaryDir Slozka;
};

}  // namespace

TEST_F(ObrazekVProjektuForm, APictureChosenSizedByScaleThenByTwoMarkersIsWrittenOnOk) {
  tObrazekVProjektu* p = Pridej();
  const auto editor = TovarnaVsechEditoru().VytvorEditor(kpObrazekVProjektu);
  auto* f = dynamic_cast<TObrazekVProjektuForm*>(editor.get());
  ASSERT_TRUE(f) << "the factory gives the picture dialog for code 42";
  f->Nastav(&Vyber, &Okno, true);
  EXPECT_EQ(f->lVzdalenostBodu->text(), QStringLiteral("Skutečná vzdálenost označených bodů [m]:"));
  EXPECT_EQ(f->ePxCmX->text(), QStringLiteral("-"));
  EXPECT_FALSE(f->aNastavitVelikostPodleMeritka->isEnabled());
  EXPECT_FALSE(f->aZadaniVzdalenostiPanel->isEnabled()) << "no picture, no pixel size";

  f->frObrazek->OtevriSoubor(Sken());
  EXPECT_EQ(f->ePxCmX->text(), Cislo("40.00"));
  EXPECT_EQ(f->eDpiY->text(), Cislo("101.60"));
  ASSERT_TRUE(f->aNastavitVelikostPodleMeritka->isEnabled());
  f->NastavMeritkoProVypocet(200);
  f->eUpravaVelikostiProVypocet->setText(QStringLiteral("50"));
  f->aNastavitVelikostPodleMeritka->trigger();
  // 1000 px at 40 px/cm is 25 cm; at 1:200 from a copy halved, 100 m.
  EXPECT_EQ(f->eSirka->text(), Cislo("100.00000"));
  EXPECT_EQ(f->eVyska->text(), Cislo("50.00000"));

  ASSERT_TRUE(f->aZadaniVzdalenostiPanel->isEnabled());
  f->aZadaniVzdalenostiPanel->trigger();
  f->PoziceBodu[1] = {0.8, 0.2};
  f->eVzdalenostBodu->setText(QStringLiteral("6"));
  EXPECT_EQ(f->eSirka->text(), QStringLiteral("10"));
  EXPECT_EQ(f->eVyska->text(), QStringLiteral("5"));
  // Dragging the second marker onto the first changes nothing.
  f->pNahled->resize(1000, 500);
  f->PresunBod(1, f->PixelBodu(0));
  EXPECT_EQ(f->eSirka->text(), QStringLiteral("10"));
  f->PresunBod(1, QPoint(800, 100));
  EXPECT_EQ(f->eSirka->text(), QStringLiteral("10"));
  EXPECT_EQ(f->NajdiBod(QPoint(815, 110)), 1);
  EXPECT_EQ(f->NajdiBod(QPoint(500, 300)), -1);

  // One notch of the wheel zooms by 19 slider steps and keeps the point under the cursor.
  const int pred = f->eZvetseni->value();
  f->Koleckem(QPoint(500, 250), 120);
  EXPECT_EQ(f->eZvetseni->value(), pred + 19);
  EXPECT_NEAR(f->pNahled->width(), 1000 * TObrazekVProjektuForm::Zvetseni(pred + 19), 1);

  f->eJasMin->setValue(80);
  f->eJasMax->setValue(20);
  EXPECT_EQ(Spust(*f, KlikniOk), mrOk);
  EXPECT_DOUBLE_EQ(p->Sirka, 10);
  EXPECT_DOUBLE_EQ(p->Vyska, 5);
  EXPECT_EQ(p->ZadaneMeritko, 200);
  EXPECT_EQ(p->ZadanaUprava, 50);
  EXPECT_EQ(p->ZadanaDelka, 6);
  EXPECT_EQ(p->ZadanyBod2.xx, 0.8);
  EXPECT_EQ(p->ZadanyBod2.yy, 0.2);
  EXPECT_EQ(p->JasMinimalni, 51);
  EXPECT_EQ(p->JasMaximalni, 204);
  EXPECT_EQ(p->VlozenyObrazek.PuvodniSirka(), 1000) << "the chosen picture went to the element";
}

// A page handed over by the PDF import makes the new element the page's size: on the plan
// at the drawing's scale, on a sheet in millimetres, portrait or landscape as the page is.
TEST_F(ObrazekVProjektuForm, ANewPictureOfAPdfPageTakesThePagesSize) {
  tTestOknoProjektu list(*Projekt, Projekt->VsechnyPrvky.get(), toRozvrzeniTisku, Zaznam, QStringLiteral("list"));
  struct {
    tTestOknoProjektu* Kde;
    Double SirkaMm, VyskaMm, Meritko;
    Double Sirka, Vyska;
  } const pripady[] = {
      {&Okno, 210, 297, 100, 21, 29.7},
      {&Okno, 297, 210, 50, 14.85, 10.5},
      {&list, 210, 297, 100, 210, 297},
  };
  for (const auto& c : pripady) {
    Vyber.Clear();
    tObrazekVProjektu* p = Pridej();
    p->ZadaneMeritko = c.Meritko;
    // The page's bitmap at 30 dpi, as the import encodes it.
    QImage stranka(static_cast<int>(std::nearbyint(c.SirkaMm / 25.4 * 30)),
                   static_cast<int>(std::nearbyint(c.VyskaMm / 25.4 * 30)), QImage::Format_RGB32);
    stranka.fill(Qt::darkGreen);
    tZakodovanyObrazek kod;
    QBuffer b(&kod.Data);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stranka.save(&b, "PNG"));
    tDalsiParametryPrvku parametry;
    parametry.TmpObject = std::make_unique<tObrazekStrankyPdf>(kod);
    parametry.PuvodniSirkaMm = c.SirkaMm;
    parametry.PuvodniVyskaMm = c.VyskaMm;
    TObrazekVProjektuForm f;
    f.Nastav(&Vyber, c.Kde, true);
    f.NastavDalsiParametryPrvku(&parametry);
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      // The page is decoded in the background: on a loaded machine it takes a while.
                      EXPECT_TRUE(QTest::qWaitFor([&] { return f.frObrazek->Obrazek().MaRawData(); }, 10000));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_NEAR(p->Sirka, c.Sirka, 1e-9) << c.SirkaMm << " x " << c.VyskaMm;
    EXPECT_NEAR(p->Vyska, c.Vyska, 1e-9) << c.SirkaMm << " x " << c.VyskaMm;
    EXPECT_EQ(p->VlozenyObrazek.ZadanaPuvodniSirka(), c.SirkaMm * 100);
    EXPECT_EQ(p->VlozenyObrazek.PuvodniSirka(), stranka.width());
  }
}

TEST_F(ObrazekVProjektuForm, AtItsOpeningSizeTheZoomSliderIsUsableAndTheDistanceButtonShowsItsCaption) {
  Pridej()->VlozenyObrazek.SetSoubor(Sken());
  TObrazekVProjektuForm f;
  f.Nastav(&Vyber, &Okno, false);
  Spust(f, [&](QDialog& d) {
    EXPECT_GE(f.eZvetseni->width(), 200) << "at " << d.width() << " x " << d.height();
    QStringList popisky;
    for (const QToolButton* b : d.findChildren<QToolButton*>())
      if (b->defaultAction() == f.aZadaniVzdalenostiPanel) popisky << b->text();
    EXPECT_EQ(popisky, QStringList{QStringLiteral("Zadání vzdálenosti...")});
    d.reject();
  });
}

TEST_F(ObrazekVProjektuForm, SeveralPicturesShowWhatTheyShareAndKeepTheirPictures) {
  tObrazekVProjektu* a = Pridej();
  tObrazekVProjektu* b = Pridej();
  b->Sirka = 9;
  a->VlozenyObrazek.SetSoubor(Sken());
  TObrazekVProjektuForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.eSirka->text().isEmpty());
  EXPECT_EQ(f.eVyska->text(), Cislo("4.00000"));
  EXPECT_TRUE(f.gNahled->isHidden());
  EXPECT_TRUE(f.frObrazek->isHidden());
  EXPECT_TRUE(f.gZmenaMeritka->isHidden());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Vložený obrázek [2]"));
  tTestOknoProjektu list(*Projekt, Projekt->VsechnyPrvky.get(), toRozvrzeniTisku, Zaznam, QStringLiteral("list"));
  f.Nastav(&Vyber, &list, false);
  EXPECT_EQ(f.lVzdalenostBodu->text(), QStringLiteral("Skutečná vzdálenost označených bodů [mm]:"));
  f.eKreslitRamecek->setCheckState(Qt::Unchecked);
  f.eVyska->setText(QStringLiteral("3x"));
  EXPECT_EQ(Spust(f,
                  [&](QDialog&) {
                    KlikniOk(f);
                    EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
                    EXPECT_TRUE(a->KreslitRamecek) << "a bad entry writes nothing";
                    f.eVyska->setText(QStringLiteral("3"));
                    KlikniOk(f);
                  }),
            mrOk);
  EXPECT_EQ(a->Sirka, 6);
  EXPECT_EQ(b->Sirka, 9);
  EXPECT_EQ(b->Vyska, 3);
  EXPECT_FALSE(a->KreslitRamecek);
  EXPECT_EQ(a->VlozenyObrazek.PuvodniSirka(), 1000);
  EXPECT_FALSE(b->VlozenyObrazek.MaRawData());
}

// "Vložit obrázek...": a file whose decoding would take more than a gigabyte (a few bytes
// claiming 30000², a 16-bit PNG or TIFF of 16384², a WebP of 16383², a progressive JPEG of
// 16000²) or that is cut short is refused at once with its message, nothing decoded, and
// the picture before stays: a new element keeps none, so OK takes no failed picture. A
// GIF of 10,000 frames opens with its first frame; a small PNG carrying 1.6 GB of compressed comments opens at once; one of 24 megapixels is
// decoded on a thread of its own while the dialog keeps answering, and the element takes
// its raster on OK.
TEST_F(ObrazekVProjektuForm, AHugePictureIsRefusedAtOnceAndALargeOneLoadsAside) {
  tObrazekVProjektu* p = Pridej();
  TObrazekVProjektuForm f;
  f.Nastav(&Vyber, &Okno, true);
  const auto uloz = [&](const char* aNazev, const QByteArray& aData) {
    const QString soubor = Slozka.filePath(QLatin1String(aNazev));
    QFile z(soubor);
    EXPECT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(aData);
    return soubor;
  };
  const QString velky = QStringLiteral("(Obrázek je příliš velký (%1 bodů): jeho načtení by potřebovalo ");
  std::vector<tOdmitnutyObrazek> bomby = OdmitnuteObrazky();
  bomby.push_back({"bomba.jpg", JpgSeLzivymiRozmery(30000, 30000, false), velky.arg(QStringLiteral("30000 × 30000"))});
  bomby.push_back({"progresivni.jpg", JpgSeLzivymiRozmery(16000, 16000, true), velky.arg(QStringLiteral("16000 × 16000"))});
  tVlozenyObrazek& o = f.frObrazek->Obrazek();
  for (const bool sObrazkem : {false, true}) {
    if (sObrazkem) f.frObrazek->OtevriSoubor(Sken());
    const QString predtim = o.Soubor();
    for (const auto& b : bomby) {
      SCOPED_TRACE(std::string(b.Nazev) + (sObrazkem ? " over a picture" : ""));
      ZaznamDialogu().Vymaz();
      const QString bomba = uloz(b.Nazev, b.Data);
      QElapsedTimer cas;
      cas.start();
      EXPECT_THROW(f.frObrazek->OtevriSoubor(bomba), EAbort);
      EXPECT_LT(cas.elapsed(), 1000);
      ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
      EXPECT_TRUE(ZaznamDialogu().Zobrazene[0].Text.contains(b.Proc)) << ZaznamDialogu().Zobrazene[0].Text.toStdString();
      EXPECT_EQ(o.Soubor(), predtim);
      EXPECT_EQ(f.frObrazek->eSoubor->text(), predtim);
      EXPECT_EQ(f.ePxCmX->text(), sObrazkem ? Cislo("40.00") : QStringLiteral("-"));
    }
  }
  ZaznamDialogu().Vymaz();

  // A GIF of 10,000 frames is no fault: its first frame is taken.
  f.frObrazek->OtevriSoubor(uloz("snimky.gif", GifSeSnimky(10000)));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_EQ(o.PuvodniSirka(), 1);

  QElapsedTimer cas;
  cas.start();
  f.frObrazek->OtevriSoubor(uloz("texty.png", PngSTexty(200, 7'900'000)));
  EXPECT_LT(cas.elapsed(), 1000);
  tObrazek* maly = o.DejObrazekAZamkni(true, nullptr, {});
  ASSERT_TRUE(maly && maly->JePlatny());
  EXPECT_EQ(maly->Width(), 16);
  o.OdemkniObrazek(maly);

  int tiku = 0;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&] { ++tiku; });
  tik.start(5);
  f.frObrazek->OtevriSoubor(uloz("velky.jpg", JpgSeLzivymiRozmery(6000, 4000, false)));
  EXPECT_GT(tiku, 0);
  tik.stop();
  EXPECT_EQ(o.PuvodniSirka(), 6000);
  tObrazek* rastr = o.DejObrazekAZamkni(true, nullptr, {});
  o.OdemkniObrazek(rastr);
  EXPECT_EQ(Spust(f, KlikniOk), mrOk);
  EXPECT_EQ(p->VlozenyObrazek.DejObrazekAZamkni(true, nullptr, {}), rastr) << "the raster went along, not decoded again";
  p->VlozenyObrazek.OdemkniObrazek(rastr);
}

TEST_F(ObrazekVProjektuForm, ThePictureFramePastesOnlyWhatItIsAllowedTo) {
  TfrObrazekFrame f;
  Integer zmen = 0;
  f.PoZmene = [&] { ++zmen; };
  QImage bity(64, 32, QImage::Format_Mono);
  bity.fill(1);
  QApplication::clipboard()->setImage(bity);
  EXPECT_FALSE(f.LzeVlozit(QApplication::clipboard()->mimeData())) << "neither format allowed";
  f.NastavFormaty(false, true);
  ASSERT_TRUE(f.LzeVlozit(QApplication::clipboard()->mimeData()));
  f.Enable(false);
  EXPECT_FALSE(f.LzeVlozit(QApplication::clipboard()->mimeData()));
  f.Enable(true);
  f.aVlozitExecute();
  EXPECT_EQ(zmen, 1);
  EXPECT_TRUE(f.AktualizovatPriZavreni);
  EXPECT_FALSE(f.aAktualizovat->isEnabled());
  EXPECT_TRUE(f.eSoubor->isHidden());
  EXPECT_FALSE(f.eSouborVlozeny->isHidden());
  tVlozenyObrazek cil;
  f.ZiskejNastaveni(cil);
  ASSERT_EQ(cil.TypVlozenehoObrazku(), tvoRastr);
  const auto& b = cil.RawData();
  ASSERT_GT(b.size(), 30u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[28], 1) << "a 1-bit paste stays 1 bit per pixel";
  EXPECT_EQ(cil.PuvodniSirka(), 64);
}
