#include "editors/RozvrzeniTiskuForm.h"

#include "core/CislaZEditu.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "platform/KontextNapovedy.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "resources/VrstvyViditelnost.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/SpravceVrstevForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

constexpr Double FormatyA[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};

QLineEdit* Edit(const char* aJmeno, QWidget* aRodic) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

QToolButton* Tlacitko(QAction* aAkce, QWidget* aRodic) {
  auto* b = new QToolButton(aRodic);
  b->setDefaultAction(aAkce);
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  return b;
}

void ZobrazDelku(QLineEdit* aEdit, tDelkaMm aDelka) { ZobrazDesetinneCislo(aEdit, DelkaNaMm(aDelka)); }

tDelkaMm DelkaZEditu(QLineEdit* aEdit) { return MmNaDelku(DesetinneCisloZEditu(aEdit)); }

tDelkaMm DelkaBezChyby(const QLineEdit* aEdit) { return MmNaDelku(TextNaCisloBezChyby(aEdit->text())); }

}  // namespace

TRozvrzeniTiskuForm::TRozvrzeniTiskuForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), TempViditelneVrstvy(std::make_unique<tViditelnostVrstev>()) {
  setWindowTitle(tr("Rozvržení tisku"));
  NastavKontextNapovedy(*this, 158);
  auto akce = [this](const char* aJmeno, const QString& aText, const QString& aNapoveda) {
    return VytvorAkci(this, aJmeno, aText, aNapoveda);
  };
  for (Integer i = 0; i < 5; ++i) {
    const QString a = QStringLiteral("A%1").arg(i);
    aFormat[i] =
        akce(QStringLiteral("aFormatA%1").arg(i).toLatin1().constData(), a, tr("Nastavit rozměry podle formátu ") + a);
    aFormat[i]->setCheckable(true);
    connect(aFormat[i], &QAction::triggered, this, [this, i] { NastavFormat(i); });
  }
  aFormatNaVysku = akce("aFormatNaVysku", tr("Na výšku"), tr("Nastavit orientaci na výšku"));
  aFormatNaSirku = akce("aFormatNaSirku", tr("Na šířku"), tr("Nastavit orientaci na šířku"));
  aFormatRezerva20 = akce("aFormatRezerva20", tr("Rezerva 20 mm"),
                          tr("Použít rozměry o 20 mm menší, než je skutečný rozměr standardních formátů "
                             "papíru, aby zůstala rezerva pro nepotisknutelné okraje. Doporučujeme "
                             "zapnout v případě, že chcete, aby celý tisk byl na 1 list papíru."));
  aProhoditRozmery = akce("aProhoditRozmery", tr("Vyměnit rozměry"), tr("Vyměnit rozměry"));
  aVrstvy = akce("aVrstvy", tr("Viditelnost vrstev..."), tr("Nastavit viditelnost vrstev"));
  for (QAction* a : {aFormatNaVysku, aFormatNaSirku, aFormatRezerva20}) a->setCheckable(true);
  aFormatRezerva20->setChecked(true);

  eNazev = Edit("eNazev", pHlavni);
  eSirka = Edit("eSirka", pHlavni);
  eVyska = Edit("eVyska", pHlavni);
  eMinHorni = Edit("eMinHorni", pHlavni);
  eMinDolni = Edit("eMinDolni", pHlavni);
  eMinLevy = Edit("eMinLevy", pHlavni);
  eMinPravy = Edit("eMinPravy", pHlavni);
  ePresahX = Edit("ePresahX", pHlavni);
  ePresahY = Edit("ePresahY", pHlavni);
  auto zaskrtavatko = [this](const char* aJmeno, const QString& aText, const QString& aNapoveda) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setToolTip(aNapoveda);
    return c;
  };
  eAzKeKrajum = zaskrtavatko("eAzKeKrajum", tr("&Ignorovat skutečné okraje tiskárny, tisknout až k hraně papíru"), {});
  eTisknoutRamecek = zaskrtavatko("eTisknoutRamecek", tr("&Rámeček kolem celého výkresu"),
                                  tr("Vytisknout rámeček kolem celého výkresu"));
  eTisknoutHraniceA4 = zaskrtavatko("eTisknoutHraniceA4", tr("Značky pro &skládání na A4"),
                                    tr("Vytisknout značky, podle nichž se výkres bude skládat na velikost A4"));
  ePresahZnacky =
      zaskrtavatko("ePresahZnacky", tr("Značky pro sestavení výkresu"),
                   tr("Vytisknout značky, podle kterých se složí výkres rozdělený na několik listů papíru"));
  eZobrazovatHraniceA4 = zaskrtavatko("eZobrazovatHraniceA4", tr("Zobrazovat hranice A4 na obrazovce"), {});
  auto vzorek = [this](const char* aJmeno) {
    auto* b = new tBarva(pHlavni);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->NastavCaption(tr("Barva"));
    b->PrepniDoBgra();
    return b;
  };
  eRamecekBarva = vzorek("eRamecekBarva");
  eHraniceA4Barva = vzorek("eHraniceA4Barva");
  ePresahZnackyBarva = vzorek("ePresahZnackyBarva");

  auto skupinaVoleb = [this](const QString& aNadpis, std::initializer_list<QString> aVolby, QButtonGroup*& aSkupina) {
    auto* g = new QGroupBox(aNadpis, pHlavni);
    auto* l = new QVBoxLayout(g);
    aSkupina = new QButtonGroup(this);
    Integer i = 0;
    for (const QString& v : aVolby) {
      auto* r = new QRadioButton(v, g);
      aSkupina->addButton(r, i++);
      l->addWidget(r);
    }
    return g;
  };
  QGroupBox* gX = skupinaVoleb(tr("Vodorovné zarovnání:"), {tr("vlevo"), tr("na střed"), tr("vpravo")}, eZarovnaniX);
  QGroupBox* gY = skupinaVoleb(tr("Svislé zarovnání:"), {tr("nahoru"), tr("na střed"), tr("dolů")}, eZarovnaniY);

  auto* gVrstvy = new QGroupBox(tr("Nastavení vrstev:"), pHlavni);
  eVrstvyGlobalni = new QRadioButton(tr("použít nastavení platné pro celý projekt"), gVrstvy);
  eVrstvyGlobalni->setObjectName(QStringLiteral("eVrstvyGlobalni"));
  eVrstvyIndividualni = new QRadioButton(tr("nastavit viditelnost vrstev pro toto rozvržení tisku"), gVrstvy);
  eVrstvyIndividualni->setObjectName(QStringLiteral("eVrstvyIndividualni"));
  auto* lv = new QVBoxLayout(gVrstvy);
  lv->addWidget(eVrstvyGlobalni);
  lv->addWidget(eVrstvyIndividualni);
  lv->addWidget(Tlacitko(aVrstvy, gVrstvy));

  auto* mrizka = new QGridLayout(pHlavni);
  Integer r = 0;
  mrizka->addWidget(new QLabel(tr("&Název rozvržení tisku:"), pHlavni), r, 0);
  mrizka->addWidget(eNazev, r++, 1, 1, 3);
  mrizka->addWidget(new QLabel(tr("Rozměry výkresu [mm]:"), pHlavni), r++, 0);
  mrizka->addWidget(new QLabel(tr("&Šířka čistého formátu:"), pHlavni), r, 0);
  mrizka->addWidget(eSirka, r, 1);
  mrizka->addWidget(new QLabel(tr("&Výška čistého formátu:"), pHlavni), r, 2);
  mrizka->addWidget(eVyska, r++, 3);
  auto* formaty = new QHBoxLayout;
  for (Integer i = 4; i >= 0; --i) formaty->addWidget(Tlacitko(aFormat[i], pHlavni));
  for (QAction* a : {aFormatNaVysku, aFormatNaSirku, aFormatRezerva20, aProhoditRozmery})
    formaty->addWidget(Tlacitko(a, pHlavni));
  mrizka->addLayout(formaty, r++, 0, 1, 4);
  mrizka->addWidget(new QLabel(tr("Minimální velikost okrajů [mm]:"), pHlavni), r++, 0);
  const std::pair<QString, QLineEdit*> okraje[] = {
      {tr("Na&hoře:"), eMinHorni}, {tr("&Dole:"), eMinDolni}, {tr("V&levo:"), eMinLevy}, {tr("V&pravo:"), eMinPravy}};
  for (Integer i = 0; i < 4; ++i) {
    mrizka->addWidget(new QLabel(okraje[i].first, pHlavni), r + i / 2, (i % 2) * 2);
    mrizka->addWidget(okraje[i].second, r + i / 2, (i % 2) * 2 + 1);
  }
  r += 2;
  auto* poznamka = new QLabel(tr("Zadejte, jak daleko od hrany papíru se má tisknout. Pokud zadáte menší "
                                 "okraje, než umí vaše tiskárna, okraje se tiskárně automaticky "
                                 "přizpůsobí, aby žádná část výkresu nechyběla. Výchozí hodnota je 5 mm."),
                              pHlavni);
  poznamka->setWordWrap(true);
  mrizka->addWidget(poznamka, r++, 0, 1, 4);
  mrizka->addWidget(eAzKeKrajum, r++, 0, 1, 4);
  mrizka->addWidget(eTisknoutRamecek, r, 0, 1, 3);
  mrizka->addWidget(eRamecekBarva, r++, 3);
  mrizka->addWidget(eTisknoutHraniceA4, r, 0, 1, 3);
  mrizka->addWidget(eHraniceA4Barva, r++, 3);
  mrizka->addWidget(ePresahZnacky, r, 0, 1, 3);
  mrizka->addWidget(ePresahZnackyBarva, r++, 3);
  mrizka->addWidget(eZobrazovatHraniceA4, r++, 0, 1, 4);
  // The alignments and the layers side by side, so that the dialog fits a laptop's screen.
  auto* skupiny = new QHBoxLayout;
  for (QGroupBox* g : {gX, gY, gVrstvy}) skupiny->addWidget(g, 1);
  mrizka->addLayout(skupiny, r++, 0, 1, 4);
  auto* presahy = new QLabel(tr("Přesah stránek [mm]:"), pHlavni);
  presahy->setToolTip(tr("Přesah sousedních stránek (při rozdělení výkresu na více listů papíru)"));
  mrizka->addWidget(presahy, r++, 0);
  mrizka->addWidget(new QLabel(tr("Vodorovně:"), pHlavni), r, 0);
  mrizka->addWidget(ePresahX, r, 1);
  mrizka->addWidget(new QLabel(tr("Svisle:"), pHlavni), r, 2);
  mrizka->addWidget(ePresahY, r++, 3);

  for (QLineEdit* e : {eSirka, eVyska})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!Programove) ObnovOvladani();
    });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{eAzKeKrajum, eVrstvyGlobalni, eVrstvyIndividualni})
    connect(b, &QAbstractButton::clicked, this, [this] { ObnovOvladani(); });
  connect(aFormatRezerva20, &QAction::triggered, this, [this] {
    for (Integer i = 4; i >= 0; --i)
      if (aFormat[i]->isChecked()) {
        NastavFormat(i);
        return;
      }
  });
  auto orientace = [this](Boolean aNaSirku) {
    if (Programove) return;
    const Boolean lezi = DelkaBezChyby(eVyska) < DelkaBezChyby(eSirka);
    if (lezi != aNaSirku && DelkaBezChyby(eVyska) != DelkaBezChyby(eSirka)) ProhodRozmery();
    ObnovOvladani();
  };
  connect(aFormatNaVysku, &QAction::triggered, this, [orientace] { orientace(false); });
  connect(aFormatNaSirku, &QAction::triggered, this, [orientace] { orientace(true); });
  connect(aProhoditRozmery, &QAction::triggered, this, [this] {
    ProhodRozmery();
    ObnovOvladani();
  });
  connect(aVrstvy, &QAction::triggered, this, [this] {
    const TKurzor kurzor = ZobrazPresypaciHodiny();
    TVrstvyForm f(this);
    f.Nastav(Projekt, false, false, -1, TempViditelneVrstvy.get());
    NastavKurzorObrazovky(kurzor);
    f.ShowModal();
    ObnovitNahledy = true;
  });
  // As tall as the note wrapped at the dialog's width asks, which the window system's
  // first size of two thirds of the screen would cut.
  resize(sizeHint());
}

