<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>TBodMerickePrimkyForm</name>
    <message>
        <source>Bod měřické přímky</source>
        <translation>Survey line point</translation>
    </message>
    <message>
        <source>Délka &amp;kolmice (souřadnice X):</source>
        <translation>&amp;Offset length (X coordinate):</translation>
    </message>
    <message>
        <source>&amp;Staničení (souřadnice Y):</source>
        <translation>&amp;Chainage (Y coordinate):</translation>
    </message>
    <message>
        <source>&amp;Poznámka:</source>
        <translation>&amp;Note:</translation>
    </message>
</context>
<context>
    <name>TBodTerenuForm</name>
    <message>
        <source>Bod terénu</source>
        <translation>Terrain point</translation>
    </message>
    <message>
        <source>Vlastnosti bodu terénu:</source>
        <translation>Terrain point properties:</translation>
    </message>
    <message>
        <source>Dosadit výšku, která je nyní v daném bodě (vhodné při doplňování bodů)</source>
        <translation>Fill in the height the terrain has at this point now (useful when adding points)</translation>
    </message>
    <message>
        <source>Jen &amp;pomocný bod (nelze jej propojit, ale nepřekáží při vytváření trojúhelníkové sítě)</source>
        <translation>&amp;Auxiliary point only (cannot be connected, but does not get in the way of the triangle mesh)</translation>
    </message>
    <message>
        <source>Souřadnice &amp;X:</source>
        <translation>&amp;X coordinate:</translation>
    </message>
    <message>
        <source>Souřadnice &amp;Y:</source>
        <translation>&amp;Y coordinate:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Číslo bodu:</source>
        <translation>Point number:</translation>
    </message>
    <message>
        <source>(např. podle geodetického zaměření)</source>
        <translation>(e.g. from a land survey)</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Volby ovlivňující zadávání bodů:</source>
        <translation>Options for entering points:</translation>
    </message>
    <message>
        <source>Při zadání &amp;nového bodu se ptát na výšku</source>
        <translation>Ask for the height when entering a &amp;new point</translation>
    </message>
    <message>
        <source>Pokud volbu vypnete, budou mít nové body stejnou výšku jako tento bod.</source>
        <translation>If you turn this off, new points get the same height as this point.</translation>
    </message>
    <message>
        <source>&amp;Automaticky propojit nový bod k minulému bodu (vhodné pro zadávání vrstevnic)</source>
        <translation>Connect a new point to the previous one a&amp;utomatically (useful for entering contour lines)</translation>
    </message>
    <message>
        <source>hrana - terénní zlom bude ve 3D více patrný</source>
        <translation>edge - the break in the terrain will be more visible in 3D</translation>
    </message>
    <message>
        <source>oblý terén - terénní zlom bude ve 3D zaoblený</source>
        <translation>smooth terrain - the break in the terrain will be rounded in 3D</translation>
    </message>
</context>
<context>
    <name>TCestaForm</name>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Souvislá cesta</source>
        <translation>Continuous path</translation>
    </message>
    <message>
        <source>souvislá cesta</source>
        <translation>continuous path</translation>
    </message>
    <message>
        <source>&amp;Šířka cesty:</source>
        <translation>Path &amp;width:</translation>
    </message>
    <message>
        <source>Zadání cesty:</source>
        <translation>Path defined by:</translation>
    </message>
    <message>
        <source>pomocí osy a šířky</source>
        <translation>its axis and width</translation>
    </message>
    <message>
        <source>samostatným vytvarováním obou stran</source>
        <translation>shaping both sides separately</translation>
    </message>
    <message>
        <source>Šlapáky</source>
        <translation>Stepping stones</translation>
    </message>
    <message>
        <source>obdélníkové</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>kulaté</source>
        <translation>round</translation>
    </message>
    <message>
        <source>nepravidelné</source>
        <translation>irregular</translation>
    </message>
    <message>
        <source>Šlapáky:</source>
        <translation>Stepping stones:</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>&amp;Příčný odstup:</source>
        <translation>&amp;Lateral offset:</translation>
    </message>
    <message>
        <source>&amp;Rozteč:</source>
        <translation>&amp;Spacing:</translation>
    </message>
    <message>
        <source>Rozteč šlapáků musí být větší než 0.</source>
        <translation>The spacing of the stepping stones must be greater than 0.</translation>
    </message>
    <message>
        <source>Vyberte, zda se cesta smí připojovat ke křižovatkám a zpevněným plochám</source>
        <translation>Choose whether the path may connect to junctions and paved areas</translation>
    </message>
    <message>
        <source>Nepropojovat na začátku</source>
        <translation>Do not connect at the start</translation>
    </message>
    <message>
        <source>Nepropojovat na konci</source>
        <translation>Do not connect at the end</translation>
    </message>
    <message>
        <source>Výška (tloušťka) cesty:</source>
        <translation>Path height (thickness):</translation>
    </message>
    <message>
        <source>Pokud zadáte 0, bude cesta v úrovni terénu</source>
        <translation>If you enter 0, the path is level with the terrain</translation>
    </message>
    <message>
        <source>&amp;Povrch...</source>
        <translation>&amp;Surface...</translation>
    </message>
</context>
<context>
    <name>THoupackaForm</name>
    <message>
        <source>Houpačka</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>&amp;Barva houpačky</source>
        <translation>Swing &amp;colour</translation>
    </message>
</context>
<context>
    <name>THraniceForm</name>
    <message>
        <source>Hranice pozemku</source>
        <translation>Plot boundary</translation>
    </message>
    <message>
        <source>&amp;Označení pozemku:</source>
        <translation>Plot &amp;name:</translation>
    </message>
    <message>
        <source>Barva plochy v prostorovém zobrazení na &amp;monitoru</source>
        <translation>Area colour in the 3D view on the &amp;monitor</translation>
    </message>
    <message>
        <source>Barva plochy v prostorovém zobrazení na &amp;tiskárně</source>
        <translation>Area colour in the 3D view on the &amp;printer</translation>
    </message>
    <message>
        <source>Plochy se v prostorovém zobrazení vybarví jen v případě, že zapnete příslušnou volbu v Projekt, Nastavení.</source>
        <translation>Areas are coloured in the 3D view only if you turn on the option in Project, Settings.</translation>
    </message>
</context>
<context>
    <name>TIngSiteForm</name>
    <message>
        <source>Sítě technického vybavení</source>
        <translation>Utility networks</translation>
    </message>
    <message>
        <source>Druh sítě:</source>
        <translation>Network type:</translation>
    </message>
    <message>
        <source>Vedení sítě:</source>
        <translation>Network routing:</translation>
    </message>
    <message>
        <source>Ochranné pásmo:</source>
        <translation>Protection zone:</translation>
    </message>
    <message>
        <source>standardní</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>zadané:</source>
        <translation>custom:</translation>
    </message>
    <message>
        <source>Měřítko čar:</source>
        <translation>Line scale:</translation>
    </message>
    <message>
        <source>podzemní</source>
        <translation>underground</translation>
    </message>
    <message>
        <source>nadzemní</source>
        <translation>overhead</translation>
    </message>
</context>
<context>
    <name>TKolotocForm</name>
    <message>
        <source>Kolotoč</source>
        <translation>Roundabout</translation>
    </message>
    <message>
        <source>&amp;Průměr:</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Počet &amp;stran:</source>
        <translation>Number of &amp;sides:</translation>
    </message>
    <message>
        <source>Zadejte 0 pro kulatý kolotoč, nebo číslo větší nebo rovno 3.</source>
        <translation>Enter 0 for a round roundabout, or a number of 3 or more.</translation>
    </message>
    <message>
        <source>(0 = kulatý)</source>
        <translation>(0 = round)</translation>
    </message>
    <message>
        <source>&amp;Barva kolotoče</source>
        <translation>Roundabout &amp;colour</translation>
    </message>
</context>
<context>
    <name>TKosForm</name>
    <message>
        <source>Odpadkový koš</source>
        <translation>Waste bin</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Tvar:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>&amp;Materiál...</source>
        <translation>&amp;Material...</translation>
    </message>
    <message>
        <source>obdélníkový</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>kulatý</source>
        <translation>round</translation>
    </message>
</context>
<context>
    <name>TKotaVykresuForm</name>
    <message>
        <source>Kóta na výkrese</source>
        <translation>Dimension on the drawing</translation>
    </message>
    <message>
        <source>šikmá</source>
        <translation>aligned</translation>
    </message>
    <message>
        <source>vodorovná</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>svislá</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>jednoduchá</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>souřadnice X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>souřadnice Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>souřadnice X a Y</source>
        <translation>X and Y coordinates</translation>
    </message>
    <message>
        <source>výška relativní (Z)</source>
        <translation>relative height (Z)</translation>
    </message>
    <message>
        <source>sklon svahu (%)</source>
        <translation>slope gradient (%)</translation>
    </message>
    <message>
        <source>souřadnice JTSK</source>
        <translation>JTSK coordinates</translation>
    </message>
    <message>
        <source>výška nadmořská</source>
        <translation>height above sea level</translation>
    </message>
    <message>
        <source>Jednoduchá kóta neobsahuje žádné vynášecí čáry. Vodorovná a svislá neměří přímou vzdálenost bodů, ale jen vzdálenost ve vodorovném resp. svislém směru.</source>
        <translation>A simple dimension has no extension lines. Horizontal and vertical dimensions do not measure the direct distance of the points, only the distance in the horizontal or vertical direction.</translation>
    </message>
    <message>
        <source>Ponechat koncové &amp;nuly</source>
        <translation>Keep trailing &amp;zeros</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete v číselném údaji ponechat všechny nuly za desetinným oddělovačem</source>
        <translation>Turn on to keep all zeros after the decimal separator in the value</translation>
    </message>
    <message>
        <source>m - metr</source>
        <translation>m - metre</translation>
    </message>
    <message>
        <source>km - kilometr</source>
        <translation>km - kilometre</translation>
    </message>
    <message>
        <source>dm - decimetr</source>
        <translation>dm - decimetre</translation>
    </message>
    <message>
        <source>cm - centimetr</source>
        <translation>cm - centimetre</translation>
    </message>
    <message>
        <source>mm - milimetr</source>
        <translation>mm - millimetre</translation>
    </message>
    <message>
        <source>% - procenta</source>
        <translation>% - percent</translation>
    </message>
    <message>
        <source>Jednotka, ve které se má údaj vyjádřit</source>
        <translation>The unit in which the value is given</translation>
    </message>
    <message>
        <source>Zapsáním hodnoty můžete upravit velikost či umístění kóty (podle druhu kóty)</source>
        <translation>Entering a value changes the size or position of the dimension (depending on its type)</translation>
    </message>
    <message>
        <source>Uvádět jednotku</source>
        <translation>Show the unit</translation>
    </message>
    <message>
        <source>Text, který bude vytištěn před číselným údajem kóty</source>
        <translation>Text printed before the value of the dimension</translation>
    </message>
    <message>
        <source>Text, který bude vytištěn za číselným údajem kóty</source>
        <translation>Text printed after the value of the dimension</translation>
    </message>
    <message>
        <source>Mezera mezi textem a kótovací čarou; 0 = žádná mezera</source>
        <translation>Gap between the text and the dimension line; 0 = no gap</translation>
    </message>
    <message>
        <source>- ručně -</source>
        <translation>- manual -</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>left</translation>
    </message>
    <message>
        <source>na střed</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nad čarou</source>
        <translation>above the line</translation>
    </message>
    <message>
        <source>pod čarou</source>
        <translation>below the line</translation>
    </message>
    <message>
        <source>U jednoduché kóty se vynášecí čáry neuplatní</source>
        <translation>A simple dimension has no extension lines</translation>
    </message>
    <message>
        <source>1. vynášecí čára</source>
        <translation>1st extension line</translation>
    </message>
    <message>
        <source>2. vynášecí čára</source>
        <translation>2nd extension line</translation>
    </message>
    <message>
        <source>Kótovací čára</source>
        <translation>Dimension line</translation>
    </message>
    <message>
        <source>O kolik budou vynášecí čáry přesahovat přes čáru kótovací</source>
        <translation>How far the extension lines extend beyond the dimension line</translation>
    </message>
    <message>
        <source>Jak daleko od zaměřených bodů budou vynášecí čáry začínat (0 = přesně v bodech)</source>
        <translation>How far from the measured points the extension lines start (0 = right at the points)</translation>
    </message>
    <message>
        <source>&amp;Druh kóty:</source>
        <translation>Dimension &amp;type:</translation>
    </message>
    <message>
        <source>Počet desetinných &amp;míst:</source>
        <translation>&amp;Decimal places:</translation>
    </message>
    <message>
        <source>Vyjádřit v jednotce:</source>
        <translation>Express in unit:</translation>
    </message>
    <message>
        <source>Př&amp;esná hodnota:</source>
        <translation>&amp;Exact value:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;Velikost písma:</source>
        <translation>Font &amp;size:</translation>
    </message>
    <message>
        <source>Text před kótou:</source>
        <translation>Text before the value:</translation>
    </message>
    <message>
        <source>Text za kótou:</source>
        <translation>Text after the value:</translation>
    </message>
    <message>
        <source>Odsazení textu od kótovací čáry:</source>
        <translation>Text offset from the dimension line:</translation>
    </message>
    <message>
        <source>Vodorovné umístění textu:</source>
        <translation>Horizontal text position:</translation>
    </message>
    <message>
        <source>Svislé umístění textu:</source>
        <translation>Vertical text position:</translation>
    </message>
    <message>
        <source>Čáry a hraniční značky:</source>
        <translation>Lines and end marks:</translation>
    </message>
    <message>
        <source>1. značka:</source>
        <translation>1st mark:</translation>
    </message>
    <message>
        <source>2. značka:</source>
        <translation>2nd mark:</translation>
    </message>
    <message>
        <source>&amp;Velikost hraničních značek:</source>
        <translation>Size of end &amp;marks:</translation>
    </message>
    <message>
        <source>Přesah vynášecích čár:</source>
        <translation>Extension line overshoot:</translation>
    </message>
    <message>
        <source>Odsazení vynášecích čar:</source>
        <translation>Extension line offset:</translation>
    </message>
