/*
 * Holds the built-in texture, leaf, bark and picture tables as constant arrays and loads the first
 * three into a tTextury catalogue. The tables are private to this file, so other code reads them
 * through the four span functions or receives them through NaplnVestaveneTextury. That function
 * walks the texture table three times, with the leaves, the bark and the manufacturers' textures
 * in between, so this file's rows arrive in ascending index order. Texture names and categories
 * stay as Czech source text in the tables and are translated as each row is added, so the
 * translator must be installed before the catalogue is filled. The picture table is numbered
 * separately and does not go into the catalogue.
 */
#include "resources/VestaveneTextury.h"

#include "resources/Textury.h"
#include "resources/TexturyVyrobcu.h"

#include <QCoreApplication>
#include <QString>

namespace {

// The names and categories are shown translated; the file names are the files' own.
const tVestavenaTextura Textury_[] = {
    {1, "Pisek.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Písek tmavý"), 0.64, -1},
    {2, "Voda1.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Voda 2"), 0.64, -1},
    {3, "Pisek2.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Písek světlý"), 0.64, -1},
    {4, "Dl_Trava.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Vegetační prefabrikáty 1"), 0.64, -1},
    {5, "Dl_Sikme.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 35"), 0.64, -1},
    {6, "Sterk.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Štěrk"), 0.64, -1},
    {7, "Oblazky.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Oblázky 01"), 0.64, -1},
    {8, "Mosaika.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Obklad 20"), 0.64, -1},
    {9, "Dl_Drobn.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Drobné dlaždice"), 0.64, -1},
    {10, "Voda2.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Voda 3"), 0.64, -1},
    {11, "Snih.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Sníh 1"), 0.64, -1},
    {12, "Dl_Cihly.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka 12"), 0.64, -1},
    {13, "Oblazky2.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Oblázky 04"), 0.64, -1},
    {14, "Asfalt.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Asfalt"), 0.64, -1},
    {15, "Beton.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Beton"), 0.64, -1},
    {20, "Betonové prefabrikáty A.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 19"), 0.5, -1},  // NOI18N: file name
    {21, "Cihlová zídka bílá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly 03"), 0.5, -1},  // NOI18N: file name
    {22, "Cihlová zídka červená.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly 04"), 0.5, -1},  // NOI18N: file name
    {23, "Kamenné zdivo A.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 04"), 1, -1},  // NOI18N: file name
    {24, "Kamenné zdivo B.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 05"), 0.8, -1},  // NOI18N: file name
    {25, "Kamenná dlažba.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 15"), 0.8, -1},  // NOI18N: file name
    {26, "Kamenné zdivo C.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny 06"), 0.8, -1},  // NOI18N: file name
    {27, "Keramické dlaždice A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 13"), 0.5, -1},  // NOI18N: file name
    {28, "Keramické dlaždice B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 14"), 0.5, -1},  // NOI18N: file name
    {29, "Keramické dlaždice C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 15"), 0.5, -1},  // NOI18N: file name
    {30, "Keramické dlaždice D.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 16"), 0.5, -1},  // NOI18N: file name
    {31, "Keramické dlaždice E.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 17"), 0.5, -1},  // NOI18N: file name
    {32, "Keramické dlaždice F.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Obklad 18"), 0.5, -1},  // NOI18N: file name
    {33, "Monolitický beton A.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 16"), 0.6, -1},  // NOI18N: file name
    {34, "Monolitický beton B.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 17"), 0.5, -1},  // NOI18N: file name
    {35, "Monolitický beton C.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 18"), 0.5, -1},  // NOI18N: file name
    {36, "Monolitický beton D.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 19"), 0.6, -1},  // NOI18N: file name
    {37, "Monolitický beton E.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 20"), 0.5, -1},  // NOI18N: file name
    {38, "Monolitický beton F.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 21"), 0.45, -1},  // NOI18N: file name
    {39, "Monolitický beton G.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 22"), 0.5, -1},  // NOI18N: file name
    {40, "Monolitický beton H.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 23"), 0.4, -1},  // NOI18N: file name
    {41, "Monolitický beton I.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 24"), 0.5, -1},  // NOI18N: file name
    {42, "Mramor.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Mramor"), 0.5, -1},
    {43, "Mramorové dlaždice.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Obklad 22"), 0.5, -1},  // NOI18N: file name
    {44, "Nepravidelná dlažba.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 25"), 0.4, -1},  // NOI18N: file name
    {45, "Oblázky štěrkové.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Oblázky 02"), 0.5, -1},  // NOI18N: file name
    {46, "Oblázky valounkové.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Oblázky 03"), 0.5, -1},  // NOI18N: file name
    {47, "Oblázkové dlaždice.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 26"), 0.6, -1},  // NOI18N: file name
    {48, "Omítka bílá.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka 08"), 0.4, -1},  // NOI18N: file name
    {49, "Omítka okrová.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka 10"), 0.4, -1},  // NOI18N: file name
    {50, "Omítka červená.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka 09"), 0.4, -1},  // NOI18N: file name
    {51, "Omítka žlutá.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka 11"), 0.4, -1},  // NOI18N: file name
    {52, "Pískovcové zdivo A.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 07"), 0.5, -1},  // NOI18N: file name
    {53, "Pískovcové zdivo B.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 08"), 0.5, -1},  // NOI18N: file name
    {54, "Pískovcové zdivo C.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 09"), 0.45, -1},  // NOI18N: file name
    {55, "Pískovcové zdivo D.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Kameny 10"), 0.45, -1},  // NOI18N: file name
    {56, "Střešní krytina A.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 07"), 0.6, -1},  // NOI18N: file name
    {57, "Střešní krytina B.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 08"), 0.7, -1},  // NOI18N: file name
    {58, "Střešní krytina C.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 09"), 0.7, -1},  // NOI18N: file name
    {59, "Střešní krytina D.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 10"), 0.8, -1},  // NOI18N: file name
    {60, "Střešní krytina F.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 11"), 0.8, -1},  // NOI18N: file name
    {61, "Střešní krytina E.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 12"), 0.8, -1},  // NOI18N: file name
    {62, "Střešní krytina G.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 13"), 0.8, -1},  // NOI18N: file name
    {63, "Střešní krytina H.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 14"), 0.7, -1},  // NOI18N: file name
    {64, "Střešní krytina I.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 15"), 0.7, -1},  // NOI18N: file name
    {65, "Štípaná břidlice v trávě.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Břidlice"), 0.6, -1},  // NOI18N: file name
    {66, "Štípaná opuka.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 27"), 0.9, -1},  // NOI18N: file name
    {67, "Trávník.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Trávník 2"), 0.3, -1},  // NOI18N: file name
    {68, "Umělý povrch A.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Umělý povrch 1"), 0.3, -1},  // NOI18N: file name
    {69, "Umělý povrch B.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Umělý povrch 2"), 0.3, -1},  // NOI18N: file name
    {70, "Valounová dlažba.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 28"), 0.3, -1},  // NOI18N: file name
    {71, "Vegetační prefabrikáty A.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Vegetační prefabrikáty 2"), 0.6, -1},  // NOI18N: file name
    {72, "Vegetační prefabrikáty B.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Vegetační prefabrikáty 3"), 0.6, -1},  // NOI18N: file name
    {73, "Voda.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Voda 1"), 1, -1},
    {74, "Zaborkovaný záhon.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Borka světlá"), 0.4, -1},  // NOI18N: file name
    {75, "Zámková dlažba 1.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 34"), 0.5, -1},  // NOI18N: file name
    {76, "Žulové dlaždice.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Obklad 23"), 0.4, -1},  // NOI18N: file name
    {77, "Dlažba A.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 12"), 0.2, -1},  // NOI18N: file name
    {78, "Dlažba B.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 13"), 0.2, -1},  // NOI18N: file name
    {79, "Dlažba C.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 14"), 0.2, -1},  // NOI18N: file name
    {80, "Dřevěné obklady A.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 03"), 0.3, -1},  // NOI18N: file name
    {81, "Dřevěné obklady B.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 04"), 0.3, -1},  // NOI18N: file name
    {82, "Dřevěné obklady C.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 05"), 0.3, -1},  // NOI18N: file name
    {83, "Dřevěné obklady D.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 06"), 0.3, -1},  // NOI18N: file name
    {84, "Střešní krytina J.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 16"), 0.3, -1},  // NOI18N: file name
    {85, "Střešní krytina K.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 17"), 0.3, -1},  // NOI18N: file name
    {86, "Střešní krytina L.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 18"), 1, -1},  // NOI18N: file name
    {87, "Vkládavá dlažba A.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 29"), 0.5, -1},  // NOI18N: file name
    {88, "Vkládavá dlažba B.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 30"), 0.5, -1},  // NOI18N: file name
    {89, "Vkládavá dlažba C.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 31"), 0.5, -1},  // NOI18N: file name
    {90, "Vkládavá dlažba D.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 32"), 0.5, -1},  // NOI18N: file name
    {91, "Vkládavá dlažba E.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 33"), 0.5, -1},  // NOI18N: file name
    {92, "Kámen - Čedič.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Čedič"), 1, -1},  // NOI18N: file name
    {93, "Kámen - Křemen.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Křemen"), 1, -1},  // NOI18N: file name
    {94, "Kámen - Křemenec.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Křemenec"), 1, -1},  // NOI18N: file name
    {95, "Kámen - Opuka.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Opuka"), 1, -1},  // NOI18N: file name
    {96, "Kámen - Pískovec.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pískovec"), 1, -1},  // NOI18N: file name
    {97, "Kámen - Pískovec s mechem.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pískovec s mechem"), 1, -1},  // NOI18N: file name
    {98, "Kámen - Svor.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Svor"), 1, -1},  // NOI18N: file name
    {99, "Kámen - Vápenec.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Vápenec"), 1, -1},  // NOI18N: file name
    {100, "Kámen - Vápenec světlý.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Vápenec světlý"), 1, -1},  // NOI18N: file name
    {101, "Nezpevněná plocha - Borka.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Borka"), 0.4, -1},  // NOI18N: file name
    {102, "Nezpevněná plocha - Listí.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Listí"), 0.6, -1},  // NOI18N: file name
    {103, "Nezpevněná plocha - Písek.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Písek"), 0.4, -1},  // NOI18N: file name
    {104, "Nezpevněná plocha - Štěrk drobný.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Štěrk drobný 1"), 0.4, -1},  // NOI18N: file name
    {105, "Nezpevněná plocha - Valouny.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Valouny 2"), 0.4, -1},  // NOI18N: file name
    {106, "Ostatní - Dřevo 01.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 01"), 1, -1},  // NOI18N: file name
    {107, "Ostatní - Dřevo 02.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 02"), 1, -1},  // NOI18N: file name
    {108, "Ostatní - Ocelový rošt.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Ocelový rošt"), 0.3, -1},  // NOI18N: file name
    {109, "Ostatní - Ozdobný beton 01.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Ozdobný beton 01"), 2, -1},  // NOI18N: file name
    {110, "Ostatní - Ozdobný beton 02.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Ozdobný beton 02"), 0.6, -1},  // NOI18N: file name
    {111, "Ostatní - Ozdobný beton 03.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Ozdobný beton 03"), 0.6, -1},  // NOI18N: file name
    {112, "Ostatní - Ozdobný beton 04.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Ozdobný beton 04"), 0.4, -1},  // NOI18N: file name
    {113, "Ostatní - Ozdobný beton 05.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Ozdobný beton 05"), 0.4, -1},  // NOI18N: file name
    {114, "Ostatní - Sklo 01.bmp", QT_TRANSLATE_NOOP("Textury", "Sklo"), QT_TRANSLATE_NOOP("Textury", "Sklo 01"), 1, -1},  // NOI18N: file name
    {115, "Ostatní - Sklo 02.bmp", QT_TRANSLATE_NOOP("Textury", "Sklo"), QT_TRANSLATE_NOOP("Textury", "Sklo 02"), 0.5, -1},  // NOI18N: file name
    {116, "Ostatní - Sklo 03.bmp", QT_TRANSLATE_NOOP("Textury", "Sklo"), QT_TRANSLATE_NOOP("Textury", "Sklo 03"), 0.6, -1},  // NOI18N: file name
    {117, "Ostatní - Trávník.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Trávník"), 1, -1},  // NOI18N: file name
    {118, "Stěna s rostlinami - Drobnolisté popínavky.bmp", QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami"), QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami - drobnolisté popínavky"), 0.6, -1},  // NOI18N: file name
    {119, "Stěna s rostlinami - Hedera.bmp", QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami"), QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami - Hedera"), 0.6, -1},  // NOI18N: file name
    {120, "Stěna s rostlinami - Parthenocissus.bmp", QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami"), QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami - Parthenocissus"), 0.6, -1},  // NOI18N: file name
    {121, "Stěna s rostlinami - Velkolisté popínavky.bmp", QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami"), QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami - velkolisté popínavky"), 0.6, -1},  // NOI18N: file name
    {122, "Stěna - Cihly 01.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihlový obklad Isoflex růžový"), 0.6, -1},  // NOI18N: file name
    {123, "Stěna - Cihly 02.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly světle šedé"), 0.6, -1},  // NOI18N: file name
    {124, "Stěna - Kameny 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny křemencové tmavé nepravidelné"), 0.6, -1},  // NOI18N: file name
    {125, "Stěna - Kameny 02.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny 02"), 1, -1},  // NOI18N: file name
    {126, "Stěna - Kameny 03.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny 03"), 1.2, -1},  // NOI18N: file name
    {127, "Stěna - Obklad 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 01"), 1.2, -1},  // NOI18N: file name
    {128, "Stěna - Obklad 02.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 02"), 0.9, -1},  // NOI18N: file name
    {129, "Stěna - Obklad 03.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 03"), 0.6, -1},  // NOI18N: file name
    {130, "Stěna - Obklad 04.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Obklad 04"), 1, -1},  // NOI18N: file name
    {131, "Stěna - Obklad 05.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Obklad 05"), 1, -1},  // NOI18N: file name
    {132, "Stěna - Obklad 06.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 06"), 0.6, -1},  // NOI18N: file name
    {133, "Stěna - Obklad 07.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 07"), 1.2, -1},  // NOI18N: file name
    {134, "Stěna - Obklad 08.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 08"), 1.2, -1},  // NOI18N: file name
    {135, "Stěna - Obklad 09.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihlový obklad tmavě červený glazovaný"), 0.6, -1},  // NOI18N: file name
    {136, "Stěna - Obklad 10.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Obklad 10"), 1, -1},  // NOI18N: file name
    {137, "Stěna - Obklad 11.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 11"), 1, -1},  // NOI18N: file name
    {138, "Stěna - Obklad 12.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad 12"), 1.2, -1},  // NOI18N: file name
    {139, "Stěna - Omítka 01.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - růžová"), 0.6, -1},  // NOI18N: file name
    {140, "Stěna - Omítka 02.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - perlová bílá"), 0.6, -1},  // NOI18N: file name
    {141, "Stěna - Omítka 03.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka zatíraná - irská zeleň"), 0.6, -1},  // NOI18N: file name
    {142, "Stěna - Omítka 04.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - hnědá srnčí"), 0.6, -1},  // NOI18N: file name
    {143, "Stěna - Omítka 05.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka zatíraná - šedá urban"), 0.6, -1},  // NOI18N: file name
    {144, "Stěna - Omítka 06.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - paví zeleň"), 0.6, -1},  // NOI18N: file name
    {145, "Stěna - Omítka 07.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - žlutá"), 0.6, -1},  // NOI18N: file name
    {146, "Stěna - Plech 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Plech 01"), 0.8, -1},  // NOI18N: file name
    {147, "Stěna - Plech 02.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Plech 02"), 0.8, -1},  // NOI18N: file name
    {148, "Střešní krytina - krytina 01.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 01"), 0.5, -1},  // NOI18N: file name
    {149, "Střešní krytina - krytina 02.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 02"), 0.6, -1},  // NOI18N: file name
    {150, "Střešní krytina - krytina 03.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 03"), 1.2, -1},  // NOI18N: file name
    {151, "Střešní krytina - krytina 04.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 04"), 0.6, -1},  // NOI18N: file name
    {152, "Střešní krytina - krytina 05.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 05"), 0.6, -1},  // NOI18N: file name
    {153, "Střešní krytina - krytina 06.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Krytina 06"), 1, -1},  // NOI18N: file name
    {154, "Zpevněná plocha - Dlažba 01.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažební kostky vápencové tmavé"), 0.2, -1},  // NOI18N: file name
    {155, "Zpevněná plocha - Dlažba 02.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká Holland"), 0.4, -1},  // NOI18N: file name
    {156, "Zpevněná plocha - Dlažba 03.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 03"), 0.8, -1},  // NOI18N: file name
    {157, "Zpevněná plocha - Dlažba 04.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažební kostky vápencové bílé"), 0.2, -1},  // NOI18N: file name
    {158, "Zpevněná plocha - Dlažba 05.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažební kostky vápencové bílé + tmavé"), 0.2, -1},  // NOI18N: file name
    {159, "Zpevněná plocha - Dlažba 06.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba zámková - I přírodní"), 0.8, -1},  // NOI18N: file name
    {160, "Zpevněná plocha - Dlažba 07.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba zámková - I červená"), 0.8, -1},  // NOI18N: file name
    {161, "Zpevněná plocha - Dlažba 08.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 08"), 0.6, -1},  // NOI18N: file name
    {162, "Zpevněná plocha - Dlažba 09.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba zámková - Uni-Dekor přírodní"), 0.6, -1},  // NOI18N: file name
    {163, "Zpevněná plocha - Dlažba 10.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 10"), 0.4, -1},  // NOI18N: file name
    {164, "Zpevněná plocha - Dlažba 11.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 11"), 0.4, -1},  // NOI18N: file name
    {165, "Zpevněná plocha - Valounové dlaždice 01.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Valounová dlažba 01"), 0.6, -1},  // NOI18N: file name
    {166, "Zpevněná plocha - Zatravňovací dlaždice 01.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Zatravňovací dlažba 01"), 0.4, -1},  // NOI18N: file name
    {167, "Kámen - Křemenec 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Křemenec 01"), 0.5, -1},  // NOI18N: file name
    {168, "Kámen - Křemenec 02.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Křemenec 02"), 0.5, -1},  // NOI18N: file name
    {169, "Kámen - Křemenec 03.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Křemenec 03"), 0.5, -1},  // NOI18N: file name
    {170, "Kámen - Vrstevnatý vápenec 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Vrstevnatý vápenec 01"), 1, -1},  // NOI18N: file name
    {171, "Ostatní - Plastová konstrukce 1.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová konstrukce 1"), 1, -1},  // NOI18N: file name
    {172, "Ostatní - Plastová konstrukce 2.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová konstrukce 2"), 1, -1},  // NOI18N: file name
    {173, "Ostatní - Plastová konstrukce 3.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová konstrukce 3"), 1, -1},  // NOI18N: file name
    {174, "Stěna - Barvený beton 1.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonové umělé kameny barevné růžově okrové"), 1, -1},  // NOI18N: file name
    {175, "Stěna - Barvený beton 2.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonové umělé kameny různobarevné barevné růžově okrové"), 1, -1},  // NOI18N: file name
    {176, "Stěna - Barvený beton 3.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonové umělé kameny pískově žluté"), 1, -1},  // NOI18N: file name
    {177, "Stěna - Bílý pískovec.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - bílá"), 0.6, -1},  // NOI18N: file name
    {178, "Stěna - Břizolit 1.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Mosaiková omítka čevená"), 0.6, -1},  // NOI18N: file name
    {179, "Stěna - Cihly 1.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly růžové"), 0.45, -1},  // NOI18N: file name
    {180, "Stěna - Cihly 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly různobarevné růžové"), 0.4, -1},  // NOI18N: file name
    {181, "Stěna - Cihly 3.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly různobarevné oranžovočervené"), 0.4, -1},  // NOI18N: file name
    {182, "Stěna - Dlaždice 1.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramické obdélníkové pravidelné"), 0.3, -1},  // NOI18N: file name
    {183, "Stěna - Dřevěná kazeta 1.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná kazeta 1"), 0.5, -1},  // NOI18N: file name
    {184, "Stěna - Dřevěná kazeta 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná kazeta 2"), 0.5, -1},  // NOI18N: file name
    {185, "Stěna - Hrubá malta 1.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Hrubá malta neupravená"), 0.6, -1},  // NOI18N: file name
    {186, "Stěna - Kameny v betonu 1.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny v betonu 1"), 0.6, -1},  // NOI18N: file name
    {187, "Stěna - Kameny v betonu 2.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny v betonu 2"), 0.6, -1},  // NOI18N: file name
    {188, "Stěna - Lakovaná prkna 1.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Lakovaná prkna 1"), 0.8, -1},  // NOI18N: file name
    {189, "Stěna - Lámaný andezit.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Lámaný andezit"), 1, -1},  // NOI18N: file name
    {190, "Stěna - Lámaný pískovec.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Lámaný pískovec"), 0.6, -1},  // NOI18N: file name
    {191, "Stěna - Opukové kvádry.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Opukové kvádry"), 0.3, -1},  // NOI18N: file name
    {192, "Stěna - Sypané kameny.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Gabionové konstrukce  - skládané kamenivo okrové"), 1, -1},  // NOI18N: file name
    {193, "Stěna - Štípaná opuka 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Štípaná opuka 01"), 1, -1},  // NOI18N: file name
    {194, "Stěna - Žlutý pískovec.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - okrové"), 0.4, -1},  // NOI18N: file name
    {195, "Stěna - Žulové kvádry.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Žulové kvádry"), 0.3, -1},  // NOI18N: file name
    {196, "Zpevněná plocha - Čistý beton.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Beton"), 0.2, -1},  // NOI18N: file name
    {197, "Zpevněná plocha - Dlažba 12.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 12"), 0.5, -1},  // NOI18N: file name
    {198, "Zpevněná plocha - Dlažba 13.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 13"), 0.2, -1},  // NOI18N: file name
    {199, "Zpevněná plocha - Dlažba 14.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba 14"), 0.5, -1},  // NOI18N: file name
    {200, "Zpevněná plocha - Hrubý asfalt.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Hrubý asfalt"), 0.2, -1},  // NOI18N: file name
    {201, "Zpevněná plocha - Sypaný štěrk.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Sypaný štěrk"), 0.4, -1},  // NOI18N: file name
    {303, "Kámen - Amfibolit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Amfibolit"), 0.5, -1},  // NOI18N: file name
    {304, "Kámen - Biotitická břidlice.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Biotitická břidlice"), 0.5, -1},  // NOI18N: file name
    {305, "Kámen - Biotitický migmatit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Biotitický migmatit"), 0.5, -1},  // NOI18N: file name
    {306, "Kámen - Granodiorit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Granodiorit"), 0.5, -1},  // NOI18N: file name
    {307, "Kámen - Krystalický vápenec.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Krystalický vápenec"), 0.5, -1},  // NOI18N: file name
    {308, "Kámen - Kvarcit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Kvarcit"), 0.5, -1},  // NOI18N: file name
    {309, "Kámen - Migmatit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Migmatit"), 0.5, -1},  // NOI18N: file name
    {310, "Kámen - Ortorula.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Ortorula"), 0.5, -1},  // NOI18N: file name
    {311, "Kámen - Pararula.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pararula"), 0.5, -1},  // NOI18N: file name
    {312, "Kámen - Pegmatit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pegmatit"), 0.5, -1},  // NOI18N: file name
    {313, "Kámen - Pemza.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pemza"), 0.5, -1},  // NOI18N: file name
    {314, "Kámen - Pyroxen.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Pyroxen"), 0.5, -1},  // NOI18N: file name
    {315, "Nezpevněná plocha - Štěrk 2.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Valouny 1"), 0.3, -1},  // NOI18N: file name
    {316, "Ostatní - Dřevo 07.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo 07"), 0.6, -1},  // NOI18N: file name
    {317, "Ostatní - Kulatiny.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo - řezané kulatiny"), 0.6, -1},  // NOI18N: file name
    {318, "Ostatní - Sníh 2.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Sníh 2"), 1, -1},  // NOI18N: file name
    {319, "Stěna - Cihly 4.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihlový obklad pískově žlutý"), 0.4, -1},  // NOI18N: file name
    {320, "Stěna - Kameny 11.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny 11"), 0.5, -1},  // NOI18N: file name
    {321, "Stěna - Kameny 12.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kameny 12"), 0.7, -1},  // NOI18N: file name
    {322, "Stěna - Obklad 24.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Pískovcové bloky nepravidelné"), 0.8, -1},  // NOI18N: file name
    {323, "Stěna - Obklad 25.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Rulové bloky nepravidelné"), 0.8, -1},  // NOI18N: file name
    {324, "Stěna - Obklad 26.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonové dlaždice nepravidelné barvené"), 0.6, -1},  // NOI18N: file name
    {325, "Stěna - Obklad 27.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Keramické dlaždice glazované reliéfní šedé"), 0.6, -1},  // NOI18N: file name
    {326, "Stěna - Omítka 13.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Akrylátová omítka rýhovaná - starorůžová"), 0.3, -1},  // NOI18N: file name
    {327, "Stěna - Omítka 14.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Dekorativní omítka šedá"), 0.3, -1},  // NOI18N: file name
    {328, "Břidlice skládaná antracitová.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Břidlice skládaná antracitová"), 0.6, -1},  // NOI18N: file name
    {329, "Dlažba dvoubarevná 01.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {330, "Dlažba dvoubarevná 02.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {331, "Dlažba dvoubarevná 03.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {332, "Dlažba dvoubarevná 04.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {333, "Dlažba dvoubarevná 05.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {334, "Dlažba dvoubarevná 06.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {335, "Dlažba dvoubarevná 07.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {336, "Dlažba dvoubarevná 08.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {337, "Dlažba dvoubarevná 09.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {338, "Dlažba dvoubarevná 11.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {339, "Dlažba dvoubarevná 12.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {340, "Dlažba dvoubarevná 13.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {341, "Dlažba dvoubarevná 14.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {342, "Dlažba dvoubarevná 15.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {343, "Dlažba dvoubarevná 16.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {344, "Dlažba dvoubarevná 17.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {345, "Dlažba dvoubarevná 18.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {346, "Dlažba dvoubarevná 19.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {347, "Dlažba dvoubarevná 20.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {348, "Dlažba dvoubarevná 21.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {349, "Dlažba dvoubarevná 22.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {350, "Dlažba dvoubarevná 23.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {351, "Dlažba dvoubarevná 24.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {352, "Dlažba dvoubarevná 25.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {353, "Dlažba dvoubarevná 26.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {354, "Dlažba dvoubarevná 27.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - barevný mix"), 0.6, -1},  // NOI18N: file name
    {355, "Dlažba plošná Alma hnědá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Alma hnědá 2"), 0.6, -1},  // NOI18N: file name
    {356, "Dlažba plošná Alma hnědá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Alma hnědá"), 0.3, -1},  // NOI18N: file name
    {357, "Dlažba plošná Alma hnědá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Alma hnědá"), 0.3, -1},  // NOI18N: file name
    {358, "Dlažba plošná Alma šedá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Alma šedá 2"), 0.6, -1},  // NOI18N: file name
    {359, "Dlažba plošná Alma šedá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Alma šedá"), 0.3, -1},  // NOI18N: file name
    {360, "Dlažba plošná Alma šedá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Alma šedá"), 0.3, -1},  // NOI18N: file name
    {361, "Dlažba plošná Arktik 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Arktik 2"), 0.6, -1},  // NOI18N: file name
    {362, "Dlažba plošná Arktik P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Arktik"), 0.3, -1},  // NOI18N: file name
    {363, "Dlažba plošná Arktik.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Arktik"), 0.3, -1},  // NOI18N: file name
    {364, "Dlažba plošná Beáta 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Beáta 2"), 0.6, -1},  // NOI18N: file name
    {365, "Dlažba plošná Beáta P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Beáta"), 0.3, -1},  // NOI18N: file name
    {366, "Dlažba plošná Beáta.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Beáta"), 0.3, -1},  // NOI18N: file name
    {367, "Dlažba plošná Esence 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Esence 2"), 0.6, -1},  // NOI18N: file name
    {368, "Dlažba plošná Esence P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Esence"), 0.3, -1},  // NOI18N: file name
    {369, "Dlažba plošná Esence.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Esence"), 0.3, -1},  // NOI18N: file name
    {370, "Dlažba plošná Fantasy 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Fantasy 2"), 0.6, -1},  // NOI18N: file name
    {371, "Dlažba plošná Fantasy P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Fantasy"), 0.3, -1},  // NOI18N: file name
    {372, "Dlažba plošná Fantasy.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Fantasy"), 0.3, -1},  // NOI18N: file name
    {373, "Dlažba plošná Gabriela 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Gabriela 2"), 0.6, -1},  // NOI18N: file name
    {374, "Dlažba plošná Gabriela P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Gabriela"), 0.3, -1},  // NOI18N: file name
    {375, "Dlažba plošná Gabriela.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Gabriela"), 0.3, -1},  // NOI18N: file name
    {376, "Dlažba plošná Gita 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Gita 2"), 0.6, -1},  // NOI18N: file name
    {377, "Dlažba plošná Gita P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Gita"), 0.3, -1},  // NOI18N: file name
    {378, "Dlažba plošná Gita.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Gita"), 0.3, -1},  // NOI18N: file name
    {379, "Dlažba plošná Granex oranžová 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Granex oranžová 2"), 0.6, -1},  // NOI18N: file name
    {380, "Dlažba plošná Granex oranžová P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Granex oranžová"), 0.3, -1},  // NOI18N: file name
    {381, "Dlažba plošná Granex oranžová.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Granex oranžová"), 0.3, -1},  // NOI18N: file name
    {382, "Dlažba plošná Granex žlutá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Granex žlutá 2"), 0.6, -1},  // NOI18N: file name
    {383, "Dlažba plošná Granex žlutá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Granex žlutá"), 0.3, -1},  // NOI18N: file name
    {384, "Dlažba plošná Granex žlutá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Granex žlutá"), 0.3, -1},  // NOI18N: file name
    {385, "Dlažba plošná Karolína 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Karolína 2"), 0.6, -1},  // NOI18N: file name
    {386, "Dlažba plošná Karolína P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Karolína"), 0.3, -1},  // NOI18N: file name
    {387, "Dlažba plošná Karolína.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Karolína"), 0.3, -1},  // NOI18N: file name
    {388, "Dlažba plošná Kristýna 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Kristýna 2"), 0.6, -1},  // NOI18N: file name
    {389, "Dlažba plošná Kristýna P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kristýna"), 0.3, -1},  // NOI18N: file name
    {390, "Dlažba plošná Kristýna.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Kristýna"), 0.3, -1},  // NOI18N: file name
    {391, "Dlažba plošná Linda 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Linda 2"), 0.6, -1},  // NOI18N: file name
    {392, "Dlažba plošná Linda P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Linda"), 0.3, -1},  // NOI18N: file name
    {393, "Dlažba plošná Linda.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Linda"), 0.3, -1},  // NOI18N: file name
    {394, "Dlažba plošná mramorit 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - mramorit 2"), 0.6, -1},  // NOI18N: file name
    {395, "Dlažba plošná mramorit.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - mramorit"), 0.3, -1},  // NOI18N: file name
    {396, "Dlažba plošná Nora 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Nora 2"), 0.6, -1},  // NOI18N: file name
    {397, "Dlažba plošná Nora P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Nora"), 0.3, -1},  // NOI18N: file name
    {398, "Dlažba plošná Nora.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Nora"), 0.3, -1},  // NOI18N: file name
    {399, "Dlažba plošná Pamela 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Pamela 2"), 0.6, -1},  // NOI18N: file name
    {400, "Dlažba plošná Pamela P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Pamela"), 0.3, -1},  // NOI18N: file name
    {401, "Dlažba plošná Pamela.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná tryskaná - Pamela"), 0.3, -1},  // NOI18N: file name
    {402, "Dlažba plošná pískovcová Tamara 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná reliéfní - Tamara pískovcová 2 "), 0.6, -1},  // NOI18N: file name
    {403, "Dlažba plošná pískovcová Tamara.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná reliéfní - Tamara pískovcová"), 0.3, -1},  // NOI18N: file name
    {404, "Dlažba plošná Rhodos Elegant.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Rhodos Elegant"), 0.6, -1},  // NOI18N: file name
    {405, "Dlažba plošná Simona černá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Simona černá 2"), 0.6, -1},  // NOI18N: file name
    {406, "Dlažba plošná Simona černá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Simona černá"), 0.3, -1},  // NOI18N: file name
    {407, "Dlažba plošná Simona černá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Simona černá"), 0.3, -1},  // NOI18N: file name
    {408, "Dlažba plošná Simona žlutá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Simona žlutá 2"), 0.6, -1},  // NOI18N: file name
    {409, "Dlažba plošná Simona žlutá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Simona žlutá"), 0.3, -1},  // NOI18N: file name
    {410, "Dlažba plošná Simona žlutá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Simona žlutá"), 0.3, -1},  // NOI18N: file name
    {411, "Dlažba plošná Tara písková 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tara písková 2"), 0.6, -1},  // NOI18N: file name
    {412, "Dlažba plošná Tara písková P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Tara písková"), 0.3, -1},  // NOI18N: file name
    {413, "Dlažba plošná Tara písková.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tara písková"), 0.3, -1},  // NOI18N: file name
    {414, "Dlažba plošná Tara přírodní 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tara přírodní 2"), 0.6, -1},  // NOI18N: file name
    {415, "Dlažba plošná Tara přírodní P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Tara přírodní"), 0.3, -1},  // NOI18N: file name
    {416, "Dlažba plošná Tara přírodní.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tara přírodní"), 0.3, -1},  // NOI18N: file name
    {417, "Dlažba plošná Taťána pískovcová 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Taťána pískovcová 2"), 0.6, -1},  // NOI18N: file name
    {418, "Dlažba plošná Taťána pískovcová P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Taťána pískovcová"), 0.3, -1},  // NOI18N: file name
    {419, "Dlažba plošná Taťána pískovcová.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Taťána pískovcová"), 0.3, -1},  // NOI18N: file name
    {420, "Dlažba plošná Taťána žlutá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Taťána žlutá 2"), 0.6, -1},  // NOI18N: file name
    {421, "Dlažba plošná Taťána žlutá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Taťána žlutá"), 0.3, -1},  // NOI18N: file name
    {422, "Dlažba plošná Taťána žlutá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Taťána žlutá"), 0.3, -1},  // NOI18N: file name
    {423, "Dlažba plošná Tina červená 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tina červená 2"), 0.6, -1},  // NOI18N: file name
    {424, "Dlažba plošná Tina červená P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Tina červená"), 0.3, -1},  // NOI18N: file name
    {425, "Dlažba plošná Tina červená.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná  tryskaná - Tina červená"), 0.3, -1},  // NOI18N: file name
    {426, "Dlažba plošná Vektrorit.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Vektrorit skládaný"), 0.6, -1},  // NOI18N: file name
    {427, "Dlažba plošná Žaneta 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Žaneta 2"), 0.6, -1},  // NOI18N: file name
    {428, "Dlažba plošná Žaneta P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Žaneta"), 0.3, -1},  // NOI18N: file name
    {429, "Dlažba plošná Žaneta.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná vymývaná - Žaneta"), 0.3, -1},  // NOI18N: file name
    {430, "Dlažba skládaná 1.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 1"), 0.8, -1},  // NOI18N: file name
    {431, "Dlažba skládaná 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 2"), 0.8, -1},  // NOI18N: file name
    {432, "Dlažba skládaná 3.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 3"), 0.8, -1},  // NOI18N: file name
    {433, "Dlažba skládaná 4.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 4"), 0.8, -1},  // NOI18N: file name
    {434, "Dlažba skládaná 5.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 5"), 1.6, -1},  // NOI18N: file name
    {435, "Dlažba skládaná 6.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná 6"), 1.6, -1},  // NOI18N: file name
    {436, "Dlažba skládaná 7 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná skládaná - kameny a cihly"), 1, -1},  // NOI18N: file name
    {437, "Dlažba skládaná 8 Travertin.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Řezaný travertin světlehnědý"), 0.8, -1},  // NOI18N: file name
    {438, "Dlaždice čtvercová 01 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {439, "Dlaždice čtvercová 01 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {440, "Dlaždice čtvercová 01 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {441, "Dlaždice čtvercová 02 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {442, "Dlaždice čtvercová 02 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {443, "Dlaždice čtvercová 02 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {444, "Dlaždice čtvercová 03 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {445, "Dlaždice čtvercová 03 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {446, "Dlaždice čtvercová 03 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {447, "Dlaždice čtvercová 04 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {448, "Dlaždice čtvercová 04 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {449, "Dlaždice čtvercová 04 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {450, "Dlaždice čtvercová 05 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {451, "Dlaždice čtvercová 05 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {452, "Dlaždice čtvercová 05 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {453, "Dlaždice čtvercová 06 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {454, "Dlaždice čtvercová 06 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {455, "Dlaždice čtvercová 06 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {456, "Dlaždice čtvercová 07 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {457, "Dlaždice čtvercová 07 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {458, "Dlaždice čtvercová 08 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {459, "Dlaždice čtvercová 08 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {460, "Dlaždice čtvercová 09 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {461, "Dlaždice čtvercová 09 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {462, "Dlaždice čtvercová 09 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {463, "Dlaždice čtvercová 10 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {464, "Dlaždice čtvercová 10 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {465, "Dlaždice čtvercová 10 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {466, "Dlaždice čtvercová 11 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {467, "Dlaždice čtvercová 11 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {468, "Dlaždice čtvercová 11 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {469, "Dlaždice čtvercová 12 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {470, "Dlaždice čtvercová 12 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {471, "Dlaždice čtvercová 12 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {472, "Dlaždice čtvercová 13 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {473, "Dlaždice čtvercová 13 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {474, "Dlaždice čtvercová 13 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {475, "Dlaždice čtvercová 14 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {476, "Dlaždice čtvercová 14 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {477, "Dlaždice čtvercová 14 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {478, "Dlaždice čtvercová 15 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {479, "Dlaždice čtvercová 15 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {480, "Dlaždice čtvercová 15 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {481, "Dlaždice čtvercová 16 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {482, "Dlaždice čtvercová 16 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {483, "Dlaždice čtvercová 16 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {484, "Dlaždice čtvercová 17 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {485, "Dlaždice čtvercová 17 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {486, "Dlaždice čtvercová 17 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {487, "Dlaždice čtvercová 18 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {488, "Dlaždice čtvercová 18 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {489, "Dlaždice čtvercová 20 B pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {490, "Dlaždice čtvercová 21 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {491, "Dlaždice čtvercová 21 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {492, "Dlaždice čtvercová 22 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {493, "Dlaždice čtvercová 22 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {494, "Dlaždice čtvercová 23 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {495, "Dlaždice čtvercová 24 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {496, "Dlaždice čtvercová 24 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {497, "Dlaždice čtvercová 25 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.25, -1},  // NOI18N: file name
    {498, "Dlaždice čtvercová 25 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {499, "Dlaždice čtvercová 25 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová"), 0.5, -1},  // NOI18N: file name
    {500, "Dlaždice čtvercová žulová A.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Dlaždice čtvercová žulová"), 0.3, -1},  // NOI18N: file name
    {501, "Dlaždice čtvercová žulová C.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Dlaždice čtvercová žulová"), 0.6, -1},  // NOI18N: file name
    {502, "Dlaždice obdélníková 01.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {503, "Dlaždice obdélníková 02.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {504, "Dlaždice obdélníková 03.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {505, "Dlaždice obdélníková 04.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.6, -1},  // NOI18N: file name
    {506, "Dlaždice obdélníková 05.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {507, "Dlaždice obdélníková 06.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {508, "Dlaždice obdélníková 07.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {509, "Dlaždice obdélníková 08 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {510, "Dlaždice obdélníková 08.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {511, "Dlaždice obdélníková 09.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {512, "Dlaždice obdélníková 10.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {513, "Dlaždice obdélníková 11.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {514, "Dlaždice obdélníková 12.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {515, "Dlaždice obdélníková 13.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {516, "Dlaždice obdélníková 14.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {517, "Dlaždice obdélníková 15 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.4, -1},  // NOI18N: file name
    {518, "Dlaždice obdélníková 15.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.4, -1},  // NOI18N: file name
    {519, "Dlaždice obdélníková 16 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.4, -1},  // NOI18N: file name
    {520, "Dlaždice obdélníková 16 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.4, -1},  // NOI18N: file name
    {521, "Dlaždice obdélníková 17.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {522, "Dlaždice obdélníková 18.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {523, "Dlaždice obdélníková 18 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 1, -1},  // NOI18N: file name
    {524, "Dlaždice obdélníková 19.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {525, "Dlaždice obdélníková 19 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 0.5, -1},  // NOI18N: file name
    {526, "Dlaždice obdélníková 19 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice obdélníkové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická obdélníková"), 1, -1},  // NOI18N: file name
    {527, "Dřevěné latě hnědé pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo - latě hnědé"), 1, -1},  // NOI18N: file name
    {528, "Dřevo - dekor 1.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Průmyslová mozaika dřevěná - mahagon"), 0.4, -1},  // NOI18N: file name
    {529, "Dřevo - dekor 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Průmyslová mozaika dřevěná - třešeň"), 0.4, -1},  // NOI18N: file name
    {530, "Kámen - Bazalt.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Bazalt"), 1, -1},  // NOI18N: file name
    {531, "Kámen - Biotitická pararula.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Biotitická pararula"), 0.6, -1},  // NOI18N: file name
    {532, "Kámen - Gabro.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Gabro"), 0.6, -1},  // NOI18N: file name
    {533, "Kámen - Serpentinit.bmp", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Serpentinit"), 0.7, -1},  // NOI18N: file name
    {534, "Kovový rošt 01 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Kov - kovový rošt"), 0.8, -1},  // NOI18N: file name
    {535, "Leštěná žula světlá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Žula leštěná světle béžová"), 0.5, -1},  // NOI18N: file name
    {536, "Leštěná žula světlá.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Dlaždice čtvercová žulová béžová"), 0.5, -1},  // NOI18N: file name
    {537, "Leštěná žula tmavá P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Žula leštěná tmavě béžová"), 0.5, -1},  // NOI18N: file name
    {538, "Leštěná žula tmavá.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Dlaždice čtvercová žulová tmavě béžová"), 0.5, -1},  // NOI18N: file name
    {539, "Nezpevněná plocha - Štěrk 3.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Křemenné valouny světlé"), 0.4, -1},  // NOI18N: file name
    {540, "Nezpevněná plocha - Štěrk 4.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Křemenné valouny šedé"), 0.4, -1},  // NOI18N: file name
    {541, "Nezpevněná plocha - Štěrk 5.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Vápencový štěrk bílý"), 0.4, -1},  // NOI18N: file name
    {542, "Nezpevněná plocha - Štěrk 6.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Vápencový štěrk červený"), 0.4, -1},  // NOI18N: file name
    {543, "Omítka červená pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Omítka červená country"), 0.3, -1},  // NOI18N: file name
    {544, "Ostatní - Bukové listí.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Bukové listí"), 0.3, -1},  // NOI18N: file name
    {545, "Ostatní - Dřevo 03.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Prkna přírodní"), 0.3, -1},  // NOI18N: file name
    {546, "Ostatní - Dřevo 04.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Prkna lakovaná"), 0.3, -1},  // NOI18N: file name
    {547, "Ostatní - Dřevo 05.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Prkna mořená"), 1, -1},  // NOI18N: file name
    {548, "Ostatní - Dřevo 06.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Prkna přírodní"), 0.5, -1},  // NOI18N: file name
    {549, "Ostatní - Ozdobný beton 06.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonová stěna - imitace kamene šedá"), 0.7, -1},  // NOI18N: file name
    {550, "Ostatní - Plastová konstrukce 4.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová roleta tmavá"), 0.8, -1},  // NOI18N: file name
    {551, "Ostatní - Plastová konstrukce 5.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová stěna bílá"), 0.7, -1},  // NOI18N: file name
    {552, "Ostatní - Plastová konstrukce 6.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová stěna zelená vícebarevná"), 1, -1},  // NOI18N: file name
    {553, "Ostatní - Plastová konstrukce 7.bmp", QT_TRANSLATE_NOOP("Textury", "Plast"), QT_TRANSLATE_NOOP("Textury", "Plastová stěna hnědá"), 0.7, -1},  // NOI18N: file name
    {554, "Ostatní - Sklo 04.bmp", QT_TRANSLATE_NOOP("Textury", "Sklo"), QT_TRANSLATE_NOOP("Textury", "Skleněná plocha bílá matná"), 0.25, -1},  // NOI18N: file name
    {555, "Ostatní - Sklo 05.bmp", QT_TRANSLATE_NOOP("Textury", "Sklo"), QT_TRANSLATE_NOOP("Textury", "Skleněné luxfery tmavé"), 0.6, -1},  // NOI18N: file name
    {556, "Ostatní - Štěpky.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Rostlinné štěpky"), 0.7, -1},  // NOI18N: file name
    {557, "Ozdobný beton 03.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Betonová stěna litá reliéfní šedá"), 0.9, -1},  // NOI18N: file name
    {558, "Plocha - Hobra mořená.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "OSB deska mořená"), 0.5, -1},  // NOI18N: file name
    {559, "Plocha - Hobra přírodní.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "OSB deska přírodní"), 0.5, -1},  // NOI18N: file name
    {560, "Plocha - Leštěná žula P.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Žula leštěná černo - bílá"), 0.5, -1},  // NOI18N: file name
    {561, "Plocha - Mramor leštěný 02.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Mramor leštěný"), 0.7, -1},  // NOI18N: file name
    {562, "Plocha - Tapeta dřevo 01.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Tapeta imitující dřevo - olše"), 0.8, -1},  // NOI18N: file name
    {563, "Plocha - Tmavý mramor leštěný pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Tmavý mramor leštěný"), 0.5, -1},  // NOI18N: file name
    {564, "Profilovaný plech šedý 01.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Profilovaný plech šedý 1"), 1.2, -1},  // NOI18N: file name
    {565, "Profilovaný plech šedý 02.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Profilovaný plech šedý 2"), 1.2, -1},  // NOI18N: file name
    {566, "Stěna - Břizolit černý.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Mosaiková omítka černá"), 0.6, -1},  // NOI18N: file name
    {567, "Stěna - Břizolit červený.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Mosaiková omítka červeno-hnědá"), 0.6, -1},  // NOI18N: file name
    {568, "Stěna - Břizolit hnědý.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Mosaiková omítka hnědá"), 0.6, -1},  // NOI18N: file name
    {569, "Stěna - Břizolit šedý.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Mosaiková omítka šedá"), 0.6, -1},  // NOI18N: file name
    {570, "Stěna - Cihly 03 York.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly York světle oranžové reliéfní"), 0.6, -1},  // NOI18N: file name
    {571, "Stěna - Cihly 04 York tmavá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly York tmavě červené reliéfní"), 0.6, -1},  // NOI18N: file name
    {572, "Stěna - Cihly 05.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly tmavě oranžové glazované"), 0.6, -1},  // NOI18N: file name
    {573, "Stěna - Cihly 06.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly tmavě šedé"), 0.6, -1},  // NOI18N: file name
    {574, "Stěna - Cihly 07.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly tmavě červené"), 0.6, -1},  // NOI18N: file name
    {575, "Stěna - Cihly 08.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly světle červené reliéfní"), 0.6, -1},  // NOI18N: file name
    {576, "Stěna - Cihly 09.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly červenooranžové reliéfní"), 0.6, -1},  // NOI18N: file name
    {577, "Stěna - Cihly 10.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly černé glazované"), 0.6, -1},  // NOI18N: file name
    {578, "Stěna - Cihly 11.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly různobarevné oranžové glazované"), 0.6, -1},  // NOI18N: file name
    {579, "Stěna - Cihly 12.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly tmavě oranžové glazované"), 0.6, -1},  // NOI18N: file name
    {580, "Stěna - Cihly 13.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly různobarevné pískově oranžové glazované"), 0.6, -1},  // NOI18N: file name
    {581, "Stěna - Cihly 14.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly betonové oranžově růžové"), 0.6, -1},  // NOI18N: file name
    {582, "Stěna - Cihly 5.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly glazované různobarevné"), 0.6, -1},  // NOI18N: file name
    {583, "Stěna - Cihly 6 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly červené"), 0.6, -1},  // NOI18N: file name
    {584, "Stěna - Dřevěná kazeta 3.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná kazeta 3"), 0.5, -1},  // NOI18N: file name
    {585, "Stěna - Kameny 04.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Opukové kameny skládané"), 1, -1},  // NOI18N: file name
    {586, "Stěna - Kameny 05.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Svorové bloky v betonu nepravidelné"), 0.8, -1},  // NOI18N: file name
    {587, "Stěna - Kameny 06.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Křemenec nepravidelný různobarevný"), 0.8, -1},  // NOI18N: file name
    {588, "Stěna - Kameny 07.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad svor"), 1, -1},  // NOI18N: file name
    {589, "Stěna - Kameny 08 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Belgické bloky"), 0.8, -1},  // NOI18N: file name
    {590, "Stěna - Kameny 09 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Skládané kameny"), 0.8, -1},  // NOI18N: file name
    {591, "Stěna - Kameny 10 A.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Žula pravidelná tmavá"), 0.6, -1},  // NOI18N: file name
    {592, "Stěna - Kameny 10 B.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Žula pravidelná tmavá 2"), 0.6, -1},  // NOI18N: file name
    {593, "Stěna - Křemenec kostky v betonu 1.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Křemenec pravidelný různobarevný"), 0.6, -1},  // NOI18N: file name
    {594, "Stěna - Křemenec kostky v betonu 2.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Křemenec pravidelný různobarevný 2"), 0.6, -1},  // NOI18N: file name
    {595, "Stěna - Obklad 13.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Pískovcové bloky světlé"), 0.8, -1},  // NOI18N: file name
    {596, "Stěna - Obklad 14.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Svorové bloky v betonu pravidelné"), 0.7, -1},  // NOI18N: file name
    {597, "Stěna - Obklad 18.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Lámaná opuka"), 0.6, -1},  // NOI18N: file name
    {598, "Stěna - Obklad 19.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Pískovcové bloky světlé v betonu"), 0.7, -1},  // NOI18N: file name
    {599, "Stěna - Obklad 20.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky reliéfní - antracit"), 0.4, -1},  // NOI18N: file name
    {600, "Stěna - Obklad 21.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Keramické dlaždice glazované různobarevné"), 0.8, -1},  // NOI18N: file name
    {601, "Stěna - Obklad 22.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kámen umělý Cronos Pizarra"), 0.4, -1},  // NOI18N: file name
    {602, "Stěna - Obklad 28.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - melírované červené"), 0.8, -1},  // NOI18N: file name
    {603, "Stěna - Obklad 29 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Keramický obklad glazovaný tmavě okrový nepravidelný"), 0.7, -1},  // NOI18N: file name
    {604, "Stěna - Obklad 29.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Keramické dlaždice glazované šedé"), 0.8, -1},  // NOI18N: file name
    {605, "Stěna - Obklad 30.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Žula leštěná"), 1.2, -1},  // NOI18N: file name
    {606, "Stěna - Obklad 31.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Obklad pískovcový řezaný"), 1.2, -1},  // NOI18N: file name
    {607, "Stěna - Obklad 32.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Travertin leštěný světlehnědý"), 1.2, -1},  // NOI18N: file name
    {608, "Stěna - Obklad 33.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Andezit rezavohnědý"), 1.2, -1},  // NOI18N: file name
    {609, "Stěna - Obklad 34.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Andezit šedohnědý"), 1.2, -1},  // NOI18N: file name
    {610, "Stěna - Obklad 35.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Betonový obklad reliéfní šedý"), 1, -1},  // NOI18N: file name
    {611, "Stěna - Obklad 36 Opuka A.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Opuka štípaná spárovaná"), 0.5, -1},  // NOI18N: file name
    {612, "Stěna - Obklad 36 Opuka B.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Opuka štípaná spárovaná"), 0.5, -1},  // NOI18N: file name
    {613, "Stěna - Obklad 37.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kámen umělý reliéfní Cronos Natural"), 0.4, -1},  // NOI18N: file name
    {614, "Stěna - Obklad 38.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kámen umělý reliéfní Cronos Natural tmavý"), 0.4, -1},  // NOI18N: file name
    {615, "Stěna - Obklad mozaika 01.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Mozaika krémově červená MIX"), 0.25, -1},  // NOI18N: file name
    {616, "Stěna - Omítka 10.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Dekorativní omítka okrová žlutá"), 0.3, -1},  // NOI18N: file name
    {617, "Stěna - Omítka 11.bmp", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Dekorativní omítka bílá"), 0.3, -1},  // NOI18N: file name
    {618, "Stěna - Plech 03.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), "", 0.7, -1},  // NOI18N: file name
    {619, "Stěna - Plech 04 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Kov"), "", 0.2, -1},  // NOI18N: file name
    {620, "Stěna - Žlutý pískovec 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky reliéfní - pískovec žlutý"), 0.4, -1},  // NOI18N: file name
    {621, "Stěna s rostlinami - Hedera 2 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Stěna s rostlinami"), QT_TRANSLATE_NOOP("Textury", "Hedera helix"), 1, -1},  // NOI18N: file name
    {622, "Střešní krytina - Asfaltová lepenka černá.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Asfaltová lepenka černá"), 0.2, -1},  // NOI18N: file name
    {623, "Střešní krytina - Asfaltová lepenka červená.bmp", QT_TRANSLATE_NOOP("Textury", "Střešní krytina"), QT_TRANSLATE_NOOP("Textury", "Asfaltová lepenka červená"), 0.2, -1},  // NOI18N: file name
    {624, "Sypké materiály - Pemza pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Pemza"), 0.3, -1},  // NOI18N: file name
    {625, "Sypké materiály - Valouny pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Sypké materiály"), QT_TRANSLATE_NOOP("Textury", "Valouny říční šedé"), 0.6, -1},  // NOI18N: file name
    {626, "Textilie květy 1 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), "", 0.2, -1},  // NOI18N: file name
    {627, "Textilie květy 2 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), "", 0.2, -1},  // NOI18N: file name
    {628, "Textilie květy 3 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), "", 0.2, -1},  // NOI18N: file name
    {629, "Textilie plátno - pruhy 01 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), "", 0.2, -1},  // NOI18N: file name
    {630, "Textilie plátno - pruhy 02 pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Ostatní"), "", 0.2, -1},  // NOI18N: file name
    {631, "Tvarovky betonové šedé 1.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové šedé 1"), 0.4, -1},  // NOI18N: file name
    {632, "Tvarovky betonové šedé 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové šedé 2"), 0.4, -1},  // NOI18N: file name
    {633, "Tvarovky štípané bílá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - bílá písková"), 0.4, -1},  // NOI18N: file name
    {634, "Tvarovky štípané cihlová 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - cihlová"), 0.4, -1},  // NOI18N: file name
    {635, "Tvarovky štípané cihlovo-černá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - cihlovo-černá"), 0.4, -1},  // NOI18N: file name
    {636, "Tvarovky štípané černá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - černá"), 0.4, -1},  // NOI18N: file name
    {637, "Tvarovky štípané černá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - černá"), 0.4, -1},  // NOI18N: file name
    {638, "Tvarovky štípané černo-bílá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - černo-bílá"), 0.4, -1},  // NOI18N: file name
    {639, "Tvarovky štípané červená 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - červená"), 0.4, -1},  // NOI18N: file name
    {640, "Tvarovky štípané červená.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - červená"), 0.4, -1},  // NOI18N: file name
    {641, "Tvarovky štípané hnědá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - hnědá"), 0.4, -1},  // NOI18N: file name
    {642, "Tvarovky štípané hnědá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - červená"), 0.4, -1},  // NOI18N: file name
    {643, "Tvarovky štípané okrová 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - okrová"), 0.4, -1},  // NOI18N: file name
    {644, "Tvarovky štípané písková 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - písková"), 0.4, -1},  // NOI18N: file name
    {645, "Tvarovky štípané šedá.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - šedá"), 0.4, -1},  // NOI18N: file name
    {646, "Valouny v betonu pxr.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Valouny v tmavém betonu"), 0.3, -1},
    {647, "Zpevněná plocha - Dlažba 15.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná reliéfní - Břidlice barevný mix"), 0.8, -1},  // NOI18N: file name
    {648, "Zpevněná plocha - Dlažba 16.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedá Holland"), 0.4, -1},  // NOI18N: file name
    {649, "Zpevněná plocha - Dlažba 17.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedá Holland"), 0.4, -1},  // NOI18N: file name
    {650, "Zpevněná plocha - Dlažba 18 Holland přírodní 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Holland přírodní 1 "), 0.6, -1},  // NOI18N: file name
    {651, "Zpevněná plocha - Dlažba 18 Holland přírodní 3.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Holland přírodní 2"), 0.6, -1},  // NOI18N: file name
    {652, "Zpevněná plocha - Dlažba 18 Holland přírodní.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Holland přírodní 3"), 0.6, -1},  // NOI18N: file name
    {653, "Zpevněná plocha - Dlažba 19 Karakum reliéfní 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní 1"), 0.6, -1},  // NOI18N: file name
    {654, "Zpevněná plocha - Dlažba 19 Karakum reliéfní 3.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní 2"), 0.6, -1},  // NOI18N: file name
    {655, "Zpevněná plocha - Dlažba 19 Karakum reliéfní 4.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní 3"), 0.6, -1},  // NOI18N: file name
    {656, "Zpevněná plocha - Dlažba 19 Karakum reliéfní 5.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní 4"), 0.6, -1},  // NOI18N: file name
    {657, "Zpevněná plocha - Dlažba 19 Karakum reliéfní červená 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní červená 1"), 0.6, -1},  // NOI18N: file name
    {658, "Zpevněná plocha - Dlažba 19 Karakum reliéfní červená.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní červená 2"), 0.6, -1},  // NOI18N: file name
    {659, "Zpevněná plocha - Dlažba 19 Karakum reliéfní šedá 2.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní šedá 1"), 0.6, -1},  // NOI18N: file name
    {660, "Zpevněná plocha - Dlažba 19 Karakum reliéfní šedá.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní šedá 2"), 0.6, -1},  // NOI18N: file name
    {661, "Zpevněná plocha - Dlažba 19 Karakum reliéfní.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná - Karakum reliéfní 5"), 0.6, -1},  // NOI18N: file name
    {662, "Zpevněná plocha - Dlažba 20.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažba plošná reliéfní - Břidlice barevný mix"), 0.8, -1},  // NOI18N: file name
    {663, "Zpevněná plocha - Dlažba 21.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká červená Holland"), 0.4, -1},  // NOI18N: file name
    {664, "Zpevněná plocha - Dlažba 22.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká červená Holland"), 0.4, -1},  // NOI18N: file name
    {665, "Zpevněná plocha - Dlažba 23.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká červená Holland"), 0.4, -1},  // NOI18N: file name
    {666, "Zpevněná plocha - Dlažba 24.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {667, "Zpevněná plocha - Dlažba 25.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {668, "Zpevněná plocha - Dlažba 26.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {669, "Zpevněná plocha - Dlažba 27.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {670, "Zpevněná plocha - Dlažba 28.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {671, "Zpevněná plocha - Dlažba 29.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká šedočervená Holland"), 0.4, -1},  // NOI18N: file name
    {672, "Zpevněná plocha - Dlažba 30.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutá Holland"), 0.4, -1},  // NOI18N: file name
    {673, "Zpevněná plocha - Dlažba 31.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {674, "Zpevněná plocha - Dlažba 32.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {675, "Zpevněná plocha - Dlažba 33.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {676, "Zpevněná plocha - Dlažba 34.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {677, "Zpevněná plocha - Dlažba 35.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {678, "Zpevněná plocha - Dlažba 38.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutočervená Holland"), 0.4, -1},  // NOI18N: file name
    {679, "Zpevněná plocha - Dlažba 36.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutá Holland"), 0.4, -1},  // NOI18N: file name
    {680, "Zpevněná plocha - Dlažba 37.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká žlutá Holland"), 0.4, -1},  // NOI18N: file name
    {681, "Zpevněná plocha - Hrubý asfalt 2.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Asfalt"), 0.5, -1},  // NOI18N: file name
    {682, "Obklad betonový 01 A.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Betonový obklad štípaný šedý"), 0.6, -1},  // NOI18N: file name
    {683, "Obklad betonový 01 B.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Betonový obklad štípaný šedý"), 0.6, -1},  // NOI18N: file name
    {684, "Stěna - Obklad mozaika 02.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Mozaika krémově hnědo-béžová MIX"), 0.25, -1},  // NOI18N: file name
    {685, "Stěna - Obklad mozaika 03.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Mozaika bílo-šedá MIX"), 0.25, -1},  // NOI18N: file name
    {686, "Křemičitý kamenný koberec Cordoba.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec křemičitý Cordoba"), 0.5, -1},  // NOI18N: file name
    {687, "Křemičitý kamenný koberec Madrid.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec křemičitý Madrid"), 0.5, -1},  // NOI18N: file name
    {688, "Křemičitý kamenný koberec Malaga.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec křemičitý Malaga"), 0.5, -1},  // NOI18N: file name
    {689, "Mramorový kamenný koberec bílý.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec mramorový bílý"), 0.5, -1},  // NOI18N: file name
    {690, "Mramorový kamenný koberec červený.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec mramorový červený"), 0.5, -1},  // NOI18N: file name
    {691, "Mramorový kamenný koberec hnědý.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Kamenný koberec mramorový hnědý"), 0.5, -1},  // NOI18N: file name
    {692, "Dlažba obdélník Nardo A.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba Nardo"), 0.4, -1},  // NOI18N: file name
    {693, "Dlažba obdélník Nardo B.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba Nardo"), 0.4, -1},  // NOI18N: file name
    {694, "Dlažba obdélník Nardo C.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová dlažba Nardo"), 0.4, -1},  // NOI18N: file name
    {695, "Stěna - Cihly 15.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly glazované"), 0.6, -1},  // NOI18N: file name
    {696, "Stěna - Cihly 16.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly dekorativní oranžové"), 0.6, -1},  // NOI18N: file name
    {697, "Stěna - Cihly 17.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly dekorativní oranžové"), 0.6, -1},  // NOI18N: file name
    {698, "Stěna - Cihly 18.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihly dekorativní růžové"), 0.6, -1},  // NOI18N: file name
    {699, "Tvarovky betonové okrové 1.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové okrové 1"), 0.4, -1},  // NOI18N: file name
    {700, "Tvarovky betonové okrové 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové okrové 2"), 0.4, -1},  // NOI18N: file name
    {701, "Tvarovky betonové bílé 1.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové bílé 1"), 0.4, -1},  // NOI18N: file name
    {702, "Tvarovky betonové bílé 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové bílé 2"), 0.4, -1},  // NOI18N: file name
    {703, "Tvarovky betonové červené 1.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové červené 1"), 0.4, -1},  // NOI18N: file name
    {704, "Tvarovky betonové červené 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky betonové červené 2"), 0.4, -1},  // NOI18N: file name
    {705, "Zpevněná plocha - Dlažba 39.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká tmavě šedá Holland"), 0.4, -1},  // NOI18N: file name
    {706, "Zpevněná plocha - Dlažba 40.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká tmavě šedá Holland"), 0.4, -1},  // NOI18N: file name
    {707, "Zpevněná plocha - Dlažba 41.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká tmavě šedá Holland"), 0.4, -1},  // NOI18N: file name
    {708, "Zpevněná plocha - Dlažba 42.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká kombinace šedé Holland"), 0.4, -1},  // NOI18N: file name
    {709, "Zpevněná plocha - Dlažba 43.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká kombinace šedé Holland"), 0.4, -1},  // NOI18N: file name
    {710, "Zpevněná plocha - Dlažba 44.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká kombinace šedé Holland"), 0.4, -1},  // NOI18N: file name
    {711, "Zpevněná plocha - Dlažba 45.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká kombinace šedé Holland"), 0.4, -1},  // NOI18N: file name
    {712, "Zpevněná plocha - Dlažba 46.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká kombinace šedé Holland"), 0.4, -1},  // NOI18N: file name
    {713, "Zpevněná plocha - Dlažba 47.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {714, "Zpevněná plocha - Dlažba 48.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {715, "Zpevněná plocha - Dlažba 49.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {716, "Zpevněná plocha - Dlažba 50.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {717, "Zpevněná plocha - Dlažba 51.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {718, "Zpevněná plocha - Dlažba 52.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {719, "Zpevněná plocha - Dlažba 53.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {720, "Zpevněná plocha - Dlažba 54.bmp", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Betonová zámková dlažba hladká čtvercová Holland"), 0.4, -1},  // NOI18N: file name
    {721, "Stěna - Obklad 39.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kámen umělý reliéfní Kalahari"), 0.4, -1},  // NOI18N: file name
    {722, "Tvarovky štípané barevná 2.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - barevné 2"), 0.4, -1},  // NOI18N: file name
    {723, "Tvarovky štípané barevná.bmp", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Tvarovky štípané - barevné"), 0.4, -1},  // NOI18N: file name
    {724, "Stěna - Obklad 40.bmp", QT_TRANSLATE_NOOP("Textury", "Kamenné zdivo a obklad"), QT_TRANSLATE_NOOP("Textury", "Kámen umělý reliéfní Sahara"), 0.4, -1},  // NOI18N: file name
    {725, "BETON - nová upravená textura.bmp", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Beton šedý litý"), 0.5, -1},  // NOI18N: file name
    {726, "Ostatní - Dřevo 08.bmp", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná kazeta"), 1, -1},  // NOI18N: file name
    {727, "Dlaždice čtvercová 26 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo hnědá"), 0.4, -1},  // NOI18N: file name
    {728, "Dlaždice čtvercová 26 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo hnědá"), 0.8, -1},  // NOI18N: file name
    {729, "Dlaždice čtvercová 26 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo hnědá"), 0.8, -1},  // NOI18N: file name
    {730, "Dlaždice čtvercová 27 A.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo krémová"), 0.4, -1},  // NOI18N: file name
    {731, "Dlaždice čtvercová 27 B.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo krémová"), 0.8, -1},  // NOI18N: file name
    {732, "Dlaždice čtvercová 27 C.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo krémová"), 0.8, -1},  // NOI18N: file name
    {733, "Dlaždice čtvercová 27 D.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo kombinovaná"), 0.8, -1},  // NOI18N: file name
    {734, "Dlaždice čtvercová 27 E.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo kombinovaná"), 0.8, -1},  // NOI18N: file name
    {735, "Dlaždice čtvercová 27 F.bmp", QT_TRANSLATE_NOOP("Textury", "Obklad - dlaždice čtvercové"), QT_TRANSLATE_NOOP("Textury", "Dlaždice keramická čtvercová Barolo kombinovaná"), 0.8, -1},  // NOI18N: file name
    {882, "gcmood-asfalt-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Asfalt"), 1, -1},
    {883, "gcmood-beton-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Beton"), 0.8, -1},
    {884, "gcmood-beton-2.tvtx1", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Betonový povrch"), 0.6, -1},
    {885, "gcmood-cihly-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihlová zeď"), 0.92, -1},
    {886, "gcmood-cihly-2.tvtx1", QT_TRANSLATE_NOOP("Textury", "Cihly, zdivo, tvarovky"), QT_TRANSLATE_NOOP("Textury", "Cihlová zeď"), 1.8, -1},
    {887, "gcmood-corten-1-a.tvtx1", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Corten"), 6.4, 3.2},
    {888, "gcmood-corten-1-b.tvtx1", QT_TRANSLATE_NOOP("Textury", "Kov"), QT_TRANSLATE_NOOP("Textury", "Corten"), 6.4, 3.2},
    {889, "gcmood-dreveny-panel-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěný panel"), 2.6, 3},
    {890, "gcmood-drevo-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná prkna"), 1.2, -1},
    {891, "gcmood-drevo-2.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Eukalyptové dřevo"), 1, -1},
    {892, "gcmood-drevo-3.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Oprýskaná prkna"), 0.6, -1},
    {893, "gcmood-drevo-4.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná podlaha"), 1.6, -1},
    {894, "gcmood-drevo-5.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Borová spárovka"), 2.25, 1},
    {895, "gcmood-drevo-6.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná podlaha"), 3, -1},
    {896, "gcmood-drevo-7.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná podlaha"), 3, -1},
    {897, "gcmood-drevo-8.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná podlaha"), 3, -1},
    {898, "gcmood-drevo-9.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Oprýskaná dřevěná podlaha"), 3, -1},
    {899, "gcmood-drevo-10.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Modře natřená prkna"), 0.5, -1},
    {900, "gcmood-drevo-11.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo tmavé"), 0.8, 1.6},
    {901, "gcmood-drevo-12.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo - ořešák"), 0.8, 1.6},
    {902, "gcmood-drevo-13.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevěná podlaha"), 1.5, 1.22},
    {903, "gcmood-drevo-14.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dřevo"), QT_TRANSLATE_NOOP("Textury", "Dřevo - dub"), 10.5, 3},
    {904, "gcmood-kamen-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Kámen"), QT_TRANSLATE_NOOP("Textury", "Kámen"), 2.4, 1.2},
    {905, "gcmood-kamen-2.tvtx1", QT_TRANSLATE_NOOP("Textury", "Dlažba"), QT_TRANSLATE_NOOP("Textury", "Dlažební kostky"), 3, -1},
    {906, "gcmood-oblazky-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Povrchy souvislé"), QT_TRANSLATE_NOOP("Textury", "Oblázky"), 0.8, -1},
    {907, "gcmood-omitka-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Omítky, malty, nátěry"), QT_TRANSLATE_NOOP("Textury", "Omítka"), 2, -1},
    {908, "gcmood-zem-1.tvtx1", QT_TRANSLATE_NOOP("Textury", "Ostatní"), QT_TRANSLATE_NOOP("Textury", "Zem"), 1.2, -1},
};

