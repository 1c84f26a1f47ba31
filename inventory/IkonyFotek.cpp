#include "inventory/IkonyFotek.h"

#include "core/ObrazkyDat.h"

namespace {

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
  const QString jmeno = JmenoIkonyFotek(aIndex);
  return jmeno.isEmpty() ? QIcon() : IkonaZDat(QStringLiteral("IkonyFotek/"), jmeno);
}
