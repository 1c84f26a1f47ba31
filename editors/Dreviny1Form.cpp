/*
 * Edits one plant record through working copies and saves it when the dialog closes or when the 3D
 * model editor needs the saved state. Nastav comes first: it keeps a pointer to the caller's
 * record in d and copies that record into w and kopie. ZobrazDrevinu fills the controls from a
 * record and PrevezmiZmeny reads them back, while subsidiary dialogs and painted boxes work on w
 * directly. The closing paths compare the result with *d, and UlozZmeny writes the record, the
 * note and a copied 3D model. Two flags guard the reading: fNastaveno says that a record is
 * loaded, Nastavuje that the controls are just being filled.
 */
#include "editors/Dreviny1Form.h"
#include "editors/VlastniFotkaForm.h"
#include "databanks/KresleniDrevin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "core/CislaZEditu.h"
#include "core/Slozky.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/Vdf2Kresba.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "editors/StrankyDrevin.h"
#include "gl3d/GlCanvas.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/ModelyStromuCache.h"
#include "plantlook/NoveKresbyVyberForm.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/PosuvnaPlocha.h"

namespace {

// Compares raw bytes, padding included. This holds only while tDrevina stays a plain block of
// data: a member keeping its content behind a pointer would be compared by address, not by
// content.
bool StejneZaznamy(const tDrevina& a, const tDrevina& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Trailing empty lines go, from the last backwards, but never the first line.
void OdstranPrazdneKoncoveRadky(QPlainTextEdit& aMemo) {
  // Splitting an empty text gives one empty line, so the list has at least one item and back() is
  // valid. "a\n\n" gives "a", "", "" and ends as "a".
  QStringList radky = aMemo.toPlainText().split(u'\n');
  const qsizetype puvodne = radky.size();
  while (radky.size() > 1 && radky.back().isEmpty()) radky.removeLast();
  // The text is set only when something was cut, because setPlainText throws away the memo's undo
  // history and moves the cursor.
  if (radky.size() != puvodne) aMemo.setPlainText(radky.join(u'\n'));
}

// The memo's lines, each ended by CR LF.
QString TextPoznamky(const QPlainTextEdit& aMemo) {
  const QString text = aMemo.toPlainText();
  // An empty memo gives an empty note, not a lone CR LF. Otherwise "a\nb" becomes "a\r\nb\r\n",
  // and ZobrazDrevinu takes that last line end off again.
  if (text.isEmpty()) return {};
  return text.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

// The order of building matters: the actions exist before the pages, whose buttons and clicks use
// them, and the pages before PripojKresby and PripojKresby3D, which wire the panels the pages
// made.
TDreviny1Form::TDreviny1Form(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("Dreviny1Form"));
  setWindowTitle(tr("Vlastnosti rostliny"));
  dLat = PojmenovanyEdit(QStringLiteral("dLat"));
  dCes = PojmenovanyEdit(QStringLiteral("dCes"));
  dAutor = PojmenovanyEdit(QStringLiteral("dAutor"));
  auto* hlavicka = new QGridLayout;
  hlavicka->addWidget(new QLabel(tr("Vědecký název:")), 0, 0);
  hlavicka->addWidget(dLat, 0, 1);
  hlavicka->addWidget(new QLabel(tr("Autor:")), 0, 2);
  hlavicka->addWidget(dAutor, 0, 3);
  hlavicka->addWidget(new QLabel(tr("Národní název:")), 1, 0);
  hlavicka->addWidget(dCes, 1, 1);
  hlavicka->setColumnStretch(1, 1);

  aPosunNahoru = VytvorAkci(this, "aPosunNahoru", tr("&Předchozí rostlina"), tr("Zobrazit předchozí rostlinu"));
  aPosunDolu = VytvorAkci(this, "aPosunDolu", tr("&Následující rostlina"), tr("Zobrazit následující rostlinu"));
  aVratitZmeny = VytvorAkci(this, "aVratitZmeny", tr("Vrátit změny"), tr("Vzít zpět provedené změny"));
  aStaraKresbaVybrat = VytvorAkci(this, "aStaraKresbaVybrat", tr("Vybrat jinou kresbu..."));
  aStaraKresbaVelkeOkno = VytvorAkci(this, "aStaraKresbaVelkeOkno", tr("Zobrazit &kresbu rostliny ve větším okně"));
  aStaraKresbaOdstranit = VytvorAkci(this, "aStaraKresbaOdstranit", tr("&Odstranit kresbu"));
  aModel3D = VytvorAkci(this, "aModel3D", tr("3D model"), tr("Upravit či vytvořit 3D model rostliny"));
  aModel3DOdstranit = VytvorAkci(this, "aModel3DOdstranit", tr("Odstranit 3D model"),
                                 tr("Odstranit 3D model (je možné použít jen u vlastních 3D modelů)"));
  aNovaKresbaVybrat = VytvorAkci(this, "aNovaKresbaVybrat", tr("Vybrat jinou kresbu..."));
  aNovaKresbaOdstranit = VytvorAkci(this, "aNovaKresbaOdstranit", tr("&Odstranit kresbu"));
  aTrvalkyVybratVzhled = VytvorAkci(this, "aTrvalkyVybratVzhled", tr("Vybrat vlastní vzhled pro 3D"));
  aTrvalkyOdstranitVzhled = VytvorAkci(this, "aTrvalkyOdstranitVzhled", tr("Odstranit vlastní vzhled pro 3D"));
  // The moves do not load the neighbour here. They close the dialog and leave the step, -1 or 1,
  // in PosunVDatabance.
  connect(aPosunNahoru, &QAction::triggered, this, SHlasenimChyb([this] { ZavriAPosun(-1); }));
  connect(aPosunDolu, &QAction::triggered, this, SHlasenimChyb([this] { ZavriAPosun(1); }));
  connect(aVratitZmeny, &QAction::triggered, this, SHlasenimChyb([this] { aVratitZmenyExecute(); }));
  connect(aStaraKresbaVybrat, &QAction::triggered, this, SHlasenimChyb([this] { VyberStarouKresbu(); }));
  connect(aStaraKresbaVelkeOkno, &QAction::triggered, this, SHlasenimChyb([this] { aStaraKresbaVelkeOknoExecute(); }));
  connect(aStaraKresbaOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { aStaraKresbaOdstranitExecute(); }));
  connect(aModel3D, &QAction::triggered, this, SHlasenimChyb([this] { aModel3DExecute(); }));
  connect(aModel3DOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { aModel3DOdstranitExecute(); }));

