/*
 * Edits a hatching, or two at once that stand for a set of elements with differing values. Nastav
 * keeps copies of both and shows a value only where they agree; fields that differ are left empty,
 * grey or zero, and ZiskejNastaveni later skips exactly such fields, so each hatching keeps its
 * own value there. The pattern itself lives in fNazevSrafy, not in the list's selection, because
 * the lists are rebuilt often. Most changes end in PrekresliNahled, which draws the preview from
 * the controls. Programove mutes the handlers that would take a change made by code for the user's
 * choice.
 */
#include "editors/VyberSrafovaniForm.h"

#include "core/Barvy.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "editors/SrafovaniPorovnani.h"
#include "editors/frTloustkaCary.h"
#include "elements/PouziteSrafy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/SrafovaniSeznam.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/frKryti.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Only suggestions: the box is editable, and other values are held to 0.01 to 1000000 when read.
constexpr double Meritka[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 5, 10};
// The same grey in the two colour types. It stands in for the element's colour, which the form
// doesn't know, when no own colour is ticked.
constexpr TColor TmaveSeda = 0x505050;
constexpr TAlphaColor TmaveSedaBgra = 0xFF505050;
// The number stored under this role depends on the list: a category's ID in the tree, an index
// into SrafyVKategorii in grSrafy, an index into PouziteSrafy in grMinule.
constexpr int RoleIndex = Qt::UserRole;

QSlider* Posuvnik(const QString& aJmeno, const QString& aNapoveda, int aPozice) {
  auto* s = new QSlider(Qt::Horizontal);
  s->setObjectName(aJmeno);
  s->setToolTip(aNapoveda);
  s->setRange(0, 100);
  s->setPageStep(5);
  s->setValue(aPozice);
  return s;
}

// A button on each side of the track bar that moves it by a page.
QHBoxLayout* PosuvnikSTlacitky(QSlider* aPosuvnik, QAction* aMensi, QAction* aVetsi) {
  auto* l = new QHBoxLayout;
  const auto tlacitko = [&](QAction* aAkce, const QString& aZnak, int aSmer) {
    auto* b = new QToolButton;
    // The button takes the action's name with another first letter: aZmensit gives bZmensit.
    b->setObjectName(QLatin1String("b") + aAkce->objectName().mid(1));
    b->setText(aZnak);
    b->setToolTip(aAkce->text());
    b->setAutoRaise(true);
    // The button only triggers the action and the action moves the slider, so the action does the
    // same when triggered from elsewhere. The slider clamps the value: from 98 a step of 5 ends at
    // 100.
    QObject::connect(b, &QToolButton::clicked, aAkce, &QAction::trigger);
    QObject::connect(aAkce, &QAction::triggered, aPosuvnik,
                     [aPosuvnik, aSmer] { aPosuvnik->setValue(aPosuvnik->value() + aSmer * aPosuvnik->pageStep()); });
    return b;
  };
  l->addWidget(tlacitko(aMensi, QStringLiteral("−"), -1));
  l->addWidget(aPosuvnik, 1);
  l->addWidget(tlacitko(aVetsi, QStringLiteral("+"), 1));
  return l;
}

// Checked or unchecked for agreeing values, grey for differing ones.
void NastavBox(QCheckBox* aBox, Boolean aPrvni, Boolean aDruha) {
  // Without the third state a click can only tick or clear the box, so grey appears just where the
  // values differ, for example true and false.
  aBox->setTristate(aPrvni != aDruha);
  aBox->setCheckState(aPrvni != aDruha ? Qt::PartiallyChecked : aPrvni ? Qt::Checked : Qt::Unchecked);
}

QImage Ukazka(const tSrafovaniVPudoryseObj& aSrafy, QSize aVelikost, TColor aBarva, TAlphaColor aPodlozeni) {
  // At least 2 x 2 pixels, because an image of no size would be null and couldn't be painted on.
  QImage obr(aVelikost.expandedTo(QSize(2, 2)), QImage::Format_RGB32);
  obr.fill(Qt::white);
  aSrafy.VytvorUkazku(&obr, aBarva, 0, aPodlozeni);
  return obr;
}

QImage PrazdnyNahled(QSize aVelikost) {
  QImage obr(aVelikost.expandedTo(QSize(2, 2)), QImage::Format_RGB32);
  obr.fill(Qt::white);
  // An outline reaches one pixel past its width and height, so 119 puts the right and bottom edges
  // on the last pixels of a 120 image.
  QPainter(&obr).drawRect(0, 0, obr.width() - 1, obr.height() - 1);
  return obr;
}

}  // namespace

