/*
 * Checks a plan element through tTestovaciPrvek: its stored form, its geometry, hit testing,
 * layers and pen. The reading tests fill a stream by hand or with Put, rewind it and let Get load
 * a fresh element, so a wrong field order or width shows in the values or in the end position. The
 * geometry tests set position, angle and vertices and compare them after a turn, a flip or an
 * alignment. The layer, active point and pen tests also need a tProjekt, because its layers,
 * categories and working layer decide the result. The pen is read back from the canvas of a
 * tPlatno.
 */
#include "elements/tests/TestovaciPrvek.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/VerzeSouboru.h"
#include "elements/ParametryPohleduCary.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "resources/DruhyCar.h"
#include "resources/Vrstvy.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {
// Written out as a Double so that the expected angles are computed in the same precision as the
// stored ones.
constexpr Double Pi = std::numbers::pi;

// The stored form of a plan element as a file of the given version number holds it.
TMemoryStream StaryZaznam(Integer aVerze) {
  TMemoryStream m;
  m.WriteValue<Integer>(17);
  m.WriteValue<SmallInt>(2);
  // This byte exists up to 6003 only. Its value shows up in no field, so a reader that fails to
  // skip it shifts everything after it by one byte.
  if (aVerze <= 6003) m.WriteValue<Byte>(0xAB);
  m.WriteValue<Double>(1.5);
  m.WriteValue<Double>(-2.5);
  m.WriteValue<Double>(0.25);
  m.WriteValue<Byte>(5);  // width code
  // Before 5089 the colour takes one byte, from then on four, so the version decides both its
  // meaning and where the next field starts.
  if (aVerze < 5089)
    m.WriteValue<Byte>(10);  // palette index
  else
    m.WriteValue<uint32_t>(0xFF112233u);
  if (aVerze >= 6090) {
    m.WriteValue<Integer>(42);
    m.WriteValue<Single>(2.5f);
  }
  // The limits do not rise down the function: the fields stand in stream order, not in the order
  // in which versions brought them. The line type from 6090 therefore comes before the value from
  // 269.
  if (aVerze >= 269) m.WriteValue<Double>(3.0);
  if (aVerze >= 3611) m.WriteValue<Double>(4.0);
  if (aVerze >= 6054) m.WriteValue<Single>(0.5f);
  // Get reads from the current position, which after writing is the end.
  m.SetPosition(0);
  return m;
}
}  // namespace

TEST(PrvekPudorysu, CteStarsiVerzeSeSpravnymiPoli) {
  struct Pripad {
    uint16_t verze;
    uint8_t sub;
    // The single number the format limits are compared with. Version 500 with sub 8 gives 5008,
    // while 268 with sub 0 stays 268.
    Integer cislo;
  };
  // The cases sit at the limits: 268 is the last version without Base, 6003 and 6004 lie around
  // the dropped byte, 6054 is the first with Kryti, and 6089 and 6090 lie around the line type. A
  // new limit in the format needs a pair of its own here.
  for (const Pripad& p : {Pripad{268, 0, 268}, Pripad{500, 8, 5008}, Pripad{600, 3, 6003},
                          Pripad{600, 4, 6004}, Pripad{605, 4, 6054}, Pripad{608, 9, 6089},
                          Pripad{609, 0, 6090}, Pripad{625, 0, 6250}}) {
    SCOPED_TRACE(p.cislo);
    TMemoryStream m = StaryZaznam(p.cislo);
    tTestovaciPrvek e;
    // The version belongs to the stream and must be set before Get, which chooses the fields by
    // it.
    NastavVerziSouboru(m, p.verze, p.sub);
    e.Get(m);
    EXPECT_EQ(m.Position(), m.Size());  // every stored byte read, no more
    EXPECT_EQ(e.IdPrvku(), 17);
    EXPECT_EQ(e.Vrstva, 2);
    EXPECT_EQ(e.X, 1.5);
    EXPECT_EQ(e.Y, -2.5);
    EXPECT_EQ(e.Uhel, 0.25);
    EXPECT_EQ(e.CaraBgra.Tloustka, 5);
    EXPECT_EQ(e.CaraBgra.BarvaBgra, p.cislo < 5089 ? StandardniPaletaBgra[10] : 0xFF112233u);
    // A field that the version does not hold must end at its default: line type by category, scale
    // 1, heights 0 and full Kryti.
    EXPECT_EQ(e.CaraBgra.TypCary, p.cislo >= 6090 ? 42 : TypCaryDleKategorie);
    EXPECT_EQ(e.CaraBgra.TypCaryMeritko, p.cislo >= 6090 ? 2.5f : 1.0f);
    EXPECT_EQ(e.Base, p.cislo >= 269 ? 3.0 : 0.0);
    EXPECT_EQ(e.NadTerenem, p.cislo >= 3611 ? 4.0 : 0.0);
    EXPECT_EQ(e.Kryti, p.cislo >= 6054 ? 0.5f : 1.0f);
  }
}

