/*
 * Edits a private copy of a picture holder: Nastav copies the host's holder in and ZiskejNastaveni
 * copies it back out. A new picture comes from a file, the clipboard or the host, and each of
 * these routes keeps a copy of the previous holder and passes through PripravNovy, which decodes
 * the picture and either accepts it or restores that copy and aborts. ZobrazNastaveni then carries
 * the holder's state to the controls and PovolAkce derives what is enabled and visible. A timer
 * repeats PovolAkce so that the paste action follows the clipboard.
 */
#include "editors/frObrazek.h"

#include "canvas/Metafile.h"
#include "canvas/MetafileUtil.h"
#include "canvas/Obrazek.h"
#include "core/Zpravy.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Vyjimky.h"
#include "widgets/FiltrObrazku.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

namespace {

// Pasted metafiles are rendered at this resolution, the longer side capped.
constexpr Double DpiVlozeni = 600;
constexpr Integer MaxPxVlozeni = 10000;

std::vector<uint8_t> Bajty(const QByteArray& a) { return {a.begin(), a.end()}; }

}  // namespace

// Goes through the types in the order the clipboard offers them and returns the data of the first
// match. The last type is matched by its beginning because parameters may follow it. An empty
// result means no metafile, which both LzeVlozit and aVlozitExecute rely on.
QByteArray MetafileZeSchranky(const QMimeData* aData) {
  if (!aData) return {};
  for (const QString& typ : aData->formats())
    if (typ == QLatin1String("image/emf") || typ == QLatin1String("image/x-emf") ||
        typ.startsWith(QLatin1String("application/x-openoffice-emf")))
      return aData->data(typ);
  return {};
}

TfrObrazekFrame::TfrObrazekFrame(QWidget* aParent) : QGroupBox(tr("Obrázek:"), aParent) {
  setObjectName(QStringLiteral("eObrazek"));
  const auto zaskrtavatko = [this](const char* aJmeno, const QString& aText, const QString& aTip) {
    auto* c = new QCheckBox(aText, this);
    c->setObjectName(QString::fromLatin1(aJmeno));
    if (!aTip.isEmpty()) c->setToolTip(aTip);
    return c;
  };
  const auto akce = [this](const char* aJmeno, const QString& aText, const QString& aTip, QKeySequence aZkratka) {
    auto* a = new QAction(aText, this);
    a->setObjectName(QString::fromLatin1(aJmeno));
    a->setToolTip(aTip);
    a->setShortcut(aZkratka);
    // Limits the shortcuts to focus inside this frame, so F3 and Paste keep their meaning
    // elsewhere in the dialog. Such a context works only for an action added to the widget, hence
    // addAction.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return std::pair{a, b};
  };
  eSoubor = new QLineEdit(this);
  eSoubor->setObjectName(QStringLiteral("eSoubor"));
  eSoubor->setReadOnly(true);
  eSouborVlozeny = new QLineEdit(tr("(vložený)"), this);
  eSouborVlozeny->setObjectName(QStringLiteral("eSouborVlozeny"));
  eSouborVlozeny->setReadOnly(true);
  eUlozit = zaskrtavatko("eUlozit", tr("Uložit do projektu"),
                         tr("Pokud obrázek uložíte do projektu, může velmi výrazně vzrůst velikost projektu, ale "
                            "nemusíte pak distribuovat obrázek spolu s projektem"));
  eDodrzetProporce = zaskrtavatko("eDodrzetProporce", tr("Dodržet proporce"), QString());
  eAktualizovatPriOtevreni = zaskrtavatko(
      "eAktualizovatPriOtevreni", tr("Aktualizovat při otevření"),
      tr("Zapněte, pokud se při otevření projektu má program pokusit získat aktuální verzi obrázku ze souboru (jinak "
         "se použije kopie uložená v projektu)"));
  auto [otevrit, bOtevrit] =
      akce("aOtevrit", tr("Otevřít soubor s obrázkem"), tr("Otevřít soubor s obrázkem"), Qt::Key_F3);
  auto [vlozit, bVlozit] = akce("aVlozit", tr("Vložit"), tr("Vložit obrázek ze schránky"), QKeySequence::Paste);
  auto [aktualizovat, bAktualizovat] =
      akce("aAktualizovat", tr("Aktualizovat obrázek"), tr("Znovu načíst obrázek ze souboru"), QKeySequence());
  aOtevrit = otevrit;
  aVlozit = vlozit;
  aAktualizovat = aktualizovat;

  auto* m = new QGridLayout(this);
  m->addWidget(new QLabel(tr("Načíst ze souboru:"), this), 0, 0, 1, 3);
  m->addWidget(eSoubor, 1, 0, 1, 2);
  // Shares the grid cell with eSoubor; PovolAkce keeps just one of the two visible.
  m->addWidget(eSouborVlozeny, 1, 0, 1, 2);
  m->addWidget(bOtevrit, 1, 2);
  m->addWidget(bVlozit, 2, 0);
  m->addWidget(bAktualizovat, 2, 1);
  m->addWidget(eUlozit, 3, 0, 1, 3);
  m->addWidget(eAktualizovatPriOtevreni, 4, 0, 1, 3);
  m->addWidget(eDodrzetProporce, 5, 0, 1, 3);

  connect(aOtevrit, &QAction::triggered, this, [this] { aOtevritExecute(); });
  connect(aVlozit, &QAction::triggered, this, [this] { aVlozitExecute(); });
  connect(aAktualizovat, &QAction::triggered, this, [this] { aAktualizovatExecute(); });
  // Listens to clicked, which setChecked does not emit. After the write the controls are read back
  // from the holder, which also refreshes states that depend on another box, such as
  // eAktualizovatPriOtevreni on eUlozit.
  const auto priKliknuti = [this](QCheckBox* c, auto aZapis) {
    connect(c, &QCheckBox::clicked, this, [this, c, aZapis] {
      if (Programove) return;
      aZapis(c->isChecked());
      ZobrazNastaveni();
    });
  };
  priKliknuti(eUlozit, [this](bool b) { fVlozenyObrazek.SetUlozitDoProjektu(b); });
  priKliknuti(eAktualizovatPriOtevreni, [this](bool b) { fVlozenyObrazek.AktualizovatPriOtevreni = b; });
  // Of the three boxes only this one reports a change to the host through PoZmene.
  priKliknuti(eDodrzetProporce, [this](bool b) {
    fVlozenyObrazek.DodrzetProporce = b;
    Zmeneno();
  });
  // The paste follows the clipboard.
  tmSchranka = new QTimer(this);
  // PovolAkce runs whole at every tick, nearly seven times a second, so it has to stay cheap and
  // free of side effects beyond enabling and showing.
  tmSchranka->setInterval(150);
  connect(tmSchranka, &QTimer::timeout, this, [this] { PovolAkce(); });
  tmSchranka->start();
  ZobrazNastaveni();
}

