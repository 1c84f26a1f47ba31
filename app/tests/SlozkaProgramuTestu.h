// A program folder of a test's own with a copy of the data folder the build made, the
// build's help pages, and a Config.dat that points the data and texture folders at that copy. The program's
// folders, parameters and catalogues are put back afterwards.
#pragma once

#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "elements/PouziteSrafy.h"
#include "elements/TovarnaPrvku.h"
#include "resources/DruhyCar.h"
#include "resources/Material.h"
#include "resources/PouziteMaterialy.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

class tSlozkaProgramuTestu : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = {SlozkaProgramu, SlozkaKonfigurace, SlozkaTextur, SlozkaDat, SlozkaAutomatickehoUkladani,
                SlozkaProjektu, SlozkaUzivatele, SlozkaUzivateleMistni};
    fParametry = ParametryProgramu;
    fKoren = DocasnaSlozkaTestu();
    fData = fKoren + QStringLiteral("Data/");
    std::filesystem::copy(SlozkaDatSestaveni().toStdString(), fData.toStdString(), std::filesystem::copy_options::recursive);
    // The data folder serves as the texture folder too: it gets the plant shapes.
    for (const auto& f : std::filesystem::directory_iterator((SlozkaDatSestaveni() + QStringLiteral("../Textury")).toStdString()))
      if (f.path().extension() == ".VDF" || f.path().filename() == "TVARY.DAT")
        std::filesystem::copy_file(f.path(), fData.toStdString() + f.path().filename().string());
    // The help pages lie beside the program, as they do beside an installed one.
    std::filesystem::create_directory_symlink((SlozkaDatSestaveni() + QStringLiteral("../Napoveda")).toStdString(),
                                              (fKoren + QStringLiteral("Napoveda")).toStdString());

    tConfig konfigurace;
    konfigurace.Slozka_Data = fData;
    konfigurace.Slozka_Textury = fTexturySestaveni ? QDir(SlozkaDatSestaveni() + QStringLiteral("../Textury")).absolutePath() + u'/' : fData;
    konfigurace.Slozka_AutoSave = fKoren + QStringLiteral("autosave");
    konfigurace.Slozka_Projekty = fKoren + QStringLiteral("projekty");
    konfigurace.UlozDoSouboru(fKoren + QStringLiteral("cfg/"), QStringLiteral("Config.dat"));

    SlozkaProgramu = fKoren;
    SlozkaKonfigurace = fKoren + QStringLiteral("cfg/");
    SlozkaUzivatele = fKoren + QStringLiteral("uzivatel/");
    SlozkaUzivateleMistni = fKoren + QStringLiteral("mistni/");
    ParametryProgramu.clear();
  }

  void TearDown() override {
    // The start-up installed the property dialogs; the other tests insert without them.
    NastavTovarnuEditoruPrvku(nullptr);
    VyprazdniKatalogy();
    Konfigurace().Nuluj();
    SeznamPouzitychBarev().Clear();
    PouziteSrafy.Clear();
    PouziteMaterialy().Clear();
    ParametryProgramu = fParametry;
    SlozkaProgramu = fPuvodni[0];
    SlozkaKonfigurace = fPuvodni[1];
    SlozkaTextur = fPuvodni[2];
    SlozkaDat = fPuvodni[3];
    SlozkaAutomatickehoUkladani = fPuvodni[4];
    SlozkaProjektu = fPuvodni[5];
    SlozkaUzivatele = fPuvodni[6];
    SlozkaUzivateleMistni = fPuvodni[7];
  }

  // The program fills its catalogues once; each run starts from empty ones.
  static void VyprazdniKatalogy() {
    Dreviny.reset();
    SrafovaniSeznam = tSrafovaniSeznam();
    DruhyCarSeznam = tDruhyCarSeznam();
  }

  // The build's texture folder instead of the copy's, for a test that looks at the
  // garden's surfaces as the user sees them.
  bool fTexturySestaveni = false;
  QString fKoren;
  QString fData;
  std::vector<QString> fPuvodni;
  QStringList fParametry;
};
