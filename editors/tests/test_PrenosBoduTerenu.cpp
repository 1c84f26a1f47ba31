// The import and export wizards of terrain points and the commands on a whole terrain,
// driven as a user would through a terrain window.
#include "canvas/Platno.h"
#include "editors/ExportJtskForm.h"
#include "editors/ImportJtskForm.h"
#include "editors/PrikazyTerenu.h"
#include "editors/TerenCelyForm.h"
#include "editors/frKroky.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class PrenosBodu : public ::testing::Test {
protected:
  PrenosBodu()
      : Teren(static_cast<tTeren*>(Pr.Teren->Pridej(std::make_unique<tTeren>(&Pr)))),
        Okno(Pr, Teren->Prvky.get(), toTeren, Zaznam, QStringLiteral("teren")) {
    Platno.AktTeren = Teren;
    Okno.NastavPlatno(&Platno);
  }
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  QString Soubor(const char* aJmeno, const QByteArray& aObsah) {
    const QString cesta = DocasnaSlozkaTestu() + QString::fromLatin1(aJmeno);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
    return cesta;
  }

  std::vector<tBodTerenu*> Body() const {
    std::vector<tBodTerenu*> v;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      if (auto* b = dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(i))) v.push_back(b);
    return v;
  }

  tBodTerenu* Bod(Double x, Double y, Double z) {
    auto b = std::make_unique<tBodTerenu>(&Pr);
    b->X = x;
    b->Y = y;
    b->Z = z;
    b->SetIdPrvku(Teren->Prvky->DejVolneIdPrvku());
    return static_cast<tBodTerenu*>(Teren->Prvky->Pridej(std::move(b)));
  }

  static void Dalsi(QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnDalsi")); }

  tProjekt Pr;
  tTeren* Teren;
  QStringList Zaznam;
  tTestOknoProjektu Okno;
  tPlatno Platno;
};

// A list in plan coordinates: the points land where the file puts them, less Z0, as one
// step to undo; a bad line is counted and dropped.
TEST_F(PrenosBodu, ImportTextovehoSeznamu) {
  const QString soubor = Soubor("body.txt", "1 100 200 305 roh plotu\r\n2 110 200 306\r\n; komentar\r\n"
                                            "3 100 210 307\r\n4 x 1 1\r\n");
  TImportJtskForm f;
  f.Nastav(&Okno, Teren);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TImportJtskForm&>(d);
    EXPECT_FALSE(w.Kroky->bDalsi->isEnabled());
    w.eSoubor->setText(soubor);
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kSloupce);
    EXPECT_TRUE(w.eVstup->toPlainText().startsWith(QStringLiteral("1 100 200 305")));
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kKontrola);
    EXPECT_EQ(w.ePocetChybnych->text(), QStringLiteral("1"));
    EXPECT_EQ(w.ePocetOK->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Grid->item(0, 4)->text(), QStringLiteral("roh plotu"));
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kPrevod);
    // Not S-JTSK: by hand, offered the middle of the points; Z0 the lowest height.
    EXPECT_TRUE(w.Pocatek->ePosunRucne->isChecked());
    EXPECT_EQ(w.Pocatek->ePocatekVyska->text(), QStringLiteral("305"));
    StiskniTlacitko(d, QStringLiteral("aPocatekNula"));
    EXPECT_EQ(w.Pocatek->ePocatekVodorovne->text(), QStringLiteral("0"));
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kImport);
    EXPECT_EQ(w.Kroky->bDalsi->text(), QStringLiteral("&Dokončit"));
    Dalsi(d);
  });
  const Integer krokuPred = Pr.UndoData->Count();
  EXPECT_EQ(SpustModalne(f), mrOk);
  const std::vector<tBodTerenu*> body = Body();
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0]->CisloBodu, 1);
  EXPECT_DOUBLE_EQ(body[0]->X, 100);
  EXPECT_DOUBLE_EQ(body[0]->Y, 200);
  EXPECT_DOUBLE_EQ(body[2]->Z, 2);
  EXPECT_EQ(body[0]->Poznamka, QStringLiteral("roh plotu"));
  EXPECT_EQ(Pr.Vykres->NadmorskaVyskaNuly, 305);
  EXPECT_EQ(Pr.UndoData->Count(), krokuPred + 1);
}

