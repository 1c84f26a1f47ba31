// The undo steps of these tests copy elements and print layouts, which the program's
// whole factory makes.
#include "editors/TovarnaVsechPrvku.h"
#include "elements/tests/TovarnaPrvkuTestu.h"

[[maybe_unused]] static testing::Environment* const Prostredi =
    testing::AddGlobalTestEnvironment(new tProstrediTovarnyPrvku(TovarnaVsechPrvku()));