TRozvrzeniTiskuForm::~TRozvrzeniTiskuForm() = default;

void TRozvrzeniTiskuForm::Nastav2(tRozvrzeniTisku* aRT, tProjekt* aProjekt, Boolean aNovy) {
  rt = aRT;
  Projekt = aProjekt;
  Novy = aNovy;
  Programove = true;
  eNazev->setText(rt->Nazev);
  const std::pair<QLineEdit*, tDelkaMm> delky[] = {{eSirka, rt->Sirka},       {eVyska, rt->Vyska},
                                                  {eMinHorni, rt->MinHorni}, {eMinDolni, rt->MinDolni},
                                                  {eMinLevy, rt->MinLevy},   {eMinPravy, rt->MinPravy},
                                                  {ePresahX, rt->PresahX},   {ePresahY, rt->PresahY}};
  for (const auto& [e, d] : delky) ZobrazDelku(e, d);
  eAzKeKrajum->setChecked(rt->AzKeKrajum);
  eTisknoutRamecek->setChecked(rt->TisknoutRamecek);
  eTisknoutHraniceA4->setChecked(rt->TisknoutHraniceA4);
  ePresahZnacky->setChecked(rt->PresahZnacky);
  eZobrazovatHraniceA4->setChecked(rt->ZobrazithraniceA4);
  eRamecekBarva->NastavBarvaBgra(rt->RamecekBarvaBgra);
  eHraniceA4Barva->NastavBarvaBgra(rt->HraniceA4BarvaBgra);
  ePresahZnackyBarva->NastavBarvaBgra(rt->PresahZnackyBarvaBgra);
  if (QAbstractButton* b = eZarovnaniX->button(rt->ZarovnaniX)) b->setChecked(true);
  if (QAbstractButton* b = eZarovnaniY->button(rt->ZarovnaniY)) b->setChecked(true);
  (rt->ViditelneVrstvyPouzit ? eVrstvyIndividualni : eVrstvyGlobalni)->setChecked(true);
  TempViditelneVrstvy->Assign(&rt->ViditelneVrstvy);
  PuvodniViditelneVrstvyPouzit = rt->ViditelneVrstvyPouzit;
  Programove = false;
  ObnovOvladani();
}

