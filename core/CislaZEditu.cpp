#include "core/CislaZEditu.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/Format.h"
#include "core/Vyrazy.h"
#include <QCoreApplication>

namespace {

QString ChybaCelehoCisla() { return QCoreApplication::translate("CislaZEditu", "Hodnota (celé číslo) je chybně zadána."); }
QString ChybaDesetinnehoCisla() {
  return QCoreApplication::translate("CislaZEditu", "Hodnota (desetinné číslo) je chybně zadána.");
}

QString TextPrvku(QWidget* aPrvek) {
  if (auto* edit = qobject_cast<QLineEdit*>(aPrvek)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(aPrvek)) return combo->currentText();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(aPrvek)) return spin->text();
  return {};
}

[[noreturn]] void Chyba(QWidget* aPrvek, const QString& aZprava) {
  NastavFokusBezChyby(aPrvek);
  throw Exception(aZprava);
}

double VyrazPrvku(QWidget* aPrvek, const QString& aText, bool aOznacit) {
  try {
    return VyhodnotVyraz(aText);
  } catch (const Exception&) {
    NastavFokusBezChyby(aPrvek);
    if (aOznacit) {
      if (auto* edit = qobject_cast<QLineEdit*>(aPrvek)) edit->selectAll();
      if (auto* combo = qobject_cast<QComboBox*>(aPrvek); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    }
    throw Exception(ChybaDesetinnehoCisla());
  }
}

}  // namespace

void NastavFokusBezChyby(QWidget* aPrvek) {
  if (aPrvek && aPrvek->isEnabled()) aPrvek->setFocus(Qt::OtherFocusReason);
}

int32_t CeleCisloZPrvku(QWidget* aPrvek) {
  const QString text = TextPrvku(aPrvek).trimmed();
  if (text.isEmpty()) return 0;
  int32_t hodnota = 0;
  if (!TryStrToInt(text, hodnota)) Chyba(aPrvek, ChybaCelehoCisla());
  return hodnota;
}

int32_t CeleCisloZEditu(QLineEdit* aEdit, bool aKanonicky) {
  const QString text = aEdit->text().trimmed();
  int32_t hodnota = 0;
  if (!TryStrToInt(text, hodnota)) Chyba(aEdit, ChybaCelehoCisla());
  if (aKanonicky && IntToStr(hodnota) != text) aEdit->setText(IntToStr(hodnota));
  return hodnota;
}

double DesetinneCisloZEditu(QLineEdit* aEdit) {
  const QString text = aEdit->text().trimmed();
  if (text.isEmpty()) return 0;
  return VyrazPrvku(aEdit, text, true);
}

double DesetinneCisloZComboBoxu(QComboBox* aCombo) {
  const QString text = aCombo->currentText().trimmed();
  if (text.isEmpty()) return 0;
  return VyrazPrvku(aCombo, text, true);
}

double DesetinneCisloZEdituSUpravou(QLineEdit* aEdit, bool aKanonicky) {
  const QString text = aEdit->text().trimmed();
  const double hodnota = VyrazPrvku(aEdit, text, false);
  if (aKanonicky && FloatToStr(hodnota) != text) aEdit->setText(FloatToStr(hodnota));
  return hodnota;
}

double DesetinneCisloVRozsahu(QLineEdit* aEdit, double aMin, double aMax, bool aPovolitPrazdne) {
  const double hodnota = DesetinneCisloZEditu(aEdit);
  if (aPovolitPrazdne && aEdit->text().trimmed().isEmpty()) return hodnota;
  if (hodnota < aMin || hodnota > aMax)
    Chyba(aEdit, Format(QCoreApplication::translate("CislaZEditu", "Vámi zadaná hodnota (%n) je mimo povolený rozsah (%n - %n)."),
                        {hodnota, aMin, aMax}));
  return hodnota;
}

int32_t CeleCisloVRozsahu(QLineEdit* aEdit, int32_t aMin, int32_t aMax, bool aPovolitPrazdne) {
  const int32_t hodnota = CeleCisloZPrvku(aEdit);
  if (aPovolitPrazdne && aEdit->text().trimmed().isEmpty()) return hodnota;
  if (hodnota < aMin || hodnota > aMax)
    Chyba(aEdit, Format(QCoreApplication::translate("CislaZEditu", "Vámi zadaná hodnota (%d) je mimo povolený rozsah (%d - %d)."),
                        {hodnota, aMin, aMax}));
  return hodnota;
}

void ZobrazDesetinneCislo(QLineEdit* aEdit, double aHodnota) {
  aEdit->setText(aHodnota == 0 ? QString() : FloatToStr(aHodnota));
}

void ZobrazCeleCislo(QLineEdit* aEdit, int32_t aHodnota) {
  aEdit->setText(aHodnota == 0 ? QString() : IntToStr(aHodnota));
}
