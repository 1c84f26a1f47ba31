/*
 * Puts hatch patterns in PAT text through reading, cataloguing and writing. A line of numbers
 * becomes one family of parallel lines, a block under a * header becomes a named pattern of such
 * families, and a catalogue files patterns under categories and finds them by name; the last test
 * writes the shipped patterns and reads them back. The texture folder, number format and default
 * locale are global, so tests that change them hold a guard object that puts the old values back.
 * Errors in a pattern file are expected in the dialog log, not as exceptions.
 */
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Vyrazy.h"
#include "resources/Katalogy.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The texture folder of a test, restored afterwards.
class SlozkaTexturTestu {
public:
  // The old folder is copied in the initialiser list, before the body overwrites the global.
  explicit SlozkaTexturTestu(const QString& aSlozka) : fPuvodni(SlozkaTextur) { SlozkaTextur = aSlozka; }
  ~SlozkaTexturTestu() { SlozkaTextur = fPuvodni; }

private:
  QString fPuvodni;
};

// The user's number format and locale set to Czech, restored afterwards.
class CeskyLokal {
public:
  // fLokal has no initialiser, yet it matters: a default-constructed QLocale copies the current
  // default, and members are built before the body changes it.
  CeskyLokal() : fNastaveni(FormatSettings()) {
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
    // QLocale() here is already the Czech one, so setDefault has to come first.
    FormatSettings() = TFormatSettings::ZLokalu(QLocale());
  }
  ~CeskyLokal() {
    QLocale::setDefault(fLokal);
    FormatSettings() = fNastaveni;
  }

private:
  QLocale fLokal;
  TFormatSettings fNastaveni;
};

// Gives the message of a failed conversion, or an empty text when the conversion succeeds, so that
// a test can expect the same wording without repeating it.
QString ChybaPrevodu(const QString& aText) {
  try {
    TextNaDoubleTolerantni(aText);
  } catch (const Exception& e) {
    return e.Message;
  }
  return {};
}

// cleanPath drops a trailing slash; it is added back because file names are appended straight to
// the folder.
QString SlozkaDatProgramu() { return QDir::cleanPath(SlozkaTestovacichDat() + "../../../data") + u'/'; }

// A failed ASSERT leaves only this helper, not the calling test. The file is closed by the
// destructor of f, so its content is on disk when the function returns.
void ZapisSoubor(const QString& aCesta, const QByteArray& aObsah) {
  QDir().mkpath(QFileInfo(aCesta).path());
  QFile f(aCesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aObsah);
}

}  // namespace

TEST(Srafovani, JednaCaraZRadku) {
  struct Pripad {
    const char* radek;
    double nasobit;
    double uhel, ox, oy, dx, dy;
    tSrafovaniCarky carky;
    double delka;
  };
  // The scale multiplies origins, offsets and dashes but not the angle: with 0.5, "120, 1, 2, 3,
  // 4, 5, -6" keeps 120 and gives 0.5, 1, 1.5, 2 and dashes 2.5, -3. The length adds absolute
  // values, 2.5 + 3 = 5.5.
  const Pripad pripady[] = {
      // A negative offset across the lines turns both offsets round.
      {"45, 0,0, 0.1,-0.125", 2, 45, 0, 0, -0.2, 0.25, {}, 0},
      {"0, 0,0, 0,0.5, 0.25,-0.25", 1, 0, 0, 0, 0, 0.5, {0.25, -0.25}, 0.5},
      // Dots alone get a gap so that the pattern has a length.
      {"90,0,0,0,1,0,0", 1, 90, 0, 0, 0, 1, {0, 0, -1}, 1},
      // The angle is not scaled; scale 0 counts as 1.
      {"30, 1.5, -2, 0.5, 1, 3, -1", 0, 30, 1.5, -2, 0.5, 1, {3, -1}, 4},
      {"120, 1, 2, 3, 4, 5, -6", 0.5, 120, 0.5, 1, 1.5, 2, {2.5, -3}, 5.5},
      // Missing parts stay 0, empty ones read as 0, spaces inside a number go.
      {"  15, 2  ", 1, 15, 2, 0, 0, 0, {}, 0},
      {"60,,1 000,, 2", 1, 60, 0, 1000, 0, 2, {}, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.radek);
    tSrafovaniJednaCara c;
    c.NactiDefinici(QString::fromUtf8(p.radek), p.nasobit);
    EXPECT_DOUBLE_EQ(c.UhelStupnu, p.uhel);
    EXPECT_DOUBLE_EQ(c.OriginX, p.ox);
    EXPECT_DOUBLE_EQ(c.OriginY, p.oy);
    EXPECT_DOUBLE_EQ(c.DeltaX, p.dx);
    EXPECT_DOUBLE_EQ(c.DeltaY, p.dy);
    EXPECT_EQ(c.Carky(), p.carky);
    EXPECT_DOUBLE_EQ(c.DelkaCarek(), p.delka);
  }

  tSrafovaniJednaCara spatna;
  EXPECT_THROW(spatna.NactiDefinici("0, 0, x, 0, 1", 1), EConvertError);
  // Whatever the failed reading left behind, Clear must bring the object back to no dashes and
  // zero length.
  spatna.Clear();
  EXPECT_EQ(spatna.PocetCarek(), 0);
  EXPECT_EQ(spatna.DelkaCarek(), 0);
}

