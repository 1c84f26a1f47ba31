// The test programs of this library read layouts, print areas and frames: a factory for
// the run with these and the elements' own families.
#include "elements/tests/TovarnaPrvkuTestu.h"
#include "elements/ObjektTV.h"
#include "printing/PrvkyTisku.h"

namespace {

class tTovarnaPrvkuTisku : public iTovarnaPrvku {
public:
  std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) override {
    std::unique_ptr<tObjektTV> p = VytvorPrvekTisku(aKod, pr);
    return p ? std::move(p) : fZakladni.Vytvor(aKod, pr);
  }

private:
  tTovarnaZakladnichPrvku fZakladni;
};

tTovarnaPrvkuTisku Tovarna;
[[maybe_unused]] testing::Environment* const Prostredi =
    testing::AddGlobalTestEnvironment(new tProstrediTovarnyPrvku(Tovarna));

}  // namespace
