/*
 * Builds and runs the property dialogs of guide lines: horizontal, vertical, at an angle, and the
 * circle. The base form makes the two groups of fields and handles the starting point, and the
 * derived forms add their own rows. Nastav has to come before the dialog is shown, as it stores
 * the edited line and fills the fields. On OK the base reads the fields into a temporary line,
 * leaving the kind's own values to NactiVlastniHodnoty, and only then copies it to the edited one.
 * InstalujFormulareVodicichCar registers the factory that creates these dialogs.
 */
#include "app/VodiciCaryDialogy.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numbers>

namespace {

// Radians per degree: multiplying turns degrees into radians (90 gives about 1.5708), dividing
// goes back.
constexpr Double StupneNaRad = std::numbers::pi / 180;

QHBoxLayout* RadekDialogu(QVBoxLayout* aSkupina, const QString& aPopisek, QWidget* aPrvek) {
  auto* radek = new QHBoxLayout;
  auto* l = new QLabel(aPopisek);
  l->setBuddy(aPrvek);
  // Captions up to 110 wide let the edits of all rows start in one column; a longer one pushes its
  // own edit to the right.
  l->setMinimumWidth(110);
  radek->addWidget(l);
  radek->addWidget(aPrvek, 1);
  aSkupina->addLayout(radek);
  return radek;
}

// The shortest text that gives the value back, in the user's notation.
void ZobrazHodnotu(QLineEdit* aEdit, Double aHodnota) { aEdit->setText(FloatToStr(aHodnota)); }

}  // namespace

// --- common part ---

TVodiciCaraForm::TVodiciCaraForm(const QString& aTitulek, const QString& aNastaveni, QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(aTitulek);
  NastavKontextNapovedy(*this, 397);
  gNastaveni = new QGroupBox(aNastaveni, pHlavni);
  // Starts empty: derived constructors add their rows after this one has run, and these still
  // appear above the starting point because the group already has its place.
  fNastaveni = new QVBoxLayout(gNastaveni);
  gVychoziBod = new QGroupBox(tr("Výchozí bod:"), pHlavni);
  auto* bod = new QVBoxLayout(gVychoziBod);
  eStredX = PojmenovanyEdit(QStringLiteral("eStredX"));
  eStredY = PojmenovanyEdit(QStringLiteral("eStredY"));
  RadekDialogu(bod, tr("Souřadnice X:"), eStredX);
  RadekDialogu(bod, tr("Souřadnice Y:"), eStredY);
  auto* svisle = new QVBoxLayout(pHlavni);
  svisle->addWidget(gNastaveni);
  svisle->addWidget(gVychoziBod);
  btnOk->setText(tr("&OK"));
  // Only the width: the layout gives the height once each dialog has added its rows, which
  // a size asked for here would miss.
  resize(440, 0);
}

QLineEdit* TVodiciCaraForm::PridejEdit(QVBoxLayout* aSkupina, const QString& aPopisek, const QString& aJmeno) {
  QLineEdit* e = PojmenovanyEdit(aJmeno);
  RadekDialogu(aSkupina, aPopisek, e);
  return e;
}

void TVodiciCaraForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // A derived form that sets no fHlavniEdit keeps the focus Qt gives it.
  if (!fHlavniEdit) return;
  fHlavniEdit->setFocus(Qt::OtherFocusReason);
  fHlavniEdit->selectAll();
}

