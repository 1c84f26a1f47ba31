#include "app/MainForm.h"

#include "app/AkceHlavnihoOkna.h"
#include "app/AkceIkony.h"
#include "app/CasovaceHlavnihoOkna.h"
#include "app/NapovedaOkno.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrekladUkazek.h"
#include "app/ObnovaAutosave.h"
#include "app/PrikazyProjektu.h"
#include "app/Spusteni.h"
#include "app/StavovyRadek.h"
#include "app/VyberEditovanehoForm.h"
#include "app/TovarnaOken.h"
#include "app/VodiciCaryDialogy.h"
#include "app/VrstvaBox.h"
#include "app/ZobrazeniForm.h"
#include "canvas/CastiObrazu.h"
#include "core/Format.h"
#include "core/PosledniSoubory.h"
#include "core/PouziteBarvy.h"
#include "resources/PouziteMaterialy.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "databanks/PripojeneFotky.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "elements/KodyPrvku.h"
#include "elements/ObrazekVProjektu.h"
#include "elements/PouziteSrafy.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "elements/StavProgramu.h"
#include "editors/RozvrzeniForm.h"
#include "exchange/DxfHotoveObjekty.h"
#include "platform/Aplikace.h"
#include "platform/MaximalizaceOkna.h"
#include "platform/ModalniBeh.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "plantlook/ZnackySoubor.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

TMainForm* Hlavni = nullptr;

// The plan's pictures that take a while to decode are decoded while the waiting window
// can show, rather than in its first painting, which would stop the interface for
// seconds. After Storno the picture shows as not loaded and the rest wait for their
// painting.
void PripravVelkeObrazky(const tProjekt& aProjekt) {
  const tPrvky& prvky = *aProjekt.VsechnyPrvky;
  // The list knows its kinds: a plan without pictures is not asked element by element.
  if (!prvky.MaPrvekDruhu(kpObrazekVProjektu)) return;
  for (Integer i = 0; i < prvky.GetCount(); ++i) {
    const auto* o = dynamic_cast<const tObrazekVProjektu*>(prvky.GetItem(i));
    if (!o || !o->VlozenyObrazek.DekodujeChvili()) continue;
    try {
      o->PripravObrazekKZobrazeni();
    } catch (const EAbort&) {
      return;
    }
  }
}

const QString KlicUmisteni = QStringLiteral("SOFTWARE\\TVL\\MainForm");
const QString KlicUvodniObrazovky = QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen");

tProjekt* ProjektOkna(iZobrazeniOkna* aOkno) {
  tOkno* stav = DejStavOkna(aOkno);
  return stav ? stav->Projekt() : nullptr;
}

}  // namespace

TMainForm::TMainForm(QWidget* aParent) : QMainWindow(aParent) {
  Hlavni = this;
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tarvolin"));  // NOI18N: the product's name

  fOblast = new QMdiArea(this);
  fOblast->setObjectName(QStringLiteral("Oblast"));
  fOblast->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  fOblast->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(fOblast);
  connect(fOblast, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* aPodokno) {
    // Leaving the frame for a dialog reports no active child; the view stays active.
    if (!aPodokno) return;
    if (iZobrazeniOkna* okno = OknoPodokna(aPodokno)) NastavAktivniOkno(okno);
  });

  eVrstvy = new TVrstvyBox(this);
  eVrstvy->setObjectName(QStringLiteral("eVrstvy"));
  // Shown by the layer tool bar that takes it.
  eVrstvy->hide();
  PridejOvladac(eVrstvy);
  new TStavovyRadek(*this);

  VytvorAkceOken();

  std::vector<QAction*> polozky;
  for (int i = 1; i <= 5; ++i) {
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("RecFile%1").arg(i));
    PridejAkci(a);
    polozky.push_back(a);
  }
  RecentFiles = std::make_unique<tRecentFiles>(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"), 9, polozky);
  RecentFiles->Load();
  new tAkceHlavnihoOkna(*this);
  new tCasovaceHlavnihoOkna(*this);

  NastavHlavniOkno(this);
  fTovarnaOken = std::make_unique<tTovarnaOken>();
  NastavTovarnuOkenProjektu(fTovarnaOken.get());
  InstalujFormulareVodicichCar();
  PripravNapovedu();
  NastavOvladaciPrvky(nullptr);
  // The view recomputes its controls, so that pasting follows what the clipboard offers.
  connect(&tNabidkaSchranky::Dej(), &tNabidkaSchranky::Zmenena, this,
          [this] { PosliPrikazOknu(AktivniOkno(), PrikazObnovitOvladace); });
}

