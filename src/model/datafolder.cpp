#include "model/datafolder.h"

#include <QDir>
#include <QStandardPaths>

#include <utility>

namespace {

bool isPlainFileName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name) {
        // ':' also rules out every drive but C, whose prefix is already gone.
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

DataFolder::DataFolder(QString root) : m_root(std::move(root)) {}

DataFolder DataFolder::standard()
{
    return DataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::optional<QString> DataFolder::pathOf(const QString &programName) const
{
    QStringView name(programName);
    if (name.size() >= 3 && name.at(0).toLower() == u'c' && name.at(1) == u':' &&
        (name.at(2) == u'\\' || name.at(2) == u'/'))
        name = name.sliced(3);
    if (!isPlainFileName(name))
        return std::nullopt;

    // A folder that cannot be made still yields its path: opening the file
    // then fails, and the caller reports that as it reports any file failure.
    QDir().mkpath(m_root);
    return QDir(m_root).filePath(name.toString());
}
