/*
 * Checks how materials are stored, compared, adjusted and painted, and how the list of recently
 * used ones is kept in memory and on disk. Records pass through Zaznam and Precti, so one material
 * can be compared as an object and as bytes, and old layouts can be fed in by hand. Tests that
 * need a built-in texture create a TexturaVKatalogu first, because it swaps the global catalogue
 * and its folders until it leaves scope. Files go into the test's temporary folder, and failed
 * writes are observed through the shared dialog log, which has to be emptied before each attempt.
 */
#include "resources/Material.h"
#include "resources/PouziteMaterialy.h"

#include "core/HsvUtil.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "testing/TestSupport.h"
#include "ObrazkyTestu.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QByteArray Zaznam(const tMaterial& m) {
  TMemoryStream s;
  m.Put(s);
  return s.DejByteArray();
}

// The writing leaves the position at the end, so the stream is rewound, and the version is set
// before Get because it selects the record's layout. The check on the remaining bytes catches a
// layout that is read too short even when the fields look right.
tMaterial Precti(const QByteArray& aData, int32_t aVerze) {
  TMemoryStream s;
  s.WriteBuffer(aData.constData(), aData.size());
  s.SetPosition(0);
  s.NastavVerziSouboru(aVerze);
  tMaterial m;
  m.Get(s);
  EXPECT_EQ(s.Zbyva(), 0) << aVerze;
  return m;
}

// Returns the full path so that a call can stand directly as the argument of the method that reads
// the file.
QString Zapis(const QString& aJmeno, const QByteArray& aObsah) {
  const QString soubor = DocasnaSlozkaTestu() + aJmeno;
  UlozData(soubor, aObsah);
  return soubor;
}

// A built-in texture of one colour at slot 0 of the program's catalogue, for as long
// as the test runs.
class TexturaVKatalogu {
public:
  // The old folders are copied in the initializer, before the body redirects the global. The PNG
  // is lossless, so a test may expect exactly aBarva back from the texture.
  explicit TexturaVKatalogu(QRgb aBarva) : fPuvodni(SlozkyTextur) {
    SlozkyTextur.Textury = DocasnaSlozkaTestu() + "Textury-materialu/";
    SlozkyTextur.Dat = DocasnaSlozkaTestu() + "Data-materialu/";
    QDir().mkpath(SlozkyTextur.Textury);
    QImage o(8, 8, QImage::Format_RGB888);
    o.fill(aBarva);
    o.save(SlozkyTextur.Textury + "jedna.png", "PNG");
    // The catalogue is emptied first, so the new texture is its only entry.
    Textury().Clear();
    Textury().Pridej3(0, "jedna.png", "Kat", "Jedna", 1, -1);
  }
  // Runs also when a test leaves early through an ASSERT, so later tests do not meet a texture
  // whose folder is no longer set.
  ~TexturaVKatalogu() {
    Textury().Clear();
    SlozkyTextur = fPuvodni;
  }

private:
  tSlozkyTextur fPuvodni;
};

// Marks a file immutable, so that not even the superuser the tests may run as can
// replace it; false where the file system has no such mark.
bool Zamkni(const QString& aSoubor, bool aZamknout) {
  const int fd = ::open(QFile::encodeName(aSoubor).constData(), O_RDONLY);
  if (fd < 0) return false;
  int priznaky = 0;
  // Setting the flags replaces the whole set, so the current ones are read first and one bit is
  // changed. If the reading fails, ok stops the write below from storing a made-up set.
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0;
  priznaky = aZamknout ? priznaky | FS_IMMUTABLE_FL : priznaky & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &priznaky) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

