#include "editors/PrikazyDxf.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/ExportDxfForm.h"
#include "editors/HlaseniOPrubehu.h"
#include "editors/PripojeneDxfFrmForm.h"
#include "exchange/ExportDxf.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The three versions in the order of the file dialog's filters.
const struct {
  const char* Filtr;
  tDxfVersion Verze;
} FiltryDxf[] = {
    {"DXF 2004 (*.dxf)", Dxf2004},
    {"DXF R13 (*.dxf)", DxfR13},
    {"DXF R12 (*.dxf)", DxfR12},
};

Boolean VyberSouborDxf(const tProjekt& aProjekt, QString& aSoubor, tDxfVersion& aVerze) {
  QStringList filtry;
  for (const auto& f : FiltryDxf) filtry << QString::fromLatin1(f.Filtr);
  QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Export do formátu .DXF"),
                     aProjekt.ZadalNazevSouboru ? QFileInfo(aProjekt.NazevSouboru).absolutePath() : QString());
  dialog.setObjectName(QStringLiteral("SaveDxf"));
  dialog.setNameFilters(filtry);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  aSoubor = dialog.selectedFiles().constFirst();
  const qsizetype filtr = filtry.indexOf(dialog.selectedNameFilter());
  aVerze = FiltryDxf[filtr < 0 ? 0 : filtr].Verze;
  return true;
}

}  // namespace

void Export_Dxf(tProjekt& aProjekt, tOkno* aOkno, const tRozvrzeniTisku* aRT, const QString& aJmenoSouboru) {
  TExportDxfForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aRT != nullptr);
  if (f.ShowModal() != mrOk) return;
  const tRozvrzeniTisku* rt = f.vyb_PouzitRozvrzeni ? aRT : nullptr;
  tVolbyExportuDxf volby;
  volby.PouzitJtsk = f.vyb_PouzitJtsk;
  volby.ExportovatPrvky = f.vyb_ExportovatPrvky;
  volby.ExportovatVlozeneDxf = f.vyb_ExportovatVlozeneDxf;
  volby.ExportovatPrvkyTerenu = f.vyb_ExportovatPrvkyTerenu;
  volby.Srafovani = f.vyb_Srafovani;
  volby.CislovaniRostlin = f.vyb_CislovaniRostlin;

  QString soubor = aJmenoSouboru;
  tDxfVersion verze = Dxf2004;
  if (soubor.isEmpty() && !VyberSouborDxf(aProjekt, soubor, verze)) return;
  if (!soubor.toLower().endsWith(QStringLiteral(".dxf"))) soubor += QStringLiteral(".dxf");
  if (QFileInfo::exists(soubor) &&
      OtazkaAnoNe(Format(QStringLiteral("Soubor %s již existuje. Chcete jej přepsat?"), {soubor})) != 1)
    return;

  // The wait cursor and the message go also when the export fails.
  struct tPrubeh {
    TKurzor Kurzor = ZobrazPresypaciHodiny();
    std::unique_ptr<THlaseniOPrubehuForm> Hlaseni = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(
        QStringLiteral("Probíhá export do DXF, prosím počkejte na jeho dokončení..."));
    ~tPrubeh() {
      Hlaseni.reset();
      NastavKurzorObrazovky(Kurzor);
    }
  } prubeh;
  aProjekt.Deselect(aOkno);
  // The labels in the file show the plant numbers as they are now.
  aProjekt.Precislovat();
  ExportujDoDxf(aProjekt, volby, rt, aOkno && !rt ? aOkno->Platno() : nullptr, soubor, verze);
}

void EditPodkladyDxf(tProjekt& aProjekt, tOkno* aOkno) {
  TPripojeneDxfFrmForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  f.ShowModal();
  if (f.Zmeneno) aProjekt.PrekresliVsechny(false);
}
