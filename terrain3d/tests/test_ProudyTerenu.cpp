/*
 * Checks that terrain data survives being written to a stream and read back, and that records of
 * older file versions still load. Current data is compared as whole byte arrays after a write,
 * read and write again, both for a terrain alone and for a project holding it. Older records are
 * built by hand, value by value, with the version set on the stream deciding which values are
 * present, and then read by the same Get methods. An exhausted stream after reading shows that
 * reader and record agree on the layout. A terrain record cut short has to end in an exception.
 */
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/ProjektSoubor.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns an object into the bytes its Put writes, so two objects can be compared in one step
// instead of field by field.
QByteArray Zaznam(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.DejByteArray();
}

// A terrain with every setting away from its default, a network of two triangles with a
// smoothed line, a numbered point with a note and an auxiliary point.
void NaplnTeren(tSitTerenuTestu& s) {
  tTeren& t = *s.T;
  t.SetIdPrvku(3);
  t.Nazev = QStringLiteral("Navržený terén – jih");
  t.ChceMinZ = -2.5;
  t.ChceMaxZ = 4.25;
  t.LastZ = 1.125;
  t.KrokVrstevnic = 0.25;
  t.ZvyrazneniVrstevnicPo = 4;
  t.TloustkaVrstevnicZakladni = 2;
  t.TloustkaVrstevnicZvyraznena = 7;
  t.KrokMrizky = 2.5;
  t.BarvyListy[1] = {100, 0x123456};
  t.BarvyListy[3] = {254, 0x654321};
  t.BarvyListy[2] = {200, 0x0000FF};
  t.PrvkyPrevadetBarvy = false;
  t.PrvkyBarvaNejtmavsiBgra = 0xFF102030;
  t.PrvkyBarvaNejsvetlejsiBgra = 0x80405060;
  t.Zobrazit2D.ZobrazitVrstevnice = t.Zobrazit2D.ZobrazitPoznamkuBodu = true;
  t.Zobrazit2D.ZobrazitBody = false;
  t.Zobrazit3D.ZobrazitVykopy = t.Zobrazit3D.ZobrazitCislaBodu = true;
  t.BarvaVrstevniceBgra = 0xFF010203;
  t.BarvaVrstevniceZvyraznenaBgra = 0xFF040506;
  t.BarvaMrizkaBgra = 0xFF070809;
  t.BarvaUsecky3DBgra = 0xFF0A0B0C;
  t.BarvaDulUsecky3DBgra = 0xFF0D0E0F;
  t.BarvaOdkopBgra = 0xFF111111;
  t.BarvaNasypBgra = 0xFF222222;
  t.BarvaTerenBezeZmenyBgra = 0xFF333333;
  t.KrokCarVykopu = 0.1;
  t.Vysky = {QStringLiteral("DejaVu Sans"), 1.5, true, false, true, false, true};
  t.Poznamky = {QStringLiteral("Liberation Serif"), 0.4, false, true, false, true, false};
  tBodTerenu *A = s.Bod(0, 0, 1), *B = s.Bod(4, 0, 2), *C = s.Bod(4, 4, 3), *D = s.Bod(0, 4, -1);
  A->CisloBodu = 501;
  A->Poznamka = QStringLiteral("roh domu");
  s.Bod(2, 1, 0.5, true)->Poznamka = QStringLiteral("šachta");
  s.Spoj(A, B);
  s.Spoj(B, C);
  s.Spoj(C, D);
  s.Spoj(D, A);
  s.Spoj(A, C)->Vyhladit = true;
  // As a terrain is held once read: limits and neighbours up to date.
  t.ZjistiMeze();
  t.SpocitejSousedy();
}

// The bytes are compared for the reread terrain and again for the clone, so a value that Put
// writes but Get or Klonuj loses shows up as a difference. The name and the element count are
// checked apart to give a clearer failure.
TEST(ProudyTerenu, ZaznamTerenuSeVraciBezeZmeny) {
  tSitTerenuTestu s;
  NaplnTeren(s);
  const QByteArray zapsano = Zaznam(*s.T);
  tTeren kopie(&s.Pr);
  TMemoryStream m(zapsano);
  kopie.Get(m);
  EXPECT_EQ(m.Zbyva(), 0);
  EXPECT_EQ(Zaznam(kopie), zapsano);
  EXPECT_EQ(kopie.Nazev, s.T->Nazev);
  EXPECT_EQ(kopie.Prvky->GetCount(), s.T->Prvky->GetCount());
  // A copy carries lines and triangles, and they find their points in its own list.
  auto klon = s.T->Klonuj();
  auto& k = static_cast<tTeren&>(*klon);
  EXPECT_EQ(Zaznam(k), zapsano);
  k.SeradTrojuhelniky();
  // Starts as true so that the call itself has to clear it.
  Boolean chyba = true;
  // The point (3, 1) lies under the diagonal A-C, in the triangle A, B, C with heights 1, 2 and 3.
  // Its plane is z = 1 + x/4 + y/4, so the height is 1 + 0.75 + 0.25 = 2.
  EXPECT_DOUBLE_EQ(k.ZjistiVysku(3, 1, nullptr, true, chyba), 2);
  EXPECT_FALSE(chyba);
}

