/*
 * Checks that the perspective and axonometric view parameters survive being stored, that older
 * streams are read by their own layout, and that the axonometric rotation puts a point where it
 * should. Get takes a flag telling a window description (true) from the project's own parameters
 * (false); together with the version attached to the stream it decides which trailing blocks are
 * read. Get keeps stored angles as they are, while Assign passes them through setters that limit
 * them. The last test leaves streams aside and compares the canvas's rotation with points worked
 * out by hand.
 */
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

namespace {

class ParametryPohledu3D : public ::testing::Test {
protected:
  // The file version number as the readers compare it (329, 3343, 6250...).
  static void Verze(TStream& s, int32_t aCislo) {
    // Numbers below 330 are a whole version with no minor part: 325 gives 325/0. Larger ones carry
    // the minor part as their last digit: 3343 gives 334/3 and 6250 gives 625/0.
    if (aCislo < 330)
      NastavVerziSouboru(s, uint16_t(aCislo), 0);
    else
      NastavVerziSouboru(s, uint16_t(aCislo / 10), uint8_t(aCislo % 10));
  }
};

void ZapisDouble(TStream& s, std::initializer_list<Double> aHodnoty) {
  for (Double d : aHodnoty) s.WriteValue<double>(d);
}

}  // namespace

TEST_F(ParametryPohledu3D, PerspectiveRoundTripsAndKeepsStoredAnglesUnclamped) {
  tParPerspektivaObj p;
  p.StredX = 12.5;
  p.StredY = -3;
  p.StredZ = 2.2;
  p.VyskaDleTerenu = false;
  p.Otoceni = 1.25;
  p.fSklonPohledu = -20;
  p.fHorizont = 95;  // out of the setter's range, as an old file may hold it
  p.fZornyUhel = 70;
  p.MlhaObj.Zapnuta = true;
  p.MlhaObj.Hustota = 9;
  p.MlhaObj.BarvaBgra = 0xFF102030;
  p.Rezim = 3;
  p.Fotografie.Zapnuta = true;
  p.Fotografie.Soubor = QStringLiteral("zahrada čelo.jpg");
  p.Fotografie.ZornyUhel = 40;

  TMemoryStream s;
  p.Put(s);
  // In the current format both kinds of stream hold the full record, so the flag must make no
  // difference.
  for (bool celeOkno : {false, true}) {
    s.SetPosition(0);
    tParPerspektiva0Obj q;
    q.Get(s, celeOkno);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(q.StredX, 12.5);
    EXPECT_EQ(q.StredY, -3);
    EXPECT_EQ(q.StredZ, 2.2);
    EXPECT_FALSE(q.VyskaDleTerenu);
    EXPECT_EQ(q.Otoceni, 1.25);
    EXPECT_EQ(q.SklonPohledu(), -20);
    EXPECT_EQ(q.Horizont(), 95);
    EXPECT_EQ(q.ZornyUhel(), 70);
    EXPECT_TRUE(q.MlhaObj.Zapnuta);
    EXPECT_EQ(q.MlhaObj.Hustota, 9);
    EXPECT_EQ(q.MlhaObj.BarvaBgra, 0xFF102030u);
    EXPECT_EQ(q.Rezim, 3);
    EXPECT_TRUE(q.Fotografie.Zapnuta);
    EXPECT_EQ(q.Fotografie.Soubor, p.Fotografie.Soubor);
    EXPECT_EQ(q.Fotografie.ZornyUhel, 40);

    // Copying goes through the setters.
    tParPerspektiva0Obj r;
    r.Assign(&q);
    // The stored 95 survived Get, but the setter used by Assign limits it to 90.
    EXPECT_EQ(r.Horizont(), 90);
    EXPECT_EQ(r.Fotografie.Soubor, p.Fotografie.Soubor);
    EXPECT_EQ(r.MlhaObj.BarvaBgra, 0xFF102030u);
  }

  // Nothing to copy from resets to the defaults.
  tParPerspektiva0Obj r;
  // Filling r from p first gives the reset something to undo; on a new object the checks below
  // would pass even if Assign(nullptr) did nothing.
  r.Assign(&p);
  r.Assign(nullptr);
  EXPECT_EQ(r.Horizont(), 50);
  EXPECT_EQ(r.ZornyUhel(), 60);
  EXPECT_EQ(r.StredZ, 1.8);
  EXPECT_TRUE(r.VyskaDleTerenu);
  EXPECT_FALSE(r.MlhaObj.Zapnuta);
  EXPECT_EQ(r.MlhaObj.Hustota, 5);
  EXPECT_EQ(r.MlhaObj.BarvaBgra, 0xFFCCCCCCu);
  EXPECT_EQ(r.MlhaObj.BarvaBgra, StandardniPaletaBgra[244]);
  EXPECT_TRUE(r.Fotografie.Soubor.isEmpty());
  EXPECT_EQ(r.Fotografie.ZornyUhel, 54.5);
}

