// The undo steps of these tests copy elements, which the elements' own factory makes.
#include "elements/tests/TovarnaPrvkuTestu.h"

[[maybe_unused]] static testing::Environment* const Prostredi = NainstalujZakladniTovarnuPrvku();
