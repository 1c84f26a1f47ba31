// The tree model definition and its "MO1" file: round trips keep every field and the
// hash, the hash covers growth only, older versions keep the defaults of what they lack,
// newer versions, foreign headers and damaged numbers are refused.
#include "plantlook/ModelStromuDefinice.h"

#include "core/Soubory.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"
#include "testing/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A definition with every numeric field away from its default.
void Zmen(tModelStromuDefinice& d) {
  // NastavHodnotu reports an unknown name only by returning false, and nothing looks at the result
  // here, so a misspelt name would quietly leave that field at its default.
  d.NastavHodnotu(QStringLiteral("KorunaNepravidelnost"), 0.2);
  d.NastavHodnotu(QStringLiteral("KmenyPocet"), 3);
  d.NastavHodnotu(QStringLiteral("AtraktoryPocet"), 777);
  d.NastavHodnotu(QStringLiteral("TropismusZ"), -0.4);
  d.NastavHodnotu(QStringLiteral("OptimalizaceBlizkych"), 0.3);
  d.NastavHodnotu(QStringLiteral("VelikostListuMetry"), 0.3);
  d.NastavHodnotu(QStringLiteral("NormalaListuOdKmeneMax"), 4);
  d.fPouzitMaterialKmene = true;
  // Must differ from the default of 4, so that a version which stores the value can be told from
  // one that lacks it.
  d.fTexturuKmeneOpakovatMax = 9;
  d.fMaterialListu->SetBarva(40, 0, 0);
  d.fOpravitMaterialListu = false;
}

// Equal vectors mean equal stored contents. This stream starts straight at the version number,
// whereas a file has ten header bytes before it.
std::vector<uint8_t> Proud(const tModelStromuDefinice& d) {
  TMemoryStream s;
  d.Put(s, false);
  return {s.Memory(), s.Memory() + s.Size()};
}

void Precti(tModelStromuDefinice& d, std::vector<uint8_t> aData) {
  TMemoryStream s(std::move(aData));
  d.Get(s);
}

// The bytes of the stream version aVerze holds: the header's version replaced, the
// parts that version lacks cut out.
std::vector<uint8_t> StarsiVerze(const tModelStromuDefinice& d, uint32_t aVerze) {
  // The cuts rely on this layout: 4 bytes of version, 108 of growth numbers and 2 of texture
  // repeat, which puts zacatek at 114; then 1 byte, both materials and 2 more bytes, and after
  // them the leaves.
  std::vector<uint8_t> b = Proud(d);
  std::memcpy(b.data(), &aVerze, 4);
  // The length of the materials is measured by writing them, so the cut stays right when their own
  // format grows.
  TMemoryStream materialy;
  d.fMaterialKmene->Put(materialy);
  d.fMaterialListu->Put(materialy);
  const size_t zacatek = 4 + 108 + 2, konecMaterialu = zacatek + 1 + size_t(materialy.Size()) + 2;
  if (aVerze <= 3) b.erase(b.begin() + long(zacatek), b.begin() + long(konecMaterialu));
  // Version 2 ends after the texture repeat at byte 114, so the leaves, which the erase has just
  // moved up to that place, go too.
  if (aVerze == 2) b.resize(zacatek);
  return b;
}

}  // namespace

