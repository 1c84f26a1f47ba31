#include "project/PripojeneWms.h"

namespace {

tTovarnaPripojenychWms Tovarna = nullptr;

}  // namespace

void NastavTovarnuPripojenychWms(tTovarnaPripojenychWms aTovarna) { Tovarna = aTovarna; }

std::unique_ptr<iPripojeneWms> VytvorPripojeneWms() { return Tovarna ? Tovarna() : nullptr; }
