<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>TAltanForm</name>
    <message>
        <source>Altán</source>
        <translation>Gazebo</translation>
    </message>
    <message>
        <source>&amp;Výška altánu:</source>
        <translation>Gazebo &amp;height:</translation>
    </message>
    <message>
        <source>Výška stě&amp;n:</source>
        <translation>&amp;Wall height:</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>&amp;Přesah střechy:</source>
        <translation>Roof &amp;overhang:</translation>
    </message>
    <message>
        <source>Materiál stěn...</source>
        <translation>Wall material...</translation>
    </message>
    <message>
        <source>Materiál střechy...</source>
        <translation>Roof material...</translation>
    </message>
    <message>
        <source>Materiál podlahy...</source>
        <translation>Floor material...</translation>
    </message>
    <message>
        <source>Nastavení oken, dveří apod...</source>
        <translation>Windows, doors etc...</translation>
    </message>
</context>
<context>
    <name>TBazenForm</name>
    <message>
        <source>Bazén</source>
        <translation>Swimming pool</translation>
    </message>
    <message>
        <source>&amp;Šířka okraje:</source>
        <translation>&amp;Edge width:</translation>
    </message>
    <message>
        <source>Ok&amp;raj...</source>
        <translation>Ed&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Hladina...</source>
        <translation>Water &amp;surface...</translation>
    </message>
</context>
<context>
    <name>TJezirkoForm</name>
    <message>
        <source>Jezírko</source>
        <translation>Pond</translation>
    </message>
    <message>
        <source>&amp;Hladina...</source>
        <translation>Water &amp;surface...</translation>
    </message>
</context>
<context>
    <name>TJinaStavbaForm</name>
    <message>
        <source>Jiná stavba</source>
        <translation>Other building</translation>
    </message>
    <message>
        <source>&amp;Šířka stavby:</source>
        <translation>Building &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Délka stavby:</source>
        <translation>Building &amp;length:</translation>
    </message>
    <message>
        <source>Výška 1. stěny / u &amp;kraje:</source>
        <translation>Height of wall 1 / at the &amp;edge:</translation>
    </message>
    <message>
        <source>Výška 2. stěny / u &amp;středu:</source>
        <translation>Height of wall 2 / at the &amp;centre:</translation>
    </message>
    <message>
        <source>Děl&amp;ení střechy (0=žádné):</source>
        <translation>Roof &amp;division (0=none):</translation>
    </message>
    <message>
        <source>Po kolika metrech bude v půdoryse naznačeno dělení střechy (např. okna u pařeniště)</source>
        <translation>Every how many metres the roof division is marked in the plan (e.g. the windows of a cold frame)</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>Podélný přesah střechy - přední štít:</source>
        <translation>Roof overhang at the front gable:</translation>
    </message>
    <message>
        <source>Podélný přesah střechy - zadní štít:</source>
        <translation>Roof overhang at the back gable:</translation>
    </message>
    <message>
        <source>Přesah střechy u 1. stěny:</source>
        <translation>Roof overhang at wall 1:</translation>
    </message>
    <message>
        <source>Přesah střechy u 2. stěny:</source>
        <translation>Roof overhang at wall 2:</translation>
    </message>
    <message>
        <source>Tloušťka podbití (střechy):</source>
        <translation>Roof soffit thickness:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>&amp;Typ střechy:</source>
        <translation>Roof &amp;type:</translation>
    </message>
    <message>
        <source>pultová</source>
        <translation>lean-to</translation>
    </message>
    <message>
        <source>sedlová</source>
        <translation>gable</translation>
    </message>
    <message>
        <source>žádná</source>
        <translation>none</translation>
    </message>
    <message>
        <source>zaoblená - poloviční elipsa</source>
        <translation>rounded - half ellipse</translation>
    </message>
    <message>
        <source>zaoblená - část kružnice</source>
        <translation>rounded - circular arc</translation>
    </message>
    <message>
        <source>Zobrazit přesah střechy v půdorysu</source>
        <translation>Show the roof overhang in the plan</translation>
    </message>
    <message>
        <source>Materiál stěn...</source>
        <translation>Wall material...</translation>
    </message>
    <message>
        <source>Materiál střechy...</source>
        <translation>Roof material...</translation>
    </message>
    <message>
        <source>Materiál podbití...</source>
        <translation>Soffit material...</translation>
    </message>
    <message>
        <source>Materiál podlahy...</source>
        <translation>Floor material...</translation>
    </message>
</context>
<context>
    <name>TKamenForm</name>
    <message>
        <source>elipsa</source>
        <translation>ellipse</translation>
    </message>
    <message>
        <source>elipsa 2</source>
        <translation>ellipse 2</translation>
    </message>
    <message>
        <source>elipsa 3</source>
        <translation>ellipse 3</translation>
    </message>
    <message>
        <source>rovina</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>jehlan</source>
        <translation>pyramid</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>&amp;Výška kamene (v nejvyšším bodě):</source>
        <translation>&amp;Height of the rock (at its highest point):</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Materiál...</source>
        <translation>Material...</translation>
    </message>
    <message>
        <source>Prvek náhody při vytváření povrchu:</source>
        <translation>Randomness of the surface:</translation>
    </message>
    <message>
        <source>Míra ovlivnění povrchu odchylkami:</source>
        <translation>How much deviations affect the surface:</translation>
    </message>
    <message>
        <source>pravidelný povrch ...</source>
        <translation>regular surface ...</translation>
    </message>
    <message>
        <source>... členitý povrch</source>
        <translation>... rugged surface</translation>
    </message>
    <message>
        <source>Střední hodnota náhodných odchylek:</source>
        <translation>Mean of the random deviations:</translation>
    </message>
    <message>
        <source>proláklý povrch ...</source>
        <translation>sunken surface ...</translation>
    </message>
    <message>
        <source>... vystouplý povrch</source>
        <translation>... raised surface</translation>
    </message>
    <message>
        <source>Dodatečné vyhlazení povrchu:</source>
        <translation>Additional smoothing of the surface:</translation>
    </message>
    <message>
        <source>hladký povrch ...</source>
        <translation>smooth surface ...</translation>
    </message>
    <message>
        <source>... hrubý povrch</source>
        <translation>... rough surface</translation>
    </message>
    <message>
        <source>&amp;Zdroj náhodných čísel:</source>
        <translation>Random &amp;seed:</translation>
    </message>
    <message>
        <source>Hodnota ovlivňuje generátor náhodných čísel, použitý pro &quot;vymýšlení&quot; tvarů kamene. Změnou čísla docílíte toho, že kámen bude mít jiný tvar, nemůžete jím však ovlivnit, jak se změna projeví.</source>
        <translation>The value drives the random number generator that &quot;invents&quot; the rock&apos;s shape. A different number gives the rock a different shape, but you cannot control how the change shows.</translation>
    </message>
    <message>
        <source>Nové náhodné číslo</source>
        <translation>New random number</translation>
    </message>
    <message>
        <source>Použít jiný zdroj náhodných čísel (náhodně zvolené číslo z intervalu 0 - 999 999)</source>
        <translation>Use another random seed (a number picked at random from 0 - 999 999)</translation>
    </message>
    <message>
        <source>Přibližný tvar kamene (profil řezu):</source>
        <translation>Approximate shape of the rock (section profile):</translation>
    </message>
    <message>
        <source>Profil &amp;horní strany:</source>
        <translation>Profile of the &amp;top side:</translation>
    </message>
    <message>
        <source>Profil &amp;dolní strany:</source>
        <translation>Profile of the &amp;bottom side:</translation>
    </message>
    <message>
        <source>Kde se &amp;nachází nejširší místo kamene:</source>
        <translation>&amp;Where the rock is widest:</translation>
    </message>
    <message>
        <source>- nahoře</source>
        <translation>- at the top</translation>
    </message>
    <message>
        <source>- uprostřed</source>
        <translation>- in the middle</translation>
    </message>
    <message>
        <source>- dole</source>
        <translation>- at the bottom</translation>
    </message>
    <message>
        <source>Povolit pro tento prvek obtažení hran ve 3D? (Velké množství čar obvykle nevypadá dobře.)</source>
        <translation>Allow outlined edges in 3D for this element? (Many lines do not usually look good.)</translation>
    </message>
</context>
<context>
    <name>TKasnaForm</name>
    <message>
        <source>Kašna, fontána</source>
        <translation>Fountain</translation>
    </message>
    <message>
        <source>&amp;Výška kašny/fontány:</source>
        <translation>&amp;Height of the fountain:</translation>
    </message>
    <message>
        <source>&amp;Tloušťka stěn:</source>
        <translation>Wall &amp;thickness:</translation>
    </message>
    <message>
        <source>Vz&amp;dálenost mezi hladinou a okrajem:</source>
        <translation>&amp;Distance between water and edge:</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>&amp;Materiál stěn...</source>
        <translation>Wall &amp;material...</translation>
    </message>
    <message>
        <source>&amp;Hladina...</source>
        <translation>Water &amp;surface...</translation>
    </message>
</context>
<context>
    <name>TObloukProRostlinyForm</name>
    <message>
        <source>Oblouk pro rostliny</source>
        <translation>Plant arch</translation>
    </message>
    <message>
        <source>Hlavní část konstrukce:</source>
        <translation>Main frame:</translation>
    </message>
    <message>
        <source>&amp;Výška stran (svislá část):</source>
        <translation>Side &amp;height (upright part):</translation>
    </message>
    <message>
        <source>Od země k začátku zaoblení</source>
        <translation>From the ground to where the curve starts</translation>
    </message>
    <message>
        <source>Výška horního oblouku:</source>
        <translation>Height of the top arch:</translation>
    </message>
    <message>
        <source>Výška od začátku zaoblení k nejvyššímu bodu oblouku</source>
        <translation>Height from where the curve starts to the top of the arch</translation>
    </message>
    <message>
        <source>Hloubka:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Hloubka celé konstrukce</source>
        <translation>Depth of the whole frame</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Šířka celé konstrukce</source>
        <translation>Width of the whole frame</translation>
    </message>
    <message>
        <source>Průměr trubek:</source>
        <translation>Tube diameter:</translation>
    </message>
    <message>
        <source>Zadejte 0, pokud nechcete hlavní konstrukci zobrazit</source>
        <translation>Enter 0 to show no main frame</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní zahradě apod.)</source>
        <translation>Enter how high above the terrain the element is shown (e.g. to place it in a roof garden)</translation>
    </message>
    <message>
        <source>Materiál...</source>
        <translation>Material...</translation>
    </message>
    <message>
        <source>Další svislé trubky:</source>
        <translation>More upright tubes:</translation>
    </message>
    <message>
        <source>Počet dalších svislých trubek:</source>
        <translation>Number of more upright tubes:</translation>
    </message>
    <message>
        <source>Zadejte 0, pokud žádné další svislé trubky nepotřebujete</source>
        <translation>Enter 0 if you need no more upright tubes</translation>
    </message>
    <message>
        <source>Vodorovné příčky:</source>
        <translation>Cross bars:</translation>
    </message>
    <message>
        <source>Zadejte 0, pokud nechcete příčky zobrazit</source>
        <translation>Enter 0 to show no cross bars</translation>
    </message>
    <message>
        <source>Rozestup příček:</source>
        <translation>Cross bar spacing:</translation>
    </message>
    <message>
        <source>Hodnota je orientační, přesná vzdálenost bude dopočítána tak, aby příčky měly pravidelné rozestupy</source>
        <translation>An approximate value: the exact distance is worked out so that the bars are evenly spaced</translation>
    </message>
    <message>
        <source>Spodní příčka nad zemí:</source>
        <translation>Lowest bar above the ground:</translation>
    </message>
    <message>
        <source>Umístění spodní příčky nad zemí</source>
        <translation>Height of the lowest bar above the ground</translation>
    </message>
    <message>
        <source>Materiál příček...</source>
        <translation>Cross bar material...</translation>
    </message>
