/*
 * Checks guide lines from creation to drawing: snapping to a strand or a crossing, the second
 * point, streams of different versions, copying, the limit per kind and the drawing calls. Small
 * helpers build a line from its kind, base point and a setter for the fields of that kind, so that
 * a case fits in one table row. Whole lists are compared as a string of kind digits or as the
 * bytes they write. The limits sit in the global configuration, so tests that change them hold a
 * guard object that puts the old values back.
 */
#include "project/VodiciCary.h"

#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/tests/PrekresleniTestu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The setter runs last, on a line that already has its base point. With no setter the line keeps
// the values it was created with.
std::unique_ptr<tVodiciCara> Cara(tDruhVodiciCary aDruh, Double sx, Double sy,
                                  const std::function<void(tVodiciCara&)>& aNastav = {}) {
  auto c = VytvorVodiciCaru(aDruh);
  c->NastavStred(sx, sy);
  if (aNastav) aNastav(*c);
  return c;
}

// Serves the horizontal and the vertical kind, which share one class. The cast is unchecked, so
// the setter must be paired with one of these two kinds in Cara; the same care applies to the two
// setters below. Values are captured by copy because the lambda outlives this call.
auto Osova(Double v, Boolean obe) {
  return [=](tVodiciCara& c) {
    auto& o = static_cast<tVodiciCaraOsova&>(c);
    o.Vzdalenost = v;
    o.ObeStrany = obe;
  };
}

// The angle is in degrees; the offset is measured along the normal of the line.
auto Sikma(Double uhel, Double v, Boolean obe) {
  return [=](tVodiciCara& c) {
    auto& s = static_cast<tVodiciCaraSikmaPrimka&>(c);
    s.Uhel = uhel;
    s.Vzdalenost = v;
    s.ObeStrany = obe;
  };
}

auto Polomer(Double r) {
  return [=](tVodiciCara& c) { static_cast<tVodiciCaraKruznice&>(c).Polomer = r; };
}

// The configured maxima, restored after the test.
class tMaxima {
public:
  // The initializer copies the whole configuration before the body overwrites the four limits, so
  // the old values are kept. The local must be a reference, or the new limits would go into a
  // copy.
  tMaxima(int32_t aVodorovne, int32_t aSvisle, int32_t aSikme, int32_t aKruznice) : fPuvodni(Konfigurace()) {
    tConfig& k = Konfigurace();
    k.VodiciCaryMaxVodorovnychPrimek = aVodorovne;
    k.VodiciCaryMaxSvislychPrimek = aSvisle;
    k.VodiciCaryMaxSikmychPrimek = aSikme;
    k.VodiciCaryMaxKruznic = aKruznice;
  }
  ~tMaxima() {
    // Puts back just the four limits, not the whole saved copy, so that any other setting changed
    // meanwhile stays as it is.
    tConfig& k = Konfigurace();
    k.VodiciCaryMaxVodorovnychPrimek = fPuvodni.VodiciCaryMaxVodorovnychPrimek;
    k.VodiciCaryMaxSvislychPrimek = fPuvodni.VodiciCaryMaxSvislychPrimek;
    k.VodiciCaryMaxSikmychPrimek = fPuvodni.VodiciCaryMaxSikmychPrimek;
    k.VodiciCaryMaxKruznic = fPuvodni.VodiciCaryMaxKruznic;
  }

private:
  tConfig fPuvodni;
};

// Kinds 0 to 3 are one digit each, so a character's position is the line's index: "03" is a
// horizontal line followed by a circle.
QString Druhy(const tVodiciCary& s) {
  QString t;
  for (Integer i = 0; i < s.Count(); ++i) t += QString::number(s.Items(i)->DejDruh());
  return t;
}

// Writing leaves the position at the end of the stream, so it is set back to 0 before the bytes
// are read out.
QByteArray Bajty(const tVodiciCary& s) {
  TMemoryStream m;
  s.Put(m);
  QByteArray b(static_cast<int>(m.Size()), '\0');
  m.SetPosition(0);
  m.ReadBuffer(b.data(), b.size());
  return b;
}

}  // namespace

