/*
 * Supplies the shared parts of the construction dialogs: a form base that stacks controls in a
 * grid, helpers for tMaterial and TfrSrafovaniFrame, and a function that picks the dialog for an
 * element code. Derived constructors call the adding methods in the order the controls should
 * appear; each puts its control at fRadek of the current fMrizka and moves fRadek on, and
 * DalsiSloupec starts a new column at row 0.
 */
#include "editors/oKonstrukce.h"

#include "core/CislaZEditu.h"
#include "editors/frSrafovani.h"
#include "editors/oMobiliar.h"
#include "editors/oOhrady.h"
#include "editors/oStavba.h"
#include "editors/oZahradniDoplnky.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

TKonstrukceForm::TKonstrukceForm(const QString& aTitulek, QWidget* aParent)
    : TVecForm(aTitulek, aParent), fSloupce(pHlavni) {
  // Opens the first column, since fMrizka has to be set before a derived constructor adds
  // anything.
  DalsiSloupec();
}

void TKonstrukceForm::DalsiSloupec() {
  fMrizka = fSloupce.Dalsi();
  fRadek = 0;
}

// Defined here, where Material.h is included, because destroying the objects in fMaterialy needs
// the complete tMaterial type.
TKonstrukceForm::~TKonstrukceForm() = default;

QLineEdit* TKonstrukceForm::Edit(const char* aJmeno, const QString& aPopis, const QString& aTip) {
  auto* e = new QLineEdit(pHlavni);
  e->setObjectName(QString::fromLatin1(aJmeno));
  if (!aTip.isEmpty()) e->setToolTip(aTip);
  auto* l = new QLabel(aPopis, pHlavni);
  l->setBuddy(e);
  fMrizka->addWidget(l, fRadek, 0);
  fMrizka->addWidget(e, fRadek++, 1);
  return e;
}

QCheckBox* TKonstrukceForm::Zaskrtavatko(const char* aJmeno, const QString& aText, const QString& aTip) {
  auto* c = new QCheckBox(aText, pHlavni);
  c->setObjectName(QString::fromLatin1(aJmeno));
  if (!aTip.isEmpty()) c->setToolTip(aTip);
  fMrizka->addWidget(c, fRadek++, 0, 1, 2);
  return c;
}

TfrMaterialUkazkaFrame* TKonstrukceForm::PridejMaterial(const char* aJmeno, const QString& aPopis,
                                                        tMaterial*& aMaterial) {
  // The form owns the material and hands out a plain pointer, valid as long as the form. Each
  // tMaterial lives in its own allocation, so the pointer holds when fMaterialy grows.
  fMaterialy.push_back(std::make_unique<tMaterial>());
  aMaterial = fMaterialy.back().get();
  auto* f = new TfrMaterialUkazkaFrame(pHlavni);
  f->setObjectName(QString::fromLatin1(aJmeno));
  f->btnMaterial->setText(aPopis);
  f->Nastav(aMaterial);
  fMrizka->addWidget(f, fRadek++, 0, 1, 2);
  return f;
}

tBarva* TKonstrukceForm::PridejBarvu(const char* aJmeno, const QString& aPopis) {
  auto* b = new tBarva(pHlavni);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(aPopis);
  b->NastavBarva(255);
  fMrizka->addWidget(new QLabel(aPopis, pHlavni), fRadek, 0);
  fMrizka->addWidget(b, fRadek++, 1);
  return b;
}

TfrSrafovaniFrame* TKonstrukceForm::PridejSrafovani(const char* aJmeno, const QString& aNadpis) {
  auto* f = new TfrSrafovaniFrame(pHlavni);
  f->setObjectName(QString::fromLatin1(aJmeno));
  if (!aNadpis.isEmpty()) f->setTitle(aNadpis);
  fMrizka->addWidget(f, fRadek++, 0, 1, 2);
  return f;
}

QButtonGroup* TKonstrukceForm::PridejVolby(const char* aJmeno, const QString& aNadpis,
                                           const QStringList& aVolby) {
  QButtonGroup* skupina = nullptr;
  fMrizka->addWidget(VytvorVolby(pHlavni, aNadpis, aVolby, aJmeno, false, skupina), fRadek++, 0, 1, 2);
  return skupina;
}

