/*
 * Shows the catalogue of price lists in one window and the items of a list in another, each either
 * for maintenance or as a picker. The flag Vybira tells the two modes apart: it decides whether OK
 * is visible and what Enter and double-click do. In picking, the catalogue's OK opens the item
 * window for the current list, and the chosen indices travel back through vyb_Cenik and vyb_Index
 * to the caller's references. Both grids are refilled whole by Obnov, so grid row and data index
 * stay equal. The item window needs Nastav before anything that reads its list.
 */
#include "editors/CenikyForm.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/XlsxExport.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/Specifikace.h"
#include "editors/CenikDialogy.h"
#include "editors/DbfDrevinyForm.h"
#include "elements/StavProgramu.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The buttons take their text, enabled state and click from the actions, so the windows switch
// actions alone and the buttons follow. They have no parent here; they get one when the row joins
// the window's layout.
QHBoxLayout* RadaTlacitek(std::initializer_list<QAction*> aAkce) {
  auto* l = new QHBoxLayout;
  for (QAction* a : aAkce) {
    auto* b = new QToolButton;
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l->addWidget(b);
  }
  l->addStretch(1);
  return l;
}

// The grid's row as the current one, scrolled into the middle; none for -1.
void VyberRadek(QTableWidget* aMrizka, Integer aRadek) {
  // Column -1 together with row -1 clears the current cell, after which Aktualni gives -1.
  aMrizka->setCurrentCell(aRadek, aRadek < 0 ? -1 : 0);
  if (aRadek >= 0) aMrizka->scrollToItem(aMrizka->item(aRadek, 0), QAbstractItemView::PositionAtCenter);
}

// Double-click and Enter on the grid run aAkce.
void PripojVyber(QTableWidget* aMrizka, QWidget* aFormular, std::function<void()> aAkce) {
  // The clicked row and column are dropped because the action works on the grid's current row.
  // With aFormular as the context object, the connection ends when the form is destroyed.
  QObject::connect(aMrizka, &QTableWidget::cellDoubleClicked, aFormular, SHlasenimChyb([aAkce](int, int) { aAkce(); }));
  auto* enter = new QAction(aMrizka);
  enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  // Limits Enter to the time the grid itself has the focus, so it does not take the key from other
  // widgets in the window.
  enter->setShortcutContext(Qt::WidgetShortcut);
  aMrizka->addAction(enter);
  QObject::connect(enter, &QAction::triggered, aFormular, SHlasenimChyb([aAkce] { aAkce(); }));
}

// The existence check comes before the record is fetched. Without a databank, or with a plant it
// does not hold, the name becomes "-", so a price item whose plant is missing still gets a row.
QString NazevRostliny(SmallInt aRost) {
  const tDrevina* d = Dreviny && Dreviny->ExistujeDrevina(aRost) ? Dreviny->RStrom_P(aRost) : nullptr;
  return d ? d->DejNazevVedecky() : QStringLiteral("-");
}

}  // namespace

// ---- the items of one list

