/*
 * Extends the common plant dialog for two kinds of planting, in rows and in groups. The
 * constructors add the rows of their own fields, Nastav shows what the selected plantings have in
 * common, and OKClick reads and checks the entries before ZapisVsem writes them to the elements.
 * Spacing and number of plants are two views of one value: a change in either box recalculates the
 * other, with the flag Programove stopping the echo. Only the spacing is stored, in whole
 * centimetres.
 */
#include "editors/oVysadby.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "editors/KombinacePrvku.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/frJednotliveRostliny.h"
#include "editors/frKreslitVe3dVyber.h"
#include "editors/frMulcovani.h"
#include "elements/RadovaVysadba.h"
#include "elements/Skupina.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <cmath>
#include <optional>

namespace {

// What the plantings show of the plant dialog and what they hide.
void PripravVysadbu(TRostlinaForm& f, const QString& aTitulek) {
  f.setWindowTitle(aTitulek);
  f.eJednoduchyObrys->setVisible(true);
  f.pRozmisteni->setVisible(true);
  f.eNeuvadetMnozstvi->setVisible(true);
  for (QCheckBox* b : {f.eKotaPresKmen, f.eKotaVzdyDovnitr}) {
    b->setEnabled(false);
    b->setVisible(false);
  }
}

// The yellow box of plants per metre or square metre, typed or picked.
QComboBox* PocetKusu(const QString& aNapoveda, const QStringList& aPolozky) {
  // Created without a parent; Qt gives it one when the row that holds it joins the dialog's
  // layout.
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("eSpon2"));
  c->setEditable(true);
  // A typed number stays in the edit line and does not become another item of the list.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setToolTip(aNapoveda);
  c->addItems(aPolozky);
  // Qt selects the first item when an empty box is filled, so without this the dialog would show a
  // number of plants that nobody entered.
  c->setCurrentIndex(-1);
  c->setStyleSheet(QStringLiteral("QComboBox { background-color: #ffff80; }"));
  return c;
}

// The spacing and the number of plants beside it, in one row of the form.
QHBoxLayout* SponAPocet(QLineEdit* eSpon, const QString& aJednotka, QComboBox* eSpon2) {
  auto* l = new QHBoxLayout;
  l->addWidget(eSpon, 1);
  l->addWidget(new QLabel(aJednotka));
  l->addWidget(eSpon2, 1);
  return l;
}

// The expression typed; none when the text is no number.
std::optional<Double> Vyraz(const QString& aText) {
  // Runs while the user is still typing, when a text is often incomplete. The failure of the
  // evaluation is turned into an empty result, and the callers then leave the other box as it was.
  try {
    return VyhodnotVyraz(aText);
  } catch (...) {
    return std::nullopt;
  }
}

// Writes the number with three significant digits unless the conversion already runs.
void ZapisPrepocet(Boolean& aProgramove, QLineEdit* aEdit, Double aHodnota) {
  // Setting the text fires the change signal at once, and the flag makes the handler of that box
  // return. Otherwise the rounded result would be converted back over the user's typing: 0.1234
  // gives 8.1, which would return as 0.123. The rollback restores the previous flag even if an
  // exception is thrown.
  const QScopedValueRollback<Boolean> programove(aProgramove, true);
  aEdit->setText(Format(QStringLiteral("%.3g"), {aHodnota}));
}

void ZapisPrepocet(Boolean& aProgramove, QComboBox* aCombo, Double aHodnota) {
  const QScopedValueRollback<Boolean> programove(aProgramove, true);
  aCombo->setEditText(Format(QStringLiteral("%.3g"), {aHodnota}));
}

// The spacing in centimetres; a filled spacing of 0 or less is refused.
SmallInt PrectiSpon(QLineEdit* eSpon) {
  // Metres become centimetres, so 0.35 is stored as 35. The text is tested as well as the number,
  // since an empty box is allowed: it means that the plantings differ, and OKClick then does not
  // use the result.
  const SmallInt spon = NaSmallInt(DesetinneCisloZEditu(eSpon) * 100);
  if (!eSpon->text().trimmed().isEmpty() && spon <= 0)
    ZobrazZpravuAPrerus(
        Format(QCoreApplication::translate("oVysadby", "Spon je špatně zadaný (%.2n m). Zadejte spon větší než 0."),
               {spon / 100.0}));
  return spon;
}

// Shows centimetres as metres, 35 as 0.35. Unequal values give an empty box, which OKClick takes
// as "leave unchanged".
void ZobrazCm(QLineEdit* aEdit, SmallInt a, SmallInt b) { aEdit->setText(a == b ? FloatToStr(a / 100.0) : QString()); }

}  // namespace

