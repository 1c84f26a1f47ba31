#include "editors/ZavlahyOznaceniForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/frSrafovani.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "printing/TabulkaSekci.h"
#include "project/Projekt.h"
#include "resources/Katalogy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The category whose line colour a new section colour starts with: the sprinklers'.
constexpr Integer KategoriePostrikovacu = 64;
constexpr double NejmensiVelikostPisma = 0.01;
}  // namespace

// ---- "Barva sekce závlah"

TZavlahyOznaceniDetForm::TZavlahyOznaceniDetForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Barva sekce závlah"));
  NastavKontextNapovedy(*this, 377);
  auto* m = new QFormLayout(pHlavni);
  eSekce = PojmenovanyEdit(QStringLiteral("eSekce"));
  m->addRow(tr("Název sekce:"), eSekce);
  eBarva = new tBarva(pHlavni);
  eBarva->setObjectName(QStringLiteral("eBarva"));
  eBarva->NastavCaption(tr("&Barva sekce v půdorysu"));
  eBarva->SmiBezBarvy = true;
  eBarva->setMinimumHeight(28);
  m->addRow(eBarva);
  eBarva->OnChange = [this] { UpravOk(); };
  connect(eSekce, &QLineEdit::textChanged, this, [this] { UpravOk(); });
}

void TZavlahyOznaceniDetForm::Nastav(tOznaceniZavlahBarvaSekce* aOznaceniSekce) {
  fOznaceniSekce = aOznaceniSekce;
  if (!aOznaceniSekce) return;
  eSekce->setText(aOznaceniSekce->Sekce);
  eBarva->NastavBarvaBgra(aOznaceniSekce->BarvaBgra);
  UpravOk();
}

void TZavlahyOznaceniDetForm::UpravOk() {
  btnOk->setEnabled(!eSekce->text().trimmed().isEmpty() && !eBarva->JeBezBarvy());
}

void TZavlahyOznaceniDetForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (eSekce->text().isEmpty())
    eSekce->setFocus();
  else
    eBarva->setFocus();
}

void TZavlahyOznaceniDetForm::aOkExecute() {
  if (!btnOk->isEnabled()) return;
  if (fOznaceniSekce) {
    fOznaceniSekce->Sekce = eSekce->text().trimmed();
    fOznaceniSekce->BarvaBgra = eBarva->BarvaBgra();
  }
  NastavModalResult(mrOk);
}

// ---- "Označení závlah"

