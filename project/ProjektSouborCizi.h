// Records of the project file whose models this program does not hold yet: the
// legend settings, attached DXF drawings (where no list is installed, PripojeneDxf.h),
// and WMS backgrounds. A project made here has none of them, so their empty form
// (for the legend, the settings of a new legend) is written. Reading passes over the
// legend settings and accepts the other records only empty: content that would be lost
// on the next save is refused with a message naming it.
#pragma once

class TStream;

namespace ProjektSouborCizi {

void ZapisLegendu(TStream& s);
void NactiLegendu(TStream& s);

void ZapisPripojeneDxf(TStream& s);
void NactiPripojeneDxf(TStream& s);

void ZapisPripojeneWms(TStream& s);
void NactiPripojeneWms(TStream& s);

}  // namespace ProjektSouborCizi
