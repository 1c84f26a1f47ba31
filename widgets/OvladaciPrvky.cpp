/*
 * Fills, reads and builds the controls of dialogs that edit several elements at once. The Vice
 * helpers take two values, show them when they agree and otherwise leave the control empty,
 * unchecked or grey; the mask readers skip a grey box, so a difference nobody touched survives the
 * write-back. Where aObratit is used, filling and reading a box must be given the same one.
 * Sliders carry their hidden mark themselves, and a flag owned by the caller is raised while one
 * control sets another. The builders return widgets without a parent, for the caller's layout to
 * adopt.
 */
#include "widgets/OvladaciPrvky.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "widgets/BarevnyVzorek.h"

namespace {

// The mark is a dynamic property of the slider, so it lives as long as the slider and needs no
// subclass.
const char* const VlastnostSkryty = "PosuvnikSkryty";

// Grey without letting the user click the box grey himself when he may not: a grey
// box needs the third state, which is taken back once the box leaves grey.
void NastavSedy(QCheckBox* aBox) {
  // A box that is already grey needs nothing more, and no second handler gets connected to it.
  if (aBox->checkState() == Qt::PartiallyChecked) return;
  // Has to be read before the next line, because setting the partial state switches the third
  // state on by itself.
  const bool povoleno = aBox->isTristate();
  aBox->setCheckState(Qt::PartiallyChecked);
  if (povoleno) return;
  // The handler disconnects itself, yet its connection is known only once connect returns; the
  // shared pointer lets the lambda read it later.
  auto spojeni = std::make_shared<QMetaObject::Connection>();
  *spojeni = QObject::connect(aBox, &QCheckBox::stateChanged, aBox, [aBox, spojeni](int aStav) {
    if (aStav == Qt::PartiallyChecked) return;
    // Clicks now alternate between checked and unchecked only.
    aBox->setTristate(false);
    QObject::disconnect(*spojeni);
  });
}

// aZaskrtnout counts only when the values agree; otherwise the box turns grey whatever it says.
void NastavStav(QCheckBox* aBox, bool aStejne, bool aZaskrtnout) {
  if (aStejne)
    aBox->setCheckState(aZaskrtnout ? Qt::Checked : Qt::Unchecked);
  else
    NastavSedy(aBox);
}

void NastavRadio(QRadioButton* aRadio, bool aZaskrtnout) {
  if (!aRadio) return;
  // A checked radio of an exclusive group cannot be cleared directly.
  const bool vylucny = aRadio->autoExclusive();
  aRadio->setAutoExclusive(false);
  // With exclusivity off, checking this radio does not clear its siblings either, so the caller
  // has to set both radios of a pair.
  aRadio->setChecked(aZaskrtnout);
  aRadio->setAutoExclusive(vylucny);
}

// The tolerance is relative above magnitude 1 and 1e-12 below it: 0.1 + 0.2 agrees with 0.3, and
// around 1,000,000 a difference up to about 1e-6 is ignored. A NaN agrees with nothing, not even
// itself.
bool Shodne(double aA, double aB) {
  return std::abs(aA - aB) <= std::max(1e-12, 1e-12 * std::max(std::abs(aA), std::abs(aB)));
}

}  // namespace

// Affects only what clicks can reach; a box already grey stays grey. Allow the third state before
// filling the boxes, or NastavSedy takes it back once a box leaves grey.
void PovolSedeCheckBoxy(std::initializer_list<QCheckBox*> aBoxy, bool aPovolit) {
  for (QCheckBox* box : aBoxy)
    if (box) box->setTristate(aPovolit);
}

void NastavCheckBoxVice(QCheckBox* aBox, bool aHodnota, bool aHodnota2) {
  if (aBox) NastavStav(aBox, aHodnota == aHodnota2, aHodnota);
}

// aPovolitSedy only adds the permission and leaves an earlier one alone when false. With aObratit,
// two true values clear the box and two false ones check it.
void NastavCheckBoxViceInverzne(QCheckBox* aBox, bool aHodnota, bool aHodnota2, bool aPovolitSedy, bool aObratit) {
  if (!aBox) return;
  if (aPovolitSedy) aBox->setTristate(true);
  NastavStav(aBox, aHodnota == aHodnota2, aHodnota != aObratit);
}

