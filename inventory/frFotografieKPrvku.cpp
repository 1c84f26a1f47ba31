/*
 * Shows the photos of one element as a list, a thumbnail and a text to each row, and lets the user
 * add, remove or enlarge them. Nastav supplies the project, the photo list and two callbacks, and
 * Obnov then builds one row per list entry in the same order, so a row's index is also the photo's
 * index in fSeznam. The actions rely on that, and after changing fSeznam they have Obnov rebuild
 * the rows. Adding needs a saved project, because the photo folder is found from the project
 * file's path.
 */
#include "inventory/frFotografieKPrvku.h"

#include "inventory/FotoaparatForm.h"
#include "inventory/ProhlizecObrazkuForm.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "elements/RostlinaObjFotografie.h"
#include "inventory/FotografieKPrvku.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int VyskaRadku = 120;
constexpr int SirkaNahledu = 200;

}  // namespace

TfrFotografieKPrvkuFrame::TfrFotografieKPrvkuFrame(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("frFotografieKPrvku"));
  eFotky = new QTreeWidget(this);
  eFotky->setObjectName(QStringLiteral("eFotky"));
  eFotky->setHeaderLabels({tr("Fotografie"), tr("Vlastnosti")});
  eFotky->setRootIsDecorated(false);
  eFotky->setColumnWidth(0, SirkaNahledu);
  eFotky->setColumnWidth(1, 400);
  // Gives 188 x 112 pixels. Obnov asks for its thumbnails in this size and draws them on a canvas
  // of the same size, so a change here carries over to both.
  eFotky->setIconSize(QSize(SirkaNahledu - 12, VyskaRadku - 8));
  eFotky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  eFotky->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The hand over a thumbnail tells that a click shows the photo at full size.
  eFotky->setMouseTracking(true);
  // Mouse moves over the rows go to the viewport, not to the tree itself, so the filter has to sit
  // there.
  eFotky->viewport()->installEventFilter(this);
  btnPridatZFotoaparatu = new QPushButton(tr("Vyfotit..."), this);
  btnPridatZFotoaparatu->setObjectName(QStringLiteral("aPridatZFotoaparatu"));
  btnPridatZFotoaparatu->setToolTip(tr("Vyfotit (máte-li v počítači k dispozici kameru / fotoaparát)"));
  btnPridatZeSouboru = new QPushButton(tr("Ze souboru..."), this);
  btnPridatZeSouboru->setObjectName(QStringLiteral("aPridatZeSouboru"));
  btnPridatZeSouboru->setToolTip(tr("Přidat fotografii ze souboru"));
  btnOdstranit = new QPushButton(tr("Odstranit"), this);
  btnOdstranit->setObjectName(QStringLiteral("aOdstranit"));
  btnOdstranit->setToolTip(tr("Odstranit"));
  // In a dialog, Enter could otherwise press one of these buttons.
  for (QPushButton* b : {btnPridatZFotoaparatu, btnPridatZeSouboru, btnOdstranit}) b->setAutoDefault(false);
  connect(btnPridatZFotoaparatu, &QPushButton::clicked, this,
          SHlasenimChyb([this] { aPridatZFotoaparatuExecute(); }));
  connect(btnPridatZeSouboru, &QPushButton::clicked, this, SHlasenimChyb([this] { aPridatZeSouboruExecute(); }));
  connect(btnOdstranit, &QPushButton::clicked, this, SHlasenimChyb([this] { aOdstranitExecute(); }));
  connect(eFotky, &QTreeWidget::itemSelectionChanged, this, [this] { PovolAkce(); });
  connect(eFotky, &QTreeWidget::itemClicked, this, SHlasenimChyb([this](QTreeWidgetItem* aPolozka, int aSloupec) {
            if (aSloupec == 0) Zobraz(eFotky->indexOfTopLevelItem(aPolozka));
          }));
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btnPridatZFotoaparatu);
  tlacitka->addWidget(btnPridatZeSouboru);
  tlacitka->addWidget(btnOdstranit);
  tlacitka->addStretch(1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(eFotky, 1);
  l->addLayout(tlacitka);
  PovolAkce();
}

// The event is only watched: the base class's result lets it go on to the tree.
bool TfrFotografieKPrvkuFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == eFotky->viewport() && aUdalost->type() == QEvent::MouseMove) {
    const QPoint misto = static_cast<QMouseEvent*>(aUdalost)->position().toPoint();
    if (eFotky->itemAt(misto) && eFotky->columnAt(misto.x()) == 0)
      eFotky->viewport()->setCursor(Qt::PointingHandCursor);
    else
      eFotky->viewport()->unsetCursor();
  }
  return QWidget::eventFilter(aObjekt, aUdalost);
}

