/*
 * Shows the flowering overview of a project's plants and lets the user change what it lists and
 * how it looks. The window works on its own copy of the settings: Nastav fills it from the
 * project, showing the window passes it to the controls, and each change reads the controls back
 * and rebuilds both the list and the table. Only OK writes the copy to the project, while printing
 * and the Excel export use it as it stands. Nastav has to come before the window is shown, since
 * it creates the list that the table, the month painter, the print and the export all read.
 */
#include "printing/PrehledKveteniForm.h"

#include "core/Barvy.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "printing/NahledReportu.h"
#include "printing/PrehledKveteniReport.h"
#include "printing/Report.h"
#include "project/NastaveniProjektu.h"
#include "project/PrehledKveteni.h"
#include "project/Projekt.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaSeznamu.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using N = tPrehledKveteni_Nastaveni;

// Drops the top byte, which holds the alpha, so a colour is painted opaque: 0x80FF8000 becomes
// 0xFF8000.
QColor Barva(TAlphaColor aBgra) { return QColor::fromRgb(aBgra & 0xFFFFFF); }

// The twelve month cells of a row (or their headings): a flowering month framed in the
// border colour and filled with its flower colour under the symbol, the others divided
// by lines in the table colour.
class tMesiceKveteni : public QStyledItemDelegate {
public:
  // The window is also the Qt parent, which deletes the delegate; a table does not take ownership
  // of a delegate set on it.
  explicit tMesiceKveteni(TPrehledKveteniForm& aOkno) : QStyledItemDelegate(&aOkno), fOkno(aOkno) {}

  // Takes its data from the window's list and settings by row number, not from the model, so table
  // rows must stay in the order of Polozky.
  void paint(QPainter* p, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    const N& n = *fOkno.Nastaveni;
    const int radek = aIndex.row();
    // The table keeps one row even when the list is empty. That row has no record here, and its
    // twelve months are drawn as an empty grid.
    const auto* z = radek < static_cast<int>(fOkno.Prehled->Polozky.size()) ? &fOkno.Prehled->Polozky[radek] : nullptr;
    // Without the databank, or with a negative index, there is no plant and no month counts as
    // flowering.
    const tDrevina* d = z && Dreviny && z->Rost >= 0 ? Dreviny->RStrom_P(z->Rost) : nullptr;
    const QRect r = aVolby.rect;
    // The view uses the same painter for other cells, so the pens set below must not outlast this
    // one.
    p->save();
    p->fillRect(r, aVolby.palette.base());
    bool predchozi = false;
    for (int m = 1; m <= 12; ++m) {
      // Each edge is computed from the whole width, so rounding does not add up, and a month ends
      // at the x where the next begins. At a width of 400 the first edges lie at 0, 33, 66 and
      // 100.
      const int x0 = r.left() + (m - 1) * r.width() / 12, x1 = r.left() + m * r.width() / 12;
      const bool kvete = d && KveteVMesici(*d, m);
      // Flowering and colour are separate answers. A flowering month whose colour is 0 gets the
      // frame alone, with neither fill nor symbol.
      const TAlphaColor barva = z ? z->HlavniBarvaKvetuBgra(m) : 0;
      if (kvete) {
        if (barva != 0) p->fillRect(QRect(QPoint(x0, r.top()), QPoint(x1, r.bottom())), Barva(barva));
        p->setPen(Barva(n.BarvaOhraniceniBgra));
        p->drawRect(QRect(QPoint(x0, r.top()), QPoint(x1, r.bottom())));
        if (barva != 0) {
          // The symbol is drawn in a colour contrasting with the fill. DejKontrastniBarvu works in
          // the other colour format, so the value is converted to it and back.
          p->setPen(QColor::fromRgb(PrevedBarvuNaBgra(DejKontrastniBarvu(PrevedBgraNaBarvu(barva))) & 0xFFFFFF));
          p->drawText(QRect(QPoint(x0, r.top()), QPoint(x1, r.bottom())), Qt::AlignCenter, n.ZnakKveteni);
        }
      } else {
        // After a flowering month the dividing line takes the border colour, so that the frame is
        // closed on its right side. With April flowering and May not, May has its left line in the
        // border colour and its right line in the table colour.
        p->setPen(Barva(predchozi ? n.BarvaOhraniceniBgra : n.BarvaTabulkyBgra));
        p->drawLine(x0, r.top(), x0, r.bottom());
        p->setPen(Barva(n.BarvaTabulkyBgra));
        // If the next month flowers, its frame starts at this same x and covers the line. This
        // relies on painting from left to right.
        p->drawLine(x1, r.top(), x1, r.bottom());
      }
      predchozi = kvete;
    }
    p->restore();
  }

private:
  TPrehledKveteniForm& fOkno;
};

}  // namespace

