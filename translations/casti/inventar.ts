<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Ceniky</name>
    <message>
        <source>Záznam ceníku má chybnou hlavičku.</source>
        <translation>The price list record has a faulty header.</translation>
    </message>
    <message>
        <source>Položka ceníku %1 neexistuje.</source>
        <translation>Price list item %1 does not exist.</translation>
    </message>
    <message>
        <source>Soubor ceníků %1 je poškozený: %2 Načetly se jen ceníky před poškozeným místem; soubor zůstane, jak je, dokud ceníky nezměníte.</source>
        <translation>The price list file %1 is damaged: %2 Only the price lists before the damaged place were loaded; the file stays as it is until you change the price lists.</translation>
    </message>
</context>
<context>
    <name>DrevinaNazvy</name>
    <message>
        <source>Listnaté stromy</source>
        <translation>Deciduous trees</translation>
    </message>
    <message>
        <source>Listnaté keře</source>
        <translation>Deciduous shrubs</translation>
    </message>
    <message>
        <source>Jehličnaté stromy</source>
        <translation>Coniferous trees</translation>
    </message>
    <message>
        <source>Jehličnaté keře</source>
        <translation>Coniferous shrubs</translation>
    </message>
    <message>
        <source>Popínavé rostliny</source>
        <translation>Climbers</translation>
    </message>
    <message>
        <source>Jiné rostliny</source>
        <translation>Other plants</translation>
    </message>
    <message>
        <source>Trvalky a trávy</source>
        <translation>Perennials and grasses</translation>
    </message>
</context>
<context>
    <name>Dreviny</name>
    <message>
        <source>Nelze otevřít soubor &quot;%1&quot;.</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>chybná velikost záznamu %d místo %d</source>
        <translation>wrong record size %d instead of %d</translation>
    </message>
    <message>
        <source>Databanka může obsahovat nejvýše %d rostlin, při načítání jich však bylo nalezeno %d. Chcete načíst alespoň povolený počet a pokračovat?</source>
        <translation>The databank can hold at most %d plants, but %d were found while loading. Do you want to load at least the allowed number and continue?</translation>
    </message>
    <message>
        <source>Databanka obsahuje příliš mnoho rostlin (více než %d).</source>
        <translation>The databank contains too many plants (more than %d).</translation>
    </message>
    <message>
        <source>Soubor %s nelze zkrátit.</source>
        <translation>The file %s cannot be truncated.</translation>
    </message>
    <message>
        <source>Databanka rostlin %s je neúplná: načteno %d celých záznamů, neúplný konec souboru (%d B) byl vynechán.</source>
        <translation>The plant databank %s is incomplete: %d whole records loaded, the incomplete end of the file (%d B) was skipped.</translation>
    </message>
    <message>
        <source>Nepodařilo se otevřít databanku rostlin (%s), program bude ukončen.</source>
        <translation>The plant databank (%s) could not be opened, the program will close.</translation>
    </message>
    <message>
        <source>Chybný pokus o zápis rostliny.</source>
        <translation>Faulty attempt to write a plant.</translation>
    </message>
</context>
<context>
    <name>DrevinyDoplneni</name>
    <message>
        <source>V souboru %s jsou uloženy další rostliny, které můžete nyní nechat doplnit do Vaší databanky. Má se doplnění provést (doporučeno)?</source>
        <translation>The file %s holds further plants that you can now have added to your databank. Should they be added (recommended)?</translation>
    </message>
    <message>
        <source>Doplnění dokončeno.<byte value="xd"/>Počet přidaných rostlin: %d.<byte value="xd"/>Počet přeskočených, již existujících rostlin: %d</source>
        <translation>Adding finished.<byte value="xd"/>Plants added: %d.<byte value="xd"/>Plants skipped as already existing: %d</translation>
    </message>
    <message>
        <source>Soubor %s pro import nových rostlin do databanky je poškozený nebo v nekompatibilním formátu (např. jiná velikost položky).</source>
        <translation>The file %s for importing new plants into the databank is damaged or in an incompatible format (e.g. a different item size).</translation>
    </message>
    <message>
        <source>Soubor %s pro doplnění nových kreseb do databanky rostlin je poškozený.</source>
        <translation>The file %s for adding new drawings to the plant databank is damaged.</translation>
    </message>
    <message>
        <source>Databanka rostlin byla doplněna o nové kresby (počet: %d).</source>
        <translation>New drawings were added to the plant databank (count: %d).</translation>
    </message>
</context>
<context>
    <name>DrevinyOtevreni</name>
    <message>
        <source>V databance rostlin byly nalezeny duplicitní záznamy (se stejným identifikačním číslem), k jejich vzniku nejspíše došlo chybou některé ze starších verzí TVL. (Nepříznivým projevem duplicitních položek mohla být záměna taxonu při otevření projektu.) Duplicity (celkem %d) byly nyní odstraněny.<byte value="xd"/>
<byte value="xd"/>
Pokud se toto hlášení zobrazí ještě v budoucnu, prosím informujte nás.</source>
        <translation>Duplicate records (with the same identification number) were found in the plant databank, most likely caused by an error of an older TVL version. (Duplicate items could have swapped a taxon when a project was opened.) The duplicates (%d in all) have now been removed.<byte value="xd"/>
<byte value="xd"/>
If this message appears again in future, please let us know.</translation>
    </message>
</context>
<context>
    <name>ExportPdf</name>
    <message>
        <source>Soubor %s již existuje. Chcete jej přepsat?</source>
        <translation>The file %s already exists. Do you want to overwrite it?</translation>
    </message>
</context>
<context>
    <name>ExportReportu</name>
    <message>
        <source>Sešit MS Excel (*.xlsx)</source>
        <translation>MS Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Sešit OpenDocument (*.ods)</source>
        <translation>OpenDocument workbook (*.ods)</translation>
    </message>
    <message>
        <source>Dokument RTF (*.rtf)</source>
        <translation>RTF document (*.rtf)</translation>
    </message>
    <message>
        <source>Dokument OpenDocument (*.odt)</source>
        <translation>OpenDocument document (*.odt)</translation>
    </message>
    <message>
        <source>Stránka HTML (*.html)</source>
        <translation>HTML page (*.html)</translation>
    </message>
    <message>
        <source>Prostý text (*.txt)</source>
        <translation>Plain text (*.txt)</translation>
    </message>
    <message>
        <source>Hodnoty oddělené středníkem (*.csv)</source>
        <translation>Semicolon-separated values (*.csv)</translation>
    </message>
</context>
<context>
    <name>FotografieKPrvku</name>
    <message>
        <source>Ukládání fotografie se nepodařilo - fotografie je prázdná.</source>
        <translation>Saving the photo failed - the photo is empty.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Složku %1 nelze vytvořit.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Ukládání fotografie se nepodařilo - nebylo nalezeno volné číslo souboru.</source>
        <translation>Saving the photo failed - no free file number was found.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze smazat: %2</source>
        <translation>The file %1 cannot be deleted: %2</translation>
    </message>