// The project and the list are used long after this call, so they must live until another Nastav
// replaces them. aPovolAkceRodice is already called from in here, through Obnov and PovolAkce, so
// the parent must be ready for it. Without a list the frame shows no rows and its buttons are
// disabled.
void TfrFotografieKPrvkuFrame::Nastav(tProjekt* aProjekt, tFotografieKPrvkuSeznam* aSeznam, tDejPrefix aDejPrefix,
                                      std::function<void()> aPovolAkceRodice) {
  fProjekt = aProjekt;
  fSeznam = aSeznam;
  fDejPrefix = std::move(aDejPrefix);
  fPovolAkceRodice = std::move(aPovolAkceRodice);
  fNahledy.Clear();
  Obnov();
}

// The project C:/Sad/plan.x with the photo folder Foto gives "C:/Sad/Foto/"; the closing slash
// matters, as callers append the bare file name.
QString TfrFotografieKPrvkuFrame::SlozkaFotografii() const {
  if (!fProjekt) return {};
  return QFileInfo(fProjekt->NazevSouboru).absolutePath() + u'/' + fProjekt->SlozkaFotografieKPrvku + u'/';
}

// The size has to be set before the photo is fetched. A photo that cannot be had comes back as a
// null image, which Obnov shows as a missing file.
QImage TfrFotografieKPrvkuFrame::Nahled(const QString& aSoubor, const QSize& aVelikost) {
  fNahledy.PozadovaneRozmery(aVelikost.width(), aVelikost.height(), true);
  const QImage* nahled = fNahledy.DejNactenouFotku(aSoubor);
  return nahled ? *nahled : QImage();
}

// Clearing the rows drops the selection too, so btnOdstranit stays disabled until the user picks a
// row again.
void TfrFotografieKPrvkuFrame::Obnov() {
  eFotky->clear();
  const Integer n = fSeznam ? fSeznam->Count() : 0;
  for (Integer i = 0; i < n; ++i) {
    const tFotografieKPrvku& f = *fSeznam->GetItem(i);
    auto* radek = new QTreeWidgetItem(eFotky);
    radek->setSizeHint(0, QSize(SirkaNahledu, VyskaRadku));
    const QImage nahled = Nahled(SlozkaFotografii() + f.NazevSouboru, eFotky->iconSize());
    if (nahled.isNull()) {
      radek->setText(0, tr("Soubor chybí"));
      QFont tucne = radek->font(0);
      tucne.setBold(true);
      radek->setFont(0, tucne);
      radek->setForeground(0, Qt::red);
      radek->setTextAlignment(0, Qt::AlignCenter);
    } else {
      // Centred in its cell, a tall photo as well as a wide one.
      QImage bunka(eFotky->iconSize(), QImage::Format_ARGB32_Premultiplied);
      bunka.fill(Qt::transparent);
      // A thumbnail of 84 x 112 on the 188 x 112 canvas starts at x = (188 - 84) / 2 = 52, y = 0.
      // The painter is a temporary, so painting has ended before the next line converts the image.
      QPainter(&bunka).drawImage((bunka.width() - nahled.width()) / 2, (bunka.height() - nahled.height()) / 2, nahled);
      radek->setIcon(0, QIcon(QPixmap::fromImage(bunka)));
    }
    QStringList radky{f.NazevSouboru, DatumNaText(f.Datum)};
    if (!f.Popis.isEmpty()) radky << f.Popis;
    radek->setText(1, radky.join(u'\n'));
  }
  PovolAkce();
}

void TfrFotografieKPrvkuFrame::PovolAkce() {
  const Boolean lze = fProjekt && fSeznam;
  btnPridatZFotoaparatu->setEnabled(lze);
  btnPridatZeSouboru->setEnabled(lze);
  // The current item can stay current after it is deselected, so both are tested.
  btnOdstranit->setEnabled(lze && eFotky->currentItem() && eFotky->currentItem()->isSelected());
  if (fPovolAkceRodice) fPovolAkceRodice();
}

// Callers check fProjekt first, as it is used here untested. The exception ends their action
// before any photo is added.
void TfrFotografieKPrvkuFrame::OverZacatek() {
  if (!fProjekt->ZadalNazevSouboru)
    throw Exception(
        tr("Než budete tuto funkci používat, projekt prosím uložte (aby byla k dispozici "
           "informace o složce, ve které je projekt uložený)."));
}