// Each wrong entry keeps its step with the program's message.
TEST_F(PrenosBodu, ChybneZadaniDrziKrok) {
  const QString soubor = Soubor("chyby.txt", "1 2 3 4\r\n");
  TImportJtskForm f;
  f.Nastav(&Okno, Teren);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TImportJtskForm&>(d);
    w.eSoubor->setText(soubor + QStringLiteral("x"));
    Dalsi(d);
    EXPECT_EQ(w.Krok(), TImportJtskForm::kSoubor);
    w.eSoubor->setText(soubor);
    Dalsi(d);
    w.eJtskPoznamka->setText(QStringLiteral("101"));
    Dalsi(d);
    EXPECT_EQ(w.Krok(), TImportJtskForm::kSloupce);
    w.eJtskPoznamka->setText(QString());
    w.eJtskSloupecX->setText(QString());
    Dalsi(d);
    EXPECT_EQ(w.Krok(), TImportJtskForm::kSloupce);
    StiskniTlacitko(d, QStringLiteral("btnStorno"));
  });
  EXPECT_EQ(SpustModalne(f), mrCancel);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            (QStringList{QStringLiteral("Nebyl zadán název souboru, který se má importovat."),
                         QStringLiteral("Importovaný soubor nemůže obsahovat více než 100 položek na jednom řádku."),
                         QStringLiteral("Souřadnice X a Y musí být zadány.")}));
  EXPECT_TRUE(Body().empty());
}

// Waypoints of a receiver, the file starting with a byte order mark: Z0 proposed from the
// lowest height, the points without a height left out, the plot placed at the waypoint
// nearest the middle.
TEST_F(PrenosBodu, ImportGpx) {
  const QString soubor = Soubor(
      "body.gpx",
      "\xEF\xBB\xBF<?xml version=\"1.0\"?><gpx>"
      "<wpt lat=\"49.2\" lon=\"16.6\"><ele>312.4</ele><name>A</name><cmt>sloup</cmt></wpt>"
      "<wpt lat=\"49.2001\" lon=\"16.6001\"><ele>318.9</ele></wpt>"
      "<wpt lat=\"49.2002\" lon=\"16.6002\"><name>bez vysky</name></wpt></gpx>");
  TImportJtskForm f;
  f.Nastav(&Okno, Teren);
  EXPECT_TRUE(f.eGpxNastavitPoziciPozemku->isChecked());
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TImportJtskForm&>(d);
    w.eSoubor->setText(soubor);
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kGpxPrehled);
    EXPECT_EQ(w.eGpxBody->rowCount(), 3);
    EXPECT_EQ(w.eGpxZ0->text(), QStringLiteral("312"));
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TImportJtskForm::kGpxImport);
    Dalsi(d);
  });
  const Integer krokuPred = Pr.UndoData->Count();
  EXPECT_EQ(SpustModalne(f), mrOk);
  const std::vector<tBodTerenu*> body = Body();
  ASSERT_EQ(body.size(), 2u);
  EXPECT_NEAR(body[0]->Z, 0.4, 1e-9);
  EXPECT_NEAR(body[1]->Z, 6.9, 1e-9);
  EXPECT_EQ(body[0]->Poznamka, QStringLiteral("A, sloup"));
  // The middle of the three lies nearest to the second waypoint: it is the plot's place.
  EXPECT_DOUBLE_EQ(Pr.Vykres->GpsPoziceSirka, 49.2001);
  EXPECT_NEAR(body[1]->X, 0, 1e-9);
  EXPECT_NEAR(body[1]->Y, 0, 1e-9);
  EXPECT_GT(body[1]->Y - body[0]->Y, 10);
  // The heights count from Z0, so Z0 is the altitude of zero.
  EXPECT_EQ(Pr.Vykres->NadmorskaVyskaNuly, 312);
  EXPECT_EQ(Pr.UndoData->Count(), krokuPred + 1);
}