TEST_F(ParametryPohledu3D, OldPerspectiveStreamsLackFogModeAndPhotographByWhereTheyComeFrom) {
  // Version 325: no terrain switch; the fog, when present, has a palette colour.
  TMemoryStream s;
  // Centre x, y and z, then the angles with the viewing angle last: seven doubles, 56 bytes.
  ZapisDouble(s, {1, 2, 3, 0.5, 10, 45, 30});
  s.WriteValue<uint8_t>(1);    // fog on
  s.WriteValue<int32_t>(7);    // density
  s.WriteValue<uint8_t>(12);   // palette colour

  Verze(s, 325);
  tParPerspektiva0Obj okno;
  s.SetPosition(0);
  okno.Get(s, true);
  EXPECT_EQ(s.Position(), 56);  // a window description of this age ends after the angles
  // A stream without the terrain switch gives false, not the true a new object starts with.
  EXPECT_FALSE(okno.VyskaDleTerenu);
  EXPECT_EQ(okno.StredZ, 3);
  EXPECT_EQ(okno.ZornyUhel(), 30);
  EXPECT_FALSE(okno.MlhaObj.Zapnuta);
  EXPECT_EQ(okno.Rezim, 0);
  EXPECT_EQ(okno.Fotografie.ZornyUhel, 54.5);

  tParPerspektiva0Obj projekt;
  // The same bytes read as the project's own parameters go on past byte 56 and take the fog as
  // well: one byte, four bytes and one palette index, 62 bytes in total.
  s.SetPosition(0);
  projekt.Get(s, false);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_TRUE(projekt.MlhaObj.Zapnuta);
  EXPECT_EQ(projekt.MlhaObj.Hustota, 7);
  EXPECT_EQ(projekt.MlhaObj.BarvaBgra, StandardniPaletaBgra[12]);
}

TEST_F(ParametryPohledu3D, TruncatedPerspectiveFailsWithAReadError) {
  tParPerspektiva0Obj p;
  p.Fotografie.Soubor = QStringLiteral("foto.jpg");
  TMemoryStream s;
  p.Put(s);
  // The cuts fall before the first value, in the middle of the third double (two whole ones take
  // 16 bytes), and 12 and 1 bytes before the end. Each has to throw instead of leaving the
  // remaining fields silently at their defaults.
  for (int64_t delka : {int64_t(0), int64_t(20), s.Size() - 12, s.Size() - 1}) {
    TMemoryStream kratky(std::vector<uint8_t>(s.Data().begin(), s.Data().begin() + delka));
    tParPerspektiva0Obj q;
    EXPECT_THROW(q.Get(kratky, false), EReadError) << delka;
  }
}

TEST_F(ParametryPohledu3D, AxonometryRoundTripsAndReadsTheSectionOnlyWhereStored) {
  tParAxonometrie0Obj a;
  a.StredX = 4;
  a.StredY = 5;
  a.Otoceni = 0.5;
  a.fNadhled = 120;  // unclamped, as read from a file
  a.fMeritko = 250;
  a.RezZapnout = true;
  a.Rez = {tBod{1, 2}, tBod{3, 4}};
  a.RezDelka = 6;
  TMemoryStream s;
  a.Put(s);

  tParAxonometrie0Obj b;
  s.SetPosition(0);
  b.Get(s, true);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(b.Nadhled(), 120);
  EXPECT_EQ(b.Meritko(), 250);
  EXPECT_TRUE(b.RezZapnout);
  EXPECT_EQ(b.Rez[1], (tBod{3, 4}));
  EXPECT_EQ(b.RezDelka, 6);
  tParAxonometrie0Obj c;
  c.Assign(&b);
  // The overhead angle of 120 passed through Get unchanged; copying limits it to 90.
  EXPECT_EQ(c.Nadhled(), 90);
  EXPECT_EQ(c.Rez[0], (tBod{1, 2}));

  // A window description of version 329 got no section yet; the project's own did.
  Verze(s, 329);
  tParAxonometrie0Obj okno;
  s.SetPosition(0);
  okno.Get(s, true);
  EXPECT_EQ(s.Position(), 40);
  EXPECT_FALSE(okno.RezZapnout);
  EXPECT_EQ(okno.Rez[0], (tBod{-10, 0}));
  EXPECT_EQ(okno.RezDelka, 3);
  s.SetPosition(0);
  okno.Get(s, false);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_TRUE(okno.RezZapnout);

  // Before 326 nobody stored it.
  Verze(s, 325);
  // At version 325 even the project's own parameters end at byte 40, although the section bytes
  // follow in the stream.
  s.SetPosition(0);
  tParAxonometrie0Obj stary;
  stary.Get(s, false);
  EXPECT_EQ(s.Position(), 40);
}

