<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>AkceTabulka</name>
    <message>
        <source>&amp;Nový projekt</source>
        <translation>&amp;New project</translation>
    </message>
    <message>
        <source>&amp;Otevřít...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit j&amp;ako...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>S&amp;eznam rostlin...</source>
        <translation>&amp;Plant list...</translation>
    </message>
    <message>
        <source>Přehled kvetení...</source>
        <translation>Flowering overview...</translation>
    </message>
    <message>
        <source>Podklady pro &amp;rozpočet...</source>
        <translation>&amp;Budget data...</translation>
    </message>
    <message>
        <source>Inventarizace...</source>
        <translation>Tree survey...</translation>
    </message>
    <message>
        <source>Seznam prvků závlah...</source>
        <translation>List of irrigation elements...</translation>
    </message>
    <message>
        <source>Sezna&amp;m prvků...</source>
        <translation>List of ele&amp;ments...</translation>
    </message>
    <message>
        <source>&amp;Exportovat obrázek...</source>
        <translation>&amp;Export picture...</translation>
    </message>
    <message>
        <source>Exportovat do formátu .D&amp;XF (AutoCAD)...</source>
        <translation>Export to .&amp;DXF (AutoCAD)...</translation>
    </message>
    <message>
        <source>Exportovat do &amp;GIS (formát .SHP + .DBF)</source>
        <translation>Export to &amp;GIS (.SHP + .DBF)</translation>
    </message>
    <message>
        <source>Exportovat do formátu .PDF...</source>
        <translation>Export to .PDF...</translation>
    </message>
    <message>
        <source>&amp;Tisk...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <source>Ná&amp;hled...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <source>Nastavení tiskárny...</source>
        <translation>Printer setup...</translation>
    </message>
    <message>
        <source>Otevřít ukázkový projekt...</source>
        <translation>Open example project...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Opakovat</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Vyjmout</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>V&amp;ložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Odstranit</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>D&amp;uplikovat</source>
        <translation>Dup&amp;licate</translation>
    </message>
    <message>
        <source>Vybrat všechny prvky</source>
        <translation>Select all elements</translation>
    </message>
    <message>
        <source>Vybrat prvky pracovní vrstvy</source>
        <translation>Select elements of the working layer</translation>
    </message>
    <message>
        <source>Vybrat stejné rostliny</source>
        <translation>Select the same plants</translation>
    </message>
    <message>
        <source>Vybrat prvky se stejným šrafováním</source>
        <translation>Select elements with the same hatch</translation>
    </message>
    <message>
        <source>Vybrat prvky podle kategorie...</source>
        <translation>Select elements by category...</translation>
    </message>
    <message>
        <source>Zrušit výběr</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Zobrazit všechny vybrané prvky</source>
        <translation>Show all selected elements</translation>
    </message>
    <message>
        <source>Najít text...</source>
        <translation>Find text...</translation>
    </message>
    <message>
        <source>Přesun prvku</source>
        <translation>Move element</translation>
    </message>
    <message>
        <source>Přesun prvku (P)</source>
        <translation>Move element (P)</translation>
    </message>
    <message>
        <source>Přesun bodu</source>
        <translation>Move point</translation>
    </message>
    <message>
        <source>Přesun bodu (B)</source>
        <translation>Move point (B)</translation>
    </message>
    <message>
        <source>Přidání bodu</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Přidání bodu, popř. přesun bodu (I)</source>
        <translation>Add point, or move point (I)</translation>
    </message>
    <message>
        <source>&amp;Barva, tloušťka a typ čáry...</source>
        <translation>Line &amp;colour, width and type...</translation>
    </message>
    <message>
        <source>V&amp;rstva...</source>
        <translation>&amp;Layer...</translation>
    </message>
    <message>
        <source>Vrstva označených prvků</source>
        <translation>Layer of the selected elements</translation>
    </message>
    <message>
        <source>Úhel natočení...</source>
        <translation>Rotation angle...</translation>
    </message>
    <message>
        <source>Posun prvků...</source>
        <translation>Move elements...</translation>
    </message>
    <message>
        <source>Otočení prvků...</source>
        <translation>Rotate elements...</translation>
    </message>
    <message>
        <source>Změna velikosti prvků...</source>
        <translation>Resize elements...</translation>
    </message>
    <message>
        <source>Přenést navrch (do popředí)</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Přenést dospod (do pozadí)</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Zarovnat doleva</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Zarovnat doprava</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Zarovnat vodorovně na střed</source>
        <translation>Centre horizontally</translation>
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
        <source>Vlastnosti prvku...</source>
        <translation>Element properties...</translation>
    </message>
    <message>
        <source>Ručně zadat číslo rostliny</source>
        <translation>Enter plant number manually</translation>
    </message>
    <message>
        <source>Dopsat text k označeným prvkům...</source>
        <translation>Add text to the selected elements...</translation>
    </message>
    <message>
        <source>Šrafování podle barvy květů...</source>
        <translation>Hatch by flower colour...</translation>
    </message>
    <message>
        <source>Fotografie rostlin / Zobrazit 3D pohled</source>
        <translation>Plant photos / Show 3D view</translation>
    </message>
    <message>
        <source>Rozvržení &amp;tisku...</source>
        <translation>Print &amp;layout...</translation>
    </message>
    <message>
        <source>N&amp;ové rozvržení tisku...</source>
        <translation>&amp;New print layout...</translation>
    </message>
    <message>
        <source>&amp;Upravit parametry...</source>
        <translation>&amp;Edit parameters...</translation>
    </message>
    <message>
        <source>Přizpůsobit rozměry...</source>
        <translation>Fit dimensions...</translation>
    </message>
    <message>
        <source>Zarovnat prvek...</source>
        <translation>Align element...</translation>
    </message>
    <message>
        <source>Zobrazit prvky výkresu</source>
        <translation>Show drawing elements</translation>
    </message>
    <message>
        <source>Aktualizovat 3D pohledy</source>
        <translation>Update 3D views</translation>
    </message>
    <message>
        <source>&amp;Rastr...</source>
        <translation>&amp;Grid...</translation>
    </message>
    <message>
        <source>&amp;Vrstvy...</source>
        <translation>&amp;Layers...</translation>
    </message>
    <message>
        <source>&amp;Číslování rostlin...</source>
        <translation>Plant &amp;numbering...</translation>
    </message>
    <message>
        <source>&amp;Přečíslovat rostliny</source>
        <translation>&amp;Renumber plants</translation>
    </message>
    <message>
        <source>Označení závlah...</source>
        <translation>Irrigation labels...</translation>
    </message>
    <message>
        <source>&amp;Barvy, tloušťky a typy čar...</source>
        <translation>Line &amp;colours, widths and types...</translation>
    </message>
    <message>
        <source>Standardní značky rostlin...</source>
        <translation>Standard plant symbols...</translation>
    </message>
    <message>
        <source>&amp;Sadovnické hodnoty...</source>
        <translation>&amp;Horticultural values...</translation>
    </message>
    <message>
        <source>Ochranná pásma...</source>
        <translation>Protection zones...</translation>
    </message>
    <message>
        <source>Zkontrolovat ochranná pásma</source>
        <translation>Check protection zones</translation>
    </message>
    <message>
        <source>&amp;Nastavení...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>&amp;Informace o projektu</source>
        <translation>Project &amp;information</translation>
    </message>
    <message>
        <source>Přehled rostlin, vyhledávání...</source>
        <translation>Plant overview, search...</translation>
    </message>
    <message>
        <source>Modelace terénu...</source>
        <translation>Terrain modelling...</translation>
    </message>
    <message>
        <source>Stíny...</source>
        <translation>Shadows...</translation>
    </message>
    <message>
        <source>Připojené podklady z CADu (.D&amp;XF)...</source>
        <translation>Attached CAD backgrounds (.D&amp;XF)...</translation>
    </message>
    <message>
        <source>Připojené podklady z &amp;GIS...</source>
        <translation>Attached GIS &amp;backgrounds...</translation>
    </message>
    <message>
        <source>Webová mapová služba (WMS)...</source>
        <translation>Web map service (WMS)...</translation>
    </message>
    <message>
        <source>Importovat podklady z RÚIAN / ČÚZK</source>
        <translation>Import backgrounds from RÚIAN / ČÚZK</translation>
    </message>
    <message>
        <source>Import bodů terénu (JTSK, GPS)</source>
        <translation>Import terrain points (JTSK, GPS)</translation>
    </message>
    <message>
        <source>Export bodů JTSK (.TXT)</source>
        <translation>Export JTSK points (.TXT)</translation>
    </message>
    <message>
        <source>Export terénních modelací (.DXF)</source>
        <translation>Export terrain modelling (.DXF)</translation>
    </message>
    <message>
        <source>Import inventarizačních seznamů...</source>
        <translation>Import tree survey lists...</translation>
    </message>
    <message>
        <source>Připo&amp;jené mapy (.PCX)...</source>
        <translation>Attached &amp;maps (.PCX)...</translation>
    </message>
    <message>
        <source>Najít prvek podle čísla...</source>
        <translation>Find element by number...</translation>
    </message>
    <message>
        <source>Export šrafování z půdorysu</source>
        <translation>Export hatches from the plan</translation>
    </message>
    <message>
        <source>Export šrafování z podkladu DXF</source>
        <translation>Export hatches from the DXF background</translation>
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
        <source>&amp;Nastavit měřítko...</source>
        <translation>Set &amp;scale...</translation>
    </message>
    <message>
        <source>Tmavé pozadí pracovní plochy</source>
        <translation>Dark workspace background</translation>
    </message>
    <message>
        <source>Světlé pozadí pracovní plochy</source>
        <translation>Light workspace background</translation>
    </message>
    <message>
        <source>Zobrazení šrafování</source>
        <translation>Show hatches</translation>
    </message>
    <message>
        <source>Zobrazení bezpečnostních zón u prvků dětských hřišť</source>
        <translation>Show safety zones of playground elements</translation>
    </message>
    <message>
        <source>Zobrazení podkladů ve formátu .DXF</source>
        <translation>Show .DXF backgrounds</translation>
    </message>
    <message>
        <source>Zobrazení podkladů WMS</source>
        <translation>Show WMS backgrounds</translation>
    </message>
    <message>
        <source>Zobrazení čísel rostlin</source>
        <translation>Show plant numbers</translation>
    </message>
    <message>
        <source>Př&amp;ekreslit</source>
        <translation>&amp;Redraw</translation>
    </message>
    <message>
        <source>&amp;Nové okno s půdorysem</source>
        <translation>&amp;New plan window</translation>
    </message>
    <message>
        <source>Nové okno s &amp;axonometrií</source>
        <translation>New &amp;axonometry window</translation>
    </message>
    <message>
        <source>Nové okno s &amp;perspektivou</source>
        <translation>New &amp;perspective window</translation>
    </message>
    <message>
        <source>Přepnout do 3D</source>
        <translation>Switch to 3D</translation>
    </message>
    <message>
        <source>Zavřít 3D</source>
        <translation>Close 3D</translation>
    </message>
    <message>
        <source>Nastavení prostorového zobrazení</source>
        <translation>3D view settings</translation>
    </message>
    <message>
        <source>Pohledy v prostorovém zobrazení - vytvoření nového pohledu nebo zobrazení pohledu již existujícího (F4)</source>
        <translation>3D views - create a new view or show an existing one (F4)</translation>
    </message>
    <message>
        <source>Pohledy v prostorovém zobrazení - uložení aktuálního pohledu nebo zobrazení pohledu již existujícího (F4)</source>
        <translation>3D views - save the current view or show an existing one (F4)</translation>
    </message>
    <message>
        <source>Zobrazení existujícího pohledu (F4)</source>
        <translation>Show an existing view (F4)</translation>
    </message>
    <message>
        <source>Vložit do rozvržení tisku některý z připravených pohledů v prostorovém zobrazení</source>
        <translation>Insert one of the prepared 3D views into the print layout</translation>
    </message>
    <message>
        <source>O rok později</source>
        <translation>One year later</translation>
    </message>
    <message>
        <source>O rok dříve</source>
        <translation>One year earlier</translation>
    </message>
    <message>
        <source>O měsíc později</source>
        <translation>One month later</translation>
    </message>
    <message>
        <source>O měsíc dříve</source>
        <translation>One month earlier</translation>
    </message>
    <message>
        <source>O půl hodiny později</source>
        <translation>Half an hour later</translation>
    </message>
    <message>
        <source>O půl hodiny dříve</source>
        <translation>Half an hour earlier</translation>
    </message>
    <message>
        <source>Nastavení souřadnicového systému</source>
        <translation>Coordinate system settings</translation>
    </message>
    <message>
        <source>Lokální souřadnicový systém</source>
        <translation>Local coordinate system</translation>
    </message>
    <message>
        <source>JTSK souřadnicový systém</source>
        <translation>JTSK coordinate system</translation>
    </message>
    <message>
        <source>WGS-84 souřadnicový systém (GPS)</source>
        <translation>WGS-84 coordinate system (GPS)</translation>
    </message>
    <message>
        <source>UTM souřadnicový systém</source>
        <translation>UTM coordinate system</translation>
    </message>
    <message>
        <source>Posunout počátek rastru do aktuálního bodu či prvku</source>
        <translation>Move the grid origin to the current point or element</translation>
    </message>
    <message>
        <source>Otočit rastr</source>
        <translation>Rotate grid</translation>
    </message>
    <message>
        <source>Kopírovat souřadnice do schránky</source>
        <translation>Copy coordinates to the clipboard</translation>
    </message>
    <message>
        <source>Kopírovat souřadnice prvku</source>
        <translation>Copy element coordinates</translation>
    </message>
    <message>
        <source>Kopírovat souřadnice hranic prvku</source>
        <translation>Copy element boundary coordinates</translation>
    </message>
    <message>
        <source>Vodicí kružnice</source>
        <translation>Guide circle</translation>
    </message>
    <message>
        <source>Vodicí kružnice (d); se stisknutou klávesou Shift zůstanou ostatní vodicí kružnice zachovány</source>
        <translation>Guide circle (d); with Shift held down the other guide circles are kept</translation>
    </message>
    <message>
        <source>Svislá vodicí čára</source>
        <translation>Vertical guide line</translation>
    </message>
    <message>
        <source>Svislá vodicí čára (x); se stisknutou klávesou Shift zůstanou ostatní svislé vodicí čáry zachovány</source>
        <translation>Vertical guide line (x); with Shift held down the other vertical guide lines are kept</translation>
    </message>
    <message>
        <source>Vodorovná vodicí čára</source>
        <translation>Horizontal guide line</translation>
    </message>
    <message>
        <source>Vodorovná vodicí čára (y); se stisknutou klávesou Shift zůstanou ostatní vodorovné vodicí čáry zachovány</source>
        <translation>Horizontal guide line (y); with Shift held down the other horizontal guide lines are kept</translation>
    </message>
    <message>
        <source>Šikmá vodicí čára</source>
        <translation>Oblique guide line</translation>
    </message>
    <message>
        <source>Šikmá vodicí čára (u); se stisknutou klávesou Shift zůstanou ostatní šikmé vodicí čáry zachovány</source>
        <translation>Oblique guide line (u); with Shift held down the other oblique guide lines are kept</translation>
    </message>
    <message>
        <source>Otočit šikmou vodicí čáru</source>
        <translation>Rotate the oblique guide line</translation>
    </message>
    <message>
        <source>Otočit šikmou vodicí čáru (v)</source>
        <translation>Rotate the oblique guide line (v)</translation>
    </message>
    <message>
        <source>Odstranit všechny vodicí čáry</source>
        <translation>Remove all guide lines</translation>
    </message>
    <message>
        <source>Odstranit všechny vodicí čáry (n)</source>
        <translation>Remove all guide lines (n)</translation>
    </message>
    <message>
        <source>Přichytávat k vodicím čarám</source>
        <translation>Snap to guide lines</translation>
    </message>
    <message>
        <source>Přichytávání k bodům, kde je prvek vložený (např. střed rostliny, lavičky apod.)</source>
        <translation>Snap to insertion points of elements (e.g. the centre of a plant or a bench)</translation>
    </message>
    <message>
        <source>Přichytávání k vrcholovým bodům</source>
        <translation>Snap to vertices</translation>
    </message>
    <message>
        <source>Přichytávání k bodům, které vytvářejí oblouk</source>
        <translation>Snap to points forming an arc</translation>
    </message>
    <message>
        <source>Přichytávání k obrysovým čarám</source>
        <translation>Snap to outlines</translation>
    </message>
    <message>
        <source>Posun zobrazení</source>
        <translation>Pan view</translation>
    </message>
    <message>
        <source>Zvětšení měřítka podle výřezu</source>
        <translation>Zoom to window</translation>
    </message>
    <message>
        <source>Rychlé měření vzdáleností</source>
        <translation>Quick distance measuring</translation>
    </message>
    <message>
        <source>Výběr prvků</source>
        <translation>Select elements</translation>
    </message>
    <message>
        <source>Otáčení a naklápění axonometrie</source>
        <translation>Rotate and tilt axonometry</translation>
    </message>
    <message>
        <source>Otáčení pozorovatele v perspektivě</source>
        <translation>Turn the observer in perspective</translation>
    </message>
    <message>
        <source>Odstranit bod čáry</source>
        <translation>Delete line point</translation>
    </message>
    <message>
        <source>Odstranit bod čáry (e)</source>
        <translation>Delete line point (e)</translation>
    </message>
    <message>
        <source>Křivka v označeném bodě</source>
        <translation>Curve at the selected point</translation>
    </message>
    <message>
        <source>Křivka v označeném bodě (q)</source>
        <translation>Curve at the selected point (q)</translation>
    </message>
    <message>
        <source>Přímý úsek (vrchol) v označeném bodě</source>
        <translation>Straight segment (vertex) at the selected point</translation>
    </message>
    <message>
        <source>Přímý úsek (vrchol) v označeném bodě (w)</source>
        <translation>Straight segment (vertex) at the selected point (w)</translation>
    </message>
    <message>
        <source>Oblý tvar</source>
        <translation>Rounded shape</translation>
    </message>
    <message>
        <source>Hranatý tvar</source>
        <translation>Angular shape</translation>
    </message>
    <message>
        <source>Změna velikosti prvku</source>
        <translation>Resize element</translation>
    </message>
    <message>
        <source>Pravidelný tvar prvku (mnohoúhelník, obdélník...)</source>
        <translation>Regular element shape (polygon, rectangle...)</translation>
    </message>
    <message>
        <source>Rozdělení prvku na dvě části</source>
        <translation>Split element in two</translation>
    </message>
    <message>
        <source>Obrácení čáry (počátek na druhou stranu)</source>
        <translation>Reverse line (start at the other end)</translation>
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
        <source>Vrátit výchozí tvar prvku</source>
        <translation>Restore the element&apos;s default shape</translation>
    </message>
    <message>
        <source>Otočit šrafování o 15° doleva</source>
        <translation>Rotate hatch 15° left</translation>
    </message>
    <message>
        <source>Otočit šrafování o 15° doleva (S)</source>
        <translation>Rotate hatch 15° left (S)</translation>
    </message>
    <message>
        <source>Srovnat šrafování</source>
        <translation>Align hatch</translation>
    </message>
    <message>
        <source>Srovnat šrafování (s)</source>
        <translation>Align hatch (s)</translation>
    </message>
    <message>
        <source>Nastavení vlastností modelace terénu</source>
        <translation>Terrain modelling properties</translation>
    </message>
    <message>
        <source>Bod terénu</source>
        <translation>Terrain point</translation>
    </message>
    <message>
        <source>Spojovací úsečka - hrana</source>
        <translation>Connecting segment - edge</translation>
    </message>
    <message>
        <source>Spojovací úsečka - oblý terén</source>
        <translation>Connecting segment - rounded terrain</translation>
    </message>
    <message>
        <source>Automatické propojení bodů terénu</source>
        <translation>Connect terrain points automatically</translation>
    </message>
    <message>
        <source>Převést pomocné body na platné</source>
        <translation>Convert auxiliary points to valid ones</translation>
    </message>
    <message>
        <source>Hromadná změna výšky bodů terénu</source>
        <translation>Change height of terrain points in bulk</translation>
    </message>
    <message>
        <source>Posunout celý terén</source>
        <translation>Move the whole terrain</translation>
    </message>
    <message>
        <source>Otočit všechny body terénu</source>
        <translation>Rotate all terrain points</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení terénu v prostorovém zobrazení</source>
        <translation>Show / hide the terrain in 3D views</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení bodů</source>
        <translation>Show / hide points</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení úseček</source>
        <translation>Show / hide segments</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení příček v trojúhelnících</source>
        <translation>Show / hide cross lines in triangles</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení mřížky pro znázornění lomu terénu</source>
        <translation>Show / hide the mesh showing terrain breaks</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení vrstevnic</source>
        <translation>Show / hide contour lines</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení barevných přechodů pro znázornění výšek</source>
        <translation>Show / hide colour gradients showing heights</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení odkopů a násypů. Zobrazení použijte při práci s novým terénem, pokud jste již dříve zadali terén výchozí; v ostatních případech nebudou výsledky užitečné.</source>
        <translation>Show / hide cuts and fills. Use it when working on the new terrain after entering the original terrain; otherwise the results will not be useful.</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení prvků výkresu</source>
        <translation>Show / hide drawing elements</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení výšky bodů</source>
        <translation>Show / hide point heights</translation>
    </message>
    <message>
        <source>Zapnout / vypnout zobrazení poznámky u bodů</source>
        <translation>Show / hide point notes</translation>
    </message>
    <message>
        <source>Číslování rostlin - panel nástrojů</source>
        <translation>Plant numbering - tool bar</translation>
    </message>
    <message>
        <source>Zavřít panel Číslování rostlin</source>
        <translation>Close the Plant numbering panel</translation>
    </message>
    <message>
        <source>Automaticky umístěná kóta</source>
        <translation>Automatically placed label</translation>
    </message>
    <message>
        <source>Vynesená kóta s čarami</source>
        <translation>Leader label with lines</translation>
    </message>
    <message>
        <source>Vynesená kóta bez čar</source>
        <translation>Leader label without lines</translation>
    </message>
    <message>
        <source>Zapnout podtržení u kóty</source>
        <translation>Underline the label</translation>
    </message>
    <message>
        <source>Vypnout podtržení u kóty</source>
        <translation>Remove the label&apos;s underline</translation>
    </message>
    <message>
        <source>Zapnout vynášecí čáru</source>
        <translation>Show the leader line</translation>
    </message>
    <message>
        <source>Vypnout vynášecí čáru</source>
        <translation>Hide the leader line</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 1</source>
        <translation>Leader line length 1</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 2</source>
        <translation>Leader line length 2</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 3</source>
        <translation>Leader line length 3</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 4</source>
        <translation>Leader line length 4</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 5</source>
        <translation>Leader line length 5</translation>
    </message>
    <message>
        <source>Délka vynášecí čáry 6</source>
        <translation>Leader line length 6</translation>
    </message>
    <message>
        <source>Zmenšit délku vynášecí čáry</source>
        <translation>Shorten the leader line</translation>
    </message>
    <message>
        <source>Zvětšit délku vynášecí čáry</source>
        <translation>Lengthen the leader line</translation>
    </message>
    <message>
        <source>Zarovnat vynesenou kótu automaticky doleva nebo doprava</source>
        <translation>Align the leader label left or right automatically</translation>
    </message>
    <message>
        <source>Zarovnat vynesenou kótu doleva</source>
        <translation>Align the leader label left</translation>
    </message>
    <message>
        <source>Zarovnat vynesenou kótu na střed</source>
        <translation>Centre the leader label</translation>
    </message>
    <message>
        <source>Zarovnat vynesenou kótu doprava</source>
        <translation>Align the leader label right</translation>
    </message>
    <message>
        <source>Automaticky umístěná kóta - automaticky určit, zda se zobrazí uvnitř značky nebo mimo značku rostliny</source>
        <translation>Automatically placed label - decide automatically whether it goes inside or outside the plant symbol</translation>
    </message>
    <message>
        <source>Automaticky umístěná kóta - zobrazit vždy uvnitř značky rostliny</source>
        <translation>Automatically placed label - always inside the plant symbol</translation>
    </message>
    <message>
        <source>Automaticky umístěná kóta - umístit mimo značku kmene</source>
        <translation>Automatically placed label - place off the trunk symbol</translation>
    </message>
    <message>
        <source>Automaticky umístěná kóta - umístit přes značku kmene</source>
        <translation>Automatically placed label - place over the trunk symbol</translation>
    </message>
    <message>
        <source>Otočit text kóty doleva o 30°</source>
        <translation>Rotate the label text 30° left</translation>
    </message>
    <message>
        <source>Otočit text kóty doleva o 5°</source>
        <translation>Rotate the label text 5° left</translation>
    </message>
    <message>
        <source>Otočit text kóty doprava o 5°</source>
        <translation>Rotate the label text 5° right</translation>
    </message>
    <message>
        <source>Otočit text kóty doprava o 30°</source>
        <translation>Rotate the label text 30° right</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Zavřít panel GPS</source>
        <translation>Close the GPS panel</translation>
    </message>
    <message>
        <source>Posunout zobrazení na aktuální pozici dle GPS</source>
        <translation>Pan the view to the current GPS position</translation>
    </message>
    <message>
        <source>Přesunout prvek na aktuální pozici dle GPS</source>
        <translation>Move the element to the current GPS position</translation>
    </message>
    <message>
        <source>&amp;Databanka rostlin...</source>
        <translation>Plant &amp;databank...</translation>
    </message>
    <message>
        <source>&amp;Uživatelské značky...</source>
        <translation>&amp;User symbols...</translation>
    </message>
    <message>
        <source>Poznávání rostlin, zkoušení...</source>
        <translation>Plant identification, testing...</translation>
    </message>
    <message>
        <source>Vlastní te&amp;xtury...</source>
        <translation>Own te&amp;xtures...</translation>
    </message>
    <message>
        <source>Úpravy 3D modelů dřevin...</source>
        <translation>Edit 3D models of woody plants...</translation>
    </message>
    <message>
        <source>Příprava všech 3D modelů dřevin...</source>
        <translation>Prepare all 3D models of woody plants...</translation>
    </message>
    <message>
        <source>&amp;Specifikace rostlin...</source>
        <translation>Plant &amp;specifications...</translation>
    </message>
    <message>
        <source>&amp;Ceníky rostlin...</source>
        <translation>Plant &amp;price lists...</translation>
    </message>
    <message>
        <source>Zavlažovací systémy...</source>
        <translation>Irrigation systems...</translation>
    </message>
    <message>
        <source>CD-ROM &amp;Atlas jehličnanů...</source>
        <translation>CD-ROM Conifer &amp;Atlas...</translation>
    </message>
    <message>
        <source>CD-ROM &amp;Atlas javorů...</source>
        <translation>CD-ROM &amp;Maple Atlas...</translation>
    </message>
    <message>
        <source>CD-ROM &amp;Lesvir...</source>
        <translation>CD-ROM &amp;Lesvir...</translation>
    </message>
    <message>
        <source>&amp;Možnosti...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Odeslání diagnostických informací</source>
        <translation>Send diagnostic information</translation>
    </message>
    <message>
        <source>&amp;Uložit nastavení programu</source>
        <translation>&amp;Save program settings</translation>
    </message>
    <message>
        <source>&amp;Novinky v programu</source>
        <translation>&amp;What&apos;s new</translation>
    </message>
    <message>
        <source>Příručka k programu (ve formátu PDF)</source>
        <translation>Program manual (PDF)</translation>
    </message>
    <message>
        <source>Přepínací panel</source>
        <translation>Start panel</translation>
    </message>
    <message>
        <source>O rozhraní Open&amp;GL...</source>
        <translation>About Open&amp;GL...</translation>
    </message>
    <message>
        <source>&amp;Obsah nápovědy</source>
        <translation>Help &amp;contents</translation>
    </message>
    <message>
        <source>&amp;Rejstřík nápovědy</source>
        <translation>Help &amp;index</translation>
    </message>
    <message>
        <source>&amp;Jak používat nápovědu</source>
        <translation>&amp;How to use help</translation>
    </message>
    <message>
        <source>O &amp;programu...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Strom, keř</source>
        <translation>Tree, shrub</translation>
    </message>
    <message>
        <source>Řadová výsadba stromů či keřů, svislé popínavé rostliny</source>
        <translation>Row planting of trees or shrubs, vertical climbers</translation>
    </message>
    <message>
        <source>Skupinová výsadba stromů či keřů, půdopokryvné dřeviny</source>
        <translation>Group planting of trees or shrubs, ground-cover woody plants</translation>
    </message>
    <message>
        <source>Květinový záhon, soliterní květiny</source>
        <translation>Flower bed, solitary flowers</translation>
    </message>
    <message>
        <source>Stavba</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Zahradní stavby</source>
        <translation>Garden structures</translation>
    </message>
    <message>
        <source>Prvky dětského hřiště</source>
        <translation>Playground elements</translation>
    </message>
    <message>
        <source>Plot, zídka, palisáda, hranice pozemku</source>
        <translation>Fence, low wall, palisade, plot boundary</translation>
    </message>
    <message>
        <source>Lavička</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Sítě technického vybavení, závlahy</source>
        <translation>Utility networks, irrigation</translation>
    </message>
    <message>
        <source>Cesta, komunikace, šlapáky</source>
        <translation>Path, road, stepping stones</translation>
    </message>
    <message>
        <source>Zpevněná plocha, mulčovaná plocha</source>
        <translation>Paved area, mulched area</translation>
    </message>
    <message>
        <source>Schody</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Křižovatka cest</source>
        <translation>Path junction</translation>
    </message>
    <message>
        <source>Můstek, lávka</source>
        <translation>Bridge, footbridge</translation>
    </message>
    <message>
        <source>Potok</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Jezírko, vodní plocha</source>
        <translation>Pond, water surface</translation>
    </message>
    <message>
        <source>Květinový záhon</source>
        <translation>Flower bed</translation>
    </message>
    <message>
        <source>Soliterní květina</source>
        <translation>Solitary flower</translation>
    </message>
    <message>
        <source>&amp;Altán</source>
        <translation>&amp;Gazebo</translation>
    </message>
    <message>
        <source>&amp;Pergola</source>
        <translation>&amp;Pergola</translation>
    </message>
    <message>
        <source>&amp;Treláž</source>
        <translation>&amp;Trellis</translation>
    </message>
    <message>
        <source>&amp;Sušák na prádlo</source>
        <translation>&amp;Clothes dryer</translation>
    </message>
    <message>
        <source>P&amp;raporek</source>
        <translation>F&amp;lag</translation>
    </message>
    <message>
        <source>&amp;Jiná stavba</source>
        <translation>&amp;Other structure</translation>
    </message>
    <message>
        <source>Kašna, fontána</source>
        <translation>Fountain</translation>
    </message>
    <message>
        <source>Bazén</source>
        <translation>Swimming pool</translation>
    </message>
    <message>
        <source>&amp;Kolotoč</source>
        <translation>&amp;Roundabout</translation>
    </message>
    <message>
        <source>&amp;Houpačka</source>
        <translation>&amp;Swing</translation>
    </message>
    <message>
        <source>&amp;Pískoviště</source>
        <translation>S&amp;andpit</translation>
    </message>
    <message>
        <source>P&amp;rolézačka</source>
        <translation>&amp;Climbing frame</translation>
    </message>
    <message>
        <source>&amp;Oplocení</source>
        <translation>&amp;Fence</translation>
    </message>
    <message>
        <source>&amp;Zídka</source>
        <translation>Low &amp;wall</translation>
    </message>
    <message>
        <source>&amp;Plot s podezdívkou</source>
        <translation>Fence on a &amp;plinth</translation>
    </message>
    <message>
        <source>Pa&amp;lisáda</source>
        <translation>P&amp;alisade</translation>
    </message>
    <message>
        <source>&amp;Hranice pozemku</source>
        <translation>Plot &amp;boundary</translation>
    </message>
    <message>
        <source>Oblouk pro rostliny</source>
        <translation>Plant arch</translation>
    </message>
    <message>
        <source>Slunečník</source>
        <translation>Parasol</translation>
    </message>
    <message>
        <source>Prvky dětského hřiště - Herold</source>
        <translation>Playground elements - Herold</translation>
    </message>
    <message>
        <source>Prvky dětského hřiště - Saternus</source>
        <translation>Playground elements - Saternus</translation>
    </message>
    <message>
        <source>Sítě technického vybavení</source>
        <translation>Utility networks</translation>
    </message>
    <message>
        <source>Postřikovač</source>
        <translation>Sprinkler</translation>
    </message>
    <message>
        <source>Závlahové potrubí</source>
        <translation>Irrigation pipe</translation>
    </message>
    <message>
        <source>Spojka potrubí</source>
        <translation>Pipe coupling</translation>
    </message>
    <message>
        <source>&amp;Kóta</source>
        <translation>&amp;Dimension</translation>
    </message>
    <message>
        <source>&amp;Měřítko</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>Měřická &amp;přímka</source>
        <translation>Survey &amp;line</translation>
    </message>
    <message>
        <source>Šrafování svahu</source>
        <translation>Slope hatch</translation>
    </message>
    <message>
        <source>Průřez terénem</source>
        <translation>Terrain section</translation>
    </message>
    <message>
        <source>Úsečka</source>
        <translation>Line segment</translation>
    </message>
    <message>
        <source>Kružnice</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Kruhový oblouk</source>
        <translation>Circular arc</translation>
    </message>
    <message>
        <source>Křivka</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Obdélníková oblast pro tisk</source>
        <translation>Rectangular print area</translation>
    </message>
    <message>
        <source>Nepravidelná oblast pro tisk</source>
        <translation>Irregular print area</translation>
    </message>
    <message>
        <source>Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem</source>
        <translation>Dimension, scale, survey line, slope hatch, terrain section</translation>
    </message>
    <message>
        <source>Oblast pro tisk (pomocí tohoto prvku se v půdoryse označí oblasti, které budete chtít tisknout)</source>
        <translation>Print area (marks the areas of the plan you want to print)</translation>
    </message>
    <message>
        <source>Přidat oblast tisku (přidá do rozvržení tisku oblast, kterou jste předem označili v půdoryse)</source>
        <translation>Add print area (adds to the print layout an area marked in the plan beforehand)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Severka</source>
        <translation>North arrow</translation>
    </message>
    <message>
        <source>Grafické měřítko</source>
        <translation>Scale bar</translation>
    </message>
    <message>
        <source>Popisové pole (patří do rozvržení tisku, do půdorysu jen výjimečně)</source>
        <translation>Title block (belongs in the print layout, in the plan only rarely)</translation>
    </message>
    <message>
        <source>Seznam rostlin</source>
        <translation>Plant list</translation>
    </message>
    <message>
        <source>Vložit průřez terénem</source>
        <translation>Insert terrain section</translation>
    </message>
    <message>
        <source>Vložit obrázek</source>
        <translation>Insert picture</translation>
    </message>
    <message>
        <source>Kreslení</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Jednoduché kreslené prvky</source>
        <translation>Simple drawn elements</translation>
    </message>
    <message>
        <source>Obrázek vložený do 3D</source>
        <translation>Picture placed in 3D</translation>
    </message>
    <message>
        <source>Vložit obrázek...</source>
        <translation>Insert picture...</translation>
    </message>
    <message>
        <source>Vložit PDF...</source>
        <translation>Insert PDF...</translation>
    </message>
    <message>
        <source>&amp;Přidat oblast tisku...</source>
        <translation>&amp;Add print area...</translation>
    </message>
    <message>
        <source>Přidat 3D pohled...</source>
        <translation>Add 3D view...</translation>
    </message>
