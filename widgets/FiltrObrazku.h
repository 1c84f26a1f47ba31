// The filter of the dialogs that open a picture file.
#pragma once

#include <QString>

// "All supported formats" first, then one entry per format the program decodes.
QString FiltrObrazku();
