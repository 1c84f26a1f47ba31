// The filter of the dialogs that open a picture file.
#pragma once

#include <QString>

// "Všechny podporované formáty" first, then one entry per format the program decodes
// ("Obrázek JPEG (*.jpg ...)").
QString FiltrObrazku();