// ---- row planting

TRadovaVysadbaForm::TRadovaVysadbaForm(QWidget* aParent) : TRostlinaForm(aParent) {
  PripravVysadbu(*this, tr("Řadová výsadba"));
  NastavKontextNapovedy(*this, 147);
  NastavKontextNapovedy(*Pages->widget(0), 146);
  eTypVysadby = new QComboBox;
  eTypVysadby->setObjectName(QStringLiteral("eTypVysadby"));
  // The order is tied to the stored Typ, which is the index plus 1: the trimmed hedge has index 2
  // and Typ 3.
  eTypVysadby->addItems(
      {tr("alejová výsadba"), tr("volně rostoucí živý plot"), tr("stříhaný živý plot"), tr("popínavé rostliny")});
  eSpon = PojmenovanyEdit(QStringLiteral("eSpon"));
  eSpon2 = PocetKusu(tr("Zde vyberte nebo napište počet kusů na metr; spon se z tohoto údaje automaticky "
                        "dopočítá"),
                     {QStringLiteral("1"), FloatToStr(1.5), QStringLiteral("2"), FloatToStr(2.5), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                      QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")});
  eOmezSirka = PojmenovanyEdit(QStringLiteral("eOmezSirka"), tr("Pro jiné typy výsadby, než je stříhaný "
                                                                "živý plot, se tato hodnota neuplatní."));
  lVysadba->addRow(tr("&Typ výsadby:"), eTypVysadby);
  lVysadba->addRow(tr("&Spon:"), SponAPocet(eSpon, tr("ks/m:"), eSpon2));
  lVysadba->addRow(tr("Šířka stříhaného živého plotu:"), eOmezSirka);
  connect(eSpon, &QLineEdit::textChanged, this, [this] { eSponChange(); });
  connect(eSpon2, &QComboBox::currentTextChanged, this, [this] { eSpon2Change(); });
}

// The cast is unchecked, so this dialog may be opened only over row plantings.
tRadovaVysadba* TRadovaVysadbaForm::Vysadba(Integer aIndex) const {
  return static_cast<tRadovaVysadba*>(Prvek(aIndex));
}

void TRadovaVysadbaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  using T = tRadovaVysadba;
  const T& a = *Vysadba(0);
  // The copy is compared with the first element, and a field in which the two differ is treated as
  // mixed. It has to stay alive in kopie because b merely refers to it.
  const auto kopie = NastavZPrvku<T>(&T::Typ, &T::JednoduchyObrys, &T::JednotliveRostliny, &T::Spon, &T::OmezSirka);
  const T& b = static_cast<const T&>(*kopie);
  // A mixed type selects nothing, and OKClick then keeps the type of each element.
  eTypVysadby->setCurrentIndex(a.Typ == b.Typ ? a.Typ - 1 : -1);
  PovolSedeCheckBoxy({eJednoduchyObrys, eNeuvadetMnozstvi}, Pocet() > 1);
  NastavCheckBoxVice(eJednoduchyObrys, a.JednoduchyObrys, b.JednoduchyObrys);
  NastavCheckBoxVice(eNeuvadetMnozstvi, a.r->NeuvadetMnozstvi, b.r->NeuvadetMnozstvi);
  frJednotliveRostliny->NastavHodnotu(a.JednotliveRostliny == b.JednotliveRostliny ? a.JednotliveRostliny : -1);
  // The change signal of this box leads to eSponChange, which also fills in the number of plants
  // per metre unless Programove is set.
  ZobrazCm(eSpon, a.Spon, b.Spon);
  ZobrazCm(eOmezSirka, a.OmezSirka, b.OmezSirka);
}

// Suggests the type from the databank's plant: Vzrust 1 selects the free-growing hedge, 2 the
// climbing plants, and other values leave the choice alone. Without a plant or a databank nothing
// is suggested.
void TRadovaVysadbaForm::AkceNovehoPrvku() {
  TRostlinaForm::AkceNovehoPrvku();
  if (RostlinaPracovni->Rost < 0 || !Dreviny) return;
  const tDrevina* d = Dreviny->RStrom_P(RostlinaPracovni->Rost);
  if (!d) return;
  if (d->Cha.Vzrust == 1) eTypVysadby->setCurrentIndex(1);
  if (d->Cha.Vzrust == 2) eTypVysadby->setCurrentIndex(3);
}

void TRadovaVysadbaForm::eSponChange() {
  if (Programove) return;
  const std::optional<Double> s = Vyraz(eSpon->text());
  // A spacing of 0.25 m gives 4 plants per metre. The limits keep zero out of the division, and a
  // spacing outside them leaves the last number standing.
  if (s && *s >= 0.05 && *s < 50) ZapisPrepocet(Programove, eSpon2, 1 / *s);
}

void TRadovaVysadbaForm::eSpon2Change() {
  if (Programove) return;
  const std::optional<Double> n = Vyraz(eSpon2->currentText());
  if (n && *n >= 0.02 && *n < 50) ZapisPrepocet(Programove, eSpon, 1 / *n);
}

// The reading and the checks come before ZapisVsem, so a refused entry or an unconfirmed mulch
// leaves the plantings untouched.
void TRadovaVysadbaForm::OKClick() {
  tRostlinaObj n;
  Double nadTerenem = 0;
  if (!PrectiSpolecne(n, nadTerenem)) return;
  const SmallInt spon = PrectiSpon(eSpon);
  const SmallInt omezSirka = CentimetryZEditu(eOmezSirka);
  if (!PotvrdMulcovani(n, tr("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i vzdálenost, do "
                             "které mulčování sahá od středu výsadby, resp. poloměr kruhu, který bude "
                             "mulčováním vyplněn u alejových výsadeb.")))
    return;
  ZapisVsem(n.MulcovaniNazevMaterialu, [&](Integer i) {
    tRadovaVysadba& e = *Vysadba(i);
    ZapisSpolecne(n, nadTerenem, *e.r, e.NadTerenem, e.Kreslit, *e.Srafovani);
    if (eTypVysadby->currentIndex() >= 0) e.Typ = static_cast<Byte>(eTypVysadby->currentIndex() + 1);
    PrevezmiZaskrtnuti(eJednoduchyObrys, e.JednoduchyObrys);
    if (frJednotliveRostliny->Hodnota() >= 0)
      e.JednotliveRostliny = static_cast<int8_t>(frJednotliveRostliny->Hodnota());
    if (!eSpon->text().isEmpty()) e.Spon = spon;
    if (!eOmezSirka->text().isEmpty()) e.OmezSirka = omezSirka;
    PrevezmiZaskrtnuti(eNeuvadetMnozstvi, e.r->NeuvadetMnozstvi);
  });
}

// ---- group planting

namespace {

constexpr Double Trojuhelnik = 0.8660254037844386;  // sqrt(0.75): row distance of the triangular pattern

// Suggestions that grow coarser upwards: by one to 10, selected numbers to 30, then by five from
// 35 to 100. Other numbers can be typed, as the box is editable.
QStringList PoctyNaM2() {
  QStringList p;
  for (int i = 1; i <= 10; ++i) p << QString::number(i);
  for (int i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30}) p << QString::number(i);
  for (int i = 35; i <= 100; i += 5) p << QString::number(i);
  return p;
}

}  // namespace

