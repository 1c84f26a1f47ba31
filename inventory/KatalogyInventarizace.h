// The fixed catalogues of the tree inventory: the grades a tree is assessed by
// (physiological age, vitality, health, stability, functional and aesthetic value,
// perspective, urgency of an intervention) and the catalogue of interventions. A grade
// is stored as a byte: 0 not assessed, k the k-th line of its catalogue.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>

class QTreeWidget;

enum tKatalogInventarizace {
  kiFyziologickeStari,
  kiVitalita,
  kiPerspektivaStromu,
  kiZdravotniStav,
  kiStabilita,
  kiNalehavostZasahu,
  kiFunkcniVyznam,
  kiEstetickyVyznam,
};

// The catalogue's lines as "abbreviation - description", "-" first with aPrazdneNaZacatku.
QStringList DejSeznamKatalogu(tKatalogInventarizace aKatalog, Boolean aPrazdneNaZacatku);
// The abbreviation of stored grade aKod; empty for 0, negative and beyond the catalogue.
QString DejZkratkuKatalogu(tKatalogInventarizace aKatalog, Integer aKod);
// The garden value grades by the number the plant data stores: 0 "- ? -" (not assessed),
// then "5", "4,5" ... "1" with the user's decimal separator.
QStringList yySadHodnoty();
// The didactic values: 0 "- ? -" (not assessed), then "1" ... "5".
const QStringList& yyDidHodnoty();
inline QString DejNalehavostZasahu_Zkratka(Integer aKod) { return DejZkratkuKatalogu(kiNalehavostZasahu, aKod); }

// One line of the intervention catalogue: code, abbreviation, name and note, TAB
// separated; a code of -1 (empty field) marks a group heading.
void RozeberPolozkuZasahu(const QString& aRadek, Integer& aKod, QString& aZkratka, QString& aNazev, QString& aPoznamka);
// The intervention of the code; three empty texts for a code the catalogue lacks.
void PodrobnostiOZasahu(Integer aCislo, QString& aZkratka, QString& aNazev, QString& aPoznamka);
// The interventions under their group headings; each intervention item carries its
// code as Qt::UserRole data, the groups none.
void PripravZasahyTreeView(QTreeWidget* aCil);
