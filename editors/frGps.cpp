#include "editors/frGps.h"

#include "core/SystemoveSluzby.h"
#include "core/Zpravy.h"
#include "exchange/SouradniceGps.h"
#include "widgets/OvladaciPrvky.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

TfrGpsFrame::TfrGpsFrame(QWidget* aParent) : QWidget(aParent) {
  eGpsSirka = PojmenovanyEdit(QStringLiteral("eGpsSirka"));
  eGpsDelka = PojmenovanyEdit(QStringLiteral("eGpsDelka"));
  aGpsVlozit =
      PojmenovaneTlacitko(QStringLiteral("aGpsVlozit"), QStringLiteral("Vložit"),
                          QStringLiteral("Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám"));
  aGpsUkazatMapy = PojmenovaneTlacitko(QStringLiteral("aGpsUkazatMapy"), QStringLiteral("Mapy.cz"),
                                       QStringLiteral("Zobrazit místo na Mapy.cz"));
  aGpsUkazatGoogle = PojmenovaneTlacitko(QStringLiteral("aGpsUkazatGoogle"), QStringLiteral("Google"),
                                         QStringLiteral("Zobrazit místo v Google Maps"));
  auto* l = new QGridLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Zeměpisná šířka (N) [°]:")), 0, 0);
  l->addWidget(eGpsSirka, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Zeměpisná délka (E) [°]:")), 1, 0);
  l->addWidget(eGpsDelka, 1, 1);
  l->addWidget(aGpsVlozit, 0, 2, 2, 1);
  l->addWidget(aGpsUkazatMapy, 0, 3);
  l->addWidget(aGpsUkazatGoogle, 1, 3);
  aGpsVlozit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  PripojTlacitkaGps(eGpsSirka, eGpsDelka, aGpsVlozit, aGpsUkazatMapy, aGpsUkazatGoogle);
}

void PripojTlacitkaGps(QLineEdit* aSirka, QLineEdit* aDelka, QPushButton* aVlozit, QPushButton* aMapy,
                       QPushButton* aGoogle) {
  QObject::connect(aVlozit, &QPushButton::clicked, aSirka, [=] { VlozGpsSouradniceZeSchranky(aSirka, aDelka); });
  QObject::connect(aMapy, &QPushButton::clicked, aSirka, [=] {
    OtevriWebovouMapu2(PrevedTextNaStupne(aSirka->text()), PrevedTextNaStupne(aDelka->text()));
  });
  QObject::connect(aGoogle, &QPushButton::clicked, aSirka, [=] {
    OtevriWebovouMapu1(PrevedTextNaStupne(aSirka->text()), PrevedTextNaStupne(aDelka->text()));
  });
}

void VlozGpsSouradniceZeSchranky(QLineEdit* aSirka, QLineEdit* aDelka) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return;
  QString sirka, delka, zprava;
  if (!RozdelGpsSouradnice(data->text(), sirka, delka, zprava)) {
    if (!zprava.isEmpty()) ZobrazZpravu(zprava);
    return;
  }
  if (!aSirka->isReadOnly()) aSirka->setText(sirka);
  if (!aDelka->isReadOnly()) aDelka->setText(delka);
}

void TfrGpsFrame::aGpsVlozitExecute() { VlozGpsSouradniceZeSchranky(eGpsSirka, eGpsDelka); }
