// Feeds arbitrary bytes to the back-test as a draw history: reading must end
// with every line either a draw, a bad line with its reason, or passed over,
// every draw must be seven different numbers of 1 to 49, and the replay over
// what was read must count no more holds than tries nor give a chance or a
// p-value outside 0 to 1.

#include "check.h"
#include "predictor/backtest.h"
#include "predictor/drawhistory.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace {

void checkHistory(const DrawHistory &history, qsizetype lines)
{
    check(history.draws.size() + history.badLines.size() <= lines, "more draws than lines");
    int previousBad = 0;
    for (const DrawHistory::BadLine &bad : history.badLines) {
        check(bad.line > previousBad && bad.line <= lines, "bad lines out of order");
        check(!bad.reason.isEmpty(), "a bad line without a reason");
        previousBad = bad.line;
    }
    for (qsizetype i = 0; i < history.draws.size(); ++i) {
        const DrawHistory::Draw &draw = history.draws[i];
        check(!draw.issue.isEmpty(), "a draw without an issue");
        std::array<LottoNumber, 7> numbers{};
        std::copy(draw.regular.begin(), draw.regular.end(), numbers.begin());
        numbers[6] = draw.special;
        for (LottoNumber n : numbers)
            check(n >= kFirstNumber && n <= kLastNumber, "a number outside 1 to 49");
        std::sort(numbers.begin(), numbers.end());
        check(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end(),
              "a number twice in one draw");
        if (i > 0) {
            const DrawHistory::Draw &before = history.draws[i - 1];
            check(history.newestFirst ? before.line > draw.line : before.line < draw.line,
                  "draws out of the file's order");
        }
    }
}

void checkReport(const DrawHistory &history, const BackTest::Report &report)
{
    check(report.pairs.size() <= std::max<qsizetype>(0, history.draws.size() - 1),
          "more pairs than draws");
    for (const BackTest::Summary &s : report.rows) {
        check(s.holds >= 0 && s.holds <= s.tries && s.tries <= report.pairs.size(),
              "holds and tries do not add up");
        check(s.chanceRate >= 0 && s.chanceRate <= 1, "a chance outside 0 to 1");
        check(s.pValue >= 0 && s.pValue <= 1 && s.adjustedP >= s.pValue && s.adjustedP <= 1,
              "a p-value outside 0 to 1");
        for (const QPointF &point : s.window)
            check(point.y() >= 0 && point.y() <= 1, "a window rate outside 0 to 1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DrawHistory history = DrawHistory::fromCsv(bytes);
    // Every line end, of any kind, starts a line; the count is an upper bound.
    checkHistory(history, bytes.count('\n') + bytes.count('\r') + 1);
    const std::optional<BackTest::Report> report = BackTest::run(history, NumberTables::edition());
    check(report.has_value(), "a run without a progress callback stopped");
    checkReport(history, *report);
    return 0;
}
