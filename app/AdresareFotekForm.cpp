/*
 * Edits where the photos of the plant atlases are stored. The list window shows one table row for
 * each folder, and the row number is the index into its working list, which ties the table and the
 * data together. The two smaller dialogs change that list or supply the texts for a change, and
 * Obnov then writes the table again. The functions at the end connect this to the atlases in
 * memory and report a change to them only after the user confirmed it.
 */
#include "app/AdresareFotekForm.h"

#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/VstupniDotaz.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Names in the order of the type values. The combo box and the table use a folder's Typ directly
// as a position in this list, so the values have to start at 0 and follow without gaps.
QStringList NazvyTypuFotek() {
  QStringList n;
  for (int t = tfRuzne; t <= tfPuvod; ++t) n << NazevTypuFotky(static_cast<tTypyFotek>(t));
  return n;
}

}  // namespace

void ZamenSlozkyFotek(tAdresareFotek& aAdresare, const QString& aPuvodni, const QString& aNovy) {
  // Both sides are compared in capitals, but the rest of the path keeps its spelling: with "d:\"
  // replaced by "E:\", "D:\Foto\" becomes "E:\Foto\".
  const QString puvodni = aPuvodni.toUpper();
  for (auto& a : aAdresare.Polozky)
    if (a->Cesta.left(puvodni.size()).toUpper() == puvodni) a->Cesta = aNovy + a->Cesta.mid(puvodni.size());
}

QString ZacatekSlozkyFotek(const QString& aCesta) {
  const qsizetype zpetne = aCesta.indexOf(u'\\');
  // In "D:\Foto\Smrky" the first backslash is at index 2, so three characters are kept: "D:\".
  if (zpetne >= 0) return aCesta.left(zpetne + 1);
  const QStorageInfo svazek(aCesta);
  // When no volume is found for the path the result is empty, and the replacement dialog opens
  // with blank fields.
  if (!svazek.isValid()) return {};
  QString koren = svazek.rootPath();
  // A mount point such as "/mnt/cd" gets its closing slash, while the root "/" already has one and
  // must not get a second.
  if (!koren.endsWith(u'/')) koren += u'/';
  return koren;
}

// ---- one folder

TAdresarFotekForm::TAdresarFotekForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("AdresarFotekForm"));
  setWindowTitle(tr("Složka s fotografiemi"));
  NastavKontextNapovedy(*this, 7);
  eSlozka = PojmenovanyEdit(QStringLiteral("eSlozka"));
  eTyp = new QComboBox;
  eTyp->setObjectName(QStringLiteral("eTyp"));
  eTyp->addItems(NazvyTypuFotek());
  eTyp->setMaxVisibleItems(20);
  auto* f = new QFormLayout(pHlavni);
  f->setRowWrapPolicy(QFormLayout::WrapAllRows);
  f->addRow(tr("Složka s fotografiemi:"), eSlozka);
  f->addRow(tr("Typ fotografií, které jsou v této složce uloženy:"), eTyp);
  resize(420, sizeHint().height());
}

void TAdresarFotekForm::Nastav(tAdresarFotekObj* pAdresar) {
  // Only the pointer is kept, and aOkExecute writes through it without a test. The folder must not
  // be null and has to outlive the dialog.
  Adresar = pAdresar;
  eSlozka->setText(pAdresar->Cesta);
  eTyp->setCurrentIndex(pAdresar->Typ);
}

void TAdresarFotekForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // With the whole path selected, typing replaces it at once.
  eSlozka->setFocus();
  eSlozka->selectAll();
}

void TAdresarFotekForm::aOkExecute() {
  // Trimming comes first, or a space after the last delimiter would hide it and a second one would
  // be added. " /mnt/cd " is stored as "/mnt/cd/".
  QString slozka = eSlozka->text().trimmed();
  if (!slozka.endsWith(u'/') && !slozka.endsWith(u'\\')) slozka += u'/';
  Adresar->Cesta = slozka;
  // A combo box with nothing selected reports -1, which would turn into 255 as a Byte; it is
  // stored as 0 instead.
  Adresar->Typ = static_cast<Byte>(std::max(0, eTyp->currentIndex()));
  NastavModalResult(mrOk);
}

// ---- the replacement

TAdresareFotekZamenaForm::TAdresareFotekZamenaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("AdresareFotekZamenaForm"));
  setWindowTitle(tr("Hromadná změna umístění složek s fotografiemi"));
  NastavKontextNapovedy(*this, 7);
  // This dialog changes no folder itself: the list window fills both fields before showing it and
  // reads them after OK.
  Puvodni = PojmenovanyEdit(QStringLiteral("Puvodni"));
  Novy = PojmenovanyEdit(QStringLiteral("Novy"));
  auto* f = new QFormLayout(pHlavni);
  f->setRowWrapPolicy(QFormLayout::WrapAllRows);
  f->addRow(tr("Původní složka nebo disk s fotografiemi:"), Puvodni);
  f->addRow(tr("Nová složka nebo disk s fotografiemi:"), Novy);
  resize(420, sizeHint().height());
}

// ---- the list

