/*
 * Undoes a chain of PDF filters stage by stage, with the output of every stage, not just the last,
 * held to one byte limit. RozbalProudPdf picks a decoder by filter name and gives it the previous
 * stage's bytes and a new tVystup, which stores or merely counts what is written. A decoder
 * answers false only when the output refuses bytes; an end mark, damage or cut input ends it with
 * true and the bytes so far. So an oversized stream is rejected while a damaged one can still be
 * read.
 */
#include "exchange/FiltryPdf.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

// Collects a stage's output up to its limit, or only counts it (aData null); once past
// the limit, takes nothing more.
class tVystup {
public:
  tVystup(QByteArray* aData, int64_t aMax) : fData(aData), fMax(aMax) {
    if (fData) fData->clear();
  }
  bool Pridej(char c) { return Pridej(&c, 1); }
  // Takes the part that fits and answers whether that was all of it. With a limit of 10 and 8
  // bytes held, 5 more store 2 and answer false; filling the limit exactly still answers true. The
  // answer stands for this call alone, so decoders stop at the first false.
  bool Pridej(const char* aData, qsizetype aDelka) {
    const qsizetype vejde = static_cast<qsizetype>(std::min<int64_t>(aDelka, fMax - fDelka));
    if (fData) fData->append(aData, vejde);
    fDelka += vejde;
    return fPlny = vejde == aDelka;
  }
  bool Vesel() const { return fPlny; }

private:
  QByteArray* fData;
  int64_t fMax;
  int64_t fDelka = 0;
  bool fPlny = true;
};

bool JeMezera(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

int HodnotaHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Flate(QByteArrayView aData, tVystup& aVystup) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return true;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.data()));
  z.avail_in = static_cast<uInt>(std::min<qsizetype>(aData.size(), INT32_MAX));
  std::array<char, 1 << 16> blok;
  int stav = Z_OK;
  while (stav == Z_OK && aVystup.Vesel()) {
    z.next_out = reinterpret_cast<Bytef*>(blok.data());
    z.avail_out = static_cast<uInt>(blok.size());
    stav = inflate(&z, Z_NO_FLUSH);
    const qsizetype vydano = static_cast<qsizetype>(blok.size() - z.avail_out);
    // Stored before the status is looked at, so the bytes unpacked ahead of a data error are kept.
    aVystup.Pridej(blok.data(), vydano);
    // Input that ends without the stream's end is as far as the library gets too.
    if (stav == Z_BUF_ERROR && (z.avail_in == 0 || vydano == 0)) break;
    if (stav == Z_BUF_ERROR) stav = Z_OK;
  }
  inflateEnd(&z);
  return aVystup.Vesel();
}

bool AsciiHex(QByteArrayView aData, tVystup& aVystup) {
  int horni = -1;
  for (const char c : aData) {
    if (c == '>') break;
    const int h = HodnotaHex(c);
    if (h < 0) {
      if (JeMezera(c)) continue;
      break;
    }
    if (horni < 0) {
      horni = h;
    } else if (!aVystup.Pridej(static_cast<char>(horni << 4 | h))) {
      return false;
    } else {
      horni = -1;
    }
  }
  // A digit left without its partner becomes the high half of a byte with a zero low half: "4A7>"
  // gives the bytes 4A and 70.
  return horni < 0 || aVystup.Pridej(static_cast<char>(horni << 4));
}

bool Ascii85(QByteArrayView aData, tVystup& aVystup) {
  // Five digits reach 85^5 - 1, more than 32 bits hold, so the group is kept in 64; vydej writes
  // from the low 32, highest byte first.
  uint64_t skupina = 0;
  int znaku = 0;
  const auto vydej = [&](int aBajtu) {
    for (int i = 0; i < aBajtu; ++i)
      if (!aVystup.Pridej(static_cast<char>((skupina >> (24 - 8 * i)) & 0xFF))) return false;
    return true;
  };
  for (const char c : aData) {
    if (c == '~') break;
    if (JeMezera(c)) continue;
    if (c == 'z' && znaku == 0) {
      skupina = 0;
      if (!vydej(4)) return false;
      continue;
    }
    if (c < '!' || c > 'u') break;
    skupina = skupina * 85 + static_cast<uint64_t>(c - '!');
    if (++znaku == 5) {
      if (!vydej(4)) return false;
      skupina = 0;
      znaku = 0;
    }
  }
  // One character left over cannot make a byte. Two make one: "5l" has the digits 20 and 75,
  // filled up with 84s to 1090685999, whose top byte is 65, 'A'.
  if (znaku < 2) return true;
  // A last group of n characters stands for n - 1 bytes, the missing ones as the highest.
  for (int i = znaku; i < 5; ++i) skupina = skupina * 85 + 84;
  return vydej(znaku - 1);
}