  StrankaVlastnosti = std::make_unique<tStrankaVlastnosti>();
  StrankaPouziti = std::make_unique<tStrankaPouziti>();
  StrankaOkruhu = std::make_unique<tStrankaOkruhu>();
  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  // Nastav shows and hides tabs by index: 0 to 3 belong to woody plants, 4 to 6 to perennials and
  // grasses, 7 and 8 to both. A tab inserted in between shifts those ranges.
  Pages->addTab(pgZakladni = VytvorZakladni(), tr("Základní vlastnosti"));
  // The tallest pages scroll on their own, so that every page, the own photos' buttons
  // too, shows whole on a laptop's screen.
  Pages->addTab(PosuvnaStranka(pgStanoviste = VytvorStanoviste()), tr("Stanovištní nároky"));
  Pages->addTab(StrankaVlastnosti->Stranka, tr("Vlastnosti"));
  Pages->addTab(StrankaPouziti->Stranka, tr("Použití"));
  Pages->addTab(pgTrvZakladni = VytvorTrvZakladni(), tr("Základní vlastnosti"));
  Pages->addTab(PosuvnaStranka(StrankaOkruhu->Stranka), tr("Stanovištní okruhy"));
  Pages->addTab(pgTrvVzhled = VytvorTrvVzhled(), tr("Vzhled ve 3D"));
  Pages->addTab(pgPoznamky = VytvorPoznamky(), tr("Vlastní poznámky"));
  // Own photos go to their collection at once, whatever OK or Storno of the editor.
  frVlastniFotka = new TfrVlastniFotkaFrame;
  frVlastniFotka->setObjectName(QStringLiteral("pgFotografie"));
  Pages->addTab(frVlastniFotka, tr("Vlastní fotografie"));
  // One number per tab, nine in tab order, so a new page needs its number at the same position.
  NastavKontextyStranek(*Pages, {14, 12, 13, 11, 225, 226, 351, 236, 235});
  // A woody plant until Nastav says otherwise.
  NastavKontextNapovedy(*this, 15);
  // Gives Nastav a page to select for either kind before done has remembered one.
  LastPageDr = pgZakladni;
  LastPageTr = pgTrvZakladni;
  PripojKresby();
  PripojKresby3D();

