// "Tloušťka, barva a typ čáry": edits the width, colour and line type of one line style,
// each taken from the layer, from the element category, or own.
#pragma once

#include "core/Typy.h"
#include "resources/CaraBgra.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QFrame>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TfrTypCary;

// A framed panel filled with one colour; a click on it asks for another.
class tPanelBarvy : public QFrame {
  Q_OBJECT
public:
  explicit tPanelBarvy(QWidget* aParent = nullptr);
  TAlphaColor Barva() const { return fBarva; }
  void NastavBarvu(TAlphaColor aBarva);

signals:
  void Klik();

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;

private:
  TAlphaColor fBarva = 0xFF000000u;
};

class TNastaveniCaryForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TNastaveniCaryForm(QWidget* aParent = nullptr);

  // Takes a copy of the caller's style to edit; OK writes the edited style back to it.
  void Nastav(tCaraBgra* aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary);

  // Reads the scale (clamped to 0.01..1000000, an empty box keeps it), writes the whole
  // working style to the caller's and closes with OK. A scale that is no number is
  // reported and the dialog stays open on it.
  void aOkExecute() override;

  // The last line-type code chosen in the picker of any of these dialogs.
  static inline Integer PosledniTypCary = 0;

  bool SmiDleVrstvy = false;
  bool SmiDleKategorie = false;
  bool SmiMeritkoCary = false;
  tCaraBgra* Cil = nullptr;
  tCaraBgra CaraPracovni;
  tCaraBgra CaraKopie;

  QGroupBox* gbTloustka;
  QRadioButton* rbTloustkaDleVrstvy;
  QRadioButton* rbTloustkaDleKategorie;
  QRadioButton* rbTloustkaVlastni;
  QWidget* pTloustky;
  QComboBox* tl100;
  QComboBox* tl50;
  QComboBox* tl200;
  QComboBox* tl500;

  QGroupBox* gbBarva;
  QRadioButton* rbBarvaDleVrstvy;
  QRadioButton* rbBarvaDleKategorie;
  QRadioButton* rbBarvaVlastni;
  tPanelBarvy* bCary;

  QGroupBox* gbTypCary;
  QRadioButton* rbTypDleVrstvy;
  QRadioButton* rbTypDleKategorie;
  QRadioButton* rbTypVlastni;
  TfrTypCary* frTypCary;
  QLabel* lMeritko;
  QComboBox* eTypCaryMeritko;
  QLabel* lPoznamkaMeritko;

  QPushButton* btnObnovit;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  // Shows the working style; the scale text only when asked (set-up and "Obnovit").
  void Zobraz(bool aVcetneMeritka);
  std::array<QComboBox*, 4> SeznamyTloustek() const { return {tl100, tl50, tl200, tl500}; }

  void TloustkaZmenena(uint8_t aTloustka);
  void TloustkaVlastni();
  void TloustkaZeSeznamu(QComboBox* aSeznam, int aIndex);
  void BarvaZmenena(TAlphaColor aBarva);
  void BarvaVlastni();
  void VyberBarvy();
  void TypZmenen(Integer aTyp);
  void TypVlastni();
  void TypZVyberu();
  void Obnovit();
};