TEST(PrvekPudorysu, ZapisACteniVracejiVsechnaPole) {
  // Every field gets a value of its own, so two swapped fields cannot pass. The fractions are
  // exact in binary, which lets the test compare with EXPECT_EQ.
  tTestovaciPrvek a;
  a.SetIdPrvku(9);
  a.Vrstva = 3;
  a.X = 10.25;
  a.Y = -7;
  a.Uhel = 1.0;
  a.CaraBgra = {0xFF00FF00u, 7, 0.5f, 4};
  a.Base = 1.25;
  a.NadTerenem = -0.5;
  a.Kryti = 0.75f;
  TMemoryStream m;
  a.Put(m);
  EXPECT_EQ(m.Size(), 6 + 24 + 13 + 16 + 4);
  m.SetPosition(0);
  tTestovaciPrvek b;
  b.Get(m);
  EXPECT_EQ(b.IdPrvku(), 9);
  EXPECT_EQ(b.Vrstva, 3);
  EXPECT_EQ(b.X, a.X);
  EXPECT_EQ(b.Y, a.Y);
  EXPECT_EQ(b.Uhel, a.Uhel);
  EXPECT_EQ(b.CaraBgra, a.CaraBgra);
  EXPECT_EQ(b.Base, a.Base);
  EXPECT_EQ(b.NadTerenem, a.NadTerenem);
  EXPECT_EQ(b.Kryti, a.Kryti);

  // Every shorter stream fails with a read error instead of reading past its end.
  for (Int64 delka = 0; delka < m.Size(); ++delka) {
    TMemoryStream kratky;
    // Each pass copies the first delka bytes again, so the source has to go back to its start.
    m.SetPosition(0);
    std::vector<char> data(static_cast<size_t>(delka));
    m.ReadBuffer(data.data(), delka);
    kratky.WriteBuffer(data.data(), delka);
    kratky.SetPosition(0);
    tTestovaciPrvek c;
    EXPECT_THROW(c.Get(kratky), EReadError) << delka;
  }
}

TEST(PrvekPudorysu, StaryFormatPrevraciOsuY) {
  TMemoryStream m;
  // The old record is 9 bytes: a 2-byte id, a 1-byte layer, two bytes that are skipped, and two
  // signed 16-bit coordinates.
  m.WriteValue<Word>(300);
  m.WriteValue<Byte>(4);
  m.WriteValue<Byte>(0xEE);
  m.WriteValue<Byte>(0xEE);
  m.WriteValue<SmallInt>(-100);
  m.WriteValue<SmallInt>(50);
  m.SetPosition(0);
  tImportInfo ii;
  // Coordinates are whole numbers multiplied by mul: -100 × 0.01 gives X = -1. For Y the sign
  // turns as well, so 50 gives -0.5.
  ii.mul = 0.01;
  tTestovaciPrvek e;
  e.ImportZeStareVerze_Get(m, ii);
  EXPECT_EQ(e.IdPrvku(), 300);
  EXPECT_EQ(e.Vrstva, 4);
  EXPECT_DOUBLE_EQ(e.X, -1.0);
  EXPECT_DOUBLE_EQ(e.Y, -0.5);
  EXPECT_EQ(m.Position(), 9);
}

