// A project with elements is read here, which the elements' own factory makes.
#include "elements/tests/TovarnaPrvkuTestu.h"

[[maybe_unused]] static testing::Environment* const Prostredi = NainstalujZakladniTovarnuPrvku();
