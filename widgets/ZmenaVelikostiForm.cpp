/*
 * Lets the user set a percentage by text or by slider and keeps the accepted number in
 * ZmenaProcent. Each show loads both controls from that field, so a caller sets it before opening
 * the dialog and reads it after OK. The text is what counts: OK evaluates it and ignores the
 * slider, which holds only whole numbers within its range. Programove stops each control's handler
 * from answering a write made by the other.
 */
#include "widgets/ZmenaVelikostiForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cmath>

TZmenaVelikostiForm::TZmenaVelikostiForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Změna velikosti vybraných prvků"));
  NastavKontextNapovedy(*this, 205);
  eHodnotaCislo = new QLineEdit(pHlavni);
  eHodnotaCislo->setObjectName(QStringLiteral("eHodnotaCislo"));
  eHodnotaPosuvnik = new QSlider(Qt::Horizontal, pHlavni);
  eHodnotaPosuvnik->setObjectName(QStringLiteral("eHodnotaPosuvnik"));
  eHodnotaPosuvnik->setRange(25, 400);
  eHodnotaPosuvnik->setSingleStep(25);
  eHodnotaPosuvnik->setPageStep(25);
  eHodnotaPosuvnik->setTickInterval(25);
  eHodnotaPosuvnik->setTickPosition(QSlider::TicksBelow);
  auto* m = new QGridLayout(pHlavni);
  m->addWidget(new QLabel(tr("Zvětšení/zmenšení [%]:"), pHlavni), 0, 0);
  m->addWidget(eHodnotaCislo, 0, 1);
  m->addWidget(eHodnotaPosuvnik, 1, 0, 1, 2);
  auto* znacky = new QHBoxLayout;
  for (const char* z : {"25 %", "100 %", "200 %", "300 %", "400 %"}) {
    znacky->addWidget(new QLabel(QString::fromUtf8(z), pHlavni));
    znacky->addStretch(1);
  }
  m->addLayout(znacky, 2, 0, 1, 2);
  // The edit and the slider follow each other, but not when the program writes them.
  connect(eHodnotaCislo, &QLineEdit::textChanged, this, [this] {
    if (Programove) return;
    Programove = true;
    try {
      // The slider takes the rounded value and clamps it to its range: 33.6 becomes 34, and 1000
      // puts it at 400. With Programove set, that change is not written back, so the typed text
      // stays as it is.
      eHodnotaPosuvnik->setValue(static_cast<int>(std::lround(VyhodnotVyraz(eHodnotaCislo->text()))));
    } catch (...) {
      // A half-typed value leaves the slider where it is.
    }
    Programove = false;
  });
  connect(eHodnotaPosuvnik, &QSlider::valueChanged, this, [this](int aHodnota) {
    if (Programove) return;
    Programove = true;
    eHodnotaCislo->setText(IntToStr(aHodnota));
    Programove = false;
  });
}

void TZmenaVelikostiForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // Without the flag the slider's handler would replace the text: for 33.6 it would write the
  // rounded 34.
  Programove = true;
  eHodnotaCislo->setText(FloatToStr(ZmenaProcent));
  eHodnotaPosuvnik->setValue(static_cast<int>(std::lround(ZmenaProcent)));
  Programove = false;
  eHodnotaCislo->setFocus();
  eHodnotaCislo->selectAll();
}

void TZmenaVelikostiForm::aOkExecute() {
  const Double hodnota = VyhodnotVyraz(eHodnotaCislo->text());
  // Both limits are excluded, but values outside the slider's range, such as 10 or 1000, are
  // accepted from the text.
  if (hodnota <= 0 || hodnota >= 1000000)
    ZobrazZpravuAPrerus(Format(tr("Zadanou hodnotu zvětšení/zmenšení (%f %%) nelze použít."), {hodnota}));
  // Only OK writes the field; after Storno it keeps the value it had when the dialog opened.
  ZmenaProcent = hodnota;
  NastavModalResult(mrOk);
}
