// The label that pipes and sprinklers share: a text at the end of a leader with an
// underline, or centred just above the element, in the font of the project's
// irrigation labels.
#pragma once

#include "core/Typy.h"

#include <QString>

class tPlatno;
struct tKota;

// Bits of tKota::par: the leader and the underline are shown only while selected.
constexpr Byte BezVynaseciCaryZavlahy = 1;
constexpr Byte BezPodtrzeniZavlahy = 2;

// Stred is the element's position in the drawing, Kotva the anchor relative to it in
// element-local coordinates, Uhel the element's angle with the drawing's own. Nothing
// is drawn without a project or when the font is a pixel high or less.
void KresliPopisekZavlahy(tPlatno& Kde, const tKota& Kota, Boolean VynesenaKota, tBod Stred, tBod Kotva,
                          Double Uhel, const QString& Text, Boolean Vybrany);