// The leaf rows fill indexes 202 to 263 without a gap, the numbers that Textury_ leaves free
// between 201 and 303, with the bark rows following from 264. Nothing here is marked for
// translation, because the names are only used as file names, and the quotes and spaces in them,
// as in 'Aurea', belong to the name. The last value differs from file to file, from 727 for index
// 211 to 5954 for index 216, and reaches the catalogue as VyskaPixels, so it has to stay with its
// own file when rows are moved or edited.
const tListTextury Listy_[] = {
    {202, "Acer campestre.png", 3761},
    {203, "Acer negundo.png", 4454},
    {204, "Acer saccharinum.png", 5000},
    {205, "Acer tataricum.png", 3404},
    {206, "Alnus glutinosa.png", 2623},
    {207, "Amelanchier ovalis.png", 2334},
    {208, "Armeniaca vulgaris.png", 3104},
    {209, "Aronia melancarpa.png", 2377},
    {210, "Berberis thunbergii 'Atropurpurea Nana'.png", 991},
    {211, "Berberis thunbergii 'Aurea'.png", 727},
    {212, "Betula nigra.png", 2048},
    {213, "Betula pendula.png", 2133},
    {214, "Caragana arborescens.png", 2029},
    {215, "Carpinus betulus.png", 2737},
    {216, "Castanea sativa.png", 5954},
    {217, "Cornus mas.png", 2188},
    {218, "Corylus avellana.png", 2686},
    {219, "Corylus colurna.png", 5091},
    {220, "Cotinus coggygria.png", 3113},
    {221, "Euonymus europaeus 'Emerandn Gold'.png", 1474},
    {222, "Fagus sylvatica 'Atropurpurea'.png", 2278},
    {223, "Fagus sylvatica 'Roseomarginata'.png", 2718},
    {224, "Forsythia ssp.png", 4500},
    {225, "Frangula alnus.png", 1578},
    {226, "Ilex aquifolium.png", 2441},
    {227, "Juglans regia.png", 5617},
    {228, "Lonicera involucrata.png", 3333},
    {229, "Lonicera tatarica.png", 1889},
    {230, "Magnolia liliiflora 'Nigra'.png", 3323},
    {231, "Philadelphus SP.png", 3055},
    {232, "Physocarpus opulifolius.png", 3055},
    {233, "Populus alba.png", 4352},
    {234, "Populus nigra.png", 4369},
    {235, "Populus tremula.png", 3457},
    {236, "Prunus avellana.png", 4094},
    {237, "Prunus domestica.png", 2977},
    {238, "Prunus laurocerasus.png", 3325},
    {239, "Prunus tenella.png", 2257},
    {240, "Ptelea trifoliata.png", 4781},
    {241, "Quercus petraea 'Mespilifolia'.png", 3790},
    {242, "Quercus robur.png", 2687},
    {243, "Quercus SP.png", 4394},
    {244, "Rhamnus catharticus.png", 2673},
    {245, "Rhododendron.png", 3482},
    {246, "Robinia pseudoacacia.png", 4387},
    {247, "Rosa canina.png", 2745},
    {248, "Rosa SP.png", 3523},
    {249, "Salix alba.png", 3458},
    {250, "Salix SP 01.png", 2782},
    {251, "Salix SP 02.png", 3769},
    {252, "Salix SP 03.png", 3208},
    {253, "Salix SP 04.png", 2341},
    {254, "Sambucus nigra.png", 3878},
    {255, "Sambucus racemosa.png", 4361},
    {256, "Sophora japonica.png", 5875},
    {257, "Sorbus intermedia.png", 2987},
    {258, "Spiraea bumalda.png", 1677},
    {259, "Spiraea douglasii.png", 2150},
    {260, "Tilia cordata.png", 3017},
    {261, "Tilia SP.png", 3681},
    {262, "Ulmus laevis.png", 2179},
    {263, "Viburnum lantana.png", 3151},
};

