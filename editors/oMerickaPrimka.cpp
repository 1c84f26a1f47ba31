/*
 * Edits survey lines: name, font and number format for a selection, and the table of measured
 * points for a single line. The points are changed directly in the line while the dialog is open,
 * each one through a small modal dialog, and the table is rebuilt from them after every change.
 * Nastav therefore saves the points into BodyMem beforehand, and done reads them back when the
 * dialog ends without OK. The other fields reach the elements only in OKClick.
 */
#include "editors/oMerickaPrimka.h"

#include "core/CislaZEditu.h"
#include "core/SeznamPisem.h"
#include "core/Zpravy.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/MerickaPrimka.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TBodMerickePrimkyForm::TBodMerickePrimkyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Bod měřické přímky"));
  eX = new QLineEdit(pHlavni);
  eX->setObjectName(QStringLiteral("eX"));
  eY = new QLineEdit(pHlavni);
  eY->setObjectName(QStringLiteral("eY"));
  ePoznamka = new QLineEdit(pHlavni);
  ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  for (const auto& [popis, e] :
       std::initializer_list<std::pair<QString, QLineEdit*>>{{tr("Délka &kolmice (souřadnice X):"), eX},
                                                             {tr("&Staničení (souřadnice Y):"), eY},
                                                             {tr("&Poznámka:"), ePoznamka}}) {
    m->addWidget(new QLabel(popis, pHlavni), r, 0);
    m->addWidget(e, r++, 1);
  }
}

// Keeps only a pointer to the caller's point, which must stay alive and in place until the dialog
// closes. The stationing is selected and focused, so typing replaces it at once.
void TBodMerickePrimkyForm::Nastav(tBodMerickePrimky* aBod) {
  pBod = aBod;
  eX->setText(tBodMerickePrimky::FormatujCisloProEditaci(aBod->X));
  eY->setText(tBodMerickePrimky::FormatujCisloProEditaci(aBod->Y));
  ePoznamka->setText(aBod->Poznamka);
  eY->selectAll();
  eY->setFocus();
}

// The point is written here and nowhere else in this dialog, so closing it another way leaves the
// point as it was.
void TBodMerickePrimkyForm::aOkExecute() {
  const Double x = DesetinneCisloZEdituSUpravou(eX, true);
  const Double y = DesetinneCisloZEdituSUpravou(eY, true);
  if (pBod) {
    pBod->X = x;
    pBod->Y = y;
    pBod->Poznamka = ePoznamka->text().trimmed();
  }
  TVzorBezPaneluOkForm::aOkExecute();
}

TMerickaPrimkaForm::TMerickaPrimkaForm(QWidget* aParent) : TVecForm(tr("Měřická přímka"), aParent) {
  NastavKontextNapovedy(*this, 240);
  const auto edit = [this](const char* aJmeno) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
  };
  eNazev = edit("eNazev");
  eNazev->setFocus();
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  // Editable, so a font name that isn't in the list can be typed as well.
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  eVelikostPisma = edit("eVelikostPisma");
  ePocetDesetinnychMist = edit("ePocetDesetinnychMist");
  auto* gMetoda = new QGroupBox(tr("Způsob zaměření:"), pHlavni);
  auto* lm = new QVBoxLayout(gMetoda);
  eMetoda = new QRadioButton(tr("pravoúhlé souřadnice (ortogonální metoda)"), gMetoda);
  eMetoda->setChecked(true);
  lm->addWidget(eMetoda);
  lm->addWidget(new QRadioButton(tr("polární souřadnice (polární metoda)"), gMetoda));
  gMetoda->setEnabled(false);
  gBody = new QGroupBox(tr("Body měřické přímky (červeně jsou odlišeny body chybné - příliš vzdálené):"), pHlavni);
  grBody = new QTableWidget(0, 4, gBody);
  grBody->setObjectName(QStringLiteral("grBody"));
  grBody->setHorizontalHeaderLabels({tr("Č."), tr("Staničení"), tr("Kolmice"), tr("Poznámka")});
  grBody->verticalHeader()->hide();
  grBody->setSelectionBehavior(QAbstractItemView::SelectRows);
  grBody->setSelectionMode(QAbstractItemView::SingleSelection);
  // The cells are only a printed copy of the points; text typed into them would not reach the
  // line. Editing goes through aUpravitExecute.
  grBody->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grBody->setToolTip(tr("Poklepáním upravíte označený bod"));
  const int sirky[4] = {40, 72, 72, 299};
  for (int s = 0; s < 4; ++s) grBody->setColumnWidth(s, sirky[s]);
  // Wide enough for all four columns, also when the rows need the vertical scroll bar.
  grBody->setMinimumWidth(grBody->horizontalHeader()->length() + 2 * grBody->frameWidth() +
                          grBody->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grBody));
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"), tr("Přidat položku"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit"), QString());
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"), QString());
  aSeradit = VytvorAkci(this, "aSeradit", tr("Seřadit"),
                        tr("Seřadit body (body se jinak seřadí automaticky při zavření tohoto okna)"));
  aOdstranitVse = VytvorAkci(this, "aOdstranitVse", tr("Odstranit vše"), tr("Odstranit všechny body"));
  auto* lb = new QVBoxLayout(gBody);
  lb->addWidget(grBody);
  auto* tlacitka = new QHBoxLayout;
  // Each button takes its text and enabled state from its action, so Nastav has to switch only the
  // actions.
  for (QAction* a : {aPridat, aUpravit, aOdstranit, aSeradit, aOdstranitVse}) {
    auto* b = new QToolButton(gBody);
    b->setDefaultAction(a);
    tlacitka->addWidget(b);
  }
  lb->addLayout(tlacitka);

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  for (const auto& [popis, e] :
       std::initializer_list<std::pair<QString, QWidget*>>{{tr("Označení měřické přímky:"), eNazev},
                                                           {tr("&Písmo:"), ePismo},
                                                           {tr("&Velikost písma:"), eVelikostPisma},
                                                           {tr("Počet desetinných &míst:"), ePocetDesetinnychMist}}) {
    m->addWidget(new QLabel(popis, pHlavni), r, 0);
    m->addWidget(e, r++, 1);
  }
  m->addWidget(gMetoda, r++, 0, 1, 2);
  m->addWidget(gBody, r++, 0, 1, 2);

  connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
  connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
  connect(grBody, &QTableWidget::cellDoubleClicked, this, [this] { aUpravitExecute(); });
  connect(aOdstranit, &QAction::triggered, this, [this] { aOdstranitExecute(); });
  connect(aOdstranitVse, &QAction::triggered, this, [this] { aOdstranitVseExecute(); });
  connect(aSeradit, &QAction::triggered, this, [this] { aSeraditExecute(); });
}

