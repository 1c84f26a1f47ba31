// The first worksheet of an old binary MS Excel workbook (.xls, BIFF) read through
// FreeXL, into the cells the workbook reader keeps. Numbers come with the user's decimal
// separator and dates and times in the user's short forms, as from an .xlsx; formula
// cells, which FreeXL leaves empty, come from VzorceXls.h.
#pragma once

#include "inventory/XlsxImport.h"

// Refuses an encrypted, damaged or foreign file with EReadError naming it. FreeXL reads
// the file in the worker process, under its limits; the interface keeps painting and a
// window with Storno shows while it takes long (EAbort).
void NactiXls(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu);

// What the worker runs: the structure checked (StrukturaXls.h), then FreeXL and the
// formulas.
void NactiXlsPrimo(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu);
// The worker's side of the task "xls".
bool JeUlohaXls(const QStringList& aParametry);
QByteArray ProvedUlohuXls(const QStringList& aParametry);
