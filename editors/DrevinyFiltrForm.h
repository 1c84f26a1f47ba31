// "Nastavení filtru v databance rostlin": the conditions that narrow the plant databank's
// list, for woody plants or for perennials. The dialog writes back a whole filter record
// whose other kind's part comes unchanged from the filter it was given; the activity
// flags it leaves at 0, the databank window sets them.
#pragma once

#include "databanks/DrevinaFiltr.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <vector>

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class tBarva;
class tKresliciPanel;
class tStrankaOkruhu;
class tStrankaPouziti;
class tStrankaStanoviste;
class tStrankaVlastnosti;

class TDrevinyFiltrForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDrevinyFiltrForm)
public:
  explicit TDrevinyFiltrForm(QWidget* aParent = nullptr);
  ~TDrevinyFiltrForm() override;

  // ad is overwritten on OK; aCesky focuses the national name, aDrevina picks the kind.
  void Nastav(tDrevinaFiltr& ad, bool aCesky, bool aDrevina);
  void ZobrazFiltr(const tDrevinaFiltr& f);
  // The controls into t (all its bytes first zeroed); a bad number raises its message.
  void PrevezmiFiltr(tDrevinaFiltr& t);

  void aOkExecute() override;
  void aStornoExecute() override;
  void aObnovitExecute();
  void aVymazatExecute();

  tDrevinaFiltr* d = nullptr;
  tDrevinaFiltr w = PrazdnyFiltrDrevin();
  tDrevinaFiltr kopie = PrazdnyFiltrDrevin();
  bool Cesky = false;
  bool Drevina = true;

  QLineEdit *dLat, *dCes;
  QCheckBox* dNejiste;
  QSpinBox* dToleranceBarev;
  QTabWidget* Stranky;
  QWidget *pgZakladni, *pgStanoviste, *pgTrvZakladni;
  std::unique_ptr<tStrankaVlastnosti> StrankaVlastnosti;
  std::unique_ptr<tStrankaPouziti> StrankaPouziti;
  std::unique_ptr<tStrankaOkruhu> StrankaOkruhu;

  // pgZakladni
  QCheckBox *zJehlicnan, *zListnac, *zJinaRostlina, *zStalez, *zVzrustStrom, *zVzrustKer, *zVzrustPopinava;
  QCheckBox *zSortimentZakladni, *zSortimentBezny, *zSortimentVzacny;
  QLineEdit *zVyskaOd, *zVyskaDo, *zSirkaOd, *zSirkaDo, *zVekOd, *zVekDo, *zKveteOd;
  tBarva* zKura;
  QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
  tKresliciPanel *pxList, *pxKvet, *pxPlod, *pxMesice;
  // pgStanoviste
  QLineEdit *nNadm, *nTepl, *nMinTepl, *nSraz, *nPH;
  QComboBox* nVeg;
  std::unique_ptr<tStrankaStanoviste> Stanoviste;
  // pgTrvZakladni
  std::vector<QCheckBox*> eTrvTyp, eKvety;
  QComboBox* eTrvStalezel;
  QLineEdit *eTrvVyskaOd, *eTrvVyskaDo, *eTrvKsMOd, *eTrvKsMDo;
  tBarva *eTrvBarvaOlisteni, *eTrvBarvaKvetu;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  QWidget* VytvorZakladni();
  QWidget* VytvorStanoviste();
  QWidget* VytvorTrvZakladni();
  void ZobrazZakladni(const tCharaktFiltr& c);
  void PrevezmiZakladni(tCharaktFiltr& c);
  void ZobrazStanoviste(const tNarokyFiltr& n);
  void PrevezmiStanoviste(tNarokyFiltr& n);
  void ZobrazTrvZakladni(const tCharaktTrvalkyFiltr& c);
  void PrevezmiTrvZakladni(tCharaktTrvalkyFiltr& c);
  void PrekresliPruhy();
};