TMainForm::~TMainForm() {
  // The windows of projects still open go first, and with the last window of each
  // its project.
  while (!SeznamOken.empty()) {
    const size_t pred = SeznamOken.size();
    SeznamOken.back()->Uvolni();
    if (SeznamOken.size() == pred) SeznamOken.pop_back();
  }
  if (&HlavniOkno() == this) NastavHlavniOkno(nullptr);
  if (Hlavni == this) Hlavni = nullptr;
}

TMainForm* TMainForm::Instance() { return Hlavni; }

void TMainForm::VytvorAkceOken() {
  const struct {
    const char* Jmeno;
    QString Titulek;
    void (TMainForm::*Metoda)();
  } akce[] = {
      {"Tile2", tr("Dlaždice &svisle"), &TMainForm::DlazdiceSvisle},
      {"Tile1", tr("Dlaždice &vodorovně"), &TMainForm::DlazdiceVodorovne},
  };
  for (const auto& a : akce) {
    auto* q = new QAction(a.Titulek, this);
    q->setObjectName(QString::fromLatin1(a.Jmeno));
    connect(q, &QAction::triggered, this, a.Metoda);
    PridejAkci(q);
  }
  auto* kaskada = new QAction(tr("&Kaskáda"), this);
  kaskada->setObjectName(QStringLiteral("Cascade1"));
  connect(kaskada, &QAction::triggered, this, &TMainForm::Kaskada);
  PridejAkci(kaskada);
  auto* ikony = new QAction(tr("&Uspořádat ikony"), this);
  ikony->setObjectName(QStringLiteral("ArrangeIcons1"));
  connect(ikony, &QAction::triggered, this, &TMainForm::UsporadatIkony);
  PridejAkci(ikony);
}

void TMainForm::RozmistiPodokna(int aPoradi, const std::function<QRect(int, int, const QRect&)>& aMisto) {
  const QList<QMdiSubWindow*> podokna = fOblast->subWindowList(static_cast<QMdiArea::WindowOrder>(aPoradi));
  const QRect r = fOblast->viewport()->rect();
  for (int i = 0; i < podokna.size(); ++i) {
    podokna[i]->showNormal();
    podokna[i]->setGeometry(aMisto(i, static_cast<int>(podokna.size()), r));
    podokna[i]->raise();
  }
}

void TMainForm::DlazdiceSvisle() {
  // Side by side: each child takes the full height and an equal share of the width.
  RozmistiPodokna(QMdiArea::CreationOrder, [](int i, int n, const QRect& r) {
    return QRect(i * (r.width() / n), 0, r.width() / n, r.height());
  });
}

void TMainForm::DlazdiceVodorovne() {
  RozmistiPodokna(QMdiArea::CreationOrder, [](int i, int n, const QRect& r) {
    return QRect(0, i * (r.height() / n), r.width(), r.height() / n);
  });
}

void TMainForm::Kaskada() {
  // Each child steps down by a title bar and keeps most of the frame. Qt's own cascade
  // sizes the children by their size hints, and a view has next to none: a title bar.
  const int krok = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
  // In the stacking order the active child comes last, on top at the lowest step.
  RozmistiPodokna(QMdiArea::StackingOrder, [krok](int i, int n, const QRect& r) {
    const int sirka = std::max(r.width() - (n - 1) * krok, r.width() * 2 / 3);
    const int vyska = std::max(r.height() - (n - 1) * krok, r.height() * 2 / 3);
    // Where the steps would take a child past the frame, they start again at the top.
    const int k = i % std::max(1, (r.height() - vyska) / krok + 1);
    return QRect(k * krok, k * krok, sirka, vyska);
  });
}

void TMainForm::UsporadatIkony() {
  // Minimised children line up along the bottom of the frame.
  const int dole = fOblast->viewport()->height();
  int x = 0;
  for (QMdiSubWindow* podokno : fOblast->subWindowList()) {
    if (!podokno->isMinimized()) continue;
    podokno->move(x, dole - podokno->height());
    x += podokno->width();
  }
}