void NastavCheckBoxViceBity(QCheckBox* aBox, uint32_t aMaska, uint32_t aVsechnyBity, uint32_t aNektereBity,
                            bool aPovolitSedy, bool aObratit) {
  if (!aBox) return;
  // A bit that only some elements have is missing from the AND but present in the OR. Flag words 5
  // and 4 give AND 4 and OR 5: mask 4 checks the box, mask 1 greys it.
  const bool a = (aMaska & aVsechnyBity) != 0;
  const bool b = (aMaska & aNektereBity) != 0;
  // Goes before the state, since NastavSedy decides by it whether to take the third state back
  // later.
  aBox->setTristate(aPovolitSedy);
  NastavStav(aBox, a == b, a != aObratit);
}

void NastavRadioButtonyVice(QRadioButton* aNe, QRadioButton* aAno, bool aHodnota, bool aHodnota2) {
  const bool stejne = aHodnota == aHodnota2;
  NastavRadio(aNe, stejne && !aHodnota);
  NastavRadio(aAno, stejne && aHodnota);
}

void ZobrazDesetinneCisloVice(QLineEdit* aEdit, double aA, double aB) {
  if (aEdit) aEdit->setText(Shodne(aA, aB) ? FloatToStr(aA) : QString());
}

void ZobrazTextVice(QLineEdit* aEdit, const QString& aText, const QString& aText2) {
  if (aEdit) aEdit->setText(aText == aText2 ? aText : QString());
}

// In an editable combo the text goes to its edit line; a fixed list only selects an item with that
// text and otherwise keeps its selection.
void ZobrazDesetinneCisloVComboVice(QComboBox* aCombo, double aA, double aB) {
  if (aCombo) aCombo->setCurrentText(Shodne(aA, aB) ? FloatToStr(aA) : QString());
}

void ZobrazTextVComboVice(QComboBox* aCombo, const QString& aText, const QString& aText2) {
  if (aCombo) aCombo->setCurrentText(aText == aText2 ? aText : QString());
}

// Colours that differ are passed on as 0.
void NastavBarvuVice(tBarva* aVzorek, TAlphaColor aBarva, TAlphaColor aBarva2) {
  if (aVzorek) aVzorek->NastavBarvaBgra(aBarva == aBarva2 ? aBarva : 0);
}

void PrevezmiCheckBoxDoMasky(uint32_t& aMaska, QCheckBox* aBox, uint32_t aBity, bool aObratit) {
  if (!aBox || aBox->checkState() == Qt::PartiallyChecked) return;
  // With mask 5 and bits 4, an unchecked box gives 1; with bits 2, a checked one gives 7. aObratit
  // swaps the two cases.
  if (aBox->isChecked() != aObratit)
    aMaska |= aBity;
  else
    aMaska &= ~aBity;
}

void PrevezmiCheckBoxDoMaskyBytu(uint8_t& aMaska, QCheckBox* aBox, uint8_t aBity, bool aObratit) {
  // A uint32_t reference cannot bind to a byte, hence the copy. Its upper bits stay zero, so the
  // cast back loses nothing.
  uint32_t maska = aMaska;
  PrevezmiCheckBoxDoMasky(maska, aBox, aBity, aObratit);
  aMaska = static_cast<uint8_t>(maska);
}

void NastavTriStav(QCheckBox* aBox, uint8_t aKod) {
  switch (aKod) {
    case 1: aBox->setCheckState(Qt::Unchecked); break;
    case 2: aBox->setCheckState(Qt::Checked); break;
    default: NastavSedy(aBox); break;
  }
}

// Gives back codes 1 and 2 as NastavTriStav took them; another code, say 7, comes back as 0. The
// box must exist.
uint8_t DejTriStav(QCheckBox* aBox) {
  switch (aBox->checkState()) {
    case Qt::Unchecked: return 1;
    case Qt::Checked: return 2;
    default: return 0;
  }
}