void TfrObrazekFrame::Enable(Boolean aEnabled) {
  IsEnabled = aEnabled;
  PovolAkce();
}

void TfrObrazekFrame::NastavFormaty(Boolean aSmiVlozitMetafile, Boolean aSmiVlozitBitmapu) {
  SmiVlozitMetafile = aSmiVlozitMetafile;
  SmiVlozitBitmapu = aSmiVlozitBitmapu;
  PovolAkce();
}

// Loading is not reported as a change: PoZmene is not called and AktualizovatPriZavreni keeps its
// value.
void TfrObrazekFrame::Nastav(const tVlozenyObrazek& aZdroj) {
  fVlozenyObrazek = aZdroj;
  ZobrazNastaveni();
}

void TfrObrazekFrame::ZiskejNastaveni(tVlozenyObrazek& aCil) const { aCil = fVlozenyObrazek; }

// A format counts only when the host allows it. With metafiles alone allowed, a clipboard holding
// just a bitmap gives false.
Boolean TfrObrazekFrame::LzeVlozit(const QMimeData* aData) const {
  if (!IsEnabled || !aData) return false;
  return (SmiVlozitMetafile && !MetafileZeSchranky(aData).isEmpty()) || (SmiVlozitBitmapu && aData->hasImage());
}

// Type tvoZadny means the picture is not a pasted one, so only then do the file name, storing and
// refreshing apply. It reads the checked state of eUlozit, so the boxes must be set before this
// runs, as ZobrazNastaveni does.
void TfrObrazekFrame::PovolAkce() {
  const Boolean zeSouboru = fVlozenyObrazek.TypVlozenehoObrazku() == tvoZadny;
  setEnabled(IsEnabled);
  // Once a refresh is asked for or a picture is pasted, asking again is pointless, so the action
  // goes grey.
  aAktualizovat->setEnabled(IsEnabled && !AktualizovatPriZavreni && zeSouboru);
  eAktualizovatPriOtevreni->setEnabled(IsEnabled && eUlozit->isChecked() && zeSouboru);
  eUlozit->setEnabled(IsEnabled && zeSouboru);
  eSoubor->setEnabled(IsEnabled && zeSouboru);
  eSoubor->setVisible(zeSouboru);
  eSouborVlozeny->setVisible(!zeSouboru);
  eDodrzetProporce->setEnabled(IsEnabled);
  aOtevrit->setEnabled(IsEnabled);
  aVlozit->setEnabled(tNabidkaSchranky::Dej().MuzeNabizet([this](const QMimeData& d) { return LzeVlozit(&d); }));
}

void TfrObrazekFrame::ZobrazNastaveni() {
  Programove = true;
  eSoubor->setText(fVlozenyObrazek.Soubor());
  eUlozit->setChecked(fVlozenyObrazek.UlozitDoProjektu());
  eAktualizovatPriOtevreni->setChecked(fVlozenyObrazek.AktualizovatPriOtevreni);
  eDodrzetProporce->setChecked(fVlozenyObrazek.DodrzetProporce);
  Programove = false;
  PovolAkce();
}

