// The solids the 3D elements are built from: upright cylinders, cones and spheres,
// stacks of cones, beams, boxes, slabs and low walls. Plan x and y with heights, drawn
// in GL axes (x, height, −y). In wireframe outlines they set no colours or textures.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

#include <array>
#include <vector>

class tPlatno;

struct tKuzel3D {
  Double NadZemi = 0, Vyska = 0, rHorni = 0, rDolni = 0;
  Byte Barva = 0;  // into StandardniPaleta
  Byte c1 = 0, c2 = 0, c3 = 0, c4 = 0, k = 0;
};
using tKuzele3D = std::vector<tKuzel3D>;

// On the current origin; a negative top radius draws a sphere of the bottom radius
// resting on it.
void KresliValec(const tPlatno& Kde, Double rDolni, Double rHorni, Double Vyska, Boolean BezPodstav,
                 Boolean Texturovat, Integer Segmentu, Integer Pater);
void KresliKuzele3D(const tPlatno& Kde, const tKuzele3D& Kuzele, Boolean Texturovat);

// Face bits of boxes: 1 top, 2 bottom, 4 side 1–2, 8 side 2–3, 16 side 3–4, 32 side 4–1;
// 0 means all. Colour indexes into StandardniPaleta, negative keeps the current colour.
// Corners of a beam: the axis start to its right, to its left, the axis end to its left, to its right.
std::array<tBod, 4> RohyTramu(Double X1, Double Y1, Double X2, Double Y2, Double Sirka);
void KresliTram(const tPlatno& Kde, Double X1, Double Y1, Double X2, Double Y2, Double Spodek, Double Vyska,
                Double Sirka, Integer BarvaHorni, Integer BarvaBoky, Integer BarvaSpodni, Byte Steny,
                Boolean Texturovat, Boolean Oboustranne);
// The top slopes from VyskaA at the edge 4–1 to VyskaB at the edge 2–3 (absolute heights).
void KresliKvadr(const tPlatno& Kde, Double X1, Double Y1, Double X2, Double Y2, Double X3, Double Y3, Double X4,
                 Double Y4, Boolean SpodekZadan, Double Spodek, Double VyskaA, Double VyskaB, Double Uhel,
                 Integer BarvaHorni, Integer BarvaBoky, Integer BarvaSpodni, Byte Steny, Boolean Texturovat,
                 Integer NatoceniTextury, Boolean Oboustranne);

struct tStranyDesky {
  Boolean StranaDC = true, StranaBA = true, CeloDA = true, CeloCB = true, Horni = true, Spodni = true;
};
// A slab over A, B, C, D: heights at the edges D–A and C–B, with a thickness at each.
void KresliDesku(const tPlatno& Kde, tBod A, tBod B, tBod C, tBod D, Double Uhel, Double VyskaDA, Double VyskaCB,
                 Double TloustkaDA, Double TloustkaCB, const tStranyDesky& Strany, Boolean Texturovat);

struct tZidkaGl {
  tBod P1, P2, P3, P4;  // ends P4–P1 and P3–P2, long sides P4–P3 and P2–P1
  Double Uhel = 0;
  // The insets describe the slope of the sides over this height; 0 keeps the bottom at 0.
  Double VyskaVztazna = 0;
  Double VyskaA = 0, VyskaB = 0;
  Double OdsazeniA = 0, OdsazeniB = 0;
  Double Sirka = 0;
  Boolean StranaA = true, StranaB = true, CeloA = true, CeloB = true, Horni = true;
  Integer BarvaHorni = -1, BarvaBoky = -1, BarvaCela = -1;
};
void KresliZidku(const tPlatno& Kde, const tZidkaGl& Z, Boolean Texturovat);