TEST(Srafovani, VzorZBloku) {
  struct Pripad {
    const char* popis;
    QStringList blok;
    const char* jmeno;
    const char* komentar;
    std::vector<double> uhly;
  };
  // Without a header the name and description stay "?", while a block with nothing below its
  // header leaves both empty. The category number is expected in either case.
  const Pripad pripady[] = {
      {"name upper-cased, the description keeps its space", {"*vzor1, Popis, dál", "0,0,0,0,1"}, "VZOR1", " Popis, dál", {0}},
      {"no comma, no description", {" *cihla ", "0,0,0,0,1"}, "CIHLA", "", {0}},
      {"diacritics upper-cased", {"*žlutá,x", "0,0,0,0,1"}, "ŽLUTÁ", "x", {0}},
      {"a lone header reads nothing", {"*X"}, "", "", {}},
      {"comments and blank lines", {"*K", "; a whole-line comment", "", "  0, 0,0, 0,0.5, 0.25,-0.25 ; comment", "   "},
       "K", "", {0}},
      {"families sorted by angle", {"*U", "90,0,0,0,1", "0,0,0,0,1", "45,0,0,0,1"}, "U", "", {0, 45, 90}},
      {"no header", {"45,0,0,0,1", "0,0,0,0,1"}, "?", "?", {0, 45}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    tSrafovaniKompletni vzor;
    vzor.NactiDefinici(p.blok, 3, 1);
    EXPECT_EQ(vzor.Jmeno(), QString::fromUtf8(p.jmeno));
    EXPECT_EQ(vzor.Komentar(), QString::fromUtf8(p.komentar));
    EXPECT_EQ(vzor.IdKategorie(), 3);
    std::vector<double> uhly;
    // The angles are collected in stored order, so the comparison checks the sorting as well as
    // the values.
    for (int32_t i = 0; i < vzor.Count(); ++i) uhly.push_back(vzor.GetItem(i)->UhelStupnu);
    EXPECT_EQ(uhly, p.uhly);
  }
  // The comment is cut before the numbers are read.
  tSrafovaniKompletni vzor;
  // The comma inside the comment would otherwise split off one more field, the 7, and the text
  // before it would not be a number.
  vzor.NactiDefinici({"*K", "0, 0,0, 0,0.5, 0.25,-0.25 ; comment, 7"}, 0, 1);
  ASSERT_EQ(vzor.Count(), 1);
  EXPECT_EQ(vzor.GetItem(0)->Carky(), (tSrafovaniCarky{0.25, -0.25}));
}

TEST(Srafovani, KatalogKategorieAHledani) {
  tSrafovaniSeznam s;
  // A null list adds nothing, not even the category, although the last argument asks for it to be
  // the default.
  s.NactiDefinice(nullptr, "Nic", 1, true);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.DejPocetKategorii(), 0);

  // Lines before the first header are skipped; "*X" directly followed by a header
  // is a pattern of its own with an empty name.
  const QStringList prvni = {"junk", "*zeta,z", "0,0,0,0,1", "*X", "*Alfa,a", "45,0,0,0,2"};
  // The scale 0.5 applies to this list alone: Alfa's offset 2 is found as 1 further down.
  s.NactiDefinice(&prvni, "Cihly", 0.5, false);
  const QStringList druhy = {"*beta", "0,0,0,0,1"};
  s.NactiDefinice(&druhy, QString::fromUtf8("Čtverečky a pruhy"), 1, true);
  const QStringList treti = {"*gama", "0,0,0,0,1"};
  // The name differs from the first category only in case, so no third category appears and GAMA
  // gets number 0.
  s.NactiDefinice(&treti, "CIHLY", 1, false);

  ASSERT_EQ(s.Count(), 5);
  QStringList jmena;
  for (int32_t i = 0; i < s.Count(); ++i) jmena << s.GetItem(i)->Jmeno();
  // Patterns are sorted by name across categories, whatever the order of loading, and the empty
  // name comes first. That is why ZETA has index 4 below.
  EXPECT_EQ(jmena, (QStringList{"", "ALFA", "BETA", "GAMA", "ZETA"}));
  EXPECT_EQ(s.DejPocetKategorii(), 2);
  EXPECT_EQ(s.DejIdKategorie("cihly"), 0);
  EXPECT_EQ(s.DejIdKategorie(QString::fromUtf8("ČTVEREČKY A PRUHY")), 1);
  EXPECT_EQ(s.DejIdKategorie("Sklo"), -1);
  EXPECT_EQ(s.DejKategorii(1), QString::fromUtf8("Čtverečky a pruhy"));
  // A number outside the range gives "?" on either side instead of an exception.
  EXPECT_EQ(s.DejKategorii(-1), "?");
  EXPECT_EQ(s.DejKategorii(2), "?");
  EXPECT_EQ(s.IdVychoziKategorie(), 1);
  EXPECT_EQ(s.NajdiPodleJmena("gama")->IdKategorie(), 0);
  EXPECT_EQ(s.NajdiPodleJmena("beta")->IdKategorie(), 1);

  ASSERT_NE(s.NajdiPodleJmena("alfa"), nullptr);
  EXPECT_DOUBLE_EQ(s.NajdiPodleJmena("Alfa")->GetItem(0)->DeltaY, 1);
  EXPECT_EQ(s.NajdiIndexPodleJmena("ZETA"), 4);
  EXPECT_EQ(s.NajdiIndexPodleJmena("delta"), -1);
  EXPECT_EQ(s.NajdiPodleJmena("omega"), nullptr);
}