TVyberSrafovaniForm::TVyberSrafovaniForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent),
      fKopiePuvodni(std::make_unique<tSrafovaniVPudoryseObj>()),
      fKopieDruhy(std::make_unique<tSrafovaniVPudoryseObj>()) {
  setWindowTitle(tr("Šrafování"));
  NastavKontextNapovedy(*this, 463);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  // Held until the end of the constructor. The colour, slider and list handlers that test it
  // ignore the initial values, and ZmenaDruhu doesn't choose a default pattern.
  Programove = true;

  eSrafovani0 = new QRadioButton(tr("Bez šrafování"));
  eSrafovani0->setObjectName(QStringLiteral("eSrafovani0"));
  eSrafovani4 = new QRadioButton(tr("Souvislá výplň"));
  eSrafovani4->setObjectName(QStringLiteral("eSrafovani4"));
  eSrafovani1 = new QRadioButton(tr("Šrafování"));
  eSrafovani1->setObjectName(QStringLiteral("eSrafovani1"));
  eSrafovani0->setChecked(true);
  auto* druhy = new QVBoxLayout;
  for (QRadioButton* b : {eSrafovani0, eSrafovani4, eSrafovani1}) {
    druhy->addWidget(b);
    // A radio button has no signal for a double click; eventFilter turns one into choosing and
    // confirming.
    b->installEventFilter(this);
    // The clicked signal doesn't come from setChecked, so code that checks a button itself must
    // call ZmenaDruhu as well.
    connect(b, &QRadioButton::clicked, this, [this] { ZmenaDruhu(); });
  }
  frTloustkaCary = new TfrTloustkaCary;
  druhy->addWidget(frTloustkaCary);
  druhy->addStretch(1);

  pPodlozeni = new QWidget;
  ePodlozeniPouzit = PojmenovanyBox(QStringLiteral("ePodlozeniPouzit"), tr("Podložit šrafy souvislou výplní"));
  ePodlozeniVlastniBarva = PojmenovanyBox(QStringLiteral("ePodlozeniVlastniBarva"), tr("Zadat barvu:"),
                                          tr("Necháte-li přepínač vypnutý, souvislá výplň bude mít barvu podle prvku"));
  ePodlozeniBarva = new tBarva;
  ePodlozeniBarva->NastavCaption(tr("&Barva"));
  ePodlozeniBarva->PrepniDoBgra();
  frPodlozeniKryti = new TfrKrytiFrame;
  auto* podlozeni = new QVBoxLayout(pPodlozeni);
  for (QWidget* w : std::initializer_list<QWidget*>{ePodlozeniPouzit, ePodlozeniVlastniBarva, ePodlozeniBarva,
                                                     frPodlozeniKryti})
    podlozeni->addWidget(w);

  auto* pSrafovani = new QWidget;
  eUhel = new QLineEdit(QStringLiteral("0"));
  eUhel->setObjectName(QStringLiteral("eUhel"));
  eUhelNahoru = new QToolButton;
  eUhelNahoru->setObjectName(QStringLiteral("eUhelNahoru"));
  eUhelNahoru->setArrowType(Qt::UpArrow);
  eUhelDolu = new QToolButton;
  eUhelDolu->setObjectName(QStringLiteral("eUhelDolu"));
  eUhelDolu->setArrowType(Qt::DownArrow);
  eMeritko = new QComboBox;
  eMeritko->setObjectName(QStringLiteral("eMeritko"));
  eMeritko->setEditable(true);
  eMeritko->setMaxVisibleItems(20);
  for (double m : Meritka) eMeritko->addItem(FloatToStr(m));
  eMeritko->setEditText(QStringLiteral("1"));
  eVlastniBarva = PojmenovanyBox(QStringLiteral("eVlastniBarva"), tr("Zadat barvu:"),
                                 tr("Necháte-li přepínač vypnutý, šrafování bude mít barvu podle prvku"));
  eBarva = new tBarva;
  eBarva->NastavCaption(tr("&Barva"));
  eBarva->PrepniDoBgra();
  frKryti = new TfrKrytiFrame;
  auto* srafovani = new QGridLayout(pSrafovani);
  srafovani->addWidget(new QLabel(tr("Úhel [°]:")), 0, 0);
  auto* uhel = new QHBoxLayout;
  uhel->addWidget(eUhel, 1);
  uhel->addWidget(eUhelNahoru);
  uhel->addWidget(eUhelDolu);
  srafovani->addLayout(uhel, 0, 1);
  srafovani->addWidget(new QLabel(tr("Měřítko šrafy:")), 1, 0);
  srafovani->addWidget(eMeritko, 1, 1);
  srafovani->addWidget(eVlastniBarva, 2, 0);
  srafovani->addWidget(eBarva, 2, 1);
  srafovani->addWidget(frKryti, 3, 0, 1, 2);

  eNahled = new QLabel;
  eNahled->setObjectName(QStringLiteral("eNahled"));
  // PrekresliNahled takes the size of its image from this label.
  eNahled->setFixedSize(120, 120);
  auto* nahled = new QVBoxLayout;
  nahled->addWidget(new QLabel(tr("Náhled:")));
  nahled->addWidget(eNahled);

  auto* horni = new QHBoxLayout;
  horni->addLayout(druhy);
  horni->addWidget(pSrafovani);
  horni->addWidget(pPodlozeni);
  horni->addLayout(nahled);

  eKategorie = new QTreeWidget;
  eKategorie->setObjectName(QStringLiteral("eKategorie"));
  eKategorie->setHeaderHidden(true);
  eKategorie->setRootIsDecorated(false);
  for (int32_t i = 0; i < SrafovaniSeznam.DejPocetKategorii(); ++i) {
    auto* uzel = new QTreeWidgetItem(eKategorie, QStringList{SrafovaniSeznam.DejKategorii(i)});
    // Sorting below changes the order of the rows, so each keeps its category ID; rows must not be
    // used as IDs.
    uzel->setData(0, RoleIndex, i);
  }
  eKategorie->sortItems(0, Qt::AscendingOrder);
  auto* kategorie = new QVBoxLayout;
  kategorie->addWidget(new QLabel(tr("Kategorie:")));
  kategorie->addWidget(eKategorie, 1);

  grSrafy = new QListWidget;
  grSrafy->setObjectName(QStringLiteral("grSrafy"));
  grSrafy->setViewMode(QListView::IconMode);
  grSrafy->setResizeMode(QListView::Adjust);
  grSrafy->setMovement(QListView::Static);
  eZvetseniUkazek = Posuvnik(QStringLiteral("eZvetseniUkazek"), tr("Velikost šraf v náhledech"), 52);
  eVelikostCtverecku = Posuvnik(QStringLiteral("eVelikostCtverecku"), tr("Velikost políček se šrafami"), 50);
  auto* srafy = new QVBoxLayout;
  srafy->addWidget(new QLabel(tr("Šrafy v kategorii:")));
  srafy->addWidget(grSrafy, 1);
  aZmensit = VytvorAkci(this, "aZmensit", tr("Zmenšit šrafy v náhledech"));
  aZvetsit = VytvorAkci(this, "aZvetsit", tr("Zvětšit šrafy v náhledech"));
  aCtvereckyMensi = VytvorAkci(this, "aCtvereckyMensi", tr("Zmenšit políčka se šrafami"));
  aCtvereckyVetsi = VytvorAkci(this, "aCtvereckyVetsi", tr("Zvětšit políčka se šrafami"));
  auto* posuvniky = new QHBoxLayout;
  posuvniky->addLayout(PosuvnikSTlacitky(eZvetseniUkazek, aZmensit, aZvetsit));
  posuvniky->addLayout(PosuvnikSTlacitky(eVelikostCtverecku, aCtvereckyMensi, aCtvereckyVetsi));
  srafy->addLayout(posuvniky);

  auto* gMinule = new QGroupBox(tr("Naposledy použité:"));
  gMinule->setToolTip(tr("Klepnutím můžete šrafování vybrat (popř. poklepáním je rovnou použít)"));
  grMinule = new QListWidget;
  grMinule->setObjectName(QStringLiteral("grMinule"));
  grMinule->setViewMode(QListView::IconMode);
  grMinule->setMovement(QListView::Static);
  grMinule->setIconSize(QSize(52, 52));
  grMinule->setGridSize(QSize(60, 60));
  grMinule->setFixedWidth(2 * 60 + 24);
  (new QVBoxLayout(gMinule))->addWidget(grMinule);

  auto* dolni = new QHBoxLayout;
  dolni->addLayout(kategorie, 1);
  dolni->addLayout(srafy, 3);
  dolni->addWidget(gMinule);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(horni);
  hlavni->addLayout(dolni, 1);
  resize(820, 600);

  connect(eKategorie, &QTreeWidget::currentItemChanged, this, [this] {
    RozvrhniSrafy();
    // Makes the first pattern current without selecting it: looking through the categories doesn't
    // change the chosen pattern.
    if (grSrafy->count()) grSrafy->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    PrekresliNahled();
  });
  connect(grSrafy, &QListWidget::itemClicked, this, [this] { ZvolenaSrafa(); });
  // The item is not taken from the signal, because ZvolenaSrafa rebuilds the list and thereby
  // deletes its items.
  connect(grSrafy, &QListWidget::itemDoubleClicked, this, [this] {
    ZvolenaSrafa();
    if (!fNazevSrafy.isEmpty()) aOkExecute();
  });
  connect(grMinule, &QListWidget::itemClicked, this, [this] { ZvolenaMinula(); });
  connect(grMinule, &QListWidget::itemDoubleClicked, this, [this] {
    ZvolenaMinula();
    if (grMinule->count()) aOkExecute();
  });
  connect(eUhelNahoru, &QToolButton::clicked, this, [this] { SpinUhlu(1); });
  connect(eUhelDolu, &QToolButton::clicked, this, [this] { SpinUhlu(-1); });
  connect(eUhel, &QLineEdit::textChanged, this, [this] { PrekresliNahled(); });
  connect(eMeritko, &QComboBox::editTextChanged, this, [this] { PrekresliNahled(); });
  for (QCheckBox* b : {eVlastniBarva, ePodlozeniPouzit, ePodlozeniVlastniBarva})
    connect(b, &QCheckBox::clicked, this, [this] { PrekresliNahled(); });
  const auto novaBarva = [this](tBarva* aVzorek, QCheckBox* aBox, TfrKrytiFrame* aKryti) {
    // Colours set by Nastav arrive with Programove on and must not tick the box; only a colour
    // picked by the user means an own colour.
    if (Programove || aVzorek->JeBezBarvy()) return;
    // The user's pick settles a value that differed, so the grey state goes too.
    aBox->setTristate(false);
    aBox->setChecked(true);
    aKryti->PripravPosuvnik(PrevedBgraNaBarvu(aVzorek->BarvaBgra()));
    PrekresliNahled();
  };
  // The helper is captured by copy, since it is a local of the constructor and the callback
  // outlives it.
  eBarva->OnChange = [=, this] { novaBarva(eBarva, eVlastniBarva, frKryti); };
  ePodlozeniBarva->OnChange = [=, this] { novaBarva(ePodlozeniBarva, ePodlozeniVlastniBarva, frPodlozeniKryti); };
  frKryti->PoZmene = [this] { PrekresliNahled(); };
  frPodlozeniKryti->PoZmene = [this] { PrekresliNahled(); };
  // The zoom enters the scale of the patterns, of the recent hatchings and of the preview, so all
  // three are drawn again. The cell size below concerns the pattern list alone.
  connect(eZvetseniUkazek, &QSlider::valueChanged, this, [this] {
    if (Programove) return;
    RozvrhniSrafy();
    RozvrhniMinule();
    PrekresliNahled();
  });
  connect(eVelikostCtverecku, &QSlider::valueChanged, this, [this] {
    if (!Programove) RozvrhniSrafy();
  });

  VyberKategorii(SrafovaniSeznam.IdVychoziKategorie());
  RozvrhniMinule();
  ZmenaDruhu();
  Programove = false;
}