</context>
<context>
    <name>TKresleniForm</name>
    <message>
        <source>Zobrazit ve 3D</source>
        <translation>Show in 3D</translation>
    </message>
    <message>
        <source>Barva ve 3D</source>
        <translation>Colour in 3D</translation>
    </message>
    <message>
        <source>1. značka:</source>
        <translation>1st mark:</translation>
    </message>
    <message>
        <source>2. značka:</source>
        <translation>2nd mark:</translation>
    </message>
    <message>
        <source>&amp;Velikost značek:</source>
        <translation>Mark &amp;size:</translation>
    </message>
</context>
<context>
    <name>TKresleniKrivkaForm</name>
    <message>
        <source>Křivka</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Relativní výška:</source>
        <translation>Relative height:</translation>
    </message>
    <message>
        <source>Uzavřít (spojit poslední bod s prvním)</source>
        <translation>Close (join the last point to the first)</translation>
    </message>
    <message>
        <source>Značky na koncích křivky:</source>
        <translation>Marks at the curve ends:</translation>
    </message>
</context>
<context>
    <name>TKresleniKruhovyObloukForm</name>
    <message>
        <source>Kruhový oblouk</source>
        <translation>Circular arc</translation>
    </message>
    <message>
        <source>Relativní výška:</source>
        <translation>Relative height:</translation>
    </message>
    <message>
        <source>Poloměr:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Počáteční úhel [°]:</source>
        <translation>Start angle [°]:</translation>
    </message>
    <message>
        <source>Koncový úhel [°]:</source>
        <translation>End angle [°]:</translation>
    </message>
</context>
<context>
    <name>TKresleniKruzniceForm</name>
    <message>
        <source>Kružnice</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Relativní výška:</source>
        <translation>Relative height:</translation>
    </message>
    <message>
        <source>Poloměr:</source>
        <translation>Radius:</translation>
    </message>
</context>
<context>
    <name>TKresleniUseckaForm</name>
    <message>
        <source>Úsečka</source>
        <translation>Line segment</translation>
    </message>
    <message>
        <source>Relativní výška na začátku:</source>
        <translation>Relative height at the start:</translation>
    </message>
    <message>
        <source>Relativní výška na konci:</source>
        <translation>Relative height at the end:</translation>
    </message>
    <message>
        <source>Délka úsečky:</source>
        <translation>Segment length:</translation>
    </message>
    <message>
        <source>Značky na koncích úsečky:</source>
        <translation>Marks at the segment ends:</translation>
    </message>
</context>
<context>
    <name>TKrizovatkaForm</name>
    <message>
        <source>Křižovatka</source>
        <translation>Junction</translation>
    </message>
    <message>
        <source>&amp;Vzdálenost pro připojování cest:</source>
        <translation>Path &amp;connection distance:</translation>
    </message>
    <message>
        <source>Výška (tloušťka) křižovatky:</source>
        <translation>Junction height (thickness):</translation>
    </message>
    <message>
        <source>Pokud zadáte 0, bude křižovatka v úrovni terénu</source>
        <translation>If you enter 0, the junction is level with the terrain</translation>
    </message>
    <message>
        <source>&amp;Povrch...</source>
        <translation>&amp;Surface...</translation>
    </message>
</context>
<context>
    <name>TKrokovyForm</name>
    <message>
        <source>1. Výběr souboru</source>
        <translation>1. Choose a file</translation>
    </message>
</context>
<context>
    <name>TKvetinaForm</name>
    <message>
        <source>Soliterní květina</source>
        <translation>Solitary flower</translation>
    </message>
    <message>
        <source>&amp;Výška květiny:</source>
        <translation>Flower &amp;height:</translation>
    </message>
    <message>
        <source>Jestliže zapíšete 0, šířka se dopočítá automaticky podle počtu kusů vysazovaných na 1 metr čtvereční.</source>
        <translation>If you enter 0, the width is worked out automatically from the number of plants per square metre.</translation>
    </message>
    <message>
        <source>Šířka květiny:</source>
        <translation>Flower width:</translation>
    </message>
    <message>
        <source>(0 = šířka automaticky)</source>
        <translation>(0 = automatic width)</translation>
    </message>
    <message>
        <source>Barva &amp;%1</source>
        <translation>Colour &amp;%1</translation>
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
        <source>Barva olistění:</source>
        <translation>Foliage colour:</translation>
    </message>
    <message>
        <source>Dle db.:</source>
        <translation>From db.:</translation>
    </message>
    <message>
        <source>Barva květů:</source>
        <translation>Flower colour:</translation>
    </message>
    <message>
        <source>Klepnutím barvu použijete</source>
        <translation>Click to use the colour</translation>
    </message>
    <message>
        <source>Kóta vždy uvnitř značky</source>
        <translation>Label always inside the symbol</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete kótu zobrazit vždy uvnitř značky rostliny, i když se do značky nevejde</source>
        <translation>Turn on to show the label inside the plant symbol even when it does not fit</translation>
    </message>
    <message>
        <source>Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který bude mulčováním vyplněn.

Chcete údaje opravit?</source>
        <translation>To add mulch, fill in the radius of the mulched circle as well as the mulch thickness.

Do you want to correct the values?</translation>
    </message>
</context>
<context>
    <name>TLampaForm</name>
    <message>
        <source>Lampa, osvětlení</source>
        <translation>Lamp, lighting</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Průměr:</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Kryt patky</source>
        <translation>Base cover</translation>
    </message>
    <message>
        <source>uliční</source>
        <translation>street</translation>
    </message>
    <message>
        <source>parková</source>
        <translation>park</translation>
    </message>
</context>
<context>
    <name>TLavickaForm</name>
    <message>
        <source>Lavička</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>O&amp;pěrátko</source>
        <translation>&amp;Backrest</translation>
    </message>
    <message>
        <source>&amp;Materiál...</source>
        <translation>&amp;Material...</translation>
    </message>
    <message>
        <source>&amp;Nožičky...</source>
        <translation>L&amp;egs...</translation>
    </message>
    <message>
        <source>Vzdálenost nožiček od kraje:</source>
        <translation>Distance of the legs from the edge:</translation>
    </message>
    <message>
        <source>Podélná:</source>
        <translation>Lengthwise:</translation>
    </message>
    <message>
        <source>Příčná:</source>
        <translation>Crosswise:</translation>
    </message>
    <message>
        <source>Rozměry nožiček:</source>
        <translation>Leg dimensions:</translation>
    </message>
    <message>
        <source>Délka:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Sedátko:</source>
        <translation>Seat:</translation>
    </message>
    <message>
        <source>Tloušťka:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Opěrátko:</source>
        <translation>Backrest:</translation>
    </message>
    <message>
        <source>Spodek:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Vršek:</source>
        <translation>Top:</translation>
    </message>
</context>
<context>
    <name>TLavkaForm</name>
    <message>
        <source>Materiál stupňů...</source>
        <translation>Step material...</translation>
    </message>
    <message>
        <source>Materiál můstku...</source>
        <translation>Bridge material...</translation>
    </message>
    <message>
        <source>Postranice:</source>
        <translation>Side boards:</translation>
    </message>
    <message>
        <source>Šířka postran&amp;ic:</source>
        <translation>Side board w&amp;idth:</translation>
    </message>
    <message>
        <source>Vý&amp;ška postranic:</source>
        <translation>Side board &amp;height:</translation>
    </message>
    <message>
        <source>Výška pos&amp;tranic:</source>
        <translation>Side b&amp;oard height:</translation>
    </message>
    <message>
        <source>Měla by být vyšší než tloušťka můstku</source>
        <translation>Should be greater than the bridge thickness</translation>
    </message>
    <message>
        <source>Mat. postranic...</source>
        <translation>Side board mat....</translation>
    </message>
    <message>
        <source>Zábradlí:</source>
        <translation>Railing:</translation>
    </message>
    <message>
        <source>Výšk&amp;a zábradlí:</source>
        <translation>R&amp;ailing height:</translation>
    </message>
    <message>
        <source>Rozte&amp;č sloupků zábradlí:</source>
        <translation>Railing post &amp;spacing:</translation>
    </message>
    <message>
        <source>Rozt&amp;eč sloupků zábradlí:</source>
        <translation>Railing post &amp;spacing:</translation>
    </message>
    <message>
        <source>Přibližná hodnota - sloupky budou umísťovány jen uprostřed stupňů či podest</source>
        <translation>Approximate value - posts are placed only in the middle of steps or landings</translation>
    </message>
    <message>
        <source>Přibližná hodnota - sloupky budou umísťovány jen na rozhraní segmentů</source>
        <translation>Approximate value - posts are placed only where segments meet</translation>
    </message>
    <message>
        <source>Průměr sloupků zá&amp;bradlí:</source>
        <translation>Railing post &amp;diameter:</translation>
    </message>
    <message>
        <source>Zábradlí v&amp;levo:</source>
        <translation>Railing on the &amp;left:</translation>
    </message>
    <message>
        <source>Zábradlí vp&amp;ravo:</source>
        <translation>Railing on the &amp;right:</translation>
    </message>
    <message>
        <source>Materiál zábradlí...</source>
        <translation>Railing material...</translation>
    </message>
    <message>
        <source>Materiál sloupků...</source>
        <translation>Post material...</translation>
    </message>
    <message>
        <source>Vyvýšení schodiště nad terén:</source>
        <translation>Raising the steps above the terrain:</translation>
    </message>
    <message>
        <source>Vyvýšení můstku nad terén:</source>
        <translation>Raising the bridge above the terrain:</translation>
    </message>
    <message>
        <source>Výška nad terénem na &amp;začátku:</source>
        <translation>Height above terrain at the s&amp;tart:</translation>
    </message>
    <message>
        <source>Zadejte číslo větší než 0, chcete-li, aby začátek schodiště byl umístěn nad terénem</source>
        <translation>Enter a number greater than 0 to place the start of the steps above the terrain</translation>
    </message>
    <message>
        <source>Zadejte číslo větší než 0, chcete-li, aby začátek můstku byl umístěn nad terénem</source>
        <translation>Enter a number greater than 0 to place the start of the bridge above the terrain</translation>
    </message>
    <message>
        <source>Výška nad terénem na &amp;konci:</source>
        <translation>Height above terrain at the &amp;end:</translation>
    </message>
    <message>
        <source>Zadejte číslo větší než 0, chcete-li, aby konec schodiště byl umístěn nad terénem</source>
        <translation>Enter a number greater than 0 to place the end of the steps above the terrain</translation>
    </message>
    <message>
        <source>Zadejte číslo větší než 0, chcete-li, aby konec můstku byl umístěn nad terénem</source>
        <translation>Enter a number greater than 0 to place the end of the bridge above the terrain</translation>
    </message>
