#include "core/Format.h"
#include "core/Uhly.h"
#include "core/Nahoda.h"
#include "project/UndoZaznamy.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include <QCryptographicHash>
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

// The point nearest to the line A-B lies behind the line C-D, which hides it from both
// ends: A-B closes its triangle with C or D, and no line of the network crosses another.
TEST(PropojeniBodu, BodZaZnamouUseckouSeNespoji) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(4, 0), *C = s.Bod(1, 1), *D = s.Bod(3, 1), *P = s.Bod(2, 1.5);
  s.Spoj(A, B);
  s.Spoj(C, D);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
  const auto usecky = s.Prvky<tUseckaTerenu>();
  for (const tUseckaTerenu* u : usecky) {
    EXPECT_FALSE(u->JsemToJa(A->IdPrvku(), P->IdPrvku()) || u->JsemToJa(B->IdPrvku(), P->IdPrvku()));
    for (const tUseckaTerenu* v : usecky)
      EXPECT_FALSE(tUseckaTerenu::Krizi(u->Bod1()->X, u->Bod1()->Y, u->Bod2()->X, u->Bod2()->Y, v->Bod1()->X,
                                        v->Bod1()->Y, v->Bod2()->X, v->Bod2()->Y))
          << u->b1 << '-' << u->b2 << " crosses " << v->b1 << '-' << v->b2;
  }
  EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 3u) << "C-D-P, and A-B with the wall below";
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

std::vector<tBodTerenu*> NahodneBody(tSitTerenuTestu& s, Integer aPocet, const tDialogPropojeni& aVolby = Volby(5)) {
  tGeneratorNahody nahoda(17);
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < aPocet; ++i)
    body.push_back(s.Bod(nahoda.Random() * 50, nahoda.Random() * 50, nahoda.Random() * 3));
  s.Spoj(body[0], body[1]);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, aVolby, Nikdy);
  return body;
}

TEST(PropojeniBodu, NahodnaSitJeRovinna) {
  tSitTerenuTestu s;
  NahodneBody(s, 60);
  // The network the joining made when it still walked every point and line for every
  // question (91 triangles, 152 lines): searching through the grid must not change it;
  // the gaps it left are closed after it, and where it closed triangles under 5 degrees
  // it is made again without them.
  EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 100u);
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 161u);
  OverSit(s, QStringLiteral("sit.txt"));
}