TEST(Srafovani, SouborSChybouAKodovani) {
  const QString slozka = DocasnaSlozkaTestu();
  SlozkaTexturTestu textury(slozka);
  const QString cesta = slozka + "Srafy/chyba.pat";
  // The faulty number is in the second family of DRUHA, after a good one, so the test can tell
  // whether half a pattern is kept.
  ZapisSoubor(cesta, "*PRVNI,ok\r\n0,0,0,0,1\r\n*DRUHA,spatna\r\n0,0,0,0,1\r\n45,0,0,abc,1\r\n*TRETI\r\n0,0,0,0,1\r\n");
  ZapisSoubor(slozka + "Srafy/ansi.pat", PrevedNa1250(QString::fromUtf8("*ANSI,Šrafa z kůry\n0,0,0,0,1\n")));
  // The byte order mark makes this one UTF-8, while the file above has code page 1250 and no mark.
  // The escape \xBD ends at the u because u is no hex digit.
  ZapisSoubor(slozka + "Srafy/utf8.pat", "\xEF\xBB\xBF*UTF8,\xC5\xBDula\n0,0,0,0,1\n");

  tSrafovaniSeznam s;
  // A file that does not exist is passed over silently and creates no category.
  s.NactiDefiniceZeSouboru("chybi.pat", "Nic", 1, false);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_EQ(s.DejPocetKategorii(), 0);

  s.NactiDefiniceZeSouboru("chyba.pat", "Kategorie", 1, false);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  // The conversion error is caught while loading and wrapped into one message with the full path.
  EXPECT_EQ(ZaznamDialogu().Texty().front(),
            Format(QString::fromUtf8("Při načítání šraf ze souboru %0:s došlo k chybě: %1:s."),
                   {cesta, ChybaPrevodu("abc")}));
  // What came before the error stays; the faulty pattern and the rest do not.
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s.GetItem(0)->Jmeno(), "PRVNI");

  s.NactiDefiniceZeSouboru("ansi.pat", "Kategorie", 1, false);
  s.NactiDefiniceZeSouboru("utf8.pat", "Kategorie", 1, false);
  // Still the one message from the faulty file: neither encoding raised another.
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
  ASSERT_NE(s.NajdiPodleJmena("ansi"), nullptr);
  EXPECT_EQ(s.NajdiPodleJmena("ansi")->Komentar(), QString::fromUtf8("Šrafa z kůry"));
  ASSERT_NE(s.NajdiPodleJmena("utf8"), nullptr);
  EXPECT_EQ(s.NajdiPodleJmena("utf8")->Komentar(), QString::fromUtf8("Žula"));
}