TEST(VodiciCary, NewLinesStartWithTheirOwnValuesAndUnknownKindsGiveNothing) {
  // The valid kinds are 0 to 3; these values lie on both sides of that range and must give null
  // instead of a line.
  for (Integer d : {-1, 4, 255}) EXPECT_EQ(VytvorVodiciCaru(d), nullptr) << d;
  auto v = VytvorVodiciCaru(vCaraVodorovnaPrimka);
  EXPECT_TRUE(static_cast<tVodiciCaraOsova&>(*v).ObeStrany);
  EXPECT_FALSE(v->Zobrazovat);
  auto s = VytvorVodiciCaru(vCaraSikmaPrimka);
  EXPECT_FALSE(static_cast<tVodiciCaraSikmaPrimka&>(*s).ObeStrany);
  for (Integer d = 0; d < 4; ++d) EXPECT_EQ(VytvorVodiciCaru(d)->DejDruh(), d);
}

// The nearest point each kind offers to a lone point, from an open limit.
TEST(VodiciCary, SnappingToOneLineTakesTheNearestPointOfItsStrands) {
  // Each component of a unit vector at 45 degrees, about 0.7071. The left normal of that direction
  // is (-r2, r2).
  const Double r2 = std::sqrt(0.5);
  struct Pripad {
    const char* popis;
    std::unique_ptr<tVodiciCara> cara;
    Double bx, by, x, y;
  };
  // In the first row the strands lie at y = 22 and y = 18. From y = 20.5 they are 1.5 and 2.5
  // away, so 22 wins. In the mirror row the point (1, -0.9) is projected on the direction (1, -1),
  // which gives (0.95, -0.95).
  Pripad pripady[] = {
      {"both-sided horizontal at 2: +0.5 goes to +2", Cara(vCaraVodorovnaPrimka, 10, 20, Osova(2, true)), 13, 20.5, 13, 22},
      {"both-sided horizontal at 2: -0.5 goes to -2", Cara(vCaraVodorovnaPrimka, 10, 20, Osova(2, true)), 13, 19.5, 13, 18},
      {"one-sided horizontal keeps the signed offset", Cara(vCaraVodorovnaPrimka, 10, 20, Osova(2, false)), 13, 19.5, 13, 22},
      {"horizontal at 0 has one strand", Cara(vCaraVodorovnaPrimka, 10, 20, Osova(0, true)), 1, 21, 1, 20},
      {"vertical at -3 both sides", Cara(vCaraSvislaPrimka, 10, 20, Osova(-3, true)), 12, 0, 13, 0},
      {"45 degrees through the start", Cara(vCaraSikmaPrimka, 0, 0, Sikma(45, 0, false)), 1, 0, 0.5, 0.5},
      {"45 degrees moved 1 along its left normal", Cara(vCaraSikmaPrimka, 0, 0, Sikma(45, 1, false)), -r2, r2, -r2, r2},
      {"the offset strand on the other side", Cara(vCaraSikmaPrimka, 0, 0, Sikma(45, 1, false)), r2, -r2, r2, -r2},
      {"the mirror at -45 degrees", Cara(vCaraSikmaPrimka, 0, 0, Sikma(45, 0, true)), 1, -0.9, 0.95, -0.95},
      {"180 degrees has no mirror", Cara(vCaraSikmaPrimka, 0, 5, Sikma(180, 0, true)), 3, 1, 3, 5},
      {"circle: along the ray from the centre", Cara(vCaraKruznice, 1, 1, Polomer(5)), 4, 5, 4, 5},
      {"circle: from the centre straight up", Cara(vCaraKruznice, 1, 1, Polomer(5)), 1, 1, 1, 6},
      {"circle of radius 0 offers its centre", Cara(vCaraKruznice, 1, 1, Polomer(0)), 3, 1, 1, 1},
  };
  for (const Pripad& p : pripady) {
    // The limit goes in and comes out as a squared distance: the first row returns 1.5 * 1.5 =
    // 2.25. The -99 would show through if no point were written.
    Double x = -99, y = -99, d = 1e10;
    p.cara->ZkusPrichytit(p.bx, p.by, x, y, d);
    EXPECT_NEAR(x, p.x, 1e-9) << p.popis;
    EXPECT_NEAR(y, p.y, 1e-9) << p.popis;
    EXPECT_NEAR(d, (p.bx - p.x) * (p.bx - p.x) + (p.by - p.y) * (p.by - p.y), 1e-9) << p.popis;
  }
}