TSkupinaForm::TSkupinaForm(QWidget* aParent) : TRostlinaForm(aParent) {
  PripravVysadbu(*this, tr("Skupinová výsadba"));
  NastavKontextNapovedy(*this, 165);
  NastavKontextNapovedy(*Pages->widget(0), 164);
  eSpon = PojmenovanyEdit(QStringLiteral("eSpon"), tr("Zadejte vzdálenost rostlin od sebe; počet rostlin na "
                                                      "metr čtvereční se automaticky dopočítá"));
  eSpon2 = PocetKusu(tr("Zde vyberte nebo napište počet kusů na metr čtvereční; spon se z tohoto údaje "
                        "automaticky dopočítá"),
                     PoctyNaM2());
  eTroj1 = new QRadioButton(tr("Trojúhelníkový spon"));
  eTroj1->setObjectName(QStringLiteral("eTroj1"));
  eTroj0 = new QRadioButton(tr("Čtvercový spon"));
  eTroj0->setObjectName(QStringLiteral("eTroj0"));
  // The ids carry the meaning, 0 for the square and 1 for the triangular pattern, whatever the
  // order on screen.
  fVzor = new QButtonGroup(this);
  fVzor->addButton(eTroj0, 0);
  fVzor->addButton(eTroj1, 1);
  ePokryv = PojmenovanyBox(QStringLiteral("ePokryv"), tr("Půdní pokryv (nezobrazovat jednotlivé rostliny)"),
                           tr("Místo jednotlivých rostlin se zobrazí \"masa\", její výška odpovídá výšce "
                              "rostlin dle databanky"));
  auto* vzor = new QHBoxLayout;
  vzor->addWidget(eTroj1);
  vzor->addWidget(eTroj0);
  lVysadba->addRow(tr("&Spon:"), SponAPocet(eSpon, tr("ks/m2:"), eSpon2));
  lVysadba->addRow(vzor);
  lVysadba->addRow(ePokryv);
  // The group's mulch covers its area: a radius has no meaning for it.
  frMulc->eMulcovaniPolomer->setEnabled(false);
  connect(eSpon, &QLineEdit::textChanged, this, [this] { eSponChange(); });
  // Changing the pattern keeps the spacing and recalculates the number of plants. idClicked reacts
  // to the user's clicks only, not to a button checked by the program.
  connect(fVzor, &QButtonGroup::idClicked, this, [this] { eSponChange(); });
  connect(eSpon2, &QComboBox::currentTextChanged, this, [this] { eSpon2Change(); });
}