void TfrObrazekFrame::Zmeneno() {
  if (PoZmene) PoZmene();
}

void TfrObrazekFrame::aOtevritExecute() {
  const QString zacatek = eSoubor->text();
  const QString soubor = QFileDialog::getOpenFileName(this, tr("Otevření obrázku"), zacatek, FiltrObrazku());
  // A cancelled dialog returns an empty name and leaves everything as it was.
  if (!soubor.isEmpty()) OtevriSoubor(soubor);
}

// Callers put the new source into the holder first and pass the copy made before that. On failure
// Abort leaves the caller too, so whatever follows this call runs only for an accepted picture.
void TfrObrazekFrame::PripravNovy(const tVlozenyObrazek& aPredtim) {
  Boolean chyba = false;
  try {
    fVlozenyObrazek.PripravSCekanim({});
    tObrazek* obrazek = fVlozenyObrazek.DejObrazekAZamkni(true, nullptr, {});
    chyba = OhlasChybuObrazku(obrazek);
    // The lock taken by DejObrazekAZamkni has to be released before the holder may be overwritten
    // with aPredtim below.
    fVlozenyObrazek.OdemkniObrazek(obrazek);
  } catch (const EAbort&) {
    chyba = true;
  }
  if (!chyba) return;
  fVlozenyObrazek = aPredtim;
  ZobrazNastaveni();
  Abort();
}

void TfrObrazekFrame::OtevriSoubor(const QString& aSoubor) {
  const tVlozenyObrazek predtim = fVlozenyObrazek;
  fVlozenyObrazek.SetSoubor(aSoubor);
  PripravNovy(predtim);
  ZobrazNastaveni();
  Zmeneno();
  PovolAkce();
  eSoubor->setFocus();
}

void TfrObrazekFrame::aVlozitExecute() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // Checked again because the clipboard can change between two timer ticks, and the method can be
  // called without the action.
  if (!LzeVlozit(data)) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  const tVlozenyObrazek predtim = fVlozenyObrazek;
  try {
    // When the clipboard offers both and the host allows both, the metafile wins over the bitmap.
    const QByteArray emf = SmiVlozitMetafile ? MetafileZeSchranky(data) : QByteArray();
    if (!emf.isEmpty()) {
      const TMetafile metafile(emf);
      Integer w = 0, h = 0;
      SpoctiVelikostMetafile(metafile, DpiVlozeni, MaxPxVlozeni, w, h);
      const tZakodovanyObrazek o = MetafileNaMensiObrazek(metafile, w, h);
      if (!o.Data.isEmpty()) {
        fVlozenyObrazek.NastavRawData(tvoRastr, Bajty(o.Data));
        fVlozenyObrazek.NastavPuvodniRozmery(metafile.MMWidth(), metafile.MMHeight());
      }
    } else {
      // Taken as it stands: a 1-bit scan stays 1 bit per pixel.
      fVlozenyObrazek.NastavRawData(tvoRastr, Bajty(BitmapaZeSchranky(qvariant_cast<QImage>(data->imageData()))));
      // Replaces the size left by an earlier picture; a clipboard bitmap brings none of its own
      // here.
      fVlozenyObrazek.NastavPuvodniRozmery(0, 0);
    }
    PripravNovy(predtim);
    AktualizovatPriZavreni = true;
    ZobrazNastaveni();
    Zmeneno();
  } catch (...) {
    // Also reached by the EAbort from PripravNovy, so the hourglass does not outlive a cancelled
    // or failed paste.
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
}

// Takes the same path as a paste, with the source size given in millimetres: a 210 by 297 mm page
// is stored as 21000 by 29700. The size is set after PripravNovy, so only an accepted picture
// receives it.
void TfrObrazekFrame::VlozGraphic(const tZakodovanyObrazek& aZdroj, Double aPuvodniSirkaMm, Double aPuvodniVyskaMm) {
  const tVlozenyObrazek predtim = fVlozenyObrazek;
  fVlozenyObrazek.NastavRawData(tvoRastr, Bajty(aZdroj.Data));
  PripravNovy(predtim);
  // Hundredths of a millimetre.
  fVlozenyObrazek.NastavPuvodniRozmery(static_cast<Integer>(std::nearbyint(aPuvodniSirkaMm * 100)),
                                       static_cast<Integer>(std::nearbyint(aPuvodniVyskaMm * 100)));
  AktualizovatPriZavreni = true;
  ZobrazNastaveni();
  Zmeneno();
}

// Reads nothing now. It only raises the flag for the host, and PovolAkce then greys this action.
void TfrObrazekFrame::aAktualizovatExecute() {
  AktualizovatPriZavreni = true;
  PovolAkce();
  ZobrazZpravu(tr("Obrázek bude aktualizován po potvrzení změn."));
}