</context>
<context>
    <name>ImportInventarizace</name>
    <message>
        <source>Neznámá sadovnická hodnota</source>
        <translation>Unknown garden value</translation>
    </message>
    <message>
        <source>Neznámá didaktická hodnota</source>
        <translation>Unknown didactic value</translation>
    </message>
    <message>
        <source>Nesprávně zadaná výška</source>
        <translation>Wrong height</translation>
    </message>
    <message>
        <source>Nesprávně zadaná šířka</source>
        <translation>Wrong width</translation>
    </message>
    <message>
        <source>Nesprávně zadaný věk</source>
        <translation>Wrong age</translation>
    </message>
    <message>
        <source>Špatně zadaná plocha</source>
        <translation>Wrong area</translation>
    </message>
    <message>
        <source>Špatně zadaný počet rostlin</source>
        <translation>Wrong number of plants</translation>
    </message>
    <message>
        <source>Špatně zadaná souřadnice X (kótování)</source>
        <translation>Wrong X coordinate (offset)</translation>
    </message>
    <message>
        <source>Špatně zadaná souřadnice Y (staničení)</source>
        <translation>Wrong Y coordinate (chainage)</translation>
    </message>
    <message>
        <source>Chybí souřadnice i GPS pozice</source>
        <translation>Both coordinates and GPS position are missing</translation>
    </message>
    <message>
        <source>Název &quot;%1&quot; nenalezen v databance</source>
        <translation>Name &quot;%1&quot; not found in the databank</translation>
    </message>
    <message>
        <source>Měřická přímka s označením &quot;%1&quot; nenalezena</source>
        <translation>Survey line labelled &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>Chyba při přidávání rostliny do půdorysu</source>
        <translation>Error adding the plant to the plan</translation>
    </message>
    <message>
        <source>Rostlina přidána (%1 -&gt; %2)</source>
        <translation>Plant added (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>%5d - OK - %s</source>
        <translation>%5d - OK - %s</translation>
    </message>
    <message>
        <source>%5d - Upozornění: %s</source>
        <translation>%5d - Warning: %s</translation>
    </message>
    <message>
        <source>%5d - CHYBA - %s</source>
        <translation>%5d - ERROR - %s</translation>
    </message>
</context>
<context>
    <name>InfoOStrance</name>
    <message>
        <source>Zadaný rozsah stránek obsahuje neplatný znak (&apos;%s&apos;).</source>
        <translation>The page range contains an invalid character (&apos;%s&apos;).</translation>
    </message>
    <message>
        <source>&apos;%s&apos; není platné celé číslo.</source>
        <translation>&apos;%s&apos; is not a valid integer.</translation>
    </message>
</context>
<context>
    <name>KameraQt</name>
    <message>
        <source>zařízení není připojeno</source>
        <translation>the device is not connected</translation>
    </message>
</context>
<context>
    <name>KatalogyInventarizace</name>
    <message>
        <source>1	mladý jedinec ve stádiu aklimatizace</source>
        <translation>1	young tree in acclimatisation</translation>
    </message>
    <message>
        <source>2	aklimatizovaný mladý jedinec</source>
        <translation>2	acclimatised young tree</translation>
    </message>
    <message>
        <source>3	dospívající jedinec</source>
        <translation>3	semi-mature tree</translation>
    </message>
    <message>
        <source>4	dospělý jedinec</source>
        <translation>4	mature tree</translation>
    </message>
    <message>
        <source>5	senescentní jedinec</source>
        <translation>5	senescent tree</translation>
    </message>
    <message>
        <source>1	výborná až mírně snížená</source>
        <translation>1	excellent to slightly reduced</translation>
    </message>
    <message>
        <source>2	zřetelně snížená</source>
        <translation>2	clearly reduced</translation>
    </message>
    <message>
        <source>3	výrazně snížená</source>
        <translation>3	markedly reduced</translation>
    </message>
    <message>
        <source>4	zbytková</source>
        <translation>4	residual</translation>
    </message>
    <message>
        <source>5	suchý strom</source>
        <translation>5	dead tree</translation>
    </message>
    <message>
        <source>a	dlouhodobě perspektivní</source>
        <translation>a	long-term prospects</translation>
    </message>
    <message>
        <source>b	krátkodobě perspektivní</source>
        <translation>b	short-term prospects</translation>
    </message>
    <message>
        <source>c	neperspektivní</source>
        <translation>c	no prospects</translation>
    </message>
    <message>
        <source>1	výborný až dobrý</source>
        <translation>1	excellent to good</translation>
    </message>
    <message>
        <source>2	zhoršený</source>
        <translation>2	impaired</translation>
    </message>
    <message>
        <source>3	výrazně zhoršený</source>
        <translation>3	markedly impaired</translation>
    </message>
    <message>
        <source>4	silně narušený</source>
        <translation>4	severely damaged</translation>
    </message>
    <message>
        <source>5	havarijní/rozpadlý strom</source>
        <translation>5	hazardous/decaying tree</translation>
    </message>
    <message>
        <source>1	výborná až dobrá</source>
        <translation>1	excellent to good</translation>
    </message>
    <message>
        <source>2	zhoršená</source>
        <translation>2	impaired</translation>
    </message>
    <message>
        <source>3	výrazně zhoršená</source>
        <translation>3	markedly impaired</translation>
    </message>
    <message>
        <source>4	silně narušená</source>
        <translation>4	severely damaged</translation>
    </message>
    <message>
        <source>5	havarijní strom</source>
        <translation>5	hazardous tree</translation>
    </message>
    <message>
        <source>0	zásahy s nutností okamžitého provedení - riziko z prodlení</source>
        <translation>0	immediate intervention needed - risk in delay</translation>
    </message>
    <message>
        <source>1	realizovat v první etapě prací</source>
        <translation>1	carry out in the first stage of works</translation>
    </message>
    <message>
        <source>2	realizovat ve druhé etapě prací</source>
        <translation>2	carry out in the second stage of works</translation>
    </message>
    <message>
        <source>3	realizovat ve třetí etapě prací</source>
        <translation>3	carry out in the third stage of works</translation>
    </message>
    <message>
        <source>1	velmi vysoký</source>
        <translation>1	very high</translation>
    </message>
    <message>
        <source>2	vysoký</source>
        <translation>2	high</translation>
    </message>
    <message>
        <source>3	střední</source>
        <translation>3	medium</translation>
    </message>
    <message>
        <source>4	nízký</source>
        <translation>4	low</translation>
    </message>
    <message>
        <source>5	téměř žádný</source>
        <translation>5	almost none</translation>
    </message>
    <message>
        <source>1	velmi vysoký, významná krajinná dominanta</source>
        <translation>1	very high, significant landscape landmark</translation>
    </message>
    <message>
        <source>2	vysoký, krajinná dominanta</source>
        <translation>2	high, landscape landmark</translation>
    </message>
    <message>
        <source>5	negativní, esteticky nefunkční</source>
        <translation>5	negative, aesthetically dysfunctional</translation>
    </message>
    <message>
        <source>		Řez stromů		</source>
        <translation>		Tree pruning		</translation>
    </message>
    <message>
        <source>1	S-RZK	Řez zapěstování koruny		</source>
        <translation>1	S-RZK	Crown formation pruning		</translation>
    </message>
    <message>
        <source>2	S-RK	Řez komparativní (srovnávací)		</source>
        <translation>2	S-RK	Comparative pruning		</translation>
    </message>
    <message>
        <source>3	S-RV	Řez výchovný		</source>
        <translation>3	S-RV	Formative pruning		</translation>
    </message>
    <message>
        <source>4	S-RZ	Řez zdravotní		</source>
        <translation>4	S-RZ	Sanitary pruning		</translation>
    </message>
    <message>
        <source>5	S-RB	Řez bezpečnostní		</source>
        <translation>5	S-RB	Safety pruning		</translation>
    </message>
    <message>
        <source>6	S-RLSP	Lokální redukce směrem k překážce	Povinné uvedení záměru řezu	</source>
        <translation>6	S-RLSP	Local reduction towards an obstacle	The aim of the pruning must be stated	</translation>
    </message>
    <message>
        <source>7	S-RLLR	Lokální redukce z důvodu stabilizace	Povinné uvedení záměru řezu	</source>
        <translation>7	S-RLLR	Local reduction for stabilisation	The aim of the pruning must be stated	</translation>
    </message>
    <message>
        <source>8	S-RLPV	Úprava průjezdného či průchozího profilu		</source>
        <translation>8	S-RLPV	Clearance of a passage or roadway profile		</translation>
    </message>
    <message>
        <source>9	S-OV	Odstranění výmladků		</source>
        <translation>9	S-OV	Removal of epicormic shoots		</translation>
    </message>
    <message>
        <source>10	S-RO	Redukce obvodová	Povinné uvedení rozsahu navrhované redukce	</source>
        <translation>10	S-RO	Peripheral crown reduction	The extent of the proposed reduction must be stated	</translation>
    </message>
    <message>
        <source>11	S-SSK	Stabilizace sekundární koruny	Vhodné uvedení rozsahu navrhované redukce	</source>
        <translation>11	S-SSK	Stabilisation of a secondary crown	The extent of the proposed reduction should be stated	</translation>
    </message>
    <message>
        <source>12	S-RS	Řez sesazovací	Vhodné uvedení rozsahu navrhované redukce	</source>
        <translation>12	S-RS	Crown reduction (cutting back)	The extent of the proposed reduction should be stated	</translation>
    </message>
    <message>
        <source>13	S-RTHL	Řez na hlavu		</source>
        <translation>13	S-RTHL	Pollarding		</translation>
    </message>
    <message>
        <source>14	S-RTPP	Řez popouštěcí		</source>
        <translation>14	S-RTPP	Crown lifting		</translation>
    </message>
    <message>
        <source>15	S-RTZP	Řez živých plotů a stěn		</source>
        <translation>15	S-RTZP	Pruning of hedges and green walls		</translation>
    </message>
    <message>
        <source>		Řez ovocných stromů		</source>
        <translation>		Fruit tree pruning		</translation>
    </message>
    <message>
        <source>41	O-RK	Řez na korunku ovocných stromů		</source>
        <translation>41	O-RK	Crown formation of fruit trees		</translation>
    </message>
    <message>
        <source>42	O-RV	Řez výchovný ovocných dřevin		</source>
        <translation>42	O-RV	Formative pruning of fruit trees		</translation>
    </message>
    <message>
        <source>43	O-RP	Řez ovocných dřevin prosvětlovací - průklest		</source>
        <translation>43	O-RP	Thinning pruning of fruit trees		</translation>
    </message>
    <message>
        <source>44	O-RO	Řez opravný ovocných dřevin		</source>
        <translation>44	O-RO	Corrective pruning of fruit trees		</translation>
    </message>
    <message>
        <source>45	O-RA	Řez ovocných dřevin zdravotní – asanační		</source>
        <translation>45	O-RA	Sanitary pruning of fruit trees – remedial		</translation>
    </message>
    <message>
        <source>46	O-OV	Odstranění vlků a výmladků ovocných dřevin		</source>
        <translation>46	O-OV	Removal of water sprouts and suckers of fruit trees		</translation>
    </message>
    <message>
        <source>47	O-RZM	Řez ovocných dřevin zmlazovací mírný		</source>
        <translation>47	O-RZM	Light rejuvenation pruning of fruit trees		</translation>
    </message>
    <message>
        <source>48	O-RZS	Řez ovocných dřevin zmlazovací střední		</source>
        <translation>48	O-RZS	Medium rejuvenation pruning of fruit trees		</translation>
    </message>
    <message>
        <source>49	O-RZH	Řez ovocných dřevin zmlazovací hluboký		</source>
        <translation>49	O-RZH	Heavy rejuvenation pruning of fruit trees		</translation>
    </message>
    <message>
        <source>		Kácení stromů		</source>
        <translation>		Tree felling		</translation>
    </message>
    <message>
        <source>81	S-KS	Kácení stromů volné	Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).	</source>
        <translation>81	S-KS	Free felling of trees	The handling of felling residues must be stated (clearing by machinery or by hand).	</translation>
    </message>
    <message>
        <source>82	S-KSP	Kácení stromů s přetažením	Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).	</source>
        <translation>82	S-KSP	Felling of trees with pulling over	The handling of felling residues must be stated (clearing by machinery or by hand).	</translation>
    </message>
    <message>
        <source>83	S-KPV	Postupné kácení s volnou dopadovou plochou	Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).	</source>
        <translation>83	S-KPV	Sectional felling with a free drop zone	The handling of felling residues must be stated (clearing by machinery or by hand).	</translation>
    </message>
    <message>
        <source>84	S-KPP	Postupné kácení s překážkou v dopadové ploše	Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).	</source>
        <translation>84	S-KPP	Sectional felling with an obstacle in the drop zone	The handling of felling residues must be stated (clearing by machinery or by hand).	</translation>
    </message>
    <message>
        <source>85	S-OS	Odstranění pařezu seříznutím		</source>
        <translation>85	S-OS	Stump removal by cutting		</translation>
    </message>
    <message>
        <source>86	S-OR	Odstranění pařezu ruční (klučením)		</source>
        <translation>86	S-OR	Stump removal by hand (grubbing)		</translation>
    </message>
    <message>
        <source>87	S-OK	Odstranění pařezu klučením těžkou mechanizací		</source>
        <translation>87	S-OK	Stump removal by heavy machinery		</translation>
    </message>
    <message>
        <source>88	S-OF	Odstranění pařezu frézováním		</source>
        <translation>88	S-OF	Stump grinding		</translation>
    </message>
    <message>
        <source>		Ostatní typy zásahů		</source>
        <translation>		Other interventions		</translation>
    </message>
    <message>
        <source>121	S-HRI	Instalace hromosvodu	Povinná příloha zpracované projektové dokumentace	</source>
        <translation>121	S-HRI	Lightning conductor installation	The project documentation must be attached	</translation>
    </message>
    <message>
        <source>122	S-HRK	Revizní kontrola již instalovaného hromosvodu		</source>
        <translation>122	S-HRK	Inspection of an installed lightning conductor		</translation>
    </message>
    <message>
        <source>123	S-STR	Instalace/oprava zastřešení dutiny	Povinné uvedení počtu instalací	</source>
        <translation>123	S-STR	Installation/repair of a cavity cover	The number of installations must be stated	</translation>
    </message>
    <message>
        <source>124	S-OKT	Odstranění/oprava kotvení mladého stromu		</source>
        <translation>124	S-OKT	Removal/repair of young tree anchoring		</translation>
    </message>
    <message>
        <source>125	S-OUV	Odstranění/oprava úvazku mladého stromu		</source>
        <translation>125	S-OUV	Removal/repair of young tree ties		</translation>
    </message>
    <message>
        <source>126	S-TP	Přístrojový test stromu	Povinné uvedení zaměření testu, případně konkrétní přístrojové metody	</source>
        <translation>126	S-TP	Instrument test of a tree	The focus of the test, or the specific instrument method, must be stated	</translation>
    </message>
    <message>
        <source>127	S-TVV	Specializovaný průzkum stromu detailní ze země	Povinné uvedení zaměření průzkumu	</source>
        <translation>127	S-TVV	Detailed specialist tree survey from the ground	The focus of the survey must be stated	</translation>
    </message>
    <message>
        <source>128	S-TVL	Specializovaný průzkum stromu detailní s využitím lezecké techniky	Povinné uvedení zaměření průzkumu	</source>
        <translation>128	S-TVL	Detailed specialist tree survey using climbing techniques	The focus of the survey must be stated	</translation>
    </message>
    <message>
        <source>129	S-VDD	Instalace dynamické vazby v dolní úrovni	Povinné uvedení počtu lan a dimenzování systému	</source>
        <translation>129	S-VDD	Installation of a dynamic brace at a lower level	The number of ropes and the system sizing must be stated	</translation>
    </message>
    <message>
        <source>130	S-VDH	Instalace dynamické vazby v horní úrovni	Povinné uvedení počtu lan a dimenzování systému	</source>
        <translation>130	S-VDH	Installation of a dynamic brace at an upper level	The number of ropes and the system sizing must be stated	</translation>
    </message>
    <message>
        <source>131	S-VSD	Instalace statické vazby v dolní úrovni	Povinné uvedení počtu lan, typu vazby a dimenzování systému	</source>
        <translation>131	S-VSD	Installation of a static brace at a lower level	The number of ropes, the brace type and the system sizing must be stated	</translation>
    </message>
    <message>
        <source>132	S-VSH	Instalace statické vazby v horní úrovni	Povinné uvedení počtu lan, typu vazby a dimenzování systému	</source>
        <translation>132	S-VSH	Installation of a static brace at an upper level	The number of ropes, the brace type and the system sizing must be stated	</translation>
    </message>
    <message>
        <source>133	S-VP	Instalace podpěry koruny či kosterních větví	Povinné uvedení počtu podpěr	</source>
        <translation>133	S-VP	Installation of a prop for the crown or scaffold branches	The number of props must be stated	</translation>
    </message>
    <message>
        <source>134	S-VK	Detailní revize již instalované vazby s využitím lezecké techniky		</source>
        <translation>134	S-VK	Detailed inspection of an installed brace using climbing techniques		</translation>
    </message>
    <message>
        <source>		Řez keřů		</source>
        <translation>		Shrub pruning		</translation>
    </message>
    <message>
        <source>161	K-RK	Řez komparativní (srovnávací)		</source>
        <translation>161	K-RK	Comparative pruning		</translation>
    </message>
    <message>
        <source>162	K-RV	Řez výchovný		</source>
        <translation>162	K-RV	Formative pruning		</translation>
    </message>
    <message>
        <source>163	K-RP	Průklest (prosvětlování)		</source>
        <translation>163	K-RP	Thinning		</translation>
    </message>
    <message>
        <source>164	K-RZ	Zmlazování (řez sesazovací)		</source>
        <translation>164	K-RZ	Rejuvenation (cutting back)		</translation>
    </message>
    <message>
        <source>165	K-RT	Řez tvarovací		</source>
        <translation>165	K-RT	Shaping		</translation>
    </message>
    <message>
        <source>166	K-R	Regulace růstu		</source>
        <translation>166	K-R	Growth regulation		</translation>
    </message>
    <message>
        <source>167	K-Z	Zpětný řez		</source>
        <translation>167	K-Z	Hard cutting back		</translation>
    </message>
    <message>
        <source>		Zásahy ve skupinách stromů		</source>
        <translation>		Interventions in groups of trees		</translation>
    </message>
    <message>
        <source>201	SK-RV	Výchovný řez na stromech ve skupině	Povinné uvedení počtu a dimenzí stromů pro výchovný řez (není součástí dendrologického průzkumu)	</source>
        <translation>201	SK-RV	Formative pruning of trees in a group	The number and sizes of the trees for formative pruning must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>202	SK-RB	Bezpečnostní řez na stromech s cílem pádu	Povinné uvedení počtu stromů pro bezpečnostní řez (není součástí dendrologického průzkumu)	</source>
        <translation>202	SK-RB	Safety pruning of trees at risk of falling	The number of trees for safety pruning must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>203	SK-RLPV	Lokální redukce pro zajištění podchodné/podjezdné výšky stromů ve skupině	Povinné uvedení počtu stromů pro lokální redukci (není součástí dendrologického průzkumu)	</source>
        <translation>203	SK-RLPV	Local reduction for walking/driving clearance of trees in a group	The number of trees for local reduction must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>204	SK-KK	Kompletní vykácení skupiny stromů	Povinné uvedení počtu stromů (není součástí dendrologického průzkumu)	</source>
        <translation>204	SK-KK	Complete felling of a group of trees	The number of trees must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>205	SK-KS	Vykácení pouze suchých a silně poškozených stromů	Povinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)	</source>
        <translation>205	SK-KS	Felling of dead and severely damaged trees only	The number of trees to fell must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>206	SK-PN	Probírka/prořezávka s negativním výběrem	Povinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)	</source>
        <translation>206	SK-PN	Thinning with negative selection	The number of trees to fell must be stated (not part of the dendrological survey)	</translation>
    </message>
    <message>
        <source>207	SK-PP	Probírka/prořezávka s pozitivním výběrem	Povinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)	</source>
        <translation>207	SK-PP	Thinning with positive selection	The number of trees to fell must be stated (not part of the dendrological survey)	</translation>
    </message>
