import QtQuick

Item {
    objectName: "gamesTab"

    TabTitle { width: sort.x - x; term: "menu/tab/games" }
    Pressable {
        id: sort
        objectName: "sort"
        x: parent.width - width - Theme.margin
        y: (Theme.headerHeight - height) / 2
        width: sorting.width + 48
        height: 64
        radius: 32
        term: "menu/sort"
        actionName: "sort"
        Surface { anchors.fill: parent; z: -1; radius: sort.radius; color: Qt.darker(Theme.well, sort.shade) }

        Row {
            id: sorting
            x: 24
            spacing: 10

            Caption { height: sort.height; text: sort.text }
            Heading { objectName: "sortingMethod"; height: sort.height; size: Theme.smallSize }
            Icon { objectName: "sortingArrow"; y: 19; size: 26; sprite: "icon_sort_up" }
        }
    }
    ScrollList {
        objectName: "gamesList"
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        reuseItems: true
        delegate: GameListItem {}
    }
}
