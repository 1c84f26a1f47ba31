<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>PosunJtsk</name>
    <message>
        <source>Převod souřadnic z WGS-84 do JTSK se nezdařil.</source>
        <translation>Converting the coordinates from WGS-84 to S-JTSK failed.</translation>
    </message>
    <message>
        <source>Podle zadaného posunu se zdá, že podklad je v souřadném systému S-JTSK. Protože souřadný systém S-JTSK nemá sever nahoře, je doporučeno použít otočení podkladu o %0:s°, aby sever byl nahoře a mohli jste využít např. webové mapové služby. Vámi zadané otočení je %1:s°. Chcete raději použít doporučenou hodnotu %0:s°?</source>
        <translation>The shift you entered suggests that the background is in the S-JTSK coordinate system. As north is not up in S-JTSK, a rotation of the background by %0:s° is recommended, so that north is up and you can use web map services, for example. The rotation you entered is %1:s°. Do you want to use the recommended value %0:s° instead?</translation>
    </message>
    <message>
        <source>Pozemek dosud nemá vyplněnou GPS pozici. U právě připojovaného podkladu jste zadali posun, který vypadá jako S-JTSK souřadnice. Chcete podle tohoto posunu nastavit pozici pozemku, abyste mohli např. využít webové mapové služby? (Pokud v budoucnu upravíte posun podkladu, nezapomeňte, už ručně, nastavit pozici pozemku podle nového posunu!)</source>
        <translation>The plot has no GPS position yet. The shift you entered for the background being attached looks like S-JTSK coordinates. Do you want to set the plot's position from this shift, so that you can use web map services, for example? (If you change the background's shift later, remember to set the plot's position from the new shift yourself!)</translation>
    </message>
    <message>
        <source>Převod souřadnic z JTSK do WGS-84 se nezdařil.</source>
        <translation>Converting the coordinates from S-JTSK to WGS-84 failed.</translation>
    </message>
</context>
<context>
    <name>PrikazyDxf</name>
    <message>
        <source>Export do formátu .DXF</source>
        <translation>Export to .DXF</translation>
    </message>
    <message>
        <source>Soubor %s již existuje. Chcete jej přepsat?</source>
        <translation>The file %s already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Probíhá export do DXF, prosím počkejte na jeho dokončení...</source>
        <translation>Exporting to DXF, please wait until it is finished...</translation>
    </message>
</context>
<context>
    <name>PrikazyRozvrzeni</name>
    <message>
        <source>Export do formátu .PDF</source>
        <translation>Export to .PDF</translation>
    </message>
    <message>
        <source> - kopie</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Rozvržení tisku je prázdné - není co tisknout.

Přidejte prosím nejprve jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku.</source>
        <translation>The print layout is empty - there is nothing to print.

Please add the print areas first with the command Print layout, Add print area.</translation>
    </message>
    <message>
        <source>Probíhá export do PDF, prosím počkejte na jeho dokončení (%d z %d)...</source>
        <translation>Exporting to PDF, please wait until it is finished (%d of %d)...</translation>
    </message>
    <message>
        <source>Export do .PDF dokončen.

Počet rozvržení tisku: %d
Počet vytvořených souborů: %d</source>
        <translation>Export to .PDF finished.

Number of print layouts: %d
Number of files created: %d</translation>
    </message>
    <message>
        <source>Nejsou vybrané žádné prvky.</source>
        <translation>No elements are selected.</translation>
    </message>
</context>
<context>
    <name>PrikazySrafovani</name>
    <message>
        <source>Nejsou vybrané žádné prvky.</source>
        <translation>No elements are selected.</translation>
    </message>
</context>
<context>
    <name>RozliseniVystupu</name>
    <message>
        <source>Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné rozlišení potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi zpravidla již další vizuální zlepšení výstupů nepřináší.</source>
        <translation>The resolution affects the print quality (higher resolution - better output), but double the resolution needs four times the memory to prepare. A resolution above 600 dpi usually brings no further visible improvement.</translation>
    </message>
</context>
<context>
    <name>StrankyDrevin</name>
    <message>
        <source>domácí</source>
        <translation>native</translation>
    </message>
    <message>
        <source>zdomácnělá</source>
        <translation>naturalised</translation>
    </message>
    <message>
        <source>cizí</source>
        <translation>non-native</translation>
    </message>
    <message>
        <source>hybrid</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>vonné</source>
        <translation>fragrant</translation>
    </message>
    <message>
        <source>bez vůně</source>
        <translation>scentless</translation>
    </message>
    <message>
        <source>páchnoucí</source>
        <translation>malodorous</translation>
    </message>
    <message>
        <source>nízká</source>
        <translation>low</translation>
    </message>
    <message>
        <source>střední</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>vysoká</source>
        <translation>high</translation>
    </message>
    <message>
        <source>dubový</source>
        <translation>oak</translation>
    </message>
    <message>
        <source>bukový</source>
        <translation>beech</translation>
    </message>
    <message>
        <source>smrkový</source>
        <translation>spruce</translation>
    </message>
    <message>
        <source>klečový</source>
        <translation>dwarf pine</translation>
    </message>
    <message>
        <source>vyžaduje</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>snáší</source>
        <translation>tolerates</translation>
    </message>
    <message>
        <source>nesnáší</source>
        <translation>does not tolerate</translation>
    </message>
    <message>
        <source>neutrální</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>nevyžaduje</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>pravidelný</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>každoroční</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>trvalka</source>
        <translation>perennial</translation>
    </message>
    <message>
        <source>travina</source>
        <translation>grass</translation>
    </message>
    <message>
        <source>cibulovina/hlíznatá</source>
        <translation>bulb/tuber</translation>
    </message>
    <message>
        <source>kapradina</source>
        <translation>fern</translation>
    </message>
    <message>
        <source>vodní/bahenní</source>
        <translation>aquatic/marsh</translation>
    </message>
    <message>
        <source>jiná</source>
        <translation>other</translation>
    </message>
    <message>
        <source>není stálezelené</source>
        <translation>not evergreen</translation>
    </message>
    <message>
        <source>v zimě zelené</source>
        <translation>wintergreen</translation>
    </message>
    <message>
        <source>stálezelené</source>
        <translation>evergreen</translation>
    </message>
    <message>
        <source>Plné slunce</source>
        <translation>Full sun</translation>
    </message>
    <message>
        <source>Polostín</source>
        <translation>Partial shade</translation>
    </message>
    <message>
        <source>Stín</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Velmi lehká</source>
        <translation>Very light</translation>
    </message>
    <message>
        <source>Lehká</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Středně těžká</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Těžká</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>Velmi těžká</source>
        <translation>Very heavy</translation>
    </message>
    <message>
        <source>Suché</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Běžné</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Vlhké</source>
        <translation>Moist</translation>
    </message>
    <message>
        <source>Mokřina</source>
        <translation>Wetland</translation>
    </message>
    <message>
        <source>Vodní</source>
        <translation>Aquatic</translation>
    </message>
    <message>
        <source>Chudé půdy</source>
        <translation>Poor soils</translation>
    </message>
    <message>
        <source>Střední</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Bohaté</source>
        <translation>Rich</translation>
    </message>
    <message>
        <source>I. - leden</source>
        <translation>I. - January</translation>
    </message>
    <message>
        <source>II. - únor</source>
        <translation>II. - February</translation>
    </message>
    <message>
        <source>III. - březen</source>
        <translation>III. - March</translation>
    </message>
    <message>
        <source>IV. - duben</source>
        <translation>IV. - April</translation>
    </message>
    <message>
        <source>V. - květen</source>
        <translation>V. - May</translation>
    </message>
    <message>
        <source>VI. - červen</source>
        <translation>VI. - June</translation>
    </message>
    <message>
        <source>VII. - červenec</source>
        <translation>VII. - July</translation>
    </message>
    <message>
        <source>VIII. - srpen</source>
        <translation>VIII. - August</translation>
    </message>
    <message>
        <source>IX. - září</source>
        <translation>IX. - September</translation>
    </message>
    <message>
        <source>X. - říjen</source>
        <translation>X. - October</translation>
    </message>
    <message>
        <source>XI. - listopad</source>
        <translation>XI. - November</translation>
    </message>
    <message>
        <source>XII. - prosinec</source>
        <translation>XII. - December</translation>
    </message>
    <message>
        <source>Odolnost k emisím:</source>
        <translation>Pollution tolerance:</translation>
    </message>
    <message>
        <source>velmi odolný</source>
        <translation>very tolerant</translation>
    </message>
    <message>
        <source>odolný</source>
        <translation>tolerant</translation>
    </message>
    <message>
        <source>citlivý</source>
        <translation>sensitive</translation>
    </message>
    <message>
        <source>velmi citlivý</source>
        <translation>very sensitive</translation>
    </message>
    <message>
        <source>Odolnost k zasolení:</source>
        <translation>Salt tolerance:</translation>
    </message>
    <message>
        <source>Odolnost k ch. a šk.:</source>
        <translation>Pest and disease resistance:</translation>
    </message>
    <message>
        <source>Okusem zvěře:</source>
        <translation>Damaged by game:</translation>
    </message>
    <message>
        <source>netrpí</source>
        <translation>not affected</translation>
    </message>
    <message>
        <source>trpí</source>
        <translation>affected</translation>
    </message>
    <message>
        <source>velmi trpí</source>
        <translation>badly affected</translation>
    </message>
    <message>
        <source>Odolnost k vývratům:</source>
        <translation>Windthrow resistance:</translation>
    </message>
    <message>
        <source>Kořenový systém:</source>
        <translation>Root system:</translation>
    </message>
    <message>
        <source>mělký</source>
        <translation>shallow</translation>
    </message>
    <message>
        <source>kombinovaný</source>
        <translation>combined</translation>
    </message>
    <message>
        <source>hluboký</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>Odnožování:</source>
        <translation>Suckering:</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>silné</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Regenerační schopnost:</source>
        <translation>Regeneration ability:</translation>
    </message>
    <message>
        <source>Snášenlivost k řezu:</source>
        <translation>Pruning tolerance:</translation>
    </message>
    <message>
        <source>Přesazovatelnost:</source>
        <translation>Transplanting tolerance:</translation>
    </message>
    <message>
        <source>Křehkost větví:</source>
        <translation>Branch brittleness:</translation>
    </message>
    <message>
        <source>Léčivé účinky</source>
        <translation>Medicinal</translation>
    </message>
    <message>
        <source>Produkce alergenů:</source>
        <translation>Allergen production:</translation>
    </message>
    <message>
        <source>Jedovatost:</source>
        <translation>Toxicity:</translation>
    </message>
    <message>
        <source>nejedovatý</source>
        <translation>non-toxic</translation>
    </message>
    <message>
        <source>mírně jedovatý</source>
        <translation>slightly toxic</translation>
    </message>
    <message>
        <source>středně jedovatý</source>
        <translation>moderately toxic</translation>
    </message>
    <message>
        <source>prudce jedovatý</source>
        <translation>highly toxic</translation>
    </message>
    <message>
        <source>Atraktivita jedov. částí:</source>
        <translation>Appeal of toxic parts:</translation>
    </message>
    <message>
        <source>Trnitost</source>
        <translation>Thorny</translation>
    </message>
    <message>
        <source>Soliterní</source>
        <translation>Specimen</translation>
    </message>
    <message>
        <source>Do skupin</source>
        <translation>In groups</translation>
    </message>
    <message>
        <source>Stříhané živé ploty</source>
        <translation>Clipped hedges</translation>
    </message>
    <message>
        <source>Živé stěny</source>
        <translation>Green screens</translation>
    </message>
    <message>
        <source>Pokryvy</source>
        <translation>Ground cover</translation>
    </message>
    <message>
        <source>Lemování</source>
        <translation>Edging</translation>
    </message>
    <message>
        <source>Úzké ulice</source>
        <translation>Narrow streets</translation>
    </message>
    <message>
        <source>Široké ulice</source>
        <translation>Wide streets</translation>
    </message>
    <message>
        <source>Skalky</source>
        <translation>Rock gardens</translation>
    </message>
    <message>
        <source>Nádoby</source>
        <translation>Containers</translation>
    </message>
    <message>
        <source>Střešní zahrady</source>
        <translation>Roof gardens</translation>
    </message>
    <message>
        <source>Kosterní</source>
        <translation>Structural</translation>
    </message>
    <message>
        <source>Dočasná</source>
        <translation>Temporary</translation>
    </message>
    <message>
        <source>Do bariér</source>
        <translation>Barriers</translation>
    </message>
    <message>
        <source>Stinná</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Ovocná</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>K řezu</source>
        <translation>Cut flowers</translation>
    </message>
    <message>
        <source>K sušení</source>
        <translation>Drying</translation>
    </message>
    <message>
        <source>Do zahrad</source>
        <translation>Gardens</translation>
    </message>
    <message>
        <source>Rekultivace</source>
        <translation>Reclamation</translation>
    </message>
    <message>
        <source>Vřesoviště</source>
        <translation>Heathland</translation>
    </message>
    <message>
        <source>Břehy, svahy</source>
        <translation>Banks, slopes</translation>
    </message>
    <message>
        <source>G - DŘEVINY [Gehölz]</source>
        <translation>G - WOODY PLANTS [Gehölz]</translation>
    </message>
    <message>
        <source>Gr - POROSTOVÝ OKRAJ DŘEVIN [Gehölzrand]</source>
        <translation>Gr - WOODLAND EDGE [Gehölzrand]</translation>
    </message>
    <message>
        <source>Fr1 - teplé, osluněné stanoviště; suchá půda</source>
        <translation>Fr1 - warm, sunny site; dry soil</translation>
    </message>
    <message>
        <source>Fr - VOLNÉ PLOCHY [Freiflächen]</source>
        <translation>Fr - OPEN GROUND [Freiflächen]</translation>
    </message>
    <message>
        <source>Fr2 - mírně suchá až vlhká půda</source>
        <translation>Fr2 - fairly dry to moist soil</translation>
    </message>
    <message>
        <source>Fr3 - vlhká půda</source>
        <translation>Fr3 - moist soil</translation>
    </message>
    <message>
        <source>SH - stepně vřesovištní charakter [Steppenheide]</source>
        <translation>SH - steppe heath [Steppenheide]</translation>
    </message>
    <message>
        <source>H - vřesovištní charakter [Heidecharakter]</source>
        <translation>H - heath [Heidecharakter]</translation>
    </message>
    <message>
        <source>FS - skalní stepi  [Felssteppe]</source>
        <translation>FS - rock steppe  [Felssteppe]</translation>
    </message>
    <message>
        <source>St - STANOVIŠTĚ SE ZÁKLADY KAMENŮ [Steinanlagen]</source>
        <translation>St - STONE FEATURES [Steinanlagen]</translation>
    </message>
    <message>
        <source>M - kamenité rohože [Felsmatten]</source>
        <translation>M - stony mats [Felsmatten]</translation>
    </message>
    <message>
        <source>SF - skalní štěrbiny [Steinfugen]</source>
        <translation>SF - rock crevices [Steinfugen]</translation>
    </message>
    <message>
        <source>A - ALPINUM [Alpinum]</source>
        <translation>A - ALPINE GARDEN [Alpinum]</translation>
    </message>
    <message>
        <source>B - ZÁHON [Beet]</source>
        <translation>B - BED [Beet]</translation>
    </message>
    <message>
        <source>WR1 - zóna vlhké až bažinné půdy</source>
        <translation>WR1 - moist to boggy soil zone</translation>
    </message>
    <message>
        <source>WR - OKRAJ VODY [Wasserrand]</source>
        <translation>WR - WATER'S EDGE [Wasserrand]</translation>
    </message>
    <message>
        <source>WR2 - zóna mělké vody</source>
        <translation>WR2 - shallow water zone</translation>
    </message>
    <message>
        <source>W1 - kořeny v půdě, listy až nad hladinou</source>
        <translation>W1 - roots in soil, leaves above the surface</translation>
    </message>
    <message>
        <source>W - VODA [Wasser]</source>
        <translation>W - WATER [Wasser]</translation>
    </message>
    <message>
        <source>W2 - kořeny v půdě, listy plovoucí</source>
        <translation>W2 - roots in soil, floating leaves</translation>
    </message>
    <message>
        <source>W3 - submerzní, ponořené rostliny</source>
        <translation>W3 - submerged plants</translation>
    </message>
    <message>
        <source>Zimní přikrývka</source>
        <translation>Winter cover</translation>
    </message>
    <message>
        <source>Klima:</source>
        <translation>Climate:</translation>
    </message>
    <message>
        <source>Vegetační stupeň:</source>
        <translation>Vegetation zone:</translation>
    </message>
    <message>
        <source>Půdní reakce:</source>
        <translation>Soil reaction:</translation>
    </message>
    <message>
        <source>Hodně vápníku:</source>
        <translation>High lime:</translation>
    </message>
    <message>
        <source>Řez:</source>
        <translation>Pruning:</translation>
    </message>
    <message>
        <source>Světlo:</source>
        <translation>Light:</translation>
    </message>
    <message>
        <source>Půda:</source>
        <translation>Soil:</translation>
    </message>
    <message>
        <source>Stanoviště:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Zásobení živinami:</source>
        <translation>Nutrient supply:</translation>
    </message>
