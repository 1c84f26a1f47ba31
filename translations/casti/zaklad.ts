<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Aplikace</name>
    <message>
        <source>Na dokončení operace není dost paměti.</source>
        <translation>There is not enough memory to complete the operation.</translation>
    </message>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>ArchivZip</name>
    <message>
        <source>Archiv %1 nelze zapsat.</source>
        <translation>The archive %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>BezpecneUlozeni</name>
    <message>
        <source>Chyba při zápisu do souboru "%1": %2</source>
        <translation>Error writing to the file "%1": %2</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze uložit, vedle něj nelze vytvořit pracovní soubor. %2</source>
        <translation>The file "%1" cannot be saved: a working file cannot be created next to it. %2</translation>
    </message>
</context>
<context>
    <name>CekaniSOknem</name>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChybySouboru</name>
    <message>
        <source>Je to složka, ne soubor.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Složka neexistuje.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Soubor nebyl nalezen.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Přístup byl odepřen.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Soubor nelze otevřít.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Chyba při čtení.</source>
        <translation>Read error.</translation>
    </message>
    <message>
        <source>Chyba při zápisu (disk může být plný).</source>
        <translation>Write error (the disk may be full).</translation>
    </message>
    <message>
        <source>Chyba souboru.</source>
        <translation>File error.</translation>
    </message>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Byla překročena disková kvóta.</source>
        <translation>The disk quota has been exceeded.</translation>
    </message>
    <message>
        <source>Soubor by překročil největší povolenou velikost.</source>
        <translation>The file would exceed the largest allowed size.</translation>
    </message>
    <message>
        <source>Disk je jen pro čtení.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Chybí oprávnění.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Zařízení ohlásilo chybu čtení nebo zápisu.</source>
        <translation>The device reported a read or write error.</translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Část cesty není složka.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Název souboru je příliš dlouhý.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Cesta obsahuje příliš mnoho symbolických odkazů.</source>
        <translation>The path contains too many symbolic links.</translation>
    </message>
    <message>
        <source>Soubor již existuje.</source>
        <translation>The file already exists.</translation>
    </message>
    <message>
        <source>Soubor je používán jiným programem.</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>Je otevřeno příliš mnoho souborů.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Nedostatek paměti.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Soubor nelze přesunout na jiný disk.</source>
        <translation>The file cannot be moved to another disk.</translation>
    </message>
    <message>
        <source>Zařízení není připojeno.</source>
        <translation>The device is not connected.</translation>
    </message>
    <message>
        <source>Systémová chyba č. %1.</source>
        <translation>System error no. %1.</translation>
    </message>
</context>
<context>
    <name>CislaZEditu</name>
    <message>
        <source>Hodnota (celé číslo) je chybně zadána.</source>
        <translation>The value (whole number) is not valid.</translation>
    </message>
    <message>
        <source>Hodnota (desetinné číslo) je chybně zadána.</source>
        <translation>The value (decimal number) is not valid.</translation>
    </message>
    <message>
        <source>Vámi zadaná hodnota (%n) je mimo povolený rozsah (%n - %n).</source>
        <translation>The value you entered (%n) is outside the allowed range (%n - %n).</translation>
    </message>
    <message>
        <source>Vámi zadaná hodnota (%d) je mimo povolený rozsah (%d - %d).</source>
        <translation>The value you entered (%d) is outside the allowed range (%d - %d).</translation>
    </message>
</context>
<context>
    <name>DxfBloky</name>
    <message>
        <source>Bloky výkresu jsou vnořeny do sebe ve více než %d úrovních.</source>
        <translation>The drawing's blocks are nested more than %d levels deep.</translation>
    </message>
    <message>
        <source>Výkres by po rozložení bloků měl více než %d objektů.</source>
        <translation>With its blocks exploded the drawing would have more than %d objects.</translation>
    </message>
</context>
<context>
    <name>EsriDbf</name>
    <message>
        <source>Neznámý typ dat při exportu dat do souboru .DBF (%d)</source>
        <translation>Unknown data type when exporting data to a .DBF file (%d)</translation>
    </message>
    <message>
        <source>Do souboru "%1" nelze zapisovat.</source>
        <translation>The file "%1" cannot be written to.</translation>
    </message>
</context>
<context>
    <name>EsriShp</name>
    <message>
        <source>Během načítání dat z formátu ESRI bylo nečekaně dosaženo konce souboru.</source>
        <translation>The end of the file was reached unexpectedly while reading ESRI data.</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze načíst: %2</source>
        <translation>The file "%1" cannot be loaded: %2</translation>
    </message>
    <message>
        <source>nic - Null Shape</source>
        <translation>nothing - Null Shape</translation>
    </message>
    <message>
        <source>bod - Point</source>
        <translation>point - Point</translation>
    </message>
    <message>
        <source>čára - PolyLine</source>
        <translation>line - PolyLine</translation>
    </message>
    <message>
        <source>polygon - Polygon</source>
        <translation>polygon - Polygon</translation>
    </message>
    <message>
        <source>čára s výškou a daty - PolyLineZ</source>
        <translation>line with height and data - PolyLineZ</translation>
    </message>
    <message>
        <source>body s výškou a daty - MultiPointZ</source>
        <translation>points with height and data - MultiPointZ</translation>
    </message>
    <message>
        <source>neznámý typ - Unknown</source>
        <translation>unknown type - Unknown</translation>
    </message>
</context>
<context>
    <name>ExportBodu</name>
    <message>
        <source>Exportovaný soubor nemůže obsahovat více než %d položek na jednom řádku.</source>
        <translation>The exported file cannot contain more than %d items on one line.</translation>
    </message>
    <message>
        <source>Souřadnice X a Y musí být zadány.</source>
        <translation>The X and Y coordinates must be entered.</translation>
    </message>
</context>
<context>
    <name>FiltrObrazku</name>
    <message>
        <source>All supported formats (%1)</source>
        <translation>All supported formats (%1)</translation>
    </message>
</context>
<context>
    <name>GpxBody</name>
    <message>
        <source>'%1' není platná číselná hodnota.</source>
        <translation>'%1' is not a valid number.</translation>
    </message>
    <message>
        <source>Soubor GPX nelze přečíst: %1 (řádek %2).</source>
        <translation>The GPX file cannot be read: %1 (line %2).</translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>Komprimovaný soubor je poškozený nebo neúplný.</source>
        <translation>The compressed file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Na rozbalení souboru není dost paměti.</source>
        <translation>There is not enough memory to decompress the file.</translation>
    </message>
    <message>
        <source>Rozbalený soubor by byl větší než %d MB.</source>
        <translation>The decompressed file would be larger than %d MB.</translation>
    </message>
</context>
<context>
    <name>Hlaseni</name>
    <message>
        <source>Soubor "%1" nelze otevřít. %2</source>
        <translation>The file "%1" cannot be opened. %2</translation>
    </message>
    <message>
        <source>Do souboru "%1" nelze zapisovat. %2</source>
        <translation>The file "%1" cannot be written to. %2</translation>
    </message>
</context>
<context>
    <name>ImgSupp</name>
    <message>
        <source>Chyba při zpracování obrázku ve formátu BMP.</source>
        <translation>Error processing a BMP image.</translation>
    </message>
</context>
<context>
    <name>ImportBodu</name>
    <message>
        <source>Importovaný soubor nemůže obsahovat více než %d položek na jednom řádku.</source>
        <translation>The imported file cannot contain more than %d items on one line.</translation>
    </message>
    <message>
        <source>Souřadnice X a Y musí být zadány.</source>
        <translation>The X and Y coordinates must be entered.</translation>
    </message>
</context>
<context>
    <name>KresleniWms</name>
    <message>
        <source>Při komunikaci s WMS serverem došlo k chybě. Další části mapy z tohoto serveru nebudou stahovány, dokud komunikaci znovu nepovolíte (příkazem Projekt, Webová mapová služba).<byte value="xd" /><byte value="xd" />Podrobnosti:<byte value="xd" />Server: %0:s<byte value="xd" /><byte value="xd" />Požadavek: %1:s</source>
        <translation>An error occurred while communicating with the WMS server. No further map parts will be downloaded from this server until you allow the communication again (command Project, Web Map Service).<byte value="xd" /><byte value="xd" />Details:<byte value="xd" />Server: %0:s<byte value="xd" /><byte value="xd" />Request: %1:s</translation>
    </message>
    <message>
        <source>Stažení podkladů z WMS serveru %s se nezdařilo, nebyly nalezeny žádné společné souřadnicové systémy.</source>
        <translation>Downloading backgrounds from the WMS server %s failed: no common coordinate systems were found.</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>Obrázek ve formátu Windows Metafile je poškozený nebo má nepodporovaný formát.</source>
        <translation>The Windows Metafile image is damaged or in an unsupported format.</translation>
    </message>
</context>
<context>
    <name>MetafileUtil</name>
    <message>
        <source>Obrázek se nepodařilo uložit ve formátu %1.</source>
        <translation>The image could not be saved in the %1 format.</translation>
    </message>
    <message>
        <source>Pro převod obrázku není dost paměti.</source>
        <translation>There is not enough memory to convert the image.</translation>
    </message>
</context>
<context>
    <name>MyHttp</name>
    <message>
        <source>Neplatná adresa serveru: %1</source>
        <translation>Invalid server address: %1</translation>
    </message>
    <message>
        <source>Spojení se serverem %1 selhalo: %2</source>
        <translation>Connection to the server %1 failed: %2</translation>
    </message>
    <message>
        <source>Přihlašovací údaje lze poslat jen šifrovaně (https): %1</source>
        <translation>Login details can only be sent encrypted (https): %1</translation>
    </message>
</context>
<context>
    <name>NabidkaPoziceJtsk</name>
    <message>
        <source>Převod souřadnic z JTSK do WGS-84 se nezdařil.</source>
        <translation>Converting the coordinates from JTSK to WGS-84 failed.</translation>
    </message>
    <message>
        <source>Opravdu chcete GPS pozici pozemku nastavit na %s?</source>
        <translation>Do you really want to set the site's GPS position to %s?</translation>
    </message>
</context>
<context>
    <name>PodkladyProRozpocet</name>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Vědecký název</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Národní název</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Specifikace</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Ceník</source>
        <translation>Price list</translation>
    </message>
    <message>
        <source>Jedn. cena</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Jedn. hmotnost</source>
        <translation>Unit weight</translation>
    </message>
    <message>
        <source>Hmotnost celkem</source>
        <translation>Total weight</translation>
    </message>
</context>
<context>
    <name>PolohaSlunce</name>
    <message>
        <source>Neplatné datum: %1. %2.</source>
        <translation>Invalid date: %1. %2.</translation>
    </message>
</context>
<context>
    <name>Popisy</name>
    <message>
        <source>dle vrstvy</source>
        <translation>by layer</translation>
    </message>
    <message>
        <source>dle prvku</source>
        <translation>by element</translation>
    </message>
    <message>
        <source>vlasová</source>
        <translation>hairline</translation>
    </message>
</context>
<context>
    <name>PravidelnyTvar</name>
    <message>
        <source>Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit.</source>
        <translation>Please correct the values - the shape cannot be made with the values entered.</translation>
    </message>
</context>
<context>
    <name>ProjektSoubor</name>
    <message>
        <source>Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance.</source>
        <translation>The drawing contains a faulty table for looking up plants in the databank.</translation>
    </message>
    <message>
        <source>Okna projektu nelze uložit bez hlavního okna programu.</source>
        <translation>The project's windows cannot be saved without the program's main window.</translation>
    </message>
    <message>
        <source>Okna projektu nelze načíst bez hlavního okna programu.</source>
        <translation>The project's windows cannot be loaded without the program's main window.</translation>
    </message>
    <message>
        <source>Při načítání prvků došlo k chybě (%s). Chcete výkres otevřít, přestože některé další údaje (rozvržení tisku, modelace terénu apod.) nebudou načteny?</source>
        <translation>An error occurred while loading the elements (%s). Do you want to open the drawing even though some other data (print layouts, terrain modelling etc.) will not be loaded?</translation>
    </message>
    <message>
        <source>Při načítání projektu došlo k chybě (%s). Chcete výkres otevřít, přestože některé další údaje (rozvržení tisku, modelace terénu apod.) nebudou načteny?</source>
        <translation>An error occurred while loading the project (%s). Do you want to open the drawing even though some other data (print layouts, terrain modelling etc.) will not be loaded?</translation>
    </message>
    <message>
        <source>Soubor neobsahuje výkres Tarvolin.</source>
        <translation>The file does not contain a Tarvolin drawing.</translation>
    </message>
    <message>
        <source>Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu (%d.%.2d.%.1d), než jakou používáte Vy (%d.%.2d.%.1d).</source>
        <translation>The project you are trying to open was created by a newer version of the program (%d.%.2d.%.1d) than the one you are using (%d.%.2d.%.1d).</translation>
    </message>
    <message>
        <source>

