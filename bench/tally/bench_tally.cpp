// The number tally's output round trip: the thirteen tally files written,
// then read back into the result text, as the output and the result window
// do it (without the pop-up's two seconds). Every file is committed through
// a save file, which syncs it to disk; the same round trip in a tmpfs
// folder, where the sync costs next to nothing, shows how much of the time
// the disk takes. Row names stay ASCII because benchmark results print them
// as Latin-1.
//
//   build/bench/tally/bench_tally [Qt Test options, e.g. -iterations 200]

#include "model/datafolder.h"
#include "model/recordfile.h"
#include "tally/tallyboard.h"
#include "tally/tallyoutput.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every group 0 .. 12 has members, and a few counters fall outside them.
TallyCounters spreadCounters()
{
    TallyBoard board;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        const int target = n % 15 - 1;
        for (int i = 0; i < std::abs(target); ++i)
            board.pressNumber(n, target < 0 ? Qt::RightButton : Qt::LeftButton);
    }
    return board.counters();
}

std::unique_ptr<QTemporaryDir> folderOn(const QString &place)
{
    if (place.isEmpty())
        return std::make_unique<QTemporaryDir>();
    if (!QDir(place).exists())
        return nullptr;
    return std::make_unique<QTemporaryDir>(place + QStringLiteral("/orin-bench-XXXXXX"));
}

} // namespace

class BenchTally : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputRoundTrip_data();
    void outputRoundTrip();
    void readFiles_data();
    void readFiles();
    void inMemory();
};

void BenchTally::outputRoundTrip_data()
{
    QTest::addColumn<QString>("place"); // empty for the system's temporary folder
    QTest::newRow("temporary folder (disk)") << QString();
    QTest::newRow("tmpfs /dev/shm") << QStringLiteral("/dev/shm");
}

void BenchTally::outputRoundTrip()
{
    QFETCH(QString, place);
    const auto dir = folderOn(place);
    if (!dir)
        QSKIP("no such folder");
    QVERIFY(dir->isValid());
    const DataFolder folder(dir->path());
    const TallyCounters counters = spreadCounters();
    bool ok = true;
    QBENCHMARK
    {
        ok = !TallyOutput::writeFiles(counters, folder) && ok;
        ok = TallyOutput::readFiles(folder).outcome == TallyResult::Outcome::Complete && ok;
    }
    QVERIFY(ok);
}

void BenchTally::readFiles_data()
{
    outputRoundTrip_data();
}

// The result window's part alone.
void BenchTally::readFiles()
{
    QFETCH(QString, place);
    const auto dir = folderOn(place);
    if (!dir)
        QSKIP("no such folder");
    const DataFolder folder(dir->path());
    QVERIFY(!TallyOutput::writeFiles(spreadCounters(), folder));
    qsizetype length = 0;
    QBENCHMARK
    {
        length = TallyOutput::readFiles(folder).text.size();
    }
    QVERIFY(length > 0);
}

// Records built, encoded and read back without touching a file: what the
// round trip costs apart from the file system.
void BenchTally::inMemory()
{
    const TallyCounters counters = spreadCounters();
    qsizetype length = 0;
    QBENCHMARK
    {
        QString text;
        for (int count = TallyOutput::kFirstCount; count <= TallyOutput::kLastCount; ++count)
            text +=
                TallyOutput::fileText(RecordFile::recordLine(TallyOutput::record(counters, count)));
        length = text.size();
    }
    QVERIFY(length > 0);
}

QTEST_GUILESS_MAIN(BenchTally)
#include "bench_tally.moc"