// The settings object exists from the start, so the controls can be read at any time; the list
// stays null until Nastav. Signals are connected last, after the controls have received their
// first contents.
TPrehledKveteniForm::TPrehledKveteniForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), Nastaveni(std::make_unique<N>()) {
  setWindowTitle(tr("Přehled kvetení"));
  NastavKontextNapovedy(*this, 395);
  btnOk->setText(tr("&OK"));
  btnOk->setToolTip(tr("Zavřít, uložit aktuální nastavení"));
  btnStorno->setToolTip(tr("Zavřít, neukládat aktuální nastavení"));
  eZpracovatVybrane = Pojmenovany<QRadioButton>("eZpracovatVybrane", tr("jen vybrané rostliny"));  // NOI18N
  eZpracovatPracovniVrstva = Pojmenovany<QRadioButton>("eZpracovatPracovniVrstva",  // NOI18N
                                                       tr("rostliny z pracovní vrstvy"));
  eZpracovatViditelne = Pojmenovany<QRadioButton>("eZpracovatViditelne",  // NOI18N
                                                  tr("všechny rostliny ve viditelných vrstvách"));
  eZpracovatVsechny = Pojmenovany<QRadioButton>("eZpracovatVsechny", tr("všechny rostliny v projektu"));  // NOI18N
  eZahrnoutDreviny = Pojmenovany<QCheckBox>("eZahrnoutDreviny", tr("Dřeviny"));  // NOI18N
  eZahrnoutKvetiny = Pojmenovany<QCheckBox>("eZahrnoutKvetiny", tr("Květiny (trvalky, traviny...)"));  // NOI18N
  eRazeniPodleAbecedy = Pojmenovany<QRadioButton>("eRazeniPodleAbecedy", tr("podle abecedy"));  // NOI18N
  eRazeniPodleCisla = Pojmenovany<QRadioButton>("eRazeniPodleCisla", tr("podle čísla rostliny"));  // NOI18N
  eRazeniPodlePocatku = Pojmenovany<QRadioButton>("eRazeniPodlePocatku", tr("podle začátku kvetení"));  // NOI18N
  eUvadetCislo = Pojmenovany<QCheckBox>("eUvadetCislo", tr("Číslo/zkratku rostliny"));  // NOI18N
  eUvadetVysku = Pojmenovany<QCheckBox>("eUvadetVysku", tr("Výšku (květiny v [cm], dřeviny v [m])"));  // NOI18N
  eUvadetStanovistniOkruhy = Pojmenovany<QCheckBox>("eUvadetStanovistniOkruhy", tr("Stanovištní okruhy"));  // NOI18N
  eBarvaTabulky = new tBarva;
  eBarvaTabulky->NastavCaption(tr("Barva tabulky"));
  eBarvaOhraniceni = new tBarva;
  eBarvaOhraniceni->NastavCaption(tr("Ohraničení barev kvetení"));
  // Both swatches keep their captions whole, "Ohraničení barev kvetení" too.
  for (tBarva* b : {eBarvaTabulky, eBarvaOhraniceni}) b->setMinimumSize(b->sizeHint().width(), 24);
  eZnakKveteni = new QComboBox;
  eZnakKveteni->setObjectName(QStringLiteral("eZnakKveteni"));
  eZnakKveteni->setEditable(true);
  eZnakKveteni->setMaxVisibleItems(20);
  // The line edit exists only once the box is editable, so this must follow setEditable. The limit
  // counts UTF-16 units, and a symbol such as 🌼 takes two of them.
  eZnakKveteni->lineEdit()->setMaxLength(10);
  eZnakKveteni->setToolTip(tr("Znak pomáhá odlišit měsíce kvetení u rostlin, které mají bílou barvu květů"));
  eZnakKveteni->addItems({"X", "o", "ꕥ", "🌼", "🌷", "🌸", "❀", "✿", "✾", "❁", "❃", "✤", "✻", "✼", "✽", "✥"});  // NOI18N: marks
  auto* znak = new QWidget;
  auto* zr = new QHBoxLayout(znak);
  zr->setContentsMargins(0, 0, 0, 0);
  zr->addWidget(new QLabel(tr("Znak kvetení:")));
  zr->addWidget(eZnakKveteni, 1);

  auto* volby = new QHBoxLayout;
  volby->addWidget(SkupinaPrvku(tr("Zpracovat:"),
                                {eZpracovatVybrane, eZpracovatPracovniVrstva, eZpracovatViditelne, eZpracovatVsechny}));
  volby->addWidget(SkupinaPrvku(tr("Do přehledu zahrnout:"), {eZahrnoutDreviny, eZahrnoutKvetiny}));
  volby->addWidget(SkupinaPrvku(tr("Položky seřadit:"), {eRazeniPodleAbecedy, eRazeniPodleCisla, eRazeniPodlePocatku}));
  volby->addWidget(SkupinaPrvku(tr("V přehledu uvádět také:"), {eUvadetCislo, eUvadetVysku, eUvadetStanovistniOkruhy}));
  volby->addWidget(SkupinaPrvku(tr("Další nastavení:"), {eBarvaTabulky, eBarvaOhraniceni, znak}));
  GrPrehledKveteni = new QTableWidget(0, 5);
  GrPrehledKveteni->setObjectName(QStringLiteral("GrPrehledKveteni"));
  GrPrehledKveteni->verticalHeader()->hide();
  GrPrehledKveteni->setSelectionBehavior(QAbstractItemView::SelectRows);
  GrPrehledKveteni->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Column 4 gets no items of its own; the delegate paints all of it.
  GrPrehledKveteni->setItemDelegateForColumn(4, new tMesiceKveteni(*this));
  GrPrehledKveteni->horizontalHeader()->setStretchLastSection(true);
  for (int s : {0, 1, 2, 3}) GrPrehledKveteni->setColumnWidth(s, s == 1 ? 220 : 80);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(volby);
  hlavni->addWidget(GrPrehledKveteni, 1);

  // Each button goes to the front of the bottom row, so the one created last stands leftmost:
  // Tisk, then Excel. Switching autoDefault off keeps Enter in a dialog from pressing them. The
  // bottom panel must have a QHBoxLayout, or the cast gives null.
  const auto tlacitko = [this](const char* aJmeno, const QString& aText, const QString& aNapoveda) {
    auto* b = Pojmenovany<QPushButton>(aJmeno, aText);
    b->setToolTip(aNapoveda);
    b->setAutoDefault(false);
    qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, b);
    return b;
  };
  QPushButton* excel = tlacitko("btnExcel", tr("E&xcel..."), tr("Exportovat přehled do Excelu"));
  QPushButton* tisk = tlacitko("btnTisk", tr("&Tisk"), tr("Tisk"));
  connect(excel, &QPushButton::clicked, this, SHlasenimChyb([this] { aExcelExecute(); }));
  connect(tisk, &QPushButton::clicked, this, SHlasenimChyb([this] { aTiskExecute(); }));
  // The choice of plants and their order rebuild the overview; the columns, colours and
  // symbol only change how it shows.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           eZpracovatVybrane, eZpracovatPracovniVrstva, eZpracovatViditelne, eZpracovatVsechny, eZahrnoutDreviny,
           eZahrnoutKvetiny, eRazeniPodleAbecedy, eRazeniPodleCisla, eRazeniPodlePocatku})
    connect(b, &QAbstractButton::clicked, this, SHlasenimChyb([this] {
              if (!Programove) ObnovPrehled();
            }));
  // Goes through ObnovPrehled like the choice of plants does, so a new colour or symbol also
  // builds the list again.
  const auto prekresli = [this] {
    if (Programove) return;
    ZiskejNastaveni();
    ObnovPrehled();
  };
  for (QCheckBox* b : {eUvadetCislo, eUvadetVysku, eUvadetStanovistniOkruhy}) connect(b, &QCheckBox::clicked, this, prekresli);
  eBarvaTabulky->OnChange = prekresli;
  eBarvaOhraniceni->OnChange = prekresli;
  // Connected after addItems, because filling an empty box selects its first entry and would
  // already send this signal.
  connect(eZnakKveteni, &QComboBox::currentTextChanged, this, prekresli);
  resize(1100, 650);
}

