// Work in the language the user chose (run in English by ctest's tvl_app_tests_en, in Czech
// by the other runs): what the user types, opens and inserts reads in that language, numbers
// in its notation, while what comes from the examples' files and the user's own stays as it is.
#include "app/MainForm.h"
#include "app/RostlinyFiltrForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/CeskeTexty.h"
#include "app/tests/SpusteniTestu.h"
#include "core/Konfigurace.h"
#include "constructions/ObjektyNaZdi.h"
#include "constructions/Stavby.h"
#include "constructions/TrelazHranice.h"
#include "core/Slozky.h"
#include "databanks/PripojeneFotky.h"
#include "editors/ExportGisForm.h"
#include "editors/ExportPdfForm.h"
#include "editors/ObjektyNaZdiArchiv.h"
#include "editors/PrikazyRozvrzeni.h"
#include "editors/VyberSrafovaniForm.h"
#include "editors/oRostlina.h"
#include "editors/oSeverka.h"
#include "elements/Rostlina.h"
#include "elements/Severka.h"
#include "platform/ZnameSlozky.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "terrain3d/Teren.h"
#include "widgets/VyberCary.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool Anglicky() { return JazykTestu() == QLatin1String("en"); }

class AnglickeRozhraniPrace : public tSpusteniTestu {
protected:
  void SetUp() override {
    tSpusteniTestu::SetUp();
    fHlavni = std::make_unique<TMainForm>();
  }
  void TearDown() override {
    // Closing asks nothing about what the test made.
    for (iZobrazeniOkna* o : fHlavni->SeznamOken)
      if (auto* okno = dynamic_cast<TZobrazeniForm*>(o)) okno->Projekt()->SetZmeneno(false);
    fHlavni.reset();
    tSpusteniTestu::TearDown();
  }
  tProjekt& Projekt() { return *dynamic_cast<TZobrazeniForm&>(*Hlavni().AktivniOkno()).Projekt(); }

  TMainForm& Hlavni() { return *fHlavni; }

  std::unique_ptr<TMainForm> fHlavni;
};

}  // namespace

