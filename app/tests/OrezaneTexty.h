// Text a user cannot read whole in a shown window: a label, button, check box, radio
// button, group title, tab or column heading narrower (or a label lower) than its text in
// the widget's own font and style, a drop-down list narrower than its chosen item, a box
// narrower than the number it shows or than the hint it shows empty, items a list in one
// column cuts short, cells of a table their column cuts short, tabs hidden behind the tab
// bar's arrows and tools behind a tool bar's extension button, a control cut by the widget
// around it, two controls side by side that overlap, and a scroll bar around content that
// the window could show whole on a 1366 × 768 screen. Every page of the window's tabbed
// panes is looked at, as the user clicks through them. What scrolls by design (a table's
// columns, a scroll area the screen is too small for, a long text in a box) and what is
// hidden is not looked at; a text a window elides itself ends in "…" and fits.
#pragma once

#include "platform/DialogyNaObrazovce.h"
#include "platform/StylProgramu.h"
#include "widgets/BarevnyVzorek.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QValidator>

#include <algorithm>

// The room of a window on a 1366 × 768 screen: its work area less a desktop panel and the
// title bar.
inline constexpr int NejvyssiDialog = 768 - 40 - 30;
inline constexpr int NejsirsiDialog = 1366;

// The text as drawn: the access key's ampersand is not, a doubled one is one.
inline QString ZobrazenyText(const QString& aText) {
  static const QRegularExpression klavesa(QStringLiteral("&(.)"));
  return QString(aText).replace(klavesa, QStringLiteral("\\1"));
}

// The width of the text's longest line.
inline int SirkaTextu(const QFontMetrics& aMetriky, const QString& aText) {
  int sirka = 0;
  for (const QString& radek : ZobrazenyText(aText).split(u'\n')) sirka = std::max(sirka, aMetriky.horizontalAdvance(radek));
  return sirka;
}

// The widget's name in a fault: its class, name and text.
inline QString PopisOvladace(const QWidget& aOvladac, const QString& aText) {
  return QString::fromLatin1(aOvladac.metaObject()->className()) + u' ' + aOvladac.objectName() + QStringLiteral(" \"") +
         aText + u'"';
}

// A rectangle in a fault: where it lies and how big it is.
inline QString Obdelnik(const QRect& aKde) {
  return QStringLiteral("%1,%2 %3 × %4").arg(aKde.x()).arg(aKde.y()).arg(aKde.width()).arg(aKde.height());
}

// The button lies in a scroll area's viewport, which could scroll it away.
inline bool VPosuvnePlose(const QWidget& aTlacitko, const QWidget& aDialog) {
  for (const QWidget* w = aTlacitko.parentWidget(); w && w != &aDialog; w = w->parentWidget()) {
    const auto* plocha = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    if (plocha && plocha->viewport() == w) return true;
  }
  return false;
}

