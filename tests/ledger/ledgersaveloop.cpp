// Saves two sheets in turn under one issue number until it is killed; the
// kill test starts it and kills it at random moments. Arguments: the data
// folder and the issue number. It says "saving" once the first save is done,
// so that the kills fall among saves and not in its start-up.

#include "killsheets.h"

#include "ledger/ledgerfiles.h"
#include "model/datafolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const DataFolder folder(args.at(1));
    const LedgerSheet sheets[] = {killSheet(false, args.at(2)), killSheet(true, args.at(2))};

    // A child left behind by a test that died ends on its own.
    QElapsedTimer alive;
    alive.start();
    for (unsigned long i = 0; alive.elapsed() < 30000; ++i) {
        if (!LedgerFiles::writeIssue(sheets[i % 2], folder))
            return 1;
        if (i == 0) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
