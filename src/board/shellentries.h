#pragma once

// The menu "更多功能" of the main window, in order, with its separators. Each
// row says what its entry does; the main window builds the menu from this
// table and knows no entry by name. Where an entry opens a window, the window
// itself comes from an opener registered with MainWindow::setOpener by the
// code that puts the program together.

#include <QStringView>

#include <span>

struct ShellEntry
{
    enum class Action {
        Separator,
        Reset,       // the board's reset with its confirmation
        StayOnTop,   // toggles the main window's stay-on-top flag
        ChooseYear,  // asks which year's signs and elements the numbers carry
        OpenBeside,  // opens a window; the main window stays visible
        OpenInstead, // opens a window and hides the main window until it closes
        OpenWebPage, // the network prompt, then as OpenInstead
    };

    Action action = Action::Separator;
    QStringView objectName;
    QStringView caption;
    QStringView promptTitle;  // the network prompt's title
    QStringView failureText;  // empty: a failure shows nothing
    QStringView failureTitle; // empty: the application title

    bool opensWindow() const { return action >= Action::OpenBeside; }
    bool hidesMain() const { return action >= Action::OpenInstead; }
};

std::span<const ShellEntry> shellEntries();