TZavlahyOznaceniForm::TZavlahyOznaceniForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), SekceSBarvou(std::make_unique<tOznaceniZavlah>()) {
  setWindowTitle(tr("Označení závlah"));
  NastavKontextNapovedy(*this, 359);
  pcStranky = new QTabWidget(pHlavni);
  pcStranky->setObjectName(QStringLiteral("pcStranky"));
  (new QVBoxLayout(pHlavni))->addWidget(pcStranky);

  auto* zakladni = new QWidget(pcStranky);
  auto* z = new QVBoxLayout(zakladni);
  auto* gPostrikovace = new QGroupBox(tr("Označení postřikovačů:"), zakladni);
  auto* p = new QVBoxLayout(gPostrikovace);
  auto* poznamka = new QLabel(tr("(kružnice nebo obdélníky znázorňující dosah postřikovačů)"), gPostrikovace);
  p->addWidget(poznamka);
  const auto box = [](QBoxLayout* aKam, const char* aJmeno, const QString& aText) {
    QCheckBox* b = PojmenovanyBox(QString::fromLatin1(aJmeno), aText);
    aKam->addWidget(b);
    return b;
  };
  ePostrikovacModel = box(p, "ePostrikovacModel", tr("Zobrazovat označení modelu"));
  ePostrikovacUhel = box(p, "ePostrikovacUhel", tr("Zobrazovat úhel"));
  ePostrikovacPrutok = box(p, "ePostrikovacPrutok", tr("Zobrazovat průtok"));
  ePostrikovacSekce = box(p, "ePostrikovacSekce", tr("Zobrazovat název sekce"));
  ePostrikovacDosah = box(p, "ePostrikovacDosah", tr("Zobrazovat dosah"));
  ePostrikovacVysrafovat = box(p, "ePostrikovacVysrafovat", tr("Vybarvit/vyšrafovat zavlažovanou plochu"));
  frPostrikovacSrafovani = new TfrSrafovaniFrame(gPostrikovace);
  frPostrikovacSrafovani->setObjectName(QStringLiteral("frPostrikovacSrafovani"));
  p->addWidget(frPostrikovacSrafovani);
  z->addWidget(gPostrikovace);
  auto* gPotrubi = new QGroupBox(tr("Označení potrubí:"), zakladni);
  auto* t = new QVBoxLayout(gPotrubi);
  ePotrubiPrumer = box(t, "ePotrubiPrumer", tr("Zobrazovat průměr"));
  ePotrubiDelka = box(t, "ePotrubiDelka", tr("Zobrazovat délku"));
  ePotrubiSekce = box(t, "ePotrubiSekce", tr("Zobrazovat název sekce"));
  z->addWidget(gPotrubi);
  auto* gPopisky = new QGroupBox(tr("Základní nastavení popisků:"), zakladni);
  auto* f = new QFormLayout(gPopisky);
  eVelikostPisma = PojmenovanyEdit(QStringLiteral("eVelikostPisma"));
  f->addRow(tr("Velikost písma:"), eVelikostPisma);
  ePismo = new QComboBox(gPopisky);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(QFontDatabase::families());
  f->addRow(tr("Písmo:"), ePismo);
  z->addWidget(gPopisky);
  z->addStretch(1);
  pcStranky->addTab(zakladni, tr("Základní nastavení"));

  auto* barvy = new QWidget(pcStranky);
  auto* b = new QVBoxLayout(barvy);
  auto* gPrirazene = new QGroupBox(tr("Přiřazené sekce:"), barvy);
  auto* pr = new QHBoxLayout(gPrirazene);
  grPrirazene = VytvorTabulkuSekci(QStringLiteral("grPrirazene"),
                                   {{QString(), 32, true}, {tr("Barva"), 40}, {tr("Název sekce"), 160}}, gPrirazene);
  pr->addWidget(grPrirazene, 1);
  aPridat = VytvorAkci(this, "aPridat", tr("Přidat"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("Upravit"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("Odstranit"));
  auto* frUpravyPrirazeni = new QWidget(gPrirazene);
  frUpravyPrirazeni->setObjectName(QStringLiteral("frUpravyPrirazeni"));
  auto* u = new QVBoxLayout(frUpravyPrirazeni);
  for (QAction* a : {aPridat, aUpravit, aOdstranit}) {
    auto* tlacitko = new QToolButton(frUpravyPrirazeni);
    tlacitko->setDefaultAction(a);
    tlacitko->setToolButtonStyle(Qt::ToolButtonTextOnly);
    u->addWidget(tlacitko);
  }
  u->addStretch(1);
  pr->addWidget(frUpravyPrirazeni);
  b->addWidget(gPrirazene, 1);
  auto* gNeprirazene = new QGroupBox(tr("Sekce v projektu, které nemají přiřazenou barvu:"), barvy);
  auto* ne = new QHBoxLayout(gNeprirazene);
  grNeprirazene = new QListWidget(gNeprirazene);
  grNeprirazene->setObjectName(QStringLiteral("grNeprirazene"));
  ne->addWidget(grNeprirazene, 1);
  bPriradit = PojmenovaneTlacitko(QStringLiteral("bPriradit"), tr("Přiřadit"), tr("Přiřadit barvu"));
  ne->addWidget(bPriradit, 0, Qt::AlignTop);
  b->addWidget(gNeprirazene, 1);
  eZobrazitBarvySekci =
      PojmenovanyBox(QStringLiteral("eZobrazitBarvySekci"), tr("Použít zadané barvy sekcí na výkrese"));
  b->addWidget(eZobrazitBarvySekci);
  pcStranky->addTab(barvy, tr("Barvy sekcí"));
  NastavKontextyStranek(*pcStranky, {360, 361});
  pcStranky->setCurrentIndex(0);

  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { aPridatExecute(); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { aUpravitExecute(); }));
  connect(aOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { aOdstranitExecute(); }));
  connect(grPrirazene, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this](int, int) {
            if (aUpravit->isEnabled()) aUpravitExecute();
          }));
  connect(bPriradit, &QPushButton::clicked, this, SHlasenimChyb([this] { aPriraditExecute(); }));
  connect(grNeprirazene, &QListWidget::itemDoubleClicked, this, SHlasenimChyb([this] { aPriraditExecute(); }));
  connect(grNeprirazene, &QListWidget::currentRowChanged, this, [this] { UpravAkce(); });
}

