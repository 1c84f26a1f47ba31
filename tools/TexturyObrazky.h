// The pictures of the texture folder that are not surfaces: leaves and bark of the
// tree models, people and animals of the picture library, and the sky.
#pragma once

#include <QImage>
#include <QString>

// A leaf of the named tree or shrub on a transparent ground, stalk down.
QImage ObrazekListu(const QString& aDrevina, int aVelikost);
// Bark of the named tree, one metre high, a quarter metre wide.
QImage ObrazekKury(const QString& aDrevina, int w, int h);
// A person or an animal on a transparent ground, standing on the bottom edge.
// aKategorie: "Lidé - sedící", "Lidé - stojící" or "Zvířata".
QImage ObrazekPostavy(const QString& aKategorie, int aCislo);
