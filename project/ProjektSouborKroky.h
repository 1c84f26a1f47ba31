// Inner steps of the project reader shared by its two formats.
#pragma once

class TStream;
class tProjekt;

// The older format that began with "PR"; the stream is read from its start.
void ImportStareVerze(tProjekt& aProjekt, TStream& s);
// Binds, repairs and refreshes what was read and prepares the windows.
void KrokyPoNacteniProjektu(tProjekt& aProjekt);
