// The bodies of the fuzz targets. The libFuzzer programs (fuzz/CilFuzz.cpp) and the
// replay test of every input that ever broke a reader call the same functions, so a
// replayed input takes exactly the path it took under the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Each takes any bytes and must return, whatever they hold: a reader ends with a result
// or an exception, never a crash, a hang or an allocation the bytes alone decide.
void FuzzPrj(std::span<const uint8_t> aData);
void FuzzTextury(std::span<const uint8_t> aData);
void FuzzDxf(std::span<const uint8_t> aData);
void FuzzRozvrzeni(std::span<const uint8_t> aData);
void FuzzPrjOkna(std::span<const uint8_t> aData);
void FuzzNastaveni(std::span<const uint8_t> aData);
void FuzzDreviny(std::span<const uint8_t> aData);
void FuzzSrafyCary(std::span<const uint8_t> aData);
void FuzzTvary(std::span<const uint8_t> aData);
void FuzzBodyTerenu(std::span<const uint8_t> aData);
void FuzzZavlahy(std::span<const uint8_t> aData);
void FuzzMetafile(std::span<const uint8_t> aData);
void FuzzSnimky(std::span<const uint8_t> aData);
void FuzzObjektyNaZdi(std::span<const uint8_t> aData);
void FuzzZnacky(std::span<const uint8_t> aData);
void FuzzModelyStromu(std::span<const uint8_t> aData);
void FuzzCeniky(std::span<const uint8_t> aData);
void FuzzWms(std::span<const uint8_t> aData);
void FuzzInventarizace(std::span<const uint8_t> aData);
void FuzzRuian(std::span<const uint8_t> aData);
void FuzzPoznamky(std::span<const uint8_t> aData);
void FuzzShp(std::span<const uint8_t> aData);
void FuzzSeznamNazvu(std::span<const uint8_t> aData);
void FuzzXls(std::span<const uint8_t> aData);
void FuzzFotky(std::span<const uint8_t> aData);
void FuzzDiagnostika(std::span<const uint8_t> aData);
void FuzzNoveKresby(std::span<const uint8_t> aData);
void FuzzKresbyVd2(std::span<const uint8_t> aData);
void FuzzPdf(std::span<const uint8_t> aData);
void FuzzObrazky(std::span<const uint8_t> aData);
void FuzzPreklad(std::span<const uint8_t> aData);
// Not a reader: edits an example garden and ends the run when undo or redo misses a state.
void FuzzUpravy(std::span<const uint8_t> aData);

struct tCilFuzz {
  const char* Nazev;  // the target's program is fuzz_<Nazev>, its kept inputs fuzz/regrese/<Nazev>/
  void (*Telo)(std::span<const uint8_t>);
};

inline constexpr tCilFuzz CileFuzz[] = {
    {"prj", FuzzPrj},           {"textury", FuzzTextury},     {"dxf", FuzzDxf},
    {"rozvrzeni", FuzzRozvrzeni}, {"prj_okna", FuzzPrjOkna},  {"nastaveni", FuzzNastaveni},
    {"dreviny", FuzzDreviny},   {"srafy_cary", FuzzSrafyCary}, {"tvary", FuzzTvary},
    {"body_terenu", FuzzBodyTerenu},
    {"zavlahy", FuzzZavlahy},
    {"metafile", FuzzMetafile},
    {"snimky", FuzzSnimky},
    {"onz", FuzzObjektyNaZdi},
    {"znacky", FuzzZnacky},
    {"modely", FuzzModelyStromu},
    {"ceniky", FuzzCeniky},
    {"wms", FuzzWms},
    {"inventarizace", FuzzInventarizace},
    {"ruian", FuzzRuian},
    {"poznamky", FuzzPoznamky},
    {"shp", FuzzShp},
    {"seznam_nazvu", FuzzSeznamNazvu},
    {"xls", FuzzXls},
    {"fotky", FuzzFotky},
    {"diagnostika", FuzzDiagnostika},
    {"nove_kresby", FuzzNoveKresby},
    {"kresby_vd2", FuzzKresbyVd2},
    {"pdf", FuzzPdf},
    {"obrazky", FuzzObrazky},
    {"preklad", FuzzPreklad},
    {"upravy", FuzzUpravy},
};