// The bark rows take indexes 264 to 302 without a gap, right after the leaves and just before the
// second block of Textury_ at 303. They carry no size, name or category, so the index and the file
// name are all the catalogue receives. Several plants occur in both tables and differ only in the
// extension: "Acer campestre.png" is leaf 202 and "Acer campestre.jpg" is bark 264. The extension
// is therefore needed to tell the two files apart.
const tKuraTextury Kury_[] = {
    {264, "Acer campestre.jpg"},
    {265, "Acer circinatum.jpg"},
    {266, "Acer rubrum.jpg"},
    {267, "Aesculus hippocastanum.jpg"},
    {268, "Carya sp.jpg"},
    {269, "Celtis occidentalis.jpg"},
    {270, "Corylus colurna.jpg"},
    {271, "Fraxinus excelsior.jpg"},
    {272, "Ginkgo biloba.jpg"},
    {273, "Gleditsia sp.jpg"},
    {274, "Juglans nigra.jpg"},
    {275, "Juglans regia.jpg"},
    {276, "Ostrya carpinifolia.jpg"},
    {277, "Populus simonii.jpg"},
    {278, "Populus sp.jpg"},
    {279, "Populus tremula.jpg"},
    {280, "Prunus domestica.jpg"},
    {281, "Pyrus sp.jpg"},
    {282, "Quercus pubescens.jpg"},
    {283, "Quercus robur.jpg"},
    {284, "Quercus rubra.jpg"},
    {285, "Sophora japonica.jpg"},
    {286, "Tilia sp.jpg"},
    {287, "Acer negundo.jpg"},
    {288, "Acer pseudoplatanus.jpg"},
    {289, "Acer saccharinum.jpg"},
    {290, "Ailanthus altissima.jpg"},
    {291, "Alnus glutinosa.jpg"},
    {292, "Betula pendula.jpg"},
    {293, "Elaeagnus sp.jpg"},
    {294, "Koelreuteria paniculata.jpg"},
    {295, "Malus sp.jpg"},
    {296, "Malus x moerlandsii.jpg"},
    {297, "Populus alba.jpg"},
    {298, "Rhus sp.jpg"},
    {299, "Robinia pseudoacacia.jpg"},
    {300, "Salix alba.jpg"},
    {301, "Sambucus sp.jpg"},
    {302, "Tilia americana.jpg"},
};

