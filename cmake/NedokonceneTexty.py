#!/usr/bin/env python3
"""Counts the texts a translation leaves unfinished.

lupdate reads the sources named in the list file into a copy of the translation (the file
itself stays as it is). Counted and listed are the texts with no finished translation, and
the translations whose text the sources no longer hold.

  NedokonceneTexty.py LUPDATE SOURCES.lst TRANSLATION.ts [-I FOLDER]... [--nedokoncenych N] [--zastaralych N]

-I names a folder the includes of the sources are found in (lupdate needs the classes to
tell their contexts).

Exits with 1 when a count differs from the one given.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def Spocitej(aLupdate, aZdroje, aPreklad, aCesty):
    with tempfile.TemporaryDirectory() as slozka:
        kopie = os.path.join(slozka, os.path.basename(aPreklad))
        shutil.copyfile(aPreklad, kopie)
        prikaz = [aLupdate, "-silent", "-locations", "none"]
        for cesta in aCesty:
            prikaz += ["-I", cesta]
        subprocess.run(prikaz + ["@" + aZdroje, "-ts", kopie], check=True)
        koren = ET.parse(kopie).getroot()
    nedokoncene, zastarale = [], []
    for kontext in koren.iter("context"):
        for zprava in kontext.iter("message"):
            preklad = zprava.find("translation")
            typ = preklad.get("type") if preklad is not None else None
            text = "%s: %s" % (kontext.findtext("name"), zprava.findtext("source"))
            if typ == "unfinished":
                nedokoncene.append(text)
            elif typ in ("vanished", "obsolete"):
                zastarale.append(text)
    return nedokoncene, zastarale


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("lupdate")
    p.add_argument("zdroje")
    p.add_argument("preklad")
    p.add_argument("-I", dest="cesty", action="append", default=[])
    p.add_argument("--nedokoncenych", type=int)
    p.add_argument("--zastaralych", type=int)
    a = p.parse_args()
    nedokoncene, zastarale = Spocitej(a.lupdate, a.zdroje, a.preklad, a.cesty)
    print("%s: %d unfinished, %d obsolete" % (os.path.basename(a.preklad), len(nedokoncene), len(zastarale)))
    for nadpis, texty in (("unfinished", nedokoncene), ("obsolete", zastarale)):
        for t in texty:
            print("  %s  %s" % (nadpis, t))
    spravne = (a.nedokoncenych is None or a.nedokoncenych == len(nedokoncene)) and (
        a.zastaralych is None or a.zastaralych == len(zastarale))
    return 0 if spravne else 1


if __name__ == "__main__":
    sys.exit(main())
