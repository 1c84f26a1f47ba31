// The batch preparation of tree models: threads by processors, which plants and passes
// give individuals, individuals already on disk, the disk cache the 3D views read, low
// disk space, a definition that fails to load, and interrupting and closing.
#include "plantlook/ModelStromuPripravaForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelyStromuCache.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Plants are numbered upward from here, 7101 to 7105. The models saved in SetUp and the clean-up
// loop in TearDown both count from this number, so a sixth plant needs that loop widened.
constexpr Word PrvniCislo = 7101;

// aMladi goes into KorunaZlom and decides how many individuals the batch makes: Betula, with 10,
// gets an adult and a young one, while Acer, with 0, gets the adult alone. The request for the
// adult built further down uses Koruna, so Koruna0 has a visibly different outline.
tDrevina RostlinaPripravy(const char* aLat, Word aCislo, Byte aTyp = tpDrevina, SmallInt aMladi = 0) {
  tDrevina d = RostlinaHledani(aLat, "", aTyp);
  d.Cislo = aCislo;
  d.Cha.Vyska = 500;
  d.Cha.Sirka = 400;
  d.Cha.Koruna = {5, {30, 80, 100, 80, 30}, {2, 20, 45, 68, 78}};
  d.Cha.Koruna0 = {3, {40, 100, 40}, {5, 40, 80}};
  d.Cha.KorunaZlom = aMladi;
  return d;
}

