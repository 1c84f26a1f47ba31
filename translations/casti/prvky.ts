<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Cesta</name>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>DruhyCar</name>
    <message>
        <source>Základní čáry</source>
        <translation>Basic lines</translation>
    </message>
    <message>
        <source>Čárkovaná 1:1 __ __ __ __</source>
        <translation>Dashed 1:1 __ __ __ __</translation>
    </message>
    <message>
        <source>Čárkovaná 2:1 ____ ____ ____</source>
        <translation>Dashed 2:1 ____ ____ ____</translation>
    </message>
    <message>
        <source>Čárkovaná 4:1 ________ ________</source>
        <translation>Dashed 4:1 ________ ________</translation>
    </message>
    <message>
        <source>Čárkovaná dlouhá a krátká ____ __ ____ __</source>
        <translation>Dashed long and short ____ __ ____ __</translation>
    </message>
    <message>
        <source>Čárkovaná dlouhá a dvě krátké ____ __ __ ____</source>
        <translation>Dashed long and two short ____ __ __ ____</translation>
    </message>
    <message>
        <source>Přerušovaná 2:3 __   __   __   __</source>
        <translation>Broken 2:3 __   __   __   __</translation>
    </message>
    <message>
        <source>Čerchovaná ____ . ____ . ____</source>
        <translation>Dash-dot ____ . ____ . ____</translation>
    </message>
    <message>
        <source>Čerchovaná poloviční __ . __ . __ . __</source>
        <translation>Dash-dot half __ . __ . __ . __</translation>
    </message>
    <message>
        <source>Čerchovaná dvojnásobná ________  .  ________</source>
        <translation>Dash-dot double ________  .  ________</translation>
    </message>
    <message>
        <source>Dvakrát čerchovaná ____ . . ____ . . ____</source>
        <translation>Dash-dot-dot ____ . . ____ . . ____</translation>
    </message>
    <message>
        <source>Dvakrát čerchovaná poloviční __ . . __ . . __</source>
        <translation>Dash-dot-dot half __ . . __ . . __</translation>
    </message>
    <message>
        <source>Dvakrát čerchovaná dvojnásobná ________  .  .  ________</source>
        <translation>Dash-dot-dot double ________  .  .  ________</translation>
    </message>
    <message>
        <source>Třikrát čerchovaná ____ . . . ____ . . . ____</source>
        <translation>Dash-triple-dot ____ . . . ____ . . . ____</translation>
    </message>
    <message>
        <source>Třikrát čerchovaná poloviční __ . . . __ . . . __</source>
        <translation>Dash-triple-dot half __ . . . __ . . . __</translation>
    </message>
    <message>
        <source>Třikrát čerchovaná dvojnásobná ________  .  .  .  ________</source>
        <translation>Dash-triple-dot double ________  .  .  .  ________</translation>
    </message>
    <message>
        <source>Tečkovaná . . . . . . . . . . . .</source>
        <translation>Dotted . . . . . . . . . . . .</translation>
    </message>
</context>
<context>
    <name>IngSite</name>
    <message>
        <source>Vodovod</source>
        <translation>Water main</translation>
    </message>
    <message>
        <source>Kanalizace</source>
        <translation>Sewer</translation>
    </message>
    <message>
        <source>Plynovod</source>
        <translation>Gas pipe</translation>
    </message>
    <message>
        <source>Elektrické vedení</source>
        <translation>Power line</translation>
    </message>
    <message>
        <source>Sdělovací vedení</source>
        <translation>Telecom line</translation>
    </message>
    <message>
        <source>Teplovod</source>
        <translation>Heating pipe</translation>
    </message>
    <message>
        <source>Drenážní potrubí</source>
        <translation>Drainage pipe</translation>
    </message>
</context>
<context>
    <name>KodyPrvku</name>
    <message>
        <source>Rostlina</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Odpadkový koš</source>
        <translation>Litter bin</translation>
    </message>
    <message>
        <source>Lampa, osvětlení</source>
        <translation>Lamp, lighting</translation>
    </message>
    <message>
        <source>Lavička</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Stavba</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Pískoviště</source>
        <translation>Sandpit</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Popisové pole</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Jezírko</source>
        <translation>Pond</translation>
    </message>
    <message>
        <source>Kašna, fontána</source>
        <translation>Fountain</translation>
    </message>
    <message>
        <source>Severka</source>
        <translation>North arrow</translation>
    </message>
    <message>
        <source>Křižovatka</source>
        <translation>Junction</translation>
    </message>
    <message>
        <source>Kolotoč</source>
        <translation>Roundabout</translation>
    </message>
    <message>
        <source>Houpačka</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Prolézačka</source>
        <translation>Climbing frame</translation>
    </message>
    <message>
        <source>Skupinová výsadba</source>
        <translation>Group planting</translation>
    </message>
    <message>
        <source>Sítě technického vybavení</source>
        <translation>Utility networks</translation>
    </message>
    <message>
        <source>Potok</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Řadová výsadba</source>
        <translation>Row planting</translation>
    </message>
    <message>
        <source>Oplocení</source>
        <translation>Fencing</translation>
    </message>
    <message>
        <source>Květinový záhon</source>
        <translation>Flower bed</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pohled v perspektivě</source>
        <translation>Perspective view</translation>
    </message>
    <message>
        <source>Měřítko na výkrese</source>
        <translation>Drawing scale</translation>
    </message>
    <message>
        <source>Altán</source>
        <translation>Gazebo</translation>
    </message>
    <message>
        <source>Pergola</source>
        <translation>Pergola</translation>
    </message>
    <message>
        <source>Treláž</source>
        <translation>Trellis</translation>
    </message>
    <message>
        <source>Hranice pozemku</source>
        <translation>Plot boundary</translation>
    </message>
    <message>
        <source>Zpevněná plocha</source>
        <translation>Paved area</translation>
    </message>
    <message>
        <source>Jiná stavba</source>
        <translation>Other structure</translation>
    </message>
    <message>
        <source>Palisáda</source>
        <translation>Palisade</translation>
    </message>
    <message>
        <source>Plot s podezdívkou</source>
        <translation>Fence on a plinth</translation>
    </message>
    <message>
        <source>Zídka</source>
        <translation>Low wall</translation>
    </message>
    <message>
        <source>Bazén</source>
        <translation>Swimming pool</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Pohled v axonometrii</source>
        <translation>Axonometric view</translation>
    </message>
    <message>
        <source>Můstek, lávka</source>
        <translation>Bridge, footbridge</translation>
    </message>
    <message>
        <source>Schody</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Měřická přímka</source>
        <translation>Survey line</translation>
    </message>
    <message>
        <source>Sušák na prádlo</source>
        <translation>Washing line</translation>
    </message>
    <message>
        <source>Kóta na výkrese</source>
        <translation>Drawing dimension</translation>
    </message>
    <message>
        <source>Vložený obrázek</source>
        <translation>Inserted picture</translation>
    </message>
    <message>
        <source>Soliterní květina</source>
        <translation>Solitary flower</translation>
    </message>
    <message>
        <source>Slunečník</source>
        <translation>Parasol</translation>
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
        <translation>Pipe connector</translation>
    </message>
    <message>
        <source>Praporek</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Obrázek v prostorovém zobrazení</source>
        <translation>Picture in the 3D view</translation>
    </message>
    <message>
        <source>Seznam rostlin použitých v projektu</source>
        <translation>List of plants used in the project</translation>
    </message>
    <message>
        <source>Průřez terénem</source>
        <translation>Terrain section</translation>
    </message>
    <message>
        <source>Herní prvky - Saternus</source>
        <translation>Play equipment - Saternus</translation>
    </message>
    <message>
        <source>Připojený podklad SHP (shape file)</source>
        <translation>Attached SHP background (shapefile)</translation>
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
        <source>Křivka</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Herní prvky - Herold</source>
        <translation>Play equipment - Herold</translation>
    </message>
    <message>
        <source>Kruhový oblouk</source>
        <translation>Circular arc</translation>
    </message>
    <message>
        <source>Oblouk pro rostliny</source>
        <translation>Plant arc</translation>
    </message>
    <message>
        <source>Šrafování svahu</source>
        <translation>Slope hatching</translation>
    </message>
    <message>
        <source>Oblast pro tisk (nepravidelná)</source>
        <translation>Print area (irregular)</translation>
    </message>
    <message>
        <source>3D pohled v rozvržení tisku</source>
        <translation>3D view in print layout</translation>
    </message>
    <message>
        <source>Umístění oblasti pro tisk</source>
        <translation>Print area placement</translation>
    </message>
    <message>
        <source>Oblast pro tisk</source>
        <translation>Print area</translation>
    </message>
    <message>
        <source>Bod terénu</source>
        <translation>Terrain point</translation>
    </message>
    <message>
        <source>Úsečka terénu</source>
        <translation>Terrain segment</translation>
    </message>
</context>
<context>
    <name>Kvetina</name>
    <message>
        <source>kvete: %s</source>
        <translation>flowers: %s</translation>
    </message>
</context>
<context>
    <name>LegendaRostlin</name>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Vědecký název rostliny</source>
        <translation>Scientific plant name</translation>
    </message>
    <message>
        <source>Národní název rostliny</source>
        <translation>Common plant name</translation>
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
        <source>Celkový součet:</source>
        <translation>Grand total:</translation>
    </message>
