// The descriptions of the example projects the program ships, by the letter of their
// name: the tool that makes the examples stores the Czech text beside each project, and
// the welcome screen shows it in the interface's language.
#pragma once

#include <QCoreApplication>

// Popis points to a string literal, so nothing owns or frees it and the whole table can be a
// compile-time constant.
struct tPopisUkazky {
  char Pismeno;
  const char* Popis;
};

// Must stay equal to the context written in the table below, where the macro needs a literal for
// the text extraction. If they differ, a lookup with this constant finds no translation and
// returns the Czech text.
inline constexpr const char* KontextPopisuUkazek = "PopisyUkazek";

// The macro only marks a text for translation and leaves the Czech source in Popis; translating
// happens at run time. The source text is also the key, so editing it detaches its existing
// translations. Adjacent literals join without a separator, hence the space at the end of each
// part.
inline constexpr tPopisUkazky PopisyUkazek[] = {
    {'A', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Předzahrádka řadového domu: trávník, chodník od branky ke dveřím, dva záhony trvalek u "
                            "plotu a okrasná jabloň s tisy u vstupu.")},
    {'B', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Rodinná zahrada za domem: velký trávník na hraní, mlatová cesta kolem, záhon růží a "
                            "trvalek, stinné stromy a ovocné dřeviny v rohu zahrady.")},
    {'C', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Zahrada s jezírkem: dřevěná terasa u domu, cesta z nášlapných kamenů k jezírku, "
                            "vlhkomilné trvalky na březích a bříza s javorem pro stín.")},
    {'D', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Svahová zahrada: terasa s vyhlídkou na horním okraji, cesta šikmo po svahu, skalkové "
                            "záhony s kleči a jalovci a sloupovité habry jako clona.")},
    {'E', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Okrasná zahrada s trvalkovými záhony: pravidelné záhony lemované zimostrázem, dlážděné "
                            "náměstíčko uprostřed a magnólie jako dominanta.")},
    {'F', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Užitková zahrada: zeleninové záhony u cesty, ovocné stromy v trávníku, zpevněná plocha "
                            "pro kompostéry a živý plot z tújí podél hranice.")},
    {'G', QT_TRANSLATE_NOOP("PopisyUkazek",
                            "Zahrada u chaty: přírodní trávník, stezka k posezení pod ořešákem, záhon letniček a "
                            "solitérní buk s purpurovými listy na kraji pozemku.")},
};