</context>
<context>
    <name>TDbfSpecifikaceForm</name>
    <message>
        <source>Specifikace rostlin</source>
        <translation>Plant specifications</translation>
    </message>
    <message>
        <source>&amp;Přidat...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zadejte specifikace rostlin (např. PK, ZB, K1, K2 apod.).
Vytvořené specifikace již není možné odstranit!</source>
        <translation>Enter the plant specifications (e.g. PK, ZB, K1, K2).
Specifications once created cannot be removed!</translation>
    </message>
    <message>
        <source>Ztratné</source>
        <translation>Wastage</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Specifikace</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Popis specifikace</source>
        <translation>Specification description</translation>
    </message>
</context>
<context>
    <name>TObjektNaZdiForm</name>
    <message>
        <source>K této straně není možné objekty připojit (kvůli zaoblení).</source>
        <translation>Objects cannot be attached to this side (it is rounded).</translation>
    </message>
    <message>
        <source>Pro posun objektu není volné místo.</source>
        <translation>There is no free space to move the object.</translation>
    </message>
    <message>
        <source>Opravdu chcete nastavit standardní parametry pro okno?</source>
        <translation>Do you really want to set the standard parameters for a window?</translation>
    </message>
    <message>
        <source>Opravdu chcete nastavit standardní parametry pro dveře?</source>
        <translation>Do you really want to set the standard parameters for a door?</translation>
    </message>
    <message>
        <source>Opravdu chcete nastavit standardní parametry pro pruh materiálu na fasádě?</source>
        <translation>Do you really want to set the standard parameters for a material band on the facade?</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit označený objekt?</source>
        <translation>Do you really want to remove the selected object?</translation>
    </message>
    <message>
        <source>Objekt není možné roztáhnout - šířka by vyšla menší než 0.</source>
        <translation>The object cannot be stretched - its width would be less than 0.</translation>
    </message>
    <message>
        <source>Objekt není možné roztáhnout - výška by vyšla menší než 0.</source>
        <translation>The object cannot be stretched - its height would be less than 0.</translation>
    </message>
</context>
<context>
    <name>TObjektyNaZdiArchivFrmForm</name>
    <message>
        <source>Archiv oken, dveří apod.</source>
        <translation>Archive of windows, doors etc.</translation>
    </message>
    <message>
        <source>&amp;Použít</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TOblastTiskuForm</name>
    <message>
        <source>Umístění oblasti pro tisk</source>
        <translation>Print area placement</translation>
    </message>
    <message>
        <source>Oblasti tisku je třeba nejprve definovat v půdoryse</source>
        <translation>Print areas have to be defined in the plan first</translation>
    </message>
    <message>
        <source>Šířka je převzata z půdorysu</source>
        <translation>The width is taken from the plan</translation>
    </message>
    <message>
        <source>Výška je převzata z půdorysu</source>
        <translation>The height is taken from the plan</translation>
    </message>
    <message>
        <source>Zadané měřítko</source>
        <translation>Scale entered</translation>
    </message>
    <message>
        <source>Zadaná šířka; šířku je možné upravit i roztažením v rozvržení tisku</source>
        <translation>Width entered; you can also change it by stretching the area in the print layout</translation>
    </message>
    <message>
        <source>Zadaná výška; výšku je možné upravit i roztažením v rozvržení tisku</source>
        <translation>Height entered; you can also change it by stretching the area in the print layout</translation>
    </message>
    <message>
        <source>Měřítko, které se použije v závislosti na dalším nastavení</source>
        <translation>The scale used, depending on the other settings</translation>
    </message>
    <message>
        <source>Šířka, která se použije v závislosti na dalším nastavení</source>
        <translation>The width used, depending on the other settings</translation>
    </message>
    <message>
        <source>Výška, která se použije v závislosti na dalším nastavení</source>
        <translation>The height used, depending on the other settings</translation>
    </message>
    <message>
        <source>Tisknout &amp;rámeček okolo</source>
        <translation>Print a f&amp;rame around</translation>
    </message>
    <message>
        <source>Tisknout r&amp;astr</source>
        <translation>Print r&amp;aster</translation>
    </message>
    <message>
        <source>Tisknout &amp;WMS podklady</source>
        <translation>Print &amp;WMS backgrounds</translation>
    </message>
    <message>
        <source>Tisknout DXF podklady</source>
        <translation>Print DXF backgrounds</translation>
    </message>
    <message>
        <source>Tisknout číslování rostlin</source>
        <translation>Print plant numbers</translation>
    </message>
    <message>
        <source>Tisknout šrafování</source>
        <translation>Print hatches</translation>
    </message>
    <message>
        <source>&amp;Barva rámečku</source>
        <translation>Frame &amp;colour</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Viditelnost vrstev...</source>
        <translation>Layer visibility...</translation>
    </message>
    <message>
        <source>Nastavit viditelnost vrstev</source>
        <translation>Set the visibility of layers</translation>
    </message>
    <message>
        <source>Oblast pro &amp;tisk:</source>
        <translation>&amp;Print area:</translation>
    </message>
    <message>
        <source>Šířka [m]:</source>
        <translation>Width [m]:</translation>
    </message>
    <message>
        <source>Výška [m]:</source>
        <translation>Height [m]:</translation>
    </message>
    <message>
        <source>Zdroj dat pro tisk:</source>
        <translation>Data to print:</translation>
    </message>
    <message>
        <source>půdorys</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>terénní modelace</source>
        <translation>terrain modelling</translation>
    </message>
    <message>
        <source>Měřítko a velikost:</source>
        <translation>Scale and size:</translation>
    </message>
    <message>
        <source>zadat měřítko, velikost se automaticky přizpůsobí</source>
        <translation>enter the scale, the size adapts automatically</translation>
    </message>
    <message>
        <source>zadat velikost, měřítko se automaticky přizpůsobí a zaokrouhlí</source>
        <translation>enter the size, the scale adapts and is rounded</translation>
    </message>
    <message>
        <source>zadat velikost, měřítko se automaticky přizpůsobí (bez zaokrouhlení)</source>
        <translation>enter the size, the scale adapts (not rounded)</translation>
    </message>
    <message>
        <source>&amp;Měřítko 1 : xxx</source>
        <translation>&amp;Scale 1 : xxx</translation>
    </message>
    <message>
        <source>Měřítko:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Použít měřítko 1 : %1</source>
        <translation>Use scale 1 : %1</translation>
    </message>
    <message>
        <source>Šířka [mm]:</source>
        <translation>Width [mm]:</translation>
    </message>
    <message>
        <source>Výška [mm]:</source>
        <translation>Height [mm]:</translation>
    </message>
    <message>
        <source>&amp;Vodorovné umístění [mm]:</source>
        <translation>&amp;Horizontal position [mm]:</translation>
    </message>
    <message>
        <source>&amp;Svislé umístění [mm]:</source>
        <translation>&amp;Vertical position [mm]:</translation>
    </message>
    <message>
        <source>Pozadí:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Vrstvy:</source>
        <translation>Layers:</translation>
    </message>
    <message>
        <source>použít podle rozvržení nebo projektu</source>
        <translation>as the layout or project sets it</translation>
    </message>
    <message>
        <source>nastavit viditelnost vrstev pro tuto oblast tisku</source>
        <translation>set the visibility of layers for this print area</translation>
    </message>
    <message>
        <source>Šrafování:</source>
        <translation>Hatches:</translation>
    </message>
    <message>
        <source>použít podle projektu</source>
        <translation>as the project sets it</translation>
    </message>
    <message>
        <source>nastavit pro tuto oblast tisku</source>
        <translation>set for this print area</translation>
    </message>
    <message>
        <source>Oblast pro tisk musí být vybrána.</source>
        <translation>A print area has to be selected.</translation>
    </message>
