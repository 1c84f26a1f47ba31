#!/usr/bin/env python3
"""Lists the texts of the interface that do not go through Qt's translation lookup.

A text is a string literal that holds a Czech letter, or one given straight to a call that
shows it to the user (setText, setToolTip, addItem, QLabel, ZobrazZpravu...) with a word of
three letters or more. It is left out of the translation unless it is an argument of tr,
QCoreApplication::translate or one of the QT_TR*_NOOP marks. A literal the program keeps
in Czech on purpose (a text written into a project or data file, a name another program
reads) carries the comment NOI18N on its line.

  NeprelozeneTexty.py SOURCES.lst [--pocet N]
  NeprelozeneTexty.py FILE...

Prints each such literal with its file and line; with --pocet exits with 1 when their
number differs from N.
"""
import argparse
import re
import sys

CESKE = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
SLOVO = re.compile("[A-Za-z]{3,}")
PREKLAD = {"tr", "translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP",
           "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_NOOP_UTF8", "QT_TR_NOOP_UTF8"}
# Calls whose text argument the user reads, whatever language it looks like.
ZOBRAZENI = {"setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setTitle",
             "addTab", "insertTab", "setTabText", "setTabToolTip", "addItem", "addItems", "insertItem",
             "addRow", "setPlaceholderText", "setSuffix", "setPrefix", "setSpecialValueText",
             "setHorizontalHeaderLabels", "setVerticalHeaderLabels", "setHeaderLabels", "setHeaderLabel",
             "addAction", "addMenu", "showMessage", "setLabelText", "setItemText", "setButtonText",
             "QLabel", "QPushButton", "QToolButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction",
             "QMenu", "QTableWidgetItem", "QListWidgetItem", "QTreeWidgetItem", "ZobrazZpravu",
             "ZobrazZpravuAPrerus", "OtazkaAnoNe", "OtazkaAnoNeAnoVse", "OtazkaOpakovat", "information",
             "warning", "critical", "question"}
# Wrappers a literal passes through on its way to such a call.
OBALY = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "fromUtf8", "fromLatin1",
         "QStringView", "u8", "u"}

TOKEN = re.compile(r'''
    (?P<koment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<oddel>[^(\s]*)\((?P<rawtext>.*?)\)(?P=oddel)")
  | (?P<retezec>(?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)")
  | (?P<znak>'(?:[^'\\\n]|\\.)+')
  | (?P<jmeno>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<zavorka>[()\[\]{};])
  | (?P<jine>\S)
''', re.S | re.X)


def Nalezy(aCesta):
    with open(aCesta, encoding="utf-8") as f:
        zdroj = f.read()
    radky = zdroj.split("\n")
    nalezy = []
    # For each open parenthesis: the name before it, and the names of the calls around it.
    zasobnik = []
    posledni_jmeno = None
    for m in TOKEN.finditer(zdroj):
        if m.group("koment") is not None:
            continue
        if m.group("jmeno") is not None:
            posledni_jmeno = m.group("jmeno")
            continue
        if m.group("zavorka") is not None:
            z = m.group("zavorka")
            if z == "(":
                zasobnik.append(posledni_jmeno)
            elif z == ")" and zasobnik:
                zasobnik.pop()
            posledni_jmeno = None
            continue
        text = m.group("text") if m.group("retezec") is not None else m.group("rawtext")
        if text is None:
            posledni_jmeno = None if m.group("jine") not in (":", "<", ">") else posledni_jmeno
            continue
        radek = zdroj.count("\n", 0, m.start()) + 1
        if "NOI18N" in radky[radek - 1]:
            continue
        if any(z in PREKLAD for z in zasobnik):
            continue
        vnejsi = [z for z in reversed(zasobnik) if z not in OBALY]
        zobrazeny = bool(vnejsi) and vnejsi[0] in ZOBRAZENI and SLOVO.search(text)
        if CESKE.search(text) or zobrazeny:
            nalezy.append((aCesta, radek, text))
    return nalezy


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("zdroje", nargs="+")
    p.add_argument("--pocet", type=int)
    a = p.parse_args()
    soubory = []
    for z in a.zdroje:
        if z.endswith(".lst"):
            with open(z, encoding="utf-8") as f:
                soubory += [r.strip() for r in f if r.strip()]
        else:
            soubory.append(z)
    vse = []
    for s in soubory:
        vse += Nalezy(s)
    for cesta, radek, text in vse:
        print('%s:%d: "%s"' % (cesta, radek, text))
    print("%d texts outside the translation" % len(vse))
    return 0 if a.pocet is None or a.pocet == len(vse) else 1


if __name__ == "__main__":
    sys.exit(main())
