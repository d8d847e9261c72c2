import QtQuick

Dialog {
    objectName: "colorblindPanel"

    Heading { width: parent.width; term: "settings/colorblind/title"; horizontalAlignment: Text.AlignHCenter }
    Label { width: parent.width; term: "settings/colorblind/text"; horizontalAlignment: Text.AlignHCenter }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        topPadding: 8
        bottomPadding: 12
        spacing: 12

        Repeater {
            objectName: "colors"

            Surface {
                id: key

                required property var row

                objectName: "key" + row.letter
                width: 106
                height: 184
                radius: 24
                color: Theme.ground

                Surface { x: 25; y: 16; width: 56; height: 24; radius: 12; color: key.row.color }
                Picture { x: 7; y: 48; width: 92; height: 92; drawing: key.row.piece }
                Label {
                    objectName: "name"
                    x: 4; y: 142; width: parent.width - 8; height: 32
                    text: key.row.name
                    size: Theme.smallSize
                    horizontalAlignment: Text.AlignHCenter
                }
                Pop {}
            }
        }
    }
    Button { objectName: "closeColorblind"; mainAction: true; width: parent.width; term: "settings/gotit"; actionName: "closeColorblind" }
}