TEST(PrvekPudorysu, OtoceniNormalizujeUhel) {
  struct Pripad {
    Double puvodni, otoceni;
    // When true, the given angle replaces the old one; when false, it is added to it.
    Boolean absolutne;
    Double cekany;
  };
  // The result has to lie in the range from 0 up to but not including 2π. 13.0 needs two whole
  // turns taken off and -7.0 two added, so a single correction by 2π is not enough. 1.0 - 2.0
  // shows a relative turn that falls below zero.
  for (const Pripad& p : {Pripad{0, 7.0, true, 7.0 - 2 * Pi}, Pripad{0, -7.0, true, 4 * Pi - 7.0},
                          Pripad{1.0, -2.0, false, 2 * Pi - 1.0}, Pripad{6.0, 0.5, false, 6.5 - 2 * Pi},
                          Pripad{0, 13.0, true, 13.0 - 4 * Pi}, Pripad{0.5, 0, false, 0.5}}) {
    tTestovaciPrvek e;
    e.Uhel = p.puvodni;
    e.XXRotate(0, 0, p.otoceni, p.absolutne);
    EXPECT_NEAR(e.Uhel, p.cekany, 1e-12) << p.otoceni;
    EXPECT_GE(e.Uhel, 0);
    EXPECT_LT(e.Uhel, 2 * Pi);
  }
}

TEST(PrvekPudorysu, PevnyUhelOtociJenPolohu) {
  tTestovaciPrvek e;
  e.Parametry |= prmPevnyUhel;
  e.X = 2;
  e.Y = 1;
  e.Uhel = 0.3;
  // A quarter turn about (1, 1) takes (2, 1) to (1, 2). The position follows the turn although the
  // angle is fixed.
  e.XXRotate(1, 1, Pi / 2, false);
  EXPECT_NEAR(e.X, 1, 1e-12);
  EXPECT_NEAR(e.Y, 2, 1e-12);
  EXPECT_EQ(e.Uhel, 0.3);
  // Setting the angle directly must respect the flag too, not just turning.
  e.SetU(1.0);
  EXPECT_EQ(e.Uhel, 0.3);
}

TEST(PrvekPudorysu, PreklopeniZrcadliGeometriiPolohuAUhel) {
  tTestovaciPrvek e;
  e.X = 3;
  e.Y = 1;
  e.Uhel = 0.5;
  e.Vrcholy = {{1, 2, 0}, {-4, 5, 1}};
  // The position is mirrored about x = 1: 2 × 1 - 3 = -1. Vertices are relative to the element, so
  // their x just changes sign, and the angle turns to its opposite, because mirroring a turned
  // shape equals turning the mirrored shape the other way.
  e.PreklopPrvekVodorovne(1, 0);
  EXPECT_EQ(e.X, -1);
  EXPECT_NEAR(e.Uhel, 2 * Pi - 0.5, 1e-12);
  EXPECT_EQ(e.Vrcholy[0], (tVrchol{-1, 2, 0}));
  EXPECT_EQ(e.Vrcholy[1], (tVrchol{4, 5, 1}));

  e.Uhel = 0;
  // The same about y = 2: 2 × 2 - 1 = 3, and now the y of the vertices changes sign.
  e.PreklopPrvekSvisle(0, 2);
  EXPECT_EQ(e.Y, 3);
  EXPECT_EQ(e.Uhel, 0);  // 2π − 0 wraps to 0
  EXPECT_EQ(e.Vrcholy[0], (tVrchol{-1, -2, 0}));

  // Lines that are not geometry keep their vertices; a locked element stays as it is.
  e.TypCary = tcEditovatelna;
  e.PreklopPrvekSvisle(0, 0);
  EXPECT_EQ(e.Vrcholy[0], (tVrchol{-1, -2, 0}));
  e.Parametry |= prmNelzePreklopit;
  // Without the flag, a flip about 0 would take X from -1 to 1.
  e.PreklopPrvekVodorovne(0, 0);
  EXPECT_EQ(e.X, -1);
}