tSkupina* TSkupinaForm::Skupina(Integer aIndex) const { return static_cast<tSkupina*>(Prvek(aIndex)); }

// Works like the row planting's Nastav, with the pattern and the ground cover added to the
// compared fields.
void TSkupinaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  using T = tSkupina;
  const T& a = *Skupina(0);
  const auto kopie = NastavZPrvku<T>(&T::Pokryv, &T::TrojSpon, &T::JednoduchyObrys, &T::JednotliveRostliny, &T::Spon);
  const T& b = static_cast<const T&>(*kopie);
  PovolSedeCheckBoxy({ePokryv, eJednoduchyObrys, eNeuvadetMnozstvi}, Pocet() > 1);
  NastavCheckBoxVice(ePokryv, a.Pokryv, b.Pokryv);
  NastavCheckBoxVice(eJednoduchyObrys, a.JednoduchyObrys, b.JednoduchyObrys);
  NastavCheckBoxVice(eNeuvadetMnozstvi, a.r->NeuvadetMnozstvi, b.r->NeuvadetMnozstvi);
  frJednotliveRostliny->NastavHodnotu(a.JednotliveRostliny == b.JednotliveRostliny ? a.JednotliveRostliny : -1);
  // The pattern first: the spacing's conversion reads it.
  VyberVolbu(fVzor, a.TrojSpon == b.TrojSpon ? (a.TrojSpon ? 1 : 0) : -1);
  ZobrazCm(eSpon, a.Spon, b.Spon);
}

// The square pattern gives each plant an area of spacing squared, so 0.5 m makes 4 plants per
// square metre. Triangular rows lie closer by the factor Trojuhelnik, which raises this to about
// 4.62. With a mixed pattern neither formula applies, so nothing is converted.
void TSkupinaForm::eSponChange() {
  if (Programove || fVzor->checkedId() < 0) return;
  const std::optional<Double> s = Vyraz(eSpon->text());
  if (!s || !(*s >= 0.01 && *s < 100)) return;
  const Double naM2 = 1 / (*s * *s);
  ZapisPrepocet(Programove, eSpon2, eTroj1->isChecked() ? naM2 / Trojuhelnik : naM2);
}

// The inverse of eSponChange: 16 plants per square metre give 0.25 m in the square pattern and
// about 0.269 m in the triangular one. Both methods must change together, or the two boxes would
// contradict each other.
void TSkupinaForm::eSpon2Change() {
  if (Programove || fVzor->checkedId() < 0) return;
  const std::optional<Double> n = Vyraz(eSpon2->currentText());
  if (!n || !(*n >= 0.1 && *n < 1000)) return;
  ZapisPrepocet(Programove, eSpon, eTroj1->isChecked() ? std::sqrt(1 / *n / Trojuhelnik) : 1 / std::sqrt(*n));
}

void TSkupinaForm::OKClick() {
  tRostlinaObj n;
  Double nadTerenem = 0;
  if (!PrectiSpolecne(n, nadTerenem)) return;
  const SmallInt spon = PrectiSpon(eSpon);
  ZapisVsem(n.MulcovaniNazevMaterialu, [&](Integer i) {
    tSkupina& e = *Skupina(i);
    ZapisSpolecne(n, nadTerenem, *e.r, e.NadTerenem, e.Kreslit, *e.Srafovani);
    // The number of plants is not read here; it takes effect through the spacing that eSpon2Change
    // has put into this box.
    if (!eSpon->text().isEmpty()) e.Spon = spon;
    PrevezmiZaskrtnuti(eJednoduchyObrys, e.JednoduchyObrys);
    if (frJednotliveRostliny->Hodnota() >= 0)
      e.JednotliveRostliny = static_cast<int8_t>(frJednotliveRostliny->Hodnota());
    PrevezmiZaskrtnuti(eNeuvadetMnozstvi, e.r->NeuvadetMnozstvi);
    // With no button checked the groups differ in pattern, and each keeps its own.
    if (fVzor->checkedId() >= 0) e.TrojSpon = fVzor->checkedId() == 1;
    PrevezmiZaskrtnuti(ePokryv, e.Pokryv);
  });
}
