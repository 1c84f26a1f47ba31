/*
 * Fills a modal list with the element kinds of a selection and returns the type code of the chosen
 * line. Each line carries its code as item data, so sorting by text cannot separate a name from
 * its kind. Nastav has to run before the dialog is shown, as VyberDruhProUpravu does.
 */
#include "app/VyberEditovanehoForm.h"

#include "core/Format.h"
#include "elements/KodyPrvku.h"
#include "elements/NazvyKategorii.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"

#include <QListWidget>
#include <QVBoxLayout>

TVyberEditovanehoForm::TVyberEditovanehoForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Výběr prvků pro úpravu"));
  NastavKontextNapovedy(*this, 138);
  eSeznam = new QListWidget(pHlavni);
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  (new QVBoxLayout(pHlavni))->addWidget(eSeznam);
  connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { aOkExecute(); });
}

void TVyberEditovanehoForm::Nastav(const tSeznamKategoriiPrvku& aDruhy) {
  eSeznam->clear();
  for (const auto& [kod, pocet] : aDruhy.Pocty) {
    const tKodPrvkuPopis* popis = NajdiKodPrvku(static_cast<SmallInt>(kod));
    // Only kinds with a dialog can be edited.
    if (!popis || !popis->TitulekEditoru) continue;
    auto* radek = new QListWidgetItem(
        Format(QStringLiteral("%s (%d)"), {NazevTypuPrvku(static_cast<SmallInt>(kod)), pocet}), eSeznam);
    radek->setData(Qt::UserRole, kod);
  }
  eSeznam->sortItems();
  // Row 0 is picked after sorting, so the first name in order is preselected. An empty list keeps
  // no current item, and then OK returns -1 just like Cancel.
  eSeznam->setCurrentRow(0);
}

Integer TVyberEditovanehoForm::VybranyKod() const {
  const QListWidgetItem* radek = eSeznam->currentItem();
  return radek ? radek->data(Qt::UserRole).toInt() : -1;
}

Integer VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy, QWidget* aParent) {
  TVyberEditovanehoForm f(aParent);
  f.Nastav(aDruhy);
  return f.ShowModal() == mrOk ? f.VybranyKod() : -1;
}
