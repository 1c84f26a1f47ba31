// The plot's GPS position on the page "Obecné" of the project settings: latitude and
// longitude as degrees, minutes and seconds after their hemisphere letter (typed or
// pasted in any form the reader understands), the same place in the national grid
// S-JTSK with its meridian convergence, and the place shown on the two web maps.
#include "app/NastaveniForm.h"

#include "core/Format.h"
#include "core/SystemoveSluzby.h"
#include "core/Typy.h"
#include "editors/frGps.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include "widgets/OvladaciPrvky.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace {

// Empty for 0 ("not given"), else the hemisphere letter, a blank and the angle.
QString TextUhlu(double aUhel, QString (*aZnak)(double)) {
  return aUhel == 0 ? QString() : aZnak(aUhel) + u' ' + PrevedStupneNaText(std::fabs(aUhel), 3);
}

}  // namespace

void TNastaveniForm::VytvorSkupinuGps(QFormLayout* f) {
  auto* skupina = new QGroupBox(tr("Poloha pozemku (GPS):"), pgObecne);
  auto* l = new QGridLayout(skupina);
  eGpsPoziceSirka = PojmenovanyEdit(QStringLiteral("eGpsPoziceSirka"));
  eGpsPoziceDelka = PojmenovanyEdit(QStringLiteral("eGpsPoziceDelka"));
  eSouradniceJtsk = PojmenovanyEdit(QStringLiteral("eSouradniceJtsk"));
  eKonvergenceJtsk = PojmenovanyEdit(QStringLiteral("eKonvergenceJtsk"));
  for (QLineEdit* e : {eSouradniceJtsk, eKonvergenceJtsk}) e->setReadOnly(true);
  aVlozitSouradnice = PojmenovaneTlacitko(QStringLiteral("aVlozitSouradnice"), tr("Vložit GPS souřadnice"),
                                          tr("Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám"));
  aUkazatNaMapyCz = PojmenovaneTlacitko(QStringLiteral("aUkazatNaMapyCz"), QStringLiteral("Mapy.cz"),  // NOI18N: a name
                                        tr("Zobrazit místo na Mapy.cz"));
  aUkazatNaGoogleCz =
      PojmenovaneTlacitko(QStringLiteral("aUkazatNaGoogleCz"), tr("Mapy Google"), tr("Zobrazit místo v Google Maps"));
  const struct {
    const char* Popis;
    QLineEdit* Edit;
    QPushButton* Tlacitko;
  } radky[] = {{QT_TR_NOOP("Zeměpisná šířka (N) [°]:"), eGpsPoziceSirka, aUkazatNaMapyCz},
               {QT_TR_NOOP("Zeměpisná délka (E) [°]:"), eGpsPoziceDelka, aUkazatNaGoogleCz},
               {QT_TR_NOOP("Souřadnice JTSK:"), eSouradniceJtsk, aVlozitSouradnice},
               {QT_TR_NOOP("Konvergence JTSK [°]:"), eKonvergenceJtsk, nullptr}};
  for (int i = 0; i < 4; ++i) {
    l->addWidget(new QLabel(tr(radky[i].Popis), skupina), i, 0);
    l->addWidget(radky[i].Edit, i, 1);
    if (radky[i].Tlacitko) l->addWidget(radky[i].Tlacitko, i, 2);
  }
  f->addRow(skupina);

  for (QLineEdit* e : {eGpsPoziceSirka, eGpsPoziceDelka})
    connect(e, &QLineEdit::textChanged, this, [this] { PrepocitejJtsk(); });
  PripojTlacitkaGps(eGpsPoziceSirka, eGpsPoziceDelka, aVlozitSouradnice, aUkazatNaMapyCz, &OtevriMapyCzNaPozici,
                    aUkazatNaGoogleCz, &OtevriMapyGoogleNaPozici);
}

void TNastaveniForm::NaplnGps(const tVykres& v) {
  eGpsPoziceSirka->setText(TextUhlu(v.GpsPoziceSirka, &DejZnakSirky));
  eGpsPoziceDelka->setText(TextUhlu(v.GpsPoziceDelka, &DejZnakDelky));
  PrepocitejJtsk();
}

void TNastaveniForm::ZapisGps(tVykres& v) const {
  v.GpsPoziceSirka = PrevedTextNaStupne(eGpsPoziceSirka->text());
  v.GpsPoziceDelka = PrevedTextNaStupne(eGpsPoziceDelka->text());
}

void TNastaveniForm::PrepocitejJtsk() {
  tBod jtsk{};
  if (!PrevedWgs84NaJtsk(PrevedTextNaStupne(eGpsPoziceSirka->text()), PrevedTextNaStupne(eGpsPoziceDelka->text()),
                         jtsk)) {
    eSouradniceJtsk->setText(QStringLiteral("?"));
    eKonvergenceJtsk->clear();
    return;
  }
  eSouradniceJtsk->setText(Format(QStringLiteral("Y=%.3f  X=%.3f"), {-jtsk.xx, -jtsk.yy}));  // NOI18N: axes
  const Single konvergence = static_cast<Single>(DejKonvergenciJtsk(jtsk) * 180 / std::numbers::pi);
  eKonvergenceJtsk->setText(Format(QStringLiteral("%.10f"), {-double(konvergence)}));
}
