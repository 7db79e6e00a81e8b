#include "core/progress/Progress.h"
