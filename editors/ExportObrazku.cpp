#include "editors/ExportObrazku.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/RozmerObrazkuForm.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/VelkyObraz3D.h"
#include "widgets/CekaciKurzor.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>

namespace {

const QStringList FiltryObrazku = {QStringLiteral("Obrázek JPG (*.jpg)"), QStringLiteral("Obrázek BMP (*.bmp)"),
                                   QStringLiteral("Obrázek PNG (*.png)")};

// The save dialog; false when cancelled.
Boolean VyberSoubor(const tProjekt& aProjekt, const QString& aJmeno, Integer& aTyp, QString& aSoubor) {
  const QString slozka = aProjekt.ZadalNazevSouboru ? QFileInfo(aProjekt.NazevSouboru).absolutePath() : QString();
  QFileDialog dialog(nullptr, QStringLiteral("Exportovat obrázek"), slozka);
  dialog.setNameFilters(FiltryObrazku);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The program asks about overwriting itself, after the size.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectNameFilter(FiltryObrazku.value(aTyp - 1, FiltryObrazku.front()));
  if (!aJmeno.isEmpty()) dialog.selectFile(QFileInfo(aJmeno).fileName());
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  aTyp = Integer(FiltryObrazku.indexOf(dialog.selectedNameFilter())) + 1;
  if (aTyp < 1 || aTyp > 3) aTyp = 1;
  aSoubor = dialog.selectedFiles().constFirst();
  return true;
}

}  // namespace

QString PriponaObrazku(Integer aTyp) {
  return aTyp == 2 ? QStringLiteral(".bmp") : aTyp == 3 ? QStringLiteral(".png") : QStringLiteral(".jpg");
}

void UlozObrazek(const QImage& aObraz, const QString& aSoubor, Integer aTyp, Integer aJpgQ, Boolean aCernobily) {
  QImageWriter zapis(aSoubor, aTyp == 2 ? "BMP" : aTyp == 3 ? "PNG" : "JPEG");
  QImage obraz = aObraz.convertToFormat(QImage::Format_RGB888);
  if (aTyp == 1) {
    zapis.setQuality(aJpgQ);
    if (aCernobily) obraz = obraz.convertToFormat(QImage::Format_Grayscale8);
  } else if (aTyp == 3) {
    zapis.setCompression(9);
    zapis.setText(QStringLiteral("Creator"), QStringLiteral("Tarvolin 6.25"));
  }
  if (!zapis.write(obraz))
    throw Exception(Format(QStringLiteral("Soubor %s nelze uložit."), {aSoubor}) + QStringLiteral(" ") +
                    zapis.errorString());
}

tVysledekExportu ExportObrazku(tProjekt& aProjekt, tPar3D0Obj& aData3D, Boolean aPerspektiva, Double aSirkaSkut,
                               Integer OrgX, Integer OrgY, const QString& aJmenoSouboru, const QString& aPopis,
                               Boolean PtatNaJmeno, Boolean PtatNaVelikost, Boolean PtatNaPrepsani,
                               tExportovanyObrazekInfo* pInfo, QProgressBar* aProgressBar) {
  Integer typ = pInfo ? pInfo->Typ : 1;
  QString soubor = aJmenoSouboru;
  if (PtatNaJmeno || soubor.isEmpty()) {
    if (!VyberSoubor(aProjekt, aJmenoSouboru, typ, soubor)) return tVysledekExportu::Zruseno;
    if (pInfo) pInfo->Typ = typ;
  }
  if (!soubor.toLower().endsWith(PriponaObrazku(typ))) soubor += PriponaObrazku(typ);

  TRozmerObrazkuForm f;
  f.xSirka->setValue(OrgX);
  f.xVyska->setValue(OrgY);
  const Boolean jpg = typ == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{f.eBarevny, f.eCernobily, f.xJPGkvalita}) w->setEnabled(jpg);
  // A 3D picture has no transparent background; its proportions and background are its own.
  f.ePngPruhlednePozadi->setEnabled(false);
  if (pInfo && pInfo->Nastaveno) {
    f.xJPGkvalita->setValue(pInfo->JpgQ);
    (pInfo->Cernobily ? f.eCernobily : f.eBarevny)->setChecked(true);
    f.eBezPozadi->setChecked(pInfo->BezPozadi);
    f.ePngPruhlednePozadi->setChecked(pInfo->PngPruhlednePozadi);
  }
  f.eSoubor->setText(soubor);
  f.ePohled->setText(aPopis.isEmpty() ? QStringLiteral("Aktuální 3D zobrazení") : aPopis);
  if (PtatNaVelikost) {
    if (SpustModalne(f) != mrOk) return tVysledekExportu::Preskoceno;
    soubor = f.eSoubor->text().trimmed();
  }
  if (PtatNaPrepsani && QFileInfo::exists(soubor) &&
      OtazkaAnoNe(Format(QStringLiteral("Soubor %s již existuje, chcete jej přepsat? (Obsah původního souboru bude "
                                        "smazán.)"),
                         {soubor})) != 1)
    return tVysledekExportu::Preskoceno;

  const Integer sirka = f.xSirka->value(), vyska = f.xVyska->value();
  if (sirka <= 0 || vyska <= 0) throw Exception(QStringLiteral("Obrázek nulové velikosti nelze exportovat."));
  const Integer jpgQ = f.xJPGkvalita->value();
  const Boolean cernobily = f.eCernobily->isChecked(), bezPozadi = f.eBezPozadi->isChecked();
  if (pInfo) {
    pInfo->SizeX = sirka;
    pInfo->SizeY = vyska;
    pInfo->Cesta = QFileInfo(soubor).absolutePath() + QStringLiteral("/");
    pInfo->JpgQ = static_cast<SmallInt>(jpgQ);
    pInfo->Cernobily = cernobily;
    pInfo->BezPozadi = bezPozadi;
    pInfo->PngPruhlednePozadi = f.ePngPruhlednePozadi->isChecked();
    pInfo->Nastaveno = true;
  }

  tCekaciKurzor kurzor;
  QImage obraz(sirka, vyska, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  tPrubehDlazdic prubeh;
  if (aProgressBar)
    prubeh = [aProgressBar](int aHotovo, int aCelkem) {
      aProgressBar->setRange(0, aCelkem);
      aProgressBar->setValue(aHotovo);
    };
  Export_GL(aProjekt, aData3D, obraz, aPerspektiva ? 0 : aSirkaSkut, bezPozadi, aPerspektiva, nullptr, prubeh);
  UlozObrazek(obraz, soubor, typ, jpgQ, cernobily);
  return tVysledekExportu::Ulozeno;
}
