#pragma once

// The members of every category, as the tests expect them: two digits each,
// ascending, one space apart. Written out by hand rather than computed from
// the number tables, so that a fault in the tables shows in every test that
// compares against them.

#include <QString>

#include <array>

namespace Members {

inline const QString kOdd =
    QStringLiteral("01 03 05 07 09 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39 41 43 45 47 49");
inline const QString kEven =
    QStringLiteral("02 04 06 08 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40 42 44 46 48");
inline const QString kBig =
    QStringLiteral("25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49");
inline const QString kSmall =
    QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");

inline const QString kRed = QStringLiteral("01 02 07 08 12 13 18 19 23 24 29 30 34 35 40 45 46");
inline const QString kBlue = QStringLiteral("03 04 09 10 14 15 20 25 26 31 36 37 41 42 47 48");
inline const QString kGreen = QStringLiteral("05 06 11 16 17 21 22 27 28 32 33 38 39 43 44 49");

inline const QString kMetal = QStringLiteral("04 05 12 13 20 21 34 35 42 43");
inline const QString kWood = QStringLiteral("02 03 16 17 24 25 32 33 46 47");
inline const QString kWater = QStringLiteral("01 08 09 22 23 30 31 38 39");
inline const QString kFire = QStringLiteral("10 11 18 19 26 27 40 41 48 49");
inline const QString kEarth = QStringLiteral("06 07 14 15 28 29 36 37 44 45");

// By the last digit.
inline const std::array<QString, 10> kTail = {
    QStringLiteral("10 20 30 40"),    QStringLiteral("01 11 21 31 41"),
    QStringLiteral("02 12 22 32 42"), QStringLiteral("03 13 23 33 43"),
    QStringLiteral("04 14 24 34 44"), QStringLiteral("05 15 25 35 45"),
    QStringLiteral("06 16 26 36 46"), QStringLiteral("07 17 27 37 47"),
    QStringLiteral("08 18 28 38 48"), QStringLiteral("09 19 29 39 49"),
};

// By the first digit.
inline const std::array<QString, 5> kHead = {
    QStringLiteral("01 02 03 04 05 06 07 08 09"),
    QStringLiteral("10 11 12 13 14 15 16 17 18 19"),
    QStringLiteral("20 21 22 23 24 25 26 27 28 29"),
    QStringLiteral("30 31 32 33 34 35 36 37 38 39"),
    QStringLiteral("40 41 42 43 44 45 46 47 48 49"),
};

// By the sum of the digits, 1 to 13; no number sums to 0.
inline const std::array<QString, 14> kDigitSum = {
    QString(),
    QStringLiteral("01 10"),
    QStringLiteral("02 11 20"),
    QStringLiteral("03 12 21 30"),
    QStringLiteral("04 13 22 31 40"),
    QStringLiteral("05 14 23 32 41"),
    QStringLiteral("06 15 24 33 42"),
    QStringLiteral("07 16 25 34 43"),
    QStringLiteral("08 17 26 35 44"),
    QStringLiteral("09 18 27 36 45"),
    QStringLiteral("19 28 37 46"),
    QStringLiteral("29 38 47"),
    QStringLiteral("39 48"),
    QStringLiteral("49"),
};

// 合单 and 合双: the sum of the digits odd or even.
inline const QString kSumOdd =
    QStringLiteral("01 03 05 07 09 10 12 14 16 18 21 23 25 27 29 30 32 34 36 38 41 43 45 47 49");
inline const QString kSumEven =
    QStringLiteral("02 04 06 08 11 13 15 17 19 20 22 24 26 28 31 33 35 37 39 40 42 44 46 48");

inline const QString kRat = QStringLiteral("09 21 33 45");
inline const QString kOx = QStringLiteral("08 20 32 44");
inline const QString kTiger = QStringLiteral("07 19 31 43");
inline const QString kRabbit = QStringLiteral("06 18 30 42");
inline const QString kDragon = QStringLiteral("05 17 29 41");
inline const QString kSnake = QStringLiteral("04 16 28 40");
inline const QString kHorse = QStringLiteral("03 15 27 39");
inline const QString kGoat = QStringLiteral("02 14 26 38");
inline const QString kMonkey = QStringLiteral("01 13 25 37 49");
inline const QString kRooster = QStringLiteral("12 24 36 48");
inline const QString kDog = QStringLiteral("11 23 35 47");
inline const QString kPig = QStringLiteral("10 22 34 46");

} // namespace Members
