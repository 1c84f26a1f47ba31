// The look of the program's controls: every text of a tab bar or a table's heading shown
// whole. Tabs stand side by side, so that a tabbed dialog is as wide as its tabs need
// instead of hiding some behind arrows or eliding their names, and a table's columns open
// at least as wide as their headings. A push button keeps room between its text and its
// edges, whatever the platform's style leaves there.
#pragma once

// The room each side of a push button's text, in pixels.
inline constexpr int OkrajTextuTlacitka = 6;

void NastavStylProgramu();
