/*
 * Holds the table from which MainWindow builds the menu 更多功能, in menu order, and hands it out as a
 * span over static storage. Separator rows carry no texts; only the web-page rows name a prompt
 * title.
 */
#include "board/shellentries.h"

#include "board/boardtexts.h"

namespace {

using A = ShellEntry::Action;
using namespace BoardText;

// Rows are read by their Action alone. Because opensWindow and hidesMain compare with >=, only the
// last three Action values open a window, and only OpenInstead and OpenWebPage hide the main
// window.
constexpr ShellEntry kEntries[] = {
    {A::Reset, u"qbhy", u"01.全部还原", {}, {}, {}},
    {A::ChooseYear, u"yearTables", u"02.生肖年份...", {}, {}, {}},
    {A::Separator, {}, {}, {}, {}, {}},
    {A::OpenWebPage, u"updata", u"03.会员专用", u"Velaro", notSupportedWide, errorTitle},
    {A::Separator, {}, {}, {}, {}, {}},
    {A::OpenInstead, u"xmcs", u"04.号码统计", {}, notSupported, errorTitle},
    {A::OpenInstead, u"wxtj", u"05.尾数统计", {}, {}, {}},
    {A::OpenInstead, u"sxtj", u"06.生肖统计", {}, {}, {}},
    {A::OpenInstead, u"mmzs", u"07.买码助手", {}, {}, {}},
    {A::OpenBeside, u"kjrq", u"08.公式算码", {}, {}, {}},
    {A::OpenInstead, u"textt", u"09.基本资料", {}, {}, {}},
    {A::Separator, {}, {}, {}, {}, {}},
    {A::OpenWebPage, u"kjjl", u"10.开奖记录", u"Lumora", notSupported, {}},
    {A::OpenWebPage, u"wyly", u"11.我要建议", u"Velaro", notSupported, {}},
    {A::OpenWebPage, u"qewe", u"12.聊室报码", u"Lumora", notSupported, {}},
    {A::Separator, {}, {}, {}, {}, {}},
    {A::StayOnTop, u"mnustayontop", u"窗口保持最前", {}, {}, {}},
};

} // namespace

std::span<const ShellEntry> shellEntries()
{
    return kEntries;
}