TVyberSrafovaniForm::~TVyberSrafovaniForm() = default;

void TVyberSrafovaniForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The scale gets the focus with its text selected, so that typing replaces it at once.
  NastavFokusBezChyby(eMeritko);
  eMeritko->lineEdit()->selectAll();
}

Integer TVyberSrafovaniForm::IdVybraneKategorie() const {
  const QTreeWidgetItem* uzel = eKategorie->currentItem();
  return uzel ? uzel->data(0, RoleIndex).toInt() : -1;
}

void TVyberSrafovaniForm::VyberKategorii(Integer aId) {
  for (int i = 0; i < eKategorie->topLevelItemCount(); ++i)
    if (eKategorie->topLevelItem(i)->data(0, RoleIndex).toInt() == aId) {
      eKategorie->setCurrentItem(eKategorie->topLevelItem(i));
      break;
    }
  // Called even if the category was already current, when the tree sends no signal. An unknown ID
  // keeps the current category.
  RozvrhniSrafy();
}

void TVyberSrafovaniForm::RozvrhniSrafy() {
  // Clearing the list loses the current row. It is put back by position, not by pattern, and only
  // if the new list is long enough.
  const int predtim = grSrafy->currentRow();
  const Integer id = IdVybraneKategorie();
  SrafyVKategorii.clear();
  for (int32_t i = 0; i < SrafovaniSeznam.Count(); ++i)
    if (SrafovaniSeznam.GetItem(i)->IdKategorie() == id) SrafyVKategorii.push_back(SrafovaniSeznam.GetItem(i));
  const int bunka = static_cast<int>(std::lround(150 * FaktorZPosuvniku(eVelikostCtverecku, 3)));
  const QSize obrazek(bunka - 8, bunka - 8);
  const double meritko = 64 * FaktorZPosuvniku(eZvetseniUkazek, 10);
  // Saved and restored rather than set to false at the end: Nastav and VyberPodleJmena call this
  // with Programove already on and need it to stay on.
  const Boolean puvodne = Programove;
  Programove = true;
  grSrafy->clear();
  grSrafy->setIconSize(obrazek);
  // The cell is higher than wide by a line of text for the pattern's name.
  grSrafy->setGridSize(QSize(bunka, bunka + grSrafy->fontMetrics().height() + 4));
  for (size_t i = 0; i < SrafyVKategorii.size(); ++i) {
    tSrafovaniVPudoryseObj s;
    s.Typ = srVzor;
    s.NazevSrafy = SrafyVKategorii[i]->Jmeno();
    s.Meritko = meritko;
    auto* polozka = new QListWidgetItem(QIcon(QPixmap::fromImage(Ukazka(s, obrazek, 0, 0))),
                                        SrafyVKategorii[i]->JmenoProZobrazeni(), grSrafy);
    polozka->setData(RoleIndex, static_cast<int>(i));
    // The chosen pattern's cell stands out.
    if (s.NazevSrafy == fNazevSrafy) polozka->setBackground(Qt::white);
  }
  if (predtim >= 0 && predtim < grSrafy->count()) grSrafy->setCurrentRow(predtim);
  Programove = puvodne;
}

