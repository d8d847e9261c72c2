import QtQuick

CardButton {
    objectName: "playColourWord"
    height: 104
    term: "menu/colourword/title"
    actionName: "playColourWord"

    Grid {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        spacing: 4

        Repeater {
            model: [1, 2, 4, 0]

            Surface {
                required property int modelData

                width: 26
                height: 26
                radius: 8
                color: Theme.categoryColors[modelData]
            }
        }
    }
    Heading { x: 102; y: 18; width: parent.width - 170; height: 36; size: 26; text: parent.text }
    Caption { x: 102; y: 54; width: parent.width - 170; height: 30; term: "menu/colourword/lead" }
    Icon {
        x: parent.width - 56
        anchors.verticalCenter: parent.verticalCenter
        size: 30
        sprite: "icon_next"
        color: Theme.faint
    }
}