TEST(ModelStromuDefinice, ARoundTripKeepsEveryFieldAndTheHash) {
  tModelStromuDefinice a;
  Zmen(a);
  tModelStromuDefinice b;
  Precti(b, Proud(a));
  // Comparing bytes cannot reveal a field that both Put and Get leave out, so a few fields are
  // also checked directly.
  EXPECT_EQ(Proud(b), Proud(a));
  EXPECT_EQ(b.Hash(), a.Hash());
  EXPECT_EQ(a.Hash().size(), 20u);
  EXPECT_EQ(b.fKmenyPocet, 3);
  EXPECT_FLOAT_EQ(b.fNormalaListuOdKmeneMax, 4);
  EXPECT_TRUE(b.fPouzitMaterialKmene);
  EXPECT_FALSE(b.fMaterialListu->JeOdlisny(a.fMaterialListu.get()));
  EXPECT_EQ(b.fNactenaVerze, 4u);

  // And through a file, whose header is "MO1", 0x1A and six zero bytes.
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("00000001.dat");
  a.UlozDoSouboru(soubor);
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The explicit length is needed because the literal holds zero bytes, at which a plain C string
  // would end.
  EXPECT_EQ(f.read(10), QByteArray("MO1\x1A\0\0\0\0\0\0", 10));
  tModelStromuDefinice c;
  c.NactiZeSouboru(soubor);
  EXPECT_EQ(c.Hash(), a.Hash());
}

TEST(ModelStromuDefinice, TheHashFollowsGrowthOnly) {
  const tModelStromuDefinice vychozi;
  const TBytes hash = vychozi.Hash();
  const struct {
    const char* Pole;
    double Hodnota;
    bool Meni;
  } pripady[] = {{"VelikostListuMetry", 0.4, false}, {"RozestupListuMetry", 0.2, false},
                 {"NormalaListuSvisleMax", 7, false}, {"Prirustek", 0.02, true},
                 {"KorunaNepravidelnost", 0.5, true}, {"OptimalizaceBlizkych", 0.5, true},
                 {"AtraktoryProbuzeniMax", 200, true}};
  for (const auto& p : pripady) {
    tModelStromuDefinice d;
    // Stops at a name the setter does not know; otherwise a row expecting an unchanged hash would
    // pass with nothing set.
    ASSERT_TRUE(d.NastavHodnotu(QString::fromLatin1(p.Pole), p.Hodnota));
    EXPECT_EQ(d.Hash() != hash, p.Meni) << p.Pole;
  }
  tModelStromuDefinice d;
  d.fPouzitMaterialKmene = true;
  d.fMaterialKmene->SetBarva(3, 0, 0);
  d.fTexturuKmeneOpakovatMax = 50;
  EXPECT_EQ(d.Hash(), hash) << "bark and textures stay out";
}

TEST(ModelStromuDefinice, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
  tModelStromuDefinice a;
  Zmen(a);
  tModelStromuDefinice v3;
  Precti(v3, StarsiVerze(a, 3));
  EXPECT_EQ(v3.fNactenaVerze, 3u);
  EXPECT_EQ(v3.Hash(), a.Hash());
  EXPECT_FALSE(v3.fPouzitMaterialKmene);
  EXPECT_TRUE(v3.fOpravitMaterialListu);
  EXPECT_EQ(v3.fMaterialListu->TextInt, 204);
  EXPECT_EQ(v3.fMaterialKmene->TextInt, 264);
  // The value is stored ahead of the cut at byte 114, so the 9 arrives and not the default 4.
  EXPECT_EQ(v3.fTexturuKmeneOpakovatMax, 9);
  EXPECT_FLOAT_EQ(v3.fVelikostListuMetry, 0.3F) << "version 3 has the leaves";
  tModelStromuDefinice v2;
  Precti(v2, StarsiVerze(a, 2));
  EXPECT_FLOAT_EQ(v2.fVelikostListuMetry, 0.15F) << "version 2 has no leaves";
  EXPECT_EQ(v2.fTexturuKmeneOpakovatMax, 9);
  std::vector<uint8_t> v1 = StarsiVerze(a, 2);
  // Changing the low byte is enough, as the other three bytes of the version are zero. The resize
  // then drops the two bytes of the texture repeat.
  v1[0] = 1;
  v1.resize(4 + 108);
  tModelStromuDefinice d1;
  Precti(d1, v1);
  EXPECT_EQ(d1.Hash(), a.Hash());
  EXPECT_EQ(d1.fTexturuKmeneOpakovatMax, 4);
}

