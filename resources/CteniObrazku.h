// Qt's picture reader over bytes made ready for it: a PNG's texts and metadata dropped,
// and a picture whose decoding would take more than MaxPametiObrazku refused before any
// pixel is decoded.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QString>

#include <cstdint>

class tCteniObrazku {
public:
  // Raises with the cause in the user's language (TextObrazekPrilisVelkyProPamet).
  explicit tCteniObrazku(QByteArray aData, const QByteArray& aFormat = {});
  // The whole regular file (NactiCelySoubor); the format its extension names is tried first.
  explicit tCteniObrazku(const QString& aSoubor);
  tCteniObrazku(const tCteniObrazku&) = delete;
  tCteniObrazku& operator=(const tCteniObrazku&) = delete;

  QImageReader& Ctenar() { return fCtenar; }
  // What the decoding takes by the header, 0 when the program does not read the header.
  int64_t Pamet() const { return fPamet; }
  // Why the reader gave up, in the user's language.
  QString TextChyby() const;

private:
  QByteArray fData;
  int64_t fPamet = 0;
  QBuffer fBuffer;
  QImageReader fCtenar;
};
