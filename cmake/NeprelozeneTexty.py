#!/usr/bin/env python3
"""Lists the texts of the interface that do not go through Qt's translation lookup.

A text is a string literal that holds a Czech letter, or one with any letter in it, however
short ("do", "S"), that reaches the screen:
- given to a call that shows it (setText, setToolTip, addItem, QLabel, ZobrazZpravu...),
- given to a function of the sources that passes that argument on to such a call, through any
  number of functions (PojmenovanyBox(aJmeno, aText) shows its second argument, not its first),
- the default of a member of a class or struct (QString OznaceniSeveru = QStringLiteral("S")).
It is left out of the translation unless it is an argument of tr, QCoreApplication::translate
or one of the QT_TR*_NOOP marks. A literal the program keeps as it is on purpose (a text
written into a project or data file, a name another program reads, a format, a key) carries
the comment NOI18N on its line.

  NeprelozeneTexty.py SOURCES.lst [--pocet N]
  NeprelozeneTexty.py FILE... [--oznacene]

Prints each such literal with its file and line; with --pocet exits with 1 when their
number differs from N; with --oznacene exits with 1 unless it found exactly the lines that
carry the comment NAJDE (a sample of cases).
"""
import argparse
import re
import sys

CESKE = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
PISMENO = re.compile(r"[^\W\d_]")
PREKLAD = {"tr", "translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP",
           "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_NOOP_UTF8", "QT_TR_NOOP_UTF8"}
VSECHNY = None  # every argument of the call is shown
# Calls whose text arguments the user reads, whatever language they look like.
ZOBRAZENI = {n: VSECHNY for n in (
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setTitle", "addTab",
    "insertTab", "setTabText", "setTabToolTip", "addItem", "addItems", "insertItem", "addRow",
    "setPlaceholderText", "setSuffix", "setPrefix", "setSpecialValueText", "setHorizontalHeaderLabels",
    "setVerticalHeaderLabels", "setHeaderLabels", "setHeaderLabel", "addAction", "addMenu", "showMessage",
    "setLabelText", "setItemText", "setButtonText", "QLabel", "QPushButton", "QToolButton", "QCheckBox",
    "QRadioButton", "QGroupBox", "QAction", "QMenu", "QTableWidgetItem", "QListWidgetItem",
    "QTreeWidgetItem", "ZobrazZpravu", "ZobrazZpravuAPrerus", "ZobrazInformaci", "OtazkaAnoNe", "OtazkaAnoNeAnoVse",
    "OtazkaOpakovat", "information", "warning", "critical", "question")}
# A template that makes the control it is given from its second argument.
ZOBRAZENI["Pojmenovany"] = {1}
# Calls a text passes through on its way to the screen.
OBALY = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "fromUtf8", "fromLatin1",
         "QStringView", "u8", "u", "arg", "Format"}
TRIDA = {"class", "struct", "union"}
# What stands between a function's parameters and its body, and words that open a block.
KVALIFIKATORY = {"const", "override", "final", "noexcept", "mutable", "volatile"}
BLOKY = {"else", "do", "try"}

TOKEN = re.compile(r'''
    (?P<koment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<oddel>[^(\s]*)\((?P<rawtext>.*?)\)(?P=oddel)")
  | (?P<retezec>(?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)")
  | (?P<znak>'(?:[^'\\\n]|\\.)+')
  | (?P<jmeno>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<jine>\S)
''', re.S | re.X)
DEFINICE = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
KLICOVA_SLOVA = {"for", "if", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
                 "static_assert", "requires", "Q_FOREACH", "foreach"}


class Zavorka:
    """An open bracket: the call it belongs to, how many arguments it has, the argument the walk
    stands in, and for a brace whether it is a class body, a list (of arguments or a member's
    default) or a block."""

    def __init__(self, aZnak, aJmeno, aPocet=0, aDruh=None, aPrikaz=None):
        self.znak = aZnak
        self.jmeno = aJmeno
        self.pocet = aPocet
        self.druh = aDruh
        self.argument = 0
        self.prikaz = aPrikaz


