/*
 * Loads a picture, previews it as repeating tiles and, on OK, saves it as a bitmap and fills the
 * caller's texture definition. Nastav() has to run before the dialog is shown, because it stores
 * the definition and the new-or-edit flag that the later steps depend on. An edited texture is
 * loaded right there; for a new one showEvent() queues the file choice, which checks the size and
 * then loads. Both ways leave the picture in Obr, which the height calculation, the preview and
 * aOkExecute() share and test before use.
 */
#include "widgets/TexturaVlastniForm.h"

#include "canvas/MezObrazku.h"
#include "canvas/Obrazek.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "widgets/FiltrObrazku.h"
#include "widgets/MrizkaBarev.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Both limits are inclusive. The message in KontrolaRozmeru() spells out 8 and 8192 as text, so a
// change here has to be made there too.
constexpr int NejmensiRozmer = 8, NejvetsiRozmer = 8192;

// The dash stands in the label until NactiVybranyObrazek() replaces it with a size. The parent
// widget owns the label.
QLabel* Pomlcka(QWidget* aRodic, const char* aJmeno) {
  auto* l = new QLabel(QStringLiteral("-"), aRodic);
  l->setObjectName(QLatin1String(aJmeno));
  return l;
}

}  // namespace

TTexturaVlastniForm::TTexturaVlastniForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Vlastní textura"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(803, 544);
  setMinimumSize(550, 400);
  btnOk->setDefault(true);

  eSoubor = new QLineEdit(pHlavni);
  eSoubor->setObjectName(QStringLiteral("eSoubor"));
  eSoubor->setToolTip(tr("Soubor, ve kterém bude textura uložena v datové složce programu"));
  eNazev = new QLineEdit(pHlavni);
  eNazev->setObjectName(QStringLiteral("eNazev"));
  eNazev->setToolTip(tr("Název textury"));
  eKategorie = new QComboBox(pHlavni);
  eKategorie->setObjectName(QStringLiteral("eKategorie"));
  eKategorie->setEditable(true);
  eKategorie->setToolTip(
      tr("Kategorii vyberte ze seznamu již použitých kategorií, nebo napište ručně"));
  eSirka = new QLineEdit(pHlavni);
  eSirka->setObjectName(QStringLiteral("eSirka"));
  eSirka->setToolTip(tr("Zadejte, jaká je skutečná šířka (v metrech) jedné \"dlaždice\" textury"));
  eVyska = new QLineEdit(pHlavni);
  eVyska->setObjectName(QStringLiteral("eVyska"));
  eVyska->setReadOnly(true);
  eVyska->setToolTip(tr("Skutečná výška (v metrech) jedné \"dlaždice\" textury"));
  eSirkaPuvodni = Pomlcka(pHlavni, "eSirkaPuvodni");
  eVyskaPuvodni = Pomlcka(pHlavni, "eVyskaPuvodni");
  eSirkaNova = Pomlcka(pHlavni, "eSirkaNova");
  eVyskaNova = Pomlcka(pHlavni, "eVyskaNova");
  eSouborPuvodni = new QLineEdit(pHlavni);
  eSouborPuvodni->setObjectName(QStringLiteral("eSouborPuvodni"));
  eSouborPuvodni->setEnabled(false);
  eFormat = new QComboBox(pHlavni);
  eFormat->setObjectName(QStringLiteral("eFormat"));
  eFormat->addItems({tr(".BMP (větší soubor, kvalitnější)"),
                     tr(".JPG (menší soubor, ztrátová komprese)")});
  eFormat->setToolTip(tr("Formát, ve kterém bude textura uložena"));
  eFormat->setEnabled(false);
  pbNahled = new tKresliciPanel(pHlavni);
  pbNahled->setObjectName(QStringLiteral("pbNahled"));
  pbNahled->setCursor(Qt::PointingHandCursor);
  pbNahled->Kresli = [this](QPainter& p) { KresliNahled(p); };
  // The tile origin moves by the difference from the last reported point. With the origin at (20,
  // 20), a last point of (100, 50) and a new one of (130, 45), holding the left button gives (50,
  // 15). The point is stored even when nothing moves, so the next difference starts from it.
  pbNahled->PriTazeni = [this](QPoint aBod) {
    // A press only remembers the point; a move shifts the tiles with it.
    if (QApplication::mouseButtons() & Qt::LeftButton && (aBod.x() != PosunStartX || aBod.y() != PosunStartY)) {
      TexturaStartX += aBod.x() - PosunStartX;
      TexturaStartY += aBod.y() - PosunStartY;
      pbNahled->update();
    }
    PosunStartX = aBod.x();
    PosunStartY = aBod.y();
  };

  auto* udaje = new QFormLayout;
  udaje->addRow(tr("Umístění:"), eSoubor);
  udaje->addRow(tr("Název:"), eNazev);
  udaje->addRow(tr("Kategorie:"), eKategorie);
  udaje->addRow(tr("Šířka textury v metrech:"), eSirka);
  udaje->addRow(tr("Výška textury v metrech:"), eVyska);
  udaje->addRow(tr("Původní šířka [px]:"), eSirkaPuvodni);
  udaje->addRow(tr("Původní výška [px]:"), eVyskaPuvodni);
  udaje->addRow(tr("Nová šířka [px]:"), eSirkaNova);
  udaje->addRow(tr("Nová výška [px]:"), eVyskaNova);
  udaje->addRow(tr("Původní umístění:"), eSouborPuvodni);
  udaje->addRow(tr("Uložit ve formátu:"), eFormat);
  auto* hlavni = new QHBoxLayout(pHlavni);
  hlavni->addLayout(udaje);
  hlavni->addWidget(pbNahled, 1);

  QStringList kategorie;
  DefiniceVlastnichTextur().DejKategorie(&kategorie);
  eKategorie->addItems(kategorie);
  // Adding items to an empty combo box selects the first one. Clearing the selection leaves the
  // category blank, so that the check in aOkExecute() can notice that none was given.
  eKategorie->setCurrentIndex(-1);
  // The signal also comes for setText(), so filling the width in Nastav() runs this before a
  // picture is loaded; the height is then cleared and worked out again after loading.
  connect(eSirka, &QLineEdit::textChanged, this, [this] { ZobrazVysku(); });
}