TEST(ProudyTerenu, ProjektSTerenemSeVraciBezeZmeny) {
  ZaznamDialogu().Vymaz();
  tSitTerenuTestu s;
  NaplnTeren(s);
  s.Pr.NazevSouboru = QStringLiteral("/projekty/teren.prj");
  TMemoryStream prvni;
  ZapisProjekt(s.Pr, prvni);
  tProjekt nacteny;
  // Both projects carry the same file name, so the name cannot be what makes the two written files
  // differ.
  nacteny.NazevSouboru = QStringLiteral("/projekty/teren.prj");
  // Writing leaves the position at the end of the stream; without going back to the start there
  // would be nothing to read.
  prvni.SetPosition(0);
  NactiProjekt(nacteny, prvni, false);
  ASSERT_EQ(nacteny.Teren->GetCount(), 1);
  auto* t = dynamic_cast<tTeren*>(nacteny.Teren->GetItem(0));
  ASSERT_TRUE(t);
  // Read, repaired, with its neighbours and its index.
  EXPECT_EQ(t->PocetTrojuhelniku(), 2);
  Boolean chyba = true;
  EXPECT_DOUBLE_EQ(t->ZjistiVysku(3, 1, nullptr, true, chyba), 2);
  TMemoryStream druhy;
  ZapisProjekt(nacteny, druhy);
  EXPECT_EQ(druhy.DejByteArray(), prvni.DejByteArray());
}

// A point record of the given file version as older programs wrote it.
QByteArray StaryBod(Integer aVerze) {
  // The layout changes at three versions: below 6004 an extra byte follows the first two values,
  // from 4503 a note closes the record, and from 6143 the point number 77 stands before the
  // coordinates.
  TMemoryStream s;
  s.NastavVerziSouboru(aVerze);
  s.WriteValue<Integer>(9);
  s.WriteValue<SmallInt>(0);
  if (aVerze < 6004) s.WriteValue<Byte>(0);
  if (aVerze >= 6143) s.WriteValue<Integer>(77);
  for (Double v : {1.5, -2.25, 3.0}) s.WriteValue<Double>(v);
  s.WriteValue<Byte>(1);
  s.WriteValue<Integer>(2);
  s.WriteValue<Integer>(10);
  s.WriteValue<Integer>(11);
  if (aVerze >= 4503) ZapisString(s, QStringLiteral("pata svahu"));
  return s.DejByteArray();
}

TEST(ProudyTerenu, StarsiVerzeBodu) {
  struct tPripad {
    Integer Verze, Cislo;
    const char* Poznamka;
  };
  // The versions sit on both sides of the layout changes: 6143 has the number, 6142 lacks it and
  // must give 0, 5000 also has the extra byte, and 4502 has no note, which must come back empty.
  for (const tPripad& p : {tPripad{6143, 77, "pata svahu"}, tPripad{6142, 0, "pata svahu"},
                           tPripad{5000, 0, "pata svahu"}, tPripad{4502, 0, ""}}) {
    tBodTerenu b(nullptr);
    TMemoryStream s(StaryBod(p.Verze));
    // The record does not hold its own version, so the reading stream has to be told the same one
    // the record was built with.
    s.NastavVerziSouboru(p.Verze);
    b.Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << p.Verze;
    EXPECT_EQ(b.IdPrvku(), 9);
    EXPECT_EQ(b.CisloBodu, p.Cislo) << p.Verze;
    EXPECT_EQ(b.Poznamka, QString::fromUtf8(p.Poznamka)) << p.Verze;
    EXPECT_EQ(b.Y, -2.25);
    EXPECT_TRUE(b.Pomocny);
    EXPECT_EQ(b.SeznamHran.Count(), 2);
  }
}

