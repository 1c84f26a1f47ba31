/*
 * Checks the description of what a window shows: ground plan, print layout, terrain, axonometry or
 * perspective. A tInfoOknaObj gets its kind from one of the Nastav calls, which also fixes its
 * identifier and the content or view parameters that go with it. The tests then follow that state
 * through copying, comparison, naming and the stream, including old and damaged records. Most of
 * them run a table of cases, with a new object for each case so that nothing carries over.
 */
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/RozhraniOkna.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A print layout or terrain that names itself, as the real ones do.
class tPojmenovanyObsah : public TObject, public iObsahOkna {
public:
  explicit tPojmenovanyObsah(QString aNazev) : fNazev(std::move(aNazev)) {}
  QString DejNazevObsahu() const override { return fNazev; }

private:
  QString fNazev;
};

}  // namespace

// The identifier is a multiple of 4096 given by the kind, plus the number of the layout or
// terrain: layout 5 is 8192 + 5 = 8197, terrain 3 is 12288 + 3 = 12291. Kinds without a number
// have the bare multiple.
TEST(InfoOkna, IdentifikatorPodleDruhuACislaIPoKopii) {
  tPojmenovanyObsah obsah(QStringLiteral("x"));
  tParAxonometrieObj axon;
  tParPerspektivaObj persp;
  const struct {
    const char* Nazev;
    std::function<void(tInfoOknaObj&)> Nastav;
    Integer Ident;
    tTypOkna Typ;
  } pripady[] = {
      {"pudorys", [](tInfoOknaObj& i) { i.NastavPudorys(); }, 4096, toPudorys},
      {"rozvrzeni 5", [&](tInfoOknaObj& i) { i.NastavRozvrzeniTisku(&obsah, 5); }, 8197, toRozvrzeniTisku},
      {"teren 3", [&](tInfoOknaObj& i) { i.NastavTeren(&obsah, 3); }, 12291, toTeren},
      {"axonometrie", [&](tInfoOknaObj& i) { i.NastavAxonometrii(&axon, nullptr); }, 16384, toAxonometrie},
      {"perspektiva", [&](tInfoOknaObj& i) { i.NastavPerspektivu(&persp, &obsah); }, 20480, toPerspektiva},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tInfoOknaObj info;
    p.Nastav(info);
    EXPECT_EQ(info.Ident(), p.Ident);
    tInfoOknaObj kopie;
    kopie.Assign(&info);
    EXPECT_EQ(kopie.Ident(), p.Ident);
    EXPECT_EQ(kopie.TypOkna(), p.Typ);
    EXPECT_TRUE(kopie.JeDruheOknoStejne(&info));
    // View parameters exist only for their own kind; for the other kinds the pointer is null.
    EXPECT_EQ(kopie.ParAxonObj() != nullptr, p.Typ == toAxonometrie);
    EXPECT_EQ(kopie.ParPerspObj() != nullptr, p.Typ == toPerspektiva);
  }
}

TEST(InfoOkna, KopieMaVlastniParametryANicNezkopirujeZPrazdneho) {
  tParAxonometrieObj par;
  par.Otoceni = 75;
  tInfoOknaObj info;
  info.NastavAxonometrii(&par, nullptr);
  tInfoOknaObj kopie;
  kopie.Assign(&info);
  // The pointers must differ: each description holds its own parameter object, and only the values
  // are copied.
  ASSERT_NE(kopie.ParAxonObj(), info.ParAxonObj());
  EXPECT_EQ(kopie.ParAxonObj()->Otoceni, 75);

  // Assigning null resets the description to a ground plan and drops the parameters it held.
  kopie.Assign(nullptr);
  EXPECT_EQ(kopie.TypOkna(), toPudorys);
  EXPECT_EQ(kopie.ParAxonObj(), nullptr);
  EXPECT_EQ(kopie.Ident(), 4096);
}