</context>
<context>
    <name>ModelStromuDefinice</name>
    <message>
        <source>Chyba při čtení dat modelu rostliny.</source>
        <translation>Error reading the plant model data.</translation>
    </message>
    <message>
        <source>Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít.</source>
        <translation>The plant model is of a newer version than your version of the program can open.</translation>
    </message>
    <message>
        <source>Soubor %0:s neobsahuje model rostliny, nebo je soubor poškozený.</source>
        <translation>The file %0:s does not contain a plant model, or the file is damaged.</translation>
    </message>
</context>
<context>
    <name>ModelStromuJedinec</name>
    <message>
        <source>Chyba při čtení vypočítaného modelu rostliny.</source>
        <translation>Error reading the computed plant model.</translation>
    </message>
</context>
<context>
    <name>ModelStromuPriprava</name>
    <message>
        <source>Tvar koruny nemá body.</source>
        <translation>The crown shape has no points.</translation>
    </message>
    <message>
        <source>Tvar koruny nemá šířku ani výšku.</source>
        <translation>The crown shape has neither width nor height.</translation>
    </message>
    <message>
        <source>Koruna nemá objem.</source>
        <translation>The crown has no volume.</translation>
    </message>
</context>
<context>
    <name>ModelyStromuCache</name>
    <message>
        <source>Model rostliny chybí.</source>
        <translation>The plant model is missing.</translation>
    </message>
</context>
<context>
    <name>NarodniNazvy</name>
    <message>
        <source>Chyba při práci s národními údaji.</source>
        <translation>Error working with the national data.</translation>
    </message>
</context>
<context>
    <name>NovaKresba</name>
    <message>
        <source>Soubor %s nelze otevřít: %s</source>
        <translation>The file %s cannot be opened: %s</translation>
    </message>
    <message>
        <source>Kresba je široká %d bodů, více než %d.</source>
        <translation>The drawing is %d pixels wide, more than %d.</translation>
    </message>
    <message>
        <source>Kresba není obrázek ve formátu PNG.</source>
        <translation>The drawing is not a PNG image.</translation>
    </message>
    <message>
        <source>Kresba neobsahuje požadovanou složku č. %d</source>
        <translation>The drawing does not contain the requested component no. %d</translation>
    </message>
</context>
<context>
    <name>OblastTiskuVTisku</name>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Oblast tisku (%s)</source>
        <translation>Print area (%s)</translation>
    </message>
    <message>
        <source>Měřítko 1:%n%s. Rastr: %s, rámeček: %s, WMS: %s.</source>
        <translation>Scale 1:%n%s. Raster: %s, frame: %s, WMS: %s.</translation>
    </message>
</context>
<context>
    <name>PdfDokument</name>
    <message>
        <source>Obrázek stránky se nepodařilo uložit do dočasného souboru.</source>
        <translation>The page image could not be saved to a temporary file.</translation>
    </message>
    <message>
        <source>Obrázek stránky je pro PDF příliš velký.</source>
        <translation>The page image is too large for PDF.</translation>
    </message>
    <message>
        <source>Obrázek stránky se nepodařilo zkomprimovat do JPG.</source>
        <translation>The page image could not be compressed to JPG.</translation>
    </message>
    <message>
        <source>Obrázek stránky se nepodařilo zkomprimovat.</source>
        <translation>The page image could not be compressed.</translation>
    </message>
    <message>
        <source>Pro dokument PDF není dost paměti.</source>
        <translation>Not enough memory for the PDF document.</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Dokument PDF se nepodařilo vytvořit (%s, chyba 0x%x).</source>
        <translation>The PDF document could not be created (%s, error 0x%x).</translation>
    </message>
    <message>
        <source>stránka</source>
        <translation>page</translation>
    </message>
    <message>
        <source>velikost stránky</source>
        <translation>page size</translation>
    </message>
    <message>
        <source>Dokument PDF nemá stránku, na kterou by se kreslilo.</source>
        <translation>The PDF document has no page to draw on.</translation>
    </message>
    <message>
        <source>Pro obrázek stránky není dost paměti.</source>
        <translation>Not enough memory for the page image.</translation>
    </message>
    <message>
        <source>obrázek</source>
        <translation>image</translation>
    </message>
    <message>
        <source>kreslení obrázku</source>
        <translation>drawing the image</translation>
    </message>
    <message>
        <source>Dokument PDF nemá žádnou stránku.</source>
        <translation>The PDF document has no page.</translation>
    </message>
    <message>
        <source>Soubor %s se nepodařilo zapsat.</source>
        <translation>The file %s could not be written.</translation>
    </message>
</context>
<context>
    <name>PodkladyProRozpocetRep</name>
    <message>
        <source>Podklady pro rozpočet</source>
        <translation>Basis for the budget</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Spec.</source>
        <translation>Spec.</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Jedn. c.</source>
        <translation>Unit pr.</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Ceník</source>
        <translation>Price list</translation>
    </message>
    <message>
        <source>Hmot.</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Jáma</source>
        <translation>Pit</translation>
    </message>
    <message>
        <source>Kůly/r.</source>
        <translation>Stakes/pl.</translation>
    </message>
    <message>
        <source>Rostlinný materiál</source>
        <translation>Plant material</translation>
    </message>
    <message>
        <source>Kůly k rostlinám</source>
        <translation>Stakes for plants</translation>
    </message>
    <message>
        <source>Jámy pro výsadbu</source>
        <translation>Planting pits</translation>
    </message>
    <message>
        <source>Mulčování</source>
        <translation>Mulching</translation>
    </message>
    <message>
        <source>Celkem:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>celkem</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>Mulčovací materiál</source>
        <translation>Mulch material</translation>
    </message>
    <message>
        <source>Počet míst</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Plocha [m²]</source>
        <translation>Area [m²]</translation>
    </message>
    <message>
        <source>Objem [m³]</source>
        <translation>Volume [m³]</translation>
    </message>
</context>
<context>
    <name>Pracovnik</name>
    <message>
        <source>Neznámá úloha pomocného programu.</source>
        <translation>Unknown task of the helper program.</translation>
    </message>
</context>
<context>
    <name>PrehledKveteniReport</name>
    <message>
        <source>Přehled kvetení rostlin</source>
        <translation>Flowering overview of plants</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název rostliny</source>
        <translation>Plant name</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Stan. okruhy</source>
        <translation>Site groups</translation>
    </message>
    <message>
        <source>&lt;p&gt;Projekt: %1 &amp;nbsp; %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Project: %1 &amp;nbsp; %2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PrevodDrevin</name>
    <message>
        <source>Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance.</source>
        <translation>The drawing contains a faulty table for finding plants in the databank.</translation>
    </message>
</context>
<context>
    <name>PripojeneFotky</name>
    <message>
        <source>Různé</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Habitus</source>
        <translation>Habit</translation>
    </message>
    <message>
        <source>Větvička</source>
        <translation>Twig</translation>
    </message>
    <message>
        <source>Pupeny</source>
        <translation>Buds</translation>
    </message>
    <message>
        <source>List / jehlice</source>
        <translation>Leaf / needles</translation>
    </message>
    <message>
        <source>Květ</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Plod</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Kůra</source>
        <translation>Bark</translation>
    </message>
    <message>
        <source>Původ</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Neznámý typ fotografie %d.</source>
        <translation>Unknown photo type %d.</translation>
    </message>
    <message>
        <source>Soubor není seznamem fotografií.</source>
        <translation>The file is not a list of photos.</translation>
    </message>
    <message>
        <source>Nemohu otevřít soubor s fotografiemi rostlin (%s). Před ukončením programu bude automaticky vytvořen nový soubor.</source>
        <translation>Cannot open the file with plant photos (%s). A new file will be created automatically before the program closes.</translation>
    </message>
    <message>
        <source>Fotografie: autoři a vydavatelé atlasů</source>
        <translation>Photos: authors and publishers of the atlases</translation>
    </message>
    <message>
        <source>Atlas jehličnanů</source>
        <translation>Atlas of conifers</translation>
    </message>
    <message>
        <source>Atlas javorů</source>
        <translation>Atlas of maples</translation>
    </message>
    <message>
        <source>Vlastní fotografie</source>
        <translation>Own photos</translation>
    </message>
    <message>
        <source>Fotografie TVL</source>
        <translation>TVL photos</translation>
    </message>
</context>
<context>
    <name>RadkyInventarizace</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vědecký název</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Národní název</source>
        <translation>National name</translation>
    </message>
    <message>
        <source>Výška [m]</source>
        <translation>Height [m]</translation>
    </message>
    <message>
        <source>Šířka [m]</source>
        <translation>Width [m]</translation>
    </message>
    <message>
        <source>Věk [r]</source>
        <translation>Age [y]</translation>
    </message>
    <message>
        <source>Obvod kmene [cm]</source>
        <translation>Trunk girth [cm]</translation>
    </message>
    <message>
        <source>Průměr kmene [m]</source>
        <translation>Trunk diameter [m]</translation>
    </message>
    <message>
        <source>Nasazení koruny [m]</source>
        <translation>Crown base height [m]</translation>
    </message>
    <message>
        <source>Průměr koruny [m]</source>
        <translation>Crown diameter [m]</translation>
    </message>
    <message>
        <source>Fyziologické stáří</source>
        <translation>Physiological age</translation>
    </message>
    <message>
        <source>Sadovnická hodnota</source>
        <translation>Garden value</translation>
    </message>
    <message>
        <source>Didaktická hodnota</source>
        <translation>Didactic value</translation>
    </message>
    <message>
        <source>Funkční význam</source>
        <translation>Functional value</translation>
    </message>
    <message>
        <source>Estetický význam</source>
        <translation>Aesthetic value</translation>
    </message>
    <message>
        <source>Poškození</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Provozní bezpečnost</source>
        <translation>Operational safety</translation>
    </message>
    <message>
        <source>Zdravotní stav</source>
        <translation>Health condition</translation>
    </message>
    <message>
        <source>Zdravotní stav - poznámka</source>
        <translation>Health condition - note</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Navrhované zásahy a ošetření</source>
        <translation>Proposed interventions and treatment</translation>
    </message>
    <message>
        <source>Doporučený zásah</source>
        <translation>Recommended intervention</translation>
    </message>
    <message>
        <source>GPS šířka</source>
        <translation>GPS latitude</translation>
    </message>
    <message>
        <source>GPS délka</source>
        <translation>GPS longitude</translation>
    </message>
    <message>
        <source>JTSK Y</source>
        <translation>JTSK Y</translation>
    </message>
    <message>
        <source>JTSK X</source>
        <translation>JTSK X</translation>
    </message>
    <message>
        <source>Nová výsadba</source>
        <translation>New planting</translation>
    </message>
</context>
<context>
    <name>Ramec</name>
    <message>
        <source>%s: šířka %f, délka %f, druh: %s</source>
        <translation>%s: width %f, length %f, type: %s</translation>
    </message>
    <message>
        <source>Oblast pro tisk</source>
        <translation>Print area</translation>
    </message>
    <message>
        <source>obdélník</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>nepravidelná oblast</source>
        <translation>irregular area</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Soubor %s nelze vytvořit: %s</source>
        <translation>The file %s cannot be created: %s</translation>
    </message>
</context>
<context>
    <name>RozvrzeniTisku</name>
    <message>
        <source>Rozvržení tisku nemůže obsahovat další rozvržení tisku.</source>
        <translation>A print layout cannot contain another print layout.</translation>
    </message>
    <message>
        <source>Rozvržení tisku je prázdné.</source>
        <translation>The print layout is empty.</translation>
    </message>
    <message>
        <source>Rozvržení tisku</source>
        <translation>Print layout</translation>
    </message>
</context>
<context>
    <name>SeznamProDatabazi</name>
    <message>
        <source>Na místě souboru je symbolický odkaz.</source>
        <translation>There is a symbolic link in place of the file.</translation>
    </message>
    <message>
        <source>Přístup byl odepřen.</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>Je to složka, ne soubor.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Složka neexistuje.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Soubor nelze vytvořit.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Soubor patří jinému uživateli.</source>
        <translation>The file belongs to another user.</translation>
    </message>