TEST(Srafovani, ZapisVeFormatuPat) {
  // Czech uses a decimal comma, which would clash with the commas between PAT fields; the expected
  // texts have decimal points all the same.
  CeskyLokal lokal;
  tSrafovaniSeznamCar cary;
  QStringList prazdny;
  cary.ZapisDefinici(prazdny, 1);
  EXPECT_TRUE(prazdny.isEmpty());

  for (const char* radek : {"45, 2,3, 0.5,1.25, 1.5,-0.5,0", "0, 5,3, 0,0.75"}) {
    auto c = std::make_unique<tSrafovaniJednaCara>();
    c->NactiDefinici(radek, 1);
    cary.Add(std::move(c));
  }
  QStringList vystup{"*PREDTIM"};
  // Lines are appended behind what the list already holds. Origins come out relative to each other
  // and scaled: 2,3 becomes 0,0 and 5,3 becomes (5 − 2) × 2 = 6 and 0.
  cary.ZapisDefinici(vystup, 2);
  EXPECT_EQ(vystup, (QStringList{"*PREDTIM", "45, 0, 0, 1, 2.5, 3, -1, 0", "0, 6, 0, 0, 1.5"}));
  vystup.clear();
  // Scale 0 counts as 1 in writing too, so the second origin is 5 − 2 = 3.
  cary.ZapisDefinici(vystup, 0);
  EXPECT_EQ(vystup, (QStringList{"45, 0, 0, 0.5, 1.25, 1.5, -0.5, 0", "0, 3, 0, 0, 0.75"}));

  tSrafovaniKompletni vzor;
  // Only the first comma ends the name; the one in "0,1 m" belongs to the description and must
  // survive the round trip.
  vzor.NactiDefinici({QString::fromUtf8("*Dlažba, Kostky 0,1 m"), "90, 0.1,0.2, 0.05,0.1, 0.1,-0.1", "0,0,0,0,0.1"}, 0, 1);
  QStringList text;
  vzor.ZapisDefinici(text, 1000);
  EXPECT_EQ(text, (QStringList{QString::fromUtf8("*DLAŽBA, Kostky 0,1 m"), "0, 0, 0, 0, 100",
                               "90, 100, 200, 50, 100, 100, -100"}));
}