def Tokeny(aZdroj):
    """(kind, value, line) of each token but comments; kind "jmeno", "text" or "jine"."""
    tokeny = []
    radek, pozice = 1, 0
    for m in TOKEN.finditer(aZdroj):
        radek += aZdroj.count("\n", pozice, m.start())
        pozice = m.start()
        if m.group("koment") is not None:
            continue
        if m.group("jmeno") is not None:
            tokeny.append(("jmeno", m.group("jmeno"), radek))
        elif m.group("retezec") is not None or m.group("raw") is not None:
            text = m.group("text") if m.group("retezec") is not None else m.group("rawtext")
            tokeny.append(("text", text, radek))
        elif m.group("znak") is not None:
            tokeny.append(("znak", m.group("znak"), radek))
        else:
            tokeny.append(("jine", m.group("jine"), radek))
    return tokeny


def PoctyArgumentu(aTokeny):
    """The number of arguments of each parenthesis, by its token's position."""
    pocty, zasobnik = {}, []
    for i, (druh, hodnota, _) in enumerate(aTokeny):
        if druh != "jine":
            if zasobnik:
                zasobnik[-1][2] = True
            continue
        if hodnota in "([{":
            if zasobnik:
                zasobnik[-1][2] = True
            zasobnik.append([i, 0, False])
        elif hodnota in ")]}" and zasobnik:
            j, carky, neco = zasobnik.pop()
            pocty[j] = carky + 1 if neco else 0
        elif hodnota == "," and zasobnik:
            zasobnik[-1][1] += 1
        elif zasobnik:
            zasobnik[-1][2] = True
    return pocty


def Prochazej(aZdroj):
    """Yields ("text", text, line, stack, statement) for each literal and ("jmeno", name,
    line, stack, statement) for each name, the stack being that of the open brackets."""
    tokeny = Tokeny(aZdroj)
    pocty = PoctyArgumentu(tokeny)
    zasobnik = []
    prikaz = []  # names and marks of the statement so far at this level
    volany = None  # the name a following "(" calls
    sablony = []  # names before "<", restored at ">"
    predchozi = None
    for i, (druh, hodnota, radek) in enumerate(tokeny):
        jine = hodnota if druh == "jine" else None
        if druh == "jmeno":
            yield "jmeno", hodnota, radek, zasobnik, prikaz
            volany = hodnota
            prikaz.append(hodnota)
        elif druh == "text":
            yield "text", hodnota, radek, zasobnik, prikaz
            volany = None
        elif druh == "znak":
            volany = None
        elif jine == "(":
            zasobnik.append(Zavorka("(", volany, pocty.get(i, 0)))
            prikaz.append("(")
            volany = None
        elif jine == "[":
            zasobnik.append(Zavorka("[", None))
            volany = None
        elif jine == "{":
            if predchozi in (")", "]") or predchozi in KVALIFIKATORY or predchozi in BLOKY or "namespace" in prikaz:
                typ = "blok"
            elif any(s in TRIDA for s in prikaz) and "(" not in prikaz and "=" not in prikaz:
                typ = "trida"
            else:
                typ = "seznam"
            zasobnik.append(Zavorka("{", None, 0, typ, prikaz))
            prikaz = []
            volany = None
        elif jine in (")", "]", "}"):
            while zasobnik and zasobnik[-1].znak != {")": "(", "]": "[", "}": "{"}[jine]:
                zasobnik.pop()
            if zasobnik:
                z = zasobnik.pop()
                if jine == "}":
                    prikaz = z.prikaz if z.druh == "seznam" else []
            volany = None
        elif jine == ",":
            if zasobnik:
                zasobnik[-1].argument += 1
            volany = None
        elif jine == ";":
            prikaz = []
            volany = None
        elif jine == "<":
            sablony.append(volany)
        elif jine == ">":
            if sablony and predchozi != "-":
                volany = sablony.pop()
        elif jine != ":":
            if jine == "=":
                prikaz.append("=")
            volany = None
        predchozi = hodnota if druh in ("jmeno", "jine") else '"'


