#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

TEST(Proud, MemoryStreamRoundTripIsLittleEndian) {
  TMemoryStream s;
  s.WriteValue<int32_t>(0x01020304);
  s.WriteValue<uint16_t>(0xA1B2);
  s.WriteValue<double>(-2.5);
  ASSERT_EQ(s.Size(), 14);
  EXPECT_EQ(s.Memory()[0], 0x04);
  EXPECT_EQ(s.Memory()[4], 0xB2);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadValue<int32_t>(), 0x01020304);
  EXPECT_EQ(s.ReadValue<uint16_t>(), 0xA1B2);
  EXPECT_EQ(s.ReadValue<double>(), -2.5);
}

TEST(Proud, ShortReadRaisesAndOverwriteInMiddleKeepsSize) {
  TMemoryStream s;
  s.WriteValue<uint8_t>(1);
  s.WriteValue<uint8_t>(2);
  s.SetPosition(0);
  EXPECT_THROW(s.ReadValue<int32_t>(), EReadError);
  s.SetPosition(0);
  s.WriteValue<uint8_t>(9);
  EXPECT_EQ(s.Size(), 2);
  s.SetPosition(5);
  uint8_t b;
  EXPECT_EQ(s.Read(&b, 1), 0);
}

TEST(Proud, NonFiniteNumbersAreRefusedAsDamage) {
  TMemoryStream s;
  s.WriteValue<double>(std::numeric_limits<double>::infinity());
  s.WriteValue<double>(-std::numeric_limits<double>::quiet_NaN());
  s.WriteValue<float>(-std::numeric_limits<float>::infinity());
  s.WriteValue<float>(std::numeric_limits<float>::max());
  s.SetPosition(0);
  EXPECT_THROW(s.ReadFinite<double>(), EReadError);
  EXPECT_THROW(s.ReadFinite<double>(), EReadError);
  EXPECT_THROW(s.ReadFinite<float>(), EReadError);
  EXPECT_EQ(s.ReadFinite<float>(), std::numeric_limits<float>::max());
}

TEST(Proud, LoadingFromAStreamTakesTheRestFromItsPosition) {
  TMemoryStream zdroj(std::vector<uint8_t>{1, 2, 3, 4, 5});
  zdroj.SetPosition(2);
  TMemoryStream kopie;
  kopie.WriteValue<uint8_t>(9);
  kopie.LoadFromStream(zdroj);
  EXPECT_EQ(kopie.Data(), (std::vector<uint8_t>{3, 4, 5}));
  EXPECT_EQ(kopie.Position(), 0);
  EXPECT_EQ(zdroj.Position(), 5);
}

TEST(Proud, CountCheckRejectsNegativeAndOversized) {
  TMemoryStream s(std::vector<uint8_t>(10));
  s.SetPosition(2);
  EXPECT_NO_THROW(s.OverZbyvajici(8));
  EXPECT_NO_THROW(s.OverZbyvajici(4, 2));
  EXPECT_THROW(s.OverZbyvajici(9), EReadError);
  EXPECT_THROW(s.OverZbyvajici(5, 2), EReadError);
  EXPECT_THROW(s.OverZbyvajici(-1), EReadError);
  EXPECT_THROW(s.OverZbyvajici(INT64_MAX / 2, 8), EReadError);
}

TEST(Proud, FileStreamWritesReadsAndNamesMissingFile) {
  QString name = DocasnaSlozkaTestu() + "a.bin";
  {
    TFileStream f(name, TFileStream::fmCreate);
    f.WriteValue<int32_t>(42);
  }
  TFileStream f(name, TFileStream::fmOpenRead);
  EXPECT_EQ(f.Size(), 4);
  EXPECT_EQ(f.ReadValue<int32_t>(), 42);
  try {
    f.ReadValue<int8_t>();
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message, "Chyba při čtení souboru \"" + name + "\": soubor je zkrácený nebo poškozený.")
        << "Czech, naming the file";
  }
  // Neither opening mode creates a missing file.
  for (auto rezim : {TFileStream::fmOpenRead, TFileStream::fmOpenReadWrite}) {
    try {
      TFileStream g(name + "-chybi", rezim);
      FAIL();
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message, "Nelze otevřít soubor \"" + name + "-chybi\". Soubor nebyl nalezen.");
    }
    EXPECT_FALSE(QFile::exists(name + "-chybi"));
  }
  try {
    TFileStream g(DocasnaSlozkaTestu() + "chybi/b.bin", TFileStream::fmCreate);
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_TRUE(e.Message.endsWith("b.bin\". Složka neexistuje.")) << e.Message.toStdString();
  }
}

