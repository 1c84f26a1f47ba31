#include "core/ObrazVeVelkychStrankach.h"

#include "core/VelkeStranky.h"

#include <memory>

namespace {

struct tPixely {
  void* Pamet;
  size_t Bajtu;
};

void UvolniPixely(void* aPixely) {
  auto* p = static_cast<tPixely*>(aPixely);
  VelkeStranky::Vrat(p->Pamet, p->Bajtu);
  delete p;
}

}  // namespace

QImage ObrazVeVelkychStrankach(QSize aVelikost, QImage::Format aFormat) {
  if (aVelikost.isEmpty()) return QImage();
  // Lines of whole 32-bit words, as QImage makes its own.
  const qsizetype radek = (qsizetype{aVelikost.width()} * QImage::toPixelFormat(aFormat).bitsPerPixel() + 31) / 32 * 4;
  const size_t bajtu = static_cast<size_t>(radek) * static_cast<size_t>(aVelikost.height());
  auto pixely = std::make_unique<tPixely>(tPixely{nullptr, bajtu});
  pixely->Pamet = VelkeStranky::Vezmi(bajtu);
  QImage obraz(static_cast<uchar*>(pixely->Pamet), aVelikost.width(), aVelikost.height(), radek, aFormat,
               UvolniPixely, pixely.get());
  // The picture gives the pixels back when its last copy goes.
  pixely.release();
  return obraz;
}
