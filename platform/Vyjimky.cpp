/*
 * Throws the silent abort, and finds an exception's user text by its dynamic type, what() coming
 * last as UTF-8.
 */
#include "platform/Vyjimky.h"

#include <new>

void Abort() { throw EAbort(); }

QString TextVyjimky(const std::exception& e) {
  if (const auto* vlastni = dynamic_cast<const Exception*>(&e)) return vlastni->Message;
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return QCoreApplication::translate("Aplikace", "Na dokončení operace není dost paměti.");
  return QString::fromUtf8(e.what());
}
