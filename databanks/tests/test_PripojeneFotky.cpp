// The photo collections: their index files in every version, the order in which the
// own-photo index is looked for, damaged and missing indexes, saving over an old index,
// and the atlas pages of a species.
#include "databanks/PripojeneFotky.h"

#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "databanks/Drevina.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Points the global data and program folders at temporary ones for each test and puts the old
// values back afterwards, so that no test touches real indexes or influences the next. The dialog
// log is emptied as well, because tests count the messages in it.
class PripojeneFotkyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    fDat = SlozkaDat;
    fProgram = SlozkaProgramu;
    SlozkaDat = DocasnaSlozkaTestu();
    SlozkaProgramu = DocasnaSlozkaTestu();
  }
  void TearDown() override {
    SlozkaDat = fDat;
    SlozkaProgramu = fProgram;
  }

  static void Zapis(const QString& aSoubor, const TMemoryStream& aObsah) { aObsah.SaveToFile(aSoubor); }
  static QByteArray Obsah(const QString& aSoubor) {
    QFile f(aSoubor);
    // A file that cannot be opened looks the same as an empty one, so a test comparing two
    // contents should first make sure the expected one is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The 10-byte header of FO1 and FO2.
  static void Hlavicka(TMemoryStream& s, char aCislo, Word aVerze, Word aPocet) {
    // Signature, version, count and a zero word: 4 + 2 + 2 + 2 bytes.
    const char podpis[4] = {'F', 'O', aCislo, 0x1A};
    s.WriteBuffer(podpis, 4);
    s.WriteValue<Word>(aVerze);
    s.WriteValue<Word>(aPocet);
    s.WriteValue<Word>(0);
  }
  // A length byte followed by a field of fixed width padded with zeros. The text must fit in
  // aKapacita, because the length byte is taken from the whole text while the field is cut.
  static void ShortString(TMemoryStream& s, const QByteArray& aText, int aKapacita) {
    s.WriteValue<Byte>(static_cast<Byte>(aText.size()));
    QByteArray pole = aText.leftJustified(aKapacita, '\0', true);
    s.WriteBuffer(pole.constData(), aKapacita);
  }

  QString fDat, fProgram;
};

// Adds a photo to the collection, which then owns it. The returned pointer is valid only while the
// photo stays in the collection.
tFotkaVlastni* VlastniFotka(tFotkyVlastni& aFotky, const QString& aSoubor, Byte aSkupina, Word aZadal, Word aCislo,
                            tTypyFotek aTyp = tfKvety) {
  auto f = std::make_unique<tFotkaVlastni>(&aFotky);
  f->NastavVlastnosti(aSoubor, QStringLiteral("popis ") + aSoubor, aTyp);
  f->RostlinaSkupina = aSkupina;
  f->fRostlinaZadal = aZadal;
  f->fRostlinaCislo = aCislo;
  // Taken before the move, which leaves f empty.
  tFotkaVlastni* p = f.get();
  aFotky.AddItem(std::move(f));
  return p;
}

}  // namespace