</context>
<context>
    <name>TPergolaForm</name>
    <message>
        <source>Pergola</source>
        <translation>Pergola</translation>
    </message>
    <message>
        <source>&amp;Výška pergoly:</source>
        <translation>Pergola &amp;height:</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>&amp;Barva konstrukce</source>
        <translation>Structure &amp;colour</translation>
    </message>
    <message>
        <source>Barva &amp;střechy</source>
        <translation>Roo&amp;f colour</translation>
    </message>
</context>
<context>
    <name>TPiskovisteForm</name>
    <message>
        <source>Pískoviště</source>
        <translation>Sandpit</translation>
    </message>
    <message>
        <source>&amp;Šířka okraje (tloušťka stěn):</source>
        <translation>&amp;Edge width (wall thickness):</translation>
    </message>
    <message>
        <source>Šířka okraje pískoviště; zadáte-li 0, nezobrazí se okraj žádný</source>
        <translation>Width of the sandpit&apos;s edge; with 0 no edge is shown</translation>
    </message>
    <message>
        <source>&amp;Výška okraje (0 = v úrovni terénu):</source>
        <translation>Edge &amp;height (0 = at terrain level):</translation>
    </message>
    <message>
        <source>Zadáte-li 0, bude pískoviště zobrazené jako objekt kopírující povrch terénu</source>
        <translation>With 0 the sandpit is shown as an object following the terrain surface</translation>
    </message>
    <message>
        <source>Vz&amp;dálenost mezi pískem a okrajem:</source>
        <translation>&amp;Distance between sand and edge:</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>&amp;Písek...</source>
        <translation>&amp;Sand...</translation>
    </message>
    <message>
        <source>Ok&amp;raj...</source>
        <translation>Ed&amp;ge...</translation>
    </message>
</context>
<context>
    <name>TPotokForm</name>
    <message>
        <source>Zadání potoka:</source>
        <translation>Stream defined by:</translation>
    </message>
    <message>
        <source>&amp;Šířka potoka:</source>
        <translation>Stream &amp;width:</translation>
    </message>
    <message>
        <source>Propojení na vodní plochy:</source>
        <translation>Connection to water areas:</translation>
    </message>
    <message>
        <source>Vyberte, zda se potok smí připojovat k vodním plochám</source>
        <translation>Choose whether the stream may connect to water areas</translation>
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
        <source>&amp;Hladina...</source>
        <translation>Water &amp;surface...</translation>
    </message>
    <message>
        <source>pomocí osy a šířky</source>
        <translation>by its axis and width</translation>
    </message>
    <message>
        <source>samostatným vytvarováním obou stran</source>
        <translation>by shaping both banks separately</translation>
    </message>
    <message>
        <source>Potok</source>
        <translation>Stream</translation>
    </message>
</context>
<context>
    <name>TPraporekForm</name>
    <message>
        <source>Praporek</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>&amp;Výška tyče:</source>
        <translation>Pole &amp;height:</translation>
    </message>
    <message>
        <source>&amp;Průměr tyče:</source>
        <translation>Pole &amp;diameter:</translation>
    </message>
    <message>
        <source>&amp;Materiál tyče...</source>
        <translation>Pole &amp;material...</translation>
    </message>
    <message>
        <source>Výšk&amp;a praporku:</source>
        <translation>Fl&amp;ag height:</translation>
    </message>
    <message>
        <source>Šíř&amp;ka praporku:</source>
        <translation>Flag &amp;width:</translation>
    </message>
    <message>
        <source>Mat. prapork&amp;u...</source>
        <translation>Flag mat&amp;erial...</translation>
    </message>
    <message>
        <source>&amp;Nad terénem:</source>
        <translation>Above &amp;terrain:</translation>
    </message>
</context>
<context>
    <name>TPrurezTerenemForm</name>
    <message>
        <source>Průřez terénem</source>
        <translation>Terrain section</translation>
    </message>
    <message>
        <source>Zadejte např. A pro vytvoření řezu A-A&apos;</source>
        <translation>Enter e.g. A to create the section A-A&apos;</translation>
    </message>
    <message>
        <source>O&amp;značení průřezu:</source>
        <translation>Section &amp;label:</translation>
    </message>
    <message>
        <source>&amp;Velikost písma:</source>
        <translation>Font &amp;size:</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
</context>
<context>
    <name>TPrurezTerenemVTiskuForm</name>
    <message>
        <source>Průřez terénem</source>
        <translation>Terrain section</translation>
    </message>
    <message>
        <source>Průřezy terénem je třeba nejprve definovat v půdoryse</source>
        <translation>Terrain sections must first be defined in the plan</translation>
    </message>
    <message>
        <source>Zobrazit rámeček</source>
        <translation>Show frame</translation>
    </message>
    <message>
        <source>Rámeček kolem celého průřezu terénem</source>
        <translation>Frame around the whole terrain section</translation>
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
        <translation>Width of the outer border (to set it apart from the background)</translation>
    </message>
    <message>
        <source>Zobrazit nadmořskou výšku (místo relativní výšky)</source>
        <translation>Show the altitude (instead of the relative height)</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete, použije se v modelacích terénu vyplněná hodnota udávající nadmořskou výšku &quot;nuly&quot;</source>
        <translation>When switched on, the altitude of &quot;zero&quot; filled in the terrain modelling is used</translation>
    </message>
    <message>
        <source>Měřítko můžete vybrat ze seznamu nebo napsat ručně</source>
        <translation>Pick the scale from the list or type it</translation>
    </message>
    <message>
        <source>Měřítko délek:</source>
        <translation>Length scale:</translation>
    </message>
    <message>
        <source>Měřítko výšek:</source>
        <translation>Height scale:</translation>
    </message>
    <message>
        <source>Tučné</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Barva písma</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Hlavní nadpis; místo hvězdičky (*) se dosadí označení průřezu v půdorysu</source>
        <translation>Main title; the asterisk (*) is replaced by the section&apos;s label in the plan</translation>
    </message>
    <message>
        <source>Popis, který se zobrazí u řezu</source>
        <translation>Label shown at the section</translation>
    </message>
    <message>
        <source>Kóta terénu:</source>
        <translation>Terrain level:</translation>
    </message>
    <message>
        <source>Srovnávací rovina:</source>
        <translation>Datum plane:</translation>
    </message>
    <message>
        <source>Staničení:</source>
        <translation>Chainage:</translation>
    </message>
    <message>
        <source>Sklon úseku:</source>
        <translation>Segment slope:</translation>
    </message>
    <message>
        <source>Délka úseku:</source>
        <translation>Segment length:</translation>
    </message>
    <message>
        <source>Zobrazit výšku na začátku, na konci a u srovnávací roviny</source>
        <translation>Show the height at the start, at the end and at the datum plane</translation>
    </message>
    <message>
        <source>Zobrazit barevné přechody pro znázornění výšek</source>
        <translation>Show colour gradients for the heights</translation>
    </message>
    <message>
        <source>100 % = plně viditelné, 50 % = průsvitné apod.</source>
        <translation>100 % = fully visible, 50 % = translucent etc.</translation>
    </message>
    <message>
        <source>Barva hlavní čáry</source>
        <translation>Main line colour</translation>
    </message>
    <message>
        <source>Barva ostatních čar</source>
        <translation>Other lines colour</translation>
    </message>
    <message>
        <source>Měřítko výšek stejné jako měřítko délek</source>
        <translation>Height scale the same as the length scale</translation>
    </message>
    <message>
        <source>Měřítko výšek %1x větší než měřítko délek</source>
        <translation>Height scale %1x larger than the length scale</translation>
    </message>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zarovnat nadpis vlevo</source>
        <translation>Align the title left</translation>
    </message>
    <message>
        <source>Na střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zarovnat nadpis na střed</source>
        <translation>Centre the title</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Zarovnat nadpis vpravo</source>
        <translation>Align the title right</translation>
    </message>
    <message>
        <source>Průřez:</source>
        <translation>Section:</translation>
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
        <source>Pozadí:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Vnější okraj:</source>
        <translation>Outer border:</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Vnitřní okraj:</source>
        <translation>Inner margin:</translation>
    </message>
    <message>
        <source>Písmo:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Základní &amp;velikost písma:</source>
        <translation>Base font &amp;size:</translation>
    </message>
    <message>
        <source>Nadpis:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Velikost písma nadpisu:</source>
        <translation>Title font size:</translation>
    </message>
    <message>
        <source>Krytí barevných přechodů [%]:</source>
        <translation>Opacity of the colour gradients [%]:</translation>
    </message>
    <message>
        <source>Průřez terénem musí být vybrán.</source>
        <translation>A terrain section must be chosen.</translation>
    </message>
    <message>
        <source>automaticky podle prostoru k dispozici</source>
        <translation>automatic, by the space available</translation>
    </message>
    <message>
        <source>ručně zadané:</source>
        <translation>entered by hand:</translation>
    </message>
