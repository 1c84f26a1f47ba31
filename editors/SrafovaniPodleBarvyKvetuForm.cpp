/*
 * Asks for the opacity and the share of white used when hatching is coloured by flower colour.
 * Nastav must come before the dialog is shown, because showEvent fills the sliders from the
 * project and the sample colour. OK turns percentages back into shares from 0 to 1, keeps them in
 * the vyb_ fields for the caller and stores them in the project as the next defaults.
 */
#include "editors/SrafovaniPodleBarvyKvetuForm.h"

#include "core/Barvy.h"
#include "editors/frMichaniBarev.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "widgets/frKryti.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TSrafovaniPodleBarvyKvetuForm::TSrafovaniPodleBarvyKvetuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Šrafování podle barvy kvetení"));
  NastavKontextNapovedy(*this, 436);
  auto* popis = new QLabel(
      tr("Tento příkaz nastaví označeným prvkům šrafování podle barvy kvetení. Použije se plné šrafování, dodatečně je "
         "pak možné např. vybrat jiný druh šraf. Krytí má vliv na to, jak moc bude skrz výplň vidět to, co je pod "
         "prvkem. Přimícháním bílé barvy je možné barvy zesvětlit."));
  popis->setWordWrap(true);
  frKryti = new TfrKrytiFrame;
  frMichaniBarev = new TfrMichaniBarevFrame;
  frMichaniBarev->lKryti->setText(tr("Bílá barva [%]:"));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(popis);
  l->addWidget(frKryti);
  l->addWidget(frMichaniBarev);
  btnOk->setText(tr("&OK"));
  // F9 calls the same handler as OK, so the values are stored on this path too.
  auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
  connect(f9, &QShortcut::activated, this, [this] { aOkExecute(); });
  resize(420, 240);
}

void TSrafovaniPodleBarvyKvetuForm::Nastav(tProjekt* aProjekt, TAlphaColor aBarvaProUkazku) {
  fProjekt = aProjekt;
  // Zero leaves the sample colour as it was, initially 255.
  if (aBarvaProUkazku != 0) fBarvaProUkazku = PrevedBgraNaBarvu(aBarvaProUkazku);
}

void TSrafovaniPodleBarvyKvetuForm::showEvent(QShowEvent* aUdalost) {
  frKryti->PripravPosuvnik(fBarvaProUkazku);
  frMichaniBarev->PripravPosuvnik(fBarvaProUkazku, clWhite);
  // Shares become whole percent and are limited: 0.6 gives 60, while a stored 1.7 gives 100.
  const auto procenta = [](Single aPodil) { return std::clamp(static_cast<int32_t>(std::lround(aPodil * 100)), 0, 100); };
  frKryti->NastavHodnota(fProjekt ? procenta(fProjekt->MinuleSrafovaniPodleBarvyKvetuKryti) : 60);
  frMichaniBarev->NastavHodnota(fProjekt ? procenta(fProjekt->MinuleSrafovaniPodleBarvyKvetuPomerBile) : 60);
  TVzorBezPaneluOkForm::showEvent(aUdalost);
}

void TSrafovaniPodleBarvyKvetuForm::aOkExecute() {
  vyb_Kryti = frKryti->Hodnota() / 100.0f;
  vyb_PomerBile = frMichaniBarev->Hodnota() / 100.0f;
  if (fProjekt) {
    fProjekt->MinuleSrafovaniPodleBarvyKvetuKryti = vyb_Kryti;
    fProjekt->MinuleSrafovaniPodleBarvyKvetuPomerBile = vyb_PomerBile;
  }
  NastavModalResult(mrOk);
}

TAlphaColor BarvaSrafovaniPodleKvetu(TAlphaColor aBarvaKvetu, Single aPomerBile) {
  // Without this test, mixing in white would turn a missing colour into a visible one.
  return aBarvaKvetu == 0 ? 0 : SmichejBarvyBgra(aBarvaKvetu, 0xFFFFFFFFu, aPomerBile);
}
