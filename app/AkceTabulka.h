// The main window's actions as data: one row an action, grouped by the list they belong
// to. tAkceHlavnihoOkna makes a QAction of every row; menus, tool bars and side panels
// refer to the actions by their object names.
#pragma once

#include "core/Typy.h"

#include <vector>

// The lists of the main window. A side-panel button takes its size from its action's list.
enum class tSeznamAkci : Byte {
  HlavniMenu,      // menu actions, each with a category
  Obsluha,         // the view's mouse tools
  UpravyPrvku,     // shape and point editing of the selected element
  Teren,           // terrain window tools
  Velikost1,       // large insertion buttons
  PrvkyVelikost2,  // medium insertion and 3D buttons
  PrvkyVelikost3,  // drawing and picture-into-3D buttons
  Akce32x16,       // text rotation buttons of the plant-numbering panel
  PolozkaNabidky   // plain items of the insertion pop-up menus
};

// What triggering an action does.
enum class tDruhAkce : Byte {
  Posli,            // sends Cislo with Parametr to the active view
  PodleZaskrtnuti,  // sends Cislo while checked, Cislo + 1 otherwise; the view owns the check
  PrepniAPosli,     // inverts its own check, then sends Cislo when checked, Cislo - 1 otherwise
  VstupTerenu,      // sends 1700 (input off) while checked, Cislo otherwise
  Nabidka,          // pops up the menu Nabidka at its button
  VlozitZeSchranky, // a picture, a text or elements, by what the clipboard holds
  VlozitText,       // a text, or with Shift a text for the selected plants
  NovyProjekt,
  Otevrit,
  Zavrit,
  Konec,
  KopirovatSouradnice,
  UlozitNastaveni,
  Prirucka,
  Novinky,          // every change of the program, in a window of its own
  PanelCislovani,
  ZavritPanelCislovani,
  PanelGps,
  ZavritPanelGps,
  VlastniTextury,   // the material dialog managing the user's own textures
  DatabankaZavlahy, // the sprinkler databank window, for maintenance
  DatabankaRostlin, // the plant databank window, for browsing and editing
  UzivatelskeZnacky, // the user's plant symbols, for maintenance
  CenikyRostlin,     // the price lists, for maintenance
  SpecifikaceRostlin, // the plant specifications, for maintenance
  Moznosti,          // the program settings dialog
  Napoveda,          // a page of the help in its window; Parametr chooses which
  OProgramu,         // the About window
  OtevritUkazku,     // the welcome screen with the example projects only
  NastaveniTiskarny, // the program's printer set up for the prints that follow
  OdeslaniInformaci, // the diagnostics report dialog
  AtlasJehlicnanu,   // the photo folders of the conifer atlas
  AtlasHtml,         // the folder of an HTML atlas: Parametr 0 the maple atlas, 1 Lesvir
  PoznavaniRostlin,  // the plant identification quiz, in exam mode
  PrepinaciPanel,    // the start panel: design, learn or be tested
  ModelStromu,       // the tree model editor without a plant
  ModelStromuPriprava, // growing every tree model in advance
  Zadna             // its window or dialog is not part of this build yet: shown disabled
};

// Where a pop-up menu opens at its button.
enum class tRohTlacitka : Byte { Pravy, Levy };

enum tPriznakAkce : Byte {
  pzZaskrtavaci = 1,  // shows a check mark
  pzZaskrtnuta = 2,   // starts checked
  pzVypnuta = 4       // starts disabled: what it sends has no operation in this build yet
};

struct tRadekAkce {
  const char* Jmeno;
  // UTF-8; empty for buttons shown by their picture and hint only.
  const char* Titulek;
  Integer Cislo = 0;
  // Portable key text, several combinations separated by "; ".
  const char* Klavesy = nullptr;
  // nullptr: the caption without its accelerator mark.
  const char* Napoveda = nullptr;
  tDruhAkce Druh = tDruhAkce::Posli;
  Byte Priznaky = 0;
  Integer Parametr = 0;
  // Insertion actions: the element type code they make, 0 for none.
  SmallInt Kod = 0;
  const char* Nabidka = nullptr;
  tRohTlacitka Roh = tRohTlacitka::Pravy;
};

struct tSkupinaAkci {
  tSeznamAkci Seznam;
  // The menu category of the list's actions; nullptr for none.
  const char* Kategorie;
  std::vector<tRadekAkce> Radky;
};

// The menu, mouse-tool, editing, terrain, numbering and data actions.
const std::vector<tSkupinaAkci>& SkupinyAkci();
// The element-insertion buttons and the items of their pop-up menus.
const std::vector<tSkupinaAkci>& SkupinyVkladani();
