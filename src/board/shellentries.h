#pragma once

// The menu "更多功能" of the main window, in order, with its separators. Each
// entry that opens a window says how: whether a network prompt comes first
// and with which title, whether the main window hides, and what the player
// is told when the window cannot be opened.

#include <QStringView>

#include <span>

struct ShellEntry
{
    QStringView objectName; // empty for a separator
    QStringView caption;
    QStringView promptTitle;  // the network prompt's title; empty: no prompt
    QStringView failureText;  // empty: a failure shows nothing
    QStringView failureTitle; // empty: the application title
    bool hidesMain;
};

std::span<const ShellEntry> shellEntries();

namespace ShellText {
inline constexpr QStringView windowTitle = u"Velaro（2004免费版） 问题与建议请到项目主页反馈";
inline constexpr QStringView moreMenuName = u"help";
inline constexpr QStringView moreMenuCaption = u"更多功能";
inline constexpr QStringView resetEntry = u"qbhy";
inline constexpr QStringView stayOnTopEntry = u"mnustayontop";
inline constexpr QStringView networkPrompt = u"本功能需要网络支持，请确定您已连上网络！！";
inline constexpr QStringView startFailedTitle = u"启动错误";
inline constexpr QStringView startFailed = u"程序启动错误,请到项目主页报告此问题。";
} // namespace ShellText
