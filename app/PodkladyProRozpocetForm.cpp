/*
 * Runs a project's budget window from opening to closing, around the frame that shows the
 * documents. PodkladyProRozpocet reuses the window registered in the project's fPodklady, or
 * creates one and binds it with Nastav; showing it builds the tree. Both ways out, closeEvent and
 * Zavri, pass through Odpoj, which undocks, writes the options back and drops the links to the
 * project, so the project must still exist then.
 */
#include "app/PodkladyProRozpocetForm.h"

#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "app/frPodkladyProRozpocet.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int NejvyssiPanel = 240;

}  // namespace

TPodkladyProRozpocetForm::TPodkladyProRozpocetForm(QWidget* aParent) : QWidget(aParent, Qt::Window) {
  setObjectName(QStringLiteral("PodkladyProRozpocetForm"));
  // close() ends in deletion of the window. Zavri only hides it, which raises no close event, and
  // therefore calls deleteLater itself.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Podklady pro rozpočet"));
  NastavKontextNapovedy(*this, 218);
  frPodklady = new TfrPodkladyProRozpocetFrame;
  auto* r = new QVBoxLayout(this);
  r->addWidget(frPodklady);
  NastavOkraje();
  const QScreen* obrazovka = QGuiApplication::primaryScreen();
  resize(900, obrazovka ? obrazovka->geometry().height() / 2 : 500);
  connect(frPodklady->aDock, &QAction::triggered, this, SHlasenimChyb([this] { frPodkladyaDockExecute(); }));
  connect(frPodklady->Timer, &QTimer::timeout, this, SHlasenimChyb([this] { frPodkladyTimerTimer(); }));
}

TPodkladyProRozpocetForm::~TPodkladyProRozpocetForm() {
  // The entry is cleared only when it still points here, so another window registered meanwhile
  // keeps its place. After Odpoj fProjekt is null and nothing happens.
  if (fProjekt && fProjekt->fPodklady == this) fProjekt->fPodklady = nullptr;
}

namespace {
QByteArray UlozeneVolby(const tPodkladyProRozpocet_Nastaveni& aVolby) {
  TMemoryStream s;
  aVolby.Put(s);
  return s.DejByteArray();
}
}  // namespace

void TPodkladyProRozpocetForm::Nastav(TZobrazeniForm* aOkno) {
  fProjekt = aOkno ? aOkno->Projekt() : nullptr;
  frPodklady->Nastav(aOkno);
  if (fProjekt) setWindowTitle(windowTitle() + QStringLiteral(" - ") + fProjekt->NazevSouboru);
}

Boolean TPodkladyProRozpocetForm::StejneOkno(const tOkno* aOkno) const {
  return aOkno && frPodklady->Okno() && static_cast<const tOkno*>(frPodklady->Okno()) == aOkno;
}

void TPodkladyProRozpocetForm::showEvent(QShowEvent* aUdalost) {
  QWidget::showEvent(aUdalost);
  NastavOkraje();
  frPodklady->SestavStrom();
  frPodklady->eTree->setFocus();
}

void TPodkladyProRozpocetForm::keyPressEvent(QKeyEvent* aUdalost) {
  // A docked panel does not close on Escape; the key goes on to the base class.
  if (aUdalost->key() == Qt::Key_Escape && !Dokovan) {
    close();
    return;
  }
  QWidget::keyPressEvent(aUdalost);
}

void TPodkladyProRozpocetForm::closeEvent(QCloseEvent* aUdalost) {
  Odpoj();
  aUdalost->accept();
}

void TPodkladyProRozpocetForm::Zavri() {
  Odpoj();
  hide();
  deleteLater();
}

void TPodkladyProRozpocetForm::Odpoj() {
  // The dock command is a toggle, so it may run only while docked. A second call of Odpoj finds
  // fProjekt null and stores nothing.
  if (Dokovan) frPodkladyaDockExecute();
  frPodklady->Timer->stop();
  if (fProjekt) {
    // The project file keeps the window's options: a change of them is a change to save.
    const QByteArray pred = UlozeneVolby(*fProjekt->PodkladyRozpoctu);
    frPodklady->ZiskejParametry(*fProjekt->PodkladyRozpoctu);
    if (UlozeneVolby(*fProjekt->PodkladyRozpoctu) != pred) fProjekt->SetZmeneno(true);
    if (fProjekt->fPodklady == this) fProjekt->fPodklady = nullptr;
  }
  fProjekt = nullptr;
  frPodklady->Nastav(nullptr);
}

void TPodkladyProRozpocetForm::NastavOkraje() {
  const int okraj = Dokovan ? 0 : 8;
  layout()->setContentsMargins(okraj, okraj, okraj, okraj);
}

void TPodkladyProRozpocetForm::frPodkladyaDockExecute() {
  // Prepni has to come first: the margins and the frame take the docking state from Dokovan
  // afterwards.
  Prepni(*this, NejvyssiPanel);
  NastavOkraje();
  frPodklady->NastavDokovani(Dokovan);
  frPodklady->eTree->setFocus();
}

void TPodkladyProRozpocetForm::frPodkladyTimerTimer() {
  frPodklady->TestujZmeny();
  // A docked window can always be released; a floating one may dock only while PanelVolny holds.
  frPodklady->aDock->setEnabled(Dokovan || PanelVolny());
}

void PodkladyProRozpocet(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  if (auto* okno = dynamic_cast<TPodkladyProRozpocetForm*>(aProjekt.fPodklady)) {
    okno->activateWindow();
    okno->raise();
    okno->frPodklady->eTree->setFocus();
    return;
  }
  const tPresypaciHodiny hodiny;
  auto* okno = new TPodkladyProRozpocetForm(TMainForm::Instance());
  aProjekt.fPodklady = okno;
  try {
    okno->Nastav(&aOkno);
    okno->show();
  } catch (...) {
    // The window was registered before Nastav and show, so a failure in either must take the entry
    // back, or the project would keep a pointer to a deleted window.
    aProjekt.fPodklady = nullptr;
    delete okno;
    throw;
  }
}
