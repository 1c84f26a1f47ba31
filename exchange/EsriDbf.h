// The attribute table (.dbf) of a shapefile, through shapelib's dBase routines: the
// rows a background shows beside a picked shape, and the table the GIS export writes.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <vector>

class tEsriObject;

// A table opened for reading; the constructor raises when it cannot be opened.
class tEsriDbf {
public:
  explicit tEsriDbf(const QString& aSoubor);
  ~tEsriDbf();
  tEsriDbf(const tEsriDbf&) = delete;
  tEsriDbf& operator=(const tEsriDbf&) = delete;

  // The non-empty fields of row aRadek (0 for the first) as "name", TAB, "value";
  // aKodovani 1 reads the text as UTF-8, anything else as Windows-1250, unless the
  // shapefile's .cpg names one of them. A row the table does not have adds nothing.
  void DejRadek(Integer aRadek, Byte aKodovani, QStringList& aCil) const;

  // The encoding the .cpg beside the table names: 1 UTF-8, 0 Windows-1250; −1 when
  // there is no such file or it names another.
  static Integer KodovaniZCpg(const QString& aSoubor);

private:
  void* fHandle = nullptr;
  Integer fKodovaniCpg = -1;
};

// One row per shape, one column per listed name that some shape has a value of, typed
// by those values; no file when there is no such column. An unsupported value type
// raises "Neznámý typ dat při exportu dat do souboru .DBF (%d)".
void ZapisEsriDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti,
                  const std::vector<const tEsriObject*>& aTvary);
