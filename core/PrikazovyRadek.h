// The program's command line. The switches /D (data folder), /C (configuration folder)
// and /Potlacit3D are whole words after "/" or "-", any case; every other parameter is a
// file to open, because absolute paths begin with "/" here.
#pragma once

#include <QString>
#include <QStringList>

// The parameters of this run, without the program itself; set by the start-up.
extern QStringList ParametryProgramu;

// The value of a switch letter: "/D:value" (or "-d:value"), or "/D" followed by the
// value as the next parameter. "/Dvalue" without the colon is a file, so that a path
// such as "/Data/x.prj" is never taken for the switch D. Answers false when the switch
// is missing or has no value.
bool HodnotaPrepinace(const QStringList& aParametry, const QString& aPrepinac, QString& aHodnota);
// Whether a switch without a value is there ("/Potlacit3D").
bool JePrepinac(const QStringList& aParametry, const QString& aPrepinac);
// The parameters that are neither a switch nor a switch's value.
QStringList SouboryZPrikazoveRadky(const QStringList& aParametry);
// aParametry with each relative file name that names a file in the working folder made
// absolute, as a user who types it in a shell means it; other names stay as they are and
// are looked for in the projects folder.
QStringList SouboryZPracovniSlozky(const QStringList& aParametry);
