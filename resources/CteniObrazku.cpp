/*
 * Prepares picture bytes for QImageReader and turns its error codes into messages. The file
 * constructor reads the whole file and hands the bytes to the other constructor, which prepares
 * them before the reader sees them. The reader works from fBuffer and the buffer from fData, so
 * the object must outlive every use of its reader.
 */
#include "resources/CteniObrazku.h"

#include "platform/Proud.h"
#include "resources/Obrazky.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

int64_t PripravData(QByteArray& aData) {
  {
    TCteniZPameti proud(aData);
    QByteArray bezMetadat;
    if (PngBezMetadat(proud, bezMetadat)) aData = std::move(bezMetadat);
  }
  tHlavickaObrazku hlavicka;
  // An unread header is no error here: the 0 leaves the decision to the reader and its allocation
  // limit.
  if (!CtiHlavickuObrazku(aData, hlavicka)) return 0;
  KontrolujPametObrazku(hlavicka);
  return PametDekodovani(hlavicka);
}

}  // namespace

// PripravData may replace fData while fPamet is being initialised, so fData has to stay declared
// before fPamet, and both before the buffer and the reader.
tCteniObrazku::tCteniObrazku(QByteArray aData, const QByteArray& aFormat)
    : fData(std::move(aData)), fPamet(PripravData(fData)), fBuffer(&fData), fCtenar(&fBuffer, aFormat) {
  fBuffer.open(QIODevice::ReadOnly);
  // A header the program does not read is held to the same limit by Qt's own.
  fCtenar.setAllocationLimit(static_cast<int>(MaxPametiObrazku >> 20));
}

tCteniObrazku::tCteniObrazku(const QString& aSoubor)
    : tCteniObrazku(NactiCelySoubor(aSoubor), QFileInfo(aSoubor).suffix().toLower().toLatin1()) {}

QString tCteniObrazku::TextChyby() const {
  switch (fCtenar.error()) {
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError: return QCoreApplication::translate("CteniObrazku", "soubor nelze přečíst");
    case QImageReader::UnsupportedFormatError:
      return QCoreApplication::translate("CteniObrazku", "soubor není obrázek v podporovaném formátu");
    case QImageReader::InvalidDataError:
      return QCoreApplication::translate("CteniObrazku", "obrázek je poškozený nebo useknutý");
    default: return QCoreApplication::translate("CteniObrazku", "obrázek nelze načíst");
  }
}
