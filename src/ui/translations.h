#pragma once

// The player reads Chinese whatever the machine's locale: Qt's own texts
// (the buttons of the boxes, a text box's context menu) come from Qt's
// Chinese catalogue. False when the catalogue is not installed; Qt then
// shows its English texts.
bool installChineseQtTranslations();