// The categories tell the picture set's generator what to draw; the library shows its own.
const tVestavenyObrazek Obrazky_[] = {
    {1, "AA_001.png", "Lidé - sedící", 14000},  // NOI18N
    {2, "AA_002.png", "Lidé - sedící", 14000},  // NOI18N
    {3, "AA_003.png", "Lidé - stojící", 17000},  // NOI18N
    {4, "AA_004.png", "Lidé - stojící", 17000},  // NOI18N
    {5, "AB_001.png", "Lidé - sedící", 14000},  // NOI18N
    {6, "AB_002.png", "Lidé - sedící", 14000},  // NOI18N
    {7, "AC_001.png", "Lidé - stojící", 17000},  // NOI18N
    {8, "AC_002.png", "Lidé - sedící", 14000},  // NOI18N
    {9, "AC_003.png", "Lidé - stojící", 17000},  // NOI18N
    {10, "AC_004.png", "Lidé - stojící", 18000},  // NOI18N
    {11, "AD_001.png", "Lidé - stojící", 17000},  // NOI18N
    {12, "AE_001.png", "Lidé - stojící", 16000},  // NOI18N
    {13, "AF_001.png", "Lidé - stojící", 16000},  // NOI18N
    {14, "AF_002.png", "Lidé - stojící", 15000},  // NOI18N
    {15, "AG_001.png", "Lidé - stojící", 17000},  // NOI18N
    {16, "AG_002.png", "Lidé - stojící", 17000},  // NOI18N
    {17, "AG_003.png", "Lidé - sedící", 14000},  // NOI18N
    {18, "AG_004.png", "Lidé - sedící", 14000},  // NOI18N
    {19, "AH_001.png", "Lidé - sedící", 14000},  // NOI18N
    {20, "AH_002.png", "Lidé - sedící", 14000},  // NOI18N
    {21, "AH_003.png", "Lidé - stojící", 17000},  // NOI18N
    {22, "AH_004.png", "Lidé - stojící", 17000},  // NOI18N
    {23, "AH_005.png", "Lidé - sedící", 14000},  // NOI18N
    {24, "AI_001.png", "Lidé - stojící", 17000},  // NOI18N
    {25, "AI_002.png", "Lidé - stojící", 17000},  // NOI18N
    {26, "AI_003.png", "Lidé - sedící", 14000},  // NOI18N
    {27, "ZA_001.png", "Zvířata", 7000},  // NOI18N
    {28, "ZA_002.png", "Zvířata", 13000},  // NOI18N
    {29, "ZB_001.png", "Zvířata", 22000},  // NOI18N
    {30, "ZC_001.png", "Zvířata", 5500},  // NOI18N
    {31, "ZC_002.png", "Zvířata", 6500},  // NOI18N
    {32, "ZD_001.png", "Zvířata", 2400},  // NOI18N
    {33, "ZD_002.png", "Zvířata", 4000},  // NOI18N
    {34, "ZD_003.png", "Zvířata", 2400},  // NOI18N
    {35, "ZE_001.png", "Zvířata", 3500},  // NOI18N
    {36, "AJ_001.png", "Lidé - sedící", 5000},  // NOI18N
    {37, "AJ_002.png", "Lidé - sedící", 5000},  // NOI18N
    {38, "AJ_003.png", "Lidé - stojící", 11000},  // NOI18N
    {39, "AJ_004.png", "Lidé - stojící", 17500},  // NOI18N
    {40, "AJ_005.png", "Lidé - stojící", 15500},  // NOI18N
    {41, "AJ_006.png", "Lidé - stojící", 17000},  // NOI18N
    {42, "AJ_007.png", "Lidé - stojící", 17000},  // NOI18N
    {43, "AJ_008.png", "Lidé - stojící", 12000},  // NOI18N
    {44, "AJ_009.png", "Lidé - stojící", 17000},  // NOI18N
    {45, "AJ_010.png", "Lidé - sedící", 8000},  // NOI18N
    {46, "AJ_011.png", "Lidé - stojící", 8000},  // NOI18N
    {47, "AJ_012.png", "Lidé - stojící", 8000},  // NOI18N
    {48, "AJ_013.png", "Lidé - sedící", 4500},  // NOI18N
    {49, "AJ_014.png", "Lidé - stojící", 15500},  // NOI18N
    {50, "AJ_015.png", "Lidé - stojící", 8000},  // NOI18N
    {51, "AJ_016.png", "Lidé - stojící", 8000},  // NOI18N
    {52, "AJ_017.png", "Lidé - stojící", 6000},  // NOI18N
    {53, "AJ_018.png", "Lidé - sedící", 4000},  // NOI18N
    {54, "AJ_019.png", "Lidé - stojící", 6000},  // NOI18N
    {55, "AJ_020.png", "Lidé - stojící", 18000},  // NOI18N
};

