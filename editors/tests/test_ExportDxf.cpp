// The DXF export's options dialog and the command that asks for the options, the file
// and its version before it writes.
#include "editors/ExportDxfForm.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "editors/PrikazyDxf.h"
#include "elements/CislaRostlin.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>

namespace {

// The options dialog is checked through its controls and the vyb_ values that OK fills from them,
// and the command through the files it leaves on disk. Export_Dxf opens its dialogs one after
// another before returning, so the steps that answer them are queued beforehand in the order in
// which the dialogs appear. Questions about overwriting are answered from a separate list. Written
// files are loaded again to learn their version, and every test works on a project of its own.
class ExportDxf : public ::testing::Test {
protected:
  ExportDxf() { PripravTestovaciProstredi(); }
  ~ExportDxf() override { ZrusModalniKroky(); }
  tProjekt Pr;
};

}  // namespace

// Whether the plot's position allows S-JTSK decides the first choice and the note.
TEST_F(ExportDxf, TheDialogOffersSJtskOnlyForAPositionThatConverts) {
  // Position 0, 0, then a latitude of 39.9 that is too far south, then a place that converts.
  struct {
    Double Sirka, Delka;
    bool Jtsk;
  } const polohy[] = {{0, 0, false}, {39.9, 14, false}, {50, 14.5, true}};
  for (const auto& p : polohy) {
    Pr.Vykres->GpsPoziceSirka = p.Sirka;
    Pr.Vykres->GpsPoziceDelka = p.Delka;
    TExportDxfForm f;
    f.Nastav(&Pr, false);
    EXPECT_EQ(f.eJtsk->isEnabled(), p.Jtsk) << p.Sirka;
    EXPECT_EQ(f.eJtsk->isChecked(), p.Jtsk) << p.Sirka;
    EXPECT_EQ(f.eLokalni->isChecked(), !p.Jtsk) << p.Sirka;
    // The form is never shown here, so isVisible would be false for both notes; isHidden tells
    // which one was explicitly hidden.
    EXPECT_EQ(f.lJtskNelze->isHidden(), p.Jtsk) << p.Sirka;
    EXPECT_EQ(f.lJtskLze->isHidden(), !p.Jtsk) << p.Sirka;
    // The second argument of Nastav decides whether the layout can be chosen; the next test passes
    // true and finds it enabled.
    EXPECT_FALSE(f.eRozvrzeni->isEnabled());
  }
}

TEST_F(ExportDxf, TheChoicesComeBackAfterOk) {
  // -1 means no hatching: the box starts unchecked and OK gives -1 back, while 0 below comes back
  // as 0.
  Pr.Vykres->ZobrazeneSrafovaniXXX = -1;
  TExportDxfForm f;
  f.Nastav(&Pr, true);
  EXPECT_FALSE(f.eSrafovani->isChecked());
  EXPECT_TRUE(f.eRozvrzeni->isEnabled());
  f.eRozvrzeni->setChecked(true);
  f.ePrvkyPracovni->setChecked(true);
  f.eVlozeneDxf->setChecked(false);
  // Called without a modal run, so the outcome is read from ModalResult instead of a return value.
  f.aOkExecute();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_TRUE(f.vyb_PouzitRozvrzeni);
  EXPECT_FALSE(f.vyb_PouzitJtsk);
  // The choice of elements is returned as a number: 2 for the working ones here, 1 for the
  // displayed ones below.
  EXPECT_EQ(f.vyb_ExportovatPrvky, 2);
  EXPECT_FALSE(f.vyb_ExportovatVlozeneDxf);
  EXPECT_TRUE(f.vyb_ExportovatPrvkyTerenu);
  EXPECT_TRUE(f.vyb_CislovaniRostlin);
  EXPECT_EQ(f.vyb_Srafovani, -1);

  Pr.Vykres->ZobrazeneSrafovaniXXX = 0;
  TExportDxfForm g;
  g.Nastav(&Pr, false);
  g.ePrvkyZobrazene->setChecked(true);
  g.aOkExecute();
  EXPECT_EQ(g.vyb_ExportovatPrvky, 1);
  EXPECT_EQ(g.vyb_Srafovani, 0);
}

// The filter chooses the version, ".dxf" is added, an existing file is replaced only
// after Yes, and Storno anywhere writes nothing.
TEST_F(ExportDxf, TheCommandAsksForTheFileAndItsVersion) {
  const QString slozka = DocasnaSlozkaTestu();
  // The name is selected without an extension, so finding the file under soubor proves that the
  // command added ".dxf".
  const QString zaklad = slozka + QStringLiteral("plan");
  const QString soubor = zaklad + QStringLiteral(".dxf");
  auto export_ = [&](const char* aFiltr) {
    // The first queued step confirms the options and the second picks the filter and file,
    // matching the order of the two dialogs.
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    NaplanujModalniKrok([&](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      dialog.selectNameFilter(QString::fromLatin1(aFiltr));
      dialog.selectFile(zaklad);
      UkonciModalne(d, mrOk);
    });
    Export_Dxf(Pr, nullptr, nullptr);
  };
  // Reads the version from the file on disk, so it reveals whether an export really replaced the
  // earlier one.
  auto verze = [&] {
    tDxf d;
    d.LoadFromFile(soubor, nullptr, false);
    return d.Header.AcadVer();
  };
  export_("DXF R12 (*.dxf)");
  ASSERT_TRUE(QFile::exists(soubor));
  EXPECT_EQ(verze(), QStringLiteral("AC1009"));

  // With No the file must still be the R12 one; a different version was chosen so that an unwanted
  // write would show.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  export_("DXF 2004 (*.dxf)");
  EXPECT_EQ(verze(), QStringLiteral("AC1009"));
  // A single question in the list also proves that the first export, with no file in the way,
  // asked nothing.
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(soubor)});
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  export_("DXF R13 (*.dxf)");
  EXPECT_EQ(verze(), QStringLiteral("AC1012"));

  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  // With the path given as an argument no file dialog opens, so one step for the options is
  // enough. Esc there ends the command before anything is written.
  Export_Dxf(Pr, nullptr, nullptr, slozka + QStringLiteral("nic.dxf"));
  EXPECT_FALSE(QFile::exists(slozka + QStringLiteral("nic.dxf")));
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  // A given path without an extension gets ".dxf" as well.
  Export_Dxf(Pr, nullptr, nullptr, slozka + QStringLiteral("dany"));
  EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("dany.dxf")));
}

// The plants are numbered anew before the file is written, so that its labels are current.
TEST_F(ExportDxf, ThePlantsAreNumberedAnewFirst) {
  // The databank is global, so the original is put aside here and moved back at the end for the
  // tests that follow.
  std::unique_ptr<tDreviny> puvodni = std::move(Dreviny);
  Dreviny = DatabankaSRostlinami({RostlinaHledani("Acer campestre"), RostlinaHledani("Betula pendula")});
  auto rostlina = std::make_unique<tRostlina>(&Pr);
  rostlina->r->Rost = 1;
  Boolean ok = false;
  // The project takes over the plant, and the local pointer is empty after the move.
  Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(rostlina), true, ok);
  // No numbers exist before the export, so the one found afterwards can only come from the
  // command.
  EXPECT_EQ(Pr.Cisla->Count(), 0);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  Export_Dxf(Pr, nullptr, nullptr, DocasnaSlozkaTestu() + QStringLiteral("rostliny.dxf"));
  ASSERT_EQ(Pr.Cisla->Count(), 1);
  EXPECT_EQ(Pr.Cisla->GetItem(0)->Rost, 1);
  Dreviny = std::move(puvodni);
}
