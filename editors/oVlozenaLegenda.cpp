/*
 * Builds the legend dialog and carries values both ways between its controls and one
 * tVlozenaLegenda. Nastav picks the legend and fills the controls, showEvent loads the column list
 * again, and nothing reaches the legend until OKClick writes it. Columns are identified by a kind
 * from 1 to 6: it indexes the heading, width, alignment and visibility arrays and travels with
 * each list entry as its data, while the order array is indexed by position. The move actions and
 * dragging therefore only rearrange entries, and OKClick reads order and ticks back from the rows.
 */
#include "editors/oVlozenaLegenda.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/SeznamPisem.h"
#include "databanks/Drevina.h"
#include "elements/VlozenaLegenda.h"
#include "platform/KontextNapovedy.h"
#include "project/Prvky.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Listed by column kind, but from zero: kind 1 is at index 0 and kind 6 at index 5. The macro only
// marks the texts for translation; tr() translates them in the constructor, when the widgets are
// made.
const char* const NazvySloupcu[] = {QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Číslo"),
                                    QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Vědecký název rostliny"),
                                    QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Národní název rostliny"),
                                    QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Nové"),
                                    QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Stávající"),
                                    QT_TRANSLATE_NOOP("TVlozenaLegendaForm", "Celkem")};

// The kind stays with the entry when it is dragged or moved, so it tells the column apart from its
// current row. An entry without this data gives 0, which is outside the valid 1 to 6.
Integer DruhPolozky(const QListWidgetItem* aPolozka) { return aPolozka->data(Qt::UserRole).toInt(); }

// The font's name in the box even when the list of installed fonts lacks it.
void NastavPismo(QComboBox* c, const QString& aPismo) {
  // findText gives -1 for a font that is not installed, and changing the index also replaces the
  // edit text. The name must therefore be written after the index is set, or it would be lost.
  c->setCurrentIndex(c->findText(aPismo));
  c->setEditText(aPismo);
}

}  // namespace

