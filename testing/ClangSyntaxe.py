#!/usr/bin/env python3
"""Checks that clang accepts one source the way the fuzz build compiles it.

The program builds with g++, the fuzz targets with clang (fuzz/CMakeLists.txt), and the
two do not accept quite the same C++. The build runs this once for every unit of a
library (cmake/ClangSyntaxe.cmake): clang checks the syntax only, with g++'s command for
the unit from compile_commands.json. The step depends on g++'s object, so ninja runs it
again only once g++ has compiled the unit anew; what clang accepted is also remembered
by the bytes of that object, which the compiler cache hands out alike in every clone,
so a fresh clone checks only what no clone checked before. The marks lie in
$TVL_CLANG_SYNTAXE_CACHE, by default ~/.cache/tvl-clang-syntaxe.

A fuzz program is compiled by the fuzz build alone: it is checked with the command of
a unit of the library it links (--jako, the library's object folder) and its own
definitions, and clang writes the files it read into the depfile of the step.

    ClangSyntaxe.py <clang++> <build folder> <source folder> <source> <stamp>
    ClangSyntaxe.py ... <source> <stamp> --jako <object folder> --depfile <file> [-Dname=value...]
"""
import argparse
import hashlib
import json
import os
import shlex
import subprocess
import sys

# g++'s options that clang does not know or that make files.
VYNECHAT = {"-c", "-Winvalid-pch", "-fno-fat-lto-objects"}
VYNECHAT_S_HODNOTOU = {"-o", "-MF", "-MT", "-MQ"}


def argumenty(zaznam):
    return zaznam["arguments"] if "arguments" in zaznam else shlex.split(zaznam["command"])


def prikaz_clang(zaznam, clang, zdroje, soubor):
    args = argumenty(zaznam)
    # The compiler, behind a launcher such as ccache.
    while args and not args[0].endswith(("g++", "c++", "clang++")):
        args = args[1:]
    prikaz = [clang, "-fsyntax-only", "-w", "-Qunused-arguments"]
    i = 1
    while i < len(args):
        a = args[i]
        if a in VYNECHAT_S_HODNOTOU:
            i += 2
            continue
        # g++'s precompiled form is no use to clang: the header it is made of instead.
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            prikaz += ["-include", os.path.join(zdroje, "cmake", "pch.h")]
            i += 2
            continue
        if a in VYNECHAT or a.startswith(("-MD", "-MMD", "-fdiagnostics-color")):
            i += 1
            continue
        prikaz.append(soubor if a == zaznam["file"] else a)
        i += 1
    return prikaz


def objekt(zaznam):
    args = argumenty(zaznam)
    for i, a in enumerate(args[:-1]):
        if a == "-o":
            return os.path.normpath(os.path.join(zaznam["directory"], args[i + 1]))
    return None


def znacka(prikaz, soubory, mista):
    """The mark of one check: clang's command with the clone's folders taken out, this
    script and clang itself, and the bytes of the files the check stands for."""
    h = hashlib.sha1()
    for a in prikaz:
        for misto, nahrada in mista:
            a = a.replace(misto, nahrada)
        h.update(a.encode() + b"\0")
    for soubor in [os.path.abspath(__file__), prikaz[0]] + soubory:
        with open(soubor, "rb") as f:
            for kus in iter(lambda: f.read(1 << 20), b""):
                h.update(kus)
    vychozi = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "tvl-clang-syntaxe")
    slozka = os.environ.get("TVL_CLANG_SYNTAXE_CACHE") or vychozi
    os.makedirs(slozka, exist_ok=True)
    return os.path.join(slozka, h.hexdigest())


def main():
    p = argparse.ArgumentParser(description=__doc__, allow_abbrev=False, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("clang")
    p.add_argument("sestaveni")
    p.add_argument("zdroje")
    p.add_argument("zdroj")
    p.add_argument("stamp")
    p.add_argument("--jako")
    p.add_argument("--depfile")
    a, definice = p.parse_known_args()
    sestaveni, zdroje = os.path.abspath(a.sestaveni), os.path.abspath(a.zdroje)
    with open(os.path.join(sestaveni, "compile_commands.json"), encoding="utf-8") as f:
        zaznamy = json.load(f)
    if a.jako:
        slozka = os.path.normpath(a.jako) + os.sep
        zaznam = next((z for z in zaznamy if (objekt(z) or "").startswith(slozka)), None)
    else:
        zaznam = next((z for z in zaznamy if z["file"] == a.zdroj), None)
    if zaznam is None:
        print(f"compile_commands.json has no command for {a.jako or a.zdroj}")
        return 1
    prikaz = prikaz_clang(zaznam, a.clang, zdroje, a.zdroj) + definice
    mark = None
    if a.depfile:
        prikaz += ["-MD", "-MF", a.depfile, "-MT", a.stamp]
    else:
        mark = znacka(prikaz, [objekt(zaznam)], [(sestaveni, "<build>"), (zdroje, "<src>")])
    if mark is None or not os.path.exists(mark):
        r = subprocess.run(prikaz, cwd=zaznam["directory"], capture_output=True, text=True)
        if r.returncode != 0:
            print(f"clang refuses {a.zdroj}:")
            print("\n".join(r.stderr.splitlines()[:40]))
            return 1
        if mark:
            with open(mark, "w", encoding="utf-8") as f:
                f.write(a.zdroj + "\n")
    os.makedirs(os.path.dirname(a.stamp), exist_ok=True)
    with open(a.stamp, "w", encoding="utf-8"):
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
