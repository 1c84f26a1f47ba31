#include "project/ParPerspektiva.h"

#include <algorithm>

void tParPerspektiva0Obj::SetSklonPohledu(Double aHodnota) { fSklonPohledu = std::clamp(aHodnota, -90.0, 90.0); }

void tParPerspektiva0Obj::SetHorizont(Double aHodnota) { fHorizont = std::clamp(aHodnota, 10.0, 90.0); }

void tParPerspektiva0Obj::SetZornyUhel(Double aHodnota) { fZornyUhel = std::clamp(aHodnota, 15.0, 120.0); }
