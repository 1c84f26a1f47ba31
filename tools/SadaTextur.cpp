/*
 * Turns the built-in catalogues into a list of drawing tasks and runs them on several threads.
 * UlohySadyTextur pairs each relative file name with a function that draws and saves that picture,
 * and nothing is drawn until VytvorSaduTextur calls it. The tasks hold copies of what they need,
 * because they run after the catalogue loops have ended. Textures go through a chosen pattern, a
 * stone count fitted to the real size and Vykresli, while leaves, bark and figures have drawing
 * functions of their own. A failed task is reported and counted, and the others go on.
 */
#include "tools/SadaTextur.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/KodovaniDat.h"
#include "resources/Obrazky.h"
#include "resources/TexturyVyrobcu.h"
#include "resources/VestaveneTextury.h"
#include "tools/TexturyObrazky.h"
#include "tools/TexturyVzory.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int KvalitaJpg = 85;
constexpr float KvalitaWebp = 80;

// Replaces everything from the last dot on; aPripona brings its own dot. A name without a dot
// keeps its full text and gets the ending added.
QString SPriponou(const QString& aSoubor, const char* aPripona) {
  return aSoubor.left(aSoubor.lastIndexOf(QLatin1Char('.'))) + QLatin1String(aPripona);
}

// A picture of w × h made of nx × ny repeats of one drawn tile.
QImage Opakuj(const tVzor& aVzor, int w, int h, int nx, int ny, uint64_t aSemeno) {
  // The divisions drop remainders, so the result can be a few pixels smaller than w × h. Both
  // counts must be positive and no larger than the matching side.
  const QImage dilek = Vykresli(aVzor, w / nx, h / ny, aSemeno).NaQImage();
  QImage o(dilek.width() * nx, dilek.height() * ny, QImage::Format_RGB888);
  // Copied line by line because QImage pads its lines to four bytes. Three bytes a pixel are
  // assumed for the tile as well as for the result.
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      for (int y = 0; y < dilek.height(); ++y)
        std::memcpy(o.scanLine(j * dilek.height() + y) + size_t(i) * dilek.width() * 3, dilek.constScanLine(y),
                    size_t(dilek.width()) * 3);
  return o;
}

// Stones of known size: as many as the texture's real size holds.
void PodleRozmeru(tVzor& v, const QString& t, double aSirkaM, double aVyskaM) {
  // Zero stands for an unknown stone size and leaves the pattern's own counts alone.
  double sirka = 0, vyska = 0;
  if (v.Druh != tDruhVzoru::Kladeni) return;
  // A bond with nine rows is what marks bricks here. A texture of 1 × 0.75 m then gets 4 columns
  // and 10 rows. The first matching rule wins.
  if (v.Rozlozeni == tRozlozeni::Vazba && v.Radku == 9) sirka = 0.25, vyska = 0.075;         // bricks
  else if (t.contains(QStringLiteral("Holland"))) sirka = 0.2, vyska = 0.1;
  else if (t.contains(QStringLiteral("kostky"), Qt::CaseInsensitive)) sirka = vyska = 0.1;
  else if (t.contains(QStringLiteral("Tvarovky"))) sirka = 0.4, vyska = 0.2;
  if (sirka <= 0) return;
  // At least one stone each way, since the drawing divides by these counts.
  v.Sloupcu = std::max(1, int(std::lround(aSirkaM / sirka)));
  v.Radku = std::max(1, int(std::lround(aVyskaM / vyska)));
}

