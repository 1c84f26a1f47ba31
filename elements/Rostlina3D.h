// How a woody plant shows in the 3D views: the kind of drawing chosen from the element's
// and the project's choice, and the plant drawn at the current origin as a shaded crown
// or an old shape drawing. A plant whose kind asks for a grown model or a new drawing
// that the program does not hold falls back as the project's choice says.
#pragma once

#include "core/Typy.h"

class tPlatno;
class tRostlinaObj;
struct tDrevina;
struct tVolbyKoruny;

// The kind to draw, 1 to 4: high-quality 3D off gives 1 (shaded) whatever was asked.
Integer DejZpusobKresleni3D(const tPlatno& Kde, tKresleniRostlin aPrvku, tKresleniRostlin aProjektu);
// The kind to fall back on, 1, 2 or 4.
Integer DejNahradniZpusobKresleni3D(const tPlatno& Kde, tKresleniRostlin aProjektu);
// The crown options of the context's project: textures, flowers, fruits, winter.
tVolbyKoruny VolbyKorunyProjektu(const tPlatno& Kde);
// The plant standing at plan point x, y with its foot at the current origin raised by
// aPata; aMesic 0 is the drawing's month; aMaxSirkaCm above 0 caps the crown's width.
void KresliRostlinu3D(tPlatno& Kde, const tRostlinaObj& r, Double x, Double y, Double aPata, const tDrevina& d,
                      Integer aMesic, Integer aZpusob, Integer aNahradni, Integer aMaxSirkaCm);
// The plant standing on the context's terrain (or the ground) at the plan point,
// aNadTerenem above it; nothing where the terrain has no height. aKreslit is the
// element's choice of drawing and aProjektu the project's.
void KresliRostlinuNaMiste3D(tPlatno& Kde, const tRostlinaObj& r, const tDrevina& d, Double x, Double y,
                             Double aNadTerenem, tKresleniRostlin aKreslit, tKresleniRostlin aProjektu,
                             Integer aMaxSirkaCm);