class Zobrazujici:
    """The calls that show (some of) their text arguments: Qt's for every argument, and the
    functions of the sources for the parameters they pass on to such a call. A call in a
    source that defines a function of the name means that one (a file's own helper)."""

    def __init__(self):
        self.volani = {}  # name: [(source or None, least and most arguments, positions shown)]
        self.definovane = {}  # name: sources that define a function of it
        for jmeno, argumenty in ZOBRAZENI.items():
            self.volani[jmeno] = [(None, 0, 99, argumenty)]

    def Ukazuje(self, aZavorka, aZdroj):
        zaznamy = self.volani.get(aZavorka.jmeno, [])
        if aZdroj in self.definovane.get(aZavorka.jmeno, ()):
            zaznamy = [z for z in zaznamy if z[0] == aZdroj]
        return any(od <= aZavorka.pocet <= do and (argumenty is VSECHNY or aZavorka.argument in argumenty)
                   for _, od, do, argumenty in zaznamy)

    def Zobrazeny(self, aZasobnik, aZdroj):
        """Whether a text standing where the stack says reaches the screen."""
        for z in reversed(aZasobnik):
            if z.znak == "{" and z.druh == "seznam" or z.znak == "(" and z.jmeno in OBALY:
                continue
            return z.znak == "(" and self.Ukazuje(z, aZdroj)
        return False

    def Pridej(self, aJmeno, aZdroj, aOd, aDo, aPoradi):
        for z in self.volani.get(aJmeno, []):
            if z[0] == aZdroj and z[1] == aOd and z[2] == aDo and z[3] is not VSECHNY:
                if aPoradi in z[3]:
                    return False
                z[3].add(aPoradi)
                return True
        self.volani.setdefault(aJmeno, []).append((aZdroj, aOd, aDo, {aPoradi}))
        return True


def VychoziClenu(aZasobnik, aPrikaz):
    """Whether a text is the default of a class member, plain or in its braces."""
    vsezenach = False
    for z in reversed(aZasobnik):
        if z.znak == "(" and z.jmeno in OBALY:
            continue
        if z.znak == "{" and z.druh == "seznam":
            vsezenach = True
            aPrikaz = z.prikaz
            continue
        pred = aPrikaz[:aPrikaz.index("=")] if "=" in aPrikaz else aPrikaz
        return z.znak == "{" and z.druh == "trida" and (vsezenach or "=" in aPrikaz) and "(" not in pred
    return False


def Parametry(aText):
    """The least and most number of arguments of a parameter list, and its text parameters
    with their positions."""
    casti, hloubka, zacatek = [], 0, 0
    for i, c in enumerate(aText):
        if c in "(<[{":
            hloubka += 1
        elif c in ")>]}":
            hloubka -= 1
        elif c == "," and hloubka == 0:
            casti.append(aText[zacatek:i])
            zacatek = i + 1
    casti.append(aText[zacatek:])
    casti = [c for c in casti if c.strip() and c.strip() != "void"]
    textove = {}
    for i, c in enumerate(casti):
        deklarace = c.split("=")[0]
        jmena = re.findall(r"[A-Za-z_]\w*", deklarace)
        if len(jmena) >= 2 and re.search(r"\bQString(List|View)?\b|\bchar\b", deklarace):
            textove[jmena[-1]] = i
    povinne = sum(1 for c in casti if "=" not in c)
    return povinne, len(casti), textove


def Funkce(aZdroj):
    """Yields (name, least and most arguments, text parameters, body) of each function a
    source defines."""
    bez = TOKEN.sub(lambda m: " " * len(m.group(0)) if m.group("koment") else m.group(0), aZdroj)
    for m in DEFINICE.finditer(bez):
        if m.group(1) in KLICOVA_SLOVA:
            continue
        hloubka, i = 1, m.end()
        while i < len(bez) and hloubka:
            hloubka += {"(": 1, ")": -1}.get(bez[i], 0)
            i += 1
        za = re.match(r"\s*(?:(?:const|override|final|noexcept|mutable)\s*)*(?::(?!:)[^;{}]*(?:\{[^{}]*\}[^;{}]*)*)?\{",
                      bez[i:])
        if hloubka or not za:
            continue
        od, do, parametry = Parametry(bez[m.end():i - 1])
        zacatek = i + za.end() - 1
        hloubka, j = 0, zacatek
        while j < len(bez):
            hloubka += {"{": 1, "}": -1}.get(bez[j], 0)
            j += 1
            if hloubka == 0:
                break
        yield m.group(1), od, do, parametry, aZdroj[zacatek:j]


