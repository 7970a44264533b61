/*
 * Gathers every text that Form7 and its back-test show, as constexpr QStringView constants that
 * the code turns into QString with toString() where a widget needs one. The texts holding %1 or %2
 * are templates, with numbered places for values such as a line number, a count or a p-value. The
 * strings themselves are what the player reads, so changing one changes the screen.
 */
#pragma once

// Every text the formula predictor's windows show (Form7 and its back-test),
// in one place so they can be compared with what the player must see.

#include <QStringView>

namespace PredictorText {

inline constexpr QStringView title = u"公式算码(如有好的公式,欢迎连同您的联系方式一起发给我们)";
inline constexpr QStringView heading = u"公式算码,请参考";

inline constexpr QStringView drawOrderLabel = u"按开奖序填";
inline constexpr QStringView ascendingOrderLabel = u"按大小序填";
inline constexpr QStringView specialLabel = u"T";
// The preset of every number box in the formula table (kZero there), so the boxes open with a
// value a run can read.
inline constexpr QStringView numberPreset = u"0";
// The issue box opens with this word, which is not plain decimal form; a run made before the
// player types an issue stops at step 1.
inline constexpr QStringView issuePreset = u"期数";

inline constexpr QStringView parityLabel = u"本期单双:";
inline constexpr QStringView killTailsLabel = u"本期杀尾";
inline constexpr QStringView killSignsLabel = u"本期杀肖";
inline constexpr QStringView confirm = u"确定";

// Written to the parity box when one more than the joined issue and special number is odd; for
// example, issue 2024 with special 7 gives 202471, which is even, so the box shows 双.
inline constexpr QStringView odd = u"单";
inline constexpr QStringView even = u"双";

// Shown by confirm for as long as the timer waits; a failed run leaves it in place.
inline constexpr QStringView pending = u"正在杀码计算，请稍后......";
// Written only as Output::Status, the last step of a complete run.
inline constexpr QStringView complete = u"杀码完成(六合无绝对,请小心参考)";

// errorTitle and error make up the Failure of every failed step, whichever step it was.
inline constexpr QStringView errorTitle = u"错误提示";
// Shown instead of the back-test when no chart support can be had.
inline constexpr QStringView chartsUnavailable = u"对不起,你的电脑不支持此功能";
inline constexpr QStringView error = u"您输入的开奖号码或期数有误,查检是否有非数字,请重新输入";

// The back-test of the formulas over a draw history, reached from "确定"'s
// neighbour.
inline constexpr QStringView backtest = u"历史回测...";
inline constexpr QStringView backtestTitle = u"历史回测：公式在以往开奖上的表现";
inline constexpr QStringView chooseFile = u"选择开奖记录文件...";
inline constexpr QStringView chooseFileCaption = u"选择开奖记录文件（CSV）";
inline constexpr QStringView fileFilter = u"CSV 文件 (*.csv);;文本文件 (*.txt);;所有文件 (*)";
inline constexpr QStringView noFileYet = u"每行一期：期号、（可选）日期、6个平码（按开奖顺序）、特"
                                         u"码；可用表格软件另存为 CSV，UTF-8 或 GBK 均可。";
inline constexpr QStringView cannotRead = u"无法读取文件：%1";
inline constexpr QStringView running = u"正在回测……";

// %1 draws read, %2 pairs tested.
inline constexpr QStringView summary =
    u"读入%1期开奖，回测%2次（每次用上一期算出的结果对照下一期特码）。";
// Added to the summary when the history ran newest first and was turned round.
inline constexpr QStringView summaryNewestFirst = u"文件按新到旧排列，已从最早一期开始回测。";
inline constexpr QStringView summaryFailedRuns =
    u"有%1次公式无法计算（期号不是数字或位数太多），不计入。";
inline constexpr QStringView summaryTooFew = u"有效开奖不足两期相连，无法回测。";
inline constexpr QStringView method =
    u"随机准确率：特码随机落在1到49时该项成立的机会（按每次所杀的尾数或生肖计算）。"
    u"结论：双侧精确检验（泊松二项分布），九项一起按Holm法校正，显著水平5%。";

inline constexpr QStringView badLinesHeading = u"无法读取、已跳过的行：";
inline constexpr QStringView noBadLines = u"（没有）";
// The bad-line reasons all begin with the line number in %1; for example, badOutOfRange with 12
// and 50 reads "第12行：号码50超出1到49".
inline constexpr QStringView badColumnCount =
    u"第%1行：有%2列，应为期号、6个平码、特码共8列（期号后可加一列日期）";
inline constexpr QStringView badNumbersAfterDate =
    u"第%1行：日期之后有%2个号码，应为7个（6个平码和特码）";
inline constexpr QStringView badNoIssue = u"第%1行：没有期号";
inline constexpr QStringView badNoNumber = u"第%1行：第%2列没有号码";
inline constexpr QStringView badNotANumber = u"第%1行：“%2”不是号码";
inline constexpr QStringView badOutOfRange = u"第%1行：号码%2超出1到49";
inline constexpr QStringView badRepeated = u"第%1行：号码%2出现了两次";

// The table of outputs.
inline constexpr QStringView columnOutput = u"项目";
inline constexpr QStringView columnTries = u"次数";
inline constexpr QStringView columnHolds = u"准次数";
inline constexpr QStringView columnRate = u"准确率";
inline constexpr QStringView columnChance = u"随机准确率";
inline constexpr QStringView columnDifference = u"相差(百分点)";
inline constexpr QStringView columnVerdict = u"结论";
inline constexpr QStringView parityRow = u"本期单双";
inline constexpr QStringView killTail1Row = u"杀尾1";
inline constexpr QStringView killTail2Row = u"杀尾2";
inline constexpr QStringView killTail3Row = u"杀尾3";
inline constexpr QStringView killTail4Row = u"杀尾4";
inline constexpr QStringView killTail5Row = u"杀尾5";
inline constexpr QStringView killTail6Row = u"杀尾6";
inline constexpr QStringView killSign1Row = u"杀肖1";
inline constexpr QStringView killSign2Row = u"杀肖2";
// Shown in the rate column of a row that has no tries, where a rate would divide by zero.
inline constexpr QStringView notTried = u"—"; // a rate of a row without tries
inline constexpr QStringView verdictNoTries = u"无数据";
inline constexpr QStringView verdictLikeChance = u"与随机无异";
inline constexpr QStringView verdictBetter = u"优于随机";
inline constexpr QStringView verdictWorse = u"差于随机";
// Holds two p-values: the row's own in %1 and the one corrected over all nine rows in %2.
inline constexpr QStringView pValueTip = u"p = %1（九项一起校正后 %2）";

// The chart of the row chosen in the table.
inline constexpr QStringView chartTitle = u"%1：每50次滑动准确率";
inline constexpr QStringView chartRate = u"准确率";
inline constexpr QStringView chartChance = u"随机准确率";
inline constexpr QStringView chartAxisPair = u"回测第几次";
inline constexpr QStringView chartAxisRate = u"%";
// Used when a row has fewer tries than the 50 that one point of the sliding rate needs.
inline constexpr QStringView chartTooShort = u"%1：不足50次，画不出滑动准确率";

} // namespace PredictorText