TPrehledKveteniForm::~TPrehledKveteniForm() = default;

// Keeps a plain pointer, so the project must outlive its use here. With a null project the list is
// still created, but the settings and ZobrazitZkratky keep their previous values.
void TPrehledKveteniForm::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  Prehled = std::make_unique<tPrehledKveteni>(aProjekt);
  if (!aProjekt) return;
  Nastaveni->Assign(aProjekt->PrehledKveteni.get());
  ZobrazitZkratky = aProjekt->Cislovani->PouzivatZkratky;
}

void TPrehledKveteniForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (fProjekt) {
    // Plant numbers are brought up to date before the list is built, since the list can be sorted
    // by them and shows them.
    fProjekt->PrepocitejCislaRostlin();
    fProjekt->PrekresliVsechny(false);
  }
  // Must come before ObnovPrehled, which begins by reading the controls back; in the opposite
  // order the untouched controls would overwrite the settings loaded from the project.
  NastavOvladaciPrvky();
  ObnovPrehled();
  GrPrehledKveteni->setFocus();
}

void TPrehledKveteniForm::NastavOvladaciPrvky() {
  // The earlier value is put back at the end instead of plain false, so a caller that had already
  // set the flag keeps it.
  const bool programove = Programove;
  // Setting a control can call prekresli, as setCurrentText does through currentTextChanged. With
  // the flag on, the handler returns at once and does not read the controls into the settings that
  // are just being shown.
  Programove = true;
  const N& n = *Nastaveni;
  QRadioButton* zpracovat[] = {eZpracovatVybrane, eZpracovatPracovniVrstva, eZpracovatViditelne, eZpracovatVsechny};
  // The array position stands for the stored value, so the buttons must keep the order of the
  // enum. A value above the last one selects the last button: 7 is taken as 3, all plants in the
  // project.
  zpracovat[std::min<int>(n.Zpracovat, 3)]->setChecked(true);
  QRadioButton* razeni[] = {eRazeniPodleAbecedy, eRazeniPodleCisla, eRazeniPodlePocatku};
  razeni[std::min<int>(n.Razeni, 2)]->setChecked(true);
  eZahrnoutDreviny->setChecked(n.ZahrnoutDreviny);
  eZahrnoutKvetiny->setChecked(n.ZahrnoutKvetiny);
  eUvadetCislo->setChecked(n.UvadetCislo);
  eUvadetVysku->setChecked(n.UvadetVysku);
  eUvadetStanovistniOkruhy->setChecked(n.UvadetStanovistniOkruhy);
  eBarvaTabulky->NastavBarvaBgra(n.BarvaTabulkyBgra);
  eBarvaOhraniceni->NastavBarvaBgra(n.BarvaOhraniceniBgra);
  eZnakKveteni->setCurrentText(n.ZnakKveteni);
  Programove = programove;
}