def Zdroj(aCesta):
    """A source and its header count as one: a class's members are defined in the one and
    declared in the other."""
    return re.sub(r"\.(cpp|h)$", "", aCesta)


def ZobrazujiciFunkce(aZdroje):
    """The calls that show their text arguments, found through the functions of the sources."""
    zobrazujici = Zobrazujici()
    vyskyty = []  # (function, its source, arguments, parameter position, stack where it is used)
    for cesta, zdroj in aZdroje.items():
        for jmeno, od, do, parametry, telo in Funkce(zdroj):
            zobrazujici.definovane.setdefault(jmeno, set()).add(Zdroj(cesta))
            for druh, hodnota, _, zasobnik, _ in Prochazej(telo):
                if druh == "jmeno" and hodnota in parametry:
                    kopie = []
                    for z in zasobnik:
                        k = Zavorka(z.znak, z.jmeno, z.pocet, z.druh)
                        k.argument = z.argument
                        kopie.append(k)
                    vyskyty.append((jmeno, Zdroj(cesta), od, do, parametry[hodnota], kopie))
    zmena = True
    while zmena:
        zmena = False
        for jmeno, zdroj, od, do, poradi, zasobnik in vyskyty:
            if zobrazujici.Zobrazeny(zasobnik, zdroj) and zobrazujici.Pridej(jmeno, zdroj, od, do, poradi):
                zmena = True
    return zobrazujici


# What a literal holds besides letters: escapes, and the placeholders of printf, Format and arg.
ZNACKY = re.compile(r"\\.|%%|%(?:\d+:)?[-+ #0]*\d*(?:\.\d+)?[a-zA-Z]|%\d+")


def Nalezy(aCesta, aZdroj, aZobrazujici):
    radky = aZdroj.split("\n")
    nalezy = []
    for druh, text, radek, zasobnik, prikaz in Prochazej(aZdroj):
        if druh != "text" or "NOI18N" in radky[radek - 1]:
            continue
        if any(z.znak == "(" and z.jmeno in PREKLAD for z in zasobnik):
            continue
        pismeno = PISMENO.search(ZNACKY.sub("", text)) is not None
        if CESKE.search(text) or pismeno and (aZobrazujici.Zobrazeny(zasobnik, Zdroj(aCesta))
                                              or VychoziClenu(zasobnik, prikaz)):
            nalezy.append((aCesta, radek, text))
    return nalezy


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("zdroje", nargs="+")
    p.add_argument("--pocet", type=int)
    p.add_argument("--oznacene", action="store_true")
    a = p.parse_args()
    soubory = []
    for z in a.zdroje:
        if z.endswith(".lst"):
            with open(z, encoding="utf-8") as f:
                soubory += [r.strip() for r in f if r.strip()]
        else:
            soubory.append(z)
    zdroje = {}
    for s in soubory:
        with open(s, encoding="utf-8") as f:
            zdroje[s] = f.read()
    zobrazeni = ZobrazujiciFunkce(zdroje)
    vse = []
    for s, zdroj in zdroje.items():
        vse += Nalezy(s, zdroj, zobrazeni)
    for cesta, radek, text in vse:
        print('%s:%d: "%s"' % (cesta, radek, text))
    print("%d texts outside the translation" % len(vse))
    if a.oznacene:
        ocekavane = {(s, i + 1) for s, zdroj in zdroje.items() for i, r in enumerate(zdroj.split("\n")) if "NAJDE" in r}
        nalezene = {(c, r) for c, r, _ in vse}
        for c, r in sorted(ocekavane - nalezene):
            print("%s:%d: not found" % (c, r))
        return 0 if ocekavane == nalezene else 1
    return 0 if a.pocet is None or a.pocet == len(vse) else 1


if __name__ == "__main__":
    sys.exit(main())
