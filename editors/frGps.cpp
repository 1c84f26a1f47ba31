/*
 * Connects two coordinate edits with a paste button and two web-map buttons. The wiring and the
 * pasting are free functions that take the edits as arguments, so they also work on edits outside
 * this frame. The text in the edits is the only state: pasting writes it, and a map button parses
 * it at the moment of the click.
 */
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

#include <utility>

TfrGpsFrame::TfrGpsFrame(QWidget* aParent) : QWidget(aParent) {
  eGpsSirka = PojmenovanyEdit(QStringLiteral("eGpsSirka"));
  eGpsDelka = PojmenovanyEdit(QStringLiteral("eGpsDelka"));
  aGpsVlozit = PojmenovaneTlacitko(QStringLiteral("aGpsVlozit"), tr("Vložit"),
                                   tr("Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám"));
  aGpsUkazatMapy =
      PojmenovaneTlacitko(QStringLiteral("aGpsUkazatMapy"), QStringLiteral("Mapy.cz"), tr("Zobrazit místo na Mapy.cz"));  // NOI18N
  aGpsUkazatGoogle = PojmenovaneTlacitko(QStringLiteral("aGpsUkazatGoogle"), QStringLiteral("Google"),  // NOI18N
                                         tr("Zobrazit místo v Google Maps"));
  auto* l = new QGridLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(tr("Zeměpisná šířka (N) [°]:")), 0, 0);
  l->addWidget(eGpsSirka, 0, 1);
  l->addWidget(new QLabel(tr("Zeměpisná délka (E) [°]:")), 1, 0);
  l->addWidget(eGpsDelka, 1, 1);
  l->addWidget(aGpsVlozit, 0, 2, 2, 1);
  l->addWidget(aGpsUkazatMapy, 0, 3);
  l->addWidget(aGpsUkazatGoogle, 1, 3);
  // A push button does not normally grow in height; this lets it fill both rows it spans.
  aGpsVlozit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  PripojTlacitkaGps(eGpsSirka, eGpsDelka, aGpsVlozit, aGpsUkazatMapy, &OtevriWebovouMapu2, aGpsUkazatGoogle,
                    &OtevriWebovouMapu1);
}

void PripojTlacitkaGps(QLineEdit* aSirka, QLineEdit* aDelka, QPushButton* aVlozit, QPushButton* aMapy,
                       tOtevreniMapy aOtevriMapy, QPushButton* aGoogle, tOtevreniMapy aOtevriGoogle) {
  // aSirka is the context object, so the connections end when it is destroyed. aDelka is captured
  // as a plain pointer and must live as long as aSirka.
  QObject::connect(aVlozit, &QPushButton::clicked, aSirka, [=] { VlozGpsSouradniceZeSchranky(aSirka, aDelka); });
  for (const auto& [tlacitko, otevri] : {std::pair{aMapy, aOtevriMapy}, std::pair{aGoogle, aOtevriGoogle}})
    QObject::connect(tlacitko, &QPushButton::clicked, aSirka, [aSirka, aDelka, otevri = otevri] {
      otevri(PrevedTextNaStupne(aSirka->text()), PrevedTextNaStupne(aDelka->text()));
    });
}

void VlozGpsSouradniceZeSchranky(QLineEdit* aSirka, QLineEdit* aDelka) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return;
  QString sirka, delka, zprava;
  // Both values are split into local strings first, so a failure leaves the edits alone. An empty
  // message means failing silently.
  if (!RozdelGpsSouradnice(data->text(), sirka, delka, zprava)) {
    if (!zprava.isEmpty()) ZobrazZpravu(zprava);
    return;
  }
  // Each edit is tested separately, so one may be filled while the other is read-only.
  if (!aSirka->isReadOnly()) aSirka->setText(sirka);
  if (!aDelka->isReadOnly()) aDelka->setText(delka);
}

void TfrGpsFrame::aGpsVlozitExecute() { VlozGpsSouradniceZeSchranky(eGpsSirka, eGpsDelka); }