</context>
<context>
    <name>MenuHlavni</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Úpr&amp;avy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>P&amp;rvek</source>
        <translation>E&amp;lement</translation>
    </message>
    <message>
        <source>&amp;Rozvržení tisku</source>
        <translation>P&amp;rint layout</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Nástroje</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Okno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Znovu otevřít</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Měřítko a vlastnosti</source>
        <translation>Scale and properties</translation>
    </message>
    <message>
        <source>Úpravy prvku</source>
        <translation>Element editing</translation>
    </message>
    <message>
        <source>Vrstvy</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Práce s prvky</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Zobrazení 2</source>
        <translation>View 2</translation>
    </message>
</context>
<context>
    <name>NapovedaOkno</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>PrepinacePanelu</name>
    <message>
        <source>Panel Vrstvy</source>
        <translation>Layers panel</translation>
    </message>
    <message>
        <source>Panel Práce s prvky</source>
        <translation>Elements panel</translation>
    </message>
    <message>
        <source>Panel Zobrazení</source>
        <translation>View panel</translation>
    </message>
    <message>
        <source>Panel Zobrazení 2</source>
        <translation>View 2 panel</translation>
    </message>
</context>
<context>
    <name>PrikazyDialogu</name>
    <message>
        <source>Nejsou vybrané žádné prvky.</source>
        <translation>No elements are selected.</translation>
    </message>
