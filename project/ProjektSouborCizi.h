// Records of the project file whose models are not installed: attached DXF drawings
// (where no list is installed, PripojeneDxf.h) and WMS backgrounds. A project made here
// has none of them, so their empty form is written. Reading accepts them only empty:
// content that would be lost on the next save is refused with a message naming it.
#pragma once

class TStream;

namespace ProjektSouborCizi {

void ZapisPripojeneDxf(TStream& s);
void NactiPripojeneDxf(TStream& s);

void ZapisPripojeneWms(TStream& s);
void NactiPripojeneWms(TStream& s);

}  // namespace ProjektSouborCizi