// The widget's part of its text that does not show, empty where all of it does.
inline QString OrezanyText(const QWidget& aOvladac) {
  const QStyle& styl = *aOvladac.style();
  const QFontMetrics fm = aOvladac.fontMetrics();
  const auto chybi = [](int aPotreba, int aMisto) {
    return aPotreba > aMisto ? QStringLiteral("chybí %1 px").arg(aPotreba - aMisto) : QString();
  };
  if (const auto* l = qobject_cast<const QLabel*>(&aOvladac)) {
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->movie()) return {};
    if (l->wordWrap()) return chybi(l->heightForWidth(l->width()), l->height());
    const QSize potreba = l->sizeHint();
    if (potreba.width() > l->width()) return chybi(potreba.width(), l->width());
    // A line in a lower label loses its descenders or more.
    return chybi(fm.height() * static_cast<int>(ZobrazenyText(l->text()).count(u'\n') + 1), l->contentsRect().height());
  }
  if (const auto* t = qobject_cast<const QToolButton*>(&aOvladac)) {
    if (t->text().isEmpty() || (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())) return {};
    return chybi(t->sizeHint().width(), t->width());
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(&aOvladac)) {
    if (b->text().isEmpty()) return {};
    QStyleOptionButton moznosti;
    moznosti.initFrom(b);
    moznosti.text = b->text();
    moznosti.icon = b->icon();
    moznosti.iconSize = b->iconSize();
    const int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    QStyle::SubElement obsah = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) obsah = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(b)) obsah = QStyle::SE_RadioButtonContents;
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
      if (p->isDefault() || p->autoDefault()) moznosti.features |= QStyleOptionButton::AutoDefaultButton;
      if (p->menu()) moznosti.features |= QStyleOptionButton::HasMenu;
    }
    const int nabidka =
        moznosti.features & QStyleOptionButton::HasMenu ? styl.pixelMetric(QStyle::PM_MenuButtonIndicator, &moznosti, b) : 0;
    // A push button's text keeps its room to the edges, not only to the frame.
    if (qobject_cast<const QPushButton*>(b)) {
      const int ramecek = 2 * styl.pixelMetric(QStyle::PM_DefaultFrameWidth, &moznosti, b);
      return chybi(SirkaTextu(fm, b->text()) + ikona + 2 * OkrajTextuTlacitka + ramecek, b->width() - nabidka);
    }
    return chybi(SirkaTextu(fm, b->text()) + ikona, styl.subElementRect(obsah, &moznosti, b).width() - nabidka);
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(&aOvladac)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox moznosti;
    moznosti.initFrom(g);
    moznosti.text = g->title();
    moznosti.lineWidth = 1;
    moznosti.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) moznosti.subControls |= QStyle::SC_GroupBoxCheckBox;
    moznosti.textAlignment = Qt::Alignment::fromInt(g->alignment());
    const QRect nadpis = styl.subControlRect(QStyle::CC_GroupBox, &moznosti, QStyle::SC_GroupBoxLabel, g);
    return chybi(nadpis.left() + SirkaTextu(fm, g->title()), g->width());
  }
  if (const auto* vzorek = dynamic_cast<const tBarva*>(&aOvladac)) {
    if (vzorek->Caption().isEmpty()) return {};
    return chybi(SirkaTextu(fm, vzorek->Caption()), vzorek->contentsRect().width());
  }
  if (const auto* pole = qobject_cast<const QAbstractSpinBox*>(&aOvladac)) {
    const QLineEdit* radek = pole->findChild<QLineEdit*>();
    if (!radek) return {};
    return chybi(SirkaTextu(radek->fontMetrics(), radek->text()) + 4, radek->contentsRect().width());
  }
  if (const auto* vyber = qobject_cast<const QComboBox*>(&aOvladac)) {
    // The chosen item shows whole; a box one types into shows its text as a box does, and
    // a folder's path, as file dialogs show it, is shortened by design.
    if (vyber->isEditable() || vyber->currentText().isEmpty() || vyber->currentText().contains(u'/')) return {};
    QStyleOptionComboBox moznosti;
    moznosti.initFrom(vyber);
    moznosti.currentText = vyber->currentText();
    moznosti.frame = vyber->hasFrame();
    const QRect pole = styl.subControlRect(QStyle::CC_ComboBox, &moznosti, QStyle::SC_ComboBoxEditField, vyber);
    const int ikona = vyber->itemIcon(vyber->currentIndex()).isNull() ? 0 : vyber->iconSize().width() + 4;
    return chybi(fm.horizontalAdvance(vyber->currentText()) + ikona + 2, pole.width());
  }
  if (const auto* radek = qobject_cast<const QLineEdit*>(&aOvladac)) {
    // A number and the hint of an empty box show whole; other texts may scroll (a path).
    static const QRegularExpression cislo(
        QStringLiteral("^\\s*[-+\u2212]?[0-9][0-9 .,\u00a0]*\\s*[%\u00b0]?\\s*$"));
    const QString text = radek->text().isEmpty() ? radek->placeholderText() : radek->text();
    const QWidget* cely = radek->parentWidget();
    if (text.isEmpty() || (!radek->text().isEmpty() && !cislo.match(text).hasMatch()) ||
        qobject_cast<const QAbstractSpinBox*>(cely) || qobject_cast<const QComboBox*>(cely))
      return {};
    QStyleOptionFrame moznosti;
    moznosti.initFrom(radek);
    moznosti.rect = radek->rect();
    moznosti.lineWidth = radek->hasFrame() ? styl.pixelMetric(QStyle::PM_DefaultFrameWidth, &moznosti, radek) : 0;
    const QRect obsah =
        styl.subElementRect(QStyle::SE_LineEditContents, &moznosti, radek).marginsRemoved(radek->textMargins());
    return chybi(fm.horizontalAdvance(text) + 4, obsah.width());
  }
  return {};
}

