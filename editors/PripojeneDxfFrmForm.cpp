#include "editors/PripojeneDxfFrmForm.h"

#include "core/Format.h"
#include "core/SchrankaProudy.h"
#include "core/Zpravy.h"
#include "editors/ImportTerenuZDxfForm.h"
#include "editors/oPripojeneDxf.h"
#include "elements/StavProgramu.h"
#include "exchange/DxfSeznam.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QTableWidget>

TPripojeneDxfFrmForm::TPripojeneDxfFrmForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(QStringLiteral("Připojené podklady ve formátu .DXF"));
  aPridat = VytvorAkci(this, "aPridat", QStringLiteral("&Přidat"), QStringLiteral("Přidat další podklad"));
  aNastavit = VytvorAkci(this, "aNastavit", QStringLiteral("&Nastavit"),
                         QStringLiteral("Nastavit parametry (jednotky, otočení, posun...)"));
  aOdstranit = VytvorAkci(this, "aOdstranit", QStringLiteral("O&dstranit"),
                          QStringLiteral("Odstranit odkaz na podklad z projektu"));
  aZobrazit2D = VytvorAkci(this, "aZobrazit2D", QStringLiteral("Zo&brazit ve 2D A/N"),
                           QStringLiteral("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"));
  aZobrazit3D = VytvorAkci(this, "aZobrazit3D", QStringLiteral("Zo&brazit ve 3D A/N"),
                           QStringLiteral("Přepnout, zda podklad bude či nebude zobrazován ve 3D"));
  aZobrazit2DVse = VytvorAkci(this, "aZobrazit2DVse", QStringLiteral("Zobrazit ve 2D vš&echny"),
                              QStringLiteral("Zobrazit ve 2D všechny podklady"));
  aZobrazit2DNic = VytvorAkci(this, "aZobrazit2DNic", QStringLiteral("Nezobrazovat ve 2D n&ic"),
                              QStringLiteral("Nezobrazovat ve 2D žádný podklad"));
  aZobrazit3DVse = VytvorAkci(this, "aZobrazit3DVse", QStringLiteral("Zobrazit ve 3D vš&echny"),
                              QStringLiteral("Zobrazit ve 3D všechny podklady"));
  aZobrazit3DNic = VytvorAkci(this, "aZobrazit3DNic", QStringLiteral("Nezobrazovat ve 3D n&ic"),
                              QStringLiteral("Nezobrazovat ve 3D žádný podklad"));
  aKopirovat = VytvorAkci(this, "aKopirovat", QStringLiteral("Kopírovat"),
                          QStringLiteral("Kopírovat odkaz na připojený DXF soubor do schránky"));
  aVlozit = VytvorAkci(this, "aVlozit", QStringLiteral("Vložit"),
                       QStringLiteral("Vložit odkaz na připojený DXF soubor ze schránky"));
  aImportovatTeren = VytvorAkci(this, "aImportovatTeren", QStringLiteral("Importovat terén..."),
                                QStringLiteral("Importovat z označeného podkladu terénní modelace"));
  aZavrit = VytvorAkci(this, "aZavrit", QStringLiteral("&Zavřít"));

  Grid = new QTableWidget(2, 4, this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto oddelovac = [this] {
    auto* a = new QAction(Grid);
    a->setSeparator(true);
    return a;
  };
  Grid->addActions({aZobrazit2D, aZobrazit3D, oddelovac(), aPridat, aOdstranit, aNastavit, oddelovac(), aKopirovat,
                    aVlozit, oddelovac(), aZobrazit2DVse, aZobrazit2DNic, oddelovac(), aZobrazit3DVse,
                    aZobrazit3DNic, oddelovac(), aImportovatTeren});
  ePovolitZobrazeni = new QCheckBox(
      QStringLiteral("Po&volit zobrazení DXF podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady "
                     "najednou)"),
      this);
  ePovolitZobrazeni->setObjectName(QStringLiteral("ePovolitZobrazeni"));

  auto* m = new QGridLayout(this);
  auto* popisek = new QLabel(QStringLiteral("&Seznam připojených podkladů:"), this);
  popisek->setBuddy(Grid);
  m->addWidget(popisek, 0, 0, 1, 2);
  m->addWidget(Grid, 1, 0, 10, 1);
  int radek = 1;
  for (QAction* a : {aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aKopirovat, aVlozit, aImportovatTeren,
                     aZavrit}) {
    m->addWidget(TlacitkoAkce(a, this), radek++, 1);
  }
  m->addWidget(ePovolitZobrazeni, 11, 0, 1, 2);
  resize(720, 400);

  connect(aPridat, &QAction::triggered, this, [this] { Pridat(); });
  connect(aNastavit, &QAction::triggered, this, [this] { Nastavit(); });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Nastavit(); });
  connect(aOdstranit, &QAction::triggered, this, [this] { Odstranit(); });
  connect(aZobrazit2D, &QAction::triggered, this, [this] { PrepniZobrazeni2D(VybranyRadek()); });
  connect(aZobrazit3D, &QAction::triggered, this, [this] { PrepniZobrazeni3D(VybranyRadek()); });
  connect(aZobrazit2DVse, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(true); });
  connect(aZobrazit2DNic, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(false); });
  connect(aZobrazit3DVse, &QAction::triggered, this, [this] { NastavZobrazeni3DVse(true); });
  connect(aZobrazit3DNic, &QAction::triggered, this, [this] { NastavZobrazeni3DVse(false); });
  connect(aKopirovat, &QAction::triggered, this, [this] { Kopirovat(); });
  connect(aVlozit, &QAction::triggered, this, [this] { Vlozit(); });
  connect(aImportovatTeren, &QAction::triggered, this, [this] { ImportovatTeren(); });
  connect(aZavrit, &QAction::triggered, this, [this] { UkonciModalne(*this, mrOk); });
  connect(Grid, &QTableWidget::cellClicked, this, [this](int aRadek, int aSloupec) {
    if (aSloupec == 1) PrepniZobrazeni2D(aRadek);
    if (aSloupec == 2) PrepniZobrazeni3D(aRadek);
    AktualizujAkce();
  });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
  connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this](bool aZapnuto) {
    PrDxf->NastavPovolitZobrazeni(aZapnuto);
    Zmeneno = true;
  });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { AktualizujAkce(); });
}

