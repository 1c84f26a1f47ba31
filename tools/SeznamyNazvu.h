// The prepared name lists the program ships in "Filtry": conifers, deciduous woody
// plants and perennials of the plant list data/Dreviny/Dreviny.csv, one species name a
// line (a species' line lists its cultivars too), UTF-8.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <map>

// File name without ".txt" → its lines, made from the plant list's text.
std::map<QString, QStringList> SeznamyNazvuZeSeznamuDrevin(const QString& aCsvText);
// Writes the lists into the folder; answers how many names they hold together.
Integer VytvorSeznamyNazvu(const QString& aCsv, const QString& aSlozka);
