// A designer plants a row of limes, a hedge group and a flower bed through the program's
// commands, adds a dozen trees of different shapes from the shipped databank drawn by
// their grown 3D models, and looks at the garden in the axonometric window; and a dozen
// trees with a flower bed drawn by the new-style and VD2 drawings.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/Vdf2Kresba.h"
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

  // A dozen trees of different shapes from the shipped databank, drawn as aKreslit.
  static void PridejTucetStromu(tProjekt& pr, tKresleniRostlin aKreslit) {
    const Word cisla[] = {1, 3, 6, 9, 23, 41, 42, 74, 92, 103, 128, 149};
    Boolean ok = false;
    for (int i = 0; i < 12; ++i) {
      const Integer rost = Dreviny->Najdi2(0, cisla[i]);
      ASSERT_GE(rost, 0) << cisla[i];
      auto* r = new tRostlina(&pr);
      r->r->Rost = rost;
      r->r->Vek = 100;
      r->Kreslit = aKreslit;
      r->SetX(-27 + 9 * (i % 6));
      r->SetY(-20 + 12 * (i / 6));
      pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
    }
  }

  // The garden in June on a sandy ground, so that green crowns stand out, in a new
  // axonometric window; its picture saved as aSnimek.
  static TZobrazeniAxonForm* Axonometrie(TMainForm& aHlavni, tProjekt& pr, TZobrazeniForm* aOkno, const char* aSnimek) {
    pr.Vykres->NLQ_D3 = true;
    pr.Vykres->AktMesic = 6;
    pr.Vykres->Realna = true;
    pr.Vykres->PodkladLetoBarvaBgra = 0xFFC8B890;
    PosliPrikazOknu(aOkno, 1043);
    auto* axon = dynamic_cast<TZobrazeniAxonForm*>(aHlavni.AktivniOkno());
    if (!axon) return nullptr;
    axon->resize(1000, 640);
    axon->NastavMeritko(400);
    if (!axon->Vykresli()) return nullptr;
    UlozSnimek(axon->Obraz(), aSnimek);
    return axon;
  }

  // Pixels clearly green: leaves above the sandy ground.
  static int Listu(const QImage& o) {
    int listu = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const QColor c = o.pixelColor(x, y);
        listu += c.green() > c.red() + 30 && c.green() > c.blue() + 30;
      }
    return listu;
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
  PridejTucetStromu(pr, kr_3dModely);
  TZobrazeniAxonForm* axon = Axonometrie(hlavni, pr, okno, "stromy-modely");
  ASSERT_NE(axon, nullptr);
  EXPECT_GE(JedinciModeluStromu().Count(), 8) << "the kinds grew their trees";
  EXPECT_GT(Listu(axon->Obraz()), 40000);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join(u'|').toStdString();
}

TEST_F(StromyModelyJakoUzivatel, StromyAZahonVNovychKresbach) {
  // The new-style drawings and the perennials' VD2 drawings of the texture folder.
  namespace fs = std::filesystem;
  const fs::path textury = (SlozkaDatSestaveni() + QStringLiteral("../Textury")).toStdString();
  const fs::path cil = (SlozkaProgramu + QStringLiteral("Data")).toStdString();
  for (const auto& f : fs::directory_iterator(textury))
    if (f.path().filename().string().starts_with("Vdn") || f.path().extension() == ".vd2")
      fs::copy(f.path(), cil / f.path().filename(), fs::copy_options::recursive);
  TMainForm hlavni;
  Spust(hlavni, {});
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno);
  tProjekt& pr = *okno->Projekt();
  PridejTucetStromu(pr, kr_NoveKresby);
  // A bed of the first perennial with a drawing beside the trees.
  Integer trvalka = 0;
  for (; trvalka < Dreviny->PocetPolozekCelkem(); ++trvalka) {
    if (!Dreviny->RStrom_P(trvalka)->JeTrvalka()) continue;
    // An earlier test may have looked the plant up without the drawings.
    KresbyVdf2().OdstranPolozkyProRostlinu(trvalka);
    if (KresbyVdf2().DejKresbu(trvalka, nullptr)) break;
  }
  ASSERT_LT(trvalka, Dreviny->PocetPolozekCelkem());
  auto* zahon = new tZahon(&pr);
  zahon->r->Rost = trvalka;
  zahon->r->Vyska = 40;
  zahon->SetX(30);
  zahon->DejLomenouCaru(0).Vrcholy = {{-4, -3, 0}, {4, -3, 0}, {4, 3, 0}, {-4, 3, 0}};
  Boolean ok = false;
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(zahon), true, ok);

  TZobrazeniAxonForm* axon = Axonometrie(hlavni, pr, okno, "stromy-nove-kresby");
  ASSERT_NE(axon, nullptr);
  for (Integer i = 0; i < 12; ++i) {
    const tDrevina* d = Dreviny->RStrom_P(dynamic_cast<tRostlina&>(*pr.VsechnyPrvky->GetItem(i)).r->Rost);
    const tNovaKresbaCache* kresba = NoveKresby().DejKresbu(d->Tva.NovyLetni3D, false);
    ASSERT_TRUE(kresba) << d->DejNazevVedecky().toStdString();
    EXPECT_TRUE(kresba->Ok()) << d->DejNazevVedecky().toStdString() << " is drawn by its new drawing";
  }
  EXPECT_GT(Listu(axon->Obraz()), 40000);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join(u'|').toStdString();
}
