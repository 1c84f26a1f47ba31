// The base of every element property dialog. A dialog edits one new element or a whole
// selection of elements of one class: a value in which the elements differ shows as
// mixed (empty edit, no item, grey check box) and stays as each element has it unless
// the user fills it in. The descendant's OKClick reads every entry first and writes
// only when all of them are valid, so a bad entry changes no element at all.
#pragma once

#include "core/Typy.h"
#include "elements/EditorPrvku.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QWidget;
class tPrvky;
class tProjekt;
class tObjektTV;

class TVecForm : public QDialog, public iEditorPrvku {
  Q_OBJECT
public:
  explicit TVecForm(const QString& aTitulek, QWidget* aParent = nullptr);

  // The bottom panel with the buttons; pHlavni holds the descendant's controls.
  QWidget* pHlavni;
  QWidget* OKPanel;
  QWidget* pOkStorno;
  QPushButton* OK;
  QPushButton* Storno;

  // Not owned.
  tPrvky* v = nullptr;
  tOkno* Okno = nullptr;
  Boolean Novy = false;
  // Cleared by the first-show action, so that it runs once.
  Boolean NovyAkce = false;
  tDalsiParametryPrvku* DalsiParametryPrvku = nullptr;

  // Descendants call this first, then fill their controls.
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void NastavDalsiParametryPrvku(tDalsiParametryPrvku* aParametry) override;
  TModalResult Zobraz() override;

  // chVlastnosti to every edited element: each OK calls it once after writing, also
  // when writing failed part-way.
  void Zmenil();
  void ZacinaMenit();

  Integer Pocet() const;
  tObjektTV* Prvek(Integer aIndex) const;
  // The project of the view window; nullptr without one.
  tProjekt* Projekt() const;
  TModalResult ModalResult() const { return fModalResult; }
  void done(int aVysledek) override;

protected:
  // Reads every entry, then writes; closes with OK only when writing went through.
  virtual void OKClick() = 0;
  // Runs once after the dialog of a new element is on screen.
  virtual void AkceNovehoPrvku() {}
  void UkonciOK();
  void showEvent(QShowEvent* aUdalost) override;

private:
  QString fTitulek;
  TModalResult fModalResult = mrNone;
};

// Combo boxes of a yes/no value that may be unset: items "- neměnit -" (-1, only for
// several elements), "- nenastaveno -" (255), "Ano" (1), "Ne" (0).
void PripravComboNullableBoolean(QComboBox* aCombo, Boolean aVicePrvku);
// Equal values pick their item (none when no item carries it), different ones
// "- neměnit -" (none when the list has no such item).
void NastavComboNullableBoolean(QComboBox* aCombo, Byte aPrvni, Byte aDruha);
// 255 for no item, "- nenastaveno -" and "- neměnit -".
Byte DejComboNullableBoolean(const QComboBox* aCombo);
Boolean JeComboNullableBooleanZadano(const QComboBox* aCombo);
