/*
 * Describes an attached map's record once, in Pole, and uses that list for both writing and
 * reading. Reading also resets the display flag, and repair marks the map for removal.
 */
#include "elements/PripojeneMapy.h"

#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"

tPripojenaMapa::tPripojenaMapa(iDokumentPrvku* pr) : tObjektTV(pr), BarvaBgra(StandardniPaletaBgra[1]) {}

template <class P>
void tPripojenaMapa::Pole(P& p) {
  // The order of arguments is the order in the file and differs from the declarations in the
  // class, so it must not be rearranged.
  p(x, y, Sirka, Vyska, Soubor, Komentar, Meritko, Zoom, xDPI, yDPI, xTotal, yTotal, BituNaPixel, Zobrazit,
    Inverze);
  p.OdJinak(5090, BarvaBgra, NactiBarvuIndexem);
  p.Od(3381, PruhlednaCerna);
  // Has to follow the colour field above, or the value read there would replace this one.
  if (p.Cte() && p.Verze() < 3381) {
    // Files of that age knew a single colouring.
    Inverze = true;
    BarvaBgra = StandardniPaletaBgra[1];
  }
  p(Typ);
}

void tPripojenaMapa::Put(TStream& s) const { ZapisPole(s, *this); }

void tPripojenaMapa::Get(TStream& s) {
  NactiPole(s, *this);
  // Whatever the file stored, a loaded map starts hidden.
  Zobrazit = false;
}

std::unique_ptr<tObjektTV> tPripojenaMapa::Klonuj() const { return std::make_unique<tPripojenaMapa>(*this); }

Word tPripojenaMapa::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 53;
    info->Info1 = Komentar;
    info->Info2 = Format(tr("Rozměry %f x %f"), {Sirka, Vyska});
  }
  return kpPripojenaMapa;
}

void tPripojenaMapa::Oprav(Boolean& Opravil, Boolean& Odstranil) {
  tObjektTV::Oprav(Opravil, Odstranil);
  // Set after the base call, so its own verdict on removal cannot survive.
  Odstranil = true;
}
