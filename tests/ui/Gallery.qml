import QtQuick
import Tezmind

// One of each control, for the tests of the handles.
Item {
    Header { text: "Gallery"; actionName: "close"; buttonName: "close" }
    Column {
        x: Theme.margin
        y: Theme.headerHeight
        spacing: 12

        Field { objectName: "name"; sprite: "icon_user"; term: "controls/close" }
        Field { objectName: "password"; secret: true; actionName: "submit" }
        Toggle { objectName: "sound"; text: "Sound"; sprite: "icon_sound"; actionName: "sound" }
        Row {
            spacing: 12

            Button { objectName: "submit"; text: "Submit"; sprite: "icon_play"; actionName: "submit" }
            CategoryIcon { category: 4; size: 88 }
            Picture { objectName: "picture"; width: 88; height: 88 }
        }
    }
    ScrollList {
        objectName: "list"
        y: 520
        width: parent.width
        height: 200
        delegate: CardButton {
            id: entry

            required property var row
            required property int index

            objectName: "entry"
            width: ListView.view.rowWidth
            height: 80
            text: row.title
            actionName: "choose"
            argument: index

            Label { anchors.centerIn: parent; text: entry.text; color: entry.row.color }
        }
    }
    PageView { objectName: "page"; y: 720; width: parent.width; height: 100 }
    Stage { objectName: "stage"; y: 830; width: parent.width; height: 300 }
}