</context>
<context>
    <name>NazvyKategorii</name>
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
        <source>Odstraněná dřevina</source>
        <translation>Removed woody plant</translation>
    </message>
    <message>
        <source>Chybně umístěná rostlina</source>
        <translation>Misplaced plant</translation>
    </message>
    <message>
        <source>Odpadkový koš</source>
        <translation>Litter bin</translation>
    </message>
    <message>
        <source>Lampa, osvětlení</source>
        <translation>Lamp, lighting</translation>
    </message>
    <message>
        <source>Lavička</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Stavba</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Pískoviště</source>
        <translation>Sandpit</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Vodní plocha</source>
        <translation>Water surface</translation>
    </message>
    <message>
        <source>Vodní stavba</source>
        <translation>Water feature</translation>
    </message>
    <message>
        <source>Severka</source>
        <translation>North arrow</translation>
    </message>
    <message>
        <source>Křižovatka</source>
        <translation>Junction</translation>
    </message>
    <message>
        <source>Kolotoč</source>
        <translation>Roundabout</translation>
    </message>
    <message>
        <source>Houpačka</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Prolézačka</source>
        <translation>Climbing frame</translation>
    </message>
    <message>
        <source>Potok</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Oplocení</source>
        <translation>Fencing</translation>
    </message>
    <message>
        <source>Květiny, nové</source>
        <translation>Flowers, new</translation>
    </message>
    <message>
        <source>Pohled na výsadbu</source>
        <translation>Planting view</translation>
    </message>
    <message>
        <source>Měřítko na výkrese</source>
        <translation>Drawing scale</translation>
    </message>
    <message>
        <source>Zahradní altán</source>
        <translation>Garden gazebo</translation>
    </message>
    <message>
        <source>Pergola</source>
        <translation>Pergola</translation>
    </message>
    <message>
        <source>Treláž</source>
        <translation>Trellis</translation>
    </message>
    <message>
        <source>Hranice pozemku</source>
        <translation>Plot boundary</translation>
    </message>
    <message>
        <source>Zpevněná plocha</source>
        <translation>Paved area</translation>
    </message>
    <message>
        <source>Jiná stavba</source>
        <translation>Other structure</translation>
    </message>
    <message>
        <source>Palisáda</source>
        <translation>Palisade</translation>
    </message>
    <message>
        <source>Šlapákový chodník</source>
        <translation>Stepping stone path</translation>
    </message>
    <message>
        <source>Plot s podezdívkou</source>
        <translation>Fence on a plinth</translation>
    </message>
    <message>
        <source>Zídka</source>
        <translation>Low wall</translation>
    </message>
    <message>
        <source>Bazén</source>
        <translation>Swimming pool</translation>
    </message>
    <message>
        <source>Oblast tisku</source>
        <translation>Print area</translation>
    </message>
    <message>
        <source>Popisové pole</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Bod terénu</source>
        <translation>Terrain point</translation>
    </message>
    <message>
        <source>Spojovací úsečka</source>
        <translation>Connecting segment</translation>
    </message>
    <message>
        <source>Trojúhelník v terénu</source>
        <translation>Triangle in terrain</translation>
    </message>
    <message>
        <source>Připojený mapový podklad</source>
        <translation>Attached map background</translation>
    </message>
    <message>
        <source>Čára a šipka u textu</source>
        <translation>Leader line and arrow</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Pohled v tisku</source>
        <translation>View in print</translation>
    </message>
    <message>
        <source>Můstek</source>
        <translation>Footbridge</translation>
    </message>
    <message>
        <source>Schody</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Měřická přímka</source>
        <translation>Survey line</translation>
    </message>
    <message>
        <source>Sušák na prádlo</source>
        <translation>Washing line</translation>
    </message>
    <message>
        <source>Kóta</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Vložený obrázek</source>
        <translation>Inserted picture</translation>
    </message>
    <message>
        <source>Slunečník</source>
        <translation>Parasol</translation>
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
        <translation>Pipe connector</translation>
    </message>
    <message>
        <source>Praporek</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Obrázek ve 3D</source>
        <translation>Picture in 3D</translation>
    </message>
    <message>
        <source>Seznam rostlin</source>
        <translation>Plant list</translation>
    </message>
    <message>
        <source>Průřez terénem</source>
        <translation>Terrain section</translation>
    </message>
    <message>
        <source>Průřez terénem v tisku</source>
        <translation>Terrain section in print</translation>
    </message>
    <message>
        <source>Parcela z RÚIAN</source>
        <translation>RÚIAN parcel</translation>
    </message>
    <message>
        <source>Herní prvky Saternus</source>
        <translation>Saternus play equipment</translation>
    </message>
    <message>
        <source>Vložený podklad SHP</source>
        <translation>Inserted SHP background</translation>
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
        <source>Křivka</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Herní prvky Herold</source>
        <translation>Herold play equipment</translation>
    </message>
    <message>
        <source>Kruhový oblouk</source>
        <translation>Circular arc</translation>
    </message>
    <message>
        <source>Květiny, stávající</source>
        <translation>Flowers, existing</translation>
    </message>
    <message>
        <source>Oblouk pro rostliny</source>
        <translation>Plant arc</translation>
    </message>
    <message>
        <source>Šrafování svahu</source>
        <translation>Slope hatching</translation>
    </message>
    <message>
        <source>Rostlina</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Skupinová výsadba</source>
        <translation>Group planting</translation>
    </message>
    <message>
        <source>Sítě technického vybavení</source>
        <translation>Utility networks</translation>
    </message>
    <message>
        <source>Řadová výsadba</source>
        <translation>Row planting</translation>
    </message>
    <message>
        <source>Květinový záhon</source>
        <translation>Flower bed</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pohled - perspektiva</source>
        <translation>View - perspective</translation>
    </message>
    <message>
        <source>Pohled - axonometrie</source>
        <translation>View - axonometry</translation>
    </message>
    <message>
        <source>Květina</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Herní prvek - Saternus</source>
        <translation>Play equipment - Saternus</translation>
    </message>
    <message>
        <source>Herní prvek - Herold</source>
        <translation>Play equipment - Herold</translation>
    </message>
    <message>
        <source>Oblast pro tisk (nepravidelná)</source>
        <translation>Print area (irregular)</translation>
    </message>
    <message>
        <source>3D pohled</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Oblast pro tisk</source>
        <translation>Print area</translation>
    </message>
    <message>
        <source>Oblast pro tisk (obdélníková)</source>
        <translation>Print area (rectangular)</translation>
    </message>
    <message>
        <source>Trojúhelník terénu</source>
        <translation>Terrain triangle</translation>
    </message>
</context>
<context>
    <name>ObrazekVProjektu</name>
    <message>
        <source>Vložený obrázek ve formátu Windows Metafile se nepodařilo převést do formátu JPG nebo PNG, zobrazuje se jen jeho místo.</source>
        <translation>The inserted Windows Metafile picture could not be converted to JPG or PNG; only its place is shown.</translation>
    </message>
</context>
<context>
    <name>ObrazkyJpg</name>
    <message>
        <source>Chyba při zpracování obrázku ve formátu JPEG.</source>
        <translation>Error processing the JPEG image.</translation>
    </message>
    <message>
        <source>Obrázek je příliš velký (%1 × %2 bodů).</source>
        <translation>The image is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze načíst: %2</source>
        <translation>Cannot load the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>je to složka, ne soubor.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>není to běžný soubor, ale zařízení nebo roura.</source>
        <translation>it is not a regular file but a device or pipe.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze načíst: je větší než %2 MB.</source>
        <translation>Cannot load the file &quot;%1&quot;: it is larger than %2 MB.</translation>
    </message>
</context>
<context>
    <name>ObrazkyOstatni</name>
    <message>
        <source>Chyba při zpracování obrázku.</source>
        <translation>Error processing the image.</translation>
    </message>
    <message>
        <source>Chyba při zpracování obrázku ve formátu %1.</source>
        <translation>Error processing the %1 image.</translation>
    </message>
</context>
<context>
    <name>ObrazkyWebp</name>
    <message>
        <source>Chyba při zpracování obrázku ve formátu WebP.</source>
        <translation>Error processing the WebP image.</translation>
    </message>
    <message>
        <source>Nepodporovaný formát dat při zpracování obrázku ve formátu WebP.</source>
        <translation>Unsupported data format in the WebP image.</translation>
    </message>
</context>
<context>
    <name>Plocha0</name>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>PopisovePoleBunky</name>
    <message>
        <source>Autoriz. proj.</source>
        <translation>Auth. designer</translation>
    </message>
    <message>
        <source>Projektoval</source>
        <translation>Designed by</translation>
    </message>
    <message>
        <source>Kreslil</source>
        <translation>Drawn by</translation>
    </message>
    <message>
        <source>Kontroloval</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Okres</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Místo</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Investor</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Stavba</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Stupeň</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Zakázkové č.</source>
        <translation>Job no.</translation>
    </message>
    <message>
        <source>Archivní č.</source>
        <translation>Archive no.</translation>
    </message>
    <message>
        <source>Měřítko</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Číslo přílohy</source>
        <translation>Appendix no.</translation>
    </message>
</context>
<context>
    <name>PripojenaCesta</name>
    <message>
        <source>Poškozené napojení cesty: neplatný konec (%d).</source>
        <translation>Damaged path connection: invalid end (%d).</translation>
    </message>
</context>
<context>
    <name>PrvkySOkrajem</name>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>SrafovaniZakladni</name>
    <message>
        <source>Cihly</source>
        <translation>Bricks</translation>
    </message>
    <message>
        <source>Čtverečky a pruhy</source>
        <translation>Squares and stripes</translation>
    </message>
    <message>
        <source>Diamantový plech</source>
        <translation>Diamond plate</translation>
    </message>
    <message>
        <source>Dřevo</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Geometrické šrafy</source>
        <translation>Geometric hatches</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Písmena a číslice</source>
        <translation>Letters and digits</translation>
    </message>
    <message>
        <source>Pravoúhlé mřížky</source>
        <translation>Rectangular grids</translation>
    </message>
    <message>
        <source>Rovnoběžné čáry</source>
        <translation>Parallel lines</translation>
    </message>
    <message>
        <source>Vegetace, stromy</source>
        <translation>Vegetation, trees</translation>
    </message>
    <message>
        <source>Střešní krytina</source>
        <translation>Roofing</translation>
    </message>
    <message>
        <source>Vlnky</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Základní šrafy</source>
        <translation>Basic hatches</translation>
    </message>
    <message>
        <source>Sklo</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Zemina</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>Beton a zdivo</source>
        <translation>Concrete and masonry</translation>
    </message>
    <message>
        <source>Druhy pozemku</source>
        <translation>Land types</translation>
    </message>
    <message>
        <source>Dlažba</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>Izolace</source>
        <translation>Insulation</translation>
    </message>
</context>
<context>
    <name>StavProgramu</name>
    <message>
        <source>žádný</source>
        <translation>none</translation>
    </message>
    <message>
        <source>delší</source>
        <translation>longer</translation>
    </message>
    <message>
        <source>Vodovod</source>
        <translation>Water main</translation>
    </message>
    <message>
        <source>Kanalizace</source>
        <translation>Sewer</translation>
    </message>
    <message>
        <source>Plynovod</source>
        <translation>Gas pipe</translation>
    </message>
    <message>
        <source>Elektrické vedení</source>
        <translation>Power line</translation>
    </message>
    <message>
        <source>Sdělovací vedení</source>
        <translation>Telecom line</translation>
    </message>
    <message>
        <source>Teplovod</source>
        <translation>Heating pipe</translation>
    </message>
    <message>
        <source>Drenážní potrubí</source>
        <translation>Drainage pipe</translation>
    </message>
