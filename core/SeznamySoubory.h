// The files of the recently used lists (colours, materials): a 10-byte header with the
// list's signature, written through a temporary file so that a failed write leaves the
// previous file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class TMemoryStream;

// The signature, version 625, sub-version 0 and three zero bytes.
void ZapisHlavickuSeznamu(TMemoryStream& aProud, const uint8_t (&aPodpis)[4]);
// A failure is shown with aZprava, whose two "%s" take the file and the reason, and
// answered false.
bool UlozSeznamDoSouboru(const QString& aSoubor, const QByteArray& aObsah, const QString& aZprava);

// The bytes of a list's file as the program last read or wrote them: a list whose bytes
// to write are still the same was not changed by the user and is not written again (at
// the end of a run, into a home folder that may well be read only).
class tStavSeznamu {
public:
  // After a list was read from aSoubor: the file's bytes, or aObsah (the bytes the list
  // would write) when there is no such file.
  void PoCteni(const QString& aSoubor, const QByteArray& aObsah);
  void PoZapisu(const QByteArray& aObsah) { fObsah = aObsah; }
  bool Zmenen(const QByteArray& aObsah) const { return aObsah != fObsah; }

private:
  QByteArray fObsah;
};