bool TVodiciCaraForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::KeyPress) {
    auto* klavesa = static_cast<QKeyEvent*>(aUdalost);
    auto* prvek = qobject_cast<QLineEdit*>(aObjekt);
    // Only edits of this dialog count, and only a plain Enter. The keypad modifier is masked out
    // because Qt sets it for the Enter of the numeric keypad, while Shift or Ctrl with Enter goes
    // on to the base class.
    if (prvek && prvek->window() == this && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) &&
        !(klavesa->modifiers() & ~Qt::KeypadModifier)) {
      btnOk->click();
      // Consumed, so the same key press does not also reach the edit or a default button.
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

void TVodiciCaraForm::NastavStred(const tVodiciCara& aCara) {
  ZobrazHodnotu(eStredX, aCara.StredX);
  ZobrazHodnotu(eStredY, aCara.StredY);
}

void TVodiciCaraForm::aOkExecute() {
  tVodiciCara* zdroj = DejZdroj();
  // With no line to write to, OK does nothing and the dialog stays open.
  if (!zdroj) return;
  // A bad value raises and leaves the edited line untouched.
  std::unique_ptr<tVodiciCara> docasna = VytvorVodiciCaru(zdroj->DejDruh());
  docasna->StredX = DesetinneCisloZEdituSUpravou(eStredX, true);
  docasna->StredY = DesetinneCisloZEdituSUpravou(eStredY, true);
  // The temporary was made of the source's own kind, which is what lets the derived forms use
  // static_cast on it.
  NactiVlastniHodnoty(*docasna);
  // The copy and the modal result come last: an exception from any field above skips both, so the
  // dialog is not closed and the typed text remains.
  zdroj->Assign(docasna.get());
  NastavModalResult(mrOk);
}

// --- horizontal and vertical ---

TVodiciCaraOsovaForm::TVodiciCaraOsovaForm(const QString& aTitulek, QWidget* aParent)
    : TVodiciCaraForm(aTitulek, tr("Nastavení vodicí čáry:"), aParent) {
  eVzdalenost = PridejEdit(fNastaveni, tr("Vzdálenost:"), QStringLiteral("eVzdalenost"));
  eObeStrany = new QCheckBox(tr("Zobrazit čáru na obou stranách (ignorovat znaménko)"), gNastaveni);
  eObeStrany->setObjectName(QStringLiteral("eObeStrany"));
  fNastaveni->addWidget(eObeStrany);
  fHlavniEdit = eVzdalenost;
}

void TVodiciCaraOsovaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt*) {
  // A cast to a reference raises std::bad_cast for a line of another kind instead of giving null.
  // The pointer itself must not be null.
  Zdroj = &dynamic_cast<tVodiciCaraOsova&>(*aVodiciCara);
  Programove = true;
  NastavStred(*Zdroj);
  ZobrazHodnotu(eVzdalenost, Zdroj->Vzdalenost);
  eObeStrany->setChecked(Zdroj->ObeStrany);
  Programove = false;
}

void TVodiciCaraOsovaForm::NactiVlastniHodnoty(tVodiciCara& aCara) {
  auto& c = static_cast<tVodiciCaraOsova&>(aCara);
  c.Vzdalenost = DesetinneCisloZEdituSUpravou(eVzdalenost, true);
  c.ObeStrany = eObeStrany->isChecked();
}

TVodiciCaraVodorovnaPrimkaForm::TVodiciCaraVodorovnaPrimkaForm(QWidget* aParent)
    : TVodiciCaraOsovaForm(tr("Vodicí čára - vodorovná přímka"), aParent) {}

void TVodiciCaraVodorovnaPrimkaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) {
  // Narrower than the base's check, which would take any tVodiciCaraOsova: a line of a different
  // kind is refused here, before a field is filled.
  TVodiciCaraOsovaForm::Nastav(&dynamic_cast<tVodiciCaraVodorovnaPrimka&>(*aVodiciCara), aProjekt);
}

TVodiciCaraSvislaPrimkaForm::TVodiciCaraSvislaPrimkaForm(QWidget* aParent)
    : TVodiciCaraOsovaForm(tr("Vodicí čára - svislá přímka"), aParent) {}

void TVodiciCaraSvislaPrimkaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) {
  TVodiciCaraOsovaForm::Nastav(&dynamic_cast<tVodiciCaraSvislaPrimka&>(*aVodiciCara), aProjekt);
}

// --- at an angle ---

