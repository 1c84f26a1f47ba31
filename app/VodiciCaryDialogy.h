// The dialogs of the four guide-line kinds. Each edits the line it is given: OK reads
// every edit into a fresh line and copies it over the edited one only when all values
// are good, so a bad value leaves the line as it was and the dialog open.
#pragma once

#include "app/OtaceniPodleVzoru.h"
#include "project/VodiciCary.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// What the four dialogs share: the starting point and the OK that reads it.
class TVodiciCaraForm : public TVzorBezPaneluOkForm, public iEditaceVodiciCary {
  Q_OBJECT
public:
  TVodiciCaraForm(const QString& aTitulek, const QString& aNastaveni, QWidget* aParent);

  void aOkExecute() override;

  QGroupBox* gNastaveni;
  QGroupBox* gVychoziBod;
  QLineEdit* eStredX;
  QLineEdit* eStredY;

protected:
  // The dialog opens in the kind's distance (or radius) box, and Enter in a box is OK:
  // the usual entry is one number.
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  QLineEdit* fHlavniEdit = nullptr;

  // Fills the starting point; the kinds fill their own edits after it.
  void NastavStred(const tVodiciCara& aCara);
  virtual tVodiciCara* DejZdroj() const = 0;
  // The kind's values in their order, after the starting point.
  virtual void NactiVlastniHodnoty(tVodiciCara& aCara) = 0;
  // A row of a label and an edit in the settings group.
  QLineEdit* PridejEdit(QVBoxLayout* aSkupina, const QString& aPopisek, const QString& aJmeno);

  QVBoxLayout* fNastaveni;
};

// Horizontal and vertical lines: an offset and both sides.
class TVodiciCaraOsovaForm : public TVodiciCaraForm {
  Q_OBJECT
public:
  TVodiciCaraOsovaForm(const QString& aTitulek, QWidget* aParent);

  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;

  tVodiciCaraOsova* Zdroj = nullptr;
  QLineEdit* eVzdalenost;
  QCheckBox* eObeStrany;

protected:
  tVodiciCara* DejZdroj() const override { return Zdroj; }
  void NactiVlastniHodnoty(tVodiciCara& aCara) override;
};

class TVodiciCaraVodorovnaPrimkaForm : public TVodiciCaraOsovaForm {
  Q_OBJECT
public:
  explicit TVodiciCaraVodorovnaPrimkaForm(QWidget* aParent = nullptr);
  // The line must be horizontal.
  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;
};

class TVodiciCaraSvislaPrimkaForm : public TVodiciCaraOsovaForm {
  Q_OBJECT
public:
  explicit TVodiciCaraSvislaPrimkaForm(QWidget* aParent = nullptr);
  // The line must be vertical.
  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;
};

class TVodiciCaraSikmaPrimkaForm : public TVodiciCaraForm {
  Q_OBJECT
public:
  explicit TVodiciCaraSikmaPrimkaForm(QWidget* aParent = nullptr);

  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;
  // The angle of the grid's main or second axis, or of a candidate of the element.
  void aPodleRastru0Execute();
  void aPodleRastru1Execute();
  void aPodlePrvku0Execute();
  void aPodlePrvku1Execute();

  tVodiciCaraSikmaPrimka* Zdroj = nullptr;
  tProjekt* fProjekt = nullptr;
  tOtaceniPodlePrvku PodlePrvku;
  tSeznamObrazku imgOtaceni;
  QLineEdit* eUhel;
  QLineEdit* eVzdalenost;
  QCheckBox* eObeStrany;
  QLabel* lPodlePrvku;
  QAction* aPodleRastru0;
  QAction* aPodleRastru1;
  QAction* aPodlePrvku0;
  QAction* aPodlePrvku1;

protected:
  tVodiciCara* DejZdroj() const override { return Zdroj; }
  void NactiVlastniHodnoty(tVodiciCara& aCara) override;
  // Draws the angle pictures and enables the buttons that have an angle.
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NastavUhel(Double aStupne);
  void PridejObrazkyRastru();
  QAction* PridejAkci(const QString& aJmeno, const QString& aText, QToolButton*& aTlacitko);
  std::array<QToolButton*, 4> fTlacitka{};
};

class TVodiciCaraKruzniceForm : public TVodiciCaraForm {
  Q_OBJECT
public:
  explicit TVodiciCaraKruzniceForm(QWidget* aParent = nullptr);

  // The line must be a circle.
  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override;

  tVodiciCaraKruznice* Zdroj = nullptr;
  QLineEdit* ePolomer;

protected:
  tVodiciCara* DejZdroj() const override { return Zdroj; }
  void NactiVlastniHodnoty(tVodiciCara& aCara) override;
};

// The dialog of a kind, for the project's guide-line commands.
std::unique_ptr<QDialog> VytvorFormularVodiciCary(tDruhVodiciCary aDruh);
// Makes the project's guide-line commands show these dialogs.
void InstalujFormulareVodicichCar();