void TVyberSrafovaniForm::RozvrhniMinule() {
  const double meritko = 64 * FaktorZPosuvniku(eZvetseniUkazek, 10);
  grMinule->clear();
  for (Integer i = 0; i < PouziteSrafy.Count(); ++i) {
    tSrafovaniVPudoryseObj s;
    // A copy, because the scale is changed for drawing and the remembered hatching must keep its
    // own.
    s.Assign(PouziteSrafy.GetItem(i));
    // The hatching's scale multiplies the zoom, so one of scale 2 is drawn twice as large as the
    // same one of scale 1.
    s.Meritko *= meritko;
    const TColor barva = s.VlastniBarva ? PrevedBgraNaBarvu(s.BarvaBgra) : 0;
    const TAlphaColor podlozeni = s.PodlozeniVlastniBarva ? s.PodlozeniBarvaBgra : TmaveSedaBgra;
    auto* polozka = new QListWidgetItem(QIcon(QPixmap::fromImage(Ukazka(s, QSize(52, 52), barva, podlozeni))), {},
                                        grMinule);
    polozka->setData(RoleIndex, i);
  }
}

void TVyberSrafovaniForm::VyberPodleJmena(const QString& aJmeno) {
  if (aJmeno.isEmpty()) return;
  const tSrafovaniKompletni* vzor = SrafovaniSeznam.NajdiPodleJmena(aJmeno);
  if (!vzor) return;
  const Boolean puvodne = Programove;
  Programove = true;
  // This fills SrafyVKategorii, which the loop then searches. RozvrhniSrafy adds the items in the
  // same order, so the index found is also the row. An empty or unknown name has returned above
  // with nothing changed.
  VyberKategorii(vzor->IdKategorie());
  for (size_t i = 0; i < SrafyVKategorii.size(); ++i)
    if (SrafyVKategorii[i]->Jmeno().compare(aJmeno, Qt::CaseInsensitive) == 0) {
      grSrafy->setCurrentRow(static_cast<int>(i));
      grSrafy->scrollToItem(grSrafy->item(static_cast<int>(i)), QAbstractItemView::PositionAtTop);
      break;
    }
  Programove = puvodne;
}