// The slider keeps its value and stays enabled, so ask JePosuvnikSkryty before taking the value as
// meant.
void SkryjPosuvnik(QSlider* aPosuvnik) {
  aPosuvnik->setProperty(VlastnostSkryty, true);
  aPosuvnik->setStyleSheet(QStringLiteral("QSlider::handle { background: transparent; border: none; }"));
}

void ZobrazPosuvnik(QSlider* aPosuvnik, int32_t aPozice) {
  // Cleared before setValue, so that handlers of the value change already see the slider as shown.
  aPosuvnik->setProperty(VlastnostSkryty, false);
  aPosuvnik->setStyleSheet(QString());
  aPosuvnik->setValue(aPozice);
}

// A slider that was never hidden has no such property, and the invalid value reads as false.
bool JePosuvnikSkryty(const QSlider* aPosuvnik) { return aPosuvnik->property(VlastnostSkryty).toBool(); }

void NastavEdityJenProCteni(std::initializer_list<QWidget*> aPrvky, bool aJenProCteni) {
  for (QWidget* prvek : aPrvky) {
    auto* edit = qobject_cast<QLineEdit*>(prvek);
    // Other controls in the list, and null ones, are passed over.
    if (!edit) continue;
    edit->setReadOnly(aJenProCteni);
    QPalette paleta = edit->palette();
    const QWidget* rodic = edit->parentWidget();
    paleta.setColor(QPalette::Base, aJenProCteni && rodic ? rodic->palette().color(rodic->backgroundRole())
                                                          : QApplication::palette().color(QPalette::Base));
    edit->setPalette(paleta);
  }
}

void NastavPosuvnikZEditu(bool& aProgramove, QSlider* aPosuvnik, QLineEdit* aEdit) {
  if (!aPosuvnik || !aEdit) return;
  // The earlier state is put back instead of false, so a call made while the flag is already up
  // does not lower it.
  const bool puvodne = aProgramove;
  aProgramove = true;
  try {
    // Halves go to the even number (2.5 to 2, 3.5 to 4), and setValue keeps the result within the
    // slider's range.
    aPosuvnik->setValue(static_cast<int>(std::nearbyint(VyhodnotVyraz(aEdit->text()))));
  } catch (const Exception&) {
    // A half-typed value leaves the slider where it is.
  }
  aProgramove = puvodne;
}

void NastavEditZPosuvniku(bool& aProgramove, QLineEdit* aEdit, QSlider* aPosuvnik) {
  if (!aPosuvnik || !aEdit) return;
  const bool puvodne = aProgramove;
  aProgramove = true;
  aEdit->setText(IntToStr(aPosuvnik->value()));
  aProgramove = puvodne;
}

double FaktorZPosuvniku(const QSlider* aPosuvnik, double aZaklad) {
  // Without a usable scale the factor is the neutral 1; an empty range would also make h zero.
  if (!aPosuvnik || aPosuvnik->minimum() >= aPosuvnik->maximum() || aZaklad == 0) return 1;
  const double p = std::clamp(aPosuvnik->value(), aPosuvnik->minimum(), aPosuvnik->maximum());
  const double h = (aPosuvnik->maximum() - aPosuvnik->minimum()) / 2.0;
  // On a 0 to 100 slider with base 2, h is 50: position 0 gives 0.5, 50 gives 1, 75 about 1.41 and
  // 100 gives 2.
  return std::pow(aZaklad, (p - h) / h);
}

double FaktorZPosuvnikuKolem(const QSlider* aPosuvnik, double aStred, double aZaklad) {
  if (!aPosuvnik || aPosuvnik->minimum() >= aPosuvnik->maximum() || aZaklad == 0) return 1;
  const int32_t min = aPosuvnik->minimum(), max = aPosuvnik->maximum();
  // A centre equal to the maximum is refused too, as it would divide by zero below.
  if (aStred < min || aStred >= max) aStred = (max - min) / 2.0;
  const double p = std::clamp(aPosuvnik->value(), min, max);
  // Range 0 to 300, centre 100, base 4: 100 gives 1, 300 gives 4 and 0 gives 4^-0.5 = 0.5.
  return std::pow(aZaklad, (p - aStred) / (max - aStred));
}

