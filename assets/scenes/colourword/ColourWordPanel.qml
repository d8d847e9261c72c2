import QtQuick

// It has no ground: the board is part of the world beneath it.
Item {
    id: panel

    property bool solved
    // A screen of its own for the keyboard, which opens on its first control.
    readonly property bool modal: true

    objectName: "colourWordPanel"
    onVisibleChanged: App.offerFocus()

    // The board slides away under the header.
    Rectangle { anchors.fill: header; color: Theme.ground }
    Header {
        id: header
        term: "menu/colourword/title"
        actionName: "close"
        buttonName: "closeColourWord"

        IconButton { objectName: "showColourWordHelp"; sprite: "icon_help"; term: "host/howtoplay"; actionName: "showColourWordHelp" }
    }
    Stage {
        objectName: "stage"
        anchors { top: header.bottom; bottom: hint.top; topMargin: 8 }
        x: 16
        width: parent.width - 32
    }
    Label {
        id: hint
        objectName: "hint"
        anchors { bottom: reset.top; bottomMargin: 20 }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 104
        size: panel.solved ? 28 : 24
        color: panel.solved ? Theme.text : Theme.softText
        term: panel.solved ? "colourword/solved" : "colourword/hint"
        horizontalAlignment: Text.AlignHCenter
    }
    MainButton {
        id: reset
        objectName: "resetPuzzle"
        visible: !panel.solved
        kind: Button.Secondary
        sprite: "icon_restart"
        term: "colourword/reset/button"
        actionName: "reset"
    }
}
