// The pages and value lists that the plant record editor and the databank's filter
// dialog share: the same controls under the same names edit the same record parts.
#pragma once

#include "databanks/Drevina.h"

#include <QStringList>
#include <array>
#include <vector>

#include "editors/HodnotyDrevinyVEditech.h"
#include "widgets/OvladaciPrvky.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace PolozkyDreviny {
QStringList Rostlina();     // "- ? -", "domácí", ...
QStringList VuneKvetu();    // "- ? -", "vonné", ...
QStringList Atraktivita();  // "- ? -", "nízká", "střední", "vysoká"
QStringList VegetacniStupen();
QStringList Vapnik();
QStringList Rez();
QStringList TypTrvalky();
QStringList OlisteniTrvalky();
QStringList Svetlo();
QStringList Puda();
QStringList Stanoviste();
QStringList Ziviny();
// "I. - leden" ... "XII. - prosinec".
QStringList Mesice();
}  // namespace PolozkyDreviny

// Check boxes of the captions, named aPredpona0, aPredpona1, ...
std::vector<QCheckBox*> RadaBoxu(const char* aPredpona, const QStringList& aTexty);

// "Vlastnosti": fourteen lists and two three-state boxes.
class tStrankaVlastnosti {
public:
  // aPoznamka is shown under the controls (the filter explains its comparison there).
  explicit tStrankaVlastnosti(const QString& aPoznamka = {});
  void Zobraz(const tVlastnosti& aVla);
  void Prevezmi(tVlastnosti& aVla) const;

  QWidget* Stranka;
  std::array<QComboBox*, 14> Seznamy;
  QCheckBox* vLecivy;
  QCheckBox* vTrnitost;
};

// "Použití": 22 three-state boxes, box k for use k.
class tStrankaPouziti {
public:
  tStrankaPouziti();
  void Zobraz(const tPouziti& aPou);
  void Prevezmi(tPouziti& aPou) const;

  QWidget* Stranka;
  std::array<QCheckBox*, PocetPouziti> Boxy;
};

// "Stanovištní okruhy": 17 Boolean boxes under their group headings.
class tStrankaOkruhu {
public:
  tStrankaOkruhu();
  void Zobraz(const tStanovisteTrvalky& aStan);
  void Prevezmi(tStanovisteTrvalky& aStan) const;

  QWidget* Stranka;
  std::array<QCheckBox*, PocetOkruhuTrvalek> Boxy;
};

// "Stanovištní nároky": the controls the record and the filter share (light, soil, site
// and nutrients as bits, lime and pruning as lists, the winter cover), laid out with the
// climate group and the rows of vegetation level and soil reaction each form makes.
class tStrankaStanoviste {
public:
  tStrankaStanoviste();
  QWidget* Sestav(QWidget* aKlima, QWidget* aVegetace, QWidget* aReakce);
  // T is the record's or the filter's site part: the fields of the same names.
  template <class T>
  void Zobraz(const T& n) {
    ZobrazBity(n.Svetlo, nSvetlo);
    ZobrazBity(n.Puda, nPuda);
    ZobrazBity(n.Stanoviste, nStan);
    ZobrazBity(n.Ziviny, nZiviny);
    ZobrazSeznam(nVapnik, n.HodneCa);
    ZobrazSeznam(nRez, n.Rez);
    NastavTriStav(nPrikryvka, n.ZimniPrikr);
  }
  template <class T>
  void Prevezmi(T& n) const {
    PrevezmiBity(n.Svetlo, nSvetlo);
    PrevezmiBity(n.Puda, nPuda);
    PrevezmiBity(n.Stanoviste, nStan);
    PrevezmiBity(n.Ziviny, nZiviny);
    n.HodneCa = DejSeznam(nVapnik);
    n.Rez = DejSeznam(nRez);
    n.ZimniPrikr = DejTriStav(nPrikryvka);
  }

  std::vector<QCheckBox*> nSvetlo, nPuda, nStan, nZiviny;
  QComboBox *nVapnik, *nRez;
  QCheckBox* nPrikryvka;
};
