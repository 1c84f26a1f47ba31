/*
 * Builds the settings dialog and carries its values into the running program. The constructor
 * creates the pages, ties the atlas links to the main window's actions and fills the controls from
 * the configuration in force. On OK the values go through Zapis into a copy, the copy replaces the
 * configuration, and Pouzij passes the changes on to caches, views and the maintenance service.
 * That order matters, since Pouzij reads the new configuration back through Konfigurace().
 */
#include "app/ConfigForm.h"

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/Spusteni.h"
#include "app/ZobrazeniForm.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/NarodniNazvy.h"
#include "gl3d/TexturyCacheGl.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "resources/Textury.h"
#include "web/Udrzba.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

TConfigForm::TConfigForm(TMainForm* aHlavni, QWidget* aParent) : TVzorBezPaneluOkForm(aParent), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("ConfigForm"));
  setWindowTitle(tr("Nastavení programu"));
  NastavKontextNapovedy(*this, 89);
  pg = new QTabWidget(pHlavni);
  pg->setObjectName(QStringLiteral("pg"));
  // Building this table calls the page methods, which create the controls, so it has to come
  // before Napln uses them.
  const struct {
    QWidget* Stranka;
    const char* Jmeno;
    const char* Titulek;
  } stranky[] = {
      {StrankaZobrazeni(), "pgZobrazeni", QT_TR_NOOP("&Zobrazení")},
      {StrankaBarvy(), "pgBarvy", QT_TR_NOOP("&Barvy")},
      {StrankaPisma(), "pgPisma", QT_TR_NOOP("Písma")},
      {StrankaUpravy(), "pgUpravy", QT_TR_NOOP("Úp&ravy")},
      {StrankaVodiciCary(), "pgVodiciCary", QT_TR_NOOP("Vodicí čáry")},
      {StrankaRuzne(), "pgRuzne", QT_TR_NOOP("Různé")},
      {StrankaUmisteni(), "pgUmisteni", QT_TR_NOOP("&Umístění souborů")},
      {StrankaPropojeni(), "pgPropojeni", QT_TR_NOOP("Propojení")},
      {StrankaOpenGL(), "pgOpenGL", QT_TR_NOOP("OpenGL")},
      {Stranka3D(), "pg3D", QT_TR_NOOP("3D")},
      {StrankaJazyky(), "pgJazyky", QT_TR_NOOP("Jazyky")},
      {StrankaWeb(), "pgWeb", QT_TR_NOOP("Web")},
  };
  for (const auto& s : stranky) {
    s.Stranka->setObjectName(QString::fromLatin1(s.Jmeno));
    pg->addTab(s.Stranka, tr(s.Titulek));
  }
  // One number for each page in the order of the table above, from 85 for pgZobrazeni to 312 for
  // pgWeb; a page moved there needs its number moved here.
  NastavKontextyStranek(*pg, {85, 81, 320, 84, 307, 82, 83, 308, 309, 310, 311, 312});
  auto* rozvrzeni = new QVBoxLayout(pHlavni);
  rozvrzeni->addWidget(pg);

  // The links run the main window's own actions and are offered as those are.
  const std::pair<QAction*, const char*> propojeni[] = {{aPropojeniJehlicnany, "aAtlasJehlicnanu"},
                                                        {aPropojeniAtlasJavoru, "aAtlasJavoru"},
                                                        {aPropojeniLesvir, "aLesvir"}};
  for (const auto& [akce, jmeno] : propojeni) {
    // Without a main window there is no action to run, and the link stays disabled.
    QAction* hlavni = fHlavni ? fHlavni->Akce(QLatin1String(jmeno)) : nullptr;
    akce->setEnabled(hlavni && hlavni->isEnabled());
    if (hlavni) connect(akce, &QAction::triggered, hlavni, [hlavni] { hlavni->trigger(); });
  }
  aHttpUklid->setEnabled(Udrzba() != nullptr);

  Napln(Konfigurace());
  pg->setCurrentIndex(0);
}

TConfigForm::~TConfigForm() = default;

void TConfigForm::aOkExecute() {
  auto nova = std::make_unique<tConfig>();
  nova->Assign(&Konfigurace());
  // A bad value raises here: the copy goes and the settings in force stay.
  Zapis(*nova);
  NahradKonfiguraci(std::move(nova));
  // The local pointer was moved from, so the settings are taken from where they are now in force.
  Pouzij(Konfigurace());
  NastavModalResult(mrOk);
}

void TConfigForm::aHttpUklidExecute() {
  if (iUdrzba* udrzba = Udrzba()) udrzba->ProvedUdrzbu(true);
}

void TConfigForm::Pouzij(const tConfig& k) {
  NastavBublinkovouNapovedu(k.BublinkovaNapoveda);
  if (k.TexturyMaxSize != OldTexturyMaxSize) Textury().UvolniImg();
  // The old values are those Napln saw when the dialog was filled. A cache size lowered from 200
  // to 100 empties the adjusted textures even when the size limit is unchanged.
  if (k.TexturyMaxSize != OldTexturyMaxSize || k.TexturyCacheSize < OldTexturyCacheSize) {
    UpraveneTextury().SetMaxSize(LimitUpravenychTextur(k.TexturyCacheSize));
    UpraveneTextury().ClearAll();
  }
  NoveKresby().SetNacitatVelikost(k.NoveKresbyVelikostPx());
  // With no language chosen the index is -1 and the databank keeps its own.
  if (Dreviny && eJazykDatabanka->currentIndex() >= 0)
    ZmenJazykDatabanky(*Dreviny, static_cast<tTvlJazyk>(eJazykDatabanka->currentIndex()));
  if (fHlavni) {
    for (iZobrazeniOkna* o : fHlavni->SeznamOken)
      if (auto* z = dynamic_cast<TZobrazeniForm*>(o)) z->ZmenilaSeKonfigurace();
    PosliPrikazOknu(fHlavni->AktivniOkno(), PrikazObnovitOvladace);
  }
  if (k.AutoSaveCfg) Konfigurace().UlozDoSouboru(SlozkaUlozeniKonfigurace(), QStringLiteral("Config.dat"));
  if (iUdrzba* udrzba = Udrzba()) udrzba->Init();
}