TEST(VodiciCary, SnappingKeepsTheResultUnlessStrictlyNearer) {
  auto c = Cara(vCaraVodorovnaPrimka, 0, 0, Osova(1, false));
  // The strand is at y = 1 and the point at y = 0.5, so the squared distance is exactly 0.25,
  // equal to the limit. An equal distance must leave all three results alone.
  Double x = 7, y = 8, d = 0.25;
  c->ZkusPrichytit(0, 0.5, x, y, d);
  EXPECT_EQ(x, 7) << "0.5 away is not below a limit of 0.5";
  EXPECT_EQ(d, 0.25);
  tVodiciCary s;
  s.Add(Cara(vCaraVodorovnaPrimka, 0, 0, Osova(1, false)));
  // The strands at y = 1 and y = -1 are both 1 away from (5, 0). The second is not strictly
  // nearer, so the first one's point stays.
  s.Add(Cara(vCaraVodorovnaPrimka, 0, 0, Osova(-1, false)));
  x = y = 0;
  d = 10;
  s.ZkusPrichytitKCaram(5, 0, x, y, d);
  EXPECT_EQ(y, 1) << "of two equally near lines the earlier stays";
  EXPECT_EQ(d, 1);
}

TEST(VodiciCary, CrossingsOfPairsInListOrder) {
  struct Pripad {
    const char* popis;
    // The cases hold functions that build lines, because a vector of unique pointers cannot be
    // filled from a braced list, which copies its elements.
    std::vector<std::function<std::unique_ptr<tVodiciCara>()>> cary;
    Double bx, by;
    Boolean nalezen;
    Double x, y;
  };
  // The two circles of radius 5 have centres 8 apart, so they cross at x = 4 and y = 3 or -3, by
  // the 3-4-5 triangle; from (4, -2) the lower one is nearer. The line and circle cross at x = 2
  // and x = -2, and from (-1.5, 0.2) the left one is nearer.
  const Pripad pripady[] = {
      {"a line alone has no crossing, not even with its mirror",
       {[] { return Cara(vCaraSikmaPrimka, 2, 3, Sikma(45, 0, true)); }}, 2, 3.1, false, 0, 0},
      {"paired with another straight line, its own strands cross at the start",
       {[] { return Cara(vCaraSikmaPrimka, 2, 3, Sikma(45, 0, true)); },
        [] { return Cara(vCaraSvislaPrimka, 50, 0, Osova(0, false)); }}, 2, 3.1, true, 2, 3},
      {"two parallel horizontal lines never cross",
       {[] { return Cara(vCaraVodorovnaPrimka, 0, 0, Osova(0, false)); },
        [] { return Cara(vCaraVodorovnaPrimka, 0, 4, Osova(0, false)); }}, 0, 1, false, 0, 0},
      {"horizontal and vertical",
       {[] { return Cara(vCaraVodorovnaPrimka, 0, 1, Osova(0, false)); },
        [] { return Cara(vCaraSvislaPrimka, 2, 0, Osova(0, false)); }}, 2.2, 1.3, true, 2, 1},
      {"the both-sided strands cross the other line too",
       {[] { return Cara(vCaraVodorovnaPrimka, 0, 0, Osova(3, true)); },
        [] { return Cara(vCaraSvislaPrimka, 2, 0, Osova(0, false)); }}, 2, -2, true, 2, -3},
      {"a line and a circle",
       {[] { return Cara(vCaraVodorovnaPrimka, 0, 0, Osova(0, false)); },
        [] { return Cara(vCaraKruznice, 0, 0, Polomer(2)); }}, -1.5, 0.2, true, -2, 0},
      {"a circle and a line, the other way round",
       {[] { return Cara(vCaraKruznice, 0, 0, Polomer(2)); },
        [] { return Cara(vCaraSvislaPrimka, 0, 0, Osova(0, false)); }}, 0.1, 1.5, true, 0, 2},
      {"two circles",
       {[] { return Cara(vCaraKruznice, 0, 0, Polomer(5)); },
        [] { return Cara(vCaraKruznice, 8, 0, Polomer(5)); }}, 4, -2, true, 4, -3},
      {"a circle of radius 0 takes part in no crossing",
       {[] { return Cara(vCaraKruznice, 0, 0, Polomer(0)); },
        [] { return Cara(vCaraVodorovnaPrimka, 0, 0, Osova(0, false)); }}, 0, 0, false, 0, 0},
      {"concentric circles give none",
       {[] { return Cara(vCaraKruznice, 0, 0, Polomer(1)); },
        [] { return Cara(vCaraKruznice, 0, 0, Polomer(2)); }}, 1, 0, false, 0, 0},
  };
  for (const Pripad& p : pripady) {
    tVodiciCary s;
    for (const auto& f : p.cary) s.Add(f());
    // Unlike the snapping to lines, this call does not take d as a limit: it starts at 0 here and
    // crossings are still found.
    Double x = -7, y = -8, d = 0;
    s.ZkusPrichytitKPrusecikuCar(p.bx, p.by, x, y, d);
    // With no crossing, d comes back as 1e20 and x and y are untouched, so a caller has to look at
    // d before using the point.
    if (!p.nalezen) {
      EXPECT_EQ(d, 1e20) << p.popis;
      EXPECT_EQ(x, -7) << p.popis;
      EXPECT_EQ(y, -8) << p.popis;
      continue;
    }
    EXPECT_NEAR(x, p.x, 1e-9) << p.popis;
    EXPECT_NEAR(y, p.y, 1e-9) << p.popis;
    EXPECT_NEAR(d, (p.bx - p.x) * (p.bx - p.x) + (p.by - p.y) * (p.by - p.y), 1e-9) << p.popis;
  }
}

