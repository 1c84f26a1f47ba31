/*
 * Ties a typed background shift to S-JTSK coordinates for dialogs that hold it in line edits.
 * RozpoznejPosunJtsk evaluates the texts and decides by range alone; its result is what
 * PotvrdPosunJtsk later works from, so it must come from the same texts. NastavPosunDleGps goes
 * the other way and fills the edits from the drawing. Throughout, the shift is the negated
 * coordinate, so each conversion flips both signs.
 */
#include "editors/PosunJtsk.h"

#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceJtsk.h"

#include <QCoreApplication>
#include <QLineEdit>

tRozpoznaniJtsk RozpoznejPosunJtsk(const QString& aPosunX, const QString& aPosunY) {
  tRozpoznaniJtsk r;
  try {
    r.PosunX = VyhodnotVyraz(aPosunX.trimmed());
    r.PosunY = VyhodnotVyraz(aPosunY.trimmed());
  } catch (const std::exception&) {
    // Half-typed numbers are normal here; OK reports a bad one.
  }
  // A throw by either expression leaves PosunY at 0, outside the range. -740000 and -1040000 pass;
  // swapped, they fail, because -1040000 is below the lower bound for X.
  if (-910000 < r.PosunX && r.PosunX < -170000 && -1400000 < r.PosunY && r.PosunY < -910000 && r.PosunY < r.PosunX) {
    r.Odhadnut = true;
    const Single c = DejKonvergenciJtsk({-r.PosunX, -r.PosunY});
    // Radians to degrees with the sign turned: c = 0.1 gives about -5.73.
    r.DoporuceneOtoceni =
        Format(QStringLiteral("%.10f"), {static_cast<Double>(static_cast<Single>(-(c * 57.29577951308232)))});
  }
  return r;
}

void NastavPosunDleGps(const tVykres& aVykres, QLineEdit* ePosunX, QLineEdit* ePosunY) {
  tBod b;
  if (!PrevedWgs84NaJtsk(aVykres.GpsPoziceSirka, aVykres.GpsPoziceDelka, b)) {
    ZobrazZpravu(QCoreApplication::translate("PosunJtsk", "Převod souřadnic z WGS-84 do JTSK se nezdařil."));
    return;
  }
  ePosunX->setText(Format(QStringLiteral("%.2f"), {-b.xx}));
  ePosunY->setText(Format(QStringLiteral("%.2f"), {-b.yy}));
}

Boolean PotvrdPosunJtsk(const tRozpoznaniJtsk& aRozpoznani, QLineEdit* eRotace, tVykres* aVykres) {
  if (!aRozpoznani.Odhadnut) return true;
  const QString d = aRozpoznani.DoporuceneOtoceni.trimmed(), r = eRotace->text().trimmed();
  // Texts are compared, not numbers, so an equal angle typed with fewer decimals still asks.
  if (r != d) {
    const int odpoved = OtazkaAnoNe(
        Format(QCoreApplication::translate(
                   "PosunJtsk",
                   "Podle zadaného posunu se zdá, že podklad je v souřadném systému S-JTSK. Protože souřadný "
                   "systém S-JTSK nemá sever nahoře, je doporučeno použít otočení podkladu o %0:s°, aby sever byl "
                   "nahoře a mohli jste využít např. webové mapové služby. Vámi zadané otočení je %1:s°. Chcete "
                   "raději použít doporučenou hodnotu %0:s°?"),
               {d, r}));
    // A negative answer is cancel, 1 is Yes; anything else keeps the typed rotation.
    if (odpoved < 0) return false;
    if (odpoved == 1) eRotace->setText(aRozpoznani.DoporuceneOtoceni);
  }
  if (aVykres && !aVykres->JeGpsPoziceZadana()) {
    const int odpoved = OtazkaAnoNe(QCoreApplication::translate(
        "PosunJtsk",
        "Pozemek dosud nemá vyplněnou GPS pozici. U právě připojovaného podkladu jste zadali posun, který vypadá jako "
        "S-JTSK souřadnice. Chcete podle tohoto posunu nastavit pozici pozemku, abyste mohli např. využít webové "
        "mapové služby? (Pokud v budoucnu upravíte posun podkladu, nezapomeňte, už ručně, nastavit pozici pozemku "
        "podle nového posunu!)"));
    if (odpoved < 0) return false;
    // Writes straight into the drawing's position. A failed conversion is reported but does not
    // stop OK.
    if (odpoved == 1 && !PrevedJtskNaWgs84({-aRozpoznani.PosunX, -aRozpoznani.PosunY}, aVykres->GpsPoziceSirka,
                                           aVykres->GpsPoziceDelka))
      ZobrazZpravu(QCoreApplication::translate("PosunJtsk", "Převod souřadnic z JTSK do WGS-84 se nezdařil."));
  }
  return true;
}