TMerickaPrimkaForm::~TMerickaPrimkaForm() = default;

// Created on first use and then reused; as a child of this form it is deleted with it. Since it
// remembers the last point it was given, every use must call its Nastav before showing it.
TBodMerickePrimkyForm* TMerickaPrimkaForm::Bod() {
  if (!fBod) fBod = new TBodMerickePrimkyForm(this);
  return fBod;
}

void TMerickaPrimkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tMerickaPrimka> h(*this);
  // The table works with the first selected line. For an empty selection AktMP is null, and the
  // commands test for that before doing anything.
  AktMP = h.Prvky.empty() ? nullptr : h.Prvky.front();
  if (!AktMP) return;
  // Measured once here; ObnovBody compares the points with it to find those lying off the line.
  AktMpDelka = AktMP->DejDelkuMerickePrimky();
  const Boolean jedna = h.Prvky.size() == 1;
  // Points belong to one particular line, so with several lines selected these commands are
  // disabled and the whole group is hidden.
  for (QAction* a : {aPridat, aUpravit, aOdstranit, aOdstranitVse}) a->setEnabled(jedna);
  h.Text(eNazev, [](auto& m) { return m.Nazev; });
  h.TextCombo(ePismo, [](auto& m) { return m.Pismo; });
  h.Cislo(eVelikostPisma, [](auto& m) { return m.VelikostPisma; });
  h.Cislo(ePocetDesetinnychMist, [](auto& m) { return m.PocetDesetinnychMist; }, QStringLiteral("%d"));
  Obnovit = false;
  // The saved copy must be made before any command can change the points. Dropping the old content
  // first keeps the points of an earlier use out of it.
  BodyMem.SetSize(0);
  AktMP->UlozBodyMerickePrimky(BodyMem);
  BodyMem.SetPosition(0);
  gBody->setVisible(jedna);
  ObnovBody();
}

// Row i always shows Body[i], and the edit and remove commands use the row number as an index.
// Sorting only the table would make them hit the wrong point.
void TMerickaPrimkaForm::ObnovBody() {
  if (!AktMP) return;
  // A line without points still shows one empty row under the headers.
  grBody->setRowCount(std::max(1, static_cast<int>(AktMP->Body.size())));
  grBody->clearContents();
  for (int i = 0; i < static_cast<int>(AktMP->Body.size()); ++i) {
    const tBodMerickePrimky& b = AktMP->Body[static_cast<size_t>(i)];
    // Both ends of the line are valid: at a length of 50, stationing 0 and 50 are fine, while
    // 50.01 and -1 are shown in red.
    const Boolean chybny = b.Y > AktMpDelka || b.Y < 0;
    // Stationing comes before the perpendicular, so Y stands to the left of X, as in the headers.
    const QString texty[4] = {QString::number(i + 1), tBodMerickePrimky::FormatujCisloProEditaci(b.Y),
                              tBodMerickePrimky::FormatujCisloProEditaci(b.X), b.Poznamka};
    for (int s = 0; s < 4; ++s) {
      auto* polozka = new QTableWidgetItem(texty[s]);
      polozka->setTextAlignment(Qt::AlignVCenter | (s < 3 ? Qt::AlignRight : Qt::AlignLeft));
      if (chybny) polozka->setForeground(Qt::red);
      grBody->setItem(i, s, polozka);
    }
  }
}

