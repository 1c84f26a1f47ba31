// The caches of tree model definitions and grown trees: where definitions are found and
// how often they are looked for, the "MC0" files of grown trees, damaged files grown
// again once, and threads sharing the caches.
#include "plantlook/ModelyStromuCache.h"

#include "core/Bajty.h"
#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Requests in these tests share this outline and the ratio of 80, so their keys differ by
// definition and seed alone.
const tTvar Vejcita = {5, {30, 80, 100, 80, 30}, {2, 20, 45, 68, 78}};

// The data and program folders of one test, put back afterwards.
class ModelyStromuCache : public ::testing::Test {
protected:
  void SetUp() override {
    fDat = std::exchange(SlozkaDat, DocasnaSlozkaTestu());
    fProgram = std::exchange(SlozkaProgramu, DocasnaSlozkaTestu());
    // Modely01 in the data folder holds the user's models, Modely00 in the program folder the
    // supplied ones. Both must exist before a test saves a model there.
    QDir().mkpath(SlozkaDat + QStringLiteral("Modely01"));
    QDir().mkpath(SlozkaProgramu + QStringLiteral("Modely00"));
    ZaznamDialogu().Vymaz();
  }
  void TearDown() override {
    SlozkaDat = fDat;
    SlozkaProgramu = fProgram;
  }
  // The file name is appended directly, so aSlozka must end with a slash.
  static void Uloz(const QString& aSlozka, Word aCislo, Integer aAtraktoru) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(aAtraktoru);
    d.UlozDoSouboru(aSlozka + tModelStromuDefinice::NazevSouboruSModelem(0, aCislo));
  }
  // The request keeps a pointer to d, so d must outlive it, but the hash is taken now. Changing d
  // afterwards leaves the request with the old hash, and a new request is needed to reach the
  // changed definition.
  static tPozadavekJedince Pozadavek(const tModelStromuDefinice& d, Cardinal aSeminko = 5) {
    return {&d, d.Hash(), aSeminko, 80, Vejcita};
  }
  // Call this before Pozadavek: the growth step is part of the hash that the request takes.
  static void Rychla(tModelStromuDefinice& d) {
    d.SetAtraktoryPocet(120);
    d.SetPrirustek(0.03F);
    d.NastavHodnotu(QStringLiteral("OdumreniMin"), 0.04);
  }
  // The sorted order lets the lists of two folders be compared item by item.
  static QStringList Soubory(const QString& aSlozka) {
    QStringList s;
    for (QDirIterator it(aSlozka, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) s << it.next();
    s.sort();
    return s;
  }
  // A file that cannot be opened gives empty bytes, so a missing file shows up as a failed
  // comparison.
  static QByteArray Obsah(const QString& aSoubor) {
    QFile f(aSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

private:
  QString fDat, fProgram;
};

}  // namespace

TEST_F(ModelyStromuCache, DefinitionsAreFoundOnceUserFilesFirst) {
  Uloz(SlozkaProgramu + QStringLiteral("Modely00/"), 1, 300);
  Uloz(SlozkaProgramu + QStringLiteral("Modely00/"), 2, 300);
  Uloz(SlozkaDat + QStringLiteral("Modely01/"), 2, 400);
  tModelyStromuDefiniceCache c;
  const auto* a = c.DejPolozku(0, 1, nullptr, true);
  ASSERT_TRUE(a->Definice);
  EXPECT_EQ(a->Stav, msExistujeNacten);
  EXPECT_TRUE(a->ModelExistuje());
  EXPECT_TRUE(a->AktualniVerze());
  EXPECT_EQ(a->Definice->fAtraktoryPocet, 300);
  EXPECT_EQ(a->DefiniceHash, a->Definice->Hash());
  // Number 2 is in both folders, with 300 attractors in the program's file and 400 in the user's.
  EXPECT_EQ(c.DejPolozku(0, 2, nullptr, true)->Definice->fAtraktoryPocet, 400) << "the user's file comes first";
  // The same pointer must come back, so callers may hold on to an entry while others are added.
  EXPECT_EQ(c.DejPolozku(0, 1, nullptr, true), a) << "one entry a key";

  // A plant without a file is looked for once; a file that comes later is seen only
  // when asked to look again.
  EXPECT_EQ(c.StavPolozky(0, 3, nullptr), msNeznamy);
  auto* b = c.DejPolozku(0, 3, nullptr, true);
  EXPECT_EQ(b->Stav, msNeexistuje);
  EXPECT_FALSE(b->ModelExistuje());
  Uloz(SlozkaProgramu + QStringLiteral("Modely00/"), 3, 500);
  // The file exists by now, but the entry remembers that there was none. This spares a search of
  // the disk at each request.
  EXPECT_EQ(c.DejPolozku(0, 3, nullptr, true)->Stav, msNeexistuje);
  EXPECT_TRUE(b->NactiZeSouboru(true));
  EXPECT_EQ(b->Definice->fAtraktoryPocet, 500);
  // Another project's plant list is another key.
  int projekt = 0;
  // The address of a local variable is enough, because the list pointer serves as part of the key.
  EXPECT_NE(c.DejPolozku(0, 1, &projekt, false), a);
  // Plants 1, 2 and 3 of the null list and plant 1 of the project make four. Asking for the state
  // of plant 3 and then loading it made one entry, not two.
  EXPECT_EQ(c.Count(), 4);
  c.OdstranPolozku(0, 1, &projekt);
  EXPECT_EQ(c.Count(), 3);
}

TEST_F(ModelyStromuCache, ADamagedDefinitionIsReportedOnceNotAtEveryRedraw) {
  QFile f(SlozkaProgramu + QStringLiteral("Modely00/") + tModelStromuDefinice::NazevSouboruSModelem(0, 7));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a model");
  f.close();
  tModelyStromuDefiniceCache c;
  // The first load shows the message and aborts, but the entry stays in the cache as existing and
  // not loaded. The later calls find it there and return without a message or an exception.
  EXPECT_THROW(c.DejPolozku(0, 7, nullptr, true), EAbort);
  for (int i = 0; i < 3; ++i) {
    const auto* p = c.DejPolozku(0, 7, nullptr, true);
    EXPECT_EQ(p->Stav, msExistujeNenacten);
    EXPECT_TRUE(p->ModelExistuje());
    EXPECT_FALSE(p->Definice);
  }
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
}

TEST_F(ModelyStromuCache, ATreeIsGrownOnceAndThenReadFromItsFile) {
  tModelStromuDefinice d;
  Rychla(d);
  const tPozadavekJedince p = Pozadavek(d);
  std::vector<uint8_t> bajty;
  {
    tModelyStromuJedinecCache c;
    // With false the cache may not grow a tree, and neither memory nor disk has this one yet, so
    // the answer is null.
    EXPECT_EQ(c.DejPolozku(p, false), nullptr);
    tModelStromuJedinec* j = c.DejPolozku(p, true);
    ASSERT_TRUE(j);
    EXPECT_EQ(c.DejPolozku(p, true), j);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(j->PomerStran(), 80);
    // The tree is kept as bytes because the cache, and the tree with it, is gone at the end of
    // this block.
    TMemoryStream s;
    j->Put(s);
    bajty.assign(s.Memory(), s.Memory() + s.Size());
  }
  const QStringList soubory = Soubory(SlozkaDat + QStringLiteral("Modely-c"));
  ASSERT_EQ(soubory.size(), 1) << "no temporary file left";
  // The folder is named by the definition's hash and the file by the hash of seed 5, ratio 80 and
  // the outline. All trees of one definition thus lie together.
  const QString ocekavany = SlozkaDat + QStringLiteral("Modely-c/") + HashNaText(d.Hash()) + QStringLiteral("/") +
                            HashNaText(tModelStromuJedinec::SpocitejHash(5, 80, Vejcita)) + QStringLiteral(".dat");
  EXPECT_EQ(soubory[0], ocekavany);
  // The length of 10 is given because the header contains zero bytes, and a plain C string would
  // end at the first of them.
  EXPECT_TRUE(Obsah(ocekavany).startsWith(QByteArray("MC0\x1A\0\0\0\0\0\0", 10)));

  // A later run reads the file: without a definition it could not grow the tree.
  tModelyStromuJedinecCache c;
  tPozadavekJedince bezDefinice = p;
  bezDefinice.Definice = nullptr;
  tModelStromuJedinec* j = c.DejPolozku(bezDefinice, true);
  ASSERT_TRUE(j);
  TMemoryStream s;
  j->Put(s);
  EXPECT_EQ(std::vector<uint8_t>(s.Memory(), s.Memory() + s.Size()), bajty);

  // Leaves keep the files; a growth field makes a new folder.
  d.NastavHodnotu(QStringLiteral("VelikostListuMetry"), 0.4);
  // The leaf size is not part of the hash, so changing it leaves the grown trees valid. The growth
  // step is part of it: going from 0.03 to 0.031 opens a second folder, and the first one stays.
  EXPECT_EQ(d.Hash(), p.DefiniceHash);
  d.SetPrirustek(0.031F);
  ASSERT_TRUE(c.DejPolozku(Pozadavek(d), true));
  EXPECT_EQ(QDir(SlozkaDat + QStringLiteral("Modely-c")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(ModelyStromuCache, ADamagedTreeFileIsGrownAgainOnceWithoutAMessage) {
  tModelStromuDefinice d;
  Rychla(d);
  const tPozadavekJedince p = Pozadavek(d);
  ASSERT_TRUE(tModelyStromuJedinecCache().DejPolozku(p, true));
  const QString soubor = Soubory(SlozkaDat + QStringLiteral("Modely-c")).value(0);
  const QByteArray dobry = Obsah(soubor);
  // The three kinds of damage are a wrong mark before otherwise good data, a file cut in half, and
  // one shorter than the mark itself.
  const QByteArray poskozene[] = {QByteArray("XC0\x1A") + dobry.mid(4), dobry.left(dobry.size() / 2), dobry.left(3)};
  for (const QByteArray& zlomek : poskozene) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zlomek);
    f.close();
    // A new cache is needed each time, as one that already held the tree would answer from memory
    // and not touch the file.
    tModelyStromuJedinecCache c;
    ASSERT_TRUE(c.DejPolozku(p, true));
    // Growth gives the same tree for the same request, so the repaired file can be compared byte
    // by byte with the first one.
    EXPECT_EQ(Obsah(soubor), dobry) << "grown again and written over the damage";
  }
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  // An interrupted growth leaves no file and no entry.
  QFile::remove(soubor);
  tModelyStromuJedinecCachePolozka* nic = nullptr;
  // The constructor throws before the assignment, so nic stays null and the delete below does
  // nothing.
  EXPECT_THROW(nic = new tModelyStromuJedinecCachePolozka(p, [](Boolean& b) { return b = true; }), EAbort);
  delete nic;
  EXPECT_FALSE(QFileInfo::exists(soubor));
}

TEST_F(ModelyStromuCache, ThreadsGrowTheSameTreesAsOneThreadAndShareTheCache) {
  // Requests point at their definitions, so each is allocated on its own. Held directly in the
  // vector, they would move as it grows and leave the pointers dangling.
  std::vector<std::unique_ptr<tModelStromuDefinice>> definice;
  std::vector<tPozadavekJedince> pozadavky;
  for (int i = 0; i < 4; ++i) {
    definice.push_back(std::make_unique<tModelStromuDefinice>());
    Rychla(*definice.back());
    // The values 0, -0.2, -0.4 and -0.6 give four different hashes. With four seeds each that
    // makes 16 trees.
    definice.back()->NastavHodnotu(QStringLiteral("TropismusZ"), -0.2 * i);
    for (Cardinal s = 1; s <= 4; ++s) pozadavky.push_back(Pozadavek(*definice.back(), s));
  }
  const QString jedno = SlozkaDat;
  tModelyStromuJedinecCache c1;
  EXPECT_EQ(c1.Priprav(pozadavky, 1), 0);
  const QStringList soubory = Soubory(jedno);
  EXPECT_EQ(soubory.size(), 16);

  // The second cache needs an empty folder, or it would read the files of the first instead of
  // growing the trees. The global is changed before any thread starts, because the threads use it.
  SlozkaDat = DocasnaSlozkaTestu();
  tModelyStromuJedinecCache c8;
  // Eight threads ask for the same trees at once while the batch grows them.
  std::vector<std::jthread> vlakna;
  std::atomic<int> chyb = 0;
  for (int v = 0; v < 8; ++v)
    vlakna.emplace_back([&, v] {
      // Each thread starts three requests further on: thread 1 at 3, thread 5 at 15 and then round
      // to 0. They meet the batch and each other at different trees, and each thread still asks
      // for all 16.
      for (size_t i = 0; i < pozadavky.size(); ++i)
        if (!c8.DejPolozku(pozadavky[(i + size_t(v) * 3) % pozadavky.size()], true)) ++chyb;
    });
  EXPECT_EQ(c8.Priprav(pozadavky, 8), 0);
  // Destroying a jthread joins it, so the counts below are read after the last request has ended.
  vlakna.clear();
  EXPECT_EQ(chyb, 0);
  EXPECT_EQ(c8.Count(), 16);
  const QStringList soubory8 = Soubory(SlozkaDat);
  ASSERT_EQ(soubory8.size(), 16);
  for (int i = 0; i < 16; ++i) {
    // The two temporary folders differ, so each is cut from its paths and the relative names must
    // agree.
    EXPECT_EQ(QString(soubory8[i]).remove(SlozkaDat), QString(soubory[i]).remove(jedno));
    EXPECT_EQ(Obsah(soubory8[i]), Obsah(soubory[i])) << "bit for bit";
  }
}