// An example opened from the welcome screen bears its name and the names of its layer, print
// layout, print area and terrain model in the chosen language, and is as it came: closing it
// asks nothing. Its PDF is offered under a file name in that language.
TEST_F(AnglickeRozhraniPrace, AnExampleReadsInTheChosenLanguage) {
  const QString zdroj = TUvodniObrazovkaForm::ZdrojUkazek;
  TUvodniObrazovkaForm::ZdrojUkazek = SlozkaDatSestaveni() + QStringLiteral("../Ukazky/Ukazky.zip");
  QStringList tituly;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& uvodni = dynamic_cast<TUvodniObrazovkaForm&>(d);
    for (QPushButton* b : uvodni.Tlacitka) tituly << b->parentWidget()->findChild<QLabel*>(QStringLiteral("xTitulek"))->text();
    // Nový projekt, then the examples: A is the second item.
    uvodni.Tlacitka.at(1)->click();
  });
  Spust(Hlavni(), {});
  TUvodniObrazovkaForm::ZdrojUkazek = zdroj;
  ASSERT_GE(tituly.size(), 2);
  tProjekt& p = Projekt();
  QStringList nazvy;
  for (int32_t i = 0; i < p.Vrstvy->Count(); ++i) nazvy << p.Vrstvy->GetItem(i)->Nazev;
  for (Integer i = 0; i < p.Rozvrzeni->GetCount(); ++i) nazvy << dynamic_cast<tRozvrzeniTisku&>(*p.Rozvrzeni->GetItem(i)).Nazev;
  for (Integer i = 0; i < p.Teren->GetCount(); ++i) nazvy << dynamic_cast<tTeren&>(*p.Teren->GetItem(i)).Nazev;
  ASSERT_EQ(nazvy.size(), 3) << nazvy.join(u';').toStdString();
  // The house's door and windows.
  QStringList objekty;
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i)
    if (auto* s = dynamic_cast<tStavba*>(p.VsechnyPrvky->GetItem(i)))
      for (Integer j = 0; j < s->ObjektyNaZdi.Count(); ++j) objekty << s->ObjektyNaZdi[j].Nazev;
  EXPECT_EQ(objekty, Anglicky() ? QStringList({QStringLiteral("Door 1"), QStringLiteral("Window 1"), QStringLiteral("Window 2")})
                                : QStringList({QStringLiteral("Dveře 1"), QStringLiteral("Okno 1"), QStringLiteral("Okno 2")}));
  // The plot's boundary is named as the program names a new one.
  QStringList pozemky;
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i)
    if (auto* h = dynamic_cast<tHranice*>(p.VsechnyPrvky->GetItem(i))) pozemky << h->Jmeno;
  EXPECT_EQ(pozemky, QStringList{Anglicky() ? QStringLiteral("Plot") : QStringLiteral("Pozemek")});
  if (Anglicky()) {
    EXPECT_EQ(tituly.at(1), QStringLiteral("Example A.prj"));
    EXPECT_EQ(p.NazevSouboru, QStringLiteral("Example A.prj"));
    for (const QString& n : nazvy + tituly) EXPECT_FALSE(JeCesky(n)) << n.toStdString();
  } else {
    EXPECT_EQ(tituly.at(1), QStringLiteral("Ukázka A.prj"));
    EXPECT_EQ(p.NazevSouboru, QStringLiteral("Ukázka A.prj"));
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Základní vrstva"), QStringLiteral("Výkres zahrady"),
                                  QStringLiteral("Modelace terénu")}));
  }
  EXPECT_FALSE(p.Zmeneno());

  // Its print layout exported to PDF: the file name offered for the unsaved example.
  QString nabidnuty;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TExportPdfForm&>(d);
    f.ePoExportuOtevrit->setChecked(false);
    f.aExport->trigger();
  });
  Export_Pdf1(p, dynamic_cast<tRozvrzeniTisku&>(*p.Rozvrzeni->GetItem(0)),
              [&](const QString&, const QString& aNazev, QString&) {
                nabidnuty = aNazev;
                return false;
              });
  if (Anglicky()) {
    EXPECT_TRUE(nabidnuty.startsWith(QStringLiteral("project"))) << nabidnuty.toStdString();
    EXPECT_FALSE(JeCesky(nabidnuty)) << nabidnuty.toStdString();
  } else {
    EXPECT_TRUE(nabidnuty.startsWith(QStringLiteral("projekt"))) << nabidnuty.toStdString();
  }
}

// A new north arrow, inserted from its menu item, is labelled with the chosen language's
// letter for north; its dialog shows numbers in that language's notation and takes them
// typed with either decimal mark.
TEST_F(AnglickeRozhraniPrace, TheNorthArrowAndItsNumbersFollowTheChosenLanguage) {
  Spust(Hlavni(), {});
  Hlavni().NovyProjekt();
  const struct {
    const char* Napsano;
    Double Prumer;
  } pripady[] = {{"4,5", 4.5}, {"4.5", 4.5}, {"2*1,5", 3}};
  for (const auto& c : pripady) {
    QString oznaceni, uhel;
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = dynamic_cast<TSeverkaForm&>(d);
      oznaceni = f.eOznaceniSeveru->text();
      uhel = f.eUhel->text();
      f.eZobrazitOznaceniSeveru->setChecked(true);
      f.ePrumer->setText(QString::fromLatin1(c.Napsano));
      f.OK->click();
    });
    Hlavni().Akce(QStringLiteral("aVlozitSeverku"))->trigger();
    EXPECT_EQ(oznaceni, Anglicky() ? QStringLiteral("N") : QStringLiteral("S")) << c.Napsano;
    EXPECT_EQ(uhel, Anglicky() ? QStringLiteral("0.00") : QStringLiteral("0,00")) << c.Napsano;
    tSeverka* s = nullptr;
    for (Integer i = 0; i < Projekt().VsechnyPrvky->GetCount(); ++i)
      if (auto* t = dynamic_cast<tSeverka*>(Projekt().VsechnyPrvky->GetItem(i))) s = t;
    ASSERT_NE(s, nullptr) << c.Napsano;
    EXPECT_DOUBLE_EQ(s->Prumer, c.Prumer) << c.Napsano;
    EXPECT_EQ(s->OznaceniSeveru, oznaceni) << c.Napsano;
  }
}

