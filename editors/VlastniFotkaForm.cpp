/*
 * Links photo files to a plant through a list and a dialog that edits one link. The frame reads
 * the plant's photos from the shared collection FotkyVlastni into a grid whose rows keep pointers
 * to the photo objects, and the dialog works directly on the object handed to it by Nastav2. That
 * object is written only when OK passes its checks; the frame then reports the change to the
 * collection and refills the grid. In the dialog, each edit of the file name reloads the preview,
 * and the error left by that load decides whether OK may go through.
 */
#include "editors/VlastniFotkaForm.h"

#include "canvas/Obrazek.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/PripojeneFotky.h"
#include "elements/NacteniObrazku.h"
#include "elements/Ovladani.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// ---- the dialog

ToVlastniFotkaForm::ToVlastniFotkaForm(QWidget* aParent) : TVecForm(tr("Vlastní fotografie rostliny"), aParent) {
  setObjectName(QStringLiteral("oVlastniFotkaForm"));
  eLat = new QLabel;
  eLat->setObjectName(QStringLiteral("eLat"));
  eCes = new QLabel;
  eCes->setObjectName(QStringLiteral("eCes"));
  eSoubor = PojmenovanyEdit(QStringLiteral("eSoubor"),
                            tr("Soubor, ve kterém je fotografie uložena. Musí být ve formátu .JPG"));
  QAction* aNajitSoubor = VytvorAkci(this, "aNajitSoubor", QStringLiteral("..."),
                                     tr("Kliknutím se zobrazí okno pro otevření souboru s fotografií"));
  connect(aNajitSoubor, &QAction::triggered, this, SHlasenimChyb([this] { aNajitSouborExecute(); }));
  ePopis = PojmenovanyEdit(QStringLiteral("ePopis"), tr("Místo, kde byl snímek pořízen, datum pořízení apod."));
  eTyp = new QComboBox;
  eTyp->setObjectName(QStringLiteral("eTyp"));
  // The items follow the order of the types because Nastav2 and OKClick convert between index and
  // type with no offset. This holds only while the first type is 0 and the values have no gaps.
  for (int t = tfRuzne; t <= tfPuvod; ++t) eTyp->addItem(NazevTypuFotky(static_cast<tTypyFotek>(t)));
  eTyp->setCurrentIndex(0);
  imgNahled = new QLabel;
  imgNahled->setObjectName(QStringLiteral("imgNahled"));
  imgNahled->setFixedSize(320, 240);
  imgNahled->setAlignment(Qt::AlignCenter);
  imgNahled->setWordWrap(true);
  imgNahled->setFrameShape(QFrame::StyledPanel);

  auto* rostlina = new QVBoxLayout;
  rostlina->addWidget(eLat);
  rostlina->addWidget(eCes);
  auto* soubor = new QHBoxLayout;
  soubor->addWidget(eSoubor, 1);
  soubor->addWidget(TlacitkoAkce(aNajitSoubor, pHlavni));
  auto* f = new QFormLayout;
  f->addRow(tr("Rostlina:"), rostlina);
  auto* lSoubor = new QLabel(tr("&Soubor s fotografií (.jpg):"));
  lSoubor->setBuddy(eSoubor);
  f->addRow(lSoubor, soubor);
  auto* lPopis = new QLabel(tr("&Popis fotografie:"));
  lPopis->setBuddy(ePopis);
  f->addRow(lPopis, ePopis);
  auto* lTyp = new QLabel(tr("&Typ fotografie:"));
  lTyp->setBuddy(eTyp);
  f->addRow(lTyp, eTyp);
  f->addRow(QString(), imgNahled);
  auto* l = new QVBoxLayout(pHlavni);
  l->addLayout(f);
  // Typing and the file dialog both come through here, so the preview and ChybaNacteni follow the
  // text. Filling by Nastav2 is left out, as the preview is loaded when the dialog is shown.
  connect(eSoubor, &QLineEdit::textChanged, this, [this] {
    if (!Programove) Nahled();
  });
}

// Takes the place of the base class's Nastav, which is not called, so the element list stays empty
// here. The photo is not owned and must outlive the dialog's run.
void ToVlastniFotkaForm::Nastav2(tFotkaVlastni* aVlastniFotka, bool aNovy, const QString& aLat, const QString& aCes) {
  Programove = true;
  VlastniFotka = aVlastniFotka;
  fNovy = aNovy;
  eLat->setText(aLat);
  eCes->setText(aCes);
  eSoubor->setText(aNovy ? QString() : aVlastniFotka->Soubor());
  ePopis->setText(aVlastniFotka->fPopis);
  eTyp->setCurrentIndex(aVlastniFotka->fTyp);
  Programove = false;
}