</context>
<context>
    <name>TMerickaPrimkaForm</name>
    <message>
        <source>Měřická přímka</source>
        <translation>Survey line</translation>
    </message>
    <message>
        <source>Způsob zaměření:</source>
        <translation>Survey method:</translation>
    </message>
    <message>
        <source>pravoúhlé souřadnice (ortogonální metoda)</source>
        <translation>rectangular coordinates (offset method)</translation>
    </message>
    <message>
        <source>polární souřadnice (polární metoda)</source>
        <translation>polar coordinates (polar method)</translation>
    </message>
    <message>
        <source>Body měřické přímky (červeně jsou odlišeny body chybné - příliš vzdálené):</source>
        <translation>Points of the survey line (wrong points - too far away - are shown in red):</translation>
    </message>
    <message>
        <source>Č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Staničení</source>
        <translation>Chainage</translation>
    </message>
    <message>
        <source>Kolmice</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Poklepáním upravíte označený bod</source>
        <translation>Double-click to edit the selected point</translation>
    </message>
    <message>
        <source>&amp;Přidat</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Přidat položku</source>
        <translation>Add an item</translation>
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
        <source>Seřadit</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Seřadit body (body se jinak seřadí automaticky při zavření tohoto okna)</source>
        <translation>Sort the points (otherwise they are sorted when this window closes)</translation>
    </message>
    <message>
        <source>Odstranit vše</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Odstranit všechny body</source>
        <translation>Remove all points</translation>
    </message>
    <message>
        <source>Označení měřické přímky:</source>
        <translation>Survey line name:</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;Velikost písma:</source>
        <translation>Font &amp;size:</translation>
    </message>
    <message>
        <source>Počet desetinných &amp;míst:</source>
        <translation>&amp;Decimal places:</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit označený bod měřické přímky?</source>
        <translation>Do you really want to remove the selected point of the survey line?</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit všechny body měřické přímky?</source>
        <translation>Do you really want to remove all points of the survey line?</translation>
    </message>
</context>
<context>
    <name>TMeritkoForm</name>
    <message>
        <source>Měřítko na výkrese</source>
        <translation>Scale bar on the drawing</translation>
    </message>
    <message>
        <source>&amp;Šířka měřítka:</source>
        <translation>Scale bar &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Velikost písma:</source>
        <translation>Font &amp;size:</translation>
    </message>
    <message>
        <source>Umístění popisu:</source>
        <translation>Label position:</translation>
    </message>
    <message>
        <source>&amp;Nejmenší dílek měřítka:</source>
        <translation>S&amp;mallest division:</translation>
    </message>
    <message>
        <source>Dvojitá čára</source>
        <translation>Double line</translation>
    </message>
    <message>
        <source>Barevně zvýraznit prvních 10 polí</source>
        <translation>Highlight the first 10 divisions in colour</translation>
    </message>
    <message>
        <source>Pro měřítko 1 : XXX:</source>
        <translation>For scale 1 : XXX:</translation>
    </message>
    <message>
        <source>Pokud je měřítko vloženo do rozvržení tisku, můžete zde zadat, pro jaké měřítko se má zobrazit (např. 1 : 200). Necháte-li pole prázdné, použije se měřítko dle největší oblasti tisku.</source>
        <translation>If the scale bar is placed in a print layout, you can enter here the scale it shows (e.g. 1 : 200). If you leave the box empty, the scale of the largest print area is used.</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;nahoře</source>
        <translation>&amp;above</translation>
    </message>
    <message>
        <source>&amp;dole</source>
        <translation>&amp;below</translation>
    </message>
</context>
<context>
    <name>TMustekForm</name>
    <message>
        <source>Můstek, lávka</source>
        <translation>Footbridge</translation>
    </message>
    <message>
        <source>Základní parametry:</source>
        <translation>Basic parameters:</translation>
    </message>
    <message>
        <source>Celková &amp;šířka můstku:</source>
        <translation>Total bridge &amp;width:</translation>
    </message>
    <message>
        <source>Šířka můstku včetně případných postranic</source>
        <translation>Bridge width including any side boards</translation>
    </message>
    <message>
        <source>Šířka jednoho &amp;segmentu (prkna):</source>
        <translation>Width of one se&amp;gment (board):</translation>
    </message>
    <message>
        <source>U prkenného můstku zadejte šířku prkna, v ostatních případech šířku segmentu, po níž se bude můstek kreslit; doporučené hodnoty 0,2 - 0,5 m</source>
        <translation>For a plank bridge enter the board width, otherwise the width of the segments the bridge is drawn in; recommended values 0.2 - 0.5 m</translation>
    </message>
    <message>
        <source>Šířka &amp;mezery mezi segmenty:</source>
        <translation>Gap &amp;between segments:</translation>
    </message>
    <message>
        <source>0 - segmenty přiléhají těsně k sobě, čísla větší než 0 slouží pro vytvoření mezery mezi jednotlivými prkny můstku</source>
        <translation>0 - the segments touch; numbers greater than 0 leave a gap between the boards of the bridge</translation>
    </message>
    <message>
        <source>&amp;Tloušťka můstku:</source>
        <translation>Bridge thic&amp;kness:</translation>
    </message>
    <message>
        <source>&amp;Výška oblouku (japonský m.)</source>
        <translation>Arch &amp;height (Japanese b.)</translation>
    </message>
    <message>
        <source>Výška oblouku může být kladná (oblouk nahoru), záporná (oblouk dolů) nebo 0 (rovný můstek)</source>
        <translation>The arch height can be positive (arch up), negative (arch down) or 0 (flat bridge)</translation>
    </message>
</context>
<context>
    <name>TObrazekVProjektuForm</name>
    <message>
        <source>Vložený obrázek</source>
        <translation>Inserted picture</translation>
    </message>
    <message>
        <source>Vlastnosti obrázku:</source>
        <translation>Picture properties:</translation>
    </message>
    <message>
        <source>Rámeček okolo obrázku</source>
        <translation>Frame around the picture</translation>
    </message>
    <message>
        <source>&amp;Invertovat barvy na obrazovce</source>
        <translation>&amp;Invert colours on screen</translation>
    </message>
    <message>
        <source>Invertovat barvy na tiskárně</source>
        <translation>Invert colours on the printer</translation>
    </message>
    <message>
        <source>Přebarvit</source>
        <translation>Recolour</translation>
    </message>
    <message>
        <source>Zapněte, chcete-li obrázek zobrazit v odstínech jedné barvy</source>
        <translation>Turn on to show the picture in shades of one colour</translation>
    </message>
    <message>
        <source>Nová barva</source>
        <translation>New colour</translation>
    </message>
    <message>
        <source>Barva, do které se obrázek převede</source>
        <translation>The colour the picture is converted to</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Úprava jasu:</source>
        <translation>Brightness adjustment:</translation>
    </message>
    <message>
        <source>Nejtmavší barva:</source>
        <translation>Darkest colour:</translation>
    </message>
    <message>
        <source>Nejsvětlejší barva:</source>
        <translation>Lightest colour:</translation>
    </message>
    <message>
        <source>Nastavení velikosti podle měřítka:</source>
        <translation>Size by scale:</translation>
    </message>
    <message>
        <source>Původní měřítko obrázku</source>
        <translation>Original scale of the picture</translation>
    </message>
    <message>
        <source>Úprava velikosti - např. v případě, že obrázek byl zmenšený před skenováním</source>
        <translation>Size adjustment - e.g. when the picture was reduced before scanning</translation>
    </message>
    <message>
        <source>Nastavit velikost podle měřítka</source>
        <translation>Set size by scale</translation>
    </message>
    <message>
        <source>Nastaví velikost obrázku tak, aby byl obrázek stejně velký jako originál. Pro výpočet je třeba, aby obrázek obsahoval správné údaje o rozlišení a abyste zadali, v jakém měřítku byl původně a k jaké úpravě velikosti došlo (např. zmenšení na kopírce na 70 %).</source>
        <translation>Sets the size of the picture so that it is as large as the original. This needs correct resolution data in the picture, and you need to enter its original scale and any change of size (e.g. reduced to 70 % on a copier).</translation>
    </message>
    <message>
        <source>Znáte-li původní měřítko obrázku, vyberte nebo zadejte měřítko a klikněte na tlačítko Nastavit velikost podle měřítka.</source>
        <translation>If you know the original scale of the picture, choose or enter the scale and click Set size by scale.</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Původní rozlišení X:</source>
        <translation>Original resolution X:</translation>
    </message>
    <message>
        <source>Původní rozlišení Y:</source>
        <translation>Original resolution Y:</translation>
    </message>
    <message>
        <source>Měřítko: 1:</source>
        <translation>Scale: 1:</translation>
    </message>
    <message>
        <source>Úprava [%]:</source>
        <translation>Adjustment [%]:</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Označte dva body v obrázku. Můžete pak zadat jejich vzdálenost nebo je použít na umístění obrázku v půdorysu.</source>
        <translation>Mark two points in the picture. You can then enter their distance or use them to place the picture in the plan.</translation>
    </message>
    <message>
        <source>Zvětšení náhledu</source>
        <translation>Preview zoom</translation>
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
        <source>Zobrazit celý obrázek</source>
        <translation>Show the whole picture</translation>
    </message>
    <message>
        <source>Zadání vzdálenosti...</source>
        <translation>Enter distance...</translation>
    </message>
    <message>
        <source>Zadání vzdálenosti dvou bodů</source>
        <translation>Enter the distance of two points</translation>
    </message>
    <message>
        <source>Skutečná vzdálenost označených bodů [%s]:</source>
        <translation>Real distance of the marked points [%s]:</translation>
    </message>
    <message>
        <source>Zadejte vzdálenost označených bodů. Velikost obrázku se upraví automaticky.</source>
        <translation>Enter the distance of the marked points. The size of the picture is adjusted automatically.</translation>
    </message>
