/*
 * Edits the drawing settings of a project, held in a tVykres, on the pages of a tabbed dialog. The
 * constructor builds the widgets, Napln copies a tVykres into them and Zapis copies them back, so
 * a new setting needs its line in both. Nastav has to come before the dialog is shown or
 * confirmed, since it supplies the project and the first values. The buttons for factory and saved
 * defaults feed Napln from another tVykres, and the one that stores defaults has Zapis fill a
 * fresh one; the project itself changes on OK alone.
 */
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
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/frZaokrouhlovani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

// The context is named outright because a free function has no tr() of the form; the callers mark
// their texts with QT_TR_NOOP so that they get into the translation files. Placing the box in a
// layout is left to the caller.
QCheckBox* Volba(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* c = new QCheckBox(QCoreApplication::translate("TNastaveniForm", aText), aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  return c;
}

QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

// Saving and loading the defaults share this name; changed in one place alone, the stored defaults
// would no longer be found.
const QString ProjektDat = QStringLiteral("Projekt.dat");

// Empty for 0, which the drawing parameters read as "not given".
QString CisloNeboNic(Double aHodnota) { return aHodnota == 0 ? QString() : FloatToStr(aHodnota); }

}  // namespace

TNastaveniForm::TNastaveniForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Nastavení parametrů projektu"));
  NastavKontextNapovedy(*this, 121);
  pg = new QTabWidget(pHlavni);
  pg->setObjectName(QStringLiteral("pg"));
  // Makes a page, adds it as the next tab and stores it through the reference, so the member is
  // valid as soon as the call returns. The layout returned is for the caller to fill; the order of
  // the calls is the order of the tabs.
  auto stranka = [this](QWidget*& aStranka, const char* aJmeno, const char* aNazev) {
    aStranka = new QWidget(pg);
    aStranka->setObjectName(QString::fromLatin1(aJmeno));
    pg->addTab(aStranka, tr(aNazev));
    return new QFormLayout(aStranka);
  };

  QFormLayout* f = stranka(pgObecne, "pgObecne", QT_TR_NOOP("Obecné"));
  // The two buttons exclude each other because they share the parent pgObecne; with different
  // parents both could be checked at once.
  xRealna1 = new QRadioButton(tr("&Reálná velikost rostlin dle stáří"), pgObecne);
  xRealna0 = new QRadioButton(tr("&Poměrná velikost"), pgObecne);
  xStari = Edit(pgObecne, "xStari");
  xPomerna = Edit(pgObecne, "xPomerna");
  xAktDen = new QSpinBox(pgObecne);
  xAktDen->setObjectName(QStringLiteral("xAktDen"));
  xAktDen->setRange(1, 31);
  xAktMesic = new QComboBox(pgObecne);
  xAktMesic->setObjectName(QStringLiteral("xAktMesic"));
  // Month m lies at index m - 1, which is why Napln subtracts one and Zapis adds it again.
  for (int m = 1; m <= 12; ++m) xAktMesic->addItem(NazevMesice(m));
  eNadmorskaVyskaNuly = Edit(pgObecne, "eNadmorskaVyskaNuly");
  f->addRow(xRealna1);
  f->addRow(tr("&Stáří výsadby:"), xStari);
  f->addRow(xRealna0);
  f->addRow(tr("Po&měrná velikost (%):"), xPomerna);
  f->addRow(tr("&Den:"), xAktDen);
  f->addRow(tr("&Měsíc:"), xAktMesic);
  VytvorSkupinuGps(f);
  f->addRow(tr("Nadmořská výška \"nuly\" [m n. m.]:"), eNadmorskaVyskaNuly);
  // Typing an age chooses the mode that uses it. textEdited comes from the user's typing and not
  // from setText, so Napln can fill both boxes without upsetting the choice it has just made.
  connect(xStari, &QLineEdit::textEdited, this, [this] { xRealna1->setChecked(true); });
  connect(xPomerna, &QLineEdit::textEdited, this, [this] { xRealna0->setChecked(true); });

  f = stranka(pgPudorys, "pgPudorys", QT_TR_NOOP("Půdorysné zobrazení"));
  xNLQ_Pudorys = Volba(pgPudorys, "xNLQ_Pudorys", QT_TR_NOOP("Používat &kvalitnější (ale pomalejší) zobrazení"));
  xNLQ_Tahne = Volba(pgPudorys, "xNLQ_Tahne", QT_TR_NOOP("Používat kvalitnější zobrazení &při přesouvání prvků"));
  xOdlisitChybne = Volba(pgPudorys, "xOdlisitChybne", QT_TR_NOOP("Odlišit &chybné (porušují ochranná pásma)"));
  xDelkyPriNavrhu = Volba(pgPudorys, "xDelkyPriNavrhu", QT_TR_NOOP("Zobrazovat &délky při návrhu"));
  xPrubehTerenuTroj = Volba(pgPudorys, "xPrubehTerenuTroj", QT_TR_NOOP("Průběh &terénu - trojúhelníková síť"));
  xPrubehTerenuVrst = Volba(pgPudorys, "xPrubehTerenuVrst", QT_TR_NOOP("Průběh terénu - &vrstevnice"));
  xPrubehTerenuBody = Volba(pgPudorys, "xPrubehTerenuBody", QT_TR_NOOP("Průběh terénu - body"));
  xVykacene = new QComboBox(pgPudorys);
  xVykacene->setObjectName(QStringLiteral("xVykacene"));
  // The position in the list is the stored value, 0 to 2, so the entries must not be reordered and
  // new ones belong at the end.
  xVykacene->addItems({tr("vůbec nezobrazovat"), tr("zobrazit středovou značku"), tr("plné zobrazení")});
  xSilneCaryObr = Volba(pgPudorys, "xSilneCaryObr", QT_TR_NOOP("&Silné čáry na obrazovce"));
  xSilneCaryPrn = Volba(pgPudorys, "xSilneCaryPrn", QT_TR_NOOP("S&ilné čáry na tiskárně"));
  xSilneCaryNepouzivatPod = Edit(pgPudorys, "xSilneCaryNepouzivatPod");
  xSkupinyJednoduse =
      Volba(pgPudorys, "xSkupinyJednoduse", QT_TR_NOOP("Řadové a skupinové výsadby zobrazovat jednoduchým obrysem"));
  xZobrazitSrafovani = Volba(pgPudorys, "xZobrazitSrafovani", QT_TR_NOOP("Zobrazovat šrafování"));
  xZobrazitBezpecnostniZonu =
      Volba(pgPudorys, "xZobrazitBezpecnostniZonu", QT_TR_NOOP("Zobrazovat bezpečnostní zónu u prvků dětských hřišť"));
  for (QCheckBox* c : {xNLQ_Pudorys, xNLQ_Tahne, xOdlisitChybne, xDelkyPriNavrhu, xPrubehTerenuTroj, xPrubehTerenuVrst,
                       xPrubehTerenuBody})
    f->addRow(c);
  f->addRow(tr("Zobrazení vykácených rostlin:"), xVykacene);
  f->addRow(xSilneCaryObr);
  f->addRow(xSilneCaryPrn);
  f->addRow(tr("&Nezvětšovat tloušťku čar u měřítek větších než 1 : "), xSilneCaryNepouzivatPod);
  for (QCheckBox* c : {xSkupinyJednoduse, xZobrazitSrafovani, xZobrazitBezpecnostniZonu}) f->addRow(c);

  f = stranka(pg3D, "pg3D", QT_TR_NOOP("Prostorová zobrazení (3D)"));
  xNLQ_D3 = Volba(pg3D, "xNLQ_D3", QT_TR_NOOP("&Kvalitnější (pomalejší) zobrazení rostlin"));
  xDratene3D = Volba(pg3D, "xDratene3D", QT_TR_NOOP("Obtáhnout hrany prvků (ne plochy na terénu)"));
  xBarvaObrysu3D = new tBarva(pg3D);
  xBarvaObrysu3D->setObjectName(QStringLiteral("xBarvaObrysu3D"));
  xBarvaObrysu3D->NastavCaption(tr("Barva čar"));
  // Napln and Zapis exchange this colour with the drawing in BGRA order, so the control is
  // switched to it before it is first filled.
  xBarvaObrysu3D->PrepniDoBgra();
  xTloustkaObrysu3D = Edit(pg3D, "xTloustkaObrysu3D");
  xZobrazitKvety = Volba(pg3D, "xZobrazitKvety", QT_TR_NOOP("Zob&razovat květy"));
  xZobrazitPlody = Volba(pg3D, "xZobrazitPlody", QT_TR_NOOP("Zobr&azovat plody"));
  frKreslitSolitery = new TfrKreslitVe3dVyberFrame(pg3D);
  frKreslitSkupiny = new TfrKreslitVe3dVyberFrame(pg3D);
  frKreslitSolitery->NastavSmiDleNastaveni(false);
  frKreslitSkupiny->NastavSmiDleNastaveni(false);
  xVybarvitHranicePozemku =
      Volba(pg3D, "xVybarvitHranicePozemku", QT_TR_NOOP("Povolit barevné &výplně hranic pozemku"));
  xTexturyBarvou = Volba(pg3D, "xTexturyBarvou", QT_TR_NOOP("Textury nahrazovat jednou barvou"));
  xTeren3D = Volba(pg3D, "xTeren3D", QT_TR_NOOP("Zobrazit modelace &terénu"));
  for (QCheckBox* c : {xNLQ_D3, xDratene3D}) f->addRow(c);
  f->addRow(xBarvaObrysu3D);
  f->addRow(tr("Tloušťka [mm]:"), xTloustkaObrysu3D);
  f->addRow(xZobrazitKvety);
  f->addRow(xZobrazitPlody);
  f->addRow(tr("Solitery ve 3D:"), frKreslitSolitery);
  f->addRow(tr("Skupiny ve 3D:"), frKreslitSkupiny);
  for (QCheckBox* c : {xVybarvitHranicePozemku, xTexturyBarvou, xTeren3D}) f->addRow(c);
  // The index ties the captions to the widgets and to the arrays rezimy in Napln and Zapis: 0
  // plants, 1 other elements, 2 terrain. All three lists have to keep this order.
  const char* skupiny[] = {QT_TR_NOOP("Rostliny:"), QT_TR_NOOP("Ostatní prvky:"), QT_TR_NOOP("Modelace terénu:")};
  // The colours of the three kinds side by side: one under another they made the page
  // taller than a laptop's screen.
  auto* barvy3D = new QHBoxLayout;
  barvy3D->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < 3; ++i) {
    auto* g = new QGroupBox(tr(skupiny[i]), pg3D);
    eBarvy[i] = new QComboBox(g);
    // The position in the list is cast to tRezimBarev0 in Zapis, so the entries follow the values
    // of that type.
    eBarvy[i]->addItems({tr("barevně"), tr("černobíle"), tr("bíle")});
    eBarvaMin[i] = new QSpinBox(g);
    eBarvaMax[i] = new QSpinBox(g);
    // The limits match a Byte, to which Zapis narrows both numbers, so nothing is lost in the
    // cast.
    eBarvaMin[i]->setRange(0, 255);
    eBarvaMax[i]->setRange(0, 255);
    auto* fg = new QFormLayout(g);
    fg->addRow(eBarvy[i]);
    fg->addRow(tr("Nejtmavší barva:"), eBarvaMin[i]);
    fg->addRow(tr("Nejsvětlejší barva:"), eBarvaMax[i]);
    // Equal stretch gives the three groups the same share of the width.
    barvy3D->addWidget(g, 1);
  }
  f->addRow(barvy3D);
  VytvorProfily(f);

  VytvorStrankuOblohy(stranka(pgObloha, "pgObloha", QT_TR_NOOP("Obloha a země (3D)")));

  f = stranka(pgPocitaniRostlin, "pgPocitaniRostlin", QT_TR_NOOP("Počítání rostlin"));
  eZaokrouhlovaniZaokrouhlovat =
      Volba(pgPocitaniRostlin, "eZaokrouhlovaniZaokrouhlovat", QT_TR_NOOP("Zapnout zaokrouhlování počtu rostlin"));
  f->addRow(eZaokrouhlovaniZaokrouhlovat);
  // Each of the three rows pairs a threshold with the rounding rule used from that count on. The
  // object names run from 1 while the arrays run from 0.
  for (size_t i = 0; i < 3; ++i) {
    eZaokrouhlovaniHranice[i] = new QLineEdit(pgPocitaniRostlin);
    eZaokrouhlovaniHranice[i]->setObjectName(QStringLiteral("eZaokrouhlovaniHranice%1").arg(i + 1));
    frZaokrouhlovaniHranice[i] = new TfrZaokrouhlovaniFrame(pgPocitaniRostlin);
    f->addRow(tr("Pro počet >="), eZaokrouhlovaniHranice[i]);
    f->addRow(frZaokrouhlovaniHranice[i]);
  }

  f = stranka(pgUkladani, "pgUkladani", QT_TR_NOOP("Ukládání"));
  eVlastniTexturyUlozit =
      Volba(pgUkladani, "eVlastniTexturyUlozit",
            QT_TR_NOOP("Uložit k projektu i použité vlastní textury (větší soubor, jistota správného "
                       "zobrazení na jiných počítačích)"));
  f->addRow(eVlastniTexturyUlozit);

  f = stranka(pgPoznamky, "pgPoznamky", QT_TR_NOOP("Poznámky"));
  ePoznamkyZobrazitPoOtevreni =
      Volba(pgPoznamky, "ePoznamkyZobrazitPoOtevreni", QT_TR_NOOP("Zobrazit poznámky vždy při otevření projektu"));
  ePoznamky = new QPlainTextEdit(pgPoznamky);
  ePoznamky->setObjectName(QStringLiteral("ePoznamky"));
  f->addRow(ePoznamkyZobrazitPoOtevreni);
  f->addRow(tr("Poznámky:"), ePoznamky);

  // Seven numbers for the seven pages made above: a page added, removed or moved needs its number
  // changed here as well.
  NastavKontextyStranek(*pg, {123, 124, 122, 333, 335, 336, 337});
  auto* v = new QVBoxLayout(pHlavni);
  v->addWidget(pg);
  // Takes a member function of the form, so a further button needs one line below and no
  // connection of its own.
  auto tlacitko = [this](const char* aJmeno, const char* aText, void (TNastaveniForm::*aAkce)()) {
    auto* b = new QPushButton(tr(aText), pDolni);
    b->setObjectName(QString::fromLatin1(aJmeno));
    connect(b, &QPushButton::clicked, this, [this, aAkce] { (this->*aAkce)(); });
    // Inserting at position 0 pushes the earlier buttons to the right, so from the left they read
    // in the reverse order of the calls below. The cast relies on the base form giving pDolni a
    // QHBoxLayout.
    static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, b);
  };
  tlacitko("btnNacistVychozi", QT_TR_NOOP("Načíst výchozí"), &TNastaveniForm::aNacistVychoziExecute);
  tlacitko("btnUlozitVychozi", QT_TR_NOOP("Uložit jako výchozí"), &TNastaveniForm::aUlozitVychoziExecute);
  tlacitko("btnTovarniNastaveni", QT_TR_NOOP("Tovární nastavení"), &TNastaveniForm::aTovarniNastaveniExecute);
}

