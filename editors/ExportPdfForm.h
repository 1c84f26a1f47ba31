// "Export do formátu .PDF": margins, resolution, compression, PDF/A and the document
// information for exporting one or more print layouts. The dialog writes nothing; the
// export routine (Export_Pdf2) reads the vyb_ fields after OK.
#pragma once

#include "core/Typy.h"
#include "printing/InfoOStrance.h"

#include <QDialog>

#include "platform/ModalniBeh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class tProjekt;
class tRozvrzeniTisku;
class tRozvrzeniTiskuSeznamSerazeny;

class TExportPdfForm : public QDialog {
  Q_OBJECT
public:
  explicit TExportPdfForm(QWidget* aParent = nullptr);

  void Nastav(const tRozvrzeniTiskuSeznamSerazeny* aSeznamRozvrzeni, tProjekt* aProjekt,
              Boolean aViceRozvrzeniJednotlive);
  TModalResult ShowModal();
  void SpocitejPamet();

  QGroupBox* gVybraneRozvrzeni;
  QLabel *eRozvrzeni, *eVelikost, *eMinOkrajeX, *eMinOkrajeY, *ePoradi, *lPredmet;
  QLineEdit *eOkrajHorni, *eOkrajLevy, *eOkrajPravy, *eOkrajDolni, *eTitul, *eAutor, *ePredmet, *eJpgKvalita, *ePametMB;
  QPlainTextEdit* eKlicovaSlova;
  QCheckBox *eVlozitPisma, *eVlozitPismaJenPouzite, *ePdfA, *ePoExportuOtevrit, *eJpgPouzit;
  QComboBox* ePouzitRozliseni;
  QAction *aExport, *aStorno, *aParametryRozvrzeni, *aPoradiPredchozi, *aPoradiNasledujici;
  QPushButton* btnStorno;

  Double vyb_OkrajLevyMm = 0, vyb_OkrajHorniMm = 0, vyb_OkrajPravyMm = 0, vyb_OkrajDolniMm = 0;
  Boolean vyb_JpgPouzit = false;
  Integer vyb_JpgKvalita = 85;
  Boolean vyb_VlozitPisma = true, vyb_VlozitPismaJenPouzite = true, vyb_PdfA = true;
  QString vyb_Titul, vyb_Autor, vyb_Predmet, vyb_KlicovaSlova;
  Boolean vyb_PoExportuOtevrit = true;
  Integer vyb_PouzitRozliseni = 600;

private:
  tRozvrzeniTisku* DejAktualniRozvrzeni() const;
  void ZobrazRozvrzeni();
  void AktualizujOvladani();
  void NactiOkraje();
  void NactiRozliseni();
  void Export();

  const tRozvrzeniTiskuSeznamSerazeny* SeznamRozvrzeni = nullptr;
  Boolean ViceRozvrzeniJednotlive = false;
  tProjekt* Projekt = nullptr;
  Integer PouzitRozliseni = 600;
  Integer AktualniRozvrzeni = 0;
};
