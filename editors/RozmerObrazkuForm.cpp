#include "editors/RozmerObrazkuForm.h"

#include "core/Format.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

QSpinBox* Cislo(const char* aJmeno, int aMin, int aMax, int aHodnota, QWidget* aRodic) {
  auto* x = new QSpinBox(aRodic);
  x->setObjectName(QLatin1String(aJmeno));
  x->setRange(aMin, aMax);
  x->setValue(aHodnota);
  x->setGroupSeparatorShown(true);
  return x;
}

}  // namespace

Boolean CeleCisloSOddelovaci(const QString& aText, Integer& aCislo) {
  QString t = aText.trimmed();
  const QString oddelovac = QLocale().groupSeparator();
  if (!oddelovac.isEmpty()) t.remove(oddelovac);
  // Spaces of any width stand for the separator where it is a space.
  for (const QChar mezera : {QChar(u' '), QChar(0x00A0), QChar(0x202F)}) t.remove(mezera);
  bool ok = false;
  const int hodnota = t.toInt(&ok);
  if (ok) aCislo = hodnota;
  return ok;
}

TRozmerObrazkuForm::TRozmerObrazkuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  Programove = true;
  setWindowTitle(tr("Nastavení exportovaného obrázku"));
  btnOk->setText(tr("&OK"));
  ePohled = new QLabel(pHlavni);
  ePohled->setObjectName(QStringLiteral("ePohled"));
  eSoubor = PojmenovanyEdit(QStringLiteral("eSoubor"));
  xSirka = Cislo("xSirka", 0, 20000, 300, pHlavni);
  xVyska = Cislo("xVyska", 0, 20000, 300, pHlavni);
  eProporce = PojmenovanyBox(QStringLiteral("eProporce"), tr("Dodržet &proporce jako na obrazovce"));
  eProporce->setChecked(true);
  xJPGkvalita = Cislo("xJPGkvalita", 10, 100, 92, pHlavni);
  xJPGkvalita->setToolTip(tr("Zadáním menšího čísla se zmenší objem souboru, ovšem poklesne jeho kvalita."));
  eBarevny = new QRadioButton(tr("&Barevný snímek"), pHlavni);
  eBarevny->setObjectName(QStringLiteral("eBarevny"));
  eBarevny->setChecked(true);
  eCernobily = new QRadioButton(tr("Odstíny šedi"), pHlavni);
  eCernobily->setObjectName(QStringLiteral("eCernobily"));
  eBezPozadi = PojmenovanyBox(QStringLiteral("eBezPozadi"), tr("P&ozadí 3D ponechat bílé"));
  ePngPruhlednePozadi = PojmenovanyBox(QStringLiteral("ePngPruhlednePozadi"),
                                       tr("Formát PNG: půdorys s průhledným pozadím (místo bílého pozadí)"));
  ePamet = new QLabel(pHlavni);
  ePamet->setObjectName(QStringLiteral("ePamet"));

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(new QLabel(tr("Pohled:"), pHlavni), r, 0);
  m->addWidget(ePohled, r++, 1);
  m->addWidget(new QLabel(tr("&Uložit do souboru:"), pHlavni), r, 0);
  m->addWidget(eSoubor, r++, 1);
  m->addWidget(new QLabel(tr("&Šířka obrázku (v pixelech):"), pHlavni), r, 0);
  m->addWidget(xSirka, r++, 1);
  m->addWidget(new QLabel(tr("&Výška obrázku (v pixelech):"), pHlavni), r, 0);
  m->addWidget(xVyska, r++, 1);
  m->addWidget(eProporce, r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("Formát JPG: kvalita obrázku (1-100; vyšší číslo -> kvalitnější):"), pHlavni), r, 0);
  m->addWidget(xJPGkvalita, r++, 1);
  m->addWidget(eBarevny, r, 0);
  m->addWidget(eCernobily, r++, 1);
  m->addWidget(eBezPozadi, r++, 0, 1, 2);
  m->addWidget(ePngPruhlednePozadi, r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("Paměť pro zpracování:"), pHlavni), r, 0);
  m->addWidget(ePamet, r++, 1);

  connect(xSirka, &QSpinBox::textChanged, this, [this] { ZmenaRozmeru(xSirka, xVyska, OrigVyska, OrigSirka); });
  connect(xVyska, &QSpinBox::textChanged, this, [this] { ZmenaRozmeru(xVyska, xSirka, OrigSirka, OrigVyska); });
  connect(eBarevny, &QRadioButton::toggled, this, &TRozmerObrazkuForm::SpocitejPamet);
  connect(ePngPruhlednePozadi, &QCheckBox::toggled, this, &TRozmerObrazkuForm::SpocitejPamet);
}

void TRozmerObrazkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  SpocitejPamet();
  OrigSirka = Int64(xSirka->value()) * 10000;
  OrigVyska = Int64(xVyska->value()) * 10000;
  Programove = false;
}

void TRozmerObrazkuForm::ZmenaRozmeru(QSpinBox* aZmeneny, QSpinBox* aDruhy, Int64 aCitatel, Int64 aJmenovatel) {
  if (!Programove && eProporce->isChecked() && aJmenovatel > 0) {
    Integer hodnota = 0;
    if (CeleCisloSOddelovaci(aZmeneny->text(), hodnota)) {
      Programove = true;
      aDruhy->setValue(static_cast<int>(std::nearbyint(Double(hodnota) * Double(aCitatel) / Double(aJmenovatel))));
      Programove = false;
    }
  }
  SpocitejPamet();
}

void TRozmerObrazkuForm::SpocitejPamet() {
  Integer sirka = 0, vyska = 0;
  if (!CeleCisloSOddelovaci(xSirka->text(), sirka) || !CeleCisloSOddelovaci(xVyska->text(), vyska)) {
    ePamet->clear();
    return;
  }
  const Boolean pruhledne = ePngPruhlednePozadi->isEnabled() && ePngPruhlednePozadi->isChecked();
  const Double bajtu = eCernobily->isChecked() ? (pruhledne ? 2 : 1) : (pruhledne ? 4 : 3);
  ePamet->setText(Format(tr("%.1n kB"), {Double(sirka) * vyska * bajtu / 1000}));
}
