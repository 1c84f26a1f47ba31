#include "project/PripojeneDxf.h"

namespace {

tTovarnaPripojenychDxf TovarnaDxf = nullptr;

}  // namespace

void NastavTovarnuPripojenychDxf(tTovarnaPripojenychDxf aTovarna) { TovarnaDxf = aTovarna; }

std::unique_ptr<iPripojeneDxf> VytvorPripojeneDxf() { return TovarnaDxf ? TovarnaDxf() : nullptr; }
