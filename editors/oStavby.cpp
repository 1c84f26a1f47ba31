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

QLineEdit* TStavbyForm::Edit(const char* aJmeno, const char* aPopis, const char* aNapoveda) {
  auto* e = new QLineEdit(pHlavni);
  e->setObjectName(QString::fromLatin1(aJmeno));
  if (aNapoveda) e->setToolTip(QString::fromUtf8(aNapoveda));
  auto* l = new QLabel(QString::fromUtf8(aPopis), pHlavni);
  l->setBuddy(e);
  fMrizka->addWidget(l, fRadek, 0);
  fMrizka->addWidget(e, fRadek++, 1);
  return e;
}

QCheckBox* TStavbyForm::Zaskrtavatko(const char* aJmeno, const char* aText, const char* aNapoveda) {
  auto* c = new QCheckBox(QString::fromUtf8(aText), pHlavni);
  c->setObjectName(QString::fromLatin1(aJmeno));
  if (aNapoveda) c->setToolTip(QString::fromUtf8(aNapoveda));
  PridejRadek(c);
  return c;
}

tMaterial* TStavbyForm::PridejMaterial(const char* aJmeno, const char* aTlacitko) {
  fMaterialy.push_back(std::make_unique<tMaterial>());
  auto* f = new TfrMaterialUkazkaFrame(pHlavni);
  f->setObjectName(QString::fromLatin1(aJmeno));
  f->btnMaterial->setText(QString::fromUtf8(aTlacitko));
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
