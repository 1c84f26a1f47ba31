/*
 * Lets the user open a PDF, pick one page with a live preview, and returns that page as an encoded
 * picture with its size in millimetres. Three page numbers steer the preview: the one wanted, the
 * one shown and the one being rendered. A change of page or panel size asks for a preview, a
 * background task renders it, and its signal brings the result back to DokonciNahled. OK is
 * enabled only while the wanted page is the one shown, so a page that failed to render cannot be
 * confirmed. NactiStrankuZPdf wraps the dialog for callers and takes over the finished picture.
 */
#include "editors/ImportPdfForm.h"

#include "core/CislaZEditu.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Integer MinDpiNahledu = 50, MaxDpiNahledu = 2400;
// A preview is rendered at least at MinDpiNahledu and shrunk to the panel, but a page so
// large that this would pass the longer side here (a plan of 200 m) is rendered at what fits it.
constexpr Integer MaxStranaNahledu = 4096;
// The resolution box can be edited, so these limits apply to typed values as well and reach beyond
// the offered list, which ends at 2400.
constexpr Integer MinDpiVystupu = 50, MaxDpiVystupu = 10000, VychoziDpiVystupu = 300;

QLabel* PopisekPdf(const char* aJmeno, QWidget* aRodic) {
  auto* l = new QLabel(QStringLiteral("-"), aRodic);
  l->setObjectName(QLatin1String(aJmeno));
  return l;
}

}  // namespace

TImportPdfForm::TImportPdfForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  // Keeps the handler of the page box quiet while the form is being built; released at the end,
  // just before the buttons get their first state.
  Programove = true;
  setWindowTitle(tr("Vložení souboru ve formátu PDF"));
  NastavKontextNapovedy(*this, 412);
  btnOk->setText(tr("&OK"));
  btnOk->setToolTip(tr("Vložit zvolenou stránku ze souboru ve formátu PDF"));
  eSoubor = PopisekPdf("eSoubor", pHlavni);
  eSoubor->setText(QString());
  ePocetStranek = PopisekPdf("ePocetStranek", pHlavni);
  eStranka = PojmenovanyEdit(QStringLiteral("eStranka"));
  eStranka->setText(QStringLiteral("1"));
  eSirka = PopisekPdf("eSirka", pHlavni);
  eVyska = PopisekPdf("eVyska", pHlavni);
  ePouzitRozliseni = new QComboBox(pHlavni);
  ePouzitRozliseni->setObjectName(QStringLiteral("ePouzitRozliseni"));
  ePouzitRozliseni->setEditable(true);
  for (const int dpi : {50, 72, 96, 100, 150, 200, 300, 400, 600, 900, 1200, 2400})
    ePouzitRozliseni->addItem(QString::number(dpi));
  ePouzitRozliseni->setCurrentText(QStringLiteral("300"));
  ePouzitRozliseni->setToolTip(
      tr("Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné "
         "rozlišení potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi "
         "zpravidla již další vizuální zlepšení výstupů nepřináší."));
  auto* format = new QGroupBox(tr("Interně uložit ve formátu:"), pHlavni);
  format->setObjectName(QStringLiteral("ePouzitFormat"));
  eFormatJpg = new QRadioButton(tr("JPG"), format);
  eFormatPng = new QRadioButton(tr("PNG"), format);
  eFormatAutomaticky = new QRadioButton(tr("(vybrat automaticky)"), format);
  eFormatJpg->setChecked(true);
  auto* f = new QVBoxLayout(format);
  for (QRadioButton* r : {eFormatJpg, eFormatPng, eFormatAutomaticky}) f->addWidget(r);
  pNahled = new QGroupBox(tr("Náhled:"), pHlavni);
  pNahled->setObjectName(QStringLiteral("pNahled"));
  imgNahled = new QLabel(pNahled);
  imgNahled->setObjectName(QStringLiteral("imgNahled"));
  imgNahled->setAlignment(Qt::AlignCenter);
  imgNahled->setWordWrap(true);
  // The label must not ask for space according to its picture. Otherwise a new pixmap could resize
  // the panel, which would in turn ask for another preview.
  QSizePolicy velikost(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Hidden while the panel is resized, without giving up its place.
  velikost.setRetainSizeWhenHidden(true);
  imgNahled->setSizePolicy(velikost);
  imgNahled->setMinimumSize(260, 360);
  auto* n = new QVBoxLayout(pNahled);
  n->addWidget(imgNahled);
  tmZobrazitNahled = new QTimer(this);
  tmZobrazitNahled->setInterval(100);
  tmZobrazitNahled->setSingleShot(true);

  aOtevrit = new QAction(tr("Ot&evřít..."), this);
  aOtevrit->setToolTip(tr("Otevřít jiný soubor ve formátu PDF"));
  aOtevrit->setShortcut(Qt::Key_F3);
  addAction(aOtevrit);
  auto* aOK = new QAction(tr("&OK"), this);
  aOK->setShortcut(Qt::Key_F9);
  addAction(aOK);
  btnOtevrit = PojmenovaneTlacitko(QStringLiteral("btnOtevrit"), aOtevrit->text(), aOtevrit->toolTip());
  qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, btnOtevrit);

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(new QLabel(tr("Soubor:"), pHlavni), r, 0);
  m->addWidget(eSoubor, r++, 1);
  m->addWidget(new QLabel(tr("Počet stránek:"), pHlavni), r, 0);
  m->addWidget(ePocetStranek, r++, 1);
  auto* popisStranky = new QLabel(tr("&Vložit stránku:"), pHlavni);
  popisStranky->setBuddy(eStranka);
  m->addWidget(popisStranky, r, 0);
  m->addWidget(eStranka, r++, 1);
  m->addWidget(new QLabel(tr("Rozměry vybrané stránky:"), pHlavni), r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("Šířka [mm]:"), pHlavni), r, 0);
  m->addWidget(eSirka, r++, 1);
  m->addWidget(new QLabel(tr("Výška [mm]:"), pHlavni), r, 0);
  m->addWidget(eVyska, r++, 1);
  auto* popisRozliseni = new QLabel(tr("Použít &rozlišení [dpi]:"), pHlavni);
  popisRozliseni->setBuddy(ePouzitRozliseni);
  m->addWidget(popisRozliseni, r, 0);
  m->addWidget(ePouzitRozliseni, r++, 1);
  m->addWidget(format, r++, 0, 1, 2);
  m->addWidget(pNahled, 0, 2, r + 1, 1);
  m->setColumnStretch(2, 1);
  m->setRowStretch(r, 1);

  connect(aOtevrit, &QAction::triggered, this, SHlasenimChyb([this] { aOtevritExecute(); }));
  connect(btnOtevrit, &QPushButton::clicked, aOtevrit, &QAction::trigger);
  // The shortcut goes through the button, so F9 does nothing while OK is disabled.
  connect(aOK, &QAction::triggered, this, [this] {
    if (btnOk->isEnabled()) btnOk->click();
  });
  connect(eStranka, &QLineEdit::textChanged, this, SHlasenimChyb([this] {
            if (Programove) return;
            ZobrazInformace();
            PripravNahledVybraneStranky();
          }));
  connect(tmZobrazitNahled, &QTimer::timeout, imgNahled, &QWidget::show);
  resize(860, 600);
  Programove = false;
  AktualizujAkce();
}

