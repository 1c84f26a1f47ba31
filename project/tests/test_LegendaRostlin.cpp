// The project's plant legend: its settings in the project file (current and old
// records), its rows as text in every kind and naming, and as a workbook read back by
// the spreadsheet reader.
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "elements/LegendaRostlin.h"
#include "elements/RostlinaObjSeznamy.h"
#include "platform/Proud.h"
#include "project/ProjektSoubor.h"
#include "project/tests/PlanSLegendou.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// "Acer campestre" (one new plant) numbered 1 and "Betula pendula" (one new, one
// existing) numbered 2.
struct tDvaTaxony : tPlanSLegendou {
  // The base receives both taxa. Rostlina(1) then gives a plant of the second one, and clearing
  // rpNovaVysadba turns it into an existing plant. The numbers are recomputed last, so that they
  // reflect the finished plan.
  tDvaTaxony()
      : tPlanSLegendou({RostlinaHledani("Acer campestre", "javor babyka"),
                        RostlinaHledani("Betula pendula", "bříza bělokorá")}) {
    Rostlina(1)->r->Par &= ~rpNovaVysadba;
    Pr.PrepocitejCislaRostlin();
  }
  // Builds the rows anew on each call and returns the project's own legend, so settings changed
  // through the reference stay in effect. Call it after changes to plants or numbering, because
  // the rows hold the state at the time of building.
  tLegenda& Leg() {
    Pr.Legenda->Sestav(Pr, nullptr);
    return *Pr.Legenda;
  }
};

// The user's notes store for a test's lifetime.
struct tPoznamkyTestu {
  // The store is a global: the constructor puts an empty one in place and the destructor removes
  // it. Only one such object should live at a time, and it has to outlive the legend calls that
  // need the notes.
  tPoznamkyTestu() { VlastniUdajeORostlinach = std::make_unique<tVlastniUdajeORostlinach>(); }
  ~tPoznamkyTestu() { VlastniUdajeORostlinach.reset(); }
  // Records of the test databank: group 0, number = position + 1, author 0.
  void Pridej(SmallInt aCislo, const QString& aPopis) {
    auto u = std::make_unique<tVlastniUdajORostline>();
    u->Cislo = aCislo;
    u->Popis = aPopis;
    // The store takes over the record, so u must not be used after this.
    VlastniUdajeORostlinach->WriteItem(std::move(u));
  }
};

// Moves the settings away from their defaults, so that one lost on the way through the file shows
// up as a default value.
void NastavJinakNezVychozi(tLegenda& l) {
  l.Rostliny = rvlPracovni;
  l.Vykacene = false;
  l.Nazvoslovi = nlVedecke;
  l.Popisy = l.Nazev = l.TisknoutNove = l.TisknoutStavajici = l.TisknoutCelkem = false;
  l.PotlacitNulove = l.NazevProjektuBezCesty = false;
  l.TisknoutFotky = true;
  l.FotoVlastni = l.FotoTvl = l.FotoJehlicnany = false;
  // Flags 0, 2 and 8 are on, which as bits is 0x001 + 0x004 + 0x100 = 0x105, the value expected
  // after reading.
  l.FotoTyp = {true, false, true, false, false, false, false, false, true};
  l.FotoTypLimitu = 1;
  l.FotoMaxPocetFotek = 7;
  l.FotoMaxPocetRadku = 3;
  l.FotoVyskaMm = 33.5;
  l.FotoPotlacitTaxony->Add(1);
  l.FotoPotlacitFotky->Add(0, QStringLiteral("Javor/kůra.jpg"));
  l.Pismo = QStringLiteral("DejaVu Serif");
}

// Returns one line of a text with CRLF line ends, counted from 0. An index past the end gives an
// empty string, so a missing line shows as a failed comparison and not as a crash.
QString Radek(const QString& aText, int aIndex) { return aText.split(QStringLiteral("\r\n")).value(aIndex); }

}  // namespace

