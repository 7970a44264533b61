#pragma once

// Whether a count of successes can be told from chance, when each try had
// its own chance of success. The count then follows a Poisson-binomial
// distribution; the tries are given grouped by their chance, since a kill
// formula names only a few kinds of kill (a tail of five numbers or of four,
// a sign of five or of four) and the exact distribution is then the
// convolution of one binomial per group.

#include <QList>

namespace ChanceTest {

struct Group
{
    double chance = 0; // of one try succeeding, 0 to 1
    int tries = 0;
};

// The exact distribution of the number of successes: element k is the
// chance of exactly k.
QList<double> distribution(const QList<Group> &groups);

// Two-sided exact p-value of `successes`: the chance of an outcome no more
// likely than the one seen (the minimum-likelihood rule of the usual exact
// binomial test). 1 when there are no tries.
double twoSidedP(const QList<Group> &groups, int successes);

// Holm's step-down adjustment of several p-values tested together, so that
// the chance of calling any of them significant by luck stays at the level
// chosen; in the same order as given.
QList<double> holmAdjusted(const QList<double> &pValues);

} // namespace ChanceTest