TAdresareFotekForm::TAdresareFotekForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("AdresareFotekForm"));
  setWindowTitle(tr("Složky s fotografiemi rostlin"));
  NastavKontextNapovedy(*this, 7);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(485, 315);
  Grid = new QTableWidget(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setColumnCount(3);
  Grid->setHorizontalHeaderLabels({QString(), tr("Složka s fotografiemi"), tr("Obsah")});
  Grid->verticalHeader()->hide();
  Grid->verticalHeader()->setDefaultSectionSize(20);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int s = 0; s < 3; ++s) Grid->setColumnWidth(s, std::array{30, 265, 139}[static_cast<size_t>(s)]);
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit..."));
  aZmenitSlozky = VytvorAkci(this, "aZmenitSlozky", tr("Z&měnit všechny složky..."));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { aUpravitExecute(); }));
  connect(aZmenitSlozky, &QAction::triggered, this, SHlasenimChyb([this] { aZmenitSlozkyExecute(); }));
  auto* oddelovac = new QAction(this);
  oddelovac->setSeparator(true);
  // Qt builds the context menu from the actions added to the table, in the order they are added,
  // so the separator stands between the two commands.
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aUpravit, oddelovac, aZmenitSlozky});
  connect(Grid, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this] { aUpravitExecute(); }));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(Grid);
  resize(485, 315);
}

void TAdresareFotekForm::Nastav(tAdresareFotek* aAdresare) {
  // The caller's list is remembered for aOkExecute and has to live until the dialog ends.
  OrigAdresare = aAdresare;
  Adresare.CopyFrom(aAdresare);
  Obnov();
  // Both commands work from the current row, so the first one is chosen at the start.
  if (!Adresare.Polozky.empty()) Grid->setCurrentCell(0, 1);
}

void TAdresareFotekForm::Obnov() {
  const QStringList typy = NazvyTypuFotek();
  Grid->setRowCount(static_cast<int>(Adresare.Polozky.size()));
  for (int r = 0; r < Grid->rowCount(); ++r) {
    const tAdresarFotekObj& a = *Adresare.Polozky[static_cast<size_t>(r)];
    auto* cislo = new QTableWidgetItem(QString::number(r + 1));
    cislo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes the new item over and deletes the one it replaces, so filling it repeatedly
    // leaks nothing.
    Grid->setItem(r, 0, cislo);
    Grid->setItem(r, 1, new QTableWidgetItem(a.Cesta));
    // A type beyond the known names shows an empty cell instead of reading past the list.
    Grid->setItem(r, 2, new QTableWidgetItem(a.Typ < typy.size() ? typy[a.Typ] : QString()));
  }
  aUpravit->setEnabled(!Adresare.Polozky.empty());
  aZmenitSlozky->setEnabled(!Adresare.Polozky.empty());
}

tAdresarFotekObj* TAdresareFotekForm::AdresarRadku() const {
  const int r = Grid->currentRow();
  // The current row is -1 when no cell is current. The returned folder still belongs to Adresare.
  if (r < 0 || r >= static_cast<int>(Adresare.Polozky.size())) return nullptr;
  return Adresare.Polozky[static_cast<size_t>(r)].get();
}

void TAdresareFotekForm::aUpravitExecute() {
  tAdresarFotekObj* a = AdresarRadku();
  if (!a) return;
  TAdresarFotekForm f(this);
  f.Nastav(a);
  // The editor writes into the folder itself, and only on OK, so after Cancel there is nothing to
  // show anew.
  if (f.ShowModal() == mrOk) Obnov();
}

void TAdresareFotekForm::aZmenitSlozkyExecute() {
  tAdresarFotekObj* a = AdresarRadku();
  if (!a) return;
  TAdresareFotekZamenaForm f(this);
  const QString zacatek = ZacatekSlozkyFotek(a->Cesta);
  // Both fields start with the same text, so the user only edits the part that differs.
  f.Puvodni->setText(zacatek);
  f.Novy->setText(zacatek);
  if (f.ShowModal() != mrOk) return;
  // The selected row only suggested the prefix; the replacement goes through all folders of the
  // working copy.
  ZamenSlozkyFotek(Adresare, f.Puvodni->text(), f.Novy->text());
  Obnov();
}

void TAdresareFotekForm::aOkExecute() {
  if (OrigAdresare) OrigAdresare->CopyFrom(&Adresare);
  NastavModalResult(mrOk);
}

void UpravAtlasJehlicnanu(QWidget& aRodic) {
  if (!FotkyJehlicnany) return;
  TAdresareFotekForm f(&aRodic);
  {
    // The object lives just for this block, so it is gone before ShowModal starts waiting for the
    // user.
    tPresypaciHodiny hodiny;
    f.Nastav(&FotkyJehlicnany->Adresare);
  }
  if (f.ShowModal() == mrOk) FotkyJehlicnany->Zmeneno();
}

void UpravSlozkuAtlasu(QWidget& aRodic, const QAction& aAkce, bool aLesvir) {
  tFotkyIE* atlas = aLesvir ? FotkyAtlasLesvir.get() : FotkyAtlasJavoru.get();
  if (!atlas) return;
  // The path is edited in a local copy, so cancelling the question leaves the atlas untouched.
  QString slozka = atlas->Adresar;
  const QString vyzva = QCoreApplication::translate("TAdresareFotekForm", "Zadejte cestu k souborům CD-ROM ") +
                        (aLesvir ? QStringLiteral("Lesvir") : atlas->Jmeno());
  if (!VstupniDotaz(&aRodic, QString(aAkce.text()).remove(u'&'), vyzva, slozka, 455)) return;
  slozka = slozka.trimmed();
  // An empty answer stays empty; with a slash added it would name the root folder.
  if (!slozka.isEmpty() && !slozka.endsWith(u'/') && !slozka.endsWith(u'\\')) slozka += u'/';
  atlas->Adresar = slozka;
  atlas->Zmeneno();
}
