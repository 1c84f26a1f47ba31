// "Nové kresby rostlin": picks a woody plant's new-style drawing, every registered
// drawing shown as that plant with its colours and crown, five to a row.
#pragma once

#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QImage>
#include <optional>
#include <vector>

class QAction;
class tBarva;
class tKresliciPanel;

struct tNahled {
  QImage NahledBmp;
  Integer IdKresby;
};

class TNoveKresbyVyberForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TNoveKresbyVyberForm)
public:
  static constexpr Integer Sloupcu = 5, VelikostBunky = 200;

  explicit TNoveKresbyVyberForm(QWidget* aParent = nullptr);
  ~TNoveKresbyVyberForm() override;

  // aDrevinap: the record as edited, else the databank's record of aCisloRostliny.
  void Nastav(Integer aIdKresby, Integer aCisloRostliny, const tDrevina* aDrevinap);
  void PripravNahledy();
  Integer Radku() const;
  // The preview of the cell, nil for an empty cell.
  const tNahled* NahledBunky(Integer aSloupec, Integer aRadek) const;
  void VyberBunku(Integer aSloupec, Integer aRadek);
  void aPouzitExecute();

  std::vector<tNahled> Nahledy;
  Integer fIdKresby = 0;
  Integer fCisloRostliny = -1;
  std::optional<tDrevina> fDrevinap;
  Integer vyb_id = 0;
  Integer AktSloupec = 0, AktRadek = 0;

  tKresliciPanel* Grid;
  tBarva* BarvaPozadi;
  QAction *aPouzit, *aZavrit;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Kresli(QPainter& aCanvas);
};