// Defined here because the header only declares tObrazek, and destroying the unique_ptr needs the
// complete type.
TTexturaVlastniForm::~TTexturaVlastniForm() = default;

// Keeps the pointer without taking ownership: the definition must outlive the dialog, as
// aOkExecute() writes through it. For a new texture the fields stay empty until a picture is
// chosen.
void TTexturaVlastniForm::Nastav(tDefiniceVlastniTextury* aVlastniTextura, bool aNovy) {
  VlastniTextura = aVlastniTextura;
  Novy = aNovy;
  if (Novy) return;
  eSouborPuvodni->setText(QStringLiteral("-"));
  eSoubor->setText(VlastniTextura->Soubor);
  eNazev->setText(VlastniTextura->Nazev);
  eKategorie->setCurrentText(VlastniTextura->Kategorie);
  eSirka->setText(FloatToStr(VlastniTextura->SirkaM));
  NactiVybranyObrazek();
}

void TTexturaVlastniForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The file name can be edited for a new texture only; for an existing one it also tells where
  // the picture is loaded from.
  eSoubor->setEnabled(Novy);
  ZobrazVysku();
  // The file-open dialog comes once this dialog is on the screen.
  if (Novy)
    QTimer::singleShot(0, this, [this] {
      // A cancelled choice, an aborted load and a refused size all return false, and each closes
      // the whole dialog as cancelled.
      if (!VyberObrazek()) NastavModalResult(mrCancel);
    });
}

