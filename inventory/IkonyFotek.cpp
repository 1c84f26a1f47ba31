#include "inventory/IkonyFotek.h"

#include "core/Slozky.h"
#include "platform/ZnameSlozky.h"

#include <QFileInfo>
#include <QHash>

namespace {

QString SlozkaIkonFotek() {
  const QString ikony = QStringLiteral("IkonyFotek/");
  if (!SlozkaDat.isEmpty() && QFileInfo(SlozkaDat + ikony).isDir()) return SlozkaDat + ikony;
  const QString program = SlozkaProgramu.isEmpty() ? ZnamaSlozkaProgramu() + QLatin1Char('/') : SlozkaProgramu;
  return program + QStringLiteral("Data/") + ikony;
}

QString JmenoIkonyFotek(int aIndex) {
  if (aIndex >= 0 && aIndex <= 8) return QStringLiteral("Fotka%1").arg(aIndex);
  switch (aIndex) {
    case ifZavrit: return QStringLiteral("Zavrit");
    case ifAtlasJavoru: return QStringLiteral("AtlasJavoru");
    case ifAtlasLesvir: return QStringLiteral("AtlasLesvir");
    default: return {};
  }
}

}  // namespace

QIcon IkonaFotky(int aIndex) {
  static QHash<int, QIcon> nactene;
  auto i = nactene.constFind(aIndex);
  if (i == nactene.constEnd()) {
    const QString jmeno = JmenoIkonyFotek(aIndex);
    const QString soubor = SlozkaIkonFotek() + jmeno + QStringLiteral(".svg");
    i = nactene.insert(aIndex, !jmeno.isEmpty() && QFileInfo::exists(soubor) ? QIcon(soubor) : QIcon());
  }
  return *i;
}
