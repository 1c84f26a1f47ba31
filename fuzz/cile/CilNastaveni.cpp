// Feeds arbitrary bytes to the readers of the settings files, each from a file of its
// own name, as the program reads them: the configuration Config.dat, the defaults of
// new projects Projekt.dat, the recent colours Barvy.dat and hatches Srafy.dat, the
// start-up INI Tvl.ini, the settings of the scrambled files Kodovani.ini and a line
// scheme of the element categories (.sch). The first byte chooses the file.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "core/TvlIni.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/PouziteSrafy.h"
#include "elements/Vykres.h"
#include "platform/Vyjimky.h"
#include "platform/Proud.h"
#include "resources/KodovaniDat.h"
#include "widgets/KategorieForm.h"

#include <QDir>
#include <QFile>

namespace {

const QString Soubory[] = {QStringLiteral("Config.dat"), QStringLiteral("Projekt.dat"), QStringLiteral("Barvy.dat"),
                           QStringLiteral("Srafy.dat"),  QStringLiteral("Tvl.ini"),     QStringLiteral("Kodovani.ini"),
                           QStringLiteral("Cary.sch")};

}  // namespace

void FuzzNastaveni(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const size_t volba = aData[0] % std::size(Soubory);
  // A folder of its own each time: the configuration reader keeps an unreadable file
  // beside it under another name.
  const QString slozka = SlozkaFuzz() + QStringLiteral("nastaveni/");
  QDir(slozka).removeRecursively();
  QDir().mkpath(slozka);
  const QString soubor = slozka + Soubory[volba];
  {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(aData.data() + 1), static_cast<qint64>(aData.size() - 1));
  }
  try {
    switch (volba) {
      case 0: tConfig().NactiZeSouboru({slozka}, Soubory[volba], true); break;
      case 1: tVykres().TryToRead(soubor); break;
      case 2: tPouziteBarvy().TryToRead(soubor); break;
      case 3: tPouziteSrafy().TryToRead(soubor); break;
      case 4: tTvlIni().NactiZIniSouboru(soubor); break;
      case 5: tNastaveniKodovani::Nacti(soubor); break;
      case 6: {
        TFileStream s(soubor, TFileStream::fmOpenRead);
        tCaryKategoriiObj cary;
        TKategorieForm::NactiSchema(cary, s, soubor);
        break;
      }
    }
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
