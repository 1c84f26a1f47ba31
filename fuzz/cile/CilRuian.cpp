// Feeds arbitrary bytes to the readers of the cadastral exchange files: the document, its
// lists of municipalities and areas, its parcels with their points, and the import of
// the parcels into the plan of a project whose plot has a GPS position.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "elements/Vykres.h"
#include "exchange/CuzkVfr.h"
#include "exchange/ImportRuian.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

#include <QByteArray>

void FuzzRuian(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  try {
    const tVfrDokument dokument(data);
    (void)dokument.Obce();
    (void)dokument.KatastralniUzemi();
    tProjekt projekt;
    projekt.Vykres->GpsPoziceSirka = 50;
    projekt.Vykres->GpsPoziceDelka = 14.5;
    ImportujParcely(projekt, nullptr, dokument);
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
