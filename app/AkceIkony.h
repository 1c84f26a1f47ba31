// Pictures of the main window's actions: the desktop theme's where it has one for the
// action, else a standard one of the style, else a small drawn badge with the initials
// of the action's caption or hint, coloured by the action's list.
#pragma once

class QAction;

// Called once the action has its caption, hint and list.
void NastavIkonuAkce(QAction& aAkce);