TEST(VodiciCary, SecondPointTurnsAngledLinesAndSizesCircles) {
  struct Pripad {
    Double x, y, uhel;
  };
  // The fourth point lies a hair below the axis. Its angle is a tiny negative number, and adding
  // 360 to that would round to 360 itself, outside the half-open range, so 0 is expected. The last
  // point is almost on the base, too close to give a direction, and the old 33 degrees stay
  // instead of 45.
  for (const Pripad& p : {Pripad{1, 1, 45}, Pripad{-1, 0, 180}, Pripad{0, -2, 270}, Pripad{1, -1e-17, 0},
                          Pripad{0.000005, 0.000005, 33}}) {
    auto c = Cara(vCaraSikmaPrimka, 0, 0, Sikma(33, 0, false));
    c->NastavDruhyBod(p.x, p.y);
    const Double u = static_cast<tVodiciCaraSikmaPrimka&>(*c).Uhel;
    EXPECT_NEAR(u, p.uhel, 1e-9) << p.x << "," << p.y;
    EXPECT_TRUE(u >= 0 && u < 360);
  }
  auto k = Cara(vCaraKruznice, 1, 1, Polomer(9));
  // From (1, 1) to (4, 5) is 3 across and 4 up, so the radius becomes 5.
  k->NastavDruhyBod(4, 5);
  EXPECT_EQ(static_cast<tVodiciCaraKruznice&>(*k).Polomer, 5);
  auto h = Cara(vCaraVodorovnaPrimka, 1, 1, Osova(2, true));
  // A horizontal line takes nothing from a second point; its offset stays 2 although the point is
  // 4 above the base.
  h->NastavDruhyBod(4, 5);
  EXPECT_EQ(static_cast<tVodiciCaraOsova&>(*h).Vzdalenost, 2);
}