// Loads the preview for the text set by Nastav2, whose change was held back. It also clears an
// error left from an earlier showing, since the same dialog is used again for other photos.
void ToVlastniFotkaForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  Nahled();
}

// Ends in one of three states: loaded (NacteniOK, picture shown), file present but unreadable
// (ChybaNacteni filled and shown in place of the picture), or no such file (both empty, blank
// label). A missing file is deliberately not an error here, because OKClick asks about it
// separately.
void ToVlastniFotkaForm::Nahled() {
  NacteniOK = false;
  ChybaNacteni.clear();
  const QString soubor = eSoubor->text().trimmed();
  QImage obraz;
  int32_t w = 0, h = 0;
  QString proc;
  if (!soubor.isEmpty() && QFileInfo(soubor).isFile()) {
    NacteniOK = NactiObrazekDoBitmapy(soubor, obraz, imgNahled->width(), imgNahled->height(), w, h, &proc);
    if (!NacteniOK) ChybaNacteni = TextChybyObrazku(soubor, proc);
  }
  if (NacteniOK)
    imgNahled->setPixmap(QPixmap::fromImage(obraz.scaled(imgNahled->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  else
    imgNahled->setText(ChybaNacteni);
}

void ToVlastniFotkaForm::aNajitSouborExecute() {
  QFileDialog dialog(this, tr("Připojení fotografie rostliny"), QFileInfo(eSoubor->text()).absolutePath(),
                     tr("Snímky ve formátu JPG (*.jpg)"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  // The text change runs Nahled before this call returns, so the error tested next belongs to the
  // file just chosen.
  eSoubor->setText(dialog.selectedFiles().constFirst());
  if (!ChybaNacteni.isEmpty()) {
    ZobrazZpravu(ChybaNacteni);
    return;
  }
  ZkusNastavitFokus(ePopis);
  ePopis->selectAll();
}

void ToVlastniFotkaForm::OKClick() {
  // The checks run from the cheapest: an empty name leaves the dialog open without a message, a
  // missing file needs the user's consent, and a present file must have loaded. After consent the
  // missing file passes the last check, since Nahled sets no error for it.
  const QString soubor = eSoubor->text().trimmed();
  if (soubor.isEmpty()) return;
  if (!QFileInfo::exists(soubor) &&
      OtazkaAnoNe(Format(tr("Soubor %s neexistuje. Chcete přesto pokračovat a záznam uložit?"), {soubor})) != 1)
    return;
  // A photo the program cannot show is not linked.
  if (!ChybaNacteni.isEmpty()) {
    ZobrazZpravu(ChybaNacteni);
    return;
  }
  // The first write to the photo. Any earlier return, and Storno too, leaves the object as it was.
  VlastniFotka->NastavVlastnosti(soubor, ePopis->text().trimmed(), static_cast<tTypyFotek>(eTyp->currentIndex()));
  UkonciOK();
}

// ---- the page of the record editor

TfrVlastniFotkaFrame::TfrVlastniFotkaFrame(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("frVlastniFotka"));
  auto* text = new QLabel(
      tr("Ke každé rostlině můžete připojit vlastní fotografie. Jejich seznam je zobrazen níže; pro přidání, úpravu či "
         "odstranění položek použijte tlačítka pod seznamem. Do databanky se ukládá pouze odkaz na fotografii, tj. "
         "soubor s fotografií byste neměli mazat."));
  text->setWordWrap(true);
  Grid = new QTableWidget(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setColumnCount(3);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->hide();
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int s = 0; s < 3; ++s) Grid->setColumnWidth(s, std::array{32, 256, 238}[static_cast<size_t>(s)]);
  aPridat = VytvorAkci(this, "aPridat", tr("Přidat"), tr("Přidat fotografii"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("Upravit"), tr("Upravit označenou položku"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("Odstranit"), tr("Odstranit fotografii"));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { aPridatExecute(); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { aUpravitExecute(); }));
  connect(aOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { aOdstranitExecute(); }));
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aPridat, aUpravit, aOdstranit});
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] { PovolAkce(); });
  // The action's state tells whether the current row holds a photo, so a double click on the
  // headings or the blank row opens nothing.
  connect(Grid, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this] {
            if (aUpravit->isEnabled()) aUpravitExecute();
          }));
  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aPridat, aUpravit, aOdstranit}) tlacitka->addWidget(TlacitkoAkce(a, this));
  tlacitka->addStretch(1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(text);
  l->addWidget(Grid, 1);
  l->addLayout(tlacitka);
  Obnov();
}

TfrVlastniFotkaFrame::~TfrVlastniFotkaFrame() = default;