// Every shipped pattern written out and read back gives the same pattern and the
// same text again.
TEST(Srafovani, DodaneSouboryBezChybAZpetnyZapis) {
  SlozkaTexturTestu textury(SlozkaDatProgramu());
  // A missing pattern file raises no message when loaded, so a wrong folder is caught here, before
  // it can look like an empty catalogue.
  ASSERT_TRUE(QFileInfo::exists(SlozkaTextur + "Srafy/00.pat")) << SlozkaTextur.toStdString();
  tSrafovaniSeznam s;
  NactiZakladniSrafovani(s);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join("\n").toStdString();

  EXPECT_EQ(s.DejKategorii(0), "Cihly");
  EXPECT_EQ(s.DejKategorii(1), QString::fromUtf8("Čtverečky a pruhy"));
  EXPECT_EQ(s.DejPocetKategorii(), 20);
  EXPECT_EQ(s.IdVychoziKategorie(), s.DejIdKategorie(QString::fromUtf8("Základní šrafy")));
  // at() below throws for a category number out of range; −1 turns into a huge index and is caught
  // as well.
  std::vector<int> vzoryKategorie(static_cast<size_t>(s.DejPocetKategorii()));

  QStringList text;
  for (int32_t i = 0; i < s.Count(); ++i) {
    const tSrafovaniKompletni* vzor = s.GetItem(i);
    EXPECT_FALSE(vzor->Jmeno().isEmpty());
    EXPECT_GT(vzor->Count(), 0) << vzor->Jmeno().toStdString();
    ++vzoryKategorie.at(static_cast<size_t>(vzor->IdKategorie()));
    for (int32_t j = 0; j < vzor->Count(); ++j) EXPECT_GT(vzor->GetItem(j)->DeltaY, 0) << vzor->Jmeno().toStdString();
    vzor->ZapisDefinici(text, 1);
    // Strictly less than zero means sorted and also free of names that compare equal.
    if (i > 0) {
      EXPECT_LT(PorovnejNazvyKatalogu(s.GetItem(i - 1)->Jmeno(), vzor->Jmeno()), 0);
    }
  }
  for (int pocet : vzoryKategorie) EXPECT_GT(pocet, 0);

  tSrafovaniSeznam zpet;
  // The collected text goes in as one list, so block borders have to be found from the headers
  // alone.
  zpet.NactiDefinice(&text, "", 1, false);
  ASSERT_EQ(zpet.Count(), s.Count());
  QStringList text2;
  for (int32_t i = 0; i < zpet.Count(); ++i) {
    const tSrafovaniKompletni* a = s.GetItem(i);
    const tSrafovaniKompletni* b = zpet.GetItem(i);
    SCOPED_TRACE(a->Jmeno().toStdString());
    EXPECT_EQ(a->Jmeno(), b->Jmeno());
    EXPECT_EQ(a->Komentar(), b->Komentar());
    ASSERT_EQ(a->Count(), b->Count());
    for (int32_t j = 0; j < a->Count(); ++j) {
      const tSrafovaniJednaCara& x = *a->GetItem(j);
      const tSrafovaniJednaCara& y = *b->GetItem(j);
      // The allowance grows with the size of the numbers because they pass through decimal text:
      // offset 0.1 and origin 0 give 1.1e-12. Angles are never scaled and are compared exactly.
      const double tolerance = 1e-12 * (1 + std::abs(x.DeltaY) + std::abs(x.OriginX) + std::abs(x.OriginY));
      EXPECT_EQ(x.UhelStupnu, y.UhelStupnu);
      EXPECT_NEAR(x.OriginX, y.OriginX, tolerance);
      EXPECT_NEAR(x.OriginY, y.OriginY, tolerance);
      EXPECT_NEAR(x.DeltaX, y.DeltaX, tolerance);
      EXPECT_NEAR(x.DeltaY, y.DeltaY, tolerance);
      ASSERT_EQ(x.PocetCarek(), y.PocetCarek());
      for (int32_t k = 0; k < x.PocetCarek(); ++k) EXPECT_NEAR(x.Carky()[k], y.Carky()[k], tolerance);
    }
    b->ZapisDefinici(text2, 1);
  }
  // The tolerance above could hide a small drift; equal text shows that a second round changes
  // nothing.
  EXPECT_EQ(text2, text);
}