TEST(InfoOkna, StejneOknoPodleDruhuACisla) {
  tInfoOknaObj a, b;
  a.NastavRozvrzeniTisku(nullptr, 5);
  b.NastavRozvrzeniTisku(nullptr, 6);
  EXPECT_FALSE(a.JeDruheOknoStejne(&b));
  // Number 5 now matches, but the kind does not, so the windows still differ.
  b.NastavTeren(nullptr, 5);
  EXPECT_FALSE(a.JeDruheOknoStejne(&b));
  EXPECT_FALSE(a.JeDruheOknoStejne(nullptr));
  a.NastavAxonometrii(nullptr, nullptr);
  b.NastavAxonometrii(nullptr, nullptr);
  // An axonometry has no number, so two of them are the same window even without parameters.
  EXPECT_TRUE(a.JeDruheOknoStejne(&b));
}

// The name of the content follows the word for the kind. Without content the word stands alone,
// with no trailing space.
TEST(InfoOkna, DruhOknaSlovne) {
  tPojmenovanyObsah a3(QStringLiteral("A3"));
  tPojmenovanyObsah jih(QStringLiteral("Jižní svah"));
  const struct {
    std::function<void(tInfoOknaObj&)> Nastav;
    const char* Text;
  } pripady[] = {
      {[](tInfoOknaObj& i) { i.NastavPudorys(); }, "půdorys"},
      {[&](tInfoOknaObj& i) { i.NastavRozvrzeniTisku(&a3, 1); }, "rozvržení A3"},
      {[](tInfoOknaObj& i) { i.NastavRozvrzeniTisku(nullptr, 1); }, "rozvržení"},
      {[&](tInfoOknaObj& i) { i.NastavTeren(&jih, 1); }, "terén Jižní svah"},
      {[](tInfoOknaObj& i) { i.NastavTeren(nullptr, 0); }, "terén"},
      {[](tInfoOknaObj& i) { i.NastavAxonometrii(nullptr, nullptr); }, "axonometrie"},
      {[](tInfoOknaObj& i) { i.NastavPerspektivu(nullptr, nullptr); }, "perspektiva"},
  };
  for (const auto& p : pripady) {
    tInfoOknaObj info;
    p.Nastav(info);
    EXPECT_EQ(info.DejTypOknaSlovne(), QString::fromUtf8(p.Text));
  }
}

TEST(InfoOkna, TerenKe3DJenVeTrojrozmernychPohledech) {
  tPojmenovanyObsah teren(QStringLiteral("T"));
  tInfoOknaObj info;
  // The description is not a 3D view yet, so the call is ignored; after NastavPerspektivu the same
  // call sets the terrain.
  info.PridejTerenKe3D(&teren);
  EXPECT_EQ(info.Ter(), nullptr);
  info.NastavPerspektivu(nullptr, nullptr);
  info.PridejTerenKe3D(&teren);
  EXPECT_EQ(info.Ter(), &teren);
}