</context>
<context>
    <name>SeznamRostlinRep</name>
    <message>
        <source>Seznam rostlin použitých v projektu</source>
        <translation>List of plants used in the project</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název rostliny</source>
        <translation>Plant name</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Stávající</source>
        <translation>Existing</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Součet:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Celkový součet:</source>
        <translation>Grand total:</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbrev.</translation>
    </message>
</context>
<context>
    <name>Specifikace</name>
    <message>
        <source>Soubor neobsahuje seznam specifikací.</source>
        <translation>The file does not contain a list of specifications.</translation>
    </message>
    <message>
        <source>Seznam specifikací (%s) je poškozený: %s Do opravy se používá jen výchozí specifikace.</source>
        <translation>The list of specifications (%s) is damaged: %s Until it is repaired only the default specification is used.</translation>
    </message>
    <message>
        <source>Specifikací je příliš mnoho, soubor %1 je nepojme.</source>
        <translation>There are too many specifications, the file %1 cannot hold them.</translation>
    </message>
</context>
<context>
    <name>StrukturaXls</name>
    <message>
        <source>Soubor &quot;%1&quot; není sešit ve formátu .xls, .xlsx ani .ods.</source>
        <translation>The file &quot;%1&quot; is not a workbook in .xls, .xlsx or .ods format.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný</source>
        <translation>the file is damaged or incomplete</translation>
    </message>
    <message>
        <source>Sešit &quot;%1&quot; nelze přečíst: %2.</source>
        <translation>The workbook &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>soubor neobsahuje sešit</source>
        <translation>the file contains no workbook</translation>
    </message>
    <message>
        <source>záznam na pozici %1 je delší, než formát dovoluje</source>
        <translation>the record at position %1 is longer than the format allows</translation>
    </message>
    <message>
        <source>list udává %1 × %2 buněk, víc, než program přečte</source>
        <translation>the sheet declares %1 × %2 cells, more than the program reads</translation>
    </message>
</context>
<context>
    <name>TEditorZnackyForm</name>
    <message>
        <source>Značka byla změněna, opravdu chcete změny stornovat?</source>
        <translation>The symbol has been changed. Do you really want to discard the changes?</translation>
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
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Nahoru</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Dolu</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Prekreslit</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Zobrazit střed</source>
        <translation>Show centre</translation>
    </message>
    <message>
        <source>&amp;Značka</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>Poz&amp;adí</source>
        <translation>Back&amp;ground</translation>
    </message>
    <message>
        <source>Barva &amp;značky</source>
        <translation>Symbol co&amp;lour</translation>
    </message>
    <message>
        <source>Barva poza&amp;dí</source>
        <translation>Back&amp;ground colour</translation>
    </message>
</context>
<context>
    <name>TFotoaparatForm</name>
    <message>
        <source>Fotografie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Zařízení:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Rozlišení:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Vyfotit</source>
        <translation>Take photo</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>V počítači nebyla nalezena žádná kamera.</source>
        <translation>No camera was found in the computer.</translation>
    </message>
    <message>
        <source>Kameru se nepodařilo spustit: %1</source>
        <translation>The camera could not be started: %1</translation>
    </message>
</context>
<context>
    <name>TImportInventarizaceForm</name>
    <message>
        <source>Importovat je možné přímo hodnotu (např. 14), nebo rozpětí (např. 10 - 20)</source>
        <translation>You can import a value directly (e.g. 14) or a range (e.g. 10 - 20)</translation>
    </message>
    <message>
        <source>Více souřadnic v tabulce může být odděleno středníkem nebo lomítkem (řadové či skupinové výsadby)</source>
        <translation>Several coordinates in the table can be separated by a semicolon or a slash (row or group plantings)</translation>
    </message>
    <message>
        <source>GPS má větší prioritu než souřadnice X,Y. Více souřadnic v tabulce může být odděleno středníkem nebo lomítkem (řadové či skupinové výsadby)</source>
        <translation>GPS takes precedence over the X,Y coordinates. Several coordinates in the table can be separated by a semicolon or a slash (row or group plantings)</translation>
    </message>
    <message>
        <source>Inventarizační kód:</source>
        <translation>Survey code:</translation>
    </message>
    <message>
        <source>Název taxonu:</source>
        <translation>Taxon name:</translation>
    </message>
    <message>
        <source>Kmen:</source>
        <translation>Trunk:</translation>
    </message>
    <message>
        <source>Výška / výšková kategorie:</source>
        <translation>Height / height category:</translation>
    </message>
    <message>
        <source>Šířka (průměr koruny):</source>
        <translation>Width (crown diameter):</translation>
    </message>
    <message>
        <source>Nasazení koruny:</source>
        <translation>Crown base height:</translation>
    </message>
    <message>
        <source>Věk / věková kategorie:</source>
        <translation>Age / age category:</translation>
    </message>
    <message>
        <source>Plocha skupiny rostlin:</source>
        <translation>Area of the plant group:</translation>
    </message>
    <message>
        <source>Údaj se neukládá; je pouze využit pro vytvoření obrysu skupinové výsadby, pokud je skupina zadána méně než 3 body</source>
        <translation>Not stored; used only to create the outline of a group planting when the group is given by fewer than 3 points</translation>
    </message>
    <message>
        <source>Počet jedinců v řadě / skupině:</source>
        <translation>Number of plants in row / group:</translation>
    </message>
    <message>
        <source>Údaj se neukládá, je využit pro vytvoření řadové či skupinové výsadby; u skupinové výsadby se počet rostlin bude od importované hodnoty pravděpodobně lišit díky způsobu, jakým jsou rostliny ve skupině rozmísťovány</source>
        <translation>Not stored; used to create a row or group planting; in a group planting the number of plants will probably differ from the imported value because of the way plants are spread within the group</translation>
    </message>
    <message>
        <source>Sadovnická hodnota:</source>
        <translation>Garden value:</translation>
    </message>
    <message>
        <source>Didaktická hodnota:</source>
        <translation>Didactic value:</translation>
    </message>
    <message>
        <source>Označení měřické přímky:</source>
        <translation>Survey line label:</translation>
    </message>
    <message>
        <source>Souřadnice X, resp. kolmice:</source>
        <translation>X coordinate, or offset:</translation>
    </message>
    <message>
        <source>Souřadnice Y, resp. staničení:</source>
        <translation>Y coordinate, or chainage:</translation>
    </message>
    <message>
        <source>GPS pozice - šířka (N) [°]:</source>
        <translation>GPS position - latitude (N) [°]:</translation>
    </message>
    <message>
        <source>GPS pozice - délka (E) [°]:</source>
        <translation>GPS position - longitude (E) [°]:</translation>
    </message>
    <message>
        <source>Zdravotní stav:</source>
        <translation>Health condition:</translation>
    </message>
    <message>
        <source>Doporučený zásah:</source>
        <translation>Recommended intervention:</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Import podkladů z inventarizace</source>
        <translation>Import of tree survey data</translation>
    </message>
    <message>
        <source>Najít soubor...</source>
        <translation>Find file...</translation>
    </message>
    <message>
        <source>Najít soubor s podklady</source>
        <translation>Find the file with the data</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Otevřít podklad a přejít do 2. kroku</source>
        <translation>Open the data and go to step 2</translation>
    </message>
    <message>
        <source>Importovat data</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pro import je možné použít soubor MS Excel, ve kterém jsou uloženy názvy taxonů, rozměry a čísla měřických přímek, ke kterým jsou rostliny zaměřeny. Nejprve otevřete Excelový soubor, poté přiřaďte sloupce, nakonec proveďte import a prohlédněte si protokol.</source>
        <translation>You can import from an MS Excel file holding the taxon names, dimensions and numbers of the survey lines the plants are measured from. First open the Excel file, then assign the columns, finally run the import and look through the log.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Protokol</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>1. krok - otevření souboru MS Excel</source>
        <translation>Step 1 - opening the MS Excel file</translation>
    </message>
    <message>
        <source>2. krok - přiřazení sloupců</source>
        <translation>Step 2 - assigning the columns</translation>
    </message>
    <message>
        <source>U každé položky zvolte, v jakém sloupci se nachází. Žlutě odlišené položky jsou povinné.</source>
        <translation>For each item choose the column it is in. Items highlighted in yellow are required.</translation>
    </message>
    <message>
        <source>obvod kmene [cm]</source>
        <translation>trunk girth [cm]</translation>
    </message>
    <message>
        <source>průměr kmene [m]</source>
        <translation>trunk diameter [m]</translation>
    </message>
    <message>
        <source>průměr kmene [mm]</source>
        <translation>trunk diameter [mm]</translation>
    </message>
    <message>
        <source>Zvolte, zda je v inventarizaci zadán obvod či průměr kmene; prosím pozor na jednotky</source>
        <translation>Choose whether the survey gives trunk girth or diameter; please mind the units</translation>
    </message>
    <message>
        <source>Zvolte, do které vrstvy se mají nové prvky přidat</source>
        <translation>Choose the layer the new elements are added to</translation>
    </message>
    <message>
        <source>Vrstva:</source>
        <translation>Layer:</translation>
    </message>
    <message>
        <source>3. krok - import</source>
        <translation>Step 3 - import</translation>
    </message>
    <message>
        <source>Počet řádků k importu:</source>
        <translation>Rows to import:</translation>
    </message>
    <message>
        <source>Při pohledu od počátku měřické přímky míří kladná část osy X (kolmice):</source>
        <translation>Looking from the start of the survey line, the positive X axis (offset) points:</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Jak importovat skupiny zadané jen dvěma body a plochou:</source>
        <translation>How to import groups given by just two points and an area:</translation>
    </message>
    <message>
        <source>obdélník rovnoběžný s měřickou přímkou</source>
        <translation>rectangle parallel to the survey line</translation>
    </message>
    <message>
        <source>obdélník zadaný středy protilehlých stran</source>
        <translation>rectangle given by the centres of opposite sides</translation>
    </message>
    <message>
        <source>Pokud zvolíte první metodu a plocha tohoto obdélníka by nespadala do intervalu 10 % - 1000 % zadané plochy, použije se automaticky druhá metoda</source>
        <translation>If you choose the first method and the area of this rectangle would fall outside 10 % - 1000 % of the given area, the second method is used automatically</translation>
    </message>
    <message>
        <source>Import podle GPS nelze využít, protože v nastavení projektu není vyplněna GPS pozice pozemku.</source>
        <translation>Import by GPS cannot be used because the site&apos;s GPS position is not filled in the project settings.</translation>
    </message>
    <message>
        <source>Otevření inventarizace z Excelu</source>
        <translation>Open tree survey from Excel</translation>
    </message>
    <message>
        <source>Sešity MS Excel (*.xlsx *.xls);;Sešity OpenDocument (*.ods);;Všechny soubory (*)</source>
        <translation>MS Excel workbooks (*.xlsx *.xls);;OpenDocument workbooks (*.ods);;All files (*)</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nenalezen.</source>
        <translation>File &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Název taxonu a souřadnice a/nebo GPS pozici musíte nastavit, bez nich není možné import provést.</source>
        <translation>You must set the taxon name and the coordinates and/or GPS position, without them the import cannot run.</translation>
    </message>
</context>
<context>
    <name>TInventarizaceZasahDetForm</name>
    <message>
        <source>Zásah - podrobnosti</source>
        <translation>Intervention - details</translation>
    </message>
    <message>
        <source>OK, uložit změny</source>
        <translation>OK, save changes</translation>
    </message>
    <message>
        <source>Naléhavost zásahu:</source>
        <translation>Urgency of intervention:</translation>
    </message>
    <message>
        <source>Zásah:</source>
        <translation>Intervention:</translation>
    </message>
    <message>
        <source>Poznámka k zásahu:</source>
        <translation>Intervention note:</translation>
    </message>
</context>
<context>
    <name>TInventarizaceZobrazForm</name>
    <message>
        <source>Inventarizace</source>
        <translation>Tree survey</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopírovat inventarizační seznam do schránky</source>
        <translation>Copy the tree survey list to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportovat inventarizační seznam do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)</source>
        <translation>Export the tree survey list to Excel (requires Excel 97 or later installed)</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>V tabulce jsou uvedeny rostliny s údaji, které se týkají inventarizace. Údaje můžete zatím jen zkopírovat do schránky či exportovat do Excelu.</source>
        <translation>The table lists plants with their tree survey data. So far you can only copy the data to the clipboard or export them to Excel.</translation>
    </message>
    <message>
        <source>Řazení položek:</source>
        <translation>Sort items:</translation>
    </message>
    <message>
        <source>podle názvu</source>
        <translation>by name</translation>
    </message>
    <message>
        <source>podle kódu</source>
        <translation>by code</translation>
    </message>
    <message>
        <source>Včetně nových výsadeb</source>
        <translation>Including new plantings</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete v inventarizačním seznamu mít i nové výsadby (standardně jsou zahrnuty jen stávající rostliny)</source>
        <translation>Turn on if you want the tree survey list to include new plantings too (by default only existing plants are included)</translation>
    </message>
