#pragma once

// Every text the formula predictor's window shows, in one place so they can
// be compared with what the player must see.

#include <QStringView>

namespace PredictorText {

inline constexpr QStringView title = u"公式算码(如有好的公式,欢迎连同您的联系方式一起发给我们)";
inline constexpr QStringView heading = u"公式算码,请参考";

inline constexpr QStringView drawOrderLabel = u"按开奖序填";
inline constexpr QStringView ascendingOrderLabel = u"按大小序填";
inline constexpr QStringView specialLabel = u"T";
inline constexpr QStringView numberPreset = u"0";
inline constexpr QStringView issuePreset = u"期数";

inline constexpr QStringView parityLabel = u"本期单双:";
inline constexpr QStringView killTailsLabel = u"本期杀尾";
inline constexpr QStringView killSignsLabel = u"本期杀肖";
inline constexpr QStringView confirm = u"确定";

inline constexpr QStringView odd = u"单";
inline constexpr QStringView even = u"双";

inline constexpr QStringView pending = u"正在杀码计算，请稍后......";
inline constexpr QStringView complete = u"杀码完成(六合无绝对,请小心参考)";

inline constexpr QStringView errorTitle = u"错误提示";
inline constexpr QStringView error = u"您输入的开奖号码或期数有误,查检是否有非数字,请重新输入";

} // namespace PredictorText