Projekt bohužel není možné otevřít.</source>
        <translation>

Unfortunately the project cannot be opened.</translation>
    </message>
</context>
<context>
    <name>ProjektSouborCizi</name>
    <message>
        <source>Projekt obsahuje %s, které tato verze programu neumí načíst.</source>
        <translation>The project contains %s, which this version of the program cannot load.</translation>
    </message>
    <message>
        <source>připojené výkresy DXF</source>
        <translation>attached DXF drawings</translation>
    </message>
    <message>
        <source>podklady WMS</source>
        <translation>WMS backgrounds</translation>
    </message>
</context>
<context>
    <name>ProjektSouborPoNacteni</name>
    <message>
        <source>Projekt, který právě otevíráte, obsahuje velké množství otevřených oken (%d), jejich seznam najdete v hlavní nabídce pod položkou Okno.</source>
        <translation>The project you are opening has a large number of open windows (%d); you will find their list in the main menu under Window.</translation>
    </message>
    <message>
        <source>

Doporučujeme většinu z nich zavřít a projekt znovu uložit (zvýšíte tím výkon programu, navíc některé starší verze operačního systému nemusí tak velké množství otevřených oken snést).</source>
        <translation>

We recommend closing most of them and saving the project again (this makes the program faster, and some older versions of the operating system may not cope with so many open windows).</translation>
    </message>
</context>
<context>
    <name>ProjektUlozeni</name>
    <message>
        <source>Soubor "%s" je určen pouze ke čtení, není možné jej přepsat.

Projekt prosím uložte do jiného souboru.</source>
        <translation>The file "%s" is read-only and cannot be overwritten.

Please save the project to another file.</translation>
    </message>
</context>
<context>
    <name>PropojeniBodu</name>
    <message>
        <source>Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku.</source>
        <translation>Before you start connecting the points automatically, draw at least one segment by hand.</translation>
    </message>
    <message>
        <source>Musí být zadány nejméně 3 platné body terénu.</source>
        <translation>At least 3 valid terrain points must be entered.</translation>
    </message>
    <message>
        <source>Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m).</source>
        <translation>The drawing contains points that are too close to each other (less than %.6f m).</translation>
    </message>
</context>
<context>
    <name>Proud</name>
    <message>
        <source>Chyba při čtení dat: data jsou zkrácená nebo poškozená.</source>
        <translation>Error reading data: the data is truncated or damaged.</translation>
    </message>
    <message>
        <source>Chyba při čtení souboru "%1": soubor je zkrácený nebo poškozený.</source>
        <translation>Error reading the file "%1": the file is truncated or damaged.</translation>
    </message>
    <message>
        <source>Chyba při zápisu dat.</source>
        <translation>Error writing data.</translation>
    </message>
    <message>
        <source>Do souboru "%1" nelze zapisovat.</source>
        <translation>The file "%1" cannot be written to.</translation>
    </message>
    <message>
        <source>Nelze vytvořit soubor "%1". %2</source>
        <translation>The file "%1" cannot be created. %2</translation>
    </message>
    <message>
        <source>Nelze otevřít soubor "%1". %2</source>
        <translation>The file "%1" cannot be opened. %2</translation>
    </message>
</context>
<context>
    <name>RadkyTextu</name>
    <message>
        <source>Soubor "%1" obsahuje neplatné znaky.</source>
        <translation>The file "%1" contains invalid characters.</translation>
    </message>
</context>
<context>
    <name>SchrankaProudy</name>
    <message>
        <source>Neplatný formát schránky (%1).</source>
        <translation>Invalid clipboard format (%1).</translation>
    </message>
</context>
<context>
    <name>Slozky</name>
    <message>
        <source>V nastavení programu je zadaná složka s texturami "%s". Nemohu ji najít, použiji proto "%s". Zkontrolujte prosím nastavení.</source>
        <translation>The program settings give "%s" as the textures folder. It cannot be found, so "%s" will be used. Please check the settings.</translation>
    </message>
    <message>
        <source>V nastavení programu je zadaná složka s daty "%s". Nemohu ji najít, použiji proto "%s". Zkontrolujte prosím nastavení.</source>
        <translation>The program settings give "%s" as the data folder. It cannot be found, so "%s" will be used. Please check the settings.</translation>
    </message>
    <message>
        <source>V nastavení programu je zadaná složka pro automatické ukládání "%0:s". Nemohu ji najít, použiji proto "%1:s". Zkontrolujte prosím nastavení.</source>
        <translation>The program settings give "%0:s" as the autosave folder. It cannot be found, so "%1:s" will be used. Please check the settings.</translation>
    </message>
</context>
<context>
    <name>Soubory</name>
    <message>
        <source>Nelze vytvořit soubor "%1". %2</source>
        <translation>The file "%1" cannot be created. %2</translation>
    </message>
    <message>
        <source>Do souboru "%1" nelze zapisovat. %2</source>
        <translation>The file "%1" cannot be written to. %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>SouradniceGps</name>
    <message>
        <source>GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (%s).</source>
        <translation>The GPS coordinates contain characters that cannot be imported (%s).</translation>
    </message>
</context>
<context>
    <name>SpravaTerenu</name>
    <message>
        <source>%1 - kopie</source>
        <translation>%1 - copy</translation>
    </message>
    <message>
        <source>Modelace terénu</source>
        <translation>Terrain modelling</translation>
    </message>
</context>
<context>
    <name>StetceAPera</name>
    <message>
        <source>Zdroj i cíl požaduje stejného vlastníka</source>
        <translation>Source and target must have the same owner</translation>
    </message>
    <message>
        <source>Chybná barva štětce</source>
        <translation>Invalid brush colour</translation>
    </message>
</context>
<context>
    <name>StrankyPdfProces</name>
    <message>
        <source>Soubor "%1" nelze zpracovat: pomocný program vrátil neúplnou odpověď.</source>
        <translation>The file "%1" cannot be processed: the helper program returned an incomplete answer.</translation>
    </message>
    <message>
        <source>Otevírá se soubor "%1"...</source>
        <translation>Opening the file "%1"...</translation>
    </message>
    <message>
        <source>Stránka %1 v dokumentu není.</source>
        <translation>The document has no page %1.</translation>
    </message>
    <message>
        <source>Připravuje se stránka %1 při rozlišení %2 dpi...</source>
        <translation>Preparing page %1 at %2 dpi...</translation>
    </message>
</context>
<context>
    <name>StrukturaPdf</name>
    <message>
        <source>Soubor "%1" je poškozený: strom jeho stránek obsahuje sám sebe.</source>
        <translation>The file "%1" is damaged: its page tree contains itself.</translation>
    </message>
    <message>
        <source>Soubor "%1" má více než %2 stránek, program jej nezpracuje.</source>
        <translation>The file "%1" has more than %2 pages; the program will not process it.</translation>
    </message>
    <message>
        <source>Soubor "%1" obsahuje datový proud, který se rozbalí na více než %2 MB; program jej nezpracuje.</source>
        <translation>The file "%1" contains a data stream that decompresses to more than %2 MB; the program will not process it.</translation>
    </message>
</context>
<context>
    <name>SystemoveSluzby</name>
    <message>
        <source>Nelze otevřít "%1".</source>
        <translation>"%1" cannot be opened.</translation>
    </message>
    <message>
        <source>Nelze vytvořit soubor "%1". %2</source>
        <translation>The file "%1" cannot be created. %2</translation>
    </message>
    <message>
        <source>Nelze spustit "%1".</source>
        <translation>"%1" cannot be started.</translation>
    </message>
</context>
<context>
    <name>TDbfZavlahyForm</name>
    <message>
        <source>Zavlažovací systémy</source>
        <translation>Irrigation systems</translation>
    </message>
    <message>
        <source>Zadejte nebo vyberte hledaného výrobce (F5)</source>
        <translation>Enter or choose the manufacturer to find (F5)</translation>
    </message>
    <message>
        <source>Zadejte hledaný text (hledá se v modelu a popisu) (F4)</source>
        <translation>Enter the text to find (searches the model and description) (F4)</translation>
    </message>
    <message>
        <source>&amp;Přidat...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>Přidat položku</source>
        <translation>Add an item</translation>
    </message>
    <message>
        <source>&amp;Kopie...</source>
        <translation>&amp;Copy...</translation>
    </message>
    <message>
        <source>Přidat kopii označené položky</source>
        <translation>Add a copy of the selected item</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Zrušit filtr</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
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
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dosah [m]</source>
        <translation>Range [m]</translation>
    </message>
    <message>
        <source>Úhel [°]</source>
        <translation>Angle [°]</translation>
    </message>
    <message>
        <source>Tlak [bar]</source>
        <translation>Pressure [bar]</translation>
    </message>
    <message>
        <source>Průtok (m3/h)</source>
        <translation>Flow (m3/h)</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Výrobce:</source>
        <translation>&amp;Manufacturer:</translation>
    </message>
    <message>
        <source>&amp;Hledat:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>výběr postřikovače</source>
        <translation>choose a sprinkler</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>obdélník</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>kruhový nebo kruhová výseč</source>
        <translation>circle or circular sector</translation>
    </message>
    <message>
        <source>Opravdu chcete označený postřikovač (výrobce "%0:s", model "%1:s") odstranit z databáze? Projekty, ve kterých jste jej již použili, zůstanou nedotčeny.</source>
        <translation>Do you really want to delete the selected sprinkler (manufacturer "%0:s", model "%1:s") from the database? Projects in which you have already used it stay unchanged.</translation>
    </message>
