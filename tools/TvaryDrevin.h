// The plant appearances the program ships: drawn shapes of a spruce, a broadleaved
// tree, a shrub and a weeping willow, made as polygons in a 200 × 400 raster.
#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class tVDFtvar;

// The file name without extension (upper case) and its shape.
std::vector<std::pair<QString, std::unique_ptr<tVDFtvar>>> VychoziTvaryDrevin();