</context>
<context>
    <name>TOblohaVyberForm</name>
    <message>
        <source>Obloha v prostorovém zobrazení</source>
        <translation>Sky in the 3D view</translation>
    </message>
</context>
<context>
    <name>TPohledAxonometrieForm</name>
    <message>
        <source>Pohled v axonometrii</source>
        <translation>Axonometric view</translation>
    </message>
    <message>
        <source>Délka šipky, znázorňující pohled v půdoryse (nemá vliv na 3D zobrazení)</source>
        <translation>Length of the arrow that marks the view in the plan (does not affect the 3D view)</translation>
    </message>
    <message>
        <source>Zadejte měřítko zobrazení (mezi 1 : 10 a 1 : 100000)</source>
        <translation>Enter the scale of the view (between 1 : 10 and 1 : 100000)</translation>
    </message>
    <message>
        <source>Z&amp;apnout řez</source>
        <translation>Show sec&amp;tion</translation>
    </message>
    <message>
        <source>Délka čar, které značí řez v půdoryse. Zadáte-li 0, budou oba body spojeny čarou po celé délce.</source>
        <translation>Length of the lines that mark the section in the plan. With 0 a line joins both points along the whole length.</translation>
    </message>
    <message>
        <source>Střed pohledu:</source>
        <translation>Centre of the view:</translation>
    </message>
    <message>
        <source>Souřadnice &amp;X:</source>
        <translation>Coordinate &amp;X:</translation>
    </message>
    <message>
        <source>Souřadnice &amp;Y:</source>
        <translation>Coordinate &amp;Y:</translation>
    </message>
    <message>
        <source>Směr pohledu:</source>
        <translation>View direction:</translation>
    </message>
    <message>
        <source>O&amp;točení (0° - 360°):</source>
        <translation>&amp;Rotation (0° - 360°):</translation>
    </message>
    <message>
        <source>&amp;Nadhled (0° - 90°):</source>
        <translation>&amp;Elevation (0° - 90°):</translation>
    </message>
    <message>
        <source>Měřítko:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>&amp;Měřítko 1 : xxx:</source>
        <translation>&amp;Scale 1 : xxx:</translation>
    </message>
    <message>
        <source>Řez:</source>
        <translation>Section:</translation>
    </message>
    <message>
        <source>Souřadnice 1. bodu řezu:</source>
        <translation>Section point 1 coordinates:</translation>
    </message>
    <message>
        <source>Souřadnice 2. bodu řezu:</source>
        <translation>Section point 2 coordinates:</translation>
    </message>
    <message>
        <source>&amp;Délka čar v půdoryse:</source>
        <translation>&amp;Line length in the plan:</translation>
    </message>
</context>
<context>
    <name>TPohledPerspektivaForm</name>
    <message>
        <source>Pohled v perspektivě</source>
        <translation>Perspective view</translation>
    </message>
    <message>
        <source>Délka šipky, znázorňující pohled v půdoryse (nemá žádný vliv na 3D zobrazení)</source>
        <translation>Length of the arrow that marks the view in the plan (has no effect on the 3D view)</translation>
    </message>
    <message>
        <source>Pozice pozorovatele. Pozorovatele můžete jednoduše umístit tažením v půdorysu.</source>
        <translation>Observer's position. You can simply place the observer by dragging in the plan.</translation>
    </message>
    <message>
        <source>Výška je zadána vzhledem k terénu</source>
        <translation>Height relative to the terrain</translation>
    </message>
    <message>
        <source>Zapnout &amp;vzdušnou perspektivu</source>
        <translation>Turn on aerial &amp;perspective</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>Zobrazovat &amp;fotografii</source>
        <translation>Sho&amp;w photo</translation>
    </message>
    <message>
        <source>Projekt zobrazit jako drátěný model</source>
        <translation>Show the project as a wireframe</translation>
    </message>
    <message>
        <source>Vybrat fotografii</source>
        <translation>Choose photo</translation>
    </message>
    <message>
        <source>Otevřít soubor s fotografií (.JPG)</source>
        <translation>Open a photo file (.JPG)</translation>
    </message>
    <message>
        <source>Připojení fotografie</source>
        <translation>Attach photo</translation>
    </message>
    <message>
        <source>Snímky ve formátu JPG (*.jpg)</source>
        <translation>JPG images (*.jpg)</translation>
    </message>
    <message>
        <source>řídká</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>hustá</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>Umístění pozorovatele:</source>
        <translation>Observer's position:</translation>
    </message>
    <message>
        <source>Souřadnice &amp;X:</source>
        <translation>Coordinate &amp;X:</translation>
    </message>
    <message>
        <source>Souřadnice &amp;Y:</source>
        <translation>Coordinate &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Výška pozorování:</source>
        <translation>&amp;Eye height:</translation>
    </message>
    <message>
        <source>Směr pohledu:</source>
        <translation>View direction:</translation>
    </message>
    <message>
        <source>O&amp;točení (0° - 360°):</source>
        <translation>&amp;Rotation (0° - 360°):</translation>
    </message>
    <message>
        <source>&amp;Sklon (-90° - 90°):</source>
        <translation>&amp;Tilt (-90° - 90°):</translation>
    </message>
    <message>
        <source>Zorný úhel a umístění horizontu:</source>
        <translation>Field of view and horizon:</translation>
    </message>
    <message>
        <source>&amp;Zorný úhel (15° - 120°):</source>
        <translation>&amp;Field of view (15° - 120°):</translation>
    </message>
    <message>
        <source>&amp;Horizont (10 % - 90 %):</source>
        <translation>&amp;Horizon (10 % - 90 %):</translation>
    </message>
    <message>
        <source>Vzdušná perspektiva ("mlha"):</source>
        <translation>Aerial perspective ("fog"):</translation>
    </message>
    <message>
        <source>H&amp;ustota:</source>
        <translation>&amp;Density:</translation>
    </message>
    <message>
        <source>Fotografie na pozadí:</source>
        <translation>Background photo:</translation>
    </message>
    <message>
        <source>Fotografie uložena v souboru:</source>
        <translation>Photo stored in file:</translation>
    </message>
    <message>
        <source>Zorný úhel fotografie:</source>
        <translation>Photo's field of view:</translation>
    </message>
    <message>
        <source>Soubor neobsahuje dodatečné informace ve formátu EXIF. Prosím vyplňte zorný úhel ručně.</source>
        <translation>The file holds no EXIF information. Please fill in the field of view by hand.</translation>
    </message>
    <message>
        <source>EXIF informace (v. %s):<byte value="xd" />
<byte value="xd" />
Výrobce: %s<byte value="xd" />
Model: %s<byte value="xd" />
<byte value="xd" />
</source>
        <translation>EXIF information (v. %s):<byte value="xd" />
<byte value="xd" />
Maker: %s<byte value="xd" />
Model: %s<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Ohnisková vzdálenost pro 35 mm film: %g mm<byte value="xd" />
</source>
        <translation>Focal length for 35 mm film: %g mm<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Soubor neobsahuje dostatek informací, aby mohl být dopočítán zorný úhel. Prosím vyplňte zorný úhel ručně.<byte value="xd" />
</source>
        <translation>The file does not hold enough information to calculate the field of view. Please fill in the field of view by hand.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Ohnisková vzdálenost skutečná: %g mm<byte value="xd" />
</source>
        <translation>Actual focal length: %g mm<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Digitální zoom: %g x<byte value="xd" />
</source>
        <translation>Digital zoom: %g x<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Digitální zoom nebyl použit<byte value="xd" />
</source>
        <translation>Digital zoom not used<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Vypočítaný zorný úhel: %n°</source>
        <translation>Calculated field of view: %n°</translation>
    </message>
    <message>
        <source>Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii.</source>
        <translation>The view's position was set from the GPS coordinates stored in the attached photo.</translation>
    </message>
</context>
<context>
    <name>TPohledVTiskuForm</name>
    <message>
        <source>3D pohled v rozvržení tisku</source>
        <translation>3D view in print layout</translation>
    </message>
    <message>
        <source>Pohled musí již existovat - vytvořit jej můžete v půdorysu nebo během práce ve 3D zobrazení</source>
        <translation>The view has to exist already - you can create it in the plan or while working in the 3D view</translation>
    </message>
    <message>
        <source>V jakém měsíci se má pohled zobrazit</source>
        <translation>The month in which the view is shown</translation>
    </message>
    <message>
        <source>- podle nastavení projektu -</source>
        <translation>- as the project sets it -</translation>
    </message>
    <message>
        <source>&amp;Tisknout rámeček okolo</source>
        <translation>Print a &amp;frame around</translation>
    </message>
    <message>
        <source>Pozadí ponechat &amp;bílé</source>
        <translation>Keep the &amp;background white</translation>
    </message>
    <message>
        <source>tisknout tak, jak byl pohled zobrazen na monitoru (měřítko se změní)</source>
        <translation>print as the view was shown on the screen (the scale changes)</translation>
    </message>
    <message>
        <source>dodržet přesně měřítko zadané u pohledu (může se vytisknout jen část)</source>
        <translation>keep the view's scale exactly (only a part may be printed)</translation>
    </message>
    <message>
        <source>&amp;Použít pohled:</source>
        <translation>&amp;Use view:</translation>
    </message>
    <message>
        <source>&amp;Měsíc:</source>
        <translation>&amp;Month:</translation>
    </message>
    <message>
        <source>&amp;Šířka snímku [mm]:</source>
        <translation>Image &amp;width [mm]:</translation>
    </message>
    <message>
        <source>Výšk&amp;a snímku [mm]:</source>
        <translation>Image &amp;height [mm]:</translation>
    </message>
    <message>
        <source>Rychlé nastavení rozměrů snímku</source>
        <translation>Quick image size</translation>
    </message>
    <message>
        <source>&amp;Vodorovné umístění [mm]:</source>
        <translation>&amp;Horizontal position [mm]:</translation>
    </message>
    <message>
        <source>&amp;Svislé umístění [mm]:</source>
        <translation>&amp;Vertical position [mm]:</translation>
    </message>
    <message>
        <source>Axonometrický pohled:</source>
        <translation>Axonometric view:</translation>
    </message>
    <message>
        <source>Musíte vybrat pohled.<byte value="xd" />
<byte value="xd" /><byte value="xd" />Jestliže je seznam prázdný, přepněte do půdorysu nebo 3D a pohled(y) nejprve vytvořte.</source>
        <translation>You have to choose a view.<byte value="xd" />
<byte value="xd" /><byte value="xd" />If the list is empty, switch to the plan or 3D and create the view(s) first.</translation>
    </message>
</context>
<context>
    <name>TPohledZakladForm</name>
    <message>
        <source>&amp;Jméno pohledu:</source>
        <translation>View &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Délka šipky:</source>
        <translation>&amp;Arrow length:</translation>
    </message>
