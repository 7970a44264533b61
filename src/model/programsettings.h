#pragma once

#include <QSettings>

// The program's one settings file (~/.config/Orin/Orin.conf on Linux): the
// year of the number tables and the back-test's last history.
QSettings programSettings();