// The small lambdas create a control, give it its object name and return it; the groups then
// arrange them. The controls are created under pHlavni, and the layout of a group box takes them
// over as its children when they are added.
TVlozenaLegendaForm::TVlozenaLegendaForm(QWidget* aParent)
    : TVecForm(tr("Seznam rostlin použitých v projektu"), aParent) {
  NastavKontextNapovedy(*this, 438);
  const auto edit = [this](const QString& aJmeno) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(aJmeno);
    return e;
  };
  const auto zaskrtavatko = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  const auto pisma = [this](const char* aJmeno) {
    auto* c = new QComboBox(pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setEditable(true);
    c->addItems(SeznamPisem());
    return c;
  };
  const auto akce = [this](const char* aJmeno, const QString& aText, const QString& aTip) {
    auto* a = new QAction(aText, this);
    a->setObjectName(QString::fromLatin1(aJmeno));
    a->setToolTip(aTip);
    auto* b = new QToolButton(pHlavni);
    // The button follows its action, so enabling or disabling the action in PovolPosunSloupcu is
    // enough to change the button too.
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return std::pair{a, b};
  };
  const auto radek = [](QGridLayout* m, int r, const QString& aPopis, QWidget* w) {
    auto* l = new QLabel(aPopis);
    // The buddy makes the letter marked with & in the label move the focus to the control beside
    // it.
    l->setBuddy(w);
    m->addWidget(l, r, 0);
    m->addWidget(w, r, 1);
  };

  // What the list holds.
  auto* gZahrnout = new QGroupBox(tr("Do seznamu zahrnout:"), pHlavni);
  eRostliny = new QComboBox(gZahrnout);
  eRostliny->setObjectName(QStringLiteral("eRostliny"));
  // The order matters: Nastav uses the stored tRostlinyVLegende value as the index here and
  // OKClick casts the index back.
  eRostliny->addItems({tr("Všechny rostliny v projektu"), tr("Jen rostliny, které jsou nyní zobrazené"),
                       tr("Jen rostliny v pracovní vrstvě")});
  eVykacene = zaskrtavatko("eVykacene", tr("Zapsat i rostliny, které jsou již vykácené"));
  auto* mz = new QVBoxLayout(gZahrnout);
  mz->addWidget(eRostliny);
  mz->addWidget(eVykacene);
  // The index ties a box to its category: it selects the name here and the ZahrnoutKategorie flag
  // in Nastav and OKClick.
  for (size_t i = 0; i < eKategorie.size(); ++i) {
    eKategorie[i] = new QCheckBox(NazevKategorieRostlin(static_cast<Integer>(i)), gZahrnout);
    eKategorie[i]->setObjectName(QStringLiteral("eKategorie%1").arg(i));
    mz->addWidget(eKategorie[i]);
  }

  // Main heading.
  auto* gNadpis = new QGroupBox(tr("Hlavní nadpis:"), pHlavni);
  eHlavniNadpisText = edit(QStringLiteral("eHlavniNadpisText"));
  eHlavniNadpisMezeraPod = edit(QStringLiteral("eHlavniNadpisMezeraPod"));
  eHlavniNadpisVelikostPisma = edit(QStringLiteral("eHlavniNadpisVelikostPisma"));
  eHlavniNadpisPismo = pisma("eHlavniNadpisPismo");
  auto [odstranit, bOdstranit] = akce("aOdstranitHlavniNadpis", tr("Odstranit hlavní nadpis"), {});
  aOdstranitHlavniNadpis = odstranit;
  auto* mn = new QGridLayout(gNadpis);
  radek(mn, 0, tr("N&adpis:"), eHlavniNadpisText);
  mn->addWidget(bOdstranit, 0, 2);
  radek(mn, 1, tr("Mezera pod nadpisem:"), eHlavniNadpisMezeraPod);
  radek(mn, 2, tr("Velikost písma:"), eHlavniNadpisVelikostPisma);
  radek(mn, 3, tr("&Písmo:"), eHlavniNadpisPismo);

  // Items.
  auto* gPolozky = new QGroupBox(tr("Položky:"), pHlavni);
  ePolozkyVelikostPisma = edit(QStringLiteral("ePolozkyVelikostPisma"));
  ePolozkyPismo = pisma("ePolozkyPismo");
  ePolozkyRadkovaniProcent = edit(QStringLiteral("ePolozkyRadkovaniProcent"));
  auto* mp = new QGridLayout(gPolozky);
  radek(mp, 0, tr("&Velikost písma:"), ePolozkyVelikostPisma);
  radek(mp, 1, tr("Pís&mo:"), ePolozkyPismo);
  radek(mp, 2, tr("Řá&dkování [%]:"), ePolozkyRadkovaniProcent);

  // The list's settings.
  auto* gNastaveni = new QGroupBox(tr("Nastavení seznamu rostlin:"), pHlavni);
  ePocetCasti = new QSpinBox(gNastaveni);
  ePocetCasti->setObjectName(QStringLiteral("ePocetCasti"));
  // The spin box holds its value within this range, so OKClick can pass it on without a check of
  // its own.
  ePocetCasti->setRange(1, MaxCastiLegendy);
  eTisknoutNazvyKategorii =
      zaskrtavatko("eTisknoutNazvyKategorii", tr("Tisknout názvy &skupin (listnaté stromy, keře apod.)"));
  eTisknoutNadpisySloupcu = zaskrtavatko("eTisknoutNadpisySloupcu", tr("Tisknout &nadpisy sloupců"));
  eTisknoutRamecky = zaskrtavatko("eTisknoutRamecky", tr("Tisknout &rámečky"));
  eTisknoutZkratkyKusu = zaskrtavatko("eTisknoutZkratkyKusu", tr("U počtu rostlin tisknout zkratku &kusů"));
  eZkratkaKusu = edit(QStringLiteral("eZkratkaKusu"));
  ePozadiBarva = new tBarva(gNastaveni);
  ePozadiBarva->setObjectName(QStringLiteral("ePozadiBarva"));
  ePozadiBarva->NastavCaption(tr("Barva pozadí"));
  eVnejsiOkrajBarva = new tBarva(gNastaveni);
  eVnejsiOkrajBarva->setObjectName(QStringLiteral("eVnejsiOkrajBarva"));
  eVnejsiOkrajBarva->NastavCaption(tr("Barva vnějšího okraje"));
  // Nastav and OKClick exchange the colours through NastavBarvaBgra and BarvaBgra, so both
  // swatches are switched to that form once, before either runs.
  for (tBarva* b : {ePozadiBarva, eVnejsiOkrajBarva}) {
    b->PrepniDoBgra();
    b->SmiBezBarvy = true;
  }
  eVnejsiOkrajSirka = edit(QStringLiteral("eVnejsiOkrajSirka"));
  eVnejsiOkrajSirka->setToolTip(tr("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
  auto* ms = new QGridLayout(gNastaveni);
  // Counts the grid rows as they are filled: the number of parts takes row 0, the four tick boxes
  // rows 1 to 4, and the abbreviation lands in row 5.
  int r = 0;
  radek(ms, r++, tr("Poče&t částí (pro rozdělení seznamu):"), ePocetCasti);
  for (QCheckBox* c : {eTisknoutNazvyKategorii, eTisknoutNadpisySloupcu, eTisknoutRamecky, eTisknoutZkratkyKusu})
    ms->addWidget(c, r++, 0, 1, 2);
  radek(ms, r++, tr("Zkratka kusů:"), eZkratkaKusu);
  radek(ms, r++, tr("Pozadí:"), ePozadiBarva);
  radek(ms, r++, tr("Vnější okraj:"), eVnejsiOkrajBarva);
  radek(ms, r++, tr("Šířka:"), eVnejsiOkrajSirka);

  // Column order and choice.
  auto* gSloupce = new QGroupBox(tr("Pořadí a výběr sloupců:"), pHlavni);
  eSloupce = new QListWidget(gSloupce);
  eSloupce->setObjectName(QStringLiteral("eSloupce"));
  // Drags are taken only from the list itself.
  eSloupce->setDragDropMode(QAbstractItemView::InternalMove);
  eSloupce->setDefaultDropAction(Qt::MoveAction);
  auto [nahoru, bNahoru] = akce("aPosunNahoru", tr("Nahoru"), tr("Posunout nahoru"));
  auto [dolu, bDolu] = akce("aPosunDolu", tr("Dolů"), tr("Posunout dolů"));
  aPosunNahoru = nahoru;
  aPosunDolu = dolu;
  auto* mo = new QGridLayout(gSloupce);
  mo->addWidget(eSloupce, 0, 0, 3, 1);
  mo->addWidget(bNahoru, 0, 1);
  mo->addWidget(bDolu, 1, 1);

  // Column details, one row per column kind in the fixed order.
  auto* gDetaily = new QGroupBox(tr("Podrobnější nastavení sloupců:"), pHlavni);
  auto* md = new QGridLayout(gDetaily);
  md->addWidget(new QLabel(tr("Nadpis sloupce:")), 0, 1);
  md->addWidget(new QLabel(tr("Šířka sloupce:")), 0, 2);
  md->addWidget(new QLabel(tr("Zarovnání:")), 0, 3);
  // Starts at 1 so that the index is the column kind; element 0 of these arrays stays null and
  // must not be used. The same number serves as the grid row, because row 0 holds the headings,
  // and only the name table needs i - 1.
  for (size_t i = 1; i <= PocetSloupcuLegendy; ++i) {
    eNadpisySloupcu[i] = edit(QStringLiteral("eNadpisySloupcu%1").arg(i));
    eNadpisySloupcu[i]->setMinimumWidth(170);
    eSirkySloupcu[i] = edit(QStringLiteral("eSirkySloupcu%1").arg(i));
    eZarovnaniSloupcu[i] = new QComboBox(gDetaily);
    eZarovnaniSloupcu[i]->setObjectName(QStringLiteral("eZarovnaniSloupcu%1").arg(i));
    eZarovnaniSloupcu[i]->addItems({tr("vlevo"), tr("na střed"), tr("vpravo")});
    const int radekDetailu = static_cast<int>(i);
    md->addWidget(new QLabel(tr(NazvySloupcu[i - 1]) + u':'), radekDetailu, 0);
    md->addWidget(eNadpisySloupcu[i], radekDetailu, 1);
    md->addWidget(eSirkySloupcu[i], radekDetailu, 2);
    md->addWidget(eZarovnaniSloupcu[i], radekDetailu, 3);
  }
  // The entries start in kind order with no check state, so no tick box shows until NactiSloupce
  // sets one.
  for (size_t i = 0; i < PocetSloupcuLegendy; ++i) {
    auto* polozka = new QListWidgetItem(tr(NazvySloupcu[i]), eSloupce);
    polozka->setData(Qt::UserRole, static_cast<int>(i + 1));
    // Qt::ItemIsDropEnabled is left out on purpose of the flags: a dragged entry can then land
    // only between entries, not on top of one.
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
  }

  auto* gNulove = new QGroupBox(tr("Nulové položky:"), pHlavni);
  ePotlacitNulove = zaskrtavatko("ePotlacitNulove", tr("Skrýt položky s množstvím 0 ks"));
  ePotlacitNulove->setToolTip(tr(
      "Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající rostliny a jejich množství je 0."));
  (new QVBoxLayout(gNulove))->addWidget(ePotlacitNulove);

  auto* m = new QGridLayout(pHlavni);
  m->setContentsMargins(0, 0, 0, 0);
  m->addWidget(gZahrnout, 0, 0, 2, 1);
  m->addWidget(gNadpis, 0, 1);
  m->addWidget(gPolozky, 1, 1);
  m->addWidget(gNastaveni, 0, 2, 2, 1);
  m->addWidget(gSloupce, 2, 0);
  m->addWidget(gDetaily, 2, 1);
  m->addWidget(gNulove, 2, 2);

  // Only the box is emptied here; the legend keeps its heading until OKClick.
  connect(aOdstranitHlavniNadpis, &QAction::triggered, eHlavniNadpisText, &QLineEdit::clear);
  connect(aPosunNahoru, &QAction::triggered, this, [this] { PosunSloupec(-1); });
  connect(aPosunDolu, &QAction::triggered, this, [this] { PosunSloupec(1); });
  // What the move actions allow depends on the current row and on where its entry stands. A drag
  // can move the entry without another one being chosen, so the model's rowsMoved is watched as
  // well.
  connect(eSloupce, &QListWidget::currentRowChanged, this, [this] { PovolPosunSloupcu(); });
  connect(eSloupce->model(), &QAbstractItemModel::rowsMoved, this, [this] { PovolPosunSloupcu(); });
}

void TVlozenaLegendaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  // Only the first legend is edited, so no count stands in the caption.
  setWindowTitle(windowTitle().section(u'[', 0, 0).trimmed());
  // With an empty selection or a first element of another type the pointer is null. The controls
  // then stay as built, and OKClick just closes the dialog.
  VlozenaLegenda = Pocet() > 0 ? dynamic_cast<tVlozenaLegenda*>(Prvek(0)) : nullptr;
  const tVlozenaLegenda* l = VlozenaLegenda;
  if (!l) return;
  // The box has entries only up to rvlPracovni; for a higher value its current entry is left
  // alone.
  if (l->RostlinyVLegende <= rvlPracovni) eRostliny->setCurrentIndex(l->RostlinyVLegende);
  eVykacene->setChecked(l->ZahrnoutIVykacene);
  for (size_t i = 0; i < eKategorie.size(); ++i) eKategorie[i]->setChecked(l->ZahrnoutKategorie[i]);
  eHlavniNadpisText->setText(l->HlavniNadpisText);
  eHlavniNadpisMezeraPod->setText(FloatToStr(l->HlavniNadpisMezeraPod));
  eHlavniNadpisVelikostPisma->setText(FloatToStr(l->HlavniNadpisVelikostPisma));
  NastavPismo(eHlavniNadpisPismo, l->HlavniNadpisPismo);
  ePolozkyVelikostPisma->setText(FloatToStr(l->PolozkyVelikostPisma));
  NastavPismo(ePolozkyPismo, l->PolozkyPismo);
  ePolozkyRadkovaniProcent->setText(FloatToStr(l->PolozkyRadkovaniProcent));
  ePocetCasti->setValue(l->PocetCasti());
  eTisknoutNazvyKategorii->setChecked(l->TisknoutNazvyKategorii);
  eTisknoutNadpisySloupcu->setChecked(l->TisknoutNadpisySloupcu);
  eTisknoutRamecky->setChecked(l->TisknoutRamecky);
  eTisknoutZkratkyKusu->setChecked(l->TisknoutZkratkyKusu);
  eZkratkaKusu->setText(l->ZkratkaKusu);
  ePotlacitNulove->setChecked(l->PotlacitNulove);
  ePozadiBarva->NastavBarvaBgra(l->PozadiBarvaBgra);
  eVnejsiOkrajBarva->NastavBarvaBgra(l->VnejsiOkrajBarvaBgra);
  eVnejsiOkrajSirka->setText(FloatToStr(l->VnejsiOkrajSirka));
  for (size_t i = 1; i <= PocetSloupcuLegendy; ++i) {
    eNadpisySloupcu[i]->setText(l->NadpisySloupcu[i]);
    eSirkySloupcu[i]->setText(FloatToStr(l->SirkySloupcu[i]));
    // The box knows alignments 0 to 2. Another value, say 5, shows as no choice (-1), and OKClick
    // skips such a box, so the 5 survives unless the user picks an alignment.
    eZarovnaniSloupcu[i]->setCurrentIndex(l->ZarovnaniSloupcu[i] <= 2 ? l->ZarovnaniSloupcu[i] : -1);
  }
  NactiSloupce();
  PovolPosunSloupcu();
}

// Only the column list is taken from the legend again here; the other controls keep what Nastav
// gave them.
void TVlozenaLegendaForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  NactiSloupce();
  PovolPosunSloupcu();
}

