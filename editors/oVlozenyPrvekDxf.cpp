/*
 * Chooses a ready-made DXF product of one maker for the selected elements and sets how it is
 * printed and shown. The maker is fixed at construction, and the product data come from the
 * catalogue DxfHotoveObjekty(). Typing in the filter starts a short timer, after which
 * NaplnSeznamVyrobku refills the product list and restores the selection where it can. The code
 * kept as data of the list's current item is the state the other methods share: ZobrazVyrobek
 * shows its details and OKClick stores it in the elements.
 */
#include "editors/oVlozenyPrvekDxf.h"

#include "editors/SmiseneHodnoty.h"
#include "elements/VlozenyPrvekDxf.h"
#include "exchange/DxfHotoveObjekty.h"
#include "platform/KontextNapovedy.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "core/SystemoveSluzby.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "widgets/InformaceOVyrobciForm.h"
#include "widgets/Vyrobci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

// The connections are made before the list is filled, and the list is filled here so that Nastav
// already finds the items among which it selects the element's code.
TVlozenyPrvekDxfForm::TVlozenyPrvekDxfForm(const QString& aIdVyrobce, QWidget* aParent)
    : TVecForm(tr("Herní prvky - %1").arg(aIdVyrobce), aParent), fIdVyrobce(aIdVyrobce) {
  NastavKontextNapovedy(*this, 441);
  // Returns the widget with its own type, so creating, naming and assigning fit in one expression.
  auto pojmenuj = [](auto* w, const char* aJmeno) {
    w->setObjectName(QString::fromLatin1(aJmeno));
    return w;
  };
  auto popisek = [this](const QString& aText, QWidget* aKomu = nullptr) {
    auto* l = new QLabel(aText, pHlavni);
    if (aKomu) l->setBuddy(aKomu);
    return l;
  };
  eIdVyrobce = pojmenuj(new QComboBox(pHlavni), "eIdVyrobce");
  // The makers' identifiers, stored in the element and looked up by their text.
  eIdVyrobce->addItems({QStringLiteral("Herold"), QStringLiteral("Saternus")});  // NOI18N
  // Only shows the maker stored in the elements; the products offered come from fIdVyrobce.
  eIdVyrobce->setEnabled(false);
  eIdVyrobku = pojmenuj(new QComboBox(pHlavni), "eIdVyrobku");
  eIdVyrobku->setMaxVisibleItems(20);
  eTisknoutVPudorysu = pojmenuj(new QCheckBox(tr("Tisknout v půdorysu"), pHlavni), "eTisknoutVPudorysu");
  eZobrazit3D = pojmenuj(new QCheckBox(tr("Zobrazit ve 3D"), pHlavni), "eZobrazit3D");
  eDopadovaPlocha = pojmenuj(new QComboBox(pHlavni), "eDopadovaPlocha");
  // The index is stored in DopadovaPlocha as 0, 1 or 2, so the order must not change.
  eDopadovaPlocha->addItems({tr("- podle nastavení projektu -"), tr("nikdy nezobrazovat"), tr("vždy zobrazit")});
  eNazev = pojmenuj(new QLineEdit(pHlavni), "eNazev");
  eNazev->setReadOnly(true);
  ePopis = pojmenuj(new QPlainTextEdit(pHlavni), "ePopis");
  eVlastnosti = pojmenuj(new QPlainTextEdit(pHlavni), "eVlastnosti");
  for (QPlainTextEdit* e : {ePopis, eVlastnosti}) e->setReadOnly(true);
  eWebVyrobce = pojmenuj(new QLabel(pHlavni), "eWebVyrobce");
  eWebVyrobce->setOpenExternalLinks(true);
  eWebVyrobce->setCursor(Qt::PointingHandCursor);
  imgNahled = pojmenuj(new QLabel(pHlavni), "imgNahled");
  imgNahled->setFixedSize(200, 200);
  imgNahled->setAlignment(Qt::AlignCenter);
  imgNahled->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
  eFiltr = pojmenuj(new QLineEdit(pHlavni), "eFiltr");
  eFiltr->setStyleSheet(QStringLiteral("background: #ffffc0;"));
  eFiltr->setToolTip(
      tr("Zadejte hledaný text - vyfiltrovány budou výrobky, které tento text obsahují v "
         "kódu, názvu, popisu nebo vlastnostech"));
  eFiltrNalezeno = pojmenuj(new QLineEdit(pHlavni), "eFiltrNalezeno");
  eFiltrNalezeno->setReadOnly(true);
  eFiltrNalezeno->setToolTip(tr("Počet výrobků, které vyhovují zadanému filtru"));
  bPredchozi = pojmenuj(new QPushButton(tr("Předchozí výrobek"), pHlavni), "bPredchozi");
  bPredchozi->setToolTip(tr("Předchozí výrobek v seznamu"));
  bDalsi = pojmenuj(new QPushButton(tr("Další výrobek"), pHlavni), "bDalsi");
  bDalsi->setToolTip(tr("Další výrobek v seznamu"));
  // Only one name is compared, regardless of case; any other identifier gets the second set of
  // information.
  const tInformaceOVyrobci& informace =
      aIdVyrobce.compare(QStringLiteral("Herold"), Qt::CaseInsensitive) == 0 ? InformaceHerold() : InformaceSaternus();
  imgLogo = pojmenuj(new QPushButton(pHlavni), "imgLogo");
  imgLogo->setFlat(true);
  // Buttons in a Qt dialog are auto-default unless told otherwise, and Enter would then open the
  // maker's window while this one has the focus.
  imgLogo->setAutoDefault(false);
  imgLogo->setCursor(Qt::PointingHandCursor);
  const QPixmap logo = LogoVyrobce(informace);
  imgLogo->setIcon(logo);
  imgLogo->setIconSize(logo.size());
  imgLogo->setToolTip(tr("Informace o výrobci, kontakt apod."));
  btnInformaceOVyrobci = pojmenuj(new QPushButton(tr("&Informace o výrobci..."), pHlavni), "btnInformaceOVyrobci");
  btnInformaceOVyrobci->setAutoDefault(false);
  btnInformaceOVyrobci->setToolTip(tr("Informace o výrobci, kontakt apod."));
  // A QLabel has no clicked signal, so clicks on the preview are caught in eventFilter.
  imgNahled->installEventFilter(this);
  imgNahled->setCursor(Qt::PointingHandCursor);
  eFiltr->installEventFilter(this);
  // Each change of the filter restarts the 100 ms. Keys pressed 60 ms apart therefore refill the
  // list once, after the last of them.
  tmObnovitSeznamVyrobku = new QTimer(this);
  tmObnovitSeznamVyrobku->setSingleShot(true);
  tmObnovitSeznamVyrobku->setInterval(100);

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(popisek(tr("&Výrobce:"), eIdVyrobce), r, 0);
  m->addWidget(eIdVyrobce, r++, 1);
  m->addWidget(popisek(tr("&Kód výrobku:"), eIdVyrobku), r, 0);
  m->addWidget(eIdVyrobku, r++, 1);
  m->addWidget(popisek(tr("&Filtr:"), eFiltr), r, 0);
  auto* filtr = new QHBoxLayout;
  filtr->addWidget(eFiltr, 1);
  filtr->addWidget(popisek(tr("Nalezeno:")));
  filtr->addWidget(eFiltrNalezeno);
  m->addLayout(filtr, r++, 1);
  auto* posun = new QHBoxLayout;
  posun->addWidget(bPredchozi);
  posun->addWidget(bDalsi);
  m->addLayout(posun, r++, 1);
  m->addWidget(popisek(tr("Název:")), r, 0);
  m->addWidget(eNazev, r++, 1);
  m->addWidget(popisek(tr("Popis:")), r, 0);
  m->addWidget(ePopis, r++, 1);
  m->addWidget(popisek(tr("Vlastnosti:")), r, 0);
  m->addWidget(eVlastnosti, r++, 1);
  m->addWidget(popisek(tr("Web:")), r, 0);
  m->addWidget(eWebVyrobce, r++, 1);
  m->addWidget(eTisknoutVPudorysu, r++, 0, 1, 2);
  m->addWidget(eZobrazit3D, r++, 0, 1, 2);
  m->addWidget(popisek(tr("Zobrazit bezpečnostní zónu:"), eDopadovaPlocha), r, 0);
  m->addWidget(eDopadovaPlocha, r++, 1);
  // There are 11 rows by now, so the preview spans rows 0 to 8, the logo takes row 9 and the
  // button row 10.
  m->addWidget(imgNahled, 0, 2, r - 2, 1, Qt::AlignTop);
  m->addWidget(imgLogo, r - 2, 2, Qt::AlignCenter);
  m->addWidget(btnInformaceOVyrobci, r - 1, 2);

  // Fires for the user's choice and for a change of index made by code. Where the index may stay
  // the same or the signals are blocked, the two methods are called directly.
  connect(eIdVyrobku, &QComboBox::currentIndexChanged, this, [this] {
    PovolAkceVyrobku();
    ZobrazVyrobek();
  });
  connect(imgLogo, &QPushButton::clicked, this, SHlasenimChyb([this] { aInformaceOVyrobciExecute(); }));
  connect(btnInformaceOVyrobci, &QPushButton::clicked, this, SHlasenimChyb([this] { aInformaceOVyrobciExecute(); }));
  connect(eFiltr, &QLineEdit::textChanged, tmObnovitSeznamVyrobku, qOverload<>(&QTimer::start));
  connect(tmObnovitSeznamVyrobku, &QTimer::timeout, this, [this] { NaplnSeznamVyrobku(); });
  connect(bPredchozi, &QPushButton::clicked, this, [this] { PredchoziVyrobek(); });
  connect(bDalsi, &QPushButton::clicked, this, [this] { DalsiVyrobek(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), this, [this] { PredchoziVyrobek(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), this, [this] { DalsiVyrobek(); });
  new QShortcut(QKeySequence(Qt::Key_F4), this, [this] {
    eFiltr->setFocus();
    eFiltr->selectAll();
  });
  NaplnSeznamVyrobku();
}

// Reads the item's data, since its text may also carry the product's name. Empty when nothing is
// selected.
QString TVlozenyPrvekDxfForm::VybranyKod() const {
  return eIdVyrobku->currentIndex() >= 0 ? eIdVyrobku->currentData().toString() : QString();
}

// Compares without regard to case. An empty or unknown code ends with -1, that is, with no
// selection; the loop runs to the end, so the last match would win.
void TVlozenyPrvekDxfForm::VyberKod(const QString& aKod) {
  int i = -1;
  for (int j = 0; j < eIdVyrobku->count() && !aKod.isEmpty(); ++j)
    if (eIdVyrobku->itemData(j).toString().compare(aKod, Qt::CaseInsensitive) == 0) i = j;
  eIdVyrobku->setCurrentIndex(i);
}

void TVlozenyPrvekDxfForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tVlozenyPrvekDxf> h(*this);
  if (!h.Prvni()) return;
  // Gives the common value, or an empty text when the elements differ. An empty text matches no
  // item, so the list then shows no selection and OKClick leaves that value alone.
  const auto shodny = [&](auto aPole) { return h.Shodne(aPole) ? aPole(*h.Prvni()) : QString(); };
  eIdVyrobce->setCurrentIndex(eIdVyrobce->findText(shodny([](auto& p) { return p.IdVyrobce; })));
  VyberKod(shodny([](auto& p) { return p.IdVyrobku; }));
  h.Zaskrtni(eTisknoutVPudorysu, [](auto& p) { return p.TisknoutVPudorysu; });
  h.Zaskrtni(eZobrazit3D, [](auto& p) { return p.Zobrazit3D; });
  // Stored values above 2 are shown as the last choice.
  h.Polozka(eDopadovaPlocha, [](auto& p) { return std::min<int>(p.DopadovaPlocha, 2); });
  // Called directly, because selecting an index equal to the current one sends no signal.
  PovolAkceVyrobku();
  ZobrazVyrobek();
}

// Remembers the selected code, rebuilds the list and selects the code again. If the filter has
// removed it, nothing stays selected and OKClick keeps the products of the elements.
void TVlozenyPrvekDxfForm::NaplnSeznamVyrobku() {
  const QString vybrany = VybranyKod();
  QStringList kody;
  DxfHotoveObjekty().DejKodyVyrobku(fIdVyrobce, eFiltr->text().trimmed(), kody);
  kody.sort(Qt::CaseInsensitive);
  // Clearing the list and adding the first item both change the current index, which would redraw
  // the details in between. The block lasts until the end of the method, hence the direct calls
  // below.
  const QSignalBlocker blokace(eIdVyrobku);
  eIdVyrobku->clear();
  for (const QString& kod : kody) {
    const tDxfHotovyObjekt* o = DxfHotoveObjekty().DejHotovyObjekt(fIdVyrobce, kod);
    // The code is stored as the item's data, so the name can be added to the text without
    // affecting the lookup.
    eIdVyrobku->addItem(o && !o->Nazev.isEmpty() ? kod + QStringLiteral(" - ") + o->Nazev : kod, kod);
  }
  VyberKod(vybrany);
  eFiltrNalezeno->setText(QString::number(kody.size()));
  ZobrazVyrobek();
  PovolAkceVyrobku();
}

// With no selection the index is -1, so Next is enabled on a list that is not empty and leads to
// its first item. With three items and index 2 only Previous is enabled.
void TVlozenyPrvekDxfForm::PovolAkceVyrobku() {
  bPredchozi->setEnabled(eIdVyrobku->currentIndex() > 0);
  bDalsi->setEnabled(eIdVyrobku->currentIndex() + 1 < eIdVyrobku->count());
}

// Checks the limit itself, since the keyboard shortcut calls it even when the button is disabled.
void TVlozenyPrvekDxfForm::PredchoziVyrobek() {
  if (eIdVyrobku->currentIndex() > 0) eIdVyrobku->setCurrentIndex(eIdVyrobku->currentIndex() - 1);
}

void TVlozenyPrvekDxfForm::DalsiVyrobek() {
  if (eIdVyrobku->currentIndex() + 1 < eIdVyrobku->count()) eIdVyrobku->setCurrentIndex(eIdVyrobku->currentIndex() + 1);
}

// Looks everything up again by the selected code. Without a code or a catalogue entry the texts
// are emptied and the preview is hidden.
void TVlozenyPrvekDxfForm::ZobrazVyrobek() {
  const QString kod = VybranyKod();
  NalezenyHotovyObjekt = kod.isEmpty() ? nullptr : DxfHotoveObjekty().DejHotovyObjekt(fIdVyrobce, kod);
  const QString web = kod.isEmpty() ? QString() : DxfHotoveObjekty().DejWebVyrobce(fIdVyrobce, kod);
  const QString nahled = kod.isEmpty() ? QString() : DxfHotoveObjekty().DejSouborSNahledem(fIdVyrobce, kod);
  const tDxfHotovyObjekt* o = NalezenyHotovyObjekt;
  eNazev->setText(o ? o->Nazev : QString());
  ePopis->setPlainText(o ? o->Popis : QString());
  // Works on a copy, because replace changes the string in place and the entry belongs to the
  // catalogue. "a;b" is shown on two lines.
  eVlastnosti->setPlainText(o ? QString(o->Podrobnosti).replace(u';', u'\n') : QString());
  // The address is escaped because it goes into HTML twice, as the target and as the visible text.
  eWebVyrobce->setText(web.isEmpty() ? QString()
                                     : QStringLiteral("<a href=\"%1\">%1</a>").arg(web.toHtmlEscaped()));  // NOI18N
  imgNahled->setVisible(o != nullptr);
  QPixmap obrazek;
  if (o && QFileInfo::exists(nahled)) obrazek.load(nahled);
  // Covers both a missing file and one that could not be read as a picture.
  if (obrazek.isNull()) {
    imgNahled->setPixmap({});
    imgNahled->setText(QStringLiteral("<span style=\"color:red; font-size:48pt\">?</span>"));  // NOI18N
  } else {
    // Fits the picture into the 200 by 200 label and keeps its proportions: 400 by 300 becomes 200
    // by 150, and smaller pictures are enlarged.
    imgNahled->setPixmap(obrazek.scaled(imgNahled->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

void TVlozenyPrvekDxfForm::aInformaceOVyrobciExecute() {
  // The factory may return no window, and then nothing opens. The window is destroyed when its
  // modal run ends.
  if (std::unique_ptr<QDialog> okno = VyrobciFactory().VytvorFormularSInformacemi(fIdVyrobce)) SpustModalne(*okno);
}

// Does nothing when no product is selected or it has no address.
void TVlozenyPrvekDxfForm::OtevriWebVyrobku() {
  const QString kod = VybranyKod();
  const QString web = kod.isEmpty() ? QString() : DxfHotoveObjekty().DejWebVyrobce(fIdVyrobce, kod).trimmed();
  if (!web.isEmpty()) SpousteniProgramu().OtevriUrl(QUrl(web));
}

bool TVlozenyPrvekDxfForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  // Enter, on the main keys or the keypad, moves from the filter to the list. Returning true stops
  // the key here; otherwise it could reach the dialog and press its default button.
  if (aObjekt == eFiltr && aUdalost->type() == QEvent::KeyPress) {
    const int klavesa = static_cast<QKeyEvent*>(aUdalost)->key();
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
      eIdVyrobku->setFocus();
      return true;
    }
  }
  // Only the release of the left button opens the page; other events go on to the base class.
  if (aObjekt == imgNahled && aUdalost->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(aUdalost)->button() == Qt::LeftButton) {
    OtevriWebVyrobku();
    return true;
  }
  return TVecForm::eventFilter(aObjekt, aUdalost);
}

// Writes only what is selected: a list without a selection or an empty code leaves the value of
// each element as it was.
void TVlozenyPrvekDxfForm::OKClick() {
  const tSmiseneHodnoty<tVlozenyPrvekDxf> h(*this);
  const QString kod = VybranyKod();
  try {
    for (tVlozenyPrvekDxf* p : h.Prvky) {
      if (eIdVyrobce->currentIndex() >= 0) p->IdVyrobce = eIdVyrobce->currentText();
      if (!kod.isEmpty()) p->IdVyrobku = kod;
      PrevezmiZaskrtnuti(eTisknoutVPudorysu, p->TisknoutVPudorysu);
      PrevezmiZaskrtnuti(eZobrazit3D, p->Zobrazit3D);
      // The test also keeps -1 from becoming 255 in the cast to Byte.
      if (eDopadovaPlocha->currentIndex() >= 0) p->DopadovaPlocha = static_cast<Byte>(eDopadovaPlocha->currentIndex());
    }
  } catch (...) {
    // Some elements may already be changed when the error comes, so the change is announced before
    // it is passed on.
    Zmenil();
    throw;
  }
  // The loop must be finished before the cache is cleaned, since only then do all the elements
  // carry their new product codes.
  Zmenil();
  // A product changed here may leave its old drawing unused.
  HlavniOkno().OdstranZbytecneInterniDxfZCache();
  UkonciOK();
}
