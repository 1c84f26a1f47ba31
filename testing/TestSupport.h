// Helpers shared by the test programs.
#pragma once

#include <QString>

// Puts the process into the state every test expects: settings and user folders in
// a temporary home, so tests never touch the developer's own files.
void PripravTestovaciProstredi();

// A fresh temporary folder that lives until the test program ends; ends with "/".
QString DocasnaSlozkaTestu();

// Folder of the test fixtures of the running test program (tests/data), ends with "/".
QString SlozkaTestovacichDat();
