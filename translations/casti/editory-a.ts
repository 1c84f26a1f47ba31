<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CislaRostlinVlastni</name>
    <message>
        <source>Zadání čísla rostliny</source>
        <translation>Plant number</translation>
    </message>
    <message>
        <source>Zadejte požadované číslo:</source>
        <translation>Enter the number:</translation>
    </message>
    <message>
        <source>Číslo %0:d je již použito pro rostlinu %1:s.</source>
        <translation>Number %0:d is already used for plant %1:s.</translation>
    </message>
    <message>
        <source>Rostlina %0:s již má přidělené číslo %1:d.</source>
        <translation>Plant %0:s already has number %1:d.</translation>
    </message>
</context>
<context>
    <name>DuplicitaInvKodu</name>
    <message>
        <source>V projektu jsou další prvky (celkem %d), u kterých je zadaný inventarizační kód "%s". Chcete inventarizační kód opravit?</source>
        <translation>The project has other elements (%d in total) with the inventory code "%s". Do you want to correct the inventory code?</translation>
    </message>
</context>
<context>
    <name>ExportObrazku</name>
    <message>
        <source>Obrázek JPG (*.jpg)</source>
        <translation>JPG image (*.jpg)</translation>
    </message>
    <message>
        <source>Obrázek BMP (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Exportovat obrázek</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Soubor %s již existuje, chcete jej přepsat? (Obsah původního souboru bude smazán.)</source>
        <translation>File %s already exists. Do you want to overwrite it? (The contents of the original file will be deleted.)</translation>
    </message>
    <message>
        <source>Obrázek nulové velikosti nelze exportovat.</source>
        <translation>An image of zero size cannot be exported.</translation>
    </message>
    <message>
        <source>Pro obrázek %1 × %2 bodů není dost paměti.</source>
        <translation>There is not enough memory for an image of %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Soubor %s nelze uložit.</source>
        <translation>File %s cannot be saved.</translation>
    </message>
    <message>
        <source>Aktuální 3D zobrazení</source>
        <translation>Current 3D view</translation>
    </message>
    <message>
        <source>- rozvržení tisku -</source>
        <translation>- print layout -</translation>
    </message>
</context>
<context>
    <name>HodnotyDrevinyVEditech</name>
    <message>
        <source>Vámi zadaná hodnota (%s) je mimo povolený rozsah (%s - %s).</source>
        <translation>The value you entered (%s) is outside the allowed range (%s - %s).</translation>
    </message>
</context>
<context>
    <name>TCenikDetForm</name>
    <message>
        <source>Vlastnosti ceníku</source>
        <translation>Price list properties</translation>
    </message>
    <message>
        <source>&amp;Zkratka:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Popis ceníku:</source>
        <translation>Price list &amp;description:</translation>
    </message>
    <message>
        <source>&amp;Pořizovací náklady (%):</source>
        <translation>&amp;Acquisition costs (%):</translation>
    </message>
    <message>
        <source>&amp;Minimální odběr (%s):</source>
        <translation>&amp;Minimum order (%s):</translation>
    </message>
    <message>
        <source>Zkratka i jméno musí být vyplněny.</source>
        <translation>Both the code and the name must be filled in.</translation>
    </message>
</context>
<context>
    <name>TCenikForm</name>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Vytvořit novou položku</source>
        <translation>Create a new item</translation>
    </message>
    <message>
        <source>Přidat &amp;kopii</source>
        <translation>Add &amp;copy</translation>
    </message>
    <message>
        <source>Vytvořit novou položku okopírováním položky aktuální</source>
        <translation>Create a new item by copying the current item</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Upravit označenou položku</source>
        <translation>Edit the selected item</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit označenou položku z ceníku</source>
        <translation>Remove the selected item from the price list</translation>
    </message>
    <message>
        <source>Odstranit vše</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Odstranit všechny položky ceníku</source>
        <translation>Remove all items of the price list</translation>
    </message>
    <message>
        <source>Kopírovat do schránky</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Exportovat do Excelu</source>
        <translation>Export to Excel</translation>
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
        <source>Specifikace</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Jáma</source>
        <translation>Pit</translation>
    </message>
    <message>
        <source>Hmotnost</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Počet kůlů</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>Délka kůlů</source>
        <translation>Stake length</translation>
    </message>
    <message>
        <source>Ceník (%s, %s)</source>
        <translation>Price list (%s, %s)</translation>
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
        <source>Tato položka již v ceníku existuje - není možné ji přidat podruhé.</source>
        <translation>This item already exists in the price list - it cannot be added twice.</translation>
    </message>
    <message>
        <source>Opravdu chcete položku odstranit?</source>
        <translation>Do you really want to remove the item?</translation>
    </message>
    <message>
        <source>Pozor!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Opravdu chcete nenávratně odstranit všechny položky tohoto ceníku? (Počet položek: %d.)</source>
        <translation>Do you really want to remove all items of this price list permanently? (Number of items: %d.)</translation>
    </message>
</context>
<context>
    <name>TCenikPolozkaForm</name>
    <message>
        <source>Položka ceníku</source>
        <translation>Price list item</translation>
    </message>
    <message>
        <source>Taxon:</source>
        <translation>Taxon:</translation>
    </message>
    <message>
        <source>&amp;Specifikace:</source>
        <translation>&amp;Specification:</translation>
    </message>
    <message>
        <source>Výška &amp;od [cm]:</source>
        <translation>Height &amp;from [cm]:</translation>
    </message>
    <message>
        <source>Výška &amp;do [cm]:</source>
        <translation>Height &amp;to [cm]:</translation>
    </message>
    <message>
        <source>&amp;Cena [%s]:</source>
        <translation>P&amp;rice [%s]:</translation>
    </message>
    <message>
        <source>&amp;Hmotnost [kg]:</source>
        <translation>&amp;Weight [kg]:</translation>
    </message>
    <message>
        <source>&amp;Jáma [m3]:</source>
        <translation>P&amp;it [m3]:</translation>
    </message>
    <message>
        <source>&amp;Počet kůlů:</source>
        <translation>Num&amp;ber of stakes:</translation>
    </message>
    <message>
        <source>Dél&amp;ka kůlů:</source>
        <translation>Stake &amp;length:</translation>
    </message>
    <message>
        <source>Vyberte specifikaci.</source>
        <translation>Choose a specification.</translation>
    </message>
</context>
<context>
    <name>TCislovaniRostlinForm</name>
    <message>
        <source>Číslování rostlin</source>
        <translation>Plant numbering</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Základní nastavení</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Podrobné nastavení formátu</source>
        <translation>Detailed format settings</translation>
    </message>
    <message>
        <source>Číslování</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Zkratky názvů</source>
        <translation>Name abbreviations</translation>
    </message>
    <message>
        <source>Aktuální přiřazení čísel a zkratek</source>
        <translation>Current numbers and abbreviations</translation>
    </message>
    <message>
        <source>čísla taxonů</source>
        <translation>taxon numbers</translation>
    </message>
    <message>
        <source>zkratky názvů taxonů</source>
        <translation>taxon name abbreviations</translation>
    </message>
    <message>
        <source>Používaný druh popisků:</source>
        <translation>Kind of labels used:</translation>
    </message>
    <message>
        <source>Zobrazení čísel/zkratek na výkrese:</source>
        <translation>Numbers/abbreviations in the drawing:</translation>
    </message>
    <message>
        <source>Zobrazovat čísla/zkratky</source>
        <translation>Show numbers/abbreviations</translation>
    </message>
    <message>
        <source>čísla/zkratky taxonů</source>
        <translation>taxon numbers/abbreviations</translation>
    </message>
    <message>
        <source>inventarizační kódy</source>
        <translation>inventory codes</translation>
    </message>
    <message>
        <source>čísla/zkratky, za nimi inventarizační kódy</source>
        <translation>numbers/abbreviations, then inventory codes</translation>
    </message>
    <message>
        <source>inventarizační kódy, za nimi čísla/zkratky</source>
        <translation>inventory codes, then numbers/abbreviations</translation>
    </message>
    <message>
        <source>Zobrazovat:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Neuvádět množství rostlin ve skupině či řadě</source>
        <translation>Do not state the number of plants in a group or row</translation>
    </message>
    <message>
        <source>Stávající rostliny - formát popisků, písmo, čáry:</source>
        <translation>Existing plants - label format, font, lines:</translation>
    </message>
    <message>
        <source>Nové rostliny - formát popisků, písmo, čáry:</source>
        <translation>New plants - label format, font, lines:</translation>
    </message>
    <message>
        <source>Chcete-li pro některou kategorii rostlin nastavit formátování, zapněte u ní přepínač "Povolit" a formát vyplňte. Nastavení je možné kopírovat. Kategorie, u kterých nastavení nepovolíte, použijí formát podle základního nastavení.</source>
        <translation>To set the format of a plant category, turn on its "Enable" switch and fill in the format. Settings can be copied. Categories you do not enable use the format of the basic settings.</translation>
    </message>
    <message>
        <source>Jehličnaté rostliny:</source>
        <translation>Conifers:</translation>
    </message>
    <message>
        <source>Listnaté rostliny:</source>
        <translation>Deciduous plants:</translation>
    </message>
    <message>
        <source>Popínavé rostliny:</source>
        <translation>Climbers:</translation>
    </message>
    <message>
        <source>Trvalky, trávy apod.:</source>
        <translation>Perennials, grasses etc.:</translation>
    </message>
    <message>
        <source>Vlastní číslování:</source>
        <translation>Own numbering:</translation>
    </message>
    <message>
        <source>Používat vlastní číslování</source>
        <translation>Use own numbering</translation>
    </message>
    <message>
        <source>Tabulka s vlastním číslováním:</source>
        <translation>Own numbering table:</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Odstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Odstranit vše</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Zafixovat čísla</source>
        <translation>Fix numbers</translation>
    </message>
    <message>
        <source>Zafixovat čísla - aktuální přiřazení čísel rostlin se zkopíruje do vlastního číslování, takže se čísla nezmění, ani když přidáte do projektu nové rostliny nebo některé z výkresu odstraníte</source>
        <translation>Fix numbers - the current plant numbers are copied into the own numbering, so that the numbers do not change even when you add new plants to the project or remove some from the drawing</translation>
    </message>
    <message>
        <source>číslovat všechny rostliny dohromady</source>
        <translation>number all plants together</translation>
    </message>
    <message>
        <source>číslovat nejprve viditelné rostliny, pak ostatní</source>
        <translation>number visible plants first, then the others</translation>
    </message>
    <message>
        <source>Postup při číslování:</source>
        <translation>Numbering order:</translation>
    </message>
    <message>
        <source>Upřesnění:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Samostatně různé skupiny (jehličnany, listnáče...)</source>
        <translation>Groups separately (conifers, deciduous...)</translation>
    </message>
    <message>
        <source>Automatické číslování od:</source>
        <translation>Automatic numbering from:</translation>
    </message>
    <message>
        <source>Pravidla pro vytváření zkratek názvů:</source>
        <translation>Rules for name abbreviations:</translation>
    </message>
    <message>
        <source>Počet znaků, které se použijí z prvního slova:</source>
        <translation>Characters taken from the first word:</translation>
    </message>
    <message>
        <source>Počet znaků, které se použijí z druhého slova:</source>
        <translation>Characters taken from the second word:</translation>
    </message>
    <message>
        <source>Počet znaků, které se použijí z dalších slov:</source>
        <translation>Characters taken from further words:</translation>
    </message>
    <message>
        <source>Povolené prodloužení stejně začínajících slov:</source>
        <translation>Allowed extension of words starting alike:</translation>
    </message>
    <message>
        <source>U zkratek potlačit apostrofy kolem kultivarů</source>
        <translation>Leave out apostrophes around cultivars in abbreviations</translation>
    </message>
    <message>
        <source>Použít celý název (nezkracovat)</source>
        <translation>Use the full name (do not abbreviate)</translation>
    </message>
    <message>
        <source>Potlačit názvy kultivarů</source>
        <translation>Leave out cultivar names</translation>
    </message>
    <message>
        <source>Potlačit druhové názvy (vše mezi prvním slovem a kultivarem)</source>
        <translation>Leave out species names (all between the first word and the cultivar)</translation>
    </message>
    <message>
        <source>U zkratek potlačit mezery, slova začít velkým písmenem (PiOmo)</source>
        <translation>Leave out spaces in abbreviations, capitalise words (PiOmo)</translation>
    </message>
    <message>
        <source>Názvosloví:</source>
        <translation>Nomenclature:</translation>
    </message>
    <message>
        <source>Vědecké názvosloví</source>
        <translation>Scientific nomenclature</translation>
    </message>
    <message>
        <source>Národní názvosloví</source>
        <translation>National nomenclature</translation>
    </message>
    <message>
        <source>K národnímu názvu přidat kultivar</source>
        <translation>Add the cultivar to the national name</translation>
    </message>
    <message>
        <source>(nejméně %d)</source>
        <translation>(at least %d)</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Název rostliny</source>
        <translation>Plant name</translation>
    </message>
    <message>
        <source>Viditelné</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit všechna vlastní čísla rostlin?</source>
        <translation>Do you really want to remove all own plant numbers?</translation>
    </message>
    <message>
        <source>Opravdu chcete zafixovat aktuální přiřazení čísel rostlin? Zafixováním se aktuální přiřazení čísel zkopíruje do vlastního číslování, takže máte jistotu, že se čísla přiřazená rostlinám nezmění, ani když později do projektu přidáte nové rostliny nebo některé odstraníte.</source>
        <translation>Do you really want to fix the current plant numbers? Fixing copies the current numbers into the own numbering, so you can be sure that the plants' numbers will not change even when you later add new plants to the project or remove some.</translation>
    </message>
</context>
<context>
    <name>TDbfCenikyForm</name>
    <message>
        <source>Ceníky rostlin</source>
        <translation>Plant price lists</translation>
    </message>
    <message>
        <source>&amp;Přidat ceník</source>
        <translation>&amp;Add price list</translation>
    </message>
    <message>
        <source>Přidat další ceník</source>
        <translation>Add another price list</translation>
    </message>
    <message>
        <source>&amp;Upravit položky</source>
        <translation>&amp;Edit items</translation>
    </message>
    <message>
        <source>Upravit položky ceníku</source>
        <translation>Edit the price list's items</translation>
    </message>
    <message>
        <source>Upravit pop&amp;is</source>
        <translation>Edit &amp;description</translation>
    </message>
    <message>
        <source>Upravit popis ceníku (jméno, zkratku, pořizovací náklady...)</source>
        <translation>Edit the price list's description (name, code, acquisition costs...)</translation>
    </message>
    <message>
        <source>Potvrdit výběr označeného ceníku</source>
        <translation>Choose the selected price list</translation>
    </message>
    <message>
        <source>Upozornění: ceníky, které vytvoříte, není již možné odstranit (můžete však změnit jejich obsah).</source>
        <translation>Warning: price lists you create cannot be removed (but you can change their contents).</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Popis ceníku (jméno dodavatele apod.)</source>
        <translation>Price list description (supplier's name etc.)</translation>
    </message>
    <message>
        <source>Pořiz. n.</source>
        <translation>Acq. costs</translation>
    </message>
    <message>
        <source>Min. odběr</source>
        <translation>Min. order</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TDbfDrevinyForm</name>
    <message>
        <source>Databanka rostlin</source>
        <translation>Plant databank</translation>
    </message>
    <message>
        <source>Hledat (název / číslo)</source>
        <translation>Search (name / number)</translation>
    </message>
    <message>
        <source>&amp;Hledat:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>vědecké</source>
        <translation>scientific</translation>
    </message>
    <message>
        <source>národní</source>
        <translation>national</translation>
    </message>
    <message>
        <source>Dřeviny</source>
        <translation>Woody plants</translation>
    </message>
    <message>
        <source>Trvalky</source>
        <translation>Perennials</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Vlastní r.</source>
        <translation>Own plants</translation>
    </message>
    <message>
        <source>Původní r.</source>
        <translation>Original plants</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Fotografie</source>
        <translation>&amp;Photos</translation>
    </message>
    <message>
        <source>Nastavit...</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Přidat...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>&amp;Informace</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>O&amp;brázky</source>
        <translation>Ima&amp;ges</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Položky:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Kopírovat rostliny do schránky</source>
        <translation>Copy plants to clipboard</translation>
    </message>
    <message>
        <source>Import českých (národních) názvů</source>
        <translation>Import of Czech (national) names</translation>
    </message>
    <message>
        <source>Zadal uživatel č. %d
dne %s

Změnil uživatel č. %d
dne %s

Interní číslo: %d</source>
        <translation>Entered by user no. %d
on %s

Changed by user no. %d
on %s

Internal number: %d</translation>
    </message>
    <message>
        <source>Databanka rostlin již obsahuje %d položek a v této verzi programu není možné žádné další položky přidat.</source>
        <translation>The plant databank already holds %d items and this version of the program cannot add any more.</translation>
    </message>
</context>
<context>
    <name>TDreviny1Form</name>
    <message>
        <source>Vlastnosti rostliny</source>
        <translation>Plant properties</translation>
    </message>
    <message>
        <source>Vědecký název:</source>
        <translation>Scientific name:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Národní název:</source>
        <translation>National name:</translation>
    </message>
    <message>
        <source>&amp;Předchozí rostlina</source>
        <translation>&amp;Previous plant</translation>
    </message>
    <message>
        <source>Zobrazit předchozí rostlinu</source>
        <translation>Show the previous plant</translation>
    </message>
    <message>
        <source>&amp;Následující rostlina</source>
        <translation>&amp;Next plant</translation>
    </message>
    <message>
        <source>Zobrazit následující rostlinu</source>
        <translation>Show the next plant</translation>
    </message>
    <message>
        <source>Vrátit změny</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Vzít zpět provedené změny</source>
        <translation>Take back the changes made</translation>
    </message>
    <message>
        <source>Vybrat jinou kresbu...</source>
        <translation>Choose another drawing...</translation>
    </message>
    <message>
        <source>Zobrazit &amp;kresbu rostliny ve větším okně</source>
        <translation>Show the plant's drawing in a larger &amp;window</translation>
    </message>
    <message>
        <source>&amp;Odstranit kresbu</source>
        <translation>&amp;Remove drawing</translation>
    </message>
    <message>
        <source>3D model</source>
        <translation>3D model</translation>
    </message>
    <message>
        <source>Upravit či vytvořit 3D model rostliny</source>
        <translation>Edit or create the plant's 3D model</translation>
    </message>
    <message>
        <source>Odstranit 3D model</source>
        <translation>Remove 3D model</translation>
    </message>
    <message>
        <source>Odstranit 3D model (je možné použít jen u vlastních 3D modelů)</source>
        <translation>Remove the 3D model (only own 3D models can be removed)</translation>
    </message>
    <message>
        <source>Vybrat vlastní vzhled pro 3D</source>
        <translation>Choose own look for 3D</translation>
    </message>
    <message>
        <source>Odstranit vlastní vzhled pro 3D</source>
        <translation>Remove own look for 3D</translation>
    </message>
    <message>
        <source>Základní vlastnosti</source>
        <translation>Basic properties</translation>
    </message>
    <message>
        <source>Stanovištní nároky</source>
        <translation>Site requirements</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Použití</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Stanovištní okruhy</source>
        <translation>Site types</translation>
    </message>
    <message>
        <source>Vzhled ve 3D</source>
        <translation>Look in 3D</translation>
    </message>
    <message>
        <source>Vlastní poznámky</source>
        <translation>Own notes</translation>
    </message>
    <message>
        <source>Vlastní fotografie</source>
        <translation>Own photos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Zde můžete zapsat vlastní poznámky k rostlině. Tyto poznámky mohou být později tištěny spolu se seznamem rostlin.</source>
        <translation>Here you can write your own notes on the plant. The notes can later be printed with the plant list.</translation>
    </message>
    <message>
        <source>dřevina</source>
        <translation>woody plant</translation>
    </message>
    <message>
        <source>trvalka/tráva</source>
        <translation>perennial/grass</translation>
    </message>
    <message>
        <source>Zadejte vědecký název rostliny.</source>
        <translation>Enter the plant's scientific name.</translation>
    </message>
    <message>
        <source>Opravdu chcete zrušit provedené změny?</source>
        <translation>Do you really want to discard the changes made?</translation>
    </message>
    <message>
        <source>Opravdu chcete vrátit všechny původní hodnoty?</source>
        <translation>Do you really want to restore all original values?</translation>
    </message>
    <message>
        <source>Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?</source>
        <translation>The changes just made must be saved before you go on. May I save them?</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit vlastní 3D model?</source>
        <translation>Do you really want to remove the own 3D model?</translation>
    </message>
    <message>
        <source>Olistění</source>
        <translation>Foliage</translation>
    </message>
    <message>
        <source>Olistění, květní stonek, poupě</source>
        <translation>Foliage, flower stem, bud</translation>
    </message>
    <message>
        <source>Olistění, květní stonek, květ</source>
        <translation>Foliage, flower stem, flower</translation>
    </message>
    <message>
        <source>Olistění, květní stonek, plod</source>
        <translation>Foliage, flower stem, fruit</translation>
    </message>
    <message>
        <source>Kresba použitá pro 3D zobrazení:</source>
        <translation>Drawing used for the 3D view:</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit přiřazený vzhled pro 3D?</source>
        <translation>Do you really want to remove the assigned look for 3D?</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Jehličnan</source>
        <translation>&amp;Conifer</translation>
    </message>
    <message>
        <source>&amp;Listnáč</source>
        <translation>&amp;Deciduous</translation>
    </message>
    <message>
        <source>Jiná rostlina</source>
        <translation>Other plant</translation>
    </message>
    <message>
        <source>Tuto volbu použijte, pokud do databanky dřevin provizorně přidáváte např. trvalky</source>
        <translation>Use this choice when you temporarily add e.g. perennials to the woody plant databank</translation>
    </message>
    <message>
        <source>S&amp;tálezelená r.</source>
        <translation>Ever&amp;green</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Keř</source>
        <translation>Shrub</translation>
    </message>
    <message>
        <source>Popínavá</source>
        <translation>Climber</translation>
    </message>
    <message>
        <source>základní</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>běžný</source>
        <translation>common</translation>
    </message>
    <message>
        <source>vzácný</source>
        <translation>rare</translation>
    </message>
    <message>
        <source>Tvar koruny v mládí</source>
        <translation>Crown shape when young</translation>
    </message>
    <message>
        <source>Tvar koruny v dospělosti</source>
        <translation>Crown shape when mature</translation>
    </message>
    <message>
        <source>Růstová křivka</source>
        <translation>Growth curve</translation>
    </message>
    <message>
        <source>Stará kresba</source>
        <translation>Old drawing</translation>
    </message>
    <message>
        <source>Nová kresba</source>
        <translation>New drawing</translation>
    </message>
    <message>
        <source>Výška [m]:</source>
        <translation>Height [m]:</translation>
    </message>
    <message>
        <source>Šířka [m]:</source>
        <translation>Width [m]:</translation>
    </message>
    <message>
        <source>Věk [r]:</source>
        <translation>Age [yr]:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Kvete od roku:</source>
        <translation>Flowers from year:</translation>
    </message>
    <message>
        <source>Původ:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Rostlina:</source>
        <translation>Plant:</translation>
    </message>
    <message>
        <source>Kůra:</source>
        <translation>Bark:</translation>
    </message>
    <message>
        <source>Květy:</source>
        <translation>Flowers:</translation>
    </message>
    <message>
        <source>Atraktivita:</source>
        <translation>Attractiveness:</translation>
    </message>
    <message>
        <source>Olistění:</source>
        <translation>Foliage:</translation>
    </message>
    <message>
        <source>Plody:</source>
        <translation>Fruit:</translation>
    </message>
    <message>
        <source>Sortiment:</source>
        <translation>Assortment:</translation>
    </message>
    <message>
        <source>Nadmořská výška:</source>
        <translation>Altitude:</translation>
    </message>
    <message>
        <source>Prům. roční teplota:</source>
        <translation>Avg. annual temperature:</translation>
    </message>
    <message>
        <source>Minimální teplota:</source>
        <translation>Minimum temperature:</translation>
    </message>
    <message>
        <source>Prům. roční srážky:</source>
        <translation>Avg. annual rainfall:</translation>
    </message>
    <message>
        <source>Barva olistění</source>
        <translation>Foliage colour</translation>
    </message>
    <message>
        <source>Barva %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>Barvy kombinovat dohromady</source>
        <translation>Combine the colours</translation>
    </message>
    <message>
        <source>Pokud volbu necháte vypnutou, budete před zadáním rostliny do projektu dotázáni, jakou barvu chcete použít</source>
        <translation>If you leave this off, you will be asked which colour to use before the plant is placed in the project</translation>
    </message>
    <message>
        <source>Typ rostliny:</source>
        <translation>Plant type:</translation>
    </message>
    <message>
        <source>Výška od:</source>
        <translation>Height from:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Počet ks/m2 od:</source>
        <translation>Pcs/m2 from:</translation>
    </message>
    <message>
        <source>Barvy květů:</source>
        <translation>Flower colours:</translation>
    </message>
    <message>
        <source>Intenzita barev (použita pro 3D zobrazení):</source>
        <translation>Colour intensity (used for the 3D view):</translation>
    </message>
    <message>
        <source>nízká</source>
        <translation>low</translation>
    </message>
    <message>
        <source>vysoká</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Kvete v měsících:</source>
        <translation>Flowers in months:</translation>
    </message>
</context>
<context>
    <name>TDrevinyFiltrForm</name>
    <message>
        <source>Vybrat rostliny, u nichž je atraktivita stejná nebo vyšší jako vámi zadaná</source>
        <translation>Select plants whose attractiveness is the same as or higher than the one you give</translation>
    </message>
    <message>
        <source>Nastavení filtru v databance rostlin</source>
        <translation>Plant databank filter settings</translation>
    </message>
    <message>
        <source>Vybrat i nejisté</source>
        <translation>Include uncertain</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete, aby filtr propustil i rostliny, u nichž příslušné kritérium není vyplněno</source>
        <translation>Turn on if the filter should also pass plants for which the criterion is not filled in</translation>
    </message>
    <message>
        <source>Nastavte toleranci barev pro porovnávání barvy olistění, květů, plodů a kůry. Čím větší tolerance, tím větší bude vůle při porovnávání barevných odstínů (filtr propustí větší množství dřevin, a to i ty, jejichž barva se méně podobá vybraným barvám)</source>
        <translation>Set the colour tolerance for comparing the colours of foliage, flowers, fruit and bark. The greater the tolerance, the looser the comparison of shades (the filter passes more woody plants, including those whose colour is less like the chosen colours)</translation>
    </message>
    <message>
        <source>Vědecký název musí obsahovat slova:</source>
        <translation>Scientific name must contain the words:</translation>
    </message>
    <message>
        <source>Národní název musí obsahovat slova:</source>
        <translation>National name must contain the words:</translation>
    </message>
    <message>
        <source>Tolerance barev:</source>
        <translation>Colour tolerance:</translation>
    </message>
    <message>
        <source>U barevně odlišených polí jsou vybrány všechny dřeviny, které mají vlastnost stejnou nebo lepší, než požadujete. Např. požadujete-li střední odolnost k zasolení a dřevina má odolnost vysokou, bude také vybrána.</source>
        <translation>For the fields in colour, all woody plants whose property is the same as or better than required are selected. E.g. if you require medium salt tolerance and a woody plant has high tolerance, it is selected too.</translation>
    </message>
    <message>
        <source>Základní vlastnosti</source>
        <translation>Basic properties</translation>
    </message>
    <message>
        <source>Stanovištní nároky</source>
        <translation>Site requirements</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Použití</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Stanovištní okruhy</source>
        <translation>Site types</translation>
    </message>
    <message>
        <source>O&amp;bnovit</source>
        <translation>Re&amp;store</translation>
    </message>
    <message>
        <source>Obnovit kritéria filtru do původné podoby (před vašimi úpravami)</source>
        <translation>Restore the filter criteria as they were (before your changes)</translation>
    </message>
    <message>
        <source>Vy&amp;mazat</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>Vymazat všechna kritéria filtru</source>
        <translation>Clear all filter criteria</translation>
    </message>
    <message>
        <source>Jehličnan</source>
        <translation>Conifer</translation>
    </message>
    <message>
        <source>Listnáč</source>
        <translation>Deciduous</translation>
    </message>
    <message>
        <source>Jiná rostlina</source>
        <translation>Other plant</translation>
    </message>
    <message>
        <source>S&amp;tálezelená r.</source>
        <translation>Ever&amp;green</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Keř</source>
        <translation>Shrub</translation>
    </message>
    <message>
        <source>Popínavá</source>
        <translation>Climber</translation>
    </message>
    <message>
        <source>základní</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>běžný</source>
        <translation>common</translation>
    </message>
    <message>
        <source>vzácný</source>
        <translation>rare</translation>
    </message>
    <message>
        <source>Vybrat rostliny, které začnou kvést nejpozději v zadaném roce</source>
        <translation>Select plants that start flowering in the given year at the latest</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Věk:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Sortiment:</source>
        <translation>Assortment:</translation>
    </message>
    <message>
        <source>Kvete od roku:</source>
        <translation>Flowers from year:</translation>
    </message>
    <message>
        <source>Kůra:</source>
        <translation>Bark:</translation>
    </message>
    <message>
        <source>Rostlina:</source>
        <translation>Plant:</translation>
    </message>
    <message>
        <source>Květy:</source>
        <translation>Flowers:</translation>
    </message>
    <message>
        <source>Atraktivita alespoň:</source>
        <translation>Attractiveness at least:</translation>
    </message>
    <message>
        <source>Olistění:</source>
        <translation>Foliage:</translation>
    </message>
    <message>
        <source>Plody:</source>
        <translation>Fruit:</translation>
    </message>
    <message>
        <source>Nadmořská výška:</source>
        <translation>Altitude:</translation>
    </message>
    <message>
        <source>Prům. roční teplota:</source>
        <translation>Avg. annual temperature:</translation>
    </message>
    <message>
        <source>Minimální teplota:</source>
        <translation>Minimum temperature:</translation>
    </message>
    <message>
        <source>Prům. roční srážky:</source>
        <translation>Avg. annual rainfall:</translation>
    </message>
    <message>
        <source>Barva...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Barva olistění</source>
        <translation>Foliage colour</translation>
    </message>
    <message>
        <source>Barva květů</source>
        <translation>Flower colour</translation>
    </message>
    <message>
        <source>Typ rostliny:</source>
        <translation>Plant type:</translation>
    </message>
    <message>
        <source>Výška od:</source>
        <translation>Height from:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Počet ks/m2 od:</source>
        <translation>Pcs/m2 from:</translation>
    </message>
    <message>
        <source>Kvete v měsících:</source>
        <translation>Flowers in months:</translation>
    </message>
    <message>
        <source>Opravdu chcete zrušit provedené změny filtru?</source>
        <translation>Do you really want to discard the changes to the filter?</translation>
    </message>
    <message>
        <source>Opravdu chcete vrátit všechny původní hodnoty filtru?</source>
        <translation>Do you really want to restore all original values of the filter?</translation>
    </message>
</context>
<context>
    <name>TDrevinyFrm2Form</name>
    <message>
        <source>Nastavení barev</source>
        <translation>Colour settings</translation>
    </message>
    <message>
        <source>&amp;Vybraná barva</source>
        <translation>Selected &amp;colour</translation>
    </message>
    <message>
        <source>Parametry pro stínované zobrazení:</source>
        <translation>Shaded view parameters:</translation>
    </message>
    <message>
        <source>&amp;Světlost:</source>
        <translation>&amp;Lightness:</translation>
    </message>
    <message>
        <source>&amp;Plnost:</source>
        <translation>&amp;Saturation:</translation>
    </message>
    <message>
        <source>Klepnutím levým tlačítkem do tabulky barvu změníte.
Pravým tlačítkem barvu z tabulky převezmete.</source>
        <translation>Click the table with the left button to change a colour.
Click with the right button to pick a colour from the table.</translation>
    </message>
    <message>
        <source>Barvy olistění, květů a plodů v jednotlivých měsících roku:</source>
        <translation>Colours of foliage, flowers and fruit in each month of the year:</translation>
    </message>
    <message>
        <source>O&amp;bnovit</source>
        <translation>Re&amp;store</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Olistění</source>
        <translation>Foliage</translation>
    </message>
    <message>
        <source>Květy</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>Plody</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Chcete vrátit původní nastavení barev?</source>
        <translation>Do you want to restore the original colour settings?</translation>
    </message>
</context>
<context>
    <name>TDrevinyRustForm</name>
    <message>
        <source>Růstová křivka dřeviny</source>
        <translation>Woody plant growth curve</translation>
    </message>
    <message>
        <source>Stáří [r]</source>
        <translation>Age [yr]</translation>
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
        <source>Aktuální hodnota:</source>
        <translation>Current value:</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>O&amp;bnovit</source>
        <translation>Re&amp;store</translation>
    </message>
    <message>
        <source>Obnovit původní hodnoty</source>
        <translation>Restore the original values</translation>
    </message>
    <message>
        <source>&amp;Standardní</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Nastavit standardní růstovou křivku</source>
        <translation>Set the standard growth curve</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TDrevinyTvarForm</name>
    <message>
        <source>Tvar koruny</source>
        <translation>Crown shape</translation>
    </message>
    <message>
        <source>&amp;Přidat bod</source>
        <translation>&amp;Add point</translation>
    </message>
    <message>
        <source>Přidat další bod na křivku - umožní přesněji modelovat tvar</source>
        <translation>Add another point to the curve - lets you model the shape more precisely</translation>
    </message>
    <message>
        <source>O&amp;dstranit bod</source>
        <translation>&amp;Remove point</translation>
    </message>
    <message>
        <source>Odstranit označený bod</source>
        <translation>Remove the selected point</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopírovat tvar koruny od mladé / staré rostliny</source>
        <translation>Copy the crown shape from the young / mature plant</translation>
    </message>
    <message>
        <source>O&amp;bnovit</source>
        <translation>Re&amp;store</translation>
    </message>
    <message>
        <source>Více bodů již není možné zadat.</source>
        <translation>No more points can be added.</translation>
    </message>
    <message>
        <source>Nejprve označte bod, který chcete odstranit.</source>
        <translation>First select the point you want to remove.</translation>
    </message>
    <message>
        <source>Alespoň dva body musí zůstat.</source>
        <translation>At least two points must remain.</translation>
    </message>
</context>
<context>
    <name>TDrevinyVyberTypuPolozkyForm</name>
    <message>
        <source>Přidání položky do databanky rostlin</source>
        <translation>Adding an item to the plant databank</translation>
    </message>
    <message>
        <source>Prosím zvolte, jakou položku chcete do databanky přidat. Ve většině případů je výhodné nejprve v databance označit co nejpodobnější položku a poté zde nechat vytvořit její kopii; u kopie pak stačí přepsat název a změnit vlastnosti, ve kterých se liší.</source>
        <translation>Please choose which item you want to add to the databank. In most cases it is best to select the most similar item in the databank first and have a copy of it made here; then you only rewrite the copy's name and change the properties in which it differs.</translation>
    </message>
    <message>
        <source>Kopii označené položky</source>
        <translation>Copy of the selected item</translation>
    </message>
    <message>
        <source>Novou &amp;dřevinu - vše zadat ručně</source>
        <translation>New &amp;woody plant - enter everything by hand</translation>
    </message>
    <message>
        <source>Novou &amp;trvalku - vše zadat ručně</source>
        <translation>New &amp;perennial - enter everything by hand</translation>
    </message>
</context>
<context>
    <name>TExportDxfForm</name>
    <message>
        <source>Export do formátu .DXF (Drawing Exchange Format)</source>
        <translation>Export to .DXF (Drawing Exchange Format)</translation>
    </message>
    <message>
        <source>Nastavení exportu do formátu .DXF:</source>
        <translation>.DXF export settings:</translation>
    </message>
    <message>
        <source>Exportovat půdorys, použít lokální souřadnicový systém (počátek souřadnic obvykle uvnitř pozemku)</source>
        <translation>Export the plan in the local coordinate system (origin usually inside the plot)</translation>
    </message>
    <message>
        <source>Exportovat půdorys, použít souřadnicový systém JTSK včetně konvergence</source>
        <translation>Export the plan in the JTSK coordinate system including convergence</translation>
    </message>
    <message>
        <source>Exportovat rozvržení tisku (pouze částečně funkční)</source>
        <translation>Export the print layout (works only partly)</translation>
    </message>
    <message>
        <source>Exportují se prvky z rozvržení tisku. Není podporováno oříznutí podle oblasti tisku.</source>
        <translation>The elements of the print layout are exported. Clipping to the print area is not supported.</translation>
    </message>
    <message>
        <source>Exportovat prvky:</source>
        <translation>Export elements:</translation>
    </message>
    <message>
        <source>Všechny prvky v projektu</source>
        <translation>All elements in the project</translation>
    </message>
    <message>
        <source>Jen prvky, které jsou nyní zobrazené</source>
        <translation>Only the elements shown now</translation>
    </message>
    <message>
        <source>Jen prvky v pracovní vrstvě</source>
        <translation>Only elements in the working layer</translation>
    </message>
    <message>
        <source>Exportovat i zapnuté vložené DXF podklady</source>
        <translation>Also export the DXF backgrounds turned on</translation>
    </message>
    <message>
        <source>Exportovat i zapnuté prvky terénu</source>
        <translation>Also export the terrain elements turned on</translation>
    </message>
    <message>
        <source>Exportovat šrafování</source>
        <translation>Export hatches</translation>
    </message>
    <message>
        <source>Exportovat čísla/zkratky rostlin</source>
        <translation>Export plant numbers/abbreviations</translation>
    </message>
</context>
<context>
    <name>TExportGisForm</name>
    <message>
        <source>Export do GIS (formát souboru .SHP + .DBF)</source>
        <translation>Export to GIS (.SHP + .DBF files)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Provést vlastní export</source>
        <translation>Run the export</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export do GIS probíhá ve dvou krocích. Nejprve je třeba vybrat, které údaje chcete exportovat a do jaké složky se mají soubory ukládat. Teprve poté se provede vlastní export. Při exportu se vytvářejí soubory .shp, .shx, .dbf a .prj; tyto soubory s příponou .prj nelze otevírat v Tarvolin - mají sice shodnou příponu, ale obsah je úplně jiný (GIS jej používá pro popis souřadného systému).</source>
        <translation>The export to GIS takes two steps. First choose which data to export and in which folder to save the files. Only then is the export run. It creates .shp, .shx, .dbf and .prj files; the .prj files cannot be opened in Tarvolin - they have the same extension, but entirely different contents (GIS uses them to describe the coordinate system).</translation>
    </message>
    <message>
        <source>Před exportem do GIS je třeba nastavit GPS pozici pozemku.</source>
        <translation>The plot's GPS position must be set before exporting to GIS.</translation>
    </message>
    <message>
        <source>Zadejte text, který bude na začátku názvů všech exportovaných souborů. Standardně je zde název projektu.</source>
        <translation>Enter the text that starts the names of all exported files. By default it is the project's name.</translation>
    </message>
    <message>
        <source>Uložit do složky:</source>
        <translation>Save to folder:</translation>
    </message>
    <message>
        <source>Prefix názvů souborů:</source>
        <translation>File name prefix:</translation>
    </message>
    <message>
        <source>Výběr složky</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Složku "%1" nelze vytvořit.</source>
        <translation>Folder "%1" cannot be created.</translation>
    </message>
</context>
<context>
    <name>TExportJtskForm</name>
    <message>
        <source>1. Výběr souboru</source>
        <translation>1. Choosing the file</translation>
    </message>
    <message>
        <source>2. Určení významu jednotlivých položek souboru</source>
        <translation>2. Meaning of the file's fields</translation>
    </message>
    <message>
        <source>3. Převod souřadnic z projektu</source>
        <translation>3. Converting the project's coordinates</translation>
    </message>
    <message>
        <source>4. Export bodů</source>
        <translation>4. Exporting points</translation>
    </message>
    <message>
        <source>Export bodů terénu (systém JTSK, formát .TXT)</source>
        <translation>Export of terrain points (JTSK system, .TXT format)</translation>
    </message>
    <message>
        <source>Vybrat soubor, do kterého se budou data exportovat</source>
        <translation>Choose the file to export the data to</translation>
    </message>
    <message>
        <source>Zadejte soubor, do kterého chcete data uložit. Doporučujeme použít příponu .TXT.</source>
        <translation>Enter the file to save the data to. We recommend the .TXT extension.</translation>
    </message>
    <message>
        <source>&amp;Exportovat do:</source>
        <translation>&amp;Export to:</translation>
    </message>
    <message>
        <source>čárka (,)</source>
        <translation>comma (,)</translation>
    </message>
    <message>
        <source>středník (;)</source>
        <translation>semicolon (;)</translation>
    </message>
    <message>
        <source>mezera ( )</source>
        <translation>space ( )</translation>
    </message>
    <message>
        <source>tabelátor</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Na konec přidat poznámku</source>
        <translation>Add the note at the end</translation>
    </message>
    <message>
        <source>Pokud jsou ručně zadaná čísla bodů, exportovat je</source>
        <translation>Export point numbers entered by hand</translation>
    </message>
    <message>
        <source>Číslo bodu je ve sloupci:</source>
        <translation>Point number is in column:</translation>
    </message>
    <message>
        <source>Souřadnice JTSK Y (vodorovná) je ve sloupci:</source>
        <translation>JTSK Y coordinate (horizontal) is in column:</translation>
    </message>
    <message>
        <source>Souřadnice JTSK X (svislá) je ve sloupci:</source>
        <translation>JTSK X coordinate (vertical) is in column:</translation>
    </message>
    <message>
        <source>Souřadnice Z (výška) je ve sloupci:</source>
        <translation>Z coordinate (height) is in column:</translation>
    </message>
    <message>
        <source>Oddělovač položek:</source>
        <translation>Field separator:</translation>
    </message>
    <message>
        <source>Oddělovač desetinných míst:</source>
        <translation>Decimal separator:</translation>
    </message>
    <message>
        <source>X0 (JTSK svisle) =</source>
        <translation>X0 (JTSK vertical) =</translation>
    </message>
    <message>
        <source>Y0 (JTSK vodorovně) =</source>
        <translation>Y0 (JTSK horizontal) =</translation>
    </message>
    <message>
        <source>Z0 (výška) =</source>
        <translation>Z0 (height) =</translation>
    </message>
    <message>
        <source>Data jsou nyní připravena k exportu. Klepněte na tlačítko Dokončit, soubor bude vytvořen.</source>
        <translation>The data are ready for export. Click Finish to create the file.</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Soubor %s již existuje. Chcete jej přepsat novými daty?</source>
        <translation>File %s already exists. Do you want to overwrite it with the new data?</translation>
    </message>
    <message>
        <source>Soubor %s nelze zapsat.</source>
        <translation>File %s cannot be written.</translation>
    </message>
</context>
<context>
    <name>TExportPdfForm</name>
    <message>
        <source>Vybrané rozvržení tisku:</source>
        <translation>Selected print layout:</translation>
    </message>
    <message>
        <source>Export do formátu .PDF</source>
        <translation>Export to .PDF</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>Provést export do PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upravit &amp;parametry...</source>
        <translation>Edit &amp;parameters...</translation>
    </message>
    <message>
        <source>Upravit parametry (rozměry atd.)</source>
        <translation>Edit the parameters (dimensions etc.)</translation>
    </message>
    <message>
        <source>Předchozí rozvržení tisku</source>
        <translation>Previous print layout</translation>
    </message>
    <message>
        <source>Následující rozvržení tisku</source>
        <translation>Next print layout</translation>
    </message>
    <message>
        <source>Vložit písma (zajistí, že se vždy použijí stejná písma jako na tomto počítači)</source>
        <translation>Embed fonts (makes sure the same fonts as on this computer are always used)</translation>
    </message>
    <message>
        <source>Vložením písem (fontů) se zvětší velikost PDF souboru, ale je lépe zajištěna jeho přenositelnost na jiná zařízení</source>
        <translation>Embedding fonts makes the PDF file larger, but it then shows better on other devices</translation>
    </message>
    <message>
        <source>Vložit jen použité znaky</source>
        <translation>Embed only the characters used</translation>
    </message>
    <message>
        <source>Zapněte, pokud se mají do PDF vložit jen ty znaky z písma, které jsou použité; necháte-li volbu vypnutou, vloží se celé písmo se všemi znaky (někdy se tím vyřeší problémy u písem, která neobsahují všechny běžné znaky).</source>
        <translation>Turn on to embed only the characters of a font that are used; with this off, the whole font with all its characters is embedded (which sometimes solves problems with fonts that lack some common characters).</translation>
    </message>
    <message>
        <source>Vytvořit dokument PDF/A</source>
        <translation>Create a PDF/A document</translation>
    </message>
    <message>
        <source>Exportovaný soubor otevřít v příslušné aplikaci</source>
        <translation>Open the exported file in its application</translation>
    </message>
    <message>
        <source>Použít JPG kompresi</source>
        <translation>Use JPG compression</translation>
    </message>
    <message>
        <source>U složitějších výstupů může JPG komprese snížit velikost souboru, dojde ale k rozmazání ostrých barevných přechodů</source>
        <translation>For complex output JPG compression can make the file smaller, but sharp colour edges get blurred</translation>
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
        <source>Pořadí:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Okraje použité pro export [mm]:</source>
        <translation>Margins used for the export [mm]:</translation>
    </message>
    <message>
        <source>Na&amp;hoře:</source>
        <translation>&amp;Top:</translation>
    </message>
    <message>
        <source>V&amp;levo:</source>
        <translation>&amp;Left:</translation>
    </message>
    <message>
        <source>V&amp;pravo:</source>
        <translation>&amp;Right:</translation>
    </message>
    <message>
        <source>&amp;Dole:</source>
        <translation>&amp;Bottom:</translation>
    </message>
    <message>
        <source>Nastavení exportu:</source>
        <translation>Export settings:</translation>
    </message>
    <message>
        <source>Př&amp;edmět:</source>
        <translation>S&amp;ubject:</translation>
    </message>
    <message>
        <source>&amp;Titul:</source>
        <translation>T&amp;itle:</translation>
    </message>
    <message>
        <source>&amp;Autor:</source>
        <translation>&amp;Author:</translation>
    </message>
    <message>
        <source>&amp;Klíčová slova:</source>
        <translation>&amp;Keywords:</translation>
    </message>
    <message>
        <source>Kvalita JPG (1 - 100; vyšší hodnota = kvalitnější výstup, větší soubor):</source>
        <translation>JPG quality (1 - 100; higher value = better output, larger file):</translation>
    </message>
    <message>
        <source>Rozlišení výstupu:</source>
        <translation>Output resolution:</translation>
    </message>
    <message>
        <source>Použít rozlišení [dpi]:</source>
        <translation>Use resolution [dpi]:</translation>
    </message>
    <message>
        <source>10 - 10000 dpi</source>
        <translation>10 - 10000 dpi</translation>
    </message>
    <message>
        <source>Paměť potřebná pro přípravu PDF [MB]:</source>
        <translation>Memory needed to prepare the PDF [MB]:</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vybraná rozvržení tisku - celkem %d:</source>
        <translation>Selected print layouts - %d in total:</translation>
    </message>
    <message>
        <source>tisk až k hraně papíru</source>
        <translation>printing to the paper's edge</translation>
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
    <name>TExportTerenuForm</name>
    <message>
        <source>Export terénních modelací</source>
        <translation>Export of terrain modelling</translation>
    </message>
    <message>
        <source>Terénní modelace se exportují ve formátu DXF (Drawing Exchange Format).</source>
        <translation>Terrain modelling is exported in DXF format (Drawing Exchange Format).</translation>
    </message>
    <message>
        <source>Souřadnicový systém, výšky:</source>
        <translation>Coordinate system, heights:</translation>
    </message>
    <message>
        <source>Použít lokální souřadnicový systém (počátek souřadnic obvykle uvnitř pozemku)</source>
        <translation>Use the local coordinate system (origin usually inside the plot)</translation>
    </message>
    <message>
        <source>Použít souřadnicový systém JTSK včetně konvergence</source>
        <translation>Use the JTSK coordinate system including convergence</translation>
    </message>
    <message>
        <source>Exportovat nadmořské výšky (k relativním výškám se přičte umístění nuly zadané u terénu)</source>
        <translation>Export altitudes (the terrain's zero level is added to the relative heights)</translation>
    </message>
    <message>
        <source>Exportovat:</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>Body terénu</source>
        <translation>Terrain points</translation>
    </message>
    <message>
        <source>Spojovací úsečky</source>
        <translation>Connecting lines</translation>
    </message>
    <message>
        <source>Vrstevnice</source>
        <translation>Contour lines</translation>
    </message>
    <message>
        <source>Trojúhelníky</source>
        <translation>Triangles</translation>
    </message>
</context>
<context>
    <name>THlaseniOPrubehuForm</name>
    <message>
        <source>Prosím počkejte...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>THromadnyExportPohleduForm</name>
    <message>
        <source>Hromadný export pohledů</source>
        <translation>Batch export of views</translation>
    </message>
    <message>
        <source>Exportovat všechny označené pohledy</source>
        <translation>Export all checked views</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>názvu projektu, popř. dodatku:</source>
        <translation>the project's name or an addition:</translation>
    </message>
    <message>
        <source>názvu exportovaného pohledu</source>
        <translation>the exported view's name</translation>
    </message>
    <message>
        <source>měsíce, ve kterém je výsadba zobrazena</source>
        <translation>the month the planting is shown in</translation>
    </message>
    <message>
        <source>stáří výsadby</source>
        <translation>the planting's age</translation>
    </message>
    <message>
        <source>Ptát se na přepsání existujících souborů</source>
        <translation>Ask before overwriting existing files</translation>
    </message>
    <message>
        <source>Zvolte, zda se v případě, že soubor již existuje, má zobrazit dotaz, jestli smí být přepsán</source>
        <translation>Choose whether to ask before an existing file is overwritten</translation>
    </message>
    <message>
        <source>Na název souboru a složku se ptát jen jednou</source>
        <translation>Ask for the file name and folder only once</translation>
    </message>
    <message>
        <source>Na velikost obrázku se ptát jen jednou</source>
        <translation>Ask for the image size only once</translation>
    </message>
    <message>
        <source>Název měsíce na začátku názvu souboru</source>
        <translation>Month's name at the start of the file name</translation>
    </message>
    <message>
        <source>Před název měsíce dát číslo měsíce</source>
        <translation>Put the month's number before its name</translation>
    </message>
    <message>
        <source>Aby se jednotlivé měsíce nepřepsaly, zapněte některou volbu pro přidání názvu měsíce do názvu souboru.</source>
        <translation>So that the months do not overwrite each other, turn on a choice that adds the month's name to the file name.</translation>
    </message>
    <message>
        <source>Exportuji:</source>
        <translation>Exporting:</translation>
    </message>
    <message>
        <source>Vše</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Nic</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Zrušit všechna označení</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Inverze</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Přepnout označené / neoznačené</source>
        <translation>Swap checked / unchecked</translation>
    </message>
    <message>
        <source>Označte pohledy, které chcete exportovat:</source>
        <translation>Check the views you want to export:</translation>
    </message>
    <message>
        <source>Název souboru sestavit z:</source>
        <translation>Make up the file name of:</translation>
    </message>
    <message>
        <source>Ukázka názvu souboru:</source>
        <translation>File name sample:</translation>
    </message>
    <message>
        <source>Měsíce:</source>
        <translation>Months:</translation>
    </message>
    <message>
        <source>Vyberte, ve kterých měsících exportovat, nebo ponechte bez výběru, chcete-li exportovat jen aktuální měsíc:</source>
        <translation>Choose the months to export, or choose none to export only the current month:</translation>
    </message>
    <message>
        <source>Persp.</source>
        <translation>Persp.</translation>
    </message>
    <message>
        <source>Axon</source>
        <translation>Axon</translation>
    </message>
    <message>
        <source>Nastavený aktuální měsíc: %s</source>
        <translation>Current month set: %s</translation>
    </message>
</context>
<context>
    <name>TImportJtskForm</name>
    <message>
        <source>1. Výběr souboru</source>
        <translation>1. Choosing the file</translation>
    </message>
    <message>
        <source>2. Určení významu jednotlivých položek souboru</source>
        <translation>2. Meaning of the file's fields</translation>
    </message>
    <message>
        <source>3. Kontrola, zda jsou položky správně přiřazeny</source>
        <translation>3. Checking the fields are assigned correctly</translation>
    </message>
    <message>
        <source>4. Převod souřadnic do projektu</source>
        <translation>4. Converting coordinates into the project</translation>
    </message>
    <message>
        <source>5. Import bodů</source>
        <translation>5. Importing points</translation>
    </message>
    <message>
        <source>2. GPX - přehled bodů</source>
        <translation>2. GPX - points overview</translation>
    </message>
    <message>
        <source>3. GPX - Import bodů</source>
        <translation>3. GPX - importing points</translation>
    </message>
    <message>
        <source>Soubor %s nelze otevřít.</source>
        <translation>File %s cannot be opened.</translation>
    </message>
    <message>
        <source>Import bodů terénu (formát TXT, GPX, PBD + PSP nebo DMB + DMH)</source>
        <translation>Import of terrain points (TXT, GPX, PBD + PSP or DMB + DMH format)</translation>
    </message>
    <message>
        <source>Najít soubor</source>
        <translation>Find file</translation>
    </message>
    <message>
        <source>&amp;Importovat z:</source>
        <translation>&amp;Import from:</translation>
    </message>
    <message>
        <source>Importovat lze:
- textový seznam bodů v souřadnicích JTSK (číslo bodu, Y, X, výška, poznámka; obvykle přípona .TXT),
- soubor bodů digitálního modelu terénu .PBD se spojnicemi v souboru .PSP,
- soubor bodů .DMB se spojnicemi v souboru .DMH,
- body (waypointy) z GPS přijímače ve formátu GPX.</source>
        <translation>You can import:
- a text list of points in JTSK coordinates (point number, Y, X, height, note; usually the .TXT extension),
- a digital terrain model's .PBD point file with connecting lines in a .PSP file,
- a .DMB point file with connecting lines in a .DMH file,
- points (waypoints) from a GPS receiver in GPX format.</translation>
    </message>
    <message>
        <source>Číslo bodu je ve sloupci:</source>
        <translation>Point number is in column:</translation>
    </message>
    <message>
        <source>Vodorovná souřadnice (JTSK Y) je ve sloupci:</source>
        <translation>Horizontal coordinate (JTSK Y) is in column:</translation>
    </message>
    <message>
        <source>Svislá souřadnice (JTSK X) je ve sloupci:</source>
        <translation>Vertical coordinate (JTSK X) is in column:</translation>
    </message>
    <message>
        <source>Výška (souřadnice Z) je ve sloupci:</source>
        <translation>Height (Z coordinate) is in column:</translation>
    </message>
    <message>
        <source>Poznámka je ve sloupci:</source>
        <translation>Note is in column:</translation>
    </message>
    <message>
        <source>Číslo bodu</source>
        <translation>Point number</translation>
    </message>
    <message>
        <source>Výška (Z)</source>
        <translation>Height (Z)</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Počet řádků, u kterých došlo k chybě a nebyly tudíž načteny:</source>
        <translation>Lines with errors, therefore not read:</translation>
    </message>
    <message>
        <source>Počet úspěšně importovaných řádků:</source>
        <translation>Lines imported successfully:</translation>
    </message>
    <message>
        <source>Importované hodnoty - původní a po importu:</source>
        <translation>Imported values - original and after import:</translation>
    </message>
    <message>
        <source>Původní hodnoty</source>
        <translation>Original values</translation>
    </message>
    <message>
        <source>Nové hodnoty (lokální)</source>
        <translation>New values (local)</translation>
    </message>
    <message>
        <source>Vodorovně (JTSK Y):</source>
        <translation>Horizontal (JTSK Y):</translation>
    </message>
    <message>
        <source>Svisle (JTSK X):</source>
        <translation>Vertical (JTSK X):</translation>
    </message>
    <message>
        <source>Výška (Z):</source>
        <translation>Height (Z):</translation>
    </message>
    <message>
        <source>Vodorovně (X):</source>
        <translation>Horizontal (X):</translation>
    </message>
    <message>
        <source>Svisle (Y):</source>
        <translation>Vertical (Y):</translation>
    </message>
    <message>
        <source>Svisle (JTSK X0) =</source>
        <translation>Vertical (JTSK X0) =</translation>
    </message>
    <message>
        <source>Vodorovně (JTSK Y0) =</source>
        <translation>Horizontal (JTSK Y0) =</translation>
    </message>
    <message>
        <source>Výška (Z0) =</source>
        <translation>Height (Z0) =</translation>
    </message>
    <message>
        <source>Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "rozbily" Váš model terénu)</source>
        <translation>Import all points as auxiliary points only (useful when you do not want the new points to "break" your terrain model)</translation>
    </message>
    <message>
        <source>Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou polohu, ale nemá výšku)</source>
        <translation>Import points with height 0 as auxiliary points (0 usually means the point's position was surveyed, but not its height)</translation>
    </message>
    <message>
        <source>Importovat i spojovací úsečky</source>
        <translation>Import the connecting lines too</translation>
    </message>
    <message>
        <source>hrany - terénní zlomy budou ve 3D více patrné</source>
        <translation>edges - terrain breaks will show more in 3D</translation>
    </message>
    <message>
        <source>oblý terén - terénní zlomy budou ve 3D zaoblené</source>
        <translation>smooth terrain - terrain breaks will be rounded in 3D</translation>
    </message>
    <message>
        <source>Spojovací úsečky:</source>
        <translation>Connecting lines:</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zem. šířka</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Zem. délka</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Nadm. výška</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Komentář</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Importovat i body, u nichž chybí výška (dosadit 0)</source>
        <translation>Import points without a height too (use 0)</translation>
    </message>
    <message>
        <source>Importovat jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "rozbily" Váš model terénu)</source>
        <translation>Import as auxiliary points only (useful when you do not want the new points to "break" your terrain model)</translation>
    </message>
    <message>
        <source>Nastavit GPS pozici pozemku podle importovaných bodů (je potřeba, jen když není pozice pozemku zadána)</source>
        <translation>Set the plot's GPS position by the imported points (needed only when the plot's position is not given)</translation>
    </message>
    <message>
        <source>Otevření souboru s JTSK</source>
        <translation>Open a JTSK file</translation>
    </message>
    <message>
        <source>Všechny podporované formáty (*.txt *.gpx *.pbd *.dmb)</source>
        <translation>All supported formats (*.txt *.gpx *.pbd *.dmb)</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>GPS Exchange Format (*.gpx)</source>
        <translation>GPS Exchange Format (*.gpx)</translation>
    </message>
    <message>
        <source>Body DMT (*.pbd)</source>
        <translation>DTM points (*.pbd)</translation>
    </message>
    <message>
        <source>Body DMT (*.dmb)</source>
        <translation>DTM points (*.dmb)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Nebyl zadán název souboru, který se má importovat.</source>
        <translation>No name of a file to import was given.</translation>
    </message>
    <message>
        <source>Nejsou importovány žádné položky.</source>
        <translation>No items are imported.</translation>
    </message>
    <message>
        <source>Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v souřadném systému JTSK. Protože GPS pozice pozemku je již vyplněná, bude nyní nastavena jako počátek pro import bodů.</source>
        <translation>By the coordinates of the points in the input file, the data seem to be in the JTSK coordinate system. Since the plot's GPS position is filled in already, it will now be set as the origin for importing the points.</translation>
    </message>
    <message>
        <source>Souřadnice bodů ve vstupním souboru nevypadají jako JTSK. Jako posun bude nabídnut střed importovaných bodů, body ale nejspíš nebudou odpovídat skutečnosti.</source>
        <translation>The coordinates of the points in the input file do not look like JTSK. The centre of the imported points will be offered as the offset, but the points will most likely not match reality.</translation>
    </message>
    <message>
        <source>Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v souřadném systému JTSK. GPS pozice pozemku ještě není zadaná. Doporučujeme nastavit GPS pozici pozemku podle importovaných bodů.</source>
        <translation>By the coordinates of the points in the input file, the data seem to be in the JTSK coordinate system. The plot's GPS position is not given yet. We recommend setting the plot's GPS position by the imported points.</translation>
    </message>
    <message>
        <source>V souboru nebyl nalezen žádný bod s vyplněnou nadmořskou výškou.</source>
        <translation>No point with an altitude was found in the file.</translation>
    </message>