void TVyberSrafovaniForm::ZvolenaSrafa() {
  if (Programove || IdVybraneKategorie() < 0) return;
  const QListWidgetItem* polozka = grSrafy->currentItem();
  if (!polozka) return;
  // Must be read before RozvrhniSrafy, which deletes the item and renumbers the list.
  fNazevSrafy = SrafyVKategorii.at(static_cast<size_t>(polozka->data(RoleIndex).toInt()))->Jmeno();
  eSrafovani1->setChecked(true);
  // Moves the highlighted background to the cell of the new pattern.
  RozvrhniSrafy();
  ZmenaDruhu();
}

void TVyberSrafovaniForm::ZvolenaMinula() {
  if (Programove) return;
  const QListWidgetItem* polozka = grMinule->currentItem();
  if (!polozka) return;
  const tSrafovaniVPudoryseObj* s = PouziteSrafy.GetItem(polozka->data(RoleIndex).toInt());
  // One hatching given twice has no differing values, so every field is filled. It also replaces
  // the stored copies, so OK starts from this hatching and not from the elements' earlier ones.
  Nastav(s, s);
  PrekresliNahled();
}

void TVyberSrafovaniForm::ZmenaDruhu() {
  // Picking the pattern kind without a pattern supplies a default one. While Nastav runs, an empty
  // name may mean that the two patterns differ, and filling it in would overwrite both on OK.
  if (eSrafovani1->isChecked() && fNazevSrafy.isEmpty() && !Programove) {
    fNazevSrafy = QStringLiteral("TVL1");
    VyberPodleJmena(fNazevSrafy);
    RozvrhniSrafy();
  }
  pPodlozeni->setVisible(eSrafovani1->isChecked());
  PrekresliNahled();
}

