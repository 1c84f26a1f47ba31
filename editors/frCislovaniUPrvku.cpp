/*
 * Edits the label format of one element or of several at once, where two records stand for the
 * values found among them. Nastav copies both records and shows a text or size only where they
 * agree. PrevezmiNastaveni then reads the controls into fPrecteno, and ZapisNastaveniDoPrvku
 * merges that into each target, skipping fields that were mixed and left alone. The calls must
 * come in this order, because the merge compares against the copies kept by Nastav and also looks
 * at the live controls.
 */
#include "editors/frCislovaniUPrvku.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/SeznamPisem.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/SrafovaniPorovnani.h"
#include "editors/VecForm.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The combo starts without items; Nastav fills it through PripravComboNullableBoolean, which
// depends on whether several elements are edited.
QComboBox* Styl(const QString& aJmeno) {
  auto* c = new QComboBox;
  c->setObjectName(aJmeno);
  return c;
}

}  // namespace

TfrCislovaniUPrvkuFrame::TfrCislovaniUPrvkuFrame(QWidget* aParent)
    : QGroupBox(tr("Číslování - vlastní formát:"), aParent),
      fPrvniNastaveni(std::make_unique<tCislovaniRostlinUPrvku>()),
      fDruheNastaveni(std::make_unique<tCislovaniRostlinUPrvku>()),
      fPrecteno(std::make_unique<tCislovaniRostlinUPrvku>()) {
  eZapnuto = new QCheckBox(tr("Povolit"));
  eZapnuto->setObjectName(QStringLiteral("eZapnuto"));
  eZapnuto->setToolTip(tr("Zapněte, chcete-li toto nastavení používat"));
  eOznaceni = new QLineEdit;
  eOznaceni->setObjectName(QStringLiteral("eOznaceni"));
  eOznaceni->setToolTip(tr(
      "Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně *'s pro stávající, * "
      "pro nové rostliny."));
  eBarvaPisma = new tBarva;
  eBarvaPisma->NastavCaption(tr("Barva písma"));
  eBarvaCary = new tBarva;
  eBarvaCary->NastavCaption(tr("Barva čáry"));
  for (tBarva* b : {eBarvaPisma, eBarvaCary}) {
    b->SmiBezBarvy = true;
    b->PrepniDoBgra();
  }
  eVelikostPisma = new QLineEdit;
  eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
  ePismo = new QComboBox;
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->setMaxVisibleItems(20);
  eTucne = Styl(QStringLiteral("eTucne"));
  eKurziva = Styl(QStringLiteral("eKurziva"));
  ePodtrzene = Styl(QStringLiteral("ePodtrzene"));
  eSkrtnute = Styl(QStringLiteral("eSkrtnute"));

  auto* l = new QGridLayout(this);
  l->addWidget(eZapnuto, 0, 0, 1, 2);
  l->addWidget(new QLabel(tr("Popis:")), 1, 0);
  l->addWidget(eOznaceni, 1, 1);
  l->addWidget(eBarvaPisma, 2, 0);
  l->addWidget(eBarvaCary, 2, 1);
  l->addWidget(new QLabel(tr("Velikost písma:")), 3, 0);
  l->addWidget(eVelikostPisma, 3, 1);
  l->addWidget(new QLabel(tr("Písmo:")), 4, 0);
  l->addWidget(ePismo, 4, 1);
  const std::pair<QString, QComboBox*> styly[] = {{tr("Tučné písmo:"), eTucne},
                                                  {tr("Kurzíva:"), eKurziva},
                                                  {tr("Podtržené:"), ePodtrzene},
                                                  {tr("Škrtnuté:"), eSkrtnute}};
  int r = 5;
  for (const auto& [popisek, combo] : styly) {
    l->addWidget(new QLabel(popisek), r, 0);
    l->addWidget(combo, r++, 1);
    // Lets eventFilter catch the Delete key on the four style combos.
    combo->installEventFilter(this);
  }
}

// Defined here, where tCislovaniRostlinUPrvku is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
TfrCislovaniUPrvkuFrame::~TfrCislovaniUPrvkuFrame() = default;

void TfrCislovaniUPrvkuFrame::Init() {
  // Filling an empty list selects its first font and overwrites the text, so Init belongs before
  // Nastav, which then shows the element's own font.
  if (ePismo->count() == 0) ePismo->addItems(SeznamPisem());
}

