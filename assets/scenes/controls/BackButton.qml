import QtQuick

// At the top left of a screen. It does what the back key does.
IconButton {
    objectName: "back"
    x: Theme.margin
    y: (Theme.headerHeight - height) / 2
    sprite: "icon_back"
    term: "account/back"
    actionName: "back"
}
