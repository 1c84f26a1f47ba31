#include "project/PripojeneDxf.h"

namespace {

tTovarnaPripojenychDxf Tovarna = nullptr;

}  // namespace

void NastavTovarnuPripojenychDxf(tTovarnaPripojenychDxf aTovarna) { Tovarna = aTovarna; }

std::unique_ptr<iPripojeneDxf> VytvorPripojeneDxf() { return Tovarna ? Tovarna() : nullptr; }
