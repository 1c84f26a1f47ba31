/*
 * Checks how user textures are kept: in a definitions file on disk, in sections of a saved project
 * and as entries of the texture catalogue. A definition is identified by the SHA-1 of its
 * picture's bytes, and the tests use that identifier to tell whether two pictures are the same.
 * The fixture points the global SlozkyTextur at a new folder for each test and puts it back
 * afterwards. Project data goes out through PutUsed, with one record of used pictures shared by
 * several lists, and comes back through GetUsed, section by section.
 */
#include "resources/VlastniTextury.h"

#include "ObrazkyTestu.h"
#include "core/Bajty.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class VlastniTextury : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkyTextur;
    // The counter gives each test in the run its own folder, so files written by one test cannot
    // take names or satisfy lookups in another.
    SlozkyTextur.Dat = DocasnaSlozkaTestu() + "vt" + QString::number(++fCitac) + "/";
    QDir().mkpath(SlozkyTextur.VlastniTextury());
  }
  // Runs even when an ASSERT leaves the test body early, so the changed global does not leak into
  // later tests.
  void TearDown() override { SlozkyTextur = fPuvodni; }

  // Loads the picture from memory, so the definition has data and an identifier although no file
  // of that name exists on disk.
  static std::unique_ptr<tDefiniceVlastniTextury> SObrazkem(const QString& aSoubor, const QByteArray& aData) {
    auto d = std::make_unique<tDefiniceVlastniTextury>("Zdi", "Zed", aSoubor, 1.5, 0.5);
    TMemoryStream s(aData);
    d->NahrajObrazek(&s, 0);
    return d;
  }

  tSlozkyTextur fPuvodni;
  static inline int fCitac = 0;
};

TBytes Sha1(const QByteArray& a) { return Sha1ZBufferu(a.constData(), int(a.size())); }

}  // namespace

TEST_F(VlastniTextury, DefinitionsFileRoundTrip) {
  tDefiniceVlastnichTextur seznam;
  seznam.Uloz(SouborVlastnichTextur);
  const QString soubor = SlozkyTextur.VlastniTextury() + SouborVlastnichTextur;
  // An empty list is 14 bytes long: a 10-byte header and 4 bytes after it, the same layout as the
  // hand-made file further down.
  EXPECT_EQ(QFileInfo(soubor).size(), 14);
  seznam.Nacti(SouborVlastnichTextur);
  EXPECT_EQ(seznam.Count(), 0);

  // The expected identifier is the hash of these bytes, so the file has to exist under the name
  // the definition gives.
  UlozData(SlozkyTextur.VlastniTextury() + "a.png", "obrazek a");
  seznam.Pridej(std::make_unique<tDefiniceVlastniTextury>("Zdi", "Zeď", "a.png", 2, 1));
  seznam.Uloz(SouborVlastnichTextur);
  // The second save finds the file left by the first one, and the backup must then be there.
  EXPECT_TRUE(QFileInfo::exists(SlozkyTextur.VlastniTextury() + "Textury2.bak"));
  tDefiniceVlastnichTextur zpet;
  // Nacti takes a full path here and a bare file name above; both must reach the same file.
  zpet.Nacti(soubor);
  ASSERT_EQ(zpet.Count(), 1);
  EXPECT_EQ(zpet[0]->Nazev, QStringLiteral("Zeď"));
  EXPECT_EQ(zpet[0]->VyskaM, 1);
  EXPECT_EQ(zpet[0]->Uid(), Sha1("obrazek a"));
  EXPECT_FALSE(zpet[0]->MaNacteneData());

  // A file without the signature, and one cut short, fail with a message and keep nothing.
  UlozData(soubor, "XYZ\x1a" + QByteArray(20, '\0'));
  try {
    zpet.Nacti(soubor);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Soubor %1 neobsahuje popis vlastních textur.").arg(soubor));
  }
  // The list held one definition before the failed load, so 0 shows that the old content is gone
  // too.
  EXPECT_EQ(zpet.Count(), 0);
  seznam.Uloz(SouborVlastnichTextur);
  QFile f(soubor);
  f.resize(f.size() - 5);
  EXPECT_THROW(zpet.Nacti(soubor), EReadError);
  // A valid header followed by 0x7FFFFFFF in little-endian order, with no data behind it, must end
  // in a read error.
  UlozData(soubor, QByteArray("VT1\x1a\x71\x02\0\0\0\0", 10) + QByteArray("\xff\xff\xff\x7f", 4));
  EXPECT_THROW(zpet.Nacti(soubor), EReadError);
  // A missing file is no error.
  zpet.Nacti("neni.dat");
  EXPECT_EQ(zpet.Count(), 0);
}

