/*
 * Casts the canvas's Projekt to the element document, null when it isn't one.
 */
#include "elements/DokumentPrvku.h"

#include "canvas/Platno.h"

iDokumentPrvku* DokumentPrvku(const tPlatno& aKde) { return dynamic_cast<iDokumentPrvku*>(aKde.Projekt); }
