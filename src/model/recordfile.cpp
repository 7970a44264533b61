#include "model/recordfile.h"
