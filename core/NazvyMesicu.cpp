/*
 * Looks up a month's Czech name by number and passes it through Qt's translation at the time of
 * the call.
 */
#include "core/NazvyMesicu.h"

#include <QCoreApplication>
#include <iterator>

QString NazevMesice(int aMesic) {
  // The macro only marks the strings for extraction; its context has to match the one given to
  // translate(), or no translation is found.
  static const char* const nazvy[] = {
      QT_TRANSLATE_NOOP("NazvyMesicu", "leden"),    QT_TRANSLATE_NOOP("NazvyMesicu", "únor"),
      QT_TRANSLATE_NOOP("NazvyMesicu", "březen"),   QT_TRANSLATE_NOOP("NazvyMesicu", "duben"),
      QT_TRANSLATE_NOOP("NazvyMesicu", "květen"),   QT_TRANSLATE_NOOP("NazvyMesicu", "červen"),
      QT_TRANSLATE_NOOP("NazvyMesicu", "červenec"), QT_TRANSLATE_NOOP("NazvyMesicu", "srpen"),
      QT_TRANSLATE_NOOP("NazvyMesicu", "září"),     QT_TRANSLATE_NOOP("NazvyMesicu", "říjen"),
      QT_TRANSLATE_NOOP("NazvyMesicu", "listopad"), QT_TRANSLATE_NOOP("NazvyMesicu", "prosinec")};
  if (aMesic < 1 || aMesic > static_cast<int>(std::size(nazvy))) return {};
  return QCoreApplication::translate("NazvyMesicu", nazvy[aMesic - 1]);
}
