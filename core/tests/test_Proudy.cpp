/*
 * Checks the binary readers and writers for strings, numbers, arrays, colours and fixed-size
 * blocks, with the code page conversions they use. Most tests write into a memory stream, rewind
 * it and read back, checking both the value and the number of bytes consumed. Variable-length data
 * starts with a 32-bit count, and short strings are fields of fixed capacity with a length byte.
 * The last tests feed damaged counts and cut input, which must end in EReadError.
 */
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QStringDecoder>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Takes int so that characters and byte values can stand in one list without casts.
std::vector<uint8_t> Bajty(std::initializer_list<int> a) {
  std::vector<uint8_t> r;
  for (int b : a) r.push_back(static_cast<uint8_t>(b));
  return r;
}

const QString ZlutyKun = QString::fromUtf8("Žluťoučký kůň");

}  // namespace

TEST(Proudy, StringRoundTripsAndLayout) {
  // The text of 300 characters needs the second length byte, and the emoji is a surrogate pair.
  const QString texty[] = {QString(), QStringLiteral("a"), ZlutyKun, QString::fromUtf8("😀"),
                           QString(300, QChar(0x159)), QString(126, QChar('x'))};
  for (const QString& t : texty) {
    TMemoryStream s;
    ZapisString(s, t);
    ASSERT_EQ(s.Size(), 4 + 2 * t.size()) << t.size();
    // The two low length bytes are enough here, since the longest text has 300 = 0x012C units.
    EXPECT_EQ(s.Memory()[0] | (s.Memory()[1] << 8), t.size());
    s.SetPosition(0);
    EXPECT_EQ(NactiString(s, false), t);
    EXPECT_EQ(s.Zbyva(), 0);
  }
  TMemoryStream prazdny;
  ZapisString(prazdny, QString());
  EXPECT_EQ(prazdny.Data(), Bajty({0, 0, 0, 0}));
  TMemoryStream emoji;
  ZapisString(emoji, QString::fromUtf8("😀"));
  EXPECT_EQ(emoji.Memory()[0], 2);  // two code units, one character
  TMemoryStream r;
  ZapisString(r, QStringLiteral("Ab"));
  EXPECT_EQ(r.Data(), Bajty({2, 0, 0, 0, 'A', 0, 'b', 0}));
}

TEST(Proudy, AnsiStringsAreWindows1250) {
  TMemoryStream s;
  ZapisAnsiString(s, ZlutyKun);
  // The length counts bytes, one for each of the 13 characters.
  EXPECT_EQ(s.Data(), Bajty({13, 0, 0, 0, 0x8E, 'l', 'u', 0x9D, 'o', 'u', 0xE8, 'k', 0xFD, ' ', 'k', 0xF9, 0xF2}));
  s.SetPosition(0);
  EXPECT_EQ(NactiString(s, true), ZlutyKun);

  // A character that the code page lacks becomes one question mark. A surrogate pair also gives
  // one, so the emoji with "!" makes 2 bytes from 3 code units.
  struct {
    QString Text;
    QByteArray Bajty;
  } const pripady[] = {
      {QString::fromUtf8("€"), QByteArray("\x80")},
      {QString::fromUtf8("aωb"), QByteArray("a?b")},
      {QString::fromUtf8("😀!"), QByteArray("?!")},
      {QString(), QByteArray()},
  };
  for (const auto& p : pripady) {
    TMemoryStream t;
    ZapisAnsiString(t, p.Text);
    t.SetPosition(0);
    EXPECT_EQ(t.ReadValue<int32_t>(), p.Bajty.size());
    EXPECT_EQ(PrevedNa1250(p.Text), p.Bajty);
  }
}

// The own code page table agrees with the platform's converter on every byte.
TEST(Proudy, Windows1250TableMatchesCodec) {
  QStringDecoder dekoder("windows-1250");
  ASSERT_TRUE(dekoder.isValid());
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const QString nase = PrevedZ1250(&c, 1);
    EXPECT_EQ(nase, dekoder.decode(QByteArrayView(&c, 1)).operator QString()) << b;
    // Converting back has to return the same byte, so no two bytes may share a character.
    EXPECT_EQ(PrevedNa1250(nase), QByteArray(1, c)) << b;
  }
}

TEST(Proudy, KamenickyCodePage) {
  struct {
    uint8_t Z, Do;
  } const znaky[] = {{0x80, 0xC8}, {0x41, 0x41}, {0xAC, 0x20}, {0xA0, 0xE1}, {0xFC, 0x33}, {0xFF, 0x20}};
  for (const auto& z : znaky) EXPECT_EQ(PrevedZnakKamenickyNa1250(z.Z), z.Do) << int(z.Z);
  const QByteArray dos("\x80\x65\x73\x6B\xA0", 5);
  EXPECT_EQ(PrevedKamenickyNaAnsi(dos), QByteArray("\xC8\x65\x73\x6B\xE1", 5));
  EXPECT_EQ(PrevedKamenickyNaString(dos), QString::fromUtf8("Česká"));
}

