/*
 * Fills the dialog from the selected layout elements and writes the entered values back to them on
 * OK. Nastav compares the elements field by field: a shared value is shown, a differing one leaves
 * its control undecided, as an empty text, index -1 or a half-checked box. OKClick reads the same
 * three marks as "leave alone", so the elements keep their differences unless the user enters
 * something. The two methods therefore have to agree on the marks and on the order of the combo
 * box items.
 */
#include "editors/PohledVTiskuForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/NazvyMesicu.h"
#include "core/Zpravy.h"
#include "editors/PohledVTisku.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Pohled.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <functional>

namespace {

// The cast is unchecked: the form may be given nothing but tPohledVTisku elements.
tPohledVTisku& Prvek3D(tObjektTV* p) { return static_cast<tPohledVTisku&>(*p); }

}  // namespace

TPohledVTiskuForm::TPohledVTiskuForm(QWidget* aParent) : TVecForm(tr("3D pohled v rozvržení tisku"), aParent) {
  NastavKontextNapovedy(*this, 432);
  ePohled = new QComboBox;
  ePohled->setObjectName(QStringLiteral("ePohled"));
  ePohled->setToolTip(
      tr("Pohled musí již existovat - vytvořit jej můžete v půdorysu nebo během práce ve 3D "
         "zobrazení"));
  eMesic = new QComboBox;
  eMesic->setObjectName(QStringLiteral("eMesic"));
  eMesic->setToolTip(tr("V jakém měsíci se má pohled zobrazit"));
  // The item index is the stored VlastniMesic itself: 0 for the project's month, then 1 to 12.
  // Another item put in front would shift the months on both reading and writing.
  eMesic->addItem(tr("- podle nastavení projektu -"));
  for (int m = 1; m <= 12; ++m) eMesic->addItem(NazevMesice(m));
  eSirka = PojmenovanyEdit(QStringLiteral("eSirka"));
  eVyska = PojmenovanyEdit(QStringLiteral("eVyska"));
  eX = PojmenovanyEdit(QStringLiteral("eX"));
  eY = PojmenovanyEdit(QStringLiteral("eY"));
  eRamecek = PojmenovanyBox(QStringLiteral("eRamecek"), tr("&Tisknout rámeček okolo"));
  eTisknoutBezPozadi = PojmenovanyBox(QStringLiteral("eTisknoutBezPozadi"), tr("Pozadí ponechat &bílé"));
  eDodrzetMeritkoAxon = new QComboBox;
  eDodrzetMeritkoAxon->setObjectName(QStringLiteral("eDodrzetMeritkoAxon"));
  // Index 0 stands for DodrzetMeritkoAxon false and index 1 for true; Nastav and OKClick rely on
  // this order.
  eDodrzetMeritkoAxon->addItems({tr("tisknout tak, jak byl pohled zobrazen na monitoru (měřítko se změní)"),
                                 tr("dodržet přesně měřítko zadané u pohledu (může se vytisknout jen část)")});

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  // Puts a label and its control on row r and moves to the next one. The control spans columns 1
  // to 4, which leaves one column for each of the four size buttons.
  const auto radek = [&](const QString& aPopis, QWidget* w) {
    auto* l = new QLabel(aPopis);
    l->setBuddy(w);
    m->addWidget(l, r, 0);
    m->addWidget(w, r++, 1, 1, 4);
  };
  radek(tr("&Použít pohled:"), ePohled);
  radek(tr("&Měsíc:"), eMesic);
  radek(tr("&Šířka snímku [mm]:"), eSirka);
  radek(tr("Výšk&a snímku [mm]:"), eVyska);
  int sloupec = 1;
  for (const auto& [text, sirka, vyska] : {std::tuple{"60 x 40 mm", 60, 40}, std::tuple{"90 x 60 mm", 90, 60},
                                           std::tuple{"150 x 100 mm", 150, 100}, std::tuple{"180 x 120 mm", 180, 120}}) {
    auto* b = PojmenovaneTlacitko(QStringLiteral("bRozmery%1x%2").arg(sirka).arg(vyska), QString::fromLatin1(text),
                                  tr("Rychlé nastavení rozměrů snímku"));
    // A click fills in the two texts and nothing more; the elements get the size on OK. "90 x 60
    // mm" writes 90 and 60.
    connect(b, &QPushButton::clicked, this, [this, sirka = sirka, vyska = vyska] {
      eSirka->setText(IntToStr(sirka));
      eVyska->setText(IntToStr(vyska));
    });
    m->addWidget(b, r, sloupec++);
  }
  ++r;
  radek(tr("&Vodorovné umístění [mm]:"), eX);
  radek(tr("&Svislé umístění [mm]:"), eY);
  m->addWidget(eRamecek, r++, 0, 1, 5);
  m->addWidget(eTisknoutBezPozadi, r++, 0, 1, 5);
  radek(tr("Axonometrický pohled:"), eDodrzetMeritkoAxon);
  setFocusProxy(ePohled);
}

void TPohledVTiskuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  ePohled->clear();
  if (const tProjekt* pr = Projekt())
    for (Integer i = 0; i < pr->VsechnyPrvky->GetCount(); ++i)
      if (auto* p = dynamic_cast<tPohled*>(pr->VsechnyPrvky->GetItem(i)))
        ePohled->addItem(Format(QStringLiteral("%s - %s"), {p->DejTypPohledu(), p->Jmeno}), p->IdPrvku());
  // The list of views is filled by now even when no element is selected; the remaining fields need
  // a first element to compare with.
  if (Pocet() == 0) return;
  const tPohledVTisku& prvni = Prvek3D(Prvek(0));
  // Compares the others with the first element. A single element agrees with itself, as the loop
  // does not run; widths 150, 150 and 90 give false and so an empty edit.
  const auto spolecne = [&](auto aDej) {
    for (Integer i = 1; i < Pocet(); ++i)
      if (aDej(Prvek3D(Prvek(i))) != aDej(prvni)) return false;
    return true;
  };
  // findData gives -1 as well when the project no longer has the view, so nothing is chosen and OK
  // keeps the stored id.
  ePohled->setCurrentIndex(spolecne([](const tPohledVTisku& p) { return p.CisloPohledu; })
                               ? ePohled->findData(prvni.CisloPohledu)
                               : -1);
  const auto cislo = [&](QLineEdit* e, Double (*aDej)(const tPohledVTisku&)) {
    e->setText(spolecne(aDej) ? FloatToStr(aDej(prvni)) : QString());
  };
  cislo(eSirka, [](const tPohledVTisku& p) { return p.Sirka; });
  cislo(eVyska, [](const tPohledVTisku& p) { return p.Vyska; });
  cislo(eX, [](const tPohledVTisku& p) { return p.X; });
  cislo(eY, [](const tPohledVTisku& p) { return p.Y; });
  PovolSedeCheckBoxy({eRamecek, eTisknoutBezPozadi}, Pocet() > 1);
  const auto volba = [&](QCheckBox* b, Boolean (*aDej)(const tPohledVTisku&)) {
    b->setCheckState(!spolecne(aDej) ? Qt::PartiallyChecked : aDej(prvni) ? Qt::Checked : Qt::Unchecked);
  };
  volba(eRamecek, [](const tPohledVTisku& p) { return p.Ramecek; });
  volba(eTisknoutBezPozadi, [](const tPohledVTisku& p) { return p.TisknoutBezPozadi; });
  eDodrzetMeritkoAxon->setCurrentIndex(
      spolecne([](const tPohledVTisku& p) { return p.DodrzetMeritkoAxon; }) ? (prvni.DodrzetMeritkoAxon ? 1 : 0) : -1);
  eMesic->setCurrentIndex(spolecne([](const tPohledVTisku& p) { return p.VlastniMesic; }) ? prvni.VlastniMesic : -1);
}

void TPohledVTiskuForm::OKClick() {
  // A new element needs a view. An existing one passes without a choice, because index -1 can also
  // mean that the elements show different views.
  if (Novy && ePohled->currentIndex() < 0) {
    ZobrazZpravu(
        tr("Musíte vybrat pohled.\r\n\r\rJestliže je seznam prázdný, přepněte do půdorysu nebo 3D "
           "a pohled(y) nejprve vytvořte."));
    return;
  }
  QLineEdit* const edity[] = {eSirka, eVyska, eX, eY};
  Double hodnoty[4] = {};
  for (int i = 0; i < 4; ++i) hodnoty[i] = DesetinneCisloZEditu(edity[i]);
  const tProjekt* pr = Projekt();
  for (Integer i = 0; i < Pocet(); ++i) {
    tPohledVTisku& p = Prvek3D(Prvek(i));
    // The order has to match edity, since both arrays are read with the same index k.
    Double* pole[] = {&p.Sirka, &p.Vyska, &p.X, &p.Y};
    for (int k = 0; k < 4; ++k)
      if (!edity[k]->text().isEmpty()) *pole[k] = hodnoty[k];
    // The id, the pointer and the preview change together: a kept pointer or image would still
    // belong to the view shown before. An id that leads to no view gives a null pointer.
    if (ePohled->currentIndex() >= 0) {
      p.CisloPohledu = ePohled->currentData().toInt();
      p.Pohled = pr ? dynamic_cast<tPohled*>(pr->VsechnyPrvky->NajdiPrvek(p.CisloPohledu)) : nullptr;
      p.ZrusNahled();
    }
    // A half-checked box means that the elements differ and the user did not decide, so this
    // element's own value stays.
    if (eRamecek->checkState() != Qt::PartiallyChecked) p.Ramecek = eRamecek->isChecked();
    if (eTisknoutBezPozadi->checkState() != Qt::PartiallyChecked) p.TisknoutBezPozadi = eTisknoutBezPozadi->isChecked();
    if (eDodrzetMeritkoAxon->currentIndex() >= 0) p.DodrzetMeritkoAxon = eDodrzetMeritkoAxon->currentIndex() == 1;
    if (eMesic->currentIndex() >= 0) p.VlastniMesic = static_cast<SmallInt>(eMesic->currentIndex());
  }
  Zmenil();
  UkonciOK();
}