TVodiciCaraSikmaPrimkaForm::TVodiciCaraSikmaPrimkaForm(QWidget* aParent)
    : TVodiciCaraForm(tr("Vodicí čára - přímka pod zadaným úhlem"), tr("Nastavení vodicí čáry:"), aParent) {
  eUhel = PridejEdit(fNastaveni, tr("Úhel [°]:"), QStringLiteral("eUhel"));
  eVzdalenost = PridejEdit(fNastaveni, tr("Vzdálenost:"), QStringLiteral("eVzdalenost"));
  fHlavniEdit = eVzdalenost;
  eObeStrany = new QCheckBox(tr("Zobrazit čáru na obou stranách (ignorovat znaménko úhlu)"), gNastaveni);
  eObeStrany->setObjectName(QStringLiteral("eObeStrany"));
  fNastaveni->addWidget(eObeStrany);

  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(new QLabel(tr("Podle rastru:")));
  // The index in fTlacitka is also the index of the button's picture in imgOtaceni: 0 and 1 for
  // the grid axes, 2 and 3 for the angles of the marked element. showEvent relies on this, so both
  // orders have to change together.
  aPodleRastru0 = PridejAkci(QStringLiteral("aPodleRastru0"), tr("Otočit podle hlavní osy rastru"), fTlacitka[0]);
  aPodleRastru1 = PridejAkci(QStringLiteral("aPodleRastru1"), tr("Otočit podle vedlejší osy rastru"), fTlacitka[1]);
  tlacitka->addWidget(fTlacitka[0]);
  tlacitka->addWidget(fTlacitka[1]);
  tlacitka->addSpacing(16);
  lPodlePrvku = new QLabel(tr("Podle prvku:"));
  lPodlePrvku->setObjectName(QStringLiteral("lPodlePrvku"));
  // Room for the longer caption it gets at a vertex.
  lPodlePrvku->setMinimumWidth(lPodlePrvku->fontMetrics().horizontalAdvance(
      QCoreApplication::translate("tOtaceniPodlePrvku", "Podle stran prvku:")));
  tlacitka->addWidget(lPodlePrvku);
  aPodlePrvku0 = PridejAkci(QStringLiteral("aPodlePrvku0"), tr("Otočit podle označeného prvku"), fTlacitka[2]);
  aPodlePrvku1 = PridejAkci(QStringLiteral("aPodlePrvku1"), tr("Otočit podle označeného prvku"), fTlacitka[3]);
  tlacitka->addWidget(fTlacitka[2]);
  tlacitka->addWidget(fTlacitka[3]);
  tlacitka->addStretch(1);
  fNastaveni->addLayout(tlacitka);

  // The row of buttons can need more than the base's width of 440, more still with longer
  // translated captions, so the dialog grows to what its contents require and never shrinks.
  resize(std::max(width(), minimumSizeHint().width()), height());

  connect(aPodleRastru0, &QAction::triggered, this, [this] { aPodleRastru0Execute(); });
  connect(aPodleRastru1, &QAction::triggered, this, [this] { aPodleRastru1Execute(); });
  connect(aPodlePrvku0, &QAction::triggered, this, [this] { aPodlePrvku0Execute(); });
  connect(aPodlePrvku1, &QAction::triggered, this, [this] { aPodlePrvku1Execute(); });
}

QAction* TVodiciCaraSikmaPrimkaForm::PridejAkci(const QString& aJmeno, const QString& aText, QToolButton*& aTlacitko) {
  auto* a = new QAction(aText, this);
  a->setObjectName(aJmeno);
  a->setToolTip(aText);
  aTlacitko = new QToolButton(gNastaveni);
  // Drops the leading letter of the action's name: aPodleRastru0 gets the button btnPodleRastru0.
  aTlacitko->setObjectName(QStringLiteral("btn") + aJmeno.mid(1));
  // The button takes its icon, tooltip and enabled state from the action, so showEvent has to
  // change only the actions.
  aTlacitko->setDefaultAction(a);
  aTlacitko->setToolButtonStyle(Qt::ToolButtonIconOnly);
  aTlacitko->setIconSize(imgOtaceni.Velikost);
  aTlacitko->setFixedSize(imgOtaceni.Velikost + QSize(6, 6));
  return a;
}

void TVodiciCaraSikmaPrimkaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) {
  Zdroj = &dynamic_cast<tVodiciCaraSikmaPrimka&>(*aVodiciCara);
  // May be null; the grid buttons are then disabled and show blank pictures.
  fProjekt = aProjekt;
  Programove = true;
  NastavStred(*Zdroj);
  ZobrazHodnotu(eUhel, Zdroj->Uhel);
  ZobrazHodnotu(eVzdalenost, Zdroj->Vzdalenost);
  eObeStrany->setChecked(Zdroj->ObeStrany);
  Programove = false;
}

void TVodiciCaraSikmaPrimkaForm::NactiVlastniHodnoty(tVodiciCara& aCara) {
  auto& c = static_cast<tVodiciCaraSikmaPrimka&>(aCara);
  c.Uhel = DesetinneCisloZEdituSUpravou(eUhel, true);
  c.Vzdalenost = DesetinneCisloZEdituSUpravou(eVzdalenost, true);
  c.ObeStrany = eObeStrany->isChecked();
}

void TVodiciCaraSikmaPrimkaForm::PridejObrazkyRastru() {
  // Goes through fProjekt without a check, so the caller must have tested it. The pictures are
  // added in the order of buttons 0 and 1: a grid turned by 30 degrees gives 30 and 120.
  const Double otoceni = fProjekt->Rastr->OtoceniStupne;
  for (const Double u : {otoceni, otoceni + 90})
    PridejObrazekUhlu(imgOtaceni, font(), u * StupneNaRad, Qt::black, 3);
}

void TVodiciCaraSikmaPrimkaForm::showEvent(QShowEvent* aUdalost) {
  TVodiciCaraForm::showEvent(aUdalost);
  // The pictures are made anew at every show, since the grid and the marked element may have
  // changed; without the clearing, those of the last show would keep the first places.
  imgOtaceni.Obrazky.clear();
  if (fProjekt) PridejObrazkyRastru();
  PodlePrvku.ZjistiUhlyPodlePrvku(fProjekt);
  for (size_t i = 0; i < 2; ++i) {
    if (!PodlePrvku.UhlyPlatne[i]) continue;
    // Fills the list up so that the next picture gets index i + 2. With no project and only the
    // second angle valid, three blanks go in and the picture lands at 3, the place of its button.
    DoplnPrazdneObrazky(&imgOtaceni, static_cast<Integer>(i) + 2);
    // The other of the two angles. At a vertex both sides are drawn, this button's in black and
    // the other in gray, which shows the side each button follows.
    const size_t j = 1 - i;
    if (PodlePrvku.UhlyPlatne[j] && PodlePrvku.PodleBodu)
      PridejObrazekUhlu(imgOtaceni, font(), PodlePrvku.UhlyRad[i], Qt::black, 3, true, PodlePrvku.UhlyRad[j],
                        Qt::gray, 1);
    else
      PridejObrazekUhlu(imgOtaceni, font(), PodlePrvku.UhlyRad[i], Qt::black, 3);
  }
  // A button without an angle to offer shows a blank picture, not its name cut to its size.
  QPixmap prazdny(imgOtaceni.Velikost);
  prazdny.fill(Qt::transparent);
  for (size_t i = 0; i < fTlacitka.size(); ++i) {
    QIcon ikona(prazdny);
    // The list is shorter than the row of buttons when the element gives no angle; the remaining
    // buttons keep the blank.
    if (i < imgOtaceni.Obrazky.size()) ikona = QIcon(QPixmap::fromImage(imgOtaceni.Obrazky[i]));
    fTlacitka[i]->defaultAction()->setIcon(ikona);
  }
  aPodleRastru0->setEnabled(fProjekt != nullptr);
  aPodleRastru1->setEnabled(fProjekt != nullptr);
  aPodlePrvku0->setEnabled(PodlePrvku.UhlyPlatne[0]);
  aPodlePrvku1->setEnabled(PodlePrvku.UhlyPlatne[1]);
  lPodlePrvku->setEnabled(PodlePrvku.UhlyPlatne[0] || PodlePrvku.UhlyPlatne[1]);
  PodlePrvku.NastavPopisek(lPodlePrvku);
  eVzdalenost->selectAll();
  NastavFokusBezChyby(eVzdalenost);
}

