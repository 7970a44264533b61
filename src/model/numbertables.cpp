#include "model/numbertables.h"
