// "Výběr prvků pro úpravu": which kind of a selection that holds several kinds the
// property dialog edits. One line per kind, its name and number of elements.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QListWidget;
class tSeznamKategoriiPrvku;

class TVyberEditovanehoForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TVyberEditovanehoForm)
public:
  explicit TVyberEditovanehoForm(QWidget* aParent = nullptr);

  void Nastav(const tSeznamKategoriiPrvku& aDruhy);
  // The type code of the chosen line, -1 for none.
  Integer VybranyKod() const;

  QListWidget* eSeznam;
};

// Shows the chooser: the chosen type code, -1 when cancelled.
Integer VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy, QWidget* aParent);
