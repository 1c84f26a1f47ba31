/*
 * Translates DXF versions to codes and names and back through one table indexed by the
 * enumerator's value.
 */
#include "exchange/DxfVerze.h"

#include <array>

namespace {

struct tVerze {
  const char* Kod;
  const char* Popis;
};

// Row order and count must follow tDxfVersion, because lookups index by its value without a range
// check.
constexpr std::array<tVerze, 11> Verze = {{
    {"AC1004", "AutoCAD R9"},
    {"AC1006", "AutoCAD R10"},
    {"AC1009", "AutoCAD R11/12"},
    {"AC1012", "AutoCAD R13"},
    {"AC1014", "AutoCAD R14"},
    {"AC1015", "AutoCAD 2000-2002"},
    {"AC1018", "AutoCAD 2004-2006"},
    {"AC1021", "AutoCAD 2007-2009"},
    {"AC1024", "AutoCAD 2010-2012"},
    {"AC1027", "AutoCAD 2013-2017"},
    {"AC1032", "AutoCAD 2018-2019"},
}};

}  // namespace

QString DxfVerzeKod(tDxfVersion aVerze) { return QString::fromLatin1(Verze[aVerze].Kod); }

QString DxfVerzePopis(tDxfVersion aVerze) { return QString::fromLatin1(Verze[aVerze].Popis); }

tDxfVersion DxfVerzeZKodu(const QString& aKod, Boolean* aZnama) {
  for (size_t i = 0; i < Verze.size(); ++i)
    if (aKod == QLatin1String(Verze[i].Kod)) {
      if (aZnama) *aZnama = true;
      return static_cast<tDxfVersion>(i);
    }
  if (aZnama) *aZnama = false;
  // Plain string comparison: an empty code or "AC1003" gives R12, an unlisted "AC1005" the newest
  // version.
  return aKod < QLatin1String("AC1004") ? DxfR12 : Dxf2018;
}