tVzor VzorVyrobce(const tTexturaVyrobce& p) {
  tVzor v = ZvolVzor(p.Soubor, p.Nazev, QStringLiteral("Dlažba"));
  v.Druh = tDruhVzoru::Kladeni;
  v.Rozlozeni = tRozlozeni::Mrizka;
  // One slab fills the tile, because Opakuj does the repeating; more columns here would multiply
  // with the repeats.
  v.Sloupcu = v.Radku = 1;
  v.SirkaSpary = 0.02f;
  v.Posun = 0;
  if (p.Kategorie.contains(QStringLiteral("skladebné"))) {
    v.Rozlozeni = tRozlozeni::Kvadry, v.Sloupcu = 3, v.Radku = 4, v.SirkaSpary = 0.05f, v.Rozptyl = 0.1f;
  } else if (p.Kategorie.contains(QStringLiteral("dřeva"))) {
    v.Druh = tDruhVzoru::Prkna, v.Velikost = 3;
  }
  // The first matching name decides the surface; without a match the one from ZvolVzor stays.
  if (p.Nazev.contains(QStringLiteral("marmo"))) v.Vypln = tVypln::Mramor;
  else if (p.Nazev.contains(QStringLiteral("Travertin"))) v.Vypln = tVypln::Travertin;
  else if (p.Nazev.contains(QStringLiteral("Excelent")) || p.Nazev.contains(QStringLiteral("Premiere"))) v.Vypln = tVypln::Vymyvany;
  return v;
}

// The WebP is built in memory, since the transformation works in place on the complete data. The
// file is created only after both steps, so a failure in them leaves an existing file untouched.
void UlozTvtx1(const QImage& aObraz, const QString& aCesta, const tKodovaniDat1& aKodovani) {
  TMemoryStream s;
  UlozWebpDoStreamu(aObraz, s, false, KvalitaWebp);
  std::vector<uint8_t> data(s.Memory(), s.Memory() + s.Size());
  aKodovani.ProvedTransformaciDat(data.data(), static_cast<int64_t>(data.size()));
  TFileStream f(aCesta, TFileStream::fmCreate);
  f.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
}

void UlozPng(const QImage& aObraz, const QString& aCesta) {
  // QImage reports a failed save only by its result; the exception lets VytvorSaduTextur count it.
  if (!aObraz.save(aCesta, "PNG")) throw EWriteError(QStringLiteral("Nelze vytvořit soubor \"%1\".").arg(aCesta));
}

}  // namespace

// 400 pixels a metre, rounded to a multiple of 8 and held between 256 and 512: 0.9 m gives 360,
// 0.5 m gives 256 and 2 m gives 512.
int PixeluNaDelku(double aMetru) { return std::clamp(int(std::lround(aMetru * 400 / 8)) * 8, 256, 512); }

