/*
 * Lets the user edit one rounding rule: Nastav writes a rule into the two boxes and Dej reads them
 * into a new one. The multiple is stored as a whole number of ten-thousandths, so 2.5 is kept as
 * 25000. The items of eSmer must stay in the order of tSmerZaokrouhlovani, because index and enum
 * value are converted directly into each other.
 */
#include "widgets/frZaokrouhlovani.h"

#include "core/Format.h"
#include "core/Vyrazy.h"

#include <QComboBox>
#include <QFormLayout>

#include <cmath>

TfrZaokrouhlovaniFrame::TfrZaokrouhlovaniFrame(QWidget* aParent) : QWidget(aParent) {
  eNaNasobky = new QComboBox(this);
  eNaNasobky->setObjectName(QStringLiteral("eNaNasobky"));
  eNaNasobky->setEditable(true);
  eNaNasobky->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
                        QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100")});
  eNaNasobky->setToolTip(tr("Napište např. 10, chcete-li zaokrouhlovat na násobky 10, apod."));
  eSmer = new QComboBox(this);
  eSmer->setObjectName(QStringLiteral("eSmer"));
  eSmer->addItems({tr("statisticky (\"5 na sudou\")"), tr("vždy směrem nahoru"),
                   tr("vždy směrem dolů"), tr("matematicky (\"od 5 nahoru\")")});
  auto* f = new QFormLayout(this);
  f->setContentsMargins(0, 0, 0, 0);
  f->addRow(tr("Zaokrouhlit na násobky čísla:"), eNaNasobky);
  f->addRow(tr("Způsob:"), eSmer);
}

void TfrZaokrouhlovaniFrame::Nastav(const tZaokrouhlovani& aZaokr) {
  eNaNasobky->setEditText(FloatToStr(static_cast<double>(aZaokr.NaNasobky) / 10000));
  eSmer->setCurrentIndex(aZaokr.Smer);
}

tZaokrouhlovani TfrZaokrouhlovaniFrame::Dej() const {
  tZaokrouhlovani z;
  const double nasobek = TextNaCisloBezChyby(eNaNasobky->currentText());
  z.NaNasobky = nasobek > 0 ? static_cast<int64_t>(std::nearbyint(nasobek * 10000)) : 10000;
  // A tiny positive multiple still rounds to zero: 0.00003 gives 0.3 and then 0, so 1 is used.
  if (z.NaNasobky <= 0) z.NaNasobky = 10000;
  z.Smer = eSmer->currentIndex() < 0 ? szNaSudou : static_cast<tSmerZaokrouhlovani>(eSmer->currentIndex());
  return z;
}
