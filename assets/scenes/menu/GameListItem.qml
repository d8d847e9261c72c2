import QtQuick

CardButton {
    id: item

    // See TezGameListItem. `categories` has one bit for each category.
    required property var row
    required property int index

    objectName: "gameListItem"
    width: ListView.view.rowWidth
    height: 176
    text: row.name
    actionName: "play"
    argument: index

    Surface {
        x: 14; y: 14; width: 164; height: 148
        radius: 18
        color: Theme.ground

        Picture { anchors.fill: parent; anchors.margins: 4; drawing: item.row.thumbnail }
    }
    Heading { objectName: "gameName"; x: 196; y: 14; width: favorite.x - x; height: 40; size: 27; text: item.text }
    Caption {
        objectName: "gameDesc"
        x: 196; y: 54; width: parent.width - x - 20; height: 58
        size: 20
        text: item.row.description
        verticalAlignment: Text.AlignTop
    }
    Row {
        x: 196
        y: 124
        spacing: 6

        Repeater {
            model: 6

            CategoryIcon {
                required property int index

                objectName: "trains"
                visible: item.row.categories & (1 << index)
                size: 36
                category: index
            }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 22 }
        y: 124
        spacing: 6

        Caption { height: 36; size: 19; term: "host/level" }
        Heading { objectName: "gameLevelText"; height: 36; size: 23; text: item.row.level }
    }
    Pressable {
        id: favorite
        objectName: "toggleFavorite"
        x: parent.width - width - 4
        y: 4
        width: 68
        height: 60
        term: "menu/favorite"
        actionName: "toggleFavorite"
        argument: item.index

        Icon {
            objectName: "favoriteIcon"
            anchors.centerIn: parent
            size: 32
            scale: favorite.down ? 0.9 : favorite.hovered ? 1.15 : 1
            sprite: item.row.favorite ? "icon_heart" : "icon_heart_outline"
            color: item.row.favorite ? Theme.favorite : Theme.notFavorite
        }
    }
}