// The tab bar's tabs that do not show whole: elided, cut or behind its arrows.
inline QStringList OrezaneZalozky(const QTabBar& aZalozky) {
  QStringList vady;
  for (const QToolButton* sipka : aZalozky.findChildren<QToolButton*>())
    if (sipka->isVisible()) return {QStringLiteral("záložky za šipkami")};
  const QFontMetrics fm = aZalozky.fontMetrics();
  const int okraj = aZalozky.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &aZalozky);
  for (int i = 0; i < aZalozky.count(); ++i) {
    if (!aZalozky.isTabVisible(i)) continue;
    const QRect kde = aZalozky.tabRect(i);
    const int ikona = aZalozky.tabIcon(i).isNull() ? 0 : aZalozky.iconSize().width() + 4;
    const int potreba = SirkaTextu(fm, aZalozky.tabText(i)) + ikona + okraj;
    if (kde.right() >= aZalozky.width() || kde.width() < potreba)
      vady << QStringLiteral("záložka \"%1\" (%2 px z %3)").arg(aZalozky.tabText(i)).arg(kde.width()).arg(potreba);
  }
  return vady;
}

// The items of a list in one column that a shown window elides: nothing scrolls sideways
// to them.
inline QStringList OrezanePolozky(const QTreeView& aSeznam) {
  const QHeaderView& zahlavi = *aSeznam.header();
  if (!aSeznam.model() || zahlavi.count() != 1 || aSeznam.textElideMode() == Qt::ElideNone ||
      aSeznam.horizontalScrollBar()->isVisible())
    return {};
  const int potreba = static_cast<const QAbstractItemView&>(aSeznam).sizeHintForColumn(0);
  if (potreba <= zahlavi.sectionSize(0)) return {};
  return {QStringLiteral("seznam %1: položky zkrácené (%2 px z %3)")
              .arg(aSeznam.objectName())
              .arg(zahlavi.sectionSize(0))
              .arg(potreba)};
}

// The cells of a table that their column cuts short: a value the user reads ends in "…"
// however the table scrolls.
inline QStringList OrezaneBunky(const QTableView& aTabulka) {
  QStringList vady;
  if (!aTabulka.model() || aTabulka.textElideMode() == Qt::ElideNone) return vady;
  for (int s = 0; s < aTabulka.model()->columnCount(); ++s) {
    if (aTabulka.isColumnHidden(s) || aTabulka.columnWidth(s) == 0) continue;
    const int potreba = static_cast<const QAbstractItemView&>(aTabulka).sizeHintForColumn(s);
    if (potreba > aTabulka.columnWidth(s))
      vady << QStringLiteral("tabulka %1: sloupec %2 zkracuje buňky (%3 px z %4)")
                  .arg(aTabulka.objectName())
                  .arg(s)
                  .arg(aTabulka.columnWidth(s))
                  .arg(potreba);
  }
  return vady;
}