void TVyberSrafovaniForm::PrekresliNahled() {
  const QSize velikost = eNahled->size();
  const Boolean vzor = eSrafovani1->isChecked(), plna = eSrafovani4->isChecked();
  if (!vzor && !plna) {
    eNahled->setPixmap(QPixmap::fromImage(PrazdnyNahled(velikost)));
    return;
  }
  tSrafovaniVPudoryseObj s;
  s.Typ = vzor ? srVzor : srPlna;
  s.NazevSrafy = fNazevSrafy;
  double meritko = 1;
  if (TryZadaneCislo(eMeritko->currentText().trimmed(), meritko)) meritko = std::clamp(meritko, 0.01, 1000000.0);
  s.Meritko = 64 * FaktorZPosuvniku(eZvetseniUkazek, 10) * meritko;
  s.UhelSrafDeg = TextNaCisloBezChyby(eUhel->text());
  // The frame works in percent and the hatching in fractions: 40 becomes 0.4. An opacity left open
  // because the values differ is previewed as full.
  s.Kryti = frKryti->HodnotaZadana() ? frKryti->Hodnota() / 100.0f : 1.0f;
  s.PodlozeniPouzit = ePodlozeniPouzit->checkState() == Qt::Checked;
  // Always on for the preview, as there is no element to take a colour from; the colour below is
  // either the user's or the grey. A grey box counts here as not ticked.
  s.PodlozeniVlastniBarva = true;
  const TAlphaColor podlozeni =
      ePodlozeniVlastniBarva->checkState() == Qt::Checked ? ePodlozeniBarva->BarvaBgra() : TmaveSedaBgra;
  s.PodlozeniBarvaBgra = podlozeni;
  s.PodlozeniKryti = frPodlozeniKryti->HodnotaZadana() ? frPodlozeniKryti->Hodnota() / 100.0f : 1.0f;
  const TColor barva = eVlastniBarva->checkState() == Qt::Checked ? PrevedBgraNaBarvu(eBarva->BarvaBgra()) : TmaveSeda;
  // The pattern kind without a name, as when two elements have different patterns, shows the same
  // empty frame as no hatching.
  if (vzor && s.NazevSrafy.isEmpty()) {
    eNahled->setPixmap(QPixmap::fromImage(PrazdnyNahled(velikost)));
    return;
  }
  eNahled->setPixmap(QPixmap::fromImage(Ukazka(s, velikost, barva, podlozeni)));
}