</context>
<context>
    <name>Textury</name>
    <message>
        <source>List</source>
        <translation>Leaf</translation>
    </message>
    <message>
        <source>Kůra</source>
        <translation>Bark</translation>
    </message>
    <message>
        <source>Dlažby a bazénové lemy - imitace dřeva</source>
        <translation>Paving and pool copings - wood imitation</translation>
    </message>
    <message>
        <source>Dlažby plošné a bazénové lemy</source>
        <translation>Slab paving and pool copings</translation>
    </message>
    <message>
        <source>Dlažby skladebné</source>
        <translation>Modular paving</translation>
    </message>
    <message>
        <source>Dlažby velkoformátové</source>
        <translation>Large-format paving</translation>
    </message>
    <message>
        <source>Sypké materiály</source>
        <translation>Loose materials</translation>
    </message>
    <message>
        <source>Písek tmavý</source>
        <translation>Sand, dark</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Voda 2</source>
        <translation>Water 2</translation>
    </message>
    <message>
        <source>Písek světlý</source>
        <translation>Sand, light</translation>
    </message>
    <message>
        <source>Vegetační prefabrikáty 1</source>
        <translation>Grass pavers 1</translation>
    </message>
    <message>
        <source>Dlažba</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>Dlažba 35</source>
        <translation>Paving 35</translation>
    </message>
    <message>
        <source>Štěrk</source>
        <translation>Gravel</translation>
    </message>
    <message>
        <source>Oblázky 01</source>
        <translation>Pebbles 01</translation>
    </message>
    <message>
        <source>Obklad 20</source>
        <translation>Cladding 20</translation>
    </message>
    <message>
        <source>Drobné dlaždice</source>
        <translation>Small tiles</translation>
    </message>
    <message>
        <source>Voda 3</source>
        <translation>Water 3</translation>
    </message>
    <message>
        <source>Sníh 1</source>
        <translation>Snow 1</translation>
    </message>
    <message>
        <source>Omítky, malty, nátěry</source>
        <translation>Renders, mortars, paints</translation>
    </message>
    <message>
        <source>Omítka 12</source>
        <translation>Render 12</translation>
    </message>
    <message>
        <source>Oblázky 04</source>
        <translation>Pebbles 04</translation>
    </message>
    <message>
        <source>Povrchy souvislé</source>
        <translation>Continuous surfaces</translation>
    </message>
    <message>
        <source>Asfalt</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Kamenné zdivo a obklad</source>
        <translation>Stone masonry and cladding</translation>
    </message>
    <message>
        <source>Obklad 19</source>
        <translation>Cladding 19</translation>
    </message>
    <message>
        <source>Cihly, zdivo, tvarovky</source>
        <translation>Bricks, masonry, blocks</translation>
    </message>
    <message>
        <source>Cihly 03</source>
        <translation>Bricks 03</translation>
    </message>
    <message>
        <source>Cihly 04</source>
        <translation>Bricks 04</translation>
    </message>
    <message>
        <source>Kameny 04</source>
        <translation>Stones 04</translation>
    </message>
    <message>
        <source>Kameny 05</source>
        <translation>Stones 05</translation>
    </message>
    <message>
        <source>Dlažba 15</source>
        <translation>Paving 15</translation>
    </message>
    <message>
        <source>Kameny 06</source>
        <translation>Stones 06</translation>
    </message>
    <message>
        <source>Obklad - dlaždice čtvercové</source>
        <translation>Cladding - square tiles</translation>
    </message>
    <message>
        <source>Obklad 13</source>
        <translation>Cladding 13</translation>
    </message>
    <message>
        <source>Obklad 14</source>
        <translation>Cladding 14</translation>
    </message>
    <message>
        <source>Obklad 15</source>
        <translation>Cladding 15</translation>
    </message>
    <message>
        <source>Obklad 16</source>
        <translation>Cladding 16</translation>
    </message>
    <message>
        <source>Obklad 17</source>
        <translation>Cladding 17</translation>
    </message>
    <message>
        <source>Obklad - dlaždice obdélníkové</source>
        <translation>Cladding - rectangular tiles</translation>
    </message>
    <message>
        <source>Obklad 18</source>
        <translation>Cladding 18</translation>
    </message>
    <message>
        <source>Dlažba 16</source>
        <translation>Paving 16</translation>
    </message>
    <message>
        <source>Dlažba 17</source>
        <translation>Paving 17</translation>
    </message>
    <message>
        <source>Dlažba 18</source>
        <translation>Paving 18</translation>
    </message>
    <message>
        <source>Dlažba 19</source>
        <translation>Paving 19</translation>
    </message>
    <message>
        <source>Dlažba 20</source>
        <translation>Paving 20</translation>
    </message>
    <message>
        <source>Dlažba 21</source>
        <translation>Paving 21</translation>
    </message>
    <message>
        <source>Dlažba 22</source>
        <translation>Paving 22</translation>
    </message>
    <message>
        <source>Dlažba 23</source>
        <translation>Paving 23</translation>
    </message>
    <message>
        <source>Dlažba 24</source>
        <translation>Paving 24</translation>
    </message>
    <message>
        <source>Kámen</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Mramor</source>
        <translation>Marble</translation>
    </message>
    <message>
        <source>Obklad 22</source>
        <translation>Cladding 22</translation>
    </message>
    <message>
        <source>Dlažba 25</source>
        <translation>Paving 25</translation>
    </message>
    <message>
        <source>Oblázky 02</source>
        <translation>Pebbles 02</translation>
    </message>
    <message>
        <source>Oblázky 03</source>
        <translation>Pebbles 03</translation>
    </message>
    <message>
        <source>Dlažba 26</source>
        <translation>Paving 26</translation>
    </message>
    <message>
        <source>Omítka 08</source>
        <translation>Render 08</translation>
    </message>
    <message>
        <source>Omítka 10</source>
        <translation>Render 10</translation>
    </message>
    <message>
        <source>Omítka 09</source>
        <translation>Render 09</translation>
    </message>
    <message>
        <source>Omítka 11</source>
        <translation>Render 11</translation>
    </message>
    <message>
        <source>Kameny 07</source>
        <translation>Stones 07</translation>
    </message>
    <message>
        <source>Kameny 08</source>
        <translation>Stones 08</translation>
    </message>
    <message>
        <source>Kameny 09</source>
        <translation>Stones 09</translation>
    </message>
    <message>
        <source>Kameny 10</source>
        <translation>Stones 10</translation>
    </message>
    <message>
        <source>Střešní krytina</source>
        <translation>Roofing</translation>
    </message>
    <message>
        <source>Krytina 07</source>
        <translation>Roofing 07</translation>
    </message>
    <message>
        <source>Krytina 08</source>
        <translation>Roofing 08</translation>
    </message>
    <message>
        <source>Krytina 09</source>
        <translation>Roofing 09</translation>
    </message>
    <message>
        <source>Krytina 10</source>
        <translation>Roofing 10</translation>
    </message>
    <message>
        <source>Krytina 11</source>
        <translation>Roofing 11</translation>
    </message>
    <message>
        <source>Krytina 12</source>
        <translation>Roofing 12</translation>
    </message>
    <message>
        <source>Krytina 13</source>
        <translation>Roofing 13</translation>
    </message>
    <message>
        <source>Krytina 14</source>
        <translation>Roofing 14</translation>
    </message>
    <message>
        <source>Krytina 15</source>
        <translation>Roofing 15</translation>
    </message>
    <message>
        <source>Břidlice</source>
        <translation>Slate</translation>
    </message>
    <message>
        <source>Dlažba 27</source>
        <translation>Paving 27</translation>
    </message>
    <message>
        <source>Trávník 2</source>
        <translation>Lawn 2</translation>
    </message>
    <message>
        <source>Umělý povrch 1</source>
        <translation>Artificial surface 1</translation>
    </message>
    <message>
        <source>Umělý povrch 2</source>
        <translation>Artificial surface 2</translation>
    </message>
    <message>
        <source>Dlažba 28</source>
        <translation>Paving 28</translation>
    </message>
    <message>
        <source>Vegetační prefabrikáty 2</source>
        <translation>Grass pavers 2</translation>
    </message>
    <message>
        <source>Vegetační prefabrikáty 3</source>
        <translation>Grass pavers 3</translation>
    </message>
    <message>
        <source>Voda 1</source>
        <translation>Water 1</translation>
    </message>
    <message>
        <source>Borka světlá</source>
        <translation>Tree bark, light</translation>
    </message>
    <message>
        <source>Dlažba 34</source>
        <translation>Paving 34</translation>
    </message>
    <message>
        <source>Obklad 23</source>
        <translation>Cladding 23</translation>
    </message>
    <message>
        <source>Dlažba 12</source>
        <translation>Paving 12</translation>
    </message>
    <message>
        <source>Dlažba 13</source>
        <translation>Paving 13</translation>
    </message>
    <message>
        <source>Dlažba 14</source>
        <translation>Paving 14</translation>
    </message>
    <message>
        <source>Dřevo</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Dřevo 03</source>
        <translation>Wood 03</translation>
    </message>
    <message>
        <source>Dřevo 04</source>
        <translation>Wood 04</translation>
    </message>
    <message>
        <source>Dřevo 05</source>
        <translation>Wood 05</translation>
    </message>
    <message>
        <source>Dřevo 06</source>
        <translation>Wood 06</translation>
    </message>
    <message>
        <source>Krytina 16</source>
        <translation>Roofing 16</translation>
    </message>
    <message>
        <source>Krytina 17</source>
        <translation>Roofing 17</translation>
    </message>
    <message>
        <source>Krytina 18</source>
        <translation>Roofing 18</translation>
    </message>
    <message>
        <source>Dlažba 29</source>
        <translation>Paving 29</translation>
    </message>
    <message>
        <source>Dlažba 30</source>
        <translation>Paving 30</translation>
    </message>
    <message>
        <source>Dlažba 31</source>
        <translation>Paving 31</translation>
    </message>
    <message>
        <source>Dlažba 32</source>
        <translation>Paving 32</translation>
    </message>
    <message>
        <source>Dlažba 33</source>
        <translation>Paving 33</translation>
    </message>
    <message>
        <source>Čedič</source>
        <translation>Basalt</translation>
    </message>
    <message>
        <source>Křemen</source>
        <translation>Quartz</translation>
    </message>
    <message>
        <source>Křemenec</source>
        <translation>Quartzite</translation>
    </message>
    <message>
        <source>Opuka</source>
        <translation>Marlstone</translation>
    </message>
    <message>
        <source>Pískovec</source>
        <translation>Sandstone</translation>
    </message>
    <message>
        <source>Pískovec s mechem</source>
        <translation>Sandstone with moss</translation>
    </message>
    <message>
        <source>Svor</source>
        <translation>Mica schist</translation>
    </message>
    <message>
        <source>Vápenec</source>
        <translation>Limestone</translation>
    </message>
    <message>
        <source>Vápenec světlý</source>
        <translation>Limestone, light</translation>
    </message>
    <message>
        <source>Borka</source>
        <translation>Tree bark</translation>
    </message>
    <message>
        <source>Listí</source>
        <translation>Leaves</translation>
    </message>
    <message>
        <source>Písek</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Štěrk drobný 1</source>
        <translation>Fine gravel 1</translation>
    </message>
    <message>
        <source>Valouny 2</source>
        <translation>Cobbles 2</translation>
    </message>
    <message>
        <source>Dřevo 01</source>
        <translation>Wood 01</translation>
    </message>
    <message>
        <source>Dřevo 02</source>
        <translation>Wood 02</translation>
    </message>
    <message>
        <source>Kov</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Ocelový rošt</source>
        <translation>Steel grating</translation>
    </message>
    <message>
        <source>Ozdobný beton 01</source>
        <translation>Decorative concrete 01</translation>
    </message>
    <message>
        <source>Ozdobný beton 02</source>
        <translation>Decorative concrete 02</translation>
    </message>
    <message>
        <source>Ozdobný beton 03</source>
        <translation>Decorative concrete 03</translation>
    </message>
    <message>
        <source>Ozdobný beton 04</source>
        <translation>Decorative concrete 04</translation>
    </message>
    <message>
        <source>Ozdobný beton 05</source>
        <translation>Decorative concrete 05</translation>
    </message>
    <message>
        <source>Sklo</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Sklo 01</source>
        <translation>Glass 01</translation>
    </message>
    <message>
        <source>Sklo 02</source>
        <translation>Glass 02</translation>
    </message>
    <message>
        <source>Sklo 03</source>
        <translation>Glass 03</translation>
    </message>
    <message>
        <source>Trávník</source>
        <translation>Lawn</translation>
    </message>
    <message>
        <source>Stěna s rostlinami</source>
        <translation>Plant-covered wall</translation>
    </message>
    <message>
        <source>Stěna s rostlinami - drobnolisté popínavky</source>
        <translation>Plant-covered wall - small-leaved climbers</translation>
    </message>
    <message>
        <source>Stěna s rostlinami - Hedera</source>
        <translation>Plant-covered wall - Hedera</translation>
    </message>
    <message>
        <source>Stěna s rostlinami - Parthenocissus</source>
        <translation>Plant-covered wall - Parthenocissus</translation>
    </message>
    <message>
        <source>Stěna s rostlinami - velkolisté popínavky</source>
        <translation>Plant-covered wall - large-leaved climbers</translation>
    </message>
    <message>
        <source>Cihlový obklad Isoflex růžový</source>
        <translation>Brick cladding Isoflex pink</translation>
    </message>
    <message>
        <source>Cihly světle šedé</source>
        <translation>Bricks, light grey</translation>
    </message>
    <message>
        <source>Kameny křemencové tmavé nepravidelné</source>
        <translation>Quartzite stones, dark irregular</translation>
    </message>
    <message>
        <source>Kameny 02</source>
        <translation>Stones 02</translation>
    </message>
    <message>
        <source>Kameny 03</source>
        <translation>Stones 03</translation>
    </message>
    <message>
        <source>Obklad 01</source>
        <translation>Cladding 01</translation>
    </message>
    <message>
        <source>Obklad 02</source>
        <translation>Cladding 02</translation>
    </message>
    <message>
        <source>Obklad 03</source>
        <translation>Cladding 03</translation>
    </message>
    <message>
        <source>Obklad 04</source>
        <translation>Cladding 04</translation>
    </message>
    <message>
        <source>Obklad 05</source>
        <translation>Cladding 05</translation>
    </message>
    <message>
        <source>Obklad 06</source>
        <translation>Cladding 06</translation>
    </message>
    <message>
        <source>Obklad 07</source>
        <translation>Cladding 07</translation>
    </message>
    <message>
        <source>Obklad 08</source>
        <translation>Cladding 08</translation>
    </message>
    <message>
        <source>Cihlový obklad tmavě červený glazovaný</source>
        <translation>Brick cladding, dark red glazed</translation>
    </message>
    <message>
        <source>Obklad 10</source>
        <translation>Cladding 10</translation>
    </message>
    <message>
        <source>Obklad 11</source>
        <translation>Cladding 11</translation>
    </message>
    <message>
        <source>Obklad 12</source>
        <translation>Cladding 12</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - růžová</source>
        <translation>Acrylic render, grooved - pink</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - perlová bílá</source>
        <translation>Acrylic render, grooved - pearl white</translation>
    </message>
    <message>
        <source>Akrylátová omítka zatíraná - irská zeleň</source>
        <translation>Acrylic render, floated - Irish green</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - hnědá srnčí</source>
        <translation>Acrylic render, grooved - fawn brown</translation>
    </message>
    <message>
        <source>Akrylátová omítka zatíraná - šedá urban</source>
        <translation>Acrylic render, floated - urban grey</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - paví zeleň</source>
        <translation>Acrylic render, grooved - peacock green</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - žlutá</source>
        <translation>Acrylic render, grooved - yellow</translation>
    </message>
    <message>
        <source>Plech 01</source>
        <translation>Sheet metal 01</translation>
    </message>
    <message>
        <source>Plech 02</source>
        <translation>Sheet metal 02</translation>
    </message>
    <message>
        <source>Krytina 01</source>
        <translation>Roofing 01</translation>
    </message>
    <message>
        <source>Krytina 02</source>
        <translation>Roofing 02</translation>
    </message>
    <message>
        <source>Krytina 03</source>
        <translation>Roofing 03</translation>
    </message>
    <message>
        <source>Krytina 04</source>
        <translation>Roofing 04</translation>
    </message>
    <message>
        <source>Krytina 05</source>
        <translation>Roofing 05</translation>
    </message>
    <message>
        <source>Krytina 06</source>
        <translation>Roofing 06</translation>
    </message>
    <message>
        <source>Dlažební kostky vápencové tmavé</source>
        <translation>Limestone setts, dark</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká Holland</source>
        <translation>Smooth interlocking concrete paving Holland</translation>
    </message>
    <message>
        <source>Dlažba 03</source>
        <translation>Paving 03</translation>
    </message>
    <message>
        <source>Dlažební kostky vápencové bílé</source>
        <translation>Limestone setts, white</translation>
    </message>
    <message>
        <source>Dlažební kostky vápencové bílé + tmavé</source>
        <translation>Limestone setts, white + dark</translation>
    </message>
    <message>
        <source>Betonová dlažba zámková - I přírodní</source>
        <translation>Interlocking concrete paving - I natural</translation>
    </message>
    <message>
        <source>Betonová dlažba zámková - I červená</source>
        <translation>Interlocking concrete paving - I red</translation>
    </message>
    <message>
        <source>Dlažba 08</source>
        <translation>Paving 08</translation>
    </message>
    <message>
        <source>Betonová dlažba zámková - Uni-Dekor přírodní</source>
        <translation>Interlocking concrete paving - Uni-Dekor natural</translation>
    </message>
    <message>
        <source>Dlažba 10</source>
        <translation>Paving 10</translation>
    </message>
    <message>
        <source>Dlažba 11</source>
        <translation>Paving 11</translation>
    </message>
    <message>
        <source>Valounová dlažba 01</source>
        <translation>Cobble paving 01</translation>
    </message>
    <message>
        <source>Zatravňovací dlažba 01</source>
        <translation>Grass paving 01</translation>
    </message>
    <message>
        <source>Křemenec 01</source>
        <translation>Quartzite 01</translation>
    </message>
    <message>
        <source>Křemenec 02</source>
        <translation>Quartzite 02</translation>
    </message>
    <message>
        <source>Křemenec 03</source>
        <translation>Quartzite 03</translation>
    </message>
    <message>
        <source>Vrstevnatý vápenec 01</source>
        <translation>Layered limestone 01</translation>
    </message>
    <message>
        <source>Plast</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Plastová konstrukce 1</source>
        <translation>Plastic structure 1</translation>
    </message>
    <message>
        <source>Plastová konstrukce 2</source>
        <translation>Plastic structure 2</translation>
    </message>
    <message>
        <source>Plastová konstrukce 3</source>
        <translation>Plastic structure 3</translation>
    </message>
    <message>
        <source>Betonové umělé kameny barevné růžově okrové</source>
        <translation>Artificial concrete stones, pinkish ochre</translation>
    </message>
    <message>
        <source>Betonové umělé kameny různobarevné barevné růžově okrové</source>
        <translation>Artificial concrete stones, multicoloured pinkish ochre</translation>
    </message>
    <message>
        <source>Betonové umělé kameny pískově žluté</source>
        <translation>Artificial concrete stones, sandy yellow</translation>
    </message>
    <message>
        <source>Tvarovky štípané - bílá</source>
        <translation>Split blocks - white</translation>
    </message>
    <message>
        <source>Mosaiková omítka čevená</source>
        <translation>Mosaic render, red</translation>
    </message>
    <message>
        <source>Cihly růžové</source>
        <translation>Bricks, pink</translation>
    </message>
    <message>
        <source>Cihly různobarevné růžové</source>
        <translation>Multicoloured bricks, pink</translation>
    </message>
    <message>
        <source>Cihly různobarevné oranžovočervené</source>
        <translation>Multicoloured bricks, orange-red</translation>
    </message>
    <message>
        <source>Dlaždice keramické obdélníkové pravidelné</source>
        <translation>Ceramic tiles, rectangular, regular</translation>
    </message>
    <message>
        <source>Dřevěná kazeta 1</source>
        <translation>Wooden panel 1</translation>
    </message>
    <message>
        <source>Dřevěná kazeta 2</source>
        <translation>Wooden panel 2</translation>
    </message>
    <message>
        <source>Hrubá malta neupravená</source>
        <translation>Coarse mortar, unfinished</translation>
    </message>
    <message>
        <source>Kameny v betonu 1</source>
        <translation>Stones in concrete 1</translation>
    </message>
    <message>
        <source>Kameny v betonu 2</source>
        <translation>Stones in concrete 2</translation>
    </message>
    <message>
        <source>Lakovaná prkna 1</source>
        <translation>Varnished boards 1</translation>
    </message>
    <message>
        <source>Lámaný andezit</source>
        <translation>Broken andesite</translation>
    </message>
    <message>
        <source>Lámaný pískovec</source>
        <translation>Broken sandstone</translation>
    </message>
    <message>
        <source>Opukové kvádry</source>
        <translation>Marlstone blocks</translation>
    </message>
    <message>
        <source>Gabionové konstrukce  - skládané kamenivo okrové</source>
        <translation>Gabions - stacked stone, ochre</translation>
    </message>
    <message>
        <source>Štípaná opuka 01</source>
        <translation>Split marlstone 01</translation>
    </message>
    <message>
        <source>Tvarovky štípané - okrové</source>
        <translation>Split blocks - ochre</translation>
    </message>
    <message>
        <source>Žulové kvádry</source>
        <translation>Granite blocks</translation>
    </message>
    <message>
        <source>Hrubý asfalt</source>
        <translation>Coarse asphalt</translation>
    </message>
    <message>
        <source>Sypaný štěrk</source>
        <translation>Loose gravel</translation>
    </message>
    <message>
        <source>Amfibolit</source>
        <translation>Amphibolite</translation>
    </message>
    <message>
        <source>Biotitická břidlice</source>
        <translation>Biotite schist</translation>
    </message>
    <message>
        <source>Biotitický migmatit</source>
        <translation>Biotite migmatite</translation>
    </message>
    <message>
        <source>Granodiorit</source>
        <translation>Granodiorite</translation>
    </message>
    <message>
        <source>Krystalický vápenec</source>
        <translation>Crystalline limestone</translation>
    </message>
    <message>
        <source>Kvarcit</source>
        <translation>Quartzite</translation>
    </message>
    <message>
        <source>Migmatit</source>
        <translation>Migmatite</translation>
    </message>
    <message>
        <source>Ortorula</source>
        <translation>Orthogneiss</translation>
    </message>
    <message>
        <source>Pararula</source>
        <translation>Paragneiss</translation>
    </message>
    <message>
        <source>Pegmatit</source>
        <translation>Pegmatite</translation>
    </message>
    <message>
        <source>Pemza</source>
        <translation>Pumice</translation>
    </message>
    <message>
        <source>Pyroxen</source>
        <translation>Pyroxene</translation>
    </message>
    <message>
        <source>Valouny 1</source>
        <translation>Cobbles 1</translation>
    </message>
    <message>
        <source>Dřevo 07</source>
        <translation>Wood 07</translation>
    </message>
    <message>
        <source>Dřevo - řezané kulatiny</source>
        <translation>Wood - sawn logs</translation>
    </message>
    <message>
        <source>Sníh 2</source>
        <translation>Snow 2</translation>
    </message>
    <message>
        <source>Cihlový obklad pískově žlutý</source>
        <translation>Brick cladding, sandy yellow</translation>
    </message>
    <message>
        <source>Kameny 11</source>
        <translation>Stones 11</translation>
    </message>
    <message>
        <source>Kameny 12</source>
        <translation>Stones 12</translation>
    </message>
    <message>
        <source>Pískovcové bloky nepravidelné</source>
        <translation>Sandstone blocks, irregular</translation>
    </message>
    <message>
        <source>Rulové bloky nepravidelné</source>
        <translation>Gneiss blocks, irregular</translation>
    </message>
    <message>
        <source>Betonové dlaždice nepravidelné barvené</source>
        <translation>Concrete tiles, irregular, coloured</translation>
    </message>
    <message>
        <source>Keramické dlaždice glazované reliéfní šedé</source>
        <translation>Ceramic tiles, glazed textured grey</translation>
    </message>
    <message>
        <source>Akrylátová omítka rýhovaná - starorůžová</source>
        <translation>Acrylic render, grooved - old rose</translation>
    </message>
    <message>
        <source>Dekorativní omítka šedá</source>
        <translation>Decorative render, grey</translation>
    </message>
    <message>
        <source>Břidlice skládaná antracitová</source>
        <translation>Stacked slate, anthracite</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - barevný mix</source>
        <translation>Slab paving, washed - colour mix</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - barevný mix</source>
        <translation>Slab paving, blasted - colour mix</translation>
    </message>
    <message>
        <source>Dlažba plošná - barevný mix</source>
        <translation>Slab paving - colour mix</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Alma hnědá 2</source>
        <translation>Slab paving, blasted - Alma brown 2</translation>
    </message>
    <message>
        <source>Alma hnědá</source>
        <translation>Alma brown</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Alma hnědá</source>
        <translation>Slab paving, blasted - Alma brown</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Alma šedá 2</source>
        <translation>Slab paving, blasted - Alma grey 2</translation>
    </message>
    <message>
        <source>Alma šedá</source>
        <translation>Alma grey</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Alma šedá</source>
        <translation>Slab paving, blasted - Alma grey</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Arktik 2</source>
        <translation>Slab paving, washed - Arktik 2</translation>
    </message>
    <message>
        <source>Arktik</source>
        <translation>Arktik</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Arktik</source>
        <translation>Slab paving, washed - Arktik</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Beáta 2</source>
        <translation>Slab paving, washed - Beáta 2</translation>
    </message>
    <message>
        <source>Beáta</source>
        <translation>Beáta</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Beáta</source>
        <translation>Slab paving, washed - Beáta</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Esence 2</source>
        <translation>Slab paving, washed - Esence 2</translation>
    </message>
    <message>
        <source>Esence</source>
        <translation>Esence</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Esence</source>
        <translation>Slab paving, washed - Esence</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Fantasy 2</source>
        <translation>Slab paving, blasted - Fantasy 2</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Fantasy</source>
        <translation>Slab paving, blasted - Fantasy</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Gabriela 2</source>
        <translation>Slab paving, washed - Gabriela 2</translation>
    </message>
    <message>
        <source>Gabriela</source>
        <translation>Gabriela</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Gabriela</source>
        <translation>Slab paving, washed - Gabriela</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Gita 2</source>
        <translation>Slab paving, washed - Gita 2</translation>
    </message>
    <message>
        <source>Gita</source>
        <translation>Gita</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Gita</source>
        <translation>Slab paving, washed - Gita</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Granex oranžová 2</source>
        <translation>Slab paving, blasted - Granex orange 2</translation>
    </message>
    <message>
        <source>Granex oranžová</source>
        <translation>Granex orange</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Granex oranžová</source>
        <translation>Slab paving, blasted - Granex orange</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Granex žlutá 2</source>
        <translation>Slab paving, blasted - Granex yellow 2</translation>
    </message>
    <message>
        <source>Granex žlutá</source>
        <translation>Granex yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Granex žlutá</source>
        <translation>Slab paving, blasted - Granex yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Karolína 2</source>
        <translation>Slab paving, washed - Karolína 2</translation>
    </message>
    <message>
        <source>Karolína</source>
        <translation>Karolína</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Karolína</source>
        <translation>Slab paving, washed - Karolína</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Kristýna 2</source>
        <translation>Slab paving, washed - Kristýna 2</translation>
    </message>
    <message>
        <source>Kristýna</source>
        <translation>Kristýna</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Kristýna</source>
        <translation>Slab paving, washed - Kristýna</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Linda 2</source>
        <translation>Slab paving, blasted - Linda 2</translation>
    </message>
    <message>
        <source>Linda</source>
        <translation>Linda</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Linda</source>
        <translation>Slab paving, blasted - Linda</translation>
    </message>
    <message>
        <source>Dlažba plošná - mramorit 2</source>
        <translation>Slab paving - marble-look 2</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - mramorit</source>
        <translation>Slab paving, washed - marble-look</translation>
    </message>
    <message>
        <source>Dlažba plošná - Nora 2</source>
        <translation>Slab paving - Nora 2</translation>
    </message>
    <message>
        <source>Nora</source>
        <translation>Nora</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Nora</source>
        <translation>Slab paving, washed - Nora</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Pamela 2</source>
        <translation>Slab paving, blasted - Pamela 2</translation>
    </message>
    <message>
        <source>Pamela</source>
        <translation>Pamela</translation>
    </message>
    <message>
        <source>Dlažba plošná tryskaná - Pamela</source>
        <translation>Slab paving, blasted - Pamela</translation>
    </message>
    <message>
        <source>Dlažba plošná reliéfní - Tamara pískovcová 2 </source>
        <translation>Slab paving, textured - Tamara sandstone 2 </translation>
    </message>
    <message>
        <source>Dlažba plošná reliéfní - Tamara pískovcová</source>
        <translation>Slab paving, textured - Tamara sandstone</translation>
    </message>
    <message>
        <source>Dlažba plošná - Rhodos Elegant</source>
        <translation>Slab paving - Rhodos Elegant</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Simona černá 2</source>
        <translation>Slab paving, washed - Simona black 2</translation>
    </message>
    <message>
        <source>Simona černá</source>
        <translation>Simona black</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Simona černá</source>
        <translation>Slab paving, washed - Simona black</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Simona žlutá 2</source>
        <translation>Slab paving, washed - Simona yellow 2</translation>
    </message>
    <message>
        <source>Simona žlutá</source>
        <translation>Simona yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Simona žlutá</source>
        <translation>Slab paving, washed - Simona yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tara písková 2</source>
        <translation>Slab paving, blasted - Tara sand 2</translation>
    </message>
    <message>
        <source>Tara písková</source>
        <translation>Tara sand</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tara písková</source>
        <translation>Slab paving, blasted - Tara sand</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tara přírodní 2</source>
        <translation>Slab paving, blasted - Tara natural 2</translation>
    </message>
    <message>
        <source>Tara přírodní</source>
        <translation>Tara natural</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tara přírodní</source>
        <translation>Slab paving, blasted - Tara natural</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Taťána pískovcová 2</source>
        <translation>Slab paving, blasted - Taťána sandstone 2</translation>
    </message>
    <message>
        <source>Taťána pískovcová</source>
        <translation>Taťána sandstone</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Taťána pískovcová</source>
        <translation>Slab paving, blasted - Taťána sandstone</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Taťána žlutá 2</source>
        <translation>Slab paving, blasted - Taťána yellow 2</translation>
    </message>
    <message>
        <source>Taťána žlutá</source>
        <translation>Taťána yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Taťána žlutá</source>
        <translation>Slab paving, blasted - Taťána yellow</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tina červená 2</source>
        <translation>Slab paving, blasted - Tina red 2</translation>
    </message>
    <message>
        <source>Tina červená</source>
        <translation>Tina red</translation>
    </message>
    <message>
        <source>Dlažba plošná  tryskaná - Tina červená</source>
        <translation>Slab paving, blasted - Tina red</translation>
    </message>
    <message>
        <source>Dlažba plošná - Vektrorit skládaný</source>
        <translation>Slab paving - Vektrorit laid</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Žaneta 2</source>
        <translation>Slab paving, washed - Žaneta 2</translation>
    </message>
    <message>
        <source>Žaneta</source>
        <translation>Žaneta</translation>
    </message>
    <message>
        <source>Dlažba plošná vymývaná - Žaneta</source>
        <translation>Slab paving, washed - Žaneta</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 1</source>
        <translation>Slab paving, laid 1</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 2</source>
        <translation>Slab paving, laid 2</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 3</source>
        <translation>Slab paving, laid 3</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 4</source>
        <translation>Slab paving, laid 4</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 5</source>
        <translation>Slab paving, laid 5</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná 6</source>
        <translation>Slab paving, laid 6</translation>
    </message>
    <message>
        <source>Dlažba plošná skládaná - kameny a cihly</source>
        <translation>Slab paving, laid - stones and bricks</translation>
    </message>
    <message>
        <source>Dlažba plošná - Řezaný travertin světlehnědý</source>
        <translation>Slab paving - sawn travertine, light brown</translation>
    </message>
    <message>
        <source>Dlaždice keramická čtvercová</source>
        <translation>Ceramic tile, square</translation>
    </message>
    <message>
        <source>Dlaždice čtvercová žulová</source>
        <translation>Granite tile, square</translation>
    </message>
    <message>
        <source>Dlaždice keramická obdélníková</source>
        <translation>Ceramic tile, rectangular</translation>
    </message>
    <message>
        <source>Dřevo - latě hnědé</source>
        <translation>Wood - battens, brown</translation>
    </message>
    <message>
        <source>Průmyslová mozaika dřevěná - mahagon</source>
        <translation>Industrial wood mosaic - mahogany</translation>
    </message>
    <message>
        <source>Průmyslová mozaika dřevěná - třešeň</source>
        <translation>Industrial wood mosaic - cherry</translation>
    </message>
    <message>
        <source>Bazalt</source>
        <translation>Basalt</translation>
    </message>
    <message>
        <source>Biotitická pararula</source>
        <translation>Biotite paragneiss</translation>
    </message>
    <message>
        <source>Gabro</source>
        <translation>Gabbro</translation>
    </message>
    <message>
        <source>Serpentinit</source>
        <translation>Serpentinite</translation>
    </message>
    <message>
        <source>Kov - kovový rošt</source>
        <translation>Metal - metal grating</translation>
    </message>
    <message>
        <source>Žula leštěná světle béžová</source>
        <translation>Polished granite, light beige</translation>
    </message>
    <message>
        <source>Dlaždice čtvercová žulová béžová</source>
        <translation>Granite tile, square, beige</translation>
    </message>
    <message>
        <source>Žula leštěná tmavě béžová</source>
        <translation>Polished granite, dark beige</translation>
    </message>
    <message>
        <source>Dlaždice čtvercová žulová tmavě béžová</source>
        <translation>Granite tile, square, dark beige</translation>
    </message>
    <message>
        <source>Křemenné valouny světlé</source>
        <translation>Quartz pebbles, light</translation>
    </message>
    <message>
        <source>Křemenné valouny šedé</source>
        <translation>Quartz pebbles, grey</translation>
    </message>
    <message>
        <source>Vápencový štěrk bílý</source>
        <translation>Limestone gravel, white</translation>
    </message>
    <message>
        <source>Vápencový štěrk červený</source>
        <translation>Limestone gravel, red</translation>
    </message>
    <message>
        <source>Omítka červená country</source>
        <translation>Render, red country</translation>
    </message>
    <message>
        <source>Bukové listí</source>
        <translation>Beech leaves</translation>
    </message>
    <message>
        <source>Prkna přírodní</source>
        <translation>Boards, natural</translation>
    </message>
    <message>
        <source>Prkna lakovaná</source>
        <translation>Boards, varnished</translation>
    </message>
    <message>
        <source>Prkna mořená</source>
        <translation>Boards, stained</translation>
    </message>
    <message>
        <source>Betonová stěna - imitace kamene šedá</source>
        <translation>Concrete wall - stone imitation, grey</translation>
    </message>
    <message>
        <source>Plastová roleta tmavá</source>
        <translation>Plastic shutter, dark</translation>
    </message>
    <message>
        <source>Plastová stěna bílá</source>
        <translation>Plastic wall, white</translation>
    </message>
    <message>
        <source>Plastová stěna zelená vícebarevná</source>
        <translation>Plastic wall, green multicoloured</translation>
    </message>
    <message>
        <source>Plastová stěna hnědá</source>
        <translation>Plastic wall, brown</translation>
    </message>
    <message>
        <source>Skleněná plocha bílá matná</source>
        <translation>Glass surface, white matt</translation>
    </message>
    <message>
        <source>Skleněné luxfery tmavé</source>
        <translation>Glass blocks, dark</translation>
    </message>
    <message>
        <source>Rostlinné štěpky</source>
        <translation>Plant chippings</translation>
    </message>
    <message>
        <source>Betonová stěna litá reliéfní šedá</source>
        <translation>Cast concrete wall, textured, grey</translation>
    </message>
    <message>
        <source>OSB deska mořená</source>
        <translation>OSB board, stained</translation>
    </message>
    <message>
        <source>OSB deska přírodní</source>
        <translation>OSB board, natural</translation>
    </message>
    <message>
        <source>Žula leštěná černo - bílá</source>
        <translation>Polished granite, black - white</translation>
    </message>
    <message>
        <source>Mramor leštěný</source>
        <translation>Polished marble</translation>
    </message>
    <message>
        <source>Tapeta imitující dřevo - olše</source>
        <translation>Wood-effect wallpaper - alder</translation>
    </message>
    <message>
        <source>Tmavý mramor leštěný</source>
        <translation>Dark marble, polished</translation>
    </message>
    <message>
        <source>Profilovaný plech šedý 1</source>
        <translation>Profiled sheet metal, grey 1</translation>
    </message>
    <message>
        <source>Profilovaný plech šedý 2</source>
        <translation>Profiled sheet metal, grey 2</translation>
    </message>
    <message>
        <source>Mosaiková omítka černá</source>
        <translation>Mosaic render, black</translation>
    </message>
    <message>
        <source>Mosaiková omítka červeno-hnědá</source>
        <translation>Mosaic render, red-brown</translation>
    </message>
    <message>
        <source>Mosaiková omítka hnědá</source>
        <translation>Mosaic render, brown</translation>
    </message>
    <message>
        <source>Mosaiková omítka šedá</source>
        <translation>Mosaic render, grey</translation>
    </message>
    <message>
        <source>Cihly York světle oranžové reliéfní</source>
        <translation>Bricks York, light orange textured</translation>
    </message>
    <message>
        <source>Cihly York tmavě červené reliéfní</source>
        <translation>Bricks York, dark red textured</translation>
    </message>
    <message>
        <source>Cihly tmavě oranžové glazované</source>
        <translation>Bricks, dark orange glazed</translation>
    </message>
    <message>
        <source>Cihly tmavě šedé</source>
        <translation>Bricks, dark grey</translation>
    </message>
    <message>
        <source>Cihly tmavě červené</source>
        <translation>Bricks, dark red</translation>
    </message>
    <message>
        <source>Cihly světle červené reliéfní</source>
        <translation>Bricks, light red textured</translation>
    </message>
    <message>
        <source>Cihly červenooranžové reliéfní</source>
        <translation>Bricks, red-orange textured</translation>
    </message>
    <message>
        <source>Cihly černé glazované</source>
        <translation>Bricks, black glazed</translation>
    </message>
    <message>
        <source>Cihly různobarevné oranžové glazované</source>
        <translation>Multicoloured bricks, orange glazed</translation>
    </message>
    <message>
        <source>Cihly různobarevné pískově oranžové glazované</source>
        <translation>Multicoloured bricks, sandy orange glazed</translation>
    </message>
    <message>
        <source>Cihly betonové oranžově růžové</source>
        <translation>Concrete bricks, orange-pink</translation>
    </message>
    <message>
        <source>Cihly glazované různobarevné</source>
        <translation>Glazed bricks, multicoloured</translation>
    </message>
    <message>
        <source>Cihly červené</source>
        <translation>Bricks, red</translation>
    </message>
    <message>
        <source>Dřevěná kazeta 3</source>
        <translation>Wooden panel 3</translation>
    </message>
    <message>
        <source>Opukové kameny skládané</source>
        <translation>Marlstone, stacked</translation>
    </message>
    <message>
        <source>Svorové bloky v betonu nepravidelné</source>
        <translation>Mica schist blocks in concrete, irregular</translation>
    </message>
    <message>
        <source>Křemenec nepravidelný různobarevný</source>
        <translation>Quartzite, irregular multicoloured</translation>
    </message>
    <message>
        <source>Obklad svor</source>
        <translation>Mica schist cladding</translation>
    </message>
    <message>
        <source>Belgické bloky</source>
        <translation>Belgian blocks</translation>
    </message>
    <message>
        <source>Skládané kameny</source>
        <translation>Stacked stones</translation>
    </message>
    <message>
        <source>Žula pravidelná tmavá</source>
        <translation>Granite, regular dark</translation>
    </message>
    <message>
        <source>Žula pravidelná tmavá 2</source>
        <translation>Granite, regular dark 2</translation>
    </message>
    <message>
        <source>Křemenec pravidelný různobarevný</source>
        <translation>Quartzite, regular multicoloured</translation>
    </message>
    <message>
        <source>Křemenec pravidelný různobarevný 2</source>
        <translation>Quartzite, regular multicoloured 2</translation>
    </message>
    <message>
        <source>Pískovcové bloky světlé</source>
        <translation>Sandstone blocks, light</translation>
    </message>
    <message>
        <source>Svorové bloky v betonu pravidelné</source>
        <translation>Mica schist blocks in concrete, regular</translation>
    </message>
    <message>
        <source>Lámaná opuka</source>
        <translation>Broken marlstone</translation>
    </message>
    <message>
        <source>Pískovcové bloky světlé v betonu</source>
        <translation>Sandstone blocks, light, in concrete</translation>
    </message>
    <message>
        <source>Tvarovky reliéfní - antracit</source>
        <translation>Textured blocks - anthracite</translation>
    </message>
    <message>
        <source>Keramické dlaždice glazované různobarevné</source>
        <translation>Ceramic tiles, glazed multicoloured</translation>
    </message>
    <message>
        <source>Kámen umělý Cronos Pizarra</source>
        <translation>Artificial stone Cronos Pizarra</translation>
    </message>
    <message>
        <source>Tvarovky štípané - melírované červené</source>
        <translation>Split blocks - mottled red</translation>
    </message>
    <message>
        <source>Keramický obklad glazovaný tmavě okrový nepravidelný</source>
        <translation>Ceramic cladding, glazed dark ochre irregular</translation>
    </message>
    <message>
        <source>Keramické dlaždice glazované šedé</source>
        <translation>Ceramic tiles, glazed grey</translation>
    </message>
    <message>
        <source>Žula leštěná</source>
        <translation>Polished granite</translation>
    </message>
    <message>
        <source>Obklad pískovcový řezaný</source>
        <translation>Sandstone cladding, sawn</translation>
    </message>
    <message>
        <source>Travertin leštěný světlehnědý</source>
        <translation>Travertine, polished light brown</translation>
    </message>
    <message>
        <source>Andezit rezavohnědý</source>
        <translation>Andesite, rusty brown</translation>
    </message>
    <message>
        <source>Andezit šedohnědý</source>
        <translation>Andesite, greyish brown</translation>
    </message>
    <message>
        <source>Betonový obklad reliéfní šedý</source>
        <translation>Concrete cladding, textured, grey</translation>
    </message>
    <message>
        <source>Opuka štípaná spárovaná</source>
        <translation>Split marlstone, pointed</translation>
    </message>
    <message>
        <source>Kámen umělý reliéfní Cronos Natural</source>
        <translation>Artificial stone, textured, Cronos Natural</translation>
    </message>
    <message>
        <source>Kámen umělý reliéfní Cronos Natural tmavý</source>
        <translation>Artificial stone, textured, Cronos Natural dark</translation>
    </message>
    <message>
        <source>Mozaika krémově červená MIX</source>
        <translation>Mosaic cream red MIX</translation>
    </message>
    <message>
        <source>Dekorativní omítka okrová žlutá</source>
        <translation>Decorative render, ochre yellow</translation>
    </message>
    <message>
        <source>Dekorativní omítka bílá</source>
        <translation>Decorative render, white</translation>
    </message>
    <message>
        <source>Tvarovky reliéfní - pískovec žlutý</source>
        <translation>Textured blocks - yellow sandstone</translation>
    </message>
    <message>
        <source>Hedera helix</source>
        <translation>Hedera helix</translation>
    </message>
    <message>
        <source>Asfaltová lepenka černá</source>
        <translation>Roofing felt, black</translation>
    </message>
    <message>
        <source>Asfaltová lepenka červená</source>
        <translation>Roofing felt, red</translation>
    </message>
    <message>
        <source>Valouny říční šedé</source>
        <translation>River cobbles, grey</translation>
    </message>
    <message>
        <source>Tvarovky betonové šedé 1</source>
        <translation>Concrete blocks, grey 1</translation>
    </message>
    <message>
        <source>Tvarovky betonové šedé 2</source>
        <translation>Concrete blocks, grey 2</translation>
    </message>
    <message>
        <source>Tvarovky štípané - bílá písková</source>
        <translation>Split blocks - sandy white</translation>
    </message>
    <message>
        <source>Tvarovky štípané - cihlová</source>
        <translation>Split blocks - brick</translation>
    </message>
    <message>
        <source>Tvarovky štípané - cihlovo-černá</source>
        <translation>Split blocks - brick-black</translation>
    </message>
    <message>
        <source>Tvarovky štípané - černá</source>
        <translation>Split blocks - black</translation>
    </message>
    <message>
        <source>Tvarovky štípané - černo-bílá</source>
        <translation>Split blocks - black-white</translation>
    </message>
    <message>
        <source>Tvarovky štípané - červená</source>
        <translation>Split blocks - red</translation>
    </message>
    <message>
        <source>Tvarovky štípané - hnědá</source>
        <translation>Split blocks - brown</translation>
    </message>
    <message>
        <source>Tvarovky štípané - okrová</source>
        <translation>Split blocks - ochre</translation>
    </message>
    <message>
        <source>Tvarovky štípané - písková</source>
        <translation>Split blocks - sand</translation>
    </message>
    <message>
        <source>Tvarovky štípané - šedá</source>
        <translation>Split blocks - grey</translation>
    </message>
    <message>
        <source>Valouny v tmavém betonu</source>
        <translation>Cobbles in dark concrete</translation>
    </message>
    <message>
        <source>Dlažba plošná reliéfní - Břidlice barevný mix</source>
        <translation>Slab paving, textured - slate colour mix</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká šedá Holland</source>
        <translation>Smooth interlocking concrete paving, grey, Holland</translation>
    </message>
    <message>
        <source>Dlažba plošná - Holland přírodní 1 </source>
        <translation>Slab paving - Holland natural 1 </translation>
    </message>
    <message>
        <source>Dlažba plošná - Holland přírodní 2</source>
        <translation>Slab paving - Holland natural 2</translation>
    </message>
    <message>
        <source>Dlažba plošná - Holland přírodní 3</source>
        <translation>Slab paving - Holland natural 3</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní 1</source>
        <translation>Slab paving - Karakum textured 1</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní 2</source>
        <translation>Slab paving - Karakum textured 2</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní 3</source>
        <translation>Slab paving - Karakum textured 3</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní 4</source>
        <translation>Slab paving - Karakum textured 4</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní červená 1</source>
        <translation>Slab paving - Karakum textured red 1</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní červená 2</source>
        <translation>Slab paving - Karakum textured red 2</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní šedá 1</source>
        <translation>Slab paving - Karakum textured grey 1</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní šedá 2</source>
        <translation>Slab paving - Karakum textured grey 2</translation>
    </message>
    <message>
        <source>Dlažba plošná - Karakum reliéfní 5</source>
        <translation>Slab paving - Karakum textured 5</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká červená Holland</source>
        <translation>Smooth interlocking concrete paving, red, Holland</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká šedočervená Holland</source>
        <translation>Smooth interlocking concrete paving, grey-red, Holland</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká žlutá Holland</source>
        <translation>Smooth interlocking concrete paving, yellow, Holland</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká žlutočervená Holland</source>
        <translation>Smooth interlocking concrete paving, yellow-red, Holland</translation>
    </message>
    <message>
        <source>Betonový obklad štípaný šedý</source>
        <translation>Concrete cladding, split, grey</translation>
    </message>
    <message>
        <source>Mozaika krémově hnědo-béžová MIX</source>
        <translation>Mosaic cream brown-beige MIX</translation>
    </message>
    <message>
        <source>Mozaika bílo-šedá MIX</source>
        <translation>Mosaic white-grey MIX</translation>
    </message>
    <message>
        <source>Kamenný koberec křemičitý Cordoba</source>
        <translation>Stone carpet, quartz, Cordoba</translation>
    </message>
    <message>
        <source>Kamenný koberec křemičitý Madrid</source>
        <translation>Stone carpet, quartz, Madrid</translation>
    </message>
    <message>
        <source>Kamenný koberec křemičitý Malaga</source>
        <translation>Stone carpet, quartz, Malaga</translation>
    </message>
    <message>
        <source>Kamenný koberec mramorový bílý</source>
        <translation>Stone carpet, marble, white</translation>
    </message>
    <message>
        <source>Kamenný koberec mramorový červený</source>
        <translation>Stone carpet, marble, red</translation>
    </message>
    <message>
        <source>Kamenný koberec mramorový hnědý</source>
        <translation>Stone carpet, marble, brown</translation>
    </message>
    <message>
        <source>Betonová dlažba Nardo</source>
        <translation>Concrete paving Nardo</translation>
    </message>
    <message>
        <source>Cihly glazované</source>
        <translation>Glazed bricks</translation>
    </message>
    <message>
        <source>Cihly dekorativní oranžové</source>
        <translation>Decorative bricks, orange</translation>
    </message>
    <message>
        <source>Cihly dekorativní růžové</source>
        <translation>Decorative bricks, pink</translation>
    </message>
    <message>
        <source>Tvarovky betonové okrové 1</source>
        <translation>Concrete blocks, ochre 1</translation>
    </message>
    <message>
        <source>Tvarovky betonové okrové 2</source>
        <translation>Concrete blocks, ochre 2</translation>
    </message>
    <message>
        <source>Tvarovky betonové bílé 1</source>
        <translation>Concrete blocks, white 1</translation>
    </message>
    <message>
        <source>Tvarovky betonové bílé 2</source>
        <translation>Concrete blocks, white 2</translation>
    </message>
    <message>
        <source>Tvarovky betonové červené 1</source>
        <translation>Concrete blocks, red 1</translation>
    </message>
    <message>
        <source>Tvarovky betonové červené 2</source>
        <translation>Concrete blocks, red 2</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká tmavě šedá Holland</source>
        <translation>Smooth interlocking concrete paving, dark grey, Holland</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká kombinace šedé Holland</source>
        <translation>Smooth interlocking concrete paving, grey mix, Holland</translation>
    </message>
    <message>
        <source>Betonová zámková dlažba hladká čtvercová Holland</source>
        <translation>Smooth interlocking concrete paving, square, Holland</translation>
    </message>
    <message>
        <source>Kámen umělý reliéfní Kalahari</source>
        <translation>Artificial stone, textured, Kalahari</translation>
    </message>
    <message>
        <source>Tvarovky štípané - barevné 2</source>
        <translation>Split blocks - coloured 2</translation>
    </message>
    <message>
        <source>Tvarovky štípané - barevné</source>
        <translation>Split blocks - coloured</translation>
    </message>
    <message>
        <source>Kámen umělý reliéfní Sahara</source>
        <translation>Artificial stone, textured, Sahara</translation>
    </message>
    <message>
        <source>Beton šedý litý</source>
        <translation>Cast concrete, grey</translation>
    </message>
    <message>
        <source>Dřevěná kazeta</source>
        <translation>Wooden panel</translation>
    </message>
    <message>
        <source>Dlaždice keramická čtvercová Barolo hnědá</source>
        <translation>Ceramic tile, square, Barolo brown</translation>
    </message>
    <message>
        <source>Dlaždice keramická čtvercová Barolo krémová</source>
        <translation>Ceramic tile, square, Barolo cream</translation>
    </message>
    <message>
        <source>Dlaždice keramická čtvercová Barolo kombinovaná</source>
        <translation>Ceramic tile, square, Barolo mixed</translation>
    </message>
    <message>
        <source>Betonový povrch</source>
        <translation>Concrete surface</translation>
    </message>
    <message>
        <source>Cihlová zeď</source>
        <translation>Brick wall</translation>
    </message>
    <message>
        <source>Corten</source>
        <translation>Corten</translation>
    </message>
    <message>
        <source>Dřevěný panel</source>
        <translation>Wood panel</translation>
    </message>
    <message>
        <source>Dřevěná prkna</source>
        <translation>Wooden boards</translation>
    </message>
    <message>
        <source>Eukalyptové dřevo</source>
        <translation>Eucalyptus wood</translation>
    </message>
    <message>
        <source>Oprýskaná prkna</source>
        <translation>Weathered boards</translation>
    </message>
    <message>
        <source>Dřevěná podlaha</source>
        <translation>Wooden floor</translation>
    </message>
    <message>
        <source>Borová spárovka</source>
        <translation>Pine panel</translation>
    </message>
    <message>
        <source>Oprýskaná dřevěná podlaha</source>
        <translation>Weathered wooden floor</translation>
    </message>
    <message>
        <source>Modře natřená prkna</source>
        <translation>Blue painted boards</translation>
    </message>
    <message>
        <source>Dřevo tmavé</source>
        <translation>Wood, dark</translation>
    </message>
    <message>
        <source>Dřevo - ořešák</source>
        <translation>Wood - walnut</translation>
    </message>
    <message>
        <source>Dřevo - dub</source>
        <translation>Wood - oak</translation>
    </message>
    <message>
        <source>Dlažební kostky</source>
        <translation>Paving setts</translation>
    </message>
    <message>
        <source>Oblázky</source>
        <translation>Pebbles</translation>
    </message>
    <message>
        <source>Omítka</source>
        <translation>Render</translation>
    </message>
    <message>
        <source>Zem</source>
        <translation>Earth</translation>
    </message>