</context>
<context>
    <name>TRadovaVysadbaForm</name>
    <message>
        <source>Řadová výsadba</source>
        <translation>Row planting</translation>
    </message>
    <message>
        <source>alejová výsadba</source>
        <translation>avenue planting</translation>
    </message>
    <message>
        <source>volně rostoucí živý plot</source>
        <translation>informal hedge</translation>
    </message>
    <message>
        <source>stříhaný živý plot</source>
        <translation>clipped hedge</translation>
    </message>
    <message>
        <source>popínavé rostliny</source>
        <translation>climbers</translation>
    </message>
    <message>
        <source>Zde vyberte nebo napište počet kusů na metr; spon se z tohoto údaje automaticky dopočítá</source>
        <translation>Pick or type the number of plants per metre here; the spacing is worked out from it</translation>
    </message>
    <message>
        <source>Pro jiné typy výsadby, než je stříhaný živý plot, se tato hodnota neuplatní.</source>
        <translation>The value applies only to a clipped hedge.</translation>
    </message>
    <message>
        <source>&amp;Typ výsadby:</source>
        <translation>Planting &amp;type:</translation>
    </message>
    <message>
        <source>&amp;Spon:</source>
        <translation>&amp;Spacing:</translation>
    </message>
    <message>
        <source>ks/m:</source>
        <translation>pcs/m:</translation>
    </message>
    <message>
        <source>Šířka stříhaného živého plotu:</source>
        <translation>Width of the clipped hedge:</translation>
    </message>
    <message>
        <source>Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i vzdálenost, do které mulčování sahá od středu výsadby, resp. poloměr kruhu, který bude mulčováním vyplněn u alejových výsadeb.</source>
        <translation>To enter mulch, fill in besides its thickness also how far the mulch reaches from the planting&apos;s centre line, or for avenue plantings the radius of the circle filled with mulch.</translation>
    </message>
</context>
<context>
    <name>TRostlinaForm</name>
    <message>
        <source>Rostlina</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Obecné údaje</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Upřesnění</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Číslování</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Mulčování</source>
        <translation>Mulch</translation>
    </message>
    <message>
        <source>Šrafování podle barvy květů...</source>
        <translation>Hatch by flower colour...</translation>
    </message>
    <message>
        <source>Šrafování podle barvy květů</source>
        <translation>Hatch by flower colour</translation>
    </message>
    <message>
        <source>Šrafování</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Inventarizace I.</source>
        <translation>Survey I.</translation>
    </message>
    <message>
        <source>Inventarizace II.</source>
        <translation>Survey II.</translation>
    </message>
    <message>
        <source>Ošetření</source>
        <translation>Treatment</translation>
    </message>
    <message>
        <source>Fotografie</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Změnit ta&amp;xon</source>
        <translation>Change ta&amp;xon</translation>
    </message>
    <message>
        <source>Změnit taxon</source>
        <translation>Change taxon</translation>
    </message>
    <message>
        <source>&amp;Nová výsadba</source>
        <translation>&amp;New planting</translation>
    </message>
    <message>
        <source>Zapněte, pokud se jedná o nově plánovanou rostlinu; u stávajících rostlin vypněte</source>
        <translation>Switch on for a newly planned plant, off for existing plants</translation>
    </message>
    <message>
        <source>Kontrolov&amp;at</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>Kontrolovat, zda rostlina neporušuje ochranné pásmo sítí technického vybavení</source>
        <translation>Check that the plant keeps out of the protection zones of utility networks</translation>
    </message>
    <message>
        <source>Zahrnout do &amp;seznamů rostlin</source>
        <translation>Include in plant &amp;lists</translation>
    </message>
    <message>
        <source>Vypněte, pokud se rostlina nemá objevit v seznamu rostlin ani v inventarizaci (např. proto, že se nachází na sousedním pozemku apod.)</source>
        <translation>Switch off if the plant should appear neither in the plant list nor in the survey (e.g. because it stands on the neighbouring plot)</translation>
    </message>
    <message>
        <source>&amp;Svázat hodnoty růstovou křivkou</source>
        <translation>Link the &amp;values by the growth curve</translation>
    </message>
    <message>
        <source>Svázat hodnoty růstovou křivkou</source>
        <translation>Link the values by the growth curve</translation>
    </message>
    <message>
        <source>Zadejte koeficient menší než 100, pokud má rostlina růst pomaleji a dosáhnout menší velikosti, nebo větší než 100, má-li růst rychleji</source>
        <translation>Enter a factor below 100 if the plant should grow slower and stay smaller, or above 100 if it should grow faster</translation>
    </message>
    <message>
        <source>Vě&amp;k:</source>
        <translation>A&amp;ge:</translation>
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
        <source>Ko&amp;eficient růstu (%):</source>
        <translation>Growth &amp;factor (%):</translation>
    </message>
    <message>
        <source>Jednoduchý obrys (v půdoryse)</source>
        <translation>Simple outline (in the plan)</translation>
    </message>
    <message>
        <source>Rozmístění:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Ve 3D:</source>
        <translation>In 3D:</translation>
    </message>
    <message>
        <source>Použijte k omezení růstu dřeviny; vhodné u živých plotů, popínavých dřevin (jinak přerostou oporu...) apod.</source>
        <translation>Limits the growth of a woody plant; useful for hedges, woody climbers (which otherwise outgrow their support...) etc.</translation>
    </message>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být rostlina zobrazena (výjimečné použití - rostlina na balkóně apod.)</source>
        <translation>Enter how high above the terrain the plant is shown (rare use - a plant on a balcony etc.)</translation>
    </message>
    <message>
        <source>Vlastní tvar koruny</source>
        <translation>Own crown shape</translation>
    </message>
    <message>
        <source>Zadat pro tuto rostlinu vlastní tvar koruny (jinak se použije tvar načtený z databanky)</source>
        <translation>Give this plant its own crown shape (otherwise the shape from the databank is used)</translation>
    </message>
    <message>
        <source>Vlastní tvar:</source>
        <translation>Own shape:</translation>
    </message>
    <message>
        <source>Vlastní tvar koruny (liší-li se od standardního tvaru v databance)</source>
        <translation>Own crown shape (where it differs from the standard shape in the databank)</translation>
    </message>
    <message>
        <source>Upravit tvar</source>
        <translation>Edit shape</translation>
    </message>
    <message>
        <source>Upravit tvar koruny</source>
        <translation>Edit the crown shape</translation>
    </message>
    <message>
        <source>Neuvádět množství rostlin</source>
        <translation>Do not state the number of plants</translation>
    </message>
    <message>
        <source>Po kolika &amp;letech bude rostlina odstraněna (-1 - nebude odstraněna):</source>
        <translation>After how many &amp;years the plant is removed (-1 - never):</translation>
    </message>
    <message>
        <source>&amp;Maximální výška rostliny (m) (0 - výška není omezena):</source>
        <translation>&amp;Maximum plant height (m) (0 - no limit):</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Kóta přes značku kmene</source>
        <translation>Label over the trunk symbol</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete zobrazit automaticky umístěnou kótu doprostřed značky, přes značku kmene</source>
        <translation>Switch on to show the automatically placed label in the middle of the symbol, over the trunk symbol</translation>
    </message>
    <message>
        <source>Kóta vždy uvnitř značky</source>
        <translation>Label always inside the symbol</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete kótu zobrazit vždy uvnitř značky rostliny, i když se do značky nevejde</source>
        <translation>Switch on to show the label always inside the plant&apos;s symbol, even when it does not fit</translation>
    </message>
    <message>
        <source>Zde můžete zadat kód, pod kterým máte rostlinu zanesenou ve vašich inventarizačních podkladech</source>
        <translation>Here you can enter the code under which the plant is kept in your survey records</translation>
    </message>
    <message>
        <source>Zadává se obvod kmene v centimetrech; u vícekmenných rostlin oddělte jednotlivé údaje středníkem, např. takto: &quot;64;80&quot;</source>
        <translation>The trunk girth in centimetres; for multi-stemmed plants separate the values with semicolons, e.g. &quot;64;80&quot;</translation>
    </message>
    <message>
        <source>Inventarizace: zde můžete zadat průměr kmene, bude přepočítán na obvod; u vícekmenných rostlin oddělte jednotlivé údaje středníkem, např. takto: &quot;0,3;0,45&quot;</source>
        <translation>Survey: here you can enter the trunk diameter, it is converted to the girth; for multi-stemmed plants separate the values with semicolons, e.g. &quot;0,3;0,45&quot;</translation>
    </message>
    <message>
        <source>Sadovnickou hodnotu lze využít i k odlišnému zobrazení stromů na výkrese</source>
        <translation>The arboricultural value can also show trees differently in the drawing</translation>
    </message>
    <message>
        <source>Didaktická hodnota se využije především ve školních sbírkách apod.</source>
        <translation>The educational value serves mainly school collections etc.</translation>
    </message>
    <message>
        <source>Libovolná další poznámka (např. že se jedná o dvoják apod.)</source>
        <translation>Any further note (e.g. that it is a twin-stemmed tree etc.)</translation>
    </message>
    <message>
        <source>⚠ Zadaný inventarizační kód je už použitý u jiného prvku.</source>
        <translation>⚠ The survey code entered is already used by another element.</translation>
    </message>
    <message>
        <source>Kó&amp;d rostliny (poř. číslo apod.):</source>
        <translation>Plant co&amp;de (number etc.):</translation>
    </message>
    <message>
        <source>Obvod(y) kmene/kmenů [cm]:</source>
        <translation>Trunk girth(s) [cm]:</translation>
    </message>
    <message>
        <source>Průměr kmene [m]:</source>
        <translation>Trunk diameter [m]:</translation>
    </message>
    <message>
        <source>Výška nasazení koruny [m]:</source>
        <translation>Crown base height [m]:</translation>
    </message>
    <message>
        <source>Průměr koruny [m]:</source>
        <translation>Crown diameter [m]:</translation>
    </message>
    <message>
        <source>Sadovnická hodnota:</source>
        <translation>Arboricultural value:</translation>
    </message>
    <message>
        <source>Didaktická hodnota:</source>
        <translation>Educational value:</translation>
    </message>
    <message>
        <source>&amp;Poznámka k inventarizaci:</source>
        <translation>Survey no&amp;te:</translation>
    </message>
    <message>
        <source>Zdravotní stav - textová poznámka</source>
        <translation>Health condition - a note</translation>
    </message>
    <message>
        <source>Poškození kořenů</source>
        <translation>Root damage</translation>
    </message>
    <message>
        <source>Poškození kmene</source>
        <translation>Trunk damage</translation>
    </message>
    <message>
        <source>Poškození koruny</source>
        <translation>Crown damage</translation>
    </message>
    <message>
        <source>Nejsou-li GPS souřadnice zadané, určit je automaticky</source>
        <translation>Work out the GPS coordinates when none are entered</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete a nevyplníte GPS souřadnice, program je dopočítá podle umístění rostliny (dopočítané hodnoty se projeví např. v inventarizačních seznamech).</source>
        <translation>When switched on and the GPS coordinates are left empty, the program works them out from the plant&apos;s position (the values show e.g. in the survey lists).</translation>
    </message>
    <message>
        <source>GPS souřadnice:</source>
        <translation>GPS coordinates:</translation>
    </message>
    <message>
        <source>Poznámka ke zdravotnímu stavu:</source>
        <translation>Health condition note:</translation>
    </message>
    <message>
        <source>Provozní bezpečnost:</source>
        <translation>Operational safety:</translation>
    </message>
    <message>
        <source>Např. pokyn k vykácení apod.</source>
        <translation>E.g. an instruction to fell etc.</translation>
    </message>
    <message>
        <source>Poznámka k zásahu:</source>
        <translation>Intervention note:</translation>
    </message>
    <message>
        <source>Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který bude mulčováním vyplněn.</source>
        <translation>To enter mulch, fill in besides its thickness also the radius of the circle filled with mulch.</translation>
    </message>
    <message>
        <source>%1

