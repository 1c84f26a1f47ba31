/*
 * Fills two small dialogs and takes their results on OK. The first copies a symbol's description
 * into its controls and writes it back to the same object only when confirmed, so cancelling
 * leaves the symbol unchanged. The second turns the chosen radio button into a symbol type, which
 * the caller reads from vyb_typ; a double click on a button chooses and confirms at once.
 */
#include "plantlook/ZnackaDialogy.h"

#include "elements/SymbolyRostlinZnacky.h"
#include "platform/KontextNapovedy.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TZnackaPopisForm::TZnackaPopisForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Popis uživatelské značky"));
  NastavKontextNapovedy(*this, 206);
  auto* m = new QVBoxLayout(pHlavni);
  auto* lNazev = new QLabel(tr("&Název značky:"), pHlavni);
  eNazev = new QLineEdit(pHlavni);
  eNazev->setObjectName(QStringLiteral("eNazev"));
  lNazev->setBuddy(eNazev);
  m->addWidget(lNazev);
  m->addWidget(eNazev);
  auto* skupina = new QGroupBox(tr("Nabízet tuto značku pro:"), pHlavni);
  auto* s = new QVBoxLayout(skupina);
  // The position of a name is its bit number in VhodnaPro, so a reordering would change the
  // meaning of stored symbols. There must be a name for each element of eVhodnaPro. QT_TR_NOOP
  // marks the texts for translation, and tr looks them up when the boxes are made.
  const char* nazvy[] = {QT_TR_NOOP("jehličnany"), QT_TR_NOOP("listnáče"), QT_TR_NOOP("stromy"), QT_TR_NOOP("keře"),
                         QT_TR_NOOP("popínavé dřeviny")};
  for (size_t i = 0; i < eVhodnaPro.size(); ++i) {
    eVhodnaPro[i] = new QCheckBox(tr(nazvy[i]), skupina);
    eVhodnaPro[i]->setObjectName(QStringLiteral("eVhodnaPro%1").arg(i));
    s->addWidget(eVhodnaPro[i]);
  }
  m->addWidget(skupina);
  eKotovatDovnitr = new QCheckBox(tr("Psát číslo rostliny i dovnitř značky"), pHlavni);
  eKotovatDovnitr->setObjectName(QStringLiteral("eKotovatDovnitr"));
  eZobrazitStred = new QCheckBox(tr("Zobrazovat střed značky (kmen)"), pHlavni);
  eZobrazitStred->setObjectName(QStringLiteral("eZobrazitStred"));
  m->addWidget(eKotovatDovnitr);
  m->addWidget(eZobrazitStred);
}

// The symbol must outlive the dialog's use, because aOkExecute writes through the kept pointer.
// Null leaves the controls as they are, and OK then stores nothing.
void TZnackaPopisForm::NASTAV(tZnacka* aZnacka) {
  fZnacka = aZnacka;
  if (!aZnacka) return;
  eNazev->setText(aZnacka->Popis);
  // Bit i belongs to box i: the value 5 = 1 + 4 checks boxes 0 and 2.
  for (size_t i = 0; i < eVhodnaPro.size(); ++i) eVhodnaPro[i]->setChecked(aZnacka->VhodnaPro & (1u << i));
  eKotovatDovnitr->setChecked(aZnacka->KotovatDovnitr);
  eZobrazitStred->setChecked(aZnacka->ZobrazitStred);
}

void TZnackaPopisForm::aOkExecute() {
  if (fZnacka) {
    fZnacka->Popis = eNazev->text();
    // Built from zero, so bits above the five boxes are dropped from the symbol.
    Word vhodna = 0;
    for (size_t i = 0; i < eVhodnaPro.size(); ++i)
      if (eVhodnaPro[i]->isChecked()) vhodna |= static_cast<Word>(1u << i);
    fZnacka->VhodnaPro = vhodna;
    fZnacka->KotovatDovnitr = eKotovatDovnitr->isChecked();
    fZnacka->ZobrazitStred = eZobrazitStred->isChecked();
  }
  NastavModalResult(mrOk);
}

TZnackaVyberTypuForm::TZnackaVyberTypuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Výběr typu značky"));
  NastavKontextNapovedy(*this, 9);
  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(new QLabel(tr("Vyberte, jakou značku chcete vytvořit:"), pHlavni));
  // Adds a button with its explanation underneath. The buttons share the parent pHlavni, which
  // makes them exclude one another, and the event filter lets eventFilter see their double clicks.
  const auto volba = [&](const char* aJmeno, const char* aText, const char* aVysvetleni) {
    auto* b = new QRadioButton(tr(aText), pHlavni);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->installEventFilter(this);
    auto* l = new QLabel(tr(aVysvetleni), pHlavni);
    l->setWordWrap(true);
    l->setContentsMargins(20, 0, 0, 6);
    m->addWidget(b);
    m->addWidget(l);
    return b;
  };
  eFraktalni = volba(
      "eFraktalni", QT_TR_NOOP("&Fraktální značka"),
      QT_TR_NOOP("Pro vytvoření značky je třeba pouze nastavit několik parametrů, které popisují vzhled značky."));
  eKreslena = volba("eKreslena", QT_TR_NOOP("Kreslená značka"),
                    QT_TR_NOOP("Značka se kreslí v jednoduchém editoru, skládá se z čar, křivek a kružnic."));
  eObrazkova =
      volba("eObrazkova", QT_TR_NOOP("Obrázek (např. na&skenovaná značka)"),
            QT_TR_NOOP("Formát PNG s průhledností. Na papíře nakreslenou značku je třeba naskenovat a v grafickém "
                       "editoru odstranit podklad (papír), nebo ji vytvořit v grafickém editoru."));
  eKreslena->setChecked(true);
}

void TZnackaVyberTypuForm::aOkExecute() {
  // The drawn symbol is the fallback when neither of the other two is checked.
  vyb_typ = eFraktalni->isChecked() ? zn_Fraktalni : eObrazkova->isChecked() ? zn_Obrazkova : zn_Normalni;
  NastavModalResult(mrOk);
}

bool TZnackaVyberTypuForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(aObjekt)) {
    // The button is checked first because aOkExecute reads the type from the buttons. Returning
    // true keeps the event from the button, whose dialog is already closing.
    static_cast<QRadioButton*>(aObjekt)->setChecked(true);
    aOkExecute();
    return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
