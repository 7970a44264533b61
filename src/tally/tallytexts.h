#pragma once

// Every text the number tally, its pop-up and result window, and the tail and
// zodiac tallies show, in one place so they can be compared with what the
// player must see. The captions of the 54 category cells stand in their
// table (tallycells.h), the labels of the small tallies in theirs
// (handtally.h).

#include <QStringView>

namespace TallyText {

// The number tally window.
inline constexpr QStringView boardTitle = u"号码统计";
inline constexpr QStringView countMode = u"统计";
inline constexpr QStringView undoMode = u"撤消";
inline constexpr QStringView stayOnTop = u"总在最前";
inline constexpr QStringView clearAll = u"全部清零";
inline constexpr QStringView output = u"结果输出";
inline constexpr QStringView clearTitle = u"确定";
inline constexpr QStringView clearQuestion = u"你真的想清零吗，这样会丢失数据！！";
inline constexpr QStringView zero = u"0";
// What a screen reader says after a counted cell's caption and its count:
// "07 3次".
inline constexpr QStringView spokenTimes = u"次";

// The output and its boxes.
inline constexpr QStringView outputProgress = u"正在输出，请稍候......";
inline constexpr QStringView writeFailedTitle = u"数据错误";
inline constexpr QStringView writeFailed = u"数据读取不成功,请重试";

// The result window and its boxes.
inline constexpr QStringView resultTitle = u"统计结果";
inline constexpr QStringView readFailedTitle = u"出错提示";
inline constexpr QStringView readFailed = u"输出结果出错误，请重试";
inline constexpr QStringView emptyResultTitle = u"请重试";
inline constexpr QStringView emptyResult = u"读取数据出错,请重试";

// The pieces of a tally file: its name "c:\7.txt" and its heading "共07次：".
inline constexpr QStringView fileNameLead = u"c:\\";
inline constexpr QStringView fileNameTail = u".txt";
inline constexpr QStringView headingLead = u"共";
inline constexpr QStringView headingTail = u"次：";
inline constexpr QStringView numberSeparator = u",";
inline constexpr QStringView lineBreak = u"\r\n";

// The tail and zodiac tallies.
inline constexpr QStringView tailTitle = u"尾数统计(使用说明：点击黑色数字后，红色会加一)";
inline constexpr QStringView signTitle = u"生肖统计";
inline constexpr QStringView show = u"查看";
inline constexpr QStringView keepOnTop = u"保持最前面";
// "7尾共3次" and "猴共2次", joined by ",".
inline constexpr QStringView summaryCount = u"共";
inline constexpr QStringView summaryTimes = u"次";
inline constexpr QStringView summarySeparator = u",";

} // namespace TallyText
