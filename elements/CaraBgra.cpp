/*
 * Stores a line style in a stream and restores it; Get follows the file version, while Put writes
 * the current layout.
 */
#include "elements/CaraBgra.h"

#include "core/Proudy.h"
#include "elements/VerzeSouboru.h"
#include "platform/Proud.h"

void tCaraBgra::NastavIndexBarvy(uint8_t aBarva) {
  switch (aBarva) {
    case 254: BarvaBgra = BarvaDleVrstvy; break;
    case 253: BarvaBgra = BarvaDleKategorie; break;
    default: BarvaBgra = StandardniPaletaBgra[aBarva]; break;
  }
}

// This order is the file layout, so Get has to read the fields in the same sequence.
void tCaraBgra::Put(TStream& s) const {
  s.WriteValue<uint8_t>(Tloustka);
  s.WriteValue<uint32_t>(BarvaBgra);
  s.WriteValue<int32_t>(TypCary);
  s.WriteValue<float>(TypCaryMeritko);
}

void tCaraBgra::Get(TStream& s) {
  Tloustka = s.ReadValue<uint8_t>();
  if (DejVerziSouboru() < 5089)
    BarvaBgra = NactiBarvuIndexem(s);
  else
    BarvaBgra = s.ReadValue<uint32_t>();
  if (DejVerziSouboru() >= 6090) {
    TypCary = s.ReadValue<int32_t>();
    TypCaryMeritko = s.ReadValue<float>();
  }
}