void TRozvrzeniTiskuForm::ProhodRozmery() {
  Programove = true;
  const QString sirka = eSirka->text();
  eSirka->setText(eVyska->text());
  eVyska->setText(sirka);
  Programove = false;
}

void TRozvrzeniTiskuForm::ObnovOvladani() {
  aVrstvy->setEnabled(eVrstvyIndividualni->isChecked());
  ObnovOrientaci();
  RozpoznejFormat();
  for (QLineEdit* e : {eMinHorni, eMinDolni, eMinLevy, eMinPravy}) e->setEnabled(!eAzKeKrajum->isChecked());
}

void TRozvrzeniTiskuForm::ObnovOrientaci() {
  const Boolean byloProgramove = std::exchange(Programove, true);
  const Boolean lezi = DelkaBezChyby(eVyska) < DelkaBezChyby(eSirka);
  aFormatNaSirku->setChecked(lezi);
  aFormatNaVysku->setChecked(!lezi);
  Programove = byloProgramove;
}

void TRozvrzeniTiskuForm::RozpoznejFormat() {
  const tDelkaMm w = DelkaBezChyby(eSirka), h = DelkaBezChyby(eVyska);
  Boolean naSirku = false;
  Integer index = NajdiFormatPapiru(w, h, naSirku);
  if (index >= 0) {
    aFormatRezerva20->setChecked(false);
  } else {
    index = NajdiFormatPapiru(w + 20 * JedenMm, h + 20 * JedenMm, naSirku);
    if (index >= 0) aFormatRezerva20->setChecked(true);
  }
  for (Integer i = 0; i < 5; ++i) aFormat[i]->setChecked(i == index);
}

