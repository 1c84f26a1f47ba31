/*
 * Builds the two-tab settings dialog of one terrain model and moves values between a tTeren and
 * the controls. The constructor only creates and lays out the controls; Nastav2 then remembers the
 * model and fills them, and aOkExecute reads them back into the same model. Nastav2 has to come
 * before the OK and colour scale handlers, because both work with Ter, which is null until then.
 * The height colours take their own path: Nastav2 copies them to Barvy, the scale editor gets a
 * pointer to that copy, and OK copies it back.
 */
#include "editors/TerenForm.h"

#include "core/CislaZEditu.h"
#include "core/Popisy.h"
#include "core/SeznamPisem.h"
#include "editors/NastaveniBarevTerenuForm.h"
#include "platform/KontextNapovedy.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// aRodic owns the new edit, so the form holds a bare pointer and has nothing to delete.
QLineEdit* Edit(const char* aJmeno, QWidget* aRodic) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

// The swatch is switched to BGRA here because the form exchanges colours with it through
// NastavBarvaBgra and BarvaBgra.
tBarva* Vzorek(const char* aJmeno, const QString& aCaption, QWidget* aRodic) {
  auto* b = new tBarva(aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(aCaption);
  b->PrepniDoBgra();
  b->setMinimumSize(140, 24);
  return b;
}

// The 13 items are added in code order, so an item's index is the line width code itself: code 5
// sits at index 5. Nastav2 and aOkExecute rely on this and pass the index without a lookup;
// sorting the list or inserting an item would change the stored widths.
QComboBox* TloustkaCary(const char* aJmeno, QWidget* aRodic) {
  auto* c = new QComboBox(aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  c->setToolTip(QCoreApplication::translate("TTerenForm", "Tloušťka čáry v měřítku 1 : 100"));
  for (Integer kod = 0; kod <= 12; ++kod) c->addItem(PopisTloustkyCary(static_cast<uint8_t>(kod), 100));
  return c;
}

QCheckBox* Zaskrtavatko(const QString& aJmeno, const QString& aText, QWidget* aRodic) {
  auto* c = new QCheckBox(aText, aRodic);
  c->setObjectName(aJmeno);
  return c;
}

// A label and its control in the next row of a grid.
void Radek(QGridLayout* aMrizka, const QString& aText, QWidget* aOvladac) {
  // An empty QGridLayout already reports one row, so the first pair added to a new grid lands in
  // row 1 and row 0 stays empty. Later calls append below whatever the grid holds.
  const Integer r = aMrizka->rowCount();
  auto* popis = new QLabel(aText, aOvladac->parentWidget());
  // The buddy makes the & shortcut in the label's text move the focus to the control.
  popis->setBuddy(aOvladac);
  aMrizka->addWidget(popis, r, 0);
  aMrizka->addWidget(aOvladac, r, 1);
}

// Builds one font group box, appends it to aSloupec and returns the pointers to its controls; the
// group box owns them. aPredpona keeps the object names of the two groups apart: "Vysky" gives
// eVyskyPismo and eVyskyVelikost, while the sample is VyskyUkazka, without the e.
tPismoTerenuOvladani PismoOvladani(const QString& aPredpona, const QString& aNadpis, QWidget* aStranka,
                                  QVBoxLayout* aSloupec) {
  auto* g = new QGroupBox(aNadpis, aStranka);
  auto* m = new QGridLayout(g);
  tPismoTerenuOvladani o;
  o.Pismo = new QComboBox(g);
  o.Pismo->setObjectName(QStringLiteral("e%1Pismo").arg(aPredpona));
  // Being editable lets the box show and return a font name that is not in the list, so a model's
  // font missing on this computer survives opening the dialog and pressing OK.
  o.Pismo->setEditable(true);
  o.Pismo->addItems(SeznamPisem());
  o.Velikost = new QLineEdit(g);
  o.Velikost->setObjectName(QStringLiteral("e%1Velikost").arg(aPredpona));
  Radek(m, QCoreApplication::translate("TTerenForm", "&Písmo:"), o.Pismo);
  Radek(m, QCoreApplication::translate("TTerenForm", "&Velikost:"), o.Velikost);
  o.Tucne =
      Zaskrtavatko(QStringLiteral("e%1Tucne").arg(aPredpona), QCoreApplication::translate("TTerenForm", "&Tučné"), g);
  o.Kurziva = Zaskrtavatko(QStringLiteral("e%1Kurziva").arg(aPredpona),
                           QCoreApplication::translate("TTerenForm", "&Kurzíva"), g);
  o.Podtrzene = Zaskrtavatko(QStringLiteral("e%1Podtrzene").arg(aPredpona),
                             QCoreApplication::translate("TTerenForm", "Po&dtržené"), g);
  o.Skrtnute = Zaskrtavatko(QStringLiteral("e%1Skrtnute").arg(aPredpona),
                            QCoreApplication::translate("TTerenForm", "Př&eškrtnuté"), g);
  o.VsechnaVelka = Zaskrtavatko(QStringLiteral("e%1VsechnaVelka").arg(aPredpona),
                                QCoreApplication::translate("TTerenForm", "Všech&na velká"), g);
  // The two Radek calls filled rows 1 and 2, so r starts at 3, the five check boxes take rows 3 to
  // 7, and the sample below gets row 8 across both columns.
  Integer r = m->rowCount();
  for (QCheckBox* c : {o.Tucne, o.Kurziva, o.Podtrzene, o.Skrtnute, o.VsechnaVelka}) m->addWidget(c, r++, 1);
  o.Ukazka = new QLabel(QStringLiteral("abcABCýřůÝŘŮ123+?!"), g);  // NOI18N: the Czech letters are the check
  o.Ukazka->setObjectName(QStringLiteral("%1Ukazka").arg(aPredpona));
  o.Ukazka->setToolTip(QCoreApplication::translate("TTerenForm", "Ukázka písma, kontrola diakritiky"));
  o.Ukazka->setFrameShape(QFrame::Panel);
  m->addWidget(o.Ukazka, r, 0, 1, 2);
  // The lambda captures the label pointer by value, since o is a local that is gone when the
  // signal arrives. With the label as the context object, the connection ends when the label is
  // destroyed. Only the font family is passed to the sample.
  QObject::connect(o.Pismo, &QComboBox::currentTextChanged, o.Ukazka, [u = o.Ukazka](const QString& aPismo) {
    QFont f = u->font();
    f.setFamily(aPismo);
    u->setFont(f);
  });
  aSloupec->addWidget(g);
  return o;
}

// Counterpart of PrectiPismo: a style added to one has to be added to the other, or OK would not
// store what the dialog shows.
void ZobrazPismo(const tPismoTerenuOvladani& o, const tPismoPopisku& p) {
  o.Pismo->setCurrentText(p.Pismo);
  ZobrazDesetinneCislo(o.Velikost, p.Velikost);
  o.Tucne->setChecked(p.Tucne);
  o.Kurziva->setChecked(p.Kurziva);
  o.Podtrzene->setChecked(p.Podtrzene);
  o.Skrtnute->setChecked(p.Skrtnute);
  o.VsechnaVelka->setChecked(p.VsechnaVelka);
}

// The size comes in as a number already read by aOkExecute, so nothing here parses text and the
// writing to the model is not interrupted by a bad entry.
void PrectiPismo(const tPismoTerenuOvladani& o, Double aVelikost, tPismoPopisku& p) {
  p.Pismo = o.Pismo->currentText();
  p.Velikost = aVelikost;
  p.Tucne = o.Tucne->isChecked();
  p.Kurziva = o.Kurziva->isChecked();
  p.Podtrzene = o.Podtrzene->isChecked();
  p.Skrtnute = o.Skrtnute->isChecked();
  p.VsechnaVelka = o.VsechnaVelka->isChecked();
}

}  // namespace

QString TextZvyrazneniVrstevnic(Integer aPo) {
  return aPo > 1 ? QString::number(aPo) : QCoreApplication::translate("TTerenForm", "- žádné -");
}

// Undoes TextZvyrazneniVrstevnic. The "none" text needs no comparison, because toInt fails on it
// and gives 0, in whatever language it is shown. " 5 " gives 5, while "1", "-3" and a number too
// large for an int give 0.
Integer ZvyrazneniVrstevnicZTextu(const QString& aText) {
  Boolean ok = false;
  const Integer po = aText.trimmed().toInt(&ok);
  return ok && po > 1 ? po : 0;
}

// Creates every control first and arranges them afterwards. The controls start as children of the
// page; adding them to a group's grid moves them into that group box. No model is known yet, so no
// values are set here.
TTerenForm::TTerenForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Vlastnosti modelace terénu"));
  NastavKontextNapovedy(*this, 170);
  Stranky = new QTabWidget(pHlavni);
  (new QVBoxLayout(pHlavni))->addWidget(Stranky);
  auto* zakladni = new QWidget(Stranky);
  auto* popisky = new QWidget(Stranky);
  Stranky->addTab(zakladni, tr("Základní nastavení"));
  Stranky->addTab(popisky, tr("Popisky terénu"));
  // Called after both addTab calls, with one context number for each page.
  NastavKontextyStranek(*Stranky, {357, 358});

  eNazev = Edit("eNazev", zakladni);
  eChceMinZ = Edit("eChceMinZ", zakladni);
  eChceMaxZ = Edit("eChceMaxZ", zakladni);
  eKrokVrstevnic = Edit("eKrokVrstevnic", zakladni);
  eKrokMrizky = Edit("eKrokMrizky", zakladni);
  eKrokCarVykopu = Edit("eKrokCarVykopu", zakladni);
  eKrokCarVykopu->setToolTip(
      tr("Zadejte rozteč čar, které spojují místa se stejným odkopem či násypem; "
         "hodnota 0 způsobí, že se čáry vykreslovat nebudou"));
  eZvyrazneniVrstevnicPo = new QComboBox(zakladni);
  eZvyrazneniVrstevnicPo->setObjectName(QStringLiteral("eZvyrazneniVrstevnicPo"));
  eZvyrazneniVrstevnicPo->setEditable(true);
  // The first choice is produced by the same function that Nastav2 uses for display, so the "none"
  // text is the same in both places. The box is editable, so other intervals can be typed in.
  eZvyrazneniVrstevnicPo->addItems({TextZvyrazneniVrstevnic(0), QStringLiteral("2"), QStringLiteral("4"),
                                    QStringLiteral("5"), QStringLiteral("10")});
  ePrvkyPrevadetBarvy = Zaskrtavatko(QStringLiteral("ePrvkyPrevadetBarvy"), tr("Převádět barvy prvků"), zakladni);
  ePrvkyBarvaNejtmavsi = Vzorek("ePrvkyBarvaNejtmavsi", tr("Nejtmavší"), zakladni);
  ePrvkyBarvaNejsvetlejsi = Vzorek("ePrvkyBarvaNejsvetlejsi", tr("Nejsvětlejší"), zakladni);
  eBarvaVrstevnice = Vzorek("eBarvaVrstevnice", tr("Základní vrstevnice"), zakladni);
  eBarvaVrstevniceZvyraznena = Vzorek("eBarvaVrstevniceZvyraznena", tr("Zvýrazněné vrstevnice"), zakladni);
  eBarvaMrizka = Vzorek("eBarvaMrizka", tr("Barva mřížky"), zakladni);
  eBarvaUsecky3D = Vzorek("eBarvaUsecky3D", tr("Úsečky"), zakladni);
  eBarvaDulUsecky3D = Vzorek("eBarvaDulUsecky3D", tr("Důležité úsečky"), zakladni);
  eBarvaOdkop = Vzorek("eBarvaOdkop", tr("Barva pro odkop"), zakladni);
  eBarvaNasyp = Vzorek("eBarvaNasyp", tr("Barva pro násyp"), zakladni);
  eBarvaTerenBezeZmeny = Vzorek("eBarvaTerenBezeZmeny", tr("Nezměněný terén"), zakladni);
  eBarvaTerenBezeZmeny->setToolTip(
      tr("Barva, která bude použita pro terén, jehož výška se nemění; pro násyp i odkop se vytváří "
         "barevný přechod mezi touto barvou a barvou násypu/odkopu. Doporučujeme ponechat bílou."));
  eTloustkaVrstevnicZakladni = TloustkaCary("eTloustkaVrstevnicZakladni", zakladni);
  eTloustkaVrstevnicZvyraznena = TloustkaCary("eTloustkaVrstevnicZvyraznena", zakladni);
  auto* barvyVysek = new QPushButton(tr("Nastavit barvy pro odlišení výšek..."), zakladni);
  barvyVysek->setObjectName(QStringLiteral("btnBarvyVysek"));
  barvyVysek->setToolTip(tr("Nastavení barev, které se používají pro odlišení různých výšek"));
  connect(barvyVysek, &QPushButton::clicked, this, [this] { aBarvyVysekExecute(); });

  // Returns the group box together with its grid: the box goes into a column, the grid takes the
  // controls.
  auto skupina = [zakladni](const QString& aNadpis) {
    auto* g = new QGroupBox(aNadpis, zakladni);
    return std::pair{g, new QGridLayout(g)};
  };
  auto* levy = new QVBoxLayout;
  auto* pravy = new QVBoxLayout;
  auto* nazev = new QGridLayout;
  Radek(nazev, tr("&Název modelace terénu:"), eNazev);
  levy->addLayout(nazev);
  auto [gVysky, mVysky] = skupina(tr("Rozmezí zadávaných výšek:"));
  Radek(mVysky, tr("Nejmenší výška na pozemku:"), eChceMinZ);
  Radek(mVysky, tr("Největší výška na pozemku:"), eChceMaxZ);
  levy->addWidget(gVysky);
  auto [gVrstevnice, mVrstevnice] = skupina(tr("Vrstevnice (spojují místa se stejnou výškou):"));
  Radek(mVrstevnice, tr("Rozteč vykreslovaných vrstevnic:"), eKrokVrstevnic);
  Radek(mVrstevnice, tr("Zvýraznění vrstevnic:"), eZvyrazneniVrstevnicPo);
  // Each contour kind gets one row, with its colour swatch on the left and its line width on the
  // right. The row number is taken once, before anything is added, because rowCount grows with the
  // first addWidget and the two halves would end up in different rows.
  for (auto [barva, tloustka] : {std::pair{eBarvaVrstevnice, eTloustkaVrstevnicZakladni},
                                 std::pair{eBarvaVrstevniceZvyraznena, eTloustkaVrstevnicZvyraznena}}) {
    const Integer r = mVrstevnice->rowCount();
    mVrstevnice->addWidget(barva, r, 0);
    auto* t = new QHBoxLayout;
    t->addWidget(new QLabel(tr("Tloušťka čáry:"), gVrstevnice));
    t->addWidget(tloustka, 1);
    mVrstevnice->addLayout(t, r, 1);
  }
  levy->addWidget(gVrstevnice);
  auto [gMrizka, mMrizka] = skupina(tr("Mřížka (znázornění průběhu terénu):"));
  Radek(mMrizka, tr("Velikost vykreslované mřížky:"), eKrokMrizky);
  // The swatch has no label of its own in the grid, as its caption says what it is, so it bypasses
  // Radek and takes the next free row.
  mMrizka->addWidget(eBarvaMrizka, mMrizka->rowCount(), 0);
  levy->addWidget(gMrizka);
  levy->addWidget(barvyVysek);
  levy->addStretch(1);
  auto [gPrvky, mPrvky] = skupina(tr("Barvy pro prvky půdorysu:"));
  mPrvky->addWidget(ePrvkyPrevadetBarvy, 0, 0, 1, 2);
  mPrvky->addWidget(ePrvkyBarvaNejtmavsi, 1, 0);
  mPrvky->addWidget(ePrvkyBarvaNejsvetlejsi, 1, 1);
  pravy->addWidget(gPrvky);
  auto [g3D, m3D] = skupina(tr("Barvy pro prvky terénu ve 3D:"));
  m3D->addWidget(eBarvaUsecky3D, 0, 0);
  m3D->addWidget(eBarvaDulUsecky3D, 0, 1);
  pravy->addWidget(g3D);
  auto [gVykopy, mVykopy] = skupina(tr("Odkop a násyp:"));
  mVykopy->addWidget(eBarvaOdkop, 0, 0);
  mVykopy->addWidget(eBarvaNasyp, 0, 1);
  mVykopy->addWidget(eBarvaTerenBezeZmeny, 1, 0);
  Radek(mVykopy, tr("Rozteč vykreslovaných čar:"), eKrokCarVykopu);
  pravy->addWidget(gVykopy);
  pravy->addStretch(1);
  // Until now levy and pravy had no parent. Adding them to the page's own layout hands over their
  // ownership and attaches the controls in them to the page.
  auto* sloupce = new QHBoxLayout(zakladni);
  sloupce->addLayout(levy);
  sloupce->addLayout(pravy);

  auto* pismaSloupec = new QVBoxLayout(popisky);
  eVysky = PismoOvladani(QStringLiteral("Vysky"), tr("Písmo pro výšky bodů:"), popisky, pismaSloupec);
  ePoznamky = PismoOvladani(QStringLiteral("Poznamky"), tr("Písmo pro čísla bodů a poznámky:"), popisky, pismaSloupec);
  pismaSloupec->addStretch(1);
  Stranky->setCurrentIndex(0);
}

