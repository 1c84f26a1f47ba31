#include "app/NastaveniForm.h"

#include "core/VlastniData.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/NazvyMesicu.h"
#include "core/Slozky.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "editors/OblohaVyberForm.h"
#include "editors/frKreslitVe3dVyber.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/RezimBarev.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/frZaokrouhlovani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QCheckBox* Volba(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* c = new QCheckBox(QString::fromUtf8(aText), aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  return c;
}

QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

const QString ProjektDat = QStringLiteral("Projekt.dat");

// Empty for 0, which the drawing parameters read as "not given".
QString CisloNeboNic(Double aHodnota) { return aHodnota == 0 ? QString() : FloatToStr(aHodnota); }

}  // namespace

TNastaveniForm::TNastaveniForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(QStringLiteral("Nastavení parametrů projektu"));
  pg = new QTabWidget(pHlavni);
  pg->setObjectName(QStringLiteral("pg"));
  auto stranka = [this](QWidget*& aStranka, const char* aJmeno, const char* aNazev) {
    aStranka = new QWidget(pg);
    aStranka->setObjectName(QString::fromLatin1(aJmeno));
    pg->addTab(aStranka, QString::fromUtf8(aNazev));
    return new QFormLayout(aStranka);
  };

  QFormLayout* f = stranka(pgObecne, "pgObecne", "Obecné");
  xRealna1 = new QRadioButton(QStringLiteral("&Reálná velikost rostlin dle stáří"), pgObecne);
  xRealna0 = new QRadioButton(QStringLiteral("&Poměrná velikost"), pgObecne);
  xStari = Edit(pgObecne, "xStari");
  xPomerna = Edit(pgObecne, "xPomerna");
  xAktDen = new QSpinBox(pgObecne);
  xAktDen->setObjectName(QStringLiteral("xAktDen"));
  xAktDen->setRange(1, 31);
  xAktMesic = new QComboBox(pgObecne);
  xAktMesic->setObjectName(QStringLiteral("xAktMesic"));
  for (int m = 1; m <= 12; ++m) xAktMesic->addItem(NazevMesice(m));
  eNadmorskaVyskaNuly = Edit(pgObecne, "eNadmorskaVyskaNuly");
  f->addRow(xRealna1);
  f->addRow(QStringLiteral("&Stáří výsadby:"), xStari);
  f->addRow(xRealna0);
  f->addRow(QStringLiteral("Po&měrná velikost (%):"), xPomerna);
  f->addRow(QStringLiteral("&Den:"), xAktDen);
  f->addRow(QStringLiteral("&Měsíc:"), xAktMesic);
  VytvorSkupinuGps(f);
  f->addRow(QStringLiteral("Nadmořská výška \"nuly\" [m n. m.]:"), eNadmorskaVyskaNuly);
  connect(xStari, &QLineEdit::textEdited, this, [this] { xRealna1->setChecked(true); });
  connect(xPomerna, &QLineEdit::textEdited, this, [this] { xRealna0->setChecked(true); });

  f = stranka(pgPudorys, "pgPudorys", "Půdorysné zobrazení");
  xNLQ_Pudorys = Volba(pgPudorys, "xNLQ_Pudorys", "Používat &kvalitnější (ale pomalejší) zobrazení");
  xNLQ_Tahne = Volba(pgPudorys, "xNLQ_Tahne", "Používat kvalitnější zobrazení &při přesouvání prvků");
  xOdlisitChybne = Volba(pgPudorys, "xOdlisitChybne", "Odlišit &chybné (porušují ochranná pásma)");
  xDelkyPriNavrhu = Volba(pgPudorys, "xDelkyPriNavrhu", "Zobrazovat &délky při návrhu");
  xPrubehTerenuTroj = Volba(pgPudorys, "xPrubehTerenuTroj", "Průběh &terénu - trojúhelníková síť");
  xPrubehTerenuVrst = Volba(pgPudorys, "xPrubehTerenuVrst", "Průběh terénu - &vrstevnice");
  xPrubehTerenuBody = Volba(pgPudorys, "xPrubehTerenuBody", "Průběh terénu - body");
  xVykacene = new QComboBox(pgPudorys);
  xVykacene->setObjectName(QStringLiteral("xVykacene"));
  xVykacene->addItems({QStringLiteral("vůbec nezobrazovat"), QStringLiteral("zobrazit středovou značku"),
                       QStringLiteral("plné zobrazení")});
  xSilneCaryObr = Volba(pgPudorys, "xSilneCaryObr", "&Silné čáry na obrazovce");
  xSilneCaryPrn = Volba(pgPudorys, "xSilneCaryPrn", "S&ilné čáry na tiskárně");
  xSilneCaryNepouzivatPod = Edit(pgPudorys, "xSilneCaryNepouzivatPod");
  xSkupinyJednoduse =
      Volba(pgPudorys, "xSkupinyJednoduse", "Řadové a skupinové výsadby zobrazovat jednoduchým obrysem");
  xZobrazitSrafovani = Volba(pgPudorys, "xZobrazitSrafovani", "Zobrazovat šrafování");
  xZobrazitBezpecnostniZonu =
      Volba(pgPudorys, "xZobrazitBezpecnostniZonu", "Zobrazovat bezpečnostní zónu u prvků dětských hřišť");
  for (QCheckBox* c : {xNLQ_Pudorys, xNLQ_Tahne, xOdlisitChybne, xDelkyPriNavrhu, xPrubehTerenuTroj, xPrubehTerenuVrst,
                       xPrubehTerenuBody})
    f->addRow(c);
  f->addRow(QStringLiteral("Zobrazení vykácených rostlin:"), xVykacene);
  f->addRow(xSilneCaryObr);
  f->addRow(xSilneCaryPrn);
  f->addRow(QStringLiteral("&Nezvětšovat tloušťku čar u měřítek větších než 1 : "), xSilneCaryNepouzivatPod);
  for (QCheckBox* c : {xSkupinyJednoduse, xZobrazitSrafovani, xZobrazitBezpecnostniZonu}) f->addRow(c);

  f = stranka(pg3D, "pg3D", "Prostorová zobrazení (3D)");
  xNLQ_D3 = Volba(pg3D, "xNLQ_D3", "&Kvalitnější (pomalejší) zobrazení rostlin");
  xDratene3D = Volba(pg3D, "xDratene3D", "Obtáhnout hrany prvků (ne plochy na terénu)");
  xBarvaObrysu3D = new tBarva(pg3D);
  xBarvaObrysu3D->setObjectName(QStringLiteral("xBarvaObrysu3D"));
  xBarvaObrysu3D->NastavCaption(QStringLiteral("Barva čar"));
  xBarvaObrysu3D->PrepniDoBgra();
  xTloustkaObrysu3D = Edit(pg3D, "xTloustkaObrysu3D");
  xZobrazitKvety = Volba(pg3D, "xZobrazitKvety", "Zob&razovat květy");
  xZobrazitPlody = Volba(pg3D, "xZobrazitPlody", "Zobr&azovat plody");
  frKreslitSolitery = new TfrKreslitVe3dVyberFrame(pg3D);
  frKreslitSkupiny = new TfrKreslitVe3dVyberFrame(pg3D);
  frKreslitSolitery->NastavSmiDleNastaveni(false);
  frKreslitSkupiny->NastavSmiDleNastaveni(false);
  xVybarvitHranicePozemku = Volba(pg3D, "xVybarvitHranicePozemku", "Povolit barevné &výplně hranic pozemku");
  xTexturyBarvou = Volba(pg3D, "xTexturyBarvou", "Textury nahrazovat jednou barvou");
  xTeren3D = Volba(pg3D, "xTeren3D", "Zobrazit modelace &terénu");
  for (QCheckBox* c : {xNLQ_D3, xDratene3D}) f->addRow(c);
  f->addRow(xBarvaObrysu3D);
  f->addRow(QStringLiteral("Tloušťka [mm]:"), xTloustkaObrysu3D);
  f->addRow(xZobrazitKvety);
  f->addRow(xZobrazitPlody);
  f->addRow(QStringLiteral("Solitery ve 3D:"), frKreslitSolitery);
  f->addRow(QStringLiteral("Skupiny ve 3D:"), frKreslitSkupiny);
  for (QCheckBox* c : {xVybarvitHranicePozemku, xTexturyBarvou, xTeren3D}) f->addRow(c);
  const char* skupiny[] = {"Rostliny:", "Ostatní prvky:", "Modelace terénu:"};
  for (size_t i = 0; i < 3; ++i) {
    auto* g = new QGroupBox(QString::fromUtf8(skupiny[i]), pg3D);
    eBarvy[i] = new QComboBox(g);
    eBarvy[i]->addItems({QStringLiteral("barevně"), QStringLiteral("černobíle"), QStringLiteral("bíle")});
    eBarvaMin[i] = new QSpinBox(g);
    eBarvaMax[i] = new QSpinBox(g);
    eBarvaMin[i]->setRange(0, 255);
    eBarvaMax[i]->setRange(0, 255);
    auto* fg = new QFormLayout(g);
    fg->addRow(eBarvy[i]);
    fg->addRow(QStringLiteral("Nejtmavší barva:"), eBarvaMin[i]);
    fg->addRow(QStringLiteral("Nejsvětlejší barva:"), eBarvaMax[i]);
    f->addRow(g);
  }
  VytvorProfily(f);

  VytvorStrankuOblohy(stranka(pgObloha, "pgObloha", "Obloha a země (3D)"));

  f = stranka(pgPocitaniRostlin, "pgPocitaniRostlin", "Počítání rostlin");
  eZaokrouhlovaniZaokrouhlovat =
      Volba(pgPocitaniRostlin, "eZaokrouhlovaniZaokrouhlovat", "Zapnout zaokrouhlování počtu rostlin");
  f->addRow(eZaokrouhlovaniZaokrouhlovat);
  for (size_t i = 0; i < 3; ++i) {
    eZaokrouhlovaniHranice[i] = new QLineEdit(pgPocitaniRostlin);
    eZaokrouhlovaniHranice[i]->setObjectName(QStringLiteral("eZaokrouhlovaniHranice%1").arg(i + 1));
    frZaokrouhlovaniHranice[i] = new TfrZaokrouhlovaniFrame(pgPocitaniRostlin);
    f->addRow(QStringLiteral("Pro počet >="), eZaokrouhlovaniHranice[i]);
    f->addRow(frZaokrouhlovaniHranice[i]);
  }

  f = stranka(pgUkladani, "pgUkladani", "Ukládání");
  eVlastniTexturyUlozit = Volba(pgUkladani, "eVlastniTexturyUlozit",
                                "Uložit k projektu i použité vlastní textury (větší soubor, jistota správného "
                                "zobrazení na jiných počítačích)");
  f->addRow(eVlastniTexturyUlozit);

  f = stranka(pgPoznamky, "pgPoznamky", "Poznámky");
  ePoznamkyZobrazitPoOtevreni =
      Volba(pgPoznamky, "ePoznamkyZobrazitPoOtevreni", "Zobrazit poznámky vždy při otevření projektu");
  ePoznamky = new QPlainTextEdit(pgPoznamky);
  ePoznamky->setObjectName(QStringLiteral("ePoznamky"));
  f->addRow(ePoznamkyZobrazitPoOtevreni);
  f->addRow(QStringLiteral("Poznámky:"), ePoznamky);

  auto* v = new QVBoxLayout(pHlavni);
  v->addWidget(pg);
  auto tlacitko = [this](const char* aJmeno, const char* aText, void (TNastaveniForm::*aAkce)()) {
    auto* b = new QPushButton(QString::fromUtf8(aText), pDolni);
    b->setObjectName(QString::fromLatin1(aJmeno));
    connect(b, &QPushButton::clicked, this, [this, aAkce] { (this->*aAkce)(); });
    static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, b);
  };
  tlacitko("btnNacistVychozi", "Načíst výchozí", &TNastaveniForm::aNacistVychoziExecute);
  tlacitko("btnUlozitVychozi", "Uložit jako výchozí", &TNastaveniForm::aUlozitVychoziExecute);
  tlacitko("btnTovarniNastaveni", "Tovární nastavení", &TNastaveniForm::aTovarniNastaveniExecute);
}

