// The test programs of this library read terrains: a factory for the run with these
// and the elements' own families.
#include "elements/ObjektTV.h"
#include "elements/tests/TovarnaPrvkuTestu.h"
#include "terrain3d/PrvkyTerenu.h"

namespace {

class tTovarnaPrvkuTerenu : public iTovarnaPrvku {
public:
  std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) override {
    std::unique_ptr<tObjektTV> p = VytvorPrvekTerenu(aKod, pr);
    return p ? std::move(p) : fZakladni.Vytvor(aKod, pr);
  }

private:
  tTovarnaZakladnichPrvku fZakladni;
};

tTovarnaPrvkuTerenu Tovarna;
[[maybe_unused]] testing::Environment* const Prostredi =
    testing::AddGlobalTestEnvironment(new tProstrediTovarnyPrvku(Tovarna));

}  // namespace