</context>
<context>
    <name>TexturyVyrobcu</name>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; is not a valid integer.</translation>
    </message>
</context>
<context>
    <name>TovarnaPrvku</name>
    <message>
        <source>Neznámý prvek (kód: %d)</source>
        <translation>Unknown element (code: %d)</translation>
    </message>
</context>
<context>
    <name>VlozenaLegenda</name>
    <message>
        <source>Seznam rostlin v projektu je poškozený (%1: %2).</source>
        <translation>The plant list in the project is damaged (%1: %2).</translation>
    </message>
</context>
<context>
    <name>VlozeneObrazkyDat</name>
    <message>
        <source>Lidé - sedící</source>
        <translation>People - sitting</translation>
    </message>
    <message>
        <source>Lidé - stojící</source>
        <translation>People - standing</translation>
    </message>
    <message>
        <source>Zvířata</source>
        <translation>Animals</translation>
    </message>
</context>
<context>
    <name>eNeznameSifrovani</name>
    <message>
        <source>Neznámé šifrování (ID %1)</source>
        <translation>Unknown encryption (ID %1)</translation>
    </message>
</context>
<context>
    <name>tCesta</name>
    <message>
        <source>Počet šlapáků: %d</source>
        <translation>Stepping stones: %d</translation>
    </message>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tDefiniceVlastniTextury</name>
    <message>
        <source>Obrázek textury je příliš velký.</source>
        <translation>The texture image is too large.</translation>
    </message>
