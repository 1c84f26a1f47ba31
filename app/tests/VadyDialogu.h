// What a user meets in a dialog: one whose smallest size does not fit the work area of a
// 1366 × 768 screen (its OK and Storno are off the screen), a shown dialog that reaches
// past its screen's work area or has a button (its OK and Storno or any other) that needs
// scrolling to reach, or a label that shows an ampersand instead of underlining the access
// key of the control it names, and a text it does not show whole (OrezaneTexty). In a test
// run in another language (JazykTestu), also a text of its own left in Czech; and a number
// in another notation than the user's (CislaVCiziNotaci).
#pragma once

#include "app/tests/CeskeTexty.h"
#include "app/tests/CiselnaNotace.h"
#include "app/tests/OrezaneTexty.h"
#include "platform/PopiskyKlaves.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QLabel>
#include <QLayout>
#include <QStringList>

// The button lies whole in every widget around it up to the dialog and in no scrolled area.
inline bool ViditelneBezPosunu(const QWidget& aTlacitko, const QWidget& aDialog) {
  return !VPosuvnePlose(aTlacitko, aDialog) && !CoZakryva(aTlacitko, aDialog);
}

// The buttons that close a dialog: its button boxes and the OK, Storno and Zavřít buttons
// (Cancel and Close in English).
inline QList<QWidget*> TlacitkaDialogu(QWidget& aDialog) {
  QList<QWidget*> tlacitka;
  for (QDialogButtonBox* b : aDialog.findChildren<QDialogButtonBox*>())
    if (b->isVisibleTo(&aDialog)) tlacitka << b;
  for (QPushButton* b : aDialog.findChildren<QPushButton*>()) {
    const QString text = QString(b->text()).remove(u'&');
    if (b->isVisibleTo(&aDialog) && !qobject_cast<QDialogButtonBox*>(b->parentWidget()) &&
        QStringList{QStringLiteral("OK"), QStringLiteral("Storno"), QStringLiteral("Zavřít"), QStringLiteral("Cancel"),
                    QStringLiteral("Close")}.contains(text))
      tlacitka << b;
  }
  return tlacitka;
}

inline QStringList VadyDialogu(QWidget& aDialog) {
  QStringList vady;
  const QString kde = QString::fromLatin1(aDialog.metaObject()->className()) + QStringLiteral(" \"") +
                      aDialog.windowTitle() + QStringLiteral("\"");
  if (aDialog.layout()) aDialog.layout()->activate();
  const QSize nejmensi = aDialog.minimumSizeHint().expandedTo(aDialog.minimumSize());
  if (nejmensi.width() > NejsirsiDialog || nejmensi.height() > NejvyssiDialog)
    vady << kde + QStringLiteral(": nejmenší velikost %1 × %2").arg(nejmensi.width()).arg(nejmensi.height());
  if (aDialog.isVisible() && aDialog.screen()) {
    const QRect plocha = aDialog.screen()->availableGeometry();
    if (!plocha.contains(aDialog.frameGeometry()))
      vady << kde + QStringLiteral(": okno %1,%2 %3 × %4 mimo plochu %5 × %6")
                        .arg(aDialog.frameGeometry().x()).arg(aDialog.frameGeometry().y())
                        .arg(aDialog.frameGeometry().width()).arg(aDialog.frameGeometry().height())
                        .arg(plocha.width()).arg(plocha.height());
    for (const QWidget* t : TlacitkaDialogu(aDialog))
      if (!ViditelneBezPosunu(*t, aDialog))
        vady << kde + QStringLiteral(": tlačítka %1 nejsou vidět bez posouvání").arg(t->objectName());
    // Every button a user may press is in sight as the dialog opens, none below a scroll
    // bar or past the dialog's edge.
    for (const QAbstractButton* b : aDialog.findChildren<QAbstractButton*>()) {
      const QWidget* zakryva = b->isVisibleTo(&aDialog) ? CoZakryva(*b, aDialog) : nullptr;
      if (zakryva)
        vady << kde + QStringLiteral(": tlačítko \"%1\" (%2) skrývá %3 %4")
                          .arg(b->text(), b->objectName(), QString::fromLatin1(zakryva->metaObject()->className()),
                               zakryva->objectName());
    }
    vady << OrezaneTexty(aDialog, kde);
  }
  for (const QLabel* l : aDialog.findChildren<QLabel*>())
    if (!l->buddy() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) &&
        MaKlavesuPristupu(l->text()))
      vady << kde + QStringLiteral(": popisek \"") + l->text() + u'"';
  if (!JazykTestu().isEmpty()) vady << CeskeTextyOkna(aDialog, kde);
  vady << CislaVCiziNotaci(aDialog, kde);
  return vady;
}