TEST(LegendaRostlin, SettingsTravelThroughTheProjectFileWithTheirPlants) {
  tDvaTaxony t;
  tLegenda& l = *t.Pr.Legenda;
  NastavJinakNezVychozi(l);
  TMemoryStream s;
  ZapisProjekt(t.Pr, s);

  tProjekt n;
  // The written bytes go into a new stream, which reads from the start, and into a new project, so
  // nothing can survive from the first one.
  TMemoryStream cteni(s.DejByteArray());
  NactiProjekt(n, cteni, false);
  const tLegenda& m = *n.Legenda;
  EXPECT_EQ(m.Rostliny, rvlPracovni);
  // One condition covers all the switches that were turned off; any one left on fails it.
  EXPECT_FALSE(m.Vykacene || m.Popisy || m.Nazev || m.TisknoutNove || m.TisknoutStavajici || m.TisknoutCelkem ||
               m.PotlacitNulove || m.NazevProjektuBezCesty || m.FotoVlastni || m.FotoTvl || m.FotoJehlicnany);
  EXPECT_EQ(m.Nazvoslovi, nlVedecke);
  EXPECT_TRUE(m.TisknoutFotky);
  EXPECT_EQ(m.DejPovoleneTypyFotek().Bits(), 0x105u);
  EXPECT_EQ(m.FotoTypLimitu, 1);
  EXPECT_EQ(m.FotoMaxPocetFotek, 7);
  EXPECT_EQ(m.FotoMaxPocetRadku, 3);
  EXPECT_EQ(m.FotoVyskaMm, 33.5);
  // The plants pass the conversion table of the databank they were saved with.
  ASSERT_EQ(m.FotoPotlacitTaxony->Count(), 1);
  EXPECT_EQ(m.FotoPotlacitTaxony->GetItem(0), 1);
  ASSERT_EQ(m.FotoPotlacitFotky->Count(), 1);
  EXPECT_EQ(m.FotoPotlacitFotky->GetItem(0)->fRostlina, 0);
  EXPECT_EQ(m.FotoPotlacitFotky->GetItem(0)->fSouborSFotografii, QStringLiteral("Javor/kůra.jpg"));
  EXPECT_EQ(m.Pismo, QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(m.Radky.empty()) << "rows are rebuilt, never stored";
}

// Records as older versions wrote them: each holds the fields of its version, all set
// against the defaults; what a version lacks keeps the default.
TEST(LegendaRostlin, OldRecordsReadTheirFieldsAndLeaveTheRestAtTheDefaults) {
  // Builds the record of version v byte by byte. The conditions follow the order of fields in the
  // record, which is not the order in which versions added them.
  const auto zaznam = [](int32_t v) {
    TMemoryStream s;
    // Below version 4612 seven bytes precede the settings. Get has to skip them: 0xEE taken for a
    // setting would spoil the values checked below.
    if (v < 4612)
      for (int i = 0; i < 7; ++i) s.WriteValue<Byte>(0xEE);
    s.WriteValue<Byte>(rvlViditelne);
    s.WriteValue<Byte>(0);  // felled plants
    s.WriteValue<Byte>(nlCeske);
    if (v >= 3304) s.WriteValue<Byte>(0);  // notes
    if (v >= 3364) s.WriteValue<Byte>(0);  // project name
    if (v >= 4121)
      for (int i = 0; i < 3; ++i) s.WriteValue<Byte>(0);  // new, existing, total
    // Added in 6073 but placed between fields that date from 4121, so the block for 4121 is split
    // in two.
    if (v >= 6073) s.WriteValue<Byte>(0);  // hide zeros
    if (v >= 4121) s.WriteValue<Byte>(0);  // name without folder
    if (v >= 4673) {
      s.WriteValue<Byte>(1);  // photos
      // Three switches and one flag for each photo type, all off. One more byte, two integers and
      // the height, 40, complete the photo settings.
      for (int i = 0; i < 3 + PocetTypuFotek; ++i) s.WriteValue<Byte>(0);
      s.WriteValue<Byte>(0);
      s.WriteValue<Integer>(9);
      s.WriteValue<Integer>(4);
      s.WriteValue<Double>(40);
    }
    // A list is stored as its count and then its items, here a single plant.
    if (v >= 4691) {
      s.WriteValue<Integer>(1);
      s.WriteValue<SmallInt>(3);
    }
    if (v >= 4692) {
      s.WriteValue<Integer>(1);
      s.WriteValue<SmallInt>(2);
      // The file name changes its encoding at 4900, so of the versions tried only 4692 takes the
      // first branch. The accented letter shows whether the right decoding was used.
      if (v < 4900)
        ZapisAnsiString(s, QStringLiteral("květ.jpg"));
      else
        ZapisString(s, QStringLiteral("květ.jpg"));
    }
    if (v >= 5030) ZapisString(s, QStringLiteral("Liberation Sans"));
    return s.DejByteArray();
  };
  // The versions sit on the limits used above, with the one just below where it matters: 4611
  // still has the seven leading bytes and 4612 does not, and 6072 lacks the switch that 6073 has.
  // Version 2300 comes before all the optional fields.
  for (const int32_t v : {2300, 3304, 3364, 4121, 4611, 4612, 4673, 4691, 4692, 5030, 6072, 6073}) {
    SCOPED_TRACE(v);
    TMemoryStream s(zaznam(v));
    // The version has to be set before Get, which chooses the fields to read by it.
    s.NastavVerziSouboru(v);
    tLegenda l;
    l.Get(s);
    EXPECT_EQ(s.Position(), s.Size()) << "the whole record and nothing more is read";
    EXPECT_EQ(l.Rostliny, rvlViditelne);
    EXPECT_FALSE(l.Vykacene);
    EXPECT_EQ(l.Nazvoslovi, nlCeske);
    EXPECT_EQ(l.Popisy, v < 3304);
    EXPECT_EQ(l.Nazev, v < 3364);
    EXPECT_EQ(l.TisknoutNove && l.TisknoutStavajici && l.TisknoutCelkem && l.NazevProjektuBezCesty, v < 4121);
    EXPECT_EQ(l.PotlacitNulove, v < 6073);
    EXPECT_EQ(l.TisknoutFotky, v >= 4673);
    EXPECT_EQ(l.FotoVyskaMm, v >= 4673 ? 40 : 20);
    // By default all nine types are allowed, nine bits making 0x1FF; a record that holds the flags
    // has them all at zero.
    EXPECT_EQ(l.DejPovoleneTypyFotek().Bits(), v >= 4673 ? 0u : 0x1FFu);
    EXPECT_EQ(l.FotoTypLimitu, v >= 4673 ? 0 : 2);
    EXPECT_EQ(l.FotoPotlacitTaxony->Count(), v >= 4691 ? 1 : 0);
    // Stops the test on a wrong count, since the next check takes item 0.
    ASSERT_EQ(l.FotoPotlacitFotky->Count(), v >= 4692 ? 1 : 0);
    if (v >= 4692) EXPECT_EQ(l.FotoPotlacitFotky->GetItem(0)->fSouborSFotografii, QStringLiteral("květ.jpg"));
    EXPECT_EQ(l.Pismo, v >= 5030 ? QStringLiteral("Liberation Sans") : QString());
  }
}

TEST(LegendaRostlin, ARecordCutShortFailsTheRead) {
  tLegenda l;
  TMemoryStream s;
  l.Put(s);
  const QByteArray cely = s.DejByteArray();
  // One cut falls among the first fields and two near the end. Even a single missing byte has to
  // raise an exception instead of leaving a default in place.
  for (const qsizetype delka : {qsizetype{2}, cely.size() - 5, cely.size() - 1}) {
    SCOPED_TRACE(delka);
    TMemoryStream cut(cely.left(delka));
    tLegenda m;
    EXPECT_THROW(m.Get(cut), Exception);
  }
}

TEST(LegendaRostlin, TextOfEveryKindAndNaming) {
  tDvaTaxony t;
  tLegenda& l = t.Leg();
  // Without notes each row ends with its three counts, as the expected texts below assume.
  l.Popisy = false;
  ASSERT_EQ(l.Radky.size(), 2u);
  const QString lat = QStringLiteral("Betula pendula"), ces = QStringLiteral("bříza bělokorá");
  // Each count is right-aligned in ten characters. In the fixed-width kind the plant number takes
  // five characters and a space, and a name is padded to 45: "Betula pendula" has 14 letters and
  // spaces, so 31 spaces follow it.
  const QString mnozstvi = QStringLiteral("         1         1         2");
  const struct {
    Integer Druh;
    tNazvosloviLegendy Nazvoslovi;
    QString Hlavicka, Radek;
  } pripady[] = {
      {1, nlVedecke, QStringLiteral("Číslo\tVědecký název rostliny\tNové\tStávající\tCelkem"),
       QStringLiteral("2\tBetula pendula\t1\t1\t2")},
      {1, nlCeske, QStringLiteral("Číslo\tNárodní název rostliny\tNové\tStávající\tCelkem"),
       QStringLiteral("2\tbříza bělokorá\t1\t1\t2")},
      {1, nlOboji, QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem"),
       QStringLiteral("2\tBetula pendula\tbříza bělokorá\t1\t1\t2")},
      {2, nlVedecke, {}, QStringLiteral("    2 ") + lat + QString(45 - lat.size(), u' ') + mnozstvi},
      {2, nlCeske, {}, QStringLiteral("    2 ") + ces + QString(45 - ces.size(), u' ') + mnozstvi},
      {2, nlOboji,
       QStringLiteral("Číslo Vědecký název rostliny                        Národní název rostliny                       "
                      "      Nové Stávající    Celkem"),
       QStringLiteral("    2 ") + lat + QString(45 - lat.size(), u' ') + u' ' + ces + QString(45 - ces.size(), u' ') +
           mnozstvi},
      // Any other kind: the first kind with scientific names.
      {0, nlCeske, QStringLiteral("Číslo\tVědecký název rostliny\tNové\tStávající\tCelkem"),
       QStringLiteral("2\tBetula pendula\t1\t1\t2")},
      {7, nlOboji, {}, QStringLiteral("2\tBetula pendula\t1\t1\t2")},
  };
  // The rows are built once. Naming and kind only affect how they are written out, so changing
  // Nazvoslovi needs no new Sestav.
  for (const auto& c : pripady) {
    SCOPED_TRACE(testing::Message() << c.Druh << "/" << int{c.Nazvoslovi});
    l.Nazvoslovi = c.Nazvoslovi;
    const QString text = l.GetAsString(t.Pr, c.Druh);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // The heading and two plants give three line ends, the last one after the final row.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
    // An empty heading in the table means that the heading is not checked for that case.
    if (!c.Hlavicka.isEmpty()) EXPECT_EQ(Radek(text, 0), c.Hlavicka);
    EXPECT_EQ(Radek(text, 2), c.Radek);
  }
}

TEST(LegendaRostlin, NamesOnlyWithNotesAndSlovakHeadings) {
  tDvaTaxony t;
  tPoznamkyTestu poznamky;
  // The note mixes CRLF, CR and LF. Each break becomes one space, the CRLF pair also just one, so
  // that a note cannot split a row.
  poznamky.Pridej(1, QStringLiteral("Ke\r\nzdi,\rstín\nsnáší"));
  tLegenda& l = t.Leg();
  // Kind 3 uses two lines per plant: the name, then a tab and the note. Betula has no note but
  // keeps its second line with the tab, so the pairs stay regular.
  EXPECT_EQ(l.GetAsString(t.Pr, 3), QStringLiteral("Vědecký název rostliny\r\n\tPoznámka\r\n"
                                                   "Acer campestre\r\n\tKe zdi, stín snáší\r\n"
                                                   "Betula pendula\r\n\t\r\n"));
  // In fixed-width columns the note is one more column, without a tab.
  const QString pevna = l.GetAsString(t.Pr, 2);
  EXPECT_FALSE(pevna.contains(u'\t'));
  EXPECT_TRUE(Radek(pevna, 1).endsWith(QStringLiteral("         1 Ke zdi, stín snáší"))) << Radek(pevna, 1).toStdString();
  l.Popisy = false;
  // With notes off the second line remains but is empty, without the tab.
  EXPECT_EQ(l.GetAsString(t.Pr, 3),
            QStringLiteral("Vědecký název rostliny\r\n\r\nAcer campestre\r\n\r\nBetula pendula\r\n\r\n"));

  // The report language is a global setting. It is put back right after the text is made, before
  // the check, so later tests get their usual headings.
  const int16_t jazyk = Konfigurace().JazykSestavy;
  Konfigurace().JazykSestavy = 1;
  const QString slovensky = l.GetAsString(t.Pr, 1);
  Konfigurace().JazykSestavy = jazyk;
  EXPECT_EQ(Radek(slovensky, 0),
            QStringLiteral("Číslo\tVedecký názov rastliny\tNárodný názov rastliny\tNové\tPôvodné\tCelkom"));
}

TEST(LegendaRostlin, AbbreviationsTakeTheNumberColumnInTextAndWorkbook) {
  tDvaTaxony t;
  t.Pr.Cislovani->PouzivatZkratky = true;
  // Abbreviations are assigned during the recalculation, so it has to run before Leg builds the
  // rows that copy them.
  t.Pr.PrepocitejCislaRostlin();
  tLegenda& l = t.Leg();
  l.Popisy = false;
  ASSERT_EQ(l.Radky.size(), 2u);
  const QString zkratka = l.Radky[1].Zkratka;
  // An empty abbreviation would reduce the next check to looking for a leading tab.
  ASSERT_FALSE(zkratka.isEmpty());
  EXPECT_TRUE(Radek(l.GetAsString(t.Pr, 1), 2).startsWith(zkratka + u'\t'));
  // The file name is appended directly, so the folder path is expected to end with a separator.
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zkratky.xlsx");
  l.ExportXls(t.Pr, soubor);
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 4) << "the heading, two plants, the total";
  // A cell is read back as a type letter and a value: s for text, n for a number, f for a formula.
  // The first column holds text here because the abbreviation replaces the number.
  EXPECT_EQ(radky[2].toArray()[0].toArray(), (QJsonArray{QStringLiteral("s"), zkratka}));
}

