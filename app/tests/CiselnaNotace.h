// Numbers a window shows in another notation than the user's: a decimal point among Czech
// decimal commas, or a decimal comma in English. Looked at are what the user reads as a
// number: boxes, labels, the items of drop-down lists and the cells of tables and trees.
// Version numbers and the list of elements, which keeps the fixed notation spreadsheets
// read, are not looked at.
#pragma once

#include "core/Format.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// The text is a number (a unit may follow) whose decimal separator is not the user's; three
// digits after a comma where the comma groups thousands are a grouping, not a decimal comma.
inline bool CisloVCiziNotaci(const QString& aText) {
  static const QRegularExpression cislo(
      QStringLiteral("^\\s*[-+\u2212±]?\\s*\\d+([.,])(\\d+)\\s*(mm|cm|m|km|m2|m²|m3|m³|kg|%|°|\"|l/min|bar)?\\s*$"));
  const QRegularExpressionMatch m = cislo.match(aText);
  if (!m.hasMatch()) return false;
  const QChar oddelovac = m.captured(1).at(0);
  const TFormatSettings& nastaveni = FormatSettings();
  if (oddelovac == nastaveni.DecimalSeparator) return false;
  return !(oddelovac == nastaveni.ThousandSeparator && m.captured(2).size() == 3);
}

inline QStringList CislaVCiziNotaci(const QWidget& aOkno, const QString& aKde) {
  QStringList vady;
  const auto over = [&](const QWidget& w, const QString& aText) {
    if (CisloVCiziNotaci(aText))
      vady << aKde + QStringLiteral(": %1 %2 ukazuje \"%3\" v cizí číselné notaci")
                         .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), aText);
  };
  for (const QWidget* w : aOkno.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&aOkno) || qobject_cast<const QHeaderView*>(w) || w->objectName().contains(QLatin1String("Verze")) ||
        w->objectName() == QLatin1String("GrSeznamVsechPrvku"))
      continue;
    if (const auto* l = qobject_cast<const QLabel*>(w)) over(*w, l->text());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) over(*w, e->text());
    if (const auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) over(*w, c->itemText(i));
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model() && !qobject_cast<const QComboBox*>(w->parentWidget())) {
      const QAbstractItemModel& m = *v->model();
      for (int r = 0; r < std::min(m.rowCount(), 200); ++r)
        for (int s = 0; s < m.columnCount(); ++s) over(*w, m.index(r, s).data().toString());
    }
  }
  vady.removeDuplicates();
  return vady;
}
