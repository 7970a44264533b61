#pragma once

// Every text the betting ledger shows: its window, menus, boxes and the
// assisted-input entries, in one place so they can be compared with what the
// player must see. Boxes without a title of their own use kApplicationTitle.

#include <QStringView>

namespace LedgerText {

inline constexpr QStringView windowTitle = u"买码小助手";

// The top line and the sheet's title.
inline constexpr QStringView issueBefore = u"第";
inline constexpr QStringView issueAfter = u"期";
inline constexpr QStringView issueRequired = u"(必填)";
inline constexpr QStringView sheetTitle = u"买   码   清   单";
inline constexpr QStringView numberOdds = u"特码倍数";
inline constexpr QStringView parityOdds = u"单双倍数";
inline constexpr QStringView sizeOdds = u"大小倍数";

// The bet grid beside the 49 numbers.
inline constexpr QStringView oddBet = u"单";
inline constexpr QStringView evenBet = u"双";
inline constexpr QStringView bigBet = u"大";
inline constexpr QStringView smallBet = u"小";

// The result block.
inline constexpr QStringView numberTotal = u"特码总金额";
inline constexpr QStringView stakeTotal = u"下注总金额";
inline constexpr QStringView yuan = u"元";
inline constexpr QStringView specialBefore = u"特码";
inline constexpr QStringView specialAfter = u"买";
inline constexpr QStringView numberPayout = u"中特总金额";
inline constexpr QStringView parityPayout = u"单      双";
inline constexpr QStringView sizePayout = u"大      小";
inline constexpr QStringView totalPayout = u"以上总金额";
inline constexpr QStringView playerPays = u"你需付庄家";
inline constexpr QStringView bankerPays = u"庄家应付你";
inline constexpr QStringView settleButton = u"特码盈亏";

// The drawn numbers under the grid.
inline constexpr QStringView regularNumbers = u"平码";
inline constexpr QStringView specialNumber = u"特码";
inline constexpr QStringView leadingZeroHint = u"(10以下前面要加\"O\")";

// Menus.
inline constexpr QStringView fileMenu = u"文件(&F)";
inline constexpr QStringView openItem = u"打开(&O)";
inline constexpr QStringView saveItem = u"保存(&S)";
inline constexpr QStringView assistedMenu = u"辅助输入";
inline constexpr QStringView chartMenu = u"图表";
inline constexpr QStringView profitChartItem = u"盈亏走势...";
inline constexpr QStringView bookItem = u"账本一览...";

// The bottom band: the running total over issues.
inline constexpr QStringView startIssue = u"请输入要统计的起始期数";
inline constexpr QStringView confirmButton = u"确定";
inline constexpr QStringView runningLine = u"你所选的几期买码总和为";
inline constexpr QStringView runningLoss = u"你所选的几期买码总和为亏:";
inline constexpr QStringView runningWin = u"你所选的几期买码总和为赢:";
inline constexpr QStringView runningEven = u"你所选的几期买码总和为和";

// Boxes.
inline constexpr QStringView calculateFailedTitle = u"错误提示";
inline constexpr QStringView calculateFailed = u"你输入有错,请检查是否输入的号码不是数字或者为空";
inline constexpr QStringView settleFailedTitle = u"出错提示";
inline constexpr QStringView settleFailed = u"您的输入的数据中有错误，请检查";
inline constexpr QStringView noDrawTitle = u"提示";
inline constexpr QStringView noDraw = u"您还没有输入开奖号码,可能无法计算";
inline constexpr QStringView questionTitle = u"注意";
inline constexpr QStringView saveQuestion =
    u"你真的确定保存吗,是否检查期数有无重复,如果有重复,将覆盖上次相同期数的数据！！";
inline constexpr QStringView saveFailedTitle = u"出错提示";
inline constexpr QStringView saveFailed = u"保存出错";
inline constexpr QStringView openQuestion = u"你真的确定打开所选期数的数据吗！！";
inline constexpr QStringView openFailedTitle = u"出错提示";
inline constexpr QStringView openFailed = u"你选择的期数有错,可能没有这期的资料,请检查";
inline constexpr QStringView runningFailedTitle = u"错误提示";
inline constexpr QStringView runningFailed = u"你选择期数有错误,或者没有所选期数";

// Assisted input: the entries' captions, the first lines of their prompts,
// the prompt's last line and the text the input box starts with.
inline constexpr QStringView redWave = u"红波";
inline constexpr QStringView blueWave = u"蓝波";
inline constexpr QStringView greenWave = u"绿波";
inline constexpr QStringView metal = u"金";
inline constexpr QStringView wood = u"木";
inline constexpr QStringView water = u"水";
inline constexpr QStringView fire = u"火";
inline constexpr QStringView earth = u"土";
inline constexpr QStringView oddNumbers = u"单数";
inline constexpr QStringView evenNumbers = u"双数";
inline constexpr QStringView sumOdd = u"合单";
inline constexpr QStringView sumEven = u"合双";
inline constexpr QStringView bigNumbers = u"大数";
inline constexpr QStringView smallNumbers = u"小数";
inline constexpr QStringView block1to10 = u"1-10";
inline constexpr QStringView block11to20 = u"11-20";
inline constexpr QStringView block21to30 = u"21-30";
inline constexpr QStringView block31to40 = u"31-40";
inline constexpr QStringView block41to49 = u"41-49";

inline constexpr QStringView promptNumbers = u"输入你要买的号码";
inline constexpr QStringView promptBig = u"输入25--49每个号码欲买金额";
inline constexpr QStringView promptSmall = u"输入1--24你要买的金额";
inline constexpr QStringView promptLastLine = u"然后点击确定";
inline constexpr QStringView inputPreset = u"0";

// The profit-and-loss chart over the saved issues: its window, series, the
// line under it (pieces joined by chartSeparator) and what hovering shows.
inline constexpr QStringView chartTitle = u"盈亏走势";
inline constexpr QStringView chartsUnavailable = u"对不起,你的电脑不支持此功能";
inline constexpr QStringView chartWins = u"赢";
inline constexpr QStringView chartLosses = u"亏";
inline constexpr QStringView chartRunningTotal = u"累计盈亏";
inline constexpr QStringView chartReading = u"正在读取...";
inline constexpr QStringView chartSeparator = u"，";
inline constexpr QStringView chartIssueCount = u"共 %1 期";
inline constexpr QStringView chartStakeTotal = u"下注合计 %1 元";
inline constexpr QStringView chartNetTotal = u"盈亏合计 %1 元";
inline constexpr QStringView chartBest = u"最好 第%1期 %2 元";
inline constexpr QStringView chartWorst = u"最差 第%1期 %2 元";
inline constexpr QStringView chartUnreadable = u"%1 个文件无法读取";
inline constexpr QStringView chartTipIssue = u"第%1期";
inline constexpr QStringView chartTipStake = u"下注 %1 元";
inline constexpr QStringView chartTipNet = u"盈亏 %1 元";
inline constexpr QStringView chartTipTotal = u"累计 %1 元";

// The ledger book: every saved issue in a table, its line (the chart's first
// pieces, then the wins and losses), what hovering the line shows when files
// could not be read, and the export.
inline constexpr QStringView bookTitle = u"账本一览";
inline constexpr QStringView bookIssue = u"期数";
inline constexpr QStringView bookSpecial = u"特码";
inline constexpr QStringView bookStake = u"下注总金额";
inline constexpr QStringView bookPayout = u"中奖总金额";
inline constexpr QStringView bookNet = u"盈亏";
inline constexpr QStringView bookRunningTotal = u"累计";
inline constexpr QStringView bookWins = u"赢 %1 期";
inline constexpr QStringView bookLosses = u"亏 %1 期";
inline constexpr QStringView bookUnreadableTip = u"无法读取的文件：";
inline constexpr QStringView bookMoreUnreadable = u"等共 %1 个";
inline constexpr QStringView exportButton = u"导出CSV...";
inline constexpr QStringView exportCaption = u"导出CSV";
inline constexpr QStringView exportFileName = u"账本.csv";
inline constexpr QStringView exportFilter = u"CSV 文件 (*.csv)";
inline constexpr QStringView exportFailedTitle = u"出错提示";
inline constexpr QStringView exportFailed = u"无法导出到 %1：%2";
inline constexpr QStringView exportUnknownReason = u"写入的内容不完整";

} // namespace LedgerText
