/*
 * Manages the project's GIS backgrounds, which are ordinary elements of the project. The dialog
 * keeps its own list of plain pointers to them, and grid rows index that list, so adding and
 * removing must update both the project and the list. Nastav has to run first: it stores the
 * project, loads the list, sets the main switch and only then fills the grid, which reads both.
 * Single backgrounds are changed at once, while the main switch stays in its check box until the
 * dialog closes and done writes it to the project.
 */
#include "editors/PripojeneGisFrmForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/ImportTerenuZShpForm.h"
#include "editors/oVlozenyPodkladShp.h"
#include "elements/KodyPrvku.h"
#include "exchange/VlozenyPodkladShp.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/VlastnenePrvky.h"
#include "widgets/AkceFormulare.h"
#include "widgets/CekaciKurzor.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

TPripojeneGisFrmForm::TPripojeneGisFrmForm(QWidget* aParent)
    : TSeznamPodkladuForm(tr("Připojené podklady z GIS"),
                          tr("Po&volit zobrazení podkladů z GIS v projektu (toto nastavení umožňuje "
                             "potlačit všechny podklady najednou)"),
                          aParent) {
  NastavKontextNapovedy(*this, 338);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"), tr("Přidat další podklad"), QKeySequence(Qt::Key_Insert));
  aOdstranit =
      VytvorAkci(this, "aOdstranit", tr("O&dstranit"), tr("Odstranit odkaz na podklad"), QKeySequence(Qt::Key_Delete));
  aNastavit = VytvorAkci(this, "aNastavit", tr("&Nastavit"), tr("Nastavit parametry (posun, barva...)"),
                         QKeySequence(Qt::CTRL | Qt::Key_Return));
  aZobrazit2D =
      VytvorAkci(this, "aZobrazit2D", tr("Zo&brazit ve 2D A/N"),
                 tr("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"), QKeySequence(Qt::Key_Space));
  aNezobrazitNic2D =
      VytvorAkci(this, "aNezobrazitNic2D", tr("Nezobrazovat ve 2D n&ic"), tr("Nezobrazovat v půdorysu žádný podklad"));
  aZobrazitVse2D =
      VytvorAkci(this, "aZobrazitVse2D", tr("Zobrazit ve 2D vš&echny"), tr("Zobrazit v půdorysu všechny podklady"));
  aZobrazit3D = VytvorAkci(this, "aZobrazit3D", tr("Zobrazit ve 3D A/N"),
                           tr("Přepnout, zda podklad bude či nebude zobrazován ve 3D"));
  aNezobrazitNic3D =
      VytvorAkci(this, "aNezobrazitNic3D", tr("Nezobrazovat ve 3D nic"), tr("Nezobrazovat ve 3D žádný podklad"));
  aZobrazitVse3D =
      VytvorAkci(this, "aZobrazitVse3D", tr("Zobrazit ve 3D všechny"), tr("Zobrazit ve 3D všechny podklady"));
  aImportTerenu = VytvorAkci(this, "aImportTerenu", tr("Importovat terén..."),
                             tr("Importovat z označeného podkladu terénní modelace"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"), {}, QKeySequence(Qt::Key_Escape));
  int sloupec = 0;
  // One width for each of the four columns, in the order of the headings in ObnovSeznam.
  for (int sirka : {284, 62, 62, 353}) Grid->setColumnWidth(sloupec++, sirka);
  Grid->verticalHeader()->setDefaultSectionSize(20);
  eStavGps = new QLabel(this);
  eStavGps->setObjectName(QStringLiteral("eStavGps"));
  Rozlozeni->addWidget(eStavGps, 12, 0, 1, 2);
  Sestav({aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aZobrazitVse2D, aNezobrazitNic2D, aZobrazitVse3D,
          aNezobrazitNic3D, aImportTerenu, aZavrit},
         {aPridat, aOdstranit, aNastavit, aZobrazit2D, aZobrazit3D, aImportTerenu, aZavrit},
         {aZobrazit2D, aZobrazit3D, nullptr, aPridat, aOdstranit, aNastavit, nullptr, aZobrazitVse2D, aNezobrazitNic2D,
          nullptr, aZobrazitVse3D, aNezobrazitNic3D},
         {aOdstranit, aNastavit, aZobrazit2D, aZobrazit3D, aImportTerenu},
         {aZobrazitVse2D, aNezobrazitNic2D, aZobrazitVse3D, aNezobrazitNic3D});
  // The click only marks the change and recolours the cells.
  connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this] {
    Zmeneno = true;
    ObnovSeznam();
  });
  // Repaints the grid's viewport once a second while the dialog exists; the dialog is the timer's
  // parent and destroys it. Only painting is repeated, the cells are not filled again.
  auto* prekresleni = new QTimer(this);
  prekresleni->setInterval(1000);
  connect(prekresleni, &QTimer::timeout, Grid->viewport(), qOverload<>(&QWidget::update));
  prekresleni->start();
}

