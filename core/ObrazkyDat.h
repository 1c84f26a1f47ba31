// Pictures the program ships in its data folder, drawn in SVG so that they stay sharp at
// any screen scale.
#pragma once

class QIcon;
class QString;

// aPodslozka (ending with "/") in the data folder, else in the program's own Data: before
// the program's folders are set (tests) the folder above bin/ is known all the same.
QString SlozkaObrazkuDat(const QString& aPodslozka);
// The picture of a file, read once and kept; an empty icon when the file is missing.
QIcon IkonaZeSouboru(const QString& aSoubor);
// aPodslozka/aJmeno.svg in the folder above.
QIcon IkonaZDat(const QString& aPodslozka, const QString& aJmeno);
// A picture of the desktop's icon theme by its freedesktop name (the program's own theme
// where the desktop has none).
QIcon IkonaMotivu(const QString& aJmeno);