TZavlahyOznaceniForm::~TZavlahyOznaceniForm() = default;

void TZavlahyOznaceniForm::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  Oznaceni = aProjekt ? aProjekt->OznaceniZavlah.get() : nullptr;
  if (!Oznaceni) return;
  const tOznaceniZavlah& o = *Oznaceni;
  ePostrikovacModel->setChecked(o.PostrikovacModel);
  ePostrikovacUhel->setChecked(o.PostrikovacUhel);
  ePostrikovacPrutok->setChecked(o.PostrikovacPrutok);
  ePostrikovacSekce->setChecked(o.PostrikovacSekce);
  ePostrikovacDosah->setChecked(o.PostrikovacDosah);
  ePostrikovacVysrafovat->setChecked(o.PostrikovacVysrafovat);
  frPostrikovacSrafovani->Nastav(o.PostrikovacSrafovani.get(), nullptr);
  ePotrubiPrumer->setChecked(o.PotrubiPrumer);
  ePotrubiDelka->setChecked(o.PotrubiDelka);
  ePotrubiSekce->setChecked(o.PotrubiSekce);
  eVelikostPisma->setText(FloatToStr(o.VelikostPisma));
  ePismo->setCurrentText(o.Pismo);
  eZobrazitBarvySekci->setChecked(o.ZobrazitBarvySekci);
  SekceSBarvou->BarvySekci.clear();
  for (const auto& s : o.BarvySekci) SekceSBarvou->PridejBarvuSekce(s->Sekce, s->BarvaBgra);
  ObnovSeznamy();
}

void TZavlahyOznaceniForm::ObnovSeznamy() {
  const auto& barvy = SekceSBarvou->BarvySekci;
  NastavPocetRadku(grPrirazene, static_cast<int>(barvy.size()));
  for (int r = 0; r < grPrirazene->rowCount(); ++r) {
    NastavBarvuBunky(grPrirazene, r, 1, barvy[static_cast<size_t>(r)]->BarvaBgra);
    NastavBunku(grPrirazene, r, 2, barvy[static_cast<size_t>(r)]->Sekce);
  }
  SekceVProjektu.clear();
  if (fProjekt) fProjekt->DejNazvySekciZavlah(SekceVProjektu, false);
  // A section without a name cannot get a colour.
  SekceVProjektu.removeIf([this](const QString& s) { return s.isEmpty() || SekceSBarvou->DejIndexSekce(s) >= 0; });
  std::sort(SekceVProjektu.begin(), SekceVProjektu.end(),
            [](const QString& a, const QString& b) { return PorovnejNazvyKatalogu(a, b) < 0; });
  grNeprirazene->clear();
  grNeprirazene->addItems(SekceVProjektu);
  UpravAkce();
}

void TZavlahyOznaceniForm::UpravAkce() {
  const bool radky = grPrirazene->rowCount() > 0;
  aUpravit->setEnabled(radky);
  aOdstranit->setEnabled(radky);
  bPriradit->setEnabled(grNeprirazene->currentRow() >= 0);
}

