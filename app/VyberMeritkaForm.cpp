/*
 * Lets the user pick a drawing scale from fixed radio buttons or type another one. The edit field
 * Jine is where both ways meet: a button click copies its number there, and OK reads the result
 * from there alone. The scale travels in and out through mer, which showEvent turns into the
 * checked button and the text, so it must be set before the dialog is shown. An event filter adds
 * the shortcuts of typing a digit and double-clicking a button.
 */
#include "app/VyberMeritkaForm.h"

#include "app/MainForm.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/KontextNapovedy.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Two columns of buttons, as many rows as it takes.
constexpr int kRadku = 9;

// Rounds to six decimals, so 2.00000004 is shown as 2.
QString TextJinehoMeritka(Double aMeritko) { return FloatToStr(std::nearbyint(aMeritko * 1e6) / 1e6); }

}  // namespace

const std::vector<Integer>& TVyberMeritkaForm::NabizenaMeritka() {
  static const std::vector<Integer> meritka = {10,  15,   20,   25,   50,   100,  150,  200,  250,
                                               500, 1000, 1500, 2000, 2500, 2880, 5000, 10000};
  return meritka;
}

TVyberMeritkaForm::TVyberMeritkaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("VyberMeritkaForm"));
  setWindowTitle(tr("Výběr měřítka"));
  NastavKontextNapovedy(*this, 321);

  auto* skupina = new QButtonGroup(this);
  auto* box = new QGroupBox(tr("Vyberte měřítko:"), pHlavni);
  auto* mrizka = new QGridLayout(box);
  const std::vector<Integer>& meritka = NabizenaMeritka();
  for (size_t i = 0; i < meritka.size(); ++i) {
    auto* b = new QRadioButton(QStringLiteral("1 : %1").arg(meritka[i]), box);
    b->setObjectName(QStringLiteral("RadioButton%1").arg(meritka[i]));
    b->setProperty("Tag", meritka[i]);
    // The filter sees the button's key presses and double clicks before the button does, which
    // FormKeyPress and eventFilter rely on.
    b->installEventFilter(this);
    connect(b, &QRadioButton::clicked, this, [this, b] { RadioButton1Click(b); });
    skupina->addButton(b);
    // Fills column by column: index 8 (250) goes to row 8 of column 0, index 9 (500) to row 0 of
    // column 1. More than 18 scales would open a third column, while the row below spans two.
    mrizka->addWidget(b, static_cast<int>(i) % kRadku, static_cast<int>(i) / kRadku);
    Tlacitka.push_back(b);
  }

  xJine = new QRadioButton(tr("ji&né - 1 :"), box);
  xJine->setObjectName(QStringLiteral("xJine"));
  xJine->setProperty("Tag", 0);
  xJine->installEventFilter(this);
  skupina->addButton(xJine);
  connect(xJine, &QRadioButton::clicked, this, &TVyberMeritkaForm::xJineClick);
  Jine = new QLineEdit(box);
  Jine->setObjectName(QStringLiteral("Jine"));
  Jine->setToolTip(tr("Ruční zadání měřítka (F4)"));
  Jine->setEnabled(false);
  auto* radekJine = new QHBoxLayout;
  radekJine->addWidget(xJine);
  radekJine->addWidget(Jine, 1);
  mrizka->addLayout(radekJine, kRadku, 0, 1, 2);

  auto* popis = new QLabel(tr("Chcete-li zadat jiné měřítko, můžete rovnou začít toto měřítko psát - "
                              "není nutné nejprve ručně přepínat na položku \"jiné\"."),
                           pHlavni);
  popis->setWordWrap(true);

  auto* rozlozeni = new QVBoxLayout(pHlavni);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(box);
  rozlozeni->addWidget(popis);

  btnOk->setText(tr("&OK"));
  btnOk->setDefault(true);
  aJineMeritko = new QAction(this);
  aJineMeritko->setObjectName(QStringLiteral("aJineMeritko"));
  aJineMeritko->setShortcut(Qt::Key_F4);
  aJineMeritko->setShortcutContext(Qt::WindowShortcut);
  addAction(aJineMeritko);
  connect(aJineMeritko, &QAction::triggered, this, &TVyberMeritkaForm::aJineMeritkoExecute);
}

void TVyberMeritkaForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  QRadioButton* shodne = nullptr;
  // The match is exact, so 100 checks its button and 100.5 falls through to the manual entry.
  for (QRadioButton* b : Tlacitka)
    if (b->property("Tag").toInt() == mer) shodne = b;
  if (shodne) {
    shodne->setChecked(true);
    // setChecked does not emit clicked, so the click handler is called directly to fill and
    // disable the field.
    RadioButton1Click(shodne);
    shodne->setFocus();
  }
  Jine->setText(TextJinehoMeritka(mer));
  if (!shodne) {
    xJine->setChecked(true);
    // Enables the field first, since a disabled widget cannot take the focus.
    xJineClick();
    Jine->setFocus();
    Jine->selectAll();
  }
}

void TVyberMeritkaForm::RadioButton1Click(QRadioButton* aTlacitko) {
  Jine->setText(QString::number(aTlacitko->property("Tag").toInt()));
  Jine->setEnabled(false);
}

void TVyberMeritkaForm::xJineClick() {
  Jine->setEnabled(xJine->isChecked());
  Jine->selectAll();
  if (Jine->isEnabled()) Jine->setFocus();
}

void TVyberMeritkaForm::aJineMeritkoExecute() {
  xJine->setChecked(true);
  Jine->setEnabled(true);
  Jine->setFocus();
  Jine->selectAll();
}

void TVyberMeritkaForm::aOkExecute() {
  // Works for the fixed buttons too, because RadioButton1Click has put their number into the
  // field. Anything below 0.1 is raised to it, so 0 gives 0.1.
  mer = std::max(DesetinneCisloZEdituSUpravou(Jine, true), 0.1);
  NastavModalResult(mrOk);
}

// A digit pressed outside Jine starts a manual scale: it replaces the old text and moves the focus
// to the field. Keys pressed in Jine itself are left to it, otherwise each digit would overwrite
// the previous one.
Boolean TVyberMeritkaForm::FormKeyPress(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() != QEvent::KeyPress) return false;
  auto* prvek = qobject_cast<QWidget*>(aObjekt);
  if (!prvek || prvek->window() != this || prvek == Jine) return false;
  const QString text = static_cast<QKeyEvent*>(aUdalost)->text();
  if (text.size() != 1 || text[0] < u'0' || text[0] > u'9') return false;
  Jine->setText(text);
  xJine->setChecked(true);
  Jine->setEnabled(true);
  Jine->setFocus();
  // Leaves the cursor behind the digit with nothing selected, so typing 3 and then 5 gives 35.
  Jine->end(false);
  return true;
}

bool TVyberMeritkaForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick && aObjekt->isWidgetType() &&
      static_cast<QWidget*>(aObjekt)->window() == this && qobject_cast<QRadioButton*>(aObjekt)) {
    // The first click of the pair has already run the button's click handler, so the field holds
    // its scale when OK reads it.
    aOkExecute();
    return true;
  }
  if (FormKeyPress(aObjekt, aUdalost)) return true;
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

TVyberMeritkaForm& VyberMeritkaForm() {
  // The pointer clears itself when the main window deletes the form, and the next call then
  // creates a new one.
  static QPointer<TVyberMeritkaForm> form;
  if (!form) {
    form = new TVyberMeritkaForm(TMainForm::Instance());
    // Without a main window nothing owns it; it goes before the application does.
    if (!form->parent()) qAddPostRoutine([] { delete form.data(); });
  }
  return *form;
}