</context>
<context>
    <name>TDbfZavlahyPostrikovacForm</name>
    <message>
        <source>Postřikovač</source>
        <translation>Sprinkler</translation>
    </message>
    <message>
        <source>Typ postřikovače:</source>
        <translation>Sprinkler type:</translation>
    </message>
    <message>
        <source>kruhový nebo kruhová výseč</source>
        <translation>circle or circular sector</translation>
    </message>
    <message>
        <source>obdélník</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>- nezadáno -</source>
        <translation>- not given -</translation>
    </message>
    <message>
        <source>vnitřní</source>
        <translation>internal</translation>
    </message>
    <message>
        <source>vnější</source>
        <translation>external</translation>
    </message>
    <message>
        <source>Poloměr [m]:</source>
        <translation>Radius [m]:</translation>
    </message>
    <message>
        <source>Úhel [°]:</source>
        <translation>Angle [°]:</translation>
    </message>
    <message>
        <source>Šířka [m]:</source>
        <translation>Width [m]:</translation>
    </message>
    <message>
        <source>Délka [m]:</source>
        <translation>Length [m]:</translation>
    </message>
    <message>
        <source>Vlastnosti kruhového postřikovače</source>
        <translation>Circular sprinkler properties</translation>
    </message>
    <message>
        <source>Vlastnosti obdélníkového postřikovače</source>
        <translation>Rectangular sprinkler properties</translation>
    </message>
    <message>
        <source>&amp;Výrobce:</source>
        <translation>&amp;Manufacturer:</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>M&amp;odel:</translation>
    </message>
    <message>
        <source>&amp;Popis:</source>
        <translation>&amp;Description:</translation>
    </message>
    <message>
        <source>Závit na postřikovači:</source>
        <translation>Sprinkler thread:</translation>
    </message>
    <message>
        <source>Pracovní tlak [bar]:</source>
        <translation>Working pressure [bar]:</translation>
    </message>
    <message>
        <source>Průtok [m3/hod.]:</source>
        <translation>Flow [m3/h]:</translation>
    </message>
    <message>
        <source>Výsuv [m]:</source>
        <translation>Pop-up height [m]:</translation>
    </message>
    <message>
        <source>Průměr potrubí ["]:</source>
        <translation>Pipe diameter ["]:</translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Musíte vybrat typ postřikovače.</source>
        <translation>You must choose the sprinkler type.</translation>
    </message>
    <message>
        <source>Výrobce musí být vyplněn.</source>
        <translation>The manufacturer must be filled in.</translation>
    </message>
    <message>
        <source>U kruhového postřikovače musíte vyplnit poloměr.</source>
        <translation>For a circular sprinkler you must fill in the radius.</translation>
    </message>
    <message>
        <source>U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh).</source>
        <translation>For a circular sprinkler you must fill in the coverage angle (enter 360 for a full circle).</translation>
    </message>
    <message>
        <source>U obdélníkového postřikovače musíte vyplnit šířku i délku.</source>
        <translation>For a rectangular sprinkler you must fill in both width and length.</translation>
    </message>
</context>
<context>
    <name>TInfoOProjektuForm</name>
    <message>
        <source>Informace o projektu</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>Název souboru:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Cesta k souboru:</source>
        <translation>File path:</translation>
    </message>
    <message>
        <source>Počet prvků v půdoryse:</source>
        <translation>Elements in the plan:</translation>
    </message>
    <message>
        <source>Počet vrstev:</source>
        <translation>Layers:</translation>
    </message>
    <message>
        <source>Počet vytvořených rozvržení tisku:</source>
        <translation>Print layouts:</translation>
    </message>
    <message>
        <source>Počet terénních modelací:</source>
        <translation>Terrain models:</translation>
    </message>
    <message>
        <source>Verze programu, v níž byl projekt naposledy uložen:</source>
        <translation>Program version the project was last saved with:</translation>
    </message>
</context>
<context>
    <name>TInformaceOVyrobciForm</name>
    <message>
        <source>Informace o výrobci - DITON s.r.o.</source>
        <translation>Manufacturer information - DITON s.r.o.</translation>
    </message>
    <message>
        <source>DITON s.r.o. je český výrobce betonových výrobků a prvků zahradní architektury.

Vyrábí zámkovou a velkoformátovou dlažbu, obrubníky, palisády, schodišťové stupně, zdicí a plotové tvarovky i dekorativní prvky pro zahrady, terasy a veřejná prostranství.

Textury výrobků v katalogu programu odpovídají skutečným rozměrům prvků, takže plocha vydlážděná v 3D pohledu ukazuje skladbu dlažby i spáry v pravém měřítku.</source>
        <translation>DITON s.r.o. is a Czech maker of concrete products and garden landscaping elements.

It makes interlocking and large-format paving, kerbs, palisades, steps, wall and fence blocks and decorative elements for gardens, terraces and public spaces.

The product textures in the program's catalogue match the real sizes of the elements, so an area paved in the 3D view shows the paving pattern and joints true to scale.</translation>
    </message>
    <message>
        <source>Informace o výrobci - Herold</source>
        <translation>Manufacturer information - Herold</translation>
    </message>
    <message>
        <source>Firma HEROLD navrhuje a staví dětská hřiště, herní sestavy a zahradní domky ze dřeva.

Sestavy odpovídají normám pro bezpečnost dětských hřišť a dodávají se i s montáží.

Kontaktní osoba: Jana Horáková
Adresa: Zahradní 12, 370 01 Rybník
Telefon: +420 380 000 111, +420 600 000 222</source>
        <translation>HEROLD designs and builds children's playgrounds, play sets and garden houses made of wood.

The sets meet the safety standards for playgrounds and are supplied with installation.

Contact person: Jana Horáková
Address: Zahradní 12, 370 01 Rybník
Phone: +420 380 000 111, +420 600 000 222</translation>
    </message>
    <message>
        <source>Informace o výrobci - Saternus</source>
        <translation>Manufacturer information - Saternus</translation>
    </message>
    <message>
        <source>SATERNUS vyrábí herní prvky pro dětská hřiště: houpačky, skluzavky, lanové sestavy, pískoviště a prvky pro veřejná sportoviště.

Kontaktní osoba: Petr Novotný
Adresa: Hřišťová 5, 612 00 Lipník
Telefon: +420 540 000 333, +420 700 000 444</source>
        <translation>SATERNUS makes play equipment for children's playgrounds: swings, slides, rope sets, sandpits and equipment for public sports grounds.

Contact person: Petr Novotný
Address: Hřišťová 5, 612 00 Lipník
Phone: +420 540 000 333, +420 700 000 444</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
</context>
<context>
    <name>TKategorieForm</name>
    <message>
        <source>Schéma čar (*.sch)</source>
        <translation>Line scheme (*.sch)</translation>
    </message>
    <message>
        <source>Kategorie prvků</source>
        <translation>Element categories</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Typ čáry</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Upravit barvu a tloušťku čáry</source>
        <translation>Edit the line colour and thickness</translation>
    </message>
    <message>
        <source>&amp;Načíst...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>Načíst nastavení ze samostatného souboru</source>
        <translation>Load the settings from a separate file</translation>
    </message>
    <message>
        <source>U&amp;ložit...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Uložit nastavení do samostatného souboru</source>
        <translation>Save the settings to a separate file</translation>
    </message>
    <message>
        <source>&amp;Tovární nastavení...</source>
        <translation>&amp;Factory settings...</translation>
    </message>
    <message>
        <source>Nastavit u všech kategorií barvu a tloušťku na standardní hodnoty</source>
        <translation>Set the colour and thickness of all categories to the standard values</translation>
    </message>
    <message>
        <source>Vše černou barvou</source>
        <translation>All in black</translation>
    </message>
    <message>
        <source>Nastavit u všech kategorií černou barvu</source>
        <translation>Set black for all categories</translation>
    </message>
    <message>
        <source>Opravdu chcete změnit barvy u všech kategorií na černou?</source>
        <translation>Do you really want to change the colours of all categories to black?</translation>
    </message>
    <message>
        <source>Soubor '%s' neobsahuje schéma čar (definici barev a tlouštěk čar).</source>
        <translation>The file '%s' does not contain a line scheme (definition of line colours and thicknesses).</translation>
    </message>
    <message>
        <source>Načtení barev a tlouštěk čar</source>
        <translation>Load line colours and thicknesses</translation>
    </message>
    <message>
        <source>Uložení barev a tlouštěk čar</source>
        <translation>Save line colours and thicknesses</translation>
    </message>
    <message>
        <source>Nastavení bylo uloženo do souboru "%s".</source>
        <translation>The settings were saved to the file "%s".</translation>
    </message>
</context>
<context>
    <name>TMaterialVyberForm</name>
    <message>
        <source>Výběr materiálu</source>
        <translation>Choose material</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Správa vlastních textur</source>
        <translation>Manage custom textures</translation>
    </message>
</context>
<context>
    <name>TMnohoUhelnikForm</name>
    <message>
        <source>Pravidelný tvar prvku</source>
        <translation>Regular element shape</translation>
    </message>
    <message>
        <source>Mnohoúhelník</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>opsané</source>
        <translation>circumscribed</translation>
    </message>
    <message>
        <source>vepsané</source>
        <translation>inscribed</translation>
    </message>
    <message>
        <source>&amp;Počet vrcholů:</source>
        <translation>&amp;Vertices:</translation>
    </message>
    <message>
        <source>Polo&amp;měr:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Zadaný je poloměr kružnice:</source>
        <translation>The radius given is of the circle:</translation>
    </message>
    <message>
        <source>Obdélník/čtverec</source>
        <translation>Rectangle/square</translation>
    </message>
    <message>
        <source>&amp;Šířka (vodorovně):</source>
        <translation>&amp;Width (horizontal):</translation>
    </message>
    <message>
        <source>Délka (svisle):</source>
        <translation>Length (vertical):</translation>
    </message>
    <message>
        <source>Kruh/kružnice</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Elipsa</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Délka hlavní (velké) poloosy:</source>
        <translation>Semi-major axis:</translation>
    </message>
    <message>
        <source>Délka vedlejší (malé) poloosy:</source>
        <translation>Semi-minor axis:</translation>
    </message>
    <message>
        <source>Spirála</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>Archimédova</source>
        <translation>Archimedean</translation>
    </message>
    <message>
        <source>Logaritmická</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Počet vrcholů použitých pro jednu "otočku" spirály</source>
        <translation>Number of vertices used for one "turn" of the spiral</translation>
    </message>
    <message>
        <source>Maximální poloměr; po dosažení této vzdálenosti je spirála ukončena</source>
        <translation>Maximum radius; the spiral ends when it reaches this distance</translation>
    </message>
    <message>
        <source>Vzdálenost sousedních čar (u Archimédovy spirály)</source>
        <translation>Distance between neighbouring lines (Archimedean spiral)</translation>
    </message>
    <message>
        <source>Vzdálenost počátku spirály od pomyslného středu</source>
        <translation>Distance of the spiral's start from the imaginary centre</translation>
    </message>
    <message>
        <source>Koeficient, který určuje, jak rychle se spirála "otevírá"</source>
        <translation>Coefficient that sets how fast the spiral "opens"</translation>
    </message>
    <message>
        <source>Zlatý řez</source>
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>Použít koeficient, který vytvoří "zlatou spirálu" (logaritmickou spirálu dle pravidel zlatého řezu)</source>
        <translation>Use the coefficient that makes a "golden spiral" (a logarithmic spiral following the golden ratio)</translation>
    </message>
    <message>
        <source>Druh spirály:</source>
        <translation>Spiral type:</translation>
    </message>
    <message>
        <source>Počet vrcholů:</source>
        <translation>Vertices:</translation>
    </message>
    <message>
        <source>Poloměr:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Přírůstek poloměru:</source>
        <translation>Radius increment:</translation>
    </message>
    <message>
        <source>Vzdálenost od pólu:</source>
        <translation>Distance from the pole:</translation>
    </message>
    <message>
        <source>Koeficient stoupání:</source>
        <translation>Growth coefficient:</translation>
    </message>
    <message>
        <source>Body vytvořit jako:</source>
        <translation>Create the points as:</translation>
    </message>
    <message>
        <source>vrcholy (&amp;rovné strany)</source>
        <translation>vertices (&amp;straight sides)</translation>
    </message>
    <message>
        <source>o&amp;blouky</source>
        <translation>&amp;arcs</translation>
    </message>
    <message>
        <source>Ponechte prázdné, pokud si má prvek zachovat současné otočení</source>
        <translation>Leave empty if the element is to keep its current rotation</translation>
    </message>
    <message>
        <source>Otočení prvku [°]:</source>
        <translation>Element rotation [°]:</translation>
    </message>
</context>
<context>
    <name>TNajitTextForm</name>
    <message>
        <source>Najít text</source>
        <translation>Find text</translation>
    </message>
    <message>
        <source>Najít &amp;další</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>&amp;Rozlišovat malá a velká písmena</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>Prohledat:</source>
        <translation>Search in:</translation>
    </message>
    <message>
        <source>textové prvky</source>
        <translation>text elements</translation>
    </message>
    <message>
        <source>inventarizační kódy rostlin</source>
        <translation>plant inventory codes</translation>
    </message>
    <message>
        <source>&amp;Najít:</source>
        <translation>F&amp;ind:</translation>
    </message>
    <message>
        <source>Hledání funguje jen ve vrstvách, které jsou zobrazené a nejsou zamčené.</source>
        <translation>Searching works only in layers that are shown and not locked.</translation>
    </message>
</context>
<context>
    <name>TNastaveniCaryForm</name>
    <message>
        <source>Tloušťka, barva a typ čáry</source>
        <translation>Line thickness, colour and type</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tloušťka čáry:</source>
        <translation>Line thickness:</translation>
    </message>
    <message>
        <source>Podle vrstvy</source>
        <translation>By layer</translation>
    </message>
    <message>
        <source>Podle druhu prvku</source>
        <translation>By element type</translation>
    </message>
    <message>
        <source>Vlastní</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>V měřítku 1 : 100</source>
        <translation>At scale 1 : 100</translation>
    </message>
    <message>
        <source>V měřítku 1 : 50</source>
        <translation>At scale 1 : 50</translation>
    </message>
    <message>
        <source>V měřítku 1 : 200</source>
        <translation>At scale 1 : 200</translation>
    </message>
    <message>
        <source>V měřítku 1 : 500</source>
        <translation>At scale 1 : 500</translation>
    </message>
    <message>
        <source>Barva čáry:</source>
        <translation>Line colour:</translation>
    </message>
    <message>
        <source>Typ čáry:</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>Měřítko čáry:</source>
        <translation>Line scale:</translation>
    </message>
    <message>
        <source>Měřítko je možné nastavit pouze pro prvky výkresu, nikoliv např. pro vrstvu nebo druh prvku.</source>
        <translation>The scale can be set only for elements of the drawing, not for a layer or an element type, for example.</translation>
    </message>
    <message>
        <source>O&amp;bnovit</source>
        <translation>Re&amp;vert</translation>
    </message>
    <message>
        <source>Vzít zpět provedené změny</source>
        <translation>Undo the changes made</translation>
    </message>
</context>
<context>
    <name>TNovinkyForm</name>
    <message>
        <source>Novinky v Tarvolin</source>
        <translation>What's new in Tarvolin</translation>
    </message>
    <message>
        <source>Zobrazit &amp;všechny změny</source>
        <translation>Show &amp;all changes</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Změny v programu Tarvolin:</source>
        <translation>Changes in Tarvolin:</translation>
    </message>
    <message>
        <source>Znaménkem + jsou označeny nové funkce programu, znaménkem - opravy.</source>
        <translation>New features are marked with +, fixes with -.</translation>
    </message>
    <message>
        <source>Při načítání novinek v programu došlo k chybě (%s).</source>
        <translation>An error occurred while loading the program's news (%s).</translation>
    </message>
    <message>
        <source>Verze %d.%.2d z %s</source>
        <translation>Version %d.%.2d from %s</translation>
    </message>
</context>
<context>
    <name>TOchrannaPasmaForm</name>
    <message>
        <source>Ochranná pásma sítí technického vybavení</source>
        <translation>Protection zones of utility networks</translation>
    </message>
    <message>
        <source>Zadejte standardní šířky ochranných pásem pro jednotlivé druhy sítí technického vybavení. Pro konkrétní sítě je možné zadat šířky samostatně přímo ve vlastnostech daného prvku.</source>
        <translation>Enter the standard protection zone widths for each kind of utility network. For a particular network the width can be set separately in the properties of its element.</translation>
    </message>
    <message>
        <source>Zobrazit ochranná pásma na výkrese</source>
        <translation>Show protection zones in the drawing</translation>
    </message>
</context>
<context>
    <name>TOpenGLInfoForm</name>
    <message>
        <source>Informace o OpenGL zobrazení</source>
        <translation>OpenGL display information</translation>
    </message>
    <message>
        <source>Informace o OpenGL nejsou nyní k dispozici - nejprve se přepněte do okna, kde bude OpenGL použito (axonometrie, perspektiva apod.), a poté použijte tento příkaz znovu.</source>
        <translation>OpenGL information is not available now - first switch to a window that uses OpenGL (axonometry, perspective etc.), and then use this command again.</translation>
    </message>
    <message>
        <source>Všeobecné informace o implementaci OpenGL použité pro aktuální okno:</source>
        <translation>General information on the OpenGL implementation used for the current window:</translation>
    </message>
    <message>
        <source>Verze:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Poskytovatel:</source>
        <translation>Vendor:</translation>
    </message>
    <message>
        <source>Způsob zobrazení:</source>
        <translation>Rendering:</translation>
    </message>
    <message>
        <source>hardwarově (rychlejší)</source>
        <translation>hardware (faster)</translation>
    </message>
    <message>
        <source>softwarově (pomalejší)</source>
        <translation>software (slower)</translation>
    </message>
    <message>
        <source>Zdvojená obrazová paměť (umožňuje přepínání obrazu bez problikávání)</source>
        <translation>Double buffering (switches the image without flicker)</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Velikost paměti pro barvy pro jeden obrazový bod:</source>
        <translation>Colour memory per pixel:</translation>
    </message>
    <message>
        <source>Velikost paměti pro hloubku scény pro jeden obrazový bod:</source>
        <translation>Depth memory per pixel:</translation>
    </message>
    <message>
        <source>Velikost paměti pro šablony pro jeden obrazový bod:</source>
        <translation>Stencil memory per pixel:</translation>
    </message>
    <message>
        <source>Verze GLSL:</source>
        <translation>GLSL version:</translation>
    </message>
    <message>
        <source>Podpora funkce PBuffer:</source>
        <translation>PBuffer support:</translation>
    </message>
    <message>
        <source>Grafická karta podporuje PBuffer (využitelný při tisku/exportu):</source>
        <translation>The graphics card supports PBuffer (usable for printing/export):</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TOtoceniPrvkuForm</name>
    <message>
        <source>Otočení prvků</source>
        <translation>Rotate elements</translation>
    </message>
    <message>
        <source>Střed otáčení podle prvků</source>
        <translation>Rotation centre from elements</translation>
    </message>
    <message>
        <source>Určí střed otáčení podle označených prvků</source>
        <translation>Sets the rotation centre from the selected elements</translation>
    </message>
    <message>
        <source>Střed otáčení:</source>
        <translation>Rotation centre:</translation>
    </message>
    <message>
        <source>Střed otáčení - souřadnice X:</source>
        <translation>Rotation centre - X coordinate:</translation>
    </message>
    <message>
        <source>Střed otáčení - souřadnice Y:</source>
        <translation>Rotation centre - Y coordinate:</translation>
    </message>
    <message>
        <source>Úhel otočení [°]:</source>
        <translation>Rotation angle [°]:</translation>
    </message>
    <message>
        <source>Kladné hodnoty otočí prvky doleva (proti směru hodinových ručiček), záporné hodnoty otočí prvky doprava (po směru hodinových ručiček).</source>
        <translation>Positive values rotate the elements to the left (anticlockwise), negative values to the right (clockwise).</translation>
    </message>
    <message>
        <source>Zároveň s prvky otočit (nepůjde vrátit funkcí Zpět):</source>
        <translation>Rotate together with the elements (cannot be undone):</translation>
    </message>
    <message>
        <source>Otočit všechny terénní modelace</source>
        <translation>Rotate all terrain models</translation>
    </message>
</context>
<context>
    <name>TPosunPrvkuForm</name>
    <message>
        <source>Posun prvků</source>
        <translation>Move elements</translation>
    </message>
    <message>
        <source>Posun k počátku</source>
        <translation>Move to origin</translation>
    </message>
    <message>
        <source>Určí posun tak, aby prvky byly umístěny poblíž počátku souřadnic</source>
        <translation>Sets the shift so that the elements lie near the origin of coordinates</translation>
    </message>
    <message>
        <source>Zároveň s prvky posunout i další objekty (posun nepůjde případně vrátit funkcí Zpět):</source>
        <translation>Also move other objects with the elements (the move may not be undoable):</translation>
    </message>
    <message>
        <source>Posunout připojené podklady z CADu (.DXF)</source>
        <translation>Move attached CAD backgrounds (.DXF)</translation>
    </message>
    <message>
        <source>Posunout všechny terénní modelace</source>
        <translation>Move all terrain models</translation>
    </message>
    <message>
        <source>Posun X (vodorovně):</source>
        <translation>Shift X (horizontal):</translation>
    </message>
    <message>
        <source>Kladné hodnoty posunou prvky doprava, záporné doleva.</source>
        <translation>Positive values move the elements right, negative left.</translation>
    </message>
    <message>
        <source>Posun Y (svisle):</source>
        <translation>Shift Y (vertical):</translation>
    </message>
    <message>
        <source>Kladné hodnoty posunou prvky nahoru, záporné dolů.</source>
        <translation>Positive values move the elements up, negative down.</translation>
    </message>
</context>
<context>
    <name>TPoznamkyKProjektuForm</name>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Project notes</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>TTextKPrvkumForm</name>
    <message>
        <source>Text k označeným prvkům</source>
        <translation>Text for selected elements</translation>
    </message>
    <message>
        <source>K označeným prvkům přidat text:</source>
        <translation>Add text to the selected elements:</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
</context>
<context>
    <name>TTexturaVlastniForm</name>
    <message>
        <source>Vlastní textura</source>
        <translation>Custom texture</translation>
    </message>
    <message>
        <source>Soubor, ve kterém bude textura uložena v datové složce programu</source>
        <translation>The file in the program's data folder in which the texture will be stored</translation>
    </message>
    <message>
        <source>Název textury</source>
        <translation>Texture name</translation>
    </message>
    <message>
        <source>Kategorii vyberte ze seznamu již použitých kategorií, nebo napište ručně</source>
        <translation>Choose the category from the list of categories already used, or type one</translation>
    </message>
    <message>
        <source>Zadejte, jaká je skutečná šířka (v metrech) jedné "dlaždice" textury</source>
        <translation>Enter the real width (in metres) of one "tile" of the texture</translation>
    </message>
    <message>
        <source>Skutečná výška (v metrech) jedné "dlaždice" textury</source>
        <translation>The real height (in metres) of one "tile" of the texture</translation>
    </message>
    <message>
        <source>.BMP (větší soubor, kvalitnější)</source>
        <translation>.BMP (larger file, better quality)</translation>
    </message>
    <message>
        <source>.JPG (menší soubor, ztrátová komprese)</source>
        <translation>.JPG (smaller file, lossy compression)</translation>
    </message>
    <message>
        <source>Formát, ve kterém bude textura uložena</source>
        <translation>The format the texture will be stored in</translation>
    </message>
    <message>
        <source>Umístění:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Šířka textury v metrech:</source>
        <translation>Texture width in metres:</translation>
    </message>
    <message>
        <source>Výška textury v metrech:</source>
        <translation>Texture height in metres:</translation>
    </message>
    <message>
        <source>Původní šířka [px]:</source>
        <translation>Original width [px]:</translation>
    </message>
    <message>
        <source>Původní výška [px]:</source>
        <translation>Original height [px]:</translation>
    </message>
    <message>
        <source>Nová šířka [px]:</source>
        <translation>New width [px]:</translation>
    </message>
    <message>
        <source>Nová výška [px]:</source>
        <translation>New height [px]:</translation>
    </message>
    <message>
        <source>Původní umístění:</source>
        <translation>Original location:</translation>
    </message>
    <message>
        <source>Uložit ve formátu:</source>
        <translation>Save as format:</translation>
    </message>
    <message>
        <source>Otevření obrázku</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Šířka (%0:d) i výška (%1:d) textury v pixelech musí být v rozmezí od 8 do 8192.</source>
        <translation>Both the width (%0:d) and height (%1:d) of the texture in pixels must be between 8 and 8192.</translation>
    </message>
    <message>
        <source>Umístění, název, kategorie i šířka musí být vyplněny.</source>
        <translation>Location, name, category and width must all be filled in.</translation>
    </message>
    <message>
        <source>Převod obrázku do cílové složky a zvoleného formátu se nezdařil.</source>
        <translation>Converting the image into the target folder and chosen format failed.</translation>
    </message>
    <message>
        <source>Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie "%0:s", název "%1:s").</source>
        <translation>You have already added the texture you are trying to add (category "%0:s", name "%1:s").</translation>
    </message>
