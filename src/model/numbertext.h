#pragma once

// The one conversion between the texts the windows show and the doubles the
// computations use. Locale-independent: a player's regional settings never
// change what "1.5" means or how 19.5 is written.

#include <QString>

#include <optional>

// Accepts an optional "+" or "-", ASCII digits and at most one decimal point
// with at least one digit in all ("12", "-3", "1.95", ".5", "5."). Anything
// else, the empty text included, gives nothing.
std::optional<double> parseNumberText(const QString &text);

// The general decimal form: no thousands separator, whole values without a
// point, up to 15 significant digits, a leading minus when negative, never an
// exponent ("150", "19.5", "-15", "0.001").
QString formatNumber(double value);
