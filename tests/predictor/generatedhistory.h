#pragma once

// Made-up draw histories for the tests and the benchmark: seven different
// numbers of 1 to 49 per draw, from a seeded generator, so every run sees
// the same draws. They stand in for real draws, which are random too.

#include "model/numbertables.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

struct GeneratedDraw
{
    QString issue;
    std::array<LottoNumber, 6> regular{}; // in draw order
    LottoNumber special = 0;
};

inline std::vector<GeneratedDraw> generatedDraws(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::array<LottoNumber, kNumberCount> pool{};
    std::iota(pool.begin(), pool.end(), kFirstNumber);
    std::vector<GeneratedDraw> draws(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The first seven of a shuffle of the 49.
        for (int k = 0; k < 7; ++k) {
            std::uniform_int_distribution<int> pick(k, kNumberCount - 1);
            std::swap(pool[std::size_t(k)], pool[std::size_t(pick(random))]);
        }
        GeneratedDraw &draw = draws[std::size_t(i)];
        draw.issue = QString::number(2004001 + i);
        std::copy(pool.begin(), pool.begin() + 6, draw.regular.begin());
        draw.special = pool[6];
    }
    return draws;
}

// One draw a line, oldest first, no header: "2004001,05,12,23,34,41,48,07".
inline QByteArray csvOf(const std::vector<GeneratedDraw> &draws)
{
    QByteArray csv;
    for (const GeneratedDraw &draw : draws) {
        csv += draw.issue.toLatin1();
        for (LottoNumber n : draw.regular)
            csv += ',' + numberText(n).toLatin1();
        csv += ',' + numberText(draw.special).toLatin1() + '\n';
    }
    return csv;
}