</context>
<context>
    <name>TPohledyForm</name>
    <message>
        <source>Pohledy</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Z&amp;obrazit</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Zobrazit vybraný pohled</source>
        <translation>Show the selected view</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Upravit vlastnosti vybraného pohledu</source>
        <translation>Edit the properties of the selected view</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit vybraný pohled</source>
        <translation>Remove the selected view</translation>
    </message>
    <message>
        <source>&amp;Exportovat</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportovat prostorové zobrazení do souboru</source>
        <translation>Export the 3D view to a file</translation>
    </message>
    <message>
        <source>&amp;Hromadný export...</source>
        <translation>&amp;Batch export...</translation>
    </message>
    <message>
        <source>Automaticky exportovat větší množství pohledů</source>
        <translation>Export many views automatically</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Z&amp;měnit pohled dle aktuálního zobrazení</source>
        <translation>&amp;Update view from the current display</translation>
    </message>
    <message>
        <source>Změnit označený pohled, takže bude obsahovat parametry aktuálního zobrazení</source>
        <translation>Change the selected view so that it holds the parameters of the current display</translation>
    </message>
    <message>
        <source>V &amp;perspektivě</source>
        <translation>In &amp;perspective</translation>
    </message>
    <message>
        <source>Perspektivní zobrazení se blíží tomu, jak výsadbu vidí skutečný pozorovatel. Pozorovatele lze umístit kamkoli dovnitř i vně výsadby, nastavit výšku pozorování apod.</source>
        <translation>A perspective view comes close to what a real observer sees of the planting. The observer can be placed anywhere inside or outside the planting, with an eye height etc.</translation>
    </message>
    <message>
        <source>V &amp;axonometrii</source>
        <translation>In &amp;axonometry</translation>
    </message>
    <message>
        <source>Axonometrické zobrazení je zobrazení technické, je možné zadat pozorované místo, nadhled apod.</source>
        <translation>An axonometric view is a technical view; you can set the place viewed, the elevation etc.</translation>
    </message>
    <message>
        <source>Uložit &amp;aktuální pohled v perspektivě</source>
        <translation>Save &amp;current perspective view</translation>
    </message>
    <message>
        <source>Uložit aktuální perspektivní pohled, takže jej budete moci kdykoli snadno vyvolat</source>
        <translation>Save the current perspective view, so that you can call it up at any time</translation>
    </message>
    <message>
        <source>Uložit &amp;aktuální pohled v axonometrii</source>
        <translation>Save &amp;current axonometric view</translation>
    </message>
    <message>
        <source>Uložit aktuální axonometrický pohled, takže jej budete moci kdykoli snadno vyvolat</source>
        <translation>Save the current axonometric view, so that you can call it up at any time</translation>
    </message>
    <message>
        <source>Seřadit abecedně</source>
        <translation>Sort alphabetically</translation>
    </message>
    <message>
        <source>Posunout nahoru</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Posunout dolů</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Jméno pohledu</source>
        <translation>View name</translation>
    </message>
    <message>
        <source>Zobrazo&amp;vat náhled</source>
        <translation>Show pre&amp;view</translation>
    </message>
    <message>
        <source>Pokud je volba vypnutá, můžete náhled vyvolat poklepáním do prostoru vlevo. Výchozi hodnotu můžete zvolit v nastavení programu.</source>
        <translation>With this option off, you can call up the preview by double-clicking the space on the left. You can choose the default in the program settings.</translation>
    </message>
    <message>
        <source>Prosím vyberte, co chcete udělat:</source>
        <translation>Please choose what you want to do:</translation>
    </message>
    <message>
        <source>Vytvořit nový pohled:</source>
        <translation>Create a new view:</translation>
    </message>
    <message>
        <source>E&amp;xistující pohledy:</source>
        <translation>Existing &amp;views:</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit pohled "%s"?</source>
        <translation>Do you really want to remove the view "%s"?</translation>
    </message>
    <message>
        <source>Nejprve vyberte pracovní vrstvu.</source>
        <translation>Choose a working layer first.</translation>
    </message>
    <message>
        <source>Opravdu chcete změnit označený pohled - nastavit mu parametry podle aktuálního zobrazení?</source>
        <translation>Do you really want to change the selected view - give it the parameters of the current display?</translation>
    </message>
    <message>
        <source>Poklepáním náhled aktualizujte</source>
        <translation>Double-click to update the preview</translation>
    </message>
</context>
<context>
    <name>TPrepinaciPanelForm</name>
    <message>
        <source>Projektovat</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Použijte, chcete-li si vytvořit návrh výsadby - kupř. osázení zahrady, parku... Na základě půdorysného návrhu program může připravit prostorová zobrazení, propočítat přibližnou velikost rostlin v budoucnu, znázornit zastínění pozemku v libovolnou denní a roční dobu atd.</source>
        <translation>Use this to design a planting - a garden, a park... From the plan, the program can prepare 3D views, estimate the future size of the plants, show the shade on the plot at any time of day and year, etc.</translation>
    </message>
    <message>
        <source>Učit se</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Použijte, jestliže se chcete učit poznávat rostliny; program Vám bude dle zadaných kritérií zobrazovat jejich obrázky s uvedením latinského i národního názvu.</source>
        <translation>Use this to learn to recognise plants; the program shows you pictures of plants chosen by your criteria, with their Latin and common names.</translation>
    </message>
    <message>
        <source>Nechat se zkoušet</source>
        <translation>Take a test</translation>
    </message>
    <message>
        <source>V tomto režimu Vám program bude zobrazovat obrázky rostlin dle zadaných kritérií a Vaším úkolem je poznat, o jakou rostlinu se jedná.</source>
        <translation>In this mode the program shows you pictures of plants chosen by your criteria, and your task is to recognise the plant.</translation>
    </message>
    <message>
        <source>Prosím vyberte, co chcete dělat:</source>
        <translation>Please choose what you want to do:</translation>
    </message>
</context>
<context>
    <name>TPripojeneDxfFrmForm</name>
    <message>
        <source>Připojené podklady ve formátu .DXF</source>
        <translation>Attached .DXF backgrounds</translation>
    </message>
    <message>
        <source>Po&amp;volit zobrazení DXF podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady najednou)</source>
        <translation>&amp;Show DXF backgrounds in the project (this setting hides all backgrounds at once)</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Přidat další podklad</source>
        <translation>Add another background</translation>
    </message>
    <message>
        <source>&amp;Nastavit</source>
        <translation>Se&amp;t</translation>
    </message>
    <message>
        <source>Nastavit parametry (jednotky, otočení, posun...)</source>
        <translation>Set the parameters (units, rotation, shift...)</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit odkaz na podklad z projektu</source>
        <translation>Remove the link to the background from the project</translation>
    </message>
    <message>
        <source>Zo&amp;brazit ve 2D A/N</source>
        <translation>Show in &amp;2D Y/N</translation>
    </message>
    <message>
        <source>Přepnout, zda podklad bude či nebude zobrazován v půdorysu</source>
        <translation>Switch whether the background is shown in the plan</translation>
    </message>
    <message>
        <source>Zo&amp;brazit ve 3D A/N</source>
        <translation>Show in &amp;3D Y/N</translation>
    </message>
    <message>
        <source>Přepnout, zda podklad bude či nebude zobrazován ve 3D</source>
        <translation>Switch whether the background is shown in 3D</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D vš&amp;echny</source>
        <translation>Show &amp;all in 2D</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D všechny podklady</source>
        <translation>Show all backgrounds in 2D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 2D n&amp;ic</source>
        <translation>Show &amp;nothing in 2D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 2D žádný podklad</source>
        <translation>Show no background in 2D</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D vš&amp;echny</source>
        <translation>Show a&amp;ll in 3D</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D všechny podklady</source>
        <translation>Show all backgrounds in 3D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 3D n&amp;ic</source>
        <translation>Show n&amp;othing in 3D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 3D žádný podklad</source>
        <translation>Show no background in 3D</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na připojený DXF soubor do schránky</source>
        <translation>Copy the link to the attached DXF file to the clipboard</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vložit odkaz na připojený DXF soubor ze schránky</source>
        <translation>Paste a link to an attached DXF file from the clipboard</translation>
    </message>
    <message>
        <source>Importovat terén...</source>
        <translation>Import terrain...</translation>
    </message>
    <message>
        <source>Importovat z označeného podkladu terénní modelace</source>
        <translation>Import terrain modelling from the selected background</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Popis (komentář a zdrojový soubor)</source>
        <translation>Description (comment and source file)</translation>
    </message>
    <message>
        <source>Zobraz 2D</source>
        <translation>Show 2D</translation>
    </message>
    <message>
        <source>Zobraz 3D</source>
        <translation>Show 3D</translation>
    </message>
    <message>
        <source>Dělitel</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit připojený podklad (%s, %s)?</source>
        <translation>Do you really want to remove the attached background (%s, %s)?</translation>
    </message>
</context>
<context>
    <name>TPripojeneGisFrmForm</name>
    <message>
        <source>Připojené podklady z GIS</source>
        <translation>Attached GIS backgrounds</translation>
    </message>
    <message>
        <source>Po&amp;volit zobrazení podkladů z GIS v projektu (toto nastavení umožňuje potlačit všechny podklady najednou)</source>
        <translation>&amp;Show GIS backgrounds in the project (this setting hides all backgrounds at once)</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Přidat další podklad</source>
        <translation>Add another background</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit odkaz na podklad</source>
        <translation>Remove the link to the background</translation>
    </message>
    <message>
        <source>&amp;Nastavit</source>
        <translation>Se&amp;t</translation>
    </message>
    <message>
        <source>Nastavit parametry (posun, barva...)</source>
        <translation>Set the parameters (shift, colour...)</translation>
    </message>
    <message>
        <source>Zo&amp;brazit ve 2D A/N</source>
        <translation>Show in &amp;2D Y/N</translation>
    </message>
    <message>
        <source>Přepnout, zda podklad bude či nebude zobrazován v půdorysu</source>
        <translation>Switch whether the background is shown in the plan</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 2D n&amp;ic</source>
        <translation>Show &amp;nothing in 2D</translation>
    </message>
    <message>
        <source>Nezobrazovat v půdorysu žádný podklad</source>
        <translation>Show no background in the plan</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D vš&amp;echny</source>
        <translation>Show &amp;all in 2D</translation>
    </message>
    <message>
        <source>Zobrazit v půdorysu všechny podklady</source>
        <translation>Show all backgrounds in the plan</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D A/N</source>
        <translation>Show in 3D Y/N</translation>
    </message>
    <message>
        <source>Přepnout, zda podklad bude či nebude zobrazován ve 3D</source>
        <translation>Switch whether the background is shown in 3D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 3D nic</source>
        <translation>Show nothing in 3D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 3D žádný podklad</source>
        <translation>Show no background in 3D</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D všechny</source>
        <translation>Show all in 3D</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D všechny podklady</source>
        <translation>Show all backgrounds in 3D</translation>
    </message>
    <message>
        <source>Importovat terén...</source>
        <translation>Import terrain...</translation>
    </message>
    <message>
        <source>Importovat z označeného podkladu terénní modelace</source>
        <translation>Import terrain modelling from the selected background</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zobraz 2D</source>
        <translation>Show 2D</translation>
    </message>
    <message>
        <source>Zobraz 3D</source>
        <translation>Show 3D</translation>
    </message>
    <message>
        <source>Soubor s podkladem</source>
        <translation>Background file</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení).</source>
        <translation>The plot's GPS position is not set (command Project, Settings).</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit připojený podklad (%s, %s)?</source>
        <translation>Do you really want to remove the attached background (%s, %s)?</translation>
    </message>
