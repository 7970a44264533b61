#pragma once

// Every text the main window shows (the board, its menus, the shell's menu
// "更多功能" and its boxes) and the export viewer's texts, in one place so
// they can be compared with what the player must see.

#include <QStringView>

namespace BoardText {

inline constexpr QStringView windowTitle = u"Velaro（2004免费版） 问题与建议请到项目主页反馈";
// Another year than the edition's is named right after the edition's name:
// "Velaro（2004免费版）【2026 马年生肖】 问题与…".
inline constexpr QStringView editionName = u"Velaro（2004免费版）";
inline constexpr QStringView titleYearLead = u"【";
inline constexpr QStringView titleYearTail = u"年生肖】";

// 02.生肖年份...: which year's signs and elements the numbers carry.
inline constexpr QStringView yearTitle = u"生肖年份";
inline constexpr QStringView yearPrompt =
    u"号码的生肖和五行按哪一年的农历年计算？\n"
    u"选第一项，每次启动都跟随当时的农历年；也可直接输入年份。";
inline constexpr QStringView yearFollowLead = u"跟随农历年（今年：";
inline constexpr QStringView yearFollowTail = u"年）";
inline constexpr QStringView yearEdition = u"2004（本版）";
inline constexpr QStringView yearSuffix = u"年";
inline constexpr QStringView yearOutOfRange = u"请输入1900到2100之间的年份";

inline constexpr QStringView eliminated = u"×";
// What a screen reader says after the caption of a cell that shows "×".
inline constexpr QStringView spokenEliminated = u"已杀";
inline constexpr QStringView historyStart = u"你已使用：";

inline constexpr QStringView resetTitle = u"确定";
inline constexpr QStringView resetQuestion = u"你真的确定清零吗，这样会丢失数据！！";
inline constexpr QStringView undoTitle = u"提示";
inline constexpr QStringView undoInformation = u"您真的想使用撤消功能吗？^_^";

inline constexpr QStringView undoCaption = u"撤消";
inline constexpr QStringView signOnlyCaption = u"杀肖";
inline constexpr QStringView hintFriendly = u"友情提示：小赌娱情，大赌伤身";
inline constexpr QStringView hintMouse = u"操作提示:左键杀码 右键还原";
inline constexpr QStringView exportButton = u"点击查看结果";

inline constexpr QStringView exportMenu = u"[查看结果]";
inline constexpr QStringView exportItem = u"查看结果";
inline constexpr QStringView exportFailedTitle = u"出错提示";
inline constexpr QStringView exportFailed = u"对不起，输出有错";

inline constexpr QStringView signRangeLead = u"本期生肖范围：";
inline constexpr QStringView numberRangeLead = u"本期特码预测范围共有";
inline constexpr QStringView numberRangeCount = u"个：";
inline constexpr QStringView viewerCaptionNumbers = u"导出特码结果";
inline constexpr QStringView viewerCaptionSigns = u"导 出 生 肖 结 果";
inline constexpr QStringView viewerFailed =
    u"剩余号码输出失败,请重试。如果问题依旧，请到项目主页报告此问题。";

inline constexpr QStringView killSignsFile = u"killtm";
inline constexpr QStringView killNumbersFile = u"killxiao";

// The shell.
inline constexpr QStringView moreMenuCaption = u"更多功能";
inline constexpr QStringView networkPrompt = u"本功能需要网络支持，请确定您已连上网络！！";
inline constexpr QStringView notSupported = u"对不起,你的电脑不支持此功能";
inline constexpr QStringView notSupportedWide = u"对不起，你的电脑不支持此功能";
inline constexpr QStringView errorTitle = u"出错提示";
inline constexpr QStringView startFailedTitle = u"启动错误";
inline constexpr QStringView startFailed = u"程序启动错误,请到项目主页报告此问题。";

} // namespace BoardText