TEST_F(PripojeneFotkyTest, ConiferFolderListReadsEveryVersionAndIgnoresAForeignFile) {
  struct tPripad {
    Word Verze;
    const char* Ocekavano;
  };
  // One row per way of storing the path: a fixed 80-character field, then an ANSI string, then the
  // current string form. The first row has no accents because its bytes are written raw.
  for (const tPripad& p : {tPripad{4890, "C:\\Atlas\\Kura"}, tPripad{4891, "C:\\Atlas\\Kůra"},
                           tPripad{6250, "/media/atlas/Kůra"}}) {
    TMemoryStream s;
    Hlavicka(s, '1', p.Verze, 2);
    for (Byte kod : {Byte(0), Byte(6)}) {
      s.WriteValue<Byte>(kod);
      s.WriteValue<Byte>(kod + 1);
      if (p.Verze == 4890) ShortString(s, p.Ocekavano, 80);
      else if (p.Verze < 4900) ZapisAnsiString(s, QString::fromUtf8(p.Ocekavano));
      else ZapisString(s, QString::fromUtf8(p.Ocekavano));
    }
    // Each entry has two code bytes and 81 bytes of path, one for the length and 80 for the text,
    // so the file has 176 bytes.
    if (p.Verze == 4890) EXPECT_EQ(s.Size(), 10 + 2 * (2 + 81));
    s.SetPosition(0);
    tAdresareFotek a;
    a.Get(s);
    ASSERT_EQ(a.Polozky.size(), 2u) << p.Verze;
    EXPECT_EQ(a.Polozky[1]->Cesta, QString::fromUtf8(p.Ocekavano)) << p.Verze;
    // Reading a path in the wrong form would stop early or run on, so the end position proves that
    // the right one was chosen.
    EXPECT_EQ(s.Position(), s.Size()) << p.Verze;
    // Photos of type 7 (bark) lie in the folder of code 6; type 0 has none.
    EXPECT_EQ(a.NajdiPoradi(tfKura), 1);
    // A folder's code is the photo type less one. A folder of code 0 is present here, so confusing
    // the code with the type would wrongly return it.
    EXPECT_EQ(a.NajdiAdresar(tfRuzne), nullptr);

    // Written back in the current form, the copy is the same.
    tAdresareFotek kopie;
    kopie.CopyFrom(&a);
    ASSERT_EQ(kopie.Polozky.size(), 2u);
    EXPECT_EQ(kopie.Polozky[1]->Cesta, a.Polozky[1]->Cesta);
    TMemoryStream zapsany;
    a.Put(zapsany);
    // The version is stored low byte first. Whatever version was read, 6250 is written.
    EXPECT_EQ(zapsany.Memory()[4] | zapsany.Memory()[5] << 8, 6250);
  }
  // Another signature leaves the folders as they were.
  tAdresareFotek a;
  a.Polozky.push_back(std::make_unique<tAdresarFotekObj>(tAdresarFotekObj{1, 2, QStringLiteral("puvodni")}));
  TMemoryStream cizi;
  // The header announces no folders, so a reader that ignored the signature would empty the list.
  Hlavicka(cizi, '3', 6250, 0);
  cizi.SetPosition(0);
  a.Get(cizi);
  ASSERT_EQ(a.Polozky.size(), 1u);
  EXPECT_EQ(a.Polozky[0]->Cesta, "puvodni");
}