TEST_F(PrenosBodu, GpxBezVyskyChceVolbu) {
  const QString soubor =
      Soubor("bez.gpx", "<?xml version=\"1.0\"?><gpx><wpt lat=\"49.2\" lon=\"16.6\"><name>A</name></wpt></gpx>");
  TImportJtskForm f;
  f.Nastav(&Okno, Teren);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TImportJtskForm&>(d);
    w.eSoubor->setText(soubor);
    Dalsi(d);
    Dalsi(d);
    EXPECT_EQ(w.Krok(), TImportJtskForm::kGpxPrehled);
    w.eGpxImportovatIBezVysky->setChecked(true);
    Dalsi(d);
    Dalsi(d);
  });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("V souboru nebyl nalezen žádný bod s vyplněnou nadmořskou výškou.")});
  ASSERT_EQ(Body().size(), 1u);
  EXPECT_EQ(Body()[0]->Z, 0);
}

// A point written with TAB, Z0 300 and its note, and a file that exists asked about.
TEST_F(PrenosBodu, ExportPrevodemRucne) {
  tBodTerenu* b = Bod(10, 20, 1.5);
  b->CisloBodu = 7;
  b->Poznamka = QStringLiteral("note");
  const QString soubor = Soubor("export.txt", "stary");
  TExportJtskForm f;
  f.Nastav(&Okno, Teren);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TExportJtskForm&>(d);
    w.eSoubor->setText(soubor);
    Dalsi(d);
    EXPECT_EQ(w.Krok(), TExportJtskForm::kSoubor);
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TExportJtskForm::kSloupce);
    w.eOddelovacDesetin->setCurrentText(QStringLiteral("."));
    Dalsi(d);
    ASSERT_EQ(w.Krok(), TExportJtskForm::kPrevod);
    EXPECT_TRUE(w.Pocatek->ePosunRucne->isChecked());
    w.Pocatek->ePocatekVyska->setText(QStringLiteral("300"));
    Dalsi(d);
    Dalsi(d);
  });
  EXPECT_EQ(SpustModalne(f), mrOk);
  QFile vysledek(soubor);
  ASSERT_TRUE(vysledek.open(QIODevice::ReadOnly));
  EXPECT_EQ(vysledek.readAll(), QByteArray("7\t10\t20\t301.5\tnote\r\n"));
}