</context>
<context>
    <name>TPripojeneWmsFrmForm</name>
    <message>
        <source>Webová mapová služba (WMS)</source>
        <translation>Web map service (WMS)</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Přidat další mapu</source>
        <translation>Add another map</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit odkaz na mapu z projektu</source>
        <translation>Remove the link to the map from the project</translation>
    </message>
    <message>
        <source>&amp;Nastavit</source>
        <translation>Se&amp;t</translation>
    </message>
    <message>
        <source>Nastavit parametry (rozlišení, zdrojový soubor...)</source>
        <translation>Set the parameters (resolution, source file...)</translation>
    </message>
    <message>
        <source>Zo&amp;brazit ve 2D A/N</source>
        <translation>Show in &amp;2D Y/N</translation>
    </message>
    <message>
        <source>Přepnout, zda podklad bude či nebude zobrazován v půdorysu</source>
        <translation>Switch whether the background is shown in the plan</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 2D n&amp;ic</source>
        <translation>Show &amp;nothing in 2D</translation>
    </message>
    <message>
        <source>Nezobrazovat ve 2D žádný podklad</source>
        <translation>Show no background in 2D</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D vš&amp;echny</source>
        <translation>Show &amp;all in 2D</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D všechny podklady</source>
        <translation>Show all backgrounds in 2D</translation>
    </message>
    <message>
        <source>Přerušit komunikaci se serverem</source>
        <translation>Stop communicating with the server</translation>
    </message>
    <message>
        <source>Přerušit komunikaci se serverem - zobrazí se jen ty části mapy, které již byly dříve načteny, žádné nové se nestahují</source>
        <translation>Stop communicating with the server - only the parts of the map loaded before are shown, no new ones are downloaded</translation>
    </message>
    <message>
        <source>Povolit komunikaci se serverem</source>
        <translation>Allow communicating with the server</translation>
    </message>
    <message>
        <source>Povolit komunikaci se serverem - potřebné nové části mapy se stahují ze serveru</source>
        <translation>Allow communicating with the server - new parts of the map are downloaded as needed</translation>
    </message>
    <message>
        <source>Posunout výš</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Posunout níž</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Po&amp;volit zobrazení mapových podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady najednou)</source>
        <translation>&amp;Show map backgrounds in the project (this setting hides all backgrounds at once)</translation>
    </message>
    <message>
        <source>&amp;Seznam připojených podkladů (podklady umístěné v seznamu níže se v půdorysu zobrazují vespod):</source>
        <translation>&amp;List of attached backgrounds (those lower in the list are drawn underneath in the plan):</translation>
    </message>
    <message>
        <source>Název mapového serveru</source>
        <translation>Map server name</translation>
    </message>
    <message>
        <source>Zobraz 2D</source>
        <translation>Show 2D</translation>
    </message>
    <message>
        <source>Adresa serveru</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit připojený podklad (%s, %s)?</source>
        <translation>Do you really want to remove the attached background (%s, %s)?</translation>
    </message>
    <message>
        <source>GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení), WMS podklady se nemohou zobrazovat.</source>
        <translation>The plot's GPS position is not set (command Project, Settings), WMS backgrounds cannot be shown.</translation>
    </message>
    <message>
        <source>WMS podklady se nebudou zobrazovat, dokud nezadáte GPS pozici pozemku příkazem Projekt, Nastavení.</source>
        <translation>WMS backgrounds are not shown until you set the plot's GPS position with the command Project, Settings.</translation>
    </message>
</context>
<context>
    <name>TPropojeniTerenuForm</name>
    <message>
        <source>Automatické propojení bodů terénu</source>
        <translation>Automatic joining of terrain points</translation>
    </message>
    <message>
        <source>přednostně propojovat body ležící blízko sebe (zaměřeny jednotlivé &amp;body)</source>
        <translation>prefer joining points close together (individual &amp;points surveyed)</translation>
    </message>
    <message>
        <source>přednostně propojovat body s rozdílnou výškou (&amp;vrstevnice jsou již propojeny)</source>
        <translation>prefer joining points of different height (&amp;contour lines already joined)</translation>
    </message>
    <message>
        <source>hrany - terénní zlomy budou ve 3D více patrné</source>
        <translation>edges - terrain breaks show more in 3D</translation>
    </message>
    <message>
        <source>oblý terén - terénní zlomy budou ve 3D zaoblené</source>
        <translation>smooth terrain - terrain breaks are rounded in 3D</translation>
    </message>
    <message>
        <source>Čím menší číslo zadáte, tím užší trojúhelníky mohou vzniknout.</source>
        <translation>The smaller the number, the narrower the triangles that may arise.</translation>
    </message>
    <message>
        <source>Propojování můžete kdykoli ukončit stiskem klávesy ESC.</source>
        <translation>You can stop the joining at any time by pressing ESC.</translation>
    </message>
    <message>
        <source>Počet bodů terénu:</source>
        <translation>Number of terrain points:</translation>
    </message>
    <message>
        <source>Stávající počet spojovacích úseček:</source>
        <translation>Current number of joining lines:</translation>
    </message>
    <message>
        <source>Nevytvářet trojúhelníky, jejichž vnitřní úhel je menší než (stupňů):</source>
        <translation>Create no triangles with an inner angle smaller than (degrees):</translation>
    </message>
    <message>
        <source>Spojovací úsečky:</source>
        <translation>Joining lines:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Metoda:</source>
        <translation>Method:</translation>
    </message>
</context>
<context>
    <name>TRamecForm</name>
    <message>
        <source>Levý horní roh:</source>
        <translation>Upper left corner:</translation>
    </message>
    <message>
        <source>Rozměry:</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>Oblast pro tisk</source>
        <translation>Print area</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
</context>
<context>
    <name>TRamecNepravidelnyForm</name>
    <message>
        <source>Oblast pro tisk (nepravidelná)</source>
        <translation>Print area (irregular)</translation>
    </message>
    <message>
        <source>Střed oblasti:</source>
        <translation>Centre of the area:</translation>
    </message>
</context>
<context>
    <name>TRamecZakladForm</name>
    <message>
        <source>&amp;Název oblasti:</source>
        <translation>Area &amp;name:</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
</context>
<context>
    <name>TRozmerObrazkuForm</name>
    <message>
        <source>Nastavení exportovaného obrázku</source>
        <translation>Exported image settings</translation>
    </message>
    <message>
        <source>Dodržet &amp;proporce jako na obrazovce</source>
        <translation>Keep the &amp;proportions of the screen</translation>
    </message>
    <message>
        <source>Zadáním menšího čísla se zmenší objem souboru, ovšem poklesne jeho kvalita.</source>
        <translation>A smaller number makes the file smaller, but lowers its quality.</translation>
    </message>
    <message>
        <source>&amp;Barevný snímek</source>
        <translation>&amp;Colour image</translation>
    </message>
    <message>
        <source>Odstíny šedi</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>P&amp;ozadí 3D ponechat bílé</source>
        <translation>Keep the 3D back&amp;ground white</translation>
    </message>
    <message>
        <source>Formát PNG: půdorys s průhledným pozadím (místo bílého pozadí)</source>
        <translation>PNG format: plan with a transparent background (instead of white)</translation>
    </message>
    <message>
        <source>Pohled:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>&amp;Uložit do souboru:</source>
        <translation>&amp;Save to file:</translation>
    </message>
    <message>
        <source>&amp;Šířka obrázku (v pixelech):</source>
        <translation>Image &amp;width (pixels):</translation>
    </message>
    <message>
        <source>&amp;Výška obrázku (v pixelech):</source>
        <translation>Image &amp;height (pixels):</translation>
    </message>
    <message>
        <source>Formát JPG: kvalita obrázku (1-100; vyšší číslo -&gt; kvalitnější):</source>
        <translation>JPG format: image quality (1-100; higher number -&gt; better):</translation>
    </message>
    <message>
        <source>Paměť pro zpracování:</source>
        <translation>Memory needed:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TRozvrzeniForm</name>
    <message>
        <source>Rozvržení tisku</source>
        <translation>Print layouts</translation>
    </message>
    <message>
        <source>&amp;Nové...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Vytvořit nové rozvržení tisku</source>
        <translation>Create a new print layout</translation>
    </message>
    <message>
        <source>Vytvořit kopii</source>
        <translation>Create a copy</translation>
    </message>
    <message>
        <source>Upravit parametry (rozměry atd.)</source>
        <translation>Edit the parameters (dimensions etc.)</translation>
    </message>
    <message>
        <source>Odstranit rozvržení tisku</source>
        <translation>Remove the print layout</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat do schránky</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vložit ze schránky</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <source>&amp;Otevřít</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ná&amp;hled...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <source>Náhled před tiskem</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&amp;Exportovat obrázek...</source>
        <translation>Export &amp;image...</translation>
    </message>
    <message>
        <source>Exportovat jako obrázek</source>
        <translation>Export as an image</translation>
    </message>
    <message>
        <source>Exportovat aktuální rozvržení tisku do PDF</source>
        <translation>Export the current print layout to PDF</translation>
    </message>
    <message>
        <source>Vybraná do jednoho PDF...</source>
        <translation>Selected into one PDF...</translation>
    </message>
    <message>
        <source>Exportovat všechna vybraná rozvržení tisku do jednoho vícestránkového souboru PDF</source>
        <translation>Export all selected print layouts into one multi-page PDF file</translation>
    </message>
    <message>
        <source>Vybraná do samostatných PDF...</source>
        <translation>Selected into separate PDFs...</translation>
    </message>
    <message>
        <source>Exportovat všechna vybraná rozvržení tisku do samostatných souborů PDF</source>
        <translation>Export all selected print layouts into separate PDF files</translation>
    </message>
    <message>
        <source>Posunout dolů</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Seřadit od A do Z</source>
        <translation>Sort A to Z</translation>
    </message>
    <message>
        <source>Seřadit vzestupně podle názvu (od A do Z)</source>
        <translation>Sort ascending by name (A to Z)</translation>
    </message>
    <message>
        <source>Seřadit od Z do A</source>
        <translation>Sort Z to A</translation>
    </message>
    <message>
        <source>Seřadit sestupně podle názvu (od Z do A)</source>
        <translation>Sort descending by name (Z to A)</translation>
    </message>
    <message>
        <source>Najít předchozí</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Najít následující</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hledaný název rozvržení tisku (F4)</source>
        <translation>Print layout name to find (F4)</translation>
    </message>
    <message>
        <source>&amp;Rozvržení tisku vytvořená v projektu:</source>
        <translation>Print &amp;layouts in the project:</translation>
    </message>
    <message>
        <source>Najít:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Standardní formát nezohledňuje vlastnosti Vaší tiskárny - jedná se o formát, na který by se rozvržení tisku s požadovanými minimálními okraji mohlo vejít. Údaj může posloužit jako orientační hodnota při nastavování tiskárny, PDF exportu apod.</source>
        <translation>The standard format does not take your printer into account - it is the format the print layout with the required minimum margins would fit on. Use it as a guide when setting up the printer, the PDF export etc.</translation>
    </message>
    <message>
        <source>Opravdu chcete rozvržení tisku seřadit abecedně podle názvu?</source>
        <translation>Do you really want to sort the print layouts alphabetically by name?</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit označené rozvržení tisku (%s)?</source>
        <translation>Do you really want to remove the selected print layout (%s)?</translation>
    </message>
    <message>
        <source> - kopie</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Pro hromadný export do PDF je třeba nejprve označit všechna rozvržení tisku, která mají být do exportu zahrnuta.</source>
        <translation>For a batch export to PDF, first mark all print layouts the export is to include.</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>na šířku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>&amp;Kopie...</source>
        <translation>&amp;Copy...</translation>
    </message>
    <message>
        <source>&amp;Parametry...</source>
        <translation>P&amp;arameters...</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportovat do PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Posunout nahoru</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>red</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>green</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Zvýraznění - %1</source>
        <translation>Highlight - %1</translation>
    </message>
    <message>
        <source>Zvýraznění - %1 barva</source>
        <translation>Highlight - %1 colour</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Název rozvržení</source>
        <translation>Layout name</translation>
    </message>
    <message>
        <source>Šířka [mm]</source>
        <translation>Width [mm]</translation>
    </message>
    <message>
        <source>Výška [mm]</source>
        <translation>Height [mm]</translation>
    </message>
    <message>
        <source>Otevřeno</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Standardní formát</source>
        <translation>Standard format</translation>
    </message>
    <message>
        <source>Vrstvy</source>
        <translation>Layers</translation>
    </message>
</context>
<context>
    <name>TRozvrzeniPrizpusobitForm</name>
    <message>
        <source>Rozvržení tisku - přizpůsobení rozměrů</source>
        <translation>Print layout - fit dimensions</translation>
    </message>
    <message>
        <source>Rozměry rozvržení tisku se automaticky přizpůsobí všem prvkům, které jste do něj umístili.</source>
        <translation>The print layout's dimensions adapt to all the elements you placed on it.</translation>
    </message>
    <message>
        <source>Vz&amp;dálenost prvků od kraje rozvržení [mm]:</source>
        <translation>&amp;Distance of the elements from the edge [mm]:</translation>
    </message>
    <message>
        <source>Přizpůsobit ve &amp;vodorovném směru</source>
        <translation>Fit &amp;horizontally</translation>
    </message>
    <message>
        <source>Přizpůsobit ve &amp;svislém směru</source>
        <translation>Fit &amp;vertically</translation>
    </message>
