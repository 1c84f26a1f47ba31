#include "editors/PripojeneWmsFrmForm.h"

#include "editors/SeznamPodkladuForm.h"

#include "core/Format.h"
#include "core/ObrazkyDat.h"
#include "core/Zpravy.h"
#include "editors/oPripojeneWms.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "web/WmsUtil.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

TPripojeneWmsFrmForm::TPripojeneWmsFrmForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Webová mapová služba (WMS)"));
  NastavKontextNapovedy(*this, 303);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"), tr("Přidat další mapu"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"), tr("Odstranit odkaz na mapu z projektu"));
  aNastavit = VytvorAkci(this, "aNastavit", tr("&Nastavit"), tr("Nastavit parametry (rozlišení, zdrojový soubor...)"));
  aZobrazit2D = VytvorAkci(this, "aZobrazit2D", tr("Zo&brazit ve 2D A/N"),
                           tr("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"));
  aNezobrazitNic2D =
      VytvorAkci(this, "aNezobrazitNic2D", tr("Nezobrazovat ve 2D n&ic"), tr("Nezobrazovat ve 2D žádný podklad"));
  aZobrazitVse2D =
      VytvorAkci(this, "aZobrazitVse2D", tr("Zobrazit ve 2D vš&echny"), tr("Zobrazit ve 2D všechny podklady"));
  aChybaVKomunikaciNastavit = VytvorAkci(
      this, "aChybaVKomunikaciNastavit", tr("Přerušit komunikaci se serverem"),
      tr("Přerušit komunikaci se serverem - zobrazí se jen ty části mapy, které již byly dříve načteny, žádné "
         "nové se nestahují"));
  aChybaVKomunikaciVymazat =
      VytvorAkci(this, "aChybaVKomunikaciVymazat", tr("Povolit komunikaci se serverem"),
                 tr("Povolit komunikaci se serverem - potřebné nové části mapy se stahují ze serveru"));
  aPosunNahoru = VytvorAkci(this, "aPosunNahoru", tr("Posunout výš"), tr("Posunout výš"));
  aPosunDolu = VytvorAkci(this, "aPosunDolu", tr("Posunout níž"), tr("Posunout níž"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("&Zavřít"));
  aPridat->setShortcut(Qt::Key_Insert);
  aOdstranit->setShortcut(Qt::Key_Delete);
  aNastavit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
  aZobrazit2D->setShortcut(Qt::Key_Space);

  Grid = VytvorMrizkuSeznamu(this, 3);
  Grid->setColumnWidth(0, 284);
  Grid->setColumnWidth(1, 62);
  Grid->horizontalHeader()->setStretchLastSection(true);
  const auto oddelovac = [this] {
    auto* a = new QAction(Grid);
    a->setSeparator(true);
    return a;
  };
  Grid->addActions({aZobrazit2D, oddelovac(), aPridat, aOdstranit, aNastavit, oddelovac(), aZobrazitVse2D,
                    aNezobrazitNic2D, oddelovac(), aPosunNahoru, aPosunDolu, oddelovac(), aChybaVKomunikaciVymazat,
                    aChybaVKomunikaciNastavit});
  ePovolitZobrazeni = new QCheckBox(
      tr("Po&volit zobrazení mapových podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady "
         "najednou)"),
      this);
  ePovolitZobrazeni->setObjectName(QStringLiteral("ePovolitZobrazeni"));
  eStavGps = new QLabel(this);
  eStavGps->setObjectName(QStringLiteral("eStavGps"));

  auto* m = new QGridLayout(this);
  auto* popisek = new QLabel(
      tr("&Seznam připojených podkladů (podklady umístěné v seznamu níže se v půdorysu zobrazují vespod):"), this);
  popisek->setBuddy(Grid);
  m->addWidget(popisek, 0, 0, 1, 2);
  m->addWidget(Grid, 1, 0, 9, 1);
  int radek = 1;
  for (QAction* a : {aPridat, aNastavit, aOdstranit, aZobrazit2D, aPosunNahoru, aPosunDolu, aZavrit}) {
    m->addWidget(TlacitkoAkce(a, this), radek++, 1);
  }
  m->addWidget(eStavGps, 10, 0, 1, 2);
  m->addWidget(ePovolitZobrazeni, 11, 0, 1, 2);
  resize(820, 420);

  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { Pridat(); }));
  connect(aNastavit, &QAction::triggered, this, SHlasenimChyb([this] { Nastavit(); }));
  connect(Grid, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this] { Nastavit(); }));
  connect(aOdstranit, &QAction::triggered, this, [this] { Odstranit(); });
  connect(aZobrazit2D, &QAction::triggered, this, [this] { PrepniZobrazeni2D(VybranyRadek()); });
  connect(aZobrazitVse2D, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(true); });
  connect(aNezobrazitNic2D, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(false); });
  connect(aPosunNahoru, &QAction::triggered, this, [this] { Posun(-1); });
  connect(aPosunDolu, &QAction::triggered, this, [this] { Posun(1); });
  connect(aChybaVKomunikaciNastavit, &QAction::triggered, this, [this] { NastavChybuVKomunikaci(true); });
  connect(aChybaVKomunikaciVymazat, &QAction::triggered, this, [this] { NastavChybuVKomunikaci(false); });
  connect(aZavrit, &QAction::triggered, this, [this] { UkonciModalne(*this, Zmeneno ? mrOk : mrCancel); });
  connect(Grid, &QTableWidget::cellClicked, this, [this](int aRadek, int aSloupec) {
    if (aSloupec == 1) PrepniZobrazeni2D(aRadek);
    AktualizujAkce();
  });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
  connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this] {
    Zmeneno = true;
    ObnovSeznam();
  });
  // The state icons follow the backgrounds while the dialog is open.
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { ObnovSeznam(); });
  Timer1->start();
}

