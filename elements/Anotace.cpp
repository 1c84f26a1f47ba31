#include "elements/Anotace.h"

#include "canvas/UniCanvas.h"
#include "core/Vzdalenosti.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <mutex>

QString PismoNeboArial(const QString& aPismo) {
  // Without a GUI application there is no font list to ask.
  if (aPismo.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QStringLiteral("Arial");
  // Every text made, also each one read from a file, asks for the configured font, and
  // the font list costs a walk through every family; it stays the same while the program
  // runs, which adds no fonts of its own.
  static std::mutex zamek;
  static QHash<QString, bool> jePismo;
  const std::lock_guard zamceno(zamek);
  auto odpoved = jePismo.constFind(aPismo);
  if (odpoved == jePismo.cend()) odpoved = jePismo.insert(aPismo, QFontDatabase::hasFamily(aPismo));
  return *odpoved ? aPismo : QStringLiteral("Arial");
}

iRozvrzeniPrvku* RozvrzeniPrvku(const tObjektTV& aPrvek) {
  return aPrvek.Rodic() ? aPrvek.Rodic()->DejRozvrzeniPrvku() : nullptr;
}

Double CtverecVzdalenostiOdUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py) {
  const Double d = VzdalenostBoduOdUsecky(x1, y1, x2, y2, px, py, vuObaKonce);
  return d * d;
}

std::unique_ptr<tUniCanvasTextLayout> VytvorProstyText(tUniCanvas& c, Double x, Double y, Double aVelikost,
                                                       Double aUhel, Byte aAlignX, Byte aAlignY,
                                                       const QString& aPismo, const QString& aText,
                                                       Boolean aPodtrzene) {
  return c.CreateTextLayout(x, y, 0, 0, aVelikost, aUhel, aAlignX, aAlignY, aPismo, false, false, aPodtrzene,
                            false, aText, false, zlNezalamovat, 1);
}