TNastaveniForm::~TNastaveniForm() = default;

// aProjekt must not be null, and it has to outlive the dialog, because aOkExecute writes to it
// through pr.
void TNastaveniForm::Nastav(tProjekt* aProjekt, Integer aZobrazit, tTypOkna aTypOkna) {
  pr = aProjekt;
  Zobrazit = aZobrazit;
  TypOkna = aTypOkna;
  Napln(*aProjekt->Vykres);
}

void TNastaveniForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The general page is the starting point and stays for any command not named below, and also for
  // 1012 from a window that is neither a plan, a terrain nor a 3D view.
  QWidget* stranka = pgObecne;
  QWidget* fokus = nullptr;
  // The same command opens the page that fits the window it came from: 1012 leads to the plan
  // settings from a plan and to the 3D ones from a perspective.
  if (Zobrazit == 1012 && (TypOkna == toPudorys || TypOkna == toTeren))
    stranka = pgPudorys;
  else if (Zobrazit == 1012 && (TypOkna == toAxonometrie || TypOkna == toPerspektiva))
    stranka = pg3D;
  else if (Zobrazit == 1030)
    fokus = xStari;
  else if (Zobrazit == 1048)
    fokus = xAktMesic;
  // The page is turned before the focus is set, so that the focus goes to a box the user can see.
  // Both boxes that may get it lie on the general page.
  pg->setCurrentWidget(stranka);
  if (fokus) fokus->setFocus();
}