// Works in two passes, ticks first and order second. The ticks are found by column kind and stay
// with the entries when they move, so the first pass does not depend on the rows.
void TVlozenaLegendaForm::NactiSloupce() {
  if (!VlozenaLegenda) return;
  for (int i = 0; i < eSloupce->count(); ++i) {
    const Integer druh = DruhPolozky(eSloupce->item(i));
    // The range test comes first because the kind is used as an array index; an entry with a kind
    // out of range is simply unticked.
    const Boolean zapnuty = druh >= 1 && druh <= PocetSloupcuLegendy && VlozenaLegenda->PovoleneSloupce[static_cast<size_t>(druh)];
    eSloupce->item(i)->setCheckState(zapnuty ? Qt::Checked : Qt::Unchecked);
  }
  // Puts the right entry into each row from the top. With the order 3, 1, 2 and the list 1, 2, 3,
  // the entry of kind 3 is taken from row 2 and inserted at row 0, giving 3, 1, 2; the following
  // rows then already fit. A kind that no entry has moves nothing.
  for (int i = 0; i < PocetSloupcuLegendy && i < eSloupce->count(); ++i) {
    // List rows count from 0 but PoradiSloupcu from 1, so row 0 reads position 1.
    const Integer druh = VlozenaLegenda->PoradiSloupcu[static_cast<size_t>(i + 1)];
    for (int k = 0; k < eSloupce->count(); ++k)
      if (DruhPolozky(eSloupce->item(k)) == druh) {
        if (k != i) eSloupce->insertItem(i, eSloupce->takeItem(k));
        break;
      }
  }
}

