#include <QTest>
class Tstdatafolder : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(Tstdatafolder)
#include "tst_datafolder.moc"
