// "Vlastní textura": turns a picture into one of the user's textures. The picture is
// written as a bitmap into the Textury2 folder and the definition gets its file, name,
// category and the real size of one tile; editing keeps the file name.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <QCoreApplication>

class QComboBox;
class QLabel;
class QLineEdit;
class tDefiniceVlastniTextury;
class tKresliciPanel;
class tObrazek;

class TTexturaVlastniForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TTexturaVlastniForm)
public:
  explicit TTexturaVlastniForm(QWidget* aParent = nullptr);
  ~TTexturaVlastniForm() override;

  void Nastav(tDefiniceVlastniTextury* aVlastniTextura, bool aNovy);
  // The file-open dialog; false when it was cancelled or the picture is unusable.
  bool VyberObrazek();
  void NactiVybranyObrazek();
  // The picture's size in pixels is within the rule; a message when it is not.
  bool KontrolaRozmeru();
  bool KontrolaRozmeru(int64_t aSirka, int64_t aVyska);
  void ZobrazVysku();
  void aOkExecute() override;

  tDefiniceVlastniTextury* VlastniTextura = nullptr;
  bool Novy = false;
  std::unique_ptr<tObrazek> Obr;
  int PosunStartX = 0, PosunStartY = 0;
  int TexturaStartX = 20, TexturaStartY = 20;

  QLineEdit *eSoubor, *eNazev;
  QComboBox* eKategorie;
  QLineEdit *eSirka, *eVyska;
  QLabel *eSirkaPuvodni, *eVyskaPuvodni, *eSirkaNova, *eVyskaNova;
  QLineEdit* eSouborPuvodni;
  QComboBox* eFormat;
  tKresliciPanel* pbNahled;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void KresliNahled(QPainter& p);
};
