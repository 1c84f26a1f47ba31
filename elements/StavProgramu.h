// Process-wide state of the element model, prepared once at start-up before the
// configuration is loaded: folders, the start-up INI, the clipboard formats, the
// switch that turns 3D off, name tables and sine tables.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Registered clipboard formats (platform/Schranka.h gives their MIME types).
extern uint32_t CFPrvky;
extern uint32_t CFObjektyNaZdi;
extern uint32_t CFRozvrzeniTisku;
extern uint32_t CFCislovaniRostlin;
extern uint32_t CFPripojenyPodkladDxf;

// The command line holds /Potlacit3D: the axonometric and perspective windows an opened
// project brings are closed.
extern bool Potlaceni3D;

// Names of the stake-length codes 0 to 7 of price-list items, Czech and Slovak.
extern std::array<QString, 8> DelkyKulu;
extern std::array<QString, 8> DelkyKuluSk;
// Names of the kinds of utility network lines, codes 0 to 6.
extern std::array<QString, 7> NazvyInzenyrskychSiti;
inline std::array<QString, 7>& NazvySiti = NazvyInzenyrskychSiti;

// Sine of 0 to 449 degrees times 127, rounded; and the same with every value below −1
// raised to −1.
extern std::array<int16_t, 450> SinusTabulka;
extern std::array<int16_t, 450> SinusTabulkaOrezana;

// Prepares the state; aParametry are the command-line parameters without the program.
// Runs once: later calls do nothing.
void InicializujStavProgramu(const QStringList& aParametry);
// The work of InicializujStavProgramu, every time it is called.
void PripravStavProgramu(const QStringList& aParametry);