// The reverse of NastavOvladaciPrvky; a new setting needs a line in both, or it is either not
// shown or not kept.
void TPrehledKveteniForm::ZiskejNastaveni() {
  N& n = *Nastaveni;
  // The last branch also applies when no button is checked, which gives all plants; the order
  // below falls back to alphabetical in the same way.
  n.Zpracovat = eZpracovatVybrane->isChecked()          ? N::zVybrane
                : eZpracovatPracovniVrstva->isChecked() ? N::zPracovniVrstva
                : eZpracovatViditelne->isChecked()      ? N::zViditelneVrstvy
                                                        : N::zVsechnyVProjektu;
  n.Razeni = eRazeniPodleCisla->isChecked() ? N::rPodleCisla : eRazeniPodlePocatku->isChecked() ? N::rPodlePocatku : N::rPodleAbecedy;
  n.ZahrnoutDreviny = eZahrnoutDreviny->isChecked();
  n.ZahrnoutKvetiny = eZahrnoutKvetiny->isChecked();
  n.UvadetCislo = eUvadetCislo->isChecked();
  n.UvadetVysku = eUvadetVysku->isChecked();
  n.UvadetStanovistniOkruhy = eUvadetStanovistniOkruhy->isChecked();
  n.BarvaTabulkyBgra = eBarvaTabulky->BarvaBgra();
  n.BarvaOhraniceniBgra = eBarvaOhraniceni->BarvaBgra();
  n.ZnakKveteni = eZnakKveteni->currentText();
}

