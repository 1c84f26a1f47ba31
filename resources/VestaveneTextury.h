// The built-in catalogues of the texture folder: the textures at their fixed numbers,
// the leaf and bark pictures of the tree models, and the pictures of the picture
// library (people and animals).
#pragma once

#include <cstdint>
#include <span>

class tTextury;

struct tVestavenaTextura {
  int32_t Index;
  const char* Soubor;  // in the texture folder
  const char* Kategorie;
  const char* Nazev;  // empty: the file name is shown
  double SirkaM;
  double VyskaM;  // -1: the width
};

struct tListTextury {
  int32_t Index;
  const char* Soubor;  // PNG in "List"
  int32_t VyskaPixels;  // of the scan at 600 dpi
};

struct tKuraTextury {
  int32_t Index;
  const char* Soubor;  // JPEG in "Kura"
};

struct tVestavenyObrazek {
  int32_t ID;
  const char* Soubor;  // PNG in "Obrazky"
  const char* Kategorie;
  int32_t DoporucenaVelikost;  // metres × 10,000
};

std::span<const tVestavenaTextura> VestaveneTextury();
std::span<const tListTextury> ListyTextur();
std::span<const tKuraTextury> KuryTextur();
std::span<const tVestavenyObrazek> VestaveneObrazky();

// Enters the built-in textures, leaves, barks and the manufacturers' textures at their
// numbers, in the order the start-up uses.
void NaplnVestaveneTextury(tTextury& aTextury);