  auto* l = new QVBoxLayout(pHlavni);
  l->addLayout(hlavicka);
  l->addWidget(Pages, 1);
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, TlacitkoAkce(aPosunNahoru, pDolni));
  dole->insertWidget(1, TlacitkoAkce(aPosunDolu, pDolni));
  dole->insertWidget(2, TlacitkoAkce(aVratitZmeny, pDolni));
  btnOk->setText(tr("&OK"));
  // As tall as its tallest page where the screen allows.
  resize(QSize(760, 620).expandedTo(sizeHint()));
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
TDreviny1Form::~TDreviny1Form() = default;

QWidget* TDreviny1Form::VytvorPoznamky() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgPoznamky"));
  auto* text =
      new QLabel(tr("Zde můžete zapsat vlastní poznámky k rostlině. Tyto poznámky mohou být "
                    "později tištěny spolu se seznamem rostlin."));
  text->setWordWrap(true);
  ePopis = new QPlainTextEdit;
  ePopis->setObjectName(QStringLiteral("ePopis"));
  ePopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* l = new QVBoxLayout(s);
  l->addWidget(text);
  l->addWidget(ePopis, 1);
  return s;
}

// The caller's record must outlive the dialog's use of d, since a save writes into it. w collects
// the edits; kopie keeps the record as opened, and UlozZmeny leaves it alone, so
// aVratitZmenyExecute goes back to the opening state.
void TDreviny1Form::Nastav(tDrevina& ad, Integer aPoradiVDatabance, Integer aPolozkaZkopirovanaZPoradi,
                           bool aUpravujemeNovouRostlinu) {
  d = &ad;
  w = ad;
  kopie = ad;
  PoradiVDatabance = aPoradiVDatabance;
  PolozkaZkopirovanaZPoradi = aPolozkaZkopirovanaZPoradi;
  fUpravujemeNovouRostlinu = aUpravujemeNovouRostlinu;
  // Both the store and the plant's entry in it may be missing; either case gives an empty note.
  const tVlastniUdajORostline* u = VlastniUdajeORostlinach ? VlastniUdajeORostlinach->DejUdaj(w) : nullptr;
  wPopis = u ? u->Popis : QString();
  KopiePopis = wPopis;
  JeDrevina = w.JeDrevina();
  // The mask drops the top bit of a 16-bit number, so that it fits a signed SmallInt: 0x8005
  // becomes 5. UlozZmeny masks the same way, so the note is written and deleted under matching
  // numbers.
  frVlastniFotka->NASTAV(static_cast<Byte>(DejZakladniTyp(w)), static_cast<SmallInt>(w.Cislo & 0x7FFF),
                         static_cast<SmallInt>(w.Zadal & 0x7FFF), w.DejNazevVedecky(), w.DejNazevCesky());
  setWindowTitle(NastavTextVZavorce(windowTitle(), JeDrevina ? tr("dřevina") : tr("trvalka/tráva")));
  NastavKontextNapovedy(*this, JeDrevina ? 15 : 224);
  // Visibility is settled before the page is selected, because hiding the current tab makes the
  // tab widget move to another one.
  for (int i = 0; i < 4; ++i) Pages->setTabVisible(i, JeDrevina);
  for (int i = 4; i < 7; ++i) Pages->setTabVisible(i, !JeDrevina);
  Pages->setCurrentWidget(JeDrevina ? LastPageDr : LastPageTr);
  NastavAkce();
  ZobrazDrevinu(w);
}