TEST(ModelStromuDefinice, NewerVersionsForeignHeadersAndDamageAreRefused) {
  tModelStromuDefinice a;
  Zmen(a);
  std::vector<uint8_t> b = Proud(a);
  b[0] = 5;
  tModelStromuDefinice d;
  ZaznamDialogu().Vymaz();
  EXPECT_THROW(Precti(d, b), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít.")});
  EXPECT_EQ(d.Hash(), tModelStromuDefinice().Hash()) << "the defaults stay";

  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("cizi.dat");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MO2\x1A\0\0\0\0\0\0", 10);
  f.close();
  ZaznamDialogu().Vymaz();
  tModelStromuDefinice e;
  // A value other than the default, so that a load which reset the object before failing would
  // show.
  e.SetAtraktoryPocet(5);
  EXPECT_THROW(e.NactiZeSouboru(soubor), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor %1 neobsahuje model rostliny, nebo je soubor poškozený.").arg(soubor)});
  EXPECT_EQ(e.fAtraktoryPocet, 5) << "nothing changes";

  // A short stream and numbers no setter writes: the generator would run away on a
  // count of a billion attractors or a step that is not a number.
  b = Proud(a);
  // Nothing at all, a cut inside the version, a cut inside the growth numbers (50 - 4 = 46 bytes,
  // eleven and a half numbers) and a stream short of its last byte.
  for (const size_t delka : {size_t(0), size_t(3), size_t(50), b.size() - 1}) {
    tModelStromuDefinice x;
    EXPECT_THROW(Precti(x, {b.begin(), b.begin() + long(delka)}), EReadError) << delka;
  }
  const struct {
    // Byte offset in the stream: 4 for the version plus 4 for each number before it, so number 6,
    // counted from zero, starts at byte 28.
    size_t Misto;
    float Single;
    int32_t Cele;
    bool JeCele;
  } skody[] = {{4 + 6 * 4, 0, 1000000000, true}, {4 + 16 * 4, std::numeric_limits<float>::quiet_NaN(), 0, false},
               {4 + 3 * 4, 0, 0, true}, {4 + 24 * 4, 7, 0, false}};
  for (const auto& s : skody) {
    std::vector<uint8_t> x = b;
    if (s.JeCele)
      std::memcpy(x.data() + s.Misto, &s.Cele, 4);
    else
      std::memcpy(x.data() + s.Misto, &s.Single, 4);
    tModelStromuDefinice y;
    // Damage raises EReadError, unlike a newer version or a foreign header, which end in EAbort
    // with a message.
    EXPECT_THROW(Precti(y, x), EReadError) << s.Misto;
  }
}

TEST(ModelStromuDefinice, SettersClampAndSavingKeepsABackup) {
  tModelStromuDefinice d;
  d.SetAtraktoryPocet(0);
  EXPECT_EQ(d.fAtraktoryPocet, 1);
  d.SetPrirustek(1);
  EXPECT_FLOAT_EQ(d.fPrirustek, 0.1F);
  EXPECT_FALSE(d.NastavHodnotu(QStringLiteral("Neznama"), 1));
  EXPECT_EQ(tModelStromuDefinice::NazvyHodnot().size(), 41u);

  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("0001002A.dat");
  d.UlozDoSouboru(soubor);
  d.SetAtraktoryPocet(20);
  d.UlozDoSouboru(soubor);
  tModelStromuDefinice stara, nova;
  // The second save left the earlier contents under the extension ~dat, so the old count 1 and the
  // new count 20 can both be read back.
  stara.NactiZeSouboru(slozka + QStringLiteral("0001002A.~dat"));
  nova.NactiZeSouboru(soubor);
  EXPECT_EQ(stara.fAtraktoryPocet, 1);
  EXPECT_EQ(nova.fAtraktoryPocet, 20);
  // 0x8001 gives 0001 and 0x802A gives 002A: the top bit of either number does not reach the file
  // name.
  EXPECT_EQ(tModelStromuDefinice::NazevSouboruSModelem(0x8001, 0x802A), QStringLiteral("0001002A.dat"));
}
