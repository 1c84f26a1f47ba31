// Czech left in an interface that should speak another language: the texts a window shows
// of its own (title, labels, buttons, group and tab captions, table headings, tool tips,
// the items of its menus) that hold a Czech letter or a common Czech word without one.
// What the window shows from the user's data or the databanks (the items of lists and
// tables, the text in edit boxes) is not its own and is not looked at.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QWidget>

// The language the tests run in (TVL_TEST_JAZYK), empty for the program's own.
inline QString JazykTestu() { return qEnvironmentVariable("TVL_TEST_JAZYK"); }

inline bool JeCesky(const QString& aText) {
  // Stay as they are in every language: the names of the Czech land registry and survey
  // office, and the font sample whose accented letters show that the font has them.
  static const QRegularExpression vlastni(QStringLiteral("RÚIAN|ČÚZK|abcABCýřůÝŘŮ123\\+\\?!"));
  static const QRegularExpression cesky(
      QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]|\\b(Storno|Barva|Vrstva|Popis|Plocha|Cesta|Strom|Voda|Zobrazit|"
                     "Vlastnosti|Rostliny|Nastaveni|Velikost|Vyska|Prvek|Prvky|Soubor|Upravy|Obrys|Okno|Nahled|"
                     "Pridat|Odebrat|Otevrit|Ulozit|Zavrit|Novy|Nova|Ostatni|Jine|barva|vrstva|plocha|nebo|jako|"
                     "pro|podle|bez|pouze|vlevo|vpravo|nahoru|dolu)\\b"));
  return cesky.match(QString(aText).remove(vlastni)).hasMatch();
}

// The texts of the window and of its child widgets; aKde names the window in each line.
inline QStringList CeskeTextyOkna(const QWidget& aOkno, const QString& aKde) {
  QStringList texty;
  const auto pridej = [&](const QString& aText) {
    if (JeCesky(aText)) texty << aKde + QStringLiteral(": \"") + aText + u'"';
  };
  pridej(aOkno.windowTitle());
  for (const QWidget* w : aOkno.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&aOkno)) continue;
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
