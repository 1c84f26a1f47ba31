<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="cs_CZ">
<context>
    <name>Vzorek</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation type="unfinished">&amp;Hilfe</translation>
    </message>
    <message>
        <source>Zrušeno</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
</TS>
