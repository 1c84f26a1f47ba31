/*
 * Checks record serialisation in which a single Pole template lists the fields for both writing
 * and reading. The tests write a sample record and read it back, build streams of older versions
 * by hand, and cut a valid stream at every length. The version set on the stream decides which
 * fields are expected in it.
 */
#include "core/PoleZaznamu.h"

#include "core/Barvy.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

struct tVnoreny {
  int16_t Hodnota = 0;
  void Put(TStream& s) const { s.WriteValue<int16_t>(Hodnota); }
  void Get(TStream& s) { Hodnota = s.ReadValue<int16_t>(); }
};

enum tDruh : uint8_t { drJeden = 1, drDva = 2 };

// Every kind of entry: always, from a version, an older form, a dropped byte, a block,
// a field that an earlier one switches on and a value brought up to date on reading.
struct tZaznam {
  int32_t Cislo = 0;
  bool Priznak = false;
  QString Text;
  tDruh Druh = drJeden;
  // The -1 survives reading when the stream has no such field, which lets the tests tell absent
  // from stored.
  double Novy = -1;
  uint32_t Barva = 0;
  uint8_t Blok[3] = {};
  tVnoreny Vnoreny;
  int16_t Podminene = -1;
  uint8_t Procenta = 0;

  // The order of the calls is the byte layout of the record, so moving one changes the format.
  template <class P>
  void Pole(P& p) {
    p(Cislo, Priznak, Text, Druh);
    p.Od(5000, Novy);
    // From version 5089 the colour is stored as four bytes; before that, NactiBarvuIndexem reads a
    // one-byte palette index.
    p.OdJinak(5089, Barva, NactiBarvuIndexem);
    // One byte is skipped in versions up to and including 6003.
    p.PreskocDo(6003, 1);
    p.Bajty(Blok);
    p(Vnoreny);
    // Priznak must already have been read here, as it decides whether the next two bytes belong to
    // this field.
    if (Priznak) p(Podminene);
    p(Procenta);
    // Applies to reading only, so a stored 0 turns into 100 while writing leaves the record as it
    // is.
    if (p.Cte() && Procenta == 0) Procenta = 100;
  }
};

tZaznam Vzor() {
  tZaznam z;
  z.Cislo = -7;
  z.Priznak = true;
  z.Text = QStringLiteral("Šípek");
  z.Druh = drDva;
  z.Novy = 2.5;
  z.Barva = 0xFF112233u;
  z.Blok[1] = 9;
  z.Vnoreny.Hodnota = 300;
  z.Podminene = 44;
  z.Procenta = 80;
  return z;
}

}  // namespace

TEST(PoleZaznamu, TheCurrentFormRoundTripsByteForByte) {
  TMemoryStream s;
  ZapisPole(s, Vzor());
  // 4 + 1 + (4 + 10) + 1 + 8 + 4 + 3 + 2 + 2 + 1
  EXPECT_EQ(s.Size(), 40);
  s.SetPosition(0);
  tZaznam n;
  NactiPole(s, n);
  EXPECT_EQ(s.Zbyva(), 0);
  TMemoryStream znovu;
  ZapisPole(znovu, n);
  // Comparing the bytes covers the fields not checked one by one below.
  EXPECT_EQ(znovu.Data(), s.Data());
  EXPECT_EQ(n.Text, QStringLiteral("Šípek"));
  EXPECT_EQ(n.Druh, drDva);
  EXPECT_EQ(n.Vnoreny.Hodnota, 300);
}

TEST(PoleZaznamu, OlderVersionsReadWhatTheyHold) {
  struct {
    int32_t Verze;
    // The versions sit at the thresholds: 4899 still has the old text form, 5000 and 5089 are the
    // first with Novy and the four-byte colour, and 6004 is the first without the extra byte.
    bool Novy, Bgra, Preskok;
  } const pripady[] = {{4899, false, false, true}, {5000, true, false, true}, {5089, true, true, true},
                       {6003, true, true, true},   {6004, true, true, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Verze);
    TMemoryStream s;
    s.WriteValue<int32_t>(5);
    s.WriteValue<uint8_t>(0);  // no conditional field
    if (p.Verze < 4900) {
      s.WriteValue<int32_t>(2);
      // The literal is split because the a would otherwise be taken as another hex digit of the
      // escape.
      s.WriteBuffer("\x8A" "a", 2);  // Windows-1250
    } else {
      ZapisString(s, QStringLiteral("Ša"));
    }
    s.WriteValue<uint8_t>(drDva);
    if (p.Novy) s.WriteValue<double>(7.5);
    if (p.Bgra)
      s.WriteValue<uint32_t>(0xFF445566u);
    else
      s.WriteValue<uint8_t>(9);  // palette index
    if (p.Preskok) s.WriteValue<uint8_t>(0xEE);
    s.WriteBuffer("abc", 3);
    s.WriteValue<int16_t>(12);
    s.WriteValue<uint8_t>(0);
    s.SetPosition(0);
    s.NastavVerziSouboru(p.Verze);

    tZaznam z;
    NactiPole(s, z);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(z.Cislo, 5);
    EXPECT_EQ(z.Text, QStringLiteral("Ša"));
    EXPECT_EQ(z.Novy, p.Novy ? 7.5 : -1);
    EXPECT_EQ(z.Barva, p.Bgra ? 0xFF445566u : StandardniPaletaBgra[9]);
    EXPECT_EQ(z.Blok[2], 'c');
    EXPECT_EQ(z.Podminene, -1);
    EXPECT_EQ(z.Procenta, 100);
  }
}

TEST(PoleZaznamu, ACutStreamFails) {
  TMemoryStream s;
  ZapisPole(s, Vzor());
  // Stops one byte short of the full size, so every proper prefix, the empty one included, must
  // throw.
  for (int64_t n = 0; n < s.Size(); ++n) {
    TMemoryStream kratky(std::vector<uint8_t>(s.Data().begin(), s.Data().begin() + n));
    tZaznam z;
    EXPECT_THROW(NactiPole(kratky, z), EReadError) << n;
  }
}
