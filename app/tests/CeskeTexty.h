// Czech left in an interface that should speak another language: the texts a window shows
// (title, labels, buttons, group and tab captions, table headings, tool tips, the items of
// its menus, combo boxes, lists, tables and trees) that hold a Czech letter or a common
// Czech word without one. What the window shows of the databanks' records (plants'
// names, products, the specifications' texts) and the text in edit boxes stays as stored
// and is not looked at: the views and combo boxes that show records are named in
// ZaznamyDatabank.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

// The language the tests run in (TVL_TEST_JAZYK), empty for the program's own.
inline QString JazykTestu() { return qEnvironmentVariable("TVL_TEST_JAZYK"); }

inline bool JeCesky(const QString& aText) {
  // Stay as they are in every language: the names of the Czech land registry, survey
  // office and geological survey, the currency the price lists keep their prices in, and
  // the font sample whose accented letters show that the font has them.
  static const QRegularExpression vlastni(QStringLiteral("RÚIAN|ČÚZK|ČGS|(?<!\\p{L})Kč(?!\\p{L})|abcABCýřůÝŘŮ123\\+\\?!"));
  static const QRegularExpression cesky(
      QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]|\\b(Storno|Barva|Vrstva|Popis|Plocha|Cesta|Strom|Voda|Zobrazit|"
                     "Vlastnosti|Rostliny|Nastaveni|Velikost|Vyska|Prvek|Prvky|Soubor|Upravy|Obrys|Okno|Nahled|"
                     "Pridat|Odebrat|Otevrit|Ulozit|Zavrit|Novy|Nova|Ostatni|Jine|barva|vrstva|plocha|nebo|jako|"
                     "pro|podle|bez|pouze|vlevo|vpravo|nahoru|dolu)\\b"));
  // Czech words in names written without accents in capitals, like the data files' names of
  // hatch patterns ("CIHLY_BEHOUNOVE").
  static const QRegularExpression bezHacku(
      QStringLiteral("(?<![a-z])(cihly|dlazba|kamen|srafa|cary|mrizka|zemina|drevo|sklo|trava|okno|dvere|tecky|"
                     "pruhy|vlnky)(?![a-z])"),
      QRegularExpression::CaseInsensitiveOption);
  const QString text = QString(aText).remove(vlastni);
  return cesky.match(text).hasMatch() || bezHacku.match(text).hasMatch();
}

// The views and combo boxes (by object name) whose items are the databanks' records or the
// user's own data, as they are stored: plants' names, the sprinkler and playground makers'
// products, the layers of a drawing the user attached.
inline bool UkazujeZaznamyDatabank(const QWidget& aWidget) {
  // The plant databank's table, the sprinklers' table and their makers, a playground
  // maker's catalogue, the layers of an attached drawing.
  static const QStringList nazvy{QStringLiteral("DrGrid"), QStringLiteral("grPostrikovace"), QStringLiteral("eVyrobce"),
                                 QStringLiteral("eIdVyrobku"), QStringLiteral("eHladiny")};
  for (const QWidget* w = &aWidget; w && !w->isWindow(); w = w->parentWidget())
    if (nazvy.contains(w->objectName())) return true;
  return false;
}

// A file dialog's lists, and the folders its "look in" box offers, show the user's own
// files and folders, not the program's texts.
inline bool UkazujeSoubory(const QAbstractItemModel* aModel) {
  while (const auto* p = qobject_cast<const QAbstractProxyModel*>(aModel)) aModel = p->sourceModel();
  return qobject_cast<const QFileSystemModel*>(aModel) != nullptr;
}

// The texts of the items of a view's model, its children's too, and of a combo box.
inline QStringList TextyPolozek(const QWidget& aWidget) {
  QStringList texty;
  if (const auto* c = qobject_cast<const QComboBox*>(&aWidget)) {
    if (c->objectName() == QLatin1String("lookInCombo") && qobject_cast<const QFileDialog*>(c->window())) return texty;
    for (int i = 0; i < c->count(); ++i) texty << c->itemText(i);
    return texty;
  }
  const auto* v = qobject_cast<const QAbstractItemView*>(&aWidget);
  const QAbstractItemModel* model = v ? v->model() : nullptr;
  if (!model || UkazujeSoubory(model)) return texty;
  const std::function<void(const QModelIndex&)> projdi = [&](const QModelIndex& aRodic) {
    for (int r = 0; r < model->rowCount(aRodic); ++r)
      for (int s = 0; s < model->columnCount(aRodic); ++s) {
        const QModelIndex i = model->index(r, s, aRodic);
        texty << i.data(Qt::DisplayRole).toString() << i.data(Qt::ToolTipRole).toString();
        if (s == 0 && model->hasChildren(i)) projdi(i);
      }
  };
  projdi(v->rootIndex());
  return texty;
}

// The widget shows in the window, or would on another page of a tabbed or stacked pane.
inline bool ViditelnyNaNektereStrance(const QWidget& aWidget, const QWidget& aOkno) {
  for (const QWidget* w = &aWidget; w && w != &aOkno; w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
  return true;
}

// The texts of the window and of its child widgets, those on its panes' other pages too;
// aKde names the window in each line.
inline QStringList CeskeTextyOkna(const QWidget& aOkno, const QString& aKde) {
  QStringList texty;
  const auto pridej = [&](const QString& aText) {
    if (JeCesky(aText)) texty << aKde + QStringLiteral(": \"") + aText + u'"';
  };
  pridej(aOkno.windowTitle());
  for (const QWidget* w : aOkno.findChildren<QWidget*>()) {
    if (!ViditelnyNaNektereStrance(*w, aOkno)) continue;
    if (!UkazujeZaznamyDatabank(*w))
      for (const QString& t : TextyPolozek(*w))
        if (JeCesky(t)) texty << aKde + QStringLiteral(" (") + w->objectName() + QStringLiteral("): \"") + t + u'"';
    pridej(w->toolTip());
    if (const auto* l = qobject_cast<const QLabel*>(w))
      pridej(Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) pridej(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) pridej(g->title());
    if (const auto* t = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) pridej(t->tabText(i));
    if (const auto* t = qobject_cast<const QTableWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i)
        if (t->horizontalHeaderItem(i)) pridej(t->horizontalHeaderItem(i)->text());
    if (const auto* t = qobject_cast<const QTreeWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i) pridej(t->headerItem()->text(i));
  }
  return texty;
}

// The captions and tool tips of a menu's items, its submenus' too, filled as the user
// opens them.
inline QStringList CeskeTextyNabidky(QMenu& aNabidka, const QString& aKde) {
  QStringList texty;
  emit aNabidka.aboutToShow();
  const QString kde = aKde + QStringLiteral(" → ") + aNabidka.title();
  if (JeCesky(aNabidka.title())) texty << aKde + QStringLiteral(": \"") + aNabidka.title() + u'"';
  for (QAction* a : aNabidka.actions()) {
    if (a->menu() && a->menu() != &aNabidka) {
      texty << CeskeTextyNabidky(*a->menu(), kde);
      continue;
    }
    for (const QString& t : {a->text(), a->toolTip(), a->statusTip()})
      if (JeCesky(t)) texty << kde + QStringLiteral(": \"") + t + u'"';
  }
  emit aNabidka.aboutToHide();
  return texty;
}
