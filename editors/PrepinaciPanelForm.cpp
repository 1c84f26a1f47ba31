/*
 * Offers three activities as buttons with descriptions and acts on the one picked. The constructor
 * builds a row and an action from each table entry; triggering an action stores its number in
 * vyb_Vysledek and ends the modal run with mrOk. UkazPrepinaciPanel reads that number and opens
 * the quiz for 2 and 3, while 1 just closes the panel.
 */
#include "editors/PrepinaciPanelForm.h"

#include "editors/ZkouseniForm.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TPrepinaciPanelForm::TPrepinaciPanelForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("PrepinaciPanelForm"));
  setWindowTitle(QStringLiteral("Tarvolin"));  // NOI18N: the program's name
  NastavKontextNapovedy(*this, 448);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  struct tVolba {
    const char* Akce;
    const char* Tlacitko;
    const char* Popis;
  };
  // The order of entries is the result code, so moving one changes what UkazPrepinaciPanel opens.
  // QT_TRANSLATE_NOOP only marks the texts; tr() in the loop translates them.
  static const tVolba volby[] = {
      {"aProjektovat", QT_TRANSLATE_NOOP("TPrepinaciPanelForm", "Projektovat"),
       QT_TRANSLATE_NOOP(
           "TPrepinaciPanelForm",
           "Použijte, chcete-li si vytvořit návrh výsadby - kupř. osázení zahrady, parku... Na základě půdorysného "
           "návrhu program může připravit prostorová zobrazení, propočítat přibližnou velikost rostlin v budoucnu, "
           "znázornit zastínění pozemku v libovolnou denní a roční dobu atd.")},
      {"aUcitSe", QT_TRANSLATE_NOOP("TPrepinaciPanelForm", "Učit se"),
       QT_TRANSLATE_NOOP("TPrepinaciPanelForm",
                         "Použijte, jestliže se chcete učit poznávat rostliny; program Vám bude dle zadaných kritérií "
                         "zobrazovat jejich obrázky s uvedením latinského i národního názvu.")},
      {"aZkouseni", QT_TRANSLATE_NOOP("TPrepinaciPanelForm", "Nechat se zkoušet"),
       QT_TRANSLATE_NOOP("TPrepinaciPanelForm",
                         "V tomto režimu Vám program bude zobrazovat obrázky rostlin dle zadaných kritérií a Vaším "
                         "úkolem je poznat, o\u00A0jakou rostlinu se jedná.")},
  };
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(tr("Prosím vyberte, co chcete dělat:")), 0, 0, 1, 2);
  int radek = 1;
  for (const tVolba& v : volby) {
    QAction* a = VytvorAkci(this, v.Akce, tr(v.Tlacitko));
    // A copy for the lambda, which runs long after the loop has moved radek on. Rows start at 1
    // below the prompt, so the second entry gives 2.
    const int vysledek = radek;
    connect(a, &QAction::triggered, this, [this, vysledek] {
      vyb_Vysledek = vysledek;
      UkonciModalne(*this, mrOk);
    });
    QPushButton* b = TlacitkoAkce(a, this);
    b->setMinimumWidth(140);
    auto* popis = new QLabel(tr(v.Popis));
    popis->setWordWrap(true);
    popis->setMinimumWidth(380);
    g->addWidget(b, radek, 0, Qt::AlignTop);
    g->addWidget(popis, radek, 1);
    ++radek;
  }
}

// Escape ends the run through UkonciModalne with mrCancel, the same way the buttons end it,
// instead of QDialog's own reject().
void TPrepinaciPanelForm::keyPressEvent(QKeyEvent* aUdalost) {
  if (aUdalost->key() == Qt::Key_Escape) {
    UkonciModalne(*this, mrCancel);
    return;
  }
  QDialog::keyPressEvent(aUdalost);
}

void UkazPrepinaciPanel(QWidget* aRodic) {
  int vysledek = 0;
  {
    // The inner block destroys the panel before the quiz opens; only the number outlives it.
    TPrepinaciPanelForm panel(aRodic);
    if (SpustModalne(panel) != mrOk) return;
    vysledek = panel.vyb_Vysledek;
  }
  if (vysledek == 2 || vysledek == 3) UkazZkouseniRostlin(aRodic, vysledek == 3);
}
