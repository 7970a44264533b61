#include "charts/chartplugin.h"
