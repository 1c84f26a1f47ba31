// "Tisk rozvržení tisku": prints one layout on the chosen printer, cut into as many
// sheets as it needs, with the printer's facts, the pages to print, the rendering
// resolution and a preview of every sheet.
#pragma once

#include "core/Typy.h"
#include "printing/InfoOStrance.h"

#include <QDialog>
#include <QPrinter>

#include "platform/ModalniBeh.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class tNahledStranek;
class tProjekt;
class tRozvrzeniTisku;

class TTiskPudorysuForm : public QDialog {
  Q_OBJECT
public:
  explicit TTiskPudorysuForm(QWidget* aParent = nullptr);
  ~TTiskPudorysuForm() override;

  // The printer the dialog reads and prints on; a caller may set it up before Nastav.
  QPrinter& Tiskarna() { return fTiskarna; }
  void Nastav(tRozvrzeniTisku* aRT, tProjekt* aProjekt, Boolean aRovnouNahled);
  TModalResult ShowModal();

  const tInfoOStrance& Stranka() const { return fStranka; }
  // Re-reads the printer and cuts the layout anew.
  void NactiParametryTiskarny();
  void SpocitejPamet();

  QLabel *xRozvrzeni, *xVelikost, *xMinOkrajeX, *xMinOkrajeY;
  QLabel *xVystup, *xPlocha, *xMinOkrajeTiskarnaX, *xMinOkrajeTiskarnaY, *xPapir, *xRozliseni, *xBitsPerPixel;
  QLabel *xVodorovne, *xSvisle, *xCelkem;
  QLineEdit *eStranky, *ePametMB;
  QComboBox* ePouzitRozliseni;
  tNahledStranek* JvNahled;
  QAction *aTisk, *aNastavitTiskarnu, *aNahled, *aStorno, *aParametryRozvrzeni;
  QAction *aNahledViceStranek, *aNahledCelaStranka, *aNahledSirkaStranky, *aNahledSkalovani, *aZvetsit, *aZmensit,
      *aZobrazitOkraje, *aZobrazitCisla;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;

private:
  void ZobrazRozvrzeni();
  void NactiRozliseni();
  void NastavRozliseni(Integer aHodnota);
  void BlikniRozliseni();
  // aPostupne: the sheets are drawn one at a time while the dialog answers.
  void Nahled(Boolean aPostupne);
  Boolean VyberSouborPdf();
  void Tisk();
  void AktualizujAkce();

  tRozvrzeniTisku* rt = nullptr;
  tProjekt* projekt = nullptr;
  Boolean RovnouNahled = false;
  // The preview is drawn once the dialog has shown itself.
  Boolean NahledPoZobrazeni = false;
  tInfoOStrance fStranka;
  Integer MinuleRozliseniTiskarny = 0;
  QPrinter fTiskarna;
  QTimer *tmObnovNahled, *tmZmenaRozliseni;
  Integer fBliknuti = 0;
};