// The column headings narrower than their text; the columns themselves may scroll.
inline QStringList OrezaneZahlavi(const QHeaderView& aZahlavi) {
  QStringList vady;
  if (!aZahlavi.model() || aZahlavi.orientation() != Qt::Horizontal) return vady;
  const QFontMetrics fm(aZahlavi.font());
  const int okraj = 2 * aZahlavi.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &aZahlavi);
  for (int i = 0; i < aZahlavi.count(); ++i) {
    if (aZahlavi.isSectionHidden(i) || aZahlavi.sectionSize(i) == 0) continue;
    const QString text = aZahlavi.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const int potreba = SirkaTextu(fm, text) + okraj;
    if (aZahlavi.sectionSize(i) < potreba)
      vady << QStringLiteral("sloupec \"%1\" (%2 px z %3)").arg(text).arg(aZahlavi.sectionSize(i)).arg(potreba);
  }
  return vady;
}

// The widget around the button, up to the dialog, that hides part of it: the dialog, a
// scroll area's viewport whose visible part the button leaves, or any other; none where
// the button lies whole in sight.
inline const QWidget* CoZakryva(const QWidget& aTlacitko, const QWidget& aDialog) {
  QRect kde = aTlacitko.rect();
  for (const QWidget* w = &aTlacitko; w != &aDialog; w = w->parentWidget()) {
    const QWidget* rodic = w->parentWidget();
    if (!rodic) return w;
    kde.translate(w->pos());
    if (!rodic->rect().contains(kde)) return rodic;
  }
  return nullptr;
}

// The widgets whose children are parts of one control or lie on each other by design.
inline bool SlozenyOvladac(const QWidget& aRodic) {
  return qobject_cast<const QAbstractScrollArea*>(&aRodic) || qobject_cast<const QAbstractSpinBox*>(&aRodic) ||
         qobject_cast<const QComboBox*>(&aRodic) || qobject_cast<const QTabBar*>(&aRodic) ||
         qobject_cast<const QTabWidget*>(&aRodic) || qobject_cast<const QStackedWidget*>(&aRodic) ||
         qobject_cast<const QToolBar*>(&aRodic) || qobject_cast<const QLineEdit*>(&aRodic) ||
         qobject_cast<const QAbstractButton*>(&aRodic);
}

// The layout of aRodic puts both widgets into one cell of a grid: laid on each other on
// purpose, as a shadowed title is.
inline bool VJedneBunce(const QWidget& aRodic, const QWidget& a, const QWidget& b) {
  for (const QGridLayout* mrizka : aRodic.findChildren<QGridLayout*>()) {
    const int i = mrizka->indexOf(&a), j = mrizka->indexOf(&b);
    if (i < 0 || j < 0) continue;
    int ri, ci, rj, cj, vyska, sirka;
    mrizka->getItemPosition(i, &ri, &ci, &vyska, &sirka);
    mrizka->getItemPosition(j, &rj, &cj, &vyska, &sirka);
    return ri == rj && ci == cj;
  }
  return false;
}

// A window's size grip draws on the half of its square towards the window's corner and
// lies over the window's edge by design: it hides what it meets there, nothing else.
inline bool ZasahujeUchop(const QRect& aUchop, const QRect& aOvladac) {
  const QRect spolecne = aUchop.intersected(aOvladac);
  return !spolecne.isEmpty() &&
         (spolecne.right() - aUchop.left()) + (spolecne.bottom() - aUchop.top()) >= aUchop.width() - 1;
}

