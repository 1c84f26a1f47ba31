// Texts of a table and of a function, each in the context it names.
#include <QCoreApplication>

const char* const Nabidky[] = {QT_TRANSLATE_NOOP("Vzorek", "&Soubor"), QT_TRANSLATE_NOOP("Vzorek", "Nápo&věda")};

QString Upravy() { return QCoreApplication::translate("Vzorek", "Úpr&avy"); }