TEST(Proud, NullStreamCountsAndReadsNothing) {
  TNullStream s;
  s.WriteValue<double>(1.0);
  s.WriteValue<int16_t>(1);
  EXPECT_EQ(s.Size(), 10);
  s.SetPosition(0);
  EXPECT_THROW(s.ReadValue<uint8_t>(), EReadError);
}

namespace {
// The same writes, seeks back and reads on any stream; what it read, as bytes.
std::vector<uint8_t> ZapisASeekyZpet(TStream& s) {
  std::vector<uint8_t> precteno;
  const int64_t blok = TFileStream::VelikostBloku;
  s.WriteValue<int32_t>(0);
  int64_t celkem = 4;
  uint8_t n = 0;
  for (const int64_t velikost : {int64_t{1}, int64_t{7}, blok - 3, int64_t{5}, blok, 2 * blok + 1, int64_t{3}}) {
    std::vector<uint8_t> data(static_cast<size_t>(velikost));
    for (uint8_t& b : data) b = n++;
    s.WriteBuffer(data.data(), velikost);
    celkem += velikost;
    EXPECT_EQ(s.Position(), celkem);
  }
  // A length patched in afterwards, then more at the end.
  s.SetPosition(0);
  s.WriteValue<int32_t>(static_cast<int32_t>(celkem));
  s.Seek(0, TSeekOrigin::soEnd);
  s.WriteValue<uint16_t>(0xBEEF);
  EXPECT_EQ(s.Size(), celkem + 2);
  // Reading back what is still waiting to be written.
  s.SetPosition(celkem - 3);
  precteno.resize(5);
  s.ReadBuffer(precteno.data(), 5);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadValue<int32_t>(), celkem);
  return precteno;
}
}  // namespace

TEST(Proud, FileStreamWritesInBlocksWhatAMemoryStreamHolds) {
  const QString name = DocasnaSlozkaTestu() + "bloky.bin";
  TMemoryStream pamet;
  const std::vector<uint8_t> vPameti = ZapisASeekyZpet(pamet);
  std::vector<uint8_t> zeSouboru;
  {
    TFileStream f(name, TFileStream::fmCreate);
    zeSouboru = ZapisASeekyZpet(f);
  }
  EXPECT_EQ(zeSouboru, vPameti);
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == pamet.DejByteArray());
}

TEST(Proud, FileStreamReportsAFullDiskWhenItsBlockGoes) {
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TFileStream f("/dev/full", TFileStream::fmOpenReadWrite);
  // Small writes wait in the block; the one that sends the block on fails.
  f.WriteValue<int32_t>(1);
  std::vector<uint8_t> blok(static_cast<size_t>(TFileStream::VelikostBloku));
  try {
    f.WriteBuffer(blok.data(), static_cast<int64_t>(blok.size()));
    FAIL();
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message, "Do souboru \"/dev/full\" nelze zapisovat.");
  }
}

