#pragma once

#include <QString>

// The file of one of the program's plugins ("orin_web", "orin_charts"):
// beside the program in the build folder, or in the plugin folder of the
// installed program, found from the program's own place so that any install
// prefix works. Empty when there is none.
QString programPluginFile(const QString &baseName);