</context>
<context>
    <name>TImportPdfForm</name>
    <message>
        <source>Vložení souboru ve formátu PDF</source>
        <translation>Insert a PDF file</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Vložit zvolenou stránku ze souboru ve formátu PDF</source>
        <translation>Insert the chosen page of the PDF file</translation>
    </message>
    <message>
        <source>Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné rozlišení potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi zpravidla již další vizuální zlepšení výstupů nepřináší.</source>
        <translation>The resolution affects the print quality (higher resolution - better output), but double the resolution needs four times the memory to prepare. A resolution above 600 dpi usually brings no further visible improvement.</translation>
    </message>
    <message>
        <source>Interně uložit ve formátu:</source>
        <translation>Store internally as:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>(vybrat automaticky)</source>
        <translation>(choose automatically)</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Ot&amp;evřít...</source>
        <translation>Op&amp;en...</translation>
    </message>
    <message>
        <source>Otevřít jiný soubor ve formátu PDF</source>
        <translation>Open another PDF file</translation>
    </message>
    <message>
        <source>Soubor:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Počet stránek:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>&amp;Vložit stránku:</source>
        <translation>&amp;Insert page:</translation>
    </message>
    <message>
        <source>Rozměry vybrané stránky:</source>
        <translation>Size of the selected page:</translation>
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
        <source>Použít &amp;rozlišení [dpi]:</source>
        <translation>Use &amp;resolution [dpi]:</translation>
    </message>
    <message>
        <source>Otevřít soubor ve formátu PDF</source>
        <translation>Open a PDF file</translation>
    </message>
    <message>
        <source>Soubory PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Stránku %1 se nepodařilo vykreslit.</source>
        <translation>Page %1 could not be rendered.</translation>
    </message>