Chcete údaje opravit?</source>
        <translation>%1

Do you want to correct the values?</translation>
    </message>
    <message>
        <source>Maximální výška dle databanky rostlin: %.2f m</source>
        <translation>Maximum height by the plant databank: %.2f m</translation>
    </message>
    <message>
        <source>Před připojením fotografií je nutné vyplnit inventarizační kód - ten je pak použit jako prefix u názvů souborů.</source>
        <translation>Fill in the survey code before attaching photos - it becomes the prefix of the file names.</translation>
    </message>
    <message>
        <source>Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m.</source>
        <translation>The mulch thickness is entered in metres and must lie between 0 and 1 m.</translation>
    </message>
</context>
<context>
    <name>TSeverkaForm</name>
    <message>
        <source>Severka</source>
        <translation>North arrow</translation>
    </message>
    <message>
        <source>&amp;Velikost:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>V půdorysu zadejte velikost v metrech, v rozvržení tisku v milimetrech</source>
        <translation>Enter the size in metres in the plan, in millimetres in the print layout</translation>
    </message>
    <message>
        <source>Typ %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Zobrazit označení severu</source>
        <translation>Show the north label</translation>
    </message>
    <message>
        <source>Zpravidla znak &quot;S&quot; (sever) nebo &quot;N&quot; (nord)</source>
        <translation>Usually the letter &quot;N&quot; (north) or &quot;S&quot; (Czech &quot;sever&quot;)</translation>
    </message>
    <message>
        <source>V rozvržení tisku přizpůsobit směr severky podle otočení (největší) oblasti tisku</source>
        <translation>In the print layout, turn the north arrow with the (largest) print area</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete, v rozvržení tisku severka zohlední otočení oblasti tisku. Máte-li v rozvržení více oblastí tisku, otočí se podle největší z nich.</source>
        <translation>When switched on, the north arrow in the print layout follows the rotation of the print area. With several print areas in the layout it follows the largest one.</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Označení severu:</source>
        <translation>North label:</translation>
    </message>
    <message>
        <source>&amp;Úhel [°]:</source>
        <translation>&amp;Angle [°]:</translation>
    </message>
    <message>
        <source>Zadaný úhel určuje, kde se nachází sever, ovlivní celý projekt včetně zobrazení stínů ve 3D apod.</source>
        <translation>The angle sets where north lies and affects the whole project, the shadows in 3D included.</translation>
    </message>
    <message>
        <source>Projekt má zadanou GPS pozici. Aby fungovalo správně propojení na webové mapové služby, převod do WGS-84 či JTSK souřadnic apod., je nutné mít sever nahoře, tj. úhel = 0°!</source>
        <translation>The project has a GPS position. For web map services and the conversion to WGS-84 or JTSK coordinates to work correctly, north must be up, i.e. angle = 0°!</translation>
    </message>
    <message>
        <source>Jestliže u tohoto projektu plánujete využití GPS pozice, propojení na webové mapové služby či převod souřadnic do systému WGS-84 či JTSK apod., nechte sever nahoře, tj. úhel = 0°.</source>
        <translation>If you plan to use a GPS position, web map services or the conversion of coordinates to WGS-84 or JTSK in this project, keep north up, i.e. angle = 0°.</translation>
    </message>
</context>
<context>
    <name>TSkupinaForm</name>
    <message>
        <source>Skupinová výsadba</source>
        <translation>Group planting</translation>
    </message>
    <message>
        <source>Zadejte vzdálenost rostlin od sebe; počet rostlin na metr čtvereční se automaticky dopočítá</source>
        <translation>Enter the distance between the plants; the number of plants per square metre is worked out from it</translation>
    </message>
    <message>
        <source>Zde vyberte nebo napište počet kusů na metr čtvereční; spon se z tohoto údaje automaticky dopočítá</source>
        <translation>Pick or type the number of plants per square metre here; the spacing is worked out from it</translation>
    </message>
    <message>
        <source>Trojúhelníkový spon</source>
        <translation>Triangular spacing</translation>
    </message>
    <message>
        <source>Čtvercový spon</source>
        <translation>Square spacing</translation>
    </message>
    <message>
        <source>Půdní pokryv (nezobrazovat jednotlivé rostliny)</source>
        <translation>Ground cover (do not show single plants)</translation>
    </message>
    <message>
        <source>Místo jednotlivých rostlin se zobrazí &quot;masa&quot;, její výška odpovídá výšce rostlin dle databanky</source>
        <translation>A &quot;mass&quot; is shown instead of single plants, as high as the plants by the databank</translation>
    </message>
    <message>
        <source>&amp;Spon:</source>
        <translation>&amp;Spacing:</translation>
    </message>
    <message>
        <source>ks/m2:</source>
        <translation>pcs/m2:</translation>
    </message>
</context>
<context>
    <name>TSlunecnikForm</name>
    <message>
        <source>Slunečník</source>
        <translation>Parasol</translation>
    </message>
    <message>
        <source>Zadejte 0, pokud podstavec nechcete zobrazit</source>
        <translation>Enter 0 to show no base</translation>
    </message>
    <message>
        <source>Horní část slunečníku:</source>
        <translation>Top of the parasol:</translation>
    </message>
    <message>
        <source>&amp;Výška (u kraje):</source>
        <translation>&amp;Height (at the edge):</translation>
    </message>
    <message>
        <source>V jaké výšce nad zemí končí ramena slunečníku (volán se nepočítá)</source>
        <translation>How high above the ground the parasol&apos;s ribs end (the valance not counted)</translation>
    </message>
    <message>
        <source>&amp;Průměr:</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>Průměr slunečníku (průměr kružnice opsané)</source>
        <translation>Diameter of the parasol (of the circumscribed circle)</translation>
    </message>
    <message>
        <source>Sk&amp;lon [°]:</source>
        <translation>S&amp;lope [°]:</translation>
    </message>
    <message>
        <source>Sklon horní části slunečníku; 0° by byla vodorovná horní část</source>
        <translation>Slope of the parasol&apos;s top; 0° would be a flat top</translation>
    </message>
    <message>
        <source>Poč&amp;et stran:</source>
        <translation>Number of sid&amp;es:</translation>
    </message>
    <message>
        <source>Výška volánu:</source>
        <translation>Valance height:</translation>
    </message>
    <message>
        <source>Volán je látka visíci z okraje slunečníku; zadejte 0, pokud je slunečník bez volánu</source>
        <translation>The valance is the fabric hanging from the parasol&apos;s edge; enter 0 for a parasol without one</translation>
    </message>
    <message>
        <source>Materiál pota&amp;hu...</source>
        <translation>&amp;Canopy material...</translation>
    </message>
    <message>
        <source>Středová tyč:</source>
        <translation>Centre pole:</translation>
    </message>
    <message>
        <source>Průměr středové tyče:</source>
        <translation>Centre pole diameter:</translation>
    </message>
    <message>
        <source>Zadejte 0, pokud tyč nechcete zobrazit</source>
        <translation>Enter 0 to show no pole</translation>
    </message>
    <message>
        <source>Materiál tyče...</source>
        <translation>Pole material...</translation>
    </message>
    <message>
        <source>Podstavec:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Výška podstavce:</source>
        <translation>Base height:</translation>
    </message>
    <message>
        <source>Průměr/strana podstavce:</source>
        <translation>Base diameter/side:</translation>
    </message>
    <message>
        <source>Kulatý podstavec</source>
        <translation>Round base</translation>
    </message>
    <message>
        <source>Mat. podstavce...</source>
        <translation>Base material...</translation>
    </message>
</context>
<context>
    <name>TStavbaForm</name>
    <message>
        <source>Stavba</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>&amp;Výška stěn stavby:</source>
        <translation>Wall &amp;height:</translation>
    </message>
    <message>
        <source>Typ střechy:</source>
        <translation>Roof type:</translation>
    </message>
    <message>
        <source>&amp;plochá</source>
        <translation>&amp;flat</translation>
    </message>
    <message>
        <source>&amp;šikmá</source>
        <translation>&amp;pitched</translation>
    </message>
    <message>
        <source>př&amp;esahující šikmá</source>
        <translation>pitched with &amp;overhang</translation>
    </message>
    <message>
        <source>&amp;Sklon střechy (°):</source>
        <translation>Roof &amp;slope (°):</translation>
    </message>
    <message>
        <source>&amp;Relativní výška základny:</source>
        <translation>&amp;Relative base height:</translation>
    </message>
    <message>
        <source>Přesa&amp;h střechy:</source>
        <translation>Roof o&amp;verhang:</translation>
    </message>
    <message>
        <source>Tloušťka podbití (střechy):</source>
        <translation>Roof soffit thickness:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Materiál stěn...</source>
        <translation>Wall material...</translation>
    </message>
    <message>
        <source>Materiál střechy...</source>
        <translation>Roof material...</translation>
    </message>
    <message>
        <source>Materiál přesahu...</source>
        <translation>Overhang material...</translation>
    </message>
    <message>
        <source>Materiál přesahu (podbití) střechy</source>
        <translation>Material of the roof overhang (soffit)</translation>
    </message>
    <message>
        <source>Materiál podlahy...</source>
        <translation>Floor material...</translation>
    </message>
    <message>
        <source>Materiál podlahy</source>
        <translation>Floor material</translation>
    </message>
</context>
<context>
    <name>TStavbaSObjektyForm</name>
    <message>
        <source>Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část budovy s podchodem apod.)</source>
        <translation>Enter how high above the terrain the building is shown (rare use - part of a building over a passage etc.)</translation>
    </message>
    <message>
        <source>Nastavení oken, dveří apod.</source>
        <translation>Windows, doors etc.</translation>
    </message>
