#pragma once

// Where the files named by the program live. The program names its files
// either bare ("killtm", "data", an issue number) or on drive C ("c:\data",
// "c:\0.txt"); both kinds resolve into one per-user folder, so the program
// behaves the same wherever it is started from and a file written as
// "c:\data" is the one read back as "data".

#include <QString>

#include <optional>

class DataFolder
{
public:
    explicit DataFolder(QString root);

    // The per-user application data folder.
    static DataFolder standard();

    const QString &root() const { return m_root; }

    // The full path of a program file name, creating the folder on first use
    // (when it cannot be created the path is still given, and opening fails).
    // Nothing for a name that is not a plain file name (a separator, "..",
    // a drive other than C, an empty name), so no typed text can point
    // outside the folder.
    std::optional<QString> pathOf(const QString &programName) const;

private:
    QString m_root;
};
