import QtQuick

// What each of the six categories asks of a player.
Panel {
    objectName: "explorePanel"

    Header { id: header; term: "training/explore/title"; actionName: "closeExplore"; buttonName: "closeExplore" }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 16

        Repeater {
            model: 6

            Card {
                id: skill

                required property int index

                width: header.width - 2 * Theme.margin
                height: 148

                CategoryIcon {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    size: 88
                    category: skill.index
                    Pop {}
                }
                Heading { x: 136; y: 22; size: 29; term: "category/" + Theme.categoryNames[skill.index] }
                Caption {
                    x: 136; y: 64; width: parent.width - x - 20; height: 64
                    size: 22
                    term: "training/explore/" + Theme.categoryNames[skill.index]
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }
}
