#pragma once

#include <QStringView>

// The title of every box that comes without one of its own, and the
// application's name for Qt (settings, data folder).
inline constexpr QStringView kApplicationTitle = u"Orin";