TImportPdfForm::~TImportPdfForm() = default;

void TImportPdfForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  AktualizujAkce();
  if (!fPrvniZobrazeni) return;
  fPrvniZobrazeni = false;
  // Posted, so that the file dialog opens over the window already shown.
  QTimer::singleShot(0, this, [this] { aOtevrit->trigger(); });
}

bool TImportPdfForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == pNahled && aUdalost->type() == QEvent::Resize) {
    // Hidden while the panel changes size; shown again once it stays still.
    imgNahled->hide();
    // The picture was made for the old size, so no page counts as shown any more. That forces
    // PripravNahledVybraneStranky to work out the resolution again.
    AktualniNahled = -1;
    ObsluhaSHlasenimChyb([this] {
      PripravNahledVybraneStranky();
      return false;
    });
    RestartujCasovac(tmZobrazitNahled);
  } else if (aObjekt == eStranka && aUdalost->type() == QEvent::KeyPress && Pdf) {
    const int klavesa = static_cast<QKeyEvent*>(aUdalost)->key();
    if (klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
      bool ok = false;
      const int stranka = eStranka->text().trimmed().toInt(&ok);
      // Up moves to the next higher page and Down to the lower one, staying within the document:
      // on page 5 of 5 Up changes nothing. Text that is not a number counts as page 1. Setting the
      // text starts the preview through the textChanged handler.
      const int nova = std::clamp((ok ? stranka : 1) + (klavesa == Qt::Key_Up ? 1 : -1), 1, Pdf->PocetStranek());
      eStranka->setText(QString::number(nova));
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

void TImportPdfForm::aOtevritExecute() {
  QFileDialog dialog(this, tr("Otevřít soubor ve formátu PDF"), QString(), tr("Soubory PDF (*.pdf)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  const Boolean vybrano = SpustModalne(dialog) == mrOk && !dialog.selectedFiles().isEmpty();
  activateWindow();
  if (vybrano) OtevriSoubor(dialog.selectedFiles().constFirst());
}

// Everything belonging to the previous document is dropped before the new one is opened. If
// opening fails, the form is left without a document, with dashes and OK disabled, and the error
// is passed on.
void TImportPdfForm::OtevriSoubor(const QString& aSoubor) {
  const tPresypaciHodiny hodiny;
  eSoubor->setText(aSoubor);
  Pdf.reset();
  ZrusNahled();
  imgNahled->clear();
  AktualniNahled = -1;
  // Must differ from AktualniNahled, which is -1: equal values would enable OK as soon as the
  // document has pages, before anything is shown.
  PotrebujiNahled = -2;
  ZobrazInformace();
  try {
    // Opened through a local pointer, so Pdf is only ever set to a document that opened
    // successfully.
    auto dokument = std::make_unique<tPdfVProcesu>();
    dokument->Otevri(aSoubor);
    Pdf = std::move(dokument);
    ZobrazInformace();
    PripravNahledVybraneStranky();
  } catch (...) {
    ZobrazInformace();
    throw;
  }
}

// Gives -1 for everything that is not a page of the open document: no document, text that is not a
// number, 0, or 7 in a document of five pages.
Integer TImportPdfForm::VybranaStranka() const {
  bool ok = false;
  const int stranka = eStranka->text().trimmed().toInt(&ok);
  return Pdf && ok && stranka >= 1 && stranka <= Pdf->PocetStranek() ? stranka : -1;
}

void TImportPdfForm::ZobrazInformace() {
  // The earlier value is restored instead of simply clearing the flag, so a caller that has
  // already set it stays protected. The flag is needed because writing the page number would call
  // this method again.
  const Boolean programove = Programove;
  Programove = true;
  Integer stranka = -1;
  if (Pdf) {
    ePocetStranek->setText(QString::number(Pdf->PocetStranek()));
    if (eStranka->text().trimmed().isEmpty()) eStranka->setText(QStringLiteral("1"));
    stranka = VybranaStranka();
  } else {
    ePocetStranek->setText(QStringLiteral("-"));
    eStranka->setText(QStringLiteral("1"));
  }
  Programove = programove;
  if (stranka > 0) {
    const QSizeF body = Pdf->VelikostStranky(stranka);
    // Page sizes are in points, 72 to the inch: a width of 595 gives 595 / 72 * 25.4 = 209.9 mm,
    // shown as 210. The unrounded value is what the caller of the dialog receives.
    vyb_PuvodniSirkaMm = body.width() / 72 * 25.4;
    vyb_PuvodniVyskaMm = body.height() / 72 * 25.4;
    eSirka->setText(QString::number(vyb_PuvodniSirkaMm, 'f', 0));
    eVyska->setText(QString::number(vyb_PuvodniVyskaMm, 'f', 0));
  } else {
    vyb_PuvodniSirkaMm = vyb_PuvodniVyskaMm = 0;
    eSirka->setText(QStringLiteral("-"));
    eVyska->setText(QStringLiteral("-"));
  }
  AktualizujAkce();
}

void TImportPdfForm::AktualizujAkce() {
  const Integer stranek = Pdf ? Pdf->PocetStranek() : 0;
  eStranka->setEnabled(stranek > 1);
  btnOk->setEnabled(stranek >= 1 && PotrebujiNahled == AktualniNahled);
}

// Starts rendering the selected page unless it is already shown or a good enough rendering of it
// is under way. An invalid page number leaves the current preview and the wanted page untouched.
void TImportPdfForm::PripravNahledVybraneStranky() {
  const Integer stranka = VybranaStranka();
  if (stranka < 1) return AktualizujAkce();
  PotrebujiNahled = stranka;
  if (stranka == AktualniNahled) return AktualizujAkce();
  imgNahled->clear();
  AktualniNahled = -1;
  const QSizeF body = Pdf->VelikostStranky(stranka);
  // Normally 50 dpi is the lower limit, but a page longer than about 2.08 m would exceed 4096
  // pixels at 50 dpi, so the limit drops for it. An A4 page in a panel of 260 by 360 would need
  // about 31 dpi and is rendered at 50.
  const Double nejmensi = std::min<Double>(MinDpiNahledu, PresneDpiProRozmer(body, MaxStranaNahledu, MaxStranaNahledu));
  const Double dpi = std::clamp(PresneDpiProRozmer(body, imgNahled->width(), imgNahled->height()), nejmensi,
                                Double(MaxDpiNahledu));
  if (PripravujeSeStranka != stranka || dpi > fDpiNahledu) {
    // A page asked for before and no longer wanted stops rendering, and so does one for a
    // panel that has grown since (a smaller one takes the larger picture shrunk).
    ZrusNahled();
    PripravujeSeStranka = stranka;
    fDpiNahledu = dpi;
    // The task belongs to fNahled, and its signals are connected before it is started, so that its
    // result cannot be missed.
    fNahled.reset(Pdf->UlohaBitmapy(stranka, dpi, nullptr));
    connect(fNahled.get(), &tPracovniUloha::Hotovo, this,
            [this](const QByteArray& aOdpoved) { DokonciNahled(tPdfVProcesu::BitmapaZOdpovedi(aOdpoved), {}); });
    connect(fNahled.get(), &tPracovniUloha::Selhala, this,
            [this](const QString& aZprava) { DokonciNahled({}, aZprava); });
    fNahled->Spust();
  }
  AktualizujAkce();
}

void TImportPdfForm::ZrusNahled() {
  // Destroying the task also breaks its connections, so a cancelled preview never reaches
  // DokonciNahled.
  fNahled.reset();
  PripravujeSeStranka = -1;
}

void TImportPdfForm::DokonciNahled(const QImage& aBitmapa, const QString& aChyba) {
  // Saved first, because the number is reset before the result is compared with the page now
  // wanted.
  const Integer stranka = PripravujeSeStranka;
  // Deleted once its signal has returned.
  fNahled.release()->deleteLater();
  PripravujeSeStranka = -1;
  if (stranka != PotrebujiNahled) return;
  if (!aBitmapa.isNull()) {
    // The whole page, also where even the least resolution makes it larger than the panel.
    const QSize misto = imgNahled->contentsRect().size();
    imgNahled->setPixmap(QPixmap::fromImage(aBitmapa.width() > misto.width() || aBitmapa.height() > misto.height()
                                                ? aBitmapa.scaled(misto, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                : aBitmapa));
    // Set only when there is a picture. After a failure it stays at -1, which keeps OK disabled.
    AktualniNahled = stranka;
  } else {
    // The page cannot be shown, nor inserted: the window says why.
    imgNahled->setText(aChyba.isEmpty() ? tr("Stránku %1 se nepodařilo vykreslit.").arg(stranka) : aChyba);
  }
  AktualizujAkce();
  // Focus moves to OK only after the first rendering; later it would pull the user out of the page
  // box while browsing.
  if (PrvniNacteni && AktualniNahled == PotrebujiNahled) NastavFokusBezChyby(btnOk);
  PrvniNacteni = false;
}

int TImportPdfForm::BeziciNahledy() const { return fNahled ? 1 : 0; }

void TImportPdfForm::aOkExecute() {
  if (!Pdf) return;
  bool ok = false;
  const int stranka = eStranka->text().trimmed().toInt(&ok);
  // Checked again because a number such as 99 leaves the last preview, and with it OK, as it was.
  if (!ok || stranka < 1 || stranka > Pdf->PocetStranek()) return;
  int dpi = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
  // Unreadable text gives 300 dpi; numbers are brought into the limits, so 20 becomes 50 and 20000
  // becomes 10000.
  dpi = std::clamp(ok ? dpi : VychoziDpiVystupu, MinDpiVystupu, MaxDpiVystupu);
  const tPresypaciHodiny hodiny;
  const tFormatStrankyPdf format = eFormatPng->isChecked()           ? tFormatStrankyPdf::Png
                                   : eFormatAutomaticky->isChecked() ? tFormatStrankyPdf::Mensi
                                                                     : tFormatStrankyPdf::Jpg;
  tZakodovanyObrazek obrazek = Pdf->DejStranku(stranka, dpi, format, MinDpiVystupu);
  vyb_Vystup = std::make_unique<tObrazekStrankyPdf>(std::move(obrazek));
  // Reached only once the picture exists, so an error while it is being made leaves the dialog
  // open.
  NastavModalResult(mrOk);
}

// Returns null with both sizes 0 when the dialog is cancelled. Otherwise the caller owns the
// picture and gets the page's original size in millimetres.
std::unique_ptr<tObrazekStrankyPdf> NactiStrankuZPdf(Double& aPuvodniSirkaMm, Double& aPuvodniVyskaMm) {
  aPuvodniSirkaMm = aPuvodniVyskaMm = 0;
  std::unique_ptr<TImportPdfForm> dialog;
  {
    // The block ends the hourglass before the dialog is run; it covers only the construction.
    const tPresypaciHodiny hodiny;
    dialog = std::make_unique<TImportPdfForm>(QApplication::activeWindow());
  }
  if (dialog->ShowModal() != mrOk || !dialog->vyb_Vystup) return nullptr;
  aPuvodniSirkaMm = dialog->vyb_PuvodniSirkaMm;
  aPuvodniVyskaMm = dialog->vyb_PuvodniVyskaMm;
  return std::move(dialog->vyb_Vystup);
}