// Setting a control fires its change signals. While Nastavuje is true, PrevezmiZmeny returns at
// once and the handlers that check it do nothing, so half-filled controls are not read back into
// w. The former value is restored on both ways out, an exception included.
void TDreviny1Form::ZobrazDrevinu(const tDrevina& r) {
  fNastaveno = true;
  const bool puvodni = Nastavuje;
  Nastavuje = true;
  try {
    dLat->setText(r.DejNazevVedecky());
    dCes->setText(r.DejNazevCesky());
    dAutor->setText(r.DejAutora());
    if (JeDrevina) {
      // The growth curve is painted with these ages, and PrevezmiRozmery compares new ages with
      // them to decide on a repaint.
      stari = DejVekyRustoveKrivky(r);
      ZobrazZakladni(r);
      ZobrazStanoviste(r.Nar);
      StrankaVlastnosti->Zobraz(r.Vla);
      StrankaPouziti->Zobraz(r.Pou);
    } else {
      ZobrazTrvZakladni(r);
      StrankaOkruhu->Zobraz(r.TrvStan);
    }
    // The memo shows the note's lines without the line ends' carriage returns.
    QString popis = wPopis;
    // Just one final line end is cut, the one TextPoznamky adds: "a\r\nb\r\n" shows as "a\nb" and
    // reads back the same, so an untouched note does not look changed.
    popis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (popis.endsWith(u'\n')) popis.chop(1);
    ePopis->setPlainText(popis);
  } catch (...) {
    Nastavuje = puvodni;
    throw;
  }
  Nastavuje = puvodni;
}

// Before a record is loaded, after the dialog closed or during filling, r stays as it was. A bad
// number throws midway and leaves r partly filled, which is why the callers pass a temporary copy.
// Even then there is a side effect on the form: the memo loses its empty last lines and wPopis
// takes its text.
void TDreviny1Form::PrevezmiZmeny(tDrevina& r) {
  if (!fNastaveno || Nastavuje) return;
  r.NastavNazevVedecky(dLat->text());
  r.NastavNazevCesky(dCes->text());
  r.NastavAutora(dAutor->text());
  if (JeDrevina) {
    PrevezmiZakladni(r);
    PrevezmiStanoviste(r.Nar);
    StrankaVlastnosti->Prevezmi(r.Vla);
    StrankaPouziti->Prevezmi(r.Pou);
  } else {
    PrevezmiTrvZakladni(r);
    StrankaOkruhu->Prevezmi(r.TrvStan);
    // The perennial's drawing has no control of its own; its choice lives in w. A caller that
    // starts from *d would lose it without this line.
    r.TrvKresba.IdKresby = w.TrvKresba.IdKresby;
  }
  OdstranPrazdneKoncoveRadky(*ePopis);
  wPopis = TextPoznamky(*ePopis);
}

// Starts from w, not from *d, so that edits written straight into w, such as a chosen drawing,
// count too. Needs d set, and lets the exception of a bad number through; aStornoExecute relies on
// that.
bool TDreviny1Form::JsouZmeny() {
  tDrevina t = w;
  PrevezmiZmeny(t);
  return !StejneZaznamy(t, *d);
}

// s is 0 for OK and -1 or 1 for the moves. It is stored only after PrevezmiZmeny succeeded, so a
// bad number leaves the dialog open with the earlier step.
void TDreviny1Form::ZavriAPosun(Integer s) {
  tDrevina t = *d;
  PrevezmiZmeny(t);
  PosunVDatabance = s;
  // The note is not part of the record and is compared separately; wPopis is current here because
  // PrevezmiZmeny has just refreshed it.
  if (!StejneZaznamy(t, *d) || wPopis != KopiePopis) {
    UlozZmeny();
    NastavModalResult(mrOk);
  } else {
    NastavModalResult(mrCancel);
  }
}

