/*
 * Loads Qt's own catalogue for the zh_CN locale from Qt's translations folder and installs it for
 * the whole application.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseQtTranslations()
{
    // Owned by the application object, which keeps it alive while it is installed; a failed load
    // deletes it at once instead.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // "qt" pulls in qtbase and the other modules' catalogues it lists.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