TEST_F(VlastniTextury, OldVersionsRecomputeTheIdentifier) {
  auto d = SObrazkem("a.png", "data obrazku");
  TMemoryStream s;
  d->Put(s, true);
  // The identifier in the stream is replaced by a wrong one.
  TMemoryStream spatny;
  {
    tDefiniceVlastniTextury kopie("Zdi", "Zed", "a.png", 1.5, 0.5);
    s.SetPosition(0);
    kopie.Get(s, 6250);
    EXPECT_EQ(kopie.Uid(), Sha1("data obrazku"));
  }
  const QByteArray bajty(reinterpret_cast<const char*>(s.Memory()), s.Size());
  QByteArray jine = bajty;
  // Finds the 20 bytes of the hash inside the record; indexOf gives -1 when they are absent, which
  // the assertion below catches.
  const qsizetype uid = bajty.indexOf(QByteArray(reinterpret_cast<const char*>(Sha1("data obrazku").data()), 20));
  ASSERT_GT(uid, 0);
  // Flipping one bit spoils only the stored identifier. The picture bytes stay intact, so a
  // recomputed hash can still come out right.
  jine[uid] = char(jine[uid] ^ 1);
  // The flag says whether the reader must replace the stored identifier. Of the versions tried,
  // 5000, 5010 and 5020 do; 4999 and 5030 keep the wrong one as read.
  for (auto [verze, opraveno] : {std::pair{5010, true}, {5000, true}, {5020, true}, {5030, false}, {4999, false}}) {
    TMemoryStream t(jine);
    tDefiniceVlastniTextury x;
    x.Get(t, verze);
    EXPECT_EQ(x.Uid() == Sha1("data obrazku"), opraveno) << verze;
  }
}

TEST_F(VlastniTextury, ProjectSectionsCarryEachUsedPictureOnce) {
  tDefiniceVlastnichTextur program;
  program.Pridej(SObrazkem("a.png", "AAAA"));
  program.Pridej(SObrazkem("b.png", "BBBB"));
  tDefiniceVlastnichTextur projektu(true);
  projektu.Pridej(SObrazkem("a.png", "AAAA"));
  projektu.Pridej(SObrazkem("c.png", "CCCC"));

  tVlastniTexturyPouziteVProjektu nic;
  TMemoryStream prazdny;
  program.PutUsed(prazdny, nic);
  // With nothing used, a section is only its closing zero byte.
  EXPECT_EQ(prazdny.Size(), 1);

  tVlastniTexturyPouziteVProjektu pouzite;
  // Indexes follow the order of adding: CCCC gets 0, AAAA gets 1, and the repeated AAAA adds
  // nothing. Index 2 is therefore the first one out of range.
  pouzite.PridejTexturu(Sha1("CCCC"));
  pouzite.PridejTexturu(Sha1("AAAA"));
  pouzite.PridejTexturu(Sha1("AAAA"));
  EXPECT_EQ(pouzite.Count(), 2);
  EXPECT_EQ(pouzite.DejIndex(Sha1("BBBB")), -1);
  EXPECT_THROW(pouzite.JizUlozeno(2), Exception);
  TMemoryStream s;
  // Both lists hold AAAA. Sharing pouzite lets the program's section, written first, account for
  // it before the project's section is written.
  program.PutUsed(s, pouzite);
  projektu.PutUsed(s, pouzite);

  // Read back as a project: what the program's list holds is dropped.
  tDefiniceVlastnichTextur uzivatele;
  // The same picture under another file name: the match must go by content, not by name.
  uzivatele.Pridej(SObrazkem("jine.png", "AAAA"));
  tDefiniceVlastnichTextur nacteny(true);
  s.SetPosition(0);
  // One call reads one section up to its closing zero, so two are needed, and the second must add
  // to the list instead of replacing it.
  nacteny.GetUsed(s, 6250, nullptr);
  nacteny.GetUsed(s, 6250, nullptr);
  ASSERT_EQ(nacteny.Count(), 2);
  EXPECT_EQ(nacteny[0]->Uid(), Sha1("AAAA"));
  EXPECT_EQ(nacteny[1]->Uid(), Sha1("CCCC"));
  s.SetPosition(0);
  tDefiniceVlastnichTextur bezDuplicit(true);
  bezDuplicit.GetUsed(s, 6250, &uzivatele);
  bezDuplicit.GetUsed(s, 6250, &uzivatele);
  ASSERT_EQ(bezDuplicit.Count(), 1);
  EXPECT_EQ(bezDuplicit[0]->Soubor, "c.png");

  // Into the catalogue: the program's from 512, the project's after them; gone with the project.
  tTextury katalog;
  // An entry that belongs to neither list; it must survive when the project's textures are taken
  // out.
  katalog.Pridej3(600, "x.bmp", "", "", 1, -1);
  program.DoplnDoTextur(katalog);
  EXPECT_EQ(katalog.Dej(512)->ID().Umisteni(), utVlastni);
  EXPECT_EQ(katalog.Dej(513)->ID().ExterniTexturaUid(), Sha1("BBBB"));
  {
    tDefiniceVlastnichTextur docasny(true);
    docasny.Pridej(SObrazkem("c.png", "CCCC"));
    docasny.DoplnDoTextur(katalog);
    EXPECT_EQ(katalog.Dej(514)->ID().Umisteni(), utVlastniProjektu);
    EXPECT_EQ(katalog.DejExtTexturu(Sha1("CCCC")), katalog.Dej(514));
  }
  EXPECT_EQ(katalog.Dej(514), nullptr);
  EXPECT_NE(katalog.Dej(600), nullptr);
  // Its two textures must take 512 and 513 again; without the replacement they would spill over to
  // 514.
  program.DoplnDoTextur(katalog);  // replaces its own
  EXPECT_EQ(katalog.Dej(514), nullptr);
}