// The lines and triangles of a run come into the terrain together at its end: each point
// lists exactly its lines, clockwise, each line knows its triangles and they know it, and
// one undo step takes the whole run back, also when the run was stopped on its way.
TEST(PropojeniBodu, SitPrvkuPoBehuAJedenKrokZpet) {
  for (const Integer kroku : {1, 25, 1000}) {
    tSitTerenuTestu s;
    QStringList zaznam;
    tTestOknoProjektu okno(s.Pr, s.T->Prvky.get(), toTeren, zaznam, QStringLiteral("teren"));
    tGeneratorNahody nahoda(17);
    for (Integer i = 0; i < 60; ++i) s.Bod(nahoda.Random() * 50, nahoda.Random() * 50, nahoda.Random() * 3);
    const std::vector<tBodTerenu*> body = s.Prvky<tBodTerenu>();
    s.Spoj(body[0], body[1]);
    const Integer krokuZpetPred = s.Pr.UndoData->Count();
    Integer zbyva = kroku;
    PropojVsechnyBody(s.Pr, &okno, *s.T, Volby(5), [&] { return --zbyva <= 0; });
    const std::vector<tUseckaTerenu*> usecky = s.Prvky<tUseckaTerenu>();
    const std::vector<tTrojuhelnikTerenu*> trojuhelniky = s.Prvky<tTrojuhelnikTerenu>();
    EXPECT_GT(usecky.size(), 1u) << kroku;
    if (kroku == 1000) EXPECT_EQ(trojuhelniky.size(), 100u);
    for (tBodTerenu* b : body) {
      std::vector<Integer> ocekavane, seznam;
      for (const tUseckaTerenu* u : usecky)
        if (u->ObsahujeBod(b->IdPrvku())) ocekavane.push_back(u->IdPrvku());
      for (Integer i = 0; i < b->SeznamHran.Count(); ++i) seznam.push_back(b->SeznamHran.DEJ(i));
      std::vector<Integer> serazeny = seznam;
      std::sort(serazeny.begin(), serazeny.end());
      EXPECT_EQ(serazeny, ocekavane) << kroku << " point " << b->IdPrvku();
      const auto uhel = [&](Integer aId) {
        const tBodTerenu* d = static_cast<tUseckaTerenu*>(s.T->Prvky->NajdiPrvek(aId))->DejDruhyBodp(b->IdPrvku());
        return UhelVektoru(d->X - b->X, d->Y - b->Y);
      };
      EXPECT_TRUE(std::is_sorted(seznam.begin(), seznam.end(), [&](Integer x, Integer y) { return uhel(x) > uhel(y); }))
          << kroku << " point " << b->IdPrvku();
    }
    for (tUseckaTerenu* u : usecky) {
      const auto strana = std::count_if(trojuhelniky.begin(), trojuhelniky.end(),
                                        [&](const tTrojuhelnikTerenu* t) { return t->JsemToJa2(u->b1, u->b2); });
      if (kroku == 1000) {
        EXPECT_EQ(u->Sousedi & 3, std::min<decltype(strana)>(strana, 2)) << u->b1 << '-' << u->b2;
        EXPECT_TRUE(u->Sousedi & 8) << u->b1 << '-' << u->b2;
      }
      for (Integer i = 0; i < (u->Sousedi & 3); ++i) {
        tTrojuhelnikTerenu* t = u->SousedniTrojuhelniky[static_cast<size_t>(i)];
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->JsemToJa2(u->b1, u->b2));
        EXPECT_GE(t->UseckyTrojuhelnika().IndexUsecky(u), 0);
      }
    }
    EXPECT_EQ(s.Pr.UndoData->Count(), krokuZpetPred + 1) << kroku;
    s.Pr.Undo(okno);
    EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 1u) << kroku;
    EXPECT_TRUE(s.Prvky<tTrojuhelnikTerenu>().empty()) << kroku;
    s.Pr.Redo(okno);
    EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), usecky.size()) << kroku;
    EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), trojuhelniky.size()) << kroku;
  }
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

// Survey grids joined from one line drawn by hand: the shortest-first order walls itself
// off around part of a grid, and what it leaves open is closed, so the triangles cover
// the points' hull and every point is joined.
void OverPokryti(const tSitTerenuTestu& s, const std::string& aPripad) {
  const tPokrytiTerenu p = PokrytiTerenu(*s.T);
  EXPECT_GT(p.Obal, 0) << aPripad;
  EXPECT_NEAR(p.Trojuhelniky, p.Obal, 1e-9 * p.Obal) << aPripad;
  EXPECT_EQ(p.BezUsecky, 0) << aPripad;
}

TEST(PropojeniBodu, MrizkaZamereniBezDer) {
  for (Integer n = 4; n <= 10; ++n)
    for (const auto& [dx, dy] : {std::pair{5.0, 5.0}, std::pair{5.0, 6.0}})
      for (const Double sklon : {0.0, 1 / 15.0}) {
        const std::string pripad = std::to_string(n) + "x" + std::to_string(n) + " by " + std::to_string(dx) + "x" +
                                   std::to_string(dy) + (sklon > 0 ? " sloped" : " flat");
        tSitTerenuTestu s;
        std::vector<tBodTerenu*> body;
        for (Integer j = 0; j < n; ++j)
          for (Integer i = 0; i < n; ++i) body.push_back(s.Bod(i * dx, j * dy, 10 + sklon * j * dy));
        const tUseckaTerenu* rucni = s.Spoj(body[0], body[1]);
        PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
        OverPokryti(s, pripad);
        EXPECT_NE(s.T->Prvky->NajdiPrvek(rucni->IdPrvku()), nullptr) << pripad;
        if (n == 6 || n == 10) OverSit(s, QStringLiteral("mrizka%1_%2.txt").arg(n).arg(dy + 10 * sklon));
      }
}