</context>
<context>
    <name>PrikazyProjektu</name>
    <message>
        <source>Hledaný text &apos;%s&apos; již nebyl nalezen. Hledat od znovu od začátku?</source>
        <translation>The text &apos;%s&apos; was not found again. Search again from the beginning?</translation>
    </message>
    <message>
        <source>Hledaný text &apos;%s&apos; nebyl nalezen.</source>
        <translation>The text &apos;%s&apos; was not found.</translation>
    </message>
</context>
<context>
    <name>PrikazyUpravVyberu</name>
    <message>
        <source>Nejsou vybrané žádné prvky.</source>
        <translation>No elements are selected.</translation>
    </message>
    <message>
        <source>Úhel natočení prvků</source>
        <translation>Rotation angle of elements</translation>
    </message>
    <message>
        <source>Zadejte úhel [°]:</source>
        <translation>Enter the angle [°]:</translation>
    </message>
    <message>
        <source>Hodnota (desetinné číslo) je chybně zadána.</source>
        <translation>The value (a decimal number) is not valid.</translation>
    </message>
    <message>
        <source>Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek.</source>
        <translation>Moving by GPS works only with exactly one element selected.</translation>
    </message>
    <message>
        <source>Přesun pomocí GPS lze použít, jen když je zadaná GPS pozice pozemku.</source>
        <translation>Moving by GPS works only when the site&apos;s GPS position is entered.</translation>
    </message>
</context>
<context>
    <name>PrikazyZobrazeni</name>
    <message>
        <source>Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit prvek &quot;Oblast pro tisk&quot;, potom např. příkazem Rozvržení tisku, Nové rozvržení tisku vytvořit rozvržení tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat oblast tisku.

Podrobnější vysvětlení naleznete v nápovědě.</source>
        <translation>Neither the plan nor the terrain modelling can be printed directly - first place a &quot;Print area&quot; element in the plan, then create a print layout, e.g. with Print layout, New print layout, and add the print area to it with Print layout, Add print area.

The help explains it in more detail.</translation>
    </message>
</context>
<context>
    <name>SouradniceProjektu</name>
    <message>
        <source>Před tím, než přepnete do tohoto souřadného systému, musíte v nastavení zadat pozici pozemku.</source>
        <translation>Before switching to this coordinate system, enter the site&apos;s position in the settings.</translation>
    </message>
