#pragma once
// Files packed by gzip, as registries ship their exchange files (".xml.gz").

#include <QByteArray>

// Whether aData begins as gzip data does.
bool JeGzip(const QByteArray& aData);
// The unpacked bytes of every member of aData. Damaged or cut data, and more than aMax
// unpacked bytes, raise EReadError with a message for the user.
QByteArray RozbalGzip(const QByteArray& aData, qsizetype aMax);