// Runs on closing and also before the 3D model editor, with the dialog staying open. The name is
// checked before the first write, so a refused record changes neither *d nor the databank.
void TDreviny1Form::UlozZmeny() {
  tDrevina t = *d;
  PrevezmiZmeny(t);
  // Forgetting the source keeps a later save from copying its model again over one the user has
  // edited in the meantime.
  const auto nakonec = [this] { PolozkaZkopirovanaZPoradi = -1; };
  try {
    if (!StejneZaznamy(t, *d) || wPopis != KopiePopis) {
      // A record the databank cannot find by name is no use: the name is asked for.
      if (t.DejNazevVedecky().trimmed().isEmpty()) {
        // The focus moves first, so that the user can type the name as soon as the message is
        // closed.
        NastavFokusBezChyby(dLat);
        throw Exception(tr("Zadejte vědecký název rostliny."));
      }
      *d = t;
      // The databank is written before the plant's cached drawing is dropped, so that a drawing
      // fetched afterwards comes from the new record.
      Dreviny->WStrom(PoradiVDatabance, t);
      // The plant's 3D drawing may be another one now.
      KresbyVdf2().OdstranPolozkyProRostlinu(PoradiVDatabance);
      if (VlastniUdajeORostlinach) {
        // A note of mere white space counts as none and deletes the plant's entry; otherwise the
        // store takes ownership of a newly built one.
        if (!wPopis.trimmed().isEmpty()) {
          auto u = std::make_unique<tVlastniUdajORostline>();
          u->Skupina = static_cast<Byte>(DejZakladniTyp(w));
          u->Cislo = static_cast<SmallInt>(t.Cislo & 0x7FFF);
          u->Zadal = static_cast<SmallInt>(t.Zadal & 0x7FFF);
          u->Popis = wPopis;
          VlastniUdajeORostlinach->WriteItem(std::move(u));
        } else {
          VlastniUdajeORostlinach->DeleteItem(static_cast<Byte>(DejZakladniTyp(w)), static_cast<SmallInt>(t.Cislo & 0x7FFF),
                                              static_cast<SmallInt>(t.Zadal & 0x7FFF));
        }
      }
      // The saved note becomes the new base for comparison, so closing after a save for the model
      // editor does not take it for a change.
      KopiePopis = wPopis;
      // Confirmed now, kept now: not first when the program ends, which a crash may prevent.
      Dreviny->Uloz();
      if (VlastniUdajeORostlinach && VlastniUdajeORostlinach->Zmeneno())
        VlastniUdajeORostlinach->Zapis(SouborPoznamekKRostlinam());
    }
    // A record made as a copy also gets the source plant's model, -1 meaning no source. The file
    // name is formed from *d, so this must follow the assignment of t above.
    if (PolozkaZkopirovanaZPoradi >= 0) {
      tDrevina zdroj;
      Dreviny->RStrom(PolozkaZkopirovanaZPoradi, zdroj);
      tModelyStromuDefiniceCachePolozka polozka(zdroj.Zadal & 0x7FFF, zdroj.Cislo & 0x7FFF, nullptr);
      if (polozka.NactiZeSouboru(true) && polozka.Definice) {
        polozka.Definice->UlozDoSouboru(
            tModelStromuDefinice::SouborVlastnihoModelu(tModelStromuDefinice::NazevSouboruSModelem(*d)));
      }
    }
  } catch (...) {
    nakonec();
    throw;
  }
  nakonec();
}

// The name comes from the saved record where there is one, so unsaved edits in the controls do not
// lead to another file.
QString TDreviny1Form::DejSouborVlastnihoModelu() const {
  return tModelStromuDefinice::SouborVlastnihoModelu(tModelStromuDefinice::NazevSouboruSModelem(d ? *d : w));
}

