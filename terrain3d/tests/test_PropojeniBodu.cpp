#include "core/Format.h"
#include "core/Nahoda.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace {

tDialogPropojeni Volby(Double aMinUhel, Boolean aVrstevnice = false) {
  return [=](Integer, Integer, tVolbyPropojeni& v) {
    v.MinUhel = aMinUhel;
    v.Vrstevnice = aVrstevnice;
    return true;
  };
}

const tPreruseniPropojeni Nikdy = [] { return false; };

TEST(PropojeniBodu, CtverecSJednouUhloprickou) {
  for (Boolean druha : {false, true}) {
    tSitTerenuTestu s;
    tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(1, 0), *C = s.Bod(1, 1), *D = s.Bod(0, 1);
    if (druha)
      s.Spoj(B, D);
    else
      s.Spoj(A, C);
    PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
    EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 5u);
    const auto t = s.Prvky<tTrojuhelnikTerenu>();
    ASSERT_EQ(t.size(), 2u);
    for (const tTrojuhelnikTerenu* k : t)
      EXPECT_TRUE(druha ? k->JsemToJa2(B->IdPrvku(), D->IdPrvku()) : k->JsemToJa2(A->IdPrvku(), C->IdPrvku()));
  }
}

TEST(PropojeniBodu, UhelNad45StupnuNicNepridava) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *C = s.Bod(1, 1);
  s.Bod(1, 0);
  s.Bod(0, 1);
  tUseckaTerenu* u = s.Spoj(A, C);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(60), Nikdy);
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 1u);
  EXPECT_TRUE(u->Sousedi & 8);
}

TEST(PropojeniBodu, Zpravy) {
  struct tPripad {
    const char* Nazev;
    std::function<void(tSitTerenuTestu&)> Sit;
    QString Zprava;
  };
  const tPripad pripady[] = {
      {"bez usecky",
       [](tSitTerenuTestu& s) {
         for (Integer i = 0; i < 3; ++i) s.Bod(i, i * i);
         for (Integer i = 0; i < 10; ++i) s.Bod(5 + i, 0, 0, true);
       },
       QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku.")},
      {"dva platne body", [](tSitTerenuTestu& s) { s.Spoj(s.Bod(0, 0), s.Bod(1, 0)); s.Bod(2, 2, 0, true); },
       QStringLiteral("Musí být zadány nejméně 3 platné body terénu.")},
      {"body u sebe",
       [](tSitTerenuTestu& s) {
         s.Spoj(s.Bod(0, 0), s.Bod(1, 0));
         s.Bod(0.5, 1);
         s.Bod(0.50005, 1);
       },
       Format(QStringLiteral("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."), {0.0001})},
  };
  for (const tPripad& p : pripady) {
    ZaznamDialogu().Vymaz();
    tSitTerenuTestu s;
    p.Sit(s);
    const size_t usecek = s.Prvky<tUseckaTerenu>().size();
    PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << p.Nazev;
    EXPECT_EQ(ZaznamDialogu().Texty()[0], p.Zprava) << p.Nazev;
    EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), usecek) << p.Nazev;
  }
}

// Random points joined from one line: the network obeys its rules, checked by a
// geometry library that knows nothing of this one.
// The network checked by shapely: no crossing lines, counter-clockwise triangles, none
// holding a point that is not its vertex.
void OverSit(tSitTerenuTestu& s, const QString& aJmeno) {
  const QString soubor = DocasnaSlozkaTestu() + aJmeno;
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QTextStream t(&f);
  t.setRealNumberPrecision(17);
  for (const tBodTerenu* b : s.Prvky<tBodTerenu>()) t << "B " << b->IdPrvku() << ' ' << b->X << ' ' << b->Y << '\n';
  for (const tUseckaTerenu* u : s.Prvky<tUseckaTerenu>()) t << "U " << u->b1 << ' ' << u->b2 << '\n';
  for (const tTrojuhelnikTerenu* k : s.Prvky<tTrojuhelnikTerenu>())
    t << "T " << k->Body[0] << ' ' << k->Body[1] << ' ' << k->Body[2] << '\n';
  t.flush();
  f.close();
  QProcess python;
  // Debian's interpreter, which the python3-shapely package serves.
  python.start(QStringLiteral("/usr/bin/python3"), {SlozkaTestovacichDat() + QStringLiteral("over_sit.py"), soubor});
  ASSERT_TRUE(python.waitForFinished(60000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  EXPECT_EQ(python.readAllStandardOutput(), QByteArray());
}

std::vector<tBodTerenu*> NahodneBody(tSitTerenuTestu& s, Integer aPocet) {
  tGeneratorNahody nahoda(17);
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < aPocet; ++i)
    body.push_back(s.Bod(nahoda.Random() * 50, nahoda.Random() * 50, nahoda.Random() * 3));
  s.Spoj(body[0], body[1]);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
  return body;
}

TEST(PropojeniBodu, NahodnaSitJeRovinna) {
  tSitTerenuTestu s;
  NahodneBody(s, 60);
  // The network the joining made when it still walked every point and line for every
  // question: searching through the grid must not change it.
  EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 91u);
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 152u);
  OverSit(s, QStringLiteral("sit.txt"));
}

// A point dragged far across the network, and one dragged over its neighbours so that
// its own triangles turn over: the network is mended around both and stays sound.
TEST(PropojeniBodu, PresunutyBodNechavaSitRovinnou) {
  tSitTerenuTestu s;
  const std::vector<tBodTerenu*> body = NahodneBody(s, 120);
  const size_t trojuhelniku = s.Prvky<tTrojuhelnikTerenu>().size();
  for (tBodTerenu* b : {body[5], body[40]}) {
    const Double x = b->X, y = b->Y;
    b->Move(b == body[5] ? 25.3 : x + 3.1, b == body[5] ? 24.9 : y - 2.7);
    b->Changed(chPresun, b->X - x, b->Y - y);
  }
  EXPECT_LT(s.Prvky<tTrojuhelnikTerenu>().size(), trojuhelniku);
  OverSit(s, QStringLiteral("sit_presun.txt"));
}

}  // namespace
