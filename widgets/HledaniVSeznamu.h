// Searching a list of names by a typed text. A name matches when it holds the text
// regardless of letter case and diacritics on both sides; the list paints the first
// occurrence black on yellow. F4 on the list's page goes to the search edit, Enter there
// back to the list.
#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

// Where the first occurrence of aHledany (already without diacritics) lies in aText, in
// aText's own characters; Od is -1 when there is none.
struct tVyskytHledaneho {
  int Od = -1;
  int Delka = 0;
  bool Nalezen() const { return Od >= 0; }
};
tVyskytHledaneho NajdiHledany(const QString& aText, const QString& aHledany);

// Item data the delegate below reads besides the text.
enum tRolePolozkyHledani {
  rhBarvaVzorku = Qt::UserRole + 100,  // QColor: a square of that colour before the text
  rhDoplnek,                           // text after the name, in its own colour
  rhBarvaDoplnku,                      // QColor of that text while the item is not selected
};

// Draws an item as the view does (background, check box, icon), then its text with the
// first occurrence of the search text black on yellow, then the addition. A ForegroundRole
// colour holds while the item is not selected.
class tPolozkaHledaniDelegate : public QStyledItemDelegate {
public:
  // aHledany is the owner's search text without diacritics; it must outlive the delegate.
  tPolozkaHledaniDelegate(const QString& aHledany, QObject* aRodic);
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override;
  QSize sizeHint(const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override;

private:
  const QString& fHledany;
};

// F4 without modifiers anywhere on aStranka focuses aHledany and selects its text.
void NastavF4Hledani(QWidget* aStranka, QLineEdit* aHledany);
// For the form's key preview, which would take Enter for Tab: Enter in aHledany moves the
// focus to aSeznam. True when the key was used.
bool EnterZHledaniDoSeznamu(QObject* aObjekt, QEvent* aUdalost, const QLineEdit* aHledany, QWidget* aSeznam);