// Loads the model into the controls. aTeren must not be null, and since only the pointer is kept,
// the model has to outlive the dialog's use of it. Calling it again discards unsaved edits, those
// in Barvy included.
void TTerenForm::Nastav2(tTeren* aTeren) {
  Ter = aTeren;
  Barvy = Ter->BarvyListy;
  eNazev->setText(Ter->Nazev);
  ZobrazDesetinneCislo(eChceMinZ, Ter->ChceMinZ);
  ZobrazDesetinneCislo(eChceMaxZ, Ter->ChceMaxZ);
  ZobrazDesetinneCislo(eKrokVrstevnic, Ter->KrokVrstevnic);
  // A stored 0 or 1 is shown as the "none" text and becomes 0 when OK reads it back.
  eZvyrazneniVrstevnicPo->setCurrentText(TextZvyrazneniVrstevnic(Ter->ZvyrazneniVrstevnicPo));
  ZobrazDesetinneCislo(eKrokMrizky, Ter->KrokMrizky);
  ePrvkyPrevadetBarvy->setChecked(Ter->PrvkyPrevadetBarvy);
  // Pairs each swatch with its model colour. aOkExecute writes the same ten colours back one by
  // one, so a new colour needs an entry here and an assignment there.
  const std::pair<tBarva*, TAlphaColor> barvy[] = {
      {ePrvkyBarvaNejtmavsi, Ter->PrvkyBarvaNejtmavsiBgra},
      {ePrvkyBarvaNejsvetlejsi, Ter->PrvkyBarvaNejsvetlejsiBgra},
      {eBarvaVrstevnice, Ter->BarvaVrstevniceBgra},
      {eBarvaVrstevniceZvyraznena, Ter->BarvaVrstevniceZvyraznenaBgra},
      {eBarvaMrizka, Ter->BarvaMrizkaBgra},
      {eBarvaUsecky3D, Ter->BarvaUsecky3DBgra},
      {eBarvaDulUsecky3D, Ter->BarvaDulUsecky3DBgra},
      {eBarvaOdkop, Ter->BarvaOdkopBgra},
      {eBarvaNasyp, Ter->BarvaNasypBgra},
      {eBarvaTerenBezeZmeny, Ter->BarvaTerenBezeZmenyBgra}};
  for (const auto& [vzorek, barva] : barvy) vzorek->NastavBarvaBgra(barva);
  ZobrazDesetinneCislo(eKrokCarVykopu, Ter->KrokCarVykopu);
  // A code above 12 has no item and leaves the box without a selection, index -1, which aOkExecute
  // stores as 0.
  eTloustkaVrstevnicZakladni->setCurrentIndex(Ter->TloustkaVrstevnicZakladni);
  eTloustkaVrstevnicZvyraznena->setCurrentIndex(Ter->TloustkaVrstevnicZvyraznena);
  ZobrazPismo(eVysky, Ter->Vysky);
  ZobrazPismo(ePoznamky, Ter->Poznamky);
}

