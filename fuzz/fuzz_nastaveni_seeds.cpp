// Writes the starting corpus of fuzz_nastaveni into the folder given: each settings
// file as the program writes it, behind its selector byte.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/PouziteSrafy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "resources/KodovaniDat.h"
#include "widgets/KategorieForm.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// The file the writer makes, behind the selector byte of its reader.
void Uloz(const QString& aSlozka, const QString& aNazev, char aVolba, const std::function<void(const QString&)>& aZapis) {
  // The writer works on a file in the fuzz folder, and the corpus gets a copy with the selector in
  // front. If the writer leaves no file there, the seed is left out silently.
  const QString docasny = SlozkaFuzz() + aNazev;
  aZapis(docasny);
  QFile f(docasny);
  if (!f.open(QIODevice::ReadOnly)) return;
  QFile cil(aSlozka + QStringLiteral("/") + aNazev);
  if (cil.open(QIODevice::WriteOnly)) cil.write(QByteArray(1, aVolba) + f.readAll());
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  // The selectors run from 0 to 6 in the order of these calls. Each has to stay with its file, or
  // the content would go to the reader of another one.
  Uloz(slozka, QStringLiteral("Config.dat"), 0, [](const QString& s) {
    tConfig c;
    c.Slozka_Projekty = QStringLiteral("/home/zahrada/Projekty/");
    // UlozDoSouboru takes the folder and the file name separately, so the full path is split;
    // path() gives the folder without a closing slash.
    c.UlozDoSouboru(QFileInfo(s).path(), QFileInfo(s).fileName());
  });
  Uloz(slozka, QStringLiteral("Projekt.dat"), 1, [](const QString& s) { tVykres().SaveToFile(s); });
  Uloz(slozka, QStringLiteral("Barvy.dat"), 2, [](const QString& s) {
    tPouziteBarvy b;
    b.PridejBarvu(0xFF336699u);
    b.PridejBarvuPalety(3);
    b.TryToWrite(s);
  });
  Uloz(slozka, QStringLiteral("Srafy.dat"), 3, [](const QString& s) {
    tPouziteSrafy p;
    tSrafovaniVPudoryseObj srafy;
    srafy.Typ = srVzor;
    srafy.NazevSrafy = QStringLiteral("TVL1");
    // Passed by address: srafy is a local of this lambda and still exists when TryToWrite runs.
    p.PridejPouziteSrafy(&srafy);
    p.TryToWrite(s);
  });
  Uloz(slozka, QStringLiteral("Tvl.ini"), 4, [](const QString& s) {
    QFile f(s);
    if (f.open(QIODevice::WriteOnly))
      f.write("[Directories]\r\nDirProjects=C:\\Projekty\\\r\nDirData=/data\r\n[Misc]\r\nBufferedWrite=0x1\r\n");
  });
  Uloz(slozka, QStringLiteral("Kodovani.ini"), 5, [](const QString& s) {
    tNastaveniKodovani k;
    k.KlicTextur = "klic";
    k.KonstantaMichani = 12345;
    k.Uloz(s);
  });
  Uloz(slozka, QStringLiteral("Cary.sch"), 6, [](const QString& s) {
    // The stream is local to the lambda as well, so it is gone before Uloz reads the file.
    TFileStream proud(s, TFileStream::fmCreate);
    TKategorieForm::UlozSchema(tCaryKategoriiObj(), proud);
  });
  return 0;
}