void TVyberSrafovaniForm::SpinUhlu(Integer aSmer) {
  double uhel = 0;
  try {
    uhel = DesetinneCisloZEditu(eUhel);
  } catch (...) {
    // The box already holds the focus with its text selected; nothing else happens.
    return;
  }
  uhel += 15.0 * aSmer;
  // Brings the angle into 0 to below 360. 350 + 15 = 365 loses one full turn and gives 5; 0 - 15 =
  // -15 has no full turn to lose and becomes 345 in the next line.
  uhel -= 360 * std::trunc(uhel / 360);
  if (uhel < 0) uhel += 360;
  eUhel->setText(TextUhluSrafy(uhel));
}

// Without a first hatching nothing changes; without a second one the first is compared with
// itself, so all of its values are shown.
void TVyberSrafovaniForm::Nastav(const tSrafovaniVPudoryseObj* aPuvodni, const tSrafovaniVPudoryseObj* aDruhy) {
  if (!aPuvodni) return;
  if (!aDruhy) aDruhy = aPuvodni;
  // ZiskejNastaveni fills only the fields that are settled, so aOkExecute needs these copies for
  // the rest.
  fKopiePuvodni->Assign(aPuvodni);
  fKopieDruhy->Assign(aDruhy);
  const tSrafovaniVPudoryseObj& a = *aPuvodni;
  const tSrafovaniVPudoryseObj& b = *aDruhy;
  const Boolean puvodne = Programove;
  Programove = true;
  if (a.Typ == b.Typ) {
    (a.Typ == srVzor ? eSrafovani1 : a.Typ == srPlna ? eSrafovani4 : eSrafovani0)->setChecked(true);
  } else {
    // Kinds that differ stay so unless the user picks one.
    for (QRadioButton* r : {eSrafovani0, eSrafovani4, eSrafovani1}) {
      // Qt refuses to uncheck the checked button of an exclusive group, so the exclusivity is
      // lifted for the moment.
      r->setAutoExclusive(false);
      r->setChecked(false);
      r->setAutoExclusive(true);
    }
  }
  if (a.NazevSrafy == b.NazevSrafy) {
    fNazevSrafy = a.NazevSrafy;
    VyberPodleJmena(fNazevSrafy);
  } else {
    fNazevSrafy.clear();
  }
  // Needed although VyberPodleJmena may have laid the list out: for an empty or unknown name it
  // returns early and the old pattern would stay highlighted.
  RozvrhniSrafy();
  eUhel->setText(SkoroStejne(a.UhelSrafDeg, b.UhelSrafDeg) ? TextUhluSrafy(a.UhelSrafDeg) : QString());
  NastavBox(eVlastniBarva, a.VlastniBarva, b.VlastniBarva);
  if (a.BarvaBgra == b.BarvaBgra) {
    eBarva->NastavBarvaBgra(a.BarvaBgra);
    frKryti->PripravPosuvnik(PrevedBgraNaBarvu(a.BarvaBgra));
  } else {
    // Zero marks colours that differ; ZiskejNastaveni takes it as not given.
    eBarva->NastavBarvaBgra(0);
    frKryti->PripravPosuvnik(0);
  }
  eMeritko->setEditText(a.Meritko == b.Meritko ? FloatToStr(a.Meritko) : QString());
  // A value of -1 stands for lines that differ.
  frTloustkaCary->Nastav(a.Cara == b.Cara ? a.Cara : -1, 100);
  const auto kryti = [](TfrKrytiFrame* aFrame, Single aA, Single aB) {
    if (aA == aB)
      aFrame->NastavHodnota(static_cast<int32_t>(std::lround(aA * 100)));
    else
      aFrame->NastavHodnotaZadana(false);
  };
  kryti(frKryti, a.Kryti, b.Kryti);
  NastavBox(ePodlozeniPouzit, a.PodlozeniPouzit, b.PodlozeniPouzit);
  NastavBox(ePodlozeniVlastniBarva, a.PodlozeniVlastniBarva, b.PodlozeniVlastniBarva);
  if (a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) {
    ePodlozeniBarva->NastavBarvaBgra(a.PodlozeniBarvaBgra);
    frPodlozeniKryti->PripravPosuvnik(PrevedBgraNaBarvu(a.PodlozeniBarvaBgra));
  } else {
    ePodlozeniBarva->NastavBarvaBgra(0);
    frPodlozeniKryti->PripravPosuvnik(0);
  }
  kryti(frPodlozeniKryti, a.PodlozeniKryti, b.PodlozeniKryti);
  // Must come before Programove is restored, or an empty name would be replaced by the default
  // pattern.
  ZmenaDruhu();
  Programove = puvodne;
}