TEST(PrvekPudorysu, NejblizsiVrcholAJenEditovatelneCary) {
  tTestovaciPrvek e;
  e.X = 10;
  e.Uhel = Pi / 2;
  e.Vrcholy = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // Both are outputs. They start at values that differ from the expected ones, so a call that
  // leaves them alone fails.
  SmallInt cara = 5;
  Integer bod = -1;
  // Vertex 1 lies at (10, 1) in the plan.
  EXPECT_NEAR(e.HOWFARSUB(10.1, 1.2, cara, bod, true), 0.05, 1e-12);
  EXPECT_EQ(cara, 0);
  EXPECT_EQ(bod, 1);

  e.TypCary = tcObrys;
  // With the last argument true an outline does not count, even though the point lies exactly on a
  // vertex. The line index is then reset to -1 and must not be used.
  EXPECT_EQ(e.HOWFARSUB(10, 1, cara, bod, true), HowFarSubNic);
  EXPECT_EQ(cara, -1);
  EXPECT_EQ(e.HOWFARSUB(10, 1, cara, bod, false), 0);
  // Plain assignment drops all other flags. With this one set, no vertex is offered even when
  // every kind of line is allowed.
  e.Parametry = prmBodVlozeni;
  EXPECT_EQ(e.HOWFARSUB(10, 1, cara, bod, false), HowFarSubNic);
}

TEST(PrvekPudorysu, ZarovnaniVRozvrzeni) {
  tTestovaciPrvek e;
  e.X = 5;
  e.Y = 5;
  // Corners given in reverse order are put in order first.
  e.ZarovnejPrvekVRozvrzeni(true, false, false, true, false, false, 1, 2, 20, 30, 0, 0);
  // The area is (0, 0) to (20, 30) and 1 and 2 are the distances kept from its edges: X = 0 + 1
  // and Y = 30 - 2.
  EXPECT_EQ(e.X, 1);
  EXPECT_EQ(e.Y, 28);
  // Centring ignores the distance, (0 + 20) / 2 = 10, while the lower edge keeps it, 0 + 2 = 2.
  e.ZarovnejPrvekVRozvrzeni(false, true, false, false, false, true, 1, 2, 0, 0, 20, 30);
  EXPECT_EQ(e.X, 10);
  EXPECT_EQ(e.Y, 2);
}

TEST(ObjektTV, ViditelnostAZamceniOpravujiVrstvu) {
  tProjekt pr;
  for (const char* n : {"B", "C"}) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString::fromLatin1(n);
    pr.Vrstvy->Add(std::move(v));
  }
  // Layer 0 is hidden and locked so that the answers below show which layer was asked: an index
  // out of range falls back to it.
  pr.Vrstvy->GetItem(0)->Vis = false;
  pr.Vrstvy->GetItem(0)->Zamcena = true;
  pr.PracovniVrstva = 1;

  tTestovaciPrvek e(&pr);
  EXPECT_EQ(e.Vrstva, 1);  // starts on the working layer
  e.Vrstva = 40;
  EXPECT_FALSE(e.JeViditelny(&pr, nullptr));
  EXPECT_EQ(e.Vrstva, 0);
  // Set again because the visibility query has already changed the field; both queries write to
  // the element.
  e.Vrstva = 40;
  EXPECT_TRUE(e.JeZamceny(&pr));
  EXPECT_EQ(e.Vrstva, 0);

  // The working layer is visible even when out of range; nothing is repaired then.
  pr.PracovniVrstva = 40;
  e.Vrstva = 40;
  EXPECT_TRUE(e.JeViditelny(&pr, nullptr));
  EXPECT_EQ(e.Vrstva, 40);
  EXPECT_TRUE(e.JeViditelny(nullptr, nullptr));
  EXPECT_FALSE(e.JeZamceny(nullptr));
}