// A length byte n below 128 copies the next n + 1 bytes, one above 128 repeats the next byte 257 -
// n times: 2 copies three bytes, 254 repeats one byte three times. A copy cut short by the end of
// the data gives what is there.
bool RunLength(QByteArrayView aData, tVystup& aVystup) {
  for (qsizetype i = 0; i < aData.size();) {
    const int n = static_cast<uint8_t>(aData[i++]);
    if (n == 128) break;
    if (n < 128) {
      const qsizetype delka = std::min<qsizetype>(n + 1, aData.size() - i);
      if (!aVystup.Pridej(aData.data() + i, delka)) return false;
      i += delka;
    } else if (i < aData.size()) {
      for (int k = 0; k < 257 - n; ++k)
        if (!aVystup.Pridej(aData[i])) return false;
      ++i;
    }
  }
  return true;
}

// LZW as PDF has it: codes of 9 to 12 bits, 256 empties the table, 257 ends, and the
// code width grows one code early.
bool Lzw(QByteArrayView aData, tVystup& aVystup) {
  struct tRetezec {
    int Predpona;
    char Posledni, Prvni;
    int Delka;
  };
  std::vector<tRetezec> tabulka;
  const auto vyprazdni = [&] {
    tabulka.clear();
    for (int i = 0; i < 256; ++i) tabulka.push_back({-1, static_cast<char>(i), static_cast<char>(i), 1});
    // Empty entries hold the places 256 and 257, so that an entry's index equals its code and the
    // first new one is 258.
    tabulka.resize(258, {-1, 0, 0, 0});
  };
  const auto retezec = [&](size_t aKod) -> const tRetezec& { return tabulka[aKod]; };
  QByteArray text;
  const auto vydej = [&](int aKod) {
    text.resize(retezec(static_cast<size_t>(aKod)).Delka);
    for (int k = aKod, i = static_cast<int>(text.size()) - 1; i >= 0; k = retezec(static_cast<size_t>(k)).Predpona, --i)
      text[i] = retezec(static_cast<size_t>(k)).Posledni;
    return aVystup.Pridej(text.constData(), text.size());
  };
  vyprazdni();
  uint32_t bity = 0;
  int pocetBitu = 0, sirka = 9, predchozi = -1;
  for (const char c : aData) {
    bity = bity << 8 | static_cast<uint8_t>(c);
    pocetBitu += 8;
    while (pocetBitu >= sirka) {
      const int kod = static_cast<int>((bity >> (pocetBitu - sirka)) & ((1u << sirka) - 1));
      pocetBitu -= sirka;
      if (kod == 256) {
        vyprazdni();
        sirka = 9;
        predchozi = -1;
        continue;
      }
      const int dalsi = static_cast<int>(tabulka.size());
      // A code equal to dalsi passes, as it names the entry about to be added. One beyond it, or a
      // first code that is no plain byte, is damage and ends the output here.
      if (kod == 257 || kod > dalsi || (predchozi < 0 && kod >= 256)) return true;
      if (predchozi >= 0 && dalsi < 4096) {
        const tRetezec& p = retezec(static_cast<size_t>(predchozi));
        // A code not yet in the table stands for the previous string plus that string's own first
        // byte: after 65, code 258 adds "AA" and writes it.
        const char prvni = kod < dalsi ? retezec(static_cast<size_t>(kod)).Prvni : p.Prvni;
        tabulka.push_back({predchozi, prvni, p.Prvni, p.Delka + 1});
      } else if (kod == dalsi) {
        return true;
      }
      if (!vydej(kod)) return false;
      predchozi = kod;
      // The width goes from 9 to 10 bits once the table holds 511 entries, not 512, and stays at
      // 12 when the table is full.
      if (static_cast<int>(tabulka.size()) + 1 >= 1 << sirka && sirka < 12) ++sirka;
    }
  }
  return true;
}

}  // namespace

bool RozbalProudPdf(QByteArrayView aData, const std::vector<QByteArray>& aFiltry, int64_t aMax, QByteArray* aVystup) {
  if (aVystup) aVystup->clear();
  if (aData.size() > aMax) return false;
  // The stages alternate between two buffers, because a stage's target is emptied before its input
  // is read and so must not be the buffer holding that input.
  QByteArray mezi[2];
  QByteArrayView zdroj = aData;
  size_t i = 0;
  for (; i < aFiltry.size(); ++i) {
    const QByteArray& filtr = aFiltry[i];
    const bool posledni = i + 1 == aFiltry.size();
    // The last stage's output is kept only when the caller wants it.
    QByteArray* cil = posledni ? aVystup : &mezi[i % 2];
    tVystup vystup(cil, aMax);
    bool vesel = true;
    if (filtr == "FlateDecode" || filtr == "Fl") vesel = Flate(zdroj, vystup);
    else if (filtr == "ASCIIHexDecode" || filtr == "AHx") vesel = AsciiHex(zdroj, vystup);
    else if (filtr == "ASCII85Decode" || filtr == "A85") vesel = Ascii85(zdroj, vystup);
    else if (filtr == "RunLengthDecode" || filtr == "RL") vesel = RunLength(zdroj, vystup);
    else if (filtr == "LZWDecode" || filtr == "LZW") vesel = Lzw(zdroj, vystup);
    else break;
    if (!vesel) return false;
    if (cil) zdroj = *cil;
  }
  // A filter that is not undone here ends the chain with what came before it.
  if (aVystup && i < aFiltry.size()) *aVystup = zdroj.toByteArray();
  if (aVystup && aFiltry.empty()) *aVystup = aData.toByteArray();
  return true;
}
