/*
 * Dialogs that collect the parameters of a move, a turn, a scale or an added text and leave them
 * in public members; the elements themselves are not changed here. Each constructor builds the
 * controls, and the move and turn dialogs need their selection from Nastav before they are shown,
 * because showEvent enables the automatic action by it. On OK the boxes are read into the members
 * and the result mrOk is set last, so the caller should take the members only after mrOk. In the
 * scale dialog the three number boxes also recompute one another as the user types.
 */
#include "widgets/PosunOtoceniPrvkuForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Obalka.h"
#include "core/Vyrazy.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Vyber.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* Edit(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* e = new QLineEdit(QString::fromUtf8(aText), aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

QPushButton* Tlacitko(QWidget* aRodic, QAction* aAkce) {
  auto* b = new QPushButton(aAkce->text(), aRodic);
  // The button's name is the action's with its first letter replaced: aPosunAutomaticky gives
  // btnPosunAutomaticky.
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  b->setToolTip(aAkce->toolTip());
  QObject::connect(b, &QPushButton::clicked, aAkce, &QAction::trigger);
  // Only the enabled state follows the action later; the caption and hint are copied once. With
  // the button as context, the connection ends when the button does.
  QObject::connect(aAkce, &QAction::changed, b, [b, aAkce] { b->setEnabled(aAkce->isEnabled()); });
  return b;
}

QCheckBox* Volba(QWidget* aRodic, const char* aJmeno, const QString& aText) {
  auto* c = new QCheckBox(aText, aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  return c;
}

// The boxes stand from top to bottom in the order of the list.
void SkupinaVoleb(QGroupBox* aSkupina, std::initializer_list<QCheckBox*> aVolby) {
  auto* sloupec = new QVBoxLayout(aSkupina);
  for (QCheckBox* c : aVolby) sloupec->addWidget(c);
}

// Six decimal places, ties to even, in the user's notation.
void ZobrazZaokrouhlene(QLineEdit* aEdit, Double aHodnota) {
  // For example 1.23456789 becomes 1234567.89, rounds to 1234568 and shows as 1.234568.
  aEdit->setText(FloatToStr(std::nearbyint(aHodnota * 1e6) / 1e6));
}

// No selection object and an empty selection count the same.
Boolean MaVyber(const tVyber* v) { return v && v->GetCount() > 0; }

// The middle of the selection's envelope, times aZnamenko, into the two boxes.
void ZobrazStredVyberu(const tVyber* v, QLineEdit* x, QLineEdit* y, Double aZnamenko) {
  // Without a selection the boxes keep what they hold, including numbers typed by the user.
  if (!MaVyber(v)) return;
  const tObalka o = v->DejObalkuVsech();
  ZobrazZaokrouhlene(x, aZnamenko * o.StredX());
  ZobrazZaokrouhlene(y, aZnamenko * o.StredY());
}

}  // namespace

TPosunPrvkuForm::TPosunPrvkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Posun prvků"));
  NastavKontextNapovedy(*this, 388);
  ePosunX = Edit(pHlavni, "ePosunX", "0");
  ePosunY = Edit(pHlavni, "ePosunY", "0");
  aPosunAutomaticky = VytvorAkci(this, "aPosunAutomaticky", tr("Posun k počátku"),
                                 tr("Určí posun tak, aby prvky byly umístěny poblíž počátku souřadnic"));
  connect(aPosunAutomaticky, &QAction::triggered, this, [this] { aPosunAutomatickyExecute(); });
  // The caption warns that Undo may not take back the move of these extra objects, which is why
  // both boxes start unchecked and the user has to ask for it.
  auto* skupina = new QGroupBox(
      tr("Zároveň s prvky posunout i další objekty (posun nepůjde případně vrátit funkcí Zpět):"), pHlavni);
  ePosunoutDxf = Volba(skupina, "ePosunoutDxf", tr("Posunout připojené podklady z CADu (.DXF)"));
  ePosunoutTeren = Volba(skupina, "ePosunoutTeren", tr("Posunout všechny terénní modelace"));
  SkupinaVoleb(skupina, {ePosunoutDxf, ePosunoutTeren});
  auto* f = new QFormLayout(pHlavni);
  f->addRow(tr("Posun X (vodorovně):"), ePosunX);
  f->addRow(new QLabel(tr("Kladné hodnoty posunou prvky doprava, záporné doleva."), pHlavni));
  f->addRow(tr("Posun Y (svisle):"), ePosunY);
  f->addRow(new QLabel(tr("Kladné hodnoty posunou prvky nahoru, záporné dolů."), pHlavni));
  f->addRow(Tlacitko(pHlavni, aPosunAutomaticky));
  f->addRow(skupina);
}

void TPosunPrvkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // Checked at each showing, since the selection may have changed in between. The change of the
  // action also reaches its button through the connection made in Tlacitko.
  aPosunAutomaticky->setEnabled(MaVyber(fVyber));
}