// The new point lives in a local variable until the small dialog is confirmed, so cancelling adds
// nothing.
void TMerickaPrimkaForm::aPridatExecute() {
  if (!AktMP) return;
  tBodMerickePrimky novy;
  Bod()->Nastav(&novy);
  if (Bod()->ShowModal() != mrOk) return;
  AktMP->Body.push_back(novy);
  Obnovit = true;
  ObnovBody();
  // The point was appended, so it is in the last row; it stays there until the points are sorted.
  grBody->selectRow(grBody->rowCount() - 1);
  grBody->scrollToItem(grBody->item(grBody->rowCount() - 1, 0), QAbstractItemView::PositionAtCenter);
}

void TMerickaPrimkaForm::aUpravitExecute() {
  const int i = grBody->currentRow();
  // The second test also rejects the empty row shown for a line without points: its index is 0,
  // but Body has size 0.
  if (!AktMP || i < 0 || i >= static_cast<int>(AktMP->Body.size())) return;
  // The dialog writes straight into the element of the vector. That works because Body isn't
  // resized while the modal dialog is open.
  Bod()->Nastav(&AktMP->Body[static_cast<size_t>(i)]);
  if (Bod()->ShowModal() != mrOk) return;
  Obnovit = true;
  ObnovBody();
}

// Removing a point shifts the later ones down by one, so the table is rebuilt to bring rows and
// indexes together again. Only the answer 1 removes.
void TMerickaPrimkaForm::aOdstranitExecute() {
  const int i = grBody->currentRow();
  if (!AktMP || i < 0 || i >= static_cast<int>(AktMP->Body.size())) return;
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit označený bod měřické přímky?")) != 1) return;
  AktMP->Body.erase(AktMP->Body.begin() + i);
  Obnovit = true;
  ObnovBody();
}

void TMerickaPrimkaForm::aOdstranitVseExecute() {
  if (!AktMP) return;
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit všechny body měřické přímky?")) != 1) return;
  AktMP->Body.clear();
  Obnovit = true;
  ObnovBody();
}

// Sorting gives the points new row numbers, so the former selection would mark a different point;
// the first row is selected instead.
void TMerickaPrimkaForm::aSeraditExecute() {
  if (!AktMP) return;
  AktMP->SeradBodyMerickePrimky();
  ObnovBody();
  grBody->selectRow(0);
}

void TMerickaPrimkaForm::OKClick() {
  if (AktMP) AktMP->SeradBodyMerickePrimky();
  const Double velikost = DesetinneCisloZEditu(eVelikostPisma);
  const Integer mist = JeZadano(ePocetDesetinnychMist) ? CeleCisloZEditu(ePocetDesetinnychMist, false) : 0;
  const tSmiseneHodnoty<tMerickaPrimka> h(*this);
  // Zmenil must run even if a write fails, because some lines may already be changed. The
  // exception is then passed on, and the dialog isn't closed by UkonciOK.
  try {
    for (tMerickaPrimka* m : h.Prvky) {
      // An empty box leaves each line its own name, so confirming a selection with different names
      // doesn't overwrite them.
      if (!eNazev->text().isEmpty()) m->Nazev = eNazev->text();
      if (JeZadano(eVelikostPisma)) m->VelikostPisma = velikost;
      if (!ePismo->currentText().isEmpty()) m->Pismo = ePismo->currentText();
      if (JeZadano(ePocetDesetinnychMist)) m->PocetDesetinnychMist = static_cast<SmallInt>(mist);
    }
  } catch (...) {
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}

// Accepting and rejecting a Qt dialog both end in done, which makes it the one place to undo point
// edits. Obnovit tells whether a command changed the points; it is cleared after the restore so
// that a second call doesn't repeat it.
void TMerickaPrimkaForm::done(int aVysledek) {
  // Every way of cancelling gives back the points the dialog started with.
  if (aVysledek != mrOk && Obnovit && AktMP) {
    BodyMem.SetPosition(0);
    AktMP->NactiBodyMerickePrimky(BodyMem);
    Obnovit = false;
  }
  TVecForm::done(aVysledek);
}
