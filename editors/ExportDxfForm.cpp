/*
 * Builds the choices for a DXF export and turns them into plain values for the caller. Nastav runs
 * before the showing: it stores what the project and the calling window allow, enables the choices
 * to match and preselects the coordinate system. The widgets hold the state while the dialog is
 * open; aOkExecute copies them into the vyb_ fields, which keep their former values if the dialog
 * is cancelled.
 */
#include "editors/ExportDxfForm.h"

#include "editors/VolbyExportuDxf.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TExportDxfForm::TExportDxfForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Export do formátu .DXF (Drawing Exchange Format)"));
  NastavKontextNapovedy(*this, 325);
  auto* souradnice = new QGroupBox(tr("Nastavení exportu do formátu .DXF:"), pHlavni);
  // The three coordinate choices are children of one group box, which makes them exclude each
  // other; the element choices below have a box of their own and so form a separate set.
  eLokalni = Volba<QRadioButton>(souradnice, "eLokalni",  // NOI18N: the object name
                                 tr("Exportovat půdorys, použít lokální souřadnicový systém (počátek souřadnic obvykle "
                                    "uvnitř pozemku)"));
  fVolbaJtsk =
      VytvorVolbuJtsk(souradnice, "eJtsk", tr("Exportovat půdorys, použít souřadnicový systém JTSK včetně konvergence"),
                      "lJtskPoznamka", "lJtskNelze", "lJtskLze");
  eJtsk = fVolbaJtsk.Volba;
  lJtskPoznamka = fVolbaJtsk.Poznamka;
  lJtskNelze = fVolbaJtsk.Nelze;
  lJtskLze = fVolbaJtsk.Lze;
  eRozvrzeni = Volba<QRadioButton>(souradnice, "eRozvrzeni",  // NOI18N: the object name
                                   tr("Exportovat rozvržení tisku (pouze částečně funkční)"));
  lRozvrzeniPoznamka =
      Poznamka(souradnice, "lRozvrzeniPoznamka",
               tr("Exportují se prvky z rozvržení tisku. Není podporováno oříznutí podle oblasti tisku."));
  auto* s = new QVBoxLayout(souradnice);
  // The list type is spelled out because the radio buttons and labels have different pointer
  // types, from which no common type would be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{eLokalni, eJtsk, lJtskPoznamka, lJtskNelze, lJtskLze, eRozvrzeni,
                                                     lRozvrzeniPoznamka})
    s->addWidget(w);

  auto* prvky = new QGroupBox(tr("Exportovat prvky:"), pHlavni);
  ePrvkyVse = Volba<QRadioButton>(prvky, "ePrvkyVse",  // NOI18N: the object name
                                  tr("Všechny prvky v projektu"));
  ePrvkyZobrazene = Volba<QRadioButton>(prvky, "ePrvkyZobrazene",  // NOI18N: the object name
                                        tr("Jen prvky, které jsou nyní zobrazené"));
  ePrvkyPracovni = Volba<QRadioButton>(prvky, "ePrvkyPracovni",  // NOI18N: the object name
                                       tr("Jen prvky v pracovní vrstvě"));
  ePrvkyVse->setChecked(true);
  eVlozeneDxf = Volba<QCheckBox>(prvky, "eVlozeneDxf",  // NOI18N: the object name
                                 tr("Exportovat i zapnuté vložené DXF podklady"));
  ePrvkyTerenu = Volba<QCheckBox>(prvky, "ePrvkyTerenu",  // NOI18N: the object name
                                  tr("Exportovat i zapnuté prvky terénu"));
  eSrafovani = Volba<QCheckBox>(prvky, "eSrafovani",  // NOI18N: the object name
                                tr("Exportovat šrafování"));
  eCislovaniRostlin = Volba<QCheckBox>(prvky, "eCislovaniRostlin",  // NOI18N: the object name
                                       tr("Exportovat čísla/zkratky rostlin"));
  auto* p = new QVBoxLayout(prvky);
  for (QWidget* w : std::initializer_list<QWidget*>{ePrvkyVse, ePrvkyZobrazene, ePrvkyPracovni})
    p->addWidget(w);
  for (QCheckBox* c : {eVlozeneDxf, ePrvkyTerenu, eSrafovani, eCislovaniRostlin}) {
    c->setChecked(true);
    p->addWidget(c);
  }

  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(souradnice);
  m->addWidget(prvky);
}

// Can be called again for another project: the coordinate choice and the hatching box are set
// anew, while the other boxes keep what the user left in them.
void TExportDxfForm::Nastav(tProjekt* aProjekt, Boolean aPovolitRozvrzeni) {
  fProjekt = aProjekt;
  fPovolitRozvrzeni = aPovolitRozvrzeni;
  // The answer is kept in a field because AktualizujAkce needs it again at each showing.
  fJtskExistuje = tVolbaJtsk::Existuje(aProjekt);
  AktualizujAkce();
  (fJtskExistuje ? eJtsk : eLokalni)->setChecked(true);
  // Hatching starts ticked only if the drawing shows it now, that is for a value of 0 or more;
  // without a project it starts unticked.
  eSrafovani->setChecked(aProjekt && aProjekt->Vykres->ZobrazeneSrafovaniXXX >= 0);
}

// Only enables and disables, never changes a choice, so repeating it from showEvent does not
// disturb what Nastav selected.
void TExportDxfForm::AktualizujAkce() {
  fVolbaJtsk.Povol(fJtskExistuje);
  eRozvrzeni->setEnabled(fPovolitRozvrzeni);
  lRozvrzeniPoznamka->setEnabled(fPovolitRozvrzeni);
}

void TExportDxfForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  AktualizujAkce();
}

void TExportDxfForm::aOkExecute() {
  vyb_PouzitRozvrzeni = eRozvrzeni->isChecked();
  vyb_PouzitJtsk = eJtsk->isChecked();
  // 2 is the working layer, 1 the displayed elements and 0 all elements, which is also the result
  // if neither of the first two is chosen.
  vyb_ExportovatPrvky = ePrvkyPracovni->isChecked() ? 2 : ePrvkyZobrazene->isChecked() ? 1 : 0;
  vyb_ExportovatVlozeneDxf = eVlozeneDxf->isChecked();
  vyb_ExportovatPrvkyTerenu = ePrvkyTerenu->isChecked();
  vyb_CislovaniRostlin = eCislovaniRostlin->isChecked();
  // Not a yes or no value: 0 means with hatching and -1 without, the same sign rule by which
  // Nastav reads the drawing's setting.
  vyb_Srafovani = eSrafovani->isChecked() ? 0 : -1;
  // The base closes the dialog, so the fields have to be filled before this call.
  TVzorBezPaneluOkForm::aOkExecute();
}
