/*
 * Reads and saves the values behind the scrambled files, derives a 4096-byte key from a key text
 * and XORs data with it. The current settings and the texture scrambler live in two function-local
 * statics shared by the program. NastavKodovaniTextur replaces both together, while KodovaniTextur
 * builds the scrambler from the current settings when none exists yet. Replacing them destroys the
 * old objects, so references obtained earlier must not be used afterwards.
 */
#include "resources/KodovaniDat.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QtEndian>
#include <memory>

namespace {

const QString SkupinaKodovani = QStringLiteral("Kodovani/");

QByteArray Hex(const QString& aText) { return QByteArray::fromHex(aText.toLatin1()); }

std::unique_ptr<tNastaveniKodovani>& Nastaveni() {
  static std::unique_ptr<tNastaveniKodovani> n = std::make_unique<tNastaveniKodovani>();
  return n;
}

std::unique_ptr<tKodovaniDat1>& Kodovani() {
  static std::unique_ptr<tKodovaniDat1> k;
  return k;
}

}  // namespace

tNastaveniKodovani tNastaveniKodovani::Nacti(const QString& aSoubor) {
  QSettings s(aSoubor, QSettings::IniFormat);
  tNastaveniKodovani n;
  n.KlicTextur = s.value(SkupinaKodovani + "KlicTextur").toString().toLatin1();
  n.NahradniKlic = s.value(SkupinaKodovani + "NahradniKlic").toString().toLatin1();
  QByteArray konstanta = Hex(s.value(SkupinaKodovani + "Konstanta").toString());
  // Taken only when the text decodes to exactly 8 bytes, most significant first, the order Uloz
  // writes; otherwise the field stays 0.
  if (konstanta.size() == 8) n.KonstantaMichani = qFromBigEndian<uint64_t>(konstanta.constData());
  QByteArray tabulka = Hex(s.value(SkupinaKodovani + "Tabulka").toString());
  if (tabulka.size() == 64) std::copy(tabulka.begin(), tabulka.end(), n.TabulkaJpg.begin());
  return n;
}

void tNastaveniKodovani::Uloz(const QString& aSoubor) const {
  QSettings s(aSoubor, QSettings::IniFormat);
  s.setValue(SkupinaKodovani + "KlicTextur", QString::fromLatin1(KlicTextur));
  s.setValue(SkupinaKodovani + "NahradniKlic", QString::fromLatin1(NahradniKlic));
  uint8_t konstanta[8];
  qToBigEndian(KonstantaMichani, konstanta);
  s.setValue(SkupinaKodovani + "Konstanta", QString::fromLatin1(QByteArray(reinterpret_cast<char*>(konstanta), 8).toHex()));
  s.setValue(SkupinaKodovani + "Tabulka",
             QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(TabulkaJpg.data()), 64).toHex()));
  s.sync();
}

tKodovaniDat1::tKodovaniDat1(const QString& aDataProKlic, const tNastaveniKodovani& aNastaveni) {
  QByteArray k = aDataProKlic.toUtf8();
  if (k.isEmpty()) k = aNastaveni.NahradniKlic;
  uint8_t konstanta[4];
  // Only the low 32 bits of the constant enter the key. The fixed byte order here and for the
  // counter makes the key the same on every machine.
  qToLittleEndian(static_cast<uint32_t>(aNastaveni.KonstantaMichani), konstanta);
  int p = 0;
  // Each round hashes counter, key text, constant and counter again into 64 bytes, so 4096 / 64 =
  // 64 rounds fill the key, with the counter running from 0 to 63.
  for (uint32_t c = 0; p < DelkaKlice; ++c) {
    uint8_t citac[4];
    qToLittleEndian(c, citac);
    QCryptographicHash h(QCryptographicHash::Sha512);
    h.addData(QByteArrayView(citac, 4));
    h.addData(k);
    h.addData(QByteArrayView(konstanta, 4));
    h.addData(QByteArrayView(citac, 4));
    const QByteArray d = h.result();
    for (int i = 0; i < d.size() && p < DelkaKlice; ++i) fKlic[p++] = static_cast<uint8_t>(d[i]);
  }
}

void tKodovaniDat1::ProvedTransformaciDat(void* aData, int64_t aDelka) const {
  auto* b = static_cast<uint8_t*>(aData);
  // XOR undoes itself, so the same call scrambles and descrambles. The key repeats from byte 4096
  // on and is counted from aData, so data must be passed whole or in pieces starting at multiples
  // of 4096.
  for (int64_t i = 0; i < aDelka; ++i) b[i] ^= fKlic[i % DelkaKlice];
}

void NastavKodovaniTextur(const tNastaveniKodovani& aNastaveni) {
  Nastaveni() = std::make_unique<tNastaveniKodovani>(aNastaveni);
  Kodovani() = std::make_unique<tKodovaniDat1>(QString::fromLatin1(aNastaveni.KlicTextur), aNastaveni);
}

const tNastaveniKodovani& NastaveniKodovani() { return *Nastaveni(); }

const tKodovaniDat1& KodovaniTextur() {
  if (!Kodovani()) Kodovani() = std::make_unique<tKodovaniDat1>(QString::fromLatin1(Nastaveni()->KlicTextur), *Nastaveni());
  return *Kodovani();
}
