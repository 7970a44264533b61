#include <QTest>
class Tstrecordfile : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(Tstrecordfile)
#include "tst_recordfile.moc"
