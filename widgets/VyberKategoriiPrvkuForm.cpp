/*
 * Lets the user pick kinds of elements, and in some windows layers, and then selects the matching
 * elements of the window. Select_PodleKategorie drives it: it counts the kinds, calls Nastav and
 * PridejKategorii, shows the dialog modally and reads the choice back. The choice is copied out of
 * the widgets in aOkExecute, so the Dej methods give results only after OK. Layer changes made in
 * the dialog are handled separately and take effect whichever way it ends.
 */
#include "widgets/VyberKategoriiPrvkuForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/NazvyKategorii.h"
#include "elements/ObjektTV.h"
#include "platform/DialogyNaObrazovce.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "widgets/VrstvyFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// The kind list is this wide; the layers take as much again beside it.
constexpr int kSirkaSeznamu = 260;

// A layer switched off or locked in the dialog: what can no longer be seen does not stay
// selected, and the windows, the layer box and the file follow the layers.
void PoZmeneVrstev(tProjekt& aProjekt, tOkno* aOkno) {
  // Collected first and deselected in a second pass, because Select with false acts on the very
  // selection this loop walks by index.
  std::vector<tObjektTV*> neviditelne;
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i)
    if (tObjektTV* p = aProjekt.Vyber->GetItem(i); p && !p->JeViditelny(&aProjekt, nullptr)) neviditelne.push_back(p);
  for (tObjektTV* p : neviditelne) aProjekt.Select(p, aOkno, false);
  aProjekt.PrekresliVsechny(false);
  aProjekt.SetZmeneno(true);
  HlavniOkno().ObnovStatus(&aProjekt, aOkno);
  HlavniOkno().UpravMenu();
}

}  // namespace

TVyberKategoriiPrvkuForm::TVyberKategoriiPrvkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Výběr prvků podle kategorie"));
  NastavKontextNapovedy(*this, 323);
  btnOk->setText(tr("&OK"));
  btnOk->setDefault(true);
  eSeznam = new QListWidget(pHlavni);
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  eSeznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(eSeznam, &QListWidget::itemSelectionChanged, this, [this] { eSeznamClick(); });
  connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* aPolozka) {
    // The click may have toggled the item off, for example with Ctrl held, so it is selected again
    // before the choice is confirmed.
    aPolozka->setSelected(true);
    aOkExecute();
  });

  // Holds both the label and the layer list, so showEvent hides or shows the whole layer part with
  // one call.
  pVrstvy = new QWidget(pHlavni);
  pVrstvy->setObjectName(QStringLiteral("pVrstvy"));
  auto* vrstvy = new QVBoxLayout(pVrstvy);
  vrstvy->setContentsMargins(0, 0, 0, 0);
  vrstvy->addWidget(new QLabel(tr("Vybrat prvky z vrstev:"), pVrstvy));
  frVrstvy = new TfrVrstvyFrame(pVrstvy);
  frVrstvy->setObjectName(QStringLiteral("frVrstvy"));
  vrstvy->addWidget(frVrstvy, 1);

  auto* hlavni = new QHBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(eSeznam, 1);
  hlavni->addWidget(pVrstvy, 1);
  resize(2 * kSirkaSeznamu, 360);
}

void TVyberKategoriiPrvkuForm::Nastav(tProjekt* aProjekt, Boolean aVybiratVrstvy) {
  fProjekt = aProjekt;
  fVybiratVrstvy = aVybiratVrstvy;
  frVrstvy->Nastav(aProjekt);
}

// Constructing the item with the list as parent inserts it at once, which setSelected needs, as
// selection belongs to the view. The code travels in UserRole, so sorting the rows by text does
// not separate it from its caption.
void TVyberKategoriiPrvkuForm::PridejKategorii(const QString& aText, Word aKod, Boolean aVybrana) {
  auto* polozka = new QListWidgetItem(aText, eSeznam);
  polozka->setData(Qt::UserRole, static_cast<int>(aKod));
  polozka->setSelected(aVybrana);
}

void TVyberKategoriiPrvkuForm::DejVybraneKategorie(tSeznamKategoriiPrvku* aCil) const {
  if (!aCil) return;
  // try_emplace leaves a count that aCil already holds for the kind untouched.
  for (const Integer kod : fVybraneKategorie) aCil->Pocty.try_emplace(static_cast<Word>(kod), 0);
}

// Rebuilds the kind list from scratch and takes over the layers before the base class handles OK,
// so both are ready for the caller when ShowModal returns.
void TVyberKategoriiPrvkuForm::aOkExecute() {
  fVybraneKategorie.clear();
  for (int i = 0; i < eSeznam->count(); ++i)
    if (eSeznam->item(i)->isSelected()) fVybraneKategorie.push_back(eSeznam->item(i)->data(Qt::UserRole).toInt());
  frVrstvy->DejVybraneVrstvy(&fVybraneVrstvy);
  TVzorBezPaneluOkForm::aOkExecute();
}

