<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="cs_CZ">
<context>
    <name>MenuHlavni</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Úpr&amp;avy</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Nástroje</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Úpravy prvku</source>
        <translation>Element bearbeiten</translation>
    </message>
</context>
</TS>