</context>
<context>
    <name>TSusakForm</name>
    <message>
        <source>Sušák na prádlo</source>
        <translation>Clothes dryer</translation>
    </message>
    <message>
        <source>&amp;Výška upevnění ramen:</source>
        <translation>&amp;Height of the arm mounts:</translation>
    </message>
    <message>
        <source>V jaké výšce nad zemí jsou upevněna ramena sušáku</source>
        <translation>How high above the ground the dryer&apos;s arms are mounted</translation>
    </message>
    <message>
        <source>&amp;Šířka sušáku:</source>
        <translation>Dryer &amp;width:</translation>
    </message>
    <message>
        <source>&amp;Délka sušáku:</source>
        <translation>Dryer &amp;length:</translation>
    </message>
    <message>
        <source>Výška, v níž končí &amp;ramena:</source>
        <translation>Height of the &amp;arm ends:</translation>
    </message>
    <message>
        <source>Výška, v níž se nacházejí volné konce ramen; výška může být i nižší než upevnění ramen</source>
        <translation>Height of the free ends of the arms; it may be lower than the arm mounts</translation>
    </message>
    <message>
        <source>&amp;Tloušťka sloupku:</source>
        <translation>Post &amp;thickness:</translation>
    </message>
    <message>
        <source>&amp;Počet drátů:</source>
        <translation>&amp;Number of wires:</translation>
    </message>
    <message>
        <source>Výška sloupku pro v&amp;zpěry:</source>
        <translation>Post height for the &amp;struts:</translation>
    </message>
    <message>
        <source>Pokud jsou ramena držena vzpěrami, zadejte, v jaké výšce nad rameny jsou vzpěry ukotveny</source>
        <translation>If struts hold the arms, enter how high above the arms the struts are anchored</translation>
    </message>
    <message>
        <source>&amp;Materiál...</source>
        <translation>&amp;Material...</translation>
    </message>
    <message>
        <source>&amp;Barva drátů</source>
        <translation>Wire &amp;colour</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mezera mezi textem a rámečkem (v procentech velikosti písma)</source>
        <translation>Gap between the text and the frame (in per cent of the font size)</translation>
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
        <translation>&amp;Underlined</translation>
    </message>
    <message>
        <source>Př&amp;eškrtnuté</source>
        <translation>Stri&amp;kethrough</translation>
    </message>
    <message>
        <source>Všech&amp;na velká</source>
        <translation>All &amp;capitals</translation>
    </message>
    <message>
        <source>Zalomit dlouhý text</source>
        <translation>Wrap long text</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete, budou dlouhé řádky automaticky rozděleny na více řádků.</source>
        <translation>When switched on, long lines are split into several lines.</translation>
    </message>
    <message>
        <source>Oříznout podle okraje</source>
        <translation>Clip at the border</translation>
    </message>
    <message>
        <source>Pokud volbu zapnete, nebude text, který se nevejde do zadaného prostoru, zobrazen.</source>
        <translation>When switched on, text that does not fit the given space is not shown.</translation>
    </message>
    <message>
        <source>Rámeček</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rámeček přizpůsobit textu</source>
        <translation>Fit the frame to the text</translation>
    </message>
    <message>
        <source>Zapnuto - rámeček obklopuje text; vypnuto - rámeček se nakreslí podle zadaných rohových bodů</source>
        <translation>On - the frame surrounds the text; off - the frame is drawn through the given corner points</translation>
    </message>
    <message>
        <source>Vynášecí čára</source>
        <translation>Leader line</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>abcABCýřůÝŘŮ123+?!</source>
        <translation>abcABCýřůÝŘŮ123+?!</translation>
    </message>
    <message>
        <source>Ukázka písma, kontrola diakritiky</source>
        <translation>Font sample, a check of accented letters</translation>
    </message>
    <message>
        <source>Barva písma a čar...</source>
        <translation>Text and line colour...</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>Vložit:</source>
        <translation>Insert:</translation>
    </message>
    <message>
        <source>Vložit symbol %s</source>
        <translation>Insert the symbol %s</translation>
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
        <source>&amp;Šířka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>V&amp;ýška:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Ú&amp;hel:</source>
        <translation>&amp;Angle:</translation>
    </message>
    <message>
        <source>&amp;Řádkování (%):</source>
        <translation>&amp;Line spacing (%):</translation>
    </message>
    <message>
        <source>&amp;Mezera (%):</source>
        <translation>Mar&amp;gin (%):</translation>
    </message>
    <message>
        <source>&amp;Zarovnání vodorovně:</source>
        <translation>Horizontal alig&amp;nment:</translation>
    </message>
    <message>
        <source>&amp;Zarovnání svisle:</source>
        <translation>&amp;Vertical alignment:</translation>
    </message>
    <message>
        <source>&amp;Styl:</source>
        <translation>St&amp;yle:</translation>
    </message>
    <message>
        <source>Značka na konci čáry:</source>
        <translation>Mark at the line&apos;s end:</translation>
    </message>
    <message>
        <source>Velikost značky:</source>
        <translation>Mark size:</translation>
    </message>
    <message>
        <source>Tloušťka, barva a typ čáry</source>
        <translation>Line width, colour and type</translation>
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
        <source>do bloku</source>
        <translation>justified</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>top</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>bottom</translation>
    </message>
</context>
<context>
    <name>TTrvalkaForm</name>
    <message>
        <source>Obecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>Upřesnění</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Číslování</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Mulčování</source>
        <translation>Mulch</translation>
    </message>
    <message>
        <source>Šrafování podle barvy květů...</source>
        <translation>Hatch by flower colour...</translation>
    </message>
    <message>
        <source>Šrafování</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Inventarizace</source>
        <translation>Survey</translation>
    </message>
    <message>
        <source>Obvyklé výšky podle databanky rostlin</source>
        <translation>Usual heights by the plant databank</translation>
    </message>
    <message>
        <source>Změnit ta&amp;xon</source>
        <translation>Change ta&amp;xon</translation>
    </message>
    <message>
        <source>Stálezelené / v zimě zelené rostliny</source>
        <translation>Evergreen / winter-green plants</translation>
    </message>
    <message>
        <source>&amp;Nová výsadba</source>
        <translation>&amp;New planting</translation>
    </message>
    <message>
        <source>Kontrolov&amp;at</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>⚠ Zadaný inventarizační kód je už použitý u jiného prvku.</source>
        <translation>⚠ The survey code entered is already used by another element.</translation>
    </message>
    <message>
        <source>Kó&amp;d rostliny (poř. číslo apod.):</source>
        <translation>Plant co&amp;de (number etc.):</translation>
    </message>
    <message>
        <source>Obvod(y) kmene/kmenů [cm]:</source>
        <translation>Trunk girth(s) [cm]:</translation>
    </message>
    <message>
        <source>Průměr kmene [m]:</source>
        <translation>Trunk diameter [m]:</translation>
    </message>
    <message>
        <source>Výška nasazení koruny [m]:</source>
        <translation>Crown base height [m]:</translation>
    </message>
    <message>
        <source>Sadovnická &amp;hodnota:</source>
        <translation>Arboricultural &amp;value:</translation>
    </message>
    <message>
        <source>Didaktická hodnota:</source>
        <translation>Educational value:</translation>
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
        <source>&amp;Poznámka k inventarizaci:</source>
        <translation>Survey no&amp;te:</translation>
    </message>
    <message>
        <source>DB: výška %.2n</source>
        <translation>DB: height %.2n</translation>
    </message>
    <message>
        <source>DB: výška %.2n - %.2n</source>
        <translation>DB: height %.2n - %.2n</translation>
    </message>
    <message>
        <source>Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m.</source>
        <translation>The mulch thickness is entered in metres and must lie between 0 and 1 m.</translation>
    </message>
</context>
<context>
    <name>TVlozenaLegendaForm</name>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Vědecký název rostliny</source>
        <translation>Scientific name of the plant</translation>
    </message>
    <message>
        <source>Národní název rostliny</source>
        <translation>Common name of the plant</translation>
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
        <source>Seznam rostlin použitých v projektu</source>
        <translation>List of the plants used in the project</translation>
    </message>
    <message>
        <source>Do seznamu zahrnout:</source>
        <translation>Include in the list:</translation>
    </message>
    <message>
        <source>Všechny rostliny v projektu</source>
        <translation>All plants in the project</translation>
    </message>
    <message>
        <source>Jen rostliny, které jsou nyní zobrazené</source>
        <translation>Only the plants shown now</translation>
    </message>
    <message>
        <source>Jen rostliny v pracovní vrstvě</source>
        <translation>Only the plants in the working layer</translation>
    </message>
    <message>
        <source>Zapsat i rostliny, které jsou již vykácené</source>
        <translation>Include plants already felled</translation>
    </message>
    <message>
        <source>Hlavní nadpis:</source>
        <translation>Main title:</translation>
    </message>
    <message>
        <source>Odstranit hlavní nadpis</source>
        <translation>Remove the main title</translation>
    </message>
    <message>
        <source>N&amp;adpis:</source>
        <translation>T&amp;itle:</translation>
    </message>
    <message>
        <source>Mezera pod nadpisem:</source>
        <translation>Space below the title:</translation>
    </message>
    <message>
        <source>Velikost písma:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Položky:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>&amp;Velikost písma:</source>
        <translation>Font &amp;size:</translation>
    </message>
    <message>
        <source>Pís&amp;mo:</source>
        <translation>F&amp;ont:</translation>
    </message>
    <message>
        <source>Řá&amp;dkování [%]:</source>
        <translation>Line spa&amp;cing [%]:</translation>
    </message>
    <message>
        <source>Nastavení seznamu rostlin:</source>
        <translation>Plant list settings:</translation>
    </message>
    <message>
        <source>Tisknout názvy &amp;skupin (listnaté stromy, keře apod.)</source>
        <translation>Print &amp;group names (deciduous trees, shrubs etc.)</translation>
    </message>
    <message>
        <source>Tisknout &amp;nadpisy sloupců</source>
        <translation>Print column &amp;headings</translation>
    </message>
    <message>
        <source>Tisknout &amp;rámečky</source>
        <translation>Print f&amp;rames</translation>
    </message>
    <message>
        <source>U počtu rostlin tisknout zkratku &amp;kusů</source>
        <translation>Print the &amp;pcs abbreviation with the numbers</translation>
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
        <translation>Width of the outer border (to set it apart from the background)</translation>
    </message>
    <message>
        <source>Poče&amp;t částí (pro rozdělení seznamu):</source>
        <translation>Number of par&amp;ts (to split the list):</translation>
    </message>
    <message>
        <source>Zkratka kusů:</source>
        <translation>Pieces abbreviation:</translation>
    </message>
    <message>
        <source>Pozadí:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Vnější okraj:</source>
        <translation>Outer border:</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Pořadí a výběr sloupců:</source>
        <translation>Column order and choice:</translation>
    </message>
    <message>
        <source>Nahoru</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Posunout nahoru</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Dolů</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Posunout dolů</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Podrobnější nastavení sloupců:</source>
        <translation>Column details:</translation>
    </message>
    <message>
        <source>Nadpis sloupce:</source>
        <translation>Column heading:</translation>
    </message>
    <message>
        <source>Šířka sloupce:</source>
        <translation>Column width:</translation>
    </message>
    <message>
        <source>Zarovnání:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>na střed</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Nulové položky:</source>
        <translation>Zero items:</translation>
    </message>
    <message>
        <source>Skrýt položky s množstvím 0 ks</source>
        <translation>Hide items with a quantity of 0</translation>
    </message>
    <message>
        <source>Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající rostliny a jejich množství je 0.</source>
        <translation>Applies only when you print e.g. only new or only existing plants and their quantity is 0.</translation>
    </message>