</context>
<context>
    <name>tDefiniceVlastnichTextur</name>
    <message>
        <source>Soubor %1 neobsahuje popis vlastních textur.</source>
        <translation>The file %1 does not contain a description of custom textures.</translation>
    </message>
</context>
<context>
    <name>tDruhyCarSeznam</name>
    <message>
        <source>Při načítání čar ze souboru %0:s došlo k chybě: %1:s.</source>
        <translation>An error occurred while loading lines from the file %0:s: %1:s.</translation>
    </message>
    <message>
        <source>Číselný kód druhu čáry %d je již přidělen.</source>
        <translation>Line type code %d is already assigned.</translation>
    </message>
</context>
<context>
    <name>tDruhyCar_Zaklad</name>
    <message>
        <source>Chybná definice druhu čáry (%s).</source>
        <translation>Invalid line type definition (%s).</translation>
    </message>
</context>
<context>
    <name>tIngSite</name>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tKamen</name>
    <message>
        <source>Výška %.2f</source>
        <translation>Height %.2f</translation>
    </message>
</context>
<context>
    <name>tKresleniKrivka</name>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tKresleniKruhovyOblouk</name>
    <message>
        <source>Poloměr: %.2n m, počáteční úhel: %.2n°, koncový úhel: %.2n°</source>
        <translation>Radius: %.2n m, start angle: %.2n°, end angle: %.2n°</translation>
    </message>
