// Previews of a woody plant's new-style drawing: the layers and colours a preview takes
// from the plant's record, the drawing warped to its crown over a background, and the
// picture of the plant record editor.
#pragma once

#include "core/Barvy.h"
#include "databanks/NovaKresba.h"

#include <QImage>

class QLabel;
class tNovaKresbaCache;
struct tDrevina;

struct tSlozkyNahledu {
  tNovaKresbaPovoleneSlozky Povolene{};
  tNovaKresbaBarvySlozek Barvy{};
};

// Foliage in May's leaf colour, the bark, flowers in the first month that has them and
// fruit in the first (aPlodyOdKonce: the last) month that has them.
tSlozkyNahledu SlozkyNahleduRostliny(const tDrevina& d, Boolean aOlisteni, Boolean aKmen, Boolean aKvety,
                                     Boolean aPlody, Boolean aPlodyOdKonce);
// The drawing composed, warped to the plant's crown in a square of side aStrana laid
// over aPozadi, centred in a picture of aVelikost filled with aPozadi.
QImage NahledNoveKresby(const tNovaKresba& aKresba, const tNovaKresbaParametry& aParametry, const tDrevina& d,
                        const tSlozkyNahledu& aSlozky, QSize aVelikost, Integer aStrana, TColor aPozadi);
// The record editor's picture: the background alone when the plant is no woody plant or
// its drawing does not load.
void ZobrazNahledNoveKresbyRostliny(const tDrevina* d, QLabel* aObrazek, Boolean aOlisteni, Boolean aKmen,
                                    Boolean aKvety, Boolean aPlody, TColor aPozadi);
