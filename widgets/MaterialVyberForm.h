// "Výběr materiálu": the material frame in a dialog, and the small sample that element
// dialogs embed: it paints the material and opens the dialog on a click.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <functional>
#include <QCoreApplication>

class QPushButton;
class TfrMaterialFrame;
class tKresliciPanel;
class tMaterial;

class TMaterialVyberForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TMaterialVyberForm)
public:
  explicit TMaterialVyberForm(QWidget* aParent = nullptr);
  ~TMaterialVyberForm() override;

  void Nastav(tMaterial* aMaterial);
  // Own-textures mode: textures are only managed, nothing is chosen.
  void NastavRezim(bool aJenVlastniTextury);
  void aOkExecute() override;

  tMaterial* Material = nullptr;
  bool JenVlastniTextury = false;
  TfrMaterialFrame* MatFrame;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void hideEvent(QHideEvent* aUdalost) override;
};

class TfrMaterialUkazkaFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrMaterialUkazkaFrame)
public:
  explicit TfrMaterialUkazkaFrame(QWidget* aParent = nullptr);

  // The material shown and edited in place; not owned.
  void Nastav(tMaterial* aMaterial) { Material = aMaterial; }
  void Prekresli();
  void ZmenMaterial();

  tMaterial* Material = nullptr;
  std::function<void()> PoZmene;
  QPushButton* btnMaterial;
  tKresliciPanel* pbUkazka;
};
