#pragma once

// Every text the reference window shows, in one place so they can be
// compared with what the player must see. The fixed boxes are put together
// from these lines and the number tables (referenceboxes.h).

#include <QStringView>

namespace ReferenceText {

// "六合彩基本资料(2004年)", with the year of the tables shown.
inline constexpr QStringView titleLead = u"六合彩基本资料(";
inline constexpr QStringView titleTail = u"年)";
inline constexpr QStringView lookupLabel = u"号码资料查询";
inline constexpr QStringView lookupPreset = u"0";
inline constexpr QStringView confirm = u"确定";
inline constexpr QStringView resultLabel = u"结果";

// The lookup's boxes; each carries the application title.
inline constexpr QStringView tooLarge = u"对不起，你的输入不能超过49，请重新输入";
inline constexpr QStringView noNumber = u"请输入您要查询的号码";
inline constexpr QStringView notANumber = u"对不起，你的输入有误，请重新输入";

// Every line of the fixed boxes ends so, as the year's reference is laid out.
inline constexpr QStringView lineEnd = u"\r\n";

// The wave and element lists keep the reference's own order, which is not
// ascending, and the metal line its trailing space.
inline constexpr QStringView redWaveLine =
    u"红波号码分布：08 07 19 18 30 29 40 02 01 13 12 24 23 35 34 46 45";
inline constexpr QStringView blueWaveLine =
    u"蓝波号码分布：20 31 42 41 04 03 15 14 26 25 37 36 48 47 10 09";
inline constexpr QStringView greenWaveLine =
    u"绿波号码分布：32 44 43 06 05 17 16 28 27 39 38 49 11 22 21 33";
inline constexpr QStringView metalLine = u"五行  《金》：04 05 12 13 21 20 34 35 42 43 ";
inline constexpr QStringView woodLine = u"五行  《木》：02 03 16 17 24 25 32 33 46 47";
inline constexpr QStringView waterLine = u"五行  《水》：01 08 09 22 23 30 31 38 39";
inline constexpr QStringView fireLine = u"五行  《火》：10 11 18 19 26 27 40 41 48 49";
inline constexpr QStringView earthLine = u"五行  《土》：06 07 14 15 28 29 36 37 44 45";
// Another year's element lines list its members ascending after this lead
// and the element's name.
inline constexpr QStringView elementLineLead = u"五行  《";
inline constexpr QStringView elementLineTail = u"》：";
inline constexpr QStringView generationLead = u"五行相生：";
inline constexpr QStringView overcomingLead = u"五行相克：";

inline constexpr QStringView clashIndent = u"  ";

inline constexpr QStringView signCodeHeading = u"                      十二生肖代号";
// One earthly branch per sign in cycle order, as the listing writes them
// (己 and 戍 included).
inline constexpr QStringView signBranches = u"子丑寅卯辰己午未申酉戍亥";
inline constexpr QStringView signCodeSeparator = u"   ";

} // namespace ReferenceText