void TVlozenaLegendaForm::PresunSloupec(Integer aCil) {
  const int zdroj = eSloupce->currentRow();
  if (zdroj < 0 || eSloupce->count() == 0) return;
  // A target past either end becomes the end itself. Moving the last of six entries down asks for
  // row 6, gets 5, and the next test finds nothing to do.
  aCil = std::clamp(aCil, 0, eSloupce->count() - 1);
  if (aCil == zdroj) return;
  // The entry is taken out before it is inserted, so aCil is its final row in either direction:
  // moving row 1 to row 4 shifts the entries from rows 2 to 4 up by one.
  eSloupce->insertItem(aCil, eSloupce->takeItem(zdroj));
  eSloupce->setCurrentRow(aCil);
  // Taking and inserting reach the model as a removal and an insertion, not as rowsMoved, so the
  // actions are refreshed here directly.
  PovolPosunSloupcu();
}

void TVlozenaLegendaForm::PosunSloupec(Integer aKrok) {
  if (eSloupce->currentRow() >= 0) PresunSloupec(eSloupce->currentRow() + aKrok);
}

void TVlozenaLegendaForm::PovolPosunSloupcu() {
  // An entry that is current but not selected counts as none (-1), which disables both actions.
  const int i = eSloupce->currentItem() && eSloupce->currentItem()->isSelected() ? eSloupce->currentRow() : -1;
  // With six entries, row 0 allows only down, row 5 only up, and the rows between allow both.
  aPosunNahoru->setEnabled(i > 0);
  aPosunDolu->setEnabled(i >= 0 && i < eSloupce->count() - 1);
}

