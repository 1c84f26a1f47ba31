// Reads a report export back with the field's own readers, for SpustPythonJson.
#pragma once

// Every reader answers {"radky": rows of cells} and, for the workbooks and the CSV as a
// spreadsheet of a decimal comma takes it, {"cisla": the numeric cells}; the text
// documents answer {"text": their plain text}. An OpenDocument file also answers
// {"mimetype": the media type where its first entry, stored, must give it}.
inline constexpr const char* CteniReportu = R"(
import csv, json, subprocess, sys
druh, soubor = sys.argv[1], sys.argv[2]
v = {}
if druh in ("ods", "odt", "odt-odf"):
    import zipfile
    prvni = zipfile.ZipFile(soubor).infolist()[0]
    hlava = open(soubor, "rb").read(38 + prvni.file_size)
    ok = prvni.filename == "mimetype" and prvni.compress_type == zipfile.ZIP_STORED and hlava[30:38] == b"mimetype"
    v["mimetype"] = hlava[38:].decode("ascii") if ok else ""
if druh == "xlsx":
    import openpyxl
    ws = openpyxl.load_workbook(soubor).active
    v["radky"] = [[("" if c.value is None else str(c.value)) for c in r if c.value is not None] for r in ws.iter_rows()]
    v["cisla"] = [c.value for r in ws.iter_rows() for c in r if isinstance(c.value, (int, float))]
elif druh == "ods":
    from odf.opendocument import load
    from odf.table import TableRow, TableCell
    from odf import teletype
    d = load(soubor)
    v["radky"] = [[teletype.extractText(c) for c in r.getElementsByType(TableCell)] for r in d.spreadsheet.getElementsByType(TableRow)]
    v["cisla"] = [float(c.getAttribute("value")) for r in d.spreadsheet.getElementsByType(TableRow)
                  for c in r.getElementsByType(TableCell) if c.getAttribute("valuetype") == "float"]
elif druh == "csv":
    with open(soubor, encoding="utf-8-sig", newline="") as f:
        v["radky"] = list(csv.reader(f, delimiter=";"))
    def cislo(t):
        try:
            return float(t.replace(",", "."))
        except ValueError:
            return None
    v["cisla"] = [cislo(c) for r in v["radky"] for c in r if cislo(c) is not None]
    v["bom"] = open(soubor, "rb").read(3) == b"\xef\xbb\xbf"
elif druh == "odt-odf":
    from odf.opendocument import load
    from odf.text import P
    from odf import teletype
    v["text"] = "\n".join(teletype.extractText(p) for p in load(soubor).getElementsByType(P))
elif druh == "txt":
    v["text"] = open(soubor, encoding="utf-8").read()
else:
    v["text"] = subprocess.run(["pandoc", "-f", druh, "-t", "plain", "--wrap=none", soubor],
                               capture_output=True, text=True, check=True).stdout
print(json.dumps(v))
)";
