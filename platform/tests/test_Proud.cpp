#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <limits>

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
