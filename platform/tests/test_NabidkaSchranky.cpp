#include "platform/NabidkaSchranky.h"
#include "testing/CiziDrzitelSchranky.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace {

class NabidkaSchranky : public ::testing::Test {
protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  }
  // The program's notice of the change, which the X server sends it.
  static bool Zmenila(const std::function<bool()>& aPodminka) { return QTest::qWaitFor(aPodminka, 5000); }
};

}  // namespace

// What another program offers is known once it answered, as Qt would read it: the text
// targets as text, pictures as pictures, the program's own formats by their MIME type.
TEST_F(NabidkaSchranky, CiziDrzitelKteryOdpovi) {
  tCiziDrzitelSchranky drzitel(
      {QStringLiteral("UTF8_STRING"), QStringLiteral("image/png"), QStringLiteral("application/x-tvl-prvky-tarvolin"),
       QStringLiteral("TIMESTAMP")},
      true);
  ASSERT_TRUE(drzitel.Drzi());
  const tOdpovedSchranky odpoved = ZeptejSeDrziteleSchranky(kCekaniNaSchrankuMs);
  ASSERT_EQ(odpoved.Stav, tOdpovedSchranky::Odpovedel);
  EXPECT_EQ(odpoved.Formaty, QStringList({QStringLiteral("text/plain"), QStringLiteral("image/png"),
                                          QStringLiteral("application/x-tvl-prvky-tarvolin")}));
  tNabidkaSchranky& n = tNabidkaSchranky::Dej();
  ASSERT_TRUE(Zmenila([&] { return n.Znama() && n.Nabidka().hasText(); }));
  EXPECT_TRUE(n.Nabidka().hasImage());
  EXPECT_TRUE(n.Nabidka().hasFormat(QStringLiteral("application/x-tvl-prvky-tarvolin")));
  EXPECT_TRUE(n.Over());
}

// A holder that never answers: the offer stays unknown, asking it ends at the bound, and
// the program's own data are known at once when it takes the clipboard back.
TEST_F(NabidkaSchranky, CiziDrzitelKteryNeodpovida) {
  tNabidkaSchranky& n = tNabidkaSchranky::Dej();
  QGuiApplication::clipboard()->setText(QStringLiteral("před"));
  ASSERT_TRUE(n.Znama() && n.Nabidka().hasText());
  {
    tCiziDrzitelSchranky drzitel({}, false);
    ASSERT_TRUE(drzitel.Drzi());
    // Until Qt has seen that it lost the clipboard it keeps the time of an earlier event,
    // and taking the clipboard back with that time the server ignores: the change of owner
    // may be told before the loss.
    ASSERT_TRUE(Zmenila([&] { return !n.Znama() && !QGuiApplication::clipboard()->ownsClipboard(); }));
    QElapsedTimer cas;
    cas.start();
    EXPECT_EQ(ZeptejSeDrziteleSchranky(300).Stav, tOdpovedSchranky::Neodpovedel);
    EXPECT_FALSE(n.Over(300));
    EXPECT_LT(cas.elapsed(), 2000);
    EXPECT_FALSE(n.Znama());

    auto* data = new QMimeData;
    data->setImageData(QImage(2, 2, QImage::Format_RGB32));
    data->setData(QStringLiteral("application/x-tvl-prvky-tarvolin"), "x");
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(Zmenila([&] { return n.Znama(); }));
    EXPECT_TRUE(n.Nabidka().hasImage());
    EXPECT_TRUE(n.Nabidka().hasFormat(QStringLiteral("application/x-tvl-prvky-tarvolin")));
    EXPECT_FALSE(n.Nabidka().hasText());
    EXPECT_TRUE(n.Over(300));
  }
}
