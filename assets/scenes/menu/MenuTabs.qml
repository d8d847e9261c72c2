import QtQuick

Item {
    id: tabs

    // A MenuTab.
    property int tab

    Item {
        anchors.fill: parent
        anchors.bottomMargin: bar.height

        Slot { objectName: "mainSlot" }
        Slot { objectName: "gamesSlot" }
        Slot { objectName: "statisticsSlot" }
    }
    Rectangle {
        // Wider than the canvas, for windows that are.
        anchors { fill: bar; leftMargin: -6000; rightMargin: -6000 }
        color: Theme.card

        Rectangle { width: parent.width; height: 2; color: Theme.line }
    }
    Row {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 112
        leftPadding: Theme.margin
        topPadding: 10

        MenuTabButton {
            objectName: "mainTabButton"
            argument: 0
            current: tabs.tab
            sprite: "icon_home"
            term: "menu/tab/main"
        }
        MenuTabButton {
            objectName: "gamesTabButton"
            argument: 1
            current: tabs.tab
            sprite: "icon_games"
            term: "menu/tab/games"
        }
        MenuTabButton {
            objectName: "statisticsTabButton"
            argument: 2
            current: tabs.tab
            sprite: "icon_stats"
            term: "menu/tab/statistics"
        }
    }
}
