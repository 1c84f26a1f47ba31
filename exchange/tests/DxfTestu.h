// Helpers of the DXF tests: drawings from text written inline, a canvas that records
// what a drawing draws, and the DXF library of Python (ezdxf) that makes fixtures and
// checks what the writer wrote.
#pragma once

#include "canvas/Platno.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// Pairs given as code, value, code, value ... joined by aKonecRadku.
QByteArray DxfText(const QStringList& aPary, const char* aKonecRadku = "\r\n");
// A drawing read from the bytes; raises what loading raises.
std::unique_ptr<tDxf> NactiDxf(const QByteArray& aData);
// An ENTITIES section around the given pairs, with a LAYER table of "0" and "V".
QByteArray DxfSEntitami(const QStringList& aPary);

struct tKresbaDxf {
  tKresbaDxf();
  tPlatno Platno;
  tZaznamovePlatno* Zaznam;
};

// The Python with ezdxf; empty when the machine has none.
QString PythonSEzdxf();
// Runs a Python script with the arguments; its exit code, the output in aVystup.
int SpustPython(const QString& aSkript, const QStringList& aArgumenty, QString* aVystup = nullptr);
