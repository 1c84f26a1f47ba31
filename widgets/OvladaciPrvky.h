// Helpers of the dialogs that edit one or several elements: a value is shown only when
// all elements agree (empty edit, grey check box, hidden slider), and only what the user
// touched is written back. Also sliders kept in step with their edit boxes.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "core/Barvy.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QWidget;
class tBarva;

// A check box, an edit box and a push button under the names by which the form's code
// and its tests find them, with their hints. The button is never the dialog's default.
QCheckBox* PojmenovanyBox(const QString& aJmeno, const QString& aText, const QString& aNapoveda = {});
QLineEdit* PojmenovanyEdit(const QString& aJmeno, const QString& aNapoveda = {});
QPushButton* PojmenovaneTlacitko(const QString& aJmeno, const QString& aText, const QString& aNapoveda = {});
// Any control made from its caption (a check box, a radio button, a label), under its name.
template <class T>
T* Pojmenovany(const char* aJmeno, const QString& aText) {
  auto* w = new T(aText);
  w->setObjectName(QString::fromLatin1(aJmeno));
  return w;
}

void PovolSedeCheckBoxy(std::initializer_list<QCheckBox*> aBoxy, bool aPovolit);
// Equal values check or clear the box; different ones grey it.
void NastavCheckBoxVice(QCheckBox* aBox, bool aHodnota, bool aHodnota2);
void NastavCheckBoxViceInverzne(QCheckBox* aBox, bool aHodnota, bool aHodnota2, bool aPovolitSedy, bool aObratit);
// aVsechnyBity: AND of the elements' flag words, aNektereBity: their OR.
void NastavCheckBoxViceBity(QCheckBox* aBox, uint32_t aMaska, uint32_t aVsechnyBity, uint32_t aNektereBity,
                            bool aPovolitSedy, bool aObratit);
// Equal values check one of the pair; different ones leave both unchecked.
void NastavRadioButtonyVice(QRadioButton* aNe, QRadioButton* aAno, bool aHodnota, bool aHodnota2);
void ZobrazDesetinneCisloVice(QLineEdit* aEdit, double aA, double aB);
void ZobrazTextVice(QLineEdit* aEdit, const QString& aText, const QString& aText2);
void ZobrazDesetinneCisloVComboVice(QComboBox* aCombo, double aA, double aB);
void ZobrazTextVComboVice(QComboBox* aCombo, const QString& aText, const QString& aText2);
void NastavBarvuVice(tBarva* aVzorek, TAlphaColor aBarva, TAlphaColor aBarva2);

// A grey box leaves the mask as it is.
void PrevezmiCheckBoxDoMasky(uint32_t& aMaska, QCheckBox* aBox, uint32_t aBity, bool aObratit);
void PrevezmiCheckBoxDoMaskyBytu(uint8_t& aMaska, QCheckBox* aBox, uint8_t aBity, bool aObratit);
// 1 unchecked, 2 checked, anything else grey.
void NastavTriStav(QCheckBox* aBox, uint8_t aKod);
uint8_t DejTriStav(QCheckBox* aBox);

// A slider without its thumb stands for values that differ.
void SkryjPosuvnik(QSlider* aPosuvnik);
void ZobrazPosuvnik(QSlider* aPosuvnik, int32_t aPozice);
bool JePosuvnikSkryty(const QSlider* aPosuvnik);

// Edit boxes among the controls become read-only (in their parent's colour) or editable.
void NastavEdityJenProCteni(std::initializer_list<QWidget*> aPrvky, bool aJenProCteni);

// aProgramove is the form's flag, raised meanwhile so the other control's handler does
// not echo the change back.
void NastavPosuvnikZEditu(bool& aProgramove, QSlider* aPosuvnik, QLineEdit* aEdit);
void NastavEditZPosuvniku(bool& aProgramove, QLineEdit* aEdit, QSlider* aPosuvnik);
// A factor on a power scale: base^-1 at the left end, 1 in the middle, base at the right.
double FaktorZPosuvniku(const QSlider* aPosuvnik, double aZaklad);
double FaktorZPosuvnikuKolem(const QSlider* aPosuvnik, double aStred, double aZaklad);
void NastavPosuvnikZFaktoru(QSlider* aPosuvnik, double aFaktor, double aStred, double aZaklad);

// Optional numbers of the sprinkler forms: a negative value (not given) shows as an
// empty box, and an empty box reads as -1. Other text is an arithmetic expression; one
// that cannot be evaluated selects and focuses its box and ends the action with the
// evaluator's message.
void ZobrazNezaporneCislo(QLineEdit* aEdit, double aHodnota);
double DejCisloZEditu(QLineEdit* aEdit);

// Two boxes of a range on one row, "from - to".
QWidget* RozsahEditu(QLineEdit* aOd, QLineEdit* aDo);
// A framed group of controls one under another under its caption.
QGroupBox* SkupinaPrvku(const QString& aNadpis, std::initializer_list<QWidget*> aPrvky);
// Controls side by side on one row, kept to the left.
QWidget* RadekPrvku(std::initializer_list<QWidget*> aPrvky);
// Controls one under another, kept to the top, without a frame.
QWidget* SloupecPrvku(std::initializer_list<QWidget*> aPrvky);

// Starts the timer's interval again (a stopped timer runs afterwards); nothing for no timer.
void RestartujCasovac(QTimer* aCasovac);
