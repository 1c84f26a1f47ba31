/*
 * Offers three ways to add a plant as tall buttons, each of which closes the dialog at once with
 * mrOk and leaves its number in Vysledek. Nastav has to come before the showing, because showEvent
 * puts the stored name into the caption of the copy button and disables that choice when the name
 * is empty.
 */
#include "editors/DrevinyVyberTypuPolozkyForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/AkceFormulare.h"

TDrevinyVyberTypuPolozkyForm::TDrevinyVyberTypuPolozkyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DrevinyVyberTypuPolozkyForm"));
  setWindowTitle(tr("Přidání položky do databanky rostlin"));
  auto* text = new QLabel(
      tr("Prosím zvolte, jakou položku chcete do databanky přidat. Ve většině případů je výhodné nejprve v databance "
         "označit co nejpodobnější položku a poté zde nechat vytvořit její kopii; u kopie pak stačí přepsat název a "
         "změnit vlastnosti, ve kterých se liší."));
  text->setWordWrap(true);
  aKopie = VytvorAkci(this, "aKopie", tr("Kopii označené položky"));
  aNovaDrevina = VytvorAkci(this, "aNovaDrevina", tr("Novou &dřevinu - vše zadat ručně"));
  aNovaTrvalka = VytvorAkci(this, "aNovaTrvalka", tr("Novou &trvalku - vše zadat ručně"));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(text);
  int vysledek = 0;
  for (QAction* a : {aKopie, aNovaDrevina, aNovaTrvalka}) {
    QPushButton* b = TlacitkoAkce(a, pHlavni);
    b->setMinimumHeight(44);
    l->addWidget(b);
    if (a == aKopie) btnKopie = b;
    // The lambda captures vysledek by value, so each button keeps the number of its own pass: 0, 1
    // or 2 in the order of the list. Reordering the list changes what Vysledek means.
    connect(a, &QAction::triggered, this, [this, vysledek] {
      Vysledek = vysledek;
      NastavModalResult(mrOk);
    });
    ++vysledek;
  }
  btnOk->hide();
  resize(460, 280);
}

void TDrevinyVyberTypuPolozkyForm::Nastav(const QString& aPuvodniPolozka) { PuvodniPolozka = aPuvodniPolozka; }

void TDrevinyVyberTypuPolozkyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  QString text = aKopie->text();
  // A name added by an earlier showing goes away.
  text.truncate(text.indexOf(u'\n') < 0 ? text.size() : text.indexOf(u'\n') - 1);
  if (!PuvodniPolozka.isEmpty()) {
    // The space before the line break is what the minus one in the truncation above takes off;
    // change both together.
    aKopie->setText(text + QStringLiteral(" \n(") + PuvodniPolozka + u')');
    aKopie->setEnabled(true);
    btnKopie->setFocus();
  } else {
    aKopie->setText(text);
    aKopie->setEnabled(false);
  }
}
