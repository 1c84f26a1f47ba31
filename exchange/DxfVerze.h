// The DXF versions a drawing is read and written in, oldest first.
#pragma once

#include "core/Typy.h"

#include <QString>

enum tDxfVersion : Byte {
  DxfR09, DxfR10, DxfR12, DxfR13, DxfR14, Dxf2000, Dxf2004, Dxf2007, Dxf2010, Dxf2013, Dxf2018
};

// "AC1015" for Dxf2000 and so on.
QString DxfVerzeKod(tDxfVersion aVerze);
// "AutoCAD 2000-2002" for Dxf2000 and so on.
QString DxfVerzePopis(tDxfVersion aVerze);
// The version of a $ACADVER code; a code not in the table is R12 when it sorts before
// "AC1004", else the newest version.
tDxfVersion DxfVerzeZKodu(const QString& aKod, Boolean* aZnama = nullptr);