</context>
<context>
    <name>TLegendaForm</name>
    <message>
        <source>Seznam rostlin použitých v projektu</source>
        <translation>List of plants used in the project</translation>
    </message>
    <message>
        <source>Všechny rostliny v projektu</source>
        <translation>All plants in the project</translation>
    </message>
    <message>
        <source>Jen rostliny, které jsou nyní zobrazené</source>
        <translation>Only plants that are shown now</translation>
    </message>
    <message>
        <source>Jen rostliny v pracovní vrstvě</source>
        <translation>Only plants in the working layer</translation>
    </message>
    <message>
        <source>Zapsat i rostliny, které jsou již vykácené</source>
        <translation>List also plants already felled</translation>
    </message>
    <message>
        <source>Jen vědecké názvy rostlin</source>
        <translation>Scientific plant names only</translation>
    </message>
    <message>
        <source>Jen národní názvy rostlin</source>
        <translation>National plant names only</translation>
    </message>
    <message>
        <source>Vědecké i národní názvy rostlin</source>
        <translation>Scientific and national plant names</translation>
    </message>
    <message>
        <source>Tisknout/exportovat vlastní poznámky k rostlinám</source>
        <translation>Print/export own notes on plants</translation>
    </message>
    <message>
        <source>název projektu a datum a čas tisku</source>
        <translation>project name and date and time of printing</translation>
    </message>
    <message>
        <source>počet nových rostlin</source>
        <translation>number of new plants</translation>
    </message>
    <message>
        <source>počet stávajících rostlin</source>
        <translation>number of existing plants</translation>
    </message>
    <message>
        <source>počet rostlin celkem</source>
        <translation>total number of plants</translation>
    </message>
    <message>
        <source>tisknout jen název souboru, bez celé cesty</source>
        <translation>print only the file name, without the full path</translation>
    </message>
    <message>
        <source>skrýt položky s množstvím 0 ks</source>
        <translation>hide items with quantity 0 pcs</translation>
    </message>
    <message>
        <source>Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající rostliny a jejich množství je 0.</source>
        <translation>The option applies only when you print e.g. only new or only existing plants and their quantity is 0.</translation>
    </message>
    <message>
        <source>Tisknout fotografie</source>
        <translation>Print photos</translation>
    </message>
    <message>
        <source>Vlastní fotografie</source>
        <translation>Own photos</translation>
    </message>
    <message>
        <source>Pro tisk použít fotografie rostlin, které jsou součástí Tarvolin</source>
        <translation>For printing use the plant photos that come with Tarvolin</translation>
    </message>
    <message>
        <source>Fotografie jehličnanů</source>
        <translation>Conifer photos</translation>
    </message>
    <message>
        <source>Různé</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Habitus</source>
        <translation>Habit</translation>
    </message>
    <message>
        <source>Větvička</source>
        <translation>Twig</translation>
    </message>
    <message>
        <source>Pupeny</source>
        <translation>Buds</translation>
    </message>
    <message>
        <source>List / jehlice</source>
        <translation>Leaf / needles</translation>
    </message>
    <message>
        <source>Květ</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Plod</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Kůra</source>
        <translation>Bark</translation>
    </message>
    <message>
        <source>Původ</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>tisknout všechny fotografie</source>
        <translation>print all photos</translation>
    </message>
    <message>
        <source>maximální počet fotografií:</source>
        <translation>maximum number of photos:</translation>
    </message>
    <message>
        <source>maximální počet řádků:</source>
        <translation>maximum number of rows:</translation>
    </message>
    <message>
        <source>Výška fotografií [mm]:</source>
        <translation>Photo height [mm]:</translation>
    </message>
    <message>
        <source>Ponechte prázdné, pokud chcete v sestavě zachovat standardní písmo</source>
        <translation>Leave empty to keep the standard font in the report</translation>
    </message>
    <message>
        <source>Do seznamu zahrnout:</source>
        <translation>Include in the list:</translation>
    </message>
    <message>
        <source>Názvosloví v seznamu rostlin:</source>
        <translation>Plant names in the list:</translation>
    </message>
    <message>
        <source>Vlastní poznámky k rostlinám:</source>
        <translation>Own notes on plants:</translation>
    </message>
    <message>
        <source>Tisknout:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Fotografie v seznamu rostlin:</source>
        <translation>Photos in the plant list:</translation>
    </message>
    <message>
        <source>Písmo:</source>
        <translation>Font:</translation>
    </message>
</context>
<context>
    <name>TLegendaZobrazForm</name>
    <message>
        <source>Seznam rostlin použitých v projektu</source>
        <translation>List of plants used in the project</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název rostliny</source>
        <translation>Plant name</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Stávající</source>
        <translation>Existing</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Kliknutím můžete zakázat/povolit tisk jednotlivých fotografií (tisk fotografií musí být celkově povolen ve Vlastnostech).</source>
        <translation>Click to disable/enable printing of single photos (printing photos must be enabled overall in Properties).</translation>
    </message>
    <message>
        <source>&amp;Fotografie</source>
        <translation>P&amp;hotos</translation>
    </message>
    <message>
        <source>Zobrazení panelu s fotografiemi. Pomocí panelu je možné povolit/zakázat tisk jednotlivých fotografií.</source>
        <translation>Shows the photo panel. In the panel you can enable/disable printing of single photos.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Vytisknout seznam rostlin  (nejprve se zobrazí náhled)</source>
        <translation>Print the plant list  (a preview is shown first)</translation>
    </message>
    <message>
        <source>&amp;Excel...</source>
        <translation>&amp;Excel...</translation>
    </message>
    <message>
        <source>Exportovat seznam rostlin do Excelu</source>
        <translation>Export the plant list to Excel</translation>
    </message>
    <message>
        <source>&amp;Vlastnosti...</source>
        <translation>P&amp;roperties...</translation>
    </message>
    <message>
        <source>Nastavit vlastnosti seznamu rostlin</source>
        <translation>Set the plant list properties</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Uložit seznam rostlin do textového souboru</source>
        <translation>Save the plant list to a text file</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopírovat seznam rostlin do schránky</source>
        <translation>Copy the plant list to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Databáze rostlin</source>
        <translation>Plant &amp;database</translation>
    </message>
    <message>
        <source>Předat seznam rostlin programu pro databázi rostlin: seznam se uloží do souboru %s, který si program načte.</source>
        <translation>Pass the plant list to the plant database program: the list is saved to the file %s, which the program loads.</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>Soubor %s nelze uložit: %s

Obvyklou příčinou je, že program pro databázi rostlin má soubor stále otevřený. Zavřete jej v tomto programu a zkuste to znovu.</source>
        <translation>The file %s cannot be saved: %s

The usual cause is that the plant database program still has the file open. Close it in that program and try again.</translation>
    </message>
    <message>
        <source>Seznam rostlin byl uložen do souboru %s.
Nyní jej můžete načíst do programu pro databázi rostlin.</source>
        <translation>The plant list was saved to the file %s.
You can now load it into the plant database program.</translation>
    </message>
</context>
<context>
    <name>TListaFotografiiForm</name>
    <message>
        <source>Váš prohlížeč nepodporuje zobrazení rámů</source>
        <translation>Your browser does not support frames</translation>
    </message>
    <message>
        <source>Soubor %s nelze zapsat.</source>
        <translation>The file %s cannot be written.</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Informace z atlasu javorů</source>
        <translation>Information from the atlas of maples</translation>
    </message>
    <message>
        <source>Informace z CD-ROM Lesvir</source>
        <translation>Information from the Lesvir CD-ROM</translation>
    </message>
    <message>
        <source>Zavřít lištu s obrázky</source>
        <translation>Close the picture strip</translation>
    </message>
    <message>
        <source>Soubor %s nebyl nalezen.</source>
        <translation>The file %s was not found.</translation>
    </message>