</context>
<context>
    <name>Spusteni</name>
    <message>
        <source>Při načítání souboru %0:s došlo k chybě: %1:s.</source>
        <translation>Reading the file %0:s failed: %1:s.</translation>
    </message>
    <message>
        <source>Seznam WMS serverů (%s) nelze uložit: %s</source>
        <translation>The list of WMS servers (%s) cannot be saved: %s</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Program Tarvolin je postaven na těchto knihovnách:

Qt 6 (The Qt Company) - licence GNU LGPL 3.0
QtKeychain - licence BSD (3 body)
zlib a minizip (Jean-loup Gailly, Mark Adler, Gilles Vollant) - licence zlib
libjpeg-turbo (Independent JPEG Group, libjpeg-turbo Project) - licence IJG a BSD (3 body)
FreeImage - FreeImage Public License 1.0
libwebp (Google) - licence BSD (3 body)
libexif - licence GNU LGPL 2.1
libharu (Haru Free PDF Library) - licence zlib/libpng
pugixml (Arseny Kapoulkine) - licence MIT
muparser (Ingo Berg) - licence BSD (2 body)
Shapelib (Frank Warmerdam) - licence MIT
libxlsxwriter (John McNamara) - licence BSD (2 body)
Fontconfig - licence MIT
Mesa, OpenGL a GLU - licence MIT a SGI Free Software License B

Šrafovací vzory, typy čar, ikony, textury, obrázky rostlin a ukázkové projekty vytvořili autoři programu Tarvolin.
</source>
        <translation>Tarvolin is built on these libraries:

Qt 6 (The Qt Company) - GNU LGPL 3.0 licence
QtKeychain - BSD licence (3-clause)
zlib and minizip (Jean-loup Gailly, Mark Adler, Gilles Vollant) - zlib licence
libjpeg-turbo (Independent JPEG Group, libjpeg-turbo Project) - IJG and BSD licences (3-clause)
FreeImage - FreeImage Public License 1.0
libwebp (Google) - BSD licence (3-clause)
libexif - GNU LGPL 2.1 licence
libharu (Haru Free PDF Library) - zlib/libpng licence
pugixml (Arseny Kapoulkine) - MIT licence
muparser (Ingo Berg) - BSD licence (2-clause)
Shapelib (Frank Warmerdam) - MIT licence
libxlsxwriter (John McNamara) - BSD licence (2-clause)
Fontconfig - MIT licence
Mesa, OpenGL and GLU - MIT licence and SGI Free Software License B

The hatch patterns, line types, icons, textures, plant pictures and example projects were made by the authors of Tarvolin.
</translation>
    </message>
    <message>
        <source>verze %s</source>
        <translation>version %s</translation>
    </message>
    <message>
        <source> z %0:d. %1:d. %2:d</source>
        <translation> of %0:d/%1:d/%2:d</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kliknutím spustíte webový prohlížeč. Na našich webových stránkách najdete mimo jiné aktualizace (upgrade) programu, které si můžete nainstalovat na svůj počítač.</source>
        <translation>Click to open the web browser. Our web pages offer, among other things, program updates (upgrades) you can install on your computer.</translation>
    </message>
    <message>
        <source>Kliknutím spustíte webový prohlížeč se stránkami systému Mantis. Do něj prosím pište své připomínky, náměty na vylepšení i oznámení případných chyb.</source>
        <translation>Click to open the Mantis pages in the web browser. Please enter your comments, suggestions and bug reports there.</translation>
    </message>
    <message>
        <source>Kliknutím otevřete složku s konfiguračním souborem</source>
        <translation>Click to open the folder of the configuration file</translation>
    </message>
    <message>
        <source>Kliknutím otevřete složku, ve které si program ukládá data</source>
        <translation>Click to open the folder where the program keeps its data</translation>
    </message>
    <message>
        <source>Aktualizace programu najdete na:</source>
        <translation>Program updates are at:</translation>
    </message>
    <message>
        <source>Systém zadávání připomínek a námětů:</source>
        <translation>Comments and suggestions:</translation>
    </message>
    <message>
        <source>Konfigurace:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TAdresarFotekForm</name>
    <message>
        <source>Složka s fotografiemi</source>
        <translation>Photo folder</translation>
    </message>
    <message>
        <source>Složka s fotografiemi:</source>
        <translation>Photo folder:</translation>
    </message>
    <message>
        <source>Typ fotografií, které jsou v této složce uloženy:</source>
        <translation>Type of the photos kept in this folder:</translation>
    </message>
</context>
<context>
    <name>TAdresareFotekForm</name>
    <message>
        <source>Složky s fotografiemi rostlin</source>
        <translation>Plant photo folders</translation>
    </message>
    <message>
        <source>Složka s fotografiemi</source>
        <translation>Photo folder</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Upravit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Z&amp;měnit všechny složky...</source>
        <translation>C&amp;hange all folders...</translation>
    </message>
    <message>
        <source>Zadejte cestu k souborům CD-ROM </source>
        <translation>Enter the path to the files of the CD-ROM </translation>
    </message>
</context>
<context>
    <name>TAdresareFotekZamenaForm</name>
    <message>
        <source>Hromadná změna umístění složek s fotografiemi</source>
        <translation>Change the location of all photo folders</translation>
    </message>
    <message>
        <source>Původní složka nebo disk s fotografiemi:</source>
        <translation>Original photo folder or disk:</translation>
    </message>
    <message>
        <source>Nová složka nebo disk s fotografiemi:</source>
        <translation>New photo folder or disk:</translation>
    </message>
</context>
<context>
    <name>TAutoLoadForm</name>
    <message>
        <source>Obnova souborů automatického ukládání</source>
        <translation>Recover autosave files</translation>
    </message>
    <message>
        <source>Složka automatického ukládání:</source>
        <translation>Autosave folder:</translation>
    </message>
    <message>
        <source>Program nebyl v poslední době správně ukončen. Nyní byly nalezeny následující soubory automatického ukládání. Prosím vyberte, které z nich se mají otevřít. Soubory poté nezapomeňte uložit!</source>
        <translation>The program was not closed properly last time. The following autosave files were found. Please choose which of them to open. Do not forget to save the files afterwards!</translation>
    </message>
    <message>
        <source>Pokračovat - otevřít zvolené soubory</source>
        <translation>Continue - open the chosen files</translation>
    </message>
    <message>
        <source>Označený soubor vymazat</source>
        <translation>Delete the selected file</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chcete nyní všechny označené soubory (celkem %d) načíst?</source>
        <translation>Open all the selected files (%d in total) now?</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit soubor %s? Případná obnova projektu, který je v něm uložen, nebude možná.</source>
        <translation>Do you really want to delete the file %s? The project saved in it cannot be recovered then.</translation>
    </message>
    <message>
        <source>Pokud byl projekt již dříve uložen, zůstane vám zachována tehdejší verze, pokud však uložen nebyl, bude nenávratně ztracen.</source>
        <translation>If the project was saved before, you keep that version; if it was not, it will be lost for good.</translation>
    </message>
