// The shipped catalogues of playground equipment of both makers, built from the text
// source data/HerniPrvky/HerniPrvky.csv: one product a line (maker, code, name, kind,
// width, depth and height in metres, the safety zone's reach, description, properties,
// price). Each product gets its catalogue line, a plan drawing (outline, dimensions and
// safety zone on layers of their own) and a 3D model, both drawn from boxes and faces
// of its kind, and a preview picture.
#pragma once

#include "core/Typy.h"

#include <QString>

// Writes aSlozkaDat/<maker>/<maker>01.dat with the drawings and aSlozkaDat/<maker>/Preview;
// an unknown maker or kind or a bad number raises an Exception naming its line. The
// number of products.
Integer VytvorHerniPrvky(const QString& aCsv, const QString& aSlozkaDat);
