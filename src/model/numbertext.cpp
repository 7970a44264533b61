/*
 * Checks and converts number texts the windows show to and from doubles by hand, so the result
 * never depends on locale. parseNumberText checks the text's shape first and only then hands it to
 * std::from_chars, sorting an out-of-range result into zero or no value. formatNumber lets
 * std::to_chars round to 15 significant digits in scientific form, then strips the trailing zeros
 * and places the decimal point itself.
 */
#include "model/numbertext.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

std::optional<double> parseNumberText(const QString &text)
{
    // The shape is checked here so that std::from_chars, which would also take
    // an exponent, "inf" or "nan", only ever sees plain decimal digits.
    QByteArray ascii;
    ascii.reserve(text.size());
    qsizetype digits = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else if ((c == u'+' || c == u'-') && i == 0) {
            // std::from_chars takes no leading "+", so the plus is accepted here but left out of
            // the bytes it sees.
            if (c == u'+')
                continue;
        } else {
            // A second point, a sign after the first character and any other character all end the
            // parse.
            return std::nullopt;
        }
        ascii.append(char(c));
    }
    // Rejects "", ".", "-" and "+.", which pass the loop without a digit.
    if (digits == 0)
        return std::nullopt;

    double value = 0;
    const char *begin = ascii.constData();
    const char *end = begin + ascii.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large to hold has no value.
        const qsizetype pointAt = ascii.indexOf('.');
        const QByteArray whole = pointAt < 0 ? ascii : ascii.left(pointAt);
        // A nonzero digit before the point means a magnitude of at least 1, so the range error was
        // an overflow; otherwise it was an underflow.
        for (char c : whole) {
            if (c >= '1' && c <= '9')
                return std::nullopt;
        }
        // The sign survives, so "-0.000…01" past the smallest double gives -0.0.
        return ascii.startsWith('-') ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // -0.0 compares equal too and is written "0".
    if (value == 0)
        return QStringLiteral("0");

    // The scientific form with 15 significant digits does the rounding; the
    // digits are then laid out again without the exponent.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, result.ptr - buffer);
    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string mantissa;
    for (char c : scientific.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.')
            mantissa.push_back(c);
    }
    // "195000000000000" becomes "195"; at least one digit is kept.
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    // from_chars takes no "+", so it is skipped; "-03" reads as -3.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // The first digit stands for 10^exponent.
    std::string out;
    if (negative)
        out.push_back('-');
    const int wholeDigits = exponent + 1;
    // 0.001: mantissa "1", exponent -3, wholeDigits -2, giving "0." + "00" + "1".
    if (wholeDigits <= 0) {
        out += "0.";
        out.append(std::size_t(-wholeDigits), '0');
        out += mantissa;
    } else if (std::size_t(wholeDigits) >= mantissa.size()) {
        out += mantissa;
        out.append(std::size_t(wholeDigits) - mantissa.size(), '0');
    } else {
        out += mantissa.substr(0, std::size_t(wholeDigits));
        out.push_back('.');
        out += mantissa.substr(std::size_t(wholeDigits));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}