</context>
<context>
    <name>TImportRuianForm</name>
    <message>
        <source>Import podkladů z RÚIAN / ČÚZK</source>
        <translation>Import of backgrounds from RÚIAN / ČÚZK</translation>
    </message>
    <message>
        <source>Provést import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Otevřít soubor</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Zavřít soubor</source>
        <translation>Close file</translation>
    </message>
    <message>
        <source>Najít soubor</source>
        <translation>Find file</translation>
    </message>
    <message>
        <source>Importovat je možné data z výměnného formátu RÚIAN. Příslušné soubory poskytuje bezplatně Český úřad zeměměřičský a katastrální pomocí veřejného dálkového přístupu.</source>
        <translation>Data in the RÚIAN exchange format can be imported. The Czech Office for Surveying, Mapping and Cadastre provides the files free of charge through public remote access.</translation>
    </message>
    <message>
        <source>Soubor:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Katastrální území:</source>
        <translation>Cadastral areas:</translation>
    </message>
    <message>
        <source>Obce:</source>
        <translation>Municipalities:</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Soubory XML (*.xml *.xml.gz)</source>
        <translation>XML files (*.xml *.xml.gz)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TImportTerenuZDxfForm</name>
    <message>
        <source>Import terénních modelací z DXF podkladu</source>
        <translation>Import of terrain modelling from a DXF background</translation>
    </message>
    <message>
        <source>Nejprve je třeba vybrat, ze kterého DXF podkladu se má import provést.</source>
        <translation>First choose the DXF background to import from.</translation>
    </message>