</context>
<context>
    <name>TRozvrzeniTiskuForm</name>
    <message>
        <source>Rozvržení tisku</source>
        <translation>Print layout</translation>
    </message>
    <message>
        <source>Nastavit rozměry podle formátu </source>
        <translation>Set the dimensions to format </translation>
    </message>
    <message>
        <source>Na výšku</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Nastavit orientaci na výšku</source>
        <translation>Set portrait orientation</translation>
    </message>
    <message>
        <source>Na šířku</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Nastavit orientaci na šířku</source>
        <translation>Set landscape orientation</translation>
    </message>
    <message>
        <source>Použít rozměry o 20 mm menší, než je skutečný rozměr standardních formátů papíru, aby zůstala rezerva pro nepotisknutelné okraje. Doporučujeme zapnout v případě, že chcete, aby celý tisk byl na 1 list papíru.</source>
        <translation>Use dimensions 20 mm smaller than the standard paper formats, leaving room for the unprintable margins. Recommended when the whole print is to fit on 1 sheet of paper.</translation>
    </message>
    <message>
        <source>Vyměnit rozměry</source>
        <translation>Swap dimensions</translation>
    </message>
    <message>
        <source>&amp;Ignorovat skutečné okraje tiskárny, tisknout až k hraně papíru</source>
        <translation>&amp;Ignore the printer's margins, print to the paper's edge</translation>
    </message>
    <message>
        <source>&amp;Rámeček kolem celého výkresu</source>
        <translation>&amp;Frame around the whole drawing</translation>
    </message>
    <message>
        <source>Vytisknout rámeček kolem celého výkresu</source>
        <translation>Print a frame around the whole drawing</translation>
    </message>
    <message>
        <source>Značky pro &amp;skládání na A4</source>
        <translation>&amp;Marks for folding to A4</translation>
    </message>
    <message>
        <source>Vytisknout značky, podle nichž se výkres bude skládat na velikost A4</source>
        <translation>Print the marks for folding the drawing to A4 size</translation>
    </message>
    <message>
        <source>Značky pro sestavení výkresu</source>
        <translation>Marks for assembling the drawing</translation>
    </message>
    <message>
        <source>Vytisknout značky, podle kterých se složí výkres rozdělený na několik listů papíru</source>
        <translation>Print the marks for assembling a drawing split over several sheets of paper</translation>
    </message>
    <message>
        <source>Vodorovné zarovnání:</source>
        <translation>Horizontal alignment:</translation>
    </message>
    <message>
        <source>na střed</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Svislé zarovnání:</source>
        <translation>Vertical alignment:</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Nastavení vrstev:</source>
        <translation>Layer settings:</translation>
    </message>
    <message>
        <source>použít nastavení platné pro celý projekt</source>
        <translation>use the settings of the whole project</translation>
    </message>
    <message>
        <source>nastavit viditelnost vrstev pro toto rozvržení tisku</source>
        <translation>set the visibility of layers for this print layout</translation>
    </message>
    <message>
        <source>&amp;Název rozvržení tisku:</source>
        <translation>Print layout &amp;name:</translation>
    </message>
    <message>
        <source>Rozměry výkresu [mm]:</source>
        <translation>Drawing dimensions [mm]:</translation>
    </message>
    <message>
        <source>&amp;Šířka čistého formátu:</source>
        <translation>Trimmed &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Výška čistého formátu:</source>
        <translation>Trimmed &amp;height:</translation>
    </message>
    <message>
        <source>Minimální velikost okrajů [mm]:</source>
        <translation>Minimum margins [mm]:</translation>
    </message>
    <message>
        <source>Zadejte, jak daleko od hrany papíru se má tisknout. Pokud zadáte menší okraje, než umí vaše tiskárna, okraje se tiskárně automaticky přizpůsobí, aby žádná část výkresu nechyběla. Výchozí hodnota je 5 mm.</source>
        <translation>Enter how far from the paper's edge to print. If you enter smaller margins than your printer can do, the margins adapt to the printer so that no part of the drawing is missing. The default is 5 mm.</translation>
    </message>
    <message>
        <source>Přesah stránek [mm]:</source>
        <translation>Page overlap [mm]:</translation>
    </message>
    <message>
        <source>Přesah sousedních stránek (při rozdělení výkresu na více listů papíru)</source>
        <translation>Overlap of neighbouring pages (when the drawing is split over several sheets)</translation>
    </message>
    <message>
        <source>Vodorovně:</source>
        <translation>Horizontally:</translation>
    </message>
    <message>
        <source>Svisle:</source>
        <translation>Vertically:</translation>
    </message>
    <message>
        <source>Šířka i výška rozvržení tisku musí být větší než nula.</source>
        <translation>Both the width and the height of the print layout must be greater than zero.</translation>
    </message>
    <message>
        <source>Rezerva 20 mm</source>
        <translation>20 mm reserve</translation>
    </message>
    <message>
        <source>Viditelnost vrstev...</source>
        <translation>Layer visibility...</translation>
    </message>
    <message>
        <source>Nastavit viditelnost vrstev</source>
        <translation>Set the visibility of layers</translation>
    </message>
    <message>
        <source>Zobrazovat hranice A4 na obrazovce</source>
        <translation>Show A4 borders on the screen</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>top</translation>
    </message>
    <message>
        <source>Na&amp;hoře:</source>
        <translation>&amp;Top:</translation>
    </message>
    <message>
        <source>&amp;Dole:</source>
        <translation>&amp;Bottom:</translation>
    </message>
    <message>
        <source>V&amp;levo:</source>
        <translation>&amp;Left:</translation>
    </message>
    <message>
        <source>V&amp;pravo:</source>
        <translation>&amp;Right:</translation>
    </message>
</context>
<context>
    <name>TSeznamPodkladuForm</name>
    <message>
        <source>&amp;Seznam připojených podkladů:</source>
        <translation>&amp;List of attached backgrounds:</translation>
    </message>
    <message>
        <source>GPS pozice pozemku je zadaná: N %0:s, E %1:s</source>
        <translation>The plot's GPS position is set: N %0:s, E %1:s</translation>
    </message>
</context>
<context>
    <name>TSeznamVsechPrvkuForm</name>
    <message>
        <source>Seznam prvků v projektu</source>
        <translation>List of elements in the project</translation>
    </message>
    <message>
        <source>Zavřít, uložit aktuální nastavení</source>
        <translation>Close, save the current settings</translation>
    </message>
    <message>
        <source>Zavřít, neukládat aktuální nastavení</source>
        <translation>Close, do not save the current settings</translation>
    </message>
    <message>
        <source>jen vybrané prvky</source>
        <translation>selected elements only</translation>
    </message>
    <message>
        <source>všechny prvky ve viditelných vrstvách</source>
        <translation>all elements in visible layers</translation>
    </message>
    <message>
        <source>všechny prvky v projektu</source>
        <translation>all elements in the project</translation>
    </message>
    <message>
        <source>prvky z pracovní vrstvy</source>
        <translation>elements of the working layer</translation>
    </message>
    <message>
        <source>Položky seřadit:</source>
        <translation>Sort items:</translation>
    </message>
    <message>
        <source>podle polohy (shora dolů, zleva doprava)</source>
        <translation>by position (top to bottom, left to right)</translation>
    </message>
    <message>
        <source>E&amp;xcel...</source>
        <translation>E&amp;xcel...</translation>
    </message>
    <message>
        <source>Exportovat seznam do Excelu</source>
        <translation>Export the list to Excel</translation>
    </message>
    <message>
        <source>Prvek</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>X (lokální)</source>
        <translation>X (local)</translation>
    </message>
    <message>
        <source>Y (lokální)</source>
        <translation>Y (local)</translation>
    </message>
    <message>
        <source>JTSK - Y</source>
        <translation>JTSK - Y</translation>
    </message>
    <message>
        <source>JTSK - X</source>
        <translation>JTSK - X</translation>
    </message>
    <message>
        <source>Zeměpisná šířka</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Zeměpisná délka</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Informace o prvku 1</source>
        <translation>Element information 1</translation>
    </message>
    <message>
        <source>Informace o prvku 2</source>
        <translation>Element information 2</translation>
    </message>
    <message>
        <source>Vrstva</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Délka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Zpracovat:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>podle abecedy (druh prvku, kategorie, vrstva)</source>
        <translation>alphabetically (element type, category, layer)</translation>
    </message>
</context>
<context>
    <name>TSrafovaniPodleBarvyKvetuForm</name>
    <message>
        <source>Šrafování podle barvy kvetení</source>
        <translation>Hatch by flower colour</translation>
    </message>
    <message>
        <source>Tento příkaz nastaví označeným prvkům šrafování podle barvy kvetení. Použije se plné šrafování, dodatečně je pak možné např. vybrat jiný druh šraf. Krytí má vliv na to, jak moc bude skrz výplň vidět to, co je pod prvkem. Přimícháním bílé barvy je možné barvy zesvětlit.</source>
        <translation>This command gives the selected elements a hatch in their flower colour. A solid hatch is used; you can choose another kind of hatch afterwards. The opacity sets how much of what lies under the element shows through the fill. Mixing in white makes the colours lighter.</translation>
    </message>
    <message>
        <source>Bílá barva [%]:</source>
        <translation>White [%]:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TStinyForm</name>
    <message>
        <source>Nastavení stínů</source>
        <translation>Shadow settings</translation>
    </message>
    <message>
        <source>Datum a čas:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Den:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Měsíc:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>Hodiny:</source>
        <translation>Hours:</translation>
    </message>
    <message>
        <source>Minuty:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <source>Zeměpisná poloha stanoviště:</source>
        <translation>Geographic location of the site:</translation>
    </message>
    <message>
        <source>Stupně. Kladná hodnota - východní délka, záporná hodnota - západní délka</source>
        <translation>Degrees. Positive value - east longitude, negative value - west longitude</translation>
    </message>
    <message>
        <source>Zeměpisná délka:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Zeměpisná šířka:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Poloha je již vyplněna v nastavení projektu.</source>
        <translation>The location is already filled in the project settings.</translation>
    </message>
    <message>
        <source>Nastavení le&amp;tního času:</source>
        <translation>Dayligh&amp;t saving time:</translation>
    </message>
    <message>
        <source>Časový &amp;systém:</source>
        <translation>Time &amp;system:</translation>
    </message>
    <message>
        <source>&amp;Zobrazit stíny</source>
        <translation>Sho&amp;w shadows</translation>
    </message>
    <message>
        <source>Animace stínů:</source>
        <translation>Shadow animation:</translation>
    </message>
    <message>
        <source>K&amp;rokování animace [min]:</source>
        <translation>Animation ste&amp;p [min]:</translation>
    </message>
    <message>
        <source>Č&amp;ekání mezi snímky [s]:</source>
        <translation>&amp;Delay between frames [s]:</translation>
    </message>
    <message>
        <source>Spustit &amp;animaci stínů</source>
        <translation>Start shadow &amp;animation</translation>
    </message>
    <message>
        <source>Kliknutím nastavte denní dobu pro zobrazení stínů</source>
        <translation>Click to set the time of day for the shadows</translation>
    </message>
    <message>
        <source>automaticky podle data</source>
        <translation>automatically by the date</translation>
    </message>
    <message>
        <source>letní čas vypnut</source>
        <translation>daylight saving time off</translation>
    </message>
    <message>
        <source>letní čas zapnut</source>
        <translation>daylight saving time on</translation>
    </message>
    <message>
        <source>místní pravý sluneční čas</source>
        <translation>local apparent solar time</translation>
    </message>
    <message>
        <source>místní střední čas</source>
        <translation>local mean time</translation>
    </message>
    <message>
        <source>středoevropský čas</source>
        <translation>Central European Time</translation>
    </message>
    <message>
        <source>Astronomický soumrak začíná v:</source>
        <translation>Astronomical dawn begins at:</translation>
    </message>
    <message>
        <source>Nautický soumrak začíná v:</source>
        <translation>Nautical dawn begins at:</translation>
    </message>
    <message>
        <source>Občanský soumrak začíná v:</source>
        <translation>Civil dawn begins at:</translation>
    </message>
    <message>
        <source>Východ slunce:</source>
        <translation>Sunrise:</translation>
    </message>
    <message>
        <source>Západ slunce:</source>
        <translation>Sunset:</translation>
    </message>
    <message>
        <source>Občanský soumrak končí v:</source>
        <translation>Civil dusk ends at:</translation>
    </message>
    <message>
        <source>Nautický soumrak končí v:</source>
        <translation>Nautical dusk ends at:</translation>
    </message>
    <message>
        <source>Astronomický soumrak končí v:</source>
        <translation>Astronomical dusk ends at:</translation>
    </message>
    <message>
        <source>den</source>
        <translation>day</translation>
    </message>
    <message>
        <source>občanský soumrak</source>
        <translation>civil twilight</translation>
    </message>
    <message>
        <source>nautický soumrak</source>
        <translation>nautical twilight</translation>
    </message>
    <message>
        <source>astronomický soumrak</source>
        <translation>astronomical twilight</translation>
    </message>
    <message>
        <source>noc</source>
        <translation>night</translation>
    </message>
