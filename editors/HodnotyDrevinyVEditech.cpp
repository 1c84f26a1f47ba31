/*
 * Moves values between a record's small integer fields and the controls that show them. The number
 * readers differ in the parser they use and in the scale, 100 or 1, and they all end in
 * HodnotaPole, which rounds, checks the range and narrows. A refused number leaves by an
 * exception, so the caller's field is not assigned.
 */
#include "editors/HodnotyDrevinyVEditech.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/Vyjimky.h"
#include <QCoreApplication>

namespace {

// The value in the field's units (aJednotka of them make one unit of the edit), refused
// with the edit's range when it would not fit.
SmallInt HodnotaPole(QLineEdit* aEdit, double aHodnota, double aJednotka, SmallInt aMin) {
  // In hundredths 1.75 becomes 175, while 400 becomes 40000, is over 32767 and is refused with the
  // range up to 327.67. By default a half goes to the even neighbour: 12.5 gives 12 and 13.5 gives
  // 14.
  const double pole = std::nearbyint(aHodnota * aJednotka);
  constexpr double Max = std::numeric_limits<SmallInt>::max();
  // Checked while still a double, because casting a value out of range is undefined. NaN would
  // pass both comparisons, so it needs isfinite.
  if (!std::isfinite(pole) || pole < aMin || pole > Max) {
    NastavFokusBezChyby(aEdit);
    aEdit->selectAll();
    throw Exception(Format(QCoreApplication::translate("HodnotyDrevinyVEditech",
                                                       "Vámi zadaná hodnota (%s) je mimo povolený rozsah (%s - %s)."),
                           {FloatToStr(aHodnota), FloatToStr(aMin / aJednotka), FloatToStr(Max / aJednotka)}));
  }
  return static_cast<SmallInt>(pole);
}

constexpr SmallInt MinSmallInt = std::numeric_limits<SmallInt>::min();

}  // namespace

QComboBox* SeznamHodnot(const char* aJmeno, const QStringList& aPolozky) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(aJmeno));
  c->addItems(aPolozky);
  return c;
}

void ZobrazSeznam(QComboBox* aSeznam, Byte aHodnota) {
  // A value with no item shows as no selection, and DejSeznam turns that into 255; so 255 survives
  // the round trip.
  aSeznam->setCurrentIndex(aHodnota < aSeznam->count() ? aHodnota : -1);
}

Byte DejSeznam(const QComboBox* aSeznam) {
  const int i = aSeznam->currentIndex();
  return i < 0 ? 255 : static_cast<Byte>(i);
}

void ZobrazBity(Byte aHodnota, std::initializer_list<QCheckBox*> aBoxy) {
  ZobrazBity(aHodnota, std::vector<QCheckBox*>(aBoxy));
}

void PrevezmiBity(Byte& aHodnota, std::initializer_list<QCheckBox*> aBoxy) {
  PrevezmiBity(aHodnota, std::vector<QCheckBox*>(aBoxy));
}

void ZobrazBity(Byte aHodnota, const std::vector<QCheckBox*>& aBoxy) {
  // The box's place in the list decides its bit: the value 5 on three boxes shows on, off, on.
  // Reordering the boxes changes the meaning of the byte.
  int bit = 1;
  for (QCheckBox* b : aBoxy) {
    b->setChecked((aHodnota & bit) != 0);
    bit <<= 1;
  }
}

void PrevezmiBity(Byte& aHodnota, const std::vector<QCheckBox*>& aBoxy) {
  int bit = 1;
  for (QCheckBox* b : aBoxy) {
    // With two boxes, the first clear and the second ticked, 0x81 becomes 0x82: the top bit has no
    // box and stays.
    aHodnota = static_cast<Byte>(b->isChecked() ? aHodnota | bit : aHodnota & ~bit);
    bit <<= 1;
  }
}

void ZobrazMetry(QLineEdit* aEdit, SmallInt aCm, bool aNulaPrazdna) {
  aEdit->setText(aCm == 0 && aNulaPrazdna ? QString() : FloatToStr(aCm / 100.0));
}

SmallInt PrevezmiMetry(QLineEdit* aEdit, bool aKanonicky, SmallInt aMinCm) {
  // The minimum is compared after rounding: with aMinCm 0, -0.01 m is refused, but -0.004 m rounds
  // to 0 and passes.
  return HodnotaPole(aEdit, DesetinneCisloZEdituSUpravou(aEdit, aKanonicky), 100, aMinCm);
}

void ZobrazSetiny(QLineEdit* aEdit, SmallInt aSetiny) { ZobrazDesetinneCislo(aEdit, aSetiny / 100.0); }

SmallInt PrevezmiSetiny(QLineEdit* aEdit) { return HodnotaPole(aEdit, DesetinneCisloZEditu(aEdit), 100, MinSmallInt); }

SmallInt PrevezmiSetinyKanonicky(QLineEdit* aEdit) {
  return HodnotaPole(aEdit, DesetinneCisloZEdituSUpravou(aEdit, true), 100, MinSmallInt);
}

SmallInt PrevezmiCeleCislo(QLineEdit* aEdit, bool aKanonicky) {
  return HodnotaPole(aEdit, CeleCisloZEditu(aEdit, aKanonicky), 1, MinSmallInt);
}

SmallInt PrevezmiCeleCisloNeboNulu(QLineEdit* aEdit) {
  return HodnotaPole(aEdit, CeleCisloZPrvku(aEdit), 1, MinSmallInt);
}

SmallInt PrevezmiZaokrouhleneCislo(QLineEdit* aEdit) {
  return HodnotaPole(aEdit, DesetinneCisloZEdituSUpravou(aEdit, true), 1, MinSmallInt);
}