</context>
<context>
    <name>TCislovaniRostlinPanel</name>
    <message>
        <source>Číslování rostlin</source>
        <translation>Plant numbering</translation>
    </message>
    <message>
        <source>Nastavit úhel vynášecí čáry %1°.</source>
        <translation>Set the leader line angle to %1°.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>Nastavení programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Barvy</source>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>Písma</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Úp&amp;ravy</source>
        <translation>&amp;Editing</translation>
    </message>
    <message>
        <source>Vodicí čáry</source>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>Různé</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>&amp;Umístění souborů</source>
        <translation>File &amp;locations</translation>
    </message>
    <message>
        <source>Propojení</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Jazyky</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Hodnota (celé číslo) je chybně zadána.</source>
        <translation>The value (a whole number) is not valid.</translation>
    </message>
    <message>
        <source>Překreslování oken s 2D:</source>
        <translation>Redrawing 2D windows:</translation>
    </message>
    <message>
        <source>okna se překreslují až při jejich aktivaci</source>
        <translation>windows are redrawn when activated</translation>
    </message>
    <message>
        <source>okna se začnou překreslovat po dokončení každé operace</source>
        <translation>windows are redrawn after each operation</translation>
    </message>
    <message>
        <source>okna se překreslují okamžitě</source>
        <translation>windows are redrawn immediately</translation>
    </message>
    <message>
        <source>Překreslování oken s 3D:</source>
        <translation>Redrawing 3D windows:</translation>
    </message>
    <message>
        <source>Šrafování vybraných prvků:</source>
        <translation>Hatch of selected elements:</translation>
    </message>
    <message>
        <source>Vyhlazování čar ve 2D</source>
        <translation>Line antialiasing in 2D</translation>
    </message>
    <message>
        <source>Šířka obrazu na &amp;monitoru (mm):</source>
        <translation>Screen image &amp;width (mm):</translation>
    </message>
    <message>
        <source>Nejtenčí čára používaná pro zobrazení [px]:</source>
        <translation>Thinnest line used for display [px]:</translation>
    </message>
    <message>
        <source>Podklady v DXF: velikost pro zobrazení bodů:</source>
        <translation>DXF backgrounds: point display size:</translation>
    </message>
    <message>
        <source>Barvy pro tmavou pracovní plochu:</source>
        <translation>Colours for a dark workspace:</translation>
    </message>
    <message>
        <source>Barvy pro světlou pracovní plochu:</source>
        <translation>Colours for a light workspace:</translation>
    </message>
    <message>
        <source>tmavá pracovní plocha</source>
        <translation>dark workspace</translation>
    </message>
    <message>
        <source>světlá pracovní plocha</source>
        <translation>light workspace</translation>
    </message>
    <message>
        <source>Pracovní plocha oken:</source>
        <translation>Window workspace:</translation>
    </message>
    <message>
        <source>Půdorys:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Rozvržení tisku:</source>
        <translation>Print layout:</translation>
    </message>
    <message>
        <source>Terénní modelace:</source>
        <translation>Terrain modelling:</translation>
    </message>
    <message>
        <source>Standardní písma některých prvků:</source>
        <translation>Standard fonts of some elements:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Měřítko:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Popisové pole:</source>
        <translation>Title block:</translation>
    </message>
    <message>
        <source>Průřez terénem:</source>
        <translation>Terrain section:</translation>
    </message>
    <message>
        <source>Hodnota se udává v pixelech při nastaveném zvětšení 100 %</source>
        <translation>The value is in pixels at a zoom of 100 %</translation>
    </message>
    <message>
        <source>Otáčení kolečka myši použít pro změnu měřítka (jinak posouvá výkres)</source>
        <translation>Mouse wheel zooms (otherwise it pans the drawing)</translation>
    </message>
    <message>
        <source>Prostřední tlačítko myši vždy posouvá výkres (jinak jen pokud nejsou vybrané prvky)</source>
        <translation>Middle mouse button always pans the drawing (otherwise only with no elements selected)</translation>
    </message>
    <message>
        <source>Při kreslení vodorovných/svislých čar pomocí klávesy Shift zohlednit otočení rastru</source>
        <translation>Follow the grid rotation when drawing horizontal/vertical lines with Shift</translation>
    </message>
    <message>
        <source>U vynesených kót rostlin při úpravách zobrazovat bod pro naklápění kóty</source>
        <translation>Show the tilt handle of plant leader labels while editing</translation>
    </message>
    <message>
        <source>Levé tlačítko v půdoryse:</source>
        <translation>Left button in the plan:</translation>
    </message>
    <message>
        <source>měření vzdáleností</source>
        <translation>measuring distances</translation>
    </message>
    <message>
        <source>změna měřítka</source>
        <translation>zooming</translation>
    </message>
    <message>
        <source>posun výkresu</source>
        <translation>panning the drawing</translation>
    </message>
    <message>
        <source>obdélníkový výběr prvků</source>
        <translation>rectangle selection</translation>
    </message>
    <message>
        <source>Levé tlačítko ve 3D:</source>
        <translation>Left button in 3D:</translation>
    </message>
    <message>
        <source>otáčení pohledu</source>
        <translation>rotating the view</translation>
    </message>
    <message>
        <source>O kolik se musí &amp;pohnout myší pro zahájení přesunu [px]:</source>
        <translation>Mouse &amp;movement that starts dragging [px]:</translation>
    </message>
    <message>
        <source>V jaké vzdálenosti je možné označit prvek [px]:</source>
        <translation>Distance for selecting an element [px]:</translation>
    </message>
    <message>
        <source>V jaké vzdálenosti je možné označit bod prvku [px]:</source>
        <translation>Distance for selecting an element&apos;s point [px]:</translation>
    </message>
    <message>
        <source>Velikost bodů při úpravě prvků [px]:</source>
        <translation>Size of points when editing elements [px]:</translation>
    </message>
    <message>
        <source>Nastavení vodicích čar:</source>
        <translation>Guide line settings:</translation>
    </message>
    <message>
        <source>Počet kružnic pro zadání délky:</source>
        <translation>Number of circles for entering a length:</translation>
    </message>
    <message>
        <source>Počet přímek pro zadání vodorovné vzdálenosti:</source>
        <translation>Number of lines for entering a horizontal distance:</translation>
    </message>
    <message>
        <source>Počet přímek pro zadání svislé vzdálenosti:</source>
        <translation>Number of lines for entering a vertical distance:</translation>
    </message>
    <message>
        <source>Počet přímek pro zadání úhlu:</source>
        <translation>Number of lines for entering an angle:</translation>
    </message>
    <message>
        <source>Vzdálenost, ve které funguje přichycení k vodicím čarám [px]:</source>
        <translation>Snapping distance to guide lines [px]:</translation>
    </message>
    <message>
        <source>Potřebujete-li jen občas větší množství vodicích čar, podržte při jejich vytváření stisknutý Shift.</source>
        <translation>If you only occasionally need more guide lines, hold Shift down while creating them.</translation>
    </message>
    <message>
        <source>Rozlišení pro tisk půdorysu zmenšit podle rozlišení tiskárny</source>
        <translation>Reduce the plan print resolution to the printer&apos;s resolution</translation>
    </message>
    <message>
        <source>Povolit &amp;automatické ukládání projektů</source>
        <translation>Enable &amp;autosaving of projects</translation>
    </message>
    <message>
        <source>Interval automatického ukládání projektů (v minutách). Standardní hodnota je 5 minut.</source>
        <translation>Autosave interval for projects (in minutes). The default is 5 minutes.</translation>
    </message>
    <message>
        <source>Automaticky ukládat nastavení programu při každé jeho změně</source>
        <translation>Save the program settings automatically whenever they change</translation>
    </message>
    <message>
        <source>Zobrazovat bublinkovou nápovědu</source>
        <translation>Show tool tips</translation>
    </message>
    <message>
        <source>Zobrazovat záložky pro přepínání mezi otevřenými okny</source>
        <translation>Show tabs for switching between open windows</translation>
    </message>
    <message>
        <source>V okně pro práci s pohledy automaticky zapnout náhled</source>
        <translation>Turn on the preview in the views window automatically</translation>
    </message>
    <message>
        <source>V databance rostlin standardně zobrazovat i fotografie</source>
        <translation>Show photos in the plant databank by default</translation>
    </message>
    <message>
        <source>V databance rostlin standardně zobrazovat i vlastní poznámky</source>
        <translation>Show own notes in the plant databank by default</translation>
    </message>
    <message>
        <source>Standardní rozlišení pro tisk půdorysu [dpi]:</source>
        <translation>Default plan print resolution [dpi]:</translation>
    </message>
    <message>
        <source>Standardní rozlišení pro export půdorysu do PDF [dpi]:</source>
        <translation>Default plan PDF export resolution [dpi]:</translation>
    </message>
    <message>
        <source>Rozlišení WMS podkladů při tisku [dpi]:</source>
        <translation>WMS background print resolution [dpi]:</translation>
    </message>
    <message>
        <source>Počet desetinných míst pro zobrazení souřadnic na výkrese:</source>
        <translation>Decimal places of coordinates in the drawing:</translation>
    </message>
    <message>
        <source>&amp;Interval automatického ukládání (min):</source>
        <translation>Autosave &amp;interval (min):</translation>
    </message>
    <message>
        <source>Standardní ceník:</source>
        <translation>Default price list:</translation>
    </message>
    <message>
        <source>Změna složky se projeví až při příštím spuštění programu</source>
        <translation>A folder change takes effect when the program next starts</translation>
    </message>
    <message>
        <source>Složka s &amp;projekty:</source>
        <translation>&amp;Projects folder:</translation>
    </message>
    <message>
        <source>Složka pro automatické &amp;ukládání:</source>
        <translation>A&amp;utosave folder:</translation>
    </message>
    <message>
        <source>Složka s &amp;texturami a kreslenými tvary dřevin:</source>
        <translation>Folder of &amp;textures and drawn woody plant shapes:</translation>
    </message>
    <message>
        <source>Složka s &amp;datovými soubory (databanka dřevin, uživatelské značky, ceníky atd.):</source>
        <translation>&amp;Data files folder (woody plant databank, user symbols, price lists etc.):</translation>
    </message>
    <message>
        <source>Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru.</source>
        <translation>The value cannot be changed: the administrator set it in the configuration file.</translation>
    </message>
    <message>
        <source>Název složky pro fotografie pořízené k inventarizaci:</source>
        <translation>Folder name for tree survey photos:</translation>
    </message>
    <message>
        <source>Složka se vždy vytváří ve složce, ve které je uložen projekt.</source>
        <translation>The folder is always created in the project&apos;s folder.</translation>
    </message>
    <message>
        <source>Povolit propojení na fotografie Tarvolin</source>
        <translation>Enable the link to Tarvolin photos</translation>
    </message>
    <message>
        <source>Povolit propojení na CD-ROM Atlas jehličnanů</source>
        <translation>Enable the link to the Conifer Atlas CD-ROM</translation>
    </message>
    <message>
        <source>Povolit propojení na CD-ROM Atlas javorů</source>
        <translation>Enable the link to the Maple Atlas CD-ROM</translation>
    </message>
    <message>
        <source>Povolit propojení na CD-ROM Lesvir</source>
        <translation>Enable the link to the Lesvir CD-ROM</translation>
    </message>
    <message>
        <source>Nastavit propojení...</source>
        <translation>Set up link...</translation>
    </message>
    <message>
        <source>Máte-li nainstalovanou některou ze sbírek fotografií rostlin, můžete ji propojit s databankou rostlin: povolte propojení a nastavte složku, ve které je sbírka uložena.</source>
        <translation>If you have one of the plant photo collections installed, you can link it to the plant databank: enable the link and set the folder holding the collection.</translation>
    </message>
    <message>
        <source>Pro zobrazení 3D na monitoru použít softwarové OpenGL</source>
        <translation>Use software OpenGL for 3D on the screen</translation>
    </message>
    <message>
        <source>Pro zobrazení 3D na monitoru nepoužívat zdvojenou vyrovnávací paměť</source>
        <translation>Do not use double buffering for 3D on the screen</translation>
    </message>
    <message>
        <source>Pro tisk a export 3D použít softwarové Open&amp;GL</source>
        <translation>Use software Open&amp;GL for printing and exporting 3D</translation>
    </message>
    <message>
        <source>Pokud je funkce dostupná, použít PBuffer pro tisk/export 3D pomocí OpenGL</source>
        <translation>Use a PBuffer for printing/exporting 3D with OpenGL where available</translation>
    </message>
    <message>
        <source>U softwarové implementace OpenGL emulovat funkci glPixelTransfer</source>
        <translation>Emulate glPixelTransfer with software OpenGL</translation>
    </message>
    <message>
        <source>U hardwarové implementace OpenGL emulovat funkci glPixelTransfer</source>
        <translation>Emulate glPixelTransfer with hardware OpenGL</translation>
    </message>
    <message>
        <source>%1 x %1 bodů</source>
        <translation>%1 x %1 pixels</translation>
    </message>
    <message>
        <source>automaticky (dle grafické karty)</source>
        <translation>automatic (by the graphics card)</translation>
    </message>
    <message>
        <source>vždy použít velký rozsah</source>
        <translation>always use the large range</translation>
    </message>
    <message>
        <source>Používat &quot;jemné&quot; textury při pohledu z dálky (tzv. mipmapy)</source>
        <translation>Use &quot;fine&quot; textures when seen from a distance (mipmaps)</translation>
    </message>
    <message>
        <source>určit automaticky (podle výrobce grafické karty)</source>
        <translation>automatic (by the graphics card maker)</translation>
    </message>
    <message>
        <source>softwarově (spolehlivé, pomalejší)</source>
        <translation>in software (reliable, slower)</translation>
    </message>
    <message>
        <source>pomocí grafické karty (rychlejší, některé grafické karty ale nepodporují správně)</source>
        <translation>by the graphics card (faster, but some cards do not support it properly)</translation>
    </message>
    <message>
        <source>Načítat textury pro 3D maximálně ve velikosti:</source>
        <translation>Largest size of 3D textures:</translation>
    </message>
    <message>
        <source>Nové kresby rostlin načítat ve velikosti:</source>
        <translation>Load new plant drawings in the size:</translation>
    </message>
    <message>
        <source>Vyrovnávací paměť pro upravené textury [MB]:</source>
        <translation>Cache for adjusted textures [MB]:</translation>
    </message>
    <message>
        <source>Počet textur ukládaných do videopaměti:</source>
        <translation>Number of textures kept in video memory:</translation>
    </message>
    <message>
        <source>Nastavený rozsah 3D zobrazení:</source>
        <translation>3D view range:</translation>
    </message>
    <message>
        <source>Příprava NPOT mipmap:</source>
        <translation>NPOT mipmap preparation:</translation>
    </message>
    <message>
        <source>Během přípravy 3D zobrazení skrýt myš</source>
        <translation>Hide the mouse pointer while preparing 3D views</translation>
    </message>
    <message>
        <source>Místo 3D modelů stromů použít ploché snímky, pokud je velikost menší než [px]:</source>
        <translation>Use flat pictures instead of 3D tree models below a size of [px]:</translation>
    </message>
    <message>
        <source>Místo 3D modelů stromů použít stínované zobrazení, pokud je velikost menší než [px]:</source>
        <translation>Use shaded display instead of 3D tree models below a size of [px]:</translation>
    </message>
    <message>
        <source>české názvosloví</source>
        <translation>Czech nomenclature</translation>
    </message>
    <message>
        <source>slovenské názvosloví</source>
        <translation>Slovak nomenclature</translation>
    </message>
    <message>
        <source>čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Názvosloví v databance rostlin:</source>
        <translation>Nomenclature in the plant databank:</translation>
    </message>
    <message>
        <source>Jazyk na sestavách:</source>
        <translation>Language of reports:</translation>
    </message>
    <message>
        <source>Proxy server pro přístup k webovým stránkám:</source>
        <translation>Proxy server for web access:</translation>
    </message>
    <message>
        <source>Pokud nepoužíváte proxy, nevyplňujte...</source>
        <translation>Leave empty if you use no proxy...</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Uklízet dočasné soubory při práci na baterii?</source>
        <translation>Clean up temporary files on battery power?</translation>
    </message>
    <message>
        <source>Spustit úklid dočasných souborů</source>
        <translation>Clean up temporary files</translation>
    </message>
    <message>
        <source>Spustit úklid dočasných souborů nyní. Změněné nastavení nejprve potvrďte tlačítkem OK.</source>
        <translation>Clean up the temporary files now. Confirm changed settings with OK first.</translation>
    </message>
    <message>
        <source>Dočasné soubory (cache):</source>
        <translation>Temporary files (cache):</translation>
    </message>
    <message>
        <source>Velikost [MB]:</source>
        <translation>Size [MB]:</translation>
    </message>
    <message>
        <source>Maximální doba uložení [dny]:</source>
        <translation>Maximum age [days]:</translation>
    </message>
    <message>
        <source>Jak často provádět &quot;úklid&quot; [hod.]:</source>
        <translation>Clean-up interval [hours]:</translation>
    </message>
</context>
<context>
    <name>TGpsPanel</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Pozice:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Přesnost:</source>
        <translation>Accuracy:</translation>
    </message>
</context>
<context>
    <name>TInfoPanel</name>
    <message>
        <source>Klepnutím myši můžete zrušit výběr prvků</source>
        <translation>Click to clear the selection</translation>
    </message>
    <message>
        <source>Kategorie (posledního) vybraného prvku</source>
        <translation>Category of the (last) selected element</translation>
    </message>
    <message>
        <source>Plocha označených:</source>
        <translation>Selected area:</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Dlaždice &amp;svisle</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <source>Dlaždice &amp;vodorovně</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <source>&amp;Kaskáda</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Uspořádat ikony</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>Uložit projekt</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekty Tarvolin (*.prj);;Všechny soubory (*)</source>
        <translation>Tarvolin projects (*.prj);;All files (*)</translation>
    </message>
    <message>
        <source>Soubor %s je již otevřen</source>
        <translation>The file %s is already open</translation>
    </message>
    <message>
        <source>Soubor %s nebyl nalezen.</source>
        <translation>The file %s was not found.</translation>
    </message>
    <message>
        <source>Projekt %1</source>
        <translation>Project %1</translation>
    </message>
    <message>
        <source>Před touto operací je doporučeno okno s programem maximalizovat (jinak na některých počítačích nemusí OpenGL fungovat správně). Chcete okno maximalizovat?</source>
        <translation>It is recommended to maximise the program window first (otherwise OpenGL may not work properly on some computers). Maximise the window?</translation>
    </message>
    <message>
        <source>Barevná hloubka monitoru by měla být nejméně 15 bitů, jinak bude prostorové zobrazení pravděpobodně zobrazeno chybně. Aktuální barevná hloubka: %d b.</source>
        <translation>The screen colour depth should be at least 15 bits, otherwise 3D views will probably be shown wrongly. Current colour depth: %d b.</translation>
    </message>
    <message>
        <source>Verze Tarvolin, kterou používáte (%s), byla vytvořena %d. %d. %d.</source>
        <translation>The Tarvolin version you are using (%s) was built on %d/%d/%d.</translation>
    </message>
    <message>
        <source>Soubor %s nelze odstranit.</source>
        <translation>The file %s cannot be deleted.</translation>
    </message>
    <message>
        <source>Název vrstvy, ve které se nachází (poslední) vybraný prvek; kliknutím můžete změnit vrstvu vybraných prvků</source>
        <translation>Layer of the (last) selected element; click to change the layer of the selected elements</translation>
    </message>
    <message>
        <source>Funkce levého tlačítka myši (když není vybraný žádný prvek):
