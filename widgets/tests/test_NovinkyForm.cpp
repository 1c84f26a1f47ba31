// The what's-new window: the versions newer than the one seen last, or all of them.
#include "widgets/NovinkyForm.h"

#include "core/Slozky.h"
#include "core/Format.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class Novinky : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    fPuvodni = SlozkaProgramu;
    SlozkaProgramu = DocasnaSlozkaTestu();
    QFile::remove(SlozkaProgramu + QStringLiteral("Novinky.txt"));
  }
  void TearDown() override { SlozkaProgramu = fPuvodni; }

  static void Zapis(const QByteArray& aObsah) {
    QFile f(SlozkaProgramu + QStringLiteral("Novinky.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
  }

  // The version headings of the list.
  static QStringList Verze(const TNovinkyForm& f) {
    QStringList verze;
    for (const QString& r : f.eSeznam->toPlainText().split(u'\n'))
      if (r.startsWith(QStringLiteral("Verze"))) verze << r;
    return verze;
  }

  QString fPuvodni;
};

}  // namespace

TEST_F(Novinky, JenNoveVerzeNeboVsechny) {
  Zapis("\xEF\xBB\xBF$625\t15. 12. 2026\n+ Seznam rostlin\n\n  - Oprava tisku  \n$624\t1. 12. 2026\n+ WMS\n"
        "$623\tlistopad\n+ A\n$622\tříjen\n+ B\n");
  TNovinkyForm f;
  f.Nastav(623);
  f.show();
  EXPECT_TRUE(f.eVse->isVisible());
  EXPECT_EQ(Verze(f), (QStringList{QStringLiteral("Verze 6.25 z 15. 12. 2026"), QStringLiteral("Verze 6.24 z 1. 12. 2026")}));
  const QStringList radky = f.eSeznam->toPlainText().split(u'\n');
  ASSERT_GE(radky.size(), 6);
  EXPECT_EQ(radky[1], QString(radky[0].size(), u'='));
  EXPECT_EQ(radky[3], QStringLiteral("+ Seznam rostlin"));
  EXPECT_EQ(radky[5], QStringLiteral("- Oprava tisku"));
  f.eVse->click();
  EXPECT_EQ(Verze(f).size(), 4);
  EXPECT_EQ(Verze(f).back(), QStringLiteral("Verze 6.22 z říjen"));
}

TEST_F(Novinky, BezVideneVerzeVseABezTabulatoruVzdy) {
  Zapis("$625\t15. 12. 2026\n+ A\n$Bez data\n+ B\n$600\tstará\n+ C\n");
  TNovinkyForm f;
  f.Nastav(0);
  f.show();
  EXPECT_FALSE(f.eVse->isVisible());
  EXPECT_EQ(Verze(f).size(), 3);

  // A heading without a tab is always listed, even below the version seen.
  TNovinkyForm g;
  g.Nastav(625);
  g.show();
  EXPECT_EQ(Verze(g).size(), 0);
  Zapis("$Bez data\n+ B\n$625\t15. 12. 2026\n+ A\n");
  TNovinkyForm h;
  h.Nastav(625);
  h.show();
  EXPECT_EQ(Verze(h).size(), 1);
  EXPECT_TRUE(h.eSeznam->toPlainText().contains(QStringLiteral("+ B")));
  EXPECT_FALSE(h.eSeznam->toPlainText().contains(QStringLiteral("+ A")));
}

TEST_F(Novinky, ChybejiciSouborAChybnaVerze) {
  TNovinkyForm f;
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().front().startsWith(QStringLiteral("Při načítání novinek v programu došlo k chybě (")));
  f.show();
  EXPECT_TRUE(f.eSeznam->toPlainText().isEmpty());

  Zapis("$6.25\tprosinec\n+ A\n");
  TNovinkyForm g;
  EXPECT_THROW(g.NaplnSeznam(), EConvertError);
}