// The result keeps the order of the project's elements. The kind is tested before the static_cast,
// which does no check of its own. The pointers are not owned and go stale when an element is
// deleted.
std::vector<tVlozenyPodkladShp*> PodkladyShpProjektu(const tProjekt& aPr) {
  std::vector<tVlozenyPodkladShp*> podklady;
  for (tObjektTV* p : aPr.VsechnyPrvky->DejPrvky())
    if (p->WhoAmI(nullptr, nullptr) == kpVlozenyPodkladShp)
      podklady.push_back(static_cast<tVlozenyPodkladShp*>(p));
  return podklady;
}

void TPripojeneGisFrmForm::Nastav(tProjekt* aPr, tOkno* aOkno) {
  Pr = aPr;
  Okno = aOkno;
  NactiSeznamPodkladu();
  // Set before ObnovSeznam, which takes the colour of the cells from the check box. setChecked
  // does not emit clicked, so opening the dialog does not count as a change.
  ePovolitZobrazeni->setChecked(Pr->PripojeneGisZobrazit);
  ObnovSeznam();
  ZobrazStavGps();
}

void TPripojeneGisFrmForm::NactiSeznamPodkladu() { SeznamPodkladu = PodkladyShpProjektu(*Pr); }

tVlozenyPodkladShp* TPripojeneGisFrmForm::DejPodklad(Integer aRadek) const {
  // Row 0 is the header: row 1 gives index 0, and a row past the list gives nullptr.
  return aRadek >= 1 && aRadek <= PocetPodkladu() ? SeznamPodkladu[static_cast<size_t>(aRadek - 1)] : nullptr;
}

Boolean* TPripojeneGisFrmForm::Zobrazeni(Integer aRadek, Boolean a3D) const {
  tVlozenyPodkladShp* p = DejPodklad(aRadek);
  // The address of the element's own flag, so a switch made through it changes the element
  // immediately.
  return p ? &(a3D ? p->Zobrazit3D : p->Zobrazit2D) : nullptr;
}

void TPripojeneGisFrmForm::ObnovSeznam() {
  PripravRadky({tr("Poznámka"), tr("Zobraz 2D"), tr("Zobraz 3D"), tr("Soubor s podkladem")});
  // Read from the check box and not from the project, whose value is not updated until the dialog
  // closes.
  const Boolean povoleno = ePovolitZobrazeni->isChecked();
  for (int r = 1; r < Grid->rowCount(); ++r) {
    const tVlozenyPodkladShp* p = DejPodklad(r);
    if (!p) continue;
    BunkaSeznamu(*Grid, r, 0, p->PoznamkaKPodkladu);
    for (int s : {1, 2}) {
      QTableWidgetItem* b = BunkaSeznamu(*Grid, r, s, (s == 1 ? p->Zobrazit2D : p->Zobrazit3D) ? tr("Ano") : tr("Ne"));
      // The project's switch hides them all: the cells say so in silver.
      if (!povoleno) b->setForeground(QColor(Qt::lightGray));
    }
    ZobrazPrepinace(r);
    BunkaSeznamu(*Grid, r, 3, QFileInfo(p->Soubor).fileName() + QStringLiteral(" - ") + p->Soubor);
  }
  // The columns are fitted only after all texts are in place.
  RozsirSloupceNaObsah(*Grid);
  AktualizujAkce();
}

void TPripojeneGisFrmForm::ZobrazStavGps() {
  ZobrazStavGpsPozemku(eStavGps, *Pr->Vykres, tr("GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení)."));
}