void TNastaveniForm::Napln(const tVykres& v) {
  // Stays true during the whole filling, so that a handler can tell values set by the program from
  // those entered by the user.
  Programove = true;
  (v.Realna ? xRealna1 : xRealna0)->setChecked(true);
  xStari->setText(IntToStr(v.Stari));
  xPomerna->setText(IntToStr(v.PomVelikost));
  xAktDen->setValue(v.AktDen);
  // Month 1 is index 0, month 12 is index 11.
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
  // Zero and above means shown, a negative number hidden; Zapis writes back 0 or -1.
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
  // The order has to be that of the groups made in the constructor, since the loop pairs them by
  // index.
  const tRezimBarev* rezimy[] = {v.BarvyRostliny.get(), v.BarvyOstatni.get(), v.BarvyTeren.get()};
  for (size_t i = 0; i < 3; ++i) {
    eBarvy[i]->setCurrentIndex(rezimy[i]->Rezim);
    eBarvaMin[i]->setValue(rezimy[i]->Min);
    eBarvaMax[i]->setValue(rezimy[i]->Max);
  }
  const tZaokrouhlovaniRostlin& z = *v.ZaokrouhlovaniRostlin;
  eZaokrouhlovaniZaokrouhlovat->setChecked(z.Zaokrouhlovat);
  for (size_t i = 0; i < 3; ++i) {
    // A threshold of zero or less means an unused row and is shown as an empty box, which Zapis
    // turns back into 0.
    const Double hranice = z.Nastaveni[i].Hranice;
    eZaokrouhlovaniHranice[i]->setText(hranice <= 0 ? QString() : FloatToStr(hranice));
    frZaokrouhlovaniHranice[i]->Nastav(z.Nastaveni[i].Zaokrouhleni);
  }
  eVlastniTexturyUlozit->setChecked(v.VlastniTexturyUlozit);
  ePoznamkyZobrazitPoOtevreni->setChecked(v.PoznamkyZobrazitPoOtevreni);
  ePoznamky->setPlainText(v.Poznamky);
  NaplnOblohu(v);
  // Lowered after NaplnOblohu, so that the sky page is filled under the flag too.
  Programove = false;
}

