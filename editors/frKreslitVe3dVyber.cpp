/*
 * Offers the drawing modes in a combo box and keeps fSeznamHodnot parallel to it, so that row i
 * stands for value i. Rows shift when the settings entry comes or goes, so callers work with
 * values, never rows.
 */
#include "editors/frKreslitVe3dVyber.h"

#include <QComboBox>
#include <QHBoxLayout>

TfrKreslitVe3dVyberFrame::TfrKreslitVe3dVyberFrame(QWidget* aParent) : QWidget(aParent) {
  eKreslit = new QComboBox(this);
  eKreslit->setObjectName(QStringLiteral("eKreslit"));
  eKreslit->setToolTip(tr("Zvolte, jaký způsob zobrazení se použije pro 3D"));
  eKreslit->setMaxVisibleItems(20);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eKreslit);
  VytvorSeznam();
}

// With the settings entry "stínované" is row 1, without it row 0. Refilling an empty box also
// makes its first item current.
void TfrKreslitVe3dVyberFrame::VytvorSeznam() {
  eKreslit->clear();
  fSeznamHodnot.clear();
  const auto pridej = [this](const QString& aText, tKresleniRostlin aHodnota) {
    eKreslit->addItem(aText);
    fSeznamHodnot.push_back(aHodnota);
  };
  if (fSmiDleNastaveni) pridej(tr("- dle nastavení -"), kr_DleNastaveni);
  pridej(tr("stínované"), kr_Stinovane);
  pridej(tr("staré kresby"), kr_StareKresby);
  pridej(tr("nové kresby"), kr_NoveKresby);
  pridej(tr("3D model"), kr_3dModely);
}

tKresleniRostlin TfrKreslitVe3dVyberFrame::Hodnota() const {
  // The index is -1 when nothing is selected.
  const int i = eKreslit->currentIndex();
  return i >= 0 && i < static_cast<int>(fSeznamHodnot.size()) ? fSeznamHodnot[static_cast<size_t>(i)] : kr_Nezadano;
}

void TfrKreslitVe3dVyberFrame::NastavHodnotu(tKresleniRostlin aHodnota) {
  for (size_t i = 0; i < fSeznamHodnot.size(); ++i)
    if (fSeznamHodnot[i] == aHodnota) {
      eKreslit->setCurrentIndex(static_cast<int>(i));
      return;
    }
  eKreslit->setCurrentIndex(-1);
}

void TfrKreslitVe3dVyberFrame::NastavSmiDleNastaveni(Boolean aSmi) {
  if (aSmi == fSmiDleNastaveni) return;
  // Read before the rebuild, which loses the selection. A value no longer offered ends as no
  // selection.
  const tKresleniRostlin hodnota = Hodnota();
  fSmiDleNastaveni = aSmi;
  VytvorSeznam();
  NastavHodnotu(hodnota);
}

void TfrKreslitVe3dVyberFrame::ZrusitNastaveni() { eKreslit->setCurrentIndex(-1); }