</context>
<context>
    <name>TTerenCfgForm</name>
    <message>
        <source>Správce modelací terénu</source>
        <translation>Terrain models</translation>
    </message>
    <message>
        <source>Poklepáním můžete model terénu otevřít pro úpravy</source>
        <translation>Double-click to open the terrain model for editing</translation>
    </message>
    <message>
        <source>Zde vyberte model terénu, který se použije jako výchozí při výpočtech výkopů a navážek</source>
        <translation>Choose the terrain model used as the base for calculating cut and fill</translation>
    </message>
    <message>
        <source>Vytvořit kopii</source>
        <translation>Create as a copy</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete, aby nově vytvořený model terénu byl kopií označeného modelu (např. jestliže máte zadán stávající terén a chcete jej upravit do jiné podoby)</source>
        <translation>Turn on to make the new terrain model a copy of the selected one (e.g. when you have the existing terrain and want to reshape it)</translation>
    </message>
    <message>
        <source>&amp;Nový model terénu</source>
        <translation>&amp;New terrain model</translation>
    </message>
    <message>
        <source>Přidat další model terénu</source>
        <translation>Add another terrain model</translation>
    </message>
    <message>
        <source>&amp;Otevřít pro úpravy</source>
        <translation>&amp;Open for editing</translation>
    </message>
    <message>
        <source>Otevřít model terénu pro úpravy</source>
        <translation>Open the terrain model for editing</translation>
    </message>
    <message>
        <source>&amp;Přejmenovat</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <source>Nastavit jako &amp;aktivní</source>
        <translation>Set as &amp;active</translation>
    </message>
    <message>
        <source>Terén, který je označen jako aktivní, se použije pro prostorová zobrazení, kótování výšek v půdorysu apod.</source>
        <translation>The terrain marked as active is used for 3D views, spot heights in the plan etc.</translation>
    </message>
    <message>
        <source>Odstranit označený model terénu. Pozor - operaci nelze vzít zpět!</source>
        <translation>Remove the selected terrain model. Careful - this cannot be undone!</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Seznam existujících modelů terénu:</source>
        <translation>&amp;List of terrain models:</translation>
    </message>
    <message>
        <source>Aktivní model terénu, který je použit pro zobrazení v půdoryse i ve 3D, je označen zatržítkem. Jiný model terénu můžete nastavit jako aktivní např. klepnutím do příslušného políčka. Pokud jste ještě terénní modelace nezadali, použijte tlačítko "Nový model terénu". Poklepáním v seznamu nebo tlačítkem dole můžete model terénu otevřít pro úpravy.</source>
        <translation>The active terrain model, used in the plan and in 3D, is ticked. You can make another model active by clicking its box, for example. If you have not entered any terrain modelling yet, use the "New terrain model" button. Double-click in the list or use the button below to open a terrain model for editing.</translation>
    </message>
    <message>
        <source>&amp;Výchozí terén:</source>
        <translation>&amp;Base terrain:</translation>
    </message>
    <message>
        <source>Přejmenování modelu terénu</source>
        <translation>Rename terrain model</translation>
    </message>
    <message>
        <source>Zadejte název modelu terénu:</source>
        <translation>Enter the terrain model's name:</translation>
    </message>
    <message>
        <source>Tento model terénu není možné odstranit, protože je otevřený. Prosím zavřete nejprve všechna okna, ve kterých je otevřený, a teprve potom jej zkuste odstranit.</source>
        <translation>This terrain model cannot be removed because it is open. Please close all windows in which it is open first, then try to remove it again.</translation>
    </message>
    <message>
        <source>Chcete odstranit model terénu "%s"?</source>
        <translation>Do you want to remove the terrain model "%s"?</translation>
    </message>
    <message>
        <source>Opravdu chcete model terénu odstranit? Tento krok není možné vzít zpět...</source>
        <translation>Do you really want to remove the terrain model? This cannot be undone...</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>TTerenForm</name>
    <message>
        <source>Tloušťka čáry v měřítku 1 : 100</source>
        <translation>Line width at scale 1 : 100</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;Velikost:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Tučné</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Kurzíva</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>Po&amp;dtržené</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>Př&amp;eškrtnuté</source>
        <translation>S&amp;trikeout</translation>
    </message>
    <message>
        <source>Všech&amp;na velká</source>
        <translation>&amp;All capitals</translation>
    </message>
    <message>
        <source>Ukázka písma, kontrola diakritiky</source>
        <translation>Font sample, accented letters check</translation>
    </message>
    <message>
        <source>- žádné -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>Vlastnosti modelace terénu</source>
        <translation>Terrain modelling properties</translation>
    </message>
    <message>
        <source>Základní nastavení</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Popisky terénu</source>
        <translation>Terrain labels</translation>
    </message>
    <message>
        <source>Zadejte rozteč čar, které spojují místa se stejným odkopem či násypem; hodnota 0 způsobí, že se čáry vykreslovat nebudou</source>
        <translation>Enter the spacing of the lines that join places of equal cut or fill; with 0 no lines are drawn</translation>
    </message>
    <message>
        <source>Převádět barvy prvků</source>
        <translation>Convert element colours</translation>
    </message>
    <message>
        <source>Nejtmavší</source>
        <translation>Darkest</translation>
    </message>
    <message>
        <source>Nejsvětlejší</source>
        <translation>Lightest</translation>
    </message>
    <message>
        <source>Základní vrstevnice</source>
        <translation>Basic contour lines</translation>
    </message>
    <message>
        <source>Zvýrazněné vrstevnice</source>
        <translation>Highlighted contour lines</translation>
    </message>
    <message>
        <source>Barva mřížky</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Úsečky</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Důležité úsečky</source>
        <translation>Important lines</translation>
    </message>
    <message>
        <source>Barva pro odkop</source>
        <translation>Cut colour</translation>
    </message>
    <message>
        <source>Barva pro násyp</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Nezměněný terén</source>
        <translation>Unchanged terrain</translation>
    </message>
    <message>
        <source>Barva, která bude použita pro terén, jehož výška se nemění; pro násyp i odkop se vytváří barevný přechod mezi touto barvou a barvou násypu/odkopu. Doporučujeme ponechat bílou.</source>
        <translation>The colour of terrain whose height does not change; cut and fill are shaded between this colour and the fill/cut colour. We recommend keeping it white.</translation>
    </message>
    <message>
        <source>Nastavit barvy pro odlišení výšek...</source>
        <translation>Set the colours for heights...</translation>
    </message>
    <message>
        <source>Nastavení barev, které se používají pro odlišení různých výšek</source>
        <translation>Set the colours that tell different heights apart</translation>
    </message>
    <message>
        <source>&amp;Název modelace terénu:</source>
        <translation>Terrain modelling &amp;name:</translation>
    </message>
    <message>
        <source>Rozmezí zadávaných výšek:</source>
        <translation>Range of heights entered:</translation>
    </message>
    <message>
        <source>Nejmenší výška na pozemku:</source>
        <translation>Lowest height on the plot:</translation>
    </message>
    <message>
        <source>Největší výška na pozemku:</source>
        <translation>Highest height on the plot:</translation>
    </message>
    <message>
        <source>Vrstevnice (spojují místa se stejnou výškou):</source>
        <translation>Contour lines (join places of equal height):</translation>
    </message>
    <message>
        <source>Rozteč vykreslovaných vrstevnic:</source>
        <translation>Contour line interval:</translation>
    </message>
    <message>
        <source>Zvýraznění vrstevnic:</source>
        <translation>Highlight every nth contour:</translation>
    </message>
    <message>
        <source>Tloušťka čáry:</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>Mřížka (znázornění průběhu terénu):</source>
        <translation>Grid (shows the shape of the terrain):</translation>
    </message>
    <message>
        <source>Velikost vykreslované mřížky:</source>
        <translation>Grid size:</translation>
    </message>
    <message>
        <source>Barvy pro prvky půdorysu:</source>
        <translation>Colours of the plan's elements:</translation>
    </message>
    <message>
        <source>Barvy pro prvky terénu ve 3D:</source>
        <translation>Colours of the terrain's elements in 3D:</translation>
    </message>
    <message>
        <source>Odkop a násyp:</source>
        <translation>Cut and fill:</translation>
    </message>
    <message>
        <source>Rozteč vykreslovaných čar:</source>
        <translation>Line spacing:</translation>
    </message>
    <message>
        <source>Písmo pro výšky bodů:</source>
        <translation>Font for point heights:</translation>
    </message>
    <message>
        <source>Písmo pro čísla bodů a poznámky:</source>
        <translation>Font for point numbers and notes:</translation>
    </message>
