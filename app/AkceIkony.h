// Pictures of the main window's actions: the desktop theme's where it has one for the
// action, a standard one of the style, or a small drawn badge with the initials of the
// action's caption or hint for buttons that need a picture.
#pragma once

class QAction;

// The theme or style picture of the action, if any (set when the actions are made).
void NastavIkonuAkce(QAction& aAkce);
// A tool bar or panel button needs a picture: a drawn badge when the action has none.
void ZajistiIkonu(QAction& aAkce);