// The catalogue holds the names as the material picker shows them.
void Pridej(tTextury& aTextury, const tVestavenaTextura& t) {
  // Some rows, such as 618 and 626, have an empty name. Testing the first character catches them,
  // so the translator is not asked about an empty text and the catalogue gets an empty QString.
  // The test reads through the pointer, so a row without a name must hold "" and not a null
  // pointer. For the other rows the context "Textury" has to match the one in QT_TRANSLATE_NOOP;
  // with another context the lookup would find nothing and the Czech source text would come back.
  const QString nazev = *t.Nazev ? QCoreApplication::translate("Textury", t.Nazev) : QString();
  // The file name is only decoded, never translated, since it has to match the file in every
  // language. It is decoded as UTF-8 because many names contain Czech letters, so the source must
  // be compiled with its literals in UTF-8. The category is translated without an emptiness test,
  // which relies on every row having one. Both sizes go on unchanged, including a height of -1:
  // row 887 passes 6.4 and 3.2, row 1 passes 0.64 and -1. The translated texts are fixed at this
  // call, so a later change of language does not reach them.
  aTextury.Pridej3(t.Index, QString::fromUtf8(t.Soubor), QCoreApplication::translate("Textury", t.Kategorie), nazev,
                   t.SirkaM, t.VyskaM);
}

}  // namespace