</context>
<context>
    <name>tKresleniKruznice</name>
    <message>
        <source>Poloměr: %.2n m, průměr: %.2n m</source>
        <translation>Radius: %.2n m, diameter: %.2n m</translation>
    </message>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tKresleniUsecka</name>
    <message>
        <source>Délka úsečky: %.2n m</source>
        <translation>Segment length: %.2n m</translation>
    </message>
</context>
<context>
    <name>tKrizovatka</name>
    <message>
        <source>Počet připojených cest: %d</source>
        <translation>Connected paths: %d</translation>
    </message>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tKvetina</name>
    <message>
        <source>, vykáceno</source>
        <translation>, felled</translation>
    </message>
</context>
<context>
    <name>tMerickaPrimka</name>
    <message>
        <source>Měřická přímka &quot;%1&quot;</source>
        <translation>Survey line &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Délka: %.2n m; počet bodů: %d</source>
        <translation>Length: %.2n m; points: %d</translation>
    </message>
</context>
<context>
    <name>tMeritko</name>
    <message>
        <source>Šířka %f</source>
        <translation>Width %f</translation>
    </message>
</context>
<context>
    <name>tMustek</name>
    <message>
        <source>Šířka %f, délka %f, výška oblouku %f</source>
        <translation>Width %f, length %f, arch height %f</translation>
    </message>
    <message>
        <source>Vyvýšení začátku: %f, vyvýšení konce: %f</source>
        <translation>Start elevation: %f, end elevation: %f</translation>
    </message>
