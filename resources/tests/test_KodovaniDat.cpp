/*
 * Checks two byte-mixing schemes against results worked out separately in the tests. One derives a
 * key of 4096 bytes from SHA-512 rounds and XORs it over the data; the other unmixes the body of a
 * marked container block by block with a table. Both take their parameters from the same made-up
 * settings, which also make a trip through an ini file.
 */
#include "resources/KodovaniDat.h"
#include "resources/SimpleCrypto.h"

#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Since 37 is odd, i * 37 + 11 modulo 256 gives 64 different table bytes, so using a wrong table
// position shows up.
tNastaveniKodovani Nastaveni() {
  tNastaveniKodovani n;
  n.KlicTextur = "klic-textur-zkouska";
  n.NahradniKlic = "nahradni9";
  n.KonstantaMichani = 0x1122334455667788ull;
  for (int i = 0; i < 64; ++i) n.TabulkaJpg[i] = static_cast<uint8_t>(i * 37 + 11);
  return n;
}

// Repeatable bytes in steps of 7, modulo 256: Rada(3, 5) gives 5, 12, 19. Neighbouring bytes
// differ, so reversed or shifted data cannot pass as the original.
std::vector<uint8_t> Rada(int n, int zacatek = 0) {
  std::vector<uint8_t> v(n);
  for (int i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((zacatek + i * 7) & 0xFF);
  return v;
}

// Puts a header of 16 bytes before the body: the marker of 8, a scheme number of 2 and 6 zeros.
// The body is stored as given, without mixing.
TMemoryStream Kontejner(int16_t aId, const std::vector<uint8_t>& aTelo) {
  TMemoryStream s;
  const char znacka[8] = {'c', 'R', 'p', '2', '0', '0', '5', 0x1A};
  s.WriteBuffer(znacka, 8);
  s.WriteValue<int16_t>(aId);
  const uint8_t nic[6] = {};
  s.WriteBuffer(nic, 6);
  if (!aTelo.empty()) s.WriteBuffer(aTelo.data(), static_cast<int64_t>(aTelo.size()));
  return s;
}

std::vector<uint8_t> Obsah(TMemoryStream& s) { return {s.Memory(), s.Memory() + s.Size()}; }

// One block as the scheme describes it: reversed, both bytes of a mirrored pair mixed
// with the same table byte of the block's row.
std::vector<uint8_t> Blok(const std::vector<uint8_t>& aData, int aZacatek, const std::array<uint8_t, 64>& aTabulka) {
  std::vector<uint8_t> b(32);
  // The row changes every 48 bytes although blocks are 32 long: starts 0 and 32 use row 0, 64 uses
  // row 1, and 96 uses row 2, table bytes 32 to 47.
  const int radek = (aZacatek / 48) % 4;
  for (int j = 0; j < 32; ++j) {
    // Folds 32 positions onto 16 table bytes: j = 0 and j = 31 both give t = 0, j = 15 and j = 16
    // both give 15.
    const int t = j < 16 ? j : 31 - j;
    b[j] = aData[aZacatek + 31 - j] ^ aTabulka[radek * 16 + t];
  }
  return b;
}

}  // namespace

TEST(KodovaniDat, KeystreamIsTheSha512RoundsOfCounterKeyAndConstant) {
  const tNastaveniKodovani n = Nastaveni();
  const tKodovaniDat1 k(QString::fromLatin1(n.KlicTextur), n);
  for (uint32_t c : {0u, 1u, 63u}) {
    QByteArray vstup;
    const char citac[4] = {char(c), 0, 0, 0};
    // Just the low half of the 64-bit constant enters the hash, lowest byte first: 0x55667788
    // becomes 88 77 66 55.
    const char konstanta[4] = {char(0x88), 0x77, 0x66, 0x55};
    vstup.append(citac, 4).append(n.KlicTextur).append(konstanta, 4).append(citac, 4);
    const QByteArray d = QCryptographicHash::hash(vstup, QCryptographicHash::Sha512);
    // Round c fills 64 key bytes from c * 64 on, so round 63 ends the key at byte 4095.
    for (int i = 0; i < 64; ++i) ASSERT_EQ(k.Klic()[c * 64 + i], static_cast<uint8_t>(d[i])) << c << " " << i;
  }
  // An empty key text takes the fallback text.
  EXPECT_EQ(tKodovaniDat1({}, n).Klic(), tKodovaniDat1(QStringLiteral("nahradni9"), n).Klic());
  EXPECT_NE(tKodovaniDat1({}, n).Klic(), k.Klic());
}

TEST(KodovaniDat, TransformationRepeatsTheKeyEvery4096BytesAndIsItsOwnInverse) {
  const tNastaveniKodovani n = Nastaveni();
  const tKodovaniDat1 k(QStringLiteral("jiny klic"), n);
  const std::vector<uint8_t> puvodni = Rada(5000);
  std::vector<uint8_t> data = puvodni;
  k.ProvedTransformaciDat(data.data(), static_cast<int64_t>(data.size()));
  EXPECT_EQ(data[4096], puvodni[4096] ^ k.Klic()[0]);
  // Past the first 4096 bytes the key starts again: 4999 - 4096 = 903.
  EXPECT_EQ(data[4999], puvodni[4999] ^ k.Klic()[903]);
  // Without this check a transformation that does nothing would pass the round trip below.
  EXPECT_NE(data, puvodni);
  k.ProvedTransformaciDat(data.data(), static_cast<int64_t>(data.size()));
  EXPECT_EQ(data, puvodni);
}

