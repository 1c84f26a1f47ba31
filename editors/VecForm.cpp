/*
 * Runs the shared life of a property dialog: the frame with its buttons, the selection handed
 * over, the modal run and the notices to the edited elements. Nastav has to come before Zobraz,
 * because it supplies the list that Pocet and Prvek read. OK leads to the descendant's OKClick,
 * which ends through UkonciOK; Storno and the window's own closing also arrive in done, the one
 * place that records a closing result. The combo box functions at the end stand apart from the
 * class and share the codes -1 and 255.
 */
#include "editors/VecForm.h"

#include "elements/ObjektTV.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "project/PrekresleniOkno.h"
#include "project/Prvky.h"
#include "widgets/PosuvnaPlocha.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TVecForm::TVecForm(const QString& aTitulek, QWidget* aParent) : QDialog(aParent), fTitulek(aTitulek) {
  setWindowTitle(aTitulek);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  pHlavni = new QWidget(this);
  pHlavni->setObjectName(QStringLiteral("pHlavni"));
  OKPanel = new QWidget(this);
  OKPanel->setObjectName(QStringLiteral("OKPanel"));
  pOkStorno = new QWidget(OKPanel);
  pOkStorno->setObjectName(QStringLiteral("pOkStorno"));
  OK = new QPushButton(tr("&OK"), pOkStorno);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setDefault(true);
  Storno = new QPushButton(tr("Storno"), pOkStorno);
  Storno->setObjectName(QStringLiteral("Storno"));
  // Without this Storno would become the default button when it gets the focus; now Enter stays
  // with OK.
  Storno->setAutoDefault(false);

  auto* tlacitka = new QHBoxLayout(pOkStorno);
  tlacitka->setContentsMargins(0, 0, 0, 0);
  tlacitka->addWidget(OK);
  tlacitka->addWidget(Storno);
  auto* dole = new QHBoxLayout(OKPanel);
  dole->setContentsMargins(0, 0, 0, 0);
  dole->addStretch(1);
  dole->addWidget(pOkStorno);
  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(8, 8, 8, 8);
  hlavni->addWidget(PosuvnaPlocha(pHlavni, this), 1);
  hlavni->addWidget(OKPanel);

  // A refused value or a failed write is reported here and the dialog stays open: an
  // exception must not cross Qt's signal frames.
  connect(OK, &QPushButton::clicked, this, SHlasenimChyb([this] { OKClick(); }));
  connect(Storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TVecForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  v = av;
  Okno = aOkno;
  Novy = aNovy;
  NovyAkce = aNovy;
  // The count of an earlier call goes, so the caption is recomputed every time.
  QString titulek = windowTitle();
  // Everything from the first bracket on is taken as the old count, so a caption must not contain
  // one of its own. "Text [3]" is cut to "Text" and becomes "Text [5]" for five elements, or stays
  // "Text" for one.
  const qsizetype zavorka = titulek.indexOf(u'[');
  if (zavorka >= 0) titulek = titulek.left(zavorka).trimmed();
  if (Pocet() > 1) titulek += QStringLiteral(" [%1]").arg(Pocet());
  setWindowTitle(titulek);
}

void TVecForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku* aParametry) { DalsiParametryPrvku = aParametry; }

TModalResult TVecForm::Zobraz() {
  // A dialog may be shown repeatedly, so the result of the previous run is dropped first.
  fModalResult = mrNone;
  return SpustModalne(*this);
}

void TVecForm::Zmenil() {
  for (Integer i = 0; i < Pocet(); ++i) Prvek(i)->Changed(chVlastnosti, 0, 0);
}

void TVecForm::ZacinaMenit() {
  for (Integer i = 0; i < Pocet(); ++i) Prvek(i)->Changed(chZacinaMenit, 0, 0);
}

Integer TVecForm::Pocet() const { return v ? v->GetCount() : 0; }

// Valid only after Nastav and for 0 to Pocet() - 1. Loops bounded by Pocet never get here without
// a list, since the count is then 0.
tObjektTV* TVecForm::Prvek(Integer aIndex) const { return v->GetItem(aIndex); }

tProjekt* TVecForm::Projekt() const { return Okno ? Okno->Projekt() : nullptr; }

void TVecForm::done(int aVysledek) {
  // Esc and the title bar's close button arrive as Rejected and are turned into mrCancel, so
  // callers see the same result as from Storno.
  fModalResult = aVysledek == QDialog::Rejected ? mrCancel : aVysledek;
  QDialog::done(fModalResult);
}

void TVecForm::UkonciOK() { done(mrOk); }

void TVecForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  if (!NovyAkce) return;
  // Cleared before the action is queued, so another show event cannot queue it twice.
  NovyAkce = false;
  // Posted, so that the action runs with the dialog already on screen.
  QTimer::singleShot(0, this, [this] { AkceNovehoPrvku(); });
}

// ---- yes/no combo boxes

namespace {
constexpr int NeMenit = -1;
constexpr int Nenastaveno = 255;
}  // namespace

void PripravComboNullableBoolean(QComboBox* aCombo, Boolean aVicePrvku) {
  aCombo->clear();
  if (aVicePrvku) aCombo->addItem(QCoreApplication::translate("TVecForm", "- neměnit -"), NeMenit);
  aCombo->addItem(QCoreApplication::translate("TVecForm", "- nenastaveno -"), Nenastaveno);
  aCombo->addItem(QCoreApplication::translate("TVecForm", "Ano"), 1);
  aCombo->addItem(QCoreApplication::translate("TVecForm", "Ne"), 0);
}

void NastavComboNullableBoolean(QComboBox* aCombo, Byte aPrvni, Byte aDruha) {
  aCombo->setCurrentIndex(aCombo->findData(aPrvni == aDruha ? int{aPrvni} : NeMenit));
}

// "- neměnit -" comes out as 255 too. With several elements ask JeComboNullableBooleanZadano
// first, or a value meant to stay would be overwritten as unset.
Byte DejComboNullableBoolean(const QComboBox* aCombo) {
  if (aCombo->currentIndex() < 0) return Nenastaveno;
  const int hodnota = aCombo->currentData().toInt();
  return hodnota == 0 || hodnota == 1 ? static_cast<Byte>(hodnota) : Nenastaveno;
}

Boolean JeComboNullableBooleanZadano(const QComboBox* aCombo) {
  return aCombo->currentIndex() >= 0 && aCombo->currentData().toInt() != NeMenit;
}