TEST(VodiciCary, RecordSizesAndTheOffsetOfAngledLinesByVersion) {
  tVodiciCary s;
  s.Add(Cara(vCaraVodorovnaPrimka, 1, 2, Osova(3, false)));
  s.Add(Cara(vCaraSvislaPrimka, 1, 2, Osova(3, true)));
  s.Add(Cara(vCaraSikmaPrimka, 1, 2, Sikma(30, 4, true)));
  s.Add(Cara(vCaraKruznice, 1, 2, Polomer(5)));
  s.Items(0)->Zobrazovat = true;
  const QByteArray b = Bajty(s);
  // The count takes 4 bytes. Each record starts with kind 4, flag 1 and base point 16, together
  // 21. An axis line adds an offset and a flag, 9; an angled one adds angle, offset and flag, 17;
  // a circle adds its radius, 8.
  EXPECT_EQ(b.size(), 4 + 30 + 30 + 38 + 29);
  EXPECT_EQ(b.mid(4, 4), QByteArray("\0\0\0\0", 4));
  EXPECT_EQ(b.at(8), 1) << "Zobrazovat follows the kind code";

  {
    tVodiciCary t;
    TMemoryStream m(std::vector<uint8_t>(b.begin(), b.end()));
    // The version has to be set before reading, since the layout of an angled record depends on
    // it.
    NastavVerziSouboru(m, 625, 0);
    t.Get(m);
    EXPECT_EQ(m.Zbyva(), 0);
    EXPECT_EQ(Bajty(t), b) << "write, read, write gives the same bytes";
    const auto& sikma = static_cast<const tVodiciCaraSikmaPrimka&>(*t.Items(2));
    EXPECT_EQ(sikma.Uhel, 30);
    EXPECT_EQ(sikma.Vzdalenost, 4);
    EXPECT_TRUE(sikma.ObeStrany);
    EXPECT_TRUE(t.Items(0)->Zobrazovat);
  }

  // An old angled record: kind, base, angle, both-sides flag; 30 bytes.
  TMemoryStream stary;
  stary.WriteValue<Integer>(1);
  stary.WriteValue<Integer>(vCaraSikmaPrimka);
  stary.WriteValue<Boolean>(false);
  stary.WriteValue<Double>(1);
  stary.WriteValue<Double>(2);
  stary.WriteValue<Double>(60);
  stary.WriteValue<Boolean>(true);
  // The same 30-byte record is read under two versions. At 480, 4 it is complete; at 480, 5 the
  // reader wants another Double, 8 bytes more than there are. The sign of the last value selects
  // the expected outcome.
  for (const auto& [verze, podverze, zbyva] : {std::tuple{480, 4, 0}, std::tuple{480, 5, -8}}) {
    tVodiciCary t;
    // The stream is used again in each turn, so it is rewound and given the version of that turn.
    stary.SetPosition(0);
    NastavVerziSouboru(stary, verze, podverze);
    if (zbyva < 0) {
      EXPECT_THROW(t.Get(stary), EReadError) << "4805 expects the offset";
      continue;
    }
    t.Get(stary);
    EXPECT_EQ(stary.Zbyva(), 0);
    const auto& sikma = static_cast<const tVodiciCaraSikmaPrimka&>(*t.Items(0));
    EXPECT_EQ(sikma.Uhel, 60);
    // A record without an offset gives a line through its base point.
    EXPECT_EQ(sikma.Vzdalenost, 0);
    EXPECT_TRUE(sikma.ObeStrany);
  }
}