</context>
<context>
    <name>TVlozenyObrazek3DForm</name>
    <message>
        <source>Obrázek v prostorovém zobrazení</source>
        <translation>Picture in the 3D view</translation>
    </message>
    <message>
        <source>Zachovat původní proporce obrázku</source>
        <translation>Keep the picture&apos;s original proportions</translation>
    </message>
    <message>
        <source>Při tisku vynechat půdorysnou značku tohoto obrázku</source>
        <translation>Leave out this picture&apos;s plan symbol when printing</translation>
    </message>
    <message>
        <source>Otáčet obrázek směrem k pozorovateli</source>
        <translation>Turn the picture towards the viewer</translation>
    </message>
    <message>
        <source>Rozměry obrázku [m]:</source>
        <translation>Picture size [m]:</translation>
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
        <source>Původní šířka:</source>
        <translation>Original width:</translation>
    </message>
    <message>
        <source>Původní výška:</source>
        <translation>Original height:</translation>
    </message>
    <message>
        <source>Nad terénem:</source>
        <translation>Above terrain:</translation>
    </message>
    <message>
        <source>V půdorysu:</source>
        <translation>In the plan:</translation>
    </message>
    <message>
        <source>Ve 3D:</source>
        <translation>In 3D:</translation>
    </message>
    <message>
        <source>Nezobrazovat, pokud je odklon větší než [°]:</source>
        <translation>Hide when the deviation exceeds [°]:</translation>
    </message>
</context>
<context>
    <name>TVlozenyPodkladShpForm</name>
    <message>
        <source>Připojený podklad SHP (shape file)</source>
        <translation>Attached SHP background (shapefile)</translation>
    </message>
    <message>
        <source>Zadejte úhel [°] otočení podkladu. Kladná čísla otáčejí ve směru hodinových ručiček.</source>
        <translation>Enter the background&apos;s rotation angle [°]. Positive numbers turn clockwise.</translation>
    </message>
    <message>
        <source>Doporučené otočení je vypočítáno podle posunu počátku - pokud je podklad v souřadném systému JTSK,  nemá totiž sever nahoře. Tím, že použijete doporučené otočení, podklad srovnáte tak, aby sever nahoře byl a mohli jste použít webové mapové služby.</source>
        <translation>The recommended rotation is worked out from the origin shift - a background in the JTSK coordinate system does not have north up. The recommended rotation turns the background so that north is up and you can use web map services.</translation>
    </message>
    <message>
        <source>Velikost symbolu v pixelech (nepodléhá změně měřítka)</source>
        <translation>Symbol size in pixels (not affected by the scale)</translation>
    </message>
    <message>
        <source>Velikost symbolu v metrech</source>
        <translation>Symbol size in metres</translation>
    </message>
    <message>
        <source>Zobrazit v půdorysu</source>
        <translation>Show in the plan</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D</source>
        <translation>Show in 3D</translation>
    </message>
    <message>
        <source>Barva v půdorysu</source>
        <translation>Colour in the plan</translation>
    </message>
    <message>
        <source>Barva ve 3D</source>
        <translation>Colour in 3D</translation>
    </message>
    <message>
        <source>Připojit podklad v souboru...</source>
        <translation>Attach a background from a file...</translation>
    </message>
    <message>
        <source>Nastavit posun</source>
        <translation>Set shift</translation>
    </message>
    <message>
        <source>Nastavit posun počátku souřadnic automaticky podle extrémních hodnot souřadnic. Posun se nastaví jako průměr z minima a maxima.</source>
        <translation>Set the origin shift automatically from the extreme coordinates. The shift is the mean of the minimum and the maximum.</translation>
    </message>
    <message>
        <source>Posun dle GPS</source>
        <translation>Shift by GPS</translation>
    </message>
    <message>
        <source>Nastavit posun podle GPS pozice pozemku</source>
        <translation>Set the shift by the site&apos;s GPS position</translation>
    </message>
    <message>
        <source>Použít doporučené otočení</source>
        <translation>Use the recommended rotation</translation>
    </message>
    <message>
        <source>&amp;Soubor s podkladem:</source>
        <translation>Background &amp;file:</translation>
    </message>
    <message>
        <source>&amp;Poznámka k podkladu:</source>
        <translation>Background &amp;note:</translation>
    </message>
    <message>
        <source>Symbol pro zobrazení jednotlivých bodů:</source>
        <translation>Symbol for single points:</translation>
    </message>
    <message>
        <source>Kódování znaků v připojené tabulce .dbf:</source>
        <translation>Character encoding of the attached .dbf table:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Posun počátku:</source>
        <translation>Origin shift:</translation>
    </message>
    <message>
        <source>Extrémy (min. a max.):</source>
        <translation>Extremes (min. and max.):</translation>
    </message>
    <message>
        <source>Střed:</source>
        <translation>Centre:</translation>
    </message>
    <message>
        <source>&amp;X =</source>
        <translation>&amp;X =</translation>
    </message>
    <message>
        <source>&amp;Y =</source>
        <translation>&amp;Y =</translation>
    </message>
    <message>
        <source>&amp;Z =</source>
        <translation>&amp;Z =</translation>
    </message>
    <message>
        <source>Otočení podkladu [°]:</source>
        <translation>Background rotation [°]:</translation>
    </message>
    <message>
        <source>Doporučené otočení [°]:</source>
        <translation>Recommended rotation [°]:</translation>
    </message>
    <message>
        <source>Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti směru hodinových ručiček.</source>
        <translation>Positive numbers turn the background clockwise, negative ones anticlockwise.</translation>
    </message>
    <message>
        <source>U podkladů v JTSK je vhodné použít doporučené otočení, aby byl sever nahoře.</source>
        <translation>For backgrounds in JTSK use the recommended rotation so that north is up.</translation>
    </message>
    <message>
        <source>Půdorys:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Velikost symbolu bodů [px]:</source>
        <translation>Point symbol size [px]:</translation>
    </message>
    <message>
        <source>3D zobrazení:</source>
        <translation>3D view:</translation>
    </message>
    <message>
        <source>Velikost symbolu bodů [m]:</source>
        <translation>Point symbol size [m]:</translation>
    </message>
    <message>
        <source>Soubor s podkladem</source>
        <translation>Background file</translation>
    </message>
    <message>
        <source>Podklady SHP (shape file) (*.shp)</source>
        <translation>SHP backgrounds (shapefile) (*.shp)</translation>
    </message>
</context>
<context>
    <name>TVlozenyPrvekDxfForm</name>
    <message>
        <source>Herní prvky - %1</source>
        <translation>Play equipment - %1</translation>
    </message>
    <message>
        <source>Tisknout v půdorysu</source>
        <translation>Print in the plan</translation>
    </message>
    <message>
        <source>Zobrazit ve 3D</source>
        <translation>Show in 3D</translation>
    </message>
    <message>
        <source>- podle nastavení projektu -</source>
        <translation>- as the project sets -</translation>
    </message>
    <message>
        <source>nikdy nezobrazovat</source>
        <translation>never show</translation>
    </message>
    <message>
        <source>vždy zobrazit</source>
        <translation>always show</translation>
    </message>
    <message>
        <source>Zadejte hledaný text - vyfiltrovány budou výrobky, které tento text obsahují v kódu, názvu, popisu nebo vlastnostech</source>
        <translation>Enter the text to find - the list keeps the products holding it in their code, name, description or properties</translation>
    </message>
    <message>
        <source>Počet výrobků, které vyhovují zadanému filtru</source>
        <translation>Number of products matching the filter</translation>
    </message>
    <message>
        <source>Předchozí výrobek</source>
        <translation>Previous product</translation>
    </message>
    <message>
        <source>Předchozí výrobek v seznamu</source>
        <translation>Previous product in the list</translation>
    </message>
    <message>
        <source>Další výrobek</source>
        <translation>Next product</translation>
    </message>
    <message>
        <source>Další výrobek v seznamu</source>
        <translation>Next product in the list</translation>
    </message>
    <message>
        <source>Informace o výrobci, kontakt apod.</source>
        <translation>About the manufacturer, contact etc.</translation>
    </message>
    <message>
        <source>&amp;Informace o výrobci...</source>
        <translation>&amp;About the manufacturer...</translation>
    </message>
    <message>
        <source>&amp;Výrobce:</source>
        <translation>&amp;Manufacturer:</translation>
    </message>
    <message>
        <source>&amp;Kód výrobku:</source>
        <translation>Product &amp;code:</translation>
    </message>
    <message>
        <source>&amp;Filtr:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Nalezeno:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Vlastnosti:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Zobrazit bezpečnostní zónu:</source>
        <translation>Show the safety zone:</translation>
    </message>
</context>
<context>
    <name>TZahonForm</name>
    <message>
        <source>Květinový záhon</source>
        <translation>Flower bed</translation>
    </message>
    <message>
        <source>&amp;Výška záhonu:</source>
        <translation>Bed &amp;height:</translation>
    </message>
    <message>
        <source>Bez taxonu</source>
        <translation>No taxon</translation>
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
    <message>
        <source>Trojspon</source>
        <translation>Triangular spacing</translation>
    </message>
    <message>
        <source>Půdní pokryv (nezobrazovat jednotlivé rostliny)</source>
        <translation>Ground cover (do not show single plants)</translation>
    </message>
    <message>
        <source>Počet ks/m2:</source>
        <translation>Plants per m2:</translation>
    </message>
    <message>
        <source>Rozmístění:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Barva &amp;%1</source>
        <translation>Colour &amp;%1</translation>
    </message>
    <message>
        <source>Barva olistění:</source>
        <translation>Foliage colour:</translation>
    </message>
    <message>
        <source>Barva květů:</source>
        <translation>Flower colour:</translation>
    </message>
    <message>
        <source>Jen olistění:</source>
        <translation>Foliage only:</translation>
    </message>
    <message>
        <source>Jen květy:</source>
        <translation>Flowers only:</translation>
    </message>
    <message>
        <source>S olistěním:</source>
        <translation>With foliage:</translation>
    </message>
    <message>
        <source>Neuvádět množství rostlin</source>
        <translation>Do not state the number of plants</translation>
    </message>
