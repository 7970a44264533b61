/*
 * A fixed table of the board's category menus and their items, handed out as spans over static
 * arrays. Each item names its menu by a Menu enumerator, which is an index into kMenus, so the
 * enumerators must stay in the same order as kMenus. The static_assert fixes the item count. The
 * main window builds its menu bar from these spans and keeps references to the items in its action
 * handlers.
 */
#include "board/categoryitems.h"

namespace {

using C = NumberCategory;

// Left-to-right order in the menu bar. Menu below indexes this array.
constexpr CategoryMenu kMenus[] = {
    {u"danshang", u"杀单双"}, {u"dx", u"杀大小"}, {u"bo", u"杀波色"},  {u"wu", u"杀五行"},
    {u"sha", u"杀尾数"},      {u"he", u"杀合数"}, {u"tou", u"杀特头"},
};

// DanShuang is 0 and Tou is 6, matching the positions in kMenus.
enum Menu { DanShuang, DaXiao, Bo, Wu, Sha, He, Tou };

// Fields: menu index, object name, caption, category, kill history entry, restore history entry,
// separator before. In 杀合数 the only separator comes before 合数1, which splits 合单/合双 from the digit
// sums. 杀尾数 has no separators at all.
constexpr CategoryItem kItems[] = {
    {DanShuang, u"dian", u"杀单", C::odd(), u"杀单->", u"还原单->", false},
    {DanShuang, u"shang", u"杀双", C::even(), u"杀双->", u"还原双->", true},

    {DaXiao, u"da", u"杀大", C::bigNumbers(), u"杀大数->", u"还原大数->", false},
    {DaXiao, u"xiao", u"杀小", C::smallNumbers(), u"杀小数->", u"还原小数->", true},

    {Bo, u"red", u"杀红", C::wave(WaveColour::Red), u"杀红波->", u"还原红波->", false},
    {Bo, u"blue", u"杀蓝", C::wave(WaveColour::Blue), u"杀蓝波->", u"还原蓝波->", true},
    {Bo, u"greed", u"杀绿", C::wave(WaveColour::Green), u"杀绿波->", u"还原绿波->", true},

    {Wu, u"j", u"杀金", C::element(Element::Metal), u"杀金->", u"还原金->", false},
    {Wu, u"m", u"杀木", C::element(Element::Wood), u"杀木->", u"还原木->", true},
    {Wu, u"s", u"杀水", C::element(Element::Water), u"杀水->", u"还原水->", true},
    {Wu, u"h", u"杀火", C::element(Element::Fire), u"杀火->", u"还原火->", true},
    {Wu, u"t", u"杀土", C::element(Element::Earth), u"杀土->", u"还原土->", true},

    {Sha, u"a", u"杀1尾", C::tail(1), u"杀1尾->", u"还原1尾->", false},
    {Sha, u"b", u"杀2尾", C::tail(2), u"杀2尾->", u"还原2尾->", false},
    {Sha, u"c", u"杀3尾", C::tail(3), u"杀3尾->", u"还原3尾->", false},
    {Sha, u"d", u"杀4尾", C::tail(4), u"杀4尾->", u"还原4尾->", false},
    {Sha, u"e", u"杀5尾", C::tail(5), u"杀5尾->", u"还原5尾->", false},
    {Sha, u"f", u"杀6尾", C::tail(6), u"杀6尾->", u"还原6尾->", false},
    {Sha, u"g", u"杀7尾", C::tail(7), u"杀7尾->", u"还原7尾->", false},
    {Sha, u"x", u"杀8尾", C::tail(8), u"杀8尾->", u"还原8尾->", false},
    {Sha, u"v", u"杀9尾", C::tail(9), u"杀9尾->", u"还原9尾->", false},
    {Sha, u"u", u"杀0尾", C::tail(0), u"杀0尾->", u"还原0尾->", false},

    {He, u"hedang", u"杀合单", C::sumOdd(), u"杀合单->", u"还原合单->", false},
    {He, u"heshang", u"杀合双", C::sumEven(), u"杀合双->", u"还原合双->", false},
    {He, u"erere", u"合数1", C::digitSum(1), u"杀合1->", u"还原合数1->", true},
    {He, u"sdsd", u"合数2", C::digitSum(2), u"杀合数2->", u"还原合数2->", false},
    {He, u"sdsddee", u"合数3", C::digitSum(3), u"杀合数3->", u"还原合数3->", false},
    {He, u"wewe", u"合数4", C::digitSum(4), u"杀合数4->", u"还原合数4->", false},
    {He, u"sdsfdfre", u"合数5", C::digitSum(5), u"杀合数5->", u"还原合数5->", false},
    {He, u"cvv", u"合数6", C::digitSum(6), u"杀合数6->", u"还原合数6->", false},
    {He, u"dfdsfe", u"合数7", C::digitSum(7), u"杀合数7->", u"还原合数7->", false},
    {He, u"sdfdsf", u"合数8", C::digitSum(8), u"杀合数8->", u"还原合数8->", false},
    {He, u"afd", u"合数9", C::digitSum(9), u"杀合数9->", u"还原合数9->", false},
    {He, u"sfsdf", u"合数10", C::digitSum(10), u"杀合数10->", u"还原合数10->", false},
    {He, u"bgdjuufr", u"合数11", C::digitSum(11), u"杀合数11->", u"还原合数11->", false},
    {He, u"mnbvfsx", u"合数12", C::digitSum(12), u"杀合数12->", u"还原合数12->", false},
    {He, u"oputjgft", u"合数13", C::digitSum(13), u"杀合数13->", u"还原合数13->", false},

    {Tou, u"as", u"杀0头", C::head(0), u"杀特头0->", u"还原特头0->", false},
    {Tou, u"ad", u"杀1头", C::head(1), u"杀特头1->", u"还原特头1->", true},
    {Tou, u"qw", u"杀2头", C::head(2), u"杀特头2->", u"还原特头2->", true},
    {Tou, u"de", u"杀3头", C::head(3), u"杀特头3->", u"还原特头3->", true},
    {Tou, u"wd", u"杀4头", C::head(4), u"杀特头4->", u"还原特头4->", true},
};

// 2 + 2 + 3 + 5 + 10 + 15 + 5 items across the seven menus gives 42.
static_assert(std::size(kItems) == 42);

} // namespace

std::span<const CategoryMenu> categoryMenus()
{
    return kMenus;
}

std::span<const CategoryItem> categoryItems()
{
    // The spans point into static arrays. This is why the main window can keep &item in its
    // handlers for as long as the window lives.
    return kItems;
}