</context>
<context>
    <name>TVrstvaForm</name>
    <message>
        <source>Nastavení vrstvy</source>
        <translation>Layer settings</translation>
    </message>
    <message>
        <source>&amp;Název vrstvy:</source>
        <translation>Layer &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Povolit zobrazení</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Vrstva je &amp;zamčená</source>
        <translation>Layer is &amp;locked</translation>
    </message>
    <message>
        <source>Vrstva je uspaná</source>
        <translation>Layer is dormant</translation>
    </message>
    <message>
        <source>Zapněte, pokud mají být prvky této vrstvy zobrazené. Vypnutím zobrazení prvky této vrstvy skryjete, což může pomoci zpřehlednit výkres (vypnutím závlah, sítí apod.).</source>
        <translation>Turn on if the elements of this layer are to be shown. Turning it off hides them, which can make the drawing clearer (hiding irrigation, networks etc.).</translation>
    </message>
    <message>
        <source>Prvky v zamčených vrstvách není možné označit. Zamčení je vhodné použít pro vrstvy, se kterými momentálně nepotřebujete pracovat (výchozí situace apod.).</source>
        <translation>Elements in locked layers cannot be selected. Lock the layers you do not need to work with at the moment (the existing site etc.).</translation>
    </message>
    <message>
        <source>Uspané vrstvy nepodléhají hromadné změně zobrazení či uzamčení, řadí se na konec seznamu. Je možné je využít pro trvalejší odložení prvků.</source>
        <translation>Dormant layers are left out of bulk showing, hiding and locking and go to the end of the list. Use them to put elements aside for longer.</translation>
    </message>
    <message>
        <source>&amp;Upravit čáru...</source>
        <translation>&amp;Edit line...</translation>
    </message>
    <message>
        <source>Název vrstvy musí být vyplněn.</source>
        <translation>The layer name must be filled in.</translation>
    </message>