TEST_F(PripojeneFotkyTest, ConiferPhotoListOfBothVersionsNamesFilesInTheirTypesFolder) {
  // Up to 4891 the file name is a fixed 12-character field, from 4892 an ANSI string.
  for (Word verze : {Word(4891), Word(4892)}) {
    TMemoryStream a;
    Hlavicka(a, '1', 6250, 1);
    // The folder list holds codes, one lower than the photo type.
    a.WriteValue<Byte>(tfKvety - 1);
    a.WriteValue<Byte>(0);
    ZapisString(a, QStringLiteral("/atlas/kvety"));
    // The collection named Fotky1 is read from two files: A holds the folders, B the photos that
    // refer to them by type.
    Zapis(SlozkaDat + "Fotky1A.DAT", a);
    TMemoryStream b;
    Hlavicka(b, '2', verze, 2);
    // The second photo is of a type without a folder, so it is listed but has an empty file name.
    for (tTypyFotek typ : {tfKvety, tfRuzne}) {
      b.WriteValue<Word>(3);   // author id first
      b.WriteValue<Word>(77);  // plant number
      b.WriteValue<Word>(5);
      if (verze < 4892) ShortString(b, "ABIES01.JPG", 12);
      else ZapisAnsiString(b, QStringLiteral("ABIES01.JPG"));
      b.WriteValue<Byte>(typ);
      b.WriteValue<Byte>(1);
      b.WriteValue<Byte>(1);
      b.WriteValue<Word>(9);
    }
    Zapis(SlozkaDat + "Fotky1B.DAT", b);
    tFotkyJehlicnany f(QStringLiteral("Atlas"), QStringLiteral("Fotky1"), QString());
    f.Load();
    ASSERT_EQ(f.Count(), 2) << verze;
    EXPECT_EQ(f.Fotka(0)->Soubor(), "/atlas/kvety/ABIES01.JPG") << verze;
    EXPECT_EQ(f.Fotka(1)->Soubor(), QString()) << verze;
    EXPECT_EQ(f.DejPocetFotografii(10, 77, 3), 2) << "the group does not matter here";
    // The number comes before the author here, the reverse of their order in the file; swapped
    // values must find nothing.
    EXPECT_EQ(f.DejPocetFotografii(0, 3, 77), 0);
  }
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(PripojeneFotkyTest, OwnPhotosRoundTripAndComeFromTheDataFolderFirst) {
  tFotkyVlastni f(QStringLiteral("Vlastní fotografie"), QStringLiteral("Fotky2"), QString());
  // Both photos belong to a plant with Zadal 1 and Cislo 500; only the group, 0 or 10, tells them
  // apart.
  VlastniFotka(f, QStringLiteral("/foto/javor.jpg"), 0, 1, 500);
  VlastniFotka(f, QStringLiteral("/foto/aster.jpg"), 10, 1, 500, tfHabitus);
  // Marks the collection as changed; a successful Save clears the mark again.
  f.Zmeneno();
  f.Save();
  EXPECT_FALSE(f.Ulozit());
  const QByteArray zapsane = Obsah(SlozkaDat + "Fotky2.dat");
  ASSERT_GE(zapsane.size(), 14);
  EXPECT_EQ(zapsane.left(4), QByteArray("FO3\x1A"));
  // The casts to Byte keep a signed char from spreading its sign over the high bits.
  EXPECT_EQ(Byte(zapsane[4]) | Byte(zapsane[5]) << 8, 6250);

  // The program folder's copy is read only while the data folder has none.
  SlozkaProgramu = DocasnaSlozkaTestu();
  tFotkyVlastni programu(QString(), QStringLiteral("Fotky2"), QString());
  VlastniFotka(programu, QStringLiteral("/foto/jen-v-programu.jpg"), 0, 1, 1);
  TMemoryStream s;
  // Written through a stream because Save would put the file in the data folder.
  programu.Put(s);
  Zapis(SlozkaProgramu + "Fotky2.dat", s);

  tFotkyVlastni nactene(QString(), QStringLiteral("Fotky2"), QString());
  nactene.Load();
  // Two photos mean the data folder's index was read, as the one in the program folder has a
  // single photo.
  ASSERT_EQ(nactene.Count(), 2);
  auto* aster = static_cast<tFotkaVlastni*>(nactene.Fotka(1));
  EXPECT_EQ(aster->fSoubor, "/foto/aster.jpg");
  EXPECT_EQ(aster->fPopis, "popis /foto/aster.jpg");
  EXPECT_EQ(aster->fTyp, tfHabitus);
  EXPECT_EQ(aster->RostlinaSkupina, 10);
  // The group tells a perennial from a woody plant of the same numbers.
  tListOfFotka fotky;
  // The arguments are group, number and author, so only the photo of group 10 may come back.
  nactene.DejFotografie(10, 500, 1, fotky, true);
  ASSERT_EQ(fotky.size(), 1u);
  EXPECT_EQ(fotky[0], aster);

  QFile::remove(SlozkaDat + "Fotky2.dat");
  nactene.Load();
  // Loading again replaces the photos held before instead of adding to them.
  ASSERT_EQ(nactene.Count(), 1);
  EXPECT_EQ(nactene.Fotka(0)->Soubor(), "/foto/jen-v-programu.jpg");
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(PripojeneFotkyTest, MissingIndexIsSilentDamagedOneIsToldAndRewritten) {
  tFotkyVlastni f(QString(), QStringLiteral("Fotky2"), QString());
  f.Load();
  EXPECT_EQ(f.Count(), 0);
  // A missing index is a normal state: nothing is waiting to be written and no message appears.
  EXPECT_FALSE(f.Ulozit());
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());

  struct tPoskozeni {
    const char* Popis;
    QByteArray Data;
  };
  tFotkyVlastni dobre(QString(), QStringLiteral("Fotky2"), QString());
  VlastniFotka(dobre, QStringLiteral("a.jpg"), 0, 1, 2);
  TMemoryStream s;
  dobre.Put(s);
  const QByteArray cele = s.DejByteArray();
  QByteArray obrovskyPocet = cele;
  // The highest byte of the count, which turns 1 into 0x7F000001. The reader must refuse it rather
  // than try to load that many photos.
  obrovskyPocet[13] = 0x7F;
  for (const tPoskozeni& p : {tPoskozeni{"foreign", QByteArray("FO1\x1A") + cele.mid(4)},
                              tPoskozeni{"truncated", cele.left(cele.size() - 3)},
                              tPoskozeni{"huge count", obrovskyPocet}}) {
    // Emptied in each round, so that exactly one message per kind of damage can be required.
    ZaznamDialogu().Vymaz();
    QFile z(SlozkaDat + "Fotky2.dat");
    ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
    z.write(p.Data);
    z.close();
    f.Load();
    // Unlike a missing index, a damaged one leaves the collection marked for saving, so the next
    // save replaces the bad file.
    EXPECT_TRUE(f.Ulozit()) << p.Popis;
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u) << p.Popis;
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith("Nemohu otevřít soubor s fotografiemi rostlin ("))
        << ZaznamDialogu().Texty()[0].toStdString();
    // Only the start and the end of the message are fixed; the text in the brackets is left
    // unchecked.
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].endsWith(
        "). Před ukončením programu bude automaticky vytvořen nový soubor."));
  }
}