void TPripojeneDxfFrmForm::Nastav(tProjekt* aPr, tOkno* aOkno) {
  pr = aPr;
  PrDxf = &dynamic_cast<tDxfList&>(*aPr->PripojeneDXF);
  Okno = aOkno;
  ePovolitZobrazeni->setChecked(PrDxf->PovolitZobrazeni());
  ObnovSeznam();
}

TModalResult TPripojeneDxfFrmForm::ShowModal() { return SpustModalne(*this); }

tDxf* TPripojeneDxfFrmForm::DejDxf(Integer aRadek) const {
  return PrDxf && aRadek >= 1 && aRadek <= PrDxf->Count() ? PrDxf->GetItem(aRadek - 1) : nullptr;
}

Integer TPripojeneDxfFrmForm::VybranyRadek() const { return Grid->currentRow(); }

void TPripojeneDxfFrmForm::ObnovSeznam() {
  const Integer n = PrDxf ? PrDxf->Count() : 0;
  PripravMrizkuSeznamu(*Grid,
                       {QStringLiteral("Popis (komentář a zdrojový soubor)"), QStringLiteral("Zobraz 2D"),
                        QStringLiteral("Zobraz 3D"), QStringLiteral("Dělitel")},
                       n);
  for (int r = 1; r < Grid->rowCount(); ++r) {
    const tDxf* d = DejDxf(r);
    if (!d) continue;
    const auto bunka = [&](int s, const QString& aText) { return BunkaSeznamu(*Grid, r, s, aText); };
    bunka(0, Format(QStringLiteral("%s (%s)"), {d->pFile.Komentar, d->pFile.Soubor.toLower()}));
    bunka(1, QString())->setData(Qt::CheckStateRole, d->pZobrazeni.Zobrazovat2D ? Qt::Checked : Qt::Unchecked);
    bunka(2, QString())->setData(Qt::CheckStateRole, d->pZobrazeni.Zobrazovat3D ? Qt::Checked : Qt::Unchecked);
    bunka(3, Format(QStringLiteral("%.3n"), {d->pZobrazeni.Delitel}))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  AktualizujAkce();
}

void TPripojeneDxfFrmForm::AktualizujAkce() {
  const Boolean vybrany = DejDxf(VybranyRadek()) != nullptr;
  for (QAction* a : {aOdstranit, aNastavit, aZobrazit2D, aZobrazit3D, aKopirovat}) a->setEnabled(vybrany);
  const Boolean nejaky = PrDxf && PrDxf->Count() > 0;
  for (QAction* a : {aZobrazit2DVse, aZobrazit2DNic, aZobrazit3DVse, aZobrazit3DNic, aImportovatTeren})
    a->setEnabled(nejaky);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  aVlozit->setEnabled(data && data->hasFormat(MimeTypFormatuSchranky(CFPripojenyPodkladDxf)));
}

void TPripojeneDxfFrmForm::PrepniZobrazeni(Integer aRadek, Boolean tDxfZobrazeni::*aPole) {
  tDxf* d = DejDxf(aRadek);
  if (!d) return;
  d->pZobrazeni.*aPole = !(d->pZobrazeni.*aPole);
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneDxfFrmForm::PrepniZobrazeni2D(Integer aRadek) { PrepniZobrazeni(aRadek, &tDxfZobrazeni::Zobrazovat2D); }

void TPripojeneDxfFrmForm::PrepniZobrazeni3D(Integer aRadek) { PrepniZobrazeni(aRadek, &tDxfZobrazeni::Zobrazovat3D); }

void TPripojeneDxfFrmForm::NastavZobrazeniVse(Boolean tDxfZobrazeni::*aPole, Boolean aZapnout) {
  for (Integer i = 0; i < PrDxf->Count(); ++i) {
    Boolean& hodnota = PrDxf->GetItem(i)->pZobrazeni.*aPole;
    if (hodnota != aZapnout) Zmeneno = true;
    hodnota = aZapnout;
  }
  ObnovSeznam();
}

void TPripojeneDxfFrmForm::NastavZobrazeni2DVse(Boolean aZapnout) {
  NastavZobrazeniVse(&tDxfZobrazeni::Zobrazovat2D, aZapnout);
}

void TPripojeneDxfFrmForm::NastavZobrazeni3DVse(Boolean aZapnout) {
  NastavZobrazeniVse(&tDxfZobrazeni::Zobrazovat3D, aZapnout);
}

void TPripojeneDxfFrmForm::PridejNaKonec(std::unique_ptr<tDxf> aDxf) {
  pr->PouzityRozsireneFunkce = true;
  PrDxf->Add(std::move(aDxf));
  Zmeneno = true;
  ObnovSeznam();
  Grid->setCurrentCell(PrDxf->Count(), 0);
}

void TPripojeneDxfFrmForm::Pridat() {
  auto d = std::make_unique<tDxf>();
  ToPripojeneDXFForm f(this);
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  f.Nastav2(d.get(), true, pr);
  NastavKurzorObrazovky(kurzor);
  if (f.ShowModal() != mrOk) return;
  PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::Nastavit() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  ToPripojeneDXFForm f(this);
  f.Nastav2(d, false, pr);
  if (f.ShowModal() != mrOk) return;
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneDxfFrmForm::Odstranit() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  if (OtazkaAnoNe(Format(QStringLiteral("Opravdu chcete odstranit připojený podklad (%s, %s)?"),
                         {d->pFile.Komentar, d->pFile.Soubor})) != 1)
    return;
  PrDxf->Extract(d);
  ObnovSeznam();
  Zmeneno = true;
  HlavniOkno().ObnovStatus(pr, Okno);
}

void TPripojeneDxfFrmForm::Kopirovat() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  TMemoryStream s;
  d->Put(s);
  ZkopirujProudDoSchranky(CFPripojenyPodkladDxf, s);
  AktualizujAkce();
}

void TPripojeneDxfFrmForm::Vlozit() {
  TMemoryStream s;
  if (!NactiZeSchranky(CFPripojenyPodkladDxf, s)) return;
  auto d = std::make_unique<tDxf>();
  d->Get(s);
  PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::ImportovatTeren() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TImportTerenuZDxfForm f(this);
  f.Nastav(pr, Okno, DejDxf(VybranyRadek()));
  NastavKurzorObrazovky(kurzor);
  f.ShowModal();
  UkonciModalne(*this, mrOk);
}