</source>
        <translation>Left mouse button function (with no element selected):
</translation>
    </message>
    <message>
        <source>Přestože nyní můžete v práci se Tarvolin pokračovat, doporučujeme program ukončit a v nastavení obrazovky barevnou hloubku změnit.</source>
        <translation>Although you can carry on working with Tarvolin now, we recommend closing the program and changing the colour depth in the display settings.</translation>
    </message>
    <message>
        <source>Protože na programu pracujeme dále, doplňujeme nové funkce a opravujeme případné chyby, doporučujeme Vám navštívit naše webové stránky (%1) a stáhnout si odtud aktualizace programu.</source>
        <translation>As we keep working on the program, adding new features and fixing bugs, we recommend visiting our web pages (%1) and downloading program updates from there.</translation>
    </message>
    <message>
        <source>Doba potřebná pro vykreslení posledního 3D zobrazení a statistika načítání textur.</source>
        <translation>Time taken to draw the last 3D view, and texture loading statistics.</translation>
    </message>
    <message>
        <source>Je zobrazeno procento textur, které byly využity opakovaně (čím více, tím lépe), celkový počet textur (dáno složitostí projektu) a za zavináčem počet přenosů textur do grafické karty (čím méně, tím lépe).</source>
        <translation>It shows the percentage of textures reused (the more the better), the total number of textures (given by the project&apos;s complexity) and, after the at sign, the number of texture transfers to the graphics card (the fewer the better).</translation>
    </message>
</context>
<context>
    <name>TMizejiciHlaseniForm</name>
    <message>
        <source>Hlášení</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TNastaveniForm</name>
    <message>
        <source>Nastavení parametrů projektu</source>
        <translation>Project settings</translation>
    </message>
    <message>
        <source>Obecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Reálná velikost rostlin dle stáří</source>
        <translation>&amp;Real plant size by age</translation>
    </message>
    <message>
        <source>&amp;Poměrná velikost</source>
        <translation>&amp;Relative size</translation>
    </message>
    <message>
        <source>&amp;Stáří výsadby:</source>
        <translation>Planting &amp;age:</translation>
    </message>
    <message>
        <source>Po&amp;měrná velikost (%):</source>
        <translation>Relative si&amp;ze (%):</translation>
    </message>
    <message>
        <source>&amp;Den:</source>
        <translation>&amp;Day:</translation>
    </message>
    <message>
        <source>&amp;Měsíc:</source>
        <translation>&amp;Month:</translation>
    </message>
    <message>
        <source>Nadmořská výška &quot;nuly&quot; [m n. m.]:</source>
        <translation>Altitude of &quot;zero&quot; [m a.s.l.]:</translation>
    </message>
    <message>
        <source>Půdorysné zobrazení</source>
        <translation>Plan view</translation>
    </message>
    <message>
        <source>Používat &amp;kvalitnější (ale pomalejší) zobrazení</source>
        <translation>Use &amp;better (but slower) display</translation>
    </message>
    <message>
        <source>Používat kvalitnější zobrazení &amp;při přesouvání prvků</source>
        <translation>Use better display &amp;while moving elements</translation>
    </message>
    <message>
        <source>Odlišit &amp;chybné (porušují ochranná pásma)</source>
        <translation>Mark &amp;faulty ones (breaking protection zones)</translation>
    </message>
    <message>
        <source>Zobrazovat &amp;délky při návrhu</source>
        <translation>Show &amp;lengths while drawing</translation>
    </message>
    <message>
        <source>Průběh &amp;terénu - trojúhelníková síť</source>
        <translation>&amp;Terrain - triangle mesh</translation>
    </message>
    <message>
        <source>Průběh terénu - &amp;vrstevnice</source>
        <translation>Terrain - &amp;contour lines</translation>
    </message>
    <message>
        <source>Průběh terénu - body</source>
        <translation>Terrain - points</translation>
    </message>
    <message>
        <source>vůbec nezobrazovat</source>
        <translation>do not show</translation>
    </message>
    <message>
        <source>zobrazit středovou značku</source>
        <translation>show a centre mark</translation>
    </message>
    <message>
        <source>plné zobrazení</source>
        <translation>full display</translation>
    </message>
    <message>
        <source>&amp;Silné čáry na obrazovce</source>
        <translation>&amp;Thick lines on screen</translation>
    </message>
    <message>
        <source>S&amp;ilné čáry na tiskárně</source>
        <translation>Thick lines on &amp;printer</translation>
    </message>
    <message>
        <source>Řadové a skupinové výsadby zobrazovat jednoduchým obrysem</source>
        <translation>Show row and group plantings as a simple outline</translation>
    </message>
    <message>
        <source>Zobrazovat šrafování</source>
        <translation>Show hatches</translation>
    </message>
    <message>
        <source>Zobrazovat bezpečnostní zónu u prvků dětských hřišť</source>
        <translation>Show the safety zone of playground elements</translation>
    </message>
    <message>
        <source>Zobrazení vykácených rostlin:</source>
        <translation>Felled plants:</translation>
    </message>
    <message>
        <source>&amp;Nezvětšovat tloušťku čar u měřítek větších než 1 : </source>
        <translation>&amp;Keep line widths at scales larger than 1 : </translation>
    </message>
    <message>
        <source>Prostorová zobrazení (3D)</source>
        <translation>3D views</translation>
    </message>
    <message>
        <source>&amp;Kvalitnější (pomalejší) zobrazení rostlin</source>
        <translation>&amp;Better (slower) plant display</translation>
    </message>
    <message>
        <source>Obtáhnout hrany prvků (ne plochy na terénu)</source>
        <translation>Outline element edges (not terrain areas)</translation>
    </message>
    <message>
        <source>Barva čar</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Zob&amp;razovat květy</source>
        <translation>Show f&amp;lowers</translation>
    </message>
    <message>
        <source>Zobr&amp;azovat plody</source>
        <translation>Show f&amp;ruits</translation>
    </message>
    <message>
        <source>Povolit barevné &amp;výplně hranic pozemku</source>
        <translation>Allow colour &amp;fills of plot boundaries</translation>
    </message>
    <message>
        <source>Textury nahrazovat jednou barvou</source>
        <translation>Replace textures with one colour</translation>
    </message>
    <message>
        <source>Zobrazit modelace &amp;terénu</source>
        <translation>Show &amp;terrain modelling</translation>
    </message>
    <message>
        <source>Tloušťka [mm]:</source>
        <translation>Width [mm]:</translation>
    </message>
    <message>
        <source>Solitery ve 3D:</source>
        <translation>Solitary plants in 3D:</translation>
    </message>
    <message>
        <source>Skupiny ve 3D:</source>
        <translation>Groups in 3D:</translation>
    </message>
    <message>
        <source>Rostliny:</source>
        <translation>Plants:</translation>
    </message>
    <message>
        <source>Ostatní prvky:</source>
        <translation>Other elements:</translation>
    </message>
    <message>
        <source>Modelace terénu:</source>
        <translation>Terrain modelling:</translation>
    </message>
    <message>
        <source>barevně</source>
        <translation>in colour</translation>
    </message>
    <message>
        <source>černobíle</source>
        <translation>black and white</translation>
    </message>
    <message>
        <source>bíle</source>
        <translation>white</translation>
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
        <source>Obloha a země (3D)</source>
        <translation>Sky and ground (3D)</translation>
    </message>
    <message>
        <source>Počítání rostlin</source>
        <translation>Plant counting</translation>
    </message>
    <message>
        <source>Zapnout zaokrouhlování počtu rostlin</source>
        <translation>Round plant counts</translation>
    </message>
    <message>
        <source>Pro počet &gt;=</source>
        <translation>For counts &gt;=</translation>
    </message>
    <message>
        <source>Ukládání</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Uložit k projektu i použité vlastní textury (větší soubor, jistota správného zobrazení na jiných počítačích)</source>
        <translation>Save the used own textures with the project (bigger file, displays correctly on other computers)</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Zobrazit poznámky vždy při otevření projektu</source>
        <translation>Show the notes whenever the project opens</translation>
    </message>
    <message>
        <source>Poznámky:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Načíst výchozí</source>
        <translation>Load defaults</translation>
    </message>
    <message>
        <source>Uložit jako výchozí</source>
        <translation>Save as defaults</translation>
    </message>
    <message>
        <source>Tovární nastavení</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Opravdu chcete obnovit všechna nastavení na hodnoty zadané autory programu?</source>
        <translation>Do you really want to reset all settings to the values set by the program&apos;s authors?</translation>
    </message>
    <message>
        <source>Opravdu chcete toto nastavení uložit, takže bude v budoucnu automaticky použito pro všechny nové projekty?</source>
        <translation>Do you really want to save these settings so that all new projects use them from now on?</translation>
    </message>
    <message>
        <source>Žádné výchozí nastavení dosud nebylo uloženo.</source>
        <translation>No default settings have been saved yet.</translation>
    </message>
    <message>
        <source>Standardní barvy</source>
        <translation>Standard colours</translation>
    </message>
    <message>
        <source>Světlé barvy</source>
        <translation>Light colours</translation>
    </message>
    <message>
        <source>Odstíny šedé barvy</source>
        <translation>Shades of grey</translation>
    </message>
    <message>
        <source>Světlé odstíny šedé barvy</source>
        <translation>Light shades of grey</translation>
    </message>
    <message>
        <source>Bílá barva</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Drátěné 3D</source>
        <translation>Wireframe 3D</translation>
    </message>
    <message>
        <source>Standardní 3D</source>
        <translation>Standard 3D</translation>
    </message>
    <message>
        <source>Nastavení oblohy a země...</source>
        <translation>Sky and ground settings...</translation>
    </message>
    <message>
        <source>Vybrat profil...</source>
        <translation>Choose profile...</translation>
    </message>
    <message>
        <source>Chcete nastavit parametry pro drátěné zobrazení (s obrysy, rostliny světlými barvami, ostatní prvky světle šedé)?</source>
        <translation>Set the parameters for wireframe display (with outlines, plants in light colours, other elements light grey)?</translation>
    </message>
    <message>
        <source>Chcete nastavit standardní parametry pro prostorové zobrazení (kvalitní zobrazení rostlin, bez obrysů, normální barvy)?</source>
        <translation>Set the standard parameters for 3D display (good-quality plants, no outlines, normal colours)?</translation>
    </message>
    <message>
        <source>Poloha pozemku (GPS):</source>
        <translation>Site position (GPS):</translation>
    </message>
    <message>
        <source>Vložit GPS souřadnice</source>
        <translation>Paste GPS coordinates</translation>
    </message>
    <message>
        <source>Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám</source>
        <translation>Paste GPS coordinates; the program tries to recognise latitude and longitude itself</translation>
    </message>
    <message>
        <source>Zobrazit místo na Mapy.cz</source>
        <translation>Show the place on Mapy.cz</translation>
    </message>
    <message>
        <source>Mapy Google</source>
        <translation>Google Maps</translation>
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
    <message>
        <source>Souřadnice JTSK:</source>
        <translation>JTSK coordinates:</translation>
    </message>
    <message>
        <source>Konvergence JTSK [°]:</source>
        <translation>JTSK convergence [°]:</translation>
    </message>
    <message>
        <source>Obloha:</source>
        <translation>Sky:</translation>
    </message>
    <message>
        <source>zobrazit jednu barvu:</source>
        <translation>show one colour:</translation>
    </message>
    <message>
        <source>Barva oblohy</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>zobrazit snímek oblohy:</source>
        <translation>show a sky picture:</translation>
    </message>
    <message>
        <source>snímek č. %1</source>
        <translation>picture no. %1</translation>
    </message>
    <message>
        <source>Země:</source>
        <translation>Ground:</translation>
    </message>
    <message>
        <source>zobrazit vždy jednu barvu:</source>
        <translation>always show one colour:</translation>
    </message>
    <message>
        <source>zobrazit texturu (kromě terénu):</source>
        <translation>show a texture (except terrain):</translation>
    </message>
    <message>
        <source>Barva země v létě</source>
        <translation>Ground colour in summer</translation>
    </message>
    <message>
        <source>Barva země v zimě</source>
        <translation>Ground colour in winter</translation>
    </message>
    <message>
        <source>Léto...</source>
        <translation>Summer...</translation>
    </message>
    <message>
        <source>Zima...</source>
        <translation>Winter...</translation>
    </message>