</context>
<context>
    <name>TVrstvyAkcePriMazaniForm</name>
    <message>
        <source>Odstranění vrstvy</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Vrstva, kterou odstraňujete, není prázdná. Prosím vyberte, co se má provést s prvky, které tato vrstva obsahuje:</source>
        <translation>The layer you are deleting is not empty. Please choose what to do with the elements it contains:</translation>
    </message>
    <message>
        <source>Odstraňovaná vrstva:</source>
        <translation>Layer to delete:</translation>
    </message>
    <message>
        <source>prvky o&amp;dstranit</source>
        <translation>&amp;delete the elements</translation>
    </message>
    <message>
        <source>prvky &amp;přesunout do jiné vrstvy:</source>
        <translation>&amp;move the elements to another layer:</translation>
    </message>
</context>
<context>
    <name>TVrstvyForm</name>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Definice vrstev</source>
        <translation>Layer definitions</translation>
    </message>
    <message>
        <source>Název vrstvy</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zamknout</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Uspat</source>
        <translation>Dormant</translation>
    </message>
    <message>
        <source>Počet prvků</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Pracovní vrstva:</source>
        <translation>Working layer:</translation>
    </message>
    <message>
        <source>Najít:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Hledaný název vrstvy (F4)</source>
        <translation>Layer name to find (F4)</translation>
    </message>
    <message>
        <source>Nastavení viditelnosti vrstev</source>
        <translation>Layer visibility</translation>
    </message>
    <message>
        <source>Výběr vrstvy</source>
        <translation>Choose layer</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>- žádná vrstva -</source>
        <translation>- no layer -</translation>
    </message>
    <message>
        <source>&amp;Zobrazit</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení vrstvy</source>
        <translation>Show / hide the layer</translation>
    </message>
    <message>
        <source>Za&amp;mknout</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>Zamknout / odemknout vrstvu</source>
        <translation>Lock / unlock the layer</translation>
    </message>
    <message>
        <source>Uspat / neuspat vrstvu</source>
        <translation>Make the layer dormant / active</translation>
    </message>
    <message>
        <source>&amp;Přidat...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>Přidat novou vrstvu</source>
        <translation>Add a new layer</translation>
    </message>
    <message>
        <source>Přidat kopii...</source>
        <translation>Add copy...</translation>
    </message>
    <message>
        <source>Přidat kopii vrstvy a jejích prvků</source>
        <translation>Add a copy of the layer and its elements</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Upravit vlastnosti vrstvy</source>
        <translation>Edit the layer's properties</translation>
    </message>
    <message>
        <source>Odstran&amp;it</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Odstranit označenou vrstvu</source>
        <translation>Delete the selected layer</translation>
    </message>
    <message>
        <source>&amp;Nastavit jako pracovní</source>
        <translation>Set as &amp;working</translation>
    </message>
    <message>
        <source>Nastavit označenou vrstvu jako pracovní</source>
        <translation>Set the selected layer as the working layer</translation>
    </message>
    <message>
        <source>Žá&amp;dná pracovní vrstva</source>
        <translation>&amp;No working layer</translation>
    </message>
    <message>
        <source>Nastavit, že žádná vrstva není pracovní (pak není možné přidávat do projektu nové prvky)</source>
        <translation>Set no layer as the working layer (new elements cannot then be added to the project)</translation>
    </message>
    <message>
        <source>Zobrazení podle projektu</source>
        <translation>Visibility as in project</translation>
    </message>
    <message>
        <source>Povolit / zakázat zobrazení vrstev stejně, jako je nastaveno u celého projektu</source>
        <translation>Show / hide the layers as set for the whole project</translation>
    </message>
    <message>
        <source>Zobrazení podle tisku...</source>
        <translation>Visibility as in print...</translation>
    </message>
    <message>
        <source>Povolit / zakázat zobrazení vrstev stejně, jako je nastaveno u některého rozvržení tisku</source>
        <translation>Show / hide the layers as set for one of the print layouts</translation>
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
        <source>Zvýraznění - žádné</source>
        <translation>Highlight - none</translation>
    </message>
    <message>
        <source>Zvýraznění - %1</source>
        <translation>Highlight - %1</translation>
    </message>
    <message>
        <source>%1 barva</source>
        <translation>%1 colour</translation>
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
        <source>Seřadit od A do Z</source>
        <translation>Sort A to Z</translation>
    </message>
    <message>
        <source>Seřadit vzestupně podle názvu (od A do Z, uspané na konec)</source>
        <translation>Sort by name ascending (A to Z, dormant at the end)</translation>
    </message>
    <message>
        <source>Seřadit od Z do A</source>
        <translation>Sort Z to A</translation>
    </message>
    <message>
        <source>Seřadit sestupně podle názvu (od Z do A, uspané na konec)</source>
        <translation>Sort by name descending (Z to A, dormant at the end)</translation>
    </message>
    <message>
        <source>Uspané přesunout na konec</source>
        <translation>Dormant to the end</translation>
    </message>
    <message>
        <source>Zařadit uspané vrstvy na konec seznamu</source>
        <translation>Move the dormant layers to the end of the list</translation>
    </message>
    <message>
        <source>Pořadí - první dospod</source>
        <translation>Order - first at the bottom</translation>
    </message>
    <message>
        <source>Pořadí kreslení prvků v půdorysu podle pořadí vrstev - prvky první vrstvy budou vespodu, prvky poslední vrstvy navrchu</source>
        <translation>Drawing order of the plan's elements by layer order - the first layer's elements at the bottom, the last layer's on top</translation>
    </message>
    <message>
        <source>Pořadí - první navrch</source>
        <translation>Order - first on top</translation>
    </message>
    <message>
        <source>Pořadí kreslení prvků v půdorysu podle pořadí vrstev - prvky první vrstvy budou navrchu, prvky poslední vrstvy vespodu</source>
        <translation>Drawing order of the plan's elements by layer order - the first layer's elements on top, the last layer's at the bottom</translation>
    </message>
    <message>
        <source>Zobrazit všechny vrstvy</source>
        <translation>Show all layers</translation>
    </message>
    <message>
        <source>Zobrazit všechny vrstvy (kromě uspaných)</source>
        <translation>Show all layers (except dormant ones)</translation>
    </message>
    <message>
        <source>Skrýt všechny vrstvy</source>
        <translation>Hide all layers</translation>
    </message>
    <message>
        <source>Skrýt všechny vrstvy (kromě uspaných)</source>
        <translation>Hide all layers (except dormant ones)</translation>
    </message>
    <message>
        <source>Zamknout všechny vrstvy</source>
        <translation>Lock all layers</translation>
    </message>
    <message>
        <source>Zamknout všechny vrstvy (kromě uspaných)</source>
        <translation>Lock all layers (except dormant ones)</translation>
    </message>
    <message>
        <source>Odemknout všechny vrstvy</source>
        <translation>Unlock all layers</translation>
    </message>
    <message>
        <source>Odemknout všechny vrstvy (kromě uspaných)</source>
        <translation>Unlock all layers (except dormant ones)</translation>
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
        <source>Vybrané rozvržení tisku nemá nastaveno, které vrstvy jsou viditelné (používá nastavení platné pro celý projekt).</source>
        <translation>The chosen print layout does not set which layers are visible (it uses the settings of the whole project).</translation>
    </message>
    <message>
        <source>Opravdu chcete vrstvy seřadit abecedně podle názvu? Uspané vrstvy budou na konci seznamu.</source>
        <translation>Do you really want to sort the layers alphabetically by name? Dormant layers will be at the end of the list.</translation>
    </message>
    <message>
        <source>Projekt neobsahuje žádnou uspanou vrstvu.</source>
        <translation>The project has no dormant layer.</translation>
    </message>
    <message>
        <source>Opravdu chcete všechny uspané vrstvy (celkem %d) zařadit na konec seznamu?</source>
        <translation>Do you really want to move all dormant layers (%d in all) to the end of the list?</translation>
    </message>
    <message>
        <source>Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je první v seznamu, budou přesunuty navrch, prvky poslední vrstvy dospodu. Pořadí prvků v rámci jedné vrstvy se nezmění.</source>
        <translation>Do you really want to change the drawing order of all elements in the plan? The elements of the first layer in the list will be moved to the top, those of the last layer to the bottom. The order of elements within a layer does not change.</translation>
    </message>
    <message>
        <source>Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je první v seznamu, budou přesunuty dospodu, prvky poslední vrstvy navrch. Pořadí prvků v rámci jedné vrstvy se nezmění.</source>
        <translation>Do you really want to change the drawing order of all elements in the plan? The elements of the first layer in the list will be moved to the bottom, those of the last layer to the top. The order of elements within a layer does not change.</translation>
    </message>
    <message>
        <source> - kopie</source>
        <translation> - copy</translation>
    </message>
    <message>
        <source>Vrstva č. 1 nemůže být odstraněna.</source>
        <translation>Layer no. 1 cannot be deleted.</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit vrstvu č. %d (%s)? Počet prvků v této vrstvě: %d<byte value="xd" />
<byte value="xd" />
Tuto operaci nelze vzít zpět. Po odstranění vrstvy nebude navíc možné vzít zpět ani předchozí operace.</source>
        <translation>Do you really want to delete layer no. %d (%s)? Elements in this layer: %d<byte value="xd" />
<byte value="xd" />
This operation cannot be undone. After deleting a layer, not even earlier operations can be undone.</translation>
    </message>
    <message>
        <source>Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní vrstva.</source>
        <translation>Because you have just deleted the working layer, no working layer is now chosen.</translation>
    </message>
</context>
<context>
    <name>TVyberBarvyForm</name>
    <message>
        <source>Výběr barvy</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Odstín (barevný tón)</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sytost</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Jas</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Odstín, sytost, jas:</source>
        <translation>Hue, saturation, brightness:</translation>
    </message>
    <message>
        <source>Červená, zelená, modrá:</source>
        <translation>Red, green, blue:</translation>
    </message>
    <message>
        <source>Naposledy použité barvy:</source>
        <translation>Recently used colours:</translation>
    </message>
    <message>
        <source>&amp;Vybraná barva:</source>
        <translation>C&amp;hosen colour:</translation>
    </message>
    <message>
        <source>&amp;Bez barvy</source>
        <translation>&amp;No colour</translation>
    </message>
    <message>
        <source>Bude použita přibližná barva (vybraný prvek podporuje jen barvy z pevné palety v horní části okna).</source>
        <translation>The nearest colour will be used (the selected element supports only the colours of the fixed palette at the top of the window).</translation>
    </message>
</context>
<context>
    <name>TVyberKategoriiPrvkuForm</name>
    <message>
        <source>Výběr prvků podle kategorie</source>
        <translation>Select elements by category</translation>
    </message>
    <message>
        <source>Vybrat prvky z vrstev:</source>
        <translation>Select elements from layers:</translation>
    </message>
    <message>
        <source>Žádný prvek nebyl nalezen.</source>
        <translation>No element was found.</translation>
    </message>