void TPripojeneWmsFrmForm::Nastav(tProjekt* aPr, tOkno* aOkno) {
  pr = aPr;
  PrWms = &dynamic_cast<tWmsPodklady&>(*aPr->PripojeneWms);
  ok = aOkno;
  ePovolitZobrazeni->setChecked(PrWms->ZobrazitPodklady());
  ObnovSeznam();
  ZobrazStavGps();
}

TModalResult TPripojeneWmsFrmForm::ShowModal() { return SpustModalne(*this); }

tWmsPodklad* TPripojeneWmsFrmForm::DejPodklad(Integer aRadek) const {
  const Integer n = PrWms ? PrWms->PocetPodkladu() : 0;
  return aRadek >= 1 && aRadek <= n ? PrWms->Podklady[static_cast<size_t>(n - aRadek)].get() : nullptr;
}

Integer TPripojeneWmsFrmForm::VybranyRadek() const { return Grid->currentRow(); }

void TPripojeneWmsFrmForm::VyberRadek(Integer aRadek) { Grid->setCurrentCell(aRadek, 0); }

void TPripojeneWmsFrmForm::ObnovSeznam() {
  const Integer n = PrWms ? PrWms->PocetPodkladu() : 0;
  const Integer vybrany = VybranyRadek();
  PripravMrizkuSeznamu(*Grid, {tr("Název mapového serveru"), tr("Zobraz 2D"), tr("Adresa serveru")}, n);
  const bool povoleno = ePovolitZobrazeni->isChecked();
  for (int r = 1; r < Grid->rowCount(); ++r) {
    const tWmsPodklad* p = DejPodklad(r);
    if (!p) continue;
    const auto bunka = [&](int s, const QString& aText) { return BunkaSeznamu(*Grid, r, s, aText); };
    // The state: nothing before the first connection, then failed, ready or interrupted.
    QTableWidgetItem* nazev = bunka(0, p->Nazev());
    if (p->Inicializovan())
      nazev->setIcon(IkonaZDat(QStringLiteral("IkonyWms/"), !p->Pripraven()        ? QStringLiteral("ServerSelhal")
                                                            : p->ChybaVKomunikaci ? QStringLiteral("ServerPrerusen")
                                                                                  : QStringLiteral("ServerPripraven")));
    QTableWidgetItem* zobrazit = bunka(1, p->Zobrazovat2D ? tr("Ano") : tr("Ne"));
    zobrazit->setData(Qt::CheckStateRole, p->Zobrazovat2D ? Qt::Checked : Qt::Unchecked);
    if (!povoleno) zobrazit->setForeground(Qt::gray);
    bunka(2, p->Server());
  }
  RozsirSloupceNaObsah(*Grid);
  if (vybrany >= 1 && vybrany < Grid->rowCount()) VyberRadek(vybrany);
  AktualizujAkce();
}