void TMainForm::ObnovAkceOken() {
  for (const char* jmeno : {"Tile1", "Tile2", "Cascade1"})
    if (QAction* a = Akce(QLatin1String(jmeno))) a->setEnabled(!SeznamOken.empty());
  const QList<QMdiSubWindow*> podokna = fOblast->subWindowList();
  if (QAction* a = Akce(QStringLiteral("ArrangeIcons1")))
    a->setEnabled(std::any_of(podokna.begin(), podokna.end(), [](QMdiSubWindow* w) { return w->isMinimized(); }));
}

void TMainForm::PridejAkci(QAction* aAkce) {
  fAkce.insert(aAkce->objectName(), aAkce);
  NastavIkonuAkce(*aAkce);
}

QAction* TMainForm::Akce(const QString& aJmeno) const { return fAkce.value(aJmeno, nullptr); }

void TMainForm::PridejOvladac(QWidget* aOvladac) { fOvladace.insert(aOvladac->objectName(), aOvladac); }

QWidget* TMainForm::Ovladac(const QString& aJmeno) const { return fOvladace.value(aJmeno, nullptr); }

// ---- view windows

iZobrazeniOkna* TMainForm::OknoPodokna(QMdiSubWindow* aPodokno) const {
  for (iZobrazeniOkna* o : SeznamOken)
    if (auto* w = dynamic_cast<QWidget*>(o); w && w->parentWidget() == aPodokno) return o;
  return nullptr;
}