TEST(ObjektTV, AktivniBodJenJedenVProjektu) {
  tProjekt pr;
  tTestovaciPrvek a, b;
  a.Vrcholy = b.Vrcholy = {{0, 0, 0}, {1, 1, 0}};
  // The project holds one active point as an element and a vertex index, so activating another
  // replaces it.
  a.AktivujBod(0, 1, &pr, true);
  EXPECT_EQ(pr.BodPrvek, &a);
  EXPECT_EQ(pr.BodBod, 1);
  a.AktivujBod(0, 2, &pr, true);  // no such vertex
  a.AktivujBod(1, 0, &pr, true);  // no such line
  EXPECT_EQ(pr.BodBod, 1);
  b.AktivujBod(0, 0, &pr, true);
  EXPECT_EQ(pr.BodPrvek, &b);
  EXPECT_EQ(pr.BodBod, 0);
  a.AktivujBod(0, 1, &pr, false);  // not the active one: nothing changes
  EXPECT_EQ(pr.BodPrvek, &b);
  // Switching off works only for the element that holds the point, and then clears the project's
  // pointer.
  b.AktivujBod(0, 0, &pr, false);
  EXPECT_EQ(pr.BodPrvek, nullptr);
}

TEST(ObjektTV, PeroPodleVrstvyKategorieAVynuceni) {
  tProjekt pr;
  auto v = std::make_unique<tVrstvaObj>();
  v->CaraBgra = {0xFF0000FFu, 0, 1.0f, 3};  // blue
  pr.Vrstvy->Add(std::move(v));
  pr.CaryObj->Cary[5] = {0xFFFF0000u, 0, 1.0f, 2};  // red

  QImage obraz(20, 20, QImage::Format_ARGB32_Premultiplied);
  tPlatno kde;
  kde.Projekt = &pr;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  kde.Pozadi = clWhite;
  kde.Vybrane = 0x00FFFF;
  tUniPen& pero = kde.UniCanvas->XXPen;

  tTestovaciPrvek e(&pr);
  struct Pripad {
    TAlphaColor barva;
    SmallInt vrstva, kategorie;
    // TColor keeps blue in the high byte and red in the low one, the reverse of the stored colour:
    // blue 0xFF0000FF is expected as 0xFF0000.
    TColor cekana;
  };
  // Layer 1 is the added one, as a new project already has layer 0. Layer 7 and category 101 have
  // no colour to give, so the pen falls back to black.
  for (const Pripad& p : {Pripad{BarvaDleVrstvy, 1, -1, 0xFF0000}, Pripad{BarvaDleVrstvy, 7, -1, clBlack},
                          Pripad{BarvaDleKategorie, 1, 5, 0x0000FF}, Pripad{BarvaDleKategorie, 1, 101, clBlack},
                          Pripad{0xFF00FF00u, 1, 5, 0x00FF00},
                          // white and the background trade places
                          Pripad{0xFFFFFFFFu, 1, 5, clWhite}}) {
    e.CaraBgra.BarvaBgra = p.barva;
    e.Vrstva = p.vrstva;
    e.UniBarvaBgra(kde, p.kategorie, nullptr, 0);
    EXPECT_EQ(pero.Color(), p.cekana) << p.vrstva << " " << p.kategorie;
    // The canvas gets the element's layer number unchanged, even 7, which the project does not
    // have.
    EXPECT_EQ(kde.UniCanvas->Vrstva(), p.vrstva);
  }
  // On a white background the exchange cannot be seen, so it is repeated on black, where white
  // must come out as black.
  kde.Pozadi = clBlack;
  e.CaraBgra.BarvaBgra = 0xFFFFFFFFu;
  e.UniBarvaBgra(kde, -1, nullptr, 0);
  EXPECT_EQ(pero.Color(), clBlack);

  // A forced colour wins; a selected element takes the selection colour, solid.
  tCaraBgra vynutit;
  vynutit.Init_BarvaBgra(0xFF102030u);
  e.UniBarvaBgra(kde, 5, &vynutit, 0);
  EXPECT_EQ(pero.Color(), 0x302010);
  // Selection is stronger than the forced colour, which is still passed here.
  e.Sel = true;
  e.UniBarvaBgra(kde, 5, &vynutit, 0);
  EXPECT_EQ(pero.Color(), 0x00FFFF);
  EXPECT_EQ(pero.Style(), psSolid);
}

