/*
 * Recognises gzip data and unpacks it in memory, growing the output step by step up to the
 * caller's limit. zlib's state is a plain struct that frees nothing by itself, so the loop runs
 * inside a try and each way out of it passes through inflateEnd. Damaged data and lack of memory
 * both reach the caller as EReadError.
 */
#include "exchange/Gzip.h"

#include "core/Format.h"
#include "core/Typy.h"
#include "platform/Vyjimky.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <QCoreApplication>

bool JeGzip(const QByteArray& aData) {
  return aData.size() >= 2 && static_cast<unsigned char>(aData[0]) == 0x1F && static_cast<unsigned char>(aData[1]) == 0x8B;
}

QByteArray RozbalGzip(const QByteArray& aData, qsizetype aMax) {
  const QString poskozeny = QCoreApplication::translate("Gzip", "Komprimovaný soubor je poškozený nebo neúplný.");
  z_stream z{};
  // 16 + window bits: gzip with its header and check sum, nothing else.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) throw EReadError(QCoreApplication::translate("Gzip", "Na rozbalení souboru není dost paměti."));
  QByteArray vystup;
  try {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.constData()));
    z.avail_in = static_cast<uInt>(aData.size());
    constexpr qsizetype kKrok = 1 << 20;
    int stav = Z_OK;
    while (true) {
      if (vystup.size() >= aMax)
        throw EReadError(Format(QCoreApplication::translate("Gzip", "Rozbalený soubor by byl větší než %d MB."),
                                {static_cast<Integer>(aMax >> 20)}));
      const qsizetype plno = vystup.size();
      vystup.resize(std::min(plno + kKrok, aMax));
      z.next_out = reinterpret_cast<Bytef*>(vystup.data() + plno);
      z.avail_out = static_cast<uInt>(vystup.size() - plno);
      stav = inflate(&z, Z_NO_FLUSH);
      // Drops the room inflate left unused, so the size is again the number of bytes unpacked and
      // the next step appends right behind them.
      vystup.resize(vystup.size() - z.avail_out);
      if (stav == Z_STREAM_END) {
        // Members written one after another unpack one after another.
        if (z.avail_in == 0) break;
        // The reset keeps next_in and avail_in, so the next member is read from where the last one
        // ended.
        if (inflateReset(&z) != Z_OK) throw EReadError(poskozeny);
        continue;
      }
      if (stav == Z_MEM_ERROR) throw std::bad_alloc();
      // No progress with input used up means the data ended early.
      if (stav != Z_OK && !(stav == Z_BUF_ERROR && z.avail_out == 0)) throw EReadError(poskozeny);
      // inflate had room left but no more input, so the stream's end is missing.
      if (z.avail_in == 0 && z.avail_out != 0) throw EReadError(poskozeny);
    }
  } catch (const std::bad_alloc&) {
    inflateEnd(&z);
    throw EReadError(QCoreApplication::translate("Gzip", "Na rozbalení souboru není dost paměti."));
  } catch (...) {
    inflateEnd(&z);
    throw;
  }
  inflateEnd(&z);
  return vystup;
}
