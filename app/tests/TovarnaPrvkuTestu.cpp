// The program's tests make every element family through the program's own factory.
#include "editors/TovarnaVsechPrvku.h"
#include "elements/tests/TovarnaPrvkuTestu.h"

[[maybe_unused]] static testing::Environment* const Prostredi =
    testing::AddGlobalTestEnvironment(new tProstrediTovarnyPrvku(TovarnaVsechPrvku()));
