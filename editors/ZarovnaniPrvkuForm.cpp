#include "editors/ZarovnaniPrvkuForm.h"

#include "core/CislaZEditu.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

struct tZapamatovaneZarovnani {
  Boolean Potvrzeno = false;
  Double Vodorovne = 5, Svisle = 5;
  Boolean Doleva = false, Doprava = false, Nahoru = false, Dolu = false;
};
tZapamatovaneZarovnani Zapamatovane;

}  // namespace

void ZapomenZarovnaniPrvku() { Zapamatovane = {}; }

TZarovnaniPrvkuForm::TZarovnaniPrvkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Zarovnání prvku v rozvržení tisku"));
  auto akce = [this](const char* aJmeno, const QString& aNapoveda) {
    QAction* a = VytvorAkci(this, aJmeno, aNapoveda);
    a->setCheckable(true);
    return a;
  };
  aDoleva = akce("aDoleva", tr("Zarovnat doleva"));
  aDolevaNahoru = akce("aDolevaNahoru", tr("Zarovnat doleva nahoru"));
  aNahoru = akce("aNahoru", tr("Zarovnat nahoru"));
  aDopravaNahoru = akce("aDopravaNahoru", tr("Zarovnat doprava nahoru"));
  aDoprava = akce("aDoprava", tr("Zarovnat doprava"));
  aDopravaDolu = akce("aDopravaDolu", tr("Zarovnat doprava dolů"));
  aDolu = akce("aDolu", tr("Zarovnat dolů"));
  aDolevaDolu = akce("aDolevaDolu", tr("Zarovnat doleva dolů"));
  aNaStredVodorovne = akce("aNaStredVodorovne", tr("Zarovnat vodorovně na střed"));
  aNaStredSvisle = akce("aNaStredSvisle", tr("Zarovnat svisle na střed"));
  aProvazat = akce("aProvazat", tr("Zapněte, pokud chcete zadat vzdálenosti od kraje vodorovně a svisle stejné"));
  aProvazat->setText(tr("Propojit"));
  aDopravaDolu->setChecked(true);
  aProvazat->setChecked(true);
  btnOk->setToolTip(tr("OK, zarovnat"));
  btnOk->setShortcut(Qt::Key_F9);

  eVodorovne = new QLineEdit(QStringLiteral("5"), pHlavni);
  eVodorovne->setObjectName(QStringLiteral("eVodorovne"));
  eSvisle = new QLineEdit(QStringLiteral("5"), pHlavni);
  eSvisle->setObjectName(QStringLiteral("eSvisle"));
  auto* m = new QGridLayout(pHlavni);
  m->addWidget(new QLabel(tr("Vzdálenost od kraje &vodorovně:"), pHlavni), 0, 0);
  m->addWidget(eVodorovne, 0, 1);
  m->addWidget(new QLabel(tr("Vzdálenost od kraje &svisle:"), pHlavni), 1, 0);
  m->addWidget(eSvisle, 1, 1);
  auto* tl = new QToolButton(pHlavni);
  tl->setDefaultAction(aProvazat);
  m->addWidget(tl, 0, 2, 2, 1);
  m->addWidget(new QLabel(tr("Směr zarovnání:"), pHlavni), 2, 0);
  auto* smery = new QGridLayout;
  const std::tuple<QAction*, int, int> mista[] = {
      {aDolevaNahoru, 0, 0}, {aNahoru, 0, 1},   {aDopravaNahoru, 0, 2}, {aDoleva, 1, 0},      {aDoprava, 1, 2},
      {aDolevaDolu, 2, 0},   {aDolu, 2, 1},     {aDopravaDolu, 2, 2},   {aNaStredVodorovne, 3, 0}, {aNaStredSvisle, 3, 2}};
  for (const auto& [a, r, s] : mista) {
    auto* b = new QToolButton(pHlavni);
    b->setDefaultAction(a);
    smery->addWidget(b, r, s);
  }
  m->addLayout(smery, 3, 0, 1, 3);

  for (QAction* a : {aDoleva, aDolevaNahoru, aNahoru, aDopravaNahoru, aDoprava, aDopravaDolu, aDolu, aDolevaDolu})
    connect(a, &QAction::triggered, this, [this, a] { Smer(a); });
  for (QAction* a : {aNaStredVodorovne, aNaStredSvisle})
    connect(a, &QAction::triggered, this, [this, a] { NaStred(a); });
  connect(aProvazat, &QAction::triggered, this, [this] {
    if (aProvazat->isChecked() && !Programove) {
      Programove = true;
      eSvisle->setText(eVodorovne->text());
      Programove = false;
    }
    ObnovOk();
  });
  auto kopiruj = [this](QLineEdit* aZ, QLineEdit* aDo) {
    if (Programove || !aProvazat->isChecked()) return;
    Programove = true;
    aDo->setText(aZ->text());
    Programove = false;
  };
  connect(eVodorovne, &QLineEdit::textChanged, this, [this, kopiruj] { kopiruj(eVodorovne, eSvisle); });
  connect(eSvisle, &QLineEdit::textChanged, this, [this, kopiruj] { kopiruj(eSvisle, eVodorovne); });
}

