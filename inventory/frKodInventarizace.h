// A picker of one inventory grade (physiological age, health, functional or aesthetic
// value, urgency): a label and a list of "-" and the catalogue's lines, so that the item
// index is the stored code. No item chosen means the edited elements differ.
#pragma once

#include "core/Typy.h"
#include "inventory/KatalogyInventarizace.h"

#include <QWidget>

class QComboBox;

class TfrKodInventarizace : public QWidget {
public:
  TfrKodInventarizace(tKatalogInventarizace aKatalog, const QString& aPopisek, const QString& aJmenoSeznamu,
                      QWidget* aParent = nullptr);

  // The item of the code; none for a negative code or one beyond the catalogue.
  void Nastav(Integer aHodnota);
  // The chosen code, -1 for none.
  Integer AktHodnota() const;
  // "-" counts as a choice (not assessed).
  Boolean JeVyplneno() const { return AktHodnota() >= 0; }

  QComboBox* eSeznam;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
};

// The four pickers of the plant dialog.
TfrKodInventarizace* VytvorFyziologickeStari();
TfrKodInventarizace* VytvorZdravotniStav();
TfrKodInventarizace* VytvorFunkcniVyznam();
TfrKodInventarizace* VytvorEstetickyVyznam();