</context>
<context>
    <name>TPalisadaForm</name>
    <message>
        <source>Palisáda</source>
        <translation>Palisade</translation>
    </message>
    <message>
        <source>&amp;Výška na začátku:</source>
        <translation>&amp;Height at the start:</translation>
    </message>
    <message>
        <source>Výška na &amp;konci:</source>
        <translation>Height at the &amp;end:</translation>
    </message>
    <message>
        <source>&amp;Průměr kůlů:</source>
        <translation>Stake &amp;diameter:</translation>
    </message>
    <message>
        <source>Výšky jsou zadané vzhledem k terénu</source>
        <translation>Heights are relative to the terrain</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete, jsou zadané výšky vztaženy k povrchu terénu (smysl mají jen kladné hodnoty); pokud volbu vypnete, jsou výšky vztaženy k základní nulové výšce (smysl pak mají kladné i záporné hodnoty).</source>
        <translation>When on, the heights are measured from the terrain surface (only positive values make sense); when off, the heights are measured from the base zero height (positive and negative values make sense).</translation>
    </message>
    <message>
        <source>Materiál kůlů...</source>
        <translation>Stake material...</translation>
    </message>
</context>
<context>
    <name>TPlotForm</name>
    <message>
        <source>Oplocení</source>
        <translation>Fence</translation>
    </message>
    <message>
        <source>&amp;Výška plotu:</source>
        <translation>Fence &amp;height:</translation>
    </message>
    <message>
        <source>Preferovaná &amp;šířka polí:</source>
        <translation>Preferred panel &amp;width:</translation>
    </message>
    <message>
        <source>Aktuální šířka bude upravena tak, aby byly sloupky rozmístěny rovnoměrně</source>
        <translation>The actual width is adjusted so that the posts are spaced evenly</translation>
    </message>
    <message>
        <source>Průměr sloupků:</source>
        <translation>Post diameter:</translation>
    </message>
    <message>
        <source>Přesah sloupků nad plot:</source>
        <translation>Post height above the fence:</translation>
    </message>
    <message>
        <source>Mezera mezi poli a sloupky:</source>
        <translation>Gap between panels and posts:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Výplň polí:</source>
        <translation>Panel infill:</translation>
    </message>
    <message>
        <source>&amp;Barva polí</source>
        <translation>Panel &amp;colour</translation>
    </message>
    <message>
        <source>&amp;Barva sloupků</source>
        <translation>P&amp;ost colour</translation>
    </message>
    <message>
        <source>svislé laťky</source>
        <translation>vertical slats</translation>
    </message>
    <message>
        <source>pletivo</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>plná plocha</source>
        <translation>solid panel</translation>
    </message>
    <message>
        <source>vodorovné laťky</source>
        <translation>horizontal slats</translation>
    </message>
</context>
<context>
    <name>TPodezdenyPlotForm</name>
    <message>
        <source>Plot s podezdívkou</source>
        <translation>Fence on a base wall</translation>
    </message>
    <message>
        <source>Pole:</source>
        <translation>Panels:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>Výška ob&amp;louku: (0 = bez oblouku)</source>
        <translation>&amp;Arch height: (0 = no arch)</translation>
    </message>
    <message>
        <source>Výplň pole:</source>
        <translation>Panel infill:</translation>
    </message>
    <message>
        <source>&amp;Barva výplně</source>
        <translation>Infill &amp;colour</translation>
    </message>
    <message>
        <source>Podezdívka:</source>
        <translation>Base wall:</translation>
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
        <source>Šikmá podezdívka (na svahu)</source>
        <translation>Sloping base wall (on a slope)</translation>
    </message>
    <message>
        <source>Sloupky:</source>
        <translation>Posts:</translation>
    </message>
    <message>
        <source>Vnější přesah:</source>
        <translation>Outer overhang:</translation>
    </message>
    <message>
        <source>Vnitřní přesah:</source>
        <translation>Inner overhang:</translation>
    </message>
    <message>
        <source>Na rovných úsecích rozmístit rovnoměrně</source>
        <translation>Space evenly on straight sections</translation>
    </message>
    <message>
        <source>Sloupky až k zemi, ne jen k podezdívce</source>
        <translation>Posts down to the ground, not just to the base wall</translation>
    </message>
    <message>
        <source>Zapněte, pokud mají být sloupky nakresleny stejnou texturou až k zemi. Vypněte, pokud mají sloupky začínat nad podezdívkou.</source>
        <translation>Turn on to draw the posts with the same texture down to the ground. Turn off to start the posts above the base wall.</translation>
    </message>
    <message>
        <source>Materiál zídky...</source>
        <translation>Wall material...</translation>
    </message>
    <message>
        <source>Vršek zídky...</source>
        <translation>Wall top...</translation>
    </message>
    <message>
        <source>Materiál sloupků...</source>
        <translation>Post material...</translation>
    </message>
    <message>
        <source>Vršek sloupků...</source>
        <translation>Post top...</translation>
    </message>
    <message>
        <source>Šrafování podezdívky v půdoryse:</source>
        <translation>Base wall hatch in the plan:</translation>
    </message>
    <message>
        <source>Šrafování sloupků v půdoryse:</source>
        <translation>Post hatch in the plan:</translation>
    </message>
    <message>
        <source>svislé laťky</source>
        <translation>vertical slats</translation>
    </message>
    <message>
        <source>pletivo</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>plná plocha</source>
        <translation>solid panel</translation>
    </message>
    <message>
        <source>vodorovné laťky</source>
        <translation>horizontal slats</translation>
    </message>
</context>
<context>
    <name>TPopisovePoleForm</name>
    <message>
        <source>Popisové pole</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Tato velikost se použije pro všechny položky, kde nezadáte velikost jinou.</source>
        <translation>This size is used for all items where you do not enter another size.</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Barva vnějšího okraje</source>
        <translation>Outer border colour</translation>
    </message>
    <message>
        <source>Šířka vnějšího okraje (pro optické oddělení od pozadí)</source>
        <translation>Outer border width (to set it off from the background)</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Std. ve&amp;likost písma:</source>
        <translation>Std. font si&amp;ze:</translation>
    </message>
    <message>
        <source>Standardní &amp;písmo:</source>
        <translation>Standard &amp;font:</translation>
    </message>
    <message>
        <source>&amp;Typ popisového pole:</source>
        <translation>Title block &amp;type:</translation>
    </message>
    <message>
        <source>Otočení popisového pole:</source>
        <translation>Title block rotation:</translation>
    </message>
    <message>
        <source>Pozice sloupců:</source>
        <translation>Column positions:</translation>
    </message>
    <message>
        <source>Pozice v procentech z celkové šířky</source>
        <translation>Position in percent of the total width</translation>
    </message>
    <message>
        <source>Pozice řádků:</source>
        <translation>Row positions:</translation>
    </message>
    <message>
        <source>Pozice v procentech z celkové výšky</source>
        <translation>Position in percent of the total height</translation>
    </message>
    <message>
        <source>Sloupce stejně široké</source>
        <translation>Columns of equal width</translation>
    </message>
    <message>
        <source>Řádky stejně vysoké</source>
        <translation>Rows of equal height</translation>
    </message>
    <message>
        <source>Výchozí formát polí</source>
        <translation>Default field format</translation>
    </message>
    <message>
        <source>Nastavit výchozí formát všech polí (výchozí zarovnání, bez zadané velikosti písma atd.)</source>
        <translation>Set the default format of all fields (default alignment, no font size set etc.)</translation>
    </message>
    <message>
        <source>Šířka vnějšího okraje:</source>
        <translation>Outer border width:</translation>
    </message>
    <message>
        <source>Náhled - umístění polí:</source>
        <translation>Preview - field layout:</translation>
    </message>
    <message>
        <source>Kliknutím můžete pole vybrat:</source>
        <translation>Click a field to select it:</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Nadpis pole</source>
        <translation>Field heading</translation>
    </message>
    <message>
        <source>Obsah pole</source>
        <translation>Field content</translation>
    </message>
    <message>
        <source>Úprava označeného pole:</source>
        <translation>Edit the selected field:</translation>
    </message>
    <message>
        <source>Pole:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Formátování:</source>
        <translation>Formatting:</translation>
    </message>
    <message>
        <source>Velikost písma vybraného pole. Můžete napsat přímo velikost, nebo hodnotu v procentech (např. 150 %) oproti standardní velikosti písma.</source>
        <translation>Font size of the selected field. You can enter the size itself, or a percentage (e.g. 150 %) of the standard font size.</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>(můžete použít %)</source>
        <translation>(you can use %)</translation>
    </message>
    <message>
        <source>Tučné písmo</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Podtržení</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Přeškrtnuté písmo</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Zarovnat doleva</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Zarovnat vodorovně na střed</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Zarovnat doprava</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Zarovnat do bloku</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Zarovnat nahoru</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Zarovnat dolů</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Zarovnat svisle na střed</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Pozadí:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Naposledy vybraná barva - kliknutím lze aplikovat na vybrané pole</source>
        <translation>Last chosen colour - click to apply it to the selected field</translation>
    </message>
    <message>
        <source>nadpis pole</source>
        <translation>field heading</translation>
    </message>
    <message>
        <source>obsah pole</source>
        <translation>field content</translation>
    </message>
    <message>
        <source>Opravdu chcete všem polím nastavit výchozí formátování? Vyplněné údaje zůstanou zachovány, změní se pouze formátování.</source>
        <translation>Do you really want to give all fields the default formatting? The filled-in data stay, only the formatting changes.</translation>
    </message>
    <message>
        <source>st&amp;andardní A</source>
        <translation>st&amp;andard A</translation>
    </message>
    <message>
        <source>zj&amp;ednodušené</source>
        <translation>simplifi&amp;ed</translation>
    </message>
    <message>
        <source>zjednodušené s logem</source>
        <translation>simplified with logo</translation>
    </message>
    <message>
        <source>standardní B</source>
        <translation>standard B</translation>
    </message>
</context>
<context>
    <name>TProlezackaForm</name>
    <message>
        <source>Prolézačka</source>
        <translation>Climbing frame</translation>
    </message>
    <message>
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Délka:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>&amp;Výška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Barva prolézačky</source>
        <translation>Climbing frame &amp;colour</translation>
    </message>
</context>
<context>
    <name>TSchodyForm</name>
    <message>
        <source>Schody</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Základní parametry:</source>
        <translation>Basic parameters:</translation>
    </message>
    <message>
        <source>Šířka schodiště včetně případných postranic</source>
        <translation>Width of the steps including any side boards</translation>
    </message>
    <message>
        <source>Celková &amp;šířka na začátku:</source>
        <translation>Total &amp;width at the start:</translation>
    </message>
    <message>
        <source>Celková &amp;šířka na konci:</source>
        <translation>Total width at the e&amp;nd:</translation>
    </message>
    <message>
        <source>Po kolika stupních dát pod&amp;estu:</source>
        <translation>Landing e&amp;very (steps):</translation>
    </message>
    <message>
        <source>0 znamená, že podesty nebudou do schodiště vkládány vůbec. POZOR - pokud podesty použijete, doporučujeme vyvýšit schodiště nad terén, nebo pod ním terén snížit, aby se část schodiště nezobrazovala pod povrchem terénu.</source>
        <translation>0 means no landings at all. NOTE - if you use landings, we recommend raising the steps above the terrain or lowering the terrain under them, so that no part of the steps is hidden below the terrain surface.</translation>
    </message>
    <message>
        <source>&amp;Tloušťka stupňů (0 = plné):</source>
        <translation>Step thic&amp;kness (0 = solid):</translation>
    </message>
    <message>
        <source>0 = plné stupně, jinak zadejte tloušťku stupně (např. prken apod.)</source>
        <translation>0 = solid steps, otherwise enter the step thickness (e.g. of boards)</translation>
    </message>
    <message>
        <source>&amp;Délka kroku (pro výpočty):</source>
        <translation>Stride &amp;length (for calculations):</translation>
    </message>
    <message>
        <source>Délka kroků se používá pro výpočet stupňů a určuje délku případných podest</source>
        <translation>The stride length is used to work out the steps and sets the length of any landings</translation>
    </message>
