// What the seeds programs of the project targets share.
#pragma once

#include <QByteArray>
#include <QString>

class tProjekt;

// The start of a seeds program: the corpus folder and aDalsi more arguments, described
// by aPopisDalsich for the usage line (which ends the program when they are missing);
// prepares the fuzz environment and answers the corpus folder made, ending with "/".
QString ZacniZarodky(int argc, char** argv, int aDalsi = 0, const char* aPopisDalsich = "");

// One element of every kind the factory makes; plants take the databank's plants in
// turn when aPocetDrevin is above 0.
void PridejPrvkyVsechDruhu(tProjekt& aProjekt, int aPocetDrevin = 0);
// The project as its file holds it.
QByteArray ZapisProjektu(tProjekt& aProjekt);
void UlozZarodek(const QString& aSlozka, const QString& aNazev, const QByteArray& aData);