TEST(VodiciCary, BadStreamsFailWithAMessage) {
  tVodiciCary s;
  s.Add(Cara(vCaraVodorovnaPrimka, 1, 2, Osova(3, false)));
  s.Add(Cara(vCaraKruznice, 1, 2, Polomer(5)));
  const QByteArray dobre = Bajty(s);

  // The kind code is read by its low byte.
  QByteArray vysokyBajt = dobre;
  // The count and the first record take 34 bytes, so byte 34 is the low byte of the second kind
  // and byte 35 the one above it. With 0x7F there the line must still be read as a circle.
  vysokyBajt[4 + 30 + 1] = 0x7F;
  // An unknown kind after the first line.
  QByteArray neznamy = dobre;
  neznamy[4 + 30] = 4;
  QByteArray mnoho = dobre;
  // Byte 3 is the highest byte of the count, so 2 lines become 268435458.
  mnoho[3] = 0x10;

  tVodiciCary t;
  TMemoryStream m1(std::vector<uint8_t>(vysokyBajt.begin(), vysokyBajt.end()));
  t.Get(m1);
  EXPECT_EQ(Druhy(t), QStringLiteral("03"));

  TMemoryStream m2(std::vector<uint8_t>(neznamy.begin(), neznamy.end()));
  try {
    t.Get(m2);
    ADD_FAILURE() << "an unknown kind is refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Neznámý druh vodící čáry."));
  }
  // The list held "03" from the stream before. Reading empties it first and does not bring the old
  // lines back on failure, so just the line read before the error is left.
  EXPECT_EQ(Druhy(t), QStringLiteral("0")) << "the lines read before stay";

  TMemoryStream m3(std::vector<uint8_t>(mnoho.begin(), mnoho.end()));
  EXPECT_THROW(t.Get(m3), EReadError) << "a count beyond the stream";
  // Cuts the stream at each length from nothing to one byte short. Even a cut exactly between the
  // two records must fail, because the count promises two.
  for (int n = 0; n < dobre.size(); ++n) {
    TMemoryStream m(std::vector<uint8_t>(dobre.begin(), dobre.begin() + n));
    EXPECT_THROW(t.Get(m), EStreamError) << "cut at " << n;
  }
}

TEST(VodiciCary, AssignCopiesLinesAndKindsOwnFieldsOnlyBetweenEqualKinds) {
  tVodiciCary zdroj;
  zdroj.Add(Cara(vCaraKruznice, 1, 2, Polomer(5)));
  zdroj.Add(Cara(vCaraSikmaPrimka, 3, 4, Sikma(10, 2, true)));
  zdroj.Add(Cara(vCaraSvislaPrimka, 5, 6, Osova(-1, false)));
  tVodiciCary cil;
  // Differs from the source on purpose, to show that copying the lines leaves this switch of the
  // target alone.
  cil.Prichytavat = false;
  cil.Add(Cara(vCaraVodorovnaPrimka, 0, 0));
  cil.Assign(&zdroj);
  EXPECT_EQ(Bajty(cil), Bajty(zdroj));
  EXPECT_FALSE(cil.Prichytavat);
  // Null is ignored; it does not empty the list.
  cil.Assign(nullptr);
  EXPECT_EQ(cil.Count(), 3);

  auto h = Cara(vCaraVodorovnaPrimka, 0, 0, Osova(7, false));
  auto v = Cara(vCaraSvislaPrimka, 8, 9, Osova(1, true));
  v->Zobrazovat = true;
  // Both lines are of the same C++ class, so the kind code decides, not the class. The base point
  // and the visibility are copied, while the offset stays 7 and does not become 1.
  h->Assign(v.get());
  EXPECT_EQ(h->StredX, 8);
  EXPECT_EQ(h->StredY, 9);
  EXPECT_TRUE(h->Zobrazovat);
  EXPECT_EQ(static_cast<tVodiciCaraOsova&>(*h).Vzdalenost, 7) << "a vertical line is another kind";
  EXPECT_FALSE(static_cast<tVodiciCaraOsova&>(*h).ObeStrany);
  h->Assign(nullptr);
  EXPECT_EQ(h->StredX, 8);
}

