// What a fuzz run needs around the project reader: an application without a screen
// and message boxes that answer by themselves.
#pragma once

// Idempotent. Questions are answered yes, so that partly read projects go on through
// the steps after reading.
void PripravProstrediFuzz();