// The span covers the whole table, including the rows that NaplnVestaveneTextury adds in separate
// passes. It points into a static array, so it stays valid for the life of the program and the
// caller frees nothing. Names and categories are the untranslated Czech texts here, and a caller
// that shows them has to translate them in the context "Textury" and allow for empty names. A
// position in the span is not an index: position 14 holds index 15, but position 15 holds index
// 20, so look rows up by their Index.
std::span<const tVestavenaTextura> VestaveneTextury() { return Textury_; }
// Gives the leaf rows as a read-only view of the static table, with nothing copied. As the indexes
// run on without a gap, a leaf sits at its index minus 202, so 216, "Castanea sativa.png", is at
// position 14. That holds only while the table stays sorted and unbroken.
std::span<const tListTextury> ListyTextur() { return Listy_; }
// Gives the bark rows as a read-only view of the static table. Here a row sits at its index minus
// 264, so 283, "Quercus robur.jpg", is at position 19. Inserting or removing a row in the middle
// without renumbering would break that relation.
std::span<const tKuraTextury> KuryTextur() { return Kury_; }
// This is the way to the picture rows from outside, as NaplnVestaveneTextury does not touch them.
// Their indexes run from 1 to 55 and overlap those of the textures: 1 is "AA_001.png" here and
// "Pisek.bmp" in Textury_. An index from this span must therefore not be used to look up a
// texture, or the other way round. The categories are plain Czech texts that are not marked for
// translation, unlike those of the textures.
std::span<const tVestavenyObrazek> VestaveneObrazky() { return Obrazky_; }