// The three records lie one after another in a single stream, so each import has to take exactly
// its own values or the next one starts in the wrong place.
TEST(ProudyTerenu, PrvniGeneraceSouboru) {
  TMemoryStream s;
  for (SmallInt v : {SmallInt(100), SmallInt(200), SmallInt(-5)}) s.WriteValue<SmallInt>(v);
  s.WriteValue<Byte>(0);
  s.WriteValue<SmallInt>(2);
  s.WriteValue<SmallInt>(3);
  s.WriteValue<SmallInt>(4);
  // A line: two point ids.
  s.WriteValue<SmallInt>(1);
  s.WriteValue<SmallInt>(2);
  // A triangle: three point ids.
  for (SmallInt v : {SmallInt(1), SmallInt(2), SmallInt(5)}) s.WriteValue<SmallInt>(v);
  s.SetPosition(0);
  tImportInfo ii;
  // Coordinates are stored as whole numbers and scaled on import, with the sign of Y turned: 100
  // gives 1, 200 gives -2 and -5 gives -0.05.
  ii.mul = 0.01;
  tBodTerenu b(nullptr);
  // These records hold no id of their own, so it is set before the import, which keeps it for a
  // point and shifts it for the other two types.
  b.SetIdPrvku(7);
  b.ImportZeStareVerze_Get(s, ii);
  EXPECT_EQ(b.IdPrvku(), 7);
  EXPECT_DOUBLE_EQ(b.X, 1);
  EXPECT_DOUBLE_EQ(b.Y, -2);
  EXPECT_DOUBLE_EQ(b.Z, -0.05);
  ASSERT_EQ(b.SeznamHran.Count(), 2);
  // Lines move up by 10000 and triangles by 20000, so a point, a line and a triangle all numbered
  // 7 stay distinct. The point's list of lines gets the same shift, 3 becoming 10003, and so still
  // refers to the right lines.
  EXPECT_EQ(b.SeznamHran.DEJ(0), 10003);
  EXPECT_EQ(b.SeznamHran.DEJ(1), 10004);
  tUseckaTerenu u(nullptr);
  u.SetIdPrvku(7);
  u.ImportZeStareVerze_Get(s, ii);
  EXPECT_EQ(u.IdPrvku(), 10007);
  EXPECT_EQ(u.b2, 2);
  tTrojuhelnikTerenu t(nullptr);
  t.SetIdPrvku(7);
  t.ImportZeStareVerze_Get(s, ii);
  EXPECT_EQ(t.IdPrvku(), 20007);
  EXPECT_EQ(t.Body[2], 5);
}

TEST(ProudyTerenu, StarsiVerzeUseckyATrojuhelniku) {
  {
    TMemoryStream s;
    s.NastavVerziSouboru(4630);
    s.WriteValue<Integer>(5);
    s.WriteValue<SmallInt>(0);
    s.WriteValue<Byte>(0);
    s.WriteValue<Integer>(1);
    s.WriteValue<Integer>(2);
    s.WriteValue<Byte>(1);
    s.SetPosition(0);
    tUseckaTerenu u(nullptr);
    // Set before reading, because a fresh line could not show whether Get leaves the value alone.
    u.Vyhladit = true;
    u.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(u.b2, 2);
    EXPECT_TRUE(u.Vyhladit);  // not in the file: kept
  }
  {
    TMemoryStream s;
    // At this version the triangle's record ends after its header, so its three point ids must
    // stay 0.
    s.NastavVerziSouboru(240);
    s.WriteValue<Integer>(6);
    s.WriteValue<SmallInt>(0);
    s.WriteValue<Byte>(0);
    s.SetPosition(0);
    tTrojuhelnikTerenu t(nullptr);
    t.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(t.Body, (std::array<Integer, 3>{0, 0, 0}));
  }
}

