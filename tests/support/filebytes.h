#pragma once

// Whole files as bytes, for tests that check what was written to the byte.

#include <QByteArray>
#include <QFile>
#include <QString>

// "<missing>" when the file cannot be read, so that a missing file never
// passes for an empty one.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
