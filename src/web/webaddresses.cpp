#include "web/webaddresses.h"

#include <algorithm>

namespace {

// All five are the lottery operator's own pages: the program runs no site of
// its own, and the operator's pages are where the draws are published.
constexpr WebPage kPages[] = {
    {{}, {}, {}, u"https://www.hkjc.com/home/chinese/index.aspx"},
    {u"updata", u"Form8", u"会员专用", u"https://member.hkjc.com/"},
    {u"kjjl", u"Form9", u"查看历年开奖记录和今年开奖日期",
     u"https://bet.hkjc.com/ch/marksix/results"},
    {u"wyly", u"ly", u"请留下您保贵的意见和建议",
     u"https://www.hkjc.com/infomenu/ch/contact/feedback.aspx"},
    {u"qewe", u"Form6", u"报码聊天室(即时报码)", u"https://bet.hkjc.com/ch/marksix/home"},
};

} // namespace

std::span<const WebPage> webPages()
{
    return kPages;
}

const WebPage &bannerPage()
{
    return kPages[0];
}

const WebPage *webPageForEntry(QStringView entry)
{
    if (entry.isEmpty())
        return nullptr;
    const auto *page = std::find_if(std::begin(kPages), std::end(kPages),
                                    [entry](const WebPage &p) { return p.entry == entry; });
    return page == std::end(kPages) ? nullptr : page;
}