</context>
<context>
    <name>TSrafovaniSvahuForm</name>
    <message>
        <source>Šrafování svahu</source>
        <translation>Slope hatch</translation>
    </message>
    <message>
        <source>&amp;Rozestup dlouhých šraf [m]:</source>
        <translation>&amp;Spacing of long strokes [m]:</translation>
    </message>
    <message>
        <source>Rozestup se měří na hlavní (horní) křivce.</source>
        <translation>The spacing is measured on the main (upper) curve.</translation>
    </message>
    <message>
        <source>100 % znamená, že šrafy budou nakresleny až k dolní křivce.</source>
        <translation>100 % means that the strokes reach the lower curve.</translation>
    </message>
    <message>
        <source>Délka dlouhých šraf [%]:</source>
        <translation>Length of long strokes [%]:</translation>
    </message>
    <message>
        <source>Maximální délka dlouhých šraf [m]:</source>
        <translation>Maximum length of long strokes [m]:</translation>
    </message>
    <message>
        <source>Délka krátkých šraf [%]:</source>
        <translation>Length of short strokes [%]:</translation>
    </message>
    <message>
        <source>Maximální délka krátkých šraf [m]:</source>
        <translation>Maximum length of short strokes [m]:</translation>
    </message>
    <message>
        <source>Zobrazit horní křivku</source>
        <translation>Show the upper curve</translation>
    </message>
    <message>
        <source>Zobrazit dolní křivku</source>
        <translation>Show the lower curve</translation>
    </message>
</context>
<context>
    <name>TTrelazForm</name>
    <message>
        <source>Treláž</source>
        <translation>Trellis</translation>
    </message>
    <message>
        <source>&amp;Výška treláže:</source>
        <translation>Trellis &amp;height:</translation>
    </message>
    <message>
        <source>Materiál...</source>
        <translation>Material...</translation>
    </message>
</context>
<context>
    <name>TUseckaTerenuForm</name>
    <message>
        <source>Úsečka terénu</source>
        <translation>Terrain segment</translation>
    </message>
    <message>
        <source>Úsečka tvoří:</source>
        <translation>The segment forms:</translation>
    </message>
    <message>
        <source>ostrý zlom terénu (hranu)</source>
        <translation>a sharp break in the terrain (an edge)</translation>
    </message>
    <message>
        <source>oblý terén</source>
        <translation>smooth terrain</translation>
    </message>
</context>
<context>
    <name>TVlozeneObrazkyForm</name>
    <message>
        <source>Vložené obrázky</source>
        <translation>Inserted pictures</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Obrázky ve vybrané kategorii:</source>
        <translation>Pictures in the selected category:</translation>
    </message>
    <message>
        <source>- vše -</source>
        <translation>- all -</translation>
    </message>
</context>
<context>
    <name>TVyberSrafovaniForm</name>
    <message>
        <source>Šrafování</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Bez šrafování</source>
        <translation>No hatch</translation>
    </message>
    <message>
        <source>Souvislá výplň</source>
        <translation>Solid fill</translation>
    </message>
    <message>
        <source>Podložit šrafy souvislou výplní</source>
        <translation>Solid fill under the hatch</translation>
    </message>
    <message>
        <source>Zadat barvu:</source>
        <translation>Set colour:</translation>
    </message>
    <message>
        <source>Necháte-li přepínač vypnutý, souvislá výplň bude mít barvu podle prvku</source>
        <translation>If you leave this off, the solid fill takes the colour of the element</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>Necháte-li přepínač vypnutý, šrafování bude mít barvu podle prvku</source>
        <translation>If you leave this off, the hatch takes the colour of the element</translation>
    </message>
    <message>
        <source>Úhel [°]:</source>
        <translation>Angle [°]:</translation>
    </message>
    <message>
        <source>Měřítko šrafy:</source>
        <translation>Hatch scale:</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Velikost šraf v náhledech</source>
        <translation>Size of the hatches in the previews</translation>
    </message>
    <message>
        <source>Velikost políček se šrafami</source>
        <translation>Size of the hatch tiles</translation>
    </message>
    <message>
        <source>Šrafy v kategorii:</source>
        <translation>Hatches in the category:</translation>
    </message>
    <message>
        <source>Zmenšit šrafy v náhledech</source>
        <translation>Smaller hatches in the previews</translation>
    </message>
    <message>
        <source>Zvětšit šrafy v náhledech</source>
        <translation>Larger hatches in the previews</translation>
    </message>
    <message>
        <source>Zmenšit políčka se šrafami</source>
        <translation>Smaller hatch tiles</translation>
    </message>
    <message>
        <source>Zvětšit políčka se šrafami</source>
        <translation>Larger hatch tiles</translation>
    </message>
    <message>
        <source>Naposledy použité:</source>
        <translation>Recently used:</translation>
    </message>
    <message>
        <source>Klepnutím můžete šrafování vybrat (popř. poklepáním je rovnou použít)</source>
        <translation>Click to choose a hatch (or double-click to use it at once)</translation>
    </message>
</context>
<context>
    <name>TVzhledForm</name>
    <message>
        <source>Vzhled rostliny</source>
        <translation>Plant appearance</translation>
    </message>
    <message>
        <source>Po&amp;užít</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Zobrazit vzhled rostliny ve větším okně</source>
        <translation>Show the plant appearance in a larger window</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TWmsServerDetForm</name>
    <message>
        <source>WMS server</source>
        <translation>WMS server</translation>
    </message>
    <message>
        <source>&amp;Název serveru:</source>
        <translation>Server &amp;name:</translation>
    </message>
    <message>
        <source>Název můžete zadat libovolný - bude se zobrazovat v nabídce WMS serverů.</source>
        <translation>You can enter any name - it is shown in the list of WMS servers.</translation>
    </message>
    <message>
        <source>&amp;Adresa:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>Adresu je třeba zadat přesně, obvykle ji najdete na webových stránkách provozovatele.</source>
        <translation>The address must be exact; you usually find it on the provider's website.</translation>
    </message>
    <message>
        <source>&amp;Poznámka:</source>
        <translation>&amp;Note:</translation>
    </message>
</context>
<context>
    <name>TZarovnaniPrvkuForm</name>
    <message>
        <source>Zarovnání prvku v rozvržení tisku</source>
        <translation>Align element in the print layout</translation>
    </message>
    <message>
        <source>Zarovnat doleva</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Zarovnat doleva nahoru</source>
        <translation>Align top left</translation>
    </message>
    <message>
        <source>Zarovnat nahoru</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Zarovnat doprava nahoru</source>
        <translation>Align top right</translation>
    </message>
    <message>
        <source>Zarovnat doprava</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Zarovnat doprava dolů</source>
        <translation>Align bottom right</translation>
    </message>
    <message>
        <source>Zarovnat dolů</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Zarovnat doleva dolů</source>
        <translation>Align bottom left</translation>
    </message>
    <message>
        <source>Zarovnat vodorovně na střed</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Zarovnat svisle na střed</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete zadat vzdálenosti od kraje vodorovně a svisle stejné</source>
        <translation>Turn on to keep the horizontal and vertical distances from the edge the same</translation>
    </message>
    <message>
        <source>Propojit</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>OK, zarovnat</source>
        <translation>OK, align</translation>
    </message>
    <message>
        <source>Vzdálenost od kraje &amp;vodorovně:</source>
        <translation>&amp;Horizontal distance from the edge:</translation>
    </message>
    <message>
        <source>Vzdálenost od kraje &amp;svisle:</source>
        <translation>&amp;Vertical distance from the edge:</translation>
    </message>
    <message>
        <source>Směr zarovnání:</source>
        <translation>Alignment direction:</translation>
    </message>
</context>
<context>
    <name>TZavlahyOznaceniDetForm</name>
    <message>
        <source>Barva sekce závlah</source>
        <translation>Irrigation section colour</translation>
    </message>
    <message>
        <source>Název sekce:</source>
        <translation>Section name:</translation>
    </message>
    <message>
        <source>&amp;Barva sekce v půdorysu</source>
        <translation>Section &amp;colour in the plan</translation>
    </message>
</context>
<context>
    <name>TZavlahyOznaceniForm</name>
    <message>
        <source>Označení závlah</source>
        <translation>Irrigation labels</translation>
    </message>
    <message>
        <source>Označení postřikovačů:</source>
        <translation>Sprinkler labels:</translation>
    </message>
    <message>
        <source>(kružnice nebo obdélníky znázorňující dosah postřikovačů)</source>
        <translation>(circles or rectangles showing the sprinkler reach)</translation>
    </message>
    <message>
        <source>Zobrazovat označení modelu</source>
        <translation>Show the model name</translation>
    </message>
    <message>
        <source>Zobrazovat úhel</source>
        <translation>Show the angle</translation>
    </message>
    <message>
        <source>Zobrazovat průtok</source>
        <translation>Show the flow rate</translation>
    </message>
    <message>
        <source>Zobrazovat název sekce</source>
        <translation>Show the section name</translation>
    </message>
    <message>
        <source>Zobrazovat dosah</source>
        <translation>Show the reach</translation>
    </message>
    <message>
        <source>Vybarvit/vyšrafovat zavlažovanou plochu</source>
        <translation>Fill/hatch the irrigated area</translation>
    </message>
    <message>
        <source>Označení potrubí:</source>
        <translation>Pipe labels:</translation>
    </message>
    <message>
        <source>Zobrazovat průměr</source>
        <translation>Show the diameter</translation>
    </message>
    <message>
        <source>Zobrazovat délku</source>
        <translation>Show the length</translation>
    </message>
    <message>
        <source>Základní nastavení popisků:</source>
        <translation>Basic label settings:</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Písmo:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Základní nastavení</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Přiřazené sekce:</source>
        <translation>Assigned sections:</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Název sekce</source>
        <translation>Section name</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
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
        <source>Sekce v projektu, které nemají přiřazenou barvu:</source>
        <translation>Sections of the project without a colour:</translation>
    </message>
    <message>
        <source>Přiřadit</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Přiřadit barvu</source>
        <translation>Assign a colour</translation>
    </message>
    <message>
        <source>Použít zadané barvy sekcí na výkrese</source>
        <translation>Use the section colours on the drawing</translation>
    </message>
    <message>
        <source>Barvy sekcí</source>
        <translation>Section colours</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit přiřazení barvy pro sekci "%1"?</source>
        <translation>Do you really want to remove the colour of section "%1"?</translation>
    </message>
</context>
<context>
    <name>TZidkaForm</name>
    <message>
        <source>Zídka</source>
        <translation>Low wall</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Výška zídky bez terénních modelací:</source>
        <translation>Wall height without terrain modelling:</translation>
    </message>
    <message>
        <source>&amp;Výška zídky na začátku:</source>
        <translation>Wall &amp;height at the start:</translation>
    </message>
    <message>
        <source>Výška zídky na konci:</source>
        <translation>Wall height at the end:</translation>
    </message>
    <message>
        <source>Výška zídky s terénními modelacemi:</source>
        <translation>Wall height with terrain modelling:</translation>
    </message>
    <message>
        <source>&amp;Relativní výška vršku zídky na začátku:</source>
        <translation>&amp;Relative height of the wall top at the start:</translation>
    </message>
    <message>
        <source>Relativní výška vršku zídky na konci:</source>
        <translation>Relative height of the wall top at the end:</translation>
    </message>
    <message>
        <source>&amp;Šířka zídky:</source>
        <translation>Wall &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Sklon vlevo (°):</source>
        <translation>&amp;Slope on the left (°):</translation>
    </message>
    <message>
        <source>90° - svislé stěny</source>
        <translation>90° - vertical faces</translation>
    </message>
    <message>
        <source>S&amp;klon vpravo (°):</source>
        <translation>Sl&amp;ope on the right (°):</translation>
    </message>
    <message>
        <source>Materiál zídky...</source>
        <translation>Wall material...</translation>
    </message>
    <message>
        <source>Horní část zídky...</source>
        <translation>Wall top...</translation>
    </message>
