/*
 * Lets the user choose what a terrain export contains and turns the controls into a settings
 * record. The constructor builds the controls with everything ticked; Nastav then has to be called
 * for the project, since it finds out whether S-JTSK can be offered and picks the coordinate
 * system. AktualizujAkce derives the enabled states from the current boxes and is run by Nastav,
 * by clicks and on showing. The record vyb is written when OK is executed, so until then it does
 * not reflect the boxes.
 */
#include "editors/ExportTerenuForm.h"

#include "editors/VolbyExportuDxf.h"
#include "platform/KontextNapovedy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TExportTerenuForm::TExportTerenuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Export terénních modelací"));
  NastavKontextNapovedy(*this, 409);
  auto* uvod = new QLabel(tr("Terénní modelace se exportují ve formátu DXF (Drawing Exchange Format)."), pHlavni);
  uvod->setWordWrap(true);

  auto* souradnice = new QGroupBox(tr("Souřadnicový systém, výšky:"), pHlavni);
  eSouradniceLokalni =
      Volba<QRadioButton>(souradnice, "eSouradniceLokalni",  // NOI18N: the object name
                          tr("Použít lokální souřadnicový systém (počátek souřadnic obvykle uvnitř pozemku)"));
  fVolbaJtsk = VytvorVolbuJtsk(souradnice, "eSouradniceJtsk", tr("Použít souřadnicový systém JTSK včetně konvergence"),
                               "lSouradniceJtsk1", "lGpsPozice0", "lGpsPozice1");
  // These members point to the same widgets that fVolbaJtsk holds; nothing is created twice.
  eSouradniceJtsk = fVolbaJtsk.Volba;
  lSouradniceJtsk1 = fVolbaJtsk.Poznamka;
  lGpsPozice0 = fVolbaJtsk.Nelze;
  lGpsPozice1 = fVolbaJtsk.Lze;
  ePouzitNadmorskeVysky =
      Volba<QCheckBox>(souradnice, "ePouzitNadmorskeVysky",  // NOI18N: the object name
                       tr("Exportovat nadmořské výšky (k relativním výškám se přičte umístění nuly zadané u terénu)"));
  ePouzitNadmorskeVysky->setChecked(true);
  auto* s = new QVBoxLayout(souradnice);
  // The order here is the order from top to bottom. The list type is spelled out because the
  // pointers have different classes and could not be deduced to a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{eSouradniceLokalni, eSouradniceJtsk, lSouradniceJtsk1, lGpsPozice0,
                                                     lGpsPozice1, ePouzitNadmorskeVysky})
    s->addWidget(w);

  auto* exportovat = new QGroupBox(tr("Exportovat:"), pHlavni);
  eExportovatBody = Volba<QCheckBox>(exportovat, "eExportovatBody",  // NOI18N: the object name
                                     tr("Body terénu"));
  eExportovatUsecky = Volba<QCheckBox>(exportovat, "eExportovatUsecky",  // NOI18N: the object name
                                       tr("Spojovací úsečky"));
  eExportovatVrstevnice = Volba<QCheckBox>(exportovat, "eExportovatVrstevnice",  // NOI18N: the object name
                                           tr("Vrstevnice"));
  eExportovatTrojuhelniky = Volba<QCheckBox>(exportovat, "eExportovatTrojuhelniky",  // NOI18N: the object name
                                             tr("Trojúhelníky"));
  auto* e = new QVBoxLayout(exportovat);
  for (QCheckBox* c : {eExportovatBody, eExportovatUsecky, eExportovatVrstevnice, eExportovatTrojuhelniky}) {
    c->setChecked(true);
    e->addWidget(c);
  }
  // The clicked signal comes from the user's action and not from setChecked, so code that changes
  // a box must call AktualizujAkce itself.
  for (QCheckBox* c :
       {ePouzitNadmorskeVysky, eExportovatBody, eExportovatUsecky, eExportovatVrstevnice, eExportovatTrojuhelniky})
    connect(c, &QCheckBox::clicked, this, &TExportTerenuForm::AktualizujAkce);

  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(uvod);
  m->addWidget(souradnice);
  m->addWidget(exportovat);
}

// Can be called again for another project: the coordinate choice is made anew, so S-JTSK does not
// stay selected where it is not available, while the other boxes keep their state.
void TExportTerenuForm::Nastav(const tProjekt* aProjekt) {
  fJtskExistuje = tVolbaJtsk::Existuje(aProjekt);
  AktualizujAkce();
  (fJtskExistuje ? eSouradniceJtsk : eSouradniceLokalni)->setChecked(true);
}

void TExportTerenuForm::AktualizujAkce() {
  fVolbaJtsk.Povol(fJtskExistuje);
  btnOk->setEnabled(eExportovatBody->isChecked() || eExportovatUsecky->isChecked() ||
                    eExportovatVrstevnice->isChecked() || eExportovatTrojuhelniky->isChecked());
}

// Catches boxes set from code since the last update, which emit no clicked signal.
void TExportTerenuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  AktualizujAkce();
}

void TExportTerenuForm::aOkExecute() {
  // Filled before the base class finishes the OK, so the choices are ready when the dialog ends.
  // Designated initializers must follow the order of the record's fields, which is why triangles
  // stand before contours here.
  vyb = {.ExportovatBody = eExportovatBody->isChecked(),
         .ExportovatUsecky = eExportovatUsecky->isChecked(),
         .ExportovatTrojuhelniky = eExportovatTrojuhelniky->isChecked(),
         .ExportovatVrstevnice = eExportovatVrstevnice->isChecked(),
         .PouzitJtsk = eSouradniceJtsk->isChecked(),
         .PouzitNadmorskeVysky = ePouzitNadmorskeVysky->isChecked()};
  TVzorBezPaneluOkForm::aOkExecute();
}