TEST(Proudy, ShortStringFieldsAlwaysTakeTheirCapacity) {
  // Precteno is 1 + capacity whatever the length byte says: length 40 in capacity 30 gives 30
  // characters and 31 bytes consumed. With capacity 0 or less nothing is read, not even the length
  // byte.
  struct {
    int Delka, Kapacita;
    int Znaku, Precteno;
  } const pripady[] = {{40, 30, 30, 31}, {3, 30, 3, 31}, {0, 5, 0, 6}, {9, 0, 0, 0}, {9, -4, 0, 0}};
  for (const auto& p : pripady) {
    std::vector<uint8_t> data(1, static_cast<uint8_t>(p.Delka));
    data.resize(45, 'x');
    TMemoryStream s(data);
    EXPECT_EQ(NactiShortString(s, p.Kapacita), QString(p.Znaku, QChar('x'))) << p.Delka << "/" << p.Kapacita;
    EXPECT_EQ(s.Position(), p.Precteno) << p.Delka << "/" << p.Kapacita;
  }
  // The length is 2 in a capacity of 3, so the last 0x80 is skipped without entering the text, and
  // the position ends at 4.
  TMemoryStream k(Bajty({2, 0x80, 0x9F, 0x80}));
  EXPECT_EQ(NactiShortStringKamenicky(k, 3), QString::fromUtf8("Čť"));
  EXPECT_EQ(k.Position(), 4);
}

TEST(Proudy, NumbersArraysAndComparison) {
  TMemoryStream s;
  ZapisInteger(s, -2);
  ZapisPoleDouble(s, {1.5, -0.25});
  ZapisPoleDouble(s, {});
  ZapisPoleBytu(s, {7, 8, 9});
  ZapisPoleBytu(s, {});
  // The integer, then count + two doubles, an empty count, count + three bytes and an empty count.
  // An empty array still takes its 4 bytes.
  EXPECT_EQ(s.Size(), 4 + 4 + 16 + 4 + 4 + 3 + 4);
  s.SetPosition(0);
  EXPECT_EQ(NactiInteger(s), -2);
  EXPECT_EQ(NactiPoleDouble(s), (std::vector<double>{1.5, -0.25}));
  EXPECT_TRUE(NactiPoleDouble(s).empty());
  EXPECT_EQ(NactiPoleBytu(s), Bajty({7, 8, 9}));
  EXPECT_TRUE(NactiPoleBytu(s).empty());
  EXPECT_EQ(s.Zbyva(), 0);

  // The first differing byte decides, so {2} is above {1, 9, 9}; if one array begins the other,
  // the shorter comes first. Bytes compare unsigned: 0x80 is above 0x7F.
  struct {
    TBytes A, B;
    int Vysledek;
  } const porovnani[] = {
      {{1, 2}, {1, 2, 0}, -1}, {{2}, {1, 9, 9}, 1}, {{}, {}, 0},
      {{0x80}, {0x7F}, 1},     {{5, 5}, {5, 5}, 0}, {{}, {0}, -1},
  };
  for (const auto& p : porovnani) {
    EXPECT_EQ(PorovnejPoleBytu(p.A, p.B), p.Vysledek);
    // Swapping the operands must negate the result, as a sort relies on it.
    EXPECT_EQ(PorovnejPoleBytu(p.B, p.A), -p.Vysledek);
  }
}

TEST(Proudy, ColourByIndex) {
  struct {
    // The top indices 255, 254 and 253 give the values 0, 1 and 2, which have no alpha; the other
    // indices tested give opaque colours.
    uint8_t Bajt;
    TAlphaColor Barva;
  } const pripady[] = {{255, 0}, {254, 1}, {253, 2}, {202, 0xFFFF3300}, {0, 0xFF000000}, {248, 0xFFFFFFFF}};
  for (const auto& p : pripady) {
    TMemoryStream s(Bajty({p.Bajt}));
    EXPECT_EQ(NactiBarvuIndexem(s), p.Barva) << int(p.Bajt);
  }
}

TEST(Proudy, BlocksOfOtherSizesAndSkipping) {
  std::vector<uint8_t> data(130);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
  TMemoryStream s(data);
  std::array<uint8_t, 100> buf;
  buf.fill(0xEE);
  // The record is longer than the buffer: 100 bytes are stored and the other 20 skipped, so the
  // next record starts at the right place.
  NactiBlok(s, buf.data(), 100, 120);
  EXPECT_EQ(s.Position(), 120);
  EXPECT_EQ(buf[99], 100);

  s.SetPosition(0);
  buf.fill(0xEE);
  // The record is shorter than the buffer: the 20 bytes left over must be zeroed, which the 0xEE
  // filling makes visible.
  NactiBlok(s, buf.data(), 100, 80);
  EXPECT_EQ(s.Position(), 80);
  EXPECT_EQ(buf[79], 80);
  EXPECT_EQ(std::count(buf.begin() + 80, buf.end(), 0), 20);

  s.SetPosition(10);
  PreskocBajty(s, 0);
  PreskocBajty(s, -5);
  EXPECT_EQ(s.Position(), 10);
  PreskocBajty(s, 20);
  EXPECT_EQ(s.Position(), 30);
  // At position 30 of 130 there are 100 bytes left, so 101 is one too many.
  EXPECT_THROW(PreskocBajty(s, 101), EReadError);
  s.SetPosition(50);
  EXPECT_THROW(NactiBlok(s, buf.data(), 100, 81), EReadError);  // record longer than the rest
}