</context>
<context>
    <name>TZkouseniForm</name>
    <message>
        <source>Poznávání rostlin</source>
        <translation>Plant identification</translation>
    </message>
    <message>
        <source>výuka</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>zkoušení</source>
        <translation>test</translation>
    </message>
    <message>
        <source>Způsob práce:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Program Vám bude zobrazovat obrázky rostlin spolu s latinským a národním názvem.</source>
        <translation>The program shows you pictures of plants with their Latin and common names.</translation>
    </message>
    <message>
        <source>Program Vám bude zobrazovat obrázky rostlin a Vy musíte vybrat správný název.</source>
        <translation>The program shows you pictures of plants and you choose the right name.</translation>
    </message>
    <message>
        <source>Fotografie používané pro učení / zkoušení:</source>
        <translation>Photos used for learning / testing:</translation>
    </message>
    <message>
        <source>Atlas jehličnanů</source>
        <translation>Conifer atlas</translation>
    </message>
    <message>
        <source>zobrazit všechny fotografie, které jsou k dispozici</source>
        <translation>show all available photos</translation>
    </message>
    <message>
        <source>zobrazit jen omezený počet:</source>
        <translation>show a limited number only:</translation>
    </message>
    <message>
        <source>Načítat fotografie zmenšené</source>
        <translation>Load photos reduced</translation>
    </message>
    <message>
        <source>Fotografie se načtou zmenšené - načítání může být rychlejší, ale fotografie pak nelze při prohlížení tolik zvětšit</source>
        <translation>Photos are loaded reduced - loading can be faster, but the photos cannot be enlarged as much when viewed</translation>
    </message>
    <message>
        <source>Do výběru zahrnout:</source>
        <translation>Include:</translation>
    </message>
    <message>
        <source>listnaté dřeviny</source>
        <translation>deciduous woody plants</translation>
    </message>
    <message>
        <source>jehličnaté dřeviny</source>
        <translation>conifers</translation>
    </message>
    <message>
        <source>trvalky</source>
        <translation>perennials</translation>
    </message>
    <message>
        <source>trávy</source>
        <translation>grasses</translation>
    </message>
    <message>
        <source>cibuloviny, hlíznaté</source>
        <translation>bulbs, tubers</translation>
    </message>
    <message>
        <source>kapradiny</source>
        <translation>ferns</translation>
    </message>
    <message>
        <source>vodní, bahenní</source>
        <translation>aquatic, marsh plants</translation>
    </message>
    <message>
        <source>V současné době fotografie nejsou součástí programu.</source>
        <translation>The program does not include these photos at present.</translation>
    </message>
    <message>
        <source>jiné rostliny</source>
        <translation>other plants</translation>
    </message>
    <message>
        <source>Zkoušení:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Při nastavení větší obtížnosti bude program nabízet názvy podobnějších rostlin</source>
        <translation>At a higher difficulty the program offers names of more similar plants</translation>
    </message>
    <message>
        <source>lehčí...</source>
        <translation>easier...</translation>
    </message>
    <message>
        <source>... těžší</source>
        <translation>... harder</translation>
    </message>
    <message>
        <source>Vyhodnotit odpověď hned po přechodu na další</source>
        <translation>Evaluate each answer on moving to the next</translation>
    </message>
    <message>
        <source>Zobrazovat i národní názvy</source>
        <translation>Show common names too</translation>
    </message>
    <message>
        <source>Počet rostlin ke zkoušení:</source>
        <translation>Number of plants to test:</translation>
    </message>
    <message>
        <source>Čas na zpracování testu (minuty):</source>
        <translation>Time for the test (minutes):</translation>
    </message>
    <message>
        <source>Počet nabízených variant:</source>
        <translation>Number of choices offered:</translation>
    </message>
    <message>
        <source>Obtížnost:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Vybrané taxony:</source>
        <translation>Selected taxa:</translation>
    </message>
    <message>
        <source>ručně zadané taxony</source>
        <translation>taxa entered by hand</translation>
    </message>
    <message>
        <source>Taxony...</source>
        <translation>Taxa...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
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
        <source>Přejít na předchozí položku</source>
        <translation>Go to the previous item</translation>
    </message>
    <message>
        <source>Přejít na následující položku</source>
        <translation>Go to the next item</translation>
    </message>
    <message>
        <source>Ukončit zkoušení, vyhodnotit odpovědi</source>
        <translation>End the test, evaluate the answers</translation>
    </message>
    <message>
        <source>Vaše odpověď:</source>
        <translation>Your answer:</translation>
    </message>
    <message>
        <source>Klepnutím zobrazíte minule vyhodnocenou rostlinu</source>
        <translation>Click to show the last evaluated plant</translation>
    </message>
    <message>
        <source>Minulá</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>odpověď:</source>
        <translation>answer:</translation>
    </message>
    <message>
        <source>Na zadání byla rostlina:</source>
        <translation>The plant was:</translation>
    </message>
    <message>
        <source>Na zadání je rostlina:</source>
        <translation>The plant is:</translation>
    </message>
    <message>
        <source>Úspěšnost:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Počet rostlin:</source>
        <translation>Number of plants:</translation>
    </message>
    <message>
        <source>Čas (minuty):</source>
        <translation>Time (minutes):</translation>
    </message>
    <message>
        <source>Zvětšit zobrazení</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit zobrazení</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zobrazit celý snímek</source>
        <translation>Show the whole photo</translation>
    </message>
    <message>
        <source>Zobrazit ve 100 % velikosti</source>
        <translation>Show at 100 % size</translation>
    </message>
    <message>
        <source>Následující fotka aktuální rostliny</source>
        <translation>Next photo of the current plant</translation>
    </message>
    <message>
        <source>Předchozí fotka aktuální rostliny</source>
        <translation>Previous photo of the current plant</translation>
    </message>
    <message>
        <source>Posunout vlevo</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Posunout vpravo</source>
        <translation>Move right</translation>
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
        <source>Výuka</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Zkoušení</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Výsledky zkoušení</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše podmínky. Prosím zadejte podmínky jinak.</source>
        <translation>No plants were found that meet your conditions. Please change the conditions.</translation>
    </message>
    <message>
        <source>Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?</source>
        <translation>Do you really want to end the test and evaluate the results?</translation>
    </message>
    <message>
        <source>Úspěšnost při poznávání rostlin: %0:.1n %%<byte value="xd" /><byte value="xd" />Počet správných odpovědí: %1:d<byte value="xd" /><byte value="xd" />Počet špatných odpovědí: %2:d</source>
        <translation>Plant identification score: %0:.1n %%<byte value="xd" /><byte value="xd" />Correct answers: %1:d<byte value="xd" /><byte value="xd" />Wrong answers: %2:d</translation>
    </message>
    <message>
        <source>Opravdu chcete zavřít okno s výsledky zkoušení?</source>
        <translation>Do you really want to close the test results window?</translation>
    </message>
</context>
<context>
    <name>TZkouseniTaxonyForm</name>
    <message>
        <source>Zkoušení - zadané taxony</source>
        <translation>Test - entered taxa</translation>
    </message>
    <message>
        <source>Zadejte taxony, které se mají objevit v poznávání rostlin. Zadejte buď přesný název, nebo část názvu zakončenou hvězdičkou - v takovém případě budou do zkoušení zahrnuté všechny taxony, které zadanou částí názvu začínají (např. Picea* znamená, že v poznávání rostlin se objeví všechny rostliny, jejichž název začíná na "Picea"). Na každý řádek zadejte jeden název.</source>
        <translation>Enter the taxa that are to appear in plant identification. Enter either the exact name or the start of a name ending with an asterisk - then all taxa whose names start that way are included (e.g. Picea* means that all plants whose names start with "Picea" appear). Enter one name per line.</translation>
    </message>
    <message>
        <source>Ta&amp;xony:</source>
        <translation>Ta&amp;xa:</translation>
    </message>
    <message>
        <source>Vybrat z databanky...</source>
        <translation>Choose from the databank...</translation>
    </message>
    <message>
        <source>Přidat taxon výběrem z databanky</source>
        <translation>Add a taxon chosen from the databank</translation>
    </message>
</context>
<context>
    <name>TZpevnenaPlochaForm</name>
    <message>
        <source>Zpevněná plocha</source>
        <translation>Paved area</translation>
    </message>
    <message>
        <source>Použitý materiál mulčování:</source>
        <translation>Mulch material used:</translation>
    </message>
    <message>
        <source>Napište nebo vyberte materiál použitý pro mulčování</source>
        <translation>Type or choose the material used as mulch</translation>
    </message>
    <message>
        <source>Použít stejný mulčovací materiál jako minule</source>
        <translation>Use the same mulch material as last time</translation>
    </message>
    <message>
        <source>Nastavit texturu jemné mulčovací kůry</source>
        <translation>Set the texture of fine bark mulch</translation>
    </message>
    <message>
        <source>&amp;Vzdálenost pro připojování cest:</source>
        <translation>Path &amp;connection distance:</translation>
    </message>
    <message>
        <source>Výška (tloušťka) zpevněné plochy:</source>
        <translation>Paved area height (thickness):</translation>
    </message>
    <message>
        <source>Výška zpevněné plochy; pokud zpevněnou plochu použijete pro mulčování, zadejte zde tloušťku mulčování</source>
        <translation>Height of the paved area; if you use the paved area as mulch, enter the mulch thickness here</translation>
    </message>
    <message>
        <source>Použít zpevněnou plochu pro mulčování</source>
        <translation>Use the paved area as mulch</translation>
    </message>
    <message>
        <source>&amp;Povrch...</source>
        <translation>&amp;Surface...</translation>
    </message>
</context>
<context>
    <name>TfrCenaFrame</name>
    <message>
        <source>Vybrat z ceníku</source>
        <translation>Choose from price list</translation>
    </message>
    <message>
        <source>Vybrat rostlinu ze zvoleného ceníku (uvidíte položky pouze toho ceníku, který zvolíte)</source>
        <translation>Choose a plant from the selected price list (you see only the items of the price list you select)</translation>
    </message>
    <message>
        <source>Vybrat ze všech ceníků</source>
        <translation>Choose from all price lists</translation>
    </message>
    <message>
        <source>Údaje pro vyhledávání rostliny v ceníku:</source>
        <translation>Data for finding the plant in the price list:</translation>
    </message>
    <message>
        <source>&amp;Ceník:</source>
        <translation>&amp;Price list:</translation>
    </message>
    <message>
        <source>&amp;Specifikace:</source>
        <translation>&amp;Specification:</translation>
    </message>
    <message>
        <source>Taxon:</source>
        <translation>Taxon:</translation>
    </message>
    <message>
        <source>Velikost [cm]:</source>
        <translation>Size [cm]:</translation>
    </message>
    <message>
        <source>Nalezená položka ceníku:</source>
        <translation>Price list item found:</translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Hmotnost [kg]:</source>
        <translation>Weight [kg]:</translation>
    </message>
    <message>
        <source>Jáma [m3]:</source>
        <translation>Pit [m3]:</translation>
    </message>