TEST_F(PripojeneFotkyTest, FailedSaveKeepsTheOldIndexAndTheChange) {
  tFotkyVlastni f(QString(), QStringLiteral("Fotky2"), QString());
  VlastniFotka(f, QStringLiteral("a.jpg"), 0, 1, 2);
  f.Zmeneno();
  f.Save();
  const QByteArray stare = Obsah(SlozkaDat + "Fotky2.dat");
  // Guards the comparisons below, which would also pass if both reads failed and gave nothing.
  ASSERT_FALSE(stare.isEmpty());
  // This photo exists only in memory until a save succeeds, so a lost change mark would lose it.
  VlastniFotka(f, QStringLiteral("b.jpg"), 0, 1, 2);
  f.Zmeneno();
  // A folder that cannot take the temporary file (root writes anywhere).
  if (::geteuid() != 0) {
    QFile::setPermissions(SlozkaDat, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    f.Save();
    // Write access comes back before the checks, because the last save of the test needs this
    // folder.
    QFile::setPermissions(SlozkaDat, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(f.Ulozit());
    EXPECT_EQ(Obsah(SlozkaDat + "Fotky2.dat"), stare);
  }
  // A data folder that is a file.
  const QString dat = SlozkaDat;
  // The path leads through a regular file, so the save fails for root too, whom the permissions
  // above would not stop.
  SlozkaDat = dat + "Fotky2.dat/";
  f.Save();
  SlozkaDat = dat;
  EXPECT_TRUE(f.Ulozit());
  EXPECT_FALSE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_EQ(Obsah(SlozkaDat + "Fotky2.dat"), stare);
  // With the folder valid again the same change is saved without another Zmeneno, because the
  // failed attempts kept the mark.
  f.Save();
  EXPECT_FALSE(f.Ulozit());
  tFotkyVlastni nactene(QString(), QStringLiteral("Fotky2"), QString());
  nactene.Load();
  EXPECT_EQ(nactene.Count(), 2);
}

TEST_F(PripojeneFotkyTest, OwnPhotoFileIsInsideTheCollectionsFolder) {
  tFotkyVlastni programu(QString(), QStringLiteral("FotkyTvl"), QStringLiteral("/opt/tvl/Foto"));
  tFotkyVlastni vlastni(QString(), QStringLiteral("Fotky2"), QString());
  // A collection with a folder puts it in front of the name, and the trailing spaces are dropped.
  EXPECT_EQ(VlastniFotka(programu, QStringLiteral("acer.jpg  "), 0, 0, 1)->Soubor(), "/opt/tvl/Foto/acer.jpg");
  EXPECT_EQ(VlastniFotka(vlastni, QStringLiteral("/home/u/dub.jpg"), 0, 0, 1)->Soubor(), "/home/u/dub.jpg");
  // Without a folder an absolute path is used as it is, while a relative one starts at the program
  // folder.
  EXPECT_EQ(VlastniFotka(vlastni, QStringLiteral("fotky/dub.jpg"), 0, 0, 1)->Soubor(),
            SlozkaProgramu + "fotky/dub.jpg");
  tFotka* smazat = vlastni.Fotka(0);
  vlastni.DeleteItem(smazat);
  EXPECT_EQ(vlastni.Count(), 1);
  // Deleting is a change as well, so the index has to be written again.
  EXPECT_TRUE(vlastni.Ulozit());
}

TEST_F(PripojeneFotkyTest, AtlasPagesOfSpecies) {
  const QString koren = DocasnaSlozkaTestu();
  // A copy of the CD keeps some names in upper case.
  QDir().mkpath(koren + "LESVIR/Rody/acer/ACER_PALMATUM");
  QFile stranka(koren + "LESVIR/Rody/acer/ACER_PALMATUM/acer_palmatum_RAMY.HTM");
  ASSERT_TRUE(stranka.open(QIODevice::WriteOnly));
  stranka.close();
  // The last argument ties the atlas to one genus; left empty, as in the next line, it accepts
  // any.
  tFotkyIE javory(QString(), QStringLiteral("Fotky3"), QString(), QStringLiteral("acer"));
  tFotkyIE lesvir(QString(), QStringLiteral("Fotky4"), QString(), QString());
  javory.Adresar = koren;
  lesvir.Adresar = koren;
  struct tPripad {
    const tFotkyIE* Atlas;
    const char* Nazev;
    // When true, the result is the path as spelled on the disk, or empty if there is no page. When
    // false, the lower-case path is returned even if no page exists.
    bool MusiExistovat;
    QString Ocekavano;
  };
  const QString rody = koren + "lesvir/rody/";
  // The path comes from the first two words, so a cultivar shares the page of its species, and
  // extra spaces and letter case do not matter. A hybrid keeps its x together with the word after
  // it. A bare genus has an empty second word, which is where "abies_" and the double underscore
  // come from.
  for (const tPripad& p : {
           tPripad{&javory, "Acer palmatum", true, stranka.fileName()},
           tPripad{&javory, "  ACER   palmatum 'Atropurpureum'", true, stranka.fileName()},
           tPripad{&javory, "Acer campestre", false, rody + "acer/acer_campestre/acer_campestre_ramy.htm"},
           tPripad{&javory, "Acer campestre", true, QString()},
           tPripad{&javory, "Abies alba", false, QString()},
           tPripad{&lesvir, "Abies alba", false, rody + "abies/abies_alba/abies_alba_ramy.htm"},
           tPripad{&lesvir, "Abies x insignis", false, rody + "abies/abies_x_insignis/abies_x_insignis_ramy.htm"},
           tPripad{&lesvir, "Abies", false, rody + "abies/abies_/abies__ramy.htm"},
       })
    EXPECT_EQ(p.Atlas->DejHtmlSouborProDrevinu(QString::fromUtf8(p.Nazev), p.MusiExistovat).toStdString(),
              p.Ocekavano.toStdString())
        << p.Nazev;
}

TEST_F(PripojeneFotkyTest, AtlasFolderFileRoundTripsAndAMissingOneLinksNothing) {
  const QString puvodni = NastaveniIni.DirLesvir;
  // With neither a folder file nor a folder in the settings, the atlas stays without one. Once the
  // setting is filled in, it serves as the fallback.
  NastaveniIni.DirLesvir.clear();
  tFotkyIE atlas(QString(), QStringLiteral("Fotky4"), QString(), QString());
  atlas.Load();
  EXPECT_EQ(atlas.Adresar, QString());
  NastaveniIni.DirLesvir = QStringLiteral("/mnt/lesvir/");
  atlas.Load();
  EXPECT_EQ(atlas.Adresar, "/mnt/lesvir/");
  // The settings are global, so the old value is put back as soon as the fallback has been tried.
  NastaveniIni.DirLesvir = puvodni;
  atlas.Adresar = QStringLiteral("/media/cdrom/Lesvír/");
  atlas.Save();
  EXPECT_FALSE(atlas.Ulozit());
  // An Int32 byte count and code-page-1250 text.
  const QByteArray zapsane = Obsah(SlozkaDat + "Fotky4A.DAT");
  // The path has 20 characters and "í" takes one byte in this code page; UTF-8 would give 21.
  EXPECT_EQ(zapsane.size(), 4 + 20);
  tFotkyIE nacteny(QString(), QStringLiteral("Fotky4"), QString(), QString());
  nacteny.Load();
  EXPECT_EQ(nacteny.Adresar, "/media/cdrom/Lesvír/");
  EXPECT_FALSE(nacteny.Ulozit());
}

TEST_F(PripojeneFotkyTest, PlantPhotosFollowTheSwitchesInCollectionOrder) {
  // Creates the global collections used below; they have to be released at the end of the test.
  VytvorPripojeneFotky();
  tDrevina d = PrazdnaDrevina();
  d.Zadal = 0x8001;  // the top bit is not part of the id
  d.Cislo = 42;
  // The program's photo is added first, yet the user's own is expected first: the order comes from
  // the collections, not from the adding.
  VlastniFotka(*FotkyProgramu, QStringLiteral("p.jpg"), 0, 1, 42);
  VlastniFotka(*FotkyVlastni, QStringLiteral("v.jpg"), 0, 1, 42);
  struct tPripad {
    bool Tvl;
    tZdrojeFotek Zdroje;
    QStringList Ocekavano;
  };
  const bool puvodni = Konfigurace().Propojeni_FotkyTvl;
  // Default sources switch everything on. The first flag covers the user's own photos and the
  // second the program's; the latter appear only if the configuration allows them too.
  for (const tPripad& p : {tPripad{true, {}, {"v.jpg", "p.jpg"}}, tPripad{false, {}, {"v.jpg"}},
                           tPripad{true, {true, false, true}, {"v.jpg"}}, tPripad{true, {false, true, true}, {"p.jpg"}}}) {
    Konfigurace().Propojeni_FotkyTvl = p.Tvl;
    QStringList soubory;
    for (tFotka* f : DejFotografieRostliny(d, p.Zdroje)) soubory << static_cast<tFotkaVlastni*>(f)->fSoubor;
    EXPECT_EQ(soubory, p.Ocekavano);
  }
  // The configuration is shared by the whole process, so the switch is put back.
  Konfigurace().Propojeni_FotkyTvl = puvodni;
  UvolniPripojeneFotky();
}