</context>
<context>
    <name>TOdeslaniInformaciOPocitaciForm</name>
    <message>
        <source>Odeslání diagnostických informací o počítači</source>
        <translation>Sending diagnostic information about the computer</translation>
    </message>
    <message>
        <source>Pro vývoj nových verzí programu by nám velice pomohlo, kdybyste nám zaslali níže uvedené diagnostické informace o&#xa0;Vašem počítači.</source>
        <translation>It would help us greatly in developing new versions if you sent us the diagnostic information about your computer shown below.</translation>
    </message>
    <message>
        <source>Získané údaje nám umožní program lépe přizpůsobit hardwaru a operačnímu systému, který používáte.</source>
        <translation>The data lets us adapt the program better to the hardware and operating system you use.</translation>
    </message>
    <message>
        <source>Získané údaje nám umožní program lépe přizpůsobit hardwaru, který uživatelé používají - ať už se jedná o využití moderních funkcí, nebo naopak zachování kompatibility se staršími verzemi operačního systému či méně výkonným hardwarem, pokud se ukáže, že je ještě hojně využívaný (dosud podporujeme i Windows XP, pokud se ale ukáže, že jej uživatelé už nepoužívají, budeme moci využít některé pokročilejší funkce novějších verzí Windows). Údaje o Vašem počítači obsahují informace o verzi operačního systému, velikost paměti, typ procesoru a počet procesorových jader, rozlišení monitoru, funkce, které podporuje grafická karta, apod.</source>
        <translation>The data lets us adapt the program better to the hardware our users have - whether by using modern features or by keeping compatibility with older operating systems or less powerful hardware if it turns out to be still widely used (we still support Windows XP, but if users no longer use it, we can use more advanced features of newer Windows versions). The data about your computer covers the operating system version, memory size, processor type and number of cores, screen resolution, features supported by the graphics card, etc.</translation>
    </message>
    <message>
        <source>&amp;OK, odeslat</source>
        <translation>&amp;OK, send</translation>
    </message>
    <message>
        <source>Diagnostické informace budou odeslány</source>
        <translation>The diagnostic information will be sent</translation>
    </message>
    <message>
        <source>&amp;OK, neodesílat</source>
        <translation>OK, do &amp;not send</translation>
    </message>
    <message>
        <source>Diagnostické informace nebudou odeslány</source>
        <translation>The diagnostic information will not be sent</translation>
    </message>
    <message>
        <source>Prosím zvolte:</source>
        <translation>Please choose:</translation>
    </message>
    <message>
        <source>Odeslat diagnostické informace</source>
        <translation>Send diagnostic information</translation>
    </message>
    <message>
        <source>Nyní neodesílat diagnostické informace</source>
        <translation>Do not send diagnostic information now</translation>
    </message>
    <message>
        <source>Za rok se dotázat znovu</source>
        <translation>Ask again in a year</translation>
    </message>
    <message>
        <source>Necháte-li volbu zapnutou, požádáme Vás zhruba za rok o opětovné odeslání aktuálních informací (pravděpodobně budete již mít novější verzi operačního systému, ovladač grafické karty apod.).</source>
        <translation>If you leave this on, we will ask you in about a year to send current information again (you will probably have a newer operating system, graphics driver etc. by then).</translation>
    </message>
    <message>
        <source>Odesílání není nastaveno: v souboru Tvl.ini chybí v oddílu [Diagnostika] adresa serveru (https) v klíči Adresa.</source>
        <translation>Sending is not set up: the server address (https) is missing from the key Adresa in the section [Diagnostika] of Tvl.ini.</translation>
    </message>
    <message>
        <source>Open GL:</source>
        <translation>Open GL:</translation>
    </message>
    <message>
        <source>Zobrazení pomocí Open GL</source>
        <translation>Display with Open GL</translation>
    </message>
    <message>
        <source>Direct2D:</source>
        <translation>Direct2D:</translation>
    </message>
    <message>
        <source>Zobrazení pomocí Direct2D</source>
        <translation>Display with Direct2D</translation>
    </message>
    <message>
        <source>Procesor:</source>
        <translation>Processor:</translation>
    </message>
    <message>
        <source>Paměť:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Systém:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Odesílají se tyto údaje:</source>
        <translation>This data is sent:</translation>
    </message>
    <message>
        <source>%0:d x %1:s (architektura %2:d), %3d:%4d (%5:s)</source>
        <translation>%0:d x %1:s (architecture %2:d), %3d:%4d (%5:s)</translation>
    </message>
    <message>
        <source>%0:.1n GiB fyzická, %1:.1n GiB virtuální</source>
        <translation>%0:.1n GiB physical, %1:.1n GiB virtual</translation>
    </message>
    <message>
        <source> primární</source>
        <translation> primary</translation>
    </message>
    <message>
        <source>%0:s, v. %1:d.%2:d %3:dbit, build %4:d, platforma %5:d</source>
        <translation>%0:s, v. %1:d.%2:d %3:dbit, build %4:d, platform %5:d</translation>
    </message>
    <message>
        <source>je podporováno (použito %s)</source>
        <translation>supported (using %s)</translation>
    </message>
    <message>
        <source>není podporováno</source>
        <translation>not supported</translation>
    </message>
    <message>
        <source>Děkujeme za odeslání diagnostických informací!</source>
        <translation>Thank you for sending the diagnostic information!</translation>
    </message>
    <message>
        <source> Odeslání proběhlo úspěšně.</source>
        <translation> It was sent successfully.</translation>
    </message>
</context>
<context>
    <name>TPodkladyProRozpocetForm</name>
    <message>
        <source>Podklady pro rozpočet</source>
        <translation>Budget data</translation>
    </message>
</context>
<context>
    <name>TRastrForm</name>
    <message>
        <source>Nastavení rastru</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>Zobrazení rastru:</source>
        <translation>Grid display:</translation>
    </message>
    <message>
        <source>&amp;nezobrazovat</source>
        <translation>&amp;hidden</translation>
    </message>
    <message>
        <source>zobrazovat &amp;tečky</source>
        <translation>&amp;dots</translation>
    </message>
    <message>
        <source>&amp;čárkovaná čára</source>
        <translation>da&amp;shed line</translation>
    </message>
    <message>
        <source>pl&amp;ná čára</source>
        <translation>so&amp;lid line</translation>
    </message>
    <message>
        <source>B&amp;arva rastru</source>
        <translation>Grid c&amp;olour</translation>
    </message>
    <message>
        <source>Zvýraznění:</source>
        <translation>Emphasis:</translation>
    </message>
    <message>
        <source>nepoužívat</source>
        <translation>none</translation>
    </message>
    <message>
        <source>každá 5.</source>
        <translation>every 5th</translation>
    </message>
    <message>
        <source>každá 10.</source>
        <translation>every 10th</translation>
    </message>
    <message>
        <source>Zvýraznění ra&amp;stru</source>
        <translation>Grid e&amp;mphasis</translation>
    </message>
    <message>
        <source>větší tečky</source>
        <translation>larger dots</translation>
    </message>
    <message>
        <source>Jestliže je rastr znázorněn tečkami, mohou být zvýrazněné tečky kromě barvy odlišeny i větší velikostí</source>
        <translation>If the grid is shown as dots, emphasised dots can differ by a larger size as well as by colour</translation>
    </message>
    <message>
        <source>&amp;Povolit přichytávání k rastru</source>
        <translation>Enable &amp;snapping to the grid</translation>
    </message>
    <message>
        <source>Počátek a otočení rastru:</source>
        <translation>Grid origin and rotation:</translation>
    </message>
    <message>
        <source>Posun podle prvku</source>
        <translation>Move by element</translation>
    </message>
    <message>
        <source>Posunout počátek rastru na vybraný bod aktivního prvku, případně na střed aktivního prvku</source>
        <translation>Move the grid origin to the selected point of the active element, or to its centre</translation>
    </message>
    <message>
        <source>Otočit podle označeného prvku</source>
        <translation>Rotate by the selected element</translation>
    </message>
    <message>
        <source>Podle prvku:</source>
        <translation>By element:</translation>
    </message>
    <message>
        <source>Horizontálně (&amp;X):</source>
        <translation>Horizontal (&amp;X):</translation>
    </message>
    <message>
        <source>Vertikálně (&amp;Y):</source>
        <translation>Vertical (&amp;Y):</translation>
    </message>
    <message>
        <source>Otočení [°]:</source>
        <translation>Rotation [°]:</translation>
    </message>
    <message>
        <source>Nastavení pro tisk:</source>
        <translation>Print settings:</translation>
    </message>
    <message>
        <source>Barva rastru</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Zvýraznění rastru</source>
        <translation>Grid emphasis</translation>
    </message>
    <message>
        <source>Zadejte velikost základních teček rastru (v milimetrech)</source>
        <translation>Enter the size of the basic grid dots (in millimetres)</translation>
    </message>
    <message>
        <source>Zadejte velikost zvýrazněných teček rastru (v milimetrech)</source>
        <translation>Enter the size of the emphasised grid dots (in millimetres)</translation>
    </message>
    <message>
        <source>Průměr základních t&amp;eček [mm]:</source>
        <translation>Basic dot d&amp;iameter [mm]:</translation>
    </message>
    <message>
        <source>Průměr zvýrazněných teče&amp;k [mm]:</source>
        <translation>Emphasised dot diamete&amp;r [mm]:</translation>
    </message>
    <message>
        <source>Tloušťka základních čar [mm]:</source>
        <translation>Basic line width [mm]:</translation>
    </message>
    <message>
        <source>Tloušťka zvýrazněných čar [mm]:</source>
        <translation>Emphasised line width [mm]:</translation>
    </message>
    <message>
        <source>Zobrazit v pozadí (pod prvky)</source>
        <translation>Show in the background (below elements)</translation>
    </message>
    <message>
        <source>Zobrazit v popředí (nad prvky)</source>
        <translation>Show in the foreground (above elements)</translation>
    </message>
    <message>
        <source>&amp;Velikost rastru:</source>
        <translation>Grid si&amp;ze:</translation>
    </message>
    <message>
        <source>(je třeba držet stisknutou klávesu Alt)</source>
        <translation>(hold the Alt key down)</translation>
    </message>
</context>
<context>
    <name>TRostlinyFiltrForm</name>
    <message>
        <source>Nastavení filtru rostlin</source>
        <translation>Plant filter settings</translation>
    </message>
    <message>
        <source>Přidávat k filtru</source>
        <translation>Add to the filter</translation>
    </message>
    <message>
        <source>Připravené seznamy:</source>
        <translation>Prepared lists:</translation>
    </message>
    <message>
        <source>Výška od [m]:</source>
        <translation>Height from [m]:</translation>
    </message>
    <message>
        <source>Šířka od [m]:</source>
        <translation>Width from [m]:</translation>
    </message>
    <message>
        <source>Věk od [r]:</source>
        <translation>Age from [y]:</translation>
    </message>
    <message>
        <source>Sadovnická hodnota:</source>
        <translation>Horticultural value:</translation>
    </message>
    <message>
        <source>Didaktická hodnota:</source>
        <translation>Educational value:</translation>
    </message>
    <message>
        <source>Vědecké názvy rostlin (jeden na řádek):</source>
        <translation>Scientific plant names (one per line):</translation>
    </message>
    <message>
        <source>&amp;Vymazat</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Vymazat filtr</source>
        <translation>Clear the filter</translation>
    </message>
    <message>
        <source>Soubor s filtrem &quot;%s&quot; nebyl nalezen.</source>
        <translation>The filter file &quot;%s&quot; was not found.</translation>
    </message>
    <message>
        <source>Opravdu chcete vymazat aktuální filtr?</source>
        <translation>Do you really want to clear the current filter?</translation>
    </message>
</context>
<context>
    <name>TRostlinyPrehledForm</name>
    <message>
        <source>Přehled rostlin použitých v projektu</source>
        <translation>Plants used in the project</translation>
    </message>
    <message>
        <source>Filtrovat</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Filtr</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Přepnout zobrazení (samostatné okno nebo panel)</source>
        <translation>Switch display (separate window or panel)</translation>
    </message>
    <message>
        <source>Zobrazit aktuální</source>
        <translation>Show current</translation>
    </message>
    <message>
        <source>Zobrazit všechny</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Údaje o aktuální položce:</source>
        <translation>Current item:</translation>
    </message>
    <message>
        <source>Věk:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Obvod kmene:</source>
        <translation>Trunk girth:</translation>
    </message>
    <message>
        <source>Sadovnická hodnota:</source>
        <translation>Horticultural value:</translation>
    </message>
    <message>
        <source>Didaktická hodnota:</source>
        <translation>Educational value:</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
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
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vrstva</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Ř</source>
        <translation>R</translation>
    </message>
    <message>
        <source>S</source>
        <translation>G</translation>
    </message>
    <message>
        <source>KZ</source>
        <translation>FB</translation>
    </message>
    <message>
        <source>Nejprve se přepněte do okna s půdorysem.</source>
        <translation>Switch to a plan window first.</translation>
    </message>