</context>
<context>
    <name>tObjektTV</name>
    <message>
        <source>mulčování</source>
        <translation>mulching</translation>
    </message>
    <message>
        <source>plocha %.2n m2, objem %.3n m3</source>
        <translation>area %.2n m2, volume %.3n m3</translation>
    </message>
</context>
<context>
    <name>tObrazekVProjektu</name>
    <message>
        <source>Prosím počkejte, probíhá převod vloženého obrázku z formátu Windows Metafile do formátu JPG nebo PNG...</source>
        <translation>Please wait, converting the inserted picture from Windows Metafile to JPG or PNG...</translation>
    </message>
    <message>
        <source>Vložený obrázek (šířka %.2n, výška %.2n)</source>
        <translation>Inserted picture (width %.2n, height %.2n)</translation>
    </message>
    <message>
        <source>Vložený obrázek byl aktualizován ze souboru %s.</source>
        <translation>The inserted picture was updated from the file %s.</translation>
    </message>
</context>
<context>
    <name>tPopisovePole</name>
    <message>
        <source>Šířka %f, výška %f, natočení %d°</source>
        <translation>Width %f, height %f, rotation %d°</translation>
    </message>
</context>
<context>
    <name>tPotok</name>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tPouziteMaterialy</name>
    <message>
        <source>Naposledy použité materiály se nepodařilo uložit do souboru &quot;%s&quot;: %s</source>
        <translation>Could not save the recently used materials to the file &quot;%s&quot;: %s</translation>
    </message>