TEST(KodovaniDat, SettingsRoundTripThroughTheIniFile) {
  const QString soubor = DocasnaSlozkaTestu() + "Kodovani.ini";
  const tNastaveniKodovani n = Nastaveni();
  n.Uloz(soubor);
  const tNastaveniKodovani m = tNastaveniKodovani::Nacti(soubor);
  EXPECT_EQ(m.KlicTextur, n.KlicTextur);
  EXPECT_EQ(m.NahradniKlic, n.NahradniKlic);
  EXPECT_EQ(m.KonstantaMichani, n.KonstantaMichani);
  EXPECT_EQ(m.TabulkaJpg, n.TabulkaJpg);
  // Without a file nothing is known.
  const tNastaveniKodovani prazdne = tNastaveniKodovani::Nacti(DocasnaSlozkaTestu() + "neni.ini");
  EXPECT_TRUE(prazdne.KlicTextur.isEmpty());
  EXPECT_EQ(prazdne.KonstantaMichani, 0u);
}

TEST(SimpleCrypto, ContainerBodiesAreDescrambledBlockByBlock) {
  const auto tabulka = Nastaveni().TabulkaJpg;
  {
    TMemoryStream zdroj = Kontejner(0, {});
    TMemoryStream cil;
    EXPECT_TRUE(JeZakodovanyJpg(zdroj));
    // Testing for the marker must leave the stream at its start, so that the same stream can go on
    // to the decoder.
    EXPECT_EQ(zdroj.Position(), 0);
    DekodujJpg(zdroj, cil, tabulka);
    EXPECT_EQ(cil.Size(), 0);
  }
  {
    // 40 bytes: one whole block mixed, the 8 trailing bytes copied.
    const std::vector<uint8_t> telo = Rada(40, 3);
    TMemoryStream zdroj = Kontejner(0, telo);
    TMemoryStream cil;
    DekodujJpg(zdroj, cil, tabulka);
    const std::vector<uint8_t> v = Obsah(cil);
    ASSERT_EQ(v.size(), 40u);
    EXPECT_EQ(std::vector<uint8_t>(v.begin(), v.begin() + 32), Blok(telo, 0, tabulka));
    EXPECT_EQ(std::vector<uint8_t>(v.begin() + 32, v.end()), std::vector<uint8_t>(telo.begin() + 32, telo.end()));
  }
  {
    // Two chunks, block starts counted from each chunk's own beginning.
    const std::vector<uint8_t> telo = Rada(300000, 1);
    TMemoryStream zdroj = Kontejner(0, telo);
    TMemoryStream cil;
    DekodujJpg(zdroj, cil, tabulka);
    const std::vector<uint8_t> v = Obsah(cil);
    ASSERT_EQ(v.size(), telo.size());
    EXPECT_EQ(std::vector<uint8_t>(v.begin() + 96, v.begin() + 128), Blok(telo, 96, tabulka));
    // The second chunk starts at 300,000 - 37,856 = 262,144. Cutting it out makes Blok count from
    // the chunk's start, where offset 96 means row 2; counted from the start of the body, 262,240
    // / 48 would lead to row 3 and other bytes.
    const std::vector<uint8_t> druhy(telo.begin() + VelikostUsekuJpg, telo.end());
    EXPECT_EQ(std::vector<uint8_t>(v.begin() + VelikostUsekuJpg + 96, v.begin() + VelikostUsekuJpg + 128),
              Blok(druhy, 96, tabulka));
    // 37,856 = 1183 blocks exactly: nothing of the second chunk stays plain.
    EXPECT_NE(v.back(), telo.back());
  }
}

TEST(SimpleCrypto, ForeignAndShortStreamsAndUnknownSchemes) {
  const auto tabulka = Nastaveni().TabulkaJpg;
  {
    // One byte short of the 16-byte header, so this cannot be a container and is copied unchanged.
    TMemoryStream zdroj(Rada(15));
    TMemoryStream cil;
    EXPECT_FALSE(JeZakodovanyJpg(zdroj));
    DekodujJpg(zdroj, cil, tabulka);
    EXPECT_EQ(Obsah(cil), Rada(15));
  }
  {
    // Long enough for a header but without the marker, so it is copied through as well.
    TMemoryStream zdroj(Rada(100));
    TMemoryStream cil;
    DekodujJpg(zdroj, cil, tabulka);
    EXPECT_EQ(Obsah(cil), Rada(100));
  }
  {
    TMemoryStream zdroj = Kontejner(3, Rada(64));
    TMemoryStream cil;
    try {
      DekodujJpg(zdroj, cil, tabulka);
      FAIL();
    } catch (const eNeznameSifrovani& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Neznámé šifrování (ID 3)"));
    }
    // The scheme number is checked before output starts, so whoever catches the error finds the
    // target empty.
    EXPECT_EQ(cil.Size(), 0);
  }
  {
    // The tools' container reads back to the plain bytes.
    TMemoryStream prosty(Rada(1000, 5));
    TMemoryStream kontejner;
    // 1000 bytes are 31 blocks and 8 bytes left over, so the round trip covers both the mixed and
    // the copied part.
    ZakodujJpg(prosty, kontejner, tabulka);
    TMemoryStream zpet;
    DekodujJpg(kontejner, zpet, tabulka);
    EXPECT_EQ(Obsah(zpet), Rada(1000, 5));
  }
}
