#pragma once

// The 42 category items of the board's menu bar: one row each, driving one
// rule (BoardState::applyCategory). The history entries are not derived from
// the captions; several differ on purpose ("杀合1->" but "还原合数1->").

#include "model/numbertables.h"

#include <QStringView>

#include <span>

struct CategoryMenu
{
    QStringView objectName;
    QStringView caption;
};

struct CategoryItem
{
    int menu; // index into categoryMenus()
    QStringView objectName;
    QStringView caption;
    NumberCategory category;
    QStringView killEntry;
    QStringView restoreEntry;
    bool separatorBefore;
};

// Left to right as they stand in the menu bar.
std::span<const CategoryMenu> categoryMenus();
// In menu order, and within a menu in item order.
std::span<const CategoryItem> categoryItems();