TEST(Proudy, StringLengthCutShortHasItsOwnMessage) {
  for (bool ansi : {false, true}) {
    // Three bytes cannot hold the 4-byte length, so reading fails before any text.
    TMemoryStream s(Bajty({1, 0, 0}));
    try {
      NactiString(s, ansi);
      // Without this line the test would pass when nothing is thrown.
      ADD_FAILURE() << "no exception";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Soubor končí předčasně, uprostřed textu: je zkrácený nebo poškozený."));
    }
    EXPECT_EQ(s.Zbyva(), 0);  // the three bytes are consumed
  }
}

// Lengths and counts that the rest of the stream cannot hold fail before any
// allocation: a 2 GB length in a 10-byte stream must not try to reserve 4 GB.
TEST(Proudy, NegativeOrOversizedCountsFail) {
  using tCtecka = std::function<void(TStream&)>;
  const std::pair<const char*, tCtecka> ctecky[] = {
      {"string", [](TStream& s) { NactiString(s, false); }},
      {"ansi", [](TStream& s) { NactiString(s, true); }},
      {"doubles", [](TStream& s) { NactiPoleDouble(s); }},
      {"bytes", [](TStream& s) { NactiPoleBytu(s); }},
  };
  // Just 4 bytes follow the count, so even 7 is too many for every reader here. 0x40000000 times 8
  // is 0 in 32 bits, so a size worked out in that width would slip through the check.
  for (int32_t delka : {-1, INT32_MIN, INT32_MAX, 0x40000000, 7}) {
    for (const auto& [nazev, cti] : ctecky) {
      TMemoryStream s;
      s.WriteValue<int32_t>(delka);
      s.WriteValue<int32_t>(0x41414141);
      s.SetPosition(0);
      EXPECT_THROW(cti(s), EReadError) << nazev << " " << delka;
    }
  }
}

// Every reader, fed every proper prefix of valid input, fails with a read error.
TEST(Proudy, TruncatedInputFailsCleanly) {
  // Pairs a writer of valid input with the reader that must consume it.
  struct tPripad {
    const char* Nazev;
    std::function<void(TStream&)> Zapis;
    std::function<void(TStream&)> Cteni;
  };
  // The block reader captures this buffer by reference, so it has to live as long as the table.
  std::array<uint8_t, 16> blok;
  const tPripad pripady[] = {
      {"string", [](TStream& s) { ZapisString(s, ZlutyKun); }, [](TStream& s) { NactiString(s, false); }},
      {"ansi", [](TStream& s) { ZapisAnsiString(s, ZlutyKun); }, [](TStream& s) { NactiString(s, true); }},
      {"short", [](TStream& s) { s.WriteBuffer("\x03" "abcdef", 7); }, [](TStream& s) { NactiShortString(s, 6); }},
      {"kamenicky", [](TStream& s) { s.WriteBuffer("\x02\x80\x80\x80", 4); },
       [](TStream& s) { NactiShortStringKamenicky(s, 3); }},
      {"integer", [](TStream& s) { ZapisInteger(s, 5); }, [](TStream& s) { NactiInteger(s); }},
      {"doubles", [](TStream& s) { ZapisPoleDouble(s, {1, 2, 3}); }, [](TStream& s) { NactiPoleDouble(s); }},
      {"bytes", [](TStream& s) { ZapisPoleBytu(s, {1, 2, 3}); }, [](TStream& s) { NactiPoleBytu(s); }},
      {"colour", [](TStream& s) { s.WriteValue<uint8_t>(7); }, [](TStream& s) { NactiBarvuIndexem(s); }},
      {"block", [](TStream& s) { s.WriteBuffer("0123456789ABCDEFGHIJ", 20); },
       [&blok](TStream& s) { NactiBlok(s, blok.data(), 16, 20); }},
  };
  for (const auto& p : pripady) {
    TMemoryStream cely;
    p.Zapis(cely);
    cely.SetPosition(0);
    // The whole input must read first; otherwise the failures below could have another cause than
    // the cut.
    EXPECT_NO_THROW(p.Cteni(cely)) << p.Nazev;
    for (size_t n = 0; n < cely.Data().size(); ++n) {
      // The stream holds the first n bytes. A short string cut after "\x03abc" has all its text,
      // yet must fail because its field of 6 is incomplete; likewise the block with 16 of its 20
      // bytes.
      TMemoryStream s(std::vector<uint8_t>(cely.Data().begin(), cely.Data().begin() + n));
      EXPECT_THROW(p.Cteni(s), EReadError) << p.Nazev << " cut at " << n;
    }
  }
}
