// What a user meets in a dialog: one whose smallest size does not fit the work area of a
// 1366 × 768 screen (its OK and Storno are off the screen), or a label that shows an
// ampersand instead of underlining the access key of the control it names.
#pragma once

#include "platform/PopiskyKlaves.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QStringList>

// The work area of a 1366 × 768 screen with a desktop panel, less the title bar.
inline constexpr int NejvyssiDialog = 768 - 40 - 30;
inline constexpr int NejsirsiDialog = 1366;

inline QStringList VadyDialogu(QWidget& aDialog) {
  QStringList vady;
  const QString kde = QString::fromLatin1(aDialog.metaObject()->className()) + QStringLiteral(" \"") +
                      aDialog.windowTitle() + QStringLiteral("\"");
  if (aDialog.layout()) aDialog.layout()->activate();
  const QSize nejmensi = aDialog.minimumSizeHint().expandedTo(aDialog.minimumSize());
  if (nejmensi.width() > NejsirsiDialog || nejmensi.height() > NejvyssiDialog)
    vady << kde + QStringLiteral(": nejmenší velikost %1 × %2").arg(nejmensi.width()).arg(nejmensi.height());
  for (const QLabel* l : aDialog.findChildren<QLabel*>())
    if (!l->buddy() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) &&
        MaKlavesuPristupu(l->text()))
      vady << kde + QStringLiteral(": popisek \"") + l->text() + u'"';
  return vady;
}