// Turning by 90 degrees about the origin takes (1, 0) to (0, 1); the selected terrain
// point offers its place as the centre; a shift moves every point.
TEST_F(PrenosBodu, OtoceniAPosunCelehoTerenu) {
  tBodTerenu* a = Bod(1, 0, 0);
  tBodTerenu* b = Bod(5, 5, 0);
  Pr.Vyber->Add(b, false);
  NaplanujModalniKrok([](QDialog& d) {
    auto& w = static_cast<TTerenOtocitCelyForm&>(d);
    EXPECT_EQ(w.eStredX->text(), QStringLiteral("5"));
    w.eUhel->setText(QStringLiteral("90"));
    w.eStredX->setText(QStringLiteral("0"));
    w.eStredY->setText(QStringLiteral("0"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  OtocCelyTeren(Pr, &Okno);
  EXPECT_NEAR(a->X, 0, 1e-12);
  EXPECT_NEAR(a->Y, 1, 1e-12);
  NaplanujModalniKrok([](QDialog& d) {
    auto& w = static_cast<TTerenPosunoutCelyForm&>(d);
    w.ePosunX->setText(QStringLiteral("2"));
    w.ePosunY->setText(QStringLiteral("-1"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  PosunCelyTeren(Pr, &Okno);
  EXPECT_NEAR(a->X, 2, 1e-12);
  EXPECT_NEAR(a->Y, 0, 1e-12);
  // A bad angle keeps the dialog open; Storno then changes nothing.
  NaplanujModalniKrok([](QDialog& d) {
    auto& w = static_cast<TTerenOtocitCelyForm&>(d);
    w.eUhel->setText(QStringLiteral("abc"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
    EXPECT_TRUE(d.isVisible());
    StiskniTlacitko(d, QStringLiteral("btnStorno"));
  });
  OtocCelyTeren(Pr, &Okno);
  EXPECT_NEAR(a->X, 2, 1e-12);
  // A plan window has no terrain of its own: nothing opens.
  tTestOknoProjektu plan(Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("plan"));
  OtocCelyTeren(Pr, &plan);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// Auxiliary points become regular after a yes, as one step to undo; without any, or
// after a no, nothing changes.
TEST_F(PrenosBodu, PomocneBodyNaPlatne) {
  Bod(0, 0, 0);
  PomocneBodyNaPlatneOkna(Pr, &Okno);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Výkres neobsahuje žádné pomocné body terénu.")});
  tBodTerenu* a = Bod(1, 0, 0);
  tBodTerenu* b = Bod(0, 1, 0);
  a->Pomocny = b->Pomocny = true;
  const Integer krokuPred = Pr.UndoData->Count();
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  PomocneBodyNaPlatneOkna(Pr, &Okno);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Počet pomocných bodů terénu: 2. Chcete je všechny převést na platné body?")});
  EXPECT_TRUE(a->Pomocny && b->Pomocny);
  EXPECT_FALSE(Pr.Zmeneno());

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  PomocneBodyNaPlatneOkna(Pr, &Okno);
  EXPECT_FALSE(a->Pomocny || b->Pomocny);
  EXPECT_TRUE(Pr.Zmeneno());
  ASSERT_EQ(Pr.UndoData->Count(), krokuPred + 1);
  Pr.Undo(Okno);
  const std::vector<tBodTerenu*> body = Body();
  EXPECT_EQ(std::count_if(body.begin(), body.end(), [](const tBodTerenu* x) { return x->Pomocny; }), 2);
}

// The height change moves all points, or with a selection the selected ones by default,
// and widens the terrain's height limits; a change of 0 changes nothing.
TEST_F(PrenosBodu, HromadnaZmenaVysky) {
  tBodTerenu* a = Bod(0, 0, 1);
  tBodTerenu* b = Bod(4, 0, 2);
  Teren->ZjistiMeze();
  const Double maxPred = Teren->MaxZ;
  const auto spust = [&](const char* aZmena, bool aVsechny) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& w = static_cast<TTerenZmenaVyskyForm&>(d);
      if (aVsechny) w.eBodyVsechny->setChecked(true);
      w.eZmena->setText(QString::fromLatin1(aZmena));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    HromadnaZmenaVysky(Pr, &Okno);
  };
  spust("0", true);
  EXPECT_FALSE(Pr.Zmeneno());
  spust("-0.5", true);
  EXPECT_DOUBLE_EQ(a->Z, 0.5);
  EXPECT_DOUBLE_EQ(b->Z, 1.5);
  EXPECT_TRUE(Pr.Zmeneno());

  Pr.Vyber->Add(b, false);
  NaplanujModalniKrok([](QDialog& d) {
    auto& w = static_cast<TTerenZmenaVyskyForm&>(d);
    EXPECT_TRUE(w.eBodyVybrane->isEnabled() && w.eBodyVybrane->isChecked());
    w.eZmena->setText(QStringLiteral("abc"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
    EXPECT_TRUE(d.isVisible());
    w.eZmena->setText(QStringLiteral("1+0.25"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  HromadnaZmenaVysky(Pr, &Okno);
  EXPECT_DOUBLE_EQ(a->Z, 0.5);
  EXPECT_DOUBLE_EQ(b->Z, 2.75);
  EXPECT_GE(Teren->MaxZ, 2.75);
  EXPECT_GT(Teren->MaxZ, maxPred);
}

// The options of the joining start at the project's last ones and are kept there.
TEST_F(PrenosBodu, VolbyPropojeni) {
  Pr.LastTerenMinUhel = 12;
  Pr.LastTerenVrstevnice = true;
  TPropojeniTerenuForm f;
  f.Nastav(&Pr, 4, 9);
  EXPECT_TRUE(f.eMetodaVrstevnice->isChecked());
  EXPECT_EQ(f.ePocetBodu->text(), QStringLiteral("9"));
  NaplanujModalniKrok([](QDialog& d) {
    auto& w = static_cast<TPropojeniTerenuForm&>(d);
    w.eStupne->setValue(20);
    w.eVyhladitAno->setChecked(true);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(f.MinUhel, 20);
  EXPECT_EQ(Pr.LastTerenMinUhel, 20);
  EXPECT_TRUE(Pr.LastTerenVyhladit);
}

}  // namespace