class PripravaModeluStromu : public ::testing::Test {
protected:
  void SetUp() override {
    // The folders are globals, and the batch writes below SlozkaDat. Each test therefore gets
    // fresh temporary folders, and the old paths are kept for TearDown.
    fDat = std::exchange(SlozkaDat, DocasnaSlozkaTestu());
    fProgram = std::exchange(SlozkaProgramu, DocasnaSlozkaTestu());
    // The plant list is owned through a unique_ptr, so the previous one is parked in the fixture
    // and moved back in TearDown.
    fDreviny = std::move(Dreviny);
    ZaznamDialogu().Vymaz();
    // Five plants: adult only, adult and young, a perennial with a model, a tree
    // without one, and a tree whose model file is damaged.
    Dreviny = DatabankaSRostlinami({
        RostlinaPripravy("Acer dospely", PrvniCislo),
        RostlinaPripravy("Betula mlada", PrvniCislo + 1, tpDrevina1, 10),
        RostlinaPripravy("Salvia trvalka", PrvniCislo + 2, tpTrvalka),
        RostlinaPripravy("Carpinus bez modelu", PrvniCislo + 3),
        RostlinaPripravy("Fagus poskozeny", PrvniCislo + 4),
    });
    QDir().mkpath(SlozkaDat + QStringLiteral("Modely01"));
    // The attractor counts come out as 150, 151 and 152, so the three definitions differ. The
    // fourth plant gets no file at all, and the fifth gets the unreadable one written below.
    for (Word c : {PrvniCislo, Word(PrvniCislo + 1), Word(PrvniCislo + 2)}) UlozModel(c, 150 + c - PrvniCislo);
    QFile vadny(Soubor(PrvniCislo + 4));
    ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
    vadny.write("not a model");
  }
  void TearDown() override {
    // The definition cache outlives the fixture and remembers what it found, even a missing or
    // damaged file. Without this loop the next test would be answered from this test's folder
    // instead of its own. The list key is nullptr, the same one the tests ask with.
    for (Word c = PrvniCislo; c < PrvniCislo + 5; ++c) DefiniceModeluStromu().OdstranPolozku(0, c, nullptr);
    Dreviny = std::move(fDreviny);
    SlozkaDat = fDat;
    SlozkaProgramu = fProgram;
  }
  static QString Soubor(Word aCislo) {
    return SlozkaDat + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(0, aCislo);
  }
  // The attractor count sets how much work a tree is: about 150 for the tests that wait for a
  // result, 60000 for the one that must catch the threads still running. Saving the same number
  // again replaces the model from SetUp.
  static void UlozModel(Word aCislo, Integer aAtraktoru) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(aAtraktoru);
    d.SetPrirustek(0.03F);
    d.NastavHodnotu(QStringLiteral("OdumreniMin"), 0.04);
    d.UlozDoSouboru(Soubor(aCislo));
  }
  // Files are searched in subfolders too, because grown trees are stored in one folder for each
  // definition. Sorting is needed since a directory is listed in no promised order. A folder that
  // was not created gives an empty list.
  static QStringList Jedinci() {
    QStringList s;
    for (QDirIterator it(SlozkaDat + QStringLiteral("Modely-c"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
      s << it.next();
    s.sort();
    return s;
  }
  static void Dokonci(TModelStromuPripravaForm& f) {
    // qWaitFor keeps the event loop turning, so whatever the threads post to the form gets
    // through. On a timeout the ASSERT leaves this helper alone, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.NejakeVlaknoBezi(); }, 60000));
    // The threads may have ended while their last events are still queued. This short wait lets
    // the form handle them, such as enabling the start button or closing, before a test looks at
    // it.
    QTest::qWait(60);
  }
  // Threads finish in any order, so the lines are sorted before they are compared. Empty parts are
  // dropped so that a closing line break does not count as a line.
  static QStringList Radky(const TModelStromuPripravaForm& f) {
    QStringList r = f.eDokonceno->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
  }

private:
  QString fDat, fProgram;
  std::unique_ptr<tDreviny> fDreviny;
};

}  // namespace

TEST_F(PripravaModeluStromu, ProcessorsGiveThreadsAndGauges) {
  // Sixteen processors are capped at 8 threads, three give three, and an unknown count, passed as
  // 0, is shown as "?" and still gives one thread.
  struct {
    int Procesoru;
    const char* Jader;
    int Vlaken;
  } const pripady[] = {{16, "16", 8}, {1, "1", 1}, {3, "3", 3}, {0, "?", 1}};
  for (const auto& c : pripady) {
    TModelStromuPripravaForm f(nullptr, c.Procesoru);
    EXPECT_EQ(f.VlaknaMaxPocet, c.Vlaken);
    EXPECT_EQ(f.ePocetJader->text(), QLatin1String(c.Jader));
    EXPECT_EQ(f.ePocetVlaken->text(), QString::number(c.Vlaken));
    // The first gauge is left out because there is at least one thread. With 3 threads, gauges 1
    // and 2 are shown and those from 3 on are hidden. isHidden is asked because the form itself is
    // not shown, so isVisible would be false for all of them.
    for (int i = 1; i < TModelStromuPripravaForm::MaxVlaken; ++i) EXPECT_EQ(f.ePrubeh[size_t(i)]->isHidden(), i >= c.Vlaken);
    EXPECT_EQ(f.ePolozka->text(), QStringLiteral("0 / 5"));
  }
}

TEST_F(PripravaModeluStromu, WoodyPlantsWithModelsGetTheirAdultAndYoungIndividuals) {
  TModelStromuPripravaForm f(nullptr, 2);
  // The free space is faked as 2^40 bytes, so the result does not depend on the disk of the
  // machine running the test.
  f.VolneMisto = [] { return qint64(1) << 40; };
  f.aStartExecute();
  EXPECT_FALSE(f.aStart->isEnabled());
  Dokonci(f);
  // Salvia is left out although it has a model, because it is a perennial. Carpinus has no model
  // and Fagus has a damaged one, so two woody plants give three individuals.
  const QStringList ocekavane = {QStringLiteral("Acer dospely (dospělý jedinec)"),
                                 QStringLiteral("Betula mlada (dospělý jedinec)"),
                                 QStringLiteral("Betula mlada (mladý jedinec)")};
  EXPECT_EQ(Radky(f), ocekavane);
  EXPECT_EQ(f.ePocetNovychJedincu->text(), QStringLiteral("3"));
  // The total gauge counts plants gone through, not individuals made, so it ends at 5 while the
  // count of individuals is 3.
  EXPECT_EQ(f.ePrubehCelkem->value(), 5);
  EXPECT_TRUE(f.aStart->isEnabled());
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    f.grab().save(QString::fromLocal8Bit(slozka) + QStringLiteral("/priprava_modelu.png"));
  // The damaged definition is told once, though the plant is met in two passes.
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1U);
  const QStringList soubory = Jedinci();
  ASSERT_EQ(soubory.size(), 3);

  // The 3D views find the adult tree on disk under the key they ask with.
  const tDrevina& d = *Dreviny->RStrom_P(0);
  const auto* definice = DefiniceModeluStromu().DejPolozku(0, PrvniCislo, nullptr, true);
  ASSERT_TRUE(definice && definice->Definice);
  // The request carries no definition, so the tree cannot be grown here and has to come from the
  // file. The hash, seed, side ratio and outline must match what the batch used. The plant is 400
  // wide and 500 high, hence the ratio of 4 to 5.
  const tPozadavekJedince pozadavek{nullptr, definice->DefiniceHash, Konfigurace().usernr,
                                    tModelStromuJedinec::SpocitejPomerStran(4, 5), d.Cha.Koruna};
  tModelyStromuJedinecCachePolozka zDisku(pozadavek);
  EXPECT_TRUE(zDisku.Jedinec);

  // A second batch counts the individuals on disk without growing them again.
  std::vector<QDateTime> casy;
  for (const QString& s : soubory) casy.push_back(QFileInfo(s).lastModified());
  // The pause makes sure that a file written again would carry a later time than the one noted.
  QTest::qWait(20);
  f.aStartExecute();
  Dokonci(f);
  EXPECT_EQ(Radky(f), ocekavane);
  // The counter starts afresh with each batch, and individuals already on disk count too: 3, not 6
  // and not 0.
  EXPECT_EQ(f.PocetNovych, 3);
  for (size_t i = 0; i < casy.size(); ++i) EXPECT_EQ(QFileInfo(soubory[int(i)]).lastModified(), casy[i]);
}