</context>
<context>
    <name>TModelStromuForm</name>
    <message>
        <source>Nepravidelnost [%]:</source>
        <translation>Irregularity [%]:</translation>
    </message>
    <message>
        <source>Vyhlazování nepravidelností [%]:</source>
        <translation>Irregularity smoothing [%]:</translation>
    </message>
    <message>
        <source>Náhodná chyba růstu [%]:</source>
        <translation>Random growth error [%]:</translation>
    </message>
    <message>
        <source>Počet kmenů:</source>
        <translation>Number of trunks:</translation>
    </message>
    <message>
        <source>Variabilita kmenů [%]:</source>
        <translation>Trunk variability [%]:</translation>
    </message>
    <message>
        <source>Tloušťka kmene:</source>
        <translation>Trunk thickness:</translation>
    </message>
    <message>
        <source>Počet atraktorů:</source>
        <translation>Number of attractors:</translation>
    </message>
    <message>
        <source>Procento dodatečných:</source>
        <translation>Additional ones [%]:</translation>
    </message>
    <message>
        <source>Probuzení min.:</source>
        <translation>Awakening min.:</translation>
    </message>
    <message>
        <source>Probuzení max.:</source>
        <translation>Awakening max.:</translation>
    </message>
    <message>
        <source>Dosah min:</source>
        <translation>Reach min:</translation>
    </message>
    <message>
        <source>Dosah max:</source>
        <translation>Reach max:</translation>
    </message>
    <message>
        <source>Odumření min:</source>
        <translation>Dieback min:</translation>
    </message>
    <message>
        <source>Odumření max:</source>
        <translation>Dieback max:</translation>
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
        <source>Přírůstek:</source>
        <translation>Increment:</translation>
    </message>
    <message>
        <source>Geotropismus:</source>
        <translation>Geotropism:</translation>
    </message>
    <message>
        <source>Preference středu:</source>
        <translation>Centre preference:</translation>
    </message>
    <message>
        <source>Opravdový růst od [%]:</source>
        <translation>True growth from [%]:</translation>
    </message>
    <message>
        <source>Vyhlazení větví, varianta A:</source>
        <translation>Branch smoothing, variant A:</translation>
    </message>
    <message>
        <source>Vyhlazení větví, varianta B:</source>
        <translation>Branch smoothing, variant B:</translation>
    </message>
    <message>
        <source>Rozvětvení - tloušťky:</source>
        <translation>Branching - thicknesses:</translation>
    </message>
    <message>
        <source>Optimalizace rovných úseků [°]:</source>
        <translation>Straight section optimisation [°]:</translation>
    </message>
    <message>
        <source>Optimalizace blízkých uzlů [%]:</source>
        <translation>Close node optimisation [%]:</translation>
    </message>
    <message>
        <source>Texturu opakovat max.:</source>
        <translation>Repeat texture max.:</translation>
    </message>
    <message>
        <source>Velikost [cm]:</source>
        <translation>Size [cm]:</translation>
    </message>
    <message>
        <source>Rozestup [cm]:</source>
        <translation>Spacing [cm]:</translation>
    </message>
    <message>
        <source>Míra olistění [%]:</source>
        <translation>Foliage density [%]:</translation>
    </message>
    <message>
        <source>Kolik procent velikosti má mít listy</source>
        <translation>What percentage of their size the leaves should have</translation>
    </message>
    <message>
        <source>Zploštění [%]:</source>
        <translation>Flattening [%]:</translation>
    </message>
    <message>
        <source>Jak moc mají být listy na vodorovných větvích rozmístěny naplocho</source>
        <translation>How flat the leaves on horizontal branches should be spread</translation>
    </message>
    <message>
        <source>Svislice min.:</source>
        <translation>Vertical min.:</translation>
    </message>
    <message>
        <source>Svislice max.:</source>
        <translation>Vertical max.:</translation>
    </message>
    <message>
        <source>Větev min.:</source>
        <translation>Branch min.:</translation>
    </message>
    <message>
        <source>Větev max.:</source>
        <translation>Branch max.:</translation>
    </message>
    <message>
        <source>Od středu min.:</source>
        <translation>From centre min.:</translation>
    </message>
    <message>
        <source>Od středu max.:</source>
        <translation>From centre max.:</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Prostorový model dřeviny</source>
        <translation>3D model of a woody plant</translation>
    </message>
    <message>
        <source>Načíst z paměti</source>
        <translation>Load from memory</translation>
    </message>
    <message>
        <source>Načíst model z paměti</source>
        <translation>Load the model from memory</translation>
    </message>
    <message>
        <source>Uložit do paměti</source>
        <translation>Save to memory</translation>
    </message>
    <message>
        <source>Uložit model do paměti</source>
        <translation>Save the model to memory</translation>
    </message>
    <message>
        <source>Načíst z databanky</source>
        <translation>Load from databank</translation>
    </message>
    <message>
        <source>Načíst model z databanky</source>
        <translation>Load the model from the databank</translation>
    </message>
    <message>
        <source>Uložit do databanky</source>
        <translation>Save to databank</translation>
    </message>
    <message>
        <source>Uložit aktuální model do databanky</source>
        <translation>Save the current model to the databank</translation>
    </message>
    <message>
        <source>Nový model</source>
        <translation>New model</translation>
    </message>
    <message>
        <source>Založiz nový model se všemi parametry nastavenými na výchozí hodnoty</source>
        <translation>Create a new model with all parameters set to their default values</translation>
    </message>
    <message>
        <source>Zobrazit obrys koruny</source>
        <translation>Show crown outline</translation>
    </message>
    <message>
        <source>Zobrazit atraktory</source>
        <translation>Show attractors</translation>
    </message>
    <message>
        <source>Zobrazit uzly</source>
        <translation>Show nodes</translation>
    </message>
    <message>
        <source>Zobrazit olistění</source>
        <translation>Show foliage</translation>
    </message>
    <message>
        <source>Zobrazit mřížku</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Otáčet model v náhledu</source>
        <translation>Rotate the model in the preview</translation>
    </message>
    <message>
        <source>Zmenšit zobrazení</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zvětšit zobrazení</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Rostlina...</source>
        <translation>Plant...</translation>
    </message>
    <message>
        <source>Přejít na modelování jiné rostliny</source>
        <translation>Go to modelling another plant</translation>
    </message>
    <message>
        <source>Jiný</source>
        <translation>Another</translation>
    </message>
    <message>
        <source>Jiný exemplář (spočítat jiný exemplář založený na aktuálním modelu)</source>
        <translation>Another specimen (compute another specimen based on the current model)</translation>
    </message>
    <message>
        <source>Textury</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Atraktory</source>
        <translation>Attractors</translation>
    </message>
    <message>
        <source>Růst</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Olistění</source>
        <translation>Foliage</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Pokud v programu nenajdete texturu, která patří vybranému taxonu, zvolte prosím co nejpodobnější a zapněte, že je třeba v budoucnu položku upravit.</source>
        <translation>If you cannot find a texture for the selected taxon in the program, please choose the most similar one and mark that the item needs to be adjusted in future.</translation>
    </message>
    <message>
        <source>Kmen</source>
        <translation>Trunk</translation>
    </message>
    <message>
        <source>Kmen...</source>
        <translation>Trunk...</translation>
    </message>
    <message>
        <source>Pro zobrazení ve 3D použít zde zadaný materiál</source>
        <translation>Use the material given here for the 3D view</translation>
    </message>
    <message>
        <source>Pokud volbu vypnete, bude ve 3D použita barva kůry podle databanky</source>
        <translation>If you turn this option off, the 3D view uses the bark colour from the databank</translation>
    </message>
    <message>
        <source>V budoucnu je třeba vzhled kmene ještě upravit</source>
        <translation>The trunk appearance still needs to be adjusted in future</translation>
    </message>
    <message>
        <source>Listy...</source>
        <translation>Leaves...</translation>
    </message>
    <message>
        <source>V budoucnu je třeba vzhled olistění ještě upravit</source>
        <translation>The foliage appearance still needs to be adjusted in future</translation>
    </message>
    <message>
        <source>Počet pásů:</source>
        <translation>Number of bands:</translation>
    </message>
    <message>
        <source>Počet dílků:</source>
        <translation>Number of segments:</translation>
    </message>
    <message>
        <source>Tyto volby nejsou součástí modelu rostliny.</source>
        <translation>These options are not part of the plant model.</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Pozadí</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Mřížka</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Velikost zobrazení pomocných prvků [px]:</source>
        <translation>Display size of helper elements [px]:</translation>
    </message>
    <message>
        <source>Atraktory:</source>
        <translation>Attractors:</translation>
    </message>
    <message>
        <source>Velikost atraktorů v náhledu</source>
        <translation>Size of attractors in the preview</translation>
    </message>
    <message>
        <source>Uzly:</source>
        <translation>Nodes:</translation>
    </message>
    <message>
        <source>Velikost bodů označujících uzly</source>
        <translation>Size of the points marking nodes</translation>
    </message>
    <message>
        <source>Základní parametry:</source>
        <translation>Basic parameters:</translation>
    </message>
    <message>
        <source>Směr osy listu počítat podle:</source>
        <translation>Compute the leaf axis direction from:</translation>
    </message>
    <message>
        <source>Normálu listu (kolmici na plochu listu) počítat podle:</source>
        <translation>Compute the leaf normal (perpendicular to the leaf surface) from:</translation>
    </message>
    <message>
        <source>Spočítaný průměr kmene tak, jak bude zobrazený</source>
        <translation>The computed trunk diameter as it will be shown</translation>
    </message>
    <message>
        <source>Spočítaný obvod kmene tak, jak bude zobrazený</source>
        <translation>The computed trunk girth as it will be shown</translation>
    </message>
    <message>
        <source>Zobrazený průměr:</source>
        <translation>Shown diameter:</translation>
    </message>
    <message>
        <source>Zobrazený obvod:</source>
        <translation>Shown girth:</translation>
    </message>
    <message>
        <source>Zobrazit potvrzení o uložení do databanky</source>
        <translation>Show confirmation of saving to the databank</translation>
    </message>
    <message>
        <source>Zobrazit potvrzení o uložení do databanky?</source>
        <translation>Show confirmation of saving to the databank?</translation>
    </message>
    <message>
        <source>Výška %0:.2n m, šířka %1:.2n m, průměr kmene %2:.3n m ve stáří %3:s.</source>
        <translation>Height %0:.2n m, width %1:.2n m, trunk diameter %2:.3n m at the age of %3:s.</translation>
    </message>
    <message>
        <source>Model nenalezen.</source>
        <translation>Model not found.</translation>
    </message>
    <message>
        <source>Model úspěšně načten.</source>
        <translation>Model loaded successfully.</translation>
    </message>
    <message>
        <source>Opravdu chcete načíst model stromu z databanky a nahradit jím aktuální model?</source>
        <translation>Do you really want to load the tree model from the databank and replace the current model with it?</translation>
    </message>
    <message>
        <source>Nepodařilo se načíst model z databanky (pravděpodobně dosud neexistuje).</source>
        <translation>The model could not be loaded from the databank (it probably does not exist yet).</translation>
    </message>
    <message>
        <source>Model rostliny &quot;%0:s&quot; úspěšně uložen.</source>
        <translation>Plant model &quot;%0:s&quot; saved successfully.</translation>
    </message>
    <message>
        <source>Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině %0:s?</source>
        <translation>The plant model has been changed. Do you want to save it to the databank for the plant %0:s?</translation>
    </message>
    <message>
        <source>Opravdu chcete načíst model stromu z paměti a nahradit jím aktuální model?</source>
        <translation>Do you really want to load the tree model from memory and replace the current model with it?</translation>
    </message>
    <message>
        <source>Opravdu chcete nastavit všechny parametry na výchozí hodnoty?</source>
        <translation>Do you really want to set all parameters to their default values?</translation>
    </message>
    <message>
        <source>Vykreslení jednoho snímku [ms]</source>
        <translation>Drawing one frame [ms]</translation>
    </message>
    <message>
        <source>V kolika krocích byl výpočet dokončen?</source>
        <translation>In how many steps was the computation finished?</translation>
    </message>
    <message>
        <source>Stáří [roky]:</source>
        <translation>Age [years]:</translation>
    </message>
    <message>
        <source>Velikost [%]:</source>
        <translation>Size [%]:</translation>
    </message>
    <message>
        <source>Levým tlačítkem můžete náhled posunout, pravým naklopit, kolečkem zvětšit/zmenšit.</source>
        <translation>Drag with the left button to move the preview, with the right one to tilt it, use the wheel to zoom in/out.</translation>
    </message>
    <message>
        <source>Výpočet přerušen!</source>
        <translation>Computation interrupted!</translation>
    </message>
    <message>
        <source>Původní počet uzlů: %1</source>
        <translation>Original number of nodes: %1</translation>
    </message>
    <message>
        <source>Počet uzlů po optimalizaci: %d (%.1n %%)</source>
        <translation>Number of nodes after optimisation: %d (%.1n %%)</translation>
    </message>
    <message>
        <source>Čas: %.3n s</source>
        <translation>Time: %.3n s</translation>
    </message>
</context>
<context>
    <name>TModelStromuPripravaForm</name>
    <message>
        <source>Příprava prostorových modelů dřevin</source>
        <translation>Preparation of 3D models of woody plants</translation>
    </message>
    <message>
        <source>Databanka obsahuje definice modelů dřevin. Podle definic jsou s určitým vlivem nahodilosti později vypočítané jednotlivé exempláře. Protože výpočty mohou trvat poměrně dlouho (20-120 sekund pro každý taxon), můžete zde nechat dopočítat všechny exempláře najednou, takže výpočty už nebudou zdržovat při přepnutí do 3D zobrazení.</source>
        <translation>The databank contains definitions of woody plant models. Individual specimens are computed from the definitions later, with some randomness. Because the computations can take quite long (20-120 seconds for each taxon), you can have all specimens computed here at once, so that the computations do not delay you when switching to the 3D view.</translation>
    </message>
    <message>
        <source>Položka:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Taxon:</source>
        <translation>Taxon:</translation>
    </message>
    <message>
        <source>Výpočty 3D modelů:</source>
        <translation>3D model computations:</translation>
    </message>
    <message>
        <source>Počet připravených modelů:</source>
        <translation>Models prepared:</translation>
    </message>
    <message>
        <source>Uplynulý čas:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Počet procesorových jader:</source>
        <translation>Processor cores:</translation>
    </message>
    <message>
        <source>Počet výpočetních vláken:</source>
        <translation>Computation threads:</translation>
    </message>
    <message>
        <source>Probíhá výpočet...</source>
        <translation>Computing...</translation>
    </message>
    <message>
        <source>Celkový průběh výpočtů:</source>
        <translation>Overall progress:</translation>
    </message>
    <message>
        <source>Dokončeno:</source>
        <translation>Finished:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zahájit přípravu prostorových modelů</source>
        <translation>Start preparing the 3D models</translation>
    </message>
    <message>
        <source>Přerušit</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Na disku, kde jsou uložená data (%s), zbývá málo volného místa [%d MB], příprava proto byla přerušena.</source>
        <translation>The disk where the data are stored (%s) is running out of free space [%d MB], so the preparation was interrupted.</translation>
    </message>
    <message>
        <source>%1 (mladý jedinec)</source>
        <translation>%1 (young tree)</translation>
    </message>
    <message>
        <source>%1 (dospělý jedinec)</source>
        <translation>%1 (mature tree)</translation>
    </message>
    <message>
        <source>Opravdu chcete přerušit probíhající výpočty?</source>
        <translation>Do you really want to interrupt the running computations?</translation>
    </message>
</context>
<context>
    <name>TNahledReportuForm</name>
    <message>
        <source>&amp;Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Uložit do &amp;PDF...</source>
        <translation>Save as &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Exportovat...</source>
        <translation>&amp;Export...</translation>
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
        <source>Celá stránka</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TNoveKresbyVyberForm</name>
    <message>
        <source>Nové kresby rostlin</source>
        <translation>New plant drawings</translation>
    </message>
    <message>
        <source>Pozadí</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Po&amp;užít</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TPrehledKveteniForm</name>
    <message>
        <source>Přehled kvetení</source>
        <translation>Flowering overview</translation>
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
        <source>jen vybrané rostliny</source>
        <translation>only selected plants</translation>
    </message>
    <message>
        <source>rostliny z pracovní vrstvy</source>
        <translation>plants from the working layer</translation>
    </message>
    <message>
        <source>všechny rostliny ve viditelných vrstvách</source>
        <translation>all plants in visible layers</translation>
    </message>
    <message>
        <source>všechny rostliny v projektu</source>
        <translation>all plants in the project</translation>
    </message>
    <message>
        <source>Dřeviny</source>
        <translation>Woody plants</translation>
    </message>
    <message>
        <source>Květiny (trvalky, traviny...)</source>
        <translation>Flowers (perennials, grasses...)</translation>
    </message>
    <message>
        <source>podle abecedy</source>
        <translation>alphabetically</translation>
    </message>
    <message>
        <source>podle čísla rostliny</source>
        <translation>by plant number</translation>
    </message>
    <message>
        <source>podle začátku kvetení</source>
        <translation>by start of flowering</translation>
    </message>
    <message>
        <source>Číslo/zkratku rostliny</source>
        <translation>Plant number/abbreviation</translation>
    </message>
    <message>
        <source>Výšku (květiny v [cm], dřeviny v [m])</source>
        <translation>Height (flowers in [cm], woody plants in [m])</translation>
    </message>
    <message>
        <source>Stanovištní okruhy</source>
        <translation>Site groups</translation>
    </message>
    <message>
        <source>Barva tabulky</source>
        <translation>Table colour</translation>
    </message>
    <message>
        <source>Ohraničení barev kvetení</source>
        <translation>Flowering colour border</translation>
    </message>
    <message>
        <source>Znak pomáhá odlišit měsíce kvetení u rostlin, které mají bílou barvu květů</source>
        <translation>The mark helps to tell apart the flowering months of plants with white flowers</translation>
    </message>
    <message>
        <source>Znak kvetení:</source>
        <translation>Flowering mark:</translation>
    </message>
    <message>
        <source>Zpracovat:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Do přehledu zahrnout:</source>
        <translation>Include in the overview:</translation>
    </message>
    <message>
        <source>Položky seřadit:</source>
        <translation>Sort items:</translation>
    </message>
    <message>
        <source>V přehledu uvádět také:</source>
        <translation>Also show in the overview:</translation>
    </message>
    <message>
        <source>Další nastavení:</source>
        <translation>Other settings:</translation>
    </message>
    <message>
        <source>E&amp;xcel...</source>
        <translation>E&amp;xcel...</translation>
    </message>
    <message>
        <source>Exportovat přehled do Excelu</source>
        <translation>Export the overview to Excel</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Kvetení (1. - 12.)</source>
        <translation>Flowering (1. - 12.)</translation>
    </message>
