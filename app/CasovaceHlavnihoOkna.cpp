/*
 * Four timers drive the main window's recurring work. The constructor makes and starts them as
 * children of this object, itself a child of the main window, so they end with it. The two project
 * ticks walk SeznamOken and reach each project through its window's state, while the two cache
 * timers call their services directly.
 */
#include "app/CasovaceHlavnihoOkna.h"

#include "app/MainForm.h"
#include "core/Konfigurace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "web/Udrzba.h"
#include "web/WmsCacheUtil.h"

#include <QTimer>

tCasovaceHlavnihoOkna::tCasovaceHlavnihoOkna(TMainForm& aHlavni) : QObject(&aHlavni), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("CasovaceHlavnihoOkna"));
  AutoUkladani = new QTimer(this);
  AutoUkladani->setObjectName(QStringLiteral("AutoUkladani"));
  AutoUkladani->setInterval(60000);
  connect(AutoUkladani, &QTimer::timeout, this, &tCasovaceHlavnihoOkna::AutomatickeUkladani);
  AutoUkladani->start();
  tmAnimaceStinu = new QTimer(this);
  tmAnimaceStinu->setObjectName(QStringLiteral("tmAnimaceStinu"));
  tmAnimaceStinu->setInterval(200);
  connect(tmAnimaceStinu, &QTimer::timeout, this, &tCasovaceHlavnihoOkna::AnimaceStinu);
  tmAnimaceStinu->start();
  tmSpravaCache = new QTimer(this);
  tmSpravaCache->setObjectName(QStringLiteral("tmSpravaCache"));
  tmSpravaCache->setInterval(10000);
  connect(tmSpravaCache, &QTimer::timeout, this, [] { WmsCache().ProvedUklid(); });
  tmSpravaCache->start();
  tmUdrzba = new QTimer(this);
  tmUdrzba->setObjectName(QStringLiteral("tmUdrzba"));
  tmUdrzba->setInterval(60000);
  // The service is looked up on every tick, so a tick without one does nothing.
  connect(tmUdrzba, &QTimer::timeout, this, [] {
    if (iUdrzba* udrzba = Udrzba()) udrzba->ProvedUdrzbu(false);
  });
  tmUdrzba->start();
}

// The name must stay the one set in the constructor.
tCasovaceHlavnihoOkna* tCasovaceHlavnihoOkna::Okna(const TMainForm& aHlavni) {
  return aHlavni.findChild<tCasovaceHlavnihoOkna*>(QStringLiteral("CasovaceHlavnihoOkna"),
                                                   Qt::FindDirectChildrenOnly);
}

void tCasovaceHlavnihoOkna::AutomatickeUkladani() {
  // Copied: nothing here closes a window, but a failed save is shown in a message box,
  // whose event loop might.
  const std::vector<iZobrazeniOkna*> okna = fHlavni.SeznamOken;
  for (iZobrazeniOkna* o : okna) {
    // Only the pointer is compared, so a window closed during an earlier save is skipped without
    // being touched.
    if (std::find(fHlavni.SeznamOken.begin(), fHlavni.SeznamOken.end(), o) == fHlavni.SeznamOken.end()) continue;
    tOkno* stav = DejStavOkna(o);
    if (tProjekt* p = stav ? stav->Projekt() : nullptr) p->AutoUloz(Konfigurace().AutoSave);
  }
}

void tCasovaceHlavnihoOkna::AnimaceStinu() {
  // Projects are gathered without repeats first: one shown in two windows would otherwise advance
  // two steps in one tick.
  std::vector<tProjekt*> projekty;
  for (iZobrazeniOkna* o : fHlavni.SeznamOken)
    if (tOkno* stav = DejStavOkna(o); stav && stav->Projekt() && std::find(projekty.begin(), projekty.end(), stav->Projekt()) == projekty.end())
      projekty.push_back(stav->Projekt());
  for (tProjekt* p : projekty) p->AnimaceStinuDalsiKrok();
}