TEST_F(PripravaModeluStromu, LowDiskSpaceStopsBeforeAnyCalculation) {
  TModelStromuPripravaForm f(nullptr, 4);
  // 499,999,999 bytes must appear in the message as 499 MB, which shows decimal megabytes cut down
  // rather than rounded.
  f.VolneMisto = [] { return qint64(499999999); };
  f.aStartExecute();
  // The space is checked inside the start itself, so there is nothing to wait for: right after the
  // call no thread runs and the batch is marked as interrupted.
  EXPECT_FALSE(f.NejakeVlaknoBezi());
  EXPECT_TRUE(f.PrerusilGenerovani);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{Format(QStringLiteral("Na disku, kde jsou uložená data (%s), zbývá málo volného místa [499 MB], "
                                              "příprava proto byla přerušena."),
                               {SlozkaDat})});
  EXPECT_TRUE(Jedinci().isEmpty());
}

TEST_F(PripravaModeluStromu, InterruptedOrClosedCalculationsLeaveNoFile) {
  // The heavier models must be saved before the form first asks for the definitions, as the cache
  // would keep the light ones from SetUp.
  for (Word c : {PrvniCislo, Word(PrvniCislo + 1)}) UlozModel(c, 60000);
  TModelStromuPripravaForm f(nullptr, 2);
  f.VolneMisto = [] { return qint64(1) << 40; };
  f.aStartExecute();
  ASSERT_TRUE(f.NejakeVlaknoBezi());
  // The answer has to be queued before the question is asked. Answering No leaves the batch
  // running, so the flag below stays false.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aPrerusitExecute();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Opravdu chcete přerušit probíhající výpočty?")});
  EXPECT_FALSE(f.PrerusilGenerovani);

  // Closing stops the threads and waits for them before the dialog goes.
  f.show();
  f.aZavritExecute();
  EXPECT_TRUE(f.PrerusilGenerovani);
  // The form stays open while a thread may still use it, and closes itself once the last one has
  // ended.
  EXPECT_TRUE(f.isVisible());
  Dokonci(f);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(Radky(f).isEmpty());
  EXPECT_TRUE(Jedinci().isEmpty());
}