void TDreviny1Form::NastavAkce() {
  aPosunNahoru->setEnabled(!fUpravujemeNovouRostlinu);
  aPosunDolu->setEnabled(!fUpravujemeNovouRostlinu);
  // Looks at the disk on each call, so NastavAkce has to run again after the model file may have
  // appeared or gone.
  aModel3DOdstranit->setEnabled(JeDrevina && d && QFile::exists(DejSouborVlastnihoModelu()));
  aTrvalkyVybratVzhled->setEnabled(!JeDrevina);
  aTrvalkyOdstranitVzhled->setEnabled(!JeDrevina && w.TrvKresba.IdKresby != 0);
}

void TDreviny1Form::aOkExecute() { ZavriAPosun(0); }

void TDreviny1Form::aStornoExecute() {
  // A number that cannot be read counts as a change: the user is asked, not held back.
  bool zmeny = true;
  try {
    zmeny = JsouZmeny();
  } catch (const Exception&) {
  }
  // An answer other than yes (1) keeps the dialog open with its edits.
  if (zmeny && OtazkaAnoNe(tr("Opravdu chcete zrušit provedené změny?")) != 1) return;
  NastavModalResult(mrCancel);
}

void TDreviny1Form::done(int aVysledek) {
  (JeDrevina ? LastPageDr : LastPageTr) = Pages->currentWidget();
  fUpravujemeNovouRostlinu = false;
  // From here on the controls are no longer read and the plant previews paint just their
  // background, until Nastav loads a record again.
  fNastaveno = false;
  GlPlatnoDreviny.reset();
  GlPlatnoTrvalky.reset();
  TVzorBezPaneluOkForm::done(aVysledek);
}

void TDreviny1Form::aVratitZmenyExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete vrátit všechny původní hodnoty?")) != 1) return;
  // w goes back first, since the painted boxes draw from it. They are repainted explicitly because
  // filling the controls does not redraw them all.
  w = kopie;
  ZobrazDrevinu(w);
  PrekresliObrazky();
  NastavAkce();
}

// The model editor works on *d, so pending edits must be saved first; a refusal stops here, and a
// failed save throws before the editor opens.
void TDreviny1Form::aModel3DExecute() {
  if (!d) return;
  if (JsouZmeny()) {
    if (OtazkaAnoNe(tr("Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?")) != 1)
      return;
    UlozZmeny();
  }
  UpravModelStromu(this, d);
  // The editor may have saved the plant's own model.
  NastavAkce();
}

void TDreviny1Form::aModel3DOdstranitExecute() {
  const QString soubor = DejSouborVlastnihoModelu();
  if (!QFile::exists(soubor)) return;
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit vlastní 3D model?")) != 1) return;
  QFile::remove(soubor);
  // The cached definition has to go with the file, or the removed model could still be served from
  // memory.
  DefiniceModeluStromu().OdstranPolozku(d->Zadal, d->Cislo, nullptr);
  NastavAkce();
}

void TDreviny1Form::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  ObnovNovouKresbu();
  // State left from the previous showing is cleared: with 0 the mix preview uses the first flower
  // swatch, and no old step remains for the caller.
  AktTrvBarva = 0;
  PosunVDatabance = 0;
  NastavAkce();
}

bool TDreviny1Form::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::KeyPress) {
    auto* prvek = qobject_cast<QWidget*>(aObjekt);
    auto* k = static_cast<QKeyEvent*>(aUdalost);
    const bool posun = k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown;
    // The note's memo keeps both keys for its own scrolling, including when the event comes to one
    // of its child widgets. Controls in other windows and keys with a modifier go on to the base
    // class.
    if (prvek && prvek->window() == this && posun && k->modifiers() == Qt::NoModifier && prvek != ePopis &&
        !ePopis->isAncestorOf(prvek)) {
      QAction* a = k->key() == Qt::Key_PageUp ? aPosunNahoru : aPosunDolu;
      if (a->isEnabled()) a->trigger();
      // The key is swallowed even while the move is disabled, so that the focused control does not
      // react to it instead.
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