TNastaveniForm::~TNastaveniForm() = default;

void TNastaveniForm::Nastav(tProjekt* aProjekt, Integer aZobrazit, tTypOkna aTypOkna) {
  pr = aProjekt;
  Zobrazit = aZobrazit;
  TypOkna = aTypOkna;
  Napln(*aProjekt->Vykres);
}

void TNastaveniForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  QWidget* stranka = pgObecne;
  QWidget* fokus = nullptr;
  if (Zobrazit == 1012 && (TypOkna == toPudorys || TypOkna == toTeren))
    stranka = pgPudorys;
  else if (Zobrazit == 1012 && (TypOkna == toAxonometrie || TypOkna == toPerspektiva))
    stranka = pg3D;
  else if (Zobrazit == 1030)
    fokus = xStari;
  else if (Zobrazit == 1048)
    fokus = xAktMesic;
  pg->setCurrentWidget(stranka);
  if (fokus) fokus->setFocus();
}

void TNastaveniForm::Napln(const tVykres& v) {
  Programove = true;
  (v.Realna ? xRealna1 : xRealna0)->setChecked(true);
  xStari->setText(IntToStr(v.Stari));
  xPomerna->setText(IntToStr(v.PomVelikost));
  xAktDen->setValue(v.AktDen);
  xAktMesic->setCurrentIndex(v.AktMesic - 1);
  NaplnGps(v);
  eNadmorskaVyskaNuly->setText(CisloNeboNic(v.NadmorskaVyskaNuly));
  xNLQ_Pudorys->setChecked(v.NLQ_Pudorys);
  xNLQ_Tahne->setChecked(v.NLQ_Tahne);
  xOdlisitChybne->setChecked(v.OdlisitChybne);
  xDelkyPriNavrhu->setChecked(v.DelkyPriNavrhu);
  xPrubehTerenuTroj->setChecked(v.PrubehTerenuTroj);
  xPrubehTerenuVrst->setChecked(v.PrubehTerenuVrst);
  xPrubehTerenuBody->setChecked(v.PrubehTerenuBody);
  xVykacene->setCurrentIndex(v.Vykacene);
  xSilneCaryObr->setChecked(v.SilneCaryObr);
  xSilneCaryPrn->setChecked(v.SilneCaryPrn);
  xSilneCaryNepouzivatPod->setText(FloatToStr(v.SilneCaryNepouzivatPod));
  xSkupinyJednoduse->setChecked(v.SkupinyJednoduse);
  xZobrazitSrafovani->setChecked(v.ZobrazeneSrafovaniXXX >= 0);
  xZobrazitBezpecnostniZonu->setChecked(v.ZobrazitBezpecnostniZony);
  xNLQ_D3->setChecked(v.NLQ_D3);
  xDratene3D->setChecked(v.Dratene3D);
  xBarvaObrysu3D->NastavBarvaBgra(v.BarvaObrysu3DBgra);
  xTloustkaObrysu3D->setText(FloatToStr(v.TloustkaObrysu3D));
  xZobrazitKvety->setChecked(v.ZobrazitKvety);
  xZobrazitPlody->setChecked(v.ZobrazitPlody);
  frKreslitSolitery->NastavHodnotu(v.KreslitSolitery);
  frKreslitSkupiny->NastavHodnotu(v.KreslitSkupiny);
  xVybarvitHranicePozemku->setChecked(v.VybarvitHranicePozemku);
  xTexturyBarvou->setChecked(v.TexturyBarvou);
  xTeren3D->setChecked(v.Teren3D);
  const tRezimBarev* rezimy[] = {v.BarvyRostliny.get(), v.BarvyOstatni.get(), v.BarvyTeren.get()};
  for (size_t i = 0; i < 3; ++i) {
    eBarvy[i]->setCurrentIndex(rezimy[i]->Rezim);
    eBarvaMin[i]->setValue(rezimy[i]->Min);
    eBarvaMax[i]->setValue(rezimy[i]->Max);
  }
  const tZaokrouhlovaniRostlin& z = *v.ZaokrouhlovaniRostlin;
  eZaokrouhlovaniZaokrouhlovat->setChecked(z.Zaokrouhlovat);
  for (size_t i = 0; i < 3; ++i) {
    const Double hranice = z.Nastaveni[i].Hranice;
    eZaokrouhlovaniHranice[i]->setText(hranice <= 0 ? QString() : FloatToStr(hranice));
    frZaokrouhlovaniHranice[i]->Nastav(z.Nastaveni[i].Zaokrouhleni);
  }
  eVlastniTexturyUlozit->setChecked(v.VlastniTexturyUlozit);
  ePoznamkyZobrazitPoOtevreni->setChecked(v.PoznamkyZobrazitPoOtevreni);
  ePoznamky->setPlainText(v.Poznamky);
  NaplnOblohu(v);
  Programove = false;
}