// The sign turns the middle into an offset: a middle at (120, 80) fills in -120 and -80, and
// adding those brings it to (0, 0).
void TPosunPrvkuForm::aPosunAutomatickyExecute() { ZobrazStredVyberu(fVyber, ePosunX, ePosunY, -1); }

void TPosunPrvkuForm::aOkExecute() {
  // Takes the focus out of the edit box being typed in, so that whatever hangs on the end of its
  // editing runs before the values are read.
  btnOk->setFocus();
  PosunX = DesetinneCisloZEdituSUpravou(ePosunX, true);
  PosunY = DesetinneCisloZEdituSUpravou(ePosunY, true);
  PosunoutDxf = ePosunoutDxf->isChecked();
  PosunoutTeren = ePosunoutTeren->isChecked();
  // Comes last, when all the members already hold the new values.
  NastavModalResult(mrOk);
}

TOtoceniPrvkuForm::TOtoceniPrvkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Otočení prvků"));
  NastavKontextNapovedy(*this, 389);
  eUhel = Edit(pHlavni, "eUhel", "0");
  eStredX = Edit(pHlavni, "eStredX", "0");
  eStredY = Edit(pHlavni, "eStredY", "0");
  // The action belongs to the dialog and its button sits among the centre's boxes; showEvent runs
  // the same handler directly, without triggering the action.
  aStredDlePrvku = VytvorAkci(this, "aStredDlePrvku", tr("Střed otáčení podle prvků"),
                              tr("Určí střed otáčení podle označených prvků"));
  connect(aStredDlePrvku, &QAction::triggered, this, [this] { aStredDlePrvkuExecute(); });
  auto* stred = new QGroupBox(tr("Střed otáčení:"), pHlavni);
  auto* fs = new QFormLayout(stred);
  fs->addRow(tr("Střed otáčení - souřadnice X:"), eStredX);
  fs->addRow(tr("Střed otáčení - souřadnice Y:"), eStredY);
  fs->addRow(Tlacitko(stred, aStredDlePrvku));
  auto* f = new QFormLayout(pHlavni);
  f->addRow(tr("Úhel otočení [°]:"), eUhel);
  auto* poznamka = new QLabel(tr("Kladné hodnoty otočí prvky doleva (proti směru hodinových ručiček), "
                                             "záporné hodnoty otočí prvky doprava (po směru hodinových ručiček)."),
                              pHlavni);
  // Without wrapping, the long note would make the dialog as wide as its whole text on one line.
  poznamka->setWordWrap(true);
  f->addRow(poznamka);
  f->addRow(stred);
  auto* skupina = new QGroupBox(tr("Zároveň s prvky otočit (nepůjde vrátit funkcí Zpět):"), pHlavni);
  eOtocitTeren = Volba(skupina, "eOtocitTeren", tr("Otočit všechny terénní modelace"));
  SkupinaVoleb(skupina, {eOtocitTeren});
  f->addRow(skupina);
}

void TOtoceniPrvkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  aStredDlePrvku->setEnabled(MaVyber(fVyber));
  // Fills the centre in again at each showing, so with a selection present, coordinates typed
  // during an earlier showing are replaced. Without a selection they stay.
  aStredDlePrvkuExecute();
}

// Sign 1 keeps the coordinates as they are, since a centre is a place and not an offset.
void TOtoceniPrvkuForm::aStredDlePrvkuExecute() { ZobrazStredVyberu(fVyber, eStredX, eStredY, 1); }

void TOtoceniPrvkuForm::aOkExecute() {
  btnOk->setFocus();
  StredX = DesetinneCisloZEdituSUpravou(eStredX, true);
  StredY = DesetinneCisloZEdituSUpravou(eStredY, true);
  // Kept in degrees, with no conversion to radians or reduction to one turn here; by the note in
  // the dialog, positive angles turn anticlockwise.
  UhelStupnu = DesetinneCisloZEdituSUpravou(eUhel, true);
  OtocitTeren = eOtocitTeren->isChecked();
  NastavModalResult(mrOk);
}