void TVlozenaLegendaForm::OKClick() {
  tVlozenaLegenda* l = VlozenaLegenda;
  if (!l) {
    UkonciOK();
    return;
  }
  const auto cislo = [](QLineEdit* e) { return DesetinneCisloZEdituSUpravou(e, true); };
  // Written in turn: a bad number stops here and keeps what was written before it.
  try {
    // Index -1 means nothing is chosen and leaves the stored value as it is.
    if (eRostliny->currentIndex() >= 0) l->RostlinyVLegende = static_cast<tRostlinyVLegende>(eRostliny->currentIndex());
    l->ZahrnoutIVykacene = eVykacene->isChecked();
    for (size_t i = 0; i < eKategorie.size(); ++i) l->ZahrnoutKategorie[i] = eKategorie[i]->isChecked();
    l->HlavniNadpisText = eHlavniNadpisText->text();
    l->HlavniNadpisMezeraPod = cislo(eHlavniNadpisMezeraPod);
    l->HlavniNadpisVelikostPisma = cislo(eHlavniNadpisVelikostPisma);
    l->HlavniNadpisPismo = eHlavniNadpisPismo->currentText();
    l->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    l->VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->BarvaBgra();
    // A negative width is stored as 0.
    l->VnejsiOkrajSirka = std::max(cislo(eVnejsiOkrajSirka), 0.0);
    l->PolozkyRadkovaniProcent = cislo(ePolozkyRadkovaniProcent);
    l->PolozkyVelikostPisma = cislo(ePolozkyVelikostPisma);
    l->PolozkyPismo = ePolozkyPismo->currentText();
    l->SetPocetCasti(ePocetCasti->value());
    l->TisknoutNazvyKategorii = eTisknoutNazvyKategorii->isChecked();
    l->TisknoutNadpisySloupcu = eTisknoutNadpisySloupcu->isChecked();
    l->TisknoutRamecky = eTisknoutRamecky->isChecked();
    l->TisknoutZkratkyKusu = eTisknoutZkratkyKusu->isChecked();
    l->ZkratkaKusu = eZkratkaKusu->text();
    l->PotlacitNulove = ePotlacitNulove->isChecked();
    for (size_t i = 1; i <= PocetSloupcuLegendy; ++i) l->NadpisySloupcu[i] = eNadpisySloupcu[i]->text();
    // Headings, widths and alignments go in separate passes. If the width of column 4 is bad, all
    // the headings and widths 1 to 3 are already stored, while the alignments and the column order
    // are not.
    for (size_t i = 1; i <= PocetSloupcuLegendy; ++i) l->SirkySloupcu[i] = cislo(eSirkySloupcu[i]);
    for (size_t i = 1; i <= PocetSloupcuLegendy; ++i)
      if (eZarovnaniSloupcu[i]->currentIndex() >= 0) l->ZarovnaniSloupcu[i] = static_cast<Byte>(eZarovnaniSloupcu[i]->currentIndex());
    // Cleared first, so a kind that no list entry carries ends up hidden.
    l->PovoleneSloupce.fill(false);
    for (int p = 0; p < eSloupce->count() && p < PocetSloupcuLegendy; ++p) {
      const Integer druh = DruhPolozky(eSloupce->item(p));
      // The row gives the position and the kind gives the column. If the ticked entry of kind 6
      // stands at the top, PoradiSloupcu[1] becomes 6 and PovoleneSloupce[6] becomes true.
      l->PoradiSloupcu[static_cast<size_t>(p + 1)] = druh;
      if (druh >= 1 && druh <= PocetSloupcuLegendy)
        l->PovoleneSloupce[static_cast<size_t>(druh)] = eSloupce->item(p)->checkState() == Qt::Checked;
    }
    // Must follow the loops above, so that it works with the new column order and visibility.
    l->PripravObsahSloupcu();
    l->ZrusPripravenouLegendu();
  } catch (...) {
    // Some fields may already hold new values, so the change is still announced before the
    // exception goes on. UkonciOK is not reached.
    l->PripravObsahSloupcu();
    l->Changed(chVlastnosti, 0, 0);
    throw;
  }
  l->Changed(chVlastnosti, 0, 0);
  UkonciOK();
}
