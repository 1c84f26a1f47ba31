// The marks of a layer's state shown in the layer lists: an eye for a visible layer,
// struck through for a hidden one, and a padlock, closed or open.
#pragma once

#include <QPixmap>

enum tIkonaVrstvy { ikViditelna, ikSkryta, ikZamcena, ikOdemcena };

// The pictures are this wide and high.
inline constexpr int kSirkaIkonyVrstvy = 16;

const QPixmap& IkonaVrstvy(tIkonaVrstvy aIkona);
