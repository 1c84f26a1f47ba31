#include "printing/UlozeniLegendy.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "elements/LegendaRostlin.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QCoreApplication>

void SestavLegenduProjektu(tProjekt& aProjekt) {
  aProjekt.PrepocitejCislaRostlin();
  aProjekt.PrekresliVsechny(false);
  aProjekt.Legenda->Sestav(aProjekt, nullptr);
}

void UlozLegendu_Txt(tProjekt& aProjekt) {
  {
    const tPresypaciHodiny hodiny;
    SestavLegenduProjektu(aProjekt);
  }
  const QFileInfo projekt(aProjekt.NazevSouboru);
  QFileDialog dialog(QApplication::activeWindow(),
                     QCoreApplication::translate("UlozeniLegendy", "Uložení seznamu rostlin použitých v projektu"),
                     aProjekt.NazevSouboru.isEmpty() ? SlozkaProjektu : projekt.absolutePath());
  dialog.setObjectName(QStringLiteral("SaveLegenda"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The name may still gain ".txt": the question comes once the name is final.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters({QCoreApplication::translate("UlozeniLegendy", "Text, položky oddělené tabelátorem (*.txt)"),
                         QCoreApplication::translate("UlozeniLegendy", "Text, pevná šířka sloupců (*.txt)")});
  dialog.selectFile(projekt.completeBaseName());
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  const Integer druh = static_cast<Integer>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
  ZapisLegenduDoSouboru(aProjekt, dialog.selectedFiles().constFirst(), druh > 0 ? druh : 1);
}

void UlozLegendu_Xls(tProjekt& aProjekt) {
  const tPresypaciHodiny hodiny;
  SestavLegenduProjektu(aProjekt);
  aProjekt.Legenda->ExportXls(aProjekt, QString());
}

QString ZapisLegenduDoSouboru(tProjekt& aProjekt, QString aSoubor, Integer aDruh) {
  PrejmenujNaZalohu(aSoubor);
  if (QFileInfo(aSoubor).suffix().isEmpty()) aSoubor += QStringLiteral(".txt");
  if (QFileInfo::exists(aSoubor) &&
      OtazkaAnoNe(Format(QCoreApplication::translate("UlozeniLegendy", "Soubor %s již existuje. Chcete jej přepsat?"),
                         {aSoubor})) != 1)
    return {};
  // UTF-8 without a byte order mark, as the editors and tools of the desktop read text.
  const QByteArray text = aProjekt.Legenda->GetAsString(aProjekt, aDruh).toUtf8();
  TMemoryStream obsah;
  obsah.WriteBuffer(text.constData(), text.size());
  ZapisProudDoSouboru(aSoubor, obsah);
  return aSoubor;
}