void TNastaveniForm::Zapis(tVykres& v) {
  v.Realna = xRealna1->isChecked();
  v.Stari = static_cast<Word>(CeleCisloZEditu(xStari, true));
  v.PomVelikost = static_cast<Word>(CeleCisloZEditu(xPomerna, true));
  v.AktDen = static_cast<Word>(xAktDen->value());
  v.AktMesic = static_cast<Word>(xAktMesic->currentIndex() + 1);
  ZapisGps(v);
  v.NadmorskaVyskaNuly = DesetinneCisloZEditu(eNadmorskaVyskaNuly);
  v.NLQ_Pudorys = xNLQ_Pudorys->isChecked();
  v.NLQ_Tahne = xNLQ_Tahne->isChecked();
  v.OdlisitChybne = xOdlisitChybne->isChecked();
  v.DelkyPriNavrhu = xDelkyPriNavrhu->isChecked();
  v.PrubehTerenuTroj = xPrubehTerenuTroj->isChecked();
  v.PrubehTerenuVrst = xPrubehTerenuVrst->isChecked();
  v.PrubehTerenuBody = xPrubehTerenuBody->isChecked();
  v.Vykacene = static_cast<Byte>(std::max(xVykacene->currentIndex(), 0));
  v.SilneCaryObr = xSilneCaryObr->isChecked();
  v.SilneCaryPrn = xSilneCaryPrn->isChecked();
  v.SilneCaryNepouzivatPod = DesetinneCisloZEdituSUpravou(xSilneCaryNepouzivatPod, true);
  v.SkupinyJednoduse = xSkupinyJednoduse->isChecked();
  v.ZobrazeneSrafovaniXXX = xZobrazitSrafovani->isChecked() ? 0 : -1;
  v.ZobrazitBezpecnostniZony = xZobrazitBezpecnostniZonu->isChecked();
  v.NLQ_D3 = xNLQ_D3->isChecked();
  v.Dratene3D = xDratene3D->isChecked();
  v.BarvaObrysu3DBgra = xBarvaObrysu3D->BarvaBgra();
  v.TloustkaObrysu3D = DesetinneCisloZEdituSUpravou(xTloustkaObrysu3D, true);
  v.ZobrazitKvety = xZobrazitKvety->isChecked();
  v.ZobrazitPlody = xZobrazitPlody->isChecked();
  if (frKreslitSolitery->JeNastaveno()) v.KreslitSolitery = frKreslitSolitery->Hodnota();
  if (frKreslitSkupiny->JeNastaveno()) v.KreslitSkupiny = frKreslitSkupiny->Hodnota();
  v.VybarvitHranicePozemku = xVybarvitHranicePozemku->isChecked();
  v.TexturyBarvou = xTexturyBarvou->isChecked();
  v.Teren3D = xTeren3D->isChecked();
  v.Bleskove3D = false;
  tRezimBarev* rezimy[] = {v.BarvyRostliny.get(), v.BarvyOstatni.get(), v.BarvyTeren.get()};
  for (size_t i = 0; i < 3; ++i) {
    rezimy[i]->Rezim = static_cast<tRezimBarev0>(std::max(eBarvy[i]->currentIndex(), 0));
    rezimy[i]->Min = static_cast<Byte>(eBarvaMin[i]->value());
    rezimy[i]->Max = static_cast<Byte>(eBarvaMax[i]->value());
  }
  tZaokrouhlovaniRostlin& z = *v.ZaokrouhlovaniRostlin;
  z.Zaokrouhlovat = eZaokrouhlovaniZaokrouhlovat->isChecked();
  for (size_t i = 0; i < 3; ++i) {
    const QString text = eZaokrouhlovaniHranice[i]->text().trimmed();
    z.Nastaveni[i].Hranice = text.isEmpty() ? 0 : std::nearbyint(VyhodnotVyraz(text));
    // A row without a threshold rounds nothing: its rule stays as it was, so that an
    // untouched dialog changes no count.
    if (z.Nastaveni[i].Hranice > 0) z.Nastaveni[i].Zaokrouhleni = frZaokrouhlovaniHranice[i]->Dej();
  }
  v.VlastniTexturyUlozit = eVlastniTexturyUlozit->isChecked();
  v.PoznamkyZobrazitPoOtevreni = ePoznamkyZobrazitPoOtevreni->isChecked();
  v.Poznamky = ePoznamky->toPlainText();
  ZapisOblohu(v);
}

