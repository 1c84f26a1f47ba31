#include "editors/PrikazyDxf.h"

#include "core/CekaciHlaseni.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/ExportDxfForm.h"
#include "editors/ExportTerenuDxf.h"
#include "editors/ExportTerenuForm.h"
#include "editors/PrikazyTerenu.h"
#include "editors/PripojeneDxfFrmForm.h"
#include "exchange/ExportDxf.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QCoreApplication>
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
  QFileDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("PrikazyDxf", "Export do formátu .DXF"),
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

// The file: the given name as DXF 2004, or the one chosen in the save dialog; ".dxf" is
// added when missing, and an existing file is replaced only after Yes.
Boolean ZvolSouborDxf(const tProjekt& aProjekt, const QString& aJmenoSouboru, QString& aSoubor,
                      tDxfVersion& aVerze) {
  aSoubor = aJmenoSouboru;
  aVerze = Dxf2004;
  if (aSoubor.isEmpty() && !VyberSouborDxf(aProjekt, aSoubor, aVerze)) return false;
  if (!aSoubor.toLower().endsWith(QStringLiteral(".dxf"))) aSoubor += QStringLiteral(".dxf");
  return !QFileInfo::exists(aSoubor) ||
         OtazkaAnoNe(Format(QCoreApplication::translate("PrikazyDxf", "Soubor %s již existuje. Chcete jej přepsat?"),
                            {aSoubor})) == 1;
}

// The wait cursor and the message while the file is written; they go also when the
// export fails. The selection is cleared and the plants are numbered anew first, so
// that the labels in the file show the numbers as they are now.
class tPrubehExportuDxf {
public:
  tPrubehExportuDxf(tProjekt& aProjekt, tOkno* aOkno) {
    aProjekt.Deselect(aOkno);
    aProjekt.Precislovat();
  }
  ~tPrubehExportuDxf() {
    fHlaseni.reset();
    NastavKurzorObrazovky(fKurzor);
  }
  tPrubehExportuDxf(const tPrubehExportuDxf&) = delete;
  tPrubehExportuDxf& operator=(const tPrubehExportuDxf&) = delete;

private:
  TKurzor fKurzor = ZobrazPresypaciHodiny();
  std::shared_ptr<void> fHlaseni = ZobrazCekaciHlaseni(
      QCoreApplication::translate("PrikazyDxf", "Probíhá export do DXF, prosím počkejte na jeho dokončení..."));
};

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

  QString soubor;
  tDxfVersion verze;
  if (!ZvolSouborDxf(aProjekt, aJmenoSouboru, soubor, verze)) return;
  tPrubehExportuDxf prubeh(aProjekt, aOkno);
  ExportujDoDxf(aProjekt, volby, rt, aOkno && !rt ? aOkno->Platno() : nullptr, soubor, verze);
}

void Export_Teren(tProjekt& aProjekt, tOkno* aOkno, const QString& aJmenoSouboru,
                  const tExportTerenu_Nastaveni& aNastaveni) {
  const tTeren* teren = TerenOkna(aProjekt, aOkno);
  if (!teren) return;
  QString soubor;
  tDxfVersion verze;
  if (!ZvolSouborDxf(aProjekt, aJmenoSouboru, soubor, verze)) return;
  tPrubehExportuDxf prubeh(aProjekt, aOkno);
  ExportujTerenDoDxf(aProjekt, *teren, aNastaveni, soubor, verze);
}

void ExportTerenu(tProjekt& aProjekt, tOkno* aOkno) {
  if (!TerenOkna(aProjekt, aOkno)) return;
  TExportTerenuForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt);
  if (f.ShowModal() == mrOk) Export_Teren(aProjekt, aOkno, {}, f.vyb);
}

void EditPodkladyDxf(tProjekt& aProjekt, tOkno* aOkno) {
  // The drawings attached, changed or removed in the dialog are one undo step.
  tOperace operace(aProjekt, aOkno);
  operace.MeniStavProjektu();
  TPripojeneDxfFrmForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  f.ShowModal();
  if (!f.Zmeneno) return;
  operace.PotvrdZmenu();
  aProjekt.SetZmeneno(true);
  aProjekt.PrekresliVsechny(false);
}
