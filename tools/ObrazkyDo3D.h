// The cut-out pictures of the library for the 3D views, drawn by the program: people
// standing and sitting (adults and children) and animals (dogs, horses, cats, a rabbit
// and a duck) as coloured figures on a transparent background, each as tall as its
// picture is high.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

// The file name of each library picture and its drawing, in library order.
std::vector<std::pair<QString, QImage>> VychoziObrazkyDo3D();
