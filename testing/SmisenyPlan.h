// The elements of large plans for measuring and testing their drawing: segments, circles
// and closed curves of eight vertices of a given size.
#pragma once

#include "elements/JednoduchePrvky.h"

#include <cmath>
#include <functional>
#include <numbers>

// A horizontal segment 2 d long about its middle.
inline tKresleniUsecka* UsekaPlanu(iDokumentPrvku* aProjekt, double d) {
  auto* u = new tKresleniUsecka(aProjekt);
  u->ZacatekX = -d;
  u->KonecX = d;
  return u;
}

// A closed curve through eight points d from its middle, corners and curve points in turn.
inline tKresleniKrivka* KrivkaPlanu(iDokumentPrvku* aProjekt, double d) {
  auto* krivka = new tKresleniKrivka(aProjekt);
  tVrchol vrcholy[8];
  for (int j = 0; j < 8; ++j) {
    const double a = 2 * std::numbers::pi * j / 8;
    vrcholy[j] = {d * std::cos(a), d * std::sin(a), static_cast<Byte>(j % 2)};
  }
  krivka->OdstranCary();
  krivka->VytvorCaru(8, vrcholy, tcUzavrena);
  return krivka;
}

// The element at place i of a plan of the three a third each: a segment, a circle of
// radius d (made by aNovaKruznice when given) or a curve.
inline tPrvekPudorysu* PrvekSmisenehoPlanu(iDokumentPrvku* aProjekt, int i, double d,
                                           const std::function<tKresleniKruznice*(iDokumentPrvku*)>& aNovaKruznice = {}) {
  if (i % 3 == 0) return UsekaPlanu(aProjekt, d);
  if (i % 3 == 2) return KrivkaPlanu(aProjekt, d);
  auto* kruznice = aNovaKruznice ? aNovaKruznice(aProjekt) : new tKresleniKruznice(aProjekt);
  kruznice->Polomer = d;
  return kruznice;
}