void TNastaveniForm::aOkExecute() {
  tVykres kopie(*pr->Vykres);
  Zapis(kopie);
  AktualizovatPrvky = !kopie.ZaokrouhlovaniRostlin->JeStejny(*pr->Vykres->ZaokrouhlovaniRostlin);
  *pr->Vykres = kopie;
  NastavModalResult(mrOk);
}

void TNastaveniForm::aTovarniNastaveniExecute() {
  if (OtazkaAnoNe(QStringLiteral("Opravdu chcete obnovit všechna nastavení na hodnoty zadané autory programu?")) != 1)
    return;
  Napln(tVykres());
}

void TNastaveniForm::aUlozitVychoziExecute() {
  if (OtazkaAnoNe(QStringLiteral("Opravdu chcete toto nastavení uložit, takže bude v budoucnu automaticky použito pro "
                                 "všechny nové projekty?")) != 1)
    return;
  tVykres vychozi;
  Zapis(vychozi);
  vychozi.SaveToFile(DataKUlozeni(ProjektDat));
}

void TNastaveniForm::aNacistVychoziExecute() {
  tVykres vychozi;
  if (!vychozi.TryToRead(DataKeCteni(ProjektDat))) {
    ZobrazZpravu(QStringLiteral("Žádné výchozí nastavení dosud nebylo uloženo."));
    return;
  }
  Napln(vychozi);
}
