/*
 * Builds the S-JTSK choice with its three notes and switches them by the project's GPS position. A
 * dialog makes the controls with VytvorVolbuJtsk, then passes the result of Existuje to Povol.
 */
#include "editors/VolbyExportuDxf.h"

#include "elements/Vykres.h"
#include "exchange/SouradniceJtsk.h"
#include "project/Projekt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

QLabel* Poznamka(QWidget* aRodic, const char* aJmeno, const QString& aText, const char* aStyl) {
  auto* l = new QLabel(aText, aRodic);
  l->setObjectName(QString::fromLatin1(aJmeno));
  l->setWordWrap(true);
  l->setContentsMargins(20, 0, 0, 0);
  if (aStyl) l->setStyleSheet(QString::fromLatin1(aStyl));
  return l;
}

Boolean tVolbaJtsk::Existuje(const tProjekt* aProjekt) {
  tBod jtsk;
  // A missing project or position ends the test before the conversion; the converted point itself
  // is dropped, as only its success counts.
  return aProjekt && aProjekt->Vykres->JeGpsPoziceZadana() &&
         PrevedWgs84NaJtsk(aProjekt->Vykres->GpsPoziceSirka, aProjekt->Vykres->GpsPoziceDelka, jtsk);
}

void tVolbaJtsk::Povol(Boolean aExistuje) const {
  Volba->setEnabled(aExistuje);
  Poznamka->setEnabled(aExistuje);
  // Exactly one of the two coloured notes is meant to show, so both are set from the same flag.
  Nelze->setVisible(!aExistuje);
  Lze->setVisible(aExistuje);
}

tVolbaJtsk VytvorVolbuJtsk(QWidget* aRodic, const char* aJmeno, const QString& aText, const char* aJmenoPoznamky,
                           const char* aJmenoNelze, const char* aJmenoLze) {
  // The order must follow the members of tVolbaJtsk: the notes share one type, so swapping two
  // would still compile.
  return {
      Volba<QRadioButton>(aRodic, aJmeno, aText),
      Poznamka(aRodic, aJmenoPoznamky,
               QCoreApplication::translate(
                   "VolbyExportuDxf", "Tato volba  umožňuje následně v CADu kombinování situace s jinými podklady")),
      Poznamka(aRodic, aJmenoNelze,
               QCoreApplication::translate("VolbyExportuDxf",
                                           "Aby bylo možné exportovat v JTSK, musí být zadána GPS pozice pozemku."),
               "color: red; font-weight: bold"),
      Poznamka(aRodic, aJmenoLze,
               QCoreApplication::translate("VolbyExportuDxf", "GPS pozice pozemku je zadaná, export v JTSK je možný."),
               "color: green; font-weight: bold")};
}
