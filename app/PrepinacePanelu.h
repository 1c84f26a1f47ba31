// The menu items of the "Zobrazení" menu that show and hide the optional tool bars
// ("Panel Vrstvy", "Panel Práce s prvky", "Panel Zobrazení", "Panel Zobrazení 2"): each
// shows its tool bar exactly while checked and follows the tool bar when it is closed by
// other means.
#pragma once

class TMainForm;

// Registers the items with the main window, checked.
void VytvorPrepinacePanelu(TMainForm& aHlavni);
// Once the tool bars exist: each item follows its tool bar's visibility.
void SledujPrepinacePanelu(TMainForm& aHlavni);