TCenikForm::TCenikForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("CenikForm"));
  resize(860, 480);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"), tr("Vytvořit novou položku"));
  aPridatKopii =
      VytvorAkci(this, "aPridatKopii", tr("Přidat &kopii"), tr("Vytvořit novou položku okopírováním položky aktuální"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit"), tr("Upravit označenou položku"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"), tr("Odstranit označenou položku z ceníku"));
  aOdstranitVse = VytvorAkci(this, "aOdstranitVse", tr("Odstranit vše"), tr("Odstranit všechny položky ceníku"));
  aKopirovat = VytvorAkci(this, "aKopirovat", tr("Kopírovat do schránky"));
  aExportovat = VytvorAkci(this, "aExportovat", tr("Exportovat do Excelu"));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { Pridej(false); }));
  connect(aPridatKopii, &QAction::triggered, this, SHlasenimChyb([this] { Pridej(true); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { Uprav(); }));
  connect(aOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { Odstran(); }));
  connect(aOdstranitVse, &QAction::triggered, this, SHlasenimChyb([this] { OdstranVse(); }));
  connect(aKopirovat, &QAction::triggered, this, SHlasenimChyb([this] { KopirujDoSchranky(); }));
  connect(aExportovat, &QAction::triggered, this, SHlasenimChyb([this] { ExportujDoExcelu(); }));

  grPolozky = VytvorMrizkuSeznamu(QStringLiteral("grPolozky"),
                                  {QString(), tr("Název"), tr("Velikost"), tr("Specifikace"), tr("Cena"), tr("Jáma"),
                                   tr("Hmotnost"), tr("Počet kůlů"), tr("Délka kůlů")});
  connect(grPolozky, &QTableWidget::currentCellChanged, this, [this] { UpravAkce(); });
  // Vybira is read when the key or click arrives, so this one connection serves both modes:
  // picking confirms the item, maintenance edits it. The enabled tests keep an empty or read-only
  // list from being acted on.
  PripojVyber(grPolozky, this, [this] {
    if (Vybira && btnOk->isEnabled())
      aOkExecute();
    else if (!Vybira && aUpravit->isEnabled())
      Uprav();
  });
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(grPolozky, 1);
  l->addLayout(RadaTlacitek({aPridat, aPridatKopii, aUpravit, aOdstranit, aOdstranitVse, aKopirovat, aExportovat}));
}

TCenikForm::~TCenikForm() = default;

// The list is kept as a pointer and must outlive its use by this window, while the prepared item
// is copied. A prepared item left from an earlier call is dropped even when the new one is null.
// The first item becomes current, or none if the list is empty.
void TCenikForm::Nastav(tCenik* aCenik, const tPolozkaCeniku* aNovaPolozka, Boolean aSmiUpravit) {
  Data = aCenik;
  OldNovaPolozka.reset();
  if (aNovaPolozka) OldNovaPolozka = *aNovaPolozka;
  SmiUpravit = aSmiUpravit;
  setWindowTitle(Format(tr("Ceník (%s, %s)"), {aCenik->Jmeno, aCenik->Zkratka}));
  Obnov(Data->Count() > 0 ? 0 : -1);
}

// Call Nastav first, since the list is read at once. The three values are also kept as defaults
// for an item added during the picking. On cancel aVybIndex stays as the caller left it.
TModalResult TCenikForm::VyberPolozku(SmallInt aRost, SmallInt aSpecifikace, SmallInt aVyska, Integer& aVybIndex) {
  OldRost = aRost;
  OldSpecifikace = aSpecifikace;
  OldVyska = aVyska;
  Vybira = true;
  Integer vybrat = -1, rostliny = -1;
  // Looks for the first item with this plant and specification whose size range holds the height,
  // both ends included: height 180 fits 160-180 as well as 180-200, and the earlier one wins.
  // Failing that, the plant's first item is selected, and failing that none.
  for (Integer i = 0; i < Data->Count() && vybrat < 0; ++i) {
    const tPolozkaCeniku p = Data->Dej(i);
    if (p.Rost != aRost) continue;
    if (rostliny < 0) rostliny = i;
    if (p.Spec == aSpecifikace && p.vOd <= aVyska && aVyska <= p.vDo) vybrat = i;
  }
  Obnov(vybrat >= 0 ? vybrat : rostliny);
  const TModalResult r = ShowModal();
  Vybira = false;
  if (r == mrOk) aVybIndex = vyb_Index;
  return r;
}

// The texts and buttons are set at every showing because the mode can differ from one showing to
// the next; VyberPolozku therefore sets Vybira before ShowModal.
void TCenikForm::showEvent(QShowEvent* aUdalost) {
  btnOk->setVisible(Vybira);
  btnStorno->setText(Vybira ? tr("Storno") : tr("Zavřít"));
  UpravAkce();
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  grPolozky->setFocus();
}

