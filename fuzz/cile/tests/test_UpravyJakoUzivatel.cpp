// Random edits of the example gardens through the main window, the way a user makes
// them, each sequence drawn from a seed: after every step, undo and redo, and after
// undoing and redoing everything, the saved project is byte for byte what it was.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/UpravyJakoUzivatel.h"

#include <gtest/gtest.h>

#include <random>

TEST(UpravyJakoUzivatel, ZpetAVpredVraciKazdyStavPresne) {
  PripravProstrediFuzz();
  const std::vector<QByteArray>& zahrady = UkazkoveZahrady();
  ASSERT_FALSE(zahrady.empty());
  TMainForm& hlavni = HlavniOknoFuzz();
  for (unsigned seminko = 1; seminko <= 12; ++seminko) {
    std::mt19937 nahoda(seminko);
    std::vector<uint8_t> volby(300);
    for (uint8_t& b : volby) b = static_cast<uint8_t>(nahoda());
    const QByteArray& zahrada = zahrady[seminko % zahrady.size()];
    EXPECT_EQ(UpravujJakoUzivatel(hlavni, zahrada, volby).toStdString(), "") << "seed " << seminko;
  }
}