</context>
<context>
    <name>TfrCislovaniFrame</name>
    <message>
        <source>Povolit</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Zapněte, chcete-li toto nastavení používat</source>
        <translation>Turn on to use these settings</translation>
    </message>
    <message>
        <source>Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně *'s pro stávající, * pro nové rostliny.</source>
        <translation>Enter the plant label. An * (asterisk) inserts the plant's number on the drawing. The default is *'s for existing and * for new plants.</translation>
    </message>
    <message>
        <source>Barva písma</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Barva čáry</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Výška písma v metrech</source>
        <translation>Font height in metres</translation>
    </message>
    <message>
        <source>Tučné písmo</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Podtržené písmo</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Přeškrtnuté písmo</source>
        <translation>Strikethrough</translation>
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
        <source>Opravit</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Oprava popisu (podle toho, zda se jedná o nové nebo stávající rostliny)</source>
        <translation>Correct the label (depending on whether the plants are new or existing)</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Písmo:</source>
        <translation>Font:</translation>
    </message>
</context>
<context>
    <name>TfrCislovaniUPrvkuFrame</name>
    <message>
        <source>Číslování - vlastní formát:</source>
        <translation>Numbering - own format:</translation>
    </message>
    <message>
        <source>Povolit</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Zapněte, chcete-li toto nastavení používat</source>
        <translation>Turn on to use these settings</translation>
    </message>
    <message>
        <source>Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně *'s pro stávající, * pro nové rostliny.</source>
        <translation>Enter the plant label. An * (asterisk) inserts the plant's number on the drawing. The default is *'s for existing and * for new plants.</translation>
    </message>
    <message>
        <source>Barva písma</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Barva čáry</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Písmo:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Tučné písmo:</source>
        <translation>Bold:</translation>
    </message>
    <message>
        <source>Kurzíva:</source>
        <translation>Italic:</translation>
    </message>
    <message>
        <source>Podtržené:</source>
        <translation>Underline:</translation>
    </message>
    <message>
        <source>Škrtnuté:</source>
        <translation>Strikethrough:</translation>
    </message>
</context>
<context>
    <name>TfrGpsFrame</name>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám</source>
        <translation>Paste GPS coordinates; the program tries to recognise the latitude and longitude itself</translation>
    </message>
    <message>
        <source>Zobrazit místo na Mapy.cz</source>
        <translation>Show the place on Mapy.cz</translation>
    </message>
    <message>
        <source>Zobrazit místo v Google Maps</source>
        <translation>Show the place in Google Maps</translation>
    </message>
    <message>
        <source>Zeměpisná šířka (N) [°]:</source>
        <translation>Latitude (N) [°]:</translation>
    </message>
    <message>
        <source>Zeměpisná délka (E) [°]:</source>
        <translation>Longitude (E) [°]:</translation>
    </message>
</context>
<context>
    <name>TfrJednotliveRostlinyFrame</name>
    <message>
        <source>Půdorysné značky pro rozmístění jednotlivých rostlin</source>
        <translation>Plan symbols for placing individual plants</translation>
    </message>
    <message>
        <source>- žádné -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>šikmé křížky malé</source>
        <translation>small diagonal crosses</translation>
    </message>
    <message>
        <source>šikmé křížky velké </source>
        <translation>large diagonal crosses </translation>
    </message>
    <message>
        <source>rovné křížky malé</source>
        <translation>small upright crosses</translation>
    </message>
    <message>
        <source>rovné křížky velké</source>
        <translation>large upright crosses</translation>
    </message>
    <message>
        <source>kolečka malá</source>
        <translation>small circles</translation>
    </message>
    <message>
        <source>kolečka velká</source>
        <translation>large circles</translation>
    </message>
</context>
<context>
    <name>TfrKotyFrame</name>
    <message>
        <source>Zobrazit kótu</source>
        <translation>Show label</translation>
    </message>
    <message>
        <source>Pokud nechcete u tohoto prvku zobrazovat číslo rostliny, volbu vypněte</source>
        <translation>Turn off to hide the plant number of this element</translation>
    </message>
    <message>
        <source>Vynesená kóta</source>
        <translation>Placed label</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete mít možnost ručně umístit číslo rostliny na výkrese; v opačném případě je číslo umístěno automaticky</source>
        <translation>Turn on to place the plant number on the drawing by hand; otherwise it is placed automatically</translation>
    </message>
    <message>
        <source>Bez vynášecí čáry</source>
        <translation>No leader line</translation>
    </message>
    <message>
        <source>Potlačit vynášecí čáru u čísla rostliny</source>
        <translation>Hide the leader line of the plant number</translation>
    </message>
    <message>
        <source>Bez podtržení</source>
        <translation>No underline</translation>
    </message>
    <message>
        <source>Nepodtrhávat číslo rostliny</source>
        <translation>Do not underline the plant number</translation>
    </message>
    <message>
        <source>Automaticky</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Na střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Vynesená kóta bez čar</source>
        <translation>Placed label without lines</translation>
    </message>
    <message>
        <source>Nastavit vynesenou kótu bez vynášecí čáry a bez podtržení</source>
        <translation>Set a placed label with no leader line and no underline</translation>
    </message>
    <message>
        <source>Zarovnání:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete, aby se stejné nastavení použilo i u dalšího nově vytvořeného prvku</source>
        <translation>Turn on to use the same setting for the next new element too</translation>
    </message>
</context>
<context>
    <name>TfrKreslitVe3dVyberFrame</name>
    <message>
        <source>Zvolte, jaký způsob zobrazení se použije pro 3D</source>
        <translation>Choose how the plant is shown in 3D</translation>
    </message>
    <message>
        <source>- dle nastavení -</source>
        <translation>- as in settings -</translation>
    </message>
    <message>
        <source>stínované</source>
        <translation>shaded</translation>
    </message>
    <message>
        <source>staré kresby</source>
        <translation>old drawings</translation>
    </message>
    <message>
        <source>nové kresby</source>
        <translation>new drawings</translation>
    </message>
    <message>
        <source>3D model</source>
        <translation>3D model</translation>
    </message>
</context>
<context>
    <name>TfrKrokyFrame</name>
    <message>
        <source>&lt;  &amp;Zpět</source>
        <translation>&lt;  &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Další  &gt;</source>
        <translation>&amp;Next  &gt;</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Dokončit</source>
        <translation>&amp;Finish</translation>
    </message>
</context>
<context>
    <name>TfrMichaniBarevFrame</name>
    <message>
        <source>2. barva [%]:</source>
        <translation>2nd colour [%]:</translation>
    </message>
    <message>
        <source>Zastoupení 2. barvy (0 % - 100 %)</source>
        <translation>Share of the 2nd colour (0 % - 100 %)</translation>
    </message>
</context>
<context>
    <name>TfrMulcovaniFrame</name>
    <message>
        <source>Zadejte tloušťku mulčovací vrstvy (v metrech)</source>
        <translation>Enter the thickness of the mulch layer (in metres)</translation>
    </message>
    <message>
        <source>U jednotlivých rostlin je třeba zadat poloměr kruhu, který bude pokrytý mulčováním. Pokud je však rostlina umístěna uvnitř skupiny, která má již mulčování nastaveno, pak jednotlivé rostlině mulčování nezadávejte - bylo by započítáno dvakrát.</source>
        <translation>For single plants enter the radius of the mulched circle. If the plant is inside a group that already has mulch set, do not add mulch to the single plant - it would be counted twice.</translation>
    </message>
    <message>
        <source>Napište nebo vyberte materiál použitý pro mulčování</source>
        <translation>Type or choose the material used as mulch</translation>
    </message>
    <message>
        <source>Použít stejný mulčovací materiál jako minule</source>
        <translation>Use the same mulch material as last time</translation>
    </message>
    <message>
        <source>Tloušťka mulčování (0 = žádné) [m]:</source>
        <translation>Mulch thickness (0 = none) [m]:</translation>
    </message>
    <message>
        <source>Žádné</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Bez mulčování</source>
        <translation>No mulch</translation>
    </message>
    <message>
        <source>Mulč 5 cm</source>
        <translation>Mulch 5 cm</translation>
    </message>
    <message>
        <source>Mulč 7 cm</source>
        <translation>Mulch 7 cm</translation>
    </message>
    <message>
        <source>Mulč 10 cm</source>
        <translation>Mulch 10 cm</translation>
    </message>
    <message>
        <source>Poloměr kruhu s mulčováním [m]:</source>
        <translation>Radius of the mulched circle [m]:</translation>
    </message>
    <message>
        <source>Použitý materiál:</source>
        <translation>Material used:</translation>
    </message>
    <message>
        <source>&amp;Materiál...</source>
        <translation>&amp;Material...</translation>
    </message>
</context>
<context>
    <name>TfrNahledFrame</name>
    <message>
        <source>Přepnout zobrazení mřížky</source>
        <translation>Toggle the grid</translation>
    </message>
    <message>
        <source>Zobrazit vše (lupa na všechny prvky)</source>
        <translation>Show all (zoom to all elements)</translation>
    </message>
    <message>
        <source>Zvětšit zobrazení</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit zobrazení</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)</source>
        <translation>Move the view to the origin of the coordinate system (centre)</translation>
    </message>
</context>
<context>
    <name>TfrObrazekFrame</name>
    <message>
        <source>Obrázek:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>(vložený)</source>
        <translation>(embedded)</translation>
    </message>
    <message>
        <source>Uložit do projektu</source>
        <translation>Save in the project</translation>
    </message>
    <message>
        <source>Pokud obrázek uložíte do projektu, může velmi výrazně vzrůst velikost projektu, ale nemusíte pak distribuovat obrázek spolu s projektem</source>
        <translation>Saving the picture in the project can make the project much larger, but you then need not hand out the picture with the project</translation>
    </message>
    <message>
        <source>Dodržet proporce</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Aktualizovat při otevření</source>
        <translation>Update on opening</translation>
    </message>
    <message>
        <source>Zapněte, pokud se při otevření projektu má program pokusit získat aktuální verzi obrázku ze souboru (jinak se použije kopie uložená v projektu)</source>
        <translation>Turn on to make the program load the current picture from its file when the project opens (otherwise the copy saved in the project is used)</translation>
    </message>
    <message>
        <source>Otevřít soubor s obrázkem</source>
        <translation>Open a picture file</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vložit obrázek ze schránky</source>
        <translation>Paste a picture from the clipboard</translation>
    </message>
    <message>
        <source>Aktualizovat obrázek</source>
        <translation>Update the picture</translation>
    </message>
    <message>
        <source>Znovu načíst obrázek ze souboru</source>
        <translation>Reload the picture from its file</translation>
    </message>
    <message>
        <source>Načíst ze souboru:</source>
        <translation>Load from file:</translation>
    </message>
    <message>
        <source>Otevření obrázku</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Obrázek bude aktualizován po potvrzení změn.</source>
        <translation>The picture is updated when you confirm the changes.</translation>
    </message>
</context>
<context>
    <name>TfrPocatekJtskFrame</name>
    <message>
        <source>Určit hodnoty automaticky podle GPS souřadnic pozemku, zohlednit konvergenci</source>
        <translation>Determine the values from the plot's GPS coordinates, including convergence</translation>
    </message>
    <message>
        <source>Ručně zadat posun souřadného systému, konvergenci nezahrnovat</source>
        <translation>Enter the coordinate system offset by hand, without convergence</translation>
    </message>
    <message>
        <source>Překlopit vodorovně</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Překlopit svisle</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Podle GPS souřadnic pozemku</source>
        <translation>From the plot's GPS coordinates</translation>
    </message>
    <message>
        <source>Podle importovaných bodů</source>
        <translation>From the imported points</translation>
    </message>
    <message>
        <source>Počátek souřadnic nastavit na střed importovaných bodů</source>
        <translation>Set the origin to the centre of the imported points</translation>
    </message>
    <message>
        <source>Lokální souřadnice</source>
        <translation>Local coordinates</translation>
    </message>
    <message>
        <source>Nastavení nuly:</source>
        <translation>Zero point:</translation>
    </message>
    <message>
        <source>Jaký bod odpovídá počátku?</source>
        <translation>Which point is the origin?</translation>
    </message>