Integer TCenikForm::Aktualni() const {
  const Integer r = grPolozky->currentRow();
  // The grid keeps an empty row even for an empty list, so a current row alone does not prove
  // there is an item; the test against Count turns that row into -1.
  return Data && r >= 0 && r < Data->Count() ? r : -1;
}

// Builds the eight columns in the order of Zahlavi, for the grid and, with aProSchranku, for the
// clipboard and the workbook. Stored whole numbers are scaled for display: a price of 12550
// becomes 125.5, a Jama of 1500 becomes 1.5 and a Hmotnost of 25 becomes 2.5. An unknown
// specification gives "-"; a stake length outside 0 to 7 gives an empty cell in the grid and "-"
// elsewhere.
QStringList TCenikForm::Radek(const tPolozkaCeniku& p, Boolean aProSchranku) const {
  const QString spec = p.Spec >= 0 && p.Spec < Specifikace().Count() ? Specifikace()[p.Spec].Zkratka : QStringLiteral("-");
  const QString delka = p.DelkaKulu >= 0 && p.DelkaKulu < 8 ? DelkyKulu[static_cast<size_t>(p.DelkaKulu)]
                                                            : (aProSchranku ? QStringLiteral("-") : QString());
  return {NazevRostliny(p.Rost),
          Format(QStringLiteral("%d-%d"), {p.vOd, p.vDo}),
          spec,
          FloatToStr(p.Cena / 100.0),
          aProSchranku ? FloatToStr(p.Jama / 1000.0) : Format(QStringLiteral("%.3n"), {p.Jama / 1000.0}),
          aProSchranku ? FloatToStr(p.Hmotnost / 10.0) : Format(QStringLiteral("%.2n"), {p.Hmotnost / 10.0}),
          QString::number(p.PocetKulu),
          delka};
}

void TCenikForm::Obnov(Integer aVybrat) {
  std::vector<QStringList> radky;
  for (Integer i = 0; Data && i < Data->Count(); ++i) radky.push_back(Radek(Data->Dej(i), false));
  // Column 4 is the price, counting the row number as column 0; from there on the cells are
  // right-aligned.
  NaplnMrizkuSeznamu(grPolozky, radky, 4);
  VyberRadek(grPolozky, aVybrat);
  // Called directly as well, because the current cell may stay the same while the number of items
  // changes, and then the grid sends no signal.
  UpravAkce();
}

void TCenikForm::UpravAkce() {
  // Data is null until Nastav, and the grid's signal can arrive before that.
  const Boolean neprazdny = Data && Data->Count() > 0;
  aPridat->setEnabled(SmiUpravit);
  for (QAction* a : {aPridatKopii, aUpravit, aOdstranit, aOdstranitVse}) a->setEnabled(SmiUpravit && neprazdny);
  btnOk->setEnabled(neprazdny);
}

// The item comes by value, so the dialog works on a copy and a cancel leaves the list untouched.
// The dialog is created on first use, then reused, and belongs to this window as its parent.
void TCenikForm::UlozPolozku(tPolozkaCeniku aPolozka, Integer aIndex, Boolean aRovnouCena) {
  if (!fPo) fPo = new TCenikPolozkaForm(this);
  fPo->Nastav(&aPolozka, aRovnouCena);
  if (fPo->ShowModal() != mrOk) return;
  const Integer jina = Data->Najdi(aPolozka.Rost, aPolozka.Spec, aPolozka.vOd, aPolozka.vDo);
  // An edited item may find itself under its own plant, specification and sizes, which is no
  // duplicate. For a new item aIndex is -1, so any hit is refused. The row in the way is selected
  // before the message, since the message call does not return.
  if (jina >= 0 && jina != aIndex) {
    VyberRadek(grPolozky, jina);
    ZobrazZpravuAPrerus(tr("Tato položka již v ceníku existuje - není možné ji přidat podruhé."));
  }
  if (aIndex < 0)
    Data->Pridej(aPolozka);
  else
    Data->Nahrad(aIndex, aPolozka);
  Data->Serad();
  // Sorting can move the item, so its new index is looked up by its identifying values instead of
  // reusing aIndex.
  Obnov(Data->Najdi(aPolozka.Rost, aPolozka.Spec, aPolozka.vOd, aPolozka.vDo));
}