// A surveyed slope of 1 : 15 with a hollow, 61 points 5 m apart across it and 6 m up it:
// covered whole, and a section across the hollow runs over the terrain without a break.
TEST(PropojeniBodu, SvahSProhlubniBezDer) {
  tSitTerenuTestu s;
  std::vector<tBodTerenu*> body;
  for (Integer j = 0; j < 9; ++j)
    for (Integer i = 0; i < 7; ++i) {
      // The two upper corners were not surveyed.
      if (j == 8 && (i == 0 || i == 6)) continue;
      const Double x = 5.0 * i, y = 6.0 * j;
      const Double prohlubne = 1.2 * std::exp(-((x - 15) * (x - 15) + (y - 24) * (y - 24)) / 60);
      body.push_back(s.Bod(x, y, 250 + y / 15 - prohlubne));
    }
  ASSERT_EQ(body.size(), 61u);
  s.Spoj(body[0], body[1]);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), Nikdy);
  OverPokryti(s, "slope");
  OverSit(s, QStringLiteral("svah.txt"));
  for (const Double y : {7.3, 14.9, 21.5, 25.2, 33.7}) {
    tTerenPrurezCely prurez(s.T);
    prurez.PridejSegment(0, 0, 0, y, 30, y);
    prurez.Casti().Serad();
    ASSERT_FALSE(prurez.Casti().empty()) << y;
    Double konec = 0;
    for (const auto& c : prurez.Casti()) {
      EXPECT_NEAR(c->fPoziceOd, konec, 1e-9) << "a gap in the section at y = " << y;
      konec = c->fPoziceDo;
    }
    EXPECT_NEAR(konec, 30, 1e-9) << y;
  }
}

// The smallest inner angle of the terrain's triangles, degrees.
Double NejmensiUhelTrojuhelniku(const tSitTerenuTestu& s) {
  Double nejmensi = 180;
  for (const tTrojuhelnikTerenu* t : s.Prvky<tTrojuhelnikTerenu>()) {
    std::array<const tBodTerenu*, 3> v{};
    for (size_t i = 0; i < 3; ++i) v[i] = static_cast<const tBodTerenu*>(s.T->Prvky->NajdiPrvek(t->Body[i]));
    for (size_t i = 0; i < 3; ++i) {
      const tBodTerenu &A = *v[i], &B = *v[(i + 1) % 3], &C = *v[(i + 2) % 3];
      nejmensi =
          std::min(nejmensi, UhelMeziVektory(B.X - A.X, B.Y - A.Y, C.X - A.X, C.Y - A.Y) * 180 / std::numbers::pi);
    }
  }
  return nejmensi;
}