TEST(Material, RecordsByKindAndVersion) {
  tMaterial novy;
  // An unset material still writes the five bytes that precede the data of a particular kind.
  EXPECT_EQ(Zaznam(novy), QByteArray(5, '\0'));

  tMaterial barva;
  barva.SetBarvaBgra(0xFF102030u, 6, -10);
  barva.Barva2Bgra = 0x80405060u;
  barva.Natoceni = -30;
  tMaterial interni;
  interni.SetTextInt(17);
  interni.SetUpravyTextury(5, 45, 200, -40, 30);
  tMaterial externi;
  externi.SetTextExt({1, 2, 3, 250});
  externi.SetUpravyTextury(-90, 359, 10, 100, -100);
  for (const tMaterial* m : {&barva, &interni, &externi}) {
    const tMaterial zpet = Precti(Zaznam(*m), AktualniVerzeSouboru);
    // Both checks are needed: JeOdlisny ignores the adjustments of an external texture, so only
    // the comparison of bytes would notice a hue or brightness lost on the way.
    EXPECT_FALSE(zpet.JeOdlisny(m));
    EXPECT_EQ(Zaznam(zpet), Zaznam(*m));
  }

  // Colours were palette indexes up to 5079; rotations came with 3631, the scale and
  // the adjustments with 3361. What a version lacks keeps its value.
  const QByteArray stary("\x01\x06\xF6\x1E\x00\x04\xFF", 7);
  // Traced through the bytes: 01 is the kind, F6 the signed scale -10, 1E 00 the rotation 30 with
  // the low byte first, 04 a palette index and FF no second colour, which gives 0. The length is
  // passed explicitly because a zero byte would end a plain C string.
  const tMaterial m5079 = Precti(stary, 5079);
  EXPECT_EQ(m5079.Typ, tmBarva);
  EXPECT_EQ(m5079.Natoceni, 30);
  EXPECT_EQ(m5079.Barva1Bgra, StandardniPaletaBgra[4]);
  EXPECT_EQ(m5079.Barva2Bgra, 0u);
  // The same layout without the two rotation bytes: the palette indexes 07 and 08 follow the scale
  // F6 directly, and the rotation stays 0.
  const tMaterial m3600 = Precti(QByteArray("\x01\x02\xF6\x07\x08", 5), 3600);
  EXPECT_EQ(m3600.Meritko, -10);
  EXPECT_EQ(m3600.Natoceni, 0);
  EXPECT_EQ(m3600.Barva1Bgra, StandardniPaletaBgra[7]);
  EXPECT_EQ(m3600.Barva2Bgra, StandardniPaletaBgra[8]);
  // Here neither scale nor adjustments are present, so the texture number 11 00, which is 17,
  // comes right after the second byte.
  const tMaterial m3000 = Precti(QByteArray("\x02\x00\x11\x00", 4), 3000);
  EXPECT_EQ(m3000.TextInt, 17);
  EXPECT_EQ(m3000.Odstin, 0);
  EXPECT_EQ(Precti(QByteArray("\x09\x03\x05\x00\x00", 5), 6250).Typ, 9) << "an unknown kind ends after the rotation";

  // A cut record raises the stream's error.
  TMemoryStream kratky;
  // Nine bytes reach past the five common ones, so the reading fails among the data that belong to
  // an external texture.
  kratky.WriteBuffer(Zaznam(externi).constData(), 9);
  kratky.SetPosition(0);
  tMaterial m;
  EXPECT_THROW(m.Get(kratky), EReadError);
}

// A code of zero or more means 1 + code / 10, so 5 gives 1.5 and 90 gives 10. A negative one means
// the reciprocal, so -10 gives 1 / 2 and -90 gives 1 / 10.
TEST(Material, ScaleCodesAndFactors) {
  const struct {
    int32_t Kod;
    double Koef;
  } tam[] = {{-90, 0.1}, {-10, 0.5}, {0, 1}, {5, 1.5}, {90, 10}};
  for (const auto& p : tam) EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(p.Kod), p.Koef) << p.Kod;
  // The way back is limited to -90..90: a factor of 20 would be code 190 and becomes 90, 0.05
  // would be -190 and becomes -90. A factor of 0 has no reciprocal and gives 0, and 1e300 must be
  // limited before it is turned into an integer.
  const struct {
    double Koef;
    int32_t Kod;
  } zpet[] = {{0.5, -10}, {1.5, 5}, {20, 90}, {0.05, -90}, {0, 0}, {2, 10}, {-1, 20}, {1e300, 90}};
  for (const auto& p : zpet) EXPECT_EQ(tMaterial::Koef2Meritko(p.Koef), p.Kod) << p.Koef;
}

