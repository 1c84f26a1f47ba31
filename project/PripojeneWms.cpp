#include "project/PripojeneWms.h"

namespace {

tTovarnaPripojenychWms TovarnaWms = nullptr;

}  // namespace

void NastavTovarnuPripojenychWms(tTovarnaPripojenychWms aTovarna) { TovarnaWms = aTovarna; }

std::unique_ptr<iPripojeneWms> VytvorPripojeneWms() { return TovarnaWms ? TovarnaWms() : nullptr; }
