#include "app/MainForm.h"

// Given by the build as YYYY-MM-DD; only this file sees it, so a new commit recompiles
// nothing else.
QDate DatumVerze() { return QDate::fromString(QStringLiteral(TVL_DATUM_VERZE), Qt::ISODate); }