</context>
<context>
    <name>TVzhledVelkyForm</name>
    <message>
        <source>Zvětšený vzhled rostliny</source>
        <translation>Enlarged plant appearance</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TVzorBezPaneluOkForm</name>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TZmenaVelikostiForm</name>
    <message>
        <source>Změna velikosti vybraných prvků</source>
        <translation>Resize selected elements</translation>
    </message>
    <message>
        <source>Zvětšení/zmenšení [%]:</source>
        <translation>Enlarge/reduce [%]:</translation>
    </message>
    <message>
        <source>Zadanou hodnotu zvětšení/zmenšení (%f %%) nelze použít.</source>
        <translation>The enlargement/reduction entered (%f %%) cannot be used.</translation>
    </message>
</context>
<context>
    <name>TZmenaVelikostiPrvkuForm</name>
    <message>
        <source>Změna velikosti prvků</source>
        <translation>Resize elements</translation>
    </message>
    <message>
        <source>Koeficient se vypočítá z původní a nové velikosti, ale můžete ho zadat i ručne</source>
        <translation>The coefficient is calculated from the original and new size, but you can also enter it by hand</translation>
    </message>
    <message>
        <source>Zároveň s prvky změnit velikost i dalších objektů (změna velikosti nepůjde případně vrátit funkcí Zpět):</source>
        <translation>Also resize other objects with the elements (the resizing may not be undoable):</translation>
    </message>
    <message>
        <source>Změnit velikost připojených podkladů z CADu (.DXF)</source>
        <translation>Resize attached CAD backgrounds (.DXF)</translation>
    </message>
    <message>
        <source>Změnit velikost všech terénních modelací</source>
        <translation>Resize all terrain models</translation>
    </message>
    <message>
        <source>Původní velikost:</source>
        <translation>Original size:</translation>
    </message>
    <message>
        <source>Nová velikost:</source>
        <translation>New size:</translation>
    </message>
    <message>
        <source>Koeficient:</source>
        <translation>Coefficient:</translation>
    </message>
    <message>
        <source>Hodnota (desetinné číslo) je chybně zadána.</source>
        <translation>The value (decimal number) is not valid.</translation>
    </message>
</context>
<context>
    <name>TerenPrurez</name>
    <message>
        <source>Průřez *</source>
        <translation>Section *</translation>
    </message>
    <message>
        <source>Kóta terénu [m]</source>
        <translation>Terrain level [m]</translation>
    </message>
    <message>
        <source>Srovnávací rovina</source>
        <translation>Datum plane</translation>
    </message>
    <message>
        <source>Staničení [m]</source>
        <translation>Chainage [m]</translation>
    </message>
    <message>
        <source>Délka úseku [m]</source>
        <translation>Segment length [m]</translation>
    </message>
    <message>
        <source>Sklon úseku [%]</source>
        <translation>Segment slope [%]</translation>
    </message>
    <message>
        <source>Úsek průřezu %1 je zadán dvakrát.</source>
        <translation>Section segment %1 is given twice.</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>%d rok</source>
        <translation>%d year</translation>
    </message>
    <message>
        <source>%d roky</source>
        <translation>%d years</translation>
    </message>
    <message>
        <source>%d let</source>
        <translation>%d years</translation>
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
    <name>TfrBarevneSchemaFrame</name>
    <message>
        <source>&amp;Barva pracovní plochy</source>
        <translation>&amp;Workspace colour</translation>
    </message>
    <message>
        <source>Barva &amp;vybraných prvků</source>
        <translation>&amp;Selected elements colour</translation>
    </message>
    <message>
        <source>Barva normálních bodů</source>
        <translation>Normal points colour</translation>
    </message>
    <message>
        <source>Barva bodů určených jen pro přesun</source>
        <translation>Move-only points colour</translation>
    </message>
    <message>
        <source>Barva vybraného bodu</source>
        <translation>Selected point colour</translation>
    </message>
    <message>
        <source>&amp;Barva vodicích čar</source>
        <translation>&amp;Guide lines colour</translation>
    </message>
    <message>
        <source>Obnovit výchozí hodnoty</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Obnovit výchozí hodnoty všech barev</source>
        <translation>Restore the default values of all colours</translation>
    </message>
</context>
<context>
    <name>TfrFotografieRostlinyFrame</name>
    <message>
        <source>Zobrazit předchozí fotografie</source>
        <translation>Show previous photos</translation>
    </message>
    <message>
        <source>Zobrazit další fotografie</source>
        <translation>Show next photos</translation>
    </message>
    <message>
        <source>&amp;Kopírovat do schránky</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
</context>
<context>
    <name>TfrKrytiFrame</name>
    <message>
        <source>Krytí [%]:</source>
        <translation>Opacity [%]:</translation>
    </message>
    <message>
        <source>Krytí (0 % - 100 %)</source>
        <translation>Opacity (0 % - 100 %)</translation>
    </message>
</context>
<context>
    <name>TfrMaterialFrame</name>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Přidat vlastní texturu</source>
        <translation>Add a custom texture</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Upravit vlastní texturu</source>
        <translation>Edit the custom texture</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Odstranit vlastní texturu</source>
        <translation>Delete the custom texture</translation>
    </message>
    <message>
        <source>Nastavit 50% velikost</source>
        <translation>Set 50% size</translation>
    </message>
    <message>
        <source>Nastavit standardní velikost</source>
        <translation>Set standard size</translation>
    </message>
    <message>
        <source>Nastavit 150% velikost</source>
        <translation>Set 150% size</translation>
    </message>
    <message>
        <source>Zobrazit webové stránky výrobku</source>
        <translation>Show the product's web page</translation>
    </message>
    <message>
        <source>Informace o výrobci</source>
        <translation>Manufacturer information</translation>
    </message>
    <message>
        <source>Zvětšit náhledy textur</source>
        <translation>Larger texture previews</translation>
    </message>
    <message>
        <source>Zmenšit náhledy textur</source>
        <translation>Smaller texture previews</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Barvy</source>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>&amp;Standardní textura</source>
        <translation>&amp;Standard texture</translation>
    </message>
    <message>
        <source>&amp;Vlastní textura</source>
        <translation>C&amp;ustom texture</translation>
    </message>
    <message>
        <source>Měřítko:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Otočení [°]:</source>
        <translation>Rotation [°]:</translation>
    </message>
    <message>
        <source>Šrafování:</source>
        <translation>Hatch:</translation>
    </message>
    <message>
        <source>Barva popředí</source>
        <translation>Foreground colour</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Malé šedé čtverečky znázorňují průhlednost (když je barva pozadí "bez barvy").</source>
        <translation>Small grey squares show transparency (when the background colour is "no colour").</translation>
    </message>
    <message>
        <source>Použít upřesňující nastavení textury:</source>
        <translation>Use fine texture settings:</translation>
    </message>
    <message>
        <source>Odstín:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Zrušit úpravu odstínu</source>
        <translation>Reset the hue</translation>
    </message>
    <message>
        <source>Sytost:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Zrušit úpravu sytosti</source>
        <translation>Reset the saturation</translation>
    </message>
    <message>
        <source>Jas:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Zrušit úpravu jasu</source>
        <translation>Reset the brightness</translation>
    </message>
    <message>
        <source>Ukázka:</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>Naposledy použité:</source>
        <translation>Recently used:</translation>
    </message>
    <message>
        <source>Klepnutím můžete materiál vybrat (popř. poklepáním jej rovnou použít)</source>
        <translation>Click to choose a material (or double-click to use it at once)</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>chyba při načítání</source>
        <translation>loading error</translation>
    </message>
    <message>
        <source> (textura %0:.2n x %1:.2n m, %2:d x %3:d px)</source>
        <translation> (texture %0:.2n x %1:.2n m, %2:d x %3:d px)</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit vlastní texturu (soubor %0:s bude smazán)? Textura je v kategorii "%1:s" pod názvem "%2:s".</source>
        <translation>Do you really want to delete the custom texture (the file %0:s will be deleted)? The texture is in the category "%1:s" under the name "%2:s".</translation>
    </message>
</context>
<context>
    <name>TfrMaterialUkazkaFrame</name>
    <message>
        <source>Materiál...</source>
        <translation>Material...</translation>
    </message>
</context>
<context>
    <name>TfrTypCary</name>
    <message>
        <source>Plná čára</source>
        <translation>Solid line</translation>
    </message>
</context>
<context>
    <name>TfrVrstvyFrame</name>
    <message>
        <source>Název vrstvy</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <source>Zvýraznění</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zamknout</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Vybrat vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Vybrat všechny vrstvy</source>
        <translation>Select all layers</translation>
    </message>
    <message>
        <source>Zrušit výběr</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Zrušit výběr všech vrstev</source>
        <translation>Deselect all layers</translation>
    </message>
    <message>
        <source>Najít:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>zobrazená</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>skrytá</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>zamčená</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>odemčená</source>
        <translation>unlocked</translation>
    </message>
</context>
<context>
    <name>TfrZakonceniCary</name>
    <message>
        <source>Žádná značka</source>
        <translation>No marker</translation>
    </message>
    <message>
        <source>Šipka 25° plná</source>
        <translation>Arrow 25° filled</translation>
    </message>
    <message>
        <source>Šipka 25° prázdná </source>
        <translation>Arrow 25° hollow </translation>
    </message>
    <message>
        <source>Šipka 25° prázdná s čarou</source>
        <translation>Arrow 25° hollow with line</translation>
    </message>
    <message>
        <source>Šipka 25° otevřená</source>
        <translation>Arrow 25° open</translation>
    </message>
    <message>
        <source>Tečka plná</source>
        <translation>Dot filled</translation>
    </message>
    <message>
        <source>Tečka prázdná</source>
        <translation>Dot hollow</translation>
    </message>
    <message>
        <source>Tečka prázdná s čarou</source>
        <translation>Dot hollow with line</translation>
    </message>
    <message>
        <source>Čárka slabá</source>
        <translation>Tick thin</translation>
    </message>
    <message>
        <source>Čárka silná</source>
        <translation>Tick thick</translation>
    </message>
    <message>
        <source>Šipka 45° plná</source>
        <translation>Arrow 45° filled</translation>
    </message>
    <message>
        <source>Šipka 45° prázdná </source>
        <translation>Arrow 45° hollow </translation>
    </message>
    <message>
        <source>Šipka 45° prázdná s čarou</source>
        <translation>Arrow 45° hollow with line</translation>
    </message>
    <message>
        <source>Šipka 45° otevřená</source>
        <translation>Arrow 45° open</translation>
    </message>
    <message>
        <source>Čtverec plný</source>
        <translation>Square filled</translation>
    </message>
    <message>
        <source>Čtverec prázdný</source>
        <translation>Square hollow</translation>
    </message>
    <message>
        <source>Čtverec prázdný s čarou</source>
        <translation>Square hollow with line</translation>
    </message>
    <message>
        <source>Kosý čtverec plný</source>
        <translation>Diamond filled</translation>
    </message>
    <message>
        <source>Kosý čtverec prázdný</source>
        <translation>Diamond hollow</translation>
    </message>
    <message>
        <source>Kosý čtverec prázdný s čarou</source>
        <translation>Diamond hollow with line</translation>
    </message>
</context>
<context>
    <name>TfrZaokrouhlovaniFrame</name>
    <message>
        <source>Napište např. 10, chcete-li zaokrouhlovat na násobky 10, apod.</source>
        <translation>Type e.g. 10 to round to multiples of 10, and so on.</translation>
    </message>
    <message>
        <source>statisticky ("5 na sudou")</source>
        <translation>statistically ("5 to even")</translation>
    </message>
    <message>
        <source>vždy směrem nahoru</source>
        <translation>always up</translation>
    </message>
    <message>
        <source>vždy směrem dolů</source>
        <translation>always down</translation>
    </message>
    <message>
        <source>matematicky ("od 5 nahoru")</source>
        <translation>mathematically ("5 and up")</translation>
    </message>
    <message>
        <source>Zaokrouhlit na násobky čísla:</source>
        <translation>Round to multiples of:</translation>
    </message>
    <message>
        <source>Způsob:</source>
        <translation>Method:</translation>
    </message>
