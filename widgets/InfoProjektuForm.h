// "Informace o projektu" and "Poznámky k projektu": what a project file is and holds,
// and the project notes shown read only.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class tProjekt;

class TInfoOProjektuForm : public QDialog {
  Q_OBJECT
public:
  explicit TInfoOProjektuForm(QWidget* aParent = nullptr);
  void Nastav(const tProjekt& aProjekt);

  QLabel *xNazev, *xCesta, *xPocetPrvku, *xPocetVrstev, *xPocetRozvrzeni, *xPocetTerenu, *xVerze;
  QPushButton* btnOk;
};

// "6.25", "6.25.3", "2.50 (DOS)".
QString PopisVerzeProjektu(int aVerze, int aVerzeSub);

class TPoznamkyKProjektuForm : public QDialog {
  Q_OBJECT
public:
  explicit TPoznamkyKProjektuForm(QWidget* aParent = nullptr);
  void Nastav(const tProjekt* aProjekt) { fProjekt = aProjekt; }
  // Puts the notes on the clipboard as text.
  void aKopirovatExecute();

  QPlainTextEdit* ePoznamky;
  QPushButton *btnKopirovat, *btnZavrit;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  const tProjekt* fProjekt = nullptr;
};
