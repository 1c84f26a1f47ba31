// How big a plant is shown at an age: the record's growth curve combined with the
// element's own stated size, height limit and growth coefficient and with the
// project's drawing settings (real size or a fixed share, age shift).
#pragma once

#include "core/Typy.h"
#include "databanks/VelikostRostliny.h"

struct tDrevina;
class iDokumentPrvku;

// Thousandths of the final size (normally 0 to 1000). Without aVlastniKrivka a
// project's drawing settings come first: not to real size, trees show PomVelikost
// percent and other plants their full size; else the project's age shift is added.
Integer DejVyskuVeVeku(const tDrevina& aDrevina, Integer aVek, Boolean aVlastniKrivka, const iDokumentPrvku* aProjekt);

// The shown height and width in metres; the width is also the result. The element's
// own size (centimetres, below 5 none) scales the plant by 0.3 to 1.5 in height and
// 0.3 to 2.5 in width against its age; aOmezenaVyska (0 none) cuts the height and the
// width with it; aKoeficientRustu is a percentage, 10 or less meaning 100.
Single SpoctiRozmery(const tDrevina& aDrevina, Integer aVek, Integer aVyska, Integer aSirka,
                     Integer aOmezenaVyska, Integer aKoeficientRustu, const iDokumentPrvku* aProjekt,
                     Single& aVyskaM, Single& aSirkaM);

// The age of the first growth-curve point with the greatest height; 0 for no record.
Integer DejVekNejvetsiVysky(const tDrevina* aDrevina);
