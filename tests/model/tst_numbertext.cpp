#include <QTest>
class Tstnumbertext : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(Tstnumbertext)
#include "tst_numbertext.moc"
