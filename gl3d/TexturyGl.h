// Texture coordinates of the 3D drawing: automatic generation of S and T for faces,
// the texture matrix for quadrics, and the small pattern textures of hatched materials
// and fences. The shared state below belongs to the user-interface thread.
#pragma once

#include "core/Typy.h"
#include "core/Vektory3D.h"

#include <QImage>

class tPlatno;

// Texture repeats per unit of length; every routine multiplies its own scale by it.
extern Double KoefTextury;
// Aspect of the current texture; the texture matrix is scaled by it along T.
extern Double PomerStranTextury;
// Extra rotation of textures in degrees (materials set it).
extern Integer UhelTextury;
extern Boolean TexturovaniZapnuto;
// Textures are forbidden for the current redraw.
extern Boolean TexturyVypnuty;

// With aPovolit and textures allowed: 2D texturing with generated S and T; otherwise
// texturing, generation and the alpha test off and the extra rotation 0.
void PovolTexturovani(Boolean aPovolit);
// A cut-out picture standing in space: white modulated by the texture, pixels below half
// opacity dropped, no light, nearest pixels, wrap mode aOkraj, no generated coordinates
// and the texture matrix reset. The end turns texturing and the alpha test off again.
void ZacniVyrezovouTexturu(int32_t aOkraj);
void UkonciVyrezovouTexturu();

// A vertical face running in the plan direction (dx, dy).
void NastavTexturuSvisle(Single dx, Single dy, Single Meritko, Integer Uhel);
// A horizontal face, S along the plan direction (dx, dy).
void NastavTexturuVodorovne(Single dx, Single dy, Single Meritko, Integer Uhel);
// The plane of three points, S along P0→P1, T along P0→P2.
void NastavTexturuRovina(const TVector3f& P0, const TVector3f& P1, const TVector3f& P2, Single Meritko);
void NastavTexturuRovinaD(const TVector3d& P0, const TVector3d& P1, const TVector3d& P2, Single Meritko);
// Coordinates fixed to the eye's axes.
void NastavTexturuOkoXZ(Single Meritko);
void NastavTexturuOkoXY(Single Meritko);
void NastavMaticiTextury(Integer Uhel, Single x, Single y, Single z, Boolean Vynulovat);
void ZmenMeritkoTextury(Single Faktor);
// Texture matrices of the GLU quadrics: S once round the circumference, T along the height.
void NastavTexturuValce(Single Prumer, Single Vyska, Single Meritko, Integer Uhel);
void NastavTexturuDisku(Single Prumer, Single Meritko, Integer Uhel);

// The 16 × 16 pixels of a hatch pattern (the platform's brush styles 0 to 7, any other
// solid), set bits in the foreground colour; colours BGRA, pixels RGBA; the first row
// of the picture is the pattern's first row and the texture's first row.
QImage PripravVzorekSrafy(Integer Typ, TAlphaColor Popredi, TAlphaColor Pozadi);
// Uploads a repeating pattern of 32-bit RGBA pixels into the bound texture and
// prepares texturing for it.
void NastavVzorekGl(const tPlatno& Kde, const QImage& Pixely, Single Meritko);
// One of the three fence textures: 0 a diagonal cross, 1 a vertical band, 2 a horizontal band,
// with texturing switched on (PovolTexturovani(false) ends it).
void NastavSrafuGl(const tPlatno& Kde, Integer Typ, Single Meritko);
