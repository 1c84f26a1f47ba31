#include "editors/WmsServerDetForm.h"

#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TWmsServerDetForm::TWmsServerDetForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("WMS server"));
  NastavKontextNapovedy(*this, 442);
  eNazev = PojmenovanyEdit(QStringLiteral("eNazev"));
  eAdresa = PojmenovanyEdit(QStringLiteral("eAdresa"));
  ePoznamka = new QPlainTextEdit(this);
  ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
  auto* m = new QVBoxLayout(pHlavni);
  const auto pridej = [&](const QString& aText, QWidget* aPrvek) {
    auto* l = new QLabel(aText, pHlavni);
    l->setBuddy(aPrvek);
    m->addWidget(l);
    m->addWidget(aPrvek);
  };
  pridej(tr("&Název serveru:"), eNazev);
  m->addWidget(new QLabel(tr("Název můžete zadat libovolný - bude se zobrazovat v nabídce WMS serverů."), pHlavni));
  pridej(tr("&Adresa:"), eAdresa);
  m->addWidget(
      new QLabel(tr("Adresu je třeba zadat přesně, obvykle ji najdete na webových stránkách provozovatele."), pHlavni));
  pridej(tr("&Poznámka:"), ePoznamka);
  resize(520, 360);
  connect(eNazev, &QLineEdit::textChanged, this, [this] { Zmena(); });
  connect(eAdresa, &QLineEdit::textChanged, this, [this] { Zmena(); });
  connect(ePoznamka, &QPlainTextEdit::textChanged, this, [this] { Zmena(); });
}

void TWmsServerDetForm::Nastav(const QString& aNazev, const QString& aAdresa, const QString& aPoznamka) {
  Programove = true;
  fvyb_Nazev = aNazev;
  fvyb_Adresa = aAdresa;
  fvyb_Poznamka = aPoznamka;
  eNazev->setText(aNazev);
  eAdresa->setText(aAdresa);
  ePoznamka->setPlainText(aPoznamka);
  Programove = false;
}

void TWmsServerDetForm::Zmena() {
  if (Programove) return;
  btnOk->setEnabled(!eNazev->text().trimmed().isEmpty() && !eAdresa->text().trimmed().isEmpty());
}

void TWmsServerDetForm::aOkExecute() {
  fvyb_Nazev = eNazev->text().trimmed();
  fvyb_Adresa = eAdresa->text().trimmed();
  fvyb_Poznamka = ePoznamka->toPlainText().trimmed();
  if (!fvyb_Nazev.isEmpty() && !fvyb_Adresa.isEmpty()) NastavModalResult(mrOk);
}