</context>
<context>
    <name>tPouziteSrafy</name>
    <message>
        <source>Nelze vytvořit soubor &quot;%s&quot;. %s</source>
        <translation>Cannot create the file &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Nelze zapsat soubor &quot;%s&quot;. %s</source>
        <translation>Cannot write the file &quot;%s&quot;. %s</translation>
    </message>
</context>
<context>
    <name>tPripojenaMapa</name>
    <message>
        <source>Rozměry %f x %f</source>
        <translation>Dimensions %f x %f</translation>
    </message>
</context>
<context>
    <name>tRadovaVysadba</name>
    <message>
        <source>délka %.2f m, %d rostlin</source>
        <translation>length %.2f m, %d plants</translation>
    </message>
</context>
<context>
    <name>tRostlina</name>
    <message>
        <source>, vykáceno</source>
        <translation>, felled</translation>
    </message>
    <message>
        <source>, porušuje ochranná pásma</source>
        <translation>, violates protection zones</translation>
    </message>
</context>
<context>
    <name>tRuianParcela</name>
    <message>
        <source>plocha %.2f m², obvod %.2f m</source>
        <translation>area %.2f m², perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tSchody</name>
    <message>
        <source>Šířka na začátku %0:f m, šířka na konci %1:f m, délka %2:f m</source>
        <translation>Width at start %0:f m, width at end %1:f m, length %2:f m</translation>
    </message>
    <message>
        <source>Výška stupně %.3f m, šířka stupnice %.3f m, počet stupňů: %d, vyvýšení začátku: %f m, vyvýšení konce: %f m</source>
        <translation>Riser %.3f m, tread %.3f m, steps: %d, start elevation: %f m, end elevation: %f m</translation>
    </message>
</context>
<context>
    <name>tSeverka</name>
    <message>
        <source>Průměr %f</source>
        <translation>Diameter %f</translation>
    </message>
</context>
<context>
    <name>tSkupina</name>
    <message>
        <source>plocha %.2f m², %d rostlin; obvod %.2f m</source>
        <translation>area %.2f m², %d plants; perimeter %.2f m</translation>
    </message>
</context>
<context>
    <name>tSrafovaniSeznam</name>
    <message>
        <source>Při načítání šraf ze souboru %0:s došlo k chybě: %1:s.</source>
        <translation>An error occurred while loading hatches from the file %0:s: %1:s.</translation>
    </message>
</context>
<context>
    <name>tSrafovaniSvahu</name>
    <message>
        <source>Dlouhé šrafy %.1f %% délky, max %.2f m, krátké šrafy %.1f %% délky, max %.2f m</source>
        <translation>Long hatches %.1f %% of length, max %.2f m, short hatches %.1f %% of length, max %.2f m</translation>
    </message>
</context>
<context>
    <name>tTextury</name>
    <message>
        <source>Index mimo rozsah (%1).</source>
        <translation>Index out of range (%1).</translation>
    </message>
    <message>
        <source>Index seznamu mimo rozsah (%1).</source>
        <translation>List index out of range (%1).</translation>
    </message>
</context>
<context>
    <name>tTexturyVyrobce</name>
    <message>
        <source>Pokus o zapsání duplicitní textury, ID = &quot;%1&quot; (%2).</source>
        <translation>Attempt to write a duplicate texture, ID = &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Chybějící textura výrobce, ID = &quot;%1&quot; (%2).</source>
        <translation>Missing manufacturer texture, ID = &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>tVlastniTexturyPouziteVProjektu</name>
    <message>
        <source>Index seznamu mimo rozsah (%1).</source>
        <translation>List index out of range (%1).</translation>
    </message>
</context>
<context>
    <name>tVlozenaLegenda</name>
    <message>
        <source>Seznam rostlin</source>
        <translation>Plant list</translation>
    </message>
    <message>
        <source>ks</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>počet částí</source>
        <translation>number of parts</translation>
    </message>
    <message>
        <source>počet sloupců</source>
        <translation>number of columns</translation>
    </message>
    <message>
        <source>počet kategorií</source>
        <translation>number of categories</translation>
    </message>
</context>
<context>
    <name>tVlozenyObrazek3D</name>
    <message>
        <source>Šířka %.2n m, výška %.2n m, nad zemí %.2n m</source>
        <translation>Width %.2n m, height %.2n m, above ground %.2n m</translation>
    </message>
    <message>
        <source>Max. úhel pozorování %.1n°</source>
        <translation>Max. viewing angle %.1n°</translation>
    </message>
</context>
<context>
    <name>tVlozenyPrvekDxf</name>
    <message>
        <source>&quot;%0:s&quot;, kód výrobku: &quot;%1:s&quot;</source>
        <translation>&quot;%0:s&quot;, product code: &quot;%1:s&quot;</translation>
    </message>
</context>
<context>
    <name>tVlozenyPrvekDxf_Herold</name>
    <message>
        <source>Herní prvky Herold - výrobce: </source>
        <translation>Herold play equipment - manufacturer: </translation>
    </message>
</context>
<context>
    <name>tVlozenyPrvekDxf_Saternus</name>
    <message>
        <source>Herní prvky Saternus - výrobce: </source>
        <translation>Saternus play equipment - manufacturer: </translation>
    </message>
</context>
<context>
    <name>tVolnyText</name>
    <message>
        <source>Text: %s</source>
        <translation>Text: %s</translation>
    </message>
</context>
<context>
    <name>tVykres</name>
    <message>
        <source>Chyba při načítání výchozího nastavení parametrů projektu (%s).</source>
        <translation>Error loading the default project settings (%s).</translation>
    </message>
</context>
<context>
    <name>tVysadba</name>
    <message>
        <source>, vykáceno</source>
        <translation>, felled</translation>
    </message>
    <message>
        <source>, porušuje ochranná pásma</source>
        <translation>, violates protection zones</translation>
    </message>
</context>
<context>
    <name>tZahon</name>
    <message>
        <source>Nezadaný taxon</source>
        <translation>No taxon entered</translation>
    </message>
    <message>
        <source>plocha %.2f m², %d rostlin; obvod %.2f m</source>
        <translation>area %.2f m², %d plants; perimeter %.2f m</translation>
    </message>
    <message>
        <source>Poškozený záhon: výška mimo rozsah</source>
        <translation>Damaged bed: height out of range</translation>
    </message>
</context>
<context>
    <name>tZavlahaPostrikovac</name>
    <message>
        <source>Šířka %.2n m, délka %.2n m</source>
        <translation>Width %.2n m, length %.2n m</translation>
    </message>
    <message>
        <source>Úhel %.2n°, poloměr %.2n m</source>
        <translation>Angle %.2n°, radius %.2n m</translation>
    </message>
</context>
<context>
    <name>tZavlahaPotrubi</name>
    <message>
        <source>Průměr potrubí: %n&quot;</source>
        <translation>Pipe diameter: %n&quot;</translation>
    </message>
    <message>
        <source>délka %.2f m</source>
        <translation>length %.2f m</translation>
    </message>
</context>
<context>
    <name>tZavlahaSpojka</name>
    <message>
        <source>Počet připojených potrubí: %d</source>
        <translation>Connected pipes: %d</translation>
    </message>
</context>
</TS>