void NastavPosuvnikZFaktoru(QSlider* aPosuvnik, double aFaktor, double aStred, double aZaklad) {
  if (!aPosuvnik || aPosuvnik->minimum() >= aPosuvnik->maximum() || aZaklad == 0 || aFaktor <= 0) return;
  const int32_t max = aPosuvnik->maximum();
  // Inverse of FaktorZPosuvnikuKolem for the same centre and base. Range 0 to 100, centre 50, base
  // 2: factor 1.5 gives 79.25, cut to 79, and factor 4 gives 150, which setValue limits to 100.
  aPosuvnik->setValue(static_cast<int>(std::trunc(aStred + std::log(aFaktor) / std::log(aZaklad) * (max - aStred))));
}

void RestartujCasovac(QTimer* aCasovac) {
  if (aCasovac) aCasovac->start();
}

QCheckBox* PojmenovanyBox(const QString& aJmeno, const QString& aText, const QString& aNapoveda) {
  auto* b = new QCheckBox(aText);
  b->setObjectName(aJmeno);
  b->setToolTip(aNapoveda);
  return b;
}

QPushButton* PojmenovaneTlacitko(const QString& aJmeno, const QString& aText, const QString& aNapoveda) {
  auto* b = new QPushButton(aText);
  b->setObjectName(aJmeno);
  b->setToolTip(aNapoveda);
  // Buttons in a QDialog are auto-default, so Enter in an edit box could otherwise press this one.
  b->setAutoDefault(false);
  return b;
}

QLineEdit* PojmenovanyEdit(const QString& aJmeno, const QString& aNapoveda) {
  auto* e = new QLineEdit;
  e->setObjectName(aJmeno);
  e->setToolTip(aNapoveda);
  return e;
}

void ZobrazNezaporneCislo(QLineEdit* aEdit, double aHodnota) {
  // Zero counts as a given number and is shown.
  aEdit->setText(aHodnota < 0 ? QString() : FloatToStr(aHodnota));
}

double DejCisloZEditu(QLineEdit* aEdit) {
  const QString text = aEdit->text().trimmed();
  if (text.isEmpty()) return -1;
  try {
    return VyhodnotVyraz(text);
  } catch (const EAbort&) {
    // Stands before the general handler, so that an abort passes on without a message or a change
    // of focus.
    throw;
  } catch (const Exception& e) {
    // Done before the message, because the call below must not return: the function has no value
    // to give after it.
    aEdit->setFocus();
    aEdit->selectAll();
    ZobrazZpravuAPrerus(e.Message);
  }
}

QGroupBox* SkupinaPrvku(const QString& aNadpis, std::initializer_list<QWidget*> aPrvky) {
  auto* g = new QGroupBox(aNadpis);
  auto* r = new QVBoxLayout(g);
  // Adding a control makes the group its parent and owner.
  for (QWidget* w : aPrvky) r->addWidget(w);
  r->addStretch(1);
  return g;
}

namespace {

// The controls in a row or a column without margins, the free space after them.
template <class tRozvrzeni>
QWidget* RadaPrvku(std::initializer_list<QWidget*> aPrvky) {
  auto* w = new QWidget;
  auto* r = new tRozvrzeni(w);
  r->setContentsMargins(0, 0, 0, 0);
  for (QWidget* p : aPrvky) r->addWidget(p);
  r->addStretch(1);
  return w;
}

}  // namespace

QWidget* RadekPrvku(std::initializer_list<QWidget*> aPrvky) { return RadaPrvku<QHBoxLayout>(aPrvky); }

QWidget* SloupecPrvku(std::initializer_list<QWidget*> aPrvky) { return RadaPrvku<QVBoxLayout>(aPrvky); }

QWidget* RozsahEditu(QLineEdit* aOd, QLineEdit* aDo) {
  // No stretch here, unlike RadekPrvku: the two boxes share the whole width of the row.
  auto* w = new QWidget;
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(aOd);
  l->addWidget(new QLabel(QStringLiteral("-")));
  l->addWidget(aDo);
  return w;
}