// The editor receives the address of Barvy, so a change it makes there stays with this form until
// aOkExecute copies it to the model; cancelling this form drops it. The result of ShowModal is not
// needed for that.
void TTerenForm::aBarvyVysekExecute() {
  TNastaveniBarevTerenuForm f(this);
  f.Nastav(Ter, &Barvy);
  f.ShowModal();
}

// Works in three stages: parse the numbers into locals, write the model, then rebuild the palette
// and close. No return value is checked while parsing, so a bad entry must leave by an exception.
// A new numeric field has to be parsed in the first stage as well.
void TTerenForm::aOkExecute() {
  // Every number is read before anything is written: a bad one leaves the model as it was.
  const Double minZ = DesetinneCisloZEditu(eChceMinZ), maxZ = DesetinneCisloZEditu(eChceMaxZ);
  const Double krokVrstevnic = DesetinneCisloZEditu(eKrokVrstevnic);
  const Double krokMrizky = DesetinneCisloZEditu(eKrokMrizky);
  const Double krokCarVykopu = DesetinneCisloZEditu(eKrokCarVykopu);
  // The font sizes sit on the other tab but are parsed here too, ahead of the first assignment to
  // Ter.
  const Double velikostVysky = DesetinneCisloZEditu(eVysky.Velikost);
  const Double velikostPoznamky = DesetinneCisloZEditu(ePoznamky.Velikost);
  Ter->Nazev = eNazev->text();
  Ter->ChceMinZ = minZ;
  Ter->ChceMaxZ = maxZ;
  Ter->KrokVrstevnic = krokVrstevnic;
  Ter->ZvyrazneniVrstevnicPo = ZvyrazneniVrstevnicZTextu(eZvyrazneniVrstevnicPo->currentText());
  Ter->KrokMrizky = krokMrizky;
  Ter->PrvkyPrevadetBarvy = ePrvkyPrevadetBarvy->isChecked();
  Ter->PrvkyBarvaNejtmavsiBgra = ePrvkyBarvaNejtmavsi->BarvaBgra();
  Ter->PrvkyBarvaNejsvetlejsiBgra = ePrvkyBarvaNejsvetlejsi->BarvaBgra();
  // The scale must be in the model before the palette is prepared at the end, because that call
  // takes BarvyListy from Ter and not from Barvy.
  Ter->BarvyListy = Barvy;
  // At this point the new height range, steps and colour scale are already stored, so whatever
  // ZjistiMeze reads of them is current.
  Ter->ZjistiMeze();
  Ter->BarvaVrstevniceBgra = eBarvaVrstevnice->BarvaBgra();
  Ter->BarvaVrstevniceZvyraznenaBgra = eBarvaVrstevniceZvyraznena->BarvaBgra();
  Ter->BarvaMrizkaBgra = eBarvaMrizka->BarvaBgra();
  Ter->BarvaUsecky3DBgra = eBarvaUsecky3D->BarvaBgra();
  Ter->BarvaDulUsecky3DBgra = eBarvaDulUsecky3D->BarvaBgra();
  Ter->BarvaOdkopBgra = eBarvaOdkop->BarvaBgra();
  Ter->BarvaNasypBgra = eBarvaNasyp->BarvaBgra();
  Ter->BarvaTerenBezeZmenyBgra = eBarvaTerenBezeZmeny->BarvaBgra();
  Ter->KrokCarVykopu = krokCarVykopu;
  // With no selection currentIndex is -1, which the cast to Byte would turn into 255; std::max
  // makes it 0 first.
  Ter->TloustkaVrstevnicZakladni = static_cast<Byte>(std::max(0, eTloustkaVrstevnicZakladni->currentIndex()));
  Ter->TloustkaVrstevnicZvyraznena = static_cast<Byte>(std::max(0, eTloustkaVrstevnicZvyraznena->currentIndex()));
  PrectiPismo(eVysky, velikostVysky, Ter->Vysky);
  PrectiPismo(ePoznamky, velikostPoznamky, Ter->Poznamky);
  // The 3D views take the colours from the textures made here.
  Ter->PripravPaletuTerenu(Ter->BarvyListy, nullptr, Ter->TexturaTerenu, &Ter->GradientVysek, &Ter->GradientVykopu);
  // Set last, so an exception from any step above means the dialog does not report OK.
  NastavModalResult(mrOk);
}