</context>
<context>
    <name>TSadHodnotyForm</name>
    <message>
        <source>Sadovnické hodnoty</source>
        <translation>Garden values</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Stupeň</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Upravit položku</source>
        <translation>Edit the item</translation>
    </message>
    <message>
        <source>&amp;Tovární nastavení</source>
        <translation>&amp;Factory settings</translation>
    </message>
    <message>
        <source>Vrátit výchozí nastavení sadovnických hodnot</source>
        <translation>Restore the default garden value settings</translation>
    </message>
    <message>
        <source>&amp;Zobrazit sadovnické hodnoty na výkrese</source>
        <translation>&amp;Show garden values in the drawing</translation>
    </message>
    <message>
        <source>Použít i pro rostliny bez zadané sadovnické hodnoty</source>
        <translation>Use also for plants without a garden value</translation>
    </message>
</context>
<context>
    <name>TVzhledKvetinyForm</name>
    <message>
        <source>Vzhled květiny</source>
        <translation>Flower appearance</translation>
    </message>
    <message>
        <source>Pozadí</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Náhledy:</source>
        <translation>Previews:</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TZnackaFraktForm</name>
    <message>
        <source>&amp;Plochost</source>
        <translation>&amp;Flatness</translation>
    </message>
    <message>
        <source>&amp;Ztenčení větví</source>
        <translation>Branch &amp;thinning</translation>
    </message>
    <message>
        <source>Tloušťka &amp;kmene</source>
        <translation>Trunk thic&amp;kness</translation>
    </message>
    <message>
        <source>Poč&amp;et větví</source>
        <translation>Number of br&amp;anches</translation>
    </message>
    <message>
        <source>Počet ú&amp;rovní</source>
        <translation>Number of &amp;levels</translation>
    </message>
    <message>
        <source>První &amp;větvení</source>
        <translation>First &amp;branching</translation>
    </message>
    <message>
        <source>&amp;Další větvení</source>
        <translation>Further bra&amp;nching</translation>
    </message>
    <message>
        <source>Prvek &amp;náhody</source>
        <translation>&amp;Randomness</translation>
    </message>
    <message>
        <source>Rozvětvit</source>
        <translation>Branch out</translation>
    </message>
    <message>
        <source>Úprava fraktální značky pro dřeviny</source>
        <translation>Fractal symbol for woody plants</translation>
    </message>
    <message>
        <source>Nastavení značky:</source>
        <translation>Symbol settings:</translation>
    </message>
    <message>
        <source>Povol&amp;it otáčení značky</source>
        <translation>Allow symbol rotat&amp;ion</translation>
    </message>
    <message>
        <source>Navrhnou&amp;t</source>
        <translation>S&amp;uggest</translation>
    </message>
    <message>
        <source>Navrhnout náhodnou značku (všechny parametry budou nastaveny nahodile)</source>
        <translation>Suggest a random symbol (all parameters will be set at random)</translation>
    </message>
    <message>
        <source>&amp;Jiná varianta</source>
        <translation>&amp;Other variant</translation>
    </message>
    <message>
        <source>Vytvoří jinou značku se stejnými parametry</source>
        <translation>Creates another symbol with the same parameters</translation>
    </message>
    <message>
        <source>Barva značky v náhledu</source>
        <translation>Symbol colour in the preview</translation>
    </message>
    <message>
        <source>Barva pozadí v náhledu</source>
        <translation>Background colour in the preview</translation>
    </message>
</context>
<context>
    <name>TZnackaNormForm</name>
    <message>
        <source>Ručně kreslená značka</source>
        <translation>Hand-drawn symbol</translation>
    </message>
    <message>
        <source>&amp;Co chcete kreslit:</source>
        <translation>&amp;What to draw:</translation>
    </message>
    <message>
        <source>&amp;kružnice</source>
        <translation>&amp;circle</translation>
    </message>
    <message>
        <source>čá&amp;ra</source>
        <translation>li&amp;ne</translation>
    </message>
    <message>
        <source>křivk&amp;a</source>
        <translation>curv&amp;e</translation>
    </message>
    <message>
        <source>Zobrazovat r&amp;astr</source>
        <translation>Show r&amp;aster</translation>
    </message>
    <message>
        <source>Zobrazovat čáru ke &amp;středu</source>
        <translation>Show line to the cen&amp;tre</translation>
    </message>
    <message>
        <source>Přichytávat ke středu</source>
        <translation>Snap to the centre</translation>
    </message>
    <message>
        <source>Přichytávat k čarám a kružnicím</source>
        <translation>Snap to lines and circles</translation>
    </message>
    <message>
        <source>Prvek</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Šrafovat</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>&amp;Vymazat</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Potvrdit</source>
        <translation>Con&amp;firm</translation>
    </message>
    <message>
        <source>Nastavit šrafování...</source>
        <translation>Set hatch...</translation>
    </message>
    <message>
        <source>Odstranit neviditelné prvky</source>
        <translation>Remove invisible elements</translation>
    </message>
    <message>
        <source>Počet odstraněných neviditelných prvků: %d</source>
        <translation>Invisible elements removed: %d</translation>
    </message>
    <message>
        <source>Značka žádné neviditelné prvky neobsahuje.</source>
        <translation>The symbol contains no invisible elements.</translation>
    </message>
    <message>
        <source>%1 (uzavřený)</source>
        <translation>%1 (closed)</translation>
    </message>
</context>
<context>
    <name>TZnackaNormPrvekForm</name>
    <message>
        <source>Součást ručně kreslené značky</source>
        <translation>Part of a hand-drawn symbol</translation>
    </message>
    <message>
        <source>Součást značky:</source>
        <translation>Symbol part:</translation>
    </message>
    <message>
        <source>Šrafování:</source>
        <translation>Hatch:</translation>
    </message>
    <message>
        <source>bez šrafování</source>
        <translation>no hatch</translation>
    </message>
    <message>
        <source>se šrafováním (podle prvku půdorysu)</source>
        <translation>with hatch (by the plan element)</translation>
    </message>
    <message>
        <source>Barva šrafování:</source>
        <translation>Hatch colour:</translation>
    </message>
    <message>
        <source>podle prvku půdorysu</source>
        <translation>by the plan element</translation>
    </message>
    <message>
        <source>vždy použít vybranou barvu:</source>
        <translation>always use the selected colour:</translation>
    </message>
</context>
<context>
    <name>TZnackaObrazkovaForm</name>
    <message>
        <source>Obrázková značka</source>
        <translation>Picture symbol</translation>
    </message>
    <message>
        <source>Soubor s obrázkem:</source>
        <translation>Picture file:</translation>
    </message>
    <message>
        <source>Otevřít obrázek...</source>
        <translation>Open picture...</translation>
    </message>
    <message>
        <source>Otevřít obrázek, který bude tvořit značku.</source>
        <translation>Open the picture that will form the symbol.</translation>
    </message>
    <message>
        <source>Obrázek musí být ve formátu PNG. Kresba nesmí obsahovat pozadí (např. bílý papír), tj. pozadí musí být průhledné.</source>
        <translation>The picture must be in PNG format. The drawing must not contain a background (e.g. white paper), i.e. the background must be transparent.</translation>
    </message>
    <message>
        <source>Povolit náhodné otáčení značky</source>
        <translation>Allow random symbol rotation</translation>
    </message>
    <message>
        <source>Pokud otáčení značky povolíte, budou jednotlivé značky v půdorysu náhodně pootočené.</source>
        <translation>If you allow symbol rotation, the single symbols in the plan will be randomly rotated.</translation>
    </message>
    <message>
        <source>Otevřít obrázek</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Obrázky formátu PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Soubor %s není obrázek ve formátu PNG: %s</source>
        <translation>The file %s is not a PNG picture: %s</translation>
    </message>
    <message>
        <source>Vybraný obrázek není průhledný, tzn. bude se vždy zobrazovat jako obdélník, nebudou skrz něj vidět ostatní prvky. Chcete jej i přesto použít?</source>
        <translation>The selected picture is not transparent, i.e. it will always show as a rectangle and other elements will not be visible through it. Do you want to use it anyway?</translation>
    </message>
    <message>
        <source>Vložení souboru %s se nezdařilo.</source>
        <translation>Inserting the file %s failed.</translation>
    </message>
</context>
<context>
    <name>TZnackaPopisForm</name>
    <message>
        <source>Popis uživatelské značky</source>
        <translation>User symbol description</translation>
    </message>
    <message>
        <source>&amp;Název značky:</source>
        <translation>Symbol &amp;name:</translation>
    </message>
    <message>
        <source>Nabízet tuto značku pro:</source>
        <translation>Offer this symbol for:</translation>
    </message>
    <message>
        <source>jehličnany</source>
        <translation>conifers</translation>
    </message>
    <message>
        <source>listnáče</source>
        <translation>deciduous plants</translation>
    </message>
    <message>
        <source>stromy</source>
        <translation>trees</translation>
    </message>
    <message>
        <source>keře</source>
        <translation>shrubs</translation>
    </message>
    <message>
        <source>popínavé dřeviny</source>
        <translation>climbers</translation>
    </message>
    <message>
        <source>Psát číslo rostliny i dovnitř značky</source>
        <translation>Write the plant number inside the symbol too</translation>
    </message>
    <message>
        <source>Zobrazovat střed značky (kmen)</source>
        <translation>Show the symbol centre (trunk)</translation>
    </message>
</context>
<context>
    <name>TZnackaRostlinyFrame</name>
    <message>
        <source>Uživatelská značka:</source>
        <translation>User symbol:</translation>
    </message>
    <message>
        <source>Půdorysná značka rostliny</source>
        <translation>Plan symbol of the plant</translation>
    </message>
    <message>
        <source>&amp;Vybrat značku...</source>
        <translation>&amp;Choose symbol...</translation>
    </message>
    <message>
        <source>Vybrat uživatelskou značku</source>
        <translation>Choose a user symbol</translation>
    </message>
    <message>
        <source>&amp;Standardní</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Použít standardní značku</source>
        <translation>Use the standard symbol</translation>
    </message>
</context>
<context>
    <name>TZnackaVyberTypuForm</name>
    <message>
        <source>Výběr typu značky</source>
        <translation>Symbol type selection</translation>
    </message>
    <message>
        <source>Vyberte, jakou značku chcete vytvořit:</source>
        <translation>Choose the kind of symbol you want to create:</translation>
    </message>
    <message>
        <source>&amp;Fraktální značka</source>
        <translation>&amp;Fractal symbol</translation>
    </message>
    <message>
        <source>Pro vytvoření značky je třeba pouze nastavit několik parametrů, které popisují vzhled značky.</source>
        <translation>To create the symbol you only need to set a few parameters describing its appearance.</translation>
    </message>
    <message>
        <source>Kreslená značka</source>
        <translation>Drawn symbol</translation>
    </message>
    <message>
        <source>Značka se kreslí v jednoduchém editoru, skládá se z čar, křivek a kružnic.</source>
        <translation>The symbol is drawn in a simple editor, made of lines, curves and circles.</translation>
    </message>
    <message>
        <source>Obrázek (např. na&amp;skenovaná značka)</source>
        <translation>Picture (e.g. a &amp;scanned symbol)</translation>
    </message>
    <message>
        <source>Formát PNG s průhledností. Na papíře nakreslenou značku je třeba naskenovat a v grafickém editoru odstranit podklad (papír), nebo ji vytvořit v grafickém editoru.</source>
        <translation>PNG format with transparency. A symbol drawn on paper must be scanned and its background (paper) removed in a graphics editor, or it can be created in a graphics editor.</translation>
    </message>
</context>
<context>
    <name>TZnackyForm</name>
    <message>
        <source>Uživatelské značky dřevin</source>
        <translation>User symbols of woody plants</translation>
    </message>
    <message>
        <source>&amp;Použít</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Přidat kopii</source>
        <translation>Add copy</translation>
    </message>
    <message>
        <source>Přidat kopii vybrané značky</source>
        <translation>Add a copy of the selected symbol</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Pop&amp;is značky...</source>
        <translation>Symbol descr&amp;iption...</translation>
    </message>
    <message>
        <source>Opravdu chcete trvale odstranit vybranou značku (popis: %s)?</source>
        <translation>Do you really want to remove the selected symbol permanently (description: %s)?</translation>
    </message>
    <message>
        <source>Pokud tato značka již byla použita v nějakém projektu, bude nahrazena standardní značkou nebo jinou uživatelskou značkou, která v budoucnu dostane přidělen stejný kód (to se může stát jen v případě, že odstraníte poslední značku v seznamu).</source>
        <translation>If this symbol has already been used in a project, it will be replaced by the standard symbol or by another user symbol that gets the same code in future (this can happen only if you remove the last symbol in the list).</translation>
    </message>