void TPripojeneWmsFrmForm::AktualizujAkce() {
  const Integer r = VybranyRadek();
  const tWmsPodklad* p = DejPodklad(r);
  const Integer n = PrWms ? PrWms->PocetPodkladu() : 0;
  for (QAction* a : {aOdstranit, aNastavit, aZobrazit2D}) a->setEnabled(p != nullptr);
  aZobrazitVse2D->setEnabled(n > 0);
  aNezobrazitNic2D->setEnabled(n > 0);
  ePovolitZobrazeni->setEnabled(n > 0);
  aPosunNahoru->setEnabled(p && r >= 2);
  aPosunDolu->setEnabled(p && r < n);
  aChybaVKomunikaciNastavit->setEnabled(p && !p->ChybaVKomunikaci);
  aChybaVKomunikaciVymazat->setEnabled(p && p->ChybaVKomunikaci);
}

void TPripojeneWmsFrmForm::Pridat() {
  auto p = std::make_unique<tWmsPodklad>();
  {
    ToPripojeneWmsForm f(this);
    f.Nastav(p.get());
    if (f.ShowModal() != mrOk) return;
  }
  pr->PouzityRozsireneFunkce = true;
  ePovolitZobrazeni->setChecked(true);
  try {
    p->InicializujSOknemSHlasenim();
  } catch (const EAbort&) {
    // Stopped while asking: the background is added as after a failed answer.
  }
  PrWms->Podklady.push_back(std::move(p));
  Zmeneno = true;
  ObnovSeznam();
  VyberRadek(1);
  AktualizujAkce();
}

void TPripojeneWmsFrmForm::Nastavit() {
  tWmsPodklad* p = DejPodklad(VybranyRadek());
  if (!p) return;
  ToPripojeneWmsForm f(this);
  f.Nastav(p);
  if (f.ShowModal() != mrOk) return;
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneWmsFrmForm::Odstranit() {
  tWmsPodklad* p = DejPodklad(VybranyRadek());
  if (!p) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit připojený podklad (%s, %s)?"), {p->Nazev(), p->Server()})) != 1)
    return;
  auto& v = PrWms->Podklady;
  v.erase(std::find_if(v.begin(), v.end(), [&](const auto& a) { return a.get() == p; }));
  ObnovSeznam();
  Zmeneno = true;
  HlavniOkno().ObnovStatus(pr, ok);
}

void TPripojeneWmsFrmForm::PrepniZobrazeni2D(Integer aRadek) {
  tWmsPodklad* p = DejPodklad(aRadek);
  if (!p) return;
  p->Zobrazovat2D = !p->Zobrazovat2D;
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneWmsFrmForm::NastavZobrazeni2DVse(Boolean aZapnout) {
  for (const auto& p : PrWms->Podklady) {
    if (p->Zobrazovat2D != aZapnout) Zmeneno = true;
    p->Zobrazovat2D = aZapnout;
  }
  ObnovSeznam();
}

void TPripojeneWmsFrmForm::Posun(Integer aSmer) {
  const Integer r = VybranyRadek(), n = PrWms->PocetPodkladu();
  if (!DejPodklad(r) || !DejPodklad(r + aSmer)) return;
  std::swap(PrWms->Podklady[static_cast<size_t>(n - r)], PrWms->Podklady[static_cast<size_t>(n - r - aSmer)]);
  VyberRadek(r + aSmer);
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneWmsFrmForm::NastavChybuVKomunikaci(Boolean aChyba) {
  tWmsPodklad* p = DejPodklad(VybranyRadek());
  if (!p) return;
  p->ChybaVKomunikaci = aChyba;
  ObnovSeznam();
}

void TPripojeneWmsFrmForm::ZobrazStavGps() {
  ZobrazStavGpsPozemku(eStavGps, *pr->Vykres,
                       tr("GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení), WMS podklady se "
                          "nemohou zobrazovat."));
}

void TPripojeneWmsFrmForm::done(int aVysledek) {
  Timer1->stop();
  if (PrWms) {
    const bool zobrazit = ePovolitZobrazeni->isChecked() && PrWms->PocetPodkladu() > 0;
    PrWms->NastavZobrazitPodklady(zobrazit);
    if (zobrazit && !pr->Vykres->JeGpsPoziceZadana())
      ZobrazZpravu(
          tr("WMS podklady se nebudou zobrazovat, dokud nezadáte GPS pozici pozemku příkazem Projekt, Nastavení."));
  }
  QDialog::done(aVysledek);
}