</context>
<context>
    <name>TvaryVdf</name>
    <message>
        <source>Soubor s tvarem dřeviny %s je zřejmě poškozen.</source>
        <translation>The woody plant shape file %s seems to be damaged.</translation>
    </message>
    <message>
        <source>Nemohu otevřít soubor %s - tvary dřevin pro 3D zobrazení nebudou načteny.</source>
        <translation>Cannot open the file %s - woody plant shapes for the 3D view will not be loaded.</translation>
    </message>
</context>
<context>
    <name>Uhly</name>
    <message>
        <source>Neplatná operace s reálným číslem</source>
        <translation>Invalid floating-point operation</translation>
    </message>
</context>
<context>
    <name>UpravyBoduTerenu</name>
    <message>
        <source>Výkres neobsahuje žádné pomocné body terénu.</source>
        <translation>The drawing contains no auxiliary terrain points.</translation>
    </message>
    <message>
        <source>Počet pomocných bodů terénu: %d. Chcete je všechny převést na platné body?</source>
        <translation>Auxiliary terrain points: %d. Do you want to convert them all to valid points?</translation>
    </message>
</context>
<context>
    <name>VlastniData</name>
    <message>
        <source>Nelze vytvořit soubor "%1". %2</source>
        <translation>The file "%1" cannot be created. %2</translation>
    </message>
    <message>
        <source>Soubor "%1" z dřívější verze programu byl přesunut do "%2".</source>
        <translation>The file "%1" from an earlier version of the program was moved to "%2".</translation>
    </message>
</context>
<context>
    <name>VstupniDotaz</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Vyjimky</name>
    <message>
        <source>Operace se nezdařila</source>
        <translation>The operation failed</translation>
    </message>
</context>
<context>
    <name>Vyrazy</name>
    <message>
        <source>Chyba při zpracování matematického výrazu "%0:s": %1:s</source>
        <translation>Error evaluating the mathematical expression "%0:s": %1:s</translation>
    </message>
    <message>
        <source>oddělovač uvnitř čísla není na místě</source>
        <translation>misplaced separator inside a number</translation>
    </message>
    <message>
        <source>výsledek není konečné číslo (dělení nulou nebo přetečení)</source>
        <translation>the result is not a finite number (division by zero or overflow)</translation>
    </message>
</context>
<context>
    <name>WmsUtil</name>
    <message>
        <source>Odpověd WMS serveru:<byte value="xd" />%s</source>
        <translation>WMS server answer:<byte value="xd" />%s</translation>
    </message>
    <message>
        <source>Vrstvy mapového serveru jsou vnořené příliš hluboko.</source>
        <translation>The map server's layers are nested too deep.</translation>
    </message>
    <message>
        <source>Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách (požadavek: %s).</source>
        <translation>Could not connect to the WMS server and get information about the maps it provides (request: %s).</translation>
    </message>
    <message>
        <source>Zjišťují se informace o mapách WMS serveru %1...</source>
        <translation>Getting map information from the WMS server %1...</translation>
    </message>
    <message>
        <source>Odpověď serveru není platný dokument XML: %1.</source>
        <translation>The server's answer is not a valid XML document: %1.</translation>
    </message>
    <message>
        <source>Dokument nemá kořenový prvek.</source>
        <translation>The document has no root element.</translation>
    </message>
    <message>
        <source>Chyba "%0:s" při zpracování informací o mapách.<byte value="xd" /><byte value="xd" />%1:s</source>
        <translation>Error "%0:s" while processing the map information.<byte value="xd" /><byte value="xd" />%1:s</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>Uložení tabulky (tabulkový program není k dispozici)</source>
        <translation>Save table (no spreadsheet program is available)</translation>
    </message>
    <message>
        <source>Sešit MS Excel (*.xlsx)</source>
        <translation>MS Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Do složky %s nelze zapsat tabulku.</source>
        <translation>A table cannot be written to the folder %s.</translation>
    </message>
    <message>
        <source>Tabulku nelze vytvořit.</source>
        <translation>The table cannot be created.</translation>
    </message>
    <message>
        <source>Tabulku nelze zapsat: %s</source>
        <translation>The table cannot be written: %s</translation>
    </message>
    <message>
        <source>Soubor %s nelze zapsat: %s</source>
        <translation>The file %s cannot be written: %s</translation>
    </message>
</context>
<context>
    <name>XmlDom</name>
    <message>
        <source>bez chyby</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>soubor nebyl nalezen</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>chyba při čtení</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>nerozpoznaná značka</source>
        <translation>unrecognised tag</translation>
    </message>
    <message>
        <source>chybná instrukce pro zpracování</source>
        <translation>invalid processing instruction</translation>
    </message>
    <message>
        <source>chybný komentář</source>
        <translation>invalid comment</translation>
    </message>
    <message>
        <source>chybná sekce CDATA</source>
        <translation>invalid CDATA section</translation>
    </message>
    <message>
        <source>chybná deklarace typu dokumentu</source>
        <translation>invalid document type declaration</translation>
    </message>
    <message>
        <source>chybný text prvku</source>
        <translation>invalid element text</translation>
    </message>
    <message>
        <source>chybná počáteční značka prvku</source>
        <translation>invalid element start tag</translation>
    </message>
    <message>
        <source>chybný atribut</source>
        <translation>invalid attribute</translation>
    </message>
    <message>
        <source>chybná koncová značka prvku</source>
        <translation>invalid element end tag</translation>
    </message>
    <message>
        <source>koncová značka neodpovídá počáteční</source>
        <translation>end tag does not match the start tag</translation>
    </message>
    <message>
        <source>dokument neobsahuje žádný prvek</source>
        <translation>the document contains no element</translation>
    </message>
    <message>
        <source>vnitřní chyba čtení</source>
        <translation>internal read error</translation>
    </message>
    <message>
        <source>%1 (pozice %2)</source>
        <translation>%1 (position %2)</translation>
    </message>
</context>
<context>
    <name>Zarizeni</name>
    <message>
        <source>Operaci nelze dokončit, protože operační systém neposkytnul potřebnou podporu (kreslicí zařízení).</source>
        <translation>The operation cannot be completed because the operating system did not provide the support needed (drawing device).</translation>
    </message>
</context>
<context>
    <name>Zpravy</name>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>tBodTerenu</name>
    <message>
        <source>Výška %f</source>
        <translation>Height %f</translation>
    </message>
    <message>
        <source>Číslo bodu: %d</source>
        <translation>Point number: %d</translation>
    </message>
</context>
<context>
    <name>tConfig</name>
    <message>
        <source>Soubor s nastavením programu "%s" je poškozený nebo nemá známý formát (%s). Platí výchozí nastavení, soubor se přepíše až při uložení nastavení.</source>
        <translation>The program settings file "%s" is damaged or in an unknown format (%s). The default settings apply; the file will be overwritten only when the settings are saved.</translation>
    </message>
    <message>
        <source>Soubor s nastavením programu "%s" je poškozený nebo nemá známý formát (%s). Platí výchozí nastavení; původní soubor je uschován jako "%s".</source>
        <translation>The program settings file "%s" is damaged or in an unknown format (%s). The default settings apply; the original file is kept as "%s".</translation>
    </message>
    <message>
        <source>Nelze vytvořit složku "%s".</source>
        <translation>The folder "%s" cannot be created.</translation>
    </message>
    <message>
        <source>Nelze vytvořit soubor "%s". %s</source>
        <translation>The file "%s" cannot be created. %s</translation>
    </message>
    <message>
        <source>Nelze zapsat soubor "%s". %s</source>
        <translation>The file "%s" cannot be written. %s</translation>
    </message>
    <message>
        <source>Nepodařilo se uložit konfiguraci do souboru "%s" (%s), nastavení proto zůstane v platnosti jen do ukončení aplikace.</source>
        <translation>The configuration could not be saved to the file "%s" (%s), so the settings will stay in force only until the program ends.</translation>
    </message>
    <message>
        <source>Neznámá verze konfigurace %1</source>
        <translation>Unknown configuration version %1</translation>
    </message>
</context>
<context>
    <name>tDxf</name>
    <message>
        <source>Nelze otevřít soubor "%1". %2</source>
        <translation>The file "%1" cannot be opened. %2</translation>
    </message>
    <message>
        <source>Chyba při mapování souboru s podkladem do paměti.</source>
        <translation>Error mapping the background file into memory.</translation>
    </message>
    <message>
        <source>Při načítání DXF došlo k chybě (%0:s). Pozice ve vstupním souboru: %1:d B, řádek %2:d.</source>
        <translation>An error occurred while loading the DXF (%0:s). Position in the input file: %1:d B, line %2:d.</translation>
    </message>
    <message>
        <source>Chyba při otevírání souboru ve formátu DXF</source>
        <translation>Error opening the DXF file</translation>
    </message>
</context>
<context>
    <name>tDxfEntities</name>
    <message>
        <source>Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = %1</source>
        <translation>An error occurred while loading DXF from the internal format - unknown internal entity, ID = %1</translation>
    </message>
</context>
<context>
    <name>tDxfFile</name>
    <message>
        <source>Podklad ve formátu DXF</source>
        <translation>DXF background</translation>
    </message>
</context>
<context>
    <name>tDxfHotoveObjekty</name>
    <message>
        <source>Soubor %s nelze otevřít: %s</source>
        <translation>The file %s cannot be opened: %s</translation>
    </message>
</context>
<context>
    <name>tDxfInternalReader</name>
    <message>
        <source>Soubor neobsahuje očekávaná data</source>
        <translation>The file does not contain the expected data</translation>
    </message>
</context>
<context>
    <name>tGlCanvas</name>
    <message>
        <source>Chyba při použití OpenGL - nepodařilo se vytvořit "rendering context".</source>
        <translation>OpenGL error - the "rendering context" could not be created.</translation>
    </message>
</context>
<context>
    <name>tHoupacka</name>
    <message>
        <source>Délka %f</source>
        <translation>Length %f</translation>
    </message>
</context>
<context>
    <name>tHranice</name>
    <message>
        <source>Pozemek</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>plocha %.2f m²</source>
        <translation>area %.2f m²</translation>
    </message>
    <message>
        <source>obvod %.2f m</source>
        <translation>perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tInfoOknaObj</name>
    <message>
        <source>půdorys</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>rozvržení</source>
        <translation>layout</translation>
    </message>
    <message>
        <source>terén</source>
        <translation>terrain</translation>
    </message>
    <message>
        <source>Neznámý druh okna (%d).</source>
        <translation>Unknown window type (%d).</translation>
    </message>
    <message>
        <source>axonometrie</source>
        <translation>axonometry</translation>
    </message>
    <message>
        <source>perspektiva</source>
        <translation>perspective</translation>
    </message>
</context>
<context>
    <name>tInformaceOPocitaci</name>
    <message>
        <source>Diagnostické informace nelze přečíst: %1.</source>
        <translation>The diagnostic information cannot be read: %1.</translation>
    </message>
</context>
<context>
    <name>tJinaStavba</name>
    <message>
        <source>Délka %f, šířka %f, výšky %f a %f</source>
        <translation>Length %f, width %f, heights %f and %f</translation>
    </message>
    <message>
        <source>plocha %.2f m²</source>
        <translation>area %.2f m²</translation>
    </message>
    <message>
        <source>obvod %.2f m</source>
        <translation>perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tKolotoc</name>
    <message>
        <source>Průměr %f</source>
        <translation>Diameter %f</translation>
    </message>
</context>
<context>
    <name>tKos</name>
    <message>
        <source>Výška %f, průměr %f</source>
        <translation>Height %f, diameter %f</translation>
    </message>
    <message>
        <source>Výška %f, šířka %f, délka %f</source>
        <translation>Height %f, width %f, length %f</translation>
    </message>
</context>
<context>
    <name>tLampa</name>
    <message>
        <source>Výška %f, průměr %f</source>
        <translation>Height %f, diameter %f</translation>
    </message>
</context>
<context>
    <name>tLavicka</name>
    <message>
        <source>Délka %f, šířka %f, výška %f</source>
        <translation>Length %f, width %f, height %f</translation>
    </message>
</context>
<context>
    <name>tMyLocationObject</name>
    <message>
        <source>Služba pro zjištění polohy (GPS) není v tomto počítači dostupná.</source>
        <translation>The location service (GPS) is not available on this computer.</translation>
    </message>