// Points on two circles round one centre, joined from a line drawn by hand: every point
// joins, the triangles cover the ring between the circles whole, none is narrower than
// the smallest angle asked for, and the inner disc stays open only where no triangle of
// that angle fits into it (the inner points lie on one circle, so every triangle there
// has an angle of 180 degrees over their count).
TEST(PropojeniBodu, BodyVKruhu) {
  enum tRucni { Radialni, Vnejsi, Tetiva };
  const struct {
    const char* Nazev;
    Integer Vnitrnich, Vnejsich;
    // The outer points turned by this share of their step.
    Double Pootoceni;
    tRucni Rucni;
    Double MinUhel;
  } pripady[] = {
      {"24 + 24", 24, 24, 0, Radialni, 5},
      {"12 + 36", 12, 36, 0, Radialni, 5},
      {"24 + 24 turned, from an outer side", 24, 24, 0.5, Vnejsi, 5},
      {"16 + 36 turned", 16, 36, 0.5, Radialni, 5},
      {"12 + 24 with a chord across the ring", 12, 24, 0, Tetiva, 5},
      {"24 + 24 at 10 degrees", 24, 24, 0, Radialni, 10},
  };
  for (const auto& p : pripady) {
    tSitTerenuTestu s;
    std::vector<tBodTerenu*> vnitrni, vnejsi;
    // Off the origin, as surveyed places are.
    const Double cx = 1000, cy = 2000, krok1 = 2 * std::numbers::pi / p.Vnitrnich,
                 krok2 = 2 * std::numbers::pi / p.Vnejsich;
    for (Integer i = 0; i < p.Vnitrnich; ++i)
      vnitrni.push_back(s.Bod(cx + 10 * std::cos(i * krok1), cy + 10 * std::sin(i * krok1), 100));
    for (Integer i = 0; i < p.Vnejsich; ++i)
      vnejsi.push_back(
          s.Bod(cx + 20 * std::cos((i + p.Pootoceni) * krok2), cy + 20 * std::sin((i + p.Pootoceni) * krok2), 101));
    if (p.Rucni == Radialni) s.Spoj(vnitrni[0], vnejsi[0]);
    if (p.Rucni == Vnejsi) s.Spoj(vnejsi[0], vnejsi[1]);
    if (p.Rucni == Tetiva) s.Spoj(vnejsi[2], vnejsi[size_t(p.Vnejsich / 4 + 2)]);
    PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(p.MinUhel), Nikdy);
    const tPokrytiTerenu k = PokrytiTerenu(*s.T);
    const Double disk = p.Vnitrnich / 2.0 * 100 * std::sin(krok1);
    const Boolean diskZaplnitelny = 180.0 / p.Vnitrnich >= p.MinUhel;
    EXPECT_EQ(k.BezUsecky, 0) << p.Nazev;
    if (diskZaplnitelny) {
      EXPECT_NEAR(k.Trojuhelniky, k.Obal, 1e-9 * k.Obal) << p.Nazev;
    } else {
      EXPECT_GE(k.Trojuhelniky, k.Obal - disk - 1e-9 * k.Obal) << p.Nazev << ": a hole outside the inner disc";
    }
    EXPECT_GE(NejmensiUhelTrojuhelniku(s), p.MinUhel * (1 - 1e-9)) << p.Nazev;
    OverSit(s, QStringLiteral("kruh.txt"));
  }
}

// The user stopped the run: what it made stays, and nothing is added past it.
TEST(PropojeniBodu, ZastavenyBehNicNedoplnuje) {
  tSitTerenuTestu s;
  std::vector<tBodTerenu*> body;
  for (Integer j = 0; j < 6; ++j)
    for (Integer i = 0; i < 6; ++i) body.push_back(s.Bod(5.0 * i, 5.0 * j, 10));
  s.Spoj(body[0], body[1]);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, Volby(5), [] { return true; });
  EXPECT_LE(s.Prvky<tUseckaTerenu>().size(), 3u);
}

// --- the networks kept as golden files: a faster joining must make the same ---