</context>
<context>
    <name>TZnackyStandardniForm</name>
    <message>
        <source>Standardní značky rostlin v projektu</source>
        <translation>Standard plant symbols in the project</translation>
    </message>
    <message>
        <source>Nastavte, jaké uživatelské značky se použijí pro různé kategorie rostlin v tomto projektu. Pokud u některé kategorie žádnou značku nevyberete, program použije své vestavěné jednoduché značky.</source>
        <translation>Set which user symbols are used for the plant categories in this project. Where you choose no symbol for a category, the program uses its built-in simple symbols.</translation>
    </message>
    <message>
        <source>Jehličnan, strom, stávající</source>
        <translation>Conifer, tree, existing</translation>
    </message>
    <message>
        <source>Jehličnan, strom, nový</source>
        <translation>Conifer, tree, new</translation>
    </message>
    <message>
        <source>Jehličnan, keř, stávající</source>
        <translation>Conifer, shrub, existing</translation>
    </message>
    <message>
        <source>Jehličnan, keř, nový</source>
        <translation>Conifer, shrub, new</translation>
    </message>
    <message>
        <source>Listnáč, strom, stávající</source>
        <translation>Deciduous, tree, existing</translation>
    </message>
    <message>
        <source>Listnáč, strom, nový</source>
        <translation>Deciduous, tree, new</translation>
    </message>
    <message>
        <source>Listnáč, keř, stávající</source>
        <translation>Deciduous, shrub, existing</translation>
    </message>
    <message>
        <source>Listnáč, keř, nový</source>
        <translation>Deciduous, shrub, new</translation>
    </message>
    <message>
        <source>Popínavka, stávající</source>
        <translation>Climber, existing</translation>
    </message>
    <message>
        <source>Popínavka, nová</source>
        <translation>Climber, new</translation>
    </message>
    <message>
        <source>Po kliknutí můžete zvolit značku</source>
        <translation>Click to choose a symbol</translation>
    </message>
    <message>
        <source>Použít vestavěnou značku</source>
        <translation>Use the built-in symbol</translation>
    </message>
</context>
<context>
    <name>TfrFotografieKPrvkuFrame</name>
    <message>
        <source>Fotografie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Vyfotit...</source>
        <translation>Take photo...</translation>
    </message>
    <message>
        <source>Vyfotit (máte-li v počítači k dispozici kameru / fotoaparát)</source>
        <translation>Take a photo (if a camera is available on the computer)</translation>
    </message>
    <message>
        <source>Ze souboru...</source>
        <translation>From file...</translation>
    </message>
    <message>
        <source>Přidat fotografii ze souboru</source>
        <translation>Add a photo from a file</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Soubor chybí</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Než budete tuto funkci používat, projekt prosím uložte (aby byla k dispozici informace o složce, ve které je projekt uložený).</source>
        <translation>Please save the project before using this function (so that the folder the project is saved in is known).</translation>
    </message>
    <message>
        <source>Přidat fotografii</source>
        <translation>Add photo</translation>
    </message>
    <message>
        <source>Soubory JPG (*.jpg *.jpeg)</source>
        <translation>JPG files (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit fotografii &quot;%s&quot; od vybraného prvku?<byte value="xd"/>
<byte value="xd"/>
Soubor nebude odstraněn z disku, protože na něj odkazují další prvky (celkem %d).</source>
        <translation>Do you really want to remove the photo &quot;%s&quot; from the selected element?<byte value="xd"/>
<byte value="xd"/>
The file will not be deleted from the disk because other elements refer to it (%d in all).</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat soubor &quot;%s&quot;, ve kterém je fotografie uložena?<byte value="xd"/>
<byte value="xd"/>
Smazání souboru s fotografií z disku není možné vrátit funkcí Zpět.</source>
        <translation>Do you really want to remove the photo from the selected element and also delete the file &quot;%s&quot; it is stored in?<byte value="xd"/>
<byte value="xd"/>
Deleting the photo file from the disk cannot be undone.</translation>
    </message>
</context>
<context>
    <name>TfrKodInventarizace</name>
    <message>
        <source>Fyziologické stáří:</source>
        <translation>Physiological age:</translation>
    </message>
    <message>
        <source>Zdravotní stav:</source>
        <translation>Health condition:</translation>
    </message>
    <message>
        <source>Funkční význam:</source>
        <translation>Functional value:</translation>
    </message>
    <message>
        <source>Estetický význam:</source>
        <translation>Aesthetic value:</translation>
    </message>
</context>
<context>
    <name>TfrZasahyFrame</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Naléhavost</source>
        <translation>Urgency</translation>
    </message>
    <message>
        <source>Název technologie</source>
        <translation>Technique name</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Přidat...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Přidat položku</source>
        <translation>Add an item</translation>
    </message>
    <message>
        <source>Upravit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Upravit položku</source>
        <translation>Edit the item</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Odstranit položku</source>
        <translation>Remove the item</translation>
    </message>
    <message>
        <source>Navrhované zásahy a ošetření:</source>
        <translation>Proposed interventions and treatment:</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit označený zásah?</source>
        <translation>Do you really want to remove the marked intervention?</translation>
    </message>
</context>
<context>
    <name>TrZavlahyRep</name>
    <message>
        <source>Seznam prvků závlah</source>
        <translation>List of irrigation elements</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zpracovat prvky:</source>
        <translation>Process elements:</translation>
    </message>
    <message>
        <source>Všechny prvky v projektu</source>
        <translation>All elements in the project</translation>
    </message>
    <message>
        <source>Jen prvky, které jsou nyní zobrazené</source>
        <translation>Only elements that are shown now</translation>
    </message>
    <message>
        <source>Jen prvky v pracovní vrstvě</source>
        <translation>Only elements in the working layer</translation>
    </message>
    <message>
        <source>Další nastavení:</source>
        <translation>Other settings:</translation>
    </message>
    <message>
        <source>Rozepsat podle sekcí</source>
        <translation>Break down by sections</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Sekce</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Průměr</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Délka [m]</source>
        <translation>Length [m]</translation>
    </message>
    <message>
        <source>Průtok [m³/hod.]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Postřikovače</source>
        <translation>Sprinklers</translation>
    </message>
    <message>
        <source>Bez průtoku</source>
        <translation>No flow</translation>
    </message>
    <message>
        <source>Délka potrubí [m]</source>
        <translation>Pipe length [m]</translation>
    </message>
    <message>
        <source>Potrubí</source>
        <translation>Pipes</translation>
    </message>
</context>
<context>
    <name>UlozeniLegendy</name>
    <message>
        <source>Uložení seznamu rostlin použitých v projektu</source>
        <translation>Save the list of plants used in the project</translation>
    </message>
    <message>
        <source>Text, položky oddělené tabelátorem (*.txt)</source>
        <translation>Text, items separated by tabs (*.txt)</translation>
    </message>
    <message>
        <source>Text, pevná šířka sloupců (*.txt)</source>
        <translation>Text, fixed column width (*.txt)</translation>
    </message>
    <message>
        <source>Soubor %s již existuje. Chcete jej přepsat?</source>
        <translation>The file %s already exists. Do you want to overwrite it?</translation>
    </message>
</context>
<context>
    <name>Vdf2Kresba</name>
    <message>
        <source>Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.</source>
        <translation>The .vd2 file that should contain a drawing is apparently damaged.</translation>
    </message>
</context>
<context>
    <name>VlastniUdajeORostlinach</name>
    <message>
        <source>Soubor nemá záhlaví poznámek k rostlinám.</source>
        <translation>The file has no header of plant notes.</translation>
    </message>
    <message>
        <source>Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (%s). Před ukončením programu bude automaticky vytvořen nový soubor.</source>
        <translation>The file with own notes on plants could not be opened (%s). A new file will be created automatically before the program closes.</translation>
    </message>
</context>
<context>
    <name>VystupRozvrzeni</name>
    <message>
        <source>Stránku %d rozvržení tisku &quot;%s&quot; se nepodařilo vykreslit.</source>
        <translation>Page %d of the print layout &quot;%s&quot; could not be drawn.</translation>
    </message>
    <message>
        <source>Tiskárna tisk nepřijala.</source>
        <translation>The printer did not accept the print.</translation>
    </message>
    <message>
        <source>Tiskárna další stránku nepřijala.</source>
        <translation>The printer did not accept the next page.</translation>
    </message>
    <message>
        <source>Tisk se nepodařilo dokončit.</source>
        <translation>The print could not be finished.</translation>
    </message>
    <message>
        <source>Rozvržení tisku &quot;%s&quot; nemá kladné rozměry.</source>
        <translation>The print layout &quot;%s&quot; has no positive dimensions.</translation>
    </message>
</context>
<context>
    <name>XlsImport</name>
    <message>
        <source>Soubor &quot;%1&quot; není sešit ve formátu .xls, .xlsx ani .ods.</source>
        <translation>The file &quot;%1&quot; is not a workbook in .xls, .xlsx or .ods format.</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný (chyba %1)</source>
        <translation>the file is damaged or incomplete (error %1)</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze otevřít.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný</source>
        <translation>the file is damaged or incomplete</translation>
    </message>
    <message>
        <source>Sešit &quot;%1&quot; je chráněn heslem. Uložte jej prosím bez hesla.</source>
        <translation>The workbook &quot;%1&quot; is password protected. Please save it without a password.</translation>
    </message>
    <message>
        <source>nemá žádný list</source>
        <translation>it has no sheet</translation>
    </message>
    <message>
        <source>list je poškozený</source>
        <translation>the sheet is damaged</translation>
    </message>
    <message>
        <source>list je větší, než jaký program přečte</source>
        <translation>the sheet is larger than the program can read</translation>
    </message>
    <message>
        <source>list má příliš mnoho buněk</source>
        <translation>the sheet has too many cells</translation>
    </message>
    <message>
        <source>Načítá se sešit &quot;%1&quot;...</source>
        <translation>Loading the workbook &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>pomocný program vrátil neúplnou odpověď</source>
        <translation>the helper program returned an incomplete answer</translation>
    </message>
</context>
<context>
    <name>XlsxImport</name>
    <message>
        <source>Sešit &quot;%1&quot; nelze přečíst: %2.</source>
        <translation>The workbook &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>část %1 je příliš velká (nejvýše %2 MB, celý sešit nejvýše %3 MB)</source>
        <translation>part %1 is too large (at most %2 MB, the whole workbook at most %3 MB)</translation>
    </message>
    <message>
        <source>část %1 je poškozená</source>
        <translation>part %1 is damaged</translation>
    </message>
    <message>
        <source>chybí v něm část %1</source>
        <translation>it lacks the part %1</translation>
    </message>
    <message>
        <source>část %1 není platné XML</source>
        <translation>part %1 is not valid XML</translation>
    </message>
    <message>
        <source>první list nemá žádná data</source>
        <translation>the first sheet has no data</translation>
    </message>
    <message>
        <source>řádek mimo rozsah listu</source>
        <translation>row outside the sheet&apos;s range</translation>
    </message>
    <message>
        <source>chybný odkaz na buňku &quot;%1&quot;</source>
        <translation>faulty cell reference &quot;%1&quot;</translation>
    </message>
    <message>
        <source>list má příliš mnoho buněk</source>
        <translation>the sheet has too many cells</translation>
    </message>
    <message>
        <source>nemá žádný list</source>
        <translation>it has no sheet</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze otevřít.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; není sešit ve formátu .xls, .xlsx ani .ods.</source>
        <translation>The file &quot;%1&quot; is not a workbook in .xls, .xlsx or .ods format.</translation>
    </message>
</context>
<context>
    <name>ZavlahyDb</name>
    <message>
        <source>Soubor %s neobsahuje databázi postřikovačů.</source>
        <translation>The file %s does not contain a sprinkler database.</translation>
    </message>
</context>
<context>
    <name>ZavlahyReport</name>
    <message>
        <source>Seznam prvků závlah</source>
        <translation>List of irrigation elements</translation>
    </message>
    <message>
        <source>Postřikovače</source>
        <translation>Sprinklers</translation>
    </message>
    <message>
        <source>Sekce</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Celkem:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Potrubí</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Délka [m]</source>
        <translation>Length [m]</translation>
    </message>
    <message>
        <source>Průměr potrubí [&quot;]</source>
        <translation>Pipe diameter [&quot;]</translation>
    </message>
    <message>
        <source>Průtok [m³/hod.]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Počet postřikovačů</source>
        <translation>Number of sprinklers</translation>
    </message>
    <message>
        <source>Délka potrubí [m]</source>
        <translation>Pipe length [m]</translation>
    </message>
</context>
<context>
    <name>ZnackyRostlin</name>
    <message>
        <source>Kružnice</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Čára</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Křivka</source>
        <translation>Curve</translation>
    </message>
</context>
<context>
    <name>ZnackySoubor</name>
    <message>
        <source>Soubor s uživatelskými značkami z DOSu nelze importovat.</source>
        <translation>A user symbol file from DOS cannot be imported.</translation>
    </message>
    <message>
        <source>Soubor s uživatelskými značkami dřevin (%s) je zřejmě poškozen. Značky se nepodařilo načíst.</source>
        <translation>The file with user symbols of woody plants (%s) is apparently damaged. The symbols could not be loaded.</translation>
    </message>
</context>
</TS>