QMdiSubWindow* TMainForm::PodoknoOkna(iZobrazeniOkna* aOkno) const {
  auto* w = dynamic_cast<QWidget*>(aOkno);
  return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

void TMainForm::PridejOkno(iZobrazeniOkna* aOkno) {
  SeznamOken.push_back(aOkno);
  if (auto* w = dynamic_cast<QWidget*>(aOkno); w && !PodoknoOkna(aOkno)) {
    QMdiSubWindow* podokno = fOblast->addSubWindow(w);
    podokno->setAttribute(Qt::WA_DeleteOnClose, false);
    // The size it comes back to from maximised, also when it is maximised before it was
    // ever laid out.
    podokno->adjustSize();
    connect(podokno, &QMdiSubWindow::windowStateChanged, this, &TMainForm::ObnovAkceOken);
    // Qt's window menu closes with Ctrl+W too on X11, which is the layer action's key:
    // two owners of one key fire neither. The window keeps Ctrl+F4.
    if (QMenu* nabidka = podokno->systemMenu())
      for (QAction* a : nabidka->actions())
        if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  }
}

void TMainForm::OdeberOkno(iZobrazeniOkna* aOkno) {
  const auto it = std::find(SeznamOken.begin(), SeznamOken.end(), aOkno);
  if (it == SeznamOken.end()) return;
  QMdiSubWindow* podokno = PodoknoOkna(aOkno);
  // The frame forgets being maximised once it is hidden; its view noted it when closing.
  const Boolean maximalizovane =
      podokno && (podokno->isMaximized() || podokno->property("Maximalizovane").toBool());
  SeznamOken.erase(it);
  if (podokno) {
    // The view is being destroyed inside its frame; the frame goes once it is empty.
    fOblast->removeSubWindow(podokno);
    podokno->deleteLater();
  }
  if (fAktivniOkno == aOkno) {
    fAktivniOkno = nullptr;
    if (QMdiSubWindow* dalsi = fOblast->activeSubWindow()) fAktivniOkno = OknoPodokna(dalsi);
    if (!fAktivniOkno && !SeznamOken.empty()) fAktivniOkno = SeznamOken.back();
  }
  // The window that takes over keeps the frame as the closed one had it, not the normal
  // size it had before it was maximised the first time (the frame may have activated it
  // already while the closed one was hidden).
  if (QMdiSubWindow* dalsi = fAktivniOkno ? PodoknoOkna(fAktivniOkno) : nullptr;
      dalsi && maximalizovane && !dalsi->isMaximized()) {
    dalsi->showMaximized();
    fOblast->setActiveSubWindow(dalsi);
  }
  // The status bar and information panel must not go on showing a window that is gone
  // (its project may go with it); the next active window shows its own state.
  if (fInfoOkno && fInfoOkno == DejStavOkna(aOkno)) ObnovStatus(nullptr, nullptr);
  if (SeznamOken.empty()) NeukazujNic();
  UpravMenu();
}

void TMainForm::NastavAktivniOkno(iZobrazeniOkna* aOkno) {
  if (fAktivniOkno == aOkno) return;
  fAktivniOkno = aOkno;
  UpravMenu();
}

void TMainForm::AktivujOkno(iZobrazeniOkna* aOkno) {
  if (QMdiSubWindow* podokno = PodoknoOkna(aOkno)) {
    if (podokno->isMinimized()) podokno->showNormal();
    fOblast->setActiveSubWindow(podokno);
  }
  NastavAktivniOkno(aOkno);
}

// ---- the document's main-window interface

void TMainForm::UkazZmeneno(Boolean aZmeneno) {
  if (fStav) fStav->UkazZmeneno(aZmeneno);
}

Boolean TMainForm::JeProjektVAktivnimOkne(const tProjekt& aProjekt) const {
  tOkno* okno = fAktivniOkno ? DejStavOkna(fAktivniOkno) : nullptr;
  return okno && okno->Projekt() == &aProjekt;
}

void TMainForm::UkazCas(const tProjekt& aProjekt) {
  if (JeProjektVAktivnimOkne(aProjekt)) ::UkazCas(aProjekt);
}

void TMainForm::UkazStari(const tProjekt& aProjekt) {
  if (JeProjektVAktivnimOkne(aProjekt)) ::UkazStari(aProjekt);
}

void TMainForm::UkazMesic(const tProjekt& aProjekt) {
  if (JeProjektVAktivnimOkne(aProjekt)) ::UkazMesic(aProjekt);
}

void TMainForm::UpravMenu() { NastavOvladaciPrvky(fAktivniOkno ? DejStavOkna(fAktivniOkno) : nullptr); }

void TMainForm::ObnovStatus(tProjekt* aProjekt, tOkno* aOkno) {
  fInfoPrj = aProjekt;
  fInfoOkno = aOkno;
  InfoNew = true;
  if (fStav) fStav->ObnovStatus(aProjekt, aOkno);
}

Boolean TMainForm::VyberSouborProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aVybrany) {
  QFileDialog dialog(this, tr("Uložit projekt"), aSlozka, tr("Projekty Tarvolin (*.prj);;Všechny soubory (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("prj"));
  dialog.selectFile(aNazev);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  aVybrany = dialog.selectedFiles().constFirst();
  return true;
}

void TMainForm::PridejNaposledyOtevreny(const QString& aNazevSouboru) { RecentFiles->InsertFile(aNazevSouboru); }

Integer TMainForm::VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy) { return ::VyberDruhProUpravu(aDruhy, this); }

tObjektTV* TMainForm::VyberRozvrzeniTisku(tProjekt& aProjekt) {
  TRozvrzeniForm f(QApplication::activeWindow());
  {
    const tPresypaciHodiny hodiny;
    f.Nastav(&aProjekt, true);
  }
  if (f.ShowModal() != mrOk || f.vyb_Rozvrzeni < 0 || f.vyb_Rozvrzeni >= aProjekt.Rozvrzeni->GetCount()) return nullptr;
  return aProjekt.Rozvrzeni->GetItem(f.vyb_Rozvrzeni);
}

// ---- projects

Boolean TMainForm::JeSouborJizOtevren(const QString& aSoubor, Boolean aPrepnout) {
  for (iZobrazeniOkna* o : SeznamOken) {
    tProjekt* p = ProjektOkna(o);
    if (!p || p->NazevSouboru.compare(aSoubor, Qt::CaseInsensitive) != 0) continue;
    ZobrazZpravu(Format(tr("Soubor %s je již otevřen"), {aSoubor}));
    if (aPrepnout) AktivujOkno(o);
    return true;
  }
  return false;
}

void TMainForm::FileOpen0(const QString& aSoubor, Boolean aObnova, const QByteArray& aNacistData,
                          const QString& aNazevDat) {
  if (aNacistData.isEmpty() && (aSoubor.isEmpty() || !QFileInfo(aSoubor).isFile()))
    throw Exception(Format(tr("Soubor %s nebyl nalezen."), {aSoubor}));
  const tPresypaciHodiny hodiny;
  tProjekt* p = &PridejProjekt(std::make_unique<tProjekt>());
  ++PocetNovychProjektu;
  try {
    // An example keeps its own name; saving it asks where all the same.
    const QString nazev = !aSoubor.isEmpty() ? aSoubor : aNazevDat;
    p->NazevSouboru = nazev.isEmpty() ? tr("Projekt %1").arg(PocetNovychProjektu) : nazev;
    p->ZadalNazevSouboru = !aSoubor.isEmpty();
    if (aSoubor.isEmpty()) p->SetZmeneno(true);
    p->Loading = true;
    try {
      if (aNacistData.isEmpty()) {
        NactiProjektZeSouboru(*p, aSoubor, aObnova);
      } else {
        TMemoryStream s;
        s.WriteBuffer(aNacistData.constData(), aNacistData.size());
        s.SetPosition(0);
        NactiProjekt(*p, s, aObnova);
      }
    } catch (...) {
      UpravMenu();
      throw;
    }
    // A shipped example reads in the interface's language before its windows show it.
    if (aSoubor.isEmpty() && !aNazevDat.isEmpty()) PrelozNazvyUkazky(*p);
    UpravMenu();
    PripravVelkeObrazky(*p);
    if (p->Okna().empty()) {
      // Without the view windows' module nothing could show the project.
      ProjektBezOken(p);
      return;
    }
    ZavriNepotrebneProjekty();
    // Changed only while the untouched projects give way: an example is as it came.
    if (aSoubor.isEmpty() && !aNazevDat.isEmpty()) p->SetZmeneno(false);

    fAktivniOkno = nullptr;
    // Copied: closing a window changes the list.
    const std::vector<iZobrazeniOkna*> okna = p->Okna();
    for (iZobrazeniOkna* o : okna) {
      tOkno* stav = DejStavOkna(o);
      const tTypOkna typ = stav ? stav->TypOkna() : toPudorys;
      if ((aObnova && typ != toPudorys) || (Potlaceni3D && (typ == toAxonometrie || typ == toPerspektiva))) {
        o->Uvolni();
        continue;
      }
      if (!fAktivniOkno) {
        AktivujOkno(o);
        ObnovStatus(p, stav);
      }
    }
    p->Loading = false;
    // The activation above came while loading and left the status bar alone.
    if (auto* okno = dynamic_cast<TZobrazeniForm*>(fAktivniOkno)) okno->UKAZ_STAV();
    if (aObnova) p->SetZmeneno(true);
  } catch (...) {
    ZrusProjekt(p);
    throw;
  }
  activateWindow();
  setFocus();
  if (!aObnova) ZkusZobrazitPoznamky(*p);
}

tProjekt& TMainForm::PridejProjekt(std::unique_ptr<tProjekt> aProjekt) {
  fProjekty.push_back(std::move(aProjekt));
  return *fProjekty.back();
}

void TMainForm::ProjektBezOken(tProjekt* aProjekt) {
  // Taken out of the list before it goes, so that nothing it does on the way finds it.
  const auto it = std::find_if(fProjekty.begin(), fProjekty.end(), [&](const auto& p) { return p.get() == aProjekt; });
  if (it == fProjekty.end()) return;
  const std::unique_ptr<tProjekt> projekt = std::move(*it);
  fProjekty.erase(it);
  OdstranZbytecneInterniDxfZCache();
}

void TMainForm::OdstranZbytecneInterniDxfZCache() {
  QStringList pouzivane;
  for (const auto& p : fProjekty) p->DejPouziteVlozeneDxf(pouzivane);
  DxfHotoveObjekty().OdstranZCacheNepouziteDxf(&pouzivane);
}

void TMainForm::ZrusProjekt(tProjekt* aProjekt) {
  const std::vector<iZobrazeniOkna*> okna = aProjekt->Okna();
  if (okna.empty()) {
    ProjektBezOken(aProjekt);
    return;
  }
  for (auto it = okna.rbegin(); it != okna.rend(); ++it) (*it)->Uvolni();
}

void TMainForm::PrekresliPodkladyWms() {
  for (const auto& p : fProjekty) p->VyvolejPrekresleniVsech(coWMS);
}

void TMainForm::ZavriNepotrebneProjekty() {
  size_t i = 0;
  while (i < SeznamOken.size()) {
    iZobrazeniOkna* o = SeznamOken[i];
    tProjekt* p = ProjektOkna(o);
    // An untouched new project gives way; an example just opened, unchanged too, holds a
    // drawing and stays.
    if (p && !p->ZadalNazevSouboru && !p->Zmeneno() && p->VsechnyPrvky->GetCount() == 0) {
      const size_t pred = SeznamOken.size();
      o->Uvolni();
      if (SeznamOken.size() < pred) continue;
    }
    ++i;
  }
}

void TMainForm::NovyProjekt() {
  ++PocetNovychProjektu;
  tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu();
  if (!tovarna) return;
  tProjekt* p = &PridejProjekt(std::make_unique<tProjekt>());
  try {
    p->NazevSouboru = tr("Projekt %1").arg(PocetNovychProjektu);
    tovarna->VytvorOknoPudorysu(*p);
    if (p->Okna().empty()) {
      ProjektBezOken(p);
      return;
    }
    p->POJMENUJOKNA();
    tovarna->ZobrazPrvniOkno(*p);
    p->SetZmeneno(false);
  } catch (...) {
    ZrusProjekt(p);
  }
  UpravMenu();
}

void TMainForm::MelByMaximalizovat() {
  if (HlasilMaximalizaci || isMaximized() || (width() >= 800 && height() >= 600)) return;
  switch (
      OtazkaAnoNe(tr("Před touto operací je doporučeno okno s programem maximalizovat (jinak "
                     "na některých počítačích nemusí OpenGL fungovat správně). Chcete okno "
                     "maximalizovat?"))) {
    case 1:
      HlasilMaximalizaci = true;
      Maximalizuj(*this);
      repaint();
      break;
    case 0: HlasilMaximalizaci = true; break;
    default: Abort();
  }
}

void TMainForm::OtevriPredaneSoubory(const QStringList& aSoubory) {
  try {
    for (const QString& soubor : aSoubory)
      if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
  if (isMinimized())
    showNormal();
  else if (!isVisible())
    show();
  raise();
  activateWindow();
}

// ---- first showing

void TMainForm::showEvent(QShowEvent* aUdalost) {
  QMainWindow::showEvent(aUdalost);
  if (fZobrazeno) return;
  fZobrazeno = true;
  // The steps show dialogs, which should come over the window, not before it.
  QTimer::singleShot(0, this, [this] {
    SpustPrvniZobrazeni(ParametryProgramu);
    // From the message loop, once the window has appeared.
    if (ZobrazitUvodniObrazovku)
      QTimer::singleShot(0, this, SHlasenimChyb([this] { UkazUvodniObrazovku(true, true, true); }));
  });
}

void TMainForm::NactiUmisteni() {
  try {
    const tNastaveni nastaveni;
    const QStringList hodnoty = {QStringLiteral("Maximized"), QStringLiteral("Left"), QStringLiteral("Top"),
                                 QStringLiteral("Width"), QStringLiteral("Height")};
    if (!std::all_of(hodnoty.begin(), hodnoty.end(),
                     [&](const QString& h) { return nastaveni.ExistujeHodnota(KlicUmisteni, h); })) {
      Maximalizuj(*this);
      return;
    }
    if (nastaveni.CtiCislo(KlicUmisteni, QStringLiteral("Maximized")) == 1) {
      Maximalizuj(*this);
      return;
    }
    setWindowState(Qt::WindowNoState);
    setGeometry(nastaveni.CtiCislo(KlicUmisteni, QStringLiteral("Left")),
                nastaveni.CtiCislo(KlicUmisteni, QStringLiteral("Top")),
                nastaveni.CtiCislo(KlicUmisteni, QStringLiteral("Width")),
                nastaveni.CtiCislo(KlicUmisteni, QStringLiteral("Height")));
  } catch (const Exception&) {
    Maximalizuj(*this);
  }
}

void TMainForm::UlozUmisteni() {
  try {
    tNastaveni nastaveni;
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    nastaveni.ZapisCislo(KlicUmisteni, QStringLiteral("Left"), r.left());
    nastaveni.ZapisCislo(KlicUmisteni, QStringLiteral("Top"), r.top());
    nastaveni.ZapisCislo(KlicUmisteni, QStringLiteral("Width"), r.width());
    nastaveni.ZapisCislo(KlicUmisteni, QStringLiteral("Height"), r.height());
    nastaveni.ZapisCislo(KlicUmisteni, QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
    nastaveni.Uloz();
  } catch (const Exception&) {
    // The placement is a convenience; the program still ends.
  }
}

void TMainForm::NajdiAutomatickaUlozeni() {
  AutoLoaded.clear();
  if (SlozkaAutomatickehoUkladani.isEmpty()) return;
  const QDir slozka(SlozkaAutomatickehoUkladani);
  const QFileInfoList soubory =
      slozka.entryInfoList({QStringLiteral("*.!prj")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  const QString cesta = QDir(SlozkaAutomatickehoUkladani).absolutePath() + QLatin1Char('/');
  for (const QFileInfo& f : soubory)
    AutoLoaded.push_back({cesta + f.fileName() + QStringLiteral(" * (") +
                              QLocale(QLocale::Czech, QLocale::Czechia).toString(f.lastModified(), QLocale::ShortFormat) + QStringLiteral(")"),
                          true});
}

void TMainForm::OtevriAutomatickaUlozeni() {
  TAutoLoadForm dialog(this);
  dialog.Nastav(AutoLoaded);
  const TModalResult vysledek = SpustModalne(dialog);
  for (tAutoLoadedPolozka& polozka : AutoLoaded) polozka.Text = SouborAutoLoaded(polozka.Text);
  if (vysledek != mrOk) {
    for (tAutoLoadedPolozka& polozka : AutoLoaded) polozka.Oznacen = false;
    return;
  }
  for (size_t i = 0; i < AutoLoaded.size(); ++i) {
    if (!AutoLoaded[i].Oznacen) continue;
    try {
      FileOpen0(AutoLoaded[i].Text, true);
    } catch (...) {
      // Only files whose projects were opened may be deleted at exit.
      for (size_t j = i; j < AutoLoaded.size(); ++j) AutoLoaded[j].Oznacen = false;
      throw;
    }
  }
}

void TMainForm::OtevriZPrikazoveRadky(const QStringList& aArgumenty, Boolean& aUvodniObrazovka) {
  // Absolute paths begin with "/" here, so only the program's own switches are switches.
  for (const QString& argument : SouboryZPrikazoveRadky(aArgumenty)) {
    const QString s = argument.trimmed();
    if (s.isEmpty()) continue;
    const QString soubor = UplnaCestaKSouboru(s, SlozkaProjektu);
    if (!JeSouborJizOtevren(soubor, false)) {
      aUvodniObrazovka = false;
      FileOpen0(soubor, false);
    }
  }
}

void TMainForm::SpustPrvniZobrazeni(const QStringList& aArgumenty) {
  NactiUmisteni();
  Boolean uvodni = true;
  try {
    const tNastaveni nastaveni;
    if (nastaveni.ExistujeHodnota(KlicUvodniObrazovky, QStringLiteral("Enabled")))
      uvodni = nastaveni.CtiCislo(KlicUvodniObrazovky, QStringLiteral("Enabled"), 1) != 0;
  } catch (const Exception&) {
  }

  NajdiAutomatickaUlozeni();
  if (!AutoLoaded.empty()) {
    uvodni = false;
    OtevriAutomatickaUlozeni();
  } else {
    OtevriZPrikazoveRadky(aArgumenty, uvodni);
  }

  if (SeznamOken.empty())
    NovyProjekt();
  else if (QMdiSubWindow* prvni = PodoknoOkna(SeznamOken.front()))
    prvni->showMaximized();

  if (const QScreen* obrazovka = screen(); obrazovka && obrazovka->depth() <= 8)
    ZobrazZpravu(Format(tr("Barevná hloubka monitoru by měla být nejméně 15 bitů, jinak bude "
                           "prostorové zobrazení pravděpobodně zobrazeno chybně. Aktuální barevná "
                           "hloubka: %d b."),
                        {static_cast<Integer>(obrazovka->depth())}) +
                 QStringLiteral("\r\r") +
                 tr("Přestože nyní můžete v práci se Tarvolin pokračovat, doporučujeme program "
                    "ukončit a v nastavení obrazovky barevnou hloubku změnit."));

  const QDate verze = DatumVerze();
  if (QDate::currentDate() > verze.addDays(300))
    ZobrazInformaci(Format(tr("Verze Tarvolin, kterou používáte (%s), byla vytvořena %d. %d. %d."),
                        {QStringLiteral("6.25"), verze.day(), verze.month(), verze.year()}) +
                 QStringLiteral("\r\r") +
                 tr("Protože na programu pracujeme dále, doplňujeme nové funkce a opravujeme "
                    "případné chyby, doporučujeme Vám navštívit naše webové stránky (%1) a stáhnout si odtud "
                    "aktualizace programu.")
                     .arg(AdresaWebu));

  ZobrazitUvodniObrazovku = uvodni;
  ZkusOdeslatDiagnostiku();
  PlneInicializovano = true;
  if (fPoPlneInicializaci) fPoPlneInicializaci();
}

// ---- closing

Boolean TMainForm::ZavriVsechnyProjekty() {
  try {
    while (!SeznamOken.empty()) {
      const size_t pocet = SeznamOken.size();
      if (tProjekt* p = ProjektOkna(SeznamOken.front())) p->Zavri();
      QCoreApplication::processEvents();
      if (SeznamOken.size() < pocet) continue;
      QCoreApplication::processEvents();
      if (!SeznamOken.empty()) SeznamOken.front()->Uvolni();
    }
  } catch (...) {
    return false;
  }
  return true;
}

void TMainForm::closeEvent(QCloseEvent* aUdalost) {
  if (!ZavriVsechnyProjekty()) {
    aUdalost->ignore();
    return;
  }
  UlozPriUkonceni();
  aUdalost->accept();
}

void TMainForm::UlozPriUkonceni() {
  for (const tAutoLoadedPolozka& polozka : AutoLoaded) {
    if (!polozka.Oznacen) continue;
    QFile soubor(polozka.Text);
    if (soubor.exists() && !soubor.remove()) ZobrazZpravu(Format(tr("Soubor %s nelze odstranit."), {polozka.Text}));
  }
  AutoLoaded.clear();
  // Only the lists the user changed: the others stay as they are, wherever they were read.
  const Boolean barvy = SeznamPouzitychBarev().Zmenen(), srafy = PouziteSrafy.Zmenen(),
                materialy = PouziteMaterialy().Zmenen();
  if (!SlozkaUzivatele.isEmpty() && (barvy || srafy || materialy) && QDir().mkpath(SlozkaUzivatele)) {
    if (barvy) SeznamPouzitychBarev().TryToWrite(SeznamUzivatele(QStringLiteral("Barvy.dat")));
    if (srafy) PouziteSrafy.TryToWrite(SeznamUzivatele(QStringLiteral("Srafy.dat")));
    if (materialy) PouziteMaterialy().TryToWrite(SeznamUzivatele(QStringLiteral("Materialy.dat")));
  }
  if (UzivatelskeZnacky().Zmenen) {
    // The symbols are the user's own work: a failure is told, and the old file stays.
    try {
      ZapisZnacky(UzivatelskeZnacky(), SouborZnacek());
    } catch (const Exception& e) {
      ZobrazZpravu(e.Message);
    }
  }
  if (VlastniUdajeORostlinach && VlastniUdajeORostlinach->Zmeneno()) {
    try {
      VlastniUdajeORostlinach->Zapis(SouborPoznamekKRostlinam());
    } catch (const Exception& e) {
      ZobrazZpravu(e.Message);
    }
  }
  UlozZmenenePripojeneFotky();
  UlozSpecifikaceJsouLiZmeny();
  UlozCenikyJsouLiZmeny();
  UlozUmisteni();
  RecentFiles->Save();
}

// ---- keys and size

void TMainForm::keyPressEvent(QKeyEvent* aUdalost) {
  const Qt::KeyboardModifiers mod = aUdalost->modifiers();
  const bool numerickaKlavesnice = mod & Qt::KeypadModifier;
  const bool ctrl = mod & Qt::ControlModifier;
  QString akce;
  if (numerickaKlavesnice && aUdalost->key() == Qt::Key_Plus)
    akce = ctrl ? QStringLiteral("aPridatMesic") : QStringLiteral("aPridatRok");
  else if (numerickaKlavesnice && aUdalost->key() == Qt::Key_Minus)
    akce = ctrl ? QStringLiteral("aUbratMesic") : QStringLiteral("aUbratRok");
  if (QAction* a = akce.isEmpty() ? nullptr : Akce(akce); a && a->isEnabled()) {
    a->trigger();
    return;
  }
  QMainWindow::keyPressEvent(aUdalost);
}
