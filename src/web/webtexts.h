#pragma once

// The texts a web window shows besides its title (the titles are in the
// page table), in one place so they can be compared with what the player
// must see.

#include <QStringView>

namespace WebText {
inline constexpr QStringView connecting = u"正在连接网络,请稍候......";
inline constexpr QStringView connected = u"已连接完成,如还没打开页面,可能网络出错";
} // namespace WebText