bool TTexturaVlastniForm::VyberObrazek() {
  QFileDialog dialog(this, tr("Otevření obrázku"), QString(), FiltrObrazku());
  dialog.setObjectName(QStringLiteral("dlgOtevrit"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  const QString soubor = dialog.selectedFiles().constFirst();
  // The size rule holds for what the header states: a picture outside it is not decoded.
  int64_t w = 0, h = 0;
  // When the dimensions cannot be read from the file, this test is passed over and the check after
  // decoding decides.
  if (RozmeryObrazkuSouboru(soubor, w, h) && !KontrolaRozmeru(w, h)) return false;
  // Has to be set before loading, since NactiVybranyObrazek() takes the path of a new texture from
  // this field.
  eSouborPuvodni->setText(soubor);
  try {
    NactiVybranyObrazek();
  } catch (const EAbort&) {
    // Storno while a large picture loads: as if none had been chosen.
    return false;
  }
  if (!KontrolaRozmeru()) return false;
  const QString volne = DejVolneJmenoVlastniTextury(eSouborPuvodni->text());
  // Whatever the source format, the suggested name ends in .bmp. Only the last suffix is replaced:
  // a free name of "zed.stara.jpg" becomes "zed.stara.bmp".
  eSoubor->setText(QFileInfo(volne).completeBaseName() + QStringLiteral(".bmp")); // NOI18N: a file name
  eSoubor->selectAll();
  eSoubor->setFocus();
  return true;
}

void TTexturaVlastniForm::NactiVybranyObrazek() {
  // The old picture is released first, so it does not occupy memory beside the new one. If loading
  // is aborted by an exception, Obr stays empty.
  Obr.reset();
  const QString soubor =
      Novy ? eSouborPuvodni->text() : SlozkyTextur.VlastniTextury() + VlastniTextura->Soubor;
  tHlavickaObrazku hlavicka;
  int64_t bajtu = 0;
  HlavickaObrazkuSouboru(soubor, hlavicka, &bajtu);
  // The result is collected in a local pointer and reaches Obr only after decoding has ended, so a
  // repaint in the meantime finds no picture.
  std::unique_ptr<tObrazek> obrazek;
  DekodujSCekanim(hlavicka, bajtu, TextCekaniNaObrazek(soubor),
                  [&] { obrazek = std::make_unique<tObrazek>(soubor, false, 0, 0, false, 0, 255, false, 0); });
  Obr = std::move(obrazek);
  if (!OhlasChybuObrazku(Obr.get())) {
    eSirkaNova->setText(QString::number(Obr->Width()));
    eVyskaNova->setText(QString::number(Obr->Height()));
    // An edited texture is loaded from its stored copy, so the size of the original picture is
    // shown as unknown.
    eSirkaPuvodni->setText(Novy ? QString::number(Obr->Width()) : QStringLiteral("?"));
    eVyskaPuvodni->setText(Novy ? QString::number(Obr->Height()) : QStringLiteral("?"));
  }
  ZobrazVysku();
  pbNahled->update();
}

bool TTexturaVlastniForm::KontrolaRozmeru() {
  // An absent or zero-sized picture is refused without the message about the range.
  if (!Obr || Obr->Width() == 0 || Obr->Height() == 0) return false;
  return KontrolaRozmeru(Obr->Width(), Obr->Height());
}

bool TTexturaVlastniForm::KontrolaRozmeru(int64_t aSirka, int64_t aVyska) {
  if (aSirka < NejmensiRozmer || aVyska < NejmensiRozmer || aSirka > NejvetsiRozmer || aVyska > NejvetsiRozmer) {
    ZobrazZpravu(Format(tr("Šířka (%0:d) i výška (%1:d) textury v pixelech musí být v rozmezí od 8 do 8192."),
                        {aSirka, aVyska}));
    return false;
  }
  return true;
}

// Keeps the proportions of the picture: a width of 2.5 m with 500 x 300 pixels gives 2.5 * 300 /
// 500 = 1.5 m. Without a picture or a readable number the height is left blank, which also rules
// out dividing by zero.
void TTexturaVlastniForm::ZobrazVysku() {
  double sirka = 0;
  if (!Obr || Obr->Width() <= 0 || !TryZadaneCislo(eSirka->text().trimmed(), sirka)) {
    eVyska->clear();
    return;
  }
  eVyska->setText(FloatToStrF(sirka * Obr->Height() / Obr->Width(), ffGeneral, 7, 0));
}

void TTexturaVlastniForm::KresliNahled(QPainter& p) {
  p.fillRect(pbNahled->rect(), palette().color(QPalette::Window));
  if (!Obr || !Obr->JePlatny()) return;
  Obr->FillRect(p, pbNahled->rect(), TexturaStartX, TexturaStartY);
  const int x = TexturaStartX, y = TexturaStartY, w = Obr->Width(), h = Obr->Height();
  // XOR with white inverts the pixels beneath, so the marks stand out on light and dark textures
  // alike.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(Qt::white);
  // Brackets above and to the left mark one tile. For x = 20, y = 20, w = 100 the upper one runs
  // from (20, 15) up to y = 10, across to x = 119, the last column of the tile, and back down to y
  // = 15.
  p.drawPolyline(QPolygon({QPoint(x, y - 5), QPoint(x, y - 10), QPoint(x + w - 1, y - 10), QPoint(x + w - 1, y - 5)}));
  p.drawPolyline(QPolygon({QPoint(x - 5, y), QPoint(x - 10, y), QPoint(x - 10, y + h - 1), QPoint(x - 5, y + h - 1)}));
}

void TTexturaVlastniForm::aOkExecute() {
  const QString soubor = eSoubor->text().trimmed(), nazev = eNazev->text().trimmed();
  const QString kategorie = eKategorie->currentText().trimmed();
  if (soubor.isEmpty() || nazev.isEmpty() || kategorie.isEmpty() || eSirka->text().trimmed().isEmpty())
    ZobrazZpravuAPrerus(tr("Umístění, název, kategorie i šířka musí být vyplněny."));
  // A zero, negative or smaller width is raised to 0.01 m.
  const double sirka = std::max(DesetinneCisloZEditu(eSirka), 0.01);
  if (Obr && Obr->JePlatny()) {
    QDir().mkpath(SlozkyTextur.VlastniTextury());
    Obr->SaveAsBmp(SlozkyTextur.VlastniTextury() + soubor);
  }
  // The fields are set before AktualniUid() is called on this same object.
  VlastniTextura->Soubor = soubor;
  VlastniTextura->Nazev = nazev;
  VlastniTextura->Kategorie = kategorie;
  VlastniTextura->SirkaM = sirka;
  // Computed afresh from the numbers, not read from eVyska, whose text is rounded to seven digits.
  // Without a picture the tile is taken as square.
  VlastniTextura->VyskaM = Obr && Obr->Width() > 0 ? sirka * Obr->Height() / Obr->Width() : sirka;
  const TBytes uid = VlastniTextura->AktualniUid();
  // A result of one byte or none counts as a failed save.
  if (uid.size() <= 1)
    ZobrazZpravuAPrerus(tr("Převod obrázku do cílové složky a zvoleného formátu se nezdařil."));
  const tDefiniceVlastniTextury* jina = DefiniceVlastnichTextur().NajdiPodleUid(uid);
  // An edited texture may find itself under its own uid, which is no duplicate.
  if (jina && jina != VlastniTextura) {
    ZobrazZpravu(Format(tr("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie "
                                       "\"%0:s\", název \"%1:s\")."),
                        {jina->Kategorie, jina->Nazev}));
    // A refused picture leaves no new file behind; an edited texture keeps its own.
    if (Novy) QFile::remove(SlozkyTextur.VlastniTextury() + soubor);
    NastavModalResult(mrCancel);
    return;
  }
  NastavModalResult(mrOk);
}