</context>
<context>
    <name>TStavovyRadek</name>
    <message>
        <source>Souřadnice - poloha ukazatele na výkrese</source>
        <translation>Coordinates - pointer position in the drawing</translation>
    </message>
    <message>
        <source>Aktuální měřítko</source>
        <translation>Current scale</translation>
    </message>
    <message>
        <source>Stáří výsadby (lze měnit i klávesami + a -)</source>
        <translation>Planting age (+ and - keys change it too)</translation>
    </message>
    <message>
        <source>Měsíc, ve kterém je výsadba zobrazena; klepnutím lze změnit</source>
        <translation>Month in which the planting is shown; click to change</translation>
    </message>
    <message>
        <source>Nastavit zobrazení stínů</source>
        <translation>Set up shadows</translation>
    </message>
    <message>
        <source>Velikost rastru</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Informace o prvku</source>
        <translation>Element &amp;information</translation>
    </message>
    <message>
        <source>Horní panel s ikonkami</source>
        <translation>Top icon bar</translation>
    </message>
    <message>
        <source>Změněn</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>TUvodniObrazovkaForm</name>
    <message>
        <source>Prosím zvolte, co chcete udělat:</source>
        <translation>Please choose what to do:</translation>
    </message>
    <message>
        <source>Kliknutím spustíte webový prohlížeč. Na našich webových stránkách najdete mimo jiné aktualizace (upgrade) programu, které si můžete nainstalovat na svůj počítač.</source>
        <translation>Click to open the web browser. Our web pages offer, among other things, program updates (upgrades) you can install on your computer.</translation>
    </message>
    <message>
        <source>Zobrazovat tuto obrazovku po spuštění programu</source>
        <translation>Show this screen when the program starts</translation>
    </message>
    <message>
        <source>Vyberte, zda se má tato úvodní obrazovka zobrazovat při každém spuštění programu</source>
        <translation>Choose whether this welcome screen appears at every start of the program</translation>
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
        <source>Nový projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Vytvořit nový projekt</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Nedávno otevřené projekty</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Otevřít projekt</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Ukázky projektů</source>
        <translation>Example projects</translation>
    </message>
    <message>
        <source>Otevřít ukázku</source>
        <translation>Open example</translation>
    </message>
    <message>
        <source>Ukázkový projekt nelze přečíst.</source>
        <translation>The example project cannot be read.</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraForm</name>
    <message>
        <source>Výchozí bod:</source>
        <translation>Starting point:</translation>
    </message>
    <message>
        <source>Souřadnice X:</source>
        <translation>X coordinate:</translation>
    </message>
    <message>
        <source>Souřadnice Y:</source>
        <translation>Y coordinate:</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraKruzniceForm</name>
    <message>
        <source>Vodicí čára - kružnice podle zadané vzdálenosti</source>
        <translation>Guide line - circle at a given distance</translation>
    </message>
    <message>
        <source>Nastavení vodicí kružnice:</source>
        <translation>Guide circle settings:</translation>
    </message>
    <message>
        <source>Vzdálenost (poloměr):</source>
        <translation>Distance (radius):</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraOsovaForm</name>
    <message>
        <source>Nastavení vodicí čáry:</source>
        <translation>Guide line settings:</translation>
    </message>
    <message>
        <source>Vzdálenost:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Zobrazit čáru na obou stranách (ignorovat znaménko)</source>
        <translation>Show the line on both sides (ignore the sign)</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraSikmaPrimkaForm</name>
    <message>
        <source>Vodicí čára - přímka pod zadaným úhlem</source>
        <translation>Guide line - line at a given angle</translation>
    </message>
    <message>
        <source>Nastavení vodicí čáry:</source>
        <translation>Guide line settings:</translation>
    </message>
    <message>
        <source>Úhel [°]:</source>
        <translation>Angle [°]:</translation>
    </message>
    <message>
        <source>Vzdálenost:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Zobrazit čáru na obou stranách (ignorovat znaménko úhlu)</source>
        <translation>Show the line on both sides (ignore the angle&apos;s sign)</translation>
    </message>
    <message>
        <source>Podle rastru:</source>
        <translation>By grid:</translation>
    </message>
    <message>
        <source>Otočit podle hlavní osy rastru</source>
        <translation>Rotate by the grid&apos;s main axis</translation>
    </message>
    <message>
        <source>Otočit podle vedlejší osy rastru</source>
        <translation>Rotate by the grid&apos;s secondary axis</translation>
    </message>
    <message>
        <source>Podle prvku:</source>
        <translation>By element:</translation>
    </message>
    <message>
        <source>Otočit podle označeného prvku</source>
        <translation>Rotate by the selected element</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraSvislaPrimkaForm</name>
    <message>
        <source>Vodicí čára - svislá přímka</source>
        <translation>Guide line - vertical line</translation>
    </message>
</context>
<context>
    <name>TVodiciCaraVodorovnaPrimkaForm</name>
    <message>
        <source>Vodicí čára - vodorovná přímka</source>
        <translation>Guide line - horizontal line</translation>
    </message>
</context>
<context>
    <name>TVrstvyBox</name>
    <message>
        <source>Vrstvy; červeně se zobrazuje pracovní vrstva, zeleně vrstva vybraných prvků</source>
        <translation>Layers; the working layer is shown red, the layer of the selected elements green</translation>
    </message>
</context>
<context>
    <name>TVyberEditovanehoForm</name>
    <message>
        <source>Výběr prvků pro úpravu</source>
        <translation>Choose elements to edit</translation>
    </message>
</context>
<context>
    <name>TVyberMeritkaForm</name>
    <message>
        <source>Výběr měřítka</source>
        <translation>Choose scale</translation>
    </message>
    <message>
        <source>Vyberte měřítko:</source>
        <translation>Choose the scale:</translation>
    </message>
    <message>
        <source>ji&amp;né - 1 :</source>
        <translation>&amp;other - 1 :</translation>
    </message>
    <message>
        <source>Ruční zadání měřítka (F4)</source>
        <translation>Enter the scale manually (F4)</translation>
    </message>
    <message>
        <source>Chcete-li zadat jiné měřítko, můžete rovnou začít toto měřítko psát - není nutné nejprve ručně přepínat na položku &quot;jiné&quot;.</source>
        <translation>To enter another scale, just start typing it - there is no need to switch to &quot;other&quot; first.</translation>
    </message>
</context>
<context>
    <name>TZobrazeniForm</name>
    <message>
        <source>Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)</source>
        <translation>Pan the drawing to the origin of the coordinate system (to the centre)</translation>
    </message>
    <message>
        <source>R %f</source>
        <translation>G %f</translation>
    </message>
    <message>
        <source>Rastr</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Odkop: %.3n m3</source>
        <translation>Cut: %.3n m3</translation>
    </message>
    <message>
        <source>Násyp: %.3n m3</source>
        <translation>Fill: %.3n m3</translation>
    </message>
</context>
<context>
    <name>TZobrazeniForm3D</name>
    <message>
        <source>Chyba - okno zavřete</source>
        <translation>Error - close the window</translation>
    </message>
    <message>
        <source>Chyba při použití OpenGL - nepodařilo se vytvořit &quot;rendering context&quot;.</source>
        <translation>OpenGL error - the rendering context could not be created.</translation>
    </message>
    <message>
        <source> (přerušeno)</source>
        <translation> (interrupted)</translation>
    </message>
    <message>
        <source> (hotovo)</source>
        <translation> (done)</translation>
    </message>
</context>
<context>
    <name>TfrPodkladyProRozpocetFrame</name>
    <message>
        <source>Tisknout čísla/zkratky rostlin</source>
        <translation>Print plant numbers/abbreviations</translation>
    </message>
    <message>
        <source>Tisknout národní názvy</source>
        <translation>Print common names</translation>
    </message>
    <message>
        <source>Tisknout ceníky</source>
        <translation>Print price lists</translation>
    </message>
    <message>
        <source>Tisknout hmotnosti</source>
        <translation>Print weights</translation>
    </message>
    <message>
        <source>Tisknout název projektu</source>
        <translation>Print the project name</translation>
    </message>
    <message>
        <source>Rozlišit typy výsadby</source>
        <translation>Distinguish planting types</translation>
    </message>
    <message>
        <source>Započítat ztratné</source>
        <translation>Include losses</translation>
    </message>
    <message>
        <source>Řadit dle skupin (listnáče, ...)</source>
        <translation>Sort by groups (deciduous, ...)</translation>
    </message>
    <message>
        <source>Jen rostliny z viditelných vrstev</source>
        <translation>Only plants from visible layers</translation>
    </message>
    <message>
        <source>Pokud volbu vypnete, budou v seznamu rostliny ze všech (i vypnutých) vrstev</source>
        <translation>With this off, the list holds plants from all layers (hidden ones too)</translation>
    </message>
    <message>
        <source>Velikosti:</source>
        <translation>Sizes:</translation>
    </message>
    <message>
        <source>skutečné</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>ceníkové</source>
        <translation>from the price list</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ceny:</source>
        <translation>Prices:</translation>
    </message>
    <message>
        <source>nákupní</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>plánované (s pořizovacími náklady)</source>
        <translation>planned (with acquisition costs)</translation>
    </message>
    <message>
        <source>Ceny</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Řadit položky podle:</source>
        <translation>Sort items by:</translation>
    </message>
    <message>
        <source>čísla/zkratky rostlin</source>
        <translation>plant number/abbreviation</translation>
    </message>
    <message>
        <source>vědeckého názvu</source>
        <translation>scientific name</translation>
    </message>
    <message>
        <source>Řazení</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Vědecký název</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Specifik.</source>
        <translation>Specif.</translation>
    </message>
    <message>
        <source>Ceník</source>
        <translation>Price list</translation>
    </message>
    <message>
        <source>Cena/ks</source>
        <translation>Price/pc</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>&amp;Přidat/změnit</source>
        <translation>&amp;Add/change</translation>
    </message>
    <message>
        <source>Přidat tuto rostlinu do ceníku nebo pro tuto rostlinu vybrat z ceníku jinou velikost či specifikaci</source>
        <translation>Add this plant to the price list, or choose another size or specification for it from the price list</translation>
    </message>
    <message>
        <source>&amp;Zobrazit</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Zobrazit označenou rostlinu (rostliny) na výkrese</source>
        <translation>Show the selected plant(s) in the drawing</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Rozbalit všechny položky</source>
        <translation>Expand all items</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Sbalit všechny položky</source>
        <translation>Collapse all items</translation>
    </message>
    <message>
        <source>Přepnout zobrazení (samostatné okno nebo panel)</source>
        <translation>Switch display (separate window or panel)</translation>
    </message>
    <message>
        <source>&amp;Výkres</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <source>Přepne zaměření do výkresu (takže pak lze použít např. šipky pro posouvání výkresu apod.)</source>
        <translation>Moves the focus to the drawing (so that e.g. the arrow keys pan it)</translation>
    </message>
    <message>
        <source>&amp;Najít</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Najít v podkladech pro rozpočet rostlinu, kterou jste označili na výkrese</source>
        <translation>Find the plant selected in the drawing in the budget data</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Tisk podkladů pro rozpočet</source>
        <translation>Print the budget data</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportovat podklady pro rozpočet do Excelu</source>
        <translation>Export the budget data to Excel</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopírovat podklady pro rozpočet do schránky</source>
        <translation>Copy the budget data to the clipboard</translation>
    </message>
    <message>
        <source>Rostlinu nelze najít v databance.</source>
        <translation>The plant cannot be found in the databank.</translation>
    </message>
    <message>
        <source>Při dopočítávání parametrů rostlin(y) došlo k chybě: %s</source>
        <translation>Completing the plant parameters failed: %s</translation>
    </message>
    <message>
        <source>Nejprve se přepněte do okna s půdorysem.</source>
        <translation>Switch to a plan window first.</translation>
    </message>
</context>
<context>
    <name>VkladaniNovehoPrvku</name>
    <message>
        <source>Nejprve vyberte pracovní vrstvu.</source>
        <translation>Choose a working layer first.</translation>
    </message>
</context>
<context>
    <name>tAkceHlavnihoOkna</name>
    <message>
        <source>Otevření výkresu</source>
        <translation>Open drawing</translation>
    </message>
    <message>
        <source>Projekty Tarvolin (*.prj);;Záložní soubory (*.bak)</source>
        <translation>Tarvolin projects (*.prj);;Backup files (*.bak)</translation>
    </message>
    <message>
        <source>Chcete uložit nastavení programu (do souboru %s)?</source>
        <translation>Save the program settings (to the file %s)?</translation>
    </message>
    <message>
        <source>Soubor %s nebyl nalezen.</source>
        <translation>The file %s was not found.</translation>
    </message>
    <message>
        <source>Soubor %s nelze otevřít: v systému není nastaven program, který by jej zobrazil.</source>
        <translation>The file %s cannot be opened: no program to show it is set up on the system.</translation>
    </message>
    <message>
        <source>Nastavení tiskárny</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Jestliže nastavení uložíte, bude automaticky načteno při každém příštím spuštění programu.</source>
        <translation>If you save the settings, they will be loaded automatically at every start of the program.</translation>
    </message>
</context>
<context>
    <name>tDokovaniOkna</name>
    <message>
        <source>Jako panel může být zobrazeno nejvýše jedno okno.</source>
        <translation>Only one window at a time can be shown as a panel.</translation>
    </message>
</context>
<context>
    <name>tOtaceniPodlePrvku</name>
    <message>
        <source>Podle stran prvku:</source>
        <translation>By element sides:</translation>
    </message>
    <message>
        <source>Podle prvku:</source>
        <translation>By element:</translation>
    </message>
</context>
<context>
    <name>tTovarnaOken</name>
    <message>
        <source>Okno tohoto druhu nelze uložit do projektu.</source>
        <translation>A window of this kind cannot be saved in the project.</translation>
    </message>
    <message>
        <source>Projekt obsahuje okno neznámého druhu (%d).</source>
        <translation>The project contains a window of an unknown kind (%d).</translation>
    </message>
    <message>
        <source>Projekt obsahuje poškozený popis prostorového okna.</source>
        <translation>The project contains a damaged 3D window description.</translation>
    </message>
</context>
</TS>