TEST_F(ParametryPohledu3D, AnUnsetSectionReadsAsTheDefaultLine) {
  tParAxonometrie0Obj a;
  // Ends only a millionth apart count as no section at all, while the 0.001 used further down is
  // kept.
  a.Rez = {tBod{0, 0}, tBod{0.000001, 0}};
  TMemoryStream s;
  a.Put(s);
  tParAxonometrie0Obj b;
  // The target starts with another line, so the default must be put there by Get and cannot simply
  // have been left over.
  b.Rez = {tBod{5, 5}, tBod{6, 6}};
  s.SetPosition(0);
  b.Get(s, false);
  EXPECT_EQ(b.Rez[0], (tBod{-10, 0}));
  EXPECT_EQ(b.Rez[1], (tBod{10, 0}));

  // A short line near the origin is a real section.
  a.Rez = {tBod{0, 0}, tBod{0.001, 0}};
  TMemoryStream t;
  a.Put(t);
  t.SetPosition(0);
  b.Get(t, false);
  EXPECT_EQ(b.Rez[1], (tBod{0.001, 0}));

  TMemoryStream kratky(std::vector<uint8_t>(t.Data().begin(), t.Data().end() - 1));
  EXPECT_THROW(b.Get(kratky, false), EReadError);
}

TEST(Platno, AxonometrickeOtoceni) {
  tProjekt projekt;
  tParAxonometrieObj a;
  a.StredX = 100;
  a.StredY = 200;
  tPlatno p;
  p.Par3D = &a;
  // The canvas rotates points through this hook, here bound to the axonometric rotation of the
  // same canvas.
  p.OTOCXYZ = [&p](Double& x, Double& y, Double& z) { p._OTOC_AXON(x, y, z); };
  struct tPripad {
    Double Nadhled, Otoceni;
    Double ox, oy, oz;  // rotated (101, 202, 5)
  };
  // Relative to the centre (100, 200) the point is (1, 2, 5). From above, its plan offset 2
  // becomes the upward coordinate and its height 5 is taken off y: 200 - 5 = 195. Turning by 90
  // degrees first changes the offset (1, 2) to (2, -1), hence x = 102 and z = -1.
  const tPripad pripady[] = {
      {90, 0, 101, 195, 2},  // from above: the plan y shows upwards
      {0, 0, 101, 202, 5},   // level: the height shows upwards
      {90, 90, 102, 195, -1},
  };
  for (const auto& c : pripady) {
    a.SetNadhled(c.Nadhled);
    a.Otoceni = c.Otoceni;
    // Called after both angles are set and before any point is rotated, so each case is computed
    // from its own angles.
    projekt.PrepocitejAxon(a);
    Double x = 101, y = 202, z = 5;
    p._OTOC_AXON(x, y, z);
    EXPECT_NEAR(x, c.ox, 1e-12);
    EXPECT_NEAR(y, c.oy, 1e-12);
    EXPECT_NEAR(z, c.oz, 1e-12);
    Integer nx, ny, ex, ey;
    // Projecting in one step must reach the same pixel as the flat transform of the rotated x and
    // z; the rotated y has no part in the screen position.
    p._TRANSMONXYZ_AXON(101, 202, 5, nx, ny);
    p.TransMonXy(c.ox, c.oz, ex, ey);
    EXPECT_EQ(nx, ex);
    EXPECT_EQ(ny, ey);
  }
}