// Sorting and sizing wait until here because they depend on the kinds added after construction.
// The layer part is shown or hidden first, then the width is set for one or two columns.
void TVyberKategoriiPrvkuForm::showEvent(QShowEvent* aUdalost) {
  eSeznam->sortItems();
  pVrstvy->setVisible(fVybiratVrstvy);
  // The width the dialog needs around pHlavni; it is taken off the title's width and added back in
  // resize.
  const int okraje = width() - pHlavni->width();
  // A list alone is still as wide as the title needs, which the window manager would elide.
  const int seznam = std::max(kSirkaSeznamu, SirkaTitulku(*this) - okraje);
  const int sirka = fVybiratVrstvy ? 2 * seznam + pHlavni->layout()->spacing() : seznam;
  // Room for every kind and two rows more, as far as the screen allows.
  const int radek = std::max(eSeznam->sizeHintForRow(0), eSeznam->fontMetrics().height());
  // The missing height. Ten kinds with rows of 20 pixels need 240; a viewport of 180 then makes
  // the dialog 60 pixels taller. A zero or negative result leaves the height alone.
  const int chybi = (eSeznam->count() + 2) * radek - eSeznam->viewport()->height();
  int vyska = height();
  if (chybi > 0) {
    const QScreen* obrazovka = screen();
    vyska = std::min(vyska + chybi, obrazovka ? obrazovka->availableGeometry().height() : vyska + chybi);
  }
  resize(sirka + okraje, vyska);
  frVrstvy->PrizpusobSirkySloupcu();
  // Sets the OK button for the initial state too, since without a preselected kind no selection
  // signal would have done it.
  eSeznamClick();
  TVzorBezPaneluOkForm::showEvent(aUdalost);
}

void TVyberKategoriiPrvkuForm::eSeznamClick() { btnOk->setEnabled(!eSeznam->selectedItems().isEmpty()); }

void Select_PodleKategorie(tProjekt& aProjekt, tOkno* AktOkno) {
  tPrvky* seznam = AktOkno ? AktOkno->Prvky() : nullptr;
  if (!seznam) return;
  const Boolean vybiratVrstvy = AktOkno->TypOkna() == toPudorys || AktOkno->TypOkna() == toRozvrzeniTisku;
  tSeznamKategoriiPrvku druhy, vybrane;
  // The kinds on offer come from the window's list; those found in the current selection, gathered
  // next, are preselected.
  seznam->DejSeznamKategoriiPrvku(&druhy, &aProjekt, true, true);
  aProjekt.Vyber->DejSeznamKategoriiPrvku(&vybrane, &aProjekt, true, true);

  TVyberKategoriiPrvkuForm dialog(QApplication::activeWindow());
  dialog.Nastav(&aProjekt, vybiratVrstvy);
  for (const auto& [kod, pocet] : druhy.Pocty)
    dialog.PridejKategorii(Format(QStringLiteral("%s (%d)"), {NazevTypuPrvku(static_cast<SmallInt>(kod)), pocet}),
                           kod, vybrane.Pocty.contains(kod));
  const TModalResult vysledek = dialog.ShowModal();
  // Tested before the dialog's result, because layers switched in the dialog stay switched after a
  // cancel as well.
  if (dialog.frVrstvy->ZmenilVrstvy()) PoZmeneVrstev(aProjekt, AktOkno);
  if (vysledek != mrOk) return;

  tSeznamKategoriiPrvku kategorie;
  dialog.DejVybraneKategorie(&kategorie);
  std::vector<Integer> cislaVrstev;
  dialog.DejVybraneVrstvy(cislaVrstev);
  const std::set<Integer> vrstvy(cislaVrstev.begin(), cislaVrstev.end());
  // Without a ticked layer every layer counts.
  const Boolean filtrVrstev = vybiratVrstvy && !vrstvy.empty();
  Integer pocet = 0;
  for (Integer i = 0; i < seznam->GetCount(); ++i) {
    tObjektTV* p = seznam->GetItem(i);
    if (!p || (filtrVrstev && !vrstvy.contains(p->Vrstva))) continue;
    // Visibility and locking are asked for here, after the dialog, so layers changed in it already
    // count.
    if (p->JeZamceny(&aProjekt) || !p->JeViditelny(&aProjekt, nullptr)) continue;
    if (!kategorie.Pocty.contains(p->WhoAmI(nullptr, nullptr))) continue;
    aProjekt.Select(p, AktOkno, true);
    // Counts matches, including elements that were selected before, so the message below appears
    // when nothing matched and not when nothing new was added.
    ++pocet;
  }
  if (pocet == 0) ZobrazZpravu(TVyberKategoriiPrvkuForm::tr("Žádný prvek nebyl nalezen."));
}
