/*
 * Shows the databank's plants in a sorted list that typing narrows, and returns the databank index
 * of the chosen one. The constructor reads the permitted plants once and stores each one's index
 * in its row; Predvyber and Vybrana translate between index and row, and Filtruj hides rows
 * without removing them.
 */
#include "editors/VyberRostliny.h"

#include "databanks/Dreviny.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
constexpr int NazevVedecky = Qt::UserRole + 1;
}

TVyberRostlinyForm::TVyberRostlinyForm(Boolean aSmiDreviny, Boolean aSmiTrvalky, QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(QStringLiteral("Výběr rostliny"));
  eHledat = new QLineEdit;
  eHledat->setObjectName(QStringLiteral("eHledat"));
  eSeznam = new QListWidget;
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(new QLabel(QStringLiteral("Najít:")));
  l->addWidget(eHledat);
  l->addWidget(eSeznam, 1);
  resize(480, 560);

  struct tPolozka {
    QString Vedecky, Cesky;
    Integer Index;
  };
  std::vector<tPolozka> polozky;
  // Without a databank the list stays empty.
  for (Integer i = 0; Dreviny && i < Dreviny->PocetPolozekCelkem(); ++i) {
    const tDrevina* d = Dreviny->RStrom_P(i);
    // Each plant is tested against the flag of its own kind, so with both flags false nothing is
    // listed.
    if (!d || (d->JeTrvalka() ? !aSmiTrvalky : !aSmiDreviny)) continue;
    polozky.push_back({d->DejNazevVedecky(), d->DejNazevCesky(), i});
  }
  // By the scientific name alone, so that a species stands before its cultivars.
  std::sort(polozky.begin(), polozky.end(), [](const tPolozka& a, const tPolozka& b) {
    const int v = a.Vedecky.localeAwareCompare(b.Vedecky);
    return v != 0 ? v < 0 : a.Cesky.localeAwareCompare(b.Cesky) < 0;
  });
  for (const tPolozka& p : polozky) {
    auto* polozka = new QListWidgetItem(p.Cesky.isEmpty() ? p.Vedecky : p.Vedecky + QStringLiteral(" – ") + p.Cesky, eSeznam);
    // Sorting has parted the rows from the databank's order, so the row number can't serve as the
    // index.
    polozka->setData(Qt::UserRole, p.Index);
    polozka->setData(NazevVedecky, p.Vedecky);
  }

  connect(eHledat, &QLineEdit::textChanged, this, [this](const QString& t) { Filtruj(t); });
  connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { aOkExecute(); });
}

Integer TVyberRostlinyForm::Vybrana() const {
  const QListWidgetItem* p = eSeznam->currentItem();
  // A current row that the filter has hidden doesn't count as chosen, so OK with no match gives
  // -1.
  return p && !p->isHidden() ? p->data(Qt::UserRole).toInt() : -1;
}

void TVyberRostlinyForm::Predvyber(Integer aIndex) {
  for (int i = 0; i < eSeznam->count(); ++i)
    if (eSeznam->item(i)->data(Qt::UserRole).toInt() == aIndex) {
      eSeznam->setCurrentRow(i);
      eSeznam->scrollToItem(eSeznam->item(i));
      return;
    }
}

void TVyberRostlinyForm::Filtruj(const QString& aText) {
  const QString hledany = aText.trimmed();
  QListWidgetItem* prvni = nullptr;
  QListWidgetItem* presne = nullptr;
  for (int i = 0; i < eSeznam->count(); ++i) {
    QListWidgetItem* p = eSeznam->item(i);
    // An empty text is contained in every name, so clearing the box shows the whole list again.
    p->setHidden(!p->text().contains(hledany, Qt::CaseInsensitive));
    if (!prvni && !p->isHidden()) prvni = p;
    // Only the scientific name is compared whole. Typing a species in full thus selects it even if
    // one of its cultivars was current and still shows.
    if (!presne && p->data(NazevVedecky).toString().compare(hledany, Qt::CaseInsensitive) == 0) presne = p;
  }
  // The plant whose whole name was typed, else the one chosen before while it still shows.
  if (presne)
    eSeznam->setCurrentItem(presne);
  else if (prvni && (!eSeznam->currentItem() || eSeznam->currentItem()->isHidden()))
    eSeznam->setCurrentItem(prvni);
}

Integer VyberRostlinu(tProjekt* aProjekt, Integer aPredvybrana, Boolean aSmiDreviny, Boolean aSmiTrvalky) {
  TVyberRostlinyForm f(aSmiDreviny, aSmiTrvalky);
  f.Predvyber(aPredvybrana);
  if (f.ShowModal() != mrOk) return -1;
  return f.Vybrana();
}
