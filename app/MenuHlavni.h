// The main window's menus, tool bars and side panels as data: they name the actions
// (and a few controls) by object name. Items whose action is not registered are left
// out, so a menu shows what this build carries; menus are refilled each time they open.
#pragma once

#include "core/Typy.h"

#include <vector>

class QAction;
class QMenu;
class TMainForm;

// A menu or tool bar. Items: action names, "-" a separator, ">name" a submenu described
// in the same list.
struct tPopisNabidky {
  const char* Jmeno;
  const char* Titulek;
  std::vector<const char*> Polozky;
};

// A button of a side panel and its action; the button is named "btn" and the action's
// name without its first letter unless named otherwise.
struct tTlacitkoPanelu {
  const char* Akce;
  const char* Tlacitko = nullptr;
};

// A group of buttons shown or hidden together by the kind of the active window.
struct tSkupinaPanelu {
  const char* Jmeno;
  std::vector<tTlacitkoPanelu> Tlacitka;
};

struct tBocniPanel {
  const char* Jmeno;
  Boolean Vlevo;
  std::vector<tSkupinaPanelu> Skupiny;
};

// The menu bar's menus in order, followed by their submenus.
const std::vector<tPopisNabidky>& HlavniNabidka();
// Tool bars of the top dock area; an entry named "|" starts a new row.
const std::vector<tPopisNabidky>& PanelyNastroju();
const std::vector<tBocniPanel>& BocniPanely();
// The coordinate-system and mouse-tool pop-up menus.
const std::vector<tPopisNabidky>& NabidkyHlavnihoOkna();

// Refills the menu from its items.
void NaplnNabidku(QMenu& aNabidka, const tPopisNabidky& aPopis, TMainForm& aHlavni);
// The button's name for a side-panel entry.
QString JmenoTlacitka(const tTlacitkoPanelu& aTlacitko);

// Builds the menu bar, the tool bars, the side panels and the pop-up menus into the main
// window; controls are registered by name (PridejOvladac).
void VytvorNabidkyAPanely(TMainForm& aHlavni);
