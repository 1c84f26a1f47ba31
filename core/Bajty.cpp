#include "core/Bajty.h"

#include <QCryptographicHash>

TBytes Sha1ZBufferu(const void* aBuffer, int aDelka) {
  if (aDelka <= 0) return {};
  QByteArray h = QCryptographicHash::hash(QByteArrayView(static_cast<const char*>(aBuffer), aDelka),
                                          QCryptographicHash::Sha1);
  return TBytes(h.begin(), h.end());
}

TBytes Sha1ZPoleBytu(const TBytes& aData) {
  return Sha1ZBufferu(aData.data(), static_cast<int>(std::min<size_t>(aData.size(), INT32_MAX)));
}

QByteArray BajtyNaHexAnsi(const TBytes& aData, int n) {
  int pocet = std::clamp(n, 0, static_cast<int>(aData.size()));
  return QByteArray(reinterpret_cast<const char*>(aData.data()), pocet).toHex().toUpper();
}

QString BajtyNaHex(const TBytes& aData, int n) { return QString::fromLatin1(BajtyNaHexAnsi(aData, n)); }

QString HashNaText(const TBytes& aData) {
  int pocet = std::min<int>(30, static_cast<int>(aData.size()));
  QString r;
  for (int i = 0; i < pocet; ++i) {
    r += QStringLiteral("%1").arg(aData[static_cast<size_t>(i)], 2, 16, QChar(u'0')).toUpper();
    if ((i + 1) % 5 == 0 && i + 1 < pocet) r += u'-';
  }
  return r;
}

int PorovnejBajty(const void* a, const void* b, int n) {
  const uint8_t* pa = static_cast<const uint8_t*>(a);
  const uint8_t* pb = static_cast<const uint8_t*>(b);
  for (int i = 0; i < n; ++i)
    if (pa[i] != pb[i]) return static_cast<int>(pa[i]) - static_cast<int>(pb[i]);
  return 0;
}