TEST(Material, ComparingMergingAndTransparency) {
  tMaterial a, b;
  a.SetBarva(3, 4, 0);
  b.Assign(&a);
  EXPECT_FALSE(a.JeOdlisny(&b));
  EXPECT_TRUE(a.JeOdlisny(nullptr));
  b.Natoceni = 10;
  // Combining two materials that differ, here only in rotation, leaves the result unset.
  a.Kombinuj(&b);
  EXPECT_EQ(a.Typ, tmNezadany);

  // External textures: the bytes count, not the shared array nor the adjustments.
  tMaterial e1, e2;
  e1.SetTextExt({9, 8, 7});
  e2.SetTextExt({9, 8, 7});
  e2.Odstin = 40;
  EXPECT_FALSE(e1.JeOdlisny(&e2));
  // Identifiers of different length differ even when one is the beginning of the other.
  e2.SetTextExt({9, 8});
  EXPECT_TRUE(e1.JeOdlisny(&e2));

  // Transparency needs both a hatching and a background of 0: the solid fill in the first row is
  // opaque with the same background. Hatching 4 counts as a texture, so it can be transparent
  // without being purely so.
  const struct {
    Byte Srafy;
    TAlphaColor Pozadi;
    bool Pruhledny, JenPruhledny, Textura;
  } pripady[] = {{0, 0, false, false, false}, {1, 0, true, true, false}, {1, 0xFF00FF00u, false, false, false},
                 {4, 0, true, false, true},   {4, 0xFFFFFFFFu, false, false, true}};
  for (const auto& p : pripady) {
    tMaterial m;
    m.SetBarva(5, p.Srafy, 0);
    // Set after SetBarva, so that the background of the row is the one tested.
    m.Barva2Bgra = p.Pozadi;
    EXPECT_EQ(m.JePruhledny(), p.Pruhledny) << int(p.Srafy);
    EXPECT_EQ(m.JeJenPruhledny(), p.JenPruhledny) << int(p.Srafy);
    EXPECT_EQ(m.JeTextura(), p.Textura) << int(p.Srafy);
  }
  tMaterial nezadany;
  EXPECT_FALSE(nezadany.JePruhledny());
  EXPECT_EQ(nezadany.NahradniBarva(), 0x808080);
  tMaterial chybejici;
  // No such number is in the catalogue, so the material falls back to the same grey as an unset
  // one and counts as opaque.
  chybejici.SetTextInt(30000);
  EXPECT_EQ(chybejici.NahradniBarva(), 0x808080);
  EXPECT_FALSE(chybejici.JePruhledny());
}

TEST(Material, CatalogueTexturesAndHsvShift) {
  TexturaVKatalogu katalog(qRgb(40, 120, 60));
  tTextura* t = Textury().Dej(0);
  tMaterial m;
  m.SetText(t);
  EXPECT_EQ(m.Typ, tmTextInt);
  EXPECT_TRUE(m.JeTatoTextura(t));
  EXPECT_FALSE(m.JeTatoTextura(nullptr));
  const TColor puvodni = m.NahradniBarva();
  // TColor keeps red in the lowest byte, unlike QRgb, so the expected value is put together by
  // hand: 0x3C7828.
  EXPECT_EQ(puvodni, 40 | (120 << 8) | (60 << 16));

  // Shifting towards a colour brings the substitute colour near it.
  const TColor cil = 200 | (90 << 8) | (30 << 16);
  // The hue has to move from 135 degrees to about 21, and saturation and brightness both rise. The
  // result is compared channel by channel with a tolerance of 6 rather than exactly.
  m.SpocitejNovyHsvPosun(puvodni, cil);
  const TColor nova = m.NahradniBarva();
  for (int k = 0; k < 24; k += 8) EXPECT_NEAR((nova >> k) & 0xFF, (cil >> k) & 0xFF, 6) << k;

  // Equal colours change nothing; extreme ones keep the percentages in range.
  tMaterial s;
  // Starts close to the limits, so that the shifts below would leave the range if they were simply
  // added. Equal colours keep the hue at 100, so a shift builds on the adjustments already there.
  s.SetUpravyTextury(0, 0, 100, 90, -90);
  s.SpocitejNovyHsvPosun(cil, cil);
  EXPECT_EQ(s.Odstin, 100);
  s.SpocitejNovyHsvPosun(0x000000, 0xFFFFFF);
  EXPECT_LE(s.Jas, 100);
  s.SpocitejNovyHsvPosun(0xFFFFFF, 0x000000);
  s.SpocitejNovyHsvPosun(0xFFFFFF, 0x000000);
  EXPECT_GE(s.Jas, -100);
  EXPECT_GE(s.Sytost, -100);
  EXPECT_LE(s.Sytost, 100);

  // The user-texture list of a project receives external identifiers only.
  tMaterial ext;
  ext.SetTextExt({5, 5});
  tVlastniTexturyPouziteVProjektu pouzite;
  // The built-in texture and the null pointer are skipped, and the repeated external one is
  // entered once.
  tMaterial::PridejPouziteExtTextury({&m, &ext, nullptr, &ext}, pouzite);
  EXPECT_EQ(pouzite.Count(), 1);
  EXPECT_EQ(pouzite.DejIndex({5, 5}), 0);
}