// Fills the given catalogue in place, in the order 1 to 201, leaves 202 to 263, bark 264 to 302,
// 303 to 735, the manufacturers' textures, and finally 882 upwards. Textury_ is filtered by index
// ranges instead of being split into three arrays, so VestaveneTextury can still return it as one
// span. A row of Textury_ reaches the catalogue only when its index lies in one of the three
// ranges; the limits must be changed together with the table if a new block is numbered elsewhere.
// Nothing is cleared first, so a second call on the same catalogue passes all the rows again.
void NaplnVestaveneTextury(tTextury& aTextury) {
  // The first pass takes the rows before the leaves. Index 201 is the last one accepted, and the
  // next row in the table, 303, has to wait until the leaves and the bark have been added. The
  // loop runs on through the rest of the table without adding anything, so the result depends on
  // the index and not on where the block ends in the array.
  for (const tVestavenaTextura& t : Textury_)
    if (t.Index <= 201) Pridej(aTextury, t);
  // Leaves go in through their own method, with a height in pixels where Pridej passes a width and
  // a height in SirkaM and VyskaM. For the first row the call gets 202, "Acer campestre.png" and
  // 3761. No translation takes place, so this step gives the same result in every language.
  for (const tListTextury& l : Listy_) aTextury.PridejList600dpi(l.Index, QString::fromUtf8(l.Soubor), l.VyskaPixels);
  // Bark follows with just the index and the file name, for example 264 and "Acer campestre.jpg".
  // This closes the run up to 302, so the next pass over Textury_ can go on at 303.
  for (const tKuraTextury& k : Kury_) aTextury.PridejKuru(k.Index, QString::fromUtf8(k.Soubor));
  // The second pass needs both limits: the lower one keeps out rows 1 to 201, which are already in
  // the catalogue, and the upper one holds back the rows from 882, which must come after the
  // manufacturers' textures. A row appended to this block as 736 would be added only if the upper
  // limit were raised too.
  for (const tVestavenaTextura& t : Textury_)
    if (t.Index >= 303 && t.Index <= 735) Pridej(aTextury, t);
  // The manufacturers' textures come from another module and are added to the same catalogue. The
  // call stands between the blocks ending at 735 and starting at 882, a range of numbers from 736
  // to 881 that no table in this file uses. Moving the call would change where these textures come
  // in the order of adding.
  PredejTexturyVyrobcu(aTextury);
  // The last pass takes the .tvtx1 rows, which start at 882. It has no upper limit, so rows added
  // to Textury_ after 908 are picked up without a change here. Some rows in this block have a real
  // height beside the width, such as 889 with 2.6 and 3, while others keep -1, and Pridej passes
  // both kinds on in the same way.
  for (const tVestavenaTextura& t : Textury_)
    if (t.Index >= 882) Pridej(aTextury, t);
}