// A terrain record of an older version, field by field as the format table lists them.
QByteArray StaryTeren(Integer v) {
  TMemoryStream s;
  s.NastavVerziSouboru(v);
  s.WriteValue<Integer>(1);
  s.WriteValue<SmallInt>(0);
  if (v < 6004) s.WriteValue<Byte>(0);
  ZapisString(s, QStringLiteral("Stav"));
  s.WriteValue<Double>(-2);
  s.WriteValue<Double>(3);
  // Present up to version 6141 only; the reader puts it in StaryNulovyBod, which is -1 from 6142
  // on.
  if (v <= 6141) s.WriteValue<Double>(312.5);
  // The last of these three values, 0.5, is the one expected back as LastZ.
  if (v >= 263)
    for (Double d : {-4.0, 5.0, 0.5}) s.WriteValue<Double>(d);
  s.WriteValue<Double>(1);
  s.WriteValue<Double>(2);
  for (Integer i = 0; i < 8; ++i) {
    s.WriteValue<Byte>(i == 1 ? 254 : 0);
    s.WriteValue<Integer>(0x0000FF * (i + 1));
  }
  s.WriteValue<Byte>(0);
  // Below version 5091 a colour is one byte, an index into the standard palette; from 5091 it is a
  // full colour value. The same split returns in the colour groups below.
  for (Integer i = 0; i < 2; ++i)
    if (v < 5091)
      s.WriteValue<Byte>(20);
    else
      s.WriteValue<TAlphaColor>(0xFF000020);
  for (Integer i = 0; i < 11; ++i) s.WriteValue<Byte>(1);
  for (Integer i = 0; i < 11; ++i) s.WriteValue<Byte>(0);
  const TAlphaColor barvy[5] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005};
  // Version 6012 added a fifth colour in second place, for the highlighted contours, which moves
  // the later ones along. The grid colour is therefore the second value at 5091 but the third at
  // 6141.
  if (v < 5091)
    for (Byte b : {1, 2, 3, 4}) s.WriteValue<Byte>(b);
  else if (v < 6012)
    for (Integer i = 0; i < 4; ++i) s.WriteValue<TAlphaColor>(barvy[i]);
  else
    for (TAlphaColor b : barvy) s.WriteValue<TAlphaColor>(b);
  for (Integer i = 0; i < 3; ++i)
    if (v < 5091)
      s.WriteValue<Byte>(9);
    else
      s.WriteValue<TAlphaColor>(0xFF0000AA);
  s.WriteValue<Double>(0.2);
  tPismoPopisku().Put(s);
  tPismoPopisku().Put(s);
  // The Integer 5 is read into ZvyrazneniVrstevnicPo; records older than 6012 lack it and the
  // terrain ends up with 10.
  if (v >= 6012) {
    s.WriteValue<Byte>(1);
    s.WriteValue<Byte>(2);
    s.WriteValue<Integer>(5);
  }
  s.WriteValue<Integer>(0);
  return s.DejByteArray();
}

TEST(ProudyTerenu, StarsiVerzeTerenu) {
  struct tPripad {
    Integer Verze;
    Double LastZ, StaryNulovyBod;
    TAlphaColor Vrstevnice, Zvyraznena, Mrizka;
  };
  const TAlphaColor vychozi = StandardniPaletaBgra[0];
  // Where the file has no highlighted contour colour, the expected one depends on the version:
  // palette entry 0 at 5000, but the ordinary contour colour at 5091.
  for (const tPripad& p : {tPripad{5000, 0.5, 312.5, StandardniPaletaBgra[1], vychozi, StandardniPaletaBgra[2]},
                           tPripad{5091, 0.5, 312.5, 0xFF000001, 0xFF000001, 0xFF000002},
                           tPripad{6141, 0.5, 312.5, 0xFF000001, 0xFF000002, 0xFF000003},
                           tPripad{6142, 0.5, -1, 0xFF000001, 0xFF000002, 0xFF000003}}) {
    tProjekt pr;
    tTeren t(&pr);
    TMemoryStream s(StaryTeren(p.Verze));
    s.NastavVerziSouboru(p.Verze);
    t.Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << p.Verze;
    EXPECT_EQ(t.LastZ, p.LastZ) << p.Verze;
    EXPECT_EQ(t.StaryNulovyBod, p.StaryNulovyBod) << p.Verze;
    EXPECT_EQ(t.BarvaVrstevniceBgra, p.Vrstevnice) << p.Verze;
    EXPECT_EQ(t.BarvaVrstevniceZvyraznenaBgra, p.Zvyraznena) << p.Verze;
    EXPECT_EQ(t.BarvaMrizkaBgra, p.Mrizka) << p.Verze;
    EXPECT_EQ(t.ZvyrazneniVrstevnicPo, p.Verze >= 6012 ? 5 : 10) << p.Verze;
  }
}

TEST(ProudyTerenu, UriznutyZaznamJeOdmitnut) {
  tSitTerenuTestu s;
  NaplnTeren(s);
  const QByteArray cely = Zaznam(*s.T);
  // The lengths run 0, 7, 14 and so on, always below the full size, so an empty record is tried
  // and a whole one is not. As 7 shares no factor with the 2, 4 and 8 byte values, the cuts fall
  // inside values as well as between them.
  for (qsizetype delka = 0; delka < cely.size(); delka += 7) {
    // A new terrain for each length keeps what an earlier failed read left behind out of the next
    // try.
    tTeren t(&s.Pr);
    TMemoryStream m(cely.left(delka));
    EXPECT_THROW(t.Get(m), EReadError) << delka;
  }
}

}  // namespace