// Takes the new item from one of three sources: a copy of the current item, the prepared item, or
// a plant picked in the databank. Nothing enters the list until the item dialog is confirmed.
void TCenikForm::Pridej(Boolean aKopie) {
  tPolozkaCeniku p{};
  Boolean pripravena = false;
  if (aKopie) {
    if (Aktualni() < 0) return;
    p = Data->Dej(Aktualni());
  } else if (OldNovaPolozka) {
    p = *OldNovaPolozka;
    // Used up before the dialog opens, so cancelling the dialog spends it too and the next call
    // asks for a plant.
    OldNovaPolozka.reset();
    pripravena = true;
  } else {
    const Integer rost = VyberRostlinu(nullptr, OldRost, true, true);
    if (rost < 0) return;
    p.Rost = static_cast<SmallInt>(rost);
    // Whole-number division rounds the height down to a step of 20: 175 / 20 is 8, which gives the
    // range 160-180.
    p.vOd = static_cast<SmallInt>(OldVyska / 20 * 20);
    p.vDo = static_cast<SmallInt>(p.vOd + 20);
    p.Spec = OldSpecifikace;
  }
  UlozPolozku(p, -1, pripravena);
}

void TCenikForm::Uprav() {
  const Integer i = Aktualni();
  if (i >= 0) UlozPolozku(Data->Dej(i), i, false);
}

void TCenikForm::Odstran() {
  const Integer i = Aktualni();
  if (i < 0 || OtazkaAnoNe(tr("Opravdu chcete položku odstranit?")) != 1) return;
  Data->Odstran(i);
  // The item that moved into the gap becomes current. Removing the last of five (index 4) selects
  // index 3, and removing the only one gives -1, no selection.
  Obnov(std::min(i, Data->Count() - 1));
}

void TCenikForm::OdstranVse() {
  Pipni();
  const QString otazka = tr("Pozor!") + QStringLiteral("\r\r") +
                         tr("Opravdu chcete nenávratně odstranit všechny položky tohoto ceníku? (Počet položek: %d.)");
  if (OtazkaAnoNe(Format(otazka, {Data->Count()})) != 1) return;
  Data->Clear();
  Obnov(-1);
}

// Must match the order and number of columns in Radek; unlike the grid's header it has no
// row-number column.
QStringList TCenikForm::Zahlavi() {
  return {tr("Název"), tr("Velikost"), tr("Specifikace"), tr("Cena"),
          tr("Jáma"),  tr("Hmotnost"), tr("Počet kůlů"),  tr("Délka kůlů")};
}

void TCenikForm::KopirujDoSchranky() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  QStringList radky{Zahlavi().join(u'\t')};
  for (Integer i = 0; i < Data->Count(); ++i) radky << Radek(Data->Dej(i), true).join(u'\t');
  QApplication::clipboard()->setText(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  NastavKurzorObrazovky(kurzor);
}

void TCenikForm::ExportujDoExcelu(const QString& aSoubor) {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // Puts the cursor back when the method is left, also when writing the workbook raises an error.
  struct tKonec {
    TKurzor k;
    ~tKonec() { NastavKurzorObrazovky(k); }
  } konec{kurzor};
  tRadekBunek zahlavi;
  for (const QString& t : Zahlavi()) zahlavi.emplace_back(t);
  // One letter stands for each of the eight columns: T where the rows below pass text, N where
  // they pass numbers. A change of columns has to touch this string, Zahlavi and ZapisRadek
  // together.
  tXlsxExport e(aSoubor, 8, QStringLiteral("TTTNNNNT"), zahlavi);
  e.Pripoj();
  for (Integer i = 0; i < Data->Count(); ++i) {
    const tPolozkaCeniku p = Data->Dej(i);
    const QStringList t = Radek(p, true);
    // Numbers go in as scaled values, not as the texts from Radek, so the cells stay numeric.
    e.ZapisRadek({t[0], t[1], t[2], p.Cena / 100.0, p.Jama / 1000.0, p.Hmotnost / 10.0,
                  static_cast<double>(p.PocetKulu), t[7]});
  }
  e.Odpoj();
}