TEST(LegendaRostlin, WorkbookHoldsNumbersNamesATotalFormulaAndNotesCut) {
  tDvaTaxony t;
  tPoznamkyTestu poznamky;
  // Longer than a cell of the workbook takes from a note: of 1000 characters the export keeps the
  // first 900.
  poznamky.Pridej(2, QString(1000, u'x'));
  tLegenda& l = t.Leg();
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("legenda.xlsx");
  EXPECT_EQ(l.ExportXls(t.Pr, soubor), soubor);
  const QJsonObject xlsx = PrectiXlsx(soubor);
  const QJsonArray radky = xlsx[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 4);
  // Row and column count from 0, while sheet rows count from 1. Index 1 is thus sheet row 2, which
  // is why the formula of the first plant refers to D2 and E2.
  const auto bunka = [&](int r, int s) { return radky[r].toArray()[s].toArray(); };
  const QStringList nadpisy{QStringLiteral("Číslo"),  QStringLiteral("Vědecký název rostliny"),
                            QStringLiteral("Národní název rostliny"), QStringLiteral("Nové"),
                            QStringLiteral("Stávající"), QStringLiteral("Celkem"), QStringLiteral("Poznámka")};
  for (int s = 0; s < nadpisy.size(); ++s) EXPECT_EQ(bunka(0, s)[1].toString(), nadpisy[s]);
  EXPECT_EQ(bunka(1, 0), (QJsonArray{QStringLiteral("n"), 1}));
  EXPECT_EQ(bunka(1, 1), (QJsonArray{QStringLiteral("s"), QStringLiteral("Acer campestre")}));
  EXPECT_EQ(bunka(1, 2), (QJsonArray{QStringLiteral("s"), QStringLiteral("javor babyka")}));
  EXPECT_EQ(bunka(2, 3), (QJsonArray{QStringLiteral("n"), 1}));
  EXPECT_EQ(bunka(2, 4), (QJsonArray{QStringLiteral("n"), 1}));
  // The total is stored as a formula over the new and existing counts. With both names shown these
  // stand in columns D and E, and the total in F.
  EXPECT_EQ(bunka(1, 5), (QJsonArray{QStringLiteral("f"), QStringLiteral("=D2+E2")}));
  EXPECT_EQ(bunka(2, 5), (QJsonArray{QStringLiteral("f"), QStringLiteral("=D3+E3")}));
  EXPECT_EQ(bunka(2, 6)[1].toString(), QString(900, u'x'));
  // The list ends with the sums of its three counts.
  EXPECT_EQ(bunka(3, 1), (QJsonArray{QStringLiteral("s"), QStringLiteral("Celkový součet:")}));
  // The sum covers rows 2 and 3, the two plants. The heading in row 1 and the total's own row 4
  // stay out of the range.
  EXPECT_EQ(bunka(3, 3), (QJsonArray{QStringLiteral("f"), QStringLiteral("=SUM(D2:D3)")}));
  EXPECT_EQ(bunka(3, 4), (QJsonArray{QStringLiteral("f"), QStringLiteral("=SUM(E2:E3)")}));
  EXPECT_EQ(bunka(3, 5), (QJsonArray{QStringLiteral("f"), QStringLiteral("=SUM(F2:F3)")}));
  // Freezing at A2 keeps the heading row in view while the list scrolls.
  EXPECT_EQ(xlsx[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
}

// Readers that take a formula's stored value as it stands, without computing (GDAL, gnumeric
// without recalculation, viewers), see each row's total and the list's.
TEST(LegendaRostlin, WorkbookTotalsShowWithoutRecalculation) {
  tDvaTaxony t;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("celkem.xlsx");
  t.Leg().ExportXls(t.Pr, soubor);
  // One Acer, two Betula plants and their sum, in row order. Both readers have to show the same
  // three values.
  const QStringList ocekavane{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

  QString gdal;
  // Starts at a value other than success, so a code that was never filled in cannot pass for 0.
  int kod = -1;
  ASSERT_TRUE(OgrInfo(soubor, gdal, kod, {QStringLiteral("-ro"), QStringLiteral("-al")})) << "no ogrinfo";
  ASSERT_EQ(kod, 0) << gdal.toStdString();
  QStringList gdalCelkem;
  // Matches only lines that give a value of the field Celkem, with its type in brackets, and
  // captures the value. The label of the last row, "Celkový součet:", does not match.
  for (const auto& m : QRegularExpression(QStringLiteral("Celkem \\(\\w+\\) = (\\S+)")).globalMatch(gdal))
    gdalCelkem << m.captured(1);
  EXPECT_EQ(gdalCelkem, ocekavane) << gdal.toStdString();

  const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
  // A missing converter fails the test instead of skipping it.
  ASSERT_FALSE(ssconvert.isEmpty()) << "no ssconvert (gnumeric)";
  const QString csv = DocasnaSlozkaTestu() + QStringLiteral("celkem.csv");
  QProcess gnumeric;
  gnumeric.start(ssconvert, {QStringLiteral("--export-type=Gnumeric_stf:stf_csv"), soubor, csv});
  // The CSV is opened only after the converter has ended, within a limit of 60 seconds. If the
  // file is not there, the converter's error output goes into the message.
  ASSERT_TRUE(gnumeric.waitForFinished(60000));
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << gnumeric.readAllStandardError().toStdString();
  QStringList gnumericCelkem;
  const QList<QByteArray> radky = f.readAll().trimmed().split('\n');
  // Starts at 1 to pass over the heading and takes the sixth field, the same column F as in the
  // workbook. Splitting at commas relies on no earlier field containing one. A line that is too
  // short gives an empty string and fails the comparison.
  for (qsizetype r = 1; r < radky.size(); ++r) gnumericCelkem << QString::fromUtf8(radky[r].split(',').value(5)).trimmed();
  EXPECT_EQ(gnumericCelkem, ocekavane);
}