TZmenaVelikostiPrvkuForm::TZmenaVelikostiPrvkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Změna velikosti prvků"));
  NastavKontextNapovedy(*this, 390);
  // Two sizes of 100 mean no change and let the new one be typed as a percentage: 150 gives the
  // coefficient 1.5.
  eVelikostPuvodni = Edit(pHlavni, "eVelikostPuvodni", "100");
  eVelikostNova = Edit(pHlavni, "eVelikostNova", "100");
  eKoeficient = Edit(pHlavni, "eKoeficient", "");
  eKoeficient->setToolTip(
      tr("Koeficient se vypočítá z původní a nové velikosti, ale můžete ho zadat i ručne"));
  auto* skupina = new QGroupBox(tr("Zároveň s prvky změnit velikost i dalších objektů (změna velikosti "
                                               "nepůjde případně vrátit funkcí Zpět):"),
                                pHlavni);
  eZmenaVelikostiDxf = Volba(skupina, "eZmenaVelikostiDxf", tr("Změnit velikost připojených podkladů z CADu (.DXF)"));
  eZmenaVelikostiTeren = Volba(skupina, "eZmenaVelikostiTeren", tr("Změnit velikost všech terénních modelací"));
  SkupinaVoleb(skupina, {eZmenaVelikostiDxf, eZmenaVelikostiTeren});
  auto* f = new QFormLayout(pHlavni);
  f->addRow(tr("Původní velikost:"), eVelikostPuvodni);
  f->addRow(tr("Nová velikost:"), eVelikostNova);
  f->addRow(tr("Koeficient:"), eKoeficient);
  f->addRow(skupina);
  // Connected after the boxes got their first texts, so those do not start a calculation; the
  // first coefficient comes from showEvent.
  connect(eVelikostPuvodni, &QLineEdit::textChanged, this, [this] { KoeficientZVelikosti(); });
  connect(eVelikostNova, &QLineEdit::textChanged, this, [this] { KoeficientZVelikosti(); });
  connect(eKoeficient, &QLineEdit::textChanged, this, [this] {
    // The flag breaks the circle: setText on one box emits textChanged, whose handler would
    // rewrite the box the user is typing in.
    if (Programove) return;
    Programove = true;
    // The starting size stays fixed and the new one follows: 80 times 1.25 gives 100. A result
    // that is not finite empties the new size.
    const Double nova = TextNaCisloBezChyby(eVelikostPuvodni->text()) * TextNaCisloBezChyby(eKoeficient->text());
    eVelikostNova->setText(std::isfinite(nova) ? FloatToStr(nova) : QString());
    Programove = false;
  });
}

void TZmenaVelikostiPrvkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The coefficient box is created empty, so it needs its value before the user sees it.
  KoeficientZVelikosti();
}

void TZmenaVelikostiPrvkuForm::KoeficientZVelikosti() {
  // The change came from the coefficient's own handler, and that box must stay as typed.
  if (Programove) return;
  Programove = true;
  const Double puvodni = TextNaCisloBezChyby(eVelikostPuvodni->text());
  // Dividing before the test for zero does no harm: a floating-point division by zero gives
  // infinity or NaN, and the next line then shows an empty box. Sizes 80 and 100 give 1.25.
  const Double k = TextNaCisloBezChyby(eVelikostNova->text()) / puvodni;
  eKoeficient->setText(puvodni != 0 && std::isfinite(k) ? FloatToStr(k) : QString());
  Programove = false;
}

void TZmenaVelikostiPrvkuForm::aOkExecute() {
  btnOk->setFocus();
  // Read again from the two sizes with the strict reader instead of from the coefficient box,
  // whose text may be empty or rounded.
  const Double puvodni = DesetinneCisloZEdituSUpravou(eVelikostPuvodni, true);
  const Double nova = DesetinneCisloZEdituSUpravou(eVelikostNova, true);
  // No coefficient, or one that would shrink every element to a point or turn it
  // inside out: the dialog stays open on the size that gives it.
  if (puvodni == 0 || !(nova / puvodni > 0)) {
    // Points to the box to correct. Sizes 100 and 0 give 0, and 100 and -50 give -0.5, so both go
    // to the new size; -100 and -50 give 0.5 and pass. The negated comparison also catches a NaN.
    NastavFokusBezChyby(puvodni == 0 ? eVelikostPuvodni : eVelikostNova);
    // Leaves before any member is written or mrOk is set, so the results of an earlier OK stay as
    // they were.
    throw Exception(tr("Hodnota (desetinné číslo) je chybně zadána."));
  }
  // Division by zero is ruled out above, and the coefficient is positive from here on.
  Koeficient = nova / puvodni;
  ZmenaVelikostiDxf = eZmenaVelikostiDxf->isChecked();
  ZmenaVelikostiTeren = eZmenaVelikostiTeren->isChecked();
  NastavModalResult(mrOk);
}

TTextKPrvkumForm::TTextKPrvkumForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Text k označeným prvkům"));
  NastavKontextNapovedy(*this, 391);
  eText = Edit(pHlavni, "eText", "");
  eVelikostPisma = Edit(pHlavni, "eVelikostPisma", "1");
  auto* f = new QFormLayout(pHlavni);
  f->addRow(tr("K označeným prvkům přidat text:"), eText);
  f->addRow(tr("Velikost písma:"), eVelikostPisma);
  // F9 presses OK from whichever box has the focus.
  btnOk->setShortcut(Qt::Key_F9);
}

void TTextKPrvkumForm::aOkExecute() {
  // Blanks around the text are dropped. An empty text is accepted as well, so the caller has to be
  // ready for one.
  vyb_Text = eText->text().trimmed();
  vyb_VelikostPisma = DesetinneCisloZEdituSUpravou(eVelikostPisma, false);
  NastavModalResult(mrOk);
}