TEST(Material, FillRectOnAPainter) {
  TexturaVKatalogu katalog(qRgb(0, 0, 255));
  // Paints on a yellow canvas with a magenta brush, so an untouched pixel, the fallback to the
  // brush and the material's own colour can be told apart.
  auto vypln = [](const tMaterial& m) {
    QImage o(40, 40, QImage::Format_RGB32);
    o.fill(Qt::yellow);
    QPainter p(&o);
    p.setBrush(Qt::magenta);
    m.FillRect(p, QRect(5, 5, 30, 30));
    return o;
  };
  tMaterial plna;
  plna.SetBarvaBgra(0xFFFF0000u, 0, 0);
  QImage o = vypln(plna);
  EXPECT_EQ(o.pixel(20, 20), qRgb(255, 0, 0));
  EXPECT_EQ(o.pixel(5, 20), qRgb(0, 0, 0)) << "black frame inside the rectangle";
  // The rectangle starts at 5 and is 30 wide, so 34 is its last pixel and carries the frame, while
  // 35 lies outside.
  EXPECT_EQ(o.pixel(34, 34), qRgb(0, 0, 0));
  EXPECT_EQ(o.pixel(35, 35), qRgb(255, 255, 0));

  // Horizontal lines over a background colour: both colours appear in one column.
  tMaterial srafa;
  srafa.SetBarvaBgra(0xFF0000FFu, 2, 0);
  srafa.Barva2Bgra = 0xFF00FF00u;
  o = vypln(srafa);
  int modre = 0, zelene = 0;
  // Rows 6 to 33 leave out the frame. Every pixel that is not pure blue is counted as background.
  for (int y = 6; y < 34; ++y) (o.pixel(20, y) == qRgb(0, 0, 255) ? modre : zelene) += 1;
  EXPECT_GT(modre, 2);
  EXPECT_GT(zelene, 10);

  // Without a background the checkerboard shows through.
  srafa.Barva2Bgra = 0;
  srafa.Srafy = 1;
  o = vypln(srafa);
  EXPECT_NE(o.pixel(10, 10), qRgb(255, 255, 0));
  EXPECT_NE(o.pixel(10, 10), qRgb(0, 0, 255));

  tMaterial textura;
  textura.SetTextInt(0);
  EXPECT_EQ(vypln(textura).pixel(20, 20), qRgb(0, 0, 255));
  textura.SetTextInt(99);
  EXPECT_EQ(vypln(textura).pixel(20, 20), qRgb(255, 0, 255)) << "a missing texture takes the painter's brush";
  EXPECT_EQ(vypln(tMaterial()).pixel(20, 20), qRgb(255, 255, 0)) << "an unset material draws nothing";
}

TEST(PouziteMaterialy, NewestFirstOnceAndSixty) {
  tPouziteMaterialy seznam;
  // Fills the list up with palette colours from index 1, so entry 0 holds colour 1 and entry 59
  // holds colour 60.
  seznam.UpravDelku();
  ASSERT_EQ(seznam.Count(), 60);
  EXPECT_EQ(seznam.Dej(0)->Barva1Bgra, StandardniPaletaBgra[1]);
  EXPECT_EQ(seznam.Dej(59)->Barva1Bgra, StandardniPaletaBgra[60]);
  EXPECT_EQ(seznam.Dej(60), nullptr);
  EXPECT_EQ(seznam.Dej(-1), nullptr);

  tMaterial m;
  m.SetTextExt({1, 2});
  for (int i = 0; i < 3; ++i) {
    tMaterial kopie;
    kopie.SetTextExt({1, 2});
    // Each kopie ends with its pass of the loop, so the test relies on the list not holding on to
    // the pointer it was given.
    seznam.PridejPouzity(&kopie);
  }
  seznam.PridejPouzity(&m);
  seznam.PridejPouzity(nullptr);
  EXPECT_EQ(seznam.Count(), 60);
  EXPECT_FALSE(seznam.Dej(0)->JeOdlisny(&m));
  EXPECT_TRUE(seznam.Dej(1)->JeOdlisny(&m)) << "the equal older entries left";
  // Four additions of equal materials took one place in total: colours 1 to 59 moved down by one
  // and only colour 60 fell off the end.
  EXPECT_EQ(seznam.Dej(59)->Barva1Bgra, StandardniPaletaBgra[59]);

  // Adding an existing palette colour moves it instead of doubling it.
  tMaterial paleta;
  paleta.SetBarva(30, 0, 0);
  seznam.PridejPouzity(&paleta);
  int pocet = 0;
  for (int i = 0; i < 60; ++i) pocet += !seznam.Dej(i)->JeOdlisny(&paleta);
  EXPECT_EQ(pocet, 1);
}

