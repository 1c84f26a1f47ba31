/*
 * Keeps the places of two record kinds in the project stream, a flag followed by an Integer count.
 * The writers put a zero count; the readers drop the flag and pass the count to one helper, which
 * throws on anything but zero, so reading goes on only from the end of an empty record.
 */
#include "project/ProjektSouborCizi.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Typy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include <QCoreApplication>

namespace {

[[noreturn]] void Odmitni(const QString& aCo) {
  throw Exception(Format(QCoreApplication::translate("ProjektSouborCizi", "Projekt obsahuje %s, které tato verze programu neumí načíst."), {aCo}));
}

void NactiPrazdnySeznam(TStream& s, const QString& aCo) {
  if (s.ReadValue<Integer>() != 0) Odmitni(aCo);
}

}  // namespace

namespace ProjektSouborCizi {

void ZapisPripojeneDxf(TStream& s) {
  s.WriteValue<Boolean>(true);  // drawing attached drawings is allowed
  s.WriteValue<Integer>(0);
}

void NactiPripojeneDxf(TStream& s) {
  // Streams of version 6196 and older hold no flag here; reading one would take the first byte of
  // the count.
  if (s.VerzeSouboru() > 6196) s.ReadValue<Byte>();
  NactiPrazdnySeznam(s, QCoreApplication::translate("ProjektSouborCizi", "připojené výkresy DXF"));
}

void ZapisPripojeneWms(TStream& s) {
  s.WriteValue<Boolean>(false);  // WMS backgrounds are not drawn
  s.WriteValue<Integer>(0);
}

void NactiPripojeneWms(TStream& s) {
  s.ReadValue<Byte>();
  NactiPrazdnySeznam(s, QCoreApplication::translate("ProjektSouborCizi", "podklady WMS"));
}

}  // namespace ProjektSouborCizi
