#include "printing/LegendaForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "elements/LegendaRostlin.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The photo height is kept within what a printed row can hold.
constexpr double NejmensiVyskaFotkyMm = 2, NejvetsiVyskaFotkyMm = 150;

QRadioButton* PojmenovanyRadio(const char* aJmeno, const QString& aText) {
  auto* r = new QRadioButton(aText);
  r->setObjectName(QString::fromLatin1(aJmeno));
  return r;
}

QSpinBox* PocetSeSipkami(const char* aJmeno) {
  auto* s = new QSpinBox;
  s->setObjectName(QString::fromLatin1(aJmeno));
  s->setRange(1, 999);
  return s;
}

}  // namespace

TLegendaForm::TLegendaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Seznam rostlin použitých v projektu"));
  NastavKontextNapovedy(*this, 88);
  eRostliny0 = PojmenovanyRadio("eRostliny0", tr("Všechny rostliny v projektu"));
  eRostliny1 = PojmenovanyRadio("eRostliny1", tr("Jen rostliny, které jsou nyní zobrazené"));
  eRostliny2 = PojmenovanyRadio("eRostliny2", tr("Jen rostliny v pracovní vrstvě"));
  eVykacene = PojmenovanyBox(QStringLiteral("eVykacene"), tr("Zapsat i rostliny, které jsou již vykácené"));
  eNazvoslovi0 = PojmenovanyRadio("eNazvoslovi0", tr("Jen vědecké názvy rostlin"));
  eNazvoslovi1 = PojmenovanyRadio("eNazvoslovi1", tr("Jen národní názvy rostlin"));
  eNazvoslovi2 = PojmenovanyRadio("eNazvoslovi2", tr("Vědecké i národní názvy rostlin"));
  ePopisy = PojmenovanyBox(QStringLiteral("ePopisy"), tr("Tisknout/exportovat vlastní poznámky k rostlinám"));
  eNazev = PojmenovanyBox(QStringLiteral("eNazev"), tr("název projektu a datum a čas tisku"));
  eTisknoutNove = PojmenovanyBox(QStringLiteral("eTisknoutNove"), tr("počet nových rostlin"));
  eTisknoutStavajici = PojmenovanyBox(QStringLiteral("eTisknoutStavajici"), tr("počet stávajících rostlin"));
  eTisknoutCelkem = PojmenovanyBox(QStringLiteral("eTisknoutCelkem"), tr("počet rostlin celkem"));
  eNazevProjektuBezCesty =
      PojmenovanyBox(QStringLiteral("eNazevProjektuBezCesty"), tr("tisknout jen název souboru, bez celé cesty"));
  ePotlacitNulove = PojmenovanyBox(QStringLiteral("ePotlacitNulove"), tr("skrýt položky s množstvím 0 ks"),
                                   tr("Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen "
                                      "stávající rostliny a jejich množství je 0."));
  eFotkyTisknout = PojmenovanyBox(QStringLiteral("eFotkyTisknout"), tr("Tisknout fotografie"));
  eFotoVlastni = PojmenovanyBox(QStringLiteral("eFotoVlastni"), tr("Vlastní fotografie"));
  eFotoTvl = PojmenovanyBox(QStringLiteral("eFotoTvl"), QStringLiteral("Tarvolin"),  // NOI18N: the program's name
                            tr("Pro tisk použít fotografie rostlin, které jsou součástí Tarvolin"));
  eFotoJehlicnany = PojmenovanyBox(QStringLiteral("eFotoJehlicnany"), tr("Fotografie jehličnanů"));
  const QString typy[] = {tr("Různé"), tr("Habitus"), tr("Větvička"), tr("Pupeny"), tr("List / jehlice"),
                          tr("Květ"),  tr("Plod"),    tr("Kůra"),     tr("Původ")};
  for (size_t i = 0; i < eTyp.size(); ++i) eTyp[i] = PojmenovanyBox(QStringLiteral("eTyp%1").arg(i), typy[i]);
  eLimitVsechny = PojmenovanyRadio("eLimitVsechny", tr("tisknout všechny fotografie"));
  eLimitPocetFotek = PojmenovanyRadio("eLimitPocetFotek", tr("maximální počet fotografií:"));
  eLimitPocetRadku = PojmenovanyRadio("eLimitPocetRadku", tr("maximální počet řádků:"));
  eMaxPocetFotek = PocetSeSipkami("eMaxPocetFotek");
  eMaxPocetRadku = PocetSeSipkami("eMaxPocetRadku");
  lFotkyVyskaMm = new QLabel(tr("Výška fotografií [mm]:"));
  eFotkyVyskaMm = PojmenovanyEdit(QStringLiteral("eFotkyVyskaMm"));
  eFotkyVyskaMm->setMaximumWidth(80);
  ePismo = new QComboBox;
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->setToolTip(tr("Ponechte prázdné, pokud chcete v sestavě zachovat standardní písmo"));
  ePismo->addItem(QString());
  ePismo->addItems(QFontDatabase::families());

  // The radio groups each sit in their own box, so they exclude only among themselves.
  auto* zahrnout = SkupinaPrvku(tr("Do seznamu zahrnout:"), {eRostliny0, eRostliny1, eRostliny2, eVykacene});
  auto* nazvoslovi = SkupinaPrvku(tr("Názvosloví v seznamu rostlin:"), {eNazvoslovi0, eNazvoslovi1, eNazvoslovi2});
  auto* poznamky = SkupinaPrvku(tr("Vlastní poznámky k rostlinám:"), {ePopisy});
  auto* tisknout = SkupinaPrvku(tr("Tisknout:"), {eNazev, eNazevProjektuBezCesty, eTisknoutNove, eTisknoutStavajici,
                                                  eTisknoutCelkem, ePotlacitNulove});
  auto* fotky = new QGroupBox(tr("Fotografie v seznamu rostlin:"));
  auto* f = new QGridLayout(fotky);
  f->addWidget(eFotkyTisknout, 0, 0, 1, 2);
  f->addWidget(eFotoVlastni, 1, 0);
  f->addWidget(eFotoTvl, 2, 0);
  f->addWidget(eFotoJehlicnany, 3, 0);
  auto* typyFotek = new QWidget;
  auto* t = new QGridLayout(typyFotek);
  t->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < eTyp.size(); ++i) t->addWidget(eTyp[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
  f->addWidget(typyFotek, 1, 1, 3, 1);
  // The limit radios stand on rows of their own, so they are made one group.
  auto* skupinaLimitu = new QButtonGroup(this);
  for (QRadioButton* r : {eLimitVsechny, eLimitPocetFotek, eLimitPocetRadku}) skupinaLimitu->addButton(r);
  auto* limit = new QWidget;
  auto* l = new QVBoxLayout(limit);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eLimitVsechny);
  l->addWidget(RadekPrvku({eLimitPocetFotek, eMaxPocetFotek}));
  l->addWidget(RadekPrvku({eLimitPocetRadku, eMaxPocetRadku}));
  f->addWidget(limit, 4, 0, 1, 2);
  f->addWidget(RadekPrvku({lFotkyVyskaMm, eFotkyVyskaMm}), 5, 0, 1, 2);
  auto* pismo = SkupinaPrvku(tr("Písmo:"), {ePismo});

  auto* mrizka = new QGridLayout(pHlavni);
  mrizka->addWidget(zahrnout, 0, 0);
  mrizka->addWidget(nazvoslovi, 0, 1);
  mrizka->addWidget(poznamky, 1, 0);
  mrizka->addWidget(tisknout, 1, 1, 2, 1);
  mrizka->addWidget(pismo, 2, 0);
  mrizka->addWidget(fotky, 3, 0, 1, 2);

  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{eNazev, eLimitVsechny, eLimitPocetFotek,
                                                                     eLimitPocetRadku, eFotkyTisknout})
    connect(b, &QAbstractButton::toggled, this, [this] { eNazevClick(); });
}