void TPrehledKveteniForm::ObnovPrehled() {
  // Reading the controls first means a handler has only to call this method for its change to take
  // effect.
  ZiskejNastaveni();
  if (Prehled) Prehled->SestavPrehled(Nastaveni.get());
  const N& n = *Nastaveni;
  const int pocet = Prehled ? static_cast<int>(Prehled->Polozky.size()) : 0;
  // Old items are removed before the row count changes, so the single row left for an empty list
  // does not keep the texts of an earlier plant.
  GrPrehledKveteni->clearContents();
  GrPrehledKveteni->setRowCount(std::max(pocet, 1));
  GrPrehledKveteni->setHorizontalHeaderLabels({ZobrazitZkratky ? tr("Zkratka") : tr("Číslo"), tr("Název"), tr("Výška"),
                                               tr("Stanovištní okruhy"), tr("Kvetení (1. - 12.)")});
  for (int s = 0; s < 4; ++s) RozsirSloupecNaNadpis(*GrPrehledKveteni, s);
  // Columns that will not print show grey.
  const bool tisknout[] = {n.UvadetCislo, true, n.UvadetVysku, n.UvadetStanovistniOkruhy};
  for (int r = 0; r < pocet; ++r) {
    const tPrehledKveteniZaznam& z = Prehled->Polozky[static_cast<size_t>(r)];
    // A number of zero or less is left blank, and the site groups are filled in for perennials
    // only. The texts follow the column order, as do the tisknout flags.
    const QString texty[] = {ZobrazitZkratky ? z.Zkratka : z.Cislo > 0 ? QString::number(z.Cislo) : QString(), z.Lat,
                             z.VyskaProExport(), z.JeTrvalka() ? z.TrvalkaStanoviste.OkruhyZkratkami() : QString()};
    for (int s = 0; s < 4; ++s) {
      auto* polozka = new QTableWidgetItem(texty[s]);
      // Abbreviations and names are aligned left, numbers right, and the height and the site
      // groups centred.
      const Qt::Alignment vodorovne = s == 0 ? (ZobrazitZkratky ? Qt::AlignLeft : Qt::AlignRight) : s == 1 ? Qt::AlignLeft : Qt::AlignHCenter;
      polozka->setTextAlignment(vodorovne | Qt::AlignVCenter);
      if (!tisknout[s]) polozka->setForeground(QColor(Qt::gray));
      // The table takes ownership of the item and deletes it at the next clearContents.
      GrPrehledKveteni->setItem(r, s, polozka);
    }
  }
  // The delegate reads colours and the symbol straight from the settings, which the table model
  // knows nothing about, so the repaint is requested explicitly.
  GrPrehledKveteni->viewport()->update();
}

// The only place that writes the settings to the project; closing the window another way leaves
// the project's own settings as they were. Without a project it just closes with mrOk.
void TPrehledKveteniForm::aOkExecute() {
  if (fProjekt) {
    ZiskejNastaveni();
    fProjekt->PrehledKveteni->Assign(Nastaveni.get());
    // The settings are saved with the project.
    fProjekt->SetZmeneno(true);
  }
  NastavModalResult(mrOk);
}

// Uses the list and settings as they are, because every change of a control has already gone
// through ObnovPrehled.
void TPrehledKveteniForm::aTiskExecute() {
  if (!fProjekt || !Prehled) return;
  tReport report;
  {
    // The inner block ends this object's life before the preview opens, so it covers the
    // preparation only.
    const tPresypaciHodiny hodiny;
    PripravReportKveteni(report, *Prehled, *Nastaveni, *fProjekt);
  }
  ZobrazReportVNahledu(report, true, 1);
}

// Needs the list but not the project, and so checks only the former. Here hodiny lasts until the
// export has returned.
void TPrehledKveteniForm::aExcelExecute() {
  if (!Prehled) return;
  const tPresypaciHodiny hodiny;
  Prehled->ExportDoExcelu(*Nastaveni);
}