// Without a current item nothing happens and the window stays open.
void TCenikForm::aOkExecute() {
  vyb_Index = Aktualni();
  if (vyb_Index >= 0) NastavModalResult(mrOk);
}

void TCenikForm::aStornoExecute() { NastavModalResult(mrCancel); }

// ---- the catalogue

TDbfCenikyForm::TDbfCenikyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DbfCenikyForm"));
  setWindowTitle(tr("Ceníky rostlin"));
  NastavKontextNapovedy(*this, 216);
  resize(720, 400);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat ceník"), tr("Přidat další ceník"));
  aUpravitPolozky = VytvorAkci(this, "aUpravitPolozky", tr("&Upravit položky"), tr("Upravit položky ceníku"));
  aUpravitPopis = VytvorAkci(this, "aUpravitPopis", tr("Upravit pop&is"),
                             tr("Upravit popis ceníku (jméno, zkratku, pořizovací náklady...)"));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { PridejCenik(); }));
  connect(aUpravitPolozky, &QAction::triggered, this, SHlasenimChyb([this] { UpravPolozky(); }));
  connect(aUpravitPopis, &QAction::triggered, this, SHlasenimChyb([this] { UpravPopis(); }));
  btnOk->setToolTip(tr("Potvrdit výběr označeného ceníku"));

  auto* upozorneni = new QLabel(
      tr("Upozornění: ceníky, které vytvoříte, není již možné odstranit (můžete však změnit jejich obsah)."));
  upozorneni->setWordWrap(true);
  grCeniky = VytvorMrizkuSeznamu(
      QStringLiteral("grCeniky"),
      {QString(), tr("Zkratka"), tr("Popis ceníku (jméno dodavatele apod.)"), tr("Pořiz. n."), tr("Min. odběr")});
  connect(grCeniky, &QTableWidget::currentCellChanged, this, [this] { UpravAkce(); });
  PripojVyber(grCeniky, this, [this] {
    if (Vybira && btnOk->isEnabled())
      aOkExecute();
    else if (!Vybira && aUpravitPolozky->isEnabled())
      UpravPolozky();
  });
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(upozorneni);
  l->addWidget(grCeniky, 1);
  l->addLayout(RadaTlacitek({aPridat, aUpravitPolozky, aUpravitPopis}));
}

// The output references are written on OK alone. A list index out of range falls back to the first
// list, and Obnov turns that into no selection when the catalogue is empty.
TModalResult TDbfCenikyForm::VyberPolozku(Integer aCenik, SmallInt aRost, SmallInt aSpecifikace, SmallInt aVyska,
                                          const tPolozkaCeniku* aNovaPolozka, Integer& aVybCenik,
                                          Integer& aVybIndex) {
  OldRost = aRost;
  OldSpecifikace = aSpecifikace;
  OldVyska = aVyska;
  OldNovaPolozka.reset();
  if (aNovaPolozka) OldNovaPolozka = *aNovaPolozka;
  Vybira = true;
  Obnov(aCenik >= 0 && aCenik < Ceniky().Count() ? aCenik : 0);
  const TModalResult r = ShowModal();
  if (r == mrOk) {
    aVybCenik = vyb_Cenik;
    aVybIndex = vyb_Index;
  }
  return r;
}

void TDbfCenikyForm::showEvent(QShowEvent* aUdalost) {
  btnOk->setVisible(Vybira);
  btnStorno->setText(Vybira ? tr("Storno") : tr("Zavřít"));
  // For picking, VyberPolozku has already filled the grid and chosen the row. Otherwise the grid
  // is refilled at each showing, keeping the current row if there is one.
  if (Vybira)
    UpravAkce();
  else
    Obnov(Aktualni() >= 0 ? Aktualni() : 0);
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  grCeniky->setFocus();
}

