// What a fuzz run needs around the readers: an application without a screen, message
// boxes that answer by themselves and folders of its own.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

// Idempotent. Questions are answered yes, so that partly read projects go on through
// the steps after reading; every other dialog closes as by Esc. Without an application (the fuzz programs) it makes one on
// the offscreen platform, with home and settings in a fresh temporary folder; inside a
// test program it uses the test's.
void PripravProstrediFuzz();

// A temporary folder of the run, ending with "/", removed at exit.
const QString& SlozkaFuzz();
// Writes the input as the file of that name in the run's folder; its path, or an empty
// text when it cannot be written.
QString UlozVstupFuzz(std::span<const uint8_t> aData, const QString& aNazev);

// Runs aTelo in a process of its own, as the program runs a library that is not ours in
// its worker: an overrun or a crash inside it ends that process, as it ends the worker
// with a message in the program, and is no find of this run; past aSekund (0: no
// limit) the process is ended, as the worker's time limit ends it. Returns when that
// process has ended.
void JakoPracovnik(const std::function<void()>& aTelo, unsigned aSekund = 0);

class TMainForm;
// The main window the window target opens projects in, made at the first call with the
// program's data in place: the data folder TVL_SLOZKA_DAT names (the build's Data, or
// the sources' data with the plant list the databank is made from) gives the plant
// databank and the hatch and line-type catalogues.
TMainForm& HlavniOknoFuzz();