void TLegendaForm::Nastav2(tLegenda* aLegenda) {
  Leg = aLegenda;
  Programove = true;
  const tLegenda& g = *aLegenda;
  const auto vyber = [](std::initializer_list<QRadioButton*> aTlacitka, int aIndex) {
    int i = 0;
    for (QRadioButton* r : aTlacitka) r->setChecked(i++ == aIndex);
  };
  vyber({eRostliny0, eRostliny1, eRostliny2}, g.Rostliny);
  eVykacene->setChecked(g.Vykacene);
  vyber({eNazvoslovi0, eNazvoslovi1, eNazvoslovi2}, g.Nazvoslovi);
  ePopisy->setChecked(g.Popisy);
  eNazev->setChecked(g.Nazev);
  eTisknoutNove->setChecked(g.TisknoutNove);
  eTisknoutStavajici->setChecked(g.TisknoutStavajici);
  eTisknoutCelkem->setChecked(g.TisknoutCelkem);
  eNazevProjektuBezCesty->setChecked(g.NazevProjektuBezCesty);
  ePotlacitNulove->setChecked(g.PotlacitNulove);
  eFotkyTisknout->setChecked(g.TisknoutFotky);
  eFotoVlastni->setChecked(g.FotoVlastni);
  eFotoTvl->setChecked(g.FotoTvl);
  eFotoJehlicnany->setChecked(g.FotoJehlicnany);
  for (size_t i = 0; i < eTyp.size(); ++i) eTyp[i]->setChecked(g.FotoTyp[i]);
  vyber({eLimitVsechny, eLimitPocetFotek, eLimitPocetRadku}, g.FotoTypLimitu);
  eMaxPocetFotek->setValue(g.FotoMaxPocetFotek);
  eMaxPocetRadku->setValue(g.FotoMaxPocetRadku);
  eFotkyVyskaMm->setText(FloatToStr(g.FotoVyskaMm));
  ePismo->setCurrentText(g.Pismo);
  Programove = false;
  eNazevClick();
}