Integer TDbfCenikyForm::Aktualni() const {
  const Integer r = grCeniky->currentRow();
  return r >= 0 && r < Ceniky().Count() ? r : -1;
}

void TDbfCenikyForm::Obnov(Integer aVybrat) {
  std::vector<QStringList> radky;
  for (Integer i = 0; i < Ceniky().Count(); ++i) {
    const tCenik& c = Ceniky()[i];
    // Costs are stored in hundredths of a percent, so 1550 shows as 15.50 %. The smallest order is
    // divided by 10000, so 25000 shows as 2.5.
    radky.push_back({c.Zkratka, c.Jmeno, Format(QStringLiteral("%.2n %%"), {c.PorizNaklady / 100.0}),
                     FloatToStr(static_cast<Double>(c.MinOdber) / 10000.0)});
  }
  NaplnMrizkuSeznamu(grCeniky, radky, 3);
  VyberRadek(grCeniky, aVybrat < Ceniky().Count() ? aVybrat : -1);
  UpravAkce();
}

void TDbfCenikyForm::UpravAkce() {
  const Boolean neprazdny = Ceniky().Count() > 0;
  aUpravitPolozky->setEnabled(neprazdny);
  aUpravitPopis->setEnabled(neprazdny);
  btnOk->setEnabled(Vybira && neprazdny);
}

void TDbfCenikyForm::PridejCenik() {
  // The new list is owned here until OK, when it passes to the catalogue; on cancel it is
  // destroyed with the pointer.
  auto c = std::make_unique<tCenik>(&Ceniky());
  TCenikDetForm dialog(this);
  dialog.Nastav(c.get());
  if (dialog.ShowModal() != mrOk) return;
  Ceniky().Pridej(std::move(c));
  Obnov(Ceniky().Count() - 1);
}

void TDbfCenikyForm::UpravPopis() {
  if (Aktualni() < 0) return;
  TCenikDetForm dialog(this);
  dialog.Nastav(&Ceniky()[Aktualni()]);
  if (dialog.ShowModal() != mrOk) return;
  Ceniky().Ulozit = true;
  Obnov(Aktualni());
}

void TDbfCenikyForm::UpravPolozky() {
  if (Aktualni() < 0) return;
  TCenikForm okno(this);
  okno.Nastav(&Ceniky()[Aktualni()], OldNovaPolozka ? &*OldNovaPolozka : nullptr, true);
  if (okno.ShowModal() == mrOk) Ceniky().Ulozit = true;
}

// OK does not close the catalogue at once but first opens the item picker for the current list. If
// that is cancelled, the catalogue stays open and another list can be tried; the prepared item is
// still offered, as the item window uses up its own copy.
void TDbfCenikyForm::aOkExecute() {
  const Integer c = Aktualni();
  if (!Vybira || c < 0) return;
  TCenikForm okno(this);
  okno.Nastav(&Ceniky()[c], OldNovaPolozka ? &*OldNovaPolozka : nullptr, true);
  Integer index = -1;
  if (okno.VyberPolozku(OldRost, OldSpecifikace, OldVyska, index) != mrOk) return;
  vyb_Cenik = c;
  vyb_Index = index;
  NastavModalResult(mrOk);
}

void TDbfCenikyForm::aStornoExecute() { NastavModalResult(mrCancel); }

// Runs for confirming and cancelling alike, so changes to the lists are dealt with even when no
// item is picked. Vybira and the prepared item are cleared for the next showing, while vyb_Cenik
// and vyb_Index must survive because VyberPolozku reads them after ShowModal.
void TDbfCenikyForm::done(int aVysledek) {
  UlozCenikyJsouLiZmeny();
  Vybira = false;
  OldNovaPolozka.reset();
  TVzorBezPaneluOkForm::done(aVysledek);
}