TEST(VodiciCary, RoomForANewLineKeepsTheNewestOfItsKind) {
  struct Pripad {
    int32_t max;
    Integer druh;
    const char* zbyva;
  };
  // Kinds in list order, oldest first: 0 1 0 2 0 3 0.
  const Pripad pripady[] = {
      {1, vCaraVodorovnaPrimka, "123"},   {0, vCaraVodorovnaPrimka, "123"},
      {3, vCaraVodorovnaPrimka, "12030"}, {5, vCaraVodorovnaPrimka, "0102030"},
      {1, vCaraSikmaPrimka, "010030"},    {1, 7, "0102030"},
  };
  for (const Pripad& p : pripady) {
    tMaxima maxima(p.max, p.max, p.max, p.max);
    tVodiciCary s;
    for (Integer d : {0, 1, 0, 2, 0, 3, 0}) s.Add(VytvorVodiciCaru(d));
    // Marks the newest horizontal line. Once two older lines are gone it moves from index 6 to
    // index 4, where the mark is looked for.
    s.Items(6)->StredX = 66;
    s.UvolniStareCary(p.druh);
    EXPECT_EQ(Druhy(s), QString::fromLatin1(p.zbyva)) << p.max << " of kind " << p.druh;
    if (p.max == 3) {
      EXPECT_EQ(s.Items(4)->StredX, 66) << "the newest remains";
    }
  }
  // Four different limits, so that a kind reading the limit of another would show.
  tMaxima maxima(1, 2, 3, 4);
  EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(vCaraVodorovnaPrimka), 1);
  EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(vCaraSvislaPrimka), 2);
  EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(vCaraSikmaPrimka), 3);
  EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(vCaraKruznice), 4);
  EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(4), 0);
}

TEST(VodiciCary, DrawingAtHalfOpacityInThePaletteColour) {
  tProjekt projekt;
  tPlatno kde;
  NastavPlatnoTestu(kde, projekt);
  kde.Pozadi = 0x00FFFFFF;
  tVodiciCary s;
  s.Add(Cara(vCaraVodorovnaPrimka, 10, 20, Osova(5, true)));
  s.Add(Cara(vCaraSvislaPrimka, 10, 20, Osova(0, true)));
  s.Add(Cara(vCaraSikmaPrimka, 50, 50, Sikma(90, 0, true)));
  s.Add(Cara(vCaraSikmaPrimka, 50, 50, Sikma(45, 10, true)));
  s.Add(Cara(vCaraKruznice, 30, 40, Polomer(0)));
  QList<Single> kryti;
  // Notes the opacity in force at each line drawn; the value after drawing would not tell, as it
  // is set back by then.
  struct tSledovany : tZaznamCacheCanvas {
    using tZaznamCacheCanvas::tZaznamCacheCanvas;
    QList<Single>* Kryti = nullptr;
    void Line(Double x1, Double y1, Double x2, Double y2) override {
      tZaznamCacheCanvas::Line(x1, y1, x2, y2);
      *Kryti << Opacity();
    }
  };
  auto c = std::make_unique<tSledovany>(&kde);
  c->Kryti = &kryti;
  // The plain pointer is taken before ownership moves to the drawing surface, so the log can still
  // be read afterwards.
  tSledovany* canvas = c.get();
  kde.NastavUniCanvas(std::move(c));
  // Starts from 0.8 and not 1 to show that the opacity is halved relative to the current one: the
  // lines come out at 0.4, and 0.8 is in force again afterwards.
  canvas->SetOpacity(0.8f);
  KresliVodiciCary(kde, s);
  EXPECT_FLOAT_EQ(canvas->Opacity(), 0.8f);
  // Horizontal 2, vertical 1, 90° with a mirror 2, 45° offset with a mirror 4.
  EXPECT_EQ(kryti.size(), 9);
  for (Single k : kryti) EXPECT_FLOAT_EQ(k, 0.4f);
  // A circle of radius 0 is still drawn, as an ellipse with equal corners, although it takes part
  // in no crossing.
  EXPECT_TRUE(canvas->Zaznam.contains(QStringLiteral("Ellipse 30,40 30,40"))) << canvas->Zaznam.join('\n').toStdString();
  EXPECT_EQ(canvas->XXPen.Color(), StandardniPaleta[75]);
  // The base is at y = 20 with offset 5 on both sides: the positive strand at 25 comes first, then
  // 15.
  const QStringList prvni = canvas->Zaznam.mid(0, 2);
  EXPECT_EQ(prvni, (QStringList{QStringLiteral("Line 0,25 100,25"), QStringLiteral("Line 0,15 100,15")}));

  canvas->Zaznam.clear();
  KresliVodiciCary(kde, tVodiciCary());
  EXPECT_TRUE(canvas->Zaznam.isEmpty());
}