// The network by the points' order of making (from 0): a line "T a b c" for every
// triangle and "U a b" for every line (with " h" when it is smooth), each sorted.
QByteArray SitJakoText(const tSitTerenuTestu& s) {
  std::unordered_map<Integer, int> poradi;
  for (const tBodTerenu* b : s.Prvky<tBodTerenu>()) poradi.emplace(b->IdPrvku(), static_cast<int>(poradi.size()));
  const auto bod = [&](Integer aId) {
    const auto i = poradi.find(aId);
    return i == poradi.end() ? -1 : i->second;
  };
  std::vector<std::array<int, 3>> trojuhelniky;
  for (const tTrojuhelnikTerenu* t : s.Prvky<tTrojuhelnikTerenu>()) {
    std::array<int, 3> k{bod(t->Body[0]), bod(t->Body[1]), bod(t->Body[2])};
    std::sort(k.begin(), k.end());
    trojuhelniky.push_back(k);
  }
  std::vector<std::array<int, 3>> usecky;
  for (const tUseckaTerenu* u : s.Prvky<tUseckaTerenu>()) {
    const int a = bod(u->b1), b = bod(u->b2);
    usecky.push_back({std::min(a, b), std::max(a, b), u->Vyhladit ? 1 : 0});
  }
  std::sort(trojuhelniky.begin(), trojuhelniky.end());
  std::sort(usecky.begin(), usecky.end());
  QByteArray text;
  for (const auto& k : trojuhelniky) text += "T " + QByteArray::number(k[0]) + ' ' + QByteArray::number(k[1]) + ' ' + QByteArray::number(k[2]) + '\n';
  for (const auto& u : usecky) text += "U " + QByteArray::number(u[0]) + ' ' + QByteArray::number(u[1]) + (u[2] ? " h\n" : "\n");
  return text;
}

// Compares the network with its file in tests/data/propojeni; with TVL_ZAPSAT_ZLATE set,
// writes the file instead. Large networks keep their counts and digest only.
void OverZlatySoubor(const tSitTerenuTestu& s, const QString& aJmeno) {
  const QByteArray sit = SitJakoText(s);
  const bool velka = sit.size() > 200'000;
  const QByteArray obsah =
      velka ? "radku " + QByteArray::number(sit.count('\n')) + "\nsha256 " +
                  QCryptographicHash::hash(sit, QCryptographicHash::Sha256).toHex() + '\n'
            : sit;
  const QString soubor = SlozkaTestovacichDat() + QStringLiteral("propojeni/") + aJmeno + QStringLiteral(".txt");
  QFile f(soubor);
  if (qEnvironmentVariableIsSet("TVL_ZAPSAT_ZLATE")) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << soubor.toStdString();
    f.write(obsah);
    return;
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
  const QByteArray zlaty = f.readAll();
  if (zlaty == obsah) return;
  ADD_FAILURE() << aJmeno.toStdString() << " differs from its golden file";
  if (!velka) {
    // The first line that differs tells more than the whole file.
    const QList<QByteArray> a = zlaty.split('\n'), b = obsah.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) {
        ADD_FAILURE() << "line " << i + 1 << ": expected \"" << a[i].toStdString() << "\", got \"" << b[i].toStdString() << '"';
        break;
      }
  }
}

// The gaps are closed without triangles narrower than asked for, and at the dialog's
// usual angle no point is left on no line.
void OverUhelABody(const tSitTerenuTestu& s, Double aMinUhel, const QString& aJmeno) {
  EXPECT_GE(NejmensiUhelTrojuhelniku(s), aMinUhel * (1 - 1e-9)) << aJmeno.toStdString();
  if (aMinUhel <= 5) {
    EXPECT_EQ(PokrytiTerenu(*s.T).BezUsecky, 0) << aJmeno.toStdString();
  }
}

tDialogPropojeni SVolbami(const tVolbyPropojeni& aVolby) {
  return [aVolby](Integer, Integer, tVolbyPropojeni& v) {
    v = aVolby;
    return true;
  };
}

void PropojSVolbami(tSitTerenuTestu& s, const tVolbyPropojeni& aVolby) {
  PropojVsechnyBody(s.Pr, nullptr, *s.T, SVolbami(aVolby), [] { return false; });
}

tVolbyPropojeni VolbyUhlu(Double aMinUhel) {
  tVolbyPropojeni v;
  v.MinUhel = aMinUhel;
  return v;
}