</context>
<context>
    <name>TZavlahaPostrikovacForm</name>
    <message>
        <source>Postřikovač</source>
        <translation>Sprinkler</translation>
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
        <source>Průměr potrubí [&quot;]:</source>
        <translation>Pipe diameter [&quot;]:</translation>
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
        <source>Závit na postřikovači:</source>
        <translation>Thread on the sprinkler:</translation>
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
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Typ postřikovače:</source>
        <translation>Sprinkler type:</translation>
    </message>
    <message>
        <source>Možný poloměr [m]:</source>
        <translation>Possible radius [m]:</translation>
    </message>
    <message>
        <source>Možný úhel [°]:</source>
        <translation>Possible angle [°]:</translation>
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
        <source>Vzdálenost pro připojování potrubí [m]:</source>
        <translation>Pipe connection distance [m]:</translation>
    </message>
    <message>
        <source>Velikost postřikovače v půdorysu [m]:</source>
        <translation>Sprinkler size in the plan [m]:</translation>
    </message>
    <message>
        <source>&amp;Sekce:</source>
        <translation>&amp;Section:</translation>
    </message>
    <message>
        <source>Načíst z databáze...</source>
        <translation>Load from the database...</translation>
    </message>
    <message>
        <source>Načíst parametry z databáze postřikovačů...</source>
        <translation>Load the parameters from the sprinkler database...</translation>
    </message>
    <message>
        <source>Základní vlastnosti</source>
        <translation>Basic properties</translation>
    </message>
    <message>
        <source>Popisky</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>kruhový nebo kruhová výseč</source>
        <translation>circle or circular sector</translation>
    </message>
    <message>
        <source>obdélník</source>
        <translation>rectangle</translation>
    </message>
</context>
<context>
    <name>TZavlahaPotrubiForm</name>
    <message>
        <source>Závlahové potrubí</source>
        <translation>Irrigation pipe</translation>
    </message>
    <message>
        <source>&amp;Průměr [&quot;]:</source>
        <translation>&amp;Diameter [&quot;]:</translation>
    </message>
    <message>
        <source>&amp;Sekce:</source>
        <translation>&amp;Section:</translation>
    </message>
    <message>
        <source>Vyberte, zda se potrubí smí připojovat k postřikovačům a spojkám</source>
        <translation>Choose whether the pipe may connect to sprinklers and couplings</translation>
    </message>
    <message>
        <source>Nepropojovat na začátku</source>
        <translation>Do not connect at the start</translation>
    </message>
    <message>
        <source>Nepropojovat na konci</source>
        <translation>Do not connect at the end</translation>
    </message>
</context>
<context>
    <name>TZavlahaSpojkaForm</name>
    <message>
        <source>Spojka potrubí</source>
        <translation>Pipe coupling</translation>
    </message>
    <message>
        <source>Zvýraznit v půdoryse, když jsou připojena jen 2 potrubí</source>
        <translation>Highlight in the plan when only 2 pipes are connected</translation>
    </message>
    <message>
        <source>(Zvýraznění je užitečné v tom, že lze spojku snadno najít a napojit další potrubí.)</source>
        <translation>(The highlight makes the coupling easy to find and to connect more pipes to.)</translation>
    </message>
    <message>
        <source>Vzdálenost pro připojování potrubí [m]:</source>
        <translation>Pipe connection distance [m]:</translation>
    </message>
    <message>
        <source>&amp;Sekce:</source>
        <translation>&amp;Section:</translation>
    </message>
</context>
<context>
    <name>TfrZobrazeniBoduFrame</name>
    <message>
        <source>Symbol pro zobrazení bodů</source>
        <translation>Symbol for the points</translation>
    </message>
    <message>
        <source>tečka</source>
        <translation>dot</translation>
    </message>
    <message>
        <source>kolečko</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>rovný křížek</source>
        <translation>upright cross</translation>
    </message>
    <message>
        <source>šikmý křížek</source>
        <translation>diagonal cross</translation>
    </message>
    <message>
        <source>trojúhelník</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>čtverec</source>
        <translation>square</translation>
    </message>
