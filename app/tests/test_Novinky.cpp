// The what's-new window comes once per version at start-up and from the help menu.
#include "app/MainForm.h"
#include "core/Slozky.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"
#include "widgets/NovinkyForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

QByteArray Obsah(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Novinky, JednouZaVerziAZNabidky) {
  ZaznamDialogu().Vymaz();
  const QString puvodniProgram = SlozkaProgramu, puvodniData = SlozkaDat;
  SlozkaProgramu = SlozkaDat = DocasnaSlozkaTestu();
  const QString verze = SlozkaDat + QStringLiteral("TVL.VER");
  QFile::remove(verze);
  {
    QFile f(SlozkaProgramu + QStringLiteral("Novinky.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("$625\t15. 12. 2026\n+ Seznam rostlin\n$624\t1. 12. 2026\n+ WMS\n");
  }
  TMainForm hlavni;

  // No version seen yet: every change, without the switch; afterwards the file says 625.
  QString text;
  bool prepinac = true;
  const auto ukaz = [&] {
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = dynamic_cast<TNovinkyForm&>(d);
      text = f.eSeznam->toPlainText();
      prepinac = f.eVse->isVisible();
      d.close();
    });
    hlavni.ZkusZobrazitNovinky();
  };
  ukaz();
  EXPECT_TRUE(text.contains(QStringLiteral("+ WMS")));
  EXPECT_FALSE(prepinac);
  EXPECT_EQ(Obsah(verze).trimmed(), QByteArray("625"));

  // The same version again: nothing comes.
  NaplanujModalniKrok([](QDialog& d) { d.close(); });
  hlavni.ZkusZobrazitNovinky();
  EXPECT_EQ(PocetModalnichKroku(), 1);
  ZrusModalniKroky();

  // Seen 624: only the newer version, with the switch offered.
  ASSERT_TRUE(QFile::remove(verze));
  {
    QFile f(verze);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("624\r\n");
  }
  ukaz();
  EXPECT_TRUE(text.contains(QStringLiteral("+ Seznam rostlin")));
  EXPECT_FALSE(text.contains(QStringLiteral("+ WMS")));
  EXPECT_TRUE(prepinac);

  // The help menu shows every change in a window that goes when closed.
  hlavni.Akce(QStringLiteral("aNovinky"))->trigger();
  auto* okno = hlavni.findChild<TNovinkyForm*>();
  ASSERT_NE(okno, nullptr);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(okno->eSeznam->toPlainText().contains(QStringLiteral("+ WMS")));
  okno->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(hlavni.findChild<TNovinkyForm*>(), nullptr);

  SlozkaProgramu = puvodniProgram;
  SlozkaDat = puvodniData;
}
