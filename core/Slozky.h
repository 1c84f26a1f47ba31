// The program's folders. Every folder name ends with "/" once it is set.
#pragma once

#include <QString>

// Fixed at start-up (NastavPevneSlozky).
extern QString SlozkaProgramu;         // the folder above bin/ with the program file
extern QString SlozkaDocasna;
extern QString SlozkaSpolecnychDat;    // shared data + "TVL", else SlozkaProgramu + "Data"
extern QString SlozkaUzivatele;        // the user's data + "TVL", same fallback
extern QString SlozkaUzivateleMistni;  // the user's local data + "TVL", same fallback
extern QString SlozkaDokumentu;        // Documents, else SlozkaProgramu
extern QString SlozkaKonfigurace;      // switch /C, empty without it

// The same folders under the names the configuration loader uses.
inline QString& SlozkaUzivatelskychDat = SlozkaUzivatele;
inline QString& SlozkaSdilenychDat = SlozkaSpolecnychDat;

// Set by NastavSlozkyProgramu once the configuration is loaded. The installed texture
// and data folders are only read: the user's changes and the caches find their place
// through core/VlastniData.h.
extern QString SlozkaTextur;
extern QString SlozkaDat;
extern QString SlozkaAutomatickehoUkladani;
extern QString SlozkaProjektu;

// Where the program settings (Config.dat) are saved: the folder of the switch /C, else
// the user's data folder.
QString SlozkaUlozeniKonfigurace();

// A rooted folder is kept, any other is taken inside aZaklad (SlozkaProgramu when
// empty); the answer ends with "/". Blanks around aSlozka are dropped.
QString UplnaCestaKeSlozce(const QString& aSlozka, const QString& aZaklad = {});
// A rooted file is kept, any other is taken inside UplnaCestaKeSlozce(aZaklad).
QString UplnaCestaKSouboru(const QString& aSoubor, const QString& aZaklad = {});

// The folders the system gives: program, temporary, shared and user data, Documents.
void NastavPevneSlozky();
// Textures, data, automatic saves and projects from the start-up INI, the switch /D
// and the configuration; a missing folder is reported and replaced.
void NastavSlozkyProgramu();
