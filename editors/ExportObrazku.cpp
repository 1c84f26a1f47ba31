#include "editors/ExportObrazku.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "editors/RozmerObrazkuForm.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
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

#include <cmath>
#include <functional>
#include <QCoreApplication>

namespace {

// The save dialog's filters in the order of the types.
QStringList FiltryObrazku() {
  return {QCoreApplication::translate("ExportObrazku", "Obrázek JPG (*.jpg)"),
          QCoreApplication::translate("ExportObrazku", "Obrázek BMP (*.bmp)"),
          QCoreApplication::translate("ExportObrazku", "Obrázek PNG (*.png)")};
}

// The save dialog, in the project's folder, else in the folder of the name proposed, else
// in the projects folder; false when cancelled.
Boolean VyberSoubor(const tProjekt& aProjekt, const QString& aJmeno, Integer& aTyp, QString& aSoubor) {
  const QString slozka = aProjekt.ZadalNazevSouboru     ? QFileInfo(aProjekt.NazevSouboru).absolutePath()
                         : QFileInfo(aJmeno).isAbsolute() ? QFileInfo(aJmeno).absolutePath()
                                                          : SlozkaProjektu;
  QFileDialog dialog(nullptr, QCoreApplication::translate("ExportObrazku", "Exportovat obrázek"), slozka);
  const QStringList filtry = FiltryObrazku();
  dialog.setNameFilters(filtry);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The program asks about overwriting itself, after the size.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectNameFilter(filtry.value(aTyp - 1, filtry.front()));
  if (!aJmeno.isEmpty()) dialog.selectFile(QFileInfo(aJmeno).fileName());
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  aTyp = Integer(filtry.indexOf(dialog.selectedNameFilter())) + 1;
  if (aTyp < 1 || aTyp > 3) aTyp = 1;
  aSoubor = dialog.selectedFiles().constFirst();
  return true;
}

// What is exported: a 3D view or a print layout, and how it is drawn into the bitmap.
struct tZdrojObrazku {
  Boolean Rozvrzeni = false;
  QString Popis;
  // Draws into the bitmap of the chosen size (transparent or white already).
  std::function<void(QImage& aObraz, Boolean aBezPozadi)> Kresli;
};

tVysledekExportu ExportujObrazek(tProjekt& aProjekt, const tZdrojObrazku& aZdroj, Integer OrgX, Integer OrgY,
                                 const QString& aJmenoSouboru, const QString& aPopis, Boolean PtatNaJmeno,
                                 Boolean PtatNaVelikost, Boolean PtatNaPrepsani, tExportovanyObrazekInfo* pInfo) {
  // A layout is offered as PNG first.
  Integer typ = pInfo ? pInfo->Typ : aZdroj.Rozvrzeni ? 3 : 1;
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
  // Only a layout's PNG can be transparent; a 3D picture keeps its proportions and background.
  f.ePngPruhlednePozadi->setEnabled(aZdroj.Rozvrzeni && typ == 3);
  f.ePngPruhlednePozadi->setVisible(aZdroj.Rozvrzeni && typ == 3);
  for (QWidget* w : std::initializer_list<QWidget*>{f.eProporce, f.eBezPozadi}) w->setEnabled(!aZdroj.Rozvrzeni);
  if (pInfo && pInfo->Nastaveno) {
    f.xJPGkvalita->setValue(pInfo->JpgQ);
    (pInfo->Cernobily ? f.eCernobily : f.eBarevny)->setChecked(true);
    f.eBezPozadi->setChecked(pInfo->BezPozadi);
    f.ePngPruhlednePozadi->setChecked(pInfo->PngPruhlednePozadi);
  }
  f.eSoubor->setText(soubor);
  f.ePohled->setText(aPopis.isEmpty() ? aZdroj.Popis : aPopis);
  if (PtatNaVelikost) {
    if (SpustModalne(f) != mrOk) return tVysledekExportu::Preskoceno;
    soubor = f.eSoubor->text().trimmed();
  }
  if (PtatNaPrepsani && QFileInfo::exists(soubor) &&
      OtazkaAnoNe(Format(
          QCoreApplication::translate("ExportObrazku",
                                      "Soubor %s již existuje, chcete jej přepsat? (Obsah původního souboru bude "
                                      "smazán.)"),
          {soubor})) != 1)
    return tVysledekExportu::Preskoceno;

  const Integer sirka = f.xSirka->value(), vyska = f.xVyska->value();
  if (sirka <= 0 || vyska <= 0)
    throw Exception(QCoreApplication::translate("ExportObrazku", "Obrázek nulové velikosti nelze exportovat."));
  const Integer jpgQ = f.xJPGkvalita->value();
  const Boolean cernobily = f.eCernobily->isChecked(), bezPozadi = f.eBezPozadi->isChecked();
  const Boolean pruhledne = f.ePngPruhlednePozadi->isEnabled() && f.ePngPruhlednePozadi->isChecked();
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
  QImage obraz(sirka, vyska, pruhledne ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (obraz.isNull())
    throw Exception(QCoreApplication::translate("ExportObrazku", "Pro obrázek %1 × %2 bodů není dost paměti.")
                        .arg(sirka)
                        .arg(vyska));
  obraz.fill(pruhledne ? Qt::transparent : Qt::white);
  aZdroj.Kresli(obraz, bezPozadi);
  UlozObrazek(obraz, soubor, typ, jpgQ, cernobily, pruhledne);
  return tVysledekExportu::Ulozeno;
}

}  // namespace

QString PriponaObrazku(Integer aTyp) {
  return aTyp == 2 ? QStringLiteral(".bmp") : aTyp == 3 ? QStringLiteral(".png") : QStringLiteral(".jpg");
}

void UlozObrazek(const QImage& aObraz, const QString& aSoubor, Integer aTyp, Integer aJpgQ, Boolean aCernobily,
                 Boolean aPruhledne) {
  QImageWriter zapis(aSoubor, aTyp == 2 ? "BMP" : aTyp == 3 ? "PNG" : "JPEG");
  QImage obraz = aTyp == 3 && aPruhledne ? aObraz.convertToFormat(QImage::Format_ARGB32)
                                         : aObraz.convertToFormat(QImage::Format_RGB888);
  if (aTyp == 1) {
    zapis.setQuality(aJpgQ);
    if (aCernobily) obraz = obraz.convertToFormat(QImage::Format_Grayscale8);
  } else if (aTyp == 3) {
    zapis.setCompression(9);
    if (!aPruhledne)
      zapis.setText(QStringLiteral("Creator"),              // NOI18N: a PNG key
                    QStringLiteral("Tarvolin 6.25, ID=") +  // NOI18N: written into the file
                        QString::number(Konfigurace().usernr).rightJustified(8, QLatin1Char('0')));
  }
  if (!zapis.write(obraz))
    throw Exception(Format(QCoreApplication::translate("ExportObrazku", "Soubor %s nelze uložit."), {aSoubor}) +
                    QStringLiteral(" ") + zapis.errorString());
}

tVysledekExportu ExportObrazku(tProjekt& aProjekt, tPar3D0Obj& aData3D, Boolean aPerspektiva, Double aSirkaSkut,
                               Integer OrgX, Integer OrgY, const QString& aJmenoSouboru, const QString& aPopis,
                               Boolean PtatNaJmeno, Boolean PtatNaVelikost, Boolean PtatNaPrepsani,
                               tExportovanyObrazekInfo* pInfo, QProgressBar* aProgressBar) {
  tZdrojObrazku zdroj;
  zdroj.Popis = QCoreApplication::translate("ExportObrazku", "Aktuální 3D zobrazení");
  zdroj.Kresli = [&](QImage& aObraz, Boolean aBezPozadi) {
    tPrubehDlazdic prubeh;
    if (aProgressBar)
      prubeh = [aProgressBar](int aHotovo, int aCelkem) {
        aProgressBar->setRange(0, aCelkem);
        aProgressBar->setValue(aHotovo);
      };
    Export_GL(aProjekt, aData3D, aObraz, aPerspektiva ? 0 : aSirkaSkut, aBezPozadi, aPerspektiva, nullptr, prubeh);
  };
  return ExportujObrazek(aProjekt, zdroj, OrgX, OrgY, aJmenoSouboru, aPopis, PtatNaJmeno, PtatNaVelikost,
                         PtatNaPrepsani, pInfo);
}

void VelikostObrazkuRozvrzeni(const tRozvrzeniTisku& aRT, Integer& aSirka, Integer& aVyska) {
  aSirka = static_cast<Integer>(std::nearbyint(DelkaNaMm(aRT.Sirka) * 200 / 25.4 + 1));
  aVyska = static_cast<Integer>(std::nearbyint(DelkaNaMm(aRT.Vyska) * 200 / 25.4 + 1));
}

tVysledekExportu ExportObrazkuRozvrzeni(tProjekt& aProjekt, tRozvrzeniTisku& aRT, Integer OrgX, Integer OrgY) {
  tZdrojObrazku zdroj;
  zdroj.Rozvrzeni = true;
  zdroj.Popis = QCoreApplication::translate("ExportObrazku", "- rozvržení tisku -");
  zdroj.Kresli = [&](QImage& aObraz, Boolean) {
    ExportujNove(aRT, &aProjekt, aObraz, aObraz.format() != QImage::Format_ARGB32_Premultiplied);
  };
  return ExportujObrazek(aProjekt, zdroj, OrgX, OrgY, {}, {}, true, true, true, nullptr);
}