TEST(InfoOkna, ZapisACteniKazdehoDruhu) {
  tParAxonometrieObj axon;
  axon.Otoceni = 40;
  axon.SetMeritko(250);
  tParPerspektivaObj persp;
  persp.SetHorizont(35);
  persp.StredZ = 2.5;
  const struct {
    const char* Nazev;
    std::function<void(tInfoOknaObj&)> Nastav;
    // Expected record size: one byte of kind and four of identifier make 5, and a layout or
    // terrain number adds four more. With -1 the size is not checked, since the view parameters
    // are written too.
    int64_t Velikost;
  } pripady[] = {
      {"pudorys", [](tInfoOknaObj& i) { i.NastavPudorys(); }, 5},
      {"rozvrzeni", [](tInfoOknaObj& i) { i.NastavRozvrzeniTisku(nullptr, 7); }, 9},
      {"teren", [](tInfoOknaObj& i) { i.NastavTeren(nullptr, 3); }, 9},
      {"axonometrie", [&](tInfoOknaObj& i) { i.NastavAxonometrii(&axon, nullptr); }, -1},
      {"perspektiva", [&](tInfoOknaObj& i) { i.NastavPerspektivu(&persp, nullptr); }, -1},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tInfoOknaObj info;
    p.Nastav(info);
    // The identifier is stored as it is, not recomputed on reading.
    info.fIdent = 777;
    TMemoryStream s;
    info.Put(s);
    if (p.Velikost >= 0) EXPECT_EQ(s.Size(), p.Velikost);
    s.SetPosition(0);
    tInfoOknaObj nactene;
    // The target starts as another kind with another number, so a field that Get fails to reset
    // would show; its identifier would be 12288 + 99 = 12387.
    nactene.NastavTeren(nullptr, 99);
    nactene.Get(s);
    // The record has to be consumed exactly, or whatever is stored after it would be read from the
    // wrong place.
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(nactene.TypOkna(), info.TypOkna());
    EXPECT_EQ(nactene.Ident(), 777);
    if (info.TypOkna() == toRozvrzeniTisku) EXPECT_EQ(nactene.CisloRozvrzeni(), 7);
    if (info.TypOkna() == toTeren) EXPECT_EQ(nactene.CisloTerenu(), 3);
    if (info.TypOkna() == toAxonometrie) {
      // This has to stop the test on null, because the next lines dereference the pointer.
      ASSERT_NE(nactene.ParAxonObj(), nullptr);
      EXPECT_EQ(nactene.ParAxonObj()->Otoceni, 40);
      EXPECT_EQ(nactene.ParAxonObj()->Meritko(), 250);
    }
    if (info.TypOkna() == toPerspektiva) {
      ASSERT_NE(nactene.ParPerspObj(), nullptr);
      EXPECT_EQ(nactene.ParPerspObj()->Horizont(), 35);
      EXPECT_EQ(nactene.ParPerspObj()->StredZ, 2.5);
    }
  }
}

TEST(InfoOkna, PerspektivaStareVerzeNemaParametry) {
  TMemoryStream s;
  s.WriteValue<Byte>(toPerspektiva);
  s.WriteValue<Integer>(20480);
  s.WriteValue<Integer>(0x11223344);  // what follows the description
  s.SetPosition(0);
  tInfoOknaObj info;
  // In this version a perspective record ends after the kind and the identifier. Get has to stop
  // at position 5 and leave the next integer unread, with no parameter object created.
  NastavVerziSouboru(s, 321, 0);
  info.Get(s);
  EXPECT_EQ(info.TypOkna(), toPerspektiva);
  EXPECT_EQ(info.ParPerspObj(), nullptr);
  EXPECT_EQ(s.Position(), 5);
}

TEST(InfoOkna, PoskozenyZaznamSelzeSeZpravou) {
  TMemoryStream spatnyDruh;
  // No kind has the value 9, so the record is refused although its length is right.
  spatnyDruh.WriteValue<Byte>(9);
  spatnyDruh.WriteValue<Integer>(0);
  spatnyDruh.SetPosition(0);
  tInfoOknaObj info;
  EXPECT_THROW(info.Get(spatnyDruh), EReadError);

  tInfoOknaObj axon;
  axon.NastavAxonometrii(nullptr, nullptr);
  TMemoryStream cely;
  axon.Put(cely);
  // Tries each length short of the full record, from an empty stream up to one missing byte;
  // length 3, for example, ends inside the identifier. The same info takes every failed read, so a
  // failure must leave it fit for the next Get. The length is added to the message of a failed
  // check.
  for (int64_t delka = 0; delka < cely.Size(); ++delka) {
    TMemoryStream kratky;
    kratky.WriteBuffer(cely.Memory(), delka);
    kratky.SetPosition(0);
    EXPECT_THROW(info.Get(kratky), EReadError) << delka;
  }
}