void TPripojeneGisFrmForm::Pridat() {
  // Owned here until PridejPrvek takes it over; on Cancel it is destroyed with the function.
  auto novy = std::make_unique<tVlozenyPodkladShp>(Pr);
  TVlozenyPodkladShpForm f(this);
  f.Nastav1(novy.get(), Okno, true);
  if (f.Zobraz() == mrOk) {
    Pr->PouzityRozsireneFunkce = true;
    Boolean ok = false;
    tObjektTV* p = Pr->PridejPrvek(*Pr->VsechnyPrvky, std::move(novy), true, ok);
    // Only an accepted element is moved and listed.
    if (ok) {
      // Backgrounds lie under the plan: below every element but attached maps and the
      // backgrounds added before.
      tPrvky& prvky = *Pr->VsechnyPrvky;
      Integer kam = 0;
      // Counts the leading maps and backgrounds. With map, background, tree and the new element at
      // index 3, it stops at 2 and the new one moves in front of the tree. Stopping at p itself
      // keeps the new background from being counted among the older ones.
      while (kam < prvky.GetCount() && prvky.GetItem(kam) != p &&
             (prvky.GetItem(kam)->WhoAmI(nullptr, nullptr) == kpPripojenaMapa ||
              prvky.GetItem(kam)->WhoAmI(nullptr, nullptr) == kpVlozenyPodkladShp))
        ++kam;
      prvky.Move(prvky.IndexOf(p), kam);
      // A new background would stay hidden with the main switch off, so it is turned on; done
      // carries this to the project.
      ePovolitZobrazeni->setChecked(true);
      // Must precede ObnovSeznam and the selection of the last row, as both work from this list.
      SeznamPodkladu.push_back(static_cast<tVlozenyPodkladShp*>(p));
      Zmeneno = true;
      ObnovSeznam();
      Grid->setCurrentCell(PocetPodkladu(), 0);
    }
  }
  // Refreshed after Cancel too.
  ZobrazStavGps();
}

void TPripojeneGisFrmForm::Nastavit() {
  tVlozenyPodkladShp* p = DejPodklad(VybranyRadek());
  if (!p) return;
  TVlozenyPodkladShpForm f(this);
  // The form edits the element itself; false marks it as an existing one.
  f.Nastav1(p, Okno, false);
  if (f.Zobraz() == mrOk) {
    Zmeneno = true;
    ObnovSeznam();
  }
  ZobrazStavGps();
}

void TPripojeneGisFrmForm::Odstranit() {
  tVlozenyPodkladShp* p = DejPodklad(VybranyRadek());
  if (!p) return;
  if (OtazkaAnoNe(
          Format(tr("Opravdu chcete odstranit připojený podklad (%s, %s)?"), {p->PoznamkaKPodkladu, p->Soubor})) != 1)
    return;
  // The pointer leaves the list and the grid is rebuilt before the project removes the element, so
  // no row can lead to a removed one.
  std::erase(SeznamPodkladu, p);
  ObnovSeznam();
  // ZrusPrvky takes a collection, so the single element is wrapped in one.
  tPrvky jeden(Pr);
  jeden.Add(p, false);
  Pr->ZrusPrvky(Okno, jeden);
  Zmeneno = true;
  HlavniOkno().ObnovStatus(Pr, Okno);
}

void TPripojeneGisFrmForm::ImportovatTeren() {
  TImportTerenuZShpForm f(this);
  {
    // The block ends the wait cursor before the import form is shown.
    const tCekaciKurzor kurzor;
    f.Nastav(Pr, Okno, DejPodklad(VybranyRadek()));
  }
  f.ShowModal();
  // The result follows Zmeneno; the answer of the import form is not used.
  UkonciModalne(*this, Zmeneno ? mrOk : mrCancel);
}

// QDialog routes both accept and reject through done, so the main switch is stored however the
// user closes the list. Pr is null when Nastav was never called.
void TPripojeneGisFrmForm::done(int aVysledek) {
  if (Pr) Pr->PripojeneGisZobrazit = ePovolitZobrazeni->isChecked();
  QDialog::done(aVysledek);
}