TEST_F(VlastniTextury, PathsFromAProjectStayInsideTheUserTextureFolder) {
  UlozData(SlozkyTextur.Dat + "tajne.txt", "tajne");
  UlozData(SlozkyTextur.VlastniTextury() + "ok.png", "ok");
  tDefiniceVlastnichTextur zdroj;
  // The first four names lead out of the folder or contain a parent step, one of them with
  // backslashes. The last two are a plain name and an empty one.
  for (const char* s : {"../tajne.txt", "/etc/passwd", "..", "a\\..\\b.png", "ok.png", ""})
    zdroj.Pridej(std::make_unique<tDefiniceVlastniTextury>("K", "N", QString::fromUtf8(s), 1, 1));
  // Written as a project would carry them, without pictures.
  TMemoryStream s;
  // Imitates a section by hand: a byte 1 before each definition and a 0 at the end.
  for (int i = 0; i < zdroj.Count(); ++i) {
    s.WriteValue<uint8_t>(1);
    zdroj[i]->Put(s, false);
  }
  s.WriteValue<uint8_t>(0);
  s.SetPosition(0);
  tDefiniceVlastnichTextur projekt(true);
  projekt.GetUsed(s, 6250, nullptr);
  // A refused path costs the definition its file name, not its place in the list, so all six
  // remain.
  ASSERT_EQ(projekt.Count(), 6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(projekt[i]->Soubor, QString()) << i;
    EXPECT_EQ(projekt[i]->DejNactenaDataObrazku(), nullptr);
  }
  EXPECT_EQ(projekt[4]->Soubor, "ok.png");
  ASSERT_NE(projekt[4]->DejNactenaDataObrazku(), nullptr);
  // The stream carried no picture, so these two bytes come from ok.png in the folder.
  EXPECT_EQ(projekt[4]->DejNactenaDataObrazku()->Size(), 2);
  // Nothing outside the folder is carried on into a saved project.
  tVlastniTexturyPouziteVProjektu pouzite;
  for (int i = 0; i < projekt.Count(); ++i) pouzite.PridejTexturu(projekt[i]->Uid());
  TMemoryStream ulozeny;
  projekt.PutUsed(ulozeny, pouzite);
  // One search covers both leaks, because the outside file's name and its content contain the same
  // word.
  EXPECT_LT(QByteArray(reinterpret_cast<const char*>(ulozeny.Memory()), ulozeny.Size()).indexOf("tajne"), 0);
}

TEST_F(VlastniTextury, FreeNamesAndCategories) {
  const QString slozka = SlozkyTextur.VlastniTextury();
  EXPECT_EQ(DejVolneJmenoVlastniTextury("/jinde/a.png"), "a.png");
  UlozData(slozka + "a.bmp", "x");
  // The extension does not count: a.bmp already occupies the name "a", so the number goes before
  // the original extension.
  EXPECT_EQ(DejVolneJmenoVlastniTextury("/jinde/a.png"), "a-2.png");
  UlozData(slozka + "a-2.jpg", "x");
  EXPECT_EQ(DejVolneJmenoVlastniTextury("a.png"), "a-3.png");
  EXPECT_TRUE(ExistujeSouborSLibovolnouPriponou(slozka + "A.webp"));
  EXPECT_FALSE(ExistujeSouborSLibovolnouPriponou(slozka + "b.webp"));

  tDefiniceVlastnichTextur seznam;
  for (const char* k : {"Zdi", "dlazba", "Zdi"}) seznam.Pridej(std::make_unique<tDefiniceVlastniTextury>(k, "", "", 1, 1));
  QStringList kategorie{"stara"};
  seznam.DejKategorie(&kategorie);
  // The earlier content is replaced, the duplicate merged, and the sort ignores case; by character
  // code "Zdi" would come before "dlazba".
  EXPECT_EQ(kategorie, QStringList({"dlazba", "Zdi"}));
  seznam.DejKategorie(nullptr);
}