// Writes field by field as it reads the widgets, so an exception on the way leaves v partly
// changed. Callers therefore hand in a tVykres they can throw away, not the project's own.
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
  // currentIndex() is -1 when nothing is selected, and as a Byte that would be 255; the floor
  // turns it into the first entry.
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
  // A frame with no value set leaves the one in v: on OK that is the project's present value, when
  // storing defaults it is the one a new tVykres starts with.
  if (frKreslitSolitery->JeNastaveno()) v.KreslitSolitery = frKreslitSolitery->Hodnota();
  if (frKreslitSkupiny->JeNastaveno()) v.KreslitSkupiny = frKreslitSkupiny->Hodnota();
  v.VybarvitHranicePozemku = xVybarvitHranicePozemku->isChecked();
  v.TexturyBarvou = xTexturyBarvou->isChecked();
  v.Teren3D = xTeren3D->isChecked();
  // Switched off by each Zapis, whatever the drawing held before; Napln does not read it.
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
    // The box takes an expression, not just a number, and the result becomes a whole count. Halves
    // go to the even neighbour in the usual rounding mode: 12.5 gives 12, 13.5 gives 14. A result
    // of 0.4 becomes 0, and the row then counts as one without a threshold.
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
  // Zapis works on a copy: should it throw, the project keeps all its old values and the dialog
  // stays open, because the modal result is not set yet.
  tVykres kopie(*pr->Vykres);
  Zapis(kopie);
  // Has to be compared before the assignment below, after which both sides would be equal. It is
  // true when the rounding of plant counts was changed, and other settings do not raise it.
  AktualizovatPrvky = !kopie.ZaokrouhlovaniRostlin->JeStejny(*pr->Vykres->ZaokrouhlovaniRostlin);
  *pr->Vykres = kopie;
  NastavModalResult(mrOk);
}