</context>
<context>
    <name>TImportTerenuZPodkladuForm</name>
    <message>
        <source>Jako "nula" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem dolů).</source>
        <translation>The "zero" is usually the altitude of the main building's ground floor (exactly) or e.g. the altitude of the plot's lowest point (sometimes rounded down to units or tens).</translation>
    </message>
    <message>
        <source>Jako "nula" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhledná na jednotky nebo desítky směrem dolů). Jestliže budete zadávat více terénních modelací, je nastavení "nuly" pro všechny modelace společné!</source>
        <translation>The "zero" is usually the altitude of the main building's ground floor (exactly) or e.g. the altitude of the plot's lowest point (sometimes rounded down to units or tens). If you enter several terrain modellings, the "zero" is shared by all of them!</translation>
    </message>
    <message>
        <source>Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou polohu, ale nemá výšku)</source>
        <translation>Import points with height 0 as auxiliary points (0 usually means the point's position was surveyed, but not its height)</translation>
    </message>
    <message>
        <source>Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "rozbily" Váš model terénu)</source>
        <translation>Import all points as auxiliary points only (useful when you do not want the new points to "break" your terrain model)</translation>
    </message>
    <message>
        <source>Importovat z podkladu:</source>
        <translation>Import from background:</translation>
    </message>
    <message>
        <source>Importovat do terénu:</source>
        <translation>Import into terrain:</translation>
    </message>
    <message>
        <source>Nadmořská výška "nuly" [m n. m.]:</source>
        <translation>Altitude of "zero" [m a.s.l.]:</translation>
    </message>
    <message>
        <source>Počet bodů se zadanou výškou:</source>
        <translation>Points with a height:</translation>
    </message>
    <message>
        <source>Počet bodů bez zadané výšky:</source>
        <translation>Points without a height:</translation>
    </message>
    <message>
        <source>Nejmenší:</source>
        <translation>Lowest:</translation>
    </message>
    <message>
        <source>Největší:</source>
        <translation>Highest:</translation>
    </message>
    <message>
        <source>Výšky v podkladu:</source>
        <translation>Background heights:</translation>
    </message>
    <message>
        <source>Relativní výšky po importu:</source>
        <translation>Relative heights after import:</translation>
    </message>
    <message>
        <source>Import terénních modelací prosím spusťte z okna příslušného terénu.</source>
        <translation>Please start the import of terrain modelling from the window of its terrain.</translation>
    </message>
    <message>
        <source>Importovat</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importovat (F9)</source>
        <translation>Import (F9)</translation>
    </message>
    <message>
        <source>Hodnota (desetinné číslo) je chybně zadána.</source>
        <translation>The value (a decimal number) is wrong.</translation>
    </message>
    <message>
        <source>Prosím zadejte nadmořskou výšku "nuly".</source>
        <translation>Please enter the altitude of "zero".</translation>
    </message>
    <message>
        <source>Přidávání bodů do terénu "%0:s" dokončeno. Počet přidaných normálních bodů: %1:d, počet přidaných pomocných bodů: %2:d.</source>
        <translation>Points added to terrain "%0:s". Normal points added: %1:d, auxiliary points added: %2:d.</translation>
    </message>
