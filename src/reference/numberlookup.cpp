/*
 * Turns the lookup text into a result: a whole number from kFirstNumber to kLastNumber gets its
 * description from the tables; any other text gets one of three boxes, or nothing.
 */
#include "reference/numberlookup.h"

#include "model/applicationtitle.h"
#include "model/numbertables.h"
#include "model/numbertext.h"
#include "reference/referencetexts.h"

#include <cmath>

namespace NumberLookup {

Result lookUp(const QString &text, const NumberTables &tables)
{
    // Text that parseNumberText rejects gets the notANumber box.
    const std::optional<double> value = parseNumberText(text);
    if (!value)
        return {std::nullopt, Message{kApplicationTitle, ReferenceText::notANumber}};
    const double v = *value;
    // Only whole values in range pass: 7.5 fails the floor test and falls through.
    if (v >= kFirstNumber && v <= kLastNumber && v == std::floor(v))
        return {tables.descriptionOf(LottoNumber(v)), std::nullopt};
    if (v > kLastNumber)
        return {std::nullopt, Message{kApplicationTitle, ReferenceText::tooLarge}};
    // -0 is zero too.
    if (v == 0)
        return {std::nullopt, Message{kApplicationTitle, ReferenceText::noNumber}};
    // What is left is negatives and fractions up to kLastNumber, such as -2 or 3.5, which leave T2
    // alone and show no box.
    return {};
}

} // namespace NumberLookup