void TNastaveniForm::aTovarniNastaveniExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete obnovit všechna nastavení na hodnoty zadané autory programu?")) != 1) return;
  // A newly made tVykres carries the factory values. They go into the widgets alone, so cancelling
  // the dialog afterwards still leaves the project as it was.
  Napln(tVykres());
}

void TNastaveniForm::aUlozitVychoziExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete toto nastavení uložit, takže bude v budoucnu automaticky použito pro "
                     "všechny nové projekty?")) != 1)
    return;
  // Starts from a new tVykres, not from a copy of the project's, so whatever the dialog does not
  // cover is stored with its initial value and nothing else of this project gets into the
  // defaults.
  tVykres vychozi;
  Zapis(vychozi);
  // Stores what the widgets show at this moment, even when it has not been confirmed with OK; the
  // open project is not changed by it.
  vychozi.SaveToFile(DataKUlozeni(ProjektDat));
}

void TNastaveniForm::aNacistVychoziExecute() {
  tVykres vychozi;
  // When the file cannot be read, the user is told and the widgets keep what they showed, since
  // Napln is not reached.
  if (!vychozi.TryToRead(DataKeCteni(ProjektDat))) {
    ZobrazZpravu(tr("Žádné výchozí nastavení dosud nebylo uloženo."));
    return;
  }
  // Fills the widgets alone; the project takes the loaded values over when the user confirms with
  // OK.
  Napln(vychozi);
}
