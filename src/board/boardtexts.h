#pragma once

// Every text the elimination board, its menus and its viewer show, in one
// place so they can be compared with what the player must see.

#include <QString>

namespace BoardText {

inline const QString eliminated = QStringLiteral("×");
inline const QString historyStart = QStringLiteral("你已使用：");

inline const QString resetTitle = QStringLiteral("确定");
inline const QString resetQuestion = QStringLiteral("你真的确定清零吗，这样会丢失数据！！");
inline const QString undoTitle = QStringLiteral("提示");
inline const QString undoInformation = QStringLiteral("您真的想使用撤消功能吗？^_^");

inline const QString undoCaption = QStringLiteral("撤消");
inline const QString signOnlyCaption = QStringLiteral("杀肖");
inline const QString hintFriendly = QStringLiteral("友情提示：小赌娱情，大赌伤身");
inline const QString hintMouse = QStringLiteral("操作提示:左键杀码 右键还原");
inline const QString exportButton = QStringLiteral("点击查看结果");

inline const QString exportMenu = QStringLiteral("[查看结果]");
inline const QString exportItem = QStringLiteral("查看结果");
inline const QString exportFailedTitle = QStringLiteral("出错提示");
inline const QString exportFailed = QStringLiteral("对不起，输出有错");

inline const QString signRangeLead = QStringLiteral("本期生肖范围：");
inline const QString numberRangeLead = QStringLiteral("本期特码预测范围共有");
inline const QString numberRangeCount = QStringLiteral("个：");
inline const QString viewerCaptionNumbers = QStringLiteral("导出特码结果");
inline const QString viewerCaptionSigns = QStringLiteral("导 出 生 肖 结 果");
inline const QString viewerFailed =
    QStringLiteral("剩余号码输出失败,请重试。如果问题依旧，请到项目主页报告此问题。");

inline const QString killSignsFile = QStringLiteral("killtm");
inline const QString killNumbersFile = QStringLiteral("killxiao");

} // namespace BoardText