void TKonstrukceForm::PridejNadpis(const QString& aText) {
  auto* l = new QLabel(aText, pHlavni);
  l->setStyleSheet(QStringLiteral("font-weight: bold"));
  fMrizka->addWidget(l, fRadek++, 0, 1, 2);
}

// An empty box counts as 0, so a caller that must tell the two apart has to ask JeZadano itself.
Integer CeleCisloKonstrukce(QLineEdit* e) {
  if (!JeZadano(e)) return 0;
  return CeleCisloZEditu(e, false);
}

Double DesetinneCisloKonstrukce(QLineEdit* e) { return DesetinneCisloZEditu(e); }

// Suits a loop over elements: pass true for the first, which replaces whatever aMaterial held, and
// false for the rest, which are combined into it. Starting with false would mix in the old
// contents.
void KombinujMaterial(tMaterial& aMaterial, const tMaterial& aDalsi, Boolean aPrvni) {
  if (aPrvni)
    aMaterial.Assign(&aDalsi);
  else
    aMaterial.Kombinuj(&aDalsi);
}

void NastavMaterialRamce(tMaterial& aMaterial, TfrMaterialUkazkaFrame* aRamec) {
  aRamec->Nastav(&aMaterial);
  aRamec->Prekresli();
}

Boolean JeMaterialZadan(const tMaterial& aMaterial) { return aMaterial.Typ != tmNezadany; }

void PriradMaterial(tMaterial& aCil, const tMaterial& aZdroj) { aCil.Assign(&aZdroj); }

void NastavSrafovaniRamce(TfrSrafovaniFrame* aRamec, const std::vector<const tSrafovaniVPudoryseObj*>& aSrafovani) {
  // With no elements the frame stays as it is, and front() is not called on an empty vector.
  // Otherwise druhe starts as a copy of the first and takes in each element in turn, so the frame
  // gets the first one together with the combined result.
  if (aSrafovani.empty()) return;
  tSrafovaniVPudoryseObj druhe;
  druhe.Assign(aSrafovani.front());
  for (const tSrafovaniVPudoryseObj* s : aSrafovani) druhe.Kombinuj(*aSrafovani.front(), *s);
  aRamec->Nastav(aSrafovani.front(), &druhe);
}

// The caller owns the returned dialog and must expect nullptr for a code with no case here. A new
// kind of element needs its own case, or it gets no editor from this function.
std::unique_ptr<iEditorPrvku> VytvorEditorKonstrukce(Word aKod) {
  switch (aKod) {
    case kpHranice: return std::make_unique<THraniceForm>();
    case kpPalisada: return std::make_unique<TPalisadaForm>();
    case kpPlot: return std::make_unique<TPlotForm>();
    case kpZidka: return std::make_unique<TZidkaForm>();
    case kpTrelaz: return std::make_unique<TTrelazForm>();
    case kpPodezdenyPlot: return std::make_unique<TPodezdenyPlotForm>();
    case kpKos: return std::make_unique<TKosForm>();
    case kpLampa: return std::make_unique<TLampaForm>();
    case kpLavicka: return std::make_unique<TLavickaForm>();
    case kpHoupacka: return std::make_unique<THoupackaForm>();
    case kpKolotoc: return std::make_unique<TKolotocForm>();
    case kpProlezacka: return std::make_unique<TProlezackaForm>();
    case kpSusak: return std::make_unique<TSusakForm>();
    case kpSlunecnik: return std::make_unique<TSlunecnikForm>();
    case kpPraporek: return std::make_unique<TPraporekForm>();
    case kpObloukProRostliny: return std::make_unique<TObloukProRostlinyForm>();
    case kpStavba: return std::make_unique<TStavbaForm>();
    case kpPergola: return std::make_unique<TPergolaForm>();
    case kpJinaStavba: return std::make_unique<TJinaStavbaForm>();
    case kpAltan: return std::make_unique<TAltanForm>();
    default: return nullptr;
  }
}