void TfrCislovaniUPrvkuFrame::Nastav(const tCislovaniRostlinUPrvku* aData1, const tCislovaniRostlinUPrvku* aData2,
                                     Boolean aVicePrvku) {
  if (!aData1) return;
  // With a single record both sides are equal, so no field counts as differing.
  if (!aData2) aData2 = aData1;
  // Copies are kept because ZapisNastaveniDoPrvku compares them later, when the target it writes
  // may be one of the very records passed in.
  fPrvniNastaveni->Assign(aData1);
  fDruheNastaveni->Assign(aData2);
  fVicePrvku = aVicePrvku;
  const tCislovaniRostlinUPrvku& a = *aData1;
  const tCislovaniRostlinUPrvku& b = *aData2;
  PovolSedeCheckBoxy({eZapnuto}, aVicePrvku);
  NastavCheckBoxVice(eZapnuto, a.Zapnuto, b.Zapnuto);
  // Differing patterns leave the box empty: "*" and "*'s" show nothing, and unless the user types
  // something each element keeps its own.
  eOznaceni->setText(a.Oznaceni == b.Oznaceni ? a.Oznaceni : QString());
  NastavBarvuVice(eBarvaPisma, a.BarvaPismaBgra, b.BarvaPismaBgra);
  NastavBarvuVice(eBarvaCary, a.BarvaCaryBgra, b.BarvaCaryBgra);
  // Cleared after the colours have been loaded, so that loading does not count as a change when
  // the merge tests Zmenil.
  eBarvaPisma->Zmenil = false;
  eBarvaCary->Zmenil = false;
  ePismo->setEditText(a.Pismo == b.Pismo ? a.Pismo : QString());
  // A size of zero or less is shown as an empty box, even when both records agree on it.
  eVelikostPisma->setText(SkoroStejne(a.VelikostPisma, b.VelikostPisma) && a.VelikostPisma > 0
                              ? FloatToStr(a.VelikostPisma)
                              : QString());
  const std::pair<QComboBox*, std::pair<tNullableBoolean, tNullableBoolean>> styly[] = {
      {eTucne, {a.Tucne, b.Tucne}},
      {eKurziva, {a.Kurziva, b.Kurziva}},
      {ePodtrzene, {a.Podtrzene, b.Podtrzene}},
      {eSkrtnute, {a.Skrtnute, b.Skrtnute}}};
  for (const auto& [combo, hodnoty] : styly) {
    // The items must exist before a value can be selected among them.
    PripravComboNullableBoolean(combo, aVicePrvku);
    NastavComboNullableBoolean(combo, hodnoty.first.Hodnota(), hodnoty.second.Hodnota());
  }
}

void TfrCislovaniUPrvkuFrame::PrevezmiNastaveni() {
  tCislovaniRostlinUPrvku& c = *fPrecteno;
  c.Vynuluj();
  // isChecked is also true for a partially checked box, so a mixed state is read as on; the merge
  // looks at checkState to leave that value out.
  c.Zapnuto = eZapnuto->isChecked();
  c.Oznaceni = eOznaceni->text();
  c.BarvaPismaBgra = eBarvaPisma->BarvaBgra();
  c.BarvaCaryBgra = eBarvaCary->BarvaBgra();
  c.Pismo = ePismo->currentText();
  c.Tucne = tNullableBoolean::ZHodnoty(DejComboNullableBoolean(eTucne));
  c.Kurziva = tNullableBoolean::ZHodnoty(DejComboNullableBoolean(eKurziva));
  c.Podtrzene = tNullableBoolean::ZHodnoty(DejComboNullableBoolean(ePodtrzene));
  c.Skrtnute = tNullableBoolean::ZHodnoty(DejComboNullableBoolean(eSkrtnute));
  // This read can raise when the other fields of fPrecteno are already replaced, so nothing may be
  // written to elements after a failure.
  c.VelikostPisma = DesetinneCisloZEditu(eVelikostPisma);
}

// May be called for one element after another, as it changes only aCil. It still reads the tick
// box, the colour pickers and the style combos, so they must not change between PrevezmiNastaveni
// and the last call.
void TfrCislovaniUPrvkuFrame::ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku* aCil) const {
  if (!aCil) return;
  const tCislovaniRostlinUPrvku& c = *fPrecteno;
  const tCislovaniRostlinUPrvku& a = *fPrvniNastaveni;
  const tCislovaniRostlinUPrvku& b = *fDruheNastaveni;
  if (eZapnuto->checkState() != Qt::PartiallyChecked) aCil->Zapnuto = c.Zapnuto;
  // An empty pattern is skipped only when several elements with different patterns are edited. If
  // both had "*" and the user cleared the box, the empty text is written.
  if (!c.Oznaceni.isEmpty() || a.Oznaceni == b.Oznaceni || !fVicePrvku) aCil->Oznaceni = c.Oznaceni;
  // A colour of 0 is written only when Zmenil is set; any other value is written regardless.
  if (c.BarvaPismaBgra != 0 || eBarvaPisma->Zmenil) aCil->BarvaPismaBgra = c.BarvaPismaBgra;
  if (c.BarvaCaryBgra != 0 || eBarvaCary->Zmenil) aCil->BarvaCaryBgra = c.BarvaCaryBgra;
  if (JeComboNullableBooleanZadano(eTucne)) aCil->Tucne = c.Tucne;
  if (JeComboNullableBooleanZadano(eKurziva)) aCil->Kurziva = c.Kurziva;
  if (JeComboNullableBooleanZadano(ePodtrzene)) aCil->Podtrzene = c.Podtrzene;
  if (JeComboNullableBooleanZadano(eSkrtnute)) aCil->Skrtnute = c.Skrtnute;
  // Works like the pattern: with sizes 0.3 and 0.5 and no positive size entered, each element
  // keeps its own size.
  if (c.VelikostPisma > 0 || SkoroStejne(a.VelikostPisma, b.VelikostPisma) || !fVicePrvku)
    aCil->VelikostPisma = c.VelikostPisma;
  if (!c.Pismo.isEmpty() || a.Pismo == b.Pismo || !fVicePrvku) aCil->Pismo = c.Pismo;
}

bool TfrCislovaniUPrvkuFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::KeyPress) {
    const auto* klavesa = static_cast<QKeyEvent*>(aUdalost);
    auto* combo = qobject_cast<QComboBox*>(aObjekt);
    // Delete without a modifier puts the combo back to Nezadano, and returning true keeps the key
    // from the combo itself. Delete on the numeric keypad carries a keypad modifier and is passed
    // on.
    if (combo && klavesa->key() == Qt::Key_Delete && klavesa->modifiers() == Qt::NoModifier) {
      combo->setCurrentIndex(combo->findData(tNullableBoolean::Nezadano));
      return true;
    }
  }
  return QGroupBox::eventFilter(aObjekt, aUdalost);
}