// File → Open starts in the projects folder named in the chosen language, and the dialog
// shows the types and dates of what lies there in it: nothing Czech in English, nothing
// English in Czech.
TEST_F(AnglickeRozhraniPrace, TheOpenDialogSpeaksTheChosenLanguage) {
  // The settings as the first start, in Czech, saved them: the default folders by their Czech
  // names, the projects' one made empty in the documents.
  tConfig konfigurace;
  ASSERT_TRUE(konfigurace.NactiZeSouboru({SlozkaKonfigurace}, QStringLiteral("Config.dat"), true));
  konfigurace.Slozka_Projekty = QStringLiteral("Projekty");
  konfigurace.Projekty_SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
  konfigurace.UlozDoSouboru(SlozkaKonfigurace, QStringLiteral("Config.dat"));
  QDir(ZnamaSlozkaDokumentu()).mkpath(QStringLiteral("Projekty"));
  Spust(Hlavni(), {});
  QDir(SlozkaProjektu).mkpath(QStringLiteral("zahrady"));
  QFile zaloha(QDir(SlozkaProjektu).filePath(QStringLiteral("plan.bak")));
  ASSERT_TRUE(zaloha.open(QIODevice::WriteOnly));
  zaloha.write("TVL");
  zaloha.close();
  QString slozka, datum;
  QStringList filtry, ceske, typy;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    slozka = dialog.directory().dirName();
    filtry = dialog.nameFilters();
    // The backups are listed under their own filter.
    if (filtry.size() > 1) dialog.selectNameFilter(filtry.at(1));
    ceske = CeskeTextyOkna(d, QStringLiteral("open dialog"));
    // The dialog lists the folder as it reads it.
    auto* model = d.findChild<QFileSystemModel*>();
    const QDeadlineTimer limit(10000);
    const QString soubory = dialog.directory().absolutePath();
    while (model && model->rowCount(model->index(soubory)) < 2 && !limit.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    // What the dialog's views show.
    QAbstractProxyModel* zobrazeny = dialog.proxyModel();
    if (model && zobrazeny) {
      for (const char* jmeno : {"zahrady", "plan.bak"})
        typy << zobrazeny->mapFromSource(model->index(soubory + u'/' + QLatin1String(jmeno), 2)).data().toString();
      datum = zobrazeny->mapFromSource(model->index(soubory + QStringLiteral("/plan.bak"), 3)).data().toString();
    }
    StiskniEsc(d);
  });
  Hlavni().Akce(QStringLiteral("aOtevrit"))->trigger();
  EXPECT_EQ(Konfigurace().Projekty_SlozkaFotografieKPrvku, Anglicky() ? QStringLiteral("Photos") : QStringLiteral("Fotografie"));
  if (Anglicky()) {
    EXPECT_EQ(slozka, QStringLiteral("Projects"));
    EXPECT_EQ(typy, (QStringList{QStringLiteral("Folder"), QStringLiteral("backup file")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(datum).hasMatch())
        << datum.toStdString();
    EXPECT_TRUE(ceske.isEmpty()) << ceske.join(u'\n').toStdString();
    for (const QString& f : filtry) EXPECT_FALSE(JeCesky(f)) << f.toStdString();
  } else {
    EXPECT_EQ(slozka, QStringLiteral("Projekty"));
    EXPECT_EQ(typy, (QStringList{QStringLiteral("Složka"), QStringLiteral("záložní soubor")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d?\\.\\d\\d?\\.\\d\\d \\d\\d?:\\d\\d$")).match(datum).hasMatch())
        << datum.toStdString();
  }
}

// The pickers of what the program ships in its data folder name it in the chosen language:
// the hatch patterns of every category, the line types, the archive's windows and doors, the
// plant filter's prepared lists and the descriptions of the program's own plant pictures; in
// Czech they read as their files have them.
TEST_F(AnglickeRozhraniPrace, WhatTheProgramShipsReadsInTheChosenLanguage) {
  std::filesystem::create_directory_symlink((SlozkaDatSestaveni() + QStringLiteral("../Filtry")).toStdString(),
                                            (fKoren + QStringLiteral("Filtry")).toStdString());
  std::filesystem::create_symlink((SlozkaDatSestaveni() + QStringLiteral("../FotkyTvl.dat")).toStdString(),
                                  (fKoren + QStringLiteral("FotkyTvl.dat")).toStdString());
  Spust(Hlavni(), {});
  QStringList nazvy;
  TVyberSrafovaniForm srafy;
  for (int i = 0; i < srafy.eKategorie->topLevelItemCount(); ++i) {
    srafy.eKategorie->setCurrentItem(srafy.eKategorie->topLevelItem(i));
    for (int j = 0; j < srafy.grSrafy->count(); ++j) nazvy << srafy.grSrafy->item(j)->text();
  }
  const TfrTypCary cary;
  for (int i = 0; i < cary.cbTypCary->count(); ++i) nazvy << cary.cbTypCary->itemText(i);
  TObjektyNaZdiArchivFrmForm archiv;
  archiv.show();
  QApplication::processEvents();
  for (int r = 0; r < archiv.Grid->rowCount(); ++r)
    for (int s = 0; s < archiv.Grid->columnCount(); ++s)
      if (const QTableWidgetItem* b = archiv.Grid->item(r, s)) nazvy << b->toolTip();
  const TRostlinyFiltrForm filtr;
  for (int i = 0; i < filtr.eSeznamy->count(); ++i) nazvy << filtr.eSeznamy->itemText(i);
  for (Integer i = 0; i < FotkyProgramu->Count(); ++i) nazvy << FotkyProgramu->Fotka(i)->PopisProZobrazeni();

  ASSERT_GT(nazvy.size(), 100 + 16 + 8 + 3 + 40);
  const QStringList ulozene{QStringLiteral("CIHLY_BEHOUNOVE"), QStringLiteral("Čerchovaná ____ . ____ . ____ ČERCHOVANÁ-1"),
                            QStringLiteral("Okno jednokřídlé"), QStringLiteral("Listnáče"), QStringLiteral("kresba habitu")};
  for (const QString& n : ulozene) EXPECT_EQ(nazvy.contains(n), !Anglicky()) << n.toStdString();
  if (Anglicky())
    for (const QString& n : nazvy) EXPECT_FALSE(JeCesky(n)) << n.toStdString();
}

// What the program names or counts itself reads in the chosen language: the kinds of a GIS
// export (their files keep the Czech names), the garden value grades with the language's
// decimal separator, and the plot's boundary of an example.
TEST_F(AnglickeRozhraniPrace, TheGisKindsAndTheGradesReadInTheChosenLanguage) {
  Spust(Hlavni(), {});
  Hlavni().NovyProjekt();
  tProjekt& p = Projekt();
  auto rostlina = std::make_unique<tRostlina>(&p);
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::move(rostlina), true, ok);
  p.EndOp();
  QStringList druhy;
  TExportGisForm gis;
  gis.Nastav(&p);
  gis.show();
  for (int i = 0; i < gis.ePrvky->topLevelItemCount(); ++i) druhy << gis.ePrvky->topLevelItem(i)->text(0);
  EXPECT_EQ(druhy, QStringList{Anglicky() ? QStringLiteral("Plant") : QStringLiteral("Rostlina")});

  TRostlinaForm dialog;
  const QComboBox* hodnoty = dialog.findChild<QComboBox*>(QStringLiteral("eSadHodnota"));
  ASSERT_NE(hodnoty, nullptr);
  EXPECT_EQ(hodnoty->itemText(2), Anglicky() ? QStringLiteral("4.5") : QStringLiteral("4,5"));
  EXPECT_EQ(hodnoty->itemText(4), Anglicky() ? QStringLiteral("3.5") : QStringLiteral("3,5"));
}
