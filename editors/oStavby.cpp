/*
 * Lays out the rows of a dialog for its subclasses. Each helper puts its widget at fRadek in the
 * current grid and moves one row on, so the order of calls is the order on screen. DalsiSloupec
 * starts another grid from row 0; the constructor calls it first because the helpers need fMrizka.
 */
#include "editors/oStavby.h"

#include "widgets/MaterialVyberForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TStavbyForm::TStavbyForm(const QString& aTitulek, QWidget* aParent)
    : TVecForm(aTitulek, aParent), fSloupce(pHlavni) {
  DalsiSloupec();
}

void TStavbyForm::DalsiSloupec() {
  fMrizka = fSloupce.Dalsi();
  fRadek = 0;
}

TStavbyForm::~TStavbyForm() = default;

QLineEdit* TStavbyForm::Edit(const char* aJmeno, const QString& aPopis, const QString& aNapoveda) {
  auto* e = new QLineEdit(pHlavni);
  e->setObjectName(QString::fromLatin1(aJmeno));
  if (!aNapoveda.isEmpty()) e->setToolTip(aNapoveda);
  auto* l = new QLabel(aPopis, pHlavni);
  // The buddy lets the label's & shortcut move the focus to the box.
  l->setBuddy(e);
  fMrizka->addWidget(l, fRadek, 0);
  fMrizka->addWidget(e, fRadek++, 1);
  return e;
}

QCheckBox* TStavbyForm::Zaskrtavatko(const char* aJmeno, const QString& aText, const QString& aNapoveda) {
  auto* c = new QCheckBox(aText, pHlavni);
  c->setObjectName(QString::fromLatin1(aJmeno));
  if (!aNapoveda.isEmpty()) c->setToolTip(aNapoveda);
  PridejRadek(c);
  return c;
}

tMaterial* TStavbyForm::PridejMaterial(const char* aJmeno, const QString& aTlacitko) {
  // The form owns the material. The returned pointer survives growth of the list, since only the
  // unique_ptr moves, and ends with the form.
  fMaterialy.push_back(std::make_unique<tMaterial>());
  auto* f = new TfrMaterialUkazkaFrame(pHlavni);
  f->setObjectName(QString::fromLatin1(aJmeno));
  f->btnMaterial->setText(aTlacitko);
  f->Nastav(fMaterialy.back().get());
  PridejRadek(f);
  return fMaterialy.back().get();
}

TfrSrafovaniFrame* TStavbyForm::PridejSrafovani() {
  auto* f = new TfrSrafovaniFrame(pHlavni);
  f->setObjectName(QStringLiteral("frSrafovani"));
  PridejRadek(f);
  return f;
}

void TStavbyForm::PridejRadek(QWidget* aPrvek) { fMrizka->addWidget(aPrvek, fRadek++, 0, 1, 2); }
