// "Exportovat obrázek..." in a print-layout window: the layout at 200 dpi and one pixel
// more through the size dialog, PNG offered first, a transparent or an opaque PNG (the
// latter naming the program and the user's id), BMP under any name, and the overwrite
// question; each file checked by ImageMagick.
#include "app/PosilaniPrikazu.h"
#include "app/tests/OknoRozvrzeniTestu.h"
#include "app/tests/PudorysTestu.h"
#include "core/Konfigurace.h"
#include "editors/RozmerObrazkuForm.h"
#include "elements/JednoduchePrvky.h"
#include "platform/ModalniBeh.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class ExportObrazkuRozvrzeni : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    ZaznamDialogu().Vymaz();
    Konfigurace().usernr = 4711;
    List.reset(OtevriNoveRozvrzeni(t.Pr(), RT));
    RT->Sirka = MmNaDelku(210);
    RT->Vyska = MmNaDelku(297);
    auto cara = std::make_unique<tKresleniUsecka>(&t.Pr());
    RT->Prvky->Pridej(std::move(cara));
  }
  void TearDown() override {
    ZrusModalniKroky();
    Konfigurace().usernr = fPuvodniId;
  }

  // 1083 with the file dialog answered by aSoubor under filter aFiltr (1 JPG, 2 BMP, 3 PNG;
  // 0 keeps the one offered) and the size dialog by aVelikost.
  void Exportuj(const QString& aSoubor, int aFiltr, const std::function<void(TRozmerObrazkuForm&)>& aVelikost) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& dialog = dynamic_cast<QFileDialog&>(d);
      EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Obrázek PNG (*.png)"));
      if (aFiltr > 0) dialog.selectNameFilter(dialog.nameFilters()[aFiltr - 1]);
      dialog.selectFile(aSoubor);
      UkonciModalne(d, mrOk);
    });
    NaplanujModalniKrok([=](QDialog& d) {
      auto& f = dynamic_cast<TRozmerObrazkuForm&>(d);
      aVelikost(f);
      f.btnOk->click();
    });
    PosliPrikazOknu(List.get(), 1083);
    EXPECT_EQ(PocetModalnichKroku(), 0);
  }

  uint16_t fPuvodniId = Konfigurace().usernr;
  tPudorysTestu t;
  tRozvrzeniTisku* RT = nullptr;
  std::unique_ptr<TZobrazeniForm> List;
};

}  // namespace

TEST_F(ExportObrazkuRozvrzeni, TransparentAndOpaquePngsBmpUnderAnyNameAndTheOverwriteQuestion) {
  ASSERT_TRUE(List->ZnaPrikaz(1083));
  const QString slozka = DocasnaSlozkaTestu();
  // The layout's A4 page at 200 dpi and a pixel more, shrunk to keep the test quick; the
  // height follows the width, since a layout keeps its proportions.
  Exportuj(slozka + QStringLiteral("pruhledny.png"), 0, [](TRozmerObrazkuForm& f) {
    EXPECT_EQ(f.xSirka->value(), 1655);
    EXPECT_EQ(f.xVyska->value(), 2340);
    EXPECT_TRUE(f.eProporce->isChecked());
    EXPECT_FALSE(f.eProporce->isEnabled());
    EXPECT_EQ(f.ePohled->text(), QStringLiteral("- rozvržení tisku -"));
    EXPECT_FALSE(f.xJPGkvalita->isEnabled());
    EXPECT_FALSE(f.eCernobily->isEnabled());
    EXPECT_TRUE(f.ePngPruhlednePozadi->isEnabled());
    f.xSirka->setValue(413);
    EXPECT_EQ(f.xVyska->value(), 584);
    f.ePngPruhlednePozadi->setChecked(true);
  });
  Exportuj(slozka + QStringLiteral("bily.png"), 0, [](TRozmerObrazkuForm& f) { f.xSirka->setValue(413); });
  Exportuj(slozka + QStringLiteral("bitmapa.png"), 2, [](TRozmerObrazkuForm& f) {
    EXPECT_FALSE(f.ePngPruhlednePozadi->isEnabled());
    f.xSirka->setValue(100);
  });

  const QString pruhledny = Spust(QStringLiteral("identify"), {QStringLiteral("-verbose"), slozka + "pruhledny.png"});
  EXPECT_TRUE(pruhledny.contains(QStringLiteral("Geometry: 413x584"))) << pruhledny.left(400).toStdString();
  EXPECT_TRUE(pruhledny.contains(QStringLiteral("Alpha: 8-bit")) || pruhledny.contains(QStringLiteral("alpha:")))
      << pruhledny.left(1200).toStdString();
  EXPECT_FALSE(pruhledny.contains(QStringLiteral("Creator")));
  const QString bily = Spust(QStringLiteral("identify"), {QStringLiteral("-verbose"), slozka + "bily.png"});
  EXPECT_TRUE(bily.contains(QStringLiteral("Creator: Tarvolin 6.25, ID=00004711"))) << bily.toStdString();
  EXPECT_FALSE(bily.contains(QStringLiteral("Alpha: 8-bit")));
  const QString bitmapa = Spust(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                                              slozka + "bitmapa.png.bmp"});
  EXPECT_TRUE(bitmapa.startsWith(QStringLiteral("BMP")) && bitmapa.contains(QStringLiteral(" 100x141")))
      << bitmapa.toStdString();

  // The same name again: refused overwriting leaves the file as it was.
  const QByteArray puvodni = [&] {
    QFile f(slozka + "bily.png");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  Exportuj(slozka + QStringLiteral("bily.png"), 0, [](TRozmerObrazkuForm& f) { f.xSirka->setValue(50); });
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0], QStringLiteral("Soubor %1 již existuje, chcete jej přepsat? (Obsah původního "
                                                        "souboru bude smazán.)")
                                            .arg(slozka + "bily.png"));
  QFile f(slozka + "bily.png");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), puvodni);
}