TEST(PouziteMaterialy, FileVersionsDamageAndFailedWrites) {
  const QString slozka = DocasnaSlozkaTestu();
  tPouziteMaterialy seznam;
  // A missing file is no error: the list is filled with the default colours.
  seznam.TryToRead(slozka + "neni.dat");
  ASSERT_EQ(seznam.Count(), 60);

  tMaterial m;
  m.SetBarvaBgra(0x80112233u, 5, 20);
  m.Natoceni = 15;
  seznam.PridejPouzity(&m);
  const QString soubor = slozka + "Materialy.dat";
  ASSERT_TRUE(seznam.TryToWrite(soubor));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray obsah = f.readAll();
  EXPECT_EQ(obsah.left(10), QByteArray("SMt\x1A\x71\x02\0\0\0\0", 10));
  tPouziteMaterialy zpet;
  zpet.TryToRead(soubor);
  EXPECT_FALSE(zpet.Dej(0)->JeOdlisny(&m));

  // Without the header: rotations absent, colours as palette bytes.
  const QByteArray bezHlavicky("\x02\0\0\0" "\x01\x00\x0A\x03\xFF" "\x02\x00\xEC\x05\x00\x0A\x00\xF6\x14", 18);
  // Four bytes of count, 2, precede the records. The first has scale 0A, which is 10, palette
  // colour 3 and FF for no background. The second has scale EC, which is -20, texture 05 00, hue
  // 0A 00, which is 10, then F6 and the brightness 14, which is 20.
  tPouziteMaterialy stary;
  stary.TryToRead(Zapis("bez-hlavicky.dat", bezHlavicky));
  ASSERT_EQ(stary.Count(), 60);
  EXPECT_EQ(stary.Dej(0)->Meritko, 10);
  EXPECT_EQ(stary.Dej(0)->Barva1Bgra, StandardniPaletaBgra[3]);
  EXPECT_EQ(stary.Dej(0)->Barva2Bgra, 0u);
  EXPECT_EQ(stary.Dej(1)->TextInt, 5);
  EXPECT_EQ(stary.Dej(1)->Meritko, -20);
  EXPECT_EQ(stary.Dej(1)->Odstin, 10);
  EXPECT_EQ(stary.Dej(1)->Jas, 20);

  // Damaged files raise; the list still has its sixty entries for the dialog.
  for (const QByteArray& poskozeny : {obsah.left(40), obsah.left(12), QByteArray("SMt\x1A\x71", 5),
                                      QByteArray("SMt\x1A\x71\x02\0\0\0\0\xFF\xFF\xFF\x7F", 14)}) {
    tPouziteMaterialy s;
    EXPECT_THROW(s.TryToRead(Zapis("poskozeny.dat", poskozeny)), EReadError) << poskozeny.size();
    EXPECT_EQ(s.Count(), 60);
  }

  // A file that cannot be replaced keeps its old content and the failure is reported,
  // naming the file; so is a folder in the file's place.
  const QString nelze = Zapis("Materialy-stare.dat", "stary obsah");
  // Marking may fail for lack of rights or support in the file system. The loop then tries only
  // the folder, which cannot be replaced by a file in either case.
  const bool zamceno = Zamkni(nelze, true);
  const QString slozkaMistoSouboru = slozka + "Materialy-slozka.dat";
  ASSERT_TRUE(QDir().mkpath(slozkaMistoSouboru));
  for (const QString& cil : zamceno ? QStringList{nelze, slozkaMistoSouboru} : QStringList{slozkaMistoSouboru}) {
    // Emptied for each target, so that the single dialog expected below comes from this attempt.
    ZaznamDialogu().Vymaz();
    EXPECT_FALSE(seznam.TryToWrite(cil));
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
    EXPECT_TRUE(ZaznamDialogu().Texty().front().startsWith("Naposledy použité materiály se nepodařilo uložit"));
    EXPECT_TRUE(ZaznamDialogu().Texty().front().contains(cil));
  }
  // Without this the file could be neither deleted with the temporary folder nor rewritten by a
  // later run.
  if (zamceno) Zamkni(nelze, false);
  QFile stareData(nelze);
  ASSERT_TRUE(stareData.open(QIODevice::ReadOnly));
  EXPECT_EQ(stareData.readAll(), "stary obsah");
  EXPECT_TRUE(QFileInfo(slozkaMistoSouboru).isDir());
}