void TRozvrzeniTiskuForm::NastavFormat(Integer aIndex) {
  Double w = FormatyA[aIndex][0], h = FormatyA[aIndex][1];
  if (aFormatNaSirku->isChecked()) std::swap(w, h);
  if (aFormatRezerva20->isChecked()) {
    w -= 20;
    h -= 20;
  }
  Programove = true;
  ZobrazDelku(eSirka, MmNaDelku(w));
  ZobrazDelku(eVyska, MmNaDelku(h));
  Programove = false;
  RozpoznejFormat();
}

void TRozvrzeniTiskuForm::aOkExecute() {
  const tDelkaMm sirka = DelkaZEditu(eSirka), vyska = DelkaZEditu(eVyska);
  if (sirka <= 0 || vyska <= 0) {
    NastavFokusBezChyby(sirka <= 0 ? eSirka : eVyska);
    ZobrazZpravu(tr("Šířka i výška rozvržení tisku musí být větší než nula."));
    return;
  }
  const tDelkaMm horni = DelkaZEditu(eMinHorni), dolni = DelkaZEditu(eMinDolni);
  const tDelkaMm levy = DelkaZEditu(eMinLevy), pravy = DelkaZEditu(eMinPravy);
  const tDelkaMm presahX = DelkaZEditu(ePresahX), presahY = DelkaZEditu(ePresahY);
  rt->Nazev = eNazev->text();
  rt->Sirka = sirka;
  rt->Vyska = vyska;
  rt->MinHorni = horni;
  rt->MinDolni = dolni;
  rt->MinLevy = levy;
  rt->MinPravy = pravy;
  rt->PresahX = presahX;
  rt->PresahY = presahY;
  rt->AzKeKrajum = eAzKeKrajum->isChecked();
  rt->TisknoutRamecek = eTisknoutRamecek->isChecked();
  rt->TisknoutHraniceA4 = eTisknoutHraniceA4->isChecked();
  rt->PresahZnacky = ePresahZnacky->isChecked();
  rt->ZobrazithraniceA4 = eZobrazovatHraniceA4->isChecked();
  rt->RamecekBarvaBgra = eRamecekBarva->BarvaBgra();
  rt->HraniceA4BarvaBgra = eHraniceA4Barva->BarvaBgra();
  rt->PresahZnackyBarvaBgra = ePresahZnackyBarva->BarvaBgra();
  rt->ZarovnaniX = static_cast<Byte>(std::max(0, eZarovnaniX->checkedId()));
  rt->ZarovnaniY = static_cast<Byte>(std::max(0, eZarovnaniY->checkedId()));
  rt->ViditelneVrstvyPouzit = eVrstvyIndividualni->isChecked();
  rt->ViditelneVrstvy.Assign(TempViditelneVrstvy.get());
  if (Projekt) Projekt->EndOp();
  if (rt->ViditelneVrstvyPouzit != PuvodniViditelneVrstvyPouzit) ObnovitNahledy = true;
  NastavModalResult(mrOk);
}
