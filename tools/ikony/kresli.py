#!/usr/bin/env python3
"""Writes the program's own icons: data/Ikony/<action>.svg, one file for each action that
has no picture in the desktop's icon theme, and the pictures of the web map dialog in
data/IkonyWms. Run it after changing a drawing:
    python3 tools/ikony/kresli.py"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import akce_nastroje  # noqa: E402
import akce_projekt  # noqa: E402
import akce_zobrazeni  # noqa: E402
import poznamky  # noqa: E402
import vkladani  # noqa: E402
import wms  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
SADY = (('Ikony', (vkladani, poznamky, akce_projekt, akce_zobrazeni, akce_nastroje)), ('IkonyWms', (wms,)))


def zapis(slozka, moduly):
    ikony = {}
    for modul in moduly:
        for jmeno, obsah in modul.I.items():
            if jmeno in ikony:
                sys.exit(f'{jmeno} is drawn twice')
            ikony[jmeno] = obsah
    cil = os.path.join(DATA, slozka)
    os.makedirs(cil, exist_ok=True)
    for stary in os.listdir(cil):
        if stary.endswith('.svg') and stary[:-4] not in ikony:
            os.remove(os.path.join(cil, stary))
    for jmeno, obsah in sorted(ikony.items()):
        with open(os.path.join(cil, jmeno + '.svg'), 'w', encoding='utf-8') as soubor:
            soubor.write(obsah)
    print(len(ikony), 'icons in', slozka)


def main():
    for slozka, moduly in SADY:
        zapis(slozka, moduly)


if __name__ == '__main__':
    main()
