// The program at work with its installed data folder read only: a user edits and adds a
// plant, writes a note, a price list and a bill of quantities (Specifikace.dat), adds a sprinkler model and a
// WMS server, saves a tree model, sees the news and lets the caches be kept. The data folder stays exactly
// as installed, and the next start finds all of it in the user's own folders.
//
// Each start runs as a process of its own, as the program does, so that nothing the
// program reads once per run (the WMS list, the catalogues) is left over from another
// test.
#include "app/tests/SpusteniTestu.h"

#include "core/VlastniData.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/Specifikace.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "databanks/ZavlahyDb.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/ModelyStromuCache.h"
#include "web/DmUdrzba.h"
#include "web/Udrzba.h"
#include "web/WmsServery.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QProcess>

#include <cstdio>
#include <filesystem>

namespace {

const char* const PromennaKorene = "TVL_TEST_KOREN_VLASTNICH_DAT";
constexpr Word CisloNoveRostliny = 32001;

using tOtisky = QMap<QString, QByteArray>;

// Every file under aSlozka (names relative to it) with the digest of its content.
tOtisky Otisky(const QString& aSlozka) {
  tOtisky otisky;
  QDirIterator i(aSlozka, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (i.hasNext()) {
    QFile f(i.next());
    if (f.open(QIODevice::ReadOnly))
      otisky.insert(QDir(aSlozka).relativeFilePath(f.fileName()),
                    QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
  }
  return otisky;
}

// The files added, changed or gone since aPred.
QStringList Zmeny(const tOtisky& aPred, const tOtisky& aPo) {
  QStringList zmeny;
  for (auto i = aPo.cbegin(); i != aPo.cend(); ++i)
    if (aPred.value(i.key()) != i.value()) zmeny << i.key();
  for (auto i = aPred.cbegin(); i != aPred.cend(); ++i)
    if (!aPo.contains(i.key())) zmeny << i.key();
  return zmeny;
}

// The modes an installed folder has: nobody writes. A root user still could, which the
// digests catch.
void JenKeCteni(const QString& aSlozka, bool aJen) {
  namespace fs = std::filesystem;
  const auto nastav = [aJen](const fs::path& p) {
    if (aJen)
      fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    else
      fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
  };
  for (const auto& p : fs::recursive_directory_iterator(aSlozka.toStdString())) nastav(p.path());
  nastav(aSlozka.toStdString());
}

// The program's start in the folder the parent test made.
void SpustProgram(TMainForm& aHlavni) {
  const QString koren = qEnvironmentVariable(PromennaKorene);
  ASSERT_FALSE(koren.isEmpty());
  SlozkaProgramu = koren;
  SlozkaKonfigurace = koren + QStringLiteral("cfg/");
  SlozkaUzivatele = koren + QStringLiteral("uzivatel/");
  SlozkaUzivateleMistni = koren + QStringLiteral("mistni/");
  PripravBehProgramu();
  NactiDatabankyAKatalogy();
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  aHlavni.show();
  const QDeadlineTimer limit(150000);
  while (!aHlavni.PlneInicializovano && !limit.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(aHlavni.PlneInicializovano);
}

class VlastniDataJakoUzivatel : public tSpusteniTestu {
protected:
  // Runs one of the program's starts below in a process of its own; its output on failure.
  void SpustStart(const char* aTest) {
    QProcess potomek;
    potomek.setProcessChannelMode(QProcess::MergedChannels);
    SpustPotomka(potomek, PromennaKorene, QStringLiteral("VlastniDataPotomek.") + QLatin1String(aTest));
    // The events keep flowing meanwhile: the child asks this process for the clipboard
    // that earlier tests left here, and would wait for the answer.
    const QDeadlineTimer limit(300000);
    while (!potomek.waitForFinished(50) && !limit.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(potomek.state(), QProcess::NotRunning);
    EXPECT_EQ(potomek.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(potomek.exitCode(), 0) << potomek.readAll().toStdString();
  }
};

}  // namespace

// The first start: the user's work of an hour, then quitting.
TEST(VlastniDataPotomek, DISABLED_PraceUzivatele) {
  TMainForm hlavni;
  ASSERT_NO_FATAL_FAILURE(SpustProgram(hlavni));
  ASSERT_GT(Dreviny->PocetPolozekCelkem(), 1);
  // The news of this version are seen: the version stamp.
  hlavni.ZkusZobrazitNovinky();

  // A plant's height changed, and a plant of the user's own added.
  tDrevina d;
  Dreviny->RStrom(0, d);
  d.Cha.Vyska = 4321;
  Dreviny->WStrom(0, d);
  d.Cislo = CisloNoveRostliny;
  Dreviny->WStrom(Dreviny->PocetPolozekCelkem(), d);

  auto poznamka = std::make_unique<tVlastniUdajORostline>();
  poznamka->Skupina = static_cast<Byte>(DejZakladniTyp(d));
  poznamka->Cislo = static_cast<SmallInt>(CisloNoveRostliny);
  poznamka->Zadal = static_cast<SmallInt>(d.Zadal & 0x7FFF);
  poznamka->Popis = QStringLiteral("Zalévat v srpnu");
  VlastniUdajeORostlinach->WriteItem(std::move(poznamka));

  auto cenik = std::make_unique<tCenik>(&Ceniky());
  cenik->Jmeno = QStringLiteral("Školka Rovina");
  cenik->Pridej({0, 0, 50, 100, 12345});
  Ceniky().Pridej(std::move(cenik));
  Specifikace().Pridej({QStringLiteral("K10"), QStringLiteral("Kontejner 10 l"), 300});
  Specifikace().Ulozit = true;

  // A sprinkler added to the installed sprinkler databank, saved as its editor does.
  const Integer postrikovacu = ZavlahyDb().Count();
  ASSERT_GT(postrikovacu, 0);
  auto postrikovac = std::make_unique<tZavlahyDbPostrikovac>();
  postrikovac->Vyrobce = QStringLiteral("Vlastní");
  postrikovac->Model = QStringLiteral("Kapka 2");
  ZavlahyDb().Polozky.push_back(std::move(postrikovac));
  ZavlahyDb().Uloz(SouborZavlahyDb);

  WmsServeryInfo().Servery.push_back(std::make_unique<tWmsServerInfo>(
      tWmsServerInfo{QStringLiteral("Obec"), QStringLiteral("https://mapy.example.cz/wms"), QString()}));

  // The tree model of the changed plant saved from its editor.
  {
    TModelStromuForm model;
    model.Nastav(Dreviny->RStrom_P(0));
    model.eZobrazitPotvrzeniOUlozeni->setChecked(false);
    model.aUlozitDoDatabanky->trigger();
  }
  // The caches' upkeep, due or not.
  Udrzba()->ProvedUdrzbu(true);

  // Quitting as the program does: the window saves the lists, the entry the WMS servers.
  EXPECT_TRUE(hlavni.close());
  UlozSeznamWmsServeru(WmsServeryInfo());
  UkonciUdrzbuProgramu();
  Dreviny.reset();
  // No save failed; only the notice that depends on the day may have come.
  QStringList zpravy = ZaznamDialogu().Texty();
  zpravy.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Verze Tarvolin, kterou používáte")); });
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
}

// The next start reads the user's work back.
TEST(VlastniDataPotomek, DISABLED_DalsiStart) {
  TMainForm hlavni;
  ASSERT_NO_FATAL_FAILURE(SpustProgram(hlavni));
  tDrevina d;
  Dreviny->RStrom(0, d);
  EXPECT_EQ(d.Cha.Vyska, 4321);
  const Integer nova = Dreviny->Najdi2(d.Zadal, CisloNoveRostliny);
  ASSERT_GE(nova, 0);
  ASSERT_NE(VlastniUdajeORostlinach->DejUdaj(*Dreviny->RStrom_P(nova)), nullptr);
  EXPECT_EQ(VlastniUdajeORostlinach->DejUdaj(*Dreviny->RStrom_P(nova))->Popis, QStringLiteral("Zalévat v srpnu"));
  ASSERT_EQ(Ceniky().Count(), 1);
  EXPECT_EQ(Ceniky()[0].Jmeno, QStringLiteral("Školka Rovina"));
  EXPECT_EQ(Specifikace().DejZkratku(Specifikace().Count() - 1), QStringLiteral("K10"));
  ASSERT_GT(ZavlahyDb().Count(), 1);
  EXPECT_EQ(ZavlahyDb().Polozky.back()->Model, QStringLiteral("Kapka 2"));
  ASSERT_EQ(WmsServeryInfo().Servery.size(), 1u);
  EXPECT_EQ(WmsServeryInfo().Servery[0]->Nazev, QStringLiteral("Obec"));
  tModelyStromuDefiniceCachePolozka model(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, nullptr);
  EXPECT_TRUE(model.NactiZeSouboru(true));
  // The news were seen already.
  NaplanujModalniKrok([](QDialog& dialog) { StiskniEsc(dialog); });
  hlavni.ZkusZobrazitNovinky();
  EXPECT_EQ(PocetModalnichKroku(), 1);
  ZrusModalniKroky();
  EXPECT_TRUE(hlavni.close());
  UkonciUdrzbuProgramu();
  Dreviny.reset();
}

TEST_F(VlastniDataJakoUzivatel, DodanaDataZustanouZmenyJsouVeSlozceUzivatele) {
  // The news the program folder ships, shown at the first start.
  ASSERT_TRUE(QFile::copy(SlozkaDatSestaveni() + QStringLiteral("../Novinky.txt"), fKoren + QStringLiteral("Novinky.txt")));
  const tOtisky dodana = Otisky(fData);
  ASSERT_TRUE(dodana.contains(QStringLiteral("Dreviny.dat")));
  JenKeCteni(fData, true);
  SpustStart("DISABLED_PraceUzivatele");
  JenKeCteni(fData, false);
  EXPECT_EQ(Zmeny(dodana, Otisky(fData)), QStringList());
  // Nothing else beside the data in the program folder either.
  EXPECT_EQ(QDir(fKoren).entryList({QStringLiteral("*.dat"), QStringLiteral("*.ini"), QStringLiteral("*.VER")},
                                   QDir::Files),
            QStringList());

  const QString uzivatel = fKoren + QStringLiteral("uzivatel/");
  for (const char* soubor :
       {"Dreviny.dat", "Poznamky.dat", "Ceniky.dat", "Specifikace.dat", "Zavlahy1.dat", "WmsSrvrs.dat", "TVL.VER"})
    EXPECT_TRUE(QFileInfo::exists(uzivatel + QLatin1String(soubor))) << soubor;
  EXPECT_FALSE(QDir(uzivatel + QStringLiteral("Modely01")).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(fKoren + QStringLiteral("mistni/Udrzba.ini")));

  JenKeCteni(fData, true);
  SpustStart("DISABLED_DalsiStart");
  JenKeCteni(fData, false);
  EXPECT_EQ(Zmeny(dodana, Otisky(fData)), QStringList());
}