// The small networks of the joining's own tests.
TEST(PropojeniBoduZlate, MaleSite) {
  // The unit square A, B, C, D with one diagonal.
  static const auto ctverec = [](tSitTerenuTestu& s, size_t a, size_t b) {
    const std::array<tBodTerenu*, 4> v{s.Bod(0, 0), s.Bod(1, 0), s.Bod(1, 1), s.Bod(0, 1)};
    s.Spoj(v[a], v[b]);
  };
  const struct {
    const char* Jmeno;
    std::function<void(tSitTerenuTestu&)> Sit;
    Double MinUhel;
  } pripady[] = {
      {"ctverec_ac", [](tSitTerenuTestu& s) { ctverec(s, 0, 2); }, 5},
      {"ctverec_bd", [](tSitTerenuTestu& s) { ctverec(s, 1, 3); }, 5},
      {"uhel60", [](tSitTerenuTestu& s) { ctverec(s, 0, 2); }, 60},
  };
  for (const auto& p : pripady) {
    tSitTerenuTestu s;
    p.Sit(s);
    PropojSVolbami(s, VolbyUhlu(p.MinUhel));
    OverZlatySoubor(s, QString::fromLatin1(p.Jmeno));
  }
}

// Random points from one line between the first two, under each option: as the
// joining's own tests make them (60 and 120 over 50 m), and as its benchmark does (1,000
// and 10,000 over 100 m with heights up to 5 m).
TEST(PropojeniBoduZlate, NahodneBody) {
  tVolbyPropojeni vrstevnice, vyhladit;
  vrstevnice.Vrstevnice = true;
  vyhladit.Vyhladit = true;
  const std::pair<const char*, tVolbyPropojeni> volby[] = {
      {"uhel5", VolbyUhlu(5)}, {"uhel20", VolbyUhlu(20)}, {"vrstevnice", vrstevnice}, {"vyhladit", vyhladit}};
  for (const auto& [jmeno, v] : volby) {
    for (const Integer pocet : {60, 120}) {
      tSitTerenuTestu s;
      NahodneBody(s, pocet, SVolbami(v));
      OverZlatySoubor(s, QStringLiteral("test%1_%2").arg(pocet).arg(QString::fromLatin1(jmeno)));
      OverUhelABody(s, v.MinUhel, QStringLiteral("test%1_%2").arg(pocet).arg(QString::fromLatin1(jmeno)));
    }
    for (const Integer pocet : {1000, 10000}) {
      tSitTerenuTestu s;
      tGeneratorNahody nahoda(9);
      std::vector<tBodTerenu*> body;
      for (Integer i = 0; i < pocet; ++i) {
        const Double x = nahoda.Random() * 100, y = nahoda.Random() * 100;
        body.push_back(s.Bod(x, y, nahoda.Random() * 5));
      }
      s.Spoj(body[0], body[1]);
      PropojSVolbami(s, v);
      OverZlatySoubor(s, QStringLiteral("bench%1_%2").arg(pocet).arg(QString::fromLatin1(jmeno)));
      OverUhelABody(s, v.MinUhel, QStringLiteral("bench%1_%2").arg(pocet).arg(QString::fromLatin1(jmeno)));
    }
  }
}

// A survey grid, where many points lie at equal distances from a line: of those the
// joining takes the one it always took.
TEST(PropojeniBoduZlate, MrizkaZamereni) {
  tVolbyPropojeni vrstevnice;
  vrstevnice.Vrstevnice = true;
  const std::pair<const char*, tVolbyPropojeni> volby[] = {{"uhel5", VolbyUhlu(5)}, {"vrstevnice", vrstevnice}};
  for (const auto& [jmeno, v] : volby) {
    tSitTerenuTestu s;
    std::vector<tBodTerenu*> body;
    for (Integer j = 0; j < 16; ++j)
      for (Integer i = 0; i < 25; ++i) body.push_back(s.Bod(i, j, 0.1 * ((i * 7 + j * 3) % 5)));
    s.Spoj(body[0], body[26]);
    PropojSVolbami(s, v);
    OverZlatySoubor(s, QStringLiteral("mrizka_%1").arg(QString::fromLatin1(jmeno)));
    OverUhelABody(s, v.MinUhel, QStringLiteral("mrizka_%1").arg(QString::fromLatin1(jmeno)));
  }
}

}  // namespace