</context>
<context>
    <name>TImportTerenuZShpForm</name>
    <message>
        <source>Import terénních modelací z SHP podkladu</source>
        <translation>Import of terrain modelling from an SHP background</translation>
    </message>
    <message>
        <source>body</source>
        <translation>points</translation>
    </message>
    <message>
        <source>úsečky</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Importovat body</source>
        <translation>Import points</translation>
    </message>
    <message>
        <source>Importovat úsečky</source>
        <translation>Import lines</translation>
    </message>
    <message>
        <source>Vybraný podklad obsahuje:</source>
        <translation>The chosen background holds:</translation>
    </message>
    <message>
        <source>Nejprve je třeba vybrat, ze kterého podkladu se má import provést.</source>
        <translation>First choose the background to import from.</translation>
    </message>
</context>
<context>
    <name>TNastaveniBarevTerenuForm</name>
    <message>
        <source>Nastavení barev pro znázornění terénu</source>
        <translation>Terrain colour settings</translation>
    </message>
    <message>
        <source>Rozmístit rovnoměrně</source>
        <translation>Spread evenly</translation>
    </message>
    <message>
        <source>Rozmístit body v rovnoměrných vzdálenostech</source>
        <translation>Place the points at even distances</translation>
    </message>
    <message>
        <source>Standardní nastavení</source>
        <translation>Standard settings</translation>
    </message>
    <message>
        <source>Standardní nastavení barev pro znázornění výšek</source>
        <translation>Standard colours for showing heights</translation>
    </message>
    <message>
        <source>Levým tlačítkem můžete přesunout stávající barvu nebo přidat barvu novou.</source>
        <translation>With the left button you can move a colour or add a new one.</translation>
    </message>
    <message>
        <source>Pravým tlačítkem je možné barvu změnit.</source>
        <translation>With the right button you can change a colour.</translation>
    </message>
