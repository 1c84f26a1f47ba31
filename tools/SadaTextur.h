// The texture set of the texture folder, made procedurally: every picture that the
// built-in catalogues name, at a pixel size that follows its real size, plus the sky.
#pragma once

#include <QString>
#include <functional>
#include <vector>

struct tNastaveniKodovani;

struct tUlohaTextury {
  QString Soubor;  // relative to the texture folder
  std::function<void(const QString& aCesta)> Vytvor;
};

// Every picture of the set; the scrambled ones with the given settings.
std::vector<tUlohaTextury> UlohySadyTextur(const tNastaveniKodovani& aKodovani);
// Runs the tasks on aVlaken threads; answers how many failed (reported on stderr).
int VytvorSaduTextur(const QString& aSlozka, const std::vector<tUlohaTextury>& aUlohy, int aVlaken);
// Pixel size of the longer side for a texture of that many metres.
int PixeluNaDelku(double aMetru);
