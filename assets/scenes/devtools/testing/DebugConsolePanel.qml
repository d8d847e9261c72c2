import QtQuick

Panel {
    id: panel

    property bool showsOptions

    component Tab: Button {
        property bool current

        width: (parent.width - parent.spacing) / 2
        height: 64
        kind: current ? Button.Primary : Button.Secondary
        size: Theme.bodySize
        actionName: "showTab"
    }

    objectName: "debugConsole"

    Header { text: "Debug console"; actionName: "toggleConsole"; buttonName: "close" }
    Row {
        id: tabs
        x: Theme.margin
        y: Theme.headerHeight
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Tab { objectName: "logTab"; text: "Log"; argument: 0; current: !panel.showsOptions }
        Tab { objectName: "optionsTab"; text: "Options"; argument: 1; current: panel.showsOptions }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.y + tabs.height + 16 }

        ScrollList {
            objectName: "log"
            anchors.fill: parent
            visible: !panel.showsOptions
            spacing: 4

            delegate: Rectangle {
                id: entry

                required property var row

                width: ListView.view.rowWidth
                height: line.height + 12
                color: row.isError ? Theme.wash(Theme.bad) : row.isWarning ? Theme.wash(Theme.patience) : Theme.card

                DebugCode { id: line; objectName: "logLine"; x: 10; y: 6; width: parent.width - 20; text: entry.row.text ?? "" }
            }
        }
        Slot { objectName: "optionsSlot" }
    }
}