std::vector<tUlohaTextury> UlohySadyTextur(const tNastaveniKodovani& aKodovani) {
  std::vector<tUlohaTextury> u;
  // Shared by the tasks that write .tvtx1 files; the shared pointer keeps it alive after this
  // function returns.
  auto kodovani = std::make_shared<tKodovaniDat1>(QString::fromLatin1(aKodovani.KlicTextur), aKodovani);
  for (const tVestavenaTextura& t : VestaveneTextury()) {
    const QString soubor = QString::fromUtf8(t.Soubor);
    const QString nazev = QString::fromUtf8(t.Nazev);
    const QString kategorie = QString::fromUtf8(t.Kategorie);
    // An entry without a height counts as square.
    const double sirka = t.SirkaM, vyska = t.VyskaM > 0 ? t.VyskaM : t.SirkaM;
    const bool sifrovany = soubor.endsWith(QLatin1String(".tvtx1"));
    u.push_back({sifrovany ? soubor : SPriponou(soubor, ".jpg"), [=](const QString& aCesta) {
                   tVzor v = ZvolVzor(soubor, nazev, kategorie);
                   PodleRozmeru(v, soubor + QLatin1Char(' ') + nazev, sirka, vyska);
                   const int delsi = PixeluNaDelku(std::max(sirka, vyska));
                   // The shorter side keeps the real proportions but has at least 64 pixels: 1.2 ×
                   // 0.3 m gives 480 × 120, while 2 × 0.1 m gives 512 × 64 instead of 26.
                   const int w = sirka >= vyska ? delsi : std::max(64, int(std::lround(delsi * sirka / vyska)));
                   const int h = vyska >= sirka ? delsi : std::max(64, int(std::lround(delsi * vyska / sirka)));
                   // The seed comes from the file name, so a texture's look does not depend on its
                   // place in the catalogue.
                   const QImage o = Vykresli(v, w, h, HashTextu(soubor)).NaQImage();
                   if (sifrovany)
                     UlozTvtx1(o, aCesta, *kodovani);
                   else
                     UlozJpgDoSouboru(o, aCesta, KvalitaJpg);
                 }});
  }
  std::set<QString> vyrobce;
  for (int i = 0; i < TexturyDiton().Count(); ++i) {
    const tTexturaVyrobce p = *TexturyDiton()[i];
    // Several products may name the same file. The first one makes it, which also keeps two
    // threads from writing one file at once.
    if (!vyrobce.insert(p.Soubor).second) continue;
    u.push_back({p.Soubor, [p](const QString& aCesta) {
                   // 160 pixels a repeat across, as many repeats as the product's picture holds.
                   const int w = 160 * p.DelitelnostX;
                   // Rounded down to a multiple of the repeats, so the tiles fit without a
                   // remainder: 320 pixels with 3 repeats become 318. The lower bound leaves each
                   // repeat at least one pixel.
                   const int h = std::max(p.DelitelnostY, int(std::lround(w * p.VyskaM / p.SirkaM)) / p.DelitelnostY * p.DelitelnostY);
                   const QImage o = Opakuj(VzorVyrobce(p), w, h, p.DelitelnostX, p.DelitelnostY, HashTextu(p.Soubor));
                   UlozWebpDoSouboru(o, aCesta, false, KvalitaWebp);
                 }});
  }
  // The folder prefixes used from here on must match the folders VytvorSaduTextur creates.
  for (const tListTextury& l : ListyTextur()) {
    const QString soubor = QString::fromUtf8(l.Soubor);
    u.push_back({QStringLiteral("List/") + soubor, [soubor](const QString& aCesta) {
                   UlozPng(ObrazekListu(QFileInfo(soubor).completeBaseName(), 256), aCesta);
                 }});
  }
  for (const tKuraTextury& k : KuryTextur()) {
    const QString soubor = QString::fromUtf8(k.Soubor);
    u.push_back({QStringLiteral("Kura/") + soubor, [soubor](const QString& aCesta) {
                   UlozJpgDoSouboru(ObrazekKury(soubor, 128, 512), aCesta, KvalitaJpg);
                 }});
  }
  for (const tVestavenyObrazek& o : VestaveneObrazky()) {
    const QString kategorie = QString::fromUtf8(o.Kategorie);
    const int id = o.ID;
    u.push_back({QStringLiteral("Obrazky/") + QString::fromUtf8(o.Soubor),
                 [kategorie, id](const QString& aCesta) { UlozPng(ObrazekPostavy(kategorie, id), aCesta); }});
  }
  return u;
}

// File names are appended directly, so aSlozka must end with a separator.
int VytvorSaduTextur(const QString& aSlozka, const std::vector<tUlohaTextury>& aUlohy, int aVlaken) {
  for (const char* s : {"", "List", "Kura", "Obrazky"}) QDir().mkpath(aSlozka + QLatin1String(s));
  std::atomic<size_t> dalsi{0};
  std::atomic<int> chyb{0};
  std::mutex vypis;
  auto prace = [&] {
    // The atomic increment gives each index to one worker, so a thread that finishes early simply
    // takes the next task.
    for (size_t i; (i = dalsi++) < aUlohy.size();) {
      // Caught task by task, because an exception leaving a thread's function would end the whole
      // program.
      try {
        aUlohy[i].Vytvor(aSlozka + aUlohy[i].Soubor);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> z(vypis);
        std::fprintf(stderr, "%s: %s\n", qPrintable(aUlohy[i].Soubor), e.what());
        ++chyb;
      }
    }
  };
  std::vector<std::thread> vlakna;
  // Starts at 1 because the calling thread works too: 4 means three extra threads, and 1 or less
  // runs everything here.
  for (int i = 1; i < aVlaken; ++i) vlakna.emplace_back(prace);
  prace();
  // The workers use this function's local variables by reference, so they must finish before it
  // returns.
  for (auto& v : vlakna) v.join();
  return chyb;
}
