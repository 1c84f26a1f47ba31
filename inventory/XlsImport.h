// The first worksheet of an old binary MS Excel workbook (.xls, BIFF) read through
// FreeXL, into the cells the workbook reader keeps. Numbers come with the user's decimal
// separator and dates and times in the user's short forms, as from an .xlsx; a formula
// cell gives the value the workbook stored with it, since FreeXL reads no formula text.
#pragma once

#include "inventory/XlsxImport.h"

// Refuses an encrypted, damaged or foreign file with EReadError naming it.
void NactiXls(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu);