// aUchop is a window's size grip that meets no control of aJiny: neither aJiny where it is
// a control, nor any of the controls it holds.
inline bool UchopMimoOvladace(const QWidget& aUchop, const QWidget& aJiny) {
  if (!qobject_cast<const QSizeGrip*>(&aUchop)) return false;
  const QRect uchop = aUchop.geometry();
  const auto ovladac = [](const QWidget& w) { return SlozenyOvladac(w) || w.findChildren<QWidget*>().isEmpty(); };
  if (ovladac(aJiny)) return !ZasahujeUchop(uchop, aJiny.geometry());
  const QList<QWidget*> deti = aJiny.findChildren<QWidget*>();
  return std::none_of(deti.begin(), deti.end(), [&](const QWidget* d) {
    return d->isVisible() && !d->isWindow() && ovladac(*d) &&
           ZasahujeUchop(uchop, QRect(d->mapTo(aUchop.parentWidget(), QPoint(0, 0)), d->size()));
  });
}

// The faults of the shown widgets under aCast (the window or a page of it); aKde names the
// window in each line.
inline QStringList OrezaneTextyCasti(const QWidget& aCast, const QWidget& aOkno, const QString& aKde) {
  QStringList vady;
  QList<QWidget*> ovladace = aCast.findChildren<QWidget*>();
  ovladace.prepend(const_cast<QWidget*>(&aCast));
  for (const QWidget* w : ovladace) {
    if (w->isWindow() && w != &aOkno) continue;
    if (!w->isVisible()) continue;
    const bool posuvny = VPosuvnePlose(*w, aOkno);
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    if (const auto* vzorek = dynamic_cast<const tBarva*>(w)) text = vzorek->Caption();
    if (const auto* radek = qobject_cast<const QLineEdit*>(w))
      text = radek->text().isEmpty() ? radek->placeholderText() : radek->text();
    if (const auto* vyber = qobject_cast<const QComboBox*>(w); vyber && !vyber->isEditable())
      text = vyber->currentText();
    if (const QString chybi = OrezanyText(*w); !chybi.isEmpty())
      vady << aKde + QStringLiteral(": ") + PopisOvladace(*w, text) + QStringLiteral(" se nevejde, ") + chybi;
    if (const auto* t = qobject_cast<const QTabBar*>(w))
      for (const QString& v : OrezaneZalozky(*t)) vady << aKde + QStringLiteral(": ") + v;
    if (const auto* h = qobject_cast<const QHeaderView*>(w))
      for (const QString& v : OrezaneZahlavi(*h)) vady << aKde + QStringLiteral(": ") + v;
    if (const auto* seznam = qobject_cast<const QTreeView*>(w))
      for (const QString& v : OrezanePolozky(*seznam)) vady << aKde + QStringLiteral(": ") + v;
    if (const auto* tabulka = qobject_cast<const QTableView*>(w))
      for (const QString& v : OrezaneBunky(*tabulka)) vady << aKde + QStringLiteral(": ") + v;
    if (const auto* lista = qobject_cast<const QToolBar*>(w))
      if (const auto* sipka = lista->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
          sipka && sipka->isVisible())
        vady << aKde + QStringLiteral(": nástroje za šipkou lišty ") + lista->objectName();
    if (w != &aOkno && !posuvny && (!text.isEmpty() || qobject_cast<const QAbstractSpinBox*>(w) ||
                                    qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)))
      if (const QWidget* rodic = CoZakryva(*w, aOkno); rodic && !SlozenyOvladac(*rodic))
        vady << aKde + QStringLiteral(": ") + PopisOvladace(*w, text) + QStringLiteral(" ořezává ") +
                    QString::fromLatin1(rodic->metaObject()->className()) + u' ' + rodic->objectName();
    // Siblings side by side: none lies on another.
    if (!SlozenyOvladac(*w)) {
      QList<const QWidget*> deti;
      for (const QObject* o : w->children())
        if (const auto* d = qobject_cast<const QWidget*>(o); d && !d->isWindow() && d->isVisible()) deti << d;
      for (qsizetype i = 0; i < deti.size(); ++i)
        for (qsizetype j = i + 1; j < deti.size(); ++j)
          if (deti[i]->geometry().intersects(deti[j]->geometry()) && !VJedneBunce(*w, *deti[i], *deti[j]) &&
              !UchopMimoOvladace(*deti[i], *deti[j]) && !UchopMimoOvladace(*deti[j], *deti[i]))
            vady << aKde + QStringLiteral(": %1 a %2 se překrývají (%3)")
                               .arg(PopisOvladace(*deti[i], QString()), PopisOvladace(*deti[j], QString()),
                                    Obdelnik(deti[i]->geometry().intersected(deti[j]->geometry())));
    }
    // Content the window could show whole at its largest does not scroll.
    if (const auto* plocha = qobject_cast<const QScrollArea*>(w); plocha && plocha->widget()) {
      // The content at least as big as the scroll area makes it: its wrapped texts as tall as
      // the width they get need.
      const QSize obsah = plocha->widget()->minimumSizeHint().expandedTo(plocha->widget()->minimumSize()).expandedTo(
          plocha->widgetResizable() ? plocha->widget()->size() : QSize());
      const QSize navic = obsah - plocha->viewport()->size();
      const QSize okno = aOkno.size();
      const QString rozmery = QStringLiteral("obsah %1 v %2, okno %3")
                                  .arg(Obdelnik(plocha->widget()->rect()), Obdelnik(plocha->viewport()->rect()),
                                       Obdelnik(aOkno.geometry()));
      if (plocha->verticalScrollBar()->isVisible() && okno.height() + navic.height() <= NejvyssiDialog)
        vady << aKde + QStringLiteral(": svislý posuvník u obsahu, který se vejde (%1)").arg(rozmery);
      if (plocha->horizontalScrollBar()->isVisible() && okno.width() + navic.width() <= NejsirsiDialog)
        vady << aKde + QStringLiteral(": vodorovný posuvník u obsahu, který se vejde (%1)").arg(rozmery);
    }
  }
  return vady;
}