TEST(Proud, ReadingFromMemoryTakesTheRestAndReadsAsAMemoryStream) {
  TMemoryStream zdroj;
  for (uint8_t b : {9, 9, 1, 2, 3, 4, 5, 6}) zdroj.WriteValue<uint8_t>(b);
  zdroj.SetPosition(2);
  TCteniZPameti s(zdroj);
  EXPECT_EQ(zdroj.Position(), 8);
  TMemoryStream vzor(std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
  for (TStream* p : {static_cast<TStream*>(&s), static_cast<TStream*>(&vzor)}) {
    SCOPED_TRACE(p == &s ? "TCteniZPameti" : "TMemoryStream");
    EXPECT_EQ(p->Size(), 6);
    EXPECT_EQ(p->ReadValue<uint16_t>(), 0x0201);
    EXPECT_EQ(p->Position(), 2);
    // A short read takes nothing from the field and fails.
    p->SetPosition(4);
    EXPECT_THROW(p->ReadValue<int32_t>(), EReadError);
    // Past the end: the position stays where it went, nothing remains to read.
    EXPECT_EQ(p->Seek(3, TSeekOrigin::soEnd), 9);
    EXPECT_EQ(p->Zbyva(), -3);
    EXPECT_THROW(p->OverZbyvajici(0), EReadError);
    uint8_t b = 0;
    EXPECT_EQ(p->Read(&b, 1), 0);
    EXPECT_EQ(p->Seek(-4, TSeekOrigin::soCurrent), 5);
    EXPECT_EQ(p->ReadValue<uint8_t>(), 6);
  }
  EXPECT_THROW(s.WriteValue<uint8_t>(1), EWriteError);
}

// Reading a file a block at a time gives what reading all of it in memory gives, through
// reads and seeks of every kind: across the blocks' edges, larger than a block, back,
// past the end, from a position in the file.
TEST(Proud, BlockReaderReadsAndSeeksAsTheFileInMemory) {
  std::mt19937 nahoda(7);
  std::vector<uint8_t> data(5000);
  for (uint8_t& b : data) b = static_cast<uint8_t>(nahoda());
  const QString nazev = DocasnaSlozkaTestu() + "bloky.bin";
  {
    TFileStream f(nazev, TFileStream::fmCreate);
    f.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
  }
  const auto cislo = [&](int aMax) { return static_cast<int64_t>(nahoda() % static_cast<unsigned>(aMax)); };
  for (const int64_t od : {0, 123}) {
    TFileStream f(nazev, TFileStream::fmOpenRead);
    f.SetPosition(od);
    TCteniPoBlocich bloky(f, 64);
    TMemoryStream pamet(std::vector<uint8_t>(data.begin() + od, data.end()));
    ASSERT_EQ(bloky.Size(), pamet.Size());
    for (int krok = 0; krok < 3000; ++krok) {
      SCOPED_TRACE(testing::Message() << "from " << od << ", step " << krok);
      switch (cislo(4)) {
        case 0: {
          const int64_t n = cislo(krok % 50 == 0 ? 400 : 20);
          std::vector<uint8_t> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
          ASSERT_EQ(bloky.Read(a.data(), n), pamet.Read(b.data(), n));
          ASSERT_EQ(a, b);
          break;
        }
        case 1: {
          const int64_t n = cislo(12);
          std::vector<uint8_t> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
          bool zkraceneA = false, zkraceneB = false;
          try {
            bloky.ReadBuffer(a.data(), n);
          } catch (const EReadError&) {
            zkraceneA = true;
          }
          try {
            pamet.ReadBuffer(b.data(), n);
          } catch (const EReadError&) {
            zkraceneB = true;
          }
          ASSERT_EQ(zkraceneA, zkraceneB);
          if (!zkraceneA) ASSERT_EQ(a, b);
          // A short read leaves the position where it ended in both.
          if (zkraceneA) pamet.SetPosition(bloky.Position());
          break;
        }
        case 2: {
          const auto odkud = static_cast<TSeekOrigin>(cislo(3));
          const int64_t posun = cislo(700) - 300;
          ASSERT_EQ(bloky.Seek(posun, odkud), pamet.Seek(posun, odkud));
          break;
        }
        default: ASSERT_EQ(bloky.Zbyva(), pamet.Zbyva()); break;
      }
      ASSERT_EQ(bloky.Position(), pamet.Position());
    }
  }
}
