// The prepared name lists read in every encoding they come in: a mark decides, unmarked
// text is UTF-8 unless it cannot be, then Windows-1250.
#include "databanks/SeznamyNazvuRostlin.h"

#include "core/Proudy.h"
#include "platform/Vyjimky.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

TEST(SeznamyNazvuRostlin, EncodingIsDecidedByTheMarkElseUtf8ElseWindows1250) {
  const QString text = QStringLiteral("--- Listnáče ---\r\nŽluťoučký kůň\nAcer\r\n");
  QStringEncoder utf16le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  QStringEncoder utf16be(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
  const struct {
    const char* Popis;
    QByteArray Data;
  } pripady[] = {
      {"UTF-8", text.toUtf8()},
      {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
      {"UTF-16 LE", utf16le.encode(text)},
      {"UTF-16 BE", utf16be.encode(text)},
      {"Windows-1250", PrevedNa1250(text)},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(RadkySeznamuNazvu(p.Data, QStringLiteral("x.txt")),
              QStringList({"--- Listnáče ---", "Žluťoučký kůň", "Acer"}))
        << p.Popis;
  EXPECT_TRUE(RadkySeznamuNazvu({}, QStringLiteral("x.txt")).isEmpty());
}
