#include "model/programsettings.h"

#include "model/applicationtitle.h"

QSettings programSettings()
{
    // Named outright: the program sets no organisation, and the file should
    // not land under a made-up one.
    const QString name = kApplicationTitle.toString();
    return QSettings(QSettings::UserScope, name, name);
}