void TVodiciCaraSikmaPrimkaForm::NastavUhel(Double aStupne) {
  // Only the text changes; the line gets the angle on OK. The second grid axis can pass a full
  // turn, 350 + 90 = 440, which is the same direction as 80, so the angle is reduced first.
  eUhel->setText(Format(QStringLiteral("%g"), {ZredukujUhelStupne(aStupne)}));
  eUhel->selectAll();
  NastavFokusBezChyby(eUhel);
}

void TVodiciCaraSikmaPrimkaForm::aPodleRastru0Execute() {
  if (fProjekt) NastavUhel(fProjekt->Rastr->OtoceniStupne);
}

void TVodiciCaraSikmaPrimkaForm::aPodleRastru1Execute() {
  if (fProjekt) NastavUhel(fProjekt->Rastr->OtoceniStupne + 90);
}

void TVodiciCaraSikmaPrimkaForm::aPodlePrvku0Execute() {
  // The element's angles come in radians while the edit holds degrees: 0.7854 becomes about 45.
  // The test repeats what the disabled button already ensures, for a direct call of the method.
  if (PodlePrvku.UhlyPlatne[0]) NastavUhel(PodlePrvku.UhlyRad[0] / StupneNaRad);
}

void TVodiciCaraSikmaPrimkaForm::aPodlePrvku1Execute() {
  if (PodlePrvku.UhlyPlatne[1]) NastavUhel(PodlePrvku.UhlyRad[1] / StupneNaRad);
}

// --- circle ---

TVodiciCaraKruzniceForm::TVodiciCaraKruzniceForm(QWidget* aParent)
    : TVodiciCaraForm(tr("Vodicí čára - kružnice podle zadané vzdálenosti"), tr("Nastavení vodicí kružnice:"),
                      aParent) {
  ePolomer = PridejEdit(fNastaveni, tr("Vzdálenost (poloměr):"), QStringLiteral("ePolomer"));
  fHlavniEdit = ePolomer;
}

void TVodiciCaraKruzniceForm::Nastav(tVodiciCara* aVodiciCara, tProjekt*) {
  Zdroj = &dynamic_cast<tVodiciCaraKruznice&>(*aVodiciCara);
  Programove = true;
  NastavStred(*Zdroj);
  ZobrazHodnotu(ePolomer, Zdroj->Polomer);
  Programove = false;
}

void TVodiciCaraKruzniceForm::NactiVlastniHodnoty(tVodiciCara& aCara) {
  static_cast<tVodiciCaraKruznice&>(aCara).Polomer = DesetinneCisloZEdituSUpravou(ePolomer, true);
}

// The dialogs are made without a parent, so the returned pointer is their only owner. A new kind
// of guide line needs its case here.
std::unique_ptr<QDialog> VytvorFormularVodiciCary(tDruhVodiciCary aDruh) {
  switch (aDruh) {
    case vCaraVodorovnaPrimka:
      return std::make_unique<TVodiciCaraVodorovnaPrimkaForm>();
    case vCaraSvislaPrimka:
      return std::make_unique<TVodiciCaraSvislaPrimkaForm>();
    case vCaraSikmaPrimka:
      return std::make_unique<TVodiciCaraSikmaPrimkaForm>();
    case vCaraKruznice:
      return std::make_unique<TVodiciCaraKruzniceForm>();
  }
  // Reached only by a value outside the four kinds above; the caller has to expect null.
  return nullptr;
}

// Hands over just the function, and no dialog is created yet. It has to run before the first guide
// line dialog is asked for.
void InstalujFormulareVodicichCar() { NastavTovarnuFormularuVodicichCar(VytvorFormularVodiciCary); }
