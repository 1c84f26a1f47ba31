// Names, the id code, the category and the uses of a plant record.
#include "databanks/Drevina.h"

#include "core/Konfigurace.h"
#include "core/Proudy.h"

#include <QCoreApplication>

#include <algorithm>

// Delka comes straight from the record's bytes, so it is capped at N: a length byte of 200 in a
// 50-character field yields 50 characters and never reads into the fields behind it.
template <int N>
QString tShortString<N>::Text() const {
  return PrevedZ1250(Znaky, std::min<int>(Delka, N));
}

template <int N>
void tShortString<N>::Nastav(const QString& aText) {
  const QByteArray bajty = PrevedNa1250(aText.left(N));
  // One character is one byte in the code page, but guard the field all the same.
  const int delka = std::min<int>(static_cast<int>(bajty.size()), N);
  // The whole field is cleared first, so a shorter name leaves no remains of the longer one before
  // it in the stored bytes.
  std::memset(Znaky, 0, N);
  std::memcpy(Znaky, bajty.constData(), delka);
  Delka = static_cast<Byte>(delka);
}

// The member bodies are in this source file, so other units can link only to the lengths
// instantiated here; a field of another length needs its own line.
template struct tShortString<50>;
template struct tShortString<20>;

// The top bit of each word is dropped and the rest padded to four hex digits: aZadal 0x8012 and
// aCislo 0x00AB give "001200AB".
QString DejKodRostliny(Word aZadal, Word aCislo) {
  return QStringLiteral("%1%2")
      .arg(aZadal & 0x7FFF, 4, 16, QLatin1Char('0'))
      .arg(aCislo & 0x7FFF, 4, 16, QLatin1Char('0'))
      .toUpper();
}

QString tDrevina::DejKod() const { return DejKodRostliny(Zadal, Cislo); }

// The result indexes the name tables in NazevKategorieRostlin, so the numbers and the order of the
// names must change together. Cha.Typ holds a plain number here, not the filter's bits: with
// Vzrust 1, Typ 1 gives 1 and Typ 0 gives 3. Vzrust 2 gives 4 for both.
Integer tDrevina::DejKategorii() const {
  if (TypPolozky == tpTrvalka) return 6;
  if (Cha.Typ != 0 && Cha.Typ != 1) return 5;
  switch (Cha.Vzrust) {
    case 0:
      return Cha.Typ == 1 ? 0 : 2;
    case 1:
      return Cha.Typ == 1 ? 1 : 3;
    case 2:
      return 4;
    default:
      return 5;
  }
}

QString NazevKategorieRostlin(Integer aKategorie) {
  static const char* const cesky[PocetKategoriiRostlin] = {
      QT_TRANSLATE_NOOP("DrevinaNazvy", "Listnaté stromy"),   QT_TRANSLATE_NOOP("DrevinaNazvy", "Listnaté keře"),
      QT_TRANSLATE_NOOP("DrevinaNazvy", "Jehličnaté stromy"), QT_TRANSLATE_NOOP("DrevinaNazvy", "Jehličnaté keře"),
      QT_TRANSLATE_NOOP("DrevinaNazvy", "Popínavé rostliny"), QT_TRANSLATE_NOOP("DrevinaNazvy", "Jiné rostliny"),
      QT_TRANSLATE_NOOP("DrevinaNazvy", "Trvalky a trávy")};
  // The reports chosen in Slovak say it in Slovak whatever the interface's language.
  static const char* const slovensky[PocetKategoriiRostlin] = {
      "Listnaté stromy",   "Listnaté kry", "Ihličnaté stromy", "Ihličnaté kry",  // NOI18N
      "Popínavé rastliny", "Iné rastliny", "Trvalky a trávy"};                   // NOI18N
  if (aKategorie < 0 || aKategorie >= PocetKategoriiRostlin) return {};
  if (Konfigurace().JazykSestavy == 1) return QString::fromUtf8(slovensky[aKategorie]);
  return QCoreApplication::translate("DrevinaNazvy", cesky[aKategorie]);
}

QString tDrevina::DejNazevKategorie() const { return NazevKategorieRostlin(DejKategorii()); }

// Starts from 127 with one bit cleared for Typ, 64 for 0 or 32 for 1, then clears one more for
// Vzrust: Typ 1 with Vzrust 0 gives 95 - 16 = 79. Other values clear nothing.
Integer tDrevina::DejKlicKategorie() const {
  if (TypPolozky == tpTrvalka) return 128;
  Integer klic = Cha.Typ == 0 ? 63 : Cha.Typ == 1 ? 95 : 127;
  switch (Cha.Vzrust) {
    case 0:
      klic &= ~16;
      break;
    case 1:
      klic &= ~8;
      break;
    case 2:
      klic &= ~4;
      break;
    default:
      break;
  }
  return klic;
}

// Each byte packs four two-bit values, lowest bits first: use 5 lies in byte 1, bits 2 and 3. The
// caller must keep the index within p.
Byte tPouziti::Dej(Integer aPouziti) const {
  return (p[aPouziti / 4] >> (2 * (aPouziti % 4))) & 3;
}

void tPouziti::Nastav(Integer aPouziti, Byte aHodnota) {
  const int posun = 2 * (aPouziti % 4);
  Byte& b = p[aPouziti / 4];
  // Only the two target bits are replaced, so the other three uses in the byte survive. A value
  // above 3 is cut to its low two bits, so 5 is stored as 1.
  b = static_cast<Byte>((b & ~(3 << posun)) | ((aHodnota & 3) << posun));
}
