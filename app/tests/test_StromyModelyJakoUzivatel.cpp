// A designer plants a row of limes, a hedge group and a flower bed through the program's
// commands, adds a dozen trees of different shapes from the shipped databank drawn by
// their grown 3D models, and looks at the garden in the axonometric window.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "databanks/Dreviny.h"
#include "editors/oVysadby.h"
#include "editors/oZahon.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "plantlook/ModelyStromuCache.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class StromyModelyJakoUzivatel : public tSpusteniTestu {
protected:
  void SetUp() override {
    tSpusteniTestu::SetUp();
    // The program folder's shipped models, and the leaf and bark pictures in the
    // texture folder (the data folder here).
    namespace fs = std::filesystem;
    const fs::path sestaveni = (SlozkaDatSestaveni() + QStringLiteral("..")).toStdString();
    fs::copy(sestaveni / "Modely00", (SlozkaProgramu + QStringLiteral("Modely00")).toStdString(), fs::copy_options::recursive);
    for (const char* slozka : {"List", "Kura"})
      fs::copy(sestaveni / "Textury" / slozka, (SlozkaProgramu + QStringLiteral("Data/") + QLatin1String(slozka)).toStdString(),
               fs::copy_options::recursive);
  }

  static void UlozSnimek(const QImage& aObraz, const char* aJmeno) {
    if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
      aObraz.save(QString::fromLocal8Bit(slozka) + u'/' + QLatin1String(aJmeno) + QStringLiteral(".png"));
  }

  // Inserts through a command whose dialog picks the plant aHledat from the databank.
  static void VlozSVyberem(TZobrazeniForm* aOkno, Integer aPrikaz, const char* aHledat) {
    NaplanujModalniKrok([](QDialog& d) {
      QApplication::processEvents();
      if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("OK"))) ok->click();
      else d.accept();
    });
    NaplanujModalniKrok([aHledat](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QString::fromUtf8(aHledat));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    PosliPrikazOknu(aOkno, aPrikaz);
    ZrusModalniKroky();
  }
};

}  // namespace

TEST_F(StromyModelyJakoUzivatel, RadaLipSkupinaZahonATuctStromuVe3D) {
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();

  okno->Platno()->PosunX = -12;
  VlozSVyberem(okno, 2005, "Tilia cordata");
  okno->Platno()->PosunX = 0;
  VlozSVyberem(okno, 2006, "Ligustrum vulgare");
  ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 2) << "the row and the group";
  EXPECT_TRUE(dynamic_cast<tRadovaVysadba*>(pr.VsechnyPrvky->GetItem(0)));
  NaplanujModalniKrok([](QDialog& d) {
    QApplication::processEvents();
    d.accept();
  });
  okno->Platno()->PosunX = 12;
  PosliPrikazOknu(okno, 2004);
  ZrusModalniKroky();
  ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 3) << "and the flower bed";
  EXPECT_TRUE(dynamic_cast<tZahon*>(pr.VsechnyPrvky->GetItem(2)));

  // A dozen trees of different shapes, drawn by their models.
  const Word cisla[] = {1, 3, 6, 9, 23, 41, 42, 74, 92, 103, 128, 149};
  Boolean ok = false;
  for (int i = 0; i < 12; ++i) {
    const Integer rost = Dreviny->Najdi2(0, cisla[i]);
    ASSERT_GE(rost, 0) << cisla[i];
    auto* r = new tRostlina(&pr);
    r->r->Rost = rost;
    r->r->Vek = 100;
    r->Kreslit = kr_3dModely;
    r->SetX(-27 + 9 * (i % 6));
    r->SetY(-20 + 12 * (i / 6));
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
  }
  pr.Vykres->NLQ_D3 = true;
  pr.Vykres->AktMesic = 6;
  pr.Vykres->Realna = true;
  // A sandy ground, so that green crowns stand out.
  pr.Vykres->PodkladLetoBarvaBgra = 0xFFC8B890;

  PosliPrikazOknu(okno, 1043);
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(hlavni.AktivniOkno());
  ASSERT_NE(axon, nullptr);
  axon->resize(1000, 640);
  axon->NastavMeritko(400);
  ASSERT_TRUE(axon->Vykresli());
  UlozSnimek(axon->Obraz(), "stromy-modely");
  EXPECT_GE(JedinciModeluStromu().Count(), 8) << "the kinds grew their trees";
  // Leaves: green well above the sandy ground, and the bark's browns.
  int listu = 0;
  const QImage& o = axon->Obraz();
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QColor c = o.pixelColor(x, y);
      listu += c.green() > c.red() + 30 && c.green() > c.blue() + 30;
    }
  EXPECT_GT(listu, 40000);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join(u'|').toStdString();
}