</context>
<context>
    <name>TTerenNovyForm</name>
    <message>
        <source>Nový model terénu</source>
        <translation>New terrain model</translation>
    </message>
    <message>
        <source>Nastavit tento model terénu jako aktivní (použije se pro 3D zobrazení atd.)</source>
        <translation>Set this terrain model as active (used for the 3D view etc.)</translation>
    </message>
    <message>
        <source>Nastavení tohoto modelu terénu:</source>
        <translation>Settings of this terrain model:</translation>
    </message>
    <message>
        <source>Název modelu terénu:</source>
        <translation>Terrain model name:</translation>
    </message>
    <message>
        <source>Pokud budete zadávat více terénních modelací (např. stávající terén a nově navrhovaný terén), podle názvu pak jednotlivé terénní modelace rozlišíte.</source>
        <translation>If you enter several terrain models (e.g. the existing terrain and the proposed one), their names tell them apart.</translation>
    </message>
    <message>
        <source>Nastavení platné pro celý projekt (pro všechny modelace terénu v něm):</source>
        <translation>Settings of the whole project (all its terrain models):</translation>
    </message>
    <message>
        <source>Nadmořská výška "nuly" [m n. m.]:</source>
        <translation>Altitude of "zero" [m a.s.l.]:</translation>
    </message>
    <message>
        <source>Jako "nula" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem dolů). Jestliže budete zadávat více terénních modelací, je nastavení "nuly" pro všechny modelace společné!</source>
        <translation>"Zero" is usually the altitude of the main building's ground floor (exactly) or, for example, of the lowest place on the plot (sometimes rounded down to units or tens). If you enter several terrain models, they all share the "zero"!</translation>
    </message>
    <message>
        <source>Prosím zadejte nadmořskou výšku "nuly".</source>
        <translation>Please enter the altitude of "zero".</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TTerenOtocitCelyForm</name>
    <message>
        <source>Otočení celého terénu</source>
        <translation>Rotate the whole terrain</translation>
    </message>
    <message>
        <source>Otočení celého terénu o zadaný úhel:</source>
        <translation>Rotate the whole terrain by an angle:</translation>
    </message>
    <message>
        <source>Úhel otočení [°]:</source>
        <translation>Rotation angle [°]:</translation>
    </message>
    <message>
        <source>Kladné hodnoty otočí terén doleva (proti směru hodinových ručiček), záporné hodnoty otočí terén doprava (po směru hodinových ručiček).</source>
        <translation>Positive values turn the terrain left (anticlockwise), negative values turn it right (clockwise).</translation>
    </message>
    <message>
        <source>Střed otáčení:</source>
        <translation>Centre of rotation:</translation>
    </message>
    <message>
        <source>Střed otáčení - souřadnice X:</source>
        <translation>Centre of rotation - X coordinate:</translation>
    </message>
    <message>
        <source>Střed otáčení - souřadnice Y:</source>
        <translation>Centre of rotation - Y coordinate:</translation>
    </message>
    <message>
        <source>Pokud máte označený bod terénu, doplnily se sem jeho souřadnice.</source>
        <translation>If a terrain point is selected, its coordinates have been filled in here.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TTerenPosunoutCelyForm</name>
    <message>
        <source>Posun celého terénu</source>
        <translation>Move the whole terrain</translation>
    </message>
    <message>
        <source>Posun celého terénu:</source>
        <translation>Move the whole terrain:</translation>
    </message>
    <message>
        <source>Posun ve směru X (kladné = doprava):</source>
        <translation>Shift in X (positive = right):</translation>
    </message>
    <message>
        <source>Posun ve směru Y (kladné = nahoru):</source>
        <translation>Shift in Y (positive = up):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TTerenZmenaVyskyForm</name>
    <message>
        <source>Hromadná změna výšky bodů terénu</source>
        <translation>Change the height of terrain points</translation>
    </message>
    <message>
        <source>všech bodů v modelu terénu</source>
        <translation>of all points in the terrain model</translation>
    </message>
    <message>
        <source>jen vybraných bodů v modelu terénu</source>
        <translation>of the selected points in the terrain model only</translation>
    </message>
    <message>
        <source>Změnit výšku:</source>
        <translation>Change the height:</translation>
    </message>
    <message>
        <source>Změna výšky:</source>
        <translation>Height change:</translation>
    </message>
    <message>
        <source>Změna výšky (kladná - nahoru, záporná - dolů):</source>
        <translation>Height change (positive - up, negative - down):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TTiskAxonForm</name>
    <message>
        <source>&amp;Tisk!</source>
        <translation>&amp;Print!</translation>
    </message>
    <message>
        <source>Zpět k nastavení tiskárny</source>
        <translation>Back to the printer settings</translation>
    </message>
    <message>
        <source>Výstupní zařízení:</source>
        <translation>Output device:</translation>
    </message>
    <message>
        <source>Potisknutelná plocha stránky:</source>
        <translation>Printable area of the page:</translation>
    </message>
    <message>
        <source>Rozměry papíru:</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>Rozlišení:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>&amp;Měřítko tisku 1 : xxx</source>
        <translation>Print &amp;scale 1 : xxx</translation>
    </message>
    <message>
        <source>Pozadí ponechat bílé</source>
        <translation>Keep the background white</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete pozadí ponechat bílé (tisk bude kontrastnější, úspora barvy...)</source>
        <translation>Turn on to keep the background white (more contrast, less ink...)</translation>
    </message>
    <message>
        <source>Zachovávat proporce</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete, aby výška a šířka výtisku byly ve stejném poměru jako na obrazovce; pokud volbu vypnete, můžete oba rozměry nastavit samostatně</source>
        <translation>Turn on to keep the print's height and width in the same ratio as on the screen; with this off, you can set both dimensions separately</translation>
    </message>
    <message>
        <source>Na střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Měřítko přizpůsobit šířce tisku</source>
        <translation>Fit the scale to the print width</translation>
    </message>
    <message>
        <source>Rozměry výtisku a jeho umístění na stránce, pozadí:</source>
        <translation>Print size, position on the page, background:</translation>
    </message>
    <message>
        <source>&amp;Výška výtisku [mm]:</source>
        <translation>Print &amp;height [mm]:</translation>
    </message>
    <message>
        <source>&amp;Šířka výtisku [mm]:</source>
        <translation>Print &amp;width [mm]:</translation>
    </message>
    <message>
        <source>Odsazení od levého okraje papíru [mm]:</source>
        <translation>Offset from the paper's left edge [mm]:</translation>
    </message>
    <message>
        <source>Odsazení od horního okraje papíru [mm]:</source>
        <translation>Offset from the paper's top edge [mm]:</translation>
    </message>
    <message>
        <source>Průběh tisku:</source>
        <translation>Print progress:</translation>
    </message>
    <message>
        <source>Tisk perspektivy</source>
        <translation>Print perspective</translation>
    </message>
    <message>
        <source>Tisk axonometrie</source>
        <translation>Print axonometry</translation>
    </message>
    <message>
        <source>%s na %s</source>
        <translation>%s on %s</translation>
    </message>
</context>
<context>
    <name>TTiskPudorysuForm</name>
    <message>
        <source>Tisk rozvržení tisku</source>
        <translation>Print the print layout</translation>
    </message>
    <message>
        <source>Nastavení tiskárny...</source>
        <translation>Printer settings...</translation>
    </message>
    <message>
        <source>Výběr tiskárny, nastavení orientace papíru a dalších parametrů tiskárny</source>
        <translation>Choose the printer, set the paper orientation and other printer parameters</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Zobrazit náhled</source>
        <translation>Show the preview</translation>
    </message>
    <message>
        <source>Upravit parametry (rozměry atd.)</source>
        <translation>Edit the parameters (dimensions etc.)</translation>
    </message>
    <message>
        <source>Zobrazit všechny stránky najednou</source>
        <translation>Show all pages at once</translation>
    </message>
    <message>
        <source>Zobrazit celou stránku</source>
        <translation>Show the whole page</translation>
    </message>
    <message>
        <source>Zobrazit celou šířku stránky</source>
        <translation>Show the full page width</translation>
    </message>
    <message>
        <source>Zobrazit zvětšenou stránku</source>
        <translation>Show the page enlarged</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zobrazit okraje potisknutelné plochy</source>
        <translation>Show the edges of the printable area</translation>
    </message>
    <message>
        <source>Zobrazit v náhledu pořadová čísla stránek</source>
        <translation>Show page numbers in the preview</translation>
    </message>
    <message>
        <source>Zadejte rozsah stránek, např. 1-3, 6, 9. Stránky jsou číslovány z levého horního rohu, nejprve vodorovně, pak svisle.</source>
        <translation>Enter the page range, e.g. 1-3, 6, 9. Pages are numbered from the upper left corner, first across, then down.</translation>
    </message>
    <message>
        <source>Vybrané rozvržení tisku:</source>
        <translation>Selected print layout:</translation>
    </message>
    <message>
        <source>Výstupní zařízení:</source>
        <translation>Output device:</translation>
    </message>
    <message>
        <source>10 - 10000 dpi</source>
        <translation>10 - 10000 dpi</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tisk až k hraně papíru</source>
        <translation>print to the paper's edge</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vámi zadaný rozsah tisku (stránky '%s') je prázdný.</source>
        <translation>The print range you entered (pages '%s') is empty.</translation>
    </message>
    <message>
        <source>&amp;Tisk!</source>
        <translation>&amp;Print!</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upravit &amp;parametry...</source>
        <translation>Edit p&amp;arameters...</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Velikost čistého formátu:</source>
        <translation>Trimmed size:</translation>
    </message>
    <message>
        <source>Minimální okraje:</source>
        <translation>Minimum margins:</translation>
    </message>
    <message>
        <source>Potisknutelná plocha:</source>
        <translation>Printable area:</translation>
    </message>
    <message>
        <source>Nepotisknutelné okraje:</source>
        <translation>Unprintable margins:</translation>
    </message>
    <message>
        <source>Rozměry papíru:</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>Rozlišení:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Barevná hloubka:</source>
        <translation>Colour depth:</translation>
    </message>
    <message>
        <source>Tisk:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Počet stránek vodorovně:</source>
        <translation>Pages across:</translation>
    </message>
    <message>
        <source>Počet stránek svisle:</source>
        <translation>Pages down:</translation>
    </message>
    <message>
        <source>Celkový počet stránek:</source>
        <translation>Total pages:</translation>
    </message>
    <message>
        <source>Tisknout &amp;stránky:</source>
        <translation>Print pa&amp;ges:</translation>
    </message>
    <message>
        <source>Použít rozlišení [dpi]:</source>
        <translation>Use resolution [dpi]:</translation>
    </message>
    <message>
        <source>Paměť potřebná pro přípravu stránky [MB]:</source>
        <translation>Memory needed to prepare a page [MB]:</translation>
    </message>
    <message>
        <source>levý = %.1f mm; pravý = %.1f mm</source>
        <translation>left = %.1f mm; right = %.1f mm</translation>
    </message>
    <message>
        <source>horní = %.1f mm; dolní = %.1f mm</source>
        <translation>top = %.1f mm; bottom = %.1f mm</translation>
    </message>
</context>
<context>
    <name>TVecForm</name>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>- neměnit -</source>
        <translation>- unchanged -</translation>
    </message>
    <message>
        <source>- nenastaveno -</source>
        <translation>- not set -</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TfrVlastniFotkaFrame</name>
    <message>
        <source>Ke každé rostlině můžete připojit vlastní fotografie. Jejich seznam je zobrazen níže; pro přidání, úpravu či odstranění položek použijte tlačítka pod seznamem. Do databanky se ukládá pouze odkaz na fotografii, tj. soubor s fotografií byste neměli mazat.</source>
        <translation>You can attach your own photos to every plant. They are listed below; use the buttons under the list to add, edit or remove items. The databank stores only a link to the photo, so do not delete the photo file.</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Přidat fotografii</source>
        <translation>Add a photo</translation>
    </message>
    <message>
        <source>Upravit označenou položku</source>
        <translation>Edit the selected item</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Soubor s fotografií</source>
        <translation>Photo file</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit odkaz na fotografii?</source>
        <translation>Do you really want to remove the link to the photo?</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Odstranit fotografii</source>
        <translation>Remove the photo</translation>
    </message>
    <message>
        <source>Popis fotografie</source>
        <translation>Photo description</translation>
    </message>
</context>
<context>
    <name>Tisk3D</name>
    <message>
        <source>Tiskárnu nelze použít.</source>
        <translation>The printer cannot be used.</translation>
    </message>
</context>
<context>
    <name>ToVlastniFotkaForm</name>
    <message>
        <source>Vlastní fotografie rostliny</source>
        <translation>Own photo of the plant</translation>
    </message>
    <message>
        <source>Soubor, ve kterém je fotografie uložena. Musí být ve formátu .JPG</source>
        <translation>The file the photo is stored in. It must be a .JPG</translation>
    </message>
    <message>
        <source>Kliknutím se zobrazí okno pro otevření souboru s fotografií</source>
        <translation>Click to open the window for choosing a photo file</translation>
    </message>
    <message>
        <source>Místo, kde byl snímek pořízen, datum pořízení apod.</source>
        <translation>Where the photo was taken, the date etc.</translation>
    </message>
    <message>
        <source>Rostlina:</source>
        <translation>Plant:</translation>
    </message>
    <message>
        <source>&amp;Soubor s fotografií (.jpg):</source>
        <translation>Photo &amp;file (.jpg):</translation>
    </message>
    <message>
        <source>&amp;Popis fotografie:</source>
        <translation>Photo &amp;description:</translation>
    </message>
    <message>
        <source>&amp;Typ fotografie:</source>
        <translation>Photo &amp;type:</translation>
    </message>
    <message>
        <source>Připojení fotografie rostliny</source>
        <translation>Attach a plant photo</translation>
    </message>
    <message>
        <source>Snímky ve formátu JPG (*.jpg)</source>
        <translation>JPG images (*.jpg)</translation>
    </message>
    <message>
        <source>Soubor %s neexistuje. Chcete přesto pokračovat a záznam uložit?</source>
        <translation>The file %s does not exist. Do you want to go on and save the record anyway?</translation>
    </message>
</context>
<context>
    <name>tObjektyNaZdiArchiv</name>
    <message>
        <source>Při načítání archivu oken, dveří atd. ze souboru %0:s došlo k chybě: %1:s.</source>
        <translation>Loading the archive of windows, doors etc. from the file %0:s failed: %1:s.</translation>
    </message>
</context>
<context>
    <name>tPohledVTisku</name>
    <message>
        <source>3D pohled (%s, %s)</source>
        <translation>3D view (%s, %s)</translation>
    </message>
    <message>
        <source>Rozměry: %.1n x %.1n mm</source>
        <translation>Dimensions: %.1n x %.1n mm</translation>
    </message>
</context>
</TS>