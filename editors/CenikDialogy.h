// The small dialogs of the price lists and specifications: one price-list item, the
// properties of one list and one specification; and the grid the list windows share.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class tCenik;
class tSpecifikaceObj;
struct tPolozkaCeniku;

// A read-only grid selecting whole rows; column 0 is the row number.
QTableWidget* VytvorMrizkuSeznamu(const QString& aJmeno, const QStringList& aHlavicky);
// One row per entry under the header, at least one empty row; the row number and the
// columns from aVpravoOd on are right-aligned (-1: none of them).
void NaplnMrizkuSeznamu(QTableWidget* aMrizka, const std::vector<QStringList>& aRadky, int aVpravoOd);
// The specifications as "code - description", each item carrying its index.
void VyplnSpecifikace(QComboBox* aCombo);

// "Položka ceníku": the prices and planting needs of one item; the plant is shown only.
class TCenikPolozkaForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TCenikPolozkaForm)
public:
  explicit TCenikPolozkaForm(QWidget* aParent = nullptr);
  // aRovnouCena: the price takes the focus when shown (once).
  void Nastav(tPolozkaCeniku* aData, Boolean aRovnouCena);
  void aOkExecute() override;

  QLabel* eTaxon;
  QComboBox* eSpecifikace;
  QLineEdit* evOd;
  QLineEdit* evDo;
  QLineEdit* eCena;
  QLineEdit* eHmotnost;
  QComboBox* eJama;
  QSpinBox* ePocetKulu;
  QComboBox* eDelkaKulu;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tPolozkaCeniku* Data = nullptr;
  Boolean RovnouCena = false;
};

// "Vlastnosti ceníku": code, description, acquisition costs and smallest order.
class TCenikDetForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TCenikDetForm)
public:
  explicit TCenikDetForm(QWidget* aParent = nullptr);
  void Nastav(tCenik* aCenik);
  void aOkExecute() override;

  QLineEdit* eZkratka;
  QLineEdit* eJmeno;
  QLineEdit* ePorizNaklady;
  QLineEdit* eMinOdber;

private:
  tCenik* Cenik = nullptr;
};

// "Specifikace rostliny": code, description and loss allowance.
class TSpecifikaceDetForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TSpecifikaceDetForm)
public:
  explicit TSpecifikaceDetForm(QWidget* aParent = nullptr);
  void Nastav(tSpecifikaceObj* aData);
  void aOkExecute() override;

  QLineEdit* eZkratka;
  QLineEdit* eNazev;
  QLineEdit* eZtratne;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tSpecifikaceObj* Data = nullptr;
};
