/*
 * Checks the small shared records: the stream form of a vertex, the text search settings, the
 * parameters that carry a temporary object, and the classification of a point. Each test sets the
 * fields directly, calls the method and reads the fields or result back. The order of calls
 * matters for the search record, and ownership matters for TmpObject.
 */
#include "core/Typy.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

TEST(Typy, VrcholVeStreamuZabira17Bajtu) {
  TMemoryStream s;
  const tVrchol v{1.5, -2.25, 7};
  PutVrchol(s, v);
  // Two doubles of 8 bytes and one byte make 17, without the padding a struct may have in memory.
  EXPECT_EQ(s.Size(), 17);
  // Writing leaves the position at the end, so it must go back before reading.
  s.SetPosition(0);
  EXPECT_EQ(GetVrchol(s), v);
  // A truncated vertex is a read error, not a half-filled record.
  TMemoryStream kratky(std::vector<uint8_t>(16, 0));
  EXPECT_THROW(GetVrchol(kratky), EReadError);
}

TEST(Typy, HledaniTextu) {
  struct Pripad {
    QString hledany;
    bool rozlisovat;
    QString zadani;
    bool vysledek;
  };
  // An empty search text matches nothing, not even an empty text. Ignoring case has to work for
  // accented letters too.
  const Pripad pripady[] = {
      {"", false, "cokoli", false},
      {"", true, "", false},
      {"abc", false, "xxABCyy", true},
      {"abc", true, "xxABCyy", false},
      {"abc", true, "xxabcyy", true},
      {"ABC", false, "abc", true},
      {"žluť", false, "ŽLUŤOUČKÝ", true},
      {"abcd", false, "abc", false},
  };
  for (const auto& p : pripady) {
    tNajitTextData d;
    // Init goes first because it clears the search text and the case switch set below. The
    // preparation comes after both are set and before the query.
    d.Init();
    d.HledanyText = p.hledany;
    d.RozlisovatMalaAVelka = p.rozlisovat;
    d.PripravNaHledani();
    EXPECT_EQ(d.VyhovujeHledani(p.zadani), p.vysledek) << p.hledany.toStdString() << " in "
                                                       << p.zadani.toStdString();
  }
}

TEST(Typy, InitHledaniNechavaPripravenyText) {
  tNajitTextData d;
  // Each field starts with a value other than the one expected after Init, so a field that Init
  // skips would show.
  d.HledanyText = "x";
  d.RozlisovatMalaAVelka = true;
  d.HledatText = false;
  d.HledatInventarizacniKody = false;
  d.HledanyTextPripraveny = "P";
  d.Init();
  EXPECT_TRUE(d.HledanyText.isEmpty());
  EXPECT_FALSE(d.RozlisovatMalaAVelka);
  EXPECT_TRUE(d.HledatText);
  EXPECT_TRUE(d.HledatInventarizacniKody);
  EXPECT_EQ(d.HledanyTextPripraveny, "P");
}

namespace {
// Counts its own destruction in the caller's variable, which must outlive the object as it is held
// by reference.
struct Pocitany : TObject {
  explicit Pocitany(int& aZruseno) : Zruseno(aZruseno) {}
  ~Pocitany() override { ++Zruseno; }
  int& Zruseno;
};
}  // namespace

TEST(Typy, ClearUvolniJenNeprevzatyObjekt) {
  int zruseno = 0;
  tDalsiParametryPrvku p;
  p.Init();
  p.VlozitZeSchranky = true;
  p.PuvodniSirkaMm = 210;
  p.TmpObject = std::make_unique<Pocitany>(zruseno);
  p.Clear();
  EXPECT_EQ(zruseno, 1);
  EXPECT_FALSE(p.TmpObject);
  EXPECT_FALSE(p.VlozitZeSchranky);
  EXPECT_EQ(p.PuvodniSirkaMm, 0);

  p.TmpObject = std::make_unique<Pocitany>(zruseno);
  // The move leaves TmpObject empty, so Clear has nothing to delete and the count stays at 1. It
  // reaches 2 when the new owner lets go.
  std::unique_ptr<TObject> prevzaty = std::move(p.TmpObject);  // the new element takes it
  p.Clear();
  EXPECT_EQ(zruseno, 1);
  prevzaty.reset();
  EXPECT_EQ(zruseno, 2);
}

TEST(Typy, KlasifikaceCelkovaJeNulaJenUvnitr) {
  // Only the first pair may give 0. The pairs {0, -1} and {-1, 0} check that one axis at 0 is not
  // enough.
  const tKlasifikaceBodu pripady[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 1}, {0, 1}, {-1, -1}};
  for (const auto& k : pripady)
    EXPECT_EQ(k.Celkova() == 0, k.X == 0 && k.Y == 0) << k.X << "," << k.Y;
}