void TfrFotografieKPrvkuFrame::aPridatZeSouboruExecute() {
  if (!fProjekt || !fSeznam || !fDejPrefix) return;
  // The result is dropped, as PridejZeSouboru works the prefix out again; an exception from either
  // call comes before the user has chosen a file.
  ProcistiPrefix(fDejPrefix(true));
  OverZacatek();
  // The folder used last comes first, then the project's own, then SlozkaProjektu.
  QString zacatek = fProjekt->Slozky->SlozkaNacistFotografieKPrvku;
  if (zacatek.isEmpty()) zacatek = QFileInfo(fProjekt->NazevSouboru).absolutePath();
  if (zacatek.isEmpty()) zacatek = SlozkaProjektu;
  QFileDialog dialog(this, tr("Přidat fotografii"), zacatek, tr("Soubory JPG (*.jpg *.jpeg)"));
  dialog.setObjectName(QStringLiteral("dlgNacist"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  PridejZeSouboru(dialog.selectedFiles().constFirst());
}

void TfrFotografieKPrvkuFrame::aPridatZFotoaparatuExecute() {
  if (!fProjekt || !fSeznam || !fDejPrefix) return;
  const QString prefix = ProcistiPrefix(fDejPrefix(true));
  OverZacatek();
  // The form outlives the block but hodiny does not: it is destroyed before the dialog runs.
  std::unique_ptr<TFotoaparatForm> fotoaparat;
  {
    tPresypaciHodiny hodiny;
    fotoaparat = std::make_unique<TFotoaparatForm>(window(), QStringLiteral("SOFTWARE\\TVL\\Camera"));
  }
  if (SpustModalne(*fotoaparat) != mrOk || fotoaparat->PorizenaFotografie.isNull()) return;
  tPresypaciHodiny hodiny;
  fSeznam->PrefixNazvu = prefix;
  PridejAUlozFotku(*fSeznam, SlozkaFotografii(), fotoaparat->PorizenaFotografie, TedJakoDatum(), QString());
  fProjekt->SetZmeneno(true);
  Obnov();
  if (eFotky->topLevelItemCount() > 0) eFotky->scrollToItem(eFotky->topLevelItem(eFotky->topLevelItemCount() - 1));
}

void TfrFotografieKPrvkuFrame::PridejZeSouboru(const QString& aSoubor) {
  if (!fProjekt || !fSeznam || !fDejPrefix) return;
  const QString prefix = ProcistiPrefix(fDejPrefix(true));
  OverZacatek();
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // Puts the earlier cursor back on every way out, also when saving the photo throws.
  struct tObnovKurzor {
    TKurzor k;
    ~tObnovKurzor() { NastavKurzorObrazovky(k); }
  } obnov{kurzor};
  // Remembered before the photo is added, so the next dialog starts there even if adding fails.
  fProjekt->Slozky->SlozkaNacistFotografieKPrvku = QFileInfo(aSoubor).absolutePath();
  fSeznam->PrefixNazvu = prefix;
  PridejAUlozFotkuZeSouboru(*fSeznam, SlozkaFotografii(), aSoubor, TedJakoDatum(), QString());
  // The element now refers to a new file: the project must be saved to keep it.
  fProjekt->SetZmeneno(true);
  Obnov();
  if (eFotky->topLevelItemCount() > 0) eFotky->scrollToItem(eFotky->topLevelItem(eFotky->topLevelItemCount() - 1));
}

void TfrFotografieKPrvkuFrame::aOdstranitExecute() {
  if (!fProjekt || !fSeznam || !eFotky->currentItem()) return;
  const Integer i = eFotky->indexOfTopLevelItem(eFotky->currentItem());
  if (i < 0 || i >= fSeznam->Count()) return;
  const QString nazev = fSeznam->GetItem(i)->NazevSouboru;
  const QString relativni = fProjekt->SlozkaFotografieKPrvku + u'/' + nazev;
  // The count includes this element's own reference. With n = 3 the question speaks of 2 others
  // and the file stays on disk; with n = 1 the file is deleted as well, since n < 2 is passed
  // below.
  const Integer n = fProjekt->VsechnyPrvky->DejPocetOdkazuNaFotografiiKPrvku(nazev, true);
  const QString otazka =
      n > 1 ? Format(tr("Opravdu chcete odstranit fotografii \"%s\" od vybraného prvku?\r\n\r\nSoubor "
                        "nebude odstraněn z disku, protože na něj odkazují další prvky (celkem %d)."),
                     {relativni, n - 1})
            : Format(tr("Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat soubor "
                        "\"%s\", ve kterém je fotografie uložena?\r\n\r\nSmazání souboru s fotografií z "
                        "disku není možné vrátit funkcí Zpět."),
                     {relativni});
  if (OtazkaAnoNe(otazka) != 1) return;
  // Rebuilds the rows when the method ends, even if the removal throws, so they match whatever the
  // list then holds.
  struct tObnov {
    TfrFotografieKPrvkuFrame& f;
    ~tObnov() { f.Obnov(); }
  } obnov{*this};
  fNahledy.Clear();
  // Marked before the removal, so the project counts as changed even when deleting the file fails
  // halfway.
  fProjekt->SetZmeneno(true);
  OdstranAVymazFotku(*fSeznam, i, QFileInfo(fProjekt->NazevSouboru).absolutePath() + u'/' + relativni, n < 2);
}

void TfrFotografieKPrvkuFrame::Zobraz(Integer aPoradi) {
  // Also stops the -1 that indexOfTopLevelItem returns for an item it does not find.
  if (!fSeznam || aPoradi < 0 || aPoradi >= fSeznam->Count()) return;
  const tFotografieKPrvku& f = *fSeznam->GetItem(aPoradi);
  TProhlizecObrazkuForm prohlizec(window());
  prohlizec.Nastav(0, SlozkaFotografii() + f.NazevSouboru, DatumNaText(f.Datum) + u' ' + f.Popis, nullptr);
  SpustModalne(prohlizec);
}