// The pen takes the pattern as alternating dash and gap lengths: the stored signs of a
// line type (negative gaps, 0 for a dot) must not reach it.
TEST(ObjektTV, PeroDruhuCaryMaJenKladneDelky) {
  // A dash of 0.5, a gap of 0.25, a dot and a gap of 0.25.
  const QStringList definice{QStringLiteral("*TECKA_CARKA,Tečka čárka"), QStringLiteral("A,0.5,-0.25,0,-0.25")};
  DruhyCarSeznam.NactiDefinice(&definice, QStringLiteral("Test"), 1, false);
  DruhyCarSeznam.PriradCiselnyKod(901, QStringLiteral("TECKA_CARKA"));

  tProjekt pr;
  QImage obraz(20, 20, QImage::Format_ARGB32_Premultiplied);
  tPlatno kde;
  kde.Projekt = &pr;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  // The lengths are multiplied by this scale and by the line's own one: 0.5 × 100 × 1 = 50.
  kde.fKX = 100;
  tTestovaciPrvek e(&pr);
  e.Vrstva = -1;
  e.CaraBgra.BarvaBgra = 0xFF000000u;
  e.CaraBgra.TypCary = 901;
  e.CaraBgra.TypCaryMeritko = 1;
  e.UniBarvaBgra(kde, -1, nullptr, 0);
  // DruhyCarSeznam is shared by all tests. The codes go before the checks because a failed ASSERT
  // leaves the test at once, and 901 would stay registered.
  DruhyCarSeznam.OdstranCiselneKody();

  const tUniPen& pero = kde.UniCanvas->XXPen;
  EXPECT_EQ(pero.Style(), psUserStyle);
  ASSERT_EQ(pero.UserDashes().size(), 4u);
  EXPECT_FLOAT_EQ(pero.UserDashes()[0], 50);
  EXPECT_FLOAT_EQ(pero.UserDashes()[1], 25);
  // The dot has no length of its own, so only its sign is checked; a zero length would draw
  // nothing.
  EXPECT_GT(pero.UserDashes()[2], 0);
  EXPECT_FLOAT_EQ(pero.UserDashes()[3], 25);
}

TEST(ObjektTV, FormatPapiru) {
  struct Pripad {
    Int64 s, v;
    Integer index;
    Boolean naSirku;
  };
  // Sizes are in ten-thousandths of a millimetre, so 2970000 × 2100000 is A4 lying on its side.
  // The index is the number of the A format, and -1 means that none fits.
  for (const Pripad& p : {Pripad{2970000, 2100000, 4, true}, Pripad{2100000, 2970000, 4, false},
                          Pripad{8410000, 11890000, 0, false}, Pripad{2100000, 1480000, 5, true},
                          Pripad{2100000, 2100000, -1, true}}) {
    // Starts as true, so the upright cases prove that the call writes it. For the square it is
    // expected to be true as well.
    Boolean naSirku = true;
    EXPECT_EQ(NajdiFormatPapiru(p.s, p.v, naSirku), p.index) << p.s << "x" << p.v;
    EXPECT_EQ(naSirku, p.naSirku);
  }
}
