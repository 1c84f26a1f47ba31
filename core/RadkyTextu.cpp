/*
 * Decodes a whole text file held in memory and splits it into lines after reducing the line ends
 * to LF.
 */
#include "core/RadkyTextu.h"

#include "core/Proudy.h"
#include "platform/Vyjimky.h"

#include <QStringDecoder>
#include <QCoreApplication>

QStringList RadkyTextu(const QByteArray& aData, const QString& aNazev) {
  QString text;
  if (const auto kodovani = QStringConverter::encodingForData(aData)) {
    QStringDecoder dekoder(*kodovani);
    text = dekoder.decode(aData);
    if (dekoder.hasError()) throw EReadError(QCoreApplication::translate("RadkyTextu", "Soubor \"%1\" obsahuje neplatné znaky.").arg(aNazev));
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
  } else {
    text = PrevedZ1250(aData.constData(), aData.size());
  }
  // The pair goes first; replacing a lone CR earlier would make two breaks out of one CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  QStringList radky = text.split(u'\n');
  // Only one empty entry goes: "a", LF, LF gives "a" and an empty line, and empty data gives no
  // lines.
  if (!radky.isEmpty() && radky.constLast().isEmpty()) radky.removeLast();
  return radky;
}
