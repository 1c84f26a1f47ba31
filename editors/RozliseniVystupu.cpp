#include "editors/RozliseniVystupu.h"

#include "core/Format.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

void PripravBoxRozliseni(QComboBox* aBox, Integer aVychozi) {
  aBox->setEditable(true);
  for (const char* r : {"50", "72", "96", "100", "150", "200", "300", "400", "600", "900", "1200", "2400"})
    aBox->addItem(QString::fromLatin1(r));
  aBox->setToolTip(QCoreApplication::translate(
      "RozliseniVystupu",
      "Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné rozlišení "
      "potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi zpravidla již další vizuální "
      "zlepšení výstupů nepřináší."));
  aBox->setCurrentText(QString::number(aVychozi > 0 ? aVychozi : 600));
}

Integer RozliseniZBoxu(const QComboBox* aBox) {
  bool ok = false;
  const Integer r = aBox->currentText().trimmed().toInt(&ok);
  return std::clamp(ok ? r : 600, 10, 10000);
}

void ZobrazPotrebnouPamet(QLineEdit* aEdit, Double aBajty) {
  aEdit->setText(Format(QStringLiteral("%.1n"), {aBajty / 1000000}));
  aEdit->setStyleSheet(aBajty > 1e9 ? QStringLiteral("color: red") : QString());
}