</context>
<context>
    <name>TfrSrafovaniFrame</name>
    <message>
        <source>Šrafování v půdoryse:</source>
        <translation>Hatch in the plan:</translation>
    </message>
    <message>
        <source>Upravit šrafování...</source>
        <translation>Edit hatch...</translation>
    </message>
    <message>
        <source>Upravit...</source>
        <translation>Edit...</translation>
    </message>
</context>
<context>
    <name>TfrTloustkaCary</name>
    <message>
        <source>Tloušťka čáry v měřítku 1:%1:</source>
        <translation>Line width at scale 1:%1:</translation>
    </message>
</context>
<context>
    <name>TfrVlozenyObrazekFrame</name>
    <message>
        <source>Obrázek:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Kliknutím můžete vybrat jiný obrázek</source>
        <translation>Click to choose another picture</translation>
    </message>
    <message>
        <source>Vybrat obrázek</source>
        <translation>Choose picture</translation>
    </message>
</context>
<context>
    <name>ToPripojeneDXFForm</name>
    <message>
        <source>Připojený podklad z CADu (formát DXF)</source>
        <translation>Attached CAD background (DXF format)</translation>
    </message>
    <message>
        <source>Připojit podklad v souboru...</source>
        <translation>Attach a background file...</translation>
    </message>
    <message>
        <source>(Znovu) otevřít podklad</source>
        <translation>(Re)open the background</translation>
    </message>
    <message>
        <source>Nastavit posun</source>
        <translation>Set offset</translation>
    </message>
    <message>
        <source>Posun dle GPS</source>
        <translation>Offset by GPS</translation>
    </message>
    <message>
        <source>Nastavit posun podle GPS pozice pozemku</source>
        <translation>Set the offset from the plot's GPS position</translation>
    </message>
    <message>
        <source>Použít doporučené otočení</source>
        <translation>Use the suggested rotation</translation>
    </message>
    <message>
        <source>Nastavit GPS pozici pozemku podle posunu tohoto podkladu</source>
        <translation>Set the plot's GPS position from this background's offset</translation>
    </message>
    <message>
        <source>Jestliže je načtený podklad v systému JTSK, můžete podle vyplněného posunu nastavit GPS pozici pozemku</source>
        <translation>If the loaded background is in the JTSK system, you can set the plot's GPS position from the offset entered</translation>
    </message>
    <message>
        <source>Zobrazit všechny</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Zobrazit všechny hladiny</source>
        <translation>Show all layers</translation>
    </message>
    <message>
        <source>Skrýt všechny</source>
        <translation>Hide all</translation>
    </message>
    <message>
        <source>Skrýt všechny hladiny</source>
        <translation>Hide all layers</translation>
    </message>
    <message>
        <source>Zobrazit se stejnou barvou</source>
        <translation>Show same colour</translation>
    </message>
    <message>
        <source>Zobrazit všechny hladiny, které mají stejnou barvu</source>
        <translation>Show all layers of the same colour</translation>
    </message>
    <message>
        <source>Skrýt se stejnou barvou</source>
        <translation>Hide same colour</translation>
    </message>
    <message>
        <source>Skrýt všechny hladiny, které mají stejnou barvu</source>
        <translation>Hide all layers of the same colour</translation>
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
        <source>Seřadit</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Zobrazit hladiny abecedně seřazené</source>
        <translation>Show the layers in alphabetical order</translation>
    </message>
    <message>
        <source>Zkopírovat nastavení do schránky</source>
        <translation>Copy the settings to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Soubor s podkladem:</source>
        <translation>Background &amp;file:</translation>
    </message>
    <message>
        <source>&amp;Komentář:</source>
        <translation>&amp;Comment:</translation>
    </message>
    <message>
        <source>Měrné jednotky připojeného podkladu:</source>
        <translation>Units of the attached background:</translation>
    </message>
    <message>
        <source>metry (dělitel 1)</source>
        <translation>metres (divisor 1)</translation>
    </message>
    <message>
        <source>centimetry (dělitel 100)</source>
        <translation>centimetres (divisor 100)</translation>
    </message>
    <message>
        <source>milimetry (dělitel 1000)</source>
        <translation>millimetres (divisor 1000)</translation>
    </message>
    <message>
        <source>jiné</source>
        <translation>other</translation>
    </message>
    <message>
        <source>dělitel:</source>
        <translation>divisor:</translation>
    </message>
    <message>
        <source>Umístění připojeného podkladu [m]:</source>
        <translation>Position of the attached background [m]:</translation>
    </message>
    <message>
        <source>Nejspolehlivější umístění podkladu je podle GPS pozice pozemku - lze však použít jen v případě, že podklad je v souřadnicovém systému S-JTSK. Posun dle GPS je vhodné použít také pro připojování více pokladů (v S-JTSK). Jestliže umístění podle GPS pozice použít nemůžete, doporučujeme posun podle mediánu. Posun podle průměru a podle extrémů bývá méně spolehlivý.</source>
        <translation>The most reliable position of a background comes from the plot's GPS position - but only if the background is in the S-JTSK coordinate system. Offset by GPS is also good for attaching several backgrounds (in S-JTSK). If you cannot use the GPS position, we recommend the offset by median. Offsets by average and by extremes are less reliable.</translation>
    </message>
    <message>
        <source>Posun počátku:</source>
        <translation>Origin offset:</translation>
    </message>
    <message>
        <source>Extrémy (min. a max.):</source>
        <translation>Extremes (min. and max.):</translation>
    </message>
    <message>
        <source>Průměr:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Medián:</source>
        <translation>Median:</translation>
    </message>
    <message>
        <source>Nenačtené objekty:</source>
        <translation>Objects not read:</translation>
    </message>
    <message>
        <source>Seznam objektů, které TVL nedokázala importovat; pokud jsou některé v podkladu důležité, kontaktujte prosím autora programu.</source>
        <translation>A list of objects TVL could not import; if some of them matter in the background, please contact the program's author.</translation>
    </message>
    <message>
        <source>Zobrazení:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Zobrazit ve 2D</source>
        <translation>Show in 2D</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D</source>
        <translation>Show in 3D</translation>
    </message>
    <message>
        <source>Zobrazit v popředí</source>
        <translation>Show in the foreground</translation>
    </message>
    <message>
        <source>Otočení připojeného podkladu:</source>
        <translation>Rotation of the attached background:</translation>
    </message>
    <message>
        <source>Otočení podkladu [°]:</source>
        <translation>Background rotation [°]:</translation>
    </message>
    <message>
        <source>Doporučené otočení [°]:</source>
        <translation>Suggested rotation [°]:</translation>
    </message>
    <message>
        <source>Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti směru hodinových ručiček.</source>
        <translation>Positive numbers turn the background clockwise, negative ones anticlockwise.</translation>
    </message>
    <message>
        <source>U podkladů v S-JTSK je vhodné použít doporučené otočení, aby byl sever přesně nahoře.</source>
        <translation>For backgrounds in S-JTSK, use the suggested rotation so that north is exactly at the top.</translation>
    </message>
    <message>
        <source>Základní nastavení</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>V seznamu jsou uvedeny hladiny, do nichž je importovaný podklad rozdělen. Pomocí zaškrtávacích políček zvolte, které hladiny chcete zobrazit. Ikony dole slouží k rychlé hromadné změně.</source>
        <translation>The list shows the layers of the imported background. Tick the layers you want to show. The icons below change many at once.</translation>
    </message>
    <message>
        <source>Hledaný název hladiny (F4)</source>
        <translation>Layer name to find (F4)</translation>
    </message>
    <message>
        <source>Najít:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Hladiny</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>barvy podle podkladu</source>
        <translation>colours from the background</translation>
    </message>
    <message>
        <source>vše zobrazit vybranou barvou</source>
        <translation>show everything in the chosen colour</translation>
    </message>
    <message>
        <source>Barvy ve 2D:</source>
        <translation>Colours in 2D:</translation>
    </message>
    <message>
        <source>Barva ve 2D</source>
        <translation>Colour in 2D</translation>
    </message>
    <message>
        <source>Barvy ve 3D:</source>
        <translation>Colours in 3D:</translation>
    </message>
    <message>
        <source>Barva ve 3D</source>
        <translation>Colour in 3D</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>V současné době se nenačítá tloušťka čar z podkladu. Místo toho máte možnost zde definovat tloušťku čáry pro měřítko 1 : 100 (pro jiná měřítka se tloušťka čáry automaticky upraví podle stejných pravidel, jako se upravuje pro prvky Tarvolin).</source>
        <translation>Line widths are not read from the background at present. Instead you can set the line width for scale 1 : 100 here (for other scales the width is adjusted by the same rules as for Tarvolin elements).</translation>
    </message>
    <message>
        <source>Tloušťka čáry v měřítku 1 : 100:</source>
        <translation>Line width at scale 1 : 100:</translation>
    </message>
    <message>
        <source>Tloušťka čar</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Soubor s podkladem</source>
        <translation>Background file</translation>
    </message>
    <message>
        <source>Podklady ve formátu DXF (*.dxf)</source>
        <translation>DXF backgrounds (*.dxf)</translation>
    </message>
    <message>
        <source>Otočení podkladu [°]: </source>
        <translation>Background rotation [°]: </translation>
    </message>
</context>
<context>
    <name>VolbyExportuDxf</name>
    <message>
        <source>Tato volba  umožňuje následně v CADu kombinování situace s jinými podklady</source>
        <translation>This option lets you combine the plan with other backgrounds in CAD later</translation>
    </message>
    <message>
        <source>Aby bylo možné exportovat v JTSK, musí být zadána GPS pozice pozemku.</source>
        <translation>To export in JTSK, the plot's GPS position must be set.</translation>
    </message>
    <message>
        <source>GPS pozice pozemku je zadaná, export v JTSK je možný.</source>
        <translation>The plot's GPS position is set; export in JTSK is possible.</translation>
    </message>
</context>
<context>
    <name>oLavky</name>
    <message>
        <source>- žádné -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>1 příčka</source>
        <translation>1 rail</translation>
    </message>
    <message>
        <source>2 příčky</source>
        <translation>2 rails</translation>
    </message>
    <message>
        <source>3 příčky</source>
        <translation>3 rails</translation>
    </message>
</context>
<context>
    <name>oMobiliar</name>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní zahradě apod.)</source>
        <translation>Enter how high above the terrain the element is shown (e.g. to place it in a roof garden)</translation>
    </message>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)</source>
        <translation>Enter how high above the terrain the element is shown (e.g. to place it in a roof garden)</translation>
    </message>
</context>
<context>
    <name>oOhrady</name>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)</source>
        <translation>Enter how high above the terrain the element is shown (e.g. to place it in a roof garden)</translation>
    </message>
    <message>
        <source>Vzdálenost od osy plotu</source>
        <translation>Distance from the fence axis</translation>
    </message>
    <message>
        <source>Úhel musí být v rozmezí 5 až 135 stupňů.</source>
        <translation>The angle must be between 5 and 135 degrees.</translation>
    </message>
</context>
</TS>