</context>
<context>
    <name>TObjektNaZdiForm</name>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Nahoře</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Dole</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Objekty spojené s prvkem (okna, dveře apod.)</source>
        <translation>Objects on the element (windows, doors etc.)</translation>
    </message>
    <message>
        <source>Okno</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Přidat nové okno</source>
        <translation>Add a new window</translation>
    </message>
    <message>
        <source>Dveře</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Přidat nové dveře</source>
        <translation>Add a new door</translation>
    </message>
    <message>
        <source>Pruh</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Přidat nový pruh na fasádě (dlaždičky apod.)</source>
        <translation>Add a new strip on the facade (tiles etc.)</translation>
    </message>
    <message>
        <source>Nastavit parametry objektu pro okno</source>
        <translation>Set the object's parameters for a window</translation>
    </message>
    <message>
        <source>Nastavit parametry objektu pro dveře</source>
        <translation>Set the object's parameters for a door</translation>
    </message>
    <message>
        <source>Nastavit parametry objektu pro pruh na fasádě (dlaždičky apod.)</source>
        <translation>Set the object's parameters for a strip on the facade (tiles etc.)</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Odstranit označený objekt</source>
        <translation>Remove the selected object</translation>
    </message>
    <message>
        <source>Vyjmout</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Vyjmout do schránky</source>
        <translation>Cut to clipboard</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat do schránky</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vložit ze schránky</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Z archivu...</source>
        <translation>From archive...</translation>
    </message>
    <message>
        <source>Vložit okno, dveře či pruh z archivu připravených objektů</source>
        <translation>Insert a window, door or strip from the archive of ready-made objects</translation>
    </message>
    <message>
        <source>Roztáhnout doprava</source>
        <translation>Stretch right</translation>
    </message>
    <message>
        <source>Roztáhnout doprava k dalšímu objektu nebo ke kraji strany</source>
        <translation>Stretch right to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Roztáhnout doleva</source>
        <translation>Stretch left</translation>
    </message>
    <message>
        <source>Roztáhnout doleva k dalšímu objektu nebo ke kraji strany</source>
        <translation>Stretch left to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Roztáhnout nahoru</source>
        <translation>Stretch up</translation>
    </message>
    <message>
        <source>Roztáhnout nahoru k dalšímu objektu nebo ke kraji strany</source>
        <translation>Stretch up to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Roztáhnout dolů</source>
        <translation>Stretch down</translation>
    </message>
    <message>
        <source>Roztáhnout dolů k dalšímu objektu nebo ke kraji strany</source>
        <translation>Stretch down to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Zarovnat doprava</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Posunout doprava k dalšímu objektu nebo ke kraji strany</source>
        <translation>Move right to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Zarovnat doleva</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Posunout doleva k dalšímu objektu nebo ke kraji strany</source>
        <translation>Move left to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Zarovnat nahoru</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Posunout nahoru k dalšímu objektu nebo ke kraji strany</source>
        <translation>Move up to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Zarovnat dolu</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Posunout dolů k dalšímu objektu nebo ke kraji strany</source>
        <translation>Move down to the next object or the side's edge</translation>
    </message>
    <message>
        <source>Zarovnat vodorovně na střed</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Posunout vodorovně na střed vzhledem ke krajům strany</source>
        <translation>Move to the horizontal centre between the side's edges</translation>
    </message>
    <message>
        <source>Zarovnat svisle na střed</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Posunout svisle na střed vzhledem ke krajům strany</source>
        <translation>Move to the vertical centre between the side's edges</translation>
    </message>
    <message>
        <source>Přejít na předchozí stranu prvku</source>
        <translation>Go to the element's previous side</translation>
    </message>
    <message>
        <source>Přejít na následující stranu prvku</source>
        <translation>Go to the element's next side</translation>
    </message>
    <message>
        <source>Rodičovský prvek (půdorys):</source>
        <translation>Parent element (plan):</translation>
    </message>
    <message>
        <source>Změna strany:</source>
        <translation>Change side:</translation>
    </message>
    <message>
        <source>Číslo strany, s níž právě pracujete</source>
        <translation>Number of the side you are working on</translation>
    </message>
    <message>
        <source>Náhled vybrané strany:</source>
        <translation>Preview of the selected side:</translation>
    </message>
    <message>
        <source>Náhled aktuálního objektu:</source>
        <translation>Preview of the current object:</translation>
    </message>
    <message>
        <source>Seznam vytvořených objektů:</source>
        <translation>Objects created:</translation>
    </message>
    <message>
        <source>Jen tato strana</source>
        <translation>This side only</translation>
    </message>
    <message>
        <source>Zapněte, pokud se mají v seznamu zobrazovat jen objekty umístěné na vybrané straně</source>
        <translation>Turn on to list only the objects placed on the selected side</translation>
    </message>
    <message>
        <source>Vlastnosti vybraného objektu:</source>
        <translation>Properties of the selected object:</translation>
    </message>
    <message>
        <source>Základní vlastnosti</source>
        <translation>Basic properties</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Odsazení zleva:</source>
        <translation>Offset from left:</translation>
    </message>
    <message>
        <source>Odsazení zdola:</source>
        <translation>Offset from bottom:</translation>
    </message>
    <message>
        <source>Název objektu:</source>
        <translation>Object name:</translation>
    </message>
    <message>
        <source>Krok vodorovně:</source>
        <translation>Horizontal step:</translation>
    </message>
    <message>
        <source>Krok svisle:</source>
        <translation>Vertical step:</translation>
    </message>
    <message>
        <source>Počet vodorovně:</source>
        <translation>Count horizontally:</translation>
    </message>
    <message>
        <source>Počet svisle:</source>
        <translation>Count vertically:</translation>
    </message>
    <message>
        <source>Strana číslo:</source>
        <translation>Side number:</translation>
    </message>
    <message>
        <source>Výplň</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Změnit aktuální objekt na:</source>
        <translation>Change the current object to:</translation>
    </message>
    <message>
        <source>Rám</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Případný rám není zahrnut v šířce a výšce objektu - rozměry objektu se o něj zvětší.</source>
        <translation>A frame is not included in the object's width and height - it adds to the object's size.</translation>
    </message>
    <message>
        <source>Šířka rámu vlevo:</source>
        <translation>Frame width left:</translation>
    </message>
    <message>
        <source>Šířka rámu nahoře:</source>
        <translation>Frame width top:</translation>
    </message>
    <message>
        <source>Šířka rámu vpravo:</source>
        <translation>Frame width right:</translation>
    </message>
    <message>
        <source>Šířka rámu dole:</source>
        <translation>Frame width bottom:</translation>
    </message>
    <message>
        <source>Tloušťka rámu:</source>
        <translation>Frame thickness:</translation>
    </message>
    <message>
        <source>Zapuštění</source>
        <translation>Recess</translation>
    </message>
    <message>
        <source>Zapuštění objektu:</source>
        <translation>Object recess:</translation>
    </message>
    <message>
        <source>Vlevo materiál dle prvku</source>
        <translation>Left material as element</translation>
    </message>
    <message>
        <source>Vpravo materiál dle prvku</source>
        <translation>Right material as element</translation>
    </message>
    <message>
        <source>Nahoře materiál dle prvku</source>
        <translation>Top material as element</translation>
    </message>
    <message>
        <source>Dole materiál dle prvku</source>
        <translation>Bottom material as element</translation>
    </message>
    <message>
        <source>Zapněte, pokud se má automaticky použít materiál, který je nastavený u rodičovského prvku pro stěny</source>
        <translation>Turn on to use the wall material set for the parent element automatically</translation>
    </message>
    <message>
        <source>Příčky a okraje výplně</source>
        <translation>Glazing bars and fill edges</translation>
    </message>
    <message>
        <source>Šířka okraje vlevo:</source>
        <translation>Edge width left:</translation>
    </message>
    <message>
        <source>Šířka okraje vpravo:</source>
        <translation>Edge width right:</translation>
    </message>
    <message>
        <source>Šířka okraje nahoře:</source>
        <translation>Edge width top:</translation>
    </message>
    <message>
        <source>Šířka okraje dole:</source>
        <translation>Edge width bottom:</translation>
    </message>
    <message>
        <source>Šířka svislých příček:</source>
        <translation>Vertical bar width:</translation>
    </message>
    <message>
        <source>Šířka vodorovných příček:</source>
        <translation>Horizontal bar width:</translation>
    </message>
    <message>
        <source>Počet svislých příček:</source>
        <translation>Vertical bars:</translation>
    </message>
    <message>
        <source>Počet vodorovných příček:</source>
        <translation>Horizontal bars:</translation>
    </message>
    <message>
        <source>Zadejte pozice %1 příček (pokud je nezadáte, příčky budou rozmístěny rovnoměrně). Pozice se zadávají v procentech, např. "33,3; 66,7". Desetinný oddělovač a oddělovač jednotlivých hodnot je závislý na nastavení vašeho počítače.</source>
        <translation>Enter the positions of the %1 bars (if you leave them out, the bars are spaced evenly). Positions are in percent, e.g. "33.3, 66.7". The decimal separator and the separator of the values depend on your computer's settings.</translation>
    </message>
    <message>
        <source>Pozice svislých příček:</source>
        <translation>Vertical bar positions:</translation>
    </message>
    <message>
        <source>svislých</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Pozice vodorovných příček:</source>
        <translation>Horizontal bar positions:</translation>
    </message>
    <message>
        <source>vodorovných</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>Vnější okraj</source>
        <translation>Outer edge</translation>
    </message>
    <message>
        <source>Vnitřní příčky</source>
        <translation>Inner bars</translation>
    </message>
    <message>
        <source>Půdorys</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Zobrazení v půdorysu:</source>
        <translation>Shown in the plan:</translation>
    </message>
    <message>
        <source>automaticky (podle výšky)</source>
        <translation>automatically (by height)</translation>
    </message>
    <message>
        <source>zobrazovat</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>nezobrazovat</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>Dveře - směr otevírání:</source>
        <translation>Door - opening direction:</translation>
    </message>
    <message>
        <source>dovnitř</source>
        <translation>inwards</translation>
    </message>
    <message>
        <source>ven</source>
        <translation>outwards</translation>
    </message>
    <message>
        <source>Dveře - způsob otevírání:</source>
        <translation>Door - opening type:</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>otočné, levé dveře</source>
        <translation>hinged, left door</translation>
    </message>
    <message>
        <source>otočné, pravé dveře</source>
        <translation>hinged, right door</translation>
    </message>
    <message>
        <source>posuvné doleva</source>
        <translation>sliding left</translation>
    </message>
    <message>
        <source>posuvné doprava</source>
        <translation>sliding right</translation>
    </message>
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
    <name>TSpecifikaceDetForm</name>
    <message>
        <source>Specifikace rostliny</source>
        <translation>Plant specification</translation>
    </message>
    <message>
        <source>&amp;Specifikace:</source>
        <translation>&amp;Specification:</translation>
    </message>
    <message>
        <source>&amp;Popis:</source>
        <translation>&amp;Description:</translation>
    </message>
    <message>
        <source>&amp;Ztratné (%):</source>
        <translation>&amp;Loss allowance (%):</translation>
    </message>
    <message>
        <source>Specifikace i popis musí být vyplněny.</source>
        <translation>Both the specification and the description must be filled in.</translation>
    </message>
</context>
<context>
    <name>tDrevinyMrizkaModel</name>
    <message>
        <source>Slovenský název</source>
        <translation>Slovak name</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Czech name</translation>
    </message>
    <message>
        <source>Záznam</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Vědecký název</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
</TS>