// Writes only what the form settles and leaves the rest of aCil alone. With scales 1 and 2 the
// scale box is empty; if the user types just the angle 30, both hatchings get 30 and keep their
// scales.
void TVyberSrafovaniForm::ZiskejNastaveni(tSrafovaniVPudoryseObj* aCil) const {
  if (!aCil) return;
  // If no kind is checked, because the two differed and the user picked none, none of the three
  // lines applies and the target keeps its kind.
  if (eSrafovani0->isChecked()) aCil->Typ = srNic;
  if (eSrafovani1->isChecked()) aCil->Typ = srVzor;
  if (eSrafovani4->isChecked()) aCil->Typ = srPlna;
  if (!fNazevSrafy.isEmpty()) aCil->NazevSrafy = fNazevSrafy;
  // Spaces inside the number go as well, so "1 000" is read as 1000.
  const QString meritko = eMeritko->currentText().simplified().remove(u' ');
  if (!meritko.isEmpty()) {
    // The sign is dropped before clamping: -2 is stored as 2, and 0 as 0.01. Text that isn't a
    // number leaves the scale as it was.
    if (double m = 0; TryZadaneCislo(meritko, m)) aCil->Meritko = std::clamp(std::fabs(m), 0.01, 1000000.0);
  }
  if (!eUhel->text().simplified().isEmpty()) {
    try {
      // The angle may be an expression. If evaluating it throws, the assignment doesn't happen and
      // the old angle stays.
      aCil->UhelSrafDeg = VyhodnotVyraz(eUhel->text());
    } catch (...) {
    }
  }
  // A box still grey was not touched, so the differing values stay as they are.
  if (eVlastniBarva->checkState() != Qt::PartiallyChecked) aCil->VlastniBarva = eVlastniBarva->isChecked();
  if (eBarva->BarvaBgra() != 0) aCil->BarvaBgra = eBarva->BarvaBgra();
  if (frTloustkaCary->JeVyplneno()) aCil->Cara = static_cast<Byte>(frTloustkaCary->AktHodnota());
  if (frKryti->HodnotaZadana()) aCil->Kryti = frKryti->Hodnota() / 100.0f;
  if (ePodlozeniPouzit->checkState() != Qt::PartiallyChecked) aCil->PodlozeniPouzit = ePodlozeniPouzit->isChecked();
  if (ePodlozeniVlastniBarva->checkState() != Qt::PartiallyChecked)
    aCil->PodlozeniVlastniBarva = ePodlozeniVlastniBarva->isChecked();
  if (ePodlozeniBarva->BarvaBgra() != 0) aCil->PodlozeniBarvaBgra = ePodlozeniBarva->BarvaBgra();
  if (frPodlozeniKryti->HodnotaZadana()) aCil->PodlozeniKryti = frPodlozeniKryti->Hodnota() / 100.0f;
}

void TVyberSrafovaniForm::aOkExecute() {
  // Works on local copies of both hatchings, each completed from the form, to see whether they
  // come out the same. The stored copies stay unchanged.
  tSrafovaniVPudoryseObj prvni, druhe;
  prvni.Assign(fKopiePuvodni.get());
  druhe.Assign(fKopieDruhy.get());
  ZiskejNastaveni(&prvni);
  ZiskejNastaveni(&druhe);
  // Only a hatching that is whole for every element is worth offering again.
  if (!prvni.JeOdlisne(&druhe)) PouziteSrafy.PridejPouziteSrafy(&prvni);
  NastavModalResult(mrOk);
}

bool TVyberSrafovaniForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick &&
      (aObjekt == eSrafovani0 || aObjekt == eSrafovani4 || aObjekt == eSrafovani1)) {
    // The click comes first: it checks the button and runs ZmenaDruhu, which supplies a pattern if
    // there is none yet, so that OK already reads the new kind.
    static_cast<QRadioButton*>(aObjekt)->click();
    aOkExecute();
    return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
