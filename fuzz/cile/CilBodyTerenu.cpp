// Feeds arbitrary bytes to the readers of surveyed points: a text point list with the
// default columns and with the note first, the PSP and DMH line files, and GPX.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/Vyjimky.h"
#include "terrain3d/GpxBody.h"
#include "terrain3d/ImportBodu.h"

#include <QByteArray>

void FuzzBodyTerenu(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  const auto zkus = [](auto aCteni) {
    try {
      aCteni();
    } catch (const Exception&) {
      // Refused with a message: what a reader must do with a bad file.
    }
  };
  zkus([&] {
    std::vector<tJtskBodObj> body;
    Integer chybnych = 0;
    NactiBodyZTextu(data, tSloupceBodu{}, body, chybnych);
    tSloupceBodu poznamkaPrvni{2, 3, 4, 5, 1};
    NactiBodyZTextu(data, poznamkaPrvni, body, chybnych);
  });
  zkus([&] {
    std::vector<tJtskSpojniceObj> spojnice;
    NactiSpojnicePsp(data, spojnice);
    NactiSpojniceDmh(data, spojnice);
  });
  zkus([&] {
    if (JeGpx(data)) NactiGpx(data);
  });
}