</context>
<context>
    <name>ToPripojeneWmsForm</name>
    <message>
        <source>Zobrazenie priestorových údajov kategórie %1 zo súboru objektov ZBGIS</source>
        <translation>Spatial data of the category %1 from the ZBGIS object set</translation>
    </message>
    <message>
        <source>ČÚZK poskytuje přístup k grafickým datům resortu prostřednictvím WMS (Web Map Services) podle standardu Open Geospatial Consortium, Inc. (OGC) Jsou poskytovány veřejné prohlížecí služby a neveřejné služby nad daty Ortofota umožňující práci ve všech WMS klintech.</source>
        <translation>ČÚZK provides access to its graphic data through WMS (Web Map Services) following the standard of the Open Geospatial Consortium, Inc. (OGC). Public view services and non-public services over the orthophoto data are offered, usable in all WMS clients.</translation>
    </message>
    <message>
        <source>ČÚZK - katastrální mapy</source>
        <translation>ČÚZK - cadastral maps</translation>
    </message>
    <message>
        <source>ČÚZK poskytuje bezplatný přístup k grafickým datům katastru nemovitostí prostřednictvím WMS. Některé vrstvy mají definovaný inverzní ekvivalent (např. KN a KN-I), z takových vrstev si vybírejte jen jednu (máte-li černou pracovní plochu, zvolte &quot;inverzní&quot; vrstvy, jinak použijte vrstvy bez označení &quot;inverzní&quot;).</source>
        <translation>ČÚZK provides free access to the graphic data of the land cadastre through WMS. Some layers have an inverse counterpart (e.g. KN and KN-I); choose only one of such a pair (with a black drawing area choose the &quot;inverse&quot; layers, otherwise the layers not marked &quot;inverse&quot;).</translation>
    </message>
    <message>
        <source>ČÚZK - ortofoto</source>
        <translation>ČÚZK - orthophoto</translation>
    </message>
    <message>
        <source>ČÚZK - RÚIAN</source>
        <translation>ČÚZK - RÚIAN</translation>
    </message>
    <message>
        <source>ČÚZK - ZABAGED - polohopis</source>
        <translation>ČÚZK - ZABAGED - planimetry</translation>
    </message>
    <message>
        <source>ČÚZK - ZABAGED - vrstevnice</source>
        <translation>ČÚZK - ZABAGED - contour lines</translation>
    </message>
    <message>
        <source>ČÚZK - DMVS - technická infrastruktura</source>
        <translation>ČÚZK - DMVS - utility infrastructure</translation>
    </message>
    <message>
        <source>ČÚZK - DMVS - dopravní infrastruktura</source>
        <translation>ČÚZK - DMVS - transport infrastructure</translation>
    </message>
    <message>
        <source>ČÚZK - DMVS - přípojky</source>
        <translation>ČÚZK - DMVS - service connections</translation>
    </message>
    <message>
        <source>ČGS - Půdní mapa 1 : 50 000</source>
        <translation>ČGS - Soil map 1 : 50 000</translation>
    </message>
    <message>
        <source>Česká geologická služba (ČGS) umožňuje přístup ke geologickým a aplikovaným mapám prostřednictvím služeb mapového serveru. Další podklady najdete na </source>
        <translation>The Czech Geological Survey (ČGS) gives access to geological and applied maps through its map server services. More data can be found at </translation>
    </message>
    <message>
        <source>ČÚZK - Územní jednotky</source>
        <translation>ČÚZK - Territorial units</translation>
    </message>
    <message>
        <source>ČÚZK - topo mapa ČR 1 : 5 000</source>
        <translation>ČÚZK - Czech topographic map 1 : 5 000</translation>
    </message>
    <message>
        <source>ČÚZK - topo mapa ČR 1 : 10 000</source>
        <translation>ČÚZK - Czech topographic map 1 : 10 000</translation>
    </message>
    <message>
        <source>ČÚZK - archivní ortofoto</source>
        <translation>ČÚZK - archive orthophoto</translation>
    </message>
    <message>
        <source>ČÚZK - Color Infrared ortofoto</source>
        <translation>ČÚZK - Color Infrared orthophoto</translation>
    </message>
    <message>
        <source>ČÚZK - stínovaný model reliéfu</source>
        <translation>ČÚZK - shaded relief model</translation>
    </message>
    <message>
        <source>ČÚZK - stínovaný model povrchu</source>
        <translation>ČÚZK - shaded surface model</translation>
    </message>
    <message>
        <source>OpenStreetMap I. - celý svět</source>
        <translation>OpenStreetMap I. - whole world</translation>
    </message>
    <message>
        <source>Mundialis poskytuje topografickou mapu, přes kterou je jako další vrstva zobrazena OpenStreetMap.</source>
        <translation>Mundialis provides a topographic map with OpenStreetMap shown over it as another layer.</translation>
    </message>
    <message>
        <source>OpenStreetMap II. - celý svět</source>
        <translation>OpenStreetMap II. - whole world</translation>
    </message>
    <message>
        <source>Terrestris poskytuje topografickou mapu, přes kterou je jako další vrstva zobrazena OpenStreetMap.</source>
        <translation>Terrestris provides a topographic map with OpenStreetMap shown over it as another layer.</translation>
    </message>
    <message>
        <source>Slovensko - ZBGIS - všetky kategórie</source>
        <translation>Slovakia - ZBGIS - all categories</translation>
    </message>
    <message>
        <source>Zobrazovacia služba WMS - ZBGIS - Bez atribútov</source>
        <translation>WMS view service - ZBGIS - without attributes</translation>
    </message>
    <message>
        <source>Slovensko - Ortofotomozaika</source>
        <translation>Slovakia - Orthophoto mosaic</translation>
    </message>
    <message>
        <source>Zobrazenie ortofotosnímok územia Slovenskej republiky</source>
        <translation>Orthophoto images of the Slovak Republic</translation>
    </message>
    <message>
        <source>Slovensko - Výškopis</source>
        <translation>Slovakia - Elevation</translation>
    </message>
    <message>
        <source>výškopis</source>
        <translation>elevation</translation>
    </message>
    <message>
        <source>Slovensko - Administratívne hranice</source>
        <translation>Slovakia - Administrative boundaries</translation>
    </message>
    <message>
        <source>hranica</source>
        <translation>boundaries</translation>
    </message>
    <message>
        <source>Slovensko - Antropogénne prvky</source>
        <translation>Slovakia - Man-made features</translation>
    </message>
    <message>
        <source>antropogénne prvky</source>
        <translation>man-made features</translation>
    </message>
    <message>
        <source>Slovensko - Vodstvo</source>
        <translation>Slovakia - Hydrography</translation>
    </message>
    <message>
        <source>vodstvo</source>
        <translation>hydrography</translation>
    </message>
    <message>
        <source>Slovensko - Vegetácia</source>
        <translation>Slovakia - Vegetation</translation>
    </message>
    <message>
        <source>vegetácia</source>
        <translation>vegetation</translation>
    </message>
    <message>
        <source>Slovensko - Povrch</source>
        <translation>Slovakia - Surface</translation>
    </message>
    <message>
        <source>povrch</source>
        <translation>surface</translation>
    </message>
    <message>
        <source>Slovensko - Digitálny model reliéfu</source>
        <translation>Slovakia - Digital elevation model</translation>
    </message>
    <message>
        <source>Zobrazenie digitálneho modelu terénu územia Slovenskej republiky</source>
        <translation>Digital terrain model of the Slovak Republic</translation>
    </message>
    <message>
        <source>Slovensko - Katastrálna mapa</source>
        <translation>Slovakia - Cadastral map</translation>
    </message>
    <message>
        <source>Katastrálna mapa</source>
        <translation>Cadastral map</translation>
    </message>
    <message>
        <source>Slovensko - Katastrálna mapa inverzná</source>
        <translation>Slovakia - Cadastral map, inverse</translation>
    </message>
    <message>
        <source>Katastrálna mapa v symbolike pre ortofotomapu</source>
        <translation>Cadastral map in symbols for use over an orthophoto map</translation>
    </message>
    <message>
        <source>WMS - podklady z webové mapové služby</source>
        <translation>WMS - backgrounds from a web map service</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Připojit podklady ze zadaného serveru</source>
        <translation>Connect the backgrounds of the server given</translation>
    </message>
    <message>
        <source>Použít doporučený server</source>
        <translation>Use suggested server</translation>
    </message>
    <message>
        <source>Smazat vyrovnávací paměť</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Smazat celou vyrovnávací paměť zadaného serveru  (podklady se načtou znovu v aktuální podobě)</source>
        <translation>Clear the whole cache of the server given  (the backgrounds are loaded again as they are now)</translation>
    </message>
    <message>
        <source>Přidat server...</source>
        <translation>Add server...</translation>
    </message>
    <message>
        <source>Přidat do seznamu nový WMS server - můžete tak seznam rozšířit o vlastní WMS servery, které najdete na internetu</source>
        <translation>Add a new WMS server to the list - so you can extend the list with your own WMS servers found on the internet</translation>
    </message>
    <message>
        <source>Odebrat server</source>
        <translation>Remove server</translation>
    </message>
    <message>
        <source>Odebrat WMS server, který jste do seznamu ručně přidali</source>
        <translation>Remove a WMS server you added to the list by hand</translation>
    </message>
    <message>
        <source>Upravit server...</source>
        <translation>Edit server...</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat informace do schránky</source>
        <translation>Copy the information to the clipboard</translation>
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
        <source>Adresu serveru můžete zadat ručně, nebo vybrat některý z doporučených serverů uvedených níže. Nové WMS servery často najdete na webových stránkách krajských úřadů, měst, různých státních institucí apod. Pro vyhledávání můžete zadat i dotaz do internetového prohlížeče, např. pro nalezení zmínek o WMS na stránkách středočeského kraje pomocí Google takto: WMS Středočeský kraj</source>
        <translation>Type the server&apos;s address or pick one of the suggested servers below. New WMS servers can often be found on the websites of regional authorities, towns, state institutions etc. You can also search in a web browser, e.g. for mentions of WMS on the Central Bohemian Region&apos;s pages with Google like this: WMS Středočeský kraj</translation>
    </message>
    <message>
        <source>Doporučené WMS servery:</source>
        <translation>Suggested WMS servers:</translation>
    </message>
    <message>
        <source>Poznámky k doporučenému serveru:</source>
        <translation>Notes on the suggested server:</translation>
    </message>
    <message>
        <source>&amp;Adresa serveru:</source>
        <translation>Server &amp;address:</translation>
    </message>
    <message>
        <source>WMS server</source>
        <translation>WMS server</translation>
    </message>
    <message>
        <source>Využití vyrovnávací paměti</source>
        <translation>Use of the cache</translation>
    </message>
    <message>
        <source>Vyrovnávací paměť umožňuje mnohem rychlejší zobrazení podkladů, případně zobrazení již načtených podkladů i ve chvíli, kdy není k dispozici připojení k internetu. Zadejte, jak dlouho po prvním načtení podkladů smí podklady ve vyrovnávací paměti zůstat (u podkladů, které se často mění a rychle zastarávají, zadejte menší hodnoty).</source>
        <translation>The cache shows the backgrounds much faster and shows backgrounds already loaded even without an internet connection. Enter how long after their first loading the backgrounds may stay in the cache (enter smaller values for backgrounds that change often and soon become outdated).</translation>
    </message>
    <message>
        <source>Platnost podkladů, pokud je připojení k internetu k dispozici [dní]:</source>
        <translation>Backgrounds valid while connected to the internet [days]:</translation>
    </message>
    <message>
        <source>Platnost podkladů bez připojení k internetu [dní]:</source>
        <translation>Backgrounds valid without an internet connection [days]:</translation>
    </message>
    <message>
        <source>Formát mapových podkladů</source>
        <translation>Format of the map backgrounds</translation>
    </message>
    <message>
        <source>Formát JPEG se hodí zejména na ortofotomapy, staré vojenské mapy apod. PNG je výhodnější na průhledné mapy (katastr apod.). Je možné použít jeden neprůhledný podklad a přes něj zobrazit několik dalších, průhledných podkladů (ty pak musí být v PNG).</source>
        <translation>JPEG suits orthophoto maps, old military maps etc. best. PNG is better for transparent maps (cadastre etc.). You can use one opaque background and show several transparent backgrounds over it (these must then be PNG).</translation>
    </message>
    <message>
        <source>vybrat automaticky (průhledné vrstvy PNG, neprůhledné vrstvy JPEG)</source>
        <translation>choose automatically (transparent layers PNG, opaque layers JPEG)</translation>
    </message>
    <message>
        <source>použít formát PNG (bezeztrátová komprese - vhodné na kresby; umí průhlednost)</source>
        <translation>use PNG (lossless compression - suits drawings; supports transparency)</translation>
    </message>
    <message>
        <source>použít formát JPEG (ztrátová komprese - vhodné na fotografie; neumí průhlednost)</source>
        <translation>use JPEG (lossy compression - suits photographs; no transparency)</translation>
    </message>
    <message>
        <source>Oprava proporcí</source>
        <translation>Proportion correction</translation>
    </message>
    <message>
        <source>Některé servery v rozporu s WMS specifikací nedokáží poskytnout podklady v požadovaném rozměru. Jestliže se v obraze některé části opakují nad sebou, zapněte zde opravu proporcí (na úkor kvality se pokusíme obrázek roztáhnout do správné velikosti).</source>
        <translation>Some servers, against the WMS specification, cannot deliver backgrounds in the size requested. If parts of the image repeat one above another, switch the proportion correction on here (the image is then stretched to the right size at some cost in quality).</translation>
    </message>
    <message>
        <source>Opravit proporce podkladů</source>
        <translation>Correct the proportions of the backgrounds</translation>
    </message>
    <message>
        <source>Úprava jasu</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Ztmavit...</source>
        <translation>Darker...</translation>
    </message>
    <message>
        <source>Zesvětlit...</source>
        <translation>Lighter...</translation>
    </message>
    <message>
        <source>Jas:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Krytí</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Upřesnění</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>WMS server:</source>
        <translation>WMS server:</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Kontakt:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Formát dat:</source>
        <translation>Data format:</translation>
    </message>
    <message>
        <source>Souřadnicový systém:</source>
        <translation>Coordinate system:</translation>
    </message>
    <message>
        <source>Informace o serveru</source>
        <translation>Server information</translation>
    </message>
    <message>
        <source>Podklady poskytované serverem jsou zpravidla rozděleny do vrstev. Vyberte, které vrstvy chcete zobrazit. Vrstvy mohou být uspořádané hierarchicky - zapnutím vrstvy se automaticky zapnou všechny vnořené vrstvy. Některé vrstvy mohou být určeny jen pro vytvoření kategorií a nejdou zapnout, pak je třeba zapínat vnořené vrstvy.</source>
        <translation>The backgrounds a server provides are usually divided into layers. Choose the layers you want to show. Layers may be arranged in a hierarchy - switching a layer on switches on all the layers nested in it. Some layers serve only as categories and cannot be switched on; switch on their nested layers instead.</translation>
    </message>
    <message>
        <source>Najít:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Zrušit označení</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Obrátit označení</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Hledaný název vrstvy (F4)</source>
        <translation>Layer name to find (F4)</translation>
    </message>
    <message>
        <source>Vrstvy</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Opravdu chcete WMS server &quot;%0:s&quot; (%1:s) odebrat ze seznamu?</source>
        <translation>Do you really want to remove the WMS server &quot;%0:s&quot; (%1:s) from the list?</translation>
    </message>
    <message>
        <source>Opravdu chcete vyprázdnit vyrovnávací paměť pro server %s? (Podklady se pak v případě potřeby ze serveru načtou znovu, v aktuální verzi.)</source>
        <translation>Do you really want to clear the cache of the server %s? (The backgrounds are then loaded from the server again when needed, in their current version.)</translation>
    </message>
    <message>
        <source>Vyprázdnění vyrovnávací paměti dokončeno. Počet odstraněných položek: %d.</source>
        <translation>Cache cleared. Number of items removed: %d.</translation>
    </message>
</context>
<context>
    <name>oVysadby</name>
    <message>
        <source>Spon je špatně zadaný (%.2n m). Zadejte spon větší než 0.</source>
        <translation>The spacing is wrong (%.2n m). Enter a spacing greater than 0.</translation>
    </message>
</context>
<context>
    <name>oZavlahy</name>
    <message>
        <source>Napište nebo vyberte název sekce</source>
        <translation>Type or pick the name of the section</translation>
    </message>
    <message>
        <source>Zapněte, pokud chcete mít možnost ručně umístit popisek na výkrese; v opačném případě je popisek umístěn automaticky</source>
        <translation>Switch on to place the label on the drawing by hand; otherwise it is placed automatically</translation>
    </message>
    <message>
        <source>Potlačit vynášecí čáru u popisku</source>
        <translation>Hide the label&apos;s leader line</translation>
    </message>
    <message>
        <source>Nepodtrhávat popisek</source>
        <translation>Do not underline the label</translation>
    </message>
    <message>
        <source>Pokud nechcete u tohoto prvku zobrazovat popisek, volbu vypněte</source>
        <translation>Switch off to show no label for this element</translation>
    </message>
</context>
<context>
    <name>tUhlovyKotouc</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
