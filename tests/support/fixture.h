#pragma once

// A file of the fixtures folder beside the test that asks for it; the test
// stops without it. The folder is found from the caller's source file, as
// QFINDTESTDATA finds it, so that one helper serves every test folder.

#include <QAnyStringView>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <source_location>

inline QByteArray fixture(QAnyStringView name,
                          const std::source_location &caller = std::source_location::current())
{
    const QString path = QTest::qFindTestData(QStringLiteral("fixtures/") + name.toString(),
                                              caller.file_name(), int(caller.line()));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name.toString()));
    return file.readAll();
}
