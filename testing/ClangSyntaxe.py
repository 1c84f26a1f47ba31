#!/usr/bin/env python3
"""Checks that clang accepts what the fuzz build compiles with it.

The program builds with g++, the fuzz targets with clang (fuzz/CMakeLists.txt), and the
two do not accept quite the same C++. clang checks the syntax only of every source the
fuzz build compiles: the libraries as this build compiles them (its unity batches, from
compile_commands.json) and the fuzz programs, in parallel. Tests, benchmarks and header
checks are g++'s alone and left out. What clang accepted is
remembered by the bytes of g++'s object for the same source (and of the fuzz program's
own source), which the compiler cache hands out alike in every clone: a batch is checked
again only once g++ has compiled it anew. The marks lie in $TVL_CLANG_SYNTAXE_CACHE, by
default ~/.cache/tvl-clang-syntaxe, so a fresh clone checks only what no clone checked
before. Exit 77 (skipped) without clang.

    ClangSyntaxe.py <build folder> <source folder> [processes]
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys

# g++'s options that clang does not know or that make files.
VYNECHAT = {"-c", "-Winvalid-pch", "-fno-fat-lto-objects"}
VYNECHAT_S_HODNOTOU = {"-o", "-MF", "-MT", "-MQ"}


def je_knihovni(zaznam):
    soubor = zaznam["file"].replace("\\", "/")
    # A test program's unity batches are named <target>_tests_<n>.cpp.
    return not any(c in soubor for c in ("/tests/", "_tests.dir", "_tests_", "_tests_autogen", "/hlavicky/", "/bench/",
                                          "/testing/", "tvl_testmain", "tvl_pch"))


def prikaz_clang(zaznam, clang, zdroje, soubor=None):
    argumenty = zaznam["arguments"] if "arguments" in zaznam else shlex.split(zaznam["command"])
    # The compiler, behind a launcher such as ccache.
    while argumenty and not argumenty[0].endswith(("g++", "c++", "clang++")):
        argumenty = argumenty[1:]
    prikaz = [clang, "-fsyntax-only", "-w", "-Qunused-arguments"]
    i = 1
    while i < len(argumenty):
        a = argumenty[i]
        if a in VYNECHAT_S_HODNOTOU:
            i += 2
            continue
        # g++'s precompiled form is no use to clang: the header it is made of instead.
        if a == "-include" and i + 1 < len(argumenty) and argumenty[i + 1].endswith("cmake_pch.hxx"):
            prikaz += ["-include", os.path.join(zdroje, "cmake", "pch.h")]
            i += 2
            continue
        if a in VYNECHAT or a.startswith(("-MD", "-MMD", "-fdiagnostics-color")):
            i += 1
            continue
        if a == zaznam["file"]:
            a = soubor or a
        prikaz.append(a)
        i += 1
    return prikaz


def objekt(zaznam):
    argumenty = zaznam["arguments"] if "arguments" in zaznam else shlex.split(zaznam["command"])
    for i, a in enumerate(argumenty[:-1]):
        if a == "-o":
            return os.path.join(zaznam["directory"], argumenty[i + 1])
    return None


def slozka_znacek():
    vychozi = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "tvl-clang-syntaxe")
    return os.environ.get("TVL_CLANG_SYNTAXE_CACHE") or vychozi


def znacka(prikaz, soubory, mista):
    """The mark of one check: clang's command with the clone's folders taken out, this
    script and clang itself, and the bytes of the files the check stands for; None when
    one of them is missing."""
    h = hashlib.sha1()
    for a in prikaz:
        for misto, nahrada in mista:
            a = a.replace(misto, nahrada)
        h.update(a.encode() + b"\0")
    for soubor in [os.path.abspath(__file__), prikaz[0]] + soubory:
        try:
            with open(soubor, "rb") as f:
                for kus in iter(lambda: f.read(1 << 20), b""):
                    h.update(kus)
        except (OSError, TypeError):
            return None
    return os.path.join(slozka_znacek(), h.hexdigest())


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    sestaveni, zdroje = sys.argv[1], os.path.abspath(sys.argv[2])
    procesu = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count() or 1
    clang = shutil.which("clang++")
    if not clang:
        print("clang++ is not installed: the check is skipped")
        return 77
    with open(os.path.join(sestaveni, "compile_commands.json"), encoding="utf-8") as f:
        zaznamy = json.load(f)
    ulohy = []
    fuzz = None
    for z in zaznamy:
        if not z["file"].endswith((".cpp", ".cxx", ".cc")) or not je_knihovni(z):
            continue
        if "/fuzz/cile/" in z["file"]:
            fuzz = z
        ulohy.append((z["file"], z["directory"], prikaz_clang(z, clang, zdroje), [objekt(z)]))
    # The fuzz programs, built only by the fuzz build, with the flags of the fuzz library.
    if fuzz:
        slozka = os.path.join(zdroje, "fuzz")
        for n in sorted(os.listdir(slozka)):
            if n.endswith(".cpp"):
                p = os.path.join(slozka, n)
                # The entry's own definitions, as fuzz/CMakeLists.txt gives them.
                definice = ["-DFUZZ_CIL=FuzzPrj", '-DFUZZ_SLOZKA_DAT="data"']
                ulohy.append((p, fuzz["directory"], prikaz_clang(fuzz, clang, zdroje, p) + definice, [p, objekt(fuzz)]))
    if fuzz is None:
        print("compile_commands.json names no library source")
        return 1
    os.makedirs(slozka_znacek(), exist_ok=True)
    mista = [(os.path.abspath(sestaveni), "<build>"), (zdroje, "<src>")]
    ulohy = [(soubor, slozka, prikaz, znacka(prikaz, soubory, mista)) for soubor, slozka, prikaz, soubory in ulohy]
    ulohy = [u for u in ulohy if not (u[3] and os.path.exists(u[3]))]

    def proved(u):
        soubor, slozka, prikaz, _ = u
        r = subprocess.run(prikaz, cwd=slozka, capture_output=True, text=True)
        return soubor, r.returncode, r.stderr

    chyb = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=procesu) as p:
        for u, (soubor, kod, text) in zip(ulohy, p.map(proved, ulohy)):
            if kod != 0:
                chyb += 1
                print(f"clang refuses {soubor}:")
                print("\n".join(text.splitlines()[:40]))
            elif u[3]:
                with open(u[3], "w", encoding="utf-8") as f:
                    f.write(soubor + "\n")
    print(f"{len(ulohy)} sources (re)checked by clang, {chyb} refused")
    return 1 if chyb else 0


if __name__ == "__main__":
    sys.exit(main())
