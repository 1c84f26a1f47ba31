// A look at a PDF file's structure before the PDF library gets it: a page tree that
// holds itself (on which the library never returns), one of absurdly many pages, and a
// stream that unpacks to far more than any page needs are refused at once. The objects
// are read as the library reads them, those packed in object streams too, and a stream
// is followed through all its filters; only a picture may unpack to more.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

struct tMezeStrukturyPdf {
  // Pages a page tree may lead to, counting shared branches each time.
  int64_t Stranek = 100000;
  // Bytes a stream other than a picture may unpack to (at every stage of its filters).
  int64_t RozbalenyProud = int64_t{64} << 20;
};

// Raises EReadError naming aNazev when the structure is refused.
void KontrolujStrukturuPdf(QByteArrayView aData, const QString& aNazev, const tMezeStrukturyPdf& aMeze = {});
