#include <QTest>
class Tstnumbertables : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(Tstnumbertables)
#include "tst_numbertables.moc"
