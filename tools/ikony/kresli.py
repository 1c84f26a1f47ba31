#!/usr/bin/env python3
"""Writes the program's own icons, data/Ikony/<action>.svg, one file for each action that
has no picture in the desktop's icon theme. Run it after changing a drawing:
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

CIL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'Ikony')


def main():
    ikony = {}
    for modul in (vkladani, poznamky, akce_projekt, akce_zobrazeni, akce_nastroje):
        for jmeno, obsah in modul.I.items():
            if jmeno in ikony:
                sys.exit(f'{jmeno} is drawn twice')
            ikony[jmeno] = obsah
    os.makedirs(CIL, exist_ok=True)
    for stary in os.listdir(CIL):
        if stary.endswith('.svg') and stary[:-4] not in ikony:
            os.remove(os.path.join(CIL, stary))
    for jmeno, obsah in sorted(ikony.items()):
        with open(os.path.join(CIL, jmeno + '.svg'), 'w', encoding='utf-8') as soubor:
            soubor.write(obsah)
    print(len(ikony), 'icons')


if __name__ == '__main__':
    main()