void TLegendaForm::eNazevClick() {
  eNazevProjektuBezCesty->setEnabled(eNazev->isChecked());
  const bool fotky = eFotkyTisknout->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{eFotoVlastni, eFotoTvl, eFotoJehlicnany, eLimitVsechny,
                                                     eLimitPocetFotek, eLimitPocetRadku, lFotkyVyskaMm, eFotkyVyskaMm})
    w->setEnabled(fotky);
  for (QCheckBox* b : eTyp) b->setEnabled(fotky);
  eMaxPocetFotek->setEnabled(fotky && eLimitPocetFotek->isChecked());
  eMaxPocetRadku->setEnabled(fotky && eLimitPocetRadku->isChecked());
}

void TLegendaForm::aOkExecute() {
  if (!Leg) return;
  tLegenda& g = *Leg;
  g.Rostliny = eRostliny2->isChecked() ? rvlPracovni : eRostliny1->isChecked() ? rvlViditelne : rvlVsechny;
  g.Vykacene = eVykacene->isChecked();
  g.Nazvoslovi = eNazvoslovi1->isChecked() ? nlCeske : eNazvoslovi0->isChecked() ? nlVedecke : nlOboji;
  g.Popisy = ePopisy->isChecked();
  g.Nazev = eNazev->isChecked();
  g.TisknoutNove = eTisknoutNove->isChecked();
  g.TisknoutStavajici = eTisknoutStavajici->isChecked();
  g.TisknoutCelkem = eTisknoutCelkem->isChecked();
  g.NazevProjektuBezCesty = eNazevProjektuBezCesty->isChecked();
  g.PotlacitNulove = ePotlacitNulove->isChecked();
  g.TisknoutFotky = eFotkyTisknout->isChecked();
  g.FotoVlastni = eFotoVlastni->isChecked();
  g.FotoTvl = eFotoTvl->isChecked();
  g.FotoJehlicnany = eFotoJehlicnany->isChecked();
  for (size_t i = 0; i < eTyp.size(); ++i) g.FotoTyp[i] = eTyp[i]->isChecked();
  g.FotoTypLimitu = eLimitPocetFotek->isChecked() ? 1 : eLimitPocetRadku->isChecked() ? 2 : 0;
  g.FotoMaxPocetFotek = eMaxPocetFotek->value();
  g.FotoMaxPocetRadku = eMaxPocetRadku->value();
  g.FotoVyskaMm = std::clamp(DesetinneCisloZEditu(eFotkyVyskaMm), NejmensiVyskaFotkyMm, NejvetsiVyskaFotkyMm);
  g.Pismo = ePismo->currentText().trimmed();
  NastavModalResult(mrOk);
}

Boolean UpravVlastnosti(tLegenda& aLegenda) {
  TLegendaForm dialog;
  dialog.Nastav2(&aLegenda);
  return dialog.ShowModal() == mrOk;
}
