/*
 * Puts binary data on the system clipboard and reads it back by format number. While a
 * tOtevrenaSchranka exists, gHloubka is above zero and ZkopirujDoSchranky collects formats in
 * gCekajici; the outermost object's destructor hands them over together. Without one, a copy goes
 * to the clipboard at once and replaces its content.
 */
#include "core/SchrankaProudy.h"

#include "platform/NabidkaSchranky.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "platform/Vyjimky.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>
#include <QCoreApplication>

namespace {

int gHloubka = 0;
std::unique_ptr<QMimeData> gCekajici;

QString MimeTyp(uint32_t aFormat) {
  QString mime = MimeTypFormatuSchranky(aFormat);
  if (mime.isEmpty()) throw Exception(QCoreApplication::translate("SchrankaProudy", "Neplatný formát schránky (%1).").arg(aFormat));
  return mime;
}

}  // namespace

tOtevrenaSchranka::tOtevrenaSchranka() {
  if (gHloubka++ == 0) gCekajici.reset();
}

tOtevrenaSchranka::~tOtevrenaSchranka() {
  // With nothing collected, the clipboard keeps its present content.
  if (--gHloubka > 0 || !gCekajici) return;
  // The clipboard takes ownership of the data.
  QGuiApplication::clipboard()->setMimeData(gCekajici.release());
}

void ZkopirujDoSchranky(uint32_t aFormat, const void* aData, int64_t aVelikost) {
  QString mime = MimeTyp(aFormat);
  QByteArray data(static_cast<const char*>(aData), static_cast<qsizetype>(aVelikost));
  if (gHloubka > 0) {
    // The formats must share one object, as setMimeData replaces the whole content; separate calls
    // would leave only the last format.
    if (!gCekajici) gCekajici = std::make_unique<QMimeData>();
    gCekajici->setData(mime, data);
    return;
  }
  auto novy = std::make_unique<QMimeData>();
  novy->setData(mime, data);
  QGuiApplication::clipboard()->setMimeData(novy.release());
}

void ZkopirujProudDoSchranky(uint32_t aFormat, TMemoryStream& aProud) {
  // The whole stream is copied wherever its position was, and the position ends up at the end.
  aProud.SetPosition(0);
  QByteArray data(static_cast<qsizetype>(aProud.Size()), Qt::Uninitialized);
  aProud.ReadBuffer(data.data(), data.size());
  ZkopirujDoSchranky(aFormat, data.constData(), data.size());
}

bool SchrankaMaFormat(uint32_t aFormat) {
  const QString mime = MimeTypFormatuSchranky(aFormat);
  return !mime.isEmpty() && tNabidkaSchranky::Dej().MuzeNabizet([&](const QMimeData& d) { return d.hasFormat(mime); });
}

bool NactiZeSchranky(uint32_t aFormat, TMemoryStream& aProud) {
  QString mime = MimeTypFormatuSchranky(aFormat);
  // A holder that does not answer in time holds nothing to read.
  if (mime.isEmpty() || !tNabidkaSchranky::Dej().Over()) return false;
  const QMimeData* obsah = QGuiApplication::clipboard()->mimeData();
  if (mime.isEmpty() || !obsah || !obsah->hasFormat(mime)) return false;
  QByteArray data = obsah->data(mime);
  // The data is appended to what aProud already holds, then the position returns to the start of
  // the whole stream, not of the new part. The false answers above leave aProud untouched.
  aProud.Seek(0, TSeekOrigin::soEnd);
  aProud.WriteBuffer(data.constData(), data.size());
  aProud.SetPosition(0);
  return true;
}