// Lays the window out as the event loop would: its layouts, and the scroll bars a scroll
// area shows or hides once its range changed (a queued call).
inline void RozvrhniOkno() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
}

// The windows whose texts are not all mended yet, by class: the check passes them over.
inline bool TextyJesteNeopravene(const QWidget& aOkno) {
  static const QStringList okna = {};
  return okna.contains(QString::fromLatin1(aOkno.metaObject()->className()));
}

// The window's faults, its tabbed panes' hidden pages shown in turn and then the page the
// user had restored.
inline QStringList OrezaneTexty(QWidget& aOkno, const QString& aKde, QWidget* aCast = nullptr) {
  if (!aCast && TextyJesteNeopravene(aOkno)) return {};
  QWidget& cast = aCast ? *aCast : aOkno;
  RozvrhniOkno();
  QStringList vady = OrezaneTextyCasti(cast, aOkno, aKde);
  // The title bar is as wide as the window: wide enough for the title where the screen is.
  const int titulek = std::min(SirkaTitulku(aOkno), NejsirsiDialog - OdhadRamuOkna.left() - OdhadRamuOkna.right());
  if (!aCast && aOkno.isWindow() && aOkno.width() < titulek)
    vady << aKde + QStringLiteral(": titulek \"%1\" se nevejde, chybí %2 px").arg(aOkno.windowTitle()).arg(titulek - aOkno.width());
  for (QTabWidget* zalozky : cast.findChildren<QTabWidget*>()) {
    if (!zalozky->isVisible()) continue;
    const int puvodni = zalozky->currentIndex();
    for (int i = 0; i < zalozky->count(); ++i) {
      if (i == puvodni || !zalozky->isTabEnabled(i) || !zalozky->isTabVisible(i)) continue;
      zalozky->setCurrentIndex(i);
      vady << OrezaneTexty(aOkno, aKde + QStringLiteral(" → ") + ZobrazenyText(zalozky->tabText(i)), zalozky->widget(i));
    }
    zalozky->setCurrentIndex(puvodni);
    RozvrhniOkno();
  }
  vady.removeDuplicates();
  return vady;
}