</context>
<context>
    <name>tNastaveni</name>
    <message>
        <source>Nastavení nelze uložit do souboru %1.</source>
        <translation>The settings cannot be saved to the file %1.</translation>
    </message>
</context>
<context>
    <name>tObjektOpengl</name>
    <message>
        <source>Chyba při použití OpenGL (příliš malé rozměry kreslící plochy).</source>
        <translation>OpenGL error (the drawing surface is too small).</translation>
    </message>
</context>
<context>
    <name>tObjektyNaZdi</name>
    <message>
        <source>Okno</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Dveře</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Pruh</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>tObloukProRostliny</name>
    <message>
        <source>Výška stran %.2n m, výška oblouku %.2n m, šířka %.2n m, hloubka %.2n m</source>
        <translation>Side height %.2n m, arch height %.2n m, width %.2n m, depth %.2n m</translation>
    </message>
</context>
<context>
    <name>tObrazek</name>
    <message>
        <source>Při otevírání připojeného obrázku (%1) došlo k chybě (%2).</source>
        <translation>An error occurred while opening the attached image (%1) (%2).</translation>
    </message>
    <message>
        <source>Nelze vytvořit soubor %1.</source>
        <translation>The file %1 cannot be created.</translation>
    </message>
</context>
<context>
    <name>tPalisada</name>
    <message>
        <source>Délka %f, počet kůlů: %d</source>
        <translation>Length %f, stakes: %d</translation>
    </message>
</context>
<context>
    <name>tPdfSoubor</name>
    <message>
        <source>Soubor "%1" nebyl nalezen.</source>
        <translation>The file "%1" was not found.</translation>
    </message>
    <message>
        <source>Soubor "%1" nebyl nalezen nebo jej nelze číst.</source>
        <translation>The file "%1" was not found or cannot be read.</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze číst.</source>
        <translation>The file "%1" cannot be read.</translation>
    </message>
    <message>
        <source>(data)</source>
        <translation>(data)</translation>
    </message>
    <message>
        <source>Soubor "%1" neobsahuje žádnou stránku.</source>
        <translation>The file "%1" contains no page.</translation>
    </message>
    <message>
        <source>Soubor "%1" není dokument ve formátu PDF, nebo je poškozený či neúplný.</source>
        <translation>The file "%1" is not a PDF document, or it is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Dokument "%1" je chráněn heslem, program jej nemůže otevřít.</source>
        <translation>The document "%1" is password-protected; the program cannot open it.</translation>
    </message>
    <message>
        <source>Dokument "%1" je zabezpečen nepodporovaným způsobem.</source>
        <translation>The document "%1" is secured in an unsupported way.</translation>
    </message>
    <message>
        <source>Dokument "%1" nelze otevřít (neznámá chyba).</source>
        <translation>The document "%1" cannot be opened (unknown error).</translation>
    </message>
    <message>
        <source>Stránka %1 v dokumentu není.</source>
        <translation>The document has no page %1.</translation>
    </message>
    <message>
        <source>Stránku %1 nelze při rozlišení %2 dpi připravit: obrázek by měl %3 × %4 bodů, nejvýše lze %5 milionů bodů. Zvolte prosím menší rozlišení.</source>
        <translation>Page %1 cannot be prepared at %2 dpi: the image would have %3 × %4 pixels, at most %5 million pixels are possible. Please choose a lower resolution.</translation>
    </message>
    <message>
        <source>Pro stránku %1 není dost paměti.</source>
        <translation>There is not enough memory for page %1.</translation>
    </message>
    <message>
        <source>Stránku %1 se nepodařilo vykreslit (je poškozená, nebo pro ni není dost paměti).</source>
        <translation>Page %1 could not be rendered (it is damaged, or there is not enough memory for it).</translation>
    </message>
</context>
<context>
    <name>tPlot</name>
    <message>
        <source>Výška %f, šířka pole %f</source>
        <translation>Height %f, panel width %f</translation>
    </message>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tPodezdenyPlot</name>
    <message>
        <source>Výška %f, šířka pole %f</source>
        <translation>Height %f, panel width %f</translation>
    </message>
</context>
<context>
    <name>tPohledAxonometrie</name>
    <message>
        <source>Axon.</source>
        <translation>Axon.</translation>
    </message>
    <message>
        <source>Pohled v axonometrii</source>
        <translation>Axonometric view</translation>
    </message>
    <message>
        <source>Nadhled %.2n°, měřítko 1:%.0n</source>
        <translation>Elevation %.2n°, scale 1:%.0n</translation>
    </message>
</context>
<context>
    <name>tPohledPerspektiva</name>
    <message>
        <source>Persp.</source>
        <translation>Persp.</translation>
    </message>
    <message>
        <source>Pohled v perspektivě</source>
        <translation>Perspective view</translation>
    </message>
    <message>
        <source>Výška pozorování %.2n, zorný úhel %.2n°</source>
        <translation>Eye height %.2n, field of view %.2n°</translation>
    </message>
</context>
<context>
    <name>tPolozkyPodkladu</name>
    <message>
        <source>Součet</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>tPouziteBarvy</name>
    <message>
        <source>Naposledy použité barvy se nepodařilo uložit do souboru "%s": %s</source>
        <translation>The recently used colours could not be saved to the file "%s": %s</translation>
    </message>
</context>
<context>
    <name>tPracovniUloha</name>
    <message>
        <source>Soubor "%1" dává příliš mnoho dat (přes %2 MB), program jej nezpracuje.</source>
        <translation>The file "%1" yields too much data (over %2 MB); the program will not process it.</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze zpracovat: pomocný program "%2" nelze spustit.</source>
        <translation>The file "%1" cannot be processed: the helper program "%2" cannot be started.</translation>
    </message>
    <message>
        <source>Soubor "%1" se nepodařilo zpracovat do %2 s; je zřejmě poškozený nebo příliš náročný.</source>
        <translation>The file "%1" could not be processed within %2 s; it is probably damaged or too demanding.</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze zpracovat: potřeboval by více než %2 MB paměti.</source>
        <translation>The file "%1" cannot be processed: it would need more than %2 MB of memory.</translation>
    </message>
    <message>
        <source>Soubor "%1" nelze zpracovat: jeho čtení skončilo chybou (soubor je zřejmě poškozený nebo příliš náročný).</source>
        <translation>The file "%1" cannot be processed: reading it ended in an error (the file is probably damaged or too demanding).</translation>
    </message>
</context>
<context>
    <name>tPraporek</name>
    <message>
        <source>Praporek - tyč %.2n m, praporek %.2n x %.2n m</source>
        <translation>Flag - pole %.2n m, flag %.2n x %.2n m</translation>
    </message>
</context>
<context>
    <name>tPrehledKveteni</name>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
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
        <source>Stanovištní okruhy</source>
        <translation>Habitat groups</translation>
    </message>
</context>
<context>
    <name>tProjekt</name>
    <message>
        <source>Základní vrstva</source>
        <translation>Base layer</translation>
    </message>
    <message>
        <source>Projekt »%s« není uložen. Chcete jej uložit?</source>
        <translation>The project »%s« is not saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně (%s). Prosím přepněte se nejprve do tohoto okna.</source>
        <translation>The operation you are trying to undo was done in another window (%s). Please switch to that window first.</translation>
    </message>
    <message>
        <source>Rozvržení tisku, kterého se operace týká, je otevřené v okně. Zavřete prosím nejprve toto okno.</source>
        <translation>The print layout the operation concerns is open in a window. Please close that window first.</translation>
    </message>
    <message>
        <source>Nejsou vybrané alespoň 2 prvky.</source>
        <translation>Fewer than 2 elements are selected.</translation>
    </message>
    <message>
        <source>Nejsou vybrané žádné prvky.</source>
        <translation>No elements are selected.</translation>
    </message>
</context>
<context>
    <name>tProlezacka</name>
    <message>
        <source>Délka %f, šířka %f, výška %f</source>
        <translation>Length %f, width %f, height %f</translation>
    </message>
</context>
<context>
    <name>tPrvky</name>
    <message>
        <source>Neplatný index seznamu</source>
        <translation>Invalid list index</translation>
    </message>
</context>
<context>
    <name>tSeznamVsechPrvku</name>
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
</context>
<context>
    <name>tSlunecnik</name>
    <message>
        <source>Výška %0:f, průměr %1:f, počet stran %2:d</source>
        <translation>Height %0:f, diameter %1:f, sides %2:d</translation>
    </message>
</context>
<context>
    <name>tStavba</name>
    <message>
        <source>plocha %.2f m²</source>
        <translation>area %.2f m²</translation>
    </message>
    <message>
        <source>obvod %.2f m</source>
        <translation>perimeter %.2f m</translation>
    </message>
    <message>
        <source>Objekty na stěnách: %d</source>
        <translation>Objects on walls: %d</translation>
    </message>
</context>
<context>
    <name>tSusak</name>
    <message>
        <source>Sušák %.2n x %.2n m, výška %.2n m</source>
        <translation>Clothes dryer %.2n x %.2n m, height %.2n m</translation>
    </message>
</context>
<context>
    <name>tTeren</name>
    <message>
        <source>Model terénu nemůže obsahovat další model terénu.</source>
        <translation>A terrain model cannot contain another terrain model.</translation>
    </message>
    <message>
        <source>Modelace terénu</source>
        <translation>Terrain modelling</translation>
    </message>
</context>
<context>
    <name>tTrojuhelnikTerenu</name>
    <message>
        <source>Trojúhelník terénu.</source>
        <translation>Terrain triangle.</translation>
    </message>
</context>
<context>
    <name>tUseckaTerenu</name>
    <message>
        <source>1. bod = %f; 2. bod = %f</source>
        <translation>1st point = %f; 2nd point = %f</translation>
    </message>
    <message>
        <source>Vzdálenost = %0:.2f m, rozdíl výšek = %1:.2f m, sklon = %2:.2f %%, úhel = %3:.2f°</source>
        <translation>Distance = %0:.2f m, height difference = %1:.2f m, slope = %2:.2f %%, angle = %3:.2f°</translation>
    </message>
</context>
<context>
    <name>tVfrDokument</name>
    <message>
        <source>Na načtení souboru není dost paměti.</source>
        <translation>There is not enough memory to load the file.</translation>
    </message>
    <message>
        <source>Chyba v XML: %1.</source>
        <translation>XML error: %1.</translation>
    </message>
    <message>
        <source>Dokument nemá kořenový prvek.</source>
        <translation>The document has no root element.</translation>
    </message>
    <message>
        <source>Soubor %s nelze otevřít: %s</source>
        <translation>The file %s cannot be opened: %s</translation>
    </message>
    <message>
        <source>Soubor %s nelze přečíst: %s</source>
        <translation>The file %s cannot be read: %s</translation>
    </message>
</context>
<context>
    <name>tVlastnenePrvky</name>
    <message>
        <source>Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme tyto rostliny (celkem %d) z projektu odstranit, aby nezpůsobovaly chyby při další práci.

Souhlasíte s odstraněním těchto rostlin z projektu?</source>
        <translation>The drawing you are opening contains plants that are not in your databank. We recommend removing these plants (%d in all) from the project so that they do not cause errors in further work.

Do you agree to remove these plants from the project?</translation>
    </message>
</context>
<context>
    <name>tVlozenyPodkladShp</name>
    <message>
        <source>Poznámka: %s, soubor: %s</source>
        <translation>Note: %s, file: %s</translation>
    </message>
</context>
<context>
    <name>tVodiciCary</name>
    <message>
        <source>Neznámý druh vodící čáry.</source>
        <translation>Unknown guide line type.</translation>
    </message>
</context>
<context>
    <name>tZidka</name>
    <message>
        <source>Výška %f - %f, šířka %f, sklon L=%f, P=%f</source>
        <translation>Height %f - %f, width %f, slope L=%f, R=%f</translation>
    </message>
    <message>
        <source>Výška %f, šířka %f, sklon L=%f, P=%f</source>
        <translation>Height %f, width %f, slope L=%f, R=%f</translation>
    </message>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
</TS>