void TfrVlastniFotkaFrame::NASTAV(Byte aSkupina, SmallInt aCislo, SmallInt aZadal, const QString& aLat,
                                  const QString& aCes) {
  Skupina = aSkupina;
  Cislo = aCislo;
  Zadal = aZadal;
  Lat = aLat;
  Ces = aCes;
  Obnov();
}

void TfrVlastniFotkaFrame::Obnov() {
  tListOfFotka fotky;
  if (FotkyVlastni)
    FotkyVlastni->DejFotografie(Skupina, static_cast<Word>(Cislo), static_cast<Word>(Zadal), fotky, true);
  Grid->clearContents();
  // Row 0 holds the headings, and at least one row follows so that cell (1, 0) can be made
  // current. No photos give 2 rows, three photos give 4.
  Grid->setRowCount(std::max<int>(2, static_cast<int>(fotky.size()) + 1));
  const QStringList hlavicka = {tr("Číslo"), tr("Popis fotografie"), tr("Soubor s fotografií")};
  for (int s = 0; s < 3; ++s) {
    auto* h = new QTableWidgetItem(hlavicka[s]);
    // Enabled but not selectable or editable, so the heading cells act as a header. They carry no
    // photo pointer, which keeps editing and removal off in this row.
    h->setFlags(Qt::ItemIsEnabled);
    h->setBackground(palette().button());
    Grid->setItem(0, s, h);
  }
  for (size_t i = 0; i < fotky.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    auto* cislo = new QTableWidgetItem(QString::number(r));
    // The pointer is borrowed from the collection. It is good only until the photo is removed, so
    // the grid has to be refilled after a removal.
    cislo->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(fotky[i])));
    Grid->setItem(r, 0, cislo);
    Grid->setItem(r, 1, new QTableWidgetItem(fotky[i]->fPopis));
    Grid->setItem(r, 2, new QTableWidgetItem(fotky[i]->Soubor()));
  }
  RozsirSloupceNaObsah(*Grid);
  Grid->setCurrentCell(1, 0);
  // Called directly because the current cell may already be (1, 0), and then no change signal
  // comes although the photo in that row may be another one.
  PovolAkce();
}

// Null when there is no current row, and for the headings and the blank row, whose first cell
// holds no pointer.
tFotkaVlastni* TfrVlastniFotkaFrame::FotkaRadku() const {
  const QTableWidgetItem* i = Grid->item(Grid->currentRow(), 0);
  return i ? static_cast<tFotkaVlastni*>(i->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TfrVlastniFotkaFrame::PovolAkce() {
  const bool fotka = FotkaRadku() != nullptr;
  aUpravit->setEnabled(fotka);
  aOdstranit->setEnabled(fotka);
}

void TfrVlastniFotkaFrame::aPridatExecute() {
  if (!FotkyVlastni) return;
  // The new photo belongs to this method until OK. On Storno the early return destroys it and the
  // collection never sees it.
  auto fotka = std::make_unique<tFotkaVlastni>(FotkyVlastni.get());
  fotka->RostlinaSkupina = Skupina;
  fotka->fRostlinaCislo = static_cast<Word>(Cislo);
  fotka->fRostlinaZadal = static_cast<Word>(Zadal);
  // The dialog is made on first use and kept for both adding and editing; Nastav2 refills every
  // entry, so nothing carries over from the photo before.
  if (!fForm) fForm = std::make_unique<ToVlastniFotkaForm>(this);
  fForm->Nastav2(fotka.get(), true, Lat, Ces);
  if (fForm->Zobraz() != mrOk) return;
  // Ownership passes to the collection, and fotka is empty from here on.
  FotkyVlastni->AddItem(std::move(fotka));
  FotkyVlastni->Zmeneno();
  Obnov();
}

void TfrVlastniFotkaFrame::aUpravitExecute() {
  tFotkaVlastni* fotka = FotkaRadku();
  if (!fotka) return;
  if (!fForm) fForm = std::make_unique<ToVlastniFotkaForm>(this);
  // The dialog gets the collection's own object, not a copy, so after OK the new values are
  // already in place and only the change has to be reported.
  fForm->Nastav2(fotka, false, Lat, Ces);
  if (fForm->Zobraz() != mrOk) return;
  FotkyVlastni->Zmeneno();
  Obnov();
}

void TfrVlastniFotkaFrame::aOdstranitExecute() {
  tFotkaVlastni* fotka = FotkaRadku();
  // Without a photo the question is not asked at all. Only the answer 1 goes on to the removal,
  // which concerns the link and not the file on disk.
  if (!fotka || OtazkaAnoNe(tr("Opravdu chcete odstranit odkaz na fotografii?")) != 1) return;
  FotkyVlastni->DeleteItem(fotka);
  // The cells still hold the removed photo's pointer, so they are replaced at once.
  Obnov();
}
