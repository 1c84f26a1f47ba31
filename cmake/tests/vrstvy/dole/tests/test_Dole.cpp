#include "dole/Dole.h"
#include "nahore/Nahore.h"