void TZarovnaniPrvkuForm::Smer(QAction* aAkce) {
  // The actions form one group in which at most one is on; the click toggled it.
  for (QAction* a : {aDoleva, aDolevaNahoru, aNahoru, aDopravaNahoru, aDoprava, aDopravaDolu, aDolu, aDolevaDolu})
    if (a != aAkce) a->setChecked(false);
  if (aAkce->isChecked()) {
    if (aAkce != aNahoru && aAkce != aDolu) aNaStredVodorovne->setChecked(false);
    if (aAkce != aDoleva && aAkce != aDoprava) aNaStredSvisle->setChecked(false);
  }
  ObnovOk();
}

void TZarovnaniPrvkuForm::NaStred(QAction* aAkce) {
  if (aAkce->isChecked()) {
    const Boolean vodorovne = aAkce == aNaStredVodorovne;
    auto nahrad = [](QAction* aCo, QAction* aCim) {
      if (!aCo->isChecked()) return;
      aCo->setChecked(false);
      if (aCim) aCim->setChecked(true);
    };
    if (vodorovne) {
      nahrad(aDoleva, nullptr);
      nahrad(aDoprava, nullptr);
      nahrad(aDolevaNahoru, aNahoru);
      nahrad(aDopravaNahoru, aNahoru);
      nahrad(aDolevaDolu, aDolu);
      nahrad(aDopravaDolu, aDolu);
    } else {
      nahrad(aNahoru, nullptr);
      nahrad(aDolu, nullptr);
      nahrad(aDolevaNahoru, aDoleva);
      nahrad(aDolevaDolu, aDoleva);
      nahrad(aDopravaNahoru, aDoprava);
      nahrad(aDopravaDolu, aDoprava);
    }
  }
  ObnovOk();
}

void TZarovnaniPrvkuForm::ObnovOk() {
  Boolean neco = false;
  for (QAction* a : {aDoleva, aDolevaNahoru, aNahoru, aDopravaNahoru, aDoprava, aDopravaDolu, aDolu, aDolevaDolu,
                     aNaStredVodorovne, aNaStredSvisle})
    neco = neco || a->isChecked();
  btnOk->setEnabled(neco);
}

void TZarovnaniPrvkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (Zapamatovane.Potvrzeno) {
    Programove = true;
    ZobrazDesetinneCislo(eVodorovne, Zapamatovane.Vodorovne);
    ZobrazDesetinneCislo(eSvisle, Zapamatovane.Svisle);
    aProvazat->setChecked(Zapamatovane.Vodorovne == Zapamatovane.Svisle);
    const tZapamatovaneZarovnani& z = Zapamatovane;
    QAction* smer = z.Nahoru ? (z.Doleva ? aDolevaNahoru : z.Doprava ? aDopravaNahoru : aNahoru)
                    : z.Dolu ? (z.Doleva ? aDolevaDolu : z.Doprava ? aDopravaDolu : aDolu)
                    : z.Doleva ? aDoleva
                    : z.Doprava ? aDoprava
                                : aDopravaDolu;
    for (QAction* a : {aDoleva, aDolevaNahoru, aNahoru, aDopravaNahoru, aDoprava, aDopravaDolu, aDolu, aDolevaDolu})
      a->setChecked(a == smer);
    Programove = false;
  }
  aNaStredVodorovne->setChecked(false);
  aNaStredSvisle->setChecked(false);
  ObnovOk();
  eVodorovne->setFocus();
  eVodorovne->selectAll();
}

void TZarovnaniPrvkuForm::aOkExecute() {
  btnOk->setFocus();
  vyb_Vodorovne = DesetinneCisloZEditu(eVodorovne);
  vyb_Svisle = aProvazat->isChecked() ? vyb_Vodorovne : DesetinneCisloZEditu(eSvisle);
  vyb_Doleva = aDoleva->isChecked() || aDolevaNahoru->isChecked() || aDolevaDolu->isChecked();
  vyb_Doprava = aDoprava->isChecked() || aDopravaNahoru->isChecked() || aDopravaDolu->isChecked();
  vyb_Nahoru = aNahoru->isChecked() || aDolevaNahoru->isChecked() || aDopravaNahoru->isChecked();
  vyb_Dolu = aDolu->isChecked() || aDolevaDolu->isChecked() || aDopravaDolu->isChecked();
  vyb_VodorovneNaStred = aNaStredVodorovne->isChecked();
  vyb_SvisleNaStred = aNaStredSvisle->isChecked();
  Zapamatovane = {true, vyb_Vodorovne, vyb_Svisle, vyb_Doleva, vyb_Doprava, vyb_Nahoru, vyb_Dolu};
  NastavModalResult(mrOk);
}
