#include "board/shellentries.h"

namespace {

constexpr QStringView kNotSupported = u"对不起,你的电脑不支持此功能";
constexpr QStringView kNotSupportedWide = u"对不起，你的电脑不支持此功能";
constexpr QStringView kErrorTitle = u"出错提示";

constexpr ShellEntry kEntries[] = {
    {u"qbhy", u"01.全部还原", {}, {}, {}, false},
    {},
    {u"updata", u"03.会员专用", u"Velaro", kNotSupportedWide, kErrorTitle, true},
    {},
    {u"xmcs", u"04.号码统计", {}, kNotSupported, kErrorTitle, true},
    {u"wxtj", u"05.尾数统计", {}, {}, {}, true},
    {u"sxtj", u"06.生肖统计", {}, {}, {}, true},
    {u"mmzs", u"07.买码助手", {}, {}, {}, true},
    {u"kjrq", u"08.公式算码", {}, {}, {}, false},
    {u"textt", u"09.基本资料", {}, {}, {}, true},
    {},
    {u"kjjl", u"10.开奖记录", u"Lumora", kNotSupported, {}, true},
    {u"wyly", u"11.我要建议", u"Velaro", kNotSupported, {}, true},
    {u"qewe", u"12.聊室报码", u"Lumora", kNotSupported, {}, true},
    {},
    {u"mnustayontop", u"窗口保持最前", {}, {}, {}, false},
};

} // namespace

std::span<const ShellEntry> shellEntries()
{
    return kEntries;
}
