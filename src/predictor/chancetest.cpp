#include "predictor/chancetest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ChanceTest {

namespace {

// Relative slack when comparing likelihoods, so that outcomes as likely as
// the one seen are not left out by rounding (the same slack as the usual
// implementations of the binomial test).
constexpr double kLikelihoodSlack = 1 + 1e-7;

QList<double> binomial(const Group &group)
{
    const int n = group.tries;
    const double p = group.chance;
    QList<double> pmf(n + 1, 0.0);
    if (p <= 0) {
        pmf[0] = 1;
        return pmf;
    }
    if (p >= 1) {
        pmf[n] = 1;
        return pmf;
    }
    // Through logarithms: the factors alone over- or underflow long before
    // n reaches the length of a long history.
    const double logP = std::log(p);
    const double logQ = std::log1p(-p);
    const double logNFactorial = std::lgamma(n + 1.0);
    for (int k = 0; k <= n; ++k) {
        const double logChoose = logNFactorial - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
        pmf[k] = std::exp(logChoose + k * logP + (n - k) * logQ);
    }
    return pmf;
}

QList<double> convolve(const QList<double> &a, const QList<double> &b)
{
    QList<double> sum(a.size() + b.size() - 1, 0.0);
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == 0)
            continue;
        for (qsizetype j = 0; j < b.size(); ++j)
            sum[i + j] += a[i] * b[j];
    }
    return sum;
}

} // namespace

QList<double> distribution(const QList<Group> &groups)
{
    QList<double> pmf = {1.0};
    for (const Group &group : groups) {
        if (group.tries > 0)
            pmf = convolve(pmf, binomial(group));
    }
    return pmf;
}

double twoSidedP(const QList<Group> &groups, int successes)
{
    const QList<double> pmf = distribution(groups);
    if (successes < 0 || successes >= pmf.size())
        return 0;
    const double seen = pmf[successes] * kLikelihoodSlack;
    double p = 0;
    for (double likelihood : pmf) {
        if (likelihood <= seen)
            p += likelihood;
    }
    return std::min(p, 1.0);
}

QList<double> holmAdjusted(const QList<double> &pValues)
{
    const qsizetype m = pValues.size();
    QList<qsizetype> order(m);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return pValues[a] < pValues[b]; });
    QList<double> adjusted(m, 1.0);
    double running = 0;
    for (qsizetype rank = 0; rank < m; ++rank) {
        const qsizetype i = order[rank];
        running = std::max(running, std::min(1.0, double(m - rank) * pValues[i]));
        adjusted[i] = running;
    }
    return adjusted;
}

} // namespace ChanceTest