void TZavlahyOznaceniForm::UpravBarvuSekce(tOznaceniZavlahBarvaSekce& aSekce, int aNahrazuje) {
  TZavlahyOznaceniDetForm dialog(this);
  dialog.Nastav(&aSekce);
  if (dialog.ShowModal() == mrOk) {
    auto& barvy = SekceSBarvou->BarvySekci;
    if (aNahrazuje >= 0 && aNahrazuje < static_cast<int>(barvy.size())) barvy.erase(barvy.begin() + aNahrazuje);
    SekceSBarvou->PridejBarvuSekce(aSekce.Sekce, aSekce.BarvaBgra);
  }
  ObnovSeznamy();
}

void TZavlahyOznaceniForm::aPriraditExecute() {
  const QListWidgetItem* vybrana = grNeprirazene->currentItem();
  if (!vybrana) return;
  tOznaceniZavlahBarvaSekce sekce;
  sekce.Sekce = vybrana->text();
  sekce.BarvaBgra = fProjekt ? fProjekt->DejCaryKategorii().DejBarvuBgra(KategoriePostrikovacu) : 0xFF000000u;
  UpravBarvuSekce(sekce, -1);
}

void TZavlahyOznaceniForm::aPridatExecute() {
  tOznaceniZavlahBarvaSekce sekce;
  sekce.BarvaBgra = fProjekt ? fProjekt->DejCaryKategorii().DejBarvuBgra(KategoriePostrikovacu) : 0xFF000000u;
  UpravBarvuSekce(sekce, -1);
}

void TZavlahyOznaceniForm::aUpravitExecute() {
  const int r = grPrirazene->currentRow();
  if (r < 0 || r >= static_cast<int>(SekceSBarvou->BarvySekci.size())) return;
  tOznaceniZavlahBarvaSekce sekce;
  sekce.Sekce = SekceSBarvou->BarvySekci[static_cast<size_t>(r)]->Sekce;
  sekce.BarvaBgra = SekceSBarvou->BarvySekci[static_cast<size_t>(r)]->BarvaBgra;
  UpravBarvuSekce(sekce, r);
}

void TZavlahyOznaceniForm::aOdstranitExecute() {
  const int r = grPrirazene->currentRow();
  auto& barvy = SekceSBarvou->BarvySekci;
  if (r < 0 || r >= static_cast<int>(barvy.size())) return;
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit přiřazení barvy pro sekci \"%1\"?")
                      .arg(barvy[static_cast<size_t>(r)]->Sekce)) != 1)
    return;
  barvy.erase(barvy.begin() + r);
  ObnovSeznamy();
}

void TZavlahyOznaceniForm::aOkExecute() {
  tOznaceniZavlah nove;
  nove.PostrikovacModel = ePostrikovacModel->isChecked();
  nove.PostrikovacUhel = ePostrikovacUhel->isChecked();
  nove.PostrikovacPrutok = ePostrikovacPrutok->isChecked();
  nove.PostrikovacSekce = ePostrikovacSekce->isChecked();
  nove.PostrikovacDosah = ePostrikovacDosah->isChecked();
  nove.PostrikovacVysrafovat = ePostrikovacVysrafovat->isChecked();
  frPostrikovacSrafovani->ZapisNastaveniDoPrvku(nove.PostrikovacSrafovani.get());
  nove.PotrubiPrumer = ePotrubiPrumer->isChecked();
  nove.PotrubiDelka = ePotrubiDelka->isChecked();
  nove.PotrubiSekce = ePotrubiSekce->isChecked();
  nove.Pismo = ePismo->currentText();
  const double velikost = DesetinneCisloZEditu(eVelikostPisma);
  nove.VelikostPisma = velikost > NejmensiVelikostPisma ? velikost : NejmensiVelikostPisma;
  nove.ZobrazitBarvySekci = eZobrazitBarvySekci->isChecked();
  for (const auto& s : SekceSBarvou->BarvySekci) nove.PridejBarvuSekce(s->Sekce, s->BarvaBgra);
  if (Oznaceni) Oznaceni->Assign(&nove);
  NastavModalResult(mrOk);
}
