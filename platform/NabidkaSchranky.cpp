#include "platform/NabidkaSchranky.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QSet>
#include <QThreadPool>

namespace {

tNabidkaSchranky* gNabidka = nullptr;

bool JeX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// As Qt reads the clipboard: its own data keep their formats, plus the image format that
// hasImage asks for where a picture Qt can read is among them.
QStringList FormatyDat(const QMimeData* aData) {
  if (!aData) return {};
  QStringList formaty = aData->formats();
  if (aData->hasImage() && !formaty.contains(QStringLiteral("application/x-qt-image")))
    formaty << QStringLiteral("application/x-qt-image");
  return formaty;
}

}  // namespace

tNabidkaSchranky& tNabidkaSchranky::Dej() {
  if (!gNabidka) {
    gNabidka = new tNabidkaSchranky;
    // Gone with the application, while the clipboard still is.
    gNabidka->setParent(qApp);
  }
  return *gNabidka;
}

tNabidkaSchranky::tNabidkaSchranky() : fNabidka(std::make_unique<QMimeData>()), fDotazy(std::make_unique<QThreadPool>()) {
  fDotazy->setMaxThreadCount(2);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &tNabidkaSchranky::SchrankaSeZmenila);
  SchrankaSeZmenila();
}

tNabidkaSchranky::~tNabidkaSchranky() {
  // A question still out ends within its bound; its answer finds nobody.
  fDotazy->waitForDone();
  if (gNabidka == this) gNabidka = nullptr;
}

tDrzitelSchranky tNabidkaSchranky::Drzitel() const { return JeX11() ? DrzitelSchranky() : tDrzitelSchranky::Program; }

void tNabidkaSchranky::Nastav(const QStringList& aFormaty) {
  auto nabidka = std::make_unique<QMimeData>();
  QSet<QString> obrazky;
  for (const QByteArray& typ : QImageReader::supportedMimeTypes()) obrazky.insert(QString::fromLatin1(typ));
  bool obrazek = false;
  for (const QString& f : aFormaty) {
    nabidka->setData(f, {});
    obrazek = obrazek || obrazky.contains(f);
  }
  if (obrazek) nabidka->setData(QStringLiteral("application/x-qt-image"), {});
  fNabidka = std::move(nabidka);
  fZnama = true;
}

void tNabidkaSchranky::SchrankaSeZmenila() {
  ++fCislo;
  const tDrzitelSchranky drzitel = Drzitel();
  if (drzitel == tDrzitelSchranky::Nikdo) {
    Nastav({});
  } else if (drzitel == tDrzitelSchranky::Program) {
    Nastav(FormatyDat(QGuiApplication::clipboard()->mimeData()));
  } else {
    fNabidka = std::make_unique<QMimeData>();
    fZnama = false;
    fDotazy->start([this, cislo = fCislo] {
      const tOdpovedSchranky odpoved = ZeptejSeDrziteleSchranky(kCekaniNaSchrankuMs);
      QMetaObject::invokeMethod(this, [this, cislo, odpoved] { Prevezmi(cislo, odpoved); }, Qt::QueuedConnection);
    });
  }
  emit Zmenena();
}

void tNabidkaSchranky::Prevezmi(uint64_t aCislo, const tOdpovedSchranky& aOdpoved) {
  if (aCislo != fCislo) return;
  switch (aOdpoved.Stav) {
    case tOdpovedSchranky::Odpovedel: Nastav(aOdpoved.Formaty); break;
    // Without an X server of its own Qt reads the clipboard the way it always does.
    case tOdpovedSchranky::NelzeZjistit: Nastav(FormatyDat(QGuiApplication::clipboard()->mimeData())); break;
    // Nothing known: pasting asks again, and says so when there is still no answer.
    case tOdpovedSchranky::Neodpovedel: return;
  }
  emit Zmenena();
}

bool tNabidkaSchranky::Over(int aCekaniMs) {
  if (Drzitel() != tDrzitelSchranky::Jiny) return true;
  const tOdpovedSchranky odpoved = ZeptejSeDrziteleSchranky(aCekaniMs);
  if (odpoved.Stav == tOdpovedSchranky::Neodpovedel) return false;
  // The answer stands for the question still out.
  Prevezmi(fCislo, odpoved);
  return true;
}
